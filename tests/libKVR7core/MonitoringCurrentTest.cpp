/*
 * Tests MonitoringCurrent in modes 0, 1 and 2: the limits its check applies, its defaults, its
 * stored keys and its lookup by identifier. The table test puts a new monitor under a strategy
 * with a stop condition, fills it from one row, runs the check, then compares status bits, report
 * messages and log text. The second test carries one monitor from block to block, so their order
 * matters: the defaults set without a tool are the values that the serialising and lookup blocks
 * work with.
 */
#include "MonitoringCurrent.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

using namespace programtest;

TEST(MonitoringCurrent, CheckTableByMode)
{
    // Tool maximum 50; context torque window 20..40 (recommended threshold 9 to 18).
    struct Case
    {
        const char* name;
        Kind tool;
        int mode;
        // Mode 0 judges only the window and mode 1 only threshold and tolerance. That is why the
        // first row passes with threshold 99, and the first mode 1 row passes with 99 in both
        // window fields.
        double maxCurrent, minCurrent, threshold, tolerance, ctxMax, ctxMin;
        bool reportAll;
        // With context torques 40 and 20, the recommended 9 and 18 are 15 % and 30 % of their sum,
        // 60. A threshold of 60 also exceeds 18, yet only 0x100 is expected: breaking the tool
        // limit of 50 replaces the recommended test.
        int status;
        // Each message starts with the status bit in decimal (0x400 is 1024) or 0 for information,
        // then the identifier and the allowed range. In a crossed window each value bounds the
        // other: 30..60 for the maximum, 0..20 for the minimum.
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"window, report all", Cabled, 0, 50, 10, 99, 99, 40, 20, true, 0, {{0, 518, 0, 60}, {0, 519, 0, 60}}, ""},
        {"window above 60 on a cabled tool", Cabled, 0, 61, 0, 0, 0, 40, 20, false, 0x400, {{1024, 518, 0, 60}},
         "MaxCurrent: 61 should be <= 60"},
        {"window up to 100 on a battery tool", Battery, 0, 61, 0, 0, 0, 40, 20, false, 0, {}, ""},
        {"crossed window", Cabled, 0, 20, 30, 0, 0, 40, 20, false, 0x10, {{16, 518, 30, 60}, {16, 519, 0, 20}},
         "MinCurrent: 30 should be <= 20"},
        {"negative minimum", Cabled, 0, 20, -1, 0, 0, 40, 20, false, 0x400, {{1024, 519, 0, 60}},
         "MinCurrent: -1 should be >= 0"},
        {"threshold, report all", Cabled, 1, 99, 99, 10, 5, 40, 20, true, 0, {{0, 516, 0, 50}, {0, 517, 0, 50}}, ""},
        {"threshold below 15 %", Cabled, 1, 0, 0, 5, 5, 40, 20, false, 0x1, {{1, 516, 9, 18}},
         "CurrentThreshold: 5 should be >= 9"},
        {"threshold above 30 %", Cabled, 1, 0, 0, 20, 5, 40, 20, false, 0x1, {{1, 516, 9, 18}},
         "CurrentThreshold: 20 should be <= 18"},
        {"threshold above the tool", Cabled, 1, 0, 0, 60, 51, 40, 20, false, 0x100,
         {{256, 516, 0, 50}, {256, 517, 0, 50}}, "CurrentTolerance: 51 should be <= 50"},
        {"threshold against an empty window", Cabled, 1, 0, 0, 1, 5, 0, 0, false, 0x1, {{1, 516, 0, 0}},
         "CurrentThreshold: 1 should be <= 0"},
        {"mode 2", Cabled, 2, -1, -1, -1, -1, 0, 0, true, 0, {}, ""},
    };
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        TestStrategy strategy(0, 0);
        strategy.setItsStopCondition(new TestStop(0));
        MonitoringCurrent* m = new MonitoringCurrent();
        strategy.addItsAdditionalMonitoringCondition(m);
        m->setTEnumCurrentMode(c.mode);
        m->setRMaxCurrent(c.maxCurrent);
        m->setRMinCurrent(c.minCurrent);
        m->setRCurrentThreshold(c.threshold);
        m->setRCurrentTolerance(c.tolerance);
        m->setRCtxMaxTorque(c.ctxMax);
        m->setRCtxMinTorque(c.ctxMin);
        CheckRun run;
        runCheck(run, m, tool, spindle, c.reportAll);
        EXPECT_EQ(run.status, c.status) << c.name;
        // The 0 is the step type that the strategy above was built with.
        expectMessages(run.report, c.msgs, 0, c.name);
        expectCheckLog(run.out, "MonitoringCurrent", "MonitoringCurrent::check", c.log, c.name);
    }
}

TEST(MonitoringCurrent, MissingArgumentDefaultsAndKeys)
{
    MonitoringCurrent m;
    // A bit set beforehand shows that check adds to the caller's status instead of overwriting it.
    int status = 0x4;
    testing::internal::CaptureStdout();
    m.check(nullptr, nullptr, &status, nullptr, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|MonitoringCurrent::check|Bad tool parameter"),
              std::string::npos);
    EXPECT_EQ(status, 0x4 | 0x2000); // could not run

    const ToolParameters tool = makeTool(Cabled, 40);
    m.setTEnumCurrentMode(1);
    // Threshold and tolerance become half the tool maximum, 40 / 2 = 20. The window maximum of 60
    // does not follow the tool, and the mode returns from 1 to 0.
    m.initDefaultValue(&tool, false);
    EXPECT_DOUBLE_EQ(m.getRCurrentThreshold(), 20.0);
    EXPECT_DOUBLE_EQ(m.getRCurrentTolerance(), 20.0);
    EXPECT_EQ(m.getRMaxCurrent(), 60.0);
    EXPECT_EQ(m.getTEnumCurrentMode(), 0);
    EXPECT_EQ(m.getTEnumCurrentMonitoring(), 2);
    testing::internal::CaptureStdout();
    m.initDefaultValue(nullptr, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|MonitoringCurrent::initDefaultValue|no tool parameter"),
              std::string::npos);
    EXPECT_EQ(m.getRCurrentThreshold(), 5.0);

    RecordingSerializer s;
    m.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "rCurrentThreshold"},
                                                                   {2, "rCurrentTolerance"},
                                                                   {3, "rMaxCurrent"},
                                                                   {4, "rMinCurrent"},
                                                                   {5, "tEnumCurrentMode"},
                                                                   {6, "tEnumCurrentMonitoring"}}));
    MonitoringCurrent back;
    back.unserializeAttributes(s);
    // Reading takes key 6 before key 5, unlike writing. Both orders are pinned, so swapping calls
    // in either method fails here even if the values still match.
    EXPECT_EQ(s.read, (std::vector<std::pair<int, std::string>>{{1, "rCurrentThreshold"},
                                                                {2, "rCurrentTolerance"},
                                                                {3, "rMaxCurrent"},
                                                                {4, "rMinCurrent"},
                                                                {6, "tEnumCurrentMonitoring"},
                                                                {5, "tEnumCurrentMode"}}));
    EXPECT_TRUE(back == m);
    back.setTEnumCurrentMonitoring(1);
    EXPECT_TRUE(back != m);

    TestStop sc(0);
    // m is a local object, so the stop condition is given a heap clone; the pointer is kept to
    // change the mode later.
    MonitoringCurrent* listed = static_cast<MonitoringCurrent*>(m.clone());
    sc.addItsAdditionalMonitoringCondition(listed);
    double v = -1;
    EXPECT_TRUE(sc.find(518u, v));
    EXPECT_EQ(v, 60.0);
    EXPECT_TRUE(sc.find(521u, v));
    EXPECT_EQ(v, 2.0);
    // The lookup depends on the mode: 518 and 521 were found in mode 0, while 520 gives false in
    // mode 2.
    listed->setTEnumCurrentMode(2);
    EXPECT_FALSE(sc.find(520u, v));
}
