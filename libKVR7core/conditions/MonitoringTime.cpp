/*
 * Copies, compares, stores, defaults and validates a time window. The two limits depend on each
 * other only in check, where the minimum is examined first and then serves as the lower bound for
 * the maximum.
 */
#include "MonitoringTime.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

MonitoringTime& MonitoringTime::operator=(const MonitoringTime& other)
{
    if (&other == this)
        return *this;
    rMaxTime = other.rMaxTime;
    rMinTime = other.rMinTime;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringTime::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    // This guards the static_cast that follows.
    if (!isSameClass(other))
        return false;
    const MonitoringTime& o = static_cast<const MonitoringTime&>(other);
    return rMaxTime == o.rMaxTime && rMinTime == o.rMinTime && MonitoringCondition::operator==(other);
}

// Field numbers and names are shared with unserializeAttributes and have to be changed in both.
void MonitoringTime::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(1, "rMaxTime", rMaxTime, -1);
    serializer.writeDouble(2, "rMinTime", rMinTime, -1);
}

void MonitoringTime::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rMaxTime", rMaxTime);
    serializer.readDouble(2, "rMinTime", rMinTime);
}

bool MonitoringTime::getParameterValue(const unsigned int& id, double& value) const
{
    if (id == 540)
        value = rMaxTime;
    else if (id == 541)
        value = rMinTime;
    else
        return false;
    return true;
}

// The second parameter is ignored: both limits are overwritten even without a tool, and no warning
// is logged. The condition groups as (tool && (...)) ? 99 : 600, so a null tool is never
// dereferenced and gets 600.
void MonitoringTime::initDefaultValue(const ToolParameters* tool, bool)
{
    rMinTime = 0.0;
    rMaxTime = tool && (tool->isBatteryTool() || tool->isPulseTool()) ? 99.0 : 600.0;
}

void MonitoringTime::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                           int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, "MonitoringTime", "MonitoringTime::check", report, getSpindleActionType(), status);
    // spindleParameters is required here although nothing else in this method reads it.
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    const double l1 = roundToNbDigits(tool->isBatteryTool() ? 99.0 : 600.0, 3);
    const double minV = roundToNbDigits(rMinTime, 3);
    c.window("MinTime: ", minV, 0, l1, 4096, 541, 0, l1, reportAll);
    const double l2 = roundToNbDigits(tool->isBatteryTool() || tool->isPulseTool() ? 99.0 : 600.0, 3);
    // The rounded minimum is the lower bound, so a reversed pair shows up on MaxTime. With a
    // minimum of 10 and a maximum of 5, MinTime fits its own window, but 5 lies below 10.
    c.window("MaxTime: ", roundToNbDigits(rMaxTime, 3), minV, l2, 4096, 540, minV, l2, reportAll);
}
