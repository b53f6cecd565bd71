#include "TighteningStep.h"

#include "Serializer.h"
#include "StopCondition.h"
#include "StopConditionFactory.h"

TighteningStep::TighteningStep() : itsTighteningStrategy(TIGHTENING_STEP) {}

TighteningStep::TighteningStep(const int& code) : TighteningStep()
{
    itsTighteningMotorCtrl.setTEnumSpindleAction(TIGHTENING_STEP);
    itsTighteningMotorCtrl.setItsTighteningStrategy(&itsTighteningStrategy);
    int control = Enum_CONTROL_TORQUE;
    switch (code)
    {
    case Enum_CONTROL_ANGLE:
    case Enum_CONTROL_TORQUE_OR_ANGLE:
    case Enum_CONTROL_TORQUE_AND_ANGLE:
    case Enum_CONTROL_TORQUE_RATE:
    case Enum_CONTROL_YIELD_POINT:
    case Enum_CONTROL_ZERO_TORQUE_ANGLE:
    case Enum_CONTROL_SEATING:
        control = code;
        break;
    default:
        break;
    }
    if (StopCondition* c = StopConditionFactory::createByCode(control))
        itsTighteningStrategy.setItsStopCondition(c);
}

TighteningStep::TighteningStep(const TighteningStep& other)
    : Loggable(other), SpindleActionWithMotorCtrl(), itsTighteningStrategy(TIGHTENING_STEP)
{
    *this = other;
}

TighteningStep& TighteningStep::operator=(const TighteningStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsTighteningStrategy = other.itsTighteningStrategy;
    itsTighteningMotorCtrl = other.itsTighteningMotorCtrl;
    itsTighteningMotorCtrl.setItsTighteningStrategy(&itsTighteningStrategy);
    return *this;
}

void TighteningStep::resetToDefaults()
{
    itsTighteningMotorCtrl.resetToDefaults();
    itsTighteningStrategy.resetToDefaults();
    *this = TighteningStep();
}

void TighteningStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsTighteningMotorCtrl", &itsTighteningMotorCtrl);
    serializer.writeRelation("itsTighteningStrategy", &itsTighteningStrategy);
}

Serializable* TighteningStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                               const std::string& className, int,
                                                               bool& created)
{
    created = false;
    if (roleName == "itsTighteningMotorCtrl" &&
        (className == "TighteningMotorCtrl" || className == "MotorCtrl"))
    {
        // The step type is not in the document: a motor control read back
        // belongs to a step of this type.
        itsTighteningMotorCtrl.setTEnumSpindleAction(getSpindleActionType());
        return &itsTighteningMotorCtrl;
    }
    if (roleName == "itsTighteningStrategy" && className == "TighteningStrategy")
        return &itsTighteningStrategy;
    return nullptr;
}

bool TighteningStep::unserializeSetLink(const std::string& roleName, const std::string&, Serializable*)
{
    if (roleName == "itsTighteningStrategy")
    {
        // A step read back drives its own strategy.
        itsTighteningMotorCtrl.setItsTighteningStrategy(&itsTighteningStrategy);
        return true;
    }
    return roleName == "itsTighteningMotorCtrl";
}

void TighteningStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    itsTighteningMotorCtrl.initDefaultValue(tool, keepWithoutTool);
    itsTighteningStrategy.initDefaultValue(tool, keepWithoutTool);
}

bool TighteningStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const TighteningStep* o = dynamic_cast<const TighteningStep*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    return itsTighteningMotorCtrl == o->itsTighteningMotorCtrl &&
           itsTighteningStrategy == o->itsTighteningStrategy && SpindleAction::operator==(other);
}

void TighteningStep::checkAdditionalParameters(const ToolParameters* tool,
                                               const CycleParameterPerSpindle* spindleParameters, int* status,
                                               CheckReport* report, bool reportAll)
{
    const int before = bitsOf(status);
    itsTighteningMotorCtrl.setRTargetTorque(getTargetTorque());
    itsTighteningMotorCtrl.check(tool, spindleParameters, status, report, reportAll);
    itsTighteningStrategy.check(tool, spindleParameters, status, report, reportAll);
    keepBits(status, before);
}

double TighteningStep::getTargetTorque() const
{
    double target = 0.0;
    if (itsTighteningStrategy.getItsStopCondition() && itsTighteningStrategy.getParameterValue(414u, target))
        return target;
    double maxTorque = 0.0;
    double minTorque = 0.0;
    if (itsTighteningStrategy.getItsStopCondition())
    {
        itsTighteningStrategy.getParameterValue(542u, maxTorque);
        itsTighteningStrategy.getParameterValue(543u, minTorque);
    }
    return (maxTorque + minTorque) * 0.5;
}

void TighteningStep::addItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    if (c)
        itsTighteningStrategy.addItsAdditionalMonitoringCondition(c);
}

template <class T> bool TighteningStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    if (id <= 225)
        return itsTighteningMotorCtrl.getParameterValue(id, value);
    return itsTighteningStrategy.getParameterValue(id, value);
}

bool TighteningStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool TighteningStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
