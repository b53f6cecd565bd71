/*
 * Drives the timer manager in two ways. The fixture's tests own a manager without a tick thread
 * and call tick() themselves; each call moves the clock by 100, so deliveries can be worked out
 * exactly. The singleton tests outside the fixture use one manager per process, whose own thread
 * ticks, so they wait for arrivals and lock the receiver's mutex before reading them. That
 * singleton stays in place from one test to the next.
 */
#include "OMTimerManager.h"
#include "OMDelay.h"
#include "OMThread.h"
#include "OMTimeout.h"
#include "RecordingReceiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// Counts destructions, to see time-outs destroyed without being sent.
class CountedTimeout : public OMTimeout
{
public:
    CountedTimeout(IOxfReactive* destination, int32_t delay) : OMTimeout(destination, delay) {}
    ~CountedTimeout() override { ++destroyed; }
    // Shared by the tests, so each one that reads it sets it to zero first; atomic because the
    // tick thread may run the destructor.
    static std::atomic<int> destroyed;
};
std::atomic<int> CountedTimeout::destroyed{0};

// A manager ticked by hand: no tick thread, no locks.
class HandTicked : public testing::Test
{
protected:
    HandTicked() { OMTimeout::setPoolIncrement(100); }

    // The manager takes the time-out over; callers use the returned pointer while it is pending,
    // or to identify it among the received ones.
    OMTimeout* add(int32_t delay)
    {
        auto* timeout = new OMTimeout(&receiver, delay);
        EXPECT_TRUE(manager.addTimeout(timeout));
        return timeout;
    }
    std::vector<int32_t> receivedDelays()
    {
        std::vector<int32_t> delays;
        for (IOxfEvent* ev : receiver.received)
        {
            delays.push_back(static_cast<IOxfTimeout*>(ev)->getDelay());
        }
        return delays;
    }

    // Declared before the manager, so it is destroyed after it: pending time-outs point to this
    // receiver.
    RecordingReceiver receiver;
    OMTimerManager manager{100, 100, true};
};

// Can be called by any test in any order: init() returns null once a manager exists, so its result
// is ignored and the instance is fetched separately.
OMTimerManager* runningManager()
{
    OMTimeout::setPoolIncrement(100);
    OMTimerManager::init(100, 100, true);
    return OMTimerManager::getInstance();
}

} // namespace

TEST_F(HandTicked, DeliveredAtTheFirstTickThatReachesTheDueTime)
{
    manager.setCurrentTime(1000);
    OMTimeout* later = add(250);
    EXPECT_EQ(later->getDueTime(), 1250u);
    OMTimeout* now = add(0);
    // The clock goes to 1100, which passes the due time 1000 but not 1250. The next tick, at 1200,
    // still delivers nothing; the one at 1300 does.
    manager.tick();
    EXPECT_EQ(receivedDelays(), (std::vector<int32_t>{0}));
    manager.tick();
    EXPECT_EQ(receiver.received.size(), 1u);
    manager.tick();
    EXPECT_EQ(manager.getCurrentTime(), 1300u);
    EXPECT_EQ(receivedDelays(), (std::vector<int32_t>{0, 250}));
    EXPECT_EQ(receiver.received[0], now);
    EXPECT_EQ(receiver.received[1], later);
}

TEST_F(HandTicked, DeliveredInDueOrderAndEqualDueTimesAtTheSameTick)
{
    const std::vector<int32_t> delays{700, 100, 300, 300, 0, 900, 250, 100, 500, 50, 300};
    for (int32_t delay : delays)
    {
        add(delay);
    }
    // Two ticks bring the clock from 0 to 200, so delays up to 200 arrive; two more reach 400 and
    // add 250 and the three 300s. The last six reach 1000, past the longest delay of 900.
    manager.tick();
    manager.tick();
    EXPECT_EQ(receivedDelays(), (std::vector<int32_t>{0, 50, 100, 100}));
    manager.tick();
    manager.tick();
    EXPECT_EQ(receivedDelays(), (std::vector<int32_t>{0, 50, 100, 100, 250, 300, 300, 300}));
    for (int i = 0; i < 6; ++i)
    {
        manager.tick();
    }
    std::vector<int32_t> sorted = delays;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(receivedDelays(), sorted);
}

TEST_F(HandTicked, TableGrowsBeyondItsMaximumInsteadOfLosingATimeout)
{
    for (int i = 0; i < 250; ++i)
    {
        // Due times run from 100 to 349, so the tick at 400 already reaches the last of them.
        add(100 + i);
    }
    for (int i = 0; i < 5; ++i)
    {
        manager.tick();
    }
    EXPECT_EQ(receiver.received.size(), 250u);
}

TEST_F(HandTicked, FullTableDropsCancelledEntriesFirst)
{
    CountedTimeout::destroyed = 0;
    std::vector<OMTimeout*> cancelled;
    for (int i = 0; i < 100; ++i)
    {
        auto* timeout = new CountedTimeout(&receiver, 1000);
        ASSERT_TRUE(manager.addTimeout(timeout));
        // Picks i = 0, 10, ... 90, ten of the hundred entries.
        if (i % 10 == 0)
        {
            cancelled.push_back(timeout);
        }
    }
    for (OMTimeout* timeout : cancelled)
    {
        timeout->cancel();
    }
    // Cancelling just marks an entry; the object stays in the table until the manager removes it.
    EXPECT_EQ(CountedTimeout::destroyed, 0);
    // This is entry 101. Finding the table full, the manager first destroys the ten cancelled
    // ones.
    add(100);
    EXPECT_EQ(CountedTimeout::destroyed, 10);
    for (int i = 0; i < 10; ++i)
    {
        manager.tick();
    }
    // Ten ticks reach 1000: the 90 entries left uncancelled plus the one added later make 91.
    EXPECT_EQ(receiver.received.size(), 91u);
}

TEST_F(HandTicked, CancelledTimeoutIsDestroyedAtItsTickAndNeverSent)
{
    CountedTimeout::destroyed = 0;
    auto* cancelled = new CountedTimeout(&receiver, 100);
    manager.addTimeout(cancelled);
    OMTimeout* kept = add(100);
    cancelled->cancel();
    manager.tick();
    EXPECT_EQ(CountedTimeout::destroyed, 1);
    ASSERT_EQ(receiver.received.size(), 1u);
    EXPECT_EQ(receiver.received[0], kept);
}

TEST_F(HandTicked, ClockRebasesAfterPassingTheSignedLimitKeepingSpacing)
{
    // The clock starts at 2^31 - 150, so the first tick gives 2^31 - 50 and the second 2^31 + 50,
    // which rebases to 50. The pending due times, 2^31 + 150 and 2^31 + 300, become 150 and 300.
    // They are reached at clock values 150 and 350, with the tick at 250 delivering nothing.
    const uint32_t start = 0x80000000u - 150;
    manager.setCurrentTime(start);
    add(100);
    add(300);
    add(450);
    manager.tick();
    EXPECT_EQ(receivedDelays(), (std::vector<int32_t>{100}));
    manager.tick();
    // The clock went past 2^31 - 1: it and the pending due times lost 2^31.
    EXPECT_EQ(manager.getCurrentTime(), 50u);
    manager.tick();
    EXPECT_EQ(receivedDelays(), (std::vector<int32_t>{100, 300}));
    manager.tick();
    EXPECT_EQ(receivedDelays(), (std::vector<int32_t>{100, 300}));
    manager.tick();
    EXPECT_EQ(manager.getCurrentTime(), 350u);
    EXPECT_EQ(receivedDelays(), (std::vector<int32_t>{100, 300, 450}));
}

TEST_F(HandTicked, CleanUpDeletesPendingTimeoutsAndResetsTheClock)
{
    add(500);
    add(700);
    // Moves the clock to 100, so that the reset to 0 can be seen; neither time-out is due yet.
    manager.tick();
    manager.cleanUp();
    EXPECT_EQ(manager.getCurrentTime(), 0u);
    // Both were uncancelled, so each destructor told the receiver.
    EXPECT_EQ(receiver.deletedNotices, 2);
    manager.tick();
    EXPECT_TRUE(receiver.received.empty());
}

TEST_F(HandTicked, ConsumeTimeInRealTimeReturnsAtOnceAndBindsNoCore)
{
    OMThread thread("worker");
    manager.consumeTime(300, 0, &thread);
    EXPECT_EQ(thread.getCore(), nullptr);
}

TEST(OMTimerManager, SingletonIsInitialisedOnce)
{
    OMTimerManager* manager = runningManager();
    ASSERT_NE(manager, nullptr);
    // The differing arguments here and in instance() are ignored: the period stays 100 and the
    // mode stays real time.
    EXPECT_EQ(OMTimerManager::init(50, 10, false), nullptr);
    EXPECT_EQ(OMTimerManager::getInstance(), manager);
    EXPECT_EQ(OMTimerManager::instance(1, 1, false, false), manager);
    EXPECT_EQ(manager->getTickPeriod(), 100);
    EXPECT_TRUE(manager->isRealTime());
}

TEST(OMTimerManager, TickThreadDeliversInDueOrderOnTheTick)
{
    OMTimerManager* manager = runningManager();
    RecordingReceiver receiver;
    // Added out of due order, so the expected result depends on the manager's sorting and not on
    // the order of insertion.
    for (int32_t delay : {300, 100, 200})
    {
        ASSERT_TRUE(manager->addTimeout(new OMTimeout(&receiver, delay)));
    }
    ASSERT_TRUE(receiver.waitForCount(3));
    std::lock_guard<std::mutex> lock(receiver.mutex);
    std::vector<int32_t> delays;
    for (IOxfEvent* ev : receiver.received)
    {
        auto* timeout = static_cast<IOxfTimeout*>(ev);
        delays.push_back(timeout->getDelay());
    }
    EXPECT_EQ(delays, (std::vector<int32_t>{100, 200, 300}));
    // Each was added at a tick boundary of the clock, so each is due on one.
    EXPECT_EQ(manager->getCurrentTime() % 100, 0u);
}

TEST(OMTimerManager, CancelDuringADeliveryWaitsForItAndTheDispatchDropsTheTimeout)
{
    OMTimerManager* manager = runningManager();
    RecordingReceiver receiver;
    // Makes the receiver hold the tick thread inside its send, so the cancel below falls in the
    // middle of a delivery.
    receiver.holdSend = true;
    auto* timeout = new OMTimeout(&receiver, 0);
    ASSERT_TRUE(manager->addTimeout(timeout));
    ASSERT_TRUE(receiver.waitInSend());

    // Cancelled from another thread because the call blocks until the delivery ends, and this
    // thread has to release that delivery.
    auto cancelled = std::async(std::launch::async, [timeout] { timeout->cancel(); });
    EXPECT_EQ(cancelled.wait_for(100ms), std::future_status::timeout);
    receiver.release();
    ASSERT_EQ(cancelled.wait_for(10s), std::future_status::ready);
    {
        std::lock_guard<std::mutex> lock(receiver.mutex);
        ASSERT_EQ(receiver.received.size(), 1u);
        // The send had already begun, so the time-out still arrives, but marked as cancelled,
        // which is what lets the dispatch drop it.
        EXPECT_TRUE(static_cast<IOxfTimeout*>(receiver.received[0])->isCancelled());
    }
    // Delivered once, destroyed once (by the receiving side, as its dispatch does).
    receiver.destroyReceived();
}

TEST(OMTimerManager, CancelBeforeTheTickMeansNoDelivery)
{
    OMTimerManager* manager = runningManager();
    RecordingReceiver receiver;
    CountedTimeout::destroyed = 0;
    auto* cancelled = new CountedTimeout(&receiver, 100);
    ASSERT_TRUE(manager->addTimeout(cancelled));
    cancelled->cancel();
    // Due later than the cancelled one, so its arrival shows that the cancelled one's tick has
    // passed and that nothing was sent for it.
    auto* marker = new OMTimeout(&receiver, 200);
    ASSERT_TRUE(manager->addTimeout(marker));
    ASSERT_TRUE(receiver.waitForCount(1));
    std::lock_guard<std::mutex> lock(receiver.mutex);
    EXPECT_EQ(receiver.received.size(), 1u);
    EXPECT_EQ(receiver.received[0], marker);
    EXPECT_EQ(CountedTimeout::destroyed, 1);
}

TEST(OMDelay, ReturnsAfterTheTimerManagerWakesIt)
{
    runningManager();
    auto delayed = std::async(std::launch::async, [] { OMDelay wait(150); });
    EXPECT_EQ(delayed.wait_for(10s), std::future_status::ready);
}

TEST(OMDelay, WithoutTimerManagerSleepsInstead)
{
    // A singleton started by an earlier test in the same process would wake the delay, so the
    // sleeping path can be tested just when none exists.
    if (OMTimerManager::getInstance())
    {
        GTEST_SKIP() << "a timer manager runs in this process";
    }
    auto delayed = std::async(std::launch::async, [] { OMDelay wait(20); });
    EXPECT_EQ(delayed.wait_for(10s), std::future_status::ready);
}
