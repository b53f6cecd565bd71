#pragma once

#include <QList>
#include <QUndoStack>

class CmdUndoBase;

// The application's undo stack. Only database commands become entries; a widget command
// waits in the pending list until the next database command takes it along. The stack
// owns the pending commands. GUI thread only.
class OvikUndoStack : public QUndoStack
{
    Q_OBJECT
public:
    explicit OvikUndoStack(QObject* parent = nullptr);
    ~OvikUndoStack() override;

    // Keeps a widget command pending (false), or attaches the pending commands to a
    // database command, pushes it (running its redo) and returns its result. A null
    // command or one that is not a CmdUndoBase is refused (false; the caller keeps it).
    bool appendUndo(QUndoCommand* cmd);

    const QList<CmdUndoBase*>& pendingCommands() const { return m_lstPendingCmd; }

public slots:
    void onCleanChanged(bool bClean);

private:
    QList<CmdUndoBase*> m_lstPendingCmd;
};
