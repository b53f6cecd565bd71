/*
 * Checks, against a fake dock, that accepted writes are remembered and later compared with what
 * the tool holds. The fixture plants one memory region; the tests write through its helper, then
 * call verify. Failures and changed bytes are set on the same fake dock just before the call they
 * should affect.
 */
#include "VerifiedDockWrites.h"

#include "../Ovik_Tool/FakeDock.h"
#include "../Ovik_Tool/PlantedMemory.h"
#include "../widgets/MessageCapture.h"

#include <gtest/gtest.h>

namespace
{
constexpr quint32 BASE = PlantedMemory::BASE;

struct VerifiedWrites : public ::testing::Test
{
    void SetUp() override
    {
        dock.plant(IKNestConnection::CONFIGURATION_BANK, BASE, QByteArray(2048, '\x11'));
    }

    // The length is cast to quint8, so one call carries at most 255 bytes.
    Enum_DeviceRwResult write(quint32 uiAddress, QByteArray bytes)
    {
        return checked.WriteBank(IKNestConnection::MAIN_BOARD, uiAddress, static_cast<quint8>(bytes.size()),
                                 reinterpret_cast<quint8*>(bytes.data()));
    }

    FakeDock dock;
    VerifiedDockWrites checked{&dock};
};
} // namespace

TEST_F(VerifiedWrites, WrittenBytesAreReadBackInRunsOfConsecutiveAddresses)
{
    ASSERT_EQ(write(BASE, QByteArray(128, 'a')), DEVICE_RW_OK);
    ASSERT_EQ(write(BASE + 128, QByteArray(72, 'b')), DEVICE_RW_OK);
    // An address written twice is expected to hold its last bytes.
    ASSERT_EQ(write(BASE + 126, QByteArray("cc", 2)), DEVICE_RW_OK);
    ASSERT_EQ(write(BASE + 0x754, QByteArray(76, 'z')), DEVICE_RW_OK);
    // The two bytes rewritten at BASE + 126 add nothing to the count: 128 + 72 + 76 = 276.
    EXPECT_EQ(checked.writtenByteCount(), 200 + 76);
    // Drops the writes' requests, so that the list compared below holds verify's reads alone.
    dock.clearRequests();
    EXPECT_EQ(checked.verify(), TOOLCFG_OK);
    EXPECT_EQ(dock.requests(),
              (QList<FakeDock::Request>{FakeDock::read(BASE, 128), FakeDock::read(BASE + 128, 72),
                                        FakeDock::read(BASE + 0x754, 76)}));
}

TEST_F(VerifiedWrites, ADifferenceOrAFailedReadFailsTheVerification)
{
    ASSERT_EQ(write(BASE + 16, QByteArray(32, 'a')), DEVICE_RW_OK);
    // A refused write is not expected in the tool.
    dock.failRequest(1);
    EXPECT_EQ(write(BASE + 256, QByteArray(8, 'r')), DEVICE_RW_ERROR);
    EXPECT_EQ(checked.writtenByteCount(), 32);

    dock.failRequest(1);
    // A failed read keeps the expected bytes: the next verify still compares them.
    EXPECT_EQ(checked.verify(), TOOLCFG_READ_KNEST_ERROR);

    // The tool holds another byte than the one written: the write went elsewhere.
    QByteArray memory = dock.region(IKNestConnection::CONFIGURATION_BANK, BASE);
    // Last of the 32 bytes written at 16: offset 47 is 0x2f, 'x' is 0x78, 'a' is 0x61.
    memory[16 + 31] = 'x';
    dock.plant(IKNestConnection::CONFIGURATION_BANK, BASE, memory);
    MessageCapture capture;
    EXPECT_EQ(checked.verify(), TOOLCFG_WRITE_KNEST_ERROR);
    const QStringList critical = capture.texts(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 1);
    EXPECT_TRUE(critical[0].contains("The tool holds 78 at 0x1000002f where 61 was written"))
        << critical[0].toStdString();
}
