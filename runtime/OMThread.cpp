#include "OMThread.h"

#include "OMCore.h"
#include "OMEndOfProcessFlag.h"
#include "OMMainThread.h"
#include "OMOSEventGenerationParams.h"
#include "OMOSFactory.h"
#include "OMOSMessageQueue.h"
#include "OMOSThread.h"
#include "OMThreadManager.h"
#include "OMTimerManager.h"
#include "OXF.h"

#include <list>

namespace
{
OMOSFactory* osFactory()
{
    return OMOSFactory::instance();
}

bool isCancelledTimeout(IOxfEvent* ev)
{
    const IOxfTimeout* const timeout = dynamic_cast<const IOxfTimeout*>(ev);
    return timeout != nullptr && timeout->isCancelled();
}
} // namespace

OMThread::OMThread(const char* name, int priority, long stackSize, long queueSize, bool dynamicQueue)
    : guard(true)
{
    initThread(false, name, stackSize, queueSize, dynamicQueue);
    setPriority(priority);
}

OMThread::OMThread(WrapCurrentThread) : guard(true)
{
    initThread(true, nullptr, 0, 100, true);
}

OMThread::~OMThread()
{
    cleanUpThread();
    osThread = nullptr;
    core = nullptr;
}

void OMThread::initThread(bool wrap, const char* name, long stackSize, long queueSize, bool dynamicQueue)
{
    core = nullptr;
    OMThreadManager::instance().registerThread(this);
    guardedDispatch = false;
    isWrapper = wrap;
    if (wrap)
    {
        osThread = osFactory()->wrapThread(osFactory()->getCurrentThreadId());
        // A wrapped thread already runs; it is never ended from here.
        started = false;
    }
    else
    {
        osThread = osFactory()->createThread(&OMThread::threadEntry, this, name, stackSize);
    }
    osThreadId = osThread != nullptr ? osThread->getThreadId() : 0;
    queue.create(queueSize, dynamicQueue);
    if (queue.getMessageQueue() != nullptr && osThread != nullptr)
    {
        queue.getMessageQueue()->setOwnerThread(osThread->getThreadId());
    }
}

void OMThread::resetFlags()
{
    deleteOnEnd = true;
    running = true;
    acceptingEvents = true;
    guardedDispatch = false;
    endRequested = false;
    started = false;
    endClaim = noEndClaim;
    entryDone = false;
}

void OMThread::reinitThread(const char* name, long stackSize, long queueSize, bool dynamicQueue)
{
    resetFlags();
    guard.initProtected();
    initThread(false, name, stackSize, queueSize, dynamicQueue);
}

void OMThread::reinitWrapper()
{
    resetFlags();
    guard.initProtected();
    initThread(true, nullptr, 0, 100, true);
}

bool OMThread::isCallerOwnThread() const
{
    return osThreadId != 0 && osThreadId == osFactory()->getCurrentThreadId();
}

void OMThread::start(bool /*fork*/)
{
    if (osThread != nullptr && !isWrapper && !started.exchange(true))
    {
        osThread->start();
    }
}

void OMThread::endDispatching()
{
    acceptingEvents = false;
    const bool fromOutside = !isCallerOwnThread();
    OMOSFactory* const factory = osFactory();
    // Once the marker is queued the thread may end and delete this object at
    // any moment: nothing of it is touched afterwards.
    queue.put(&endEvent, OMOSEventGenerationParams::none());
    if (fromOutside)
    {
        // Gives the thread a chance to see the request.
        factory->delay(1);
    }
}

bool OMThread::queueEvent(IOxfEvent* ev, const IOxfEventGenerationParams& params)
{
    if (ev != nullptr && !ev->isRuntimeEvent())
    {
        OXF::callEventQueuedHook(this, ev);
    }
    return queue.put(ev, params);
}

int OMThread::dispatch(IOxfEvent* ev)
{
    if (ev == nullptr)
    {
        return 0;
    }
    const short id = ev->getId();
    const bool obsolete =
        id == OMEvent::CANCELLED_EVENT_ID || (id == OMEvent::TIMEOUT_EVENT_ID && isCancelledTimeout(ev));
    // End markers and termination events are members of their owners: the
    // termination event may even be gone with its object once it has been
    // handled, so what to do with it is decided before the hand-over.
    const bool control = ev->hasId(OMEvent::END_THREAD_EVENT_ID) || ev->hasId(OMEvent::TERMINATION_EVENT_ID);
    if (obsolete || !(acceptingEvents || control))
    {
        ev->destroy();
        return 0;
    }
    IOxfReactive* const destination = ev->getDestination();
    const int result = destination != nullptr ? destination->handleEvent(ev) : 0;
    if (!control)
    {
        ev->destroy();
    }
    return result;
}

void OMThread::cancelEvent(IOxfEvent* ev)
{
    doCancelEvent(ev);
}

void OMThread::cancelEvents(const IOxfReactive* receiver)
{
    doCancelEvents(receiver);
}

void OMThread::doCancelEvent(IOxfEvent* ev)
{
    if (ev != nullptr)
    {
        ev->setId(OMEvent::CANCELLED_EVENT_ID);
    }
}

void OMThread::doCancelEvents(const IOxfReactive* receiver)
{
    std::list<IOxfEvent*> events;
    queue.getEvents(events);
    for (IOxfEvent* ev : events)
    {
        if (ev != nullptr && ev->getDestination() == receiver)
        {
            doCancelEvent(ev);
        }
    }
}

bool OMThread::runBatch(bool& sawOrdinaryEvent)
{
    for (;;)
    {
        if (guardedDispatch)
        {
            lockGuard();
        }
        IOxfEvent* const ev = queue.get();
        if (ev != nullptr)
        {
            if (!ev->isRuntimeEvent())
            {
                sawOrdinaryEvent = true;
            }
            if (ev->hasId(OMEvent::END_THREAD_EVENT_ID))
            {
                if (endRequested)
                {
                    // The guard, when taken, stays locked until the clean-up.
                    return false;
                }
                endRequested = true;
                // Everything queued so far passes before the marker comes back.
                endDispatching();
            }
            else
            {
                IOxfReactive* const destination = ev->getDestination();
                if (dispatch(ev) == IOxfReactive::instanceReachTerminateStatus && destination != nullptr)
                {
                    destination->terminate();
                }
            }
        }
        const bool drained = ev == nullptr || queue.isEmpty();
        if (guardedDispatch)
        {
            unlockGuard();
        }
        if (drained)
        {
            return true;
        }
    }
}

int OMThread::execute()
{
    while (running)
    {
        bool sawOrdinaryEvent = false;
        running = runBusyStep(sawOrdinaryEvent);
        if (running)
        {
            if (sawOrdinaryEvent)
            {
                OXF::callQueueDrainedHook(this);
            }
            queue.pend();
        }
    }
    return 0;
}

int OMThread::processQueuedEvents()
{
    while (running && !queue.isEmpty())
    {
        bool sawOrdinaryEvent = false;
        running = runBusyStep(sawOrdinaryEvent);
        if (running && sawOrdinaryEvent)
        {
            OXF::callQueueDrainedHook(this);
        }
    }
    return 0;
}

bool OMThread::runBusyStep(bool& sawOrdinaryEvent)
{
    // Asked each time: the timer manager may be gone once the runtime ends.
    if (OMTimerManager* const timerManager = OMTimerManager::getInstance())
    {
        timerManager->incBusy();
    }
    const bool goOn = runBatch(sawOrdinaryEvent);
    // Idle also when the loop ends, so that simulated time can go on.
    if (OMTimerManager* const timerManager = OMTimerManager::getInstance())
    {
        timerManager->decBusy();
    }
    return goOn;
}

void OMThread::threadEntry(void* me)
{
    OMThread* const self = static_cast<OMThread*>(me);
    self->execute();
    if (self->endClaim.exchange(endedByOwnThread) == endedByOtherThread)
    {
        // Another thread is destroying this object and waits for this: touch
        // nothing more.
        self->markEntryDone();
        return;
    }
    OMOSThreadEndFunction endFunction = nullptr;
    void* handle = nullptr;
    OMOSThread* const os = self->osThread;
    if (os != nullptr)
    {
        os->getEndFunction(true, endFunction, handle);
        os->setEndInDestructor(false);
    }
    if (self->destroyDeletesObject())
    {
        self->destroyThread();
    }
    else
    {
        // The object outlives its loop; its owner may be waiting to delete it.
        self->destroyThread();
        self->markEntryDone();
    }
    if (endFunction != nullptr)
    {
        endFunction(handle);
    }
}

void OMThread::markEntryDone()
{
    std::lock_guard<std::mutex> lock(entryMutex);
    entryDone = true;
    entryEnded.notify_all();
}

void OMThread::destroyThread()
{
    if (started && !isCallerOwnThread())
    {
        if (endClaim.load() == noEndClaim)
        {
            // An OS thread cannot be stopped from outside: the loop sees the
            // request at its next event and destroys the object itself.
            endDispatching();
        }
        return;
    }
    if (deleteOnEnd)
    {
        delete this;
    }
    else
    {
        cleanUpThread();
    }
}

void OMThread::waitForLoopFromOutside()
{
    if (endClaim.exchange(endedByOtherThread) == noEndClaim)
    {
        endDispatching();
    }
    // The loop ends at its second end marker. Only the thread itself can say
    // when it no longer reads this object, so the wait has no limit.
    std::unique_lock<std::mutex> lock(entryMutex);
    entryEnded.wait(lock, [this] { return entryDone; });
}

void OMThread::cleanUpThread()
{
    const bool fromOutside = !isCallerOwnThread();
    if (started && fromOutside)
    {
        waitForLoopFromOutside();
    }
    OMThreadManager::instance().unregisterThread(this);
    if (osThread != nullptr && !isWrapper && fromOutside)
    {
        // Past its loop by now, or never started (then it ends without running
        // its entry). Either way the destructor's end closes the thread's handle:
        // an entry that returns hands it to no one else.
        osThread->setEndInDestructor(true);
        delete osThread;
        osThread = nullptr;
    }
    queue.destroyQueue();
    if (guardedDispatch)
    {
        unlockGuard();
    }
    guard.deleteMutex();
    if (osThread != nullptr)
    {
        // The caller is the thread itself (or this wraps a thread): its entry
        // has already told the OS thread object not to end it here.
        delete osThread;
        osThread = nullptr;
    }
}

long OMThread::getOSThreadId() const
{
    return osThreadId;
}

void* OMThread::getOSHandle() const
{
    void* handle = nullptr;
    if (osThread != nullptr)
    {
        osThread->getHandle(handle);
    }
    return handle;
}

void OMThread::setEndOSThreadInDestructor(bool value)
{
    if (osThread != nullptr)
    {
        osThread->setEndInDestructor(value);
    }
}

void OMThread::setPriority(int priority)
{
    if (osThread != nullptr)
    {
        osThread->setPriority(priority);
    }
}

void OMThread::resumeOSThread()
{
    if (osThread != nullptr)
    {
        osThread->resume();
    }
}

void OMThread::suspendOSThread()
{
    if (osThread != nullptr)
    {
        osThread->suspend();
    }
}

void OMThread::setCore(unsigned int coreNumber)
{
    OMTimerManager* const timerManager = OMTimerManager::getInstance();
    if (timerManager == nullptr || timerManager->isRealTime())
    {
        if (osThread != nullptr)
        {
            osThread->setAffinityMask(coreNumber);
        }
        return;
    }
    if (core != nullptr)
    {
        return;
    }
    OMCore* found = OMThreadManager::instance().findCore(coreNumber);
    if (found == nullptr)
    {
        found = new OMCore(coreNumber);
        found->startStatechart();
    }
    core = found;
}

OMThread* OMThread::endOtherThreads(OMThread* except)
{
    return OMThreadManager::instance().endAllThreadsExcept(except);
}

OMThread* OMThread::endAllThreads()
{
    return OMThreadManager::instance().destroyAllThreads();
}

bool OMThread::isEndOfProcess()
{
    return OMEndOfProcessFlag::isSet();
}

void OMThread::setEndOfProcess(bool value)
{
    OMEndOfProcessFlag::set(value);
}

void OMThread::setOSThread(OMOSThread* thread)
{
    osThread = thread;
    osThreadId = thread != nullptr ? thread->getThreadId() : 0;
}
