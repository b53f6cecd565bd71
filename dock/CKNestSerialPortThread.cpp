#include "CKNestSerialPortThread.h"

#include "CKNestLib.h"
#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QSerialPort>
#include <QTime>

#include <chrono>
#include <memory>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{
const char* const kSplitPrefix = "CKNestSerialPortThread::processDataRead()";
// How long a frame write waits for the port's thread.
constexpr int kWriteWaitMs = 5000;

// True when the far end of the line has hung up.
bool isHungUp(int iHandle)
{
    pollfd line = {iHandle, POLLIN, 0};
    return iHandle >= 0 && poll(&line, 1, 0) > 0 && (line.revents & POLLHUP) != 0;
}
} // namespace

class CKNestSerialPortThread::Transport : public YarvStackSpecificationPkg::IYarvEthOverRs232Connection
{
public:
    explicit Transport(CKNestSerialPortThread* pOwner) : m_pOwner(pOwner) {}
    bool packetTransmit(uint8_t* data, uint16_t length) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_pOwner != nullptr && m_pOwner->packetTransmit(data, length);
    }
    void detach()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_pOwner = nullptr;
    }

private:
    std::mutex m_mutex;
    CKNestSerialPortThread* m_pOwner;
};

struct CKNestSerialPortThread::WriteRequest
{
    std::function<bool(QSerialPort&)> work;
    bool bReopen = true;
    bool bDone = false;
    bool bWritten = false;
};

CKNestSerialPortThread::CKNestSerialPortThread(QObject* parent, const QString&, QSerialPort* serialPort,
                                               CKNestLib* kNestLib, bool productionMode,
                                               Enum_DeviceType deviceType)
    : QThread(parent), m_pSerialPort(serialPort), m_pKNestLib(kNestLib), m_bProductionMode(productionMode),
      m_eDeviceType(deviceType)
{
    m_pTransport = std::make_shared<Transport>(this);
    if (m_pSerialPort != nullptr)
    {
        m_pSerialPort->setBaudRate(QSerialPort::Baud57600);
        m_pSerialPort->setParity(QSerialPort::NoParity);
        m_pSerialPort->setDataBits(QSerialPort::Data8);
        m_pSerialPort->setStopBits(QSerialPort::OneStop);
        m_pSerialPort->setFlowControl(QSerialPort::NoFlowControl);
    }
    else
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "m_pSerialPort is NULL";
    }
    m_baHeader = QByteArray(2, '\xFF');
    m_baTrailer = QByteArray(3, '\xFF');
    const QStringList arguments =
        QCoreApplication::instance() != nullptr ? QCoreApplication::arguments() : QStringList();
    m_bNoTrace = arguments.contains("-no-knest-trace");
    m_bDevMode = arguments.contains("-dev");
}

CKNestSerialPortThread::~CKNestSerialPortThread()
{
    m_pTransport->detach();
    holdLine(false);
    if (m_pKNestLib != nullptr)
    {
        m_pKNestLib->keepUntilEnd(m_pTransport);
    }
    // A port that run() could not open (or never saw) is still held: it goes with us.
    delete m_pSerialPort;
    m_pSerialPort = nullptr;
}

bool CKNestSerialPortThread::openComPort()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    if (m_pSerialPort == nullptr)
    {
        return false;
    }
    if (!m_pSerialPort->open(QIODevice::ReadWrite))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO)
                             << "error :" << '"' + m_pSerialPort->errorString() + '"';
        return false;
    }
    holdLine(true);
    return true;
}

void CKNestSerialPortThread::closeComPort()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    if (m_pSerialPort != nullptr)
    {
        holdLine(false);
        m_pSerialPort->close();
    }
}

void CKNestSerialPortThread::holdLine(bool bHold)
{
    std::unique_lock<std::mutex> lock(m_lineMutex);
    if (m_iLine >= 0)
    {
        ::close(m_iLine);
        m_iLine = -1;
    }
    if (bHold && m_pSerialPort != nullptr && m_pSerialPort->isOpen())
    {
        m_iLine = ::fcntl(static_cast<int>(m_pSerialPort->handle()), F_DUPFD_CLOEXEC, 0);
    }
}

int CKNestSerialPortThread::writeToLine(const char* bytes, int size, int* piError)
{
    std::unique_lock<std::mutex> lock(m_lineMutex);
    if (m_iLine < 0)
    {
        return -1;
    }
    // The line does not block (the port opened it so): a full line is waited for, at
    // most as long as a write handed to the port's thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWriteWaitMs);
    int done = 0;
    while (done < size)
    {
        const ssize_t n = ::write(m_iLine, bytes + done, static_cast<size_t>(size - done));
        if (n > 0)
        {
            done += static_cast<int>(n);
            continue;
        }
        const int iError = n < 0 ? errno : 0;
        if (iError == EINTR)
        {
            continue;
        }
        if (iError != EAGAIN)
        {
            *piError = iError;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd line = {m_iLine, POLLOUT, 0};
        if (left.count() <= 0 || poll(&line, 1, static_cast<int>(left.count())) <= 0)
        {
            break;
        }
    }
    return done;
}

bool CKNestSerialPortThread::writeBytes(const QByteArray& bytes, bool* pbServed)
{
    {
        std::unique_lock<std::mutex> lock(m_writeMutex);
        if (pbServed != nullptr)
        {
            *pbServed = m_bWritesOpen;
        }
        if (!m_bWritesOpen)
        {
            return false;
        }
    }
    // Every write takes the held line, whatever the thread: bytes left in the port's own
    // buffer would go out after those of a later write.
    int iError = 0;
    int iWritten = writeToLine(bytes.constData(), bytes.size(), &iError);
    if (iWritten < 0 && !isLineLost())
    {
        // No line held: the port found closed is opened again on its thread, which then
        // writes through the line it holds. A line that went stays closed: the next
        // transfer opens the port afresh.
        onPortThread(
            [&](QSerialPort&)
            {
                iWritten = writeToLine(bytes.constData(), bytes.size(), &iError);
                return true;
            },
            true, pbServed);
    }
    if (iError != 0)
    {
        reportLineLost(shortFuncInfo(Q_FUNC_INFO), QString::fromLocal8Bit(std::strerror(iError)));
    }
    return iWritten == bytes.size();
}

void CKNestSerialPortThread::reportLineLost(const char* pcWhere, const QString& sWhy)
{
    {
        std::unique_lock<std::mutex> lock(m_inboxMutex);
        if (m_bLineLost)
        {
            return;
        }
        qWarning().noquote() << pcWhere << ": serial line lost" << '"' + sWhy + '"';
        m_bLineLost = true;
        if (!m_bReadPosted)
        {
            m_bReadPosted = true;
            QMetaObject::invokeMethod(this, &CKNestSerialPortThread::processDataRead, Qt::QueuedConnection);
        }
    }
    askLineClosed();
}

bool CKNestSerialPortThread::isLineLost()
{
    std::unique_lock<std::mutex> lock(m_inboxMutex);
    return m_bLineLost;
}

void CKNestSerialPortThread::askLineClosed()
{
    // A hung-up line is readable for ever with nothing to read: open, it would wake the
    // port's thread again and again. It is closed there, after the events before.
    const auto close = [this]
    {
        holdLine(false);
        m_pSerialPort->close();
    };
    if (QThread::currentThread() == this)
    {
        QMetaObject::invokeMethod(m_pSerialPort, close, Qt::QueuedConnection);
        return;
    }
    // From another thread only while the port stands: run() deletes it once its loop ends.
    std::unique_lock<std::mutex> lock(m_writeMutex);
    if (m_bWritesOpen)
    {
        QMetaObject::invokeMethod(m_pSerialPort, close, Qt::QueuedConnection);
    }
}

bool CKNestSerialPortThread::isPortOpen()
{
    return m_pSerialPort != nullptr && m_pSerialPort->isOpen();
}

bool CKNestSerialPortThread::isRegistered()
{
    std::unique_lock<std::mutex> lock(m_callbackMutex);
    return m_pCallback != nullptr;
}

bool CKNestSerialPortThread::connectReadyRead()
{
    std::unique_lock<std::mutex> lock(m_connectionMutex);
    if (m_readConnection)
    {
        return false;
    }
    // The port is read on its own thread; the cutting runs in this object's thread.
    m_readConnection =
        connect(m_pSerialPort, &QSerialPort::readyRead, m_pSerialPort, [this] { takeReceivedBytes(); });
    return static_cast<bool>(m_readConnection);
}

void CKNestSerialPortThread::run()
{
    if (!openComPort())
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": can't open serial port";
        return;
    }
    if (!connectReadyRead())
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": SerialPort ConnectSignal error";
    }
    // A line that goes away (the dock unplugged, the far end closed) is told to the
    // link layer, which takes the link down at once instead of resending into nothing,
    // and the port is closed. A write into it fails with a resource error; a read of a
    // hung-up line finds no bytes and fails with a read error, again and again until the
    // port closes.
    connect(m_pSerialPort, &QSerialPort::errorOccurred, m_pSerialPort,
            [this](QSerialPort::SerialPortError eError)
            {
                const bool bGone = eError == QSerialPort::ResourceError ||
                                   (eError == QSerialPort::ReadError && isHungUp(m_pSerialPort->handle()));
                if (bGone)
                {
                    reportLineLost("CKNestSerialPortThread::run()", m_pSerialPort->errorString());
                }
            });
    {
        std::unique_lock<std::mutex> lock(m_writeMutex);
        m_bWritesOpen = true;
    }
    m_bPortConnected = true;
    registerConnection();

    exec();

    {
        // Writes still waiting are refused from here on: nothing serves them any more.
        std::unique_lock<std::mutex> lock(m_writeMutex);
        m_bWritesOpen = false;
        m_writeDone.notify_all();
    }
    unregisterConnection();
    {
        std::unique_lock<std::mutex> lock(m_connectionMutex);
        disconnect(m_readConnection);
        m_readConnection = QMetaObject::Connection();
    }
    if (m_pSerialPort != nullptr)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": serial port"
                           << '"' + m_pSerialPort->portName() + '"';
        holdLine(false);
        m_pSerialPort->close();
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": delete serial port"
                           << '"' + m_pSerialPort->portName() + '"';
        delete m_pSerialPort;
        m_pSerialPort = nullptr;
    }
}

void CKNestSerialPortThread::connectSerialPort()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    m_bPortConnected = true;
    if (m_pSerialPort == nullptr)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "m_pSerialPort is NULL";
        return;
    }
    if (!connectReadyRead())
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "connect signal error";
    }
}

void CKNestSerialPortThread::disconnectSerialPort()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    m_bPortConnected = false;
    if (m_pSerialPort == nullptr)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "m_pSerialPort is null";
        return;
    }
    std::unique_lock<std::mutex> lock(m_connectionMutex);
    const bool bDisconnected = disconnect(m_readConnection);
    m_readConnection = QMetaObject::Connection();
    if (!bDisconnected)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "error : disconnection";
    }
}

void CKNestSerialPortThread::registerConnection()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    if (m_pKNestLib == nullptr)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << " KNestLib is null";
        return;
    }
    std::unique_lock<std::mutex> lock(m_callbackMutex);
    if (m_pCallback != nullptr)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "callback is already registered";
        return;
    }
    m_pCallback = m_pKNestLib->registerEthOverRs232Connection(m_pTransport.get(), m_bProductionMode ? 1 : 0,
                                                              m_eDeviceType);
    if (m_pCallback == nullptr)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "callback is null";
    }
}

void CKNestSerialPortThread::unregisterConnection()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    bool bRegistered = false;
    {
        // Once the callback is cleared no frame reaches the link layer again.
        std::unique_lock<std::mutex> lock(m_callbackMutex);
        bRegistered = m_pKNestLib != nullptr && m_pCallback != nullptr;
        m_pCallback = nullptr;
    }
    if (!bRegistered)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "m_pKNestLib/m_pCallback is NULL";
        return;
    }
    m_pKNestLib->unregisterEthOverRs232Connection(m_pTransport.get());
}

bool CKNestSerialPortThread::packetTransmit(uint8_t* data, uint16_t length)
{
    if (!m_bPortConnected || data == nullptr)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "packet not transmit";
        return false;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), length);
    // Told to the mask before it goes out: the answer may come back before the write returns.
    const QString sTrace = QString::fromStdString(m_mask.sent(data, length));
    bool bServed = false;
    const bool bWritten = writeBytes(bytes, &bServed);
    if (!bServed)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "packet not transmit";
        return false;
    }
    trace("PC=>TOOL", sTrace);
    return bWritten;
}

bool CKNestSerialPortThread::onPortThread(const std::function<bool(QSerialPort&)>& work, bool bReopen,
                                          bool* pbServed)
{
    auto request = std::make_shared<WriteRequest>();
    request->work = work;
    request->bReopen = bReopen;
    std::unique_lock<std::mutex> lock(m_writeMutex);
    if (pbServed != nullptr)
    {
        *pbServed = m_bWritesOpen;
    }
    if (!m_bWritesOpen)
    {
        return false;
    }
    if (QThread::currentThread() == m_pSerialPort->thread())
    {
        // Asked on the port's own thread (the first frame of a registration): carried out
        // here, as a queued request would wait behind its own caller.
        lock.unlock();
        writeOnPortThread(request.get());
        return request->bWritten;
    }
    // The port is used on its own thread only; a request still queued when the port
    // goes is dropped with it.
    QMetaObject::invokeMethod(
        m_pSerialPort, [this, request] { writeOnPortThread(request.get()); }, Qt::QueuedConnection);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWriteWaitMs);
    while (!request->bDone && m_bWritesOpen && std::chrono::steady_clock::now() < deadline)
    {
        m_writeDone.wait_until(lock, deadline);
    }
    // Not carried out by now: it is not carried out later either (the work refers
    // to the caller's values).
    request->bDone = true;
    return request->bWritten;
}

void CKNestSerialPortThread::writeOnPortThread(WriteRequest* pRequest)
{
    std::unique_lock<std::mutex> lock(m_writeMutex);
    if (pRequest->bDone)
    {
        return;
    }
    if (pRequest->bReopen && !m_pSerialPort->isOpen())
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO)
                              << ": serial port not open :" << '"' + m_pSerialPort->portName() + '"';
        const bool bReopened = openComPort();
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                           << ": try to reopen port :" << (bReopened ? "true" : "false");
    }
    pRequest->bWritten = pRequest->work(*m_pSerialPort);
    pRequest->bDone = true;
    m_writeDone.notify_all();
}

bool CKNestSerialPortThread::discardReceived()
{
    return onPortThread(
        [this](QSerialPort& port)
        {
            port.readAll();
            std::unique_lock<std::mutex> inbox(m_inboxMutex);
            m_baInbox.clear();
            m_gate.reset();
            return true;
        },
        false);
}

bool CKNestSerialPortThread::writeRaw(const QByteArray& bytes)
{
    return writeBytes(bytes);
}

bool CKNestSerialPortThread::readRaw(QByteArray& bytes)
{
    return onPortThread(
        [&bytes](QSerialPort& port)
        {
            bytes = port.readAll();
            return true;
        },
        false);
}

bool CKNestSerialPortThread::openRaw(QString& sError)
{
    return onPortThread(
        [this, &sError](QSerialPort& port)
        {
            if (port.isOpen())
            {
                return true;
            }
            if (port.open(QIODevice::ReadWrite))
            {
                holdLine(true);
                return true;
            }
            sError = port.errorString();
            return false;
        },
        false);
}

bool CKNestSerialPortThread::isReading()
{
    std::unique_lock<std::mutex> lock(m_connectionMutex);
    return static_cast<bool>(m_readConnection);
}

void CKNestSerialPortThread::takeReceivedBytes()
{
    const QByteArray bytes = m_pSerialPort->readAll();
    if (bytes.isEmpty())
    {
        return;
    }
    std::unique_lock<std::mutex> lock(m_inboxMutex);
    m_baInbox += bytes;
    if (m_gate.take(bytes.constData(), static_cast<size_t>(bytes.size())) && !m_bReadPosted)
    {
        m_bReadPosted = true;
        QMetaObject::invokeMethod(this, &CKNestSerialPortThread::processDataRead, Qt::QueuedConnection);
    }
}

void CKNestSerialPortThread::processDataRead()
{
    QByteArray bytes;
    bool bLineLost = false;
    {
        std::unique_lock<std::mutex> lock(m_inboxMutex);
        bytes.swap(m_baInbox);
        m_gate.handedOver();
        m_bReadPosted = false;
        bLineLost = m_bLineLost && !m_bLineLossTold;
        m_bLineLossTold = m_bLineLossTold || bLineLost;
    }
    if (!bytes.isEmpty())
    {
        processBytes(bytes);
    }
    if (bLineLost)
    {
        // The link layer takes an empty delivery for the end of the line.
        std::unique_lock<std::mutex> lock(m_callbackMutex);
        if (m_pCallback != nullptr)
        {
            m_pCallback->bytesReceived(nullptr, 0);
        }
    }
}

QString CKNestSerialPortThread::quoted(const QByteArray& bytes) const
{
    return '"' +
           QString::fromStdString(m_mask.receivedBytes(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                       static_cast<size_t>(bytes.size()))) +
           '"';
}

bool CKNestSerialPortThread::traced() const
{
    return !m_bNoTrace && QLoggingCategory::defaultCategory()->isDebugEnabled();
}

void CKNestSerialPortThread::trace(const char* pcDirection, const QString& sFrame) const
{
    if (!traced())
    {
        return;
    }
    QString sLine = QString("kNest %1 : ").arg(pcDirection) + sFrame;
    if (m_bDevMode)
    {
        sLine.prepend(QTime::currentTime().toString("hh:mm:ss:zzz") + ' ');
    }
    qDebug() << sLine;
}

void CKNestSerialPortThread::handFrame(const QByteArray& baFrame)
{
    m_baFrame = baFrame;
    {
        std::unique_lock<std::mutex> lock(m_callbackMutex);
        if (m_pCallback != nullptr)
        {
            m_pCallback->bytesReceived(reinterpret_cast<const uint8_t*>(m_baFrame.constData()),
                                       static_cast<uint16_t>(m_baFrame.size()));
        }
        else
        {
            qDebug().noquote() << kSplitPrefix << ": packetReceived error : kNest not connected";
        }
    }
    if (traced())
    {
        trace("TOOL=>PC",
              QString::fromStdString(m_mask.received(reinterpret_cast<const uint8_t*>(m_baFrame.constData()),
                                                     static_cast<size_t>(m_baFrame.size()))));
    }
}

int CKNestSerialPortThread::bannerAt(const QByteArray& buffer, int pos)
{
    const int available = buffer.size() - pos;
    if (available < 2)
    {
        return -1;
    }
    if (buffer.at(pos + 1) != '\n')
    {
        return 0;
    }
    // The line's text holds no line ends and no frame marker.
    for (int i = pos + 2; i < buffer.size() && i - pos < 21; ++i)
    {
        const char c = buffer.at(i);
        if (c != '\r' && c != '\n' && c != '\xFF')
        {
            continue;
        }
        const int length = i + 2 - pos;
        if (c != '\r' || (length != 15 && length != 21))
        {
            return 0;
        }
        if (i + 1 >= buffer.size())
        {
            return -1;
        }
        return buffer.at(i + 1) == '\n' ? length : 0;
    }
    return available < 21 ? -1 : 0;
}

void CKNestSerialPortThread::processBytes(const QByteArray& baRead)
{
    QByteArray buffer = baRead;
    // How many bytes at the front of the buffer an earlier line already showed: the
    // splitter's lines leave them out, so that a frame that comes in many small reads is
    // not dumped again whole at each one.
    int iShown = 0;
    if (!m_baPending.isEmpty())
    {
        if (m_baPending.size() >= 2 && !m_baPending.startsWith(m_baHeader) && !m_baPending.startsWith("\r\n"))
        {
            qWarning().noquote() << kSplitPrefix << ": buffer doesn't contain a correct start header "
                                 << quoted(m_baPending);
        }
        else
        {
            buffer.prepend(m_baPending);
            // The line that kept them showed them, unless they are only frame markers,
            // which are kept without a line.
            iShown = m_baPending.count('\xFF') == m_baPending.size() ? 0 : m_baPending.size();
            if (traced())
            {
                qDebug().noquote() << kSplitPrefix << ": buffer completed+prepend"
                                   << quoted(buffer.mid(iShown));
            }
        }
        m_baPending.clear();
    }

    int pos = 0;
    while (pos < buffer.size())
    {
        const char c = buffer.at(pos);
        if (c == '\xFF')
        {
            int run = 1;
            while (pos + run < buffer.size() && buffer.at(pos + run) == '\xFF')
            {
                ++run;
            }
            if (pos + run == buffer.size())
            {
                // Only marker bytes so far: the last two may begin the next frame.
                m_baPending = buffer.right(qMin(run, 2));
                return;
            }
            if (run >= 2)
            {
                if (run > 2)
                {
                    // A trailer before the header, or a stray marker byte.
                    qDebug().noquote() << kSplitPrefix << ": remove 'FFFFFF' at the beginning of frame - "
                                       << quoted(buffer.mid(pos));
                    pos += run - 2;
                }
                const int end = buffer.indexOf(m_baTrailer, pos + 2);
                if (end < 0)
                {
                    const QByteArray rest = buffer.mid(pos);
                    if (rest.size() >= MAX_FRAME)
                    {
                        qWarning().noquote()
                            << kSplitPrefix << ": frame without trailer trashed, bytes:" << rest.size();
                        return;
                    }
                    if (traced())
                    {
                        qDebug().noquote() << kSplitPrefix << ": DataRead save frame "
                                           << quoted(rest.mid(qMax(0, iShown - pos)));
                    }
                    m_baPending = rest;
                    return;
                }
                const QByteArray frame = buffer.mid(pos, end + 3 - pos);
                if (frame.size() > MAX_FRAME)
                {
                    qWarning().noquote()
                        << kSplitPrefix << ": frame too long, trashed, bytes:" << frame.size();
                }
                else
                {
                    handFrame(frame);
                }
                pos = end + 3;
                if (pos < buffer.size() && traced())
                {
                    qDebug().noquote() << kSplitPrefix << ": process next frame: " << quoted(buffer.mid(pos));
                }
                continue;
            }
        }
        else if (c == '\r')
        {
            const int banner = bannerAt(buffer, pos);
            if (banner < 0)
            {
                m_baPending = buffer.mid(pos);
                if (traced())
                {
                    qDebug().noquote() << kSplitPrefix << ": DataRead save frame "
                                       << quoted(m_baPending.mid(qMax(0, iShown - pos)));
                }
                return;
            }
            if (banner > 0)
            {
                qDebug().noquote() << kSplitPrefix
                                   << (banner == 21 ? ": 'Boot-Loader Start' discarded"
                                                    : ": 'Appli Start' discarded")
                                   << quoted(buffer.mid(pos, banner));
                pos += banner;
                continue;
            }
        }
        // Bytes that begin neither a frame nor a start line, up to the next that may.
        int next = pos + 1;
        while (next < buffer.size())
        {
            const char n = buffer.at(next);
            if ((n == '\xFF' || n == '\r') &&
                (next + 1 == buffer.size() || buffer.at(next + 1) == (n == '\r' ? '\n' : '\xFF')))
            {
                break;
            }
            ++next;
        }
        qWarning().noquote() << kSplitPrefix << ": Buffer to transmit corrupted and trashed: "
                             << quoted(buffer.mid(pos, next - pos));
        pos = next;
    }
}
