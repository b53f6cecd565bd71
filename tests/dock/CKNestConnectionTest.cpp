#include "CKNestConnection.h"

#include "../widgets/MessageCapture.h"
#include "AppFolder.h"
#include "DockLogCapture.h"
#include "PseudoTerminal.h"

#include <QApplication>
#include <QDir>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

class CKNestConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid());
        AppFolder::setPath(m_app.path());
    }
    void TearDown() override { AppFolder::setPath(QString()); }

    void withReferenceTables() { ASSERT_TRUE(QDir(m_app.path()).mkpath("yarv")); }

    QTemporaryDir m_app;
};

// A missing table folder is told through the log and sig_newLog, never by a box:
// the constructor runs no events of its caller (no nested event loop).
TEST_F(CKNestConnectionTest, MissingReferenceTablesAreReportedWithoutABox)
{
    DockLogCapture log;
    bool constructing = true;
    bool eventsRanInside = false;
    bool boxShown = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           eventsRanInside = eventsRanInside || constructing;
                           boxShown = boxShown || QApplication::activeModalWidget() != nullptr;
                       });
    auto connection =
        std::make_unique<CKNestConnection>(nullptr, "none", true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    constructing = false;
    QSignalSpy newLog(connection.get(), &CKNestConnection::sig_newLog);
    EXPECT_FALSE(eventsRanInside);
    EXPECT_EQ(log.count("CKNestConnection::CKNestConnection() DCT_MOT_WARNING : "
                        "BatteryToolAlpRef.xml DCT_MOT_NOT_FOUND_EXCLAMATIONMARK"),
              1);
    EXPECT_EQ(connection->getSXmlBTFolder(), "/yarv");
    // Told once the caller's event loop runs, to whoever connected meanwhile.
    ASSERT_TRUE(newLog.wait(5000));
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(newLog.count(), 1);
    EXPECT_EQ(newLog.at(0).at(0).toString(), "BatteryToolAlpRef.xml DCT_MOT_NOT_FOUND_EXCLAMATIONMARK");

    // A connection deleted before the loop runs leaves nothing behind to be told.
    auto gone =
        std::make_unique<CKNestConnection>(nullptr, "none", true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    gone.reset();
    QCoreApplication::processEvents();

    withReferenceTables();
    CKNestConnection second(nullptr, "none", true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    QSignalSpy quiet(&second, &CKNestConnection::sig_newLog);
    QCoreApplication::processEvents();
    EXPECT_EQ(quiet.count(), 0);
    EXPECT_EQ(log.count("BatteryToolAlpRef.xml"), 2);
    EXPECT_EQ(second.getSXmlBTFolder(), m_app.path() + "/yarv");
}

TEST_F(CKNestConnectionTest, SerialPortTest)
{
    withReferenceTables();
    PseudoTerminal dock;
    ASSERT_FALSE(dock.slavePath().isEmpty());
    CKNestConnection connection(nullptr, dock.slavePath(), true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    QSignalSpy failed(&connection, &CKNestConnection::sig_kNestSerialComFailed);

    EXPECT_FALSE(connection.initSerialConnection(nullptr, "x"));

    QSerialPort good(dock.slavePath());
    EXPECT_TRUE(connection.initSerialConnection(&good, dock.slavePath()));
    EXPECT_FALSE(good.isOpen());
    EXPECT_EQ(failed.count(), 0);

    MessageCapture capture;
    QSerialPort bad(m_app.path() + "/no-such-port");
    EXPECT_FALSE(connection.initSerialConnection(&bad, "ttyDock9"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), "ttyDock9");
    EXPECT_TRUE(capture.texts(QtDebugMsg)
                    .join("\n")
                    .contains("CKNestConnection::initSerialConnection() : ttyDock9 open error"));
}

TEST_F(CKNestConnectionTest, ThreadRunsUntilQuitAndTakesThePortName)
{
    withReferenceTables();
    auto connection =
        std::make_unique<CKNestConnection>(nullptr, "ttyA", true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    MessageCapture capture;
    connection->start();
    // Once the thread has made its worker and the serial-port thread, the port change
    // reaches both; before, the change is not listened to yet.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return connection->isRunning() && connection->isWaitingDeviceStatus() &&
                   connection->getSerialPortThread() != nullptr;
        },
        10000));
    connection->ChangeSerialPort("ttyB");
    EXPECT_EQ(connection->portName(), "ttyB");

    QSignalSpy stopped(connection.get(), &CKNestConnection::sig_stoppedConnection);
    connection->stopConnection();
    EXPECT_TRUE(connection->isFinished());
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_TRUE(capture.texts(QtDebugMsg).join("\n").contains("m_pSerialPort == NULL, create it"));
}

TEST_F(CKNestConnectionTest, UnusedPortIsDeletedWithTheConnection)
{
    withReferenceTables();
    auto* port = new QSerialPort("ttyUnused");
    QSignalSpy destroyed(port, &QObject::destroyed);
    {
        CKNestConnection connection(nullptr, "ttyUnused", true, port, DEVICE_TYPE_DOCK_CONNECTION);
    }
    EXPECT_EQ(destroyed.count(), 1);
}

TEST(CKNestConnectionRelays, TmaStatusesAndUnregistering)
{
    QTemporaryDir app;
    AppFolder::setPath(app.path());
    QDir(app.path()).mkpath("yarv");
    CKNestConnection connection(nullptr, "p", true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    QSignalSpy ok(&connection, &CKNestConnection::sig_kNestTmaSucceeded);
    QSignalSpy error(&connection, &CKNestConnection::sig_kNestTmaError);
    QSignalSpy status(&connection, &CKNestConnection::sig_kNestStatusReported);
    connection.handleTmaStatus(4, 100);
    connection.handleTmaStatus(2, 0);
    connection.handleTmaStatus(3, 50);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(error.count(), 1);
    EXPECT_EQ(status.count(), 3);

    QSignalSpy unregister(&connection, &CKNestConnection::sig_unregisterConnection);
    connection.UnregisterConnection(false);
    EXPECT_EQ(unregister.count(), 1);
    AppFolder::setPath(QString());
}

TEST_F(CKNestConnectionTest, RequestsWithoutToolSideAnswerTheirFailureValues)
{
    withReferenceTables();
    CKNestConnection connection(nullptr, "none", true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    quint8 buffer[4] = {1, 2, 3, 4};
    QByteArray version("kept");
    MessageCapture capture;
    EXPECT_EQ(connection.ReadBank(2, 1, 0x10000000u, 4, buffer), DEVICE_RW_ERROR);
    EXPECT_EQ(connection.WriteBank(2, 0x10000000u, 4, buffer), DEVICE_RW_ERROR);
    EXPECT_FALSE(connection.ReadBootLoaderVersion(2, version, true));
    EXPECT_EQ(version, "kept");
    EXPECT_EQ(connection.sendSetBootOptions(true), -1);
    EXPECT_EQ(connection.sendGetSync(2), -1);
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(connection.getSerialPortThread(), nullptr);
    EXPECT_TRUE(capture.texts(QtDebugMsg).contains("CKNestConnection::ReadBank() : begin"));
}

TEST(CKNestConnectionBoards, BoardNames)
{
    EXPECT_EQ(CKNestConnection::getBoardName(2), "main board");
    EXPECT_EQ(CKNestConnection::getBoardName(10), "display board");
    EXPECT_EQ(CKNestConnection::getBoardName(129), "129");
}
