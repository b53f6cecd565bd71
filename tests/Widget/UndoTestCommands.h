/*
 * Undo commands for tests that write what happens to them into string lists, so a test can check
 * which commands ran or died and in what order. The lists are held by raw pointer and are written
 * to from destructors as well, so they must outlive the commands.
 */
#pragma once

#include "CmdUndoOvikConfig.h"

#include <QStringList>

// A widget-level command that records when it dies.
class PendingTestCmd : public CmdUndoBase
{
public:
    PendingTestCmd(const QString& sText, QStringList* pDeaths) : m_pDeaths(pDeaths) { setText(sText); }
    ~PendingTestCmd() override
    {
        if (m_pDeaths)
        {
            m_pDeaths->append(text());
        }
    }
    // The copy gets no list, so the death of a clone adds no second entry under the same text.
    CmdUndoBase* clone() const override { return new PendingTestCmd(text(), nullptr); }

private:
    QStringList* m_pDeaths;
};

// A database-level command whose operation answers as told and logs its calls.
class DbTestCmd : public CmdUndoOvikConfig
{
public:
    DbTestCmd(const QString& sWidget, const QString& sText, QStringList* pLog, bool bAnswer = true)
        : CmdUndoOvikConfig(sWidget), m_pLog(pLog), m_bAnswer(bAnswer)
    {
        setText(sText);
    }
    ~DbTestCmd() override { m_pLog->append("delete " + m_sName()); }
    Enum_UndoCmdType getType() const override { return MODIFY_TOOL; }
    void redo() override
    {
        if (!redoHasNothingToWrite())
        {
            run("redo");
        }
    }
    void undo() override { run("undo"); }
    void setAnswer(bool bAnswer) { m_bAnswer = bAnswer; }

private:
    // Text "Tool / torque" gives "Tool"; text without the separator is given whole.
    QString m_sName() const { return text().section(" / ", 0, 0); }
    void run(const char* what)
    {
        m_pLog->append(QString(what) + " " + m_sName());
        m_bResult = m_bAnswer;
        postDatabaseModification(m_bResult);
    }
    QStringList* m_pLog;
    bool m_bAnswer;
};
