#pragma once

#include "YarvEventIds.h"
#include "YarvPooledEvent.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{

class evReplyBootStatus : public YarvPooledEvent<evReplyBootStatus, 2, 2>
{
public:
    explicit evReplyBootStatus(uint8_t status = 0) : status(status) { setId(evReplyBootStatus_id); }
    bool isTypeOf(short id) const { return hasId(id); }

    uint8_t status;
};

} // namespace YarvStackImplementationPkg
