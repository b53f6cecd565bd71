/*
 * Implements the common part of the torque-rate stop conditions: two additional limits, a torsion
 * value and an embedded torque-rate monitor. The check tests the additional values against the
 * tool, the monitors and the abort torque, then the abort limits themselves, and finally passes
 * the torque and angle context to the embedded monitor and runs it. Serialization writes the
 * numbers as attributes and the monitor as a relation, which is read back into the same embedded
 * object.
 */
#include "ControlGenericTorqueRate.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kFile = "ControlGenericTorqueRate";

// Used for angles, which are compared and reported at one decimal; r3 does the same for torques at
// three.
double r1(double x)
{
    return roundToNbDigits(x, 1);
}
double r3(double x)
{
    return roundToNbDigits(x, 3);
}
} // namespace

ControlGenericTorqueRate::ControlGenericTorqueRate()
{
    // Registers the member with false at first; a derived class that wants ownership calls
    // ownTorqueRateMonitor, which registers it again with true.
    embedMonitor(itsMonitoringTorqueRate, false);
}

ControlGenericTorqueRate::~ControlGenericTorqueRate()
{
    // The destructor body runs before members and bases are destroyed, so the monitor and the
    // StopCondition part both still exist while they are separated.
    releaseEmbeddedMonitor(itsMonitoringTorqueRate);
}

ControlGenericTorqueRate& ControlGenericTorqueRate::operator=(const ControlGenericTorqueRate& other)
{
    if (&other == this)
        return *this;
    StopCondition::operator=(other);
    rAdditionalAngle = other.rAdditionalAngle;
    rAdditionalTorque = other.rAdditionalTorque;
    rTorsionValue = other.rTorsionValue;
    // The monitor is assigned by value into the existing member, so pointers obtained from
    // getItsMonitoringTorqueRate stay valid.
    itsMonitoringTorqueRate = other.itsMonitoringTorqueRate;
    return *this;
}

bool ControlGenericTorqueRate::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    // The cast also accepts classes derived from this one, so the concrete type of the other
    // control is not compared here.
    const ControlGenericTorqueRate* o = dynamic_cast<const ControlGenericTorqueRate*>(&other);
    if (!o)
        return false;
    // The monitor's context is what a check last handed it: not compared.
    return rAdditionalAngle == o->rAdditionalAngle && rAdditionalTorque == o->rAdditionalTorque &&
           rTorsionValue == o->rTorsionValue &&
           itsMonitoringTorqueRate.hasSameSettingsAs(o->itsMonitoringTorqueRate) &&
           StopCondition::operator==(other);
}

void ControlGenericTorqueRate::serializeAttributes(Serializer& serializer)
{
    StopCondition::serializeAttributes(serializer);
    serializer.writeDouble(101, "rAdditionalAngle", rAdditionalAngle, -1);
    serializer.writeDouble(102, "rAdditionalTorque", rAdditionalTorque, -1);
    serializer.writeDouble(103, "rTorsionValue", rTorsionValue, -1);
}

void ControlGenericTorqueRate::unserializeAttributes(Serializer& serializer)
{
    StopCondition::unserializeAttributes(serializer);
    serializer.readDouble(101, "rAdditionalAngle", rAdditionalAngle);
    serializer.readDouble(102, "rAdditionalTorque", rAdditionalTorque);
    serializer.readDouble(103, "rTorsionValue", rTorsionValue);
}

void ControlGenericTorqueRate::serializeRelations(Serializer& serializer)
{
    StopCondition::serializeRelations(serializer);
    // The role name is the key by which unserializeGetCompositionPointer finds the monitor again,
    // so both strings must stay the same.
    serializer.writeRelation("itsMonitoringTorqueRate", &itsMonitoringTorqueRate);
}

Serializable* ControlGenericTorqueRate::unserializeGetCompositionPointer(const std::string& roleName,
                                                                         const std::string& className,
                                                                         int index, bool& created)
{
    if (roleName == "itsMonitoringTorqueRate" && className == "MonitoringTorqueRate")
    {
        // Reports that no object was allocated: the returned address is that of the embedded
        // member, which is filled in place and must not be deleted.
        created = false;
        return &itsMonitoringTorqueRate;
    }
    return StopCondition::unserializeGetCompositionPointer(roleName, className, index, created);
}

void ControlGenericTorqueRate::initMonitors(const ToolParameters* tool, bool keepWithoutTool)
{
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlGenericTorqueRate::check(const ToolParameters* tool,
                                     const CycleParameterPerSpindle* spindleParameters, int* status,
                                     CheckReport* report, bool reportAll)
{
    const int stepType = getSpindleActionType();
    // The two helpers differ only in the function text they carry; both write to the same report
    // and status.
    const ModelCheck first(*this, kFile, "ControlGeneriqueTorqueRate::check()", report, stepType, status);
    const ModelCheck c(*this, kFile, "ControlGeneriqueTorqueRate::check", report, stepType, status);
    // Returning here also skips the torque-rate monitor, so the code below can use all three
    // pointers without further tests.
    if (first.refuseMissing(!report || !spindleParameters || !tool))
        return;

    const MonitoringAngle* angle = getItsMonitoringAngle();
    const MonitoringTorque* torque = getItsMonitoringTorque();
    const double aMx = angle->getRMaxAngle();
    const double aMn = angle->getRMinAngle();
    const double tMx = torque->getRMaxTorque();
    const double tMn = torque->getRMinTorque();
    const double t = tool->getToolMaximumTorque();
    const double f = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
    const double l = r1(ModelCheck::angleCeiling(tool));

    // A seating control skips the limits on the additional angle and torque; its abort limits are
    // still checked.
    if (getControlType() != Enum_CONTROL_SEATING)
    {
        const double v = r1(rAdditionalAngle);
        const double rx = r1(aMx);
        // The chain gives at most one message, and the tool ceiling has priority over the monitor.
        // With a ceiling of 1000 and a monitor maximum of 90, an angle of 120 reaches the third
        // test and is reported with 90 as the upper bound.
        if (ModelCheck::isAbove(v, l))
            first.fail(Loggable::ERROR, "Max AdditionalAngle: ", v, ModelCheck::kAtMost, l, 0x200, 444, 0, l);
        else if (ModelCheck::isBelow(v, 0.0))
            first.fail(Loggable::ERROR, "Min AdditionalAngle: ", v, ModelCheck::kAtLeast, 0.0, 0x200, 444, 0,
                       l);
        else if (ModelCheck::isAbove(v, rx))
            first.fail(Loggable::ERROR, "Max AdditionalAngle: ", v, ModelCheck::kAtMost, rx, 0x2, 444, 0, rx);
        else if (reportAll)
            first.add(0, 444, 0, l);

        const double w = r3(rAdditionalTorque);
        // The additional torque is bounded by the abort torque, not by the tool. That abort torque
        // is itself tested further down.
        const double mx = r3(getRAbortTorque());
        if (ModelCheck::isAbove(w, mx))
            first.fail(Loggable::ERROR, "Max AdditionalTorque: ", w, ModelCheck::kAtMost, mx, 0x100, 445, 0,
                       mx);
        else if (ModelCheck::isBelow(w, 0.0))
            c.fail(Loggable::ERROR, "Min AdditionalTorque: ", w, ModelCheck::kAtLeast, 0.0, 0x100, 445, 0,
                   mx);
        else if (reportAll)
            c.add(0, 445, 0, mx);
    }

    // A refusal ends the check before the abort limits and the embedded monitor, but findings on
    // the additional values are already in the report.
    if (c.refuseWinchOption(tool, "Tightening Step not authorized for VOSKA tool"))
        return;

    const double a = r3(getRAbortTorque());
    // For step type 8 the bound is the value itself, so the upper test cannot fail. Otherwise the
    // lower of the two limits counts: a tool maximum of 50 and a fastener limit of 40 give 40.
    const double mx = stepType == 8 ? a : r3(std::min(t, f));
    const double mn = 0.001;
    // Takes the larger of the monitor's maximum and minimum, so the abort torque has to clear
    // both. With 30 and 10, an abort torque of 25 draws a warning with 30 as the lower bound.
    const double rn = r3(std::max(tMx, tMn));
    if (ModelCheck::isAbove(a, mx))
        c.fail(Loggable::ERROR, "rAbortTorque: ", a, ModelCheck::kAtMost, mx, 0x100, 401, mn, mx);
    else if (ModelCheck::isBelow(a, mn))
        c.fail(Loggable::ERROR, "rAbortTorque: ", a, ModelCheck::kAtLeast, mn, 0x100, 401, mn, mx);
    else if (ModelCheck::isBelow(a, rn))
        c.fail(Loggable::WARNING, "rAbortTorque: ", a, ModelCheck::kAtLeast, rn, 0x1, 401, rn, mx);
    else if (reportAll)
        c.add(0, 401, mn, mx);

    const double b = r1(getRAbortAngle());
    // The same rule as for the torque, but an abort angle below the monitor's window is an error
    // rather than a warning.
    const double brn = r1(std::max(aMx, aMn));
    if (ModelCheck::isAbove(b, l))
        c.fail(Loggable::ERROR, "AbortAngle: ", b, ModelCheck::kAtMost, l, 0x200, 400, 0, l);
    else if (ModelCheck::isBelow(b, 0.0))
        c.fail(Loggable::ERROR, "AbortAngle: ", b, ModelCheck::kAtLeast, 0.0, 0x200, 400, 0, l);
    else if (ModelCheck::isBelow(b, brn))
        c.fail(Loggable::ERROR, "AbortAngle: ", b, ModelCheck::kAtLeast, brn, 0x2, 400, brn, l);
    else if (reportAll)
        c.add(0, 400, 0, l);

    // The embedded monitor has to receive the angle threshold and torque window before its check.
    // The values are handed over unrounded.
    itsMonitoringTorqueRate.setRCtxAngleThreshold(angle->getRAngleThreshold());
    itsMonitoringTorqueRate.setRCtxMaxTorque(tMx);
    itsMonitoringTorqueRate.setRCtxMinTorque(tMn);
    itsMonitoringTorqueRate.check(tool, spindleParameters, status, report, reportAll);
}

template <class T> bool ControlGenericTorqueRate::lookup(const unsigned int& id, T& value) const
{
    switch (id)
    {
    case 444:
        return put(rAdditionalAngle, value);
    case 445:
        return put(rAdditionalTorque, value);
    default:
        break;
    }
    // Own identifiers are answered first, then the embedded monitor, and find is called only if
    // the monitor does not know the number.
    return itsMonitoringTorqueRate.getParameterValue(id, value) || find(id, value);
}

bool ControlGenericTorqueRate::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlGenericTorqueRate::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
