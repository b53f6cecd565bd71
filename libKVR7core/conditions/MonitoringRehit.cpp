#include "MonitoringRehit.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "MonitoringRehit";
}

MonitoringRehit& MonitoringRehit::operator=(const MonitoringRehit& other)
{
    if (&other == this)
        return *this;
    rRehitAngle = other.rRehitAngle;
    rRehitThreshold = other.rRehitThreshold;
    rRehitTorque = other.rRehitTorque;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringRehit::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    if (!isSameClass(other))
        return false;
    const MonitoringRehit& o = static_cast<const MonitoringRehit&>(other);
    return rRehitAngle == o.rRehitAngle && rRehitThreshold == o.rRehitThreshold && rRehitTorque == o.rRehitTorque &&
           MonitoringCondition::operator==(other);
}

void MonitoringRehit::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(1, "rRehitAngle", rRehitAngle, -1);
    serializer.writeDouble(2, "rRehitThreshold", rRehitThreshold, -1);
    serializer.writeDouble(3, "rRehitTorque", rRehitTorque, -1);
}

void MonitoringRehit::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rRehitAngle", rRehitAngle);
    serializer.readDouble(2, "rRehitThreshold", rRehitThreshold);
    serializer.readDouble(3, "rRehitTorque", rRehitTorque);
}

bool MonitoringRehit::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 522: value = rRehitAngle; return true;
    case 523: value = rRehitThreshold; return true;
    case 524: value = rRehitTorque; return true;
    default: return false;
    }
}

void MonitoringRehit::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    rRehitAngle = 3.0;
    if (tool)
    {
        rRehitThreshold = 0.05 * tool->getToolMaximumTorque();
        rRehitTorque = 0.1 * tool->getToolMaximumTorque();
    }
    else if (!keepWithoutTool)
    {
        rRehitThreshold = 5.0;
        rRehitTorque = 10.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "MonitoringRehit::initDefaultValue", "no tool parameter");
    }
}

void MonitoringRehit::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                            int* status, CheckReport* report, bool reportAll)
{
    // Violations carry no step type; the information messages that of the owner.
    const ModelCheck c(*this, kFile, "MonitoringRehit::check", report, -1, status);
    const ModelCheck info(*this, kFile, "MonitoringRehit::check", report, getSpindleActionType(), status);
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    const double ceiling = ModelCheck::angleCeiling(tool);
    const double t = tool->getToolMaximumTorque();
    const double l = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();

    double v = roundToNbDigits(rRehitAngle, 1);
    double mx = roundToNbDigits(ceiling, 1);
    double mn = roundToNbDigits(0.1, 1);
    const double rx = roundToNbDigits(50, 1);
    const double rn = roundToNbDigits(3, 1);
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, "RehitAngle: ", v, ModelCheck::kAtMost, mx, 512, 10901, mn, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, "RehitAngle: ", v, ModelCheck::kAtMost, rx, 2, 10901, rn, rx);
    else if (ModelCheck::isBelow(v, mn))
        c.fail(Loggable::ERROR, "RehitAngle: ", v, ModelCheck::kAtLeast, mn, 512, 10901, mn, mx);
    else if (ModelCheck::isBelow(v, rn))
        c.fail(Loggable::WARNING, "RehitAngle: ", v, ModelCheck::kAtLeast, rn, 2, 10901, rn, rx);
    else if (reportAll)
        info.add(0, 10901, mn, mx);

    v = roundToNbDigits(rRehitThreshold, 3);
    const double b = ModelCheck::isAbove(rRehitTorque, t) ? t : rRehitTorque;
    mx = roundToNbDigits(b, 3);
    const double thresholdRx = roundToNbDigits(0.3 * b, 3);
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, "RehitThreshold: ", v, ModelCheck::kAtMost, mx, 256, 10902, 0, mx);
    else if (ModelCheck::isAbove(v, thresholdRx))
        c.fail(Loggable::WARNING, "RehitThreshold: ", v, ModelCheck::kAtMost, thresholdRx, 1, 10902, 0, thresholdRx);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, "RehitThreshold: ", v, ModelCheck::kAtLeast, 0, 256, 10902, 0, mx);
    else if (reportAll)
        info.add(0, 10902, 0, mx);

    v = roundToNbDigits(rRehitTorque, 3);
    mx = roundToNbDigits(isGreaterOrEqualWithTolerance(t, l, ModelCheck::kTolerance) ? l : t, 3);
    mn = roundToNbDigits(rRehitThreshold, 3);
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, "RehitTorque: ", v, ModelCheck::kAtMost, mx, 256, 10903, mn, mx);
    else if (ModelCheck::isBelow(v, mn))
        c.fail(Loggable::ERROR, "RehitTorque: ", v, ModelCheck::kAtLeast, mn, 256, 10903, mn, mx, 7);
    else if (reportAll)
        info.add(0, 10903, mn, mx);
}
