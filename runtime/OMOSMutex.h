#pragma once

#include "OMMemoryManager.h"

// A recursive lock of the OS: the owning thread may lock it again and must
// unlock it as often. No time-out, no ownership check on unlock.
class OMOSMutex : public OMMemoryManagedObject
{
public:
    virtual ~OMOSMutex() = default;
    virtual void* getNative() = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};
