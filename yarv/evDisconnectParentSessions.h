#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{

class evDisconnectParentSessions : public OMEvent
{
public:
    evDisconnectParentSessions(uint8_t parent = 0, uint8_t flag = 0) : parent(parent), flag(flag)
    {
        setId(evDisconnectParentSessions_id);
    }
    bool isTypeOf(short id) const { return hasId(id); }

    uint8_t parent;
    uint8_t flag;
};

} // namespace YarvStackImplementationPkg
