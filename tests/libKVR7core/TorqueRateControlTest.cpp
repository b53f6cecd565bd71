/*
 * Runs the torque-rate control and the two controls that share its generic stage, yield point and
 * seating, through tables of settings and expected findings. A check passes through several
 * stages, each with its own messages and log name, and also hands context such as the abort angle
 * to the attached monitors. The cases start from one set of passing limits and change a single
 * aspect. Further tests cover refused tools, missing inputs, the rate window derived from the
 * tool's calibration, defaults, serialization, copying and the creation of monitors by name.
 */
#include "ControlSeating.h"
#include "ControlTestTools.h"
#include "ControlTorqueRate.h"
#include "ControlYieldPoint.h"
#include "MonitoringTime.h"
#include "MonitoringTorqueRatio.h"
#include "ValueHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace controltest;

namespace
{
// Tool maximum 50; windows torque 10..30 and angle 100..200; abort torque 40,
// abort angle 360; torque-rate window -1..1.
void inRange(ControlGenericTorqueRate* c)
{
    setWindows(c);
    c->setRAbortTorque(40);
    c->setRAbortAngle(360);
    c->getItsMonitoringTorqueRate()->setRAbortMaxTorqueRate(1);
    c->getItsMonitoringTorqueRate()->setRAbortMinTorqueRate(-1);
}

struct RateCase
{
    // The function field names the stage that must have logged the finding. The generic stage logs
    // under two spellings, with and without parentheses, so a case has to pick the right one.
    const char* name;
    int stepType;
    std::function<void(ControlTorqueRate*)> set;
    bool reportAll;
    std::vector<Msg> msgs;
    const char* function;
    const char* log;
};

const char* const kGenericFirst = "ControlGeneriqueTorqueRate::check()";
const char* const kGeneric = "ControlGeneriqueTorqueRate::check";
const char* const kRate = "ControlTorqueRate::check";
} // namespace

TEST(ControlTorqueRate, TargetWindowAndGenericChains)
{
    // Even with report all, the target rate adds no entry here. The upper bound 40 for parameter
    // 445 is the abort torque itself, and the abort torque is held to the plain tool maximum of
    // 50, without the factor 1.1 that the torque and angle control applies.
    const std::vector<Msg> allInRange = {
        {0, 444, 0, 99999}, {0, 445, 0, 40}, {0, 401, 0.001, 50}, {0, 400, 0, 99999}};
    // Target rates are compared after rounding to four decimals: 1.00004 becomes 1 and passes,
    // 1.00006 becomes 1.0001 and fails. Messages 429 and 430 carry -1 for both bounds whatever the
    // window is, so the real limit appears only in the log text.
    const RateCase cases[] = {
        {"in range, report all: nothing for the target", 0, nullptr, true, allInRange, "", ""},
        {"target rounding to the maximum",
         0,
         [](ControlTorqueRate* c) { c->setRTargetTorqueRate(1.00004); },
         false,
         {},
         "",
         ""},
        {"target above the maximum",
         0,
         [](ControlTorqueRate* c) { c->setRTargetTorqueRate(1.00006); },
         false,
         {{0x100, 429, -1, -1, 0}},
         kRate,
         "TargetTorqueRate: 1.0001  > MaxTorqueRate: 1"},
        {"target below the minimum",
         0,
         [](ControlTorqueRate* c) { c->setRTargetTorqueRate(-2); },
         false,
         {{0x100, 430, -1, -1, 0}},
         kRate,
         "Abort TargetTorqueRate: -2  < MinTorqueRate: -1"},
        {"both target rules run",
         0,
         [](ControlTorqueRate* c)
         {
             // With the window inverted to a maximum of -1 and a minimum of 1, a target between
             // the two breaks both rules. Getting both messages shows that the first finding does
             // not end the target check.
             c->getItsMonitoringTorqueRate()->setRAbortMaxTorqueRate(-1);
             c->getItsMonitoringTorqueRate()->setRAbortMinTorqueRate(1);
         },
         false,
         {{0x100, 429, -1, -1, 0}, {0x100, 430, -1, -1, 0}},
         "",
         ""},
        {"additional torque above the abort torque",
         0,
         [](ControlTorqueRate* c) { c->setRAdditionalTorque(45); },
         false,
         {{0x100, 445, 0, 40}},
         kGenericFirst,
         "Max AdditionalTorque: 45 should be <= 40"},
        {"negative additional torque",
         0,
         [](ControlTorqueRate* c) { c->setRAdditionalTorque(-1); },
         false,
         {{0x100, 445, 0, 40}},
         kGeneric,
         "Min AdditionalTorque: -1 should be >= 0"},
        {"additional angle above the window",
         0,
         [](ControlTorqueRate* c) { c->setRAdditionalAngle(250); },
         false,
         {{0x2, 444, 0, 200}},
         kGenericFirst,
         "Max AdditionalAngle: 250 should be <= 200"},
        {"negative additional angle",
         0,
         [](ControlTorqueRate* c) { c->setRAdditionalAngle(-1); },
         false,
         {{0x200, 444, 0, 99999}},
         kGenericFirst,
         "Min AdditionalAngle: -1 should be >= 0"},
        {"abort angle inside the window",
         0,
         [](ControlTorqueRate* c) { c->setRAbortAngle(150); },
         false,
         {{0x2, 400, 200, 99999}},
         kGeneric,
         "AbortAngle: 150 should be >= 200"},
        {"abort torque below the window",
         0,
         [](ControlTorqueRate* c) { c->setRAbortTorque(20); },
         false,
         {{0x1, 401, 30, 50}},
         kGeneric,
         "rAbortTorque: 20 should be >= 30"},
        {"abort torque above the tool",
         0,
         [](ControlTorqueRate* c) { c->setRAbortTorque(50.001); },
         false,
         {{0x100, 401, 0.001, 50}},
         kGeneric,
         "rAbortTorque: 50.001 should be <= 50"},
        {"external tool: no upper abort bound",
         8,
         [](ControlTorqueRate* c) { c->setRAbortTorque(999); },
         true,
         {{0, 444, 0, 99999}, {0, 445, 0, 999}, {0, 401, 0.001, 999}, {0, 400, 0, 99999}},
         "",
         ""},
    };
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const RateCase& c : cases)
    {
        Owned<ControlTorqueRate> o(0, c.stepType);
        // The passing limits go in first so that the case's setter can override one of them. In
        // the other order the override would be lost.
        inRange(o.get());
        if (c.set)
            c.set(o.get());
        ControlRun r;
        run(r, o.get(), &tool, &spindle, c.reportAll);
        // The status must hold at least the flags of the expected messages. Other bits are
        // tolerated, and a case with only zero flags asserts nothing about the status.
        int bits = 0;
        for (const Msg& m : c.msgs)
            bits |= m.flags;
        EXPECT_EQ(r.status & bits, bits) << c.name;
        expectMessages(r.own, c.msgs, c.stepType, c.name);
        // This compares pointers, not text. It works because the table stores the kRate constant
        // itself; a case that spelled the same name as a literal could be matched to the wrong
        // file.
        const char* file = c.function == kRate ? "ControlTorqueRate" : "ControlGenericTorqueRate";
        expectCheckLog(r.out, file, c.function, c.log, c.name);
    }
}

TEST(ControlTorqueRate, MissingInputsLogTwiceAndCheckNoMonitor)
{
    const ToolParameters tool = makeTool(Cabled);
    ControlTorqueRate c;
    // A maximum angle of -1 is there to provoke the angle monitor. The empty report then shows
    // that this monitor did not run once the spindle was missing.
    c.getItsMonitoringAngle()->setRMaxAngle(-1);
    ControlRun r;
    run(r, &c, &tool, nullptr, true, 0, 10000);
    EXPECT_EQ(r.status, 0x2000);
    EXPECT_EQ(r.report.getMsgCount(), 0);
    // Both the torque-rate stage and the generic stage notice the missing input, and each writes
    // its own line.
    EXPECT_NE(r.out.find("|ControlTorqueRate::check|Bad tool parameter"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("|ControlGeneriqueTorqueRate::check()|Bad tool parameter"), std::string::npos)
        << r.out;
}

TEST(ControlYieldPoint, YieldRatioChain)
{
    struct YieldCase
    {
        const char* name;
        // Two ranges apply: 1..100 is mandatory and 50..90 is recommended. A ratio outside the
        // mandatory range is reported with that range only, so 0 gives one 0x100 entry and no
        // second one for being under 50. In a loosening the recommended minimum is dropped but the
        // maximum stays: 45 passes, 95 is still a finding. An accepted value is reported with the
        // mandatory range.
        unsigned int ratio;
        int strategy, stepType;
        bool reportAll;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"below the recommended minimum",
         45,
         0,
         0,
         false,
         {{1, 433, 50, 90}},
         "uiYieldRatio: 45 should be >= 50, (uiRecomMINValue)"},
        {"below it in a loosening", 45, 1, 2, false, {}, ""},
        {"above the recommended maximum",
         95,
         0,
         0,
         false,
         {{1, 433, 50, 90}},
         "uiYieldRatio: 95 should be <= 90"},
        {"above it in a loosening", 95, 1, 2, false, {{1, 433, 50, 90}}, "uiYieldRatio: 95 should be <= 90"},
        {"zero", 0, 0, 0, false, {{0x100, 433, 1, 100}}, "uiYieldRatio: 0 should be >= 1, (uiMandaMINValue)"},
        {"above 100", 101, 0, 0, false, {{0x100, 433, 1, 100}}, "uiYieldRatio: 101 should be <= 100"},
        {"in range, report all", 50, 0, 0, true, {{0, 433, 1, 100}}, ""},
    };
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const YieldCase& c : cases)
    {
        Owned<ControlYieldPoint> o(c.strategy, c.stepType);
        inRange(o.get());
        o->setUiYieldRatio(c.ratio);
        ControlRun r;
        run(r, o.get(), &tool, &spindle, c.reportAll);
        // The control's own messages also hold those of the generic stage, for example in the
        // report-all case. Only parameter 433 is kept, so that the list can be compared with the
        // ratio entries alone.
        CheckReport ratio;
        for (const CheckMsg* m : messages(r.own))
            if (m->getParameter() == 433)
                ratio.addMsg(*m);
        expectMessages(ratio, c.msgs, c.stepType, c.name);
        expectCheckLog(r.out, "ControlYieldPoint", "ControlYieldPoint::check", c.log, c.name);
    }
}

TEST(ControlYieldPoint, RefusedToolEndsTheCheckButEarlierBitsDoNot)
{
    const CycleParameterPerSpindle spindle = makeSpindle();
    {
        const ToolParameters tool = winchTool();
        Owned<ControlYieldPoint> o(0, 0);
        ControlRun r;
        run(r, o.get(), &tool, &spindle, true, 0, 10000);
        // The whole report is compared here, not just the control's own part, so a message from a
        // monitor would fail the test. The exact status likewise shows that nothing was added
        // after the refusal.
        expectMessages(r.report, {{0x100000, 447, 0, 0}}, 0, "winch: no monitor either");
        EXPECT_EQ(r.status, 0x100000);
    }
    {
        // A word that arrives with 0x2000 from an earlier step still gets this control's findings.
        const ToolParameters tool = makeTool(Cabled);
        Owned<ControlYieldPoint> o(0, 0);
        inRange(o.get());
        ControlRun r;
        run(r, o.get(), &tool, &spindle, true, 0x2000);
        expectMessages(
            r.own,
            {{0, 433, 1, 100}, {0, 444, 0, 99999}, {0, 445, 0, 40}, {0, 401, 0.001, 50}, {0, 400, 0, 99999}},
            0, "earlier bits");
        // The abort angle of 360 has reached the angle monitor, so the incoming 0x2000 did not cut
        // off the handover either.
        EXPECT_EQ(o->getItsMonitoringAngle()->getRCtxAbortAngle(), 360);
    }
    {
        // Missing inputs: the generic stage logs; the embedded and listed monitors still run.
        const ToolParameters tool = makeTool(Cabled);
        ControlYieldPoint y;
        y.setRAbortAngle(360);
        y.addItsAdditionalMonitoringCondition(new MonitoringTime());
        ControlRun r;
        run(r, &y, &tool, nullptr, false);
        EXPECT_EQ(r.status & 0x2000, 0x2000);
        EXPECT_EQ(r.own.getMsgCount(), 0);
        // The context values show that both monitors were reached although the spindle was
        // missing. This differs from the torque-rate control, where missing inputs keep the
        // monitors from running.
        EXPECT_EQ(y.getItsMonitoringAngle()->getRCtxAbortAngle(), 360);
        EXPECT_EQ((*y.beginAdditionalMonitoringCondition())->getRCtxAbortAngle(), 360);
        EXPECT_EQ(r.out.find("ControlYieldPoint|L"), std::string::npos) << r.out;
    }
}

TEST(ControlSeating, TorqueRateWindowFromTheTool)
{
    ToolParameters tool = makeTool(Cabled);
    ASSERT_NE(tool.getItsEmbeddedTorqueTransducer(0), nullptr);
    // The calibration value has to be set before k is read, because k follows from it.
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(0.01);
    const CycleParameterPerSpindle spindle = makeSpindle();
    // k is the integer value of one torque unit and divides the rate limit, so it must not be 0.
    // The limit is inversely proportional to k: a k of 100 would give about 327.685.
    const unsigned int k = tool.getTPMTorqueAsInteger(1.0);
    ASSERT_GT(k, 0u);
    const double rate = 2147483647.0 / (static_cast<double>(k) * 65535.0);
    // Messages show the limit rounded to four digits, while the window stored in the monitor keeps
    // the unrounded rate. That is why m appears in the table and rate in the comparisons after the
    // run.
    const double m = roundToNbDigits(rate, 4);
    struct SeatingCase
    {
        const char* name;
        double targetRate, delay;
        bool reportAll;
        std::vector<Msg> msgs;
        const char* function;
        const char* log;
    } cases[] = {
        {"in range, report all: no additional values",
         0,
         0,
         true,
         {{0, 442, 0, 99999}, {0, 426, 0, m}, {0, 401, 0.001, 50}, {0, 400, 0, 99999}},
         "",
         ""},
        {"target below 0",
         -0.0001,
         0,
         false,
         {{0x100, 426, 0, m}},
         "ControlTorqueRate::check",
         "TargetTorqueRate: -0.0001 < MinTorqueRate: 0"},
        {"negative angle delay",
         0,
         -1,
         false,
         {{0x200, 442, 0, 99999}},
         "ControlSeating::check",
         "AngleDelay: -1 should be >= 0"},
        {"angle delay above the ceiling",
         0,
         100000,
         false,
         {{0x200, 442, 0, 99999}},
         "ControlSeating::check",
         "AngleDelay: 100000 should be <= 99999"},
    };
    for (const SeatingCase& c : cases)
    {
        Owned<ControlSeating> o(0, 0);
        inRange(o.get());
        // Both values would break the generic rules, which ask for an angle of at least 0 and a
        // torque of at most 40. As no case expects 444 or 445, this proves that seating leaves the
        // additional values out.
        o->setRAdditionalAngle(-500);
        o->setRAdditionalTorque(999);
        o->setRTargetTorqueRate(c.targetRate);
        o->setRDelay(c.delay);
        ControlRun r;
        run(r, o.get(), &tool, &spindle, c.reportAll);
        expectMessages(r.own, c.msgs, 0, c.name);
        // The function names in this table are literals, so the file is chosen by comparing text.
        // The target rate is logged by the torque-rate stage even for a seating control, the delay
        // by the seating stage.
        if (*c.log)
            expectCheckLog(r.out,
                           c.function == std::string("ControlSeating::check") ? "ControlSeating"
                                                                              : "ControlTorqueRate",
                           c.function, c.log, c.name);
        // The tool's window replaces the stored one and stays, for the PSet frames to read.
        EXPECT_EQ(o->getItsMonitoringTorqueRate()->getRAbortMaxTorqueRate(), rate) << c.name;
        // The stored window is symmetric, yet the target must still be at least 0: -0.0001 is a
        // finding although it lies well above the negative limit.
        EXPECT_EQ(o->getItsMonitoringTorqueRate()->getRAbortMinTorqueRate(), -rate) << c.name;
    }

    ToolParameters winch = winchTool();
    winch.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(0.01);
    Owned<ControlSeating> o(0, 0);
    ControlRun r;
    // Each of the three stages refuses the winch by itself, which gives the same message three
    // times. The yield point control stops after one.
    run(r, o.get(), &winch, &spindle, false);
    expectMessages(r.own, {{0x100000, 447, 0, 0}, {0x100000, 447, 0, 0}, {0x100000, 447, 0, 0}}, 0,
                   "winch: seating, torque-rate and generic stages");

    {
        // A stored window that the target would break does not count.
        Owned<ControlSeating> stored(0, 0);
        inRange(stored.get());
        // The default target lies above -5, so a clean result requires the window to be replaced
        // before the target is compared with it.
        stored->getItsMonitoringTorqueRate()->setRAbortMaxTorqueRate(-5);
        ControlRun r;
        run(r, stored.get(), &tool, &spindle, false);
        EXPECT_EQ(r.own.getMsgCount(), 0);
        EXPECT_EQ(stored->getItsMonitoringTorqueRate()->getRAbortMaxTorqueRate(), rate);
    }
    {
        // No integer value of one torque unit: no upper bound on the torque rate.
        ToolParameters coarse = makeTool(Cabled);
        // So large a calibration value makes k 0. The limits become infinite instead of coming
        // from a division by zero, and even a target of 1e9 raises no message for parameter 426.
        coarse.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(100000);
        ASSERT_EQ(coarse.getTPMTorqueAsInteger(1.0), 0u);
        Owned<ControlSeating> unbounded(0, 0);
        inRange(unbounded.get());
        unbounded->setRTargetTorqueRate(1e9);
        ControlRun r;
        run(r, unbounded.get(), &coarse, &spindle, false);
        for (const CheckMsg* m : messages(r.own))
            EXPECT_NE(m->getParameter(), 426) << m->getMin() << " " << m->getMax();
        const MonitoringTorqueRate* window = unbounded->getItsMonitoringTorqueRate();
        EXPECT_EQ(window->getRAbortMaxTorqueRate(), std::numeric_limits<double>::infinity());
        EXPECT_EQ(window->getRAbortMinTorqueRate(), -std::numeric_limits<double>::infinity());
    }

    // Without a tool the window is left as it was.
    ControlSeating free;
    free.getItsMonitoringTorqueRate()->setRAbortMaxTorqueRate(3);
    ControlRun missing;
    run(missing, &free, nullptr, &spindle, false);
    EXPECT_EQ(missing.status & 0x2000, 0x2000);
    EXPECT_EQ(free.getItsMonitoringTorqueRate()->getRAbortMaxTorqueRate(), 3);
}

TEST(ControlSeating, IdentityDefaultsAndReading)
{
    ControlTorqueRate rate;
    ControlYieldPoint yield;
    ControlSeating seating;
    EXPECT_EQ(rate.getEAssociatedFMId(), 0);
    EXPECT_EQ(yield.getEAssociatedFMId(), 38);
    EXPECT_EQ(yield.getUiYieldRatio(), 50u);
    EXPECT_EQ(seating.getEAssociatedFMId(), 40);
    EXPECT_EQ(rate.getControlType(), 4);
    EXPECT_EQ(yield.getControlType(), 5);
    EXPECT_EQ(seating.getControlType(), 10);
    EXPECT_EQ(seating.getItsMonitoringTorqueRate()->getItsStopCondition(), &seating);
    EXPECT_EQ(rate.getItsMonitoringTorqueRate()->getItsStopCondition(), nullptr);
    // Seating points its torque-rate monitor back at itself, which the plain torque-rate control
    // does not do. A copy loses that link and still compares equal, so equality ignores it.
    ControlSeating seatingCopy(seating);
    EXPECT_EQ(seatingCopy.getItsMonitoringTorqueRate()->getItsStopCondition(), nullptr);
    EXPECT_TRUE(seatingCopy == seating);

    const ToolParameters tool = makeTool(Cabled, 40);
    // The ratio has two defaults: construction and resetToDefaults give 50, while initDefaultValue
    // sets it to 0, which is below the mandatory minimum of 1.
    yield.initDefaultValue(&tool, false);
    EXPECT_EQ(yield.getUiYieldRatio(), 0u);
    EXPECT_EQ(yield.getRAbortTorque(), 40);
    yield.setEAssociatedFMId(1);
    yield.resetToDefaults();
    EXPECT_EQ(yield.getUiYieldRatio(), 50u);
    EXPECT_EQ(yield.getEAssociatedFMId(), 38);

    seating.setRAbortTorque(7);
    // With no tool and the flag true, only the tool-dependent abort torque keeps its old value of
    // 7. The abort angle and the target rate are still set.
    seating.initDefaultValue(nullptr, true);
    EXPECT_EQ(seating.getRAbortTorque(), 7);
    EXPECT_EQ(seating.getRAbortAngle(), 1000);
    EXPECT_EQ(seating.getRTargetTorqueRate(), 0.0001);
    seating.initDefaultValue(&tool, false);
    EXPECT_EQ(seating.getRAbortTorque(), 40);

    // An offset mode outside -1..2 reads back as 0, logged.
    for (int mode : {-2, -1, 2, 3})
    {
        ControlSeating written;
        written.setTOffsetMode(mode);
        RecordingSerializer s;
        written.serializeAttributes(s);
        ControlSeating read;
        testing::internal::CaptureStdout();
        read.unserializeAttributes(s);
        const std::string out = testing::internal::GetCapturedStdout();
        const bool valid = mode == -1 || mode == 2;
        EXPECT_EQ(read.getTOffsetMode(), valid ? mode : 0) << mode;
        // The comparison works both ways: the log line must appear for a refused mode and must be
        // absent for a valid one.
        EXPECT_EQ(out.find("|ControlSeating::unserializeAttributes|Reading Error param : tOffsetMode set to "
                           "default value : Enum_TORQUE_RATE_OFFSET_NO") != std::string::npos,
                  !valid)
            << mode << out;
    }
    RecordingSerializer keys;
    seating.serializeAttributes(keys);
    // The attribute numbers fall into separate hundreds, and tOffsetMode closes the list of ten
    // with 302. Renumbering or appending an attribute breaks these expectations.
    EXPECT_EQ(keys.indexOf("rAdditionalAngle"), 101);
    EXPECT_EQ(keys.indexOf("rTargetTorqueRate"), 201);
    EXPECT_EQ(keys.indexOf("tOffsetMode"), 302);
    ASSERT_EQ(keys.written.size(), 10u);
    EXPECT_EQ(keys.written.back().first, 302);
}

TEST(ControlTorqueRate, CopyEqualityAndRoundTrip)
{
    ControlTorqueRate c;
    c.setRTargetTorqueRate(0.25);
    c.setRTorsionValue(1.5);
    c.getItsMonitoringTorqueRate()->setUiTorqueRateSamplesNb(8);
    c.addItsAdditionalMonitoringCondition(new MonitoringTime());
    ControlTorqueRate before(c);
    EXPECT_TRUE(before == c);
    // The copy holds its own monitor object, not a shared pointer, yet the two controls compare
    // equal by content.
    EXPECT_NE(*before.beginAdditionalMonitoringCondition(), *c.beginAdditionalMonitoringCondition());

    // The check context a check hands the torque-rate monitor is no setting.
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    // The threshold is set on both controls before the run, so that afterwards the context value 4
    // handed to the torque-rate monitor is the difference under test.
    c.getItsMonitoringAngle()->setRAngleThreshold(4);
    before.getItsMonitoringAngle()->setRAngleThreshold(4);
    ControlRun r;
    run(r, &c, &tool, &spindle, false);
    EXPECT_EQ(c.getItsMonitoringTorqueRate()->getRCtxAngleThreshold(), 4);
    EXPECT_TRUE(before == c);

    // The embedded monitor's settings do count for equality: 9 samples against 8 are enough to
    // tell the controls apart.
    before.getItsMonitoringTorqueRate()->setUiTorqueRateSamplesNb(9);
    EXPECT_FALSE(before == c);
    ControlYieldPoint yield;
    EXPECT_FALSE(c == yield);
    ControlSeating seating;
    ControlTorqueRate plain;
    EXPECT_FALSE(seating == plain);

    ControlTorqueRate back;
    const std::vector<std::string> written = roundTrip(c, back);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), "itsMonitoringTorqueRate/MonitoringTorqueRate");
    EXPECT_TRUE(back == c);
    EXPECT_EQ(back.getItsMonitoringTorqueRate()->getUiTorqueRateSamplesNb(), 8u);
}

TEST(ControlYieldPoint, NewLinkByName)
{
    ControlYieldPoint y;
    MonitoringCondition* ratio = y.newLink("MonitoringTorqueRatio", "itsAdditionalMonitoringCondition");
    ASSERT_NE(ratio, nullptr);
    EXPECT_NE(dynamic_cast<MonitoringTorqueRatio*>(ratio), nullptr);
    // A created monitor is attached at once: it points back to its control and counts in the list,
    // so the caller has no separate add step.
    EXPECT_EQ(ratio->getItsStopCondition(), &y);
    EXPECT_NE(dynamic_cast<MonitoringTorqueRate*>(
                  y.newLink("MonitoringTorqueRate", "itsAdditionalMonitoringCondition")),
              nullptr);
    EXPECT_EQ(y.getNbAdditionalMonitoringCondition(), 2);

    struct Silent
    {
        const char* className;
        const char* role;
        // A refusal always returns null, but only some log. An unknown class is logged for the two
        // fixed roles and silent for the additional list, whereas MonitoringYieldPoint is logged
        // there. MonitoringTorque is refused silently for the role itsMonitoringTorque.
        const char* log;
    } refused[] = {
        {"MonitoringYieldPoint", "itsAdditionalMonitoringCondition",
         "newLink try to create MonitoringYieldPoint"},
        {"MonitoringFoo", "itsMonitoringTorque", "newLink find for unknown monitoring MonitoringFoo"},
        {"MonitoringFoo", "itsMonitoringAngle", "newLink find for unknown monitoring MonitoringFoo"},
        {"MonitoringTorque", "itsMonitoringTorque", ""},
        {"MonitoringFoo", "itsAdditionalMonitoringCondition", ""},
    };
    for (const Silent& s : refused)
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(y.newLink(s.className, s.role), nullptr) << s.className << s.role;
        const std::string out = testing::internal::GetCapturedStdout();
        if (*s.log)
            EXPECT_NE(out.find(std::string("|ControlYieldPoint::newLink|") + s.log), std::string::npos)
                << out;
        else
            EXPECT_EQ(out, "") << s.className << s.role;
    }
    // The count is still 2, so no refused request left a partly created monitor in the list.
    EXPECT_EQ(y.getNbAdditionalMonitoringCondition(), 2);
}
