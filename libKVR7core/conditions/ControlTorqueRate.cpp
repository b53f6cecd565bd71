/*
 * Adds a single target torque rate to the generic torque-rate control and leaves the rest to that
 * base. Copying, comparison, storage and lookup each handle the target here and call the base for
 * its share. A check compares the target with the abort rates held by the torque-rate monitor,
 * under one of two rule sets picked by the control type, and then runs the base check.
 */
#include "ControlTorqueRate.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "ControlTorqueRate";

double r4(double x)
{
    return roundToNbDigits(x, 4);
}
} // namespace

// Loggable is a virtual base, so this class has to initialise it itself; the direct base starts at
// its defaults and the assignment then copies the settings over.
ControlTorqueRate::ControlTorqueRate(const ControlTorqueRate& other)
    : Loggable(other), ControlGenericTorqueRate()
{
    *this = other;
}

ControlTorqueRate& ControlTorqueRate::operator=(const ControlTorqueRate& other)
{
    if (&other == this)
        return *this;
    ControlGenericTorqueRate::operator=(other);
    rTargetTorqueRate = other.rTargetTorqueRate;
    return *this;
}

bool ControlTorqueRate::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlTorqueRate* o = dynamic_cast<const ControlTorqueRate*>(&other);
    return o && rTargetTorqueRate == o->rTargetTorqueRate && ControlGenericTorqueRate::operator==(other);
}

void ControlTorqueRate::serializeAttributes(Serializer& serializer)
{
    ControlGenericTorqueRate::serializeAttributes(serializer);
    serializer.writeDouble(201, "rTargetTorqueRate", rTargetTorqueRate, -1);
}

void ControlTorqueRate::unserializeAttributes(Serializer& serializer)
{
    ControlGenericTorqueRate::unserializeAttributes(serializer);
    serializer.readDouble(201, "rTargetTorqueRate", rTargetTorqueRate);
}

void ControlTorqueRate::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // Without a tool, keepWithoutTool skips this block and so keeps the target and abort values;
    // otherwise they are reset, with an abort torque of 0.0 in place of the tool's maximum.
    // initMonitors is called in every case.
    if (tool || !keepWithoutTool)
    {
        if (!tool)
            KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ControlTorqueRate::initDefaultValue",
                        "no tool parameter");
        setRAbortAngle(0.0);
        setRAbortTorque(tool ? tool->getToolMaximumTorque() : 0.0);
        rTargetTorqueRate = 0.0;
    }
    initMonitors(tool, keepWithoutTool);
}

void ControlTorqueRate::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                              int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "ControlTorqueRate::check", report, getSpindleActionType(), status);
    if (!c.refuseMissing(!report || !spindleParameters || !tool))
    {
        // Target and limits are rounded to four decimals before they are compared, so 2.00004
        // against a limit of 2 is no excess.
        const double t = r4(rTargetTorqueRate);
        const MonitoringTorqueRate* rate = getItsMonitoringTorqueRate();
        const double m = r4(rate->getRAbortMaxTorqueRate());
        // getControlType is virtual, so a derived class that reports Enum_CONTROL_SEATING takes
        // the second branch, where the lower limit is 0 instead of the monitor's minimum rate.
        if (getControlType() != Enum_CONTROL_SEATING)
        {
            const double n = r4(rate->getRAbortMinTorqueRate());
            if (t > m)
            {
                c.log(Loggable::ERROR, "TargetTorqueRate: " + ModelCheck::text(t) +
                                           "  > MaxTorqueRate: " + ModelCheck::text(m));
                c.add(0x100, 429, -1, -1, 0);
                c.setBits(0x100);
            }
            // A separate test, not an else: with a minimum of 3 and a maximum of 1, a target of 2
            // breaks both limits and gets both entries.
            if (t < n)
            {
                c.log(Loggable::ERROR, "Abort TargetTorqueRate: " + ModelCheck::text(t) +
                                           "  < MinTorqueRate: " + ModelCheck::text(n));
                c.add(0x100, 430, -1, -1, 0);
                c.setBits(0x100);
            }
        }
        else if (!c.refuseWinchOption(tool, "Tightening Step not authorized for VOSKA tool"))
        {
            if (ModelCheck::isAbove(t, m))
                c.fail(Loggable::ERROR, "TargetTorqueRate: ", t, " > MaxTorqueRate: ", m, 0x100, 426, 0, m);
            else if (ModelCheck::isBelow(t, 0.0))
                c.fail(Loggable::ERROR, "TargetTorqueRate: ", t, " < MinTorqueRate: ", 0.0, 0x100, 426, 0, m);
            else if (reportAll)
                c.add(0, 426, 0, m);
        }
    }
    // Runs after a refusal as well, so the base check writes to the same report and status either
    // way.
    ControlGenericTorqueRate::check(tool, spindleParameters, status, report, reportAll);
}

template <class T> bool ControlTorqueRate::lookup(const unsigned int& id, T& value) const
{
    if (id == 426)
        return put(rTargetTorqueRate, value);
    return ControlGenericTorqueRate::getParameterValue(id, value);
}

bool ControlTorqueRate::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlTorqueRate::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
