#include "ReactiveTestSupport.h"

#include "OMCore.h"
#include "OMOSEventFlag.h"
#include "OMThreadManager.h"
#include "OMTimerManager.h"
#include "OXF.h"
#include "evGetBusy.h"

#include <gtest/gtest.h>

#include <memory>

using namespace reactivetest;

namespace
{
std::unique_ptr<OMOSEventFlag> newFlag()
{
    std::unique_ptr<OMOSEventFlag> flag(OMOSFactory::instance()->createEventFlag());
    flag->reset();
    return flag;
}
} // namespace

TEST(OMCoreTimeReqList, SharesTheElapsedTimeAndSignalsServedRequests)
{
    OMCore::TimeReqList list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.nextDelay(), -1);

    auto shortOne = newFlag();
    auto longOne = newFlag();
    list.add(shortOne.get(), 100);
    list.add(longOne.get(), 300);
    // Two requests share the core: the shorter one is served after two shares.
    EXPECT_EQ(list.nextDelay(), 200);

    list.consume(200);
    EXPECT_TRUE(shortOne->wait(0));
    EXPECT_FALSE(longOne->wait(0));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.nextDelay(), 200);

    // More time than is left serves the request without wrapping round.
    list.consume(250);
    EXPECT_TRUE(longOne->wait(0));
    EXPECT_TRUE(list.isEmpty());
}

TEST(OMCore, ConsumeTimeInRealTimeReturnsAtOnceAndCreatesNoCore)
{
    OXF::initialize(100, 100, true);
    OMTimerManager* const manager = OMTimerManager::getInstance();
    ASSERT_NE(manager, nullptr);
    if (!manager->isRealTime())
    {
        GTEST_SKIP() << "the runtime runs in simulated time in this process";
    }
    OMThread thread("NoCore");
    OMCore::consumeTime(300, &thread);
    EXPECT_EQ(thread.getCore(), nullptr);
    EXPECT_EQ(OMThreadManager::instance().findCore(0), nullptr);
}

namespace
{
constexpr short workId = 501;

// An active object whose work takes simulated processor time on its core; it
// notes the simulated clock when the work is done.
class Worker : public OMThread, public OMReactive
{
public:
    explicit Worker(Monitor& monitor) : OMThread("Worker"), monitor(monitor) { setThread(this, true); }
    int dispatchToStatechart() override
    {
        if (!getCurrentEvent()->hasId(workId))
        {
            return 0;
        }
        OMCore::consumeTime(300, this);
        const std::uint32_t now = OMTimerManager::getInstance()->getCurrentTime();
        monitor.update(
            [&]
            {
                doneAt = now;
                done = true;
            });
        return 1;
    }
    Monitor& monitor;
    std::uint32_t doneAt = 0;
    bool done = false;
};

// A requester's flag that notes the simulated clock when the core signals it.
class ClockFlag : public OMOSEventFlag
{
public:
    explicit ClockFlag(Monitor& monitor) : monitor(monitor) {}
    void* getHandle() override { return nullptr; }
    void reset() override {}
    void signal() override
    {
        const std::uint32_t now = OMTimerManager::getInstance()->getCurrentTime();
        monitor.update(
            [&]
            {
                clock = now;
                signalled = true;
            });
    }
    bool wait(int) override { return signalled; }
    Monitor& monitor;
    std::uint32_t clock = 0;
    bool signalled = false;
};

// An event the core does not handle: it notes that the core has taken it.
class Marker : public OMEvent
{
public:
    Marker(Monitor& monitor, bool& taken) : OMEvent(0, nullptr), monitor(monitor), taken(taken) {}
    ~Marker() override
    {
        monitor.update([&] { taken = true; });
    }
    Monitor& monitor;
    bool& taken;
};

// The runtime in simulated time, with a worker thread bound to a core of its own.
class OMCoreInSimulatedTime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OXF::initialize(100, 100, false);
        manager = OMTimerManager::getInstance();
        ASSERT_NE(manager, nullptr);
        if (manager->isRealTime())
        {
            GTEST_SKIP() << "the runtime runs in real time in this process";
        }
        worker = new Worker(monitor);
        worker->setCore(coreNumber);
        core = worker->getCore();
        ASSERT_NE(core, nullptr);
    }
    static constexpr unsigned coreNumber = 7;
    OMTimerManager* manager = nullptr;
    Monitor monitor;
    Worker* worker = nullptr;
    OMCore* core = nullptr;
};
} // namespace

TEST_F(OMCoreInSimulatedTime, RequestsShareTheCore)
{
    EXPECT_EQ(OMThreadManager::instance().findCore(coreNumber), core);
    // A second binding keeps the first core.
    worker->setCore(8);
    EXPECT_EQ(worker->getCore(), core);

    // One request on an idle core is served when the clock has moved 300 ms.
    worker->startStatechart();
    worker->OMThread::start();
    const std::uint32_t start = manager->getCurrentTime();
    worker->send(new CountedEvent(0, workId));
    ASSERT_TRUE(monitor.waitFor([&] { return worker->done; }));
    EXPECT_EQ(worker->doneAt - start, 300u);
    worker->terminate();

    // Two requests at once (the clock stands still while a thread is busy):
    // the shorter is served after two shares of 100, the longer after a
    // further 200 on its own.
    ClockFlag shortOne(monitor);
    ClockFlag longOne(monitor);
    manager->incBusy();
    const std::uint32_t second = manager->getCurrentTime();
    core->send(new evGetBusy(100, &shortOne));
    core->send(new evGetBusy(300, &longOne));
    manager->decBusy();
    ASSERT_TRUE(monitor.waitFor([&] { return shortOne.signalled && longOne.signalled; }));
    EXPECT_EQ(shortOne.clock - second, 200u);
    EXPECT_EQ(longOne.clock - second, 400u);
}

// A request the core has not taken yet holds the simulated clock: a tick while it is
// made, or waits in the core's queue, moves nothing, so a request that comes while
// another is served still shares the core with it.
TEST_F(OMCoreInSimulatedTime, ARequestNotYetTakenHoldsTheClock)
{
    ClockFlag first(monitor);
    ClockFlag second(monitor);
    manager->incBusy();
    const std::uint32_t start = manager->getCurrentTime();
    core->send(new evGetBusy(100, &first));
    // The core takes its events in order: once the marker behind the first request is
    // gone, the core has set its time-out for that request alone.
    bool markerTaken = false;
    core->send(new Marker(monitor, markerTaken));
    ASSERT_TRUE(monitor.waitFor([&] { return markerTaken; }));
    ASSERT_EQ(manager->getNextDueTime(), start + 100);
    evGetBusy* const late = new evGetBusy(300, &second);
    manager->decBusy();
    manager->tick();
    EXPECT_EQ(manager->getCurrentTime(), start);
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        EXPECT_FALSE(first.signalled);
    }

    core->send(late);
    ASSERT_TRUE(monitor.waitFor([&] { return first.signalled && second.signalled; }));
    EXPECT_EQ(first.clock - start, 200u);
    EXPECT_EQ(second.clock - start, 400u);
    worker->terminate();
}
