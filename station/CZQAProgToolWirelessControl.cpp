/*
 * Runs the read, write, parameter-file and factory-reset operations on a Wi-Fi module behind a
 * serial port as one machine of numbered steps. m_iStep holds the next step, and a timer
 * (schedule) or a settled answer (awaitAnswer) calls the step function again. The operations start
 * in processControl, which brings the module to AT mode, and go on in processReadData or
 * processWriteData; progress, values, errors and the end leave as signals. A request has to be
 * written before its awaitAnswer, because writing clears the step that waits. The operations share
 * their members, so one must end before the next starts.
 */
#include "CZQAProgToolWirelessControl.h"

#include "AppFolder.h"
#include "BoardWifi.h"
#include "SettingsFile.h"
#include "SettingsNumber.h"
#include "ShortFuncInfo.h"
#include "XModem.h"
#include "ZqaModuleAnswer.h"

#include <QDebug>
#include <QFileInfo>
#include <QIODevice>
#include <QMessageBox>
#include <QSettings>
#include <QTextStream>
#include <QTimer>

#include <atomic>

namespace
{
const QByteArray& s_baOk = AnswerCollector::s_baOk;
const QByteArray& s_baError = AnswerCollector::s_baError;
const char* const s_szSecurityKey = "*AGFPWI";
const char* const s_szFileList = "*AFULS";
const char* const s_szUploadCommand = "*AFUUL";
const char* const s_szRemove = "*AFURM";
// The channels are taken out of a radio-band value one by one, each with the comma before it:
// "1,36,100,104" becomes "1,36". A channel that opens the value has no comma before it and stays.
const char* const s_szUnii2Channels = "100,104,108,112,116,132,136,140";
const char* const s_szUnii3Channels = "149,153,157,161,165";
// The full size of an upload frame; a read from the file that gives fewer bytes marks the last
// one.
const int s_iFrameData = 128;

const QByteArray s_baBootRequest = QByteArray::fromHex("FFFF33020911000408000000A3DFFFFFFF");
const QByteArray s_baComInfoRequest = QByteArray::fromHex("FFFF2D0202C0D844FFFFFF");
const QByteArray s_baRestartRequest = QByteArray::fromHex("FFFF2D0204F08B21FFFFFF");

// These names hold their own AT, so a request for one gets no prefix, and a write no closing ",1":
// "ATS3003=5" beside "AT*AMTL=5,1".
const char* const s_aszRegisters[] = {"ATS3023", "ATS3003", "ATS3031", "ATS5000",
                                      "ATS5001", "ATS5002", "ATS5003"};

// What ends each kind of answer.
bool zqaFinalLine(const QByteArray& data)
{
    return AnswerCollector::hasFinalResult(data);
}

bool zqaBanner(const QByteArray& data)
{
    // The banner's capitals differ between boot-loader versions.
    return data.toLower().contains("boot-loader start");
}

// The application's start line, once the tool is back from a restart.
bool zqaAppliBanner(const QByteArray& data)
{
    return data.toLower().contains("appli start\r\n");
}

bool zqaComInfo(const QByteArray& data)
{
    return data.contains(char(0xC0));
}

// During an upload the module answers a frame with one byte (ready, ACK, NACK); an
// answer that starts with a line break is a result line and ends with it.
bool zqaUploadAnswer(const QByteArray& data)
{
    return zqaFinalLine(data) || (!data.isEmpty() && data.at(0) != '\r' && data.at(0) != '\n');
}

// A wait of fixed length that still takes the answer in.
bool zqaNever(const QByteArray&)
{
    return false;
}

bool zqaIsRegister(const QString& sCommand)
{
    for (const char* reg : s_aszRegisters)
    {
        if (sCommand.contains(QLatin1String(reg)))
            return true;
    }
    return false;
}

bool zqaHasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// A NUL or a character beyond ASCII: the module would take its bytes for other text.
bool zqaHasForeignCharacter(const QString& text)
{
    for (const QChar c : text)
    {
        if (c.unicode() == 0 || c.unicode() > 0x7F)
            return true;
    }
    return false;
}

// A parameter-file line that sets the network name, the user name or the security key.
bool zqaNamesTextCommand(const QString& line)
{
    return line.contains("*AGSSID=") || line.contains("*AGUN=") || line.contains("*AGFPWI=");
}

QString zqaBlanked(const QByteArray& data)
{
    QString text = QString::fromUtf8(data);
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The commands whose value holds one quoted text.
bool zqaIsTextCommand(const QString& sCommand)
{
    return sCommand == QLatin1String(s_szSecurityKey) || sCommand == "*AGSSID" || sCommand == "*AGUN" ||
           sCommand == "*AGDN";
}

// Puts the quoted text of a value, from its first double quote to its last, in the
// module's spelling, so that a double quote inside it cannot end it early. False for a
// value with a lone double quote.
bool zqaEscapeQuotedText(QString& value)
{
    // A value with no quote at all has nothing to escape and passes as it is. For "a"b" the first
    // quote is at 0 and the last at 4, so a"b between them is escaped and the outer quotes stay;
    // what follows the last quote is kept.
    const int first = value.indexOf(QLatin1Char('"'));
    const int last = value.lastIndexOf(QLatin1Char('"'));
    if (first < 0)
        return true;
    if (first == last)
        return false;
    value = value.left(first + 1) + BoardWifi::escapeText(value.mid(first + 1, last - first - 1)) +
            value.mid(last);
    return true;
}

// A value as the module keeps it: its comma fields outside double quotes, each trimmed,
// a number by its value and a quoted text by its characters.
QStringList zqaNormalForm(const QString& value)
{
    // The mark put before a field keeps the kinds apart: 0, 07,"a,b" gives #0, #7 and "a,b, so 07
    // equals 7 but the number 7 differs from the text "7". The comma inside the quotes does not
    // split. An empty value gives one empty field.
    QStringList fields;
    QString current;
    bool inQuotes = false;
    for (const QChar c : value)
    {
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        if (c == QLatin1Char(',') && !inQuotes)
        {
            fields << current;
            current.clear();
            continue;
        }
        current += c;
    }
    fields << current;
    for (QString& field : fields)
    {
        field = field.trimmed();
        bool number = false;
        const qlonglong n = field.toLongLong(&number);
        if (number)
            field = "#" + QString::number(n);
        else if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
            field = "\"" + BoardWifi::unescapeText(field.mid(1, field.size() - 2));
    }
    return fields;
}

// Shared by the whole program, while a control copies it once in its constructor: a change reaches
// the controls made after it, not those already there.
std::atomic<int> g_iControlWaitPercent{100};
} // namespace

// serialPort may be null: its signals are then not connected, and the write functions send
// nothing. Opening the port is left to the start of an operation.
CZQAProgToolWirelessControl::CZQAProgToolWirelessControl(QObject* parent, QObject* page,
                                                         QIODevice* serialPort)
    : QObject(parent), m_pSerialPort(serialPort)
{
    Q_UNUSED(page);
    const QString dir = AppFolder::path();
    const SettingsFile file(dir + "/" + "ToolZQAProg.ini");
    if (file.outcome() != SettingsFile::Outcome::Used)
    {
        qWarning().noquote() << "CZQAProgToolWirelessControl:" << file.logLine();
    }
    QSettings settings(file.path(), QSettings::IniFormat);
    SettingsFile::keysNotFound(settings);
    SerialComTimeOut = SettingsNumber::toInt(settings.value("serial_com/SerialComTimeOut", 10));
    ATCmdMaxRetries = SettingsNumber::toInt(settings.value("serial_com/ATCmdMaxRetries", 3));
    ATCmdReadTimeOut = SettingsNumber::toInt(settings.value("serial_com/ATCmdReadTimeOut", 100));
    ATCmdWriteReplay = SettingsNumber::toInt(settings.value("serial_com/ATCmdWriteReplay", 100));
    ATCmdEscapeTime = SettingsNumber::toInt(settings.value("serial_com/ATCmdEscapeTime", 2000));
    {
        bool number = false;
        // The member's own default is the fallback, so a missing key keeps it. A text that is no
        // number, or a negative one, leaves it and is logged; 0 is taken and puts no floor under
        // the waits of awaitAnswer.
        const QVariant answerTimeOut = settings.value("serial_com/ATCmdAnswerTimeOut", ATCmdAnswerTimeOut);
        const int ms = answerTimeOut.toString().trimmed().toInt(&number);
        if (number && ms >= 0)
            ATCmdAnswerTimeOut = ms;
        else
            qWarning().noquote() << "CZQAProgToolWirelessControl: serial_com/ATCmdAnswerTimeOut"
                                 << answerTimeOut.toString() << "is no time in ms, kept"
                                 << ATCmdAnswerTimeOut;
    }
    const QString escapeChar = settings.value("serial_com/ATCmdEscapeChar", "/").toString();
    m_sEscapeSequence = escapeChar + escapeChar + escapeChar;
    YarvCmdReadTimeOut = SettingsNumber::toInt(settings.value("serial_com/YarvCmdReadTimeOut", 100));
    YarvCmdMaxRetries = SettingsNumber::toInt(settings.value("serial_com/YarvCmdMaxRetries", 3));
    YarvCmdBootTime = SettingsNumber::toInt(settings.value("serial_com/YarvCmdBootTime", 2000));
    m_bDebug = settings.value("serial_com/debug", true).toBool();
    m_iWaitPercent = g_iControlWaitPercent.load();

    // The lists go by position: value i of WifiWriteParam belongs to command i and number i. *AMRD
    // at 9 must stay right before *AGCL at 10, because a refused domain also edits the entry after
    // it. The number tells twins apart: *AFUUL sends certif.pem as 125 and certifKey.pem as 126.
    // Once accepted, *AGCERT with 127 ends the run, so an entry behind it would not be written.
    m_slWriteCommands << "*AGCERT"
                      << "*AFULS"
                      << "*AGSSID"
                      << "ATS3003"
                      << "ATS3031"
                      << "ATS5000"
                      << "ATS5001"
                      << "ATS5002"
                      << "ATS5003"
                      << "*AMRD"
                      << "*AGCL"
                      << "*AGAM"
                      << "*AGEM"
                      << "*AGRTE"
                      << "*ACCB"
                      << "*AGUN"
                      << "*AMTL"
                      << "*ADNRP"
                      << "*ADWDRP"
                      << "*ANDHCP"
                      << "*ANIP"
                      << "*AGFPWI"
                      << "ATS3023"
                      << "*AMPM"
                      << "*AMWS"
                      << "*AFUUL"
                      << "*AFUUL"
                      << "*AGCERT";
    m_liWriteCommandIds << 128 << 129 << 101 << 102 << 103 << 104 << 105 << 106 << 107 << 108 << 109 << 110
                        << 111 << 112 << 113 << 114 << 115 << 116 << 117 << 118 << 119 << 120 << 121 << 122
                        << 123 << 125 << 126 << 127 << 127;

    m_answer.setDevice(m_pSerialPort);
    // An answer later than its bound is let in before the next request: the line must
    // have been quiet for three bounds.
    m_answer.setDrainQuietMs(3 * ATCmdAnswerTimeOut);
    // Queued: the step runs after the port's signal, never inside it.
    connect(&m_answer, &AnswerCollector::settled, this, &CZQAProgToolWirelessControl::onAnswerSettled,
            Qt::QueuedConnection);
    if (m_pSerialPort)
    {
        connect(m_pSerialPort, &QIODevice::readyRead, this, &CZQAProgToolWirelessControl::onReadyRead);
        connect(m_pSerialPort, &QIODevice::bytesWritten, this, &CZQAProgToolWirelessControl::onBytesWritten);
    }
}

// Cuts the text behind the first '=' after the key command: AT*AGFPWI=1,"abc",1 becomes
// AT*AGFPWI=. With no '=', as in a read request, there is no value to hide and the text stays
// whole.
QString CZQAProgToolWirelessControl::hideSecurityKey(const QString& text)
{
    const int key = text.indexOf(QLatin1String(s_szSecurityKey));
    if (key < 0)
        return text;
    const int equals = text.indexOf(QLatin1Char('='), key);
    return equals < 0 ? text : text.left(equals + 1);
}

// The caller sets m_iStep first: the timer knows the function to call, not the step. From 2000 ms
// on a coarse timer is used, which Qt lets drift by about 5 %; shorter waits are kept to the
// millisecond as far as the system can. The timer is tied to this object and does not fire once
// the object is gone.
void CZQAProgToolWirelessControl::schedule(int ms, Step slot)
{
    QTimer::singleShot(ms, ms >= 2000 ? Qt::CoarseTimer : Qt::PreciseTimer, this, slot);
}

// Hands over to slot, with m_iStep already at step, as soon as complete accepts the bytes or when
// the bound runs out. The bound is not less than ATCmdAnswerTimeOut: 100 asked with a setting of
// 1000 waits up to 1000 ms. The fixed-wait mark is cleared here, so a caller that wants it sets it
// after this call.
void CZQAProgToolWirelessControl::awaitAnswer(int step, int ms, AnswerCollector::Completion complete,
                                              Step slot)
{
    m_iStep = step;
    m_pAnswerStep = slot;
    m_bFixedWait = false;
    m_answer.await(qMax(ms, ATCmdAnswerTimeOut), std::move(complete));
}

void CZQAProgToolWirelessControl::onAnswerSettled(bool bComplete)
{
    // The pointer is emptied before the step runs, because the step usually sets the next one. A
    // null pointer means that a request written since has ended this wait, and the queued signal
    // is let go.
    const Step step = m_pAnswerStep;
    m_pAnswerStep = nullptr;
    if (!step)
        return;
    m_sAnswerMiss.clear();
    // The step runs after a miss too and judges the bytes itself; the text kept here goes into its
    // error messages. A fixed wait is meant to run out, so its end is no miss.
    if (!bComplete && !m_bFixedWait)
    {
        if (m_answer.isAmbiguous())
            m_sAnswerMiss = QStringLiteral("answer not told apart from an earlier request's");
        else if (m_answer.bytes().isEmpty())
            m_sAnswerMiss = "no answer within " + QString::number(m_answer.boundMs()) + " ms";
        else
            m_sAnswerMiss = "no complete answer within " + QString::number(m_answer.boundMs()) + " ms";
        emit sig_newLog(m_sAnswerMiss);
    }
    (this->*step)();
}

// slot waits in m_pAfterRestart, since m_pAnswerStep is needed for processRestart; it then runs
// with m_iStep at step. The restart is written before the wait is set up, as writeBytes clears the
// waiting step.
void CZQAProgToolWirelessControl::restartTool(int step, Step slot)
{
    m_pAfterRestart = slot;
    writeBytes(s_baRestartRequest);
    logDebug("=> send yarv restart");
    // The restart's whole time, unless the application's start line comes first; whether
    // the tool is back the next exchange's own repeats tell.
    awaitAnswer(step, fixedWait(8000), zqaAppliBanner, &CZQAProgToolWirelessControl::processRestart);
    // Set after awaitAnswer, which clears it; otherwise a restart without a start line would be
    // logged as a missed answer.
    m_bFixedWait = true;
}

void CZQAProgToolWirelessControl::processRestart()
{
    // The tool starts again: no answer of an earlier request is still to come.
    m_answer.forgetOwed();
    (this->*m_pAfterRestart)();
}

void CZQAProgToolWirelessControl::setFixedWaitPercent(int iPercent)
{
    g_iControlWaitPercent = qBound(1, iPercent, 100);
}

int CZQAProgToolWirelessControl::fixedWait(int ms) const
{
    // Whole-number division can reach zero: 16 ms at 5 % is 80 / 100 = 0, which is raised to 1 ms.
    return qMax(1, ms * m_iWaitPercent / 100);
}

void CZQAProgToolWirelessControl::logDebug(const QString& line)
{
    if (!m_bDebug)
        return;
    // Two passes: the first cuts a request at its '='; the second takes the sent key out of other
    // lines, such as an answer that echoes it. sendATWriteCommand therefore records the command
    // and its value before it logs.
    QString text = hideSecurityKey(line);
    if (m_sLastWriteCommand == QLatin1String(s_szSecurityKey) && !m_sLastWriteParam.isEmpty())
        text.replace(m_sLastWriteParam, QString());
    emit sig_newLog(text);
}

// For raw frames and other bytes: m_baLastRequest stays as it was. On a closed or missing port
// nothing goes out and no error is raised here; the wait that follows runs out and its step deals
// with it.
void CZQAProgToolWirelessControl::writeBytes(const QByteArray& bytes)
{
    // Whatever came before this request is no answer to it.
    m_answer.drop();
    m_pAnswerStep = nullptr;
    if (m_pSerialPort && m_pSerialPort->isOpen())
        m_pSerialPort->write(bytes);
}

// Unlike writeBytes, this tells the collector the request line and, for a read, the key its answer
// carries, so that a late answer to an earlier request can be told apart. The line is also kept
// for getATReadAnswer, which hands it to the parser.
void CZQAProgToolWirelessControl::writeRequest(const QByteArray& line, const QByteArray& key)
{
    m_answer.dropFor({line, key});
    m_baLastRequest = line;
    m_pAnswerStep = nullptr;
    if (m_pSerialPort && m_pSerialPort->isOpen())
        m_pSerialPort->write(line);
}

void CZQAProgToolWirelessControl::OpenPort(const QString& sPortName)
{
    Q_UNUSED(sPortName);
    m_bPortOpen = m_pSerialPort && m_pSerialPort->isOpen();
    if (!m_bPortOpen && m_pSerialPort)
    {
        m_pSerialPort->open(QIODevice::ReadWrite);
        m_bPortOpen = m_pSerialPort->isOpen();
    }
    if (!m_bPortOpen)
    {
        const QString error = "can't open serial port " + m_sPortName;
        emit sig_newLog(error);
        emit sig_controlError(error);
    }
}

void CZQAProgToolWirelessControl::SetComSettings(quint16 baudRate, quint16 parity, quint16 dataBits,
                                                 quint16 stopBits, quint16 flowCtrl)
{
    m_usBaudRate = baudRate;
    m_usParity = parity;
    m_usDataBits = dataBits;
    m_usStopBits = stopBits;
    m_usFlowCtrl = flowCtrl;
}

// The counters of the last operation are set back here, since the object is used again.
// m_slReadLines is emptied so that CheckWriteParams does not compare lines of an earlier read.
// processControl then starts at step 0 after a pause.
void CZQAProgToolWirelessControl::WifiReadParam()
{
    qDebug() << "CZQAProgToolWirelessControl::WifiReadParam()";
    if (!m_bPortOpen)
    {
        OpenPort(m_sPortName);
        if (!m_bPortOpen)
        {
            emit sig_controlProcessDone(false);
            return;
        }
    }
    m_iYarvRetries = 0;
    m_iStep = 0;
    m_iSequenceRestarts = 0;
    m_iWriteIndex = 0;
    m_bCheckIpAfterReboot = false;
    m_slReadLines.clear();
    m_iOperation = OperationRead;
    emit sig_controlInProgress();
    schedule(fixedWait(2000), &CZQAProgToolWirelessControl::processControl);
}

void CZQAProgToolWirelessControl::WifiWriteParam(const QStringList& slParams)
{
    // The trace shows the values with the key blanked, in a copy, since slParams is still needed
    // whole for the write. "unchanged" is no key and stays visible.
    QStringList traced = slParams;
    const int keyIndex = m_slWriteCommands.indexOf(s_szSecurityKey);
    if (keyIndex >= 0 && keyIndex < traced.size() && traced.at(keyIndex) != QLatin1String("unchanged"))
        traced[keyIndex] = QString();
    qDebug() << "CZQAProgToolWirelessControl::WifiWriteParam() : slParams =" << traced;
    if (!m_bPortOpen)
        OpenPort(m_sPortName);
    m_iYarvRetries = 0;
    m_iStep = 0;
    m_iSequenceRestarts = 0;
    m_slWriteValues = slParams;
    m_iWriteIndex = 0;
    m_bRebootNeeded = false;
    m_bCheckIpAfterReboot = false;
    m_bUnii3Fallback = false;
    m_bUnii2Fallback = false;
    // Also empties the expected IP and the pending error, so that a failed check of an earlier
    // write is not reported at the end of this one.
    clearParameterValues();
    m_iOperation = OperationWrite;
    emit sig_controlInProgress();
    schedule(fixedWait(2000), &CZQAProgToolWirelessControl::processControl);
}

void CZQAProgToolWirelessControl::WifiFactoryReset()
{
    qDebug() << "CZQAProgToolWirelessControl::WifiFactoryReset()";
    if (!m_bPortOpen)
        OpenPort(m_sPortName);
    m_iYarvRetries = 0;
    m_iStep = 0;
    m_iSequenceRestarts = 0;
    m_iWriteIndex = 0;
    m_bCheckIpAfterReboot = false;
    m_iOperation = OperationFactoryReset;
    emit sig_controlInProgress();
    schedule(fixedWait(7000), &CZQAProgToolWirelessControl::processControl);
}

void CZQAProgToolWirelessControl::DownloadFile(const QString& sFileName, int iFileType)
{
    if (iFileType != 2)
        return;
    qDebug() << "CZQAProgToolWirelessControl::DownloadFile()" << sFileName;
    // A missing file ends the operation at once, before anything is sent.
    if (!QFileInfo::exists(sFileName))
    {
        m_iStep = kStepEnd;
        emit sig_controlError("error: file " + sFileName + " not found");
        emit sig_controlProcessDone(false);
        return;
    }
    if (!m_bPortOpen)
        OpenPort(m_sPortName);
    m_iYarvRetries = 0;
    m_iStep = 0;
    m_iSequenceRestarts = 0;
    m_sParamFileName = sFileName;
    m_bRebootNeeded = false;
    m_bCheckIpAfterReboot = false;
    clearParameterValues();
    m_slSentFileLines.clear();
    m_iOperation = OperationParamFile;
    emit sig_controlInProgress();
    schedule(fixedWait(2000), &CZQAProgToolWirelessControl::processControl);
}

void CZQAProgToolWirelessControl::clearParameterValues()
{
    for (QString* value : {&m_sToolIp, &m_sSubnetMask, &m_sGateway, &m_sSsid, &m_sTcpListenerPort,
                           &m_sControllerIp, &m_sUserName, &m_sSecurityType, &m_sEncryptionType, &m_sDataRate,
                           &m_sAllowCfgOverAir, &m_sDhcp, &m_sExpectedIp, &m_sPendingError})
    {
        value->clear();
    }
    for (QString& reg : m_sRegisters)
        reg.clear();
}

bool CZQAProgToolWirelessControl::CheckWriteParams()
{
    qDebug() << "CZQAProgToolWirelessControl::CheckWriteParams()";
    // Apart from lines with AILTI, AGCL or AILVI, each line read back must be among the lines
    // sent, character for character. With nothing read the result is true.
    for (const QString& line : m_slReadLines)
    {
        if (line.contains("AILTI") || line.contains("AGCL") || line.contains("AILVI"))
            continue;
        if (m_slSentFileLines.contains(line))
            continue;
        if (line.contains("ADRDRP"))
        {
            // The peer is read and written under different commands: a read line AT*ADRDRP=X,1 is
            // looked up as AT*ADWDRP=0,X,1.
            QString written = line;
            written.replace("ADRDRP=", "ADWDRP=0,");
            if (m_slSentFileLines.contains(written))
                continue;
        }
        return false;
    }
    return true;
}

void CZQAProgToolWirelessControl::onReadyRead()
{
    emit sig_newLog("onReadyRead");
}

void CZQAProgToolWirelessControl::onBytesWritten(qint64 count)
{
    Q_UNUSED(count);
    emit sig_newLog("onBytesWritten");
}

// ---- connection sequence

void CZQAProgToolWirelessControl::processControl()
{
    qDebug() << "CZQAProgToolWirelessControl::processControl()";
    // Step 0 asks for the boot loader. If its banner comes, step 5 sends the escape sequence; if
    // not, steps 1 and 2 ask whether the tool itself answers. Both ways meet in step 3, which asks
    // the module for its MAC address, and step 4 hands over to the operation.
    switch (m_iStep)
    {
    case 0:
        emit sig_newLog("STEP_GO_TO_BOOT_MODE");
        m_bResult = false;
        // The tool starts again: no answer of an earlier operation is still to come.
        m_answer.forgetOwed();
        writeBytes(s_baBootRequest);
        logDebug("=> send go to boot");
        awaitAnswer(1, YarvCmdBootTime, zqaBanner, &CZQAProgToolWirelessControl::processControl);
        return;
    case 1:
    {
        emit sig_newLog("STEP_READ_YARV_COM_INFO");
        if (zqaBanner(m_answer.bytes()))
        {
            emit sig_newLog("Boot-Loader started");
            m_iAddressRetries = 0;
            m_iStep = 5;
            schedule(ATCmdEscapeTime, &CZQAProgToolWirelessControl::processControl);
            return;
        }
        writeBytes(s_baComInfoRequest);
        logDebug("=> send get com info");
        awaitAnswer(2, YarvCmdReadTimeOut, zqaComInfo, &CZQAProgToolWirelessControl::processControl);
        return;
    }
    case 2:
        emit sig_newLog("STEP_WAIT_YARV_COM_INFO_ANSWER");
        if (!m_answer.bytes().isEmpty())
        {
            if (zqaComInfo(m_answer.bytes()))
            {
                m_iAddressRetries = 0;
                m_iStep = 3;
                schedule(ATCmdEscapeTime, &CZQAProgToolWirelessControl::processControl);
                return;
            }
            ++m_iYarvRetries;
            awaitAnswer(1, YarvCmdBootTime, zqaBanner, &CZQAProgToolWirelessControl::processControl);
            return;
        }
        // With the default of 3 and a tool that stays silent, three silences go back to step 1 and
        // the fourth ends the operation.
        if (m_iYarvRetries < YarvCmdMaxRetries)
        {
            ++m_iYarvRetries;
            awaitAnswer(1, YarvCmdBootTime, zqaBanner, &CZQAProgToolWirelessControl::processControl);
            return;
        }
        writeBytes(s_baRestartRequest);
        logDebug("=> send yarv restart");
        emit sig_controlError("Can't connect to Wifi Module!\nCheck the tool is not in sleep mode.");
        m_iStep = kStepEnd;
        emit sig_controlProcessDone(false);
        return;
    case 3:
        emit sig_newLog("STEP_READ_MAC_ADDRESS");
        m_sCommand = "*AILBA";
        m_iSentCommand = 100;
        sendATReadCommand(m_sCommand);
        awaitAnswer(4, ATCmdReadTimeOut, zqaFinalLine, &CZQAProgToolWirelessControl::processControl);
        return;
    case 4:
        emit sig_newLog("STEP_WAIT_MAC_ADDRESS_ANSWER");
        // A good answer shows that the module takes AT commands. The step number set here belongs
        // to the function scheduled with it and must be changed together with it: 9 is for
        // processReadData, while 52, 49 and 61 are known to processWriteData alone.
        if (getATReadAnswer(m_sCommand))
        {
            m_bResult = false;
            switch (m_iOperation)
            {
            case OperationRead:
                m_iStep = 9;
                schedule(ATCmdReadTimeOut, &CZQAProgToolWirelessControl::processReadData);
                return;
            case OperationWrite:
                m_iStep = 52;
                break;
            case OperationParamFile:
                m_iStep = 49;
                break;
            case OperationFactoryReset:
                m_iStep = 61;
                break;
            default:
                m_iStep = kStepEnd;
                return;
            }
            schedule(ATCmdReadTimeOut, &CZQAProgToolWirelessControl::processWriteData);
            return;
        }
        if (m_iAddressRetries < ATCmdMaxRetries)
        {
            ++m_iAddressRetries;
            m_iStep = 3;
            schedule(2 * ATCmdReadTimeOut, &CZQAProgToolWirelessControl::processControl);
            return;
        }
        emit sig_controlError(getATCommandLabel("*AILBA"));
        // A tool that keeps answering its boot loader but never its module gets a
        // bounded number of fresh starts, each once it is back from its restart.
        if (m_iSequenceRestarts >= kMaxSequenceRestarts)
        {
            writeBytes(s_baRestartRequest);
            logDebug("=> send yarv restart");
            m_iStep = kStepEnd;
            emit sig_controlProcessDone(false);
            return;
        }
        ++m_iSequenceRestarts;
        // m_iSequenceRestarts is not set back here, as it bounds these fresh starts; the count of
        // silent answers is, so that the new start gets its full share.
        m_iYarvRetries = 0;
        restartTool(0, &CZQAProgToolWirelessControl::processControl);
        return;
    case 5:
        emit sig_newLog("STEP_GO_TO_AT_MODE");
        writeBytes(m_sEscapeSequence.toUtf8().left(3));
        logDebug("=> send go to AT mode");
        m_iStep = 3;
        schedule(ATCmdEscapeTime, &CZQAProgToolWirelessControl::processControl);
        return;
    default:
        schedule(ATCmdReadTimeOut, &CZQAProgToolWirelessControl::processControl);
        return;
    }
}

// ---- AT exchange

QString CZQAProgToolWirelessControl::getATCommandLabel(const QString& sCommand) const
{
    // The key is searched within sCommand, so a whole parameter-file line such as
    // AT*AGSSID="net",1 finds its label too. Marked labels pass through tr() at the call, in the
    // language then in force; the others are shown as they are. An unknown command gives an empty
    // label.
    static const struct
    {
        const char* key;
        const char* label;
        bool translated;
    } labels[] = {
        {"*AILBA", QT_TR_NOOP("DCT_MOT_CANT_ACCESS_TO_WIFI_MODULE"), true},
        {"*AGSSID", QT_TR_NOOP("DCT_MOT_NETWORK_NAME_SSID"), true},
        {"*AMRD", QT_TR_NOOP("DCT_MOT_REGULATORY_DOMAIN"), true},
        {"*AGCL", QT_TR_NOOP("DCT_MOT_RADIO_BAND"), true},
        {"*AGAM", QT_TR_NOOP("DCT_MOT_SECURITY_TYPE"), true},
        {"*AGEM", QT_TR_NOOP("DCT_MOT_ENCRYPTION_TYPE"), true},
        {"*AGRTE", QT_TR_NOOP("DCT_MOT_DATA_RATE"), true},
        {"*ACCB", QT_TR_NOOP("DCT_MOT_ALLOW_CFG_OVER_AIR"), true},
        {"*AGUN", QT_TR_NOOP("DCT_MOT_USER_NAME"), true},
        {"*AMTL", QT_TR_NOOP("DCT_MOT_TCP_LISTENER_PORT"), true},
        {"*ADNRP", QT_TR_NOOP("DCT_MOT_REMOTE_PEER_NUMBER"), true},
        {"*ADWDRP", QT_TR_NOOP("DCT_MOT_CONTROLLER_IP_ADDRESS"), true},
        {"*ANDHCP", QT_TR_NOOP("DCT_MOT_DHCP_ACTIVATION"), true},
        {"*ANIP", QT_TR_NOOP("DCT_MOT_TOOL_IP_ADDRESS"), true},
        {"*AGFPWI", QT_TR_NOOP("DCT_MOT_SECURITY_KEY"), true},
        {"*AFUUL", QT_TR_NOOP("DCT_MOT_WRITING_FILE"), true},
        {"*AFULS", QT_TR_NOOP("DCT_MOT_LIST_FILE"), true},
        {"*AGCERT", QT_TR_NOOP("DCT_MOT_WRITE_CERTIFICATE"), true},
        {"ATS3023", "QOS", false},
        {"ATS3003", "ATS3003", false},
        {"ATS3031", "ATS3031", false},
        {"ATS5000", "ATS5000", false},
        {"ATS5001", "ATS5001", false},
        {"ATS5002", "ATS5002", false},
        {"ATS5003", "ATS5003", false},
        {"*AMPM", QT_TR_NOOP("DCT_MOT_SET_POWER_MODE"), true},
        {"*AMWS", QT_TR_NOOP("DCT_MOT_RESET_ALL_WATCHDOG"), true},
    };
    for (const auto& entry : labels)
    {
        if (sCommand.contains(QLatin1String(entry.key)))
            return entry.translated ? tr(entry.label) : QString::fromLatin1(entry.label);
    }
    return QString();
}

void CZQAProgToolWirelessControl::sendATReadCommand(const QString& sCommand)
{
    qDebug() << "CZQAProgToolWirelessControl::sendATReadCommand() : sCommand =" << sCommand;
    QString request = zqaIsRegister(sCommand) ? sCommand : "AT" + sCommand;
    request += "?";
    logDebug("=> AT R: " + request);
    writeRequest(request.toUtf8() + "\r\n", AnswerCollector::readKey(request.toUtf8()));
}

void CZQAProgToolWirelessControl::sendATReadRemotePeer()
{
    const QString request = QStringLiteral("AT*ADRDRP=0");
    logDebug("=> AT R: " + request);
    writeRequest(request.toUtf8() + "\r", AnswerCollector::readKey(request.toUtf8()));
}

// Takes two forms: a command with its value, or a whole parameter-file line with sParam empty.
// False means that nothing was sent and m_sRefusal holds the text for the error. sParam is a copy
// that gets escaped in place, while the caller's m_sValue stays raw; a repeat from it is therefore
// escaped once, not twice.
bool CZQAProgToolWirelessControl::sendATWriteCommand(const QString& sCommand, QString sParam)
{
    const bool key = sCommand == QLatin1String(s_szSecurityKey);
    if (key || sParam.isEmpty())
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": sCommand =" << hideSecurityKey(sCommand);
    else
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": sCommand =" << sCommand
                           << "/ sParam =" << sParam;
    // A line break would end the command early and send the rest as a command of its own;
    // the module's texts hold printable ASCII only.
    if (zqaHasLineBreak(sParam) || zqaHasLineBreak(sCommand) ||
        (zqaIsTextCommand(sCommand) && zqaHasForeignCharacter(sParam)) ||
        (sParam.isEmpty() && zqaNamesTextCommand(sCommand) && zqaHasForeignCharacter(sCommand)))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": line break refused for"
                             << hideSecurityKey(sCommand);
        m_sRefusal = getATCommandLabel(sCommand);
        return false;
    }
    // A whole parameter-file line is sent as it stands (its texts in the module's
    // spelling already); a value's quoted text is escaped here.
    if ((sParam.isEmpty() && BoardWifi::hasRawQuoteInText(sCommand)) ||
        (zqaIsTextCommand(sCommand) && !zqaEscapeQuotedText(sParam)))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": unescaped double quote refused for"
                             << hideSecurityKey(sCommand);
        m_sRefusal = tr("DCT_MOT_WIFI_UNESCAPED_QUOTE_%1").arg(getATCommandLabel(sCommand));
        return false;
    }
    // Examples of the forms: ATS3003=5 for a register, AT*AGSSID="net",1 for most values, and
    // AT*AFUUL=certif.pem,1200,0 for the upload, which like the removal gets no closing ",1".
    QString request;
    if (sParam.isEmpty())
        request = sCommand;
    else if (zqaIsRegister(sCommand))
        request = sCommand + "=" + sParam;
    else
    {
        request = "AT" + sCommand + "=" + sParam;
        if (sCommand != QLatin1String(s_szUploadCommand) && sCommand != QLatin1String(s_szRemove))
            request += ",1";
    }
    // Kept as sent, escaped and without the added ",1": the read-back compares against it,
    // getATWriteAnswer names the command in its errors, and logDebug uses both to hide a key.
    m_sLastWriteCommand = sCommand;
    m_sLastWriteParam = sParam;
    logDebug("=> AT W: " + request);
    // The upload's answer is the module's ready byte, not a result line.
    if (sCommand == QLatin1String(s_szUploadCommand))
        writeBytes(request.toUtf8() + "\r");
    else
        writeRequest(request.toUtf8() + "\r", QByteArray());
    return true;
}

bool CZQAProgToolWirelessControl::sendATParametersFile(const QString& sLine)
{
    qDebug() << "CZQAProgToolWirelessControl::sendATParametersFile() : sLine =" << hideSecurityKey(sLine);
    if (zqaHasLineBreak(sLine))
        return false;
    writeRequest(sLine.toUtf8() + "\r", QByteArray());
    logDebug("=> AT W: " + sLine);
    return true;
}

void CZQAProgToolWirelessControl::sendATFactoryReset()
{
    const QString request = QStringLiteral("AT&F");
    logDebug("=> AT reset: " + request);
    writeRequest(request.toUtf8() + "\r", QByteArray());
}

// Numbers 4 to 9 go to the register array: 7 gives m_sRegisters[3]. A number without a member
// gives null, which reportParameter takes as nothing to store while it still signals the value.
QString* CZQAProgToolWirelessControl::parameterMember(int iParamId)
{
    switch (iParamId)
    {
    case 0:
        return &m_sToolIp;
    case 1:
        return &m_sSubnetMask;
    case 2:
        return &m_sGateway;
    case 3:
        return &m_sSsid;
    case 10:
        return &m_sTcpListenerPort;
    case 11:
        return &m_sControllerIp;
    case 13:
        return &m_sUserName;
    case 14:
        return &m_sSecurityType;
    case 15:
        return &m_sEncryptionType;
    case 16:
        return &m_sDataRate;
    case 17:
        return &m_sAllowCfgOverAir;
    case 19:
        return &m_sRegulatoryDomain;
    case 20:
        return &m_sRadioBand;
    case 21:
        return &m_sCapabilities;
    case 23:
        return &m_sMacAddress;
    case 24:
        return &m_sDhcp;
    default:
        return iParamId >= 4 && iParamId <= 9 ? &m_sRegisters[iParamId - 4] : nullptr;
    }
}

void CZQAProgToolWirelessControl::reportParameter(int iParamId, const QString& sValue, QString* member)
{
    if (member)
        *member = sValue;
    emit sig_wifiParameterRead(iParamId, sValue);
}

// Judges the collected answer and gives true for the verdict Good alone. m_sReadFailure gets the
// reason when the answer is missing, cut short or of the wrong shape. The module's own error is
// signalled at once and leaves it empty, so a caller that reports a non-empty m_sReadFailure does
// not tell the same failure twice.
bool CZQAProgToolWirelessControl::getATReadAnswer(const QString& sCommand)
{
    m_sAnswer.clear();
    m_sReadFailure.clear();
    const qint64 available = m_answer.bytes().size();
    qDebug() << "CZQAProgToolWirelessControl::getATReadAnswer() : sCommand =" << sCommand
             << "/ m_iSentCommand =" << m_iSentCommand << "/ iBytesAvailable =" << available;
    if (available <= 0)
    {
        m_sReadFailure = m_sAnswerMiss.isEmpty() ? QStringLiteral("no answer") : m_sAnswerMiss;
        return false;
    }
    const QByteArray data = m_answer.bytes();
    const ZqaModuleAnswer::Read read = ZqaModuleAnswer::read(data, m_baLastRequest, sCommand, m_iSentCommand);
    switch (read.verdict)
    {
    case ZqaModuleAnswer::Verdict::ModuleError:
        emit sig_controlError("AT read error: " + sCommand);
        break;
    case ZqaModuleAnswer::Verdict::Incomplete:
        m_sReadFailure = m_sAnswerMiss.isEmpty() ? QStringLiteral("no complete answer") : m_sAnswerMiss;
        break;
    case ZqaModuleAnswer::Verdict::NoValue:
        m_sReadFailure = QStringLiteral("answer without a value");
        break;
    case ZqaModuleAnswer::Verdict::SeveralLines:
        m_sReadFailure = QStringLiteral("answer of more than one line");
        break;
    case ZqaModuleAnswer::Verdict::NoKey:
        m_sReadFailure = "answer without " + sCommand + ":";
        break;
    default:
        break;
    }
    m_sAnswer = read.sAnswer;
    // Kept apart from m_sAnswer, which the next read replaces: the check after a reboot compares
    // it with the expected IP.
    if (read.bReadLine && m_iSentCommand == 119)
        m_sToolIpAnswer = read.sAnswer;
    for (const auto& value : read.values)
        reportParameter(value.first, value.second, parameterMember(value.first));
    // Spelled like a line of a parameter file, the form in which CheckWriteParams looks for it:
    // *AMTL with the answer 5 gives AT*AMTL=5,1.
    if (read.bReadLine)
        m_slReadLines << "AT" + m_sCommand + "=" + m_sAnswer + ",1";
    const bool result = read.verdict == ZqaModuleAnswer::Verdict::Good;
    logDebug("<= AT R answer: " + zqaBlanked(data));
    return result;
}

// The result steers the write steps: above 0 the module accepted, 0 nothing came or no result is
// in it, -1 it refused, -2 it refused a regulatory domain that has been replaced by a lower one,
// to be written again.
int CZQAProgToolWirelessControl::getATWriteAnswer()
{
    qDebug() << "CZQAProgToolWirelessControl::getATWriteAnswer()";
    const QByteArray data = m_answer.bytes();
    if (data.isEmpty())
        return 0;
    int result = 0;
    if (data.contains(s_baOk))
    {
        // The notice waits until the lower domain has been accepted; a second refusal is reported
        // as an ordinary error instead.
        if (m_bUnii3Fallback)
        {
            m_bUnii3Fallback = false;
            QMessageBox::critical(nullptr, tr("DCT_MOT_ERROR"),
                                  tr("DCT_MOT_UNII3_NOTSUPPORTED_BY_THE_HARDWARE"), QMessageBox::Ok);
        }
        result = data.size();
    }
    else if (data.contains(s_baError))
    {
        bool isNumber = false;
        const int domain = m_sLastWriteParam.toInt(&isNumber);
        if (m_bUnii3Fallback)
        {
            m_bUnii3Fallback = false;
            emit sig_controlError(getATCommandLabel(m_sLastWriteCommand));
            result = -1;
        }
        else if (m_sLastWriteCommand == "*AMRD" && isNumber && domain > 79)
        {
            if (domain == 80)
            {
                QMessageBox::critical(nullptr, tr("DCT_MOT_ERROR"),
                                      tr("DCT_MOT_UNII3_NOTSUPPORTED_BY_THE_HARDWARE"), QMessageBox::Ok);
                result = -1;
            }
            else
            {
                // m_iWriteIndex already points past the refused entry. With *AMRD at 9 it is 10:
                // domain 85 becomes 5 in entry 9, and the listed channels leave entry 10, the
                // radio band. While the flag is set, another refusal ends in -1 instead of a
                // further try.
                m_bUnii3Fallback = true;
                if (m_iWriteIndex >= 1 && m_iWriteIndex - 1 < m_slWriteValues.size())
                    m_slWriteValues[m_iWriteIndex - 1] = QString::number(domain - 80);
                if (m_iWriteIndex < m_slWriteValues.size())
                {
                    for (const QString& channel : QString(s_szUnii3Channels).split(QLatin1Char(',')))
                        m_slWriteValues[m_iWriteIndex].remove("," + channel);
                }
                result = -2;
            }
        }
        else
        {
            emit sig_controlError(getATCommandLabel(m_sLastWriteCommand));
            result = -1;
        }
    }
    else
    {
        emit sig_newLog("getATWriteAnswer(): unknown answer");
    }
    logDebug("<= AT W answer: " + zqaBlanked(data));
    return result;
}

// ---- module files

quint16 CZQAProgToolWirelessControl::computeFrameCrc(const QByteArray& data)
{
    return data.isEmpty() ? 0 : computeCrc16XModem(data);
}

QByteArray CZQAProgToolWirelessControl::buildUploadFrame(const QByteArray& data, int frameIndex)
{
    return buildXModemBlock(data.left(s_iFrameData), frameIndex);
}

void CZQAProgToolWirelessControl::sendNextFileFrame()
{
    qDebug() << "CZQAProgToolWirelessControl::sendNextFileFrame()";
    // The frame is sent under the index from before the change. A short read marks the last frame:
    // 300 bytes go as 128, 128 and 44, and the third sets m_sFrameIndex to -1, which tells
    // stepUpload that an ACK now means the whole file was taken.
    const int index = m_sFrameIndex;
    const QByteArray data = m_uploadFile.read(s_iFrameData);
    if (data.size() < s_iFrameData)
        m_sFrameIndex = -1;
    else
        ++m_sFrameIndex;
    writeBytes(buildUploadFrame(data, index));
}

// Codes for stepUpload: 0 ready, 1 no answer or ERROR, 2 OK, 3 ACK, 4 NACK. The result lines are
// looked for before the first byte is judged, and any other first byte counts as ready.
int CZQAProgToolWirelessControl::getATWriteFileAnswer()
{
    qDebug() << "CZQAProgToolWirelessControl::getATWriteFileAnswer()";
    const QByteArray data = m_answer.bytes();
    if (data.isEmpty())
    {
        qDebug() << "AT : NO ANSWER";
        return 1;
    }
    if (data.contains(s_baOk))
    {
        qDebug() << "AT : SUCCESSFUL";
        return 2;
    }
    if (data.contains(s_baError))
    {
        qDebug() << "AT : ERROR";
        return 1;
    }
    if (data.at(0) == char(0x06))
    {
        qDebug() << "AT : ACK";
        return 3;
    }
    if (data.at(0) == char(0x25))
    {
        qDebug() << "AT : NACK";
        return 4;
    }
    qDebug() << "AT : READY";
    return 0;
}

// The codes differ from those of the upload: here 1 is success, 2 no answer and 0 anything else.
// stepFileRemoval tells only 1 from the rest.
int CZQAProgToolWirelessControl::getATRmFileAnswer()
{
    qDebug() << "CZQAProgToolWirelessControl::getATRmFileAnswer()";
    const QByteArray data = m_answer.bytes();
    if (data.isEmpty())
    {
        qDebug() << "AT : NO ANSWER";
        return 2;
    }
    if (data.contains(s_baOk))
    {
        qDebug() << "AT : SUCCESSFUL";
        return 1;
    }
    if (data.contains(s_baError))
        qDebug() << "AT : ERROR";
    return 0;
}

// 1 is a complete list, 2 an answer whose closing result is still to come, 3 no answer and 0 a
// refusal. Only 1 and 2 replace m_slModuleFiles.
int CZQAProgToolWirelessControl::getATListFileAnswer()
{
    qDebug() << "CZQAProgToolWirelessControl::getATListFileAnswer()";
    const ZqaModuleAnswer::FileList list = ZqaModuleAnswer::fileList(m_answer.bytes());
    int result = 2;
    switch (list.result)
    {
    case ZqaModuleAnswer::Result::Empty:
        qDebug() << "AT*AFULS : NO ANSWER";
        return 3;
    case ZqaModuleAnswer::Result::Error:
        qDebug() << "AT*AFULS : ERROR";
        return 0;
    case ZqaModuleAnswer::Result::Ok:
        qDebug() << "AT*AFULS : SUCCESSFUL";
        result = 1;
        break;
    case ZqaModuleAnswer::Result::Other:
        qDebug() << "AT*AFULS : new File";
        break;
    }
    m_slModuleFiles = list.names;
    qDebug() << (result == 1 ? "--------------------File Listing -----------------------"
                             : "File Listing -----------------------");
    for (const QString& name : m_slModuleFiles)
        qDebug() << name;
    qDebug() << (result == 1 ? "--------------------------------------------------------"
                             : "------------------------------------");
    return result;
}

// m_sValue arrives as the path of a local file and is turned into the command's argument, so the
// path goes to m_uploadFile first: 1200 bytes under number 125 give certif.pem,1200,0. The file
// stays closed until the module is ready, and stepUpload knows the start of an upload by that.
void CZQAProgToolWirelessControl::startUpload()
{
    m_sFrameIndex = 0;
    if (m_uploadFile.isOpen())
        m_uploadFile.close();
    m_uploadFile.setFileName(m_sValue);
    const qint64 size = QFileInfo(m_sValue).size();
    m_sValue =
        QString(m_iSentCommand == 125 ? "certif.pem" : "certifKey.pem") + "," + QString::number(size) + ",0";
    sendATWriteCommand(s_szUploadCommand, m_sValue);
    awaitAnswer(63, fixedWait(600), zqaUploadAnswer, &CZQAProgToolWirelessControl::processWriteData);
}

void CZQAProgToolWirelessControl::stepUpload()
{
    const char* const func = shortFuncInfo("void CZQAProgToolWirelessControl::processWriteData()");
    // m_sFrameIndex and the open file tell the phase: 0 with the file closed waits for ready, 0 or
    // more with it open sends frames, -1 waits for the ACK of the last frame, -2 follows the end
    // of transmission. Apart from the repeats further down, an answer that fits no phase ends the
    // upload.
    const int answer = getATWriteFileAnswer();
    const auto next = [this](int step, int ms)
    {
        m_iStep = step;
        schedule(ms, &CZQAProgToolWirelessControl::processWriteData);
    };
    // The module's byte for a frame or for the end of transmission, or the result line
    // of the file list that follows.
    const auto frameAnswer = [this](int ms, AnswerCollector::Completion complete)
    { awaitAnswer(63, ms, std::move(complete), &CZQAProgToolWirelessControl::processWriteData); };
    if (answer == 0 && !m_uploadFile.isOpen() && m_sFrameIndex == 0)
    {
        qDebug() << func << "AT UPLOAD : File" << m_uploadFile.fileName() << " READY";
        if (!m_uploadFile.open(QIODevice::ReadOnly))
        {
            qCritical() << func << "Can't open file" << m_uploadFile.fileName();
            failWrite(getATCommandLabel(s_szUploadCommand));
            return;
        }
        m_sFrameIndex = 0;
        sendNextFileFrame();
        frameAnswer(fixedWait(600), zqaUploadAnswer);
        return;
    }
    // No frame is sent a second time: a NACK or a silence here falls through to the failure at the
    // end.
    if (answer == 3 && m_sFrameIndex >= 0 && m_uploadFile.isOpen())
    {
        qDebug() << func << "AT UPLOAD : Frame" << m_sFrameIndex << "ACK";
        sendNextFileFrame();
        frameAnswer(fixedWait(600), zqaUploadAnswer);
        return;
    }
    if (answer == 3 && m_sFrameIndex == -1)
    {
        logDebug("<= AT W answer: " + m_sLastWriteCommand + " OK");
        m_sFrameIndex = -2;
        m_uploadFile.close();
        writeBytes(QByteArray(1, char(0x04)));
        frameAnswer(fixedWait(200), zqaUploadAnswer);
        return;
    }
    if (answer == 3 && m_sFrameIndex == -2)
    {
        qDebug() << func << "AT UPLOAD : END";
        // The ACK alone does not end the upload: the file list is asked for, and its OK, judged by
        // the same step 63, closes it.
        sendATReadCommand(s_szFileList);
        m_iRetries = 0;
        m_uploadFile.close();
        frameAnswer(fixedWait(600), zqaFinalLine);
        return;
    }
    // Only an OK after the end of transmission means the module holds the file.
    if (answer == 2 && m_sFrameIndex == -2)
    {
        qDebug() << func << "AT UPLOAD OK";
        logDebug("<= AT W answer: OK");
        m_uploadFile.close();
        next(52, 0);
        return;
    }
    qDebug() << func << "AT UPLOAD NOK:" << answer << "; frame: " << m_sFrameIndex
             << "; retry: " << m_iRetries;
    // After the end of transmission a silence, an ERROR or a NACK asks for the list again, up to
    // ten times; the data itself is not sent anew.
    if ((answer == 1 || answer == 4) && m_sFrameIndex == -2 && m_iRetries < 10)
    {
        sendATReadCommand(s_szFileList);
        ++m_iRetries;
        frameAnswer(fixedWait(600), zqaFinalLine);
        return;
    }
    m_uploadFile.close();
    failWrite(getATCommandLabel(m_sLastWriteCommand));
}

void CZQAProgToolWirelessControl::stepFileList()
{
    // Clears the module's files one by one: the list comes first, then step 65 removes its first
    // name, and an empty list goes on to the next write entry.
    const int answer = getATListFileAnswer();
    if (answer == 1)
    {
        if (m_slModuleFiles.isEmpty())
        {
            m_iStep = 52;
            schedule(0, &CZQAProgToolWirelessControl::processWriteData);
            return;
        }
        sendATWriteCommand(s_szRemove, "\"" + m_slModuleFiles.first() + "\"");
        awaitAnswer(65, fixedWait(200), zqaFinalLine, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    if (answer == 2)
    {
        awaitAnswer(64, fixedWait(1000), zqaFinalLine, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    if (m_iRetries <= 9)
    {
        sendATReadCommand(s_szFileList);
        ++m_iRetries;
        awaitAnswer(64, fixedWait(1000), zqaFinalLine, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    failWrite(getATCommandLabel(m_sLastWriteCommand));
}

void CZQAProgToolWirelessControl::stepFileRemoval()
{
    const int answer = getATRmFileAnswer();
    // m_slModuleFiles is not empty here: stepFileList comes to step 65 with at least one name, and
    // this step leaves when the last is gone. removeFirst and first rely on that. A name leaves
    // the list after the module's OK, so a failed removal sends the same name again.
    if (answer == 1)
    {
        m_slModuleFiles.removeFirst();
        if (m_slModuleFiles.isEmpty())
        {
            m_iStep = 52;
            schedule(0, &CZQAProgToolWirelessControl::processWriteData);
            return;
        }
    }
    else if (m_iRetries <= 9)
    {
        // The ten repeats are one budget for the listing and the removals together; a removal that
        // works does not set the count back.
        ++m_iRetries;
    }
    else
    {
        failWrite(getATCommandLabel(m_sLastWriteCommand));
        return;
    }
    sendATWriteCommand(s_szRemove, "\"" + m_slModuleFiles.first() + "\"");
    awaitAnswer(65, fixedWait(200), zqaFinalLine, &CZQAProgToolWirelessControl::processWriteData);
}

// ---- parameter sequences

void CZQAProgToolWirelessControl::processReadData()
{
    qDebug() << "CZQAProgToolWirelessControl::processReadData()";
    static const struct
    {
        const char* key;
        int id;
    } reads[] = {{"*ANDHCP", 118}, {"*ANIP", 119},   {"*AGSSID", 101}, {"ATS3003", 102}, {"ATS3031", 103},
                 {"ATS5000", 104}, {"ATS5001", 105}, {"ATS5002", 106}, {"ATS5003", 107}, {"*AMTL", 115},
                 {"*ADRDRP", 117}, {"*AGUN", 114},   {"*AGAM", 110},   {"*AMRD", 108},   {"*AGCL", 109},
                 {"*AGEM", 111},   {"*AGRTE", 112},  {"*ACCB", 113},   {"*AILTI", 124},  {"*AILVI", 130}};
    // Twenty commands take two steps each, 9 to 48: the odd step sends, the even one judges. Step
    // 13 gives (13 - 9) / 2 = 2, so *AGSSID is asked, and step 14 takes its answer. A further
    // command moves the end at 48, both here and where step 6 follows.
    if (m_iStep >= 9 && m_iStep <= 48)
    {
        const auto& entry = reads[(m_iStep - 9) / 2];
        if ((m_iStep - 9) % 2 == 0)
        {
            m_sCommand = entry.key;
            m_iSentCommand = entry.id;
            if (m_iSentCommand == 117)
                writeRequest("AT*ADRDRP=0\r", "*ADRDRP");
            else
                sendATReadCommand(m_sCommand);
            awaitAnswer(m_iStep + 1, ATCmdReadTimeOut, zqaFinalLine,
                        &CZQAProgToolWirelessControl::processReadData);
            return;
        }
        m_bResult = getATReadAnswer(m_sCommand);
        // A read that failed says which and why, unless the module's refusal said it.
        if (!m_bResult && !m_sReadFailure.isEmpty())
            emit sig_controlError("AT read error: " + m_sCommand + ": " + m_sReadFailure);
        const bool slow = m_iSentCommand == 113 || m_iSentCommand == 124 || m_iSentCommand == 130;
        m_iStep = m_iStep == 48 ? 6 : m_iStep + 1;
        schedule(slow ? ATCmdReadTimeOut : 0, &CZQAProgToolWirelessControl::processReadData);
        return;
    }
    switch (m_iStep)
    {
    case 6:
        writeBytes("AT*ADDM");
        logDebug("=> send AT restart");
        m_iStep = 7;
        schedule(ATCmdEscapeTime, &CZQAProgToolWirelessControl::processReadData);
        return;
    case 7:
        restartTool(8, &CZQAProgToolWirelessControl::processReadData);
        return;
    case 8:
        m_iStep = kStepEnd;
        emit sig_controlProcessDone(m_bResult);
        return;
    case kStepEnd:
        return;
    default:
        schedule(ATCmdReadTimeOut, &CZQAProgToolWirelessControl::processReadData);
        return;
    }
}

// The peer is written as *ADWDRP and answers as *ADRDRP; the others answer under the command they
// were written with.
QString CZQAProgToolWirelessControl::readBackKey() const
{
    return m_sCommand == "*ADWDRP" ? QStringLiteral("*ADRDRP") : m_sCommand;
}

// Ends the write at once, without the way through step 7 and its restart.
void CZQAProgToolWirelessControl::failWrite(const QString& sError)
{
    emit sig_controlError(sError);
    m_bResult = false;
    finishWrite();
}

void CZQAProgToolWirelessControl::finishWrite()
{
    // kStepEnd comes first, so that a timer still running finds a step that does nothing. The
    // stream goes before the file it reads from; both may be null, as only the parameter-file
    // operation makes them. The pending error was held back by the IP check, so it comes with the
    // end and turns the result to false.
    m_iStep = kStepEnd;
    if (m_pParamStream)
    {
        delete m_pParamStream;
        m_pParamStream = nullptr;
    }
    if (m_pParamFile)
    {
        delete m_pParamFile;
        m_pParamFile = nullptr;
    }
    if (!m_sPendingError.isEmpty())
    {
        emit sig_controlError(m_sPendingError);
        m_bResult = false;
    }
    emit sig_controlProcessDone(m_bResult);
}

void CZQAProgToolWirelessControl::stepWriteEntry()
{
    if (m_slWriteValues.isEmpty() || m_iWriteIndex >= m_slWriteCommands.size() ||
        m_iWriteIndex >= m_slWriteValues.size())
    {
        // Reached when the entries have gone through: a failed one leaves by step 6 or failWrite
        // and does not come back here, so true holds for the whole run. Step 60 reboots the module
        // first if an entry asked for it.
        m_bResult = true;
        m_iStep = m_bRebootNeeded ? 60 : 6;
        schedule(ATCmdWriteReplay, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    m_iSentCommand = m_liWriteCommandIds.at(m_iWriteIndex);
    m_sCommand = m_slWriteCommands.at(m_iWriteIndex);
    m_sValue = m_slWriteValues.at(m_iWriteIndex);
    // Moved on before the write: from here to the answer the entry in work is m_iWriteIndex - 1,
    // which the domain fallback relies on.
    ++m_iWriteIndex;
    if (m_sValue == QLatin1String("unchanged"))
    {
        m_iStep = 52;
        schedule(0, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    m_iRetries = 0;
    if (m_iSentCommand == 119 || m_iSentCommand == 120 || m_iSentCommand == 127)
        m_bRebootNeeded = true;
    if (m_iSentCommand == 125 || m_iSentCommand == 126)
    {
        startUpload();
        return;
    }
    if (m_iSentCommand == 129)
    {
        sendATReadCommand(s_szFileList);
        awaitAnswer(64, fixedWait(1000), zqaFinalLine, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    if (!sendATWriteCommand(m_sCommand, m_sValue))
    {
        // Nothing of a value the module would read otherwise goes to it.
        emit sig_controlError(m_sRefusal);
        m_bResult = false;
        m_iStep = 6;
        schedule(ATCmdWriteReplay, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    const int wait = m_iSentCommand == 108 ? 200 : m_iSentCommand == 127 ? 500 : 100;
    awaitAnswer(53, fixedWait(wait), zqaFinalLine, &CZQAProgToolWirelessControl::processWriteData);
}

void CZQAProgToolWirelessControl::stepWriteAnswer()
{
    const int answer = getATWriteAnswer();
    const auto next = [this](int step, int ms)
    {
        m_iStep = step;
        schedule(ms, &CZQAProgToolWirelessControl::processWriteData);
    };
    // The answer to the request last sent is awaited again.
    const auto again = [this](int ms)
    { awaitAnswer(53, ms, zqaFinalLine, &CZQAProgToolWirelessControl::processWriteData); };
    if (answer > 0)
    {
        // An accepted entry is normally read back in step 58. Two are not: 127 goes straight to
        // the reboot of step 60, and 120, the security key, on to the next entry.
        if (m_iSentCommand == 127)
            return next(60, ATCmdWriteReplay);
        if (m_iSentCommand == 120)
            return next(52, 0);
        if (m_bUnii2Fallback)
        {
            m_bUnii2Fallback = false;
            QMessageBox::critical(nullptr, tr("DCT_MOT_ERROR"),
                                  tr("DCT_MOT_UNII2_EXTENDED_NOTSUPPORTED_BY_THE_HARDWARE"), QMessageBox::Ok);
        }
        return next(58, 0);
    }
    if (answer == -1)
    {
        if (m_bUnii2Fallback)
        {
            // That refusal is passed over: only a further answer counts.
            m_answer.drop();
            return again(ATCmdWriteReplay);
        }
        if (m_iSentCommand == 109)
        {
            // A refused radio band is tried once more without the extended channels: "1,36,100" is
            // sent as "1,36". If nothing could be taken out, the refusal stands. Later repeats
            // send the shortened m_sValue too.
            const QString before = m_sValue;
            for (const QString& channel : QString(s_szUnii2Channels).split(QLatin1Char(',')))
                m_sValue.remove("," + channel);
            if (m_sValue != before)
            {
                m_bUnii2Fallback = true;
                sendATWriteCommand(m_sCommand, m_sValue);
                return again(ATCmdWriteReplay);
            }
        }
        m_bResult = false;
        return next(6, ATCmdWriteReplay);
    }
    if (answer == -2)
    {
        // Back to the same entry, whose value getATWriteAnswer has just lowered.
        --m_iWriteIndex;
        return next(52, ATCmdWriteReplay);
    }
    // An answer that may be an earlier request's says nothing of this write.
    if (m_answer.isAmbiguous())
    {
        emit sig_controlError(getATCommandLabel(m_sLastWriteCommand) + ": " + m_sAnswerMiss);
        m_bResult = false;
        return next(6, ATCmdWriteReplay);
    }
    // Ten repeats are over. For 108 the read-back decides whether the domain was taken; other
    // commands fail here, and a security key is left out of the message.
    if (m_iRetries == 10)
    {
        if (m_iSentCommand == 108)
            return next(58, ATCmdWriteReplay);
        QString error = "Write parameters timeout: " + m_sLastWriteCommand + " = ";
        if (m_sLastWriteCommand != QLatin1String(s_szSecurityKey))
            error += m_sLastWriteParam;
        failWrite(error);
        return;
    }
    qDebug() << shortFuncInfo("void CZQAProgToolWirelessControl::processWriteData()")
             << "- retry: " << m_iRetries;
    // This command is not sent again, just given longer waits: 500 ms, then 1000, up to 5000 at
    // the tenth.
    if (m_iSentCommand == 127)
    {
        ++m_iRetries;
        return again(fixedWait(m_iRetries * 500));
    }
    // The value as the page gave it: the request escapes it again.
    if (m_iRetries > 1)
        sendATWriteCommand(m_sCommand, m_sValue);
    // Counted after the test above, so the first two misses only wait on and the third is the
    // first to send the command again.
    ++m_iRetries;
    again(2 * ATCmdWriteReplay);
}

bool CZQAProgToolWirelessControl::readBackMatches() const
{
    // An empty answer matches nothing: it is no read-back.
    if (m_sAnswer.isEmpty())
        return false;
    // What went out, in the module's spelling, against what the module holds.
    if (m_iSentCommand == 101 || m_iSentCommand == 114)
        return BoardWifi::unescapeText(ZqaModuleAnswer::quotedText(m_sAnswer)) ==
               BoardWifi::unescapeText(ZqaModuleAnswer::quotedText(m_sLastWriteParam));
    // The peer's read answers its address without the peer number.
    const QString answer = m_iSentCommand == 117 ? "0," + m_sAnswer : m_sAnswer;
    // Both sides are brought to one form, as the module may spell a value in its own way: 0,05
    // written and 0, 5 answered both become #0 and #5 and match, where the plain texts would not.
    return zqaNormalForm(answer) == zqaNormalForm(m_sLastWriteParam);
}

void CZQAProgToolWirelessControl::stepReadBack()
{
    m_bResult = getATReadAnswer(readBackKey());
    // The answers to these are not parsed; a good answer is their read-back.
    const bool unparsed = (m_iSentCommand >= 121 && m_iSentCommand <= 123) || m_iSentCommand == 128;
    const bool match = m_bResult && (unparsed || readBackMatches());
    if (match)
    {
        m_bResult = true;
        m_iStep = 52;
        schedule(0, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    // A mismatch of the IP address is not final: the comparison is put off and the run goes on.
    // Step 60 then leads through steps 5 and 9 to 12, which read the address again after the
    // reboot and compare it with m_sExpectedIp.
    if (m_iSentCommand == 119)
    {
        m_bRebootNeeded = true;
        m_bCheckIpAfterReboot = true;
        m_sExpectedIp = m_sValue;
        m_bResult = true;
        m_iStep = 52;
        schedule(0, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    // The read is repeated, not the write: step 58 asks again after a pause. Ten repeats at most,
    // counting those already spent on the write's answer, as m_iRetries runs on.
    if (m_iRetries < 10)
    {
        ++m_iRetries;
        m_iStep = 58;
        schedule(2 * ATCmdWriteReplay, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    emit sig_controlError("AT write error: " + m_sCommand + "=" + m_sValue);
    m_bResult = false;
    m_iStep = 6;
    schedule(ATCmdWriteReplay, &CZQAProgToolWirelessControl::processWriteData);
}

void CZQAProgToolWirelessControl::stepParamFileLine()
{
    if (!m_pParamStream || m_pParamStream->atEnd())
    {
        // The end of the file, or no stream at all. The lines are not read back in this sequence;
        // it closes with the reboot of step 60, asked for whatever the file held.
        m_bResult = true;
        m_bRebootNeeded = true;
        delete m_pParamStream;
        m_pParamStream = nullptr;
        delete m_pParamFile;
        m_pParamFile = nullptr;
        m_iStep = 60;
        schedule(fixedWait(8000), &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    m_sParamLine = m_pParamStream->readLine();
    // A reset line in the file is held back: sent here it would reboot the module before the later
    // lines, and step 60 sends one itself when the file is done.
    if (m_sParamLine.contains("AT*AMWS="))
    {
        m_bRebootNeeded = true;
        m_iStep = 50;
        schedule(ATCmdWriteReplay, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    m_iRetries = 0;
    if (!sendATWriteCommand(m_sParamLine, QString()))
    {
        emit sig_controlError(m_sRefusal);
        m_bResult = false;
        m_iStep = 6;
        schedule(ATCmdWriteReplay, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
    m_slSentFileLines << m_sParamLine;
    awaitAnswer(51, m_sParamLine.contains("AT*AMRD=") ? fixedWait(200) : ATCmdWriteReplay, zqaFinalLine,
                &CZQAProgToolWirelessControl::processWriteData);
}

void CZQAProgToolWirelessControl::stepParamFileAnswer()
{
    const int answer = getATWriteAnswer();
    const auto next = [this](int step, int ms)
    {
        m_iStep = step;
        schedule(ms, &CZQAProgToolWirelessControl::processWriteData);
    };
    // An accepted line leads straight to the next one. getATWriteAnswer cannot give -2 for a file
    // line, because m_sLastWriteParam is empty then and holds no domain number.
    if (answer > 0)
        return next(50, fixedWait(16));
    if (answer == -1 || m_answer.isAmbiguous())
    {
        if (answer != -1)
            emit sig_controlError(getATCommandLabel(m_sParamLine) + ": " + m_sAnswerMiss);
        m_bResult = false;
        return next(6, ATCmdWriteReplay);
    }
    if (m_iRetries < 10)
    {
        if (m_iRetries > 1)
            sendATWriteCommand(m_sParamLine, QString());
        ++m_iRetries;
        return awaitAnswer(51, fixedWait(400), zqaFinalLine, &CZQAProgToolWirelessControl::processWriteData);
    }
    // A silent AT*AMRD line is passed over, just as a single write of the domain does not fail on
    // silence; other lines end the operation.
    if (m_sParamLine.contains("AT*AMRD") || m_sParamLine.contains("AT*AMWS"))
        return next(50, ATCmdWriteReplay);
    failWrite("Write parameters timeout: " + hideSecurityKey(m_sParamLine));
}

void CZQAProgToolWirelessControl::processWriteData()
{
    qDebug() << "CZQAProgToolWirelessControl::processWriteData() : m_iStep =" << m_iStep;
    // Steps 52, 53, 58 and 59 write the values one by one, 49 to 51 send a parameter file, 61 and
    // 62 restore the defaults, and 63 to 65 handle module files for an entry and return to 52. The
    // ways come together in 60 (reboot) or 6, then 7 restarts the tool and 8 reports; failWrite
    // ends without these.
    switch (m_iStep)
    {
    case 52:
        return stepWriteEntry();
    case 53:
        return stepWriteAnswer();
    case 58:
        if (m_sCommand == "*ADWDRP")
            sendATReadRemotePeer();
        else
            sendATReadCommand(m_sCommand);
        awaitAnswer(59, ATCmdWriteReplay, zqaFinalLine, &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 59:
        return stepReadBack();
    case 60:
        if (m_bRebootNeeded)
        {
            writeBytes("AT*AMWS=0,0,0,0,1,1\r");
            logDebug("=> send reboot AT module");
        }
        // Two ways lead on from the reboot: straight to the restart or, when the IP address is
        // still to be checked, through the steps that enter AT mode again and read it.
        m_iStep = m_bCheckIpAfterReboot ? 5 : 7;
        schedule(fixedWait(8000), &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 5:
        writeBytes(m_sEscapeSequence.toUtf8().left(3));
        logDebug("=> send go to AT mode");
        m_iStep = 9;
        schedule(ATCmdEscapeTime, &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 9:
    case 11:
        // The step picks the command, and m_iStep + 1 leads to 10 or 12, where its answer is
        // judged.
        m_sCommand = m_iStep == 9 ? "*ANDHCP" : "*ANIP";
        m_iSentCommand = m_iStep == 9 ? 118 : 119;
        sendATReadCommand(m_sCommand);
        awaitAnswer(m_iStep + 1, ATCmdWriteReplay, zqaFinalLine,
                    &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 10:
        m_bResult = getATReadAnswer(m_sCommand);
        m_iStep = 11;
        schedule(0, &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 12:
        m_bResult = getATReadAnswer(m_sCommand);
        // Only noted here: the tool still has to be restarted, and finishWrite reports the
        // mismatch after that and makes the result false.
        if (m_sExpectedIp != m_sToolIpAnswer)
            m_sPendingError = "AT write error: *ANIP=" + m_sExpectedIp;
        m_iStep = 7;
        schedule(0, &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 6:
        writeBytes("AT*ADDM");
        logDebug("=> send AT restart");
        m_iStep = 7;
        schedule(ATCmdEscapeTime, &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 7:
        restartTool(8, &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 8:
    case kStepEnd:
        if (m_iStep == 8)
            finishWrite();
        return;
    case 49:
        m_pParamFile = new QFile(m_sParamFileName);
        if (!m_pParamFile->open(QIODevice::ReadOnly | QIODevice::Text))
        {
            m_bResult = false;
            finishWrite();
            return;
        }
        m_pParamStream = new QTextStream(m_pParamFile);
        // Set before the first line is read, since a text stream would otherwise decode the file
        // by the locale's codec.
        m_pParamStream->setCodec("UTF-8");
        m_iStep = 50;
        schedule(ATCmdWriteReplay, &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 50:
        return stepParamFileLine();
    case 51:
        return stepParamFileAnswer();
    case 61:
        sendATFactoryReset();
        m_iStep = 62;
        // The module restores its defaults meanwhile: the whole time is waited.
        m_pAnswerStep = &CZQAProgToolWirelessControl::processWriteData;
        // Running out is the expected end of this wait, as zqaNever accepts no answer; without the
        // mark it would be logged as a miss. The step is set after the request is written, because
        // writing clears it.
        m_bFixedWait = true;
        m_answer.await(fixedWait(8000), zqaNever);
        return;
    case 62:
        m_sCommand = "AT&F";
        getATReadAnswer(m_sCommand);
        m_bResult = true;
        m_bRebootNeeded = true;
        m_iStep = 60;
        schedule(ATCmdWriteReplay, &CZQAProgToolWirelessControl::processWriteData);
        return;
    case 63:
        return stepUpload();
    case 64:
        return stepFileList();
    case 65:
        return stepFileRemoval();
    default:
        schedule(ATCmdWriteReplay, &CZQAProgToolWirelessControl::processWriteData);
        return;
    }
}
