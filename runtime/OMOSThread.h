#pragma once

#include "OMMemoryManager.h"

#include <cstdint>

// Entry of an OS thread, and the function that ends one given its handle.
using OMOSThreadEntry = void (*)(void* param);
using OMOSThreadEndFunction = void (*)(void* handle);

// An OS thread as the runtime sees it.
class OMOSThread : public OMMemoryManagedObject
{
public:
    virtual ~OMOSThread() = default;

    virtual bool isCurrentThread();
    virtual uintptr_t getAffinityMask() = 0;
    virtual long getThreadId() = 0;
    // Stores the OS handle and answers the thread id.
    virtual long getHandle(void*& handle) = 0;
    // The function that ends this thread (for the calling thread, or for another one) and the
    // handle to call it with.
    virtual void getEndFunction(bool isCurrent, OMOSThreadEndFunction& function, void*& handle) = 0;
    virtual void resume() = 0;
    virtual void setAffinityMask(uintptr_t mask) = 0;
    virtual void setEndInDestructor(bool value) = 0;
    virtual void setPriority(int priority) = 0;
    virtual void start() = 0;
    virtual void suspend() = 0;
};
