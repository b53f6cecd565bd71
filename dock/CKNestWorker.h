#pragma once

#include "Enum_DeviceType.h"

#include <QObject>
#include <QString>

class CKNestLib;
class CKNestSerialPortThread;
class QSerialPort;
class QThread;

// Manages the serial-port thread of one dock connection, in the dock connection's
// thread: creates it on the dock's port, relays the connection's signals to it,
// replaces it on another port and stops it.
class CKNestWorker : public QObject
{
    Q_OBJECT
public:
    CKNestWorker(QThread* ownerThread, const QString& portName, QSerialPort* serialPort, CKNestLib* kNestLib,
                 bool productionMode, Enum_DeviceType deviceType);
    ~CKNestWorker() override;

    void CreateSerialPortThread();
    void DeleteSerialPortThread();
    void SetProductionMode(bool productionMode);
    CKNestSerialPortThread* getSerialPortThread() const { return m_pSerialPortThread; }

signals:
    void sig_kNestConnected();
    void sig_connectSerialPort();
    void sig_disconnectSerialPort();
    void sig_registerConnection();
    void sig_unregisterConnection();
    void sig_changeSerialPort(QString sPortName);

public slots:
    void ChangeSerialPort(const QString& sPortName);

private:
    CKNestSerialPortThread* m_pSerialPortThread = nullptr;
    QThread* m_pOwnerThread;
    QSerialPort* m_pSerialPort;
    QString m_sPortName;
    CKNestLib* m_pKNestLib;
    bool m_bProductionMode;
    Enum_DeviceType m_eDeviceType;
};
