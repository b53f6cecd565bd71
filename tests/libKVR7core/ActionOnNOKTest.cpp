/*
 * Exercises the settings for what happens after a bad tightening, from the run-reverse values of
 * one spindle up to a whole cycle that holds such a step. The per-spindle tests run check on a
 * prepared tool and compare the returned status, the report entries and the captured log. The step
 * tests add reading, copying and the counter of remaining tests. The cycle tests follow the links
 * from ANOK groups to the cycle's tool groups, which have to be rebuilt whenever a step or cycle
 * is copied.
 */
#include "ActionOnNOKMacStep.h"
#include "CheckMsg.h"
#include "CheckReport.h"
#include "Cycle.h"
#include "CycleTestTools.h"
#include "EndMacStep.h"
#include "ObjectTreeRecording.h"
#include "ProgramTestTools.h"
#include "RecordingSerializer.h"
#include "RotationMacStep.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using programtest::Battery;
using programtest::Cabled;
using programtest::CheckRun;
using programtest::Family6;
using programtest::Kind;
using programtest::makeTool;
using programtest::messages;

namespace
{
// Runs the check with the log captured, so that status, report and log of one run can be compared
// together. The last argument of check stays true here; the test with the winch tool shows what
// false changes.
void checkOf(CheckRun& run, const ActOnNOKParametersPerSpin& p, const ToolParameters& tool, bool reportAll)
{
    run.out = loggedBy([&] { run.status = p.check(&tool, &run.report, reportAll, true); });
}

// Returns the first entry for the parameter, or null if the report has none. The pointer belongs
// to the report and must not outlive it.
const CheckMsg* entryFor(const CheckReport& report, int parameter)
{
    for (const CheckMsg* m : messages(report))
        if (m->getParameter() == parameter)
            return m;
    return nullptr;
}

// Finds a group by name and returns a pointer the cycle still owns, or null. Tests compare these
// addresses to tell a cycle's own group from an equal one in another cycle.
GroupOfTools* named(const Cycle& cycle, const std::string& name)
{
    for (const auto& g : cycle.getItsGroupOfTools())
        if (g->getSName() == name)
            return g.get();
    return nullptr;
}
} // namespace

TEST(ActOnNOKParametersPerSpin, DefaultObjectOnACabledTool)
{
    ToolParameters tool = makeTool(Cabled);
    const double maxSpeed = tool.getToolMaximumSpeed();
    ASSERT_GT(maxSpeed, 1.0);
    ActOnNOKParametersPerSpin p;
    CheckRun run;
    checkOf(run, p, tool, true);
    EXPECT_EQ(run.status, 0x800);
    // Reporting everything yields an entry for the passing angle (201) and time (205) too, each
    // with status 0, next to the failing speed (204).
    ASSERT_EQ(messages(run.report).size(), 3u);
    const CheckMsg* speed = entryFor(run.report, 204);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->getStatus(), 0x800);
    EXPECT_DOUBLE_EQ(speed->getMin(), 0.01);
    // The reported maximum is rounded to two decimals, so a tool speed of 1234.567 would appear as
    // 1234.57.
    EXPECT_DOUBLE_EQ(speed->getMax(), std::round(maxSpeed * 100) / 100);
    EXPECT_EQ(entryFor(run.report, 201)->getStatus(), 0);
    EXPECT_EQ(entryFor(run.report, 205)->getStatus(), 0);
    EXPECT_TRUE(mentions(run.out, "Speed : 0 should be >= 0.01")) << run.out;

    p.setRRunReverseSpeed(1.0);
    CheckRun valid;
    // With reportAll false, values that pass leave no entry at all.
    checkOf(valid, p, tool, false);
    EXPECT_EQ(valid.status, 0);
    EXPECT_TRUE(messages(valid.report).empty());
}

TEST(ActOnNOKParametersPerSpin, RangeRulesAtTheirBounds)
{
    struct Case
    {
        Kind kind;
        double angle;
        double time;
        int status;
        int parameter; // the entry that must carry the status, 0 for none
        double min, max;
    };
    // The transition time has two nested ranges. Outside 0.2 to 2 the status is 0x8, and outside
    // 0.05 to 600, or 99 on a Battery tool, it is 0x1000. So 0.05 still gives 0x8, while 0.049
    // gives 0x1000 and reports the wide range. The angle has one range, from 0 to 99999, or to
    // 65535 on Family6, and both ends are allowed.
    const Case cases[] = {
        {Cabled, 99999, 0.4, 0, 0, 0, 0},
        {Cabled, 99999.1, 0.4, 0x200, 201, 0, 99999},
        {Family6, 65535, 0.4, 0, 0, 0, 0},
        {Family6, 65535.1, 0.4, 0x200, 201, 0, 65535},
        {Cabled, -0.1, 0.4, 0x200, 201, 0, 99999},
        {Cabled, 0, 2, 0, 0, 0, 0},
        {Cabled, 0, 2.001, 0x8, 205, 0.2, 2},
        {Cabled, 0, 0.2, 0, 0, 0, 0},
        {Cabled, 0, 0.199, 0x8, 205, 0.2, 2},
        {Cabled, 0, 0.05, 0x8, 205, 0.2, 2},
        {Cabled, 0, 0.049, 0x1000, 205, 0.05, 600},
        {Battery, 0, 99, 0x8, 205, 0.2, 2},
        {Battery, 0, 99.001, 0x1000, 205, 0.05, 99},
        {Cabled, 0, 600, 0x8, 205, 0.2, 2},
        {Cabled, 0, 600.001, 0x1000, 205, 0.05, 600},
        {Cabled, std::nan(""), 0.4, 0x200, 201, 0, 99999},
    };
    for (const Case& c : cases)
    {
        ToolParameters tool = makeTool(c.kind);
        ActOnNOKParametersPerSpin p;
        // A valid speed keeps the 0x800 of the default object out of the way, so a row can fail
        // only through its angle or time.
        p.setRRunReverseSpeed(1.0);
        // The last row passes NaN, which compares false with everything. A test written only as
        // below minimum or above maximum would let it through, yet it has to be refused like any
        // angle out of range.
        p.setRRunReverseAngle(c.angle);
        p.setRRunReverseTransitionTime(c.time);
        CheckRun run;
        checkOf(run, p, tool, false);
        EXPECT_EQ(run.status, c.status) << c.angle << " " << c.time;
        if (c.parameter == 0)
        {
            EXPECT_TRUE(messages(run.report).empty()) << c.angle << " " << c.time;
            continue;
        }
        // One entry is expected even where a time breaks both ranges: 0.049 is reported against
        // the wide range alone.
        ASSERT_EQ(messages(run.report).size(), 1u) << c.angle << " " << c.time;
        const CheckMsg* m = entryFor(run.report, c.parameter);
        ASSERT_NE(m, nullptr);
        EXPECT_DOUBLE_EQ(m->getMin(), c.min);
        EXPECT_DOUBLE_EQ(m->getMax(), c.max);
    }
}

TEST(ActOnNOKParametersPerSpin, MissingInputsAndWinchTool)
{
    ActOnNOKParametersPerSpin p;
    CheckReport report;
    // A missing tool and a missing report give the same status 0x2000; neither may be
    // dereferenced.
    std::string out = loggedBy([&] { EXPECT_EQ(p.check(nullptr, &report, true, true), 0x2000); });
    EXPECT_TRUE(mentions(out, "Bad tool parameter"));
    ToolParameters tool = makeTool(Cabled);
    tool.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    EXPECT_EQ(p.check(&tool, nullptr, true, true), 0x2000);
    // With the last argument false on a winch tool the status is 0 although the speed is still 0.
    // The three entries are written all the same, with the speed in second place.
    EXPECT_EQ(p.check(&tool, &report, true, false), 0);
    ASSERT_EQ(messages(report).size(), 3u);
    EXPECT_EQ(messages(report)[1]->getParameter(), 204);

    ActOnNOKParametersPerSpin q;
    // Equality is exact and applies no tolerance: a speed of 1e-9 already differs from the default
    // 0.
    q.setRRunReverseSpeed(1e-9);
    EXPECT_NE(p, q);
    ActOnNOKParametersPerSpin back;
    // The number 4 gives the round trip a second changed value to carry besides the speed.
    q.setUiSpindleNumber(4);
    treeRoundTrip(q, back);
    EXPECT_EQ(back, q);
}

TEST(ActionOnNOKMacStep, LooseningUseAndCheck)
{
    struct Case
    {
        unsigned tests;
        int first, last;
        bool used;
    };
    // The value 3 means that no tool is used. With one test only the last-test setting counts, so
    // first 0 and last 3 is unused while first 3 and last 0 is used. With two tests either setting
    // is enough, so first 0 and last 3 becomes used.
    for (const Case& c :
         {Case{1, 0, 3, false}, Case{2, 0, 3, true}, Case{1, 3, 0, true}, Case{2, 3, 3, false}})
    {
        ActionOnNOKMacStep step;
        step.setUiNumberOfTests(c.tests);
        step.setOnFirstTest_tToolsForLoosening(c.first);
        step.setOnLastTest_tToolsForLoosening(c.last);
        EXPECT_EQ(step.isLooseningUsed(), c.used) << c.tests << c.first << c.last;
    }

    ToolParameters tool = makeTool(Cabled);
    ActionOnNOKMacStep step;
    step.newItsActOnNOKParametersPerSpin(); // speed 0: out of range
    CheckReport report;
    // The step hands up the status and the entries of its per-spindle parameters, here the 0x800
    // of a zero speed.
    EXPECT_EQ(step.check(&tool, &report, 0), 0x800);
    EXPECT_EQ(messages(report).size(), 3u);
    // Without a tool the step returns 0, unlike the per-spindle check, which answers 0x2000.
    EXPECT_EQ(step.check(nullptr, &report, 0), 0);

    ToolParameters winch = makeTool(Cabled);
    winch.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    CheckReport empty;
    // The winch tool is refused before the per-spindle values are looked at, so the report stays
    // empty in spite of the zero speed.
    std::string out = loggedBy([&] { EXPECT_EQ(step.check(&winch, &empty, 0), 0x100000); });
    EXPECT_TRUE(mentions(out, "RunReverse can not be associated to VOSKA tool")) << out;
    EXPECT_TRUE(messages(empty).empty());
    EXPECT_TRUE(step.disableLooseningForVoskaTool(winch));
    EXPECT_FALSE(step.isLooseningUsed());
    // The speed is still 0, but the per-spindle parameters no longer count once loosening is
    // switched off.
    EXPECT_EQ(step.check(&tool, &report, 0), 0);
}

TEST(ActionOnNOKMacStep, OutOfRangeEnumerationsAreReplacedWhenRead)
{
    struct Case
    {
        const char* key;
        int written;
        int stored;
        const char* logged;
    };
    // Each row writes one enumeration value and names what must be stored after reading. Action 2
    // becomes 0, and 5 or -1 for the tools becomes 3, each with a log line. Loosening value 4 is
    // accepted as it is, and a null log text means that no reading error may appear.
    const Case cases[] = {
        {"OnLastTest_tAction", 2, 0,
         "Reading Error param : OnLastTest_tAction set to default value : Enum_ACT_END"},
        {"OnFirstTest_tToolsForAction", 5, 3,
         "Reading Error param : OnFirstTest_tToolsForAction set to default value : tyUSED_NONE"},
        {"OnFirstTest_tToolsForAction", -1, 3, "tyUSED_NONE"},
        {"OnLastTest_tToolsForLoosening", 4, 4, nullptr},
    };
    for (const Case& c : cases)
    {
        ActionOnNOKMacStep source;
        RecordingSerializer s;
        source.serializeAttributes(s);
        // A complete set of written attributes is changed in a single key, so nothing else can
        // cause a replacement. The cast keeps the stored type equal to the one that get asks for
        // below.
        s.values[c.key] = std::int32_t(c.written);
        ActionOnNOKMacStep target;
        std::string out = loggedBy([&] { target.unserializeAttributes(s); });
        RecordingSerializer again;
        target.serializeAttributes(again);
        EXPECT_EQ(again.get<std::int32_t>(c.key), c.stored) << c.key << " " << c.written;
        if (c.logged)
            EXPECT_TRUE(mentions(out, c.logged)) << out;
        else
            EXPECT_FALSE(mentions(out, "Reading Error")) << out;
    }
}

TEST(ActionOnNOKMacStep, CopiesEqualityAndTheRemainingCounter)
{
    ActionOnNOKMacStep step;
    step.newItsActOnNOKParametersPerSpin()->setUiSpindleNumber(2);
    step.newItsActOnNOKParametersPerSpin()->setUiSpindleNumber(1);
    step.setUiNumberOfTests(3);
    // Resetting loads the counter from the number of tests, here 3.
    step.resetRemainingTests();
    EXPECT_EQ(step.getRemainingTests(), 3u);

    ActionOnNOKMacStep copy(step);
    // The copy starts at 1 and does not take over the 3 of its source.
    EXPECT_EQ(copy.getRemainingTests(), 1u);
    // The counter is run-time state: a copy equals its source whatever it counts.
    EXPECT_TRUE(copy == step);
    copy.setUiNumberOfTests(4);
    EXPECT_FALSE(copy == step);
    copy.setUiNumberOfTests(3);
    ASSERT_EQ(copy.getItsActOnNOKParametersPerSpin().size(), 2u);
    // The entries keep the order in which they were added, 2 before 1, and are not sorted by
    // spindle.
    EXPECT_EQ(copy.getItsActOnNOKParametersPerSpin()[0]->getUiSpindleNumber(), 2u);
    // The argument is a spindle number and not an index: 1 finds the second entry, and an unknown
    // 9 gives null.
    EXPECT_EQ(copy.getItsActOnNOKParametersPerSpin(1), copy.getItsActOnNOKParametersPerSpin()[1].get());
    EXPECT_EQ(copy.getItsActOnNOKParametersPerSpin(9), nullptr);

    ActionOnNOKMacStep other;
    other.newItsActOnNOKParametersPerSpin()->setUiSpindleNumber(7);
    other = step;
    EXPECT_EQ(other.getItsActOnNOKParametersPerSpin().size(), 2u);
    // Assignment replaces the list, so the entry for spindle 7 is gone instead of being joined by
    // the new ones.
    EXPECT_EQ(other.getItsActOnNOKParametersPerSpin(7), nullptr);

    ActionOnNOKMacStep counting;
    // Counting down must stop at 0, because an unsigned counter would otherwise wrap to its
    // largest value.
    counting.setRemainingTests(0);
    counting.decrementRemainingTests();
    EXPECT_EQ(counting.getRemainingTests(), 0u);

    // Starting from true proves that the false seen at the end was set by the calls. Both calls
    // return the list the step already owns.
    bool created = true;
    Serializable* list =
        step.unserializeGetCompositionPointer("itsANOKGroupList", "ANOKGroupList", 0, created);
    EXPECT_EQ(list, step.getItsANOKGroupList());
    EXPECT_EQ(step.unserializeGetCompositionPointer("itsANOKGroupList", "ANOKGroupList", 0, created), list);
    EXPECT_FALSE(created);
}

TEST(CycleWithActionOnNOK, CopyRelinksTheCopysOwnGroups)
{
    Cycle cycle;
    cycle.addItsGroupOfTools(group("A", {1}));
    cycle.addItsGroupOfTools(group("B", {2}));
    auto* action = static_cast<ActionOnNOKMacStep*>(cycle.createMacStep(tyACTION_ON_NOK_MAC_STEP));
    EXPECT_EQ(action->getItsActOnNOKParametersPerSpin().size(), 1u);
    // The ANOK group stores a link to a group that the cycle owns, so the link is valid only while
    // that group lives.
    action->getItsANOKGroupList()->newItsANOKGroup()->addItsGroupOfTools(named(cycle, "B"));

    Cycle copy(cycle);
    EXPECT_EQ(copy, cycle);
    auto* copied = static_cast<ActionOnNOKMacStep*>(copy.getItsMacStep(0));
    ASSERT_EQ(copied->getItsANOKGroupList()->getItsANOKGroup().size(), 1u);
    const auto& links = copied->getItsANOKGroupList()->getItsANOKGroup()[0]->getItsGroupOfTools();
    ASSERT_EQ(links.size(), 1u);
    // The addresses are compared because an equal group would not be enough: a link still pointing
    // to the B of the source cycle would also look like B.
    EXPECT_EQ(links[0], named(copy, "B"));

    // The source is gone: the copy must hold no link to it.
    Cycle survivor;
    {
        Cycle source(cycle);
        survivor = source;
    }
    EXPECT_EQ(survivor.getItsMacStep(0)->getMacStepType(), tyACTION_ON_NOK_MAC_STEP);
    // Looking up tool 2 follows the link into the group, which would read freed memory if the
    // assignment had kept pointers into the destroyed source.
    EXPECT_TRUE(static_cast<ActionOnNOKMacStep*>(survivor.getItsMacStep(0))
                    ->getItsANOKGroupList()
                    ->isToolInANOKGroup(2));

    // Removing a group takes it out of every ANOK group.
    GroupOfTools* b = named(copy, "B");
    copy.removeItsGroupOfTools(b);
    // Removing the group does not delete it; the caller takes it over and has to free it.
    std::unique_ptr<GroupOfTools> owned(b);
    EXPECT_TRUE(copied->getItsANOKGroupList()->getItsANOKGroup()[0]->getItsGroupOfTools().empty());
}

TEST(CycleWithActionOnNOK, LinksWithoutAnEqualGroupAreLeftOut)
{
    Cycle source;
    source.addItsGroupOfTools(group("A", {1}));
    source.addItsGroupOfTools(group("C", {3}));
    auto* action = static_cast<ActionOnNOKMacStep*>(source.createMacStep(tyACTION_ON_NOK_MAC_STEP));
    ANOKGroup* anok = action->getItsANOKGroupList()->newItsANOKGroup();
    // The target below has an equal group for A but none for C, so only the first of these two
    // links can be rebuilt.
    anok->addItsGroupOfTools(named(source, "A"));
    anok->addItsGroupOfTools(named(source, "C"));

    Cycle target;
    target.addItsGroupOfTools(group("A", {1}));
    std::string out = loggedBy([&] { target.copyMacStep(action); });
    const auto& links = static_cast<ActionOnNOKMacStep*>(target.getItsMacStep(0))
                            ->getItsANOKGroupList()
                            ->getItsANOKGroup()[0]
                            ->getItsGroupOfTools();
    ASSERT_EQ(links.size(), 1u);
    // The surviving link points to the target's own A, not to the one in the source.
    EXPECT_EQ(links[0], named(target, "A"));
    // Counts every occurrence of the message, restarting one character after the last hit. One is
    // expected, for C, and A must not cause another.
    std::size_t count = 0;
    for (std::size_t at = out.find("Failed to copy correctly ANOK group"); at != std::string::npos;
         at = out.find("Failed to copy correctly ANOK group", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << out;
}

TEST(CycleWithActionOnNOK, WholeCycleOperations)
{
    Cycle cycle;
    cycle.addItsGroupOfTools(group("A", {1, 2}));
    cycle.addItsGroupOfTools(group("B", {4}));
    // The cycle takes ownership of the steps passed to addItsMacStep, which is why they are
    // created with new and not deleted here.
    auto* rotation = new RotationMacStep();
    rotation->createSpindleAction("1,2", 3, 0);
    cycle.addItsMacStep(rotation);
    auto* action = static_cast<ActionOnNOKMacStep*>(cycle.createMacStep(tyACTION_ON_NOK_MAC_STEP));
    action->setUiNumberOfTests(4);
    cycle.addItsMacStep(new EndMacStep);

    cycle.resetRemainingTests();
    EXPECT_EQ(action->getRemainingTests(), 4u);
    EXPECT_EQ(cycle.getLastExecutedMacStepId(), 0);
    EXPECT_TRUE(cycle.isStepLastStepForTool(1, 1));

    // Every reference to a spindle is rewritten to 3. Group A shrinks from tools 1 and 2 to tool 3
    // alone, and B also ends with 3, yet both groups stay in place.
    cycle.setSpindleNumber(3);
    for (const auto& g : cycle.getItsGroupOfTools())
        EXPECT_EQ(g->getListOfTools(), (std::vector<unsigned>{3}));
    EXPECT_EQ(cycle.getItsGroupOfTools()[1]->getSName(), "B");
    for (const auto& idBroche : rotation->getItsIdBroche())
        EXPECT_EQ(idBroche->getISpindleNb(), 3);
    // The text "1,2" collapses to a single "3" and is not written once per former spindle.
    EXPECT_EQ(rotation->getSEnabledSpindle(), "3");
    EXPECT_EQ(action->getItsActOnNOKParametersPerSpin()[0]->getUiSpindleNumber(), 3u);

    Cycle back;
    treeRoundTrip(cycle, back);
    // The remaining-tests counter is run-time state: neither stored nor compared.
    EXPECT_NE(action->getRemainingTests(),
              static_cast<const ActionOnNOKMacStep*>(back.getItsMacStep(1u))->getRemainingTests());
    EXPECT_EQ(back, cycle);
    EXPECT_TRUE(cycle.isIdentical(back));
    EXPECT_TRUE(cycle.moveMacStep(1, 0));
    EXPECT_TRUE(cycle.eraseAMacStep(0));
    // Moving a step keeps all three, so erasing one leaves two.
    EXPECT_EQ(cycle.getNbMacStep(), 2u);
}
