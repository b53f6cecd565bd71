/*
 * Holds the speed, transition time, external stop and direction settings of a motor, gives them
 * tool-dependent defaults and tests them against a tool's limits. Values come in through
 * initDefaultValue, unserializeAttributes or setValue without being compared to limits; check is
 * where they are judged. The step type in tEnumSpindleAction is supplied by the owning step and
 * shapes both the report entries and the speed limit of winch tools.
 */
#include "MotorCtrl.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <cmath>

namespace
{
const char* const kFile = "MotorCtrl";
}

MotorCtrl::MotorCtrl(const MotorCtrl& other) : Loggable(other), SerializableCompatiblePersistentItem(other)
{
    *this = other;
}

MotorCtrl& MotorCtrl::operator=(const MotorCtrl& other)
{
    if (&other == this)
        return *this;
    rSpeed = other.rSpeed;
    rTransitionTime = other.rTransitionTime;
    tEnumExternalStop = other.tEnumExternalStop;
    tEnumExternalStopResult = other.tEnumExternalStopResult;
    tEnumRotationDirection = other.tEnumRotationDirection;
    // The step type travels with the settings, so assigning from another step's motor control also
    // takes over its type.
    tEnumSpindleAction = other.tEnumSpindleAction;
    return *this;
}

void MotorCtrl::resetToDefaults()
{
    rSpeed = 50.0;
    rTransitionTime = 0.4;
    tEnumExternalStop = 0;
    tEnumExternalStopResult = 1;
    tEnumRotationDirection = 0;
    tEnumSpindleAction = -1;
}

bool MotorCtrl::operator==(const MotorCtrl& other) const
{
    if (&other == this)
        return true;
    // Doubles are compared exactly. The step type counts too, so equal settings in two kinds of
    // step are still unequal.
    return rSpeed == other.rSpeed && rTransitionTime == other.rTransitionTime &&
           tEnumExternalStop == other.tEnumExternalStop && tEnumExternalStopResult == other.tEnumExternalStopResult &&
           tEnumRotationDirection == other.tEnumRotationDirection &&
           getMotorCtrlType() == other.getMotorCtrlType() && tEnumSpindleAction == other.tEnumSpindleAction;
}

void MotorCtrl::serializeAttributes(Serializer& serializer)
{
    // Numbers and names must match unserializeAttributes. tEnumSpindleAction is not written, so
    // the owning step has to supply it, as LooseningStep does when it hands out its motor control
    // for reading.
    serializer.writeDouble(1, "rSpeed", rSpeed, -1);
    serializer.writeDouble(2, "rTransitionTime", rTransitionTime, -1);
    serializer.writeInt32(3, "tEnumExternalStop", tEnumExternalStop);
    serializer.writeInt32(4, "tEnumExternalStopResult", tEnumExternalStopResult);
    serializer.writeInt32(5, "tEnumRotationDirection", tEnumRotationDirection);
}

void MotorCtrl::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rSpeed", rSpeed);
    serializer.readDouble(2, "rTransitionTime", rTransitionTime);
    serializer.readInt32(3, "tEnumExternalStop", tEnumExternalStop);
    serializer.readInt32(4, "tEnumExternalStopResult", tEnumExternalStopResult);
    serializer.readInt32(5, "tEnumRotationDirection", tEnumRotationDirection);
}

void MotorCtrl::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    rTransitionTime = 0.4;
    tEnumExternalStop = 0;
    tEnumExternalStopResult = 1;
    tEnumRotationDirection = 0;
    if (tool)
    {
        // A tenth of the tool's maximum: 1000 gives 100. Family 7 tools replace this below with
        // the full maximum.
        rSpeed = tool->getToolMaximumSpeed() * 0.1;
        // Direction 1 is proposed only for a tubenut tool whose motor and output turn the same
        // way, which is the pairing check requires; the tool then has the last word.
        if (tool->isTubeNutTool() && tool->getItsToolCharacteristics()->getIsMotorAndOutputInSameDirection())
            tEnumRotationDirection = 1;
        tEnumRotationDirection = tool->getMotorRotationDirection(tEnumRotationDirection);
        if (tool->isKVR2ToolWithWinch())
            rTransitionTime = 0.3;
        if (tool->isFamily7Tool())
            rSpeed = tool->getToolMaximumSpeed();
    }
    else if (!keepWithoutTool)
    {
        // Reached only when the caller does not want to keep the speed. With keepWithoutTool the
        // other settings are reset but rSpeed stays.
        rSpeed = 50.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "initDefaultValue", "no tool parameter");
    }
}

void MotorCtrl::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
                      CheckReport* report, bool reportAll, bool skipSpeed, bool skipTransitionTime)
{
    const ModelCheck c(*this, kFile, "check", report, tEnumSpindleAction, status);
    // The code below dereferences the tool, so a missing input ends the check before a limit is
    // worked out.
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    const bool winch = tool->isKVR2ToolWithWinch();
    if (!skipSpeed)
    {
        // Value and maximum are rounded alike, so both are compared at two digits: 50.004 against
        // a maximum of 50 passes.
        const double v = roundToNbDigits(rSpeed, 2);
        const double min = 0.01;
        double max = roundToNbDigits(tool->getToolMaximumSpeed(), 2);
        // For step type 6 the limit starts from a tenth of the TPM speed, cut to an int before the
        // conversion: 123.4 becomes 123. Other winch steps divide the maximum directly: 1000 /
        // 6.888 gives 145.18.
        if (winch && tEnumSpindleAction == 6)
        {
            const double tenth = tool->getTPMSpeed(tool->getToolMaximumSpeed()) * 0.1;
            int raw = 0;
            ModelCheck::toInt(tenth, raw);
            max = roundToNbDigits(tool->getITMSpeed(raw) / 6.888, 2);
        }
        else if (winch)
            max = roundToNbDigits(tool->getToolMaximumSpeed() / 6.888, 2);
        if (ModelCheck::isAbove(v, max))
            c.fail(Loggable::ERROR, "Speed : ", v, ModelCheck::kAtMost, max, 0x800, 204, min, max);
        else if (ModelCheck::isBelow(v, min))
            c.fail(Loggable::ERROR, "Speed : ", v, ModelCheck::kAbove, min, 0x800, 204, min, max);
        else if (reportAll)
            c.add(0, 204, min, max);
    }
    if (!skipTransitionTime)
    {
        const double t = roundToNbDigits(rTransitionTime, 3);
        const double mandatoryMax = winch ? 1.5 : tool->isBatteryTool() ? 99 : 600;
        const double mandatoryMin = winch ? 0.3 : 0.05;
        const double recommendedMax = 2;
        const double recommendedMin = 0.2;
        const char* label = "TransitionTime: ";
        // With 3.0, a non-winch tool gets only a warning with 0x8, while a winch exceeds 1.5 and
        // gets an error with 0x1000. The winch limits of 0.3 to 1.5 lie inside the recommended 0.2
        // to 2, so no warning can arise for a winch.
        if (ModelCheck::isAbove(t, mandatoryMax))
            c.fail(Loggable::ERROR, label, t, ModelCheck::kAtMost, mandatoryMax, 0x1000, 205, mandatoryMin,
                   mandatoryMax);
        else if (ModelCheck::isAbove(t, recommendedMax))
            c.fail(Loggable::WARNING, label, t, ModelCheck::kAtMost, recommendedMax, 0x8, 205, recommendedMin,
                   recommendedMax);
        else if (ModelCheck::isBelow(t, mandatoryMin))
            c.fail(Loggable::ERROR, label, t, ModelCheck::kAtLeast, mandatoryMin, 0x1000, 205, mandatoryMin,
                   mandatoryMax);
        else if (ModelCheck::isBelow(t, recommendedMin))
            c.fail(Loggable::WARNING, label, t, ModelCheck::kAtLeast, recommendedMin, 0x8, 205, recommendedMin,
                   recommendedMax);
        else if (reportAll)
            c.add(0, 205, mandatoryMin, mandatoryMax);
    }
    // Runs whatever the skip flags say. For a tubenut tool the direction must be 1 when motor and
    // output turn alike, and 0 otherwise.
    const int sameDirection = tool->getItsToolCharacteristics()->getIsMotorAndOutputInSameDirection() ? 1 : 0;
    if (tool->isTubeNutTool() && sameDirection != tEnumRotationDirection)
    {
        c.log(Loggable::ERROR, "wrong direction setting with tubenut tool");
        c.add(0x2000, 207, -1, -1);
        c.setBits(0x2000);
    }
}

bool MotorCtrl::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 204: value = rSpeed; return true;
    case 205: value = rTransitionTime; return true;
    case 206:
        // A code above 5 is not answered, and value keeps its content.
        if (tEnumExternalStop > 5)
            return false;
        value = tEnumExternalStop;
        return true;
    case 207:
        if (tEnumRotationDirection > 4)
            return false;
        value = tEnumRotationDirection;
        return true;
    case 219:
        if (tEnumExternalStopResult > 2)
            return false;
        value = tEnumExternalStopResult;
        return true;
    default: return false;
    }
}

bool MotorCtrl::getParameterValue(const unsigned int& id, int& value) const
{
    // Reads as a real first, so a speed of 49.9 comes back as 49; on failure value is untouched.
    double real = 0.0;
    return getParameterValue(id, real) && ModelCheck::toInt(real, value);
}

bool MotorCtrl::setValue(const unsigned int& id, double value)
{
    int code = 0;
    switch (id)
    {
    // Nothing is compared with limits here. External stop 7 is stored, though getParameterValue
    // answers 206 only up to 5.
    case 204: rSpeed = value; return true;
    case 205: rTransitionTime = value; return true;
    case 206:
    case 207:
    case 219:
        // A code that has no int value (NaN, out of range) is refused.
        if (!ModelCheck::toInt(value, code))
            return false;
        (id == 206 ? tEnumExternalStop : id == 207 ? tEnumRotationDirection : tEnumExternalStopResult) = code;
        return true;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "findAndSet", "unable to find " << static_cast<int>(id));
        return false;
    }
}
