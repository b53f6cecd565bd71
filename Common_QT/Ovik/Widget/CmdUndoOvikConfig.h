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

    const QString& getWidgetName() const { return m_sWidgetName; }
    // The object told of every database result; the application sets itself.
    void setReceiver(QObject* pReceiver) { m_pReceiver = pReceiver; }
    QObject* getReceiver() const { return m_pReceiver; }

protected:
    QString m_sWidgetName;
    QPointer<QObject> m_pReceiver;
};

Q_DECLARE_METATYPE(CmdUndoOvikConfig::UndoOvikConfigDbModif)
Q_DECLARE_METATYPE(CmdUndoOvikConfig::UndoValueNum)
Q_DECLARE_METATYPE(QSharedPointer<CmdUndoOvikConfig>)
