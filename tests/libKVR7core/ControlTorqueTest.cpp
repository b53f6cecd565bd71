/*
 * Checks a torque stop condition against a tool and a spindle, and covers its defaults, equality,
 * serialization keys and parameter lookup. The strategy that owns the control decides which bounds
 * apply: tightening and loosening test different parameters, and a control without a strategy must
 * work too. One check call also runs the embedded and additional monitors, which write to the same
 * status and report. The tests therefore filter out the control's own messages where the monitors
 * would blur the result, and compare the full list where the monitors are the point.
 */
#include "ControlTorque.h"
#include "ControlTestTools.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace programtest;
using controltest::ownMessages;

namespace
{
// A ControlTorque under a strategy of the given type and step type.
struct TorqueUnderStrategy
{
    // Takes the strategy type first, while TestStrategy expects the step type first, hence the
    // swapped order.
    TorqueUnderStrategy(int strategyType, int stepType) : strategy(stepType, strategyType)
    {
        // The strategy owns the control from here on, so a test that detaches it must delete it
        // itself.
        strategy.setItsStopCondition(new ControlTorque());
    }
    // The cast is valid as long as the stop condition set in the constructor has not been replaced
    // by another type.
    ControlTorque* stop() { return static_cast<ControlTorque*>(strategy.getItsStopCondition()); }
    TestStrategy strategy;
};
} // namespace

TEST(ControlTorque, CheckBoundsByStrategy)
{
    // Tool maximum 50, remove-fastener limit 1000; torque window 10..30,
    // angle window 100..200.
    struct Case
    {
        const char* name;
        Kind tool;
        int strategy, stepType;
        double target, breakAway, abortTorque, abortAngle;
        bool reportAll;
        // Bits that must be set in the status; others may be set as well.
        int status;
        // The control's own messages in order, each as status flags, parameter, minimum and
        // maximum.
        std::vector<Msg> msgs;
        int information; // of the first message
        // Text expected after the method name in the log; empty means that the log is not
        // searched.
        const char* log;
    } cases[] = {
        {"tightening, report all", Cabled, 0, 0, 20, 0, 40, 360, true, 0, {{0, 414, 0.001, 50}, {0, 400, 0, 99999}},
         18, ""},
        {"tightening, target below 15 % and the window", Cabled, 0, 0, 8, 0, 40, 360, false, 0x1, {{1, 414, 10, 30}},
         21, "TargetTorque: 8 should be > 10"},
        {"tightening, target above the window", Cabled, 0, 0, 31, 0, 40, 360, false, 0x1, {{1, 414, 10, 30}}, 21,
         "TargetTorque: 31 should be < 30"},
        {"tightening, target rounding to the window", Cabled, 0, 0, 30.0004, 0, 40, 360, false, 0, {}, 18, ""},
        {"tightening, target above the tool", Cabled, 0, 0, 51, 0, 40, 360, false, 0x100, {{256, 414, 0.001, 50}},
         18, "TargetTorque: 51 should be < 50"},
        {"tightening, target 0", Cabled, 0, 0, 0, 0, 40, 360, false, 0x100, {{256, 414, 0.001, 50}}, 18,
         "TargetTorque: 0 should be > 0.001"},
        {"tightening, abort angle inside the window", Cabled, -1, -1, 20, 0, 40, 150, false, 0x2,
         {{2, 400, 200, 99999}}, 18, "AbortAngle: 150 should be >= 200"},
        {"tightening, abort angle above the ceiling", Family6, 0, 0, 20, 0, 40, 65535.1, false, 0x200,
         {{512, 400, 0, 65535}}, 18, "AbortAngle: 65535.1 should be <= 65535"},
        {"external tool, target above the tool", Cabled, 0, 8, 60, 0, 40, 360, false, 0x1, {{1, 414, 10, 30}}, 21,
         "TargetTorque: 60 should be < 30"},
        {"wrench: target within the window, no angle", Wrench, 0, 0, 31, 0, 40, 150, false, 0x100,
         {{256, 414, 10, 30}}, 18, "TargetTorque: 31 should be < 30"},
        // loosening: target up to min(30, break-away 35, abort 40), break-away 30..40, abort from 35
        {"loosening conforming, report all", Cabled, 1, 2, 20, 35, 40, 360, true, 0,
         {{0, 414, 0, 50}, {0, 423, 0, 50}, {0, 401, 0, 55}}, 18, ""},
        {"loosening, target above the window", Cabled, 1, 2, 32, 35, 40, 360, false, 0x1, {{1, 414, 10, 30}}, 18,
         "TargetTorque: 32 should be < 30"},
        {"loosening, break-away below the window", Cabled, 1, 2, 20, 25, 40, 360, false, 0x1, {{1, 423, 30, 40}},
         18, "BreakAwayTorque: 25 should be >= 30"},
        {"loosening, abort below the break-away", Cabled, 1, 2, 20, 35, 33, 360, false, 0x1,
         {{1, 423, 30, 33}, {1, 401, 35, 55}}, 18, "AbortTorque: 33 should be >= 35"},
        {"loosening, negative target", Cabled, 1, 2, -1, 35, 40, 360, false, 0x100, {{256, 414, 0, 50}}, 18,
         "TargetTorque: -1 should be > 0"},
    };
    // The tool limit comes before the window: a target of 51 breaks both 50 and 30 but draws only
    // the critical message with 0.001 to 50. With step type 8 the tool limit is left out, so 60
    // draws just the window warning. For the wrench the same window breach is critical, 256
    // instead of 1, and the abort angle is not checked. A target of 30.0004 passes, because it
    // counts as 30. When loosening, an abort torque of 33 also lowers the break-away maximum from
    // 40 to 33, so one value yields two messages.
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        const CycleParameterPerSpindle spindle = makeSpindle();
        TorqueUnderStrategy o(c.strategy, c.stepType);
        // Fetched before the strategy lets go of the control, since it cannot be reached through
        // the strategy afterwards.
        ControlTorque* sc = o.stop();
        // Detaching does not delete the control; it lives on without a strategy until the end of
        // the case. Its messages then carry step type -1.
        if (c.strategy == -1)
            o.strategy.setItsStopCondition(nullptr);
        sc->getItsMonitoringTorque()->setRMaxTorque(30);
        sc->getItsMonitoringTorque()->setRMinTorque(10);
        sc->getItsMonitoringAngle()->setRMinAngle(100);
        sc->getItsMonitoringAngle()->setRMaxAngle(200);
        sc->setRTargetTorque(c.target);
        sc->setRBreakAwayTorque(c.breakAway);
        sc->setRAbortTorque(c.abortTorque);
        sc->setRAbortAngle(c.abortAngle);
        CheckReport report;
        int status = 0;
        testing::internal::CaptureStdout();
        sc->check(&tool, &spindle, &status, &report, c.reportAll);
        const std::string out = testing::internal::GetCapturedStdout();
        // Masking leaves only the expected bits. For a row that expects 0 this demands nothing,
        // and the message list below decides.
        EXPECT_EQ(status & c.status, c.status) << c.name; // the monitors add theirs
        CheckReport own;
        // Keeps parameters below 500, so that the lists in the table need not include what the
        // monitors report about the same windows.
        ownMessages(report, own);
        expectMessagesWithInformation(own, c.msgs, c.stepType, c.information, c.name);
        if (*c.log)
        {
            // Only the start of the log entry is matched here; the class and method with the
            // message text are searched separately, so what lies between them is free to change.
            EXPECT_NE(out.find(std::string("ControlTorque|L")), std::string::npos) << c.name;
            EXPECT_NE(out.find(std::string("|ControlTorque::check|") + c.log), std::string::npos) << c.name << out;
        }
        // Balances the detaching above; in the other cases the strategy frees the control.
        if (c.strategy == -1)
            delete sc;
    }
}

TEST(ControlTorque, LooseningRefusedOnAWinchTool)
{
    ToolParameters tool = makeTool(Cabled);
    tool.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    const CycleParameterPerSpindle spindle = makeSpindle();
    TorqueUnderStrategy o(1, 2);
    // A target of 999 would break every bound, yet 447 is the only message expected from the
    // control. This shows that the refusal replaces its bounds checks.
    o.stop()->setRTargetTorque(999);
    CheckReport report;
    int status = 0;
    testing::internal::CaptureStdout();
    o.stop()->check(&tool, &spindle, &status, &report, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Loosening not authorized for VOSKA tool"),
              std::string::npos);
    EXPECT_TRUE(status & 0x100000);
    CheckReport own;
    ownMessages(report, own);
    expectMessages(own, {{0x100000, 447, 0, 0}}, 2, "winch");
    // Needs at least one message before index 0 is read. The monitors still run after the refusal,
    // so the order within the report matters.
    ASSERT_GE(report.getMsgCount(), 1);
    EXPECT_EQ(static_cast<const CheckMsg*>(report.getMsg(0))->getParameter(), 447); // before the monitors
}

TEST(ControlTorque, DefaultsOfACabledAndABatteryToolCheckedWithTheirMonitors)
{
    // Maximum 50: abort 50, target 25, angle threshold 2.5 (5 %), window
    // 100..200, torque window 0..50. The monitors then recommend a threshold
    // of 0.3 to 0.6 x 25, a maximum up to 1.15 x 25 and a minimum from 0.85 x 25.
    for (Kind kind : {Cabled, Battery})
    {
        const ToolParameters tool = makeTool(kind);
        const CycleParameterPerSpindle spindle = makeSpindle();
        TorqueUnderStrategy o(0, 0);
        ControlTorque* sc = o.stop();
        // Has to be added before the defaults are set, because initDefaultValue also fills the
        // additional monitors; the maximum of 50 read from it below proves that.
        sc->addItsAdditionalMonitoringCondition(new MonitoringTorque());
        sc->initDefaultValue(&tool, false);
        EXPECT_EQ(sc->getRAbortTorque(), 50);
        EXPECT_EQ(sc->getRTargetTorque(), 25);
        EXPECT_EQ(sc->getRAbortAngle(), 1000);
        EXPECT_EQ(sc->getRHoldTime(), 0);
        EXPECT_EQ(sc->getItsMonitoringAngle()->getRAngleThreshold(), 2.5);
        EXPECT_EQ(sc->getItsMonitoringTorque()->getRMaxTorque(), 50);
        EXPECT_EQ(static_cast<MonitoringTorque*>(*sc->beginAdditionalMonitoringCondition())->getRMaxTorque(), 50);
        CheckReport report;
        int status = 0;
        testing::internal::CaptureStdout();
        sc->check(&tool, &spindle, &status, &report, false);
        testing::internal::GetCapturedStdout();
        // Exact here, not masked: the control's own values conform, and every monitor message is a
        // warning with flag 1.
        EXPECT_EQ(status, 0x1);
        // The threshold 2.5 lies under 0.3 x 25 = 7.5, the maximum 50 over 1.15 x 25 = 28.75, and
        // the minimum 0 under 0.85 x 25 = 21.25. The last two rows repeat the torque pair because
        // the added monitor has the same window as the embedded one.
        expectMessages(report,
                       {{1, 512, 7.5, 15},
                        {1, 542, 25, 28.75},
                        {1, 543, 21.25, 25},
                        {1, 542, 25, 28.75},
                        {1, 543, 21.25, 25}},
                       0, kind == Cabled ? "cabled" : "battery");
        // what the monitors were handed
        EXPECT_EQ(sc->getItsMonitoringTorque()->getRCtxTargetTorque(), 25);
        // The check passes the control's values on to the monitors, so these context fields can be
        // relied on only after a check has run.
        EXPECT_EQ(sc->getItsMonitoringTorque()->getRCtxAngleThreshold(), 2.5);
        EXPECT_EQ(sc->getItsMonitoringAngle()->getRCtxMaxTorque(), 50);
        EXPECT_EQ((*sc->beginAdditionalMonitoringCondition())->getRCtxAbortAngle(), 1000);

        ControlTorque copy(*sc);
        EXPECT_TRUE(copy == *sc);
        std::unique_ptr<StopCondition> clone(sc->clone());
        EXPECT_TRUE(*clone == *sc);
        // A clone starts without an owner although its source has one, and it still compares
        // equal, so the strategy link is not part of equality.
        EXPECT_EQ(clone->getItsStrategy(), nullptr);
    }
}

TEST(ControlTorque, DefaultsWithoutToolResetAndEquality)
{
    ControlTorque sc;
    sc.setRAbortTorque(3);
    sc.setRTargetTorque(2);
    testing::internal::CaptureStdout();
    // With true as second argument and no tool, the call must log nothing and leave the values
    // alone. 3 and 2 differ from the fallback values 15 and 5 expected from the second call, so
    // either outcome can be told apart.
    sc.initDefaultValue(nullptr, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(sc.getRAbortTorque(), 3);
    EXPECT_EQ(sc.getRTargetTorque(), 2);
    testing::internal::CaptureStdout();
    sc.initDefaultValue(nullptr, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ControlTorque|L"), std::string::npos);
    EXPECT_EQ(sc.getRAbortTorque(), 15);
    EXPECT_EQ(sc.getRTargetTorque(), 5);

    ControlTorque other(sc);
    // A difference of 1e-12 must already count: equality has no tolerance here, unlike the bounds
    // in the check.
    other.setRHoldTime(sc.getRHoldTime() + 1e-12);
    EXPECT_TRUE(other != sc);
    // A stop condition of another class is unequal, whatever its values.
    EXPECT_FALSE(sc == TestStop(0));

    TestStrategy strategy;
    strategy.setItsStopCondition(new ControlTorque(sc));
    ControlTorque* owned = static_cast<ControlTorque*>(strategy.getItsStopCondition());
    owned->addItsAdditionalMonitoringCondition(new MonitoringAngle());
    // The reset must drop the added monitor and restore the values, but keep the link to the
    // owning strategy.
    owned->resetToDefaults();
    EXPECT_EQ(owned->getRHoldTime(), 0.5);
    EXPECT_EQ(owned->getNbAdditionalMonitoringCondition(), 0);
    EXPECT_EQ(owned->getItsStrategy(), &strategy);
    EXPECT_TRUE(*owned == ControlTorque());

    // assignment through the base keeps the class's own fields
    StopCondition& base = *owned;
    // The static type on the left is the base, so the target and hold values reach the object only
    // if the assignment is resolved by its real class.
    base = sc;
    EXPECT_TRUE(*owned == sc);
}

TEST(ControlTorque, KeysAndIdentifiers)
{
    ControlTorque sc;
    sc.setRTargetTorque(21);
    sc.setRBreakAwayTorque(4);
    sc.setRHoldTime(0.25);
    sc.setBSynchronisation(true);
    RecordingSerializer s;
    sc.serializeAttributes(s);
    // Both the numbers and their order are fixed. Reading has to ask for the same keys in the same
    // sequence as writing, so a change on one side alone fails one of the two comparisons.
    const std::vector<std::pair<int, std::string>> keys = {
        {1, "rAbortAngle"},        {2, "rAbortTorque"},     {3, "ResetNbPulses"},    {4, "eAssociatedFMId"},
        {101, "bHoldTorqueEnabled"}, {102, "bSynchronisation"}, {103, "rBreakAwayTorque"}, {104, "rHoldTime"},
        {105, "rHoldTorqueValue"},   {106, "rTargetTorque"}};
    EXPECT_EQ(s.written, keys);
    ControlTorque back;
    back.unserializeAttributes(s);
    EXPECT_EQ(s.read, keys);
    EXPECT_TRUE(back == sc);
    EXPECT_TRUE(back.getSynchronisation());

    for (int strategy : {0, 1})
    {
        // Tightening runs with step type 0 and loosening with step type 2, the pairing the bounds
        // test also uses.
        TorqueUnderStrategy o(strategy, strategy == 1 ? 2 : 0);
        *o.stop() = sc;
        o.stop()->setRAbortAngle(700);
        o.stop()->setRAbortTorque(45);
        // Set on the embedded angle monitor, not on the control. Finding 222 under 513 shows that
        // the lookup continues into the monitors.
        o.stop()->getItsMonitoringAngle()->setRMaxAngle(222);
        const bool loosening = strategy == 1;
        struct
        {
            unsigned int id;
            bool found;
            double value;
        } cases[] = {{400, !loosening, 700}, {401, loosening, 45}, {414, true, 21},   {421, !loosening, 0},
                     {422, !loosening, 1},   {423, loosening, 4},  {424, !loosening, 0.25},
                     {425, !loosening, 0},   {404, false, 0},     {513, true, 222},  {451, false, 0}};
        for (const auto& c : cases)
        {
            // No row expects -1, so a value still at -1 after the call shows that a failed lookup
            // leaves the output untouched.
            double v = -1;
            testing::internal::CaptureStdout();
            EXPECT_EQ(o.stop()->getParameterValue(c.id, v), c.found) << strategy << " " << c.id;
            EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); // class lookups never log
            EXPECT_EQ(v, c.found ? c.value : -1) << strategy << " " << c.id;
        }
    }
}
