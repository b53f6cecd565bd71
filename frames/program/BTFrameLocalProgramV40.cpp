#include "BTFrameLocalProgramV40.h"

#include "BTFrameEnvelope.h"
#include "BTFrameFields.h"
#include "CheckReport.h"
#include "ControlAngle.h"
#include "ControlTorque.h"
#include "Cycle.h"
#include "CycleParameterPerSpindle.h"
#include "GroupOfTools.h"
#include "IdBroche.h"
#include "RotationMacStep.h"
#include "RunReverseParam.h"
#include "StopCondition.h"
#include "TextHelpers.h"
#include "TighteningStep.h"
#include "ToolParameters.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const kSource = "BTFrameLocalProgramV40";

// The magnitude rounded half away from zero, refused above the limit. A
// signed field takes a negative value as its two's complement; an unsigned
// one refuses it.
std::uint32_t roundMagnitude(double value, double limit, bool bSigned, bool* pFits)
{
    bool fits = std::isfinite(value);
    std::uint32_t out = 0;
    if (fits)
    {
        const double m = std::fabs(value);
        double r = std::floor(m);
        if (m - r >= 0.5)
            r += 1.0;
        if (r > limit || (value < 0 && r != 0 && !bSigned))
            fits = false;
        else
        {
            out = static_cast<std::uint32_t>(r);
            if (value < 0)
                out = ~out + 1u;
        }
    }
    if (pFits && !fits)
        *pFits = false;
    return out;
}

// The scaled fields of one block: each model value times its scale, rounded
// into its field; the first value that its field cannot carry is logged and
// fails the block.
class FieldWriter
{
public:
    FieldWriter(const Loggable& owner, const char* source, unsigned char* block)
        : owner(owner), source(source), block(block)
    {
    }

    void u8(unsigned int at, std::uint32_t v) { BTFrameFields::putU8(block + at, v); }
    void u8(unsigned int at, double v, double scale, const char* name)
    {
        bool fits = true;
        BTFrameFields::putU8(block + at, roundMagnitude(v * scale, 255.0, false, &fits));
        check(fits, name, v);
    }
    void u16(unsigned int at, double v, double scale, const char* name)
    {
        bool fits = true;
        BTFrameFields::putU16(block + at, BTFrameLocalProgramV40::roundToUInt16(v * scale, &fits));
        check(fits, name, v);
    }
    void i16(unsigned int at, double v, double scale, const char* name)
    {
        bool fits = true;
        BTFrameFields::putU16(block + at,
                              static_cast<std::uint16_t>(BTFrameLocalProgramV40::roundToInt16(v * scale, &fits)));
        check(fits, name, v);
    }
    void u32(unsigned int at, double v, double scale, const char* name)
    {
        bool fits = true;
        BTFrameFields::putU32(block + at, BTFrameLocalProgramV40::roundToUInt32(v * scale, &fits));
        check(fits, name, v);
    }
    // A torque in N.m, in 0.01 N.m on the field's width.
    void torque(unsigned int at, unsigned int width, double v, const char* name)
    {
        if (width == 4)
            u32(at, v, 100, name);
        else
            u16(at, v, 100, name);
    }
    // A speed in rpm: 0.1 rpm as u16, or whole rpm as i16.
    void speed(unsigned int at, bool tenths, double v, const char* name)
    {
        if (tenths)
            u16(at, v, 10, name);
        else
            i16(at, v, 1, name);
    }
    bool ok() const { return bOk; }

private:
    void check(bool fits, const char* name, double v)
    {
        if (fits || !bOk)
            return;
        bOk = false;
        KVR7_LOG_AT(owner, Loggable::ERROR, source, "convertPSetToLocalProgram",
                    name << " does not fit the frame: " << v);
    }

    const Loggable& owner;
    const char* source;
    unsigned char* block;
    bool bOk = true;
};

double readTorque(const unsigned char* block, unsigned int at, unsigned int width)
{
    return (width == 4 ? BTFrameFields::getU32(block + at) : BTFrameFields::getU16(block + at)) / 100.0;
}

double readSpeed(const unsigned char* block, unsigned int at, bool tenths)
{
    const double raw = BTFrameFields::getU16(block + at);
    return tenths ? raw / 10.0 : raw;
}

// One rule of the coherency check: a value outside [0, limit] (NaN included)
// is invalid.
bool isInvalid(double value, double limit)
{
    return !(value >= 0 && value <= limit);
}
} // namespace

const LocalProgramLayout& BTFrameLocalProgramV40::layout()
{
    static const LocalProgramLayout kLayout = {90, 48, 49, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70,
                                               72, 74, 76, 78, 80, 81, 82, 84, 86, -1, -1, -1, 2,  false};
    return kLayout;
}

std::uint32_t BTFrameLocalProgramV40::roundToUInt32(double value, bool* pFits)
{
    return roundMagnitude(value, 4294967295.0, false, pFits);
}

std::uint16_t BTFrameLocalProgramV40::roundToUInt16(double value, bool* pFits)
{
    return static_cast<std::uint16_t>(roundMagnitude(value, 65535.0, false, pFits) & 0xFFFF);
}

std::int16_t BTFrameLocalProgramV40::roundToInt16(double value, bool* pFits)
{
    return static_cast<std::int16_t>(roundMagnitude(value, 32767.0, true, pFits) & 0xFFFF);
}

bool BTFrameLocalProgramV40::build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                                   unsigned int uiSpindle, CheckReport* pReport)
{
    return buildBlock(layout(), kSource, aBuffer, pPSet, pToolParameters, uiSpindle, pReport, false, nullptr);
}

bool BTFrameLocalProgramV40::build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                                   unsigned int uiSpindle, CheckReport* pReport, RunReverseParam*)
{
    return build(aBuffer, pPSet, pToolParameters, uiSpindle, pReport);
}

int BTFrameLocalProgramV40::extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer)
{
    return extractBlock(layout(), kSource, pPSet, uiSpindle, aBuffer);
}

int BTFrameLocalProgramV40::extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer,
                                    ToolParameters*, RunReverseParam*&)
{
    return extract(pPSet, uiSpindle, aBuffer);
}

bool BTFrameLocalProgramV40::buildBlock(const LocalProgramLayout& layout, const char* source,
                                        RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                                        unsigned int uiSpindle, CheckReport* pReport, bool bWithRunReverse,
                                        RunReverseParam* pRunReverse)
{
    if (!pPSet || !pToolParameters)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "build",
                    (pPSet ? "pToolParameters is NULL" : "pPSet is NULL"));
        return false;
    }
    std::vector<unsigned char> block(layout.uiSize, 0);
    BTFrameFields::putU16(block.data(), layout.uiSize);
    BTFrameFields::putU16(block.data() + 18, static_cast<std::uint32_t>(pPSet->getIId()));
    if (pPSet->getUniqueIdHexString().empty())
        pPSet->getItsUniqueId()->generate();
    buildGUID(block.data() + 2, pPSet->getItsUniqueId());
    buildDescription(block.data() + 20, 26, pPSet->getSDescription());
    if (!coherencyCheck(pPSet, pToolParameters, uiSpindle, pReport))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "build", "Coherency check error");
        return false;
    }
    if (!convertPSetToLocalProgram(layout, source, block.data(), pPSet, uiSpindle))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "build", "Conversion to LocalProgram failed");
        return false;
    }
    if (bWithRunReverse)
    {
        bool fits = pRunReverse != nullptr && layout.iRunReverseSpeed >= 0;
        if (fits)
        {
            const double speed =
                pRunReverse->getRRunReverseSpeed() * pToolParameters->getToolMaximumSpeed() / 100 * 10;
            BTFrameFields::putU16(block.data() + layout.iRunReverseSpeed, roundToUInt16(speed, &fits));
        }
        if (!fits)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, source, "build",
                        "Conversion RunReverse to LocalProgram failed");
            return false;
        }
    }
    BTFrameEnvelope::seal(block.data(), layout.uiSize);
    aBuffer.append(block.data(), layout.uiSize);
    return true;
}

TighteningStep* BTFrameLocalProgramV40::findTighteningStep(const char* source, const char* function,
                                                           Cycle* pPSet, unsigned int uiSpindle)
{
    auto* pRotation = dynamic_cast<RotationMacStep*>(pPSet->getItsMacStep(0));
    if (!pRotation)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, function, "RotationMacStep is NULL");
        return nullptr;
    }
    IdBroche* pIdBroche = pRotation->getItsIdBroche(static_cast<int>(uiSpindle));
    if (!pIdBroche)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, function, "IdBroche is NULL");
        return nullptr;
    }
    SpindleAction* pAction = pIdBroche->getItsSpindleAction();
    if (!pAction)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, function, "SpindleAction is NULL");
        return nullptr;
    }
    auto* pStep = dynamic_cast<TighteningStep*>(pAction);
    if (pAction->getSpindleActionType() != TIGHTENING_STEP || !pStep)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, function, "Not a TighteningStep");
        return nullptr;
    }
    if (!pStep->getItsTighteningStrategy())
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, function, "TighteningStrategy is NULL");
        return nullptr;
    }
    StopCondition* pStop = pStep->getItsTighteningStrategy()->getItsStopCondition();
    if (!pStop)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, function, "StopCondition is NULL");
        return nullptr;
    }
    const int control = pStop->getControlType();
    if (control != Enum_CONTROL_TORQUE && control != Enum_CONTROL_ANGLE)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, function, "Unexpected StopCondition: " << control);
        return nullptr;
    }
    return pStep;
}

bool BTFrameLocalProgramV40::coherencyCheck(Cycle* pPSet, ToolParameters* pToolParameters,
                                            unsigned int uiSpindle, CheckReport* pReport)
{
    static const char* const kFunction = "coherencyCheck";
    if (!pPSet || !pToolParameters)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction,
                    (pPSet ? "pToolParameters is NULL" : "pPSet is NULL"));
        return false;
    }
    TighteningStep* pStep = findTighteningStep(kSource, kFunction, pPSet, uiSpindle);
    if (!pStep)
        return false;
    StopCondition* pStop = pStep->getItsTighteningStrategy()->getItsStopCondition();
    const bool torqueControl = pStop->getControlType() == Enum_CONTROL_TORQUE;
    const double maxTorque =
        pToolParameters->getToolMaximumTorque() * pToolParameters->getAccessoryCalibrationCoeff();
    const double maxSpeed = pToolParameters->getToolMaximumSpeed();

    // Logs and reports a rule that fires; true when it fires.
    auto fire = [&](bool fires, const char* message, int parameter, int code, int information, int stepType,
                    double min, double max)
    {
        if (!fires)
            return false;
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction, message);
        if (pReport)
            pReport->add(uiSpindle, stepType, code, parameter, information, min, max);
        return true;
    };
    // A stopping rule on a value outside [0, limit].
    auto invalid = [&](double value, const char* message, int parameter, int code, int stepType, double limit)
    { return fire(isInvalid(value, limit), message, parameter, code, 18, stepType, 0, limit); };

    double targetTorque = 0;
    if (torqueControl)
    {
        targetTorque = static_cast<ControlTorque*>(pStop)->getRTargetTorque();
        if (invalid(targetTorque, "rTargetTorque invalid", 414, 256, 0, 65535))
            return false;
        fire(targetTorque > maxTorque, "rTargetTorque > ToolMaximumTorque", 414, 256, 18, 0, 0, maxTorque);
        if (invalid(pStop->getRAbortAngle(), "rAbortAngle invalid", 401, 256, 0, 65535))
            return false;
    }
    else
    {
        if (invalid(static_cast<ControlAngle*>(pStop)->getRTargetAngle(), "rTargetAngle invalid", 404, 512, 0,
                    65535))
            return false;
        if (invalid(pStop->getRAbortTorque(), "rAbortTorque invalid", 400, 512, 0, 65535))
            return false;
        fire(pStop->getRAbortTorque() > maxTorque, "rAbortTorque > ToolMaximumTorque", 400, 512, 0, 0, 0,
             maxTorque);
    }

    const MonitoringTorque* pMonTorque = pStop->getItsMonitoringTorque();
    const MonitoringAngle* pMonAngle = pStop->getItsMonitoringAngle();
    const double minT = pMonTorque->getRMinTorque();
    const double maxT = pMonTorque->getRMaxTorque();
    if (invalid(minT, "rMinTorque invalid", 543, 256, 0, 65535))
        return false;
    fire(minT > maxTorque, "rMinTorque > ToolMaximumTorque", 543, 256, 0, 0, 0, maxTorque);
    if (invalid(maxT, "rMaxTorque invalid", 542, 256, 0, 65535))
        return false;
    fire(maxT > maxTorque, "rMaxTorque > ToolMaximumTorque", 542, 256, 0, 0, 0, maxTorque);
    fire(minT > maxT, "rMinTorque > rMaxTorque", 543, 256, 5, 0, 0, maxT);
    const double minA = pMonAngle->getRMinAngle();
    const double maxA = pMonAngle->getRMaxAngle();
    if (invalid(minA, "rMinAngle invalid", 514, 512, 0, 65535))
        return false;
    if (invalid(maxA, "rMaxAngle invalid", 513, 512, 0, 65535))
        return false;
    fire(minA > maxA, "rMinAngle > rMaxAngle", 514, 512, 4, 0, 0, maxA);
    const double threshold = pMonAngle->getRAngleThreshold();
    if (invalid(threshold, "rAngleThreshold invalid", 512, 256, 0, 65535))
        return false;
    fire(threshold > maxTorque, "rAngleThreshold > ToolMaximumTorque", 512, 256, 0, 0, 0, maxTorque);
    if (torqueControl)
        fire(threshold > targetTorque, "rAngleThreshold > rTargetTorque", 512, 256, 14, 0, 0, targetTorque);

    CycleParameterPerSpindle* pParameters = pPSet->getItsCycleParameterPerSpindle(uiSpindle);
    if (!pParameters)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction, "CycleParameterPerSpindle is NULL");
        return false;
    }
    const int direction = pParameters->getItsCalibrationFactorsParameters()->getTRunReverseDirection();
    if (direction != 0 && direction != 1)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction,
                    "Unexpected RotationDirection: " << direction);
        return false;
    }
    const MeasurementControl* pMeasurement = pParameters->getItsMeasurementControl();
    if (!pMeasurement)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction, "pMeasurementControl is NULL");
        return false;
    }
    const double startTorque = pMeasurement->getRCycleStartTorque();
    if (invalid(startTorque, "rPsetStartTorque invalid", 10600, 256, -1, 65535))
        return false;
    fire(startTorque > maxTorque, "rPsetStartTorque > ToolMaximumTorque", 10600, 256, 0, -1, 0, maxTorque);
    if (invalid(pMeasurement->getRRemoveFastenerTorqueLimit(), "rRemoveFastenerTorqueLimit invalid", 10601,
                256, -1, 65535))
        return false;

    const TighteningMotorCtrl* pMotor = pStep->getItsTighteningMotorCtrl();
    const double rundown = pMotor->getRRundownSpeed();
    if (invalid(rundown, "rRundownSpeed invalid", 216, 2048, 0, 65535))
        return false;
    fire(rundown > maxSpeed, "rRundownSpeed > ToolMaximumSpeed", 216, 2048, 1, 0, 0, maxSpeed);
    fire(rundown < 10, "rRundownSpeed < 10", 216, 2048, 18, 0, 10, 65535);
    const double downshift = pMotor->getRDownshiftSpeed();
    if (invalid(downshift, "rDownshiftSpeed invalid", 213, 2048, 0, 65535))
        return false;
    fire(downshift > maxSpeed, "rDownshiftSpeed > ToolMaximumSpeed", 213, 2048, 1, 0, 0, maxSpeed);
    fire(downshift < 10, "rDownshiftSpeed < 10", 213, 2048, 18, 0, 10, 65535);
    fire(downshift > rundown, "rDownshiftSpeed > rRundownSpeed", 213, 2048, 18, 0, 10, rundown);
    const double downshiftTorque = pMotor->getRDownshiftTorque();
    if (invalid(downshiftTorque, "rDownshiftTorque invalid", 214, 256, 0, 65535))
        return false;
    fire(downshiftTorque > maxTorque, "rDownshiftTorque > ToolMaximumTorque", 214, 256, 0, 0, 0, maxTorque);
    if (torqueControl)
        fire(downshiftTorque > targetTorque, "rDownshiftTorque > rTargetTorque", 214, 256, 14, 0, 0,
             targetTorque);

    const double quenvard = pStep->getRQuenvardTime();
    if (fire(isInvalid(quenvard, 255), "rQuenvardTime invalid", 101, 4096, 18, 0, 0, 255))
        return false;
    fire(quenvard != 0 && (quenvard < 0.25 || quenvard > 1), "rQuenvardTime incorrect value", 101, 4096, 18,
         0, 0.25, 1);
    const double maximumTime = pStep->getRMaximumTime();
    if (invalid(maximumTime, "rMaximumTime invalid", 100, 4096, 0, 65535))
        return false;
    fire(maximumTime < 1 || maximumTime > 99, "rMaximumTime incorrect value", 100, 4096, 18, 0, 1, 99);
    const double transition = pMotor->getRTransitionTime();
    if (invalid(transition, "rAccelerationTime invalid", 205, 4096, 0, 65535))
        return false;
    fire(transition > 6, "rAccelerationTime incorrect value", 205, 4096, 18, 0, 0, 6);
    return true;
}

bool BTFrameLocalProgramV40::convertPSetToLocalProgram(const LocalProgramLayout& layout, const char* source,
                                                       unsigned char* pBlock, Cycle* pPSet,
                                                       unsigned int uiSpindle)
{
    static const char* const kFunction = "convertPSetToLocalProgram";
    TighteningStep* pStep = findTighteningStep(source, kFunction, pPSet, uiSpindle);
    if (!pStep)
        return false;
    StopCondition* pStop = pStep->getItsTighteningStrategy()->getItsStopCondition();
    const MonitoringTorque* pMonTorque = pStop->getItsMonitoringTorque();
    const MonitoringAngle* pMonAngle = pStop->getItsMonitoringAngle();
    const unsigned int tw = layout.uiTorqueWidth;
    FieldWriter w(*this, source, pBlock);
    if (pStop->getControlType() == Enum_CONTROL_TORQUE)
    {
        w.u8(layout.uiControlType, 5);
        w.torque(layout.uiTargetTorque, tw, static_cast<ControlTorque*>(pStop)->getRTargetTorque(),
                 "rTargetTorque");
        w.u16(layout.uiAbortAngle, pStop->getRAbortAngle(), 1, "rAbortAngle");
        w.torque(layout.uiAbortTorque, tw, pMonTorque->getRMaxTorque(), "rMaxTorque");
    }
    else
    {
        w.u8(layout.uiControlType, 6);
        w.u16(layout.uiTargetAngle, static_cast<ControlAngle*>(pStop)->getRTargetAngle(), 1, "rTargetAngle");
        w.u16(layout.uiAbortAngle, pMonAngle->getRMaxAngle(), 1, "rMaxAngle");
        w.torque(layout.uiAbortTorque, tw, pStop->getRAbortTorque(), "rAbortTorque");
    }
    w.torque(layout.uiMinTorque, tw, pMonTorque->getRMinTorque(), "rMinTorque");
    w.torque(layout.uiMaxTorque, tw, pMonTorque->getRMaxTorque(), "rMaxTorque");
    w.torque(layout.uiAngleThreshold, tw, pMonAngle->getRAngleThreshold(), "rAngleThreshold");
    w.u16(layout.uiMinAngle, pMonAngle->getRMinAngle(), 1, "rMinAngle");
    w.u16(layout.uiMaxAngle, pMonAngle->getRMaxAngle(), 1, "rMaxAngle");
    w.u8(46, pPSet->getBEnabled() ? 1 : 0);

    CycleParameterPerSpindle* pParameters = pPSet->getItsCycleParameterPerSpindle(uiSpindle);
    if (!pParameters)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, kFunction, "CycleParameterPerSpindle is NULL");
        return false;
    }
    w.u8(layout.uiDirection,
         pParameters->getItsCalibrationFactorsParameters()->getTRunReverseDirection() == 0);
    if (const QuenvardParameters* pQuenvard = pParameters->getItsQuenvardParameters())
    {
        w.u8(layout.uiQuenvardEnabled, pQuenvard->getBQuenvardEnabled() ? 1 : 0);
        w.u8(layout.uiQuenvardTime, pQuenvard->getRQuenvardTime(), 100, "rQuenvardTime");
    }
    const MeasurementControl* pMeasurement = pParameters->getItsMeasurementControl();
    if (!pMeasurement)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, kFunction, "pMeasurementControl is NULL");
        return false;
    }
    const TighteningMotorCtrl* pMotor = pStep->getItsTighteningMotorCtrl();
    w.torque(layout.uiCycleStartTorque, tw, pMeasurement->getRCycleStartTorque(), "rCycleStartTorque");
    w.torque(layout.uiRemoveFastenerTorque, tw, pMeasurement->getRRemoveFastenerTorqueLimit(),
             "rRemoveFastenerTorqueLimit");
    w.speed(layout.uiRundownSpeed, layout.bSpeedInTenths, pMotor->getRRundownSpeed(), "rRundownSpeed");
    w.speed(layout.uiDownshiftSpeed, layout.bSpeedInTenths, pMotor->getRDownshiftSpeed(), "rDownshiftSpeed");
    w.torque(layout.uiDownshiftTorque, tw, pMotor->getRDownshiftTorque(), "rDownshiftTorque");
    w.i16(layout.uiMaximumTime, pStep->getRMaximumTime(), 100, "rMaximumTime");
    w.i16(layout.uiTransitionTime, pMotor->getRTransitionTime(), 100, "rTransitionTime");
    w.torque(layout.uiPulseThreshold, tw, pMeasurement->getRPulseThreshold(), "rPulseThreshold");
    // The amplitude is truncated, not rounded.
    w.u8(layout.uiPulseAmplitude, std::trunc(pStep->getRPulseAmplitude()), 1, "rPulseAmplitude");
    if (layout.iFinalSpeed >= 0)
    {
        w.u16(static_cast<unsigned int>(layout.iFinalSpeed), pMotor->getRFinalSpeed(), 10, "rFinalSpeed");
        static const std::uint32_t kSpeedControl[] = {3, 1, 2, 0};
        const int control = pMotor->getTEnumSpeedControl();
        w.u8(static_cast<unsigned int>(layout.iSpeedControl),
             control >= 0 && control <= 3 ? kSpeedControl[control] : 255);
    }
    return w.ok();
}

bool BTFrameLocalProgramV40::convertLocalProgramToPSet(const LocalProgramLayout& layout, const char* source,
                                                       Cycle*& pPSet, unsigned int uiSpindle,
                                                       const unsigned char* pBlock, bool& bInvalid)
{
    static const char* const kFunction = "convertLocalProgramToPSet";
    if (pPSet)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, kFunction, "Input param Cycle not NULL");
        return false;
    }
    UniqueIdentifier guid;
    if (extractGUID(&guid, pBlock + 2) != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, kFunction, "extractGUID ERROR");
        return false;
    }
    if (guid.getHexString().empty())
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, source, kFunction, "Missing GUID : invalid LocalProgram");
        bInvalid = true;
        return false;
    }
    const unsigned int tw = layout.uiTorqueWidth;
    auto pParameters = std::make_unique<CycleParameterPerSpindle>();
    pParameters->setUiSpindleNumber(uiSpindle);
    pParameters->getItsCalibrationFactorsParameters()->setTRunReverseDirection(
        pBlock[layout.uiDirection] == 0 ? 1 : 0);
    if (QuenvardParameters* pQuenvard = pParameters->getItsQuenvardParameters())
    {
        pQuenvard->setBQuenvardEnabled(pBlock[layout.uiQuenvardEnabled] != 0);
        pQuenvard->setRQuenvardTime(pBlock[layout.uiQuenvardTime] / 100.0);
    }
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, source, kFunction, "QuenvardParameters is NULL");
    if (MeasurementControl* pMeasurement = pParameters->getItsMeasurementControl())
    {
        pMeasurement->setRRemoveFastenerTorqueLimit(readTorque(pBlock, layout.uiRemoveFastenerTorque, tw));
        pMeasurement->setRCycleStartTorque(readTorque(pBlock, layout.uiCycleStartTorque, tw));
        pMeasurement->setRPulseThreshold(readTorque(pBlock, layout.uiPulseThreshold, tw));
    }

    int control = Enum_CONTROL_TORQUE;
    switch (pBlock[layout.uiControlType])
    {
    case 5:
        break;
    case 6:
        KVR7_LOG_AT(*this, Loggable::ERROR, source, kFunction, "ControlType step_TIGHT_ANGLE");
        control = Enum_CONTROL_ANGLE;
        break;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, source, kFunction, "ControlType unknown");
        bInvalid = true;
        return false;
    }
    auto pStep = std::make_unique<TighteningStep>(control);
    TighteningMotorCtrl* pMotor = pStep->getItsTighteningMotorCtrl();
    pMotor->setRRundownSpeed(readSpeed(pBlock, layout.uiRundownSpeed, layout.bSpeedInTenths));
    pMotor->setRDownshiftSpeed(readSpeed(pBlock, layout.uiDownshiftSpeed, layout.bSpeedInTenths));
    pMotor->setRDownshiftTorque(readTorque(pBlock, layout.uiDownshiftTorque, tw));
    pMotor->setRTransitionTime(BTFrameFields::getU16(pBlock + layout.uiTransitionTime) / 100.0);
    pStep->setRMaximumTime(BTFrameFields::getU16(pBlock + layout.uiMaximumTime) / 100.0);
    StopCondition* pStop = pStep->getItsTighteningStrategy()
                               ? pStep->getItsTighteningStrategy()->getItsStopCondition()
                               : nullptr;
    if (!pStop)
    {
        KVR7_LOG_AT(
            *this, Loggable::ERROR, source, kFunction,
            (pStep->getItsTighteningStrategy() ? "StopCondition is NULL" : "TighteningStrategy is NULL"));
        return false;
    }
    if (control == Enum_CONTROL_TORQUE)
        static_cast<ControlTorque*>(pStop)->setRTargetTorque(readTorque(pBlock, layout.uiTargetTorque, tw));
    else
        static_cast<ControlAngle*>(pStop)->setRTargetAngle(
            BTFrameFields::getU16(pBlock + layout.uiTargetAngle));
    pStop->setRAbortTorque(readTorque(pBlock, layout.uiAbortTorque, tw));
    pStop->setRAbortAngle(BTFrameFields::getU16(pBlock + layout.uiAbortAngle));
    MonitoringTorque* pMonTorque = pStop->getItsMonitoringTorque();
    MonitoringAngle* pMonAngle = pStop->getItsMonitoringAngle();
    pMonTorque->setRMinTorque(readTorque(pBlock, layout.uiMinTorque, tw));
    pMonTorque->setRMaxTorque(readTorque(pBlock, layout.uiMaxTorque, tw));
    pMonAngle->setRAngleThreshold(readTorque(pBlock, layout.uiAngleThreshold, tw));
    pMonAngle->setRMinAngle(BTFrameFields::getU16(pBlock + layout.uiMinAngle));
    pMonAngle->setRMaxAngle(BTFrameFields::getU16(pBlock + layout.uiMaxAngle));
    pStep->setRPulseAmplitude(pBlock[layout.uiPulseAmplitude]);
    if (layout.iFinalSpeed >= 0)
    {
        pMotor->setRFinalSpeed(BTFrameFields::getU16(pBlock + layout.iFinalSpeed) / 10.0);
        static const int kSpeedControl[] = {3, 1, 2, 0};
        const unsigned int code = pBlock[layout.iSpeedControl];
        pMotor->setTEnumSpeedControl(code <= 3 ? kSpeedControl[code] : -1);
    }

    const std::string spindleText = std::to_string(uiSpindle);
    auto pIdBroche = std::make_unique<IdBroche>();
    pIdBroche->setISpindleNb(static_cast<int>(uiSpindle));
    pIdBroche->setItsSpindleAction(pStep.get());
    auto pRotation = std::make_unique<RotationMacStep>();
    pRotation->setSEnabledSpindle(spindleText);
    pRotation->addItsSpindleAction(pStep.release());
    pRotation->addItsIdBroche(pIdBroche.release());
    auto pGroup = std::make_unique<GroupOfTools>();
    std::vector<unsigned> tools;
    for (int n : parseNumberList(spindleText))
        tools.push_back(static_cast<unsigned>(n));
    pGroup->setListOfTools(tools);

    pPSet = new Cycle();
    pPSet->setIId(BTFrameFields::getU16(pBlock + 18));
    pPSet->setBEnabled(pBlock[46] != 0);
    pPSet->addItsMacStep(pRotation.release());
    *pPSet->getItsUniqueId() = guid;
    pPSet->addItsGroupOfTools(pGroup.release());
    pPSet->addItsCycleParameterPerSpindle(pParameters.release());
    std::string description;
    for (unsigned int i = 20; i < 46 && pBlock[i] != 0; ++i)
        description += static_cast<char>(pBlock[i]);
    pPSet->setSDescription(description);
    return true;
}

int BTFrameLocalProgramV40::extractBlock(const LocalProgramLayout& layout, const char* source, Cycle*& pPSet,
                                         unsigned int uiSpindle, const RhpBinary& aBuffer)
{
    if (aBuffer.getSize() != layout.uiSize || !aBuffer.getData())
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "extract",
                    "Incorrect data size ! BufferSize=" << aBuffer.getSize());
        return 8;
    }
    std::vector<unsigned char> block(aBuffer.getData(), aBuffer.getData() + layout.uiSize);
    bool invalid = false;
    if (convertLocalProgramToPSet(layout, source, pPSet, uiSpindle, block.data(), invalid))
        return 0;
    if (invalid)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "extract", "LocalProgram invalid");
        return 7;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, source, "extract", "Conversion from LocalProgram failed");
    return 1;
}
