#include "PrevailingStep.h"

#include "Serializer.h"
#include "StopCondition.h"
#include "StopConditionFactory.h"

namespace
{
const char* const kFile = "PrevailingStep";

PrevailingStrategy* newStrategy(int code)
{
    switch (code)
    {
    case 1:
        return new PrevailingBackwardStrategy();
    case 2:
        return new PrevailingControlTorqueStrategy();
    default:
        return new PrevailingForwardStrategy();
    }
}
} // namespace

PrevailingStep::PrevailingStep(const int& code)
{
    itsMotorCtrl.setTEnumSpindleAction(PREVAILING_STEP);
    setPrevailStrategy(code);
}

PrevailingStep::PrevailingStep(const PrevailingStep& other) : Loggable(other), SpindleActionWithMotorCtrl()
{
    *this = other;
}

PrevailingStep::~PrevailingStep()
{
    setItsPrevailingStrategy(nullptr);
}

PrevailingStep& PrevailingStep::operator=(const PrevailingStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsMotorCtrl = other.itsMotorCtrl;
    setItsPrevailingStrategy(other.itsPrevailingStrategy
                                 ? static_cast<PrevailingStrategy*>(other.itsPrevailingStrategy->clone())
                                 : nullptr);
    return *this;
}

void PrevailingStep::setItsPrevailingStrategy(PrevailingStrategy* s)
{
    if (s == itsPrevailingStrategy)
        return;
    delete itsPrevailingStrategy;
    itsPrevailingStrategy = s;
}

void PrevailingStep::setPrevailStrategy(const int& code)
{
    if (code < 0 || code > 2)
    {
        PrevailingStrategy* s = newStrategy(0);
        if (StopCondition* c = StopConditionFactory::createByName("ControlPrevailing"))
            s->setItsStopCondition(c);
        setItsPrevailingStrategy(s);
        return;
    }
    StopCondition* carried = nullptr;
    if (itsPrevailingStrategy)
    {
        carried = itsPrevailingStrategy->getItsStopCondition();
        itsPrevailingStrategy->setItsStopCondition(nullptr);
    }
    else
        carried = StopConditionFactory::createByName("ControlPrevailing");
    if (!carried)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "setPrevailStrategy", "Control Prevailing NULL !");
        return;
    }
    PrevailingStrategy* s = newStrategy(code);
    setItsPrevailingStrategy(s);
    s->setItsStopCondition(carried);
}

void PrevailingStep::resetToDefaults()
{
    itsMotorCtrl.resetToDefaults();
    *this = PrevailingStep();
}

void PrevailingStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsMotorCtrl", &itsMotorCtrl);
    if (itsPrevailingStrategy)
        serializer.writeRelation("itsPrevailingStrategy", itsPrevailingStrategy);
}

void PrevailingStep::serializeLinks(Serializer& serializer)
{
    if (itsPrevailingStrategy)
        serializer.writeLink("itsPrevailingStrategy", itsPrevailingStrategy);
}

Serializable* PrevailingStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                               const std::string& className, int,
                                                               bool& created)
{
    created = false;
    if (roleName == "itsMotorCtrl" && className == "MotorCtrl")
    {
        // The step type is not in the document: a motor control read back
        // belongs to a step of this type.
        itsMotorCtrl.setTEnumSpindleAction(getSpindleActionType());
        return &itsMotorCtrl;
    }
    if (roleName != "itsPrevailingStrategy")
        return nullptr;
    PrevailingStrategy* s = nullptr;
    if (className == "PrevailingForwardStrategy")
        s = new PrevailingForwardStrategy();
    else if (className == "PrevailingBackwardStrategy")
        s = new PrevailingBackwardStrategy();
    else if (className == "PrevailingControlTorqueStrategy")
        s = new PrevailingControlTorqueStrategy();
    if (s)
    {
        setItsPrevailingStrategy(s);
        created = true;
    }
    return s;
}

bool PrevailingStep::unserializeSetLink(const std::string& roleName, const std::string&, Serializable* object)
{
    if (roleName != "itsPrevailingStrategy")
        return false;
    setItsPrevailingStrategy(dynamic_cast<PrevailingStrategy*>(object));
    return true;
}

void PrevailingStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    if (itsPrevailingStrategy)
        itsPrevailingStrategy->initDefaultValue(tool, keepWithoutTool);
    itsMotorCtrl.initDefaultValue(tool, keepWithoutTool);
}

bool PrevailingStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const PrevailingStep* o = dynamic_cast<const PrevailingStep*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    if (!itsPrevailingStrategy || !o->itsPrevailingStrategy)
    {
        if (itsPrevailingStrategy || o->itsPrevailingStrategy)
            return false;
    }
    else if (*itsPrevailingStrategy != *o->itsPrevailingStrategy)
        return false;
    return SpindleAction::operator==(other) && itsMotorCtrl == o->itsMotorCtrl;
}

void PrevailingStep::checkAdditionalParameters(const ToolParameters* tool,
                                               const CycleParameterPerSpindle* spindleParameters, int* status,
                                               CheckReport* report, bool reportAll)
{
    const int before = bitsOf(status);
    itsMotorCtrl.check(tool, spindleParameters, status, report, reportAll, false, false);
    if (itsPrevailingStrategy)
        itsPrevailingStrategy->check(tool, spindleParameters, status, report, reportAll);
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "checkAdditionalParameters", "prevailingStrategy is NULL");
    keepBits(status, before);
}

void PrevailingStep::addItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    if (c && itsPrevailingStrategy)
        itsPrevailingStrategy->addItsAdditionalMonitoringCondition(c);
    else
        delete c;
}

template <class T> bool PrevailingStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    if (id <= 225)
        return itsMotorCtrl.getParameterValue(id, value);
    if (!itsPrevailingStrategy)
        return false;
    const int strategy = itsPrevailingStrategy->getStrategyType();
    const StopCondition* c = itsPrevailingStrategy->getItsStopCondition();
    if (strategy != Enum_STRATEGY_PREVAILING_FORWARD && strategy != Enum_STRATEGY_PREVAILING_BACKWARD &&
        strategy != Enum_STRATEGY_PREVAILING_CONTROL_TORQUE)
        return false;
    if (!c)
        return false;
    const int control = c->getControlType();
    return (control == Enum_CONTROL_PREVAILING || control == Enum_CONTROL_PREVAILING_CONTROL_TORQUE) &&
           c->getParameterValue(id, value);
}

bool PrevailingStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool PrevailingStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
