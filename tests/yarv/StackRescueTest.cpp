#include "SimulatedDock.h"
#include "StackHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace yarvtest;

#ifdef OVIK_DOCK_SIM

namespace
{

// The stack with the live settings over a simulated tool, registered in the given mode;
// its connection ends with the case, without the wait for the tool's reset timer.
struct RescueDock
{
    RescueDock(std::vector<std::string> options, uint8_t mode, uint16_t deviceType, const char* name,
               int linkPeriod = 300)
        : memory(yarvtest::scratchFile("yarv_rescue", name)), harness(14, 2500, linkPeriod)
    {
        options.insert(options.end(), {"--memory", memory, "--log", memory + ".log"});
        dock.reset(new SimulatedDock(OVIK_DOCK_SIM, options));
        transport.reset(new PtyTransport(dock->path));
        baseline = countThreads();
        harness.endConnectionsAtOnce();
        transport->attach(harness.stack->registerEthOverRs232Connection(transport.get(), mode, deviceType));
    }
    ~RescueDock()
    {
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    // The dock link's own end of a connection: unregistering it ends every thread of
    // its layers and of its session.
    bool unregister()
    {
        harness.stack->unregisterEthOverRs232Connection(transport.get());
        const bool ended = waitUntil([&] { return harness.stack->areAllConnectionsDeleted(); }) &&
                           harness.manager.monitor.waitFor([&] { return harness.manager.disconnects == 1; });
        transport->detach();
        return ended && waitThreadsBackTo(baseline);
    }

    std::string memory;
    StackHarness harness;
    std::unique_ptr<SimulatedDock> dock;
    std::unique_ptr<PtyTransport> transport;
    int baseline = 0;
};

} // namespace

TEST(ProductionDock, TheToolsSessionExistsWithoutAnyExchangeAndTheBootLoaderAnswers)
{
    RescueDock sim({"--boot", "--busy-ms", "100"}, 1, 0x8003, "production");
    ASSERT_TRUE(sim.transport->isOpen()) << sim.dock->path;
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.manager.waitSession();
    ASSERT_NE(session, nullptr);
    // Neither the link's handshake nor an identification went out: the session is the
    // dock's type, with the identity of a device found in its boot loader.
    EXPECT_EQ(sim.transport->bytesWritten(), 0u);
    EXPECT_EQ(session->getDeviceType(), 0x8003);
    EXPECT_EQ(session->getDeviceAddress(), 2);
    EXPECT_EQ(session->getMaxGicLength(), 64);
    EXPECT_EQ(session->getAlpVersion(), 2);
    EXPECT_EQ(session->getLlpVersion(), 8067);
    EXPECT_TRUE(sim.harness.log.contains("Device connected [type:32771"));
    EXPECT_FALSE(sim.harness.log.contains("Status subscription failure."));

    ASSERT_EQ(session->prepareLoadInBoot(0), 0);
    EXPECT_TRUE(sim.harness.log.contains("enters to boot"));
    std::vector<uint8_t> pattern(128);
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        pattern[i] = static_cast<uint8_t>(0xA5 ^ (i * 3));
    }
    ASSERT_EQ(session->selectBank(configuration + 128, 1, 0), 0);
    ASSERT_EQ(session->writeBank(128, pattern.data(), 0), 0);
    std::vector<uint8_t> back(128);
    ASSERT_EQ(session->selectBank(configuration + 128, 1, 0), 0);
    ASSERT_EQ(session->readBank(128, back.data(), 0), 0);
    EXPECT_EQ(back, pattern);

    // The model record that the boot task names, read through its bank.
    uint16_t model = 0xFFFF;
    uint16_t variant = 0xFFFF;
    ASSERT_EQ(session->getModelType(model, variant, 0, 0), 0);
    char expected[64];
    std::snprintf(expected, sizeof expected, "model type: %d %d %d %d", model & 0xFF, model >> 8,
                  variant & 0xFF, variant >> 8);
    EXPECT_TRUE(sim.harness.log.contains(expected)) << expected;
    // An unknown boot task: no model, status of the refusal.
    EXPECT_NE(session->getModelType(model, variant, 0, 5), 0);
    EXPECT_EQ(model, 0);
    EXPECT_EQ(variant, 0);

    // Task checks: the application task is there; another is refused.
    EXPECT_TRUE(session->taskCheck(0, 0));
    EXPECT_FALSE(session->taskCheck(3, 0));
    EXPECT_TRUE(sim.harness.log.contains("Task check status = 124"));
    // A task the boot loader does not have: its refusal comes back to the caller.
    EXPECT_EQ(session->taskStart(3, 0), 124);

    // Work in progress: the announced time is waited, then the command goes once more.
    const size_t loadBusy = sim.harness.manager.loadBusy;
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(session->processPackage(1, 0), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
    EXPECT_EQ(sim.harness.manager.loadBusy, loadBusy + 1);
    EXPECT_EQ(session->eraseApplication(1, 0), 0);
    EXPECT_EQ(sim.harness.manager.loadBusy, loadBusy + 1);

    EXPECT_TRUE(sim.unregister());
}

TEST(ProductionDock, ABootLoaderThatStaysBusyFailsTheEraseAfterTwoAttempts)
{
    // From the third boot request on every answer is "work in progress".
    RescueDock sim({"--boot", "--busy-ms", "50", "--fault", "busy:3"}, 1, 0x8003, "busy");
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.manager.waitSession();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->prepareLoadInBoot(0), 0);
    uint8_t info[2] = {};
    EXPECT_EQ(session->getBankInfo(info, 1, 0), 0);
    EXPECT_EQ(session->eraseApplication(1, 0), 1);
    EXPECT_TRUE(sim.harness.log.contains("eraseApplication error status 1"));
    EXPECT_EQ(session->processPackage(1, 0), 1);
    EXPECT_TRUE(sim.harness.log.contains("Process package error status 1"));
    EXPECT_TRUE(sim.unregister());
}

TEST(ProductionDock, RescueModeSwitchedOnAfterRegistrationMakesTheSearchARescue)
{
    // A search delay well above the moment the mode changes, right after the registration.
    RescueDock sim({"--boot"}, 0, 0x8001, "later", 600);
    sim.harness.stack->setRescueMode(1, 4);
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.manager.waitSession();
    ASSERT_NE(session, nullptr);
    // At address 2 a rescued device of type 4 is taken as type 7, and not asked.
    EXPECT_EQ(session->getDeviceAddress(), 2);
    EXPECT_EQ(session->getDeviceType(), 7);
    EXPECT_FALSE(sim.harness.log.contains("Tool init failure"));
    EXPECT_TRUE(sim.unregister());
}

#endif

namespace
{

// A transport that records what the stack writes and never answers.
class SilentTransport : public YarvStackSpecificationPkg::IYarvEthOverRs232Connection
{
public:
    bool packetTransmit(uint8_t*, uint16_t length) override
    {
        monitor.update([&] { written += length; });
        return true;
    }
    size_t bytesWritten()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return written;
    }
    Monitor monitor;

private:
    size_t written = 0;
};

} // namespace

TEST(RescueRegistration, TheDeviceTypeGivesTheSearchedAddressAndTheRescueIdentity)
{
    struct Case
    {
        uint16_t deviceType;
        uint8_t address;
        uint16_t identifiedType;
        uint16_t alp;
    };
    const Case cases[] = {{4, 6, 4, 2}, {0x8001, 2, 0x8001, 2}, {0x8006, 129, 0x8006, 512}};
    for (const Case& c : cases)
    {
        StackHarness harness(3, 200, 40);
        harness.endConnectionsAtOnce();
        SilentTransport transport;
        const int baseline = countThreads();
        ASSERT_NE(harness.stack->registerEthOverRs232Connection(&transport, 1, c.deviceType), nullptr);
        EXPECT_FALSE(harness.stack->areAllConnectionsDeleted());
        YarvStackSpecificationPkg::IYarvSession* session = harness.manager.waitSession();
        ASSERT_NE(session, nullptr) << c.deviceType;
        EXPECT_EQ(session->getDeviceAddress(), c.address) << c.deviceType;
        EXPECT_EQ(session->getDeviceType(), c.identifiedType) << c.deviceType;
        EXPECT_EQ(session->getAlpVersion(), c.alp) << c.deviceType;
        EXPECT_EQ(session->getMaxGicLength(), 64) << c.deviceType;
        EXPECT_EQ(transport.bytesWritten(), 0u) << c.deviceType;
        harness.stack->unregisterEthOverRs232Connection(&transport);
        // The session is told that its device is gone before the layers end.
        EXPECT_TRUE(harness.manager.monitor.waitFor([&] { return harness.manager.disconnects == 1; }));
        EXPECT_TRUE(waitUntil([&] { return harness.stack->areAllConnectionsDeleted(); }));
        EXPECT_TRUE(waitThreadsBackTo(baseline)) << c.deviceType;
    }
}

TEST(RescueRegistration, UnregisteringEndsOnlyTheNamedConnection)
{
    StackHarness harness(3, 200, 40);
    harness.endConnectionsAtOnce();
    SilentTransport first;
    SilentTransport second;
    harness.stack->registerEthOverRs232Connection(&first, 1, 0x8003);
    ASSERT_NE(harness.manager.waitSession(), nullptr);
    harness.stack->registerEthOverRs232Connection(&second, 1, 0x8003);
    ASSERT_TRUE(harness.manager.monitor.waitFor([&] { return harness.manager.sessions.size() == 2; }));
    const int baseline = countThreads();
    harness.stack->unregisterEthOverRs232Connection(&first);
    EXPECT_TRUE(harness.log.waitFor("Disconnected session layer."));
    EXPECT_TRUE(harness.log.waitFor("SessionLayerEth (mChannel"));
    // The other connection and its session stay.
    EXPECT_FALSE(harness.stack->areAllConnectionsDeleted());
    EXPECT_EQ(harness.manager.disconnects, 1);
    YarvStackSpecificationPkg::IYarvSession* kept = harness.manager.sessions[1];
    EXPECT_NE(kept->getChannel(), 0);
    harness.stack->unregisterEthOverRs232Connection(&second);
    EXPECT_TRUE(harness.manager.monitor.waitFor([&] { return harness.manager.disconnects == 2; }));
    EXPECT_TRUE(waitUntil([&] { return harness.stack->areAllConnectionsDeleted(); }));
    EXPECT_TRUE(waitThreadsBackTo(baseline - 6));
}
