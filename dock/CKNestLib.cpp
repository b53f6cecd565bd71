/*
 * Turns the reports of the tool side's threads into log lines and Qt signals. A report is handled
 * on the thread that makes it, so the signals start there and receivers living in other threads
 * need queued delivery. The connection state and the destroying flag are atomic and the list of
 * kept objects has a mutex, while the tool parameters have no lock of their own. On destruction
 * the tool side is ended before the state its threads may touch is released.
 */
#include "CKNestLib.h"

#include "MarkUpPSBuffer.h"
#include "RhpBinary.h"
#include "ShortFuncInfo.h"
#include "TPMStatus.h"
#include "ToolParameters.h"

#include <QDebug>

CKNestLib::CKNestLib() : QObject(nullptr) {}

CKNestLib::~CKNestLib()
{
    qDebug() << "CKNestLib::~CKNestLib()";
    // The tool side's threads report to this object: they end while it is whole.
    endToolSide();
    m_pToolParameters.reset();
    QMutexLocker lock(&m_keptMutex);
    // Released only now, after endToolSide: until then a thread of the tool side could still call
    // into one of these objects.
    m_kept.clear();
}

// The void pointer takes an object of any type and still destroys it correctly, as a shared_ptr
// remembers its deleter. Objects are given back only in the destructor, so the list grows with
// each call.
void CKNestLib::keepUntilEnd(std::shared_ptr<void> pObject)
{
    QMutexLocker lock(&m_keptMutex);
    m_kept.push_back(std::move(pObject));
}

void CKNestLib::reportYarvDeviceStatus(Enum_DeviceStatusType eStatus, std::string)
{
    // Once the flag is set, a late report changes neither m_bConnected nor reaches any receiver.
    if (m_bDestroying)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": destroying...";
        return;
    }
    if (eStatus == Enum_DEVICE_STATE_TOOL_CONNECT)
    {
        m_bConnected = true;
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": DEVICE_STATE_TOOL_CONNECT";
    }
    else if (eStatus == Enum_DEVICE_STATE_TOOL_DISCONNECT)
    {
        m_bConnected = false;
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": DEVICE_STATE_TOOL_DISCONNECT";
    }
    else
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": " << static_cast<int>(eStatus);
    }
    // Sent for other statuses too, not just connect and disconnect.
    emit sig_YarvDeviceStatusReported(static_cast<int>(eStatus));
}

void CKNestLib::reportTMAStatus(const Enum_TMAStatus& eStatus, uint32_t uiProgress,
                                const Enum_TMALoadError& eError)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << " - status=" << static_cast<int>(eStatus)
                       << " progress=" << uiProgress << " error=" << static_cast<int>(eError);
    // The error is left out of the signal and stands only in the log.
    emit sig_statusReported(static_cast<int>(eStatus), static_cast<int>(uiProgress));
}

void CKNestLib::reportTighteningStatus(int eStatus, bool bState)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << " - status:" << eStatus
                       << "; state: " << (bState ? "true" : "false");
    // 12: the end of the tightening program.
    if (eStatus == 12 && bState)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": tighteningFinished TIGHT_PRG_END";
        emit sig_tighteningFinished();
    }
}

void CKNestLib::reportToolTriggerStatus(uint16_t usStatus)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": status =" << usStatus;
}

void CKNestLib::loadToolParameters(const std::string& sBuffer)
{
    // The text holds the tool's passwords: only its length reaches the log.
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ":" << sBuffer.size() << "characters";
    MarkUpPSBuffer buffer;
    buffer.setBuffer(sBuffer);
    // The object is created once and then loaded again, so the pointer given by getToolParameters
    // stays the same across loads.
    if (!m_pToolParameters)
    {
        m_pToolParameters.reset(new ToolParameters());
    }
    if (m_pToolParameters->Load(buffer, 0) != 0)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": failed to load tool parameters";
    }
}

void CKNestLib::reportSupervisorStatus(uint32_t uiDeviceId, const RhpBinary* pData)
{
    if (pData != nullptr)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ":" << QString::fromStdString(pData->toString())
                           << " - device id: " << uiDeviceId;
    }
    else
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": no data - device id: " << uiDeviceId;
    }
}

void CKNestLib::reportSpindleStatus(uint32_t uiDeviceId, const RhpBinary& data)
{
    if (data.getSize() == 0)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": no data - device id: " << uiDeviceId;
        return;
    }
    TPMStatus status;
    // A record that cannot be decoded emits nothing, so receivers keep the last trigger states
    // they were told.
    if (!status.unserialize(data, 0))
    {
        return;
    }
    // Each decoded record emits both signals, main trigger first, whether or not a state changed.
    // A pressed main trigger with the direction trigger released gives true, then false; receivers
    // must cope with repeats.
    if (status.getBToolMainTriggerStart())
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": ToolMainTriggerStart > PUSHED";
        emit sig_toolMainTriggerPushed(true);
    }
    else
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": ToolMainTriggerStart > UNPUSHED";
        emit sig_toolMainTriggerPushed(false);
    }
    if (status.getBToolDirectionTrigger())
    {
        emit sig_toolDirectionTriggerPushed(true);
    }
    else
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": ToolDirectionTrigger > UNPUSHED";
        emit sig_toolDirectionTriggerPushed(false);
    }
}
