#pragma once

#include "OMOSFactory.h"

// The OS factory over the Windows-like kernel services of the platform layer.
class NTOSFactory : public OMOSFactory
{
public:
    void* reserved() override { return nullptr; }
    OMOSEventFlag* createEventFlag() override;
    OMOSTimer* createIdleTimer(OMOSTimerCallback callback, void* param) override;
    OMOSMessageQueue* createMessageQueue(bool dynamic, int size) override;
    OMOSMutex* createMutex() override;
    OMOSSemaphore* createSemaphore(unsigned long unused, int64_t initialCount, int64_t maximumCount,
                                   const char* name) override;
    OMOSThread* createThread(OMOSThreadEntry entry, void* param, const char* name, long stackSize) override;
    OMOSTimer* createTickTimer(long period, OMOSTimerCallback callback, void* param) override;
    OMOSThread* wrapThread(long threadId) override;
    void delay(long milliseconds) override;
    long getCurrentThreadId() override;
    bool waitForThreadEnd(void* handle, long milliseconds) override;

    // Sets the end-of-process flag and ends the process with the code.
    [[noreturn]] static void exitProcess(int code);

    static NTOSFactory* instance();
};
