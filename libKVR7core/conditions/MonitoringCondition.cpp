#include "MonitoringCondition.h"

#include "ModelCheck.h"
#include "StopCondition.h"

#include <memory>
#include <typeinfo>

MonitoringCondition::MonitoringCondition(const MonitoringCondition& other)
    : Loggable(other), SerializableCompatiblePersistentItem(other)
{
    copyContext(other);
}

MonitoringCondition::~MonitoringCondition()
{
    if (itsStopCondition && !bEmbedded)
        itsStopCondition->listRemoveFirst(this);
    itsStopCondition = nullptr;
}

MonitoringCondition& MonitoringCondition::operator=(const MonitoringCondition& other)
{
    if (&other != this)
        copyContext(other);
    return *this;
}

void MonitoringCondition::copyContext(const MonitoringCondition& other)
{
    rCtxAbortAngle = other.rCtxAbortAngle;
    rCtxAbortTorque = other.rCtxAbortTorque;
    rCtxAbortTorqueMax = other.rCtxAbortTorqueMax;
    rCtxAbortTorqueMin = other.rCtxAbortTorqueMin;
    rCtxAngleThreshold = other.rCtxAngleThreshold;
    rCtxBreakAwayTorque = other.rCtxBreakAwayTorque;
    rCtxMaxTorque = other.rCtxMaxTorque;
    rCtxMinTorque = other.rCtxMinTorque;
    rCtxTargetAngle = other.rCtxTargetAngle;
    rCtxTargetTorque = other.rCtxTargetTorque;
}

bool MonitoringCondition::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    return rCtxAbortAngle == other.rCtxAbortAngle && rCtxAbortTorque == other.rCtxAbortTorque &&
           rCtxAbortTorqueMax == other.rCtxAbortTorqueMax && rCtxAbortTorqueMin == other.rCtxAbortTorqueMin &&
           rCtxAngleThreshold == other.rCtxAngleThreshold && rCtxBreakAwayTorque == other.rCtxBreakAwayTorque &&
           rCtxMaxTorque == other.rCtxMaxTorque && rCtxMinTorque == other.rCtxMinTorque &&
           rCtxTargetAngle == other.rCtxTargetAngle && rCtxTargetTorque == other.rCtxTargetTorque;
}

bool MonitoringCondition::isSameClass(const MonitoringCondition& other) const
{
    return typeid(*this) == typeid(other);
}

bool MonitoringCondition::hasSameSettingsAs(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    if (!isSameClass(other))
        return false;
    std::unique_ptr<MonitoringCondition> copy(other.clone());
    copy->copyContext(*this);
    return *this == *copy;
}

bool MonitoringCondition::getParameterValue(const unsigned int& id, int& value) const
{
    double real = 0.0;
    return getParameterValue(id, real) && ModelCheck::toInt(real, value);
}

void MonitoringCondition::setItsStopCondition(StopCondition* sc)
{
    if (bEmbedded)
    {
        KVR7_LOG(Loggable::ERROR, "an embedded monitor cannot be listed");
        return;
    }
    if (sc)
        sc->listAppend(this);
    if (itsStopCondition)
        itsStopCondition->listRemoveFirst(this);
    itsStopCondition = sc;
}

int MonitoringCondition::getSpindleActionType() const
{
    return itsStopCondition ? itsStopCondition->getSpindleActionType() : -1;
}

int MonitoringCondition::getControlType() const { return itsStopCondition ? itsStopCondition->getControlType() : -1; }

int MonitoringCondition::getStrategyType() const
{
    return itsStopCondition ? itsStopCondition->getStrategyType() : -1;
}
