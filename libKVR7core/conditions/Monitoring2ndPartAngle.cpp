#include "Monitoring2ndPartAngle.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kFile = "Monitoring2ndPartAngle";

// One part's window: its maximum, then its minimum.
void checkPart(const ModelCheck& c, const char* maxLabel, int maxCode, double maxAngle, const char* minLabel,
               int minCode, double minAngle, double mx, bool reportAll)
{
    double v = roundToNbDigits(maxAngle, 1);
    const double n = roundToNbDigits(minAngle, 1);
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, maxLabel, v, ModelCheck::kAtMost, mx, 512, maxCode, 0, mx);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, maxLabel, v, ModelCheck::kAtLeast, 0, 512, maxCode, 0, mx);
    else if (ModelCheck::isBelow(v, n))
        c.fail(Loggable::WARNING, maxLabel, v, ModelCheck::kAtLeast, n, 2, maxCode, n, mx);
    else if (reportAll)
        c.add(0, maxCode, 0, mx);

    const double x = roundToNbDigits(maxAngle, 1);
    v = n;
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, minLabel, v, ModelCheck::kAtMost, mx, 512, minCode, 0, mx);
    else if (ModelCheck::isAbove(v, x))
        c.fail(Loggable::WARNING, minLabel, v, ModelCheck::kAtMost, x, 2, minCode, 0, x);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, minLabel, v, ModelCheck::kAtLeast, 0, 512, minCode, 0, mx);
    else if (reportAll)
        c.add(0, minCode, 0, mx);
}
} // namespace

Monitoring2ndPartAngle& Monitoring2ndPartAngle::operator=(const Monitoring2ndPartAngle& other)
{
    if (&other == this)
        return *this;
    MonitoringCondition::operator=(other);
    rCrossOverTorque = other.rCrossOverTorque;
    rMaxAngle1 = other.rMaxAngle1;
    rMaxAngle2 = other.rMaxAngle2;
    rMinAngle1 = other.rMinAngle1;
    rMinAngle2 = other.rMinAngle2;
    return *this;
}

bool Monitoring2ndPartAngle::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    if (!isSameClass(other))
        return false;
    const Monitoring2ndPartAngle& o = static_cast<const Monitoring2ndPartAngle&>(other);
    return rCrossOverTorque == o.rCrossOverTorque && rMaxAngle1 == o.rMaxAngle1 && rMaxAngle2 == o.rMaxAngle2 &&
           rMinAngle1 == o.rMinAngle1 && rMinAngle2 == o.rMinAngle2 && MonitoringCondition::operator==(other);
}

void Monitoring2ndPartAngle::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(1, "rCrossOverTorque", rCrossOverTorque, -1);
    serializer.writeDouble(2, "rMaxAngle1", rMaxAngle1, -1);
    serializer.writeDouble(3, "rMaxAngle2", rMaxAngle2, -1);
    serializer.writeDouble(4, "rMinAngle1", rMinAngle1, -1);
    serializer.writeDouble(5, "rMinAngle2", rMinAngle2, -1);
}

void Monitoring2ndPartAngle::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rCrossOverTorque", rCrossOverTorque);
    serializer.readDouble(2, "rMaxAngle1", rMaxAngle1);
    serializer.readDouble(3, "rMaxAngle2", rMaxAngle2);
    serializer.readDouble(4, "rMinAngle1", rMinAngle1);
    serializer.readDouble(5, "rMinAngle2", rMinAngle2);
}

bool Monitoring2ndPartAngle::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 502: value = rCrossOverTorque; return true;
    case 503: value = rMaxAngle1; return true;
    case 504: value = rMaxAngle2; return true;
    case 505: value = rMinAngle1; return true;
    case 507: value = rMinAngle2; return true;
    default: return false;
    }
}

void Monitoring2ndPartAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    rMinAngle1 = 100.0;
    rMaxAngle1 = 200.0;
    rMinAngle2 = 300.0;
    rMaxAngle2 = 400.0;
    if (tool)
        rCrossOverTorque = 0.05 * tool->getToolMaximumTorque();
    else if (!keepWithoutTool)
    {
        rCrossOverTorque = 5.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "Monitoring2ndPartAngle::initDefaultValue", "no tool parameter");
    }
}

void Monitoring2ndPartAngle::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                                   int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "Monitoring2ndPartAngle::check", report, getSpindleActionType(), status);
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    const double t = tool->getToolMaximumTorque();
    const double rf = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
    const double v = roundToNbDigits(rCrossOverTorque, 3);
    const double mx = roundToNbDigits(std::min(t, rf), 3);
    const double mn = roundToNbDigits(getRCtxAngleThreshold(), 3);
    const double rx = roundToNbDigits((getRCtxMaxTorque() + getRCtxMinTorque()) * 0.5, 3);
    const char* label = "CrossOverTorque: ";
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtMost, mx, 256, 502, mn, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, label, v, ModelCheck::kAtMost, rx, 1, 502, mn, rx);
    else if (ModelCheck::isBelow(v, mn))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtLeast, mn, 256, 502, mn, mx);
    else if (reportAll)
        c.add(0, 502, mn, mx);

    const double ceiling = roundToNbDigits(ModelCheck::angleCeiling(tool), 1);
    checkPart(c, "MaxAngle1: ", 503, rMaxAngle1, "MinAngle1: ", 505, rMinAngle1, ceiling, reportAll);
    checkPart(c, "MaxAngle2: ", 504, rMaxAngle2, "MinAngle2: ", 507, rMinAngle2, ceiling, reportAll);
}
