#pragma once

#include "IAssemblyRunner.h"
#include "ListenerForAPEvents.h"
#include "ListenerForAPStatus.h"
#include "ListenerForPsetBatchCount.h"
#include "LogTool.h"
#include "OMProtected.h"
#include "OMReactive.h"
#include "OMThread.h"
#include "PersistentItem.h"
#include "RWMutex.h"
#include "RhpBinary.h"

#include <cstdint>
#include <map>
#include <string>

class AssemblyProcess;
class IDataCollector;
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
// runner's queue; the requests may come from any thread.
class APRunner : public OMReactive, public IAssemblyRunner, public virtual Loggable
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
        int iSpareA = 1;
        int eRunningMode = 0;
        int eSelectionSource = 5;
        int iId = 0;
        int iSpareB = 0;
        unsigned uiJobSequenceNumber = 0;
    };

    // Highest PSet number of the unit's PSet table.
    static constexpr int kMaxPset = 250;

    APRunner();
    APRunner(int evolutiveTUId, IPsetSelector* selector);
    ~APRunner() override;
    APRunner(const APRunner&) = delete;
    APRunner& operator=(const APRunner&) = delete;

    void updateTUId(int evolutiveTUId);
    std::string getName() const;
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
    bool INIT_Subscription();
    // Reads the unit's configuration and PSet list from the unit manager.
    void sendINITSubscriptionDone();
    void onTUMgrConfigChanged(int tightUnitId);
    void onPsetListChanged(int tightUnitId, const std::string& text);
    void sendSelectedCycle(int evolutiveTUId, int psetId);
    void onCycleReported(int evolutiveTUId, int value);
    void onOrganizedAPEventFinished();

    // IAssemblyRunner
    IOxfActive* getRunnerThread() override { return &runnerThread; }
    void sendToRunner(IOxfEvent* event) override { send(event); }
    void updateAPStatus(const int& status) override { publishAPStatus(status); }
    ITUSequencer* getItsSequencer() override { return itsSequencer; }
    void setItsSequencer(ITUSequencer* sequencer) { itsSequencer = sequencer; }
    void releaseSequencer(ITUSequencer* sequencer);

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

    // Persistence.
    void loadLastAPRun();
    void writeLastAPRun(const lastAPRun& record);
    bool persistLastApSelected(int apId, StartCondition* startCondition);
    void incrementJobSequenceNumber();
    void persistAPResult();
    lastAPRun getLastAPRun() const;

    // Queries.
    bool getCurrentAP(AssemblyProcess& copy);
    int getCurrentAPNumber();
    bool isWorkBegun();

    // The PSet table; numbers outside 0..250 read false and are not set.
    bool getPsetTable(int psetId) const;
    void setPsetTable(int psetId, bool exists);
    void setDynamicBatchSize(int psetId, int size);
    int getDynamicBatchSize(int psetId) const;
    void clearDynamicBatchSizes() { dynamicBatchSizes.clear(); }

    // Accessors of the outside interfaces and configuration.
    void setItsITUMgr(ITUMgrConfig* config, IToolLockManager* toolLock, ISGCycle* cycle);
    void setItsITUMgr_TUCharacteristics(ITUMgr_TUCharacteristics* p) { itsITUMgr_TUCharacteristics = p; }
    void setItsIDataCollector(IDataCollector* p) { itsIDataCollector = p; }
    void setItsIUsrInfoHandler(IUsrInfoHandler* p) { itsIUsrInfoHandler = p; }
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
    RhpBinary getPendingText();
    OMProtected& getProcessLock() { return processMutex.getReadersLock(); }

    IDelegableSubscriptionForAPEvents& apEventsPublisher() { return apEvents; }
    IDelegableSubscriptionForAPStatus& apStatusPublisher() { return apStatus; }
    IDelegableSubscriptionForPsetBatchCount& psetBatchCountPublisher() { return psetBatchCount; }

private:
    class APEventsPublisher : public IDelegableSubscriptionForAPEvents
    {
    public:
        explicit APEventsPublisher(APRunner& r) : runner(r) {}
        std::string getName() const override { return runner.getName(); }
        void onSubscribe(ListenerForAPEvents* listener) override;
        APRunner& runner;
    };
    class APStatusPublisher : public IDelegableSubscriptionForAPStatus
    {
    public:
        explicit APStatusPublisher(APRunner& r) : runner(r) {}
        std::string getName() const override { return runner.getName(); }
        void onSubscribe(ListenerForAPStatus* listener) override;
        APRunner& runner;
    };
    class PsetBatchCountPublisher : public IDelegableSubscriptionForPsetBatchCount
    {
    public:
        explicit PsetBatchCountPublisher(APRunner& r) : runner(r) {}
        std::string getName() const override { return runner.getName(); }
        void onSubscribe(ListenerForPsetBatchCount* listener) override;
        APRunner& runner;
    };

    // Chart handlers: 1 when the event was taken.
    int sIdle_handleEvent(IOxfEvent* ev);
    int sJoinPending_handleEvent();
    int sAPRunning_handleEvent(IOxfEvent* ev);
    int sAPAborting_handleEvent(IOxfEvent* ev);
    int sAPCompleted_handleEvent(IOxfEvent* ev);
    int sWaitingEventCompletion_handleEvent(IOxfEvent* ev);
    int sPendingAPCheck_handleEvent();
    int sStarted_handleEvent(IOxfEvent* ev);
    void enterSubState(int state);
    void exitSubState();
    // Hands a batch event to the root under the process lock.
    template <class F> void toRoot(F f);
    void setOutput(int event, bool value, bool resultOutput = false);
    void applyPostCondition(PostCondition* condition);
    void queue(IOxfEvent* event);

    void logError(const char* function, const std::string& message) const;
    void logWarning(const char* function, const std::string& message) const;

    OMProtected identifierFileLock;
    mutable OMProtected lastRunLock;
    bool psetTable[kMaxPset + 1] = {};
    bool repeatAbortFlag = false;
    RhpBinary currentText;
    bool modeChangedFlag = false;
    RhpBinary pendingText;
    bool repeatFlag = false;
    bool identifierHandlingFlag = false;
    int psetSelectionSource = -1;
    int runningMode = -1;
    int tuNumber = 0;
    int currentCycle = 0;
    AssemblyProcess* itsAssemblyProcess = nullptr;
    IFileSystemManagerForITM* itsIFileSystemManagerForITM = nullptr;
    IIOCommandAPI* itsIIOCommandAPI = nullptr;
    ITUMgrConfig* itsITUMgr = nullptr;
    IToolLockManager* itsToolLockManager = nullptr;
    ISGCycle* itsSGCycle = nullptr;
    lastAPRun itsLastAPRun;
    IDataCollector* itsIDataCollector = nullptr;
    std::map<int, int> dynamicBatchSizes;
    LogGroup logPrefix;
    bool cycleSeenFlag = false;
    bool resultOnAbortFlag = false;
    bool reselectionFlag = false;
    bool apInitFlag = true;
    bool deferredBatchResetFlag = false;
    bool quietAbortFlag = false;
    bool unselectFlag = false;
    int previousRunningMode = -1;
    int evolutiveTUId = 0;
    int groupNumber = -1;
    int toolNumber = -1;
    int executedPset = 0;
    ITUSequencer* itsSequencer = nullptr;
    IPsetSelector* itsPsetSelector = nullptr;
    ITUMgr_TUCharacteristics* itsITUMgr_TUCharacteristics = nullptr;
    IUsrInfoHandler* itsIUsrInfoHandler = nullptr;
    RWMutex processMutex;
    int rootState_subState = sNone;
    int rootState_active = sNone;
    int sStarted_subState = sNone;

    APEventsPublisher apEvents{*this};
    APStatusPublisher apStatus{*this};
    PsetBatchCountPublisher psetBatchCount{*this};
    // Last member: stopped first, before anything it dispatches to goes.
    OMThread runnerThread{"ASSER_TYPE2: APRunner", 35, 0, 100, true};
};
