#pragma once

#include <QSerialPort>
#include <QString>
#include <QStringList>

// A serial line of the station built closed with its five line settings, given as
// the station's codes (parity 0 none, 1 odd, 2 even, 3 mark, 4 space; stop bits
// 0 one, 1 one and a half, 2 two; flow 0 off, 1 hardware, 2 Xon/Xoff). Only 9600,
// 19200, 38400, 57600 and 115200 baud are taken; any other rate runs at 19200.
// Its user opens it. GUI thread.
class CZQAProgToolSerialComPort : public QSerialPort
{
public:
    CZQAProgToolSerialComPort(const QString& sPortName, int iBaudRate, int iParity, int iDataBits,
                              int iStopBits, int iFlowControl);
    ~CZQAProgToolSerialComPort() override;

    static int normalizedBaudRate(int iBaudRate);
    // The device of port number n: the n-th dock port (from 1) of the dock port list;
    // empty when there is no such port.
    static QString portNameFromNumber(int iNumber);
    static QString portNameFromNumber(int iNumber, const QStringList& dockPorts);

    static QSerialPort::Parity parityFromCode(int iCode);
    static QSerialPort::StopBits stopBitsFromCode(int iCode);
    static QSerialPort::FlowControl flowControlFromCode(int iCode);
};
