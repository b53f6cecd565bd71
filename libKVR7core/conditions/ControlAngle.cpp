#include "ControlAngle.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <vector>

namespace
{
const char* const kFile = "ControlAngle";
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";

double r1(double x)
{
    return roundToNbDigits(x, 1);
}
double r3(double x)
{
    return roundToNbDigits(x, 3);
}
} // namespace

ControlAngle::ControlAngle(const ControlAngle& other) : Loggable(other), StopCondition()
{
    *this = other;
}

ControlAngle& ControlAngle::operator=(const ControlAngle& other)
{
    if (&other == this)
        return *this;
    StopCondition::operator=(other);
    rTargetAngle = other.rTargetAngle;
    rTorsionValue = other.rTorsionValue;
    return *this;
}

bool ControlAngle::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlAngle* o = dynamic_cast<const ControlAngle*>(&other);
    if (!o)
        return false;
    return rTargetAngle == o->rTargetAngle && rTorsionValue == o->rTorsionValue &&
           StopCondition::operator==(other);
}

void ControlAngle::serializeAttributes(Serializer& serializer)
{
    StopCondition::serializeAttributes(serializer);
    serializer.writeDouble(101, "rTargetAngle", rTargetAngle, -1);
    serializer.writeDouble(102, "rTorsionValue", rTorsionValue, -1);
}

void ControlAngle::unserializeAttributes(Serializer& serializer)
{
    StopCondition::unserializeAttributes(serializer);
    serializer.readDouble(101, "rTargetAngle", rTargetAngle);
    serializer.readDouble(102, "rTorsionValue", rTorsionValue);
}

void ControlAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    setRAbortAngle(1000.0);
    rTargetAngle = 150.0;
    if (tool)
    {
        setRAbortTorque(tool->getToolMaximumTorque());
        if (tool->isLumaspanTool())
            rTargetAngle = 90.0;
    }
    else if (!keepWithoutTool)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ControlAngle::initDefaultValue", "no tool parameter");
        setRAbortTorque(10.0);
    }
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlAngle::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                         int* status, CheckReport* report, bool reportAll)
{
    MonitoringTorque* torque = getItsMonitoringTorque();
    MonitoringAngle* angle = getItsMonitoringAngle();
    const double tMx = torque->getRMaxTorque();
    const double tMn = torque->getRMinTorque();
    const double threshold = angle->getRAngleThreshold();
    const ModelCheck c(*this, kFile, "ControlAngle::check", report, getSpindleActionType(), status);

    if (!c.refuseMissing(!tool || !spindleParameters || !report))
    {
        const double ceiling = ModelCheck::angleCeiling(tool);
        const double t = tool->getToolMaximumTorque();
        const double f = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
        const bool loosening = getStrategyType() == 1;
        const bool wrench = tool->isLumaspanTool();

        const double a = r3(getRAbortTorque());
        bool abortRules = true;
        double mx = 0.0, mn = 0.0, rn = 0.0;
        if (loosening)
        {
            abortRules = !c.refuseWinchOption(tool, "Loosening not authorized for VOSKA tool");
            mx = r3(std::min(t, f));
            rn = r3(std::max({tMx, tMn, threshold}));
        }
        else if (wrench)
            abortRules = false;
        else
        {
            mx = getSpindleActionType() == 8 ? a : r3(std::min(t, f));
            mn = 0.001;
            rn = r3(std::max(tMx, tMn));
        }
        if (abortRules)
        {
            if (ModelCheck::isAbove(a, mx))
                c.fail(Loggable::ERROR, "AbortTorque: ", a, kMustAtMost, mx, 0x100, 401, mn, mx);
            else if (ModelCheck::isBelow(a, mn))
                c.fail(Loggable::ERROR, "AbortTorque: ", a, kMustAtLeast, mn, 0x100, 401, mn, mx);
            else if (ModelCheck::isBelow(a, rn))
                c.fail(Loggable::WARNING, "AbortTorque: ", a, ModelCheck::kAtLeast, rn, 0x1, 401, rn, mx);
            else if (reportAll)
                c.add(0, 401, mn, mx);
        }

        const double v = r1(rTargetAngle);
        const double recMin = r1(angle->getRMinAngle());
        const double recMax = r1(angle->getRMaxAngle());
        const double angleMin = wrench ? recMin : 0.1;
        const double angleMax = wrench ? recMax : r1(ceiling);
        if (ModelCheck::isAbove(v, angleMax))
            c.fail(Loggable::ERROR, "TargetAngle: ", v, kMustAtMost, angleMax, 0x200, 404, angleMin,
                   angleMax);
        else if (ModelCheck::isAbove(v, recMax))
            c.fail(Loggable::WARNING, "TargetAngle: ", v, ModelCheck::kAtMost, recMax, 0x2, 404, recMin,
                   recMax);
        else if (ModelCheck::isBelow(v, angleMin))
            c.fail(Loggable::ERROR, "TargetAngle: ", v, kMustAtLeast, angleMin, 0x200, 404, angleMin,
                   angleMax);
        else if (ModelCheck::isBelow(v, recMin))
            c.fail(Loggable::WARNING, "TargetAngle: ", v, ModelCheck::kAtLeast, recMin, 0x2, 404, recMin,
                   recMax);
        else if (reportAll)
            c.add(0, 404, angleMin, angleMax);
    }

    angle->setRCtxMaxTorque(tMx);
    angle->setRCtxMinTorque(tMn);
    angle->setRCtxTargetAngle(rTargetAngle);
    angle->setRCtxAbortTorque(getRAbortTorque());
    torque->setRCtxAbortTorque(getRAbortTorque());
    torque->setRCtxAngleThreshold(threshold);
    angle->check(tool, spindleParameters, status, report, reportAll);
    torque->check(tool, spindleParameters, status, report, reportAll);
    std::vector<MonitoringCondition*> additional(beginAdditionalMonitoringCondition(),
                                                 endAdditionalMonitoringCondition());
    for (MonitoringCondition* m : additional)
    {
        m->setRCtxMaxTorque(tMx);
        m->setRCtxMinTorque(tMn);
        m->setRCtxTargetAngle(rTargetAngle);
        m->setRCtxAbortTorque(getRAbortTorque());
        m->setRCtxAngleThreshold(threshold);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

template <class T> bool ControlAngle::lookup(const unsigned int& id, T& value) const
{
    if (id > 451)
        return findInMonitors(id, value, angleKinds());
    switch (id)
    {
    case 401:
        return put(getRAbortTorque(), value);
    case 404:
        return put(rTargetAngle, value);
    case 441:
        return put(rTorsionValue, value);
    default:
        return false;
    }
}

bool ControlAngle::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlAngle::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
