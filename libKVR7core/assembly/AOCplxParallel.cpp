/*
 * Starts a set of operations together and combines their results into one. start first offers the
 * whole set to a sequencer; if that does not take it, the children start one by one, with the
 * tightenings moved into a nested AOCplxParallel when they fit one unit. The ends come back
 * through childDone, childFailed and childAborted, which look at the completion status of the
 * whole set before this object reports its own end.
 */
#include "AOCplxParallel.h"

#include "AOTightening.h"
#include "ITUSequencer.h"

#include <set>
#include <utility>

namespace
{
const char* const kFile = "AOCplxParallel";
}

AOCplxParallel::AOCplxParallel(IOxfActive* thread) : AssemblyOpCplx(KIND_CPLX_PARALLEL, thread, 0) {}

AOCplxParallel::AOCplxParallel(const AOCplxParallel& other, IOxfActive* thread) : AOCplxParallel(thread)
{
    *this = other;
}

// A tightening with source 5 must be the only one, source 6 may repeat, and any other source may
// occur once per IPsetId. So the pairs (1, 3) and (1, 4) pass together, while (1, 3) twice fails
// at the insert. Children that are not tightenings are skipped.
bool AOCplxParallel::isConfigurationValid()
{
    bool valid = true;
    int count = 0;
    bool sawSource5 = false;
    std::set<std::pair<int, int>> seen;
    for (auto it = itsAssemblyOperation.begin(); valid && it != itsAssemblyOperation.end(); ++it)
    {
        if (!isTightening(*it))
            continue;
        auto* t = static_cast<AOTightening*>(*it);
        ++count;
        const int source = t->getEPsetSelectionSource();
        if (source == 5)
            sawSource5 = true;
        else if (source != 6 && !seen.insert({source, t->getIPsetId()}).second)
            valid = false;
        if (count > 1 && sawSource5)
            valid = false;
    }
    return valid;
}

bool AOCplxParallel::start()
{
    if (!itsAPRunner)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "start", "APRunner relation not set");
        bStartFailed = true;
        return false;
    }
    iCompletionStatus = AO_RUNNING;
    const int handedOver = handOverToSequencer();
    // Positive means the set was handed over, negative that this failed, and zero that the
    // children must be started here.
    if (handedOver != 0)
        return handedOver > 0;

    // A group is gathered only when the sequencer of one unit can take it whole;
    // otherwise every tightening starts on its own.
    std::list<AssemblyOperation*> tightenings;
    for (AssemblyOperation* child : itsAssemblyOperation)
        if (isTightening(child))
            tightenings.push_back(child);
    AOCplxParallel* group = nullptr;
    if (isOneUnitGroup(tightenings, iMaxNbOfChildren))
    {
        group = new AOCplxParallel();
        group->setItsParent(this);
        prepareGroup(group);
    }
    bool stopped = false;
    // The loop walks a copy, so a change to the member list during trStart cannot invalidate the
    // iterator.
    const std::list<AssemblyOperation*> children = itsAssemblyOperation;
    for (AssemblyOperation* child : children)
    {
        child->setItsAPRunner(itsAPRunner);
        if (group && isTightening(child))
        {
            child->setItsParent(group);
            group->itsAssemblyOperation.push_back(child);
            continue;
        }
        if (!child->trStart())
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "start", "children could not start");
            stopped = true;
            break;
        }
    }
    if (stopped)
    {
        if (group)
        {
            // The tightenings are still in this object's own list here; emptying the group's list
            // first leaves the deleted group without pointers to them.
            group->itsAssemblyOperation.clear();
            setParentOfChildren();
            delete group;
        }
        bStartFailed = true;
        return false;
    }
    if (!group)
        return true;
    // The tightenings leave this list only after the other children have started, and the group
    // takes their place: T1, X, T2 becomes X, group.
    for (AssemblyOperation* child : tightenings)
        itsAssemblyOperation.remove(child);
    relinkChain();
    group->relinkChain();
    addItsAssemblyOperation(group);
    group->startStatechart();
    if (group->trStart())
        return true;
    bStartFailed = true;
    return false;
}

void AOCplxParallel::childDone(AssemblyOperation* child)
{
    if (child && allChildrenHaveStatus(AO_DONE, AO_DONE))
        sendDone();
}

void AOCplxParallel::childFailed(AssemblyOperation* child)
{
    if (!child)
        return;
    if (iCompletionStatus != AO_FAILED)
    {
        // Set before the loop, so a childFailed that arrives while the others are being told skips
        // the broadcast instead of starting another.
        iCompletionStatus = AO_FAILED;
        for (AssemblyOperation* other : itsAssemblyOperation)
            if (other != child)
                other->sendFailure();
    }
    if (allChildrenHaveStatus(AO_FAILED, AO_DONE))
        sendFailure();
}

void AOCplxParallel::childAborted(AssemblyOperation* child)
{
    if (child && allChildrenHaveStatus(AO_ABORTED, AO_DONE))
        sendAborted();
}

void AOCplxParallel::abort(bool flag1, bool flag2)
{
    if (itsSequencer)
    {
        itsSequencer->abortOperation(flag1, flag2);
        return;
    }
    bool sent = false;
    for (AssemblyOperation* child : itsAssemblyOperation)
        if (child->getICompletionStatus() == AO_RUNNING)
        {
            child->sendAbort(flag1, flag2);
            sent = true;
        }
    // With no running child nobody would report back, so the abort completes at once.
    if (!sent)
        sendAborted();
}

bool AOCplxParallel::notifyInputEvent(const int& inputEvent, const int& scope, int spindleOrTUId, bool state)
{
    bool answer = false;
    for (AssemblyOperation* child : itsAssemblyOperation)
    {
        if (child->getICompletionStatus() != AO_RUNNING)
            continue;
        answer = child->notifyInputEvent(inputEvent, scope, spindleOrTUId, state);
        if (answer)
            break;
    }
    return answer;
}
