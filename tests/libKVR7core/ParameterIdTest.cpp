#include "BrakeStep.h"
#include "ControlTorque.h"
#include "ExternalToolStep.h"
#include "JogStep.h"
#include "LooseningOnNOKStep.h"
#include "LooseningStep.h"
#include "Monitoring2ndSensor.h"
#include "MonitoringTime.h"
#include "MonitoringYieldPoint.h"
#include "ProgramTestTools.h"
#include "ResidualTorqueAngleStep.h"
#include "SocketReleaseStep.h"
#include "SpindlePrg.h"
#include "TighteningStep.h"
#include "VibrationOnNOKStep.h"

#include <gtest/gtest.h>

#include <functional>

using namespace programtest;

namespace
{
std::string capture(const std::function<void()>& f)
{
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

enum Step
{
    Tightening,
    Loosening,
    Jog,
    Release,
    LooseningOnNOK,
    VibrationOnNOK,
    External,
    Brake,
    Residual
};

// A program holding one step of most classes, with values that tell where
// an identifier is read.
void build(SpindlePrg& prg)
{
    ToolParameters tool = makeTool(Cabled);
    TighteningStep* tightening = new TighteningStep(0);
    LooseningStep* loosening = new LooseningStep(0);
    ResidualTorqueAngleStep* residual = new ResidualTorqueAngleStep(14);
    residual->getItsResidualTorqueAngleStrategy()->setItsStopCondition(new TestStop(14));
    std::vector<SpindleAction*> steps = {tightening,
                                         loosening,
                                         new JogStep(),
                                         new SocketReleaseStep(),
                                         new LooseningOnNOKStep(),
                                         new VibrationOnNOKStep(),
                                         new ExternalToolStep(0),
                                         new BrakeStep(13),
                                         residual};
    capture(
        [&]
        {
            for (SpindleAction* s : steps)
            {
                s->initDefaultValue(&tool, false);
                prg.addItsSpindleAction(s);
            }
        });
    tightening->setStepNumber(3);
    tightening->getItsTighteningMotorCtrl()->setRSpeed(49.9);
    auto* stop = static_cast<ControlTorque*>(tightening->getItsTighteningStrategy()->getItsStopCondition());
    stop->setRTargetTorque(12.5);
    stop->setRAbortAngle(720);
    stop->getItsMonitoringAngle()->setRMaxAngle(33);
    MonitoringTime* first = new MonitoringTime();
    first->setRMaxTime(4);
    MonitoringTime* second = new MonitoringTime();
    second->setRMaxTime(5);
    tightening->addItsAdditionalMonitoringCondition(first);
    tightening->addItsAdditionalMonitoringCondition(second);
    tightening->addItsAdditionalMonitoringCondition(new MonitoringYieldPoint());
    loosening->getItsLooseningStrategy()->getItsStopCondition()->setRAbortTorque(-3.7);
    loosening->setRReleaseAngleAfterClutching(359.6);
    residual->getStrategy()->getItsStopCondition()->setRAbortAngle(90);
    static_cast<BrakeStep*>(steps[Brake])->getItsTighteningMotorCtrl()->setRRundownSpeed(321);
}
} // namespace

TEST(ParameterId, ReadsEachRangeThroughTheProgramsSteps)
{
    SpindlePrg prg;
    build(prg);
    struct Case
    {
        Step step;
        unsigned id;
        bool found;
        double real;
        int integer;
    } cases[] = {
        {Tightening, 100, true, 10, 10},   // step base
        {Tightening, 114, true, 3, 3},     // macro step number
        {Tightening, 117, false, -1, -1},  // a check code, no value
        {Tightening, 204, true, 49.9, 49}, // motor control base, truncated
        {Tightening, 212, true, 0, 0},     // tightening motor control
        {Tightening, 208, false, -1, -1},  // names no value
        {Tightening, 221, true, 50, 50},
        {Tightening, 400, true, 720, 720}, // stop condition, tightening strategy
        {Tightening, 401, false, -1, -1},  // not under a tightening strategy
        {Tightening, 414, true, 12.5, 12},
        {Tightening, 428, true, 0, 0},    // control type
        {Tightening, 513, true, 33, 33},  // embedded angle monitor
        {Tightening, 540, true, 4, 4},    // the first time monitor answers
        {Tightening, 552, false, -1, -1}, // yield point: a kind ControlTorque does not search
        {Loosening, 160, true, 359.6, 359},
        {Loosening, 204, true, 80, 80},
        {Loosening, 401, true, -3.7, -3}, // under a loosening strategy
        {Loosening, 400, false, -1, -1},
        {Jog, 203, true, 1, 1},
        {Jog, 212, false, -1, -1},
        {Jog, 563, false, -1, -1}, // no sensor source yet
        {Jog, 400, false, -1, -1},
        {Release, 201, true, 5, 5},
        {Release, 102, true, 1, 1},
        {LooseningOnNOK, 201, true, 30, 30},
        {LooseningOnNOK, 300, false, -1, -1},
        {VibrationOnNOK, 218, true, 2.5, 2},
        {External, 414, true, 25, 25},
        {External, 428, true, 0, 0},
        {External, 150, true, 215, 215},
        {External, 153, true, 1, 1},
        {Brake, 216, true, 321, 321},
        {Brake, 400, false, -1, -1}, // its stop-condition classes are not held
        {Residual, 400, true, 90, 90},
        {Residual, 116, true, 0, 0},
    };
    for (const Case& c : cases)
    {
        const SpindleAction* step = prg.getItsSpindleAction()[c.step];
        double real = -1;
        int integer = -1;
        EXPECT_EQ(step->getParameterValue(c.id, real), c.found) << step->getClassName() << " " << c.id;
        EXPECT_EQ(step->getParameterValue(c.id, integer), c.found) << step->getClassName() << " " << c.id;
        EXPECT_DOUBLE_EQ(real, c.real) << step->getClassName() << " " << c.id;
        EXPECT_EQ(integer, c.integer) << step->getClassName() << " " << c.id;
    }

    // The base lookup of a residual step logs what it does not know.
    double v = -1;
    const std::string out =
        capture([&] { EXPECT_FALSE(prg.getItsSpindleAction()[Residual]->getParameterValue(414u, v)); });
    EXPECT_NE(out.find("StopCondition|L"), std::string::npos);
    EXPECT_NE(out.find("|find|unable to find 414"), std::string::npos);

    // A copy of the program answers the same.
    SpindlePrg copy(prg);
    for (const Case& c : cases)
    {
        double a = -1, b = -1;
        EXPECT_EQ(copy.getItsSpindleAction()[c.step]->getParameterValue(c.id, a),
                  prg.getItsSpindleAction()[c.step]->getParameterValue(c.id, b));
        EXPECT_DOUBLE_EQ(a, b);
    }
}

TEST(ParameterId, JogStepWrittenByIdentifier)
{
    enum class ExternalStop
    {
        None = 0,
        Stop = 3
    };
    enum class RotationDirection
    {
        CW = 0,
        CCW = 1
    };
    // The writes a battery-tool session makes to build its jog step.
    JogStep step;
    EXPECT_TRUE(step.findAndSet(202u, 0.2));
    EXPECT_TRUE(step.findAndSet(200u, 0.3));
    EXPECT_TRUE(step.findAndSet(203u, 4u));
    EXPECT_TRUE(step.findAndSet(201u, 45.0));
    EXPECT_TRUE(step.findAndSet(218u, 1.5));
    EXPECT_TRUE(step.findAndSet(204u, 60.0));
    EXPECT_TRUE(step.findAndSet(205u, 0.25));
    EXPECT_TRUE(step.findAndSet(206u, ExternalStop::Stop));
    EXPECT_TRUE(step.findAndSet(207u, RotationDirection::CCW));
    const JogMotorCtrl* m = step.getItsJogMotorCtrl();
    EXPECT_DOUBLE_EQ(m->getRPostJogDelay(), 0.2);
    EXPECT_DOUBLE_EQ(m->getRRepetitionDelay(), 0.3);
    EXPECT_EQ(m->getUiRepetitions(), 4u);
    EXPECT_DOUBLE_EQ(m->getRRotationAngle(), 45);
    EXPECT_DOUBLE_EQ(m->getRStopTorque(), 1.5);
    EXPECT_DOUBLE_EQ(m->getRSpeed(), 60);
    EXPECT_DOUBLE_EQ(m->getRTransitionTime(), 0.25);
    EXPECT_EQ(m->getTEnumExternalStop(), 3);
    EXPECT_EQ(m->getTEnumRotationDirection(), 1);

    EXPECT_TRUE(step.findAndSet(118u, 0.5));
    EXPECT_TRUE(step.getBIgnoreNokForFinalReporting());
    EXPECT_FALSE(step.findAndSet(114u, 5.0));
    EXPECT_EQ(step.getStepNumber(), 0);

    int source = -1;
    EXPECT_FALSE(step.getParameterValue(563u, source));
    EXPECT_TRUE(step.findAndSet(563u, 2.9));
    EXPECT_TRUE(step.getParameterValue(563u, source));
    EXPECT_EQ(source, 2);

    std::string out = capture([&] { EXPECT_FALSE(step.findAndSet(210u, 1.0)); });
    EXPECT_NE(out.find("MotorCtrl|L"), std::string::npos);
    EXPECT_NE(out.find("|findAndSet|unable to find 210"), std::string::npos);
    out = capture([&] { EXPECT_FALSE(step.findAndSet(300u, 1.0)); });
    EXPECT_EQ(out.find("unable to find"), std::string::npos);
    // A value that has no int form is refused and leaves the source as it was.
    EXPECT_FALSE(step.findAndSet(563u, std::nan("")));
    EXPECT_EQ(step.getESource(), 2);
}

TEST(ParameterId, AdditionalSensorOfARealStep)
{
    TighteningStep step(0);
    Monitoring2ndSensor* sensor = new Monitoring2ndSensor(1, 0.0, 0.0, 0.0, 1);
    step.addItsAdditionalMonitoringCondition(sensor);
    EXPECT_TRUE(step.isUsingAdditionalSensor());
    ToolParameters battery = makeTool(Battery);
    CycleParameterPerSpindle spindle = makeSpindle();
    CheckReport report;
    int status = 0;
    capture(
        [&] {
            step.checkToolAdaptedToSpindleActionRegardingAdditionalSensor(&battery, &status, &report, false);
        });
    EXPECT_EQ(status, 0x20000);
    expectMessages(report, {{0x20000, 500, -1, -1}}, 0, "battery tool with a sensor step");
    sensor->setEMode(0);
    EXPECT_FALSE(step.isUsingAdditionalSensor());
}
