#pragma once

#include "OMOSTimer.h"

#include <memory>

// A timer thread: sleeps one period, ends when stopped or at the end of the
// process, otherwise calls the callback, and again. The thread keeps the state
// it reads alive, so the timer object can go while the callback still runs.
class NTTimer : public OMOSTimer
{
public:
    // A periodic timer, running at once.
    NTTimer(long period, OMOSTimerCallback callback, void* param);
    // Idle timer: 1 ms period, idle priority.
    NTTimer(OMOSTimerCallback callback, void* param);
    // Stops the thread. From another thread: waits until the thread has ended, so that no
    // callback runs after the destruction. From the timer's own thread (inside the callback):
    // the thread ends when the callback returns.
    ~NTTimer() override;
    NTTimer(const NTTimer&) = delete;
    NTTimer& operator=(const NTTimer&) = delete;

    void* getThreadHandle() override { return mThreadHandle; }
    void setAffinityMask(uintptr_t mask) override;

    struct Shared;

private:
    void startThread(int priority);

    std::shared_ptr<Shared> mShared;
    void* mThreadHandle = nullptr;
    long mThreadId = 0;
};
