#include "mySpinBox.h"

#include "CmdUndoMyWidget.h"
#include "FocusedWheel.h"
#include "UserEntry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWheelEvent>
#include <QtDebug>
#include <algorithm>

mySpinBox::mySpinBox(QWidget* parent) : QSpinBox(parent), m_pEntry(new UserEntry(this))
{
    connect(this, SIGNAL(sg_addUndo(CmdUndoBase*)), QCoreApplication::instance(),
            SLOT(onAppendUndo(CmdUndoBase*)));
    FocusedWheel::takeFocusOnlyByClickOrTab(this);
    connect(m_pEntry, &UserEntry::sg_entered, this, &mySpinBox::finishEntry);
    // A refused text gives the field its value back; the range says why.
    connect(m_pEntry, &UserEntry::sg_dropped, this,
            [this](bool bRefused)
            {
                if (bRefused)
                {
                    emit sg_DisplayInfo(rangeInfo(), 1);
                }
            });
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

int mySpinBox::nextStep(int iValue) const
{
    const int iStep = singleStep();
    if (iStep <= 1)
    {
        return qBound(minimum(), iValue, maximum());
    }
    // Off the step, a value goes up to the step above it (toward zero below zero).
    const qint64 iRest = iValue % iStep;
    const qint64 iNext = iRest == 0 ? iValue : iValue > 0 ? iValue - iRest + iStep : iValue - iRest;
    return int(qBound<qint64>(minimum(), iNext, maximum()));
}

void mySpinBox::takeNextStep(int iTyped, int iNext)
{
    setValue(iNext);
    m_iOldValue = iNext;
    const QString sUnit = unit().isEmpty() ? QString() : " " + unit();
    emit sg_DisplayInfo(tr("DCT_MOT_VALUE_TAKEN_AT_NEXT_STEP")
                            .arg(QString::number(iTyped) + sUnit, QString::number(singleStep()) + sUnit,
                                 QString::number(iNext) + sUnit),
                        1);
}

void mySpinBox::finishEntry()
{
    // One command per finished entry, from the value the entry started at; it waits for
    // the save that the receivers of sg_valueEntered make.
    if (value() != m_iOldValue)
    {
        auto* command = new CmdMySpinBox(this, nullptr);
        command->setValues(m_iOldValue, value());
        emit sg_addUndo(command);
    }
    emit sg_valueEntered(value());
    // A receiver may have corrected the value: the next command starts from it.
    m_iOldValue = value();
}

void mySpinBox::restoreOldValue(int iOldValue)
{
    setValue(iOldValue);
    m_iOldValue = iOldValue;
}

void mySpinBox::setManageUndo(bool) {}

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

void mySpinBox::stepBy(int iSteps)
{
    const int iBefore = value();
    QSpinBox::stepBy(iSteps);
    m_pEntry->stepped(value() != iBefore);
}

void mySpinBox::wheelEvent(QWheelEvent* event)
{
    if (FocusedWheel::accepts(this, event))
    {
        m_pEntry->passStep(event, stepEnabled(), [&] { QSpinBox::wheelEvent(event); });
    }
}

void mySpinBox::keyPressEvent(QKeyEvent* event)
{
    m_pEntry->passStep(event, stepEnabled(), [&] { QSpinBox::keyPressEvent(event); });
}

QString mySpinBox::rangeInfo() const
{
    // The unit beside the field follows the upper bound and the step.
    const QString sUnit = unit();
    const QString sMaximum =
        sUnit.isEmpty() ? QString::number(maximum()) : QString::number(maximum()) + " " + sUnit;
    QString text = tr("DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL")
                       .arg(QString::number(minimum()), sMaximum) +
                   ".";
    if (!sUnit.isEmpty())
    {
        text += " " + tr("DCT_MOT_INTERVAL_VALUE_IS").arg(singleStep()) + " " + sUnit + ".";
    }
    return text;
}

void mySpinBox::setUnitLabel(const QLabel* pLabel)
{
    m_pUnitLabel = pLabel;
}

QString mySpinBox::unit() const
{
    if (!m_pUnitLabel.isNull())
    {
        return m_pUnitLabel->text().trimmed();
    }
    const QString sSuffix = suffix().trimmed();
    return sSuffix.isEmpty() ? m_sUnit : sSuffix;
}

void mySpinBox::focusInEvent(QFocusEvent* event)
{
    if (m_bShowRangeInfo)
    {
        emit sg_DisplayInfo(rangeInfo(), 1);
    }
    QSpinBox::focusInEvent(event);
}

void mySpinBox::focusOutEvent(QFocusEvent* event)
{
    emit sg_HideInfo();
    QSpinBox::focusOutEvent(event);
}

void mySpinBox::changeEvent(QEvent* event)
{
    // The range shown while the field has the focus is given again in the new language;
    // the page has already translated the unit label beside the field.
    if (event->type() == QEvent::LanguageChange && hasFocus() && m_bShowRangeInfo)
    {
        emit sg_DisplayInfo(rangeInfo(), 1);
    }
    QSpinBox::changeEvent(event);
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
