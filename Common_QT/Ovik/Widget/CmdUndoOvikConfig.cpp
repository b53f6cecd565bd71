#include "CmdUndoOvikConfig.h"

#include "ShortFuncInfo.h"
#include "ToolDatabase.h"

#include <QApplication>
#include <QWidget>
#include <QtDebug>

CmdUndoOvikConfig::CmdUndoOvikConfig(const QString& sWidgetName, QUndoCommand* parent)
    : CmdUndoBase(parent), m_sWidgetName(sWidgetName)
{
}

void CmdUndoOvikConfig::UpdateWidget(UndoValueNum eUndoValNum)
{
    QWidget* pTarget = nullptr;
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget* w : all)
    {
        if (w->objectName() == m_sWidgetName)
        {
            pTarget = w;
            break;
        }
    }
    if (!pTarget)
    {
        qCritical() << "CmdUndoOvikConfig::UpdateWidget() : widget not found.";
        return;
    }
    // The widget only borrows the command for the call: the stack keeps owning it.
    QSharedPointer<CmdUndoOvikConfig> cmdPtr(this, [](CmdUndoOvikConfig*) {});
    if (!QMetaObject::invokeMethod(pTarget, "onUpdateWidget", Qt::AutoConnection,
                                   Q_ARG(QSharedPointer<CmdUndoOvikConfig>, cmdPtr),
                                   Q_ARG(CmdUndoOvikConfig::UndoValueNum, eUndoValNum)))
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "no slot onUpdateWidget on" << m_sWidgetName;
    }
}

void CmdUndoOvikConfig::postDatabaseModification(bool bResult)
{
    if (!m_pReceiver)
    {
        return;
    }
    const UndoOvikConfigDbModif eModif = bResult ? DB_MODIF_SAVED : DB_MODIF_FAILED;
    if (!QMetaObject::invokeMethod(m_pReceiver.data(), "onDatabaseModification", Qt::AutoConnection,
                                   Q_ARG(CmdUndoOvikConfig::UndoOvikConfigDbModif, eModif)))
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "no slot onDatabaseModification on"
                   << m_pReceiver->objectName();
    }
}

void CmdUndoOvikConfig::setResult(bool bResult)
{
    m_bResult = bResult;
    postDatabaseModification(bResult);
}

namespace
{
ToolDatabase* db()
{
    return ToolDatabase::Instance();
}

// Writing an empty document back would wipe the tool: the document before the change
// was not readable when the command was made.
bool refuseEmpty(const QString& sDocument, const char* pSignature)
{
    if (sDocument.isEmpty())
    {
        qWarning() << shortFuncInfo(pSignature) << "no previous document to write back";
        return true;
    }
    return false;
}
} // namespace

void CmdUndoOvikConfigAddTool::setValue(const QString& sToolID, const QString& sDocument)
{
    m_sToolID = sToolID;
    m_sDocument = sDocument;
}

void CmdUndoOvikConfigAddTool::redo()
{
    qDebug().noquote() << QString(logName()) + "::redo";
    setResult(db()->addToolID(m_sToolID, m_sDocument));
}

void CmdUndoOvikConfigAddTool::undo()
{
    qDebug().noquote() << QString(logName()) + "::undo";
    setResult(db()->deleteTool(m_sToolID));
}

void CmdUndoOvikConfigDeleteTool::setValue(const QString& sToolID)
{
    m_sToolID = sToolID;
    m_sDocument = db()->getToolBlob(sToolID);
}

void CmdUndoOvikConfigDeleteTool::redo()
{
    qDebug() << "CmdUndoOvikConfigDeleteTool::redo";
    setResult(db()->deleteTool(m_sToolID));
}

void CmdUndoOvikConfigDeleteTool::undo()
{
    qDebug() << "CmdUndoOvikConfigDeleteTool::undo";
    setResult(!refuseEmpty(m_sDocument, Q_FUNC_INFO) && db()->addToolID(m_sToolID, m_sDocument));
}

void CmdUndoOvikConfigModifyTool::setValue(const QString& sToolID, const QString& sNewDocument)
{
    m_sToolID = sToolID;
    m_sPreviousDocument = db()->getToolBlob(sToolID);
    m_sNewDocument = sNewDocument;
}

void CmdUndoOvikConfigModifyTool::redo()
{
    qDebug() << "CmdUndoOvikConfigModifyTool::redo";
    setResult(db()->updateTool(m_sToolID, m_sNewDocument));
}

void CmdUndoOvikConfigModifyTool::takeNewDocument(const QString& sNewDocument)
{
    m_sNewDocument = sNewDocument;
    redo();
}

void CmdUndoOvikConfigModifyTool::undo()
{
    qDebug() << "CmdUndoOvikConfigModifyTool::undo";
    setResult(!refuseEmpty(m_sPreviousDocument, Q_FUNC_INFO) &&
              db()->updateTool(m_sToolID, m_sPreviousDocument));
}

void CmdUndoOvikConfigModifyToolID::setValue(const QString& sPreviousToolID, const QString& sNewToolID,
                                             const QString& sNewDocument)
{
    m_sPreviousToolID = sPreviousToolID;
    m_sNewToolID = sNewToolID;
    m_sPreviousDocument = db()->getToolBlob(sPreviousToolID);
    m_sNewDocument = sNewDocument;
}

void CmdUndoOvikConfigModifyToolID::redo()
{
    qDebug() << "CmdUndoOvikConfigModifyToolID::redo";
    setResult(db()->updateToolId(m_sPreviousToolID, m_sNewToolID, m_sNewDocument));
}

void CmdUndoOvikConfigModifyToolID::undo()
{
    qDebug() << "CmdUndoOvikConfigModifyToolID::undo";
    setResult(!refuseEmpty(m_sPreviousDocument, Q_FUNC_INFO) &&
              db()->updateToolId(m_sNewToolID, m_sPreviousToolID, m_sPreviousDocument));
}

void CmdUndoOvikConfigPasteTool::setValue(const QString& sToolID, const QString& sDocument)
{
    qDebug() << "CmdUndoOvikConfigPasteTool::setValue";
    CmdUndoOvikConfigAddTool::setValue(sToolID, sDocument);
}

void CmdUndoOvikConfigChangePort::setValue(const QString& sPreviousPort, const QString& sNewPort)
{
    qDebug() << "CmdUndoOvikConfigChangePort::setValue";
    m_sPreviousPort = sPreviousPort;
    m_sNewPort = sNewPort;
}

void CmdUndoOvikConfigChangePort::redo()
{
    qDebug() << "CmdUndoOvikConfigChangePort::redo";
}

void CmdUndoOvikConfigChangePort::undo()
{
    qDebug() << "CmdUndoOvikConfigChangePort::undo";
}
