#include "Monitoring2ndPartAngle.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

using namespace programtest;

TEST(Monitoring2ndPartAngle, CheckTable)
{
    // Tool maximum 50; context: torque window 10..30 (middle 20), angle threshold 2.
    struct Case
    {
        const char* name;
        Kind tool;
        double crossOver, max1, min1, max2, min2;
        bool reportAll;
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"defaults, report all", Cabled, 5, 200, 100, 400, 300, true, 0,
         {{0, 502, 2, 50}, {0, 503, 0, 99999}, {0, 505, 0, 99999}, {0, 504, 0, 99999}, {0, 507, 0, 99999}}, ""},
        {"family 6 ceiling", Family6, 5, 200, 100, 70000, 300, false, 0x200, {{512, 504, 0, 65535}},
         "MaxAngle2: 70000 should be <= 65535"},
        {"crossed first window", Cabled, 5, 100, 200, 400, 300, false, 0x2,
         {{2, 503, 200, 99999}, {2, 505, 0, 100}}, "MinAngle1: 200 should be <= 100"},
        {"cross-over below the threshold", Cabled, 1, 200, 100, 400, 300, false, 0x100, {{256, 502, 2, 50}},
         "CrossOverTorque: 1 should be >= 2"},
        {"cross-over above the middle", Cabled, 20.0006, 200, 100, 400, 300, false, 0x1, {{1, 502, 2, 20}},
         "CrossOverTorque: 20.001 should be <= 20"},
        {"cross-over rounding to the middle", Cabled, 20.0004, 200, 100, 400, 300, false, 0, {}, ""},
        {"cross-over above the tool", Cabled, 51, 200, 100, 400, 300, false, 0x100, {{256, 502, 2, 50}},
         "CrossOverTorque: 51 should be <= 50"},
        {"negative angle", Cabled, 5, 200, 100, 400, -1, false, 0x200, {{512, 507, 0, 99999}},
         "MinAngle2: -1 should be >= 0"},
    };
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        TestStrategy strategy(0, 0);
        strategy.setItsStopCondition(new TestStop(0));
        Monitoring2ndPartAngle* m = new Monitoring2ndPartAngle();
        strategy.addItsAdditionalMonitoringCondition(m);
        m->setRCtxMaxTorque(30);
        m->setRCtxMinTorque(10);
        m->setRCtxAngleThreshold(2);
        m->setRCrossOverTorque(c.crossOver);
        m->setRMaxAngle1(c.max1);
        m->setRMinAngle1(c.min1);
        m->setRMaxAngle2(c.max2);
        m->setRMinAngle2(c.min2);
        CheckRun run;
        runCheck(run, m, tool, spindle, c.reportAll);
        EXPECT_EQ(run.status, c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        expectCheckLog(run.out, "Monitoring2ndPartAngle", "Monitoring2ndPartAngle::check", c.log, c.name);
    }
}

TEST(Monitoring2ndPartAngle, DefaultsCopyKeysAndIdentifiers)
{
    const ToolParameters tool = makeTool(Cabled, 40);
    Monitoring2ndPartAngle m;
    m.initDefaultValue(&tool, false);
    EXPECT_DOUBLE_EQ(m.getRCrossOverTorque(), 2.0);
    EXPECT_EQ(m.getRMinAngle1(), 100.0);
    EXPECT_EQ(m.getRMaxAngle2(), 400.0);
    m.initDefaultValue(nullptr, true);
    EXPECT_DOUBLE_EQ(m.getRCrossOverTorque(), 2.0);
    testing::internal::CaptureStdout();
    m.initDefaultValue(nullptr, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|Monitoring2ndPartAngle::initDefaultValue|no tool parameter"),
              std::string::npos);
    EXPECT_EQ(m.getRCrossOverTorque(), 5.0);

    Monitoring2ndPartAngle copy(m);
    EXPECT_TRUE(copy == m);
    copy.setRCtxMaxTorque(1);
    EXPECT_FALSE(copy == m);
    copy.resetToDefaults();
    EXPECT_EQ(copy.getRMaxAngle1(), 0.0);

    RecordingSerializer s;
    m.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{
                             {1, "rCrossOverTorque"}, {2, "rMaxAngle1"}, {3, "rMaxAngle2"}, {4, "rMinAngle1"},
                             {5, "rMinAngle2"}}));
    TestStop sc(1);
    bool created = false;
    Serializable* read =
        sc.unserializeGetCompositionPointer("itsAdditionalMonitoringCondition", "Monitoring2ndPartAngle", 0, created);
    ASSERT_NE(read, nullptr);
    read->unserializeAttributes(s);
    for (auto [id, value] : std::vector<std::pair<unsigned int, double>>{
             {502, 5}, {503, 200}, {504, 400}, {505, 100}, {507, 300}})
    {
        double v = -1;
        EXPECT_TRUE(sc.find(id, v)) << id;
        EXPECT_EQ(v, value) << id;
    }
    double v = -1;
    EXPECT_FALSE(sc.find(506u, v));
}
