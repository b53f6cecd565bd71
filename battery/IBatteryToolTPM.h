#pragma once

#include "IDeviceMgmtForTPM.h"

#include <cstdint>
#include <string>

class IBTMachineForBatteryToolTPM;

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
    // Stores the device and tightening-unit numbers and sets the stack's live settings.
    virtual bool init(int deviceId, int tuId, int dataStreamPort) = 0;
    virtual int readToolStatus() = 0;
    virtual int sendUpdateTime() = 0;
};

class IBatteryToolTuning
{
public:
    virtual ~IBatteryToolTuning() = default;
    virtual int isTighteningRunning(bool& running) = 0;
    virtual int isToolRunning(bool& running) = 0;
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
    virtual void reservedOperationC(uint32_t first, uint32_t second) = 0;
    // The report sink; not owned.
    virtual void setItsIBTMachineForBatteryToolTPM(IBTMachineForBatteryToolTPM* sink) = 0;
};

} // namespace BatteryToolTPM_Interface
