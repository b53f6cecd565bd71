/*
 * Turns the station's integer codes into QSerialPort settings while the port is still closed, so
 * that the later open applies them together. The converters are static and keep no state; a code
 * outside their lists falls back to a default instead of failing.
 */
#include "CZQAProgToolSerialComPort.h"

#include "ScanComPorts.h"

CZQAProgToolSerialComPort::CZQAProgToolSerialComPort(const QString& sPortName, int iBaudRate, int iParity,
                                                     int iDataBits, int iStopBits, int iFlowControl)
    : QSerialPort(sPortName)
{
    setBaudRate(normalizedBaudRate(iBaudRate));
    setParity(parityFromCode(iParity));
    // The data bits need no table: the enum's values are the bit counts themselves, so 8 casts to
    // Data8.
    setDataBits(static_cast<QSerialPort::DataBits>(iDataBits));
    setStopBits(stopBitsFromCode(iStopBits));
    setFlowControl(flowControlFromCode(iFlowControl));
}

CZQAProgToolSerialComPort::~CZQAProgToolSerialComPort() = default;

int CZQAProgToolSerialComPort::normalizedBaudRate(int iBaudRate)
{
    switch (iBaudRate)
    {
    case 9600:
    case 19200:
    case 38400:
    case 57600:
    case 115200:
        return iBaudRate;
    default:
        return 19200;
    }
}

QString CZQAProgToolSerialComPort::portNameFromNumber(int iNumber)
{
    return portNameFromNumber(iNumber, ScanComPorts::listDockPorts());
}

QString CZQAProgToolSerialComPort::portNameFromNumber(int iNumber, const QStringList& dockPorts)
{
    // Dock ports count from 1 and the list from 0: with two ports, 2 gives at(1), while 0 and 3
    // give an empty name. The range is tested first because at() must not be called outside the
    // list.
    return (iNumber >= 1 && iNumber <= dockPorts.size()) ? dockPorts.at(iNumber - 1) : QString();
}

QSerialPort::Parity CZQAProgToolSerialComPort::parityFromCode(int iCode)
{
    switch (iCode)
    {
    case 1:
        return QSerialPort::OddParity;
    case 2:
        return QSerialPort::EvenParity;
    case 3:
        return QSerialPort::MarkParity;
    case 4:
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits CZQAProgToolSerialComPort::stopBitsFromCode(int iCode)
{
    switch (iCode)
    {
    case 1:
        return QSerialPort::OneAndHalfStop;
    case 2:
        return QSerialPort::TwoStop;
    default:
        return QSerialPort::OneStop;
    }
}

QSerialPort::FlowControl CZQAProgToolSerialComPort::flowControlFromCode(int iCode)
{
    switch (iCode)
    {
    case 1:
        return QSerialPort::HardwareControl;
    case 2:
        return QSerialPort::SoftwareControl;
    default:
        return QSerialPort::NoFlowControl;
    }
}
