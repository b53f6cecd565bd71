#pragma once

#include "Enum_DeviceStatusType.h"

#include <cstdint>
#include <string>

class RhpBinary;

// The sink of the tool API's reports, each with the device id in front (the
// six-value user information excepted). Called on the threads of the device
// manager and of the tool sessions; nothing in this system implements it.
class IBTMachineForBatteryToolTPM
{
public:
    virtual ~IBTMachineForBatteryToolTPM() = default;
    virtual void reportYarvDeviceStatus(uint32_t deviceId, const Enum_DeviceStatusType& status,
                                        const std::string& text) = 0;
    // The tightening-unit number in front, not the device id.
    virtual void reportIdentifier(uint32_t tuId, uint32_t value, uint8_t flag) = 0;
    virtual void reportSpindleStatus(uint32_t deviceId, const RhpBinary& status) = 0;
    virtual void reportTighteningStatus(uint32_t deviceId, const int& status, bool set) = 0;
    virtual void reportUsrInfo(int& code, int first, int second, int third, const std::string& text,
                               int last) = 0;
};
