#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

// Base of every undo command. A command may carry linked commands that ride along with
// it (the widget commands a database command takes from the stack's pending list); it
// owns them.
class CmdUndoBase : public QUndoCommand
{
public:
    explicit CmdUndoBase(QUndoCommand* parent = nullptr) : QUndoCommand(parent) {}
    ~CmdUndoBase() override { qDeleteAll(m_lstLinkedCmd); }

    void undo() override
    {
        for (CmdUndoBase* cmd : m_lstLinkedCmd)
        {
            cmd->undo();
        }
    }
    void redo() override
    {
        for (CmdUndoBase* cmd : m_lstLinkedCmd)
        {
            cmd->redo();
        }
    }

    // A new copy of the command, or null where a command cannot be copied.
    virtual CmdUndoBase* clone() const = 0;
    // True for a command that is an entry of the undo stack by itself; a command that is
    // not one waits on the stack until the next entry takes it along.
    virtual bool isStackEntry() const { return false; }
    // Refresh of the widget that shows the command's effect after an undo or a redo.
    virtual void updateAfterUndo() {}
    virtual void updateAfterRedo() {}

    // Takes ownership of cmd.
    void appendLinkedCommand(CmdUndoBase* cmd)
    {
        if (cmd)
        {
            m_lstLinkedCmd.append(cmd);
        }
    }
    const QList<CmdUndoBase*>& linkedCommands() const { return m_lstLinkedCmd; }

    // The command's own text, then " / " and the text of each linked command.
    void buildText()
    {
        QString sText = text();
        for (const CmdUndoBase* cmd : m_lstLinkedCmd)
        {
            sText += QStringLiteral(" / ") + cmd->text();
        }
        setText(sText);
    }

    bool result() const { return m_bResult; }

protected:
    QList<CmdUndoBase*> m_lstLinkedCmd;
    // Result of the last database operation of the command.
    bool m_bResult = false;
};
