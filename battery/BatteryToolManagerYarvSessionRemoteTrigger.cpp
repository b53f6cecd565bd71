// The result counters and the remote-control trigger requests that the result polling uses.
#include "BaseClassesPkg.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "RhpBinary.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr int kTriggerPressValue = 950;
constexpr uint32_t kTriggerRequestBytes = 4;
constexpr uint16_t kTighteningRunning = 0x8000;
constexpr long kReleaseCheckPauseNs = 100L * 1000000L;
} // namespace

int BatteryToolManagerYarvSession::readResultCount(unsigned int& uiNbResult, unsigned int& uiNbCurveOk,
                                                   unsigned int& uiNbCurveNOK, bool& bCurveByType,
                                                   unsigned int& uiNbTotalResult)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    OctetData data;
    if (!readAlpReference("ResultCount", data, 0, 0))
    {
        SESSION_LOG(Loggable::ERROR, "readAlpReference returned false");
        return 1;
    }
    RhpBinary buffer;
    buffer.append(data.getData(), data.getSize());
    const int code = itsBatteryToolAPIAdapter->extractFrameResultCount(uiNbResult, uiNbCurveOk, uiNbCurveNOK,
                                                                       bCurveByType, uiNbTotalResult, buffer);
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameResultCount Error=" << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::writeTriggerRequest(bool release)
{
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameRemoteControlStart(frame, release,
                                                                release ? 0 : kTriggerPressValue) ||
        frame.getSize() < kTriggerRequestBytes)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building RemoteControlStart frame");
        return 1;
    }
    OctetData request;
    request.append(frame.getData(), kTriggerRequestBytes);
    const uint8_t status = writeAlpReference("Mode", request, false, 0, kTriggerRequestBytes);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when writing ref Mode error = " << static_cast<int>(status));
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::remoteControlPressTrigger()
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    return writeTriggerRequest(false);
}

int BatteryToolManagerYarvSession::remoteControlUnpressTrigger()
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    uint16_t status = 0;
    const bool tightening = readDeviceStatus(status) == 0 && (status & kTighteningRunning) != 0;
    if (writeTriggerRequest(true) != 0)
    {
        return 1;
    }
    // The result of a running tightening is awaited, for a bounded time: a tool that gives
    // none (or has gone) does not hold its caller.
    for (unsigned check = 0; tightening && check < RELEASE_RESULT_CHECKS && !bDisconnecting; ++check)
    {
        if (hasAResultBeenProduced() == 1)
        {
            break;
        }
        BaseClassesPkg::sleep(0, kReleaseCheckPauseNs);
    }
    return 0;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
