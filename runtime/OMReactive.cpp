/*
 * Carries events from senders to a statechart and runs the object's life from start to deletion.
 * send queues an event on the object's thread; handleEvent filters it by termination state, takes
 * the optional guard and passes it to processEvent, which calls dispatchToStatechart and then
 * follows null transitions until none is active or one is not taken. Time-outs enter through
 * handleTimeout instead. An atomic status word holds both the life-cycle flags and the count of
 * null configurations, while startEvent serves first to start the behaviour and later as the
 * termination event.
 */
#include "OMReactive.h"

#include "OMMainThread.h"
#include "OMMemoryManager.h"
#include "OMNullEvent.h"
#include "OMOSEventGenerationParams.h"
#include "OMProtected.h"
#include "OMThread.h"
#include "OMTimerManager.h"
#include "OXF.h"

namespace
{
// Zero or a negative value switches the limit off.
int nullTransitionLimit = 100;
bool globalCancelEventsOnDelete = false;
bool globalAllowRestart = false;

OMThread* asOMThread(IOxfActive* active)
{
    return dynamic_cast<OMThread*>(active);
}
} // namespace

OMReactive::OMReactive(IOxfActive* newThread)
    : status(0), ownsThread(false), inDispatch(false), guardedDispatch(false), cancelEventsOnDelete(false),
      allowRestart(false), thread(nullptr), currentEvent(nullptr), guard(nullptr)
{
    setThread(newThread, false);
    setDeleteOnTerminate(true);
}

OMReactive::~OMReactive()
{
    // From here on send refuses events other than the termination event.
    setFlag(terminatingFlag);
    if (shouldCancelEventsOnDelete())
    {
        if (!OMThread::isEndOfProcess() && !ownsThread)
        {
            cancelOwnEvents();
        }
        OMThread* omThread = asOMThread(thread);
        if (guardedDispatch && omThread != nullptr)
        {
            omThread->unlockGuard();
        }
    }
    thread = nullptr;
    currentEvent = nullptr;
    guard = nullptr;
}

void OMReactive::setThread(IOxfActive* newThread, bool owns)
{
    if (newThread != thread)
    {
        // Ownership changes only together with the thread: passing the current thread again with
        // another value of owns has no effect.
        ownsThread = owns;
        assignThread(newThread);
    }
    if (thread == nullptr)
    {
        assignThread(OMMainThread::instance(true));
    }
}

void OMReactive::setDeleteOnTerminate(bool value)
{
    if (value)
    {
        setFlag(deleteOnTerminateFlag);
        return;
    }
    // Keeping the object also keeps a thread it owns. Setting the value back to true does not
    // touch the thread.
    clearFlag(deleteOnTerminateFlag);
    OMThread* omThread = asOMThread(thread);
    if (ownsThread && omThread != nullptr)
    {
        omThread->setDeleteOnEnd(false);
    }
}

void OMReactive::setGuardedDispatch(bool value)
{
    guardedDispatch = value;
    OMThread* omThread = asOMThread(thread);
    if (omThread != nullptr)
    {
        omThread->setGuardedDispatch(value);
    }
}

bool OMReactive::send(IOxfEvent* ev, const IOxfEventGenerationParams& params)
{
    if (ev == nullptr)
    {
        return false;
    }
    bool queued = false;
    if ((!isTerminating() || ev->hasId(OMEvent::TERMINATION_EVENT_ID)) && thread != nullptr)
    {
        ev->setDestination(this);
        queued = thread->queueEvent(ev, params);
    }
    // An event that is not queued is discarded here, so after a false answer the caller must not
    // use it again.
    if (!queued)
    {
        discardEvent(ev);
    }
    return queued;
}

bool OMReactive::send(IOxfEvent* ev)
{
    return send(ev, OMOSEventGenerationParams::none());
}

bool OMReactive::timeoutDeleted(IOxfTimeout* /*timeout*/)
{
    return false;
}

void OMReactive::discardEvent(IOxfEvent* ev)
{
    if (ev != nullptr)
    {
        ev->destroy();
    }
}

void OMReactive::setTerminated()
{
    setFlag(terminatedFlag);
}

bool OMReactive::shouldCancelEventsOnDelete() const
{
    return cancelEventsOnDelete || globalCancelEventsOnDelete;
}

void OMReactive::terminate()
{
    // A second request would queue the termination event twice, and its later
    // arrival would reach an object already deleted.
    if (hasFlag(terminatingFlag))
    {
        return;
    }
    setFlag(terminatingFlag);
    if (thread != nullptr && ownsThread)
    {
        thread->endDispatching();
    }
    else if (!shouldCancelEventsOnDelete())
    {
        // The event is a member of this object, so nothing is allocated, but the object has to
        // outlive the event's stay in the queue.
        startEvent.setId(OMEvent::TERMINATION_EVENT_ID);
        startEvent.setRuntimeEvent(true);
        send(&startEvent);
    }
    else if (getDeleteOnTerminate())
    {
        // The destructor asks for the queued events to be cancelled, so no termination event has
        // to travel first.
        delete this;
    }
}

void OMReactive::terminationReceived(IOxfEvent* ev)
{
    if (!ev->hasId(OMEvent::TERMINATION_EVENT_ID) || !getDeleteOnTerminate())
    {
        return;
    }
    // Going through the queue once more puts the event behind those already waiting, which then
    // still find a live object.
    if (!hasFlag(terminationSentBackFlag))
    {
        setFlag(terminationSentBackFlag);
        send(&startEvent);
    }
    else
    {
        delete this;
    }
}

int OMReactive::handleEvent(IOxfEvent* ev)
{
    if (isTerminating())
    {
        terminationReceived(ev);
        // The object may have been deleted by the call above, so only a constant is returned and
        // no member is read.
        return instanceUnderDestructionStatus;
    }
    // A terminated object that is due for deletion swallows further events without running its
    // statechart.
    if (isTerminated() && getDeleteOnTerminate())
    {
        return eventConsumedStatus;
    }
    if (guard != nullptr)
    {
        guard->lock();
    }
    const int result = processEvent(ev);
    if (guard != nullptr)
    {
        guard->unlock();
    }
    return isTerminated() ? static_cast<int>(instanceReachTerminateStatus) : result;
}

void OMReactive::decNullConfig()
{
    // Subtracting from a zero count would borrow from the flag bits: 0x00100000 (started, no null
    // configurations) would become 0x000FFFFF, losing the started flag and setting the four flags
    // below it.
    if ((status.load() & nullConfigMask) == 0)
    {
        printRuntimeError("underflow in OMReactive less then 0 Null Configs\n");
        return;
    }
    status.fetch_sub(1);
}

void OMReactive::incNullConfig()
{
    // One more than 0xFFFF would carry into bit 16, resetting the count to zero and marking the
    // object terminated.
    if ((status.load() & nullConfigMask) == nullConfigMask)
    {
        printRuntimeError("overflow in OMReactive too many active Null Configs\n");
        return;
    }
    status.fetch_add(1);
}

bool OMReactive::startStatechart()
{
    if (isTerminating())
    {
        return false;
    }
    if (!isStarted() || allowRestart || globalAllowRestart)
    {
        setFlag(startedFlag);
        enterDefaultState();
        if (hasNullConfigs())
        {
            // The pending null transitions are taken on the object's own thread.
            setFlag(nullPendingFlag);
            // The flag is set before this send because the object's thread may take the event at
            // once, and processEvent runs the pending transitions only if it finds the flag.
            send(&startEvent);
        }
    }
    if (isTerminated())
    {
        terminate();
    }
    return !isTerminated();
}

void OMReactive::eventNotConsumed(IOxfEvent* /*ev*/, int /*reason*/) {}

void OMReactive::handleTimeout(IOxfTimeout* timeout)
{
    timeout->setAuxFlag(true);
    processEvent(timeout);
    // Time-outs do not pass through handleEvent, so an object that reached its end while
    // processing one is deleted here.
    if (isTerminated() && getDeleteOnTerminate())
    {
        delete this;
    }
}

OMTimeout* OMReactive::scheduleTimeout(long delay, const char* state)
{
    OMTimerManager* manager = OMTimerManager::getInstance();
    if (manager == nullptr)
    {
        return nullptr;
    }
    OMTimeout* const timeout = new OMTimeout(this, static_cast<std::int32_t>(delay), state);
    if (timeout == nullptr)
    {
        printRuntimeError("Could not create timeout. It is lost\n");
        return nullptr;
    }
    if (manager->addTimeout(timeout))
    {
        return timeout;
    }
    // A time-out the manager did not accept still belongs to this method; timeoutLost deletes it,
    // and the caller gets null.
    timeoutLost(timeout);
    return nullptr;
}

void OMReactive::timeoutLost(IOxfTimeout* timeout)
{
    delete timeout;
    printRuntimeError("Could not create timeout. It is lost\n");
}

int OMReactive::processEvent(IOxfEvent* ev)
{
    if (hasFlag(nullPendingFlag))
    {
        clearFlag(nullPendingFlag);
        // Marks the object busy, so an event handed to processEvent from within a transition is
        // reported as not consumed instead of re-entering the statechart.
        inDispatch = true;
        runNullTransitions();
        inDispatch = false;
    }
    // The start event has no transition of its own; its work was done by the pending null
    // transitions above.
    if (ev->getId() == OMEvent::START_BEHAVIOR_EVENT_ID)
    {
        return eventConsumedStatus;
    }
    if (inDispatch)
    {
        eventNotConsumed(ev, 0);
        return eventNotConsumedStatus;
    }
    inDispatch = true;
    currentEvent = ev;
    const int result = dispatchToStatechart();
    if (hasNullConfigs())
    {
        runNullTransitions();
    }
    // Zero from the statechart means no transition took the event. Reason 1 tells this apart from
    // reason 0, an event that arrived during dispatch.
    if (result == 0)
    {
        eventNotConsumed(ev, 1);
    }
    currentEvent = nullptr;
    inDispatch = false;
    return result;
}

void OMReactive::runNullTransitions()
{
    // currentEvent is about to point at a local object, so the previous value must be put back
    // before returning.
    IOxfEvent* const saved = currentEvent;
    OMNullEvent nullEvent;
    currentEvent = &nullEvent;
    const int limit = nullTransitionLimit;
    int count = 0;
    bool done = false;
    while (!done && hasNullConfigs())
    {
        ++count;
        // With a limit of 100, up to 100 dispatches run; the 101st pass stops before dispatching
        // and leaves count at 101, which the check after the loop recognises.
        if (limit > 0 && count > limit)
        {
            done = true;
        }
        else if (isTerminating() || dispatchToStatechart() == 0)
        {
            done = true;
        }
    }
    currentEvent = saved;
    if (limit > 0 && count > limit)
    {
        // Clears only the low 16 bits, so the life-cycle flags survive while hasNullConfigs turns
        // false and the loop is not entered again for the same configurations.
        status.fetch_and(~static_cast<std::uint32_t>(nullConfigMask));
        printRuntimeError("Exception - Infinite Loop of null transitions found\n");
    }
}

void OMReactive::enterDefaultState() {}

int OMReactive::dispatchToStatechart()
{
    // Zero means not consumed, so a class without an override reports its events through
    // eventNotConsumed.
    return 0;
}

void OMReactive::cancelTimeout(OMTimeout** timeout)
{
    if (timeout != nullptr && *timeout != nullptr)
    {
        (*timeout)->cancel();
        *timeout = nullptr;
    }
}

void OMReactive::cancelOwnEvents()
{
    OMThread* omThread = asOMThread(thread);
    if (omThread != nullptr)
    {
        omThread->cancelEvents(this);
    }
}

int OMReactive::getNullTransitionLimit()
{
    return nullTransitionLimit;
}

void OMReactive::setNullTransitionLimit(int limit)
{
    nullTransitionLimit = limit;
}

void OMReactive::setGlobalCancelEventsOnDelete(bool value)
{
    globalCancelEventsOnDelete = value;
}

void OMReactive::setGlobalAllowRestart(bool value)
{
    globalAllowRestart = value;
}
