#pragma once

#include "OMEvent.h"
#include "SubscriptionRecordHolder.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class YarvSession;

// An assembled subscription for one session.
class evSubscription : public OMEvent, public SubscriptionRecordHolder
{
public:
    explicit evSubscription(YarvSession* session = nullptr, YarvSubscriptionData* data = nullptr)
        : SubscriptionRecordHolder(data), session(session)
    {
        setId(evSubscription_id);
    }
    bool isTypeOf(short id) const { return hasId(id); }

    YarvSession* session;
};

} // namespace YarvStackImplementationPkg
