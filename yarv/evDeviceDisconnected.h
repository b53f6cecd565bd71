#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evDeviceDisconnected : public OMEvent
{
public:
    evDeviceDisconnected() { setId(evDeviceDisconnected_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
