#include "CKNestWorker.h"

#include "CKNestSerialPortThread.h"
#include "ShortFuncInfo.h"

#include <QDebug>
#include <QSerialPort>
#include <QThread>

namespace
{
// How long the end of the serial-port thread is awaited.
constexpr unsigned long kSerialThreadEndMs = 10000;
} // namespace

CKNestWorker::CKNestWorker(QThread* ownerThread, const QString& portName, QSerialPort* serialPort,
                           CKNestLib* kNestLib, bool productionMode, Enum_DeviceType deviceType)
    : QObject(nullptr), m_pOwnerThread(ownerThread), m_pSerialPort(serialPort), m_sPortName(portName),
      m_pKNestLib(kNestLib), m_bProductionMode(productionMode), m_eDeviceType(deviceType)
{
    connect(this, &CKNestWorker::sig_changeSerialPort, this, &CKNestWorker::ChangeSerialPort);
    qDebug() << "CKNestWorker::CKNestWorker() - threadId: " << QThread::currentThreadId();
}

CKNestWorker::~CKNestWorker()
{
    DeleteSerialPortThread();
}

void CKNestWorker::CreateSerialPortThread()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    m_pSerialPortThread = new CKNestSerialPortThread(nullptr, m_sPortName, m_pSerialPort, m_pKNestLib,
                                                     m_bProductionMode, m_eDeviceType);
    // The thread owns the port from here on.
    if (m_pSerialPort != nullptr)
    {
        m_pSerialPort->moveToThread(m_pSerialPortThread);
    }
    m_pSerialPort = nullptr;
    connect(this, &CKNestWorker::sig_connectSerialPort, m_pSerialPortThread,
            &CKNestSerialPortThread::connectSerialPort);
    connect(this, &CKNestWorker::sig_disconnectSerialPort, m_pSerialPortThread,
            &CKNestSerialPortThread::disconnectSerialPort);
    connect(this, &CKNestWorker::sig_registerConnection, m_pSerialPortThread,
            &CKNestSerialPortThread::registerConnection);
    connect(this, &CKNestWorker::sig_unregisterConnection, m_pSerialPortThread,
            &CKNestSerialPortThread::unregisterConnection);
    m_pSerialPortThread->start(QThread::InheritPriority);
    m_pSerialPortThread->setPriority(QThread::HighestPriority);
    emit sig_kNestConnected();
}

void CKNestWorker::DeleteSerialPortThread()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    if (m_pSerialPortThread == nullptr)
    {
        return;
    }
    emit sig_disconnectSerialPort();
    disconnect(this, &CKNestWorker::sig_connectSerialPort, m_pSerialPortThread, nullptr);
    disconnect(this, &CKNestWorker::sig_disconnectSerialPort, m_pSerialPortThread, nullptr);
    disconnect(this, &CKNestWorker::sig_registerConnection, m_pSerialPortThread, nullptr);
    disconnect(this, &CKNestWorker::sig_unregisterConnection, m_pSerialPortThread, nullptr);
    m_pSerialPortThread->quit();
    if (!m_pSerialPortThread->wait(kSerialThreadEndMs))
    {
        // Deleting a running thread would end the process: it is left to end on its own.
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": the serial-port thread did not end within"
                              << kSerialThreadEndMs << "ms";
        m_pSerialPortThread = nullptr;
        return;
    }
    delete m_pSerialPortThread;
    m_pSerialPortThread = nullptr;
}

void CKNestWorker::ChangeSerialPort(const QString& sPortName)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": " << '"' + sPortName + '"';
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << " - threadId: " << QThread::currentThreadId();
    m_sPortName = sPortName;
    DeleteSerialPortThread();
    if (sPortName.isEmpty())
    {
        return;
    }
    m_pSerialPort = new QSerialPort(sPortName);
    CreateSerialPortThread();
}

void CKNestWorker::SetProductionMode(bool productionMode)
{
    m_bProductionMode = productionMode;
    if (m_pSerialPortThread != nullptr)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": " << (productionMode ? "true" : "false");
        m_pSerialPortThread->setProductionMode(productionMode);
    }
}
