// The dock connection's remote control of the tool's trigger, its maintenance mode,
// its display board test requests, the gyroscope calibration and the wireless mode.
#include "CKNestConnection.h"

#include "CKNestLib.h"
#include "CKNestRequestLog.h"

#include <QDebug>
#include <QThread>

namespace
{
// How often a refused trigger press is tried, and how long apart.
constexpr int kPressAttempts = 7;
// A press that is refused each time holds the calling thread for 7 x 1000 ms = 7 s, on top of the
// time the calls take.
constexpr unsigned long kPressRetryMs = 1000;

// Gives text for the log only. A mode other than 0 or 1 is called unknown there but is still sent
// to the tool, which decides whether to accept it.
const char* remoteControlModeName(int iMode)
{
    switch (iMode)
    {
    case 0:
        return "tightening mode";
    case 1:
        return "run reverse mode";
    default:
        return "unknown mode";
    }
}

// Blocks the calling thread. Zero and negative delays return at once; without the test a negative
// value would turn into a huge unsigned one in the cast and the thread would sleep for ages.
void sleepWhenAsked(int iDelayMs)
{
    if (iDelayMs > 0)
    {
        QThread::msleep(static_cast<unsigned long>(iDelayMs));
    }
}
} // namespace

// Two requests in a fixed order: select the mode, then press the trigger. The result is that of
// the first step that fails, or of the press.
Enum_DeviceRwResult CKNestConnection::StartRemoteControl(int iMode)
{
    qDebug() << "CKNestConnection::StartRemoteControl() : Mode =" << QString(remoteControlModeName(iMode));
    CKNestLib* pLib = m_pKNestLib;
    const int iSelected = pLib != nullptr ? pLib->sendRemoteControlSelectMode(iMode) : DEVICE_RW_ERROR;
    qDebug() << "CKNestConnection::StartRemoteControl() : sendRemoteControlSelectMode : rwResult:"
             << iSelected;
    // A trigger pressed in a mode the tool did not take would run the tool as it was.
    if (iSelected != 0)
    {
        // This return also guards the pointer: with no tool side iSelected is DEVICE_RW_ERROR, so
        // the call through pLib below is reached only when pLib is not null.
        return endRequest<Enum_DeviceRwResult>("CKNestConnection::StartRemoteControl()", iSelected);
    }
    // Pressed once, without the retries of sendRemoteControlPressTrigger.
    return endRequest<Enum_DeviceRwResult>("CKNestConnection::StartRemoteControl()",
                                           pLib->sendRemoteControlPressTrigger());
}

Enum_DeviceRwResult CKNestConnection::sendRemoteControlSelectMode(int iMode)
{
    return commonRequest(m_pKNestLib.load(), "CKNestConnection::sendRemoteControlSelectMode()",
                         [&](CKNestLib* p) { return p->sendRemoteControlSelectMode(iMode); });
}

// Waits iDelayMs first, then presses until the tool accepts or the attempts run out. If the tool
// refuses twice and then accepts, the loop ends on the third attempt after about 2 s of waiting.
Enum_DeviceRwResult CKNestConnection::sendRemoteControlPressTrigger(int iDelayMs)
{
    qDebug() << "CKNestConnection::sendRemoteControlPressTrigger()";
    sleepWhenAsked(iDelayMs);
    CKNestLib* pLib = m_pKNestLib;
    // Stays as the result when there is no tool side and the loop body never runs; otherwise the
    // last attempt's result replaces it.
    int iResult = DEVICE_RW_ERROR;
    // Without a tool side there is nothing to wait for.
    for (int iAttempt = 0; pLib != nullptr && iAttempt < kPressAttempts; ++iAttempt)
    {
        iResult = pLib->sendRemoteControlPressTrigger();
        if (iResult == 0)
        {
            break;
        }
        QThread::msleep(kPressRetryMs);
    }
    return endRequest<Enum_DeviceRwResult>("CKNestConnection::sendRemoteControlPressTrigger()", iResult);
}

// The delay comes before the release, so it can set how long the trigger stays pressed. The
// release is tried once only.
Enum_DeviceRwResult CKNestConnection::sendRemoteControlUnpressTrigger(int iDelayMs)
{
    qDebug() << "CKNestConnection::sendRemoteControlUnpressTrigger()";
    sleepWhenAsked(iDelayMs);
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->sendRemoteControlUnpressTrigger() : DEVICE_RW_ERROR;
    return endRequest<Enum_DeviceRwResult>("CKNestConnection::sendRemoteControlUnpressTrigger()", iResult);
}

Enum_DeviceRwResult CKNestConnection::enterMaintenanceMode(std::list<Enum_BTMaintenanceService>& services)
{
    {
        // Written before the request goes out.
        QDebug line = qDebug();
        // QDebug puts its message out when the object is destroyed, here at the closing brace of
        // this block. Without the block the line would appear only after the request had ended.
        line << "CKNestConnection::enterMaintenanceMode() : aServices:";
        for (Enum_BTMaintenanceService eService : services)
        {
            line << static_cast<int>(eService);
        }
    }
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->enterMaintenanceMode(services, 0) : DEVICE_RW_ERROR;
    return endRequest<Enum_DeviceRwResult>("CKNestConnection::enterMaintenanceMode()", iResult);
}

// Here the delay comes after the request, and only when it succeeded: the caller then goes on once
// the tool has had that time. A failure returns at once.
Enum_DeviceRwResult CKNestConnection::exitMaintenanceMode(int iDelayMs)
{
    CKNestLib* pLib = m_pKNestLib;
    int iResult = DEVICE_RW_ERROR;
    if (pLib == nullptr)
    {
        // Only logged; iResult still holds DEVICE_RW_ERROR, so this case runs on into the common
        // warning and return below.
        qCritical() << "Enum_DeviceRwResult CKNestConnection::exitMaintenanceMode(int)"
                    << "KNestLib issue: couldn't call to exitMaintenanceMode. m_pKNestLib is NULL.";
    }
    else
    {
        iResult = pLib->exitMaintenanceMode();
    }
    if (iResult == 0)
    {
        qDebug() << "CKNestConnection::exitMaintenanceMode() : ok";
        sleepWhenAsked(iDelayMs);
        return DEVICE_RW_OK;
    }
    qWarning() << "CKNestConnection::exitMaintenanceMode() : error: " << iResult;
    return static_cast<Enum_DeviceRwResult>(iResult);
}

// The parameters run 4, 5, 6, 3, 2, 1, 0 and not in numeric order. All seven are bool references,
// so the compiler cannot notice a swap: callers and the call below must keep exactly this order.
Enum_DeviceRwResult CKNestConnection::readDisplayButtonsStatus(bool& bBit4, bool& bBit5, bool& bBit6,
                                                               bool& bBit3, bool& bBit2, bool& bBit1,
                                                               bool& bBit0)
{
    return commonRequest(
        m_pKNestLib.load(), "CKNestConnection::readDisplayButtonsStatus()",
        [&](CKNestLib* p)
        { return p->readDisplayButtonsStatus(bBit4, bBit5, bBit6, bBit3, bBit2, bBit1, bBit0); });
}

Enum_DeviceRwResult CKNestConnection::selectScreenTestImage(int iImage)
{
    return commonRequest(m_pKNestLib.load(), "CKNestConnection::selectScreenTestImage()",
                         [&](CKNestLib* p) { return p->selectScreenTestImage(iImage); });
}

Enum_DeviceRwResult CKNestConnection::sendStartGyroCalibration()
{
    return commonRequest(m_pKNestLib.load(), "CKNestConnection::sendStartGyroCalibration()",
                         [&](CKNestLib* p) { return p->sendStartGyroCalibration(); });
}

// Success returns early with its own log line, so endRequest below is reached only with a non-zero
// result and writes its error form.
Enum_DeviceRwResult CKNestConnection::sendSetWirelessMode(bool bStandalone)
{
    qDebug() << "CKNestConnection::setWirelessMode()";
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->sendSetWirelessMode(bStandalone) : DEVICE_RW_ERROR;
    if (iResult == 0)
    {
        qDebug() << "CKNestConnection::sendSetWirelessMode() : ok ";
        return DEVICE_RW_OK;
    }
    return endRequest<Enum_DeviceRwResult>("CKNestConnection::sendSetWirelessMode()", iResult);
}

// bStandalone is filled by the tool side; without one it keeps the caller's value, so check the
// result before using it.
Enum_DeviceRwResult CKNestConnection::sendGetWirelessMode(bool& bStandalone)
{
    // The prefix of its error line, built from its signature, is the common one.
    return commonRequest(m_pKNestLib.load(), "CKNestConnection::sendGetWirelessMode()",
                         [&](CKNestLib* p) { return p->sendGetWirelessMode(bStandalone); });
}
