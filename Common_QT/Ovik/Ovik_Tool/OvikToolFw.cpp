#include "OvikToolFw.h"

#include "DockChunker.h"
#include "IKNestConnection.h"
#include "OvikToolCfg.h"
#include "ShortFuncInfo.h"

#include <QByteArray>
#include <QDebug>
#include <QStringList>
#include <new>

namespace
{
constexpr int FIRMWARE_BLOCK_SIZE = 8;
constexpr quint32 FIRMWARE_BLOCK_ADDRESS = 0x1FFF8;

// Extended boot-loader reply: version in bytes 1-3, hardware-type number in
// byte 4, meaningful when byte 5 holds the marker.
constexpr int BOOT_REPLY_SIZE = 6;
constexpr int BOOT_REPLY_HARDWARE = 4;
constexpr int BOOT_REPLY_MARKER = 5;
constexpr char HARDWARE_MARKER = static_cast<char>(0xCC);
const char* const OLDEST_HARDWARE_CODE = "QV02";

int replyByte(const QByteArray& reply, int iIndex)
{
    return iIndex < reply.size() ? static_cast<qint8>(reply.at(iIndex)) : 0;
}
} // namespace

OvikToolFw::OvikToolFw(QObject* parent)
    : QObject(parent), m_pFirmwareBlock(new (std::nothrow) quint8[FIRMWARE_BLOCK_SIZE]())
{
    qDebug().noquote() << Q_FUNC_INFO << "firmware block" << static_cast<const void*>(m_pFirmwareBlock);
}

OvikToolFw::~OvikToolFw()
{
    delete[] m_pFirmwareBlock;
}

Enum_ToolFwResult OvikToolFw::readFirmware(IKNestConnection* pConn, bool bRead, const quint32& uiAddress,
                                           const quint16& usLength, quint8* pBuffer)
{
    if (usLength == 0)
    {
        return TOOLFW_OK;
    }
    if (pConn == nullptr || pBuffer == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO)
                              << (pConn == nullptr ? "Dock connection is NULL !" : "buffer is NULL !");
        return pConn == nullptr ? TOOLFW_READ_KNEST_ERROR : TOOLFW_ERROR;
    }
    const Enum_DeviceRwResult eResult = DockChunker::run(
        uiAddress, usLength, pBuffer,
        [&](quint32 uiChunkAddress, quint8 ucChunk, quint8* pChunk)
        {
            if (!bRead)
            {
                qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Firmware writing unallowed";
                return DEVICE_RW_OK;
            }
            return pConn->ReadBank(IKNestConnection::MAIN_BOARD, IKNestConnection::FIRMWARE_BANK,
                                   uiChunkAddress, ucChunk, pChunk);
        });
    if (eResult != DEVICE_RW_OK)
    {
        qCritical().noquote()
            << shortFuncInfo(Q_FUNC_INFO)
            << QString("Error while reading on tool (result %1)").arg(static_cast<int>(eResult));
        return TOOLFW_READ_KNEST_ERROR;
    }
    return TOOLFW_OK;
}

Enum_ToolFwResult OvikToolFw::readToolVersion(IKNestConnection* pConn)
{
    if (m_pFirmwareBlock == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "firmware block is not allocated";
        return TOOLFW_ERROR;
    }
    const Enum_ToolFwResult eResult =
        readFirmware(pConn, true, FIRMWARE_BLOCK_ADDRESS, FIRMWARE_BLOCK_SIZE, m_pFirmwareBlock);
    if (eResult != TOOLFW_OK)
    {
        return eResult;
    }
    // A failed request says nothing about the board: report it rather than
    // taking the tool for the oldest platform.
    QByteArray reply;
    if (!pConn->ReadBootLoaderVersion(IKNestConnection::MAIN_BOARD, reply, true))
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Error while reading the boot-loader version";
        return TOOLFW_READ_KNEST_ERROR;
    }
    if (reply.size() == BOOT_REPLY_SIZE && reply.at(BOOT_REPLY_HARDWARE) != HARDWARE_MARKER &&
        reply.at(BOOT_REPLY_MARKER) == HARDWARE_MARKER)
    {
        m_sHardwareCode =
            QString::asprintf("QV%02d", static_cast<int>(static_cast<qint8>(reply.at(BOOT_REPLY_HARDWARE))));
    }
    else
    {
        m_sHardwareCode = OLDEST_HARDWARE_CODE;
    }
    m_sBootLoaderVersion =
        QString::asprintf("%d.%d.%d", replyByte(reply, 1), replyByte(reply, 2), replyByte(reply, 3));
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << getFirmwareVersion();
    return TOOLFW_OK;
}

QString OvikToolFw::getFirmwareVersion() const
{
    if (m_pFirmwareBlock == nullptr)
    {
        return QString();
    }
    return QStringList{QString::number(m_pFirmwareBlock[0]), QString::number(m_pFirmwareBlock[1]),
                       QString::number(m_pFirmwareBlock[2]), QString::number(m_pFirmwareBlock[3])}
        .join('.');
}

int OvikToolFw::firmwareMajorVersion(const QString& sFirmwareVersion)
{
    bool bOk = false;
    const int iMajor = sFirmwareVersion.section('.', 0, 0).toInt(&bOk, 10);
    return bOk && iMajor >= 0 ? iMajor : -1;
}

int OvikToolFw::getFirmwareMajorVersion() const
{
    return firmwareMajorVersion(getFirmwareVersion());
}

QString OvikToolFw::getFirmwareExtra1() const
{
    if (m_pFirmwareBlock == nullptr)
    {
        return QString();
    }
    return QString::number(m_pFirmwareBlock[4]) + QString::number(m_pFirmwareBlock[5]);
}

QString OvikToolFw::getFirmwareExtra2() const
{
    if (m_pFirmwareBlock == nullptr)
    {
        return QString();
    }
    return QString::number(m_pFirmwareBlock[6]) + QString::number(m_pFirmwareBlock[7]);
}

QString OvikToolFw::resultToString(Enum_ToolFwResult eResult)
{
    // Both result sets share their values and texts.
    return OvikToolCfg::resultToString(static_cast<Enum_ToolCfgResult>(static_cast<int>(eResult)));
}
