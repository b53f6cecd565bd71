#pragma once

#include "OMMemoryManager.h"

#include <cstdint>

class OMOSSemaphore : public OMMemoryManagedObject
{
public:
    virtual ~OMOSSemaphore() = default;
    virtual void* getHandle() = 0;
    virtual void release() = 0;
    // Negative: no limit; otherwise the low 32 bits are milliseconds. True when taken.
    virtual bool wait(int64_t timeout = -1) = 0;
};
