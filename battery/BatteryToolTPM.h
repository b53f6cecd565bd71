#pragma once

#include "IBatteryToolManagerCallBack.h"
#include "IBatteryToolTPM.h"
#include "Loggable.h"

#include <cstdint>
#include <list>
#include <string>

namespace BatteryToolYarvDeviceManagerSpecificationPkg
{
class IBatteryToolManager;
}

namespace BatteryToolTPM_Implementation
{

// The tool API facade: forwards each operation to the battery-tool device
// manager on the caller's thread and answers the manager's reports, passing
// them to the report sink. Neither the manager nor the sink is owned. Takes no
// lock: the relations and numbers are written only while the tool side is built.
// Abstract: the composition root adds INIT_Subscription and init, the dock
// link reportTMAStatus.
class BatteryToolTPM : public Loggable,
                       public BatteryToolTPM_Interface::IBatteryToolTPM,
                       public BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack
{
public:
    using IBatteryToolManager = BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManager;

    BatteryToolTPM() = default;
    ~BatteryToolTPM() override;

    void setItsIBatteryToolManager(IBatteryToolManager* manager) { itsIBatteryToolManager = manager; }
    IBatteryToolManager* getItsIBatteryToolManager() const { return itsIBatteryToolManager; }
    IBTMachineForBatteryToolTPM* getItsIBTMachineForBatteryToolTPM() const
    {
        return itsIBTMachineForBatteryToolTPM;
    }
    uint32_t getUiDeviceId() const { return uiDeviceId; }
    uint32_t getUiTUId() const { return uiTUId; }

    // IDeviceMgmtForTPM
    void forceDisconnectTool() override;
    void forceToolDisconnectConnect() override;
    int readAllDeviceParameters(int deviceType, std::string& parameters, bool useCached) override;
    int readDeviceParameter(int deviceType, const unsigned& parameterId, std::string& value) override;
    void reconnectTool() override;
    int writeAllDeviceParameters(int deviceType, const std::string& parameters) override;
    int writeDeviceParameter(int deviceType, const int& parameterId, const std::string& value) override;

    // IBatteryToolTPM
    void reservedOperationA() override {}
    void reservedOperationB(uint32_t) override {}
    int sendInitSynchronisation(int board) override;
    void reservedOperationC(uint32_t, uint32_t) override {}
    void setItsIBTMachineForBatteryToolTPM(IBTMachineForBatteryToolTPM* sink) override
    {
        itsIBTMachineForBatteryToolTPM = sink;
    }
    int sendRemoteControlPressTriggerFixture() override;
    int sendRemoteControlSelectModeFixture(const int& mode) override;
    int sendRemoteControlUnpressTriggerFixture() override;
    int sendSetComm(uint32_t board, int speed) override;
    int sendSetToolOutputsControl(const int& outputs) override;

    // IToolLedsActivation
    void flashTool(int led, double frequency, int first, int second, int third) override;
    void setLed(uint32_t unused, uint32_t led, uint32_t first, uint32_t second, uint32_t third,
                double ignored, uint8_t flag) override;
    void setMultipleLeds(uint32_t unused, uint32_t ledStates) override;

    // IBatteryToolTPM_Common
    int getBatteryLevel(uint32_t& uiBatteryLevel) override;
    int getBatteryVoltage(uint32_t& uiBatteryVoltage) override;
    int getDeviceSessionAttribute() override;
    int getGyroCalibrationStatus(uint32_t& status, uint32_t& progression) override;
    int getMinimumAPIForFunctions(uint32_t& first, uint32_t& second, uint32_t& third,
                                  uint32_t& fourth) override;
    int getResetFactoryStatus(uint32_t& status, uint32_t& progression) override;
    int getUsrInfo(UsrInfoBT& info) override;
    bool isAPIHandled(uint32_t apiVersion) override;
    int readAPListGUID(UniqueIdentifier& identifier) override;
    int readCustomizedProtocol(UniqueIdentifier& identifier) override;
    int readLocalProgramListGUID(UniqueIdentifier& identifier) override;
    int readPSetFromHalqAdvanced(uint32_t number, Cycle*& pset) override;
    int readPSetFromHalqAdvanced(uint32_t number, Cycle*& pset, ToolParameters& tool,
                                 RunReverseParam*& runReverse) override;
    int readPSetListGUID(UniqueIdentifier& identifier) override;
    int readRAListGUID(UniqueIdentifier& identifier) override;
    int readRemovableAcccessoryParameters(uint32_t index, RemovableAccessoryForBT& accessory) override;
    int readStaticOrDynamicToolParameters(std::string& parameters) override;
    int readTUParameter(TUConfig* configuration) override;
    int readTUParameterForHalqAdvanced(TUConfig* target) override;
    int readToolStatus() override;
    int sendAP(AssemblyProcess& process, uint8_t inRam) override;
    int sendAPListGUID(UniqueIdentifier& guid) override;
    int sendBatchAction(const int& action, int value) override;
    int sendCurveAck(UniqueIdentifier& curve) override;
    int sendCurveAckByIndex(int index) override;
    int sendCustomizedProtocol(int number, UniqueIdentifier& guid, const RhpBinary& data) override;
    int sendDeleteAP(uint32_t id) override;
    int sendDeleteAllTightCode() override;
    int sendDeleteCurves(uint32_t value, uint8_t curveFlag, uint32_t index) override;
    int sendDeleteLocalProgram(uint32_t number) override;
    int sendDeletePSet(uint32_t number) override;
    int sendDeleteRemovableAccessory(uint32_t index) override;
    int sendDeleteTightCode(const std::list<unsigned int>& numbers) override;
    int sendFlushAllResult() override;
    int sendGetBatteryInfos(Enum_BTBatteryType& type, Enum_BTBatteryVersion& version, int& stateOfCharge,
                            int& stateOfHealth) override;
    int sendGetBatterySerialNumber(std::string& serialNumber) override;
    int sendGetResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO,
                           bool& bCurveByType, uint32_t& uiNbTotalResult) override;
    int sendGetSelectedPset(PSetSelectBT& selection) override;
    int sendGetToolContext(ToolContextBT& context) override;
    int sendGetToolEvent(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second,
                         int& counter1, int& counter2, int& counter3, bool& hasCounter3) override;
    int sendGetToolLock(ToolLocksBT& locks) override;
    int sendGetToolMutex(int& mutex) override;
    void sendInitModeForRemoteControl() override;
    int sendLastCurveAck(UniqueIdentifier& curve, uint8_t flag) override;
    int sendLocalProgramListGUID(UniqueIdentifier& guid) override;
    int sendNewTightCode(IdentifierHandlerPsetMode& handler) override;
    int sendPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* tool,
                 RemovableAccessoryForBT* accessory) override;
    int sendPSetForHalqAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* tool,
                                RemovableAccessoryForBT* accessory, CheckReport* report) override;
    int sendPSetListGUID(UniqueIdentifier& guid) override;
    int sendRAListGUID(UniqueIdentifier& guid) override;
    int sendReadADCDriver3(int& first, int& second) override;
    int sendReadAPIVersion(std::string& mainApi, std::string& optionalApi) override;
    int sendReadAPList(APListBT& list) override;
    int sendReadCurve(uint8_t curveFlag, Curve& curve, int unused) override;
    int sendReadCurveCorrupted(uint8_t curveFlag, uint8_t acknowledge) override;
    int sendReadPSetList(PSetListBT& list) override;
    int sendReadPSetListForCalibration(PSetBTForCalibrationList& list) override;
    int sendReadResult(Result& result, int& corrupted, uint32_t index) override;
    int sendReadResultCorrupted(uint32_t number) override;
    int sendReadTraces(std::string& text) override;
    int sendRemovableAcccessoryParameters(RemovableAccessoryForBT& accessory) override;
    int sendResultAck(UniqueIdentifier& result) override;
    int sendSelectAP(APSelectBT& selection) override;
    int sendSelectPSet(PSetSelectBT& selection) override;
    int sendSelectPsetInCalibrationMode(uint32_t number) override;
    int sendSetToolLock(ToolLocksBT& locks) override;
    int sendSetToolMutex(int mutex) override;
    void setDeviceId(uint32_t deviceId) override { uiDeviceId = deviceId; }
    int sendStartAcknowledge(uint16_t first, uint16_t second) override;
    int sendStartGyroCalibration() override;
    int sendStartSubscription() override;
    int sendStopSubscription() override;
    int sendTUParameter(TUConfig* configuration) override;
    int sendTUParameterForHalqAdvanced(TUConfig* source) override;
    int sendUpdateTime() override;
    int sendUsrInfo(UsrInfoBT& info) override;

    // IBatteryToolTuning; isTighteningRunning and isToolRunning also answer the manager's
    // questions.
    int enterMaintenanceMode(const std::list<Enum_BTMaintenanceService>& services, uint8_t legacy) override;
    int exitMaintenanceMode() override;
    int getLogsAfterMotorTuning(bool erase, std::string& text) override;
    int getStatusAfterMotorTuning(std::string& text) override;
    int getTuningStatus(uint32_t& status, uint32_t& progression) override;
    bool isCalibrationRunning() override;
    int isTighteningRunning(bool& running) override;
    int isToolRunning(bool& running) override;
    int readDisplayButtonsStatus(bool& bit4, bool& bit5, bool& bit6, bool& bit3, bool& bit2, bool& bit1,
                                 bool& bit0) override;
    int readSupervisorStatus(uint32_t& uiStatus1, uint32_t& uiStatus2) override;
    int readTransducerTorque(uint32_t& raw, uint32_t& zeroPoint) override;
    int selectScreenTestImage(int image) override;
    int sendCheckToolProtection() override;
    int sendFormatNANDVersion(int value) override;
    int sendMotorCalibration() override;
    int sendRemoteControlPressTrigger() override;
    int sendRemoteControlSelectMode(const int& mode) override;
    int sendRemoteControlUnpressTrigger() override;
    int sendSelectPsetInMaintenanceMode(uint32_t number) override;
    int sendSetClearTighteningCounter(const int& counter) override;
    int sendSetPlayMsg(const int& message) override;
    int sendSetPlaySound(const int& sound) override;
    int sendSetResetFactory(const int& count) override;
    int sendSetStartStopMotorTuning(const bool& start) override;
    int sendSetToolEepromErase(const int& counter) override;
    int sendSetToolProtection() override;
    int sendSetTorqueCalibration() override;
    int sendToolReboot() override;
    int sendTorqueCheck() override;
    int updateAllChecksum() override;

    // IFirmwareUpgrade
    int readBank(const uint32_t& deviceAddress, const uint32_t& bank, const uint32_t& address,
                 const uint8_t& size, uint8_t* destination) override;
    int readCommInfo(const uint32_t& deviceAddress, const uint32_t& kind, uint8_t* destination) override;
    int sendCheckTask(const uint32_t& bank, uint8_t task) override;
    int sendGetBankInfo(const uint32_t& first, const uint32_t& second) override;
    int sendGetModelVariant(uint32_t first, uint32_t second, const uint32_t& third,
                            const uint32_t& fourth) override;
    int sendGetSync(const int& board) override;
    int sendGoToAppMode(const int& board) override;
    int sendGoToBootMode(const int& board) override;
    int sendLoadTMAFile(std::string path, const int& board) override;
    int sendSetBootOptions(uint8_t options, const uint32_t& board) override;
    int sendStartTask(const uint32_t& board, uint8_t task) override;
    int writeBank(const uint32_t& unused, const uint32_t& address, const uint8_t& size,
                  const uint8_t* source) override;

    // Reports of the device manager and the tool sessions.
    void adviseToolParameterChanged(uint32_t a, uint32_t b) override;
    void reportYarvDeviceStatus(Enum_DeviceStatusType status, std::string text) override;
    void reservedReport(uint32_t) override {}
    void reportScannedBarcode(std::string, uint8_t) override {}
    void reportShuntCalibration(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e) override;
    void reportToolError(ToolError* error) override;
    void reportToolTriggerStatus(uint16_t status) override;
    int getToolId() override { return static_cast<int>(uiDeviceId); }
    int getToolNumber() override { return static_cast<int>(uiTUId); }
    void reportAPSelect(const APSelectBT& selection) override;
    void reportPSetSelect(const PSetSelectBT& selection) override;
    void reportSpindleStatus(const RhpBinary& status) override;
    void reportStartAcknowledge(uint16_t value, uint32_t second) override;
    void reportStartCondition(uint16_t source, uint32_t data) override;
    void reportSupervisorStatus(const RhpBinary* status) override;
    void reportTighteningStatus(int status, bool set) override;
    void reportToolConnectionRestart() override;
    void reportToolContext(uint32_t context) override;
    void reportToolEvent(const std::list<Enum_BTToolEvent>& first, const std::list<Enum_BTToolEvent>& second,
                         int counter1, int counter2, int counter3, uint8_t hasCounter3) override;
    void reportToolEventCounters(uint32_t results, uint32_t curvesOk, uint32_t curvesNok,
                                 bool curvesByType) override;
    void reportToolLock(const ToolLocksBT& locks) override;
    void reportToolMutex(uint32_t flags) override;
    void reportUsrInfo(const UsrInfoBT& info) override;
    void reportUsrInfo(int& code, int first, int second, int third, const std::string& text,
                       int last) override;

    // The facade's own reports; calls through the report interface never reach them.
    virtual void reportIdentifier(uint32_t value, uint8_t flag);
    virtual void reportTMAStatus(uint32_t status, uint32_t progress, uint32_t error);
    using IBatteryToolManagerCallBack::reportTMAStatus;
    // Not used: logs only.
    virtual void sendIdentifier(uint32_t value);

    // The facade's own requests.
    virtual int activateLegacyMode(bool on);
    virtual int getIdentifier(std::string& identifier);
    bool isFormatNANDneeded();
    virtual int sendGetWirelessMode(bool& standalone);
    virtual int sendSetWirelessMode(bool standalone);
    virtual int sendToolEvent(const std::list<Enum_BTToolEvent>& first, const std::list<Enum_BTToolEvent>& second);

protected:
    void cleanUpRelations();
    // The level-2 record of a missing relation or an unused report.
    void logMissing(int line, const char* function, const char* message) const;
    // A new random local-program list GUID to the tool, after a change of its local programs.
    void renewLocalProgramListGUID();

    uint32_t uiDeviceId = 0;
    uint32_t uiTUId = 0;

private:
    IBTMachineForBatteryToolTPM* itsIBTMachineForBatteryToolTPM = nullptr;
    IBatteryToolManager* itsIBatteryToolManager = nullptr;
};

} // namespace BatteryToolTPM_Implementation
