#pragma once

#include <string>

namespace BatteryToolYarvDeviceManagerSpecificationPkg
{

// The device manager's list of recent communication events; each tool session
// writes its lines there.
class IBatteryToolYarvDeviceManagerLogger
{
public:
    virtual ~IBatteryToolYarvDeviceManagerLogger() = default;
    virtual void addLog(const std::string& text) = 0;
};

} // namespace BatteryToolYarvDeviceManagerSpecificationPkg
