#include "APRunner.h"

#include "AssemblyEvents.h"
#include "AssemblyOperation.h"
#include "AssemblyProcess.h"
#include "ITUSequencer.h"
#include "OMEvent.h"
#include "OMResourceGuard.h"

#include <chrono>
#include <thread>

namespace
{
const char* const kFile = "APRunnerStatechart.cpp";

// States left by their null transition within the same step.
bool hasNullTransition(int state)
{
    return state == APRunner::sPendingAPCheck || state == APRunner::sJoinPending ||
           state == APRunner::sAPCompleted;
}
} // namespace

void APRunner::rootState_enterDefault()
{
    rootState_subState = sStarted;
    rootState_active = sIdle;
    sStarted_subState = sIdle;
}

void APRunner::enterSubState(int state)
{
    sStarted_subState = state;
    rootState_active = state;
    if (hasNullTransition(state))
        incNullConfig();
    if (state == sAPCompleted)
    {
        applyPostConditions();
        persistAPResult();
    }
}

// The exit actions of the sub-state, when it is left by msgTerminate or msgAPReinit.
void APRunner::exitSubState()
{
    switch (sStarted_subState)
    {
    case sPendingAPCheck:
    case sJoinPending:
        decNullConfig();
        break;
    case sAPCompleted:
        decNullConfig();
        publishAPStatus(3);
        notifyAPFinished();
        previousRunningMode = runningMode;
        break;
    case sIdle:
        previousRunningMode = runningMode;
        break;
    default:
        break;
    }
    sStarted_subState = sNone;
    rootState_active = sNone;
}

int APRunner::rootState_processEvent()
{
    IOxfEvent* ev = getCurrentEvent();
    if (ev == nullptr || rootState_subState != sStarted)
        return 0;
    int taken = 0;
    const bool isNull = ev->getId() == OMEvent::NULL_EVENT_ID;
    switch (sStarted_subState)
    {
    case sIdle:
        taken = sIdle_handleEvent(ev);
        break;
    case sJoinPending:
        taken = isNull ? sJoinPending_handleEvent() : 0;
        break;
    case sAPRunning:
        taken = sAPRunning_handleEvent(ev);
        break;
    case sAPAborting:
        taken = sAPAborting_handleEvent(ev);
        break;
    case sAPCompleted:
        taken = sAPCompleted_handleEvent(ev);
        break;
    case sWaitingEventCompletion:
        taken = sWaitingEventCompletion_handleEvent(ev);
        break;
    case sPendingAPCheck:
        taken = isNull ? sPendingAPCheck_handleEvent() : 0;
        break;
    default:
        break;
    }
    if (!taken)
        taken = sStarted_handleEvent(ev);
    return taken;
}

int APRunner::sIdle_handleEvent(IOxfEvent* ev)
{
    if (ev->getId() != msgAPInit_id)
        return 0;
    auto* init = static_cast<msgAPInit*>(ev);
    previousRunningMode = runningMode;
    resultOnAbortFlag = false;
    cycleSeenFlag = false;
    if (init->buffer.isEmpty())
    {
        if (unselectFlag)
        {
            int usrInfoId = 0;
            lockToolDuringAPChange(usrInfoId);
            OMResourceGuard<OMProtected> guard(getProcessLock());
            if (itsSequencer)
                itsSequencer->releasePset();
        }
        unselectPsetIfNeeded();
        return 1;
    }
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        currentText = init->buffer;
    }
    apInitFlag = init->flag1;
    enterSubState(sJoinPending);
    return 1;
}

int APRunner::sJoinPending_handleEvent()
{
    decNullConfig();
    if (!initAP())
    {
        // A lock taken for the change is released whatever the outcome.
        unlockToolDuringAPChange();
        enterSubState(sIdle);
        return 1;
    }
    if (startAP())
    {
        enterSubState(sAPRunning);
        unlockToolDuringAPChange();
        return 1;
    }
    unlockToolDuringAPChange();
    logError("sJoinPending_handleEvent", "AP start failed");
    bool held = false;
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        held = itsAssemblyProcess != nullptr;
    }
    if (held)
    {
        publishAPStatus(3);
        applyStartFailureOutputs();
        releaseAP();
    }
    enterSubState(sIdle);
    return 1;
}

template <class F> void APRunner::toRoot(F f)
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    AssemblyOperation* root = itsAssemblyProcess ? itsAssemblyProcess->getItsAssemblyOperation() : nullptr;
    if (root)
        f(root);
}

int APRunner::sAPRunning_handleEvent(IOxfEvent* ev)
{
    switch (ev->getId())
    {
    case msgAPCompleted_id:
        quietAbortFlag = false;
        applyAPResultOutputs(true);
        enterSubState(sAPCompleted);
        return 1;
    case msgAPAbort_id:
    {
        auto* abort = static_cast<msgAPAbort*>(ev);
        toRoot(
            [&](AssemblyOperation* root)
            {
                resultOnAbortFlag = !abort->flag3;
                quietAbortFlag = cycleSeenFlag ? abort->flag1 : true;
                if (root->getIOverAllStatus() > AO_OVERALL_OK)
                    root->sendAbort(quietAbortFlag, abort->flag2);
            });
        enterSubState(sAPAborting);
        return 1;
    }
    case msgAPBatchReset_id:
        toRoot([](AssemblyOperation* root) { root->sendResetCurrentBatch(); });
        return 1;
    case msgAPResetNumberOfRetries_id:
        toRoot([](AssemblyOperation* root) { root->sendResetNumberOfRetries(); });
        return 1;
    case msgAPBatchInc_id:
        toRoot([](AssemblyOperation* root) { root->sendIncrement(); });
        return 1;
    case msgAPBatchResetSpecified_id:
    {
        const int pset = static_cast<msgAPBatchResetSpecified*>(ev)->value;
        toRoot([pset](AssemblyOperation* root) { root->sendResetBatchSpecified(pset); });
        return 1;
    }
    case msgAPFailed_id:
        releaseAP();
        enterSubState(sIdle);
        return 1;
    case msgAPBatchDecSpecified_id:
    {
        const int pset = static_cast<msgAPBatchDecSpecified*>(ev)->value;
        toRoot([pset](AssemblyOperation* root) { root->sendDecrementSpecifiedPset(pset); });
        return 1;
    }
    case msgAPBatchDec_id:
        toRoot([](AssemblyOperation* root) { root->sendDecrement(); });
        return 1;
    case msgUpdateAPStatus_id:
        publishAPStatus(0);
        return 1;
    case msgAPInit_id:
    {
        auto* init = static_cast<msgAPInit*>(ev);
        if (!isAPChangeAllowed(init->value))
            return 0;
        int usrInfoId = 0;
        lockToolDuringAPChange(usrInfoId);
        toRoot(
            [&](AssemblyOperation* root)
            {
                resultOnAbortFlag = false;
                pendingText = init->buffer;
                quietAbortFlag = !init->flag2;
                root->sendAbort(quietAbortFlag, init->value == 2);
            });
        enterSubState(sAPAborting);
        return 1;
    }
    default:
        return 0;
    }
}

int APRunner::sAPAborting_handleEvent(IOxfEvent* ev)
{
    switch (ev->getId())
    {
    case msgAPCompleted_id:
        applyAPResultOutputs(false);
        enterSubState(sAPCompleted);
        return 1;
    case msgAPAbort_id:
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        pendingText.clear();
        return 1;
    }
    case msgAPAborted_id:
        applyAbortedOutput();
        applyAPResultOutputs(false);
        notifyAPAborted();
        cycleSeenFlag = false;
        enterSubState(sAPCompleted);
        return 1;
    case msgAPInit_id:
    {
        // The latest request wins.
        OMResourceGuard<OMProtected> guard(getProcessLock());
        pendingText = static_cast<msgAPInit*>(ev)->buffer;
        return 1;
    }
    default:
        return 0;
    }
}

int APRunner::sAPCompleted_handleEvent(IOxfEvent* ev)
{
    if (ev->getId() == msgAPAbort_id)
    {
        repeatAbortFlag = true;
        return 1;
    }
    if (ev->getId() != OMEvent::NULL_EVENT_ID)
        return 0;
    decNullConfig();
    const bool repeat = isRepeatRequested();
    publishAPStatus(3);
    notifyAPFinished();
    previousRunningMode = runningMode;
    if (repeat)
    {
        // Lets the unit's own reactions to the end of the run go first.
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        enterSubState(sWaitingEventCompletion);
        return 1;
    }
    releaseAP();
    enterSubState(sPendingAPCheck);
    return 1;
}

int APRunner::sWaitingEventCompletion_handleEvent(IOxfEvent* ev)
{
    if (ev->getId() != msgOrganizedAPEventFinished_id)
        return 0;
    enterSubState(sPendingAPCheck);
    return 1;
}

int APRunner::sPendingAPCheck_handleEvent()
{
    decNullConfig();
    bool pending = false;
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        pending = !pendingText.isEmpty();
        if (pending)
        {
            currentText = pendingText;
            pendingText.clear();
        }
    }
    if (!pending)
    {
        unselectPsetIfNeeded();
        enterSubState(sIdle);
        return 1;
    }
    enterSubState(sJoinPending);
    return 1;
}

int APRunner::sStarted_handleEvent(IOxfEvent* ev)
{
    switch (ev->getId())
    {
    case msgSelectPset_id:
    {
        auto* select = static_cast<msgSelectPset*>(ev);
        if (itsSequencer)
        {
            int source = select->source;
            itsSequencer->selectPset(select->pset, source, select->flag);
        }
        return 1;
    }
    case msgTerminate_id:
        exitSubState();
        rootState_subState = sNone;
        setTerminated();
        return 1;
    case msgAPReinit_id:
    {
        const int left = sStarted_subState;
        exitSubState();
        if (left == sAPRunning || left == sAPAborting)
        {
            // A running tree is ended and the process released, so that
            // nothing of it outlives the re-initialisation.
            toRoot(
                [](AssemblyOperation* root)
                {
                    if (root->getIOverAllStatus() > AO_OVERALL_OK)
                        root->sendAbort(true, false);
                });
            releaseAP();
        }
        {
            OMResourceGuard<OMProtected> guard(getProcessLock());
            pendingText.clear();
        }
        enterSubState(sIdle);
        return 1;
    }
    default:
        return 0;
    }
}
