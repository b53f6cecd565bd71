#pragma once

#include "Strategy.h"

// The strategies of the prevailing step (step type 4): the abstract family
// base and its forward (code 6), backward (7) and control-torque (9)
// strategies.
class PrevailingStrategy : public Strategy
{
public:
    int getSpindleActionType() const override { return 4; }
    bool isPrevailingStrategy() const override { return true; }

protected:
    // "ControlPrevailing".
    StopCondition* createStopCondition(const std::string& className) const override;
};

class PrevailingForwardStrategy : public PrevailingStrategy
{
public:
    PrevailingForwardStrategy() = default;
    PrevailingForwardStrategy(const PrevailingForwardStrategy& other) : Loggable(other), PrevailingStrategy()
    {
        *this = other;
    }
    PrevailingForwardStrategy& operator=(const PrevailingForwardStrategy& other)
    {
        Strategy::operator=(other);
        return *this;
    }

    std::string getClassName() const override { return "PrevailingForwardStrategy"; }
    Strategy* clone() const override { return new PrevailingForwardStrategy(*this); }
    int getStrategyType() const override { return Enum_STRATEGY_PREVAILING_FORWARD; }
    bool getSynchronisation() const override { return false; }
};

class PrevailingBackwardStrategy : public PrevailingStrategy
{
public:
    PrevailingBackwardStrategy() = default;
    PrevailingBackwardStrategy(const PrevailingBackwardStrategy& other)
        : Loggable(other), PrevailingStrategy()
    {
        *this = other;
    }
    PrevailingBackwardStrategy& operator=(const PrevailingBackwardStrategy& other)
    {
        Strategy::operator=(other);
        return *this;
    }

    std::string getClassName() const override { return "PrevailingBackwardStrategy"; }
    Strategy* clone() const override { return new PrevailingBackwardStrategy(*this); }
    int getStrategyType() const override { return Enum_STRATEGY_PREVAILING_BACKWARD; }
    bool getSynchronisation() const override { return false; }
};

class PrevailingControlTorqueStrategy : public PrevailingStrategy
{
public:
    PrevailingControlTorqueStrategy() = default;
    PrevailingControlTorqueStrategy(const PrevailingControlTorqueStrategy& other)
        : Loggable(other), PrevailingStrategy()
    {
        *this = other;
    }
    PrevailingControlTorqueStrategy& operator=(const PrevailingControlTorqueStrategy& other)
    {
        Strategy::operator=(other);
        return *this;
    }

    std::string getClassName() const override { return "PrevailingControlTorqueStrategy"; }
    Strategy* clone() const override { return new PrevailingControlTorqueStrategy(*this); }
    int getStrategyType() const override { return Enum_STRATEGY_PREVAILING_CONTROL_TORQUE; }
    bool getSynchronisation() const override { return false; }
};
