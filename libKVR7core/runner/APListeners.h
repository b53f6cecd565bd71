#pragma once

#include "GenericPublisher.h"
#include "ISubscriber.h"

#include <list>

class AssemblyProcess;
class IdentifierHandlerPsetMode;
class IIdentifierCallback;
class ITUSequencer;

// Observers of the assembly-process side and the plain publishers of the
// runner; every listener call runs under its publisher's lock. A process
// argument is owned by the caller.

class ListenerForAPEvents : public ISubscriber
{
public:
    virtual void onAPAborted(int apNumber, int evolutiveTUId) = 0;
    virtual void onAPFinished(int apNumber, int evolutiveTUId) = 0;
    // apNumber is 0 for an unselection.
    virtual void onAPSelected(int apNumber, int tightUnitId) = 0;
    virtual void onAPEventValues(int first, int second) = 0;
};

class ListenerForAPStatus : public ISubscriber
{
public:
    virtual void onAPStatus(AssemblyProcess& process, int tightUnitId, int& status) = 0;
};

class ListenerForPsetBatchCount : public ISubscriber
{
public:
    virtual void onPsetBatchCount(AssemblyProcess& process, int tightUnitId) = 0;
};

// The tightening-unit manager's configuration of a unit changed.
class ListenerOnTUMgrConfig : public ISubscriber
{
public:
    virtual void onTUMgrConfigChanged(int tightUnitId) = 0;
};

// The PSets of a unit changed: text holds their numbers separated by ",".
class ListenerOnPsetManager : public ISubscriber
{
public:
    virtual void onPsetListChanged(int tightUnitId, const std::string& text) = 0;
};

class ListenerForWaitingAPEventCompletion : public ISubscriber
{
public:
    virtual void onOrganizedAPEventFinished() = 0;
};

class ListenerOnIdentifierConfiguration : public ISubscriber
{
public:
    virtual void onIdentifierConfiguration(int tightUnitId, IdentifierHandlerPsetMode* handler,
                                           IIdentifierCallback* callback) = 0;
    // slots: the slot numbers 1 to 10 reset; all when every slot was.
    virtual void onIdentifiersReset(int tightUnitId, const std::list<int>& slots,
                                    IIdentifierCallback* callback, bool all) = 0;
    virtual void onIdentifierHandlerUpdated(int tightUnitId, IdentifierHandlerPsetMode* handler) = 0;
    virtual void onAPIdentifierConfiguration(int tightUnitId, IdentifierHandlerPsetMode* handler,
                                             IIdentifierCallback* callback) = 0;
    virtual void onIdentifierReceived(int tightUnitId, IdentifierHandlerPsetMode* handler,
                                      IIdentifierCallback* callback) = 0;
};

class IDelegableSubscriptionForAPEvents : public GenericPublisher<ListenerForAPEvents>
{
};

class IDelegableSubscriptionForAPStatus : public GenericPublisher<ListenerForAPStatus>
{
};

class IDelegableSubscriptionForPsetBatchCount : public GenericPublisher<ListenerForPsetBatchCount>
{
};

class IDelegableSubscriptionForIdentifiersConfiguration
    : public GenericPublisher<ListenerOnIdentifierConfiguration>
{
};

// The runner towards the tightening-unit sequencer.
class IAPRunner
{
public:
    virtual ~IAPRunner() = default;
    virtual void setItsSequencer(ITUSequencer* sequencer) = 0;
    virtual void releaseSequencer(ITUSequencer* sequencer) = 0;
};

// How the sequencer reports its ticks, from its own thread.
class ListenerOnSequencerTick
{
public:
    virtual ~ListenerOnSequencerTick() = default;
    virtual void onSequencerStarted() = 0;
    virtual void onSequencerTick() = 0;
    virtual void onSequencerStopped() = 0;
    virtual void onSequencerReset() = 0;
    virtual void onSequencerIdle() {}
};

// The tightening unit's cycle, as the runner hears it.
class MachineListenerForManagingCycle : public ISubscriber
{
public:
    virtual void onManagingCycleChanged(int first, int second, int third) = 0;
    virtual void onManagingCycleStarted(int, int) {}
    virtual void onManagingCycleEnded(int, int) {}
    virtual void checkDeferredBatchReset(int, int) {}
    virtual void sendSelectedCycle(int evolutiveTUId, int psetNumber) = 0;
};

class MachineListenerForCycle : public ISubscriber
{
public:
    virtual void onCycleStarted(int first, int second) = 0;
    virtual void onCycleStopped(int value) = 0;
    virtual void onCycleAborted(int value) = 0;
    virtual void onCycleStep(int first, int second, int third) = 0;
    virtual void onCycleStepDone(int, int, int) {}
    virtual void onCycleStepFailed(int, int, int) {}
    virtual void onCycleReported(int evolutiveTUId, int value) = 0;
    virtual void onCycleReset(int value) = 0;
    virtual void onCycleIdle(int) {}
};
