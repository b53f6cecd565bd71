#include "MonitoringTorqueRate.h"
#include "MonitoringYieldPoint.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

#include <limits>

using namespace programtest;

namespace
{
// A battery tool whose integer value of one torque unit is 1536 / calibration
// (153 for a calibration of 10), maximum torque 100.
ToolParameters rateTool(double calibration = 10)
{
    ToolParameters t;
    t.reset();
    t.getItsToolCharacteristics()->setTToolFamily(4);
    t.getItsToolCharacteristics()->setRToolMaximumTorque(100);
    t.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(calibration);
    return t;
}
} // namespace

TEST(MonitoringTorqueRate, LimitWithoutWrapOrDivisionByZero)
{
    MonitoringTorqueRate m;
    const ToolParameters plain = rateTool();
    EXPECT_EQ(plain.getTPMTorqueAsInteger(1.0), 153u);
    EXPECT_DOUBLE_EQ(m.getTorqueRateLimit(&plain), 2147483647.0 / 10026855.0); // 153 x 65535
    const ToolParameters fine = rateTool(0.0192); // 80000 per unit: the 32-bit product would wrap
    EXPECT_EQ(fine.getTPMTorqueAsInteger(1.0), 80000u);
    EXPECT_DOUBLE_EQ(m.getTorqueRateLimit(&fine), 2147483647.0 / 5242800000.0);
    ToolParameters none; // no integer value of one unit: nothing bounds the rate
    EXPECT_EQ(m.getTorqueRateLimit(&none), std::numeric_limits<double>::infinity());
}

TEST(MonitoringTorqueRate, CheckTable)
{
    // Window -214.1732..214.1732; tool maximum 100; no remove-fastener limit below it.
    const double w = 214.1732;
    struct Case
    {
        const char* name;
        int control;
        double max, min, threshold, ctxThreshold;
        unsigned int samples, back;
        bool backward, reportAll;
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"report all", 0, 10, -10, 50, 0, 16, 60, true, true, 0,
         {{0, 545, -w, w}, {0, 546, -w, w}, {0, 548, 1, 999}, {0, 568, 16, 999}, {0, 562, 0, 100}}, ""},
        {"crossed window", 0, 100, 200, 50, 0, 16, 60, false, false, 0x1, {{1, 545, 200, w}, {1, 546, -w, 100}},
         "Min TorqueRate: 200 should be <= 100"},
        {"max above the limit", 0, 214.18, -10, 50, 0, 16, 60, false, false, 0x100, {{256, 545, -w, w}},
         "Max TorqueRate: 214.18 should be <= 214.1732"},
        {"seating: no window", 10, 999, 999, 50, 0, 16, 60, false, true, 0, {{0, 548, 1, 999}, {0, 562, 0, 100}},
         ""},
        {"zero torque angle: no threshold", 9, 10, -10, 999, 0, 16, 60, false, true, 0,
         {{0, 545, -w, w}, {0, 546, -w, w}, {0, 548, 1, 999}}, ""},
        {"no samples", 0, 10, -10, 50, 0, 0, 60, false, false, 0x100, {{256, 548, 1, 999}},
         "TorqueRateSamplesNb: 0 should be >= 1"},
        {"1000 samples", 0, 10, -10, 50, 0, 1000, 60, false, false, 0x100, {{256, 548, 1, 999}},
         "TorqueRateSamplesNb: 1000 should be <= 999"},
        {"back angle below the samples", 0, 10, -10, 50, 0, 16, 10, true, false, 0x100, {{256, 568, 16, 999}},
         "uiTorqueRateBackAngle: 10 should be >= 16"},
        {"back angle unchecked without backward rate", 0, 10, -10, 50, 0, 16, 10, false, false, 0, {}, ""},
        {"threshold above 90 % of the tool", 0, 10, -10, 91, 0, 16, 60, false, false, 0x1, {{1, 562, 0, 90}},
         "TorqueRateThreshold: 91 should be <= 90"},
        {"threshold above 1.5 x the angle threshold", 0, 10, -10, 31, 20, 16, 60, false, false, 0x1,
         {{1, 562, 20, 30}}, "TorqueRateThreshold: 31 should be <= 30"},
        {"threshold below the angle threshold", 0, 10, -10, 19, 20, 16, 60, false, false, 0x100,
         {{256, 562, 20, 100}}, "TorqueRateThreshold: 19 should be >= 20"},
    };
    const CycleParameterPerSpindle spindle = makeSpindle();
    const ToolParameters tool = rateTool();
    for (const Case& c : cases)
    {
        TestStrategy strategy(0, 0);
        strategy.setItsStopCondition(new TestStop(c.control));
        MonitoringTorqueRate* m = new MonitoringTorqueRate();
        strategy.addItsAdditionalMonitoringCondition(m);
        m->setRAbortMaxTorqueRate(c.max);
        m->setRAbortMinTorqueRate(c.min);
        m->setRTorqueRateThreshold(c.threshold);
        m->setRCtxAngleThreshold(c.ctxThreshold);
        m->setUiTorqueRateSamplesNb(c.samples);
        m->setUiTorqueRateBackAngle(c.back);
        m->setBBackwardTorqueRate(c.backward);
        CheckRun run;
        runCheck(run, m, tool, spindle, c.reportAll);
        EXPECT_EQ(run.status, c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        expectCheckLog(run.out, "MonitoringTorqueRate", "check", c.log, c.name);
    }

    ToolParameters winch = makeTool(Cabled);
    winch.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    MonitoringTorqueRate alone;
    alone.setUiTorqueRateSamplesNb(0);
    CheckReport report;
    int status = 0;
    testing::internal::CaptureStdout();
    alone.check(&winch, &spindle, &status, &report, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Option not authorized for VOSKA tool"), std::string::npos);
    EXPECT_EQ(status, 0x100000);
    expectMessages(report, {{1048576, 447, 0, 0}}, -1, "winch");
}

TEST(MonitoringTorqueRate, DefaultsByControlTypeKeysAndIdentifiers)
{
    const ToolParameters tool = makeTool(Cabled, 40);
    for (int control : {10, 4})
    {
        TestStop sc(control);
        MonitoringTorqueRate* m = new MonitoringTorqueRate();
        sc.addItsAdditionalMonitoringCondition(m);
        m->setUiTorqueRateSamplesNb(3);
        m->setBBackwardTorqueRate(true);
        m->setRAbortMaxTorqueRate(9);
        m->initDefaultValue(nullptr, true);
        EXPECT_EQ(m->getRAbortMaxTorqueRate(), 9);
        m->initDefaultValue(&tool, false);
        EXPECT_DOUBLE_EQ(m->getRTorqueRateThreshold(), control == 10 ? 2.0 : 0.0);
        EXPECT_EQ(m->getRAbortMaxTorqueRate(), 0);
        EXPECT_EQ(m->getUiTorqueRateSamplesNb(), 16u);
        EXPECT_EQ(m->getUiTorqueRateBackAngle(), 60u);
        EXPECT_FALSE(m->getBBackwardTorqueRate());
        testing::internal::CaptureStdout();
        m->initDefaultValue(nullptr, false);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("|initDefaultValue|no tool parameter"),
                  std::string::npos);
        EXPECT_EQ(m->getRTorqueRateThreshold(), control == 10 ? 5.0 : 0.0);
    }

    MonitoringTorqueRate m;
    m.setUiTorqueRateBackAngle(4294967295u);
    RecordingSerializer s;
    m.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "rAbortMaxTorqueRate"},
                                                                   {2, "rAbortMinTorqueRate"},
                                                                   {3, "uiTorqueRateSamplesNb"},
                                                                   {4, "rTorqueRateThreshold"},
                                                                   {5, "bBackwardTorqueRate"},
                                                                   {6, "uiTorqueRateBackAngle"}}));
    MonitoringTorqueRate back;
    back.unserializeAttributes(s);
    EXPECT_TRUE(back == m);
    int integer = 0;
    EXPECT_TRUE(back.getParameterValue(568u, integer));
    EXPECT_EQ(integer, -1);
    double real = 0;
    EXPECT_TRUE(back.getParameterValue(568u, real));
    EXPECT_EQ(real, 4294967295.0);
    EXPECT_TRUE(back.getParameterValue(548u, real));
    EXPECT_EQ(real, 16.0);
}

TEST(MonitoringYieldPoint, CheckDefaultsAndKeys)
{
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    struct Case
    {
        const char* name;
        double max, min, plastic;
        bool reportAll;
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"report all", 10, 5, 100, true, 0, {{0, 431, 0, 99999}}, ""},
        {"crossed window", 10, 20, 100, false, 0x1, {{1, 546, -1, -1, 13}}, "Min TorqueRate: 20 > MaxTorqueRate: 10"},
        {"plastic angle above the abort angle", 10, 5, 200, false, 0x1, {{1, 431, 0, 180}},
         "rTargetPlasticAngle: 200 should be <= 180"},
        {"plastic angle above the ceiling", 10, 5, 100000, false, 0x100, {{256, 431, 0, 99999}},
         "rTargetPlasticAngle: 100000 should be <= 99999"},
        {"negative plastic angle", 10, 5, -1, false, 0x100, {{256, 431, 0, 99999}},
         "rTargetPlasticAngle: -1 should be >= 0"},
    };
    for (const Case& c : cases)
    {
        TestStrategy strategy(0, 0);
        strategy.setItsStopCondition(new TestStop(5));
        strategy.getItsStopCondition()->getItsMonitoringAngle()->setRMaxAngle(360);
        MonitoringYieldPoint* m = new MonitoringYieldPoint();
        strategy.addItsAdditionalMonitoringCondition(m);
        m->setRCtxAbortAngle(180);
        m->setRAbortMaxTorqueRate(c.max);
        m->setRAbortMinTorqueRate(c.min);
        m->setRTargetPlasticAngle(c.plastic);
        CheckRun run;
        runCheck(run, m, tool, spindle, c.reportAll);
        EXPECT_EQ(run.status, c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        expectCheckLog(run.out, "MonitoringYieldPoint", "MonitoringYieldPoint::check", c.log, c.name);
    }

    MonitoringYieldPoint alone;
    int status = 0;
    CheckReport report;
    testing::internal::CaptureStdout();
    alone.check(&tool, &spindle, &status, &report, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("getItsStopCondition is NULL"), std::string::npos);
    EXPECT_EQ(status, 0x2000);
    EXPECT_EQ(report.getMsgCount(), 0);

    EXPECT_EQ(alone.getRYieldRatio(), 50.0);
    alone.setRTargetPlasticAngle(7);
    alone.initDefaultValue(nullptr, true);
    EXPECT_EQ(alone.getRTargetPlasticAngle(), 7);
    alone.initDefaultValue(&tool, false);
    EXPECT_EQ(alone.getRYieldRatio(), 0.0);
    EXPECT_EQ(alone.getRTorqueRateSamplesNb(), 16.0);
    EXPECT_EQ(alone.getTEnumYieldPointMonitoring(), 2);

    RecordingSerializer s;
    alone.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "rAbortMaxTorqueRate"},
                                                                   {2, "rAbortMinTorqueRate"},
                                                                   {3, "rTargetPlasticAngle"},
                                                                   {4, "rTorqueRateSamplesNb"},
                                                                   {5, "rYieldRatio"},
                                                                   {6, "tEnumYieldPointMonitoring"},
                                                                   {7, "tEnumYieldRatio"}}));
    MonitoringYieldPoint copy(alone);
    EXPECT_TRUE(copy == alone);
    copy.setTEnumYieldRatio(2);
    EXPECT_FALSE(copy == alone);
    double v = 0;
    EXPECT_FALSE(copy.getParameterValue(554u, v));
    EXPECT_TRUE(copy.getParameterValue(552u, v));
}
