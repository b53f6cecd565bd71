// The boot-mode requests of the dock connection: switching a board between its boot
// loader and its application, its tasks and boot-loader versions, and the raw boot
// requests that the serial-port thread writes while the frame reading is off.
#include "CKNestConnection.h"

#include "BatteryToolYarvDeviceManager.h"
#include "CKNestLib.h"
#include "CKNestSerialPortThread.h"
#include "Crc16CCITT.h"
#include "Enum_FixAddressType.h"
#include "ShortFuncInfo.h"
#include "ToolParameters.h"
#include "ToolUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace
{
// The main board's boot-loader version number from which a task is checked and the
// display board's boot loader is the newer one.
constexpr int kBootLoaderThreshold = 262;
std::atomic<int> g_iExitBootModeDelayMs{4000};
constexpr unsigned long kBootRequestPauseMs = 500;
constexpr unsigned long kCommInfoPollMs = 100;
constexpr int kCommInfoPolls = 4;

// Header, body, CRC (low byte first) and trailer of a serial frame.
QByteArray frame(const QByteArray& body)
{
    const uint16_t crc = Crc16CCITT::computeCRC(0, body.constData(), static_cast<uint64_t>(body.size()));
    QByteArray bytes(2, '\xFF');
    bytes += body;
    bytes += static_cast<char>(crc & 0xFF);
    bytes += static_cast<char>(crc >> 8);
    bytes += QByteArray(3, '\xFF');
    return bytes;
}
} // namespace

int CKNestConnection::GoToBootMode(int iBoard)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    const char* pcPrefix = prefix.constData();
    const QString sBoard = getBoardName(iBoard);
    qDebug() << pcPrefix << ": begin for " << sBoard;
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    const int iResult = pLib->sendGoToBootMode(iBoard);
    if (iResult == 0)
    {
        qDebug() << pcPrefix << ": DEVICE_RW_OK for " << sBoard;
        return 0;
    }
    qDebug() << pcPrefix << ": error for " << sBoard << " / error :" << iResult;
    return -1;
}

int CKNestConnection::GoToAppMode(int iBoard)
{
    const QString sBoard = getBoardName(iBoard);
    qDebug() << "CKNestConnection::GoToAppMode() : begin for " << sBoard;
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    const int iResult = pLib->sendGoToAppMode(iBoard);
    if (iResult == 0)
    {
        qDebug() << "CKNestConnection::GoToAppMode() : DEVICE_RW_OK for " << sBoard;
        return 0;
    }
    qDebug() << "CKNestConnection::GoToAppMode() : error for " << sBoard << " / error :" << iResult;
    return -1;
}

int CKNestConnection::GoToAppMode()
{
    return GoToAppMode(ADDRESS_TYPE_TOOL);
}

int CKNestConnection::ExitBootMode()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    const int iResult = GoToAppMode(ADDRESS_TYPE_TOOL_DISPLAY);
    // The main board follows once the display board has started; not when the
    // connection is gone by then.
    QTimer::singleShot(g_iExitBootModeDelayMs.load(), this, [this] { GoToAppMode(); });
    return iResult;
}

void CKNestConnection::setExitBootModeDelayMs(int iDelayMs)
{
    g_iExitBootModeDelayMs = iDelayMs;
}

int CKNestConnection::exitBootModeDelayMs()
{
    return g_iExitBootModeDelayMs;
}

Enum_DeviceRwResult CKNestConnection::sendStartTask(int iBoard, quint8 ucBank)
{
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return DEVICE_RW_ERROR;
    }
    const uint32_t uiBoard = static_cast<uint32_t>(iBoard);
    return static_cast<Enum_DeviceRwResult>(pLib->sendStartTask(uiBoard, ucBank));
}

int CKNestConnection::bootLoaderVersionNumber(const QByteArray& version)
{
    bool bDecimal = false;
    const int iNumber = QString::fromLatin1(version.left(3).toHex()).toInt(&bDecimal, 10);
    return bDecimal ? iNumber : 0;
}

bool CKNestConnection::ReadBoardModel(int iBoard, quint16& usModel, quint16& usVariant)
{
    usModel = 0;
    usVariant = 0;
    CKNestLib* pLib = m_pKNestLib;
    auto* pManager =
        pLib != nullptr
            ? dynamic_cast<BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager*>(
                  pLib->getItsIBatteryToolManager())
            : nullptr;
    uint16_t model = 0;
    uint16_t variant = 0;
    const int iResult = pManager != nullptr ? pManager->readBoardModel(iBoard, model, variant) : -1;
    qDebug().noquote() << "CKNestConnection::ReadBoardModel() :" << getBoardName(iBoard) << "result"
                       << iResult << "model" << model << "variant" << variant;
    usModel = model;
    usVariant = variant;
    return iResult == 0;
}

int CKNestConnection::sendCheckTask(int iBoard, quint32 uiBank)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    const char* pcPrefix = prefix.constData();
    const QString sBoard = getBoardName(iBoard);
    QByteArray version;
    if (!ReadBootLoaderVersion(ADDRESS_TYPE_TOOL, version, false))
    {
        qDebug() << pcPrefix << ": can't read boot loader version";
        return 1;
    }
    const int iMainVersion = bootLoaderVersionNumber(version);
    if (iMainVersion <= kBootLoaderThreshold)
    {
        qDebug() << pcPrefix << ": not done - main board version: " << iMainVersion;
        return 0;
    }
    CKNestLib* pLib = m_pKNestLib;
    const uint32_t uiBoard = static_cast<uint32_t>(iBoard);
    const int iResult =
        pLib != nullptr ? pLib->sendCheckTask(uiBoard, static_cast<uint8_t>(uiBank)) : DEVICE_RW_ERROR;
    if (iResult == 0)
    {
        qDebug() << pcPrefix << ": ok for " << sBoard;
        return 0;
    }
    qDebug() << pcPrefix << ": error : " << iResult << " for " << sBoard << " - BankId: " << uiBank;
    return iResult;
}

bool CKNestConnection::CheckDisplayBoard()
{
    qDebug() << "CKNestConnection::CheckDisplayBoard() : begin";
    quint8 buffer[10] = {};
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr
                            ? pLib->readBank(ADDRESS_TYPE_TOOL_DISPLAY, 0, 0x08010040u, 10, buffer)
                            : DEVICE_RW_ERROR;
    if (iResult == 0)
    {
        qDebug() << "CKNestConnection::CheckDisplayBoard() : ok";
        return true;
    }
    qDebug() << "CKNestConnection::CheckDisplayBoard() : error = " << iResult;
    return false;
}

bool CKNestConnection::bootLoadersMatch(int iMainVersion, const QString& sDisplayVersion)
{
    if (iMainVersion > kBootLoaderThreshold)
    {
        return sDisplayVersion == "000301";
    }
    if (iMainVersion == kBootLoaderThreshold)
    {
        return sDisplayVersion == "000300";
    }
    return false;
}

bool CKNestConnection::CheckBootLoader(bool& bMainBoardUnread)
{
    const QByteArray prefix(shortFuncInfo("bool CKNestConnection::CheckBootLoader(bool&)"));
    const char* pcPrefix = prefix.constData();
    qDebug() << pcPrefix << " :  begin";
    bMainBoardUnread = true;
    m_baMainBoardBootLoader.clear();
    m_baDisplayBoardBootLoader.clear();
    if (!ReadBootLoaderVersion(ADDRESS_TYPE_TOOL, m_baMainBoardBootLoader, false))
    {
        return false;
    }
    const int iMainVersion = bootLoaderVersionNumber(m_baMainBoardBootLoader);
    qDebug() << pcPrefix << " : sVersionMain :" << QString::fromLatin1(m_baMainBoardBootLoader.toHex());
    bMainBoardUnread = false;
    // Without the tool's parameters the tool is taken for one without display.
    if (!ToolUtils::isToolEquippedWithDisplay(m_pToolParameters.get()))
    {
        return true;
    }
    if (!ReadBootLoaderVersion(ADDRESS_TYPE_TOOL_DISPLAY, m_baDisplayBoardBootLoader, false))
    {
        return false;
    }
    const QString sDisplay = QString::fromLatin1(m_baDisplayBoardBootLoader.toHex());
    qDebug() << pcPrefix << " : sVersionDisplay :" << sDisplay;
    if (bootLoadersMatch(iMainVersion, sDisplay))
    {
        qDebug() << pcPrefix << " : ok";
        return true;
    }
    qDebug() << pcPrefix << " : error";
    return false;
}

QString CKNestConnection::getBootLoaderVersionText(int iBoard)
{
    const QByteArray* pVersion = iBoard == ADDRESS_TYPE_TOOL           ? &m_baMainBoardBootLoader
                                 : iBoard == ADDRESS_TYPE_TOOL_DISPLAY ? &m_baDisplayBoardBootLoader
                                                                       : nullptr;
    if (pVersion == nullptr || pVersion->size() < 3)
    {
        return QString();
    }
    return QString::asprintf("%x.%x.%x", static_cast<quint8>(pVersion->at(0)),
                             static_cast<quint8>(pVersion->at(1)), static_cast<quint8>(pVersion->at(2)));
}

QByteArray CKNestConnection::bootRequestFrame(int iBoard)
{
    // The boot request of a board: its address, then the start of its boot loader.
    if (iBoard == ADDRESS_TYPE_TOOL_DISPLAY)
    {
        return frame(QByteArray::fromHex("330A0311000408000200"));
    }
    return frame(QByteArray::fromHex("33020911000408000000"));
}

QByteArray CKNestConnection::commInfoRequestFrame()
{
    return frame(QByteArray::fromHex("2D0202C0"));
}

void CKNestConnection::openSerialPort()
{
    QString sError;
    if (CKNestSerialPortThread* pThread = serialPortThread())
    {
        if (!pThread->openRaw(sError))
        {
            qDebug() << "can't open serial port" << sError;
        }
        return;
    }
    if (m_pSerialPort != nullptr && !m_pSerialPort->isOpen() && !m_pSerialPort->open(QIODevice::ReadWrite))
    {
        qDebug() << "can't open serial port" << m_pSerialPort->errorString();
    }
}

void CKNestConnection::goFastToBootMode(bool bDisconnect, bool bDisplayBoardFirst)
{
    qDebug() << "CKNestConnection::goFastToBootMode()";
    // The port belongs to the serial-port thread: the bytes go out through it, with its
    // frame reading switched off first when asked, so that no answer reaches the link
    // layer meanwhile.
    CKNestSerialPortThread* pThread = serialPortThread();
    if (pThread == nullptr)
    {
        return;
    }
    if (bDisconnect)
    {
        pThread->disconnectSerialPort();
    }
    if (bDisplayBoardFirst)
    {
        pThread->writeRaw(bootRequestFrame(ADDRESS_TYPE_TOOL_DISPLAY));
        QThread::msleep(kBootRequestPauseMs);
    }
    pThread->writeRaw(bootRequestFrame(ADDRESS_TYPE_TOOL));
    QThread::msleep(kBootRequestPauseMs);
    QCoreApplication::processEvents();
    if (bDisconnect)
    {
        pThread->connectSerialPort();
    }
}

bool CKNestConnection::IsBootModeActivated(bool bGoFast)
{
    qDebug() << "CKNestConnection::IsBootModeActivated()";
    CKNestSerialPortThread* pThread = serialPortThread();
    if (pThread == nullptr)
    {
        return false;
    }
    // The answer is taken from the port here: the frame reading is off meanwhile.
    static const QByteArray kExpected = QByteArray::fromHex("C000E10000CC00");
    pThread->disconnectSerialPort();
    QString sError;
    pThread->openRaw(sError);
    pThread->writeRaw(commInfoRequestFrame());
    bool bFound = false;
    int iPolls = 0;
    QByteArray received;
    do
    {
        QThread::msleep(kCommInfoPollMs);
        QCoreApplication::processEvents();
        QByteArray bytes;
        pThread->readRaw(bytes);
        if (!bytes.isEmpty())
        {
            // An answer may come in pieces: it is looked for in all that came.
            received += bytes;
            bFound = received.contains(kExpected);
            qDebug() << "CKNestConnection::IsBootModeActivated() : BufComInfoAnswer: "
                     << QString::fromLatin1(bytes.toHex());
        }
        else
        {
            if (bGoFast)
            {
                goFastToBootMode(false, false);
                bGoFast = false;
            }
            pThread->writeRaw(commInfoRequestFrame());
            qDebug() << "CKNestConnection::IsBootModeActivated() : write BufGetComInfo";
            received.clear();
            bFound = false;
        }
        ++iPolls;
    } while (!bFound && iPolls <= kCommInfoPolls);
    pThread->connectSerialPort();
    return bFound;
}
