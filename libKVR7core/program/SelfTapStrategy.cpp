#include "SelfTapStrategy.h"

#include "StopConditionFactory.h"

StopCondition* SelfTapStrategy::createStopCondition(const std::string& className) const
{
    return className == "ControlSelfTap" ? StopConditionFactory::createByName(className) : nullptr;
}
