#include "KernelThread.h"

#include "CriticalSection.h"

#include <chrono>
#include <climits>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace oskernel
{

namespace
{

std::atomic<uint32_t> gNextThreadId{1};
thread_local KernelThread* tCurrent = nullptr;

// The wait object of sleepMs: never signalled, so only the time or a request ends the wait.
class NeverSignaled : public KernelObject
{
public:
    NeverSignaled() : KernelObject(Kind::other) {}
    bool trySatisfy() override { return false; }
};

} // namespace

// Owns the object of a thread not created here; marks it ended when the thread exits.
class ForeignThreadRecord
{
public:
    ~ForeignThreadRecord()
    {
        if (thread)
        {
            thread->markEnded(0);
            tCurrent = nullptr;
        }
    }
    std::shared_ptr<KernelThread> thread;
};

namespace
{
thread_local ForeignThreadRecord tForeign;
}

KernelThread::KernelThread(std::function<uint32_t()> body, bool foreign)
    : KernelObject(kKind), mBody(std::move(body)), mForeign(foreign), mId(gNextThreadId++)
{
}

KernelThread::~KernelThread()
{
    if (mJoinable)
    {
        if (pthread_equal(mPthread, pthread_self()))
        {
            pthread_detach(mPthread);
        }
        else
        {
            pthread_join(mPthread, nullptr);
        }
    }
}

KernelThread& KernelThread::current()
{
    if (!tCurrent)
    {
        auto record = std::make_shared<KernelThread>(nullptr, true);
        record->mSelf = record;
        record->mPthread = pthread_self();
        tForeign.thread = record;
        tCurrent = record.get();
    }
    return *tCurrent;
}

std::shared_ptr<KernelThread> KernelThread::currentShared()
{
    return current().mSelf.lock();
}

void* KernelThread::trampoline(void* boxed)
{
    auto* box = static_cast<std::shared_ptr<KernelThread>*>(boxed);
    const std::shared_ptr<KernelThread> self = std::move(*box);
    delete box;
    tCurrent = self.get();
    if (setjmp(self->mExitJump) == 0)
    {
        if (self->checkpoint())
        {
            self->markEnded(self->mBody());
        }
        else
        {
            self->markEnded(self->mTerminateCode);
        }
    }
    tCurrent = nullptr;
    return nullptr;
}

bool KernelThread::mustEnd() const
{
    return mTerminateRequested.load() && CriticalSection::heldByCurrentThread() == 0;
}

void KernelThread::markEnded(uint32_t code)
{
    std::lock_guard<std::mutex> guard(lock());
    if (mEnded)
    {
        return;
    }
    mEnded = true;
    mExitCode = code;
    changed().notify_all();
}

bool KernelThread::checkpoint()
{
    std::unique_lock<std::mutex> guard(lock());
    return checkpoint(guard);
}

bool KernelThread::checkpoint(std::unique_lock<std::mutex>& guard)
{
    while (true)
    {
        if (mustEnd())
        {
            return false;
        }
        if (mSuspendCount == 0)
        {
            return true;
        }
        changed().wait(guard);
    }
}

bool KernelThread::waitOn(const std::shared_ptr<KernelObject>& object, uint32_t milliseconds,
                          uint32_t& result)
{
    {
        std::lock_guard<std::mutex> guard(lock());
        if (mustEnd())
        {
            return false;
        }
        mWaitingOn = object;
    }
    bool endRequested = false;
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        std::unique_lock<std::mutex> guard(object->lock());
        while (true)
        {
            if (mustEnd())
            {
                endRequested = true;
                break;
            }
            if (object->trySatisfy())
            {
                result = WAIT_SIGNALED;
                break;
            }
            if (milliseconds == 0)
            {
                result = WAIT_TIMED_OUT;
                break;
            }
            if (milliseconds == WAIT_INFINITE)
            {
                object->changed().wait(guard);
            }
            else if (object->changed().wait_until(guard, deadline) == std::cv_status::timeout)
            {
                endRequested = mustEnd();
                result = object->trySatisfy() ? WAIT_SIGNALED : WAIT_TIMED_OUT;
                break;
            }
        }
    }
    std::unique_lock<std::mutex> guard(lock());
    mWaitingOn.reset();
    return !endRequested && checkpoint(guard);
}

Handle createThread(size_t stackSize, ThreadEntry entry, void* param, bool suspended, uint32_t* threadId)
{
    if (!entry)
    {
        return nullptr;
    }
    return createThread(
        stackSize, [entry, param] { return entry(param); }, suspended, threadId);
}

Handle createThread(size_t stackSize, std::function<uint32_t()> body, bool suspended, uint32_t* threadId)
{
    if (!body)
    {
        return nullptr;
    }
    auto thread = std::make_shared<KernelThread>(std::move(body), false);
    thread->mSelf = thread;
    thread->mSuspendCount = suspended ? 1 : 0;

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (stackSize > 0)
    {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        size_t size = stackSize < static_cast<size_t>(PTHREAD_STACK_MIN) ? PTHREAD_STACK_MIN : stackSize;
        size = (size + page - 1) / page * page;
        pthread_attr_setstacksize(&attributes, size);
    }
    auto* boxed = new std::shared_ptr<KernelThread>(thread);
    const int rc = pthread_create(&thread->mPthread, &attributes, &KernelThread::trampoline, boxed);
    pthread_attr_destroy(&attributes);
    if (rc != 0)
    {
        delete boxed;
        return nullptr;
    }
    thread->mJoinable = true;
    if (threadId)
    {
        *threadId = thread->mId;
    }
    return registerObject(thread);
}

uint32_t resumeThread(Handle handle)
{
    auto thread = lookupAs<KernelThread>(handle);
    if (!thread)
    {
        return 0xFFFFFFFFu;
    }
    std::lock_guard<std::mutex> guard(thread->lock());
    const uint32_t previous = static_cast<uint32_t>(thread->mSuspendCount);
    if (thread->mSuspendCount > 0)
    {
        --thread->mSuspendCount;
    }
    thread->changed().notify_all();
    return previous;
}

uint32_t suspendThread(Handle handle)
{
    auto thread = lookupAs<KernelThread>(handle);
    if (!thread || thread->mForeign)
    {
        return 0xFFFFFFFFu;
    }
    std::lock_guard<std::mutex> guard(thread->lock());
    return static_cast<uint32_t>(thread->mSuspendCount++);
}

bool terminateThread(Handle handle, uint32_t exitCode)
{
    auto thread = lookupAs<KernelThread>(handle);
    if (!thread || thread->mForeign)
    {
        return false;
    }
    std::shared_ptr<KernelObject> waitingOn;
    {
        std::lock_guard<std::mutex> guard(thread->lock());
        if (thread->mEnded || thread->mTerminateRequested)
        {
            return true;
        }
        thread->mTerminateCode = exitCode;
        thread->mTerminateRequested = true;
        waitingOn = thread->mWaitingOn;
        thread->changed().notify_all();
    }
    if (waitingOn)
    {
        waitingOn->wakeAll();
    }
    return true;
}

bool getExitCodeThread(Handle handle, uint32_t* exitCode)
{
    auto thread = lookupAs<KernelThread>(handle);
    if (!thread || !exitCode)
    {
        return false;
    }
    std::lock_guard<std::mutex> guard(thread->lock());
    *exitCode = thread->mExitCode;
    return true;
}

bool setThreadPriority(Handle handle, int priority)
{
    auto thread = lookupAs<KernelThread>(handle);
    if (!thread)
    {
        return false;
    }
    std::lock_guard<std::mutex> guard(thread->lock());
    thread->mPriority = priority;
    return true;
}

int getThreadPriority(Handle handle)
{
    auto thread = lookupAs<KernelThread>(handle);
    if (!thread)
    {
        return INT_MAX;
    }
    std::lock_guard<std::mutex> guard(thread->lock());
    return thread->mPriority;
}

uintptr_t setThreadAffinityMask(Handle handle, uintptr_t mask)
{
    auto thread = lookupAs<KernelThread>(handle);
    if (!thread || mask == 0)
    {
        return 0;
    }
    // The lock keeps the thread from finishing while its pthread is used.
    std::lock_guard<std::mutex> guard(thread->lock());
    if (thread->mEnded)
    {
        return 0;
    }
    cpu_set_t current;
    CPU_ZERO(&current);
    if (pthread_getaffinity_np(thread->mPthread, sizeof(current), &current) != 0)
    {
        return 0;
    }
    const int bits = static_cast<int>(sizeof(uintptr_t) * CHAR_BIT);
    uintptr_t previous = 0;
    cpu_set_t wanted;
    CPU_ZERO(&wanted);
    for (int cpu = 0; cpu < bits; ++cpu)
    {
        if (CPU_ISSET(cpu, &current))
        {
            previous |= uintptr_t(1) << cpu;
        }
        if (mask & (uintptr_t(1) << cpu))
        {
            CPU_SET(cpu, &wanted);
        }
    }
    if (pthread_setaffinity_np(thread->mPthread, sizeof(wanted), &wanted) != 0)
    {
        return 0;
    }
    return previous;
}

void exitThread(uint32_t exitCode)
{
    KernelThread& self = KernelThread::current();
    self.markEnded(exitCode);
    if (self.mForeign)
    {
        pthread_exit(nullptr);
    }
    // Back to the thread's start, as the system's thread exit does: frames in between are not unwound.
    std::longjmp(self.mExitJump, 1);
}

uint32_t currentThreadId()
{
    return KernelThread::current().id();
}

bool setExactTimedWaits()
{
    return ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
}

void sleepMs(uint32_t milliseconds)
{
    KernelThread& self = KernelThread::current();
    if (milliseconds == 0)
    {
        sched_yield();
    }
    bool goOn;
    {
        uint32_t result = 0;
        goOn = self.waitOn(std::make_shared<NeverSignaled>(), milliseconds, result);
    }
    if (!goOn)
    {
        exitThread(self.mTerminateCode);
    }
}

uint32_t waitForSingleObject(Handle handle, uint32_t milliseconds)
{
    KernelThread& self = KernelThread::current();
    uint32_t result = WAIT_FAILED_RESULT;
    bool goOn;
    {
        auto object = lookupObject(handle);
        if (!object)
        {
            return WAIT_FAILED_RESULT;
        }
        goOn = self.waitOn(object, milliseconds, result);
    }
    if (!goOn)
    {
        exitThread(self.mTerminateCode);
    }
    return result;
}

bool duplicateHandle(Handle source, Handle* target)
{
    if (!target)
    {
        return false;
    }
    std::shared_ptr<KernelObject> object =
        source == currentThreadPseudoHandle() ? KernelThread::currentShared() : lookupObject(source);
    if (!object)
    {
        return false;
    }
    *target = registerObject(std::move(object));
    return *target != nullptr;
}

} // namespace oskernel
