#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QUndoStack>

class CmdUndoBase;
class CmdUndoOvikConfigModifyTool;

// The application's undo stack. Only database commands become entries; a widget command
// waits in the pending list until the next database command takes it along. The stack
// owns the pending commands. GUI thread only.
class OvikUndoStack : public QUndoStack
{
    Q_OBJECT
public:
    explicit OvikUndoStack(QObject* parent = nullptr);
    ~OvikUndoStack() override;

    // Keeps a widget command pending (false), or runs a database command's redo and, when
    // the database took it, attaches the pending commands, pushes it and returns its
    // result; a command the database refused is deleted, the pending ones kept (false).
    // A null command or one that is not a CmdUndoBase is refused (false; the caller keeps it).
    bool appendUndo(QUndoCommand* cmd);
    // Folds a modify command into `pEntry` when that is the newest entry, not undone, and
    // modifies the same tool: the entry takes the command's document (written now, the
    // result in bResult) and, when it was stored, the pending widget commands; cmd is
    // deleted. False, cmd left to the caller, otherwise.
    bool foldIntoLastEntry(const QUndoCommand* pEntry, CmdUndoOvikConfigModifyTool* cmd, bool& bResult);

    const QList<CmdUndoBase*>& pendingCommands() const { return m_lstPendingCmd; }
    // The identifiers that undoing the done entries would store again (a deleted entry,
    // the name before a rename), lower case: a new entry takes none of them.
    QSet<QString> identifiersUndoRestores() const;

public slots:
    void onCleanChanged(bool bClean);

private:
    QList<CmdUndoBase*> m_lstPendingCmd;
};
