#include "myCheckBox.h"

#include "CmdUndoMyWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QtDebug>

myCheckBox::myCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setTristate(false);
    connect(this, SIGNAL(toggled(bool)), this, SLOT(updateUndoList(bool)));
    connect(this, SIGNAL(sg_addUndo(CmdUndoBase*)), QCoreApplication::instance(),
            SLOT(onAppendUndo(CmdUndoBase*)));
}

void myCheckBox::initOldValue()
{
    m_bOldValue = checkState() != Qt::Unchecked;
}

void myCheckBox::updateUndoList(bool iNewValue)
{
    if (!m_bUserAction)
    {
        return;
    }
    qDebug() << "myCheckBox::updateUndoList() : iOldValue =" << m_bOldValue << "/ iNewValue =" << iNewValue;
    if (iNewValue == m_bOldValue)
    {
        return;
    }
    auto* command = new CmdCheckButton(this, nullptr);
    command->setValues(m_bOldValue, iNewValue);
    emit sg_addUndo(command);
    m_bOldValue = iNewValue;
    m_bUserAction = false;
}

void myCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_bUserAction = hitButton(event->localPos().toPoint());
    QCheckBox::mouseReleaseEvent(event);
    m_bUserAction = false;
}

void myCheckBox::keyPressEvent(QKeyEvent* event)
{
    m_bUserAction = true;
    QCheckBox::keyPressEvent(event);
    m_bUserAction = false;
}

void myCheckBox::keyReleaseEvent(QKeyEvent* event)
{
    m_bUserAction = true;
    QCheckBox::keyReleaseEvent(event);
    m_bUserAction = false;
}
