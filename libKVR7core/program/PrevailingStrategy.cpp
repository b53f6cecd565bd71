#include "PrevailingStrategy.h"

#include "StopConditionFactory.h"

StopCondition* PrevailingStrategy::createStopCondition(const std::string& className) const
{
    return className == "ControlPrevailing" ? StopConditionFactory::createByName(className) : nullptr;
}
