#pragma once

#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class evReplyBootStatus : public YarvPooledEvent<evReplyBootStatus, 2, 2>
{
};

} // namespace YarvStackImplementationPkg
