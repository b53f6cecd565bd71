#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evStartEmaPoll : public OMEvent
{
public:
    evStartEmaPoll() { setId(evStartEmaPoll_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
