#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{

class evCommError : public OMEvent
{
public:
    explicit evCommError(int32_t code = 0) : code(code) { setId(evCommError_id); }
    bool isTypeOf(short id) const { return hasId(id); }

    int32_t code;
};

} // namespace YarvStackImplementationPkg
