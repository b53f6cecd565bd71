/*
 * Tests when an assembly process may start and what is done after it. Start conditions are armed
 * with forceStart, fed with numbers, input events or identifiers, and become fulfilled until reset
 * puts them back to idle. The complex kinds pass events on to their children and combine the
 * results as AND in order, AND in any order, or OR. Post conditions are checked for defaults,
 * stored attributes, counts and flattening. Objects made with new are handed to a parent that owns
 * them.
 */
#include "AOTightening.h"
#include "AssemblyProcess.h"
#include "AssemblyTestDoubles.h"
#include "ObjectTreeRecording.h"
#include "PostConditionSimple.h"
#include "StartConditionCplx.h"

#include <gtest/gtest.h>

#include <memory>

using namespace assemblytest;

namespace assemblyconditions
{
// The caller receives ownership and passes it on with addItsStartCondition.
StartByNumber* byNumber(int source, unsigned apId)
{
    auto* n = new StartByNumber();
    n->setESource(source);
    n->setUiIdAP(apId);
    return n;
}

// The mask covers as many leading characters as the text has, so "AB" gives "1-2" and compares the
// first two characters of an identifier. The mask text has to be set before buildSelection is
// called.
StartByIdent* byIdent(int source, const std::string& text)
{
    auto* i = new StartByIdent();
    i->setESource(source);
    i->getItsMask()->setSMask("1-" + std::to_string(text.size()));
    i->getItsMask()->buildSelection();
    i->getItsMask()->setSStringToMatch(text);
    return i;
}
} // namespace assemblyconditions

using namespace assemblyconditions;

TEST(AssemblyStartConditions, SimpleLifeAndEvaluation)
{
    StartByNumber n;
    n.setESource(3);
    n.setUiIdAP(7);
    EXPECT_FALSE(n.evaluateNumber(3, 7)); // idle
    // Reset returns whether there was anything to undo, so an idle condition answers false. In the
    // same way forceStart answers false when the condition is already armed.
    EXPECT_FALSE(n.reset());
    EXPECT_TRUE(n.forceStart());
    EXPECT_FALSE(n.forceStart());
    EXPECT_FALSE(n.evaluateNumber(2, 7));
    EXPECT_TRUE(n.evaluateNumber(3, 7));
    EXPECT_TRUE(n.isFullFilled());
    EXPECT_FALSE(n.evaluateNumber(3, 7)); // fulfilled ignores further events
    EXPECT_TRUE(n.reset());
    StartByNumber zero;
    zero.forceStart();
    // Number 0 from source 0 is refused even though the condition is armed and nothing was
    // configured.
    EXPECT_FALSE(zero.evaluateNumber(0, 0));
    int source = -1;
    EXPECT_TRUE(n.isStartByNumber(source));
    EXPECT_EQ(source, 3);

    Journal journal;
    // The output calls are recorded in the journal through this object, so it has to be alive
    // while events are evaluated.
    RecordingIOCommand io(journal);
    StartByInputEvent global;
    global.setEInputEvent(85); // a controller-wide event
    auto* out = new StartByInputEvent::TriggerOutput();
    out->setEOutputEvent(150);
    out->setUiTightUnitId(2);
    out->setUiSpindleId(1);
    global.addItsTriggerOutput(out);
    global.forceStart();
    // A controller-wide event takes no notice of the unit, so 44 is accepted although no unit was
    // set.
    EXPECT_TRUE(global.evaluateInputEvent(85, 44));
    // Fulfilment sends the trigger output twice, first with 0 and then with 1 as the last value.
    EXPECT_EQ(journal.snapshot(),
              (std::vector<std::string>{"setOutputEvent 150 2 1 0", "setOutputEvent 150 2 1 1"}));
    StartByInputEvent scoped;
    scoped.setEInputEvent(5); // bound to a unit
    scoped.setUiSpindleOrTUId(2);
    scoped.forceStart();
    EXPECT_FALSE(scoped.evaluateInputEvent(5, 3));
    EXPECT_TRUE(scoped.evaluateInputEvent(5, 2));
    StartByInputEvent unscoped;
    unscoped.setEInputEvent(106);
    unscoped.forceStart();
    // Event 106 needs a unit. Evaluated with none set, it is refused and logged even though the 0
    // passed in equals the unset unit.
    const std::string log = loggedBy([&] { EXPECT_FALSE(unscoped.evaluateInputEvent(106, 0)); });
    EXPECT_TRUE(mentions(log, "Invalid scope for input event 106"));
    EXPECT_FALSE(unscoped.isFullFilled());
    scoped.setTightUnitId(9);
    EXPECT_EQ(scoped.getUiSpindleOrTUId(), 9u);
    // The unit is stored only for events bound to one: event 5 takes the 9, while the
    // controller-wide event 85 stays at 0.
    global.setTightUnitId(9);
    EXPECT_EQ(global.getUiSpindleOrTUId(), 0u);
}

TEST(AssemblyStartConditions, IdentifierCutIntoTheProcessTightCodes)
{
    AssemblyProcess process;
    process.setItsAssemblyOperation(new AOTightening());
    StartByIdent* ident = byIdent(2, "AB");
    ident->setBAddToResult(true);
    ident->setSName("part");
    ident->setSComment("from reader");
    // Each pair cuts a piece from the identifier and names its place in the result. From "ABCDE",
    // "3-4" takes "CD" to position 1 and "5" takes "E" to position 3. Positions count from 1, so
    // these land in tight codes 0 and 2.
    for (auto [mask, position] : {std::pair<const char*, int>{"3-4", 1}, {"5", 3}, {"1", 0}})
    {
        ResultMask* rm = ident->newItsResultMaskList();
        rm->setSMask(mask);
        rm->buildSelection();
        rm->setIPositionInResult(position);
    }
    process.setItsStartCondition(ident);
    ident->forceStart();
    bool positionOne = false;
    // Check only: accepted, nothing made, still armed.
    EXPECT_TRUE(ident->evaluateIdentifier(2, "ABCDE", 0, positionOne, true));
    EXPECT_FALSE(positionOne);
    EXPECT_EQ(ident->getItsTightCode().size(), 0u);
    EXPECT_FALSE(ident->isFullFilled());
    // The first two characters are "XB" and not "AB", so the identifier is refused and the
    // condition stays armed for the next one.
    EXPECT_FALSE(ident->evaluateIdentifier(2, "XBCDE", 0, positionOne, false));
    EXPECT_TRUE(ident->evaluateIdentifier(2, "ABCDE", 0, positionOne, false));
    // The flag is set because one of the masks writes to position 1; the check-only call before
    // left it false.
    EXPECT_TRUE(positionOne);
    EXPECT_TRUE(ident->isFullFilled());
    // The condition keeps one code per mask, including the mask with position 0.
    EXPECT_EQ(ident->getItsTightCode().size(), 3u);
    EXPECT_EQ(process.getItsTightCode(0)->getSCode(), "CD");
    EXPECT_EQ(process.getItsTightCode(0)->getSName(), "part");
    EXPECT_EQ(process.getItsTightCode(0)->getSComment(), "from reader");
    EXPECT_EQ(process.getItsTightCode(2)->getSCode(), "E");
    // Handed down to the tree as well.
    EXPECT_EQ(process.getItsAssemblyOperation()->getItsTightCode(2)->getSCode(), "E");
    // Reset: the process's codes back to defaults.
    EXPECT_TRUE(ident->reset());
    EXPECT_EQ(process.getItsTightCode(0)->getSCode(), "");
    // Reset also empties the condition's own list, so the next identifier starts without old
    // pieces.
    EXPECT_EQ(ident->getItsTightCode().size(), 0u);
    // Only a listed mask is deleted.
    ResultMask stranger;
    // The mask lives on the stack, so deleting it without first looking it up in the list would be
    // undefined behaviour.
    ident->deleteItsResultMaskList(&stranger);
    EXPECT_EQ(ident->getItsResultMaskList().size(), 3u);

    // The single-mask form of a document reads back into a one-entry list.
    StartByIdent single;
    single.setBAddToResult(true);
    single.setUiPositionInResult(2);
    // The recorded document is patched by hand so that the mask text "1-2" stands only in the
    // single relation. Reading must then build the list entry from that mask and from
    // uiPositionInResult.
    auto doc = recordObject(single);
    // A document written with the single form only.
    for (auto& relation : doc->relations)
        if (relation.first == "itsResultMask")
            relation.second.front()->attributes.values["sMask"] = std::string("1-2");
    StartByIdent read;
    replayObject(*doc, read);
    ASSERT_EQ(read.getItsResultMaskList().size(), 1u);
    EXPECT_EQ(read.getItsResultMaskList().front()->getIPositionInResult(), 2);
    EXPECT_EQ(read.getItsResultMaskList().front()->getSMask(), "1-2");
    auto again = recordObject(read);
    // Writing the object again still fills the single position, so a reader that knows only this
    // form finds the 2.
    EXPECT_EQ(again->attributes.get<uint32_t>("uiPositionInResult"), 2u);
    EXPECT_EQ(again->attributes.indexOf("bAcceptAny"), 101);
}

TEST(AssemblyStartConditions, ComplexKindsCombineTheirChildren)
{
    // AND forced: B's number is not taken while A is current.
    StartConditionCplxANDForced forced;
    forced.addItsStartCondition(byNumber(1, 5));
    forced.addItsStartCondition(byNumber(2, 5));
    EXPECT_TRUE(forced.forceStart());
    EXPECT_FALSE(forced.evaluateNumber(2, 5));
    EXPECT_TRUE(forced.evaluateNumber(1, 5));
    // The first match only moves the current child on; the whole is fulfilled once the last child
    // is.
    EXPECT_FALSE(forced.isFullFilled());
    EXPECT_TRUE(forced.evaluateNumber(2, 5));
    EXPECT_TRUE(forced.isFullFilled());
    EXPECT_TRUE(forced.reset());
    EXPECT_EQ(forced.getItsCurrentChild(), forced.getItsFirstChild());
    // The first reset already returned the children to idle, so a second one finds nothing to do
    // and answers false.
    EXPECT_FALSE(forced.reset());

    StartConditionCplxANDFree free;
    free.addItsStartCondition(byNumber(1, 5));
    free.addItsStartCondition(byNumber(2, 5));
    free.forceStart();
    // The second child may be served first here, which the forced kind refused above.
    EXPECT_TRUE(free.evaluateNumber(2, 5));
    EXPECT_FALSE(free.isFullFilled());
    EXPECT_TRUE(free.evaluateNumber(1, 5));
    EXPECT_TRUE(free.isFullFilled());

    StartConditionCplxOR any;
    any.addItsStartCondition(byNumber(1, 5));
    any.addItsStartCondition(byNumber(2, 5));
    any.forceStart();
    EXPECT_TRUE(any.evaluateNumber(2, 5));
    EXPECT_TRUE(any.isFullFilled());

    // OR arming stops at the first child that refuses: the ones behind it stay idle.
    StartConditionCplxOR stopped;
    StartByNumber* armed = byNumber(1, 5);
    StartByNumber* behind = byNumber(2, 5);
    stopped.addItsStartCondition(byNumber(3, 5));
    stopped.addItsStartCondition(armed);
    stopped.addItsStartCondition(behind);
    // Arming this child beforehand makes it refuse when the parent arms its children in turn.
    ASSERT_TRUE(armed->forceStart());
    EXPECT_FALSE(stopped.forceStart());
    // The child ahead of the refusal stays armed; a failed start is not rolled back.
    EXPECT_EQ(stopped.getItsStartCondition().front()->getState(), StartCondition::STATE_ARMED);
    EXPECT_EQ(behind->getState(), StartCondition::STATE_IDLE);

    // The first AND-free child that accepts an identifier keeps it.
    StartConditionCplxANDFree both;
    StartByIdent* first = byIdent(2, "AB");
    StartByIdent* second = byIdent(2, "AB");
    both.addItsStartCondition(first);
    both.addItsStartCondition(second);
    both.forceStart();
    bool p = false;
    // Both children would match "AB", but one identifier fulfils only one of them, so a second
    // reading is needed for the other.
    EXPECT_TRUE(both.evaluateIdentifier(2, "AB", 0, p, false));
    EXPECT_TRUE(first->isFullFilled());
    EXPECT_FALSE(second->isFullFilled());

    StartConditionCplxOR one;
    one.addItsStartCondition(byNumber(4, 1));
    int source = -1;
    EXPECT_TRUE(one.isStartByNumber(source));
    EXPECT_EQ(source, 4);
    one.addItsStartCondition(byNumber(4, 1));
    // Two children are no longer a plain start by number, even when both name the same source.
    EXPECT_FALSE(one.isStartByNumber(source));

    StartConditionCplxANDForced empty;
    // Arming without children succeeds with a log line, but no event can be accepted afterwards.
    const std::string log = loggedBy([&] { EXPECT_TRUE(empty.forceStart()); });
    EXPECT_TRUE(mentions(log, "first child not found"));
    EXPECT_FALSE(empty.evaluateNumber(1, 1));

    // Order counts only for AND forced.
    StartConditionCplxANDForced f1, f2;
    StartConditionCplxANDFree a1, a2;
    f1.addItsStartCondition(byNumber(1, 0));
    f1.addItsStartCondition(byNumber(2, 0));
    f2.addItsStartCondition(byNumber(2, 0));
    f2.addItsStartCondition(byNumber(1, 0));
    a1.addItsStartCondition(byNumber(1, 0));
    a1.addItsStartCondition(byNumber(2, 0));
    a2.addItsStartCondition(byNumber(2, 0));
    a2.addItsStartCondition(byNumber(1, 0));
    EXPECT_FALSE(f1 == &f2);
    EXPECT_TRUE(a1 == &a2);
    // The children are the same, yet the two kinds of AND never compare equal.
    EXPECT_FALSE(a1 == &f1);

    // Flattening: OR(ident) is the ident; OR(A, OR(B, C)) is OR(A, B, C).
    StartConditionCplxOR lone;
    lone.addItsStartCondition(byIdent(1, "X"));
    // The caller owns the flattened clone. An OR with a single child dissolves into that child,
    // which is why the type is that of the identifier condition.
    std::unique_ptr<StartCondition> flat(lone.cloneFlattened(nullptr));
    EXPECT_EQ(flat->getType(), 4);
    StartConditionCplxOR nested;
    nested.addItsStartCondition(byNumber(1, 0));
    auto* inner = new StartConditionCplxOR();
    inner->addItsStartCondition(byNumber(2, 0));
    inner->addItsStartCondition(byNumber(3, 0));
    nested.addItsStartCondition(inner);
    std::unique_ptr<StartCondition> flat2(nested.cloneFlattened(nullptr));
    EXPECT_EQ(flat2->getNbOfChildren(), 3);
}

TEST(AssemblyPostConditions, DefaultsCountsEqualityAndIndexes)
{
    EXPECT_TRUE(PostConditionLockTool().getBLockTool());
    EXPECT_FALSE(PostConditionRepeat().getBRepeat());
    PostConditionSetOutput set;
    PostConditionResetOutput reset;
    EXPECT_EQ(set.getEOutputEvent(), 134);
    // Both kinds may hold the same event, but setting and resetting an output are different
    // actions, so the type decides in both directions.
    EXPECT_FALSE(set == &reset);
    EXPECT_FALSE(reset == &set);
    auto setDoc = recordObject(set);
    auto resetDoc = recordObject(reset);
    EXPECT_EQ(setDoc->attributes.indexOf("eOutputEvent"), 101);
    // The same attribute has a different number in each class, because the reset form puts
    // uiSpindleId at 101. Reading by position must not mix the two up.
    EXPECT_EQ(resetDoc->attributes.indexOf("eOutputEvent"), 103);
    EXPECT_EQ(resetDoc->attributes.indexOf("uiSpindleId"), 101);
    EXPECT_EQ(setDoc->attributes.indexOf("sComment"), 1);

    PostConditionCplxSequential seq;
    seq.addItsPostCondition(new PostConditionSetOutput());
    auto* inner = new PostConditionCplxSequential();
    inner->addItsPostCondition(new PostConditionResetOutput());
    inner->addItsPostCondition(new PostConditionRepeat());
    seq.addItsPostCondition(inner);
    // Three ways of counting: 2 direct children, 3 simple conditions at any depth, and 4 when the
    // inner sequence is counted as well but not the outer one.
    EXPECT_EQ(seq.getNbOfChildren(), 2);
    EXPECT_EQ(seq.getNbOfSimplePostConditions(), 3);
    EXPECT_EQ(seq.getNbOfPostConditions(), 4);
    std::unique_ptr<PostCondition> flat(seq.cloneFlattened(nullptr));
    // The children of the inner sequence move up in its place, which leaves three simple
    // conditions on one level.
    EXPECT_EQ(flat->getNbOfChildren(), 3);
    PostConditionCplxSequential reversed;
    // The inner sequence already belongs to seq, so a clone is added; adding the same pointer
    // would have it deleted twice.
    reversed.addItsPostCondition(inner->clone());
    reversed.addItsPostCondition(new PostConditionSetOutput());
    EXPECT_FALSE(seq == &reversed);
    PostConditionCplxSequential copy(seq);
    EXPECT_TRUE(copy == &seq);

    auto doc = recordObject(set);
    // The value 389 lies one past the highest accepted event and is replaced by the default 134
    // with a log line, while 388 below is taken as it is.
    doc->attributes.values["eOutputEvent"] = int32_t(389);
    PostConditionSetOutput read;
    const std::string log = loggedBy([&] { replayObject(*doc, read); });
    EXPECT_EQ(read.getEOutputEvent(), 134);
    EXPECT_TRUE(mentions(log, "PostConditionSetOutput::unserializeAttributes"));
    doc->attributes.values["eOutputEvent"] = int32_t(388);
    replayObject(*doc, read);
    EXPECT_EQ(read.getEOutputEvent(), 388);
}
