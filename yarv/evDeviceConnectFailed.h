#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evDeviceConnectFailed : public OMEvent
{
public:
    evDeviceConnectFailed() { setId(evDeviceConnectFailed_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
