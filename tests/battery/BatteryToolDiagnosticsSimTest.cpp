// Tuning, calibration and trace diagnostics, the torque check and maintenance mode,
// from the device manager through its tool session to ovik-dock-sim: what the tool
// answers, the requests it saw (its frame log) and the mode it is left in.
#include "BatteryManagerTestSupport.h"
#include "ManagerOverSimulator.h"

#include "../yarv/SimulatedDock.h"

#include "ADCDriver3BT.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#ifdef OVIK_DOCK_SIM

using namespace batmgrtest;

namespace diagnosticssim
{

// Words 8 to 11 of the simulated "Mode": in maintenance mode, its services, in legacy mode.
constexpr size_t kModeState = 8;

// Keeps a copy of every tool error reported.
class ErrorRecordingCallback : public RecordingCallback
{
public:
    void reportToolError(ToolError* error) override
    {
        monitor.update([&] { errors.push_back(error != nullptr ? *error : ToolError()); });
    }
    std::vector<ToolError> reported()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return errors;
    }
    std::vector<ToolError> errors;
};

// A session whose display-buttons read fails when asked, the rest as built.
class ButtonsFailingSession : public BatteryToolManagerYarvSession
{
public:
    using BatteryToolManagerYarvSession::BatteryToolManagerYarvSession;
    int readDisplayButtonsStatus(bool& a, bool& b, bool& c, bool& d, bool& e, bool& f, bool& g) override
    {
        return buttonsFail ? 1 : BatteryToolManagerYarvSession::readDisplayButtonsStatus(a, b, c, d, e, f, g);
    }
    int setLegacyMode(bool enable) override
    {
        return legacyAnswer != 0 ? legacyAnswer : BatteryToolManagerYarvSession::setLegacyMode(enable);
    }
    bool buttonsFail = false;
    int legacyAnswer = 0;
};

class DiagnosticsManager : public BatteryToolYarvDeviceManager
{
public:
    DiagnosticsManager() : BatteryToolYarvDeviceManager(3) {}

protected:
    BatteryToolManagerYarvSession* createToolSession(IYarvSession* session) override
    {
        auto* created =
            new ButtonsFailingSession(getItsIEventLog(), this, getItsIBatteryToolManagerCallBack(), session,
                                      1300, getSXmlBTFolder(), 0);
        // The diagnostics keep no stored data: a refused or short answer is tried again soon.
        created->setRetryPauseMs(kRefusalRetryPauseMs);
        return created;
    }
};

// The stack, the manager and its tool session over the simulator, with the tool's
// references of the test in its memory file and the installed reference table.
struct DiagnosticsDock
{
    DiagnosticsDock(const char* name, const std::string& references, std::vector<std::string> options = {})
        : memory(yarvtest::scratchFile("diagsim", name))
    {
        yarvtest::ensureRuntime();
        ready = yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory, references);
        baseline = yarvtest::countThreads();
        manager = new DiagnosticsManager();
        stack = startStackWithManager(log, *manager, callback, loader, yarvtest::sampleFolder(),
                                      kSimulatorLinkTimeout);
        options.insert(options.end(),
                       {"--memory", memory, "--device-type", "8001", "--log", memory + ".log"});
        dock.reset(new yarvtest::SimulatedDock(OVIK_DOCK_SIM, options));
        transport.reset(new yarvtest::PtyTransport(dock->path));
        transport->attach(stack->registerEthOverRs232Connection(transport.get(), 0, 0x8001));
        std::string version, versionByte;
        connected = callback.waitStates(1) && manager->getItsBatteryToolManagerYarvSession() != nullptr &&
                    manager->readAPIVersion(version, versionByte) == 0;
        session = static_cast<ButtonsFailingSession*>(manager->getItsBatteryToolManagerYarvSession());
    }
    ~DiagnosticsDock()
    {
        end();
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    // Everything ends; the simulator's files are then complete.
    bool end()
    {
        if (stack == nullptr)
        {
            return ended;
        }
        const size_t before = callback.stateCount();
        session = nullptr;
        ended = endStackWithManager(
            stack, manager, log, callback, baseline,
            [&]
            {
                return callback.monitor.waitFor(
                    [&] {
                        return callback.deviceStates.size() > before &&
                               callback.deviceStates.back().first == 5;
                    });
            },
            [&] { transport->detach(); });
        dock->stop();
        return ended;
    }
    // The notes of the simulator's frame log that begin with one of the prefixes, in order.
    std::vector<std::string> notes(const std::vector<std::string>& prefixes)
    {
        std::ifstream in(memory + ".log");
        std::vector<std::string> found;
        for (std::string line; std::getline(in, line);)
        {
            // The simulator's notes (" -- "), not its trace of every request (" .. ").
            for (const std::string& prefix : prefixes)
            {
                const size_t at = line.find(" -- " + prefix);
                if (at != std::string::npos)
                {
                    found.push_back(line.substr(at + 4));
                    break;
                }
            }
        }
        return found;
    }
    // The words of a reference as the simulator holds them at the end.
    std::vector<uint16_t> words(int number)
    {
        dock->sync();
        std::ifstream in(memory);
        const std::string head = std::to_string(number) + " group=";
        for (std::string line; std::getline(in, line);)
        {
            if (line.rfind(head, 0) == 0)
            {
                std::istringstream values(line.substr(line.find(':') + 1));
                std::vector<uint16_t> result;
                for (std::string word; values >> word;)
                {
                    result.push_back(static_cast<uint16_t>(std::stoul(word, nullptr, 16)));
                }
                return result;
            }
        }
        return {};
    }
    bool inMaintenanceMode() { return words(31).size() > kModeState && words(31)[kModeState] != 0; }
    bool inLegacyMode() { return words(31).size() > kModeState + 3 && words(31)[kModeState + 3] != 0; }

    std::string memory;
    bool ready = false;
    bool connected = false;
    yarvtest::RecordingEventLog log;
    ErrorRecordingCallback callback;
    RecordingImageLoader loader;
    YarvStackImplementationPkg::YarvStack* stack = nullptr;
    DiagnosticsManager* manager = nullptr;
    ButtonsFailingSession* session = nullptr;
    std::unique_ptr<yarvtest::SimulatedDock> dock;
    std::unique_ptr<yarvtest::PtyTransport> transport;
    int baseline = 0;
    bool ended = false;
};

// "SupervisorStatus" (host order): words 0x0090 0x1234 0x5678 0x9ABC ...
const char* const kSupervisor = "22 group=0: 0090 1234 5678 9ABC 0000 0000\n";

// The 512 bytes of a trace buffer as the words of "Traces_buff" (high byte first).
std::string traceReference(const std::vector<uint8_t>& bytes)
{
    std::string line = "192 group=0:";
    for (size_t i = 0; i < bytes.size(); i += 2)
    {
        char word[8];
        std::snprintf(word, sizeof word, " %02X%02X", bytes[i], bytes[i + 1]);
        line += word;
    }
    return line + "\n";
}

std::vector<uint8_t> traceBuffer(bool withError)
{
    std::vector<uint8_t> b(512, 0);
    b[0] = 0x78, b[1] = 0x56, b[2] = 0x34, b[3] = 0x12; // last time, low byte first
    b[4] = 0x00, b[5] = 0x07;                           // error entry: its time always
    if (withError)
    {
        b[6] = 0x2A, b[7] = 0x01, b[8] = 0x02, b[9] = 0x03;
        b[10] = 0xDE, b[11] = 0xAD, b[12] = 0xBE, b[13] = 0xEF;
    }
    // Entry 1: time 0x0102, line 200, address 0xABCDEF, data 0x11223344.
    const uint8_t first[10] = {0x01, 0x02, 200, 0xAB, 0xCD, 0xEF, 0x11, 0x22, 0x33, 0x44};
    std::copy(first, first + 10, b.begin() + 14);
    b[504] = 0;                               // last position 0: shown as 49
    b[505] = 4, b[506] = 0x10, b[507] = 0xA7; // saved version, revision, build
    b[508] = 0xC3, b[509] = 0x5A;             // CRC/RC
    return b;
}

} // namespace diagnosticssim

using namespace diagnosticssim;

// The status after a motor tuning: the supervisor words, the maintenance status read
// back from "Mode", the buttons, and the tool left out of maintenance mode, in the
// order of requests the tool saw.
TEST(BatteryToolDiagnosticsOverSimulator, StatusAfterMotorTuningEntersAndLeavesMaintenanceMode)
{
    DiagnosticsDock sim("tuning", kSupervisor);
    ASSERT_TRUE(sim.ready);
    ASSERT_TRUE(sim.connected);
    std::string text = "before";
    ASSERT_EQ(sim.session->getStatusAfterMotorTuning(text), 0);
    // The supervisor bytes stay in the tool's order (low byte first) and are shown high
    // byte first. All twelve services: bit 30 and bits 28, 26, ... 6 of the mask.
    const std::string head = "\r\n\r\nSupervisor Status:\r\n0x9000 0x3412 0x7856 0xBC9A \r\n\r\n"
                             "Maintenance Mode Status:\r\n0x0100 0x5555 0x5540 \r\n\r\n"
                             "Buttons Status:\r\n0x0400 ";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - 3), " \r\n");
    ASSERT_TRUE(sim.end());
    EXPECT_FALSE(sim.inMaintenanceMode());
    EXPECT_EQ(sim.notes({"read ", "write ", "maintenance mode"}),
              (std::vector<std::string>{"read SupervisorStatus", "write Mode @0: 0100 5555 5540",
                                        "maintenance mode on, services 55555540", "read Mode",
                                        "write Mode @0: 0000", "write Mode @0: 0400", "read Mode",
                                        "write Mode @0: 0000", "write Mode @0: 0100 0000 0000",
                                        "maintenance mode off"}));
}

// Every failure after the entry still takes the tool out of maintenance mode, so that
// its triggers, its result storage and the rest come back; the caller's text stays.
struct TuningFailure
{
    const char* name;
    std::vector<std::string> options;
    bool buttonsFail;
};

void PrintTo(const TuningFailure& failure, std::ostream* out)
{
    *out << failure.name;
}

class BatteryToolDiagnosticsTuningFailure : public ::testing::TestWithParam<TuningFailure>
{
};

TEST_P(BatteryToolDiagnosticsTuningFailure, StatusAfterMotorTuningLeavesMaintenanceMode)
{
    const TuningFailure& c = GetParam();
    DiagnosticsDock sim(c.name, kSupervisor, c.options);
    ASSERT_TRUE(sim.connected);
    sim.session->buttonsFail = c.buttonsFail;
    std::string text = "kept";
    EXPECT_EQ(sim.session->getStatusAfterMotorTuning(text), 1);
    EXPECT_EQ(text, "kept");
    ASSERT_TRUE(sim.end());
    EXPECT_FALSE(sim.inMaintenanceMode());
    EXPECT_EQ(sim.notes({"maintenance mode"}),
              (std::vector<std::string>{"maintenance mode on, services 55555540", "maintenance mode off"}));
}

INSTANTIATE_TEST_SUITE_P(
    OverSimulator, BatteryToolDiagnosticsTuningFailure,
    ::testing::Values(TuningFailure{"shortmode", {"--diag-fault", "short:Mode"}, false},
                      TuningFailure{
                          "slowmode", {"--diag-fault", "slow:Mode:150", "--diag-fault", "short:Mode"}, false},
                      TuningFailure{"buttons", {}, true}),
    [](const ::testing::TestParamInfo<TuningFailure>& info) { return std::string(info.param.name); });

// A supervisor status the tool cannot give: maintenance mode is never entered.
TEST(BatteryToolDiagnosticsOverSimulator, StatusAfterMotorTuningWithoutSupervisorStatusNeverEnters)
{
    DiagnosticsDock sim("nosupervisor", kSupervisor, {"--diag-fault", "short:SupervisorStatus"});
    ASSERT_TRUE(sim.connected);
    std::string text;
    EXPECT_EQ(sim.session->getStatusAfterMotorTuning(text), 1);
    EXPECT_TRUE(text.empty());
    ASSERT_TRUE(sim.end());
    EXPECT_TRUE(sim.notes({"write Mode", "maintenance mode"}).empty());
}

// The trace buffer: decoded, dumped raw and erased when it holds an error entry.
TEST(BatteryToolDiagnosticsOverSimulator, TraceBufferIsDecodedDumpedAndErasedOnlyWithAnError)
{
    {
        DiagnosticsDock sim("traces", traceReference(traceBuffer(true)));
        ASSERT_TRUE(sim.connected);
        std::string text;
        ASSERT_EQ(sim.session->getLogsAfterMotorTuning(true, text), 0);
        EXPECT_EQ(
            text.rfind("Traces Last Time 0x12345678, Last Position (1 bytes): 49:\r\n\r\n TraceEntry:\r\n"
                       "01 - Time 0x0102 @ 0x?? ABCDEF (line%256= 200) : 0x11223344\r\n"
                       "02 - Time 0x0000 @ 0x?? 000000 (line%256= 0) : 0x00000000\r\n",
                       0),
            0u);
        EXPECT_NE(text.find("49 - Time 0x0000"), std::string::npos);
        EXPECT_NE(text.find("\r\nError read: Time 0x0007 @ 0x?? 010203 (line%256= 42) : 0xDEADBEEF\r\n"),
                  std::string::npos);
        EXPECT_NE(text.find("\r\nbuffer CRC is not checked\r\n\r\nSaved Appli Version :"
                            "\r\n - Version:  \t 0x?? 04\r\n - Revision: \t 0x?? 10"
                            "\r\n - Build:    \t 0x?? A7\r\n - CRC/RC:   \t 0xC35A\r\n"),
                  std::string::npos);
        const size_t raw = text.find("\r\nRaw Trace-Buffer (big endian):");
        ASSERT_NE(raw, std::string::npos);
        EXPECT_EQ(text.substr(raw + 32, 32), "\r\n0x78, 0x56, 0x34, 0x12, 0x00, ");
        size_t lines = 0;
        for (size_t at = text.find("\r\n0x", raw); at != std::string::npos; at = text.find("\r\n0x", at + 1))
        {
            ++lines;
        }
        EXPECT_EQ(lines, 32u);
        EXPECT_EQ(text.substr(text.size() - 25), "\r\n\r\nTrace-Buffer erased\r\n");
        ASSERT_TRUE(sim.end());
        EXPECT_EQ(sim.words(192), std::vector<uint16_t>(256, 0));
        EXPECT_EQ(sim.notes({"write Traces_cmd", "trace buffer erased"}),
                  (std::vector<std::string>{"write Traces_cmd @0: 0800", "trace buffer erased"}));
    }
}

// Only the error entry's time set: a normal read, nothing erased even when asked.
TEST(BatteryToolDiagnosticsOverSimulator, TraceBufferWithoutErrorEntryIsNotErased)
{
    {
        DiagnosticsDock sim("tracesnormal", traceReference(traceBuffer(false)));
        ASSERT_TRUE(sim.connected);
        std::string text;
        ASSERT_EQ(sim.session->getLogsAfterMotorTuning(true, text), 0);
        EXPECT_NE(text.find("\r\nNormal read.\r\n"), std::string::npos);
        EXPECT_EQ(text.find("erased"), std::string::npos);
        ASSERT_TRUE(sim.end());
        EXPECT_TRUE(sim.notes({"write Traces_cmd"}).empty());
    }
}

TEST(BatteryToolDiagnosticsOverSimulator, UnreadableTraceBufferGivesItsMessage)
{
    {
        DiagnosticsDock sim("tracesshort", traceReference(traceBuffer(true)),
                            {"--diag-fault", "short:Traces_buff"});
        ASSERT_TRUE(sim.connected);
        std::string text = "log";
        EXPECT_EQ(sim.session->getLogsAfterMotorTuning(true, text), 1);
        EXPECT_EQ(text, "log\r\nCan't read the Tool Trace-Buffer!\r\n");
    }
    std::string text = "x";
    EXPECT_EQ(BatteryToolManagerYarvSession().readTraces(&text), 1);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(BatteryToolManagerYarvSession().readTraces(nullptr), 1);
}

TEST(BatteryToolDiagnosticsOverSimulator, RefusedTraceEraseGivesItsMessage)
{
    {
        DiagnosticsDock sim("traceserase", traceReference(traceBuffer(true)),
                            {"--diag-fault", "refused:Traces_cmd"});
        ASSERT_TRUE(sim.connected);
        std::string text;
        EXPECT_EQ(sim.session->getLogsAfterMotorTuning(true, text), 1);
        EXPECT_EQ(text.substr(text.size() - 30), "\r\n\r\nCan't erase Trace-Buffer\r\n");
        ASSERT_TRUE(sim.end());
        EXPECT_NE(sim.words(192), std::vector<uint16_t>(256, 0));
    }
}

// Tuning and gyroscope calibration status from "Command", the shunt calibration
// report, the transducer torque, the third ADC driver and the supervisor predicates.
TEST(BatteryToolDiagnosticsOverSimulator, CalibrationAnswersAreDecoded)
{
    const std::string references = std::string(kSupervisor) + "110 group=0: 0085 FFF6 0003 FFFC\n" +
                                   "36 group=0: 1234 ABCD\n" +
                                   "37 group=0: 0001 0002 0003 0004 0005 0006 0007 FFFF\n";
    DiagnosticsDock sim("calibration", references, {"--tuning-status", "1234", "--gyro-status", "0250"});
    ASSERT_TRUE(sim.connected);
    unsigned first = 0, second = 0;
    ASSERT_EQ(sim.session->sendCommand(0x0001), 0);
    ASSERT_EQ(sim.session->getTuningStatus(first, second), 0);
    EXPECT_EQ(first, 0x12u);
    EXPECT_EQ(second, 0x34u);
    ASSERT_EQ(sim.session->sendCommand(0x4000), 0);
    ASSERT_EQ(sim.session->getGyroCalibrationStatus(first, second), 0);
    EXPECT_EQ(first, 0x02u);
    EXPECT_EQ(second, 0x50u);

    int a = 9, b = 9, c = 9, d = 9;
    ASSERT_EQ(sim.session->getShuntCalibrationReport(a, b, c, d), 0);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{0x85, -10, 0, 0}));
    sim.session->getItsToolParameters().getItsTorqueConfiguration()->setIsSecondEmbeddedTorquePresent(true);
    ASSERT_EQ(sim.session->getShuntCalibrationReport(a, b, c, d), 0);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{0x85, -10, 3, -4}));

    ASSERT_EQ(sim.session->readTransducerTorque(first, second), 0);
    EXPECT_EQ(first, 0x1234u);
    EXPECT_EQ(second, 0xABCDu);
    ADCDriver3BT adc;
    ASSERT_EQ(sim.session->readADCDriver3(adc), 0);
    // The frame's own order of the eight words.
    EXPECT_EQ(adc.getIAdcValue1(), 3);
    EXPECT_EQ(adc.getIAdcValue2(), 1);
    EXPECT_EQ(adc.getIAdcValue5(), 0xFFFF);
    EXPECT_EQ(adc.getIAdcValue8(), 2);

    EXPECT_TRUE(sim.session->isCalibrationRunning());
    EXPECT_TRUE(sim.session->isFormatNANDneeded());
    int status = 0, extended = 0;
    ASSERT_EQ(sim.session->readSupervisorStatus(status, extended), 0);
    EXPECT_EQ(status, 0x12340090);
    EXPECT_EQ(extended, 0x9ABC5678 & 0x1FFF);
    EXPECT_EQ(sim.session->checkToolProtection(), 0);
    ASSERT_TRUE(sim.end());
    EXPECT_EQ(sim.notes({"write Command"}),
              (std::vector<std::string>{"write Command @0: 0001", "write Command @0: 4000",
                                        "write Command @0: 1000"}));
}

// Short answers, which the link refuses: 1; the tuning outputs keep their values, the shunt outputs read 0.
TEST(BatteryToolDiagnosticsOverSimulator, ShortCalibrationAnswersFail)
{
    const std::string references =
        std::string(kSupervisor) + "110 group=0: 0085 FFF6 0003 FFFC\n" + "36 group=0: 1234 ABCD\n";
    DiagnosticsDock sim("calibrationshort", references,
                        {"--diag-fault", "short:Command", "--diag-fault", "short:LastShuntCalibration"});
    ASSERT_TRUE(sim.connected);
    unsigned first = 7, second = 7;
    EXPECT_EQ(sim.session->getTuningStatus(first, second), 1);
    EXPECT_EQ(first, 7u);
    int a = 9, b = 9, c = 9, d = 9;
    EXPECT_EQ(sim.session->getShuntCalibrationReport(a, b, c, d), 1);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{0, 0, 0, 0}));
}

// Refused reads and commands: 1 or false.
TEST(BatteryToolDiagnosticsOverSimulator, RefusedCalibrationRequestsFail)
{
    DiagnosticsDock sim("calibrationrefused", kSupervisor,
                        {"--diag-fault", "refused:SupervisorStatus", "--diag-fault", "refused:ADCDriver3"});
    ASSERT_TRUE(sim.connected);
    ADCDriver3BT adc;
    EXPECT_EQ(sim.session->readADCDriver3(adc), 1);
    EXPECT_EQ(adc.getIAdcValue1(), -1);
    EXPECT_FALSE(sim.session->isCalibrationRunning());
}

TEST(BatteryToolDiagnosticsOverSimulator, RefusedToolProtectionCommandFails)
{
    DiagnosticsDock sim("protection", "", {"--diag-fault", "refused:Command"});
    ASSERT_TRUE(sim.connected);
    EXPECT_EQ(sim.session->checkToolProtection(), 1);
}

// The torque check: the command of the kind, the report read, the tool's answer turned
// into the offset and span failures of the reported tool error.
TEST(BatteryToolDiagnosticsOverSimulator, TorqueCheckTurnsTheToolsAnswerIntoFailures)
{
    const char* const shunt = "110 group=0: 0085 FFF6 0000 0000\n";
    {
        DiagnosticsDock sim("torque85", shunt, {"--command-status", "85"});
        ASSERT_TRUE(sim.connected);
        const size_t base = sim.callback.reported().size();
        EXPECT_EQ(sim.manager->setTorqueCheck(1, 0, 0, 7), 0x85);
        const std::vector<ToolError> errors = sim.callback.reported();
        ASSERT_EQ(errors.size(), base + 1);
        EXPECT_TRUE(errors[base].getBToolOffsetFailure());
        EXPECT_FALSE(errors[base].getBToolSpanFailure());
        EXPECT_EQ(errors[base].getIToolOffsetValue(), 0x85);
        EXPECT_EQ(errors[base].getIToolSpanValue(), -10);
        EXPECT_TRUE(sim.manager->getItsToolError()->getBToolOffsetFailure());
        // Kind 4 on a tool whose earlier check failed: the flags cleared first, then the new ones.
        EXPECT_EQ(sim.manager->setTorqueCheck(1, 4, 0, 7), 0x85);
        const std::vector<ToolError> again = sim.callback.reported();
        ASSERT_EQ(again.size(), base + 3);
        EXPECT_FALSE(again[base + 1].getBToolOffsetFailure());
        EXPECT_TRUE(again[base + 2].getBToolOffsetFailure());
        // Skipped evaluation and kind 2: nothing more is reported; kind 2 sends nothing.
        EXPECT_EQ(sim.manager->setTorqueCheck(1, 0, 1, 7), 0x85);
        EXPECT_EQ(sim.manager->setTorqueCheck(1, 2, 0, 7), 0);
        EXPECT_EQ(sim.manager->setTorqueCheck(1, 9, 0, 7), 0);
        EXPECT_EQ(sim.callback.reported().size(), base + 3);
        ASSERT_TRUE(sim.end());
        EXPECT_EQ(sim.notes({"write Command", "torque check", "read LastShuntCalibration"}),
                  (std::vector<std::string>{
                      "write Command @0: 0200", "torque check answered 85", "read LastShuntCalibration",
                      "write Command @0: 0002", "torque check answered 85", "read LastShuntCalibration",
                      "write Command @0: 0200", "torque check answered 85", "read LastShuntCalibration"}));
    }
}

// Accepted after an earlier span failure: one report with both flags cleared; then none.
TEST(BatteryToolDiagnosticsOverSimulator, AcceptedTorqueCheckClearsEarlierFailures)
{
    const char* const shunt = "110 group=0: 0085 FFF6 0000 0000\n";
    {
        DiagnosticsDock sim("torque0", shunt);
        ASSERT_TRUE(sim.connected);
        sim.manager->getItsToolError()->setBToolSpanFailure(true);
        const size_t base = sim.callback.reported().size();
        EXPECT_EQ(sim.manager->setTorqueCheck(1, 0, 0, 7), 0);
        std::vector<ToolError> errors = sim.callback.reported();
        ASSERT_EQ(errors.size(), base + 1);
        EXPECT_FALSE(errors[base].getBToolSpanFailure());
        EXPECT_FALSE(sim.manager->getItsToolError()->getBToolSpanFailure());
        EXPECT_EQ(sim.manager->setTorqueCheck(1, 0, 0, 7), 0);
        EXPECT_EQ(sim.callback.reported().size(), base + 1);
    }
}

// An answer without bit 7: an offset failure.
TEST(BatteryToolDiagnosticsOverSimulator, TorqueCheckAnswerWithoutBit7IsAnOffsetFailure)
{
    const char* const shunt = "110 group=0: 0085 FFF6 0000 0000\n";
    {
        DiagnosticsDock sim("torque40", shunt, {"--command-status", "40"});
        ASSERT_TRUE(sim.connected);
        const size_t base = sim.callback.reported().size();
        EXPECT_EQ(sim.manager->setTorqueCheck(1, 0, 0, 7), 0x40);
        ASSERT_EQ(sim.callback.reported().size(), base + 1);
        EXPECT_TRUE(sim.callback.reported()[base].getBToolOffsetFailure());
        EXPECT_FALSE(sim.callback.reported()[base].getBToolSpanFailure());
    }
}

// Plain maintenance mode: remote control only with B, C, D, F, K and L; the exit clears it
// and the tool holds the mode the requests left.
TEST(BatteryToolDiagnosticsOverSimulator, PlainMaintenanceModeForRemoteControl)
{
    DiagnosticsDock sim("plain", "");
    ASSERT_TRUE(sim.connected);
    using S = Enum_BTMaintenanceService;
    const std::list<S> some = {Enum_BT_MAINTENANCE_NO_START_TRIGGER, Enum_BT_MAINTENANCE_NO_FRONT_TRIGGER};
    ASSERT_EQ(sim.manager->enterMaintenanceMode(some, false, false), 0);
    EXPECT_FALSE(sim.manager->isInMaintenanceMode());
    const std::list<S> remote = {
        Enum_BT_MAINTENANCE_LED_PATTERN,       Enum_BT_MAINTENANCE_IDLE_SCREEN,
        Enum_BT_MAINTENANCE_NO_START_TRIGGER,  Enum_BT_MAINTENANCE_NO_FRONT_TRIGGER,
        Enum_BT_MAINTENANCE_NO_REVERSE_BUTTON, Enum_BT_MAINTENANCE_EXIT_AT_DISCONNECTION,
        Enum_BT_MAINTENANCE_NO_SLEEP};
    ASSERT_EQ(sim.manager->enterMaintenanceMode(remote, false, false), 0);
    EXPECT_TRUE(sim.manager->isInMaintenanceMode());
    EXPECT_FALSE(sim.session->getBLiveResultMode());
    ASSERT_EQ(sim.manager->exitMaintenanceMode(), 0);
    EXPECT_FALSE(sim.manager->isInMaintenanceMode());
    ASSERT_TRUE(sim.end());
    EXPECT_FALSE(sim.inMaintenanceMode());
    EXPECT_EQ(sim.notes({"maintenance mode"}),
              (std::vector<std::string>{"maintenance mode on, services 41400000",
                                        "maintenance mode on, services 55440140", "maintenance mode off"}));
}

// The legacy variant: legacy mode, maintenance mode and the live-result subscription,
// undone by the exit, which also ends remote control.
TEST(BatteryToolDiagnosticsOverSimulator, LegacyMaintenanceModeExitEndsRemoteControl)
{
    DiagnosticsDock sim("legacy", "");
    ASSERT_TRUE(sim.connected);
    const std::list<Enum_BTMaintenanceService> services = {Enum_BT_MAINTENANCE_NO_RESULT_STORAGE};
    const int entered = sim.manager->enterMaintenanceMode(services, true, true);
    // The live-result subscription answers 12 (not offered) or 0: either lets the entry end.
    ASSERT_TRUE(entered == 0 || entered == 12) << entered;
    EXPECT_EQ(sim.manager->isInMaintenanceMode(), entered == 0);
    EXPECT_TRUE(sim.manager->isLegacyMode());
    EXPECT_TRUE(sim.session->getBLiveResultMode());
    // As after an entry for remote control that succeeded.
    sim.manager->setBMaintenanceMode(true);
    const int left = sim.manager->exitMaintenanceMode();
    EXPECT_TRUE(left == 0 || left == 12) << left;
    EXPECT_FALSE(sim.manager->isLegacyMode());
    EXPECT_FALSE(sim.manager->isInMaintenanceMode());
    ASSERT_TRUE(sim.end());
    EXPECT_FALSE(sim.inMaintenanceMode());
    EXPECT_FALSE(sim.inLegacyMode());
    EXPECT_EQ(sim.notes({"maintenance mode", "legacy mode"}),
              (std::vector<std::string>{"legacy mode on", "maintenance mode on, services 40004000",
                                        "legacy mode off", "maintenance mode off"}));
}

// A legacy exit whose legacy step fails still leaves maintenance mode and answers the failure.
TEST(BatteryToolDiagnosticsOverSimulator, LegacyExitLeavesMaintenanceModeWhenAStepFails)
{
    DiagnosticsDock sim("legacyfail", "");
    ASSERT_TRUE(sim.connected);
    const std::list<Enum_BTMaintenanceService> services = {Enum_BT_MAINTENANCE_NO_START_TRIGGER};
    sim.manager->enterMaintenanceMode(services, true, true);
    sim.session->legacyAnswer = 1;
    EXPECT_EQ(sim.manager->exitMaintenanceMode(), 1);
    EXPECT_FALSE(sim.manager->isLegacyMode());
    EXPECT_FALSE(sim.manager->isInMaintenanceMode());
    ASSERT_TRUE(sim.end());
    EXPECT_FALSE(sim.inMaintenanceMode());
}

// Without a tool: 1, and nothing changes.
TEST(BatteryToolDiagnosticsOverSimulator, MaintenanceModeWithoutSessionAnswersOne)
{
    yarvtest::ensureRuntime();
    BatteryToolYarvDeviceManager manager(3);
    EXPECT_EQ(manager.enterMaintenanceMode({Enum_BT_MAINTENANCE_NO_SLEEP}, true, true), 1);
    EXPECT_FALSE(manager.isLegacyMode());
    EXPECT_EQ(manager.exitMaintenanceMode(), 1);
    EXPECT_EQ(manager.activateLegacyMode(true), 1);
    EXPECT_EQ(manager.setTorqueCheck(1, 0, 0, 7), 0);
}

#endif
