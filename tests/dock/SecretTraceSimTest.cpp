// The display's passwords through the dock link: a full read, a full write and a write
// of each password alone against the simulated tool, then every log searched for them.
#include "BatteryToolManagerYarvSession.h"
#include "DockLogCapture.h"
#include "DockRequestSim.h"
#include "Loggable.h"
#include "MarkUpSerializerFactory.h"
#include "OctetData.h"
#include "SecretForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
OctetData passwordBytes(uint32_t value)
{
    const std::vector<uint8_t> bytes = secretforms::bigEndian(value);
    return OctetData(bytes.data(), 4);
}

class SecretTraceOverSimulator : public dockreq::DockRequestSimTest
{
};
} // namespace

TEST_F(SecretTraceOverSimulator, ThePasswordsReachNeitherTheFrameTraceNorTheSimulatorsLog)
{
    MarkUpSerializerFactory factory;
    // 0x5EC0A7 and 0x7E57C0DE held; 4242421 and 0xFFA5C3FF (markers, stuffed) written.
    ASSERT_TRUE(seedDefaultTool("220 group=10: 005E C0A7\n221 group=10: 7E57 C0DE\n"));
    const int level = Loggable::getLogLevel();
    Loggable::setLogLevel(Loggable::DEBUG2);
    // The tool side's checksum checks and retry pauses shortened.
    m_checkPeriodMs = 40;
    m_retryPauseMs = 25;
    testing::internal::CaptureStdout();
    DockLogCapture log;
    ASSERT_NO_FATAL_FAILURE(start({}, DEVICE_TYPE_BATTERY_TOOL));
    ASSERT_EQ(m_connection->ReadAPIVersion(), 0);
    std::string text;
    const Enum_DeviceRwResult read =
        m_connection->readAllDeviceParameters(DEVICE_TYPE_BATTERY_TOOL, text, false);
    auto* manager =
        dynamic_cast<BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager*>(
            m_pLib.load()->getItsIBatteryToolManager());
    ASSERT_NE(manager, nullptr);
    auto* session = manager->getItsBatteryToolManagerYarvSession();
    ASSERT_NE(session, nullptr);
    OctetData pset = passwordBytes(4242421), calibration = passwordBytes(0xFFA5C3FF);
    const uint8_t psetWrite = session->writeAlpReference("HMI PSet password", pset, true, 0, 0);
    const uint8_t calibrationWrite =
        session->writeAlpReference("HMI Calib. password", calibration, true, 0, 0);
    // The full write last: the tool restarts after it.
    const Enum_DeviceRwResult written =
        m_connection->writeAllDeviceParameters(DEVICE_TYPE_BATTERY_TOOL, text);
    m_connection->quit();
    m_connection->wait(kGenerousMs);
    const std::string out = testing::internal::GetCapturedStdout();
    Loggable::setLogLevel(level);
    EXPECT_EQ(read, DEVICE_RW_OK);
    EXPECT_EQ(written, DEVICE_RW_OK);
    EXPECT_EQ(psetWrite, 0);
    EXPECT_EQ(calibrationWrite, 0);

    // The tool took both passwords alone, and those read with the full write.
    const std::vector<std::string> writes = journal();
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "220 0: 005E C0A7"), 1);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "221 0: 7E57 C0DE"), 1);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "220 0: 0040 BBF5"), 1);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "221 0: FFA5 C3FF"), 1);
    // Every frame is traced both ways, some of them masked.
    const QStringList lines = log.all();
    EXPECT_GT(lines.filter("kNest PC=>TOOL : ").filter("**").size(), 3);
    EXPECT_GT(lines.filter("kNest TOOL=>PC : ").filter("**").size(), 1);
    EXPECT_GT(lines.filter("kNest TOOL=>PC : ").size(), 50);
    const std::string program = lines.join("\n").toStdString();
    const std::string sim = simLog().toStdString();
    EXPECT_NE(sim.find(" RX FF FF 33"), std::string::npos);
    EXPECT_NE(sim.find(" ** ** ** **"), std::string::npos);
    EXPECT_NE(sim.find(".. write 220 0: **** ****"), std::string::npos);
    for (const uint32_t secret : {0x5EC0A7u, 0x7E57C0DEu, 4242421u, 0xFFA5C3FFu})
    {
        EXPECT_EQ(secretforms::foundIn(program, secret), "") << secret;
        EXPECT_EQ(secretforms::foundIn(out, secret), "") << secret;
        EXPECT_EQ(secretforms::foundIn(sim, secret), "") << secret;
    }
}
