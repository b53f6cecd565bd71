/*
 * Keeps a slider and an edit field on one value, which the slider holds: getValue reads the
 * slider, and the field is rewritten from it. A finished entry goes to the slider, whose
 * valueChanged then rewrites the field and emits valueDelayChange; a drag only rewrites the field
 * until its release. setValue and setRange take the same path, so a value they change is told as
 * well.
 */
#include "widgetSelectDelay.h"

#include "FocusedWheel.h"
#include "myLineEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegExpValidator>
#include <QSlider>
#include <QSpacerItem>

widgetSelectDelay::widgetSelectDelay(QWidget* parent) : QWidget(parent)
{
    // Comes first, because the calls below use the widgets it creates.
    setupUi();
    // A drag is one change, told at its release; the field follows the handle meanwhile.
    m_pSlider->setTracking(false);
    connect(m_pSlider, &QSlider::sliderMoved, this, &widgetSelectDelay::showPosition);
    connect(m_pSlider, SIGNAL(valueChanged(int)), this, SLOT(onValueDelayChange(int)));
    connect(m_pEdit, SIGNAL(editingFinished()), this, SLOT(onEdDelayEditingFinished()));
    // The field shows the slider's value once an entry it refuses ends.
    m_pEdit->setRevertRefused(true);
}

void widgetSelectDelay::setupUi()
{
    if (objectName().isEmpty())
    {
        setObjectName(QStringLiteral("widgetSelectDelay"));
    }
    resize(192, 100);
    setMinimumHeight(100);
    setWindowTitle(tr("Form"));

    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    outer->addLayout(grid, 0, 0);

    m_pTitle = new QLabel(tr("Title 1"), this);
    m_pTitle->setObjectName(QStringLiteral("lblDelay"));
    m_pTitle->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_pTitle, 0, 0, 1, 5);

    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setObjectName(QStringLiteral("hSliderDisplay"));
    m_pSlider->setMinimumHeight(40);
    m_pSlider->setProperty("sliderType", tr("selectDelay"));
    FocusedWheel::guard(m_pSlider);
    grid->addWidget(m_pSlider, 1, 0, 1, 5);

    m_pMin = new QLabel(tr("0"), this);
    m_pMin->setObjectName(QStringLiteral("lbl_min"));
    grid->addWidget(m_pMin, 2, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1, 1, 3);
    m_pMax = new QLabel(tr("5"), this);
    m_pMax->setObjectName(QStringLiteral("lbl_max"));
    m_pMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pMax->setLayoutDirection(Qt::LeftToRight);
    grid->addWidget(m_pMax, 2, 4);

    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
    m_pEdit = new myLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("mylEdDelayValue"));
    m_pEdit->setFixedWidth(50);
    m_pEdit->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_pEdit, 3, 1);
    grid->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 3, 2);
    m_pUnit = new QLabel(tr("Title 2"), this);
    m_pUnit->setObjectName(QStringLiteral("lblDelayValue"));
    grid->addWidget(m_pUnit, 3, 3);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 4);
}

void widgetSelectDelay::setTitle(QString sTitle)
{
    m_pTitle->setText(sTitle);
}

void widgetSelectDelay::setUnitText(QString sUnit)
{
    m_pUnit->setText(sUnit);
    // Kept beside the label's text: setRange writes the ends again and needs the unit then.
    m_sUnit = sUnit;
    showEnds();
}

void widgetSelectDelay::showEnds()
{
    const QString sUnit = m_sUnit.isEmpty() ? QString() : QLatin1Char(' ') + m_sUnit;
    m_pMin->setText(QString::number(m_fMin, 'g', 6) + sUnit);
    m_pMax->setText(QString::number(m_fMax, 'g', 6) + sUnit);
}

void widgetSelectDelay::setRange(double min, double max)
{
    // The cast cuts toward zero, so the slider works in whole units: 2.9 becomes 2. A value
    // outside the new range is moved into it: 8 becomes 5 when the range turns from 0 to 10 into 0
    // to 5, and valueDelayChange(5) is emitted during this call.
    m_pSlider->setMaximum(static_cast<int>(max * kScale));
    m_pSlider->setMinimum(static_cast<int>(min * kScale));
    m_fMin = min;
    m_fMax = max;
    showEnds();
    m_pEdit->setIntRange(static_cast<int>(min), static_cast<int>(max));
}

void widgetSelectDelay::setValue(double value)
{
    m_pSlider->setValue(static_cast<int>(value * kScale));
    // The field shows the value set even when the slider had it already: a text typed
    // in the field meanwhile is gone.
    showPosition(m_pSlider->value());
}

double widgetSelectDelay::getValue() const
{
    return m_pSlider->value() / kScale;
}

void widgetSelectDelay::setSliderType(QString sType)
{
    // The temporary UTF-8 array lives until the end of this statement, so the pointer stays valid
    // while tr() looks the text up.
    m_pSlider->setProperty("sliderType", tr(sType.toUtf8().constData()));
}

void widgetSelectDelay::setDefaultSteps()
{
    m_pSlider->setSingleStep(1);
    m_pSlider->setPageStep(10);
}

void widgetSelectDelay::setStep(int n)
{
    m_pSlider->setSingleStep(n);
    m_pSlider->setPageStep(n);
}

void widgetSelectDelay::disable()
{
    m_pSlider->setEnabled(false);
    m_pEdit->setEnabled(false);
}

void widgetSelectDelay::enable()
{
    m_pSlider->setEnabled(true);
    m_pEdit->setEnabled(true);
}

void widgetSelectDelay::setValidator(QString sPattern)
{
    // The validator is a child of the field and is deleted with it.
    m_pEdit->setValidator(
        new QRegExpValidator(QRegExp(sPattern, Qt::CaseSensitive, QRegExp::RegExp), m_pEdit));
}

void widgetSelectDelay::showPosition(int nPosition)
{
    // With 'g' a whole number shows without decimals: 3.0 gives 3.
    m_pEdit->setTextAndUpdateBackground(QString::number(nPosition / kScale, 'g', 6));
    m_pEdit->initOldValue();
}

void widgetSelectDelay::onValueDelayChange(int nValue)
{
    showPosition(nValue);
    emit valueDelayChange(nValue / kScale);
}

void widgetSelectDelay::onEdDelayEditingFinished()
{
    // Goes through the slider instead of emitting directly: the slider holds the value within its
    // range, so 12 in a range of 0 to 5 becomes 5, and an entry equal to the current value emits
    // nothing. Text that is no number counts as 0.
    m_pSlider->setValue(static_cast<int>(m_pEdit->text().toDouble() * kScale));
}
