#include "NTSemaphore.h"

#include "KernelSemaphore.h"

NTSemaphore::NTSemaphore(int64_t initialCount, int64_t maximumCount, const char* name)
    : mHandle(
          oskernel::createSemaphore(static_cast<int32_t>(initialCount), static_cast<int32_t>(maximumCount)))
{
}

NTSemaphore::~NTSemaphore()
{
    oskernel::closeHandle(mHandle);
}

void NTSemaphore::release()
{
    oskernel::releaseSemaphore(mHandle, 1, nullptr);
}

bool NTSemaphore::wait(int64_t timeout)
{
    const uint32_t limit = timeout < 0 ? oskernel::WAIT_INFINITE : static_cast<uint32_t>(timeout);
    return oskernel::waitForSingleObject(mHandle, limit) == oskernel::WAIT_SIGNALED;
}
