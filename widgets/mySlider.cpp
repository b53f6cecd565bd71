/*
 * Gathers the value changes of one user gesture into a single undo command. Changes during a
 * press, a drag or a held key arrive while the flag is down and are ignored; the release raises it
 * and compares the value with the one kept since the last command or initOldValue. A wheel step is
 * recorded at once, through valueChanged.
 */
#include "mySlider.h"

#include "CmdUndoMyWidget.h"
#include "FocusedWheel.h"

#include <QCoreApplication>

mySlider::mySlider(QWidget* parent) : QSlider(parent)
{
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(updateUndoList(int)));
    connect(this, SIGNAL(sg_addUndo(CmdUndoBase*)), QCoreApplication::instance(),
            SLOT(onAppendUndo(CmdUndoBase*)));
    FocusedWheel::takeFocusOnlyByClickOrTab(this);
}

void mySlider::initOldValue()
{
    m_iOldValue = value();
}

void mySlider::restoreOldValue(int iOldValue)
{
    // Detached during the set, so that putting a value back is never recorded.
    disconnect(this, SIGNAL(valueChanged(int)), this, SLOT(updateUndoList(int)));
    setValue(iOldValue);
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(updateUndoList(int)));
}

void mySlider::updateUndoList(int iNewValue)
{
    if (!m_bUserAction || iNewValue == m_iOldValue)
    {
        return;
    }
    auto* command = new CmdMySlider(this, nullptr);
    command->setValues(m_iOldValue, iNewValue);
    emit sg_addUndo(command);
    m_iOldValue = iNewValue;
    m_bUserAction = false;
    emit sg_valueUpdated(iNewValue);
}

void mySlider::mousePressEvent(QMouseEvent* event)
{
    // Only the release records: a drag gives one command from start to end.
    m_bUserAction = true;
    QSlider::mousePressEvent(event);
    m_bUserAction = false;
}

void mySlider::wheelEvent(QWheelEvent* event)
{
    if (!FocusedWheel::accepts(this, event))
    {
        return;
    }
    m_bUserAction = true;
    QSlider::wheelEvent(event);
    m_bUserAction = false;
}

void mySlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bUserAction = true;
    QSlider::mouseReleaseEvent(event);
    // The drag's own signals were ignored, so the end value is compared here: 10 dragged to 40
    // gives one command (10, 40).
    updateUndoList(value());
    m_bUserAction = false;
}

void mySlider::keyReleaseEvent(QKeyEvent* event)
{
    m_bUserAction = true;
    QSlider::keyReleaseEvent(event);
    updateUndoList(value());
    m_bUserAction = false;
}
