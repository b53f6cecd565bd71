#pragma once

#include "OMEvent.h"
#include "SubscriptionRecordHolder.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

// Subscription data of a reference other than the status.
class evSubscriptionOther : public OMEvent, public SubscriptionRecordHolder
{
public:
    explicit evSubscriptionOther(YarvSubscriptionData* data = nullptr) : SubscriptionRecordHolder(data)
    {
        setId(evSubscriptionOther_id);
    }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
