#pragma once

#include "BTFrameEnumerationValues.h"
#include "BTFrameEnumerations.h"
#include "OMReactive.h"
#include "OMThread.h"
#include "OctetData.h"
#include "SpindlePrgForBT.h"
#include "ToolManagerYarvSession.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class ADCDriver3BT;
class APListBT;
class APSelectBT;
class AssemblyProcess;
class BatteryToolAPIAdapter;
class CheckReport;
class Curve;
class Cycle;
class IEventLog;
class IdentifierHandlerPsetMode;
class IdentifierPsetMode;
class MacStep;
class PSetBTForCalibrationList;
class PSetBTInfos;
class PSetListBT;
class PSetSelectBT;
class RemovableAccessoryForBT;
class Result;
class RhpBinary;
class RunReverseParam;
class TUConfig;
class TightCode;
class TimeMeasure;
class ToolContextBT;
class ToolLocksBT;
class ToolParameters;
class UniqueIdentifier;
class UsrInfoBT;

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
    // Both parameter passes, unconditionally (readAllParametersFromBT).
    int readAllParameters() override;
    // The base's name of readToolParameter.
    int readDeviceParameter(unsigned id, std::string& value) override;
    // The base's names of writeAllParameters and writeToolParameter.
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
    static std::string getMarkerFolder();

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

    // ---- Subscriptions, live results and result polling ----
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
    // The handlers of the pushed references: each decodes the words and reports them.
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
    virtual void getToolEvent(const uint16_t* words, uint16_t count);
    virtual void getReceivedIdentifier(const uint16_t* words, uint16_t count);
    // The decimal API number of the tool's API version byte (0x42 is 42).
    int getAPINumber() const { return (ucAPIVersion >> 4) * 10 + (ucAPIVersion & 0x0F); }
    // True, with the result filled, when "LiveResult" holds a result with an action result.
    virtual bool isThereALiveResult(Result& result);
    // 0 when the live result was found and erased, else 1.
    virtual int readLiveResult(Result& result);
    // How many presses the result polling makes without a result before it releases the
    // trigger and gives up, so that a tool motor is never left started.
    static constexpr unsigned DEFAULT_MAX_TRIGGER_PRESSES = 43;
    unsigned getMaxTriggerPresses() const { return uiMaxTriggerPresses; }
    void setMaxTriggerPresses(unsigned presses) { uiMaxTriggerPresses = presses; }
    unsigned getUiTriggerPresses() const { return uiTriggerPresses; }
    // The step of the result polling, each a check and a press (WAITING_PERIOD_MS unless set).
    int getWaitingPeriodMs() const { return iWaitingPeriodMs; }
    void setWaitingPeriodMs(int milliseconds) { iWaitingPeriodMs = milliseconds; }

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

    // ---- Remote control and tool state ----
    // The tool's request register "Mode": the trigger pressed and released from the PC
    // (plain and fixture frames), the display buttons and the wireless mode. 0 done, 1 not.
    virtual int remoteControlPressTrigger();
    int remoteControlPressTriggerFixture();
    // Releases the trigger; when a tightening was running, waits (at most
    // RELEASE_RESULT_WAIT_MS, less when the tool goes) for its result.
    virtual int remoteControlUnpressTrigger();
    int remoteControlUnpressTriggerFixture();
    // The seven flags are bits 4, 5, 6, 3, 2, 1 and 0 of the button word; untouched on a failure.
    virtual int readDisplayButtonsStatus(bool& bit4, bool& bit5, bool& bit6, bool& bit3, bool& bit2,
                                         bool& bit1, bool& bit0);
    // True for the standalone mode; 0, 1 or the decoder's code.
    int getWirelessMode(bool& standalone);
    // Frames of "Mode" and "DeleteStoredData" that the manager's remote control, outputs and
    // NAND format send; 0 done, 1 not.
    int selectRemoteControlMode(int mode);
    int selectRemoteControlModeFixture(int mode);
    int setToolOutputsControl(int outputs);
    int setFormatNAND(int value);
    // Writes the reboot code into "Debug"; 0 whatever the write gives (the tool may go at once).
    int setToolReboot();
    // Battery, identity and state reads: 0 done, 1 not read, 5 index out of range, 12 not
    // offered by the tool's API version, or the frame decoder's code.
    int getBatteryVoltage(int& voltage);
    int readBatteryInfos(int& type, int& version, int& stateOfCharge, int& stateOfHealth);
    int readBatterySerialNumber(std::string& serialNumber);
    int readCustomizedProtocol(UniqueIdentifier& identifier);
    int getIdentifier(std::string& identifier);
    int getToolMutex(int& mutex);
    int readSupervisorStatus(int& first, int& second);
    int readToolContext(ToolContextBT& context);
    int readToolEvent(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second, int& counter1,
                      int& counter2, int& counter3, bool& hasCounter3);
    int readToolLock(ToolLocksBT& locks);
    int readUsrInfo(UsrInfoBT& info);
    // Bits 15 and 11 of the device status word; false when it cannot be read.
    bool isTighteningRunning();
    bool isToolReadyToRun();
    static constexpr int PRESS_VALUE = 950;
    static constexpr int RELEASE_RESULT_WAIT_MS = 3000;
    static constexpr int RELEASE_RESULT_STEP_MS = 100;
    static constexpr int SERIAL_NUMBER_PAUSE_MS = 150;
    static constexpr uint16_t REBOOT_CODE = 0xB007;
    // ---- Tuning, calibration, traces and maintenance mode ----
    // Enters maintenance mode with the services (0 to 11) or leaves it (services
    // ignored) through "Mode"; the live-result mode follows service 7. 0 done, 1 no
    // adapter or the write refused, the adapter's code when the frame cannot be built.
    virtual int setMaintenanceMode(bool enter, const std::list<Enum_BTMaintenanceService>& services);
    // Switches the tool's legacy mode through "Mode"; 0 done, 12 not offered by the
    // tool's API version, 1 no adapter or the write refused, else the build code.
    virtual int setLegacyMode(bool enable);
    // The supervisor, maintenance-mode and buttons words of the tool as text; 0, or 1
    // with the text unchanged. Maintenance mode is left on every way out once entered.
    virtual int getStatusAfterMotorTuning(std::string& text);
    // The decoded trace buffer and its raw bytes; erases a buffer that holds an error
    // entry when asked. 0, or 1 with a message appended.
    virtual int getLogsAfterMotorTuning(bool erase, std::string& text);
    static constexpr uint32_t TRACE_BUFFER_SIZE = 512;
    // The text of a trace buffer of TRACE_BUFFER_SIZE bytes; the flag tells an error entry.
    std::string convertTraceBufferToString(const uint8_t* buffer, bool& errorRead) const;
    // Reads nothing: empties the text; always 1.
    int readTraces(std::string* text);
    // Bytes 2 and 3 of the "Command" answer; 0, 1 or the adapter's code.
    virtual int getTuningStatus(unsigned int& first, unsigned int& second);
    virtual int getGyroCalibrationStatus(unsigned int& first, unsigned int& second);
    // The last shunt calibration: result, span and the second transducer's two values
    // (0 without one); all 0 on failure. 0 or 1.
    int getShuntCalibrationReport(int& first, int& second, int& third, int& fourth) override;
    // The two "Torque" words (the second 0 when the tool sends only one); 0 or 1.
    virtual int readTransducerTorque(unsigned int& first, unsigned int& second);
    // 0, 1 or the adapter's code.
    virtual int readADCDriver3(ADCDriver3BT& record);
    // Bits 4 and 7 of the supervisor status; false when it cannot be read.
    virtual bool isCalibrationRunning();
    virtual bool isFormatNANDneeded();
    // The tool-protection command; 0 accepted, 1 otherwise.
    virtual int checkToolProtection();
    // ---- Stored data ----
    // The list markers, through the stored-data window; 0, 1, 12 (not offered by the
    // tool's API) or the extraction's code. The window stays selected after a read.
    virtual int getAPListGUID(UniqueIdentifier& identifier);
    virtual int getPSetListGUID(UniqueIdentifier& identifier);
    virtual int getRAListGUID(UniqueIdentifier& identifier);
    virtual int getLocalProgramListGUID(UniqueIdentifier& identifier);
    // The assembly-process and PSet lists, read from their own references.
    virtual int getAPList(APListBT& list);
    virtual int getPSetList(PSetListBT& list);
    // The first 76 bytes of a stored PSet.
    virtual int getPSetInfos(uint16_t number, PSetBTInfos& infos);
    // A local program as a new PSet (and its run-reverse parameters); the pointers must be empty.
    virtual int getPSetFromHalqAdvanced(uint16_t number, Cycle*& pset, ToolParameters& tool,
                                        RunReverseParam*& runReverse);
    virtual int getPSetFromHalqAdvanced(uint16_t number, Cycle*& pset);
    // The PSets offered for calibration: from the tool's PSet list (KVR7 battery), its
    // enabled local programs 1 to 6 (Wendo advanced) or the single PSet 1 (Wendo).
    virtual int getPSetListForCalibration(PSetBTForCalibrationList& list);
    // Loads a calibration PSet in the tool's numbering; 0 done, 5 failed.
    int LoadPsetInCalibrationMode(uint32_t number);
    // Remote-control PSet loading through "Mode": 0 done, 5 failed.
    int loadPSet(uint32_t number);
    int getLoadedPSet(uint32_t& number, bool raw);
    int readSelectedAP(APSelectBT& selection);
    int readSelectedPset(PSetSelectBT& selection);
    virtual int readTUParameter(TUConfig& configuration);
    // Leaves the accessory selected in the window.
    int readRemovableAcccessoryParameters(uint16_t index, RemovableAccessoryForBT& accessory);
    // The identifier's tight code into `code`; false without one or without its number.
    bool getNewTightCode(IdentifierPsetMode& identifier, TightCode& code);
    // Deletions and flushes through "DeleteStoredData": 0 done, 1 refused.
    virtual int deleteAP(uint16_t id);
    virtual int deletePSet(uint16_t number);
    virtual int deleteLocalProgram(uint16_t number);
    virtual int deleteRemovableAccessory(uint16_t index);
    virtual int deleteCurves(uint8_t value, bool curveFlag, uint16_t index);
    virtual int flushAllCurve(uint16_t number);
    virtual int flushAllResult(uint16_t number);
    virtual int flushAllTraceAndLog();
    virtual int flushAllUsrInfo();
    // Tight codes by number (from 1): 0, 1, or 12 for a number the tool cannot hold.
    virtual int deleteTightCode(const std::list<unsigned int>& numbers);
    int deleteAllTightCode();

    // Results and curves of the tool's stores, through the stored-data window; the window
    // is released after each. 0 read, 1 a step failed, else the extraction's code; the
    // caller's result is changed only on 0.
    virtual int readNANDResult(Result& result, int& corrupted, uint16_t index);
    virtual int readCurve(bool curveFlag, Curve& curve, int unused);
    int extractCurveAndNotify(const RhpBinary& frame, Curve& curve);
    int readResultCount(uint32_t& nbResult, uint32_t& nbCurveOk, uint32_t& nbCurveNOK, bool& curveByType,
                        uint32_t& nbTotalResult);
    // A corrupted record at index 0 of its store dumped as hexadecimal text into a file of its
    // own, then acknowledged, only once the dump is written: 0 acknowledged, else 1 (curves:
    // the code of the last failed acknowledgement).
    virtual int readResultCorrupted(uint32_t number);
    virtual int readCurveCorrupted(bool curveFlag, bool acknowledge);
    // Acknowledges the curve of that index to "Curve"; 0 written, else 1.
    int setCurveAckByIndex(int index);
    // The folder of the corrupted-data dumps ("/var/logs").
    static void setDumpFolder(const std::string& folder);
    static std::string getDumpFolder();
    // ---- Tool parameters: reads into the parameter model ----
    // The parameter model as mark-up text ("ConfigFile"), read from the tool first when
    // the parameters are stale and the cache is not asked for. 0; 1 when that read
    // failed, the text then untouched.
    virtual int readAllParameters(std::string& parametersText, bool useCachedParameters);
    int readAllDeviceParameters(std::string& parameters, bool useCached) override
    {
        return readAllParameters(parameters, useCached);
    }
    // Both passes on a freshly reset model; the stale flag is cleared only when both passed.
    int readAllParametersFromBT();
    // The references that change only when the tool is reconfigured; 0, or 1 at the first
    // failing step (what earlier steps set stays set).
    int readStaticParametersFromBT();
    // Accessories, counters, calibration dates and wear; 0 or 1 as above.
    int readDynamicParametersFromBT();
    // The model reset, then loaded from the text; 0, 1 when it does not load.
    virtual int loadToolParameters(const std::string& parametersText);
    // The dynamic pass, then the whole model as text whatever the pass gave; the pass's
    // status.
    int readDynamicParameters(std::string& parametersText);
    // The hex dump of the whole "EEPROMRevision" reference; 0, 1 when it was not read (the
    // text then untouched).
    virtual int readToolSignature(std::string& signature);
    // Serial number, application version and FPGA version of the model, one line each.
    void logToolInfo();
    // The tightening counter alone; 0, 1 when not read (the counter then untouched).
    int readToolTighteningCounter(uint32_t& tighteningCounter);
    // One parameter read from its reference as text: 0; 1 on a failed read, a short reply
    // or an unknown id; 12 when the tool's API version lacks the parameter. The text is
    // empty unless 0 is returned.
    virtual int readToolParameter(int parameterId, std::string& parameterText);
    // "C", "F" or "A" for the battery families 4, 5 and 6, then version, revision and
    // build of the application in decimal.
    std::string getApplicationVersionText();
    // ---- Selection, send and set ----
    // Each builds its frame with the tool's adapter and writes it: 0 done, 1 failure (no
    // adapter, no frame, a refused write or stored-data access), 12 where the tool's API
    // has no such frame or function.
    virtual int selectAP(APSelectBT& selection);
    virtual int selectPSet(PSetSelectBT& selection);
    virtual int selectScreenTestImage(int image);
    virtual int setAP(AssemblyProcess& process);
    virtual int setAPListGUID(UniqueIdentifier& guid);
    virtual int setAPinRAM(AssemblyProcess& process);
    virtual int setBatchAction(const int& action, int value);
    virtual int setClearTighteningCounter(int value);
    int sendCustomizedProtocol(int number, UniqueIdentifier& guid, const RhpBinary& data);
    // Leaves the accessory's stored-data access open.
    int sendRemovableAcccessoryParameters(RemovableAccessoryForBT& accessory);
    int sendUsrInfo(UsrInfoBT& info);
    int setCurveAck(UniqueIdentifier& curve);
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

    // ---- Result reads and time measures ----
    // In live-result mode the live result (the indicator and the index unused), else the
    // stored result of that index (readNANDResult).
    virtual int readResult(Result& result, int& corrupted, uint16_t index);
    // The session's time measures, in the order they are asked of the process's
    // time-measurement manager; held only when such a manager is registered.
    enum TimeMeasureId
    {
        TM_SET_AP,
        TM_SET_PSET,
        TM_DELETE_AP,
        TM_DELETE_PSET,
        TM_FLUSH_ALL_RESULT,
        TM_GET_TOOL_LOCK,
        TM_GET_TOOL_MUTEX,
        TM_SET_TOOL_LOCK,
        TM_SET_TOOL_MUTEX,
        TM_READ_CURVE,
        TM_SET_CURVE_ACK,
        TM_READ_RESULT,
        TM_SET_RESULT_ACK,
        TM_SET_START_ACKNOWLEDGE,
        TM_READ_ALL_TOOL_PARAMETER,
        TM_SYNCHRO_TIME,
        TIME_MEASURES
    };
    // "YarvDeviceManager[ToolId:<tool id> ; deviceId:<device id>], <what> proc ".
    std::string getTimeMeasureName(TimeMeasureId id) const;
    TimeMeasure* getTimeMeasure(TimeMeasureId id) const;
    // Start and end a measure; nothing without it.
    void startTimeMeasure(TimeMeasureId id);
    void stopTimeMeasure(TimeMeasureId id);
    // How long a trigger release waits at most for the result of a running tightening
    // (RELEASE_RESULT_WAIT_MS unless set).
    int getReleaseResultWaitMs() const { return iReleaseResultWaitMs; }
    void setReleaseResultWaitMs(int milliseconds) { iReleaseResultWaitMs = milliseconds; }
    // The pause before a refused reference read or write is tried again (RETRY_PAUSE_MS
    // unless set; tests of a tool that stays busy shorten it).
    int getRetryPauseMs() const { return iRetryPauseMs; }
    void setRetryPauseMs(int milliseconds) { iRetryPauseMs = milliseconds; }
    void retryPause() const;
    // Runs a measure of the session from its construction to its end.
    class ScopedTimeMeasure
    {
    public:
        ScopedTimeMeasure(BatteryToolManagerYarvSession& session, TimeMeasureId id) : session(session), id(id)
        {
            session.startTimeMeasure(id);
        }
        ~ScopedTimeMeasure() { session.stopTimeMeasure(id); }
        ScopedTimeMeasure(const ScopedTimeMeasure&) = delete;
        ScopedTimeMeasure& operator=(const ScopedTimeMeasure&) = delete;

    private:
        BatteryToolManagerYarvSession& session;
        TimeMeasureId id;
    };
    // ---- Set and start operations, parameter writes ----
    // Each writes its frame, command or stored-data item into the tool: 0 done, 1
    // failure (no adapter, no frame, a refused write or stored-data access), 12 where the
    // tool's API has no such frame or function, else the frame build's own code. While
    // disconnecting, the writes are refused with 21 and report failure.
    virtual int setLocalProgramListGUID(UniqueIdentifier& guid);
    virtual int setNewTightCode(IdentifierHandlerPsetMode& handler);
    virtual int setPSet(Cycle& pset, RunReverseParam* runReverse, ToolParameters* tool,
                        RemovableAccessoryForBT* accessory);
    virtual int setPSetForHalqAdvanced(Cycle& pset, RunReverseParam* runReverse, ToolParameters* tool,
                                       RemovableAccessoryForBT* accessory, CheckReport* report);
    virtual int setPSetListGUID(UniqueIdentifier& guid);
    virtual int setPlayMsg(uint16_t message);
    virtual int setPlaySound(uint16_t sound);
    virtual int setRAListGUID(UniqueIdentifier& guid);
    virtual int setResetFactory(uint16_t value);
    virtual int setStartAcknowledge(uint16_t first, uint16_t second);
    virtual int setStartStopMotorTuning(bool start);
    virtual int setTUParameter(TUConfig& configuration);
    virtual int setToolEepromErase(uint16_t value);
    virtual int setToolEvent(const std::list<Enum_BTToolEvent>& first,
                             const std::list<Enum_BTToolEvent>& second);
    virtual int setToolLock(ToolLocksBT& locks);
    virtual int setToolMutex(uint16_t value);
    virtual int setToolProtection();
    virtual int setTorqueCalibration();
    virtual int setWirelessMode(uint8_t mode);
    virtual int startGyroCalibration();
    int setResultAck(UniqueIdentifier& result);
    void setResultCrcErrorTestCount(int count) { testCrcResultErrorCount = count; }
    // Bit 0 handle trigger, 1 front trigger, 2 push start, 3 safety trigger guard.
    void setToolTriggerConfiguration(uint16_t word);
    // Loads the parameter text (mark-up, root "ConfigFile") and writes every parameter
    // reference, then seals the ten checksum groups. 1 without writing anything when the
    // text does not load; 1 at the first refused write, the groups then left unsealed.
    virtual int writeAllParameters(const std::string& parametersText);
    // One parameter from its text, written with its checksum group: 0 written, 1 failed,
    // unknown or a text that does not read as the parameter's value (nothing written), 3
    // not writable, 12 not offered by the tool's API version.
    virtual int writeToolParameter(int parameterId, const std::string& value);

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
    // as many times as the device session would have resent the command. The attempts are
    // one wait of the calling thread, said to last at most each attempt's selection and a
    // step of `move`, each waited for up to its time-out (`moveTimeoutMs` for the step).
    BankTransferEnd transferBank(IYarvSession& session, uint8_t destination, uint8_t bank, uint32_t address,
                                 int moveTimeoutMs, const std::function<uint8_t()>& move);
    // The largest byte count of one read, even and at least 2.
    uint32_t maximumReadSize() const;
    // The largest byte count of one write chunk, even and at least 2.
    uint32_t writeChunkLimit() const;
    // The callback and the adapter that a frame handler needs; false (logged) when one is missing.
    bool canExtract(const char* function, const char* noCallback);
    // A pushed reference's words: the callback and the adapter checked, then `extract`
    // (its failure logged as "<extraction> returned tReturn=") and on success `report`.
    void extractPushed(const char* function, const uint16_t* words, uint16_t count, const char* extraction,
                       const std::function<int(const RhpBinary&)>& extract,
                       const std::function<void()>& report);
    // Selects the tool events to be pushed; a frame of the tool's API version.
    int selectToolEvents(bool withThird);
    // Tuning, calibration, traces and maintenance mode: the "Command" answer, with
    // the adapter to decode it; false (logged) without either.
    bool readCommandAnswer(OctetData& data);
    // Stored data: selects the item and reads `size` bytes (0: all) of its reference; on a
    // failed selection or read the window is released and false returned (logged).
    bool selectAndRead(uint16_t kind, uint16_t index, const char* reference, uint32_t size, OctetData& data,
                       const char* function);
    // The adapter, then the selection and read above, then `extract` on the bytes; its code, or 1.
    int selectReadAndExtract(uint16_t kind, uint16_t index, const char* reference, uint32_t size,
                             const char* function, const std::function<int(const RhpBinary&)>& extract);
    // The tool family of the calibration numbering: that of the tool's characteristics,
    // except that a KVR7 battery tool (4) whose wireless mode reads as standalone counts
    // as Wendo advanced (6).
    int effectiveToolFamily();
    // Writes the release of the window; logs a refusal under the function's name.
    void releaseStoredData(const char* function);
    // Reads the whole reference and hands its bytes to `extract`, whose code is returned
    // (logged as "<extraction> returned tReturn=" unless 0 or no extraction is named); 1
    // (logged under the function's name) without an adapter or when the read fails.
    int readAndExtract(const char* reference, const char* function, const char* readFailure,
                       const char* extraction, const std::function<int(const RhpBinary&)>& extract);
    // The callback and the adapter that a stored result needs, then its selection; false
    // (logged) when one is missing or the selection is refused.
    bool canReadResults(const char* function);
    bool selectResult(uint16_t index, const char* function);
    int readListMarker(unsigned int function, uint16_t list, UniqueIdentifier& identifier, const char* name);
    int deleteOne(uint8_t kind, uint16_t index, const char* function);
    int flushStore(uint8_t kind, uint8_t value, uint16_t index, const char* okText, const char* nokText,
                   const char* function);
    // Clears a tight-code slot by a blank code through the window (tools before API 41):
    // 0 done, 12 not built, 1 refused; `stop` when the clearing must end there.
    int clearTightCodeSlot(unsigned int slot, bool& stop, const char* function);
    // Results and curves: the frame of the selected item, its size read first and checked.
    bool readStoredFrame(const char* reference, bool result, OctetData& frame, const char* function);
    // Writes the frame as hexadecimal text into a new dump file of this tool; the older dumps
    // of the tool go first unless kept. True when every byte was written.
    bool dumpCorrupted(const char* kind, bool deleteOlder, int counter, const OctetData& frame,
                       const char* function);
    // Tool parameters: one step's reference read (whole, or the byte range) with at least
    // `minimum` bytes; and whether the adapter offers a function (false without adapter).
    bool readParameterReference(const char* name, OctetData& data, uint32_t minimum, uint16_t offset = 0,
                                uint32_t size = 0);
    bool isParameterFunctionHandled(unsigned int function) const;
    // The adapter is there; logged for the operation when not.
    bool hasAdapter(const char* function);
    // Writes the frame (its first `size` bytes when not 0) to the reference: 0 written,
    // 1 logged with the failure text (and the status).
    int writeFrame(const char* function, const char* reference, const RhpBinary& frame, uint32_t size,
                   const char* failure, bool withStatus = true);
    bool openAccess(const char* function, uint16_t kind, uint16_t index);
    void closeAccess(const char* function);
    int writeCurveAck(const char* function, UniqueIdentifier& curve);
    // Asks the time-measurement manager for every measure; hands them back to it.
    void takeTimeMeasures();
    void handBackTimeMeasures();
    // Set and start operations: a list's marker under stored-data kind 77; 0, 1 or the
    // build's code.
    int writeListMarker(const char* function, uint16_t list, UniqueIdentifier& guid, bool logNotHandled);
    // Groups CS1 to CS10 in order, each tried; 0 all sealed, else 1 (logged under the
    // function, with the group's number when asked).
    int sealChecksumGroups(const char* function, bool numbered);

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
    // The stored result is extracted into this one, kept from read to read, and handed to the
    // caller's only once it is whole: a failed read leaves the caller's result as it was.
    std::unique_ptr<Result> itsReadResult;
    int iDumpStamp = 0;
    std::string sLogSource;
    // Subscriptions and result polling: the presses of the current wait for a result.
    unsigned uiMaxTriggerPresses = DEFAULT_MAX_TRIGGER_PRESSES;
    unsigned uiTriggerPresses = 0;
    // Read by the session's own thread.
    std::atomic<int> iWaitingPeriodMs{WAITING_PERIOD_MS};

    // Result reads and time measures: the measures taken from the time-measurement manager.
    TimeMeasure* itsTimeMeasures[TIME_MEASURES] = {};
    int iReleaseResultWaitMs = RELEASE_RESULT_WAIT_MS;
    // Read by the reads of the session's own thread as well.
    std::atomic<int> iRetryPauseMs{RETRY_PAUSE_MS};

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
