#pragma once

#include "OvikTool.h"
#include "OvikToolCfg.h"
#include "OvikToolFw.h"

#include <QBitArray>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class CKNestConnection;
class CmdUndoBase;
class QSerialPort;

// Base of every transfer between the program and a docked tool: owns the tool's
// document, configuration-memory image and firmware reader, follows the dock's tool
// status, answers the checks of the transfer machines and converts between the image
// and the document. The dock connection and serial port belong to the application
// object and are only pointed to. GUI thread only.
class ToolTransfer : public QObject
{
    Q_OBJECT

public:
    ToolTransfer(const QString& sToolIdentifier, const QString& sPortName, const QString& sLastPortName,
                 QObject* parent);
    ~ToolTransfer() override;
    ToolTransfer(const ToolTransfer&) = delete;
    ToolTransfer& operator=(const ToolTransfer&) = delete;

    // The application object's dock connection and port; null when there is none.
    CKNestConnection* getKNestConnection();
    QSerialPort* getSerialPort();

    bool isToolConnected();
    // The dock's tool status (1 connected, 5 disconnected): boot options and
    // synchronisation on a connect.
    void updateDeviceStatus(int iStatus);

    // Checks of the image against the document and the expected serial number.
    bool isToolTypeValid();
    bool isToolCompatible();
    bool isToolSerialNumberValid();

    // A result of the image's or the firmware reader's that says the dock's request got no
    // sound answer (both result sets use the same two codes).
    static bool isDockError(int iResult)
    {
        return iResult == TOOLCFG_READ_KNEST_ERROR || iResult == TOOLCFG_WRITE_KNEST_ERROR;
    }

    // What the tool held in the blocks a whole Write sends, as the last reads left them in
    // the image: equal texts for equal contents.
    QString heldFingerprint() const;

    // The tool's values in the image that no entry of the program can hold, each as its
    // name and code (an accessory code no accessory has); empty when a Read may store it.
    QStringList valuesNoEntryHolds();
    // Image to document and back.
    void updateDataFromToolCfg();
    void updateToolCfgFromData();
    // The same conversions on any document and image: what a Read takes from `toolCfg`
    // (zoneFieldsKept as m_zoneFieldsKept below) and what a whole Write puts into it, which
    // also leaves in `tool` what the tool then holds.
    static void imageToDocument(OvikToolCfg& toolCfg, OvikTool& tool, QStringList& zoneFieldsKept);
    static void documentToImage(OvikTool& tool, OvikToolCfg& toolCfg);
    // The 16-bit word the Write makes of a value: cut toward zero, kept to its low 16 bits.
    static quint16 wordOf(double value);
    // After an image to document: each field of the document that the image gives whose
    // image bytes are all outside `covered` (one bit an image offset) takes `entry`'s value
    // again, so a part of the image that nothing wrote leaves the document as it was.
    void keepFieldsOutside(const QBitArray& covered, const OvikToolFields& entry);

    // Hex dump of `data` to the debug log, 16 bytes a line, addressed from `address`.
    void printTable(QByteArray& data, quint32 address, QString label);

    // Why a transfer failed, when more can be said than that it failed: a text id that
    // the transfer emits through sg_failureReason before its failed outcome.
    static constexpr const char* kReasonUnreliableTool = "DCT_MOT_TOOL_DID_NOT_ANSWER_RELIABLY";
    static constexpr const char* kReasonConfigurationOnly = "DCT_MOT_WRITE_STOPPED_AFTER_CONFIGURATION_BLOCK";
    static constexpr const char* kReasonLastWriteUnfinished = "DCT_MOT_LAST_WRITE_TO_TOOL_DID_NOT_FINISH";
    static constexpr const char* kReasonZoneCut = "DCT_MOT_WRITE_STOPPED_IN_APPLICATION_ZONE";
    // A Write of an entry (%1) that the database no longer holds or that does not read.
    static constexpr const char* kReasonEntryNotLoaded =
        "DCT_MOT_WRITE_NOT_STARTED_ENTRY_PERCENT1_NOT_LOADED";
    // A Read of a tool whose last Write did not finish, into an entry that held nothing
    // but its type's defaults: what the tool holds is read in all the same.
    static constexpr const char* kReasonReadAfterUnfinishedWrite =
        "DCT_MOT_READ_TOOL_WHOSE_LAST_WRITE_DID_NOT_FINISH";
    // The same, when the Write was cut inside the tool's application zone (its checksum
    // fails): the zone's fields are read as the tool holds them; with the second, the
    // names (%1) of those out of their range, which keep the type's defaults.
    static constexpr const char* kReasonReadAfterUnfinishedWriteZoneDamaged =
        "DCT_MOT_READ_TOOL_WHOSE_LAST_WRITE_DID_NOT_FINISH_ZONE_DAMAGED";
    static constexpr const char* kReasonReadAfterUnfinishedWriteZoneDamagedDefaults =
        "DCT_MOT_READ_TOOL_WHOSE_LAST_WRITE_DID_NOT_FINISH_ZONE_DAMAGED_DEFAULTS";
    // A Read that stores nothing: the tool holds values (%1) that no entry can hold.
    static constexpr const char* kReasonValueNoEntryHolds =
        "DCT_MOT_NOTHING_READ_TOOL_HOLDS_PERCENT1_NO_ENTRY_HOLDS";
    // Refusals of a Write before its first block.
    static constexpr const char* kReasonWholeWriteFirst =
        "DCT_MOT_LAST_WRITE_DID_NOT_FINISH_WRITE_WHOLE_TOOL";
    static constexpr const char* kReasonMarkNotStored = "DCT_MOT_WRITE_NOT_STARTED_DATA_FOLDER_NOT_WRITABLE";
    // A Read that found a block whose checksum fails, by the block.
    static constexpr const char* kReasonChecksumConfiguration = "DCT_MOT_CHECKSUM_FAILED_CONFIGURATION_BLOCK";
    static constexpr const char* kReasonChecksumExtended = "DCT_MOT_CHECKSUM_FAILED_EXTENDED_CONFIGURATION";
    static constexpr const char* kReasonChecksumZone = "DCT_MOT_CHECKSUM_FAILED_APPLICATION_ZONE";
    static constexpr const char* kReasonChecksumCounters = "DCT_MOT_CHECKSUM_FAILED_COUNTERS";
    // The docked tool is of another type than the entry: %1 the entry's type, %2 the
    // docked tool's.
    static constexpr const char* kReasonOtherToolType =
        "DCT_MOT_DOCKED_TOOL_IS_OF_TYPE_PERCENT2_NOT_PERCENT1";

signals:
    void sg_initConnection();
    // The text's %1, %2 ... take the arguments, in their order.
    void sg_failureReason(QString sTextId, QStringList arguments = QStringList());
    void sg_appendUndo(CmdUndoBase* cmd, bool& bResult);

public slots:
    void closeComPort();

protected:
    QString m_sPortName;
    QString m_sLastPortName;
    QString m_sToolIdentifier;
    OvikTool m_tool;
    bool m_bToolConnected;
    QString m_sExpectedSerialNumber;
    OvikToolCfg m_toolCfg;
    OvikToolFw m_toolFw;
    bool m_bTransferOk;
    // The application zone's fields that the last updateDataFromToolCfg found out of their
    // range in a zone failing its checksum, by their names on the pages.
    QStringList m_zoneFieldsKept;
};
