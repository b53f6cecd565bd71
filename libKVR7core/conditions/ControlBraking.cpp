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
        setRAbortTorque(10.0);
    }
    setRAbortAngle(1000.0);
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlBraking::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                           int* status, CheckReport* report, bool reportAll)
{
    checkBrakeControl(*this, kFile, "ControlBraking::check", tool, spindleParameters, status, report,
                      reportAll, "AbortAngle: ", 400, getRAbortAngle(), nullptr);
}
