#pragma once

#include "GenericPublisher.h"
#include "ISubscriber.h"

// Observer of the process events of a unit; called under its publisher's lock.
class ListenerForAPEvents : public ISubscriber
{
public:
    virtual void onAPAborted(int apId, int evolutiveTUId) = 0;
    virtual void onAPFinished(int apId, int evolutiveTUId) = 0;
    virtual void onAPSelected(int apId, int evolutiveTUId) = 0;
    virtual void onAPEventValues(int value1, int value2) = 0;
};

class IDelegableSubscriptionForAPEvents : public GenericPublisher<ListenerForAPEvents>
{
};
