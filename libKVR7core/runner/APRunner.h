#pragma once

#include "APListeners.h"
#include "APStatusWithAck.h"
#include "IAssemblyRunner.h"
#include "IdentifierFacade.h"
#include "IdentifierHandlerPsetMode.h"
#include "ListenerForIdentifier.h"
#include "ListenerOnInitialisation.h"
#include "LogTool.h"
#include "OMProtected.h"
#include "OMReactive.h"
#include "OMResourceGuard.h"
#include "OMThread.h"
#include "PersistentItem.h"
#include "RWMutex.h"
#include "RhpBinary.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class AssemblyOperation;
class AssemblyProcess;
class IDataCollector;
class IGeoLocManager;
class TimeMeasure;
class IFileSystemManagerForITM;
class IIOCommandAPI;
class IPsetSelector;
class ISGCycle;
class ITUMgr;
class ITUMgrConfig;
class ITUMgr_TUCharacteristics;
class IToolLockManager;
class IUsrInfoHandler;
class PostCondition;
class StartCondition;

// Runs the assembly processes of one tightening unit on its own thread: a
// process arrives as serialized text, its operation tree is started and
// followed to its end, the unit's process outputs are driven, the tool is
// locked around a change, the events and statuses are published and the last
// run and each result are stored. Every change of the run is an event on the
// runner's queue; the requests may come from any thread. Lock order: a
// publisher's lock before the process lock; the runner's thread calls into
// the tree and publishes without holding the process lock (it alone replaces
// the process), so that a listener may call back into the runner and a
// subscriber may join from another thread at any time.
// The batch size that a PSet gets in place of its own, one per PSet number.
class DynamicBatchSize
{
public:
    DynamicBatchSize() = default;
    DynamicBatchSize(int psetId, int batchSize) : iPsetId(psetId), iBatchSize(batchSize) {}
    virtual ~DynamicBatchSize() = default;

    int getIPsetId() const { return iPsetId; }
    void setIPsetId(int psetId) { iPsetId = psetId; }
    int getIBatchSize() const { return iBatchSize; }
    void setIBatchSize(int batchSize) { iBatchSize = batchSize; }

private:
    int iPsetId = 0;
    int iBatchSize = 1;
};

class APRunner : public OMReactive,
                 public IAssemblyRunner,
                 public IAPRunner,
                 public ListenerOnInitialisation,
                 public ListenerOnPsetManager,
                 public ListenerOnTUMgrConfig,
                 public MachineListenerForManagingCycle,
                 public MachineListenerForCycle,
                 public ListenerForWaitingAPEventCompletion,
                 public IIdentifierCallback,
                 public virtual Loggable
{
public:
    // The states of the chart; 0 is "not in any".
    enum State
    {
        sNone = 0,
        sStarted = 1,
        sWaitingEventCompletion = 2,
        sPendingAPCheck = 3,
        sJoinPending = 4,
        sIdle = 5,
        sAPRunning = 6,
        sAPCompleted = 7,
        sAPAborting = 8
    };

    // The unit's process outputs.
    enum OutputEvent : int
    {
        O_AP_FINISHED = 68,
        O_AP_OK = 70,
        O_AP_NOK = 72,
        O_AP_RUNNING = 74,
        O_AP_ABORTED = 76
    };

    // The last process run on the unit, kept in its configuration folder.
    class lastAPRun : public PersistentItem
    {
    public:
        lastAPRun() = default;
        lastAPRun(const lastAPRun& other) = default;
        lastAPRun& operator=(const lastAPRun& other) = default;
        ~lastAPRun() override = default;

        int Load(PersistenceSupport& support, int pass) override;
        int Store(PersistenceSupport& support) override;
        void cleanUpRelations() override {}
        std::string getPersistentClassName() const override { return "lastAPRun"; }
        void newLink(const std::string&, const std::string&) override {}
        bool operator==(const lastAPRun& o) const;

        int getERunningMode() const { return eRunningMode; }
        void setERunningMode(int v) { eRunningMode = v; }
        int getESelectionSource() const { return eSelectionSource; }
        void setESelectionSource(int v) { eSelectionSource = v; }
        int getIId() const { return iId; }
        void setIId(int v) { iId = v; }
        unsigned getUiJobSequenceNumber() const { return uiJobSequenceNumber; }
        void setUiJobSequenceNumber(unsigned v) { uiJobSequenceNumber = v; }

    private:
        int eRunningMode = 0;
        int eSelectionSource = 5;
        int iId = 0;
        unsigned uiJobSequenceNumber = 0;
    };

    // Highest PSet number of the unit's PSet table.
    static constexpr int kMaxPset = 250;

    APRunner();
    APRunner(int evolutiveTUId, IPsetSelector* selector);
    // Ends the runner's thread first, then releases the process.
    ~APRunner() override;
    APRunner(const APRunner&) = delete;
    APRunner& operator=(const APRunner&) = delete;

    void updateTUId(int evolutiveTUId);
    std::string getName() const override;
    std::string getDebugInfo();

    // Starts the chart (sStarted/sIdle), then the runner's thread.
    bool startStatechart() override;
    void enterDefaultState() override { rootState_enterDefault(); }
    int dispatchToStatechart() override { return rootState_processEvent(); }
    void rootState_enterDefault();
    int rootState_processEvent();
    int getTopState() const { return rootState_subState; }
    int getSubState() const { return sStarted_subState; }

    // Collects the outside interfaces from their registrations and loads the
    // stored last run; false when one is missing.
    bool INIT_Subscription() override;
    void RESET_Subscription() override;
    void notifyInitialisation() override {}
    // Reads the unit's configuration and PSet list from the unit manager.
    void sendINITSubscriptionDone() override;
    void onTUMgrConfigChanged(int tightUnitId) override;
    void onPsetListChanged(int tightUnitId, const std::string& text) override;

    // MachineListenerForManagingCycle, MachineListenerForCycle
    void onManagingCycleChanged(int, int, int) override {}
    void sendSelectedCycle(int evolutiveTUId, int psetId) override;
    void checkDeferredBatchReset(int evolutiveTUId, int psetId) override;
    void onCycleStarted(int, int) override {}
    void onCycleStopped(int) override {}
    void onCycleAborted(int) override {}
    void onCycleStep(int, int, int) override {}
    void onCycleReported(int evolutiveTUId, int value) override;
    void onCycleReset(int) override {}
    // ListenerForWaitingAPEventCompletion
    void onOrganizedAPEventFinished() override;

    // IAssemblyRunner
    IOxfActive* getRunnerThread() override { return &runnerThread; }
    void sendToRunner(IOxfEvent* event) override { send(event); }
    void updateAPStatus(const int& status) override { publishAPStatus(status); }
    ITUSequencer* getItsSequencer() override { return itsSequencer; }
    // IAPRunner
    void setItsSequencer(ITUSequencer* sequencer) override { itsSequencer = sequencer; }
    void releaseSequencer(ITUSequencer* sequencer) override;

    // Requests; each only queues an event. False when refused.
    bool abortAP(int value, bool flag1, bool flag2, bool flag3);
    bool batchDecrement();
    bool batchIncrement();
    bool batchReset();
    bool batchDecrementSpecified(int psetId);
    bool batchResetSpecified(int psetId);
    bool resetNumberOfRetries();
    bool selectPset(int value, int psetId, int& selectionSource, bool flag);
    void operationAborted();
    void operationDone();
    void operationFailed();
    bool requestAPUnselect(bool workBegun);
    bool requestAPInit(const int& runningMode, const RhpBinary& text, const int& changeMode, bool apInitFlag);
    bool isAPChangeAllowed(int changeMode);
    bool executePset(int psetId, int& selectionSource, bool apInitFlag, int ignored,
                     AssemblyProcess* process);
    void requestReinit();
    void requestTerminate();

    // Process operations used by the chart.
    bool initAP();
    bool startAP();
    int computeMaxNbOfChildren();
    // The same group-size rule, for callers that ask it again.
    int getMaxNbOfChildren() { return computeMaxNbOfChildren(); }
    // 1 on a unit of type 4, else (also without the unit manager) 99.
    int computeMaxNbOfChildrenByTUType();
    bool lockToolDuringAPChange(int& usrInfoId);
    bool unlockToolDuringAPChange();
    bool checkAPAuthorized();
    bool checkAPPositionTUEntryEdition(int maximum, int position);
    int getApPosition();
    void clearUsrInfoFeatureAPAndPSet();
    int findAbortType(bool abortRequested);
    void applyAPResultOutputs(bool normalCompletion);
    void applyAbortedOutput();
    void applyStartFailureOutputs();
    void applyPostConditions();
    bool isRepeatRequested();
    void releaseAP();
    void unselectPsetIfNeeded();

    // Publications.
    void publishAPStatus(int status);
    void notifyAPSelected(int apId, int tightUnitId, bool forced);
    void notifyAPFinished();
    void notifyAPAborted();
    // An end of the held process to the AP-event listeners, in AP mode.
    void notifyAPEnd(void (ListenerForAPEvents::*onEnd)(int, int));
    // f (listener, process) for each listener of the publisher, under its lock
    // and then the process lock; false (nobody called) without a process.
    template <class L, class F> bool publishWithProcess(GenericPublisher<L>& publisher, F f);
    void notifyAPEventValues(int first, int second);

    // Identifiers (the tight codes of the run and the PSet-mode slots).
    void publishIdentifierConfiguration();
    IdentifierInfo::TightCodeMap collectTightCodes();
    void resetIdentifiers(bool releaseSelector);
    bool processIdentifier(int source, const std::string& identifier, int toolNumber, int id);
    bool processIdentifierForIndex(int source, const std::string& identifier, int index, int toolNumber,
                                   int id);
    void resetIdentifiersAtPsetSelection();
    // Null without a process; the caller owns the handler.
    IdentifierHandlerPsetMode* updateTightCodes(const std::list<TightCode>& codes);
    void sendInitialIdentifierInfo(ListenerForIdentifier* listener);
    bool executeIdentifierActions(int& source, const std::string& identifier, int toolNumber);
    // IIdentifierCallback
    void identifierReceivedByTool() override;
    void expectToolAck() override;
    IdentifierHandlerPsetMode& getIdentifierHandler() { return identifierHandler; }
    IdentifierFacade& getIdentifierFacade() { return identifierFacade; }
    IDelegableSubscriptionForIdentifiersConfiguration& identifierConfigurationPublisher()
    {
        return identifierConfiguration;
    }

    // Persistence.
    void loadLastAPRun();
    void writeLastAPRun(const lastAPRun& record);
    bool persistLastApSelected(int apId, StartCondition* startCondition);
    void incrementJobSequenceNumber();
    void persistAPResult();
    lastAPRun getLastAPRun() const;
    void loadIdentifierHandlerPsetMode();
    // The slots' configuration file as text under the root "ConfigFile"; a
    // default file is made when there is none.
    bool readIdentifierHandlerPsetMode(std::string& text);
    // The held process as an XML page "APStatus.xml" in the web folder.
    void writeAPStatusFile();
    // The held process into the shared folder's status support "APStatus.xml".
    void storeAPStatus();
    // Replaces the slots' configuration from the text and stores it; the tight
    // codes in use stay. False, with nothing changed, when the text does not read.
    bool writeIdentifierHandlerPsetMode(const std::string& text);

    // Queries.
    bool getCurrentAP(AssemblyProcess& copy);
    int getCurrentAPNumber();
    bool isWorkBegun();
    // Only while a process runs in AP mode: the process's answer, else false.
    bool notifyInputEvent(int& inputEvent, int& scope, int spindleOrTUId, bool state);

    // Forwards to the registered sequencer; 0 without one.
    int forwardedQueryA(int value);
    int forwardedQueryB(int value);
    int forwardedQueryC();
    int forwardedQueryD(int value);
    int forwardedQueryE(int first, int second);
    // In AP mode only, to the registered sequencer.
    void forcePset(int psetId, int& selectionSource, bool flag);

    // The PSet table; numbers outside 0..250 read false and are not set.
    bool getPsetTable(int psetId) const;
    void setPsetTable(int psetId, bool exists);
    void setDynamicBatchSize(int psetId, int size);
    int getDynamicBatchSize(int psetId) const;
    void clearDynamicBatchSizes();

    // Accessors of the outside interfaces and configuration.
    void setItsITUMgr(ITUMgrConfig* config, IToolLockManager* toolLock, ISGCycle* cycle);
    void setItsITUMgr_TUCharacteristics(ITUMgr_TUCharacteristics* p) { itsITUMgr_TUCharacteristics = p; }
    void setItsIDataCollector(IDataCollector* p) { itsIDataCollector = p; }
    void setItsIUsrInfoHandler(IUsrInfoHandler* p)
    {
        itsIUsrInfoHandler = p;
        identifierFacade.setItsIUsrInfoHandler(p);
    }
    void setItsIIOCommandAPI(IIOCommandAPI* p) { itsIIOCommandAPI = p; }
    void setItsIFileSystemManagerForITM(IFileSystemManagerForITM* p) { itsIFileSystemManagerForITM = p; }
    int getRunningMode() const { return runningMode; }
    int getPreviousRunningMode() const { return previousRunningMode; }
    int getTUNumber() const { return tuNumber; }
    int getEvolutiveTUId() const { return evolutiveTUId; }
    int getExecutedPset() const { return executedPset; }
    int getCurrentCycle() const { return currentCycle; }
    bool getUnselectFlag() const { return unselectFlag; }
    bool getRepeatAbortFlag() const { return repeatAbortFlag; }
    bool getDeferredBatchResetFlag() const { return deferredBatchResetFlag; }
    bool getReselectionFlag() const { return reselectionFlag; }
    void setReselectionFlag(bool value) { reselectionFlag = value; }
    RhpBinary getPendingText();
    OMProtected& getProcessLock() { return processMutex.getReadersLock(); }

    IDelegableSubscriptionForAPEvents& apEventsPublisher() { return apEvents; }
    IDelegableSubscriptionForAPStatus& apStatusPublisher() { return apStatus; }
    IDelegableSubscriptionForPsetBatchCount& psetBatchCountPublisher() { return psetBatchCount; }
    SubscriptionForAPStatusWithAck& apStatusWithAckPublisher() { return apStatusWithAck; }

    // The chart: one row per (state, event). A row whose guard answers false
    // is passed over; the first row taken runs its action and goes to its
    // target (kStay: an internal transition, kChoice: the action answers
    // the target). An event the leaf does not take goes to sStarted.
    static constexpr int kStay = -1;
    static constexpr int kChoice = -2;
    struct Transition
    {
        int state;
        short eventId;
        bool (APRunner::*guard)(IOxfEvent*);
        int (APRunner::*action)(IOxfEvent*);
        int target;
    };

private:
    // The runner's publishers; a new subscriber hears the current state.
    template <class L, class Base> class RunnerPublisher : public Base
    {
    public:
        explicit RunnerPublisher(APRunner& r) : runner(r) {}
        std::string getName() const override { return runner.getName(); }
        void onSubscribe(L* listener) override { runner.onSubscribe(listener); }
        APRunner& runner;
    };
    class IdentifierConfigurationPublisher : public IDelegableSubscriptionForIdentifiersConfiguration
    {
    public:
        explicit IdentifierConfigurationPublisher(APRunner& r) : runner(r) {}
        std::string getName() const override { return runner.getName(); }
        APRunner& runner;
    };
    void onSubscribe(ListenerForAPEvents* listener);
    void onSubscribe(ListenerForAPStatus* listener);
    void onSubscribe(ListenerForPsetBatchCount* listener);

    static const Transition kTransitions[];
    static const std::size_t kTransitionCount;
    // The leaf's rows, then sStarted's; 0 when none took the event.
    int dispatchInState(int state, IOxfEvent* ev);
    void enterSubState(int state);
    void exitSubState();

    // Guards and actions of the rows.
    bool hasEmptyText(IOxfEvent* ev);
    bool isChangeAllowed(IOxfEvent* ev);
    bool repeatRequested(IOxfEvent*) { return isRepeatRequested(); }
    int idleUnselect(IOxfEvent* ev);
    int idleInit(IOxfEvent* ev);
    int joinPending(IOxfEvent*);
    int runningCompleted(IOxfEvent*);
    int runningAbort(IOxfEvent* ev);
    int runningFailed(IOxfEvent*);
    template <void (AssemblyOperation::*send)()> int toRootCommand(IOxfEvent*);
    template <class Event, void (AssemblyOperation::*send)(int)> int toRootPsetCommand(IOxfEvent* ev);
    int runningUpdateStatus(IOxfEvent*);
    int runningChange(IOxfEvent* ev);
    int abortingCompleted(IOxfEvent*);
    int abortingAbort(IOxfEvent*);
    int abortingAborted(IOxfEvent*);
    int abortingInit(IOxfEvent* ev);
    int completedAbort(IOxfEvent*);
    int completedRepeat(IOxfEvent*);
    int completedRelease(IOxfEvent*);
    int nothing(IOxfEvent*) { return kStay; }
    int pendingCheck(IOxfEvent*);
    int startedSelectPset(IOxfEvent* ev);
    int startedTerminate(IOxfEvent*);
    int startedReinit(IOxfEvent*);

    // Hands an event to the root under the process lock.
    template <class F> void toRoot(F f);
    // Deletes the held process after cancelling the events still queued for
    // its operations; on the runner's thread, under the process lock.
    void deleteProcess();
    // The held process's number, -1 without one.
    int readCurrentAPNumber();
    // The identifier part of a start: the run's tight codes completed from the
    // slots and published; outside the process lock.
    void startIdentifiers();
    // The publications of an identifier applied to the slots, under the
    // publisher's lock: the slots, what this identifier set (fillReceived
    // makes it), the run's configuration and the identifier information.
    template <class Fill>
    void publishIdentifierApplied(Fill fillReceived, const std::list<int>& indexes, int id);
    // Hands the slots to the sequencer when one is registered.
    void giveSequencerIdentifiers();
    void setOutput(int event, bool value, bool resultOutput = false);
    void applyPostCondition(PostCondition* condition);
    void queue(IOxfEvent* event);
    // op (support) on the unit's "lastAPRun" support, under its directory's
    // lock; what is missing is logged in function.
    template <class F> void withLastAPRunSupport(const char* function, const std::string& noSupport, F op);
    // Queues a new Event (args) in AP mode; false, and nothing made, otherwise.
    template <class Event, class... Args> bool queueInAPMode(const Args&... args);

    void logError(const char* function, const std::string& message) const;
    void logWarning(const char* function, const std::string& message) const;

    OMProtected identifierFileLock;
    mutable OMProtected lastRunLock;
    // Written by the unit manager's listener calls, read by the chart.
    std::atomic<bool> psetTable[kMaxPset + 1] = {};
    std::atomic<bool> repeatAbortFlag{false};
    RhpBinary currentText;
    std::atomic<bool> modeChangedFlag{false};
    RhpBinary pendingText;
    bool repeatFlag = false;
    std::atomic<bool> identifierHandlingFlag{false};
    std::atomic<bool> identifierActionsFlag{false};
    std::atomic<int> psetSelectionSource{-1};
    std::atomic<int> runningMode{-1};
    int tuNumber = 0;
    std::atomic<int> currentCycle{0};
    AssemblyProcess* itsAssemblyProcess = nullptr;
    IFileSystemManagerForITM* itsIFileSystemManagerForITM = nullptr;
    IIOCommandAPI* itsIIOCommandAPI = nullptr;
    ITUMgrConfig* itsITUMgr = nullptr;
    IToolLockManager* itsToolLockManager = nullptr;
    ISGCycle* itsSGCycle = nullptr;
    lastAPRun itsLastAPRun;
    IDataCollector* itsIDataCollector = nullptr;
    std::map<int, DynamicBatchSize> dynamicBatchSizes;
    mutable OMProtected batchSizesLock;
    LogGroup logPrefix;
    std::atomic<bool> cycleSeenFlag{false};
    bool resultOnAbortFlag = false;
    std::atomic<bool> reselectionFlag{false};
    bool apInitFlag = true;
    std::atomic<bool> deferredBatchResetFlag{false};
    bool quietAbortFlag = false;
    std::atomic<bool> unselectFlag{false};
    std::atomic<int> previousRunningMode{-1};
    int evolutiveTUId = 0;
    int groupNumber = -1;
    int toolNumber = -1;
    std::atomic<int> executedPset{0};
    std::atomic<ITUSequencer*> itsSequencer{nullptr};
    IPsetSelector* itsPsetSelector = nullptr;
    ITUMgr_TUCharacteristics* itsITUMgr_TUCharacteristics = nullptr;
    IUsrInfoHandler* itsIUsrInfoHandler = nullptr;
    // Kept, never called.
    IGeoLocManager* itsIGeoLocManager = nullptr;
    TimeMeasure* itsTM_SelectPset = nullptr;
    RWMutex processMutex;
    // Written by the runner's thread, read by the requests of any thread.
    std::atomic<int> rootState_subState{sNone};
    std::atomic<int> rootState_active{sNone};
    std::atomic<int> sStarted_subState{sNone};
    int lastExitedSubState = sNone;

    RunnerPublisher<ListenerForAPEvents, IDelegableSubscriptionForAPEvents> apEvents{*this};
    RunnerPublisher<ListenerForAPStatus, IDelegableSubscriptionForAPStatus> apStatus{*this};
    RunnerPublisher<ListenerForPsetBatchCount, IDelegableSubscriptionForPsetBatchCount> psetBatchCount{*this};
    SubscriptionForAPStatusWithAck apStatusWithAck;
    IdentifierConfigurationPublisher identifierConfiguration{*this};
    // Changed on the runner's thread only, except the tight codes that
    // updateTightCodes sets under the process lock.
    IdentifierHandlerPsetMode identifierHandler;
    IdentifierFacade identifierFacade;
    // Its loop is ended in the destructor, before the rest goes.
    OMThread runnerThread{"ASSER_TYPE2: APRunner", 35, 0, 100, true};
    bool threadStarted = false;
    // Runs on the runner's thread what the callers' threads may not do
    // there: the identifier reset of a PSet selection, and the end of the held
    // tree when the runner goes (a started tree ends through events of that thread).
    class EndHelper;
    friend class EndHelper;
    std::unique_ptr<EndHelper> endHelper;
    void endTreeOnOwnThread();
    void queueResetIdentifiersAtPsetSelection();
};
