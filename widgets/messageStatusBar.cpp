#include "messageStatusBar.h"

#include "myLabelDisplayInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QSpacerItem>

namespace
{
myLabelDisplayInfo* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new myLabelDisplayInfo(parent);
    label->setObjectName(name);
    return label;
}

QSpacerItem* makeSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

void Ui_messageStatusBar::setupUi(QWidget* messageStatusBar)
{
    if (messageStatusBar->objectName().isEmpty())
    {
        messageStatusBar->setObjectName("messageStatusBar");
    }
    messageStatusBar->setStyleSheet(QString());
    gridLayout = new QGridLayout(messageStatusBar);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    lblDisplayInfo = makeLabel(messageStatusBar, "lblDisplayInfo");
    lblDisplayInfo->setMargin(1);
    lblDisplayInfo->setIndent(-1);
    gridLayout->addWidget(lblDisplayInfo, 0, 0);
    gridLayout->addItem(makeSpacer(), 0, 1);

    lblDisplayInfoError = makeLabel(messageStatusBar, "lblDisplayInfoError");
    lblDisplayInfoError->setMargin(1);
    gridLayout->addWidget(lblDisplayInfoError, 0, 2);
    gridLayout->addItem(makeSpacer(), 0, 3);

    lblDisplayInfoWarning = makeLabel(messageStatusBar, "lblDisplayInfoWarning");
    gridLayout->addWidget(lblDisplayInfoWarning, 0, 4);
    gridLayout->addItem(makeSpacer(), 0, 5);

    lblDisplayInfoSaved = makeLabel(messageStatusBar, "lblDisplayInfoSaved");
    lblDisplayInfoSaved->setMargin(1);
    gridLayout->addWidget(lblDisplayInfoSaved, 0, 6);

    retranslateUi(messageStatusBar);
    QMetaObject::connectSlotsByName(messageStatusBar);
}

void Ui_messageStatusBar::retranslateUi(QWidget* messageStatusBar)
{
    messageStatusBar->setWindowTitle(QString());
    const QString text = QCoreApplication::translate("messageStatusBar", "TextLabel");
    lblDisplayInfo->setText(text);
    lblDisplayInfo->setProperty("lblType", QCoreApplication::translate("messageStatusBar", "InfoLabelText"));
    lblDisplayInfoError->setText(text);
    lblDisplayInfoError->setProperty("lblType",
                                     QCoreApplication::translate("messageStatusBar", "InfoFailedLabelText"));
    lblDisplayInfoWarning->setText(text);
    lblDisplayInfoWarning->setProperty(
        "lblType", QCoreApplication::translate("messageStatusBar", "InfoWarningLabelText"));
    lblDisplayInfoSaved->setText(text);
    lblDisplayInfoSaved->setProperty("lblType",
                                     QCoreApplication::translate("messageStatusBar", "InfoSavedLabelText"));
}

messageStatusBar::messageStatusBar(QWidget* parent) : QWidget(parent), ui(new Ui_messageStatusBar)
{
    ui->setupUi(this);
    for (myLabelDisplayInfo* label :
         {ui->lblDisplayInfo, ui->lblDisplayInfoError, ui->lblDisplayInfoWarning, ui->lblDisplayInfoSaved})
    {
        label->setText(QString());
        label->hide();
    }
}

messageStatusBar::~messageStatusBar()
{
    delete ui;
}

bool messageStatusBar::isDisplaying() const
{
    return ui->lblDisplayInfo->isVisible() || ui->lblDisplayInfoError->isVisible() ||
           ui->lblDisplayInfoWarning->isVisible() || ui->lblDisplayInfoSaved->isVisible();
}

void messageStatusBar::displayWarning(QString sText, int iDisplayInfoType)
{
    ui->lblDisplayInfoWarning->display(sText, iDisplayInfoType);
}

void messageStatusBar::hideWarning()
{
    ui->lblDisplayInfoWarning->hideDisplay();
}

void messageStatusBar::displayInfo(QString sText, int iDisplayInfoType)
{
    // Sized to its text on every show.
    myLabelDisplayInfo* label = ui->lblDisplayInfo;
    label->setMinimumSize(1, 1);
    label->setMaximumSize(1, 1);
    label->setMargin(3);
    label->display(sText, iDisplayInfoType);
    label->setMinimumSize(label->minimumSizeHint());
    label->setMaximumSize(label->minimumSizeHint());
}

void messageStatusBar::hideInfo()
{
    ui->lblDisplayInfo->hideDisplay();
}

void messageStatusBar::displaySaved(QString sText, int iDisplayInfoType)
{
    ui->lblDisplayInfoSaved->display(sText, iDisplayInfoType);
}

void messageStatusBar::hideSaved()
{
    ui->lblDisplayInfoSaved->hideDisplay();
}

void messageStatusBar::displayError(QString sText, int iDisplayInfoType)
{
    qDebug() << "messageStatusBar::displayError() : sText =" << sText;
    ui->lblDisplayInfoError->display(sText, iDisplayInfoType);
}

void messageStatusBar::hideError()
{
    ui->lblDisplayInfoError->hideDisplay();
}
