#pragma once

#include "OMOSThread.h"

// A thread of the kernel-service layer. Created suspended (start resumes it),
// or a wrapper of an existing thread, which its destruction leaves alone.
class NTThread : public OMOSThread
{
public:
    // A new suspended thread running entry(param); stack size 0 is the platform default.
    NTThread(OMOSThreadEntry entry, void* param, long stackSize);
    // A wrapper of the calling thread, known by the given id.
    explicit NTThread(long threadId);
    // Not a wrapper and endInDestructor set: ends the thread (the calling one
    // with endCurrentThread, another with terminateThread).
    ~NTThread() override;

    uintptr_t getAffinityMask() override;
    long getThreadId() override { return mThreadId; }
    long getHandle(void*& handle) override;
    void getEndFunction(bool isCurrent, OMOSThreadEndFunction& function, void*& handle) override;
    void resume() override;
    void setAffinityMask(uintptr_t mask) override;
    void setEndInDestructor(bool value) override { mEndInDestructor = value; }
    void setPriority(int priority) override;
    void start() override { resume(); }
    void suspend() override;

    // Hands the handle to the handle closer when there is one, then exits the calling thread.
    [[noreturn]] static void endCurrentThread(void* handle);
    // Asks another thread to end and gives up the handle.
    static void terminateThread(void* handle);

private:
    void* mHandle = nullptr;
    long mThreadId = 0;
    bool mIsWrapper = false;
    bool mEndInDestructor = true;
};
