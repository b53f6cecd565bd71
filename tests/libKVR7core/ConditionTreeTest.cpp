#include "ControlTorque.h"
#include "Monitoring2ndPartAngle.h"
#include "Monitoring2ndSensor.h"
#include "MonitoringCurrent.h"
#include "MonitoringPulses.h"
#include "MonitoringRehit.h"
#include "MonitoringRundownAngle.h"
#include "MonitoringSlipOff.h"
#include "MonitoringStickSlip.h"
#include "MonitoringTime.h"
#include "MonitoringTorqueRate.h"
#include "MonitoringTorqueRatio.h"
#include "MonitoringYieldPoint.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

using namespace programtest;

namespace
{
// A tightening strategy's torque stop condition with one monitor of every
// additional kind, all defaulted from the tool.
void buildTree(TestStrategy& strategy, const ToolParameters& tool)
{
    strategy.setItsStopCondition(new ControlTorque());
    for (MonitoringCondition* m : std::vector<MonitoringCondition*>{
             new MonitoringCurrent(), new MonitoringSlipOff(), new MonitoringStickSlip(), new MonitoringYieldPoint(),
             new MonitoringTorqueRate(), new Monitoring2ndPartAngle(), new Monitoring2ndSensor(0, 0, 0, 0, 1),
             new MonitoringRehit(), new MonitoringTime(), new MonitoringTorqueRatio(), new MonitoringRundownAngle(),
             new MonitoringPulses()})
        strategy.addItsAdditionalMonitoringCondition(m);
    strategy.initDefaultValue(&tool, false);
}
} // namespace

TEST(ConditionTree, DefaultsFromABatteryAndACabledToolCheckCopyAndRoundTrip)
{
    // Tool maximum 50: target 25, abort 50. The constructed defaults draw
    // the same messages on both tools: the angle threshold (2.5 under 7.5),
    // the torque window (50 over 1.15 x 25, 0 under 0.85 x 25), the torque-rate
    // threshold (0 under the angle threshold 2.5) and the rehit threshold
    // (2.5 over 0.3 x 5, reported without step type).
    const std::vector<Msg> expected = {{1, 512, 7.5, 15},
                                       {1, 542, 25, 28.75},
                                       {1, 543, 21.25, 25},
                                       {256, 562, 2.5, 50},
                                       {1, 10902, 0, 1.5}};
    struct Case
    {
        const char* name;
        Kind tool;
    } cases[] = {{"cabled", Cabled}, {"battery", Battery}};
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        const CycleParameterPerSpindle spindle = makeSpindle();
        TestStrategy strategy(0, 0);
        buildTree(strategy, tool);
        StopCondition* sc = strategy.getItsStopCondition();
        ASSERT_EQ(sc->getNbAdditionalMonitoringCondition(), 12) << c.name;

        TestStrategy copy(strategy); // before any check: context reals all 0
        EXPECT_TRUE(copy == strategy) << c.name;
        EXPECT_NE(copy.getItsStopCondition(), sc);

        CheckReport report;
        int status = 0;
        testing::internal::CaptureStdout();
        strategy.check(&tool, &spindle, &status, &report, false);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0x101) << c.name;
        const std::vector<const CheckMsg*> got = messages(report);
        ASSERT_EQ(got.size(), expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_EQ(got[i]->getStatus(), expected[i].flags) << c.name << " #" << i;
            EXPECT_EQ(got[i]->getParameter(), expected[i].parameter) << c.name << " #" << i;
            EXPECT_DOUBLE_EQ(got[i]->getMin(), expected[i].min) << c.name << " #" << i;
            EXPECT_DOUBLE_EQ(got[i]->getMax(), expected[i].max) << c.name << " #" << i;
            EXPECT_EQ(got[i]->getStepType(), expected[i].parameter == 10902 ? -1 : 0) << c.name << " #" << i;
        }

        EXPECT_TRUE(copy == strategy) << c.name; // the check only refreshed context reals

        TestStrategy back;
        roundTrip(strategy, back);
        ASSERT_NE(back.getItsStopCondition(), nullptr);
        EXPECT_EQ(back.getItsStopCondition()->getClassName(), "ControlTorque");
        EXPECT_EQ(back.getItsStopCondition()->getItsStrategy(), &back);
        EXPECT_EQ(back.getItsStopCondition()->getNbAdditionalMonitoringCondition(), 12);
        EXPECT_TRUE(back == strategy) << c.name;

        copy = back; // replaces the whole tree with clones
        EXPECT_TRUE(copy == strategy) << c.name;
    }
}
