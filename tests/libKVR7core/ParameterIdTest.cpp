#include "BrakeStep.h"
#include "ControlBrakeRundown.h"
#include "ControlPrevailing.h"
#include "ControlSeating.h"
#include "ControlSelfTap.h"
#include "ControlTorque.h"
#include "ControlTorqueANDAngle.h"
#include "ControlTorqueORAngle.h"
#include "ControlYieldPoint.h"
#include "ControlZeroTorqueAngle.h"
#include "ExternalToolStep.h"
#include "JogStep.h"
#include "LooseningOnNOKStep.h"
#include "LooseningStep.h"
#include "Monitoring2ndSensor.h"
#include "MonitoringTime.h"
#include "MonitoringYieldPoint.h"
#include "ObjectTreeRecording.h"
#include "PrevailingStep.h"
#include "ProgramTestTools.h"
#include "ResidualTorqueAngleStep.h"
#include "SelfTapStep.h"
#include "SocketReleaseStep.h"
#include "SpindlePrg.h"
#include "TighteningStep.h"
#include "VibrationOnNOKStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace programtest;

namespace
{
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
    std::vector<SpindleAction*> steps = {tightening,
                                         loosening,
                                         new JogStep(),
                                         new SocketReleaseStep(),
                                         new LooseningOnNOKStep(),
                                         new VibrationOnNOKStep(),
                                         new ExternalToolStep(0),
                                         new BrakeStep(13),
                                         residual};
    loggedBy(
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
    steps[Brake]->getStrategy()->getItsStopCondition()->setRAbortAngle(45);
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
        {Brake, 400, true, 45, 45},  // the braking control's abort angle
        {Brake, 404, false, -1, -1}, // a target angle belongs to the rundown control only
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
        loggedBy([&] { EXPECT_FALSE(prg.getItsSpindleAction()[Residual]->getParameterValue(414u, v)); });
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

    std::string out = loggedBy([&] { EXPECT_FALSE(step.findAndSet(210u, 1.0)); });
    EXPECT_NE(out.find("MotorCtrl|L"), std::string::npos);
    EXPECT_NE(out.find("|findAndSet|unable to find 210"), std::string::npos);
    out = loggedBy([&] { EXPECT_FALSE(step.findAndSet(300u, 1.0)); });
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
    loggedBy(
        [&] {
            step.checkToolAdaptedToSpindleActionRegardingAdditionalSensor(&battery, &status, &report, false);
        });
    EXPECT_EQ(status, 0x20000);
    expectMessages(report, {{0x20000, 500, -1, -1}}, 0, "battery tool with a sensor step");
    sensor->setEMode(0);
    EXPECT_FALSE(step.isUsingAdditionalSensor());
}

namespace
{
// The stop condition of a step, as its class.
template <class C> C* control(SpindleAction* step)
{
    return static_cast<C*>(step->getStrategy()->getItsStopCondition());
}

// Values that tell the fields apart; the abort limits are 700 and 11.
SpindleAction* withLimits(SpindleAction* step)
{
    StopCondition* c = step->getStrategy()->getItsStopCondition();
    c->setRAbortAngle(700);
    c->setRAbortTorque(11);
    return step;
}

template <class C> void setTorqueAngle(C* c)
{
    c->setRTargetAngle(90);
    c->setRTargetTorque(12.5);
    c->setBHoldTorqueEnabled(true);
    c->setRHoldTime(0.75);
    c->setRTorsionValue(2.5);
}
} // namespace

// Each control class answers its own identifiers through the step that
// holds it, under its strategy's conditions, then its monitors.
TEST(ParameterId, EachControlAnswersThroughItsStep)
{
    struct Id
    {
        unsigned id;
        bool found;
        double real;
        int integer;
    };
    struct Case
    {
        const char* name;
        std::function<SpindleAction*()> make;
        std::vector<Id> ids;
    } cases[] = {
        {"angle",
         []
         {
             SpindleAction* s = withLimits(new TighteningStep(1));
             control<ControlAngle>(s)->setRTargetAngle(90);
             control<ControlAngle>(s)->setRTorsionValue(2.5);
             auto* yield = new MonitoringYieldPoint();
             yield->setRYieldRatio(60);
             s->getStrategy()->addItsAdditionalMonitoringCondition(yield);
             return s;
         },
         {{428, true, 1, 1},
          {400, false, -1, -1},
          {401, true, 11, 11},
          {404, true, 90, 90},
          {441, true, 2.5, 2},
          {414, false, -1, -1},
          {552, true, 60, 60}}}, // kind 5 is searched by the angle control
        {"torque or angle",
         []
         {
             SpindleAction* s = withLimits(new TighteningStep(2));
             setTorqueAngle(control<ControlTorqueORAngle>(s));
             return s;
         },
         {{400, false, -1, -1},
          {401, false, -1, -1},
          {404, true, 90, 90},
          {414, true, 12.5, 12},
          {421, true, 1, 1},
          {422, true, 0, 0},
          {424, true, 0.75, 0},
          {441, true, 2.5, 2}}},
        {"torque and angle",
         []
         {
             SpindleAction* s = withLimits(new TighteningStep(3));
             setTorqueAngle(control<ControlTorqueANDAngle>(s));
             return s;
         },
         {{400, true, 700, 700}, {401, true, 11, 11}, {404, true, 90, 90}, {414, true, 12.5, 12}}},
        {"torque rate",
         []
         {
             SpindleAction* s = withLimits(new TighteningStep(4));
             control<ControlTorqueRate>(s)->setRTargetTorqueRate(3.5);
             control<ControlTorqueRate>(s)->setRAdditionalAngle(15);
             control<ControlTorqueRate>(s)->getItsMonitoringTorqueRate()->setRAbortMaxTorqueRate(8);
             return s;
         },
         {{426, true, 3.5, 3},
          {444, true, 15, 15},
          {545, true, 8, 8},
          {400, true, 700, 700},
          {401, true, 11, 11},
          {433, false, -1, -1}}},
        {"yield point",
         []
         {
             SpindleAction* s = withLimits(new TighteningStep(5));
             control<ControlYieldPoint>(s)->setUiYieldRatio(70);
             control<ControlYieldPoint>(s)->setRTorsionValue(1.5);
             return s;
         },
         {{433, true, 70, 70}, {441, true, 1.5, 1}, {426, false, -1, -1}, {400, true, 700, 700}}},
        {"zero torque angle",
         []
         {
             SpindleAction* s = withLimits(new TighteningStep(9));
             control<ControlZeroTorqueAngle>(s)->setRTorqueRateCalcAngle(45);
             control<ControlZeroTorqueAngle>(s)->setRTargetAngle(180);
             control<ControlZeroTorqueAngle>(s)->getItsMonitoringTorqueRate()->setRAbortMinTorqueRate(0.5);
             return s;
         },
         {{428, true, 9, 9},
          {446, true, 45, 45},
          {404, true, 180, 180},
          {546, true, 0.5, 0},
          {400, false, -1, -1}}},
        {"seating",
         []
         {
             SpindleAction* s = withLimits(new TighteningStep(10));
             control<ControlSeating>(s)->setRTargetTorqueRate(2);
             control<ControlSeating>(s)->setRDelay(0.25);
             control<ControlSeating>(s)->setTOffsetMode(1);
             return s;
         },
         {{426, true, 2, 2}, {442, true, 0.25, 0}, {443, true, 1, 1}, {433, false, -1, -1}}},
        {"external tool, yield point",
         []
         {
             SpindleAction* s = new ExternalToolStep(5);
             control<ControlYieldPoint>(s)->setUiYieldRatio(40);
             return s;
         },
         {{428, true, 5, 5}, {433, true, 40, 40}}},
        {"loosening by angle",
         []
         {
             SpindleAction* s = withLimits(new LooseningStep(1));
             control<ControlAngle>(s)->setRTargetAngle(270);
             return s;
         },
         {{404, true, 270, 270}, {401, true, 11, 11}, {400, false, -1, -1}, {428, false, -1, -1}}},
        {"self-tap standard",
         []
         {
             SpindleAction* s = withLimits(new SelfTapStep(0));
             control<ControlSelfTap>(s)->setREndAngle(360);
             control<ControlSelfTap>(s)->setRMaxSelfTap1(9);
             control<ControlSelfTap>(s)->setRTargetTorque(4);
             return s;
         },
         {{417, true, 360, 360},
          {401, true, 11, 11},
          {400, false, -1, -1},
          {414, false, -1, -1},
          {525, false, -1, -1}}},
        {"self-tap advanced",
         []
         {
             SpindleAction* s = withLimits(new SelfTapStep(1));
             control<ControlSelfTap>(s)->setREndAngle(360);
             control<ControlSelfTap>(s)->setRMaxSelfTap1(9);
             control<ControlSelfTap>(s)->setRSelfTapThreshold2(1.25);
             control<ControlSelfTap>(s)->setRTargetTorque(4);
             return s;
         },
         {{525, true, 9, 9},
          {534, true, 1.25, 1},
          {400, true, 700, 700},
          {414, true, 4, 4},
          {417, false, -1, -1}}},
        {"prevailing forward",
         []
         {
             SpindleAction* s = withLimits(new PrevailingStep(0));
             control<ControlPrevailing>(s)->setREndValue(6);
             control<ControlPrevailing>(s)->setTEnumStart(2);
             control<ControlPrevailing>(s)->setTEnumResult(4);
             control<ControlPrevailing>(s)->setTEnumPrevailingTorqueOffset(3); // above its largest code
             control<ControlPrevailing>(s)->setRAngleDelay(5);
             return s;
         },
         {{411, true, 6, 6},
          {416, true, 2, 2},
          {438, true, 4, 4},
          {437, false, -1, -1},
          {400, false, -1, -1},
          {414, false, -1, -1},
          {450, false, -1, -1}}},
        {"prevailing control torque",
         []
         {
             SpindleAction* s = withLimits(new PrevailingStep(2));
             control<ControlPrevailing>(s)->setUiAngularSample(32);
             control<ControlPrevailing>(s)->setRAngleDelay(5);
             control<ControlPrevailing>(s)->setRAbortTorqueMax(20);
             control<ControlPrevailing>(s)->setREndValue(6);
             return s;
         },
         {{449, true, 32, 32},
          {450, true, 5, 5},
          {407, true, 20, 20},
          {400, true, 700, 700},
          {411, false, -1, -1},
          {409, false, -1, -1}}},
        {"brake rundown",
         []
         {
             SpindleAction* s = withLimits(new BrakeStep(12));
             control<ControlBrakeRundown>(s)->setRTargetAngle(30);
             return s;
         },
         {{404, true, 30, 30}, {401, true, 11, 11}, {400, false, -1, -1}}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<SpindleAction> step(c.make());
        for (const Id& i : c.ids)
        {
            double real = -1;
            int integer = -1;
            EXPECT_EQ(step->getParameterValue(i.id, real), i.found) << c.name << " " << i.id;
            EXPECT_EQ(step->getParameterValue(i.id, integer), i.found) << c.name << " " << i.id;
            EXPECT_DOUBLE_EQ(real, i.real) << c.name << " " << i.id;
            EXPECT_EQ(integer, i.integer) << c.name << " " << i.id;
        }
    }

    // The torque-rate family hands what it does not know to the base, which
    // logs it.
    TighteningStep rate(4);
    double v = -1;
    const std::string out = loggedBy([&] { EXPECT_FALSE(rate.getParameterValue(414u, v)); });
    EXPECT_NE(out.find("|find|unable to find 414"), std::string::npos);
    // A self-tap step whose strategy holds another control reads nothing.
    SelfTapStep foreign(0);
    StopCondition* own = foreign.getStrategy()->getItsStopCondition();
    foreign.getStrategy()->setItsStopCondition(new ControlTorque());
    delete own;
    EXPECT_FALSE(foreign.getParameterValue(414u, v));
}

// Without a target torque, an angle step aims at the middle of its torque
// window.
TEST(ParameterId, TargetTorqueOfAnAngleStepIsTheMiddleOfItsWindow)
{
    TighteningStep angle(1);
    MonitoringTorque* window = angle.getStrategy()->getItsStopCondition()->getItsMonitoringTorque();
    window->setRMaxTorque(30);
    window->setRMinTorque(20);
    EXPECT_DOUBLE_EQ(angle.getTargetTorque(), 25);
    TighteningStep orAngle(2);
    control<ControlTorqueORAngle>(&orAngle)->setRTargetTorque(12);
    EXPECT_DOUBLE_EQ(orAngle.getTargetTorque(), 12);
}
