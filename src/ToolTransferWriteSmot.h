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
    // document could not be loaded, otherwise the image's result. A failed read changes
    // no document.
    Enum_ToolCfgResult writeToolToSmot(QString sFilePath);
    Enum_ToolCfgResult readToolFromSmot(QString sFilePath);
    // Tells the user when the file's records do not add up.
    void checkSmotFile(QString sFilePath);
    // The image as it stands.
    Enum_ToolCfgResult writeSmot(QString sFilePath);

signals:
    void sg_toolBlobRead(QString sBlob);
};
