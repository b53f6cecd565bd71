/*
 * Checks the threads, semaphores and event flags made by the factory, through their OMOS
 * interfaces. Worker threads run countAndWait on a WorkerRun: its started flag tells the test that
 * the body is running, and its release flag lets the body finish. A thread's handle can outlive
 * its OMOSThread object, and waitForThreadEnd closes it once the wait succeeds, so such a handle
 * is waited for successfully only once.
 */
#include "NTOSFactory.h"
#include "OMOSEventFlag.h"
#include "OMOSSemaphore.h"
#include "OMOSThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

namespace
{

OMOSFactory& factory()
{
    return *OMOSFactory::instance();
}

// Has to outlive a started worker, which keeps a raw pointer to it and waits on release.
struct WorkerRun
{
    std::atomic<int> count{0};
    std::unique_ptr<OMOSEventFlag> started{factory().createEventFlag()};
    std::unique_ptr<OMOSEventFlag> release{factory().createEventFlag()};
};

// Counts before signaling, so a test woken by started already sees the new count. The wait of -1
// has no time limit: the thread stays until release is signaled.
void countAndWait(void* param)
{
    auto* run = static_cast<WorkerRun*>(param);
    ++run->count;
    run->started->signal();
    run->release->wait(-1);
}

} // namespace

TEST(NTOSFactory, CreatedThreadDoesNotRunBeforeStart)
{
    WorkerRun run;
    std::unique_ptr<OMOSThread> thread(factory().createThread(&countAndWait, &run, "worker", 0));
    // Has to time out: creation alone must not run the body, even with 100 ms to do so.
    EXPECT_FALSE(run.started->wait(100));
    EXPECT_EQ(run.count, 0);
    thread->start();
    EXPECT_TRUE(run.started->wait(10000));
    EXPECT_EQ(run.count, 1);
    EXPECT_FALSE(thread->isCurrentThread());
    EXPECT_NE(thread->getAffinityMask(), 0u);

    void* handle = nullptr;
    EXPECT_EQ(thread->getHandle(handle), thread->getThreadId());
    EXPECT_NE(handle, nullptr);
    // Keeps the destructor from ending the thread; its end is waited for through the handle
    // instead.
    thread->setEndInDestructor(false);
    run.release->signal();
    EXPECT_TRUE(factory().waitForThreadEnd(handle, 10000));
}

TEST(NTOSFactory, DestroyingANeverStartedThreadEndsIt)
{
    WorkerRun run;
    void* handle = nullptr;
    {
        std::unique_ptr<OMOSThread> thread(factory().createThread(&countAndWait, &run, nullptr, 64 * 1024));
        thread->getHandle(handle);
    }
    // The thread object is gone without a start, so the body must not have run, and must not run
    // later either.
    EXPECT_EQ(run.count, 0);
    EXPECT_FALSE(run.started->wait(50));
}

TEST(NTOSFactory, EndFunctionDependsOnWhichThreadAsks)
{
    // The null parameter is harmless only because the thread is never started; countAndWait would
    // dereference it.
    std::unique_ptr<OMOSThread> thread(factory().createThread(&countAndWait, nullptr, nullptr, 0));
    OMOSThreadEndFunction current = nullptr;
    OMOSThreadEndFunction other = nullptr;
    void* handle = nullptr;
    void* ownHandle = nullptr;
    thread->getHandle(ownHandle);
    // The flag says whether the thread to be ended is the one asking. The two cases need different
    // functions, but the handle is the thread's own.
    thread->getEndFunction(true, current, handle);
    thread->getEndFunction(false, other, handle);
    EXPECT_NE(current, nullptr);
    EXPECT_NE(other, nullptr);
    EXPECT_NE(current, other);
    EXPECT_EQ(handle, ownHandle);
}

TEST(NTOSFactory, WaitForThreadEnd)
{
    EXPECT_FALSE(factory().waitForThreadEnd(nullptr, 10));

    WorkerRun run;
    OMOSThread* thread = factory().createThread(&countAndWait, &run, nullptr, 0);
    void* handle = nullptr;
    thread->getHandle(handle);
    // Without this, the delete below would end the worker, and the 20 ms wait could not time out.
    thread->setEndInDestructor(false);
    thread->start();
    ASSERT_TRUE(run.started->wait(10000));
    // Only the wrapper object goes away. The worker is still parked on release, and handle is now
    // the way to reach it.
    delete thread;
    // Not ended in time: false, and the handle stays usable.
    EXPECT_FALSE(factory().waitForThreadEnd(handle, 20));
    run.release->signal();
    EXPECT_TRUE(factory().waitForThreadEnd(handle, 10000));
    // The handle was closed by the successful wait.
    EXPECT_FALSE(factory().waitForThreadEnd(handle, 0));
}

TEST(NTOSFactory, WrapThreadKnowsTheCallingThread)
{
    // An id of 0 stands for the calling thread; another value, such as 4242 below, is reported
    // back as given.
    std::unique_ptr<OMOSThread> wrapper(factory().wrapThread(0));
    EXPECT_EQ(wrapper->getThreadId(), factory().getCurrentThreadId());
    EXPECT_TRUE(wrapper->isCurrentThread());
    void* handle = nullptr;
    wrapper->getHandle(handle);
    EXPECT_NE(handle, nullptr);

    std::unique_ptr<OMOSThread> named(factory().wrapThread(4242));
    EXPECT_EQ(named->getThreadId(), 4242);
    // Destroying wrappers leaves the calling thread running (this test goes on).
}

TEST(NTOSFactory, SemaphoreWithMaximumOne)
{
    std::unique_ptr<OMOSSemaphore> semaphore(factory().createSemaphore(0, 0, 1, nullptr));
    EXPECT_FALSE(semaphore->wait(0));
    semaphore->release();
    // The count is already at its maximum of 1, so this release adds nothing: one wait succeeds
    // and the next times out.
    semaphore->release();
    EXPECT_TRUE(semaphore->wait(0));
    EXPECT_FALSE(semaphore->wait(20));

    // Blocks on a count of 0 without a time limit, so only the release below can end it.
    auto waiter = std::async(std::launch::async, [&semaphore] { return semaphore->wait(-1); });
    semaphore->release();
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(waiter.get());

    // Counts use their low 32 bits.
    std::unique_ptr<OMOSSemaphore> wide(
        factory().createSemaphore(0, (int64_t(1) << 32) + 1, (int64_t(1) << 32) + 2, "x"));
    // The low halves are an initial count of 1 and a maximum of 2, so exactly one wait gets
    // through.
    EXPECT_TRUE(wide->wait(0));
    EXPECT_FALSE(wide->wait(0));
}

TEST(NTOSFactory, EventFlagIsAutoReset)
{
    std::unique_ptr<OMOSEventFlag> flag(factory().createEventFlag());
    EXPECT_NE(flag->getHandle(), nullptr);
    EXPECT_FALSE(flag->wait(0));
    flag->signal();
    // A signal given before the wait is remembered, and this wait consumes it, which is why the
    // next one times out.
    EXPECT_TRUE(flag->wait(-1));
    EXPECT_FALSE(flag->wait(10));
    flag->signal();
    // Drops the pending signal, so the wait finds nothing.
    flag->reset();
    EXPECT_FALSE(flag->wait(0));
}

// The woken waiter may destroy its flag at once, as a delay or a processor
// time request does, while the signal that woke it has not returned yet.
TEST(NTOSFactory, EventFlagMayBeDestroyedByTheWaiterItWakes)
{
    // Repeated because the overlap of signal and delete depends on scheduling; one round may not
    // hit it.
    for (int round = 0; round < 100; ++round)
    {
        OMOSEventFlag* const flag = factory().createEventFlag();
        auto waiter = std::async(std::launch::async,
                                 [flag]
                                 {
                                     const bool woken = flag->wait(-1);
                                     delete flag;
                                     return woken;
                                 });
        flag->signal();
        const bool woken = waiter.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!woken)
        {
            // Lost: wake it again so that the case ends.
            flag->signal();
        }
        ASSERT_TRUE(woken);
        ASSERT_TRUE(waiter.get());
    }
}
