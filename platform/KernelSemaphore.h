#pragma once

#include "KernelObject.h"

namespace oskernel
{

// A counting semaphore with a maximum count.
class KernelSemaphore : public KernelObject
{
public:
    static constexpr Kind kKind = Kind::semaphore;

    KernelSemaphore(int32_t initialCount, int32_t maximumCount);
    bool trySatisfy() override;
    // Adds count; refused (nothing changes) when the maximum would be passed.
    bool release(int32_t count, int32_t* previousCount);

private:
    int32_t mCount;
    int32_t mMaximum;
};

// Null when the counts are invalid (maximum below 1, initial outside 0..maximum).
Handle createSemaphore(int32_t initialCount, int32_t maximumCount);
bool releaseSemaphore(Handle semaphore, int32_t count, int32_t* previousCount);

} // namespace oskernel
