#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evAllDisconnectedSessionsDeleted : public OMEvent
{
public:
    evAllDisconnectedSessionsDeleted() { setId(evAllDisconnectedSessionsDeleted_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
