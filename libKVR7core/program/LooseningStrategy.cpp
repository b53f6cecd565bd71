/*
 * Creates a stop condition by class name, limited to angle and torque control; other names give
 * null.
 */
#include "LooseningStrategy.h"

#include "StopConditionFactory.h"

StopCondition* LooseningStrategy::createStopCondition(const std::string& className) const
{
    if (className == "ControlAngle" || className == "ControlTorque")
        return StopConditionFactory::createByName(className);
    return nullptr;
}
