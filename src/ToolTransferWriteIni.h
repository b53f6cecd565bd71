#pragma once

#include "Enum_ToolCfgResult.h"
#include "ToolTransferWrite.h"

#include <QString>

// Writes the configuration image that a tool's stored document gives to an INI file,
// without a docked tool. Uses the write's document and image only. GUI thread.
class ToolTransferWriteIni : public ToolTransferWrite
{
    Q_OBJECT

public:
    explicit ToolTransferWriteIni(const QString& sToolIdentifier, QObject* parent = nullptr);

    // TOOLCFG_OK when the file was written; TOOLCFG_ERROR when the stored document could
    // not be loaded, otherwise the image's result.
    Enum_ToolCfgResult writeToolToIni(QString sFilePath);

signals:
    void sg_toolBlobRead(QString sBlob);
};
