#include "SimulatedDock.h"
#include "StackHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace yarvtest;

#ifdef OVIK_DOCK_SIM

namespace
{

std::string memoryFile(const char* name)
{
    return yarvtest::scratchFile("yarv", name);
}

// The stack with the live settings of the composition root over the simulator (but the
// link period and sends of the stacks over it); its connection ends with the case,
// without the wait for the tool's reset timer.
struct SimulatorFixture
{
    // `held`: the simulator is stopped before the connection is registered, so that it
    // takes nothing of the line until it is let go (`letGo`).
    explicit SimulatorFixture(std::vector<std::string> options, const char* name, bool held = false,
                              int linkPeriod = kSimulatorLinkPeriod)
        : memory(memoryFile(name)), harness(kSimulatorRetries, 2500, linkPeriod)
    {
        options.insert(options.end(), {"--memory", memory, "--device-type", "8001", "--device-id", "4D2",
                                       "--log", memory + ".log"});
        dock.reset(new SimulatedDock(OVIK_DOCK_SIM, options));
        transport.reset(new PtyTransport(dock->path));
        int status = 0;
        stopped = held && dock->pid > 0 && kill(dock->pid, SIGSTOP) == 0 &&
                  waitpid(dock->pid, &status, WUNTRACED) == dock->pid && WIFSTOPPED(status);
        baseline = countThreads();
        harness.endConnectionsAtOnce();
        transport->attach(harness.stack->registerEthOverRs232Connection(transport.get(), 0, 0x8001));
    }
    // The simulator saves its memory as it ends: it goes first, then its files.
    ~SimulatorFixture()
    {
        transport.reset();
        dock.reset();
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    // Ends the connection as the composition root does; every thread of it ends.
    bool endConnection()
    {
        harness.stack->deleteAllConnection();
        const bool ended = harness.log.waitFor("Disconnected session layer.") &&
                           harness.log.waitFor("LinkLayerEth is in Terminate state.");
        transport->detach();
        return ended && waitThreadsBackTo(baseline);
    }

    void letGo() const { kill(dock->pid, SIGCONT); }
    std::string simulatorLog() const
    {
        std::ifstream in(memory + ".log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string memory;
    StackHarness harness;
    std::unique_ptr<SimulatedDock> dock;
    std::unique_ptr<PtyTransport> transport;
    int baseline = 0;
    bool stopped = false;
};

} // namespace

// A tool that takes nothing of the line while the link starts: the search goes out again
// and again under the id before, each send dropped while the link is not up. Once the tool
// answers, the send that reaches it comes under an id well below the search's own, and
// the request after it under the id after the search's: the tool is found all the same.
TEST(DockSimulator, TheToolIsFoundAfterTheSearchWasSentWhileTheLinkWasNotUp)
{
    // Nine sends dropped take the next request ten ids on. A shorter link period keeps
    // them quick; the link's 28 handshakes (2.8 s) still outlast a stall of the case
    // before it lets the tool go.
    constexpr int kDroppedSends = 9;
    SimulatorFixture sim({}, "held-start", true, 100);
    ASSERT_TRUE(sim.stopped);
    const bool dropped = sim.harness.log.waitFor("Transaction reset", kDroppedSends);
    sim.letGo();
    ASSERT_TRUE(dropped);
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.settledSession();
    ASSERT_NE(session, nullptr) << sim.simulatorLog();
    EXPECT_EQ(session->getDeviceType(), 0x8001);
    EXPECT_EQ(sim.simulatorLog().find("refused"), std::string::npos) << sim.simulatorLog();
    uint16_t word = 0;
    EXPECT_EQ(session->sRead(201, word, 0), 0);
    EXPECT_TRUE(sim.endConnection());
}

TEST(DockSimulator, LinkSessionReferenceAndBankTransfersThenTheConnectionEnds)
{
    SimulatorFixture sim({}, "road");
    ASSERT_TRUE(sim.transport->isOpen()) << sim.dock->path;
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.settledSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getDeviceType(), 0x8001);
    uint16_t api[8] = {};
    ASSERT_EQ(session->read(201, 0, 8, api, 0), 0);
    uint16_t again[8] = {};
    ASSERT_EQ(session->read(201, 0, 8, again, 0), 0);
    EXPECT_EQ(std::vector<uint16_t>(api, api + 8), std::vector<uint16_t>(again, again + 8));

    // 2048 bytes of the configuration memory (bank 1) in reads of 128 bytes, each after
    // its bank selection.
    std::vector<uint8_t> before(2048);
    for (uint32_t at = 0; at < 2048; at += 128)
    {
        ASSERT_EQ(session->selectBank(configuration + at, 1, 0), 0) << at;
        ASSERT_EQ(session->readBank(128, before.data() + at, 0), 0) << at;
    }
    std::vector<uint8_t> pattern(128);
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        pattern[i] = static_cast<uint8_t>(before[256 + i] ^ (0x5A + i));
    }
    ASSERT_EQ(session->selectBank(configuration + 256, 1, 0), 0);
    ASSERT_EQ(session->writeBank(128, pattern.data(), 0), 0);
    std::vector<uint8_t> after(128);
    ASSERT_EQ(session->selectBank(configuration + 256, 1, 0), 0);
    ASSERT_EQ(session->readBank(128, after.data(), 0), 0);
    EXPECT_EQ(after, pattern);
    // The rest of the bank is unchanged.
    std::vector<uint8_t> neighbour(128);
    ASSERT_EQ(session->selectBank(configuration + 384, 1, 0), 0);
    ASSERT_EQ(session->readBank(128, neighbour.data(), 0), 0);
    EXPECT_EQ(neighbour, std::vector<uint8_t>(before.begin() + 384, before.begin() + 512));

    EXPECT_TRUE(sim.endConnection());
}

TEST(DockSimulator, ACorruptedChecksumIsResentAndTheReadSucceeds)
{
    SimulatorFixture sim({"--fault", "crc:12"}, "crc");
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.settledSession();
    ASSERT_NE(session, nullptr);
    uint16_t api[8] = {};
    for (int i = 0; i < 6; ++i)
    {
        ASSERT_EQ(session->read(201, 0, 8, api, 0), 0) << i;
    }
    EXPECT_TRUE(sim.harness.log.contains("Checksum error."));
    EXPECT_TRUE(sim.endConnection());
}

TEST(DockSimulator, ASilentToolGives126AfterTheLastSend)
{
    constexpr int kSilentSends = 3;
    // The six requests of the session's start and eight reads are answered; the link's
    // keep-alives, whenever they come, still are: the link stays up.
    SimulatorFixture sim({"--fault", "mute-requests:14"}, "mute");
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.settledSession();
    ASSERT_NE(session, nullptr);
    uint16_t word = 0;
    uint8_t status = 0;
    int answered = 0;
    // A late answer's resend of an answered read is no send of the silent one.
    int resentBefore = 0;
    for (int i = 0; i < 20 && status == 0; ++i)
    {
        // The reads the tool leaves unanswered send fewer times than the live 14: the
        // answered ones keep the live bound.
        if (answered == 8)
        {
            session->setNbRetries(kSilentSends);
            resentBefore = sim.harness.log.count("No answer to GIC C9 : resend GIC");
        }
        status = session->sRead(201, word, 0);
        answered += status == 0 ? 1 : 0;
    }
    EXPECT_EQ(answered, 8);
    EXPECT_EQ(status, 126);
    EXPECT_EQ(sim.harness.log.count("No answer to GIC C9 : resend GIC") - resentBefore, kSilentSends);
    EXPECT_TRUE(sim.endConnection());
}

TEST(DockSimulator, AHangUpGives127AndTakesTheLinkDown)
{
    SimulatorFixture sim({"--fault", "hangup:30"}, "hangup");
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.settledSession();
    ASSERT_NE(session, nullptr);
    // The session ends only once the request under way has returned.
    {
        std::lock_guard<std::mutex> lock(sim.harness.manager.monitor.mutex);
        sim.harness.manager.holdEnd = true;
    }
    uint16_t word = 0;
    uint8_t status = 0;
    // Each read is one received frame: the line goes within the first few dozen.
    for (int i = 0; i < 200 && status == 0; ++i)
    {
        status = session->sRead(201, word, 0);
    }
    EXPECT_EQ(status, 127);
    sim.harness.manager.releaseEnd();
    EXPECT_TRUE(sim.harness.log.waitFor("LinkLayerEth is in DisconnectLink state."));
    EXPECT_TRUE(sim.harness.manager.monitor.waitFor([&] { return sim.harness.manager.disconnects == 1; }));
    EXPECT_TRUE(sim.harness.log.waitFor("Disconnected session layer."));
    EXPECT_TRUE(sim.harness.log.waitFor("LinkLayerEth is in Terminate state."));
    sim.transport->detach();
    EXPECT_TRUE(waitThreadsBackTo(sim.baseline));
}

TEST(DockSimulator, ARequestUnderWayAsTheLinkGoesReturnsBeforeItsSessionIsDeleted)
{
    SimulatorFixture sim({"--fault", "hangup:30"}, "underway");
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.settledSession();
    ASSERT_NE(session, nullptr);
    // The failed read holds in its warning until the session is being deleted (or is gone
    // and the session layer with it) and only then goes on with the session's own data.
    RecordingEventLog& log = sim.harness.log;
    log.setListener(
        [&](const std::string& line)
        {
            if (line.find("Single read error") == std::string::npos)
            {
                return;
            }
            const auto has = [&](const char* text)
            {
                return std::any_of(log.lines.begin(), log.lines.end(),
                                   [&](const LogLine& kept)
                                   { return kept.text.find(text) != std::string::npos; });
            };
            log.monitor.waitFor(
                [&]
                { return has("requests under way have returned") || has("Disconnected session layer."); });
        });
    uint16_t word = 0;
    uint8_t status = 0;
    for (int i = 0; i < 200 && status == 0; ++i)
    {
        status = session->sRead(201, word, 0);
    }
    EXPECT_EQ(status, 127);
    log.setListener(nullptr);
    EXPECT_TRUE(log.waitFor("requests under way have returned"));
    EXPECT_TRUE(log.waitFor("Disconnected session layer."));
    EXPECT_TRUE(log.waitFor("LinkLayerEth is in Terminate state."));
    sim.transport->detach();
    EXPECT_TRUE(waitThreadsBackTo(sim.baseline));
}

TEST(DockSimulator, TheSessionFollowsTheToolIntoItsBootLoaderAndBack)
{
    const ShortBootRestartWait restart;
    SimulatorFixture sim({}, "boot");
    YarvStackSpecificationPkg::IYarvSession* session = sim.harness.settledSession();
    ASSERT_NE(session, nullptr);
    session->setBootOptions(1, 3);
    ASSERT_EQ(session->prepareLoadImage(0), 0);
    EXPECT_TRUE(sim.harness.log.contains("enters to boot"));
    EXPECT_EQ(session->getBootProtocol(), 8u);
    EXPECT_EQ(session->completeLoad(0), 0);
    EXPECT_TRUE(sim.harness.log.waitFor("returns from boot"));
    EXPECT_TRUE(sim.harness.manager.monitor.waitFor([&] { return sim.harness.manager.backFromBoot == 1; }));
    uint16_t api[8] = {};
    EXPECT_EQ(session->read(201, 0, 8, api, 0), 0);
    EXPECT_TRUE(sim.endConnection());
}

#endif
