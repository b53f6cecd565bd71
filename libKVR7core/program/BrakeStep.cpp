/*
 * Implements a brake step that holds its brake strategy and its motor control as members, with the
 * motor control also pointing to the strategy. That pointer must refer to the strategy of the same
 * step, so construction, assignment and reading back each set it. Checks, default values and
 * comparison go to both members, while parameter lookup picks one of them by identifier.
 */
#include "BrakeStep.h"

#include "Serializer.h"
#include "StopCondition.h"
#include "StopConditionFactory.h"

namespace
{
const char* const kFile = "BrakeStep";
}

// Any code other than Enum_CONTROL_BRAKING selects the rundown control. If the factory gives null,
// no stop condition is set here.
BrakeStep::BrakeStep(const int& code)
{
    itsTighteningMotorCtrl.setTEnumSpindleAction(BRAKE_STEP);
    itsTighteningMotorCtrl.setItsBrakeStrategy(&itsBrakeStrategy);
    const int control = code == Enum_CONTROL_BRAKING ? Enum_CONTROL_BRAKING : Enum_CONTROL_BRAKE_RUNDOWN;
    if (StopCondition* c = StopConditionFactory::createByCode(control))
        itsBrakeStrategy.setItsStopCondition(c);
}

BrakeStep::BrakeStep(const BrakeStep& other) : Loggable(other), SpindleActionWithMotorCtrl()
{
    *this = other;
}

// Copies the base part and both members, then links them to each other.
BrakeStep& BrakeStep::operator=(const BrakeStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsBrakeStrategy = other.itsBrakeStrategy;
    itsTighteningMotorCtrl = other.itsTighteningMotorCtrl;
    // Must follow the copy of the motor control, so that the pointer ends up on this step's
    // strategy and not on the one in other.
    itsTighteningMotorCtrl.setItsBrakeStrategy(&itsBrakeStrategy);
    return *this;
}

// The final assignment from a newly built step also brings back the constructor's stop condition,
// and operator= restores the link to this step's own strategy.
void BrakeStep::resetToDefaults()
{
    itsTighteningMotorCtrl.resetToDefaults();
    itsBrakeStrategy.resetToDefaults();
    *this = BrakeStep();
}

// The role names must match those tested when reading back.
void BrakeStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsBrakeStrategy", &itsBrakeStrategy);
    serializer.writeRelation("itsTighteningMotorCtrl", &itsTighteningMotorCtrl);
}

Serializable* BrakeStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                          const std::string& className, int, bool& created)
{
    // The reader fills the members in place, so no object is created; an unknown role or class
    // gives null.
    created = false;
    if (roleName == "itsBrakeStrategy" && className == "BrakeStrategy")
        return &itsBrakeStrategy;
    if (roleName == "itsTighteningMotorCtrl" && className == "TighteningMotorCtrl")
    {
        // The step type is not in the document: a motor control read back
        // belongs to a step of this type.
        itsTighteningMotorCtrl.setTEnumSpindleAction(getSpindleActionType());
        return &itsTighteningMotorCtrl;
    }
    return nullptr;
}

// Answers true for the two known roles; the motor control needs no further linking.
bool BrakeStep::unserializeSetLink(const std::string& roleName, const std::string&, Serializable*)
{
    if (roleName == "itsBrakeStrategy")
    {
        // A step read back drives its own strategy.
        itsTighteningMotorCtrl.setItsBrakeStrategy(&itsBrakeStrategy);
        return true;
    }
    return roleName == "itsTighteningMotorCtrl";
}

void BrakeStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    itsBrakeStrategy.initDefaultValue(tool, keepWithoutTool);
    itsTighteningMotorCtrl.initDefaultValue(tool, keepWithoutTool);
}

bool BrakeStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const BrakeStep* o = dynamic_cast<const BrakeStep*>(&other);
    // The cast also accepts a class derived from BrakeStep, so the class names are compared to
    // keep different step types unequal.
    if (!o || o->getClassName() != getClassName())
        return false;
    return itsTighteningMotorCtrl == o->itsTighteningMotorCtrl && itsBrakeStrategy == o->itsBrakeStrategy &&
           SpindleAction::operator==(other);
}

void BrakeStep::checkAdditionalParameters(const ToolParameters* tool,
                                          const CycleParameterPerSpindle* spindleParameters, int* status,
                                          CheckReport* report, bool reportAll)
{
    // A refused tool ends the check here, before the motor control and the strategy are looked at.
    if (refuseTubeNutTool(tool, status, report, kFile, "checkAdditionalParameters",
                          "brake step is disabled with tubenut tool !"))
        return;
    // Read before the two checks, which receive the same status, and given to keepBits once both
    // are done.
    const int before = bitsOf(status);
    itsTighteningMotorCtrl.check(tool, spindleParameters, status, report, reportAll);
    itsBrakeStrategy.check(tool, spindleParameters, status, report, reportAll);
    keepBits(status, before);
}

void BrakeStep::addItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    // A null condition is ignored.
    if (c)
        itsBrakeStrategy.addItsAdditionalMonitoringCondition(c);
}

// Tries find first. After that, identifiers up to 225 go to the motor control, whose answer is
// final, and larger ones go to the stop condition: 225 asks the motor control, 226 the stop
// condition.
template <class T> bool BrakeStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    if (id <= 225)
        return itsTighteningMotorCtrl.getParameterValue(id, value);
    const StopCondition* c = itsBrakeStrategy.getItsStopCondition();
    if (!c)
        return false;
    const int control = c->getControlType();
    // A stop condition of another control type is not asked, and the lookup answers false.
    return (control == Enum_CONTROL_BRAKE_RUNDOWN || control == Enum_CONTROL_BRAKING) &&
           c->getParameterValue(id, value);
}

// The double and int forms share lookup, so both search in the same order.
bool BrakeStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool BrakeStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
