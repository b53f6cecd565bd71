// The device manager's console commands that reach the tool: without a tool each says
// so (or refuses its argument count first), and over a simulated tool each answers what
// the tool holds and sends the tool the requests of its operation.
#include "ManagerOverSimulator.h"
#include "OperationTableSupport.h"

#include "ToolCharacteristics.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

using namespace batmgrtest;

namespace consolecommandstest
{

struct ConsoleRow
{
    std::vector<std::string> line;
    std::string answer;
};

// A manager that never saw a tool; its thread is not started.
struct ToollessConsole
{
    ToollessConsole()
    {
        yarvtest::ensureRuntime();
        manager = new BatteryToolYarvDeviceManager(6);
        manager->setItsIBatteryToolManagerCallBack(&callback);
    }
    ~ToollessConsole()
    {
        manager->setItsIBatteryToolManagerCallBack(nullptr);
        delete manager;
    }
    RecordingCallback callback;
    BatteryToolYarvDeviceManager* manager = nullptr;
};

} // namespace consolecommandstest

using namespace consolecommandstest;

TEST(DeviceManagerConsoleCommands, WithoutAToolEachCommandSaysSoOrRefusesItsCount)
{
    ToollessConsole console;
    const std::string none = "No tool connected";
    const std::string bad = "Bad number of parameters";
    const std::vector<ConsoleRow> rows = {
        {{"statusAfterMotorTuning"}, none},
        {{"readTransducerTorque"}, none},
        {{"flushResult"}, none},
        {{"readToolLock"}, none},
        {{"readToolMutex"}, none},
        {{"readToolProtection"}, none},
        {{"setToolProtection"}, none},
        {{"readSelectedPset"}, none},
        {{"selectPSet", "3"}, none},
        {{"selectPSet", "3", "4"}, bad},
        {{"selectAP"}, bad},
        {{"selectAP", "2"}, none},
        {{"getAPList"}, none},
        {{"getPSetList"}, none},
        {{"deletePset", "3"}, none},
        {{"deleteAP", "3", "4"}, bad},
        {{"readTraces"}, none + "\n"},
        {{"readBatInfos"}, none},
        {{"readBatSerial"}, none},
        {{"selectPSetInCalibMode", "2"}, none},
        {{"selectPSetInCalibMode"}, bad},
        {{"setWirelessMode", "1"}, none},
        {{"setWirelessMode"}, bad},
        {{"getWirelessMode"}, none},
        {{"enterMaintenanceMode", "AL"}, none},
        {{"exitMaintenanceMode"}, none},
        // These look for the tool before their count.
        {{"getListGUID"}, none},
        {{"setListGUID", "1"}, none},
        {{"declareUWBTracker"}, none},
        // Needs no tool, but the legacy mode cannot be switched without one.
        {{"setEndurancyMode", "1"}, "Error during activation of endurancy mode !"},
    };
    for (const ConsoleRow& row : rows)
    {
        EXPECT_EQ(console.manager->commandLine(row.line), row.answer) << row.line[0];
    }
    EXPECT_TRUE(console.manager->getBEnduranceMode());
    console.manager->commandLine({"setEndurancyMode", "0"});
    EXPECT_FALSE(console.manager->getBEnduranceMode());
}

#ifdef OVIK_DOCK_SIM

TEST(DeviceManagerConsoleCommandsOverSimulator, CommandsAnswerWhatTheToolHoldsAndSendItsRequests)
{
    ManagerOverSimulator sim("consolecommands", 0, 0x8001,
                             "158 group=0: 0005 0003 0000 0000 0000 0000\n"
                             "36 group=0: 1234 ABCD\n"
                             "111 group=0: 0005\n",
                             // The deletions leave no busy store and the seals are checked
                             // soon: the commands are the case.
                             {"--api", "57", "--delete-ms", "0"}, kSimulatorLinkTimeout,
                             std::string(OVIK_REFERENCE_TABLES) + "/", kShortChecksumCheckPeriod);
    ASSERT_TRUE(sim.seeded);
    ASSERT_TRUE(sim.callback.waitStates(1));
    std::string version, versionByte;
    ASSERT_EQ(sim.manager->readAPIVersion(version, versionByte), 0);

    struct Step
    {
        std::vector<std::string> line;
        std::string answer;
        std::vector<std::string> writes;
    };
    const std::vector<Step> steps = {
        {{"readTransducerTorque"}, "Read Transducter Torque RAW and Zero Point returns: 4660and  43981 ", {}},
        // The five results that "ResultCount" holds.
        // The flush runs under the PSet and curve mutex bits (5 | 6), then clears them (5 & ~6).
        {{"flushResult"},
         "Flush All Result done !",
         {"write 111 0: 0007", "write 131 0: 5200 0005", "write 111 0: 0001"}},
        {{"deletePset", "4"}, "PSet 4 deleted", {"write 131 0: 5001 0004"}},
        {{"deleteAP", "2"}, "AP 2 deleted", {"write 131 0: 4101 0002"}},
        {{"selectPSet", "3"},
         "Select PSet returns Done uiId = 3",
         {"write 162 0: 0003 0001 0000 0000 0000 0000 0000 0000 0000 0000 0000 0001 0101 7000"}},
        {{"readSelectedPset"}, "Read SelectedPset returns uiId : 3", {}},
        {{"selectAP", "2"},
         "Select AP returns Done uiId = 2",
         {"write 161 0: 0002 0000 0000 0000 0000 0000 0000 0000 0000"}},
        {{"readToolProtection"}, "Read Tool Protection : protection found", {"write 30 0: 1000"}},
        {{"readToolMutex"}, "Read ToolMutex returns : \n  - TOOLMUTEX_PG \n ", {}},
        {{"readToolLock"}, "Read ToolLock returns : nb tool locks : 0", {}},
        {{"getAPList"}, "AP list size : 0\n", {}},
        {{"getPSetList"}, "PSet list size : 0\n", {}},
        {{"getWirelessMode"}, "Wireless Mode", {"write 31 0: 0010"}},
        {{"readBatInfos"}, "Read battery infos returns Type <Unknown> Version <0> SOC <0> SOH <0> ", {}},
        {{"readBatSerial"},
         "Read battery serial number returns BT2-0001234567",
         {"write 187 0: 010B 0FFE 0300 0000 0000 0000 0000 0000 0000 0000 0000 1001"}},
        {{"statusAfterMotorTuning"},
         "Status After Motor Tuning returns: \r\n\r\nSupervisor Status:\r\n0x0000 0x0000 0x0000 0x0000 "
         "\r\n\r\nMaintenance Mode Status:\r\n0x0100 0x5555 0x5540 \r\n\r\nButtons Status:\r\n0x0400 0x0000 "
         "\r\n",
         {"write 31 0: 0100 5555 5540", "write 31 0: 0000", "write 31 0: 0400", "write 31 0: 0000",
          "write 31 0: 0100 0000 0000"}},
        // A list GUID written and read back through the stored-data window.
        {{"getListGUID", "0"}, "", {"write 130 0: 004D 0000"}},
        {{"setListGUID", "0", "00112233445566778899AABBCCDDEEFF"},
         "Command Success",
         {"write 130 0: 004D 0000", "write 130 0: 0011 2233 4455 6677 8899 AABB CCDD EEFF",
          "write 130 0: 0000 0000"}},
        {{"getListGUID", "0"}, "00112233445566778899AABBCCDDEEFF", {"write 130 0: 004D 0000"}},
        {{"getListGUID", "7"}, "Unknown type", {}},
        // Services A (0) and L (11) with the legacy mode, and all of it left again.
        {{"enterMaintenanceMode", "AL"},
         "Enter in maintenance mode",
         {"write 31 0: FF00 8000", "write 31 0: 0100 5000 0040"}},
        {{"exitMaintenanceMode"},
         "Exit maintenance mode",
         {"write 31 0: FF00 0000", "write 31 0: 0100 0000 0000"}},
        // The tool's wireless mode tells its numbering; loaded, read back and the result waiting started.
        {{"selectPSetInCalibMode", "1"},
         "Load Pset In Calibration Mode returns Done uiId = 1",
         {"write 31 0: 0010", "write 31 0: 0300 0001", "write 31 0: 0300", "write 31 0: 0010"}},
        // Standalone from here on: the tool then counts as Wendo advanced.
        {{"setWirelessMode", "1"}, "Standalone Mode enabled", {"write 31 0: 0010 0001"}},
        {{"declareUWBTracker", "1"}, "UWB Tracker declared", {"write 80 0: 0000 0001"}},
        // The tool keeps no trace log the session can read.
        {{"readTraces"}, "readTraces returned error\n", {}},
    };
    // A KVR7 battery tool loads calibration PSets in its own numbering.
    sim.manager->getItsBatteryToolManagerYarvSession()
        ->getItsToolParameters()
        .getItsToolCharacteristics()
        ->setTToolFamily(4);
    for (const Step& step : steps)
    {
        const size_t before = sim.simulatorLog().size();
        const std::string answer = sim.manager->commandLine(step.line);
        EXPECT_EQ(answer, step.answer) << step.line[0];
        const std::vector<std::string> writes = facadetest::simulatorWrites(sim.memory + ".log", before);
        EXPECT_EQ(writes, step.writes) << step.line[0];
    }
    EXPECT_TRUE(sim.end());
}

#endif
