#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evFromBoot : public OMEvent
{
public:
    evFromBoot() { setId(evFromBoot_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
