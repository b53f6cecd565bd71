#pragma once

#include "YarvEventIds.h"
#include "YarvPooledEvent.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{

class YarvSession;

class evStatus : public YarvPooledEvent<evStatus, 254, 2>
{
public:
    evStatus(YarvSession* session = nullptr, uint16_t status = 0) : session(session), status(status)
    {
        setId(evStatus_id);
    }
    bool isTypeOf(short id) const { return hasId(id); }

    YarvSession* session;
    uint16_t status;
};

} // namespace YarvStackImplementationPkg
