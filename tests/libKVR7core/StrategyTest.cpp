#include "BrakeStrategy.h"
#include "ControlTorque.h"
#include "LooseningStrategy.h"
#include "PrevailingStrategy.h"
#include "ProgramTestTools.h"
#include "ResidualTorqueAngleStrategy.h"
#include "SelfTapStrategy.h"
#include "TighteningStrategy.h"

#include <gtest/gtest.h>

#include <memory>

using namespace programtest;

TEST(Strategy, CodesOfEveryClass)
{
    struct Case
    {
        std::shared_ptr<Strategy> strategy;
        const char* className;
        int stepType, strategyType;
        bool prevailing;
    } cases[] = {
        {std::make_shared<TighteningStrategy>(0), "TighteningStrategy", 0, 0, false},
        {std::make_shared<TighteningStrategy>(8), "TighteningStrategy", 8, 0, false},
        {std::make_shared<TighteningStrategy>(5), "TighteningStrategy", -1, 0, false},
        {std::make_shared<TighteningStrategy>(), "TighteningStrategy", -1, 0, false},
        {std::make_shared<LooseningStrategy>(), "LooseningStrategy", 2, 1, false},
        {std::make_shared<SelfTapStandardStrategy>(), "SelfTapStandardStrategy", 1, 3, false},
        {std::make_shared<SelfTapAdvancedStrategy>(), "SelfTapAdvancedStrategy", 1, 4, false},
        {std::make_shared<PrevailingForwardStrategy>(), "PrevailingForwardStrategy", 4, 6, true},
        {std::make_shared<PrevailingBackwardStrategy>(), "PrevailingBackwardStrategy", 4, 7, true},
        {std::make_shared<PrevailingControlTorqueStrategy>(), "PrevailingControlTorqueStrategy", 4, 9, true},
        {std::make_shared<BrakeStrategy>(), "BrakeStrategy", 9, 10, false},
        {std::make_shared<ResidualTorqueAngleStrategy>(), "ResidualTorqueAngleStrategy", 10, 11, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.strategy->getClassName(), c.className);
        EXPECT_EQ(c.strategy->getSpindleActionType(), c.stepType) << c.className;
        EXPECT_EQ(c.strategy->getStrategyType(), c.strategyType) << c.className;
        EXPECT_EQ(c.strategy->isPrevailingStrategy(), c.prevailing) << c.className;
        EXPECT_FALSE(c.strategy->getSynchronisation()) << c.className;
        EXPECT_EQ(c.strategy->getControlType(), -1) << c.className;
        std::unique_ptr<Strategy> copy(c.strategy->clone());
        EXPECT_EQ(copy->getClassName(), c.className);
        EXPECT_TRUE(*copy == *c.strategy) << c.className;
    }
}

TEST(Strategy, SynchronisationFollowsTheStopCondition)
{
    TighteningStrategy tightening(0);
    ControlTorque* stop = new ControlTorque();
    stop->setBSynchronisation(true);
    tightening.setItsStopCondition(stop);
    EXPECT_TRUE(tightening.getSynchronisation());
    ResidualTorqueAngleStrategy residual;
    TestStop* other = new TestStop(14);
    residual.setItsStopCondition(other);
    EXPECT_FALSE(residual.getSynchronisation());
}

TEST(Strategy, EqualityAndAssignmentOwnTheStopCondition)
{
    PrevailingForwardStrategy a, b;
    EXPECT_TRUE(a == b);
    a.setItsStopCondition(new TestStop(7));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(b != a);
    PrevailingBackwardStrategy backward;
    backward.setItsStopCondition(new TestStop(7));
    EXPECT_FALSE(a == backward);

    // The target's stop condition is destroyed and a clone takes its place.
    TighteningStrategy source(0), target(0);
    ControlTorque* torque = new ControlTorque();
    torque->setRTargetTorque(12);
    source.setItsStopCondition(torque);
    target.setItsStopCondition(new TestStop(1));
    target = source;
    ASSERT_NE(target.getItsStopCondition(), nullptr);
    EXPECT_NE(target.getItsStopCondition(), torque);
    EXPECT_EQ(target.getItsStopCondition()->getItsStrategy(), &target);
    EXPECT_EQ(torque->getItsStrategy(), &source);
    EXPECT_TRUE(target == source);
    torque->setRTargetTorque(13);
    EXPECT_TRUE(target != source);

    // A copy embedded in a step keeps the step type it was built with.
    TighteningStrategy external(8);
    external = source;
    EXPECT_EQ(external.getSpindleActionType(), 8);
}

TEST(Strategy, ReadsOnlyTheStopConditionsOfItsFamily)
{
    struct Case
    {
        std::shared_ptr<Strategy> strategy;
        const char* className;
        bool created;
    } cases[] = {
        {std::make_shared<LooseningStrategy>(), "ControlTorque", true},
        {std::make_shared<LooseningStrategy>(), "ControlTorqueRate", false},
        {std::make_shared<TighteningStrategy>(0), "ControlTorque", true},
        {std::make_shared<TighteningStrategy>(0), "ControlPrevailing", false},
        {std::make_shared<ResidualTorqueAngleStrategy>(), "ControlTorque", false},
        {std::make_shared<BrakeStrategy>(), "ControlTorque", false},
        {std::make_shared<SelfTapStandardStrategy>(), "ControlTorque", false},
        {std::make_shared<PrevailingForwardStrategy>(), "ControlTorque", false},
    };
    for (const Case& c : cases)
    {
        // A stop condition held before the read is replaced, also by nothing.
        c.strategy->setItsStopCondition(new TestStop(3));
        bool created = false;
        Serializable* read =
            c.strategy->unserializeGetCompositionPointer("itsStopCondition", c.className, 0, created);
        EXPECT_EQ(read != nullptr, c.created) << c.strategy->getClassName() << " " << c.className;
        EXPECT_EQ(c.strategy->getItsStopCondition(), read)
            << c.strategy->getClassName() << " " << c.className;
        EXPECT_EQ(c.strategy->getControlType(), c.created ? 0 : -1);
    }
}

TEST(Strategy, TighteningStrategyReadsByControlType)
{
    TighteningStrategy strategy(0);
    double v = -1;
    EXPECT_FALSE(strategy.getParameterValue(428u, v));
    EXPECT_DOUBLE_EQ(v, -1);

    ControlTorque* torque = new ControlTorque();
    torque->setRTargetTorque(12.5);
    torque->setRAbortAngle(720);
    strategy.setItsStopCondition(torque);
    int n = -1;
    EXPECT_TRUE(strategy.getParameterValue(428u, n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(strategy.getParameterValue(414u, v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_TRUE(strategy.getParameterValue(400u, v)); // abort angle under a tightening strategy
    EXPECT_DOUBLE_EQ(v, 720);
    v = -1;
    EXPECT_FALSE(strategy.getParameterValue(401u, v));
    EXPECT_DOUBLE_EQ(v, -1);

    // 428 answers for every control type, the others not without a lookup.
    for (int control : {6, 7, 8, 11, 12, 13, 14})
    {
        strategy.setItsStopCondition(nullptr);
        TestStop stop(control);
        stop.setRAbortAngle(5);
        strategy.setItsStopCondition(&stop);
        n = -1;
        EXPECT_TRUE(strategy.getParameterValue(428u, n)) << control;
        EXPECT_EQ(n, control);
        v = -1;
        EXPECT_FALSE(strategy.getParameterValue(400u, v)) << control;
        EXPECT_DOUBLE_EQ(v, -1);
        strategy.setItsStopCondition(nullptr);
    }
    delete torque;
}
