// The subscription road and the result polling over the whole stack: the battery-tool
// manager and its session on a pseudo-terminal to ovik-dock-sim, whose tool pushes what
// is subscribed and runs a tightening on remote trigger presses.
#include "BatteryManagerTestSupport.h"

#include "../yarv/SimulatedDock.h"

#include "ActionResult.h"
#include "Result.h"
#include "SpindleActionResult.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#ifdef OVIK_DOCK_SIM

namespace subscriptionsimtest
{

using namespace batmgrtest;

// The reports of pushed references, kept in order beside the manager's own reports.
class PushRecordingCallback : public RecordingCallback
{
public:
    struct Counters
    {
        unsigned results, curvesOk, curvesNok;
        bool byType;
        bool operator==(const Counters& o) const
        {
            return results == o.results && curvesOk == o.curvesOk && curvesNok == o.curvesNok &&
                   byType == o.byType;
        }
    };

    void reportToolEventCounters(unsigned& results, unsigned& curvesOk, unsigned& curvesNok,
                                 bool& byType) override
    {
        monitor.update([&] { counters.push_back({results, curvesOk, curvesNok, byType}); });
    }
    void reportSupervisorStatus(RhpBinary* status) override
    {
        monitor.update(
            [&] { supervisor.emplace_back(status->getData(), status->getData() + status->getSize()); });
    }
    void reportStartAcknowledge(uint16_t value, int second) override
    {
        monitor.update([&]
                       { pushed.push_back("ack " + std::to_string(value) + " " + std::to_string(second)); });
    }
    void reportStartCondition(uint16_t source, int& data) override
    {
        monitor.update(
            [&] { pushed.push_back("condition " + std::to_string(source) + " " + std::to_string(data)); });
    }
    template <class T> size_t countOf(const std::vector<T>& list)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return list.size();
    }
    bool waitTightening(int status)
    {
        return monitor.waitFor(
            [&]
            {
                for (const auto& t : tightening)
                    if (t.first == status && t.second)
                        return true;
                return false;
            });
    }

    std::vector<Counters> counters;
    std::vector<std::vector<uint8_t>> supervisor;
    std::vector<std::string> pushed;
};

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stack with the live settings, the manager with the installed reference tables, and
// the simulated tool; the tool's API version read, so that the session has its adapter.
struct ManagerPushOnSim
{
    explicit ManagerPushOnSim(const char* name, std::vector<std::string> options = {},
                              const std::string& references = "")
        : memory(yarvtest::scratchFile("subsim", name))
    {
        yarvtest::ensureRuntime();
        if (!references.empty() && !yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory, references))
        {
            return;
        }
        baseline = yarvtest::countThreads();
        stack = new YarvStackImplementationPkg::YarvStack(6678, nullptr);
        stack->init(&log, nullptr);
        stack->setTransactionRetries(14);
        stack->setLinkTimeouts(2500, 300);
        manager = new BatteryToolYarvDeviceManager(3);
        manager->startBehavior();
        manager->setSXmlBTFolder(yarvtest::sampleFolder());
        manager->setupRelations(&log, stack, nullptr, &loader);
        manager->setItsIBatteryToolManagerCallBack(&callback);
        stack->startStack();
        options.insert(options.end(),
                       {"--memory", memory, "--device-type", "8001", "--log", memory + ".log"});
        dock.reset(new yarvtest::SimulatedDock(OVIK_DOCK_SIM, options));
        transport.reset(new yarvtest::PtyTransport(dock->path));
        transport->attach(stack->registerEthOverRs232Connection(transport.get(), 0, 0x8001));
        if (!callback.waitStates(1) || (session = manager->getItsBatteryToolManagerYarvSession()) == nullptr)
        {
            return;
        }
        std::string version, byte;
        ready = manager->readAPIVersion(version, byte) == 0 && version == "57";
    }
    ~ManagerPushOnSim()
    {
        end();
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    bool end()
    {
        if (stack == nullptr)
        {
            return ended;
        }
        const size_t before = callback.stateCount();
        stack->deleteAllConnection();
        const bool reported = callback.monitor.waitFor(
            [&] { return callback.deviceStates.size() > before && callback.deviceStates.back().first == 5; });
        const bool layersEnded = log.waitFor("Disconnected session layer.");
        transport->detach();
        manager->setItsIBatteryToolManagerCallBack(nullptr);
        manager->shutdown(true);
        manager = nullptr;
        session = nullptr;
        delete stack;
        stack = nullptr;
        ended = reported && layersEnded && yarvtest::waitThreadsBackTo(baseline);
        std::lock_guard<std::mutex> logWritten(log.monitor.mutex);
        std::lock_guard<std::mutex> reportsWritten(callback.monitor.mutex);
        return ended;
    }
    std::string simLog() { return readText(memory + ".log"); }
    bool simLogHas(const std::string& text)
    {
        return yarvtest::waitUntil([&] { return simLog().find(text) != std::string::npos; });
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
    // Subscribes a reference for the manager through the tool's device session.
    uint8_t subscribe(uint8_t reference, uint16_t words)
    {
        return session->getItsIYarvSession()->subscribe(manager, 10, reference, 0, words);
    }

    std::string memory;
    yarvtest::RecordingEventLog log;
    PushRecordingCallback callback;
    RecordingImageLoader loader;
    YarvStackImplementationPkg::YarvStack* stack = nullptr;
    BatteryToolYarvDeviceManager* manager = nullptr;
    BatteryToolManagerYarvSession* session = nullptr;
    std::unique_ptr<yarvtest::SimulatedDock> dock;
    std::unique_ptr<yarvtest::PtyTransport> transport;
    int baseline = 0;
    bool ready = false;
    bool ended = false;
};

// The manager's press holds the trigger through the polling: the session presses again
// at each step while the count stays, and the first step that sees the new result reports
// the end of the tightening program and ends the polling. No press follows.
TEST(SubscriptionsOnSimulator, RemotePressRepeatsUntilTheToolCountsAResult)
{
    ManagerPushOnSim sim("press", {"--presses-per-result", "3"});
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.manager->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(sim.callback.waitTightening(12));
    ASSERT_TRUE(sim.idle());
    EXPECT_TRUE(sim.session->getBTriggerPressed());
    EXPECT_EQ(sim.session->getUiTriggerPresses(), 3u);
    EXPECT_EQ(sim.session->getUiLastResultCount(), 1u);
    const std::string log = sim.simLog();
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
    EXPECT_EQ(sim.simLog().find("remote trigger press 4"), std::string::npos);
    EXPECT_TRUE(sim.managerLogHas("Remote trigger released: no result after 3 presses"));
    EXPECT_EQ(sim.callback.countOf(sim.callback.tightening), 0u);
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
    const std::string log = sim.simLog();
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
    using C = PushRecordingCallback::Counters;
    std::vector<C> counters = sim.callback.counters;
    EXPECT_EQ(counters[0], (C{0, 0, 0, true}));
    EXPECT_EQ(counters[1], (C{0, 0, 0, true}));
    EXPECT_EQ(counters[2], (C{1, 1, 0, true}));
    EXPECT_EQ(counters[3], (C{1, 1, 0, true}));
    EXPECT_TRUE(sim.callback.waitTightening(12));
    EXPECT_TRUE(sim.manager->remoteControlUnpressTrigger() == 0);
    // The manager's stop ends every subscription of the session's table, in its order.
    EXPECT_EQ(sim.manager->stopSubscription(), 0);
    const std::string log = sim.simLog();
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
    ASSERT_TRUE(sim.callback.waitTightening(12));
    ASSERT_TRUE(sim.idle());
    // Only the tightening's live result is pushed, and reported as one result.
    using C = PushRecordingCallback::Counters;
    ASSERT_TRUE(sim.simLogHas("push of reference 166 acknowledged, status 0"));
    EXPECT_EQ(sim.callback.counters, (std::vector<C>{C{1, 0, 0, false}}));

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
