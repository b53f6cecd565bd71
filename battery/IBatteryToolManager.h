#pragma once

#include "BTFrameEnumerationValues.h"
#include "IYarvDeviceManager.h"

#include <cstdint>
#include <list>
#include <string>

class ADCDriver3BT;
class CheckReport;
class APListBT;
class APSelectBT;
class AssemblyProcess;
class Curve;
class Cycle;
class IdentifierHandlerPsetMode;
class PSetBTForCalibrationList;
class PSetListBT;
class PSetSelectBT;
class RemovableAccessoryForBT;
class Result;
class RhpBinary;
class RunReverseParam;
class TUConfig;
class TightCode;
class ToolContextBT;
class ToolLocksBT;
class ToolParameters;
class UniqueIdentifier;
class UsrInfoBT;

namespace BatteryToolYarvDeviceManagerSpecificationPkg
{

class IBatteryToolManagerCallBack;

// What the tool API asks of the battery-tool device manager, in its declared order.
// Every operation runs on its caller's thread under the manager's lock, unless its
// comment says otherwise. Status: 0 done, 1 not done (no tool, or the tool refused),
// other values a code of the tool session passed on unchanged (12: not handled by the
// tool's API version). Most operations hand the call to the tool session's operation
// of the same meaning.
class IBatteryToolManager : public YarvDeviceManagerSpecificationPkg::IYarvDeviceManager
{
public:
    IBatteryToolManager() = default;
    ~IBatteryToolManager() override = default;

    // True once the tool's parameters were read with success. No lock.
    virtual bool isToolParametersValid() = 0;
    // 0 loaded and confirmed, 1 refused, 2 another PSet loaded, 5 no tool or the result
    // waiting did not start, else the read-back's code.
    virtual int LoadPsetInCalibrationMode(uint32_t number) = 0;
    // 0 done, 1 no tool, 12 not offered by the tool.
    virtual int activateLegacyMode(bool on) = 0;
    // 0 when the device session confirmed the task of the board.
    virtual int checkTask(uint32_t deviceAddress, uint8_t task) = 0;
    // 0 when the tool reports its protection.
    virtual int checkToolProtection() = 0;
    virtual int deleteAP(uint32_t id) = 0;
    virtual int deleteAllTightCode() = 0;
    virtual int deleteCurves(uint32_t value, uint8_t curveFlag, uint32_t index) = 0;
    virtual int deleteLocalProgram(uint32_t number) = 0;
    virtual int deletePSet(uint32_t number) = 0;
    virtual int deleteRemovableAccessory(uint32_t index) = 0;
    virtual int deleteTightCode(const std::list<unsigned int>& numbers) = 0;
    virtual int enterMaintenanceMode(const std::list<Enum_BTMaintenanceService>& services, bool legacy,
                                     bool forRemoteControl) = 0;
    virtual int exitMaintenanceMode() = 0;
    virtual int flushAllCurve(uint32_t number) = 0;
    virtual int flushAllResult(uint32_t number) = 0;
    virtual int flushAllTraceAndLog() = 0;
    virtual int flushAllUsrInfo() = 0;
    virtual int getAPList(APListBT& list) = 0;
    virtual int getAPListGUID(UniqueIdentifier& identifier) = 0;
    // Never reach the tool: 1 with or without a tool.
    virtual int getBankInfo(uint32_t first, uint32_t second) = 0;
    virtual int getBatteryLevel(int& level) = 0;
    virtual int getBatteryVoltage(int& voltage) = 0;
    // The tool's Yarv session number; 0 without a tool.
    virtual int getDomainNumber() = 0;
    // GIC lengths of the tool's device session, in 16-bit words.
    virtual int getCurrentGicLength(uint32_t& length) = 0;
    virtual int getGyroCalibrationStatus(unsigned int& status, unsigned int& progression) = 0;
    virtual int getIdentifier(std::string& identifier) = 0;
    virtual int getLocalProgramListGUID(UniqueIdentifier& identifier) = 0;
    virtual int getLogsAfterMotorTuning(uint8_t erase, std::string& text) = 0;
    virtual int getMaxGicLength(uint32_t& length) = 0;
    // No lock, no tool needed.
    virtual bool isInMaintenanceMode() = 0;
    // False without a tool.
    virtual bool getMinimumAPIForFunctions(unsigned int& first, unsigned int& second, unsigned int& third,
                                           unsigned int& fourth) = 0;
    virtual int getModelVariant(uint32_t first, uint32_t second, uint32_t third, uint32_t fourth) = 0;
    // A local program as a new PSet; the pointers must be empty.
    virtual int getPSetFromHalqAdvanced(uint32_t number, Cycle*& pset) = 0;
    virtual int getPSetFromHalqAdvanced(uint32_t number, Cycle*& pset, ToolParameters& tool,
                                        RunReverseParam*& runReverse) = 0;
    virtual int getPSetList(PSetListBT& list) = 0;
    virtual int getPSetListForCalibration(PSetBTForCalibrationList& list) = 0;
    virtual int getPSetListGUID(UniqueIdentifier& identifier) = 0;
    virtual int getRAListGUID(UniqueIdentifier& identifier) = 0;
    virtual int getSelectedPset(PSetSelectBT& selection) = 0;
    virtual int getStatusAfterMotorTuning(std::string& text) = 0;
    // Board addresses 2 and 10 are the tool's; others go to the generic manager.
    virtual int getSync(int boardAddress) = 0;
    virtual int getToolContext(ToolContextBT& context) = 0;
    virtual int getToolLock(ToolLocksBT& locks) = 0;
    virtual int getToolMutex(int& mutex) = 0;
    virtual int getTuningStatus(unsigned int& status, unsigned int& progression) = 0;
    virtual int getUsrInfo(UsrInfoBT& info) = 0;
    // True for the standalone mode.
    virtual int getWirelessMode(bool& standalone) = 0;
    virtual int goToAppMode(int boardAddress) = 0;
    virtual int goToBootMode(int boardAddress) = 0;
    // The versions 1, 32 to 36 and 40 to 59. No lock.
    virtual bool isAPIHandled(uint32_t version) const = 0;
    // False without a tool or when the tool's supervisor status cannot be read.
    virtual bool isCalibrationRunning() = 0;
    virtual bool isFormatNANDneeded() = 0;
    // 0 loaded and the tool ready to run, 1 refused, 2 another PSet, 3 not ready, 4 no tool.
    virtual int loadPSet(uint32_t number, bool raw) = 0;
    // 0 when the load was queued to the image loader; the progress comes through
    // the report callback's reportTMAStatus.
    virtual int loadTMAFile(const std::string& path, int boardAddress) = 0;
    virtual int readADCDriver3(ADCDriver3BT& record) = 0;
    // The API number in decimal and the optional byte in hexadecimal; 12 not handled.
    virtual int readAPIVersion(std::string& version, std::string& versionByte) = 0;
    // Selects the bank at the address and reads size bytes into data.
    virtual int readBank(uint32_t destination, uint32_t bank, uint32_t address, uint8_t size,
                         uint8_t* data) = 0;
    virtual int readBatteryInfos(int& type, int& version, int& stateOfCharge, int& stateOfHealth) = 0;
    virtual int readBatterySerialNumber(std::string& serialNumber) = 0;
    // The 8-byte communication information block of the index.
    virtual int readCommInfo(uint32_t destination, uint32_t index, uint8_t* data) = 0;
    virtual int readCurve(uint8_t curveFlag, Curve& curve, int unused) = 0;
    virtual int readCurveCorrupted(uint8_t curveFlag, uint8_t acknowledge) = 0;
    virtual int readCustomizedProtocol(UniqueIdentifier& identifier) = 0;
    virtual int readDisplayButtonsStatus(bool& bit4, bool& bit5, bool& bit6, bool& bit3, bool& bit2,
                                         bool& bit1, bool& bit0) = 0;
    virtual int readRemovableAcccessoryParameters(uint32_t index, RemovableAccessoryForBT& accessory) = 0;
    virtual int readResult(Result& result, int& corrupted, uint32_t index) = 0;
    virtual int readResultCorrupted(uint32_t number) = 0;
    virtual int readResultCount(uint32_t& nbResult, uint32_t& nbCurveOk, uint32_t& nbCurveNOK,
                                bool& curveByType, uint32_t& nbTotalResult) = 0;
    // 0; 2 without a tool or parameters; else the session's code.
    virtual int readStaticOrDynamicToolParameters(std::string& parameters) = 0;
    virtual int readSupervisorStatus(int& first, int& second) = 0;
    virtual int readTUParameter(TUConfig& configuration) = 0;
    virtual int readToolEvent(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second,
                              int& counter1, int& counter2, int& counter3, bool& hasCounter3) = 0;
    // Reads the status word and reports the whole tool state again.
    virtual int readToolStatus() = 0;
    virtual int readTraces(std::string& text) = 0;
    virtual int readTransducerTorque(unsigned int& raw, unsigned int& zeroPoint) = 0;
    // The plain variants need the maintenance mode prepared for remote control (the
    // facade asks); a press holds the trigger until the tool has a result.
    virtual int remoteControlPressTrigger() = 0;
    virtual int remoteControlPressTriggerFixture() = 0;
    virtual int remoteControlSelectMode(int mode) = 0;
    virtual int remoteControlSelectModeFixture(int mode) = 0;
    virtual int remoteControlUnpressTrigger() = 0;
    virtual int remoteControlUnpressTriggerFixture() = 0;
    virtual int selectAP(APSelectBT& selection) = 0;
    virtual int selectPSet(PSetSelectBT& selection) = 0;
    virtual int selectScreenTestImage(int image) = 0;
    virtual int sendCustomizedProtocol(int number, UniqueIdentifier& guid, const RhpBinary& data) = 0;
    virtual int sendRemovableAcccessoryParameters(RemovableAccessoryForBT& accessory) = 0;
    virtual int sendUsrInfo(UsrInfoBT& info) = 0;
    // In RAM when the flag is not 0.
    virtual int setAP(AssemblyProcess& process, uint8_t inRam) = 0;
    virtual int setAPListGUID(UniqueIdentifier& guid) = 0;
    virtual int setBatchAction(const int& action, int value) = 0;
    // No lock; given to the manager's base as its callback too.
    virtual void setItsIBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback) = 0;
    virtual int setBootOptions(uint8_t options, uint32_t boardAddress) = 0;
    virtual int setClearTighteningCounter(int value) = 0;
    // The speed is kept when the session agreed.
    virtual int setCommSpeed(uint32_t linkValue, int speed) = 0;
    virtual int setCurveAck(UniqueIdentifier& curve) = 0;
    virtual int setCurveAckByIndex(int index) = 0;
    virtual int setFormatNAND(int value) = 0;
    // The legacy and maintenance modes that remote control needs; the results are dropped.
    virtual void setInitModeForRemoteControl() = 0;
    virtual int setLastCurveAck(UniqueIdentifier& curve, bool flag) = 0;

    virtual int setLocalProgramListGUID(UniqueIdentifier& guid) = 0;
    virtual int setMaxGicLength(uint16_t length) = 0;
    virtual int setNewTightCode(IdentifierHandlerPsetMode& handler) = 0;
    virtual int setPSet(Cycle& pset, RunReverseParam* runReverse, ToolParameters* tool,
                        RemovableAccessoryForBT* accessory) = 0;
    virtual int setPSetForHalqAdvanced(Cycle& pset, RunReverseParam* runReverse, ToolParameters* tool,
                                       RemovableAccessoryForBT* accessory, CheckReport* report) = 0;
    virtual int setPSetListGUID(UniqueIdentifier& guid) = 0;
    virtual int setPlayMsg(uint32_t message) = 0;
    virtual int setPlaySound(uint32_t sound) = 0;
    virtual int setRAListGUID(UniqueIdentifier& guid) = 0;
    virtual int setResetFactory(uint32_t value) = 0;
    virtual int setResultAck(UniqueIdentifier& result) = 0;
    virtual int setStartAcknowledge(uint32_t first, uint32_t second) = 0;
    virtual int setStartStopMotorTuning(uint8_t start) = 0;
    virtual int setTUParameter(TUConfig& configuration) = 0;
    virtual int setToolEepromErase(uint32_t value) = 0;
    virtual int setToolEvent(const std::list<Enum_BTToolEvent>& first,
                             const std::list<Enum_BTToolEvent>& second) = 0;
    virtual int setToolLock(ToolLocksBT& locks) = 0;
    virtual int setToolMutex(uint32_t value) = 0;
    virtual int setToolOutputsControl(int outputs) = 0;
    virtual int setToolProtection() = 0;
    virtual int setToolReboot() = 0;
    virtual int setTorqueCalibration() = 0;
    virtual int setWirelessMode(uint8_t mode) = 0;
    // Folder of the reference tables given to every new tool session; 0. No lock.
    virtual int setSXmlBTFolder(const std::string& folder) = 0;
    virtual void setupSystemCLI(int unused) = 0;
    // Ends the tool session and the manager's statechart. No lock.
    virtual void shutdown(bool flag) = 0;
    // Both answer 1 at once.
    virtual int signalReady(int value) = 0;
    virtual int startGyroCalibration() = 0;
    virtual int startLiveResultSubscription(int value) = 0;
    // The tool's subscriptions with the manager as their subscriber.
    virtual int startSubscription() = 0;
    virtual int startTask(uint8_t boardAddress, uint8_t task) = 0;
    virtual int stopSubscription() = 0;
    // The tool's checksum groups 1 to 10.
    virtual int updateAllChecksum() = 0;
    // Sets the tool's clock to the PC's time.
    virtual int updateTime() = 0;
    // Writes length bytes of data into bank 1 at the address; the first argument
    // is not used.
    virtual int writeBank(uint32_t unused, uint32_t address, uint8_t length, const uint8_t* data) = 0;

    // The value the connected tool's session took from its device session: its domain
    // number; 0 without a tool.
    virtual int getConnectionAttribute() = 0;
};

} // namespace BatteryToolYarvDeviceManagerSpecificationPkg
