#include "myDoubleSpinBox.h"

#include "FocusedWheel.h"
#include "UserEntry.h"

#include <QKeyEvent>
#include <QtDebug>

myDoubleSpinBox::myDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent), m_pEntry(new UserEntry(this))
{
    setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
    connect(m_pEntry, &UserEntry::sg_entered, this, [this] { emit sg_valueEntered(value()); });
    // A refused text gives the field its value back; the range says why.
    connect(m_pEntry, &UserEntry::sg_dropped, this,
            [this](bool bRefused)
            {
                if (bRefused)
                {
                    emit sg_DisplayInfo(rangeInfo(), 1);
                }
            });
    connect(this, SIGNAL(valueChanged(double)), this, SLOT(updateBackgroundColor(double)));
    FocusedWheel::takeFocusOnlyByClickOrTab(this);
}

void myDoubleSpinBox::wheelEvent(QWheelEvent* event)
{
    if (FocusedWheel::accepts(this, event))
    {
        m_pEntry->passStep(event, stepEnabled(), [&] { QDoubleSpinBox::wheelEvent(event); });
    }
}

void myDoubleSpinBox::stepBy(int iSteps)
{
    const double dBefore = value();
    QDoubleSpinBox::stepBy(iSteps);
    m_pEntry->stepped(value() != dBefore);
}

bool myDoubleSpinBox::isEntered() const
{
    return m_pEntry->isEntered();
}

void myDoubleSpinBox::clearEntered()
{
    m_pEntry->reset();
}

void myDoubleSpinBox::setWarningRange(double low, double high)
{
    m_dLowWarning = low;
    m_dHighWarning = high;
    updateBackgroundColor();
}

void myDoubleSpinBox::resetWarningRange()
{
    m_dLowWarning = -1.0;
    m_dHighWarning = -1.0;
}

int myDoubleSpinBox::getStatus() const
{
    if (!isEnabled())
    {
        return 0;
    }
    const double v = value();
    if (m_dLowWarning != -1.0 && m_dHighWarning != -1.0 &&
        ((m_dLowWarning > v && v >= minimum()) || (v > m_dHighWarning && v <= maximum())))
    {
        return 1;
    }
    if (v < minimum() || v > maximum())
    {
        return 2;
    }
    return 0;
}

int myDoubleSpinBox::computeStatus()
{
    if (!isEnabled())
    {
        return 0;
    }
    emit sg_isOk(true);
    return getStatus();
}

void myDoubleSpinBox::updateBackgroundColor(double)
{
    updateBackgroundColor();
}

void myDoubleSpinBox::updateBackgroundColor()
{
    if (!m_bColourEnabled)
    {
        return;
    }
    m_sMessage.clear();
    const int status = computeStatus();
    const QString min = QString::number(minimum(), 'f', decimals());
    const QString max = QString::number(maximum(), 'f', decimals());
    if (status == 1)
    {
        m_sMessage = tr("DCT_MOT_INFORMATION") + " : " +
                     tr("DCT_MOT_SHOULD_BE_GREATER_OR_EQUAL_AND_SHOULD_BE_LESS_OR_EQUAL").arg(min, max);
        setBackgroundWarning();
    }
    else if (status == 2)
    {
        m_sMessage = tr("DCT_MOT_INFORMATION") + " : " +
                     tr("DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL").arg(min, max);
        setBackgroundCritical();
    }
    else
    {
        setBackgroundOK();
    }
}

void myDoubleSpinBox::setSheet(const QString& sheet)
{
    if (m_bColourEnabled)
    {
        setStyleSheet(sheet);
    }
}

void myDoubleSpinBox::setBackgroundWarning()
{
    qDebug() << "myDoubleSpinBox::setBackgroundWarning() : name =" << objectName();
    setSheet(QStringLiteral("background-color: yellow;"));
}

void myDoubleSpinBox::setBackgroundCritical()
{
    qDebug() << "myDoubleSpinBox::setBackgroundCritical() : name =" << objectName();
    setSheet(QStringLiteral("background-color: red"));
}

void myDoubleSpinBox::setBackgroundGreen()
{
    qDebug() << "myDoubleSpinBox::setBackgroundGreen() : name =" << objectName();
    setSheet(QStringLiteral("background-color: rgb(0, 255, 0)"));
}

void myDoubleSpinBox::setBackgroundOK()
{
    qDebug() << "myDoubleSpinBox::setBackgroundOK() : name =" << objectName();
    setSheet(QString());
}

void myDoubleSpinBox::setValue(double val)
{
    const QString changed = tr("DCT_MOT_INFORMATION") + " : " + tr("DCT_MOT_VALUE_CHANGED_TO_PERCENT_1");
    if (minimum() > val)
    {
        QDoubleSpinBox::setValue(minimum());
        m_sMessage = changed.arg(QString::number(minimum(), 'g', 6));
    }
    else if (val > maximum())
    {
        QDoubleSpinBox::setValue(maximum());
        m_sMessage = changed.arg(QString::number(maximum(), 'g', 6));
    }
    else
    {
        QDoubleSpinBox::setValue(val);
    }
}

void myDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Comma)
    {
        QKeyEvent period(event->type(), Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
        QDoubleSpinBox::keyPressEvent(&period);
        return;
    }
    m_pEntry->passStep(event, stepEnabled(), [&] { QDoubleSpinBox::keyPressEvent(event); });
}

QString myDoubleSpinBox::rangeInfo() const
{
    return tr("DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL")
        .arg(QString::number(minimum(), 'g', 6), QString::number(maximum(), 'g', 6));
}

void myDoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    emit sg_DisplayInfo(rangeInfo(), 1);
    updateBackgroundColor();
    emit sg_DoubleSpinBoxFocusIn(objectName());
    QDoubleSpinBox::focusInEvent(event);
}

void myDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    updateBackgroundColor();
    emit sg_DoubleSpinBoxFocusOut(objectName());
    emit sg_HideInfo();
    QDoubleSpinBox::focusOutEvent(event);
}

void myDoubleSpinBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        updateBackgroundColor();
    }
    // The range shown while the field has the focus is given again in the new language.
    if (event->type() == QEvent::LanguageChange && hasFocus())
    {
        emit sg_DisplayInfo(rangeInfo(), 1);
    }
    QDoubleSpinBox::changeEvent(event);
}
