#include "OXF.h"

#include "OMDelay.h"
#include "OMHandleCloser.h"
#include "OMMainThread.h"
#include "OMMemoryManager.h"
#include "OMOSFactory.h"
#include "OMReactive.h"
#include "OMThread.h"
#include "OMTimerManager.h"

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<IOxfActive*> mainThread{nullptr};
std::atomic<OXF::EventQueuedHook> eventQueuedHook{nullptr};
std::atomic<OXF::QueueDrainedHook> queueDrainedHook{nullptr};
} // namespace

bool OXF::initialize(int tickPeriod, int maxTimeouts, bool realTime)
{
    OMTimerManager::init(tickPeriod != 0 ? tickPeriod : 100, maxTimeouts != 0 ? maxTimeouts : 100, realTime);
    setTickTimerFactory(nullptr);
    OMMainThread::instance(true);
    startHandleCloser();
    return true;
}

void OXF::start(bool fork, long stackSize)
{
    OMMainThread::setStackSize(stackSize);
    if (IOxfActive* const main = OMMainThread::instance(true))
    {
        main->start(fork);
    }
}

void OXF::end()
{
    OMThread* callingThread = OMThread::endOtherThreads(nullptr);
    if (OMThread* found = OMThread::endAllThreads())
    {
        callingThread = found;
    }
    cleanUp();
    OMTimerManager::destroyInstance();
    if (callingThread != nullptr)
    {
        // The caller runs inside that thread's loop: deleting the object here
        // would pull it from under the loop, which ends and deletes it instead.
        callingThread->endDispatching();
    }
}

void OXF::cleanUp()
{
    OMThread::setEndOfProcess(true);
    OMTimerManager* const timerManager = OMTimerManager::getInstance();
    OMOSFactory::instance()->delay(timerManager != nullptr ? timerManager->getTickPeriod() : 0);
    stopHandleCloser();
    OMThread::endAllThreads();
    if (OMThread* const main = dynamic_cast<OMThread*>(getMainThread()))
    {
        main->destroyThread();
    }
    mainThread = nullptr;
    OMTimerManager::clearTickTimerFactory();
    eventQueuedHook = nullptr;
    queueDrainedHook = nullptr;
}

void OXF::stopHandleCloser()
{
    OMHandleCloser* const closer = OMHandleCloser::instanceIfStarted();
    OMThread* const closerThread = closer != nullptr ? dynamic_cast<OMThread*>(closer->getThread()) : nullptr;
    OMThread::endOtherThreads(closerThread);
    if (closerThread != nullptr)
    {
        void* const handle = closerThread->getOSHandle();
        closer->endCloser();
        OMOSFactory::instance()->waitForThreadEnd(handle, 1000);
    }
    OMTimerManager::destroyInstance();
}

void OXF::closeThreadHandle(void* handle)
{
    // Waits for the thread's end without limit; the wait closes the handle.
    OMOSFactory::instance()->waitForThreadEnd(handle, -1);
}

void OXF::startHandleCloser()
{
    if (OMHandleCloser* const closer = OMHandleCloser::startCloser(&OXF::closeThreadHandle))
    {
        closer->startStatechart();
    }
}

void OXF::delay(long milliseconds)
{
    OMDelay wait(milliseconds);
}

bool OXF::setMemoryManager(IOxfMemoryAllocator* allocator)
{
    return OMMemoryManager::setRegisteredManager(allocator);
}

IOxfMemoryAllocator* OXF::getMemoryManager()
{
    return OMMemoryManager::getMemoryManager();
}

bool OXF::setMainThread(IOxfActive* thread)
{
    IOxfActive* expected = nullptr;
    return mainThread.compare_exchange_strong(expected, thread);
}

IOxfActive* OXF::getMainThread()
{
    return mainThread;
}

bool OXF::setTickTimerFactory(OMOSFactory* factory)
{
    return OMTimerManager::setTickTimerFactory(factory);
}

OMOSFactory* OXF::getTickTimerFactory()
{
    return OMTimerManager::getTickTimerFactory();
}

void OXF::setEventQueuedHook(EventQueuedHook hook)
{
    eventQueuedHook = hook;
}

OXF::EventQueuedHook OXF::getEventQueuedHook()
{
    return eventQueuedHook;
}

void OXF::setQueueDrainedHook(QueueDrainedHook hook)
{
    queueDrainedHook = hook;
}

void OXF::callEventQueuedHook(IOxfActive* thread, IOxfEvent* ev)
{
    if (EventQueuedHook hook = eventQueuedHook)
    {
        hook(thread, ev);
    }
}

void OXF::callQueueDrainedHook(IOxfActive* thread)
{
    if (QueueDrainedHook hook = queueDrainedHook)
    {
        hook(thread);
    }
}

void OXF::setCancelEventsOnDelete(bool value)
{
    OMReactive::setGlobalCancelEventsOnDelete(value);
}

void printRuntimeError(const char* text)
{
    if (text != nullptr)
    {
        std::fputs(text, stderr);
        std::fflush(stderr);
    }
}

void printRuntimeText(const char* text)
{
    if (text != nullptr)
    {
        std::fputs(text, stdout);
        std::fflush(stdout);
    }
}
