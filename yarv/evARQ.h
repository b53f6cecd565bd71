#pragma once

#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class evARQ : public YarvPooledEvent<evARQ, 2, 1>
{
};

} // namespace YarvStackImplementationPkg
