/*
 * Exercises a cycle as the holder of numbered steps and groups of tools, then the helpers that
 * compare collections and maps. Many tests build a small cycle with lettered(), change it and read
 * it back through order(), which also checks the numbering. Steps and groups are created with new
 * and handed over as raw pointers; a test takes ownership back when it removes one. Where a
 * refusal is logged, the test sets the log threshold first, then checks both the returned value
 * and the text caught by loggedBy().
 */
#include "Cycle.h"
#include "CollectionEquality.h"
#include "CycleTestTools.h"
#include "EndMacStep.h"
#include "JumpMacStep.h"
#include "LogThresholdScope.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "SynchroMacStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A cycle of synchro steps told apart by their comments ("A", "B", ...).
Cycle lettered(const std::string& letters)
{
    Cycle cycle;
    // Adding gives the steps their numbers, so "ABC" ends up under keys 0, 1 and 2. The cycle
    // keeps the raw pointers; nothing here deletes them.
    for (char letter : letters)
    {
        auto* step = new SynchroMacStep();
        step->setSComment(std::string(1, letter));
        cycle.addItsMacStep(step);
    }
    return cycle;
}

// The comments in step order; fails when a key and its step's number differ.
std::string order(const Cycle& cycle)
{
    std::string text;
    std::uint32_t expected = 0;
    for (const auto& [key, step] : cycle.getItsMacStep())
    {
        // Counting from 0 makes a gap fail as well: keys 1 and 2 alone would already differ at the
        // first step.
        EXPECT_EQ(key, expected++);
        EXPECT_EQ(step->getNumOfTheStep(), key);
        // A jump or end step whose comment was not set adds one blank, so A, B and a jump read "AB
        // ".
        text += step->getSComment();
    }
    return text;
}

// The second part is the same for each caller, so two cycles marked here differ in identity by the
// first part alone.
void identify(Cycle& cycle, std::uint32_t part)
{
    cycle.getItsUniqueId()->setGuidPart1(part);
    cycle.getItsUniqueId()->setGuidPart2(0xABCD);
}

// The target is a step key counted from 0. It is not checked here, so a test can aim at the jump
// itself or past the last step.
MacStep* jumpTo(std::uint32_t stepNumber)
{
    auto* jump = new JumpMacStep();
    jump->setUiStepNumber(stepNumber);
    return jump;
}

// Stands in for a rotation step in the walks.
class FakeRotation : public SynchroMacStep
{
public:
    // Without its own clone() the copy would be made by the base class and would lose the type
    // number given below.
    MacStep* clone() const override { return new FakeRotation(*this); }
    // In a walk this number is what sets the class apart from the synchro step it derives from.
    int getMacStepType() const override { return tyROTATION_MAC_STEP; }
};

// Stands in for an action-on-NOK step in the walks.
class FakeActionOnNOK : public SynchroMacStep
{
public:
    MacStep* clone() const override { return new FakeActionOnNOK(*this); }
    int getMacStepType() const override { return tyACTION_ON_NOK_MAC_STEP; }
};
} // namespace

TEST(Cycle, NewCycleDefaults)
{
    Cycle cycle;
    EXPECT_TRUE(cycle.getBEnabled());
    EXPECT_TRUE(cycle.getBRejectOnCycleAbort());
    EXPECT_EQ(cycle.getIId(), 0);
    // The default description is one blank, not an empty string.
    EXPECT_EQ(cycle.getSDescription(), " ");
    EXPECT_EQ(cycle.getSStorageVersion(), "1.0");
    EXPECT_EQ(cycle.getTLastChangeDate()->getSeconds(), 0);
    EXPECT_EQ(cycle.getTTypeTU(), 0);
    EXPECT_EQ(cycle.getNbMacStep(), 0u);
    EXPECT_TRUE(cycle.getItsGroupOfTools().empty());
    // The hex string stays empty until an identity has been set.
    EXPECT_EQ(cycle.getUniqueIdHexString(), "");
    EXPECT_EQ(Cycle(), cycle);
    // The reserved value takes part in equality, so changing it alone makes two default cycles
    // differ.
    cycle.setRReservedValue(0.5);
    EXPECT_NE(Cycle(), cycle);
}

TEST(Cycle, AddingNumbersStepsAndNullIsIgnored)
{
    Cycle cycle = lettered("ABC");
    cycle.addItsMacStep(nullptr);
    EXPECT_EQ(cycle.getNbMacStep(), 3u);
    EXPECT_EQ(order(cycle), "ABC");
}

TEST(Cycle, AddingAfterARemovalThatLeftAGapKeepsEveryStep)
{
    Cycle cycle = lettered("ABC");
    // Removal by number hands the step to the caller and leaves the other keys as they are. The
    // suffix on 0u selects this overload; a plain 0 could convert to a null step pointer just as
    // well.
    std::unique_ptr<MacStep> taken(cycle.removeItsMacStep(0u));
    ASSERT_TRUE(taken);
    // Two steps remain under keys 1 and 2: the size names a taken key.
    auto* d = new SynchroMacStep();
    d->setSComment("D");
    cycle.addItsMacStep(d);
    // Adding closed the gap: B, C and D now sit under 0, 1 and 2. If D had been stored under key
    // 2, the size at that moment, it would have collided with C.
    EXPECT_EQ(order(cycle), "BCD");
    // A step the cycle no longer holds gives null, so ownership stays with the test's pointer.
    EXPECT_EQ(cycle.removeItsMacStep(taken.get()), nullptr);
}

TEST(Cycle, EraseRenumbersAndRefusesAnAbsentStep)
{
    ThresholdScope all(Loggable::NOTICE);
    Cycle cycle = lettered("ABC");
    // Unlike a removal, erasing closes the gap at once: C moves from key 2 to key 1. Key 3 is then
    // absent, and the refused call must leave "AC" as it was.
    EXPECT_TRUE(cycle.eraseAMacStep(1));
    EXPECT_EQ(order(cycle), "AC");
    std::string log = loggedBy([&] { EXPECT_FALSE(cycle.eraseAMacStep(3)); });
    EXPECT_TRUE(mentions(log, "wrong mac step id")) << log;
    EXPECT_EQ(order(cycle), "AC");
}

TEST(Cycle, MoveKeepsTheOthersInOrder)
{
    struct Case
    {
        std::uint32_t source;
        std::uint32_t destination;
        const char* result;
    };
    // The destination is the place in the finished order. Moving 0 to 2 takes A out of "ABCD",
    // leaving "BCD", and puts it back at index 2, giving "BCAD". A destination past the last step,
    // such as 10 or 39, means the end.
    for (const Case& c : {Case{0, 2, "BCAD"}, Case{3, 0, "DABC"}, Case{1, 10, "ACDB"}, Case{1, 39, "ACDB"},
                          Case{2, 2, "ABCD"}, Case{1, 0, "BACD"}})
    {
        Cycle cycle = lettered("ABCD");
        EXPECT_TRUE(cycle.moveMacStep(c.source, c.destination));
        EXPECT_EQ(order(cycle), c.result) << c.source << " to " << c.destination;
        EXPECT_EQ(cycle.getNbMacStep(), 4u);
    }
}

TEST(Cycle, MoveRefusesBadNumbers)
{
    ThresholdScope all(Loggable::NOTICE);
    Cycle cycle = lettered("ABCD");
    // 39 is accepted as a destination in the test above and 40 is refused, so the bound does not
    // depend on the four steps present.
    std::string log = loggedBy([&] { EXPECT_FALSE(cycle.moveMacStep(1, 40)); });
    EXPECT_TRUE(mentions(log, "destination step id out of bound")) << log;
    // With keys 0 to 3 in use, 4 is the first source that does not exist.
    log = loggedBy([&] { EXPECT_FALSE(cycle.moveMacStep(4, 0)); });
    EXPECT_TRUE(mentions(log, "source step id doesn't exist")) << log;
    EXPECT_EQ(order(cycle), "ABCD");
}

TEST(Cycle, CreateMacStepBuildsTheSimpleKinds)
{
    Cycle cycle;
    EXPECT_EQ(cycle.createMacStep(tyJUMP_MAC_STEP)->getMacStepType(), tyJUMP_MAC_STEP);
    EXPECT_EQ(cycle.createMacStep(tySYNCHRO_MAC_STEP)->getMacStepType(), tySYNCHRO_MAC_STEP);
    // createMacStep() also adds the step to the cycle: the end step is the third one made and so
    // gets number 2. The unknown kind 7 adds nothing, which keeps the count at 3.
    EXPECT_EQ(cycle.createMacStep(tyEND_MAC_STEP)->getNumOfTheStep(), 2u);
    EXPECT_EQ(cycle.createMacStep(7), nullptr);
    EXPECT_EQ(cycle.getNbMacStep(), 3u);
}

TEST(Cycle, LastExecutedStepFollowsJumpsAndEnds)
{
    ThresholdScope all(Loggable::WARNING);
    struct Case
    {
        const char* name;
        // A function rather than a ready list, so the steps are allocated when their case runs and
        // go straight to the cycle that takes them.
        std::vector<MacStep*> (*steps)();
        int expected;
        // Null means that the log is not checked for this case, not that it has to be empty.
        const char* logged;
    };
    const Case cases[] = {
        {"R R End",
         [] {
             return std::vector<MacStep*>{new FakeRotation, new FakeRotation, new EndMacStep};
         },
         1, nullptr},
        {"R ANOK End",
         [] {
             // The action-on-NOK step at 1 does not count as the last executed step, so the answer
             // falls back to the rotation at 0.
             return std::vector<MacStep*>{new FakeRotation, new FakeActionOnNOK, new EndMacStep};
         },
         0, nullptr},
        {"R Jump(1) End",
         [] {
             // The jump at 1 targets itself. A loop gives -1 together with the logged message.
             return std::vector<MacStep*>{new FakeRotation, jumpTo(1), new EndMacStep};
         },
         -1, "PSet owns an infinite loop due to the jump"},
        {"R Jump(2) End",
         [] {
             // The jump leads forward to the end step at 2, but the step just before that end is
             // the jump again, and this too is reported as a loop.
             return std::vector<MacStep*>{new FakeRotation, jumpTo(2), new EndMacStep};
         },
         -1, "PSet owns an infinite loop due to the jump"},
        {"R Jump(0) End",
         [] {
             // A jump back to 0 would run the rotation and then meet the same jump again.
             return std::vector<MacStep*>{new FakeRotation, jumpTo(0), new EndMacStep};
         },
         -1, "PSet owns an infinite loop due to the jump"},
        {"R Jump(4) R R End",
         []
         {
             // The jump at 1 targets the end step at 4, and the expected answer is 3, the rotation
             // numbered just before that end.
             return std::vector<MacStep*>{new FakeRotation, jumpTo(4), new FakeRotation, new FakeRotation,
                                          new EndMacStep};
         },
         3, nullptr},
        {"R Jump(9) End",
         [] {
             // Key 9 is past the last step, so the walk has nowhere to go and gives -1.
             return std::vector<MacStep*>{new FakeRotation, jumpTo(9), new EndMacStep};
         },
         -1, nullptr},
        // The walk must not stay on end or synchro steps.
        {"End", [] { return std::vector<MacStep*>{new EndMacStep}; }, -1, nullptr},
        {"Jump(2) End",
         [] {
             // The keys are 0 and 1, so target 2 is the first number past the end.
             return std::vector<MacStep*>{jumpTo(2), new EndMacStep};
         },
         -1, nullptr},
        {"R Sync R End",
         [] {
             return std::vector<MacStep*>{new FakeRotation, new SynchroMacStep, new FakeRotation,
                                          new EndMacStep};
         },
         2, nullptr},
        {"Sync", [] { return std::vector<MacStep*>{new SynchroMacStep}; }, 0, nullptr},
        {"empty", [] { return std::vector<MacStep*>{}; }, -1, nullptr},
    };
    for (const Case& c : cases)
    {
        Cycle cycle;
        for (MacStep* step : c.steps())
            cycle.addItsMacStep(step);
        int result = 0;
        std::string log = loggedBy([&] { result = cycle.getLastExecutedMacStepId(); });
        EXPECT_EQ(result, c.expected) << c.name;
        if (c.logged)
        {
            EXPECT_TRUE(mentions(log, c.logged)) << c.name << ": " << log;
        }
    }
}

TEST(Cycle, CopiesAreDeepAndEqual)
{
    Cycle cycle = lettered("AB");
    cycle.addItsMacStep(jumpTo(1));
    cycle.addItsGroupOfTools(group("A", {1, 2}));
    cycle.setIId(12);
    cycle.setSDescription("front wheel");
    cycle.getItsFeatureManagementMetaData()->setAFeatureIdList({3, 4});
    identify(cycle, 1);
    TimeValue date(1000);
    date.setNanoseconds(7000000);
    cycle.setTLastChangeDate(date);

    Cycle copy(cycle);
    EXPECT_EQ(copy, cycle);
    EXPECT_EQ(order(copy), "AB ");
    // Equal content under different addresses shows that steps and groups were cloned and not
    // shared. The change to the copy's step B below confirms it, since the source still reads "B".
    EXPECT_NE(copy.getItsMacStep(0), cycle.getItsMacStep(0));
    EXPECT_NE(copy.getItsGroupOfTools()[0].get(), cycle.getItsGroupOfTools()[0].get());
    copy.getItsMacStep(1)->setSComment("changed");
    EXPECT_NE(copy, cycle);
    EXPECT_EQ(cycle.getItsMacStep(1)->getSComment(), "B");

    // Self-assignment has to keep the content: clearing the target before copying would destroy
    // the steps it is about to copy.
    copy = std::as_const(copy);
    EXPECT_EQ(copy.getNbMacStep(), 3u);
    copy.resetToDefaults();
    EXPECT_EQ(copy, Cycle());
}

TEST(Cycle, EqualityIgnoresOrderOfGroupsButNotOfFeatures)
{
    Cycle a, b;
    a.addItsGroupOfTools(group("A", {1}));
    a.addItsGroupOfTools(group("B", {2, 3}));
    // The tools inside a group may also come in another order: {2, 3} matches {3, 2}.
    b.addItsGroupOfTools(group("B", {3, 2}));
    b.addItsGroupOfTools(group("A", {1}));
    EXPECT_EQ(a, b);
    a.getItsFeatureManagementMetaData()->setAFeatureIdList({1, 2});
    b.getItsFeatureManagementMetaData()->setAFeatureIdList({2, 1});
    EXPECT_NE(a, b);
    // NaN is not equal to itself. The feature lists are made the same again below, so this value
    // is what keeps the two cycles unequal.
    a.setRReservedValue(std::nan(""));
    b.setRReservedValue(std::nan(""));
    b.getItsFeatureManagementMetaData()->setAFeatureIdList({1, 2});
    EXPECT_NE(a, b);
}

TEST(Cycle, IsIdenticalIgnoresIdentityAndChangesNeitherCycle)
{
    Cycle a = lettered("AB");
    a.setIId(3);
    identify(a, 2);
    a.setTLastChangeDate(TimeValue(5000));
    Cycle b(a);
    identify(b, 3);
    b.setTLastChangeDate(TimeValue(6000));
    // Both identities are noted before the comparison, so the checks after it would show whether
    // the call had altered either cycle to reach its answer.
    const std::string idA = a.getUniqueIdHexString();
    const std::string idB = b.getUniqueIdHexString();
    ASSERT_NE(idA, idB);

    EXPECT_TRUE(a.isIdentical(b));
    EXPECT_EQ(a.getUniqueIdHexString(), idA);
    EXPECT_EQ(b.getUniqueIdHexString(), idB);
    EXPECT_EQ(a.getTLastChangeDate()->getSeconds(), 5000);
    EXPECT_EQ(b.getTLastChangeDate()->getSeconds(), 6000);

    b.getItsFeatureManagementMetaData()->setAFeatureIdList({1, 2});
    a.getItsFeatureManagementMetaData()->setAFeatureIdList({2, 1});
    EXPECT_FALSE(a.isIdentical(b));
    // With the feature lists matching again, the ids 4 and 3 are the difference left, so iId does
    // count here while the unique id and the change date do not.
    a.getItsFeatureManagementMetaData()->setAFeatureIdList({1, 2});
    a.setIId(4);
    EXPECT_FALSE(a.isIdentical(b));
}

TEST(Cycle, GroupsAreFoundRemovedAndListed)
{
    Cycle cycle;
    cycle.addItsGroupOfTools(group("A", {1, 2}));
    GroupOfTools* b = group("B", {4, 2});
    cycle.addItsGroupOfTools(b);
    // The tools come group by group, with repeats kept: tool 2 belongs to both groups and is
    // listed twice.
    EXPECT_EQ(cycle.getAllToolsOfGroups(), (std::vector<int>{1, 2, 4, 2}));

    GroupOfTools* found = b;
    // The search goes by content, not by address: this is another object with the same name and
    // the same tools in another order. The name is case-sensitive, so "b" is not found, and the
    // failed search resets the output pointer to null.
    std::unique_ptr<GroupOfTools> same(group("B", {2, 4}));
    EXPECT_TRUE(cycle.findGroupOfTools(*same, found));
    EXPECT_EQ(found, b);
    std::unique_ptr<GroupOfTools> wanted(group("b", {2, 4}));
    EXPECT_FALSE(cycle.findGroupOfTools(*wanted, found));
    EXPECT_EQ(found, nullptr);

    cycle.removeItsGroupOfTools(b);
    // Removal detaches the group without deleting it, so the test has to own it from here. The
    // second removal of the same pointer finds nothing and changes nothing.
    std::unique_ptr<GroupOfTools> owned(b);
    EXPECT_EQ(cycle.getItsGroupOfTools().size(), 1u);
    cycle.removeItsGroupOfTools(b);
    EXPECT_EQ(cycle.getItsGroupOfTools().size(), 1u);
}

TEST(Cycle, WritesKeysInOrderAndRoundTripsItsParts)
{
    Cycle cycle = lettered("A");
    cycle.addItsMacStep(jumpTo(3));
    cycle.addItsMacStep(new EndMacStep);
    cycle.addItsGroupOfTools(group("G", {5}));
    cycle.setIId(21);
    cycle.setSDescription("desc");
    cycle.setTTypeTU(99);
    cycle.setBEnabled(false);
    cycle.setTLastChangeDate(TimeValue(123456));
    identify(cycle, 1);
    cycle.getItsFeatureManagementMetaData()->setAFeatureIdList({8});

    RecordingSerializer s;
    cycle.serializeAttributes(s);
    // The vectors are compared place by place, so writing the same keys in another order fails
    // too.
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{5, "sStorageVersion"},
                                                                   {2, "iId"},
                                                                   {4, "sDescription"},
                                                                   {1, "bRejectOnCycleAbort"},
                                                                   {7, "bEnabled"},
                                                                   {8, "tTypeTU"},
                                                                   {6, "tLastChangeDate"}}));
    Cycle back;
    treeRoundTrip(cycle, back);
    EXPECT_EQ(back, cycle);
    // The two blanks are the default comments of the jump and the end step.
    EXPECT_EQ(order(back), "A  ");
    EXPECT_EQ(back.getItsMacStep(1)->getMacStepType(), tyJUMP_MAC_STEP);

    // Starting from false shows that the call sets the flag even when an unknown class name gives
    // null.
    bool created = false;
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsMacStep", "Unknown", 0, created), nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsGroupOfTools", "Other", 0, created), nullptr);
}

TEST(Cycle, DescriptionAndPsetInfo)
{
    Cycle cycle;
    cycle.setIId(-2);
    cycle.setSDescription("name");
    cycle.setTLastChangeDate(TimeValue(77));
    std::string text = "x";
    cycle.writeDescription(text);
    // The text is appended, so the leading "x" stays. The GUID element is written even when no
    // identity is set.
    EXPECT_EQ(text, "x\t\t<PsetID>-2</PsetID>\n\t\t<GUID></GUID>\n\t\t<description>name</description>\n"
                    "\t\t<last_change_date>77</last_change_date>\n");
    // The description cannot open or close elements of the text it goes into.
    cycle.setSDescription("a</description><x>&\"'");
    text.clear();
    cycle.writeDescription(text);
    EXPECT_NE(text.find("\t\t<description>a&lt;/description&gt;&lt;x&gt;&amp;&quot;&apos;</description>\n"),
              std::string::npos)
        << text;
    cycle.setSDescription("name");
    // The caller owns the returned object.
    std::unique_ptr<PsetInfo> info(cycle.createPsetInfo());
    EXPECT_EQ(info->getIId(), -2);
    EXPECT_EQ(info->getSDescription(), "name");
}

TEST(CollectionEquality, CasesOfBothModes)
{
    using V = std::vector<unsigned>;
    struct Case
    {
        V a, b;
        bool unordered, ordered;
    };
    // Both modes compare sizes. The unordered one looks for a match for each value without
    // counting repeats, so {1, 1, 2} equals {1, 2, 2}, while the ordered one already fails at the
    // second place.
    const Case cases[] = {
        {{}, {}, true, true},
        {{}, {1}, false, false},
        {{1, 2, 3}, {3, 1, 2}, true, false},
        {{1, 2}, {1, 2, 3}, false, false},
        {{1, 1, 2}, {1, 2, 2}, true, false},
        {{1, 2, 3}, {1, 2, 3}, true, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(compareCollections(c.a, c.b, false), c.unordered);
        EXPECT_EQ(compareCollections(c.a, c.b, true), c.ordered);
    }
    GroupOfTools g1, g2;
    g2.setSName("x");
    // Pointers are compared by what they point to, and a null matches another null but no object.
    std::vector<GroupOfTools*> withNull{nullptr, &g1}, otherNull{&g1, nullptr}, noNull{&g1, &g2};
    EXPECT_TRUE(compareCollections(withNull, otherNull, false));
    EXPECT_FALSE(compareCollections(withNull, noNull, false));
}

namespace
{
// The least an element needs for compareMapsByKey(): its own number and an equality operator.
struct ByPset
{
    unsigned nb;
    int value;
    unsigned getUiPsetNb() const { return nb; }
    bool operator==(const ByPset& o) const { return nb == o.nb && value == o.value; }
};
} // namespace

TEST(CollectionEquality, MapsAreComparedUnderEachElementsOwnNumber)
{
    ByPset one{1, 10}, two{2, 20};
    std::map<unsigned, ByPset*> a{{1, &one}, {2, &two}}, same{{1, &one}, {2, &two}};
    EXPECT_TRUE(compareMapsByKey(a, same));
    // The equal element sits under another key.
    std::map<unsigned, ByPset*> moved{{1, &one}, {3, &two}};
    // Element two carries number 2, and the other map has nothing under key 2, so an equal element
    // under key 3 does not help.
    EXPECT_FALSE(compareMapsByKey(a, moved));
    std::map<unsigned, ByPset*> shorter{{1, &one}};
    EXPECT_FALSE(compareMapsByKey(a, shorter));
}
