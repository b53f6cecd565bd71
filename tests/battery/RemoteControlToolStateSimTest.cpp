// The session's remote trigger, display buttons, wireless mode, battery, identity and
// state reads, and the manager's remote control, against the simulated tool over the
// stack: the installed reference table, the frames of the tool's API version, and the
// simulator's log of what it was asked.
#include "../frames/FrameTestTools.h"
#include "../yarv/SimulatedDock.h"
#include "../yarv/StackHarness.h"

#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerEvents.h"
#include "BatteryToolManagerYarvSession.h"
#include "ManagerOverSimulator.h"
#include "ScopeOMProtected.h"
#include "SessionTestDevices.h"
#include "TempFolder.h"
#include "ToolContextBT.h"
#include "ToolLocksBT.h"
#include "UniqueIdentifier.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>

#ifdef OVIK_DOCK_SIM

namespace remotecontroltest
{

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;
using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager;

// True when the texts appear in the simulator's log in this order.
bool inOrder(const std::string& log, std::initializer_list<const char*> texts)
{
    size_t at = 0;
    for (const char* text : texts)
    {
        at = log.find(text, at);
        if (at == std::string::npos)
        {
            return false;
        }
        ++at;
    }
    return true;
}

// One memory-file line of a reference: its words, each the two tool bytes high first.
std::string rcReferenceLine(int number, const sessiontest::Bytes& bytes)
{
    std::string line = std::to_string(number) + " group=0:";
    char word[8];
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    {
        std::snprintf(word, sizeof word, " %04X", bytes[i] << 8 | bytes[i + 1]);
        line += word;
    }
    return line + "\n";
}

// CRC-16/KERMIT of the tool's frames, written here from its definition.
uint16_t kermit(const sessiontest::Bytes& bytes, size_t count)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < count; ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
        {
            crc =
                (crc & 1) != 0 ? static_cast<uint16_t>((crc >> 1) ^ 0x8408) : static_cast<uint16_t>(crc >> 1);
        }
    }
    return crc;
}

// A scanned identifier as the scan engine leaves it: size, status 1, length, the text with
// the bytes of each pair exchanged, the CRC high byte first; the reference is 244 bytes.
sessiontest::Bytes identifierFrame(const std::string& text)
{
    const size_t textField = text.size() + (text.size() % 2);
    const size_t size = textField + 6;
    sessiontest::Bytes frame(244, 0);
    frame[0] = static_cast<uint8_t>(size >> 8);
    frame[1] = static_cast<uint8_t>(size);
    frame[2] = 1;
    frame[3] = static_cast<uint8_t>(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        frame[4 + (i ^ 1)] = static_cast<uint8_t>(text[i]);
    }
    const uint16_t crc = kermit(frame, size - 2);
    frame[size - 2] = static_cast<uint8_t>(crc >> 8);
    frame[size - 1] = static_cast<uint8_t>(crc);
    return frame;
}

// The values the tests read, in the memory file (reference numbers of the installed table).
std::string toolValues()
{
    std::string lines;
    lines += "20 group=0: 0800\n";                          // DeviceStatus: ready to run
    lines += "111 group=0: 1234\n";                         // ToolMutex, host order
    lines += "22 group=0: 0010 0000 FFFF FFFF 0000 0000\n"; // SupervisorStatus, host order
    std::string extended = "23 group=0:";
    for (int i = 0; i < 43; ++i)
    {
        char word[8];
        std::snprintf(word, sizeof word, " %04X", i == 22 ? 80 : i == 5 ? 0xBEEF : 0);
        extended += word;
    }
    lines += extended + "\n";
    lines += rcReferenceLine(185, {0x10, 0x00});                                     // PowerSupply: 4096
    lines += rcReferenceLine(186, {0x02, 0x05, 0x5A, 0x63, 0x00, 0x00});             // BatteryInfos
    lines += rcReferenceLine(190, {0x00, 0x00, 0x07, 0x09, 0x00, 0x00});             // ToolContext
    lines += rcReferenceLine(191, {0x00, 0x00, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05}); // ToolEvent counters
    sessiontest::Bytes locks(122, 0);
    const uint8_t entries[] = {0x01, 0x02, 0x00, 0x03, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00};
    std::copy(entries, entries + sizeof entries, locks.begin());
    lines += rcReferenceLine(87, locks); // ToolLock: two locks set
    lines += rcReferenceLine(189, identifierFrame("VIN-42X"));
    return lines;
}

// The simulator and one tool session with the installed table and the frames of an API.
struct SessionOverSimulator : batmgrtest::ToolSessionOverSimulator
{
    explicit SessionOverSimulator(std::vector<std::string> options = {}, uint32_t api = 57)
    {
        ready = yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory, toolValues());
        copyInstalledTable();
        if (connect(options))
        {
            session->instanciateBatteryToolAPIAdapter(api);
            session->updateAlpRefXMLFile(57);
            session->init();
        }
    }
    // Every request packet the tool took after `from` (a place in its log), in the order
    // taken: the link's own frames are none, nor is the resend of a request whose answer
    // came late, which the tool answers again without carrying it out.
    std::vector<std::string> requestsTaken(size_t from) const
    {
        const std::string log = frames();
        std::vector<std::string> lines;
        std::istringstream in(from < log.size() ? log.substr(from) : std::string());
        for (std::string line; std::getline(in, line);)
        {
            lines.push_back(line);
        }
        std::vector<std::string> taken;
        for (size_t i = 0; i < lines.size(); ++i)
        {
            const size_t at = lines[i].find(" RX FF FF 33 ");
            const bool resend = i + 1 < lines.size() && lines[i + 1].find(": answered again") != std::string::npos;
            if (at != std::string::npos && !resend)
            {
                taken.push_back(lines[i].substr(at + 4));
            }
        }
        return taken;
    }
    sessiontest::Bytes mode()
    {
        OctetData data;
        return session->readAlpReference("Mode", data, 0, 4) ? sessiontest::bytesOf(data)
                                                             : sessiontest::Bytes();
    }
};

// The core log lines caught while it lives.
class CapturedLog : public frametest::LogCapture
{
public:
    bool has(const std::string& message) { return text().find(message) != std::string::npos; }
};

// The manager over the simulator with the test's tool values, its session given the
// installed table and the frames of its API by the manager's version read.
struct ManagerRemoteOverSimulator : batmgrtest::ManagerOverSimulator
{
    explicit ManagerRemoteOverSimulator(const char* name, std::vector<std::string> options = {},
                                        int linkTimeout = batmgrtest::kSimulatorLinkTimeout,
                                        int retries = batmgrtest::kSimulatorRetries)
        : ManagerOverSimulator(name, 0, 0x8001, toolValues(), options, linkTimeout,
                               std::string(OVIK_REFERENCE_TABLES) + "/", 0, retries)
    {
        std::string version, versionByte;
        connected = seeded && callback.waitStates(1) && manager->readAPIVersion(version, versionByte) == 0;
    }
    BatteryToolManagerYarvSession* session() { return manager->getItsBatteryToolManagerYarvSession(); }
    std::string frames() const { return simulatorLog(); }

    bool connected = false;
};

} // namespace remotecontroltest

using namespace remotecontroltest;

// Each request goes to "Mode" as the tool's API frames it, and the tool's trigger and
// tightening bits follow the presses and releases.
TEST(RemoteControlOnSimulator, TriggerRequestsAreWrittenToModeAndMoveTheToolsState)
{
    SessionOverSimulator sim;
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    BatteryToolManagerYarvSession& session = *sim.session;

    EXPECT_FALSE(session.isTighteningRunning());
    EXPECT_TRUE(session.isToolReadyToRun());
    // A release while no tightening runs returns once written.
    EXPECT_EQ(session.remoteControlUnpressTrigger(), 0);
    EXPECT_EQ(sim.mode(), (sessiontest::Bytes{0x02, 0x10, 0x00, 0x00}));

    EXPECT_EQ(session.remoteControlPressTriggerFixture(), 0);
    EXPECT_EQ(sim.mode(), (sessiontest::Bytes{0x06, 0x10, 0x00, 0x01}));
    EXPECT_TRUE(session.isTighteningRunning());
    EXPECT_EQ(session.remoteControlUnpressTriggerFixture(), 0);
    EXPECT_EQ(sim.mode(), (sessiontest::Bytes{0x06, 0x10, 0x00, 0x00}));
    EXPECT_FALSE(session.isTighteningRunning());

    EXPECT_EQ(session.remoteControlPressTrigger(), 0);
    EXPECT_EQ(sim.mode(), (sessiontest::Bytes{0x02, 0x10, 0x03, 0xB6}));
    EXPECT_TRUE(session.isTighteningRunning());
    EXPECT_TRUE(sim.end());

    EXPECT_TRUE(inOrder(sim.frames(), {"mode: trigger released", "mode: fixture trigger pressed (1)",
                                       "mode: fixture trigger released", "mode: trigger pressed (950)"}));
}

// A tightening that never ends after the release: the wait for its result is bounded,
// the trigger stays released, and the session answers again.
TEST(RemoteControlOnSimulator, ReleaseWaitsForTheRunningTighteningOnlySoLong)
{
    SessionOverSimulator sim({"--tool-state-fault", "stuck", "--presses-per-result", "0"});
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    ASSERT_EQ(sim.session->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(sim.session->isTighteningRunning());
    // A shorter bound than the session's own (its default is checked on a fresh session):
    // the stuck tool gives no result however long the wait, so only the bound ends it.
    sim.session->setReleaseResultWaitMs(400);
    CapturedLog log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sim.session->remoteControlUnpressTrigger(), 0);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(400));
    EXPECT_TRUE(log.has("no result of the running tightening within 400 ms, the trigger is released"));
    EXPECT_EQ(sim.mode(), (sessiontest::Bytes{0x02, 0x10, 0x00, 0x00}));
    EXPECT_TRUE(sim.end());
}

// A tool that goes while the release waits ends the wait at once.
TEST(RemoteControlOnSimulator, ReleaseWaitEndsWhenTheToolGoes)
{
    SessionOverSimulator sim({"--tool-state-fault", "stuck", "--presses-per-result", "0"});
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    ASSERT_EQ(sim.session->remoteControlPressTrigger(), 0);
    // The wait's own bound lies far beyond the wait for its end below, and that far beyond
    // any stall of the machine: the release ends within it only for the tool's going.
    sim.session->setReleaseResultWaitMs(60000);
    CapturedLog log;
    auto release = std::async(std::launch::async, [&] { return sim.session->remoteControlUnpressTrigger(); });
    // The release has written its request once the tool shows it.
    EXPECT_TRUE(
        yarvtest::waitUntil([&] { return sim.frames().find("mode: trigger released") != std::string::npos; }));
    sim.session->setBDisconnecting(true);
    ASSERT_EQ(release.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(release.get(), 0);
    EXPECT_TRUE(log.has("no result of the running tightening before the disconnection, the trigger is released"));
    EXPECT_TRUE(sim.end());
}

TEST(RemoteControlOnSimulator, DisplayButtonsAndWirelessModeAreAskedThroughMode)
{
    SessionOverSimulator sim({"--display-buttons", "50"});
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    BatteryToolManagerYarvSession& session = *sim.session;
    bool b[7] = {false, true, false, true, true, true, true};
    ASSERT_EQ(session.readDisplayButtonsStatus(b[0], b[1], b[2], b[3], b[4], b[5], b[6]), 0);
    EXPECT_EQ(std::vector<bool>(b, b + 7),
              (std::vector<bool>{true, false, true, false, false, false, false}));
    EXPECT_EQ(sim.mode(), (sessiontest::Bytes{0x04, 0x00, 0x00, 0x50}));

    bool standalone = true;
    ASSERT_EQ(session.getWirelessMode(standalone), 0);
    EXPECT_FALSE(standalone);
    // The standalone mode set as the console's wireless command does, then asked again.
    const uint8_t set[] = {0x00, 0x10, 0x00, 0x02};
    OctetData request(set, 4);
    ASSERT_EQ(session.writeAlpReference("Mode", request, false, 0, 4), 0);
    ASSERT_EQ(session.getWirelessMode(standalone), 0);
    EXPECT_TRUE(standalone);
    EXPECT_TRUE(sim.end());
    EXPECT_TRUE(inOrder(sim.frames(), {"mode: display buttons asked", "mode: wireless mode asked",
                                       "mode: wireless mode set to 2", "mode: wireless mode asked"}));
}

TEST(RemoteControlOnSimulator, RefusedModeWritesFailEveryRequest)
{
    SessionOverSimulator sim({"--tool-state-fault", "refuse-write:Mode"});
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    sim.session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    CapturedLog log;
    bool b[7] = {true, true, true, true, true, true, true};
    EXPECT_EQ(sim.session->remoteControlPressTrigger(), 1);
    EXPECT_EQ(sim.session->readDisplayButtonsStatus(b[0], b[1], b[2], b[3], b[4], b[5], b[6]), 1);
    EXPECT_EQ(std::vector<bool>(b, b + 7), std::vector<bool>(7, true));
    bool standalone = false;
    EXPECT_EQ(sim.session->getWirelessMode(standalone), 1);
    EXPECT_TRUE(log.has("Error when writing ref Mode error = "));
    EXPECT_TRUE(sim.end());
    EXPECT_EQ(sim.frames().find("mode: "), std::string::npos);
}

// Without the frames of a version (here 32, before the remote trigger), nothing is written.
TEST(RemoteControlOnSimulator, AnApiWithoutTheFramesWritesNothing)
{
    SessionOverSimulator sim({}, 32);
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    // The stack's own requests after it found the tool (its reset timer) are over.
    ASSERT_TRUE(sim.harness.log.waitFor("Status subscription failure."));
    CapturedLog log;
    const size_t before = sim.frames().size();
    EXPECT_EQ(sim.session->remoteControlPressTrigger(), 1);
    bool standalone = false;
    EXPECT_EQ(sim.session->getWirelessMode(standalone), 1);
    int type = -1, version = -1, charge = -1, health = -1;
    EXPECT_EQ(sim.session->readBatteryInfos(type, version, charge, health), 12);
    std::string serial = "kept";
    EXPECT_EQ(sim.session->readBatterySerialNumber(serial), 12);
    EXPECT_EQ(serial, "kept");
    // A read of "Mode" after them: the tool takes it, and took nothing before it.
    EXPECT_EQ(sim.mode().size(), 4u);
    const std::vector<std::string> taken = sim.requestsTaken(before);
    ASSERT_EQ(taken.size(), 1u) << testing::PrintToString(taken);
    EXPECT_EQ(yarvtest::simulatorLines(sim.frames().substr(before)), (std::vector<std::string>{"read 31 0 2"}));
    EXPECT_TRUE(log.has("Error while building RemoteControlStart frame"));
    EXPECT_TRUE(log.has("Error while building WirelessMode frame"));
    EXPECT_TRUE(sim.end());
}

TEST(ToolStateOnSimulator, BatteryIdentityAndStateValuesAreDecoded)
{
    SessionOverSimulator sim({"--battery-serial", "BT2-0001234567"});
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    BatteryToolManagerYarvSession& session = *sim.session;

    int voltage = 0;
    ASSERT_EQ(session.getBatteryVoltage(voltage), 0);
    EXPECT_EQ(voltage, 55);
    int type = 0, version = 0, charge = 0, health = 0;
    ASSERT_EQ(session.readBatteryInfos(type, version, charge, health), 0);
    EXPECT_EQ(std::vector<int>({type, version, charge, health}), (std::vector<int>{2, 5, 90, 99}));
    int level = 0;
    ASSERT_EQ(session.getBatteryLevel(level), 0);
    EXPECT_EQ(level, 80);
    int word = 0;
    ASSERT_EQ(session.readSupervisorExtendedStatus(5, word), 0);
    EXPECT_EQ(word, 0xBEEF);
    int mutex = -1;
    ASSERT_EQ(session.getToolMutex(mutex), 0);
    EXPECT_EQ(mutex, 0x1234);
    int first = 0, second = 0;
    ASSERT_EQ(session.readSupervisorStatus(first, second), 0);
    EXPECT_EQ(first, 16);
    EXPECT_EQ(second, 0x1FFF);

    ToolContextBT context;
    ASSERT_EQ(session.readToolContext(context), 0);
    EXPECT_EQ(context.getUiContextValue1(), 9u);
    EXPECT_EQ(context.getUiContextValue2(), 7u);
    std::list<Enum_BTToolEvent> events1, events2;
    int c1 = 0, c2 = 0, c3 = 0;
    bool hasThird = false;
    ASSERT_EQ(session.readToolEvent(events1, events2, c1, c2, c3, hasThird), 0);
    EXPECT_EQ(std::vector<int>({c1, c2, c3}), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(hasThird);
    ToolLocksBT locks;
    ASSERT_EQ(session.readToolLock(locks), 0);
    EXPECT_EQ(locks.getNbLocks(), 2u);
    EXPECT_EQ(locks.getAttribute(), 1);
    EXPECT_TRUE(sim.logger.contains("Read tool locks, NbLocks=2"));
    std::string identifier;
    ASSERT_EQ(session.getIdentifier(identifier), 0);
    EXPECT_EQ(identifier, "VIN-42X");
    UniqueIdentifier protocol;
    const std::string before = protocol.getHexString();
    // A customized-protocol block of size 0: nothing set, nothing refused.
    EXPECT_EQ(session.readCustomizedProtocol(protocol), 0);
    EXPECT_EQ(protocol.getHexString(), before);

    std::string serial;
    ASSERT_EQ(session.readBatterySerialNumber(serial), 0);
    EXPECT_EQ(serial, "BT2-0001234567");
    EXPECT_TRUE(sim.end());
    EXPECT_NE(sim.frames().find("sap: battery serial number asked"), std::string::npos);
}

namespace remotecontroltest
{
struct SerialFault
{
    const char* name;
    const char* fault;
    int code;
    const char* serial;
};

void PrintTo(const SerialFault& c, std::ostream* os)
{
    *os << c.name;
}

class SerialNumberOnSimulator : public ::testing::TestWithParam<SerialFault>
{
};

const SerialFault kSerialFaults[] = {
    {"LengthPastTheField", "long:SAPProtocol", 0, "ABCDEFGHIJKLMNOP"},
    {"AnswerOfAnotherKind", "wrong:SAPProtocol", 1, "kept"},
    // The answer is a minute late, the session reads it back after its short pause: it is
    // not there whatever the machine's speed.
    {"AnswerNotThereYet", "slow:60000", 1, "kept"},
    {"RequestRefused", "refuse-write:SAPProtocol", 1, "kept"},
};
} // namespace remotecontroltest

// The serial-number answer's faults: a length past the 16-byte field is cut to the
// field; an answer of another kind or one not there yet is refused, the text kept.
TEST_P(SerialNumberOnSimulator, AnswerOfTheWrongShape)
{
    const SerialFault& c = GetParam();
    SessionOverSimulator sim({"--tool-state-fault", c.fault, "--battery-serial", "ABCDEFGHIJKLMNOP"});
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    std::string serial = "kept";
    EXPECT_EQ(sim.session->readBatterySerialNumber(serial), c.code);
    EXPECT_EQ(serial, c.serial);
    EXPECT_TRUE(sim.end());
}

INSTANTIATE_TEST_SUITE_P(Faults, SerialNumberOnSimulator, ::testing::ValuesIn(kSerialFaults),
                         [](const ::testing::TestParamInfo<SerialFault>& info)
                         { return std::string(info.param.name); });

TEST(ToolStateOnSimulator, RefusedReadsAnswerOneAndLeaveTheOutputs)
{
    SessionOverSimulator sim({"--tool-state-fault", "refuse-read:PowerSupply", "--tool-state-fault",
                              "refuse-read:DeviceStatus", "--tool-state-fault", "refuse-read:ToolMutex",
                              "--tool-state-fault", "refuse-read:ToolLock"});
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    sim.session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    CapturedLog log;
    int voltage = 7;
    EXPECT_EQ(sim.session->getBatteryVoltage(voltage), 1);
    EXPECT_EQ(voltage, 7);
    int mutex = 7;
    EXPECT_EQ(sim.session->getToolMutex(mutex), 1);
    EXPECT_EQ(mutex, 0);
    EXPECT_FALSE(sim.session->isTighteningRunning());
    EXPECT_FALSE(sim.session->isToolReadyToRun());
    ToolLocksBT locks;
    EXPECT_EQ(sim.session->readToolLock(locks), 1);
    EXPECT_TRUE(log.has("Error when reading ref PowerSupply"));
    EXPECT_TRUE(log.has("Error when reading ref ToolMutex "));
    EXPECT_TRUE(log.has("readDeviceStatus failed!"));
    EXPECT_TRUE(log.has(" readDeviceStatus NOK!"));
    EXPECT_TRUE(log.has("readAlpReference returned false"));
    EXPECT_FALSE(sim.logger.contains("Read tool locks"));
    EXPECT_TRUE(sim.end());
}

TEST(RemoteControlManagerOnSimulator, FixtureModesOutputsAndNandFormatReachTheTool)
{
    // No busy store after each deletion of the format: the store's busy time is its own
    // suite's.
    ManagerRemoteOverSimulator sim("remote-fixture", {"--delete-ms", "0"});
    ASSERT_TRUE(sim.connected);
    BatteryToolYarvDeviceManager& manager = *sim.manager;
    EXPECT_EQ(manager.getDomainNumber(),
              static_cast<int>(sim.session()->getItsIYarvSession()->getSessionId()));
    EXPECT_EQ(manager.readDeviceValue(), 0);

    EXPECT_EQ(manager.remoteControlPressTriggerFixture(), 0);
    EXPECT_EQ(manager.remoteControlUnpressTriggerFixture(), 0);
    EXPECT_EQ(manager.remoteControlSelectMode(3), 0);
    OctetData mode;
    ASSERT_TRUE(sim.session()->readAlpReference("Mode", mode, 0, 4));
    EXPECT_EQ(sessiontest::bytesOf(mode), (sessiontest::Bytes{0x02, 0x00, 0x00, 0x03}));
    // The outputs frame goes whole into "ToolOutputs"; the mode register keeps its request.
    EXPECT_EQ(manager.setToolOutputsControl(5), 0);
    OctetData outputs;
    ASSERT_TRUE(sim.session()->readAlpReference("ToolOutputs", outputs, 0, 0));
    EXPECT_EQ(sessiontest::bytesOf(outputs), (sessiontest::Bytes{0x00, 0x01, 0x00, 0x05}));
    ASSERT_TRUE(sim.session()->readAlpReference("Mode", mode, 0, 4));
    EXPECT_EQ(sessiontest::bytesOf(mode), (sessiontest::Bytes{0x02, 0x00, 0x00, 0x03}));

    uint32_t before = 0, second = 0, third = 0;
    sim.session()->getTimeoutValues(before, second, third);
    EXPECT_EQ(manager.setFormatNAND(0x1234), 0);
    uint32_t after = 0;
    sim.session()->getTimeoutValues(after, second, third);
    EXPECT_EQ(after, before);
    OctetData erase;
    ASSERT_TRUE(sim.session()->readAlpReference("DeleteStoredData", erase, 0, 4));
    // The last of the eight areas.
    EXPECT_EQ(sessiontest::bytesOf(erase), (sessiontest::Bytes{0x58, 0x08, 0x12, 0x34}));
    EXPECT_TRUE(sim.end());
    EXPECT_TRUE(
        inOrder(sim.frames(), {"mode: fixture trigger pressed (1)", "mode: fixture trigger released"}));
}

// A release that the tool refuses: the trigger flag is cleared, the result waiting ends
// all the same, and the caller hears of the failure; nothing presses the trigger again.
TEST(RemoteControlManagerOnSimulator, FailedReleaseStillEndsTheWaitingAndIsReported)
{
    ManagerRemoteOverSimulator sim("remote-refused", {"--tool-state-fault", "refuse-write:Mode"});
    ASSERT_TRUE(sim.connected);
    BatteryToolManagerYarvSession* session = sim.session();
    session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    session->send(new BatteryToolYarvDeviceManagerImplementationPkg::msgStartWaitingForAResult());
    ASSERT_TRUE(yarvtest::waitUntil(
        [&] { return session->getActiveState() == BatteryToolManagerYarvSession::STATE_WAITING; }));
    CapturedLog log;
    EXPECT_EQ(sim.manager->remoteControlUnpressTrigger(), 1);
    EXPECT_FALSE(session->getBTriggerPressed());
    EXPECT_TRUE(yarvtest::waitUntil(
        [&] { return session->getActiveState() == BatteryToolManagerYarvSession::STATE_IDLE; }));
    EXPECT_EQ(sim.manager->remoteControlSelectModeFixture(1), 1);
    EXPECT_TRUE(log.has(" remoteControlUnpressTrigger NOK!"));
    EXPECT_TRUE(log.has(" selectRemoteControlMode NOK!"));
    EXPECT_TRUE(sim.end());
    EXPECT_EQ(sim.frames().find("mode: "), std::string::npos);
}

TEST(RemoteControlManagerOnSimulator, LedPatternTextThatDoesNotLoadLeavesTheToolAlone)
{
    ManagerRemoteOverSimulator sim("remote-leds");
    ASSERT_TRUE(sim.connected);
    CapturedLog log;
    sim.manager->setMultipleLeds(std::string("<AllLedsStatus><itsLedStatus/></AllLedsStatus>"));
    EXPECT_TRUE(log.has(" LedsPattern persistence error !"));
    const std::string help = sim.manager->getHelp({});
    EXPECT_EQ(help.rfind("BatteryToolYarvDeviceManager commands:\n", 0), 0u);
    // 41 command lines and 12 service lines.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 1 + 41 + 12);
    EXPECT_TRUE(sim.end());
    EXPECT_EQ(sim.frames().find("led: "), std::string::npos);
}

// The manager holds its lock while the release waits for the running tightening's result:
// the wait is bounded and the lock is free again when the release returns.
TEST(RemoteControlManagerOnSimulator, ReleaseUnderTheManagerLockIsBoundedAndFreesIt)
{
    ManagerRemoteOverSimulator sim("remote-stuck",
                                   {"--tool-state-fault", "stuck", "--presses-per-result", "0"});
    ASSERT_TRUE(sim.connected);
    {
        ScopeOMProtected lock(&sim.manager->YarvDeviceManager::getGuard());
        lock.lock();
        ASSERT_EQ(sim.session()->remoteControlPressTrigger(), 0);
    }
    // The live bound is the release case's above: a shorter one holds the lock as well.
    sim.session()->setReleaseResultWaitMs(300);
    CapturedLog log;
    EXPECT_EQ(sim.manager->remoteControlUnpressTrigger(), 0);
    // The wait ended at its bound.
    EXPECT_TRUE(log.has("no result of the running tightening within 300 ms, the trigger is released"));
    int domain = -1;
    std::thread other([&] { domain = sim.manager->getDomainNumber(); });
    other.join();
    EXPECT_EQ(domain, static_cast<int>(sim.session()->getItsIYarvSession()->getSessionId()));
    EXPECT_TRUE(sim.end());
    EXPECT_TRUE(inOrder(sim.frames(), {"mode: trigger pressed (950)", "mode: trigger released"}));
}

// The LED requests go to the session's thread, which writes the tool's LED references in
// the order they were asked: the flash with its on and off times, repetitions, intensity
// and the LED's mask.
TEST(RemoteControlManagerOnSimulator, LedRequestsReachTheToolInOrder)
{
    ManagerRemoteOverSimulator sim("remote-led-requests");
    ASSERT_TRUE(sim.connected);
    sim.manager->setLed(0, 1, 2, 3, 0.0);
    EXPECT_EQ(sim.manager->flashTool(0, 2.0, 50, 3, 80), 0);
    EXPECT_TRUE(yarvtest::waitUntil([&] { return sim.frames().find("led: flash") != std::string::npos; }));
    EXPECT_TRUE(inOrder(sim.frames(), {"led: pattern", "led: flash 00FA 00FA 0003 00CC 0002"}));
    EXPECT_TRUE(sim.end());
}

// The reboot request through "Debug": the tool restarts its application and its session
// goes (a new one comes when the dock's link searches the tool again).
TEST(RemoteControlManagerOnSimulator, RebootThroughDebugMakesTheToolGo)
{
    // The restarted tool ignores the link's frames until its link is started again: the
    // link goes after 6 missed frames, 0.9 s, which the requests before also wait at most.
    ManagerRemoteOverSimulator sim("remote-reboot", {"--restart-ms", "300"}, 1000, 6);
    ASSERT_TRUE(sim.connected);
    const size_t before = sim.callback.stateCount();
    {
        ScopeOMProtected lock(&sim.manager->YarvDeviceManager::getGuard());
        lock.lock();
        EXPECT_EQ(sim.session()->setToolReboot(), 0);
    }
    EXPECT_TRUE(sim.callback.monitor.waitFor(
        [&]
        {
            const auto& states = sim.callback.deviceStates;
            return std::any_of(states.begin() + static_cast<long>(before), states.end(),
                               [](const std::pair<int, std::string>& s) { return s.first == 5; });
        }));
    EXPECT_EQ(sim.manager->getItsBatteryToolManagerYarvSession(), nullptr);
    EXPECT_TRUE(inOrder(sim.frames(), {"debug: reboot asked, the tool restarts", "application started"}));
    EXPECT_TRUE(sim.end());
}

TEST(RemoteControlManagerOnSimulator, WithoutAToolEveryRequestAnswersOne)
{
    yarvtest::ensureRuntime();
    BatteryToolYarvDeviceManager manager(3);
    CapturedLog log;
    EXPECT_EQ(manager.remoteControlPressTriggerFixture(), 1);
    EXPECT_EQ(manager.remoteControlUnpressTriggerFixture(), 1);
    EXPECT_EQ(manager.remoteControlUnpressTrigger(), 1);
    EXPECT_EQ(manager.remoteControlSelectMode(1), 1);
    EXPECT_EQ(manager.remoteControlSelectModeFixture(1), 1);
    EXPECT_EQ(manager.setFormatNAND(1), 1);
    EXPECT_EQ(manager.setToolOutputsControl(1), 1);
    EXPECT_EQ(manager.getDomainNumber(), 0);
    EXPECT_EQ(manager.readDeviceValue(), 0);
    EXPECT_TRUE(log.has(" itsBatteryToolManagerYarvSession is NULL !"));
    EXPECT_TRUE(log.has(" setToolOutputsControl is NULL !"));
}

#endif
