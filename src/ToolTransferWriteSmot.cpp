#include "ToolTransferWriteSmot.h"

#include "ShortFuncInfo.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <cstring>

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
    // The entry's fields as stored, for the fields the file does not give.
    const OvikToolFields entry(m_tool);
    // The image starts as the entry's: the bytes no record covers keep the entry's values.
    // The entry holds no tightening records, so the counters come from the file alone.
    updateToolCfgFromData();
    for (int i = 0; i < ToolCfgMap::TIGHTENING_STATUS_COUNT; ++i)
    {
        if (e2p_Tightening_Status_t* pStatus = m_toolCfg.getTighteningStatus(i))
        {
            std::memset(static_cast<void*>(pStatus), 0, sizeof(*pStatus));
        }
    }
    QBitArray covered;
    const Enum_ToolCfgResult eResult = m_toolCfg.readSRecordFile(sFilePath, &covered);
    if (eResult != TOOLCFG_OK)
    {
        qDebug() << shortFuncInfo(Q_FUNC_INFO) << OvikToolCfg::resultToString(eResult);
        return eResult;
    }
    const QStringList notHeld = valuesNoEntryHolds();
    if (!notHeld.isEmpty())
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "nothing read, no entry holds"
                             << notHeld.join(QStringLiteral(", "));
        emit sg_failureReason(kReasonFileValueNoEntryHolds, {notHeld.join(QStringLiteral(", "))});
        return TOOLCFG_ERROR;
    }
    updateDataFromToolCfg();
    keepFieldsOutside(covered, entry);
    // A counter of 0 is one the file does not hold (the program's own export holds none):
    // the entry keeps its own, each counter on its own.
    if (m_tool.Tool_Counter == 0)
    {
        m_tool.Tool_Counter = entry.Tool_Counter;
    }
    if (m_tool.Tool_Total_Counter == 0)
    {
        m_tool.Tool_Total_Counter = entry.Tool_Total_Counter;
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
