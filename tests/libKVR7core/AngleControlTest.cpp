/*
 * Pins down the limit checks, defaults, copying, storage and value lookup of the angle control and
 * of the zero-torque-angle control built on it. The checking tests set up a tool, a spindle and
 * the monitoring windows, run the control once and compare status bits, the control's own messages
 * and the log. The remaining tests work on the objects directly. The second control adds a rule
 * for its torque rate angle ahead of the rules it shares with the first.
 */
#include "ControlAngle.h"
#include "ControlTestTools.h"
#include "ControlZeroTorqueAngle.h"

#include <gtest/gtest.h>

using namespace controltest;

TEST(ControlAngle, CheckByStrategyAndTool)
{
    // Tool maximum 50; windows torque 10..30, angle 100..200.
    struct Case
    {
        const char* name;
        ToolParameters tool;
        // Strategy 0 stands for tightening and 1 for loosening. The step type also changes the
        // rules: with type 8, the external tool, an abort torque of 999 passes although the tool
        // maximum is 50.
        int strategy, stepType;
        // The remove-fastener limit caps the abort torque together with the tool maximum, and the
        // lower one wins: 1000 leaves the tool's 50 in force, while 20 makes an abort torque of 25
        // fail. The abort torque is rounded before it is compared, so 50.0004 passes as 50 and
        // 50.001 does not.
        double removeLimit, abortTorque, targetAngle;
        bool reportAll;
        // The low bits 0x1 and 0x2 mark a value outside its window, logged with "should"; 0x100
        // and 0x200 mark a broken hard limit, logged with "must". An abort torque of 0.001 meets
        // the hard minimum but lies below the window's 30, so it gives 0x1. On a wrench the angle
        // window itself is hard, and a target of 250 gives 0x200 instead of 0x2.
        int status;
        // Each entry holds status, parameter number, minimum and maximum. The range is that of the
        // rule which decided: 30 to 50 for a window miss, 0.001 to 50 for the hard limit.
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"tightening, report all",
         makeTool(Cabled),
         0,
         0,
         1000,
         40,
         150,
         true,
         0,
         {{0, 401, 0.001, 50}, {0, 404, 0.1, 99999}},
         ""},
        {"abort 0.001 passes the minimum, not the window",
         makeTool(Cabled),
         0,
         0,
         1000,
         0.001,
         150,
         false,
         0x1,
         {{1, 401, 30, 50}},
         "AbortTorque: 0.001 should be >= 30"},
        {"abort 0",
         makeTool(Cabled),
         0,
         0,
         1000,
         0,
         150,
         false,
         0x100,
         {{0x100, 401, 0.001, 50}},
         "AbortTorque: 0 must be >= 0.001"},
        {"abort rounding to the tool", makeTool(Cabled), 0, 0, 1000, 50.0004, 150, false, 0, {}, ""},
        {"abort above the tool",
         makeTool(Cabled),
         0,
         0,
         1000,
         50.001,
         150,
         false,
         0x100,
         {{0x100, 401, 0.001, 50}},
         "AbortTorque: 50.001 must be <= 50"},
        {"abort above the remove-fastener limit",
         makeTool(Cabled),
         0,
         0,
         20,
         25,
         150,
         false,
         0x100,
         {{0x100, 401, 0.001, 20}},
         "AbortTorque: 25 must be <= 20"},
        {"target above the window",
         makeTool(Cabled),
         0,
         0,
         1000,
         40,
         250,
         false,
         0x2,
         {{2, 404, 100, 200}},
         "TargetAngle: 250 should be <= 200"},
        {"target below the window",
         makeTool(Cabled),
         0,
         0,
         1000,
         40,
         50,
         false,
         0x2,
         {{2, 404, 100, 200}},
         "TargetAngle: 50 should be >= 100"},
        {"target 0",
         makeTool(Cabled),
         0,
         0,
         1000,
         40,
         0,
         false,
         0x200,
         {{0x200, 404, 0.1, 99999}},
         "TargetAngle: 0 must be >= 0.1"},
        {"target 99999 on 16-bit limits",
         makeTool(Family6),
         0,
         0,
         1000,
         40,
         99999,
         false,
         0x200,
         {{0x200, 404, 0.1, 65535}},
         "TargetAngle: 99999 must be <= 65535"},
        {"external tool: no upper abort bound",
         makeTool(Cabled),
         0,
         8,
         1000,
         999,
         150,
         true,
         0,
         {{0, 401, 0.001, 999}, {0, 404, 0.1, 99999}},
         ""},
        {"wrench: no abort rule, the window is mandatory",
         makeTool(Wrench),
         0,
         0,
         1000,
         999,
         250,
         false,
         0x200,
         {{0x200, 404, 100, 200}},
         "TargetAngle: 250 must be <= 200"},
        {"loosening: abort from the threshold and windows",
         makeTool(Cabled),
         1,
         2,
         1000,
         20,
         150,
         false,
         0x1,
         {{1, 401, 30, 50}},
         "AbortTorque: 20 should be >= 30"},
        {"loosening: negative abort",
         makeTool(Cabled),
         1,
         2,
         1000,
         -1,
         150,
         false,
         0x100,
         {{0x100, 401, 0, 50}},
         "AbortTorque: -1 must be >= 0"},
        {"loosening on a winch tool: refused, target still checked",
         winchTool(),
         1,
         2,
         1000,
         -1,
         250,
         false,
         0x100002,
         {{0x100000, 447, 0, 0}, {2, 404, 100, 200}},
         "Loosening not authorized for VOSKA tool"},
    };
    for (const Case& c : cases)
    {
        const CycleParameterPerSpindle spindle = makeSpindle(c.removeLimit);
        // Each row gets a fresh control, so no value or window is carried over from the row
        // before.
        Owned<ControlAngle> o(c.strategy, c.stepType);
        setWindows(o.get());
        o->setRAbortTorque(c.abortTorque);
        o->setRTargetAngle(c.targetAngle);
        ControlRun r;
        run(r, o.get(), &c.tool, &spindle, c.reportAll);
        // Only the expected bits are compared, so further bits in the overall status do not fail a
        // row. The control's own messages are compared separately below.
        EXPECT_EQ(r.status & c.status, c.status) << c.name;
        expectMessages(r.own, c.msgs, c.stepType, c.name);
        expectCheckLog(r.out, "ControlAngle", "ControlAngle::check", c.log, c.name);
    }
}

TEST(ControlAngle, MissingInputsStillCheckTheMonitors)
{
    const ToolParameters tool = makeTool(Cabled);
    ControlAngle a;
    // The negative target is an easily recognised mark that is looked for in the angle monitor at
    // the end.
    a.setRTargetAngle(-5);
    ControlRun r;
    run(r, &a, &tool, nullptr, true);
    EXPECT_EQ(r.status & 0x2000, 0x2000);
    // With the spindle missing, the control writes no message of its own, even though everything
    // was to be reported.
    EXPECT_EQ(r.own.getMsgCount(), 0);
    expectCheckLog(r.out, "ControlAngle", "ControlAngle::check", "Bad tool parameter", "missing");
    // The monitors got their context all the same.
    EXPECT_EQ(a.getItsMonitoringAngle()->getRCtxTargetAngle(), -5);
}

TEST(ControlAngle, DefaultsWithAndWithoutTool)
{
    const ToolParameters tool = makeTool(Cabled, 40);
    const ToolParameters wrench = makeTool(Wrench, 40);
    ControlAngle a;
    a.initDefaultValue(&tool, false);
    EXPECT_EQ(a.getRAbortAngle(), 1000);
    EXPECT_EQ(a.getRTargetAngle(), 150);
    // The abort torque comes from the tool: the 40 given to makeTool is found here again.
    EXPECT_EQ(a.getRAbortTorque(), 40);
    a.initDefaultValue(&wrench, false);
    // A wrench gets a default target of 90 instead of the 150 of the cabled tool.
    EXPECT_EQ(a.getRTargetAngle(), 90);

    // Both values differ from the defaults, so it can be seen which of them initDefaultValue
    // overwrites.
    a.setRAbortTorque(7);
    a.setRTargetAngle(1);
    testing::internal::CaptureStdout();
    // Without a tool and with true as second argument nothing is logged and the abort torque keeps
    // its 7, but the target still returns to 150.
    a.initDefaultValue(nullptr, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(a.getRAbortTorque(), 7);
    EXPECT_EQ(a.getRTargetAngle(), 150);
    testing::internal::CaptureStdout();
    // With false the missing tool is logged and the abort torque falls back to 10.
    a.initDefaultValue(nullptr, false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(a.getRAbortTorque(), 10);
    EXPECT_NE(out.find("|ControlAngle::initDefaultValue|no tool parameter"), std::string::npos) << out;
}

TEST(ControlZeroTorqueAngle, TorqueRateAngleChain)
{
    // Target angle 150, angle window maximum as given.
    struct Case
    {
        const char* name;
        // The angle is tested against the window maximum first, then against the target, which it
        // must stay strictly below. So 250 breaks both rules but is reported with 200 only, and
        // 150 fails against a target of 150.
        double calcAngle, maxAngle;
        bool reportAll;
        // The limits in a message are unrounded although comparison and log use one decimal:
        // 200.06 is logged as 200.1 against 200, while the message carries 199.96.
        std::vector<Msg> msgs; // own messages of id 446
        const char* log;
    } cases[] = {
        {"above the window maximum",
         250,
         200,
         false,
         {{0x200, 446, 0, 200}},
         "torque rate calc angle: 250 should be <= 200"},
        {"compared rounded, reported unrounded",
         200.06,
         199.96,
         false,
         {{0x200, 446, 0, 199.96}},
         "torque rate calc angle: 200.1 should be <= 200"},
        {"equal to the target angle",
         150,
         200,
         false,
         {{0x200, 446, 0, 150}},
         "torque rate calc angle: 150 should be < 150"},
        {"negative", -1, 200, false, {{0x200, 446, 0, 150}}, "torque rate calc angle: -1 should be >= 0"},
        {"in range, report all", 100, 200, true, {{0, 446, 0, 150}}, ""},
    };
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const Case& c : cases)
    {
        Owned<ControlZeroTorqueAngle> o(0, 0);
        setWindows(o.get());
        // Set after setWindows, since that call fills in the usual window and would overwrite the
        // value of the row.
        o->getItsMonitoringAngle()->setRMaxAngle(c.maxAngle);
        o->setRAbortTorque(40);
        o->setRTargetAngle(150);
        o->setRTorqueRateCalcAngle(c.calcAngle);
        ControlRun r;
        run(r, o.get(), &tool, &spindle, c.reportAll);
        // The rules of the angle control add messages 401 and 404 to the same report, so the
        // entries for 446 are picked out before comparing.
        CheckReport calc;
        for (const CheckMsg* m : messages(r.own))
            if (m->getParameter() == 446)
                calc.addMsg(*m);
        expectMessages(calc, c.msgs, 0, c.name);
        // The status bit is required only when the expected message carries a flag; the row in
        // range expects an entry with status 0.
        if (!c.msgs.empty() && c.msgs[0].flags)
        {
            EXPECT_EQ(r.status & 0x200, 0x200) << c.name;
        }
        expectCheckLog(r.out, "ControlZeroTorqueAngle", "check", c.log, c.name);
        // The angle control's own rules follow.
        if (c.reportAll)
            expectMessages(r.own, {{0, 446, 0, 150}, {0, 401, 0.001, 50}, {0, 404, 0.1, 99999}}, 0, c.name);
    }
}

TEST(ControlZeroTorqueAngle, WinchToolRefusesTheStepButChecksTheAngleControl)
{
    const ToolParameters tool = winchTool();
    const CycleParameterPerSpindle spindle = makeSpindle();
    Owned<ControlZeroTorqueAngle> o(0, 0);
    setWindows(o.get());
    o->setRAbortTorque(40);
    o->setRTargetAngle(250);
    // An angle of 999 would break the torque rate rule, but the winch refusal skips that rule and
    // no 446 entry appears. The target of 250 is still held against the window and gives status 2.
    o->setRTorqueRateCalcAngle(999);
    ControlRun r;
    run(r, o.get(), &tool, &spindle, false);
    expectMessages(r.own, {{0x100000, 447, 0, 0}, {2, 404, 100, 200}}, 0, "winch");
    expectCheckLog(r.out, "ControlZeroTorqueAngle", "ControlZeroTorqueAngle::check",
                   "Tightening Step not authorized for VOSKA tool", "winch");
}

TEST(ControlZeroTorqueAngle, IdentityCopyAndEquality)
{
    ControlZeroTorqueAngle z;
    EXPECT_EQ(z.getEAssociatedFMId(), 39);
    EXPECT_EQ(z.getControlType(), 9);
    // The torque rate monitor of a new control has no link to a stop condition.
    EXPECT_FALSE(z.getItsMonitoringTorqueRate()->getItsStopCondition());
    z.setEAssociatedFMId(1);
    z.setRTargetAngle(33);
    z.setRTorqueRateCalcAngle(12);
    z.getItsMonitoringTorqueRate()->setRAbortMaxTorqueRate(4);
    // The control takes over the condition created here, and the reset at the end of the test
    // removes it.
    z.addItsAdditionalMonitoringCondition(new MonitoringTorqueRate());

    // Cloning through the base class must keep the derived type, or the comparison and the cast
    // below would not hold.
    std::unique_ptr<StopCondition> copy(z.clone());
    EXPECT_TRUE(*copy == z);
    auto* zc = static_cast<ControlZeroTorqueAngle*>(copy.get());
    EXPECT_EQ(zc->getItsMonitoringTorqueRate()->getRAbortMaxTorqueRate(), 4);
    // The added condition is copied as an object of its own; a shared pointer would be deleted by
    // both controls.
    EXPECT_NE(*zc->beginAdditionalMonitoringCondition(), *z.beginAdditionalMonitoringCondition());
    // A change inside one nested monitor ends the equality. It also shows that equality reaches
    // into the monitors and that the clone does not share them.
    zc->getItsMonitoringTorqueRate()->setRAbortMaxTorqueRate(5);
    EXPECT_FALSE(*copy == z);

    // An angle control equals the zero-torque-angle control with its values, not the other way round.
    ControlAngle a;
    a.setRTargetAngle(33);
    // The associated id has to be set by hand, because z was changed to 1 and the two would
    // otherwise differ in a value they have in common.
    a.setEAssociatedFMId(1);
    a.addItsAdditionalMonitoringCondition(new MonitoringTorqueRate());
    EXPECT_TRUE(a == z);
    // In this direction the torque rate angle of 12 counts as well, and a plain angle control has
    // none to match it.
    EXPECT_FALSE(z == a);

    z.resetToDefaults();
    EXPECT_EQ(z.getEAssociatedFMId(), 39);
    EXPECT_EQ(z.getRTorqueRateCalcAngle(), 0);
    EXPECT_EQ(z.getNbAdditionalMonitoringCondition(), 0);
}

TEST(ControlZeroTorqueAngle, DefaultsAndRoundTrip)
{
    const ToolParameters tool = makeTool(Cabled, 40);
    ControlZeroTorqueAngle z;
    z.initDefaultValue(&tool, false);
    // The default of 100 lies below the default target of 150, so a freshly initialised control
    // satisfies the strict rule between the two.
    EXPECT_EQ(z.getRTorqueRateCalcAngle(), 100);
    EXPECT_EQ(z.getRAbortTorque(), 40);
    EXPECT_EQ(z.getRAbortAngle(), 1000);
    EXPECT_EQ(z.getRTargetAngle(), 150);

    z.setRTorsionValue(2.5);
    z.getItsMonitoringTorqueRate()->setRAbortMinTorqueRate(-3);
    ControlZeroTorqueAngle back;
    const std::vector<std::string> written = roundTrip(z, back);
    // The nested monitors must be written in this order and under these names.
    EXPECT_EQ(written, (std::vector<std::string>{"itsMonitoringAngle/MonitoringAngle",
                                                 "itsMonitoringTorque/MonitoringTorque",
                                                 "itsMonitoringTorqueRate/MonitoringTorqueRate"}));
    EXPECT_TRUE(back == z);
    RecordingSerializer keys;
    z.serializeAttributes(keys);
    // Numbers and order are compared exactly. The values common to stop conditions come first,
    // then those of the angle control from 101, then the added one at 401, so inserting an
    // attribute must not shift the existing numbers.
    EXPECT_EQ(keys.written, (std::vector<std::pair<int, std::string>>{{1, "rAbortAngle"},
                                                                      {2, "rAbortTorque"},
                                                                      {3, "ResetNbPulses"},
                                                                      {4, "eAssociatedFMId"},
                                                                      {101, "rTargetAngle"},
                                                                      {102, "rTorsionValue"},
                                                                      {401, "rTorqueRateCalcAngle"}}));
}

TEST(ControlAngle, ValuesByIdentifier)
{
    ControlAngle a;
    a.setRAbortTorque(12);
    a.setRTargetAngle(34);
    a.setRTorsionValue(5.5);
    a.getItsMonitoringAngle()->setRMaxAngle(210);
    double v = -1;
    EXPECT_TRUE(a.getParameterValue(401, v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(a.getParameterValue(404, v));
    EXPECT_EQ(v, 34);
    EXPECT_TRUE(a.getParameterValue(441, v));
    EXPECT_EQ(v, 5.5);
    // Identifier 513 is not a value of the control itself; it is answered from the window of its
    // angle monitor.
    EXPECT_TRUE(a.getParameterValue(513, v));
    EXPECT_EQ(v, 210);
    // The mark -1 shows that an unknown identifier returns false and leaves the caller's variable
    // untouched.
    v = -1;
    EXPECT_FALSE(a.getParameterValue(400, v));
    EXPECT_FALSE(a.getParameterValue(999, v));
    EXPECT_EQ(v, -1);
}
