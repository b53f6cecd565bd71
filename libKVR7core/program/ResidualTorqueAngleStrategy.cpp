#include "ResidualTorqueAngleStrategy.h"

#include "StopCondition.h"
#include "StopConditionFactory.h"

bool ResidualTorqueAngleStrategy::getSynchronisation() const
{
    return getItsStopCondition() && getItsStopCondition()->getSynchronisation();
}

StopCondition* ResidualTorqueAngleStrategy::createStopCondition(const std::string& className) const
{
    return className == "ControlResidualTorqueAngle" ? StopConditionFactory::createByName(className)
                                                     : nullptr;
}
