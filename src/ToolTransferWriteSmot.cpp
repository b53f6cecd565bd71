#include "ToolTransferWriteSmot.h"

#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>

ToolTransferWriteSmot::ToolTransferWriteSmot(const QString& sToolIdentifier, QObject* parent)
    : ToolTransferWrite(sToolIdentifier, QString(), QString(), parent)
{
}

Enum_ToolCfgResult ToolTransferWriteSmot::writeToolToSmot(QString sFilePath)
{
    QString sBlob;
    if (!loadToolDocumentForFile(Q_FUNC_INFO, sBlob))
    {
        return TOOLCFG_ERROR;
    }
    updateToolCfgFromData();
    const Enum_ToolCfgResult eResult = m_toolCfg.writeSRecordFile(sFilePath);
    if (eResult != TOOLCFG_OK)
    {
        qDebug() << shortFuncInfo(Q_FUNC_INFO) << OvikToolCfg::resultToString(eResult);
        return eResult;
    }
    emit sg_toolBlobRead(sBlob);
    return TOOLCFG_OK;
}

Enum_ToolCfgResult ToolTransferWriteSmot::readToolFromSmot(QString sFilePath)
{
    // The stored document gives the identifier and the settings the image does not hold.
    QString sBlob;
    if (!loadToolDocumentForFile(Q_FUNC_INFO, sBlob))
    {
        return TOOLCFG_ERROR;
    }
    const Enum_ToolCfgResult eResult = m_toolCfg.readSRecordFile(sFilePath);
    if (eResult != TOOLCFG_OK)
    {
        qDebug() << shortFuncInfo(Q_FUNC_INFO) << OvikToolCfg::resultToString(eResult);
        return eResult;
    }
    // The program's own export holds no tightening counters: the entry keeps its own then.
    const bool bCounters = m_toolCfg.readToolCounter() != 0 || m_toolCfg.readToolOKCounter() != 0;
    const quint32 uiCounter = m_tool.Tool_Counter;
    const quint32 uiTotalCounter = m_tool.Tool_Total_Counter;
    updateDataFromToolCfg();
    if (!bCounters)
    {
        m_tool.Tool_Counter = uiCounter;
        m_tool.Tool_Total_Counter = uiTotalCounter;
    }
    emit sg_toolBlobRead(toolDocumentText());
    return TOOLCFG_OK;
}

void ToolTransferWriteSmot::checkSmotFile(QString sFilePath)
{
    if (m_toolCfg.readSRecordFile(sFilePath) != TOOLCFG_CHECKSUM_ERROR)
    {
        return;
    }
    QMessageBox::critical(nullptr, QCoreApplication::applicationName() + " : ", "Checksum Error",
                          QMessageBox::Ok);
}

Enum_ToolCfgResult ToolTransferWriteSmot::writeSmot(QString sFilePath)
{
    return m_toolCfg.writeSRecordFile(sFilePath);
}
