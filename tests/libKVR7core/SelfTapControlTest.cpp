#include "ControlSelfTap.h"
#include "ControlTestTools.h"
#include "MonitoringTime.h"

#include <gtest/gtest.h>

using namespace controltest;

namespace
{
struct SelfTapValues
{
    double abortTorque = 0, target = 0, threshold = 0, start = 0, end = 0;
    double min1 = 0, max1 = 0, angleMin1 = 0, angleMax1 = 0, threshold1 = 0;
    double min2 = 0, max2 = 0, threshold2 = 0;
};
} // namespace

TEST(ControlSelfTap, PlainRulesThatAllRun)
{
    // Tool maximum 50. Every finding carries -1 and -1.
    auto v = [](auto set)
    {
        SelfTapValues s;
        set(s);
        return s;
    };
    struct Case
    {
        const char* name;
        int strategy;
        SelfTapValues values;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"all zero: nothing", 3, SelfTapValues(), {}, ""},
        {"stage 1 minimum above its maximum and the tool: two findings",
         3,
         v([](SelfTapValues& s) { s.min1 = 60, s.max1 = 40; }),
         {{1, 529, -1, -1, 8}, {1, 529, -1, -1, 0}},
         "Min SelfTap1: 60  > ToolMaxTorque: 50"},
        {"start equal to end after rounding",
         3,
         v([](SelfTapValues& s) { s.start = 30.04, s.end = 30; }),
         {},
         ""},
        {"start above end",
         3,
         v([](SelfTapValues& s) { s.start = 30.06, s.end = 30; }),
         {{2, 420, -1, -1, 10}},
         "Start Angle: 30.1  > End Angle: 30"},
        {"abort 1.1 x the tool passes", 3, v([](SelfTapValues& s) { s.abortTorque = 55; }), {}, ""},
        {"abort above 1.1 x the tool",
         3,
         v([](SelfTapValues& s) { s.abortTorque = 55.001; }),
         {{0x100, 401, -1, -1, 0}},
         "Abort Torque: 55.001  > ToolMaxTorque: 55"},
        {"standard: threshold above the tool, target unchecked",
         3,
         v([](SelfTapValues& s) { s.threshold = 51, s.target = 99; }),
         {{0x100, 419, -1, -1, 0}},
         "SelfTap Threshold: 51  > ToolMaxTorque: 50"},
        {"advanced: target checked, angles and threshold not",
         4,
         v([](SelfTapValues& s) { s.target = 51, s.start = 100, s.threshold = 99; }),
         {{0x100, 414, -1, -1, 0}},
         "Target Torque: 51  > ToolMaxTorque: 50"},
        {"no strategy: the stage rules only",
         -1,
         v([](SelfTapValues& s) { s.abortTorque = 99, s.angleMin1 = 10, s.angleMax1 = 5; }),
         {{2, 531, -1, -1, 12}},
         "Min SelfTapAngle1: 10  > Max SelfTapAngle1: 5"},
        {"stage thresholds carry different information codes",
         4,
         v([](SelfTapValues& s) { s.threshold1 = 51, s.threshold2 = 51; }),
         {{1, 533, -1, -1, 8}, {1, 534, -1, -1, 0}},
         "SelfTap Threshold2: 51  > ToolMaxTorque: 50"},
        {"stage 2 window",
         3,
         v([](SelfTapValues& s) { s.min2 = 20, s.max2 = 60; }),
         {{1, 526, -1, -1, 0}},
         "Max SelfTap2: 60  > ToolMaxTorque: 50"},
    };
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const Case& c : cases)
    {
        Owned<ControlSelfTap> o(c.strategy, c.strategy == -1 ? -1 : 1);
        const SelfTapValues& s = c.values;
        o->setRAbortTorque(s.abortTorque);
        o->setRTargetTorque(s.target);
        o->setRSelfTapThreshold(s.threshold);
        o->setRStartAngle(s.start);
        o->setREndAngle(s.end);
        o->setRMinSelfTap1(s.min1);
        o->setRMaxSelfTap1(s.max1);
        o->setRMinSelfTapAngle1(s.angleMin1);
        o->setRMaxSelfTapAngle1(s.angleMax1);
        o->setRSelfTapThreshold1(s.threshold1);
        o->setRMinSelfTap2(s.min2);
        o->setRMaxSelfTap2(s.max2);
        o->setRSelfTapThreshold2(s.threshold2);
        ControlRun r;
        // reportAll adds nothing; no monitor but the listed ones runs.
        run(r, o.get(), &tool, &spindle, true, 0x4000, 10000);
        int bits = 0x4000;
        for (const Msg& m : c.msgs)
            bits |= m.flags;
        EXPECT_EQ(r.status, bits) << c.name;
        expectMessages(r.report, c.msgs, c.strategy == -1 ? -1 : 1, c.name);
        expectCheckLog(r.out, "ControlSelfTap", "ControlSelfTap::check", c.log, c.name);
    }
}

TEST(ControlSelfTap, MissingReportStillChecksTheListedMonitors)
{
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    ControlSelfTap s;
    s.addItsAdditionalMonitoringCondition(new MonitoringTime());
    int status = 0;
    testing::internal::CaptureStdout();
    s.check(&tool, &spindle, &status, nullptr, false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status & 0x2000, 0x2000);
    EXPECT_NE(out.find("|ControlSelfTap::check|Bad tool parameter"), std::string::npos) << out;
    // The listed monitor reports the missing report its own way.
    EXPECT_NE(out.find("MonitoringTime"), std::string::npos) << out;
}

TEST(ControlSelfTap, DefaultsCopyAndEquality)
{
    const ToolParameters tool = makeTool(Cabled, 40);
    ControlSelfTap s;
    s.setRStartAngle(5);
    s.setRAbortAngle(5);
    s.initDefaultValue(&tool, false);
    EXPECT_EQ(s.getRAbortTorque(), 40);
    EXPECT_EQ(s.getRStartAngle(), 0);
    EXPECT_EQ(s.getRAbortAngle(), 0);
    s.setRMinSelfTap2(7);
    testing::internal::CaptureStdout();
    s.initDefaultValue(nullptr, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(s.getRAbortTorque(), 40);
    EXPECT_EQ(s.getRMinSelfTap2(), 7);
    testing::internal::CaptureStdout();
    s.initDefaultValue(nullptr, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no tool parameter"), std::string::npos);
    EXPECT_EQ(s.getRAbortTorque(), 0);
    EXPECT_EQ(s.getRMinSelfTap2(), 0);

    s.setRFadeOutAngle(12);
    s.setRStartAngle(3);
    ControlSelfTap target;
    static_cast<StopCondition&>(target) = s; // the base part only
    EXPECT_EQ(target.getRFadeOutAngle(), 0);
    EXPECT_FALSE(target == s);
    target = s;
    EXPECT_TRUE(target == s);
    std::unique_ptr<StopCondition> copy(s.clone());
    EXPECT_TRUE(*copy == s);
    ControlSelfTap back;
    roundTrip(s, back);
    EXPECT_TRUE(back == s);
    RecordingSerializer keys;
    s.serializeAttributes(keys);
    ASSERT_EQ(keys.written.size(), 19u);
    EXPECT_EQ(keys.written[4], (std::pair<int, std::string>{101, "rEndAngle"}));
    EXPECT_EQ(keys.written[18], (std::pair<int, std::string>{115, "rTargetTorque"}));
}
