/*
 * Runs a close function on a dedicated thread, once for each handle that requestClose queues. The
 * single object is built under a lock by instance, and its thread runs once startStatechart has
 * succeeded. Each queued event then reaches dispatchToStatechart, which calls the function with
 * the event's handle. Once sClosed is set, no new object is built and requests are dropped.
 */
#include "OMHandleCloser.h"

#include "OMCloseHandleEvent.h"
#include "OMEndOfProcessFlag.h"
#include "OMMemoryManager.h"

#include <mutex>

std::atomic<OMHandleCloser*> OMHandleCloser::sInstance{nullptr};
std::atomic<bool> OMHandleCloser::sClosed{false};

namespace
{
constexpr int kWaiting = 1;
const char* const kThreadName = "_omCloseHandle";
} // namespace

OMHandleCloser::OMHandleCloser(CloseFunction closeFunction)
    : OMReactive(nullptr), mCloseFunction(closeFunction), mThread(kThreadName, 0, 0, 100, true)
{
    setThread(&mThread, true);
    // The thread object is a member, so it must not delete itself when its loop ends.
    mThread.setDeleteOnEnd(false);
}

OMHandleCloser::~OMHandleCloser()
{
    OMEndOfProcessFlag::set(true);
    sClosed = true;
    if (sInstance.load() == this)
    {
        sInstance = nullptr;
    }
}

OMHandleCloser* OMHandleCloser::instance(CloseFunction closeFunction)
{
    // Allocated and never freed, so the lock stays usable while static objects are being destroyed
    // at exit.
    static std::mutex* creation = new std::mutex;
    std::lock_guard<std::mutex> guard(*creation);
    OMHandleCloser* closer = sInstance.load();
    // When a closer already exists, the close function passed in is ignored and the first one
    // stays in force.
    if (!closer && !sClosed)
    {
        // Never destroyed: threads hand their handles over until the process ends.
        closer = new OMHandleCloser(closeFunction);
        sInstance = closer;
    }
    return closer;
}

OMHandleCloser* OMHandleCloser::instanceIfStarted()
{
    OMHandleCloser* closer = sInstance.load();
    return closer && closer->mCloseFunction ? closer : nullptr;
}

OMHandleCloser* OMHandleCloser::startCloser(CloseFunction closeFunction)
{
    OMHandleCloser* closer = instance(closeFunction);
    // Rebuilds only a thread that has neither an OS thread nor an open queue; a live one is left
    // alone.
    if (closer && !closer->mThread.getOSThread() && !closer->mThread.isAcceptingEvents())
    {
        closer->mThread.reinitThread(kThreadName, 0, 100, true);
        closer->mThread.setDeleteOnEnd(false);
    }
    return closer;
}

bool OMHandleCloser::startStatechart()
{
    const bool started = OMReactive::startStatechart();
    if (started)
    {
        mThread.start(false);
    }
    return started;
}

void OMHandleCloser::enterDefaultState()
{
    mState = kWaiting;
    mSubState = kWaiting;
}

int OMHandleCloser::dispatchToStatechart()
{
    IOxfEvent* ev = getCurrentEvent();
    // Before enterDefaultState has run the state is 0, so even a close event returns 0 and its
    // handle is not closed.
    if (mState != kWaiting || !ev || !ev->hasId(OMEvent::CLOSE_HANDLE_EVENT_ID) || !mCloseFunction)
    {
        return 0;
    }
    mCloseFunction(static_cast<OMCloseHandleEvent*>(ev)->getHandle());
    return 1;
}

void OMHandleCloser::requestClose(void* handle)
{
    if (sClosed)
    {
        return;
    }
    auto* ev = new OMCloseHandleEvent(handle);
    ev->setRuntimeEvent(true);
    send(ev);
}

void OMHandleCloser::endCloser()
{
    if (!sClosed)
    {
        mThread.endDispatching();
    }
}

void* OMHandleCloser::operator new(size_t size)
{
    return OMMemoryManager::allocate(size);
}

void OMHandleCloser::operator delete(void* memory)
{
    OMMemoryManager::release(memory, 0);
}
