/*
 * Stores the non-null commands from watched widgets in the order they arrive, so a test can read
 * their texts or the latest one.
 */
#pragma once

#include "CmdUndoBase.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

// Takes over the commands a widget emits, in place of the application's undo handling.
class UndoRecorder
{
public:
    // With m_context as receiver, the connection ends when the recorder is destroyed.
    template <typename W> void watch(W* widget)
    {
        QObject::connect(widget, &W::sg_addUndo, &m_context, [this](CmdUndoBase* c) { onAppendUndo(c); });
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& c : m_commands)
        {
            out << c->text();
        }
        return out;
    }
    CmdUndoBase* last() const { return m_commands.empty() ? nullptr : m_commands.back().get(); }

    void onAppendUndo(CmdUndoBase* command)
    {
        if (command)
        {
            // The recorder now owns the command and deletes it.
            m_commands.emplace_back(command);
        }
    }

private:
    QObject m_context;
    std::vector<std::unique_ptr<CmdUndoBase>> m_commands;
};
