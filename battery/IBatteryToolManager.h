#pragma once

#include "IYarvDeviceManager.h"

#include <cstdint>
#include <string>

namespace BatteryToolYarvDeviceManagerSpecificationPkg
{

class IBatteryToolManagerCallBack;

// What the tool API asks of the battery-tool device manager. Every operation
// runs on its caller's thread under the manager's lock, unless its comment says
// otherwise. Status: 0 done, 1 not done (no tool, or the tool refused), other
// values a code of the tool session passed on unchanged.
class IBatteryToolManager : public YarvDeviceManagerSpecificationPkg::IYarvDeviceManager
{
public:
    IBatteryToolManager() = default;
    ~IBatteryToolManager() override = default;

    // True once the tool's parameters were read with success. No lock.
    virtual bool isToolParametersValid() = 0;
    // 0 when the device session confirmed the task of the board.
    virtual int checkTask(uint32_t deviceAddress, uint8_t task) = 0;
    // Never reach the tool: 1 with or without a tool.
    virtual int getBankInfo(uint32_t first, uint32_t second) = 0;
    virtual int getModelVariant(uint32_t first, uint32_t second, uint32_t third, uint32_t fourth) = 0;
    // GIC lengths of the tool's device session, in 16-bit words.
    virtual int getCurrentGicLength(uint32_t& length) = 0;
    virtual int getMaxGicLength(uint32_t& length) = 0;
    // No lock, no tool needed.
    virtual bool isInMaintenanceMode() = 0;
    // Board addresses 2 and 10 are the tool's; others go to the generic manager.
    virtual int getSync(int boardAddress) = 0;
    virtual int goToAppMode(int boardAddress) = 0;
    virtual int goToBootMode(int boardAddress) = 0;
    // 0 when the load was queued to the image loader; the progress comes through
    // the report callback's reportTMAStatus.
    virtual int loadTMAFile(const std::string& path, int boardAddress) = 0;
    // Selects the bank at the address and reads size bytes into data.
    virtual int readBank(uint32_t destination, uint32_t bank, uint32_t address, uint8_t size,
                         uint8_t* data) = 0;
    // The 8-byte communication information block of the index.
    virtual int readCommInfo(uint32_t destination, uint32_t index, uint8_t* data) = 0;
    // Reads the status word and reports the whole tool state again.
    virtual int readToolStatus() = 0;
    // No lock; given to the manager's base as its callback too.
    virtual void setItsIBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback) = 0;
    virtual int setBootOptions(uint8_t options, uint32_t boardAddress) = 0;
    // Folder of the reference tables given to every new tool session; 0. No lock.
    virtual int setSXmlBTFolder(const std::string& folder) = 0;
    virtual void setupSystemCLI(int unused) = 0;
    // Ends the tool session and the manager's statechart. No lock.
    virtual void shutdown(bool flag) = 0;
    // Both answer 1 at once.
    virtual int signalReady(int value) = 0;
    virtual int startLiveResultSubscription(int value) = 0;
    virtual int startTask(uint8_t boardAddress, uint8_t task) = 0;
    // The tool's checksum groups 1 to 10.
    virtual int updateAllChecksum() = 0;
    // Sets the tool's clock to the PC's time.
    virtual int updateTime() = 0;
    // Writes length bytes of data into bank 1 at the address; the first argument
    // is not used.
    virtual int writeBank(uint32_t unused, uint32_t address, uint8_t length, const uint8_t* data) = 0;
};

} // namespace BatteryToolYarvDeviceManagerSpecificationPkg
