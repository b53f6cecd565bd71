/*
 * Checks what the operations of BatteryToolAPIAdapter return and log when the relation they need
 * is empty, and that they pass bytes and return codes through when it is filled. Version 31 serves
 * as the adapter without frames: emptyCases lists calls with their expected report and answer, and
 * one test runs them all against a single adapter. extractFrameCurve and extractFrameBatteryInfos
 * have tests of their own, as they add a prefix to the report or write to their outputs. The
 * remaining tests cover the log level, a version with a mix of filled and empty relations, and the
 * gyro calibration, which depends on the version number.
 */
#include "BTFramePSetListV32.h"
#include "BTFrameToolTypeV32.h"
#include "BatteryToolAPIAdapter.h"
#include "CommModuleInfo.h"
#include "FrameTestTools.h"
#include "MotorParameters.h"
#include "PSetListBT.h"
#include "ToolLocksBT.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace adapteroperationstest
{
// One call on an empty relation, with the log entry it must leave and the value it must return.
// Calls with different signatures fit into one list because a lambda hides the arguments and turns
// the answer into an int.
struct EmptyCase
{
    // The name found in the log, which is not always that of the method called:
    // buildFramePSetListGUID reports as buildFrameDataMarker, and extractFrameRAListGUID as
    // extractFrameDataMarker.
    const char* operation;
    const char* level;   // "ERROR" or "WARNING"
    std::string message; // as logged
    // For operations that return bool, 0 stands for false. The int codes do not follow from the
    // level or from the relation: with itsBTFrameTUConfig empty, building answers 0 and extracting
    // answers 12, though both report an ERROR.
    int expected;
    // Takes the adapter by reference, so the list can be built without one and the test decides
    // which adapter is used.
    std::function<int(BatteryToolAPIAdapter&)> call;
};

std::string nullMsg(const char* relation)
{
    return std::string(relation) + " is NULL";
}
// Some operations add the version to the report. The number is part of the compared text, so
// version 31 gives "itsBTFrameAPSelect is NULL for API31", without a space before the number.
std::string nullForApi(const char* relation, int v)
{
    return std::string(relation) + " is NULL for API" + std::to_string(v);
}
// Shared by all entries at WARNING level in the list; the entries at ERROR level name the relation
// or the feature instead.
const std::string kRef = "Reference not handled in API";

// Every operation of an adapter without frames (version 31), its report and its answer.
std::vector<EmptyCase> emptyCases()
{
    // The arguments are static because the lambdas capture nothing and run after this function has
    // returned: static objects can be named without a capture and still exist by then. They are
    // shared between the entries and keep their values from one call to the next, so an entry must
    // not count on a fresh argument.
    static RhpBinary out;
    static const RhpBinary in;
    static std::list<RhpBinary> frames;
    static UniqueIdentifier guid;
    static int i = 0, j = 0, k = 0, l = 0;
    static unsigned int u = 0, w = 0, x = 0, y = 0;
    static bool b1, b2, b3, b4, b5, b6, b7;
    static double d1, d2, d3, d4;
    static unsigned char uc = 0;
    static std::string text;
    static CommModuleInfo comm;
    static ToolLocksBT locks;
    static MotorParameters motor;
    static ToolParameters tool;
    static std::list<Enum_BTToolEvent> events1, events2;
    static std::list<Enum_BTMaintenanceService> services;
    static Cycle* cycle = nullptr;
    static RunReverseParam* runReverse = nullptr;
    using A = BatteryToolAPIAdapter;
    // Used for the message texts alone; it has to agree with the version of the adapter that the
    // test passes to the calls.
    const int v = 31;
    // Many entries pass null for objects that a real frame would fill or read. That works because
    // the adapter must notice the empty relation before it touches its arguments.
    // buildFrameLocalProgram and extractFrameLocalProgram occur twice, with a longer and a shorter
    // argument list, so that both forms are checked although they report the same name.
    return {
        {"buildFrameCustomizedProtocolInfo", "ERROR", "CustomizedProtocolInfo not handled", 12,
         [](A& a) { return a.buildFrameCustomizedProtocolInfo(out, guid, i, in); }},
        {"buildFrameCommModule", "ERROR", nullMsg("itsBTFrameCommModule"), 0,
         [](A& a) { return int(a.buildFrameCommModule(out, comm)); }},
        {"extractFrameCommModule", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameCommModule(in, comm); }},
        {"buildFrameAP", "ERROR", nullForApi("itsBTFrameAssemblyProcess", v), 0,
         [](A& a) { return int(a.buildFrameAP(out, nullptr)); }},
        {"buildFrameAPSelect", "ERROR", nullForApi("itsBTFrameAPSelect", v), 0,
         [](A& a) { return int(a.buildFrameAPSelect(out, nullptr)); }},
        {"buildFrameAckCurve", "ERROR", nullForApi("itsBTFrameAckCurve", v), 0,
         [](A& a) { return int(a.buildFrameAckCurve(out, &i)); }},
        {"buildFrameAckGUID", "ERROR", nullForApi("itsBTFrameAckGUID", v), 0,
         [](A& a) { return int(a.buildFrameAckGUID(out, &guid)); }},
        {"buildFrameAckResult", "ERROR", nullForApi("itsBTFrameAckResult", v), 0,
         [](A& a) { return int(a.buildFrameAckResult(out, &i)); }},
        {"buildFrameBatchAction", "WARNING", kRef, 12,
         [](A& a) { return a.buildFrameBatchAction(out, 1, 2); }},
        {"buildFrameDisplayButtonsStatus", "WARNING", kRef, 12,
         [](A& a) { return a.buildFrameDisplayButtonsStatus(out); }},
        {"buildFrameFormatNand", "ERROR", nullMsg("itsBTFrameFormatNand"), 0,
         [](A& a) { return int(a.buildFrameFormatNand(frames, 1)); }},
        {"buildFrameLocalProgram", "WARNING", kRef, 12,
         [](A& a) { return a.buildFrameLocalProgram(out, nullptr, nullptr, 1, nullptr, nullptr); }},
        {"buildFramePSet", "ERROR", nullMsg("itsBTFramePSet"), 5,
         [](A& a) { return a.buildFramePSet(out, nullptr, nullptr, nullptr, nullptr); }},
        {"buildFramePSetSelect", "ERROR", nullMsg("itsBTFramePSetSelect"), 0,
         [](A& a) { return int(a.buildFramePSetSelect(out, nullptr)); }},
        {"buildFrameRemoteControlModeSelect", "ERROR", nullMsg("itsBTFrameRemoteControlModeSelect"), 0,
         [](A& a) { return int(a.buildFrameRemoteControlModeSelect(out, i)); }},
        {"buildFrameRemoteControlPsetLoad", "ERROR", "RemoteControlPsetLoad not handled", 12,
         [](A& a) { return a.buildFrameRemoteControlPsetLoad(out, 3); }},
        {"buildFrameRemoteControlStart", "ERROR", nullMsg("itsBTFrameRemoteControlStart"), 0,
         [](A& a) { return int(a.buildFrameRemoteControlStart(out, false, 950)); }},
        {"buildFrameRemovableAccessoryParameter", "ERROR", nullMsg("itsBTFrameRemovableAccessoryParameter"),
         0, [](A& a) { return int(a.buildFrameRemovableAccessoryParameter(out, nullptr)); }},
        {"buildFrameScreenTestSelect", "ERROR", "ScreenTestSelect not handled", 12,
         [](A& a) { return a.buildFrameScreenTestSelect(out, 2); }},
        {"buildFrameSendNetworkParameters", "ERROR", "SendNetworkParameters not handled", 12,
         [](A& a) { return a.buildFrameSendNetworkParameters(out, 1, 2, 3); }},
        {"buildFrameSetMaintenanceMode", "ERROR", "SetMaintenanceMode not handled", 12,
         [](A& a) { return a.buildFrameSetMaintenanceMode(out, true, services); }},
        {"buildFrameStartStopTuning", "WARNING", kRef, 12,
         [](A& a) { return a.buildFrameStartStopTuning(out, true); }},
        {"buildFrameTUConfig", "ERROR", nullMsg("itsBTFrameTUConfig"), 0,
         [](A& a) { return a.buildFrameTUConfig(out, nullptr); }},
        {"buildFrameToolLocks", "ERROR", nullMsg("itsBTFrameToolLocks"), 0,
         [](A& a) { return int(a.buildFrameToolLocks(frames, locks)); }},
        {"buildFrameUsrInfo", "ERROR", nullMsg("itsBTFrameUsrInfo"), 0,
         [](A& a) { return int(a.buildFrameUsrInfo(out, nullptr)); }},
        {"checkCurveSize", "ERROR", nullMsg("itsBTFrameCurve"), 0,
         [](A& a) { return int(a.checkCurveSize(10)); }},
        {"checkResultSize", "ERROR", nullMsg("itsBTFrameResult"), 0,
         [](A& a) { return int(a.checkResultSize(10)); }},
        {"extractBTFrameIdentifier", "WARNING", kRef, 12,
         [](A& a) { return a.extractBTFrameIdentifier(text, in); }},
        {"extractFrameAP", "ERROR", nullMsg("itsBTFrameAssemblyProcess"), 7,
         [](A& a) { return a.extractFrameAP(nullptr, in); }},
        {"extractFrameAPList", "ERROR", nullMsg("itsBTFrameAPList"), 7,
         [](A& a) { return a.extractFrameAPList(nullptr, in); }},
        {"extractFrameAPSelect", "ERROR", nullMsg("itsBTFrameAPSelect"), 7,
         [](A& a) { return a.extractFrameAPSelect(nullptr, in); }},
        {"extractFrameCustomizedProtocolInfo", "ERROR", "CustomizedProtocolInfo not handled", 12,
         [](A& a) { return a.extractFrameCustomizedProtocolInfo(&guid, in); }},
        {"extractFrameDisplayButtonsStatus", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameDisplayButtonsStatus(in, b1, b2, b3, b4, b5, b6, b7); }},
        {"extractFrameGetTuningStatus", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameGetTuningStatus(u, w, in); }},
        {"extractFrameLocalProgram", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameLocalProgram(cycle, 1, in, nullptr, runReverse); }},
        {"extractFramePSetList", "WARNING", kRef, 12,
         [](A& a) { return a.extractFramePSetList(nullptr, in); }},
        {"extractFramePSetSelect", "WARNING", kRef, 12,
         [](A& a) { return a.extractFramePSetSelect(nullptr, in); }},
        {"extractFrameRemoteControlPsetLoad", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameRemoteControlPsetLoad(i, in); }},
        {"extractFrameRemovableAccessoryParameter", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameRemovableAccessoryParameter(nullptr, in); }},
        {"extractFrameResult", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameResult(nullptr, in, nullptr, 1, 1, &i); }},
        {"extractFrameToolContext", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameToolContext(nullptr, in); }},
        {"extractFrameToolLocks", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameToolLocks(locks, in); }},
        {"extractFrameUsrInfo", "WARNING", kRef, 12, [](A& a) { return a.extractFrameUsrInfo(nullptr, in); }},
        {"buildFrameMotorParameters", "ERROR", nullMsg("itsBTFrameMotorParameters"), 0,
         [](A& a) { return int(a.buildFrameMotorParameters(out, motor, tool)); }},
        {"buildFrameTightCode", "ERROR", nullMsg("itsBTFrameTightCode"), 1,
         [](A& a) { return a.buildFrameTightCode(out, nullptr); }},
        {"buildFrameToolMaxAcceleration", "ERROR", nullMsg("itsBTFrameToolMaxAcceleration"), 0,
         [](A& a) { return int(a.buildFrameToolMaxAcceleration(out, 1, 2, 3, 4)); }},
        {"buildFrameToolMaxTorque", "ERROR", nullMsg("itsBTFrameToolMaxTorque"), 0,
         [](A& a) { return int(a.buildFrameToolMaxTorque(out, false, 1, 2, 3, 4)); }},
        {"buildFrameToolMinTorque", "ERROR", nullMsg("itsBTFrameToolMinTorque"), 0,
         [](A& a) { return int(a.buildFrameToolMinTorque(out, 1, 2)); }},
        {"buildFrameToolType", "ERROR", nullMsg("itsBTFrameToolType"), 0,
         [](A& a) { return int(a.buildFrameToolType(out, i, j, true, false, false, false)); }},
        {"buildFrameTorqueFilterFrequency", "ERROR", nullMsg("itsBTFrameTorqueFilterFrequency"), 0,
         [](A& a) { return int(a.buildFrameTorqueFilterFrequency(out, 1, 2)); }},
        {"extractFrameADCDriver3", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameADCDriver3(nullptr, in); }},
        {"extractFrameMotorParameters", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameMotorParameters(in, motor, tool); }},
        {"extractFrameTUConfig", "ERROR", nullMsg("itsBTFrameTUConfig"), 12,
         [](A& a) { return a.extractFrameTUConfig(in, nullptr); }},
        {"extractFrameTightCode", "ERROR", nullMsg("itsBTFrameTightCode"), 1,
         [](A& a) { return a.extractFrameTightCode(in, nullptr); }},
        {"extractFrameTighteningCounter", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameTighteningCounter(in, i, j); }},
        {"extractFrameToolMaxAcceleration", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameToolMaxAcceleration(in, i, j, k, l); }},
        {"extractFrameToolMaxTorque", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameToolMaxTorque(in, b1, d1, d2, d3, d4); }},
        {"extractFrameToolMinTorque", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameToolMinTorque(in, d1, d2); }},
        {"extractFrameToolType", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameToolType(in, i, j, b1, b2, b3, b4); }},
        {"extractFrameTorqueFilterFrequency", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameTorqueFilterFrequency(in, i, j); }},
        {"buildFrameDataMarker", "ERROR", nullMsg("itsBTFrameDataMarker"), 1,
         [](A& a) { return a.buildFrameDataMarker(out, &guid); }},
        {"extractFrameDataMarker", "ERROR", nullMsg("itsBTFrameDataMarker"), 1,
         [](A& a) { return a.extractFrameDataMarker(&guid, in); }},
        {"buildFrameDataMarker", "ERROR", nullMsg("itsBTFrameDataMarker"), 1,
         [](A& a) { return a.buildFramePSetListGUID(out, &guid); }},
        {"extractFrameDataMarker", "ERROR", nullMsg("itsBTFrameDataMarker"), 1,
         [](A& a) { return a.extractFrameRAListGUID(&guid, in); }},
        {"buildFrameAPInRAM", "ERROR", nullForApi("itsBTFrameAssemblyProcessInRAM", v), 12,
         [](A& a) { return a.buildFrameAPInRAM(out, nullptr); }},
        {"buildFrameEraseLiveResult", "ERROR", nullMsg("itsBTFrameLiveResult"), 0,
         [](A& a) { return int(a.buildFrameEraseLiveResult(out)); }},
        {"buildFrameLocalProgram", "WARNING", kRef, 12,
         [](A& a) { return a.buildFrameLocalProgram(out, nullptr, nullptr, 1, nullptr); }},
        {"buildFrameRemoteControlModeSelectFixture", "ERROR",
         nullMsg("itsBTFrameRemoteControlModeSelectFixture"), 0,
         [](A& a) { return int(a.buildFrameRemoteControlModeSelectFixture(out, i)); }},
        {"buildFrameRemoteControlStartFixture", "ERROR", nullMsg("itsBTFrameRemoteControlStartFixture"), 0,
         [](A& a) { return int(a.buildFrameRemoteControlStartFixture(out, true)); }},
        {"buildFrameSAPProtocol", "ERROR", nullMsg("itsBTFrameSAPProtocol"), 0,
         [](A& a) { return int(a.buildFrameSAPProtocol(out)); }},
        {"buildFrameSetLegacyMode", "WARNING", kRef, 12,
         [](A& a) { return a.buildFrameSetLegacyMode(out, true); }},
        {"buildFrameStartGyroCalibration", "WARNING", kRef, 12,
         [](A& a) { return a.buildFrameStartGyroCalibration(); }},
        {"buildFrameToolEvent", "ERROR", nullMsg("itsBTFrameToolEvent"), 0,
         [](A& a) { return int(a.buildFrameToolEvent(out, events1, events2)); }},
        {"buildFrameToolOutputs", "ERROR", "ToolOutputs not handled", 12,
         [](A& a) { return a.buildFrameToolOutputs(out, 3); }},
        {"buildFrameWirelessMode", "ERROR", nullMsg("itsBTFrameSetWirelessMode"), 0,
         [](A& a) { return int(a.buildFrameWirelessMode(out, false)); }},
        {"extractFrameAPInRAM", "ERROR", nullMsg("itsBTFrameAssemblyProcessInRAM"), 7,
         [](A& a) { return a.extractFrameAPInRAM(nullptr, in); }},
        {"extractFrameGetGyroCalibrationStatus", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameGetGyroCalibrationStatus(i, j, in); }},
        {"extractFrameLiveResult", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameLiveResult(nullptr, in, nullptr, 1, 1); }},
        {"extractFrameLocalProgram", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameLocalProgram(cycle, 1, in); }},
        {"extractFramePsetInfos", "WARNING", kRef, 12,
         [](A& a) { return a.extractFramePsetInfos(in, nullptr); }},
        {"extractFrameResultCount", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameResultCount(u, w, x, b1, y, in); }},
        {"extractFrameSAPProtocol", "ERROR", nullMsg("itsBTFrameSAPProtocol"), 12,
         [](A& a) { return a.extractFrameSAPProtocol(in, text); }},
        {"extractFrameToolEvent", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameToolEvent(events1, events2, i, j, k, uc, in); }},
        {"extractFrameToolEventCounters", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameToolEventCounters(i, j, k, uc, in); }},
        {"extractFrameWirelessMode", "WARNING", kRef, 12,
         [](A& a) { return a.extractFrameWirelessMode(in, b1); }},
    };
}
} // namespace adapteroperationstest

using namespace adapteroperationstest;

// Runs the whole list on one adapter, which also shows that a refused call leaves the adapter able
// to answer the next one in the same way.
TEST(BatteryToolAPIAdapterOperations, EmptyRelationAnswersAndReports)
{
    const Enum_BTAPIVersion v = BT_API_V31;
    BatteryToolAPIAdapter adapter(v);
    // The vector returned by emptyCases is a temporary, but the range-based loop keeps it alive
    // until its end, so the reference c stays valid.
    for (const EmptyCase& c : emptyCases())
    {
        // Created per entry, because several entries expect the same text: the second
        // buildFrameLocalProgram call must log its own warning and cannot pass on the one left by
        // the first.
        frametest::LogCapture log;
        // The call has to come before the log check, since it is what produces the message.
        EXPECT_EQ(c.call(adapter), c.expected) << c.operation;
        EXPECT_TRUE(log.has(c.level, "BatteryToolAPIAdapter", c.operation, c.message)) << c.operation;
    }
}

// Raises the level to ERROR and makes one call that reports a warning and one that reports an
// error. The answers must stay as they are at the default level, since callers depend on the
// return value and not on the log.
TEST(BatteryToolAPIAdapterOperations, ErrorThresholdSilencesOnlyWarnings)
{
    const Enum_BTAPIVersion v = BT_API_V31;
    BatteryToolAPIAdapter adapter(v);
    RhpBinary out;
    frametest::LogCapture log;
    Loggable::setLogLevel(Loggable::ERROR);
    EXPECT_EQ(adapter.buildFrameBatchAction(out, 1, 1), 12);
    EXPECT_FALSE(adapter.buildFrameSAPProtocol(out));
    // Searches the whole text for the start of the warning, so it would be found under whatever
    // level or operation it was logged.
    EXPECT_EQ(log.text().find("Reference not handled"), std::string::npos);
    EXPECT_TRUE(
        log.has("ERROR", "BatteryToolAPIAdapter", "buildFrameSAPProtocol", "itsBTFrameSAPProtocol is NULL"));
    // Both calls were given the same buffer, and a refused build must leave it empty, so no
    // partial frame can be sent.
    EXPECT_EQ(out.getSize(), 0u);
}

// The fourth argument, 3, appears in the class part of the log entry as [TU:3], so a curve problem
// can be traced to one tool. Entries in emptyCases, such as extractFrameResult, are expected under
// the plain class name instead.
TEST(BatteryToolAPIAdapterOperations, CurveReportCarriesTheToolPrefix)
{
    const Enum_BTAPIVersion v = BT_API_V31;
    BatteryToolAPIAdapter adapter(v);
    const RhpBinary in;
    frametest::LogCapture log;
    // Null is passed for the curve and the other object, so this also needs the empty relation to
    // be answered before either is used.
    EXPECT_EQ(adapter.extractFrameCurve(nullptr, in, nullptr, 3, 0), 7);
    EXPECT_TRUE(
        log.has("ERROR", "[TU:3]BatteryToolAPIAdapter", "extractFrameCurve", "itsBTFrameCurve is NULL"));
}

TEST(BatteryToolAPIAdapterOperations, BatteryInfosWithoutFrameZeroTheFirstTwo)
{
    // 48 is the last version before BTFrameBatteryInfoV49 appears, so the adapter has most of its
    // other frames and just this relation is empty.
    const Enum_BTAPIVersion v = BT_API_V48;
    BatteryToolAPIAdapter adapter(v);
    const RhpBinary in;
    // Four different values other than zero make it visible which outputs the call writes. After
    // the refusal the first two are 0, while 7 and 8 remain, so a caller cannot take the last two
    // as cleared.
    int a = 5, b = 6, c = 7, d = 8;
    frametest::LogCapture log;
    EXPECT_EQ(adapter.extractFrameBatteryInfos(in, a, b, c, d), 12);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(d, 8);
    EXPECT_TRUE(log.has("WARNING", "BatteryToolAPIAdapter", "extractFrameBatteryInfos", kRef));
}

// Version 32 fills the acknowledge relation, while batch actions start at 36 and the assembly
// process in RAM at 53. One adapter must therefore build the first frame and refuse the other two.
TEST(BatteryToolAPIAdapterOperations, Version32MixOfFramesAndEmptySlots)
{
    const Enum_BTAPIVersion v = BT_API_V32;
    BatteryToolAPIAdapter adapter(v);
    frametest::LogCapture log;
    RhpBinary ack;
    // The index is handed over by pointer, so it needs a variable that lives through the call.
    int index = 4;
    EXPECT_TRUE(adapter.buildFrameAckCurve(ack, &index));
    EXPECT_GT(ack.getSize(), 0u);
    RhpBinary out;
    EXPECT_EQ(adapter.buildFrameBatchAction(out, 1, 1), 12);
    // Both refusals answer 12, but this one is logged as an ERROR and the batch action as a
    // WARNING, which is why the log checks below name the level. The text ends in API32 here,
    // where the list for version 31 expects API31, so the number comes from the adapter.
    EXPECT_EQ(adapter.buildFrameAPInRAM(out, nullptr), 12);
    EXPECT_TRUE(log.has("WARNING", "BatteryToolAPIAdapter", "buildFrameBatchAction", kRef));
    EXPECT_TRUE(log.has("ERROR", "BatteryToolAPIAdapter", "buildFrameAPInRAM",
                        "itsBTFrameAssemblyProcessInRAM is NULL for API32"));
    // The same buffer went through both refused calls and must still be empty; the acknowledge
    // frame has its own.
    EXPECT_EQ(out.getSize(), 0u);
}

// Through the adapter the tool gets the same bytes as from the frame of its version alone.
TEST(BatteryToolAPIAdapterOperations, ForwardsToTheFrameUnchanged)
{
    frametest::LogCapture log;
    const Enum_BTAPIVersion v = BT_API_V32;
    BatteryToolAPIAdapter adapter(v);

    // The class that the adapter itself holds for version 32, used directly as the reference. If
    // the adapter took another class for this version, the comparison would no longer be between
    // like and like.
    BTFrameToolTypeV32 toolType;
    RhpBinary direct, through;
    // Each side gets its own pair of variables with the same values, so that a call which wrote to
    // its arguments could not change the input of the other.
    int family = 2, type = 5, family2 = 2, type2 = 5;
    EXPECT_EQ(adapter.buildFrameToolType(through, family2, type2, true, false, true, false),
              toolType.build(direct, family, type, true, false, true, false));
    EXPECT_EQ(frametest::bytesOf(through), frametest::bytesOf(direct));
    // Guards against a hollow match: two empty buffers would also compare as equal.
    EXPECT_GT(through.getSize(), 0u);

    // 6000 bytes is a length the frame accepts, as the expected 0 below shows. The first 16 bytes
    // become 0x20 to 0x2F and the rest stay zero, which is enough for an entry with number 1 to be
    // present afterwards.
    frametest::Bytes list(6000, 0);
    for (int b = 0; b < 16; ++b)
        list[b] = static_cast<std::uint8_t>(0x20 + b);
    const RhpBinary in = frametest::binaryOf(list);
    BTFramePSetListV32 psetList;
    // Two separate targets, so that what the adapter extracts can be compared with what the frame
    // extracts alone.
    PSetListBT fromAdapter, fromFrame;
    EXPECT_EQ(adapter.extractFramePSetList(&fromAdapter, in), psetList.extract(&fromFrame, in));
    // The line before proves equal codes but would also accept two equal failures; this one
    // demands success. It extracts into the same object a second time, so repeating the extraction
    // must work too.
    EXPECT_EQ(adapter.extractFramePSetList(&fromAdapter, in), 0);
    EXPECT_NE(fromAdapter.getItsPSetListIdsBT(1), nullptr);
    // Compares whether the entry exists on both sides and not its content, because the two
    // pointers belong to different objects and could not be equal.
    EXPECT_EQ(fromFrame.getItsPSetListIdsBT(1) != nullptr, fromAdapter.getItsPSetListIdsBT(1) != nullptr);

    // A frame's own refusal comes back unchanged.
    const RhpBinary shortList = frametest::binaryOf(frametest::Bytes(6001, 0));
    // The input is one byte longer than the accepted 6000. The check asks for the same code from
    // both sides without fixing its value, so the frame may change its code without breaking this
    // test.
    EXPECT_EQ(adapter.extractFramePSetList(&fromAdapter, shortList), psetList.extract(&fromFrame, shortList));
}

// This operation takes no buffer and answers from the version number, not from a held frame: 60
// must give 0 although an adapter of that version has no frames.
TEST(BatteryToolAPIAdapterOperations, StartGyroCalibrationFrom57)
{
    frametest::LogCapture log;
    // The range holds two versions below the limit and four from it onwards, so 56 with 12 and 57
    // with 0 mark the exact step.
    for (int v = 55; v <= 60; ++v)
    {
        const Enum_BTAPIVersion version = static_cast<Enum_BTAPIVersion>(v);
        BatteryToolAPIAdapter adapter(version);
        EXPECT_EQ(adapter.buildFrameStartGyroCalibration(), v >= 57 ? 0 : 12) << v;
    }
}
