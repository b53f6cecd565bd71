#pragma once

#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class evReplyTaskStatus : public YarvPooledEvent<evReplyTaskStatus, 254, 2>
{
};

} // namespace YarvStackImplementationPkg
