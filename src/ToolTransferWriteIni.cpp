#include "ToolTransferWriteIni.h"

ToolTransferWriteIni::ToolTransferWriteIni(const QString& sToolIdentifier, QObject* parent)
    : ToolTransferWrite(sToolIdentifier, QString(), QString(), parent)
{
}

void ToolTransferWriteIni::writeToolToIni(QString sFilePath)
{
    QString sBlob;
    if (!loadToolDocumentForFile(Q_FUNC_INFO, sBlob))
    {
        return;
    }
    updateToolCfgFromData();
    // A file that cannot be opened is logged by the image; the document goes on anyway.
    m_toolCfg.writeIniFile(sFilePath);
    emit sg_toolBlobRead(sBlob);
}
