#include "TorqueAngleLimits.h"

#include "Serializer.h"
#include "ToolParameters.h"

bool TorqueAngleLimits::operator==(const TorqueAngleLimits& o) const
{
    return bHoldTorqueEnabled == o.bHoldTorqueEnabled && bSynchronisation == o.bSynchronisation &&
           rHoldTime == o.rHoldTime && rHoldTorqueValue == o.rHoldTorqueValue &&
           rTargetAngle == o.rTargetAngle && rTargetTorque == o.rTargetTorque &&
           rTorsionValue == o.rTorsionValue;
}

void TorqueAngleLimits::serializeAttributes(Serializer& serializer) const
{
    serializer.writeBool(101, "bHoldTorqueEnabled", bHoldTorqueEnabled);
    serializer.writeBool(102, "bSynchronisation", bSynchronisation);
    serializer.writeDouble(103, "rHoldTime", rHoldTime, -1);
    serializer.writeDouble(104, "rHoldTorqueValue", rHoldTorqueValue, -1);
    serializer.writeDouble(105, "rTargetAngle", rTargetAngle, -1);
    serializer.writeDouble(106, "rTargetTorque", rTargetTorque, -1);
    serializer.writeDouble(107, "rTorsionValue", rTorsionValue, -1);
}

void TorqueAngleLimits::unserializeAttributes(Serializer& serializer)
{
    serializer.readBool(101, "bHoldTorqueEnabled", bHoldTorqueEnabled);
    serializer.readBool(102, "bSynchronisation", bSynchronisation);
    serializer.readDouble(103, "rHoldTime", rHoldTime);
    serializer.readDouble(104, "rHoldTorqueValue", rHoldTorqueValue);
    serializer.readDouble(105, "rTargetAngle", rTargetAngle);
    serializer.readDouble(106, "rTargetTorque", rTargetTorque);
    serializer.readDouble(107, "rTorsionValue", rTorsionValue);
}

bool TorqueAngleLimits::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    bHoldTorqueEnabled = false;
    bSynchronisation = false;
    rHoldTime = 0.0;
    rHoldTorqueValue = 0.0;
    rTargetAngle = 150.0;
    if (tool)
    {
        rTargetTorque = 0.5 * tool->getToolMaximumTorque();
        return true;
    }
    if (!keepWithoutTool)
        rTargetTorque = 5.0;
    return false;
}

bool TorqueAngleLimits::find(unsigned int id, double& value) const
{
    switch (id)
    {
    case 404:
        value = rTargetAngle;
        return true;
    case 414:
        value = rTargetTorque;
        return true;
    case 421:
        value = bHoldTorqueEnabled ? 1.0 : 0.0;
        return true;
    case 422:
        value = bSynchronisation ? 1.0 : 0.0;
        return true;
    case 424:
        value = rHoldTime;
        return true;
    case 425:
        value = rHoldTorqueValue;
        return true;
    case 441:
        value = rTorsionValue;
        return true;
    default:
        return false;
    }
}
