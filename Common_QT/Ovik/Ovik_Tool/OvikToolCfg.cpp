/*
 * Keeps a byte image of a battery tool's configuration memory and moves it block by block between
 * the tool, an INI export and an S-record file. Multi-byte values and flag bits are laid out
 * differently on the two sides: the accessors and the INI export expect the host form, while
 * checksums and transfers work on the tool form. A block write therefore converts to tool form,
 * computes the checksum, sends, then converts back; the configuration and zone reads test the
 * checksum before converting. The firmware generation selects addresses and sizes, so it has to be
 * set before the first transfer. writeComment and resetSubCounter bypass the image and work on the
 * tool's own bytes.
 */
#include "OvikToolCfg.h"

#include "DockChunker.h"
#include "FileUtils.h"
#include "HexDigit.h"
#include "IKNestConnection.h"
#include "OvikUtils.h"
#include "QuotedText.h"
#include "ShortFuncInfo.h"

#include <QDate>
#include <QDebug>
#include <QFile>
#include <QTextStream>
#include <cstring>
#include <functional>
#include <new>

using namespace ToolCfgMap;

namespace
{
const char* const NO_IMAGE = "Ovik EEProm buffer is not initialized.";

// Tool addresses of the fields that the partial writes send alone.
constexpr quint32 TOOL_CFG_CHECKSUM_ADDRESS = 0x1000007E;
// The zone addresses below all equal 0x10000754 plus the matching ZONE_ offset: the counter at
// offset 50 (0x32) gives 0x10000786, the checksum at offset 74 (0x4A) gives 0x1000079E. An address
// and its offset have to change together, or a partial write lands beside the field that the image
// holds.
constexpr quint32 ZONE_MAINTENANCE_COUNTER_ADDRESS = 0x10000786;
constexpr quint32 ZONE_SUB_COUNTER_ADDRESS = 0x1000078A;
constexpr quint32 ZONE_SUB_COUNTER_DATE_ADDRESS = 0x1000078E;
constexpr quint32 ZONE_MAINTENANCE_DATE_ADDRESS = 0x10000791;
constexpr quint32 ZONE_SETTING_ADDRESS = 0x10000794;
constexpr quint32 ZONE_FLAGS_ADDRESS = 0x1000079D;
constexpr quint32 ZONE_CHECKSUM_ADDRESS = 0x1000079E;

// Offsets inside the blocks.
constexpr int CFG_CHECKSUM = 0x7E;
// Four flag bytes start here and two more at 0x3A. Conversion reverses the bits inside each of
// these bytes but leaves the bytes in place, so an offset names the same byte in host and tool
// form; only the bit number differs.
constexpr int CFG_TOOL_CONFIGURATION = 0x30;
constexpr int CFG_EXTRA_CONFIGURATION = 0x3A;
// The maintenance bits (host form) where the tool transfer's Read and full Write keep
// them: bit 6 of byte 0x30, bits 4 (date) and 3 (counter) of byte 0x3A.
constexpr int CFG_MAINTENANCE_ALERT_BIT = 6;
constexpr int CFG_MAINTENANCE_DATE_BIT = 4;
constexpr int CFG_MAINTENANCE_COUNTER_BIT = 3;
// The flag byte of the extended configuration, counted from the start of that block. Its bits 7-6
// need the special treatment in convertToolExtCfgBytes.
constexpr int EXT_FLAGS = 9;
// The comment field: 40 characters and the NUL after them, then the comment date
// ("dd/MM/yy").
constexpr int ZONE_COMMENT_SIZE = 41;
// 41 + 8 = 49 bytes, offsets 0 to 48, which ends before the maintenance counter at offset 50.
constexpr int ZONE_COMMENT_AREA_SIZE = ZONE_COMMENT_SIZE + 8;
constexpr int ZONE_MAINTENANCE_COUNTER = 50;
constexpr int ZONE_SUB_COUNTER = 54;
constexpr int ZONE_SUB_COUNTER_DATE = 58;
constexpr int ZONE_MAINTENANCE_DATE = 61;
constexpr int ZONE_SETTING = 64;
constexpr int ZONE_FLAGS = 73;
// Offset of the zone's checksum and also the number of bytes it covers: 0 to 73, so the flag byte
// at 73 is the last one included. A field added behind it would not be protected.
constexpr int ZONE_CHECKSUM = 74;
// Entries of four bytes in the sub-counter table: a byte that is non-zero when the entry is in
// use, a flag byte, and a two-byte checksum over those two.
constexpr int SUB_COUNTER_ENTRY_COUNT = 6;
constexpr quint8 SUB_COUNTER_ALERT_BIT = 0x20;

// Data bytes in one exported S-record. writeSRecordFile steps through the image by this amount and
// reads a full row at each step, so the image size has to be a multiple of it.
constexpr int SRECORD_DATA_SIZE = 16;

// One's complement of the byte sum, modulo 65536. For the bytes 00 00 01 02 the sum is 3 and the
// result 0xFFFC. An all-zero block gives 0xFFFF, so a block whose bytes are all zero, checksum
// included, does not pass as valid.
quint16 invertedSum16(const quint8* pBytes, int iLength)
{
    // The sum wraps at 16 bits by design; the cast in the loop is needed because the addition is
    // carried out in int.
    quint16 usSum = 0;
    for (int i = 0; i < iLength; ++i)
    {
        usSum = static_cast<quint16>(usSum + pBytes[i]);
    }
    return static_cast<quint16>(~usSum);
}

// Big-endian is the byte order of the tool form; the little-endian helpers below serve the host
// form held in the image. Swapping the two families would send byte-reversed numbers.
void storeBigEndian16(quint8* pDest, quint16 usValue)
{
    pDest[0] = static_cast<quint8>(usValue >> 8);
    pDest[1] = static_cast<quint8>(usValue);
}

void storeBigEndian32(quint8* pDest, quint32 uiValue)
{
    pDest[0] = static_cast<quint8>(uiValue >> 24);
    pDest[1] = static_cast<quint8>(uiValue >> 16);
    pDest[2] = static_cast<quint8>(uiValue >> 8);
    pDest[3] = static_cast<quint8>(uiValue);
}

void storeLittleEndian16(quint8* pDest, quint16 usValue)
{
    pDest[0] = static_cast<quint8>(usValue);
    pDest[1] = static_cast<quint8>(usValue >> 8);
}

void storeLittleEndian32(quint8* pDest, quint32 uiValue)
{
    for (int i = 0; i < 4; ++i)
    {
        pDest[i] = static_cast<quint8>(uiValue >> (8 * i));
    }
}

quint16 loadBigEndian16(const quint8* pSource)
{
    return static_cast<quint16>((pSource[0] << 8) | pSource[1]);
}

quint32 loadLittleEndian32(const quint8* pSource)
{
    return static_cast<quint32>(pSource[0]) | (static_cast<quint32>(pSource[1]) << 8) |
           (static_cast<quint32>(pSource[2]) << 16) | (static_cast<quint32>(pSource[3]) << 24);
}

quint16 loadLittleEndian16(const quint8* pSource)
{
    return static_cast<quint16>(pSource[0] | (pSource[1] << 8));
}

// Checks a block checksum stored big-endian at `iChecksumOffset`.
bool isChecksumValid(const quint8* pBlock, int iFirst, int iCount, int iChecksumOffset)
{
    return loadBigEndian16(pBlock + iChecksumOffset) == invertedSum16(pBlock + iFirst, iCount);
}

// The checksum field must lie outside the range that is summed, otherwise storing it would change
// the sum it was made from. The blocks here keep it either just behind the range or, for the
// extended configuration, in front of it.
void storeChecksum(quint8* pBlock, int iFirst, int iCount, int iChecksumOffset)
{
    storeBigEndian16(pBlock + iChecksumOffset, invertedSum16(pBlock + iFirst, iCount));
}

void setBit(quint8& ucByte, int iBit, bool bSet)
{
    if (bSet)
    {
        ucByte = static_cast<quint8>(ucByte | (1u << iBit));
    }
    else
    {
        ucByte = static_cast<quint8>(ucByte & ~(1u << iBit));
    }
}

// Returns true when the connection is missing, so that a caller can log and leave in a single
// test.
bool logNoConnection(const char* pcFuncInfo, IKNestConnection* pConn)
{
    if (pConn == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(pcFuncInfo) << "Dock connection is NULL !";
        return true;
    }
    return false;
}

// The range test comes before the narrowing to char: U+0131, for example, would be cut to 0x31 and
// pass as the digit 1.
int hexDigit(QChar c)
{
    return c.unicode() < 128 ? hexDigitValue(static_cast<char>(c.unicode())) : -1;
}

// The byte written as two hexadecimal digits at `iPos`; -1 when missing or not hexadecimal.
int hexPair(const QString& sText, int iPos)
{
    if (iPos < 0 || iPos + 1 >= sText.size())
    {
        return -1;
    }
    const int iHigh = hexDigit(sText.at(iPos));
    const int iLow = hexDigit(sText.at(iPos + 1));
    return (iHigh < 0 || iLow < 0) ? -1 : (iHigh << 4) | iLow;
}

QString lowerHexBytes(const quint8* pBytes, int iCount)
{
    QString sText;
    for (int i = 0; i < iCount; ++i)
    {
        sText += QString::asprintf("%02x", pBytes[i]);
    }
    return sText;
}

QString decimalBytes(const quint8* pBytes, int iCount)
{
    QStringList parts;
    for (int i = 0; i < iCount; ++i)
    {
        parts.append(QString::number(pBytes[i]));
    }
    return parts.join('.');
}

// The codes have gaps, for instance 54 to 63 and 140, so a name is found by comparing codes and
// not by using the code as an index.
struct ModelEntry
{
    quint16 usCode;
    const char* pcName;
};

// The maker's designation of each tool-type code.
const ModelEntry MODEL_TABLE[] = {
    {0, "Generic Model"},   {1, "OVP 2-1200"},      {2, "OVP 4-1100"},      {3, "OVP 6-900"},
    {4, "OVP 8-700"},       {5, "OVP 12-500"},      {6, "OVP 15-400"},      {7, "OVPC 2-1200"},
    {8, "OVPC 4-1100"},     {9, "OVPC 6-900"},      {10, "OVPC 8-700"},     {11, "OVPC 12-500"},
    {12, "OVPC 15-400"},    {13, "OVS 2-1200"},     {14, "OVS 4-1100"},     {15, "OVS 6-900"},
    {16, "OVS 8-700"},      {17, "OVS 12-500"},     {18, "OVS 15-400"},     {19, "OVA 7-900"},
    {20, "OVA 12-700"},     {21, "OVA 15-500"},     {22, "OVA 30-350"},     {23, "OVA 45-250"},
    {24, "OVA 60-180"},     {25, "OVAH 7-900"},     {26, "OVAH 12-700"},    {27, "OVAH 15-500"},
    {28, "OVAH 30-350"},    {29, "OVAH 45-250"},    {30, "OVAH 60-180"},    {31, "OVP 2-1200 S"},
    {32, "OVP 4-1100 S"},   {33, "OVP 6-900 S"},    {34, "OVP 8-700 S"},    {35, "OVP 12-500 S"},
    {36, "OVS 2-1200 S"},   {37, "OVS 4-1100 S"},   {38, "OVS 6-900 S"},    {39, "OVS 8-700 S"},
    {40, "OVS 12-500 S"},   {41, "OVA 7-900 S"},    {42, "OVA 12-700 S"},   {43, "OVA 15-500 S"},
    {44, "OVA 30-350 S"},   {45, "OVA 45-250 S"},   {46, "OVA 60-180 S"},   {47, "OVT 7-900"},
    {48, "OVT 12-700"},     {49, "OVT 15-500"},     {50, "OVT 30-350"},     {51, "OVT 45-250"},
    {52, "OVT 60-180"},     {53, "OVT 2-1200"},     {64, "OVC 6-400"},      {65, "OVC 12-300"},
    {66, "OVC 15-250"},     {67, "OVC 30-180"},     {68, "OVC 45-120"},     {69, "OVCH 6-400"},
    {70, "OVCH 12-300"},    {71, "OVCH 15-250"},    {72, "OVCH 30-180"},    {73, "OVCH 45-120"},
    {128, "OVP 2-1200-W"},  {129, "OVP 4-1100-W"},  {130, "OVP 6-900-W"},   {131, "OVP 8-700-W"},
    {132, "OVP 12-500-W"},  {133, "OVS 2-1200-W"},  {134, "OVS 4-1100-W"},  {135, "OVS 6-900-W"},
    {136, "OVS 8-700-W"},   {137, "OVS 12-500-W"},  {138, "OVA 7-900-W"},   {139, "OVA 12-700-W"},
    {141, "OVA 15-500-W"},  {142, "OVA 30-350-W"},  {143, "OVA 45-250-W"},  {160, "OVP 2-1200_RE"},
    {161, "OVP 4-1100_RE"}, {162, "OVP 6-900_RE"},  {163, "OVP 8-700_RE"},  {164, "OVP 12-500_RE"},
    {165, "OVS 2-1200_RE"}, {166, "OVS 4-1100_RE"}, {167, "OVS 6-900_RE"},  {168, "OVS 8-700_RE"},
    {169, "OVS 12-500_RE"}, {170, "OVA 7-900_RE"},  {171, "OVA 12-700_RE"}, {172, "OVA 15-500_RE"},
    {173, "OVA 30-350_RE"}, {174, "OVA 45-250_RE"},
};
static_assert(sizeof(MODEL_TABLE) / sizeof(MODEL_TABLE[0]) == 94, "one entry per known tool-type code");

// Entries in each of the five sections of the INI export.
const int INI_SECTION_SIZES[] = {8, 10, 16, 17, 1};
} // namespace

// The image is zeroed and the allocation does not throw: on failure the pointer stays null and the
// methods that use the image report it through hasImage. Until setFirmwareMajorVersion is called
// the current layout is assumed, and the block statuses stay at "not read" until a read has
// succeeded.
OvikToolCfg::OvikToolCfg(QObject* parent)
    : QObject(parent), m_pImage(new (std::nothrow) quint8[IMAGE_SIZE]()),
      m_iFirmwareMajorVersion(CURRENT_LAYOUT_GENERATION), m_iToolCfgStatus(STATUS_NOT_READ),
      m_iToolExtCfgStatus(STATUS_NOT_READ), m_iFasteningCounterStatus(STATUS_NOT_READ),
      m_iTotalCounterStatus(STATUS_NOT_READ), m_iApplicationZoneStatus(STATUS_NOT_READ),
      m_bSRecordChecksumCheck(true)
{
    qDebug().noquote() << Q_FUNC_INFO << "image" << static_cast<const void*>(m_pImage);
}

OvikToolCfg::~OvikToolCfg()
{
    delete[] m_pImage;
}

// Guard of the methods that touch the image; the caller's function text goes into the log, so the
// message names the method that was refused. Helpers such as writeToolCfgFlagBytes dereference the
// image without it and rely on their callers having asked.
bool OvikToolCfg::hasImage(const char* pcFuncInfo) const
{
    if (m_pImage == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(pcFuncInfo) << NO_IMAGE;
        return false;
    }
    return true;
}

// Selects between two memory maps. In the old one the application zone is neither read nor written
// by the block methods, counters are not written, and the extended configuration and the
// tightening results sit at other addresses with smaller sizes.
bool OvikToolCfg::isOldLayout() const
{
    return m_iFirmwareMajorVersion < CURRENT_LAYOUT_GENERATION;
}

// Address of a block inside the image, or null without an image. The offset is not checked here,
// so the indexed accessors test their index before they call it.
quint8* OvikToolCfg::block(int iOffset, const char* pcFuncInfo) const
{
    return hasImage(pcFuncInfo) ? m_pImage + iOffset : nullptr;
}

// The structure returned is a view into the image, not a copy: writes through it change the image
// at once, and it stays usable only as long as this object. Its numbers make sense while the block
// is in host form, which is how the read and write methods leave it after a successful transfer.
e2p_Tool_Cfg_t* OvikToolCfg::getToolCfg()
{
    return reinterpret_cast<e2p_Tool_Cfg_t*>(block(TOOL_CFG, Q_FUNC_INFO));
}

e2p_Tool_Cfg_Ext_t* OvikToolCfg::getToolExtCfg()
{
    return reinterpret_cast<e2p_Tool_Cfg_Ext_t*>(block(TOOL_EXT_CFG, Q_FUNC_INFO));
}

e2p_Fastening_Counter_t* OvikToolCfg::getToolFasteningCounter(int iIndex)
{
    if (iIndex < 0 || iIndex >= FASTENING_COUNTER_COUNT)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "index out of range" << iIndex;
        return nullptr;
    }
    return reinterpret_cast<e2p_Fastening_Counter_t*>(
        block(FASTENING_COUNTERS + iIndex * static_cast<int>(sizeof(e2p_Fastening_Counter_t)), Q_FUNC_INFO));
}

e2p_Total_Counter_t* OvikToolCfg::getToolTotalCounter()
{
    return reinterpret_cast<e2p_Total_Counter_t*>(block(TOTAL_COUNTER, Q_FUNC_INFO));
}

e2p_Tightening_Status_t* OvikToolCfg::getTighteningStatus(int iIndex)
{
    if (iIndex < 0 || iIndex >= TIGHTENING_STATUS_COUNT)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "index out of range" << iIndex;
        return nullptr;
    }
    return reinterpret_cast<e2p_Tightening_Status_t*>(
        block(TIGHTENING_STATUSES + iIndex * static_cast<int>(sizeof(e2p_Tightening_Status_t)), Q_FUNC_INFO));
}

e2p_Application_Zone_t* OvikToolCfg::getApplicationZone()
{
    return reinterpret_cast<e2p_Application_Zone_t*>(block(APPLICATION_ZONE, Q_FUNC_INFO));
}

// Highest value of one of the two counters over all tightening records, read from the host form.
// With no image each record is skipped and the result is 0, the same value as for records that
// have counted nothing.
quint32 OvikToolCfg::maxStatusCounter(bool bOkCounter, const char* pcFuncInfo)
{
    quint32 uiMax = 0;
    for (int i = 0; i < TIGHTENING_STATUS_COUNT; ++i)
    {
        const e2p_Tightening_Status_t* pStatus = getTighteningStatus(i);
        if (pStatus == nullptr)
        {
            qCritical().noquote() << pcFuncInfo << "Tightening status is null.";
            continue;
        }
        // Packed fields: copied before comparing.
        const quint32 uiCounter =
            bOkCounter ? quint32(pStatus->uiOkCounter) : quint32(pStatus->uiTighteningCounter);
        uiMax = qMax(uiMax, uiCounter);
    }
    return uiMax;
}

quint32 OvikToolCfg::readToolCounter()
{
    return maxStatusCounter(false, Q_FUNC_INFO);
}

quint32 OvikToolCfg::readToolOKCounter()
{
    return maxStatusCounter(true, Q_FUNC_INFO);
}

// The tool keeps several copies of the counter, and the highest one is taken as the count.
// Checksums are not consulted here.
quint32 OvikToolCfg::getMaxFasteningCounter()
{
    quint32 uiMax = 0;
    for (int i = 0; i < FASTENING_COUNTER_COUNT; ++i)
    {
        const e2p_Fastening_Counter_t* pCounter = getToolFasteningCounter(i);
        if (pCounter != nullptr)
        {
            const quint32 uiCounter = pCounter->uiCounter;
            uiMax = qMax(uiMax, uiCounter);
        }
    }
    return uiMax;
}

// Bit 7 of the fourth configuration byte in host form, which is bit 31 of the "Tool configuration"
// word in the INI export. Returns 0 or 1, and 0 without an image.
int OvikToolCfg::isWifiCardEnabled()
{
    const e2p_Tool_Cfg_t* pCfg = getToolCfg();
    return pCfg != nullptr ? (pCfg->aucToolConfiguration[3] >> 7) & 1 : 0;
}

// Without an image the result is 0, which is also the code of "Generic Model"; getModelName tells
// the two apart by returning an empty string when there is no image.
quint8 OvikToolCfg::getToolType()
{
    const e2p_Tool_Cfg_t* pCfg = getToolCfg();
    return pCfg != nullptr ? pCfg->ucToolType : 0;
}

// Empty for a code that is not in the table, such as 140. The parameter is wider than the one-byte
// code kept in the configuration block.
QString OvikToolCfg::modelName(quint16 usToolType)
{
    for (const ModelEntry& entry : MODEL_TABLE)
    {
        if (entry.usCode == usToolType)
        {
            return QString::fromLatin1(entry.pcName);
        }
    }
    return QString();
}

QString OvikToolCfg::getModelName()
{
    const e2p_Tool_Cfg_t* pCfg = getToolCfg();
    return pCfg != nullptr ? modelName(pCfg->ucToolType) : QString();
}

QString OvikToolCfg::getApplicableFirmware()
{
    const e2p_Tool_Cfg_t* pCfg = getToolCfg();
    return pCfg != nullptr ? decimalBytes(pCfg->aucApplicableFirmware, 4) : QString();
}

QString OvikToolCfg::getToolSerialNumber()
{
    const e2p_Tool_Cfg_t* pCfg = getToolCfg();
    return pCfg != nullptr ? lowerHexBytes(pCfg->aucSerialNumber, 4) : QString();
}

// Takes the first four digit pairs; a pair that is missing, cut short or not hexadecimal becomes
// 0. "1234567" gives 12 34 56 00, because the seventh digit has no partner. Only the image
// changes: the tool gets the number, with a matching checksum, at the next writeToolCfg.
void OvikToolCfg::setToolSerialNumber(const QString& sSerialNumber)
{
    e2p_Tool_Cfg_t* pCfg = getToolCfg();
    if (pCfg == nullptr)
    {
        return;
    }
    for (int i = 0; i < 4; ++i)
    {
        const int iByte = hexPair(sSerialNumber, 2 * i);
        pCfg->aucSerialNumber[i] = iByte < 0 ? 0 : static_cast<quint8>(iByte);
    }
}

QString OvikToolCfg::getConfigurationRevision()
{
    const e2p_Tool_Cfg_t* pCfg = getToolCfg();
    return pCfg != nullptr ? QString::number(pCfg->usConfigurationRevision) : QString();
}

// Copies raw bytes without conversion, so numbers come out in whatever form their block has at
// that moment. A range may end exactly at the end of the image; one byte further is refused and
// the destination stays untouched.
bool OvikToolCfg::readImageBytes(int iOffset, quint8 ucLength, quint8* pDestination) const
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return false;
    }
    if (pDestination == nullptr || iOffset < 0 || iOffset + ucLength > IMAGE_SIZE)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "range outside the image" << iOffset
                              << ucLength;
        return false;
    }
    std::memcpy(pDestination, m_pImage + iOffset, ucLength);
    return true;
}

// Raw counterpart of readImageBytes: no conversion, no new checksum and no change of the block
// statuses. The bytes have to be given in the form the block currently has, normally host form.
bool OvikToolCfg::writeImageBytes(int iOffset, quint8 ucLength, const quint8* pSource)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return false;
    }
    if (pSource == nullptr || iOffset < 0 || iOffset + ucLength > IMAGE_SIZE)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "range outside the image" << iOffset
                              << ucLength;
        return false;
    }
    std::memcpy(m_pImage + iOffset, pSource, ucLength);
    return true;
}

// Takes effect from the next transfer. Blocks already in the image are not rearranged, so the
// version belongs before the reads.
void OvikToolCfg::setFirmwareMajorVersion(int iVersion)
{
    m_iFirmwareMajorVersion = iVersion;
}

void OvikToolCfg::swap16(quint8* pValue)
{
    std::swap(pValue[0], pValue[1]);
}

void OvikToolCfg::swap32(quint8* pValue)
{
    std::swap(pValue[0], pValue[3]);
    std::swap(pValue[1], pValue[2]);
}

// Bits leave the input from the lowest upward and enter the output from below, so the first one
// taken ends on top: 0x01 becomes 0x80 and 0x16 becomes 0x68. Applying it twice gives the original
// byte.
void OvikToolCfg::reverseBits8(quint8* pValue)
{
    quint8 ucIn = *pValue;
    quint8 ucOut = 0;
    for (int i = 0; i < 8; ++i)
    {
        ucOut = static_cast<quint8>((ucOut << 1) | (ucIn & 1));
        ucIn = static_cast<quint8>(ucIn >> 1);
    }
    *pValue = ucOut;
}

void OvikToolCfg::reverseBits16(quint8* pValue)
{
    reverseBits8(pValue);
    reverseBits8(pValue + 1);
}

// Despite the width in the name, the byte order is kept: the bits are reversed within each of the
// four bytes. Flag fields are byte arrays, so they must not be byte-swapped as numbers are.
void OvikToolCfg::reverseBits32(quint8* pValue)
{
    reverseBits16(pValue);
    reverseBits16(pValue + 2);
}

// Two equal bits need no change; two different ones are exchanged by toggling both.
void OvikToolCfg::swapBits(quint8& ucByte, int iFirstBit, int iSecondBit)
{
    const bool bFirst = (ucByte >> iFirstBit) & 1;
    const bool bSecond = (ucByte >> iSecondBit) & 1;
    if (bFirst != bSecond)
    {
        ucByte = static_cast<quint8>(ucByte ^ ((1u << iFirstBit) | (1u << iSecondBit)));
    }
}

// Turns the configuration block from one form into the other; numbers are byte-swapped, flag bytes
// bit-reversed. Each step undoes itself, so the same call serves both directions and a second call
// restores the block. Twelve 32-bit values come first (0x00 to 0x2F), then the four flag bytes.
// Bytes 0x34 to 0x37 are left alone.
void OvikToolCfg::convertToolCfgBytes(quint8* pBlock)
{
    for (int iOffset = 0x00; iOffset <= 0x2C; iOffset += 4)
    {
        swap32(pBlock + iOffset);
    }
    reverseBits32(pBlock + CFG_TOOL_CONFIGURATION);
    swap16(pBlock + 0x38);
    reverseBits16(pBlock + CFG_EXTRA_CONFIGURATION);
    for (int iOffset = 0x3C; iOffset <= 0x66; iOffset += 2)
    {
        swap16(pBlock + iOffset);
    }
    // The remaining 16-bit values, listed singly because bytes 0x68, 0x69 and 0x72 to 0x79 between
    // them are not touched. The checksum field is swapped as well, so in host form it is a normal
    // little-endian number.
    for (int iOffset : {0x6A, 0x6C, 0x6E, 0x70, 0x7A, 0x7C, CFG_CHECKSUM})
    {
        swap16(pBlock + iOffset);
    }
}

// The only conversion here that depends on the direction. The bytes at offsets 6 to 8 stay as they
// are.
void OvikToolCfg::convertToolExtCfgBytes(quint8* pBlock, bool bToHost)
{
    swap16(pBlock + 0);
    swap16(pBlock + 2);
    swap16(pBlock + 4);
    // The 2-bit field in bits 7-6 keeps its own bit order across the reversal.
    quint8& ucFlags = pBlock[EXT_FLAGS];
    // The order of the two flag steps has to be mirrored. Tool byte 0x01 is reversed to 0x80 and
    // swapped to 0x40; on the way back 0x40 is swapped to 0x80 and reversed to 0x01. Reversing
    // first on the way back would give 0x02, a different value of the two-bit field.
    if (bToHost)
    {
        reverseBits8(&ucFlags);
        swapBits(ucFlags, 6, 7);
    }
    else
    {
        swapBits(ucFlags, 6, 7);
        reverseBits8(&ucFlags);
    }
}

// A counter record is a 32-bit value followed by its 16-bit checksum; the fastening counters and
// the total counter share this shape.
void OvikToolCfg::convertCounterBytes(quint8* pCounter)
{
    swap32(pCounter);
    swap16(pCounter + 4);
}

// Two groups of one 32-bit and two 16-bit values, at offsets 7 and 48; the other bytes of the
// record stay as they are. Offset 7 is unaligned, which is no problem because the swaps work byte
// by byte.
void OvikToolCfg::convertTighteningStatusBytes(quint8* pRecord)
{
    swap32(pRecord + 7);
    swap16(pRecord + 11);
    swap16(pRecord + 13);
    swap32(pRecord + 48);
    swap16(pRecord + 52);
    swap16(pRecord + 54);
}

// The comment text, the comment date and the two three-byte dates at offsets 58 and 61 are byte
// sequences and need no conversion, so the same bytes serve both image and tool.
void OvikToolCfg::convertApplicationZoneBytes(quint8* pZone)
{
    swap32(pZone + ZONE_MAINTENANCE_COUNTER);
    swap32(pZone + ZONE_SUB_COUNTER);
    swap16(pZone + ZONE_SETTING);
    reverseBits8(pZone + ZONE_FLAGS);
    swap16(pZone + ZONE_CHECKSUM);
}

// Works on a buffer handed in instead of on the member image, so that readSRecordFile can convert
// its staging copy while the real image stays untouched.
void OvikToolCfg::convertImageBytes(quint8* pImage, bool bToHost)
{
    convertToolCfgBytes(pImage + TOOL_CFG);
    convertToolExtCfgBytes(pImage + TOOL_EXT_CFG, bToHost);
    for (int i = 0; i < TIGHTENING_STATUS_COUNT; ++i)
    {
        convertTighteningStatusBytes(pImage + TIGHTENING_STATUSES +
                                     i * static_cast<int>(sizeof(e2p_Tightening_Status_t)));
    }
}

// Toggles the block between host and tool form. Nothing records which form it is in, so calls have
// to come in pairs: after an odd number of them the accessors would read byte-swapped numbers.
void OvikToolCfg::convertToolCfg()
{
    if (hasImage(Q_FUNC_INFO))
    {
        convertToolCfgBytes(m_pImage + TOOL_CFG);
    }
}

void OvikToolCfg::convertToolExtCfg(bool bToHost)
{
    if (hasImage(Q_FUNC_INFO))
    {
        convertToolExtCfgBytes(m_pImage + TOOL_EXT_CFG, bToHost);
    }
}

void OvikToolCfg::convertToolFasteningCounters()
{
    if (hasImage(Q_FUNC_INFO))
    {
        for (int i = 0; i < FASTENING_COUNTER_COUNT; ++i)
        {
            convertCounterBytes(m_pImage + FASTENING_COUNTERS +
                                i * static_cast<int>(sizeof(e2p_Fastening_Counter_t)));
        }
    }
}

void OvikToolCfg::convertToolTotalCounter()
{
    if (hasImage(Q_FUNC_INFO))
    {
        convertCounterBytes(m_pImage + TOTAL_COUNTER);
    }
}

void OvikToolCfg::convertApplicationZone()
{
    if (hasImage(Q_FUNC_INFO))
    {
        convertApplicationZoneBytes(m_pImage + APPLICATION_ZONE);
    }
}

void OvikToolCfg::convertTighteningStatuses()
{
    if (hasImage(Q_FUNC_INFO))
    {
        for (int i = 0; i < TIGHTENING_STATUS_COUNT; ++i)
        {
            convertTighteningStatusBytes(m_pImage + TIGHTENING_STATUSES +
                                         i * static_cast<int>(sizeof(e2p_Tightening_Status_t)));
        }
    }
}

void OvikToolCfg::convertImage(bool bToHost)
{
    if (hasImage(Q_FUNC_INFO))
    {
        convertImageBytes(m_pImage, bToHost);
    }
}

// Expects the block in tool form. The byte sum is indifferent to swapped bytes but not to reversed
// flag bits, and the result is stored big-endian; computed in host form it would match neither the
// data sent nor the later conversion back.
void OvikToolCfg::computeToolCfgChecksum()
{
    if (hasImage(Q_FUNC_INFO))
    {
        storeChecksum(m_pImage + TOOL_CFG, 0, CFG_CHECKSUM, CFG_CHECKSUM);
    }
}

// This block carries its checksum in the first two bytes, so the sum starts at offset 2 and covers
// the size less 2.
void OvikToolCfg::computeToolExtCfgChecksum()
{
    if (hasImage(Q_FUNC_INFO))
    {
        storeChecksum(m_pImage + TOOL_EXT_CFG, 2, TOOL_EXT_CFG_SIZE - 2, 0);
    }
}

// Covers the four counter bytes only and stores the result right behind them. An index out of
// range is ignored without a message.
void OvikToolCfg::computeToolFasteningCounterChecksum(int iIndex)
{
    if (hasImage(Q_FUNC_INFO) && iIndex >= 0 && iIndex < FASTENING_COUNTER_COUNT)
    {
        storeChecksum(m_pImage + FASTENING_COUNTERS +
                          iIndex * static_cast<int>(sizeof(e2p_Fastening_Counter_t)),
                      0, 4, 4);
    }
}

void OvikToolCfg::computeToolTotalCounterChecksum()
{
    if (hasImage(Q_FUNC_INFO))
    {
        storeChecksum(m_pImage + TOTAL_COUNTER, 0, 4, 4);
    }
}

void OvikToolCfg::computeApplicationZoneChecksum()
{
    if (hasImage(Q_FUNC_INFO))
    {
        storeChecksum(m_pImage + APPLICATION_ZONE, 0, ZONE_CHECKSUM, ZONE_CHECKSUM);
    }
}

// The validity tests also expect tool form, as it arrives from the tool. That is why the read
// methods call them between the transfer and the conversion.
bool OvikToolCfg::isToolCfgChecksumValid()
{
    return hasImage(Q_FUNC_INFO) && isChecksumValid(m_pImage + TOOL_CFG, 0, CFG_CHECKSUM, CFG_CHECKSUM);
}

bool OvikToolCfg::isToolExtCfgChecksumValid()
{
    return hasImage(Q_FUNC_INFO) && isChecksumValid(m_pImage + TOOL_EXT_CFG, 2, TOOL_EXT_CFG_SIZE - 2, 0);
}

bool OvikToolCfg::isToolFasteningCounterChecksumValid()
{
    // Counter 0 stands for the five.
    return hasImage(Q_FUNC_INFO) && isChecksumValid(m_pImage + FASTENING_COUNTERS, 0, 4, 4);
}

bool OvikToolCfg::isToolTotalCounterChecksumValid()
{
    return hasImage(Q_FUNC_INFO) && isChecksumValid(m_pImage + TOTAL_COUNTER, 0, 4, 4);
}

bool OvikToolCfg::isApplicationZoneChecksumValid()
{
    return hasImage(Q_FUNC_INFO) &&
           isChecksumValid(m_pImage + APPLICATION_ZONE, 0, ZONE_CHECKSUM, ZONE_CHECKSUM);
}

// A 32-bit variant of the one's complement sum, separate from the 16-bit block checksums: the
// bytes 1 and 2 give 0xFFFFFFFC. A null pointer or a length of 0 counts as an empty block and
// gives 0xFFFFFFFF.
quint32 OvikToolCfg::blockChecksum(const quint8* pBytes, int iLength)
{
    quint32 uiSum = 0;
    for (int i = 0; pBytes != nullptr && i < iLength; ++i)
    {
        uiSum += pBytes[i];
    }
    return ~uiSum;
}

// Single gateway for all transfers of this class, in both directions. A zero length succeeds
// before the connection is even looked at. A missing connection reports the read or write error of
// the direction asked for, a null buffer the general error. The buffer is moved as it stands, so
// converting is the caller's task.
Enum_ToolCfgResult OvikToolCfg::transfertData(IKNestConnection* pConn, bool bRead, const quint32& uiAddress,
                                              const quint16& usLength, quint8* pBuffer)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "buffer" << static_cast<const void*>(pBuffer);
    if (usLength == 0)
    {
        return TOOLCFG_OK;
    }
    if (logNoConnection(Q_FUNC_INFO, pConn))
    {
        return bRead ? TOOLCFG_READ_KNEST_ERROR : TOOLCFG_WRITE_KNEST_ERROR;
    }
    if (pBuffer == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "buffer is NULL !";
        return TOOLCFG_ERROR;
    }
    // The transfer is cut into chunks whose length fits one byte, and the lambda moves one chunk.
    // Reads name a memory bank besides the board, writes only the board. Any outcome other than
    // DEVICE_RW_OK is logged with its number and reduced to one error code per direction.
    const Enum_DeviceRwResult eResult = DockChunker::run(
        uiAddress, usLength, pBuffer,
        [&](quint32 uiChunkAddress, quint8 ucChunk, quint8* pChunk)
        {
            return bRead ? pConn->ReadBank(IKNestConnection::MAIN_BOARD, IKNestConnection::CONFIGURATION_BANK,
                                           uiChunkAddress, ucChunk, pChunk)
                         : pConn->WriteBank(IKNestConnection::MAIN_BOARD, uiChunkAddress, ucChunk, pChunk);
        });
    if (eResult == DEVICE_RW_OK)
    {
        return TOOLCFG_OK;
    }
    if (bRead)
    {
        qCritical().noquote()
            << shortFuncInfo(Q_FUNC_INFO)
            << QString("Error while reading on tool (result %1)").arg(static_cast<int>(eResult));
        return TOOLCFG_READ_KNEST_ERROR;
    }
    qCritical().noquote()
        << shortFuncInfo(Q_FUNC_INFO)
        << QString("Error while writing on tool (result %1)").arg(static_cast<int>(eResult));
    return TOOLCFG_WRITE_KNEST_ERROR;
}

// A wrong checksum is not an error of the read: the data is kept and converted, the result is
// TOOLCFG_OK, and only the status says STATUS_INVALID. A caller that needs trustworthy values has
// to look at both. The status returns to "not read" first, so a failed transfer does not leave an
// earlier verdict standing.
Enum_ToolCfgResult OvikToolCfg::readToolCfg(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    m_iToolCfgStatus = STATUS_NOT_READ;
    Enum_ToolCfgResult eResult;
    if (isOldLayout())
    {
        // Only the block itself exists; the 256 bytes after it keep their content.
        quint8 aucScratch[TOOL_CFG_SIZE] = {};
        eResult = transfertData(pConn, true, address(TOOL_CFG), TOOL_CFG_SIZE, aucScratch);
        if (eResult == TOOLCFG_OK)
        {
            // The scratch buffer is copied only after a complete read, so a failed one leaves the
            // block in the image as it was.
            std::memcpy(m_pImage + TOOL_CFG, aucScratch, TOOL_CFG_SIZE);
        }
    }
    else
    {
        eResult = transfertData(pConn, true, address(TOOL_CFG), TOOL_CFG_READ_SIZE, m_pImage + TOOL_CFG);
    }
    if (eResult != TOOLCFG_OK)
    {
        return eResult;
    }
    // Has to precede the conversion, because the checksum was made over the tool's own bytes.
    m_iToolCfgStatus = isToolCfgChecksumValid() ? STATUS_VALID : STATUS_INVALID;
    convertToolCfg();
    return TOOLCFG_OK;
}

Enum_ToolCfgResult OvikToolCfg::readToolExtCfg(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    m_iToolExtCfgStatus = STATUS_NOT_READ;
    Enum_ToolCfgResult eResult;
    if (isOldLayout())
    {
        quint8 aucScratch[OLD_TOOL_EXT_CFG_SIZE] = {};
        eResult = transfertData(pConn, true, OLD_TOOL_EXT_CFG_ADDRESS, OLD_TOOL_EXT_CFG_SIZE, aucScratch);
        if (eResult == TOOLCFG_OK)
        {
            // The old block is shorter than the current one; image bytes behind it keep their
            // content.
            std::memcpy(m_pImage + TOOL_EXT_CFG, aucScratch, OLD_TOOL_EXT_CFG_SIZE);
        }
    }
    else
    {
        eResult =
            transfertData(pConn, true, address(TOOL_EXT_CFG), TOOL_EXT_CFG_SIZE, m_pImage + TOOL_EXT_CFG);
    }
    if (eResult != TOOLCFG_OK)
    {
        return eResult;
    }
    m_iToolExtCfgStatus = isToolExtCfgChecksumValid() ? STATUS_VALID : STATUS_INVALID;
    convertToolExtCfg(true);
    return TOOLCFG_OK;
}

Enum_ToolCfgResult OvikToolCfg::readToolFasteningCounter(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    m_iFasteningCounterStatus = STATUS_NOT_READ;
    if (!isOldLayout())
    {
        // The counters lie next to each other in the tool, so one transfer brings all of them into
        // the image; their shared status is then judged from counter 0.
        const Enum_ToolCfgResult eResult = transfertData(
            pConn, true, address(FASTENING_COUNTERS),
            FASTENING_COUNTER_COUNT * sizeof(e2p_Fastening_Counter_t), m_pImage + FASTENING_COUNTERS);
        if (eResult != TOOLCFG_OK)
        {
            return eResult;
        }
    }
    m_iFasteningCounterStatus = isToolFasteningCounterChecksumValid() ? STATUS_VALID : STATUS_INVALID;
    convertToolFasteningCounters();
    return TOOLCFG_OK;
}

Enum_ToolCfgResult OvikToolCfg::readToolTotalCounter(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    m_iTotalCounterStatus = STATUS_NOT_READ;
    if (!isOldLayout())
    {
        const Enum_ToolCfgResult eResult = transfertData(pConn, true, address(TOTAL_COUNTER),
                                                         TOTAL_COUNTER_READ_SIZE, m_pImage + TOTAL_COUNTER);
        if (eResult != TOOLCFG_OK)
        {
            return eResult;
        }
    }
    m_iTotalCounterStatus = isToolTotalCounterChecksumValid() ? STATUS_VALID : STATUS_INVALID;
    convertToolTotalCounter();
    return TOOLCFG_OK;
}

// With the old layout there is no zone to read: the call succeeds, and both the image and the
// zone's status stay as they were. A caller therefore cannot conclude from TOOLCFG_OK alone that
// zone data has arrived.
Enum_ToolCfgResult OvikToolCfg::readApplicationZone(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    if (isOldLayout())
    {
        return TOOLCFG_OK;
    }
    m_iApplicationZoneStatus = STATUS_NOT_READ;
    const Enum_ToolCfgResult eResult = transfertData(pConn, true, address(APPLICATION_ZONE),
                                                     APPLICATION_ZONE_SIZE, m_pImage + APPLICATION_ZONE);
    if (eResult != TOOLCFG_OK)
    {
        return eResult;
    }
    m_iApplicationZoneStatus = isApplicationZoneChecksumValid() ? STATUS_VALID : STATUS_INVALID;
    convertApplicationZone();
    return TOOLCFG_OK;
}

Enum_ToolCfgResult OvikToolCfg::readToolResults(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    const int iRecordSize = static_cast<int>(sizeof(e2p_Tightening_Status_t));
    Enum_ToolCfgResult eResult;
    if (isOldLayout())
    {
        // Old 32-byte records carry only the counters and a few result fields;
        // map them into the current record layout, still in tool form.
        quint8 aucOld[TIGHTENING_STATUS_COUNT * OLD_TIGHTENING_STATUS_SIZE] = {};
        eResult = transfertData(pConn, true, OLD_TIGHTENING_STATUSES_ADDRESS, sizeof(aucOld), aucOld);
        // The old records fill only a few bytes of a current one, so the rest is cleared first and
        // holds no remains of an earlier read.
        std::memset(m_pImage + TIGHTENING_STATUSES, 0, TIGHTENING_STATUS_COUNT * iRecordSize);
        for (int i = 0; i < TIGHTENING_STATUS_COUNT; ++i)
        {
            const quint8* pOld = aucOld + i * OLD_TIGHTENING_STATUS_SIZE;
            quint8* pNew = m_pImage + TIGHTENING_STATUSES + i * iRecordSize;
            // The copies keep the tool's byte order, because the conversion that ends this method
            // swaps the fields at offsets 7, 11 and 48 for both layouts alike.
            std::memcpy(pNew + 7, pOld + 0, 4);
            std::memcpy(pNew + 48, pOld + 4, 4);
            std::memcpy(pNew + 11, pOld + 8, 2);
            // These two bytes form one big-endian 16-bit field: old byte 16 is its high half, bit
            // 0 of old byte 29 its low half. With 0x0C and 0x03 the bytes are 0C 01, and after
            // conversion the field reads 0x0C01.
            pNew[52] = pOld[16];
            pNew[53] = pOld[29] & 1;
        }
    }
    else
    {
        eResult = transfertData(pConn, true, address(TIGHTENING_STATUSES),
                                TIGHTENING_STATUS_COUNT * iRecordSize, m_pImage + TIGHTENING_STATUSES);
    }
    // Converted whatever the result, so that the image stays in host form.
    convertTighteningStatuses();
    return eResult;
}

// The zone is read only when the configuration block could be read. With the old layout the second
// step succeeds without a transfer, so the result is that of the configuration alone.
Enum_ToolCfgResult OvikToolCfg::readToolCfgAndApplicationZone(IKNestConnection* pConn)
{
    const Enum_ToolCfgResult eResult = readToolCfg(pConn);
    if (eResult != TOOLCFG_OK)
    {
        return eResult;
    }
    return readApplicationZone(pConn);
}

// The block is turned into tool form, sent and turned back whatever the transfer returned, so the
// image is in host form again on both outcomes. The method must therefore not return between the
// two conversions.
Enum_ToolCfgResult OvikToolCfg::writeToolCfg(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    convertToolCfg();
    Enum_ToolCfgResult eResult;
    if (isOldLayout())
    {
        quint8 aucScratch[TOOL_CFG_SIZE] = {};
        transfertData(pConn, true, address(TOOL_CFG), TOOL_CFG_SIZE, aucScratch);
        std::memcpy(aucScratch, m_pImage + TOOL_CFG, TOOL_CFG_SIZE);
        // The checksum goes into the scratch copy that is sent; the checksum field in the image
        // keeps its earlier value, unlike with the current layout.
        storeChecksum(aucScratch, 0, CFG_CHECKSUM, CFG_CHECKSUM);
        eResult = transfertData(pConn, false, address(TOOL_CFG), TOOL_CFG_SIZE, aucScratch);
    }
    else
    {
        // Comes after the conversion to tool form and before the transfer, so that the tool
        // receives data and checksum that belong together.
        computeToolCfgChecksum();
        eResult = transfertData(pConn, false, address(TOOL_CFG), TOOL_CFG_READ_SIZE, m_pImage + TOOL_CFG);
    }
    convertToolCfg();
    return eResult;
}

Enum_ToolCfgResult OvikToolCfg::writeToolExtCfg(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    // The direction matters for this block: false on the way out, true on the way back, or the
    // two-bit flag field would end up with its bits exchanged.
    convertToolExtCfg(false);
    Enum_ToolCfgResult eResult;
    if (isOldLayout())
    {
        quint8 aucScratch[OLD_TOOL_EXT_CFG_SIZE] = {};
        transfertData(pConn, true, OLD_TOOL_EXT_CFG_ADDRESS, OLD_TOOL_EXT_CFG_SIZE, aucScratch);
        std::memcpy(aucScratch, m_pImage + TOOL_EXT_CFG, OLD_TOOL_EXT_CFG_SIZE);
        // Summed over the old, shorter block, from offset 2 to its end, and written into the
        // scratch copy. The checksum of the full-size block in the image would cover bytes that
        // the old tool does not have.
        storeChecksum(aucScratch, 2, OLD_TOOL_EXT_CFG_SIZE - 2, 0);
        eResult = transfertData(pConn, false, OLD_TOOL_EXT_CFG_ADDRESS, OLD_TOOL_EXT_CFG_SIZE, aucScratch);
    }
    else
    {
        computeToolExtCfgChecksum();
        eResult =
            transfertData(pConn, false, address(TOOL_EXT_CFG), TOOL_EXT_CFG_SIZE, m_pImage + TOOL_EXT_CFG);
    }
    convertToolExtCfg(true);
    return eResult;
}

// Sends the whole zone, comment and dates included, from the image; it should hold the tool's
// current zone, or older values overwrite newer ones. With the old layout nothing is sent and the
// result is TOOLCFG_OK.
Enum_ToolCfgResult OvikToolCfg::writeApplicationZone(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    if (isOldLayout())
    {
        return TOOLCFG_OK;
    }
    convertApplicationZone();
    computeApplicationZoneChecksum();
    const Enum_ToolCfgResult eResult = transfertData(pConn, false, address(APPLICATION_ZONE),
                                                     APPLICATION_ZONE_SIZE, m_pImage + APPLICATION_ZONE);
    convertApplicationZone();
    return eResult;
}

// A reset clears the counters in the image as well as in the tool, whereas writeToolTotalCounter
// leaves its image counter alone. Each counter gets a new checksum with or without the reset,
// after clearing: four zero bytes give 0xFFFF. The old layout is skipped with TOOLCFG_OK.
Enum_ToolCfgResult OvikToolCfg::writeToolFasteningCounter(IKNestConnection* pConn, bool bReset)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    if (isOldLayout())
    {
        return TOOLCFG_OK;
    }
    convertToolFasteningCounters();
    for (int i = 0; i < FASTENING_COUNTER_COUNT; ++i)
    {
        if (bReset)
        {
            std::memset(m_pImage + FASTENING_COUNTERS + i * static_cast<int>(sizeof(e2p_Fastening_Counter_t)),
                        0, 4);
        }
        computeToolFasteningCounterChecksum(i);
    }
    const Enum_ToolCfgResult eResult = transfertData(
        pConn, false, address(FASTENING_COUNTERS), FASTENING_COUNTER_COUNT * sizeof(e2p_Fastening_Counter_t),
        m_pImage + FASTENING_COUNTERS);
    convertToolFasteningCounters();
    return eResult;
}

// Without a reset the image's counter is sent with a fresh checksum. With one, a prepared zero
// record goes out, while the image still shows the count from before the reset.
Enum_ToolCfgResult OvikToolCfg::writeToolTotalCounter(IKNestConnection* pConn, bool bReset)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    if (isOldLayout())
    {
        return TOOLCFG_OK;
    }
    convertToolTotalCounter();
    computeToolTotalCounterChecksum();
    Enum_ToolCfgResult eResult;
    if (bReset)
    {
        // A zero counter with its checksum; the image keeps its counter.
        quint8 aucZero[sizeof(e2p_Total_Counter_t)] = {0, 0, 0, 0, 0xFF, 0xFF};
        eResult = transfertData(pConn, false, address(TOTAL_COUNTER), sizeof(aucZero), aucZero);
    }
    else
    {
        eResult = transfertData(pConn, false, address(TOTAL_COUNTER), sizeof(e2p_Total_Counter_t),
                                m_pImage + TOTAL_COUNTER);
    }
    convertToolTotalCounter();
    return eResult;
}

// Closes a partial write of the configuration block. The sum is taken over the whole block in the
// image, not over the tool's bytes, so it fits the tool only if the other fields of the image
// match what the tool holds; read the block before a partial write.
Enum_ToolCfgResult OvikToolCfg::writeToolCfgChecksum(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    convertToolCfg();
    computeToolCfgChecksum();
    const Enum_ToolCfgResult eResult =
        transfertData(pConn, false, TOOL_CFG_CHECKSUM_ADDRESS, 2, m_pImage + TOOL_CFG + CFG_CHECKSUM);
    convertToolCfg();
    return eResult;
}

// Same rule as for the configuration block: the zone in the image must mirror the zone in the
// tool, since only the two checksum bytes are sent here. writeComment and resetSubCounter avoid
// this dependency by reading the zone themselves.
Enum_ToolCfgResult OvikToolCfg::writeApplicationZoneChecksum(IKNestConnection* pConn)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    convertApplicationZone();
    computeApplicationZoneChecksum();
    const Enum_ToolCfgResult eResult =
        transfertData(pConn, false, ZONE_CHECKSUM_ADDRESS, 2, m_pImage + APPLICATION_ZONE + ZONE_CHECKSUM);
    convertApplicationZone();
    return eResult;
}

// Changes one flag in the image and sends the flag field in tool form, without touching the
// block's checksum, which the caller has to write afterwards. The bit belongs to the first byte at
// the offset. The length may be at most 4, the size of the local buffer, and the caller must have
// checked that there is an image.
Enum_ToolCfgResult OvikToolCfg::writeToolCfgFlagBytes(IKNestConnection* pConn, int iOffset, int iLength,
                                                      int iBit, bool bSet)
{
    quint8* pFlags = m_pImage + TOOL_CFG + iOffset;
    setBit(pFlags[0], iBit, bSet);
    // A copy is converted so that the image stays in host form. Setting host bit 6 (0x40) in an
    // otherwise empty byte sends 0x02. Reversing the bits byte by byte is what convertToolCfgBytes
    // does to these fields, so the checksum computed later covers the same bytes.
    quint8 aucToolForm[4] = {};
    std::memcpy(aucToolForm, pFlags, iLength);
    for (int i = 0; i < iLength; ++i)
    {
        reverseBits8(aucToolForm + i);
    }
    return transfertData(pConn, false, address(TOOL_CFG + iOffset), static_cast<quint16>(iLength),
                         aucToolForm);
}

// Runs the steps in the order given and stops at the first one that fails, returning its code; the
// remaining steps are not started. The lambdas passed in capture by reference, which holds because
// they are finished before the calling method returns.
Enum_ToolCfgResult OvikToolCfg::runSteps(std::initializer_list<std::function<Enum_ToolCfgResult()>> steps)
{
    for (const std::function<Enum_ToolCfgResult()>& step : steps)
    {
        const Enum_ToolCfgResult eResult = step();
        if (eResult != TOOLCFG_OK)
        {
            return eResult;
        }
    }
    return TOOLCFG_OK;
}

// Writes the low iWidth bytes of the value, most significant first; the width must be 1 to 4. For
// 0x1234 the buffer is 00 00 12 34, and a width of 2 starts at its third byte and sends 12 34.
Enum_ToolCfgResult OvikToolCfg::writeBigEndian(IKNestConnection* pConn, quint32 uiAddress, quint32 uiValue,
                                               int iWidth)
{
    quint8 aucValue[4];
    storeBigEndian32(aucValue, uiValue);
    return transfertData(pConn, false, uiAddress, static_cast<quint16>(iWidth), aucValue + 4 - iWidth);
}

// The flag goes first and the checksum last, since the checksum is computed from the image that
// the first step has changed. The configuration block in the image has to be in host form and
// match the tool.
Enum_ToolCfgResult OvikToolCfg::writeMaintenanceAlert(IKNestConnection* pConn, bool bEnable)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    return runSteps({[&] {
                         return writeToolCfgFlagBytes(pConn, CFG_TOOL_CONFIGURATION, 4,
                                                      CFG_MAINTENANCE_ALERT_BIT, bEnable);
                     },
                     [&] { return writeToolCfgChecksum(pConn); }});
}

// The enabling bit lives in the configuration block and the date in the application zone, so one
// call touches two blocks and has to renew both checksums. The two checksum steps come last, when
// both image blocks hold the new content.
Enum_ToolCfgResult OvikToolCfg::writeMaintenanceDate(IKNestConnection* pConn, bool bEnable,
                                                     const QByteArray& bcdDate)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    // Refused before the first step, so a date of the wrong length changes neither the image nor
    // the tool.
    if (bcdDate.size() != 3)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "a date takes 3 bytes, not" << bcdDate.size();
        return TOOLCFG_ERROR;
    }
    quint8* pDate = m_pImage + APPLICATION_ZONE + ZONE_MAINTENANCE_DATE;
    return runSteps({[&] {
                         return writeToolCfgFlagBytes(pConn, CFG_EXTRA_CONFIGURATION, 2,
                                                      CFG_MAINTENANCE_DATE_BIT, bEnable);
                     },
                     [&]
                     {
                         // The three date bytes are the same in host and tool form, so they can be
                         // sent straight from the image.
                         std::memcpy(pDate, bcdDate.constData(), 3);
                         return transfertData(pConn, false, ZONE_MAINTENANCE_DATE_ADDRESS, 3, pDate);
                     },
                     [&] { return writeToolCfgChecksum(pConn); },
                     [&] { return writeApplicationZoneChecksum(pConn); }});
}

// Same pattern as writeMaintenanceDate: bit in one block, value in the other, then both checksums.
// The value is stored and sent even when the bit is being cleared.
Enum_ToolCfgResult OvikToolCfg::writeMaintenanceCounter(IKNestConnection* pConn, bool bEnable,
                                                        quint32 uiValue)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    return runSteps({[&] {
                         return writeToolCfgFlagBytes(pConn, CFG_EXTRA_CONFIGURATION, 2,
                                                      CFG_MAINTENANCE_COUNTER_BIT, bEnable);
                     },
                     [&]
                     {
                         // The image keeps the host form and the tool gets the opposite order:
                         // 250000 (0x0003D090) is stored as 90 D0 03 00 and sent as 00 03 D0 90.
                         // Storing it big-endian here would make the checksum step, which swaps
                         // the field, put a wrong number into the image.
                         storeLittleEndian32(m_pImage + APPLICATION_ZONE + ZONE_MAINTENANCE_COUNTER, uiValue);
                         return writeBigEndian(pConn, ZONE_MAINTENANCE_COUNTER_ADDRESS, uiValue, 4);
                     },
                     [&] { return writeToolCfgChecksum(pConn); },
                     [&] { return writeApplicationZoneChecksum(pConn); }});
}

// Counterpart of writeToolCfgFlagBytes for the zone's single flag byte. It relies on its callers
// for the image check and for the checksum that has to follow.
Enum_ToolCfgResult OvikToolCfg::writeApplicationZoneFlagBit(IKNestConnection* pConn, int iBit, bool bSet)
{
    quint8& ucFlags = m_pImage[APPLICATION_ZONE + ZONE_FLAGS];
    setBit(ucFlags, iBit, bSet);
    // Sent in tool form, as the full zone write sends it, so that the zone
    // checksum written afterwards covers the byte the tool holds.
    quint8 ucToolForm = ucFlags;
    reverseBits8(&ucToolForm);
    return transfertData(pConn, false, ZONE_FLAGS_ADDRESS, 1, &ucToolForm);
}

// Sets bit 0, sends the 16-bit setting, then renews the zone checksum. The setting is written
// whether the bit is set or cleared. In tool form host bit 0 is 0x80.
Enum_ToolCfgResult OvikToolCfg::writeApplicationZoneFlag0(IKNestConnection* pConn, bool bSet, quint16 usValue)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    return runSteps({[&] { return writeApplicationZoneFlagBit(pConn, 0, bSet); },
                     [&]
                     {
                         storeLittleEndian16(m_pImage + APPLICATION_ZONE + ZONE_SETTING, usValue);
                         return writeBigEndian(pConn, ZONE_SETTING_ADDRESS, usValue, 2);
                     },
                     [&] { return writeApplicationZoneChecksum(pConn); }});
}

// Affects bit 1 only, which is 0x40 in tool form; the setting that goes with bit 0 is not
// rewritten.
Enum_ToolCfgResult OvikToolCfg::writeApplicationZoneFlag1(IKNestConnection* pConn, bool bSet)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    return runSteps({[&] { return writeApplicationZoneFlagBit(pConn, 1, bSet); },
                     [&] { return writeApplicationZoneChecksum(pConn); }});
}

// Fills the caller's buffer, which must hold APPLICATION_ZONE_SIZE bytes, and leaves the zone in
// tool form. The image, its status and the checksum verdict are not involved, so a zone with a
// wrong checksum is accepted and gets a right one when the caller writes it back.
Enum_ToolCfgResult OvikToolCfg::readToolApplicationZone(IKNestConnection* pConn, quint8* pZone)
{
    return transfertData(pConn, true, address(APPLICATION_ZONE), APPLICATION_ZONE_SIZE, pZone);
}

Enum_ToolCfgResult OvikToolCfg::writeComment(IKNestConnection* pConn, const QByteArray& comment)
{
    // The comment is covered by the zone checksum: read the tool's zone, put the
    // comment in it and write the comment and the checksum that now covers it.
    // The image is not used.
    quint8 aucZone[APPLICATION_ZONE_SIZE] = {};
    // The text's field, and the comment date after it when the area given holds one.
    const int iSize = comment.size() >= ZONE_COMMENT_AREA_SIZE ? ZONE_COMMENT_AREA_SIZE : ZONE_COMMENT_SIZE;
    // The captured size decides how much is sent: 41 bytes for a text alone, 49 when at least 49
    // bytes were given, and anything longer is cut there. The checksum always covers the first 74
    // bytes of the zone just read, so the fields that are not sent still enter the sum with the
    // tool's own values.
    return runSteps(
        {[&] { return readToolApplicationZone(pConn, aucZone); },
         [&]
         {
             // A shorter comment is padded with zero bytes; without a date the tool's stays.
             std::memset(aucZone, 0, ZONE_COMMENT_SIZE);
             std::memcpy(aucZone, comment.constData(), qMin(comment.size(), iSize));
             storeChecksum(aucZone, 0, ZONE_CHECKSUM, ZONE_CHECKSUM);
             return transfertData(pConn, false, address(APPLICATION_ZONE), static_cast<quint16>(iSize),
                                  aucZone);
         },
         [&] { return transfertData(pConn, false, ZONE_CHECKSUM_ADDRESS, 2, aucZone + ZONE_CHECKSUM); }});
}

// Sets the sub counter to the given value, stamps it with today's date and clears the alert flag
// in the sub-counter table. The zone bytes stay in tool form from reading to writing, so no
// conversion is needed at any step.
Enum_ToolCfgResult OvikToolCfg::resetSubCounter(IKNestConnection* pConn, quint32 uiValue)
{
    // Both reads come first: a tool whose table or zone cannot be read gets no
    // write. The zone fields written are covered by the zone checksum, which is
    // rewritten from the tool's own zone. The image is not used.
    quint8 aucTable[SUB_COUNTER_TABLE_SIZE] = {};
    quint8 aucZone[APPLICATION_ZONE_SIZE] = {};
    const QByteArray date = OvikUtils::dateToBcd(QDate::currentDate());
    return runSteps(
        {[&]
         { return transfertData(pConn, true, address(SUB_COUNTER_TABLE), SUB_COUNTER_TABLE_SIZE, aucTable); },
         [&] { return readToolApplicationZone(pConn, aucZone); },
         [&]
         {
             // Stored big-endian because this buffer is in tool form; 1000 becomes 00 00 03 E8.
             // Value and date have to be in place before the checksum is computed, although each
             // of the three goes out in a transfer of its own.
             storeBigEndian32(aucZone + ZONE_SUB_COUNTER, uiValue);
             std::memcpy(aucZone + ZONE_SUB_COUNTER_DATE, date.constData(), qMin(date.size(), 3));
             storeChecksum(aucZone, 0, ZONE_CHECKSUM, ZONE_CHECKSUM);
             return transfertData(pConn, false, ZONE_SUB_COUNTER_ADDRESS, 4, aucZone + ZONE_SUB_COUNTER);
         },
         [&] {
             return transfertData(pConn, false, ZONE_SUB_COUNTER_DATE_ADDRESS, 3,
                                  aucZone + ZONE_SUB_COUNTER_DATE);
         },
         [&] { return transfertData(pConn, false, ZONE_CHECKSUM_ADDRESS, 2, aucZone + ZONE_CHECKSUM); },
         [&]
         {
             // The first entry in use loses its alert flag and gets its checksum again.
             for (int i = 0; i < SUB_COUNTER_ENTRY_COUNT; ++i)
             {
                 // Unlike the block checksums, this one is stored low byte first. An entry 03 21
                 // becomes 03 01 once the flag 0x20 is cleared; the sum is 4, its complement
                 // 0xFFFB, stored as FB FF. If no entry is in use, the table goes back as it was
                 // read.
                 quint8* pEntry = aucTable + 4 * i;
                 if (pEntry[0] != 0)
                 {
                     pEntry[1] = static_cast<quint8>(pEntry[1] & ~SUB_COUNTER_ALERT_BIT);
                     storeLittleEndian16(pEntry + 2, invertedSum16(pEntry, 2));
                     break;
                 }
             }
             return transfertData(pConn, false, address(SUB_COUNTER_TABLE), SUB_COUNTER_TABLE_SIZE, aucTable);
         }});
}

// There is no default case in the switch, so a compiler can warn when a new result code is not
// handled; a value outside the enumeration falls through to "N/A".
QString OvikToolCfg::resultToString(Enum_ToolCfgResult eResult)
{
    switch (eResult)
    {
    case TOOLCFG_OK:
        return "Ok";
    case TOOLCFG_ERROR:
        return "Error";
    case TOOLCFG_CHECKSUM_ERROR:
        return "Checksum error";
    case TOOLCFG_READ_KNEST_ERROR:
        return "Read knest error";
    case TOOLCFG_WRITE_KNEST_ERROR:
        return "Write knest error";
    case TOOLCFG_FILE_RW_ERROR:
        return "File R/W error";
    }
    return "N/A";
}

// Fills the list in the order of the sections: INI_SECTION_SIZES cuts it by position, 8 + 10 + 16
// + 17 + 1 = 52 entries. Adding, removing or moving an entry means adjusting those sizes, or later
// entries slide into the wrong section. The labels are the keys in the file, so changing one
// changes the format. Without an image the list stays as it was passed in.
void OvikToolCfg::buildIniEntries(QList<IniEntry>& entries)
{
    const e2p_Tool_Cfg_t* pCfg = getToolCfg();
    const e2p_Tool_Cfg_Ext_t* pExt = getToolExtCfg();
    if (pCfg == nullptr || pExt == nullptr)
    {
        return;
    }
    const auto hex32 = [](quint32 uiValue) { return QString::asprintf("%08X", uiValue); };
    const auto hex16 = [](quint16 usValue)
    { return QString::asprintf("%04X", static_cast<unsigned>(usValue)); };
    const auto hex8 = [](quint8 ucValue)
    { return QString::asprintf("%02X", static_cast<unsigned>(ucValue)); };
    const auto add = [&entries](const char* pcLabel, const QString& sValue) {
        entries.append({QString::fromLatin1(pcLabel), sValue});
    };

    add("OK Green LED", hex32(pCfg->uiOkGreenLed));
    add("OK Red LED", hex32(pCfg->uiOkRedLed));
    add("NOK Green LED", hex32(pCfg->uiNokGreenLed));
    add("NOK Red LED", hex32(pCfg->uiNokRedLed));
    add("Error green LED", hex32(pCfg->uiErrorGreenLed));
    add("Error Red LED", hex32(pCfg->uiErrorRedLed));
    add("Low battery Green LED", hex32(pCfg->uiLowBatteryGreenLed));
    add("Low battery Red LED", hex32(pCfg->uiLowBatteryRedLed));

    add("OK buzzer", hex32(pCfg->uiOkBuzzer));
    add("NOK buzzer", hex32(pCfg->uiNokBuzzer));
    add("Error buzzer", hex32(pCfg->uiErrorBuzzer));
    add("Low battery buzzer", hex32(pCfg->uiLowBatteryBuzzer));
    // The flag fields are byte arrays, so they are assembled explicitly, the first byte lowest. A
    // maintenance alert, bit 6 of the first byte, therefore shows as 00000040.
    add("Tool configuration", hex32(loadLittleEndian32(pCfg->aucToolConfiguration)));
    add("Applicable firmware", lowerHexBytes(pCfg->aucApplicableFirmware, 4));
    add("Unscrewing speed", hex16(pCfg->usUnscrewingSpeed));
    add("Extra tool configuration", hex16(loadLittleEndian16(pCfg->aucExtraToolConfiguration)));
    add("Maximum tool speed", hex16(pCfg->usMaxToolSpeed));
    add("Current time product", hex16(pCfg->usCurrentTimeProduct));

    add("Overload temperature", hex16(pCfg->usOverloadTemperature));
    add("Startup speed", hex16(pCfg->usStartupSpeed));
    add("Pretightening", hex16(pCfg->usPretightening));
    add("Tightening speed", hex16(pCfg->usTighteningSpeed));
    add("Startup time", hex16(pCfg->usStartupTime));
    add("Acceleration time", hex16(pCfg->usAccelerationTime));
    add("Maximum ON time", hex16(pCfg->usMaxOnTime));
    add("Decelaration time", hex16(pCfg->usDecelerationTime));
    add("Time betwen two tightenings", hex16(pCfg->usTimeBetweenTightenings));
    add("End of cycle wait time", hex16(pCfg->usEndOfCycleWaitTime));
    add("Gauge delay", hex16(pCfg->usGaugeDelay));
    add("Reverse ON/OFF time", hex16(pCfg->usReverseOnOffTime));
    add("Reverse to forward mode time", hex16(pCfg->usReverseToForwardTime));
    add("Delay before standby", hex16(pCfg->usDelayBeforeStandby));
    add("End of tightening light time", hex16(pCfg->usEndOfTighteningLightTime));
    add("Reporting standby", hex16(pCfg->usReportingStandby));

    add("Coordinator scan interval", hex16(pCfg->usCoordinatorScanInterval));
    add("Minimum angle for OK tightening", hex16(pCfg->usMinAngleOk));
    add("Maximum angle for OK tightening", hex16(pCfg->usMaxAngleOk));
    add("Loosening speed", hex16(pCfg->usLooseningSpeed));
    add("Angle head gearbox ratio", hex8(pCfg->ucAngleHeadGearboxRatio));
    add("Tool type", hex8(pCfg->ucToolType));
    add("Max loosening angle", hex16(pCfg->usMaxLooseningAngle));
    // Widened with its sign: a negative threshold takes eight digits.
    add("Clutch slope rising threshold",
        QString::asprintf("%04X",
                          static_cast<unsigned>(static_cast<qint32>(pCfg->sClutchSlopeRisingThreshold))));
    add("Gearbox ratio", hex16(pCfg->usGearboxRatio));
    add("Minimum tool speed", hex16(pCfg->usMinToolSpeed));
    add("Number of tightening by cycle", hex8(pCfg->ucTighteningsByCycle));
    add("End of pretightening current", hex8(pCfg->ucEndOfPretighteningCurrent));
    add("Pretightening turns", hex8(pCfg->ucPretighteningTurns));
    add("Start current time", hex8(pCfg->ucStartCurrentTime));
    add("Tool serial number", getToolSerialNumber());
    add("Unscrewing angle", hex16(pCfg->usUnscrewingAngle));
    add("Configuration revision", hex16(pCfg->usConfigurationRevision));

    // One value made of five parts run together, always 12 hexadecimal digits: four for the 16-bit
    // field and two for each of the four bytes that follow.
    add("Tool extended configuration", hex16(pExt->usHundredths) + hex8(pExt->ucSetting6) +
                                           hex8(pExt->ucSetting7) + hex8(pExt->ucSetting8) +
                                           hex8(pExt->ucFlags));
}

// The section index starts at 0, the number in the heading at 1. With fewer entries than expected
// the section is cut short, down to a heading alone, instead of reading past the list.
void OvikToolCfg::writeIniSection(QTextStream& stream, const QList<IniEntry>& entries, int iSection)
{
    const int iSectionCount = static_cast<int>(sizeof(INI_SECTION_SIZES) / sizeof(INI_SECTION_SIZES[0]));
    if (iSection < 0 || iSection >= iSectionCount)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "no section" << iSection;
        return;
    }
    // Index of the section's first entry, the sum of the sizes before it. Section 2 starts at 8 +
    // 10 = 18, the "Overload temperature" entry, and runs to 33.
    int iFirst = 0;
    for (int i = 0; i < iSection; ++i)
    {
        iFirst += INI_SECTION_SIZES[i];
    }
    stream << "[trame" << (iSection + 1) << "]\r\n";
    for (int i = iFirst; i < iFirst + INI_SECTION_SIZES[iSection] && i < entries.size(); ++i)
    {
        stream << entries.at(i).sLabel << '=' << entries.at(i).sValue << "\r\n";
    }
}

// Shared end of both exports. The caller supplies the message for a file that cannot be opened,
// while a failed write is logged with the reason that replaceFile gave. Both cases return the same
// file error, so only the log tells them apart.
Enum_ToolCfgResult OvikToolCfg::replaceExportFile(const char* pcFuncInfo, const QString& sFileName,
                                                  const QByteArray& content, const QString& sOpenFailure)
{
    QString sError;
    switch (FileUtils::replaceFile(sFileName, content, false, &sError))
    {
    case FileUtils::FILE_REPLACED:
        return TOOLCFG_OK;
    case FileUtils::FILE_NOT_OPENED:
        qWarning().noquote() << shortFuncInfo(pcFuncInfo) << sOpenFailure;
        break;
    case FileUtils::FILE_NOT_WRITTEN:
        qWarning().noquote() << shortFuncInfo(pcFuncInfo) << "failed to write file" << quotedText(sFileName)
                             << sError;
        break;
    }
    return TOOLCFG_FILE_RW_ERROR;
}

Enum_ToolCfgResult OvikToolCfg::writeIniFile(const QString& sFileName)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    QList<IniEntry> entries;
    buildIniEntries(entries);
    // Line ends are written as they stand: the file is written without text mode.
    QByteArray content;
    QTextStream stream(&content, QIODevice::WriteOnly);
    stream.setCodec("ISO-8859-1");
    for (int i = 0; i < static_cast<int>(sizeof(INI_SECTION_SIZES) / sizeof(INI_SECTION_SIZES[0])); ++i)
    {
        writeIniSection(stream, entries, i);
    }
    // The text stream buffers its output; without the flush the byte array could still lack the
    // end of the text when it is written to the file.
    stream.flush();
    return replaceExportFile(Q_FUNC_INFO, sFileName, content, "Erreur ouverture : " + quotedText(sFileName));
}

// Puts the same label and value pairs as the INI export into the debug log, one per line and
// without section headings.
void OvikToolCfg::dumpIniEntries()
{
    QList<IniEntry> entries;
    buildIniEntries(entries);
    QString sText;
    for (const IniEntry& entry : entries)
    {
        sText += entry.sLabel + '\t' + entry.sValue + '\n';
    }
    qDebug().noquote() << sText;
}

// Builds one S3 record: type, count, 32-bit address, 16 data bytes, checksum. The count covers
// what follows it: 4 + 16 + 1 = 21, or 0x15. The pointer must have 16 readable bytes behind it.
QString OvikToolCfg::sRecordLine(quint32 uiAddress, const quint8* pData)
{
    const quint8 ucCount = 4 + SRECORD_DATA_SIZE + 1;
    quint8 ucSum = ucCount;
    // Adds the four address bytes; the cast keeps only the lowest byte of each shifted sum, and
    // their order does not matter for a sum. Address 0x10000000 with 16 zero bytes gives 0x15 +
    // 0x10 = 0x25 and the checksum 0xDA.
    for (int i = 0; i < 4; ++i)
    {
        ucSum = static_cast<quint8>(ucSum + (uiAddress >> (8 * i)));
    }
    QString sLine = QString::asprintf("S3%02X%08X", ucCount, uiAddress);
    for (int i = 0; i < SRECORD_DATA_SIZE; ++i)
    {
        sLine += QString::asprintf("%02X", pData[i]);
        ucSum = static_cast<quint8>(ucSum + pData[i]);
    }
    sLine += QString::asprintf("%02X", static_cast<quint8>(~ucSum));
    return sLine;
}

// The records are first built completely in memory and the image is back in host form before the
// file is touched. A successful export leaves the newly computed configuration checksums in the
// image.
Enum_ToolCfgResult OvikToolCfg::writeSRecordFile(const QString& sFileName)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    // Taken before the conversion and the checksum computation, since converting back would not
    // undo the new checksums.
    const QByteArray before(reinterpret_cast<const char*>(m_pImage), IMAGE_SIZE);
    // The file holds the memory as the tool stores it, checksums included.
    convertImage(false);
    computeToolCfgChecksum();
    computeToolExtCfgChecksum();
    QByteArray text;
    for (int iOffset = 0; iOffset < IMAGE_SIZE; iOffset += SRECORD_DATA_SIZE)
    {
        text += sRecordLine(address(iOffset), m_pImage + iOffset).toLatin1();
        text += "\r\n";
    }
    // Back to host form, so that the image stays usable after an export.
    convertImage(true);
    const Enum_ToolCfgResult eResult =
        replaceExportFile(Q_FUNC_INFO, sFileName, text, "cannot open file " + quotedText(sFileName));
    if (eResult != TOOLCFG_OK)
    {
        // A failed export leaves the image as it found it.
        std::memcpy(m_pImage, before.constData(), IMAGE_SIZE);
    }
    return eResult;
}

// Returns the record type and fills the list with the count byte and the bytes it announces, the
// checksum last, so the list has one byte more than the count. Digits that are missing or not
// hexadecimal are taken as 0; readSRecordFile therefore calls isSRecordLineComplete first. A type
// that is not a digit is returned as 0.
int OvikToolCfg::parseSRecordLine(const QString& sLine, QList<quint8>& bytes)
{
    bytes.clear();
    int iType = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a
    // meaningless number; the limit of 128 leaves 0 to 9.
    if (sLine.size() > 1 && sLine.at(1).isDigit() && sLine.at(1).unicode() < 128)
    {
        iType = sLine.at(1).unicode() - '0';
    }
    const int iCount = qMax(hexPair(sLine, 2), 0);
    bytes.append(static_cast<quint8>(iCount));
    for (int i = 0; i < iCount; ++i)
    {
        bytes.append(static_cast<quint8>(qMax(hexPair(sLine, 4 + 2 * i), 0)));
    }
    return iType;
}

// The checksum byte is the complement of the sum of the others, so adding all of them, checksum
// included, gives 0xFF. With 0x25 and 0xDA from a correct record the sum is exactly that.
bool OvikToolCfg::isSRecordChecksumValid(const QList<quint8>& bytes)
{
    if (bytes.isEmpty())
    {
        return false;
    }
    quint8 ucSum = 0;
    for (quint8 ucByte : bytes)
    {
        ucSum = static_cast<quint8>(ucSum + ucByte);
    }
    return ucSum == 0xFF;
}

// True when the count and every byte it announces are present as digit pairs. Characters beyond
// the announced length are not looked at, and the record type is not judged here.
bool OvikToolCfg::isSRecordLineComplete(const QString& sLine)
{
    const int iCount = hexPair(sLine, 2);
    if (iCount < 0)
    {
        return false;
    }
    for (int i = 0; i < iCount; ++i)
    {
        if (hexPair(sLine, 4 + 2 * i) < 0)
        {
            return false;
        }
    }
    return true;
}

// Incomplete lines, wrong checksums and a file without a usable record end the import with
// TOOLCFG_CHECKSUM_ERROR; records outside the image are only logged and skipped. On success the
// optional bit array gets one bit per image byte, set where a record supplied it; on failure it is
// not written. The block statuses of the last read from the tool are not updated.
Enum_ToolCfgResult OvikToolCfg::readSRecordFile(const QString& sFileName, QBitArray* pCovered)
{
    if (!hasImage(Q_FUNC_INFO))
    {
        return TOOLCFG_ERROR;
    }
    QFile file(sFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "cannot open file" << quotedText(sFileName);
        return TOOLCFG_FILE_RW_ERROR;
    }
    // Records go into a tool-form copy of the image, which replaces the image
    // only once the whole file has been read: a bad record changes nothing, and
    // bytes that no record covers keep their content.
    QByteArray staging(reinterpret_cast<const char*>(m_pImage), IMAGE_SIZE);
    quint8* pStaging = reinterpret_cast<quint8*>(staging.data());
    convertImageBytes(pStaging, false);

    QTextStream stream(&file);
    stream.setCodec("ISO-8859-1");
    int iLineNumber = 0;
    int iRecordsTaken = 0;
    QBitArray covered(IMAGE_SIZE);
    QList<quint8> bytes;
    while (!stream.atEnd())
    {
        QString sLine = stream.readLine();
        ++iLineNumber;
        // readLine removes the line end but not blanks or tabs before it, so they are cut here.
        while (!sLine.isEmpty() && sLine.back().isSpace())
        {
            sLine.chop(1);
        }
        if (!sLine.startsWith('S'))
        {
            continue;
        }
        // Asked before parsing, because the parser replaces missing digits with 0 and a shortened
        // line could then no longer be recognised, above all when the checksum test is switched
        // off.
        if (!isSRecordLineComplete(sLine))
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "incomplete S-record at line" << iLineNumber
                                 << "of" << quotedText(sFileName);
            return TOOLCFG_CHECKSUM_ERROR;
        }
        const int iType = parseSRecordLine(sLine, bytes);
        if (m_bSRecordChecksumCheck && !isSRecordChecksumValid(bytes))
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "wrong S-record checksum at line"
                                 << iLineNumber << "of" << quotedText(sFileName);
            return TOOLCFG_CHECKSUM_ERROR;
        }
        // Only S3 records, the kind with a four-byte address, carry data into the image. Other
        // types are skipped, but not before their length and, if enabled, their checksum have been
        // tested.
        if (iType != 3)
        {
            continue;
        }
        // Count byte, four address bytes, the data, the checksum byte.
        const int iDataSize = bytes.size() - 6;
        // Stays negative when the record is too short to hold an address, so that the range test
        // below rejects it together with addresses in front of the image. The 64-bit type keeps an
        // address below the base from wrapping to a large positive offset.
        qint64 llOffset = -1;
        if (bytes.size() >= 6)
        {
            const quint32 uiAddress = (static_cast<quint32>(bytes.at(1)) << 24) |
                                      (static_cast<quint32>(bytes.at(2)) << 16) |
                                      (static_cast<quint32>(bytes.at(3)) << 8) | bytes.at(4);
            llOffset = static_cast<qint64>(uiAddress) - BASE_ADDRESS;
        }
        // A record has to fit completely: one that only partly overlaps the image is left out as a
        // whole, not clipped. A record without data bytes is treated the same way.
        if (llOffset < 0 || iDataSize <= 0 || llOffset + iDataSize > IMAGE_SIZE)
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "S-record outside the image ignored at line"
                                 << iLineNumber << "of" << quotedText(sFileName);
            continue;
        }
        for (int i = 0; i < iDataSize; ++i)
        {
            // Data starts behind the count and the four address bytes, at index 5. With a count of
            // 21 the list has 22 bytes, 22 - 6 = 16 of them data. If two records cover the same
            // byte, the later one wins.
            pStaging[llOffset + i] = bytes.at(5 + i);
            covered.setBit(static_cast<int>(llOffset) + i);
        }
        ++iRecordsTaken;
    }
    // A file without one record of the image holds no configuration: it is refused as a bad one.
    if (iRecordsTaken == 0)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "no S-record of the image in"
                             << quotedText(sFileName);
        return TOOLCFG_CHECKSUM_ERROR;
    }
    convertImageBytes(pStaging, true);
    // The first change of the real image, made after every check has passed; all earlier returns
    // leave it untouched.
    std::memcpy(m_pImage, pStaging, IMAGE_SIZE);
    if (pCovered != nullptr)
    {
        *pCovered = covered;
    }
    return TOOLCFG_OK;
}
