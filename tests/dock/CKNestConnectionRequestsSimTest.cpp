// The dock connection's requests over the simulated tool: each row's result, the line it
// logs, the reference writes the tool takes in their order and what the tool (or the
// connection) holds afterwards.
#include "ActionResult.h"
#include "CKNestConnection.h"
#include "DockLogCapture.h"
#include "DockRequestSim.h"
#include "Result.h"
#include "TUConfig.h"
#include "TUConfigBT.h"
#include "ToolParameters.h"
#include "UniqueIdentifier.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace requestsimtest
{

// One request: its result, an exact line it logs (empty: none asked), the writes the tool
// takes ("<reference> <word offset>: <words>"; a write ending in "*" is matched up to it),
// and a check of what is held then, run before the writes are compared.
struct SimRow
{
    const char* pcName;
    std::function<int(CKNestConnection&)> call;
    int iResult;
    QString sLine;
    std::vector<std::string> writes;
    std::function<void()> check;
};

// That many words of 0, a blank apart.
std::string zeroWords(int count)
{
    std::string words;
    for (int i = 0; i < count; ++i)
        words += i == 0 ? "0000" : " 0000";
    return words;
}

// A memory-file line of a reference: its words, then zeros up to its size.
std::string referenceLine(int number, int group, const std::string& words, int size)
{
    std::string line = std::to_string(number) + " group=" + std::to_string(group) + ":";
    int given = 0;
    for (size_t at = 0; at < words.size(); at += 5, ++given)
        line += " " + words.substr(at, 4);
    for (; given < size; ++given)
        line += " 0000";
    return line + "\n";
}

// The tool of these cases: ready to run a PSet, a NAND to format, a battery at 80 % and
// 27 V of type 2 version 3, eight ADC values, 150 tightenings, and the identifier "ABC"
// received from its scanner (size 10, status 1, length 3, the text in swapped pairs,
// CRC-16/KERMIT F344).
std::string toolReferences()
{
    return referenceLine(20, 0, "0800", 1) + referenceLine(22, 0, "0080", 6) +
           referenceLine(23, 0, zeroWords(22) + " 0050", 43) +
           referenceLine(37, 0, "0001 0002 0003 0004 0005 0006 0007 0008", 8) +
           referenceLine(63, 5, "0000 0096", 4) + referenceLine(185, 0, "0800", 1) +
           referenceLine(186, 0, "0203 0405", 3) + referenceLine(189, 0, "000A 0103 4241 0043 F344", 122);
}

class RequestsOverSimulator : public dockreq::DockRequestSimTest
{
protected:
    // The tool of these cases with its further references and options, connected as the
    // programming station connects it, its API version read; the tool side's retries and
    // checksum checks shortened; unless told otherwise each deletion keeps the store busy
    // for 50 ms, twice the pause before a refused write is tried again (25 ms unless given).
    void startTool(const std::string& references, const QStringList& options = {"--delete-ms", "50"},
                   int iRetryPauseMs = 25)
    {
        ASSERT_TRUE(seedDefaultTool(toolReferences() + references));
        m_checkPeriodMs = 40;
        m_retryPauseMs = iRetryPauseMs;
        ASSERT_NO_FATAL_FAILURE(start(
            QStringList{"--tuning-status", "0203", "--gyro-status", "0104", "--display-buttons", "0015"} +
                options,
            DEVICE_TYPE_BATTERY_TOOL));
        ASSERT_EQ(m_connection->ReadAPIVersion(), 0);
    }

    void runRows(const std::vector<SimRow>& rows)
    {
        DockLogCapture log;
        for (const SimRow& row : rows)
        {
            const int lines = log.all().size();
            const size_t written = journal().size();
            EXPECT_EQ(row.call(*m_connection), row.iResult) << row.pcName;
            if (!row.sLine.isEmpty())
            {
                EXPECT_TRUE(log.all().mid(lines).contains(row.sLine))
                    << row.pcName << ": " << row.sLine.toStdString() << "\n"
                    << log.all().mid(lines).join("\n").toStdString();
            }
            m_rowLines = log.all().mid(lines);
            if (row.check)
                row.check();
            const std::vector<std::string> all = journal();
            const std::vector<std::string> writes(all.begin() + static_cast<long>(written), all.end());
            EXPECT_TRUE(matches(writes, row.writes)) << row.pcName << ":\n" << joined(writes);
        }
    }

    static bool matches(const std::vector<std::string>& writes, const std::vector<std::string>& expected)
    {
        if (writes.size() != expected.size())
            return false;
        for (size_t i = 0; i < writes.size(); ++i)
        {
            const std::string& want = expected[i];
            const bool prefix = !want.empty() && want.back() == '*';
            if (prefix ? writes[i].compare(0, want.size() - 1, want, 0, want.size() - 1) != 0
                       : writes[i] != want)
                return false;
        }
        return true;
    }
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += "  " + line + "\n";
        return text;
    }
    // The lines the current row has logged, for its check.
    QStringList m_rowLines;

    // The simulator's request-log lines that begin with `start`, from the byte `from` on.
    std::vector<std::string> simLines(int from, const QString& start) const
    {
        std::vector<std::string> lines;
        for (const std::string& request : yarvtest::simulatorLines(simLog().mid(from).toStdString()))
        {
            if (request.rfind(start.toStdString(), 0) == 0)
                lines.push_back(request);
        }
        return lines;
    }
};

} // namespace requestsimtest

using requestsimtest::RequestsOverSimulator;
using requestsimtest::SimRow;

// The production and maintenance requests: counts, the NAND format (skipped once, then
// with the stored results and curves), the counter, protection, motor tuning, calibration,
// the factory reset and the status reads, battery information, display, sound, outputs,
// and the tool parameters read (also as action 1).
TEST_F(RequestsOverSimulator, TheProductionRequestsReachTheTool)
{
    // 10 results, 3 OK and 2 NOK curves, 100 in the tool's life.
    ASSERT_NO_FATAL_FAILURE(startTool("158 group=0: 000A 0000 0003 0002 0000 0064\n"));
    QSignalSpy parameters(m_connection.get(), &CKNestConnection::sig_newToolParameters);
    CKNestConnection& c = *m_connection;
    uint32_t uiFirst = 0, uiSecond = 0;
    int iFirst = 0, iSecond = 0;
    const auto values = [&](uint32_t first, uint32_t second)
    {
        return [&, first, second]
        {
            EXPECT_EQ(uiFirst, first);
            EXPECT_EQ(uiSecond, second);
        };
    };
    const std::vector<std::string> format = {"131 0: 5801 000F", "131 0: 5802 000F", "131 0: 5803 000F",
                                             "131 0: 5804 000F", "131 0: 5805 000F", "131 0: 5806 000F",
                                             "131 0: 5807 000F", "131 0: 5808 000F"};
    Enum_BTBatteryType eType{};
    Enum_BTBatteryVersion eVersion{};
    const std::vector<SimRow> rows = {
        {"isFormatNANDneeded",
         [](CKNestConnection& c) { return int(c.isFormatNANDneeded()); },
         1,
         "CKNestConnection::isFormatNANDneeded() true",
         {},
         nullptr},
        {"getResultCount",
         [&](CKNestConnection& c)
         {
             bool bByType = false;
             uint32_t uiCurvesNok = 0, uiTotal = 0;
             return int(c.getResultCount(uiFirst, uiSecond, uiCurvesNok, bByType, uiTotal));
         },
         0,
         "CKNestConnection::getResultCount() : NbResult:  10 , uiNbCurveOk:  3 , uiNbCurveNOK:  2 , "
         "bCurveByType:  true , uiNbTotalResult:  100",
         {},
         values(10, 3)},
        {"FormatNAND skipped",
         [](CKNestConnection& c)
         {
             c.setStepEnabled(false);
             return int(c.FormatNAND());
         },
         0,
         "CKNestConnection::FormatNAND() : step not done",
         {},
         [&] { EXPECT_TRUE(c.isStepEnabled()); }},
        {"FormatNAND", [](CKNestConnection& c) { return int(c.FormatNAND()); }, 0,
         "CKNestConnection::FormatNAND() : ok", format, nullptr},
        {"ClearTighteningCounter",
         [](CKNestConnection& c) { return c.ClearTighteningCounter(); },
         0,
         "CKNestConnection::ClearTighteningCounter() : ok",
         {"30 0: 0100 0096"},
         nullptr},
        {"SetToolProtection",
         [](CKNestConnection& c) { return c.SetToolProtection(); },
         0,
         "CKNestConnection::SetToolProtection() : DEVICE_RW_OK",
         {"30 0: 1000 0000"},
         nullptr},
        {"CheckToolProtection",
         [](CKNestConnection& c) { return int(c.CheckToolProtection()); },
         1,
         "CKNestConnection::CheckToolProtection() : DEVICE_RW_OK",
         {"30 0: 1000"},
         nullptr},
        {"RunMotorTuning",
         [](CKNestConnection& c) { return c.RunMotorTuning(true); },
         0,
         "CKNestConnection::RunMotorTuning() : DEVICE_RW_OK",
         {"30 0: 0001"},
         nullptr},
        {"getTuningStatus",
         [&](CKNestConnection& c) { return int(c.getTuningStatus(uiFirst, uiSecond)); },
         0,
         "CKNestConnection::getTuningStatus() : uiProgression : 3",
         {},
         values(2, 3)},
        {"StopMotorTuning",
         [](CKNestConnection& c) { return c.StopMotorTuning(); },
         0,
         "CKNestConnection::StopMotorTuning() : DEVICE_RW_OK",
         {"30 0: 0000"},
         nullptr},
        {"SetTorqueCalibration",
         [](CKNestConnection& c) { return c.SetTorqueCalibration(); },
         0,
         "CKNestConnection::SetTorqueCalibration()  : ok",
         {"30 0: 0002"},
         nullptr},
        // The seventh and the fourth value of the record (offsets 12 and 6).
        {"ReadADCDriver3",
         [&](CKNestConnection& c) { return c.ReadADCDriver3(iFirst, iSecond); },
         0,
         "",
         {},
         [&]
         {
             EXPECT_EQ(iFirst, 6);
             EXPECT_EQ(iSecond, 5);
         }},
        {"sendResetToFactory",
         [](CKNestConnection& c) { return int(c.sendResetToFactory()); },
         0,
         "CKNestConnection::sendResetToFactory() : ok",
         {"30 0: 0010 000F"},
         nullptr},
        // Read from bytes 2 and 3 of the command register, which the reset left there.
        {"getResetToFactoryStatus",
         [&](CKNestConnection& c) { return int(c.getResetToFactoryStatus(uiFirst, uiSecond)); },
         0,
         "CKNestConnection::getResetToFactoryStatus() : DEVICE_RW_OK",
         {},
         values(0, 15)},
        {"sendStartGyroCalibration",
         [](CKNestConnection& c) { return int(c.sendStartGyroCalibration()); },
         0,
         "CKNestConnection::sendStartGyroCalibration() : ok",
         {"30 0: 4000"},
         nullptr},
        {"getGyroCalibrationStatus",
         [&](CKNestConnection& c) { return int(c.getGyroCalibrationStatus(uiFirst, uiSecond)); },
         0,
         "CKNestConnection::getGyroCalibrationStatus() : uiStatus : 1",
         {},
         values(1, 4)},
        {"sendGetBatteryInfos",
         [&](CKNestConnection& c) { return int(c.sendGetBatteryInfos(eType, eVersion)); },
         0,
         "CKNestConnection::sendGetBatteryInfos() : eBatteryVersion : 3",
         {},
         [&] { EXPECT_EQ(int(eType), 2); }},
        {"DisplayMessage",
         [](CKNestConnection& c) { return c.DisplayMessage(); },
         0,
         "",
         {"30 0: 0004 0000"},
         nullptr},
        {"PlaySound",
         [](CKNestConnection& c) { return c.PlaySound(3); },
         0,
         "",
         {"30 0: 0008 0003"},
         nullptr},
        // The tool side writes the whole outputs frame into "ToolOutputs".
        {"SetToolOutputs",
         [](CKNestConnection& c) { return c.SetToolOutputs(5); },
         0,
         "",
         {"34 0: 0001 0005"},
         nullptr},
        {"ReadStaticOrDynamicToolParameters",
         [](CKNestConnection& c) { return c.ReadStaticOrDynamicToolParameters(); },
         0,
         "CKNestConnection::ReadStaticOrDynamicToolParameters() : ok",
         {},
         [&]
         {
             EXPECT_EQ(parameters.count(), 1);
             EXPECT_TRUE(c.areToolParametersRead());
             ASSERT_NE(c.getToolParameters(), nullptr);
             EXPECT_EQ(c.GetApplicationVersion(), "4.0.7");
         }},
        // A second read takes only what changes; the parameters are kept anew.
        {"action 1",
         [](CKNestConnection& c)
         {
             c.ProcessAction(1, QString(), QString());
             return 0;
         },
         0,
         "CKNestConnection::ReadStaticOrDynamicToolParameters() : ok",
         {},
         [&]
         {
             EXPECT_EQ(parameters.count(), 2);
             ASSERT_NE(c.getToolParameters(), nullptr);
             EXPECT_EQ(c.GetApplicationVersion(), "4.0.7");
         }},
        {"ReadAPIVersion",
         [](CKNestConnection& c) { return c.ReadAPIVersion(); },
         0,
         "CKNestConnection::ReadAPIVersion() : ok - MainAPI:  57  - OptionalAPI:  0",
         {},
         nullptr},
    };
    runRows(rows);
}

// The parameter, program, result and remote-control requests: the checksums (skipped
// once, then the ten groups in order), PSets and local programs, the tightening-unit
// parameters written and read back, remote control refused outside maintenance mode and
// then pressing a tightening that is read and flushed, the display, the battery, the API
// check, the communication speed, the scanner's identifier and the wireless mode.
TEST_F(RequestsOverSimulator, TheParameterProgramAndRemoteControlRequestsReachTheTool)
{
    ASSERT_NO_FATAL_FAILURE(startTool(std::string()));
    CKNestConnection& c = *m_connection;
    int from = 0;
    uint32_t uiValue = 0;
    bool bFlag = false;
    std::string sText;
    UniqueIdentifier guid;
    TUConfig unit(0, 2);
    Result result;
    int iCorrupted = -1;
    // The services remote control asks for.
    std::list<Enum_BTMaintenanceService> services = {
        Enum_BT_MAINTENANCE_IDLE_SCREEN,           Enum_BT_MAINTENANCE_NO_START_TRIGGER,
        Enum_BT_MAINTENANCE_NO_FRONT_TRIGGER,      Enum_BT_MAINTENANCE_NO_REVERSE_BUTTON,
        Enum_BT_MAINTENANCE_EXIT_AT_DISCONNECTION, Enum_BT_MAINTENANCE_NO_SLEEP};
    // The request log from the row on: the row's call notes where it starts.
    const auto mark = [&] { from = simLog().size(); };
    const auto lastGuidWritten = [&]
    {
        // The list marker's 16 bytes, as the last deletion wrote them.
        const std::vector<std::string> writes = journal();
        for (auto it = writes.rbegin(); it != writes.rend(); ++it)
            if (it->size() > 20 && it->rfind("130 0: ", 0) == 0)
                return it->substr(7);
        return std::string();
    };
    const auto guidWords = [](const UniqueIdentifier& id)
    {
        char text[48];
        std::snprintf(text, sizeof text, "%04X %04X %04X %04X %04X %04X %04X %04X", id.getGuidPart1() >> 16,
                      id.getGuidPart1() & 0xFFFF, id.getGuidPart2() >> 16, id.getGuidPart2() & 0xFFFF,
                      id.getGuidPart3() >> 16, id.getGuidPart3() & 0xFFFF, id.getGuidPart4() >> 16,
                      id.getGuidPart4() & 0xFFFF);
        return std::string(text);
    };
    const std::vector<SimRow> rows = {
        {"UpdateAllCheckSum skipped",
         [&](CKNestConnection& c)
         {
             mark();
             c.setStepEnabled(false);
             return c.UpdateAllCheckSum();
         },
         0,
         "CKNestConnection::UpdateAllCheckSum() : - step not done",
         {},
         [&]
         {
             EXPECT_TRUE(c.isStepEnabled());
             EXPECT_TRUE(simLines(from, "checksum").empty());
         }},
        {"UpdateAllCheckSum",
         [&](CKNestConnection& c)
         {
             mark();
             return c.UpdateAllCheckSum();
         },
         0,
         "CKNestConnection::UpdateAllCheckSum() : ok",
         {},
         [&]
         {
             // CS1 to CS10 through their naming references, each group sealed once and
             // in order, and read back to verify it (not the sixth, whose reference is
             // only a name).
             std::vector<std::string> seals;
             for (int group = 1; group <= 10; ++group)
                 seals.push_back("checksum " + std::to_string(group) + " sealed after 0 writes");
             EXPECT_EQ(simLines(from, "checksum"), seals);
             const std::vector<std::string> checks = {"read 217 0 2", "read 76 0 6",  "read 212 0 8",
                                                      "read 60 0 64", "read 229 0 6", "read 213 0 16",
                                                      "read 66 0 4",  "read 63 0 4",  "read 219 0 8"};
             EXPECT_EQ(simLines(from, "read"), checks);
         }},
        // The PSet number, source 8, then the date of the selection.
        {"SelectPSet",
         [](CKNestConnection& c) { return int(c.SelectPSet(2)); },
         0,
         "CKNestConnection::SelectPSet() : ok",
         {"162 0: 0002 0008 *"},
         nullptr},
        // Taken, the tool ready to run it.
        {"sendSelectPsetInMaintenanceMode",
         [](CKNestConnection& c) { return int(c.sendSelectPsetInMaintenanceMode(3)); },
         0,
         "CKNestConnection::sendSelectPsetInMaintenanceMode() : ok",
         {"31 0: 0300 0003", "31 0: 0300"},
         nullptr},
        // The local program goes, and its list gets a new marker.
        {"deletePset",
         [](CKNestConnection& c) { return int(c.deletePset(2)); },
         0,
         "CKNestConnection::deletePset() ok - id:  2",
         {"131 0: 4401 0002", "130 0: 004D 0003", "130 0: *", "130 0: 0000 0000"},
         nullptr},
        {"deleteLocalProgram",
         [](CKNestConnection& c) { return int(c.deleteLocalProgram(3)); },
         0,
         "CKNestConnection::deleteLocalProgram() : ok",
         {"131 0: 4401 0003", "130 0: 004D 0003", "130 0: *", "130 0: 0000 0000"},
         nullptr},
        {"readLocalProgramListGUID",
         [&](CKNestConnection& c) { return int(c.readLocalProgramListGUID(guid)); },
         0,
         "CKNestConnection::readLocalProgramListGUID() : ok",
         {"130 0: 004D 0003"},
         [&] { EXPECT_EQ(guidWords(guid), lastGuidWritten()); }},
        {"readTUParameter",
         [&](CKNestConnection& c) { return int(c.readTUParameter(&unit)); },
         0,
         "CKNestConnection::readTUParameter() : ok",
         {},
         [&]
         {
             ASSERT_NE(unit.getItsTUConfigBT(), nullptr);
             EXPECT_NE(unit.getItsTUConfigBT()->getTTorqueUnit(), 4);
             unit.getItsTUConfigBT()->setTTorqueUnit(4);
         }},
        {"sendTUParameter",
         [&](CKNestConnection& c) { return int(c.sendTUParameter(&unit)); },
         0,
         "CKNestConnection::sendTUParameter() : ok",
         {"90 0: *"},
         [&]
         {
             TUConfig back(0, 2);
             ASSERT_EQ(c.readTUParameter(&back), DEVICE_RW_OK);
             ASSERT_NE(back.getItsTUConfigBT(), nullptr);
             EXPECT_EQ(back.getItsTUConfigBT()->getTTorqueUnit(), 4);
         }},
        // Remote control waits for maintenance mode: nothing is selected or pressed.
        {"StartRemoteControl outside maintenance mode",
         [](CKNestConnection& c) { return int(c.StartRemoteControl(0)); },
         1,
         "CKNestConnection::StartRemoteControl() : error:  1",
         {},
         nullptr},
        {"enterMaintenanceMode",
         [&](CKNestConnection& c)
         {
             mark();
             return int(c.enterMaintenanceMode(services));
         },
         0,
         "CKNestConnection::enterMaintenanceMode() : ok",
         {"31 0: 0100 4544 0140"},
         [&]
         {
             EXPECT_TRUE(simLog().mid(from).contains("maintenance mode on, services 45440140"));
             // The services are told before the request goes out.
             const int told =
                 m_rowLines.indexOf("CKNestConnection::enterMaintenanceMode() : aServices: 1 2 3 5 10 11");
             EXPECT_GE(told, 0);
             EXPECT_LT(told, m_rowLines.indexOf("CKNestConnection::enterMaintenanceMode() : ok"));
         }},
        // The mode, then the press that the result polling makes until the tool has a result.
        {"StartRemoteControl",
         [](CKNestConnection& c) { return int(c.StartRemoteControl(0)); },
         0,
         "CKNestConnection::StartRemoteControl() : ok",
         {"31 0: 0200 0000", "31 0: 0210 03B6"},
         [&]
         {
             // The press comes from the polling thread: until the tool has kept it.
             EXPECT_TRUE(QTest::qWaitFor(
                 [&]
                 {
                     const std::vector<std::string> writes = journal();
                     return !writes.empty() && writes.back() == "31 0: 0210 03B6";
                 },
                 kGenerousMs));
             EXPECT_TRUE(simLog().contains("tightening result 1 produced"));
         }},
        {"sendRemoteControlUnpressTrigger",
         [](CKNestConnection& c) { return int(c.sendRemoteControlUnpressTrigger(0)); },
         0,
         "CKNestConnection::sendRemoteControlUnpressTrigger() : ok",
         {"31 0: 0210 0000"},
         nullptr},
        {"exitMaintenanceMode",
         [](CKNestConnection& c) { return int(c.exitMaintenanceMode(0)); },
         0,
         "CKNestConnection::exitMaintenanceMode() : ok",
         {"31 0: 0100 0000 0000"},
         nullptr},
        // The tightening's result, read from the store with the count first.
        {"ReadResult",
         [&](CKNestConnection& c) { return int(c.ReadResult(result, iCorrupted, true)); },
         0,
         "CKNestConnection::ReadResult() :  uiNbResult =: 1",
         {"130 0: 0052 0000", "130 0: 0000 0000"},
         [&]
         {
             EXPECT_EQ(iCorrupted, 0);
             EXPECT_EQ(result.getUiIdRes(), 1u);
         }},
        {"flushAllResults",
         [](CKNestConnection& c) { return int(c.flushAllResults()); },
         0,
         "CKNestConnection::flushAllResults() : ok",
         {"131 0: 5200 0001"},
         [&]
         {
             uint32_t uiCurvesOk = 0, uiCurvesNok = 0, uiTotal = 0;
             bool bByType = false;
             ASSERT_EQ(c.getResultCount(uiValue, uiCurvesOk, uiCurvesNok, bByType, uiTotal), DEVICE_RW_OK);
             EXPECT_EQ(uiValue, 0u);
             EXPECT_EQ(uiTotal, 1u);
         }},
        {"selectScreenTestImage",
         [](CKNestConnection& c) { return int(c.selectScreenTestImage(1)); },
         0,
         "CKNestConnection::selectScreenTestImage() : ok",
         {"31 0: 0500 0001"},
         nullptr},
        // Buttons 0, 2 and 4 pressed.
        {"readDisplayButtonsStatus",
         [&](CKNestConnection& c)
         {
             bool b4 = false, b5 = true, b6 = true, b3 = true, b2 = false, b1 = true, b0 = false;
             const int iResult = int(c.readDisplayButtonsStatus(b4, b5, b6, b3, b2, b1, b0));
             bFlag = b0 && !b1 && b2 && !b3 && b4 && !b5 && !b6;
             return iResult;
         },
         0,
         "CKNestConnection::readDisplayButtonsStatus() : ok",
         {"31 0: 0400"},
         [&] { EXPECT_TRUE(bFlag); }},
        {"getBatteryLevel",
         [&](CKNestConnection& c) { return int(c.getBatteryLevel(uiValue)); },
         0,
         "CKNestConnection::getBatteryLevel() : rwResult : 0  / uiBatteryLevel 80",
         {},
         nullptr},
        // 0x0800 of 4096 steps of 55 V.
        {"getBatteryVoltage",
         [&](CKNestConnection& c) { return int(c.getBatteryVoltage(uiValue)); },
         0,
         "CKNestConnection::getBatteryVoltage() : rwResult : 0  / uiBatteryVoltage 27",
         {},
         nullptr},
        {"isAPIHandled 57",
         [](CKNestConnection& c) { return int(c.isAPIHandled(57)); },
         1,
         "CKNestConnection::isAPIHandled() : bResult : true",
         {},
         nullptr},
        {"isAPIHandled 37",
         [](CKNestConnection& c) { return int(c.isAPIHandled(37)); },
         0,
         "CKNestConnection::isAPIHandled() : bResult : false",
         {},
         nullptr},
        // The board's communication information then answers the speed.
        {"sendSetCommunicationSpeed",
         [](CKNestConnection& c) { return c.sendSetCommunicationSpeed(3); },
         0,
         "CKNestConnection::sendSetCommunicationSpeed() : ok",
         {},
         [&]
         {
             quint8 info[8] = {};
             ASSERT_EQ(c.ReadCommInfo(2, 0, info), DEVICE_RW_OK);
             // After the board's address and the request's code: options, GIC length, address, speed.
             EXPECT_EQ(info[7], 3);
         }},
        {"sendReadADCDriver3",
         [&](CKNestConnection& c)
         {
             int iSeventh = 0, iFourth = 0;
             const int iResult = int(c.sendReadADCDriver3(iSeventh, iFourth));
             bFlag = iSeventh == 6 && iFourth == 5;
             return iResult;
         },
         0,
         "CKNestConnection::sendReadADCDriver3() : ok",
         {},
         [&] { EXPECT_TRUE(bFlag); }},
        {"getIdentifier",
         [&](CKNestConnection& c) { return int(c.getIdentifier(sText)); },
         0,
         "",
         {},
         [&] { EXPECT_EQ(sText, "ABC"); }},
        {"sendSetWirelessMode",
         [](CKNestConnection& c) { return int(c.sendSetWirelessMode(true)); },
         0,
         "CKNestConnection::sendSetWirelessMode() : ok ",
         {"31 0: 0010 0001"},
         nullptr},
        {"sendGetWirelessMode",
         [&](CKNestConnection& c)
         {
             bFlag = false;
             return int(c.sendGetWirelessMode(bFlag));
         },
         0,
         "CKNestConnection::sendGetWirelessMode() : ok",
         {"31 0: 0010"},
         [&] { EXPECT_TRUE(bFlag); }},
    };
    runRows(rows);
}

namespace requestsimtest
{
// The 64 deletions of an EEPROM erase up to `last`: kind 0xE1, the area, the counter.
std::vector<std::string> eepromDeletions(int last, int counter)
{
    std::vector<std::string> deletions;
    for (int area = 1; area <= last; ++area)
    {
        char text[32];
        std::snprintf(text, sizeof text, "131 0: E1%02X %04X", area, counter);
        deletions.push_back(text);
    }
    return deletions;
}
} // namespace requestsimtest

// The EEPROM erase: skipped once; then the tightening counter is read and the 64 areas are
// deleted in order, each with the counter, each deletion keeping the store busy so that
// the next is refused until the store is free again.
TEST_F(RequestsOverSimulator, TheEepromEraseDeletesItsSixtyFourAreasThroughTheBusyStore)
{
    // The first request after each deletion is refused however late it comes; the store
    // stays busy for twice the pause before a refused write is tried again, both short
    // for the 64 deletions.
    ASSERT_NO_FATAL_FAILURE(startTool(std::string(), {"--delete-ms", "4", "--delete-busy", "1"}, 2));
    CKNestConnection& c = *m_connection;
    const int from = simLog().size();
    const std::vector<SimRow> rows = {
        {"EraseEEPROM skipped",
         [](CKNestConnection& c)
         {
             c.setStepEnabled(false);
             return c.EraseEEPROM();
         },
         0,
         "CKNestConnection::EraseEEPROM() : step not done",
         {},
         [&] { EXPECT_TRUE(c.isStepEnabled()); }},
        {"EraseEEPROM", [](CKNestConnection& c) { return c.EraseEEPROM(); }, 0,
         "CKNestConnection::EraseEEPROM() : ok", requestsimtest::eepromDeletions(64, 150),
         [&]
         {
             const int counter =
                 m_rowLines.indexOf("CKNestConnection::ReadTighteningCounter() : NbResult:  150");
             const int start = m_rowLines.indexOf("CKNestConnection::EraseEEPROM() : start erase");
             EXPECT_GE(counter, 0);
             EXPECT_GT(start, counter);
             EXPECT_TRUE(simLog().mid(from).contains("stored data busy, write refused"));
         }},
    };
    runRows(rows);
}

// A deletion the tool refuses stops the erase there: the areas before it stay deleted,
// none after it is sent, and the erase reports its failure.
TEST_F(RequestsOverSimulator, AnEepromEraseStopsAtTheFirstRefusedArea)
{
    // No busy store here: the fifth write of the deletion reference is the fifth area.
    ASSERT_NO_FATAL_FAILURE(startTool(std::string(), {"--delete-ms", "0", "--refuse-write", "131@5"}));
    const std::vector<SimRow> rows = {
        {"EraseEEPROM", [](CKNestConnection& c) { return c.EraseEEPROM(); }, -1,
         "CKNestConnection::EraseEEPROM() : error", requestsimtest::eepromDeletions(4, 150), nullptr},
    };
    runRows(rows);
}

// The reboot asks the tool to restart; it comes back with its banner and answers again.
TEST_F(RequestsOverSimulator, TheRebootRestartsTheToolAndItComesBack)
{
    ASSERT_NO_FATAL_FAILURE(startTool(std::string()));
    const std::vector<SimRow> rows = {
        {"RebootTool",
         [](CKNestConnection& c) { return c.RebootTool(); },
         0,
         "CKNestConnection::RebootTool() : RebootTool : ok",
         {"175 0: B007"},
         [&]
         {
             EXPECT_TRUE(simLog().contains("debug: reboot asked, the tool restarts"));
             EXPECT_TRUE(waitSimLog("application started"));
             EXPECT_TRUE(QTest::qWaitFor([&] { return m_connection->ReadAPIVersion() == 0; }, kGenerousMs));
             EXPECT_TRUE(m_connection->IsConnected());
         }},
    };
    runRows(rows);
}

// The complete read hands the text it read to the tool side, which keeps the tool's
// parameters from it; a second read (only what changes) gives them again.
TEST_F(RequestsOverSimulator, TheCompleteReadGivesTheToolSideTheToolsParameters)
{
    ASSERT_NO_FATAL_FAILURE(startTool(std::string()));
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(m_connection->ReadAllToolParameters(), 0) << i;
        const ToolParameters* pParameters = m_pLib.load()->getToolParameters();
        ASSERT_NE(pParameters, nullptr) << i;
        EXPECT_EQ(pParameters->getItsToolIdentification()->getSSerialNumber(), "B1230045") << i;
        EXPECT_EQ(pParameters->getItsToolIdentification()->getSModel(), "OVK-B 12") << i;
    }
}

// A complete read that fails (the tool refuses a reference of the static pass) still
// hands its text, empty, to the tool side: its parameters are made and hold nothing of
// the tool, and the failed load is said.
TEST_F(RequestsOverSimulator, AFailedCompleteReadLeavesTheToolSideNothingOfTheTool)
{
    ASSERT_NO_FATAL_FAILURE(startTool(std::string(), {"--refuse-reference", "Model"}));
    DockLogCapture log;
    EXPECT_EQ(m_connection->ReadAllToolParameters(), -1);
    const ToolParameters* pParameters = m_pLib.load()->getToolParameters();
    ASSERT_NE(pParameters, nullptr);
    const ToolParameters fresh;
    EXPECT_EQ(pParameters->getItsToolIdentification()->getSSerialNumber(),
              fresh.getItsToolIdentification()->getSSerialNumber());
    EXPECT_EQ(pParameters->getItsToolIdentification()->getSModel(),
              fresh.getItsToolIdentification()->getSModel());
    EXPECT_TRUE(log.contains("CKNestLib::loadToolParameters() : failed to load tool parameters"));
    EXPECT_TRUE(simLog().contains("read ref=211 Model"));
}

// A complete write, the tool's reboot after it, then a complete read on the same
// connection: the tool side gets what the tool now holds (passwords, LEDs, temperature
// limits), not the text remembered from the read before the write.
TEST_F(RequestsOverSimulator, ACompleteReadAfterACompleteWriteGivesWhatWasWritten)
{
    ASSERT_NO_FATAL_FAILURE(startTool(std::string()));
    ASSERT_EQ(m_connection->ReadAllToolParameters(), 0);
    ToolParameters changed(*m_pLib.load()->getToolParameters());
    ASSERT_EQ(changed.getItsToolHMI()->getUiPSetPassword(), 1234u);
    changed.getItsToolHMI()->setUiPSetPassword(4242421);
    changed.getItsToolHMI()->setUiCalibrationPassword(7654321);
    changed.getItsToolLights()->setUiPWMRatioForBlueLed(10);
    changed.getItsTemperatureSupervision()->setRHighMotorTempLimit(90);
    changed.getItsTemperatureSupervision()->setRTempAlarmReleaseLimit(60);
    changed.getItsTemperatureSupervision()->setRHotMotorTempLimit(110);
    std::string sText;
    ASSERT_TRUE(changed.readToolParameters(sText));
    ASSERT_EQ(m_connection->WriteAllToolParameters(sText, false), 0);
    EXPECT_TRUE(waitSimLog("application started"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_connection->ReadAPIVersion() == 0; }, kGenerousMs));

    ASSERT_EQ(m_connection->ReadAllToolParameters(), 0);
    const ToolParameters& read = *m_pLib.load()->getToolParameters();
    EXPECT_EQ(read.getItsToolHMI()->getUiPSetPassword(), 4242421u);
    EXPECT_EQ(read.getItsToolHMI()->getUiCalibrationPassword(), 7654321u);
    EXPECT_EQ(read.getItsToolLights()->getUiPWMRatioForBlueLed(), 10u);
    EXPECT_DOUBLE_EQ(read.getItsTemperatureSupervision()->getRHighMotorTempLimit(), 90.0);
    EXPECT_DOUBLE_EQ(read.getItsTemperatureSupervision()->getRTempAlarmReleaseLimit(), 60.0);
    EXPECT_DOUBLE_EQ(read.getItsTemperatureSupervision()->getRHotMotorTempLimit(), 110.0);
}
