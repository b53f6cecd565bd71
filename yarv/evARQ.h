#pragma once

#include "YarvEventIds.h"
#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class YarvSession;

class evARQ : public YarvPooledEvent<evARQ, 2, 1>
{
public:
    explicit evARQ(YarvSession* session = nullptr) : session(session) { setId(evARQ_id); }
    bool isTypeOf(short id) const { return hasId(id); }

    YarvSession* session;
};

} // namespace YarvStackImplementationPkg
