#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{

class evSetPriority : public OMEvent
{
public:
    explicit evSetPriority(int32_t priority = 0) : priority(priority) { setId(evSetPriority_id); }
    bool isTypeOf(short id) const { return hasId(id); }

    int32_t priority;
};

} // namespace YarvStackImplementationPkg
