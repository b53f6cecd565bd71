#include "KernelEvent.h"
#include "KernelSemaphore.h"
#include "KernelThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace oskernel;

TEST(KernelEvent, AutoResetLetsOneWaitThroughPerSignal)
{
    Handle event = createEvent(false, false);
    EXPECT_EQ(waitForSingleObject(event, 0), WAIT_TIMED_OUT);
    setEvent(event);
    setEvent(event);
    EXPECT_EQ(waitForSingleObject(event, 0), WAIT_SIGNALED);
    EXPECT_EQ(waitForSingleObject(event, 0), WAIT_TIMED_OUT);
    setEvent(event);
    resetEvent(event);
    EXPECT_EQ(waitForSingleObject(event, 10), WAIT_TIMED_OUT);
    closeHandle(event);
}

TEST(KernelEvent, ManualResetStaysSignalledAndWakesEveryWaiter)
{
    Handle event = createEvent(true, false);
    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i)
    {
        waiters.emplace_back(
            [&]
            {
                if (waitForSingleObject(event, 10000) == WAIT_SIGNALED)
                {
                    ++woken;
                }
            });
    }
    setEvent(event);
    for (auto& waiter : waiters)
    {
        waiter.join();
    }
    EXPECT_EQ(woken, 3);
    EXPECT_EQ(waitForSingleObject(event, 0), WAIT_SIGNALED);
    closeHandle(event);
}

TEST(KernelSemaphore, CountsUpToItsMaximum)
{
    EXPECT_EQ(createSemaphore(2, 1), nullptr);
    EXPECT_EQ(createSemaphore(0, 0), nullptr);
    EXPECT_EQ(createSemaphore(-1, 1), nullptr);

    Handle semaphore = createSemaphore(1, 2);
    int32_t previous = -1;
    EXPECT_TRUE(releaseSemaphore(semaphore, 1, &previous));
    EXPECT_EQ(previous, 1);
    EXPECT_FALSE(releaseSemaphore(semaphore, 1, &previous));
    EXPECT_EQ(waitForSingleObject(semaphore, 0), WAIT_SIGNALED);
    EXPECT_EQ(waitForSingleObject(semaphore, 0), WAIT_SIGNALED);
    EXPECT_EQ(waitForSingleObject(semaphore, 20), WAIT_TIMED_OUT);
    EXPECT_FALSE(releaseSemaphore(semaphore, 3, nullptr));
    EXPECT_TRUE(releaseSemaphore(semaphore, 2, nullptr));
    closeHandle(semaphore);
}

TEST(KernelSemaphore, ReleaseFromAnotherThreadWakesTheWaiter)
{
    Handle semaphore = createSemaphore(0, 1);
    std::thread releaser([semaphore] { releaseSemaphore(semaphore, 1, nullptr); });
    EXPECT_EQ(waitForSingleObject(semaphore, 10000), WAIT_SIGNALED);
    releaser.join();
    closeHandle(semaphore);
}
