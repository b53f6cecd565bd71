#include "ControlPrevailing.h"
#include "ControlTestTools.h"

#include <gtest/gtest.h>

#include <functional>

using namespace controltest;

namespace
{
// Values in range for every strategy on a tool of maximum 50 with the torque
// window 10..30.
void inRange(ControlPrevailing* p)
{
    p->getItsMonitoringTorque()->setRMinTorque(10);
    p->getItsMonitoringTorque()->setRMaxTorque(30);
    p->setRAbortTorqueMax(45);
    p->setRAbortTorqueMin(5);
    p->setRPrevailingThreshold(8);
    p->setRStartValue(0);
    p->setREndValue(500);
    p->setRAbortAngle(1000);
    p->setRBackAngle1(0);
    p->setRBackAngle2(300);
    p->setRTargetTorque(20);
    p->setUiAngularSample(16);
}

struct PrevailingCase
{
    const char* name;
    Kind tool;
    int strategy;
    std::function<void(ControlPrevailing*)> set;
    bool reportAll;
    std::vector<Msg> msgs;
    const char* log;
    double removeLimit = 1000;
};

void runCases(const std::vector<PrevailingCase>& cases)
{
    for (const PrevailingCase& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool, 50, 40);
        const CycleParameterPerSpindle spindle = makeSpindle(c.removeLimit);
        Owned<ControlPrevailing> o(c.strategy, c.strategy == -1 ? -1 : 4);
        inRange(o.get());
        if (c.set)
            c.set(o.get());
        ControlRun r;
        run(r, o.get(), &tool, &spindle, c.reportAll);
        int bits = 0;
        for (const Msg& m : c.msgs)
            bits |= m.flags;
        EXPECT_EQ(r.status & bits, bits) << c.name;
        expectMessages(r.own, c.msgs, c.strategy == -1 ? -1 : 4, c.name);
        expectCheckLog(r.out, "ControlPrevailing", "ControlPrevailing::check", c.log, c.name);
    }
}
} // namespace

TEST(ControlPrevailing, ForwardChains)
{
    runCases({
        {"in range, report all",
         Cabled,
         6,
         nullptr,
         true,
         {{0, 436, 0, 50},
          {0, 407, 0, 55},
          {0, 408, 0, 50},
          {0, 413, 0, 99999},
          {0, 411, 0, 99999},
          {0, 412, 0, 50}},
         ""},
        {"start and end kinds differ",
         Cabled,
         6,
         [](ControlPrevailing* p) { p->setTEnumEnd(1); },
         false,
         {{0x20, 416, 0, 1}, {0x20, 415, 0, 1}},
         "typeOf(EnumStart) 0 should be equal typeOf(EnumEnd) 1"},
        {"equal kinds outside 0 to 2",
         Cabled,
         6,
         [](ControlPrevailing* p)
         {
             p->setTEnumStart(3);
             p->setTEnumEnd(3);
         },
         false,
         {{0x20, 416, 3, 3}, {0x20, 415, 3, 3}},
         "typeOf(EnumStart) 3 should be equal typeOf(EnumEnd) 3"},
        {"no values: nothing about start or end",
         Cabled,
         6,
         [](ControlPrevailing* p)
         {
             p->setTEnumStart(2);
             p->setTEnumEnd(2);
             p->setRStartValue(-5);
         },
         true,
         {{0, 436, 0, 50}, {0, 407, 0, 55}, {0, 408, 0, 50}, {0, 412, 0, 50}},
         ""},
        {"times: start above 99.99",
         Cabled,
         6,
         [](ControlPrevailing* p)
         {
             p->setTEnumStart(1);
             p->setTEnumEnd(1);
             p->setRStartValue(100);
             p->setREndValue(100);
         },
         false,
         {{0x1000, 413, 0, 99.99}, {0x1000, 411, 0, 99.99}},
         "StartValue: 100 should be <= 99.99"},
        {"times: start above end",
         Cabled,
         6,
         [](ControlPrevailing* p)
         {
             p->setTEnumStart(1);
             p->setTEnumEnd(1);
             p->setRStartValue(5);
             p->setREndValue(4);
         },
         false,
         {{0x8, 413, 0, 4}, {0x8, 411, 5, 99.99}},
         "EndValue: 4 should be >= 5"},
        {"angles: end equal to start passes",
         Cabled,
         6,
         [](ControlPrevailing* p)
         {
             p->setRStartValue(100);
             p->setREndValue(100);
         },
         false,
         {},
         ""},
        {"angles: end 0.1 below start",
         Cabled,
         6,
         [](ControlPrevailing* p)
         {
             p->setRStartValue(100);
             p->setREndValue(99.9);
         },
         false,
         {{0x2, 413, 0, 99.9}, {0x2, 411, 100, 99999}},
         "EndValue: 99.9 should be >= 100"},
        {"angles on 16-bit limits, report all",
         Family6,
         6,
         nullptr,
         true,
         {{0, 436, 0, 50},
          {0, 407, 0, 55},
          {0, 408, 0, 50},
          {0, 413, 0, 65535},
          {0, 411, 0, 65535},
          {0, 412, 0, 50}},
         ""},
        {"pulse tool: abort maximum bounded by the continuous torque",
         BatteryPulse,
         6,
         nullptr,
         false,
         {{0x100, 407, 0, 40}},
         "AbortTorqueMax: 45 should be <= 40"},
        {"abort maximum below the recommended minimum",
         Cabled,
         6,
         [](ControlPrevailing* p) { p->setRAbortTorqueMax(9); },
         false,
         {{1, 407, 10, 50}},
         "AbortTorqueMax: 9 should be >= 10"},
        {"abort minimum above the threshold",
         Cabled,
         6,
         [](ControlPrevailing* p) { p->setRAbortTorqueMin(9); },
         false,
         {{1, 408, 0, 8}},
         "AbortTorqueMin: 9 should be <= 8"},
        {"wrench: no abort torque rule",
         Wrench,
         6,
         [](ControlPrevailing* p)
         {
             p->setRAbortTorqueMax(999);
             p->setRPrevailingThreshold(-1);
         },
         false,
         {{0x100, 412, 0, 50}},
         "PrevailingThreshold: -1 should be >= 0"},
        {"remove-fastener limit lowers all but the constant",
         Cabled,
         6,
         [](ControlPrevailing* p) { p->setRPrevailingTorqueConstantValue(30); },
         false,
         {{0x100, 407, 0, 20}},
         "AbortTorqueMax: 45 should be <= 20",
         20},
        {"constant above the tool",
         Cabled,
         6,
         [](ControlPrevailing* p) { p->setRPrevailingTorqueConstantValue(51); },
         false,
         {{0x100, 436, 0, 50}},
         "PrevailingTorqueConstantValue : 51 should be <= 50"},
    });
}

TEST(ControlPrevailing, BackwardChains)
{
    // The target torque must reach the torque window's maximum here.
    std::vector<PrevailingCase> cases = {
        {"in range, report all",
         Cabled,
         7,
         nullptr,
         true,
         {{0, 436, 0, 50},
          {0, 400, 300, 99999},
          {0, 409, 0, 300},
          {0, 410, 0, 1000},
          {0, 412, 0, 50},
          {0, 414, 0, 50}},
         ""},
        {"back angles equal",
         Cabled,
         7,
         [](ControlPrevailing* p) { p->setRBackAngle1(300); },
         false,
         {{0x200, 409, 0, 300}, {0x200, 410, 300, 1000}},
         "BackAngle2: 300 should be > 300"},
        {"abort angle below back angle 2",
         Cabled,
         7,
         [](ControlPrevailing* p) { p->setRAbortAngle(200); },
         false,
         {{0x200, 400, 300, 99999}, {0x200, 410, 0, 200}},
         "AbortAngle: 200 should be >= 300"},
        {"target below the recommended minimum",
         Cabled,
         7,
         [](ControlPrevailing* p) { p->setRTargetTorque(25); },
         false,
         {{1, 414, 30, 50}},
         "TargetTorque: 25 should be >= 30"},
        {"threshold above the target",
         Cabled,
         7,
         [](ControlPrevailing* p)
         {
             p->setRTargetTorque(35);
             p->setRPrevailingThreshold(32);
         },
         false,
         {{1, 412, 0, 30}},
         "PrevailingThreshold: 32 should be <= 30"},
        {"pulse tool keeps the maximum torque",
         BatteryPulse,
         7,
         [](ControlPrevailing* p) { p->setRTargetTorque(45); },
         false,
         {},
         ""},
    };
    for (PrevailingCase& c : cases)
    {
        const std::function<void(ControlPrevailing*)> set = c.set;
        c.set = [set](ControlPrevailing* p)
        {
            p->setRTargetTorque(35);
            if (set)
                set(p);
        };
    }
    runCases(cases);
}

TEST(ControlPrevailing, ControlTorqueChains)
{
    auto ct = [](ControlPrevailing* p) { p->setRAbortTorqueMax(50); };
    runCases({
        {"in range, report all",
         Cabled,
         9,
         ct,
         true,
         {{0, 436, 0, 50},
          {0, 400, 1, 99999},
          {0, 407, 0, 55},
          {0, 408, 0, 50},
          {0, 412, 0, 50},
          {0, 414, 0, 50},
          {0, 450, 0, 99999},
          {0, 449, 1, 999}},
         ""},
        {"abort angle 1 passes",
         Cabled,
         9,
         [](ControlPrevailing* p)
         {
             p->setRAbortTorqueMax(50);
             p->setRAbortAngle(1);
         },
         false,
         {},
         ""},
        {"abort angle 0.9",
         Cabled,
         9,
         [](ControlPrevailing* p)
         {
             p->setRAbortTorqueMax(50);
             p->setRAbortAngle(0.9);
         },
         false,
         {{0x200, 400, 1, 99999}},
         "AbortAngle: 0.9 should be >= 1"},
        {"angular sample 999 passes",
         Cabled,
         9,
         [](ControlPrevailing* p)
         {
             p->setRAbortTorqueMax(50);
             p->setUiAngularSample(999);
         },
         false,
         {},
         ""},
        {"angular sample 1000",
         Cabled,
         9,
         [](ControlPrevailing* p)
         {
             p->setRAbortTorqueMax(50);
             p->setUiAngularSample(1000);
         },
         false,
         {{0x200, 449, 1, 999}},
         "AngularSample: 1000 should be <= 999"},
        {"angular sample 0",
         Cabled,
         9,
         [](ControlPrevailing* p)
         {
             p->setRAbortTorqueMax(50);
             p->setUiAngularSample(0);
         },
         false,
         {{0x200, 449, 1, 999}},
         "AngularSample: 0 should be >= 1"},
        {"pulse tool: abort maximum up to 1.1 x the maximum torque",
         BatteryPulse,
         9,
         [](ControlPrevailing* p) { p->setRAbortTorqueMax(54); },
         false,
         {{1, 407, 20, 50}},
         "AbortTorqueMax: 54 should be <= 50"},
        {"target above the window",
         Cabled,
         9,
         [](ControlPrevailing* p)
         {
             p->setRAbortTorqueMax(50);
             p->setRTargetTorque(31);
         },
         false,
         {{1, 414, 10, 30}},
         "TargetTorque: 31 should be <= 30"},
        {"negative angle delay",
         Cabled,
         9,
         [](ControlPrevailing* p)
         {
             p->setRAbortTorqueMax(50);
             p->setRAngleDelay(-0.5);
         },
         false,
         {{0x200, 450, 0, 99999}},
         "AngleDelay: -0.5 should be >= 0"},
    });
}

TEST(ControlPrevailing, RefusalsAndMissingInputs)
{
    // A winch tool: one entry whatever the strategy, and the monitors still get their context.
    for (int strategy : {6, 7, 9, -1})
    {
        const ToolParameters tool = winchTool();
        const CycleParameterPerSpindle spindle = makeSpindle();
        Owned<ControlPrevailing> o(strategy, strategy == -1 ? -1 : 4);
        o->setRAbortTorqueMax(-1);
        o->setRTargetTorque(12);
        ControlRun r;
        run(r, o.get(), &tool, &spindle, true);
        expectMessages(r.own, {{0x100000, 447, 0, 0}}, strategy == -1 ? -1 : 4, "winch");
        expectCheckLog(r.out, "ControlPrevailing", "ControlPrevailing::check",
                       "Tightening Step not authorized for VOSKA tool", "winch");
        EXPECT_EQ(o->getItsMonitoringTorque()->getRCtxTargetTorque(), 12);
        EXPECT_EQ(o->getItsMonitoringTorque()->getRCtxAbortTorqueMax(), -1);
    }
    runCases({{"no strategy: the constant only", Cabled, -1, nullptr, true, {{0, 436, 0, 50}}, ""}});

    const ToolParameters tool = makeTool(Cabled);
    ControlPrevailing p;
    ControlRun r;
    run(r, &p, &tool, nullptr, true);
    EXPECT_EQ(r.status & 0x2000, 0x2000);
    EXPECT_EQ(r.own.getMsgCount(), 0);
}

TEST(ControlPrevailing, ControlTypeDefaultsAndPersistence)
{
    Owned<ControlPrevailing> forward(6, 4), backward(7, 4), controlTorque(9, 4);
    ControlPrevailing free;
    EXPECT_EQ(free.getControlType(), 7);
    EXPECT_EQ(forward->getControlType(), 7);
    EXPECT_EQ(backward->getControlType(), 7);
    EXPECT_EQ(controlTorque->getControlType(), 11);
    EXPECT_TRUE(free == *controlTorque.get()) << "the strategy takes no part";
    EXPECT_EQ(free.getTEnumResult(), 3);
    EXPECT_EQ(free.getTPrevailingOffsetLevelType(), 2);
    EXPECT_EQ(free.getUiAngularSample(), 16u);

    const ToolParameters pulse = makeTool(BatteryPulse, 30, 20);
    ControlPrevailing p;
    p.initDefaultValue(&pulse, false);
    EXPECT_EQ(p.getRAbortTorque(), 20);
    EXPECT_EQ(p.getRAbortTorqueMax(), 20);
    EXPECT_DOUBLE_EQ(p.getRPrevailingThreshold(), 1);
    EXPECT_EQ(p.getRTargetTorque(), 15);
    p.setRTargetTorque(7);
    p.setRBackAngle2(1);
    testing::internal::CaptureStdout();
    p.initDefaultValue(nullptr, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(p.getRTargetTorque(), 7);
    EXPECT_EQ(p.getRBackAngle2(), 300);
    EXPECT_EQ(p.getREndValue(), 500);
    EXPECT_EQ(p.getRAbortAngle(), 1000);
    testing::internal::CaptureStdout();
    p.initDefaultValue(nullptr, false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(p.getRAbortTorqueMax(), 15);
    EXPECT_EQ(p.getRPrevailingThreshold(), 5);

    p.setTEnumStart(1);
    p.setTPrevailingOffsetLevelType(1);
    p.setRAngleDelay(4.5);
    p.setUiAngularSample(40);
    p.setBDisplayOnNok(true);
    RecordingSerializer keys;
    p.serializeAttributes(keys);
    ControlPrevailing back;
    back.unserializeAttributes(keys);
    ControlPrevailing whole;
    roundTrip(p, whole);
    EXPECT_TRUE(whole == p);
    ASSERT_EQ(keys.written.size(), 22u);
    EXPECT_EQ(keys.written[19], (std::pair<int, std::string>{116, "tPrevailingOffsetLevelType"}));
    EXPECT_EQ(keys.written[21], (std::pair<int, std::string>{118, "uiAngularSample"}));
    ASSERT_EQ(keys.read.size(), 22u);
    EXPECT_EQ(keys.read[14], (std::pair<int, std::string>{117, "rAngleDelay"}));
    EXPECT_EQ(keys.read[16], (std::pair<int, std::string>{111, "tEnumEnd"}));

    whole.setUiAngularSample(41);
    EXPECT_FALSE(whole == p);
    ControlPrevailing target;
    static_cast<StopCondition&>(target) = p;
    EXPECT_EQ(target.getUiAngularSample(), 16u);
    std::unique_ptr<StopCondition> copy(p.clone());
    EXPECT_TRUE(*copy == p);
    p.resetToDefaults();
    EXPECT_TRUE(p == ControlPrevailing());
}
