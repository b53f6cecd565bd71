#include "OvikUndoStack.h"

#include "CmdUndoBase.h"
#include "CmdUndoOvikConfig.h"
#include "ShortFuncInfo.h"

#include <QtDebug>

OvikUndoStack::OvikUndoStack(QObject* parent) : QUndoStack(parent)
{
    connect(this, &QUndoStack::cleanChanged, this, &OvikUndoStack::onCleanChanged);
}

OvikUndoStack::~OvikUndoStack()
{
    // The base destructor clears the stack and may signal a clean change: this part of
    // the object is gone by then.
    disconnect(this, &QUndoStack::cleanChanged, this, &OvikUndoStack::onCleanChanged);
    qDeleteAll(m_lstPendingCmd);
    m_lstPendingCmd.clear();
}

bool OvikUndoStack::appendUndo(QUndoCommand* cmd)
{
    auto* pCmd = dynamic_cast<CmdUndoBase*>(cmd);
    if (!pCmd)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "refused: not an undo command of the application";
        return false;
    }
    if (!pCmd->isStackEntry())
    {
        m_lstPendingCmd.append(pCmd);
        return false;
    }
    if (auto* pDatabaseCmd = dynamic_cast<CmdUndoOvikConfig*>(pCmd))
    {
        // A change the database refused changed nothing: it is no entry to undo, and the
        // widget commands wait for the save that stores their change.
        pDatabaseCmd->redo();
        if (pDatabaseCmd->redoRefused())
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << pDatabaseCmd->text()
                                 << ": refused by the database, not kept";
            delete pDatabaseCmd;
            return false;
        }
        pDatabaseCmd->markDoneBeforePush();
    }
    for (CmdUndoBase* pending : qAsConst(m_lstPendingCmd))
    {
        pCmd->appendLinkedCommand(pending);
    }
    m_lstPendingCmd.clear();
    pCmd->buildText();
    push(pCmd);
    // push may have dropped the oldest entry, never the new one: pCmd is alive here.
    return pCmd->result();
}

bool OvikUndoStack::foldIntoLastEntry(const QUndoCommand* pEntry, CmdUndoOvikConfigModifyTool* cmd,
                                      bool& bResult)
{
    if (!pEntry || !cmd || index() == 0 || index() != count() || command(index() - 1) != pEntry)
    {
        return false;
    }
    auto* pTop = dynamic_cast<CmdUndoOvikConfigModifyTool*>(const_cast<QUndoCommand*>(pEntry));
    if (!pTop || pTop->getToolID() != cmd->getToolID())
    {
        return false;
    }
    bResult = pTop->takeNewDocument(cmd->getNewDocument());
    delete cmd;
    if (!bResult)
    {
        // Nothing stored: the pending widget commands wait for the save that stores them.
        return true;
    }
    QString sText = pTop->text();
    for (CmdUndoBase* pending : qAsConst(m_lstPendingCmd))
    {
        if (pending)
        {
            sText += QStringLiteral(" / ") + pending->text();
            pTop->appendLinkedCommand(pending);
        }
    }
    m_lstPendingCmd.clear();
    pTop->setText(sText);
    return true;
}

QSet<QString> OvikUndoStack::identifiersUndoRestores() const
{
    QSet<QString> ids;
    for (int i = 0; i < index(); ++i)
    {
        if (const auto* pCmd = dynamic_cast<const CmdUndoOvikConfig*>(command(i)))
        {
            const QString sId = pCmd->identifierUndoRestores();
            if (!sId.isEmpty())
            {
                ids.insert(sId.toLower());
            }
        }
    }
    return ids;
}

void OvikUndoStack::onCleanChanged(bool bClean)
{
    if (bClean)
    {
        qDeleteAll(m_lstPendingCmd);
        m_lstPendingCmd.clear();
    }
}
