#include "AssemblyProcess.h"
#include "AssemblyTestDoubles.h"
#include "AOCplxParallel.h"
#include "AOCplxSequential.h"
#include "AOIdentifier.h"
#include "AOSenseInput.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "ObjectTreeRecording.h"
#include "PostConditionSimple.h"
#include "SocketsByAddr.h"
#include "StartConditionCplx.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace assemblyprocess
{
using assemblytest::tight;

template <class C, class T> C* holding(std::initializer_list<T*> children)
{
    auto* c = new C();
    for (T* child : children)
    {
        if constexpr (std::is_base_of_v<AssemblyOperation, C>)
            c->addItsAssemblyOperation(child);
        else if constexpr (std::is_base_of_v<PostCondition, C>)
            c->addItsPostCondition(child);
        else
            c->addItsStartCondition(child);
    }
    return c;
}

// Every start-condition kind, every operation kind in nested parallel and
// sequential groups, every post-condition kind.
std::unique_ptr<AssemblyProcess> everyKind()
{
    auto process = std::make_unique<AssemblyProcess>();
    process->setUiId(12);
    process->setSName("every kind");
    process->setSComment("c");
    TightCode code(1);
    code.setSCode("K1");
    process->setItsTightCode(0, code);

    auto* ident = new StartByIdent();
    ident->setESource(2);
    ident->setBAddToResult(true);
    ident->getItsMask()->setSMask("1-3");
    ident->getItsMask()->setSStringToMatch("ABC");
    ResultMask* rm = ident->newItsResultMaskList();
    rm->setSMask("4-5");
    rm->setIPositionInResult(1);
    auto* input = new StartByInputEvent();
    auto* trigger = new StartByInputEvent::TriggerOutput();
    trigger->setEOutputEvent(150);
    trigger->setUiSpindleId(2);
    input->addItsTriggerOutput(trigger);
    auto* number = new StartByNumber();
    number->setESource(3);
    auto* number2 = new StartByNumber();
    process->setItsStartCondition(holding<StartConditionCplxANDForced, StartCondition>(
        {ident, holding<StartConditionCplxOR, StartCondition>({input, number}),
         holding<StartConditionCplxANDFree, StartCondition>({number2})}));

    auto* identOp = new AOIdentifier();
    identOp->setSIdent("ID");
    identOp->setESource(4);
    auto* sense = new AOSenseInput();
    sense->setEInputEvent(60);
    auto* set = new AOSetOutput();
    set->setEOutputEvent(140);
    auto* reset = new AOResetOutput();
    reset->setUiSpindleId(3);
    AOTightening* t3 = tight(3);
    t3->setUiBatchSize(2);
    t3->getBoltStatus(1)->setUiExeOrder(4);
    t3->newItsResultsUniqueIdentifier()->generate();
    t3->getItsSocketConfirm()->setESocketConfirmType(1);
    process->setItsAssemblyOperation(holding<AOCplxSequential, AssemblyOperation>(
        {identOp, new AOUserMessage(),
         holding<AOCplxParallel, AssemblyOperation>(
             {tight(1), tight(2), holding<AOCplxSequential, AssemblyOperation>({t3, sense})}),
         holding<AOCplxSequential, AssemblyOperation>({set, reset})}));

    auto* lock = new PostConditionLockTool();
    lock->setBLockTool(false);
    auto* repeat = new PostConditionRepeat();
    repeat->setBRepeat(true);
    process->setItsPostCondition(holding<PostConditionCplxSequential, PostCondition>(
        {new PostConditionSetOutput(),
         holding<PostConditionCplxSequential, PostCondition>({new PostConditionResetOutput(), repeat}),
         lock}));
    return process;
}

// The first recorded object of that class, depth first.
RecordedObject* find(RecordedObject& node, const std::string& className)
{
    if (node.className == className)
        return &node;
    for (auto& relation : node.relations)
        for (auto& part : relation.second)
            if (part)
                if (RecordedObject* found = find(*part, className))
                    return found;
    return nullptr;
}
} // namespace assemblyprocess

using namespace assemblyprocess;

TEST(AssemblyProcess, EveryKindBuiltNumberedClonedComparedFlattenedAndRoundTripped)
{
    auto process = everyKind();
    // Numbered in tree order as after reading.
    AssemblyProcess read;
    treeRoundTrip(*process, read);
    AssemblyOperation* root = read.getItsAssemblyOperation();
    ASSERT_NE(root, nullptr);
    const int kinds[] = {4, 5, 3, 3, 3, 8, 6, 7};
    for (int number = 1; number <= 8; ++number)
    {
        ASSERT_NE(root->findOperation(number), nullptr) << number;
        EXPECT_EQ(root->findOperation(number)->getType(), kinds[number - 1]) << number;
    }
    EXPECT_EQ(root->findOperation(9), nullptr);
    EXPECT_EQ(root->getUiOperationNumber(), 0);
    // The process number and its tight codes reach the tree and the start condition.
    EXPECT_EQ(root->findOperation(6)->getUiIdAP(), 12u);
    EXPECT_EQ(root->findOperation(6)->getItsTightCode(0)->getSCode(), "K1");
    EXPECT_EQ(read.getItsStartCondition()->getUiIdAP(), 12u);
    EXPECT_EQ(read.getItsStartCondition()->getItsAssemblyProcess(), &read);
    // The children read after the root was attached are linked too.
    auto* readStart = dynamic_cast<StartConditionCplx*>(read.getItsStartCondition());
    ASSERT_NE(readStart, nullptr);
    for (StartCondition* child : readStart->getItsStartCondition())
        EXPECT_EQ(child->getItsAssemblyProcess(), &read);

    // Numbering the source the same way makes the two equal, identifier included.
    unsigned counter = 0;
    process->getItsAssemblyOperation()->numberOperations(counter);
    process->getItsStartCondition()->setUiIdAP(12);
    EXPECT_TRUE(read == *process);

    AssemblyProcess copy(*process);
    EXPECT_TRUE(copy == *process);
    EXPECT_EQ(*copy.getItsUniqueIdentifier(), *process->getItsUniqueIdentifier());
    copy.setUiDateTime(77);
    EXPECT_TRUE(copy == *process);
    AssemblyProcess other;
    other = *process;
    EXPECT_TRUE(other == *process);
    other.getItsUniqueIdentifier()->generate();
    EXPECT_FALSE(other == *process);
    EXPECT_TRUE(other.isSameContent(*process));
    other.getItsPostCondition()->setSComment("changed");
    EXPECT_FALSE(other.isSameContent(*process));

    // Flattened copies: the nested sequence of outputs joins the root's; the
    // nested post sequence joins the outer one; the AND free of one child disappears.
    std::unique_ptr<AssemblyOperation> flatTree(process->getItsAssemblyOperation()->cloneFlattened(nullptr));
    EXPECT_EQ(flatTree->getNbOfChildren(), 5);
    EXPECT_EQ(flatTree->getNbOfSimpleOperations(), 8);
    std::unique_ptr<PostCondition> flatPost(process->getItsPostCondition()->cloneFlattened(nullptr));
    EXPECT_EQ(flatPost->getNbOfChildren(), 4);
    EXPECT_EQ(process->getItsPostCondition()->getNbOfChildren(), 3);
    EXPECT_EQ(process->getItsPostCondition()->getNbOfSimplePostConditions(), 4);
    EXPECT_EQ(process->getItsPostCondition()->getNbOfPostConditions(), 5);
    std::unique_ptr<StartCondition> flatStart(process->getItsStartCondition()->cloneFlattened(nullptr));
    ASSERT_EQ(flatStart->getNbOfChildren(), 3);
    EXPECT_EQ(static_cast<StartConditionCplx*>(flatStart.get())->getItsStartCondition().back()->getType(), 6);

    // A default process: ten empty tight codes, an identity of its own.
    AssemblyProcess a, b;
    EXPECT_FALSE(*a.getItsUniqueIdentifier() == *b.getItsUniqueIdentifier());
    EXPECT_EQ(a.getItsTightCode(10), nullptr);
    EXPECT_FALSE(a.setItsTightCode(10, TightCode()));
    EXPECT_EQ(a.toString(), "AP: \r\n- uiId: 0\r\n- sName: \r\n");
}

TEST(AssemblyProcess, SettersReplaceWithoutLeakOrDoubleDelete)
{
    AssemblyProcess p;
    p.setItsAssemblyOperation(new AOCplxParallel());
    p.setItsAssemblyOperation(new AOTightening());
    p.setItsAssemblyOperation(p.getItsAssemblyOperation());
    p.setItsPostCondition(new PostConditionRepeat());
    p.setItsPostCondition(new PostConditionLockTool());
    p.setItsPostCondition(p.getItsPostCondition());
    p.setItsStartCondition(new StartByNumber());
    p.setItsStartCondition(new StartByIdent());
    p.setItsStartCondition(p.getItsStartCondition());
    EXPECT_EQ(p.getItsAssemblyOperation()->getType(), 3);
    EXPECT_EQ(p.getItsPostCondition()->getType(), 5);
    EXPECT_EQ(p.getItsStartCondition()->getType(), 4);
    // A condition moved to another process leaves the first one.
    AssemblyProcess q;
    StartCondition* moved = p.getItsStartCondition();
    q.setItsStartCondition(moved);
    EXPECT_EQ(p.getItsStartCondition(), nullptr);
    EXPECT_EQ(moved->getItsAssemblyProcess(), &q);
    // Deleting the condition clears the process's pointer.
    auto* owned = new StartByNumber();
    p.setItsStartCondition(owned);
    delete owned;
    EXPECT_EQ(p.getItsStartCondition(), nullptr);
    // Assigning a process without a start condition clears the target's.
    AssemblyProcess empty;
    q = empty;
    EXPECT_EQ(q.getItsStartCondition(), nullptr);
    p.setDefaultValues();
    EXPECT_EQ(p.getItsAssemblyOperation(), nullptr);
}

TEST(AssemblyProcess, BadDocumentsKeepDefaultsLogAndReadTheRest)
{
    auto source = everyKind();
    struct Case
    {
        const char* name;
        std::function<void(RecordedObject&)> spoil;
        std::function<void(AssemblyProcess&)> check;
        const char* line;
    } cases[] = {
        {"unknown class of the root",
         [](RecordedObject& d) { find(d, "AOCplxSequential")->className = "AOFoo"; },
         [](AssemblyProcess& p)
         {
             EXPECT_EQ(p.getItsAssemblyOperation(), nullptr);
             EXPECT_NE(p.getItsPostCondition(), nullptr);
         },
         nullptr},
        {"unknown child class", [](RecordedObject& d) { find(d, "AOUserMessage")->className = "Nothing"; },
         [](AssemblyProcess& p) { EXPECT_EQ(p.getItsAssemblyOperation()->getNbOfSimpleOperations(), 7); },
         nullptr},
        {"child under the wrong role",
         [](RecordedObject& d)
         {
             for (auto& relation : d.relations)
                 if (relation.first == "itsPostCondition")
                     relation.first = "itsStartConditionX";
         },
         [](AssemblyProcess& p)
         {
             EXPECT_EQ(p.getItsPostCondition(), nullptr);
             EXPECT_NE(p.getItsStartCondition(), nullptr);
         },
         nullptr},
        {"post condition named as a start condition",
         [](RecordedObject& d)
         {
             for (auto& relation : d.relations)
                 if (relation.first == "itsStartCondition")
                     relation.second.front()->className = "PostConditionRepeat";
         },
         [](AssemblyProcess& p) { EXPECT_EQ(p.getItsStartCondition(), nullptr); }, nullptr},
        {"output event out of range",
         [](RecordedObject& d) { find(d, "AOSetOutput")->attributes.values["eOutputEvent"] = int32_t(389); },
         [](AssemblyProcess& p)
         {
             EXPECT_EQ(
                 static_cast<AOSetOutput*>(p.getItsAssemblyOperation()->findOperation(7))->getEOutputEvent(),
                 134);
         },
         "Reading Error param : eOutputEvent set to default value : IO_OUT_EXTERNAL_AP_BIT_0"},
        {"identifier source out of range",
         [](RecordedObject& d) { find(d, "AOIdentifier")->attributes.values["eSource"] = int32_t(11); },
         [](AssemblyProcess& p) {
             EXPECT_EQ(
                 static_cast<AOIdentifier*>(p.getItsAssemblyOperation()->findOperation(1))->getESource(), 0);
         },
         "Reading Error param : eSource set to default value : IDENT_SOURCE_UNKNOWN"},
        {"input event out of range",
         [](RecordedObject& d) { find(d, "AOSenseInput")->attributes.values["eInputEvent"] = int32_t(272); },
         [](AssemblyProcess& p)
         {
             EXPECT_EQ(
                 static_cast<AOSenseInput*>(p.getItsAssemblyOperation()->findOperation(6))->getEInputEvent(),
                 85);
         },
         "Reading Error param : eInputEvent set to default value : IO_IN_EXTERNAL_AP_BIT_0"},
        {"start source out of range",
         [](RecordedObject& d) { find(d, "StartByNumber")->attributes.values["eSource"] = int32_t(-1); },
         nullptr, "Reading Error param : eSource set to default value : SOURCE_IO"},
        {"start input event out of range",
         [](RecordedObject& d)
         { find(d, "StartByInputEvent")->attributes.values["eInputEvent"] = int32_t(272); },
         nullptr, "Reading Error param : eInputEvent set to default value : IO_IN_EXTERNAL_AP_BIT_0"},
        {"trigger output out of range",
         [](RecordedObject& d)
         { find(d, "TriggerOutput")->attributes.values["eOutputEvent"] = int32_t(400); },
         nullptr, "Reading Error param : eOutputEvent set to default value : IO_OUT_EXTERNAL_AP_BIT_0"},
        {"post output out of range",
         [](RecordedObject& d)
         { find(d, "PostConditionSetOutput")->attributes.values["eOutputEvent"] = int32_t(389); },
         nullptr, "Reading Error param : eOutputEvent set to default value : IO_OUT_EXTERNAL_AP_BIT_0"},
        {"missing process number", [](RecordedObject& d) { d.attributes.values.erase("uiId"); },
         [](AssemblyProcess& p)
         {
             EXPECT_EQ(p.getUiId(), 0u);
             EXPECT_EQ(p.getSName(), "every kind");
         },
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto doc = recordObject(*source);
        c.spoil(*doc);
        AssemblyProcess read;
        const std::string log = loggedBy([&] { replayObject(*doc, read); });
        if (c.check)
            c.check(read);
        if (c.line)
        {
            EXPECT_TRUE(mentions(log, c.line)) << log;
        }
        // The rest is read all the same.
        EXPECT_EQ(read.getSName(), "every kind");
    }
}

TEST(AssemblyProcess, TriggerOutputDefaultIsTheSameNewAndRead)
{
    StartByInputEvent::TriggerOutput fresh;
    EXPECT_EQ(fresh.getEOutputEvent(), 134);
    // A stored output keeps its value, 0 included; a missing key reads as a new one.
    for (int32_t stored : {0, 388, 134})
    {
        StartByInputEvent::TriggerOutput t;
        t.setEOutputEvent(stored);
        StartByInputEvent::TriggerOutput back;
        treeRoundTrip(t, back);
        EXPECT_EQ(back.getEOutputEvent(), stored);
    }
    auto doc = recordObject(fresh);
    doc->attributes.values.erase("eOutputEvent");
    StartByInputEvent::TriggerOutput missing;
    missing.setEOutputEvent(5);
    replayObject(*doc, missing);
    EXPECT_EQ(missing.getEOutputEvent(), 134);
}

TEST(AssemblyProcess, DeepNestingAndTrayExtremesReadBackSafely)
{
    AssemblyProcess process;
    AOCplxSequential* root = new AOCplxSequential();
    AssemblyOpCplx* level = root;
    // Far past the frames' 32 levels; a copy sets the codes down each level's subtree,
    // so the depth costs its square (300 took 1.5 s under ThreadSanitizer).
    for (int depth = 0; depth < 150; ++depth)
    {
        auto* next = depth % 2 ? static_cast<AssemblyOpCplx*>(new AOCplxSequential())
                               : static_cast<AssemblyOpCplx*>(new AOCplxParallel());
        level->addItsAssemblyOperation(next);
        level = next;
    }
    AOTightening* t = tight(1);
    t->getItsSocketConfirm()->setESocketConfirmType(1);
    for (uint8_t addr : {uint8_t(0), uint8_t(255)})
    {
        SocketsByAddr tray(addr);
        tray.addSocket(0);
        tray.addSocket(255);
        tray.addSocket(1);
        t->getItsSocketConfirm()->getItsSocketsCollection()->addItsSocketsByAddr(addr, tray);
    }
    level->addItsAssemblyOperation(t);
    process.setItsAssemblyOperation(root);
    AssemblyProcess read;
    treeRoundTrip(process, read);
    ASSERT_NE(read.getItsAssemblyOperation(), nullptr);
    EXPECT_EQ(read.getItsAssemblyOperation()->getNbOfSimpleOperations(), 1);
    ASSERT_NE(read.getItsAssemblyOperation()->findOperation(1), nullptr);
    // A one-child group gives way to a copy of its child's subtree.
    std::unique_ptr<AssemblyOperation> flat(read.getItsAssemblyOperation()->cloneFlattened(nullptr));
    EXPECT_EQ(flat->getType(), 2);
    EXPECT_EQ(flat->getNbOfSimpleOperations(), 1);
    EXPECT_EQ(read.getSocketsCollections().size(), 1u);
}
