#include "CZQAProgToolWirelessControl.h"

#include "../common/DockLine.h"
#include "../common/DockSimulatorProcess.h"
#include "../common/PseudoTerminal.h"
#include "../common/TempFolder.h"
#include "ZqaShortWaits.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace ZQAWirelessControlTest
{
// Every message of the process while a case runs, to look for the security key.
QStringList s_traces;
QtMessageHandler s_previous = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    s_traces << text;
    Q_UNUSED(type);
    Q_UNUSED(context);
}

using zqatest::waitFor;

// CRC-16/XMODEM written out bit by bit.
quint16 crcXmodem(const QByteArray& data)
{
    quint16 crc = 0;
    for (char c : data)
    {
        crc ^= static_cast<quint16>(static_cast<quint8>(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<quint16>((crc << 1) ^ 0x1021) : static_cast<quint16>(crc << 1);
    }
    return crc;
}

QStringList unchangedValues()
{
    QStringList values;
    for (int i = 0; i < CZQAProgToolWirelessControl::kWriteCommandCount; ++i)
        values << "unchanged";
    return values;
}

// The control on a real port to the simulator's connectBlue module, with the short
// waits of the settings files.
class ZQAWirelessRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_waits.reset(new ZqaShortWaits);
        s_traces.clear();
        s_previous = qInstallMessageHandler(captureMessage);
    }

    void TearDown() override
    {
        qInstallMessageHandler(s_previous);
        m_control.reset();
        m_port.reset();
        m_sim.reset();
        m_waits.reset();
    }

    void start(QStringList options = {"--radio", "connectblue"})
    {
        m_memory = folder() + "/tool.txt";
        options << "--radio-compact"
                << "--guard-ms" << QString::number(ZqaShortWaits::kGuardMs) << "--restart-ms"
                << "20"
                << "--memory" << m_memory << "--log" << folder() + "/frames.log";
        m_sim.reset(new DockSimulatorProcess(options));
        m_port.reset(new QSerialPort(m_sim->path()));
        setDockLine(*m_port);
        m_waits->write();
        m_control.reset(new CZQAProgToolWirelessControl(nullptr, nullptr, m_port.get()));
        m_control->setPortName(m_sim->path());
        connect();
    }

    void connect()
    {
        QObject::connect(m_control.get(), &CZQAProgToolWirelessControl::sig_wifiParameterRead,
                         [this](int id, const QString& value) { m_values[id] = value; });
        QObject::connect(m_control.get(), &CZQAProgToolWirelessControl::sig_controlError,
                         [this](const QString& error) { m_errors << error; });
        QObject::connect(m_control.get(), &CZQAProgToolWirelessControl::sig_newLog,
                         [this](const QString& line) { m_log << line; });
        QObject::connect(m_control.get(), &CZQAProgToolWirelessControl::sig_controlProcessDone,
                         [this](bool result)
                         {
                             ++m_done;
                             m_result = result;
                         });
    }

    // Runs one operation to its end; false when it never ends.
    bool run(const std::function<void()>& operation, int ms = 30000)
    {
        const int before = m_done;
        operation();
        return waitFor([&] { return m_done > before; }, ms);
    }

    bool read()
    {
        m_values.clear();
        return run([this] { m_control->WifiReadParam(); });
    }

    QString radioStore() const
    {
        // The simulator writes its store behind its answers.
        if (m_sim)
            m_sim->sync();
        QFile file(m_memory + ".radio");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString frames() const
    {
        QFile file(folder() + "/frames.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder() + "/" + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QString folder() const { return QString::fromStdString(m_folder.path()); }

    TempFolder m_folder;
    std::unique_ptr<ZqaShortWaits> m_waits;
    QString m_memory;
    std::unique_ptr<DockSimulatorProcess> m_sim;
    std::unique_ptr<QSerialPort> m_port;
    std::unique_ptr<CZQAProgToolWirelessControl> m_control;
    QMap<int, QString> m_values;
    QStringList m_errors;
    QStringList m_log;
    int m_done = 0;
    bool m_result = false;
};

TEST(ZQAWirelessControl, WriteSequenceKeysIdsAndLabels)
{
    CZQAProgToolWirelessControl control(nullptr, nullptr, nullptr);
    ASSERT_EQ(28, control.writeCommands().size());
    ASSERT_EQ(29, control.writeCommandIds().size());
    EXPECT_EQ("*AGCERT", control.writeCommands().at(0));
    EXPECT_EQ("*AFULS", control.writeCommands().at(1));
    EXPECT_EQ("*AMRD", control.writeCommands().at(9));
    EXPECT_EQ("*AGCL", control.writeCommands().at(10));
    EXPECT_EQ("*AGFPWI", control.writeCommands().at(21));
    EXPECT_EQ(120, control.writeCommandIds().at(21));
    EXPECT_EQ(125, control.writeCommandIds().at(25));
    EXPECT_EQ(126, control.writeCommandIds().at(26));
    EXPECT_EQ(127, control.writeCommandIds().at(27));
    EXPECT_EQ(127, control.writeCommandIds().at(28));
    EXPECT_EQ("///", control.escapeSequence());

    const struct
    {
        const char* key;
        const char* label;
    } labels[] = {{"*AILBA", "DCT_MOT_CANT_ACCESS_TO_WIFI_MODULE"},
                  {"AT*AGSSID=0,\"x\",1", "DCT_MOT_NETWORK_NAME_SSID"},
                  {"ATS3023", "QOS"},
                  {"ATS5002", "ATS5002"},
                  {"*AFUUL", "DCT_MOT_WRITING_FILE"},
                  {"*AMWS", "DCT_MOT_RESET_ALL_WATCHDOG"},
                  {"*AFURM", ""}};
    for (const auto& c : labels)
        EXPECT_EQ(QString(c.label), control.getATCommandLabel(c.key)) << c.key;
}

TEST(ZQAWirelessControl, UploadFrameCarriesBlockNumberPaddingAndCrc)
{
    const QByteArray data(44, 'k');
    const struct
    {
        int frameIndex;
        quint8 block;
    } cases[] = {{0, 1}, {1, 2}, {255, 0}, {256, 1}, {32767, 0}, {40000, 65}};
    for (const auto& c : cases)
    {
        const QByteArray frame = CZQAProgToolWirelessControl::buildUploadFrame(data, c.frameIndex);
        ASSERT_EQ(133, frame.size());
        EXPECT_EQ(char(0x01), frame.at(0));
        EXPECT_EQ(c.block, quint8(frame.at(1))) << c.frameIndex;
        EXPECT_EQ(quint8(255 - c.block), quint8(frame.at(2)));
        QByteArray padded = data + QByteArray(84, '\0');
        EXPECT_EQ(padded, frame.mid(3, 128));
        const quint16 crc = crcXmodem(padded);
        EXPECT_EQ(quint8(crc >> 8), quint8(frame.at(131)));
        EXPECT_EQ(quint8(crc & 0xFF), quint8(frame.at(132)));
    }
    EXPECT_EQ(0, CZQAProgToolWirelessControl::computeFrameCrc(QByteArray()));
    EXPECT_EQ(0x31C3, CZQAProgToolWirelessControl::computeFrameCrc("123456789"));
}

// Before a request the line must have been quiet for three answer bounds while an earlier
// answer is still to come: with the default bound and with one of the settings file.
TEST(ZQAWirelessControl, LineIsQuietForThreeAnswerBoundsBeforeARequest)
{
    {
        QTemporaryDir empty;
        AppFolder::setPath(empty.path());
        CZQAProgToolWirelessControl control(nullptr, nullptr, nullptr);
        EXPECT_EQ(6000, control.drainQuietMs());
        AppFolder::setPath(QString());
    }
    ZqaShortWaits waits;
    waits.answerTimeOutMs = 1234;
    waits.write();
    CZQAProgToolWirelessControl control(nullptr, nullptr, nullptr);
    EXPECT_EQ(3702, control.drainQuietMs());
}

// A settings file with a value the settings library would decode through QDataStream: the
// control takes the file's other values, and the file is kept whole aside; the debug file of the
// upgrade run is none of the control's.
TEST(ZQAWirelessControl, ASettingsFileItCannotReadIsSetAsideWhole)
{
    ZqaShortWaits waits;
    waits.answerTimeOutMs = 1234;
    waits.write();
    const int iDrainQuietMs = CZQAProgToolWirelessControl(nullptr, nullptr, nullptr).drainQuietMs();
    QFile file(waits.ini);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x=@Variant(\\0\\0\\0\\X1eUnitT\\x1)\n");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    // No key of the station's debug file shortens the control's waits.
    QSettings(waits.folder.path() + "/ToolZQAProg_debug.ini", QSettings::IniFormat)
        .setValue("wifi_control/FixedWaitPercent", 50);
    CZQAProgToolWirelessControl::setFixedWaitPercent(100);
    CZQAProgToolWirelessControl control(nullptr, nullptr, nullptr);
    // The file's other values hold.
    EXPECT_NE(6000, iDrainQuietMs);
    EXPECT_EQ(iDrainQuietMs, control.drainQuietMs());
    EXPECT_EQ(100, control.fixedWaitPercent());
    QFile aside(waits.ini + ".unread");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), text);
}

// The settings file's numbers: each key's own, and a text that is no number, or a number no
// int holds, read as 0 (never wrapped into another wait).
TEST(ZQAWirelessControl, ReadsEachSettingAndNoNumberAsZero)
{
    QTemporaryDir folder;
    AppFolder::setPath(folder.path());
    {
        QFile file(folder.path() + "/ToolZQAProg.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[serial_com]\nSerialComTimeOut=11\nATCmdMaxRetries=2147483648\nATCmdReadTimeOut= 101 \n"
                   "ATCmdWriteReplay=4294967396\nATCmdEscapeTime=-2147483648\nATCmdAnswerTimeOut=1999\n"
                   "YarvCmdReadTimeOut=x\nYarvCmdMaxRetries=-2147483649\nYarvCmdBootTime=2147483647\n"
                   "debug=false\nATCmdEscapeChar=+\n");
    }
    const CZQAProgToolWirelessControl control(nullptr, nullptr, nullptr);
    const CZQAProgToolWirelessControl::ComSettings c = control.comSettings();
    EXPECT_EQ(c.iSerialComTimeOut, 11);
    EXPECT_EQ(c.iATCmdMaxRetries, 0);
    EXPECT_EQ(c.iATCmdReadTimeOut, 101);
    EXPECT_EQ(c.iATCmdWriteReplay, 0);
    EXPECT_EQ(c.iATCmdEscapeTime, -2147483647 - 1);
    EXPECT_EQ(c.iATCmdAnswerTimeOut, 1999);
    EXPECT_EQ(c.iYarvCmdReadTimeOut, 0);
    EXPECT_EQ(c.iYarvCmdMaxRetries, 0);
    EXPECT_EQ(c.iYarvCmdBootTime, 2147483647);
    EXPECT_FALSE(c.bDebug);
    EXPECT_EQ(control.escapeSequence(), "+++");
    AppFolder::setPath(QString());
}

TEST(ZQAWirelessControl, SecurityKeyIsCutAfterItsEquals)
{
    EXPECT_EQ("=> AT W: AT*AGFPWI=",
              CZQAProgToolWirelessControl::hideSecurityKey("=> AT W: AT*AGFPWI=\"k\",1"));
    EXPECT_EQ("AT*AGSSID=\"k\",1", CZQAProgToolWirelessControl::hideSecurityKey("AT*AGSSID=\"k\",1"));
}

TEST_F(ZQAWirelessRoad, ReadReportsTheModuleValues)
{
    start();
    ASSERT_TRUE(read());
    EXPECT_TRUE(m_result);
    EXPECT_EQ("0012F3000001", m_values.value(23));
    EXPECT_EQ("0.0.0.0", m_values.value(0));
    EXPECT_EQ("1", m_values.value(24));
    EXPECT_EQ("", m_values.value(3));
    EXPECT_EQ("0", m_values.value(10));
    EXPECT_EQ("1", m_values.value(16));
    EXPECT_EQ("1", m_values.value(25));
    EXPECT_EQ("1,6,11", m_values.value(20));
    EXPECT_EQ("1,2,3,4,5", m_values.value(21));
    EXPECT_TRUE(m_values.contains(4));
    EXPECT_TRUE(m_control->readLines().contains("AT*AMTL=0,0,1"));
    EXPECT_TRUE(m_log.contains("STEP_GO_TO_BOOT_MODE"));
    EXPECT_TRUE(m_log.contains("Boot-Loader started"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join("|").toStdString();
}

// How the tool starts again after the restart that ends an operation.
struct StartAfterRestart
{
    const char* pcRow;
    QStringList options;
    // The tool restarts, so that the next operation meets it.
    bool bRestarts;
};

void PrintTo(const StartAfterRestart& row, std::ostream* os)
{
    *os << row.pcRow;
}

class ZQARestartRoad : public ZQAWirelessRoad, public ::testing::WithParamInterface<StartAfterRestart>
{
protected:
    // The restart's wait of 560 ms; the other fixed waits of a read are then 140 to 490 ms.
    static constexpr int kRestartWaitPercent = 7;
};

// The restart that ends an operation is asked for once. Whether its start line never comes,
// comes after the restart's whole time or the tool takes no restart at all, the operation
// ends with its own result once that time has passed; the next one meets the tool.
TEST_P(ZQARestartRoad, AStartLineThatDoesNotComeFailsNothing)
{
    const StartAfterRestart& row = GetParam();
    // The restart's time (8000 ms scaled) longer than the answer bound, so that the wait
    // measured is the restart's own.
    m_waits->fixedWaitPercent = kRestartWaitPercent;
    const qint64 restartMs = 8000 * kRestartWaitPercent / 100;
    m_waits->answerTimeOutMs = 500;
    ASSERT_GT(restartMs, m_waits->answerTimeOutMs);
    start(QStringList{"--radio", "connectblue"} + row.options);
    QElapsedTimer sinceRestart;
    QObject::connect(m_control.get(), &CZQAProgToolWirelessControl::sig_newLog,
                     [&sinceRestart](const QString& line)
                     {
                         if (line == "=> send yarv restart")
                             sinceRestart.start();
                     });
    qint64 waitedMs = -1;
    QObject::connect(m_control.get(), &CZQAProgToolWirelessControl::sig_controlProcessDone,
                     [&] { waitedMs = sinceRestart.isValid() ? sinceRestart.elapsed() : -1; });
    ASSERT_TRUE(read());
    EXPECT_TRUE(m_result);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join("|").toStdString();
    EXPECT_EQ(1, m_log.count("=> send yarv restart"));
    EXPECT_GE(waitedMs, restartMs);
    EXPECT_EQ("0012F3000001", m_values.value(23));
    if (!row.bRestarts)
        return;

    // The late line goes out before the next operation starts.
    if (row.options.contains("--appli-start-late"))
    {
        ASSERT_TRUE(waitFor([&] { return frames().contains("start line, late"); }));
    }
    QStringList values = unchangedValues();
    values[2] = "0,\"Back\"";
    m_log.clear();
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join("|").toStdString();
    EXPECT_EQ(1, m_log.count("=> send yarv restart"));
    EXPECT_TRUE(radioStore().contains("AGSSID=\"Back\"\n")) << radioStore().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ZQARestartRoad,
    // The next start's line comes at once.
    ::testing::Values(StartAfterRestart{"NoStartLine", {"--no-appli-start-at", "1"}, true},
                      // The line comes after the restart's whole wait (560 ms): the module's
                      // delay starts only once it has the request. Should a stalled machine
                      // end the wait on it, that wait is no shorter.
                      StartAfterRestart{
                          "StartLineLaterThanTheRestartsTime", {"--appli-start-late", "800@1"}, true},
                      StartAfterRestart{"NoRestartTaken", {"--fault", "boot-mute:1"}, false}),
    [](const ::testing::TestParamInfo<StartAfterRestart>& info) { return std::string(info.param.pcRow); });

TEST_F(ZQAWirelessRoad, WriteStoresValuesAndNeverShowsTheKey)
{
    start();
    QStringList values = unchangedValues();
    values[2] = "0,\"Shop\"";
    values[3] = "50";
    values[16] = "4545,0";
    values[20] = "10.0.0.5,255.255.255.0,10.0.0.1";
    values[21] = "0,\"s3cretKeyValue\"";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
    EXPECT_TRUE(m_log.contains("=> send reboot AT module"));

    ASSERT_TRUE(read());
    EXPECT_EQ("Shop", m_values.value(3));
    EXPECT_EQ("50", m_values.value(4));
    EXPECT_EQ("4545", m_values.value(10));
    EXPECT_EQ("10.0.0.5", m_values.value(0)) << m_log.filter("ANIP").join("\n").toStdString();
    EXPECT_EQ("10.0.0.1", m_values.value(2));
    EXPECT_TRUE(radioStore().contains("s3cretKeyValue"));
    for (const QStringList* lines : {&m_log, &m_errors, &s_traces})
        for (const QString& line : *lines)
            EXPECT_FALSE(line.contains("s3cretKeyValue")) << line.toStdString();
}

TEST_F(ZQAWirelessRoad, ValueWithLineBreakIsRefusedNeverSent)
{
    start();
    for (const char* value : {"0,\"Sh\rop\"", "0,\"Sh\nop\""})
    {
        QStringList values = unchangedValues();
        values[2] = value;
        m_errors.clear();
        ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
        EXPECT_FALSE(m_result);
        EXPECT_EQ(QStringList{"DCT_MOT_NETWORK_NAME_SSID"}, m_errors);
    }
    EXPECT_FALSE(frames().contains("AGSSID="));
}

// A NUL or a character beyond ASCII in the network name, the user name or the key is
// refused with the field's label, as a line break is; nothing of it reaches the module.
TEST_F(ZQAWirelessRoad, TextWithNulOrNonAsciiIsRefusedNeverSent)
{
    start();
    const struct
    {
        int index;
        QString value;
        const char* label;
        const char* key;
    } rows[] = {{2, QString("0,\"Sh") + QChar(0) + "op\"", "DCT_MOT_NETWORK_NAME_SSID", "AGSSID="},
                {2, QString::fromUtf8("0,\"Sh\xC3\xB6p\""), "DCT_MOT_NETWORK_NAME_SSID", "AGSSID="},
                {15, QString::fromUtf8("\"J\xC3\xB6\""), "DCT_MOT_USER_NAME", "AGUN="},
                {21, QString("1,\"key") + QChar(0) + "12345\"", "DCT_MOT_SECURITY_KEY", "AGFPWI="}};
    for (const auto& row : rows)
    {
        QStringList values = unchangedValues();
        values[row.index] = row.value;
        m_errors.clear();
        ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
        EXPECT_FALSE(m_result) << row.label;
        EXPECT_EQ(QStringList{row.label}, m_errors);
        EXPECT_FALSE(frames().contains(row.key)) << row.key;
    }
}

// Texts that hold double quotes and backslashes reach the module as they are: each goes
// out in the module's spelling, so none adds a parameter, and reads back unchanged.
TEST_F(ZQAWirelessRoad, QuotesAndBackslashesInTextsAreEscaped)
{
    start();
    const QString ssid = "Shop\",\"0\",\"x";
    const QString user = "a\\b\"c";
    const QString key = "k\"e\\y12345";
    QStringList values = unchangedValues();
    values[2] = "\"" + ssid + "\"";
    values[15] = "\"" + user + "\"";
    values[21] = "1,\"" + key + "\"";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
    const QString store = radioStore();
    EXPECT_TRUE(store.contains("AGSSID=\"Shop\\22,\\220\\22,\\22x\"\n")) << store.toStdString();
    EXPECT_TRUE(store.contains("AGUN=\"a\\5Cb\\22c\"\n")) << store.toStdString();
    EXPECT_TRUE(store.contains("AGFP=\"k\\22e\\5Cy12345\"\n")) << store.toStdString();
    EXPECT_TRUE(frames().contains("AT*AGSSID=\"Shop\\22,\\220\\22,\\22x\",1"));

    ASSERT_TRUE(read());
    EXPECT_EQ(ssid, m_values.value(3));
    EXPECT_EQ(user, m_values.value(13));
}

// A network name that holds an event marker's text is a value like any other, and a
// module that echoes each request (its line and CR) is read as one that does not.
TEST_F(ZQAWirelessRoad, MarkerInAValueAndAnEchoedRequestReadAsStored)
{
    for (const char* echo : {"", "at-echo:1"})
    {
        SCOPED_TRACE(echo);
        QStringList options{"--radio", "connectblue"};
        if (*echo != '\0')
            options << "--fault" << echo;
        start(options);
        QStringList values = unchangedValues();
        values[2] = "0,\"Hall+UUNU\"";
        values[3] = "50";
        m_errors.clear();
        ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
        EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
        EXPECT_TRUE(radioStore().contains("AGSSID=\"Hall+UUNU\"\n")) << radioStore().toStdString();

        ASSERT_TRUE(read());
        EXPECT_TRUE(m_result);
        EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join("|").toStdString();
        EXPECT_EQ("Hall+UUNU", m_values.value(3));
        EXPECT_EQ("50", m_values.value(4));
        EXPECT_EQ("0012F3000001", m_values.value(23));
        EXPECT_EQ("1,6,11", m_values.value(20));
        // The next row's module starts from its defaults.
        m_control.reset();
        m_port.reset();
        m_sim.reset();
        QFile::remove(m_memory);
        QFile::remove(m_memory + ".radio");
    }
}

// A parameter-file line holds its texts in the module's spelling: one whose text keeps a
// raw double quote is refused, with nothing sent and the module's value kept; an escaped
// one reaches the module.
TEST_F(ZQAWirelessRoad, ParameterFileLineWithARawQuoteIsRefused)
{
    start();
    const QString raw = writeFile("raw.txt", "AT*AGSSID=\"Shop\",\"0\",\"x\",1\n");
    ASSERT_TRUE(run([&] { m_control->DownloadFile(raw, 2); }));
    EXPECT_FALSE(m_result);
    EXPECT_EQ(QStringList{"DCT_MOT_WIFI_UNESCAPED_QUOTE_DCT_MOT_NETWORK_NAME_SSID"}, m_errors);
    EXPECT_FALSE(frames().contains("AGSSID="));
    EXPECT_FALSE(radioStore().contains("Shop"));

    m_errors.clear();
    const QString escaped = writeFile("escaped.txt", "AT*AGSSID=\"Shop\\22x\",1\n");
    ASSERT_TRUE(run([&] { m_control->DownloadFile(escaped, 2); }));
    EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
    EXPECT_TRUE(radioStore().contains("AGSSID=\"Shop\\22x\"\n")) << radioStore().toStdString();
    ASSERT_TRUE(read());
    EXPECT_EQ("Shop\"x", m_values.value(3));
}

// A parameter file that is not there ends the download at once with its error; nothing
// reaches the tool, and the next operation reports no stale error.
TEST_F(ZQAWirelessRoad, MissingParameterFileEndsAtOnce)
{
    start();
    const QString missing = folder() + "/missing.txt";
    QSignalSpy progress(m_control.get(), &CZQAProgToolWirelessControl::sig_controlInProgress);
    m_control->DownloadFile(missing, 2);
    EXPECT_EQ(1, m_done);
    EXPECT_FALSE(m_result);
    EXPECT_EQ(QStringList{"error: file " + missing + " not found"}, m_errors);
    EXPECT_TRUE(progress.isEmpty());
    m_errors.clear();
    ASSERT_TRUE(run([&] { m_control->WifiFactoryReset(); }));
    EXPECT_TRUE(m_result);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join("|").toStdString();
}

TEST_F(ZQAWirelessRoad, CertificatesAreListedRemovedAndUploaded)
{
    start();
    QByteArray certificate;
    for (int i = 0; i < 300; ++i)
        certificate.append(char('A' + i % 26));
    const QByteArray key(256, 'z');
    QStringList values = unchangedValues();
    values[1] = "1";
    values[25] = writeFile("client.pem", certificate);
    values[26] = writeFile("client.key", key);
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
    const QString store = radioStore();
    EXPECT_TRUE(store.contains("FILE.certif.pem=" + certificate.toHex().toUpper()) ||
                store.contains("FILE.certif.pem=" + certificate.toHex()))
        << store.toStdString();
    EXPECT_TRUE(store.contains("FILE.certifKey.pem=" + key.toHex().toUpper()) ||
                store.contains("FILE.certifKey.pem=" + key.toHex()));

    // The listing removes both files again.
    values = unchangedValues();
    values[1] = "1";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
    EXPECT_FALSE(radioStore().contains("FILE."));
    EXPECT_TRUE(frames().contains("AT*AFURM=\"certif.pem\"")) << "";
}

TEST_F(ZQAWirelessRoad, ParameterFileLinesAreSent)
{
    start();
    const QString file =
        writeFile("params.txt", "AT*AGSSID=\"FileNet\",1\nAT*AMWS=0,0,0,0,1,1\nAT*AMTL=4646,0,1\n");
    ASSERT_TRUE(run([&] { m_control->DownloadFile(file, 2); }));
    EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
    EXPECT_EQ((QStringList{"AT*AGSSID=\"FileNet\",1", "AT*AMTL=4646,0,1"}), m_control->sentFileLines());
    ASSERT_TRUE(read());
    EXPECT_EQ("FileNet", m_values.value(3));
    EXPECT_EQ("4646", m_values.value(10));
}

TEST_F(ZQAWirelessRoad, FactoryResetRestoresDefaults)
{
    start();
    QStringList values = unchangedValues();
    values[16] = "4545,0";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    ASSERT_TRUE(m_result);
    ASSERT_TRUE(run([&] { m_control->WifiFactoryReset(); }));
    EXPECT_TRUE(m_result);
    ASSERT_TRUE(read());
    EXPECT_EQ("", m_values.value(3));
    EXPECT_EQ("0", m_values.value(10));
}

// One answer of the module later than the bound of its wait, far beyond it: the AT
// command it answers (counted by the module from the address read on), the bound and
// how late.
struct LateAnswer
{
    int boundMs;
    const char* fault;
};

// A row's name in the case list: its bound and its fault.
void PrintTo(const LateAnswer& row, std::ostream* os)
{
    *os << row.boundMs << "ms " << row.fault;
}

class ZQALateAnswerRoad : public ZQAWirelessRoad, public ::testing::WithParamInterface<LateAnswer>
{
protected:
    // The module's own values, read with the long bound on a second simulated tool beside
    // the read under test: a stalled machine fails none.
    struct ReferenceRead
    {
        explicit ReferenceRead(const QString& folder)
            : sim(ZqaShortWaits::simulatorOptions(folder + "/reference.txt", folder + "/reference.log")),
              port(sim.path())
        {
            setDockLine(port);
            control.reset(new CZQAProgToolWirelessControl(nullptr, nullptr, &port));
            control->setPortName(sim.path());
            QObject::connect(control.get(), &CZQAProgToolWirelessControl::sig_wifiParameterRead,
                             [this](int id, const QString& value) { values[id] = value; });
            QObject::connect(control.get(), &CZQAProgToolWirelessControl::sig_controlError,
                             [this](const QString& error) { errors << error; });
            QObject::connect(control.get(), &CZQAProgToolWirelessControl::sig_controlProcessDone,
                             [this] { done = true; });
        }
        DockSimulatorProcess sim;
        QSerialPort port;
        std::unique_ptr<CZQAProgToolWirelessControl> control;
        QMap<int, QString> values;
        QStringList errors;
        bool done = false;
    };
};

// Every value a read shows is the module's own: the late answer is taken for no other
// request; a read whose answer came too late fails with a text that names it.
TEST_P(ZQALateAnswerRoad, ReadShowsOnlyItsOwnValues)
{
    // Both reads run at once: the reference's control takes the long bound of the settings
    // made before the row's.
    m_waits->write();
    ReferenceRead reference(folder());
    m_waits->answerTimeOutMs = GetParam().boundMs;
    start({"--radio", "connectblue", "--fault", GetParam().fault});
    reference.control->WifiReadParam();
    ASSERT_TRUE(read());
    ASSERT_TRUE(waitFor([&] { return reference.done; }));
    ASSERT_TRUE(reference.errors.isEmpty()) << reference.errors.join("|").toStdString();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        EXPECT_EQ(reference.values.value(it.key()), it.value()) << "id " << it.key();
    EXPECT_LT(m_values.size(), reference.values.size());
    EXPECT_FALSE(m_errors.isEmpty());
    for (const QString& error : m_errors)
        EXPECT_TRUE(error.startsWith("AT read error: ")) << error.toStdString();
}

// A write answered late is judged by its own answer: the module holds what was written,
// and reads it back, or the write fails with a text.
TEST_P(ZQALateAnswerRoad, WriteStoresTheValuesOrFailsWithAText)
{
    m_waits->answerTimeOutMs = GetParam().boundMs;
    start({"--radio", "connectblue", "--fault", GetParam().fault});
    QStringList values = unchangedValues();
    values[2] = "0,\"Late\"";
    values[3] = "47";
    values[4] = "12";
    values[16] = "4646,1";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    ASSERT_TRUE(m_result || !m_errors.isEmpty());
    const bool written = m_result;
    m_errors.clear();
    ASSERT_TRUE(read());
    if (written)
    {
        EXPECT_EQ("Late", m_values.value(3));
        EXPECT_EQ("47", m_values.value(4));
        EXPECT_EQ("12", m_values.value(5));
        EXPECT_EQ("4646", m_values.value(10));
    }
    // Whatever the read shows is what the module holds.
    const QString store = radioStore();
    if (m_values.contains(3))
    {
        EXPECT_TRUE(store.contains("AGSSID=\"" + m_values.value(3) + "\"\n")) << store.toStdString();
    }
    if (m_values.contains(10))
    {
        EXPECT_TRUE(store.contains("AMTL=" + m_values.value(10) + ",")) << store.toStdString();
    }
}

// Each of the first AT commands after the address read answered 500 ms later than the
// bound of 500 ms: in the read those of the DHCP flag (2), the address (3), the SSID (4)
// and the first two registers (5, 6); in the write the SSID's (2) and its read-back (3),
// the first register's (4) and its read-back (5), and the second register's (6).
INSTANTIATE_TEST_SUITE_P(Rows, ZQALateAnswerRoad,
                         ::testing::Values(LateAnswer{500, "at-delay:1000@4"},
                                           LateAnswer{500, "at-delay:1000@5"},
                                           LateAnswer{500, "at-delay:1000@2"},
                                           LateAnswer{500, "at-delay:1000@3"},
                                           LateAnswer{500, "at-delay:1000@6"}));

TEST_F(ZQAWirelessRoad, SilentModuleEndsAfterBoundedRestarts)
{
    // Nothing answers: the bound of each wait (and the drain after it) only makes the case
    // longer.
    m_waits->answerTimeOutMs = 20;
    start({});
    ASSERT_TRUE(read());
    EXPECT_FALSE(m_result);
    EXPECT_EQ(CZQAProgToolWirelessControl::kMaxSequenceRestarts + 1,
              m_errors.count("DCT_MOT_CANT_ACCESS_TO_WIFI_MODULE"));
}
} // namespace ZQAWirelessControlTest

namespace ZQAWirelessControlTest
{
// A module that answers from a table on the master end of a pseudo-terminal: each
// request found in what arrived gets its answer once. A held answer waits until the
// test releases it.
class ZQAScriptedModule : public QObject
{
public:
    ZQAScriptedModule() : m_notifier(m_pty.masterFd(), QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, this, [this] { take(); });
    }

    QString path() const { return m_pty.slavePath(); }
    void answer(const QByteArray& request, const QByteArray& reply) { m_replies.append({request, reply}); }
    void hold(const QByteArray& request, const QByteArray& reply)
    {
        m_held << request;
        answer(request, reply);
    }
    // Sends the answers held so far.
    void release()
    {
        for (const QByteArray& reply : m_heldReplies)
            send(reply);
        m_heldReplies.clear();
    }
    int heldCount() const { return m_heldReplies.size(); }
    const QByteArray& received() const { return m_received; }

private:
    void take()
    {
        char buffer[512];
        const ssize_t count = ::read(m_pty.masterFd(), buffer, sizeof buffer);
        if (count <= 0)
            return;
        m_received.append(buffer, int(count));
        m_pending.append(buffer, int(count));
        for (;;)
        {
            int first = -1;
            int rule = -1;
            for (int i = 0; i < m_replies.size(); ++i)
            {
                const int at = m_pending.indexOf(m_replies.at(i).first);
                if (at >= 0 && (first < 0 || at < first))
                {
                    first = at;
                    rule = i;
                }
            }
            if (rule < 0)
                return;
            m_pending.remove(0, first + m_replies.at(rule).first.size());
            const QByteArray& reply = m_replies.at(rule).second;
            if (m_held.contains(m_replies.at(rule).first))
                m_heldReplies << reply;
            else
                send(reply);
        }
    }

    void send(const QByteArray& reply)
    {
        if (!reply.isEmpty())
            (void)!::write(m_pty.masterFd(), reply.constData(), size_t(reply.size()));
    }

    PseudoTerminal m_pty;
    QSocketNotifier m_notifier;
    QList<QPair<QByteArray, QByteArray>> m_replies;
    QList<QByteArray> m_held;
    QList<QByteArray> m_heldReplies;
    QByteArray m_received;
    QByteArray m_pending;
};

class ZQAScriptedRoad : public ZQAWirelessRoad
{
protected:
    void startScripted()
    {
        m_module.answer(QByteArray::fromHex("FFFF33020911000408000000A3DFFFFFFF"),
                        "\r\nBoot-Loader start\r\n");
        m_module.answer("AT*AILBA?\r\n", "\r\n*AILBA:0012F30000AA\r\nOK\r\n");
        // The restart request: the tool's application starts again.
        m_module.answer(QByteArray::fromHex("FFFF2D0204F08B21FFFFFF"), "\r\nAppli Start\r\n");
        m_port.reset(new QSerialPort(m_module.path()));
        m_waits->write();
        m_control.reset(new CZQAProgToolWirelessControl(nullptr, nullptr, m_port.get()));
        connect();
    }

    // Every read of the read sequence not answered yet gets a bare OK: no value, at once.
    void answerOtherReads()
    {
        for (const char* request :
             {"AT*ANDHCP?", "AT*ANIP?", "AT*AGSSID?", "ATS3003?", "ATS3031?", "ATS5000?", "ATS5001?",
              "ATS5002?", "ATS5003?", "AT*AMTL?", "AT*AGUN?", "AT*AGAM?", "AT*AMRD?", "AT*AGCL?", "AT*AGEM?",
              "AT*AGRTE?", "AT*ACCB?", "AT*AILTI?", "AT*AILVI?"})
            m_module.answer(QByteArray(request) + "\r\n", "\r\nOK\r\n");
        m_module.answer("AT*ADRDRP=0\r", "\r\nOK\r\n");
    }

    // Whether `sent` had gone out, or waited in the port to go out, when a timer of this
    // thread started now fires, ten times the old fixed wait of a step (the short pause
    // between steps) later:
    // a step that went on after its fixed wait (its timer started before this one) had
    // written it by then, however slow the machine.
    bool sentBeforeTheOldWaitEnded(const QByteArray& sent)
    {
        int iSent = -1;
        QTimer::singleShot(10 * ZqaShortWaits::kStepPauseMs, Qt::PreciseTimer, m_port.get(),
                           [&] { iSent = m_module.received().contains(sent) || m_port->bytesToWrite() > 0; });
        EXPECT_TRUE(waitFor([&] { return iSent >= 0; }));
        return iSent == 1;
    }

    ZQAScriptedModule m_module;
};

TEST_F(ZQAScriptedRoad, ImmediateOkToAnUploadIsAFailure)
{
    m_module.answer("AT*AFUUL=certif.pem,3,0\r", "\r\nOK\r\n");
    startScripted();
    QStringList values = unchangedValues();
    values[25] = writeFile("c.pem", "abc");
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_FALSE(m_result);
    EXPECT_EQ(QStringList{"DCT_MOT_WRITING_FILE"}, m_errors);
    EXPECT_FALSE(m_module.received().contains(QByteArray::fromHex("01"
                                                                  "01"
                                                                  "FE")));
}

TEST_F(ZQAScriptedRoad, EmptyReadBackIsNoMatch)
{
    m_module.answer("AT*AGSSID=0,\"Shop\",1\r", "\r\nOK\r\n");
    m_module.answer("AT*AGSSID?\r\n", "\r\n*AGSSID:\r\nOK\r\n");
    startScripted();
    QStringList values = unchangedValues();
    values[2] = "0,\"Shop\"";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_FALSE(m_result);
    EXPECT_EQ(QStringList{"AT write error: *AGSSID=0,\"Shop\""}, m_errors);
    // Read back once and ten times again.
    EXPECT_EQ(11, m_module.received().count("AT*AGSSID?\r\n"));
}

// A write counts only when the module reads back what was written, in its own normal
// form (numbers by value, texts by their characters); a part of it is no read-back.
TEST_F(ZQAScriptedRoad, ReadBackMustEqualTheWrittenValue)
{
    m_module.answer("AT*AMTL=4545,1,1\r", "\r\nOK\r\n");
    m_module.answer("AT*AMTL?\r\n", "\r\n*AMTL:45,1\r\nOK\r\n");
    m_module.answer("AT*AGUN=\"Jo\\22\",1\r", "\r\nOK\r\n");
    m_module.answer("AT*AGUN?\r\n", "\r\n*AGUN:0,\"Jo\\22\"\r\nOK\r\n");
    startScripted();
    QStringList values = unchangedValues();
    values[15] = "\"Jo\"\"";
    values[16] = "4545,1";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_FALSE(m_result);
    EXPECT_EQ(QStringList{"AT write error: *AMTL=4545,1"}, m_errors);
    EXPECT_EQ(11, m_module.received().count("AT*AMTL?\r\n"));
    // The user name's read-back matched at once.
    EXPECT_EQ(1, m_module.received().count("AT*AGUN?\r\n"));
}

TEST_F(ZQAScriptedRoad, ReadBackInTheModulesNormalFormMatches)
{
    m_module.answer("AT*AMTL=04545,1,1\r", "\r\nOK\r\n");
    m_module.answer("AT*AMTL?\r\n", "\r\n*AMTL:4545,1\r\n\r\nOK\r\n");
    startScripted();
    QStringList values = unchangedValues();
    values[16] = "04545,1";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
    EXPECT_EQ(1, m_module.received().count("AT*AMTL?\r\n"));
}

TEST_F(ZQAScriptedRoad, ModuleErrorEndsTheWriteWithItsLabel)
{
    m_module.answer("AT*AGSSID=0,\"Shop\",1\r", "\r\nERROR\r\n");
    startScripted();
    QStringList values = unchangedValues();
    values[2] = "0,\"Shop\"";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_FALSE(m_result);
    EXPECT_EQ(QStringList{"DCT_MOT_NETWORK_NAME_SSID"}, m_errors);
    EXPECT_TRUE(
        m_module.received().endsWith(QByteArray("AT*ADDM") + QByteArray::fromHex("FFFF2D0204F08B21FFFFFF")));
}

// A read answer that never ends: the bytes that came and the error text it gives.
struct EndlessAnswer
{
    const char* pcRow;
    QByteArray request;
    QByteArray reply;
    const char* error;
};

void PrintTo(const EndlessAnswer& row, std::ostream* os)
{
    *os << row.pcRow;
}

class ZQAScriptedEndlessAnswer : public ZQAScriptedRoad, public ::testing::WithParamInterface<EndlessAnswer>
{
};

TEST_P(ZQAScriptedEndlessAnswer, GarbageAndMissingAnswersFailTheRead)
{
    const EndlessAnswer& row = GetParam();
    // The address answer and the refusal come at once; the row's answer never ends. Every
    // answer that comes has the whole bound (600 ms, thirty times the old wait), also on a
    // stalled machine. Nothing more comes after the one that never ends: the quiet the line
    // must keep before the next request is short.
    m_waits->answerTimeOutMs = 600;
    m_module.answer(row.request, row.reply);
    m_module.answer("AT*AGSSID?\r\n", "\r\nERROR\r\n");
    answerOtherReads();
    startScripted();
    m_control->setDrainQuietMs(100);
    ASSERT_TRUE(read());
    EXPECT_FALSE(m_result);
    EXPECT_EQ("0012F30000AA", m_values.value(23));
    EXPECT_FALSE(m_values.contains(0));
    EXPECT_FALSE(m_values.contains(3));
    // Each failed read says which and why; the others got a bare OK.
    QStringList others = m_errors;
    for (const char* error : {row.error, "AT read error: *AGSSID"})
        EXPECT_EQ(1, others.removeAll(error)) << error << "\n" << m_errors.join("\n").toStdString();
    EXPECT_EQ(18, others.size());
    for (const QString& error : others)
        EXPECT_TRUE(QRegularExpression("^AT read error: (\\*A|ATS)[A-Z0-9]+: answer without a value$")
                        .match(error)
                        .hasMatch())
            << error.toStdString();
    EXPECT_EQ(1, m_log.count("no complete answer within 600 ms")) << m_log.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ZQAScriptedEndlessAnswer,
    ::testing::Values(EndlessAnswer{"GarbageBeforeAnUnendedFinalLine", "AT*ANIP?\r\n",
                                    QByteArray("\x80\xfe\r\nOK", 6),
                                    "AT read error: *ANIP: no complete answer within 600 ms"},
                      EndlessAnswer{"ValueLineWithoutFinalLine", "AT*AILVI?\r\n",
                                    "\r\n*AILVI:\"connectBlue\"\r\n",
                                    "AT read error: *AILVI: no complete answer within 600 ms"}),
    [](const ::testing::TestParamInfo<EndlessAnswer>& info) { return std::string(info.param.pcRow); });

// An answer later than the step's old fixed wait, within the bound, is the answer to its
// own request; the next request goes out only then and is judged by its own answer.
TEST_F(ZQAScriptedRoad, LateReadAnswerCountsForItsOwnRequest)
{
    m_module.hold("AT*ANDHCP?\r\n", "\r\n*ANDHCP:1\r\nOK\r\n");
    m_module.answer("AT*ANIP?\r\n", "\r\n*ANIP:10.0.0.5,255.255.255.0,10.0.0.1\r\nOK\r\n");
    answerOtherReads();
    startScripted();
    m_control->WifiReadParam();
    ASSERT_TRUE(waitFor([&] { return m_module.heldCount() == 1; }));
    EXPECT_FALSE(sentBeforeTheOldWaitEnded("AT*ANIP?")) << m_log.join("\n").toStdString();
    m_module.release();
    ASSERT_TRUE(waitFor([&] { return m_done == 1; }));
    EXPECT_EQ("1", m_values.value(24));
    EXPECT_EQ("10.0.0.5", m_values.value(0));
    EXPECT_EQ("255.255.255.0", m_values.value(1));
    EXPECT_EQ("10.0.0.1", m_values.value(2));
    EXPECT_TRUE(m_control->readLines().contains("AT*ANDHCP=1,1"));
    EXPECT_TRUE(m_control->readLines().contains("AT*ANIP=10.0.0.5,255.255.255.0,10.0.0.1,1"));
    EXPECT_EQ(1, m_module.received().count("AT*ANIP?\r\n"));
}

// Event lines the module sends of its own between the lines of an answer are no part of
// the value: the register and the network name read as the module holds them; a register
// answered with two value lines fails with a text.
TEST_F(ZQAScriptedRoad, UnsolicitedLinesAreNoPartOfTheValue)
{
    m_module.answer("ATS3003?\r\n", "\r\n+UUWLD:0,0\r\n+UUNERR:1\r\n100\r\nOK\r\n");
    m_module.answer("AT*AGSSID?\r\n", "\r\n+UUWLD:0,0\r\n*AGSSID:0,\"Shop\"\r\n+UUNERR:1\r\nOK\r\n");
    m_module.answer("ATS3031?\r\n", "\r\n7\r\n8\r\nOK\r\n");
    answerOtherReads();
    startScripted();
    ASSERT_TRUE(read());
    EXPECT_EQ("100", m_values.value(4));
    EXPECT_EQ("Shop", m_values.value(3));
    EXPECT_FALSE(m_values.contains(5));
    EXPECT_TRUE(m_errors.contains("AT read error: ATS3031: answer of more than one line"))
        << m_errors.join("\n").toStdString();
    EXPECT_TRUE(m_control->readLines().contains("AT*AGSSID=0,\"Shop\",1"));
}

// A bound that is no number is refused with a log line: the default bound (2 s) holds,
// and an answer later than the step's old wait still counts for its own request.
TEST_F(ZQAScriptedRoad, AnswerBoundThatIsNoNumberKeepsTheDefault)
{
    m_waits->answerTimeOutText = "2s";
    m_module.hold("AT*ANDHCP?\r\n", "\r\n*ANDHCP:1\r\nOK\r\n");
    m_module.answer("AT*ANIP?\r\n", "\r\n*ANIP:10.0.0.5,255.255.255.0,10.0.0.1\r\nOK\r\n");
    answerOtherReads();
    startScripted();
    EXPECT_TRUE(s_traces.filter("ATCmdAnswerTimeOut").size() == 1) << s_traces.join("\n").toStdString();
    m_control->WifiReadParam();
    ASSERT_TRUE(waitFor([&] { return m_module.heldCount() == 1; }));
    EXPECT_FALSE(sentBeforeTheOldWaitEnded("AT*ANIP?"));
    m_module.release();
    ASSERT_TRUE(waitFor([&] { return m_done == 1; }));
    EXPECT_EQ("1", m_values.value(24));
    EXPECT_EQ("10.0.0.5", m_values.value(0));
}

// A write answered late is sent once and counts; its read-back and the next write are
// judged by their own answers, never by the late one.
TEST_F(ZQAScriptedRoad, LateWriteAnswerIsNeitherRepeatedNorTakenForTheNext)
{
    m_module.hold("AT*AGSSID=0,\"Shop\",1\r", "\r\nOK\r\n");
    m_module.answer("AT*AGSSID?\r\n", "\r\n*AGSSID:0,\"Shop\"\r\nOK\r\n");
    m_module.answer("AT*AMTL=4545,1,1\r", "\r\nOK\r\n");
    m_module.answer("AT*AMTL?\r\n", "\r\n*AMTL:4545,1\r\nOK\r\n");
    startScripted();
    QStringList values = unchangedValues();
    values[2] = "0,\"Shop\"";
    values[16] = "4545,1";
    m_control->WifiWriteParam(values);
    ASSERT_TRUE(waitFor([&] { return m_module.heldCount() == 1; }));
    EXPECT_FALSE(sentBeforeTheOldWaitEnded("AT*AGSSID?"));
    m_module.release();
    ASSERT_TRUE(waitFor([&] { return m_done == 1; }));
    EXPECT_TRUE(m_result) << m_errors.join("|").toStdString();
    EXPECT_TRUE(m_errors.isEmpty());
    EXPECT_EQ(1, m_module.received().count("AT*AGSSID=0,\"Shop\",1\r"));
    EXPECT_EQ(1, m_module.received().count("AT*AGSSID?\r\n"));
    EXPECT_EQ(1, m_module.received().count("AT*AMTL=4545,1,1\r"));
    EXPECT_EQ(1, m_module.received().count("AT*AMTL?\r\n"));
}

// A write whose answer never ends within the bound fails with its time-out text; nothing
// after it is written and nothing counts as done.
TEST_F(ZQAScriptedRoad, WriteWithoutFinalLineFailsWithItsTimeOut)
{
    // The write's wait is tried again until its repeats are used up, each for the whole
    // bound: a short one, as that final line never comes. The address answer before it
    // comes at once and has the read's longer wait, also on a stalled machine.
    m_waits->answerTimeOutMs = 40;
    m_waits->readPauseMs = 600;
    // The value line comes, the final line never does.
    m_module.answer("AT*AGSSID=0,\"Shop\",1\r", "\r\n*AGSSID:0");
    startScripted();
    QStringList values = unchangedValues();
    values[2] = "0,\"Shop\"";
    values[16] = "4545,1";
    ASSERT_TRUE(run([&] { m_control->WifiWriteParam(values); }));
    EXPECT_FALSE(m_result);
    EXPECT_EQ(QStringList{"Write parameters timeout: *AGSSID = 0,\"Shop\""}, m_errors);
    EXPECT_TRUE(m_log.contains("no complete answer within 40 ms"));
    // The first wait and its ten repeats each ended on the bound.
    EXPECT_EQ(11, m_log.filter(QRegularExpression("^no (complete )?answer within 40 ms$")).size())
        << m_log.join("\n").toStdString();
    EXPECT_FALSE(m_module.received().contains("AT*AGSSID?"));
    EXPECT_FALSE(m_module.received().contains("AMTL"));
}
} // namespace ZQAWirelessControlTest
