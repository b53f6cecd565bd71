#include "MonitoringRundownAngle.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kFile = "MonitoringRundownAngle";
}

MonitoringRundownAngle& MonitoringRundownAngle::operator=(const MonitoringRundownAngle& other)
{
    if (&other == this)
        return *this;
    rRundownAngleThreshold = other.rRundownAngleThreshold;
    rRundownCompleteTorque = other.rRundownCompleteTorque;
    rRundownMaxAngle = other.rRundownMaxAngle;
    rRundownMinAngle = other.rRundownMinAngle;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringRundownAngle::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    if (!isSameClass(other))
        return false;
    const MonitoringRundownAngle& o = static_cast<const MonitoringRundownAngle&>(other);
    return rRundownAngleThreshold == o.rRundownAngleThreshold && rRundownCompleteTorque == o.rRundownCompleteTorque &&
           rRundownMaxAngle == o.rRundownMaxAngle && rRundownMinAngle == o.rRundownMinAngle &&
           MonitoringCondition::operator==(other);
}

void MonitoringRundownAngle::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(1, "rRundownAngleThreshold", rRundownAngleThreshold, -1);
    serializer.writeDouble(2, "rRundownCompleteTorque", rRundownCompleteTorque, -1);
    serializer.writeDouble(3, "rRundownMaxAngle", rRundownMaxAngle, -1);
    serializer.writeDouble(4, "rRundownMinAngle", rRundownMinAngle, -1);
}

void MonitoringRundownAngle::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rRundownAngleThreshold", rRundownAngleThreshold);
    serializer.readDouble(2, "rRundownCompleteTorque", rRundownCompleteTorque);
    serializer.readDouble(3, "rRundownMaxAngle", rRundownMaxAngle);
    serializer.readDouble(4, "rRundownMinAngle", rRundownMinAngle);
}

bool MonitoringRundownAngle::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 557: value = rRundownMaxAngle; return true;
    case 558: value = rRundownMinAngle; return true;
    case 559: value = rRundownAngleThreshold; return true;
    case 560: value = rRundownCompleteTorque; return true;
    default: return false;
    }
}

void MonitoringRundownAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    rRundownMinAngle = 100.0;
    rRundownMaxAngle = 200.0;
    if (tool)
    {
        rRundownAngleThreshold = 0.05 * tool->getToolMaximumTorque();
        rRundownCompleteTorque = 0.1 * tool->getToolMaximumTorque();
    }
    else if (!keepWithoutTool)
    {
        rRundownAngleThreshold = 5.0;
        rRundownCompleteTorque = 10.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "MonitoringRundownAngle::initDefaultValue",
                    "no tool parameter");
    }
}

void MonitoringRundownAngle::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                                   int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "check", report, getSpindleActionType(), status);
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    const double ceiling = ModelCheck::angleCeiling(tool);
    const double t = tool->getToolMaximumTorque();
    const double l = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();

    const double threshold = roundToNbDigits(rRundownAngleThreshold, 3);
    double m = roundToNbDigits(t, 3);
    c.window("RundownAngleThreshold: ", threshold, 0, m, 256, 559, 0, m, reportAll);
    m = roundToNbDigits(std::min(t, l), 3);
    c.window("RundownCompleteTorque: ", roundToNbDigits(rRundownCompleteTorque, 3), threshold, m, 256, 560,
             threshold, m, reportAll);
    const double n = roundToNbDigits(rRundownMinAngle, 1);
    const double x = roundToNbDigits(rRundownMaxAngle, 1);
    c.window("RundownMinAngle: ", n, 0, x, 512, 558, 0, x, reportAll);
    const double cr = roundToNbDigits(ceiling, 1);
    c.window("RundownMaxAngle: ", x, n, cr, 512, 557, n, cr, reportAll);
}
