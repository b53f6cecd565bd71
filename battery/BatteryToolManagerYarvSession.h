#pragma once

#include "OMReactive.h"
#include "OMThread.h"
#include "OctetData.h"
#include "SpindlePrgForBT.h"
#include "ToolManagerYarvSession.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class APSelectBT;
class AssemblyProcess;
class BatteryToolAPIAdapter;
class PSetSelectBT;
class RhpBinary;
class UniqueIdentifier;
class UsrInfoBT;
class Cycle;
class RemovableAccessoryForBT;
class ToolParameters;
class IEventLog;
class MacStep;

namespace YarvStackSpecificationPkg
{
class IYarvSession;
class IYarvSubscriptionCallback;
} // namespace YarvStackSpecificationPkg

namespace BatteryToolYarvDeviceManagerSpecificationPkg
{
class IBatteryToolManagerCallBack;
class IBatteryToolYarvDeviceManagerLogger;
} // namespace BatteryToolYarvDeviceManagerSpecificationPkg

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

// The tool side's object for one connected battery tool. Created and deleted by the
// battery-tool device manager; its operations run on the caller's thread (the manager
// holds its own lock around them), only its statechart runs on its own thread
// "BatteryToolManagerYarvSession". Owns the frame adapter; the callback, the logger and
// the device session are only pointed to.
class BatteryToolManagerYarvSession : public OMThread,
                                      public OMReactive,
                                      public YarvDeviceManagerImplementationPkg::ToolManagerYarvSession
{
public:
    using IYarvSession = YarvStackSpecificationPkg::IYarvSession;
    using IBatteryToolManagerCallBack =
        BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack;
    using IBatteryToolYarvDeviceManagerLogger =
        BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolYarvDeviceManagerLogger;

    // Flags of the tool-against-PSet check.
    enum Enum_CheckToolVsPset : uint32_t
    {
        Enum_ERROR_NO = 0x0,
        Enum_ERROR_WARNING_TORQUE = 0x1,
        Enum_ERROR_WARNING_ANGLE = 0x2,
        Enum_ERROR_WARNING_SPEED = 0x4,
        Enum_ERROR_WARNING_TIME = 0x8,
        Enum_ERROR_WARNING_CURRENT = 0x10,
        Enum_ERROR_CRITICAL = 0x20,
        Enum_ERROR_CRITICAL_NO_ACTION = 0x40,
        Enum_ERROR_CRITICAL_MAX_ACTION = 0x80,
        Enum_ERROR_CRITICAL_TORQUE = 0x100,
        Enum_ERROR_CRITICAL_ANGLE = 0x200,
        Enum_ERROR_CRITICAL_CURRENT = 0x400,
        Enum_ERROR_CRITICAL_SPEED = 0x800,
        Enum_ERROR_CRITICAL_TIME = 0x1000,
        Enum_ERROR_CRITICAL_TOOL = 0x2000,
        Enum_ERROR_CRITICAL_PARSING_ERROR = 0x4000,
        Enum_ERROR_CRITICAL_ENDIANNESS = 0x8000,
        Enum_ERROR_CRITICAL_JUMP = 0x10000
    };

    static constexpr int SPINDLE_STATES = 26;
    static constexpr int DEFAULT_MAX_READ_SIZE = 30000;
    static constexpr int ATTEMPTS = 4;
    static constexpr int RETRY_PAUSE_MS = 250;
    // Status of a reference write that the session refused itself.
    static constexpr uint8_t LOCAL_WRITE_FAILURE = 21;
    static constexpr int WAITING_PERIOD_MS = 700;

    // Statechart states.
    enum State
    {
        STATE_NONE = 0,
        STATE_ACTIVE = 1,
        STATE_WAITING = 2,
        STATE_IDLE = 3
    };

    BatteryToolManagerYarvSession();
    BatteryToolManagerYarvSession(IEventLog* eventLog, IBatteryToolYarvDeviceManagerLogger* logger,
                                  IBatteryToolManagerCallBack* callback, IYarvSession* session,
                                  int checksumPeriod, const std::string& xmlFolder, int reserved);
    ~BatteryToolManagerYarvSession() override;

    // ---- The object: small operations and diagnostics ----
    // Appends the tool's versions, error words, mutex, counters and selections;
    // 0 when the application version was read, 1 otherwise or without a text.
    virtual int getToolVersionReport(std::string* report);
    // Replaces the tool's reference handler by a new one on the device session.
    void init() override;
    // Parameter reads and writes are frames of the tool's API version, not read or
    // written by this session yet: they answer 1 (not done).
    int readAllParameters() override;
    int readDeviceParameter(unsigned id, std::string& value) override;
    int writeAllDeviceParameters(const std::string& parameters) override;
    int writeDeviceParameter(int id, const std::string& value) override;
    // The base's operations that the battery tool answers with 0.
    int toolSessionHookA() override { return 0; }
    int toolSessionHookB() override { return 0; }
    int toolSessionHookC(uint32_t) override { return 0; }
    int toolSessionHookD() override { return 0; }
    uint8_t getAPIVersion() const { return ucAPIVersion; }
    void setAPIVersion(uint8_t version) { ucAPIVersion = version; }
    int getDomainNumber() const { return iDomainNumber; }
    // The partial counter of maintenance alarm n (0 to 2), 0 for any other n.
    uint32_t getToolPartialCounter(unsigned int n);
    // Bit 0 handle trigger, 1 front trigger, 2 push start, 3 safety trigger guard.
    uint16_t getToolTriggerConfiguration();
    // The BCD date of the four bytes at 4 * index, as "DD/MM/CCYY"; empty when the
    // data are shorter.
    std::string getBCDDate(const OctetData& data, int index) const;
    std::string dumpAttributes() const;
    // The folder of the markers that keep every corrupted-data dump ("/var/tmp").
    static void setMarkerFolder(const std::string& folder);

    // ---- Reads ----
    using ToolManagerYarvSession::readAlpReference;
    // Reads bytes of a named reference (offset and size in bytes, both even; size 0 is
    // the whole reference) in pieces of at most the maximum read size, with retries and
    // the byte-order adjustment; true when every requested byte was read.
    virtual bool readAlpReference(const std::string& name, OctetData& data, uint16_t offset, uint32_t size);
    virtual int readBank(uint8_t destination, uint8_t bank, uint32_t address, uint8_t size, uint8_t* data);
    virtual int readCommInfo(uint8_t destination, uint32_t index, uint8_t* data);
    virtual int readDeviceStatus(uint16_t& status);
    // Word index (0 to 42) of "SupervisorExtendedStatus", low byte first; 0 read, 1
    // failure, 5 index out of range.
    virtual int readSupervisorExtendedStatus(int index, int& value);
    // The battery level in percent: word 22 of "SupervisorExtendedStatus".
    int getBatteryLevel(int& level) { return readSupervisorExtendedStatus(22, level); }
    int getCurrentGicLength(uint32_t& length);
    int getMaxGicLength(uint32_t& length);
    void getTimeoutValues(uint32_t& first, uint32_t& second, uint32_t& third);

    // ---- Write primitives ----
    using ToolManagerYarvSession::writeAlpReference;
    // Writes bytes into a named reference; 0 accepted, the tool's status when refused,
    // 21 for the session's own refusals (also while disconnecting).
    virtual uint8_t writeAlpReference(const std::string& name, OctetData& value, bool updateChecksum,
                                      uint16_t offset, uint32_t size);
    // Writes into bank 1 at the address; 0 done, 1 failure.
    virtual int writeBank(uint32_t address, uint8_t length, const uint8_t* data);
    // The device session's link settings: speed (0 done, 1 failure), maximum GIC length in
    // bytes (0 taken, 1 refused) and transaction time-out.
    int setCommSpeed(uint32_t address, int speed);
    int setMaxGicLength(uint16_t length);
    void setTimeoutSession(int milliseconds);
    // Swaps the bytes of each 16-bit word on a little-endian host, except for the
    // references whose values travel in host order.
    static void convertAlpReferenceByteOrder(const std::string& name, OctetData& data, bool writing);
    static bool keepsHostByteOrder(const std::string& name);
    uint8_t sendCommand(uint16_t code);
    uint8_t sendCommand(uint16_t code, uint16_t parameter);
    uint8_t sendAccessStoredData(uint16_t kind, uint16_t index);
    uint8_t sendDeleteStoredData(uint8_t kind, uint8_t value, uint16_t index);
    // Hands a text to the device manager's log of recent events, when there is one.
    void addLog(const std::string& text);

    // ---- Statechart (own thread): result waiting and LED requests ----
    // Starts the statechart and, when it started, the session's thread.
    virtual bool startBehavior();
    // Ends the statechart on the session's thread.
    void shutdown(bool flag);
    // Queues an LED pattern request (activation type 0) to the session's thread.
    void setLed(uint32_t led, uint32_t mode, uint32_t level, uint32_t time) override;
    // Queues a flash request (activation type 1) to the session's thread.
    void flashTool(int led, double frequency, int onShare, int third, int intensity) override;
    void processLedActivation(const int32_t words[8]);
    virtual void process_setLed(uint32_t led, uint8_t mode, uint8_t level, int time);
    virtual void process_flashTool(uint32_t led, double frequency, uint32_t onShare, uint16_t third,
                                   uint16_t intensity);
    // The device manager's lock, taken around every event the statechart handles, so
    // that result polling and LED requests never meet a forwarded operation in the
    // tool's references. Set by the manager right after construction (none by
    // default) and cleared, under that lock, before the manager ends the session.
    void setItsManagerLock(OMProtected* lock) { itsManagerLock.store(lock); }
    OMProtected* getItsManagerLock() const { return itsManagerLock.load(); }
    int getRootState() const { return rootState; }
    int getActiveState() const { return activeState; }
    // Runtime hooks of the statechart.
    void enterDefaultState() override;
    int dispatchToStatechart() override;
    bool timeoutDeleted(IOxfTimeout* timeout) override;

    // ---- Subscriptions ----
    // Subscribes the tool's pushed references for the subscriber; 0 all subscribed, 1 at
    // the first refusal (the earlier ones stay subscribed).
    int startSubscription(YarvStackSpecificationPkg::IYarvSubscriptionCallback* subscriber);
    // Ends them; 0 all ended, 1 at the first refusal.
    int stopSubscription();
    // The live result (reference 166): 0 done, 1 failure, 12 not offered by the tool's API.
    int startLiveResultSubscription(YarvStackSpecificationPkg::IYarvSubscriptionCallback* subscriber);
    int stopLiveResultSubscription();
    // Puts the delivered words in the tool's byte order (in place) and hands them to
    // the handler of the reference.
    virtual void subscriptionCallback(uint8_t reference, uint16_t* words, uint16_t count);
    // The handlers of the pushed references.
    void getSupervisorStatus(const uint16_t* words, uint16_t count);
    virtual void getStartAcknowledge(const uint16_t* words, uint16_t count);
    virtual void getStartCondition(const uint16_t* words, uint16_t count);
    virtual void getToolLock(const uint16_t* words, uint16_t count);
    virtual void getResultCount(const uint16_t* words, uint16_t count);
    virtual void getSelectAP(const uint16_t* words, uint16_t count);
    virtual void getSelectPSet(const uint16_t* words, uint16_t count);
    virtual void getUsrInfo(const uint16_t* words, uint16_t count);
    virtual void getLiveResult(const uint16_t* words, uint16_t count);
    virtual void getToolEventCounters(const uint16_t* words, uint16_t count);
    virtual void getReceivedIdentifier(const uint16_t* words, uint16_t count);
    // The decimal API number of the tool's API version byte (0x42 is 42).
    int getAPINumber() const { return (ucAPIVersion >> 4) * 10 + (ucAPIVersion & 0x0F); }

    // ---- Reference table, checksum groups, clock ----
    // Chooses "BatteryToolAlpRef_V<version>.xml" in the session's folder for the next init.
    void updateAlpRefXMLFile(int apiVersion);
    // Recomputes the checksum groups 1 to 10; 0 when all succeeded, else 1.
    int updateChecksum();
    // Sets the tool's clock to the PC's time and reads it back; 0 done, else 1.
    int updateTime();

    // ---- API version and frame adapter ----
    // Reads reference 201: the application version text into the tool identification, the
    // version byte, the main API (0 for a code that is no version) and the optional API as
    // "%X" text; 0 read, 1 not read (nothing changed).
    virtual int readAPIVersion(uint32_t& mainApi, std::string& optionalApi);
    // The version number of a version code (0x57 is 57); 0, logged, for a code that is none.
    int convertAPIToEnum(int8_t code);
    // Replaces the session's adapter by one built for the version.
    void instanciateBatteryToolAPIAdapter(uint32_t version);
    // False without an adapter (the outputs unchanged).
    bool getMinimumAPIForFunctions(unsigned int& first, unsigned int& second, unsigned int& third,
                                   unsigned int& fourth);

    // ---- Selection, send and set ----
    // Each builds its frame with the tool's adapter and writes it: 0 done, 1 failure (no
    // adapter, no frame, a refused write or stored-data access), 12 where the tool's API
    // has no such frame or function.
    virtual int selectAP(APSelectBT& selection);
    virtual int selectPSet(PSetSelectBT& selection);
    virtual int selectRemoteControlMode(int mode);
    virtual int selectRemoteControlModeFixture(int mode);
    virtual int selectScreenTestImage(int image);
    virtual int setAP(AssemblyProcess& process);
    virtual int setAPListGUID(UniqueIdentifier& guid);
    virtual int setAPinRAM(AssemblyProcess& process);
    virtual int setBatchAction(const int& action, int value);
    virtual int setClearTighteningCounter(int value);
    virtual int setFormatNAND(int version);
    int sendCustomizedProtocol(int number, UniqueIdentifier& guid, const RhpBinary& data);
    // Leaves the accessory's stored-data access open.
    int sendRemovableAcccessoryParameters(RemovableAccessoryForBT& accessory);
    int sendUsrInfo(UsrInfoBT& info);
    int setCurveAck(UniqueIdentifier& curve);
    int setCurveAckByIndex(int index);
    // Under stored-data kind 67 (flag set) or 66.
    int setLastCurveAck(UniqueIdentifier& curve, bool flag);
    // While set, reference reads and writes are refused and running ones end before
    // their next attempt; safe from any thread.
    void setDisconnectingInProgress(bool flag) { bDisconnecting = flag; }
    bool isDisconnectingInProgress() const { return bDisconnecting; }

    // ---- PSet conversion and step analysis ----
    // Fills the session's program from the PSet for this tool: 1 converted, 0 not. The
    // PSet is left as it was: the steps taken are copies, and the flags and the rehit
    // monitoring go on the copies.
    virtual int convertPSet(const Cycle* pset, ToolParameters* unused, RemovableAccessoryForBT* accessory);
    // The walk over the macro steps: 1 complete, 3 past the end or at an end step, -1
    // error (also a walk that would come back to a macro step already visited: it would
    // never end), -2 a rotation step that gives the tool no step.
    int psetAnalysisLoop(const Cycle* pset);
    // Puts the jog step first when the tool jogs; 0.
    int psetAnalysisAddJog(const Cycle* pset);
    int psetAnalysisCurrentMacStep(const Cycle* pset);
    bool psetAnalysisIsLastMacStep(const Cycle* pset) const;
    SpindlePrgForBT& getItsSpindlePrgForBT() { return itsSpindlePrgForBT; }
    const MacStep* getItsMacStepAnalysis() const { return itsMacStepAnalysis; }
    void setItsMacStepAnalysis(const MacStep* step) { itsMacStepAnalysis = step; }

    // ---- Relations ----
    BatteryToolAPIAdapter* getItsBatteryToolAPIAdapter() const { return itsBatteryToolAPIAdapter; }
    IBatteryToolManagerCallBack* getItsIBatteryToolManagerCallBack() const
    {
        return itsIBatteryToolManagerCallBack;
    }
    void setItsIBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback)
    {
        itsIBatteryToolManagerCallBack = callback;
    }
    IBatteryToolYarvDeviceManagerLogger* getItsIBatteryToolYarvDeviceManagerLogger() const
    {
        return itsIBatteryToolYarvDeviceManagerLogger;
    }
    void setItsIBatteryToolYarvDeviceManagerLogger(IBatteryToolYarvDeviceManagerLogger* logger)
    {
        itsIBatteryToolYarvDeviceManagerLogger = logger;
    }
    const MacStep* getItsMacStepCurrent() const { return itsMacStepCurrent; }
    void setItsMacStepCurrent(const MacStep* step) { itsMacStepCurrent = step; }

    // ---- Attributes ----
    bool getBDisconnecting() const { return bDisconnecting; }
    // Stops running reference reads and writes before their next attempt.
    void setBDisconnecting(bool flag) { bDisconnecting = flag; }
    bool getBParametersStale() const { return bParametersStale; }
    void setBParametersStale(bool flag) { bParametersStale = flag; }
    bool getBTriggerPressed() const { return bTriggerPressed; }
    void setBTriggerPressed(bool flag) { bTriggerPressed = flag; }
    uint32_t getUiLastResultCount() const { return uiLastResultCount; }
    void setUiLastResultCount(uint32_t count) { uiLastResultCount = count; }
    std::string getSXmlBTFolder() const { return sXmlBTFolder; }
    void setSXmlBTFolder(const std::string& folder) { sXmlBTFolder = folder; }
    bool getBAcceptedForActionOnNok() const { return bAcceptedForActionOnNok; }
    void setBAcceptedForActionOnNok(bool b) { bAcceptedForActionOnNok = b; }
    bool getBArraySpindleStatus(int index) const;
    void setBArraySpindleStatus(int index, bool b);
    bool getBCheckToolVsPsetDone() const { return bCheckToolVsPsetDone; }
    void setBCheckToolVsPsetDone(bool b) { bCheckToolVsPsetDone = b; }
    bool getBCurveStarted() const { return bCurveStarted; }
    void setBCurveStarted(bool b) { bCurveStarted = b; }
    int getIDeleteOlderCurveDumps() const { return iDeleteOlderCurveDumps; }
    int getIDeleteOlderResultDumps() const { return iDeleteOlderResultDumps; }
    bool getBIsInvolved() const { return bIsInvolved; }
    void setBIsInvolved(bool b) { bIsInvolved = b; }
    bool getBPSetGenerated() const { return bPSetGenerated; }
    void setBPSetGenerated(bool b) { bPSetGenerated = b; }
    bool getBPrgFinished() const { return bPrgFinished; }
    void setBPrgFinished(bool b) { bPrgFinished = b; }
    bool getBPrgReport() const { return bPrgReport; }
    void setBPrgReport(bool b) { bPrgReport = b; }
    bool getBQuickStopState() const { return bQuickStopState; }
    void setBQuickStopState(bool b) { bQuickStopState = b; }
    bool getBRehitAdded() const { return bRehitAdded; }
    void setBRehitAdded(bool b) { bRehitAdded = b; }
    bool getBRunning() const { return bRunning; }
    void setBRunning(bool b) { bRunning = b; }
    bool getBSendingPSet() const { return bSendingPSet; }
    void setBSendingPSet(bool b) { bSendingPSet = b; }
    bool getBToolConnected() const { return bToolConnected; }
    void setBToolConnected(bool b) { bToolConnected = b; }
    bool getBToolDirectionTrigger() const { return bToolDirectionTrigger; }
    void setBToolDirectionTrigger(bool b) { bToolDirectionTrigger = b; }
    bool getBTubeNut() const { return bTubeNut; }
    void setBTubeNut(bool b) { bTubeNut = b; }
    int getICurrentStepIdent() const { return iCurrentStepIdent; }
    void setICurrentStepIdent(int i) { iCurrentStepIdent = i; }
    int getIFirstStepIdent() const { return iFirstStepIdent; }
    void setIFirstStepIdent(int i) { iFirstStepIdent = i; }
    int getILastStepIdent() const { return iLastStepIdent; }
    void setILastStepIdent(int i) { iLastStepIdent = i; }
    int getMToolNumber() const { return mToolNumber; }
    int getMToolId() const { return mToolId; }
    bool getBLiveResultMode() const { return bLiveResultMode; }
    void setBLiveResultMode(bool b) { bLiveResultMode = b; }
    bool getBLiveResultReported() const { return bLiveResultReported; }
    void setBLiveResultReported(bool b) { bLiveResultReported = b; }
    uint32_t getTCheckToolVsPset() const { return tCheckToolVsPset; }
    void setTCheckToolVsPset(uint32_t flags) { tCheckToolVsPset = flags; }
    int getIPsetAnalysisResult() const { return iPsetAnalysisResult; }
    void setIPsetAnalysisResult(int result) { iPsetAnalysisResult = result; }
    int getMaxReadSize() const { return iMaxReadSize; }
    void setMaxReadSize(int size) { iMaxReadSize = size; }
    int getCorruptedCurveCounter() const { return iCorruptedCurveCounter; }
    void setCorruptedCurveCounter(int count) { iCorruptedCurveCounter = count; }
    int getTestCrcCurveErrorCount() const { return testCrcCurveErrorCount; }
    void setTestCrcCurveErrorCount(int count) { testCrcCurveErrorCount = count; }
    int getCorruptedResultCounter() const { return iCorruptedResultCounter; }
    void setCorruptedResultCounter(int count) { iCorruptedResultCounter = count; }
    int getTestCrcResultErrorCount() const { return testCrcResultErrorCount; }
    void setTestCrcResultErrorCount(int count) { testCrcResultErrorCount = count; }
    int getIDumpStamp() const { return iDumpStamp; }

protected:
    // The "[TU:<n>]BatteryToolManagerYarvSession" source field of the session's log lines.
    const char* logSource() const { return sLogSource.c_str(); }

private:
    void initRelations();
    void initStatechart();
    void enterWaiting();
    int dispatchEvent();
    // One result-polling step while a result is awaited.
    void checkResultProduction();
    // 1 when the tool produced a new result since the last check.
    int hasAResultBeenProduced();
    void initAttributes();
    void setToolNumber(int number);
    // What a bank transfer ended with: the status of the step that ended it, and
    // whether that step was the bank selection.
    struct BankTransferEnd
    {
        uint8_t status = 0;
        bool atSelection = false;
    };
    // Selects the bank at the address, then lets `move` read or write the bytes there.
    // Each boot command goes out once: a resend by the device session would repeat the
    // command on the bank pointer that its first sending may already have moved. A lost,
    // spoiled or misplaced answer is retried here instead, the bank selected again first,
    // as many times as the device session would have resent the command.
    BankTransferEnd transferBank(IYarvSession& session, uint8_t destination, uint8_t bank, uint32_t address,
                                 const std::function<uint8_t()>& move);
    // The largest byte count of one read, even and at least 2.
    uint32_t maximumReadSize() const;
    // The largest byte count of one write chunk, even and at least 2.
    uint32_t writeChunkLimit() const;
    // The callback and the adapter that a frame handler needs; false (logged) when one is missing.
    bool canExtract(const char* function, const char* noCallback);
    // Selects the tool events to be pushed; a frame of the tool's API version.
    int selectToolEvents(bool withThird);
    // The adapter is there; logged for the operation when not.
    bool hasAdapter(const char* function);
    // Writes the frame (its first `size` bytes when not 0) to the reference: 0 written,
    // 1 logged with the failure text (and the status).
    int writeFrame(const char* function, const char* reference, const RhpBinary& frame, uint32_t size,
                   const char* failure, bool withStatus = true);
    bool openAccess(const char* function, uint16_t kind, uint16_t index);
    void closeAccess(const char* function);
    int writeCurveAck(const char* function, UniqueIdentifier& curve);

    BatteryToolAPIAdapter* itsBatteryToolAPIAdapter = nullptr;
    IBatteryToolManagerCallBack* itsIBatteryToolManagerCallBack = nullptr;
    IBatteryToolYarvDeviceManagerLogger* itsIBatteryToolYarvDeviceManagerLogger = nullptr;
    const MacStep* itsMacStepCurrent = nullptr;

    // Written by the manager's thread while a read or write may be retrying.
    std::atomic<bool> bDisconnecting{false};
    bool bParametersStale = true;
    bool bTriggerPressed = false;
    uint32_t uiLastResultCount = 0;
    std::string sXmlBTFolder;
    bool bAcceptedForActionOnNok = false;
    bool bArraySpindleStatus[SPINDLE_STATES] = {};
    bool bCheckToolVsPsetDone = false;
    bool bCurveStarted = false;
    int iDeleteOlderCurveDumps = 1;
    int iDeleteOlderResultDumps = 1;
    bool bIsInvolved = false;
    bool bPSetGenerated = false;
    bool bPrgFinished = false;
    bool bPrgReport = false;
    bool bQuickStopState = true;
    bool bRehitAdded = false;
    bool bRunning = false;
    bool bSendingPSet = false;
    bool bToolConnected = false;
    bool bToolDirectionTrigger = false;
    bool bTubeNut = false;
    uint8_t ucAPIVersion = 0;
    int iCurrentStepIdent = 0;
    int iFirstStepIdent = 0;
    int iLastStepIdent = 0;
    int iDomainNumber = 0;
    int mToolNumber = 0;
    int mToolId = 0;
    bool bLiveResultMode = false;
    bool bLiveResultReported = false;
    uint32_t tCheckToolVsPset = Enum_ERROR_NO;
    int iPsetAnalysisResult = 3;
    int iMaxReadSize = DEFAULT_MAX_READ_SIZE;
    int iCorruptedCurveCounter = 0;
    int testCrcCurveErrorCount = 0;
    int iCorruptedResultCounter = 0;
    int testCrcResultErrorCount = 0;
    int iDumpStamp = 0;
    std::string sLogSource;

    // Written on the session's thread, read by others for diagnostics.
    std::atomic<int> rootState{STATE_NONE};
    std::atomic<int> activeState{STATE_NONE};
    OMTimeout* waitingTimeout = nullptr;
    std::atomic<OMProtected*> itsManagerLock{nullptr};

    // PSet conversion and step analysis.
    SpindlePrgForBT itsSpindlePrgForBT;
    const MacStep* itsMacStepAnalysis = nullptr;
    // Macro steps visited by the running analysis, one flag per index.
    std::vector<bool> visitedMacSteps;
};

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
