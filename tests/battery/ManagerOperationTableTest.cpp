// The battery-tool manager's operation table without a connected tool: each operation
// answers its default and writes the session message of its row, once, under its own name.
#include "ADCDriver3BT.h"
#include "APListBT.h"
#include "ActionResult.h"
#include "AssemblyProcess.h"
#include "BatteryManagerTestSupport.h"
#include "Curve.h"
#include "OperationTableSupport.h"
#include "PSetBTForCalibrationList.h"
#include "PSetListBT.h"
#include "RemovableAccessoryForBT.h"
#include "Result.h"
#include "RhpBinary.h"
#include "SelectionRecordsBT.h"
#include "TUConfig.h"
#include "ToolContextBT.h"
#include "ToolLocksBT.h"
#include "ToolParameters.h"
#include "UniqueIdentifier.h"
#include "UsrInfoBT.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace batmgrtest;

namespace managertabletest
{

// The ERROR records of the manager of tool 6 written while `call` runs.
std::vector<std::string> managerRecords(const std::function<void()>& call, int threshold = 3)
{
    // The prefix carries the number 6 that the test gives to the manager's constructor, so the two
    // must change together. The threshold is handed on as it is: with the default 3 the
    // operations' messages come back, with 1 the test expects none of them.
    return facadetest::errorRecords(call, "[TU:6]BatteryToolYarvDeviceManager", threshold);
}

// One expectation of the table. The rows are filled by position, so the order of these members is
// the order of the values in every row: name, message, answer, call.
struct ManagerRow
{
    // The name expected between the two bars of the record, not a key: getPSetFromHalqAdvanced
    // stands in two rows, one for each overload, and both overloads log the same name.
    const char* function;
    // Compared character for character, blanks at either end included.
    const char* message;
    // What `call` returns. The bool operations are mapped to 1 or 0 in their lambdas, so for them
    // 0 means false, while for the others it is the operation's own return code.
    int expected;
    // The manager comes in as an argument, but the output arguments are captured by reference from
    // the test's locals, so a row must not outlive the test body that made it.
    std::function<int(BatteryToolYarvDeviceManager&)> call;
};

} // namespace managertabletest

using namespace managertabletest;

// Every row is run twice on the same manager: first to check its answer and its single record,
// then with the lower threshold to check that the record is held back. The values that the
// operations could have changed are looked at once, after the whole table.
TEST(ManagerOperationTable, WithoutAToolEachOperationAnswersItsDefaultWithTheMessageOfItsRow)
{
    yarvtest::ensureRuntime();
    // The manager is neither started with startBehavior nor tied to a stack with setupRelations,
    // so it has no session during the test, and that is the state each row's message reports.
    BatteryToolYarvDeviceManager* manager = new BatteryToolYarvDeviceManager(6);
    // The wordings differ in a leading blank, and the difference counts: the message follows a bar
    // directly, so "| its" and "|its" do not match. A new row has to take the constant that fits
    // its operation exactly.
    const char* const plain = " itsBatteryToolManagerYarvSession is NULL !";
    const char* const bare = "itsBatteryToolManagerYarvSession is NULL !";
    const char* const noTool = " itsBatteryToolManagerYarvSession is NULL ! no tool found !";
    std::string text, second;
    UniqueIdentifier guid;
    APListBT apList;
    PSetListBT psetList;
    PSetBTForCalibrationList calibration;
    APSelectBT ap;
    PSetSelectBT pset;
    ToolContextBT context;
    ToolLocksBT locks;
    UsrInfoBT info;
    RemovableAccessoryForBT accessory;
    AssemblyProcess process;
    Curve curve;
    Result result;
    RhpBinary binary("x");
    ToolParameters tool;
    TUConfig unit(0, 2);
    ADCDriver3BT adc;
    // The two overloads of getPSetFromHalqAdvanced get these as null. Nothing reads them after the
    // calls.
    Cycle* cycle = nullptr;
    RunReverseParam* runReverse = nullptr;
    std::list<Enum_BTToolEvent> events1, events2;
    // They start at 7 and not at 0 so that an operation which clears its outputs without a tool
    // would show in the check after the loop. Several rows share u1 and u2; u3 and u4 go to
    // getMinimumAPIForFunctions alone.
    unsigned int u1 = 7, u2 = 7, u3 = 7, u4 = 7;
    // The r, i and b variables only give the calls somewhere to write. Rows share them and no
    // check reads them, so their start values carry no meaning.
    uint32_t r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    bool b1 = false, b2 = false, b3 = false, b4 = false, b5 = false, b6 = false, b7 = false;
    using M = BatteryToolYarvDeviceManager;
    // Sorted by name in byte order, capitals before small letters, which puts deleteAP before
    // deleteAllTightCode.
    const std::vector<ManagerRow> rows = {
        {"LoadPsetInCalibrationMode", bare, 5, [](M& m) { return m.LoadPsetInCalibrationMode(2); }},
        {"checkToolProtection", plain, 1, [](M& m) { return m.checkToolProtection(); }},
        // The only message with a trailing blank.
        {"deleteAP", " itsBatteryToolManagerYarvSession is NULL ! ", 1, [](M& m) { return m.deleteAP(1); }},
        {"deleteAllTightCode", plain, 1, [](M& m) { return m.deleteAllTightCode(); }},
        {"deleteCurves", bare, 1, [](M& m) { return m.deleteCurves(1, 1, 2); }},
        {"deleteLocalProgram", bare, 1, [](M& m) { return m.deleteLocalProgram(1); }},
        {"deletePSet", plain, 1, [](M& m) { return m.deletePSet(1); }},
        {"deleteRemovableAccessory", bare, 1, [](M& m) { return m.deleteRemovableAccessory(1); }},
        {"deleteTightCode", plain, 1, [](M& m) { return m.deleteTightCode({1}); }},
        {"flushAllCurve", plain, 1, [](M& m) { return m.flushAllCurve(2); }},
        {"flushAllResult", plain, 1, [](M& m) { return m.flushAllResult(2); }},
        {"flushAllTraceAndLog", plain, 1, [](M& m) { return m.flushAllTraceAndLog(); }},
        {"flushAllUsrInfo", plain, 1, [](M& m) { return m.flushAllUsrInfo(); }},
        {"getAPList", plain, 1, [&](M& m) { return m.getAPList(apList); }},
        {"getAPListGUID", bare, 1, [&](M& m) { return m.getAPListGUID(guid); }},
        {"getBatteryLevel", plain, 1, [&](M& m) { return m.getBatteryLevel(i1); }},
        {"getBatteryVoltage", plain, 1, [&](M& m) { return m.getBatteryVoltage(i1); }},
        {"getGyroCalibrationStatus", plain, 1, [&](M& m) { return m.getGyroCalibrationStatus(u1, u2); }},
        {"getIdentifier", plain, 1, [&](M& m) { return m.getIdentifier(text); }},
        {"getLocalProgramListGUID", bare, 1, [&](M& m) { return m.getLocalProgramListGUID(guid); }},
        {"getLogsAfterMotorTuning", plain, 1, [&](M& m) { return m.getLogsAfterMotorTuning(1, text); }},
        // A bool: false, the four values untouched.
        {"getMinimumAPIForFunctions", bare, 0,
         [&](M& m) { return m.getMinimumAPIForFunctions(u1, u2, u3, u4) ? 1 : 0; }},
        {"getPSetFromHalqAdvanced", bare, 1, [&](M& m) { return m.getPSetFromHalqAdvanced(1, cycle); }},
        {"getPSetFromHalqAdvanced", bare, 1,
         [&](M& m) { return m.getPSetFromHalqAdvanced(1, cycle, tool, runReverse); }},
        {"getPSetList", plain, 1, [&](M& m) { return m.getPSetList(psetList); }},
        {"getPSetListForCalibration", bare, 1,
         [&](M& m) { return m.getPSetListForCalibration(calibration); }},
        {"getPSetListGUID", bare, 1, [&](M& m) { return m.getPSetListGUID(guid); }},
        {"getRAListGUID", bare, 1, [&](M& m) { return m.getRAListGUID(guid); }},
        {"getSelectedPset", noTool, 1, [&](M& m) { return m.getSelectedPset(pset); }},
        {"getStatusAfterMotorTuning", plain, 1, [&](M& m) { return m.getStatusAfterMotorTuning(text); }},
        {"getToolContext", noTool, 1, [&](M& m) { return m.getToolContext(context); }},
        {"getToolLock", plain, 1, [&](M& m) { return m.getToolLock(locks); }},
        {"getToolMutex", plain, 1, [&](M& m) { return m.getToolMutex(i1); }},
        {"getTuningStatus", plain, 1, [&](M& m) { return m.getTuningStatus(u1, u2); }},
        {"getUsrInfo", noTool, 1, [&](M& m) { return m.getUsrInfo(info); }},
        {"getWirelessMode", plain, 1, [&](M& m) { return m.getWirelessMode(b1); }},
        {"isCalibrationRunning", plain, 0, [](M& m) { return m.isCalibrationRunning() ? 1 : 0; }},
        {"isFormatNANDneeded", plain, 0, [](M& m) { return m.isFormatNANDneeded() ? 1 : 0; }},
        {"readADCDriver3", bare, 1, [&](M& m) { return m.readADCDriver3(adc); }},
        {"readBatteryInfos", noTool, 1, [&](M& m) { return m.readBatteryInfos(i1, i2, i3, i4); }},
        {"readBatterySerialNumber", noTool, 1, [&](M& m) { return m.readBatterySerialNumber(text); }},
        {"readCurve", plain, 1, [&](M& m) { return m.readCurve(1, curve, 0); }},
        {"readCurveCorrupted", plain, 1, [](M& m) { return m.readCurveCorrupted(1, 1); }},
        {"readCustomizedProtocol", plain, 1, [&](M& m) { return m.readCustomizedProtocol(guid); }},
        {"readDisplayButtonsStatus", bare, 1,
         [&](M& m) { return m.readDisplayButtonsStatus(b1, b2, b3, b4, b5, b6, b7); }},
        {"readRemovableAcccessoryParameters", noTool, 1,
         [&](M& m) { return m.readRemovableAcccessoryParameters(1, accessory); }},
        {"readResult", plain, 1, [&](M& m) { return m.readResult(result, i1, 0); }},
        {"readResultCorrupted", plain, 1, [](M& m) { return m.readResultCorrupted(1); }},
        {"readResultCount", noTool, 1, [&](M& m) { return m.readResultCount(r1, r2, r3, b1, r4); }},
        {"readSupervisorStatus", plain, 1, [&](M& m) { return m.readSupervisorStatus(i1, i2); }},
        {"readTUParameter", bare, 1, [&](M& m) { return m.readTUParameter(unit); }},
        // Without the final " !".
        {"readToolEvent", "itsBatteryToolManagerYarvSession is NULL", 1,
         [&](M& m) { return m.readToolEvent(events1, events2, i1, i2, i3, b1); }},
        {"readTraces", plain, 1, [&](M& m) { return m.readTraces(text); }},
        {"readTransducerTorque", plain, 1, [&](M& m) { return m.readTransducerTorque(u1, u2); }},
        {"selectAP", plain, 1, [&](M& m) { return m.selectAP(ap); }},
        {"selectPSet", plain, 1, [&](M& m) { return m.selectPSet(pset); }},
        {"selectScreenTestImage", bare, 1, [](M& m) { return m.selectScreenTestImage(2); }},
        {"sendCustomizedProtocol", noTool, 1,
         [&](M& m) { return m.sendCustomizedProtocol(1, guid, binary); }},
        {"sendRemovableAcccessoryParameters", noTool, 1,
         [&](M& m) { return m.sendRemovableAcccessoryParameters(accessory); }},
        {"sendUsrInfo", noTool, 1, [&](M& m) { return m.sendUsrInfo(info); }},
        {"setAP", plain, 1, [&](M& m) { return m.setAP(process, 1); }},
        {"setAPListGUID", bare, 1, [&](M& m) { return m.setAPListGUID(guid); }},
        {"setBatchAction", plain, 1, [](M& m) { return m.setBatchAction(1, 2); }},
        {"setClearTighteningCounter", plain, 1, [](M& m) { return m.setClearTighteningCounter(1); }},
        {"setCurveAck", plain, 1, [&](M& m) { return m.setCurveAck(guid); }},
        {"setCurveAckByIndex", plain, 1, [](M& m) { return m.setCurveAckByIndex(1); }},
        {"setLastCurveAck", plain, 1, [&](M& m) { return m.setLastCurveAck(guid, true); }},
        {"setToolReboot", plain, 1, [](M& m) { return m.setToolReboot(); }},
    };
    for (const ManagerRow& row : rows)
    {
        // No row expects -1, so an answer that was never assigned cannot pass for a default.
        int answer = -1;
        const std::vector<std::string> records = managerRecords([&] { answer = row.call(*manager); });
        EXPECT_EQ(row.expected, answer) << row.function;
        // This one stops the test where the check above lets it go on, because the lines below
        // read records[0]. Two records fail as well: a message must not be written twice for one
        // call.
        ASSERT_EQ(1u, records.size()) << row.function;
        // For getAPList this gives "|getAPList| itsBatteryToolManagerYarvSession is NULL !".
        const std::string tail = std::string("|") + row.function + "|" + row.message;
        // Only the end of the record is compared; what stands before the function name is left
        // open. The min covers a record shorter than the tail: with 10 characters against a tail
        // of 60 the start is 10 - 10 = 0 and the whole record is compared, whereas 10 - 60 would
        // wrap round and make substr throw.
        EXPECT_EQ(tail, records[0].substr(records[0].size() - std::min(tail.size(), records[0].size())))
            << records[0];
        // The same call again, now with threshold 1: the operation still fails, but its message
        // must not appear. The answer of this second run is not checked.
        EXPECT_TRUE(managerRecords([&] { row.call(*manager); }, 1).empty()) << row.function;
    }
    // By now each operation that takes these variables has run twice, so a single write of another
    // value in either run fails here.
    EXPECT_EQ((std::vector<unsigned int>{7, 7, 7, 7}), (std::vector<unsigned int>{u1, u2, u3, u4}));
    // Nothing to connect to: the remote-control preparation changes only the endurance flag.
    manager->setInitModeForRemoteControl();
    EXPECT_TRUE(manager->getBEnduranceMode());
    // This check and the next hold the rest of the state in place: the call above must leave
    // maintenance mode off and the connection attribute at 0.
    EXPECT_FALSE(manager->isInMaintenanceMode());
    EXPECT_EQ(0, manager->getConnectionAttribute());
    // A plain delete is enough for a manager whose behaviour was never started; the simulator
    // fixtures, which do start theirs, end it through shutdown(true) instead.
    delete manager;
}
