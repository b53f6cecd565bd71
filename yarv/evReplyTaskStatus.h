#pragma once

#include "YarvEventIds.h"
#include "YarvPooledEvent.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{

class evReplyTaskStatus : public YarvPooledEvent<evReplyTaskStatus, 254, 2>
{
public:
    explicit evReplyTaskStatus(uint8_t status = 0) : status(status) { setId(evReplyTaskStatus_id); }
    bool isTypeOf(short id) const { return hasId(id); }

    uint8_t status;
};

} // namespace YarvStackImplementationPkg
