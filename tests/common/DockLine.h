#pragma once

#include <QSerialPort>

// A port set as the dock speaks: 57600 baud, 8 data bits, no parity, one stop bit, no flow
// control. A bare port opens at 9600 baud, a line on which the simulator answers no frame.
inline void setDockLine(QSerialPort& port)
{
    port.setBaudRate(QSerialPort::Baud57600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
}
