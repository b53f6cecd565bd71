#include "JogParametersPerSpindle.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";
} // namespace

void JogParametersPerSpindle::serializeAttributes(Serializer& serializer)
{
    serializer.writeBool(1, "bJogEnabled", bJogEnabled);
    serializer.writeInt32(2, "ExternalStop", ExternalStop);
    serializer.writeUInt32(9, "uiNumberOfRepetition", uiNumberOfRepetition);
    serializer.writeDouble(5, "rRotationAngle", rRotationAngle, -1);
    serializer.writeInt32(3, "RotationDirection", RotationDirection);
    serializer.writeDouble(6, "rSpeed", rSpeed, -1);
    serializer.writeDouble(4, "rRepetitionDelay", rRepetitionDelay, -1);
    serializer.writeDouble(7, "rStopTorque", rStopTorque, -1);
    serializer.writeDouble(8, "rTransitionTime", rTransitionTime, -1);
}

void JogParametersPerSpindle::unserializeAttributes(Serializer& serializer)
{
    serializer.readBool(1, "bJogEnabled", bJogEnabled);
    serializer.readInt32(2, "ExternalStop", ExternalStop);
    serializer.readInt32(3, "RotationDirection", RotationDirection);
    serializer.readDouble(4, "rRepetitionDelay", rRepetitionDelay);
    serializer.readDouble(5, "rRotationAngle", rRotationAngle);
    serializer.readDouble(6, "rSpeed", rSpeed);
    serializer.readDouble(7, "rStopTorque", rStopTorque);
    serializer.readDouble(8, "rTransitionTime", rTransitionTime);
    serializer.readUInt32(9, "uiNumberOfRepetition", uiNumberOfRepetition);
}

void JogParametersPerSpindle::initDefaultValue(const ToolParameters* tool)
{
    bJogEnabled = true;
    ExternalStop = 0;
    RotationDirection = 0;
    uiNumberOfRepetition = 1;
    rRotationAngle = 30.0;
    rRepetitionDelay = 0.1;
    rTransitionTime = 0.4;
    if (!tool)
    {
        rSpeed = 50.0;
        rStopTorque = 5.0;
        return;
    }
    rSpeed = tool->getToolMaximumSpeed() * 0.1;
    rStopTorque =
        tool->isPulseTool() ? tool->getToolContinuousTorque() * 0.05 : tool->getToolMaximumTorque() * 0.05;
    if (tool->isKVR2ToolWithWinch())
        rTransitionTime = 0.3;
}

bool JogParametersPerSpindle::operator==(const JogParametersPerSpindle& other) const
{
    return bJogEnabled == other.bJogEnabled && ExternalStop == other.ExternalStop &&
           RotationDirection == other.RotationDirection && rRepetitionDelay == other.rRepetitionDelay &&
           rRotationAngle == other.rRotationAngle && rSpeed == other.rSpeed &&
           rStopTorque == other.rStopTorque && rTransitionTime == other.rTransitionTime &&
           uiNumberOfRepetition == other.uiNumberOfRepetition;
}

int JogParametersPerSpindle::check(const ToolParameters* tool, const CycleParameterPerSpindle* perSpindle,
                                   CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "JogParametersPerSpindle", "JogParametersPerSpindle::check", report, -1,
                       &status);
    if (!tool || !perSpindle || !report)
    {
        c.log(Loggable::ERROR, "Bad tool or cycle parameter");
        return 0x2000;
    }
    const double angleLimit = ModelCheck::angleCeiling(tool);
    if (!bJogEnabled)
        return 0;
    const ToolCharacteristics* tc = tool->getItsToolCharacteristics();
    if (tool->isTubeNutTool() && RotationDirection != (tc->getIsMotorAndOutputInSameDirection() ? 1 : 0))
    {
        c.log(Loggable::ERROR,
              "RotationDirection : " + ModelCheck::text(static_cast<int>(RotationDirection)) +
                  " must be identical to the one in ToolCharacteristics as a tubenut is used");
        c.add(0x2000, 207, -1, -1);
        c.setBits(0x2000);
    }
    const bool rotary = tool->isKVR2ToolWithWinch();
    const bool pulse = tool->isPulseTool();

    double v = roundToNbDigits(rRepetitionDelay, 3);
    const char* label = "RepetitionDelay : ";
    if (ModelCheck::isAbove(v, 99.0))
        c.fail(Loggable::ERROR, label, v, kMustAtMost, 99.0, 0x1000, 10502, 0.05, 99.0);
    else if (ModelCheck::isAbove(v, 1.0))
        c.fail(Loggable::WARNING, label, v, kMustAtMost, 1.0, 0x8, 10502, 0.05, 1.0);
    else if (ModelCheck::isBelow(v, 0.05))
        c.fail(Loggable::ERROR, label, v, kMustAtLeast, 0.05, 0x1000, 10502, 0.05, 99.0);
    else if (reportAll)
        c.add(0, 10502, 0.05, 99.0);

    v = roundToNbDigits(rRotationAngle, 1);
    label = "RotationAngle : ";
    if (ModelCheck::isAbove(v, angleLimit))
        c.fail(Loggable::ERROR, label, v, kMustAtMost, angleLimit, 0x200, 10503, 0.1, angleLimit);
    else if (ModelCheck::isAbove(v, 360.0))
        c.fail(Loggable::WARNING, label, v, kMustAtMost, 360.0, 0x2, 10503, 20.0, 360.0);
    else if (ModelCheck::isBelow(v, 0.1))
        c.fail(Loggable::ERROR, label, v, kMustAtLeast, 0.1, 0x200, 10503, 0.1, angleLimit);
    else if (ModelCheck::isBelow(v, 20.0))
        c.fail(Loggable::WARNING, label, v, kMustAtLeast, 20.0, 0x2, 10503, 20.0, 360.0);
    else if (reportAll)
        c.add(0, 10503, 0.1, angleLimit);

    const double speedLimit =
        roundToNbDigits(rotary ? tool->getToolMaximumSpeed() / 6.888 : tool->getToolMaximumSpeed(), 2);
    v = roundToNbDigits(rSpeed, 2);
    label = "Speed : ";
    if (ModelCheck::isAbove(v, speedLimit))
        c.fail(Loggable::ERROR, label, v, kMustAtMost, speedLimit, 0x800, 10504, 0.01, speedLimit);
    else if (ModelCheck::isBelow(v, 0.01))
        c.fail(Loggable::WARNING, label, v, kMustAtLeast, 0.01, 0x800, 10504, 0.01, speedLimit);
    else if (reportAll)
        c.add(0, 10504, 0.01, speedLimit);

    const double x = perSpindle->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
    const double maxTorque = tool->getToolMaximumTorque();
    const double continuous = tool->getToolContinuousTorque();
    double limit = std::min(maxTorque, x);
    double recommended = maxTorque * 0.2;
    if (pulse)
    {
        limit = std::min(continuous, x);
        recommended = std::min(continuous * 0.2, x);
    }
    if (rotary)
    {
        limit = std::min(x, maxTorque * 0.075);
        recommended = maxTorque * 0.05;
    }
    if (pulse)
    {
        limit = std::min(continuous, limit);
        recommended = continuous * 0.2;
    }
    limit = roundToNbDigits(limit, 3);
    recommended = roundToNbDigits(recommended, 3);
    v = roundToNbDigits(rStopTorque, 3);
    label = "StopTorque : ";
    if (ModelCheck::isAbove(v, limit))
        c.fail(Loggable::ERROR, label, v, kMustAtMost, limit, 0x100, 10505, 0.1, limit);
    else if (ModelCheck::isAbove(v, recommended))
        c.fail(Loggable::WARNING, label, v, kMustAtMost, recommended, 0x1, 10505, 0.1, recommended);
    else if (ModelCheck::isBelow(v, 0.1))
        c.fail(Loggable::ERROR, label, v, kMustAtLeast, 0.1, 0x100, 10505, 0.1, limit);
    else if (reportAll)
        c.add(0, 10505, 0.1, limit);

    const double timeMax = rotary ? 1.5 : tool->isBatteryTool() ? 99.0 : 600.0;
    const double timeMin = rotary ? 0.3 : 0.05;
    v = roundToNbDigits(rTransitionTime, 3);
    label = "TransitionTime: ";
    if (ModelCheck::isAbove(v, timeMax))
        c.fail(Loggable::ERROR, label, v, kMustAtMost, timeMax, 0x1000, 10506, timeMin, timeMax);
    else if (ModelCheck::isAbove(v, 0.5))
        c.fail(Loggable::WARNING, label, v, kMustAtMost, 0.5, 0x8, 10506, timeMin, 0.5);
    else if (ModelCheck::isBelow(v, timeMin))
        c.fail(Loggable::ERROR, label, v, kMustAtLeast, timeMin, 0x1000, 10506, timeMin, timeMax);
    else if (reportAll)
        c.add(0, 10506, timeMin, timeMax);

    const std::uint32_t n = uiNumberOfRepetition;
    label = "NumberOfRepetition: ";
    if (n > 99)
        c.fail(Loggable::ERROR, label, ModelCheck::text(n), kMustAtMost, ModelCheck::text(99u), 0x1000, 10507,
               1, 99);
    else if (n > 10)
        c.fail(Loggable::WARNING, label, ModelCheck::text(n), kMustAtMost, ModelCheck::text(10u), 0x8, 10507,
               1, 10);
    else if (n == 0)
        c.fail(Loggable::ERROR, label, ModelCheck::text(n), kMustAtLeast, ModelCheck::text(1u), 0x1000, 10507,
               1, 99);
    else if (reportAll)
        c.add(0, 10507, 1, 99);
    return status;
}
