#include "ControlTestTools.h"
#include "MonitoringSlipOff.h"
#include "MonitoringStickSlip.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

using namespace programtest;
using controltest::winchTool;

namespace
{
// Checks m as an additional condition of a torque stop condition, with the
// final-torque window ctxMin..ctxMax handed down.
void checkListed(MonitoringCondition* m, const ToolParameters& tool, double ctxMax, double ctxMin, bool reportAll,
                 CheckRun& run)
{
    const CycleParameterPerSpindle spindle = makeSpindle();
    TestStrategy strategy(0, 0);
    strategy.setItsStopCondition(new TestStop(0));
    strategy.addItsAdditionalMonitoringCondition(m);
    m->setRCtxMaxTorque(ctxMax);
    m->setRCtxMinTorque(ctxMin);
    runCheck(run, m, tool, spindle, reportAll);
}
} // namespace

TEST(MonitoringSlipOff, CheckTable)
{
    // Tool maximum 50, remove-fastener limit 1000, final-torque window 10..30 (middle 20).
    struct Case
    {
        const char* name;
        ToolParameters tool;
        double threshold, angle, drop, low;
        bool reportAll;
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"report all", makeTool(Cabled), 2.5, 10, 5, -1, true, 0,
         {{0, 536, 0, 50}, {0, 535, 0, 99999}, {0, 537, 0, 100}}, ""},
        {"threshold above the middle", makeTool(Cabled), 25, 10, 5, -1, false, 0x1, {{1, 536, 2, 20}},
         "SlipOffAngleThreshold: 25 should be <= 20"},
        {"threshold below 10 % of the middle", makeTool(Cabled), 1, 10, 5, -1, false, 0x1, {{1, 536, 2, 20}},
         "SlipOffAngleThreshold: 1 should be >= 2"},
        {"threshold above the tool", makeTool(Cabled), 51, 10, 5, -1, false, 0x100, {{256, 536, 0, 50}},
         "SlipOffAngleThreshold: 51 must be <= 50"},
        {"angle above 50", makeTool(Cabled), 2.5, 60, 5, -1, false, 0x2, {{2, 535, 5, 50}},
         "SlipOffAngle: 60 should be <= 50"},
        {"angle below 5", makeTool(Cabled), 2.5, 4, 5, -1, false, 0x2, {{2, 535, 5, 50}},
         "SlipOffAngle: 4 should be >= 5"},
        {"angle above the ceiling", makeTool(Cabled), 2.5, 100000, 5, -1, false, 0x200, {{512, 535, 0, 99999}},
         "SlipOffAngle: 100000 must be <= 99999"},
        {"negative angle", makeTool(Cabled), 2.5, -1, 5, -1, false, 0x200, {{512, 535, 0, 99999}},
         "SlipOffAngle: -1 must be >= 0"},
        {"drop above 80", makeTool(Cabled), 2.5, 10, 90, 999, false, 0x1, {{1, 537, 5, 80}},
         "TorqueDrop: 90 should be <= 80"},
        {"drop above 100", makeTool(Cabled), 2.5, 10, 101, -1, false, 0x100, {{256, 537, 0, 100}},
         "TorqueDrop: 101 must be <= 100"},
        {"neither drop nor low limit", makeTool(Cabled), 2.5, 10, -1, -1, false, 0x100, {{256, 564, 0, 2.5}},
         "TorqueLowLimit: -1 must be >= 0"},
        {"low limit at the threshold", makeTool(Cabled), 2.5, 10, -1, 2.5, false, 0x100, {{256, 564, 0, 2.5}},
         "TorqueLowLimit: 2.5 must be < 2.5 and <= 50 and <= 1000"},
        {"low limit, report all", makeTool(Cabled), 2.5, 10, -1, 1, true, 0,
         {{0, 536, 0, 50}, {0, 535, 0, 99999}, {0, 564, 0, 2.5}}, ""},
        {"winch tool", winchTool(), 999, 999, 999, 999, true, 0x100000, {{1048576, 447, 0, 0}},
         "Option not authorized for VOSKA tool"},
    };
    for (const Case& c : cases)
    {
        MonitoringSlipOff* m = new MonitoringSlipOff();
        m->setRSlipOffAngleThreshold(c.threshold);
        m->setRSlipOffAngle(c.angle);
        m->setRTorqueDrop(c.drop);
        m->setRTorqueLowLimit(c.low);
        CheckRun run;
        checkListed(m, c.tool, 30, 10, c.reportAll, run);
        EXPECT_EQ(run.status, c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        if (*c.log)
        {
            EXPECT_NE(run.out.find(std::string("MonitoringSlipOff|L")), std::string::npos) << c.name;
            EXPECT_NE(run.out.find(std::string("|check|") + c.log), std::string::npos) << c.name << run.out;
        }
        EXPECT_EQ(run.out.find("Both rTorqueLowLimit and rTorqueDrop are equal to -1") != std::string::npos,
                  c.drop == -1 && c.low == -1)
            << c.name;
    }
}

TEST(MonitoringStickSlip, CheckTable)
{
    struct Case
    {
        const char* name;
        ToolParameters tool;
        int slips;
        double threshold, ctxMax, ctxMin;
        bool reportAll;
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"report all", makeTool(Cabled), 5, 2.5, 30, 10, true, 0, {{0, 538, 0, 99}, {0, 539, 0, 50}}, ""},
        {"one slip", makeTool(Cabled), 1, 2.5, 30, 10, false, 0x1, {{1, 538, 2, 10}}, "NbSlips: 1 should be >= 2"},
        {"eleven slips", makeTool(Cabled), 11, 2.5, 30, 10, false, 0x1, {{1, 538, 2, 10}},
         "NbSlips: 11 should be <= 10"},
        {"100 slips", makeTool(Cabled), 100, 2.5, 30, 10, false, 0x100, {{256, 538, 0, 99}},
         "NbSlips: 100 should be <= 99"},
        {"negative slips", makeTool(Cabled), -1, 2.5, 30, 10, false, 0x100, {{256, 538, 0, 99}},
         "NbSlips: -1 should be >= 0"},
        {"threshold above the middle", makeTool(Cabled), 5, 25, 30, 10, false, 0x1, {{1, 539, 0, 20}},
         "StickSlipMonitoringThreshold: 25 should be <= 20"},
        {"zero window", makeTool(Cabled), 5, 2.5, 0, 0, false, 0x1, {{1, 539, 0, 0}},
         "StickSlipMonitoringThreshold: 2.5 should be <= 0"},
        {"threshold above the tool", makeTool(Cabled), 5, 51, 30, 10, false, 0x100, {{256, 539, 0, 50}},
         "StickSlipMonitoringThreshold: 51 should be <= 50"},
        {"winch tool", winchTool(), 5, 2.5, 30, 10, false, 0x100000, {{1048576, 447, 0, 0}},
         "Option not authorized for VOSKA tool"},
    };
    for (const Case& c : cases)
    {
        MonitoringStickSlip* m = new MonitoringStickSlip();
        m->setINbSlips(c.slips);
        m->setRStickSlipMonitoringThreshold(c.threshold);
        CheckRun run;
        checkListed(m, c.tool, c.ctxMax, c.ctxMin, c.reportAll, run);
        EXPECT_EQ(run.status, c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        if (*c.log)
        {
            EXPECT_NE(run.out.find(std::string("MonitoringStickSlip|L")), std::string::npos) << c.name;
            EXPECT_NE(run.out.find(std::string("|MonitoringStickSlip::check|") + c.log), std::string::npos)
                << c.name << run.out;
        }
    }
}

TEST(SlipMonitors, DefaultsCopyKeysAndIdentifiers)
{
    const ToolParameters tool = makeTool(Cabled, 40);
    MonitoringSlipOff slip;
    EXPECT_EQ(slip.getRTorqueDrop(), 50.0);
    slip.setBIsAtPeak(true);
    slip.initDefaultValue(&tool, false);
    EXPECT_EQ(slip.getRTorqueDrop(), 5.0);
    EXPECT_EQ(slip.getRTorqueLowLimit(), -1.0);
    EXPECT_FALSE(slip.getBIsAtPeak());
    EXPECT_DOUBLE_EQ(slip.getRSlipOffAngleThreshold(), 2.0);
    testing::internal::CaptureStdout();
    slip.initDefaultValue(nullptr, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|MonitoringSlipOff::initDefaultValue|no tool parameter"),
              std::string::npos);
    EXPECT_EQ(slip.getRSlipOffAngleThreshold(), 5.0);
    MonitoringSlipOff other(slip);
    EXPECT_TRUE(other == slip);
    other.setBIsAtPeak(true);
    EXPECT_TRUE(other != slip);

    MonitoringStickSlip stick;
    stick.initDefaultValue(&tool, false);
    EXPECT_EQ(stick.getINbSlips(), 5);
    EXPECT_DOUBLE_EQ(stick.getRStickSlipMonitoringThreshold(), 2.0);
    stick.initDefaultValue(nullptr, true);
    EXPECT_DOUBLE_EQ(stick.getRStickSlipMonitoringThreshold(), 2.0);

    RecordingSerializer s;
    slip.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "rSlipOffAngle"},
                                                                   {2, "rSlipOffAngleThreshold"},
                                                                   {3, "rTorqueDrop"},
                                                                   {4, "rTorqueLowLimit"},
                                                                   {5, "bIsAtPeak"}}));
    RecordingSerializer t;
    stick.serializeAttributes(t);
    EXPECT_EQ(t.written,
              (std::vector<std::pair<int, std::string>>{{1, "iNbSlips"}, {2, "rStickSlipMonitoringThreshold"}}));

    TestStop sc(0);
    bool created = false;
    sc.unserializeGetCompositionPointer("itsAdditionalMonitoringCondition", "MonitoringSlipOff", 0, created)
        ->unserializeAttributes(s);
    sc.unserializeGetCompositionPointer("itsAdditionalMonitoringCondition", "MonitoringStickSlip", 1, created)
        ->unserializeAttributes(t);
    for (auto [id, value] : std::vector<std::pair<unsigned int, double>>{
             {535, 10}, {536, 5}, {537, 5}, {564, -1}, {538, 5}, {539, 2}})
    {
        double v = -99;
        EXPECT_TRUE(sc.find(id, v)) << id;
        EXPECT_DOUBLE_EQ(v, value) << id;
    }
}
