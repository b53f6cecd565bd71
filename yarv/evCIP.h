#pragma once

#include "YarvEventIds.h"
#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class YarvSession;

class evCIP : public YarvPooledEvent<evCIP, 2, 1>
{
public:
    explicit evCIP(YarvSession* session = nullptr) : session(session) { setId(evCIP_id); }
    bool isTypeOf(short id) const { return hasId(id); }

    YarvSession* session;
};

} // namespace YarvStackImplementationPkg
