#include "MonitoringCurrent.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "MonitoringCurrent";
}

MonitoringCurrent& MonitoringCurrent::operator=(const MonitoringCurrent& other)
{
    if (&other == this)
        return *this;
    rCurrentThreshold = other.rCurrentThreshold;
    rCurrentTolerance = other.rCurrentTolerance;
    rMaxCurrent = other.rMaxCurrent;
    rMinCurrent = other.rMinCurrent;
    tEnumCurrentMode = other.tEnumCurrentMode;
    tEnumCurrentMonitoring = other.tEnumCurrentMonitoring;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringCurrent::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    if (!isSameClass(other))
        return false;
    const MonitoringCurrent& o = static_cast<const MonitoringCurrent&>(other);
    return rCurrentThreshold == o.rCurrentThreshold && rCurrentTolerance == o.rCurrentTolerance &&
           rMaxCurrent == o.rMaxCurrent && rMinCurrent == o.rMinCurrent &&
           tEnumCurrentMonitoring == o.tEnumCurrentMonitoring && tEnumCurrentMode == o.tEnumCurrentMode &&
           MonitoringCondition::operator==(other);
}

void MonitoringCurrent::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(1, "rCurrentThreshold", rCurrentThreshold, -1);
    serializer.writeDouble(2, "rCurrentTolerance", rCurrentTolerance, -1);
    serializer.writeDouble(3, "rMaxCurrent", rMaxCurrent, -1);
    serializer.writeDouble(4, "rMinCurrent", rMinCurrent, -1);
    serializer.writeInt32(5, "tEnumCurrentMode", tEnumCurrentMode);
    serializer.writeInt32(6, "tEnumCurrentMonitoring", tEnumCurrentMonitoring);
}

void MonitoringCurrent::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rCurrentThreshold", rCurrentThreshold);
    serializer.readDouble(2, "rCurrentTolerance", rCurrentTolerance);
    serializer.readDouble(3, "rMaxCurrent", rMaxCurrent);
    serializer.readDouble(4, "rMinCurrent", rMinCurrent);
    serializer.readInt32(6, "tEnumCurrentMonitoring", tEnumCurrentMonitoring);
    serializer.readInt32(5, "tEnumCurrentMode", tEnumCurrentMode);
}

bool MonitoringCurrent::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 516: value = rCurrentThreshold; return true;
    case 517: value = rCurrentTolerance; return true;
    case 518: value = rMaxCurrent; return true;
    case 519: value = rMinCurrent; return true;
    case 520:
        if (tEnumCurrentMode > 1)
            return false;
        value = tEnumCurrentMode;
        return true;
    case 521:
        if (tEnumCurrentMonitoring > 2)
            return false;
        value = tEnumCurrentMonitoring;
        return true;
    default: return false;
    }
}

void MonitoringCurrent::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    tEnumCurrentMode = 0;
    tEnumCurrentMonitoring = 2;
    rMaxCurrent = 60.0;
    rMinCurrent = 0.0;
    if (tool)
        rCurrentThreshold = rCurrentTolerance = 0.5 * tool->getToolMaximumTorque();
    else if (!keepWithoutTool)
    {
        rCurrentThreshold = rCurrentTolerance = 5.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "MonitoringCurrent::initDefaultValue", "no tool parameter");
    }
}

void MonitoringCurrent::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                              int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "MonitoringCurrent::check", report, getSpindleActionType(), status);
    // A check that could not run says so (bit 0x2000), as the other monitors do.
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    if (tEnumCurrentMode == 0)
    {
        const double l = roundToNbDigits(tool->isBatteryTool() ? 100.0 : 60.0, 1);
        const double x = roundToNbDigits(rMaxCurrent, 1);
        const double n = roundToNbDigits(rMinCurrent, 1);
        if (ModelCheck::isAbove(x, l))
            c.fail(Loggable::ERROR, "MaxCurrent: ", x, ModelCheck::kAtMost, l, 1024, 518, 0, l);
        else if (ModelCheck::isBelow(x, 0))
            c.fail(Loggable::ERROR, "MaxCurrent: ", x, ModelCheck::kAtLeast, 0, 1024, 518, 0, l);
        else if (ModelCheck::isBelow(x, n))
            c.fail(Loggable::WARNING, "MaxCurrent: ", x, ModelCheck::kAtLeast, n, 16, 518, n, l);
        else if (reportAll)
            c.add(0, 518, 0, l);
        if (ModelCheck::isAbove(n, l))
            c.fail(Loggable::ERROR, "MinCurrent: ", n, ModelCheck::kAtMost, l, 1024, 519, 0, l);
        else if (ModelCheck::isAbove(n, x))
            c.fail(Loggable::WARNING, "MinCurrent: ", n, ModelCheck::kAtMost, x, 16, 519, 0, x);
        else if (ModelCheck::isBelow(n, 0))
            c.fail(Loggable::ERROR, "MinCurrent: ", n, ModelCheck::kAtLeast, 0, 1024, 519, 0, l);
        else if (reportAll)
            c.add(0, 519, 0, l);
    }
    else if (tEnumCurrentMode == 1)
    {
        const double t = roundToNbDigits(tool->getToolMaximumTorque(), 3);
        const double s = getRCtxMaxTorque() + getRCtxMinTorque();
        const double lo = roundToNbDigits(0.15 * s, 3);
        const double hi = roundToNbDigits(0.3 * s, 3);
        const double v = roundToNbDigits(rCurrentThreshold, 3);
        if (ModelCheck::isAbove(v, t))
            c.fail(Loggable::ERROR, "CurrentThreshold: ", v, ModelCheck::kAtMost, t, 256, 516, 0, t);
        else if (ModelCheck::isAbove(v, hi))
            c.fail(Loggable::WARNING, "CurrentThreshold: ", v, ModelCheck::kAtMost, hi, 1, 516, lo, hi);
        else if (ModelCheck::isBelow(v, 0))
            c.fail(Loggable::ERROR, "CurrentThreshold: ", v, ModelCheck::kAtLeast, 0, 256, 516, 0, t);
        else if (ModelCheck::isBelow(v, lo))
            c.fail(Loggable::WARNING, "CurrentThreshold: ", v, ModelCheck::kAtLeast, lo, 1, 516, lo, hi);
        else if (reportAll)
            c.add(0, 516, 0, t);
        c.window("CurrentTolerance: ", roundToNbDigits(rCurrentTolerance, 3), 0, t, 256, 517, 0, t, reportAll);
    }
}
