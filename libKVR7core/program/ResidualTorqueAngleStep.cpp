#include "ResidualTorqueAngleStep.h"

#include "Serializer.h"
#include "StopCondition.h"
#include "StopConditionFactory.h"

namespace
{
const char* const kFile = "ResidualTorqueAngleStep";
}

ResidualTorqueAngleStep::ResidualTorqueAngleStep(const int& code)
{
    if (code != Enum_CONTROL_RESIDUAL_TORQUE_ANGLE)
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ResidualTorqueAngleStep",
                    "Try to create ResidualTorqueAngleStep with stop condition "
                        << code << ", create ControlResidualTorqueAngle instead");
    if (StopCondition* c = StopConditionFactory::createByCode(Enum_CONTROL_RESIDUAL_TORQUE_ANGLE))
        itsResidualTorqueAngleStrategy.setItsStopCondition(c);
}

ResidualTorqueAngleStep::ResidualTorqueAngleStep(const ResidualTorqueAngleStep& other)
    : Loggable(other), SpindleAction()
{
    *this = other;
}

ResidualTorqueAngleStep& ResidualTorqueAngleStep::operator=(const ResidualTorqueAngleStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsResidualTorqueAngleStrategy = other.itsResidualTorqueAngleStrategy;
    return *this;
}

void ResidualTorqueAngleStep::resetToDefaults()
{
    itsResidualTorqueAngleStrategy.resetToDefaults();
    *this = ResidualTorqueAngleStep();
}

void ResidualTorqueAngleStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsResidualTorqueAngleStrategy", &itsResidualTorqueAngleStrategy);
}

Serializable* ResidualTorqueAngleStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                                        const std::string& className, int,
                                                                        bool& created)
{
    created = false;
    if (roleName == "itsResidualTorqueAngleStrategy" && className == "ResidualTorqueAngleStrategy")
        return &itsResidualTorqueAngleStrategy;
    return nullptr;
}

void ResidualTorqueAngleStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    itsResidualTorqueAngleStrategy.initDefaultValue(tool, keepWithoutTool);
}

bool ResidualTorqueAngleStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const ResidualTorqueAngleStep* o = dynamic_cast<const ResidualTorqueAngleStep*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    return itsResidualTorqueAngleStrategy == o->itsResidualTorqueAngleStrategy &&
           SpindleAction::operator==(other);
}

void ResidualTorqueAngleStep::checkAdditionalParameters(const ToolParameters* tool,
                                                        const CycleParameterPerSpindle* spindleParameters,
                                                        int* status, CheckReport* report, bool reportAll)
{
    const int before = bitsOf(status);
    itsResidualTorqueAngleStrategy.check(tool, spindleParameters, status, report, reportAll);
    keepBits(status, before);
}

void ResidualTorqueAngleStep::addItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    if (!c)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "addItsAdditionalMonitoringCondition",
                    "try to add MonitoringCondition NULL pointer");
        return;
    }
    itsResidualTorqueAngleStrategy.addItsAdditionalMonitoringCondition(c);
}

template <class T> bool ResidualTorqueAngleStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    const StopCondition* c = itsResidualTorqueAngleStrategy.getItsStopCondition();
    return c && c->getControlType() == Enum_CONTROL_RESIDUAL_TORQUE_ANGLE && c->find(id, value);
}

bool ResidualTorqueAngleStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ResidualTorqueAngleStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
