#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evLowerLayersTerminated : public OMEvent
{
public:
    evLowerLayersTerminated() { setId(evLowerLayersTerminated_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
