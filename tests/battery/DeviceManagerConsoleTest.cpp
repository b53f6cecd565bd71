// The device manager's console over a simulated battery tool: the commands whose
// operations read the tool answer what the tool holds.
#include "ManagerOverSimulator.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace batmgrtest;

namespace consoletest
{

// A manager that never saw a tool; its thread is not started.
struct ConsoleWithoutTool
{
    ConsoleWithoutTool()
    {
        yarvtest::ensureRuntime();
        manager = new BatteryToolYarvDeviceManager(5);
        manager->setItsIBatteryToolManagerCallBack(&callback);
    }
    ~ConsoleWithoutTool()
    {
        manager->setItsIBatteryToolManagerCallBack(nullptr);
        delete manager;
    }
    RecordingCallback callback;
    BatteryToolYarvDeviceManager* manager = nullptr;
};

} // namespace consoletest

TEST(DeviceManagerConsole, CommandsThatNeedAToolSayThereIsNone)
{
    consoletest::ConsoleWithoutTool console;
    BatteryToolYarvDeviceManager& manager = *console.manager;
    const std::string invalid = "Invalid command!\r\n\r\n" + manager.help();
    struct Row
    {
        std::vector<std::string> line;
        std::string answer;
    };
    const std::vector<Row> rows = {
        {{"readBatLevel"}, "No tool connected"},
        {{"readResultCount"}, "No tool connected"},
        {{"generateBarcode", "AB12"}, "No tool connected"},
        {{"dt"}, "No tool connected"},
        {{"setTorqueCheck"}, "No tool connected"},
        // Command words are compared exactly.
        {{"readbatlevel"}, invalid},
        {{"readBatLevel "}, invalid},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(manager.commandLine(row.line), row.answer) << row.line[0];
    }
}

#ifdef OVIK_DOCK_SIM

namespace consoletest
{

// A copy of the installed reference table whose extended supervisor status holds all
// its 43 words, as the battery level needs word 22.
void writeTable(const std::string& folder)
{
    std::ifstream in(yarvtest::sampleFolder() + "BatteryToolAlpRef_V57.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    const std::string from = "Name=\"SupervisorExtendedStatus\" Class=\"\" Size=\"4\"";
    const size_t at = table.find(from);
    if (at != std::string::npos)
    {
        table.replace(at, from.size(), "Name=\"SupervisorExtendedStatus\" Class=\"\" Size=\"43\"");
    }
    std::ofstream(folder + "/BatteryToolAlpRef_V57.xml") << table;
}

// The 43 words of the extended supervisor status: word n holds 0x0100 * n, word 22 the level.
std::string extendedStatus(int level)
{
    std::string line = "23 group=0:";
    for (int n = 0; n < 43; ++n)
    {
        char word[8];
        std::snprintf(word, sizeof word, " %04X", n == 22 ? level : 0x0100 * n);
        line += word;
    }
    return line + "\n";
}

} // namespace consoletest

TEST(DeviceManagerConsoleOverSimulator, ToolReadsAnswerWhatTheToolHolds)
{
    TempFolder folder;
    consoletest::writeTable(folder.path());
    ManagerOverSimulator sim("console", 0, 0x8001,
                             "158 group=0: 0005 0009 0003 0001 0000 0007\n" + consoletest::extendedStatus(67),
                             {"--api", "57"}, kSimulatorLinkTimeout, folder.path() + "/");
    ASSERT_TRUE(sim.seeded);
    ASSERT_TRUE(sim.transport->isOpen()) << sim.dock->path;
    ASSERT_TRUE(sim.callback.waitStates(1));
    std::string version, versionByte;
    ASSERT_EQ(sim.manager->readAPIVersion(version, versionByte), 0);
    EXPECT_EQ(version, "57");

    // API 57 counts in twelve bytes: the curve count is that of the OK curves, the third
    // word, as the session reads it; the second word is not read.
    EXPECT_EQ(sim.manager->commandLine({"readResultCount"}),
              "Read ResultCount returns : nbResult = 5\nRead ResultCount returns :  nbCurve = 3");
    uint32_t results = 0, curvesOk = 0, curvesNok = 0, total = 0;
    bool byType = false;
    ASSERT_EQ(sim.manager->readResultCount(results, curvesOk, curvesNok, byType, total), 0);
    EXPECT_EQ(results, 5u);
    EXPECT_EQ(curvesOk, 3u);
    EXPECT_EQ(curvesNok, 1u);
    EXPECT_EQ(sim.manager->commandLine({"readBatLevel"}), "Read battery level returns: 67 %");
    EXPECT_EQ(sim.manager->commandLine({"generateBarcode"}), "Bad number of parameters");
    // The fake identifier reaches the session's dispatch as a push of reference 82,
    // whose handler wants one word: the answer is empty and nothing else happens.
    testing::internal::CaptureStdout();
    const std::string answer = sim.manager->commandLine({"generateBarcode", "A1"});
    const std::string lines = testing::internal::GetCapturedStdout();
    EXPECT_EQ(answer, "");
    EXPECT_NE(lines.find("|getStartAcknowledge|Unexpected size=4"), std::string::npos) << lines;
    EXPECT_TRUE(sim.end());
}

TEST(DeviceManagerConsoleOverSimulator, AShortExtendedStatusIsAnError)
{
    TempFolder folder;
    consoletest::writeTable(folder.path());
    ManagerOverSimulator sim("shortstatus", 0, 0x8001, "23 group=0: 0001 0002 0003 0004\n", {"--api", "57"},
                             2500, folder.path() + "/");
    ASSERT_TRUE(sim.seeded);
    ASSERT_TRUE(sim.callback.waitStates(1));
    std::string version, versionByte;
    ASSERT_EQ(sim.manager->readAPIVersion(version, versionByte), 0);
    EXPECT_EQ(sim.manager->commandLine({"readBatLevel"}), "Read battery level returns error !");
    EXPECT_TRUE(sim.end());
}

#endif
