#pragma once

#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class evDisconnectedSessionLayer : public YarvPooledEvent<evDisconnectedSessionLayer, 254, 2>
{
};

} // namespace YarvStackImplementationPkg
