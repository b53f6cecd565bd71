#include "CKNestWorker.h"
#include "CKNestLib.h"
#include "CKNestSerialPortThread.h"
#include "DockLogCapture.h"
#include "PseudoTerminal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace
{

constexpr int kWorkerGenerousMs = 10000;

class FrameCallback : public YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback
{
public:
    void connectionLost(int) override {}
    void communicationError(int) override {}
    void bytesReceived(const uint8_t* bytes, uint16_t length) override
    {
        QMutexLocker lock(&mutex);
        frames.append(QByteArray(reinterpret_cast<const char*>(bytes), length));
    }
    uint16_t identity(uint16_t value) override { return value; }
    QList<QByteArray> received()
    {
        QMutexLocker lock(&mutex);
        return frames;
    }

    QMutex mutex;
    QList<QByteArray> frames;
};

class PortLib : public CKNestLib
{
public:
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
    registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection*, uint8_t mode,
                                   uint16_t) override
    {
        lastMode = mode;
        ++registered;
        return &callback;
    }
    void unregisterEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection*) override
    {
        ++unregistered;
    }

    FrameCallback callback;
    std::atomic<int> registered{0};
    std::atomic<int> unregistered{0};
    std::atomic<int> lastMode{-1};
};

// The master end in raw mode, so that bytes pass unchanged.
void makeRaw(int fd)
{
    termios mode{};
    tcgetattr(fd, &mode);
    cfmakeraw(&mode);
    tcsetattr(fd, TCSANOW, &mode);
}

QByteArray readMaster(int fd, int count)
{
    QByteArray bytes;
    char buffer[256];
    pollfd ready = {fd, POLLIN, 0};
    while (bytes.size() < count && poll(&ready, 1, kWorkerGenerousMs) > 0)
    {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<int>(n));
    }
    return bytes;
}

// The worker's serial thread, started and registered with the tool side; null when it
// did not register in time.
CKNestSerialPortThread* startRegistered(CKNestWorker& worker)
{
    worker.CreateSerialPortThread();
    CKNestSerialPortThread* thread = worker.getSerialPortThread();
    if (thread == nullptr || !QTest::qWaitFor([&] { return thread->isRegistered(); }, kWorkerGenerousMs))
        return nullptr;
    return thread;
}

} // namespace

TEST(CKNestWorker, RunsTheSerialThreadOnThePortAndReplacesIt)
{
    PseudoTerminal dock;
    ASSERT_FALSE(dock.slavePath().isEmpty());
    makeRaw(dock.masterFd());
    PortLib lib;
    CKNestWorker worker(QThread::currentThread(), dock.slavePath(), nullptr, &lib, false,
                        DEVICE_TYPE_DOCK_CONNECTION);
    QSignalSpy connected(&worker, &CKNestWorker::sig_kNestConnected);

    // No port at all: the thread ends at once and nothing registers.
    worker.CreateSerialPortThread();
    ASSERT_NE(worker.getSerialPortThread(), nullptr);
    EXPECT_TRUE(worker.getSerialPortThread()->wait(kWorkerGenerousMs));
    EXPECT_EQ(lib.registered, 0);

    worker.SetProductionMode(true);
    worker.ChangeSerialPort(dock.slavePath());
    EXPECT_EQ(connected.count(), 2);
    CKNestSerialPortThread* thread = worker.getSerialPortThread();
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread->isRegistered(); }, kWorkerGenerousMs));
    EXPECT_EQ(lib.lastMode, 1);
    EXPECT_EQ(thread->priority(), QThread::HighestPriority);

    // A frame sent in two writes reaches the link layer once, whole.
    const QByteArray frame = QByteArray::fromHex("ffff330102ff01ffffff");
    ASSERT_EQ(write(dock.masterFd(), frame.constData(), 4), 4);
    ASSERT_EQ(write(dock.masterFd(), frame.constData() + 4, frame.size() - 4), frame.size() - 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lib.callback.received().isEmpty(); }, kWorkerGenerousMs));
    EXPECT_EQ(lib.callback.received(), QList<QByteArray>{frame});

    // The link layer writes from a thread of its own.
    QByteArray out = QByteArray::fromHex("ffff2d0a0bffffff");
    bool written = false;
    std::thread link(
        [&] { written = thread->packetTransmit(reinterpret_cast<uint8_t*>(out.data()), out.size()); });
    link.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(readMaster(dock.masterFd(), out.size()), out);

    // An empty name stops the thread: it unregisters and no thread is left.
    worker.ChangeSerialPort(QString());
    EXPECT_EQ(worker.getSerialPortThread(), nullptr);
    EXPECT_EQ(lib.unregistered, 1);
    worker.DeleteSerialPortThread();
}

namespace
{
// A tool side that sends its first frame from within the registration, as the stack's
// link layer does when the tool is searched: on the serial-port thread itself.
class FirstFrameLib : public PortLib
{
public:
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
    registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection,
                                   uint8_t mode, uint16_t deviceType) override
    {
        QByteArray frame = firstFrame;
        written = connection->packetTransmit(reinterpret_cast<uint8_t*>(frame.data()),
                                             static_cast<uint16_t>(frame.size()))
                      ? 1
                      : 0;
        return PortLib::registerEthOverRs232Connection(connection, mode, deviceType);
    }

    const QByteArray firstFrame = QByteArray::fromHex("ffff0087b7f0ffffff");
    std::atomic<int> written{-1};
};
} // namespace

TEST(CKNestWorker, AFrameSentWithinTheRegistrationGoesOutAtOnce)
{
    PseudoTerminal dock;
    ASSERT_FALSE(dock.slavePath().isEmpty());
    makeRaw(dock.masterFd());
    FirstFrameLib lib;
    CKNestWorker worker(QThread::currentThread(), dock.slavePath(), new QSerialPort(dock.slavePath()), &lib,
                        false, DEVICE_TYPE_DOCK_CONNECTION);
    CKNestSerialPortThread* thread = startRegistered(worker);
    ASSERT_NE(thread, nullptr);
    // Written by the registration's own thread, not left queued behind it.
    EXPECT_EQ(lib.written, 1);
    EXPECT_EQ(readMaster(dock.masterFd(), lib.firstFrame.size()), lib.firstFrame);
    worker.DeleteSerialPortThread();
    EXPECT_EQ(lib.unregistered, 1);
}

// The far end hangs up with no frame under way: the link layer is told at once, through
// the empty delivery that ends the line, without waiting for a write to fail.
TEST(CKNestWorker, AHungUpLineIsToldToTheLinkLayerWithoutAWrite)
{
    auto dock = std::make_unique<PseudoTerminal>();
    ASSERT_FALSE(dock->slavePath().isEmpty());
    makeRaw(dock->masterFd());
    PortLib lib;
    CKNestWorker worker(QThread::currentThread(), dock->slavePath(), new QSerialPort(dock->slavePath()), &lib,
                        false, DEVICE_TYPE_DOCK_CONNECTION);
    CKNestSerialPortThread* thread = startRegistered(worker);
    ASSERT_NE(thread, nullptr);
    dock.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lib.callback.received().contains(QByteArray()); },
                                kWorkerGenerousMs));
    worker.DeleteSerialPortThread();
    EXPECT_EQ(lib.unregistered, 1);
}

namespace
{
int openDescriptors()
{
    return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
}

// Bytes written on the line that the port has not read yet; `fd` is an end of the
// line's own, opened before the port's and never read.
int unreadBytes(int fd)
{
    int count = 0;
    return ioctl(fd, FIONREAD, &count) == 0 ? count : -1;
}
} // namespace

// A frame that comes a byte at a time reaches the connection thread in one piece once
// its trailer is in; a read that holds a frame's end and the next frame's beginning
// hands over the first and keeps the beginning, which the rest of its frame completes.
// The frames the link layer writes from its own thread go to the line behind the bytes
// written before them, and the thread's handle of the line goes with the thread.
TEST(CKNestWorker, TheConnectionThreadIsHandedWholeFramesNotEachRead)
{
    PseudoTerminal dock;
    ASSERT_FALSE(dock.slavePath().isEmpty());
    makeRaw(dock.masterFd());
    const int line = open(dock.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(line, 0);
    const int descriptors = openDescriptors();
    PortLib lib;
    CKNestWorker worker(QThread::currentThread(), dock.slavePath(), new QSerialPort(dock.slavePath()), &lib,
                        false, DEVICE_TYPE_DOCK_CONNECTION);
    CKNestSerialPortThread* thread = startRegistered(worker);
    ASSERT_NE(thread, nullptr);
    DockLogCapture log;

    const QByteArray frameA = QByteArray::fromHex("ffff330102ff01ffffff");
    const QByteArray frameB = QByteArray::fromHex("ffff2d0a0b0c0d0e0f1011ffffff");
    const QByteArray burst = frameA + frameB.left(4);
    ASSERT_EQ(write(dock.masterFd(), burst.constData(), burst.size()), burst.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lib.callback.received().isEmpty(); }, kWorkerGenerousMs));
    EXPECT_EQ(thread->pendingBytes(), frameB.left(4));
    // The rest a byte a read: each byte is taken off the line, and the port's thread has
    // done with it, before the next is written, and this thread, the connection thread,
    // handles what was handed to it meanwhile.
    for (int i = 4; i < frameB.size(); ++i)
    {
        ASSERT_EQ(write(dock.masterFd(), frameB.constData() + i, 1), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return unreadBytes(line) == 0; }, kWorkerGenerousMs));
        // Carried out on the port's thread after its read: the port is open already.
        QString sError;
        ASSERT_TRUE(thread->openRaw(sError));
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return lib.callback.received().size() == 2; }, kWorkerGenerousMs));
    EXPECT_EQ(lib.callback.received(), (QList<QByteArray>{frameA, frameB}));
    EXPECT_TRUE(thread->pendingBytes().isEmpty());
    // What the connection thread cut: the burst, then the rest of the second frame at once.
    EXPECT_EQ(log.all().filter(": DataRead save frame "),
              QStringList{"CKNestSerialPortThread::processDataRead() : DataRead save frame  \"" +
                          frameB.left(4).toHex() + "\""});
    EXPECT_EQ(log.all().filter(": buffer completed+prepend"),
              QStringList{"CKNestSerialPortThread::processDataRead() : buffer completed+prepend \"" +
                          frameB.mid(4).toHex() + "\""});
    EXPECT_EQ(log.count("\"kNest TOOL=>PC : " + frameB.toHex() + "\""), 1);

    // The link layer's frames go out from its own thread, after the bytes written before.
    const QByteArray raw = QByteArray::fromHex("0d0a41");
    QByteArray out = QByteArray::fromHex("ffff2d0a0bffffff");
    ASSERT_TRUE(thread->writeRaw(raw));
    bool written = false;
    std::thread link(
        [&] { written = thread->packetTransmit(reinterpret_cast<uint8_t*>(out.data()), out.size()); });
    link.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(readMaster(dock.masterFd(), raw.size() + out.size()), raw + out);
    worker.DeleteSerialPortThread();
    // Whatever the thread held of the line went with it.
    EXPECT_EQ(openDescriptors(), descriptors);
    close(line);
}
