#include "mySpinBox.h"

#include "CmdUndoMyWidget.h"
#include "FocusedWheel.h"
#include "UserEntry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QtDebug>
#include <algorithm>

mySpinBox::mySpinBox(QWidget* parent)
    : QSpinBox(parent), m_pEntry(new UserEntry(this)), m_sUnit(tr("DCT_MOT_MSEC"))
{
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(updateUndoList(int)));
    connect(this, SIGNAL(sg_addUndo(CmdUndoBase*)), QCoreApplication::instance(),
            SLOT(onAppendUndo(CmdUndoBase*)));
    FocusedWheel::takeFocusOnlyByClickOrTab(this);
    connect(m_pEntry, &UserEntry::sg_entered, this, &mySpinBox::finishEntry);
}

void mySpinBox::initOldValue()
{
    m_iOldValue = value();
    m_pEntry->reset();
}

bool mySpinBox::isEntered() const
{
    return m_pEntry->isEntered();
}

void mySpinBox::finishEntry()
{
    m_pEntry->markEntered();
    emit sg_valueEntered(value());
    // A receiver may have corrected the value: the next command starts from it.
    m_iOldValue = value();
}

void mySpinBox::restoreOldValue(int iOldValue)
{
    disconnect(this, SIGNAL(valueChanged(int)), this, SLOT(updateUndoList(int)));
    setValue(iOldValue);
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(updateUndoList(int)));
}

void mySpinBox::setManageUndo(bool) {}

void mySpinBox::updateUndoList(int iNewValue)
{
    if (!m_bUserAction || iNewValue == m_iOldValue)
    {
        return;
    }
    auto* command = new CmdMySpinBox(this, nullptr);
    command->setValues(m_iOldValue, iNewValue);
    emit sg_addUndo(command);
    m_iOldValue = iNewValue;
    m_bUserAction = false;
}

void mySpinBox::setMultipleRange(QList<QList<int>>& ranges)
{
    if (&ranges != &m_lRanges)
    {
        m_lRanges = ranges;
    }
    if (m_lRanges.isEmpty())
    {
        disconnect(this, SIGNAL(valueChanged(int)), this, SLOT(checkValue(int)));
        setStyleSheet(QStringLiteral("QSpinBox { background-color: ; }"));
        emit sg_valueStatus(true);
        return;
    }
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(checkValue(int)), Qt::UniqueConnection);
    qDebug() << "mySpinBox::setMultipleRange() : value =" << value();
    checkValue(value(), true);
}

void mySpinBox::checkValue(int iNewValue, bool bInit)
{
    bool within = false;
    for (QList<int> range : qAsConst(m_lRanges))
    {
        // A range with fewer than two bounds allows nothing.
        if (range.size() < 2)
        {
            continue;
        }
        std::sort(range.begin(), range.end());
        within = within || (range.at(0) <= iNewValue && iNewValue <= range.at(1));
    }
    setStyleSheet(QStringLiteral("QSpinBox { background-color: %1; }").arg(within ? "" : "red"));
    if (within != m_bLastRangeStatus || bInit)
    {
        emit sg_valueStatus(within);
        m_bLastRangeStatus = within;
    }
}

void mySpinBox::mousePressEvent(QMouseEvent* event)
{
    m_iValueAtPress = value();
    m_bUserAction = true;
    QSpinBox::mousePressEvent(event);
    m_bUserAction = false;
}

void mySpinBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A button held down steps on until it is released: one entry for the whole press.
    QSpinBox::mouseReleaseEvent(event);
    if (value() != m_iValueAtPress)
    {
        m_iValueAtPress = value();
        finishEntry();
    }
}

void mySpinBox::keyPressEvent(QKeyEvent* event)
{
    const int iBefore = value();
    const int iKey = event->key();
    const bool bStep =
        iKey == Qt::Key_Up || iKey == Qt::Key_Down || iKey == Qt::Key_PageUp || iKey == Qt::Key_PageDown;
    m_bUserAction = true;
    QSpinBox::keyPressEvent(event);
    m_bUserAction = false;
    if (bStep && value() != iBefore)
    {
        finishEntry();
    }
}

void mySpinBox::wheelEvent(QWheelEvent* event)
{
    // A turn that changes the value is the user's change like a typed one: undo brings it back.
    if (!FocusedWheel::accepts(this, event))
    {
        return;
    }
    const int iBefore = value();
    m_bUserAction = true;
    QSpinBox::wheelEvent(event);
    m_bUserAction = false;
    if (value() != iBefore)
    {
        finishEntry();
    }
}

void mySpinBox::focusInEvent(QFocusEvent* event)
{
    if (m_bShowRangeInfo)
    {
        QString text = tr("DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL")
                           .arg(QString::number(minimum()), QString::number(maximum())) +
                       ".";
        if (!m_sUnit.isEmpty())
        {
            text += " " + tr("DCT_MOT_INTERVAL_VALUE_IS").arg(singleStep()) + " " + m_sUnit + ".";
        }
        emit sg_DisplayInfo(text, 1);
    }
    QSpinBox::focusInEvent(event);
}

void mySpinBox::focusOutEvent(QFocusEvent* event)
{
    emit sg_HideInfo();
    QSpinBox::focusOutEvent(event);
}

int mySpinBox::valueFromText(const QString& text) const
{
    int v = QSpinBox::valueFromText(text);
    if (!m_bSnapToStep || singleStep() == 0)
    {
        return v;
    }
    const int step = singleStep();
    const int r = v % step;
    if (r > 5)
    {
        while (v % step != 0 && v <= maximum())
        {
            ++v;
        }
    }
    else if (r != 0)
    {
        while (v % step != 0 && v >= minimum())
        {
            --v;
        }
    }
    return qBound(minimum(), v, maximum());
}
