#include "KernelEvent.h"
#include "KernelSemaphore.h"
#include "KernelThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <future>
#include <memory>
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

TEST(KernelObject, AHandleServesOnlyTheCallsOfItsKind)
{
    Handle event = createEvent(false, false);
    Handle semaphore = createSemaphore(0, 1);
    Handle thread = nullptr;
    ASSERT_TRUE(duplicateHandle(currentThreadPseudoHandle(), &thread));
    for (Handle other : {semaphore, thread})
    {
        EXPECT_FALSE(setEvent(other));
        EXPECT_FALSE(resetEvent(other));
    }
    for (Handle other : {event, thread})
    {
        EXPECT_FALSE(releaseSemaphore(other, 1, nullptr));
    }
    EXPECT_EQ(waitForSingleObject(semaphore, 0), WAIT_TIMED_OUT);
    EXPECT_EQ(waitForSingleObject(event, 0), WAIT_TIMED_OUT);
    EXPECT_EQ(getThreadPriority(event), INT_MAX);
    EXPECT_EQ(getThreadPriority(semaphore), INT_MAX);
    for (Handle handle : {event, semaphore, thread})
    {
        EXPECT_TRUE(closeHandle(handle));
    }
}

// A wait holds the object: its handle may be closed meanwhile, and the object
// then ends with the last wait on it.
TEST(KernelEvent, HandleClosedWhileAnotherThreadWaits)
{
    Handle handle = createEvent(false, false);
    std::shared_ptr<KernelObject> object = lookupObject(handle);
    ASSERT_TRUE(object);
    std::weak_ptr<KernelObject> watch = object;
    auto waiter = std::async(std::launch::async, [handle] { return waitForSingleObject(handle, 10000); });
    // The table and this case hold two shares; the waiter's show once it waits (one or
    // two, as the wait takes its own copies): waited for as a condition, not a count.
    const auto waiterHolds = [&] { return object.use_count() > 2; };
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!waiterHolds() && std::chrono::steady_clock::now() < limit)
    {
        std::this_thread::yield();
    }
    EXPECT_TRUE(waiterHolds());
    EXPECT_TRUE(closeHandle(handle));
    EXPECT_FALSE(setEvent(handle));
    EXPECT_EQ(waitForSingleObject(handle, 0), WAIT_FAILED_RESULT);
    static_cast<KernelEvent&>(*object).set();
    object.reset();
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(waiter.get(), WAIT_SIGNALED);
    EXPECT_TRUE(watch.expired());
}
