/*
 * Translates between the raw configuration image of a tool and the fields of a tool document, and
 * checks that the docked tool is the expected one. m_toolCfg holds the image and m_tool the
 * document; imageToDocument fills the second from the first, documentToImage goes the other way,
 * and both can also adjust their source so that the two agree. Both take the configuration block,
 * the extended configuration and the application zone in that order and stop at the first one that
 * is unavailable. They share the offsets and bit helpers below, so a change of layout has to be
 * made in both and in the kFieldSources table, by which keepFieldsOutside puts back fields whose
 * bytes were not covered.
 */
#include "ToolTransfer.h"
#include "TransferDockLink.h"

#include "CKNestConnection.h"
#include "Enum_DeviceStatusType.h"
#include "OVikConfigApp.h"
#include "OvikToolMaintenanceWidget.h"
#include "OvikUtils.h"
#include "Settings.h"
#include "ShortFuncInfo.h"
#include "ToolCfgBlocks.h"
#include "ToolDeceleration.h"
#include "ToolReadInfo.h"
#include "ToolSettings.h"
#include "ToolSettingsCache.h"
#include "ToolTypeLoader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QFileInfo>
#include <QSerialPort>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// Byte offsets inside the configuration block (C), the extended configuration (E)
// and the application zone (A); numbers are little-endian in the image.
namespace C
{
// Bits used in the four flag bytes: FLAGS_0 has 4 (block when the result FIFO is full) and 6
// (maintenance alert), FLAGS_1 has 2 (reverse), FLAGS_2 has 3 (lock at disconnection), FLAGS_3 has
// 2 (buzzer) and 5 (more than one speed). The remaining bits are carried through unchanged.
constexpr int FLAGS_0 = 0x30;
constexpr int FLAGS_1 = 0x31;
constexpr int FLAGS_2 = 0x32;
constexpr int FLAGS_3 = 0x33;
constexpr int UNSCREWING_SPEED = 0x38;
// Bits 7-6 hold the working mode, 5 the unscrewing angle's activation, 4 and 3 the maintenance
// date and sub-counter checks, 1 the result only after clutch. In EXTRA_FLAGS_1, bit 0 is the
// loosening at the end and bit 1 the configuration by trigger.
constexpr int EXTRA_FLAGS_0 = 0x3A;
constexpr int EXTRA_FLAGS_1 = 0x3B;
constexpr int MAX_SPEED = 0x3C;
constexpr int THIRD_SPEED = 0x42;
constexpr int FIRST_SPEED = 0x44;
constexpr int SECOND_SPEED = 0x46;
constexpr int ACCELERATION = 0x4A;
constexpr int DECELERATION = 0x4E;
constexpr int REHIT_PREVENTION = 0x50;
constexpr int DELAY_BEFORE_STANDBY = 0x5A;
constexpr int RUN_REVERSE_SPEED = 0x66;
// One byte, compared as two hexadecimal digits by isToolCompatible; a set bit 7 marks it as no
// valid type.
constexpr int TOOL_TYPE = 0x69;
constexpr int UNSCREWING_ANGLE = 0x6A;
constexpr int MIN_SPEED = 0x70;
// The two turn counts are single bytes, unlike the speeds, which are 16-bit words. Together with
// bit 5 of FLAGS_3 they tell how many speeds are in use.
constexpr int FIRST_TURN_COUNT = 0x74;
constexpr int SECOND_TURN_COUNT = 0x75;
constexpr int LOOSENING_END_TIGHTENING = 0x7A;
} // namespace C
namespace E
{
constexpr int LENGTH = 0x02;
// The ratio is a word of hundredths: 3851 stands for 38.51.
constexpr int GEAR_RATIO = 0x04;
constexpr int REINDEX_SPEED = 0x06;
constexpr int REINDEX_POWER = 0x07;
// Bits 7-6 are the accessory's code, bit 5 its inverter, bit 4 the disabled trigger guard; bits
// 3-0 are left as the image has them.
constexpr int ACCESSORY = 0x09;
constexpr quint16 BLOCK_LENGTH = 14;
} // namespace E
namespace A
{
// The fields from the sub-counter threshold to the cross-thread turns adjoin without a gap: 4
// bytes at 0x32, 4 at 0x36, 3 at 0x3A, 3 at 0x3D, 2 at 0x40. Writing one wider than its size would
// change its neighbour.
constexpr int COMMENT_TEXT = 0x00;
constexpr int COMMENT_TEXT_READ_SIZE = 40;
constexpr int COMMENT_DATE = 0x29;
constexpr int COMMENT_DATE_SIZE = 8;
constexpr int MAINTENANCE_SUB_COUNTER = 0x32;
constexpr int SUB_COUNTER = 0x36;
constexpr int RESET_DATE = 0x3A;
constexpr int MAINTENANCE_DATE = 0x3D;
constexpr int CROSS_THREAD_TURNS = 0x40;
constexpr int CROSS_THREAD_FLAGS = 0x49;
} // namespace A

const QString COMMENT_DATE_FORMAT = QStringLiteral("dd/MM/yy");

// What the pages let the user enter: the cross-thread turns, and the maintenance alert's
// sub-counter threshold up to its limit for the type's torque.
constexpr quint16 CROSS_THREAD_TURNS_LOWER = 1;
// The count 0 lies outside these bounds but is accepted separately when the zone is read.
constexpr quint16 CROSS_THREAD_TURNS_UPPER = 99;
quint32 maintenanceThresholdLimit(const QString& sToolType)
{
    // Any answer other than 1 selects the low-torque limit.
    return OvikUtils::isTorqueAtLeast(sToolType, 30) == 1
               ? static_cast<quint32>(OvikToolMaintenanceWidget::MAX_CYCLE_HIGH_TORQUE)
               : static_cast<quint32>(OvikToolMaintenanceWidget::MAX_CYCLE_LOW_TORQUE);
}

// Bits are numbered from 0, the lowest: with 0x20 in the byte, only bit 5 gives true.
bool bitOf(const quint8* pBlock, int iOffset, int iBit)
{
    return (pBlock[iOffset] >> iBit) & 1U;
}

// Changes one bit and keeps the other seven, so the image must already hold the tool's own bytes
// for the bits no field covers.
void setBitOf(quint8* pBlock, int iOffset, int iBit, bool bSet)
{
    const quint8 ucMask = static_cast<quint8>(1U << iBit);
    pBlock[iOffset] = static_cast<quint8>(bSet ? (pBlock[iOffset] | ucMask) : (pBlock[iOffset] & ~ucMask));
}

quint16 read16(const quint8* pBlock, int iOffset)
{
    // The value is put together from bytes, so the result depends neither on the alignment of the
    // address nor on the host's byte order: 0x34 followed by 0x12 gives 0x1234.
    return qFromLittleEndian<quint16>(pBlock + iOffset);
}

void write16(quint8* pBlock, int iOffset, quint16 usValue)
{
    qToLittleEndian(usValue, pBlock + iOffset);
}

quint32 read32(const quint8* pBlock, int iOffset)
{
    return qFromLittleEndian<quint32>(pBlock + iOffset);
}

void write32(quint8* pBlock, int iOffset, quint32 uiValue)
{
    qToLittleEndian(uiValue, pBlock + iOffset);
}

// Truncation toward zero kept to 16 bits; a value no integer holds gives 0.
quint16 truncated16(double rValue)
{
    // 2^63 itself is no qint64: the bound is the double of that power, not of the largest value.
    const double rBound = std::ldexp(1.0, 63);
    const double rWhole = std::trunc(rValue);
    if (!std::isfinite(rWhole) || rWhole < -rBound || rWhole >= rBound)
    {
        return 0;
    }
    // The step through qint64 keeps the low 16 bits of the whole number, where converting an
    // out-of-range double straight to quint16 would be undefined. 70000.9 becomes 70000 and then
    // 4464; -1.5 becomes -1 and then 65535.
    return static_cast<quint16>(static_cast<qint64>(rWhole));
}

// Bits 7-6 of a flag byte as a 2-bit value.
int highPair(const quint8* pBlock, int iOffset)
{
    return (pBlock[iOffset] >> 6) & 0x3;
}

void setHighPair(quint8* pBlock, int iOffset, int iValue)
{
    // Bits 5-0 stay and only the low two bits of iValue count: 0x25 with the value 3 becomes 0xE5.
    pBlock[iOffset] = static_cast<quint8>((pBlock[iOffset] & 0x3F) | ((iValue & 0x3) << 6));
}

// The byte at the lowest offset is the lowest byte of the BCD number; writeBcdDate stores the
// bytes in the same order.
QDate bcdDateAt(const quint8* pZone, int iOffset)
{
    return OvikUtils::bcdToDate(static_cast<quint32>(pZone[iOffset]) |
                                (static_cast<quint32>(pZone[iOffset + 1]) << 8) |
                                (static_cast<quint32>(pZone[iOffset + 2]) << 16));
}

void writeBcdDate(quint8* pZone, int iOffset, const QDate& date)
{
    const QByteArray bcd = OvikUtils::dateToBcd(date);
    for (int i = 0; i < 3; ++i)
    {
        // Bytes that the BCD form lacks are written as 0, so nothing of the former date remains.
        // Three zero bytes are what imageToDocument takes as no date.
        pZone[iOffset + i] = i < bcd.size() ? static_cast<quint8>(bcd.at(i)) : 0;
    }
}

// The characters up to the first NUL of a fixed-width field.
QString textField(const quint8* pZone, int iOffset, int iWidth)
{
    // The field need not end in a NUL: qstrnlen stops at iWidth, so a full field never runs into
    // the bytes of the next one.
    const char* pcField = reinterpret_cast<const char*>(pZone + iOffset);
    return QString::fromLatin1(pcField, static_cast<int>(qstrnlen(pcField, static_cast<uint>(iWidth))));
}
} // namespace

ToolTransfer::ToolTransfer(const QString& sToolIdentifier, const QString& sPortName,
                           const QString& sLastPortName, QObject* parent)
    : QObject(parent), m_sPortName(sPortName), m_sLastPortName(sLastPortName),
      m_sToolIdentifier(sToolIdentifier), m_bToolConnected(false), m_toolCfg(nullptr), m_toolFw(nullptr),
      m_bTransferOk(false)
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp == nullptr)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << ": no application object, undo steps go nowhere";
        return;
    }
    // The slot answers through a bool reference, which a queued connection cannot carry. The
    // signal therefore has to be emitted in the thread the application object lives in.
    connect(this, &ToolTransfer::sg_appendUndo, pApp,
            QOverload<CmdUndoBase*, bool&>::of(&OVikConfigApp::onAppendUndo));
}

ToolTransfer::~ToolTransfer()
{
    qDebug() << "ToolTransfer::~ToolTransfer()";
}

// Gives null when there is no application object, so callers have to test the result, as
// closeComPort does.
CKNestConnection* ToolTransfer::getKNestConnection()
{
    qDebug() << "ToolTransfer::getKNestConnection()";
    OVikConfigApp* pApp = OVikConfigApp::instance();
    return pApp != nullptr ? pApp->getKNestConnection() : nullptr;
}

QSerialPort* ToolTransfer::getSerialPort()
{
    qDebug() << "ToolTransfer::getKNestConnection()";
    OVikConfigApp* pApp = OVikConfigApp::instance();
    return pApp != nullptr ? pApp->getSerialPort() : nullptr;
}

void ToolTransfer::closeComPort()
{
    qDebug() << "BTLoaderApp::closeComPort";
    CKNestConnection* pConnection = getKNestConnection();
    QThread* pPortThread = pConnection != nullptr ? pConnection->getSerialPortThread() : nullptr;
    if (pPortThread == nullptr)
    {
        return;
    }
    // quit only asks the thread's event loop to end; the wait below is what makes sure that it
    // has. Without a connection or a port thread there is nothing to stop and the method has
    // already returned.
    pPortThread->quit();
    // Bounded: a port thread that hangs must not freeze the window for good.
    const int iTimeout = OVikConfigApp::kNestStopTimeout();
    // After the timeout the method returns all the same, leaving the thread running; the caller
    // learns of it only through the log.
    if (!pPortThread->wait(static_cast<unsigned long>(iTimeout)))
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": the serial-port thread did not end within" << iTimeout
                    << "ms";
    }
}

bool ToolTransfer::isToolConnected()
{
    qDebug().noquote() << "ToolTransfer::isToolConnected : " + QString(m_bToolConnected ? "true" : "false");
    return m_bToolConnected;
}

void ToolTransfer::updateDeviceStatus(int iStatus)
{
    // The connected flag is replaced at every status, not just at a connection. The connection
    // object is looked up only for the connect status; the others pass null.
    m_bToolConnected = TransferDockLink::acceptDeviceStatus(
        iStatus, iStatus == Enum_DEVICE_STATE_TOOL_CONNECT ? getKNestConnection() : nullptr, "ToolTransfer");
}

bool ToolTransfer::isToolTypeValid()
{
    const auto* pCfg = reinterpret_cast<const quint8*>(m_toolCfg.getToolCfg());
    // A set bit 7 makes the type invalid: 0x05 passes, 0x85 does not. An unavailable configuration
    // block counts as invalid too.
    return pCfg != nullptr && !bitOf(pCfg, C::TOOL_TYPE, 7);
}

// Compares the type code in the settings file of the document's tool type with the code byte in
// the image. A missing file or block gives false without a failure reason; only a real difference
// emits one, so a caller cannot count on sg_failureReason after each false.
bool ToolTransfer::isToolCompatible()
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp == nullptr)
    {
        return false;
    }
    const QString sFile = pApp->getToolTypeLoader()->getToolFilePath(m_tool.Tool_type);
    if (!QFileInfo::exists(sFile))
    {
        return false;
    }
    const QString sExpected = ToolSettingsCache::settingsOf(sFile)->getToolType().toUpper();

    const QString sPrefix = QString::fromLatin1(shortFuncInfo(Q_FUNC_INFO));
    const auto* pCfg = reinterpret_cast<const quint8*>(m_toolCfg.getToolCfg());
    if (pCfg == nullptr)
    {
        qCritical().noquote() << sPrefix + " : pE2pCfg unavailable";
        return false;
    }
    // Padded to two digits and in upper case on both sides, since the comparison is one of texts:
    // the byte 10 must read "0A", not "a".
    const QString sRead = QString("%1").arg(pCfg[C::TOOL_TYPE], 2, 16, QLatin1Char('0')).toUpper();
    const bool bCompatible = sExpected == sRead;
    if (!bCompatible)
    {
        qWarning().noquote() << sPrefix + " : Tool type expected : " + sExpected;
        qWarning().noquote() << sPrefix + " : tool type read :  " + sRead;
        const QString sDockedType = ToolReadInfo::toolTypeNameFromCode(sRead);
        // When no type name is known for the code read, the user gets the bare code instead.
        emit sg_failureReason(kReasonOtherToolType,
                              {m_tool.Tool_type, sDockedType.isEmpty() ? sRead : sDockedType});
    }
    return bCompatible;
}

bool ToolTransfer::isToolSerialNumberValid()
{
    if (OVikConfigApp::instance() == nullptr)
    {
        return false;
    }
    const QString sRead = m_toolCfg.getToolSerialNumber().toUpper();
    // With no expected number any tool is accepted. Otherwise the two must be equal apart from
    // letter case, as both are brought to upper case.
    if (m_sExpectedSerialNumber.isEmpty())
    {
        return true;
    }
    const QString sExpected = m_sExpectedSerialNumber.toUpper();
    if (sExpected == sRead)
    {
        return true;
    }
    qWarning().noquote() << "ToolTransfer::isToolSerialNumberValid : tool SN expected : " + sExpected;
    qWarning().noquote() << "ToolTransfer::isToolSerialNumberValid : tool SN read :  " + sRead;
    return false;
}

// Hashes the state and content of the three blocks into 64 hexadecimal digits, so that two results
// can be compared to see whether the held image changed. The blocks' order is part of the result.
// Changed bytes in a block that is not valid do not alter it; a change of its state does.
QString ToolTransfer::heldFingerprint() const
{
    using namespace ToolCfgMap;
    // The blocks a whole Write sends, each with its state: a block that was not read, or
    // failed its checksum, counts by its state alone.
    const struct
    {
        int iOffset;
        int iSize;
        int iStatus;
    } blocks[] = {
        {TOOL_CFG, TOOL_CFG_SIZE, m_toolCfg.getToolCfgStatus()},
        {TOOL_EXT_CFG, TOOL_EXT_CFG_SIZE, m_toolCfg.getToolExtCfgStatus()},
        {APPLICATION_ZONE, APPLICATION_ZONE_SIZE, m_toolCfg.getApplicationZoneStatus()},
    };
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& block : blocks)
    {
        // The state goes in ahead of the bytes, with a separator, so that a block without usable
        // content still adds something of its own to the hash.
        hash.addData(QByteArray::number(block.iStatus) + ':');
        QByteArray bytes(block.iSize, '\0');
        if (block.iStatus == OvikToolCfg::STATUS_VALID &&
            m_toolCfg.readImageBytes(block.iOffset, static_cast<quint8>(block.iSize),
                                     reinterpret_cast<quint8*>(bytes.data())))
        {
            hash.addData(bytes);
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

QStringList ToolTransfer::valuesNoEntryHolds()
{
    QStringList values;
    const auto* pE = reinterpret_cast<const quint8*>(m_toolCfg.getToolExtCfg());
    // Two bits can hold a code beyond the last accessory the document knows. Such a code is
    // reported by name and number; an empty list means that none was found, or that the extended
    // configuration is unavailable.
    if (pE != nullptr && highPair(pE, E::ACCESSORY) > OvikTool::ACCESSORY_OPEN_CROWFOOT)
    {
        values << QCoreApplication::translate("QObject", "DCT_MOT_TOOL_ACCESSORY") + QStringLiteral(" ") +
                      QString::number(highPair(pE, E::ACCESSORY));
    }
    return values;
}

void ToolTransfer::updateDataFromToolCfg()
{
    imageToDocument(m_toolCfg, m_tool, m_zoneFieldsKept);
}

// Fills the document from the image, block after block. A block that is unavailable ends the work,
// and the fields behind it keep their former values, even flags that lie in the configuration
// block but are read later, such as the lock at disconnection. The image is changed in two places:
// the first turn count of a single-speed tool and an erased sub-counter become 0.
void ToolTransfer::imageToDocument(OvikToolCfg& toolCfg, OvikTool& tool, QStringList& zoneFieldsKept)
{
    auto* pC = reinterpret_cast<quint8*>(toolCfg.getToolCfg());
    if (pC == nullptr)
    {
        return;
    }
    // Only zero or not zero matters here. The ramp's value is not kept in the document;
    // documentToImage takes it from the application's settings, and does the same for the rehit
    // prevention.
    tool.Acceleration_rampup_enable = read16(pC, C::ACCELERATION) != 0;
    tool.First_turn_count = pC[C::FIRST_TURN_COUNT];
    // Bit 5 clear means one speed. With the bit set, a second turn count of 0 means two speeds and
    // any other count three: counts of 5 and 0 give two, 5 and 8 give three.
    if (!bitOf(pC, C::FLAGS_3, 5))
    {
        tool.Number_speed_enable = 1;
        // The document has already taken the count above, so it keeps the number while the image
        // gets the 0 that documentToImage also writes for one speed. Clearing it earlier would
        // lose the number.
        pC[C::FIRST_TURN_COUNT] = 0;
    }
    else if (pC[C::SECOND_TURN_COUNT] == 0)
    {
        tool.Number_speed_enable = 2;
    }
    else
    {
        tool.Number_speed_enable = 3;
        // Taken for three speeds only; in the other cases the document keeps the second count it
        // had.
        tool.Second_turn_count = pC[C::SECOND_TURN_COUNT];
    }
    tool.First_speed_value = read16(pC, C::FIRST_SPEED);
    tool.Rehit_prevent_enable = read16(pC, C::REHIT_PREVENTION) != 0;
    tool.Second_speed_value = read16(pC, C::SECOND_SPEED);
    tool.Third_speed_value = read16(pC, C::THIRD_SPEED);
    tool.Config_using_trigger_enable = bitOf(pC, C::EXTRA_FLAGS_1, 1);
    tool.Buzzer_enable = bitOf(pC, C::FLAGS_3, 2);
    tool.setReverseMode(bitOf(pC, C::FLAGS_1, 2));
    tool.Activate_unscrewing_angle_value = bitOf(pC, C::EXTRA_FLAGS_0, 5);
    switch (highPair(pC, C::EXTRA_FLAGS_0))
    {
    case 0:
        tool.setWorkingMode(OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE);
        break;
    case 1:
        tool.setWorkingMode(OvikTool::WORKING_MODE_TIGHTENING_ONLY);
        break;
    case 3:
        tool.setWorkingMode(OvikTool::WORKING_MODE_RUNREVERSE_ONLY);
        break;
    default:
        // The one code (binary 10) that names no mode: the document holds it as unknown,
        // and a Write gives it back.
        tool.setWorkingMode(OvikTool::WORKING_MODE_UNKNOWN);
        break;
    }
    tool.Tool_Counter = toolCfg.readToolOKCounter();
    tool.Tool_Total_Counter = toolCfg.readToolCounter();
    tool.Loosening_end_tightening_value = read16(pC, C::LOOSENING_END_TIGHTENING);
    tool.setLooseningAtEndEnable(bitOf(pC, C::EXTRA_FLAGS_1, 0));
    tool.Run_reverse_speed_value = read16(pC, C::RUN_REVERSE_SPEED);
    tool.Unscrewing_angle_value = read16(pC, C::UNSCREWING_ANGLE);

    const auto* pE = reinterpret_cast<const quint8*>(toolCfg.getToolExtCfg());
    if (pE == nullptr)
    {
        return;
    }
    // The hundredths the tool holds, as the ratio's field shows them.
    tool.Tool_accessory_gear_ratio = read16(pE, E::GEAR_RATIO) / 100.0;
    tool.Tool_accessory_reindex_speed = pE[E::REINDEX_SPEED];
    tool.Tool_accessory_reindex_power = pE[E::REINDEX_POWER];
    // A code no accessory has is refused before (valuesNoEntryHolds): the document keeps its own.
    const int iAccessory = highPair(pE, E::ACCESSORY);
    if (iAccessory <= OvikTool::ACCESSORY_OPEN_CROWFOOT)
    {
        // The mode, the reverse and the loosening at the end stay as the tool holds them:
        // the closed crowfoot's Tool page shows its mode and reverse and the Write sends
        // them; where an accessory's Write sends others (the open crowfoot tightens and
        // runs reverse once, a fitted accessory does not loosen at the end), the pages say
        // so before the Write.
        const OvikTool::Enum_WorkingMode mode = tool.Working_mode;
        const bool bReverse = tool.Reverse_mode;
        const bool bLooseningAtEnd = tool.Loosening_at_end_enable;
        // Setting the type also sets the mode, the reverse and the loosening for that accessory,
        // so the copies have to be taken before this call and put back after it.
        tool.setToolAccessoryType(static_cast<OvikTool::Enum_ToolAccessory>(iAccessory));
        tool.setLooseningAtEndEnable(bLooseningAtEnd);
        tool.setWorkingMode(mode);
        tool.setReverseMode(bReverse);
    }
    tool.Tool_accessory_inverter = bitOf(pE, E::ACCESSORY, 5);
    tool.Tool_accessory_disabled_trigger_guard = bitOf(pE, E::ACCESSORY, 4);
    tool.Tool_lock_at_disconnection = bitOf(pC, C::FLAGS_2, 3);
    tool.Tool_block_if_fifo_result_is_full = bitOf(pC, C::FLAGS_0, 4);

    auto* pA = reinterpret_cast<quint8*>(toolCfg.getApplicationZone());
    // The maintenance flags, the result after clutch and the standby delay lie in the
    // configuration block but are taken only when the zone is available too; documentToImage
    // writes them under the same condition.
    if (pA == nullptr)
    {
        return;
    }
    tool.Tool_maintenance_alert = bitOf(pC, C::FLAGS_0, 6);
    tool.Tool_maintenance_next_date_checked = bitOf(pC, C::EXTRA_FLAGS_0, 4);
    tool.Tool_maintenance_sub_counter_checked = bitOf(pC, C::EXTRA_FLAGS_0, 3);
    tool.Tool_result_only_after_clutch = bitOf(pC, C::EXTRA_FLAGS_0, 1);
    tool.Tool_delay_before_standby = read16(pC, C::DELAY_BEFORE_STANDBY);
    // A zone that fails its checksum was cut on its way by a Write: each of its fields holds
    // the new value or the former one, and is taken as the tool holds it; one out of its
    // range keeps the document's own value (the type's default in a new entry) and is named.
    const bool bCut = toolCfg.getApplicationZoneStatus() == OvikToolCfg::STATUS_INVALID;
    zoneFieldsKept.clear();
    const auto inRange = [&zoneFieldsKept, bCut](bool bFits, const char* pcName)
    {
        // The range counts only for a zone with a failed checksum. A turn count of 120 is then
        // refused and its name added to the list; in a zone in any other state the same 120 is
        // taken as it is.
        if (bCut && !bFits)
        {
            zoneFieldsKept << QCoreApplication::translate("QObject", pcName);
            return false;
        }
        return true;
    };
    const auto takeBcdDate = [&](int iOffset, QDate& field, const char* pcName)
    {
        const QDate date = bcdDateAt(pA, iOffset);
        // All three bytes zero pass the test as a date that is not set, so a cut zone can still
        // clear the document's date.
        const bool bNone = pA[iOffset] == 0 && pA[iOffset + 1] == 0 && pA[iOffset + 2] == 0;
        if (inRange(bNone || date.isValid(), pcName))
        {
            field = date;
        }
    };
    // An erased sub-counter reads as all ones: it counts from 0.
    const quint32 uiSubCounter = read32(pA, A::SUB_COUNTER);
    tool.Tool_sub_counter = uiSubCounter == 0xFFFFFFFFU ? 0 : uiSubCounter;
    if (uiSubCounter == 0xFFFFFFFFU)
    {
        // Writing the 0 back keeps the image equal to the document, which already counts from 0.
        write32(pA, A::SUB_COUNTER, 0);
    }
    takeBcdDate(A::RESET_DATE, tool.Tool_reset_date, "DCT_MOT_RESET_DATE");
    // "yy" reads as 19yy; the tool's dates are 20yy.
    const QString sCommentDate = textField(pA, A::COMMENT_DATE, A::COMMENT_DATE_SIZE);
    QDate commentDate = QDate::fromString(sCommentDate, COMMENT_DATE_FORMAT);
    if (commentDate.isValid())
    {
        // "25/12/24" is parsed as 1924 and becomes 2024. The test before it keeps an unreadable
        // date invalid for the range check below.
        commentDate = commentDate.addYears(100);
    }
    if (inRange(sCommentDate.isEmpty() || commentDate.isValid(), "DCT_MOT_COMMENT_DATE"))
    {
        tool.Tool_comment_date = commentDate;
    }
    tool.Tool_comment_text = textField(pA, A::COMMENT_TEXT, A::COMMENT_TEXT_READ_SIZE);
    takeBcdDate(A::MAINTENANCE_DATE, tool.Tool_maintenance_next_date, "DCT_MOT_NEXT_MAINTENANCE_DATE");
    const quint32 uiThreshold = read32(pA, A::MAINTENANCE_SUB_COUNTER);
    // 0 is the threshold of a tool whose alert is off.
    if (inRange(uiThreshold <= maintenanceThresholdLimit(tool.Tool_type),
                "DCT_MOT_MAINTENANCE_SUB_COUNTER_THRESHOLD"))
    {
        tool.Tool_maintenance_subcounter = uiThreshold;
    }
    tool.Cross_thread_prevention_enable = bitOf(pA, A::CROSS_THREAD_FLAGS, 7);
    const quint16 usTurns = read16(pA, A::CROSS_THREAD_TURNS);
    // 0 is the count of a tool whose prevention is off.
    if (inRange(usTurns == 0 || (usTurns >= CROSS_THREAD_TURNS_LOWER && usTurns <= CROSS_THREAD_TURNS_UPPER),
                "DCT_MOT_MIN_NB_TURNS_BEFORE_CLUTCHING"))
    {
        tool.Nb_turns_cross_thread_prevention_value = usTurns;
    }
}

namespace
{
// Each member pointer gives a function of its own, yet all have the same signature. That lets one
// table hold fields of different types as plain function pointers.
template <auto Field> void copyField(OvikToolFields& to, const OvikToolFields& from)
{
    to.*Field = from.*Field;
}

// The image bytes (offset, count) that a document field is read from: a flag's whole word,
// since the tool's bit order moves the flag to another byte of it; the accessory byte for
// the values an accessory sets.
struct ImageSpan
{
    int iOffset;
    int iSize;
};
struct FieldSource
{
    void (*copy)(OvikToolFields&, const OvikToolFields&);
    ImageSpan spans[2]; // a second span of no bytes when there is one
};

using namespace ToolCfgMap;
// The three helpers turn an offset within a block into one within the whole image, which is how
// the covered bits of keepFieldsOutside are numbered.
constexpr ImageSpan cfg(int iOffset, int iSize)
{
    return {TOOL_CFG + iOffset, iSize};
}
constexpr ImageSpan ext(int iOffset, int iSize)
{
    return {TOOL_EXT_CFG + iOffset, iSize};
}
constexpr ImageSpan zone(int iOffset, int iSize)
{
    return {APPLICATION_ZONE + iOffset, iSize};
}
constexpr ImageSpan kFlags = cfg(C::FLAGS_0, 4);
constexpr ImageSpan kExtraFlags = cfg(C::EXTRA_FLAGS_0, 2);
constexpr ImageSpan kAccessory = ext(E::ACCESSORY, 1);

using F = OvikToolFields;
// One row for each document field that imageToDocument takes from these blocks; a field without a
// row is never put back by keepFieldsOutside. That holds for Tool_Counter and Tool_Total_Counter,
// which stay as read. A field decided by two places lists both: the number of speeds depends on a
// flag and on the second turn count.
const FieldSource kFieldSources[] = {
    {copyField<&F::Acceleration_rampup_enable>, {cfg(C::ACCELERATION, 2)}},
    {copyField<&F::First_turn_count>, {cfg(C::FIRST_TURN_COUNT, 1)}},
    {copyField<&F::Number_speed_enable>, {kFlags, cfg(C::SECOND_TURN_COUNT, 1)}},
    {copyField<&F::Second_turn_count>, {kFlags, cfg(C::SECOND_TURN_COUNT, 1)}},
    {copyField<&F::First_speed_value>, {cfg(C::FIRST_SPEED, 2)}},
    {copyField<&F::Second_speed_value>, {cfg(C::SECOND_SPEED, 2)}},
    {copyField<&F::Third_speed_value>, {cfg(C::THIRD_SPEED, 2)}},
    {copyField<&F::Rehit_prevent_enable>, {cfg(C::REHIT_PREVENTION, 2)}},
    {copyField<&F::Config_using_trigger_enable>, {kExtraFlags}},
    {copyField<&F::Buzzer_enable>, {kFlags}},
    {copyField<&F::Reverse_mode>, {kFlags, kAccessory}},
    {copyField<&F::Activate_unscrewing_angle_value>, {kExtraFlags}},
    {copyField<&F::Working_mode>, {kExtraFlags, kAccessory}},
    {copyField<&F::Loosening_end_tightening_value>, {cfg(C::LOOSENING_END_TIGHTENING, 2)}},
    {copyField<&F::Loosening_at_end_enable>, {kExtraFlags, kAccessory}},
    {copyField<&F::Run_reverse_speed_value>, {cfg(C::RUN_REVERSE_SPEED, 2)}},
    {copyField<&F::Unscrewing_angle_value>, {cfg(C::UNSCREWING_ANGLE, 2)}},
    {copyField<&F::Tool_accessory_gear_ratio>, {ext(E::GEAR_RATIO, 2)}},
    {copyField<&F::Tool_accessory_reindex_speed>, {ext(E::REINDEX_SPEED, 1)}},
    {copyField<&F::Tool_accessory_reindex_power>, {ext(E::REINDEX_POWER, 1)}},
    {copyField<&F::Tool_accessory_type>, {kAccessory}},
    {copyField<&F::Tool_accessory_inverter>, {kAccessory}},
    {copyField<&F::Tool_accessory_disabled_trigger_guard>, {kAccessory}},
    {copyField<&F::Tool_lock_at_disconnection>, {kFlags}},
    {copyField<&F::Tool_block_if_fifo_result_is_full>, {kFlags}},
    {copyField<&F::Tool_maintenance_alert>, {kFlags}},
    {copyField<&F::Tool_maintenance_next_date_checked>, {kExtraFlags}},
    {copyField<&F::Tool_maintenance_sub_counter_checked>, {kExtraFlags}},
    {copyField<&F::Tool_result_only_after_clutch>, {kExtraFlags}},
    {copyField<&F::Tool_delay_before_standby>, {cfg(C::DELAY_BEFORE_STANDBY, 2)}},
    {copyField<&F::Tool_sub_counter>, {zone(A::SUB_COUNTER, 4)}},
    {copyField<&F::Tool_reset_date>, {zone(A::RESET_DATE, 3)}},
    {copyField<&F::Tool_comment_date>, {zone(A::COMMENT_DATE, A::COMMENT_DATE_SIZE)}},
    {copyField<&F::Tool_comment_text>, {zone(A::COMMENT_TEXT, A::COMMENT_TEXT_READ_SIZE)}},
    {copyField<&F::Tool_maintenance_next_date>, {zone(A::MAINTENANCE_DATE, 3)}},
    {copyField<&F::Tool_maintenance_subcounter>, {zone(A::MAINTENANCE_SUB_COUNTER, 4)}},
    {copyField<&F::Cross_thread_prevention_enable>, {zone(A::CROSS_THREAD_FLAGS, 1)}},
    {copyField<&F::Nb_turns_cross_thread_prevention_value>, {zone(A::CROSS_THREAD_TURNS, 2)}},
};
} // namespace

// Gives back the entry's value to each field of the table of which no byte is covered; the others
// keep what m_tool holds. Bit i of covered stands for byte i of the image. An empty array covers
// nothing, so every field in the table then comes from the entry.
void ToolTransfer::keepFieldsOutside(const QBitArray& covered, const OvikToolFields& entry)
{
    for (const FieldSource& field : kFieldSources)
    {
        // One covered byte is enough: if only the second byte of the first speed's word is
        // covered, that speed stays as m_tool has it. An unused second span has size 0, so its
        // loop never runs and it cannot count as covered.
        const bool bCovered = std::any_of(std::begin(field.spans), std::end(field.spans),
                                          [&covered](const ImageSpan& span)
                                          {
                                              for (int i = span.iOffset; i < span.iOffset + span.iSize; ++i)
                                              {
                                                  // The size is tested first because testBit must not
                                                  // be asked for an index beyond the array; bytes past
                                                  // its end count as not covered.
                                                  if (i < covered.size() && covered.testBit(i))
                                                  {
                                                      return true;
                                                  }
                                              }
                                              return false;
                                          });
        if (!bCovered)
        {
            field.copy(m_tool, entry);
        }
    }
}

quint16 ToolTransfer::wordOf(double value)
{
    return truncated16(value);
}

void ToolTransfer::updateToolCfgFromData()
{
    documentToImage(m_tool, m_toolCfg);
}

// Writes the document into the image, changing only the bytes and bits that fields own, so the
// image has to be filled first for the rest to be the tool's. The document is changed as well for
// a fitted accessory, to match what is sent. An unavailable block ends the work, with the earlier
// ones already written.
void ToolTransfer::documentToImage(OvikTool& tool, OvikToolCfg& toolCfg)
{
    auto* pC = reinterpret_cast<quint8*>(toolCfg.getToolCfg());
    if (pC == nullptr)
    {
        return;
    }
    Settings* pSettings = qobject_cast<Settings*>(SoftSettings::getInstance());

    // 0 is what a Read takes as switched off. It is also written when the settings object is
    // missing, as there is then no ramp value to send.
    write16(pC, C::ACCELERATION,
            tool.Acceleration_rampup_enable && pSettings != nullptr
                ? static_cast<quint16>(pSettings->getAccelerationRampUp())
                : 0);

    // A fitted accessory runs without loosening at the end, and the open crowfoot, whose pages
    // hide the modes, tightens and runs reverse once: the values a Read of the tool gives back.
    const bool bLooseningAtEnd = tool.looseningAtEndWritten();
    quint16 usDeceleration = 0;
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp != nullptr)
    {
        ToolDeceleration* pDeceleration = pApp->getToolDeceleration();
        // Either way of loosening, at the end or by an angle, selects the deceleration for the
        // enabled case. The test uses the loosening as it will be written, not the document's
        // flag, so that both agree in the image. Without an application object the value stays 0.
        if (bLooseningAtEnd || tool.Activate_unscrewing_angle_value)
        {
            pDeceleration->getAccelerationRampDownEnable(tool.Tool_type, usDeceleration);
        }
        else
        {
            pDeceleration->getAccelerationRampDownDisable(tool.Tool_type, usDeceleration);
        }
    }
    write16(pC, C::DECELERATION, usDeceleration);

    ToolSpeed speeds;
    tool.getToolSpeed(speeds, true);
    // The speeds come from getToolSpeed and not straight from the document's fields, since they
    // can have been brought into an accessory's range.
    write16(pC, C::MAX_SPEED, truncated16(speeds.maxSpeed));
    write16(pC, C::MIN_SPEED, truncated16(speeds.minSpeed));
    write16(pC, C::FIRST_SPEED, truncated16(speeds.firstSpeed));
    write16(pC, C::SECOND_SPEED, truncated16(speeds.secondSpeed));
    write16(pC, C::THIRD_SPEED, truncated16(speeds.thirdSpeed));

    pC[C::FIRST_TURN_COUNT] = static_cast<quint8>(tool.First_turn_count);
    setBitOf(pC, C::FLAGS_3, 2, tool.Buzzer_enable);
    setBitOf(pC, C::FLAGS_1, 2, tool.Reverse_mode);

    switch (tool.Number_speed_enable)
    {
    case 1:
        setBitOf(pC, C::FLAGS_3, 5, false);
        // Has to follow the general write of the first turn count above, which it overrides.
        pC[C::FIRST_TURN_COUNT] = 0;
        break;
    case 2:
        // With two speeds the third word repeats the second speed, replacing the one written
        // above: for speeds of 300, 500 and 800 it holds 500. A later Read therefore gives 500 as
        // the third speed.
        write16(pC, C::THIRD_SPEED, truncated16(speeds.secondSpeed));
        // This 0 is what tells two speeds from three in imageToDocument.
        pC[C::SECOND_TURN_COUNT] = 0;
        setBitOf(pC, C::FLAGS_3, 5, true);
        break;
    case 3:
        setBitOf(pC, C::FLAGS_3, 5, true);
        // Three speeds need a count other than 0 here, or the tool would be read back as having
        // two.
        pC[C::SECOND_TURN_COUNT] = static_cast<quint8>(tool.Second_turn_count);
        break;
    default:
        qDebug() << "uiNbSpeedEnable not managed " << tool.Number_speed_enable;
        break;
    }

    write16(pC, C::REHIT_PREVENTION,
            tool.Rehit_prevent_enable && pSettings != nullptr
                ? static_cast<quint16>(pSettings->getRehitPreventionValue())
                : 0);
    setBitOf(pC, C::EXTRA_FLAGS_1, 1, tool.Config_using_trigger_enable);
    setBitOf(pC, C::EXTRA_FLAGS_1, 0, bLooseningAtEnd);
    // Placed before the mode is written below, so that the switch sends the forced mode. The
    // reverse bit was already set from the document above and has to be cleared again.
    if (tool.Tool_accessory_type == OvikTool::ACCESSORY_OPEN_CROWFOOT)
    {
        tool.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
        tool.Reverse_mode = false;
        setBitOf(pC, C::FLAGS_1, 2, false);
    }
    switch (tool.Working_mode)
    {
    case OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE:
        setHighPair(pC, C::EXTRA_FLAGS_0, 0);
        break;
    case OvikTool::WORKING_MODE_TIGHTENING_ONLY:
        setHighPair(pC, C::EXTRA_FLAGS_0, 1);
        break;
    case OvikTool::WORKING_MODE_RUNREVERSE_ONLY:
        setHighPair(pC, C::EXTRA_FLAGS_0, 3);
        break;
    case OvikTool::WORKING_MODE_UNKNOWN:
        // The code a Read found that names no mode, kept as read.
        setHighPair(pC, C::EXTRA_FLAGS_0, OvikTool::WORKING_MODE_UNNAMED_CODE);
        break;
    default:
        qCritical().noquote() << QStringLiteral(
            "ToolTransfer::updateToolCfgFromData() not working mode defined");
        break;
    }

    setBitOf(pC, C::EXTRA_FLAGS_0, 5, tool.Activate_unscrewing_angle_value);
    write16(pC, C::LOOSENING_END_TIGHTENING, static_cast<quint16>(tool.Loosening_end_tightening_value));
    write16(pC, C::RUN_REVERSE_SPEED, truncated16(speeds.looseningSpeed));
    write16(pC, C::UNSCREWING_ANGLE, truncated16(speeds.unscrewingAngle));
    // Without an accessory the document keeps its own values, whatever getToolSpeed made of them.
    if (tool.Tool_accessory_type != OvikTool::ACCESSORY_NONE)
    {
        // The angle an accessory turns and the speeds brought into its range, which its
        // pages show: the document handed back holds what the tool now holds.
        tool.Unscrewing_angle_value = truncated16(speeds.unscrewingAngle);
        tool.Loosening_at_end_enable = bLooseningAtEnd;
        if (tool.speedsBroughtIntoRange())
        {
            tool.Run_reverse_speed_value = truncated16(speeds.looseningSpeed);
            tool.First_speed_value = truncated16(speeds.firstSpeed);
            tool.Second_speed_value = truncated16(speeds.secondSpeed);
        }
    }
    write16(pC, C::UNSCREWING_SPEED, truncated16(speeds.unscrewingSpeed));

    auto* pE = reinterpret_cast<quint8*>(toolCfg.getToolExtCfg());
    if (pE == nullptr)
    {
        return;
    }
    write16(pE, E::LENGTH, E::BLOCK_LENGTH);
    // The nearest hundredths, as the ratio's field shows it: 38.51 is no whole number of
    // hundredths in binary, and cut it would be 38.50.
    write16(pE, E::GEAR_RATIO, truncated16(std::round(tool.Tool_accessory_gear_ratio * 100.0)));
    pE[E::REINDEX_SPEED] = static_cast<quint8>(tool.Tool_accessory_reindex_speed);
    pE[E::REINDEX_POWER] = static_cast<quint8>(tool.Tool_accessory_reindex_power);
    setHighPair(pE, E::ACCESSORY, tool.Tool_accessory_type);
    setBitOf(pE, E::ACCESSORY, 5, tool.Tool_accessory_inverter);
    setBitOf(pE, E::ACCESSORY, 4, tool.Tool_accessory_disabled_trigger_guard);
    // Both flags belong to the configuration block but are written only when the extended one is
    // available, just as imageToDocument reads them.
    setBitOf(pC, C::FLAGS_2, 3, tool.Tool_lock_at_disconnection);
    setBitOf(pC, C::FLAGS_0, 4, tool.Tool_block_if_fifo_result_is_full);

    auto* pA = reinterpret_cast<quint8*>(toolCfg.getApplicationZone());
    if (pA == nullptr)
    {
        return;
    }
    // A longer text is cut so that the NUL at the field's end is always written; without a
    // date the tool keeps its own.
    const QByteArray comment = OvikUtils::commentAreaBytes(tool.Tool_comment_text, tool.Tool_comment_date);
    // Copies as many bytes as the array has; bytes of the comment area beyond them stay as they
    // were in the image.
    std::copy_n(comment.constData(), comment.size(), pA + A::COMMENT_TEXT);
    write32(pA, A::SUB_COUNTER, tool.Tool_sub_counter);
    writeBcdDate(pA, A::RESET_DATE, tool.Tool_reset_date);
    setBitOf(pC, C::FLAGS_0, 6, tool.Tool_maintenance_alert);
    setBitOf(pC, C::EXTRA_FLAGS_0, 4, tool.Tool_maintenance_next_date_checked);
    setBitOf(pC, C::EXTRA_FLAGS_0, 3, tool.Tool_maintenance_sub_counter_checked);
    writeBcdDate(pA, A::MAINTENANCE_DATE, tool.Tool_maintenance_next_date);
    write32(pA, A::MAINTENANCE_SUB_COUNTER, tool.Tool_maintenance_subcounter);
    setBitOf(pA, A::CROSS_THREAD_FLAGS, 7, tool.Cross_thread_prevention_enable);
    write16(pA, A::CROSS_THREAD_TURNS, static_cast<quint16>(tool.Nb_turns_cross_thread_prevention_value));
    setBitOf(pC, C::EXTRA_FLAGS_0, 1, tool.Tool_result_only_after_clutch);
    write16(pC, C::DELAY_BEFORE_STANDBY, static_cast<quint16>(tool.Tool_delay_before_standby));
}

void ToolTransfer::printTable(QByteArray& data, quint32 address, QString label)
{
    const QString sPrefix = QString::fromLatin1(shortFuncInfo(Q_FUNC_INFO));
    // Logs 16 bytes a line, each with its address and its offset in hexadecimal: for the address
    // 0x100 the second line shows 110 and 10. The last line can be shorter, and empty data logs
    // nothing.
    for (int i = 0; i < data.size(); i += 16)
    {
        qDebug().noquote()
            << sPrefix
            << label + QString(" %1 : %2 ").arg(address + static_cast<quint32>(i), 0, 16).arg(i, 0, 16) +
                   QString::fromLatin1(data.mid(i, 16).toHex());
    }
}
