/*
 * Checks how raw tightening records become result and trend objects, and how those objects are
 * stored, read back, compared and queried. rawStep builds a raw record, convert scales it with the
 * tool from batteryTool and takes faults from a TPMStatus, and the getters then show which word
 * reached which value. The storage tests write into a RecordingSerializer, which keeps the index
 * and name of the keys in writing order, and read the values back from it. Where a fallback or an
 * untouched value is expected, the field is usually set to something else first, so that a default
 * cannot pass for the right answer. The tests share no state.
 */
#include "SpindleActionResult.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "ResultEnumerations.h"
#include "SpindleActionTrend.h"
#include "TPMStatus.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace
{
// A battery tool: 1536 raw per 10 N.m, 4096 raw per turn, 100 raw per second.
ToolParameters batteryTool()
{
    ToolParameters t;
    t.reset();
    t.getItsToolCharacteristics()->setTToolFamily(4);
    // This value sets the torque scale that the conversion tests rely on: raw 1536 reads back as
    // 10 and raw 768 as 5.
    t.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(10);
    return t;
}

// Gives a record in which only the step type and the trends are non-zero, so a test sets just the
// words it is about.
st_TighteningResult rawStep(int stepType)
{
    st_TighteningResult raw{};
    for (int w = 0; w < 41; ++w)
        raw.aiWord[w] = 0;
    // A trend that was never converted reads -1, so 2 lets a test tell converted trends from
    // untouched ones.
    for (int t = 0; t < 18; ++t)
        raw.stTrend.aiTrend[t] = 2;
    raw.aiWord[1] = stepType;
    return raw;
}
} // namespace

// The indices start at 1, one above the position in the list. Both the index and the writing order
// are checked, so moving a trend in the class fails here.
TEST(SpindleActionTrend, DefaultsWriteEighteenKeysOfMinusOneInIndexOrder)
{
    SpindleActionTrend trend;
    RecordingSerializer s;
    trend.serializeAttributes(s);
    // This has to be an ASSERT, because the loop indexes 18 entries and would run past the end of
    // a shorter list.
    ASSERT_EQ(s.written.size(), 18u);
    for (int i = 0; i < 18; ++i)
    {
        EXPECT_EQ(s.written[i].first, i + 1);
        EXPECT_EQ(s.get<std::int32_t>(s.written[i].second), -1) << s.written[i].second;
    }
    EXPECT_EQ(s.written[16].second, "tEnumPulseCount");
    EXPECT_EQ(s.written[17].second, "tEnumGyroscopeAngleTrend");
}

// Reading narrows the stored number to its low 16 bits before checking it: 65539 is 65536 + 3, so
// it is accepted as 3 with no message. 5 and -2 lie outside -1 to 4 and become -1 with a message,
// while a missing key becomes -1 silently.
TEST(SpindleActionTrend, ReadingKeepsMinusOneToFourAndLogsTheRest)
{
    struct Case
    {
        bool present;
        std::int32_t stored;
        std::int32_t expected;
        bool logged;
    } cases[] = {{true, 4, 4, false},  {true, -1, -1, false},   {true, 5, -1, true},
                 {true, -2, -1, true}, {true, 65539, 3, false}, {false, 0, -1, false}};
    for (const Case& c : cases)
    {
        RecordingSerializer s;
        if (c.present)
            s.writeInt32(17, "tEnumPulseCount", c.stored);
        SpindleActionTrend trend;
        // 0 is an allowed trend that no case expects, so a read that left the field alone would be
        // noticed.
        trend.setTEnumPulseCount(0);
        const std::string log = loggedBy([&] { trend.unserializeAttributes(s); });
        EXPECT_EQ(trend.getTEnumPulseCount(), c.expected) << c.stored;
        EXPECT_EQ(
            mentions(log, "Reading Error param : tEnumPulseCount set to default value : Enum_TREND_UNKNOW"),
            c.logged)
            << log;
    }
}

// Unlike reading, convert does no range check: 100 and 117 arrive unchanged although reading
// accepts only -1 to 4.
TEST(SpindleActionTrend, ConvertCopiesWordsAndSensorsSwapPairs)
{
    st_TighteningTrend raw{};
    // Giving the words different values shows which word a getter takes its trend from: word 0
    // gives 100 and word 17 gives 117.
    for (int i = 0; i < 18; ++i)
        raw.aiTrend[i] = 100 + i;
    raw.aiTrend[16] = 7;
    SpindleActionTrend trend;
    EXPECT_EQ(trend.convert(&raw), 0);
    EXPECT_EQ(trend.getTEnumPulseCount(), 7);
    EXPECT_EQ(trend.getTEnumAngleAdditionalSensorTrend(), 100);
    EXPECT_EQ(trend.getTEnumGyroscopeAngleTrend(), 117);
    // Sensor 1 selects the main angle trend, and the other numbers tried, 0 included, select the
    // additional one. The second-sensor torque getter works the other way round: with sensor 1 in
    // control it returns the additional torque trend, with 3 the main one.
    EXPECT_EQ(trend.getAngleTrendOfControlSensor(1), trend.getTEnumAngleTrend());
    EXPECT_EQ(trend.getAngleTrendOfControlSensor(2), trend.getTEnumAngleAdditionalSensorTrend());
    EXPECT_EQ(trend.getAngleTrendOfControlSensor(0), trend.getTEnumAngleAdditionalSensorTrend());
    EXPECT_EQ(trend.getTorqueTrendOfSecondSensor(1), trend.getTEnumTorqueAdditionalSensorTrend());
    EXPECT_EQ(trend.getTorqueTrendOfSecondSensor(3), trend.getTEnumTorqueTrend());

    SpindleActionTrend other = trend;
    EXPECT_EQ(other, trend);
    other.setTEnumGyroscopeAngleTrend(1);
    EXPECT_NE(other, trend);
    // A null record is refused with 32 before anything is overwritten, so the pulse count is still
    // the 7 from the first conversion.
    const std::string log = loggedBy([&] { EXPECT_EQ(trend.convert(nullptr), 32); });
    EXPECT_TRUE(mentions(log, " &aTighteningTrend = NULL")) << log;
    EXPECT_EQ(trend.getTEnumPulseCount(), 7);
}

// The raw values differ in size and scale so that a swapped word or a wrong unit shows up. Angles
// use 4096 per turn, so 2048 gives 180 and 1024 gives 90.
TEST(SpindleActionResult, ConvertTakesEachValueFromItsWord)
{
    ToolParameters tool = batteryTool();
    TPMStatus status;
    st_TighteningResult raw = rawStep(8);
    raw.aiWord[2] = 16;
    raw.aiWord[7] = 1;
    raw.aiWord[11] = 5;
    raw.aiWord[16] = 4096; // rAngle 360
    raw.aiWord[12] = 2048; // rAngleAdditionalSensor 180
    raw.aiWord[17] = 1536; // rTorque 10
    raw.aiWord[15] = 768;  // rTorqueAdditionalSensor 5
    raw.aiWord[24] = 250;  // rTime 2.5
    raw.aiWord[32] = 3;
    raw.aiWord[38] = 12;
    raw.aiWord[40] = 1024; // rGyroAngle 90
    SpindleActionResult result;
    EXPECT_EQ(result.convert(&tool, status, &raw), 0);
    EXPECT_FLOAT_EQ(result.getRAngle(), 360.0f);
    EXPECT_FLOAT_EQ(result.getRAngleAdditionalSensor(), 180.0f);
    EXPECT_FLOAT_EQ(result.getRTorque(), 10.0f);
    EXPECT_FLOAT_EQ(result.getRTorqueAdditionalSensor(), 5.0f);
    EXPECT_FLOAT_EQ(result.getRTime(), 2.5f);
    EXPECT_FLOAT_EQ(result.getRGyroAngle(), 90.0f);
    EXPECT_FALSE(result.getBCycleLastStep());
    EXPECT_TRUE(result.getBCycleStartTorque());
    EXPECT_TRUE(result.getBStickSlip());
    EXPECT_EQ(result.getIPulseCount(), 12);
    // Control and result type are both 3 here but have different sources: control 3 and strategy 0
    // follow from step type 8, while the result type is copied from word 32.
    EXPECT_EQ(result.getTEnumStepControl(), 3);
    EXPECT_EQ(result.getTEnumStepStrategy(), 0);
    EXPECT_EQ(result.getTEnumResultType(), 3);
    EXPECT_EQ(result.getTEnumStopSource(), 16);
    EXPECT_EQ(result.getItsSpindleActionTrend()->getTEnumTorqueTrend(), 2);
    // The status holds no fault, so convert creates no fault records and both pointers stay null.
    // Callers must test them before use.
    EXPECT_EQ(result.getItsToolDefault(), nullptr);
    EXPECT_EQ(result.getItsDriveDefault(), nullptr);
}

// Shows the order of work inside convert. For an undefined step type it returns 32 and leaves
// control, strategy and trends alone, yet the torque is already 10, so a failed call can leave a
// partly filled result. Step type 15 is valid although it maps to -1 for both control and
// strategy. An unknown result type is no failure: 5 is logged and stored as -1, and the status
// stays 0.
TEST(SpindleActionResult, ConvertStepTypesAndResultTypes)
{
    ToolParameters tool = batteryTool();
    TPMStatus status;
    struct Case
    {
        int stepType;
        int resultType;
        int status;
        int control, strategy;
        int resultTypeAfter;
        bool trendsConverted;
        const char* logged;
    } cases[] = {
        {15, 0, 0, -1, -1, 0, true, nullptr},
        {1, 4, 0, 7, 7, 4, true, nullptr},
        {19, -1, 0, 11, 9, -1, true, nullptr},
        {13, 0, 32, 42, 43, 0, false, " stepType = undefined"},
        {20, 0, 32, 42, 43, 0, false, " stepType = undefined"},
        {-3, 0, 32, 42, 43, 0, false, " stepType = undefined"},
        {5, 5, 0, 0, 0, -1, true, " resultType unknown -> forced to undefined"},
    };
    for (const Case& c : cases)
    {
        st_TighteningResult raw = rawStep(c.stepType);
        raw.aiWord[32] = c.resultType;
        raw.aiWord[17] = 1536;
        SpindleActionResult result;
        // 42 and 43 are values that no step type in the table maps to, so finding them afterwards
        // proves that convert did not touch these fields.
        result.setTEnumStepControl(42);
        result.setTEnumStepStrategy(43);
        std::string log =
            loggedBy([&] { EXPECT_EQ(result.convert(&tool, status, &raw), c.status) << c.stepType; });
        EXPECT_EQ(result.getTEnumStepControl(), c.control) << c.stepType;
        EXPECT_EQ(result.getTEnumStepStrategy(), c.strategy) << c.stepType;
        EXPECT_EQ(result.getTEnumResultType(), c.resultTypeAfter) << c.stepType;
        EXPECT_FLOAT_EQ(result.getRTorque(), 10.0f) << c.stepType;
        EXPECT_EQ(result.getItsSpindleActionTrend()->getTEnumAngleTrend(), c.trendsConverted ? 2 : -1);
        // A null text marks a case whose log is compared as a whole rather than searched for one
        // message.
        if (c.logged)
            EXPECT_TRUE(mentions(log, c.logged)) << log;
        else
            EXPECT_EQ(log, "");
    }
}

// The ratio is word 36 over word 37 in percent: 1000000 over 4000000 gives 25. The same result
// object is used throughout, because the later steps depend on what the earlier ones left in it.
TEST(SpindleActionResult, ConvertYieldRatioFaultsAndMissingInput)
{
    ToolParameters tool = batteryTool();
    TPMStatus status;
    st_TighteningResult raw = rawStep(5);
    const int unitRate = 1000000;
    raw.aiWord[36] = unitRate;
    raw.aiWord[37] = 4 * unitRate;
    SpindleActionResult result;
    ASSERT_EQ(result.convert(&tool, status, &raw), 0);
    EXPECT_FLOAT_EQ(result.getRYieldRatioPercentage(), 25.0f);

    raw.aiWord[37] = 0; // reference 0: the ratio stays
    // The numerator changes as well, so the 25 that remains must be the old value and not a new
    // calculation.
    raw.aiWord[36] = 3 * unitRate;
    ASSERT_EQ(result.convert(&tool, status, &raw), 0);
    EXPECT_FLOAT_EQ(result.getRYieldRatioPercentage(), 25.0f);

    // Faults set in the status make convert attach a record to the result, which carries the same
    // flag.
    status.getItsToolDefault().setBToolTemperatureHigh(true);
    status.getItsDriveDefault().setBHrteDriveEnableOff(true);
    ASSERT_EQ(result.convert(&tool, status, &raw), 0);
    ASSERT_NE(result.getItsToolDefault(), nullptr);
    EXPECT_TRUE(result.getItsToolDefault()->getBToolTemperatureHigh());
    ASSERT_NE(result.getItsDriveDefault(), nullptr);
    EXPECT_TRUE(result.getItsDriveDefault()->getBHrteDriveEnableOff());

    // The flag is set just before the two refused calls and read after them, which shows that
    // missing input does not clear it.
    result.setBRehit(true);
    const std::string log = loggedBy([&] { EXPECT_EQ(result.convert(nullptr, status, &raw), 32); });
    EXPECT_TRUE(mentions(log, " &aToolParameters = NULL or &aTighteningResult = NULL")) << log;
    EXPECT_EQ(result.convert(&tool, status, nullptr), 32);
    EXPECT_TRUE(result.getBRehit());
}

// The fallback depends on the key: a bad control, strategy, result type or stop source becomes -1,
// a bad second sensor mode 0 and a bad control sensor 1. The upper bounds are tested on both sides
// where the table has a pair, such as 14 kept and 15 refused for the step control.
TEST(SpindleActionResult, ReadingChecksEnumerationsAgainstTheirBounds)
{
    struct Case
    {
        const char* key;
        bool present;
        std::int32_t stored;
        std::int32_t expected;
        bool logged;
    } cases[] = {
        {"tEnumStepControl", true, 14, 14, false},     {"tEnumStepControl", true, 15, -1, true},
        {"tEnumStepControl", false, 0, -1, false},     {"tEnumStepStrategy", true, 12, -1, true},
        {"tEnumResultType", true, 4, 4, false},        {"tEnumResultType", true, -2, -1, true},
        {"tEnumStopSource", true, 36, 36, false},      {"tEnumStopSource", true, 37, -1, true},
        {"tEnumSecondSensorMode", false, 0, 0, false}, {"tEnumSecondSensorMode", true, 3, 0, true},
        {"tEnumControlSensor", true, 0, 0, false},     {"tEnumControlSensor", true, 4, 1, true},
    };
    for (const Case& c : cases)
    {
        RecordingSerializer s;
        // The value is stored under index 0 and is still found, so the lookup goes by name.
        if (c.present)
            s.writeInt32(0, c.key, c.stored);
        SpindleActionResult result;
        // These presets differ from the expected values of their keys, so an unread field cannot
        // pass.
        result.setTEnumStepControl(9);
        result.setTEnumStepStrategy(9);
        result.setTEnumResultType(3);
        result.setTEnumStopSource(9);
        result.setTEnumSecondSensorMode(2);
        result.setTEnumControlSensor(2);
        const std::string log = loggedBy([&] { result.unserializeAttributes(s); });
        // Writing the result out again lets a case name its field by key, with no getter per row.
        RecordingSerializer out;
        result.serializeAttributes(out);
        EXPECT_EQ(out.get<std::int32_t>(c.key), c.expected) << c.key << " " << c.stored;
        EXPECT_EQ(mentions(log, std::string("Reading Error param : ") + c.key), c.logged) << log;
    }
}

// The order of writing is not the order of the indices: 37 comes between 25 and 26, and 36 comes
// before 35. The check covers both, so moving a write fails even when its index is kept.
TEST(SpindleActionResult, WriteOrderAndRoundTripWithFaultRecords)
{
    SpindleActionResult result;
    result.setRAngle(12.5f);
    result.setTEnumStepControl(65543); // written as its low 16 bits: 7
    result.setIPulseCount(-4);
    result.setRRefTorqueRate(1.25f);
    result.getItsSpindleActionTrend()->setTEnumAngleTrend(3);
    // The result takes ownership of the record, so the test does not delete it.
    result.setItsToolDefault(new ToolError());
    result.getItsToolDefault()->setBToolAngleDefault(true);

    RecordingSerializer s;
    result.serializeAttributes(s);
    const std::vector<int> order = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 37,
                                    26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 35, 38, 39};
    ASSERT_EQ(s.written.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(s.written[i].first, order[i]) << s.written[i].second;

    SpindleActionResult back;
    treeRoundTrip(result, back);
    EXPECT_EQ(back.getTEnumStepControl(), 7);
    EXPECT_EQ(back.getIPulseCount(), -4);
    EXPECT_EQ(back.getItsSpindleActionTrend()->getTEnumAngleTrend(), 3);
    ASSERT_NE(back.getItsToolDefault(), nullptr);
    EXPECT_TRUE(back.getItsToolDefault()->getBToolAngleDefault());
    EXPECT_EQ(back.getItsDriveDefault(), nullptr);
    // Storage cut 65543 down to 7, so the full number is put back before the two objects are
    // compared as a whole.
    back.setTEnumStepControl(65543);
    EXPECT_EQ(back, result);
}

// A difference of 0.00005 is ignored for the angle but makes the reference torque rate unequal.
// Fault records compare by content: two separate fresh ones are equal, and one flag or a record on
// one side only is a difference.
TEST(SpindleActionResult, ComparisonToleranceAndFaultRecordCopy)
{
    SpindleActionResult a;
    SpindleActionResult b;
    a.setRAngle(10.0f);
    b.setRAngle(10.00005f);
    EXPECT_EQ(a, b);
    b.setRRefTorqueRate(0.00005f);
    EXPECT_NE(a, b);
    // Undoes the rate difference, so that the fault records alone decide the comparisons that
    // follow.
    b.setRRefTorqueRate(0.0f);

    a.setItsToolDefault(new ToolError());
    EXPECT_NE(a, b);
    b.setItsToolDefault(new ToolError());
    EXPECT_EQ(a, b);
    a.getItsToolDefault()->setBToolGroundPowerError(true);
    EXPECT_NE(a, b);

    // Replacing a held record deletes it (no leak under the sanitizer).
    a.setItsDriveDefault(new DriveError());
    a.setItsDriveDefault(new DriveError());
    SpindleActionResult empty;
    // Assigning a result without records must also drop the ones held, or old faults would survive
    // in the new value.
    a = empty;
    EXPECT_EQ(a.getItsToolDefault(), nullptr);
    EXPECT_EQ(a.getItsDriveDefault(), nullptr);
    // This is a self-assignment. An operator that deleted its record before copying the source
    // would lose it here.
    b = std::as_const(b);
    ASSERT_NE(b.getItsToolDefault(), nullptr);
    SpindleActionResult copy(b);
    ASSERT_NE(copy.getItsToolDefault(), nullptr);
    // The copy needs a record of its own, since two results owning the same one would both delete
    // it.
    EXPECT_NE(copy.getItsToolDefault(), b.getItsToolDefault());
    EXPECT_EQ(copy, b);
}

// In mode 2 the delta is the second sensor minus the controlling one: 12 - 10 = 2 for sensor 1 and
// 10 - 12 = -2 for sensor 2. In modes 0 and 1 it is 0 whatever the angles are.
TEST(SpindleActionResult, SensorDeltasTrendChecksAndStepsWithResult)
{
    SpindleActionResult r;
    r.setRAngle(10.0f);
    r.setRAngleAdditionalSensor(12.0f);
    struct Delta
    {
        int mode, sensor;
        float expected;
    } deltas[] = {{2, 1, 2.0f}, {2, 2, -2.0f}, {0, 1, 0.0f}, {1, 1, 0.0f}};
    for (const Delta& d : deltas)
    {
        r.setTEnumSecondSensorMode(d.mode);
        r.setTEnumControlSensor(d.sensor);
        EXPECT_FLOAT_EQ(r.getAngleSensorsDelta(), d.expected) << d.mode << d.sensor;
    }

    // Only trend 3 fails the maximum and only trend 1 fails the minimum. The remaining values pass
    // both, including the unknown -1.
    for (int trend : {-1, 0, 1, 2, 3, 4})
    {
        r.getItsSpindleActionTrend()->setTEnumAngleTrend(trend);
        EXPECT_EQ(r.isAngleMaxOk(), trend != 3) << trend;
        EXPECT_EQ(r.isAngleMinOk(), trend != 1) << trend;
    }
    EXPECT_TRUE(r.isYieldPointOk());

    r.setTEnumSecondSensorMode(1);
    r.setTEnumControlSensor(1);
    SpindleActionTrend* t = r.getItsSpindleActionTrend();
    // The angle trend of 1 does not stop the answer from being true in mode 1, where the
    // additional torque trend decides it: 3 gives true and 2 gives false. In mode 2 the same
    // trends give false.
    t->setTEnumAngleTrend(1);
    t->setTEnumTorqueTrend(2);
    t->setTEnumTorqueAdditionalSensorTrend(3);
    EXPECT_TRUE(r.isNokBySecondSensorOnly());
    t->setTEnumTorqueAdditionalSensorTrend(2);
    EXPECT_FALSE(r.isNokBySecondSensorOnly());
    r.setTEnumSecondSensorMode(2);
    t->setTEnumTorqueAdditionalSensorTrend(3);
    EXPECT_FALSE(r.isNokBySecondSensorOnly());

    // Both arguments count: type 5 has a result with 0 but not with 29, while types 0 and 14 have
    // none even with 0.
    EXPECT_FALSE(SpindleActionResult::isStepWithResult(5, 29));
    EXPECT_FALSE(SpindleActionResult::isStepWithResult(0, 0));
    EXPECT_FALSE(SpindleActionResult::isStepWithResult(14, 0));
    EXPECT_TRUE(SpindleActionResult::isStepWithResult(5, 0));
    EXPECT_TRUE(SpindleActionResult::isStepWithResult(19, 13));
}

// Identifiers exist for -1 to 36, the same range that reading accepts for the stop source. The
// numbers just outside it, -2 and 37, are tried to catch an index past either end of the table.
TEST(SpindleActionResult, StopSourceTranslationIds)
{
    EXPECT_EQ(getStopSourceTextId(-1), "DCT_MOT_STOP_SOURCE_UNKNOWN");
    EXPECT_EQ(getStopSourceTextId(0), "DCT_MOT_NO_STOP");
    EXPECT_EQ(getStopSourceTextId(29), "DCT_MOT_STOP_SOURCE_NO_RESULT");
    EXPECT_EQ(getStopSourceTextId(36), "DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF");
    EXPECT_EQ(getStopSourceTextId(37), "");
    EXPECT_EQ(getStopSourceTextId(-2), "");
}
