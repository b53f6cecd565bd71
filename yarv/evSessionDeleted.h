#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class YarvSession;

class evSessionDeleted : public OMEvent
{
public:
    explicit evSessionDeleted(YarvSession* session = nullptr) : session(session)
    {
        setId(evSessionDeleted_id);
    }
    bool isTypeOf(short id) const { return hasId(id); }

    YarvSession* session;
};

} // namespace YarvStackImplementationPkg
