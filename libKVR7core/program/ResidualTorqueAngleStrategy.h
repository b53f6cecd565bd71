#pragma once

#include "Strategy.h"

// The strategy of the residual torque/angle step (step type 10, code 11).
class ResidualTorqueAngleStrategy : public Strategy
{
public:
    ResidualTorqueAngleStrategy() = default;
    ResidualTorqueAngleStrategy(const ResidualTorqueAngleStrategy& other) : Loggable(other), Strategy()
    {
        *this = other;
    }
    ResidualTorqueAngleStrategy& operator=(const ResidualTorqueAngleStrategy& other)
    {
        Strategy::operator=(other);
        return *this;
    }

    std::string getClassName() const override { return "ResidualTorqueAngleStrategy"; }
    Strategy* clone() const override { return new ResidualTorqueAngleStrategy(*this); }
    int getSpindleActionType() const override { return 10; }
    int getStrategyType() const override { return Enum_STRATEGY_RESIDUAL_TORQUE_ANGLE; }
    bool getSynchronisation() const override;

protected:
    // "ControlResidualTorqueAngle".
    StopCondition* createStopCondition(const std::string& className) const override;
};
