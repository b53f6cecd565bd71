/*
 * Drives a Wi-Fi module over a serial port as a chain of steps: a state entered by the
 * ComStateMachine calls a slot here, and the slot's work ends by posting the event that leads on,
 * at once or after a timer. A run opens the port, starts the tool's boot loader if the job uses
 * it, enters command mode, exchanges commands, gives out the record and closes the port. Blocking
 * waits for the module run in steps of at most 50 ms, so that a stop request is seen soon. The
 * steps share m_iRetry, so each clears it on success or on giving up.
 */
#include "AbstractToolComWifi.h"

#include "BoardWifi.h"
#include "FactoryWifi.h"
#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <atomic>
#include <cmath>

namespace
{
// Both scales hold for the whole process and are atomic, so they can be set from one thread while
// a job runs in another. The first scales bounds and polls, the second the fixed delays of
// runLater.
std::atomic<double> g_dTimeScale{1.0};
std::atomic<double> g_dDelayScale{1.0};

// Shared by every job: the Wi-Fi page runs one at a time.
QByteArray s_baComInfoAnswer;
int s_iComInfoReads = 0;
int s_iComInfoRequests = 0;

// Compared with the answer's upper-case hex text, so the digits here must be upper case too.
const char* const s_szModuleInfoAnswerStart = "FFFF3303021101060CC7";
const char* const s_szModuleInfoAnswerEnd = "FFFFFF";
// The boot loader's banner; its case differs between tool generations.
const char* const s_szBootLoaderBanner = "boot-loader start";
// Longest wait for the bytes of one write to leave.
constexpr int kWriteWaitMs = 2000;
// The module-information answer: the bound of each attempt and the attempts (about 10 s
// in all when the tool never answers).
constexpr int kModuleInfoBoundMs = 2000;
constexpr int kModuleInfoAttempts = 5;

// The first whole Yarv frame of `bytes`, from its start FF FF to its end FF FF FF; empty
// while none has ended.
QByteArray moduleInfoFrame(const QByteArray& bytes)
{
    static const QByteArray s_baStart = QByteArray::fromHex("FFFF");
    static const QByteArray s_baEnd = QByteArray::fromHex("FFFFFF");
    // With FF FF FF 33 the search matches at 0 and the loop moves the start to 1, so the frame
    // begins with FF FF 33. While only FF bytes have come, the start stops two bytes before the
    // end of the buffer and no frame is reported.
    int start = bytes.indexOf(s_baStart);
    // A run of FF bytes before the frame is its start delimiter's lead.
    while (start >= 0 && start + 2 < bytes.size() && static_cast<unsigned char>(bytes.at(start + 2)) == 0xFF)
        ++start;
    if (start < 0)
        return QByteArray();
    // Searched from behind the two start bytes, so that they cannot count as part of the end. The
    // three end bytes belong to the frame: a start at 1 and an end found at 20 give 22 bytes, 1 to
    // 22.
    const int end = bytes.indexOf(s_baEnd, start + 2);
    return end < 0 ? QByteArray() : bytes.mid(start, end + 3 - start);
}
} // namespace

// The requests are whole frames, written as they stand; each begins with FF FF and ends with FF FF
// FF, the delimiters moduleInfoFrame looks for.
const QByteArray AbstractToolComWifi::s_baComInfoRequest = QByteArray::fromHex("FFFF2D0202C0D844FFFFFF");
const QByteArray AbstractToolComWifi::s_baRestartRequest = QByteArray::fromHex("FFFF2D0204F08B21FFFFFF");
const QByteArray AbstractToolComWifi::s_baModuleInfoRequest =
    QByteArray::fromHex("FFFF3302031101061CC7000001000000AC2AFFFFFF");
const QByteArray AbstractToolComWifi::s_baBootLoaderStartRequest =
    QByteArray::fromHex("FFFF33020911000408000000A3DFFFFFFF");

void AbstractToolComWifi::setTimeScale(double dScale)
{
    // A negative scale counts as 0, which leaves no waiting time. The delay scale follows this
    // one, so a different delay scale must be set after this call: setTimeScale(1) and then
    // setDelayScale(0) keeps a 2000 ms answer bound but drops a 1000 ms retry delay.
    g_dTimeScale = dScale < 0 ? 0 : dScale;
    g_dDelayScale = g_dTimeScale.load();
}

void AbstractToolComWifi::setDelayScale(double dScale)
{
    g_dDelayScale = dScale < 0 ? 0 : dScale;
}

int AbstractToolComWifi::scaled(int iMs)
{
    // Rounded to the nearest millisecond: 100 ms at a scale of 0.333 gives 33.
    return static_cast<int>(std::lround(iMs * g_dTimeScale.load()));
}

int AbstractToolComWifi::scaledDelay(int iMs)
{
    return static_cast<int>(std::lround(iMs * g_dDelayScale.load()));
}

QString AbstractToolComWifi::trc(const char* sId)
{
    return QCoreApplication::translate("AbstractToolComWifi", sId);
}

QByteArray AbstractToolComWifi::answerOnly(const QByteArray& answer, const QByteArray& sent)
{
    // AT answers are ASCII: bytes above it at the start are line noise.
    int iStart = 0;
    while (iStart < answer.size() && static_cast<unsigned char>(answer.at(iStart)) >= 0x80)
    {
        ++iStart;
    }
    QByteArray rest = answer.mid(iStart);
    // Trimmed, so that the echo is recognised whatever line end was sent. For AT+A sent with CR,
    // the bytes AT+A CR CR LF OK become CR LF OK. An echo that has arrived only in part does not
    // match yet and stays in the result.
    const QByteArray line = sent.trimmed();
    // The AT test also keeps out an empty line, which would match the start of any answer.
    if (line.startsWith("AT") && rest.startsWith(line))
    {
        rest.remove(0, line.size());
        while (rest.startsWith('\r') || rest.startsWith('\n'))
        {
            rest.remove(0, 1);
        }
        // The answer's own line break, taken with the echo.
        rest.prepend("\r\n");
    }
    return rest;
}

bool AbstractToolComWifi::isWholeAtLine(const QByteArray& request)
{
    // A CR LF ending is cut to its CR first, so both endings pass the same test. AT+A CR passes;
    // AT+A without a CR, or two commands in one request, does not, and drainPortFor then uses the
    // plain drop.
    const QByteArray line = request.endsWith("\r\n") ? request.left(request.size() - 1) : request;
    return line.startsWith("AT") && line.endsWith('\r') && line.count('\r') == 1 && !line.contains('\n');
}

QString AbstractToolComWifi::moduleName(Enum_Type_Board_Wifi eKind)
{
    return eKind == CONNECTBLUE ? QStringLiteral("connectBlue")
           : eKind == ODIN      ? QStringLiteral("ODIN")
                                : QString();
}

QString AbstractToolComWifi::errorText(const QString& sMessage)
{
    return QStringLiteral("/!\\ ") + sMessage + QStringLiteral(" /!\\");
}

// A port passed in stays the caller's: m_bExternalPort keeps closePortCom from closing or deleting
// it. Without one, openPortCom creates the port when the connection step runs. A null board is
// replaced by the factory's instance for the board type, and the methods here still test it for
// null before using it.
AbstractToolComWifi::AbstractToolComWifi(QSerialPort* port, QString portName, Enum_Type_Board_Wifi boardType,
                                         QObject* parent, bool bServerPortOption, bool bUseBootLoader,
                                         BoardWifi* board)
    : WifiJob(bServerPortOption, bUseBootLoader), m_pSerialPort(port),
      m_pBoard(board != nullptr ? board : FactoryWifi::getWifiCardInstance(boardType)),
      m_pStateMachine(nullptr), m_bServerPortOption(bServerPortOption), m_bUseBootLoader(bUseBootLoader),
      m_sPortName(portName), m_bExternalPort(port != nullptr), m_pAnswer(new AnswerCollector(this)),
      m_eBoardType(boardType)
{
    if (parent != nullptr)
    {
        setParent(parent);
    }
    if (m_pBoard != nullptr)
    {
        m_pBoard->setServerPort(bServerPortOption);
    }
    m_pStateMachine = new ComStateMachine(m_bUseBootLoader);
    ComStateMachine* m = m_pStateMachine;
    // These connections are matched by name at run time, so a slot must be spelled here exactly as
    // it is declared, odd spellings included. A mismatch compiles and gives only a warning when
    // the job is made; the state would then call nothing, no event would follow and the run would
    // stand still.
    connect(m, SIGNAL(sg_entering_InitSerialPortState()), this, SLOT(initSerialConnection()));
    connect(m, SIGNAL(sg_entering_CommandModeState()), this, SLOT(initTool()));
    connect(m, SIGNAL(sg_entering_ATReadyState()), this, SLOT(atReady()));
    connect(m, SIGNAL(sg_entering_StartComState()), this, SLOT(startProcess()));
    connect(m, SIGNAL(sg_entering_SendCommandState()), this, SLOT(sendCommand()));
    connect(m, SIGNAL(sg_entering_EndComState()), this, SLOT(endProcess()));
    connect(m, SIGNAL(sg_entering_SendResultToIHM()), this, SLOT(sendResultToIHM()));
    connect(m, SIGNAL(sg_entering_ErrorManageState()), this, SLOT(tracingError()));
    connect(m, SIGNAL(sg_entering_CloseConnectionState()), this, SLOT(closeConnection()));
    connect(m, SIGNAL(sg_entering_ComEndState()), this, SLOT(endStateMashine()));
    connect(m, SIGNAL(sg_entering_SerialNOKState()), this, SLOT(errorSerialNOK()));
    connect(m, SIGNAL(sg_entering_YARVAnswerErrorState()), this, SLOT(errorYARVAnswser()));
    connect(m, SIGNAL(sg_entering_CommandNOKState()), this, SLOT(errorCommandModeNOK()));
    connect(m, SIGNAL(sg_entering_ATCommandModeError()), this, SLOT(errorATCommandNOK()));
    connect(m, SIGNAL(sg_entering_GetCommandModeError()), this, SLOT(errorGettingCommandToSend()));
    connect(m, SIGNAL(sg_entering_GenCommandListError()), this, SLOT(genCommandListFromParamError()));
    if (m_bUseBootLoader)
    {
        connect(m, SIGNAL(sg_entering_GoToBootLoaderMode()), this, SLOT(goToBootLoaderMode()));
        connect(m, SIGNAL(sg_entering_GoToYARVApplication()), this, SLOT(goToYARVApplication()));
    }
}

AbstractToolComWifi::~AbstractToolComWifi()
{
    if (m_pStateMachine != nullptr)
    {
        // The machine outlives this destructor, since deleteLater waits for its event loop; cut
        // off here, it can call no slot of a job that is gone.
        m_pStateMachine->disconnect();
        disconnect(m_pStateMachine, nullptr, this, nullptr);
        m_pStateMachine->deleteLater();
        m_pStateMachine = nullptr;
    }
    // A job stopped on its way: the tool is not left in its boot loader, the port not open.
    if (m_bToolInBootLoader && isPortOpen())
    {
        // Sent before the port is closed below, because the request needs the open line.
        YARVRestart();
    }
    if (!m_bExternalPort && m_pSerialPort != nullptr)
    {
        closePortCom();
    }
}

// ---------------------------------------------------------------- port helpers

bool AbstractToolComWifi::isPortOpen() const
{
    return m_pSerialPort != nullptr && m_pSerialPort->isOpen();
}

bool AbstractToolComWifi::hasBytesAvailable()
{
    if (!isPortOpen())
    {
        return false;
    }
    // Takes over what the system has already received, without waiting. bytesAvailable counts only
    // the bytes in QSerialPort's own buffer, so without this call new bytes could go unseen while
    // no event loop runs.
    m_pSerialPort->waitForReadyRead(0);
    return m_pSerialPort->bytesAvailable() > 0;
}

QByteArray AbstractToolComWifi::readPort()
{
    if (!isPortOpen())
    {
        return QByteArray();
    }
    // Repeated until a pass brings nothing new, so that readAll returns all that had arrived by
    // now and not just the first piece.
    while (m_pSerialPort->waitForReadyRead(0))
    {
    }
    return m_pSerialPort->readAll();
}

void AbstractToolComWifi::drainPort()
{
    // An empty request is no whole AT line, so this takes the plain drop.
    drainPortFor(QByteArray(), QByteArray());
}

void AbstractToolComWifi::drainPortFor(const QByteArray& request, const QByteArray& key)
{
    const int iLeft = m_pAnswer->bytes().size();
    // Given again at each use, because openPortCom and closePortCom can have replaced the port
    // since the last one.
    m_pAnswer->setDevice(m_pSerialPort);
    // An answer later than its bound is let in before the next request: the line must
    // have been quiet for three bounds.
    m_pAnswer->setDrainQuietMs(m_pBoard != nullptr ? scaled(3 * m_pBoard->getAnswerTimeout()) : 0);
    if (isWholeAtLine(request))
    {
        m_pAnswer->dropFor({request, key});
    }
    else
    {
        m_pAnswer->drop();
    }
    if (iLeft > 0)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "dropped" << iLeft << "bytes";
    }
}

void AbstractToolComWifi::writePort(const QByteArray& bytes)
{
    if (!isPortOpen() || bytes.isEmpty())
    {
        return;
    }
    m_pSerialPort->write(bytes);
    m_pSerialPort->flush();
    QElapsedTimer clock;
    clock.start();
    // The bound is tested before each wait, and a wait can itself last 2 s, so a stuck line holds
    // the caller for less than 4 s. Neither the time scale nor a stop request shortens this.
    while (m_pSerialPort->bytesToWrite() > 0 && clock.elapsed() < kWriteWaitMs)
    {
        if (!m_pSerialPort->waitForBytesWritten(kWriteWaitMs))
        {
            break;
        }
    }
}

void AbstractToolComWifi::pause(int iMs)
{
    QElapsedTimer clock;
    clock.start();
    // The limit is measured on the clock from the start, so a step cut short by arriving bytes
    // does not shorten the pause. Those bytes are not read here. A stop request ends the pause
    // after the current step, at most 50 ms later.
    const qint64 iLimit = scaled(iMs);
    while (!isStopRequested())
    {
        const qint64 iLeft = iLimit - clock.elapsed();
        if (iLeft <= 0)
        {
            return;
        }
        const int iStep = static_cast<int>(qMin<qint64>(iLeft, 50));
        if (isPortOpen())
        {
            // Keeps taking what arrives meanwhile; returns early when bytes came. A line
            // that went away answers at once: the time is slept then.
            if (!m_pSerialPort->waitForReadyRead(iStep) && m_pSerialPort->error() != QSerialPort::NoError &&
                m_pSerialPort->error() != QSerialPort::TimeoutError)
            {
                QThread::msleep(static_cast<unsigned long>(iStep));
            }
        }
        else
        {
            QThread::msleep(static_cast<unsigned long>(iStep));
        }
    }
}

QByteArray AbstractToolComWifi::waitForAnswer(int iBoundMs, const AnswerCollector::Completion& complete)
{
    m_pAnswer->setDevice(m_pSerialPort);
    // The wait ends when the test accepts the bytes gathered so far, when the scaled bound has
    // passed, on a stop request or when the port closes. The bytes are returned in all these cases
    // and may be empty or only part of an answer, so the caller must judge them itself.
    m_pAnswer->await(scaled(iBoundMs), complete);
    while (m_pAnswer->isWaiting() && !isStopRequested() && isPortOpen())
    {
        const int iStep = qMin(m_pAnswer->remainingMs(), 50);
        if (iStep <= 0)
        {
            break;
        }
        // Returns as soon as bytes came (the collector takes them); a line that went
        // away answers at once: the time is slept then.
        if (!m_pSerialPort->waitForReadyRead(iStep) && m_pSerialPort->error() != QSerialPort::NoError &&
            m_pSerialPort->error() != QSerialPort::TimeoutError)
        {
            QThread::msleep(static_cast<unsigned long>(iStep));
        }
    }
    m_pAnswer->expire();
    if (!m_pAnswer->isComplete())
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "no complete answer within" << scaled(iBoundMs)
                           << "ms";
    }
    return m_pAnswer->bytes();
}

void AbstractToolComWifi::runLater(int iMs, void (AbstractToolComWifi::*slot)())
{
    // The timer is bound to this job, so a slot still pending when the job is destroyed is never
    // called.
    QTimer::singleShot(scaledDelay(iMs), this, slot);
}

void AbstractToolComWifi::pollLater(int iMs, void (AbstractToolComWifi::*slot)())
{
    // Follows the time scale and not the delay scale: with delays set to 0, polls keep their
    // spacing and the tool keeps its time to answer.
    QTimer::singleShot(scaled(iMs), this, slot);
}

// ---------------------------------------------------------------- events and progress

void AbstractToolComWifi::traceEvent(Enum_ComEvent eEvent)
{
    const char* name = comEventName(eEvent);
    if (name == nullptr)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "|||||||||   Event not listed   |||||||||  ";
        return;
    }
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << name;
}

void AbstractToolComWifi::postComEvent(Enum_ComEvent eEvent)
{
    traceEvent(eEvent);
    if (m_pStateMachine != nullptr)
    {
        m_pStateMachine->postComEvent(eEvent);
    }
}

void AbstractToolComWifi::setProgress(const QString& sStatus, int iProgress)
{
    // Kept because goToYARVApplication and waitBootToYARVApplication show this text again around
    // the tool's restart.
    m_sStatus = sStatus;
    emit sg_progress(m_sStatus, iProgress);
}

bool AbstractToolComWifi::isRetryAllowed()
{
    // Starting from 0, three calls in a row return true and the fourth returns false and clears
    // the counter for the next step. m_iNbRetry is not cleared here: it counts the retries of the
    // whole run for the trace in tracingError.
    if (m_iRetry > 2)
    {
        m_iRetry = 0;
        return false;
    }
    ++m_iNbRetry;
    ++m_iRetry;
    return true;
}

// This and the next two functions wrap one event each, because runLater and pollLater take a slot
// without arguments.
void AbstractToolComWifi::post_READ_RESULTS_RETRY()
{
    postComEvent(EVENT_TRANSFER_READ_RESULTS_RETRY);
}

void AbstractToolComWifi::post_INIT_SERIAL_CONNECT_RETRY()
{
    postComEvent(EVENT_TRANSFER_INIT_SERIAL_CONNECT_RETRY);
}

void AbstractToolComWifi::post_COMMAND_MODE_RETRY()
{
    postComEvent(EVENT_TRANSFER_COMMAND_MODE_RETRY);
}

// ---------------------------------------------------------------- connection

void AbstractToolComWifi::start()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    m_iNbRetry = 0;
    // The machine lives in the thread that made the job: started there.
    QMetaObject::invokeMethod(m_pStateMachine, "start", Qt::QueuedConnection);
}

bool AbstractToolComWifi::openPortCom(QString portName)
{
    if (m_pSerialPort == nullptr)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "NULL == m_pSerialPort";
        // Created without a parent, as no port was passed in; closePortCom deletes it.
        m_pSerialPort = new QSerialPort();
    }
    // A port that is open already skips open() below but still gets these line settings, and the
    // function then reports success.
    m_pSerialPort->setPortName(portName);
    m_pSerialPort->setBaudRate(wifiToolKind() == 3 ? QSerialPort::Baud115200 : QSerialPort::Baud57600);
    m_pSerialPort->setParity(QSerialPort::NoParity);
    m_pSerialPort->setDataBits(QSerialPort::Data8);
    m_pSerialPort->setStopBits(QSerialPort::OneStop);
    m_pSerialPort->setFlowControl(QSerialPort::NoFlowControl);
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                       << "port open:" << (m_pSerialPort->isOpen() ? "true" : "false");
    if (!m_pSerialPort->isOpen() && !m_pSerialPort->open(QIODevice::ReadWrite))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO)
                             << "can't open serial port " + m_pSerialPort->portName() + ": " + m_pSerialPort->errorString();
    }
    return m_pSerialPort->isOpen();
}

void AbstractToolComWifi::initSerialConnection()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    const QString sT1 = trc("DCT_MOT_INIT_SERIAL_CONNECTION") + " " + "...";
    // Only the first attempt writes the plain text; later ones leave the retry count on display.
    if (m_iRetry == 0)
    {
        setProgress(sT1, 0);
    }
    if (openPortCom(m_sPortName))
    {
        m_iRetry = 0;
        setProgress(sT1 + " " + "OK", 1);
        postComEvent(EVENT_TRANSFER_INIT_SERIAL_CONNECT_OK);
        return;
    }
    // Four attempts in all: the first one and the retries shown as 1/3, 2/3 and 3/3. The counter
    // is cleared before the failure is posted, because the command-mode step counts with it too.
    if (m_iRetry > 2)
    {
        m_iRetry = 0;
        postComEvent(EVENT_TRANSFER_INIT_SERIAL_CONNECT_NOK);
        return;
    }
    ++m_iNbRetry;
    ++m_iRetry;
    setProgress(sT1 + " " + trc("DCT_MOT_RETRY_NO") + " " + QString::number(m_iRetry) + "/" + "3", 0);
    runLater(m_pBoard != nullptr ? m_pBoard->getRetryDelay() : 1000,
             &AbstractToolComWifi::post_INIT_SERIAL_CONNECT_RETRY);
}

void AbstractToolComWifi::goToBootLoaderMode()
{
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    qDebug().noquote() << sFunc << "read YARV";
    // Old bytes go first, so that a frame left over from earlier traffic is not taken for the
    // answer to this request.
    drainPort();
    writePort(s_baModuleInfoRequest);
    int iFailed = 0;
    for (;;)
    {
        // The answer is gathered until its frame has ended, however it is cut up on the line.
        const QByteArray answer = moduleInfoFrame(waitForAnswer(
            kModuleInfoBoundMs, [](const QByteArray& bytes) { return !moduleInfoFrame(bytes).isEmpty(); }));
        // A stop also ends the wait above, so it is tested before the answer is judged. No event
        // is posted then, and the run goes no further from here.
        if (isStopRequested())
        {
            return;
        }
        const QString sHex = QString::fromLatin1(answer.toHex().toUpper());
        if (sHex.startsWith(QLatin1String(s_szModuleInfoAnswerStart)) &&
            sHex.endsWith(QLatin1String(s_szModuleInfoAnswerEnd)) && sHex.size() == 42)
        {
            // Hex digits 24 and 25 are byte 12 of the 21-byte frame, counted from 0; the length
            // test above ensures that they exist. For example, 0F gives 15 and CONNECTBLUE, 12
            // gives 18 and ODIN, and 20 gives 32, which is outside both ranges.
            const int iRevision = sHex.mid(24, 2).toInt(nullptr, 16);
            qDebug().noquote() << sFunc << "YARV Answer OK";
            qDebug().noquote() << sFunc << "HW Revision :" << iRevision;
            if (iRevision <= 0x0F)
            {
                qDebug().noquote() << sFunc << "ConnectBlue wifi card detected";
                m_eDetectedModule = CONNECTBLUE;
            }
            else if (iRevision <= 0x1F)
            {
                qDebug().noquote() << sFunc << "ODIN wifi card detected";
                m_eDetectedModule = ODIN;
            }
            else
            {
                qDebug().noquote() << sFunc << "unknown wifi card";
                m_eDetectedModule = NO_CARD;
            }
            // An unknown module does not end the run. The kind found here serves
            // errorCommandModeNOK later, to tell a module of the other kind from one that does not
            // respond.
            emit sg_moduleDetected(m_eDetectedModule);
            break;
        }
        ++iFailed;
        qDebug().noquote() << sFunc << "YARV Answer KO, retry to read YARV";
        // The request went out once before the loop and goes out again after each failure but the
        // last, so five failures mean five requests.
        if (iFailed >= kModuleInfoAttempts)
        {
            postComEvent(EVENT_TRANSFER_INIT_YARV_ANSWSER_ERROR);
            return;
        }
        drainPort();
        writePort(s_baModuleInfoRequest);
    }
    readPort();
    writePort(s_baBootLoaderStartRequest);
    // Set as soon as the request is written: from here on, a job destroyed early sends the restart
    // from its destructor.
    m_bToolInBootLoader = true;
    // The boot loader's start, before its banner is looked for (then polled for, if late).
    runLater(m_iBootLoaderStartMs, &AbstractToolComWifi::goToBootLoaderModeAnwser);
}

void AbstractToolComWifi::goToBootLoaderModeAnwser()
{
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    const QByteArray banner(s_szBootLoaderBanner);
    QByteArray buffer = readPort();
    // Up to 20 pauses of 200 ms, about 4 s at a time scale of 1. The bytes are collected in one
    // buffer, so a banner split over two reads is still found.
    for (int i = 0; i < 20 && !buffer.toLower().contains(banner) && !isStopRequested(); ++i)
    {
        pause(200);
        buffer += readPort();
    }
    if (buffer.toLower().contains(banner))
    {
        qDebug().noquote() << sFunc << "Boot Loader started";
        postComEvent(EVENT_BOOTLOADER_MODE_OK);
        return;
    }
    qDebug().noquote() << sFunc << "not received Boot Loader started, try to ask bootloader answser";
    // A missing banner is not yet a failure: an answer to this request is enough to go on.
    YARVComInfo();
}

void AbstractToolComWifi::YARVComInfo()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    writePort(s_baComInfoRequest);
    pollLater(100, &AbstractToolComWifi::YARVComInfoAnwser);
}

void AbstractToolComWifi::YARVComInfoAnwser()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    // Added to what the earlier polls read, since the answer can come in pieces. One C0 byte
    // anywhere in it is enough.
    s_baComInfoAnswer += readPort();
    if (s_baComInfoAnswer.contains(char(0xC0)))
    {
        s_iComInfoReads = 0;
        s_iComInfoRequests = 0;
        s_baComInfoAnswer.clear();
        postComEvent(EVENT_TRANSFER_AT_READY);
        return;
    }
    // Each request is followed by up to four reads, 100, 130, 160 and 190 ms after it. When they
    // bring nothing, the request is repeated up to three times, 1000 ms after the last read. A
    // tool that stays silent is thus given up after about 3.8 s at full scale: 4 times 190 ms plus
    // 3 times 1000 ms.
    if (s_iComInfoReads < 3)
    {
        ++s_iComInfoReads;
        pollLater(30, &AbstractToolComWifi::YARVComInfoAnwser);
        return;
    }
    if (s_iComInfoRequests < 3)
    {
        s_iComInfoReads = 0;
        ++s_iComInfoRequests;
        s_baComInfoAnswer.clear();
        pollLater(1000, &AbstractToolComWifi::YARVComInfo);
        return;
    }
    YARVRestart();
    s_iComInfoReads = 0;
    s_iComInfoRequests = 0;
    s_baComInfoAnswer.clear();
    postComEvent(EVENT_TRANSFER_INIT_YARV_ANSWSER_ERROR);
}

void AbstractToolComWifi::YARVRestart()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    writePort(s_baRestartRequest);
    // writePort sends nothing on a closed port, so the flag must stay set in that case.
    if (isPortOpen())
    {
        m_bToolInBootLoader = false;
    }
}

// ---------------------------------------------------------------- command mode

void AbstractToolComWifi::initTool()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    const QString sT2 = trc("DCT_MOT_INIT_TOOL") + " " + "...";
    // This tool kind needs no command-mode sequence: the step reports success at once.
    if (wifiToolKind() == 1)
    {
        setProgress(sT2, 2);
        postComEvent(EVENT_TRANSFER_COMMAND_MODE_OK);
        return;
    }
    if (m_iRetry == 0)
    {
        setProgress(sT2, 2);
    }
    runLater(m_pBoard != nullptr ? m_pBoard->getBootCommandDelay() : 1100,
             &AbstractToolComWifi::sendBootCommand);
}

void AbstractToolComWifi::sendBootCommand()
{
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    // An answer to the previous attempt that came after its wait: the module is in
    // command mode already, and a new sequence would only be data to it.
    const QByteArray late = readPort();
    // Looked at only from the second attempt on, as the first has no earlier sequence to be
    // answered. Bytes that do not parse as an acceptance are discarded, and the sequence is sent
    // again.
    if (m_iRetry > 0 && !late.isEmpty() && m_pBoard != nullptr &&
        m_pBoard->parse(ENTER_COMMAND_MODE, late) == PARSE_OK)
    {
        qDebug().noquote() << sFunc << "late answer to the previous attempt:" << late;
        m_iRetry = 0;
        setProgress(trc("DCT_MOT_INIT_TOOL") + " " + "..." + " " + "OK", 3);
        postComEvent(EVENT_TRANSFER_COMMAND_MODE_OK);
        return;
    }
    m_pAnswer->drop();
    const QByteArray sequence = m_pBoard != nullptr ? m_pBoard->getCommandModeSequence() : QByteArray();
    if (isPortOpen())
    {
        qDebug().noquote() << sFunc << "write:" << sequence;
        writePort(sequence);
    }
    const int iDelay = m_pBoard != nullptr ? m_pBoard->getBootCommandDelay() : 1100;
    // The boot command delay comes before the sequence, in initTool, and again after it. For tool
    // kind 3 the second one is three times as long: 1100 ms becomes 3300 ms.
    runLater(wifiToolKind() == 3 ? 3 * iDelay : iDelay, &AbstractToolComWifi::readBootCommandResult);
}

void AbstractToolComWifi::readBootCommandResult()
{
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    // After the guard time the module's answer may still be on its way: it gets as long
    // again (not a command's whole answer time, which a missing module would wait out at
    // each attempt); a later one is taken at the next attempt.
    bool bAccepted = false;
    const QByteArray answer =
        m_pBoard == nullptr
            ? readPort()
            : waitForAnswer(m_pBoard->getBootCommandDelay(),
                            [&](const QByteArray& bytes)
                            {
                                bAccepted = m_pBoard->parse(ENTER_COMMAND_MODE, bytes) == PARSE_OK;
                                return bAccepted;
                            });
    qDebug().noquote() << sFunc << answer;
    const QString sT3 = trc("DCT_MOT_INIT_TOOL") + " " + "..." + " ";
    if (bAccepted)
    {
        m_iRetry = 0;
        setProgress(sT3 + "OK", 3);
        postComEvent(EVENT_TRANSFER_COMMAND_MODE_OK);
        return;
    }
    // Without a board nothing can be accepted, so that case also ends here after its retries.
    if (m_iRetry > 2)
    {
        m_iRetry = 0;
        postComEvent(EVENT_TRANSFER_COMMAND_MODE_NOK);
        return;
    }
    ++m_iNbRetry;
    // m_iRetry is raised only after this call: 0, 1 and 2 show as 1/3, 2/3 and 3/3 with progress
    // 3, 4 and 5. The repair in errorCommandModeNOK goes on with 6.
    setProgress(sT3 + trc("DCT_MOT_RETRY_NO") + " " + QString::number(m_iRetry + 1) + "/" + "3",
                m_iRetry + 3);
    ++m_iRetry;
    runLater(m_pBoard != nullptr ? m_pBoard->getRetryDelay() : 1000,
             &AbstractToolComWifi::post_COMMAND_MODE_RETRY);
}

void AbstractToolComWifi::atReady()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    postComEvent(EVENT_TRANSFER_AT_READY);
}

void AbstractToolComWifi::deactivateWifi()
{
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    if (isPortOpen() && m_pBoard != nullptr)
    {
        // The list can be empty; writePort ignores the empty command then, and the retry follows
        // all the same.
        const QList<QByteArray> frames = m_pBoard->buildCommandRead(DESACTIVATE_WIFI_STATION_R);
        const QByteArray command = frames.isEmpty() ? QByteArray() : frames.first();
        qDebug().noquote() << sFunc << "commandDesactiveWifi = " << command;
        writePort(command);
    }
    runLater(m_pBoard != nullptr ? m_pBoard->getCommandDelay(DESACTIVATE_WIFI_STATION_R) : 200,
             &AbstractToolComWifi::readDesactiveWifi);
}

void AbstractToolComWifi::readDesactiveWifi()
{
    if (hasBytesAvailable())
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "baBufferRead = " << readPort();
    }
    // The answer is traced but not judged: whether the command worked shows when command mode is
    // tried again.
    post_COMMAND_MODE_RETRY();
}

// ---------------------------------------------------------------- results and end

void AbstractToolComWifi::readResults()
{
    doReadResults();
}

void AbstractToolComWifi::sendResultToIHM()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    // Null without a board, and the signal below then carries null to its receivers.
    Wifi_config_data* data = m_pBoard != nullptr ? m_pBoard->getWifiConfigData() : nullptr;
    if (m_bUseBootLoader)
    {
        // The tool's restart is still to come: the job says OK once it is over.
        m_sStatus = QStringLiteral("OK");
    }
    else
    {
        setProgress(QStringLiteral("OK"), m_iNbStep);
    }
    emit sg_wifi_data(data);
    postComEvent(EVENT_TRANSFER_SEND_RESULTS_TO_IHM);
}

void AbstractToolComWifi::tracingError()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Nb retry = " << m_iNbRetry;
    postComEvent(EVENT_TRANSFER_ERROR_MANAGE);
}

void AbstractToolComWifi::closeConnection()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    if (m_bUseBootLoader)
    {
        // The tool's restart request still goes out on this port: it is released after it.
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "port kept for the restart request";
    }
    else
    {
        closePortCom();
    }
    postComEvent(EVENT_TRANSFER_CLOSE_CONNECTION);
}

bool AbstractToolComWifi::closePortCom()
{
    // Only a port the job made is closed and deleted. The pointer is cleared, so a later call,
    // such as the destructor's after goToYARVApplication, finds nothing to do, and openPortCom can
    // create a new port.
    if (!m_bExternalPort && m_pSerialPort != nullptr)
    {
        if (m_pSerialPort->isOpen())
        {
            m_pSerialPort->close();
        }
        delete m_pSerialPort;
        m_pSerialPort = nullptr;
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "m_pSerialPort = NULL";
    }
    return true;
}

void AbstractToolComWifi::goToYARVApplication()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    // The job's outcome waits for the end of the restart; a failure is told at once.
    const QString sRestarting = trc("DCT_MOT_RESTARTING_TOOL");
    // Emitted directly, because setProgress would overwrite m_sStatus, the outcome that
    // waitBootToYARVApplication has yet to show. Progress stays one step short of the end: 9 for
    // 10 steps, and never below 1.
    emit sg_progress(m_sStatus == QLatin1String("OK") ? sRestarting : m_sStatus + "\n" + sRestarting,
                     m_iNbStep < 1 ? 1 : m_iNbStep - 1);
    // The order matters: the restart request needs the port that the next line releases. The 8 s
    // that follow are scaled as a delay.
    YARVRestart();
    closePortCom();
    runLater(8000, &AbstractToolComWifi::waitBootToYARVApplication);
}

void AbstractToolComWifi::waitBootToYARVApplication()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    setProgress(m_sStatus, m_iNbStep);
    postComEvent(EVENT_YARV_APPLICATION_OK);
}

void AbstractToolComWifi::endStateMashine()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    // Queued, so the machine stops from its own event loop and not in the middle of entering the
    // state that called this slot.
    QMetaObject::invokeMethod(m_pStateMachine, "stop", Qt::QueuedConnection);
    emit finished();
}

// ---------------------------------------------------------------- errors

void AbstractToolComWifi::errorSerialNOK()
{
    qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Failed to open the COM Port";
    setProgress(errorText(trc("DCT_MOT_ERROR_WHEN_OPENING_SERIAL_PORT")), m_iNbStep);
    postComEvent(EVENT_TRANSFER_SERIAL_ERROR);
}

void AbstractToolComWifi::errorYARVAnswser()
{
    qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Failed to read YARV request";
    setProgress(errorText(trc("DCT_MOT_TOOL_COMMUNICATION_ERROR_LARGE") + " - " +
                          trc("DCT_MOT_UNPLUG_REPLUG_BATTERY")),
                m_iNbStep);
    postComEvent(EVENT_TRANSFER_YARV_ANSWSER_ERROR);
}

void AbstractToolComWifi::errorCommandModeNOK()
{
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    qWarning().noquote() << sFunc << "Failed to change the mode of wifi card in Command Mode";
    // The repair is tried once: the flag is lowered before deactivateWifi, whose end leads to
    // another try at command mode. readBootCommandResult has cleared m_iRetry, so that try has its
    // full number of retries. If it fails as well, the code below reports the error.
    if (m_bAttemptToFix)
    {
        qWarning().noquote() << sFunc << "Try to fix that with sending directly desactivate wifi";
        setProgress(QStringLiteral("/!\\ ") + trc("DCT_MOT_ERROR_WHEN_INITIALISING_TOOL") + " : " +
                        trc("DCT_MOT_ATTEMPT_TO_FIX") + " " + "/!\\",
                    6);
        m_bAttemptToFix = false;
        deactivateWifi();
        return;
    }
    // A module of the other kind does not take this kind's command-mode sequence: no
    // retry helps then.
    const bool bOtherModule = m_eDetectedModule != NO_CARD && m_eDetectedModule != m_eBoardType;
    // When no kind was detected, or an unknown one, the message advises on the battery instead of
    // naming two kinds.
    setProgress(errorText(trc("DCT_MOT_ERROR_WHEN_INITIALISING_TOOL") + " - " +
                          (bOtherModule ? trc("DCT_MOT_WIFI_MODULE_OF_ANOTHER_KIND")
                                              .arg(moduleName(m_eDetectedModule), moduleName(m_eBoardType))
                                        : trc("DCT_MOT_UNPLUG_REPLUG_BATTERY"))),
                m_iNbStep);
    if (m_pBoard != nullptr)
    {
        m_pBoard->resetWifiConfigData();
    }
    postComEvent(EVENT_TRANSFER_COMMAND_MODE_ERROR);
}

void AbstractToolComWifi::errorATCommandNOK()
{
    qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": An AT command shall not pass"
                         << (m_bAnswerMissing ? "(no answer)" : "");
    // Silence is no refusal: the module is told to have stopped answering.
    setProgress(errorText(trc(m_bAnswerMissing ? "DCT_MOT_WIFI_MODULE_DID_NOT_ANSWER"
                                               : "DCT_MOT_ERROR_DURING_TRANSFER")),
                m_iNbStep);
    if (m_pBoard != nullptr)
    {
        m_pBoard->resetWifiConfigData();
    }
    postComEvent(EVENT_TRANSFER_AT_COMMAND_ERROR);
}

void AbstractToolComWifi::errorGettingCommandToSend()
{
    qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": Error when retrieving a set of AT command";
    setProgress(errorText(trc("DCT_MOT_ERROR_WHEN_SENDING_SOME_COMMANDS")), m_iNbStep);
    if (m_pBoard != nullptr)
    {
        m_pBoard->resetWifiConfigData();
    }
    postComEvent(EVENT_TRANSFER_GET_COMMAND_ERROR);
}

void AbstractToolComWifi::genCommandListFromParamError()
{
    qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO)
                         << ":Error when trying to generate a list of command from parameters to write !";
    // Unlike the command-mode, AT-command and command-retrieval errors above, this one leaves the
    // board's record as it is.
    setProgress(errorText(trc("DCT_MOT_ERROR_DURING_TRANSFER")), m_iNbStep);
    postComEvent(EVENT_TRANSFER_GEN_COMMANDLIST_ERROR);
}
