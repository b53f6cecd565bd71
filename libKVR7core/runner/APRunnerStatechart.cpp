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
constexpr short kNull = OMEvent::NULL_EVENT_ID;

// Left by their null transition within the same step.
bool hasNullTransition(int state)
{
    return state == APRunner::sPendingAPCheck || state == APRunner::sJoinPending ||
           state == APRunner::sAPCompleted;
}

// The pause after a repeated run, so that the unit's own reactions to its end go first.
constexpr auto kRepeatWait = std::chrono::milliseconds(40);
} // namespace

template <class F> void APRunner::toRoot(F f)
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    AssemblyOperation* root = itsAssemblyProcess ? itsAssemblyProcess->getItsAssemblyOperation() : nullptr;
    if (root)
        f(root);
}

// A batch command of the run to the root, which stays in its state.
template <void (AssemblyOperation::*send)()> int APRunner::toRootCommand(IOxfEvent*)
{
    toRoot([](AssemblyOperation* root) { (root->*send)(); });
    return kStay;
}

template <class Event, void (AssemblyOperation::*send)(int)> int APRunner::toRootPsetCommand(IOxfEvent* ev)
{
    const int pset = static_cast<Event*>(ev)->value;
    toRoot([pset](AssemblyOperation* root) { (root->*send)(pset); });
    return kStay;
}

using AO = AssemblyOperation;

// clang-format off
const APRunner::Transition APRunner::kTransitions[] = {
    // state                  event                           guard                        action                                                   target
    {sIdle,                   msgAPInit_id,                   &APRunner::hasEmptyText,     &APRunner::idleUnselect,                                 kStay},
    {sIdle,                   msgAPInit_id,                   nullptr,                     &APRunner::idleInit,                                     sJoinPending},
    {sJoinPending,            kNull,                          nullptr,                     &APRunner::joinPending,                                  kChoice},
    {sAPRunning,              msgAPCompleted_id,              nullptr,                     &APRunner::runningCompleted,                             sAPCompleted},
    {sAPRunning,              msgAPAbort_id,                  nullptr,                     &APRunner::runningAbort,                                 sAPAborting},
    {sAPRunning,              msgAPBatchReset_id,             nullptr,                     &APRunner::toRootCommand<&AO::sendResetCurrentBatch>,    kStay},
    {sAPRunning,              msgAPResetNumberOfRetries_id,   nullptr,                     &APRunner::toRootCommand<&AO::sendResetNumberOfRetries>, kStay},
    {sAPRunning,              msgAPBatchInc_id,               nullptr,                     &APRunner::toRootCommand<&AO::sendIncrement>,            kStay},
    {sAPRunning,              msgAPBatchResetSpecified_id,    nullptr,                     &APRunner::toRootPsetCommand<msgAPBatchResetSpecified, &AO::sendResetBatchSpecified>, kStay},
    {sAPRunning,              msgAPFailed_id,                 nullptr,                     &APRunner::runningFailed,                                sIdle},
    {sAPRunning,              msgAPBatchDecSpecified_id,      nullptr,                     &APRunner::toRootPsetCommand<msgAPBatchDecSpecified, &AO::sendDecrementSpecifiedPset>, kStay},
    {sAPRunning,              msgAPBatchDec_id,               nullptr,                     &APRunner::toRootCommand<&AO::sendDecrement>,            kStay},
    {sAPRunning,              msgUpdateAPStatus_id,           nullptr,                     &APRunner::runningUpdateStatus,                          kStay},
    {sAPRunning,              msgAPInit_id,                   &APRunner::isChangeAllowed,  &APRunner::runningChange,                                sAPAborting},
    {sAPAborting,             msgAPCompleted_id,              nullptr,                     &APRunner::abortingCompleted,                            sAPCompleted},
    {sAPAborting,             msgAPAbort_id,                  nullptr,                     &APRunner::abortingAbort,                                kStay},
    {sAPAborting,             msgAPAborted_id,                nullptr,                     &APRunner::abortingAborted,                              sAPCompleted},
    {sAPAborting,             msgAPInit_id,                   nullptr,                     &APRunner::abortingInit,                                 kStay},
    {sAPCompleted,            msgAPAbort_id,                  nullptr,                     &APRunner::completedAbort,                               kStay},
    {sAPCompleted,            kNull,                          &APRunner::repeatRequested,  &APRunner::completedRepeat,                              sWaitingEventCompletion},
    {sAPCompleted,            kNull,                          nullptr,                     &APRunner::completedRelease,                             sPendingAPCheck},
    {sWaitingEventCompletion, msgOrganizedAPEventFinished_id, nullptr,                     &APRunner::nothing,                                      sPendingAPCheck},
    {sPendingAPCheck,         kNull,                          nullptr,                     &APRunner::pendingCheck,                                 kChoice},
    {sStarted,                msgSelectPset_id,               nullptr,                     &APRunner::startedSelectPset,                            kStay},
    {sStarted,                msgTerminate_id,                nullptr,                     &APRunner::startedTerminate,                             sNone},
    {sStarted,                msgAPReinit_id,                 nullptr,                     &APRunner::startedReinit,                                sIdle},
};
// clang-format on
const std::size_t APRunner::kTransitionCount = sizeof(kTransitions) / sizeof(kTransitions[0]);

void APRunner::rootState_enterDefault()
{
    rootState_subState = sStarted;
    rootState_active = sIdle;
    sStarted_subState = sIdle;
}

int APRunner::rootState_processEvent()
{
    IOxfEvent* ev = getCurrentEvent();
    if (ev == nullptr || rootState_subState != sStarted)
        return 0;
    if (dispatchInState(sStarted_subState, ev))
        return 1;
    return dispatchInState(sStarted, ev);
}

int APRunner::dispatchInState(int state, IOxfEvent* ev)
{
    const short id = ev->getId();
    for (std::size_t i = 0; i < kTransitionCount; ++i)
    {
        const Transition& row = kTransitions[i];
        if (row.state != state || row.eventId != id)
            continue;
        if (row.guard && !(this->*row.guard)(ev))
            continue;
        // An external transition leaves the sub-state before its actions run.
        if (row.target != kStay && row.target != kChoice)
            exitSubState();
        int target = (this->*row.action)(ev);
        if (row.target == kChoice)
        {
            exitSubState();
        }
        else
            target = row.target;
        if (target == sNone)
        {
            rootState_subState = sNone;
            setTerminated();
        }
        else if (target != kStay)
            enterSubState(target);
        return 1;
    }
    return 0;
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

// The exit actions of the sub-state: the null transition of 3, 4 and 7 is
// taken away however they are left.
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
        previousRunningMode = runningMode.load();
        break;
    case sIdle:
        previousRunningMode = runningMode.load();
        break;
    default:
        break;
    }
    lastExitedSubState = sStarted_subState.load();
    sStarted_subState = sNone;
    rootState_active = sNone;
}

bool APRunner::hasEmptyText(IOxfEvent* ev)
{
    return static_cast<msgAPInit*>(ev)->buffer.isEmpty();
}

bool APRunner::isChangeAllowed(IOxfEvent* ev)
{
    return isAPChangeAllowed(static_cast<msgAPInit*>(ev)->value);
}

int APRunner::idleUnselect(IOxfEvent*)
{
    previousRunningMode = runningMode.load();
    resultOnAbortFlag = false;
    cycleSeenFlag = false;
    if (unselectFlag)
    {
        int usrInfoId = 0;
        lockToolDuringAPChange(usrInfoId);
        OMResourceGuard<OMProtected> guard(getProcessLock());
        if (ITUSequencer* sequencer = itsSequencer)
            sequencer->releasePset();
    }
    unselectPsetIfNeeded();
    return kStay;
}

int APRunner::idleInit(IOxfEvent* ev)
{
    auto* init = static_cast<msgAPInit*>(ev);
    resultOnAbortFlag = false;
    cycleSeenFlag = false;
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        currentText = init->buffer;
    }
    apInitFlag = init->flag1;
    return kStay;
}

int APRunner::joinPending(IOxfEvent*)
{
    if (!initAP())
    {
        // A lock taken for the change is released whatever the outcome.
        unlockToolDuringAPChange();
        return sIdle;
    }
    if (startAP())
    {
        unlockToolDuringAPChange();
        return sAPRunning;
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
    return sIdle;
}

int APRunner::runningCompleted(IOxfEvent*)
{
    quietAbortFlag = false;
    applyAPResultOutputs(true);
    return kStay;
}

int APRunner::runningAbort(IOxfEvent* ev)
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
    return kStay;
}

int APRunner::runningFailed(IOxfEvent*)
{
    releaseAP();
    return kStay;
}

int APRunner::runningUpdateStatus(IOxfEvent*)
{
    publishAPStatus(0);
    return kStay;
}

int APRunner::runningChange(IOxfEvent* ev)
{
    auto* init = static_cast<msgAPInit*>(ev);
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
    return kStay;
}

int APRunner::abortingCompleted(IOxfEvent*)
{
    applyAPResultOutputs(false);
    return kStay;
}

int APRunner::abortingAbort(IOxfEvent*)
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    pendingText.clear();
    return kStay;
}

int APRunner::abortingAborted(IOxfEvent*)
{
    applyAbortedOutput();
    applyAPResultOutputs(false);
    notifyAPAborted();
    cycleSeenFlag = false;
    return kStay;
}

int APRunner::abortingInit(IOxfEvent* ev)
{
    // The latest request wins.
    OMResourceGuard<OMProtected> guard(getProcessLock());
    pendingText = static_cast<msgAPInit*>(ev)->buffer;
    return kStay;
}

int APRunner::completedAbort(IOxfEvent*)
{
    repeatAbortFlag = true;
    return kStay;
}

int APRunner::completedRepeat(IOxfEvent*)
{
    // Blocks the runner's thread: events queued meanwhile wait.
    std::this_thread::sleep_for(kRepeatWait);
    return kStay;
}

int APRunner::completedRelease(IOxfEvent*)
{
    releaseAP();
    return kStay;
}

int APRunner::pendingCheck(IOxfEvent*)
{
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
    if (pending)
        return sJoinPending;
    unselectPsetIfNeeded();
    return sIdle;
}

int APRunner::startedSelectPset(IOxfEvent* ev)
{
    auto* select = static_cast<msgSelectPset*>(ev);
    if (ITUSequencer* sequencer = itsSequencer)
    {
        int source = select->source;
        sequencer->selectPset(select->pset, source, select->flag);
    }
    return kStay;
}

int APRunner::startedTerminate(IOxfEvent*)
{
    return kStay;
}

int APRunner::startedReinit(IOxfEvent*)
{
    // A tree still running is told to end (quietly); the process stays held
    // until the next start or the runner's end deletes it. An aborting tree
    // has been told already.
    if (lastExitedSubState == sAPRunning)
        toRoot(
            [](AssemblyOperation* root)
            {
                if (root->getIOverAllStatus() > AO_OVERALL_OK)
                    root->sendAbort(true, false);
            });
    OMResourceGuard<OMProtected> guard(getProcessLock());
    pendingText.clear();
    return kStay;
}
