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

bool ControlTorqueANDAngle::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlTorqueANDAngle* o = dynamic_cast<const ControlTorqueANDAngle*>(&other);
    if (!o)
        return false;
    return bHoldTorqueEnabled == o->bHoldTorqueEnabled && bSynchronisation == o->bSynchronisation &&
           rHoldTime == o->rHoldTime && rHoldTorqueValue == o->rHoldTorqueValue &&
           rTargetAngle == o->rTargetAngle && rTargetTorque == o->rTargetTorque &&
           rTorsionValue == o->rTorsionValue && StopCondition::operator==(other);
}

void ControlTorqueANDAngle::serializeAttributes(Serializer& serializer)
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

void ControlTorqueANDAngle::unserializeAttributes(Serializer& serializer)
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

void ControlTorqueANDAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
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

        const double tt = r3(rTargetTorque);
        c.windows("TargetTorque: ", tt, 0.001, external ? tt : r3(t), r3(std::max(0.15 * t, tMn)),
                  r3(std::min(getRAbortTorque(), tMx)), 0x100, 0x1, 414, 21, reportAll);

        c.windows("TargetAngle: ", r1(rTargetAngle), 0.1, r1(l), r1(aMn), r1(std::min(getRAbortAngle(), aMx)),
                  0x200, 0x2, 404, 18, reportAll);

        const double aa = r1(getRAbortAngle());
        const double amx = r1(l);
        const double arn = r1(std::max({rTargetAngle, aMx, aMn}));
        if (ModelCheck::isAbove(aa, amx))
            c.fail(Loggable::ERROR, "AbortAngle: ", aa, ModelCheck::kAtMost, amx, 0x200, 400, 0, amx);
        else if (ModelCheck::isBelow(aa, 0.0))
            c.fail(Loggable::ERROR, "AbortAngle: ", aa, ModelCheck::kAtLeast, 0.0, 0x200, 400, 0, amx);
        else if (ModelCheck::isBelow(aa, arn))
            c.fail(Loggable::WARNING, "AbortAngle: ", aa, ModelCheck::kAtLeast, arn, 0x2, 400, arn, amx);
        else if (reportAll)
            c.add(0, 400, 0, amx);

        const double at = r3(getRAbortTorque());
        const double tmx = external ? at : r3(std::min(1.1 * t, f));
        const double tmn = 0.001;
        const double trn = r3(std::max({rTargetTorque, tMx, tMn}));
        if (ModelCheck::isAbove(at, tmx))
            c.fail(Loggable::ERROR, "AbortTorque: ", at, ModelCheck::kAtMost, tmx, 0x100, 401, tmn, tmx);
        else if (ModelCheck::isBelow(at, tmn))
            c.fail(Loggable::ERROR, "AbortTorque: ", at, ModelCheck::kAtLeast, tmn, 0x100, 401, tmn, tmx);
        else if (ModelCheck::isBelow(at, trn))
            c.fail(Loggable::WARNING, "AbortTorque: ", at, ModelCheck::kAtLeast, trn, 0x1, 401, trn, tmx);
        else if (reportAll)
            c.add(0, 401, tmn, tmx);
    }

    angle->setRCtxMaxTorque(tMx);
    angle->setRCtxMinTorque(tMn);
    angle->setRCtxAbortAngle(getRAbortAngle());
    angle->setRCtxTargetTorque(rTargetTorque);
    angle->setRCtxTargetAngle(rTargetAngle);
    torque->setRCtxAbortTorque(getRAbortTorque());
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
        m->setRCtxAbortAngle(getRAbortAngle());
        m->setRCtxAbortTorque(getRAbortTorque());
        m->setRCtxAngleThreshold(threshold);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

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

bool ControlTorqueANDAngle::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlTorqueANDAngle::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
