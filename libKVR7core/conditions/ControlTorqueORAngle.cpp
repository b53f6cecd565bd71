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
    bHoldTorqueEnabled = other.bHoldTorqueEnabled;
    bSynchronisation = other.bSynchronisation;
    rHoldTime = other.rHoldTime;
    rHoldTorqueValue = other.rHoldTorqueValue;
    rTargetAngle = other.rTargetAngle;
    rTargetTorque = other.rTargetTorque;
    rTorsionValue = other.rTorsionValue;
    return *this;
}

bool ControlTorqueORAngle::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlTorqueORAngle* o = dynamic_cast<const ControlTorqueORAngle*>(&other);
    if (!o)
        return false;
    return bHoldTorqueEnabled == o->bHoldTorqueEnabled && bSynchronisation == o->bSynchronisation &&
           rHoldTime == o->rHoldTime && rHoldTorqueValue == o->rHoldTorqueValue &&
           rTargetAngle == o->rTargetAngle && rTargetTorque == o->rTargetTorque &&
           rTorsionValue == o->rTorsionValue && StopCondition::operator==(other);
}

void ControlTorqueORAngle::serializeAttributes(Serializer& serializer)
{
    StopCondition::serializeAttributes(serializer);
    serializer.writeBool(101, "bHoldTorqueEnabled", bHoldTorqueEnabled);
    serializer.writeBool(102, "bSynchronisation", bSynchronisation);
    serializer.writeDouble(103, "rHoldTime", rHoldTime, -1);
    serializer.writeDouble(104, "rHoldTorqueValue", rHoldTorqueValue, -1);
    serializer.writeDouble(105, "rTargetAngle", rTargetAngle, -1);
    serializer.writeDouble(106, "rTargetTorque", rTargetTorque, -1);
    serializer.writeDouble(107, "rTorsionValue", rTorsionValue, -1);
}

void ControlTorqueORAngle::unserializeAttributes(Serializer& serializer)
{
    StopCondition::unserializeAttributes(serializer);
    serializer.readBool(101, "bHoldTorqueEnabled", bHoldTorqueEnabled);
    serializer.readBool(102, "bSynchronisation", bSynchronisation);
    serializer.readDouble(103, "rHoldTime", rHoldTime);
    serializer.readDouble(104, "rHoldTorqueValue", rHoldTorqueValue);
    serializer.readDouble(105, "rTargetAngle", rTargetAngle);
    serializer.readDouble(106, "rTargetTorque", rTargetTorque);
    serializer.readDouble(107, "rTorsionValue", rTorsionValue);
}

void ControlTorqueORAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    bHoldTorqueEnabled = false;
    bSynchronisation = false;
    rHoldTime = 0.0;
    rHoldTorqueValue = 0.0;
    setRAbortAngle(1000.0);
    rTargetAngle = 150.0;
    if (tool)
    {
        setRAbortTorque(tool->getToolMaximumTorque());
        rTargetTorque = 0.5 * tool->getToolMaximumTorque();
    }
    else if (!keepWithoutTool)
    {
        setRAbortTorque(15.0);
        rTargetTorque = 5.0;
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
        c.windows("TargetTorque: ", r3(rTargetTorque), 0.001, r3(t), r3(std::max(0.15 * t, tMn)), r3(tMx),
                  0x100, 0x1, 414, 21, reportAll);
        c.windows("TargetAngle: ", r1(rTargetAngle), 0.1, r1(ModelCheck::angleCeiling(tool)),
                  r1(angle->getRMinAngle()), r1(angle->getRMaxAngle()), 0x200, 0x2, 404, 18, reportAll);
    }

    angle->setRCtxMaxTorque(tMx);
    angle->setRCtxMinTorque(tMn);
    angle->setRCtxTargetTorque(rTargetTorque);
    angle->setRCtxTargetAngle(rTargetAngle);
    torque->setRCtxTargetTorque(rTargetTorque);
    angle->check(tool, spindleParameters, status, report, reportAll);
    torque->check(tool, spindleParameters, status, report, reportAll);
    std::vector<MonitoringCondition*> additional(beginAdditionalMonitoringCondition(),
                                                 endAdditionalMonitoringCondition());
    for (MonitoringCondition* m : additional)
    {
        m->setRCtxMaxTorque(tMx);
        m->setRCtxMinTorque(tMn);
        m->setRCtxTargetTorque(rTargetTorque);
        m->setRCtxTargetAngle(rTargetAngle);
        m->setRCtxAngleThreshold(threshold);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

template <class T> bool ControlTorqueORAngle::lookup(const unsigned int& id, T& value) const
{
    if (id > 451)
        return findInMonitors(id, value, torqueAngleKinds());
    switch (id)
    {
    case 404:
        return put(rTargetAngle, value);
    case 414:
        return put(rTargetTorque, value);
    case 421:
        return put(bHoldTorqueEnabled ? 1.0 : 0.0, value);
    case 422:
        return put(bSynchronisation ? 1.0 : 0.0, value);
    case 424:
        return put(rHoldTime, value);
    case 425:
        return put(rHoldTorqueValue, value);
    case 441:
        return put(rTorsionValue, value);
    default:
        return false;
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
