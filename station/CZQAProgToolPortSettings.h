#pragma once

#include <QDialog>
#include <QVariant>

class QDialogButtonBox;
class ZQAProgToolPortSettingWidget;

// The modal "Port settings" dialog: the line-setting lists above OK / Cancel.
class CZQAProgToolPortSettings : public QDialog
{
    Q_OBJECT
public:
    explicit CZQAProgToolPortSettings(QWidget* parent = nullptr);

    QVariant baudRate() const;
    QVariant byteSize() const;
    QVariant parity() const;
    QVariant stopBits() const;
    QVariant flowControl() const;

private:
    ZQAProgToolPortSettingWidget* wdgPortSetting;
    QDialogButtonBox* buttonBox;
};
