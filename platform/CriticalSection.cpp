#include "CriticalSection.h"

namespace oskernel
{

namespace
{
thread_local int tHeld = 0;
}

void CriticalSection::enter()
{
    const auto self = std::this_thread::get_id();
    std::unique_lock<std::mutex> guard(mMutex);
    if (mDepth > 0 && mOwner == self)
    {
        ++mDepth;
        ++tHeld;
        return;
    }
    mFree.wait(guard, [this] { return mDepth == 0; });
    mOwner = self;
    mDepth = 1;
    ++tHeld;
}

bool CriticalSection::tryEnter()
{
    const auto self = std::this_thread::get_id();
    std::lock_guard<std::mutex> guard(mMutex);
    if (mDepth > 0 && mOwner != self)
    {
        return false;
    }
    mOwner = self;
    ++mDepth;
    ++tHeld;
    return true;
}

void CriticalSection::leave()
{
    std::unique_lock<std::mutex> guard(mMutex);
    if (mDepth == 0 || mOwner != std::this_thread::get_id())
    {
        return;
    }
    --tHeld;
    if (--mDepth == 0)
    {
        mOwner = std::thread::id();
        // Still under the mutex: once it is released, a thread that enters
        // may end and destroy this object before a later notify would run.
        mFree.notify_one();
    }
}

int CriticalSection::heldByCurrentThread()
{
    return tHeld;
}

} // namespace oskernel
