#pragma once

#include "GenericPublisher.h"
#include "ISubscriber.h"

class AssemblyProcess;

// Observer of the batch count of a unit's PSet-mode process; called under its
// publisher's lock with the process held by the caller.
class ListenerForPsetBatchCount : public ISubscriber
{
public:
    virtual void onPsetBatchCount(AssemblyProcess& process, int tightUnitId) = 0;
};

class IDelegableSubscriptionForPsetBatchCount : public GenericPublisher<ListenerForPsetBatchCount>
{
};
