// Live results and result polling: the result-waiting loop's step, the live result
// kept by the tool in maintenance mode, and the two pushed references about results.
#include "ActionResult.h"
#include "BaseClassesPkg.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerEvents.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "IBatteryToolManagerCallBack.h"
#include "Result.h"
#include "RhpBinary.h"

#include <cstdio>
#include <vector>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr unsigned kLiveResultFunction = 5;
// The status the callback hears when a tightening program ended.
constexpr int kTighteningProgramEnd = 12;
} // namespace

void BatteryToolManagerYarvSession::checkResultProduction()
{
    static const char* const signature = "void "
                                         "BatteryToolYarvDeviceManagerImplementationPkg::"
                                         "BatteryToolManagerYarvSession::checkResultProduction()";
    std::printf("%s\n", signature);
    if (!bTriggerPressed)
    {
        std::printf("%scheck result production\n", signature);
        std::fflush(stdout);
        hasAResultBeenProduced();
        return;
    }
    if (hasAResultBeenProduced() == 1)
    {
        send(new msgStopWaitingForAResult());
        return;
    }
    std::printf("%shasAResultBeenProduced returns 0\n", signature);
    bool pressed = false;
    if (uiTriggerPresses >= uiMaxTriggerPresses)
    {
        // The tool gives no result: stop holding its trigger rather than press on for ever.
        SESSION_LOG(Loggable::ERROR, "no result after " << uiTriggerPresses << " trigger presses");
        addLog("Remote trigger released: no result after " + std::to_string(uiTriggerPresses) + " presses");
    }
    else
    {
        std::printf("%sremoteControlPressTrigger...\n", signature);
        std::fflush(stdout);
        ++uiTriggerPresses;
        pressed = remoteControlPressTrigger() == 0;
        if (!pressed)
        {
            addLog("Remote trigger press refused");
        }
    }
    std::fflush(stdout);
    if (pressed)
    {
        return;
    }
    // An earlier press may have started the motor: the trigger is always released.
    if (remoteControlUnpressTrigger() != 0)
    {
        SESSION_LOG(Loggable::ERROR, "remoteControlUnpressTrigger failed, the tool may still run");
        addLog("Remote trigger release failed");
    }
    send(new evReqError());
    SESSION_LOG(Loggable::ERROR, "evReqError --> return in state idle ");
}

int BatteryToolManagerYarvSession::hasAResultBeenProduced()
{
    bool seen = false;
    if (bLiveResultMode)
    {
        Result scratch;
        if (isThereALiveResult(scratch) && !bLiveResultReported)
        {
            bLiveResultReported = true;
            seen = true;
        }
    }
    else
    {
        unsigned int results = 0, curvesOk = 0, curvesNok = 0, total = 0;
        bool curveByType = false;
        if (readResultCount(results, curvesOk, curvesNok, curveByType, total) == 0 &&
            uiLastResultCount < results)
        {
            uiLastResultCount = results;
            seen = true;
        }
    }
    if (!seen)
    {
        return 0;
    }
    if (itsIBatteryToolManagerCallBack != nullptr)
    {
        itsIBatteryToolManagerCallBack->reportTighteningStatus(kTighteningProgramEnd, true);
    }
    return 1;
}

bool BatteryToolManagerYarvSession::isThereALiveResult(Result& result)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return false;
    }
    if (!itsBatteryToolAPIAdapter->isFunctionHandled(kLiveResultFunction))
    {
        SESSION_LOG(Loggable::ERROR, "LiveResult not supported by API");
        return false;
    }
    OctetData data;
    if (!readAlpReference("LiveResult", data, 0, 0))
    {
        SESSION_LOG(Loggable::ERROR, "readAlpReference(LiveResult) (size) returned false");
        return false;
    }
    RhpBinary buffer;
    buffer.append(data.getData(), data.getSize());
    Result found;
    const int code = itsBatteryToolAPIAdapter->extractFrameLiveResult(&found, buffer, &getItsToolParameters(),
                                                                      static_cast<unsigned int>(mToolNumber),
                                                                      static_cast<unsigned int>(mToolId));
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameLiveResult returned tReturn=" << code);
        return false;
    }
    if (found.getItsActionResult() == nullptr)
    {
        return false;
    }
    found.updateResultFromToolParam(mToolId, getItsToolParameters());
    result = found;
    return true;
}

int BatteryToolManagerYarvSession::readLiveResult(Result& result)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    if (!isThereALiveResult(result))
    {
        return 1;
    }
    RhpBinary erase;
    if (!itsBatteryToolAPIAdapter->buildFrameEraseLiveResult(erase))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building erase live Result frame");
        return 1;
    }
    OctetData bytes;
    bytes.append(erase.getData(), erase.getSize());
    const uint8_t status = writeAlpReference("LiveResult", bytes, false, 0, 0);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when erasing liveResult error = " << static_cast<int>(status));
        return 1;
    }
    SESSION_LOG(Loggable::WARNING, "Live Result Deleted !");
    bLiveResultReported = false;
    return 0;
}

void BatteryToolManagerYarvSession::getLiveResult(const uint16_t*, uint16_t)
{
    if (!canExtract(__func__, "getItsIBatteryToolManagerCallBack() returned NULL"))
    {
        return;
    }
    unsigned int results = 1, curvesOk = 0, curvesNok = 0;
    bool curveByType = false;
    itsIBatteryToolManagerCallBack->reportToolEventCounters(results, curvesOk, curvesNok, curveByType);
}

void BatteryToolManagerYarvSession::getResultCount(const uint16_t* words, uint16_t count)
{
    if (!canExtract(__func__, "itsIBatteryToolManagerCallBack is NULL"))
    {
        return;
    }
    // "ResultCount" is one of the references whose bytes stay as the tool sent them: the
    // exchange of the dispatch is undone so that the counts read as readResultCount reads them.
    std::vector<uint16_t> asSent(words != nullptr ? words : nullptr,
                                 words != nullptr ? words + count : nullptr);
    if (!asSent.empty() && !BaseClassesPkg::isBigEndian())
    {
        BaseClassesPkg::swapWords(static_cast<unsigned>(asSent.size()), asSent.data());
    }
    RhpBinary buffer;
    if (!asSent.empty())
    {
        buffer.append(asSent.data(), static_cast<unsigned int>(2 * asSent.size()));
    }
    unsigned int results = 0, curvesOk = 0, curvesNok = 0, total = 0;
    bool curveByType = false;
    const int code = itsBatteryToolAPIAdapter->extractFrameResultCount(results, curvesOk, curvesNok,
                                                                       curveByType, total, buffer);
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameResultCount returned tReturn=" << code);
        return;
    }
    itsIBatteryToolManagerCallBack->reportToolEventCounters(results, curvesOk, curvesNok, curveByType);
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
