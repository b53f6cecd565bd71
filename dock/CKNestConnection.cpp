/*
 * Runs the dock's tool connection in its own thread and passes its events on as signals. run()
 * builds the tool-side library and a worker that takes over the serial port, then turns an event
 * loop until stopConnection ends it, and takes both down again. Commands such as register or
 * connect travel as signals to the worker, while reads and writes call the library directly and
 * return an error when there is none. Device statuses pass through handleYarvDeviceStatus, which
 * may check the tool first, and then reportComPortStatus, which holds back the disconnect that a
 * restart caused. A restart can run on the live thread: it unregisters, reconnects, registers
 * after a delay and then polls for the tool.
 */
#include "CKNestConnection.h"

#include "AppFolder.h"
#include "CKNestLib.h"
#include "CKNestSerialPortThread.h"
#include "CKNestWorker.h"
#include "Enum_DeviceStatusType.h"
#include "Enum_FixAddressType.h"
#include "ShortFuncInfo.h"
#include "ToolParameters.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSerialPort>
#include <QTimer>

namespace
{
// How long stopConnection waits for the thread: its teardown waits for the serial-port
// thread and the tool side, each within its own bound.
constexpr unsigned long kConnectionEndMs = 60000;
// After a restart's disconnect, the serial connection registers again this much later.
std::atomic<int> g_iReRegisterDelayMs{2000};
// After a restart the tool is first looked for this much later, then at this period.
std::atomic<int> g_iFirstCheckMs{2500};
// These delays belong to the process, not to one connection, so a change reaches all
// CKNestConnection objects. They are read when a timer is armed, so a timer already running keeps
// its old delay.
std::atomic<int> g_iCheckPeriodMs{1000};
} // namespace

void CKNestConnection::setReRegisterDelayMs(int iDelayMs)
{
    g_iReRegisterDelayMs = iDelayMs;
}

int CKNestConnection::reRegisterDelayMs()
{
    return g_iReRegisterDelayMs;
}

// The two values are stored one after the other, each atomic but not as a pair.
void CKNestConnection::setConnectionChecksMs(int iFirstMs, int iPeriodMs)
{
    g_iFirstCheckMs = iFirstMs;
    g_iCheckPeriodMs = iPeriodMs;
}

int CKNestConnection::firstCheckMs()
{
    return g_iFirstCheckMs;
}

int CKNestConnection::checkPeriodMs()
{
    return g_iCheckPeriodMs;
}

// Takes ownership of the port, which may be null: run() then creates one from the port name. The
// thread is not started here.
CKNestConnection::CKNestConnection(QObject* parent, const QString& portName, bool productionMode,
                                   QSerialPort* port, Enum_DeviceType deviceType)
    : QThread(parent), m_pSerialPort(port), m_sPortName(portName), m_bProductionMode(productionMode),
      m_eDeviceType(deviceType)
{
    // The test is for the folder that getSXmlBTFolder names, not for a file inside it.
    m_bReferenceTablesMissing = !QFile::exists(getSXmlBTFolder());
    if (m_bReferenceTablesMissing)
    {
        // No box from here: a nested event loop inside the constructor would run the
        // caller's events (a transfer, the application's end) around a half-made
        // connection. The text goes to the log and, once the caller has connected to
        // it, out through sig_newLog.
        const QString sText = referenceTablesMissingText();
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << tr("DCT_MOT_WARNING") + " : " + sText;
        // Queued with this object as context, the text goes out when the creating thread's event
        // loop next runs, and is dropped if the connection is destroyed before that.
        QMetaObject::invokeMethod(
            this, [this, sText] { emit sig_newLog(sText); }, Qt::QueuedConnection);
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

bool CKNestConnection::referenceTablesMissing() const
{
    return m_bReferenceTablesMissing;
}

QString CKNestConnection::referenceTablesMissingText()
{
    return "BatteryToolAlpRef.xml " + tr("DCT_MOT_NOT_FOUND_EXCLAMATIONMARK");
}

// The result is never empty, but the fallback path is returned without a test, so callers check
// that it exists, as the constructor and run() do.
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

// Tries whether the port can be opened and leaves it closed either way, so a true result means
// only that opening worked at this moment. A null port gives false without the failure signal.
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

// Runs in the new thread, whereas this object belongs to the thread that created it, so handlers
// reached through queued connections run over there. A failed setup step does not end the thread:
// it goes on to the event loop with a library but no worker, until quit() is called.
void CKNestConnection::run()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "- threadId: " << QThread::currentThreadId();
    // Stays true until handleYarvDeviceStatus has dealt with a first status.
    setWaitingDeviceStatus(true);
    // The port is null when none was handed in, and also on a second run, because the first one
    // gave its port to the worker.
    if (m_pSerialPort == nullptr)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "m_pSerialPort == NULL, create it";
        m_pSerialPort = new QSerialPort(portName());
    }
    // Undone at the end of run(); otherwise each restart of the thread would add another
    // connection and SetPortName would be called several times per change.
    connect(this, &CKNestConnection::sig_changeSerialPort, this, &CKNestConnection::SetPortName);

    CKNestLib* pLib = new CKNestLib;
    m_pKNestLib = pLib;
    QList<QMetaObject::Connection> libConnections;
    // With the folder "/yarv" the library is given "/yarv/".
    const QString sFolder = getSXmlBTFolder() + "/";
    if (!pLib->INIT_Subscription())
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "- kNestLib INIT_Subscription error";
        emit sig_newLog("kNestLib INIT_Subscription error");
    }
    else if (!pLib->init(50, 50, 50))
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "- kNestLib init error";
        emit sig_newLog("kNestLib init error");
    }
    else if (!QFile::exists(sFolder))
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "- BatteryToolAlpRef.xml not found: " << sFolder;
        emit sig_newLog("File BatteryToolAlpRef.xml not found");
    }
    else
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "- use XML BT folder :" << sFolder;
        if (pLib->setSXmlBTFolder(sFolder.toUtf8().toStdString()) == 0)
        {
            // Queued, so the handler starts only after the library's emission has returned; it may
            // read from the tool or unregister the connection, which should not happen inside the
            // library's own call.
            libConnections << connect(pLib, &CKNestLib::sig_YarvDeviceStatusReported, this,
                                      &CKNestConnection::handleYarvDeviceStatus, Qt::QueuedConnection);
            // Made once for the connection's life: a restarted thread finds it in place.
            connect(this, &CKNestConnection::sig_kNestYarvDeviceStatusReported, this,
                    &CKNestConnection::reportComPortStatus, Qt::UniqueConnection);
            libConnections << connect(pLib, &CKNestLib::sig_statusReported, this,
                                      &CKNestConnection::handleTmaStatus);
            libConnections << connect(pLib, &CKNestLib::sig_tighteningFinished, this,
                                      &CKNestConnection::handleTighteningFinished);
            libConnections << connect(pLib, &CKNestLib::sig_toolMainTriggerPushed, this,
                                      &CKNestConnection::sig_kNestToolMainTriggerPushed);

            // Called in this thread on each run that gets this far, after the library's signals
            // are connected and before the worker exists, so the setup is complete before the
            // serial port comes into use.
            if (m_toolSideSetup)
            {
                m_toolSideSetup(pLib);
            }
            CKNestWorker* pWorker = new CKNestWorker(QThread::currentThread(), portName(), m_pSerialPort,
                                                     pLib, m_bProductionMode, m_eDeviceType);
            // The worker's serial-port thread owns the port from here on.
            m_pSerialPort = nullptr;
            m_pWorker = pWorker;
            // The requests are chained signal to signal, so the public methods need no pointer to
            // the worker. Before this point, or after a failed setup, they are emitted but reach
            // no worker. Deleting the worker removes these connections, which is why they are not
            // kept in a list.
            connect(this, &CKNestConnection::sig_kNestConnected, pWorker, &CKNestWorker::sig_kNestConnected);
            connect(this, &CKNestConnection::sig_connectSerialPort, pWorker,
                    &CKNestWorker::sig_connectSerialPort);
            connect(this, &CKNestConnection::sig_disconnectSerialPort, pWorker,
                    &CKNestWorker::sig_disconnectSerialPort);
            connect(this, &CKNestConnection::sig_registerConnection, pWorker,
                    &CKNestWorker::sig_registerConnection);
            connect(this, &CKNestConnection::sig_unregisterConnection, pWorker,
                    &CKNestWorker::sig_unregisterConnection);
            connect(this, &CKNestConnection::sig_changeSerialPort, pWorker,
                    &CKNestWorker::sig_changeSerialPort);
            pWorker->CreateSerialPortThread();
        }
    }

    // Blocks here until quit(); what follows is the teardown, and its order matters.
    exec();

    // The library is told first, then its signals are cut, so that statuses raised during the
    // teardown no longer start handlers here.
    pLib->setDestroying(true);
    for (const QMetaObject::Connection& connection : libConnections)
    {
        disconnect(connection);
    }
    // The pointer is cleared before the deletion, so getSerialPortThread and SetProductionMode
    // find null rather than a worker being destroyed. The worker was given the library's pointer
    // and therefore has to go before the library.
    if (CKNestWorker* pWorker = m_pWorker.exchange(nullptr))
    {
        delete pWorker;
    }
    // Cleared before the deletion, so calls that start later take their path for a missing
    // library.
    m_pKNestLib = nullptr;
    delete pLib;
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "- kNestLib deleted";
    disconnect(this, &CKNestConnection::sig_changeSerialPort, this, &CKNestConnection::SetPortName);
    // Without a serial-port thread to hand it to, the port ends with this thread.
    if (m_pSerialPort != nullptr)
    {
        m_pSerialPort->close();
        delete m_pSerialPort;
        m_pSerialPort = nullptr;
    }
}

// Has to be called before the thread starts, because run() reads the function without a lock. It
// is kept for later runs as well.
void CKNestConnection::setToolSideSetup(std::function<void(CKNestLib*)> setup)
{
    m_toolSideSetup = std::move(setup);
}

// The name is read by the connection thread and written through SetPortName, so the copy is made
// under the lock. The cast is needed because the method is const and the mutex member is not
// mutable.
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

// The new name reaches SetPortName and the worker through connections made in run(), so the stored
// name does not change while the thread is not running.
void CKNestConnection::ChangeSerialPort(const QString& sPortName)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "- port:" << sPortName;
    emit sig_changeSerialPort(sPortName);
}

// Status 4 is announced as success and 2 as an error. Each status, these two included, is then
// passed on with its progress, so a receiver of both signals sees the outcome first.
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

// With bWait the calling thread sleeps for 2 seconds after the request and handles no events
// meanwhile. The wait is a fixed time, not a confirmation that the connection has been
// unregistered.
void CKNestConnection::UnregisterConnection(bool bWait)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sig_unregisterConnection();
    if (bWait)
    {
        QThread::sleep(2);
    }
}

// Only announces the reconnection; the restart itself is done by restartKnestConnection.
void CKNestConnection::RestartConnection()
{
    emit sig_toolReconnected();
}

void CKNestConnection::startConnection()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    start(QThread::InheritPriority);
    // The signal follows 5 seconds after the start whatever run() has achieved by then, so it does
    // not show that a tool or even the port is available.
    QTimer::singleShot(5000, this, &CKNestConnection::sig_startedConnection);
}

// Blocks the calling thread until run() has finished its teardown or the limit of 60 seconds has
// passed. The closing signal is sent in both cases.
void CKNestConnection::stopConnection()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sig_stoppingConnection();
    quit();
    if (!wait(kConnectionEndMs))
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO)
                              << ": the dock connection thread did not end within" << kConnectionEndMs
                              << "ms";
    }
    // Signals the thread queued for the caller during the wait are delivered here, ahead of
    // sig_stoppedConnection.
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

// The library's result code is cast to the enum without a check. pBuffer must have room for
// ucLength bytes.
Enum_DeviceRwResult CKNestConnection::ReadBank(const int& iBoard, const int& iBank, const quint32& uiAddress,
                                               const quint8& ucLength, quint8* pBuffer)
{
    qDebug() << "CKNestConnection::ReadBank() : begin";
    // The member is read once into a local, so the null test and the call use the same pointer
    // even if run() clears the member in between.
    CKNestLib* pLib = m_pKNestLib;
    // Without a tool side nothing is read (callers never get here).
    const int iResult = pLib != nullptr
                            ? pLib->readBank(static_cast<uint32_t>(iBoard), static_cast<uint32_t>(iBank),
                                             uiAddress, ucLength, pBuffer)
                            : DEVICE_RW_ERROR;
    if (iResult == DEVICE_RW_OK)
    {
        qDebug() << "CKNestConnection::ReadBank() : ok";
    }
    else
    {
        qDebug() << "CKNestConnection::ReadBank() : error : " << iResult;
    }
    return static_cast<Enum_DeviceRwResult>(iResult);
}

Enum_DeviceRwResult CKNestConnection::WriteBank(const int& iBoard, const quint32& uiAddress,
                                                const quint8& ucLength, quint8* pBuffer)
{
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return DEVICE_RW_ERROR;
    }
    return static_cast<Enum_DeviceRwResult>(
        pLib->writeBank(static_cast<uint32_t>(iBoard), uiAddress, ucLength, pBuffer));
}

Enum_DeviceRwResult CKNestConnection::ReadCommInfo(int iBoard, int iSelector, quint8* pBuffer)
{
    qDebug() << "CKNestConnection::ReadCommInfo()";
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->readCommInfo(static_cast<uint32_t>(iBoard),
                                                             static_cast<uint32_t>(iSelector), pBuffer)
                                        : DEVICE_RW_ERROR;
    if (iResult == DEVICE_RW_OK)
    {
        qDebug() << "CKNestConnection::ReadCommInfo() : ok";
    }
    else
    {
        qDebug() << "CKNestConnection::ReadCommInfo() : error : " << iResult;
    }
    return static_cast<Enum_DeviceRwResult>(iResult);
}

// Returns false and leaves the caller's version as it was when the record cannot be read; on
// success the old content is replaced.
bool CKNestConnection::ReadBootLoaderVersion(int iBoard, QByteArray& version, bool bLongForm)
{
    const QString sBoard = getBoardName(iBoard);
    qDebug() << "CKNestConnection::ReadBootLoaderVersion() : begin for " << sBoard;
    // Selector 15: the record that carries the boot-loader version.
    quint8 record[8] = {};
    CKNestLib* pLib = m_pKNestLib;
    const int iResult =
        pLib != nullptr ? pLib->readCommInfo(static_cast<uint32_t>(iBoard), 15u, record) : DEVICE_RW_ERROR;
    if (iResult != DEVICE_RW_OK)
    {
        qDebug() << "CKNestConnection::ReadBootLoaderVersion() : error " << iResult << " for " << sBoard;
        return false;
    }
    // The record is the answer from its boot counter on: byte 0 the counter, byte 1
    // the command echo, bytes 2 to 7 the six data bytes (an unused byte, the three
    // version numbers, the hardware type and its marker). The long form is the data,
    // the short form the three version numbers.
    version.clear();
    // For a record of hex bytes 10 11 12 13 14 15 16 17, the long form gives 12 13 14 15 16 17 and
    // the short form 13 14 15.
    if (bLongForm)
    {
        version.append(reinterpret_cast<const char*>(record + 2), 6);
    }
    else
    {
        version.append(reinterpret_cast<const char*>(record + 3), 3);
    }
    qDebug() << "CKNestConnection::ReadBootLoaderVersion() : ok for " << sBoard
             << " - version : " << QString::fromLatin1(version.toHex());
    return true;
}

// Passes the library's result through unchanged, unlike sendGetSync and DownloadTMAFile, which
// turn any failure into -1. Without a library it is -1.
int CKNestConnection::sendSetBootOptions(bool bEnable)
{
    const char* pcPrefix = shortFuncInfo("int CKNestConnection::sendSetBootOptions(RhpBoolean)");
    qDebug().noquote() << pcPrefix << ": begin";
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    const uint32_t uiValue = 0;
    const int iResult = pLib->sendSetBootOptions(bEnable ? 1 : 0, uiValue);
    qDebug().noquote() << shortFuncInfo("int CKNestConnection::sendSetBootOptions(RhpBoolean)")
                       << (iResult == 0 ? ": ok" : ": error");
    return iResult;
}

int CKNestConnection::sendGetSync(int iBoard)
{
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    const int iResult = pLib->sendGetSync(iBoard);
    qDebug().noquote() << shortFuncInfo("int CKNestConnection::sendGetSync(Enum_FixAddressType)")
                       << (iResult == 0 ? ": ok" : ": error");
    return iResult == 0 ? 0 : -1;
}

int CKNestConnection::DownloadTMAFile(const QByteArray& path, int iAddress)
{
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->sendLoadTMAFile(path.toStdString(), iAddress) : -1;
    qDebug().noquote() << shortFuncInfo(
                              "int CKNestConnection::DownloadTMAFile(QByteArray, Enum_FixAddressType)")
                       << (iResult == 0 ? ": ok" : ": error");
    return iResult == 0 ? 0 : -1;
}

bool CKNestConnection::IsConnected()
{
    CKNestLib* pLib = m_pKNestLib;
    const bool bResult = pLib != nullptr && pLib->isConnected();
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": bResult =" << (bResult ? "true" : "false");
    return bResult;
}

QThread* CKNestConnection::getSerialPortThread()
{
    CKNestWorker* pWorker = m_pWorker;
    return pWorker != nullptr ? pWorker->getSerialPortThread() : nullptr;
}

void CKNestConnection::SetProductionMode(bool bProductionMode)
{
    // Stored first, so a worker made later receives the mode in its constructor; a worker that
    // already exists is told directly.
    m_bProductionMode = bProductionMode;
    if (CKNestWorker* pWorker = m_pWorker)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": " << (bProductionMode ? "true" : "false");
        pWorker->SetProductionMode(bProductionMode);
    }
}

// Decides whether a status can be reported at once or the tool has to be checked first. Outside
// production mode, only the connect status of a device type other than the dock's goes through the
// checks.
void CKNestConnection::handleYarvDeviceStatus(int iStatus)
{
    if (iStatus == Enum_DEVICE_STATE_TOOL_CONNECT)
    {
        // The connection made by the restart is up, so the next disconnect concerns this one and
        // has to be unregistered again.
        m_bRestartSearching = false;
    }
    if (m_bProductionMode || iStatus != Enum_DEVICE_STATE_TOOL_CONNECT)
    {
        // Cleared before the report goes out here and on the other paths, so a receiver that asks
        // isWaitingDeviceStatus from its slot gets false.
        setWaitingDeviceStatus(false);
        // While a restart is looking for its tool, a late disconnect comes from the connection it
        // replaced. Unregistering now could remove the one just registered.
        if (iStatus == Enum_DEVICE_STATE_TOOL_DISCONNECT && m_bRestartSearching)
        {
            qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                               << "- disconnect of the connection a restart replaced: nothing to unregister";
        }
        else if (iStatus == Enum_DEVICE_STATE_TOOL_DISCONNECT)
        {
            qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                               << "- tool has been disconnected => unregister connection";
            UnregisterConnection(false);
        }
        emit sig_kNestYarvDeviceStatusReported(iStatus);
        return;
    }
    // Outside production mode the dock's own device type reports at once; another device
    // type's tool (the programming station's) is checked first: its API version, which
    // also gives the tool side the tool's reference table, then its NAND and EEPROM
    // releases. A tool that fails a check is reported as no usable tool (0).
    if (m_eDeviceType == DEVICE_TYPE_DOCK_CONNECTION)
    {
        setWaitingDeviceStatus(false);
        emit sig_kNestYarvDeviceStatusReported(iStatus);
        return;
    }
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    bool bChecked = false;
    // Here a nonzero result is the failure, while the two release reads return false for failure.
    // The chain stops at the first check that fails, so the releases are not read after an API
    // version error.
    if (const int iApi = ReadAPIVersion())
    {
        qDebug() << prefix.constData() << ": ReadAPIVersion :" << iApi;
    }
    else if (!ReadNANDRelease())
    {
        qDebug() << prefix.constData() << ": ReadNANDRelease NOK";
    }
    else if (!ReadEEPROMRelease())
    {
        qDebug() << prefix.constData() << ": ReadEEPROMRelease NOK";
    }
    else
    {
        bChecked = true;
    }
    setWaitingDeviceStatus(false);
    emit sig_kNestYarvDeviceStatusReported(bChecked ? iStatus : 0);
}

void CKNestConnection::reportComPortStatus(int iStatus)
{
    qDebug() << "CKNestConnection::reportComPortStatus() : status: " << iStatus;
    // This is the second half of a restart that found the tool connected: its disconnect opens the
    // port again and registers after the delay. The status is not passed on, so listeners to
    // sig_kNestSerialComStatusReported do not see a disconnect that the restart itself asked for.
    if (m_bRestartPending && iStatus == Enum_DEVICE_STATE_TOOL_DISCONNECT)
    {
        m_bRestartPending = false;
        ConnectSignal();
        QTimer::singleShot(g_iReRegisterDelayMs.load(), this, &CKNestConnection::RegisterConnection);
        return;
    }
    emit sig_kNestSerialComStatusReported(iStatus, portName());
}

// Takes one of three paths: connected, running without a tool, or not running. iDelayMs counts
// only for the second; the first waits for the disconnect report and then g_iReRegisterDelayMs,
// and the third starts the thread.
void CKNestConnection::restartKnestConnection(int iDelayMs)
{
    qDebug() << "CKNestConnection::restartKnestConnection()";
    // What was read from the previous tool must not be taken for data of the next one.
    m_sNANDRelease.clear();
    m_sEEPROMRelease.clear();
    m_bToolParametersRead = false;
    CKNestLib* pLib = m_pKNestLib;
    // False when the thread is not running, since there is then no replaced connection whose
    // disconnect could still arrive.
    m_bRestartSearching = isRunning();
    if (isRunning() && pLib != nullptr && pLib->isConnected())
    {
        qDebug() << "CKNestConnection::restartKnestConnection() - already running and connected";
        // Set before the request, so the disconnect report that answers it finds the flag in
        // place.
        m_bRestartPending = true;
        UnregisterConnection(false);
    }
    else if (isRunning())
    {
        qDebug() << "CKNestConnection::restartKnestConnection() - already running and not connected";
        m_bRestartPending = false;
        // A connection whose tool was lost may still be registered (its disconnect report
        // on the way): it ends before the new one registers.
        UnregisterConnection(false);
        ConnectSignal();
        // With iDelayMs at 500, registration comes 0.5 s after the call and the first check at 2.5
        // s by default. A delay above the first check's time lets checks run before anything is
        // registered.
        QTimer::singleShot(iDelayMs, this, &CKNestConnection::RegisterConnection);
    }
    else
    {
        qDebug() << "CKNestConnection::restartKnestConnection() - not running yet";
        start(QThread::InheritPriority);
    }
    m_iCheckConnectionCount = 0;
    QTimer::singleShot(g_iFirstCheckMs.load(), this, &CKNestConnection::checkKNestConnection);
}

// Looks for the tool again and again until it is connected or the tries are used up. A success
// ends the polling without a signal from here, as the connect status is reported through
// handleYarvDeviceStatus.
void CKNestConnection::checkKNestConnection()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    if (IsConnected())
    {
        return;
    }
    // The count is compared before it is raised: the first five checks see 0 to 4 and arm another,
    // the sixth sees 5 and gives up. With the default times that is about 2.5 + 5 x 1 = 7.5 s
    // after the restart.
    if (m_iCheckConnectionCount++ > 4)
    {
        emit sig_toolDisconnected();
        // Sent directly as a status, so it goes to reportComPortStatus without passing
        // handleYarvDeviceStatus and unregisters nothing.
        emit sig_kNestYarvDeviceStatusReported(Enum_DEVICE_STATE_TOOL_DISCONNECT);
        return;
    }
    QCoreApplication::processEvents();
    QTimer::singleShot(g_iCheckPeriodMs.load(), this, &CKNestConnection::checkKNestConnection);
}
