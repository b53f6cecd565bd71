#include "NTTimer.h"

#include "KernelEvent.h"
#include "KernelThread.h"
#include "NTOSFactory.h"
#include "OMEndOfProcessFlag.h"

#include <atomic>

struct NTTimer::Shared
{
    OMOSTimerCallback callback;
    void* param;
    long period;
    std::atomic<bool> stop{false};
    // Signalled at the stop so that the sleep between ticks ends at once.
    void* wakeUp = oskernel::createEvent(true, false);

    Shared(OMOSTimerCallback c, void* p, long ms) : callback(c), param(p), period(ms) {}
    ~Shared() { oskernel::closeHandle(wakeUp); }

    uint32_t tickLoop()
    {
        const uint32_t sleep = period > 0 ? static_cast<uint32_t>(period) : 0;
        // The runtime's clock counts ticks: each wait that ends late puts every later
        // time-out back by as much.
        oskernel::setExactTimedWaits();
        while (true)
        {
            oskernel::waitForSingleObject(wakeUp, sleep);
            if (stop.load() || OMEndOfProcessFlag::isSet())
            {
                return 0;
            }
            if (callback)
            {
                callback(param);
            }
        }
    }
};

NTTimer::NTTimer(long period, OMOSTimerCallback callback, void* param)
    : mShared(std::make_shared<Shared>(callback, param, period))
{
    startThread(oskernel::THREAD_PRIORITY_NORMAL_VALUE);
}

NTTimer::NTTimer(OMOSTimerCallback callback, void* param)
    : mShared(std::make_shared<Shared>(callback, param, 1))
{
    startThread(oskernel::THREAD_PRIORITY_IDLE_VALUE);
}

void NTTimer::startThread(int priority)
{
    std::shared_ptr<Shared> shared = mShared;
    uint32_t id = 0;
    mThreadHandle = oskernel::createThread(
        0, [shared] { return shared->tickLoop(); }, true, &id);
    mThreadId = static_cast<long>(id);
    oskernel::setThreadPriority(mThreadHandle, priority);
    oskernel::resumeThread(mThreadHandle);
}

NTTimer::~NTTimer()
{
    mShared->stop = true;
    oskernel::setEvent(mShared->wakeUp);
    if (mThreadHandle)
    {
        if (NTOSFactory::instance()->getCurrentThreadId() == mThreadId)
        {
            oskernel::closeHandle(mThreadHandle);
        }
        else
        {
            if (!NTOSFactory::instance()->waitForThreadEnd(mThreadHandle, -1))
            {
                oskernel::closeHandle(mThreadHandle);
            }
        }
    }
    mThreadHandle = nullptr;
}

void NTTimer::setAffinityMask(uintptr_t mask)
{
    oskernel::setThreadAffinityMask(mThreadHandle, mask);
}
