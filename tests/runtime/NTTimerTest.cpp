/*
 * Checks the periodic timers made by the factory, whose callbacks run on a thread of their own.
 * Most cases pass a Ticks as the callback parameter: onTick counts there, and the test can park
 * the callback or have it delete its timer. Test and callback hand over through the mutex and
 * condition variable of Ticks. Deleting a timer from another thread waits for its thread to end,
 * after which the counters can be read without the lock.
 */
#include "NTOSFactory.h"
#include "OMEndOfProcessFlag.h"
#include "OMOSTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <sys/prctl.h>

namespace
{

using namespace std::chrono_literals;

// Counts calls; can hold the callback until released, and can delete the timer from inside it.
struct Ticks
{
    // Guards the fields below while the timer thread may be running.
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    // While true, onTick stays parked inside the callback. Clear it under the mutex and notify
    // changed, or the callback may not wake.
    bool holdInCallback = false;
    bool inCallback = false;
    // Taken and cleared by onTick, so the timer is deleted once at most.
    OMOSTimer* deleteFromCallback = nullptr;
    long callbackThread = 0;

    // Waits for at least wanted calls in total, not for new ones; false means they did not come
    // within 10 seconds.
    bool waitFor(int wanted)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return calls >= wanted; });
    }
};

void onTick(void* param)
{
    auto* ticks = static_cast<Ticks*>(param);
    std::unique_lock<std::mutex> lock(ticks->mutex);
    ++ticks->calls;
    ticks->callbackThread = OMOSFactory::instance()->getCurrentThreadId();
    ticks->inCallback = true;
    ticks->changed.notify_all();
    // The wait gives up the mutex, so the test can lock it and change the fields while the
    // callback is held.
    ticks->changed.wait(lock, [&] { return !ticks->holdInCallback; });
    // Copied while locked, because the delete happens after the unlock. It is null on an ordinary
    // tick, and deleting null does nothing.
    OMOSTimer* toDelete = ticks->deleteFromCallback;
    ticks->deleteFromCallback = nullptr;
    ticks->inCallback = false;
    ticks->changed.notify_all();
    lock.unlock();
    // Touches nothing of ticks: the test may be gone once it saw the flags.
    delete toDelete;
}

} // namespace

TEST(NTTimer, CallsTheCallbackOncePerPeriodOnItsOwnThread)
{
    Ticks ticks;
    std::unique_ptr<OMOSTimer> timer(OMOSFactory::instance()->createTickTimer(5, &onTick, &ticks));
    EXPECT_NE(timer->getThreadHandle(), nullptr);
    ASSERT_TRUE(ticks.waitFor(3));
    EXPECT_NE(ticks.callbackThread, OMOSFactory::instance()->getCurrentThreadId());
    timer.reset();
    // Read without the lock: reset has ended the timer thread, so nobody writes it now. The 30 ms
    // that follow cover six periods of 5 ms, in which a stray tick would show.
    const int afterStop = ticks.calls;
    OMOSFactory::instance()->delay(30);
    EXPECT_EQ(ticks.calls, afterStop);
}

// The runtime's clock counts ticks, so the tick thread's waits are not left to run late
// by the kernel's timer slack; other threads keep theirs.
TEST(NTTimer, TickThreadWaitsWithoutTimerSlack)
{
    struct Slack
    {
        std::promise<long> seen;
        // The timer goes on ticking every millisecond, but a promise takes only one value; a
        // second set_value would throw.
        std::atomic<bool> told{false};
    } slack;
    // Slack is a per-thread setting, so the test thread's value is taken before the timer exists
    // and compared again at the end.
    const long own = ::prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    std::unique_ptr<OMOSTimer> timer(OMOSFactory::instance()->createTickTimer(
        1,
        [](void* param)
        {
            auto* s = static_cast<Slack*>(param);
            if (!s->told.exchange(true))
                s->seen.set_value(::prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0));
        },
        &slack));
    std::future<long> seen = slack.seen.get_future();
    ASSERT_EQ(seen.wait_for(10s), std::future_status::ready);
    // The value is in nanoseconds, and 1 is the smallest slack that can be set, as 0 would select
    // the thread's default.
    EXPECT_EQ(1, seen.get());
    timer.reset();
    EXPECT_EQ(own, ::prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0));
}

TEST(NTTimer, IdleTimerTicksEveryMillisecond)
{
    Ticks ticks;
    std::unique_ptr<OMOSTimer> timer(OMOSFactory::instance()->createIdleTimer(&onTick, &ticks));
    // Five calls within the 10 seconds of waitFor are enough here.
    EXPECT_TRUE(ticks.waitFor(5));
}

TEST(NTTimer, DestructionWaitsForTheCallbackInProgress)
{
    Ticks ticks;
    // Set before the timer exists, so the very first tick is held.
    ticks.holdInCallback = true;
    OMOSTimer* timer = OMOSFactory::instance()->createTickTimer(1, &onTick, &ticks);
    ASSERT_TRUE(ticks.waitFor(1));
    auto destroyed = std::async(std::launch::async, [timer] { delete timer; });
    // The callback is parked, so the delete must still be blocked after 100 ms.
    EXPECT_EQ(destroyed.wait_for(100ms), std::future_status::timeout);
    {
        std::lock_guard<std::mutex> lock(ticks.mutex);
        ticks.holdInCallback = false;
    }
    ticks.changed.notify_all();
    ASSERT_EQ(destroyed.wait_for(10s), std::future_status::ready);
    // Once destroyed, the thread has ended: no callback is running or will run.
    std::lock_guard<std::mutex> lock(ticks.mutex);
    EXPECT_FALSE(ticks.inCallback);
    // The first tick was held until the delete was under way, so no second one may follow.
    EXPECT_EQ(ticks.calls, 1);
}

// Here the delete runs on the timer's own thread, which cannot wait for its own end; the loop has
// to stop after the callback returns.
TEST(NTTimer, DestroyedFromItsOwnCallbackStopsAfterIt)
{
    Ticks ticks;
    {
        std::lock_guard<std::mutex> lock(ticks.mutex);
        ticks.holdInCallback = true;
    }
    OMOSTimer* timer = OMOSFactory::instance()->createTickTimer(1, &onTick, &ticks);
    ASSERT_TRUE(ticks.waitFor(1));
    {
        std::lock_guard<std::mutex> lock(ticks.mutex);
        // Both fields change under one lock, so the callback cannot wake and miss the pointer.
        ticks.deleteFromCallback = timer;
        ticks.holdInCallback = false;
    }
    ticks.changed.notify_all();
    {
        std::unique_lock<std::mutex> lock(ticks.mutex);
        // Both conditions together show that onTick has taken the pointer and is about to delete
        // the timer, or has done so.
        ASSERT_TRUE(ticks.changed.wait_for(lock, 10s,
                                           [&] { return !ticks.inCallback && !ticks.deleteFromCallback; }));
    }
    OMOSFactory::instance()->delay(30);
    EXPECT_EQ(ticks.calls, 1);
}

TEST(NTTimer, EndOfProcessStopsTheLoop)
{
    Ticks ticks;
    std::unique_ptr<OMOSTimer> timer(OMOSFactory::instance()->createTickTimer(1, &onTick, &ticks));
    ASSERT_TRUE(ticks.waitFor(1));
    // This flag is static and shared with the other tests, so it is put back before the results
    // are checked.
    OMEndOfProcessFlag::set(true);
    // The thread ends by itself; its end can be waited for (the wait closes the handle, which
    // the timer's destruction then finds closed).
    void* handle = timer->getThreadHandle();
    const bool ended = OMOSFactory::instance()->waitForThreadEnd(handle, 10000);
    OMEndOfProcessFlag::set(false);
    EXPECT_TRUE(ended);
    // The timer object still exists here, so an unchanged count shows that the flag alone stopped
    // the ticks.
    const int calls = ticks.calls;
    OMOSFactory::instance()->delay(20);
    EXPECT_EQ(ticks.calls, calls);
}
