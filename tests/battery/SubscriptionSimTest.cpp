// The subscription road and the result polling over the whole stack: the battery-tool
// manager and its session on a pseudo-terminal to ovik-dock-sim, whose tool pushes what
// is subscribed and runs a tightening on remote trigger presses.
#include "ManagerOverSimulator.h"

#include "ActionResult.h"
#include "Result.h"
#include "SpindleActionResult.h"

#include <gtest/gtest.h>

#ifdef OVIK_DOCK_SIM

namespace subscriptionsimtest
{

using namespace batmgrtest;

// The manager over the simulated tool, the tool's API version read so that the session
// has its adapter.
struct ManagerPushOnSim : ManagerOverSimulator
{
    explicit ManagerPushOnSim(const char* name, std::vector<std::string> options = {},
                              const std::string& references = "")
        : ManagerOverSimulator(name, 0, 0x8001, references, options)
    {
        if (!seeded || !callback.waitStates(1) ||
            (session = manager->getItsBatteryToolManagerYarvSession()) == nullptr)
        {
            return;
        }
        std::string version, byte;
        ready = manager->readAPIVersion(version, byte) == 0 && version == "57";
    }
    bool simLogHas(const std::string& text)
    {
        return yarvtest::waitUntil([&] { return simulatorLog().find(text) != std::string::npos; });
    }
    bool idle()
    {
        return yarvtest::waitUntil(
            [&] { return session->getActiveState() == BatteryToolManagerYarvSession::STATE_IDLE; });
    }
    bool managerLogHas(const std::string& text)
    {
        for (const std::string& line : manager->getLogList())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    bool tighteningEnded()
    {
        return callback.monitor.waitFor(
            [&]
            {
                for (const auto& t : callback.tightening)
                    if (t.first == 12 && t.second)
                        return true;
                return false;
            });
    }
    size_t tighteningReports()
    {
        std::lock_guard<std::mutex> lock(callback.monitor.mutex);
        return callback.tightening.size();
    }
    // Subscribes a reference for the manager through the tool's device session.
    uint8_t subscribe(uint8_t reference, uint16_t words)
    {
        return session->getItsIYarvSession()->subscribe(manager, 10, reference, 0, words);
    }

    BatteryToolManagerYarvSession* session = nullptr;
    bool ready = false;
};

// The manager's press holds the trigger through the polling: the session presses again
// at each step while the count stays, and the first step that sees the new result reports
// the end of the tightening program and ends the polling. No press follows.
TEST(SubscriptionsOnSimulator, RemotePressRepeatsUntilTheToolCountsAResult)
{
    ManagerPushOnSim sim("press", {"--presses-per-result", "3"});
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.manager->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(sim.tighteningEnded());
    ASSERT_TRUE(sim.idle());
    EXPECT_TRUE(sim.session->getBTriggerPressed());
    EXPECT_EQ(sim.session->getUiTriggerPresses(), 3u);
    EXPECT_EQ(sim.session->getUiLastResultCount(), 1u);
    const std::string log = sim.simulatorLog();
    EXPECT_NE(log.find("remote trigger press 3"), std::string::npos);
    EXPECT_NE(log.find("tightening result 1 produced"), std::string::npos);
    EXPECT_EQ(log.find("remote trigger press 4"), std::string::npos);
    // The counters the polling compared are the tool's.
    unsigned results = 0, ok = 0, nok = 0, total = 0;
    bool byType = false;
    ASSERT_EQ(sim.session->readResultCount(results, ok, nok, byType, total), 0);
    EXPECT_EQ(results, 1u);
    EXPECT_EQ(ok, 1u);
    EXPECT_EQ(total, 1u);
    EXPECT_TRUE(sim.end());
}

// A tool that gives no result is not pressed for ever: at the cap the trigger is
// released, the polling ends and the manager's log says why.
TEST(SubscriptionsOnSimulator, PressesWithoutAResultStopAtTheCapAndReleaseTheTrigger)
{
    ManagerPushOnSim sim("cap", {"--presses-per-result", "0"});
    ASSERT_TRUE(sim.ready);
    sim.session->setMaxTriggerPresses(3);
    ASSERT_EQ(sim.manager->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(sim.simLogHas("remote trigger released after 3 presses"));
    ASSERT_TRUE(sim.idle());
    EXPECT_EQ(sim.simulatorLog().find("remote trigger press 4"), std::string::npos);
    EXPECT_TRUE(sim.managerLogHas("Remote trigger released: no result after 3 presses"));
    EXPECT_EQ(sim.tighteningReports(), 0u);
    EXPECT_TRUE(sim.end());
}

// A release that the tool refuses still ends the polling: no press follows it, the
// failure is returned and logged.
TEST(SubscriptionsOnSimulator, RefusedReleaseStillEndsThePolling)
{
    ManagerPushOnSim sim("refused", {"--presses-per-result", "0", "--sub-fault", "release-refused"});
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.manager->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(sim.simLogHas("remote trigger press 2"));
    EXPECT_EQ(sim.manager->remoteControlUnpressTrigger(), 1);
    ASSERT_TRUE(sim.idle());
    EXPECT_FALSE(sim.session->getBTriggerPressed());
    EXPECT_TRUE(sim.managerLogHas("Remote trigger release failed"));
    const std::string log = sim.simulatorLog();
    const size_t refused = log.find("fault: remote trigger release refused");
    ASSERT_NE(refused, std::string::npos);
    // The polling is over: the presses made are all there will be.
    const unsigned presses = sim.session->getUiTriggerPresses();
    EXPECT_EQ(log.find("remote trigger press " + std::to_string(presses + 1)), std::string::npos);
    EXPECT_TRUE(sim.end());
}

// The tool pushes what is subscribed: at once, then at each change. Its words reach the
// session's handlers with the byte order of a read, and each push is acknowledged.
TEST(SubscriptionsOnSimulator, PushedReferencesReachTheReportsAndAreAcknowledged)
{
    ManagerPushOnSim sim("pushed", {"--presses-per-result", "1"},
                         "22 group=0: 1000 0000 FFFF FFFF 0102 0304\n"
                         "82 group=0: 0500\n"
                         "83 group=0: 0702 0000\n");
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.subscribe(22, 6), 0);
    ASSERT_EQ(sim.subscribe(82, 1), 0);
    ASSERT_EQ(sim.subscribe(83, 1), 0);
    ASSERT_EQ(sim.subscribe(167, 4), 0);
    ASSERT_EQ(sim.subscribe(158, 6), 0);
    ASSERT_TRUE(sim.callback.monitor.waitFor(
        [&]
        {
            return sim.callback.supervisor.size() == 1 && sim.callback.pushed.size() == 2 &&
                   sim.callback.counters.size() == 2;
        }));
    EXPECT_EQ(sim.callback.supervisor[0],
              (std::vector<uint8_t>{0x10, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04}));
    // Bytes 00 05 give 1280; bytes 02 07 the source 7 and the data 2.
    EXPECT_EQ(sim.callback.pushed, (std::vector<std::string>{"ack 1280 0", "condition 7 2"}));
    EXPECT_TRUE(sim.simLogHas("push of reference 158 acknowledged, status 0"));

    // A tightening on a press: the counters of both pushes follow the tool's.
    ASSERT_EQ(sim.manager->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(sim.callback.monitor.waitFor([&] { return sim.callback.counters.size() == 4; }));
    EXPECT_EQ(sim.callback.counters,
              (std::vector<std::string>{"0 0 0 by type", "0 0 0 by type", "1 1 0 by type", "1 1 0 by type"}));
    EXPECT_TRUE(sim.tighteningEnded());
    EXPECT_TRUE(sim.manager->remoteControlUnpressTrigger() == 0);
    // The manager's stop ends every subscription of the session's table, in its order.
    EXPECT_EQ(sim.manager->stopSubscription(), 0);
    const std::string log = sim.simulatorLog();
    const size_t status = log.find("unsubscription of reference 20 that is not subscribed");
    const size_t supervisor = log.find("unsubscribed reference 22");
    const size_t count = log.find("unsubscribed reference 158");
    ASSERT_NE(status, std::string::npos);
    ASSERT_NE(supervisor, std::string::npos);
    ASSERT_NE(count, std::string::npos);
    EXPECT_LT(status, supervisor);
    EXPECT_LT(supervisor, count);
    EXPECT_TRUE(sim.end());
}

// In live-result mode the tool's live result is what the polling sees; its push is
// reported as one result, and the session reads and erases it.
TEST(SubscriptionsOnSimulator, LiveResultOfAPressIsPushedReportedReadAndErased)
{
    ManagerPushOnSim sim("live", {"--presses-per-result", "1"});
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.session->startLiveResultSubscription(sim.manager), 0);
    ASSERT_TRUE(sim.simLogHas("subscribed reference 166 words 0+11"));
    sim.session->setBLiveResultMode(true);
    ASSERT_EQ(sim.manager->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(sim.tighteningEnded());
    ASSERT_TRUE(sim.idle());
    // Only the tightening's live result is pushed, and reported as one result.
    ASSERT_TRUE(sim.simLogHas("push of reference 166 acknowledged, status 0"));
    EXPECT_EQ(sim.callback.counters, (std::vector<std::string>{"1 0 0"}));

    Result result;
    ASSERT_EQ(sim.session->readLiveResult(result), 0);
    ASSERT_NE(result.getItsActionResult(), nullptr);
    EXPECT_EQ(result.getTenumGeneralStatus(), 1);
    Result again;
    EXPECT_FALSE(sim.session->isThereALiveResult(again));
    EXPECT_EQ(sim.session->stopLiveResultSubscription(), 0);
    EXPECT_TRUE(sim.simLogHas("unsubscribed reference 166"));
    EXPECT_TRUE(sim.end());
}

// Faults of the pushes: each push twice gives two reports.
TEST(SubscriptionsOnSimulator, PushesTwiceAreReportedTwice)
{
    {
        ManagerPushOnSim sim("twice", {"--sub-fault", "twice"}, "82 group=0: 0500\n");
        ASSERT_TRUE(sim.ready);
        ASSERT_EQ(sim.subscribe(82, 1), 0);
        ASSERT_TRUE(sim.callback.monitor.waitFor([&] { return sim.callback.pushed.size() == 2; }));
        EXPECT_EQ(sim.callback.pushed, (std::vector<std::string>{"ack 1280 0", "ack 1280 0"}));
        EXPECT_TRUE(sim.end());
    }
}

// Pushes in swapped pairs are reported in the order they came.
TEST(SubscriptionsOnSimulator, PushesOutOfOrderAreReportedAsTheyCome)
{
    {
        ManagerPushOnSim sim("order", {"--sub-fault", "out-of-order"},
                             "82 group=0: 0500\n83 group=0: 0702 0000\n");
        ASSERT_TRUE(sim.ready);
        ASSERT_EQ(sim.subscribe(82, 1), 0);
        ASSERT_EQ(sim.subscribe(83, 1), 0);
        ASSERT_TRUE(sim.callback.monitor.waitFor([&] { return sim.callback.pushed.size() == 2; }));
        EXPECT_EQ(sim.callback.pushed, (std::vector<std::string>{"condition 7 2", "ack 1280 0"}));
        EXPECT_TRUE(sim.end());
    }
}

} // namespace subscriptionsimtest

#endif
