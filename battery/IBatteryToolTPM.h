#pragma once

#include "BTBatteryEnumerations.h"
#include "BTFrameEnumerationValues.h"
#include "IDeviceMgmtForTPM.h"

#include <cstdint>
#include <list>
#include <string>

class APListBT;
class CheckReport;
class IdentifierHandlerPsetMode;
class APSelectBT;
class AssemblyProcess;
class Curve;
class Cycle;
class IBTMachineForBatteryToolTPM;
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

// The tool API: the only door from the dock link to a docked tool. Every
// operation runs on its caller's thread and blocks for the length of the
// exchange. Results: 0 done (DEVICE_RW_OK), 1 when there is no device manager,
// any other value the manager's code, passed on unchanged.
namespace BatteryToolTPM_Interface
{

class IToolLedsActivation
{
public:
    virtual ~IToolLedsActivation() = default;
    virtual void flashTool(int led, double frequency, int first, int second, int third) = 0;
    // Only the second to fifth values reach the tool; the frequency given to it is 0.0.
    virtual void setLed(uint32_t unused, uint32_t led, uint32_t first, uint32_t second, uint32_t third,
                        double ignored, uint8_t flag) = 0;
    virtual void setMultipleLeds(uint32_t unused, uint32_t ledStates) = 0;
};

class IBatteryToolTPM_Common
{
public:
    virtual ~IBatteryToolTPM_Common() = default;
    virtual int getBatteryLevel(uint32_t& uiBatteryLevel) = 0;
    virtual int getBatteryVoltage(uint32_t& uiBatteryVoltage) = 0;
    // The value the manager keeps for the connected tool; 0 without one.
    virtual int getDeviceSessionAttribute() = 0;
    virtual int getGyroCalibrationStatus(uint32_t& status, uint32_t& progression) = 0;
    // 1 when the tool answered, 0 otherwise.
    virtual int getMinimumAPIForFunctions(uint32_t& first, uint32_t& second, uint32_t& third,
                                          uint32_t& fourth) = 0;
    // The tool's tuning status answers: a reset to factory shows its progress there.
    virtual int getResetFactoryStatus(uint32_t& status, uint32_t& progression) = 0;
    virtual int getUsrInfo(UsrInfoBT& info) = 0;
    // Stores the device and tightening-unit numbers and sets the stack's live settings.
    virtual bool init(int deviceId, int tuId, int dataStreamPort) = 0;
    virtual bool isAPIHandled(uint32_t apiVersion) = 0;
    virtual int readAPListGUID(UniqueIdentifier& identifier) = 0;
    virtual int readCustomizedProtocol(UniqueIdentifier& identifier) = 0;
    virtual int readLocalProgramListGUID(UniqueIdentifier& identifier) = 0;
    virtual int readPSetFromHalqAdvanced(uint32_t number, Cycle*& pset) = 0;
    virtual int readPSetFromHalqAdvanced(uint32_t number, Cycle*& pset, ToolParameters& tool,
                                         RunReverseParam*& runReverse) = 0;
    virtual int readPSetListGUID(UniqueIdentifier& identifier) = 0;
    virtual int readRAListGUID(UniqueIdentifier& identifier) = 0;
    virtual int readRemovableAcccessoryParameters(uint32_t index, RemovableAccessoryForBT& accessory) = 0;
    virtual int readStaticOrDynamicToolParameters(std::string& parameters) = 0;
    virtual int readTUParameter(TUConfig* configuration) = 0;
    // Only the torque unit, the sound, the power saving and the run-reverse mode of the
    // tool's configuration are copied into the target.
    virtual int readTUParameterForHalqAdvanced(TUConfig* target) = 0;
    virtual int readToolStatus() = 0;
    virtual int sendAP(AssemblyProcess& process, uint8_t inRam) = 0;
    virtual int sendAPListGUID(UniqueIdentifier& guid) = 0;
    virtual int sendBatchAction(const int& action, int value) = 0;
    virtual int sendCurveAck(UniqueIdentifier& curve) = 0;
    virtual int sendCurveAckByIndex(int index) = 0;
    virtual int sendCustomizedProtocol(int number, UniqueIdentifier& guid, const RhpBinary& data) = 0;
    virtual int sendDeleteAP(uint32_t id) = 0;
    virtual int sendDeleteAllTightCode() = 0;
    virtual int sendDeleteCurves(uint32_t value, uint8_t curveFlag, uint32_t index) = 0;
    // A deleted local program leaves the tool with a new local-program list GUID.
    virtual int sendDeleteLocalProgram(uint32_t number) = 0;
    virtual int sendDeletePSet(uint32_t number) = 0;
    virtual int sendDeleteRemovableAccessory(uint32_t index) = 0;
    virtual int sendDeleteTightCode(const std::list<unsigned int>& numbers) = 0;
    // Flushes as many results as the tool counts.
    virtual int sendFlushAllResult() = 0;
    virtual int sendGetBatteryInfos(Enum_BTBatteryType& type, Enum_BTBatteryVersion& version,
                                    int& stateOfCharge, int& stateOfHealth) = 0;
    virtual int sendGetBatterySerialNumber(std::string& serialNumber) = 0;
    virtual int sendGetResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO,
                                   bool& bCurveByType, uint32_t& uiNbTotalResult) = 0;
    virtual int sendGetSelectedPset(PSetSelectBT& selection) = 0;
    virtual int sendGetToolContext(ToolContextBT& context) = 0;
    virtual int sendGetToolEvent(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second,
                                 int& counter1, int& counter2, int& counter3, bool& hasCounter3) = 0;
    virtual int sendGetToolLock(ToolLocksBT& locks) = 0;
    virtual int sendGetToolMutex(int& mutex) = 0;
    virtual void sendInitModeForRemoteControl() = 0;
    virtual int sendLastCurveAck(UniqueIdentifier& curve, uint8_t flag) = 0;
    virtual int sendLocalProgramListGUID(UniqueIdentifier& guid) = 0;
    virtual int sendNewTightCode(IdentifierHandlerPsetMode& handler) = 0;
    // A null PSet is refused (1).
    virtual int sendPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* tool,
                         RemovableAccessoryForBT* accessory) = 0;
    // A stored local program leaves the tool with a new local-program list GUID.
    virtual int sendPSetForHalqAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* tool,
                                        RemovableAccessoryForBT* accessory, CheckReport* report) = 0;
    virtual int sendPSetListGUID(UniqueIdentifier& guid) = 0;
    virtual int sendRAListGUID(UniqueIdentifier& guid) = 0;
    // The seventh and the fourth value of the tool's ADC driver 3 record; both -1 on a failure.
    virtual int sendReadADCDriver3(int& first, int& second) = 0;
    virtual int sendReadAPIVersion(std::string& mainApi, std::string& optionalApi) = 0;
    virtual int sendReadAPList(APListBT& list) = 0;
    virtual int sendReadCurve(uint8_t curveFlag, Curve& curve, int unused) = 0;
    virtual int sendReadCurveCorrupted(uint8_t curveFlag, uint8_t acknowledge) = 0;
    virtual int sendReadPSetList(PSetListBT& list) = 0;
    virtual int sendReadPSetListForCalibration(PSetBTForCalibrationList& list) = 0;
    virtual int sendReadResult(Result& result, int& corrupted, uint32_t index) = 0;
    virtual int sendReadResultCorrupted(uint32_t number) = 0;
    virtual int sendReadTraces(std::string& text) = 0;
    virtual int sendRemovableAcccessoryParameters(RemovableAccessoryForBT& accessory) = 0;
    virtual int sendResultAck(UniqueIdentifier& result) = 0;
    virtual int sendSelectAP(APSelectBT& selection) = 0;
    virtual int sendSelectPSet(PSetSelectBT& selection) = 0;
    // An Enum_BTPsetSelectRwResult; 4 without a device manager.
    virtual int sendSelectPsetInCalibrationMode(uint32_t number) = 0;
    virtual int sendSetToolLock(ToolLocksBT& locks) = 0;
    virtual int sendSetToolMutex(int mutex) = 0;
    virtual void setDeviceId(uint32_t deviceId) = 0;
    virtual int sendStartAcknowledge(uint16_t first, uint16_t second) = 0;
    virtual int sendStartGyroCalibration() = 0;
    virtual int sendStartSubscription() = 0;
    virtual int sendStopSubscription() = 0;
    virtual int sendTUParameter(TUConfig* configuration) = 0;
    // Writes the four settings that readTUParameterForHalqAdvanced copies; the tool keeps
    // every other one.
    virtual int sendTUParameterForHalqAdvanced(TUConfig* source) = 0;
    virtual int sendUpdateTime() = 0;
    virtual int sendUsrInfo(UsrInfoBT& info) = 0;
};

// The plain remote-control requests are refused (1) outside the manager's maintenance mode.
class IBatteryToolTuning
{
public:
    virtual ~IBatteryToolTuning() = default;
    virtual int enterMaintenanceMode(const std::list<Enum_BTMaintenanceService>& services,
                                     uint8_t legacy) = 0;
    virtual int exitMaintenanceMode() = 0;
    virtual int getLogsAfterMotorTuning(bool erase, std::string& text) = 0;
    virtual int getStatusAfterMotorTuning(std::string& text) = 0;
    virtual int getTuningStatus(uint32_t& status, uint32_t& progression) = 0;
    virtual bool isCalibrationRunning() = 0;
    virtual int isTighteningRunning(bool& running) = 0;
    virtual int isToolRunning(bool& running) = 0;
    virtual int readDisplayButtonsStatus(bool& bit4, bool& bit5, bool& bit6, bool& bit3, bool& bit2,
                                         bool& bit1, bool& bit0) = 0;
    virtual int readSupervisorStatus(uint32_t& uiStatus1, uint32_t& uiStatus2) = 0;
    virtual int readTransducerTorque(uint32_t& raw, uint32_t& zeroPoint) = 0;
    virtual int selectScreenTestImage(int image) = 0;
    virtual int sendCheckToolProtection() = 0;
    virtual int sendFormatNANDVersion(int value) = 0;
    // Starts a motor tuning.
    virtual int sendMotorCalibration() = 0;
    virtual int sendRemoteControlPressTrigger() = 0;
    virtual int sendRemoteControlSelectMode(const int& mode) = 0;
    virtual int sendRemoteControlUnpressTrigger() = 0;
    // An Enum_BTPsetSelectRwResult; 4 without a device manager.
    virtual int sendSelectPsetInMaintenanceMode(uint32_t number) = 0;
    virtual int sendSetClearTighteningCounter(const int& counter) = 0;
    virtual int sendSetPlayMsg(const int& message) = 0;
    virtual int sendSetPlaySound(const int& sound) = 0;
    virtual int sendSetResetFactory(const int& count) = 0;
    virtual int sendSetStartStopMotorTuning(const bool& start) = 0;
    virtual int sendSetToolEepromErase(const int& counter) = 0;
    virtual int sendSetToolProtection() = 0;
    virtual int sendSetTorqueCalibration() = 0;
    virtual int sendToolReboot() = 0;
    // 0 when the tool took the torque check, 1 for any other answer.
    virtual int sendTorqueCheck() = 0;
    virtual int updateAllChecksum() = 0;
};

// Memory banks, boot loader and firmware of the docked tool.
class IFirmwareUpgrade
{
public:
    virtual ~IFirmwareUpgrade() = default;
    virtual int readBank(const uint32_t& deviceAddress, const uint32_t& bank, const uint32_t& address,
                         const uint8_t& size, uint8_t* destination) = 0;
    // Eight bytes of communication information.
    virtual int readCommInfo(const uint32_t& deviceAddress, const uint32_t& kind, uint8_t* destination) = 0;
    virtual int sendCheckTask(const uint32_t& bank, uint8_t task) = 0;
    virtual int sendGetBankInfo(const uint32_t& first, const uint32_t& second) = 0;
    virtual int sendGetModelVariant(uint32_t first, uint32_t second, const uint32_t& third,
                                    const uint32_t& fourth) = 0;
    virtual int sendGetSync(const int& board) = 0;
    virtual int sendGoToAppMode(const int& board) = 0;
    virtual int sendGoToBootMode(const int& board) = 0;
    // The progress comes back through reportTMAStatus.
    virtual int sendLoadTMAFile(std::string path, const int& board) = 0;
    virtual int sendSetBootOptions(uint8_t options, const uint32_t& board) = 0;
    virtual int sendStartTask(const uint32_t& board, uint8_t task) = 0;
    // The first value is not used.
    virtual int writeBank(const uint32_t& unused, const uint32_t& address, const uint8_t& size,
                          const uint8_t* source) = 0;
};

class IBatteryToolTPM : public IDeviceMgmtForTPM,
                        public IToolLedsActivation,
                        public IBatteryToolTPM_Common,
                        public IBatteryToolTuning,
                        public IFirmwareUpgrade
{
public:
    ~IBatteryToolTPM() override = default;

    // Builds, links and starts the tool side; false when a part is missing.
    virtual bool INIT_Subscription() = 0;
    virtual void reservedOperationA() = 0;
    virtual void reservedOperationB(uint32_t value) = 0;
    virtual int sendInitSynchronisation(int board) = 0;
    // The fixture variants need no maintenance mode.
    virtual int sendRemoteControlPressTriggerFixture() = 0;
    virtual int sendRemoteControlSelectModeFixture(const int& mode) = 0;
    virtual int sendRemoteControlUnpressTriggerFixture() = 0;
    virtual int sendSetComm(uint32_t board, int speed) = 0;
    virtual int sendSetToolOutputsControl(const int& outputs) = 0;
    virtual void reservedOperationC(uint32_t first, uint32_t second) = 0;
    // The report sink; not owned.
    virtual void setItsIBTMachineForBatteryToolTPM(IBTMachineForBatteryToolTPM* sink) = 0;
};

} // namespace BatteryToolTPM_Interface
