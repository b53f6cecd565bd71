#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evStartDevicePoll : public OMEvent
{
public:
    evStartDevicePoll() { setId(evStartDevicePoll_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
