// The subscription road and the result polling over the whole stack: the battery-tool
// manager and its session on a pseudo-terminal to ovik-dock-sim, whose tool pushes what
// is subscribed and runs a tightening on remote trigger presses.
#include "ManagerOverSimulator.h"

#include "ActionResult.h"
#include "BatteryToolAPIAdapter.h"
#include "Curve.h"
#include "Result.h"
#include "RhpBinary.h"
#include "SpindleActionResult.h"
#include "ToolParameters.h"
#include "UniqueIdentifier.h"

#include <sstream>

#include <gtest/gtest.h>

#ifdef OVIK_DOCK_SIM

namespace subscriptionsimtest
{

using namespace batmgrtest;

// The manager over the simulated tool, the tool's API version read so that the session
// has its adapter. The result polling steps every 100 ms, not the live 700 ms: each step
// checks the count the press before left, whatever the step's length.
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
        session->setWaitingPeriodMs(100);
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

// The bytes of the simulator's stored item "<kind> <index>", from its memory file.
std::vector<uint8_t> storedItem(const std::string& memoryFile, const std::string& key)
{
    std::ifstream in(memoryFile);
    for (std::string line; std::getline(in, line);)
    {
        if (line.rfind(key + ":", 0) == 0)
        {
            std::vector<uint8_t> bytes;
            std::istringstream words(line.substr(key.size() + 1));
            for (std::string byte; words >> byte;)
                bytes.push_back(uint8_t(std::stoul(byte, nullptr, 16)));
            return bytes;
        }
    }
    return {};
}

uint32_t bigEndian32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The manager's press holds the trigger through the polling: the session presses again
// at each step while the count stays, and the first step that sees the new result reports
// the end of the tightening program and ends the polling. No press follows.
TEST(SubscriptionsOnSimulator, RemotePressRepeatsUntilTheToolCountsAResult)
{
    ManagerPushOnSim sim("press", {"--presses-per-result", "2"});
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.manager->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(sim.tighteningEnded());
    ASSERT_TRUE(sim.idle());
    EXPECT_TRUE(sim.session->getBTriggerPressed());
    EXPECT_EQ(sim.session->getUiTriggerPresses(), 2u);
    EXPECT_EQ(sim.session->getUiLastResultCount(), 1u);
    const std::string log = sim.simulatorLog();
    EXPECT_NE(log.find("remote trigger press 2"), std::string::npos);
    EXPECT_NE(log.find("tightening result 1 produced"), std::string::npos);
    EXPECT_EQ(log.find("remote trigger press 3"), std::string::npos);
    // The counters the polling compared are the tool's.
    unsigned results = 0, ok = 0, nok = 0, total = 0;
    bool byType = false;
    ASSERT_EQ(sim.session->readResultCount(results, ok, nok, byType, total), 0);
    EXPECT_EQ(results, 1u);
    EXPECT_EQ(ok, 1u);
    EXPECT_EQ(total, 1u);
    EXPECT_TRUE(sim.end());
}

// Each tightening of a press is delivered by the result-count subscription; the result
// and the curve it left in the tool's stores are then read into the model's objects,
// equal to what the simulated tool holds. The curve read is acknowledged so that the
// next tightening's curve comes first; the trigger is held until the last one.
TEST(SubscriptionsOnSimulator, ResultsOfPressesAreReadAsTheSubscriptionDeliversThem)
{
    ManagerPushOnSim sim("records", {"--presses-per-result", "1"});
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.subscribe(158, 6), 0);
    ASSERT_TRUE(sim.callback.monitor.waitFor([&] { return sim.callback.counters.size() == 1; }));
    BatteryToolAPIAdapter& adapter = *sim.session->getItsBatteryToolAPIAdapter();
    for (uint16_t tightening = 1; tightening <= 2; ++tightening)
    {
        const size_t delivered = sim.callback.counters.size();
        ASSERT_EQ(sim.manager->remoteControlPressTrigger(), 0);
        ASSERT_TRUE(sim.callback.monitor.waitFor([&] { return sim.callback.counters.size() > delivered; }));
        // The OK curve of the tightening before was acknowledged.
        EXPECT_EQ(sim.callback.counters[delivered], std::to_string(tightening) + " 1 0 by type");
        ASSERT_TRUE(sim.idle());

        const uint16_t index = uint16_t(tightening - 1);
        sim.syncFiles();
        const std::vector<uint8_t> held = storedItem(sim.memory, "52 " + std::to_string(index));
        ASSERT_EQ(held.size(), 120u);
        Result result;
        int corrupted = -1;
        ASSERT_EQ(sim.session->readResult(result, corrupted, index), 0);
        EXPECT_EQ(corrupted, 0);
        EXPECT_EQ(result.getUiIdRes(), bigEndian32(held, 26));
        EXPECT_EQ(result.getUiIdRes(), tightening);
        EXPECT_EQ(result.getUiAdditionalId(), bigEndian32(held, 30));
        EXPECT_EQ(result.getItsUid()->getGuidPart1(), bigEndian32(held, 2));
        EXPECT_EQ(result.getItsUid()->getGuidPart4(), bigEndian32(held, 14));
        EXPECT_EQ(result.getItsUid_APRes()->getGuidPart1(), bigEndian32(held, 36));
        EXPECT_EQ(result.getUiBatchSize(), uint32_t(held[78] << 8 | held[79]));

        const std::vector<uint8_t> heldCurve = storedItem(sim.memory, "43 0");
        ASSERT_EQ(heldCurve.size(), 642u);
        Curve curve;
        ASSERT_EQ(sim.session->readCurve(true, curve, 0), 0);
        EXPECT_EQ(curve.getCurveGUID().getGuidPart1(), bigEndian32(heldCurve, 2));
        EXPECT_EQ(curve.getCurveGUID().getGuidPart4(), bigEndian32(heldCurve, 14));
        // The samples are those of the held bytes.
        Curve expected;
        ASSERT_EQ(adapter.extractFrameCurve(&expected, RhpBinary(heldCurve.data(), heldCurve.size()),
                                            &sim.session->getItsToolParameters(),
                                            sim.session->getMToolNumber(),
                                            static_cast<unsigned>(sim.session->getMToolId())),
                  0);
        ASSERT_EQ(curve.getUiCurvePointCount(), expected.getUiCurvePointCount());
        ASSERT_GT(curve.getUiCurvePointCount(), 0u);
        for (unsigned n = 0; n < curve.getUiCurvePointCount(); ++n)
        {
            ASSERT_EQ(curve.getTorqueAt(n), expected.getTorqueAt(n)) << n;
            ASSERT_EQ(curve.getAngleAt(n), expected.getAngleAt(n)) << n;
        }
        ASSERT_EQ(sim.session->sendAccessStoredData(0x43, 0), 0);
        ASSERT_EQ(sim.session->setCurveAckByIndex(1), 0);
        ASSERT_EQ(sim.session->sendAccessStoredData(0, 0), 0);
    }
    EXPECT_TRUE(sim.simLogHas("tightening 2 stored as result 1 and OK curve 0"));
    // The simulated tool reports its tightening running until the release, which then
    // waits for a further result: not for long here.
    sim.session->setReleaseResultWaitMs(300);
    EXPECT_EQ(sim.manager->remoteControlUnpressTrigger(), 0);
    EXPECT_TRUE(sim.end());
}

// A tool that gives no result is not pressed for ever: at the cap the trigger is
// released, the polling ends and the manager's log says why.
TEST(SubscriptionsOnSimulator, PressesWithoutAResultStopAtTheCapAndReleaseTheTrigger)
{
    ManagerPushOnSim sim("cap", {"--presses-per-result", "0"});
    ASSERT_TRUE(sim.ready);
    // A small cap and a short release wait for the test: each press takes a polling
    // step, and the release waits for a result that never comes (the defaults are
    // checked on their own).
    sim.session->setMaxTriggerPresses(2);
    sim.session->setReleaseResultWaitMs(300);
    ASSERT_EQ(sim.manager->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(sim.simLogHas("remote trigger released after 2 presses"));
    ASSERT_TRUE(sim.idle());
    EXPECT_EQ(sim.simulatorLog().find("remote trigger press 3"), std::string::npos);
    EXPECT_TRUE(sim.managerLogHas("Remote trigger released: no result after 2 presses"));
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
    // The release waits for a further result, which the simulated tool never gives.
    sim.session->setReleaseResultWaitMs(300);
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
