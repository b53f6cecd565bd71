/*
 * Exercises a tightening as a tree with extra links across it. The tightening owns its steps and
 * per-spindle results, and a step owns the step results of its spindles; the last-executed map and
 * a spindle's reference point at step results they do not own. The tests build such trees, then
 * copy, assign, compare, move, delete, reset and serialise them. A shared helper follows the links
 * in both directions, because equality says nothing about the map. Steps must exist before their
 * step results, and step results before the links to them.
 */
#include "TighteningResult.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "TighteningResultBySpindle.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"

#include <gtest/gtest.h>
#include <utility>

namespace
{
// Fills a tightening the way the result frames do: one per-spindle result
// per spindle, steps (1,1) and (2,1) for every spindle, each spindle linked
// to its last step and entered in the map.
void fillTightening(TighteningResult& t, std::initializer_list<std::uint32_t> spindles)
{
    t.setUiCycleId(44);
    t.setBIsCycleStartTorqueReached(true);
    t.getItsUid_PsetPar()->setGuidPart2(9);
    for (std::uint32_t spindle : spindles)
    {
        TighteningResultBySpindle* bySpindle = t.getOrNewItsTighteningResultBySpindle(spindle);
        bySpindle->setTReport(1);
        bySpindle->setTStopSource(16);
        for (int stepId = 1; stepId <= 2; ++stepId)
        {
            // A later spindle finds the steps the first one made. Creating (1, 1) twice would
            // return null, so the lookup comes first; spindles 1 and 3 thus share two steps
            // instead of getting four.
            TighteningResultByStep* step = t.getItsTighteningResultByStep(stepId, 1);
            if (!step)
                step = t.newItsTighteningResultByStep(stepId, 1);
            // The step result of step 1 loses both its links once step 2 replaces it below; the
            // flag keeps its step through deleteUnreferencedTighteningResultByStep all the same.
            step->bKeepWhenUnreferenced = true;
            TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(spindle);
            stepResult->setTighteningReportStatus(stepId == 2 ? 1 : -1);
            // Torque encodes step and spindle, so a wrong link shows as a wrong number: step 2 of
            // spindle 3 gives 10 * 2 + 3 = 23.
            stepResult->getItsSpindleActionResult()->setRTorque(10.0f * stepId + spindle);
            // Runs for both steps; the second pass displaces the first, here and in the map, which
            // leaves step 2 linked.
            bySpindle->setItsRefStepResult(stepResult);
            t.addItsLastExecutedStepResultBySpindle(spindle, stepResult);
        }
    }
}

// Compares addresses, not contents: a step left behind in the source of a copy would compare equal
// by value and hide a wrong link.
bool ownsStep(const TighteningResult& t, const TighteningResultByStep* step)
{
    for (TighteningResultByStep* own : t.getItsTighteningResultByStep())
        if (own == step)
            return true;
    return false;
}

// Every link of t leads into t and back.
void expectConsistent(TighteningResult& t)
{
    // Expects map keys to be spindle ids. An entry added under another key, which the map allows,
    // fails the second check.
    for (const auto& [key, held] : t.getItsLastExecutedStepResultBySpindle())
    {
        EXPECT_EQ(held->getItsTighteningResult(), &t);
        EXPECT_EQ(static_cast<std::uint32_t>(held->getISpindleID()), key);
        EXPECT_TRUE(ownsStep(t, held->getItsTighteningResultByStep()));
    }
    for (TighteningResultBySpindle* spindle : t.getItsTighteningResultBySpindle())
        if (TighteningStepResultBySpindle* ref = spindle->getItsRefStepResult())
        {
            EXPECT_EQ(ref->getItsTighteningResultBySpindle(), spindle);
            EXPECT_TRUE(ownsStep(t, ref->getItsTighteningResultByStep()));
        }
}
} // namespace

TEST(TighteningResult, SeveralSpindlesAndStepsCopyRelinkedIntoTheCopy)
{
    TighteningResult source;
    fillTightening(source, {1, 3});
    ASSERT_EQ(source.getNbTighteningResultByStep(), 2);
    ASSERT_EQ(source.getNbLastExecutedStepResultBySpindle(), 2);
    expectConsistent(source);

    TighteningResult copy(source);
    // Equality leaves the map out, so the link check and the pointer comparisons below are needed
    // to show that the copy was relinked.
    EXPECT_EQ(copy, source);
    expectConsistent(copy);
    TighteningStepResultBySpindle* held = copy.getItsLastExecutedStepResultBySpindle(3);
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, source.getItsLastExecutedStepResultBySpindle(3));
    EXPECT_EQ(held->getIIdStep(), 2);
    EXPECT_FLOAT_EQ(held->getItsSpindleActionResult()->getRTorque(), 23.0f);
    EXPECT_EQ(copy.getItsTighteningResultBySpindle(3)->getItsRefStepResult(), held);

    TighteningResult assigned;
    fillTightening(assigned, {7});
    assigned = source;
    EXPECT_EQ(assigned, source);
    expectConsistent(assigned);
    // as_const gives a const reference to the same object, so this is a copy assignment onto
    // itself. Clearing the target before reading the source would lose the contents.
    assigned = std::as_const(assigned);
    expectConsistent(assigned);

    // Destroying the source leaves the copies whole.
    auto* dying = new TighteningResult(source);
    TighteningResult fromDying(*dying);
    delete dying;
    expectConsistent(fromDying);
    EXPECT_EQ(fromDying, source);
}

TEST(TighteningResult, ComparisonIgnoresTheMapButNotTheOrder)
{
    TighteningResult a;
    TighteningResult b;
    fillTightening(a, {1, 2});
    fillTightening(b, {1, 2});
    EXPECT_EQ(a, b);
    b.clearItsLastExecutedStepResultBySpindle();
    EXPECT_EQ(a, b);

    // Same spindles, created as 2, 1. The lists keep creation order and are compared place by
    // place.
    TighteningResult reversed;
    fillTightening(reversed, {2, 1});
    EXPECT_NE(a, reversed);

    b.getItsTighteningResultBySpindle(2)->getOrNewItsANOKInfoBySpindle();
    EXPECT_NE(a, b);
    a.getItsTighteningResultBySpindle(2)->getOrNewItsANOKInfoBySpindle();
    EXPECT_EQ(a, b);
    b.getItsTighteningResultByStep(2, 1)->getItsTighteningStepResultBySpindle(1)->setUiNbDigit(3);
    EXPECT_NE(a, b);
}

TEST(TighteningResult, MapHoldsOneStepResultPerKeyAndFollowsDeletes)
{
    TighteningResult t;
    TighteningResultByStep* step = t.newItsTighteningResultByStep(1, 1);
    TighteningResultByStep* later = t.newItsTighteningResultByStep(2, 1);
    TighteningStepResultBySpindle* a = step->newItsTighteningStepResultBySpindle(3);
    TighteningStepResultBySpindle* b = later->newItsTighteningStepResultBySpindle(3);
    TighteningResultBySpindle* spindle = t.getOrNewItsTighteningResultBySpindle(3);
    EXPECT_EQ(t.getOrNewItsTighteningResultBySpindle(3), spindle);

    t.addItsLastExecutedStepResultBySpindle(3, a);
    // Adding b under a taken key displaces a. Its back link is cleared, yet it lives on in its
    // step, because the map does not own what it holds.
    t.addItsLastExecutedStepResultBySpindle(3, b);
    EXPECT_EQ(t.getItsLastExecutedStepResultBySpindle(3), b);
    EXPECT_EQ(a->getItsTighteningResult(), nullptr);
    EXPECT_EQ(step->getItsTighteningStepResultBySpindle(3), a);
    // Adding the held result again must not unlink it on the way, and a null pointer is ignored
    // instead of emptying the key.
    t.addItsLastExecutedStepResultBySpindle(3, b);
    EXPECT_EQ(t.getNbLastExecutedStepResultBySpindle(), 1);
    t.addItsLastExecutedStepResultBySpindle(3, nullptr);
    EXPECT_EQ(t.getItsLastExecutedStepResultBySpindle(3), b);

    // Moving a held step result to another tightening takes it out of this map.
    TighteningResult other;
    b->setItsTighteningResult(&other);
    EXPECT_EQ(t.getNbLastExecutedStepResultBySpindle(), 0);
    EXPECT_EQ(other.getItsLastExecutedStepResultBySpindle(3), b);
    // The same move made from the map's side: t takes b back and the other map drops it, so b is
    // in one map at a time.
    t.setItsLastExecutedStepResultBySpindle(3, b);
    EXPECT_EQ(other.getNbLastExecutedStepResultBySpindle(), 0);
    EXPECT_EQ(b->getItsTighteningResult(), &t);

    // A step result only referenced elsewhere is not released by this map.
    other.removeItsLastExecutedStepResultBySpindle(b);
    EXPECT_EQ(b->getItsTighteningResult(), &t);

    spindle->setItsRefStepResult(b);
    // Deleting the step destroys b with it, and that has to clear both the map entry and the
    // spindle's reference. The pointers later and b dangle from here on.
    t.deleteItsTighteningResultByStep(later);
    EXPECT_EQ(t.getItsLastExecutedStepResultBySpindle(3), nullptr);
    EXPECT_EQ(spindle->getItsRefStepResult(), nullptr);
    EXPECT_EQ(t.getNbTighteningResultByStep(), 1);

    // Deleting an object that is not in the list changes nothing.
    TighteningResultByStep stranger;
    // stranger is a local object, so the call has to find the pointer in its list before deleting;
    // a blind delete would free stack memory.
    const std::string log = loggedBy([&] { t.deleteItsTighteningResultByStep(&stranger); });
    EXPECT_EQ(t.getNbTighteningResultByStep(), 1);
    TighteningResultBySpindle strangerSpindle;
    t.deleteItsTighteningResultBySpindle(&strangerSpindle);
    EXPECT_EQ(t.getItsTighteningResultBySpindle().size(), 1u);
}

TEST(TighteningResult, LinkingAStepResultAgainKeepsItInTheMap)
{
    TighteningResult t;
    TighteningResultByStep* step = t.newItsTighteningResultByStep(1, 1);
    TighteningStepResultBySpindle* a = step->newItsTighteningStepResultBySpindle(3);

    // Linked again to the tightening that holds it under its own spindle id.
    a->setItsTighteningResult(&t);
    // Old and new owner are the same, so removing the old link after setting the new one would
    // lose the entry.
    a->setItsTighteningResult(&t);
    EXPECT_EQ(t.getItsLastExecutedStepResultBySpindle(3), a);
    EXPECT_EQ(a->getItsTighteningResult(), &t);

    // Held under another key, then linked through its own side: it moves to its spindle id.
    t.removeItsLastExecutedStepResultBySpindle(a);
    t.addItsLastExecutedStepResultBySpindle(7, a);
    // The tightening stays the same but the key changes: the entry under 7 goes and one under 3
    // appears, so the count stays 1.
    a->setItsTighteningResult(&t);
    EXPECT_EQ(t.getItsLastExecutedStepResultBySpindle(3), a);
    EXPECT_EQ(t.getItsLastExecutedStepResultBySpindle(7), nullptr);
    EXPECT_EQ(t.getNbLastExecutedStepResultBySpindle(), 1);
    EXPECT_EQ(a->getItsTighteningResult(), &t);

    // Unlinked through its own side.
    a->setItsTighteningResult(nullptr);
    EXPECT_EQ(t.getNbLastExecutedStepResultBySpindle(), 0);
    EXPECT_EQ(a->getItsTighteningResult(), nullptr);
}

TEST(TighteningResult, StepCreatorsAndLookups)
{
    TighteningResult t;
    ASSERT_NE(t.newItsTighteningResultByStep(2, 5), nullptr);
    // Step id and execution index together form the key: a second (2, 5) is refused with null,
    // whereas (2, 6) is a new step.
    EXPECT_EQ(t.newItsTighteningResultByStep(2, 5), nullptr);
    ASSERT_NE(t.newItsTighteningResultByStep(2, 6), nullptr);
    EXPECT_EQ(t.getItsTighteningResultByStep(2)->getUiExecIndex(), 5u);
    EXPECT_EQ(t.getItsTighteningResultByStep(2, 6)->getUiExecIndex(), 6u);
    // Without arguments there is no duplicate check, so steps with the same default id can stand
    // side by side. The count of 4 is (2, 5), (2, 6) and these two.
    TighteningResultByStep* first = t.newItsTighteningResultByStep();
    TighteningResultByStep* second = t.newItsTighteningResultByStep();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getIIdStep(), 0);
    EXPECT_EQ(t.getNbTighteningResultByStep(), 4);

    ASSERT_NE(first->newItsTighteningStepResultBySpindle(3), nullptr);
    EXPECT_EQ(first->newItsTighteningStepResultBySpindle(3), nullptr);
    TighteningStepResultBySpindle* x = second->newItsTighteningStepResultBySpindle();
    TighteningStepResultBySpindle* y = second->newItsTighteningStepResultBySpindle();
    EXPECT_EQ(x->getISpindleID(), y->getISpindleID());
    EXPECT_EQ(y->getUiNbDigit(), 2u);
    // The step id is read through the owning step, so a step result without an owner reports -1.
    TighteningStepResultBySpindle orphan;
    EXPECT_EQ(orphan.getIIdStep(), -1);

    // The unreferenced step results go, the kept and the referenced stay.
    TighteningResult u;
    // Step 1 is empty and unflagged, step 2 is empty but flagged, step 3 has a step result held by
    // the map, and step 4 has one that nothing refers to. Steps 1 and 4 must go.
    TighteningResultByStep* empty = u.newItsTighteningResultByStep(1, 1);
    TighteningResultByStep* kept = u.newItsTighteningResultByStep(2, 1);
    kept->bKeepWhenUnreferenced = true;
    TighteningResultByStep* held = u.newItsTighteningResultByStep(3, 1);
    u.addItsLastExecutedStepResultBySpindle(1, held->newItsTighteningStepResultBySpindle(1));
    TighteningResultByStep* loose = u.newItsTighteningResultByStep(4, 1);
    loose->newItsTighteningStepResultBySpindle(1);
    (void)empty;
    u.deleteUnreferencedTighteningResultByStep();
    ASSERT_EQ(u.getNbTighteningResultByStep(), 2);
    EXPECT_EQ(u.getItsTighteningResultByStep()[0]->getIIdStep(), 2);
    EXPECT_EQ(u.getItsTighteningResultByStep()[1]->getIIdStep(), 3);
}

TEST(TighteningResult, LastStepResultOfControlSevenAndReset)
{
    TighteningResult t;
    // Steps 0, 1 and 2 get controls 7, 0 and 7, so expected ends on step 2. A search stopping at
    // the first match would return step 0.
    const int controls[] = {7, 0, 7};
    TighteningStepResultBySpindle* expected = nullptr;
    for (int i = 0; i < 3; ++i)
    {
        TighteningStepResultBySpindle* s =
            t.newItsTighteningResultByStep(i, 0)->newItsTighteningStepResultBySpindle(4);
        s->getItsSpindleActionResult()->setTEnumStepControl(controls[i]);
        expected = s;
    }
    EXPECT_EQ(t.getLastStepResultWithControl7(4), expected);
    EXPECT_EQ(t.getLastStepResultWithControl7(5), nullptr);
    t.getItsTighteningResultByStep(2)
        ->getItsTighteningStepResultBySpindle(4)
        ->getItsSpindleActionResult()
        ->setTEnumStepControl(1);
    EXPECT_EQ(t.getLastStepResultWithControl7(4)->getIIdStep(), 0);

    // Adds to the three steps already present: execution index 1 keeps its steps 1 and 2 distinct
    // from those with index 0. The reset then has flagged steps, references and map entries to
    // remove.
    fillTightening(t, {1});
    t.getItsSocketUsed()->setUiDeviceID(3);
    t.getItsSocketUsed()->getItsSocketsCollection()->addItsSocketsByAddr(3, SocketsByAddr(3));
    t.reset();
    EXPECT_EQ(t.getNbTighteningResultByStep(), 0);
    EXPECT_TRUE(t.getItsTighteningResultBySpindle().empty());
    EXPECT_EQ(t.getNbLastExecutedStepResultBySpindle(), 0);
    EXPECT_TRUE(t.getItsUid_PsetPar()->isNull());
    // The device id goes back to its default of 255, while the collection behind it keeps its
    // entry through the reset.
    EXPECT_EQ(t.getItsSocketUsed()->getUiDeviceID(), 255u);
    EXPECT_EQ(t.getItsSocketUsed()->getItsSocketsCollection()->getNbSocketsByAddr(), 1u);
    EXPECT_EQ(t.getUiCycleId(), 0u);
}

TEST(TighteningResult, WrittenAndReadBackWithItsLinks)
{
    TighteningResult source;
    fillTightening(source, {1, 2});
    auto recorded = recordObject(source);
    EXPECT_EQ(recorded->count("itsTighteningResultBySpindle"), 2);
    EXPECT_EQ(recorded->count("itsTighteningResultByStep"), 2);
    EXPECT_EQ(recorded->links.size(), 2u);

    TighteningResult back;
    replayObject(*recorded, back);
    EXPECT_EQ(back, source);
    expectConsistent(back);
    ASSERT_NE(back.getItsLastExecutedStepResultBySpindle(2), nullptr);
    // Both steps hold a step result of spindle 2, so restoring the right link takes more than the
    // spindle id.
    EXPECT_EQ(back.getItsLastExecutedStepResultBySpindle(2)->getIIdStep(), 2);
    ASSERT_NE(back.getItsTighteningResultBySpindle(1)->getItsRefStepResult(), nullptr);
    EXPECT_EQ(back.getItsTighteningResultBySpindle(1)->getItsRefStepResult()->getIIdStep(), 2);
    for (TighteningResultByStep* step : back.getItsTighteningResultByStep())
        EXPECT_TRUE(step->bKeepWhenUnreferenced);

    // Two references of one spindle: the later one stays in the map.
    TighteningResult twice;
    TighteningStepResultBySpindle* early =
        twice.newItsTighteningResultByStep(1, 1)->newItsTighteningStepResultBySpindle(5);
    TighteningStepResultBySpindle* late =
        twice.newItsTighteningResultByStep(2, 1)->newItsTighteningStepResultBySpindle(5);
    EXPECT_TRUE(twice.unserializeSetLink("itsLastExecutedStepResultBySpindle", "", early));
    EXPECT_TRUE(twice.unserializeSetLink("itsLastExecutedStepResultBySpindle", "", late));
    EXPECT_EQ(twice.getItsLastExecutedStepResultBySpindle(5), late);
    // An object of another kind is refused, not cast.
    TighteningResultByStep wrongKind;
    // The return value tells whether the link name is known, not whether a link was made: the
    // wrong kind gives true with the map unchanged.
    EXPECT_TRUE(twice.unserializeSetLink("itsLastExecutedStepResultBySpindle", "", &wrongKind));
    EXPECT_FALSE(twice.unserializeSetLink("somethingElse", "", late));
    EXPECT_EQ(twice.getNbLastExecutedStepResultBySpindle(), 1);
}

TEST(TighteningResultBySpindle, LinksMoveBothWaysAndDieWithEitherSide)
{
    TighteningResultByStep step(1, 1);
    TighteningStepResultBySpindle* p = step.newItsTighteningStepResultBySpindle(1);
    TighteningStepResultBySpindle* q = step.newItsTighteningStepResultBySpindle(2);
    TighteningResultBySpindle a;
    auto* b = new TighteningResultBySpindle();
    a.setItsRefStepResult(p);
    b->setItsRefStepResult(p);
    EXPECT_EQ(a.getItsRefStepResult(), nullptr);
    EXPECT_EQ(p->getItsTighteningResultBySpindle(), b);
    b->setItsRefStepResult(q);
    EXPECT_EQ(p->getItsTighteningResultBySpindle(), nullptr);
    q->setItsTighteningResultBySpindle(b);
    EXPECT_EQ(b->getItsRefStepResult(), q);
    EXPECT_EQ(q->getItsTighteningResultBySpindle(), b);
    // Destroying b has to clear q's link to it; otherwise q would keep a dangling pointer when a
    // takes it over below.
    delete b;
    EXPECT_EQ(q->getItsTighteningResultBySpindle(), nullptr);

    a.setItsRefStepResult(q);
    step.deleteItsTighteningStepResultBySpindle(q);
    EXPECT_EQ(a.getItsRefStepResult(), nullptr);
    EXPECT_EQ(step.getNbTighteningStepResultBySpindle(), 1);
    TighteningStepResultBySpindle stranger;
    step.deleteItsTighteningStepResultBySpindle(&stranger);
    EXPECT_EQ(step.getNbTighteningStepResultBySpindle(), 1);

    // Moving a spindle step result to another owner.
    TighteningResultByStep other(2, 1);
    // The old step lets go of p without deleting it, or p would be deleted twice when both steps
    // end.
    p->setItsTighteningResultByStep(&other);
    EXPECT_EQ(step.getNbTighteningStepResultBySpindle(), 0);
    EXPECT_EQ(other.getItsTighteningStepResultBySpindle(1), p);
    EXPECT_EQ(p->getIIdStep(), 2);
}

TEST(TighteningResultBySpindle, ReadingWritingAndAnokInformation)
{
    // Values at the limits and just outside: tReport accepts -1 to 1 and falls back to 0,
    // tStopSource accepts -1 to 36 and falls back to -1. A refused value is logged; a stored -1 is
    // not.
    struct Case
    {
        const char* key;
        std::int32_t stored;
        std::int32_t expected;
        bool logged;
    } cases[] = {{"tReport", 2, 0, true},       {"tReport", -2, 0, true},      {"tReport", -1, -1, false},
                 {"tReport", 1, 1, false},      {"tStopSource", 37, -1, true}, {"tStopSource", 36, 36, false},
                 {"tStopSource", -1, -1, false}};
    for (const Case& c : cases)
    {
        RecordingSerializer s;
        s.writeInt32(0, c.key, c.stored);
        TighteningResultBySpindle r;
        const std::string log = loggedBy([&] { r.unserializeAttributes(s); });
        EXPECT_EQ(std::string(c.key) == "tReport" ? r.getTReport() : r.getTStopSource(), c.expected) << c.key;
        EXPECT_EQ(mentions(log, std::string("Reading Error param : ") + c.key), c.logged) << log;
    }

    // The count travels as an unsigned 16-bit number: 70000 returns as 70000 - 65536 = 4464 and -1
    // as 65535, while 40000, too large for a signed one, survives.
    struct Pulses
    {
        std::int32_t written, read;
    } pulses[] = {{0, 0}, {32767, 32767}, {-1, 65535}, {40000, 40000}, {70000, 4464}};
    for (const Pulses& p : pulses)
    {
        TighteningResultBySpindle r;
        r.setIPulseCount(p.written);
        r.setUiSpindleID(70000);
        TighteningResultBySpindle back;
        treeRoundTrip(r, back);
        EXPECT_EQ(back.getIPulseCount(), p.read) << p.written;
        EXPECT_EQ(back.getUiSpindleID(), 4464u);
    }

    TighteningResultBySpindle with;
    with.getOrNewItsANOKInfoBySpindle();
    TighteningResultBySpindle without;
    EXPECT_NE(with, without);
    without = with;
    ASSERT_NE(without.getItsANOKInfoBySpindle(), nullptr);
    with.getItsANOKInfoBySpindle()->setBRejectedANOKGroupOfTools(true);
    TighteningResultBySpindle back;
    treeRoundTrip(with, back);
    ASSERT_NE(back.getItsANOKInfoBySpindle(), nullptr);
    EXPECT_TRUE(back.getItsANOKInfoBySpindle()->getBRejectedANOKGroupOfTools());
    with = TighteningResultBySpindle();
    EXPECT_EQ(with.getItsANOKInfoBySpindle(), nullptr);
}

TEST(TighteningStepResultBySpindle, WidthsOnRoundTripStatusReadAndDisplayedSensor)
{
    TighteningStepResultBySpindle s;
    s.setISpindleID(70000);
    // The digit count keeps 8 bits, so 300 returns as 300 - 256 = 44, whereas the spindle id keeps
    // 16. A step id of -1 becomes 65535, so negative ids do not survive the trip.
    s.setUiNbDigit(300);
    TighteningResultByStep step;
    step.setIIdStep(-1);
    TighteningStepResultBySpindle back;
    treeRoundTrip(s, back);
    EXPECT_EQ(back.getISpindleID(), 4464);
    EXPECT_EQ(back.getUiNbDigit(), 44u);
    TighteningResultByStep stepBack;
    treeRoundTrip(step, stepBack);
    EXPECT_EQ(stepBack.getIIdStep(), 65535);

    for (auto [stored, expected, logged] :
         {std::tuple{2, 0, true}, {-2, 0, true}, {-1, -1, false}, {1, 1, false}})
    {
        RecordingSerializer in;
        in.writeInt32(2, "TighteningReportStatus", stored);
        TighteningStepResultBySpindle r;
        const std::string log = loggedBy([&] { r.unserializeAttributes(in); });
        EXPECT_EQ(r.getTighteningReportStatus(), expected);
        EXPECT_EQ(mentions(log, "Reading Error param : TighteningReportStatus set to default value : "
                                "Enum_TIGHT_MES_NOT_STARTED"),
                  logged);
    }
    RecordingSerializer none;
    TighteningStepResultBySpindle missing;
    // The preset 1 shows that an absent key sets the status to 0 instead of leaving it, and does
    // so without the log entry of a refused value.
    missing.setTighteningReportStatus(1);
    EXPECT_EQ(loggedBy([&] { missing.unserializeAttributes(none); }), "");
    EXPECT_EQ(missing.getTighteningReportStatus(), 0);

    SpindleActionResult* a = s.getItsSpindleActionResult();
    a->setRTorque(1.0f);
    a->setRAngle(2.0f);
    a->setRTorqueAdditionalSensor(3.0f);
    a->setRAngleAdditionalSensor(4.0f);
    // The meaning of the control sensor flips with the mode. In mode 1, sensor 1 selects the
    // additional readings, 3 and 4; in modes 0 and 2, sensor 0 does. The remaining pairs show the
    // main readings, 1 and 2.
    struct Shown
    {
        int mode, sensor;
        double torque, angle;
    } shown[] = {{1, 1, 3.0, 4.0}, {1, 0, 1.0, 2.0}, {0, 1, 1.0, 2.0},
                 {0, 0, 3.0, 4.0}, {2, 1, 1.0, 2.0}, {2, 0, 3.0, 4.0}};
    for (const Shown& c : shown)
    {
        a->setTEnumSecondSensorMode(c.mode);
        a->setTEnumControlSensor(c.sensor);
        DisplayableResult d = s.getDisplayableResult();
        EXPECT_DOUBLE_EQ(d.getRTorque(), c.torque) << c.mode << c.sensor;
        EXPECT_DOUBLE_EQ(d.getRAngle(), c.angle) << c.mode << c.sensor;
    }
}

TEST(TighteningResultByStep, FlagCopiedNotComparedResetAndClear)
{
    TighteningResultByStep a(3, 4);
    a.newItsTighteningStepResultBySpindle(1);
    TighteningResultByStep b(a);
    EXPECT_EQ(a, b);
    b.bKeepWhenUnreferenced = true;
    EXPECT_EQ(a, b);
    a = b;
    EXPECT_TRUE(a.bKeepWhenUnreferenced);
    EXPECT_EQ(a.getItsTighteningStepResultBySpindle(1)->getItsTighteningResultByStep(), &a);
    // reset empties the step but keeps its id and flag; clear, further down, also returns those to
    // 0 and false.
    a.reset();
    EXPECT_EQ(a.getNbTighteningStepResultBySpindle(), 0);
    EXPECT_EQ(a.getIIdStep(), 3);
    EXPECT_TRUE(a.bKeepWhenUnreferenced);
    b.clear();
    EXPECT_EQ(b.getIIdStep(), 0);
    EXPECT_FALSE(b.bKeepWhenUnreferenced);
    EXPECT_EQ(b.getNbTighteningStepResultBySpindle(), 0);
}

TEST(TighteningResult, CopyRelinksByPlaceWhenKeysRepeat)
{
    TighteningResult source;
    // Steps made without arguments share one id, and both get a step result of spindle 1. A search
    // by id would stop at the first, so the copy has to relink by position; the digit counts 3 and
    // 4 tell them apart.
    TighteningResultByStep* first = source.newItsTighteningResultByStep();
    TighteningResultByStep* second = source.newItsTighteningResultByStep();
    first->newItsTighteningStepResultBySpindle(1)->setUiNbDigit(3);
    TighteningStepResultBySpindle* last = second->newItsTighteningStepResultBySpindle(1);
    last->setUiNbDigit(4);
    source.addItsLastExecutedStepResultBySpindle(1, last);
    TighteningResultBySpindle* a = source.newItsTighteningResultBySpindle();
    TighteningResultBySpindle* b = source.newItsTighteningResultBySpindle();
    // The spindle results repeat their id too. The reference sits on the second, so in the copy
    // [0] stays null and [1] gets the link.
    a->setUiSpindleID(1);
    b->setUiSpindleID(1);
    b->setItsRefStepResult(last);

    TighteningResult copy(source);
    TighteningStepResultBySpindle* held = copy.getItsLastExecutedStepResultBySpindle(1);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getUiNbDigit(), 4u);
    EXPECT_EQ(held->getItsTighteningResultByStep(), copy.getItsTighteningResultByStep()[1]);
    EXPECT_EQ(copy.getItsTighteningResultBySpindle()[0]->getItsRefStepResult(), nullptr);
    EXPECT_EQ(copy.getItsTighteningResultBySpindle()[1]->getItsRefStepResult(), held);
    expectConsistent(copy);
}
