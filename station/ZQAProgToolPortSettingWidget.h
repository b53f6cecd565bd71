#pragma once

#include <QVariant>
#include <QWidget>

class QComboBox;

// Five lists in which the user picks the line settings of a serial port; each answers
// the station's code of the choice. Starts at 9600, 8, None, 2, Off every time.
class ZQAProgToolPortSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZQAProgToolPortSettingWidget(QWidget* parent = nullptr);

    QVariant baudRate() const;
    QVariant byteSize() const;
    QVariant parity() const;
    QVariant stopBits() const;
    QVariant flowControl() const;

private:
    QComboBox* coBx_baudRate;
    QComboBox* coBx_byteSize;
    QComboBox* coBx_parity;
    QComboBox* coBx_stopBits;
    QComboBox* coBx_flowControl;
};
