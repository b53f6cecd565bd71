#pragma once

#include <QUndoCommand>

// Base of every undo command handed to the application's undo handling.
class CmdUndoBase : public QUndoCommand
{
public:
    explicit CmdUndoBase(QUndoCommand* parent = nullptr) : QUndoCommand(parent) {}

    // Hooks that configuration-level commands fill; widget commands keep them empty.
    virtual void updateUndo() {}
    virtual void updateRedo() {}
    // Non-zero for a configuration-level command.
    virtual int isConfigCommand() const { return 0; }
};
