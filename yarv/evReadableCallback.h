#pragma once

#include "OMEvent.h"
#include "OctetData.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evReadableCallback : public OMEvent
{
public:
    explicit evReadableCallback(const OctetData& data) : data(data) { setId(evReadableCallback_id); }
    evReadableCallback() { setId(evReadableCallback_id); }
    bool isTypeOf(short id) const { return hasId(id); }

    OctetData data;
};

} // namespace YarvStackImplementationPkg
