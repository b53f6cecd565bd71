#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evToolFromBoot : public OMEvent
{
public:
    evToolFromBoot() { setId(evToolFromBoot_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
