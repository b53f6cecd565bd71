#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evTerminate : public OMEvent
{
public:
    evTerminate() { setId(evTerminate_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
