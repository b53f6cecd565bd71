#include "CKNestSerialPortThread.h"
#include "CKNestLib.h"
#include "DockLogCapture.h"
#include "DockSimulatorProcess.h"
#include "PseudoTerminal.h"
#include "ThreadCpuTime.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace
{

// The link layer's receive side: what the serial thread hands over.
class RecordingCallback : public YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback
{
public:
    void connectionLost(int) override {}
    void communicationError(int) override {}
    void bytesReceived(const uint8_t* bytes, uint16_t length) override
    {
        frames.append(QByteArray(reinterpret_cast<const char*>(bytes), length));
    }
    uint16_t identity(uint16_t value) override { return value; }

    QList<QByteArray> frames;
};

// A tool side whose registration returns the recording callback.
class RecordingLib : public CKNestLib
{
public:
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
    registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection,
                                   uint8_t mode, uint16_t deviceType) override
    {
        registered = connection;
        this->mode = mode;
        this->deviceType = deviceType;
        return &callback;
    }
    void unregisterEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection*) override
    {
        ++unregistered;
    }

    RecordingCallback callback;
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* registered = nullptr;
    int mode = -1;
    int deviceType = -1;
    int unregistered = 0;
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

const QByteArray bootBanner = "\r\nBoot-Loader Start\r\n";
const QByteArray appBanner = "\r\nAppli Start\r\n";
const QByteArray frameA = hex("ffff33010203ff01a1b2ffffff");
const QByteArray frameB = hex("ffff2d0a0b0cffffff");

struct SplitCase
{
    const char* name;
    QList<QByteArray> reads;
    QList<QByteArray> frames;
    QByteArray pending;
};

class SplitterTest : public ::testing::Test
{
protected:
    SplitterTest() : thread(nullptr, "none", nullptr, &lib, true, DEVICE_TYPE_DOCK_CONNECTION)
    {
        thread.registerConnection();
    }
    RecordingLib lib;
    CKNestSerialPortThread thread;
};

} // namespace

TEST(CKNestSerialPortThread, RegistersInItsModeAndUnregistersOnce)
{
    RecordingLib lib;
    CKNestSerialPortThread thread(nullptr, "none", nullptr, &lib, true, DEVICE_TYPE_DOCK_CONNECTION);
    DockLogCapture log;
    thread.registerConnection();
    ASSERT_NE(lib.registered, nullptr);
    EXPECT_EQ(lib.mode, 1);
    EXPECT_EQ(lib.deviceType, 0x8003);
    thread.registerConnection();
    EXPECT_TRUE(log.contains("callback is already registered"));

    thread.unregisterConnection();
    thread.unregisterConnection();
    EXPECT_EQ(lib.unregistered, 1);
    EXPECT_TRUE(log.contains("m_pKNestLib/m_pCallback is NULL"));

    // Unregistered: frames are dropped, never handed to the link layer.
    thread.processBytes(frameA);
    EXPECT_TRUE(lib.callback.frames.isEmpty());
    EXPECT_TRUE(log.contains(": packetReceived error : kNest not connected"));
    // No port running: nothing is written, through the connection the stack holds too.
    uint8_t bytes[3] = {1, 2, 3};
    EXPECT_FALSE(thread.packetTransmit(bytes, 3));
    EXPECT_FALSE(lib.registered->packetTransmit(bytes, 3));
}

TEST(CKNestSerialPortThread, TheConnectionTheStackHoldsOutlivesTheThreadObject)
{
    RecordingLib lib;
    auto* thread =
        new CKNestSerialPortThread(nullptr, "none", nullptr, &lib, true, DEVICE_TYPE_DOCK_CONNECTION);
    thread->registerConnection();
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* held = lib.registered;
    ASSERT_NE(held, nullptr);
    delete thread;
    // A layer that writes after the thread object is gone reaches nothing.
    uint8_t bytes[3] = {1, 2, 3};
    EXPECT_FALSE(held->packetTransmit(bytes, 3));
}

TEST_F(SplitterTest, FramesAndStartLinesAreFoundInMergedAndCutReads)
{
    const QList<SplitCase> cases = {
        {"one frame", {frameA}, {frameA}, {}},
        {"two frames in one read", {frameA + frameB}, {frameA, frameB}, {}},
        {"frame cut in two", {frameA.left(5), frameA.mid(5)}, {frameA}, {}},
        {"frame cut in its trailer", {frameA.left(frameA.size() - 2), frameA.right(2)}, {frameA}, {}},
        {"lone marker after a frame", {frameA + hex("ff"), frameB.mid(1)}, {frameA, frameB}, {}},
        {"frame byte by byte",
         []
         {
             QList<QByteArray> reads;
             for (char c : frameB)
                 reads.append(QByteArray(1, c));
             return reads;
         }(),
         {frameB},
         {}},
        {"no trailer yet", {frameA.left(8)}, {}, frameA.left(8)},
        {"boot-loader banner", {bootBanner}, {}, {}},
        {"application banner", {appBanner}, {}, {}},
        {"banner cut after its CR", {bootBanner.left(1), bootBanner.mid(1)}, {}, {}},
        {"banner cut in its text", {appBanner.left(7), appBanner.mid(7) + frameA}, {frameA}, {}},
        {"banner then frame in one read", {bootBanner + frameA}, {frameA}, {}},
        {"frame then banner then frame", {frameA + appBanner + frameB}, {frameA, frameB}, {}},
        {"trailer and header run together", {hex("ffffffffff") + frameB.mid(2)}, {frameB}, {}},
        {"stray bytes before a frame", {hex("0102ff03") + frameA}, {frameA}, {}},
        {"stray line end before a frame", {QByteArray("\r\nxy") + frameB}, {frameB}, {}},
    };
    for (const SplitCase& c : cases)
    {
        RecordingLib lib;
        CKNestSerialPortThread thread(nullptr, "none", nullptr, &lib, true, DEVICE_TYPE_DOCK_CONNECTION);
        thread.registerConnection();
        for (const QByteArray& read : c.reads)
            thread.processBytes(read);
        EXPECT_EQ(lib.callback.frames, c.frames) << c.name;
        EXPECT_EQ(thread.pendingBytes(), c.pending) << c.name;
    }
}

TEST_F(SplitterTest, TracesFramesAndNamesDroppedBytes)
{
    DockLogCapture log;
    thread.processBytes(frameA.left(4));
    thread.processBytes(frameA.mid(4) + bootBanner + hex("0102"));
    EXPECT_EQ(lib.callback.frames, QList<QByteArray>{frameA});
    EXPECT_TRUE(log.contains(": buffer completed+prepend"));
    EXPECT_TRUE(log.contains("\"kNest TOOL=>PC : " + frameA.toHex() + "\""));
    EXPECT_TRUE(log.contains(": 'Boot-Loader Start' discarded"));
    EXPECT_TRUE(log.contains(": Buffer to transmit corrupted and trashed:  \"0102\""));
}

// A frame that comes a byte at a time: the lines that keep its beginning show each byte
// once, not the whole beginning again at every read; the trace shows the frame whole.
TEST_F(SplitterTest, KeptBytesAreShownOnceWhenAFrameComesInSmallReads)
{
    DockLogCapture log;
    for (char c : frameA)
        thread.processBytes(QByteArray(1, c));
    EXPECT_EQ(lib.callback.frames, QList<QByteArray>{frameA});
    QByteArray kept;
    for (const QString& line : log.all().filter(": DataRead save frame "))
        kept += line.section('"', 1, 1).toLatin1();
    EXPECT_EQ(kept, frameA.left(frameA.size() - 1).toHex());
    // Lone markers are kept without a line: the header shows with the read that joins
    // the second marker, and again with the byte after it.
    QByteArray joined;
    for (const QString& line : log.all().filter(": buffer completed+prepend"))
        joined += line.section('"', 1, 1).toLatin1();
    EXPECT_EQ(joined, "ffff" + frameA.toHex());
    EXPECT_EQ(log.count("\"kNest TOOL=>PC : " + frameA.toHex() + "\""), 1);
}

TEST_F(SplitterTest, ARunWithoutTrailerNeverReachesTheLinkLayerWhole)
{
    DockLogCapture log;
    QByteArray endless = hex("ffff33");
    endless.append(QByteArray(CKNestSerialPortThread::MAX_FRAME, '\x11'));
    thread.processBytes(endless.left(700));
    thread.processBytes(endless.mid(700));
    EXPECT_TRUE(thread.pendingBytes().isEmpty());
    EXPECT_TRUE(log.contains("frame without trailer trashed"));
    // The next frame is found again.
    thread.processBytes(frameB);
    EXPECT_EQ(lib.callback.frames, QList<QByteArray>{frameB});
}

TEST(CKNestLib, ReportsBecomeSignals)
{
    CKNestLib lib;
    QList<int> statuses;
    QList<QPair<int, int>> tma;
    int finished = 0;
    QObject::connect(&lib, &CKNestLib::sig_YarvDeviceStatusReported, [&](int s) { statuses.append(s); });
    QObject::connect(&lib, &CKNestLib::sig_statusReported, [&](int s, int p) { tma.append({s, p}); });
    QObject::connect(&lib, &CKNestLib::sig_tighteningFinished, [&] { ++finished; });

    lib.reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_CONNECT, "");
    EXPECT_TRUE(lib.isConnected());
    lib.reportYarvDeviceStatus(Enum_DEVICE_STATE_UWB_TRACKER_CONNECT, "");
    EXPECT_TRUE(lib.isConnected());
    lib.reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT, "");
    EXPECT_FALSE(lib.isConnected());
    lib.setDestroying(true);
    lib.reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_CONNECT, "");
    EXPECT_FALSE(lib.isConnected());
    EXPECT_EQ(statuses, (QList<int>{1, 9, 5}));

    lib.reportTMAStatus(Enum_TMA_STATUS_PROGRESS, 40, Enum_TMA_LOAD_NO_ERROR);
    EXPECT_EQ(tma, (QList<QPair<int, int>>{{3, 40}}));

    lib.reportTighteningStatus(12, false);
    lib.reportTighteningStatus(11, true);
    lib.reportTighteningStatus(12, true);
    EXPECT_EQ(finished, 1);
}

#ifdef OVIK_DOCK_SIM
namespace
{
// The frames the simulator took, in the order it took them, as its frame log shows them.
std::vector<std::string> framesTaken(const QString& sLog)
{
    QFile log(sLog);
    std::vector<std::string> frames;
    if (!log.open(QIODevice::ReadOnly))
        return frames;
    for (const QByteArray& line : log.readAll().split('\n'))
    {
        const int at = line.indexOf(" RX ");
        if (at >= 0)
            frames.push_back(QByteArray::fromHex(line.mid(at + 4).trimmed()).toHex().toStdString());
    }
    return frames;
}
} // namespace

// The port closed between two frames: the frame that opens it again and the ones after it
// reach the dock in the order they were written, whether written on the port's thread (as
// the link layer acknowledges a subscription) or on another (as it sends a request).
TEST(CKNestSerialPortThread, FramesAroundAReopenOfThePortLeaveInTheOrderWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sLog = folder.path() + "/frames.log";
    DockSimulatorProcess sim({"--memory", folder.path() + "/tool-memory.txt", "--log", sLog});
    ASSERT_FALSE(sim.path().isEmpty());
    RecordingLib lib;
    auto* port = new QSerialPort(sim.path());
    CKNestSerialPortThread thread(nullptr, sim.path(), port, &lib, true, DEVICE_TYPE_DOCK_CONNECTION);
    port->moveToThread(&thread);
    thread.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isRegistered(); }, 30000));

    const std::vector<std::string> frames = {"ffff33010201ffffff", "ffff33010202ffffff", "ffff33010203ffffff",
                                             "ffff33010204ffffff"};
    auto send = [&thread](const std::string& sFrame)
    {
        QByteArray frame = QByteArray::fromHex(QByteArray::fromStdString(sFrame));
        return thread.packetTransmit(reinterpret_cast<uint8_t*>(frame.data()),
                                     static_cast<uint16_t>(frame.size()));
    };
    DockLogCapture log;
    EXPECT_TRUE(send(frames[0]));
    bool bReopened = false;
    bool bAfter = false;
    QMetaObject::invokeMethod(
        port,
        [&]
        {
            thread.closeComPort();
            bReopened = send(frames[1]);
            bAfter = send(frames[2]);
        },
        Qt::BlockingQueuedConnection);
    EXPECT_TRUE(bReopened);
    EXPECT_TRUE(bAfter);
    EXPECT_TRUE(log.contains("try to reopen port : true"));
    EXPECT_TRUE(send(frames[3]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return framesTaken(sLog).size() >= frames.size(); }, 30000));
    EXPECT_EQ(framesTaken(sLog), frames);
    thread.quit();
    EXPECT_TRUE(thread.wait(30000));
}
#endif

namespace
{
// The thread on a pseudo-terminal's slave end, registered; the test holds the master end,
// the dock's side of the line.
class LineLossTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(pty.slavePath().isEmpty());
        port = new QSerialPort(pty.slavePath());
        thread = std::make_unique<CKNestSerialPortThread>(nullptr, pty.slavePath(), port, &lib, true,
                                                          DEVICE_TYPE_DOCK_CONNECTION);
        port->moveToThread(thread.get());
        thread->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return thread->isRegistered(); }, 30000));
    }
    void TearDown() override
    {
        release();
        thread->quit();
        EXPECT_TRUE(thread->wait(30000));
    }

    bool send(const QByteArray& frame)
    {
        QByteArray bytes = frame;
        return thread->packetTransmit(reinterpret_cast<uint8_t*>(bytes.data()),
                                      static_cast<uint16_t>(bytes.size()));
    }
    // The times the link layer was told the line went (an empty delivery).
    int lossesTold() const { return static_cast<int>(lib.callback.frames.count(QByteArray())); }

    // Keeps the port's thread busy until release(): its event loop, and so its reading of
    // the line, stands still.
    void holdPortThread()
    {
        QMetaObject::invokeMethod(
            port,
            [this]
            {
                std::unique_lock<std::mutex> lock(holdMutex);
                bHeld = true;
                holdChanged.notify_all();
                holdChanged.wait(lock, [this] { return bReleased; });
            },
            Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(holdMutex);
        holdChanged.wait(lock, [this] { return bHeld; });
    }
    void release()
    {
        std::unique_lock<std::mutex> lock(holdMutex);
        bReleased = true;
        holdChanged.notify_all();
    }

    PseudoTerminal pty;
    RecordingLib lib;
    QSerialPort* port = nullptr;
    std::unique_ptr<CKNestSerialPortThread> thread;
    std::mutex holdMutex;
    std::condition_variable holdChanged;
    bool bHeld = false;
    bool bReleased = false;
};

// Frame number i, of a length that varies with it.
QByteArray numberedFrame(int i)
{
    QByteArray frame = hex("ffff33");
    frame += QByteArray(8 + i % 200, char(1 + i % 250));
    frame += QByteArray::number(i);
    return frame + hex("ffffff");
}
} // namespace

// The dock unplugged while the link waits: the link layer is told once, the line is
// closed, and nothing spins until the connection ends; a frame after it is refused without
// opening the port again.
TEST_F(LineLossTest, ALineThatHangsUpIsClosedAndNothingSpinsMeanwhile)
{
    ASSERT_TRUE(send(frameA));
    DockLogCapture log;
    pty.hangUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lossesTold() > 0; }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !thread->isPortOpen(); }, 30000));
    const QStringList spinning = thread_cpu::spinningThreads();
    EXPECT_TRUE(spinning.isEmpty()) << spinning.join("; ").toStdString();
    EXPECT_FALSE(send(frameB));
    EXPECT_FALSE(thread->isPortOpen());
    EXPECT_EQ(lossesTold(), 1);
    EXPECT_EQ(log.count("serial line lost"), 1);
    EXPECT_FALSE(log.contains("try to reopen port"));
    EXPECT_EQ(lib.callback.frames, QList<QByteArray>{QByteArray()});
}

// The line goes under a write while the port's thread cannot read it: the write itself
// tells the link layer, once, with the line's own error; the dock took the frames in the
// order written and nothing after the loss, and the line is closed once the port's thread
// runs again.
TEST_F(LineLossTest, ALineLostUnderAWriteIsToldByTheWrite)
{
    std::atomic<bool> bReading{true};
    QByteArray taken;
    std::mutex takenMutex;
    std::thread dock(
        [&]
        {
            char buffer[512];
            while (bReading)
            {
                pollfd ready = {pty.masterFd(), POLLIN, 0};
                if (poll(&ready, 1, 20) <= 0)
                    continue;
                const ssize_t n = ::read(pty.masterFd(), buffer, sizeof buffer);
                if (n > 0)
                {
                    std::lock_guard<std::mutex> lock(takenMutex);
                    taken.append(buffer, static_cast<int>(n));
                }
            }
        });
    holdPortThread();
    DockLogCapture log;
    // The link layer's thread writes frame after frame until one is refused once the line
    // went (a full line may hold a write back past its wait before).
    QByteArray sent;
    std::atomic<bool> bHungUp{false};
    std::atomic<bool> bRefused{false};
    std::thread link(
        [&]
        {
            for (int i = 0; !bRefused; ++i)
            {
                const QByteArray frame = numberedFrame(i);
                sent += frame;
                bRefused = !send(frame) && bHungUp;
            }
        });
    // Once the dock took a frame, it stops reading (the line fills, the next write waits)
    // and goes.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            std::lock_guard<std::mutex> lock(takenMutex);
            return taken.size() >= numberedFrame(0).size();
        },
        30000));
    bReading = false;
    dock.join();
    pty.hangUp();
    bHungUp = true;
    const bool bTold = QTest::qWaitFor([&] { return lossesTold() > 0; }, 10000);
    EXPECT_TRUE(bTold) << "the write's line loss reached nobody while the port's thread was busy";
    EXPECT_TRUE(log.contains(QString("CKNestSerialPortThread::writeBytes() : serial line lost \"%1\"")
                                 .arg(QString::fromLocal8Bit(std::strerror(EIO)))))
        << log.all().filter("lost").join("\n").toStdString();
    release();
    link.join();
    EXPECT_TRUE(bRefused);
    // The dock's bytes are the frames from the first on, whole or cut by the loss.
    ASSERT_FALSE(taken.isEmpty());
    EXPECT_TRUE(sent.startsWith(taken)) << taken.size() << " bytes taken";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !thread->isPortOpen(); }, 30000));
    EXPECT_FALSE(send(frameB));
    EXPECT_EQ(lossesTold(), 1);
    EXPECT_EQ(log.count("serial line lost"), 1);
    EXPECT_FALSE(log.contains("try to reopen port"));
    // Nothing reached the link layer but the end of the line.
    EXPECT_EQ(lib.callback.frames, QList<QByteArray>{QByteArray()});
}
