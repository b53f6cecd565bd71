/*
 * Turns a user's toggle of the button into an undo command with the old and the new check state.
 * The mouse and key handlers hold a flag up only while the base class handles the event; a toggled
 * signal that arrives then is recorded, and one caused by the program is not.
 */
#include "myRadioButton.h"

#include "CmdUndoMyWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QtDebug>

myRadioButton::myRadioButton(QWidget* parent) : QRadioButton(parent)
{
    connect(this, SIGNAL(toggled(bool)), this, SLOT(updateUndoList(bool)));
    connect(this, SIGNAL(sg_addUndo(CmdUndoBase*)), QCoreApplication::instance(),
            SLOT(onAppendUndo(CmdUndoBase*)));
}

void myRadioButton::setCheckedPair(QAbstractButton* first, QAbstractButton* second, bool checked)
{
    if (first)
    {
        first->setChecked(checked);
    }
    if (second)
    {
        second->setChecked(!checked);
    }
}

void myRadioButton::initOldValue()
{
    // Needed after the program sets the check: updateUndoList leaves the old value alone then.
    m_bOldValue = isChecked();
}

void myRadioButton::updateUndoList(bool iNewValue)
{
    if (!m_bUserAction)
    {
        return;
    }
    qDebug() << "myRadioButton::updateUndoList() : iNewValue =" << iNewValue;
    if (iNewValue == m_bOldValue)
    {
        return;
    }
    qDebug() << "myRadioButton::updateUndoList() : this->iOldValue =" << m_bOldValue
             << "/ iNewValue =" << iNewValue;
    auto* command = new CmdMyRadioButton(this, nullptr);
    command->setValues(m_bOldValue, iNewValue);
    emit sg_addUndo(command);
    m_bOldValue = iNewValue;
    // Lowered at once, so a second toggle within the same event adds no command.
    m_bUserAction = false;
}

void myRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_bUserAction = hitButton(event->localPos().toPoint());
    QRadioButton::mouseReleaseEvent(event);
    m_bUserAction = false;
}

void myRadioButton::keyPressEvent(QKeyEvent* event)
{
    m_bUserAction = true;
    QRadioButton::keyPressEvent(event);
    m_bUserAction = false;
}
