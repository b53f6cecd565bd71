/*
 * Tests MonitoringRehit: its limits for angle, threshold and torque, the step type put on its
 * messages, its defaults, and its storage and lookup. The table test attaches a new monitor to a
 * strategy for each row and compares the outcome of one check. The other tests use a monitor
 * without an owner first and then one under a stop condition, because ownership changes what a
 * message carries and makes the values reachable by identifier.
 */
#include "MonitoringRehit.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

using namespace programtest;

TEST(MonitoringRehit, CheckTable)
{
    // Tool maximum 50; remove-fastener limit 1000 unless given.
    struct Case
    {
        const char* name;
        // Angles are compared after rounding to one decimal: 50.04 counts as 50.0 and passes, 0.04
        // counts as 0 and fails. The hard range is 0.1 to 99999 and the recommended one 3 to 50.
        // The torque ceiling is the lower of the tool maximum and removeLimit, so 35 fails against
        // 30 although the tool allows 50.
        double angle, threshold, torque, removeLimit;
        bool reportAll;
        // The recommended threshold ends at 30 % of the torque, 0.3 x 4 = 1.2. A torque above the
        // tool is first cut to the tool maximum: for torque 60 the limit is 0.3 x 50 = 15, not 18,
        // so threshold 20 adds 0x1 to the 0x100 of the torque.
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"conforming", 3, 1, 4, 1000, false, 0, {}, ""},
        {"angle above the recommended 50", 60, 1, 4, 1000, false, 0x2, {{2, 10901, 3, 50}},
         "RehitAngle: 60 should be <= 50"},
        {"angle rounding to 50", 50.04, 1, 4, 1000, false, 0, {}, ""},
        {"angle below the minimum", 0.04, 1, 4, 1000, false, 0x200, {{512, 10901, 0.1, 99999}},
         "RehitAngle: 0 should be >= 0.1"},
        {"angle below the recommended 3", 2, 1, 4, 1000, false, 0x2, {{2, 10901, 3, 50}},
         "RehitAngle: 2 should be >= 3"},
        {"angle above the ceiling", 100000, 1, 4, 1000, false, 0x200, {{512, 10901, 0.1, 99999}},
         "RehitAngle: 100000 should be <= 99999"},
        {"threshold above 30 % of the torque", 3, 2, 4, 1000, false, 0x1, {{1, 10902, 0, 1.2}},
         "RehitThreshold: 2 should be <= 1.2"},
        {"torque above the tool: threshold against the tool", 3, 20, 60, 1000, false, 0x101,
         {{1, 10902, 0, 15}, {256, 10903, 20, 50}}, "RehitTorque: 60 should be <= 50"},
        {"torque below the threshold", 3, 1, 0.5, 1000, false, 0x100,
         {{256, 10902, 0, 0.5}, {256, 10903, 1, 50, 7}}, "RehitTorque: 0.5 should be >= 1"},
        {"torque above the remove-fastener limit", 3, 1, 35, 30, false, 0x100, {{256, 10903, 1, 30}},
         "RehitTorque: 35 should be <= 30"},
        {"negative threshold", 3, -1, 4, 1000, false, 0x100, {{256, 10902, 0, 4}},
         "RehitThreshold: -1 should be >= 0"},
    };
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(Cabled);
        const CycleParameterPerSpindle spindle = makeSpindle(c.removeLimit);
        TestStrategy strategy(3, -1);
        strategy.setItsStopCondition(new TestStop(6));
        MonitoringRehit* m = new MonitoringRehit();
        strategy.addItsAdditionalMonitoringCondition(m);
        m->setRRehitAngle(c.angle);
        m->setRRehitThreshold(c.threshold);
        m->setRRehitTorque(c.torque);
        CheckRun run;
        // The last argument presets the status, so the next expectation also proves that the bit
        // 0x10 survives the check.
        runCheck(run, m, tool, spindle, c.reportAll, 0x10);
        EXPECT_EQ(run.status, 0x10 | c.status) << c.name;
        expectMessages(run.report, c.msgs, -1, c.name); // violations carry no step type
        expectCheckLog(run.out, "MonitoringRehit", "MonitoringRehit::check", c.log, c.name);
    }
}

TEST(MonitoringRehit, InformationMessagesCarryTheOwnersStepType)
{
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    // Information messages give the hard ranges, not the recommended ones: the angle shows 0.1 to
    // 99999 and the threshold ends at the torque 4, not at 1.2. The torque starts at the threshold
    // 1.
    const std::vector<Msg> expected = {{0, 10901, 0.1, 99999}, {0, 10902, 0, 4}, {0, 10903, 1, 50}};
    MonitoringRehit alone; // a jog step's
    alone.setRRehitThreshold(1);
    alone.setRRehitTorque(4);
    CheckReport report;
    int status = 0;
    alone.check(&tool, &spindle, &status, &report, true);
    EXPECT_EQ(status, 0);
    expectMessages(report, expected, -1, "alone");

    TestStrategy strategy(3, -1);
    strategy.setItsStopCondition(new TestStop(6));
    // The monitor added through the strategy is fetched back from its stop condition, so the stop
    // condition has to be set first. A clone is passed because alone is a local object.
    strategy.addItsAdditionalMonitoringCondition(alone.clone());
    CheckReport owned;
    (*strategy.getItsStopCondition()->beginAdditionalMonitoringCondition())
        ->check(&tool, &spindle, &status, &owned, true);
    // The same values now report step type 3, the first argument of the strategy, where the
    // unowned monitor reported -1.
    expectMessages(owned, expected, 3, "owned");

    status = 0;
    testing::internal::CaptureStdout();
    alone.check(&tool, nullptr, &status, &report, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Bad tool parameter"), std::string::npos);
    EXPECT_EQ(status, 0x2000);
}

TEST(MonitoringRehit, DefaultsCopyKeysAndIdentifiers)
{
    const ToolParameters tool = makeTool(Cabled, 40);
    MonitoringRehit m;
    m.setRRehitAngle(9);
    // With a tool of 40 the threshold becomes 5 % and the torque 10 % of the maximum: 2 and 4. The
    // angle of 9 returns to the fixed 3.
    m.initDefaultValue(&tool, false);
    EXPECT_EQ(m.getRRehitAngle(), 3.0);
    EXPECT_DOUBLE_EQ(m.getRRehitThreshold(), 2.0);
    EXPECT_DOUBLE_EQ(m.getRRehitTorque(), 4.0);
    // With true as second argument and no tool, the values set before are kept; with false, as
    // below, the fixed 5 and 10 replace them and a line is logged.
    m.initDefaultValue(nullptr, true);
    EXPECT_DOUBLE_EQ(m.getRRehitTorque(), 4.0);
    testing::internal::CaptureStdout();
    m.initDefaultValue(nullptr, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|MonitoringRehit::initDefaultValue|no tool parameter"),
              std::string::npos);
    EXPECT_EQ(m.getRRehitThreshold(), 5.0);
    EXPECT_EQ(m.getRRehitTorque(), 10.0);

    MonitoringRehit copy(m);
    EXPECT_TRUE(copy == m);
    // Equality is exact and does not share the rounding used by check.
    copy.setRRehitAngle(3.0000001);
    EXPECT_TRUE(copy != m);
    copy.resetToDefaults();
    EXPECT_TRUE(copy == MonitoringRehit());

    RecordingSerializer s;
    m.serializeAttributes(s);
    const std::vector<std::pair<int, std::string>> keys = {{1, "rRehitAngle"}, {2, "rRehitThreshold"}, {3, "rRehitTorque"}};
    EXPECT_EQ(s.written, keys);
    MonitoringRehit back;
    back.unserializeAttributes(s);
    EXPECT_TRUE(back == m);

    // read through a stop condition's monitor search, by class name as a reader creates it
    TestStop sc(0);
    bool created = false;
    Serializable* read = sc.unserializeGetCompositionPointer("itsAdditionalMonitoringCondition", "MonitoringRehit", 0,
                                                             created);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(created);
    read->unserializeAttributes(s);
    EXPECT_EQ(static_cast<MonitoringRehit*>(read)->getItsStopCondition(), &sc);
    // Lookup uses 522 to 524, while the check messages name the same values 10901 to 10903. The
    // threshold is also readable as an integer.
    double v = 0;
    EXPECT_TRUE(sc.find(522u, v));
    EXPECT_EQ(v, 3.0);
    EXPECT_TRUE(sc.find(524u, v));
    EXPECT_EQ(v, 10.0);
    int i = 0;
    EXPECT_TRUE(sc.find(523u, i));
    EXPECT_EQ(i, 5);
}
