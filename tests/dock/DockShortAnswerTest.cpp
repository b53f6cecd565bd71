#include "CKNestConnection.h"
#include "DockAppTest.h"
#include "DockLogCapture.h"
#include "PtyFakeTool.h"
#include "kNestLib.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The live stack settings, but the connection ends with the case, without the wait for
// the tool's reset timer.
class DockShortAnswer : public DockAppTest
{
protected:
    void SetUp() override
    {
        DockAppTest::SetUp();
        kNestLib_ImplementationPkg::kNestLib::StackSettings settings;
        settings.terminationWaitMs = 0;
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
    }
    void TearDown() override
    {
        kNestLib_ImplementationPkg::kNestLib::setStackSettings({});
        DockAppTest::TearDown();
    }
};
} // namespace

// A bank read whose answer is one byte short fails through the whole road (boot
// answer, session, manager, tool API, dock connection): no stale bytes pass as read.
TEST_F(DockShortAnswer, AShortBankAnswerFailsTheReadBank)
{
    DockLogCapture log;
    auto fake = std::make_unique<PtyFakeTool>();
    ASSERT_FALSE(fake->path().isEmpty());
    for (size_t i = 0; i < fake->tool.bank.size(); ++i)
    {
        fake->tool.bank[i] = static_cast<uint8_t>(i * 5 + 1);
    }
    auto* port = new QSerialPort(fake->path());
    auto connection =
        std::make_unique<CKNestConnection>(nullptr, fake->path(), true, port, DEVICE_TYPE_DOCK_CONNECTION);
    port->moveToThread(connection.get());
    QSignalSpy statuses(connection.get(), &CKNestConnection::sig_kNestYarvDeviceStatusReported);
    connection->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statuses.isEmpty(); }, kGenerousMs));
    EXPECT_EQ(statuses.at(0).at(0).toInt(), 1);

    std::vector<quint8> block(128, 0);
    ASSERT_EQ(connection->ReadBank(2, 1, kConfiguration, 128, block.data()), DEVICE_RW_OK);
    for (int i = 0; i < 128; ++i)
    {
        ASSERT_EQ(block[i], static_cast<quint8>(i * 5 + 1)) << i;
    }

    fake->tool.shortBankReads = true;
    EXPECT_EQ(connection->ReadBank(2, 1, kConfiguration, 128, block.data()), DEVICE_RW_ERROR);
    EXPECT_TRUE(log.contains("CKNestConnection::ReadBank() : error :  1"));
    // The link is whole: the next full answer is read.
    fake->tool.shortBankReads = false;
    EXPECT_EQ(connection->ReadBank(2, 1, kConfiguration, 128, block.data()), DEVICE_RW_OK);

    connection->quit();
    EXPECT_TRUE(connection->wait(kGenerousMs));
    connection.reset();
    fake.reset();
}
