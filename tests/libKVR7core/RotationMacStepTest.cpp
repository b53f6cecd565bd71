#include "RotationMacStep.h"
#include "Cycle.h"
#include "EndMacStep.h"
#include "JumpMacStep.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "SpindleAction.h"
#include "StopCondition.h"
#include "Strategy.h"
#include "TighteningStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace
{
std::vector<int> spindlesOf(const RotationMacStep& step)
{
    std::vector<int> spindles;
    for (const auto& idBroche : step.getItsIdBroche())
        spindles.push_back(idBroche->getISpindleNb());
    return spindles;
}

RotationMacStep* rotationOn(const std::string& enabled)
{
    auto* step = new RotationMacStep(0, Enum_CONTROL_TORQUE);
    step->setSEnabledSpindle(enabled);
    step->getItsIdBroche()[0]->setISpindleNb(std::atoi(enabled.c_str()));
    return step;
}
} // namespace

TEST(RotationMacStep, BuiltFromTypeAndCode)
{
    RotationMacStep step(0, Enum_CONTROL_TORQUE);
    ASSERT_EQ(step.getItsSpindleAction().size(), 1u);
    SpindleAction* action = step.getItsSpindleAction()[0].get();
    EXPECT_EQ(action->getSpindleActionType(), 0);
    ASSERT_NE(action->getStrategy(), nullptr);
    ASSERT_NE(action->getStrategy()->getItsStopCondition(), nullptr);
    EXPECT_EQ(action->getStrategy()->getItsStopCondition()->getControlType(), Enum_CONTROL_TORQUE);
    EXPECT_EQ(spindlesOf(step), (std::vector<int>{0}));
    EXPECT_EQ(step.getItsIdBroche()[0]->getItsSpindleAction(), action);
    EXPECT_EQ(step.getSEnabledSpindle(), "");
    EXPECT_TRUE(step.getBRejectOnTimeout());
}

TEST(RotationMacStep, BuiltWithControlCodeOneRunsATighteningToAnAngle)
{
    RotationMacStep step(0, Enum_CONTROL_ANGLE);
    ASSERT_EQ(step.getItsSpindleAction().size(), 1u);
    auto* tightening = dynamic_cast<TighteningStep*>(step.getItsSpindleAction()[0].get());
    ASSERT_NE(tightening, nullptr);
    const StopCondition* condition = tightening->getItsTighteningStrategy()->getItsStopCondition();
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->getControlType(), Enum_CONTROL_ANGLE);
    EXPECT_EQ(condition->getClassName(), "ControlAngle");
    ASSERT_EQ(spindlesOf(step), (std::vector<int>{0}));
    EXPECT_EQ(step.getItsIdBroche()[0]->getItsSpindleAction(), tightening);
    EXPECT_EQ(step.getSEnabledSpindle(), "");
}

TEST(RotationMacStep, FindReadsTheFlagsThenTheSpindlesAction)
{
    RotationMacStep step(0, Enum_CONTROL_TORQUE);
    step.setBStoreResults(true);
    step.setRPostStepDelay(0.25);
    const unsigned store = 53, delay = 54, accepted = 55, amplitude = 116, unknown = 9999;
    double value = -1;
    EXPECT_TRUE(step.find(7, store, value));
    EXPECT_EQ(value, 1.0);
    EXPECT_TRUE(step.find(7, delay, value));
    EXPECT_EQ(value, 0.25);
    value = -1;
    EXPECT_TRUE(step.find(7, accepted, value));
    EXPECT_EQ(value, -1);
    // Spindle 7 has no action; spindle 0 has the tightening step.
    EXPECT_FALSE(step.find(7, amplitude, value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(step.find(0, amplitude, value));
    EXPECT_FALSE(step.find(0, unknown, value));
}

TEST(RotationMacStep, CreateSpindleActionForAListAndRefusesUnknownTypes)
{
    RotationMacStep step;
    EXPECT_TRUE(step.createSpindleAction("1,2,4-5", 3, 0));
    EXPECT_EQ(spindlesOf(step), (std::vector<int>{1, 2, 4, 5}));
    for (const auto& idBroche : step.getItsIdBroche())
        EXPECT_EQ(idBroche->getItsSpindleAction(), step.getItsSpindleAction()[0].get());

    for (int type : {11, -1})
    {
        std::string log = loggedBy([&] { EXPECT_FALSE(step.createSpindleAction("7", type, 0)); });
        EXPECT_TRUE(mentions(log, "Step type not managed: " + std::to_string(type))) << log;
    }
    EXPECT_EQ(step.getItsSpindleAction().size(), 1u);
    EXPECT_EQ(step.getItsIdBroche().size(), 4u);
}

TEST(RotationMacStep, AssignmentGroupsReferencesByAction)
{
    RotationMacStep source;
    source.createSpindleAction("2", 3, 0);
    source.createSpindleAction("", 2, 0);
    SpindleAction* a = source.getItsSpindleAction()[0].get();
    SpindleAction* b = source.getItsSpindleAction()[1].get();
    source.deleteItsIdBroche(source.getItsIdBroche()[0].get());
    for (auto [spindle, action] : {std::pair<int, SpindleAction*>{1, b}, {2, a}, {3, b}})
    {
        IdBroche* idBroche = source.newItsIdBroche();
        idBroche->setISpindleNb(spindle);
        idBroche->setItsSpindleAction(action);
    }
    source.newItsIdBroche()->setISpindleNb(9); // links nothing: not copied

    RotationMacStep copy(source);
    EXPECT_EQ(spindlesOf(copy), (std::vector<int>{2, 1, 3}));
    ASSERT_EQ(copy.getItsSpindleAction().size(), 2u);
    EXPECT_EQ(copy.getItsIdBroche()[0]->getItsSpindleAction(), copy.getItsSpindleAction()[0].get());
    EXPECT_EQ(copy.getItsIdBroche()[1]->getItsSpindleAction(), copy.getItsSpindleAction()[1].get());
    EXPECT_NE(copy.getItsSpindleAction()[0].get(), a);
    copy = std::as_const(copy);
    EXPECT_EQ(copy.getItsIdBroche().size(), 3u);
}

TEST(RotationMacStep, EqualityIgnoresReferenceOrderButNotTheDelay)
{
    RotationMacStep a, b;
    a.createSpindleAction("1,2", 3, 0);
    b.createSpindleAction("2,1", 3, 0);
    EXPECT_TRUE(a == b);
    a.setRPostStepDelay(0.5);
    b.setRPostStepDelay(0.5000001);
    EXPECT_FALSE(a == b);
    b.setRPostStepDelay(0.5);
    b.getItsSpindleAction()[0]->setBStoreResults(!a.getItsSpindleAction()[0]->getBStoreResults());
    EXPECT_FALSE(a == b);
    EndMacStep end;
    EXPECT_FALSE(a == end);
}

TEST(RotationMacStep, NumberReachesEveryAction)
{
    RotationMacStep step;
    step.createSpindleAction("1", 3, 0);
    step.createSpindleAction("2", 2, 0);
    step.setNumOfTheStep(7);
    for (const auto& action : step.getItsSpindleAction())
        EXPECT_EQ(action->getStepNumber(), 7);
}

TEST(RotationMacStep, EnabledSpindlesGroupsAndLookups)
{
    RotationMacStep step;
    step.setSEnabledSpindle("2-4");
    EXPECT_TRUE(step.isSpindleEnabled(3));
    EXPECT_FALSE(step.isSpindleEnabled(5));
    EXPECT_FALSE(step.isUsingAdditionalSensor(5));
    std::string log = loggedBy([&] { EXPECT_FALSE(step.isUsingAdditionalSensor(3)); });
    EXPECT_TRUE(mentions(log, "pSpindleAction is NULL")) << log;

    step.createSpindleAction("1,3", 3, 0);
    step.createSpindleAction("2", 2, 0);
    auto groups = step.getSpindleGroups();
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(groups, (std::vector<std::vector<int>>{{1, 3}, {2}}));

    // A reference of the spindle that links nothing is skipped.
    RotationMacStep later;
    later.newItsIdBroche()->setISpindleNb(4);
    later.createSpindleAction("4", 3, 0);
    EXPECT_EQ(later.getSpindleActionOfSpindle(4), later.getItsSpindleAction()[0].get());
    EXPECT_EQ(later.getItsIdBroche(4), later.getItsIdBroche()[0].get());
    EXPECT_EQ(later.getSpindleActionOfSpindle(6), nullptr);
    EXPECT_EQ(later.checkSpindleAction(6, nullptr, nullptr), 0);
}

TEST(RotationMacStep, DeletingAnActionLeavesNoReferenceToIt)
{
    RotationMacStep step;
    step.createSpindleAction("1", 3, 0);
    step.deleteItsSpindleAction(step.getItsSpindleAction()[0].get());
    EXPECT_EQ(step.getItsIdBroche()[0]->getItsSpindleAction(), nullptr);
    EXPECT_EQ(step.getSpindleActionOfSpindle(1), nullptr);
}

TEST(RotationMacStep, RoundTripKeepsActionsAndLinks)
{
    RotationMacStep step;
    step.createSpindleAction("1,2", 0, 1);
    step.createSpindleAction("3", 3, 0);
    step.setSEnabledSpindle("1-3");
    step.setBContinueOnNok(true);
    step.setRPostStepDelay(0.25);
    RotationMacStep back;
    treeRoundTrip(step, back);
    EXPECT_TRUE(back == step);
    ASSERT_EQ(back.getItsIdBroche().size(), 3u);
    EXPECT_EQ(back.getItsIdBroche()[2]->getItsSpindleAction(), back.getItsSpindleAction()[1].get());

    bool created = true;
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsSpindleAction", "Unknown", 0, created), nullptr);
    EXPECT_FALSE(created);
    EXPECT_NE(back.unserializeGetCompositionPointer("itsSpindleAction", "LooseningOnNOKStep", 0, created),
              nullptr);
    EXPECT_EQ(back.getItsSpindleAction().back()->getSpindleActionType(), 5);
}

TEST(CycleWithRotations, QueriesAndWalksOverRotationSteps)
{
    Cycle cycle;
    cycle.addItsMacStep(rotationOn("5"));
    cycle.addItsMacStep(rotationOn("6"));
    cycle.addItsMacStep(new EndMacStep);
    EXPECT_TRUE(cycle.isStepLastStepForTool(0, 5));
    EXPECT_FALSE(cycle.isStepLastStepForTool(0, 6));
    EXPECT_EQ(cycle.getLastExecutedMacStepId(), 1);
    EXPECT_EQ(cycle.getFirstRotationMacStepId(), 0);
    EXPECT_EQ(cycle.getLastRotationMacStepId(), 1);
    EXPECT_TRUE(cycle.isToolUsedInCycle(6));
    EXPECT_FALSE(cycle.isToolUsedInCycle(7));
    EXPECT_EQ(cycle.getSpindleActionType(0, 5), 0);
    EXPECT_EQ(cycle.getSpindleActionType(2, 5), -1);
    EXPECT_EQ(cycle.getSpindleAction(0, 9), nullptr);
    EXPECT_FALSE(cycle.hasResidualTorqueAngleStep());
    std::string log = loggedBy([&] { EXPECT_FALSE(cycle.isStepLastStepForTool(2, 5)); });
    EXPECT_TRUE(mentions(log, "pLocalMacStep is NULL - No way to check last step")) << log;

    Cycle jumping;
    jumping.addItsMacStep(rotationOn("5"));
    auto* jump = new JumpMacStep();
    jump->setUiStepNumber(3);
    jumping.addItsMacStep(jump);
    jumping.addItsMacStep(new EndMacStep);
    EXPECT_FALSE(jumping.isStepLastStepForTool(0, 5));

    MacStep* created = cycle.createMacStep(tyROTATION_MAC_STEP, 10, 0);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getNumOfTheStep(), 3u);
    EXPECT_TRUE(cycle.hasResidualTorqueAngleStep());
}

TEST(CycleWithRotations, CopyAndRoundTripOfACycle)
{
    Cycle cycle;
    cycle.addItsMacStep(rotationOn("1"));
    cycle.addItsMacStep(new EndMacStep);
    cycle.setIId(4);
    Cycle copy(cycle);
    EXPECT_EQ(copy, cycle);
    auto* rotation = dynamic_cast<RotationMacStep*>(copy.getItsMacStep(0));
    ASSERT_NE(rotation, nullptr);
    EXPECT_NE(rotation->getItsSpindleAction()[0].get(),
              dynamic_cast<RotationMacStep*>(cycle.getItsMacStep(0))->getItsSpindleAction()[0].get());
    Cycle back;
    treeRoundTrip(cycle, back);
    EXPECT_EQ(back, cycle);
    EXPECT_TRUE(copy.moveMacStep(0, 1));
    EXPECT_EQ(copy.getItsMacStep(1)->getMacStepType(), tyROTATION_MAC_STEP);
    EXPECT_EQ(
        dynamic_cast<RotationMacStep*>(copy.getItsMacStep(1))->getItsSpindleAction()[0]->getStepNumber(), 1);
}

namespace
{
GroupOfTools* groupOf(const std::vector<unsigned>& tools)
{
    auto* g = new GroupOfTools();
    g->setListOfTools(tools);
    return g;
}

RotationMacStep* externalOn(const std::string& spindles)
{
    auto* step = new RotationMacStep();
    step->createSpindleAction(spindles, 8, 0);
    return step;
}
} // namespace

TEST(CycleWithRotations, GroupsOfToolsCoherence)
{
    Cycle cycle;
    cycle.addItsGroupOfTools(groupOf({1, 2}));
    cycle.addItsGroupOfTools(groupOf({3}));
    EXPECT_TRUE(cycle.isGroupOfToolsCoherent());
    auto* step = new RotationMacStep();
    step->createSpindleAction("2", 3, 0);
    step->createSpindleAction("3", 3, 0);
    cycle.addItsMacStep(step);
    EXPECT_TRUE(cycle.isGroupOfToolsCoherent());

    Cycle mixed;
    mixed.addItsGroupOfTools(groupOf({1, 2}));
    mixed.addItsGroupOfTools(groupOf({3}));
    auto* across = new RotationMacStep();
    across->createSpindleAction("1,3", 3, 0);
    mixed.addItsMacStep(across);
    std::string log = loggedBy([&] { EXPECT_FALSE(mixed.isGroupOfToolsCoherent()); });
    EXPECT_TRUE(mentions(log, "are NOT coherent")) << log;
    EXPECT_TRUE(mentions(log, "listOfGroupOfIdBroche_InStep : (1,3,)")) << log;
    EXPECT_TRUE(mentions(log, "listOfGroupOfTools_InCycle : (1,2,)(3,)")) << log;

    Cycle noGroup;
    noGroup.addItsMacStep(rotationOn("1"));
    EXPECT_FALSE(noGroup.isGroupOfToolsCoherent());
}

TEST(CycleWithRotations, ExternalToolRule)
{
    struct Case
    {
        const char* spindle;
        int steps;
        bool valid;
        const char* logged;
    };
    for (const Case& c :
         {Case{"4", 1, true, nullptr}, Case{"7", 1, false, "ExternalToolStep not associated with 1st tool"},
          Case{"4", 2, false, "NB of MacStep > 1"}})
    {
        Cycle cycle;
        cycle.addItsGroupOfTools(groupOf({4, 7}));
        cycle.addItsMacStep(externalOn(c.spindle));
        if (c.steps == 2)
            cycle.addItsMacStep(new EndMacStep);
        bool valid = !c.valid;
        bool found = false;
        std::string log = loggedBy([&] { found = cycle.hasExternalToolStep(valid); });
        EXPECT_TRUE(found) << c.spindle;
        EXPECT_EQ(valid, c.valid) << c.spindle << " " << c.steps;
        if (c.logged)
        {
            EXPECT_TRUE(mentions(log, c.logged)) << log;
        }
    }
    Cycle twoGroups;
    twoGroups.addItsGroupOfTools(groupOf({4}));
    twoGroups.addItsGroupOfTools(groupOf({5}));
    twoGroups.addItsMacStep(externalOn("4"));
    bool valid = true;
    std::string log = loggedBy([&] { EXPECT_TRUE(twoGroups.hasExternalToolStep(valid)); });
    EXPECT_FALSE(valid);
    EXPECT_TRUE(mentions(log, "NB of GroupOfTools > 1")) << log;

    Cycle plain;
    plain.addItsGroupOfTools(groupOf({4}));
    plain.addItsMacStep(rotationOn("4"));
    valid = true;
    EXPECT_FALSE(plain.hasExternalToolStep(valid));
    EXPECT_FALSE(valid);
}

TEST(CycleWithRotations, StopConditionsAndLastStepOfAnActionOnNOK)
{
    Cycle cycle;
    cycle.addItsMacStep(rotationOn("5")); // tightening step, torque control
    auto* loosening = new RotationMacStep();
    loosening->createSpindleAction("6", 3, 0); // jog step
    loosening->setSEnabledSpindle("6");
    cycle.addItsMacStep(loosening);
    cycle.addItsMacStep(externalOn("7"));

    int type = -5;
    EXPECT_TRUE(cycle.getStopConditionType(0, 5, type));
    EXPECT_EQ(type, Enum_CONTROL_TORQUE);
    EXPECT_NE(cycle.getStopCondition(0, 5), nullptr);
    type = -5;
    EXPECT_FALSE(cycle.getStopConditionType(1, 6, type));
    EXPECT_EQ(type, -5);
    EXPECT_FALSE(cycle.getStopConditionType(0, 6, type));
    EXPECT_NE(cycle.getExternalToolStep(2, 7), nullptr);
    EXPECT_EQ(cycle.getExternalToolStep(0, 5), nullptr);
    EXPECT_FALSE(cycle.isUsingAdditionalSensor(5));

    // Not an action-on-NOK step, or nothing after it: true, without a message.
    EXPECT_TRUE(cycle.isActionOnNOKStepLastStepForTool(0, 6));
    cycle.createMacStep(tyACTION_ON_NOK_MAC_STEP);
    std::string log = loggedBy([&] { EXPECT_TRUE(cycle.isActionOnNOKStepLastStepForTool(3, 6)); });
    EXPECT_FALSE(mentions(log, "pLocalMacStep")) << log;
    EXPECT_TRUE(cycle.moveMacStep(3, 0));
    EXPECT_FALSE(cycle.isActionOnNOKStepLastStepForTool(0, 6));
}
