#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evAllLowerLayersTerminated : public OMEvent
{
public:
    evAllLowerLayersTerminated() { setId(evAllLowerLayersTerminated_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
