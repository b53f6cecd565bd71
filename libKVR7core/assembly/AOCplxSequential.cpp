/*
 * Runs operations in the order of the sibling chain, with itsCurrentOperation marking the child
 * started last. start offers the whole sequence to a sequencer and otherwise groups neighbouring
 * tightenings and starts the first child; from there childDone starts the next sibling until the
 * last one ends. Aborts and input events go to the current child, so that pointer must not outlive
 * the child it names.
 */
#include "AOCplxSequential.h"

#include "AOTightening.h"
#include "ITUSequencer.h"
#include "SiblingChain.h"

#include <algorithm>
#include <vector>

namespace
{
const char* const kFile = "AOCplxSequential";
}

AOCplxSequential::AOCplxSequential(IOxfActive* thread) : AssemblyOpCplx(KIND_CPLX_SEQUENTIAL, thread, 1) {}

AOCplxSequential::AOCplxSequential(const AOCplxSequential& other, IOxfActive* thread)
    : AOCplxSequential(thread)
{
    *this = other;
}

AOCplxSequential::~AOCplxSequential()
{
    itsCurrentOperation = nullptr;
}

void AOCplxSequential::setDefaultValues()
{
    *this = AOCplxSequential();
    // Assignment copies only the AssemblyOpCplx part and leaves this pointer as it was, so it is
    // reset separately.
    itsCurrentOperation = nullptr;
}

void AOCplxSequential::insertItsAssemblyOperationAfter(AssemblyOperation* after, AssemblyOperation* child)
{
    if (!child)
        return;
    child->setItsParent(this);
    siblingchain::insertAfter(itsAssemblyOperation, after, child);
    relinkChain();
}

void AOCplxSequential::deleteItsAssemblyOperation(AssemblyOperation* child)
{
    // Cleared before the base class removes the child, so that no later abort or input event
    // reaches it through this pointer.
    if (child == itsCurrentOperation)
        itsCurrentOperation = nullptr;
    AssemblyOpCplx::deleteItsAssemblyOperation(child);
}

bool AOCplxSequential::isConfigurationValid()
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        if (!child->isConfigurationValid())
            return false;
    return true;
}

// Adds up the counters up to and including the given child: with 3, 2 and 4, asking for the second
// gives 5. A null or unknown child gives the total, 9.
unsigned AOCplxSequential::getBatchCounterUntil(AssemblyOperation* until)
{
    unsigned sum = 0;
    for (AssemblyOperation* child : itsAssemblyOperation)
    {
        sum += child->getBatchCounter();
        if (child == until)
            break;
    }
    return sum;
}

bool AOCplxSequential::start()
{
    if (!itsAPRunner)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "start", "APRunner relation not set");
        bStartFailed = true;
        return false;
    }
    iCompletionStatus = AO_RUNNING;
    const int handedOver = handOverToSequencer();
    if (handedOver != 0)
        return handedOver > 0;
    // Must come before the first child is looked up, because grouping rebuilds the chain and may
    // put a new group at its head.
    groupConsecutiveTightenings();
    if (!itsFirstChild)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "start", "first child not found");
        bStartFailed = true;
        return false;
    }
    itsFirstChild->setItsAPRunner(itsAPRunner);
    if (itsFirstChild->trStart())
    {
        itsCurrentOperation = itsFirstChild;
        return true;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "start", "first child could not start");
    bStartFailed = true;
    return false;
}

void AOCplxSequential::groupConsecutiveTightenings()
{
    std::vector<AssemblyOperation*> chain;
    // The size limit ends the walk even if the sibling links form a circle.
    for (AssemblyOperation* op = itsFirstChild; op && chain.size() < itsAssemblyOperation.size();
         op = op->getItsNext())
        chain.push_back(op);

    std::list<AssemblyOperation*> items;
    std::list<AssemblyOperation*> run;
    std::vector<AOCplxSequential*> groups;
    // The casts rely on both arguments having passed isTightening, which holds for whatever enters
    // run.
    auto sameUnit = [](const AssemblyOperation* a, const AssemblyOperation* b)
    {
        const auto* x = static_cast<const AssemblyOpSimple*>(a);
        const auto* y = static_cast<const AssemblyOpSimple*>(b);
        return x->getIControllerId() == y->getIControllerId() && x->getITightUnitId() == y->getITightUnitId();
    };
    // Closes the current run: two or more operations become a group, a single one stays as it is,
    // and an empty run adds nothing.
    auto flush = [&]()
    {
        if (run.size() >= 2)
        {
            auto* group = new AOCplxSequential();
            prepareGroup(group);
            // The group gets its runner when its turn comes, from start or childDone just before
            // trStart.
            group->setItsAPRunner(nullptr);
            for (AssemblyOperation* op : run)
                group->addItsAssemblyOperation(op);
            items.push_back(group);
            groups.push_back(group);
        }
        else if (run.size() == 1)
        {
            items.push_back(run.front());
        }
        run.clear();
    };
    const bool grouping = iMaxNbOfChildren >= 2;
    for (AssemblyOperation* op : chain)
    {
        if (!grouping || !isTightening(op))
        {
            flush();
            items.push_back(op);
            continue;
        }
        // Comparing with the front is enough, since the members of a run share one unit.
        if (!run.empty() && !sameUnit(run.front(), op))
            flush();
        run.push_back(op);
        // A full run is closed at once. With a limit of 3, five neighbours of one unit become
        // groups of 3 and 2, while four become a group of 3 and a single operation.
        if (static_cast<int>(run.size()) >= iMaxNbOfChildren)
            flush();
    }
    // Closes the run that reaches the end of the chain, which no later operation would close.
    flush();

    itsAssemblyOperation = items;
    relinkChain();
    setParentOfChildren();
    // The groups' statecharts start only once list, chain and parents are in place.
    for (AOCplxSequential* group : groups)
        group->startStatechart();
}

void AOCplxSequential::childDone(AssemblyOperation* child)
{
    if (!child)
        return;
    if (child == itsLastChild)
    {
        sendDone();
        return;
    }
    AssemblyOperation* next = child->getItsNext();
    if (!next)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "childDone", "next sibling is NULL");
        sendFailure();
        return;
    }
    next->setItsAPRunner(itsAPRunner);
    // A child may finish while an abort is under way. The sequence then ends as aborted, and the
    // next child is marked aborted without being started.
    if (isIn(sAborting))
    {
        sendAborted();
        next->setICompletionStatus(AO_ABORTED);
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "childDone", "next sibling could not be started");
        return;
    }
    if (next->trStart())
        itsCurrentOperation = next;
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "childDone", "next sibling could not be started");
}

void AOCplxSequential::childFailed(AssemblyOperation* child)
{
    if (child)
        sendFailure();
}

void AOCplxSequential::childAborted(AssemblyOperation* child)
{
    // Aborts of children other than the current one do not end the sequence.
    if (child && child == itsCurrentOperation)
        sendAborted();
}

void AOCplxSequential::abort(bool flag1, bool flag2)
{
    if (itsSequencer)
    {
        itsSequencer->abortOperation(flag1, flag2);
        return;
    }
    // Without a running child there is nobody to answer the abort, so it completes here.
    if (!itsCurrentOperation || itsCurrentOperation->getICompletionStatus() != AO_RUNNING)
        sendAborted();
    else
        itsCurrentOperation->sendAbort(flag1, flag2);
}

AssemblyOperation* AOCplxSequential::batchTarget() const
{
    if (itsCurrentOperation && itsCurrentOperation->getICompletionStatus() == AO_RUNNING)
        return itsCurrentOperation;
    return nullptr;
}

bool AOCplxSequential::notifyInputEvent(const int& inputEvent, const int& scope, int spindleOrTUId,
                                        bool state)
{
    return itsCurrentOperation
               ? itsCurrentOperation->notifyInputEvent(inputEvent, scope, spindleOrTUId, state)
               : false;
}
