/*
 * Runs the concrete strategies through their type codes, copying, comparison, reading and
 * parameter lookup, together with the factory that builds stop conditions. A strategy owns the
 * stop condition it holds and takes the control type and the synchronisation flag from it. On
 * reading, each strategy accepts only certain stop condition classes by name. A tightening
 * strategy answers one identifier from the control type itself and passes others on to the lookup
 * of the control it holds.
 */
#include "BrakeStrategy.h"
#include "ControlTorque.h"
#include "LooseningStrategy.h"
#include "PrevailingStrategy.h"
#include "ProgramTestTools.h"
#include "ResidualTorqueAngleStrategy.h"
#include "SelfTapStrategy.h"
#include "StopConditionFactory.h"
#include "TighteningStrategy.h"

#include <gtest/gtest.h>

#include <memory>

using namespace programtest;

// Compares the fixed codes of each strategy class before a stop condition is attached. A
// tightening strategy keeps the step types 0 and 8 it is built with, but 5 or no argument gives
// -1, while its strategy type stays 0.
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
        // With no stop condition to ask, synchronisation is false and the control type is -1;
        // neither call may follow the null pointer.
        EXPECT_FALSE(c.strategy->getSynchronisation()) << c.className;
        EXPECT_EQ(c.strategy->getControlType(), -1) << c.className;
        // The clone is made through the base class and must still have the derived class, which
        // the name and the comparison confirm.
        std::unique_ptr<Strategy> copy(c.strategy->clone());
        EXPECT_EQ(copy->getClassName(), c.className);
        EXPECT_TRUE(*copy == *c.strategy) << c.className;
    }
}

// The flag is read from the stop condition on request. A ControlTorque with the flag set makes its
// strategy synchronised; the test stop condition under the other strategy leaves it false.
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

// Two strategies are equal when their own class and their stop conditions match. Assignment makes
// a deep copy, so source and target never share a stop condition.
TEST(Strategy, EqualityAndAssignmentOwnTheStopCondition)
{
    PrevailingForwardStrategy a, b;
    EXPECT_TRUE(a == b);
    // Only a has a stop condition now. The comparison is made in both directions because the null
    // pointer may be on either side.
    a.setItsStopCondition(new TestStop(7));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(b != a);
    PrevailingBackwardStrategy backward;
    // Same control type as in a, but held by a different strategy class, which alone makes the two
    // unequal.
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
    // The original stays with the source. Had the pointer itself been assigned, it would have
    // moved to the target.
    EXPECT_EQ(torque->getItsStrategy(), &source);
    EXPECT_TRUE(target == source);
    // Changing 12 to 13 in the source must leave the clone at 12, so the two strategies now
    // differ.
    torque->setRTargetTorque(13);
    EXPECT_TRUE(target != source);

    // A copy embedded in a step keeps the step type it was built with.
    TighteningStrategy external(8);
    // The source has step type 0, yet assignment copies only its other content and leaves the 8 in
    // place.
    external = source;
    EXPECT_EQ(external.getSpindleActionType(), 8);
}

// The strategy decides which class names it will create. ControlTorqueRate is built by a
// tightening strategy but refused by a loosening one. The same name can also give another control
// type: ControlPrevailing reports 7 under the forward strategy and 11 under the control-torque
// one.
TEST(Strategy, ReadsOnlyTheStopConditionsOfItsFamily)
{
    struct Case
    {
        std::shared_ptr<Strategy> strategy;
        const char* className;
        int controlType; // -1: nothing created
    } cases[] = {
        {std::make_shared<LooseningStrategy>(), "ControlTorque", 0},
        {std::make_shared<LooseningStrategy>(), "ControlAngle", 1},
        {std::make_shared<LooseningStrategy>(), "ControlTorqueRate", -1},
        {std::make_shared<TighteningStrategy>(0), "ControlTorque", 0},
        {std::make_shared<TighteningStrategy>(0), "ControlAngle", 1},
        {std::make_shared<TighteningStrategy>(0), "ControlTorqueORAngle", 2},
        {std::make_shared<TighteningStrategy>(0), "ControlTorqueANDAngle", 3},
        {std::make_shared<TighteningStrategy>(0), "ControlTorqueRate", 4},
        {std::make_shared<TighteningStrategy>(8), "ControlYieldPoint", 5},
        {std::make_shared<TighteningStrategy>(0), "ControlZeroTorqueAngle", 9},
        {std::make_shared<TighteningStrategy>(0), "ControlSeating", 10},
        {std::make_shared<TighteningStrategy>(0), "ControlPrevailing", -1},
        {std::make_shared<TighteningStrategy>(0), "ControlGenericTorqueRate", -1},
        {std::make_shared<ResidualTorqueAngleStrategy>(), "ControlResidualTorqueAngle", 14},
        {std::make_shared<ResidualTorqueAngleStrategy>(), "ControlTorque", -1},
        {std::make_shared<BrakeStrategy>(), "ControlBraking", 13},
        {std::make_shared<BrakeStrategy>(), "ControlBrakeRundown", 12},
        {std::make_shared<BrakeStrategy>(), "ControlTorque", -1},
        {std::make_shared<SelfTapStandardStrategy>(), "ControlSelfTap", 6},
        {std::make_shared<SelfTapAdvancedStrategy>(), "ControlTorque", -1},
        {std::make_shared<PrevailingForwardStrategy>(), "ControlPrevailing", 7},
        {std::make_shared<PrevailingControlTorqueStrategy>(), "ControlPrevailing", 11}, // by its strategy
        {std::make_shared<PrevailingForwardStrategy>(), "ControlSelfTap", -1},
    };
    for (const Case& c : cases)
    {
        // A stop condition held before the read is replaced, also by nothing.
        c.strategy->setItsStopCondition(new TestStop(3));
        bool created = false;
        Serializable* read =
            c.strategy->unserializeGetCompositionPointer("itsStopCondition", c.className, 0, created);
        EXPECT_EQ(read != nullptr, c.controlType != -1) << c.strategy->getClassName() << " " << c.className;
        // Covers both outcomes: after a success the strategy holds the object just returned, after
        // a refusal both sides are null.
        EXPECT_EQ(c.strategy->getItsStopCondition(), read)
            << c.strategy->getClassName() << " " << c.className;
        // A refusal has to give -1 here. A 3 would mean that the stop condition set before the
        // read was still in place.
        EXPECT_EQ(c.strategy->getControlType(), c.controlType)
            << c.strategy->getClassName() << " " << c.className;
        if (read)
        {
            EXPECT_EQ(read->getClassName(), c.className);
            EXPECT_EQ(c.strategy->getItsStopCondition()->getItsStrategy(), c.strategy.get());
        }
    }
}

// Lookup depends on the control type held. Without a stop condition even 428 is not answered, and
// the output variable keeps its value.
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
    // 428 returns the control type, here 0 for ControlTorque; 414 then returns the target torque.
    EXPECT_TRUE(strategy.getParameterValue(428u, n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(strategy.getParameterValue(414u, v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_TRUE(strategy.getParameterValue(400u, v)); // abort angle under a tightening strategy
    EXPECT_DOUBLE_EQ(v, 720);
    // Reset so that the failed lookup of 401 can be seen to write nothing.
    v = -1;
    EXPECT_FALSE(strategy.getParameterValue(401u, v));
    EXPECT_DOUBLE_EQ(v, -1);

    // 428 answers for every control type, the others not without a lookup.
    for (int control : {6, 7, 8, 11, 12, 13, 14})
    {
        // On the first pass this detaches the ControlTorque without destroying it, which is why
        // the test deletes it at the end.
        strategy.setItsStopCondition(nullptr);
        // The test class accepts a bare control type, so 8 can be tried too, although the factory
        // has no class for it.
        TestStop stop(control);
        // Gives identifier 400 a value to find. The lookup still fails, because the strategy does
        // not pass the request on for these control types.
        stop.setRAbortAngle(5);
        strategy.setItsStopCondition(&stop);
        n = -1;
        EXPECT_TRUE(strategy.getParameterValue(428u, n)) << control;
        EXPECT_EQ(n, control);
        v = -1;
        EXPECT_FALSE(strategy.getParameterValue(400u, v)) << control;
        EXPECT_DOUBLE_EQ(v, -1);
        // The stop condition is on the stack while the strategy owns what it holds, so it is
        // detached before it goes out of scope.
        strategy.setItsStopCondition(nullptr);
    }
    delete torque;
}

// Builds each class once from its code and once from its name, and the two must be equal. Codes
// -1, 8 and 15 give null, as do names the factory does not know.
TEST(Strategy, FactoryBuildsEveryControlClassByCodeAndByName)
{
    struct Case
    {
        int code;
        const char* className; // null: no class
        int controlType;
    } cases[] = {
        {-1, nullptr, -1},
        {0, "ControlTorque", 0},
        {1, "ControlAngle", 1},
        {2, "ControlTorqueORAngle", 2},
        {3, "ControlTorqueANDAngle", 3},
        {4, "ControlTorqueRate", 4},
        {5, "ControlYieldPoint", 5},
        {6, "ControlSelfTap", 6},
        {7, "ControlPrevailing", 7},
        {8, nullptr, -1},
        {9, "ControlZeroTorqueAngle", 9},
        {10, "ControlSeating", 10},
        {11, "ControlPrevailing", 7}, // 11 only under a control-torque strategy
        {12, "ControlBrakeRundown", 12},
        {13, "ControlBraking", 13},
        {14, "ControlResidualTorqueAngle", 14},
        {15, nullptr, -1},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<StopCondition> byCode(StopConditionFactory::createByCode(c.code));
        // Stops the test on a mismatch, since the lines below use the pointer. Rows that expect
        // null leave the loop body right after.
        ASSERT_EQ(byCode != nullptr, c.className != nullptr) << c.code;
        if (!byCode)
            continue;
        EXPECT_EQ(byCode->getClassName(), c.className) << c.code;
        // A new object has no strategy, so code 11 yields a ControlPrevailing that reports 7. It
        // can report 11 only after it is attached to a control-torque strategy.
        EXPECT_EQ(byCode->getControlType(), c.controlType) << c.code;
        EXPECT_EQ(byCode->getItsStrategy(), nullptr) << c.code;
        std::unique_ptr<StopCondition> byName(StopConditionFactory::createByName(c.className));
        ASSERT_NE(byName, nullptr) << c.className;
        EXPECT_EQ(byName->getClassName(), c.className);
        EXPECT_TRUE(*byName == *byCode) << c.className; // both at the constructor defaults
    }
    // Names must match exactly, case included: controltorque is refused although ControlTorque
    // exists. The base class name cannot be created either.
    for (const char* name :
         {"ControlGenericTorqueRate", "OverallAngleControl", "StopCondition", "controltorque", ""})
        EXPECT_EQ(std::unique_ptr<StopCondition>(StopConditionFactory::createByName(name)), nullptr) << name;
}

// Proves that each request reaches the lookup of the control actually held. Code 0 answers 414 but
// not 404, and code 1 does the reverse, so sending a request to the wrong control would fail on
// both identifiers.
TEST(Strategy, TighteningStrategyDispatchesToEachControlsLookup)
{
    // One identifier each control answers of its own, and one it does not.
    struct Case
    {
        int code;
        unsigned own;
        unsigned foreign;
    } cases[] = {
        {0, 414, 404}, {1, 404, 414}, {2, 404, 400}, {3, 400, 426},
        {4, 426, 433}, {5, 433, 426}, {9, 446, 426}, {10, 443, 433},
    };
    for (const Case& c : cases)
    {
        TighteningStrategy strategy(0);
        // The factory passes ownership to the caller, and the strategy takes it over here.
        strategy.setItsStopCondition(StopConditionFactory::createByCode(c.code));
        int type = -1;
        EXPECT_TRUE(strategy.getParameterValue(428u, type)) << c.code;
        EXPECT_EQ(type, c.code);
        double v = -1;
        EXPECT_TRUE(strategy.getParameterValue(c.own, v)) << c.code << " " << c.own;
        v = -1;
        // A failed lookup may print, so the output is captured and dropped; only the result and
        // the untouched -1 matter.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(strategy.getParameterValue(c.foreign, v)) << c.code << " " << c.foreign;
        testing::internal::GetCapturedStdout();
        EXPECT_DOUBLE_EQ(v, -1);
        // 513, the angle window, through every one of them.
        strategy.getItsStopCondition()->getItsMonitoringAngle()->setRMaxAngle(123);
        // The angle window belongs to the part common to all stop conditions. Each control's
        // lookup therefore has to answer 513 besides its own identifiers.
        EXPECT_TRUE(strategy.getParameterValue(513u, v)) << c.code;
        EXPECT_DOUBLE_EQ(v, 123);
    }
    // A control the dispatch does not reach answers only 428.
    TighteningStrategy strategy(0);
    strategy.setItsStopCondition(StopConditionFactory::createByCode(13));
    double v = -1;
    EXPECT_FALSE(strategy.getParameterValue(400u, v));
    // The real overload of 428 returns the control type as 13.0, even though 400 was just refused
    // for the same control.
    EXPECT_TRUE(strategy.getParameterValue(428u, v));
    EXPECT_DOUBLE_EQ(v, 13);
}
