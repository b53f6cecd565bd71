#include "TighteningStrategy.h"

#include "StopCondition.h"
#include "StopConditionFactory.h"

TighteningStrategy::TighteningStrategy(int stepType)
    : stepType(stepType == 0 || stepType == 8 ? stepType : -1)
{
}

// A copy keeps the step type, so that a clone equals its source; assignment
// keeps the target's.
TighteningStrategy::TighteningStrategy(const TighteningStrategy& other)
    : Loggable(other), Strategy(), stepType(other.stepType)
{
    *this = other;
}

TighteningStrategy& TighteningStrategy::operator=(const TighteningStrategy& other)
{
    Strategy::operator=(other);
    return *this;
}

bool TighteningStrategy::getSynchronisation() const
{
    return getItsStopCondition() && getItsStopCondition()->getSynchronisation();
}

StopCondition* TighteningStrategy::createStopCondition(const std::string& className) const
{
    static const char* const names[] = {"ControlAngle",      "ControlTorqueANDAngle", "ControlTorqueORAngle",
                                        "ControlTorqueRate", "ControlTorque",         "ControlYieldPoint",
                                        "ControlSeating",    "ControlZeroTorqueAngle"};
    for (const char* name : names)
        if (className == name)
            return StopConditionFactory::createByName(className);
    return nullptr;
}

template <class T> bool TighteningStrategy::lookup(const unsigned int& id, T& value) const
{
    const StopCondition* c = getItsStopCondition();
    if (!c)
        return false;
    if (id == 428)
    {
        value = static_cast<T>(c->getControlType());
        return true;
    }
    // Each control class of a tightening or external-tool step answers
    // through its own lookup; the others are not read here.
    switch (c->getControlType())
    {
    case Enum_CONTROL_TORQUE:
    case Enum_CONTROL_ANGLE:
    case Enum_CONTROL_TORQUE_OR_ANGLE:
    case Enum_CONTROL_TORQUE_AND_ANGLE:
    case Enum_CONTROL_TORQUE_RATE:
    case Enum_CONTROL_YIELD_POINT:
    case Enum_CONTROL_ZERO_TORQUE_ANGLE:
    case Enum_CONTROL_SEATING:
        return c->getParameterValue(id, value);
    default:
        return false;
    }
}

bool TighteningStrategy::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool TighteningStrategy::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
