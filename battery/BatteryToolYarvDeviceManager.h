#pragma once

#include "BTFrameEnumerationValues.h"
#include "IBatteryToolManager.h"
#include "IBatteryToolManagerCallBack.h"
#include "IBatteryToolYarvDeviceManagerLogger.h"
#include "IYarvSession.h"
#include "OMProtected.h"
#include "OMReactive.h"
#include "OMThread.h"
#include "YarvDeviceManager.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <vector>

class CheckReport;
class Cycle;
class IdentifierHandlerPsetMode;
class OctetData;
class RemovableAccessoryForBT;
class RunReverseParam;
class TUConfig;
class ToolLocksBT;
class ToolParameters;
class UniqueIdentifier;

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

class BatteryToolManagerYarvSession;

// The battery-tool device manager: turns the device session of a battery tool (or
// of the dock's connection) into the one tool session it owns, deletes it when the
// device goes, turns the tool's status words into reports, and forwards the tool
// API's requests to the session.
//
// Threads: its own thread runs only its statechart; every other operation runs on
// its caller's thread (tool API requests, the stack's connection reports, the device
// session's status words, the image loader's progress). The lock of the generic
// base serialises connection, disconnection, every forwarded request across the
// whole exchange with the tool, and each event that the session's statechart handles
// (the manager hands it to every session it makes); it is re-entrant for its holder. The status path and
// the disconnecting flag take only the short session and status guards, so that they
// never wait behind a tool exchange and never reach a session that is being deleted.
//
// Ending: shutdown ends the session and queues evTerminate to the manager; once its
// thread has handled it the thread ends and deletes the manager. A manager whose
// thread was never started is deleted by its owner.
class BatteryToolYarvDeviceManager
    : public OMThread,
      public OMReactive,
      public YarvDeviceManagerImplementationPkg::YarvDeviceManager,
      public BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManager,
      public YarvStackSpecificationPkg::IYarvSubscriptionCallback,
      public BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolYarvDeviceManagerLogger
{
public:
    using IYarvSession = YarvStackSpecificationPkg::IYarvSession;
    using IBatteryToolManagerCallBack =
        BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack;

    // Device types of a device session.
    static constexpr uint16_t TYPE_BATTERY_TOOL = 0x8001;
    // The battery tool's variant that the parameter transfers and the dock's
    // production requests also take for a battery tool.
    static constexpr uint16_t TYPE_BATTERY_TOOL_VARIANT = 0x8005;
    static constexpr uint16_t TYPE_BATTERY_TOOL_DISPLAY = 0x8002;
    static constexpr uint16_t TYPE_DOCK_CONNECTION = 0x8003;
    // Board addresses of a battery tool.
    static constexpr int BOARD_TOOL = 2;
    static constexpr int BOARD_TOOL_DISPLAY = 10;
    static constexpr uint32_t CHECKSUM_PERIOD_MS = 1300;
    static constexpr int FORCED_RECONNECT_PAUSE_MS = 250;
    // How long the manager's end waits for each ended session's thread.
    static constexpr uint32_t SESSION_END_WAIT_MS = 10000;
    static constexpr size_t LOG_LIST_LIMIT = 100;
    static constexpr int COMM_ERROR_KINDS = 30;
    // User information code of a refused second tool.
    static constexpr int PORT_CONFLICT_CODE = 61;

    // Sub-states of the statechart.
    enum State
    {
        STATE_NONE = 0,
        STATE_READY = 2,
        STATE_STARTING = 3
    };

    explicit BatteryToolYarvDeviceManager(unsigned tuNumber);
    ~BatteryToolYarvDeviceManager() override;

    // ---- Connection and tool sessions ----
    void processConnect(IYarvSession* session) override;
    void processDisconnect(IYarvSession* session) override;
    using YarvDeviceManager::processConnect;
    using YarvDeviceManager::processDisconnect;
    // May a second battery tool connect while one is connected.
    bool isConnectionAllowed(IYarvSession* session);
    void deleteBatteryToolYarvSession();
    void forceDisconnectTool() override;
    void forceToolDisconnectConnect() override;
    void reconnectTool() override;
    void setupRelations(IEventLog* eventLog, YarvStackSpecificationPkg::IYarvStack* stack,
                        SystemCLISpecificationPkg::ISystemCLI* console,
                        YarvImageLoaderSpecificationPkg::IYarvImageLoader* loader);
    void setupSystemCLI(int unused) override;
    int setSXmlBTFolder(const std::string& folder) override;
    void setItsIBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback) override;
    bool isToolParametersValid() override;
    // Reads the tool's API version through the session (the version number as decimal
    // text); for a version it handles, builds the session's frame adapter, chooses that
    // version's reference table and initialises the session again. 0, 1 no session, 12
    // not handled, or the session's failure.
    int readAPIVersion(std::string& version, std::string& versionByte) override;
    // The versions 1, 32 to 36 and 40 to 59.
    bool isAPIHandled(uint32_t version) const override;
    void shutdown(bool flag) override;
    // Starts the statechart and, when it started, the manager's thread.
    bool startBehavior();
    void cleanUpRelations();
    // Nothing in this system calls these three.
    void processNotification(int) {}
    void transactionCallback(int) {}
    void resetToolHistory() { itsToolHistory.resetHistory(); }
    int signalReady(int) override { return 1; }
    int startLiveResultSubscription(int) override { return 1; }
    // "BatteryToolYarvDeviceManager" and the tool number.
    std::string getCLIName() const;

    // ---- Firmware load, boot mode, tasks and running state ----
    int loadTMAFile(const std::string& path, int boardAddress) override;
    int loadTMAFile(const std::string& path, uint8_t code) override;
    // The model and variant of a board of the tool, as a firmware load reads them before
    // it loads an image; 0 when read, else the session's status (1 without a tool).
    int readBoardModel(int boardAddress, uint16_t& model, uint16_t& variant);
    void loadTMAFileBusy() override;
    void loadTMAFileFailure() override;
    void loadTMAFileProgress(int percent) override;
    void loadTMAFileSuccess() override;
    int getSync(int boardAddress) override;
    int getSync(uint8_t code) override;
    int goToAppMode(int boardAddress) override;
    int goToBootMode(int boardAddress) override;
    int setBootOptions(uint8_t options, uint32_t boardAddress) override;
    int startTask(uint8_t boardAddress, uint8_t task) override;
    int checkTask(uint32_t deviceAddress, uint8_t task) override;
    int isTighteningRunning(bool& running) override;
    int isToolRunning(bool& running) override;
    int readToolStatus() override;
    void readToolTighteningCounter(uint32_t& counter, uint32_t& partialCounter) override;

    // ---- Tool parameters ----
    // The tool's parameters as text: a full read when its signature differs from the
    // remembered one, else the remembered text and the dynamic references. 0; 2 without a
    // session or parameters; the session's code otherwise (the parameters then invalid).
    int readStaticOrDynamicToolParameters(std::string& parameters) override;
    // One named reference read whole; false without a session, when the running state
    // cannot be told, while the tool runs, or when it was not read.
    bool readDeviceAlpRefHandler(const std::string& name, OctetData& data, int unused);

    // ---- Status words and status reports ----
    void statusCallback(IYarvSession* session, uint16_t status) override;
    void processBTStatus(IYarvSession* session, uint16_t status);
    int convertBTStatusRegister2TighteningStatus(int statusBit);
    void setBDisconnectingCallback(uint8_t flag) override;
    void reportSpindleStatus();
    void processSupplyStatus(bool flag);
    void processScannedBarcode(const std::string& barcode, bool flag) override;
    void checkBatteryLevelStatus(int statusRegister);
    void checkTighteningStatus(int statusRegister, bool force);
    void checkToolStatus(int statusRegister, bool force);

    // ---- Operation table: forwarders ----
    int readBank(uint32_t destination, uint32_t bank, uint32_t address, uint8_t size, uint8_t* data) override;
    int writeBank(uint32_t unused, uint32_t address, uint8_t length, const uint8_t* data) override;
    int readCommInfo(uint32_t destination, uint32_t index, uint8_t* data) override;
    int getCurrentGicLength(uint32_t& length) override;
    int getMaxGicLength(uint32_t& length) override;
    // Not yet in the tool API's interface: the link settings of the tool's device session;
    // the speed is kept when the session agreed.
    int setCommSpeed(uint32_t linkValue, int speed) override;
    int setMaxGicLength(uint16_t length) override;
    int updateAllChecksum() override;
    int updateTime() override;
    int getBankInfo(uint32_t first, uint32_t second) override;
    int getModelVariant(uint32_t first, uint32_t second, uint32_t third, uint32_t fourth) override;
    bool isInMaintenanceMode() override { return bMaintenanceMode; }

    // ---- Parameter operations of the shared device management ----
    // For the battery types (0x8001, 0x8005): 2 without a session, 1 when the running state
    // cannot be told, 4 while the tool runs; otherwise the transfer's code. Other device
    // types go to the generic manager.
    int readAllDeviceParameters(int deviceType, std::string& parameters, bool useCached) override;
    int readDeviceParameter(int deviceType, const unsigned& parameterId, std::string& value) override;
    // A full write locks the tool first, writes and seals the parameters, then reboots the
    // tool: 0 done; 1 when the lock or the parameters were not written (no reboot). A
    // single write gives the session's code.
    int writeAllDeviceParameters(int deviceType, const std::string& parameters) override;
    int writeDeviceParameter(int deviceType, const int& parameterId, const std::string& value) override;
    bool isParametersRead() override { return YarvDeviceManager::isParametersRead(); }
    int getManagerStatus() override { return miManagerStatus; }

    // ---- LEDs: queued to the session's thread; the pattern is not offered yet ----
    int flashTool(int led, double frequency, int a, int b, int c) override;
    void setLed(uint32_t a, uint32_t b, uint32_t c, uint32_t d, double frequency) override;
    void setMultipleLeds(uint32_t ledStates) override;

    // ---- Log of recent communication events and error counters ----
    void addLog(const std::string& text) override;
    std::vector<std::string> getLogList();
    void commErrorCallback(int code) override;
    std::array<uint32_t, COMM_ERROR_KINDS> getCommErrorCounters() const;
    void backFromBootCallback(IYarvSession* session) override;
    void deviceManagerHook() override {}

    // ---- Console (reached only through a console registry) ----
    std::string commandLine(const std::vector<std::string>& arguments) override;
    std::string help() override;

    // ---- Stored data ----
    // Loads the PSet by remote control and reads back which is loaded: 0 loaded and the
    // tool ready to run, 1 load refused, 2 another PSet active, 3 loaded but not ready,
    // 4 no session, else the session's read-back code.
    int loadPSet(uint32_t number, bool raw) override;

    // ---- Statechart ----
    void enterDefaultState() override;
    int dispatchToStatechart() override;
    int getRootState() const { return rootState; }
    int getReadyState() const { return readyState; }

    // ---- Remote control, outputs, NAND format, LED pattern and console help ----
    // The fixture variants need no maintenance mode; each sends one request.
    int remoteControlPressTriggerFixture() override;
    int remoteControlUnpressTriggerFixture() override;
    int remoteControlSelectMode(int mode) override;
    int remoteControlSelectModeFixture(int mode) override;
    int setToolOutputsControl(int outputs) override;
    // Formats the tool's NAND memory under a transaction time-out of 5000 ms, the earlier
    // time-out put back whatever the result.
    int setFormatNAND(int value) override;
    static constexpr int FORMAT_NAND_TIMEOUT_MS = 5000;
    // The tool's Yarv session number; 0 without a tool.
    int getDomainNumber() override;
    // The generic manager's value, which nothing changes: 0. No lock.
    int readDeviceValue() const { return miManagerStatus; }
    // The LED pattern of all LEDs as the model's text form.
    void setMultipleLeds(const std::string& pattern);
    // The console's help text. No lock.
    std::string getHelp(const std::vector<std::string>& arguments);
    // ---- Subscriptions and result polling ----
    // What a battery tool pushes goes, under the lock, to the tool session.
    void subscriptionCallback(IYarvSession* session, uint8_t reference, const uint16_t* words,
                              uint16_t count) override;
    // The session's subscriptions with the manager as their subscriber; 1 without a session.
    int startSubscription() override;
    int stopSubscription() override;
    // Remembers the tool's result count in the session and starts its polling for a new
    // result; the count read's status.
    int startLoopWaitingForAResult();
    // The remote-control trigger: a press holds it through the session's polling until a
    // result comes; a release always ends that polling, written or not.
    int remoteControlPressTrigger() override;
    int remoteControlUnpressTrigger() override;
    // ---- Torque check and maintenance mode ----
    // Sends the torque check of the kind (0 or 4; 2 sends nothing), reads the last shunt
    // calibration and, unless skipped, turns the tool's answer into the offset and span
    // failures of the tool error, reported. The tool's answer; 0 when nothing was sent.
    uint8_t setTorqueCheck(uint32_t first, uint32_t kind, uint32_t skipEvaluation, uint32_t last) override;
    // Enters maintenance mode with the services, with the legacy mode and the live-result
    // subscription when asked; 0 done, 1 no session, else the first failing step's code.
    int enterMaintenanceMode(const std::list<Enum_BTMaintenanceService>& services, bool legacy,
                             bool forRemoteControl) override;
    // Leaves maintenance mode (and the legacy mode it was entered with); every step is
    // tried and remote control ends. 0 done, 1 no session, else the failing step's code.
    int exitMaintenanceMode() override;
    // Switches the tool's legacy mode; 0 done, 1 no session, 12 not offered by the tool.
    int activateLegacyMode(bool on) override;

    // ---- Attributes and relations ----
    BatteryToolManagerYarvSession* getItsBatteryToolManagerYarvSession();
    IBatteryToolManagerCallBack* getItsIBatteryToolManagerCallBack() const
    {
        return itsIBatteryToolManagerCallBack;
    }
    uint32_t getMuiSessionNb() const { return muiSessionNb; }
    int getMDeviceIdConnectionNotAllowed() const { return mDeviceIdConnectionNotAllowed; }
    std::string getSXmlBTFolder() const { return sXmlBTFolder; }
    int getICommSpeed() const { return iCommSpeed; }
    void setICommSpeed(int speed) { iCommSpeed = speed; }
    int getTestCrcCurveErrorCount() const { return testCrcCurveErrorCount; }
    void setTestCrcCurveErrorCount(int count) { testCrcCurveErrorCount = count; }
    int getTestCrcResultErrorCount() const { return testCrcResultErrorCount; }
    void setTestCrcResultErrorCount(int count) { testCrcResultErrorCount = count; }
    std::vector<int> getTighteningStatusMasks() const { return mTighteningStatusMasks; }
    void setTighteningStatusMasks(const std::vector<int>& masks) { mTighteningStatusMasks = masks; }
    int getTighteningStatusMask() const { return mTighteningStatusMask; }
    void setTighteningStatusMask(int mask) { mTighteningStatusMask = mask; }
    int getLastTighteningStatus()
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        return mLastTighteningStatus;
    }
    int getLastToolStatus()
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        return mLastToolStatus;
    }
    int getLastBatteryLevelStatus()
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        return mLastBatteryLevelStatus;
    }
    bool getBMaintenanceMode() const { return bMaintenanceMode; }
    void setBMaintenanceMode(bool b) { bMaintenanceMode = b; }
    bool getBLegacyMode() const { return bLegacyMode; }
    bool isLegacyMode() const { return bLegacyMode; }
    void setBLegacyMode(bool b) { bLegacyMode = b; }
    bool getBEnduranceMode() const { return bEnduranceMode; }
    void setBEnduranceMode(bool b) { bEnduranceMode = b; }
    bool getBToolBadData() const { return mbToolHasBadData; }
    void setBToolBadData(bool b) { mbToolHasBadData = b; }

    // ---- Set and start operations ----
    // Each forwards to the tool session's operation of the same name under the lock and
    // answers its code; 1 (logged) without a tool.
    int setLocalProgramListGUID(UniqueIdentifier& guid) override;
    int setNewTightCode(IdentifierHandlerPsetMode& handler) override;
    int setPSet(Cycle& pset, RunReverseParam* runReverse, ToolParameters* tool,
                RemovableAccessoryForBT* accessory) override;
    int setPSetForHalqAdvanced(Cycle& pset, RunReverseParam* runReverse, ToolParameters* tool,
                               RemovableAccessoryForBT* accessory, CheckReport* report) override;
    int setPSetListGUID(UniqueIdentifier& guid) override;
    int setPlayMsg(uint32_t message) override;
    int setPlaySound(uint32_t sound) override;
    int setRAListGUID(UniqueIdentifier& guid) override;
    int setResetFactory(uint32_t value) override;
    int setResultAck(UniqueIdentifier& result) override;
    int setStartAcknowledge(uint32_t first, uint32_t second) override;
    int setStartStopMotorTuning(uint8_t start) override;
    int setTUParameter(TUConfig& configuration) override;
    int setToolEepromErase(uint32_t value) override;
    int setToolEvent(const std::list<Enum_BTToolEvent>& first,
                     const std::list<Enum_BTToolEvent>& second) override;
    int setToolLock(ToolLocksBT& locks) override;
    int setToolMutex(uint32_t value) override;
    int setToolProtection() override;
    int setTorqueCalibration() override;
    int setWirelessMode(uint8_t mode) override;
    int startGyroCalibration() override;
    // How long a tool's reference handler waits before it checks a sealed checksum group;
    // for the sessions made from then on. Set before the manager starts.
    void setAlpRefCheckPeriod(uint32_t milliseconds) { alpRefCheckPeriod = milliseconds; }
    // The sessions' pause before a refused reference read or write is tried again; for the
    // sessions made from then on. Set before the tool connects.
    void setSessionRetryPauseMs(int milliseconds) { iSessionRetryPauseMs = milliseconds; }
    // The pause between the disconnection and the connection of a forced reconnection
    // (FORCED_RECONNECT_PAUSE_MS unless set).
    void setForcedReconnectPauseMs(int milliseconds) { iForcedReconnectPauseMs = milliseconds; }
    // ---- Operation table ----
    // The forwarders of the tool API's requests to the tool session, under the manager lock;
    // 1 (and the session message) without a tool.
    int LoadPsetInCalibrationMode(uint32_t number) override;
    int checkToolProtection() override;
    int deleteAP(uint32_t id) override;
    int deleteAllTightCode() override;
    int deleteCurves(uint32_t value, uint8_t curveFlag, uint32_t index) override;
    int deleteLocalProgram(uint32_t number) override;
    int deletePSet(uint32_t number) override;
    int deleteRemovableAccessory(uint32_t index) override;
    int deleteTightCode(const std::list<unsigned int>& numbers) override;
    int flushAllCurve(uint32_t number) override;
    int flushAllResult(uint32_t number) override;
    int flushAllTraceAndLog() override;
    int flushAllUsrInfo() override;
    int getAPList(APListBT& list) override;
    int getAPListGUID(UniqueIdentifier& identifier) override;
    int getBatteryLevel(int& level) override;
    int getBatteryVoltage(int& voltage) override;
    int getGyroCalibrationStatus(unsigned int& status, unsigned int& progression) override;
    int getIdentifier(std::string& identifier) override;
    int getLocalProgramListGUID(UniqueIdentifier& identifier) override;
    int getLogsAfterMotorTuning(uint8_t erase, std::string& text) override;
    bool getMinimumAPIForFunctions(unsigned int& first, unsigned int& second, unsigned int& third,
                                   unsigned int& fourth) override;
    int getPSetFromHalqAdvanced(uint32_t number, Cycle*& pset) override;
    int getPSetFromHalqAdvanced(uint32_t number, Cycle*& pset, ToolParameters& tool,
                                RunReverseParam*& runReverse) override;
    int getPSetList(PSetListBT& list) override;
    int getPSetListForCalibration(PSetBTForCalibrationList& list) override;
    int getPSetListGUID(UniqueIdentifier& identifier) override;
    int getRAListGUID(UniqueIdentifier& identifier) override;
    int getSelectedPset(PSetSelectBT& selection) override;
    int getStatusAfterMotorTuning(std::string& text) override;
    int getToolContext(ToolContextBT& context) override;
    int getToolLock(ToolLocksBT& locks) override;
    int getToolMutex(int& mutex) override;
    int getTuningStatus(unsigned int& status, unsigned int& progression) override;
    int getUsrInfo(UsrInfoBT& info) override;
    int getWirelessMode(bool& standalone) override;
    bool isCalibrationRunning() override;
    bool isFormatNANDneeded() override;
    int readADCDriver3(ADCDriver3BT& record) override;
    int readBatteryInfos(int& type, int& version, int& stateOfCharge, int& stateOfHealth) override;
    int readBatterySerialNumber(std::string& serialNumber) override;
    int readCurve(uint8_t curveFlag, Curve& curve, int unused) override;
    int readCurveCorrupted(uint8_t curveFlag, uint8_t acknowledge) override;
    int readCustomizedProtocol(UniqueIdentifier& identifier) override;
    int readDisplayButtonsStatus(bool& bit4, bool& bit5, bool& bit6, bool& bit3, bool& bit2, bool& bit1,
                                 bool& bit0) override;
    int readRemovableAcccessoryParameters(uint32_t index, RemovableAccessoryForBT& accessory) override;
    int readResult(Result& result, int& corrupted, uint32_t index) override;
    int readResultCorrupted(uint32_t number) override;
    int readResultCount(uint32_t& nbResult, uint32_t& nbCurveOk, uint32_t& nbCurveNOK, bool& curveByType,
                        uint32_t& nbTotalResult) override;
    int readSupervisorStatus(int& first, int& second) override;
    int readTUParameter(TUConfig& configuration) override;
    int readToolEvent(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second, int& counter1,
                      int& counter2, int& counter3, bool& hasCounter3) override;
    int readTraces(std::string& text) override;
    int readTransducerTorque(unsigned int& raw, unsigned int& zeroPoint) override;
    int selectAP(APSelectBT& selection) override;
    int selectPSet(PSetSelectBT& selection) override;
    int selectScreenTestImage(int image) override;
    int sendCustomizedProtocol(int number, UniqueIdentifier& guid, const RhpBinary& data) override;
    int sendRemovableAcccessoryParameters(RemovableAccessoryForBT& accessory) override;
    int sendUsrInfo(UsrInfoBT& info) override;
    int setAP(AssemblyProcess& process, uint8_t inRam) override;
    int setAPListGUID(UniqueIdentifier& guid) override;
    int setBatchAction(const int& action, int value) override;
    int setClearTighteningCounter(int value) override;
    int setCurveAck(UniqueIdentifier& curve) override;
    int setCurveAckByIndex(int index) override;
    // Runs the console's "setEndurancyMode 1" and "enterMaintenanceMode CDEFGKL" for remote
    // control, without their answers.
    void setInitModeForRemoteControl() override;
    int setLastCurveAck(UniqueIdentifier& curve, bool flag) override;
    int setToolReboot() override;
    // The connected tool's domain number, the value its session took from its device session.
    int getConnectionAttribute() override { return getDomainNumber(); }

protected:
    // Makes the tool session for a device session; null when none could be made.
    // Tests replace it to watch what the manager does with its sessions.
    virtual BatteryToolManagerYarvSession* createToolSession(IYarvSession* session);
    // The serial number and the model of the tool of the current session: from its
    // parameter text, or, when the text does not load (no serializer), from the session's
    // parameters when they were just read from the tool; false when neither tells.
    virtual bool readNewToolIdentity(const std::string& parameters, std::string& serialNumber,
                                     std::string& model);

private:
    std::string readComErr() const;
    // The manager lock of the generic base.
    OMProtected* managerGuard() { return &(this->YarvDeviceManager::guard); }
    // "[TU:<n>]BatteryToolYarvDeviceManager", the source field of the log lines.
    std::string logSource() const;
    void logLine(int level, const char* function, const std::string& message) const;
    void logEventLine(const std::string& message) const;
    void lastSessionCleanup(IYarvSession* session);
    void makeToolSession(IYarvSession* session);
    // Replaces the session relation under the short guard.
    void setToolSession(BatteryToolManagerYarvSession* session);
    void lockBTBeforeSendingProgram();
    // Ends a session whose relation is already cleared: through its statechart
    // (evTerminate) or the runtime's terminate; directly when its thread never ran.
    void endToolSession(BatteryToolManagerYarvSession* session, bool viaStatechart);
    // An ended session's thread may still wait for the manager's lock: the manager
    // keeps a handle on it and, when it goes, waits for it (bounded) first.
    void keepSessionThreadEnd(BatteryToolManagerYarvSession* session);
    void awaitSessionThreads();
    void resetToolError();
    void forgetReportedStatus();
    // The manager as the live results' subscriber, once it is one (null before).
    YarvStackSpecificationPkg::IYarvSubscriptionCallback* liveResultSubscriber();

    BatteryToolManagerYarvSession* itsBatteryToolManagerYarvSession = nullptr;
    // Whether the session's thread runs: a session whose thread never started is
    // deleted directly, the others end on their own thread.
    bool bSessionStarted = false;
    IBatteryToolManagerCallBack* itsIBatteryToolManagerCallBack = nullptr;
    // Guards the session relation for the paths that run without the manager lock.
    mutable std::mutex mSessionGuard;
    // Guards the tool status record and the bits the status checks last reported.
    std::mutex mStatusGuard;
    // Handles on the threads of ended sessions that may not have ended yet.
    std::mutex mEndingGuard;
    std::vector<void*> mEndingSessionThreads;

    // Counted under the manager lock; logged before it is taken.
    std::atomic<uint32_t> muiSessionNb{0};
    int mDeviceIdConnectionNotAllowed = 0;
    // The refused device session itself: only its own disconnection is ignored.
    IYarvSession* pSessionConnectionNotAllowed = nullptr;
    std::string sXmlBTFolder;
    int iCommSpeed = 2;
    int testCrcCurveErrorCount = 0;
    int testCrcResultErrorCount = 0;
    std::vector<int> mTighteningStatusMasks;
    int mTighteningStatusMask = 0;
    int mLastTighteningStatus = 0;
    int mLastToolStatus = 0;
    int mLastBatteryLevelStatus = -1;
    bool bMaintenanceMode = false;
    int iSessionRetryPauseMs = -1; // the session's own unless set
    int iForcedReconnectPauseMs = FORCED_RECONNECT_PAUSE_MS;
    bool bLegacyMode = false;
    bool bEnduranceMode = false;
    std::atomic<uint32_t> lastConnectionTime{0};
    std::atomic<uint32_t> lastDisconnectionTime{0};

    std::mutex mLogGuard;
    std::list<std::string> mLogList;
    // Counted on the reporting threads without a lock.
    std::array<std::atomic<uint32_t>, COMM_ERROR_KINDS> mCommErrorCounters{};

    // Read by other threads to see where the statechart is.
    std::atomic<int> rootState{STATE_NONE};
    std::atomic<int> readyState{STATE_NONE};

    // Tool parameters: set while the connection check reads a new tool, whose read must
    // leave the connected tool's tracker alone.
    bool bCheckingNewTool = false;
    // The tool-running guard of the parameter transfers: 0 to go on, 1 when the running
    // state cannot be told (or no callback), 4 while the tool runs.
    int toolRunningGuard(const char* function, const char* noCallback);
    // 2 (logged under the function's name) without a tool session, else toolRunningGuard.
    int sessionAndToolGuard(const char* function, const char* noCallback);

    // Operation table and console: the services of the maintenance letters A to L present
    // in the text, in letter order.
    static std::list<Enum_BTMaintenanceService> maintenanceServices(const std::string& letters);
    // The console commands that reach the tool; false for a command word it does not know.
    bool toolCommand(const std::vector<std::string>& arguments, std::string& answer);
    std::string declareUwbTracker(BatteryToolManagerYarvSession& session, bool declared);
    std::string listGuidCommand(bool set, const std::vector<std::string>& arguments);
};

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
