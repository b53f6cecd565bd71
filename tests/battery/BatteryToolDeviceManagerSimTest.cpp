#include "BatteryManagerTestSupport.h"

#include "../yarv/SimulatedDock.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace batmgrtest;

#ifdef OVIK_DOCK_SIM

namespace
{

std::string memoryFile(const char* name)
{
    return yarvtest::scratchFile("batmgr", name);
}

// The stack with the live settings of the composition root and the battery-tool
// manager as its device manager, over the simulator on a pseudo-terminal.
struct ManagerOverSimulator
{
    ManagerOverSimulator(const char* name, uint8_t mode, uint16_t registeredType) : memory(memoryFile(name))
    {
        yarvtest::ensureRuntime();
        baseline = yarvtest::countThreads();
        stack = new YarvStackImplementationPkg::YarvStack(6678, nullptr);
        stack->init(&log, nullptr);
        stack->setTransactionRetries(14);
        stack->setLinkTimeouts(2500, 300);
        manager = new BatteryToolYarvDeviceManager(3);
        manager->startBehavior();
        manager->setupRelations(&log, stack, nullptr, &loader);
        manager->setItsIBatteryToolManagerCallBack(&callback);
        stack->startStack();
        dock.reset(
            new yarvtest::SimulatedDock(OVIK_DOCK_SIM, {"--memory", memory, "--device-type", "8001",
                                                        "--device-id", "4D2", "--log", memory + ".log"}));
        transport.reset(new yarvtest::PtyTransport(dock->path));
        transport->attach(stack->registerEthOverRs232Connection(transport.get(), mode, registeredType));
    }
    ~ManagerOverSimulator()
    {
        end();
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    // Unregisters everything as the composition root does: the tool is reported gone,
    // and every thread of the stack, the manager and the session ends.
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
        const bool layersEnded =
            log.waitFor("Disconnected session layer.") && log.waitFor("LinkLayerEth is in Terminate state.");
        transport->detach();
        manager->setItsIBatteryToolManagerCallBack(nullptr);
        manager->shutdown(true);
        manager = nullptr;
        delete stack;
        stack = nullptr;
        ended = reported && layersEnded && yarvtest::waitThreadsBackTo(baseline);
        // The ended threads wrote their last lines under these locks.
        std::lock_guard<std::mutex> logWritten(log.monitor.mutex);
        std::lock_guard<std::mutex> reportsWritten(callback.monitor.mutex);
        return ended;
    }
    // The configuration memory, 2048 bytes in reads of 128 bytes.
    bool readConfiguration(std::vector<uint8_t>& bytes)
    {
        bytes.assign(2048, 0);
        for (uint32_t at = 0; at < 2048; at += 128)
        {
            if (manager->readBank(0, 1, yarvtest::configuration + at, 128, bytes.data() + at) != 0)
            {
                return false;
            }
        }
        return true;
    }

    std::string memory;
    yarvtest::RecordingEventLog log;
    RecordingCallback callback;
    RecordingImageLoader loader;
    YarvStackImplementationPkg::YarvStack* stack = nullptr;
    BatteryToolYarvDeviceManager* manager = nullptr;
    std::unique_ptr<yarvtest::SimulatedDock> dock;
    std::unique_ptr<yarvtest::PtyTransport> transport;
    int baseline = 0;
    bool ended = false;
};

} // namespace

// The dock registers its connection in production mode: the tool's session exists
// without a search, and the transfer's reads and writes reach the tool.
TEST(BatteryToolDeviceManagerOverSimulator, ProductionModeConnectionCarriesTheTransfer)
{
    ManagerOverSimulator sim("production", 1, 0x8003);
    ASSERT_TRUE(sim.transport->isOpen()) << sim.dock->path;
    ASSERT_TRUE(sim.callback.waitStates(1));
    EXPECT_EQ(sim.callback.states(), (std::vector<int>{1}));
    ASSERT_NE(sim.manager->getItsBatteryToolManagerYarvSession(), nullptr);
    EXPECT_EQ(sim.manager->getItsBatteryToolManagerYarvSession()->getItsIYarvSession()->getDeviceType(),
              0x8003);
    // The image loader hears of the connection after the report.
    EXPECT_TRUE(yarvtest::waitUntil([&] { return !sim.loader.calls().empty(); }));
    EXPECT_EQ(sim.loader.calls(), (std::vector<std::string>{"add"}));

    EXPECT_EQ(sim.manager->getSync(2), 0);
    std::vector<uint8_t> before;
    ASSERT_TRUE(sim.readConfiguration(before));
    std::vector<uint8_t> pattern(128);
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        pattern[i] = static_cast<uint8_t>(before[256 + i] ^ (0xA5 + i));
    }
    // The first argument of a bank write is not used.
    ASSERT_EQ(sim.manager->writeBank(77, yarvtest::configuration + 256, 128, pattern.data()), 0);
    std::vector<uint8_t> after;
    ASSERT_TRUE(sim.readConfiguration(after));
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 256, after.begin() + 384), pattern);
    EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 256),
              std::vector<uint8_t>(before.begin(), before.begin() + 256));
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 384, after.end()),
              std::vector<uint8_t>(before.begin() + 384, before.end()));

    uint8_t info[8] = {};
    EXPECT_EQ(sim.manager->readCommInfo(0, 0, info), 0);

    EXPECT_TRUE(sim.end());
    EXPECT_EQ(sim.callback.states(), (std::vector<int>{1, 5}));
    EXPECT_EQ(sim.loader.calls(), (std::vector<std::string>{"add", "remove"}));
}

// Without production mode the stack searches the tool, which answers as a battery
// tool: the connection check runs (nothing connected yet) and the tool's session
// carries the bank reads and the boot-loader round trip.
TEST(BatteryToolDeviceManagerOverSimulator, SearchedBatteryToolGetsItsSessionAndFollowsTheBootLoader)
{
    ManagerOverSimulator sim("searched", 0, 0x8001);
    ASSERT_TRUE(sim.callback.waitStates(1));
    BatteryToolManagerYarvSession* session = sim.manager->getItsBatteryToolManagerYarvSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getItsIYarvSession()->getDeviceType(), 0x8001);
    EXPECT_EQ(sim.manager->getMuiSessionNb(), 1u);
    EXPECT_TRUE(yarvtest::waitUntil([&] { return sim.loader.calls().size() >= 2; }));
    EXPECT_EQ(sim.loader.calls(), (std::vector<std::string>{"clear", "add"}));

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(sim.readConfiguration(bytes));
    EXPECT_EQ(sim.manager->goToBootMode(2), 0);
    EXPECT_TRUE(sim.log.waitFor("enters to boot"));
    EXPECT_EQ(sim.manager->getSync(2), 0);
    EXPECT_EQ(sim.manager->goToAppMode(2), 0);
    EXPECT_TRUE(sim.log.waitFor("returns from boot"));
    std::vector<uint8_t> again;
    ASSERT_TRUE(sim.readConfiguration(again));
    EXPECT_EQ(again, bytes);

    EXPECT_TRUE(sim.end());
    // A battery tool's disconnection also reports that no UWB tracker is left.
    EXPECT_EQ(sim.callback.states(), (std::vector<int>{1, 10, 5}));
}

#endif
