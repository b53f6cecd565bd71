#include "BTFramePsetV57.h"
#include "PsetFrameTestTools.h"
#include "PsetV57Reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace psetframetest;

namespace TestPsetV57Reference
{
using psetv57reference::Reference;

// Every step kind the frame writes, with variants of its motor and control.
struct Kind
{
    const char* name;
    std::function<SpindleAction*(int i)> make;
};

std::vector<Kind> kinds()
{
    return {
        {"tightening torque",
         [](int i)
         {
             TighteningStep* s = makeTightening(0, i % 4, i % 3 == 2 ? 0.5 : 0.0);
             StopCondition* sc = s->getItsTighteningStrategy()->getItsStopCondition();
             auto* time = new MonitoringTime();
             time->setRMinTime(0.1);
             time->setRMaxTime(2.5);
             sc->addItsAdditionalMonitoringCondition(time);
             auto* ratio = new MonitoringTorqueRatio();
             ratio->setRTorqueRatioLimit(1.255);
             sc->addItsAdditionalMonitoringCondition(ratio);
             auto* pulses = new MonitoringPulses();
             pulses->setMinNbPulses(3);
             pulses->setMaxNbPulses(300);
             sc->addItsAdditionalMonitoringCondition(pulses);
             return s;
         }},
        {"tightening angle", [](int i) { return makeTightening(1, (i + 1) % 4); }},
        {"tightening torque or angle", [](int i) { return makeTightening(2, (i + 2) % 4); }},
        {"tightening torque and angle",
         [](int i)
         {
             TighteningStep* s = makeTightening(3, (i + 3) % 4);
             auto* rehit = new MonitoringRehit();
             rehit->setRRehitThreshold(1.0);
             rehit->setRRehitAngle(15.0);
             rehit->setRRehitTorque(2.0);
             s->getItsTighteningStrategy()->getItsStopCondition()->addItsAdditionalMonitoringCondition(rehit);
             return s;
         }},
        {"loosening torque", [](int) { return makeLoosening(0); }},
        {"loosening angle", [](int) { return makeLoosening(1); }},
        {"jog", [](int i) { return makeJog(i % 2); }},
        {"prevailing forward angle-time", [](int) { return makePrevailing(0, 0, 1); }},
        {"prevailing forward time-angle", [](int) { return makePrevailing(0, 1, 0); }},
        {"prevailing forward none", [](int) { return makePrevailing(0, 2, 0); }},
        {"prevailing backward", [](int) { return makePrevailing(1); }},
        {"loosening on NOK", [](int) { return makeLooseningOnNok(); }},
        {"socket release", [](int) { return makeSocketRelease(); }},
        {"vibration on NOK", [](int) { return makeVibration(); }},
        {"external tool", [](int) { return new ExternalToolStep(); }},
    };
}

void expectSameAsReference(Inputs& in, const std::string& what)
{
    Reference ref;
    ref.build(in.program, in.bundle, in.runReverse, in.tool);
    BTFramePsetV57 frame;
    RhpBinary out;
    ASSERT_EQ(frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool), 0) << what;
    ASSERT_EQ(out.getSize(), 3122u) << what;
    int reported = 0;
    for (unsigned int i = 0; i < 3122 && reported < 10; ++i)
    {
        if (out.getData()[i] != ref.bytes[i])
        {
            ++reported;
            ADD_FAILURE() << what << ": byte " << i << " (block " << (i >= 104 ? (i - 104) / 299 : -1)
                          << " offset " << (i >= 104 ? (i - 104) % 299 : i) << ") is "
                          << int(out.getData()[i]) << ", the reference has " << int(ref.bytes[i]);
        }
    }
}

TEST(PsetV57Reference, OneStepOfEveryKind)
{
    for (const Kind& k : kinds())
    {
        Inputs in;
        in.add(k.make(0));
        expectSameAsReference(in, std::string("1 x ") + k.name);
    }
}

TEST(PsetV57Reference, TenStepsOfEveryKind)
{
    for (const Kind& k : kinds())
    {
        Inputs in;
        for (int i = 0; i < 10; ++i)
            in.add(k.make(i));
        expectSameAsReference(in, std::string("10 x ") + k.name);
    }
}

TEST(PsetV57Reference, TenStepsOfMixedKindsLinkEachToTheNext)
{
    const std::vector<Kind> all = kinds();
    for (std::size_t first = 0; first < all.size(); ++first)
    {
        Inputs in;
        for (std::size_t i = 0; i < 10; ++i)
            in.add(all[(first + i * 7) % all.size()].make(static_cast<int>(i)));
        expectSameAsReference(in, "mixed from " + std::string(all[first].name));
    }
}

// Every additional monitoring with values of its own, on the steps of a pulse tool: the
// current monitoring in both modes, the pulse amplitudes of the steps and of the run reverse.
void addEveryMonitoring(StopCondition* sc, int currentMode, int i)
{
    auto* current = new MonitoringCurrent();
    current->setTEnumCurrentMonitoring(1);
    current->setTEnumCurrentMode(currentMode);
    current->setRMinCurrent(2.0 + i);
    current->setRMaxCurrent(20.0 + i);
    current->setRCurrentThreshold(1.5);
    current->setRCurrentTolerance(0.75);
    sc->addItsAdditionalMonitoringCondition(current);
    auto* slip = new MonitoringSlipOff();
    slip->setRSlipOffAngleThreshold(1.25);
    slip->setRTorqueDrop(35.0);
    slip->setRSlipOffAngle(12.0);
    sc->addItsAdditionalMonitoringCondition(slip);
    auto* stick = new MonitoringStickSlip();
    stick->setRStickSlipMonitoringThreshold(2.5);
    stick->setINbSlips(4);
    sc->addItsAdditionalMonitoringCondition(stick);
    sc->addItsAdditionalMonitoringCondition(new Monitoring2ndSensor(1, 0.0, 0.5, 5.0, 1));
    auto* yield = new MonitoringYieldPoint();
    yield->setTEnumYieldPointMonitoring(1);
    yield->setTEnumYieldRatio(2);
    yield->setRYieldRatio(55.0);
    yield->setRTorqueRateSamplesNb(8.0);
    yield->setRTargetPlasticAngle(30.0);
    yield->setRAbortMaxTorqueRate(3.0);
    yield->setRAbortMinTorqueRate(0.5);
    sc->addItsAdditionalMonitoringCondition(yield);
    auto* second = new Monitoring2ndPartAngle();
    second->setRMinAngle1(10.0);
    second->setRMinAngle2(20.0);
    second->setRMaxAngle1(30.0);
    second->setRMaxAngle2(40.0);
    second->setRCrossOverTorque(1.75);
    sc->addItsAdditionalMonitoringCondition(second);
    auto* rundown = new MonitoringRundownAngle();
    rundown->setRRundownMinAngle(100.0);
    rundown->setRRundownMaxAngle(720.0);
    rundown->setRRundownCompleteTorque(2.25);
    rundown->setRRundownAngleThreshold(0.5);
    sc->addItsAdditionalMonitoringCondition(rundown);
}

TEST(PsetV57Reference, PulseToolStepsWithEveryMonitoring)
{
    Inputs in;
    in.tool = makeTool(true);
    for (int i = 0; i < 10; ++i)
    {
        if (i % 3 == 2)
        {
            LooseningStep* l = makeLoosening(i % 2);
            l->setRPulseAmplitude(30.0 + i);
            in.add(l);
            continue;
        }
        TighteningStep* t = makeTightening(i % 4, i % 4);
        t->setRPulseAmplitude(45.5 + i);
        addEveryMonitoring(t->getItsTighteningStrategy()->getItsStopCondition(), i % 2, i);
        in.add(t);
    }
    expectSameAsReference(in, "pulse tool, every monitoring");
}

// A tool whose gear ratio, calibration and torque coefficient are none of them 1, nor
// equal: each conversion that leaves one out or takes one for another changes the frame.
void convertingTool(Inputs& in, bool pulse)
{
    in.tool = makeTool(pulse);
    in.tool.getItsToolCharacteristics()->setRGearRatio(1.5);
    in.tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(0.5);
    in.tool.setTorqueCoefficient(1.25);
}

TEST(PsetV57Reference, EveryKindConvertedByTheToolsGearCalibrationAndCoefficient)
{
    // Overall angle mode 1 takes the coefficient, mode 2 not.
    for (int mode : {1, 2})
    {
        for (const Kind& k : kinds())
        {
            Inputs in;
            convertingTool(in, false);
            in.bundle.getItsOverallAngleControl()->setOverallAngleMode(mode);
            for (int i = 0; i < 3; ++i)
                in.add(k.make(i));
            expectSameAsReference(in, "mode " + std::to_string(mode) + ", converting tool, 3 x " + k.name);
        }
    }
    Inputs in;
    convertingTool(in, true);
    for (int i = 0; i < 10; ++i)
    {
        TighteningStep* t = makeTightening(i % 4, i % 4);
        addEveryMonitoring(t->getItsTighteningStrategy()->getItsStopCondition(), i % 2, i);
        in.add(t);
    }
    expectSameAsReference(in, "converting pulse tool, every monitoring");
}

TEST(PsetV57Reference, SelfTapStepFailsTheFrame)
{
    Inputs in;
    in.add(makeJog());
    in.add(new SelfTapStep());
    BTFramePsetV57 frame;
    RhpBinary out;
    loggedBy([&] { EXPECT_EQ(frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool), 1); });
    EXPECT_EQ(out.getSize(), 0u);
}
} // namespace TestPsetV57Reference
