#include "Monitoring2ndSensor.h"
#include "MonitoringPulses.h"
#include "MonitoringRehit.h"
#include "MonitoringRundownAngle.h"
#include "MonitoringTime.h"
#include "MonitoringTorqueRatio.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

using namespace programtest;

namespace
{
// Checks m under a stop condition of a strategy of step type 0.
struct Checked
{
    Checked(MonitoringCondition* m, const ToolParameters& tool, bool reportAll, const CycleParameterPerSpindle& spindle)
        : strategy(0, 0)
    {
        strategy.setItsStopCondition(new TestStop(0));
        strategy.addItsAdditionalMonitoringCondition(m);
        testing::internal::CaptureStdout();
        m->check(&tool, &spindle, &status, &report, reportAll);
        out = testing::internal::GetCapturedStdout();
    }
    TestStrategy strategy;
    CheckReport report;
    int status = 0;
    std::string out;
};
} // namespace

TEST(MonitoringTime, CheckTableAndDefaults)
{
    ToolParameters cabledPulse = makeTool(Cabled);
    cabledPulse.getItsToolCharacteristics()->setIsPulseSupported(true);
    struct Case
    {
        const char* name;
        ToolParameters tool;
        double min, max;
        bool reportAll;
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"report all", makeTool(Cabled), 0, 99, true, 0, {{0, 541, 0, 600}, {0, 540, 0, 600}}, ""},
        {"battery tool limit", makeTool(Battery), 0, 120, false, 0x1000, {{4096, 540, 0, 99}},
         "MaxTime: 120 should be <= 99"},
        {"pulse tool: min up to 600, max up to 99", cabledPulse, 120, 90, false, 0x1000, {{4096, 540, 120, 99}},
         "MaxTime: 90 should be >= 120"},
        {"max below min", makeTool(Cabled), 10, 5, false, 0x1000, {{4096, 540, 10, 600}},
         "MaxTime: 5 should be >= 10"},
        {"negative min", makeTool(Cabled), -1, 99, false, 0x1000, {{4096, 541, 0, 600}}, "MinTime: -1 should be >= 0"},
        {"max rounding to the limit", makeTool(Cabled), 0, 600.0004, false, 0, {}, ""},
    };
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const Case& c : cases)
    {
        MonitoringTime* m = new MonitoringTime();
        m->setRMinTime(c.min);
        m->setRMaxTime(c.max);
        Checked run(m, c.tool, c.reportAll, spindle);
        EXPECT_EQ(run.status, c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        if (*c.log)
        {
            EXPECT_NE(run.out.find(std::string("MonitoringTime|L")), std::string::npos) << c.name;
            EXPECT_NE(run.out.find(std::string("|MonitoringTime::check|") + c.log), std::string::npos) << c.name;
        }
    }
    MonitoringTime m;
    EXPECT_EQ(m.getRMaxTime(), 99.0);
    const ToolParameters cabled = makeTool(Cabled);
    const ToolParameters battery = makeTool(Battery);
    m.initDefaultValue(&cabled, false);
    EXPECT_EQ(m.getRMaxTime(), 600.0);
    m.initDefaultValue(&battery, false);
    EXPECT_EQ(m.getRMaxTime(), 99.0);
    m.initDefaultValue(&cabledPulse, false);
    EXPECT_EQ(m.getRMaxTime(), 99.0);
    m.initDefaultValue(nullptr, true);
    EXPECT_EQ(m.getRMaxTime(), 600.0);
    int status = 0;
    CheckReport report;
    testing::internal::CaptureStdout();
    m.check(&cabled, nullptr, &status, &report, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Bad tool parameter"), std::string::npos);
    EXPECT_EQ(status, 0x2000);
}

TEST(MonitoringRundownAngle, CheckTableAndDefaults)
{
    struct Case
    {
        const char* name;
        Kind tool;
        double threshold, complete, min, max;
        bool reportAll;
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"report all", Cabled, 2, 4, 100, 200, true, 0,
         {{0, 559, 0, 50}, {0, 560, 2, 50}, {0, 558, 0, 200}, {0, 557, 100, 99999}}, ""},
        {"complete torque below the threshold", Cabled, 2, 1, 100, 200, false, 0x100, {{256, 560, 2, 50}},
         "RundownCompleteTorque: 1 should be >= 2"},
        {"crossed window", Cabled, 2, 4, 250, 200, false, 0x200, {{512, 558, 0, 200}, {512, 557, 250, 99999}},
         "RundownMinAngle: 250 should be <= 200"},
        {"threshold above the tool", Cabled, 51, 4, 100, 200, false, 0x100, {{256, 559, 0, 50}, {256, 560, 51, 50}},
         "RundownAngleThreshold: 51 should be <= 50"},
        {"family 6 ceiling", Family6, 2, 4, 100, 70000, false, 0x200, {{512, 557, 100, 65535}},
         "RundownMaxAngle: 70000 should be <= 65535"},
    };
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const Case& c : cases)
    {
        MonitoringRundownAngle* m = new MonitoringRundownAngle();
        m->setRRundownAngleThreshold(c.threshold);
        m->setRRundownCompleteTorque(c.complete);
        m->setRRundownMinAngle(c.min);
        m->setRRundownMaxAngle(c.max);
        Checked run(m, makeTool(c.tool), c.reportAll, spindle);
        EXPECT_EQ(run.status, c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        if (*c.log)
        {
            EXPECT_NE(run.out.find(std::string("MonitoringRundownAngle|L")), std::string::npos) << c.name;
            EXPECT_NE(run.out.find(std::string("|check|") + c.log), std::string::npos) << c.name;
        }
    }
    const ToolParameters tool = makeTool(Cabled, 40);
    MonitoringRundownAngle m;
    m.initDefaultValue(&tool, false);
    EXPECT_DOUBLE_EQ(m.getRRundownAngleThreshold(), 2.0);
    EXPECT_DOUBLE_EQ(m.getRRundownCompleteTorque(), 4.0);
    EXPECT_EQ(m.getRRundownMinAngle(), 100.0);
    EXPECT_EQ(m.getRRundownMaxAngle(), 200.0);
    testing::internal::CaptureStdout();
    m.initDefaultValue(nullptr, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|MonitoringRundownAngle::initDefaultValue|no tool parameter"),
              std::string::npos);
    EXPECT_EQ(m.getRRundownCompleteTorque(), 10.0);
}

TEST(Monitoring2ndSensor, ChecksOnlyInMode2)
{
    const ToolParameters tool = makeTool(Cabled, 40);
    const CycleParameterPerSpindle spindle = makeSpindle();
    struct Case
    {
        const char* name;
        int mode;
        double threshold, torqueTolerance, angleTolerance;
        int status;
        std::vector<Msg> msgs;
    } cases[] = {
        {"mode 2, report all", 2, 1, 5, 10, 0, {{0, 501, 0, 40}, {0, 508, 0, 10}, {0, 509, 3, 999}}},
        {"mode 2, tolerances out", 2, 1, 12, 2, 0x300, {{0, 501, 0, 40}, {256, 508, 0, 10}, {512, 509, 3, 999}}},
        {"mode 2, threshold above the tool", 2, 41, 5, 10, 0x100,
         {{256, 501, 0, 40}, {0, 508, 0, 10}, {0, 509, 3, 999}}},
        {"mode 1", 1, 99, 99, 0, 0, {}},
    };
    for (const Case& c : cases)
    {
        Monitoring2ndSensor* m = new Monitoring2ndSensor(c.mode, c.threshold, c.torqueTolerance, c.angleTolerance, 1);
        Checked run(m, tool, true, spindle);
        EXPECT_EQ(run.status, c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        EXPECT_EQ(run.out, "") << c.name;
    }
    Monitoring2ndSensor m(2, 1, 5, 10, 1);
    int status = 0;
    m.check(&tool, &spindle, &status, nullptr, true);
    EXPECT_EQ(status, 0x2000); // could not run
    m.setEMode(1);
    status = 0;
    m.check(nullptr, &spindle, &status, nullptr, true);
    EXPECT_EQ(status, 0); // nothing to check in that mode

    m.initDefaultValue(&tool, false);
    EXPECT_EQ(m.getEMode(), 0);
    EXPECT_EQ(m.getESource(), 1);
    EXPECT_EQ(m.getRAngleConsistencyTolerance(), 10.0);
    EXPECT_DOUBLE_EQ(m.getRTorqueConsistencyTolerance(), 2.0);
    m.setRMonitoringThreshold(3);
    m.initDefaultValue(nullptr, false);
    EXPECT_EQ(m.getRMonitoringThreshold(), 3);
}

TEST(Monitoring2ndSensor, ReadsOutOfRangeCodesAsTheirDefaults)
{
    Monitoring2ndSensor m(3, 1.5, 2.5, 12, -1);
    RecordingSerializer s;
    m.serializeAttributes(s);
    const std::vector<std::pair<int, std::string>> keys = {{0, "eMode"},
                                                           {4, "eSource"},
                                                           {1, "rMonitoringThreshold"},
                                                           {2, "rTorqueConsistencyTolerance"},
                                                           {3, "rAngleConsistencyTolerance"}};
    EXPECT_EQ(s.written, keys);
    Monitoring2ndSensor back(2, 0, 0, 0, 2);
    testing::internal::CaptureStdout();
    back.unserializeAttributes(s);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s.read, keys);
    EXPECT_EQ(back.getEMode(), 0);
    EXPECT_EQ(back.getESource(), 1);
    EXPECT_EQ(back.getRAngleConsistencyTolerance(), 12);
    EXPECT_NE(out.find("|Monitoring2ndSensor::unserializeAttributes|Reading Error param : eMode set to default value "
                       ": SECOND_SENSOR_MODE_NONE"),
              std::string::npos);
    EXPECT_NE(out.find("Reading Error param : eSource set to default value : Enum_EMBEDDED_SENSOR"), std::string::npos);
    Monitoring2ndSensor copy(back);
    EXPECT_TRUE(copy == back);
    copy.setRMonitoringThreshold(1.6);
    EXPECT_FALSE(copy == back);
    EXPECT_FALSE(Monitoring2ndSensor(0, 0, 0, 0, 1) == MonitoringPulses());
}

TEST(SmallMonitors, CarriedOnlyMonitorsAndTheirDefaults)
{
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    MonitoringTorqueRatio* ratio = new MonitoringTorqueRatio();
    EXPECT_EQ(ratio->getRTorqueRatioLimit(), 1.0);
    Checked ratioRun(ratio, tool, true, spindle);
    EXPECT_EQ(ratioRun.report.getMsgCount(), 0);
    EXPECT_EQ(ratioRun.status, 0);
    ratio->initDefaultValue(&tool, false);
    EXPECT_EQ(ratio->getRTorqueRatioLimit(), 0.0);
    ratio->setRTorqueRatioLimit(2);
    ratio->initDefaultValue(nullptr, true);
    EXPECT_EQ(ratio->getRTorqueRatioLimit(), 2.0);
    testing::internal::CaptureStdout();
    ratio->initDefaultValue(nullptr, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|MonitoringTorqueRatio::initDefaultValue|no tool parameter"),
              std::string::npos);

    MonitoringPulses* pulses = new MonitoringPulses();
    pulses->setMaxNbPulses(7);
    Checked pulsesRun(pulses, tool, true, spindle);
    EXPECT_EQ(pulsesRun.report.getMsgCount(), 0);
    pulses->initDefaultValue(nullptr, false);
    EXPECT_EQ(pulses->getMaxNbPulses(), 99u);
    EXPECT_EQ(pulses->getMinNbPulses(), 0u);
    RecordingSerializer s;
    pulses->serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "MinNbPulses"}, {2, "MaxNbPulses"}}));
}

TEST(SmallMonitors, EveryAdditionalKindIsReadBackAndSearchedByIdentifier)
{
    TestStop sc(0);
    MonitoringTime* first = new MonitoringTime();
    first->setRMaxTime(42);
    sc.addItsAdditionalMonitoringCondition(first);
    sc.addItsAdditionalMonitoringCondition(new MonitoringTime());
    MonitoringTorqueRatio* ratio = new MonitoringTorqueRatio();
    ratio->setRTorqueRatioLimit(0.7);
    sc.addItsAdditionalMonitoringCondition(ratio);
    MonitoringRundownAngle* rundown = new MonitoringRundownAngle();
    rundown->setRRundownMaxAngle(321);
    sc.addItsAdditionalMonitoringCondition(rundown);
    sc.addItsAdditionalMonitoringCondition(new Monitoring2ndSensor(1, 0, 0, 0, 3));
    MonitoringPulses* pulses = new MonitoringPulses();
    pulses->setMaxNbPulses(4294967295u);
    sc.addItsAdditionalMonitoringCondition(pulses);
    MonitoringRehit* rehit = new MonitoringRehit();
    sc.addItsAdditionalMonitoringCondition(rehit);
    MonitoringAngle* extraAngle = new MonitoringAngle();
    extraAngle->setRMaxAngle(999);
    sc.addItsAdditionalMonitoringCondition(extraAngle);

    struct
    {
        unsigned int id;
        bool found;
        double real;
    } cases[] = {
        {540, true, 42},  {541, true, 0},  {555, false, 0}, // kind 13 is not searched by the base lookup
        {557, true, 321}, {500, true, 1},  {563, true, 3},  {566, true, 4294967295.0},
        {522, true, 3},   {513, true, 0},  // the embedded angle window first
    };
    for (const auto& c : cases)
    {
        double v = -1;
        EXPECT_EQ(sc.find(c.id, v), c.found) << c.id;
        EXPECT_EQ(v, c.found ? c.real : -1) << c.id;
    }
    int integer = 0;
    EXPECT_TRUE(sc.find(566u, integer));
    EXPECT_EQ(integer, -1); // the same 32 bits

    TestStop back(0);
    const std::vector<std::string> relations = roundTrip(sc, back);
    EXPECT_EQ(relations.size(), 10u);
    EXPECT_EQ(relations[6], "itsAdditionalMonitoringCondition/Monitoring2ndSensor");
    EXPECT_TRUE(back == sc);
    TestStop copy(0);
    copy = sc;
    EXPECT_TRUE(copy == sc);
    copy.removeAdditionalMonitoringCondition(MONITORING_TIME)->setItsStopCondition(&back); // moves to back's list
    EXPECT_FALSE(copy == sc);
    EXPECT_EQ(back.getNbAdditionalMonitoringCondition(), 9);
}
