// Writing the tool's parameters into the simulated tool: the whole set from its mark-up
// text (every reference in order, then the checksum groups), a set stopped by a refused
// write (nothing sealed), a text that does not load (nothing written), one parameter
// from its text, and the device manager's lock, write and reboot around them.
#include "../libKVR7core/IOTextSerializerFactory.h"
#include "BatteryToolManagerYarvSessionParameterValues.h"
#include "ManagerOverSimulator.h"
#include "MarkUpSerializerFactory.h"
#include "StoredDataFixture.h"

#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <sstream>
#include <thread>

#ifdef OVIK_DOCK_SIM

namespace parameterwritessimtest
{

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;
using storeddatatest::referenceBytes;
using storeddatatest::StoredDataOnSimulator;

// Reference numbers of the installed table of API 57.
constexpr int kSerialNumber = 212;
constexpr int kTorqueAmplification = 76;
constexpr int kToolLock = 87;
constexpr int kDebug = 175;
constexpr int kTighteningCounter = 63;
constexpr uint32_t kPSetPassword = 0x5EC0E7A1;

// A parameter set with a value of its own in each field the write takes.
ToolParameters sampleParameters()
{
    ToolParameters p;
    ToolIdentification& id = *p.getItsToolIdentification();
    id.setSManufacturerName("Ovik");
    id.setSModel("KVR7-B");
    id.setSSerialNumber("SN4711");
    id.setSUserComment("line 3");
    id.getProductionDate().setFromDateString("12/03/2024");
    ToolCharacteristics& c = *p.getItsToolCharacteristics();
    c.setRToolNominalTorque(12.5);
    c.setRToolMaximumTorque(20.0);
    c.setRToolMinimumTorque(1.5);
    c.setRToolMaximumSpeed(900);
    c.setRGearRatio(12.5);
    c.setRGearRatioAfterOutput(1.25);
    c.setRSecondGearRatio(0.0003); // 3 once times 10000, not 2.9999...
    const unsigned char status[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    p.getItsToolHMI()->getStatus().append(status, sizeof status);
    for (unsigned int k = 0; k < 3; ++k)
    {
        p.getMaintenanceAlarm(k)->setUiThreshold(100000 + k);
        p.getMaintenanceAlarm(k)->setUiPartialCounter(70000 + k);
    }
    p.getItsToolHMI()->setUiPSetPassword(kPSetPassword);
    p.getItsToolHMI()->setUiCalibrationPassword(0x0BADCAFE);
    p.getItsEmbeddedTorqueTransducer(0)->setUsAmplifierOffset(0x1234);
    p.getMaintenanceAlarm(0)->setSText("gear box");
    p.getItsToolMaintenance()->setUiValidatedLifeTimeForGearBox(5000);
    return p;
}

// The set's mark-up text, through a text serializer that lives as long as the object.
struct ParameterText
{
    IOTextSerializerFactory factory;
    std::string text;
    ParameterText() { EXPECT_TRUE(sampleParameters().readToolParameters(text)); }
};

struct Request
{
    std::string kind; // "write", "read" or "checksum"
    int number = 0;   // reference or group
};

std::vector<Request> parsed(const std::vector<std::string>& lines)
{
    std::vector<Request> out;
    for (const std::string& line : lines)
    {
        std::istringstream in(line);
        Request r;
        in >> r.kind >> r.number;
        out.push_back(r);
    }
    return out;
}

std::vector<int> numbersOf(const std::vector<Request>& requests, const std::string& kind)
{
    std::vector<int> out;
    for (const Request& r : requests)
        if (r.kind == kind && (out.empty() || out.back() != r.number || kind != "write"))
            out.push_back(r.number);
    return out;
}

// The references the whole set goes to, in order (each once, chunks and the two
// halves of a reference counted once).
const std::vector<int> kWholeSetOrder = {210, 211, 212, 213, 214, 215, 216, 112, 217, 43,  44,  45,
                                         46,  47,  218, 60,  72,  62,  92,  31,  219, 220, 221, 71,
                                         77,  40,  222, 80,  231, 75,  223, 76,  225, 224, 54,  53,
                                         52,  93,  226, 70,  232, 233, 234, 227, 228, 235, 237, 61};

// "ToolType", "TorqueAmplification", "SerialNumber", "MotorTune", "MaintenanceDate",
// "UpdateCS6", "UserComment", "ConsumedLifeTime", "TighteningCounter" and "HMI Status"
// name the groups 1 to 10 in the installed table: each group is sealed once, in order.
const std::vector<int> kSealedGroups = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

uint32_t be32Of(const OctetData& d)
{
    const uint8_t* b = d.getData();
    return d.getSize() < 4 ? 0
                           : (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}

} // namespace parameterwritessimtest

using namespace parameterwritessimtest;

TEST(ParameterWritesSim, WholeSetIsWrittenInOrderThenEveryGroupIsSealed)
{
    ParameterText set;
    StoredDataOnSimulator f("", "", {}, 57, 20);
    ASSERT_TRUE(f.ready);
    const size_t start = f.requests().size();
    std::string output;
    int result = -1;
    output = storeddatatest::captured([&] { result = f.session->writeAllParameters(set.text); });
    EXPECT_EQ(result, 0);

    const std::vector<Request> done = parsed(f.requestsFrom(start));
    std::vector<int> written;
    for (const Request& r : done)
        if (r.kind == "write" && (written.empty() || written.back() != r.number))
            written.push_back(r.number);
    EXPECT_EQ(written, kWholeSetOrder);
    // The ten naming references, CS1 to CS10, in their order; each is sealed as the group
    // that the installed table gives it.
    EXPECT_EQ(numbersOf(done, "checksum"), kSealedGroups);
    // Every seal comes after the last write, and each group matched its references.
    size_t lastWrite = 0, firstSeal = done.size();
    for (size_t i = 0; i < done.size(); ++i)
    {
        if (done[i].kind == "write")
            lastWrite = i;
        if (done[i].kind == "checksum" && firstSeal == done.size())
            firstSeal = i;
    }
    EXPECT_LT(lastWrite, firstSeal);
    for (const std::string& line : f.requestsFrom(start))
        if (line.rfind("checksum", 0) == 0)
        {
            EXPECT_NE(line.find(" sealed "), std::string::npos) << line;
        }

    // Read back.
    OctetData d;
    ASSERT_TRUE(f.session->readAlpReference("SerialNumber", d, 0, 0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.getData())), "SN4711");
    ASSERT_TRUE(f.session->readAlpReference("HMI PSet password", d, 0, 0));
    EXPECT_EQ(be32Of(d), kPSetPassword);
    ASSERT_TRUE(f.session->readAlpReference("ProductionDate", d, 0, 0));
    EXPECT_EQ(storeddatatest::hexBytes(storeddatatest::Bytes(d.getData(), d.getData() + 4)), " 12 03 20 24");
    ASSERT_TRUE(f.session->readAlpReference("MaintenanceAlarmText", d, 0, 0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.getData())), "gear box");
    // The references the set fills whole: each holds all the bytes written.
    EXPECT_EQ(referenceBytes(*f.session, "GearRatio"),
              " 00 01 E8 48 00 00 30 D4 00 00 00 03 00 00 00 00"); // 125000, 12500, 3, 0
    EXPECT_EQ(referenceBytes(*f.session, "HMI Status"), " 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10");
    EXPECT_EQ(referenceBytes(*f.session, "MaintenanceAlarmThreshold"),
              " 00 01 86 A0 00 01 86 A1 00 01 86 A2 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(referenceBytes(*f.session, "MaintenanceAlarmCounters"),
              " 00 01 11 70 00 01 11 71 00 01 11 72 00 00 00 00 00 00 00 00 00 00 00 00");
    // The session's model holds the loaded set; the secrets reach no log line.
    EXPECT_EQ(f.session->getItsToolParameters().getItsToolIdentification()->getSSerialNumber(), "SN4711");
    EXPECT_EQ(output.find(std::to_string(kPSetPassword)), std::string::npos);
    EXPECT_EQ(output.find("5EC0E7A1"), std::string::npos);
    EXPECT_EQ(output.find("5ec0e7a1"), std::string::npos);
}

// The counters and the start acknowledgement take the bytes written to them whole, and
// the counters read back as the 32-bit values written.
TEST(ParameterWritesSim, CountersAndTheStartAcknowledgementLandWhole)
{
    StoredDataOnSimulator f("", "", {}, 57, 20);
    ASSERT_TRUE(f.ready);
    BatteryToolManagerYarvSession& s = *f.session;
    EXPECT_EQ(s.writeToolParameter(60, "70000"), 0);
    EXPECT_EQ(s.writeToolParameter(61, "123456"), 0);
    EXPECT_EQ(referenceBytes(s, "TorqueMaxCounter"), " 00 01 11 70 00 01 E2 40");
    ToolMaintenance& maintenance = *s.getItsToolParameters().getItsToolMaintenance();
    maintenance.setUiTorqueMaxCounter(0);
    maintenance.setUiTorqueNominalCounter(0);
    ASSERT_EQ(s.readDynamicParametersFromBT(), 0);
    EXPECT_EQ(maintenance.getUiTorqueMaxCounter(), 70000u);
    EXPECT_EQ(maintenance.getUiTorqueNominalCounter(), 123456u);

    EXPECT_EQ(s.setStartAcknowledge(0x1234, 0x5678), 0);
    EXPECT_EQ(referenceBytes(s, "StartAcknowledge"), " 34 12 78 56");
    // A quotient typed as text goes as the field it names: 0.0003 is 3 ten-thousandths.
    EXPECT_EQ(s.writeToolParameter(39, "0.0003"), 0);
    EXPECT_EQ(referenceBytes(s, "AccessoriesParameters").substr(0, 12), " 00 00 00 03");
}

// A tool whose reference is smaller than the program's table says refuses a write that
// does not fit it: nothing of it lands, and the session reports the failure.
TEST(ParameterWritesSim, AWriteLargerThanTheToolsReferenceIsRefusedWhole)
{
    StoredDataOnSimulator f("", "", {}, 57, 20);
    ASSERT_TRUE(f.ready);
    f.copyInstalledTable({{"UserComment", 40}});
    f.session->init();
    BatteryToolManagerYarvSession& s = *f.session;
    s.getItsToolParameters().getItsToolIdentification()->setSUserComment("held");
    EXPECT_EQ(s.writeToolParameter(0, std::string(50, 'c')), 1);
    OctetData d;
    ASSERT_TRUE(s.readAlpReference("UserComment", d, 0, 32));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.getData())), "line 4 station 2");
    EXPECT_EQ(s.getItsToolParameters().getItsToolIdentification()->getSUserComment(), "held");
    EXPECT_NE(f.frames().find("write beyond reference 213 refused: 26 words at 0, the reference holds 16"),
              std::string::npos);
}

TEST(ParameterWritesSim, RefusedWriteStopsTheSetAndSealsNothing)
{
    ParameterText set;
    StoredDataOnSimulator f("", "", {"--refuse-write", std::to_string(kTorqueAmplification)}, 57, 20);
    ASSERT_TRUE(f.ready);
    // The tool refuses or cuts its answers and holds no busy store: no busy time to
    // outlast between the attempts.
    f.session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    const size_t start = f.requests().size();
    EXPECT_EQ(f.session->writeAllParameters(set.text), 1);
    const std::vector<Request> done = parsed(f.requestsFrom(start));
    std::vector<int> written;
    for (const Request& r : done)
        if (r.kind == "write" && (written.empty() || written.back() != r.number))
            written.push_back(r.number);
    // Everything up to the refused reference (tried again by the session), nothing after.
    const auto refused = std::find(kWholeSetOrder.begin(), kWholeSetOrder.end(), kTorqueAmplification);
    EXPECT_EQ(written, std::vector<int>(kWholeSetOrder.begin(), refused + 1));
    EXPECT_TRUE(numbersOf(done, "checksum").empty());
    EXPECT_EQ(f.memoryText().find("\n1="), std::string::npos) << "group 1 was written and must stay unsealed";
}

TEST(ParameterWritesSim, TextThatDoesNotLoadWritesNothing)
{
    StoredDataOnSimulator f("", "", {}, 57, 20);
    ASSERT_TRUE(f.ready);
    f.session->getItsToolParameters().getItsToolIdentification()->setSSerialNumber("held");
    const size_t start = f.requests().size();
    std::string good;
    {
        IOTextSerializerFactory factory;
        ASSERT_TRUE(sampleParameters().readToolParameters(good));
        EXPECT_EQ(f.session->writeAllParameters("<ConfigFile>\nnot : closed\n"), 1);
    }
    // Without a serializer no text loads at all: a good text is refused the same way.
    EXPECT_EQ(f.session->writeAllParameters(good), 1);
    EXPECT_TRUE(f.requestsFrom(start).empty());
    EXPECT_EQ(f.session->getItsToolParameters().getItsToolIdentification()->getSSerialNumber(), "held");
}

TEST(ParameterWritesSim, OneParameterFromItsText)
{
    StoredDataOnSimulator f("", "", {}, 57, 20);
    ASSERT_TRUE(f.ready);
    BatteryToolManagerYarvSession& s = *f.session;
    OctetData d;

    EXPECT_EQ(s.writeToolParameter(29, "1000"), 0);
    ASSERT_TRUE(s.readAlpReference("TighteningCounter", d, 0, 4));
    EXPECT_EQ(be32Of(d), 1000u);
    EXPECT_EQ(s.getItsToolParameters().getItsToolMaintenance()->getUiNumberOfTights(), 1000u);

    EXPECT_EQ(s.writeToolParameter(7, "SN-9"), 0);
    ASSERT_TRUE(s.readAlpReference("SerialNumber", d, 0, 0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.getData())), "SN-9");

    // A 30-character alarm text takes its 32-byte slot with two zeros; the next slot stays.
    EXPECT_EQ(s.writeToolParameter(67, "second alarm text ...........!"), 0);
    ASSERT_TRUE(s.readAlpReference("MaintenanceAlarmText", d, 0, 0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.getData()) + 32), "second alarm text ...........!");
    EXPECT_EQ(s.getItsToolParameters().getMaintenanceAlarm(1)->getSText(), "second alarm text ...........!");

    // The tool family replaces bits 16 to 19 of the tool type's word.
    EXPECT_EQ(s.writeToolParameter(80, "5"), 0);
    ASSERT_TRUE(s.readAlpReference("ToolType", d, 0, 0));
    EXPECT_EQ((be32Of(d) >> 16) & 0xF, 5u);

    // Each write went out with its group sealed at once.
    const std::vector<std::string> lines = f.requests();
    EXPECT_NE(lines.end(),
              std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("checksum 5 sealed", 0) == 0; }));
}

TEST(ParameterWritesSim, BadParameterTextsAreRefusedAndNothingIsWritten)
{
    StoredDataOnSimulator f("", "", {}, 57, 20);
    ASSERT_TRUE(f.ready);
    BatteryToolManagerYarvSession& s = *f.session;
    const std::string hex127(127, 'A');
    const std::string hexWithBadGroup = std::string(124, '0') + "12G4";
    const struct
    {
        int id;
        std::string text;
        int code;
    } cases[] = {
        {29, "lots", 1},               // not a number
        {2, "", 1},                    // no number at all
        {13, "inf", 1},                // not a finite number
        {6, "31/13/2024", 1},          // no such month
        {27, "2024-03-12", 1},         // not dd/mm/yyyy
        {33, "1/3/2024", 1},           // not two digits each
        {31, hex127, 1},               // short correction table
        {31, hexWithBadGroup, 1},      // a group that is no hexadecimal number
        {66, std::string(32, 'x'), 1}, // would spill into the next alarm's slot
        {80, "16", 1},                 // no such tool family
        {9, "1", 3},                   // known, not writable
        {1, "1", 1},                   // unknown
        {59, "1", 1},                  // unknown
        {-4, "1", 1},                  // unknown
    };
    for (const auto& c : cases)
    {
        const size_t start = f.requests().size();
        EXPECT_EQ(s.writeToolParameter(c.id, c.text), c.code) << c.id << " '" << c.text << "'";
        for (const std::string& line : f.requestsFrom(start))
            EXPECT_NE(line.rfind("write", 0), 0u) << c.id << " '" << c.text << "' wrote: " << line;
    }
    EXPECT_EQ(s.getItsToolParameters().getMaintenanceAlarm(0)->getSText(), "");
}

TEST(ParameterWritesSim, WritesWhileDisconnectingReportTheRefusal)
{
    StoredDataOnSimulator f("", "", {}, 57, 20);
    ASSERT_TRUE(f.ready);
    f.session->setDisconnectingInProgress(true);
    const size_t start = f.requests().size();
    OctetData value(reinterpret_cast<const uint8_t*>("\x00\x01"), 2);
    EXPECT_EQ(f.session->writeAlpReference("ToolMutex", value, false, 0, 0), 21);
    EXPECT_EQ(f.session->writeToolParameter(29, "5"), 1);
    EXPECT_EQ(f.session->setToolMutex(3), 1);
    EXPECT_EQ(f.session->setPlaySound(2), 1);
    EXPECT_TRUE(f.requestsFrom(start).empty());
    f.session->setDisconnectingInProgress(false);
}

// ---- The device manager: tool lock, write, reboot ----

namespace parameterwritessimtest
{
struct ManagerWrite
{
    explicit ManagerWrite(const char* name, std::vector<std::string> options = {},
                          int retries = batmgrtest::kSimulatorRetries)
        : sim(name, 0, 0x8001, "", std::move(options), batmgrtest::kSimulatorLinkTimeout,
              std::string(OVIK_REFERENCE_TABLES) + "/", batmgrtest::kShortChecksumCheckPeriod, retries)
    {
        ready = sim.callback.waitStates(1) && sim.manager->getItsBatteryToolManagerYarvSession() != nullptr;
        std::string version, optional;
        ready = ready && sim.manager->readAPIVersion(version, optional) == 0;
    }
    // The reference writes and seals the simulator carried out, in order.
    std::vector<Request> done() const
    {
        std::vector<std::string> lines;
        for (const std::string& request : yarvtest::simulatorLines(sim.simulatorLog()))
        {
            if (request.compare(0, 5, "write") == 0 || request.compare(0, 8, "checksum") == 0)
                lines.push_back(request);
        }
        return parsed(lines);
    }
    // The parameters the manager reads from the tool now.
    bool readAll(ToolParameters& parameters)
    {
        std::string text;
        return sim.manager->readAllDeviceParameters(0x8001, text, false) == 0 &&
               parameters.writeToolParameters(text);
    }
    std::string referenceBytes(const char* name)
    {
        OctetData d;
        if (!sim.manager->readDeviceAlpRefHandler(name, d, 0))
            return "unread";
        return storeddatatest::hexBytes(storeddatatest::Bytes(d.getData(), d.getData() + d.getSize()));
    }
    batmgrtest::ManagerOverSimulator sim;
    bool ready = false;
};

// The three limits as the tool holds them: two 12-bit readings and an 8-bit one, low
// byte first.
std::string limitBytes(double high, double release, double hot)
{
    ToolParameterValues::ValueBytes bytes;
    bytes.le16(ToolParameterValues::tpmTemperature12Bit(high))
        .le16(ToolParameterValues::tpmTemperature12Bit(release))
        .le16(ToolParameterValues::tpmTemperature8Bit(hot));
    return storeddatatest::hexBytes(bytes.bytes());
}
} // namespace parameterwritessimtest

TEST(ParameterWritesSim, ManagerLocksWritesSealsThenReboots)
{
    ParameterText set;
    ManagerWrite f("pw-manager-whole");
    ASSERT_TRUE(f.ready);
    const size_t start = f.done().size();
    EXPECT_EQ(f.sim.manager->writeAllDeviceParameters(0x8001, set.text), 0);
    std::vector<Request> done = f.done();
    done.erase(done.begin(), done.begin() + static_cast<long>(start));
    ASSERT_FALSE(done.empty());
    EXPECT_EQ(done.front().kind, "write");
    EXPECT_EQ(done.front().number, kToolLock);
    EXPECT_EQ(numbersOf(done, "checksum"), kSealedGroups);
    EXPECT_EQ(done.back().kind, "write");
    EXPECT_EQ(done.back().number, kDebug);
    EXPECT_NE(f.sim.simulatorLog().find("reboot asked"), std::string::npos);
}

TEST(ParameterWritesSim, ManagerDoesNotRebootAfterARefusedWriteOrAFailedLoad)
{
    ParameterText set;
    ManagerWrite f("pw-manager-refused", {"--refuse-write", std::to_string(kSerialNumber)});
    ASSERT_TRUE(f.ready);
    // The tool refuses or cuts its answers and holds no busy store: no busy time to
    // outlast between the attempts.
    f.sim.manager->getItsBatteryToolManagerYarvSession()->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    size_t start = f.done().size();
    EXPECT_EQ(f.sim.manager->writeAllDeviceParameters(0x8005, set.text), 1);
    std::vector<Request> done = f.done();
    done.erase(done.begin(), done.begin() + static_cast<long>(start));
    EXPECT_TRUE(numbersOf(done, "checksum").empty());
    EXPECT_EQ(numbersOf(done, "write").back(), kSerialNumber);
    for (const Request& r : done)
        EXPECT_NE(r.number, kDebug);

    start = f.done().size();
    EXPECT_EQ(f.sim.manager->writeAllDeviceParameters(0x8001, "no mark-up"), 1);
    done = f.done();
    done.erase(done.begin(), done.begin() + static_cast<long>(start));
    // Only the lock went out.
    EXPECT_EQ(numbersOf(done, "write"), std::vector<int>{kToolLock});
    EXPECT_EQ(f.sim.simulatorLog().find("reboot asked"), std::string::npos);
}

// A tool that reboots after one of the set's writes: the writes the stack sends again
// once it is back go through, so the set is whole, then sealed, then the tool reboots.
TEST(ParameterWritesSim, ManagerCarriesTheSetThroughAToolThatRebootsMidWrite)
{
    ParameterText set;
    ManagerWrite f("pw-manager-reboot", {"--reboot-after-write", std::to_string(kSerialNumber)});
    ASSERT_TRUE(f.ready);
    const size_t start = f.done().size();
    // The request that meets the restart is sent again after 600 ms, not the live 2.5 s,
    // which still leaves an answer of the tool time to come before its request is resent;
    // its resends still outlast a tool that answers seconds late.
    f.sim.manager->getItsBatteryToolManagerYarvSession()->setTimeoutSession(600);
    EXPECT_EQ(f.sim.manager->writeAllDeviceParameters(0x8001, set.text), 0);
    EXPECT_NE(f.sim.simulatorLog().find("fault: the tool restarts after its write of reference 212"),
              std::string::npos);
    std::vector<Request> done = f.done();
    done.erase(done.begin(), done.begin() + static_cast<long>(start));
    std::vector<int> written = numbersOf(done, "write");
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ(written.front(), kToolLock);
    EXPECT_EQ(written.back(), kDebug);
    EXPECT_EQ(std::vector<int>(written.begin() + 1, written.end() - 1), kWholeSetOrder);
    EXPECT_EQ(numbersOf(done, "checksum"), kSealedGroups);
    EXPECT_NE(f.sim.simulatorLog().find("reboot asked"), std::string::npos);
}

// A tool that falls silent in the middle of the set and speaks again once the stack has
// given up on its link: the write fails, nothing is sealed and no reboot is asked; the
// tool holds the references written before the silence.
TEST(ParameterWritesSim, ManagerStopsUnsealedWhenTheToolFallsSilentMidWrite)
{
    ParameterText set;
    // Six sends: the link goes after as many missed frames, 0.9 s, which each request of the
    // set before the silence also waits at most.
    ManagerWrite f("pw-manager-silent", {}, 6);
    ASSERT_TRUE(f.ready);
    const size_t start = f.done().size();
    // Unanswered requests give up after a few short resends.
    f.sim.manager->getItsBatteryToolManagerYarvSession()->setTimeoutSession(150);
    std::atomic<bool> bStopped{false};
    std::thread silencer(
        [&]
        {
            if (yarvtest::waitUntil(
                    [&] { return f.sim.simulatorLog().find(" .. write 212") != std::string::npos; }))
                bStopped = ::kill(f.sim.dock->pid, SIGSTOP) == 0;
        });
    EXPECT_EQ(f.sim.manager->writeAllDeviceParameters(0x8001, set.text), 1);
    silencer.join();
    ASSERT_TRUE(bStopped);
    // The link is gone; the tool answers what it was sent meanwhile.
    EXPECT_TRUE(f.sim.log.waitFor("LinkLayerEth is in DisconnectLink state."));
    ::kill(f.sim.dock->pid, SIGCONT);
    std::vector<Request> done = f.done();
    done.erase(done.begin(), done.begin() + static_cast<long>(start));
    EXPECT_TRUE(numbersOf(done, "checksum").empty());
    const std::vector<int> written = numbersOf(done, "write");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), kToolLock);
    EXPECT_NE(std::find(written.begin(), written.end(), kSerialNumber), written.end());
    EXPECT_EQ(std::find(written.begin(), written.end(), kDebug), written.end());
    EXPECT_EQ(f.sim.simulatorLog().find("reboot asked"), std::string::npos);
    EXPECT_EQ(batmgrtest::readWholeFile(f.sim.memory).find("\n1="), std::string::npos)
        << "no group may be sealed";
    EXPECT_TRUE(f.sim.end());
}

TEST(ParameterWritesSim, ManagerRefusesAOneParameterWriteWhileTheToolRuns)
{
    ManagerWrite f("pw-manager-running");
    ASSERT_TRUE(f.ready);
    f.sim.callback.toolRunning = true;
    EXPECT_EQ(f.sim.manager->writeDeviceParameter(0x8005, kTighteningCounter, "7"), 4);
    f.sim.callback.toolRunning = false;
    f.sim.callback.runningAnswer = 1;
    EXPECT_EQ(f.sim.manager->writeDeviceParameter(0x8001, kTighteningCounter, "7"), 1);
    f.sim.callback.runningAnswer = 0;
    EXPECT_EQ(f.sim.manager->writeDeviceParameter(0x8001, 29, "7"), 0);
    EXPECT_EQ(f.sim.manager->writeDeviceParameter(0x8001, 66, std::string(40, 'y')), 1);
}

// The manager reads the tool again after its own writes, on the same connection: what
// the tool holds comes back, not the text remembered from before the write (whose
// signature the write leaves as it was). A limit written alone goes as the same reading
// as in the whole set, and reads back the same through both reads. The tool refuses the
// reboot that follows the whole set, so its session stays.
TEST(ParameterWritesSim, ManagerReadsTheToolAfterItsOwnWrites)
{
    MarkUpSerializerFactory factory;
    ManagerWrite f("pw-manager-read-after", {"--tool-state-fault", "refuse-write:Debug"});
    ASSERT_TRUE(f.ready);
    auto& manager = *f.sim.manager;
    // The refused reboot is tried again after 10 ms: the tool holds no busy store.
    manager.getItsBatteryToolManagerYarvSession()->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    ToolParameters before;
    ASSERT_TRUE(f.readAll(before));
    ASSERT_EQ(before.getItsToolHMI()->getUiPSetPassword(), 1234u);
    const std::string signature = manager.getItsToolHistory().getLastSignature();
    ASSERT_FALSE(signature.empty());

    ToolParameters changed(before);
    changed.getItsToolHMI()->setUiPSetPassword(4242421);
    changed.getItsToolHMI()->setUiCalibrationPassword(7654321);
    changed.getItsToolLights()->setUiPWMRatioForYellowLed(20);
    changed.getItsToolLights()->setUiPWMRatioForFrontGreenLed(90);
    TemperatureSupervision& limits = *changed.getItsTemperatureSupervision();
    limits.setRHighMotorTempLimit(90);
    limits.setRTempAlarmReleaseLimit(60);
    limits.setRHotMotorTempLimit(110);
    std::string text;
    ASSERT_TRUE(changed.readToolParameters(text));
    ASSERT_EQ(manager.writeAllDeviceParameters(0x8001, text), 0);
    EXPECT_NE(f.sim.simulatorLog().find("fault: write of reference 175 refused"), std::string::npos);

    ToolParameters after;
    ASSERT_TRUE(f.readAll(after));
    EXPECT_EQ(manager.getItsToolHistory().getLastSignature(), signature);
    EXPECT_EQ(after.getItsToolHMI()->getUiPSetPassword(), 4242421u);
    EXPECT_EQ(after.getItsToolHMI()->getUiCalibrationPassword(), 7654321u);
    EXPECT_EQ(after.getItsToolLights()->getUiPWMRatioForYellowLed(), 20u);
    EXPECT_EQ(after.getItsToolLights()->getUiPWMRatioForFrontGreenLed(), 90u);
    EXPECT_DOUBLE_EQ(after.getItsTemperatureSupervision()->getRHighMotorTempLimit(), 90.0);
    EXPECT_DOUBLE_EQ(after.getItsTemperatureSupervision()->getRTempAlarmReleaseLimit(), 60.0);
    EXPECT_DOUBLE_EQ(after.getItsTemperatureSupervision()->getRHotMotorTempLimit(), 110.0);
    EXPECT_EQ(f.referenceBytes("HMI PSet password"), " 00 40 BB F5");
    const std::string wholeSetLimits = f.referenceBytes("TemperatureLimits");
    EXPECT_EQ(wholeSetLimits, limitBytes(90, 60, 110));

    // One limit at a time: each reads back through the one-parameter read and the full
    // one, and the tool holds the reading the whole set writes for it.
    const struct
    {
        int id;
        const char* text;
        double high, release;
        const char* shown;
    } cases[] = {
        {56, "95", 95, 60, "95.000000"},
        {57, "54.6", 95, 55, "55.000000"},
        {56, "90", 90, 55, "90.000000"},
        {57, "60", 90, 60, "60.000000"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(manager.writeDeviceParameter(0x8001, c.id, c.text), 0) << c.id << " " << c.text;
        EXPECT_EQ(f.referenceBytes("TemperatureLimits"), limitBytes(c.high, c.release, 110)) << c.text;
        std::string shown;
        EXPECT_EQ(manager.readDeviceParameter(0x8001, static_cast<unsigned>(c.id), shown), 0);
        EXPECT_EQ(shown, c.shown) << c.id;
        ToolParameters read;
        ASSERT_TRUE(f.readAll(read)) << c.text;
        EXPECT_DOUBLE_EQ(read.getItsTemperatureSupervision()->getRHighMotorTempLimit(), c.high) << c.text;
        EXPECT_DOUBLE_EQ(read.getItsTemperatureSupervision()->getRTempAlarmReleaseLimit(), c.release)
            << c.text;
        EXPECT_DOUBLE_EQ(read.getItsTemperatureSupervision()->getRHotMotorTempLimit(), 110.0) << c.text;
        EXPECT_EQ(read.getItsToolHMI()->getUiPSetPassword(), 4242421u) << c.text;
    }
    // The same limits by either road: the same bytes on the tool.
    EXPECT_EQ(f.referenceBytes("TemperatureLimits"), wholeSetLimits);
    // Another parameter alone is read back too.
    EXPECT_EQ(manager.writeDeviceParameter(0x8001, 7, "B7770001"), 0);
    ToolParameters renamed;
    ASSERT_TRUE(f.readAll(renamed));
    EXPECT_EQ(renamed.getItsToolIdentification()->getSSerialNumber(), "B7770001");
    EXPECT_TRUE(f.sim.end());
}

#endif
