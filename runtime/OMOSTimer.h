#pragma once

#include "OMMemoryManager.h"

#include <cstdint>

using OMOSTimerCallback = void (*)(void* param);

// A thread that calls a callback once per period.
class OMOSTimer : public OMMemoryManagedObject
{
public:
    virtual ~OMOSTimer() = default;
    virtual void* getThreadHandle() = 0;
    virtual void setAffinityMask(uintptr_t mask) = 0;
};
