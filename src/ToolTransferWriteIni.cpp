#include "ToolTransferWriteIni.h"

ToolTransferWriteIni::ToolTransferWriteIni(const QString& sToolIdentifier, QObject* parent)
    : ToolTransferWrite(sToolIdentifier, QString(), QString(), parent)
{
}

Enum_ToolCfgResult ToolTransferWriteIni::writeToolToIni(QString sFilePath)
{
    QString sBlob;
    if (!loadToolDocumentForFile(Q_FUNC_INFO, sBlob))
    {
        return TOOLCFG_ERROR;
    }
    updateToolCfgFromData();
    // A file that cannot be opened is logged by the image; the document goes on anyway.
    const Enum_ToolCfgResult eResult = m_toolCfg.writeIniFile(sFilePath);
    emit sg_toolBlobRead(sBlob);
    return eResult;
}
