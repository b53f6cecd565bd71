#include "ControlBrakeRundown.h"
#include "ControlBraking.h"
#include "ControlResidualTorqueAngle.h"
#include "ControlTestTools.h"
#include "MonitoringTime.h"

#include <gtest/gtest.h>

using namespace controltest;

TEST(ControlBrakeRundown, UpperBoundsOnly)
{
    // Tool maximum 50: abort torque up to 55 or the remove-fastener limit.
    struct Case
    {
        const char* name;
        ToolParameters tool;
        double removeLimit, abortTorque, angle;
        bool reportAll;
        int status;
        std::vector<Msg> rundown; // ids 401 and 404
        const char* log;
    } cases[] = {
        {"in range, report all",
         makeTool(Cabled),
         1000,
         55,
         150,
         true,
         0,
         {{0, 401, 0, 55}, {0, 404, 0, 99999}},
         ""},
        {"abort 0.001 above 1.1 x the tool",
         makeTool(Cabled),
         1000,
         55.001,
         150,
         false,
         0x100,
         {{0x100, 401, 0, 55}},
         "AbortTorque: 55.001 should be <= 55"},
        {"negative values have no lower bound", makeTool(Cabled), 1000, -5, -10, false, 0, {}, ""},
        {"the remove-fastener limit is the smaller bound",
         makeTool(Cabled),
         30,
         40,
         150,
         false,
         0x100,
         {{0x100, 401, 0, 30}},
         "AbortTorque: 40 should be <= 30"},
        {"99999 passes on 5-digit limits", makeTool(Cabled), 1000, 10, 99999, false, 0, {}, ""},
        {"99999 fails on 16-bit limits, both rules report",
         makeTool(Family6),
         1000,
         60,
         99999,
         false,
         0x300,
         {{0x100, 401, 0, 55}, {0x200, 404, 0, 65535}},
         "TargetAngle: 99999 should be <= 65535"},
    };
    for (const Case& c : cases)
    {
        const CycleParameterPerSpindle spindle = makeSpindle(c.removeLimit);
        Owned<ControlBrakeRundown> o(0, 9);
        o->setRAbortTorque(c.abortTorque);
        o->setRTargetAngle(c.angle);
        ControlRun r;
        run(r, o.get(), &c.tool, &spindle, c.reportAll);
        EXPECT_EQ(r.status & c.status, c.status) << c.name;
        expectMessages(r.own, c.rundown, 9, c.name);
        expectCheckLog(r.out, "ControlBrakeRundown", "ControlBrakeRundown::check", c.log, c.name);

        // The braking control checks its abort angle in place of the target angle.
        Owned<ControlBraking> b(0, 9);
        b->setRAbortTorque(c.abortTorque);
        b->setRAbortAngle(c.angle);
        ControlRun rb;
        run(rb, b.get(), &c.tool, &spindle, c.reportAll);
        std::vector<Msg> braking = c.rundown;
        for (Msg& m : braking)
            if (m.parameter == 404)
                m.parameter = 400;
        expectMessages(rb.own, braking, 9, std::string("braking: ") + c.name);
    }
}

TEST(ControlBrakeRundown, MissingInputsAndMonitorContext)
{
    const ToolParameters tool = makeTool(Cabled);
    ControlBrakeRundown c;
    c.setRTargetAngle(77);
    c.setRAbortAngle(500);
    c.addItsAdditionalMonitoringCondition(new MonitoringTime());
    ControlRun r;
    run(r, &c, &tool, nullptr, true);
    EXPECT_EQ(r.status & 0x2000, 0x2000);
    EXPECT_EQ(r.own.getMsgCount(), 0);
    EXPECT_EQ(c.getItsMonitoringAngle()->getRCtxTargetAngle(), 77);
    EXPECT_EQ((*c.beginAdditionalMonitoringCondition())->getRCtxTargetAngle(), 77);
    EXPECT_EQ((*c.beginAdditionalMonitoringCondition())->getRCtxAbortAngle(), 500);

    ControlBraking b;
    b.addItsAdditionalMonitoringCondition(new MonitoringTime());
    ControlRun rb;
    run(rb, &b, &tool, nullptr, false);
    EXPECT_EQ(rb.status & 0x2000, 0x2000);
    expectCheckLog(rb.out, "ControlBraking", "ControlBraking::check", "Bad tool parameter", "braking");
}

TEST(ControlBrakeRundown, DefaultsCloneAndEquality)
{
    const ToolParameters tool = makeTool(Cabled, 40);
    ControlBrakeRundown r;
    r.setRAbortAngle(5);
    r.initDefaultValue(&tool, false);
    EXPECT_EQ(r.getRTargetAngle(), 150);
    EXPECT_EQ(r.getRAbortTorque(), 40);
    EXPECT_EQ(r.getRAbortAngle(), 5);
    testing::internal::CaptureStdout();
    r.initDefaultValue(nullptr, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no tool parameter"), std::string::npos);
    EXPECT_EQ(r.getRAbortTorque(), 10);

    ControlBraking b;
    b.setRAbortTorque(3);
    b.initDefaultValue(nullptr, true);
    EXPECT_EQ(b.getRAbortAngle(), 1000);
    EXPECT_EQ(b.getRAbortTorque(), 3);
    EXPECT_EQ(b.getControlType(), 13);
    EXPECT_EQ(r.getControlType(), 12);

    r.setResetNbPulses(false);
    r.addItsAdditionalMonitoringCondition(new MonitoringTime());
    std::unique_ptr<StopCondition> copy(r.clone());
    EXPECT_TRUE(*copy == r);
    EXPECT_EQ(static_cast<ControlBrakeRundown*>(copy.get())->getRTargetAngle(), 150);
    EXPECT_EQ(copy->getNbAdditionalMonitoringCondition(), 1);
    static_cast<ControlBrakeRundown*>(copy.get())->setRTargetAngle(151);
    EXPECT_TRUE(*copy != r);

    // Same base part, other class.
    ControlBraking braking;
    ControlBrakeRundown rundown;
    EXPECT_FALSE(rundown == braking);
    ControlBrakeRundown back;
    r.setRTargetAngle(33.5);
    roundTrip(r, back);
    EXPECT_TRUE(back == r);
}

TEST(ControlResidualTorqueAngle, OnlyTheMonitorsReport)
{
    ControlResidualTorqueAngle c;
    EXPECT_EQ(c.getControlType(), 14);
    EXPECT_EQ(c.getEAssociatedFMId(), 54);
    EXPECT_TRUE(c.getResetNbPulses());
    EXPECT_EQ(c.getRAbortTorque(), 0);
    RecordingSerializer keys;
    c.serializeAttributes(keys);
    EXPECT_EQ(keys.written,
              (std::vector<std::pair<int, std::string>>{
                  {1, "rAbortAngle"}, {2, "rAbortTorque"}, {3, "ResetNbPulses"}, {4, "eAssociatedFMId"}}));

    const ToolParameters tool = makeTool(Cabled, 40);
    c.setRAbortTorque(999);
    c.setRAbortAngle(-3);
    c.initDefaultValue(&tool, false);
    EXPECT_EQ(c.getRAbortTorque(), 999);
    EXPECT_EQ(c.getRAbortAngle(), -3);

    const CycleParameterPerSpindle spindle = makeSpindle();
    c.addItsAdditionalMonitoringCondition(new MonitoringTime());
    ControlRun r;
    run(r, &c, &tool, &spindle, true, 0, 10000);
    EXPECT_EQ(r.own.getMsgCount(), r.report.getMsgCount());
    for (const CheckMsg* m : messages(r.report))
        EXPECT_GE(m->getParameter(), 500) << "only monitors report";
    EXPECT_EQ((*c.beginAdditionalMonitoringCondition())->getRCtxAbortTorque(), 999);

    ControlRun missing;
    run(missing, &c, &tool, nullptr, false);
    EXPECT_EQ(missing.status & 0x2000, 0x2000);
    expectCheckLog(missing.out, "ControlResidualTorqueAngle", "ControlResidualTorqueAngle::check",
                   "Bad tool parameter", "missing");

    ControlResidualTorqueAngle other;
    other.setEAssociatedFMId(1);
    other = c;
    EXPECT_TRUE(other == c);
    EXPECT_EQ(other.getEAssociatedFMId(), 54);
    ControlBraking braking;
    braking.setEAssociatedFMId(54);
    ControlResidualTorqueAngle fresh;
    EXPECT_FALSE(fresh == braking);
}
