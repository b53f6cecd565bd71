#include "CKNestConnection.h"
#include "CKNestLib.h"
#include "CKNestSerialPortThread.h"
#include "DockAppTest.h"
#include "DockLogCapture.h"
#include "DockSimulatorProcess.h"
#include "GenericDomainAdministrator.h"
#include "PseudoTerminal.h"
#include "YarvSession.h"
#include "YarvStack.h"
#include "kNestLib.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#ifdef OVIK_DOCK_SIM

namespace
{

constexpr quint32 kFirmwareBlock = 0x1FFF8;
// The longest a request may block before the test calls it hung.
constexpr qint64 kBoundMs = 90000;
// The period of the runtime's clock (DockAppTest starts it with 10 ms).
constexpr int kTickMs = 10;
// How long a boot request waits for its answer, live (1500 ms).
constexpr int kLiveBootTimeoutMs = YarvStackImplementationPkg::YarvSession::BOOT_TIMEOUT;
// The same where no answer is to come.
constexpr int kSilentBootTimeoutMs = 500;
// The same for a tool that answers, then falls silent: its two sends give a request up
// only after 600 ms, well past the few milliseconds an answer takes.
constexpr int kFallingSilentBootTimeoutMs = 300;

int countThreads()
{
    return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The configuration memory the simulated tool starts with.
quint8 configurationByte(int i)
{
    return static_cast<quint8>((i * 7 + 3) & 0xFF);
}

QByteArray toolMemory()
{
    QByteArray text = "[tool]\ndevice-type=8001\ndevice-id=5678\naddress=02\nalp-version=0002\n"
                      "dlp-version=0604\nllp-version=1F83\nmax-gic-length=128\nboot-loader=1.2.3\n"
                      "hardware-type=05\nsync-options=0008\n[references]\n20 group=0: 0000\n"
                      "65 group=0: 0003\n199 group=0: 0010\n"
                      "201 group=0: 0004 0000 0007 0000 5700 0000 0000 0000\n[checksums]\n"
                      "[bank 0]\n0001FFF8: 04 00 07 00 2A 00 03 00\n[bank 1]\n";
    for (int line = 0; line < 2048 / 16; ++line)
    {
        text += QByteArray::number(kConfiguration + 16 * line, 16).toUpper() + ":";
        for (int i = 0; i < 16; ++i)
            text += ' ' + QByteArray::number(configurationByte(16 * line + i) + 0x100, 16).right(2).toUpper();
        text += '\n';
    }
    return text;
}

// The bytes of one 16-byte line of bank 1 as the simulator keeps them in its file.
QByteArray memoryLine(const QString& file, quint32 address)
{
    QFile memory(file);
    if (!memory.open(QIODevice::ReadOnly))
        return {};
    bool inBank1 = false;
    const QByteArray key = QByteArray::number(address, 16).toUpper().rightJustified(8, '0') + ":";
    while (!memory.atEnd())
    {
        const QByteArray line = memory.readLine().trimmed();
        if (line.startsWith('['))
            inBank1 = line == "[bank 1]";
        else if (inBank1 && line.startsWith(key))
            return QByteArray::fromHex(line.mid(key.size()).replace(' ', ""));
    }
    return {};
}

using Simulator = DockSimulatorProcess;

// One dock connection as the application makes it, on the simulator's pty.
class DockLinkOverSimulator : public DockAppTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DockAppTest::SetUp());
        for (const QString& table : QDir(OVIK_ASSETS "/yarv").entryList({"*.xml"}))
            QFile::copy(OVIK_ASSETS "/yarv/" + table, m_app.path() + "/yarv/" + table);
        m_memory = m_app.path() + "/tool-memory.txt";
        QFile memory(m_memory);
        ASSERT_TRUE(memory.open(QIODevice::WriteOnly));
        memory.write(toolMemory());
        // The live settings, but each case's connection ends with it, without the wait
        // for the tool's reset timer.
        kNestLib_ImplementationPkg::kNestLib::StackSettings settings;
        settings.terminationWaitMs = 0;
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
    }
    void TearDown() override
    {
        m_connection.reset();
        m_sim.reset();
        DockAppTest::TearDown();
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(
            kNestLib_ImplementationPkg::kNestLib::StackSettings());
    }

    // Starts the simulator with `faults` and a connection on it.
    void start(const QStringList& faults = {})
    {
        m_sim.reset(new Simulator(QStringList{"--memory", m_memory, "--log", m_memory + ".log"} + faults));
        ASSERT_FALSE(m_sim->path().isEmpty());
        connectTo(m_sim->path());
    }
    // Starts a connection on the port at `sPath`; the threads counted before it are the baseline.
    void connectTo(const QString& sPath)
    {
        m_baseline = countThreads();
        auto* port = new QSerialPort(sPath);
        m_connection.reset(new CKNestConnection(nullptr, sPath, true, port, DEVICE_TYPE_DOCK_CONNECTION));
        m_connection->setToolSideSetup(m_toolSideSetup);
        port->moveToThread(m_connection.get());
        m_statuses.reset(
            new QSignalSpy(m_connection.get(), &CKNestConnection::sig_kNestYarvDeviceStatusReported));
        m_connection->start();
        m_connection->setPriority(QThread::HighPriority);
    }
    // The connections made from here on send a request at most `iRetries` times in
    // place of the live 14, each boot request waiting `iBootTimeoutMs` for an answer (the
    // live 1500 ms unless given: less only where the answers that are to come keep a wide
    // margin to the last send's end), and end without
    // the wait for the tool's reset timer (link time-out 0, not 2500).
    void sendAtMost(int iRetries, int iBootTimeoutMs = kLiveBootTimeoutMs)
    {
        m_iRetries = iRetries;
        m_iBootTimeoutMs = iBootTimeoutMs;
        kNestLib_ImplementationPkg::kNestLib::StackSettings settings;
        settings.transactionRetries = iRetries;
        if (iBootTimeoutMs != kLiveBootTimeoutMs)
        {
            settings.bootTimeoutMs = iBootTimeoutMs;
            settings.bootWriteTimeoutMs = YarvStackImplementationPkg::YarvSession::BOOT_WRITE_TIMEOUT;
        }
        settings.linkTimeoutMs = 0;
        settings.terminationWaitMs = 0;
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
    }
    bool waitStatus(int status)
    {
        return QTest::qWaitFor(
            [&]
            {
                for (const QList<QVariant>& signal : *m_statuses)
                    if (signal.at(0).toInt() == status)
                        return true;
                return false;
            },
            kGenerousMs);
    }
    // Ends the connection as the application does; every thread it started ends.
    bool stop()
    {
        m_connection->quit();
        const bool ended = m_connection->wait(kGenerousMs);
        m_statuses.reset();
        m_connection.reset();
        return ended && QTest::qWaitFor([&] { return countThreads() <= m_baseline; }, kGenerousMs);
    }

    // What a transfer asks once the tool is reported (boot options, synchronisation,
    // then the firmware block), against a tool that stops answering: the first request
    // that gets no answer fails within a bound, which ends Read and Write, and the GUI
    // thread is free again. The stall is printed (the stack's time-outs set it; this is
    // not a speed check).
    void expectBoundedFailure(const char* sWhat, bool bSyncAnswered)
    {
        ASSERT_TRUE(waitStatus(1));
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(m_connection->sendSetBootOptions(true), 0);
        const int iSync = m_connection->sendGetSync(2);
        qint64 stallMs = clock.restart();
        const char* pcRequest = "synchronisation";
        if (bSyncAnswered)
        {
            EXPECT_EQ(iSync, 0);
            quint8 block[128];
            EXPECT_EQ(m_connection->ReadBank(2, 0, kFirmwareBlock, 8, block), DEVICE_RW_ERROR);
            stallMs = clock.restart();
            pcRequest = "ReadBank";
        }
        else
        {
            EXPECT_EQ(iSync, -1);
        }
        // Minutes would be a hung transfer; the stack gives up well within this.
        EXPECT_LT(stallMs, kBoundMs);
        // Not before each of its sends waited out the boot requests' time-out (less one
        // tick of the runtime's clock).
        EXPECT_GE(stallMs, m_iRetries * m_iBootTimeoutMs - kTickMs);
        std::fprintf(stderr, "GUI stall against %s: the failing %s took %lld ms\n", sWhat, pcRequest,
                     static_cast<long long>(stallMs));
        // The event loop runs again at once.
        bool bRan = false;
        QTimer::singleShot(0, [&] { bRan = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return bRan; }, kGenerousMs));
    }

    QString m_memory;
    std::unique_ptr<Simulator> m_sim;
    std::unique_ptr<CKNestConnection> m_connection;
    std::unique_ptr<QSignalSpy> m_statuses;
    std::function<void(CKNestLib*)> m_toolSideSetup;
    int m_iRetries = 14;
    int m_iBootTimeoutMs = kLiveBootTimeoutMs;
    int m_baseline = 0;
};

} // namespace

TEST_F(DockLinkOverSimulator, ConnectsReadsAndWritesTheToolThenEndsEveryThread)
{
    DockLogCapture log;
    // The settings the tool side's stack builds the connection with.
    struct Settings
    {
        std::atomic<int> retries{0};
        std::atomic<int> linkTimeoutMs{0};
        std::atomic<int> linkPeriodMs{0};
        std::atomic<int> bootTimeoutMs{0};
        std::atomic<int> bootWriteTimeoutMs{0};
    };
    const auto built = std::make_shared<Settings>();
    m_toolSideSetup = [built](CKNestLib* pLib)
    {
        const auto* administrator = pLib->getItsYarvStack()->getItsGenericDomainAdministrator();
        built->retries = administrator->getTransactionRetries();
        built->linkTimeoutMs = administrator->getLinkTimeout();
        built->linkPeriodMs = administrator->getLinkPeriod();
        built->bootTimeoutMs = administrator->getBootTimeout();
        built->bootWriteTimeoutMs = administrator->getBootWriteTimeout();
    };
    start();
    ASSERT_TRUE(waitStatus(1)) << m_sim->path().toStdString();
    EXPECT_EQ(built->retries, 14);
    EXPECT_EQ(built->linkTimeoutMs, 2500);
    EXPECT_EQ(built->linkPeriodMs, 300);
    // The sessions keep their own boot waits (1500 and 5000 ms).
    EXPECT_EQ(built->bootTimeoutMs, -1);
    EXPECT_EQ(built->bootWriteTimeoutMs, -1);
    EXPECT_EQ(m_statuses->count(), 1);
    EXPECT_FALSE(m_connection->isWaitingDeviceStatus());
    EXPECT_TRUE(m_connection->IsConnected());
    ASSERT_NE(m_connection->getSerialPortThread(), nullptr);
    EXPECT_TRUE(m_connection->getSerialPortThread()->isRunning());

    // What the transfers send when the tool connects.
    EXPECT_EQ(m_connection->sendSetBootOptions(true), 0);
    EXPECT_EQ(m_connection->sendGetSync(2), 0);

    // The firmware version bytes of bank 0.
    quint8 firmware[8] = {};
    ASSERT_EQ(m_connection->ReadBank(2, 0, kFirmwareBlock, 8, firmware), DEVICE_RW_OK);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(firmware), 8), QByteArray::fromHex("040007002a000300"));

    // The main board's boot-loader version: the long form is the answer's six data
    // bytes, the short form the three version numbers, without the command's echo.
    QByteArray bootLoader;
    ASSERT_TRUE(m_connection->ReadBootLoaderVersion(2, bootLoader, true));
    EXPECT_EQ(bootLoader, QByteArray::fromHex("0001020305cc"));
    QByteArray shortForm;
    ASSERT_TRUE(m_connection->ReadBootLoaderVersion(2, shortForm, false));
    EXPECT_EQ(shortForm, QByteArray::fromHex("010203"));
    EXPECT_TRUE(
        log.contains("CKNestConnection::ReadBootLoaderVersion() : ok for  \"main board\"  - version :  "
                     "\"010203\""));

    // The configuration memory: 2048 bytes of bank 1 in blocks of 128.
    std::vector<quint8> configuration(2048);
    for (quint32 at = 0; at < 2048; at += 128)
        ASSERT_EQ(m_connection->ReadBank(2, 1, kConfiguration + at, 128, configuration.data() + at),
                  DEVICE_RW_OK)
            << at;
    for (int i = 0; i < 2048; ++i)
        ASSERT_EQ(configuration[i], configurationByte(i)) << i;

    // A write of one block, read back and kept by the tool; its neighbours unchanged.
    std::vector<quint8> pattern(128);
    for (int i = 0; i < 128; ++i)
        pattern[i] = static_cast<quint8>(configuration[256 + i] ^ (0xA5 + i));
    ASSERT_EQ(m_connection->WriteBank(2, kConfiguration + 256, 128, pattern.data()), DEVICE_RW_OK);
    std::vector<quint8> back(384);
    for (quint32 at = 0; at < 384; at += 128)
        ASSERT_EQ(m_connection->ReadBank(2, 1, kConfiguration + 128 + at, 128, back.data() + at),
                  DEVICE_RW_OK);
    EXPECT_EQ(std::vector<quint8>(back.begin() + 128, back.begin() + 256), pattern);
    EXPECT_EQ(std::vector<quint8>(back.begin(), back.begin() + 128),
              std::vector<quint8>(configuration.begin() + 128, configuration.begin() + 256));
    EXPECT_EQ(std::vector<quint8>(back.begin() + 256, back.end()),
              std::vector<quint8>(configuration.begin() + 384, configuration.begin() + 512));
    ASSERT_TRUE(m_sim->sync());
    EXPECT_EQ(memoryLine(m_memory, kConfiguration + 256),
              QByteArray(reinterpret_cast<const char*>(pattern.data()), 16));

    EXPECT_TRUE(log.contains("\"kNest PC=>TOOL : ffff"));
    EXPECT_TRUE(log.contains("\"kNest TOOL=>PC : ffff"));
    EXPECT_TRUE(log.contains("CKNestConnection::ReadBank() : ok"));

    // Quitting with the tool connected: the tool side only logs the disconnect.
    EXPECT_TRUE(stop());
    EXPECT_TRUE(log.contains("CKNestLib::reportYarvDeviceStatus() : destroying..."));
}

TEST_F(DockLinkOverSimulator, AHangUpFailsTheRequestAndReportsTheToolGone)
{
    start({"--fault", "hangup:40"});
    ASSERT_TRUE(waitStatus(1));
    Enum_DeviceRwResult result = DEVICE_RW_OK;
    quint8 block[128];
    for (int i = 0; i < 200 && result == DEVICE_RW_OK; ++i)
        result = m_connection->ReadBank(2, 1, kConfiguration, 128, block);
    EXPECT_EQ(result, DEVICE_RW_ERROR);
    // The tool side reports the tool gone; the unregistering reports it once more.
    EXPECT_TRUE(waitStatus(5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_statuses->count() >= 3; }, kGenerousMs));
    EXPECT_FALSE(m_connection->IsConnected());
    EXPECT_EQ(m_connection->ReadBank(2, 1, kConfiguration, 128, block), DEVICE_RW_ERROR);
    EXPECT_TRUE(stop());
}

TEST_F(DockLinkOverSimulator, ASilentToolFailsTheRequest)
{
    sendAtMost(2, kFallingSilentBootTimeoutMs);
    start({"--fault", "mute:30"});
    ASSERT_TRUE(waitStatus(1));
    Enum_DeviceRwResult result = DEVICE_RW_OK;
    quint8 block[128];
    for (int i = 0; i < 50 && result == DEVICE_RW_OK; ++i)
        result = m_connection->ReadBank(2, 1, kConfiguration, 128, block);
    // The stack gives up after its resends: the request fails, it does not hang.
    EXPECT_EQ(result, DEVICE_RW_ERROR);
    EXPECT_TRUE(stop());
}

#endif

#ifdef OVIK_DOCK_SIM
// Nobody on the line: the tool side runs on the port and ends with the connection.
TEST_F(DockLinkOverSimulator, APortWithoutAToolEndsEveryThread)
{
    PseudoTerminal silent;
    ASSERT_FALSE(silent.slavePath().isEmpty());
    connectTo(silent.slavePath());
    // The serial connection is registered: the stack runs on the port.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            auto* thread = qobject_cast<CKNestSerialPortThread*>(m_connection->getSerialPortThread());
            return thread != nullptr && thread->isRegistered();
        },
        kGenerousMs));
    EXPECT_TRUE(stop());
}
#endif

#ifdef OVIK_DOCK_SIM
// What a Read asks of the dock in one go on the GUI thread (boot options, sync, the
// firmware block, the boot-loader version, the configuration memory in 16 blocks),
// against the simulator paced at 57600 baud: the stall is printed, not checked.
TEST_F(DockLinkOverSimulator, AWholeReadOfThePacedToolPrintsItsStall)
{
    start({"--pace"});
    ASSERT_TRUE(waitStatus(1));
    QElapsedTimer clock;
    clock.start();
    qint64 longestMs = 0;
    auto request = [&](bool bOk)
    {
        EXPECT_TRUE(bOk);
        longestMs = qMax(longestMs, clock.restart());
    };
    QElapsedTimer whole;
    whole.start();
    request(m_connection->sendSetBootOptions(true) == 0);
    request(m_connection->sendGetSync(2) == 0);
    quint8 firmware[8] = {};
    request(m_connection->ReadBank(2, 0, kFirmwareBlock, 8, firmware) == DEVICE_RW_OK);
    QByteArray bootLoader;
    request(m_connection->ReadBootLoaderVersion(2, bootLoader, true));
    std::vector<quint8> configuration(2048);
    for (quint32 at = 0; at < 2048; at += 128)
        request(m_connection->ReadBank(2, 1, kConfiguration + at, 128, configuration.data() + at) ==
                DEVICE_RW_OK);
    const qint64 wholeMs = whole.elapsed();
    for (int i = 0; i < 2048; ++i)
        ASSERT_EQ(configuration[i], configurationByte(i)) << i;
    std::fprintf(stderr, "GUI stall of a whole Read at 57600 baud: %lld ms, longest single request %lld ms\n",
                 static_cast<long long>(wholeMs), static_cast<long long>(longestMs));
    EXPECT_TRUE(stop());
}

// The simulator answers the synchronisation and nothing after it.
TEST_F(DockLinkOverSimulator, AToolThatFallsSilentEndsTheTransferInBoundedTime)
{
    sendAtMost(2, kFallingSilentBootTimeoutMs);
    start({"--fault", "mute:1"});
    expectBoundedFailure("a simulator silent after its first answer", true);
    EXPECT_TRUE(stop());
}

// A pseudo-terminal that nobody answers.
TEST_F(DockLinkOverSimulator, APortNobodyAnswersEndsTheTransferInBoundedTime)
{
    PseudoTerminal silent;
    ASSERT_FALSE(silent.slavePath().isEmpty());
    sendAtMost(2, kSilentBootTimeoutMs);
    connectTo(silent.slavePath());
    expectBoundedFailure("a port nobody answers", false);
    EXPECT_TRUE(stop());
}
#endif
