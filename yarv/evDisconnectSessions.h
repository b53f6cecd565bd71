#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{

class evDisconnectSessions : public OMEvent
{
public:
    evDisconnectSessions(uint8_t first = 0, uint8_t last = 0) : first(first), last(last)
    {
        setId(evDisconnectSessions_id);
    }
    bool isTypeOf(short id) const { return hasId(id); }

    uint8_t first;
    uint8_t last;
};

} // namespace YarvStackImplementationPkg
