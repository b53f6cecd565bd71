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

    void writeToolToSmot(QString sFilePath);
    void readToolFromSmot(QString sFilePath);
    // Tells the user when the file's records do not add up.
    void checkSmotFile(QString sFilePath);
    // The image as it stands.
    Enum_ToolCfgResult writeSmot(QString sFilePath);

signals:
    void sg_toolBlobRead(QString sBlob);
};
