/*
 * Extends the angle control with a torque rate calculation angle and one embedded torque-rate
 * monitor. The monitor is a member that both constructors register and the destructor releases,
 * while assignment copies its contents without registering it again. Storage, defaults, checks,
 * comparison and lookup handle these two additions here and call ControlAngle for the rest. The
 * calculation angle has to be at least 0, below the target angle and no larger than the maximum
 * angle, and check reports an error otherwise.
 */
#include "ControlZeroTorqueAngle.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "ControlZeroTorqueAngle";

double r1(double x)
{
    return roundToNbDigits(x, 1);
}
} // namespace

ControlZeroTorqueAngle::ControlZeroTorqueAngle()
{
    setEAssociatedFMId(39);
    embedMonitor(itsMonitoringTorqueRate, false);
}

ControlZeroTorqueAngle::ControlZeroTorqueAngle(const ControlZeroTorqueAngle& other)
    : Loggable(other), ControlAngle()
{
    // The base is default-built here and not copied, so each copy has to register its own member,
    // just as the default constructor does.
    embedMonitor(itsMonitoringTorqueRate, false);
    *this = other;
}

ControlZeroTorqueAngle::~ControlZeroTorqueAngle()
{
    // This has to happen in the body: the member is destroyed right after it, and the base
    // destructor runs later still, when a link left behind would point to a dead object.
    releaseEmbeddedMonitor(itsMonitoringTorqueRate);
}

ControlZeroTorqueAngle& ControlZeroTorqueAngle::operator=(const ControlZeroTorqueAngle& other)
{
    if (&other == this)
        return *this;
    ControlAngle::operator=(other);
    rTorqueRateCalcAngle = other.rTorqueRateCalcAngle;
    itsMonitoringTorqueRate = other.itsMonitoringTorqueRate;
    return *this;
}

bool ControlZeroTorqueAngle::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlZeroTorqueAngle* o = dynamic_cast<const ControlZeroTorqueAngle*>(&other);
    if (!o || rTorqueRateCalcAngle != o->rTorqueRateCalcAngle || !ControlAngle::operator==(other))
        return false;
    // Like the other monitors, compared without the context a check fills.
    return itsMonitoringTorqueRate.hasSameSettingsAs(o->itsMonitoringTorqueRate);
}

void ControlZeroTorqueAngle::serializeAttributes(Serializer& serializer)
{
    ControlAngle::serializeAttributes(serializer);
    serializer.writeDouble(401, "rTorqueRateCalcAngle", rTorqueRateCalcAngle, -1);
}

void ControlZeroTorqueAngle::unserializeAttributes(Serializer& serializer)
{
    ControlAngle::unserializeAttributes(serializer);
    serializer.readDouble(401, "rTorqueRateCalcAngle", rTorqueRateCalcAngle);
}

void ControlZeroTorqueAngle::serializeRelations(Serializer& serializer)
{
    ControlAngle::serializeRelations(serializer);
    serializer.writeRelation("itsMonitoringTorqueRate", &itsMonitoringTorqueRate);
}

Serializable* ControlZeroTorqueAngle::unserializeGetCompositionPointer(const std::string& roleName,
                                                                       const std::string& className,
                                                                       int index, bool& created)
{
    if (roleName == "itsMonitoringTorqueRate" && className == "MonitoringTorqueRate")
    {
        // The monitor already exists as a member, so created is false and the pointer leads to the
        // object in place.
        created = false;
        return &itsMonitoringTorqueRate;
    }
    return ControlAngle::unserializeGetCompositionPointer(roleName, className, index, created);
}

void ControlZeroTorqueAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // Set whether or not a tool is given, unlike the abort torque, which this method's own code
    // leaves alone when the tool is missing and keepWithoutTool is set.
    rTorqueRateCalcAngle = 100.0;
    if (tool)
        setRAbortTorque(tool->getToolMaximumTorque());
    else if (!keepWithoutTool)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "initDefaultValue", "no tool parameter");
        setRAbortTorque(10.0);
    }
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    itsMonitoringTorqueRate.initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
    ControlAngle::initDefaultValue(tool, keepWithoutTool);
}

void ControlZeroTorqueAngle::check(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll)
{
    const int stepType = getSpindleActionType();
    const ModelCheck c(*this, kFile, "check", report, stepType, status);
    const ModelCheck named(*this, kFile, "ControlZeroTorqueAngle::check", report, stepType, status);
    // The order matters: the option test is handed the tool and runs only once the pointers are
    // known to be present. A refusal by either skips the angle and monitor tests, yet
    // ControlAngle::check below still runs.
    if (!c.refuseMissing(!tool || !spindleParameters || !report) &&
        !named.refuseWinchOption(tool, "Tightening Step not authorized for VOSKA tool"))
    {
        const double r = r1(rTorqueRateCalcAngle);
        double maxAngle = getItsMonitoringAngle()->getRMaxAngle();
        // The angle monitor's maximum is the starting value, which the base's lookup of 513 may
        // overwrite.
        ControlAngle::getParameterValue(513, maxAngle);
        const double target = getRTargetAngle();
        const double a = r1(maxAngle);
        const double t = r1(target);
        const char* const label = "torque rate calc angle: ";
        // With a maximum of 120 and a target of 90, an angle of 90 is refused because it must lie
        // below the target, while 89.9 passes. The maximum is tested first, so 130 is reported
        // against 120 and not against 90.
        if (r > a)
            c.fail(Loggable::ERROR, label, r, ModelCheck::kAtMost, a, 0x200, 446, 0, maxAngle);
        else if (r >= t)
            c.fail(Loggable::ERROR, label, r, ModelCheck::kBelow, t, 0x200, 446, 0, target);
        else if (ModelCheck::isBelow(r, 0.0))
            c.fail(Loggable::ERROR, label, r, ModelCheck::kAtLeast, 0.0, 0x200, 446, 0, target);
        else if (reportAll)
            c.add(0, 446, 0, target);
        itsMonitoringTorqueRate.check(tool, spindleParameters, status, report, reportAll);
    }
    ControlAngle::check(tool, spindleParameters, status, report, reportAll);
}

template <class T> bool ControlZeroTorqueAngle::lookup(const unsigned int& id, T& value) const
{
    if (id == 446)
        return put(rTorqueRateCalcAngle, value);
    // The embedded monitor is asked first, so its answer wins over ControlAngle's for an id that
    // both know.
    return itsMonitoringTorqueRate.getParameterValue(id, value) || ControlAngle::getParameterValue(id, value);
}

bool ControlZeroTorqueAngle::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlZeroTorqueAngle::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
