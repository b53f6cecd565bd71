/*
 * Checks, copies, stores and looks up a stop condition built on a torque target and an angle
 * target. The targets sit in limits, while StopCondition supplies the monitors and abort values,
 * so assignment, comparison and storage each handle both halves. A check tests the targets against
 * the tool and the monitors' windows, then hands the monitors their context and runs their own
 * checks into the same report and status.
 */
#include "ControlTorqueORAngle.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <vector>

namespace
{
const char* const kFile = "ControlTorqueORAngle";

double r1(double x)
{
    return roundToNbDigits(x, 1);
}
double r3(double x)
{
    return roundToNbDigits(x, 3);
}

} // namespace

ControlTorqueORAngle::ControlTorqueORAngle(const ControlTorqueORAngle& other)
    : Loggable(other), StopCondition()
{
    *this = other;
}

ControlTorqueORAngle& ControlTorqueORAngle::operator=(const ControlTorqueORAngle& other)
{
    if (&other == this)
        return *this;
    StopCondition::operator=(other);
    limits = other.limits;
    return *this;
}

bool ControlTorqueORAngle::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlTorqueORAngle* o = dynamic_cast<const ControlTorqueORAngle*>(&other);
    if (!o)
        return false;
    return limits == o->limits && StopCondition::operator==(other);
}

void ControlTorqueORAngle::serializeAttributes(Serializer& serializer)
{
    StopCondition::serializeAttributes(serializer);
    limits.serializeAttributes(serializer);
}

void ControlTorqueORAngle::unserializeAttributes(Serializer& serializer)
{
    StopCondition::unserializeAttributes(serializer);
    limits.unserializeAttributes(serializer);
}

void ControlTorqueORAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    setRAbortAngle(1000.0);
    // A true result has to mean that a tool was given, because the tool is dereferenced next.
    // Without a tool, keepWithoutTool leaves the abort torque alone; otherwise it becomes 15.0 and
    // a warning is logged. The abort angle above is set in all three cases.
    if (limits.initDefaultValue(tool, keepWithoutTool))
        setRAbortTorque(tool->getToolMaximumTorque());
    else if (!keepWithoutTool)
    {
        setRAbortTorque(15.0);
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ControlTorqueORAngle::initDefaultValue",
                    "no tool parameter");
    }
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlTorqueORAngle::check(const ToolParameters* tool,
                                 const CycleParameterPerSpindle* spindleParameters, int* status,
                                 CheckReport* report, bool reportAll)
{
    MonitoringTorque* torque = getItsMonitoringTorque();
    MonitoringAngle* angle = getItsMonitoringAngle();
    const double tMx = torque->getRMaxTorque();
    const double tMn = torque->getRMinTorque();
    const double threshold = angle->getRAngleThreshold();
    const ModelCheck c(*this, kFile, "ControlTorqueORAngle::check", report, getSpindleActionType(), status);

    if (!c.refuseMissing(!tool || !spindleParameters || !report))
    {
        const double t = tool->getToolMaximumTorque();
        // The lower bound is the larger of 15 % of the tool's maximum and the monitor's minimum:
        // with a maximum of 40 and a minimum of 2 it is 6, with a minimum of 8 it is 8. The values
        // are rounded to three decimals, in line with the 0.001 passed, so finer differences do
        // not count.
        c.windows("TargetTorque: ", r3(limits.getRTargetTorque()), 0.001, r3(t), r3(std::max(0.15 * t, tMn)),
                  r3(tMx), 0x100, 0x1, 414, 21, reportAll);
        c.windows("TargetAngle: ", r1(limits.getRTargetAngle()), 0.1, r1(ModelCheck::angleCeiling(tool)),
                  r1(angle->getRMinAngle()), r1(angle->getRMaxAngle()), 0x200, 0x2, 404, 18, reportAll);
    }

    // This part runs after a refusal too; the context values come from this object and its
    // monitors and need neither tool nor spindle.
    angle->setRCtxMaxTorque(tMx);
    angle->setRCtxMinTorque(tMn);
    angle->setRCtxTargetTorque(limits.getRTargetTorque());
    angle->setRCtxTargetAngle(limits.getRTargetAngle());
    torque->setRCtxTargetTorque(limits.getRTargetTorque());
    angle->check(tool, spindleParameters, status, report, reportAll);
    torque->check(tool, spindleParameters, status, report, reportAll);
    std::vector<MonitoringCondition*> additional(beginAdditionalMonitoringCondition(),
                                                 endAdditionalMonitoringCondition());
    for (MonitoringCondition* m : additional)
    {
        m->setRCtxMaxTorque(tMx);
        m->setRCtxMinTorque(tMn);
        m->setRCtxTargetTorque(limits.getRTargetTorque());
        m->setRCtxTargetAngle(limits.getRTargetAngle());
        // The threshold comes from the angle monitor, which already holds it, so just the
        // additional monitors are handed a copy.
        m->setRCtxAngleThreshold(threshold);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

template <class T> bool ControlTorqueORAngle::lookup(const unsigned int& id, T& value) const
{
    // Ids above 451 are searched in the monitors alone, and the others in the limits alone: 513
    // goes to the monitors, 414 does not.
    if (id > 451)
        return findInMonitors(id, value, torqueAngleKinds());
    switch (id)
    {
    default:
    {
        double real = 0.0;
        return limits.find(id, real) && put(real, value);
    }
    }
}

bool ControlTorqueORAngle::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlTorqueORAngle::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
