#pragma once

#include "IYarvDeviceManager.h"

#include <cstdint>
#include <string>

class RhpBinary;

namespace BatteryToolYarvDeviceManagerSpecificationPkg
{

// The reports of the battery-tool device manager and of its tool session toward
// the tool API. Called on the threads of the manager's callers, of the device
// sessions and of the image loader.
class IBatteryToolManagerCallBack : public YarvDeviceManagerSpecificationPkg::IYarvDeviceManagerCallBack
{
public:
    IBatteryToolManagerCallBack() = default;
    ~IBatteryToolManagerCallBack() override = default;

    // The tool identifier and the tool number of the tool API ("[TU:<number>]").
    virtual int getToolId() = 0;
    virtual int getToolNumber() = 0;
    // The tool status record, serialized.
    virtual void reportSpindleStatus(const RhpBinary& status) = 0;
    virtual void reportTighteningStatus(int status, bool set) = 0;
    // A user information: code, two numbers, a number, a text and a number.
    virtual void reportUsrInfo(int& code, int first, int second, int third, const std::string& text,
                               int last) = 0;
};

} // namespace BatteryToolYarvDeviceManagerSpecificationPkg
