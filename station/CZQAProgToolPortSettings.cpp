/*
 * Builds a dialog by hand around one port-setting widget and an OK/Cancel box, and passes the
 * widget's five choices on to the caller. Nothing is kept here: each getter asks the widget at the
 * moment of the call, so the values can be read after the dialog has closed, as long as the dialog
 * object lives.
 */
#include "CZQAProgToolPortSettings.h"

#include "ZQAProgToolPortSettingWidget.h"

#include <QDialogButtonBox>
#include <QGridLayout>

CZQAProgToolPortSettings::CZQAProgToolPortSettings(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
    {
        setObjectName("CZQAProgToolPortSettings");
    }
    resize(174, 257);
    setWindowTitle(tr("Port settings"));
    QGridLayout* gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName("gridLayout_2");
    wdgPortSetting = new ZQAProgToolPortSettingWidget(this);
    wdgPortSetting->setObjectName("wdgPortSetting");
    gridLayout_2->addWidget(wdgPortSetting, 0, 0);
    buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
    buttonBox->setObjectName("buttonBox");
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    gridLayout_2->addWidget(buttonBox, 1, 0);
    // The box closes nothing by itself; these two links turn its buttons into the dialog's
    // Accepted or Rejected result.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QVariant CZQAProgToolPortSettings::baudRate() const
{
    return wdgPortSetting->baudRate();
}

QVariant CZQAProgToolPortSettings::byteSize() const
{
    return wdgPortSetting->byteSize();
}

QVariant CZQAProgToolPortSettings::parity() const
{
    return wdgPortSetting->parity();
}

QVariant CZQAProgToolPortSettings::stopBits() const
{
    return wdgPortSetting->stopBits();
}

QVariant CZQAProgToolPortSettings::flowControl() const
{
    return wdgPortSetting->flowControl();
}
