#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evSlaveTransmitionEnd : public OMEvent
{
public:
    evSlaveTransmitionEnd() { setId(evSlaveTransmitionEnd_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
