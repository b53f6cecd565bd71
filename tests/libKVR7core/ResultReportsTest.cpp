/*
 * Checks how result objects of tool actions are read, written, copied, compared and converted.
 * Attributes pass through a RecordingSerializer, which lets a test offer a single bad value and
 * see the default and the log line that follow. Some members are deliberately outside comparison,
 * copying or reset, so several tests pin down what is left out as well as what is carried. The
 * batch results at the end differ mainly in their kind, and only the increment writes content of
 * its own.
 */
#include "BatchActionResults.h"
#include "DisplayableResult.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "RunReverseReport.h"
#include "TPMStatus.h"
#include "ToolParameters.h"
#include "ToolProductionActionReport.h"

#include <gtest/gtest.h>

TEST(ToolProductionActionReport, TableKeysAndIndexesAndEnumerationReads)
{
    ToolProductionActionReport report;
    report.setAiTuneCorrTable(1, 15, 77);
    report.setIShuntCalibrationSpan(1, 9);
    RecordingSerializer s;
    report.serializeAttributes(s);
    // The index of a table element is 1000 + 16 * row + column, so [0][0] gives 1000 and [1][15]
    // gives 1000 + 16 + 15 = 1031.
    EXPECT_EQ(s.indexOf("aiTuneCorrTable[0][0]"), 1000);
    EXPECT_EQ(s.indexOf("aiTuneCorrTable[1][15]"), 1031);
    EXPECT_EQ(s.get<std::int32_t>("aiTuneCorrTable[1][15]"), 77);
    // 2 rows of 16 elements come first, then 16 single values. Position 32 is therefore the first
    // one after the table.
    EXPECT_EQ(s.written.size(), 32u + 16u);
    EXPECT_EQ(s.written[32].second, "iCommutationOffsetCos");
    EXPECT_EQ(s.written.back().second, "eGyroCalibStatus");

    // The pairs stand on both sides of a limit. For tEnumError 0x3FFFF, the low 18 bits all set,
    // is accepted, while 0x40001 has a bit above them and is dropped as a whole, so not even its
    // lowest bit survives. For tEnumStopSource -1 is a valid value and -2 is not.
    struct Case
    {
        const char* key;
        std::int32_t stored;
        std::int32_t expected;
        bool logged;
    } cases[] = {
        {"tEnumError", 0x3, 0x3, false},
        {"tEnumError", 0x20000, 0x20000, false},
        {"tEnumError", 0x3FFFF, 0x3FFFF, false},
        {"tEnumError", 0x40001, 0, true},
        {"tEnumError", -1, 0, true},
        {"tActionId", 7, 7, false},
        {"tActionId", 8, 0, true},
        {"tActionId", -1, 0, true},
        {"tEnumStopSource", -1, -1, false},
        {"tEnumStopSource", -2, 0, true},
        {"eGyroCalibStatus", 3, 3, false},
        {"eGyroCalibStatus", 4, 0, true},
    };
    for (const Case& c : cases)
    {
        // Only the key under test is present. The other reads fail for lack of a value, and the
        // log is searched for this key's name alone.
        RecordingSerializer in;
        in.writeInt32(0, c.key, c.stored);
        ToolProductionActionReport back;
        const std::string log = loggedBy([&] { back.unserializeAttributes(in); });
        // Writing the object out again gives access to the value by key, so one check serves four
        // different members.
        RecordingSerializer out;
        back.serializeAttributes(out);
        EXPECT_EQ(out.get<std::int32_t>(c.key), c.expected) << c.key << " " << c.stored;
        EXPECT_EQ(mentions(log, std::string("Reading Error param : ") + c.key), c.logged) << log;
    }

    ToolProductionActionReport back;
    treeRoundTrip(report, back);
    EXPECT_EQ(back.getAiTuneCorrTable(1, 15), 77);
    EXPECT_EQ(back.getIShuntCalibrationSpan(1), 9);
    EXPECT_EQ(back, report);
}

// The gyroscope values belong to the object they were set in: they neither make two reports
// unequal nor travel with an assignment, and neither reset nor clear removes them.
TEST(ToolProductionActionReport, GyroscopeItemsStayOutOfCopyComparisonAndReset)
{
    ToolProductionActionReport a;
    ToolProductionActionReport b;
    a.setIGyroCalibZeroRateY(5);
    a.setEGyroCalibStatus(2);
    EXPECT_EQ(a, b);
    b = a;
    EXPECT_EQ(b.getIGyroCalibZeroRateY(), 0);
    a.setICommutationOffsetSin(3);
    a.setTEnumError(0x40);
    // The two ordinary values set just before do count in the comparison, unlike the gyroscope
    // values.
    EXPECT_NE(a, b);
    a.reset();
    EXPECT_EQ(a.getICommutationOffsetSin(), 0);
    EXPECT_EQ(a.getIGyroCalibZeroRateY(), 5);
    a.setIShuntCalibrationOffset(0, 4);
    // Outside the table and the pairs nothing is reached.
    a.setAiTuneCorrTable(2, 0, 5);
    // Column 16 of row 0 would be element 0 * 16 + 16 = 16 in a flat table, which is [1][0]. That
    // is why [1][0] is read below and must still be 0.
    a.setAiTuneCorrTable(0, 16, 5);
    a.setIShuntCalibrationSpan(2, 5);
    EXPECT_EQ(a.getAiTuneCorrTable(-1, 3), 0);
    EXPECT_EQ(a.getIShuntCalibrationSpan(-1), 0);
    EXPECT_EQ(a.getAiTuneCorrTable(1, 0), 0);
    a.clear();
    EXPECT_EQ(a.getIShuntCalibrationOffset(0), 0);
    EXPECT_EQ(a.getEGyroCalibStatus(), 2);
}

// Follows a report from its defaults through a conversion of raw values to a call without input.
// Here -1 is the default for both the pulse count and the stop source.
TEST(RunReverseReport, DefaultsConvertAndMissingInput)
{
    RunReverseReport report;
    EXPECT_EQ(report.getIPulseCount(), -1);
    EXPECT_EQ(report.getTEnumStopSource(), -1);
    EXPECT_FALSE(report.getBRunReverseDone());
    EXPECT_EQ(report.getItsToolDefault(), nullptr);

    ToolParameters tool;
    tool.reset();
    tool.getItsToolCharacteristics()->setTToolFamily(4);
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(10);
    TPMStatus status;
    // The values 13 and 8 come back unchanged as stop source and pulse count, while torque and
    // angle come out as 10.0 and 180.0, numbers that do not occur in the raw record and so are the
    // result of scaling.
    st_RunReverseResult raw{{13, 1536, 2048, 0, 5, 99, 8}};
    const std::string log = loggedBy([&] { EXPECT_EQ(report.convert(&tool, status, &raw), 0); });
    EXPECT_TRUE(report.getBRunReverseDone());
    EXPECT_EQ(report.getTEnumStopSource(), 13);
    EXPECT_DOUBLE_EQ(report.getRTorque(), 10.0);
    EXPECT_DOUBLE_EQ(report.getRAngle(), 180.0);
    EXPECT_EQ(report.getIPulseCount(), 8);
    EXPECT_EQ(report.getItsDriveDefault(), nullptr);
    EXPECT_TRUE(mentions(log, "RunReverseReport::convert(), AOU bRunReverseDone = true")) << log;
    EXPECT_TRUE(mentions(log, "RunReverseReport::convert(), AOU rAngle = 180")) << log;

    // A torque unlike the converted 10.0 shows that the failing call below leaves the report alone
    // and does not fill it partly before returning 32.
    report.setRTorque(4.0);
    const std::string missing = loggedBy([&] { EXPECT_EQ(report.convert(&tool, status, nullptr), 32); });
    EXPECT_TRUE(mentions(missing, " &aToolParameters = NULL or &aRunReverseResult = NULL")) << missing;
    EXPECT_DOUBLE_EQ(report.getRTorque(), 4.0);
}

TEST(RunReverseReport, StopSourceReadToleranceCopyAndFaultRecords)
{
    // 36 is still accepted and 37 is not. A bad value and a missing one both give -1, but only the
    // bad one is logged.
    struct Case
    {
        bool present;
        std::int32_t stored;
        std::int32_t expected;
        bool logged;
    } cases[] = {{true, 36, 36, false}, {true, 37, -1, true}, {false, 0, -1, false}};
    for (const Case& c : cases)
    {
        RecordingSerializer s;
        if (c.present)
            s.writeInt32(5, "tEnumStopSource", c.stored);
        RunReverseReport back;
        // Set to 3 beforehand, so that -1 afterwards must come from the read and not from the
        // constructor.
        back.setTEnumStopSource(3);
        const std::string log = loggedBy([&] { back.unserializeAttributes(s); });
        EXPECT_EQ(back.getTEnumStopSource(), c.expected);
        EXPECT_EQ(mentions(log, "Reading Error param : tEnumStopSource set to default value : "
                                "Enum_STOP_SOURCE_UNKNOW"),
                  c.logged);
    }

    RunReverseReport a;
    RunReverseReport b;
    a.setRTorque(1.0);
    // Torques are compared with a tolerance: a difference of 0.00005 counts as equal, one of
    // 0.0002 does not.
    b.setRTorque(1.00005);
    EXPECT_EQ(a, b);
    b.setRTorque(1.0002);
    EXPECT_NE(a, b);

    RunReverseReport faulty;
    faulty.setItsToolDefault(new ToolError());
    faulty.setItsDriveDefault(new DriveError());
    faulty.getItsDriveDefault()->setBHrteUDCLow(true);
    RunReverseReport written;
    // The fault records must be created again in the target, which starts without them.
    treeRoundTrip(faulty, written);
    ASSERT_NE(written.getItsDriveDefault(), nullptr);
    EXPECT_EQ(written, faulty);

    a.setIPulseCount(6);
    // The source has no fault records, so the copy also has to remove those of the target.
    // Otherwise old faults would appear beside new values.
    a.copyAttributesTo(&faulty);
    EXPECT_EQ(faulty.getItsToolDefault(), nullptr);
    EXPECT_EQ(faulty.getItsDriveDefault(), nullptr);
    EXPECT_EQ(faulty.getIPulseCount(), 6);
    // A null target has to be tolerated; reaching the next line is the check.
    a.copyAttributesTo(nullptr);

    // Assignment follows the same rule as the copy: the drive record from the round trip
    // disappears.
    written = a;
    EXPECT_EQ(written.getItsDriveDefault(), nullptr);
    EXPECT_EQ(written, a);
}

TEST(BatchActionResults, KindsCompareEqualAndWriteOnlyTheIncrement)
{
    BatchIncrementResult a;
    BatchIncrementResult b;
    a.setUiCycleId(12);
    a.getItsUid_PsetPar()->setGuidPart1(3);
    // The objects differ in cycle and in identifier and are still equal, so neither of these takes
    // part in the comparison. The values have to be checked one by one after the replay for the
    // same reason.
    EXPECT_EQ(a, b);
    a.reset();
    // reset keeps the cycle, so the recording that follows still has 12 to write.
    EXPECT_EQ(a.getUiCycleId(), 12u);
    EXPECT_EQ(a.getTypeResult(), 3);

    auto written = recordObject(a);
    // One attribute and one part are the full content of an increment.
    EXPECT_EQ(written->attributes.written.size(), 1u);
    EXPECT_EQ(written->count("itsUid_PsetPar"), 1);
    BatchIncrementResult back;
    replayObject(*written, back);
    EXPECT_EQ(back.getUiCycleId(), 12u);
    EXPECT_EQ(back.getItsUid_PsetPar()->getGuidPart1(), 3u);

    BatchDecrementResult decrement;
    BatchAbortResult abort;
    BatchResetResult resetResult;
    BatchResetNokCounter nokReset;
    // Pairs an object with its result code and class name. The codes are not consecutive, as 7 is
    // not among them, so they cannot be derived from the position in the table.
    struct Kind
    {
        Serializable* object;
        int code;
        const char* name;
    } kinds[] = {{&decrement, 4, "BatchDecrementResult"},
                 {&abort, 5, "BatchAbortResult"},
                 {&resetResult, 6, "BatchResetResult"},
                 {&nokReset, 8, "BatchResetNokCounter"}};
    for (const Kind& k : kinds)
    {
        auto record = recordObject(*k.object);
        EXPECT_TRUE(record->attributes.written.empty()) << k.name;
        EXPECT_TRUE(record->relations.empty()) << k.name;
        EXPECT_EQ(k.object->getClassName(), k.name);
        // The object is held as a Serializable, which has to be cast down to reach the result
        // code. The pointer is used at once, so an entry in this table must be an ActionResult.
        EXPECT_EQ(dynamic_cast<ActionResult*>(k.object)->getTypeResult(), k.code);
    }

    const int status = -1;
    DisplayableResult shown(status, 12.5, 90.0);
    EXPECT_EQ(shown.getIStatus(), -1);
    EXPECT_DOUBLE_EQ(shown.getRTorque(), 12.5);
    EXPECT_DOUBLE_EQ(shown.getRAngle(), 90.0);
}
