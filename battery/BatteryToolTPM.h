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
    void setDeviceId(uint32_t deviceId) { uiDeviceId = deviceId; }

    // IToolLedsActivation
    void flashTool(int led, double frequency, int first, int second, int third) override;
    void setLed(uint32_t unused, uint32_t led, uint32_t first, uint32_t second, uint32_t third,
                double ignored, uint8_t flag) override;
    void setMultipleLeds(uint32_t unused, uint32_t ledStates) override;

    // IBatteryToolTPM_Common
    int readToolStatus() override;
    int sendUpdateTime() override;

    // IBatteryToolTuning; the first two also answer the manager's questions.
    int isTighteningRunning(bool& running) override;
    int isToolRunning(bool& running) override;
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

protected:
    void cleanUpRelations();
    // The level-2 record of a missing relation or an unused report.
    void logMissing(int line, const char* function, const char* message) const;

    uint32_t uiDeviceId = 0;
    uint32_t uiTUId = 0;

private:
    IBTMachineForBatteryToolTPM* itsIBTMachineForBatteryToolTPM = nullptr;
    IBatteryToolManager* itsIBatteryToolManager = nullptr;
};

} // namespace BatteryToolTPM_Implementation
