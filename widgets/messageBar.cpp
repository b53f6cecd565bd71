#include "messageBar.h"

#include "myLabelDisplayInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStringList>
#include <QTimer>

namespace
{
const char* const kInfoStyle = "QLabel { background-color: #505050; color: white; }";
const char* const kWarningStyle = "QLabel { background-color: yellow; color: black; }";
const int kShortDisplayMs = 1500;
const int kLongDisplayMs = 4000;

// The indent stays at its default, -1.
myLabelDisplayInfo* makeLabel(QWidget* parent, const char* name, const char* type)
{
    myLabelDisplayInfo* label = new myLabelDisplayInfo(parent);
    label->setObjectName(name);
    label->setProperty("lblType", QString(type));
    label->setMargin(1);
    // A long message takes more lines, not more width: the window keeps its size.
    label->setWordWrap(true);
    // The labels shown share the bar's width evenly, whatever their texts ask for: a
    // short one beside a long one is read across its half, not wrapped word by word.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return label;
}
} // namespace

void Ui_messageBar::setupUi(QWidget* messageBar)
{
    if (messageBar->objectName().isEmpty())
    {
        messageBar->setObjectName("messageBar");
    }
    messageBar->resize(532, 58);
    messageBar->setStyleSheet(QString());
    gridLayout = new QGridLayout(messageBar);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    // The spacers ask for no width of their own: the labels shown take the row.
    lblDisplayInfo = makeLabel(messageBar, "lblDisplayInfo", "InfoLabelText");
    gridLayout->addWidget(lblDisplayInfo, 0, 0);
    gridLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    lblDisplayWarning = makeLabel(messageBar, "lblDisplayWarning", "InfoLabelText");
    gridLayout->addWidget(lblDisplayWarning, 0, 2);
    gridLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    lblDisplayInfoError = makeLabel(messageBar, "lblDisplayInfoError", "InfoFailedLabelText");
    gridLayout->addWidget(lblDisplayInfoError, 0, 4);
    gridLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    lblDisplayInfoSaved = makeLabel(messageBar, "lblDisplayInfoSaved", "InfoSavedLabelText");
    gridLayout->addWidget(lblDisplayInfoSaved, 0, 6);

    retranslateUi(messageBar);
}

void Ui_messageBar::retranslateUi(QWidget*)
{
    const QString text = QCoreApplication::translate("messageBar", "TextLabel");
    lblDisplayInfo->setText(text);
    lblDisplayWarning->setText(text);
    lblDisplayInfoError->setText(text);
    lblDisplayInfoSaved->setText(text);
}

messageBar::messageBar(QWidget* parent) : QWidget(parent), m_pWarningTimer(new QTimer(this))
{
    m_pWarningTimer->setSingleShot(true);
    connect(m_pWarningTimer, &QTimer::timeout, this, &messageBar::hideWarning);
    m_ui.setupUi(this);
    m_ui.lblDisplayInfo->hide();
    m_ui.lblDisplayWarning->hide();
    m_ui.lblDisplayInfoError->hide();
    m_ui.lblDisplayInfoSaved->hide();
}

void messageBar::displayInfo(QString sText, int iDisplayInfoType)
{
    m_ui.lblDisplayInfo->display(sText, kInfoStyle, iDisplayInfoType);
}

void messageBar::displayInfoWarning(QString sText, int iDisplayInfoType)
{
    qDebug() << "messageBar::displayInfoWarning() : sText =" << sText;
    m_sWarning = sText;
    if (iDisplayInfoType == 2 || iDisplayInfoType == 3)
    {
        m_pWarningTimer->start(iDisplayInfoType == 2 ? kShortDisplayMs : kLongDisplayMs);
    }
    else
    {
        m_pWarningTimer->stop();
    }
    showWarnings();
}

void messageBar::setStandingWarning(QString sText)
{
    m_sStanding = sText;
    showWarnings();
}

void messageBar::setStandingNote(QString sText)
{
    m_sStandingNote = sText;
    showWarnings();
}

void messageBar::showWarnings()
{
    // One text once: a warning that says what the standing text says shows it alone.
    QStringList texts;
    if (!m_sWarning.isEmpty() && m_sWarning != m_sStanding)
    {
        texts << m_sWarning;
    }
    if (!m_sStanding.isEmpty())
    {
        texts << m_sStanding;
    }
    if (!m_sStandingNote.isEmpty() && m_sStandingNote != m_sWarning)
    {
        texts << m_sStandingNote;
    }
    if (texts.isEmpty())
    {
        m_ui.lblDisplayWarning->hideDisplay();
        return;
    }
    m_ui.lblDisplayWarning->display(texts.join('\n'), kWarningStyle, 0);
}

void messageBar::displaySaved(QString sText, int iDisplayInfoType)
{
    m_ui.lblDisplayInfoSaved->display(sText, iDisplayInfoType);
}

void messageBar::displayError(QString sText, int iDisplayInfoType)
{
    qDebug() << "messageBar::displayError() : sText =" << sText;
    m_ui.lblDisplayInfoError->display(sText, iDisplayInfoType);
}

void messageBar::hideInfo()
{
    m_ui.lblDisplayInfo->hideDisplay();
}

void messageBar::hideWarning()
{
    m_pWarningTimer->stop();
    m_sWarning.clear();
    showWarnings();
}

void messageBar::hideSaved()
{
    m_ui.lblDisplayInfoSaved->hideDisplay();
}

void messageBar::hideError()
{
    m_ui.lblDisplayInfoError->hideDisplay();
}
