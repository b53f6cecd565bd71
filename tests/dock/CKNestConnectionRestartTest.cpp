#include "CKNestConnection.h"
#include "DockAppTest.h"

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
