#pragma once

#include "IDeviceMgmt.h"

#include <cstdint>
#include <string>

// Device management shared by the tool API and the battery-tool device manager.
// Six operations keep their default bodies here; nothing overrides or calls them.
class IDeviceMgmtForTPM : public IDeviceMgmt
{
public:
    IDeviceMgmtForTPM() = default;
    ~IDeviceMgmtForTPM() override = default;

    virtual void forceDisconnectTool() = 0;
    virtual void forceToolDisconnectConnect() = 0;
    virtual void initDevice() {}
    // The parameters as mark-up text with the root "ConfigFile"; 0 on success.
    virtual int readAllDeviceParameters(int deviceType, std::string& parameters, bool useCached) = 0;
    virtual int readDeviceParameter(int deviceType, const unsigned& parameterId, std::string& value) = 0;
    virtual void reconnectTool() = 0;
    virtual void sendDeviceRequest(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    virtual void setDeviceMode(uint32_t) {}
    virtual int startDevice() { return 1; }
    virtual void updateDevice(uint32_t, uint32_t, uint32_t, uint32_t) {}
    virtual int writeAllDeviceParameters(int deviceType, const std::string& parameters) = 0;
    virtual int writeDeviceParameter(int deviceType, const int& parameterId, const std::string& value) = 0;
    virtual int writeDeviceSettings(uint32_t) { return 1; }
};
