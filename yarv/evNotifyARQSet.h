#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{

class evNotifyARQSet : public OMEvent
{
public:
    explicit evNotifyARQSet(uint16_t status = 0) : status(status) { setId(evNotifyARQSet_id); }
    bool isTypeOf(short id) const { return hasId(id); }

    uint16_t status;
};

} // namespace YarvStackImplementationPkg
