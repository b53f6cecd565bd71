#pragma once

#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class evCIP : public YarvPooledEvent<evCIP, 2, 1>
{
};

} // namespace YarvStackImplementationPkg
