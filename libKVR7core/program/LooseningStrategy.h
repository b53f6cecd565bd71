/*
 * Narrows the general strategy to the loosening step by fixing its type codes and the stop
 * conditions it can create; data and copying stay in the base class.
 */
#pragma once

#include "Strategy.h"

// The strategy of the loosening step (step type 2, code 1).
class LooseningStrategy : public Strategy
{
public:
    LooseningStrategy() = default;
    // As a virtual base, Loggable is initialised by the most derived class; the assignment then
    // copies the strategy.
    LooseningStrategy(const LooseningStrategy& other) : Loggable(other), Strategy() { *this = other; }
    LooseningStrategy& operator=(const LooseningStrategy& other)
    {
        Strategy::operator=(other);
        return *this;
    }

    std::string getClassName() const override { return "LooseningStrategy"; }
    Strategy* clone() const override { return new LooseningStrategy(*this); }
    int getSpindleActionType() const override { return 2; }
    int getStrategyType() const override { return Enum_STRATEGY_LOOSENING; }
    bool getSynchronisation() const override { return false; }

protected:
    // "ControlAngle" and "ControlTorque".
    StopCondition* createStopCondition(const std::string& className) const override;
};
