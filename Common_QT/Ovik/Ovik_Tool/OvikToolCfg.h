#pragma once

#include "Enum_ToolCfgResult.h"
#include "ToolCfgBlocks.h"

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class IKNestConnection;
class QTextStream;

// PC-side copy of a tool's 2048-byte configuration memory (the image), with
// typed access to its blocks, their transfer through the dock and the S-record
// and INI exports. The image holds every block in host form between operations.
// Owns the image; only points to the dock connection it is given. GUI thread.
class OvikToolCfg : public QObject
{
    Q_OBJECT

public:
    // Checksum status of a block after its last read.
    enum BlockStatus
    {
        STATUS_NOT_READ = 0,
        STATUS_VALID = 1,
        STATUS_INVALID = 2
    };

    // One line of the INI export: label and hexadecimal value.
    struct IniEntry
    {
        QString sLabel;
        QString sValue;
    };

    explicit OvikToolCfg(QObject* parent = nullptr);
    ~OvikToolCfg() override;
    OvikToolCfg(const OvikToolCfg&) = delete;
    OvikToolCfg& operator=(const OvikToolCfg&) = delete;

    // Blocks (pointers into the image, host form); null when the image is missing
    // or the index is outside the block list.
    e2p_Tool_Cfg_t* getToolCfg();
    e2p_Tool_Cfg_Ext_t* getToolExtCfg();
    e2p_Fastening_Counter_t* getToolFasteningCounter(int iIndex);
    e2p_Total_Counter_t* getToolTotalCounter();
    e2p_Tightening_Status_t* getTighteningStatus(int iIndex);
    e2p_Application_Zone_t* getApplicationZone();

    // Derived values.
    quint32 readToolCounter();
    quint32 readToolOKCounter();
    quint32 getMaxFasteningCounter();
    int isWifiCardEnabled();
    quint8 getToolType();
    static QString modelName(quint16 usToolType);
    QString getModelName();
    QString getApplicableFirmware();
    QString getToolSerialNumber();
    void setToolSerialNumber(const QString& sSerialNumber);
    QString getConfigurationRevision();

    // Raw image access; a range outside the image is refused (false).
    bool readImageBytes(int iOffset, quint8 ucLength, quint8* pDestination) const;
    bool writeImageBytes(int iOffset, quint8 ucLength, const quint8* pSource);

    void setFirmwareMajorVersion(int iVersion);
    int getFirmwareMajorVersion() const { return m_iFirmwareMajorVersion; }

    int getToolCfgStatus() const { return m_iToolCfgStatus; }
    int getToolExtCfgStatus() const { return m_iToolExtCfgStatus; }
    int getToolFasteningCounterStatus() const { return m_iFasteningCounterStatus; }
    int getToolTotalCounterStatus() const { return m_iTotalCounterStatus; }
    int getApplicationZoneStatus() const { return m_iApplicationZoneStatus; }

    // Conversions between host form and tool form. All but the extended
    // configuration are their own inverse.
    void convertToolCfg();
    void convertToolExtCfg(bool bToHost);
    void convertToolFasteningCounters();
    void convertToolTotalCounter();
    void convertApplicationZone();
    void convertTighteningStatuses();
    void convertImage(bool bToHost);

    // Checksums; the block must be in tool form.
    void computeToolCfgChecksum();
    void computeToolExtCfgChecksum();
    void computeToolFasteningCounterChecksum(int iIndex);
    void computeToolTotalCounterChecksum();
    void computeApplicationZoneChecksum();
    bool isToolCfgChecksumValid();
    bool isToolExtCfgChecksumValid();
    bool isToolFasteningCounterChecksumValid();
    bool isToolTotalCounterChecksumValid();
    bool isApplicationZoneChecksumValid();
    static quint32 blockChecksum(const quint8* pBytes, int iLength);

    // Byte operations, in place.
    static void swap16(quint8* pValue);
    static void swap32(quint8* pValue);
    static void reverseBits8(quint8* pValue);
    static void reverseBits16(quint8* pValue);
    static void reverseBits32(quint8* pValue);
    static void swapBits(quint8& ucByte, int iFirstBit, int iSecondBit);

    // Transfers with a docked tool. Every request addresses the main board;
    // reads address the configuration bank.
    Enum_ToolCfgResult transfertData(IKNestConnection* pConn, bool bRead, const quint32& uiAddress,
                                     const quint16& usLength, quint8* pBuffer);
    Enum_ToolCfgResult readToolCfg(IKNestConnection* pConn);
    Enum_ToolCfgResult writeToolCfg(IKNestConnection* pConn);
    Enum_ToolCfgResult readToolExtCfg(IKNestConnection* pConn);
    Enum_ToolCfgResult writeToolExtCfg(IKNestConnection* pConn);
    Enum_ToolCfgResult readToolFasteningCounter(IKNestConnection* pConn);
    Enum_ToolCfgResult writeToolFasteningCounter(IKNestConnection* pConn, bool bReset);
    Enum_ToolCfgResult readToolTotalCounter(IKNestConnection* pConn);
    Enum_ToolCfgResult writeToolTotalCounter(IKNestConnection* pConn, bool bReset);
    Enum_ToolCfgResult readApplicationZone(IKNestConnection* pConn);
    Enum_ToolCfgResult writeApplicationZone(IKNestConnection* pConn);
    Enum_ToolCfgResult readToolResults(IKNestConnection* pConn);
    Enum_ToolCfgResult readToolCfgAndApplicationZone(IKNestConnection* pConn);

    // Writes of single fields of the docked tool, each followed by the checksums
    // that cover it; the first failing step ends the operation.
    // The comment area as OvikUtils::commentAreaBytes gives it: the comment field (zone
    // bytes 0-40) and, when the area holds one, the comment date after it (41-48); without
    // it the tool keeps its date.
    Enum_ToolCfgResult writeComment(IKNestConnection* pConn, const QByteArray& comment);
    Enum_ToolCfgResult resetSubCounter(IKNestConnection* pConn, quint32 uiValue);
    Enum_ToolCfgResult writeToolCfgChecksum(IKNestConnection* pConn);
    Enum_ToolCfgResult writeApplicationZoneChecksum(IKNestConnection* pConn);
    // The alert switch and its two triggers go to the bits that the tool transfer's
    // Read and full Write use.
    Enum_ToolCfgResult writeMaintenanceAlert(IKNestConnection* pConn, bool bEnable);
    // `bcdDate`: day, month, year modulo 100, two BCD digits each.
    Enum_ToolCfgResult writeMaintenanceDate(IKNestConnection* pConn, bool bEnable, const QByteArray& bcdDate);
    Enum_ToolCfgResult writeMaintenanceCounter(IKNestConnection* pConn, bool bEnable, quint32 uiValue);
    Enum_ToolCfgResult writeApplicationZoneFlag0(IKNestConnection* pConn, bool bSet, quint16 usValue);
    Enum_ToolCfgResult writeApplicationZoneFlag1(IKNestConnection* pConn, bool bSet);

    static QString resultToString(Enum_ToolCfgResult eResult);

    // Exports and import of the image. An export replaces its file only once the
    // whole text is written: on a failure the old file and the image stay as they were.
    void buildIniEntries(QList<IniEntry>& entries);
    Enum_ToolCfgResult writeIniFile(const QString& sFileName);
    void dumpIniEntries();
    Enum_ToolCfgResult writeSRecordFile(const QString& sFileName);
    // With pCovered, a read that returns TOOLCFG_OK marks there the image offsets its
    // records gave (one bit an offset, IMAGE_SIZE bits).
    Enum_ToolCfgResult readSRecordFile(const QString& sFileName, QBitArray* pCovered = nullptr);
    static int parseSRecordLine(const QString& sLine, QList<quint8>& bytes);
    static bool isSRecordChecksumValid(const QList<quint8>& bytes);
    static void writeIniSection(QTextStream& stream, const QList<IniEntry>& entries, int iSection);

private:
    bool hasImage(const char* pcFuncInfo) const;
    bool isOldLayout() const;
    quint8* block(int iOffset, const char* pcFuncInfo) const;

    // Converts the bytes of one block in place between the two forms.
    static void convertToolCfgBytes(quint8* pBlock);
    static void convertToolExtCfgBytes(quint8* pBlock, bool bToHost);
    static void convertTighteningStatusBytes(quint8* pRecord);
    static void convertApplicationZoneBytes(quint8* pZone);
    static void convertCounterBytes(quint8* pCounter);
    static void convertImageBytes(quint8* pImage, bool bToHost);

    // Partial writes: sets or clears a host-form bit of the first of the configuration
    // flag bytes at `iOffset` and writes the `iLength` flag bytes to the tool in tool form.
    Enum_ToolCfgResult writeToolCfgFlagBytes(IKNestConnection* pConn, int iOffset, int iLength, int iBit,
                                             bool bSet);
    Enum_ToolCfgResult writeApplicationZoneFlagBit(IKNestConnection* pConn, int iBit, bool bSet);
    // Writes the low `iWidth` bytes of the value big-endian at a tool address.
    Enum_ToolCfgResult writeBigEndian(IKNestConnection* pConn, quint32 uiAddress, quint32 uiValue,
                                      int iWidth);
    // Runs the steps in order and stops at the first that fails.
    static Enum_ToolCfgResult runSteps(std::initializer_list<std::function<Enum_ToolCfgResult()>> steps);
    quint32 maxStatusCounter(bool bOkCounter, const char* pcFuncInfo);
    // Reads the docked tool's application zone (tool form) into `zone`.
    Enum_ToolCfgResult readToolApplicationZone(IKNestConnection* pConn, quint8* pZone);

    static bool isSRecordLineComplete(const QString& sLine);
    // Puts an export in place of the file as a whole; on any failure the old file stays.
    static Enum_ToolCfgResult replaceExportFile(const char* pcFuncInfo, const QString& sFileName,
                                                const QByteArray& content, const QString& sOpenFailure);
    static QString sRecordLine(quint32 uiAddress, const quint8* pData);

    quint8* m_pImage;
    int m_iFirmwareMajorVersion;
    int m_iToolCfgStatus;
    int m_iToolExtCfgStatus;
    int m_iFasteningCounterStatus;
    int m_iTotalCounterStatus;
    int m_iApplicationZoneStatus;
    bool m_bSRecordChecksumCheck;
};
