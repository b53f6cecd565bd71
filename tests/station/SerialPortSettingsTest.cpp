#include "CZQAProgToolPortSettings.h"
#include "CZQAProgToolSerialComPort.h"
#include "ZQAProgToolPortSettingWidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace SerialPortSettingsTestCases
{
QComboBox* portList(QWidget& widget, const char* pcName)
{
    return widget.findChild<QComboBox*>(pcName);
}

TEST(PortSettings, NewDialogShowsTheDefaults)
{
    CZQAProgToolPortSettings dialog;
    EXPECT_EQ(dialog.windowTitle(), "Port settings");
    const struct
    {
        const char* pcList;
        const char* pcText;
        int iCount;
    } lists[] = {{"coBx_baudRate", "9600", 10},
                 {"coBx_byteSize", "8", 4},
                 {"coBx_parity", "None", 5},
                 {"coBx_stopBits", "2", 3},
                 {"coBx_flowControl", "Off", 3}};
    for (const auto& list : lists)
    {
        QComboBox* pBox = portList(dialog, list.pcList);
        ASSERT_NE(pBox, nullptr) << list.pcList;
        EXPECT_EQ(pBox->currentText(), list.pcText) << list.pcList;
        EXPECT_EQ(pBox->count(), list.iCount) << list.pcList;
    }
    EXPECT_EQ(dialog.baudRate().toInt(), 9600);
    EXPECT_EQ(dialog.byteSize().toInt(), 8);
    EXPECT_EQ(dialog.parity().toInt(), 0);
    EXPECT_EQ(dialog.stopBits().toInt(), 2);
    EXPECT_EQ(dialog.flowControl().toInt(), 0);
}

TEST(PortSettings, ChoicesAnswerTheirCodesAlsoAfterCancel)
{
    CZQAProgToolPortSettings dialog;
    portList(dialog, "coBx_stopBits")->setCurrentText("1,5");
    portList(dialog, "coBx_flowControl")->setCurrentText("Xon/Xoff");
    portList(dialog, "coBx_parity")->setCurrentText("Space");
    portList(dialog, "coBx_baudRate")->setCurrentText("115200");
    portList(dialog, "coBx_byteSize")->setCurrentText("7");
    QTimer::singleShot(
        0, [&dialog]
        { dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.stopBits().toInt(), 1);
    EXPECT_EQ(dialog.flowControl().toInt(), 2);
    EXPECT_EQ(dialog.parity().toInt(), 4);
    EXPECT_EQ(dialog.baudRate().toInt(), 115200);
    EXPECT_EQ(dialog.byteSize().toInt(), 7);
    QTimer::singleShot(
        0, [&dialog]
        { dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // A new dialog starts from the defaults again.
    EXPECT_EQ(CZQAProgToolPortSettings().stopBits().toInt(), 2);
}

TEST(SerialComPort, TakesFiveRatesAndTheLineSettings)
{
    const struct
    {
        int iAsked;
        int iUsed;
    } rates[] = {{110, 19200},   {1200, 19200},    {4800, 19200}, {9600, 9600},   {38400, 38400},
                 {57600, 57600}, {115200, 115200}, {0, 19200},    {230400, 19200}};
    for (const auto& rate : rates)
    {
        CZQAProgToolSerialComPort port("/dev/null", rate.iAsked, 0, 8, 0, 0);
        EXPECT_EQ(port.baudRate(), rate.iUsed) << rate.iAsked;
        EXPECT_FALSE(port.isOpen());
    }
    CZQAProgToolSerialComPort port("ttyX", 9600, 2, 7, 2, 1);
    EXPECT_EQ(port.portName(), "ttyX");
    EXPECT_EQ(port.parity(), QSerialPort::EvenParity);
    EXPECT_EQ(port.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(port.stopBits(), QSerialPort::TwoStop);
    EXPECT_EQ(port.flowControl(), QSerialPort::HardwareControl);
    EXPECT_EQ(CZQAProgToolSerialComPort::parityFromCode(1), QSerialPort::OddParity);
    EXPECT_EQ(CZQAProgToolSerialComPort::parityFromCode(3), QSerialPort::MarkParity);
    EXPECT_EQ(CZQAProgToolSerialComPort::parityFromCode(4), QSerialPort::SpaceParity);
    EXPECT_EQ(CZQAProgToolSerialComPort::stopBitsFromCode(0), QSerialPort::OneStop);
    EXPECT_EQ(CZQAProgToolSerialComPort::stopBitsFromCode(1), QSerialPort::OneAndHalfStop);
    EXPECT_EQ(CZQAProgToolSerialComPort::flowControlFromCode(2), QSerialPort::SoftwareControl);
}

TEST(SerialComPort, PortNumbersNameTheDockPorts)
{
    const QStringList ports{"/dev/ttyUSB0", "/dev/ttyUSB3"};
    EXPECT_EQ(CZQAProgToolSerialComPort::portNameFromNumber(1, ports), "/dev/ttyUSB0");
    EXPECT_EQ(CZQAProgToolSerialComPort::portNameFromNumber(2, ports), "/dev/ttyUSB3");
    EXPECT_EQ(CZQAProgToolSerialComPort::portNameFromNumber(3, ports), "");
    EXPECT_EQ(CZQAProgToolSerialComPort::portNameFromNumber(0, ports), "");
    // The program's own dock port list, here the declared simulator paths.
    QTemporaryDir dir;
    const QString sPort = dir.filePath("dock-pty");
    QFile file(sPort);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray previous = qgetenv("OVIKCONFIG_DOCK_PORTS");
    qputenv("OVIKCONFIG_DOCK_PORTS", sPort.toLocal8Bit());
    const QString sFirst = CZQAProgToolSerialComPort::portNameFromNumber(1);
    qputenv("OVIKCONFIG_DOCK_PORTS", previous);
    EXPECT_TRUE(sFirst == sPort || sFirst.startsWith("/dev/")) << sFirst.toStdString();
}
} // namespace SerialPortSettingsTestCases
