/*
 * Copies, compares, initialises and checks a stop condition that adds no data of its own, so each
 * operation goes to StopCondition or to the monitors. In check() the abort limits and the angle
 * threshold are first pushed into a monitor as context, then that monitor is checked.
 */
#include "ControlResidualTorqueAngle.h"

#include "ModelCheck.h"

#include <typeinfo>
#include <vector>

namespace
{
const char* const kFile = "ControlResidualTorqueAngle";
} // namespace

// Loggable can be named here only because it is a virtual base, which the most derived class must
// initialise itself. StopCondition starts from its defaults and is filled by the assignment in the
// body.
ControlResidualTorqueAngle::ControlResidualTorqueAngle(const ControlResidualTorqueAngle& other)
    : Loggable(other), StopCondition()
{
    setEAssociatedFMId(54);
    *this = other;
}

ControlResidualTorqueAngle& ControlResidualTorqueAngle::operator=(const ControlResidualTorqueAngle& other)
{
    StopCondition::operator=(other);
    return *this;
}

bool ControlResidualTorqueAngle::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    // The cast gives null for another kind of condition, so the result is false. The base
    // comparison is qualified because a plain == would dispatch back here without end.
    return dynamic_cast<const ControlResidualTorqueAngle*>(&other) && StopCondition::operator==(other);
}

void ControlResidualTorqueAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlResidualTorqueAngle::check(const ToolParameters* tool,
                                       const CycleParameterPerSpindle* spindleParameters, int* status,
                                       CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "ControlResidualTorqueAngle::check", report, getSpindleActionType(),
                       status);
    c.refuseMissing(!tool || !spindleParameters || !report);

    MonitoringAngle* angle = getItsMonitoringAngle();
    MonitoringTorque* torque = getItsMonitoringTorque();
    // Read from the angle monitor, then passed to the torque and additional monitors, so they
    // share one threshold.
    const double threshold = angle->getRAngleThreshold();
    angle->setRCtxAbortAngle(getRAbortAngle());
    angle->setRCtxAbortTorque(getRAbortTorque());
    torque->setRCtxAbortTorque(getRAbortTorque());
    torque->setRCtxAngleThreshold(threshold);
    angle->check(tool, spindleParameters, status, report, reportAll);
    torque->check(tool, spindleParameters, status, report, reportAll);
    // The loop walks a copied list of pointers, so its iterators do not depend on the condition's
    // own container.
    std::vector<MonitoringCondition*> additional(beginAdditionalMonitoringCondition(),
                                                 endAdditionalMonitoringCondition());
    for (MonitoringCondition* m : additional)
    {
        m->setRCtxAbortAngle(getRAbortAngle());
        m->setRCtxAbortTorque(getRAbortTorque());
        m->setRCtxAngleThreshold(threshold);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}
