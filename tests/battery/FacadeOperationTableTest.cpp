// The facade's operation table: without a device manager every operation answers its
// failure value with one record; with one, each reaches the manager operation of its
// row with its arguments, and passes the answer back unchanged.
#include "ADCDriver3BT.h"
#include "APListBT.h"
#include "ActionResult.h"
#include "AssemblyProcess.h"
#include "Curve.h"
#include "Cycle.h"
#include "IdentifierHandlerPsetMode.h"
#include "MockToolManager.h"
#include "OperationTableSupport.h"
#include "PSetBTForCalibrationList.h"
#include "PSetListBT.h"
#include "RemovableAccessoryForBT.h"
#include "Result.h"
#include "RhpBinary.h"
#include "SelectionRecordsBT.h"
#include "TUConfig.h"
#include "TUConfigBT.h"
#include "ToolContextBT.h"
#include "ToolLocksBT.h"
#include "ToolParameters.h"
#include "UniqueIdentifier.h"
#include "UsrInfoBT.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing::_;
using testing::DoAll;
using testing::Ref;
using testing::Return;
using testing::SetArgReferee;
using testing::StrictMock;

namespace facadetabletest
{

using TableFacade = facadetest::TestFacade;
using facadetest::facadeRecords;

// The arguments the rows pass, one of each kind, so that a row can check that the very
// object reached the manager.
struct TableArguments
{
    // Output text for the rows that read a string, such as readStaticOrDynamicToolParameters or
    // getIdentifier. Rows may share a field because the tests build a new TableArguments for each
    // row, so nothing one row leaves behind reaches the next.
    std::string text;
    std::string second;
    // Serves both directions: the read rows pass it as the output and the send rows as the value
    // to send. Those rows expect Ref(a.guid), so a facade that handed the manager a copy would
    // fail even though the contents were equal.
    UniqueIdentifier guid;
    APListBT apList;
    PSetListBT psetList;
    PSetBTForCalibrationList calibrationList;
    APSelectBT apSelection;
    PSetSelectBT psetSelection;
    ToolContextBT context;
    ToolLocksBT locks;
    UsrInfoBT info;
    RemovableAccessoryForBT accessory;
    AssemblyProcess process;
    Curve curve;
    Result result;
    RhpBinary binary{"protocol"};
    ToolParameters tool;
    // The 2 gives the unit a battery-tool part. The unit forms test further down relies on the
    // same difference: a TUConfig built with (0, 2) has such a part, one built with (0, 1) does
    // not.
    TUConfig unit{0, 2};
    Cycle psetObject;
    // A named pointer, because the read rows check Ref(a.pset), the pointer variable itself, while
    // sendPSet is checked on the object it points to. It points into this same struct, so a copied
    // TableArguments would still point at the original's psetObject. The tests therefore pass the
    // struct by reference.
    Cycle* pset = &psetObject;
    IdentifierHandlerPsetMode handler;
    // Stays null. The longer readPSetFromHalqAdvanced row checks that this very variable is handed
    // on by reference, while the sendPSet row checks that the null value arrives.
    RunReverseParam* runReverse = nullptr;
    // Two empty lists compare equal, so a row can notice exchanged arguments only by their
    // addresses. That is why the sendGetToolEvent and sendToolEvent rows match them with Ref.
    std::list<Enum_BTToolEvent> events1, events2;
    std::list<Enum_BTMaintenanceService> services{Enum_BTMaintenanceService(1),
                                                  Enum_BTMaintenanceService(11)};
    std::list<unsigned int> numbers{3, 4};
    std::list<TightCode*> codes;
    // Several variables of one type, all starting at the same value, so that Ref can tell the
    // outputs of one call apart. If a facade function swapped u1 and u2 the values would still
    // agree, but the addresses would not.
    uint32_t u1 = 0, u2 = 0, u3 = 0, u4 = 0, u5 = 0;
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    bool b1 = false, b2 = false, b3 = false, b4 = false, b5 = false, b6 = false, b7 = false;
    // The sendGetBatteryInfos row matches the type and the version with a wildcard and checks just
    // the charge and the health by address. The values of all four outputs are checked in the test
    // of the unsigned outputs below.
    Enum_BTBatteryType batteryType{};
    Enum_BTBatteryVersion batteryVersion{};
};

// Ties one facade call to its behaviour in both situations. The first table test uses noManager
// and message, the second uses expect and forwarded, and both run the same call, so a new
// operation needs one row to be covered twice.
struct TableRow
{
    // Compared with the function name inside the log record, and also printed when a check fails.
    // A name may occur twice: the two readPSetFromHalqAdvanced overloads log under the same name
    // and have a row each.
    const char* function;
    // The facade's answer without a manager, and the record's message (null: none).
    int noManager;
    // Searched for directly behind the function name and its bar, so it has to match the start of
    // the record's text exactly, including upper and lower case. Further text behind it does not
    // matter.
    const char* message;
    // Gives an int whatever the facade function returns, so that one comparison serves every row:
    // boolean answers are turned into 1 or 0 by the row, and void functions go through noResult.
    std::function<int(TableFacade&, TableArguments&)> call;
    // The manager call the row expects; it answers 37 where it has a code.
    std::function<void(StrictMock<MockToolManager>&, TableArguments&)> expect;
    // The facade's answer when the manager answers.
    int forwarded;
};

// Differs from the failure answers 0, 1 and 4 in the table. A facade that replaced the manager's
// code by a fixed answer of its own, or reduced it to 0 or 1, would therefore not return 37.
constexpr int kCode = 37;
// Marks the rows whose operation answers its failure value silently. The first table test then
// demands that no record at all was written and skips the comparison of the text.
const char* const kNone = nullptr;
// The usual wording. Functions that word it differently, such as sendDeleteLocalProgram or
// sendReadCurveCorrupted, carry their own literal in the row, since the comparison also notices a
// missing "get" or a different capital letter.
const char* const kNull = "getItsIBatteryToolManager() is NULL";

// Adapts a facade function without a return value to the int form of TableRow::call. The answer is
// a constant 0, so for such a row the comparison of results proves nothing: the log record and the
// mock's expectation do the checking.
template <class F> std::function<int(TableFacade&, TableArguments&)> noResult(F call)
{
    // The callable is captured by copy because the returned function is stored in the table and
    // runs long after the parameter has gone out of scope.
    return [call](TableFacade& f, TableArguments& a)
    {
        call(f, a);
        return 0;
    };
}

// Builds a new table on each call. The row lambdas hold no facade, manager or argument but receive
// them when they run, so both tests can use the table with objects of their own and no state
// passes between them.
std::vector<TableRow> tableRows()
{
    using M = StrictMock<MockToolManager>;
    using F = TableFacade;
    using A = TableArguments;
    // A row reads: name, answer without a manager, message, facade call, expected manager call,
    // forwarded answer. Objects are matched with Ref to prove identity, plain numbers by value.
    // The manager operation may have another name or fixed arguments: sendMotorCalibration must
    // arrive as setStartStopMotorTuning(1), and enterMaintenanceMode must add false as its third
    // argument.
    return {
        {"getBatteryLevel", 1, kNull, [](F& f, A& a) { return f.getBatteryLevel(a.u1); },
         [](M& m, A&)
         { EXPECT_CALL(m, getBatteryLevel(_)).WillOnce(DoAll(SetArgReferee<0>(81), Return(kCode))); },
         kCode},
        {"getBatteryVoltage", 1, kNull, [](F& f, A& a) { return f.getBatteryVoltage(a.u1); },
         [](M& m, A&) { EXPECT_CALL(m, getBatteryVoltage(_)).WillOnce(Return(kCode)); }, kCode},
        {"getDeviceSessionAttribute", 0, kNone, [](F& f, A&) { return f.getDeviceSessionAttribute(); },
         [](M& m, A&) { EXPECT_CALL(m, getConnectionAttribute()).WillOnce(Return(kCode)); }, kCode},
        {"getGyroCalibrationStatus", 1, kNull,
         [](F& f, A& a) { return f.getGyroCalibrationStatus(a.u1, a.u2); },
         [](M& m, A& a)
         { EXPECT_CALL(m, getGyroCalibrationStatus(Ref(a.u1), Ref(a.u2))).WillOnce(Return(kCode)); },
         kCode},
        {"getMinimumAPIForFunctions", 0, kNull,
         [](F& f, A& a) { return f.getMinimumAPIForFunctions(a.u1, a.u2, a.u3, a.u4); },
         [](M& m, A& a)
         {
             // The mock answers true here, not a code, so the forwarded answer is 1 instead of
             // kCode. Without a manager the same function gives 0, which keeps the two cases
             // apart.
             EXPECT_CALL(m, getMinimumAPIForFunctions(Ref(a.u1), Ref(a.u2), Ref(a.u3), Ref(a.u4)))
                 .WillOnce(Return(true));
         },
         1},
        // The reset-to-factory progress is the tuning status.
        {"getResetFactoryStatus", 1, kNull, [](F& f, A& a) { return f.getResetFactoryStatus(a.u1, a.u2); },
         [](M& m, A& a) { EXPECT_CALL(m, getTuningStatus(Ref(a.u1), Ref(a.u2))).WillOnce(Return(kCode)); },
         kCode},
        {"getUsrInfo", 1, kNull, [](F& f, A& a) { return f.getUsrInfo(a.info); },
         [](M& m, A& a) { EXPECT_CALL(m, getUsrInfo(Ref(a.info))).WillOnce(Return(kCode)); }, kCode},
        {"isAPIHandled", 0, kNull, [](F& f, A&) { return f.isAPIHandled(41) ? 1 : 0; },
         [](M& m, A&) { EXPECT_CALL(m, isAPIHandled(41u)).WillOnce(Return(true)); }, 1},
        {"readAPListGUID", 1, kNull, [](F& f, A& a) { return f.readAPListGUID(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, getAPListGUID(Ref(a.guid))).WillOnce(Return(kCode)); }, kCode},
        {"readCustomizedProtocol", 1, kNull, [](F& f, A& a) { return f.readCustomizedProtocol(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, readCustomizedProtocol(Ref(a.guid))).WillOnce(Return(kCode)); },
         kCode},
        {"readLocalProgramListGUID", 1, kNull, [](F& f, A& a) { return f.readLocalProgramListGUID(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, getLocalProgramListGUID(Ref(a.guid))).WillOnce(Return(kCode)); },
         kCode},
        {"readPSetFromHalqAdvanced", 1, kNull,
         [](F& f, A& a) { return f.readPSetFromHalqAdvanced(4, a.pset); },
         [](M& m, A& a) { EXPECT_CALL(m, getPSetFromHalqAdvanced(4u, Ref(a.pset))).WillOnce(Return(kCode)); },
         kCode},
        {"readPSetFromHalqAdvanced", 1, kNull,
         [](F& f, A& a) { return f.readPSetFromHalqAdvanced(5, a.pset, a.tool, a.runReverse); },
         [](M& m, A& a)
         {
             // The longer overload has to reach the manager's longer overload. If the facade
             // dropped the tool and the run-reverse pointer and called the two-argument form, the
             // strict mock would report an unexpected call.
             EXPECT_CALL(m, getPSetFromHalqAdvanced(5u, Ref(a.pset), Ref(a.tool), Ref(a.runReverse)))
                 .WillOnce(Return(kCode));
         },
         kCode},
        {"readPSetListGUID", 1, kNull, [](F& f, A& a) { return f.readPSetListGUID(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, getPSetListGUID(Ref(a.guid))).WillOnce(Return(kCode)); }, kCode},
        {"readRAListGUID", 1, kNull, [](F& f, A& a) { return f.readRAListGUID(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, getRAListGUID(Ref(a.guid))).WillOnce(Return(kCode)); }, kCode},
        {"readRemovableAcccessoryParameters", 1, kNull,
         [](F& f, A& a) { return f.readRemovableAcccessoryParameters(6, a.accessory); },
         [](M& m, A& a)
         { EXPECT_CALL(m, readRemovableAcccessoryParameters(6u, Ref(a.accessory))).WillOnce(Return(kCode)); },
         kCode},
        {"readStaticOrDynamicToolParameters", 1, kNull,
         [](F& f, A& a) { return f.readStaticOrDynamicToolParameters(a.text); },
         [](M& m, A& a)
         { EXPECT_CALL(m, readStaticOrDynamicToolParameters(Ref(a.text))).WillOnce(Return(kCode)); },
         kCode},
        {"readTUParameter", 1, kNull, [](F& f, A& a) { return f.readTUParameter(&a.unit); },
         [](M& m, A& a) { EXPECT_CALL(m, readTUParameter(Ref(a.unit))).WillOnce(Return(kCode)); }, kCode},
        {"sendAP", 1, kNull, [](F& f, A& a) { return f.sendAP(a.process, 1); },
         [](M& m, A& a) { EXPECT_CALL(m, setAP(Ref(a.process), 1)).WillOnce(Return(kCode)); }, kCode},
        {"sendAPListGUID", 1, kNull, [](F& f, A& a) { return f.sendAPListGUID(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, setAPListGUID(Ref(a.guid))).WillOnce(Return(kCode)); }, kCode},
        {"sendBatchAction", 1, kNull, [](F& f, A&) { return f.sendBatchAction(2, 9); },
         [](M& m, A&) { EXPECT_CALL(m, setBatchAction(2, 9)).WillOnce(Return(kCode)); }, kCode},
        {"sendCurveAck", 1, kNull, [](F& f, A& a) { return f.sendCurveAck(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, setCurveAck(Ref(a.guid))).WillOnce(Return(kCode)); }, kCode},
        {"sendCurveAckByIndex", 1, kNull, [](F& f, A&) { return f.sendCurveAckByIndex(3); },
         [](M& m, A&) { EXPECT_CALL(m, setCurveAckByIndex(3)).WillOnce(Return(kCode)); }, kCode},
        {"sendCustomizedProtocol", 1, kNull,
         [](F& f, A& a) { return f.sendCustomizedProtocol(2, a.guid, a.binary); },
         [](M& m, A& a)
         { EXPECT_CALL(m, sendCustomizedProtocol(2, Ref(a.guid), Ref(a.binary))).WillOnce(Return(kCode)); },
         kCode},
        {"sendDeleteAP", 1, kNull, [](F& f, A&) { return f.sendDeleteAP(8); },
         [](M& m, A&) { EXPECT_CALL(m, deleteAP(8u)).WillOnce(Return(kCode)); }, kCode},
        {"sendDeleteAllTightCode", 1, kNull, [](F& f, A&) { return f.sendDeleteAllTightCode(); },
         [](M& m, A&) { EXPECT_CALL(m, deleteAllTightCode()).WillOnce(Return(kCode)); }, kCode},
        {"sendDeleteCurves", 1, kNull, [](F& f, A&) { return f.sendDeleteCurves(2, 1, 7); },
         [](M& m, A&) { EXPECT_CALL(m, deleteCurves(2u, 1, 7u)).WillOnce(Return(kCode)); }, kCode},
        {"sendDeleteLocalProgram", 1, "itsIBatteryToolManager() is NULL",
         [](F& f, A&) { return f.sendDeleteLocalProgram(3); },
         [](M& m, A&) { EXPECT_CALL(m, deleteLocalProgram(3u)).WillOnce(Return(kCode)); }, kCode},
        {"sendDeletePSet", 1, kNull, [](F& f, A&) { return f.sendDeletePSet(9); },
         [](M& m, A&) { EXPECT_CALL(m, deletePSet(9u)).WillOnce(Return(kCode)); }, kCode},
        {"sendDeleteRemovableAccessory", 1, kNull, [](F& f, A&) { return f.sendDeleteRemovableAccessory(2); },
         [](M& m, A&) { EXPECT_CALL(m, deleteRemovableAccessory(2u)).WillOnce(Return(kCode)); }, kCode},
        {"sendDeleteTightCode", 1, kNull, [](F& f, A& a) { return f.sendDeleteTightCode(a.numbers); },
         [](M& m, A& a) { EXPECT_CALL(m, deleteTightCode(Ref(a.numbers))).WillOnce(Return(kCode)); }, kCode},
        {"sendGetBatteryInfos", 1, kNull,
         [](F& f, A& a) { return f.sendGetBatteryInfos(a.batteryType, a.batteryVersion, a.i3, a.i4); },
         [](M& m, A& a)
         { EXPECT_CALL(m, readBatteryInfos(_, _, Ref(a.i3), Ref(a.i4))).WillOnce(Return(kCode)); },
         kCode},
        {"sendGetBatterySerialNumber", 1, kNull,
         [](F& f, A& a) { return f.sendGetBatterySerialNumber(a.text); },
         [](M& m, A& a) { EXPECT_CALL(m, readBatterySerialNumber(Ref(a.text))).WillOnce(Return(kCode)); },
         kCode},
        {"sendGetResultCount", 1, kNull,
         [](F& f, A& a) { return f.sendGetResultCount(a.u1, a.u2, a.u3, a.b1, a.u4); },
         [](M& m, A& a)
         {
             // The boolean stands between the third and the fourth counter, in the same order as
             // in the facade's call. Since the counters share a type, the compiler would accept
             // them exchanged; the addresses show it.
             EXPECT_CALL(m, readResultCount(Ref(a.u1), Ref(a.u2), Ref(a.u3), Ref(a.b1), Ref(a.u4)))
                 .WillOnce(Return(kCode));
         },
         kCode},
        {"sendGetSelectedPset", 1, kNull, [](F& f, A& a) { return f.sendGetSelectedPset(a.psetSelection); },
         [](M& m, A& a) { EXPECT_CALL(m, getSelectedPset(Ref(a.psetSelection))).WillOnce(Return(kCode)); },
         kCode},
        {"sendGetToolContext", 1, kNull, [](F& f, A& a) { return f.sendGetToolContext(a.context); },
         [](M& m, A& a) { EXPECT_CALL(m, getToolContext(Ref(a.context))).WillOnce(Return(kCode)); }, kCode},
        {"sendGetToolEvent", 1, "itsIBatteryToolManager is NULL",
         [](F& f, A& a) { return f.sendGetToolEvent(a.events1, a.events2, a.i1, a.i2, a.i3, a.b1); },
         [](M& m, A& a)
         {
             // Both lists are empty and the three integers are all 0 at this point, so the order
             // of the outputs can be proved by address alone.
             EXPECT_CALL(
                 m, readToolEvent(Ref(a.events1), Ref(a.events2), Ref(a.i1), Ref(a.i2), Ref(a.i3), Ref(a.b1)))
                 .WillOnce(Return(kCode));
         },
         kCode},
        {"sendGetToolLock", 1, kNull, [](F& f, A& a) { return f.sendGetToolLock(a.locks); },
         [](M& m, A& a) { EXPECT_CALL(m, getToolLock(Ref(a.locks))).WillOnce(Return(kCode)); }, kCode},
        {"sendGetToolMutex", 1, kNull, [](F& f, A& a) { return f.sendGetToolMutex(a.i1); },
         [](M& m, A& a) { EXPECT_CALL(m, getToolMutex(Ref(a.i1))).WillOnce(Return(kCode)); }, kCode},
        {"sendInitModeForRemoteControl", 0, kNull,
         noResult([](F& f, A&) { f.sendInitModeForRemoteControl(); }),
         [](M& m, A&) { EXPECT_CALL(m, setInitModeForRemoteControl()); }, 0},
        {"sendLastCurveAck", 1, kNull, [](F& f, A& a) { return f.sendLastCurveAck(a.guid, 1); },
         [](M& m, A& a) { EXPECT_CALL(m, setLastCurveAck(Ref(a.guid), true)).WillOnce(Return(kCode)); },
         kCode},
        {"sendLocalProgramListGUID", 1, kNull, [](F& f, A& a) { return f.sendLocalProgramListGUID(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, setLocalProgramListGUID(Ref(a.guid))).WillOnce(Return(kCode)); },
         kCode},
        {"sendNewTightCode", 1, kNull, [](F& f, A& a) { return f.sendNewTightCode(a.handler); },
         [](M& m, A& a) { EXPECT_CALL(m, setNewTightCode(Ref(a.handler))).WillOnce(Return(kCode)); }, kCode},
        {"sendPSet", 1, kNull, [](F& f, A& a) { return f.sendPSet(a.pset, a.runReverse, &a.tool, &a.accessory); },
         [](M& m, A& a)
         { EXPECT_CALL(m, setPSet(Ref(*a.pset), a.runReverse, &a.tool, &a.accessory)).WillOnce(Return(kCode)); },
         kCode},
        {"sendPSetListGUID", 1, kNull, [](F& f, A& a) { return f.sendPSetListGUID(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, setPSetListGUID(Ref(a.guid))).WillOnce(Return(kCode)); }, kCode},
        {"sendRAListGUID", 1, kNull, [](F& f, A& a) { return f.sendRAListGUID(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, setRAListGUID(Ref(a.guid))).WillOnce(Return(kCode)); }, kCode},
        {"sendReadAPIVersion", 1, kNull, [](F& f, A& a) { return f.sendReadAPIVersion(a.text, a.second); },
         [](M& m, A& a)
         { EXPECT_CALL(m, readAPIVersion(Ref(a.text), Ref(a.second))).WillOnce(Return(kCode)); },
         kCode},
        {"sendReadAPList", 1, kNull, [](F& f, A& a) { return f.sendReadAPList(a.apList); },
         [](M& m, A& a) { EXPECT_CALL(m, getAPList(Ref(a.apList))).WillOnce(Return(kCode)); }, kCode},
        {"sendReadCurve", 1, kNull, [](F& f, A& a) { return f.sendReadCurve(1, a.curve, 5); },
         [](M& m, A& a) { EXPECT_CALL(m, readCurve(1, Ref(a.curve), 5)).WillOnce(Return(kCode)); }, kCode},
        {"sendReadCurveCorrupted", 1, "ItsIBatteryToolManager() is NULL",
         [](F& f, A&) { return f.sendReadCurveCorrupted(1, 0); },
         [](M& m, A&) { EXPECT_CALL(m, readCurveCorrupted(1, 0)).WillOnce(Return(kCode)); }, kCode},
        {"sendReadPSetList", 1, kNull, [](F& f, A& a) { return f.sendReadPSetList(a.psetList); },
         [](M& m, A& a) { EXPECT_CALL(m, getPSetList(Ref(a.psetList))).WillOnce(Return(kCode)); }, kCode},
        {"sendReadPSetListForCalibration", 1, kNull,
         [](F& f, A& a) { return f.sendReadPSetListForCalibration(a.calibrationList); },
         [](M& m, A& a)
         { EXPECT_CALL(m, getPSetListForCalibration(Ref(a.calibrationList))).WillOnce(Return(kCode)); },
         kCode},
        {"sendReadResult", 1, kNull, [](F& f, A& a) { return f.sendReadResult(a.result, a.i1, 12); },
         [](M& m, A& a)
         { EXPECT_CALL(m, readResult(Ref(a.result), Ref(a.i1), 12u)).WillOnce(Return(kCode)); },
         kCode},
        {"sendReadResultCorrupted", 1, kNull, [](F& f, A&) { return f.sendReadResultCorrupted(3); },
         [](M& m, A&) { EXPECT_CALL(m, readResultCorrupted(3u)).WillOnce(Return(kCode)); }, kCode},
        {"sendReadTraces", 1, kNull, [](F& f, A& a) { return f.sendReadTraces(a.text); },
         [](M& m, A& a) { EXPECT_CALL(m, readTraces(Ref(a.text))).WillOnce(Return(kCode)); }, kCode},
        {"sendRemovableAcccessoryParameters", 1, kNull,
         [](F& f, A& a) { return f.sendRemovableAcccessoryParameters(a.accessory); },
         [](M& m, A& a)
         { EXPECT_CALL(m, sendRemovableAcccessoryParameters(Ref(a.accessory))).WillOnce(Return(kCode)); },
         kCode},
        {"sendResultAck", 1, kNull, [](F& f, A& a) { return f.sendResultAck(a.guid); },
         [](M& m, A& a) { EXPECT_CALL(m, setResultAck(Ref(a.guid))).WillOnce(Return(kCode)); }, kCode},
        {"sendSelectAP", 1, kNull, [](F& f, A& a) { return f.sendSelectAP(a.apSelection); },
         [](M& m, A& a) { EXPECT_CALL(m, selectAP(Ref(a.apSelection))).WillOnce(Return(kCode)); }, kCode},
        {"sendSelectPSet", 1, kNull, [](F& f, A& a) { return f.sendSelectPSet(a.psetSelection); },
         [](M& m, A& a) { EXPECT_CALL(m, selectPSet(Ref(a.psetSelection))).WillOnce(Return(kCode)); }, kCode},
        {"sendSelectPsetInCalibrationMode", 4, kNull,
         [](F& f, A&) { return f.sendSelectPsetInCalibrationMode(302); },
         [](M& m, A&) { EXPECT_CALL(m, LoadPsetInCalibrationMode(302u)).WillOnce(Return(2)); }, 2},
        {"sendSetToolLock", 1, kNull, [](F& f, A& a) { return f.sendSetToolLock(a.locks); },
         [](M& m, A& a) { EXPECT_CALL(m, setToolLock(Ref(a.locks))).WillOnce(Return(kCode)); }, kCode},
        {"sendSetToolMutex", 1, kNull, [](F& f, A&) { return f.sendSetToolMutex(6); },
         [](M& m, A&) { EXPECT_CALL(m, setToolMutex(6)).WillOnce(Return(kCode)); }, kCode},
        {"sendStartAcknowledge", 1, kNull, [](F& f, A&) { return f.sendStartAcknowledge(0x1234, 0x5678); },
         [](M& m, A&) { EXPECT_CALL(m, setStartAcknowledge(0x1234, 0x5678)).WillOnce(Return(kCode)); },
         kCode},
        {"sendStartGyroCalibration", 1, kNull, [](F& f, A&) { return f.sendStartGyroCalibration(); },
         [](M& m, A&) { EXPECT_CALL(m, startGyroCalibration()).WillOnce(Return(kCode)); }, kCode},
        {"sendStartSubscription", 1, kNull, [](F& f, A&) { return f.sendStartSubscription(); },
         [](M& m, A&) { EXPECT_CALL(m, startSubscription()).WillOnce(Return(kCode)); }, kCode},
        {"sendStopSubscription", 1, kNull, [](F& f, A&) { return f.sendStopSubscription(); },
         [](M& m, A&) { EXPECT_CALL(m, stopSubscription()).WillOnce(Return(kCode)); }, kCode},
        {"sendTUParameter", 1, kNull, [](F& f, A& a) { return f.sendTUParameter(&a.unit); },
         [](M& m, A& a) { EXPECT_CALL(m, setTUParameter(Ref(a.unit))).WillOnce(Return(kCode)); }, kCode},
        {"sendUsrInfo", 1, kNull, [](F& f, A& a) { return f.sendUsrInfo(a.info); },
         [](M& m, A& a) { EXPECT_CALL(m, sendUsrInfo(Ref(a.info))).WillOnce(Return(kCode)); }, kCode},
        {"sendSetComm", 1, kNull, [](F& f, A&) { return f.sendSetComm(2, 5); },
         [](M& m, A&) { EXPECT_CALL(m, setCommSpeed(2u, 5)).WillOnce(Return(kCode)); }, kCode},
        {"sendSetToolOutputsControl", 1, kNone, [](F& f, A&) { return f.sendSetToolOutputsControl(3); },
         [](M& m, A&) { EXPECT_CALL(m, setToolOutputsControl(3)).WillOnce(Return(kCode)); }, kCode},
        {"sendRemoteControlPressTriggerFixture", 1, kNone,
         [](F& f, A&) { return f.sendRemoteControlPressTriggerFixture(); },
         [](M& m, A&) { EXPECT_CALL(m, remoteControlPressTriggerFixture()).WillOnce(Return(kCode)); }, kCode},
        {"sendRemoteControlSelectModeFixture", 1, kNone,
         [](F& f, A&) { return f.sendRemoteControlSelectModeFixture(2); },
         [](M& m, A&) { EXPECT_CALL(m, remoteControlSelectModeFixture(2)).WillOnce(Return(kCode)); }, kCode},
        {"sendRemoteControlUnpressTriggerFixture", 1, kNone,
         [](F& f, A&) { return f.sendRemoteControlUnpressTriggerFixture(); },
         [](M& m, A&) { EXPECT_CALL(m, remoteControlUnpressTriggerFixture()).WillOnce(Return(kCode)); },
         kCode},
        // IBatteryToolTuning
        {"enterMaintenanceMode", 1, kNull, [](F& f, A& a) { return f.enterMaintenanceMode(a.services, 1); },
         [](M& m, A& a)
         { EXPECT_CALL(m, enterMaintenanceMode(Ref(a.services), true, false)).WillOnce(Return(kCode)); },
         kCode},
        {"exitMaintenanceMode", 1, kNull, [](F& f, A&) { return f.exitMaintenanceMode(); },
         [](M& m, A&) { EXPECT_CALL(m, exitMaintenanceMode()).WillOnce(Return(kCode)); }, kCode},
        {"getLogsAfterMotorTuning", 1, kNull,
         [](F& f, A& a) { return f.getLogsAfterMotorTuning(true, a.text); },
         [](M& m, A& a) { EXPECT_CALL(m, getLogsAfterMotorTuning(1, Ref(a.text))).WillOnce(Return(kCode)); },
         kCode},
        {"getStatusAfterMotorTuning", 1, kNull,
         [](F& f, A& a) { return f.getStatusAfterMotorTuning(a.text); },
         [](M& m, A& a) { EXPECT_CALL(m, getStatusAfterMotorTuning(Ref(a.text))).WillOnce(Return(kCode)); },
         kCode},
        {"getTuningStatus", 1, kNull, [](F& f, A& a) { return f.getTuningStatus(a.u1, a.u2); },
         [](M& m, A& a) { EXPECT_CALL(m, getTuningStatus(Ref(a.u1), Ref(a.u2))).WillOnce(Return(kCode)); },
         kCode},
        {"isCalibrationRunning", 0, kNull, [](F& f, A&) { return f.isCalibrationRunning() ? 1 : 0; },
         [](M& m, A&) { EXPECT_CALL(m, isCalibrationRunning()).WillOnce(Return(true)); }, 1},
        {"readDisplayButtonsStatus", 1, kNull,
         [](F& f, A& a) { return f.readDisplayButtonsStatus(a.b1, a.b2, a.b3, a.b4, a.b5, a.b6, a.b7); },
         [](M& m, A& a)
         {
             // Seven flags of the same type, all false: a pair exchanged on the way to the manager
             // would go unnoticed if values were compared. Matching the addresses fixes the
             // position of each flag.
             EXPECT_CALL(m, readDisplayButtonsStatus(Ref(a.b1), Ref(a.b2), Ref(a.b3), Ref(a.b4), Ref(a.b5),
                                                     Ref(a.b6), Ref(a.b7)))
                 .WillOnce(Return(kCode));
         },
         kCode},
        {"readSupervisorStatus", 1, kNull, [](F& f, A& a) { return f.readSupervisorStatus(a.u1, a.u2); },
         [](M& m, A&)
         {
             // With wildcards for the arguments this row proves the call and its code. The values
             // 0x90 and 2 are written but not compared here; the test of the unsigned outputs
             // checks that such values reach the caller.
             EXPECT_CALL(m, readSupervisorStatus(_, _))
                 .WillOnce(DoAll(SetArgReferee<0>(0x90), SetArgReferee<1>(2), Return(kCode)));
         },
         kCode},
        {"readTransducerTorque", 1, kNull, [](F& f, A& a) { return f.readTransducerTorque(a.u1, a.u2); },
         [](M& m, A& a)
         { EXPECT_CALL(m, readTransducerTorque(Ref(a.u1), Ref(a.u2))).WillOnce(Return(kCode)); },
         kCode},
        {"selectScreenTestImage", 1, kNull, [](F& f, A&) { return f.selectScreenTestImage(4); },
         [](M& m, A&) { EXPECT_CALL(m, selectScreenTestImage(4)).WillOnce(Return(kCode)); }, kCode},
        {"sendCheckToolProtection", 1, kNull, [](F& f, A&) { return f.sendCheckToolProtection(); },
         [](M& m, A&) { EXPECT_CALL(m, checkToolProtection()).WillOnce(Return(kCode)); }, kCode},
        {"sendFormatNANDVersion", 1, kNull, [](F& f, A&) { return f.sendFormatNANDVersion(2); },
         [](M& m, A&) { EXPECT_CALL(m, setFormatNAND(2)).WillOnce(Return(kCode)); }, kCode},
        {"sendMotorCalibration", 1, kNull, [](F& f, A&) { return f.sendMotorCalibration(); },
         [](M& m, A&) { EXPECT_CALL(m, setStartStopMotorTuning(1)).WillOnce(Return(kCode)); }, kCode},
        {"sendSelectPsetInMaintenanceMode", 4, kNull,
         [](F& f, A&) { return f.sendSelectPsetInMaintenanceMode(7); },
         [](M& m, A&) { EXPECT_CALL(m, loadPSet(7u, true)).WillOnce(Return(3)); }, 3},
        {"sendSetClearTighteningCounter", 1, kNull,
         [](F& f, A&) { return f.sendSetClearTighteningCounter(5); },
         [](M& m, A&) { EXPECT_CALL(m, setClearTighteningCounter(5)).WillOnce(Return(kCode)); }, kCode},
        {"sendSetPlayMsg", 1, kNull, [](F& f, A&) { return f.sendSetPlayMsg(5); },
         [](M& m, A&) { EXPECT_CALL(m, setPlayMsg(5)).WillOnce(Return(kCode)); }, kCode},
        {"sendSetPlaySound", 1, kNull, [](F& f, A&) { return f.sendSetPlaySound(6); },
         [](M& m, A&) { EXPECT_CALL(m, setPlaySound(6)).WillOnce(Return(kCode)); }, kCode},
        {"sendSetResetFactory", 1, kNull, [](F& f, A&) { return f.sendSetResetFactory(2); },
         [](M& m, A&) { EXPECT_CALL(m, setResetFactory(2)).WillOnce(Return(kCode)); }, kCode},
        {"sendSetStartStopMotorTuning", 1, kNull,
         [](F& f, A&) { return f.sendSetStartStopMotorTuning(false); },
         [](M& m, A&) { EXPECT_CALL(m, setStartStopMotorTuning(0)).WillOnce(Return(kCode)); }, kCode},
        {"sendSetToolEepromErase", 1, kNull, [](F& f, A&) { return f.sendSetToolEepromErase(8); },
         [](M& m, A&) { EXPECT_CALL(m, setToolEepromErase(8)).WillOnce(Return(kCode)); }, kCode},
        {"sendSetToolProtection", 1, kNull, [](F& f, A&) { return f.sendSetToolProtection(); },
         [](M& m, A&) { EXPECT_CALL(m, setToolProtection()).WillOnce(Return(kCode)); }, kCode},
        {"sendSetTorqueCalibration", 1, kNull, [](F& f, A&) { return f.sendSetTorqueCalibration(); },
         [](M& m, A&) { EXPECT_CALL(m, setTorqueCalibration()).WillOnce(Return(kCode)); }, kCode},
        {"sendToolReboot", 1, kNull, [](F& f, A&) { return f.sendToolReboot(); },
         [](M& m, A&) { EXPECT_CALL(m, setToolReboot()).WillOnce(Return(kCode)); }, kCode},
        // The facade's own requests.
        {"activateLegacyMode", 1, kNull, [](F& f, A&) { return f.activateLegacyMode(true); },
         [](M& m, A&) { EXPECT_CALL(m, activateLegacyMode(true)).WillOnce(Return(12)); }, 12},
        {"getIdentifier", 1, kNull, [](F& f, A& a) { return f.getIdentifier(a.text); },
         [](M& m, A& a) { EXPECT_CALL(m, getIdentifier(Ref(a.text))).WillOnce(Return(kCode)); }, kCode},
        {"isFormatNANDneeded", 0, kNull, [](F& f, A&) { return f.isFormatNANDneeded() ? 1 : 0; },
         [](M& m, A&) { EXPECT_CALL(m, isFormatNANDneeded()).WillOnce(Return(true)); }, 1},
        {"sendGetWirelessMode", 1, kNull, [](F& f, A& a) { return f.sendGetWirelessMode(a.b1); },
         [](M& m, A& a) { EXPECT_CALL(m, getWirelessMode(Ref(a.b1))).WillOnce(Return(kCode)); }, kCode},
        {"sendSetWirelessMode", 1, kNull, [](F& f, A&) { return f.sendSetWirelessMode(true); },
         [](M& m, A&) { EXPECT_CALL(m, setWirelessMode(1)).WillOnce(Return(kCode)); }, kCode},
        {"sendToolEvent", 1, kNull, [](F& f, A& a) { return f.sendToolEvent(a.events1, a.events2); },
         [](M& m, A& a)
         { EXPECT_CALL(m, setToolEvent(Ref(a.events1), Ref(a.events2))).WillOnce(Return(kCode)); },
         kCode},
    };
}

} // namespace facadetabletest

using namespace facadetabletest;

// Runs each row on a facade that was never given a manager and compares the answer, the number of
// records and the text of the record. The expect and forwarded members are not used here.
TEST(FacadeOperationTable, WithoutAManagerEachOperationAnswersItsFailureWithOneRecord)
{
    // The vector returned by tableRows lives until the loop ends, so the reference to the row and
    // its callables stay valid throughout the body.
    for (const TableRow& row : tableRows())
    {
        // A new facade per row, so that no state of an earlier operation can change whether this
        // one logs.
        TableFacade facade;
        TableArguments arguments;
        // No row expects -1, the table's failure answers being 0, 1 and 4. If the call inside the
        // lambda did not run, the comparison below would fail.
        int result = -1;
        // The call runs inside the lambda, so the records returned are those written during this
        // one call. The result comes out through the reference capture.
        const std::vector<std::string> records = facadeRecords([&] { result = row.call(facade, arguments); });
        EXPECT_EQ(row.noManager, result) << row.function;
        if (row.message == nullptr)
        {
            // A silent operation must stay silent: even one record is a failure. The continue is
            // needed because the text comparison below would read a null message.
            EXPECT_TRUE(records.empty()) << row.function;
            continue;
        }
        // Has to be a fatal check, as the next statement reads records[0]. It ends the whole test,
        // so the rows after a failing one are not run.
        ASSERT_EQ(1u, records.size()) << row.function;
        // For getBatteryLevel the text looked for is "|getBatteryLevel|getItsIBatteryToolManager()
        // is NULL". The bars on both sides make the name match as a whole, so a record of a
        // function whose name merely contains it does not pass.
        EXPECT_NE(std::string::npos, records[0].find(std::string("|") + row.function + "|" + row.message))
            << records[0];
        // The same call is made a second time on the same facade, now with 1 as the second
        // argument of facadeRecords, and then no record may come back.
        EXPECT_TRUE(facadeRecords([&] { row.call(facade, arguments); }, 1).empty()) << row.function;
    }
}

// Runs each row against a mock manager that accepts nothing but the call the row names. It checks
// three things: the right operation with the right arguments, the answer handed back as it is, and
// no log record.
TEST(FacadeOperationTable, EachOperationReachesTheManagerOperationOfItsRowAndPassesItsAnswerBack)
{
    for (const TableRow& row : tableRows())
    {
        TableFacade facade;
        TableArguments arguments;
        // Strict, so that a call the row does not expect is a failure and not just a warning. This
        // also catches a facade function that reaches the right operation but asks the manager
        // something else on the way.
        StrictMock<MockToolManager> manager;
        // The facade is given the address of a local object, so the mock stays owned by this loop
        // body and is destroyed with it.
        facade.setItsIBatteryToolManager(&manager);
        // Must come before the call, since the mock judges a call by the expectations set at that
        // moment. It receives the same arguments object as the call below; with another one the
        // Ref matchers would compare foreign addresses and fail.
        row.expect(manager, arguments);
        int result = -1;
        // No record is allowed even though the manager answers 37, which is not 0. For these
        // operations the facade hands a manager's error code to its caller without logging it.
        EXPECT_TRUE(facadeRecords([&] { result = row.call(facade, arguments); }).empty()) << row.function;
        EXPECT_EQ(row.forwarded, result) << row.function;
        // Reports an expected call that never came while the loop is still on this row. The
        // message gives the expectation's place in the table; the row's name is printed by the
        // checks above.
        testing::Mock::VerifyAndClearExpectations(&manager);
    }
}

// Checks the values that pass through the output parameters, which the table covers by address or
// not at all.
TEST(FacadeOperationTable, UnsignedOutputsTakeTheManagersValuesAndKeepTheirsOnSilence)
{
    TableFacade facade;
    StrictMock<MockToolManager> manager;
    facade.setItsIBatteryToolManager(&manager);
    uint32_t level = 5, first = 1, second = 2;
    // The two answers are used up in this order: the first writes 81 and succeeds, the second
    // writes nothing and answers 1. A third call would be a failure.
    EXPECT_CALL(manager, getBatteryLevel(_))
        .WillOnce(DoAll(SetArgReferee<0>(81), Return(0)))
        .WillOnce(Return(1));
    EXPECT_EQ(0, facade.getBatteryLevel(level));
    EXPECT_EQ(81u, level);
    // On a failure the facade leaves the output as the manager left it. The variable started at 5
    // and took 81 from the first call, so 81 here means that the failed call neither cleared it
    // nor restored an older value.
    EXPECT_EQ(1, facade.getBatteryLevel(level));
    EXPECT_EQ(81u, level);
    // 0xFFFF has all sixteen low bits set. It must arrive as 65535 in the unsigned output and not
    // be widened as if it were negative.
    EXPECT_CALL(manager, readSupervisorStatus(_, _))
        .WillOnce(DoAll(SetArgReferee<0>(0x90), SetArgReferee<1>(0xFFFF), Return(0)));
    EXPECT_EQ(0, facade.readSupervisorStatus(first, second));
    EXPECT_EQ(0x90u, first);
    EXPECT_EQ(0xFFFFu, second);
    Enum_BTBatteryType type{};
    Enum_BTBatteryVersion version{};
    int charge = 0, health = 0;
    // Four different numbers, so that an output filled from the wrong position shows up: with 77
    // and 90 exchanged, charge and health would both fail.
    EXPECT_CALL(manager, readBatteryInfos(_, _, _, _))
        .WillOnce(DoAll(SetArgReferee<0>(2), SetArgReferee<1>(1), SetArgReferee<2>(77), SetArgReferee<3>(90),
                        Return(0)));
    EXPECT_EQ(0, facade.sendGetBatteryInfos(type, version, charge, health));
    // The mock wrote a plain 2, so the enum is compared through its number. The test needs no
    // enumerator name for it.
    EXPECT_EQ(2, static_cast<int>(type));
    EXPECT_EQ(1, static_cast<int>(version));
    EXPECT_EQ(77, charge);
    EXPECT_EQ(90, health);
}

// Covers the facade functions that do more than pass on one call: they ask first, combine two
// manager operations, or refuse by themselves. The strict mock proves the refusals, because a
// manager call that should not happen has no expectation to match.
TEST(FacadeOperationTable, CompositeRequestsCombineTheirManagerCalls)
{
    TableFacade facade;
    StrictMock<MockToolManager> manager;
    facade.setItsIBatteryToolManager(&manager);

    // The flush takes the tool's count of results; a failed count flushes nothing.
    EXPECT_CALL(manager, readResultCount(_, _, _, _, _))
        .WillOnce(DoAll(SetArgReferee<0>(42u), Return(0)))
        .WillOnce(Return(9));
    // Expected once, with the 42 that the first count delivers. The second sendFlushAllResult gets
    // code 9 from its count and must stop there, since another flush would exceed this
    // expectation.
    EXPECT_CALL(manager, flushAllResult(42u)).WillOnce(Return(0));
    EXPECT_EQ(0, facade.sendFlushAllResult());
    EXPECT_EQ(9, facade.sendFlushAllResult());

    // ADC driver 3: the seventh and the fourth value, both -1 on a failure.
    ADCDriver3BT filled;
    // The two values have to be set before the expectation below, because SetArgReferee stores a
    // copy of the object. A later change to it would not reach the facade.
    filled.setIAdcValue4(400);
    filled.setIAdcValue7(700);
    EXPECT_CALL(manager, readADCDriver3(_))
        .WillOnce(DoAll(SetArgReferee<0>(filled), Return(0)))
        .WillOnce(Return(3));
    int first = 0, second = 0;
    EXPECT_EQ(0, facade.sendReadADCDriver3(first, second));
    // Value 7 comes out first and value 4 second. The round numbers name their source: 700 was put
    // into the seventh value and 400 into the fourth.
    EXPECT_EQ(700, first);
    EXPECT_EQ(400, second);
    EXPECT_EQ(3, facade.sendReadADCDriver3(first, second));
    // The variables still held 700 and 400 from the successful call. Unlike getBatteryLevel, which
    // keeps the old value on a failure, this function overwrites both outputs.
    EXPECT_EQ(-1, first);
    EXPECT_EQ(-1, second);

    // A deleted or written local program leaves a fresh random list GUID; a failed one none.
    std::vector<UniqueIdentifier> guids;
    // Two calls with the same identifier: the first deletion succeeds, the second fails with 5.
    EXPECT_CALL(manager, deleteLocalProgram(2u)).WillOnce(Return(0)).WillOnce(Return(5));
    Cycle program;
    // The facade takes a pointer to the program and the manager must receive that very object. The
    // four remaining pointers are null and have to arrive as null.
    EXPECT_CALL(manager, setPSetForHalqAdvanced(Ref(program), nullptr, nullptr, nullptr, nullptr))
        .WillOnce(Return(0));
    // Two calls are allowed in total: one for the successful deletion and one for the successful
    // write. A list GUID sent after the deletion that failed with 5 would be the third and fail
    // the test.
    EXPECT_CALL(manager, setLocalProgramListGUID(_))
        .Times(2)
        .WillRepeatedly(testing::Invoke(
            [&](UniqueIdentifier& guid)
            {
                // Stored by copy, as the reference is valid for the duration of the call alone and
                // the two identifiers are compared later.
                guids.push_back(guid);
                // The write of the list GUID reports 1, yet the deletion and the program write
                // below both answer 0. The facade therefore does not pass on a failure of this
                // follow-up call.
                return 1;
            }));
    EXPECT_EQ(0, facade.sendDeleteLocalProgram(2));
    EXPECT_EQ(5, facade.sendDeleteLocalProgram(2));
    EXPECT_EQ(0, facade.sendPSetForHalqAdvanced(&program, nullptr, nullptr, nullptr, nullptr));
    // No PSet: refused before the manager.
    EXPECT_EQ(1, facade.sendPSetForHalqAdvanced(nullptr, nullptr, nullptr, nullptr, nullptr));
    // The mock has no expectation for setPSet, so the answer 1 must come from the facade itself. A
    // null PSet that reached the manager would be reported as an unexpected call.
    EXPECT_EQ(1, facade.sendPSet(nullptr, nullptr, nullptr, nullptr));
    // Fatal, because guids[0] and guids[1] are read next.
    ASSERT_EQ(2u, guids.size());
    EXPECT_FALSE(guids[0].isNull());
    // Two identifiers in a row must differ. A constant would pass the null check above but would
    // not tell a reader of the list that it has changed again.
    EXPECT_NE(guids[0], guids[1]);

    // The plain remote-control requests only in maintenance mode; the fixtures always.
    EXPECT_CALL(manager, isInMaintenanceMode())
        .WillOnce(Return(false))
        .WillOnce(Return(false))
        .WillOnce(Return(false));
    // No remoteControl expectation is set at this point, so the three refusals must come from the
    // facade after it has asked for the mode. The question is put again for each request and its
    // answer is not remembered.
    EXPECT_EQ(1, facade.sendRemoteControlPressTrigger());
    EXPECT_EQ(1, facade.sendRemoteControlSelectMode(2));
    EXPECT_EQ(1, facade.sendRemoteControlUnpressTrigger());
    // Confirms that the three questions were really asked by the three refused requests and
    // removes their answers. Without this the two phases would run into each other, and a question
    // missing in the first could go unnoticed until the end.
    testing::Mock::VerifyAndClearExpectations(&manager);
    EXPECT_CALL(manager, isInMaintenanceMode()).Times(3).WillRepeatedly(Return(true));
    EXPECT_CALL(manager, remoteControlPressTrigger()).WillOnce(Return(0));
    EXPECT_CALL(manager, remoteControlSelectMode(2)).WillOnce(Return(8));
    EXPECT_CALL(manager, remoteControlUnpressTrigger()).WillOnce(Return(0));
    EXPECT_EQ(0, facade.sendRemoteControlPressTrigger());
    // In maintenance mode the facade passes the manager's own code on, here 8, and not the 1 of
    // its refusal.
    EXPECT_EQ(8, facade.sendRemoteControlSelectMode(2));
    EXPECT_EQ(0, facade.sendRemoteControlUnpressTrigger());
}

namespace facadetabletest
{
// The tool's configuration as the manager would read it: a battery-tool unit.
auto toolUnit(int torqueUnit, bool sound, int powerSaving, int runReverse)
{
    // The settings are captured by value because the returned function runs after toolUnit has
    // ended. It is used as the mock's answer to readTUParameter: it fills the unit handed in and
    // reports success with 0.
    return [=](TUConfig& unit)
    {
        unit.setTTypeTU(2);
        TUConfigBT* part = unit.newItsTUConfigBT();
        part->setTTorqueUnit(torqueUnit);
        part->setBSoundEnabled(sound);
        part->setIToolPowerSavingMode(powerSaving);
        // Does not belong to the four settings and serves as a marker. After a read, 23 must not
        // show up in the caller's unit; in a write, it must still be in what is sent to the tool.
        part->setUiTriggerTimeout(23);
        // Set on the unit itself, while the torque unit, the sound and the power saving belong to
        // its battery-tool part. A copy of the part alone would miss this setting.
        unit.setTRunReverseMode(runReverse);
        return 0;
    };
}
} // namespace facadetabletest

// The two unit functions for Halq advanced exchange four settings: torque unit, sound, power
// saving and run-reverse mode. The read copies them from the tool's configuration into the
// caller's; the write reads the tool's configuration, replaces the four and sends the result.
TEST(FacadeOperationTable, HalqAdvancedUnitFormsCarryFourSettings)
{
    TableFacade facade;
    // The second number comes back at the end of the test, where the log prefix is expected to
    // read "[TU:3]".
    facade.init(7, 3, 0);
    StrictMock<MockToolManager> manager;
    facade.setItsIBatteryToolManager(&manager);

    // A failed read is 1, with the read's code in the record.
    TUConfig target(0, 1);
    // The manager's code 3 is not returned to the caller, who gets 1. It appears only in the log
    // record, which is why the text is compared up to the number.
    EXPECT_CALL(manager, readTUParameter(_)).WillOnce(Return(3));
    int result = -1;
    std::vector<std::string> records =
        facadeRecords([&] { result = facade.readTUParameterForHalqAdvanced(&target); });
    EXPECT_EQ(1, result);
    ASSERT_EQ(1u, records.size());
    EXPECT_NE(std::string::npos, records[0].find("|readTUParameterForHalqAdvanced|readTUParamater ERROR 3"));

    // A target without a battery-tool part gets a new one with the four settings.
    EXPECT_CALL(manager, readTUParameter(_)).WillOnce(testing::Invoke(toolUnit(2, true, 3, 1)));
    EXPECT_EQ(0, facade.readTUParameterForHalqAdvanced(&target));
    // Fatal, since the next line dereferences the same cast. The cast gives null when the target
    // has no specific part and also when the part is of another type.
    ASSERT_NE(nullptr, dynamic_cast<TUConfigBT*>(target.getItsTUConfigSpecific()));
    const TUConfigBT& copied = *dynamic_cast<TUConfigBT*>(target.getItsTUConfigSpecific());
    EXPECT_EQ(2, copied.getTTorqueUnit());
    EXPECT_TRUE(copied.getBSoundEnabled());
    EXPECT_EQ(3, copied.getIToolPowerSavingMode());
    EXPECT_EQ(1, target.getTRunReverseMode());
    // A check for something that must not happen: the tool's trigger timeout of 23 stays out of
    // the target, which shows that the four settings are copied one by one and not the whole part.
    EXPECT_NE(23u, copied.getUiTriggerTimeout());

    // The write keeps what the tool has and changes the four settings; a source without a
    // battery-tool part reads the tool once and sends nothing.
    TUConfig source(0, 2);
    TUConfigBT* sourcePart = source.getItsTUConfigBT();
    // The four values given to the source differ from those of the tool: 4 against 2, false
    // against true, 1 against 3, and 2 against 1 for run reverse. Each comparison below therefore
    // shows which side a value came from.
    sourcePart->setTTorqueUnit(4);
    sourcePart->setBSoundEnabled(false);
    sourcePart->setIToolPowerSavingMode(1);
    source.setTRunReverseMode(2);
    EXPECT_CALL(manager, readTUParameter(_)).WillOnce(testing::Invoke(toolUnit(2, true, 3, 1)));
    // The comparisons sit inside the mock's answer because the unit that is sent is available for
    // certain during the call alone. They run when the facade sends, after the expected read has
    // filled its copy with the tool's values.
    EXPECT_CALL(manager, setTUParameter(_))
        .WillOnce(testing::Invoke(
            [](TUConfig& sent)
            {
                const TUConfigBT* part = sent.getItsTUConfigBT();
                EXPECT_EQ(4, part->getTTorqueUnit());
                EXPECT_FALSE(part->getBSoundEnabled());
                EXPECT_EQ(1, part->getIToolPowerSavingMode());
                // The timeout was never set on the source. It can be 23 only if the facade started
                // from the configuration it had just read from the tool.
                EXPECT_EQ(23u, part->getUiTriggerTimeout());
                EXPECT_EQ(2, sent.getTRunReverseMode());
                // A failing write, so that the same call also shows the error path: the caller
                // gets 1 and the record names the 6.
                return 6;
            }));
    records = facadeRecords([&] { result = facade.sendTUParameterForHalqAdvanced(&source); });
    EXPECT_EQ(1, result);
    ASSERT_EQ(1u, records.size());
    EXPECT_NE(std::string::npos, records[0].find("|sendTUParameterForHalqAdvanced|sendTUParameter ERROR 6"));

    TUConfig cabled(0, 1);
    // The read is expected although nothing can be sent, because the missing part is noticed after
    // it. No further write is expected, so a setTUParameter at this point would fail the test.
    EXPECT_CALL(manager, readTUParameter(_)).WillOnce(testing::Invoke(toolUnit(2, true, 3, 1)));
    records = facadeRecords([&] { result = facade.sendTUParameterForHalqAdvanced(&cabled); });
    EXPECT_EQ(1, result);
    ASSERT_EQ(1u, records.size());
    EXPECT_NE(std::string::npos, records[0].find("TUConfigBT to send is NULL !"));

    // Without a manager the read logs with the unit's prefix.
    facade.setItsIBatteryToolManager(nullptr);
    // Goes through readTUParameter, whose record without a manager is already checked in the
    // table. What counts here is the prefix in front of it, which carries the unit number given to
    // init.
    records = facadeRecords([&] { result = facade.readTUParameter(&target); });
    ASSERT_EQ(1u, records.size());
    EXPECT_NE(std::string::npos, records[0].find("[TU:3]BatteryToolTPM|")) << records[0];
}

#ifdef OVIK_DOCK_SIM

#include "ManagerOverSimulator.h"

// Through the real manager and session to the simulated tool: the facade's requests read
// what the tool holds and send the tool their operation's requests.
TEST(FacadeOperationTableOverSimulator, RequestsReachTheToolThroughTheManager)
{
    // The seeded words are what the steps read back. Reference 158 starts with the result count 5,
    // 36 holds the two torque words, 111 the mutex value 5, and 22 the supervisor status. Changing
    // a seed means changing the matching check below.
    batmgrtest::ManagerOverSimulator sim("facadetable", 0, 0x8001,
                                         "158 group=0: 0005 0003 0000 0000 0000 0000\n"
                                         "36 group=0: 1234 ABCD\n"
                                         "111 group=0: 0005\n"
                                         "22 group=0: 0090 1234 5678 9ABC 0000 0000\n"
                                         "37 group=0: 0001 0002 0003 0004 0005 0006 0007 FFFF\n",
                                         {"--api", "57"});
    ASSERT_TRUE(sim.seeded);
    // Waits for the manager to report a first state through its callback before a request is made.
    // Without it the first request could run before the manager has announced the tool.
    ASSERT_TRUE(sim.callback.waitStates(1));
    TableFacade facade;
    facade.setItsIBatteryToolManager(sim.manager);
    std::string version, versionByte;
    // Read before the steps because the form of some answers depends on the API level; at 57 the
    // result count, for example, is twelve bytes long.
    ASSERT_EQ(0, facade.sendReadAPIVersion(version, versionByte));
    EXPECT_EQ("57", version);

    ADCDriver3BT adc;
    // Read directly from the manager as the reference for the sendReadADCDriver3 step. The step
    // can then compare the facade's two values with this object and need not know how the tool's
    // words are converted.
    ASSERT_EQ(0, sim.manager->readADCDriver3(adc));
    // Shared by the steps through reference captures, so a later step overwrites what an earlier
    // one has read. This works because the check of a step runs before the next step is called.
    uint32_t u1 = 0, u2 = 0, u3 = 0, u4 = 0;
    bool byType = true;
    int i1 = 0, i2 = 0;
    PSetSelectBT selection;
    // The identifier and the source are the first two words of the request expected below, "0003
    // 0001". Other values here need another expected line there.
    selection.setUiPSetId(3);
    selection.setTSource(1);
    PSetSelectBT readBack;
    // One facade request with its answer and the exact writes the simulator has to log for it,
    // followed by a check of the outputs. An empty list of writes is a statement too: the request
    // must not write anything to the tool.
    struct Step
    {
        const char* function;
        std::function<int()> call;
        int expected;
        std::vector<std::string> writes;
        std::function<void()> check;
    };
    // The order matters. The mutex is read as the seeded 5 before the last step sets it to 6, and
    // the PSet is selected before the selection is read. The flush sends a single write to 131;
    // the mutex writes to 111 that the console command flushResult places around it are not
    // expected from the facade.
    const std::vector<Step> steps = {
        {"readTransducerTorque",
         [&] { return facade.readTransducerTorque(u1, u2); },
         0,
         {},
         [&]
         {
             EXPECT_EQ(0x1234u, u1);
             EXPECT_EQ(0xABCDu, u2);
         }},
        {"sendGetResultCount",
         [&] { return facade.sendGetResultCount(u1, u2, u3, byType, u4); },
         0,
         {},
         [&] { EXPECT_EQ(5u, u1); }},
        // As many results as the tool counts.
        {"sendFlushAllResult",
         [&] { return facade.sendFlushAllResult(); },
         0,
         {"write 131 0: 5200 0005"},
         [] {}},
        {"sendGetToolMutex", [&] { return facade.sendGetToolMutex(i1); }, 0, {}, [&] { EXPECT_EQ(5, i1); }},
        {"readSupervisorStatus",
         [&] { return facade.readSupervisorStatus(u1, u2); },
         0,
         {},
         [&]
         {
             // The first output joins two words, the second of them as the upper half: the seeded
             // 0090 and 1234 give 0x12340090.
             EXPECT_EQ(0x12340090u, u1);
             // Comes from the third seeded word, 5678, without its 0x4000 bit: 0x5678 - 0x4000 =
             // 0x1678. The fourth word, 9ABC, does not appear in either output.
             EXPECT_EQ(0x1678u, u2);
         }},
        {"isCalibrationRunning", [&] { return facade.isCalibrationRunning() ? 1 : 0; }, 1, {}, [] {}},
        {"isFormatNANDneeded", [&] { return facade.isFormatNANDneeded() ? 1 : 0; }, 1, {}, [] {}},
        {"sendReadADCDriver3",
         [&] { return facade.sendReadADCDriver3(i1, i2); },
         0,
         {},
         [&]
         {
             // The facade's first output is value 7 and its second is value 4, the same order the
             // mock test above expects, here with what the simulator delivers.
             EXPECT_EQ(adc.getIAdcValue7(), i1);
             EXPECT_EQ(adc.getIAdcValue4(), i2);
         }},
        {"sendCheckToolProtection",
         [&] { return facade.sendCheckToolProtection(); },
         0,
         {"write 30 0: 1000"},
         [] {}},
        {"sendSelectPSet",
         [&] { return facade.sendSelectPSet(selection); },
         0,
         {"write 162 0: 0003 0001 0000 0000 0000 0000 0000 0000 0000 0000 0000 0001 0101 7000"},
         [] {}},
        {"sendGetSelectedPset",
         [&] { return facade.sendGetSelectedPset(selection); },
         0,
         {},
         [&] { EXPECT_EQ(3u, selection.getUiPSetId()); }},
        // Outside maintenance mode the plain remote control is refused and sends nothing.
        {"sendRemoteControlPressTrigger",
         [&] { return facade.sendRemoteControlPressTrigger(); },
         1,
         {},
         [] {}},
        {"sendSetToolMutex", [&] { return facade.sendSetToolMutex(6); }, 0, {"write 111 0: 0006"}, [] {}},
    };
    for (const Step& step : steps)
    {
        // Marks the end of the simulator's log before the request, so that the comparison covers
        // the writes of this step and not those of earlier steps or of the connection.
        const size_t before = sim.simulatorLog().size();
        // The request runs inside this check. It has to stand before the comparison of the log,
        // which would otherwise find no writes, and before check, which looks at the outputs the
        // call has filled.
        EXPECT_EQ(step.expected, step.call()) << step.function;
        EXPECT_EQ(step.writes, facadetest::simulatorWrites(sim.memory + ".log", before)) << step.function;
        step.check();
    }
    // The manager belongs to the simulator object, not to the facade. It is detached first, so
    // that the facade holds no pointer to it while the session is being ended.
    facade.setItsIBatteryToolManager(nullptr);
    EXPECT_TRUE(sim.end());
}

#endif
