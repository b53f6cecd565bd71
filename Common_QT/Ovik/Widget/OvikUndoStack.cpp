#include "OvikUndoStack.h"

#include "CmdUndoBase.h"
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

void OvikUndoStack::onCleanChanged(bool bClean)
{
    if (bClean)
    {
        qDeleteAll(m_lstPendingCmd);
        m_lstPendingCmd.clear();
    }
}
