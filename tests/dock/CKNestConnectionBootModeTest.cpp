#include "../yarv/TmaText.h"
#include "CKNestConnection.h"
#include "CKNestSerialPortThread.h"
#include "DockLogCapture.h"
#include "DockRequestSim.h"
#include "YarvSession.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

// The raw boot requests as they go on the line: header, body, CRC low byte first, trailer.
TEST(CKNestConnectionBootFrames, AreTheBoardsBootRequestsAndTheCommunicationInformationRequest)
{
    EXPECT_EQ(CKNestConnection::bootRequestFrame(2),
              QByteArray::fromHex("ffff33020911000408000000a3dfffffff"));
    EXPECT_EQ(CKNestConnection::bootRequestFrame(10),
              QByteArray::fromHex("ffff330a03110004080002000ab5ffffff"));
    EXPECT_EQ(CKNestConnection::commInfoRequestFrame(), QByteArray::fromHex("ffff2d0202c0d844ffffff"));
}

TEST(CKNestConnectionBootLoaderVersions, NumbersAndTheDisplayBoardThatGoesWithThem)
{
    EXPECT_EQ(CKNestConnection::bootLoaderVersionNumber(QByteArray::fromHex("000301")), 301);
    EXPECT_EQ(CKNestConnection::bootLoaderVersionNumber(QByteArray::fromHex("000262")), 262);
    // A hexadecimal letter is no decimal number.
    EXPECT_EQ(CKNestConnection::bootLoaderVersionNumber(QByteArray::fromHex("0002a1")), 0);
    struct Case
    {
        int main;
        const char* display;
        bool match;
    };
    const Case cases[] = {{301, "000301", true},
                          {301, "000300", false},
                          {262, "000300", true},
                          {262, "000301", false},
                          {261, "000300", false}};
    for (const Case& c : cases)
        EXPECT_EQ(CKNestConnection::bootLoadersMatch(c.main, c.display), c.match)
            << c.main << " " << c.display;
}

// Without a tool side: the begin line, then the failure value; nothing reaches a port.
TEST(CKNestConnectionBootModeWithoutToolSide, AnswersItsFailureValues)
{
    DockLogCapture log;
    CKNestConnection connection(nullptr, "none", true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    EXPECT_EQ(connection.GoToBootMode(10), -1);
    EXPECT_EQ(connection.GoToAppMode(), -1);
    EXPECT_TRUE(log.contains("CKNestConnection::GoToBootMode() : begin for  \"display board\""));
    EXPECT_TRUE(log.contains("CKNestConnection::GoToAppMode() : begin for  \"main board\""));
    EXPECT_EQ(connection.sendCheckTask(2, 0), 1);
    EXPECT_TRUE(log.contains("CKNestConnection::sendCheckTask() : can't read boot loader version"));
    EXPECT_FALSE(connection.CheckDisplayBoard());
    EXPECT_EQ(connection.getBootLoaderVersionText(3), QString());
    EXPECT_EQ(connection.getBootLoaderVersionText(2), QString());
    EXPECT_FALSE(connection.IsBootModeActivated(true));
}

namespace bootmodetest
{

constexpr quint32 kImageBase = dockreq::kImageBase;
// In place of the live 2500 ms.
constexpr int kBootRestartWaitMs = 200;

class DockBootModeOverSimulator : public dockreq::DockRequestSimTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DockRequestSimTest::SetUp());
        dockreq::writeToolMemory(m_memory);
        // A board sent to its boot loader does not answer; the tool side waits less for
        // that silence (the boot loader's sync that follows has its own resends).
        YarvStackImplementationPkg::YarvSession::setBootRestartWaitMs(kBootRestartWaitMs);
    }
    void TearDown() override
    {
        CKNestConnection::setExitBootModeDelayMs(4000);
        YarvStackImplementationPkg::YarvSession::setBootRestartWaitMs(
            YarvStackImplementationPkg::YarvSession::DEFAULT_TIMEOUT);
        DockRequestSimTest::TearDown();
    }
};

} // namespace bootmodetest

using bootmodetest::DockBootModeOverSimulator;

// The display board switches into its boot loader and back by itself; its boot loader
// answers its version and its bank; the main board's boot loader (0.3.1 = 301) checks tasks.
TEST_F(DockBootModeOverSimulator, TheDisplayBoardsBootLoaderAndTheBootLoaderChecks)
{
    ASSERT_NO_FATAL_FAILURE(start({"--display-boot-loader", "0.3.1"}));
    DockLogCapture log;
    ASSERT_EQ(m_connection->GoToBootMode(10), 0);
    EXPECT_TRUE(waitSimLog("display board: boot loader started"));
    EXPECT_TRUE(log.contains("CKNestConnection::GoToBootMode() : DEVICE_RW_OK for  \"display board\""));
    EXPECT_TRUE(m_connection->CheckDisplayBoard());
    EXPECT_TRUE(simLog().contains("RX FF FF 2D 0A"));

    bool bMainUnread = true;
    // Without the tool's parameters the tool counts as one without display.
    EXPECT_TRUE(m_connection->CheckBootLoader(bMainUnread));
    EXPECT_FALSE(bMainUnread);
    EXPECT_EQ(m_connection->getBootLoaderVersionText(2), "0.3.1");
    EXPECT_EQ(m_connection->getBootLoaderVersionText(10), QString());

    EXPECT_EQ(m_connection->sendCheckTask(10, 0), 0);
    EXPECT_TRUE(log.contains("CKNestConnection::sendCheckTask() : ok for  \"display board\""));

    ASSERT_EQ(m_connection->GoToAppMode(10), 0);
    EXPECT_TRUE(waitSimLog("display board: application started"));
    EXPECT_TRUE(m_connection->IsConnected());
}

// A main board whose boot loader is 262 or older (its bytes 00 02 62) checks no task.
TEST_F(DockBootModeOverSimulator, AnOldMainBoardBootLoaderChecksNoTask)
{
    ASSERT_NO_FATAL_FAILURE(start({"--boot-loader", "0.2.98"}));
    DockLogCapture log;
    const QRegularExpression check("RX FF FF 2D 02 [0-9A-F]{2} FC");
    const int before = simLog().count(check);
    EXPECT_EQ(m_connection->sendCheckTask(2, 0), 0);
    EXPECT_TRUE(log.contains("CKNestConnection::sendCheckTask() : not done - main board version:  262"));
    EXPECT_EQ(simLog().count(check), before);
}

// The raw boot request, written by the serial-port thread, starts the main board's boot
// loader; its communication record then tells that the boot loader runs.
TEST_F(DockBootModeOverSimulator, TheRawBootRequestStartsTheBootLoaderWhichAnswersItsRecord)
{
    ASSERT_NO_FATAL_FAILURE(start({"--boot-loader-record"}));
    DockLogCapture log;
    m_connection->goFastToBootMode(true, false);
    EXPECT_TRUE(waitSimLog("boot loader started"));
    EXPECT_TRUE(simLog().contains("RX FF FF 33 02 09 11 00 04 08 00 00 00 A3 DF FF FF FF"));
    EXPECT_TRUE(m_connection->IsBootModeActivated(false));
    EXPECT_TRUE(simLog().contains("RX FF FF 2D 02 02 C0 D8 44 FF FF FF"));
    EXPECT_TRUE(log.contains("CKNestConnection::IsBootModeActivated() : BufComInfoAnswer: "));
    // The frame reading is on again afterwards.
    ASSERT_NE(m_connection->getSerialPortThread(), nullptr);
    CKNestSerialPortThread* pThread =
        static_cast<CKNestSerialPortThread*>(m_connection->getSerialPortThread());
    EXPECT_TRUE(pThread->isReading());
}

// An application answers the communication request with its line settings: no boot loader.
TEST_F(DockBootModeOverSimulator, AnApplicationIsNoActiveBootLoader)
{
    ASSERT_NO_FATAL_FAILURE(start({"--boot-loader-record"}));
    EXPECT_FALSE(m_connection->IsBootModeActivated(false));
    // Asked again; a stalled simulator may log the requests only after the wait gave up.
    EXPECT_TRUE(waitSimLog("RX FF FF 2D 02 02 C0 D8 44 FF FF FF", 2));
}

// A firmware image loaded through the boot loader with its progress, then the tool back
// in its application after the restart with its banners.
TEST_F(DockBootModeOverSimulator, AFirmwareImageLoadsWithProgressAndTheToolComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const QString sFile = m_app.path() + "/tool.tma";
    {
        std::ofstream out(sFile.toStdString());
        out << tmatext::header("$Tool<42|3>5") << "\n"
            << tmatext::erase(2) << "\n"
            << tmatext::data(bootmodetest::kImageBase, tmatext::pattern(200, 1)) << "\n"
            << tmatext::data(bootmodetest::kImageBase + 200, tmatext::pattern(100, 9)) << "\n"
            << tmatext::trailer() << "\n";
    }
    QSignalSpy progress(m_connection.get(), &CKNestConnection::sig_kNestStatusReported);
    QSignalSpy succeeded(m_connection.get(), &CKNestConnection::sig_kNestTmaSucceeded);
    QSignalSpy failed(m_connection.get(), &CKNestConnection::sig_kNestTmaError);
    ASSERT_EQ(m_connection->GoToBootMode(2), 0);
    EXPECT_TRUE(waitSimLog("boot loader started"));
    // The programming station's firmware step for the main board.
    DockLogCapture log;
    m_connection->ProcessAction(3, sFile, "2");
    EXPECT_TRUE(log.contains("CKNestConnection::ProcessAction() : sendLoadTMAFile ok"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return succeeded.count() + failed.count() > 0; }, kGenerousMs));
    EXPECT_EQ(succeeded.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    QList<int> percents;
    for (const QList<QVariant>& report : progress)
        if (report.at(0).toInt() == 3)
            percents << report.at(1).toInt();
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.last(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

    ASSERT_EQ(m_connection->GoToAppMode(2), 0);
    EXPECT_TRUE(waitSimLog("application started"));
    // Back in its application: the image is in bank 2 and the tool answers again.
    quint8 image[8] = {};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return m_connection->ReadBank(2, 2, bootmodetest::kImageBase, 8, image) == DEVICE_RW_OK; },
        kGenerousMs));
    const std::vector<uint8_t> expected = tmatext::pattern(8, 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(image), 8),
              QByteArray(reinterpret_cast<const char*>(expected.data()), 8));
    EXPECT_TRUE(m_connection->IsConnected());
}

// Leaving the boot loaders: the display board at once, the main board 4000 ms later.
TEST_F(DockBootModeOverSimulator, ExitingBootModeSwitchesTheDisplayBoardThenTheMainBoard)
{
    // The main board follows a tenth as late as live.
    CKNestConnection::setExitBootModeDelayMs(400);
    ASSERT_NO_FATAL_FAILURE(start({"--display-boot-loader", "0.3.1"}));
    ASSERT_EQ(m_connection->GoToBootMode(10), 0);
    ASSERT_TRUE(waitSimLog("display board: boot loader started"));
    DockLogCapture log;
    EXPECT_EQ(m_connection->ExitBootMode(), 0);
    EXPECT_TRUE(simLog().contains("display board: application started"));
    EXPECT_FALSE(log.contains("GoToAppMode() : begin for  \"main board\""));
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains("GoToAppMode() : begin for  \"main board\""); },
                                kGenerousMs));
    EXPECT_TRUE(waitSimLog("application started", 2));
}
