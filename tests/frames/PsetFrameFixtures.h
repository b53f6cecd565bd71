/*
 * Supplies the model objects from which the PSet frame tests build their frames. The fill
 * functions set fixed values on objects that already exist, and the make functions create a tool
 * or a heap-allocated step and run the matching fillers on it. FrameInputs holds a tool, a bundle,
 * a run-reverse block and a program, fills the last three in its constructor and then takes steps
 * through addStep in the order they are to be encoded. Expected bytes follow from these constants,
 * so changing one moves the values in tests that rely on it.
 */
#pragma once

#include "ControlAngle.h"
#include "ControlPrevailing.h"
#include "ControlTorque.h"
#include "ControlTorqueANDAngle.h"
#include "ControlTorqueORAngle.h"
#include "CycleParameterPerSpindle.h"
#include "ExternalToolStep.h"
#include "JogStep.h"
#include "LooseningOnNOKStep.h"
#include "LooseningStep.h"
#include "PrevailingStep.h"
#include "PrevailingStrategy.h"
#include "RhpBinary.h"
#include "RunReverseParam.h"
#include "SelfTapStep.h"
#include "SocketReleaseStep.h"
#include "SpindlePrgForBT.h"
#include "StopCondition.h"
#include "TighteningStep.h"
#include "ToolParameters.h"
#include "VibrationOnNOKStep.h"

#include <cstdint>
#include <string>

// Model objects and byte readers shared by the PSet frame tests. The tool is the
// simplest battery tool: gear ratio 1, calibration 1, torque coefficient 1, so
// that torque = trunc(1536 x), angle = round(4096 x / 360), time = round(100 x)
// and speed = round(x) in tool units.
namespace psetframetest
{

// The pulse flag changes only setIsPulseSupported; family, limits and voltage are the same for
// both kinds of tool, so two frames built from them differ only where pulse support matters.
inline ToolParameters makeTool(bool pulse = false)
{
    ToolParameters tool;
    ToolCharacteristics* c = tool.getItsToolCharacteristics();
    c->setTToolFamily(4);
    c->setIsPulseSupported(pulse);
    c->setRGearRatio(1.0);
    c->setRToolMaximumTorque(40.0);
    c->setRToolMaximumSpeed(1000.0);
    // Pulse amplitudes are percentages of this value: 40 percent gives 40 x 3000 / 100 = 1200 and
    // 50 percent gives 1500.
    c->getItsMotorParameters()->setPulseFullSpeedLowVoltage(3000);
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(1.0);
    return tool;
}

// Every part of the bundle that the frame reads, set to values that are easy to
// convert by hand.
inline void fillBundle(CycleParameterPerSpindle& b)
{
    b.setTExternalStopPset(2);
    b.getItsCalibrationFactorsParameters()->setRTorqueCoefficient(1.0);
    b.getItsCalibrationFactorsParameters()->setTRunReverseDirection(0);
    b.getItsCurveParameters()->setRStartTorque(1.0);
    b.getItsCurveParameters()->setRTime(0.5);
    b.getItsCurveParameters()->setBOffsetInCurves(true);
    MeasurementControl* m = b.getItsMeasurementControl();
    m->setRCycleStartTorque(0.5);
    // 1.0 encodes as 1536, which stays below the 2047 at which the reference encoder caps this
    // limit; 2.0 would already hit the cap.
    m->setRRemoveFastenerTorqueLimit(1.0);
    m->setTEnumBandwidth(3);
    m->setRPulseThreshold(2.0);
    OverallTimeMonitoring* t = b.getItsOverallTimeMonitoring();
    t->setTOverallTimeMode(1);
    t->setROverallTimeThreshold(2.0);
    t->setRMinOverallTime(0.1);
    t->setRMaxOverallTime(5.0);
    OverallAngleControl* a = b.getItsOverallAngleControl();
    // Modes 1 and 2 switch overall angle monitoring on in the reference encoder. With a torque
    // coefficient of 1 both give the same threshold, 3.0 x 1536 = 4608.
    a->setOverallAngleMode(1);
    a->setROverallAngleThreshold(3.0);
    a->setRMinOverallAngle(10.0);
    a->setRMaxOverallAngle(720.0);
    b.getItsGyroMonitoringParameters()->setBECompassEnabled(true);
    b.getItsGyroMonitoringParameters()->setRGyroAngleLimit(45.0);
}

inline void fillRunReverse(RunReverseParam& r)
{
    r.setRMaxTime(2.0);
    r.setRMinAngle(30.0);
    r.setRMinTorque(0.5);
    // A percentage of the tool's maximum speed, not a speed: 50 percent of 1000 gives 500.
    r.setRRunReverseSpeed(50.0);
    r.setIMaxNumberOfTurns(3);
    r.setRPulseThreshold(1.0);
    r.setUiPulseAmplitude(40);
    r.setRCurveDuration(1.5);
}

inline void fillProgram(SpindlePrgForBT& p)
{
    // Exactly 32 hexadecimal digits without separators, since the reference encoder reads them in
    // pairs into 16 bytes.
    p.setSPsetGUID("0123456789ABCDEF00112233FFEEDDCC");
    p.setTLastChangeDate(TimeValue(1700000000));
    p.setIPsetId(7);
    p.setSDescription("Test PSet");
    p.setUiAccessoryID(-1);
    p.setSAccessoryGUID(std::string(32, 'F'));
    p.setBLastSpindlePrg(true);
    p.setICurveStartStep(1);
    p.setBRejectOnCycleAbort(true);
}

// A nonzero postStepDelay also affects the following step: the reference encoder then starts that
// step afresh instead of chaining it, even when both turn the same way.
inline void fillStepFlags(SpindleAction* s, double postStepDelay = 0.0)
{
    s->setBRejectOnTimeout(true);
    s->setBContinueOnNok(false);
    s->setBIgnoreNokForFinalReporting(true);
    s->setBStoreResults(true);
    s->setRMaximumTime(3.0);
    s->setRPostStepDelay(postStepDelay);
    s->setRPulseAmplitude(50.0);
}

// Works on the base StopCondition, so the same limits serve every control type. The windows
// enclose the tightening targets: 90 to 100 degrees around 95, and 4 to 6 around a torque of 5.
inline void fillMonitorings(StopCondition* sc)
{
    MonitoringAngle* a = sc->getItsMonitoringAngle();
    a->setRAngleThreshold(1.5);
    a->setBAngleReset(true);
    a->setBLatchThreshold(true);
    a->setTEnumAngleMonitoring(1);
    a->setRMinAngle(90.0);
    a->setRMaxAngle(100.0);
    MonitoringTorque* t = sc->getItsMonitoringTorque();
    t->setBOffsetReset(true);
    t->setBTorqueReset(false);
    t->setTEnumTorqueMonitoring(2);
    t->setRMinTorque(4.0);
    t->setRMaxTorque(6.0);
    sc->setRAbortAngle(720.0);
    sc->setRAbortTorque(8.0);
    sc->setResetNbPulses(true);
}

// A template because it needs only matching setter names, not a shared base class, from the two
// combined control types.
template <class Combined> void fillCombined(Combined* c)
{
    c->setRTargetTorque(5.0);
    c->setRTargetAngle(95.0);
    c->setBHoldTorqueEnabled(true);
    c->setRHoldTorqueValue(4.5);
    c->setRHoldTime(0.2);
    c->setBSynchronisation(true);
    c->setRTorsionValue(0.5);
}

// Tightening step of control type 0 torque, 1 angle, 2 torque or angle, 3 torque and angle.
inline TighteningStep* makeTightening(int controlType, int speedControl = 3, double postStepDelay = 0.0)
{
    TighteningStep* s = new TighteningStep(controlType);
    fillStepFlags(s, postStepDelay);
    s->setRQuenvardTime(0.25);
    TighteningMotorCtrl* m = s->getItsTighteningMotorCtrl();
    m->setTEnumRotationDirection(0);
    m->setTEnumSpeedControl(speedControl);
    m->setRTransitionTime(0.1);
    m->setRRundownSpeed(500.0);
    m->setRDownshiftSpeed(100.0);
    m->setRFinalSpeed(50.0);
    m->setRDownshiftTorque(3.0);
    m->setTEnumExternalStop(1);
    m->setTEnumExternalStopResult(2);
    m->setBHoldDownshiftTorque(true);
    StopCondition* sc = s->getItsTighteningStrategy()->getItsStopCondition();
    fillMonitorings(sc);
    if (auto* c = dynamic_cast<ControlTorque*>(sc))
    {
        c->setRTargetTorque(5.0);
        c->setBHoldTorqueEnabled(true);
        c->setRHoldTorqueValue(4.5);
        c->setRHoldTime(0.2);
        c->setBSynchronisation(true);
    }
    if (auto* c = dynamic_cast<ControlAngle*>(sc))
    {
        c->setRTargetAngle(95.0);
        c->setRTorsionValue(0.5);
    }
    if (auto* c = dynamic_cast<ControlTorqueORAngle*>(sc))
        fillCombined(c);
    if (auto* c = dynamic_cast<ControlTorqueANDAngle*>(sc))
        fillCombined(c);
    return s;
}

// Loosening step of control type 0 torque or 1 angle.
inline LooseningStep* makeLoosening(int controlType)
{
    LooseningStep* s = new LooseningStep(controlType);
    fillStepFlags(s);
    MotorCtrl* m = s->getMotorCtrl();
    // Opposite to the 0 used for tightening, so a loosening step placed after a tightening step is
    // not chained as a continuation.
    m->setTEnumRotationDirection(1);
    m->setRTransitionTime(0.2);
    m->setRSpeed(300.0);
    m->setTEnumExternalStop(0);
    m->setTEnumExternalStopResult(1);
    StopCondition* sc = s->getItsLooseningStrategy()->getItsStopCondition();
    fillMonitorings(sc);
    if (auto* c = dynamic_cast<ControlTorque*>(sc))
    {
        c->setRTargetTorque(2.0);
        c->setRBreakAwayTorque(7.0);
    }
    if (auto* c = dynamic_cast<ControlAngle*>(sc))
        c->setRTargetAngle(360.0);
    return s;
}

// Fills the jog settings for four kinds of step, though not every kind encodes them all; the
// release threshold, for one, is written by the reference encoder only for a socket release that
// follows another step.
inline void fillJogMotor(JogMotorCtrl* m, int direction)
{
    m->setTEnumRotationDirection(direction);
    m->setRTransitionTime(0.05);
    m->setRSpeed(200.0);
    m->setTEnumExternalStop(1);
    m->setTEnumExternalStopResult(1);
    m->setRPostJogDelay(0.3);
    m->setUiRepetitions(4);
    m->setRRepetitionDelay(0.15);
    m->setRRotationAngle(45.0);
    m->setRStopTorque(2.5);
    m->setRReleaseThreshold(1.25);
}

inline JogStep* makeJog(int direction = 0)
{
    JogStep* s = new JogStep();
    fillStepFlags(s);
    fillJogMotor(s->getItsJogMotorCtrl(), direction);
    return s;
}

inline SocketReleaseStep* makeSocketRelease()
{
    SocketReleaseStep* s = new SocketReleaseStep();
    fillStepFlags(s);
    // Direction 0 counts only when this is the first step; later in a program the reference
    // encoder turns against the preceding step instead.
    fillJogMotor(s->getItsJogMotorCtrl(), 0);
    return s;
}

inline VibrationOnNOKStep* makeVibration()
{
    VibrationOnNOKStep* s = new VibrationOnNOKStep();
    fillStepFlags(s);
    // The reference encoder ignores these motor values and writes its own constants for vibration,
    // so none of them shows up in its block.
    fillJogMotor(s->getItsVibrationOnNOKMotorCtrl(), 0);
    return s;
}

inline LooseningOnNOKStep* makeLooseningOnNok()
{
    LooseningOnNOKStep* s = new LooseningOnNOKStep();
    fillStepFlags(s);
    fillJogMotor(s->getItsMotorCtrl(), 1);
    return s;
}

// Prevailing step, code 0 forward, 1 backward.
inline PrevailingStep* makePrevailing(int code, int start = 0, int end = 1)
{
    PrevailingStep* s = new PrevailingStep(code);
    fillStepFlags(s);
    MotorCtrl* m = s->getMotorCtrl();
    m->setTEnumRotationDirection(0);
    m->setRTransitionTime(0.1);
    m->setRSpeed(150.0);
    m->setTEnumExternalStop(0);
    m->setTEnumExternalStopResult(0);
    auto* c = dynamic_cast<ControlPrevailing*>(s->getItsPrevailingStrategy()->getItsStopCondition());
    fillMonitorings(c);
    c->setRPrevailingThreshold(0.75);
    c->setRPrevailingTorqueConstantValue(1.25);
    c->setTEnumPrevailingTorqueOffset(1);
    c->setTEnumResult(2);
    // Together with setBDisplayOnNok(true) below, result 2 is encoded as 4.
    c->setBDisplayOnNok(true);
    c->setTPrevailingTorqueOffsetValue(3);
    c->setTPrevailingOffsetLevelType(1);
    c->setRAbortTorqueMax(9.0);
    c->setRAbortTorqueMin(0.5);
    c->setTEnumStart(start);
    c->setTEnumEnd(end);
    // The unit depends on start: 0 makes 30.0 an angle, encoded as 341, 1 makes it a time, encoded
    // as 3000, and 2 leaves both the start and end values out.
    c->setRStartValue(30.0);
    c->setREndValue(1.5);
    c->setRTargetTorque(6.0);
    c->setRBackAngle1(10.0);
    c->setRBackAngle2(20.0);
    return s;
}

// A tube nut of ratio 1 that passes the torque unchanged.
inline void equipTubeNut(ToolParameters& tool)
{
    ToolAccessoryConfiguration* nut = tool.getItsToolAccessoryConfiguration();
    nut->setIsToolEquippedOfATubeNut(true);
    nut->setRGearRatio(1.0);
    nut->setREfficiencyCoeff(1.0);
    nut->setRMaxTorque(100.0);
}

// A complete set of inputs for one build.
struct FrameInputs
{
    ToolParameters tool = makeTool();
    CycleParameterPerSpindle bundle;
    RunReverseParam runReverse;
    SpindlePrgForBT program;
    FrameInputs()
    {
        fillBundle(bundle);
        fillRunReverse(runReverse);
        fillProgram(program);
    }
    // Returns the program's verdict, so a caller must check it or a refused step goes unnoticed.
    bool addStep(SpindleAction* step) { return program.addItsSpindleAction(step); }
};

} // namespace psetframetest
