#pragma once

#include "Strategy.h"

// The strategies of the self-tap step (step type 1): the abstract family base
// and its standard (code 3) and advanced (code 4) strategies.
class SelfTapStrategy : public Strategy
{
public:
    int getSpindleActionType() const override { return 1; }

protected:
    // "ControlSelfTap".
    StopCondition* createStopCondition(const std::string& className) const override;
};

class SelfTapStandardStrategy : public SelfTapStrategy
{
public:
    SelfTapStandardStrategy() = default;
    SelfTapStandardStrategy(const SelfTapStandardStrategy& other) : Loggable(other), SelfTapStrategy()
    {
        *this = other;
    }
    SelfTapStandardStrategy& operator=(const SelfTapStandardStrategy& other)
    {
        Strategy::operator=(other);
        return *this;
    }

    std::string getClassName() const override { return "SelfTapStandardStrategy"; }
    Strategy* clone() const override { return new SelfTapStandardStrategy(*this); }
    int getStrategyType() const override { return Enum_STRATEGY_SELF_TAP_STANDARD; }
    bool getSynchronisation() const override { return false; }
};

class SelfTapAdvancedStrategy : public SelfTapStrategy
{
public:
    SelfTapAdvancedStrategy() = default;
    SelfTapAdvancedStrategy(const SelfTapAdvancedStrategy& other) : Loggable(other), SelfTapStrategy()
    {
        *this = other;
    }
    SelfTapAdvancedStrategy& operator=(const SelfTapAdvancedStrategy& other)
    {
        Strategy::operator=(other);
        return *this;
    }

    std::string getClassName() const override { return "SelfTapAdvancedStrategy"; }
    Strategy* clone() const override { return new SelfTapAdvancedStrategy(*this); }
    int getStrategyType() const override { return Enum_STRATEGY_SELF_TAP_ADVANCED; }
    bool getSynchronisation() const override { return false; }
};
