#pragma once

#include "Enum_DeviceStatusType.h"

#include <cstdint>
#include <list>
#include <string>

class APSelectBT;
class PSetSelectBT;
class RhpBinary;
class ToolLocksBT;
class UsrInfoBT;
enum Enum_BTToolEvent : int;

// The sink of the tool API's reports, each with the device id in front (the
// identifier and the six-value user information excepted). Called on the threads
// of the device manager and of the tool sessions; nothing in this system
// implements it. The records are only lent for the call.
class IBTMachineForBatteryToolTPM
{
public:
    virtual ~IBTMachineForBatteryToolTPM() = default;
    virtual void reportAPSelect(uint32_t deviceId, const APSelectBT& selection) = 0;
    virtual void reportYarvDeviceStatus(uint32_t deviceId, const Enum_DeviceStatusType& status,
                                        const std::string& text) = 0;
    // The tightening-unit number in front, not the device id.
    virtual void reportIdentifier(uint32_t tuId, uint32_t value, uint8_t flag) = 0;
    virtual void reportPSetSelect(uint32_t deviceId, const PSetSelectBT& selection) = 0;
    virtual void reportSpindleStatus(uint32_t deviceId, const RhpBinary& status) = 0;
    virtual void reportStartAcknowledge(uint32_t deviceId, uint16_t value, uint32_t second) = 0;
    virtual void reportStartCondition(uint32_t deviceId, uint16_t source, uint32_t data) = 0;
    virtual void reportSupervisorStatus(uint32_t deviceId, const RhpBinary* status) = 0;
    virtual void reportTighteningStatus(uint32_t deviceId, const int& status, bool set) = 0;
    virtual void reportToolConnectionRestart(uint32_t deviceId) = 0;
    virtual void reportToolContext(uint32_t deviceId, uint32_t context) = 0;
    virtual void reportToolEvent(uint32_t deviceId, const std::list<Enum_BTToolEvent>& first,
                                 const std::list<Enum_BTToolEvent>& second, int counter1, int counter2,
                                 int counter3, uint8_t hasCounter3) = 0;
    virtual void reportToolEventCounters(uint32_t deviceId, uint32_t results, uint32_t curvesOk,
                                         uint32_t curvesNok, bool curvesByType) = 0;
    virtual void reportToolLock(uint32_t deviceId, const ToolLocksBT& locks) = 0;
    virtual void reportToolMutex(uint32_t deviceId, uint32_t flags) = 0;
    virtual void reportUsrInfo(uint32_t deviceId, const UsrInfoBT& info) = 0;
    virtual void reportUsrInfo(int& code, int first, int second, int third, const std::string& text,
                               int last) = 0;
};
