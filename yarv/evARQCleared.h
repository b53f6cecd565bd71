#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class YarvSession;

class evARQCleared : public OMEvent
{
public:
    explicit evARQCleared(YarvSession* session = nullptr) : session(session) { setId(evARQCleared_id); }
    bool isTypeOf(short id) const { return hasId(id); }

    YarvSession* session;
};

} // namespace YarvStackImplementationPkg
