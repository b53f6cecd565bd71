#include "CmdUndoOvikConfig.h"

#include "ShortFuncInfo.h"
#include "ToolDatabase.h"

#include <QApplication>
#include <QCoreApplication>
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

void CmdUndoOvikConfig::setUndoResult(bool bResult)
{
    m_bUndoChangedNothing = !bResult;
    setResult(bResult);
}

bool CmdUndoOvikConfig::redoHasNothingToWrite()
{
    if (!m_bUndoChangedNothing && !m_bDoneBeforePush)
    {
        return false;
    }
    // What the redo would write is what the database holds since the command was done.
    m_bUndoChangedNothing = false;
    m_bDoneBeforePush = false;
    m_bResult = true;
    return true;
}

void CmdUndoOvikConfig::postUndoRefusal(const QString& sRefusal)
{
    qWarning().noquote() << text() << ": undo refused:" << sRefusal;
    m_bUndoChangedNothing = true;
    m_bResult = false;
    if (m_pReceiver && !QMetaObject::invokeMethod(m_pReceiver.data(), "onUndoRefused", Qt::AutoConnection,
                                                  Q_ARG(QString, sRefusal)))
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "no slot onUndoRefused on" << m_pReceiver->objectName();
    }
}

namespace
{
ToolDatabase* db()
{
    return ToolDatabase::Instance();
}

QString shared(const char* pcId)
{
    return QCoreApplication::translate("QObject", pcId);
}

// Writing an empty document back would wipe the tool: the document before the change
// was not readable when the command was made.
QString emptyRefusal(const QString& sDocument, const QString& sToolID)
{
    return sDocument.isEmpty() ? shared("DCT_MOT_UNDO_REFUSED_NO_DOCUMENT_OF_PERCENT1").arg(sToolID)
                               : QString();
}

// An entry made since (a first Read stores its entry below the undo stack) holds the
// identifier: giving the old one back would take its place.
QString takenRefusal(const QString& sToolID)
{
    return db()->toolExists(sToolID)
               ? shared("DCT_MOT_UNDO_REFUSED_PERCENT1_HELD_BY_ANOTHER_ENTRY").arg(sToolID)
               : QString();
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
    if (redoHasNothingToWrite())
    {
        return;
    }
    setResult(db()->addToolID(m_sToolID, m_sDocument));
}

void CmdUndoOvikConfigAddTool::undo()
{
    qDebug().noquote() << QString(logName()) + "::undo";
    setUndoResult(db()->deleteTool(m_sToolID));
}

void CmdUndoOvikConfigDeleteTool::setValue(const QString& sToolID)
{
    m_sToolID = sToolID;
    m_sDocument = db()->getToolBlob(sToolID);
}

void CmdUndoOvikConfigDeleteTool::redo()
{
    qDebug() << "CmdUndoOvikConfigDeleteTool::redo";
    if (redoHasNothingToWrite())
    {
        return;
    }
    setResult(db()->deleteTool(m_sToolID));
}

QString CmdUndoOvikConfigDeleteTool::undoRefusal() const
{
    const QString sEmpty = emptyRefusal(m_sDocument, m_sToolID);
    return sEmpty.isEmpty() ? takenRefusal(m_sToolID) : sEmpty;
}

void CmdUndoOvikConfigDeleteTool::undo()
{
    qDebug() << "CmdUndoOvikConfigDeleteTool::undo";
    const QString sRefusal = undoRefusal();
    if (!sRefusal.isEmpty())
    {
        postUndoRefusal(sRefusal);
        return;
    }
    setUndoResult(db()->addToolID(m_sToolID, m_sDocument));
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
    if (redoHasNothingToWrite())
    {
        return;
    }
    setResult(db()->updateTool(m_sToolID, m_sNewDocument));
}

bool CmdUndoOvikConfigModifyTool::takeNewDocument(const QString& sNewDocument)
{
    const QString sStored = m_sNewDocument;
    m_sNewDocument = sNewDocument;
    redo();
    if (!m_bResult)
    {
        // A redo from the command list must not write what the database refused.
        m_sNewDocument = sStored;
    }
    return m_bResult;
}

QString CmdUndoOvikConfigModifyTool::undoRefusal() const
{
    return emptyRefusal(m_sPreviousDocument, m_sToolID);
}

void CmdUndoOvikConfigModifyTool::undo()
{
    qDebug() << "CmdUndoOvikConfigModifyTool::undo";
    const QString sRefusal = undoRefusal();
    if (!sRefusal.isEmpty())
    {
        postUndoRefusal(sRefusal);
        return;
    }
    setUndoResult(db()->updateTool(m_sToolID, m_sPreviousDocument));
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
    if (redoHasNothingToWrite())
    {
        return;
    }
    setResult(db()->updateToolId(m_sPreviousToolID, m_sNewToolID, m_sNewDocument));
}

QString CmdUndoOvikConfigModifyToolID::undoRefusal() const
{
    const QString sEmpty = emptyRefusal(m_sPreviousDocument, m_sPreviousToolID);
    if (!sEmpty.isEmpty() || m_sPreviousToolID == m_sNewToolID)
    {
        return sEmpty;
    }
    return takenRefusal(m_sPreviousToolID);
}

void CmdUndoOvikConfigModifyToolID::undo()
{
    qDebug() << "CmdUndoOvikConfigModifyToolID::undo";
    const QString sRefusal = undoRefusal();
    if (!sRefusal.isEmpty())
    {
        postUndoRefusal(sRefusal);
        return;
    }
    setUndoResult(db()->updateToolId(m_sNewToolID, m_sPreviousToolID, m_sPreviousDocument));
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
