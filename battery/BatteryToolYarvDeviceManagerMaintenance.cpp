// The manager's torque check, maintenance mode and legacy mode.
#include "BatteryToolManagerEvents.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "BatteryToolYarvDeviceManagerLog.h"
#include "IYarvSession.h"
#include "ScopeOMProtected.h"
#include "ToolError.h"

#include <algorithm>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
// The codes of the tool that mean "not offered by its API version": the sequence goes on.
bool maintenanceGoesOn(int code)
{
    return code == 0 || code == 12;
}

// Ties a pattern in the tool's status byte to its log text and to the failure flag it raises: span
// when true, offset when false.
struct TorqueFinding
{
    uint8_t bits;
    const char* text;
    bool span;
};

// Each pattern is 0x80 plus one bit of its own, so one status can carry several findings. 0x89
// matches 0x81 and 0x88 and raises both the offset and the span failure.
const TorqueFinding kTorqueFindings[] = {
    {0x81, " Torque calibration error code : min > offset ", false},
    {0x82, " Torque calibration error code : offset > max ", false},
    {0x84, " Torque calibration error code : Offset change is greater than 15% ", false},
    {0x88, " Torque calibration error code : Min > span value ", true},
    {0x90, " Torque calibration error code : Span value > max ", true},
    {0xA0, " Torque calibration error code : Span change is greater than 15% ", true},
};
} // namespace

// The cast is checked at run time and gives null when this object does not implement the callback
// interface. The pointer refers to the manager itself, not to a separate object.
YarvStackSpecificationPkg::IYarvSubscriptionCallback* BatteryToolYarvDeviceManager::liveResultSubscriber()
{
    return dynamic_cast<YarvStackSpecificationPkg::IYarvSubscriptionCallback*>(this);
}

// Sends the check command for kind 0 or 4, reads the calibration report, then compares the status
// with the stored tool error and reports changes to the callback. Kind 2 sends nothing and is no
// error; other kinds are logged. The returned status is also 0 when nothing was sent, so 0 alone
// does not prove that a check ran.
uint8_t BatteryToolYarvDeviceManager::setTorqueCheck(uint32_t /*first*/, uint32_t kind,
                                                     uint32_t skipEvaluation, uint32_t /*last*/)
{
    uint8_t status = 0;
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    bool sent = false;
    if (kind == 0 || kind == 4)
    {
        if (itsBatteryToolManagerYarvSession != nullptr)
        {
            status = itsBatteryToolManagerYarvSession->sendCommand(kind == 0 ? 0x0200 : 0x0002);
            sent = true;
        }
    }
    else if (kind != 2)
    {
        BT_LOG(Loggable::ERROR, " Torque Check with unknow value :" << kind);
    }
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        BT_LOG(Loggable::ERROR, " ItsIBatteryToolManagerCallBack is NULL !");
        return status;
    }
    // Also guards the session call below: the flag is set only where the session was found
    // non-null.
    if (!sent)
    {
        return status;
    }
    int offset = 0, span = 0, third = 0, fourth = 0;
    if (itsBatteryToolManagerYarvSession->getShuntCalibrationReport(offset, span, third, fourth) != 0)
    {
        BT_LOG(Loggable::ERROR, " - Unable to read calibration report");
    }
    // A non-zero value stops after the report has been read: the stored error stays as it is and
    // the callback hears nothing.
    if (skipEvaluation != 0)
    {
        return status;
    }
    // Works on copies, so that mStatusGuard is held just for copying and not while the callback
    // runs. A std::mutex cannot be locked twice by one thread, so a callback that needed it would
    // otherwise block.
    ToolError previous, checked;
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        if (ItsToolError != nullptr)
        {
            previous = *ItsToolError;
        }
    }
    checked = previous;
    const bool failedBefore = previous.getBToolOffsetFailure() || previous.getBToolSpanFailure();
    // Tests the pointer again because the mutex was released after the first copy.
    auto store = [&](const ToolError& error)
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        if (ItsToolError != nullptr)
        {
            *ItsToolError = error;
        }
    };
    if (status != 0)
    {
        // Without the top bit no pattern in the table can match, so a status such as 0x05 is
        // counted as an offset failure here.
        if ((status & 0x80) == 0)
        {
            BT_LOG(Loggable::ERROR, " Unexpected returned value : " << static_cast<int>(status));
            checked.setBToolOffsetFailure(true);
        }
        for (const TorqueFinding& finding : kTorqueFindings)
        {
            // The whole pattern has to be present. Testing for a non-zero result would let the
            // shared 0x80 match every entry.
            if ((status & finding.bits) == finding.bits)
            {
                BT_LOG(Loggable::ERROR, finding.text);
                (finding.span ? checked.setBToolSpanFailure(true) : checked.setBToolOffsetFailure(true));
            }
        }
        // The flags start from the previous error, so an earlier span failure stays set when the
        // new status names just the offset.
        if (checked.getBToolOffsetFailure() || checked.getBToolSpanFailure())
        {
            checked.setIToolOffsetValue(offset);
            checked.setIToolSpanValue(span);
        }
        // An earlier failure is first reported as cleared, then the new one is reported, so the
        // callback sees it end and start again. The cleared copy is never stored.
        if (failedBefore)
        {
            ToolError cleared = previous;
            cleared.setBToolOffsetFailure(false);
            cleared.setBToolSpanFailure(false);
            itsIBatteryToolManagerCallBack->reportToolError(&cleared);
        }
        store(checked);
        itsIBatteryToolManagerCallBack->reportToolError(&checked);
    }
    else if (failedBefore)
    {
        // A good check is reported only when it ends an earlier failure; repeated good checks stay
        // silent.
        checked.setBToolOffsetFailure(false);
        checked.setBToolSpanFailure(false);
        store(checked);
        itsIBatteryToolManagerCallBack->reportToolError(&checked);
    }
    return status;
}

// Takes the lock itself because the console calls it unlocked, while the maintenance methods call
// it with the lock already held. Without a tool it returns 1, which maintenanceGoesOn does not
// accept, so a sequence stops there.
int BatteryToolYarvDeviceManager::activateLegacyMode(bool on)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, "itsBatteryToolManagerYarvSession is NULL !");
        return 1;
    }
    return itsBatteryToolManagerYarvSession->setLegacyMode(on);
}

int BatteryToolYarvDeviceManager::enterMaintenanceMode(const std::list<Enum_BTMaintenanceService>& services,
                                                       bool legacy, bool forRemoteControl)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, "itsBatteryToolManagerYarvSession is NULL !");
        return 1;
    }
    int result = 1;
    if (legacy)
    {
        // Set before the first step, so that after a failure halfway exitMaintenanceMode still
        // takes the legacy path and switches off what was already on.
        bLegacyMode = true;
        result = activateLegacyMode(true);
        if (!maintenanceGoesOn(result))
        {
            BT_LOG(Loggable::ERROR, "setMaintenanceMode Error = " << result);
            return result;
        }
        result = itsBatteryToolManagerYarvSession->setMaintenanceMode(true, services);
        if (result != 0)
        {
            return result;
        }
        result = itsBatteryToolManagerYarvSession->startLiveResultSubscription(liveResultSubscriber());
        if (!maintenanceGoesOn(result))
        {
            BT_LOG(Loggable::ERROR, "startLiveResultSubscription Error = " << result);
        }
        // Needs exactly 0: a code 12 from the subscription lets the sequence end normally but does
        // not mark remote control.
        if (result == 0 && forRemoteControl)
        {
            bMaintenanceMode = true;
        }
        return result;
    }
    result = itsBatteryToolManagerYarvSession->setMaintenanceMode(true, services);
    if (result != 0)
    {
        BT_LOG(Loggable::ERROR, "setMaintenanceMode Error = " << result);
        return result;
    }
    const Enum_BTMaintenanceService remoteControl[] = {
        Enum_BT_MAINTENANCE_IDLE_SCREEN,           Enum_BT_MAINTENANCE_NO_START_TRIGGER,
        Enum_BT_MAINTENANCE_NO_FRONT_TRIGGER,      Enum_BT_MAINTENANCE_NO_REVERSE_BUTTON,
        Enum_BT_MAINTENANCE_EXIT_AT_DISCONNECTION, Enum_BT_MAINTENANCE_NO_SLEEP};
    // On this path remote control is deduced from the services, and forRemoteControl is not read.
    // All six must be requested; extra ones and their order do not matter.
    const bool allThere =
        std::all_of(std::begin(remoteControl), std::end(remoteControl),
                    [&](Enum_BTMaintenanceService service)
                    { return std::find(services.begin(), services.end(), service) != services.end(); });
    if (allThere)
    {
        bMaintenanceMode = true;
    }
    return result;
}

// Without a session it returns before touching the flags, so the legacy and maintenance states
// stay as they were.
int BatteryToolYarvDeviceManager::exitMaintenanceMode()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, "itsBatteryToolManagerYarvSession is NULL !");
        return 1;
    }
    const std::list<Enum_BTMaintenanceService> none;
    if (bLegacyMode)
    {
        bLegacyMode = false;
        // Whatever the tool answers, remote control ends with maintenance mode, and
        // each step is tried so that no service of maintenance mode stays on.
        bMaintenanceMode = false;
        int result = itsBatteryToolManagerYarvSession->stopLiveResultSubscription();
        if (!maintenanceGoesOn(result))
        {
            BT_LOG(Loggable::ERROR, "stopLiveResultSubscription Error = " << result);
        }
        const int legacyOff = activateLegacyMode(false);
        if (!maintenanceGoesOn(legacyOff))
        {
            BT_LOG(Loggable::ERROR, "setMaintenanceMode Error = " << legacyOff);
        }
        const int left = itsBatteryToolManagerYarvSession->setMaintenanceMode(false, none);
        // The first failure is the answer; else the last step's code.
        if (maintenanceGoesOn(result))
        {
            // Codes 0 and 12 do not count as failures. Steps answering 12, 7 and 3 give 7; 5, 7
            // and 3 give 5; 12, 0 and 0 give 0.
            result = maintenanceGoesOn(legacyOff) ? left : legacyOff;
        }
        return result;
    }
    const int result = itsBatteryToolManagerYarvSession->setMaintenanceMode(false, none);
    if (result != 0)
    {
        BT_LOG(Loggable::ERROR, "setMaintenanceMode Error !");
    }
    bMaintenanceMode = false;
    // Sent on this path whether or not the tool accepted the change. No pointer to the new message
    // is kept here.
    itsBatteryToolManagerYarvSession->send(new msgStopWaitingForAResult());
    return result;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
