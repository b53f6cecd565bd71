/*
 * Supplies the defaults, check and parameter lookup of the brake control that has no target of its
 * own. The check delegates to the function shared with ControlBrakeRundown, handing it the abort
 * angle where the other control hands over its target angle.
 */
#include "ControlBraking.h"

#include "ToolParameters.h"

namespace
{
const char* const kFile = "ControlBraking";
} // namespace

// In ControlBrakeRundown.cpp.
void checkBrakeControl(StopCondition& control, const char* file, const char* function,
                       const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                       int* status, CheckReport* report, bool reportAll, const char* angleLabel,
                       int angleParameter, double angleValue, const double* targetAngle);

void ControlBraking::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    if (tool)
        setRAbortTorque(tool->getToolMaximumTorque());
    else if (!keepWithoutTool)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ControlBraking::initDefaultValue", "no tool parameter");
        // With no tool and keepWithoutTool set, this branch is skipped and the abort torque keeps
        // its current value.
        setRAbortTorque(10.0);
    }
    // Assigned in all three cases, so keepWithoutTool does not preserve an earlier abort angle.
    setRAbortAngle(1000.0);
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlBraking::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                           int* status, CheckReport* report, bool reportAll)
{
    // The null last argument says there is no target angle, so the monitors receive only the abort
    // angle and abort torque.
    checkBrakeControl(*this, kFile, "ControlBraking::check", tool, spindleParameters, status, report,
                      reportAll, "AbortAngle: ", 400, getRAbortAngle(), nullptr);
}

template <class T> bool ControlBraking::lookup(const unsigned int& id, T& value) const
{
    // Only 400 and 401 are answered by the control itself; numbers above 451 are searched in the
    // monitors, and other numbers return false.
    if (id > 451)
        return findInMonitors(id, value, angleKinds());
    switch (id)
    {
    case 400:
        return put(getRAbortAngle(), value);
    case 401:
        return put(getRAbortTorque(), value);
    default:
        return false;
    }
}

bool ControlBraking::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlBraking::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
