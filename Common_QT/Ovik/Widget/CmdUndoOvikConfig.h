#pragma once

#include "CmdUndoBase.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

// Base of the commands that are entries of the undo stack: each records one change of
// the tool database (or of the chosen serial port). Its own undo and redo replace the
// base ones, so linked widget commands only lend their texts. After an undo the widget
// named m_sWidgetName is asked to reload through its slot
// onUpdateWidget(QSharedPointer<CmdUndoOvikConfig>, CmdUndoOvikConfig::UndoValueNum).
class CmdUndoOvikConfig : public CmdUndoBase
{
public:
    enum UndoOvikConfigDbModif
    {
        DB_MODIF_FAILED = 0,
        DB_MODIF_SAVED = 1
    };
    enum UndoValueNum
    {
        UNDO_VALUE = 0,
        REDO_VALUE = 1
    };
    enum Enum_UndoCmdType
    {
        ADD_TOOL = 0,
        DELETE_TOOL = 1,
        MODIFY_TOOL = 2,
        MODIFY_TOOL_ID = 3,
        PASTE_TOOL = 4,
        CHANGE_PORT = 5
    };

    explicit CmdUndoOvikConfig(const QString& sWidgetName, QUndoCommand* parent = nullptr);

    // Database commands are not copied.
    CmdUndoBase* clone() const override { return nullptr; }
    bool isStackEntry() const override { return true; }
    void updateAfterUndo() override { UpdateWidget(UNDO_VALUE); }
    void updateAfterRedo() override { UpdateWidget(REDO_VALUE); }
    virtual Enum_UndoCmdType getType() const = 0;

    // Calls onUpdateWidget of the first widget of the application named m_sWidgetName.
    void UpdateWidget(UndoValueNum eUndoValNum);
    // Tells the receiver (when set) through its slot onDatabaseModification whether the
    // database operation succeeded.
    void postDatabaseModification(bool bResult);
    // Tells the receiver (when set) through its slot onUndoRefused why an undo changed
    // nothing; the result is false.
    void postUndoRefusal(const QString& sRefusal);
    // Stores and posts the result of a database operation.
    void setResult(bool bResult);
    // Why an undo now could not give back what the command changed, as the user reads it
    // (another entry holds its identifier, the document from before is not known); empty
    // when it can. A refused undo changes nothing.
    virtual QString undoRefusal() const { return QString(); }
    // The identifier that an undo would store again, empty for none: no other entry may
    // take it while the command is done.
    virtual QString identifierUndoRestores() const { return QString(); }
    // Whether the last undo left the database as it was (refused, or its write failed):
    // the stack then takes the command back as done, and that redo has nothing to do.
    bool undoChangedNothing() const { return m_bUndoChangedNothing; }
    // Whether the last redo's database write failed: the command changed nothing. A port
    // change writes nothing and is never refused.
    bool redoRefused() const { return getType() != CHANGE_PORT && !m_bResult; }
    // The stack ran the redo before its push: the push's own redo has nothing to write.
    void markDoneBeforePush() { m_bDoneBeforePush = true; }

    const QString& getWidgetName() const { return m_sWidgetName; }
    // The object told of every database result; the application sets itself.
    void setReceiver(QObject* pReceiver) { m_pReceiver = pReceiver; }
    QObject* getReceiver() const { return m_pReceiver; }

protected:
    // The end of an undo: its database result, stored and posted.
    void setUndoResult(bool bResult);
    // The start of a redo: true (the redo done, nothing to write) when the database holds
    // what it would write already: the undo before it changed nothing, or it ran before
    // its push.
    bool redoHasNothingToWrite();

    QString m_sWidgetName;
    QPointer<QObject> m_pReceiver;

private:
    bool m_bUndoChangedNothing = false;
    bool m_bDoneBeforePush = false;
};

// The tool-database commands: redo applies the change, undo reverses it; each stores the
// database result in m_bResult and posts it. A command keeps its identifiers and
// documents for life, so undo and redo can repeat in any order.
class CmdUndoOvikConfigAddTool : public CmdUndoOvikConfig
{
public:
    using CmdUndoOvikConfig::CmdUndoOvikConfig;
    Enum_UndoCmdType getType() const override { return ADD_TOOL; }
    void setValue(const QString& sToolID, const QString& sDocument);
    void redo() override;
    void undo() override;
    const QString& getToolID() const { return m_sToolID; }
    const QString& getDocument() const { return m_sDocument; }

protected:
    // The class named in the log lines.
    virtual const char* logName() const { return "CmdUndoOvikConfigAddTool"; }

private:
    QString m_sToolID;
    QString m_sDocument;
};

class CmdUndoOvikConfigDeleteTool : public CmdUndoOvikConfig
{
public:
    using CmdUndoOvikConfig::CmdUndoOvikConfig;
    Enum_UndoCmdType getType() const override { return DELETE_TOOL; }
    // Keeps the document stored now, to give it back on undo.
    void setValue(const QString& sToolID);
    void redo() override;
    void undo() override;
    QString undoRefusal() const override;
    QString identifierUndoRestores() const override { return m_sToolID; }
    const QString& getToolID() const { return m_sToolID; }
    const QString& getDocument() const { return m_sDocument; }

private:
    QString m_sToolID;
    QString m_sDocument;
};

class CmdUndoOvikConfigModifyTool : public CmdUndoOvikConfig
{
public:
    using CmdUndoOvikConfig::CmdUndoOvikConfig;
    Enum_UndoCmdType getType() const override { return MODIFY_TOOL; }
    // Reads the previous document from the database now.
    void setValue(const QString& sToolID, const QString& sNewDocument);
    void redo() override;
    void undo() override;
    // The entry takes a later document of the same edit and writes it now; undo still
    // restores the document from before the edit. A refused write leaves the entry with
    // the document the database holds. The write's result.
    bool takeNewDocument(const QString& sNewDocument);
    QString undoRefusal() const override;
    const QString& getToolID() const { return m_sToolID; }
    const QString& getPreviousDocument() const { return m_sPreviousDocument; }
    const QString& getNewDocument() const { return m_sNewDocument; }

private:
    QString m_sToolID;
    QString m_sPreviousDocument;
    QString m_sNewDocument;
};

class CmdUndoOvikConfigModifyToolID : public CmdUndoOvikConfig
{
public:
    using CmdUndoOvikConfig::CmdUndoOvikConfig;
    Enum_UndoCmdType getType() const override { return MODIFY_TOOL_ID; }
    // Reads the previous document from the database now.
    void setValue(const QString& sPreviousToolID, const QString& sNewToolID, const QString& sNewDocument);
    void redo() override;
    void undo() override;
    QString undoRefusal() const override;
    QString identifierUndoRestores() const override { return m_sPreviousToolID; }
    const QString& getPreviousToolID() const { return m_sPreviousToolID; }
    const QString& getNewToolID() const { return m_sNewToolID; }
    const QString& getPreviousDocument() const { return m_sPreviousDocument; }
    const QString& getNewDocument() const { return m_sNewDocument; }

private:
    QString m_sPreviousToolID;
    QString m_sNewToolID;
    QString m_sPreviousDocument;
    QString m_sNewDocument;
};

// A copied tool inserted under a new identifier: the same row operations as an addition.
class CmdUndoOvikConfigPasteTool : public CmdUndoOvikConfigAddTool
{
public:
    using CmdUndoOvikConfigAddTool::CmdUndoOvikConfigAddTool;
    Enum_UndoCmdType getType() const override { return PASTE_TOOL; }
    void setValue(const QString& sToolID, const QString& sDocument);

protected:
    const char* logName() const override { return "CmdUndoOvikConfigPasteTool"; }
};

// Touches no database: the transfer page puts the port back after an undo.
class CmdUndoOvikConfigChangePort : public CmdUndoOvikConfig
{
public:
    using CmdUndoOvikConfig::CmdUndoOvikConfig;
    Enum_UndoCmdType getType() const override { return CHANGE_PORT; }
    void setValue(const QString& sPreviousPort, const QString& sNewPort);
    void redo() override;
    void undo() override;
    const QString& getPreviousPort() const { return m_sPreviousPort; }
    const QString& getNewPort() const { return m_sNewPort; }

private:
    QString m_sPreviousPort;
    QString m_sNewPort;
};

Q_DECLARE_METATYPE(CmdUndoOvikConfig::UndoOvikConfigDbModif)
Q_DECLARE_METATYPE(CmdUndoOvikConfig::UndoValueNum)
Q_DECLARE_METATYPE(QSharedPointer<CmdUndoOvikConfig>)
