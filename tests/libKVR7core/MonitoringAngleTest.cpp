#include "ProgramTestTools.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace programtest;

namespace
{
struct AngleUnderStop
{
    AngleUnderStop(int control, int strategyType, int stepType, bool prevailing = false)
        : strategy(stepType, strategyType, prevailing)
    {
        strategy.setItsStopCondition(new TestStop(control));
    }
    StopCondition* stop() { return strategy.getItsStopCondition(); }
    MonitoringAngle* angle() { return stop()->getItsMonitoringAngle(); }
    TestStrategy strategy;
};
} // namespace

TEST(MonitoringAngle, CheckBoundsByControlType)
{
    // Tool maximum 50, remove-fastener limit 1000, cycle start torque 2;
    // torque window 10..30 (read by identifier); context: target torque 20,
    // abort torque 15, abort angle 360, target angle 150.
    struct Case
    {
        const char* name;
        Kind tool;
        int control, strategy, stepType;
        double threshold, minAngle, maxAngle;
        bool reportAll;
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        // torque-led: threshold 0..50, recommended 0.3 to 0.6 x 20
        {"torque, conforming, report all", Cabled, 0, 0, 0, 8, 100, 200, true, 0,
         {{0, 512, 0, 50}, {0, 514, 0, 99999}, {0, 513, 0, 99999}}, ""},
        {"torque, threshold rounding to Rx", Cabled, 0, 0, 0, 12.0004, 100, 200, false, 0, {}, ""},
        {"torque, threshold rounding above Rx", Cabled, 0, 0, 0, 12.0006, 100, 200, false, 0x1,
         {{1, 512, 6, 12}}, "AngleThreshold: 12.001 should be <= 12"},
        {"torque, threshold below Rn", Cabled, 0, 0, 0, 5, 100, 200, false, 0x1, {{1, 512, 6, 12}},
         "AngleThreshold: 5 should be >= 6"},
        {"torque, threshold above the tool", Cabled, 13, 0, 0, 51, 100, 200, false, 0x100, {{256, 512, 0, 50}},
         "AngleThreshold: 51 should be <= 50"},
        {"torque, negative threshold", Cabled, 0, 0, 0, -1, 100, 200, false, 0x100, {{256, 512, 0, 50}},
         "AngleThreshold: -1 should be >= 0"},
        {"NaN threshold", Cabled, 0, 0, 0, std::nan(""), 100, 200, false, 0x100, {{256, 512, 0, 50}}, ""},
        {"torque, loosening recommends 0 to the abort torque", Cabled, 0, 1, 2, 16, 100, 200, false, 0x1,
         {{1, 512, 0, 15}}, "AngleThreshold: 16 should be <= 15"},
        {"torque, loosening has no recommended minimum", Cabled, 0, 1, 2, 0.5, 100, 200, false, 0, {}, ""},
        {"external tool: the threshold is its own maximum", Cabled, 0, 0, 8, 100, 100, 200, false, 0x1,
         {{1, 512, 6, 12}}, "AngleThreshold: 100 should be <= 12"},
        {"wrench: threshold from the start torque to the window minimum", Wrench, 0, 0, 0, 1, 100, 200, false,
         0x100, {{256, 512, 2, 10}}, "AngleThreshold: 1 should be >= 2"},
        // angle-led: recommended (30 + 10) / 40 = 1 to 40 x 0.15 = 6
        {"angle, threshold below Rn", Cabled, 1, 0, 0, 0.5, 100, 200, false, 0x1, {{1, 512, 1, 6}},
         "AngleThreshold: 0.5 should be >= 1, (rRecomMINValue)"},
        {"angle, negative threshold", Cabled, 14, 0, 0, -1, 100, 200, false, 0x100, {{256, 512, 0, 50}},
         "AngleThreshold: -1 should be >= 0, (rMandaMINValue)"},
        // torque or angle: the recommended minimum is tested before the mandatory one
        {"torque or angle, negative threshold warns", Cabled, 2, 0, 0, -1, 100, 200, false, 0x1,
         {{1, 512, 6, 12}}, "AngleThreshold: -1 should be >= 6"},
        // gradient: recommended 5 % to 60 % of 30
        {"yield point, negative threshold", Cabled, 5, 0, 0, -1, 100, 200, false, 0x100, {{256, 512, 0, 50}},
         "AngleThreshold: -1 should be >= 0, (rMandaMINValue)"},
        {"yield point, threshold above Rx", Cabled, 10, 0, 0, 19, 100, 200, false, 0x1, {{1, 512, 1.5, 18}},
         "AngleThreshold: 19 should be <= 18"},
        // the window
        {"torque, max above the abort angle", Cabled, 0, 0, 0, 8, 100, 400, false, 0x2, {{2, 513, 100, 360}},
         "MaxAngle: 400 should be <= 360"},
        {"torque, max rounding to 360", Cabled, 0, 0, 0, 8, 100, 360.04, false, 0, {}, ""},
        {"torque, min above max", Cabled, 0, 0, 0, 8, 250, 200, false, 0x2, {{2, 514, 0, 200}},
         "MinAngle: 250 should be < 200"},
        {"torque, max above the ceiling", Cabled, 0, 0, 0, 8, 100, 100000, false, 0x200, {{512, 513, 0, 99999}},
         "MaxAngle: 100000 should be <= 99999"},
        {"family 6 ceiling", Family6, 0, 1, 2, 8, 100, 70000, false, 0x200, {{512, 513, 0, 65535}},
         "MaxAngle: 70000 should be <= 65535"},
        {"negative min", Cabled, 0, 0, 0, 8, -0.5, 200, false, 0x200, {{512, 514, 0, 99999}},
         "MinAngle: -0.5 should be >= 0"},
        {"angle, max below the target angle", Cabled, 1, 0, 0, 3, 100, 120, false, 0x2, {{2, 513, 150, 99999}},
         "MaxAngle: 120 should be >= 150"},
        {"angle, min above the target angle", Cabled, 2, 0, 0, 8, 160, 200, false, 0x2, {{2, 514, 0, 150}},
         "MinAngle: 160 should be <= 150"},
        {"torque and angle, max above abort", Cabled, 3, 0, 0, 8, 100, 400, false, 0x2, {{2, 513, 150, 360}},
         "MaxAngle: 400 should be <= 360"},
        {"seating loosening, negative max", Cabled, 10, 1, 0, 8, 100, -1, false, 0x202,
         {{2, 514, 0, -1}, {512, 513, 0, 99999}}, "MaxAngle: -1 should be >= 0"},
        {"torque rate checks the threshold only", Cabled, 4, 0, 0, 3, -5, -5, true, 0, {{0, 512, 0, 50}}, ""},
        {"wrench, max up to 9999", Wrench, 0, 0, 0, 5, 100, 10000, false, 0x200, {{512, 513, 100, 9999}},
         "MaxAngle: 10000 should be <= 9999"},
        // no check at all
        {"self-tap", Cabled, 6, 3, 1, -1, -1, -1, true, 0, {}, ""},
        {"prevailing", Cabled, 7, 6, 4, -1, -1, -1, true, 0, {}, ""},
        {"brake rundown", Cabled, 12, 10, 9, -1, -1, -1, true, 0, {}, ""},
    };
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        CycleParameterPerSpindle spindle = makeSpindle();
        spindle.getItsMeasurementControl()->setRCycleStartTorque(2);
        AngleUnderStop o(c.control, c.strategy, c.stepType);
        o.stop()->getItsMonitoringTorque()->setRMaxTorque(30);
        o.stop()->getItsMonitoringTorque()->setRMinTorque(10);
        MonitoringAngle* m = o.angle();
        m->setRCtxTargetTorque(20);
        m->setRCtxAbortTorque(15);
        m->setRCtxAbortAngle(360);
        m->setRCtxTargetAngle(150);
        m->setRAngleThreshold(c.threshold);
        m->setRMinAngle(c.minAngle);
        m->setRMaxAngle(c.maxAngle);
        CheckRun run;
        runCheck(run, m, tool, spindle, c.reportAll, 0x4000);
        EXPECT_EQ(run.status, 0x4000 | c.status) << c.name;
        expectMessages(run.report, c.msgs, c.stepType, c.name);
        EXPECT_EQ(m->getRCtxMaxTorque(), 30) << c.name;
        EXPECT_EQ(m->getRCtxMinTorque(), 10) << c.name;
        expectCheckLog(run.out, "MonitoringAngle", "check", c.log, c.name);
    }
}

TEST(MonitoringAngle, CheckWithoutStopCondition)
{
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    MonitoringAngle alone;
    CheckReport report;
    int status = 0;
    testing::internal::CaptureStdout();
    alone.check(&tool, &spindle, &status, &report, true);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0x2000);
    EXPECT_EQ(report.getMsgCount(), 0);
    const size_t nullLine = out.find("|check|itsStopCondition is NULL!");
    EXPECT_NE(nullLine, std::string::npos);
    EXPECT_GT(out.find("|check|Bad tool parameter"), nullLine);
}

TEST(MonitoringAngle, DefaultsFromTheTool)
{
    struct Case
    {
        const char* name;
        bool withTool;
        Kind tool;
        int control, strategy;
        bool keep;
        double threshold, min, max;
        bool latch;
        int mode;
        bool logged;
    } cases[] = {
        {"cabled tightening", true, Cabled, 0, 0, false, 2.5, 100, 200, false, 1, false},
        {"cabled loosening", true, Cabled, 0, 1, false, 2.5, 100, 200, true, 1, false},
        {"wrench torque", true, Wrench, 0, 0, false, 5, 45, 180, false, -1, false},
        {"wrench angle", true, Wrench, 1, 0, false, 5, 45, 180, false, -1, false},
        {"wrench yield point", true, Wrench, 5, 0, false, 5, 100, 200, false, -1, false},
        {"no tool", false, Cabled, 0, 0, false, 5, 100, 200, false, 1, true},
        {"no tool, keep", false, Cabled, 0, 0, true, 9, 100, 200, false, 1, false},
    };
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        AngleUnderStop o(c.control, c.strategy, 0);
        MonitoringAngle* m = o.angle();
        m->setRAngleThreshold(9);
        m->setBAngleReset(false);
        testing::internal::CaptureStdout();
        m->initDefaultValue(c.withTool ? &tool : nullptr, c.keep);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_DOUBLE_EQ(m->getRAngleThreshold(), c.threshold) << c.name;
        EXPECT_EQ(m->getRMinAngle(), c.min) << c.name;
        EXPECT_EQ(m->getRMaxAngle(), c.max) << c.name;
        EXPECT_EQ(m->getBLatchThreshold(), c.latch) << c.name;
        EXPECT_TRUE(m->getBAngleReset()) << c.name;
        EXPECT_EQ(m->getTEnumAngleMonitoring(), c.mode) << c.name;
        EXPECT_EQ(out.find("|initDefaultValue|no tool parameters") != std::string::npos, c.logged) << c.name;
    }
    MonitoringAngle alone; // without strategy: latched
    alone.setBLatchThreshold(false);
    alone.initDefaultValue(nullptr, true);
    EXPECT_TRUE(alone.getBLatchThreshold());
}

TEST(MonitoringAngle, KeysInTheirOrderAndNoWindowUnderAPrevailingStrategy)
{
    MonitoringAngle a;
    a.setRMaxAngle(270);
    a.setRMinAngle(90);
    a.setRAngleThreshold(3.5);
    a.setBLatchThreshold(false);
    a.setTEnumAngleMonitoring(2);
    RecordingSerializer s;
    a.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{4, "rMaxAngle"},
                                                                   {5, "rMinAngle"},
                                                                   {1, "bAngleReset"},
                                                                   {2, "bLatchThreshold"},
                                                                   {3, "rAngleThreshold"},
                                                                   {6, "tEnumAngleMonitoring"}}));
    MonitoringAngle back;
    back.unserializeAttributes(s);
    EXPECT_EQ(s.read, (std::vector<std::pair<int, std::string>>{{1, "bAngleReset"},
                                                                {2, "bLatchThreshold"},
                                                                {3, "rAngleThreshold"},
                                                                {4, "rMaxAngle"},
                                                                {5, "rMinAngle"},
                                                                {6, "tEnumAngleMonitoring"}}));
    EXPECT_TRUE(back == a);

    AngleUnderStop prevailing(7, 6, 4, true);
    prevailing.angle()->unserializeAttributes(s);
    EXPECT_EQ(prevailing.angle()->getRMaxAngle(), 0.0);
    EXPECT_EQ(prevailing.angle()->getRMinAngle(), 0.0);
    EXPECT_EQ(prevailing.angle()->getRAngleThreshold(), 3.5);

    MonitoringAngle c(a);
    c.setRCtxAbortAngle(5);
    EXPECT_FALSE(c == a);
    EXPECT_FALSE(a == MonitoringTorque());
    c.resetToDefaults();
    EXPECT_TRUE(c == MonitoringAngle());
}
