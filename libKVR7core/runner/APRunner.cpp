/*
 * Turns requests and listener calls for one tightening unit into events handled on the runner's
 * own thread, and publishes the state of the assembly process it holds. Many requests just test
 * the running mode and queue an event, while queries and input events go straight to the process
 * or the sequencer. The process lock keeps the held process from being deleted while another
 * thread reads it. INIT_Subscription looks up the services that sendINITSubscriptionDone needs to
 * take over the unit's settings. Destruction goes the other way: unsubscribe, end the tree on the
 * runner's thread, then stop the loop.
 */
#include "APRunner.h"

#include "AssemblyEvents.h"
#include "AssemblyOperation.h"
#include "AssemblyProcess.h"
#include "EvolutiveTUID.h"
#include "IDataCollector.h"
#include "IFileSystemManagerForITM.h"
#include "IGeoLocManager.h"
#include "IIOCommandAPI.h"
#include "IPlatformConfigurator.h"
#include "IPsetSelector.h"
#include "ISubscriptionForTUMgr.h"
#include "ITUMgr.h"
#include "ITUSequencer.h"
#include "ITimeMeasurementMgr.h"
#include "IUsrInfoHandler.h"
#include "OMEvent.h"
#include "OMResourceGuard.h"
#include "TimeMeasure.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <vector>

namespace
{
const char* const kFile = "APRunner.cpp";

// One step of the runner's end on its thread; the waiting destructor owns the state.
struct EndStepState
{
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    bool drained = false;
};

class EndStep : public OMEvent
{
public:
    // The dispatcher casts on this id alone, so no other event sent to the helper may carry it.
    static constexpr short eventId = 32001;
    EndStep(EndStepState& state, bool release) : OMEvent(eventId), state(state), release(release) {}
    EndStepState& state;
    bool release;
};

// The identifier reset of a PSet selection, done on the runner's thread after
// the start that the selection asked for.
class ResetAtSelectionStep : public OMEvent
{
public:
    static constexpr short eventId = 32002;
    ResetAtSelectionStep() : OMEvent(eventId) {}
};

// Steps are repeated until the queue is empty after one; each step of a
// tree's end takes a round through the queue.
constexpr int kMaxEndSteps = 200;
// Passing this limit only causes a log entry; the wait itself then goes on without a limit.
constexpr auto kEndStepLimit = std::chrono::seconds(10);
} // namespace

// A second reactive object on the runner's thread. Its events share the queue with the runner's
// own and are handled one at a time with them, but the runner's statechart does not see them, so
// they work in whatever state it is.
class APRunner::EndHelper : public OMReactive
{
public:
    explicit EndHelper(APRunner& r) : OMReactive(&r.runnerThread), runner(r) {}
    int dispatchToStatechart() override
    {
        IOxfEvent* ev = getCurrentEvent();
        if (ev != nullptr && ev->getId() == ResetAtSelectionStep::eventId)
        {
            runner.resetIdentifiersAtPsetSelection();
            return 1;
        }
        if (ev == nullptr || ev->getId() != EndStep::eventId)
            return 0;
        auto* step = static_cast<EndStep*>(ev);
        // Only the first step of an end deletes the process; the later ones just look at the
        // queue.
        if (step->release)
            runner.deleteProcess();
        // Read after the deletion, so events that the deletion itself put into the queue count as
        // not drained.
        const bool drained = runner.runnerThread.getEventQueue().isEmpty();
        // Notifying with the mutex held matters: the waiting thread owns the state on its stack
        // and could otherwise see done, return and destroy the condition variable while it is
        // still being notified.
        std::lock_guard<std::mutex> lock(step->state.mutex);
        step->state.done = true;
        step->state.drained = drained;
        step->state.changed.notify_all();
        return 1;
    }
    APRunner& runner;
};

void APRunner::queueResetIdentifiersAtPsetSelection()
{
    endHelper->send(new ResetAtSelectionStep());
}

// Deletes the process on the runner's thread and waits until that thread's queue has run empty. It
// must not be called on the runner's thread, which would then wait for a step that only it can
// carry out.
void APRunner::endTreeOnOwnThread()
{
    for (int i = 0; i < kMaxEndSteps; ++i)
    {
        // A fresh state for each step, so done and drained from the round before cannot be taken
        // for the new answer.
        EndStepState state;
        endHelper->send(new EndStep(state, i == 0));
        std::unique_lock<std::mutex> lock(state.mutex);
        // The predicate covers an answer that came before the wait began as well as spurious
        // wake-ups.
        if (!state.changed.wait_for(lock, kEndStepLimit, [&] { return state.done; }))
        {
            logError("~APRunner", "the runner's thread does not answer");
            // The step still refers to this frame.
            state.changed.wait(lock, [&] { return state.done; });
            return;
        }
        // If step 0 leaves two events in the queue, it reports drained as false. Step 1 is then
        // queued behind them and answers after both were handled; if they queued nothing new, the
        // queue is empty and the loop ends.
        if (state.drained)
            return;
    }
}

APRunner::APRunner() : APRunner(0, nullptr) {}

APRunner::APRunner(int evolutiveTUId, IPsetSelector* selector)
    : OMReactive(nullptr), endHelper(std::make_unique<EndHelper>(*this))
{
    // The base class is built before the member runnerThread exists, so it gets a null thread
    // first and the real one here.
    setThread(&runnerThread, false);
    // The runner is owned by whoever built it: terminating does not delete it.
    setDeleteOnTerminate(false);
    updateTUId(evolutiveTUId);
    for (std::atomic<bool>& entry : psetTable)
        entry = false;
    itsPsetSelector = selector;
}

APRunner::~APRunner()
{
    // Comes first so that the services stop calling the listeners before the parts that those
    // calls use are taken down.
    RESET_Subscription();
    // Called from another thread than the runner's. The held tree ends on the
    // runner's thread; then the loop is ended while every part of the runner
    // still exists. A thread never started has its queued events dropped here.
    if (threadStarted)
        endTreeOnOwnThread();
    else
        while (!runnerThread.getEventQueue().isEmpty())
            if (IOxfEvent* ev = runnerThread.getEventQueue().get())
                ev->destroy();
    // The loop has to end before the helper and the process go, since an event still being handled
    // could use either.
    runnerThread.cleanUpThread();
    endHelper.reset();
    setThread(nullptr, false);
    {
        // Does the deletion for a runner whose thread never started; after a normal end on the
        // thread the pointer is already null and the delete has no effect.
        OMResourceGuard<OMProtected> guard(getProcessLock());
        delete itsAssemblyProcess;
        itsAssemblyProcess = nullptr;
    }
    clearDynamicBatchSizes();
}

// Deletes the held process together with the events still queued for its operations. It runs on
// the runner's thread, so none of those events can be in the middle of being handled. Without a
// process it does nothing.
void APRunner::deleteProcess()
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (!itsAssemblyProcess)
        return;
    // The tree's own events (an abort on its way, a child's report) would
    // otherwise reach deleted operations.
    std::vector<AssemblyOperation*> pending;
    if (AssemblyOperation* root = itsAssemblyProcess->getItsAssemblyOperation())
        pending.push_back(root);
    while (!pending.empty())
    {
        // Walks the tree with a list of its own instead of recursion, so the depth of the tree
        // does not use up the stack. For a root with children A and B the order is root, B, A; it
        // does not matter, as each operation just has to be visited before the delete.
        AssemblyOperation* op = pending.back();
        pending.pop_back();
        runnerThread.cancelEvents(op);
        for (AssemblyOperation* child = op->getItsFirstChild(); child; child = child->getItsNext())
            pending.push_back(child);
    }
    delete itsAssemblyProcess;
    itsAssemblyProcess = nullptr;
}

void APRunner::logError(const char* function, const std::string& message) const
{
    if (Loggable::getLogLevel() >= Loggable::ERROR)
        logWithInfos(Loggable::ERROR, kFile, __LINE__, true, function, logPrefix, message);
}

void APRunner::logWarning(const char* function, const std::string& message) const
{
    if (Loggable::getLogLevel() >= Loggable::WARNING)
        logWithInfos(Loggable::WARNING, kFile, __LINE__, true, function, logPrefix, message);
}

void APRunner::updateTUId(int id)
{
    evolutiveTUId = id;
    int unit = 0;
    const bool ok = decodeEvolutiveTUID(static_cast<unsigned>(id), unit, groupNumber, toolNumber);
    tuNumber = unit;
    // Set before the result is tested, so the error below is already logged with the new numbers.
    logPrefix.setNumbers(tuNumber, groupNumber, toolNumber);
    if (!ok)
        logError("updateTUId", "decodeEvolutiveTUID failed !");
}

std::string APRunner::getName() const
{
    return "APRunner [TU" + std::to_string(tuNumber) + "]";
}

std::string APRunner::getDebugInfo()
{
    std::ostringstream out;
    out << "APRunner debug info\r\n"
        << "  TU=" << evolutiveTUId << "\r\n"
        << "  Controller=" << 0 << "\r\n"
        << "  PsetSource=" << psetSelectionSource.load() << "\r\n"
        << "  TURunningMode=" << runningMode.load() << "\r\n"
        << "  Statechart state :\r\n";
    // The substate only has a meaning inside sStarted, which is why the outer state is tested
    // first.
    if (rootState_subState == sStarted)
    {
        static const std::map<int, const char*> names = {{sIdle, "sIdle"},
                                                         {sAPRunning, "sAPRunning"},
                                                         {sAPAborting, "sAPAborting"},
                                                         {sAPCompleted, "sAPCompleted"}};
        auto it = names.find(sStarted_subState);
        if (it != names.end())
            out << "    Inside sStarted::" << it->second << "\r\n";
    }
    else
        out << "    Outside sStarted !\r\n";
    // Held while the process is turned into text, so the runner's thread cannot delete it halfway.
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (itsAssemblyProcess)
        out << itsAssemblyProcess->toString() << "\r\n";
    return out.str();
}

bool APRunner::startStatechart()
{
    const bool started = OMReactive::startStatechart();
    if (started)
    {
        // The thread starts only after the statechart did. The flag tells the destructor whether a
        // thread is there to answer its end steps; without it the destructor would wait for ever
        // on a thread that never ran.
        runnerThread.start();
        threadStarted = true;
    }
    return started;
}

bool APRunner::INIT_Subscription()
{
    bool allFound = true;
    // A missing service is logged and the search goes on, so one call names everything that is
    // absent and the services that were found are still used.
    auto missing = [&](const char* text)
    {
        logError("INIT_Subscription", text);
        allFound = false;
    };
    if (ITUMgr* mgr = ITUMgr::GetInstance())
        setItsITUMgr(mgr, mgr, mgr);
    else
        missing("itsITUMgr is NULL");
    itsITUMgr_TUCharacteristics = ITUMgr_TUCharacteristics::GetInstance();
    if (!itsITUMgr_TUCharacteristics)
        missing("itsITUMgr_TUCharacteristics is NULL");
    itsIDataCollector = IDataCollector::GetInstance();
    if (!itsIDataCollector)
        missing("itsIDataCollector is NULL !");
    itsIUsrInfoHandler = IUsrInfoHandler::GetInstance();
    if (!itsIUsrInfoHandler)
        missing("itsIUsrInfoHandler is NULL");
    identifierFacade.setItsIUsrInfoHandler(itsIUsrInfoHandler);
    if (ISubscriptionForTUMgr* tuMgr = ISubscriptionForTUMgr::GetInstance())
    {
        tuMgr->addTUMgrConfigListener(this);
        // The class is several listeners at once; the casts say which of them is being subscribed.
        // RESET_Subscription has to mirror these four lines.
        tuMgr->subscribe(static_cast<MachineListenerForManagingCycle*>(this));
        tuMgr->subscribe(static_cast<ListenerOnPsetManager*>(this));
        tuMgr->subscribe(static_cast<MachineListenerForCycle*>(this));
    }
    else
        missing("pISubscriptionForTUMgr is NULL");
    itsIIOCommandAPI = IIOCommandAPI::GetInstance();
    if (!itsIIOCommandAPI)
        missing("itsIIOCommandAPI interface is NULL");
    if (IPlatformConfigurator* platform = IPlatformConfigurator::GetInstance())
    {
        // The geolocation manager is optional: its absence counts as missing only when the
        // platform has the feature enabled.
        if (platform->isFeatureEnabled("INSTANTIATE_GeoLocManager"))
        {
            itsIGeoLocManager = IGeoLocManager::GetInstance();
            if (!itsIGeoLocManager)
                missing("itsIGeoLocManager interface is NULL");
        }
    }
    else
        missing("pIPlatformConfigurator is NULL");
    if (ITimeMeasurementMgr* measurements = ITimeMeasurementMgr::GetInstance())
    {
        itsTM_SelectPset = measurements->getTimeMeasure("APManager, PsetSelection");
        if (!itsTM_SelectPset)
            missing("itsTM_SelectPset is NULL");
    }
    else
        missing("pITimeMeasurementMgr is NULL");
    itsIFileSystemManagerForITM = IFileSystemManagerForITM::GetInstance();
    if (!itsIFileSystemManagerForITM)
        missing("IFileSystemManagerForITM is NULL");
    else
    {
        loadLastAPRun();
        loadIdentifierHandlerPsetMode();
    }
    if (ISubscriptionForWaitingAPEventCompletion* waiting =
            ISubscriptionForWaitingAPEventCompletion::GetInstance())
        waiting->subscribe(this);
    else
        missing("pISubscriptionForWaitingAPEventCompletion is NULL");
    const bool handlerSubscribed = identifierHandler.INIT_Subscription();
    return handlerSubscribed || allFound;
}

void APRunner::RESET_Subscription()
{
    if (ISubscriptionForTUMgr* tuMgr = ISubscriptionForTUMgr::GetInstance())
    {
        tuMgr->removeTUMgrConfigListener(this);
        tuMgr->unsubscribe(static_cast<MachineListenerForManagingCycle*>(this));
        tuMgr->unsubscribe(static_cast<ListenerOnPsetManager*>(this));
        tuMgr->unsubscribe(static_cast<MachineListenerForCycle*>(this));
    }
    else
        logError("RESET_Subscription", "pISubscriptionForTUMgr is NULL");
    if (ISubscriptionForWaitingAPEventCompletion* waiting =
            ISubscriptionForWaitingAPEventCompletion::GetInstance())
        waiting->unsubscribe(this);
    else
        logError("RESET_Subscription", "pISubscriptionForWaitingAPEventCompletion is NULL");
}

void APRunner::setItsITUMgr(ITUMgrConfig* config, IToolLockManager* toolLock, ISGCycle* cycle)
{
    itsITUMgr = config;
    itsToolLockManager = toolLock;
    itsSGCycle = cycle;
}

// Takes over the unit's settings as they are now, because the listener calls report later changes
// only. INIT_Subscription must have run before, as it sets itsITUMgr; without that the method logs
// and leaves everything as it was.
void APRunner::sendINITSubscriptionDone()
{
    if (!itsITUMgr)
    {
        logError("sendINITSubscriptionDone", "itsITUMgr is NULL");
        return;
    }
    runningMode = itsITUMgr->getRunningMode(tuNumber);
    previousRunningMode = runningMode.load();
    psetSelectionSource = itsITUMgr->getPsetSelectionSource(tuNumber);
    identifierHandlingFlag = itsITUMgr->isIdentifierHandlingEnabled(tuNumber);
    identifierActionsFlag = itsITUMgr->isIdentifierActionEnabled(tuNumber);
    // Fills the PSet table through the listener method itself, so the first list and later ones
    // are read in the same way.
    if (itsSGCycle)
        onPsetListChanged(tuNumber, itsSGCycle->getPsetListText(tuNumber));
}

// Compares the manager's settings with the copies held here and reacts to the differences. The
// unit in the argument is ignored: a call for another unit finds no difference for this one.
void APRunner::onTUMgrConfigChanged(int)
{
    if (!itsITUMgr)
        return;
    const int newMode = itsITUMgr->getRunningMode(tuNumber);
    if (newMode != runningMode)
    {
        // The argument must be worked out before runningMode is overwritten: it is true only when
        // the mode being left is AP.
        requestAPUnselect(runningMode == Enum_TU_RUNNING_MODE_AP);
        modeChangedFlag = true;
        previousRunningMode = runningMode.load();
        runningMode = newMode;
        checkAPAuthorized();
    }
    else if (newMode == Enum_TU_RUNNING_MODE_PSET &&
             itsITUMgr->getPsetSelectionSource(tuNumber) != psetSelectionSource)
    {
        // Sizes set under the old selection source do not carry over to the new one, and the
        // current selection is dropped with them.
        clearDynamicBatchSizes();
        requestAPUnselect(false);
    }
    // Stored after the comparison above; done earlier, a change of source would go unnoticed.
    psetSelectionSource = itsITUMgr->getPsetSelectionSource(tuNumber);
    const bool handling = itsITUMgr->isIdentifierHandlingEnabled(tuNumber);
    // Resets on the change from enabled to disabled only, not at each call while handling stays
    // disabled.
    if (!handling && identifierHandlingFlag)
        resetIdentifiers(false);
    identifierHandlingFlag = handling;
    identifierActionsFlag = itsITUMgr->isIdentifierActionEnabled(tuNumber);
    if (modeChangedFlag)
        clearUsrInfoFeatureAPAndPSet();
}

void APRunner::onPsetListChanged(int tightUnitId, const std::string& text)
{
    if (tightUnitId != tuNumber)
        return;
    // The text is the complete list, so PSets it no longer names must be cleared first. "1,5,,12"
    // leaves exactly 1, 5 and 12 set; the empty piece is skipped. An empty text clears the table.
    for (std::atomic<bool>& entry : psetTable)
        entry = false;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ',');)
    {
        if (piece.empty())
            continue;
        // The conversion to unsigned lets one comparison reject both ends: -1 becomes a very large
        // number and fails the test against kMaxPset.
        const unsigned value = static_cast<unsigned>(std::atoi(piece.c_str()));
        if (value <= static_cast<unsigned>(kMaxPset))
            psetTable[value] = true;
    }
}

void APRunner::sendSelectedCycle(int id, int psetId)
{
    if (id != evolutiveTUId)
        return;
    // Recorded in every running mode; batchResetSpecified and checkDeferredBatchReset compare
    // against it.
    currentCycle = psetId;
    if (runningMode == Enum_TU_RUNNING_MODE_PSET && itsITUMgr && itsITUMgr->getTUType(evolutiveTUId) == 8 &&
        reselectionFlag && itsPsetSelector)
    {
        // A named variable, as the selector takes the source by reference. The flag is cleared
        // afterwards, so one request leads to one reselection.
        int source = 3;
        itsPsetSelector->reselectPset(evolutiveTUId, psetId, source, true, itsITUMgr->getReselectionFlag());
        reselectionFlag = false;
    }
    if (itsTM_SelectPset)
        itsTM_SelectPset->TopEnd();
    else
        logError("sendSelectedCycle", "itsTM_SelectPset is NULL");
}

// Second half of a reset that batchResetSpecified put off. The reset is queued once the given PSet
// is the current one, and clearing the flag keeps it from being queued again.
void APRunner::checkDeferredBatchReset(int id, int psetId)
{
    if (id != evolutiveTUId || psetId != currentCycle || runningMode != Enum_TU_RUNNING_MODE_PSET ||
        !itsITUMgr || itsITUMgr->getTUType(evolutiveTUId) != 8 || !deferredBatchResetFlag)
        return;
    queue(new msgAPBatchResetSpecified(psetId));
    deferredBatchResetFlag = false;
}

void APRunner::onCycleReported(int id, int)
{
    if (id == evolutiveTUId)
        cycleSeenFlag = true;
}

void APRunner::onOrganizedAPEventFinished()
{
    queue(new msgOrganizedAPEventFinished());
}

void APRunner::releaseSequencer(ITUSequencer* sequencer)
{
    queue(new msgAPAbort(0, true, false, false));
    // compare_exchange_strong writes the value it found into its first argument when the
    // comparison fails, hence the copy. The pointer is cleared only if it still names this
    // sequencer, so a late release does not drop a newer one.
    ITUSequencer* expected = sequencer;
    itsSequencer.compare_exchange_strong(expected, nullptr);
    queue(new msgAPReinit());
}

void APRunner::queue(IOxfEvent* event)
{
    send(event);
}

// Builds and queues the event only in AP mode, and returns whether it did. The mode is tested when
// the event is queued, not when it is handled, so true means accepted and not carried out.
template <class Event, class... Args> bool APRunner::queueInAPMode(const Args&... args)
{
    if (runningMode != Enum_TU_RUNNING_MODE_AP)
        return false;
    queue(new Event(args...));
    return true;
}

bool APRunner::abortAP(int value, bool flag1, bool flag2, bool flag3)
{
    // Refused outside AP mode, and reported so: nothing is queued then.
    return queueInAPMode<msgAPAbort>(value, flag1, flag2, flag3);
}

bool APRunner::batchDecrement()
{
    return queueInAPMode<msgAPBatchDec>();
}

bool APRunner::batchIncrement()
{
    return queueInAPMode<msgAPBatchInc>();
}

bool APRunner::batchReset()
{
    return queueInAPMode<msgAPBatchReset>();
}

bool APRunner::batchDecrementSpecified(int psetId)
{
    return queueInAPMode<msgAPBatchDecSpecified>(psetId);
}

// AP mode takes any PSet. In PSet mode with currentCycle 4 and executedPset 3, a reset of 4 is
// queued at once, a reset of 3 is put off, and a reset of 7 is refused with false.
bool APRunner::batchResetSpecified(int psetId)
{
    if (runningMode == Enum_TU_RUNNING_MODE_AP)
    {
        queue(new msgAPBatchResetSpecified(psetId));
        return true;
    }
    if (runningMode == Enum_TU_RUNNING_MODE_PSET)
    {
        if (psetId == currentCycle)
        {
            queue(new msgAPBatchResetSpecified(psetId));
            return true;
        }
        if (psetId == executedPset)
        {
            // Reported as accepted though nothing is queued yet. The flag keeps no number;
            // checkDeferredBatchReset uses the PSet it is called with.
            deferredBatchResetFlag = true;
            return true;
        }
    }
    return false;
}

bool APRunner::resetNumberOfRetries()
{
    return queueInAPMode<msgAPResetNumberOfRetries>();
}

bool APRunner::selectPset(int value, int psetId, int& selectionSource, bool flag)
{
    return queueInAPMode<msgSelectPset>(psetId, selectionSource, value, flag);
}

// This and the next methods only queue, so the caller returns before the statechart reacts and may
// still be inside the operation that reports.
void APRunner::operationAborted()
{
    queue(new msgAPAborted());
}

void APRunner::operationDone()
{
    queue(new msgAPCompleted());
}

void APRunner::operationFailed()
{
    queue(new msgAPFailed());
}

void APRunner::requestReinit()
{
    queue(new msgAPReinit());
}

void APRunner::requestTerminate()
{
    queue(new msgTerminate());
}

bool APRunner::requestAPUnselect(bool workBegun)
{
    // An empty text in the event for selecting a process stands for the unselection. It is queued
    // in every running mode, unlike the requests above, because a mode change needs it too.
    queue(new msgAPInit(RhpBinary(), 2, true, workBegun));
    return true;
}

RhpBinary APRunner::getPendingText()
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    return pendingText;
}

bool APRunner::getPsetTable(int psetId) const
{
    // Both ends are included: 0 and kMaxPset are valid. Out of range counts as not existing and is
    // not logged, whereas the setter logs it.
    if (psetId < 0 || psetId > kMaxPset)
        return false;
    return psetTable[psetId];
}

void APRunner::setPsetTable(int psetId, bool exists)
{
    if (psetId < 0 || psetId > kMaxPset)
    {
        logError("setPsetTable", "Pset " + std::to_string(psetId) + " out of range");
        return;
    }
    psetTable[psetId] = exists;
}

void APRunner::setDynamicBatchSize(int psetId, int size)
{
    OMResourceGuard<OMProtected> guard(batchSizesLock);
    // emplace leaves an existing entry alone, so the old one has to go first: setting 10 and then
    // 3 for the same PSet must end with 3. Size 0 just removes the entry, which
    // getDynamicBatchSize reports as 0 again.
    dynamicBatchSizes.erase(psetId);
    if (size != 0)
        dynamicBatchSizes.emplace(psetId, DynamicBatchSize(psetId, size));
}

int APRunner::getDynamicBatchSize(int psetId) const
{
    OMResourceGuard<OMProtected> guard(batchSizesLock);
    auto it = dynamicBatchSizes.find(psetId);
    return it == dynamicBatchSizes.end() ? 0 : it->second.getIBatchSize();
}

void APRunner::clearDynamicBatchSizes()
{
    OMResourceGuard<OMProtected> guard(batchSizesLock);
    dynamicBatchSizes.clear();
}

// Hands out a copy made under the process lock, so the caller can use it after the runner's thread
// has replaced or deleted the original. On false the argument is left untouched.
bool APRunner::getCurrentAP(AssemblyProcess& copy)
{
    if (sStarted_subState == sIdle || runningMode != Enum_TU_RUNNING_MODE_AP)
        return false;
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (!itsAssemblyProcess)
        return false;
    copy = *itsAssemblyProcess;
    return true;
}

int APRunner::getCurrentAPNumber()
{
    if (sStarted_subState == sIdle || runningMode != Enum_TU_RUNNING_MODE_AP)
        return -1;
    OMResourceGuard<OMProtected> guard(getProcessLock());
    return itsAssemblyProcess ? static_cast<int>(itsAssemblyProcess->getUiId()) : -1;
}

// Answers for a process in sAPRunning only; while aborting or completed the result is false,
// whatever the operations say.
bool APRunner::isWorkBegun()
{
    if (runningMode != Enum_TU_RUNNING_MODE_AP || sStarted_subState != sAPRunning)
        return false;
    OMResourceGuard<OMProtected> guard(getProcessLock());
    AssemblyOperation* root = itsAssemblyProcess ? itsAssemblyProcess->getItsAssemblyOperation() : nullptr;
    return root && root->isWorkBegun();
}

// Goes to the process directly on the caller's thread and not through the queue, because the
// caller needs the result at once. The process lock keeps the tree in place meanwhile.
bool APRunner::notifyInputEvent(int& inputEvent, int& scope, int spindleOrTUId, bool state)
{
    if (runningMode != Enum_TU_RUNNING_MODE_AP || sStarted_subState != sAPRunning)
        return false;
    OMResourceGuard<OMProtected> guard(getProcessLock());
    return itsAssemblyProcess &&
           itsAssemblyProcess->notifyInputEvent(inputEvent, scope, spindleOrTUId, state);
}

int APRunner::forwardedQueryA(int value)
{
    // Read once into a local, here and in the queries below: releaseSequencer may set the member
    // to null between the test and the call. Without a sequencer the answer is 0.
    ITUSequencer* sequencer = itsSequencer;
    return sequencer ? sequencer->forwardedQueryA(value) : 0;
}

int APRunner::forwardedQueryB(int value)
{
    ITUSequencer* sequencer = itsSequencer;
    return sequencer ? sequencer->forwardedQueryB(value) : 0;
}

int APRunner::forwardedQueryC()
{
    ITUSequencer* sequencer = itsSequencer;
    return sequencer ? sequencer->forwardedQueryC() : 0;
}

int APRunner::forwardedQueryD(int value)
{
    ITUSequencer* sequencer = itsSequencer;
    return sequencer ? sequencer->forwardedQueryD(value) : 0;
}

int APRunner::forwardedQueryE(int first, int second)
{
    ITUSequencer* sequencer = itsSequencer;
    return sequencer ? sequencer->forwardedQueryE(first, second) : 0;
}

void APRunner::forcePset(int psetId, int& selectionSource, bool flag)
{
    ITUSequencer* sequencer = itsSequencer;
    if (runningMode == Enum_TU_RUNNING_MODE_AP && sequencer)
        sequencer->forcePset(psetId, selectionSource, flag);
}

// Publications: the publisher's lock, then the process lock.

template <class L, class F> bool APRunner::publishWithProcess(GenericPublisher<L>& publisher, F f)
{
    OMResourceGuard<OMProtected> publisherGuard(publisher.getLock());
    OMResourceGuard<OMProtected> process(getProcessLock());
    if (!itsAssemblyProcess)
        return false;
    publisher.forEachListener([&](L* listener) { f(listener, *itsAssemblyProcess); });
    return true;
}

void APRunner::publishAPStatus(int status)
{
    if (runningMode == Enum_TU_RUNNING_MODE_AP)
    {
        const bool held = publishWithProcess(apStatus,
                                             [&](ListenerForAPStatus* listener, AssemblyProcess& process)
                                             {
                                                 // Listeners get the status by reference; a copy for
                                                 // each keeps a change made by one from reaching the
                                                 // next.
                                                 int value = status;
                                                 listener->onAPStatus(process, tuNumber, value);
                                             });
        // Only the runner's thread publishes, and it alone replaces the process.
        if (held)
        {
            // Runs after both locks were released, so a wait for an acknowledgement does not block
            // threads that need the process.
            int value = status;
            apStatusWithAck.publishAPStatusWithAck(*itsAssemblyProcess, tuNumber, value);
        }
    }
    else if (runningMode == Enum_TU_RUNNING_MODE_PSET)
        publishWithProcess(psetBatchCount, [&](ListenerForPsetBatchCount* listener, AssemblyProcess& process)
                           { listener->onPsetBatchCount(process, tuNumber); });
}

void APRunner::notifyAPSelected(int apId, int, bool forced)
{
    // A forced call gets through in any mode, for example an unselection that has to be told after
    // AP mode was left.
    if (runningMode != Enum_TU_RUNNING_MODE_AP && !forced)
        return;
    apEvents.forEachListener([&](ListenerForAPEvents* listener)
                             { listener->onAPSelected(apId, evolutiveTUId); });
}

int APRunner::readCurrentAPNumber()
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    return itsAssemblyProcess ? static_cast<int>(itsAssemblyProcess->getUiId()) : -1;
}

// Common part of the finished and aborted notifications; the member pointer picks the listener
// method. Nothing is sent outside AP mode or without a process.
void APRunner::notifyAPEnd(void (ListenerForAPEvents::*onEnd)(int, int))
{
    if (runningMode != Enum_TU_RUNNING_MODE_AP)
        return;
    // The number is read first and the process lock released again, so it is not held when the
    // publisher's lock is taken.
    const int apId = readCurrentAPNumber();
    if (apId == -1)
        return;
    apEvents.forEachListener([&](ListenerForAPEvents* listener) { (listener->*onEnd)(apId, evolutiveTUId); });
}

void APRunner::notifyAPFinished()
{
    notifyAPEnd(&ListenerForAPEvents::onAPFinished);
}

void APRunner::notifyAPAborted()
{
    notifyAPEnd(&ListenerForAPEvents::onAPAborted);
}

void APRunner::notifyAPEventValues(int first, int second)
{
    apEvents.forEachListener([&](ListenerForAPEvents* listener)
                             { listener->onAPEventValues(second, first); });
}

// The hooks run under the publisher's lock.

void APRunner::onSubscribe(ListenerForAPEvents* listener)
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    const int apId = itsAssemblyProcess ? static_cast<int>(itsAssemblyProcess->getUiId()) : 0;
    listener->onAPSelected(apId, tuNumber);
}

void APRunner::onSubscribe(ListenerForAPStatus* listener)
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    // The status at subscription is 0, not the one last published. Without a process the listener
    // hears nothing until the next publication.
    int status = 0;
    if (itsAssemblyProcess)
        listener->onAPStatus(*itsAssemblyProcess, tuNumber, status);
}

void APRunner::onSubscribe(ListenerForPsetBatchCount* listener)
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (itsAssemblyProcess)
        listener->onPsetBatchCount(*itsAssemblyProcess, tuNumber);
}
