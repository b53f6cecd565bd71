/*
 * Implements a group of assembly operations that owns its children in a list and mirrors that list
 * in a chain of next and previous pointers. Many calls are answered by walking the children, as a
 * sum, a maximum, a first match or a setting passed down, and nested groups repeat the walk below
 * them. Whatever changes the list must also change the chain, and a child leaves both before it is
 * ended. A group whose tightenings all sit on one tight unit can be handed to the runner's
 * sequencer, which from then on also receives the batch commands. At the end the group fixes its
 * own status first and reports it afterwards.
 */
#include "AssemblyOpCplx.h"

#include "AOCplxParallel.h"
#include "AOCplxSequential.h"
#include "AOIdentifier.h"
#include "AOSenseInput.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "IAssemblyRunner.h"
#include "ITUSequencer.h"
#include "Serializer.h"
#include "SiblingChain.h"
#include "SocketsByAddr.h"

#include <algorithm>

namespace
{
const char* const kFile = "AssemblyOpCplx";

// Accessors through which the generic sibling chain functions reach the pointers of an operation,
// so that those templates need no knowledge of the class.
struct OperationLinks
{
    static AssemblyOperation* next(AssemblyOperation* n) { return n->getItsNext(); }
    static AssemblyOperation* previous(AssemblyOperation* n) { return n->getItsPrevious(); }
    static void setNext(AssemblyOperation* n, AssemblyOperation* v) { n->setItsNext(v); }
    static void setPrevious(AssemblyOperation* n, AssemblyOperation* v) { n->setItsPrevious(v); }
};
} // namespace

AssemblyOpCplx::AssemblyOpCplx(int32_t type, IOxfActive* thread, int32_t ordered)
    : AssemblyOperation(type, thread), bOrderedChildren(ordered)
{
    // Groups carry the number 0; numberOperations sets it again after it has numbered the
    // children.
    uiOperationNumber = 0;
}

AssemblyOpCplx::~AssemblyOpCplx()
{
    cleanUpRelations();
}

// The group takes ownership of the child. Null is ignored, so no null enters the list here and the
// loops over the children can dereference without a test.
void AssemblyOpCplx::addItsAssemblyOperation(AssemblyOperation* child)
{
    if (!child)
        return;
    child->setItsParent(this);
    siblingchain::append<OperationLinks>(itsFirstChild, itsLastChild, child);
    itsAssemblyOperation.push_back(child);
}

void AssemblyOpCplx::unlinkFromChain(AssemblyOperation* child)
{
    siblingchain::unlink<OperationLinks>(itsFirstChild, itsLastChild, child);
}

// Takes the child out without ending it, so ownership passes to the caller. A pointer that is not
// in the list changes nothing.
void AssemblyOpCplx::removeItsAssemblyOperation(AssemblyOperation* child)
{
    auto it = std::find(itsAssemblyOperation.begin(), itsAssemblyOperation.end(), child);
    if (it == itsAssemblyOperation.end())
        return;
    itsAssemblyOperation.erase(it);
    // The child's own links belong to this chain only while this group is its parent. If it has
    // already been added to another group, its next and previous point to siblings there, and
    // unlinking through them would damage that chain. The chain here is then rebuilt from the
    // remaining list, which is why the erase comes first.
    if (child->getItsParent() == this)
        unlinkFromChain(child);
    else
        relinkChain();
}

void AssemblyOpCplx::deleteItsAssemblyOperation(AssemblyOperation* child)
{
    auto it = std::find(itsAssemblyOperation.begin(), itsAssemblyOperation.end(), child);
    if (!child || it == itsAssemblyOperation.end())
        return;
    // List and chain let go of the child before endChild, because the child may be deleted there
    // and its links could no longer be read.
    itsAssemblyOperation.erase(it);
    unlinkFromChain(child);
    endChild(child);
}

// The list order decides; first, last and the links between the children are derived from it.
void AssemblyOpCplx::relinkChain()
{
    siblingchain::rebuild<OperationLinks>(itsAssemblyOperation, itsFirstChild, itsLastChild);
}

void AssemblyOpCplx::setParentOfChildren()
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setItsParent(this);
}

// Ends a child that has already left list and chain. One whose statechart runs gets a terminate
// event, since deleting it directly would leave queued events pointing at freed memory; one that
// never started is deleted at once. The caller must not use the pointer afterwards.
void AssemblyOpCplx::endChild(AssemblyOperation* child)
{
    child->setItsParent(nullptr);
    if (child->isStatechartStarted())
    {
        // Its queued events may still arrive before the terminate: they must not
        // reach this operation any more.
        child->setItsAPRunner(nullptr);
        child->sendTerminateAP();
    }
    else
    {
        delete child;
    }
}

void AssemblyOpCplx::cleanUpRelations()
{
    std::list<AssemblyOperation*> children;
    // The swap empties the member list before the first child ends, so a call that comes back into
    // this group meanwhile finds no children.
    children.swap(itsAssemblyOperation);
    itsFirstChild = nullptr;
    itsLastChild = nullptr;
    for (AssemblyOperation* child : children)
    {
        // A started child outlives this loop while its siblings may already be deleted, so it must
        // not keep pointers to them.
        child->setItsNext(nullptr);
        child->setItsPrevious(nullptr);
        endChild(child);
    }
}

bool AssemblyOpCplx::isAnyChildWorkBegun() const
{
    for (const AssemblyOperation* child : itsAssemblyOperation)
        if (child->isWorkBegun())
            return true;
    return false;
}

// Tells whether the newest tightening of this group was made with the given pset. The batch
// counters of all children added up give the execution order of the newest bolt: with counters 2
// and 1 the sum is 3, and the pset matches if one of its bolts has execution order 3. Nested
// groups add to the sum, but their bolts are not searched.
bool AssemblyOpCplx::isPsetLastTightened(int psetId)
{
    if (psetId < 1)
        return false;
    const unsigned counter = getBatchCounter();
    for (AssemblyOperation* child : itsAssemblyOperation)
    {
        // This test must come before the cast below, which is unchecked.
        if (!isTightening(child))
            continue;
        auto* t = static_cast<AOTightening*>(child);
        if (t->getIPsetId() != psetId)
            continue;
        for (unsigned i = 0; i < t->getUiBatchCounter(); ++i)
        {
            const AOTightening::BoltStatus* bolt = t->getBoltStatus(i);
            if (bolt && bolt->getUiExeOrder() == counter)
                return true;
        }
    }
    return false;
}

bool AssemblyOpCplx::startStatechart()
{
    // In the loop the child's call stands to the left of &&, so each child is started even after
    // an earlier one has failed. The other way round, the first failure would keep the rest from
    // starting.
    bool all = AssemblyOperation::startStatechart();
    for (AssemblyOperation* child : itsAssemblyOperation)
        all = child->startStatechart() && all;
    return all;
}

int AssemblyOpCplx::countPsetUsage(int psetId)
{
    int sum = 0;
    for (AssemblyOperation* child : itsAssemblyOperation)
        sum += child->countPsetUsage(psetId);
    return sum;
}

void AssemblyOpCplx::convertMulti2MonoSockets()
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->convertMulti2MonoSockets();
}

// The first child that knows a job sequence fills both outputs, and later children are not asked.
bool AssemblyOpCplx::getJobSequence(unsigned& apId, unsigned& jobSequenceNb)
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        if (child->getJobSequence(apId, jobSequenceNb))
            return true;
    return false;
}

void AssemblyOpCplx::setActiveThread(IAssemblyRunner* runner)
{
    setThread(runner ? runner->getRunnerThread() : nullptr, false);
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setActiveThread(runner);
}

AssemblyOperation* AssemblyOpCplx::findTighteningForExeOrder(int exeOrder)
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        if (AssemblyOperation* found = child->findTighteningForExeOrder(exeOrder))
            return found;
    return nullptr;
}

// Finds only operations that are not groups. A nested group is searched but never returned, and
// its own number is not compared, so looking for 0 does not stop at a group.
AssemblyOperation* AssemblyOpCplx::findOperation(int number)
{
    for (AssemblyOperation* child : itsAssemblyOperation)
    {
        if (child->isComplex())
        {
            if (AssemblyOperation* found = child->findOperation(number))
                return found;
        }
        else if (child->getUiOperationNumber() == number)
        {
            return child;
        }
    }
    return nullptr;
}

int AssemblyOpCplx::getNbOfSimpleOperations()
{
    int sum = 0;
    for (AssemblyOperation* child : itsAssemblyOperation)
        sum += child->getNbOfSimpleOperations();
    return sum;
}

// For an unknown number the result is false and the three outputs keep the values the caller gave
// them.
bool AssemblyOpCplx::getStatus(int number, int& overall, unsigned& counter, unsigned& size)
{
    AssemblyOperation* op = findOperation(number);
    return op ? op->getStatus(number, overall, counter, size) : false;
}

int AssemblyOpCplx::getMaxExeOrder()
{
    int highest = 0;
    for (AssemblyOperation* child : itsAssemblyOperation)
        highest = std::max(highest, child->getMaxExeOrder());
    return highest;
}

// Gives the mode shared by the direct tightenings, and 2 if they differ or if there are none.
// Modes 1 and 1 give 1, modes 0 and 1 give 2.
int AssemblyOpCplx::getBatchMode()
{
    // -1 stands for no tightening seen yet and does not leave this method.
    int mode = -1;
    for (AssemblyOperation* child : itsAssemblyOperation)
    {
        if (child->getClassName() != "AOTightening")
            continue;
        const int childMode = child->getBatchMode();
        if (mode == -1)
            mode = childMode;
        else if (childMode != mode)
            return 2;
    }
    return mode == -1 ? 2 : mode;
}

unsigned AssemblyOpCplx::getBatchCounter()
{
    unsigned sum = 0;
    for (AssemblyOperation* child : itsAssemblyOperation)
        sum += child->getBatchCounter();
    return sum;
}

unsigned AssemblyOpCplx::getBatchSize()
{
    unsigned sum = 0;
    for (AssemblyOperation* child : itsAssemblyOperation)
        sum += child->getBatchSize();
    return sum;
}

// Finds the longest unbroken run of tightenings. The order tightening, tightening, input,
// tightening gives runs of 2 and 1, so the result is 2 unless the input itself reports more. A
// nested group breaks the run and counts with its own maximum; its tightenings are not joined to
// those beside it.
int AssemblyOpCplx::getMaxNbOfConsecutiveTightenings()
{
    int highest = 0;
    int run = 0;
    for (AssemblyOperation* child : itsAssemblyOperation)
    {
        if (isTightening(child))
        {
            ++run;
        }
        else
        {
            highest = std::max(highest, child->getMaxNbOfConsecutiveTightenings());
            run = 0;
        }
        highest = std::max(highest, run);
    }
    return highest;
}

std::list<int> AssemblyOpCplx::getGeoLocPositionIds()
{
    std::list<int> ids;
    // Each child returns its list by value, so splice moves the nodes over without copying and
    // keeps the order of the children.
    for (AssemblyOperation* child : itsAssemblyOperation)
        ids.splice(ids.end(), child->getGeoLocPositionIds());
    return ids;
}

bool AssemblyOpCplx::usesPsetSelectionSource(const int& source)
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        if (child->usesPsetSelectionSource(source))
            return true;
    return false;
}

// Checks that the children are tightenings on one tight unit and not more than iMaxNbOfChildren.
// If both ids come in as -1, the first child sets them and counts as 1; otherwise the caller's ids
// are the measure and the first child is compared too. With a limit of 3 the fourth child gives
// false. The ids may already be changed when the result is false, and an empty group gives true
// with the ids untouched.
bool AssemblyOpCplx::isOnTightUnit(int& controllerId, int& tightUnitId)
{
    int count = 0;
    for (AssemblyOperation* child : itsAssemblyOperation)
    {
        if (!isTightening(child))
            return false;
        auto* t = static_cast<AOTightening*>(child);
        if (controllerId == -1 && tightUnitId == -1)
        {
            controllerId = t->getIControllerId();
            tightUnitId = t->getITightUnitId();
            count = 1;
            continue;
        }
        if (!t->isOnTightUnit(controllerId, tightUnitId))
            return false;
        if (++count > iMaxNbOfChildren)
            return false;
    }
    return true;
}

bool AssemblyOpCplx::isOneUnitGroup(const std::list<AssemblyOperation*>& tightenings, int limit)
{
    // The size test also protects front(), which is undefined on an empty list. A single
    // tightening does not count as a group.
    if (tightenings.size() < 2 || static_cast<int>(tightenings.size()) > limit)
        return false;
    // The cast is unchecked, so the list may hold only operations derived from AssemblyOpSimple.
    const auto* first = static_cast<const AssemblyOpSimple*>(tightenings.front());
    for (const AssemblyOperation* op : tightenings)
    {
        const auto* t = static_cast<const AssemblyOpSimple*>(op);
        if (t->getIControllerId() != first->getIControllerId() ||
            t->getITightUnitId() != first->getITightUnitId())
            return false;
    }
    return true;
}

void AssemblyOpCplx::lock()
{
    AssemblyOperation::lock();
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->lock();
}

void AssemblyOpCplx::unlock()
{
    AssemblyOperation::unlock();
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->unlock();
}

AssemblyOperation& AssemblyOpCplx::operator=(const AssemblyOperation& other)
{
    // Without this test, an assignment to itself would end the children before they could be
    // cloned.
    if (this == &other)
        return *this;
    // The old children end in any case. If the other operation is not a group, none replace them
    // and only the base part is copied. The clones go through addItsAssemblyOperation and so get
    // this group as parent and links of their own.
    cleanUpRelations();
    if (const auto* o = dynamic_cast<const AssemblyOpCplx*>(&other))
        for (const AssemblyOperation* child : o->itsAssemblyOperation)
            addItsAssemblyOperation(child->clone());
    AssemblyOperation::operator=(other);
    return *this;
}

bool AssemblyOpCplx::operator==(const AssemblyOperation& other) const
{
    if (this == &other)
        return true;
    if (other.getType() != getType())
        return false;
    const auto* o = dynamic_cast<const AssemblyOpCplx*>(&other);
    if (!o || !AssemblyOperation::operator==(other))
        return false;
    const auto& mine = itsAssemblyOperation;
    const auto& theirs = o->itsAssemblyOperation;
    if (mine.size() != theirs.size())
        return false;
    // With ordered children, position matters: A, B differs from B, A. Without, each child needs
    // an equal one somewhere in the other list.
    if (bOrderedChildren)
        return std::equal(mine.begin(), mine.end(), theirs.begin(),
                          [](const AssemblyOperation* a, const AssemblyOperation* b) { return *a == *b; });
    auto hasEqualIn = [](const AssemblyOperation* op, const std::list<AssemblyOperation*>& list)
    {
        for (const AssemblyOperation* candidate : list)
            if (*op == *candidate)
                return true;
        return false;
    };
    // One direction is not enough even with equal sizes: A, A against A, B passes this loop, and
    // the B is noticed only in the second one.
    for (const AssemblyOperation* child : mine)
        if (!hasEqualIn(child, theirs))
            return false;
    for (const AssemblyOperation* child : theirs)
        if (!hasEqualIn(child, mine))
            return false;
    return true;
}

// Besides the children, the helper is told whether the parent has the same type as this group, and
// it gets two callbacks, one to create an empty group and one to add a cloned child. createNew
// must therefore return an AssemblyOpCplx, since the cast does not check it.
AssemblyOperation* AssemblyOpCplx::cloneFlattened(AssemblyOpCplx* target) const
{
    return siblingchain::cloneFlattened<AssemblyOperation, AssemblyOpCplx>(
        itsAssemblyOperation, itsParent && itsParent->getType() == getType(), target,
        [this] { return static_cast<AssemblyOpCplx*>(createNew()); },
        [](AssemblyOpCplx* group, AssemblyOperation* child) { group->addItsAssemblyOperation(child); });
}

void AssemblyOpCplx::setJobSequenceNb(unsigned number)
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setJobSequenceNb(number);
}

std::string AssemblyOpCplx::toString() const
{
    std::string text = "[AOCplx: " + std::to_string(iType) + " ]";
    for (const AssemblyOperation* child : itsAssemblyOperation)
        text += child->toString();
    return text;
}

// Execution orders below 1 are ignored and do not reach the children.
void AssemblyOpCplx::rebuildBatchHistory(int removedExeOrder)
{
    if (removedExeOrder <= 0)
        return;
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->rebuildBatchHistory(removedExeOrder);
}

void AssemblyOpCplx::setERunningMode(const int& mode)
{
    eRunningMode = mode;
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setERunningMode(mode);
}

void AssemblyOpCplx::setUiIdAP(unsigned id)
{
    uiIdAP = id;
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setUiIdAP(id);
}

// Works the status out afresh from the children and stores it. One child that is not OK is enough
// for NOK; a group without children is OK.
int AssemblyOpCplx::computeOverAllStatus()
{
    iOverAllStatus = AO_OVERALL_OK;
    for (AssemblyOperation* child : itsAssemblyOperation)
        if (child->getIOverAllStatus() != AO_OVERALL_OK)
        {
            iOverAllStatus = AO_OVERALL_NOK;
            break;
        }
    return iOverAllStatus;
}

bool AssemblyOpCplx::setItsTightCode(unsigned index, const TightCode& code)
{
    // As in startStatechart, the child's call comes before &&, so a failure in one place does not
    // keep the code from the remaining children.
    bool all = AssemblyOperation::setItsTightCode(index, code);
    for (AssemblyOperation* child : itsAssemblyOperation)
        all = child->setItsTightCode(index, code) && all;
    return all;
}

// The counter is passed by reference through the whole tree, so the numbering runs on from one
// nested group to the next instead of restarting.
void AssemblyOpCplx::numberOperations(unsigned& counter)
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->numberOperations(counter);
    uiOperationNumber = 0;
}

void AssemblyOpCplx::setItsUniqueIdentifier(const UniqueIdentifier& id)
{
    AssemblyOperation::setItsUniqueIdentifier(id);
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setItsUniqueIdentifier(id);
}

// The qualified call bypasses this override, so the limit reaches the direct children but is not
// passed on by a nested group to its own.
void AssemblyOpCplx::setIMaxNbOfChildren(int limit)
{
    iMaxNbOfChildren = limit;
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->AssemblyOperation::setIMaxNbOfChildren(limit);
}

// The completion and overall status are set before the report, so whatever reacts to the report
// already reads the final values.
void AssemblyOpCplx::done()
{
    iCompletionStatus = AO_DONE;
    computeOverAllStatus();
    reportDone(getClassName().c_str());
}

// Unlike in done, the children are not asked: a failed group is NOK even if each of its children
// is OK. The same holds for aborted.
void AssemblyOpCplx::failed()
{
    iCompletionStatus = AO_FAILED;
    iOverAllStatus = AO_OVERALL_NOK;
    reportFailed(getClassName().c_str());
}

void AssemblyOpCplx::aborted()
{
    iCompletionStatus = AO_ABORTED;
    iOverAllStatus = AO_OVERALL_NOK;
    reportAborted(getClassName().c_str());
}

// True if each child has one of the two statuses, and so also true for a group without children.
bool AssemblyOpCplx::allChildrenHaveStatus(int32_t a, int32_t b) const
{
    for (const AssemblyOperation* child : itsAssemblyOperation)
        if (child->getICompletionStatus() != a && child->getICompletionStatus() != b)
            return false;
    return true;
}

AssemblyOperation* AssemblyOpCplx::firstRunningChild() const
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        if (child->getICompletionStatus() == AO_RUNNING)
            return child;
    return nullptr;
}

// Sends a batch command to one receiver only. Once a sequencer has taken the group over, it alone
// gets the command; otherwise it goes to the child chosen by batchTarget, and without such a child
// it is dropped.
void AssemblyOpCplx::forwardBatchCommand(void (ITUSequencer::*toSequencer)(),
                                         void (AssemblyOperation::*toChild)())
{
    if (itsSequencer)
    {
        (itsSequencer->*toSequencer)();
        return;
    }
    if (AssemblyOperation* target = batchTarget())
        (target->*toChild)();
}

void AssemblyOpCplx::onDecrement()
{
    forwardBatchCommand(&ITUSequencer::decrement, &AssemblyOperation::sendDecrement);
}

void AssemblyOpCplx::onIncrement()
{
    forwardBatchCommand(&ITUSequencer::increment, &AssemblyOperation::sendIncrement);
}

void AssemblyOpCplx::onResetCurrentBatch()
{
    forwardBatchCommand(&ITUSequencer::resetCurrentBatch, &AssemblyOperation::sendResetCurrentBatch);
}

void AssemblyOpCplx::onResetNumberOfRetries()
{
    forwardBatchCommand(&ITUSequencer::resetNumberOfRetries, &AssemblyOperation::sendResetNumberOfRetries);
}

// Gives another group the runner, thread, process id, child limit, identifier and tight codes of
// this one. The qualified calls store identifier and codes in the group alone, whereas
// setActiveThread also runs through its children.
void AssemblyOpCplx::prepareGroup(AssemblyOpCplx* group)
{
    group->setItsAPRunner(itsAPRunner);
    group->setActiveThread(itsAPRunner);
    group->setUiIdAP(uiIdAP);
    group->setIMaxNbOfChildren(iMaxNbOfChildren);
    group->AssemblyOperation::setItsUniqueIdentifier(itsUniqueIdentifier);
    for (unsigned i = 0; i < 10; ++i)
    {
        const TightCode code = tightCodeCopy(i);
        // A code with empty text is replaced by a default TightCode, so nothing else it holds is
        // carried over.
        group->AssemblyOperation::setItsTightCode(i, code.getSCode().empty() ? TightCode() : code);
    }
}

// Returns 0 if the group does not fit on one tight unit and must be run another way, 1 if the
// sequencer has started it, and -1 if the runner has no sequencer. The last case also sets
// bStartFailed.
int AssemblyOpCplx::handOverToSequencer()
{
    int controllerId = -1;
    int tightUnitId = -1;
    if (!isOnTightUnit(controllerId, tightUnitId))
        return 0;
    itsSequencer = itsAPRunner->getItsSequencer();
    if (itsSequencer)
    {
        itsSequencer->startOperation(this);
        return 1;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "start",
                "sequencer not found " << controllerId << " " << tightUnitId);
    bStartFailed = true;
    return -1;
}

// The list is copied into a vector because a list of AssemblyOperation pointers does not convert
// to a vector of Serializable pointers. The children are written in list order.
void AssemblyOpCplx::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> parts(itsAssemblyOperation.begin(), itsAssemblyOperation.end());
    s.writeRelationArray("itsAssemblyOperation", parts);
}

// The name only has to contain the class name, and the first match wins. A new class whose name
// contains one of those tested here must therefore be tested before it.
AssemblyOperation* AssemblyOpCplx::createChildByClassName(const std::string& name)
{
    auto has = [&name](const char* text) { return name.find(text) != std::string::npos; };
    if (has("AOTightening"))
        return new AOTightening();
    if (has("AOUserMessage"))
        return new AOUserMessage();
    if (has("AOCplxParallel"))
        return new AOCplxParallel();
    if (has("AOCplxSequential"))
        return new AOCplxSequential();
    if (has("AOIdentifier"))
        return new AOIdentifier();
    if (has("AOSetOutput"))
        return new AOSetOutput();
    if (has("AOResetOutput"))
        return new AOResetOutput();
    if (has("AOSenseInput"))
        return new AOSenseInput();
    return nullptr;
}

Serializable* AssemblyOpCplx::unserializeGetCompositionPointer(const std::string& roleName,
                                                               const std::string& className, int index,
                                                               bool& created)
{
    if (roleName != "itsAssemblyOperation")
        return AssemblyOperation::unserializeGetCompositionPointer(roleName, className, index, created);
    AssemblyOperation* child = createChildByClassName(className);
    if (!child)
        return nullptr;
    // The new child belongs to the group from here on, with parent and links set before its fields
    // are read, so the caller fills it but must not delete it.
    addItsAssemblyOperation(child);
    created = true;
    return child;
}

std::map<int, SocketsCollection> AssemblyOpCplx::getSocketsCollections()
{
    std::map<int, SocketsCollection> result;
    for (AssemblyOperation* child : itsAssemblyOperation)
        mergeSocketsCollections(result, child->getSocketsCollections());
    return result;
}

// Merges incoming into result on three levels: map key, address, socket. What is missing on the
// first two is copied whole, and below a common address only new sockets are added. Sockets 1, 2
// merged with 2, 3 give 1, 2, 3.
void AssemblyOpCplx::mergeSocketsCollections(std::map<int, SocketsCollection>& result,
                                             const std::map<int, SocketsCollection>& incoming)
{
    if (incoming.empty())
        return;
    if (result.empty())
    {
        result = incoming;
        return;
    }
    for (const auto& [key, collection] : incoming)
    {
        auto found = result.find(key);
        if (found == result.end())
        {
            result.emplace(key, collection);
            continue;
        }
        SocketsCollection& into = found->second;
        for (const SocketsByAddr* byAddr : collection.getItsSocketsByAddr())
        {
            SocketsByAddr* existing = into.getItsSocketsByAddr(byAddr->getUcAddr());
            if (!existing)
            {
                into.addItsSocketsByAddr(byAddr->getUcAddr(), *byAddr);
                continue;
            }
            // This is a copy taken before any socket is added, so the search below runs on a list
            // that does not change while existing grows.
            const SocketsByAddr::SocketList have = existing->getSocketsList();
            for (std::uint8_t socket : byAddr->getSocketsList())
                if (std::find(have.begin(), have.end(), socket) == have.end())
                    existing->addSocket(socket);
        }
    }
}

// Only the collections appear in the text, in ascending key order; the keys themselves are left
// out.
std::string AssemblyOpCplx::socketsCollectionsToString(const std::map<int, SocketsCollection>& collections)
{
    std::string text;
    for (const auto& entry : collections)
        text += "[" + entry.second.toString(false) + "]";
    return text;
}
