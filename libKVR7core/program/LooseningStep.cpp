/*
 * Implements a step that joins a plain motor control, a strategy with a stop condition and a
 * release angle. The constructor with a code chooses the stop condition; reading back returns the
 * embedded parts to fill instead of creating new ones. The check runs over the motor control and
 * then the strategy, and reads by identifier pass through base values, release angle, motor
 * control and stop condition in that order.
 */
#include "LooseningStep.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "StopCondition.h"
#include "StopConditionFactory.h"

#include <type_traits>

namespace
{
const char* const kFile = "LooseningStep";
}

LooseningStep::LooseningStep(const int& code)
{
    // MotorCtrl keeps this value as the step type for its report entries and its winch speed
    // limit, so it must match the step.
    itsMotorCtrl.setTEnumSpindleAction(LOOSENING_STEP);
    itsMotorCtrl.setTEnumRotationDirection(1);
    rReleaseAngleAfterClutching = 360.0;
    // An unknown code falls back to torque control, so only the angle code asks for an angle
    // condition. A null from the factory leaves the strategy unchanged.
    const int control = code == Enum_CONTROL_ANGLE ? Enum_CONTROL_ANGLE : Enum_CONTROL_TORQUE;
    if (StopCondition* c = StopConditionFactory::createByCode(control))
        itsLooseningStrategy.setItsStopCondition(c);
}

// Loggable is a virtual base and so is initialised by the most derived class; the remaining state
// comes from the assignment.
LooseningStep::LooseningStep(const LooseningStep& other) : Loggable(other), SpindleActionWithMotorCtrl()
{
    *this = other;
}

LooseningStep& LooseningStep::operator=(const LooseningStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    rReleaseAngleAfterClutching = other.rReleaseAngleAfterClutching;
    itsMotorCtrl = other.itsMotorCtrl;
    itsLooseningStrategy = other.itsLooseningStrategy;
    return *this;
}

void LooseningStep::resetToDefaults()
{
    itsMotorCtrl.resetToDefaults();
    itsLooseningStrategy.resetToDefaults();
    *this = LooseningStep();
}

void LooseningStep::serializeAttributes(Serializer& serializer)
{
    SpindleAction::serializeAttributes(serializer);
    // The number 1 and the name have to stay paired with those in unserializeAttributes, which
    // reads the angle back.
    serializer.writeDouble(1, "rReleaseAngleAfterClutching", rReleaseAngleAfterClutching, -1);
}

void LooseningStep::unserializeAttributes(Serializer& serializer)
{
    SpindleAction::unserializeAttributes(serializer);
    serializer.readDouble(1, "rReleaseAngleAfterClutching", rReleaseAngleAfterClutching);
}

void LooseningStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsLooseningStrategy", &itsLooseningStrategy);
    serializer.writeRelation("itsMotorCtrl", &itsMotorCtrl);
}

Serializable* LooseningStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                              const std::string& className, int,
                                                              bool& created)
{
    created = false;
    if (roleName == "itsLooseningStrategy" && className == "LooseningStrategy")
        return &itsLooseningStrategy;
    if (roleName == "itsMotorCtrl" && className == "MotorCtrl")
    {
        // The step type is not in the document: a motor control read back
        // belongs to a step of this type.
        itsMotorCtrl.setTEnumSpindleAction(getSpindleActionType());
        return &itsMotorCtrl;
    }
    return nullptr;
}

void LooseningStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    // The release angle does not depend on the tool or on keepWithoutTool: it returns to 360 in
    // either case.
    rReleaseAngleAfterClutching = 360.0;
    itsLooseningStrategy.initDefaultValue(tool, keepWithoutTool);
    itsMotorCtrl.initDefaultValue(tool, keepWithoutTool);
}

bool LooseningStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const LooseningStep* o = dynamic_cast<const LooseningStep*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    return rReleaseAngleAfterClutching == o->rReleaseAngleAfterClutching &&
           itsLooseningStrategy == o->itsLooseningStrategy && itsMotorCtrl == o->itsMotorCtrl &&
           SpindleAction::operator==(other);
}

void LooseningStep::checkAdditionalParameters(const ToolParameters* tool,
                                              const CycleParameterPerSpindle* spindleParameters, int* status,
                                              CheckReport* report, bool reportAll)
{
    if (refuseTubeNutTool(tool, status, report, kFile, "checkAdditionalParameters",
                          "loosening step is disabled with tubenut tool !"))
        return;
    const int before = bitsOf(status);
    // Both skip flags are false, so speed and transition time are tested. The strategy is checked
    // next even if the motor control failed, so one run collects the messages of both.
    itsMotorCtrl.check(tool, spindleParameters, status, report, reportAll, false, false);
    itsLooseningStrategy.check(tool, spindleParameters, status, report, reportAll);
    keepBits(status, before);
}

void LooseningStep::addItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    if (c)
        itsLooseningStrategy.addItsAdditionalMonitoringCondition(c);
}

template <class T> bool LooseningStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    // This has to come before the range test: 160 is below 225 and the motor control does not know
    // it. An int read truncates, so 360.7 gives 360.
    if (id == 160)
    {
        if constexpr (std::is_same_v<T, int>)
            return ModelCheck::toInt(rReleaseAngleAfterClutching, value);
        else
            value = rReleaseAngleAfterClutching;
        return true;
    }
    if (id <= 225)
        return itsMotorCtrl.getParameterValue(id, value);
    // Above 225 only the stop condition is left to ask. Without one, or with a control type other
    // than torque or angle, the identifier is not answered.
    const StopCondition* c = itsLooseningStrategy.getItsStopCondition();
    if (!c)
        return false;
    const int control = c->getControlType();
    return (control == Enum_CONTROL_TORQUE || control == Enum_CONTROL_ANGLE) &&
           c->getParameterValue(id, value);
}

bool LooseningStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool LooseningStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
