#include "FakeYarvSession.h"
#include "SimulatedDock.h"
#include "StackHarness.h"
#include "TempFolder.h"
#include "device/AlpRefHandlerTool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

using namespace AlpRefHandlerImplementationPkg;
using namespace yarvtest;

namespace
{

const char* const table =
    "<Device>\n"
    "<Ref Number=\"30\" Name=\"Free\" Class=\"\" Size=\"1\" ChecksumGroup=\"\" Access=\"\" "
    "Comment=\"\" Options=\"\"/>\n"
    "<Ref Number=\"31\" Name=\"Boot\" Class=\"\" Size=\"1\" ChecksumGroup=\"BPG\" Access=\"\" "
    "Comment=\"\" Options=\"\"/>\n"
    "<Ref Number=\"32\" Name=\"First\" Class=\"\" Size=\"2\" ChecksumGroup=\"CS1\" Access=\"\" "
    "Comment=\"\" Options=\"\"/>\n"
    "<Ref Number=\"33\" Name=\"Sixth\" Class=\"\" Size=\"1\" ChecksumGroup=\"CS6\" Access=\"\" "
    "Comment=\"\" Options=\"\"/>\n"
    "</Device>\n";

// A tool handler on its own thread over a recording session; the handler ends
// itself after shutdown, and the fixture waits for its thread to be gone.
struct ToolHandlerFixture : public ::testing::Test
{
    void start(uint16_t deviceType, int period)
    {
        ensureRuntime();
        baseline = countThreads();
        session.reset(new FakeYarvSession(deviceType));
        std::ofstream(folder.path("tool.xml")) << table;
        handler = new AlpRefHandlerTool(&log, period);
        end = handler->getEndSignal();
        handler->initHandler(session.get(), folder.path("tool.xml"));
    }
    void TearDown() override
    {
        if (handler != nullptr)
        {
            handler->shutdown(true);
        }
        EXPECT_TRUE(waitThreadsBackTo(baseline));
    }
    uint8_t write(const char* name, bool update)
    {
        OctetData value(reinterpret_cast<const uint8_t*>("\x01\x02"), 2);
        return handler->writeReference(name, value, update);
    }

    TempFolder folder;
    RecordingEventLog log;
    std::unique_ptr<FakeYarvSession> session;
    AlpRefHandlerTool* handler = nullptr;
    std::shared_ptr<ActiveObjectEnd> end;
    int baseline = 0;
};

} // namespace

TEST_F(ToolHandlerFixture, OnlyAGroupOtherThanBPGIsUpdatedAndOnlyAfterAGoodWrite)
{
    start(0x8003, 10);
    EXPECT_EQ(write("Free", true), 0);
    EXPECT_EQ(write("Boot", true), 0);
    EXPECT_EQ(session->count("updateChecksum"), 0);
    session->answer("sWrite", 127);
    EXPECT_EQ(write("Sixth", true), 127);
    EXPECT_EQ(session->count("updateChecksum"), 0);
    EXPECT_TRUE(log.contains(
        "AlpRefHandlerTool: AlpRefHandlerTool::writeReference ref = Sixth , write status = 127 "));
    session->answer("sWrite", 0);
    EXPECT_EQ(write("Sixth", false), 0);
    EXPECT_EQ(session->count("updateChecksum"), 0);
    session->answer("updateChecksum", 4);
    EXPECT_EQ(write("Sixth", true), 50);
    EXPECT_TRUE(
        log.contains("AlpRefHandlerTool::writeReference error when updating checksum for ref = Sixth "));
    EXPECT_EQ(session->count("read"), 0);
}

TEST_F(ToolHandlerFixture, GroupNumbersSentAndVerificationByDeviceType)
{
    const struct
    {
        uint16_t deviceType;
        const char* name;
        const char* sent;
        int reads;
    } cases[] = {{0x8001, "Sixth", "updateChecksum 5 @0", 0},
                 {0x8001, "First", "updateChecksum 0 @0", 1},
                 {0x8003, "Sixth", "updateChecksum 6 @0", 1},
                 {0x8003, "First", "updateChecksum 1 @0", 1}};
    for (const auto& c : cases)
    {
        start(c.deviceType, 10);
        EXPECT_EQ(handler->updateChecksum(c.name), 1) << c.name;
        const std::vector<std::string> calls = session->calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), c.sent);
        EXPECT_EQ(session->count("read") + session->count("sRead"), c.reads) << c.deviceType << " " << c.name;
        handler->shutdown(true);
        handler = nullptr;
        EXPECT_TRUE(waitThreadsBackTo(baseline));
    }
}

TEST_F(ToolHandlerFixture, AVerificationWhoseReadsFailEndsAfterTheEleventhRead)
{
    start(0x8003, 5);
    session->answer("read", 126);
    EXPECT_EQ(write("First", true), 50);
    EXPECT_EQ(session->count("read"), 11);
    EXPECT_EQ(log.count("AlpRefHandlerTool::checkChecksum ref First , read status 126 "), 11);
    EXPECT_TRUE(log.contains("AlpRefHandlerTool::readReference ref First , read status 126 "));
    // The handler is back in Idle: a later verification runs again and succeeds.
    session->answer("read", 0);
    EXPECT_EQ(write("First", true), 0);
    EXPECT_EQ(session->count("read"), 12);
    EXPECT_EQ(handler->getState(), AlpRefHandlerTool::STATE_IDLE);
}

TEST_F(ToolHandlerFixture, AShutdownReleasesTheWaitingCaller)
{
    // A long period: without the release the caller would wait eleven of them.
    start(0x8003, 400);
    session->answer("read", 126);
    std::atomic<bool> reading{false};
    session->onCall = [&](const std::string& line)
    {
        if (line.compare(0, 4, "read") == 0)
        {
            reading = true;
        }
    };
    // The owner shuts the handler down from its own thread during the first check read.
    std::thread owner(
        [&]
        {
            EXPECT_TRUE(waitUntil([&] { return reading.load(); }));
            handler->shutdown(true);
        });
    EXPECT_EQ(write("First", true), 50);
    owner.join();
    handler = nullptr; // ended by its shutdown
    EXPECT_TRUE(waitThreadsBackTo(baseline));
    EXPECT_EQ(session->count("read"), 1);
}

TEST_F(ToolHandlerFixture, AVerificationThatDoesNotEndInTimeFailsTheCallerWithinItsBound)
{
    start(0x8003, 5);
    handler->setReadAllowance(100);
    // The check read hangs until the caller has given up.
    Monitor gate;
    bool open = false;
    session->onCall = [&](const std::string& line)
    {
        if (line.compare(0, 4, "read") == 0)
        {
            gate.waitFor([&] { return open; });
        }
    };
    EXPECT_EQ(write("First", true), 50);
    EXPECT_TRUE(
        log.contains("AlpRefHandlerTool::writeReference error when updating checksum for ref = First "));
    gate.update([&] { open = true; });
    // The late verification ends without anyone to release; the handler goes back to Idle.
    EXPECT_TRUE(waitUntil([&] { return handler->getState() == AlpRefHandlerTool::STATE_IDLE; }));
    session->onCall = nullptr;
    EXPECT_EQ(write("First", true), 0);
}

TEST_F(ToolHandlerFixture, ShutdownWithoutDeletingTheTableStillEndsTheThread)
{
    start(0x8003, 10);
    EXPECT_GT(countThreads(), baseline);
    handler->shutdown(false);
    handler = nullptr;
    EXPECT_TRUE(end->waitFor(20000));
}

TEST(AlpRefHandlerToolStates, ANeverStartedHandlerEndsAtShutdownAndClearsAtItsOwnAddress)
{
    RecordingEventLog log;
    FakeYarvSession session;
    TempFolder folder;
    std::ofstream(folder.path("tool.xml")) << table;
    AlpRefHandlerTool* handler = new AlpRefHandlerTool(&log, 10);
    handler->doInitHandler(&session, folder.path("tool.xml"));
    EXPECT_EQ(handler->clearReference("First", false), 0);
    EXPECT_EQ(session.calls().back(), "write 32 0 2 @0: 0 0");
    int32_t words = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(handler->getNumberOfWord("First", words), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(words, 2);
    // Without its thread nothing can verify: the update answers "failed" at once.
    EXPECT_EQ(handler->updateChecksum("First"), 0);
    EXPECT_EQ(session.calls().back(), "updateChecksum 1 @0");
    // Deleted by its own shutdown: the leak check of the sanitizer run tells.
    handler->shutdown(true);
}

#ifdef OVIK_DOCK_SIM

namespace
{

std::string tempName(const char* name)
{
    return yarvtest::scratchFile("alpref", name);
}

// One reference of the sample tool table for each checksum group, as the simulated
// tool holds them: number, words, group.
struct SampleReference
{
    const char* name;
    int number;
    int words;
    int group;
};
const SampleReference sampleReferences[] = {{"HWSerialNumber", 40, 3, 1},
                                            {"ToolMaxSpeed", 46, 2, 2},
                                            {"OffsetCMT", 52, 4, 3},
                                            {"MotorType", 62, 1, 4},
                                            {"WarrantyDate", 230, 2, 5},
                                            {"Standby delay", 71, 1, 6},
                                            {"Torque Filter frequency", 77, 2, 7},
                                            {"ToolbusConfiguration", 81, 4, 8},
                                            {"StartOffThreshold", 92, 6, 9},
                                            {"APList", 101, 64, 10},
                                            {"ToolMutex", 111, 1, 255},
                                            {"BootSW", 120, 3, 0},
                                            {"PSet", 100, 128, 10}};

// The checksums the simulated tool keeps, from its memory file.
std::map<int, std::string> storedChecksums(const std::string& memory)
{
    std::ifstream in(memory);
    std::map<int, std::string> sums;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line))
    {
        if (!line.empty() && line[0] == '[')
        {
            inSection = line == "[checksums]";
            continue;
        }
        const size_t eq = line.find('=');
        if (inSection && eq != std::string::npos)
        {
            sums[std::stoi(line.substr(0, eq))] = line.substr(eq + 1);
        }
    }
    return sums;
}

} // namespace

// Against the simulated tool: the sample table loads, references are read and written
// by name, and each group is updated, then verified by reading back.
TEST(AlpRefHandlerSimulator, EveryChecksumGroupIsUpdatedAndVerified)
{
    const std::string memory = tempName("groups");
    {
        std::ofstream out(memory);
        out << "[tool]\ndevice-type=8003\ndevice-id=4D2\n[references]\n201 group=0: 4 0 7 0 5700 0 0 0\n";
        for (const SampleReference& r : sampleReferences)
        {
            out << r.number << " group=" << (r.group == 255 ? 0 : r.group) << ":";
            for (int i = 0; i < r.words; ++i)
            {
                out << " " << (r.number == 120 ? (i == 0 ? "3" : i == 1 ? "C" : "7") : "0");
            }
            out << "\n";
        }
    }
    StackHarness harness(kSimulatorRetries, 2500, kSimulatorLinkPeriod);
    harness.endConnectionsAtOnce();
    SimulatedDock dock(OVIK_DOCK_SIM, {"--memory", memory, "--log", memory + ".log"});
    PtyTransport transport(dock.path);
    ASSERT_TRUE(transport.isOpen());
    const int baseline = countThreads();
    transport.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8003));
    YarvStackSpecificationPkg::IYarvSession* session = harness.settledSession();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->getDeviceType(), 0x8003);

    AlpRefHandlerTool* handler = new AlpRefHandlerTool(&harness.log, 50);
    handler->initHandler(session, sampleFolder() + "BatteryToolAlpRef_V57.xml");
    OctetData version;
    ASSERT_EQ(handler->readReference("BootSW", version), 0);
    EXPECT_EQ(version.toStdString(), "3.12.7");

    std::map<int, unsigned> sums;
    for (const SampleReference& r : sampleReferences)
    {
        if (r.number == 120)
        {
            continue;
        }
        std::vector<uint8_t> bytes(static_cast<size_t>(r.words) * 2);
        for (size_t i = 0; i < bytes.size(); ++i)
        {
            bytes[i] = static_cast<uint8_t>(r.number + 3 * i);
        }
        OctetData value(bytes.data(), static_cast<uint32_t>(bytes.size()));
        ASSERT_EQ(handler->writeReference(r.name, value, true), 0) << r.name;
        OctetData back;
        ASSERT_EQ(handler->readReference(r.name, back), 0) << r.name;
        EXPECT_EQ(back, OctetData(bytes.data(), static_cast<uint32_t>(bytes.size()))) << r.name;
        if (r.group >= 1 && r.group <= 10)
        {
            // The tool's sum over its group: the ones' complement of the sum of the bytes.
            unsigned sum = 0;
            for (const SampleReference& other : sampleReferences)
            {
                if (other.group == r.group && (other.number == r.number || sums.count(other.number) != 0))
                {
                    for (int i = 0; i < other.words * 2; ++i)
                    {
                        sum += static_cast<uint8_t>(other.number + 3 * i);
                    }
                }
            }
            sums[r.number] = ~sum & 0xFFFF;
        }
    }
    ASSERT_TRUE(dock.sync());
    const std::map<int, std::string> stored = storedChecksums(memory);
    for (const SampleReference& r : sampleReferences)
    {
        if (r.group < 1 || r.group > 10)
        {
            continue;
        }
        char expected[8];
        std::snprintf(expected, sizeof expected, "%04X", sums[r.number]);
        // APList's sum was superseded by PSet's, written later in the same group.
        if (r.number == 101)
        {
            continue;
        }
        ASSERT_EQ(stored.count(r.group), 1u) << r.group;
        EXPECT_EQ(stored.at(r.group), expected) << r.name;
    }
    EXPECT_FALSE(harness.log.contains("error when updating checksum"));

    handler->shutdown(true);
    harness.stack->deleteAllConnection();
    EXPECT_TRUE(harness.log.waitFor("LinkLayerEth is in Terminate state."));
    transport.detach();
    EXPECT_TRUE(waitThreadsBackTo(baseline));
    unlink(memory.c_str());
    unlink((memory + ".log").c_str());
}

#endif
