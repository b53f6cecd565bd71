#include "BrakeStrategy.h"

#include "StopConditionFactory.h"

StopCondition* BrakeStrategy::createStopCondition(const std::string& className) const
{
    if (className == "ControlBraking" || className == "ControlBrakeRundown")
        return StopConditionFactory::createByName(className);
    return nullptr;
}
