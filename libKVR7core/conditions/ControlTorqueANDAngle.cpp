/*
 * Checks a step that has both a target torque and a target angle, which are kept together in the
 * limits member; the abort values and monitors sit in the base class. Copying, comparing, storing
 * and defaults each handle the base part and limits in turn. check first judges the two targets
 * and two abort values, then passes them to the monitors as context and runs the monitors' own
 * checks. Parameter lookup asks the monitors, the base values or limits, depending on the number.
 */
#include "ControlTorqueANDAngle.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <vector>

namespace
{
const char* const kFile = "ControlTorqueANDAngle";

// Angles are compared at 1 digit and torques, through r3, at 3; value and bound always go through
// the same rounding.
double r1(double x)
{
    return roundToNbDigits(x, 1);
}
double r3(double x)
{
    return roundToNbDigits(x, 3);
}

} // namespace

ControlTorqueANDAngle::ControlTorqueANDAngle(const ControlTorqueANDAngle& other)
    : Loggable(other), StopCondition()
{
    *this = other;
}

ControlTorqueANDAngle& ControlTorqueANDAngle::operator=(const ControlTorqueANDAngle& other)
{
    if (&other == this)
        return *this;
    // The base part and limits together are the complete state, so a setting added to limits is
    // copied through its own assignment.
    StopCondition::operator=(other);
    limits = other.limits;
    return *this;
}

bool ControlTorqueANDAngle::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    // Null for any other kind of condition, which then counts as unequal.
    const ControlTorqueANDAngle* o = dynamic_cast<const ControlTorqueANDAngle*>(&other);
    if (!o)
        return false;
    return limits == o->limits && StopCondition::operator==(other);
}

void ControlTorqueANDAngle::serializeAttributes(Serializer& serializer)
{
    // The base is written first and limits second; the read method keeps the same order.
    StopCondition::serializeAttributes(serializer);
    limits.serializeAttributes(serializer);
}

void ControlTorqueANDAngle::unserializeAttributes(Serializer& serializer)
{
    StopCondition::unserializeAttributes(serializer);
    limits.unserializeAttributes(serializer);
}

void ControlTorqueANDAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    setRAbortAngle(1000.0);
    // A true result is followed by a use of tool, so limits.initDefaultValue must return true only
    // when a tool was given. Without a tool the abort torque becomes 15, or stays as it is when
    // keepWithoutTool is set; the abort angle is set to 1000 either way.
    if (limits.initDefaultValue(tool, keepWithoutTool))
        setRAbortTorque(tool->getToolMaximumTorque());
    else if (!keepWithoutTool)
    {
        setRAbortTorque(15.0);
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ControlTorqueANDAngle::initDefaultValue",
                    "no tool parameter");
    }
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlTorqueANDAngle::check(const ToolParameters* tool,
                                  const CycleParameterPerSpindle* spindleParameters, int* status,
                                  CheckReport* report, bool reportAll)
{
    MonitoringTorque* torque = getItsMonitoringTorque();
    MonitoringAngle* angle = getItsMonitoringAngle();
    // Read before the argument test, since they serve as bounds in the rules and as context for
    // the monitors even when the rules are skipped.
    const double tMx = torque->getRMaxTorque();
    const double tMn = torque->getRMinTorque();
    const double threshold = angle->getRAngleThreshold();
    const double aMx = angle->getRMaxAngle();
    const double aMn = angle->getRMinAngle();
    const ModelCheck c(*this, kFile, "ControlTorqueANDAngle::check", report, getSpindleActionType(), status);

    if (!c.refuseMissing(!tool || !spindleParameters || !report))
    {
        const double t = tool->getToolMaximumTorque();
        const double l = ModelCheck::angleCeiling(tool);
        const double f = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
        const bool external = getSpindleActionType() == 8;

        const double tt = r3(limits.getRTargetTorque());
        // The outer window runs from 0.001 to the tool maximum, the recommended one from the
        // higher of 15 percent and tMn to the lower of abort torque and tMx. With t 40, tMn 4,
        // abort 44 and tMx 30 that is 6 to 30 inside 0.001 to 40. For action type 8 the value is
        // its own upper limit.
        c.windows("TargetTorque: ", tt, 0.001, external ? tt : r3(t), r3(std::max(0.15 * t, tMn)),
                  r3(std::min(getRAbortTorque(), tMx)), 0x100, 0x1, 414, 21, reportAll);

        // Same scheme for the angle, with the ceiling derived from the tool as outer limit and the
        // abort angle or monitor maximum, whichever is lower, as recommended one.
        c.windows("TargetAngle: ", r1(limits.getRTargetAngle()), 0.1, r1(l), r1(aMn),
                  r1(std::min(getRAbortAngle(), aMx)), 0x200, 0x2, 404, 18, reportAll);

        const double aa = r1(getRAbortAngle());
        const double amx = r1(l);
        // The abort angle should not cut in before the target or the monitor limits are reached:
        // target 90, aMx 120 and aMn 80 ask for at least 120, else a WARNING.
        const double arn = r1(std::max({limits.getRTargetAngle(), aMx, aMn}));
        if (ModelCheck::isAbove(aa, amx))
            c.fail(Loggable::ERROR, "AbortAngle: ", aa, ModelCheck::kAtMost, amx, 0x200, 400, 0, amx);
        else if (ModelCheck::isBelow(aa, 0.0))
            c.fail(Loggable::ERROR, "AbortAngle: ", aa, ModelCheck::kAtLeast, 0.0, 0x200, 400, 0, amx);
        else if (ModelCheck::isBelow(aa, arn))
            c.fail(Loggable::WARNING, "AbortAngle: ", aa, ModelCheck::kAtLeast, arn, 0x2, 400, arn, amx);
        else if (reportAll)
            c.add(0, 400, 0, amx);

        const double at = r3(getRAbortTorque());
        // Ten percent above the tool maximum is allowed unless f is lower. Action type 8 uses the
        // value itself, so the upper test cannot fire.
        const double tmx = external ? at : r3(std::min(1.1 * t, f));
        const double tmn = 0.001;
        // The WARNING bound is the highest of target and monitor torques. It is tested after the
        // ERROR bounds, so one value yields one entry at most.
        const double trn = r3(std::max({limits.getRTargetTorque(), tMx, tMn}));
        if (ModelCheck::isAbove(at, tmx))
            c.fail(Loggable::ERROR, "AbortTorque: ", at, ModelCheck::kAtMost, tmx, 0x100, 401, tmn, tmx);
        else if (ModelCheck::isBelow(at, tmn))
            c.fail(Loggable::ERROR, "AbortTorque: ", at, ModelCheck::kAtLeast, tmn, 0x100, 401, tmn, tmx);
        else if (ModelCheck::isBelow(at, trn))
            c.fail(Loggable::WARNING, "AbortTorque: ", at, ModelCheck::kAtLeast, trn, 0x1, 401, trn, tmx);
        else if (reportAll)
            c.add(0, 401, tmn, tmx);
    }

    // Set before the monitors are checked and also after missing arguments, so their context
    // always matches this condition.
    angle->setRCtxMaxTorque(tMx);
    angle->setRCtxMinTorque(tMn);
    angle->setRCtxAbortAngle(getRAbortAngle());
    angle->setRCtxTargetTorque(limits.getRTargetTorque());
    angle->setRCtxTargetAngle(limits.getRTargetAngle());
    torque->setRCtxAbortTorque(getRAbortTorque());
    torque->setRCtxTargetTorque(limits.getRTargetTorque());
    angle->check(tool, spindleParameters, status, report, reportAll);
    torque->check(tool, spindleParameters, status, report, reportAll);
    std::vector<MonitoringCondition*> additional(beginAdditionalMonitoringCondition(),
                                                 endAdditionalMonitoringCondition());
    // Additional monitors get the targets, both abort values and the angle threshold before each
    // check, whatever their kind.
    for (MonitoringCondition* m : additional)
    {
        m->setRCtxMaxTorque(tMx);
        m->setRCtxMinTorque(tMn);
        m->setRCtxTargetTorque(limits.getRTargetTorque());
        m->setRCtxTargetAngle(limits.getRTargetAngle());
        m->setRCtxAbortAngle(getRAbortAngle());
        m->setRCtxAbortTorque(getRAbortTorque());
        m->setRCtxAngleThreshold(threshold);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

// Shared by the int and double overloads. Unlike a lookup split by strategy, the answer here
// depends on the number alone.
template <class T> bool ControlTorqueANDAngle::lookup(const unsigned int& id, T& value) const
{
    if (id > 451)
        return findInMonitors(id, value, torqueAngleKinds());
    switch (id)
    {
    case 400:
        return put(getRAbortAngle(), value);
    case 401:
        return put(getRAbortTorque(), value);
    default:
    {
        // limits answers in double, so the result goes through a local and put converts it to the
        // caller's type. If the number is not found, value is left unchanged.
        double real = 0.0;
        return limits.find(id, real) && put(real, value);
    }
    }
}

bool ControlTorqueANDAngle::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlTorqueANDAngle::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
