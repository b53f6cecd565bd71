/*
 * Runs the check of spindle records against tables of cases and compares the returned status word,
 * the report entries and the captured log line. In a case, a setup lambda changes a freshly built
 * record and its tool, and runCases then calls the record through the adapter from plainCheck.
 * Further tests cover what the tables leave out: refusal without a tool or report, default values
 * derived from a tool, fixed-point conversion, copying, equality and the order in which attributes
 * are written. Two things outlive a single call and need care: the stdout capture, which must be
 * ended before the next one starts, and the model family codes, which belong to the ToolParameters
 * class and not to one tool.
 */
#include "CalibrationFactorsParameters.h"
#include "CrossThreadPreventionParameters.h"
#include "CurveParameters.h"
#include "EndPSetTime.h"
#include "GyroMonitoringParameters.h"
#include "MeasurementControl.h"
#include "QuenvardParameters.h"
#include "RehitMonitoringParameters.h"
#include "SpindleCheckParameters.h"
#include "SpindleRecordTestTools.h"
#include "Vibration.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace spindletest;
using programtest::Battery;
using programtest::BatteryPulse;
using programtest::Cabled;
using programtest::Wrench;
using Keys = std::vector<std::pair<int, std::string>>;

namespace
{
// Adapts a member check taking pointers to the callable with references that runCases expects. The
// addresses passed on are those of live objects, so the tables never exercise a null input;
// expectRefusedWithoutInputs does that separately.
template <class Record> auto plainCheck()
{
    return [](const Record& r, const ToolParameters& t, CheckReport& report, bool all)
    { return r.check(&t, &report, all); };
}

// Turns the tool of a case into a winch tool. The Quenvard cases use it to provoke a refusal, the
// calibration cases to select the direction rules for a rotary selector.
void winch(ToolParameters& t)
{
    t.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
}

// Every check of these records refuses to run without a tool or a report.
template <class Record> void expectRefusedWithoutInputs(Record& r)
{
    // The tool is valid, so each of the two calls below lacks exactly one input and the status can
    // be put down to that input.
    const ToolParameters tool = programtest::makeTool(Battery);
    CheckReport report;
    // Google Test allows one stdout capture at a time, so this one spans both calls and is closed
    // by GetCapturedStdout before a caller can start another.
    testing::internal::CaptureStdout();
    EXPECT_EQ(r.check(nullptr, &report, true), 0x2000) << r.getClassName();
    EXPECT_EQ(r.check(&tool, nullptr, true), 0x2000) << r.getClassName();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Bad tool parameter"), std::string::npos);
    // The first call did receive this report, so a count of 0 shows that a refusal is signalled by
    // the status and the log, without an entry.
    EXPECT_EQ(report.getMsgCount(), 0);
}
} // namespace

// The time has two nested ranges: recommended 0.1 to 0.5 and mandatory 0.01 to 1. A value between
// them, such as 0.05, gives 0x8 and an entry with the recommended bounds; 0.005 is outside both
// and gives 0x1000 with the mandatory ones. Bounds are inclusive, so 1.0 still counts as a
// recommendation and 1.001 does not. A passing value is reported with the mandatory bounds.
TEST(QuenvardParameters, Check)
{
    using R = QuenvardParameters;
    // The inner lambda captures t by value because runCases calls it long after on has returned.
    // The comma operator joins both setters in one statement.
    auto on = [](double t)
    { return [t](R& r, ToolParameters&) { r.setBQuenvardEnabled(true), r.setRQuenvardTime(t); }; };
    // The two winch rows show the order of the check: a disabled record passes even with a time of
    // 9, while an enabled one expects the single entry 447 and no time entry although reportAll is
    // set.
    runCases<R>(
        {
            {"disabled on a winch tool",
             Cabled,
             [](R& r, ToolParameters& t) { winch(t), r.setRQuenvardTime(9); },
             true,
             0,
             {}},
            {"enabled on a winch tool",
             Cabled,
             [](R& r, ToolParameters& t) { winch(t), r.setBQuenvardEnabled(true), r.setRQuenvardTime(0.25); },
             true,
             0x100000,
             {{0x100000, 447, 0, 0}},
             "Option not authorized for VOSKA tool"},
            {"recommended minimum",
             Battery,
             on(0.05),
             false,
             0x8,
             {{0x8, 10301, 0.1, 0.5}},
             "QuenvardTime : 0.05 must be >= 0.1"},
            {"mandatory minimum",
             Battery,
             on(0.005),
             false,
             0x1000,
             {{0x1000, 10301, 0.01, 1}},
             "QuenvardTime : 0.005 must be >= 0.01"},
            {"recommended maximum at the mandatory bound",
             Battery,
             on(1.0),
             false,
             0x8,
             {{0x8, 10301, 0.1, 0.5}}},
            {"mandatory maximum",
             Battery,
             on(1.001),
             false,
             0x1000,
             {{0x1000, 10301, 0.01, 1}},
             "QuenvardTime : 1.001 must be <= 1"},
            {"in range", Battery, on(0.25), true, 0, {{0, 10301, 0.01, 1}}},
        },
        plainCheck<R>(), "QuenvardParameters", "QuenvardParameters::check");
    R r;
    // The gyro test below has a check that answers 0 for a disabled record before looking at its
    // inputs. With the flag set, the refusal is tested whichever order this check uses.
    r.setBQuenvardEnabled(true);
    expectRefusedWithoutInputs(r);
}

// The ceiling of the limit depends on the tool kind: 3720 for battery, 999999 for cabled and 55
// for the wrench here. The constructor's 999999 therefore fails on a battery tool, and rows that
// test another field there first set the limit to 100, or entry 10601 would fail as well.
TEST(MeasurementControl, Check)
{
    using R = MeasurementControl;
    // The limit is rounded before it is compared: 3720.004 becomes 3720.00 and passes, 3720.006
    // becomes 3720.01 and fails. The start torque is finer, since 50.001 already exceeds 50.
    auto limit = [](double l) { return [l](R& r, ToolParameters&) { r.setRRemoveFastenerTorqueLimit(l); }; };
    // The pulse threshold is judged on the pulse tool, against 40 and not the 50 of the start
    // torque; on the cabled tool even -1 passes. In the wrench row both fields fail and leave an
    // entry each, yet the status stays 0x100 because they share that bit.
    runCases<R>(
        {
            {"constructor limit fails on a battery tool",
             Battery,
             nullptr,
             false,
             0x100,
             {{0x100, 10601, 0, 3720}},
             "Remove Fastener Torque Limit must be <= 3720"},
            {"constructor limit passes on a cabled tool",
             Cabled,
             nullptr,
             true,
             0,
             {{0, 10600, 0, 50}, {0, 10601, 0, 999999}}},
            {"limit rounded down to the bound", Battery, limit(3720.004), false, 0, {}},
            {"limit rounded up past the bound",
             Battery,
             limit(3720.006),
             false,
             0x100,
             {{0x100, 10601, 0, 3720}}},
            {"negative limit",
             Battery,
             limit(-1),
             false,
             0x100,
             {{0x100, 10601, 0, 3720}},
             "Remove Fastener Torque Limit must be >= 0"},
            {"start torque above the tool",
             Battery,
             [](R& r, ToolParameters&)
             { r.setRRemoveFastenerTorqueLimit(100), r.setRCycleStartTorque(50.001); },
             false,
             0x100,
             {{0x100, 10600, 0, 50}},
             "Cycle Start Torque: 50.001 must be <= 50"},
            {"pulse threshold above the continuous torque",
             BatteryPulse,
             [](R& r, ToolParameters&)
             { r.setRRemoveFastenerTorqueLimit(100), r.setRPulseThreshold(40.001); },
             true,
             0x100,
             {{0, 10600, 0, 50}, {0, 10601, 0, 3720}, {0x100, 10603, 0, 40}},
             "Pulse Threshold: 40.001 must be <= 40"},
            {"negative pulse threshold ignored without pulses",
             Cabled,
             [](R& r, ToolParameters&) { r.setRPulseThreshold(-1); },
             false,
             0,
             {}},
            {"wrench: start torque floor and limit ceiling",
             Wrench,
             [](R& r, ToolParameters&) { r.setRCycleStartTorque(0.4), r.setRRemoveFastenerTorqueLimit(56); },
             false,
             0x100,
             {{0x100, 10600, 0.5, 50}, {0x100, 10601, 0, 55}},
             "Cycle Start Torque: 0.4 must be >= 0.5"},
        },
        plainCheck<R>(), "MeasurementControl", "MeasurementControl::check");
    R r;
    expectRefusedWithoutInputs(r);
}

TEST(MeasurementControl, DefaultsFromTool)
{
    MeasurementControl m;
    EXPECT_EQ(m.getRRemoveFastenerTorqueLimit(), 999999.0);
    // These values differ from the defaults so that the calls below reveal which fields
    // initDefaultValue rewrites and which it leaves.
    m.setRPulseThreshold(7);
    m.setRRemoveFastenerTorqueLimit(8);
    m.setTEnumBandwidth(3);
    m.setRCycleStartTorque(4);
    // With true as second argument the pulse threshold and the limit survive as 7 and 8, while
    // bandwidth and start torque return to 10 and 1. The call without arguments further down
    // overwrites the two survivors with 0 and 50.
    m.initDefaultValue(nullptr, true);
    EXPECT_EQ(m.getRPulseThreshold(), 7.0);
    EXPECT_EQ(m.getRRemoveFastenerTorqueLimit(), 8.0);
    EXPECT_EQ(m.getTEnumBandwidth(), 10);
    EXPECT_EQ(m.getRCycleStartTorque(), 1.0);
    m.initDefaultValue();
    EXPECT_EQ(m.getRRemoveFastenerTorqueLimit(), 50.0);
    EXPECT_EQ(m.getRPulseThreshold(), 0.0);

    const ToolParameters pulse = programtest::makeTool(BatteryPulse, 4000);
    m.initDefaultValue(&pulse, false);
    EXPECT_EQ(m.getRPulseThreshold(), 1.0);
    EXPECT_EQ(m.getRRemoveFastenerTorqueLimit(), 3720.0); // 1.2 x 4000 capped on a battery family
    // The same 4000 on a cabled tool shows the factor without the cap: 1.2 x 4000 = 4800 is well
    // below 999999. The comparison allows for rounding because 1.2 has no exact binary form.
    const ToolParameters cabled = programtest::makeTool(Cabled, 4000);
    m.initDefaultValue(&cabled, false);
    EXPECT_DOUBLE_EQ(m.getRRemoveFastenerTorqueLimit(), 4800.0);
    // The wrench does not use the 1.2 factor: for 200 the limit is expected to be 200, not 240.
    // Its start torque follows the tool too, 20 here instead of the fixed 1.
    const ToolParameters wrench = programtest::makeTool(Wrench, 200);
    m.initDefaultValue(&wrench, false);
    EXPECT_DOUBLE_EQ(m.getRCycleStartTorque(), 20.0);
    EXPECT_DOUBLE_EQ(m.getRRemoveFastenerTorqueLimit(), 200.0);
}

// The start torque has an upper bound but no lower one in effect: -5 passes even though the entry
// shows 0 as minimum. A start torque of exactly 0 is a case of its own, reported with 0 / 0
// instead of 0 / 50.
TEST(CurveParameters, Check)
{
    using R = CurveParameters;
    // The time of 99.5 appears twice on purpose: it breaks the battery limit of 99 and fits the
    // cabled limit of 300. The expected log texts contain two spaces after "be", which must be
    // kept for the comparison to match.
    runCases<R>(
        {
            {"a zero start torque is reported with 0 / 0",
             Battery,
             nullptr,
             true,
             0,
             {{0, 10101, 0, 0}, {0, 10102, 1, 99}}},
            {"a negative start torque passes",
             Battery,
             [](R& r, ToolParameters&) { r.setRStartTorque(-5); },
             true,
             0,
             {{0, 10101, 0, 50}, {0, 10102, 1, 99}}},
            {"start torque above the tool",
             Battery,
             [](R& r, ToolParameters&) { r.setRStartTorque(50.001); },
             false,
             0x100,
             {{0x100, 10101, 0, 50}},
             "Start Torque: 50.001 must be  <= 50"},
            {"time below 1",
             Battery,
             [](R& r, ToolParameters&) { r.setRTime(0.5); },
             false,
             0x1000,
             {{0x1000, 10102, 1, 99}},
             "Time: 0.5 must be  >= 1"},
            {"time above a battery tool's limit",
             Battery,
             [](R& r, ToolParameters&) { r.setRTime(99.5); },
             false,
             0x1000,
             {{0x1000, 10102, 1, 99}},
             "Time: 99.5 must be  <= 99"},
            {"the same time on a cabled tool",
             Cabled,
             [](R& r, ToolParameters&) { r.setRTime(99.5); },
             true,
             0,
             {{0, 10101, 0, 0}, {0, 10102, 1, 300}}},
        },
        plainCheck<R>(), "CurveParameters", "CurveParameters::check");
}

// The torque coefficient has three outcomes. Exactly 1 after rounding is accepted, another value
// from 0.5 to 2 inclusive is a warning 0x1 with the bounds 1 / 1, and anything outside is an error
// 0x100 with the bounds 0.5 / 2. The multiplier has a single range from 1 to 99 and no warning
// band.
TEST(CalibrationFactorsParameters, Check)
{
    using R = CalibrationFactorsParameters;
    // 1.0001 rounds to 1 and passes, while 1.001 keeps its third decimal and becomes a warning.
    auto k = [](double v) { return [v](R& r, ToolParameters&) { r.setRTorqueCoefficient(v); }; };
    // The recommended torsion limit is 10 divided by the tool's maximum torque. For 100 that is
    // 0.1, so 0.05 passes; for 500 it is 0.02, so the same 0.05 is a warning. With a maximum of 0
    // there is no quotient to apply, and 0.9 passes because it lies within the mandatory 0 to 1.
    auto torsion = [](double v, double maxTorque)
    {
        return [v, maxTorque](R& r, ToolParameters& t)
        {
            r.setRTorsionCoefficient(v);
            t.getItsToolCharacteristics()->setRToolMaximumTorque(maxTorque);
        };
    };
    // Which direction codes are valid depends on the selector: with a rotary one 2 is refused and
    // 4 accepted, without it 4 is refused and 3 accepted. Both refusals give 0x80000 and entry
    // 10003, but the rotary one logs a longer reason.
    auto direction = [](int d, bool rotary)
    {
        return [d, rotary](R& r, ToolParameters& t)
        {
            r.setTRunReverseDirection(d);
            if (rotary)
                winch(t);
        };
    };
    // A failing field does not end this check: in "violations accumulate" both coefficients leave
    // their entry. A field leaves one entry, and a mandatory violation takes the place of the
    // warning, as the torsion of 2 shows with its bounds 0 / 1.
    runCases<R>(
        {
            {"defaults",
             Battery,
             nullptr,
             true,
             0,
             {{0, 10000, 0.5, 2}, {0, 10001, 1, 99}, {0, 10002, 0, 1}}},
            {"1.0001 rounds to 1", Battery, k(1.0001), false, 0, {}},
            {"1.001 is a warning",
             Battery,
             k(1.001),
             false,
             0x1,
             {{0x1, 10000, 1, 1}},
             "TorqueCoefficient: 1.001 must be <= 1"},
            {"2 is still a warning", Battery, k(2.0), false, 0x1, {{0x1, 10000, 1, 1}}},
            {"2.001 is an error",
             Battery,
             k(2.001),
             false,
             0x100,
             {{0x100, 10000, 0.5, 2}},
             "TorqueCoefficient: 2.001 must be <= 2"},
            {"0.8 is a warning",
             Battery,
             k(0.8),
             false,
             0x1,
             {{0x1, 10000, 1, 1}},
             "TorqueCoefficient: 0.8 must be >= 1"},
            {"0.4 is an error", Battery, k(0.4), false, 0x100, {{0x100, 10000, 0.5, 2}}},
            {"multiplier below 1 is an error",
             Battery,
             [](R& r, ToolParameters&) { r.setRTorqueMultiplierCoeff(0.999); },
             false,
             0x100,
             {{0x100, 10001, 1, 99}},
             "TorqueMultiplierCoeff: 0.999 must be >= 1"},
            {"torsion within 10 / 100", Battery, torsion(0.05, 100), false, 0, {}},
            {"torsion above 10 / 500",
             Battery,
             torsion(0.05, 500),
             false,
             0x1,
             {{0x1, 10002, 0, 0.02}},
             "TorsionCoefficient: 0.05 must be <= 0.02"},
            {"a tool without maximum torque leaves torsion open", Battery, torsion(0.9, 0), false, 0, {}},
            {"violations accumulate",
             Battery,
             [](R& r, ToolParameters&) { r.setRTorqueCoefficient(3), r.setRTorsionCoefficient(2); },
             false,
             0x100,
             {{0x100, 10000, 0.5, 2}, {0x100, 10002, 0, 1}}},
            {"alternate direction on a rotary selector",
             Cabled,
             direction(2, true),
             true,
             0x80000,
             {{0, 10000, 0.5, 2}, {0, 10001, 1, 99}, {0, 10002, 0, 1}, {0x80000, 10003, 0, 1}},
             "RunReverse: Invalid selection: Alternate rotation direction forbidden for tool with rotary "
             "selector"},
            {"direction 4 on a rotary selector", Cabled, direction(4, true), false, 0, {}},
            {"direction 4 elsewhere",
             Battery,
             direction(4, false),
             false,
             0x80000,
             {{0x80000, 10003, 0, 1}},
             "RunReverse: Invalid selection"},
            {"alternate direction elsewhere", Battery, direction(3, false), false, 0, {}},
        },
        plainCheck<R>(), "CalibrationFactorsParameters", "CalibrationFactorsParameters::check");
    R r;
    expectRefusedWithoutInputs(r);
}

TEST(CalibrationFactorsParameters, FixedPointDefaultsAndPersistence)
{
    CalibrationFactorsParameters c;
    // The flag selects the scale of the integer: true multiplies by 65536, false by 10000. A
    // coefficient of 1 gives the scale itself, and 1.5 gives 1.5 x 65536 = 98304.
    EXPECT_EQ(c.getTPMTorqueCoefficient(true), 65536u);
    EXPECT_EQ(c.getTPMTorqueCoefficient(false), 10000u);
    c.setRTorqueCoefficient(1.5);
    EXPECT_EQ(c.getTPMTorqueCoefficient(true), 98304u);
    // C++ leaves the conversion of NaN to an unsigned integer undefined, so the getter has to give
    // a definite 0. NaN also differs from itself, which makes the record unequal to itself.
    c.setRTorqueCoefficient(NAN);
    EXPECT_EQ(c.getTPMTorqueCoefficient(true), 0u);
    EXPECT_TRUE(c != c);

    ToolParameters tube = programtest::makeTool(Battery);
    // The 1:1 tube nut leaves torque out of the picture, so the default direction depends on the
    // motor and output flag and on the inverter alone.
    fitTubeNut(tube);
    tube.getItsToolCharacteristics()->setIsMotorAndOutputInSameDirection(true);
    c.initDefaultValue(&tube);
    EXPECT_EQ(c.getTRunReverseDirection(), 0);
    tube.getItsToolAccessoryConfiguration()->setBInverterModule(true);
    c.initDefaultValue(&tube);
    EXPECT_EQ(c.getTRunReverseDirection(), 1); // the inverter turns it back
    // The direction was already 1, so this shows that a null tool is accepted and does not bring
    // back 0.
    c.initDefaultValue(nullptr);
    EXPECT_EQ(c.getTRunReverseDirection(), 1);

    CalibrationFactorsParameters from;
    from.setRTorsionCoefficient(0.3);
    from.setTRunReverseDirection(3);
    from.setBRTTorsionCompensation(true);
    CalibrationFactorsParameters to;
    // The indices come in the order 3, 2, 4, 1, 5, so the expected list must follow the order of
    // writing and not the index. The parentheses around Keys are needed because the preprocessor
    // would otherwise split the macro argument at the commas inside the braces.
    EXPECT_EQ(attributeRoundTrip(from, to), (Keys{{3, "rTorsionCoefficient"},
                                                  {2, "rTorqueMultiplierCoeff"},
                                                  {4, "tRunReverseDirection"},
                                                  {1, "rTorqueCoefficient"},
                                                  {5, "bRTTorsionCompensation"}}));
    EXPECT_TRUE(to == from);

    // This record has no table of cases; here it is shown that one changed field breaks equality,
    // that the round trip restores it and that a reset returns the field to 0.
    SpindleCheckParameters s, t;
    s.setTorqueCheck(2);
    EXPECT_TRUE(s != t);
    attributeRoundTrip(s, t);
    EXPECT_TRUE(s == t);
    s.resetAttributes();
    EXPECT_EQ(s.getTorqueCheck(), 0);
}

TEST(GyroMonitoringParameters, Check)
{
    using R = GyroMonitoringParameters;
    // The angle is rounded to one decimal before the comparison, and the log shows the rounded
    // value: 180.04 becomes 180.0 and passes, 180.06 becomes 180.1 and fails. Without a gyroscope
    // the angle no longer matters: a valid 30 still gives 0x400000, with a log line but no report
    // entry.
    auto on = [](double limit, bool gyroscope)
    {
        return [limit, gyroscope](R& r, ToolParameters& t)
        {
            r.setBECompassEnabled(true);
            r.setRGyroAngleLimit(limit);
            t.getItsToolAccessoryConfiguration()->setIsToolEquippedOfAGyroscope(gyroscope);
        };
    };
    // The function name is given as plain "check" here, without the class prefix used in the other
    // tables, because it is compared with what this record logs.
    runCases<R>(
        {
            {"without gyroscope: flag, no entry",
             Battery,
             on(30, false),
             false,
             0x400000,
             {},
             "Tool not equiped with a gyroscope (eCompass)"},
            {"180.04 rounds to the bound", Battery, on(180.04, true), true, 0, {{0, 11301, 0, 180}}},
            {"180.06 rounds past it",
             Battery,
             on(180.06, true),
             false,
             0x200,
             {{0x200, 11301, 0, 180}},
             "GyroAngleLimit: 180.1 must be <= 180"},
            {"negative limit", Battery, on(-1, true), false, 0x200, {{0x200, 11301, 0, 180}}},
        },
        plainCheck<R>(), "GyroMonitoringParameters", "check");

    // A model family without gyroscope also enters 0x2000.
    ToolParameters::setModelFamilyCodes("GY12", "", "");
    ToolParameters tool = programtest::makeTool(Battery);
    tool.getItsToolAccessoryConfiguration()->setIsToolEquippedOfAGyroscope(true);
    // The model contains the family code GY12 set above, and the gyroscope flag is on, so the
    // refusal can come from the model alone. The status word stays 0x400000; 0x2000 appears just
    // in the entry, whose bounds are -1 / -1.
    tool.getItsToolIdentification()->setSModel("AE-GY12");
    R r;
    r.setBECompassEnabled(true);
    CheckReport report;
    testing::internal::CaptureStdout();
    EXPECT_EQ(r.check(&tool, &report, false), 0x400000);
    testing::internal::GetCapturedStdout();
    // The codes are set through a static function and would otherwise influence tools in later
    // tests. The reset has to follow the check, and it is reached even after a mismatch because a
    // failed EXPECT does not leave the test.
    ToolParameters::setModelFamilyCodes("", "", "");
    programtest::expectMessages(report, {{0x2000, 11300, -1, -1}}, -1, "model family");

    R off;
    EXPECT_EQ(off.check(nullptr, nullptr, true), 0); // disabled comes before the inputs
    // This needs the enabled r: the disabled record above answers 0 without inputs, not 0x2000.
    expectRefusedWithoutInputs(r);
}

TEST(CrossThreadEndTimeVibration, Checks)
{
    using C = CrossThreadPreventionParameters;
    // The number of turns is unsigned and may run from 1 to 99, both included, so the rows sit on
    // either side of each bound: 0 and 1, 99 and 100.
    auto turns = [](unsigned n) {
        return [n](C& r, ToolParameters&) { r.setBCrossThreadPreventionEnabled(true), r.setUiMinNbTurns(n); };
    };
    runCases<C>(
        {
            {"disabled", Battery, [](C& r, ToolParameters&) { r.setUiMinNbTurns(0); }, true, 0, {}},
            {"no turns",
             Battery,
             turns(0),
             false,
             0x200,
             {{0x200, 11401, 1, 99}},
             "MinNumberOfTurns: 0 must be >= 1"},
            {"one turn", Battery, turns(1), true, 0, {{0, 11401, 1, 99}}},
            {"99 turns", Battery, turns(99), false, 0, {}},
            {"100 turns",
             Battery,
             turns(100),
             false,
             0x200,
             {{0x200, 11401, 1, 99}},
             "MinNumberOfTurns: 100 must be <= 99"},
        },
        plainCheck<C>(), "CrossThreadPreventionParameters", "CrossThreadPreventionParameters::check");
    // Unlike the gyro record, this one refuses missing inputs even while disabled, so its input
    // test comes before the enable flag.
    C disabled;
    expectRefusedWithoutInputs(disabled);

    using E = EndPSetTime;
    // The times are compared as they are, without rounding: 30.0000001 fails and is logged with
    // its full digits. Both fields raise the same bit, so two negative times still give 0x1000,
    // with two entries.
    runCases<E>(
        {
            {"defaults", Battery, nullptr, true, 0, {{0, 11600, 0, 30}, {0, 11601, 0, 5}}},
            {"no tolerance on the abort time",
             Battery,
             [](E& r, ToolParameters&) { r.setRAbortPSetTime(30.0000001); },
             false,
             0x1000,
             {{0x1000, 11600, 0, 30}},
             "AbortPSetTime: 30.0000001 must be <= 30"},
            {"end time at its bound",
             Battery,
             [](E& r, ToolParameters&) { r.setREndPSetTime(5); },
             false,
             0,
             {}},
            {"both negative",
             Battery,
             [](E& r, ToolParameters&) { r.setRAbortPSetTime(-1), r.setREndPSetTime(-0.1); },
             false,
             0x1000,
             {{0x1000, 11600, 0, 30}, {0x1000, 11601, 0, 5}},
             "EndPSetTime: -0.1 must be >= 0"},
        },
        plainCheck<E>(), "EndPSetTime", "EndPSetTime::check");

    using V = Vibration;
    // Two settings decide how much is checked. The enable code must be one that counts as on, as
    // the default and 2 do, while 0 and 3 skip the thresholds altogether. Mode 1 then adds the
    // rundown entries 11504 and 11505, so a rundown percentage of 200 goes unnoticed in the
    // default mode, but 101 fails in mode 1.
    runCases<V>(
        {
            {"defaults are on and pass",
             Battery,
             nullptr,
             true,
             0,
             {{0, 11501, 0, 100}, {0, 11502, 0, 9999}}},
            {"code 0 checks nothing",
             Battery,
             [](V& r, ToolParameters&) { r.setTVibrationEnabled(0), r.setUiThresholdPercentage(200); },
             true,
             0,
             {}},
            {"code 3 checks nothing",
             Battery,
             [](V& r, ToolParameters&) { r.setTVibrationEnabled(3), r.setUiThresholdTorque(20000); },
             false,
             0,
             {}},
            {"mode 0 skips the rundown thresholds",
             Battery,
             [](V& r, ToolParameters&) { r.setUiRundownThresholdPercentage(200); },
             false,
             0,
             {}},
            {"threshold torque above 9999",
             Battery,
             [](V& r, ToolParameters&) { r.setUiThresholdTorque(10000); },
             false,
             0x100,
             {{0x100, 11502, 0, 9999}}},
            {"mode 1 with everything in range",
             Battery,
             [](V& r, ToolParameters&) { r.setTVibrationEnabled(2), r.setTVibrationMode(1); },
             true,
             0,
             {{0, 11501, 0, 100}, {0, 11502, 0, 9999}, {0, 11504, 0, 100}, {0, 11505, 0, 9999}}},
            {"mode 1 rundown percentage",
             Battery,
             [](V& r, ToolParameters&) { r.setTVibrationMode(1), r.setUiRundownThresholdPercentage(101); },
             false,
             0x100,
             {{0x100, 11504, 0, 100}},
             "RundownThresholdPercentage: 101 must be <= 100"},
        },
        plainCheck<V>(), "Vibration", "Vibration::check");
}

// Threshold and torque bound each other. The threshold may not exceed the torque, and the torque
// must lie between the threshold and the tool's 50. With a threshold of 8 and a torque of 5 both
// therefore fail: the threshold against 0 / 5, the torque against 8 / 50 with the additional
// information 7.
TEST(RehitMonitoringParameters, Check)
{
    using R = RehitMonitoringParameters;
    // The angle is rounded to one decimal first: 50.06 becomes 50.1 and passes the recommended 50,
    // and 0.04 becomes 0.0, below the mandatory 0.1. Setting angle, threshold and torque together
    // lets a row keep two of them valid while it tests the third.
    auto on = [](double angle, double threshold, double torque)
    {
        return [=](R& r, ToolParameters&)
        {
            r.setBRehitEnabled(true);
            r.setRRehitAngle(angle);
            r.setRRehitThreshold(threshold);
            r.setRRehitTorque(torque);
        };
    };
    // The recommended threshold is 0.3 x torque, so for 10 it is 3 and a threshold of 4 is a
    // warning. On the wrench 9 of 10 passes without one. When the torque itself exceeds the tool,
    // as 60 does, the threshold is measured against 50, and 10 stays acceptable.
    runCases<R>(
        {
            {"disabled", Battery, [](R& r, ToolParameters&) { r.setRRehitAngle(-5); }, true, 0, {}},
            {"defaults in range",
             Battery,
             on(3, 0, 0),
             true,
             0,
             {{0, 10901, 0.1, 99999}, {0, 10902, 0, 0}, {0, 10903, 0, 50}}},
            {"angle 50.06 rounds past the recommended bound",
             Battery,
             on(50.06, 0, 10),
             false,
             0x2,
             {{0x2, 10901, 3, 50}},
             "RehitAngle: 50.1 must be <= 50"},
            {"angle below the recommended bound", Battery, on(2, 0, 10), false, 0x2, {{0x2, 10901, 3, 50}}},
            {"angle below the mandatory bound",
             Battery,
             on(0.04, 0, 10),
             false,
             0x200,
             {{0x200, 10901, 0.1, 99999}}},
            {"16-bit limits",
             programtest::Family6,
             on(70000, 0, 10),
             false,
             0x200,
             {{0x200, 10901, 0.1, 65535}}},
            {"threshold above the recommended 0.3 x torque",
             Battery,
             on(3, 4, 10),
             false,
             0x1,
             {{0x1, 10902, 0, 3}},
             "RehitThreshold: 4 must be <= 3"},
            {"torque below its threshold: information 7",
             Battery,
             on(3, 8, 5),
             false,
             0x100,
             {{0x100, 10902, 0, 5}, {0x100, 10903, 8, 50, 7}},
             "RehitTorque: 5 must be >= 8"},
            {"torque above the tool bounds the threshold by the tool",
             Battery,
             on(3, 10, 60),
             false,
             0x100,
             {{0x100, 10903, 10, 50}},
             "RehitTorque: 60 must be <= 50"},
            {"negative threshold",
             Battery,
             on(3, -1, 10),
             false,
             0x100,
             {{0x100, 10902, 0, 10}},
             "RehitThreshold: -1 must be > 0"},
            {"wrench: one angle range, recommended threshold = mandatory",
             Wrench,
             on(0.5, 9, 10),
             false,
             0x200,
             {{0x200, 10901, 1, 9999}}},
        },
        plainCheck<R>(), "RehitMonitoringParameters", "RehitMonitoringParameters::check");
    // The record is disabled by default, so its inputs too are tested before the enable flag.
    R r;
    expectRefusedWithoutInputs(r);
}

TEST(SpindleRecords, CopyEqualityAndPersistenceOrder)
{
    // The torque is moved off its default so that an attribute lost on the way would show up in
    // the final comparison. The angle, index 2, is written before the enable flag, index 1.
    RehitMonitoringParameters rh, rh2;
    rh.setRRehitTorque(2);
    EXPECT_EQ(attributeRoundTrip(rh, rh2),
              (Keys{{2, "rRehitAngle"}, {1, "bRehitEnabled"}, {3, "rRehitThreshold"}, {4, "rRehitTorque"}}));
    EXPECT_TRUE(rh == rh2);

    MeasurementControl m, m2;
    m.setTReportCondition(4);
    m.setRPulseThreshold(0.5);
    EXPECT_EQ(attributeRoundTrip(m, m2), (Keys{{3, "tEnumBandwidth"},
                                               {1, "rCycleStartTorque"},
                                               {2, "rRemoveFastenerTorqueLimit"},
                                               {4, "rPulseThreshold"},
                                               {5, "tReportCondition"}}));
    EXPECT_TRUE(m == m2);
    // After the round trip the two records are equal, so this single change is what makes them
    // differ.
    m2.setTEnumBandwidth(11);
    EXPECT_TRUE(m != m2);

    CurveParameters c;
    c.setSComment("first");
    // The original is changed after the copy is made, which shows that the copy holds its own
    // comment text.
    CurveParameters copy(c);
    c.setSComment("second");
    EXPECT_EQ(copy.getSComment(), "first");
    EXPECT_TRUE(copy != c);
    // initDefaultValue and resetAttributes lead to different states: the first sets the comment to
    // a single space, so the record no longer equals a new one, while the second restores equality
    // with a new one.
    c.initDefaultValue();
    EXPECT_EQ(c.getSComment(), " ");
    EXPECT_TRUE(c != CurveParameters());
    c.resetAttributes();
    EXPECT_TRUE(c == CurveParameters());

    Vibration v, v2;
    v.setTVibrationMode(1);
    v.setUiRundownThresholdTorque(12);
    // Just the first pair is compared here; the equality that follows covers the values of mode
    // and rundown torque.
    EXPECT_EQ(attributeRoundTrip(v, v2).front(), (std::pair<int, std::string>{1, "tVibrationEnabled"}));
    EXPECT_TRUE(v == v2);

    GyroMonitoringParameters g;
    // A NaN limit makes the record unequal to itself, so equality cannot serve to detect an
    // unchanged record in that case.
    g.setRGyroAngleLimit(NAN);
    EXPECT_TRUE(g != g);
}
