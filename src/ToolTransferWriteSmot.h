#pragma once

#include "Enum_ToolCfgResult.h"
#include "ToolTransferWrite.h"

#include <QString>

// Keeps a tool's configuration image in an S-record file, without a docked tool: writes
// the image the stored document gives, and reads a file back into a document. Uses
// the write's document and image only; no dock connection, no machine. GUI thread.
class ToolTransferWriteSmot : public ToolTransferWrite
{
    Q_OBJECT

public:
    explicit ToolTransferWriteSmot(const QString& sToolIdentifier, QObject* parent = nullptr);

    // TOOLCFG_OK when the file was written or read; TOOLCFG_ERROR when the stored
    // document could not be loaded or the file holds a value no entry can hold (then
    // named through sg_failureReason), otherwise the image's result. A read takes the
    // file's values where its records lie and keeps the entry's elsewhere; a failed read
    // changes no document.
    Enum_ToolCfgResult writeToolToSmot(QString sFilePath);
    Enum_ToolCfgResult readToolFromSmot(QString sFilePath);
    // Tells the user when the file's records do not add up.
    void checkSmotFile(QString sFilePath);
    // The image as it stands.
    Enum_ToolCfgResult writeSmot(QString sFilePath);

    // A read that takes nothing: the file holds values (%2) no entry can hold; %1 the file.
    static constexpr const char* kReasonFileValueNoEntryHolds =
        "DCT_MOT_NOTHING_READ_FILE_PERCENT1_HOLDS_PERCENT2_NO_ENTRY_HOLDS";

signals:
    void sg_toolBlobRead(QString sBlob);
};
