#pragma once

#include "GenericPublisher.h"
#include "ISubscriber.h"

class AssemblyProcess;

// Observer of the status of a unit's process; called under its publisher's
// lock with the process held by the caller.
class ListenerForAPStatus : public ISubscriber
{
public:
    virtual void onAPStatus(AssemblyProcess& process, int tightUnitId, const int& status) = 0;
};

class IDelegableSubscriptionForAPStatus : public GenericPublisher<ListenerForAPStatus>
{
};
