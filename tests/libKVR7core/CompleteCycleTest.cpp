/*
 * Builds one cycle with every kind of link the tests need and drives it through the whole life of
 * a program: copying, comparing, serializing, storing in a PSet list file, checking against a tool
 * and editing its steps. Steps are held in a map keyed from 0, and each step also knows its own
 * number, so the two must agree after every edit. The action-on-NOK step points to a tool group
 * owned by the cycle, a link that copying and reading must redirect to the new cycle's group. The
 * helpers check keys, single ownership and that link.
 */
#include "ActOnNOKParametersPerSpin.h"
#include "ActionOnNOKMacStep.h"
#include "CheckReport.h"
#include "ControlTorque.h"
#include "Cycle.h"
#include "EndMacStep.h"
#include "FileSystemTestFolder.h"
#include "JumpMacStep.h"
#include "ObjectTreeRecording.h"
#include "ProgramTestTools.h"
#include "PsetList.h"
#include "PsetListFile.h"
#include "RotationMacStep.h"
#include "SpindleAction.h"
#include "SynchroMacStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using programtest::Cabled;
using programtest::makeTool;

namespace
{
// Spindles 1 and 2 in group "A", spindle 3 in group "B"; steps: tighten 1,2 to
// a torque; on NOK loosen group "B"; jump over the synchro; synchro; tighten 3
// to an angle; end.
Cycle completeCycle()
{
    const ToolParameters tool = makeTool(Cabled);
    Cycle cycle;
    cycle.setIId(17);
    cycle.setSDescription("wheel\nhub");
    cycle.setBRejectOnCycleAbort(false);
    cycle.setTTypeTU(3);
    cycle.setTLastChangeDate(TimeValue(1700000000));
    cycle.getItsUniqueId()->setGuidPart1(0x12345678);
    cycle.getItsFeatureManagementMetaData()->setAFeatureIdList({4, 2});
    cycle.getItsJogParameters()->setRPostJogDelay(0.2);
    cycle.getItsSpindleCheckParameters()->setTorqueCheck(1);
    for (std::uint32_t spindle : {1u, 2u, 3u})
    {
        // The cycle takes over the objects passed to its add methods, so nothing here deletes
        // them. The raw pointers stay usable afterwards, which the code below relies on for group
        // b.
        auto* bundle = new CycleParameterPerSpindle();
        bundle->initDefaultValue();
        bundle->setUiSpindleNumber(spindle);
        bundle->getItsMeasurementControl()->setRPulseThreshold(0.1 * spindle);
        cycle.addItsCycleParameterPerSpindle(bundle);
    }
    auto* a = new GroupOfTools();
    a->setSName("A");
    a->setListOfTools({1, 2});
    cycle.addItsGroupOfTools(a);
    auto* b = new GroupOfTools();
    b->setSName("B");
    b->setListOfTools({3});
    cycle.addItsGroupOfTools(b);

    auto* first = new RotationMacStep();
    // This step is built by hand and then added, whereas the later ones come from createMacStep,
    // which creates the step inside the cycle and returns a pointer to it. Both ways number the
    // steps in order, so this one gets key 0.
    first->createSpindleAction("1,2", 0, Enum_CONTROL_TORQUE);
    first->getItsSpindleAction()[0]->initDefaultValue(&tool, false);
    first->setSEnabledSpindle("1,2");
    first->setRPostStepDelay(0.1);
    cycle.addItsMacStep(first);

    // The cast holds only because the type constant matches the class, and the same goes for the
    // casts below.
    auto* onNOK = static_cast<ActionOnNOKMacStep*>(cycle.createMacStep(tyACTION_ON_NOK_MAC_STEP));
    onNOK->getItsActOnNOKParametersPerSpin()[0]->setUiSpindleNumber(3);
    onNOK->getItsActOnNOKParametersPerSpin()[0]->setRRunReverseSpeed(100);
    // Links to the group without owning it; the cycle remains its owner.
    onNOK->getItsANOKGroupList()->newItsANOKGroup()->addItsGroupOfTools(b);

    auto* jump = static_cast<JumpMacStep*>(cycle.createMacStep(tyJUMP_MAC_STEP));
    // One-based 5 is key 4 in the step map, past the synchro step at key 3.
    jump->setUiStepNumber(5); // the second rotation, one-based
    cycle.createMacStep(tySYNCHRO_MAC_STEP)->setSComment("sync");

    auto* second =
        static_cast<RotationMacStep*>(cycle.createMacStep(tyROTATION_MAC_STEP, 0, Enum_CONTROL_ANGLE));
    second->getItsIdBroche()[0]->setISpindleNb(3);
    second->getItsSpindleAction()[0]->initDefaultValue(&tool, false);
    second->setSEnabledSpindle("3");
    cycle.createMacStep(tyEND_MAC_STEP);
    return cycle;
}

// Returns the step types in key order and, on the way, expects the keys to run 0, 1, 2 without a
// gap and each step's number to equal its key. Several callers drop the result and call it for
// these checks alone.
std::vector<int> kinds(const Cycle& cycle)
{
    std::vector<int> result;
    std::uint32_t expected = 0;
    for (const auto& [key, step] : cycle.getItsMacStep())
    {
        EXPECT_EQ(key, expected++);
        EXPECT_EQ(step->getNumOfTheStep(), key);
        result.push_back(step->getMacStepType());
    }
    return result;
}

// Every step is held under one key only.
bool eachStepOnce(const Cycle& cycle)
{
    // Compares addresses, so a step filed under two keys is caught by the second insert, and a
    // null entry fails at once.
    std::set<const MacStep*> seen;
    for (const auto& entry : cycle.getItsMacStep())
        if (!entry.second || !seen.insert(entry.second.get()).second)
            return false;
    return true;
}

// Finds the first step of this type, or null if there is none. The callers dereference the result
// directly, so they may pass only cycles that contain such a step.
const ActionOnNOKMacStep* actionOnNOKOf(const Cycle& cycle)
{
    for (const auto& entry : cycle.getItsMacStep())
        if (auto* step = dynamic_cast<const ActionOnNOKMacStep*>(entry.second.get()))
            return step;
    return nullptr;
}

class CompleteCycle : public FileSystemTestFolder
{
};
} // namespace

TEST_F(CompleteCycle, BuiltCheckedCopiedComparedAndRoundTripped)
{
    Cycle cycle = completeCycle();
    const std::vector<int> all{tyROTATION_MAC_STEP, tyACTION_ON_NOK_MAC_STEP, tyJUMP_MAC_STEP,
                               tySYNCHRO_MAC_STEP,  tyROTATION_MAC_STEP,      tyEND_MAC_STEP};
    ASSERT_EQ(kinds(cycle), all);
    EXPECT_TRUE(cycle.isGroupOfToolsCoherent());
    // The end step at key 5 does not count, so the second rotation at key 4 is the last one
    // executed.
    EXPECT_EQ(cycle.getLastExecutedMacStepId(), 4);
    EXPECT_FALSE(cycle.isStepLastStepForTool(0, 1)); // a jump follows
    EXPECT_TRUE(cycle.isStepLastStepForTool(4, 3));
    EXPECT_FALSE(cycle.isStepLastStepForAllTools(0));

    // Copied: equal, deep, its ANOK group linked to the copy's own group.
    Cycle copy(cycle);
    EXPECT_EQ(copy, cycle);
    EXPECT_TRUE(copy.compareHALQAdvancedParameters(cycle));
    const auto& linked =
        actionOnNOKOf(copy)->getItsANOKGroupList()->getItsANOKGroup()[0]->getItsGroupOfTools();
    ASSERT_EQ(linked.size(), 1u);
    // Group "B" has index 1. Comparing addresses shows that the link leads to the copy's group;
    // one still leading to the source's group would dangle once the source was gone.
    EXPECT_EQ(linked[0], copy.getItsGroupOfTools()[1].get());
    EXPECT_TRUE(cycle.isIdentical(copy));
    // Changes only the identifier and the change date. Equality must notice the change, while
    // isIdentical must ignore both fields.
    copy.getItsUniqueId()->setGuidPart2(9);
    copy.setTLastChangeDate(TimeValue(5));
    EXPECT_NE(copy, cycle);
    EXPECT_TRUE(cycle.isIdentical(copy));
    EXPECT_EQ(copy.getTLastChangeDate()->getSeconds(), 5);

    // Through the recording serializer.
    Cycle back;
    treeRoundTrip(cycle, back);
    EXPECT_EQ(back, cycle);
    EXPECT_EQ(kinds(back), all);
    const auto& backLinked = actionOnNOKOf(back)->getItsANOKGroupList()->getItsANOKGroup()[0];
    ASSERT_EQ(backLinked->getItsGroupOfTools().size(), 1u);
    EXPECT_EQ(backLinked->getItsGroupOfTools()[0], back.getItsGroupOfTools()[1].get());

    // Through a PSet list file.
    PsetList list;
    list.addItsPsetInfo(cycle.createPsetInfo());
    // A default cycle gives a second entry with other contents, so the file has to keep two
    // entries apart and in order.
    list.addItsPsetInfo(Cycle().createPsetInfo());
    const std::string path = folder + "/psets.txt";
    ASSERT_EQ(PsetListFile::store(path, list), 0);
    PsetList read;
    ASSERT_EQ(PsetListFile::load(path, read), 0);
    EXPECT_EQ(read, list);
    EXPECT_EQ(read.getItsPsetInfo()[0]->getIId(), 17);
    // The line break in the description must survive a text file without being taken for the end
    // of an entry.
    EXPECT_EQ(read.getItsPsetInfo()[0]->getSDescription(), "wheel\nhub");

    // Checked against the tool, spindle by spindle. The check hands each
    // rotation step's post-step delay to its spindle actions, which do not
    // store it: a checked cycle differs from one read back unchecked.
    const ToolParameters tool = makeTool(Cabled);
    for (std::uint32_t spindle : {1u, 2u, 3u})
    {
        CheckReport report;
        // Starts as true, so the expectation after the call shows that the check did not clear it.
        bool jog = true;
        testing::internal::CaptureStdout();
        const int status = cycle.checkToolCharacteristics(spindle, &tool, &report, jog, false);
        const std::string out = testing::internal::GetCapturedStdout();
        // Allows warnings and the plain 0x20 status but nothing higher; the captured output is
        // shown if the limit is passed.
        EXPECT_LE(status, 0x20) << spindle << ": " << out;
        EXPECT_TRUE(jog); // the functional defaults jog
    }
    // Uses the narrower comparison, since full equality no longer holds for a checked cycle.
    EXPECT_TRUE(cycle.compareHALQAdvancedParameters(back));
}

TEST(CompleteCycleOperations, EveryMacroStepOperationKeepsKeysAndOwnership)
{
    Cycle cycle = completeCycle();
    const std::size_t n = cycle.getNbMacStep();

    // Move each step to every position and back: the steps stay, each once.
    for (std::uint32_t from = 0; from < n; ++from)
        for (std::uint32_t to = 0; to < n + 2; ++to)
        {
            // With six steps, targets 6 and 7 lie past the last key and are still accepted. The
            // order is not reset between moves, so each move starts from what the previous one
            // left.
            ASSERT_TRUE(cycle.moveMacStep(from, to));
            EXPECT_EQ(cycle.getNbMacStep(), n);
            EXPECT_TRUE(eachStepOnce(cycle));
            kinds(cycle);
        }
    // A fresh cycle, because the moves have shuffled the first one; here key 1 is certain to be
    // the action-on-NOK step.
    Cycle reference = completeCycle();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cycle.moveMacStep(static_cast<std::uint32_t>(n), 0));
    EXPECT_FALSE(cycle.moveMacStep(0, 40));
    EXPECT_FALSE(cycle.eraseAMacStep(static_cast<std::uint32_t>(n)));
    testing::internal::GetCapturedStdout();

    // Copy single steps (of this and of another cycle), then take some out.
    cycle.copyMacStep(reference.getItsMacStep(1u));
    // Copying a step of the same cycle must clone it. Filing the same object under a second key
    // would fail eachStepOnce below.
    cycle.copyMacStep(cycle.getItsMacStep(0u));
    // A null step is ignored, which is why the count grows by two and not three.
    cycle.copyMacStep(nullptr);
    EXPECT_EQ(cycle.getNbMacStep(), n + 2);
    EXPECT_TRUE(eachStepOnce(cycle));
    // Removal hands the step to the caller and leaves n + 1 steps.
    std::unique_ptr<MacStep> taken(cycle.removeItsMacStep(2u));
    ASSERT_TRUE(taken);
    std::unique_ptr<MacStep> again(cycle.removeItsMacStep(taken.get()));
    EXPECT_EQ(again, nullptr);
    // Does nothing when the result is null, as expected. Had the call returned the step already
    // held by taken, this would prevent a second delete.
    again.release();
    // Adding behind a gap keeps every step.
    cycle.addItsMacStep(new EndMacStep);
    EXPECT_EQ(cycle.getNbMacStep(), n + 2);
    EXPECT_TRUE(eachStepOnce(cycle));
    kinds(cycle);
    cycle.renumberMacSteps();
    kinds(cycle);

    // Erase from the front until empty.
    while (cycle.getNbMacStep() > 0)
    {
        // Erasing key 0 must shift the remaining steps down, or the next round would find no key
        // 0. The assertion also ends the loop if an erase fails, as the count would then never
        // reach 0.
        ASSERT_TRUE(cycle.eraseAMacStep(0));
        EXPECT_TRUE(eachStepOnce(cycle));
        kinds(cycle);
    }
    EXPECT_EQ(cycle.getLastExecutedMacStepId(), -1);

    // Removing a group leaves no ANOK group linked to it.
    Cycle linked = completeCycle();
    GroupOfTools* b = linked.getItsGroupOfTools()[1].get();
    linked.removeItsGroupOfTools(b);
    // The removed group now belongs to the test. It stays alive during the next check, so an empty
    // list there means that the link was removed, not that the group was gone.
    std::unique_ptr<GroupOfTools> ownedB(b);
    EXPECT_TRUE(
        actionOnNOKOf(linked)->getItsANOKGroupList()->getItsANOKGroup()[0]->getItsGroupOfTools().empty());
    linked.resetRemainingTests();
    // Spindle 4 appears nowhere in the built cycle, so the next line can succeed only through this
    // call.
    linked.setSpindleNumber(4);
    EXPECT_TRUE(linked.isToolUsedInCycle(4));
    linked.resetToDefaults();
    EXPECT_EQ(linked, Cycle());
}
