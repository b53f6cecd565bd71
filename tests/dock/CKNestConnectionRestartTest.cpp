#include "CKNestConnection.h"
#include "CKNestSerialPortThread.h"
#include "DockAppTest.h"
#include "DockRequestSim.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// The checks for the tool after a restart come a tenth as far apart as live.
class CKNestConnectionRestart : public DockAppTest
{
protected:
    void SetUp() override
    {
        DockAppTest::SetUp();
        CKNestConnection::setConnectionChecksMs(250, 100);
    }
    void TearDown() override
    {
        CKNestConnection::setConnectionChecksMs(2500, 1000);
        DockAppTest::TearDown();
    }
};
} // namespace

TEST_F(CKNestConnectionRestart, WithoutAToolTheToolIsReportedGoneAfterSixChecks)
{
    const QString sPort = m_app.path() + "/no-such-port";
    {
        CKNestConnection connection(nullptr, sPort, true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
        QSignalSpy gone(&connection, &CKNestConnection::sig_toolDisconnected);
        QSignalSpy statuses(&connection, &CKNestConnection::sig_kNestYarvDeviceStatusReported);
        QSignalSpy comStatuses(&connection, &CKNestConnection::sig_kNestSerialComStatusReported);
        // Not running yet: the restart starts the thread, then checks for the tool.
        connection.restartKnestConnection(0);
        EXPECT_TRUE(connection.isRunning());
        ASSERT_TRUE(QTest::qWaitFor([&] { return gone.count() == 1; }, 30000));
        ASSERT_EQ(statuses.count(), 1);
        EXPECT_EQ(statuses.at(0).at(0).toInt(), 5);
        // Passed on with the port's name.
        ASSERT_EQ(comStatuses.count(), 1);
        EXPECT_EQ(comStatuses.at(0).at(1).toString(), sPort);
        connection.stopConnection();
        EXPECT_TRUE(connection.isFinished());
    }
}

namespace
{
// A connection on the simulated dock, restarted as the transfers restart it; the tool side
// gives up a silent tool after three missed keep-alives, and a connection ends at once.
class CKNestConnectionRestartOnSim : public dockreq::DockRequestSimTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DockRequestSimTest::SetUp());
        kNestLib_ImplementationPkg::kNestLib::StackSettings settings =
            kNestLib_ImplementationPkg::kNestLib::stackSettings();
        settings.transactionRetries = 3;
        settings.linkTimeoutMs = 500;
        settings.terminationWaitMs = 0;
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
        CKNestConnection::setReRegisterDelayMs(50);
        CKNestConnection::setConnectionChecksMs(250, 100);
    }
    void TearDown() override
    {
        CKNestConnection::setReRegisterDelayMs(2000);
        CKNestConnection::setConnectionChecksMs(2500, 1000);
        DockRequestSimTest::TearDown();
    }
};
} // namespace

TEST_F(CKNestConnectionRestartOnSim, AToolTakenAwayAfterTheRestartsReconnectionIsUnregistered)
{
    ASSERT_NO_FATAL_FAILURE(start());
    auto* pPort = qobject_cast<CKNestSerialPortThread*>(m_connection->getSerialPortThread());
    ASSERT_NE(pPort, nullptr);
    ASSERT_TRUE(pPort->isRegistered());
    // The restart ends the running connection (its disconnect unregisters nothing more)
    // and registers again: the tool is found anew.
    QSignalSpy unregistered(m_connection.get(), &CKNestConnection::sig_unregisterConnection);
    m_connection->restartKnestConnection(0);
    ASSERT_TRUE(waitStatusCount(Enum_DEVICE_STATE_TOOL_CONNECT, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPort->isRegistered(); }, kGenerousMs));
    const int iRestartUnregistrations = unregistered.count();
    EXPECT_EQ(iRestartUnregistrations, 1);

    int iDisconnects = 0;
    for (const QList<QVariant>& signal : *m_statuses)
        iDisconnects += signal.at(0).toInt() == Enum_DEVICE_STATE_TOOL_DISCONNECT ? 1 : 0;
    // The tool leaves the dock, and the line with it; the next request finds no tool.
    m_sim.reset();
    quint8 block[128];
    EXPECT_EQ(m_connection->ReadBank(2, 1, kConfiguration, 128, block), DEVICE_RW_ERROR);
    ASSERT_TRUE(waitStatusCount(Enum_DEVICE_STATE_TOOL_DISCONNECT, iDisconnects + 1));
    // The disconnect of the tool found after the restart ends its connection.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pPort->isRegistered(); }, kGenerousMs));
    EXPECT_EQ(unregistered.count(), iRestartUnregistrations + 1);
}
