#pragma once

#include "IYarvDeviceManager.h"

#include <cstdint>
#include <list>
#include <string>

class APSelectBT;
class PSetSelectBT;
class RhpBinary;
class ToolLocksBT;
class UsrInfoBT;
enum Enum_BTToolEvent : int;

namespace BatteryToolYarvDeviceManagerSpecificationPkg
{

// The reports of the battery-tool device manager and of its tool session toward
// the tool API. Called on the threads of the manager's callers, of the device
// sessions and of the image loader. The records passed by reference are only
// lent for the call.
class IBatteryToolManagerCallBack : public YarvDeviceManagerSpecificationPkg::IYarvDeviceManagerCallBack
{
public:
    IBatteryToolManagerCallBack() = default;
    ~IBatteryToolManagerCallBack() override = default;

    // The tool identifier and the tool number of the tool API ("[TU:<number>]").
    virtual int getToolId() = 0;
    virtual int getToolNumber() = 0;
    virtual void reconnectTool() = 0;
    virtual void reportAPSelect(const APSelectBT& selection) = 0;
    virtual void reportPSetSelect(const PSetSelectBT& selection) = 0;
    // The tool status record, serialized.
    virtual void reportSpindleStatus(const RhpBinary& status) = 0;
    virtual void reportStartAcknowledge(uint16_t value, uint32_t second) = 0;
    virtual void reportStartCondition(uint16_t source, uint32_t data) = 0;
    // The supervisor status bytes as the tool pushed them; may be null.
    virtual void reportSupervisorStatus(const RhpBinary* status) = 0;
    virtual void reportTighteningStatus(int status, bool set) = 0;
    virtual void reportToolConnectionRestart() = 0;
    virtual void reportToolContext(uint32_t context) = 0;
    virtual void reportToolEvent(const std::list<Enum_BTToolEvent>& first,
                                 const std::list<Enum_BTToolEvent>& second, int counter1, int counter2,
                                 int counter3, uint8_t hasCounter3) = 0;
    virtual void reportToolEventCounters(uint32_t results, uint32_t curvesOk, uint32_t curvesNok,
                                         bool curvesByType) = 0;
    virtual void reportToolLock(const ToolLocksBT& locks) = 0;
    // Tool mutex bits: 1 program, 2 results, 4 curves.
    virtual void reportToolMutex(uint32_t flags) = 0;
    virtual void reportUsrInfo(const UsrInfoBT& info) = 0;
    // A user information: code, two numbers, a number, a text and a number.
    virtual void reportUsrInfo(int& code, int first, int second, int third, const std::string& text,
                               int last) = 0;
    virtual void reservedOperationA() = 0;
};

} // namespace BatteryToolYarvDeviceManagerSpecificationPkg
