#pragma once

#include "ToolTransferWrite.h"

#include <QString>

// Writes the configuration image that a tool's stored document gives to an INI file,
// without a docked tool. Uses the write's document and image only. GUI thread.
class ToolTransferWriteIni : public ToolTransferWrite
{
    Q_OBJECT

public:
    explicit ToolTransferWriteIni(const QString& sToolIdentifier, QObject* parent = nullptr);

    void writeToolToIni(QString sFilePath);

signals:
    void sg_toolBlobRead(QString sBlob);
};
