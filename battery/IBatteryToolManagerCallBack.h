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
    // What the tool pushes through its subscriptions; the records are only lent. A tool
    // API that does not follow a report leaves it empty.
    virtual void reportToolEventCounters(unsigned int& /*results*/, unsigned int& /*curvesOk*/,
                                         unsigned int& /*curvesNok*/, bool& /*curveByType*/)
    {
    }
    virtual void reportToolEvent(std::list<Enum_BTToolEvent>& /*first*/,
                                 std::list<Enum_BTToolEvent>& /*second*/, int& /*counter1*/,
                                 int& /*counter2*/, int& /*counter3*/, bool& /*hasCounter3*/)
    {
    }
    virtual void reportAPSelect(APSelectBT& /*selection*/) {}
    virtual void reportPSetSelect(PSetSelectBT& /*selection*/) {}
    virtual void reportStartAcknowledge(uint16_t /*value*/, int /*second*/) {}
    virtual void reportStartCondition(uint16_t /*source*/, int& /*data*/) {}
    // The 12 bytes of the supervisor status, as pushed.
    virtual void reportSupervisorStatus(RhpBinary* /*status*/) {}
    virtual void reportToolLock(ToolLocksBT& /*locks*/) {}
    virtual void reportUsrInfo(UsrInfoBT& /*info*/) {}
};

} // namespace BatteryToolYarvDeviceManagerSpecificationPkg
