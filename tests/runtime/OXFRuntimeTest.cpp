#include "ReactiveTestSupport.h"

#include "OMHandleCloser.h"
#include "OMMainThread.h"
#include "OMMemoryManager.h"
#include "OMTimerManager.h"
#include "OXF.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

using namespace reactivetest;

TEST(OXF, InitializeWithZerosTicksEvery100msAndWrapsTheCallingThread)
{
    EXPECT_TRUE(OXF::initialize(0, 0, true));
    OMTimerManager* const manager = OMTimerManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getTickPeriod(), 100);
    EXPECT_TRUE(manager->isRealTime());

    IOxfActive* const main = OXF::getMainThread();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main, OMMainThread::instance(false));
    EXPECT_EQ(static_cast<OMThread*>(OMMainThread::instance(false))->getOSThreadId(), currentThreadId());

    // The handle closer runs on its own thread.
    OMHandleCloser* const closer = OMHandleCloser::instanceIfStarted();
    ASSERT_NE(closer, nullptr);
    OMThread* const closerThread = dynamic_cast<OMThread*>(closer->getThread());
    ASSERT_NE(closerThread, nullptr);
    EXPECT_TRUE(closerThread->isAcceptingEvents());
    EXPECT_NE(closerThread->getOSThreadId(), currentThreadId());

    // A second initialisation answers true and changes nothing.
    EXPECT_TRUE(OXF::initialize(50, 10, false));
    EXPECT_EQ(OMTimerManager::getInstance(), manager);
    EXPECT_EQ(manager->getTickPeriod(), 100);
    EXPECT_EQ(OXF::getMainThread(), main);
}

TEST(OXF, RegistrationsKeepTheFirstValue)
{
    OXF::initialize(100, 100, true);
    // The first allocation registered the default allocator.
    IOxfMemoryAllocator* const inUse = OMMemoryManager::getMemoryManager();
    OMMemoryManager other;
    EXPECT_FALSE(OXF::setMemoryManager(&other));
    EXPECT_EQ(OXF::getMemoryManager(), inUse);

    OMThread thread("NotMain");
    EXPECT_FALSE(OXF::setMainThread(&thread));
    // Initialisation registered "no outside tick-timer factory", which counts.
    EXPECT_FALSE(OXF::setTickTimerFactory(OMOSFactory::instance()));
    EXPECT_EQ(OXF::getTickTimerFactory(), nullptr);
}

namespace
{
constexpr short goId = 401;

// Schedules a time-out of 250 ms on "go" and notes when it comes back.
class Sleeper : public OMReactive
{
public:
    explicit Sleeper(IOxfActive* thread) : OMReactive(thread) {}
    int dispatchToStatechart() override
    {
        IOxfEvent* const ev = getCurrentEvent();
        if (ev->hasId(goId))
        {
            timeout = scheduleTimeout(250, nullptr);
            const std::uint32_t due = timeout != nullptr ? timeout->getDueTime() : 0;
            Recorder::monitor().update([&] { dueTime = due; });
            return 1;
        }
        if (ev->hasId(OMEvent::TIMEOUT_EVENT_ID) && ev == timeout)
        {
            timeout = nullptr;
            Recorder::monitor().update([&] { arrived = true; });
            return 1;
        }
        return 0;
    }
    OMTimeout* timeout = nullptr;
    std::uint32_t dueTime = 0;
    bool arrived = false;
};

Sleeper* watched = nullptr;
std::uint32_t queuedAt = 0;

// Notes the clock at the tick that queues the watched object's time-out.
void noteQueuedTimeout(IOxfActive*, IOxfEvent* ev)
{
    if (ev->hasId(OMEvent::TIMEOUT_EVENT_ID) && ev->getDestination() == watched)
    {
        const std::uint32_t now = OMTimerManager::getInstance()->getCurrentTime();
        Recorder::monitor().update([&] { queuedAt = now; });
    }
}
} // namespace

TEST(OXF, TimeoutOf250msArrivesOnTheThirdTickAfterScheduling)
{
    OXF::initialize(100, 100, true);
    OMThread thread("Sleeps");
    Sleeper sleeper(&thread);
    watched = &sleeper;
    OXF::setEventQueuedHook(&noteQueuedTimeout);
    thread.start();
    sleeper.send(new CountedEvent(0, goId));

    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return sleeper.arrived; }));
    OXF::setEventQueuedHook(nullptr);
    // The loop ends before the receivers go.
    thread.cleanUpThread();
    std::lock_guard<std::mutex> lock(Recorder::monitor().mutex);
    // The clock moves by whole ticks: scheduled at 100k, due at 100k + 250,
    // delivered at the tick that makes it 100k + 300.
    const std::uint32_t scheduledAt = sleeper.dueTime - 250;
    EXPECT_EQ(scheduledAt % 100, 0u);
    EXPECT_EQ(queuedAt - scheduledAt, 300u);
}

namespace
{
std::atomic<int> endedObjects{0};

// An active object that does nothing but count its deletion.
class Idle : public OMThread, public OMReactive
{
public:
    Idle() : OMThread("Idle") { setThread(this, true); }
    ~Idle() override { ++endedObjects; }
    bool startStatechart() override
    {
        const bool started = OMReactive::startStatechart();
        if (started)
        {
            OMThread::start(false);
        }
        return started;
    }
};
} // namespace

namespace
{
// Receives time-outs as a layer of the stack does: its timer is kept under a guard that
// a trigger run on another thread also takes to cancel it, and a time-out that is no
// longer its timer is ignored.
class GuardedTimerOwner : public OMReactive
{
public:
    using OMReactive::OMReactive;
    int dispatchToStatechart() override
    {
        IOxfEvent* const ev = getCurrentEvent();
        if (ev->getId() != OMEvent::TIMEOUT_EVENT_ID)
        {
            served.update([&] { ++others; });
            return 1;
        }
        std::lock_guard<std::mutex> lock(guard);
        if (ev == timer)
        {
            timer = nullptr;
            ++timeouts;
        }
        return 1;
    }
    Monitor served;
    std::mutex guard;
    OMTimeout* timer = nullptr;
    int timeouts = 0;
    int others = 0;
};

Monitor queuedTimeouts;
IOxfEvent* lastQueuedTimeout = nullptr;

void noteQueuedTimeoutOnly(IOxfActive*, IOxfEvent* ev)
{
    if (ev->getId() == OMEvent::TIMEOUT_EVENT_ID)
    {
        queuedTimeouts.update([&] { lastQueuedTimeout = ev; });
    }
}
} // namespace

// A time-out cancelled by another thread once the timer has queued it, while its
// receiver's thread takes it from the queue: the two threads share no lock there, and
// the cancel is no data race (the event's id and destination, the time-out's mark).
// Each time-out is handed over at most once and the receiver's thread goes on.
TEST(OXF, TimeoutCancelledByAnotherThreadWhileQueuedIsNoRace)
{
    // A short tick: each round waits for the tick that queues its time-out.
    OXF::initialize(10, 100, true);
    OMThread thread("Cancels");
    GuardedTimerOwner owner(&thread);
    thread.start();
    OXF::setEventQueuedHook(&noteQueuedTimeoutOnly);
    constexpr int rounds = 8;
    for (int round = 0; round < rounds; ++round)
    {
        OMTimeout* scheduled = nullptr;
        {
            std::lock_guard<std::mutex> lock(owner.guard);
            owner.timer = owner.scheduleTimeout(1, nullptr);
            scheduled = owner.timer;
        }
        ASSERT_NE(scheduled, nullptr);
        ASSERT_TRUE(queuedTimeouts.waitFor([&] { return lastQueuedTimeout == scheduled; }));
        std::lock_guard<std::mutex> lock(owner.guard);
        OMReactive::cancelTimeout(&owner.timer);
    }
    OXF::setEventQueuedHook(nullptr);
    owner.send(new CountedEvent(0));
    ASSERT_TRUE(owner.served.waitFor([&] { return owner.others == 1; }));
    thread.cleanUpThread();
    std::lock_guard<std::mutex> lock(owner.guard);
    EXPECT_LE(owner.timeouts, rounds);
}

// The end of the runtime cannot be undone in a process, so it runs in a child.
TEST(OXFDeathTest, EndStopsTheThreadsDeletesTheActiveObjectsAndTheTimerManager)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            OXF::initialize(100, 100, true);
            (new Idle)->startStatechart();
            (new Idle)->startStatechart();
            OXF::end();
            const bool ended = endedObjects == 2 && OMTimerManager::getInstance() == nullptr &&
                               OXF::getMainThread() == nullptr && OMThread::isEndOfProcess();
            std::fputs(ended ? "runtime ended\n" : "runtime still running\n", stderr);
            std::exit(ended ? 0 : 1);
        },
        testing::ExitedWithCode(0), "runtime ended");
}

// Running the main thread's loop on the calling thread takes it over until the
// loop ends; that, too, stays in a child.
TEST(OXFDeathTest, StartWithoutForkRunsTheMainLoopOnTheCallingThreadUntilItEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            OXF::initialize(100, 100, true);
            Recorder onMain(nullptr);
            onMain.onEvent = [](IOxfEvent*) { OXF::getMainThread()->endDispatching(); };
            onMain.send(new CountedEvent(1));
            OXF::start(false);
            const bool ranHere = onMain.threads == std::vector<long>{currentThreadId()};
            std::fputs(ranHere ? "loop ran here\n" : "loop did not run here\n", stderr);
            std::exit(ranHere ? 0 : 1);
        },
        testing::ExitedWithCode(0), "loop ran here");
}
