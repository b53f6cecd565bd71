#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evChangeScheduling : public OMEvent
{
public:
    evChangeScheduling() { setId(evChangeScheduling_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
