#pragma once

#include "Strategy.h"

// The strategy of the tightening step (step type 0) and of the external-tool
// step (8); the step type is given at construction, kept by a copy and
// never assigned.
class TighteningStrategy : public Strategy
{
public:
    TighteningStrategy() = default;
    // 0 and 8 are kept, any other value gives -1.
    explicit TighteningStrategy(int stepType);
    TighteningStrategy(const TighteningStrategy& other);
    TighteningStrategy& operator=(const TighteningStrategy& other);

    std::string getClassName() const override { return "TighteningStrategy"; }
    Strategy* clone() const override { return new TighteningStrategy(*this); }
    int getSpindleActionType() const override { return stepType; }
    int getStrategyType() const override { return Enum_STRATEGY_TIGHTENING; }
    bool getSynchronisation() const override;

    // 428 the control type, then the lookup of the stop condition's class.
    bool getParameterValue(const unsigned int& id, double& value) const;
    bool getParameterValue(const unsigned int& id, int& value) const;

protected:
    StopCondition* createStopCondition(const std::string& className) const override;

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    int stepType = -1;
};
