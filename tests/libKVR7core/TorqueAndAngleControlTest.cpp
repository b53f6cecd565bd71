/*
 * Runs the two controls that combine a torque and an angle target through tables of limits, then
 * compares their defaults, copying, equality and serialized keys. Each table case sets the four
 * limits, runs the control against a cabled tool and a spindle, and compares the resulting
 * messages and log. The AND control relates the targets to the abort values, the window and the
 * tool, while the OR control looks at the targets alone. In the expected messages 0x1 and 0x2 mark
 * window findings for torque and angle, 0x100 and 0x200 mark the hard limits, and 0 is a range
 * reported without a finding.
 */
#include "ControlTestTools.h"
#include "ControlTorqueANDAngle.h"
#include "ControlTorqueORAngle.h"
#include "MonitoringTorqueRate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace controltest;

namespace
{
struct Values
{
    // These defaults pass in both controls: 20 lies in 10..30, 150 in 100..200, the abort angle
    // 360 is at least 200 and the abort torque 40 lies between 30 and 55. A case therefore only
    // changes the values it wants to fail.
    double targetTorque = 20, targetAngle = 150, abortAngle = 360, abortTorque = 40;
};

template <class Control> void setValues(Control* c, const Values& v)
{
    setWindows(c);
    c->setRTargetTorque(v.targetTorque);
    c->setRTargetAngle(v.targetAngle);
    c->setRAbortAngle(v.abortAngle);
    c->setRAbortTorque(v.abortTorque);
}

Values with(double tt, double ta, double aa, double at)
{
    return Values{tt, ta, aa, at};
}
} // namespace

// Abort values narrow the range of the target. With target torque 28 and abort torque 25 the upper
// bound drops from 30 to 25, and the abort torque fails as well because it is below 30. An abort
// angle of 0 even leaves the range 100..0, which no target can meet. A value that breaks a hard
// limit gets that message alone: 50.001 also exceeds the window's 30, yet only the entry with 50
// is expected.
TEST(ControlTorqueANDAngle, CheckChains)
{
    // Tool maximum 50; windows torque 10..30, angle 100..200.
    struct Case
    {
        const char* name;
        Values v;
        // Step type 8 is the external tool. It lifts the bounds of 50 and 55, so target 60 is
        // caught by the window's 30 and abort torque 70 passes.
        int stepType;
        // The abort torque bound is the smaller of 1.1 times the tool maximum and this limit: 1000
        // leaves 55, while 52 lowers it to 52.
        double removeLimit;
        bool reportAll;
        // Used as a mask, so further status bits are tolerated and a 0 here leaves the decision to
        // the message list.
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"in range, report all",
         Values(),
         0,
         1000,
         true,
         0,
         {{0, 414, 0.001, 50}, {0, 404, 0.1, 99999}, {0, 400, 0, 99999}, {0, 401, 0.001, 55}},
         ""},
        {"target torque above the tool by 0.001",
         with(50.001, 150, 360, 55),
         0,
         1000,
         false,
         0x100,
         {{0x100, 414, 0.001, 50}},
         "TargetTorque: 50.001 should be <= 50"},
        {"target torque above the abort torque",
         with(28, 150, 360, 25),
         0,
         1000,
         false,
         0x1,
         {{1, 414, 10, 25, 21}, {1, 401, 30, 55}},
         "TargetTorque: 28 should be <= 25"},
        {"target torque below 15 % of the tool",
         with(5, 150, 360, 40),
         0,
         1000,
         false,
         0x1,
         {{1, 414, 10, 30, 21}},
         "TargetTorque: 5 should be >= 10"},
        {"abort angle below the target angle",
         with(20, 150, 120, 40),
         0,
         1000,
         false,
         0x2,
         {{2, 404, 100, 120}, {2, 400, 200, 99999}},
         "AbortAngle: 120 should be >= 200"},
        {"abort angle 0 passes its mandatory minimum",
         with(20, 150, 0, 40),
         0,
         1000,
         false,
         0x2,
         {{2, 404, 100, 0}, {2, 400, 200, 99999}},
         "AbortAngle: 0 should be >= 200"},
        {"target angle above the ceiling",
         with(20, 100000, 100001, 40),
         0,
         1000,
         false,
         0x200,
         {{0x200, 404, 0.1, 99999}, {0x200, 400, 0, 99999}},
         ""},
        {"abort torque 1.1 times the tool", with(20, 150, 360, 55), 0, 1000, false, 0, {}, ""},
        {"abort torque above 1.1 times the tool",
         with(20, 150, 360, 55.001),
         0,
         1000,
         false,
         0x100,
         {{0x100, 401, 0.001, 55}},
         "AbortTorque: 55.001 should be <= 55"},
        {"abort torque above the remove-fastener limit",
         with(20, 150, 360, 55),
         0,
         52,
         false,
         0x100,
         {{0x100, 401, 0.001, 52}},
         "AbortTorque: 55 should be <= 52"},
        {"external tool: no upper torque bounds",
         with(60, 150, 360, 70),
         8,
         1000,
         false,
         0x1,
         {{1, 414, 10, 30, 21}},
         "TargetTorque: 60 should be <= 30"},
    };
    const ToolParameters tool = makeTool(Cabled);
    for (const Case& c : cases)
    {
        const CycleParameterPerSpindle spindle = makeSpindle(c.removeLimit);
        Owned<ControlTorqueANDAngle> o(0, c.stepType);
        setValues(o.get(), c.v);
        ControlRun r;
        run(r, o.get(), &tool, &spindle, c.reportAll);
        EXPECT_EQ(r.status & c.status, c.status) << c.name;
        expectMessages(r.own, c.msgs, c.stepType, c.name);
        expectCheckLog(r.out, "ControlTorqueANDAngle", "ControlTorqueANDAngle::check", c.log, c.name);
    }
}

TEST(ControlTorqueORAngle, ChecksOnlyTheTargets)
{
    struct Case
    {
        const char* name;
        Values v;
        // Unlike in the AND control, step type 8 keeps the tool bound here, so 60 is reported
        // against 50 and not against the window's 30.
        int stepType;
        bool reportAll;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"in range, report all", Values(), 0, true, {{0, 414, 0.001, 50}, {0, 404, 0.1, 99999}}, ""},
        {"target torque above the abort torque is no finding", with(28, 150, 360, 25), 0, false, {}, ""},
        {"abort values are not checked",
         with(20, 150, -5, 999),
         0,
         true,
         {{0, 414, 0.001, 50}, {0, 404, 0.1, 99999}},
         ""},
        {"target torque above the window",
         with(31, 150, 360, 40),
         0,
         false,
         {{1, 414, 10, 30, 21}},
         "TargetTorque: 31 should be <= 30"},
        {"external tool keeps the tool bound",
         with(60, 150, 360, 70),
         8,
         false,
         {{0x100, 414, 0.001, 50}},
         "TargetTorque: 60 should be <= 50"},
        {"target angle below the minimum",
         with(20, 0.04, 360, 40),
         0,
         false,
         {{0x200, 404, 0.1, 99999}},
         "TargetAngle: 0 should be >= 0.1"},
    };
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const Case& c : cases)
    {
        Owned<ControlTorqueORAngle> o(0, c.stepType);
        setValues(o.get(), c.v);
        ControlRun r;
        run(r, o.get(), &tool, &spindle, c.reportAll);
        expectMessages(r.own, c.msgs, c.stepType, c.name);
        expectCheckLog(r.out, "ControlTorqueORAngle", "ControlTorqueORAngle::check", c.log, c.name);
    }
}

TEST(ControlTorqueANDAngle, MissingInputsSetTheToolBitInBothControls)
{
    const ToolParameters tool = makeTool(Cabled);
    ControlTorqueANDAngle a;
    ControlTorqueORAngle o;
    ControlRun ra, ro;
    // Without a spindle the check yields no messages of its own, not even the ranges that report
    // all would otherwise list.
    run(ra, &a, &tool, nullptr, true);
    run(ro, &o, &tool, nullptr, true);
    EXPECT_EQ(ra.status & 0x2000, 0x2000);
    EXPECT_EQ(ro.status & 0x2000, 0x2000);
    EXPECT_EQ(ra.own.getMsgCount(), 0);
    EXPECT_EQ(ro.own.getMsgCount(), 0);
    expectCheckLog(ra.out, "ControlTorqueANDAngle", "ControlTorqueANDAngle::check", "Bad tool parameter",
                   "and");
}

template <class Control> void defaultsCopyAndEquality(const char* name)
{
    Control c;
    // There are two sets of defaults: construction and resetToDefaults give a hold time of 0.5,
    // initDefaultValue gives 0.
    EXPECT_EQ(c.getRHoldTime(), 0.5) << name;
    const ToolParameters tool = makeTool(Cabled, 40);
    c.initDefaultValue(&tool, false);
    EXPECT_EQ(c.getRHoldTime(), 0) << name;
    EXPECT_EQ(c.getRAbortTorque(), 40) << name;
    EXPECT_EQ(c.getRTargetTorque(), 20) << name;
    EXPECT_EQ(c.getRAbortAngle(), 1000) << name;
    EXPECT_EQ(c.getRTargetAngle(), 150) << name;
    // With no tool the flag decides: true leaves the abort torque at 40, false falls back to 15
    // and 5 and may print, hence the capture.
    c.initDefaultValue(nullptr, true);
    EXPECT_EQ(c.getRAbortTorque(), 40) << name;
    testing::internal::CaptureStdout();
    c.initDefaultValue(nullptr, false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c.getRAbortTorque(), 15) << name;
    EXPECT_EQ(c.getRTargetTorque(), 5) << name;

    c.setBSynchronisation(true);
    EXPECT_TRUE(c.getSynchronisation()) << name;
    c.setRTorsionValue(3);
    c.addItsAdditionalMonitoringCondition(new MonitoringTorqueRate());
    Control copy(c);
    EXPECT_TRUE(copy == c) << name;
    Control back;
    roundTrip(c, back);
    EXPECT_TRUE(back == c) << name;
    // NaN never equals itself, so setting it on both sides makes them unequal only if the hold
    // torque value is part of the comparison. This has to follow the copy and round-trip checks,
    // which need equal values.
    copy.setRHoldTorqueValue(std::nan(""));
    c.setRHoldTorqueValue(std::nan(""));
    EXPECT_FALSE(copy == c) << name;

    c.resetToDefaults();
    EXPECT_EQ(c.getRHoldTime(), 0.5) << name;
    EXPECT_EQ(c.getNbAdditionalMonitoringCondition(), 0) << name;
    EXPECT_FALSE(c.getBSynchronisation()) << name;
}

TEST(ControlTorqueANDAngle, DefaultsCopyAndEqualityOfBothControls)
{
    defaultsCopyAndEquality<ControlTorqueANDAngle>("and");
    defaultsCopyAndEquality<ControlTorqueORAngle>("or");
    ControlTorqueANDAngle a;
    ControlTorqueORAngle o;
    EXPECT_FALSE(a == o);
    EXPECT_EQ(a.getControlType(), 3);
    EXPECT_EQ(o.getControlType(), 2);
    RecordingSerializer keys;
    a.serializeAttributes(keys);
    // Entries 4 and 10 carry the numbers 101 and 107, so inserting, dropping or renumbering an
    // attribute between them shows up here.
    ASSERT_EQ(keys.written.size(), 11u);
    EXPECT_EQ(keys.written[4], (std::pair<int, std::string>{101, "bHoldTorqueEnabled"}));
    EXPECT_EQ(keys.written[10], (std::pair<int, std::string>{107, "rTorsionValue"}));
}
