#pragma once

#include "OMOSThread.h"
#include "OMOSTimer.h"

#include <cstdint>

class OMOSEventFlag;
class OMOSMessageQueue;
class OMOSMutex;
class OMOSSemaphore;

// The runtime's only way to the operating system: every OS object it uses comes from here.
class OMOSFactory
{
public:
    virtual ~OMOSFactory() = default;

    virtual void* reserved() = 0;
    virtual OMOSEventFlag* createEventFlag() = 0;
    virtual OMOSTimer* createIdleTimer(OMOSTimerCallback callback, void* param) = 0;
    virtual OMOSMessageQueue* createMessageQueue(bool dynamic, int size) = 0;
    virtual OMOSMutex* createMutex() = 0;
    virtual OMOSSemaphore* createSemaphore(unsigned long unused, int64_t initialCount, int64_t maximumCount,
                                           const char* name) = 0;
    // The thread is created suspended; the name is not used.
    virtual OMOSThread* createThread(OMOSThreadEntry entry, void* param, const char* name,
                                     long stackSize) = 0;
    virtual OMOSTimer* createTickTimer(long period, OMOSTimerCallback callback, void* param) = 0;
    // A wrapper of the calling thread; id 0 means the calling thread's id.
    virtual OMOSThread* wrapThread(long threadId) = 0;
    virtual void delay(long milliseconds) = 0;
    virtual long getCurrentThreadId() = 0;
    // Negative milliseconds: no limit. True when the thread ended (the handle is then closed);
    // false for a null handle or when the time ran out (the handle stays open).
    virtual bool waitForThreadEnd(void* handle, long milliseconds) = 0;

    // The factory of this platform.
    static OMOSFactory* instance();
};
