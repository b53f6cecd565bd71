#include "DeviceManagerDoubles.h"
#include "FakeDeviceSession.h"
#include "LedRequest.h"
#include "ProgramStateFolder.h"
#include "ScannerManagerYarvSession.h"
#include "SimulatedDock.h"
#include "StackHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace yarvtest;

#ifdef OVIK_DOCK_SIM

namespace
{

std::string tempPath(const std::string& name)
{
    return yarvtest::scratchFile("devmgr_sim", name);
}

std::string words(size_t count, uint16_t value = 0)
{
    std::ostringstream out;
    out << std::hex;
    for (size_t i = 0; i < count; ++i)
    {
        out << " " << value;
    }
    return out.str();
}

// A docked device with the given references (number, group, word count) on a
// pseudo-terminal, and the stack connected to it with the composition root's settings (but
// the link period and sends of the stacks over the simulator).
struct DeviceOnTheDock
{
    DeviceOnTheDock(const char* name, const char* deviceType,
                    const std::vector<std::tuple<int, int, size_t>>& references,
                    YarvStackSpecificationPkg::IYarvStackCallback* manager = nullptr)
        : memory(tempPath(name)), harness(kSimulatorRetries, 2500, kSimulatorLinkPeriod)
    {
        {
            std::ofstream out(memory);
            out << "[tool]\ndevice-type=" << deviceType << "\n[references]\n20 group=0: 0\n65 group=0: 3\n"
                << "199 group=0: 10\n201 group=0:" << words(8) << "\n";
            for (const auto& r : references)
            {
                out << std::get<0>(r) << " group=" << std::get<1>(r) << ":" << words(std::get<2>(r)) << "\n";
            }
        }
        dock.reset(new SimulatedDock(OVIK_DOCK_SIM, {"--memory", memory, "--log", memory + ".log"}));
        transport.reset(new PtyTransport(dock->path));
        baseline = countThreads();
        // The connection ends with the case, without the wait for the tool's reset timer.
        harness.endConnectionsAtOnce();
        if (manager != nullptr)
        {
            harness.stack->setItsIYarvStackCallback(manager);
        }
        transport->attach(harness.stack->registerEthOverRs232Connection(transport.get(), 0, 0x8001));
    }
    ~DeviceOnTheDock()
    {
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    bool endConnection()
    {
        harness.stack->deleteAllConnection();
        const bool ended = harness.log.waitFor("Disconnected session layer.") &&
                           harness.log.waitFor("LinkLayerEth is in Terminate state.");
        transport->detach();
        return ended && waitThreadsBackTo(baseline);
    }
    // The reference's words as the device holds them, through the session.
    std::vector<uint16_t> deviceWords(YarvStackSpecificationPkg::IYarvSession* session, uint16_t reference,
                                      uint16_t count)
    {
        std::vector<uint16_t> value(count, 0xEEEE);
        return session->read(reference, 0, count, value.data(), 0) == 0 ? value : std::vector<uint16_t>();
    }

    std::string memory;
    StackHarness harness;
    std::unique_ptr<SimulatedDock> dock;
    std::unique_ptr<PtyTransport> transport;
    int baseline = 0;
};

} // namespace

TEST(DeviceAccessOnTheDock, AToolSessionWritesItsLedsAndAChecksummedReferenceAndReadsThemBack)
{
    const TableFile table("BatteryToolAlpRef_V57.xml", {{40, "LEDpattern", 6, "", ""},
                                                        {42, "MotorControl", 64, "CS2", "MotorControl"},
                                                        {43, "DateAndTime", 2, "CS3", ""}});
    DeviceOnTheDock dock("tool", "8001", {{40, 0, 6}, {42, 2, 64}, {43, 3, 2}});
    YarvStackSpecificationPkg::IYarvSession* session = dock.harness.settledSession();
    ASSERT_NE(session, nullptr);
    {
        TestToolSession tool(&dock.harness.log, session);
        tool.setAlpRefXmlFile(table.path);
        tool.init();

        AllLedsStatus leds;
        addLed(leds, true, 0, 2, 0, 50);
        addLed(leds, true, 4, 1, 250, 50);
        tool.setMultipleLeds(leds);
        // Green at byte 1 and its copy at byte 6; LED 4 at byte 3, delayed by two slots.
        EXPECT_EQ(dock.deviceWords(session, 40, 6),
                  std::vector<uint16_t>({0x3300, 0xC300, 0x0000, 0x0033, 0x0000, 0x0000}));

        uint8_t block[128];
        for (int i = 0; i < 128; ++i)
        {
            block[i] = static_cast<uint8_t>(0xA0 ^ i);
        }
        // The group update is verified by the handler's thread before the write answers.
        EXPECT_EQ(tool.writeMotorControl(block), 0);
        OctetData back;
        ASSERT_TRUE(tool.readAlpReference("MotorControl", back));
        EXPECT_EQ(Bytes(back.getData(), back.getData() + back.getSize()), Bytes(block, block + 128));
        EXPECT_EQ(tool.writeAlpReferenceFromText("DateAndTime", "ab", 2, true), 0);
        EXPECT_EQ(dock.deviceWords(session, 43, 2), std::vector<uint16_t>({0x6261, 0x0000}));
    }
    EXPECT_TRUE(dock.endConnection());
}

TEST(DeviceAccessOnTheDock, ADockedScannerIsFoundConfiguredAndEndsWithItsConnection)
{
    const std::string root = tempPath("state");
    mkdir(root.c_str(), 0700);
    mkdir((root + "/config").c_str(), 0700);
    mkdir((root + "/config/yarv").c_str(), 0700);
    ProgramStateFolder::setPath(root);
    const std::string tablePath =
        YarvDeviceManagerImplementationPkg::ScannerManagerYarvSession::defaultAlpRefXmlFile();
    {
        TableFile table("reader.xml", {{1, "StatusRegister", 1, "", ""},
                                       {2, "ReceiveFromScanEngine", 125, "", ""},
                                       {3, "Command", 1, "", ""},
                                       {4, "ModeAndMainLEDs", 2, "", ""},
                                       {5, "ConfigurationResetTime", 1, "", ""},
                                       {6, "ScanTimeout", 1, "", ""}});
        rename(table.path.c_str(), tablePath.c_str());
    }
    RecordingEventLog managerLog;
    RecordingCallBack reports;
    TestDeviceManager manager;
    manager.setItsIEventLog(&managerLog);
    manager.setItsIYarvDeviceManagerCallBack(&reports);
    {
        DeviceOnTheDock dock("scanner", "2E",
                             {{1, 0, 1}, {2, 0, 125}, {3, 0, 1}, {4, 0, 2}, {5, 0, 1}, {6, 0, 1}}, &manager);
        ASSERT_TRUE(reports.monitor.waitFor([&] { return !reports.statuses.empty(); }));
        EXPECT_EQ(reports.statuses.front(), 3);
        auto* scanner = manager.getItsScannerManagerYarvSession();
        ASSERT_NE(scanner, nullptr);
        YarvStackSpecificationPkg::IYarvSession* session = scanner->getItsIYarvSession();
        EXPECT_EQ(session->getDeviceType(), 46);
        EXPECT_EQ(dock.deviceWords(session, 4, 2), std::vector<uint16_t>({0x5000, 0xFFFF}));

        // The re-arm after a scan, with the default scan button setting.
        scanner->resetScannerForNewScan();
        EXPECT_EQ(dock.deviceWords(session, 4, 2), std::vector<uint16_t>({0x5004, 0xFFFF}));
        EXPECT_EQ(dock.deviceWords(session, 3, 1), std::vector<uint16_t>({0x0100}));

        EXPECT_TRUE(dock.endConnection());
        // The session's end reached the manager, which removed the scanner.
        EXPECT_TRUE(reports.monitor.waitFor([&] { return reports.statuses.size() >= 2; }));
        EXPECT_EQ(reports.statuses.back(), 7);
        EXPECT_EQ(manager.getItsScannerManagerYarvSession(), nullptr);
    }
    manager.setItsIEventLog(nullptr);
    unlink(tablePath.c_str());
    rmdir((root + "/config/yarv").c_str());
    rmdir((root + "/config").c_str());
    rmdir(root.c_str());
    ProgramStateFolder::setPath("");
}

#endif
