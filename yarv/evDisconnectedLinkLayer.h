#pragma once

#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class evDisconnectedLinkLayer : public YarvPooledEvent<evDisconnectedLinkLayer, 254, 2>
{
};

} // namespace YarvStackImplementationPkg
