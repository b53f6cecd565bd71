#pragma once

#include "YarvSubscriptionData.h"

namespace YarvStackImplementationPkg
{

// A subscription record carried by an event. A record still held when the event is
// destroyed (refused by a queue, or dropped by a state) goes back to its pool.
class SubscriptionRecordHolder
{
public:
    explicit SubscriptionRecordHolder(YarvSubscriptionData* record) : data(record) {}
    SubscriptionRecordHolder(const SubscriptionRecordHolder&) = delete;
    SubscriptionRecordHolder& operator=(const SubscriptionRecordHolder&) = delete;
    virtual ~SubscriptionRecordHolder()
    {
        if (data != nullptr)
        {
            data->release();
        }
    }
    YarvSubscriptionData* take()
    {
        YarvSubscriptionData* taken = data;
        data = nullptr;
        return taken;
    }

    YarvSubscriptionData* data;
};

} // namespace YarvStackImplementationPkg
