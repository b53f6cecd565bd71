/*
 * Implements the brake control that ends at a target angle, together with the limit check it
 * shares with ControlBraking. The check first compares the abort torque and one angle with their
 * upper bounds, then copies the control's limits into the monitors as context and runs them. The
 * defaults, comparison, serialization and lookup each handle the target angle here and leave the
 * rest to StopCondition and the monitors.
 */
#include "ControlBrakeRundown.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <vector>

namespace
{
const char* const kFile = "ControlBrakeRundown";
} // namespace

// The shared check of the two brake controls: the abort torque and one
// angle, each with an upper bound only, then the monitors.
void checkBrakeControl(StopCondition& control, const char* file, const char* function,
                       const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                       int* status, CheckReport* report, bool reportAll, const char* angleLabel,
                       int angleParameter, double angleValue, const double* targetAngle)
{
    const ModelCheck c(control, file, function, report, control.getSpindleActionType(), status);
    // A missing report, tool or parameter set skips only the two limit tests. The monitors below
    // still receive their context and are run with the same pointers.
    if (!c.refuseMissing(!report || !spindleParameters || !tool))
    {
        // Value and bound are rounded to the same three decimals before comparison, so a
        // difference that the message could not show does not count: 50.0004 against 50 becomes 50
        // against 50.
        const double a = roundToNbDigits(control.getRAbortTorque(), 3);
        const double f = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
        // The abort torque may exceed the tool maximum by 10 percent, unless the remove-fastener
        // limit is lower. With a tool maximum of 100, a limit of 105 gives 105 and a limit of 200
        // gives 110.
        const double mx = roundToNbDigits(std::min(1.1 * tool->getToolMaximumTorque(), f), 3);
        if (ModelCheck::isAbove(a, mx))
            c.fail(Loggable::ERROR, "AbortTorque: ", a, ModelCheck::kAtMost, mx, 0x100, 401, 0, mx);
        else if (reportAll)
            c.add(0, 401, 0, mx);

        // The caller chooses which angle is tested here, along with its label and parameter
        // number; angles are compared at one decimal.
        const double v = roundToNbDigits(angleValue, 1);
        const double l = roundToNbDigits(ModelCheck::angleCeiling(tool), 1);
        if (ModelCheck::isAbove(v, l))
            c.fail(Loggable::ERROR, angleLabel, v, ModelCheck::kAtMost, l, 0x200, angleParameter, 0, l);
        else if (reportAll)
            c.add(0, angleParameter, 0, l);
    }

    MonitoringAngle* angle = control.getItsMonitoringAngle();
    MonitoringTorque* torque = control.getItsMonitoringTorque();
    // The monitors read these limits from their own context fields, so the setters have to run
    // before the check calls, or the monitors would judge against values from an earlier check.
    angle->setRCtxAbortAngle(control.getRAbortAngle());
    angle->setRCtxAbortTorque(control.getRAbortTorque());
    // A null target means the control has none; the monitor's target context then keeps whatever
    // it held.
    if (targetAngle)
        angle->setRCtxTargetAngle(*targetAngle);
    torque->setRCtxAbortTorque(control.getRAbortTorque());
    angle->check(tool, spindleParameters, status, report, reportAll);
    torque->check(tool, spindleParameters, status, report, reportAll);
    // The loop walks a copy of the pointer list, so it does not depend on the control's own
    // iterators staying valid during the checks. Only pointers are copied; the vector does not own
    // the monitors.
    std::vector<MonitoringCondition*> additional(control.beginAdditionalMonitoringCondition(),
                                                 control.endAdditionalMonitoringCondition());
    for (MonitoringCondition* m : additional)
    {
        m->setRCtxAbortAngle(control.getRAbortAngle());
        m->setRCtxAbortTorque(control.getRAbortTorque());
        if (targetAngle)
            m->setRCtxTargetAngle(*targetAngle);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

// Loggable is a virtual base, so the most derived class must initialise it; without the explicit
// initialiser it would be default-constructed instead of copied.
ControlBrakeRundown::ControlBrakeRundown(const ControlBrakeRundown& other)
    : Loggable(other), StopCondition(other)
{
    rTargetAngle = other.rTargetAngle;
}

ControlBrakeRundown& ControlBrakeRundown::operator=(const ControlBrakeRundown& other)
{
    if (&other == this)
        return *this;
    StopCondition::operator=(other);
    rTargetAngle = other.rTargetAngle;
    return *this;
}

bool ControlBrakeRundown::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlBrakeRundown* o = dynamic_cast<const ControlBrakeRundown*>(&other);
    // A different control type makes the cast null and compares unequal. The angles are compared
    // exactly, without the rounding that the check applies.
    return o && rTargetAngle == o->rTargetAngle && StopCondition::operator==(other);
}

void ControlBrakeRundown::serializeAttributes(Serializer& serializer)
{
    StopCondition::serializeAttributes(serializer);
    // The number and name must match those in unserializeAttributes, or a stored target angle
    // would not find its way back.
    serializer.writeDouble(101, "rTargetAngle", rTargetAngle, -1);
}

void ControlBrakeRundown::unserializeAttributes(Serializer& serializer)
{
    StopCondition::unserializeAttributes(serializer);
    serializer.readDouble(101, "rTargetAngle", rTargetAngle);
}

void ControlBrakeRundown::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // Set whether or not there is a tool, so keepWithoutTool protects the abort torque but not the
    // target angle.
    rTargetAngle = 150.0;
    if (tool)
        setRAbortTorque(tool->getToolMaximumTorque());
    else if (!keepWithoutTool)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ControlBrakeRundown::initDefaultValue",
                    "no tool parameter");
        // Fallback used only when there is no tool and the caller did not ask to keep the current
        // torque.
        setRAbortTorque(10.0);
    }
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlBrakeRundown::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                                int* status, CheckReport* report, bool reportAll)
{
    // The target angle is passed twice: by value for the limit test, and by address so that the
    // monitors receive it as context.
    checkBrakeControl(*this, kFile, "ControlBrakeRundown::check", tool, spindleParameters, status, report,
                      reportAll, "TargetAngle: ", 404, rTargetAngle, &rTargetAngle);
}

template <class T> bool ControlBrakeRundown::lookup(const unsigned int& id, T& value) const
{
    // Identifiers above 451 belong to the monitors. 451 itself falls through to the switch and
    // yields false.
    if (id > 451)
        return findInMonitors(id, value, angleKinds());
    switch (id)
    {
    case 401:
        return put(getRAbortTorque(), value);
    case 404:
        return put(rTargetAngle, value);
    default:
        return false;
    }
}

bool ControlBrakeRundown::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlBrakeRundown::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
