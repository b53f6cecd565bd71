#pragma once

#include "APListeners.h"
#include "GenericSingleton.h"

// The tightening-unit manager's subscriptions, looked up by the process runner.
// Nothing in this program registers one.
class ISubscriptionForTUMgr : public GenericSingleton<ISubscriptionForTUMgr>
{
public:
    // The configuration listeners: appended once, removed first match.
    virtual void addTUMgrConfigListener(ListenerOnTUMgrConfig* listener) = 0;
    virtual void removeTUMgrConfigListener(ListenerOnTUMgrConfig* listener) = 0;
    virtual void subscribe(MachineListenerForManagingCycle* listener) = 0;
    virtual void subscribe(ListenerOnPsetManager* listener) = 0;
    virtual void subscribe(MachineListenerForCycle* listener) = 0;
    virtual void unsubscribe(MachineListenerForManagingCycle* listener) = 0;
    virtual void unsubscribe(ListenerOnPsetManager* listener) = 0;
    virtual void unsubscribe(MachineListenerForCycle* listener) = 0;
};

// Who tells the runner that the events organised at the end of a run are over.
class ISubscriptionForWaitingAPEventCompletion
    : public GenericSingleton<ISubscriptionForWaitingAPEventCompletion>
{
public:
    virtual void subscribe(ListenerForWaitingAPEventCompletion* listener) = 0;
    virtual void unsubscribe(ListenerForWaitingAPEventCompletion* listener) = 0;
};
