#pragma once

#include "Enum_DeviceStatusType.h"
#include "Enum_TMAStatus.h"
#include "IDeviceMgmtForTPM.h"

#include <cstdint>
#include <string>

class ToolError;

namespace YarvDeviceManagerSpecificationPkg
{

// What a device manager offers the tool API beyond the shared device management.
class IYarvDeviceManager : public IDeviceMgmtForTPM
{
public:
    IYarvDeviceManager() = default;
    ~IYarvDeviceManager() override = default;

    virtual int flashTool(int led, double frequency, int a, int b, int c) = 0;
    virtual bool isParametersRead() = 0;
    // 0 when the flag was read.
    virtual int isTighteningRunning(bool& running) = 0;
    virtual int isToolRunning(bool& running) = 0;
    virtual int getManagerStatus() = 0;
    virtual void readToolTighteningCounter(uint32_t& counter, uint32_t& partialCounter) = 0;
    virtual void setLed(uint32_t a, uint32_t b, uint32_t c, uint32_t d, double frequency) = 0;
    virtual void setMultipleLeds(uint32_t ledStates) = 0;
    // 0 on success.
    virtual uint8_t setTorqueCheck(uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
};

// The reports of a device manager toward the tool API. Called on the threads of
// the device manager and of its device sessions.
class IYarvDeviceManagerCallBack
{
public:
    IYarvDeviceManagerCallBack() = default;
    virtual ~IYarvDeviceManagerCallBack() = default;

    virtual void adviseToolParameterChanged(uint32_t a, uint32_t b) = 0;
    virtual int isTighteningRunning(bool& running) = 0;
    virtual int isToolRunning(bool& running) = 0;
    virtual void reportYarvDeviceStatus(Enum_DeviceStatusType status, std::string text) = 0;
    virtual void reservedReport(uint32_t value) = 0;
    virtual void reportScannedBarcode(std::string barcode, uint8_t flag) = 0;
    virtual void reportShuntCalibration(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e) = 0;
    virtual void reportTMAStatus(const Enum_TMAStatus& status, uint32_t progress,
                                 const Enum_TMALoadError& error) = 0;
    virtual void reportToolError(ToolError* error) = 0;
    virtual void reportToolTriggerStatus(uint16_t status) = 0;
};

} // namespace YarvDeviceManagerSpecificationPkg
