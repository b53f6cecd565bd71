#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evDisconnectedLink : public OMEvent
{
public:
    evDisconnectedLink() { setId(evDisconnectedLink_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
