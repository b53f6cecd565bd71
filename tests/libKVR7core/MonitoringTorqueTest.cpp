/*
 * Tests the torque window of MonitoringTorque, whose limits depend on the tool kind and on the
 * control, strategy and step type of its owners. Each table row builds a strategy with a stop
 * condition, takes the torque monitor that the stop condition already holds, fills in context and
 * window, and runs one check. The context values have to be set before the check, since the
 * recommended limits come from them. Further tests cover a monitor without an owner, defaults, and
 * what equality, copying and storage include.
 */
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace programtest;

namespace
{
// A torque window under a stop condition of the given control type whose
// strategy has the given strategy and step types.
struct TorqueUnderStop
{
    // The arguments come as control, strategy, step, but TestStrategy takes the step type first,
    // hence the swap. A stop condition must be in place before torque() is called, because that
    // method goes through it.
    TorqueUnderStop(int control, int strategyType, int stepType) : strategy(stepType, strategyType)
    {
        strategy.setItsStopCondition(new TestStop(control));
    }
    // The monitor belongs to the stop condition, so use the pointer only while this object exists.
    MonitoringTorque* torque() { return strategy.getItsStopCondition()->getItsMonitoringTorque(); }
    TestStrategy strategy;
};
} // namespace

TEST(MonitoringTorque, CheckBoundsByCase)
{
    // Tool maximum 50 (continuous 40), spindle remove-fastener limit 1000:
    // M1 = min(1.1 x 50, 1000) = 55, M0 = 50.
    struct Case
    {
        const char* name;
        // The same window of 45 shows the effect of the tool. A pulse tool in a prevailing step
        // has the hard limit 40, its continuous torque, and gives 0x100; the battery tool without
        // pulse stays below its hard limit and breaks only the recommended 30, giving 0x1.
        Kind tool;
        // These three choose the letter case named in the rows. Control 3 keeps the tightening
        // case B but takes its upper limit from the abort torque 30 instead of 1.15 x 20 = 23, so
        // 31 is reported against 30.
        int control, strategy, stepType;
        // Context for the recommended limits; zero fills the fields that a row does not need. In
        // case A the lower of abort 30 and break-away 40 limits the maximum, so 25 passes, and the
        // target 10 limits the minimum, so 12 fails.
        double target, abortTorque, breakAway, threshold, abortMax, abortMin;
        // Values are compared after rounding to three decimals: 23.0004 becomes 23 and passes,
        // 23.0006 becomes 23.001 and fails. The same rounding lets a wrench minimum of 30.0004
        // pass against a maximum of 30.
        double max, min;
        bool reportAll;
        // 0x100 marks a hard limit and 0x1 a recommended one. A value that breaks the hard limit
        // is not tested against the recommended one: 56 exceeds both 55 and 23 but gives only
        // 0x100. The zero window gives 0x101 because its two bits come from different values, the
        // maximum and the minimum.
        int status;
        // An expected range may be empty. With a zero window the minimum is reported as 17..0: the
        // lower end is 0.85 x 20 and the upper end is the smaller of maximum 0 and target 20.
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        // B: tightening, Rx = 1.15 x 20 = 23, Rn = max(min, 20); min Rx = min(max, 20), Rn = 0.85 x 20 = 17
        {"B conforming, report all", Cabled, 0, 0, 0, 20, 0, 0, 0, 0, 0, 22, 18, true, 0,
         {{0, 542, 0.001, 55}, {0, 543, 0, 50}}, ""},
        {"B max above 1.15 target", Cabled, 0, 0, 0, 20, 0, 0, 0, 0, 0, 25, 18, false, 0x1, {{1, 542, 20, 23}},
         "MaxTorque: 25 should be <= 23"},
        {"B max rounding to Rx", Cabled, 0, 0, 0, 20, 0, 0, 0, 0, 0, 23.0004, 18, false, 0, {}, ""},
        {"B max rounding above Rx", Cabled, 0, 0, 0, 20, 0, 0, 0, 0, 0, 23.0006, 18, false, 0x1,
         {{1, 542, 20, 23}}, "MaxTorque: 23.001 should be <= 23"},
        {"B max above 1.1 tool maximum", Cabled, 0, 0, 0, 20, 0, 0, 0, 0, 0, 56, 18, false, 0x100,
         {{256, 542, 0.001, 55}}, "MaxTorque: 56 should be <= 55"},
        {"B zero window", Cabled, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, false, 0x101,
         {{256, 542, 0.001, 55}, {1, 543, 17, 0}}, "MaxTorque: 0 should be >= 0.001"},
        {"B under torque AND angle, Rx from the abort torque", Cabled, 3, 0, 0, 20, 30, 0, 0, 0, 0, 31, 18, false,
         0x1, {{1, 542, 20, 30}}, "MaxTorque: 31 should be <= 30"},
        // A: loosening, Rx = min(abort 30, break-away 40), no recommended minimum for min
        {"A min 0 passes", Cabled, 0, 1, 2, 10, 30, 40, 0, 0, 0, 25, 0, false, 0, {}, ""},
        {"A min above target", Cabled, 0, 1, 2, 10, 30, 40, 0, 0, 0, 25, 12, false, 0x1, {{1, 543, 0, 10}},
         "MinTorque: 12 should be <= 10"},
        // C: angle-led, Rx = abort 40
        {"C max above abort", Cabled, 1, 0, 0, 0, 40, 0, 0, 0, 0, 45, 5, false, 0x1, {{1, 542, 5, 40}},
         "MaxTorque: 45 should be <= 40"},
        {"C crossed window", Cabled, 1, 0, 0, 0, 40, 0, 0, 0, 0, 30, 35, false, 0x1,
         {{1, 542, 35, 40}, {1, 543, 35, 30}}, "MaxTorque: 30 should be >= 35"},
        // D: prevailing without abort window, Rx = target
        {"D max above target", Cabled, 7, 6, 4, 20, 0, 0, 0, 0, 0, 21, 5, false, 0x1, {{1, 542, 5, 20}},
         "MaxTorque: 21 should be <= 20"},
        // E: prevailing with abort window 10..30; a pulse tool is limited by its continuous torque 40
        {"E pulse above continuous torque", BatteryPulse, 7, 7, 4, 0, 0, 0, 0, 30, 10, 45, 12, false, 0x100,
         {{256, 542, 0, 40}}, "MaxTorque: 45 should be <= 40"},
        {"E no pulse", Battery, 11, 9, 4, 0, 0, 0, 0, 30, 10, 45, 12, false, 0x1, {{1, 542, 12, 30}},
         "MaxTorque: 45 should be <= 30"},
        {"E min below the abort minimum", Battery, 11, 9, 4, 0, 0, 0, 0, 30, 10, 20, 8, false, 0x1,
         {{1, 543, 10, 20}}, "MinTorque: 8 should be >= 10"},
        // external-tool step: the mandatory maxima are the values themselves
        {"external tool", Cabled, 0, 0, 8, 20, 0, 0, 0, 0, 0, 60, 55, false, 0x1,
         {{1, 542, 55, 23}, {1, 543, 17, 20}}, "MaxTorque: 60 should be <= 23"},
        // torque wrench, tightening: min from the angle threshold 5 to the target 20
        {"wrench min below threshold", Wrench, 0, 0, 0, 20, 0, 0, 5, 0, 0, 25, 3, false, 0x100,
         {{256, 543, 5, 20}}, "MinTorque: 3 should be >= 5"},
        {"wrench max below target", Wrench, 0, 0, 0, 20, 0, 0, 5, 0, 0, 19, 10, false, 0x100,
         {{256, 542, 20, 1000}}, "MaxTorque: 19 should be >= 20"},
        {"wrench angle-led, crossed window", Wrench, 1, 0, 0, 0, 0, 0, 5, 0, 0, 30, 31, false, 0x100,
         {{256, 542, 31, 1000}, {256, 543, 5, 30}}, "MaxTorque: 30 should be >= 31"},
        {"wrench angle-led, min rounding to max", Wrench, 1, 0, 0, 0, 0, 0, 5, 0, 0, 30, 30.0004, false, 0, {}, ""},
        // no test for these control types, even with reportAll
        {"self-tap", Cabled, 6, 3, 1, 20, 0, 0, 0, 0, 0, 999, -5, true, 0, {}, ""},
        {"brake rundown", Cabled, 12, 10, 9, 20, 0, 0, 0, 0, 0, 999, -5, true, 0, {}, ""},
    };
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        const CycleParameterPerSpindle spindle = makeSpindle();
        TorqueUnderStop o(c.control, c.strategy, c.stepType);
        MonitoringTorque* m = o.torque();
        // A torque wrench uses the context for hard limits too: the minimum runs from the angle
        // threshold 5 to the target 20, and the maximum from 20 to the remove-fastener limit 1000,
        // not to the tool maximum of 50.
        m->setRCtxTargetTorque(c.target);
        m->setRCtxAbortTorque(c.abortTorque);
        m->setRCtxBreakAwayTorque(c.breakAway);
        m->setRCtxAngleThreshold(c.threshold);
        m->setRCtxAbortTorqueMax(c.abortMax);
        m->setRCtxAbortTorqueMin(c.abortMin);
        m->setRMaxTorque(c.max);
        m->setRMinTorque(c.min);
        CheckRun run;
        runCheck(run, m, tool, spindle, c.reportAll, 0x4000);
        EXPECT_EQ(run.status, 0x4000 | c.status) << c.name;
        // The step type of the row is expected on violations as well as on information messages.
        expectMessages(run.report, c.msgs, c.stepType, c.name);
        expectCheckLog(run.out, "MonitoringTorque", "MonitoringTorque::check", c.log, c.name);
    }
}

TEST(MonitoringTorque, CheckWithoutStopConditionOrTool)
{
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    // Not attached to any stop condition, so check has no control type to choose limits by. It
    // must set 0x2000, log both lines and add no message, even with all reports requested.
    MonitoringTorque alone;
    CheckReport report;
    int status = 0;
    testing::internal::CaptureStdout();
    alone.check(&tool, &spindle, &status, &report, true);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0x2000);
    EXPECT_EQ(report.getMsgCount(), 0);
    EXPECT_NE(out.find("|MonitoringTorque::check|Bad tool parameter"), std::string::npos);
    EXPECT_NE(out.find("|check|itsStopCondition is NULL"), std::string::npos);

    TorqueUnderStop o(0, 0, 0);
    status = 0;
    testing::internal::CaptureStdout();
    // Here the owner exists and only the spindle is null. The status is the same, but the line
    // about the stop condition must be absent, which tells the two causes apart.
    o.torque()->check(&tool, nullptr, &status, &report, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("itsStopCondition is NULL"), std::string::npos);
    EXPECT_EQ(status, 0x2000);
    EXPECT_EQ(report.getMsgCount(), 0);
}

TEST(MonitoringTorque, DefaultsFromTheTool)
{
    struct Case
    {
        const char* name;
        bool withTool;
        Kind tool;
        // The control type matters for a pulse tool: in prevailing control 7 the default maximum
        // is the continuous torque 40, in control 0 the tool maximum 50.
        int control;
        // Protects only the two torque limits, and only when no tool is given. The flags and the
        // monitoring code return to their defaults in this row too.
        bool keep;
        double max, min;
        bool logged;
    } cases[] = {
        {"cabled", true, Cabled, 0, false, 50, 0, false},
        {"wrench", true, Wrench, 0, false, 50, 5, false},
        {"pulse prevailing", true, BatteryPulse, 7, false, 40, 0, false},
        {"pulse torque", true, BatteryPulse, 0, false, 50, 0, false},
        {"no tool", false, Cabled, 0, false, 10, 0, true},
        {"no tool, keep", false, Cabled, 0, true, 77, 7, false},
    };
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        TorqueUnderStop o(c.control, 6, 4);
        MonitoringTorque* m = o.torque();
        // Every preset below differs from the expected default, so a field that is not reset shows
        // up.
        m->setRMaxTorque(77);
        m->setRMinTorque(7);
        m->setBOffsetReset(true);
        m->setBTorqueReset(false);
        m->setTEnumTorqueMonitoring(2);
        testing::internal::CaptureStdout();
        m->initDefaultValue(c.withTool ? &tool : nullptr, c.keep);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_DOUBLE_EQ(m->getRMaxTorque(), c.max) << c.name;
        EXPECT_DOUBLE_EQ(m->getRMinTorque(), c.min) << c.name;
        EXPECT_FALSE(m->getBOffsetReset()) << c.name;
        EXPECT_TRUE(m->getBTorqueReset()) << c.name;
        EXPECT_EQ(m->getTEnumTorqueMonitoring(), 0) << c.name;
        EXPECT_EQ(out.find("|MonitoringTorque::initDefaultValue|no tool parameter") != std::string::npos, c.logged)
            << c.name;
    }
}

TEST(MonitoringTorque, EqualityCopyAndKeys)
{
    MonitoringTorque a;
    a.setRMaxTorque(12.5);
    a.setRMinTorque(2);
    a.setBOffsetReset(true);
    a.setTEnumTorqueMonitoring(1);
    MonitoringTorque b(a);
    EXPECT_TRUE(a == b);
    b.setRCtxTargetTorque(1); // context reals count
    EXPECT_FALSE(a == b);
    // hasSameSettingsAs ignores the context that equality counts, so a and b differ for one and
    // match for the other. A monitor of another type fails both.
    EXPECT_TRUE(a.hasSameSettingsAs(b));
    EXPECT_FALSE(a == MonitoringAngle());
    EXPECT_FALSE(a.hasSameSettingsAs(MonitoringAngle()));
    TestStop sc(0);
    *sc.getItsMonitoringTorque() = a;
    EXPECT_EQ(sc.getItsMonitoringTorque()->getItsStopCondition(), &sc); // the back link stays
    // Resetting clears the values but, like the assignment above, leaves the monitor attached to
    // its stop condition.
    sc.getItsMonitoringTorque()->resetToDefaults();
    EXPECT_EQ(sc.getItsMonitoringTorque()->getRMaxTorque(), 0);
    EXPECT_EQ(sc.getItsMonitoringTorque()->getItsStopCondition(), &sc);
    // A clone has the same values but starts without an owner; the caller has to delete it, hence
    // the unique_ptr.
    std::unique_ptr<MonitoringCondition> clone(a.clone());
    EXPECT_TRUE(*clone == a);
    EXPECT_EQ(clone->getItsStopCondition(), nullptr);

    RecordingSerializer s;
    a.serializeAttributes(s);
    // The context reals are not among the keys. The final comparison still holds because a never
    // had its context set, so both sides have the initial values.
    const std::vector<std::pair<int, std::string>> keys = {
        {1, "bOffsetReset"}, {2, "bTorqueReset"}, {3, "rMaxTorque"}, {4, "rMinTorque"}, {5, "tEnumTorqueMonitoring"}};
    EXPECT_EQ(s.written, keys);
    MonitoringTorque back;
    back.unserializeAttributes(s);
    EXPECT_EQ(s.read, keys);
    EXPECT_TRUE(back == a);
}
