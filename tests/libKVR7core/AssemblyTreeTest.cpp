/*
 * Builds trees of operations, post conditions and start conditions and checks that two views of a
 * node's children agree: the list, and the chain of next and previous links. expectInStep is the
 * common check, with an overload for each tree family that passes in the right accessors. tight
 * makes a leaf recognisable by its pset number, and psets turns a child list into numbers to
 * compare. A tree takes over the nodes added to it, so the tests delete only roots and nodes that
 * were not added. Grouping is tested inside a runner, because that tree's statechart is started
 * and terminated too.
 */
#include "AOCplxParallel.h"
#include "AOCplxSequential.h"
#include "AOIdentifier.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "AssemblyTestDoubles.h"
#include "ObjectTreeRecording.h"
#include "PostConditionSimple.h"
#include "SocketsByAddr.h"
#include "StartConditionCplx.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace assemblytest;

namespace assemblytree
{
// The caller owns the result until it is added to a tree. The unit matters where tightenings are
// grouped or sockets merged; the other tests leave it at 1.
AOTightening* tight(int pset, int unit = 1)
{
    auto* t = new AOTightening();
    t->setIPsetId(pset);
    t->setITightUnitId(unit);
    return t;
}

// The list and the sibling chain hold the same children in the same order,
// with the parent link and both neighbour links right.
template <class Node, class Parent>
void expectInStep(const Parent& parent, const std::list<Node*>& list, Node* first, Node* last,
                  Node* (Node::*next)() const, Node* (Node::*previous)() const)
{
    std::vector<Node*> chain;
    // The walk stops once it holds one node more than the list, so a chain that loops back on
    // itself ends in a failed comparison and not in an endless loop.
    for (Node* n = first; n && chain.size() <= list.size(); n = (n->*next)())
        chain.push_back(n);
    EXPECT_EQ(chain, std::vector<Node*>(list.begin(), list.end()));
    // back() is undefined on an empty list, so the empty case is split off and expects a null last
    // child.
    EXPECT_EQ(last, list.empty() ? nullptr : list.back());
    // Starts at null because the first child must have no previous sibling; after that each node
    // has to point back to the one before it in the list.
    Node* before = nullptr;
    for (Node* n : list)
    {
        EXPECT_EQ((n->*previous)(), before);
        EXPECT_EQ(n->getItsParent(), &parent);
        before = n;
    }
}

void expectInStep(const AssemblyOpCplx& op)
{
    // The accessors go in as member pointers because their names differ between families:
    // getItsNext here, getItsNextSibling for the conditions.
    expectInStep<AssemblyOperation>(op, op.getItsAssemblyOperation(), op.getItsFirstChild(),
                                    op.getItsLastChild(), &AssemblyOperation::getItsNext,
                                    &AssemblyOperation::getItsPrevious);
}
void expectInStep(const PostConditionCplx& c)
{
    expectInStep<PostCondition>(c, c.getItsPostCondition(), c.getItsFirstChild(), c.getItsLastChild(),
                                &PostCondition::getItsNextSibling, &PostCondition::getItsPreviousSibling);
}
void expectInStep(const StartConditionCplx& c)
{
    expectInStep<StartCondition>(c, c.getItsStartCondition(), c.getItsFirstChild(), c.getItsLastChild(),
                                 &StartCondition::getItsNextSibling, &StartCondition::getItsPreviousSibling);
}

std::vector<int> psets(const AssemblyOpCplx& op)
{
    // Type 3 is a tightening and gives its pset. Other children give their negated type, for
    // example -5 for a message, which cannot be mistaken for one of the positive psets used here.
    std::vector<int> result;
    for (AssemblyOperation* child : op.getItsAssemblyOperation())
        result.push_back(child->getType() == 3 ? static_cast<AOTightening*>(child)->getIPsetId()
                                               : -child->getType());
    return result;
}
} // namespace assemblytree

using namespace assemblytree;

TEST(AssemblyTree, EveryChildOperationKeepsListAndChainInStep)
{
    // Kind 1 is the sequential node and kind 2 the parallel one. Adding, removing and deleting
    // must behave alike in both; inserting at a position is tried on the sequential node alone.
    for (int kind : {1, 2})
    {
        SCOPED_TRACE(kind);
        std::unique_ptr<AssemblyOpCplx> op(kind == 1 ? static_cast<AssemblyOpCplx*>(new AOCplxSequential())
                                                     : static_cast<AssemblyOpCplx*>(new AOCplxParallel()));
        AssemblyOperation* a = tight(1);
        AssemblyOperation* b = tight(2);
        AssemblyOperation* c = tight(3);
        op->addItsAssemblyOperation(a);
        // A null child is ignored: it takes no place in the list and does not break the chain
        // between a and b.
        op->addItsAssemblyOperation(nullptr);
        op->addItsAssemblyOperation(b);
        op->addItsAssemblyOperation(c);
        expectInStep(*op);
        EXPECT_EQ(psets(*op), (std::vector<int>{1, 2, 3}));
        // Removing only unhooks b and leaves it alive, so it can be added again below. Deleting
        // unhooks a child and destroys it.
        op->removeItsAssemblyOperation(b);
        expectInStep(*op);
        EXPECT_EQ(psets(*op), (std::vector<int>{1, 3}));
        // b comes back at the end, giving 1, 3, 2. Deleting a then takes the first child and
        // deleting b the last, so both ends of the chain have to be updated.
        op->addItsAssemblyOperation(b);
        op->deleteItsAssemblyOperation(a);
        expectInStep(*op);
        op->deleteItsAssemblyOperation(b);
        expectInStep(*op);
        EXPECT_EQ(psets(*op), (std::vector<int>{3}));
        // A child held elsewhere is left alone.
        std::unique_ptr<AssemblyOperation> stranger(tight(9));
        op->deleteItsAssemblyOperation(stranger.get());
        EXPECT_EQ(op->getNbOfChildren(), 1);
        if (kind == 1)
        {
            auto* seq = static_cast<AOCplxSequential*>(op.get());
            // A null position means the front. Starting from 3 alone, 4 goes first, 5 goes after
            // 3, and 6 goes after the first child, which is 4 by then: 4, 6, 3, 5.
            seq->insertItsAssemblyOperationAfter(nullptr, tight(4));
            seq->insertItsAssemblyOperationAfter(c, tight(5));
            seq->insertItsAssemblyOperationAfter(seq->getItsFirstChild(), tight(6));
            expectInStep(*op);
            EXPECT_EQ(psets(*op), (std::vector<int>{4, 6, 3, 5}));
        }
    }
}

TEST(AssemblyTree, GroupingConsecutiveTighteningsKeepsListAndChainInStep)
{
    // The runner is built on the journal, so the journal is declared first and is destroyed last.
    Journal journal;
    RecordingRunner runner(journal);
    // Neighbouring tightenings on the same unit go into a sequence of their own; a message or a
    // change of unit ends the run, and a run of one is not wrapped. Units 1, 2, 2 leave the first
    // tightening alone and group the other two. A limit of 1 gives no group at all. The shape
    // lists the nodes parent first, with a head for each group and no closing mark.
    struct Case
    {
        int limit;
        std::vector<int> units; // 0: a message operation
        std::string shape;
    } cases[] = {
        {99, {1, 1, 0, 1}, "[AOCplx: 1 ][AOCplx: 1 ][P:1][P:2][M][P:4]"},
        {2, {1, 1, 1}, "[AOCplx: 1 ][AOCplx: 1 ][P:1][P:2][P:3]"},
        {99, {1, 2, 2}, "[AOCplx: 1 ][P:1][AOCplx: 1 ][P:2][P:3]"},
        {99, {1, 0, 1}, "[AOCplx: 1 ][P:1][M][P:3]"},
        {1, {1, 1}, "[AOCplx: 1 ][P:1][P:2]"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shape);
        auto* seq = new AOCplxSequential();
        int pset = 1;
        for (int unit : c.units)
        {
            if (unit == 0)
                seq->addItsAssemblyOperation(new AOUserMessage());
            else
                seq->addItsAssemblyOperation(tight(pset, unit));
            // Messages use up a number too, so a pset is the position in the row: units 1, 1, 0, 1
            // give psets 1, 2 and 4.
            ++pset;
        }
        std::string shape;
        // Grouping, checking, starting and terminating all happen within this one call. The shape
        // is taken before the termination and only the string is used afterwards, so nothing below
        // touches the tree.
        runner.run(
            [&]
            {
                seq->setActiveThread(&runner);
                // Has to come before the grouping, which reads the limit to decide how long a
                // group may get.
                seq->setIMaxNbOfChildren(c.limit);
                seq->groupConsecutiveTightenings();
                expectInStep(*seq);
                // A std::function and not a plain auto lambda, because the body calls itself by
                // name for nested groups.
                std::function<std::string(AssemblyOperation*)> text = [&](AssemblyOperation* op)
                {
                    if (op->getType() == 3)
                        return "[P:" + std::to_string(static_cast<AOTightening*>(op)->getIPsetId()) + "]";
                    if (op->getType() == 5)
                        return std::string("[M]");
                    // Whatever is neither a tightening nor a message is taken to be a complex node
                    // and cast as one. Each nested group gets its own list and chain check on the
                    // way down.
                    std::string t = "[AOCplx: 1 ]";
                    expectInStep(*static_cast<AssemblyOpCplx*>(op));
                    for (AssemblyOperation* child :
                         static_cast<AssemblyOpCplx*>(op)->getItsAssemblyOperation())
                        t += text(child);
                    return t;
                };
                shape = text(seq);
                seq->startStatechart();
                seq->sendTerminateAP();
            });
        EXPECT_EQ(shape, c.shape);
        runner.drain();
    }
}

TEST(AssemblyTree, FlattenedCopiesEqualityAndText)
{
    // Both builders hand the children over to the new node, so a case needs only its two roots
    // deleted.
    auto seqOf = [](std::vector<AssemblyOperation*> children)
    {
        auto* s = new AOCplxSequential();
        for (auto* c : children)
            s->addItsAssemblyOperation(c);
        return s;
    };
    auto parOf = [](std::vector<AssemblyOperation*> children)
    {
        auto* p = new AOCplxParallel();
        for (auto* c : children)
            p->addItsAssemblyOperation(c);
        return p;
    };
    // Flattening folds a child into a parent of the same kind and puts the only child in place of
    // a node that has just one. In the third row the sequence around 1 shrinks to that leaf,
    // leaving a parallel node of 1 and 2. In the fourth the inner parallel node merges into the
    // outer one, but the sequence of 3 and 4 stays, being of the other kind.
    struct Case
    {
        AssemblyOpCplx* tree;
        AssemblyOperation* expected;
    } cases[] = {
        {seqOf({seqOf({tight(1), tight(2)}), tight(3)}), seqOf({tight(1), tight(2), tight(3)})},
        {parOf({tight(1)}), tight(1)},
        {parOf({seqOf({tight(1)}), tight(2)}), parOf({tight(1), tight(2)})},
        {parOf({parOf({tight(1), tight(2)}), seqOf({tight(3), tight(4)})}),
         parOf({tight(1), tight(2), seqOf({tight(3), tight(4)})})},
    };
    for (Case& c : cases)
    {
        // The flattened tree shares no node with c.tree: each is deleted on its own.
        std::unique_ptr<AssemblyOperation> flat(c.tree->cloneFlattened(nullptr));
        ASSERT_NE(flat, nullptr);
        EXPECT_TRUE(*flat == *c.expected) << flat->toString() << " vs " << c.expected->toString();
        // The result can be a single leaf, as in the second row, which has no children to check.
        if (flat->isComplex())
            expectInStep(*static_cast<AssemblyOpCplx*>(flat.get()));
        delete c.tree;
        delete c.expected;
    }
    std::unique_ptr<AssemblyOperation> ab(parOf({tight(1), tight(2)})), ba(parOf({tight(2), tight(1)}));
    std::unique_ptr<AssemblyOperation> sab(seqOf({tight(1), tight(2)})), sba(seqOf({tight(2), tight(1)}));
    // Child order is ignored between parallel nodes but counts between sequential ones, and the
    // same children under different kinds of node are not equal.
    EXPECT_TRUE(*ab == *ba);
    EXPECT_FALSE(*sab == *sba);
    EXPECT_FALSE(*ab == *sab);
    std::unique_ptr<AssemblyOperation> clone(sab->clone());
    EXPECT_TRUE(*clone == *sab);
    EXPECT_FALSE(*clone == *sba);
    expectInStep(*static_cast<AssemblyOpCplx*>(clone.get()));
    EXPECT_EQ(AOCplxParallel().toString(), "[AOCplx: 2 ]");
    // Leaves compare their own fields and their kind.
    AOIdentifier i1, i2;
    // The unit takes part in comparing identifiers, but two messages with different units, below,
    // are still equal.
    i2.setITightUnitId(3);
    EXPECT_FALSE(i1 == i2);
    AOUserMessage m1, m2;
    m2.setITightUnitId(3);
    EXPECT_TRUE(m1 == m2);
    EXPECT_FALSE(i1 == m1);
    i1.setSIdent("ABC");
    i1.setESource(3);
    EXPECT_EQ(i1.toString(), "[Id:ABC ; Src:3]");
    AOSetOutput s1, s2;
    s2.setUiTightUnitId(1);
    EXPECT_FALSE(s1 == s2);
    EXPECT_FALSE(AOSetOutput() == AOResetOutput());
}

TEST(AssemblyTree, ValuesOverTheSubtree)
{
    // The root ends up with tightenings 2 and 3, a message, tightening 4, and a parallel node that
    // holds tightening 1 and an identifier: six leaves and one inner node below the root.
    AOCplxSequential root;
    auto* par = new AOCplxParallel();
    par->addItsAssemblyOperation(tight(1));
    par->addItsAssemblyOperation(new AOIdentifier());
    root.addItsAssemblyOperation(tight(2));
    root.addItsAssemblyOperation(tight(3));
    root.addItsAssemblyOperation(new AOUserMessage());
    root.addItsAssemblyOperation(tight(4));
    root.addItsAssemblyOperation(par);
    // Numbers go to the leaves only, from 1 in tree order, and complex nodes keep 0. Psets 2 and 3
    // get 1 and 2, the message 3, pset 4 gets 4, and the two leaves of the parallel node 5 and 6.
    // So 5 finds a tightening and 7 finds nothing.
    unsigned counter = 0;
    root.numberOperations(counter);
    EXPECT_EQ(counter, 6u);
    EXPECT_EQ(root.getUiOperationNumber(), 0);
    EXPECT_EQ(par->getUiOperationNumber(), 0);
    ASSERT_NE(root.findOperation(5), nullptr);
    EXPECT_EQ(root.findOperation(5)->getType(), 3);
    EXPECT_EQ(root.findOperation(7), nullptr);
    int overall = 0;
    unsigned c = 0, size = 0;
    EXPECT_FALSE(root.getStatus(7, overall, c, size));
    EXPECT_EQ(root.getNbOfSimpleOperations(), 6);
    // Seven is the six leaves plus the parallel node; the root does not count itself.
    EXPECT_EQ(root.getNbOfOperations(), 7);
    // The message ends the run of psets 2 and 3, and pset 4 stands alone between the message and
    // the parallel node, so the longest run is 2.
    EXPECT_EQ(root.getMaxNbOfConsecutiveTightenings(), 2);
    EXPECT_EQ(root.getBatchMode(), 0);
    // Operation 2 is the tightening with pset 3, so the cast holds. Its mode 1 now disagrees with
    // the 0 of the others and the answer becomes 2, which is also what a node without children
    // gives.
    static_cast<AOTightening*>(root.findOperation(2))->setEBatchMode(1);
    EXPECT_EQ(root.getBatchMode(), 2);
    EXPECT_EQ(AOCplxParallel().getBatchMode(), 2);
    // The group limit goes one level down.
    root.setIMaxNbOfChildren(4);
    EXPECT_EQ(par->getIMaxNbOfChildren(), 4);
    EXPECT_EQ(par->getItsAssemblyOperation().front()->getIMaxNbOfChildren(), 99);
    // Tight codes reach every operation; index 10 is refused.
    TightCode code(2);
    code.setSCode("X");
    EXPECT_TRUE(root.setItsTightCode(1, code));
    // back() is the identifier inside the parallel node, so the code must have been passed down
    // through both levels.
    EXPECT_EQ(par->getItsAssemblyOperation().back()->getItsTightCode(1)->getSCode(), "X");
    EXPECT_FALSE(root.setItsTightCode(10, code));
    EXPECT_EQ(root.getItsTightCode(10), nullptr);

    // Source 1 may not appear twice with the same pset: 4 and 4 is refused, 4 and 5 is accepted.
    // Source 5 is valid alone but not beside another child. Source 6 may repeat a pset.
    struct Validity
    {
        std::vector<std::pair<int, int>> sourceAndPset;
        bool valid;
    } validity[] = {
        {{{1, 4}, {1, 4}}, false}, {{{1, 4}, {1, 5}}, true}, {{{5, 4}, {1, 5}}, false},
        {{{5, 4}}, true},          {{{6, 4}, {6, 4}}, true},
    };
    for (const Validity& v : validity)
    {
        AOCplxParallel p;
        for (auto [source, pset] : v.sourceAndPset)
        {
            AOTightening* t = tight(pset);
            t->setEPsetSelectionSource(source);
            p.addItsAssemblyOperation(t);
        }
        EXPECT_EQ(p.isConfigurationValid(), v.valid);
    }
}

TEST(AssemblyTree, SocketCollectionsMergePerUnitAndTray)
{
    // The unit selects the entry in the merged map and the address selects the tray within it, so
    // the calls below can overlap in one, both or neither.
    auto withTray = [](int unit, uint8_t addr, std::vector<uint8_t> sockets)
    {
        AOTightening* t = tight(1, unit);
        t->getItsSocketConfirm()->setESocketConfirmType(1);
        SocketsByAddr tray(addr);
        for (uint8_t s : sockets)
            tray.addSocket(s);
        t->getItsSocketConfirm()->getItsSocketsCollection()->addItsSocketsByAddr(addr, tray);
        return t;
    };
    AOCplxParallel p;
    p.addItsAssemblyOperation(withTray(1, 3, {1, 2}));
    p.addItsAssemblyOperation(withTray(1, 3, {2, 4}));
    p.addItsAssemblyOperation(withTray(1, 5, {7}));
    p.addItsAssemblyOperation(withTray(2, 3, {9}));
    auto merged = p.getSocketsCollections();
    // Two units give two entries. Tray 3 of unit 1 joins {1, 2} and {2, 4} into {1, 2, 4}, with
    // the shared 2 held once. Unit 2 also uses address 3, but its tray is not mixed with that of
    // unit 1.
    ASSERT_EQ(merged.size(), 2u);
    ASSERT_NE(merged.at(1).getItsSocketsByAddr(3), nullptr);
    EXPECT_EQ(merged.at(1).getItsSocketsByAddr(3)->getSocketsList(), (SocketsByAddr::SocketList{1, 2, 4}));
    EXPECT_EQ(merged.at(1).getItsSocketsByAddr(5)->getSocketsList(), (SocketsByAddr::SocketList{7}));
    EXPECT_EQ(merged.at(2).getItsSocketsByAddr(3)->getSocketsList(), (SocketsByAddr::SocketList{9}));
    // The children's own collections are not changed by the merge.
    auto* first = static_cast<AOTightening*>(p.getItsAssemblyOperation().front());
    EXPECT_EQ(
        first->getItsSocketConfirm()->getItsSocketsCollection()->getItsSocketsByAddr(3)->getSocketsList(),
        (SocketsByAddr::SocketList{1, 2}));
    EXPECT_EQ(AssemblyOpCplx::socketsCollectionsToString({}), "");
}

TEST(AssemblyTree, ConditionTreesKeepListAndChainInStep)
{
    PostConditionCplxSequential seq;
    PostCondition* a = new PostConditionSetOutput();
    PostCondition* b = new PostConditionRepeat();
    PostCondition* c = new PostConditionLockTool();
    // From here on seq owns the conditions, so each pointer may be used only until seq deletes
    // what it points to.
    seq.addItsPostCondition(a);
    seq.addItsPostCondition(b);
    seq.addItsPostCondition(c);
    seq.addItsPostCondition(nullptr);
    expectInStep(seq);
    seq.deleteItsPostCondition(b);
    expectInStep(seq);
    // With b gone from the middle, its two neighbours must be linked to each other directly.
    EXPECT_EQ(a->getItsNextSibling(), c);
    seq.insertItsPostConditionAfter(a, new PostConditionResetOutput());
    seq.insertItsPostConditionAfter(nullptr, new PostConditionRepeat());
    expectInStep(seq);
    seq.deleteItsPostCondition(c);
    expectInStep(seq);
    // The insertions made the order repeat, a, reset, c. Deleting c leaves the reset condition
    // last, and its type is 4.
    EXPECT_EQ(seq.getItsLastChild()->getType(), 4);
    PostConditionRepeat stranger;
    // This node is on the stack, so deleting it would be an error. A node that is not among the
    // children must be left alone, and the count stays 3.
    seq.deleteItsPostCondition(&stranger);
    EXPECT_EQ(seq.getNbOfChildren(), 3);

    StartConditionCplxANDFree cond;
    StartCondition* x = new StartByNumber();
    StartCondition* y = new StartByIdent();
    cond.addItsStartCondition(x);
    cond.addItsStartCondition(y);
    cond.insertItsStartConditionAfter(x, new StartByInputEvent());
    // A complex condition can be a child as well. The order is now OR, x, input event, y, and
    // deleting x and y leaves the two inserted ones.
    cond.insertItsStartConditionAfter(nullptr, new StartConditionCplxOR());
    expectInStep(cond);
    cond.deleteItsStartCondition(x);
    expectInStep(cond);
    cond.deleteItsStartCondition(y);
    expectInStep(cond);
    EXPECT_EQ(cond.getNbOfChildren(), 2);
    // The copy needs children of its own whose parent links point to the copy; links still leading
    // into cond would fail the check below.
    StartConditionCplxANDFree copy(cond);
    expectInStep(copy);
    EXPECT_TRUE(copy == &cond);
}
