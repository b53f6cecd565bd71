#include "CKNestConnection.h"

#include "AppFolder.h"
#include "Enum_FixAddressType.h"
#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QMutexLocker>
#include <QSerialPort>
#include <QTimer>

CKNestConnection::CKNestConnection(QObject* parent, const QString& portName, bool productionMode,
                                   QSerialPort* port, Enum_DeviceType deviceType)
    : QThread(parent), m_pSerialPort(port), m_sPortName(portName), m_bProductionMode(productionMode),
      m_eDeviceType(deviceType)
{
    if (!QFile::exists(getSXmlBTFolder()))
    {
        QMessageBox box(QMessageBox::Warning, tr("DCT_MOT_WARNING"),
                        tr(qPrintable("BatteryToolAlpRef.xml " + tr("DCT_MOT_NOT_FOUND_EXCLAMATIONMARK"))),
                        QMessageBox::Ok);
        box.exec();
    }
    qDebug() << "CKNestConnection::CKNestConnection() : threadId: " << QThread::currentThreadId();
}

CKNestConnection::~CKNestConnection()
{
    // The thread never ran: the port handed over is still ours.
    if (m_pSerialPort != nullptr)
    {
        m_pSerialPort->close();
        delete m_pSerialPort;
        m_pSerialPort = nullptr;
    }
}

QString CKNestConnection::getSXmlBTFolder() const
{
    const QString folder = AppFolder::path() + "/yarv";
    if (QFile::exists(folder))
    {
        return folder;
    }
    // No launcher settings on this platform name another folder.
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "- file not found in current path: " + folder;
    return "/yarv";
}

bool CKNestConnection::initSerialConnection(QSerialPort* port, const QString& portName)
{
    if (port == nullptr)
    {
        return false;
    }
    const bool opened = port->open(QIODevice::ReadWrite);
    if (!opened)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": " + portName + " open error";
        emit sig_kNestSerialComFailed(portName);
    }
    port->close();
    return opened;
}

void CKNestConnection::run()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << "- threadId: " << QThread::currentThreadId();
    setWaitingDeviceStatus(true);
    if (m_pSerialPort == nullptr)
    {
        qDebug() << shortFuncInfo(Q_FUNC_INFO) << "m_pSerialPort == NULL, create it";
        m_pSerialPort = new QSerialPort(portName());
    }
    connect(this, &CKNestConnection::sig_changeSerialPort, this, &CKNestConnection::SetPortName);

    exec();

    disconnect(this, &CKNestConnection::sig_changeSerialPort, this, &CKNestConnection::SetPortName);
    // Without a serial-port thread to hand it to, the port ends with this thread.
    if (m_pSerialPort != nullptr)
    {
        m_pSerialPort->close();
        delete m_pSerialPort;
        m_pSerialPort = nullptr;
    }
}

QString CKNestConnection::portName() const
{
    QMutexLocker lock(&const_cast<QMutex&>(m_mutex));
    return m_sPortName;
}

void CKNestConnection::SetPortName(QString sPortName)
{
    QMutexLocker lock(&m_mutex);
    m_sPortName = sPortName;
}

bool CKNestConnection::isWaitingDeviceStatus()
{
    QMutexLocker lock(&m_mutex);
    return m_bWaitingDeviceStatus;
}

void CKNestConnection::setWaitingDeviceStatus(bool bWaiting)
{
    QMutexLocker lock(&m_mutex);
    m_bWaitingDeviceStatus = bWaiting;
}

void CKNestConnection::ChangeSerialPort(const QString& sPortName)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "- port:" << sPortName;
    emit sig_changeSerialPort(sPortName);
}

void CKNestConnection::handleTmaStatus(int iStatus, int iProgress)
{
    if (iStatus == 4)
    {
        emit sig_kNestTmaSucceeded();
    }
    else if (iStatus == 2)
    {
        emit sig_kNestTmaError();
    }
    emit sig_kNestStatusReported(iStatus, iProgress);
}

void CKNestConnection::handleTighteningFinished()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sig_kNestTighteningFinished();
}

void CKNestConnection::ConnectSignal()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sig_connectSerialPort();
}

void CKNestConnection::DisconnectSignal()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sig_disconnectSerialPort();
}

void CKNestConnection::RegisterConnection()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sig_registerConnection();
}

void CKNestConnection::UnregisterConnection(bool bWait)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sig_unregisterConnection();
    if (bWait)
    {
        QThread::sleep(2);
    }
}

void CKNestConnection::RestartConnection()
{
    emit sig_toolReconnected();
}

void CKNestConnection::startConnection()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    start(QThread::InheritPriority);
    QTimer::singleShot(5000, this, &CKNestConnection::sig_startedConnection);
}

void CKNestConnection::stopConnection()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sig_stoppingConnection();
    quit();
    wait();
    QCoreApplication::processEvents();
    emit sig_stoppedConnection();
}

QString CKNestConnection::getBoardName(int iBoard)
{
    switch (iBoard)
    {
    case ADDRESS_TYPE_TOOL:
        return QStringLiteral("main board");
    case ADDRESS_TYPE_TOOL_DISPLAY:
        return QStringLiteral("display board");
    default:
        return QString::number(iBoard);
    }
}

// The tool side of the connection is not part of this program yet: every request
// answers as the dock does when no tool side is there, and logs it.
Enum_DeviceRwResult CKNestConnection::ReadBank(const int& iBoard, const int& iBank, const quint32& uiAddress,
                                               const quint8& ucLength, quint8*)
{
    qDebug() << "CKNestConnection::ReadBank() : begin";
    qDebug().noquote() << "CKNestConnection::ReadBank() : error : " << DEVICE_RW_ERROR << "("
                       << getBoardName(iBoard) << "bank" << iBank << QString::number(uiAddress, 16)
                       << ucLength << "bytes, no tool side)";
    return DEVICE_RW_ERROR;
}

Enum_DeviceRwResult CKNestConnection::WriteBank(const int&, const quint32&, const quint8&, quint8*)
{
    return DEVICE_RW_ERROR;
}

bool CKNestConnection::ReadBootLoaderVersion(int iBoard, QByteArray&, bool)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": error reading the boot-loader version of"
                       << getBoardName(iBoard);
    return false;
}

int CKNestConnection::sendSetBootOptions(bool)
{
    qDebug() << "CKNestConnection::sendSetBootOptions() : error: " << -1;
    return -1;
}

int CKNestConnection::sendGetSync(int iBoard)
{
    qDebug().noquote() << "CKNestConnection::sendGetSync() : error: " << -1 << getBoardName(iBoard);
    return -1;
}

bool CKNestConnection::IsConnected()
{
    const bool bResult = false;
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << ": bResult =" << bResult;
    return bResult;
}

QThread* CKNestConnection::getSerialPortThread()
{
    return nullptr;
}
