#include "ManagerOverSimulator.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace batmgrtest;

#ifdef OVIK_DOCK_SIM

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
    const yarvtest::ShortBootRestartWait restart;
    ManagerOverSimulator sim("searched", 0, 0x8001);
    ASSERT_TRUE(sim.callback.waitStates(1));
    BatteryToolManagerYarvSession* session = sim.manager->getItsBatteryToolManagerYarvSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getItsIYarvSession()->getDeviceType(), 0x8001);
    // The manager's own period between the checks of a sealed checksum.
    EXPECT_EQ(session->getAlpRefCheckPeriod(), 1300u);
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
