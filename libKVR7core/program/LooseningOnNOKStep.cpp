/*
 * Implements a loosening step whose only own state is one jog motor control, held by value. Copy,
 * comparison and defaults treat the base part and that motor control. The check refuses tubenut
 * tools first, and reads by identifier try the base before the motor control.
 */
#include "LooseningOnNOKStep.h"

#include "ModelCheck.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "LooseningOnNOKStep";
}

LooseningOnNOKStep::LooseningOnNOKStep()
{
    itsMotorCtrl.setTEnumSpindleAction(LOOSENING_ON_NOK_STEP);
}

LooseningOnNOKStep::LooseningOnNOKStep(const LooseningOnNOKStep& other) : LooseningOnNOKStep()
{
    *this = other;
}

LooseningOnNOKStep& LooseningOnNOKStep::operator=(const LooseningOnNOKStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsMotorCtrl = other.itsMotorCtrl;
    return *this;
}

void LooseningOnNOKStep::resetToDefaults()
{
    // The assignment that follows replaces the base part and the motor control with those of a
    // newly constructed step.
    itsMotorCtrl.resetToDefaults();
    *this = LooseningOnNOKStep();
}

void LooseningOnNOKStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsMotorCtrl", &itsMotorCtrl);
}

Serializable* LooseningOnNOKStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                                   const std::string& className, int,
                                                                   bool& created)
{
    created = false;
    // Either class name leads to the same embedded jog motor control, so a document that names the
    // plain class can be read too. Nothing is allocated, hence created stays false.
    if (roleName == "itsMotorCtrl" && (className == "MotorCtrl" || className == "JogMotorCtrl"))
        return &itsMotorCtrl;
    return nullptr;
}

void LooseningOnNOKStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    itsMotorCtrl.initDefaultValue(tool, keepWithoutTool, true);
}

bool LooseningOnNOKStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const LooseningOnNOKStep* o = dynamic_cast<const LooseningOnNOKStep*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    return itsMotorCtrl == o->itsMotorCtrl && SpindleAction::operator==(other);
}

void LooseningOnNOKStep::checkAdditionalParameters(const ToolParameters* tool,
                                                   const CycleParameterPerSpindle* spindleParameters,
                                                   int* status, CheckReport* report, bool reportAll)
{
    // A refused tool ends the check here, so the motor control adds no messages of its own.
    if (refuseTubeNutTool(tool, status, report, kFile, "checkAdditionalParameters",
                          "loosening on NOK step is disabled with tubenut tool !"))
        return;
    const int before = bitsOf(status);
    itsMotorCtrl.check(tool, spindleParameters, status, report, reportAll);
    keepBits(status, before);
}

template <class T> bool LooseningOnNOKStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    // The limit is tested first, so an identifier such as 226 fails without asking the motor
    // control.
    return id <= 225 && itsMotorCtrl.getParameterValue(id, value);
}

bool LooseningOnNOKStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool LooseningOnNOKStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
