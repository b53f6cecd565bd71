#pragma once

#include "KernelObject.h"

#include <atomic>
#include <csetjmp>
#include <functional>
#include <pthread.h>

namespace oskernel
{

constexpr uint32_t STILL_ACTIVE_CODE = 259;
constexpr int THREAD_PRIORITY_NORMAL_VALUE = 0;
constexpr int THREAD_PRIORITY_IDLE_VALUE = -15;

using ThreadEntry = uint32_t (*)(void*);

// Ends the calling thread; does not return.
[[noreturn]] void exitThread(uint32_t exitCode);

// A thread; a wait on it returns once it has ended.
//
// POSIX cannot suspend or kill another thread safely, so both are cooperative:
// a suspension or a termination request takes effect when the thread is in, or
// next enters, a wait of these services (waitForSingleObject, sleepMs), and a
// termination only once the thread holds no critical section. A thread that
// never waits is never suspended or ended from outside. Threads not created
// here (the main thread, wrapped threads) cannot be suspended or terminated.
class KernelThread : public KernelObject
{
public:
    static constexpr Kind kKind = Kind::thread;

    KernelThread(std::function<uint32_t()> body, bool foreign);
    ~KernelThread() override;
    bool trySatisfy() override { return mEnded; }

    uint32_t id() const { return mId; }
    bool isForeign() const { return mForeign; }

    // The calling thread's object (made on first use for threads not created here).
    static KernelThread& current();
    // An owning pointer to the calling thread's object.
    static std::shared_ptr<KernelThread> currentShared();

private:
    friend Handle createThread(size_t, std::function<uint32_t()>, bool, uint32_t*);
    friend uint32_t resumeThread(Handle);
    friend uint32_t suspendThread(Handle);
    friend bool terminateThread(Handle, uint32_t);
    friend bool getExitCodeThread(Handle, uint32_t*);
    friend bool setThreadPriority(Handle, int);
    friend int getThreadPriority(Handle);
    friend uintptr_t setThreadAffinityMask(Handle, uintptr_t);
    friend void exitThread(uint32_t);
    friend uint32_t waitForSingleObject(Handle, uint32_t);
    friend void sleepMs(uint32_t);
    friend class ForeignThreadRecord;
    static void* trampoline(void* boxed);

    // Waits on object; false when the thread must end instead.
    bool waitOn(const std::shared_ptr<KernelObject>& object, uint32_t milliseconds, uint32_t& result);
    // Holds the thread while it is suspended; false when it must end.
    bool checkpoint();
    // The same, with the thread's lock already held.
    bool checkpoint(std::unique_lock<std::mutex>& guard);
    bool mustEnd() const;
    void markEnded(uint32_t code);

    std::function<uint32_t()> mBody;
    const bool mForeign;
    const uint32_t mId;
    pthread_t mPthread{};
    bool mJoinable = false;
    bool mEnded = false;
    uint32_t mExitCode = STILL_ACTIVE_CODE;
    int mSuspendCount = 0;
    int mPriority = THREAD_PRIORITY_NORMAL_VALUE;
    std::atomic<bool> mTerminateRequested{false};
    uint32_t mTerminateCode = 0;
    std::shared_ptr<KernelObject> mWaitingOn;
    std::weak_ptr<KernelThread> mSelf;
    std::jmp_buf mExitJump;
};

// A thread running entry(param) with the given stack size (0: platform default);
// suspended until resumeThread when asked. Null on failure.
Handle createThread(size_t stackSize, std::function<uint32_t()> body, bool suspended, uint32_t* threadId);
Handle createThread(size_t stackSize, ThreadEntry entry, void* param, bool suspended, uint32_t* threadId);
// Previous suspend count, or 0xFFFFFFFF for an invalid handle.
uint32_t resumeThread(Handle thread);
uint32_t suspendThread(Handle thread);
bool terminateThread(Handle thread, uint32_t exitCode);
bool getExitCodeThread(Handle thread, uint32_t* exitCode);
// Priorities are kept and answered; the scheduler of this machine does not use them.
bool setThreadPriority(Handle thread, int priority);
int getThreadPriority(Handle thread);
// Previous mask, or 0 on failure.
uintptr_t setThreadAffinityMask(Handle thread, uintptr_t mask);
uint32_t currentThreadId();
void sleepMs(uint32_t milliseconds);
// The calling thread's timed waits end when they are due: by default the kernel may let
// each run up to 50 us late, to group wake-ups.
bool setExactTimedWaits();

} // namespace oskernel
