/*
 * Keeps one limit value and moves it through copy, comparison, storage and lookup by id. No range
 * test is done on it here.
 */
#include "MonitoringTorqueRatio.h"

#include "Serializer.h"

MonitoringTorqueRatio& MonitoringTorqueRatio::operator=(const MonitoringTorqueRatio& other)
{
    if (&other == this)
        return *this;
    rTorqueRatioLimit = other.rTorqueRatioLimit;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringTorqueRatio::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    // Guards the static_cast below; objects of another class compare unequal.
    if (!isSameClass(other))
        return false;
    return rTorqueRatioLimit == static_cast<const MonitoringTorqueRatio&>(other).rTorqueRatioLimit &&
           MonitoringCondition::operator==(other);
}

void MonitoringTorqueRatio::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(1, "rTorqueRatioLimit", rTorqueRatioLimit, -1);
}

void MonitoringTorqueRatio::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rTorqueRatioLimit", rTorqueRatioLimit);
}

bool MonitoringTorqueRatio::getParameterValue(const unsigned int& id, double& value) const
{
    // For other ids value stays untouched and the caller can go on to the next monitor.
    if (id != 555)
        return false;
    value = rTorqueRatioLimit;
    return true;
}

void MonitoringTorqueRatio::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // Tool or no tool, the value written is 0.0; the difference is the warning. Only a null tool
    // together with keepWithoutTool leaves the limit as it was.
    if (tool)
        rTorqueRatioLimit = 0.0;
    else if (!keepWithoutTool)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, "MonitoringTorqueRatio", "MonitoringTorqueRatio::initDefaultValue",
                    "no tool parameter");
        rTorqueRatioLimit = 0.0;
    }
}
