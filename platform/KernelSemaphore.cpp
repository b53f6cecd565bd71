#include "KernelSemaphore.h"

namespace oskernel
{

KernelSemaphore::KernelSemaphore(int32_t initialCount, int32_t maximumCount)
    : KernelObject(kKind), mCount(initialCount), mMaximum(maximumCount)
{
}

bool KernelSemaphore::trySatisfy()
{
    if (mCount <= 0)
    {
        return false;
    }
    --mCount;
    return true;
}

bool KernelSemaphore::release(int32_t count, int32_t* previousCount)
{
    std::lock_guard<std::mutex> guard(lock());
    if (count <= 0 || count > mMaximum - mCount)
    {
        return false;
    }
    if (previousCount)
    {
        *previousCount = mCount;
    }
    mCount += count;
    changed().notify_all();
    return true;
}

Handle createSemaphore(int32_t initialCount, int32_t maximumCount)
{
    if (maximumCount < 1 || initialCount < 0 || initialCount > maximumCount)
    {
        return nullptr;
    }
    return registerObject(std::make_shared<KernelSemaphore>(initialCount, maximumCount));
}

bool releaseSemaphore(Handle semaphore, int32_t count, int32_t* previousCount)
{
    auto object = lookupAs<KernelSemaphore>(semaphore);
    return object && object->release(count, previousCount);
}

} // namespace oskernel
