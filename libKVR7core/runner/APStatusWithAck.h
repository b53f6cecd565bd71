#pragma once

#include "GenericGroupPublisher.h"
#include "ISubscriber.h"
#include "OMProtected.h"
#include "OMResourceGuard.h"

#include <cstdint>
#include <memory>

class AssemblyProcess;

// Notification modes of the acknowledged status publisher; 0 is the default.
enum Enum_TightUnitNotificationMode : std::int32_t
{
    TU_NOTIFICATION_MODE_DEFAULT = 0
};

// A listener of the acknowledged process status: it holds at most one
// undelivered status, and hears nothing more until it acknowledged the last
// one. Its two flags have their own lock, taken inside the publisher's.
// Process is the assembly process (see ListenerForAPStatusWithAck below).
template <class Process> class ListenerForAPStatusWithAckT : public ISubscriber
{
public:
    virtual void onAPStatusWithAck(Process& process, int tightUnitId, int& status) = 0;

    void setStatusPending()
    {
        OMResourceGuard<OMProtected> guard(itsFlagsLock);
        bPending = true;
    }
    // Hands the pending status over when none awaits an acknowledgement.
    bool takePendingStatus()
    {
        OMResourceGuard<OMProtected> guard(itsFlagsLock);
        if (!bPending || bAwaitingAck)
            return false;
        bAwaitingAck = true;
        bPending = false;
        return true;
    }
    void acknowledgeStatus()
    {
        OMResourceGuard<OMProtected> guard(itsFlagsLock);
        bAwaitingAck = false;
    }
    void resetAckState()
    {
        OMResourceGuard<OMProtected> guard(itsFlagsLock);
        bPending = false;
        bAwaitingAck = false;
    }
    bool isPending() const
    {
        OMResourceGuard<OMProtected> guard(itsFlagsLock);
        return bPending;
    }
    bool isAwaitingAck() const
    {
        OMResourceGuard<OMProtected> guard(itsFlagsLock);
        return bAwaitingAck;
    }

private:
    OMProtected itsFlagsLock;
    bool bPending = false;
    bool bAwaitingAck = false;
};

// The group publisher of the acknowledged status: listeners by notification
// mode and priority (10 by default), only those of the current mode active.
template <class Process>
class ISubscriptionForAPStatusWithAckT
    : public GenericGroupPublisher<ListenerForAPStatusWithAckT<Process>, Enum_TightUnitNotificationMode,
                                   TU_NOTIFICATION_MODE_DEFAULT, 10>
{
public:
    using Listener = ListenerForAPStatusWithAckT<Process>;
    // The listener dealt with its status (after its acknowledgeStatus).
    virtual void ackReceived(Listener* listener) = 0;
};

// Keeps a copy of the last published process and delivers it, with its unit
// and status code, to each active listener in ascending priority, one status
// at a time per listener: what is published while a listener awaits its
// acknowledgement is reduced to the latest status. Listeners are called under
// the publisher's lock; a listener may call back into the publisher (the lock
// admits re-entry) but must not wait there for another thread that needs it.
//
// Process needs a copy constructor and assignment, and getItsAssemblyOperation
// giving a root operation with getItsLastOperation, setItsLastOperation,
// getUiOperationNumber and findOperation.
template <class Process>
class SubscriptionForAPStatusWithAckT : public ISubscriptionForAPStatusWithAckT<Process>
{
public:
    using Listener = ListenerForAPStatusWithAckT<Process>;

    SubscriptionForAPStatusWithAckT() { this->bUseRWMutex = true; }
    ~SubscriptionForAPStatusWithAckT() override = default;

    std::string getName() const override { return "SubscriptionForAPStatusWithAck"; }
    // Only the priority and group operations subscribe here.
    void subscribe(Listener*) override {}
    void unsubscribe(Listener*) override {}

    void publishAPStatusWithAck(const Process& process, int tightUnitId, int& status)
    {
        setAPStatus(process, tightUnitId, status);
        sendPendingAPStatus();
    }

    void setAPStatus(const Process& process, int tightUnitId, int& status)
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        if (!itsProcess)
            itsProcess = std::make_unique<Process>();
        *itsProcess = process;
        repairLastOperation(process, *itsProcess);
        iTightUnitId = tightUnitId;
        iStatus = status;
        for (Listener* listener : this->itsListeners)
            listener->setStatusPending();
    }

    void sendPendingAPStatus()
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        if (this->itsListeners.empty())
            return;
        // A snapshot: a listener may leave or join from inside its call.
        const std::vector<Listener*> snapshot(this->itsListeners.begin(), this->itsListeners.end());
        for (Listener* listener : snapshot)
        {
            if (!this->contains(listener) || !listener->takePendingStatus())
                continue;
            Process copy;
            copyLastProcessInto(copy);
            int status = iStatus;
            listener->onAPStatusWithAck(copy, iTightUnitId, status);
        }
    }

    void ackReceived(Listener*) override { sendPendingAPStatus(); }

    void copyLastProcessInto(Process& process)
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        if (!itsProcess)
            return;
        process = *itsProcess;
        repairLastOperation(*itsProcess, process);
    }

    const Process* getLastProcess() const { return itsProcess.get(); }
    int getTightUnitId() const { return iTightUnitId; }
    int getStatus() const { return iStatus; }

protected:
    void onSubscribeToGroup(Listener* listener, Enum_TightUnitNotificationMode, int) override
    {
        listener->resetAckState();
    }

private:
    // The copy's root points at its own operation of the number that the
    // source's root had as last operation.
    static void repairLastOperation(const Process& source, Process& copy)
    {
        auto* sourceRoot = source.getItsAssemblyOperation();
        auto* copyRoot = copy.getItsAssemblyOperation();
        if (!sourceRoot || !copyRoot || !sourceRoot->getItsLastOperation())
            return;
        copyRoot->setItsLastOperation(
            copyRoot->findOperation(sourceRoot->getItsLastOperation()->getUiOperationNumber()));
    }

    std::unique_ptr<Process> itsProcess;
    int iTightUnitId = 0;
    int iStatus = 0;
};

using ListenerForAPStatusWithAck = ListenerForAPStatusWithAckT<AssemblyProcess>;
using ISubscriptionForAPStatusWithAck = ISubscriptionForAPStatusWithAckT<AssemblyProcess>;
using SubscriptionForAPStatusWithAck = SubscriptionForAPStatusWithAckT<AssemblyProcess>;
