/*
 * Adds a delay and an offset mode to a torque-rate control and carries them through copying,
 * comparison, storage, defaults, checking and lookup by id. check() judges the delay, passes the
 * abort limits to the angle and torque monitors, then prepares the rate monitor before the base
 * check runs. That preparation writes to the monitor, so a check changes the object. Each method
 * handles the two fields here and leaves the rest to the base classes.
 */
#include "ControlSeating.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "ControlSeating";

// Both sides of the delay comparison go through this, so differences below the first decimal do
// not count: 10.04 against 10.0 compares as 10.0 against 10.0.
double r1(double x)
{
    return roundToNbDigits(x, 1);
}
} // namespace

ControlSeating::ControlSeating()
{
    setEAssociatedFMId(40);
    // initDefaultValue() and check() use the rate monitor without a null test, so one has to exist
    // by then.
    ownTorqueRateMonitor();
}

ControlSeating::ControlSeating(const ControlSeating& other) : Loggable(other), ControlTorqueRate()
{
    *this = other;
}

ControlSeating& ControlSeating::operator=(const ControlSeating& other)
{
    if (&other == this)
        return *this;
    // The qualified call copies the inherited part; without it only the two fields below would be
    // taken over.
    ControlTorqueRate::operator=(other);
    rDelay = other.rDelay;
    tOffsetMode = other.tOffsetMode;
    return *this;
}

bool ControlSeating::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlSeating* o = dynamic_cast<const ControlSeating*>(&other);
    return o && rDelay == o->rDelay && tOffsetMode == o->tOffsetMode && ControlTorqueRate::operator==(other);
}

void ControlSeating::serializeAttributes(Serializer& serializer)
{
    ControlTorqueRate::serializeAttributes(serializer);
    // Numbers 301 and 302 and their names must match those in unserializeAttributes(), or stored
    // values are not found again.
    serializer.writeDouble(301, "rDelay", rDelay, -1);
    serializer.writeInt32(302, "tOffsetMode", tOffsetMode);
}

void ControlSeating::unserializeAttributes(Serializer& serializer)
{
    ControlTorqueRate::unserializeAttributes(serializer);
    serializer.readDouble(301, "rDelay", rDelay);
    serializer.readInt32(302, "tOffsetMode", tOffsetMode);
    // Accepts -1, 0, 1 and 2. A stored 3 or -2 is replaced by 0 and logged, and loading goes on.
    if (!(tOffsetMode > -2 && tOffsetMode < 3))
    {
        tOffsetMode = Enum_TORQUE_RATE_OFFSET_NO;
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ControlSeating::unserializeAttributes",
                    "Reading Error param : tOffsetMode set to default value : Enum_TORQUE_RATE_OFFSET_NO");
    }
}

void ControlSeating::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    rDelay = 0.0;
    tOffsetMode = Enum_TORQUE_RATE_OFFSET_NO;
    if (!tool && !keepWithoutTool)
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "initDefaultValue", "no tool parameter");
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorqueRate()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
    ControlTorqueRate::initDefaultValue(tool, keepWithoutTool);
    // Set after the base call, so these two values stand whatever the base has put there.
    setRTargetTorqueRate(0.0001);
    setRAbortAngle(1000.0);
}

void ControlSeating::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                           int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "ControlSeating::check", report, getSpindleActionType(), status);
    MonitoringAngle* angle = getItsMonitoringAngle();
    // A refusal skips only this block; the rate monitor and the base check below are still
    // reached.
    if (!c.refuseMissing(!report || !spindleParameters || !tool) &&
        !c.refuseWinchOption(tool, "Tightening Step not authorized for VOSKA tool"))
    {
        const double d = r1(rDelay);
        const double l = r1(ModelCheck::angleCeiling(tool));
        // At most one entry is made for the delay. With a ceiling of 100.0, 120.0 takes the first
        // branch and -5.0 the second, while 30.0 is added only under reportAll. Id 442 is the one
        // under which lookup() returns the delay.
        if (ModelCheck::isAbove(d, l))
            c.fail(Loggable::ERROR, "AngleDelay: ", d, ModelCheck::kAtMost, l, 0x200, 442, 0, l);
        else if (ModelCheck::isBelow(d, 0.0))
            c.fail(Loggable::ERROR, "AngleDelay: ", d, ModelCheck::kAtLeast, 0.0, 0x200, 442, 0, l);
        else if (reportAll)
            c.add(0, 442, 0, l);

        MonitoringTorque* torque = getItsMonitoringTorque();
        // The limits must be in place before the two check calls, which would otherwise run with
        // the context of an earlier check.
        angle->setRCtxAbortAngle(getRAbortAngle());
        angle->setRCtxAbortTorque(getRAbortTorque());
        torque->setRCtxAbortTorque(getRAbortTorque());
        angle->check(tool, spindleParameters, status, report, reportAll);
        torque->check(tool, spindleParameters, status, report, reportAll);
    }

    // The window becomes the tool's own and stays so: the PSet frames read it.
    // Without a tool there is no torque scale and the stored window is kept.
    MonitoringTorqueRate* rate = getItsMonitoringTorqueRate();
    if (tool)
    {
        const double limit = MonitoringTorqueRate::getTorqueRateLimit(tool);
        // The window is symmetric about zero: a limit of 50 gives -50 to 50.
        rate->setRAbortMaxTorqueRate(limit);
        rate->setRAbortMinTorqueRate(-limit);
    }
    rate->setRCtxAngleThreshold(angle->getRAngleThreshold());
    ControlTorqueRate::check(tool, spindleParameters, status, report, reportAll);
}

template <class T> bool ControlSeating::lookup(const unsigned int& id, T& value) const
{
    switch (id)
    {
    case 426:
        return put(getRTargetTorqueRate(), value);
    case 442:
        return put(rDelay, value);
    case 443:
        // Converted to double so that all three ids reach put() with the same source type, whether
        // the caller wants a double or an int.
        return put(static_cast<double>(tOffsetMode), value);
    default:
        return ControlGenericTorqueRate::getParameterValue(id, value);
    }
}

bool ControlSeating::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlSeating::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
