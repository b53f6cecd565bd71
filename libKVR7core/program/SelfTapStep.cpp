#include "SelfTapStep.h"

#include "Serializer.h"
#include "StopCondition.h"
#include "StopConditionFactory.h"

SelfTapStep::SelfTapStep(const int& code)
{
    itsMotorCtrl.setTEnumSpindleAction(SELF_TAP_STEP);
    SelfTapStrategy* s = nullptr;
    if (code == 1)
        s = new SelfTapAdvancedStrategy();
    else
        s = new SelfTapStandardStrategy();
    if (StopCondition* c = StopConditionFactory::createByName("ControlSelfTap"))
        s->setItsStopCondition(c);
    setItsSelfTapStrategy(s);
}

SelfTapStep::SelfTapStep(const SelfTapStep& other) : Loggable(other), SpindleActionWithMotorCtrl()
{
    *this = other;
}

SelfTapStep::~SelfTapStep()
{
    setItsSelfTapStrategy(nullptr);
}

SelfTapStep& SelfTapStep::operator=(const SelfTapStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsMotorCtrl = other.itsMotorCtrl;
    setItsSelfTapStrategy(other.itsSelfTapStrategy
                              ? static_cast<SelfTapStrategy*>(other.itsSelfTapStrategy->clone())
                              : nullptr);
    return *this;
}

void SelfTapStep::setItsSelfTapStrategy(SelfTapStrategy* s)
{
    if (s == itsSelfTapStrategy)
        return;
    delete itsSelfTapStrategy;
    itsSelfTapStrategy = s;
}

void SelfTapStep::resetToDefaults()
{
    itsMotorCtrl.resetToDefaults();
    *this = SelfTapStep();
}

void SelfTapStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsMotorCtrl", &itsMotorCtrl);
    if (itsSelfTapStrategy)
        serializer.writeRelation("itsSelfTapStrategy", itsSelfTapStrategy);
}

void SelfTapStep::serializeLinks(Serializer& serializer)
{
    if (itsSelfTapStrategy)
        serializer.writeLink("itsSelfTapStrategy", itsSelfTapStrategy);
}

Serializable* SelfTapStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                            const std::string& className, int, bool& created)
{
    created = false;
    if (roleName == "itsMotorCtrl" && className == "MotorCtrl")
    {
        // The step type is not in the document: a motor control read back
        // belongs to a step of this type.
        itsMotorCtrl.setTEnumSpindleAction(getSpindleActionType());
        return &itsMotorCtrl;
    }
    if (roleName != "itsSelfTapStrategy")
        return nullptr;
    SelfTapStrategy* s = nullptr;
    if (className == "SelfTapStandardStrategy")
        s = new SelfTapStandardStrategy();
    else if (className == "SelfTapAdvancedStrategy")
        s = new SelfTapAdvancedStrategy();
    if (s)
    {
        // Held at once, so that it belongs to the step even without a link pass.
        setItsSelfTapStrategy(s);
        created = true;
    }
    return s;
}

bool SelfTapStep::unserializeSetLink(const std::string& roleName, const std::string&, Serializable* object)
{
    if (roleName != "itsSelfTapStrategy")
        return false;
    setItsSelfTapStrategy(dynamic_cast<SelfTapStrategy*>(object));
    return true;
}

void SelfTapStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    if (itsSelfTapStrategy)
        itsSelfTapStrategy->initDefaultValue(tool, keepWithoutTool);
    itsMotorCtrl.initDefaultValue(tool, keepWithoutTool);
}

bool SelfTapStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const SelfTapStep* o = dynamic_cast<const SelfTapStep*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    if (!itsSelfTapStrategy || !o->itsSelfTapStrategy)
    {
        if (itsSelfTapStrategy || o->itsSelfTapStrategy)
            return false;
    }
    else if (*itsSelfTapStrategy != *o->itsSelfTapStrategy)
        return false;
    return SpindleAction::operator==(other) && itsMotorCtrl == o->itsMotorCtrl;
}

void SelfTapStep::checkAdditionalParameters(const ToolParameters* tool,
                                            const CycleParameterPerSpindle* spindleParameters, int* status,
                                            CheckReport* report, bool reportAll)
{
    const int before = bitsOf(status);
    itsMotorCtrl.check(tool, spindleParameters, status, report, reportAll, false, false);
    if (itsSelfTapStrategy)
        itsSelfTapStrategy->check(tool, spindleParameters, status, report, reportAll);
    keepBits(status, before);
}

void SelfTapStep::addItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    if (c && itsSelfTapStrategy)
        itsSelfTapStrategy->addItsAdditionalMonitoringCondition(c);
    else
        delete c;
}

template <class T> bool SelfTapStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    if (id <= 225)
        return itsMotorCtrl.getParameterValue(id, value);
    if (!itsSelfTapStrategy)
        return false;
    const int strategy = itsSelfTapStrategy->getStrategyType();
    const StopCondition* c = itsSelfTapStrategy->getItsStopCondition();
    return (strategy == Enum_STRATEGY_SELF_TAP_STANDARD || strategy == Enum_STRATEGY_SELF_TAP_ADVANCED) &&
           c && c->getControlType() == Enum_CONTROL_SELF_TAP && c->getParameterValue(id, value);
}

bool SelfTapStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool SelfTapStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
