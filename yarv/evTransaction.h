#pragma once

#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class evTransaction : public YarvPooledEvent<evTransaction, 255, 2>
{
};

} // namespace YarvStackImplementationPkg
