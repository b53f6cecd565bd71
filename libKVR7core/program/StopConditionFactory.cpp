#include "StopConditionFactory.h"

#include "ControlTorque.h"

StopCondition* StopConditionFactory::createByCode(int controlCode)
{
    switch (controlCode)
    {
    case Enum_CONTROL_TORQUE:
        return new ControlTorque();
    default:
        return nullptr;
    }
}

StopCondition* StopConditionFactory::createByName(const std::string& className)
{
    if (className == "ControlTorque")
        return new ControlTorque();
    return nullptr;
}
