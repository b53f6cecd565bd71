#pragma once

#include "Strategy.h"

// The strategy of the brake step (step type 9, code 10).
class BrakeStrategy : public Strategy
{
public:
    BrakeStrategy() = default;
    BrakeStrategy(const BrakeStrategy& other) : Loggable(other), Strategy() { *this = other; }
    BrakeStrategy& operator=(const BrakeStrategy& other)
    {
        Strategy::operator=(other);
        return *this;
    }

    std::string getClassName() const override { return "BrakeStrategy"; }
    Strategy* clone() const override { return new BrakeStrategy(*this); }
    int getSpindleActionType() const override { return 9; }
    int getStrategyType() const override { return Enum_STRATEGY_BRAKE; }
    bool getSynchronisation() const override { return false; }

protected:
    // "ControlBraking" and "ControlBrakeRundown".
    StopCondition* createStopCondition(const std::string& className) const override;
};
