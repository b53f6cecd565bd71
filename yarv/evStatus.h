#pragma once

#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class evStatus : public YarvPooledEvent<evStatus, 254, 2>
{
};

} // namespace YarvStackImplementationPkg
