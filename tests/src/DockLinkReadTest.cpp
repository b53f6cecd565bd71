#include "DockLinkFixture.h"

using namespace docklink;

namespace
{

// The simulated dock unpaced, and paced as the dock's line (57600 baud 8N1).
class DockLinkRead : public DockLinkFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        DockLinkFixture::SetUp();
        if (!IsSkipped())
            useSimulatorLink();
    }
    QStringList dockOptions() const { return GetParam() ? QStringList{"--pace"} : QStringList{}; }
};

} // namespace

TEST_P(DockLinkRead, AStoredToolIsReadFromTheSimulatedDock)
{
    ASSERT_NO_FATAL_FAILURE(startDock(dockOptions()));
    const TransferOutcome outcome = readTool();
    RecordProperty("read_ms", std::to_string(outcome.iElapsedMs));
    std::printf("read of the docked tool%s: %lld ms\n", GetParam() ? " (paced)" : "",
                static_cast<long long>(outcome.iElapsedMs));
    ASSERT_TRUE(outcome.bEnded) << outcome.text().toStdString();
    EXPECT_TRUE(outcome.finished()) << outcome.text().toStdString();
    EXPECT_FALSE(outcome.bConnectionLeft);
    ASSERT_EQ(outcome.blobs.size(), 1) << outcome.text().toStdString();
    OvikTool read;
    ASSERT_TRUE(read.unserialize(outcome.blobs.first()));
    EXPECT_EQ(read.Tool_identifier, "T1");
    EXPECT_EQ(read.Tool_type, kType0A);
    EXPECT_EQ(read.Tool_serial_number, "0a1b2c3d");
    EXPECT_EQ(read.Tool_firmware_version, "3.1.0.7");
    EXPECT_EQ(read.Tool_comment_text, "hello");
}

TEST_P(DockLinkRead, AStoredToolWrittenToTheSimulatedDockReadsBack)
{
    // Two transfers: their connections end without the reset timer's wait (the read
    // above keeps it). The stored tool's comment differs from the docked one's "hello".
    endConnectionsAtOnce();
    ASSERT_NO_FATAL_FAILURE(startDock(dockOptions()));
    ASSERT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE).mid(0x754, 8), QByteArray("hello\0\0\0", 8));
    ASSERT_NO_FATAL_FAILURE(storeComment("written"));

    const TransferOutcome write = writeTool();
    std::printf("write of the docked tool%s: %lld ms\n", GetParam() ? " (paced)" : "",
                static_cast<long long>(write.iElapsedMs));
    ASSERT_TRUE(write.bEnded) << write.text().toStdString();
    EXPECT_TRUE(write.finished()) << write.text().toStdString();
    EXPECT_EQ(write.blobs.size(), 1);
    EXPECT_FALSE(write.bConnectionLeft);
    // The simulator keeps the comment in its memory, and a second read gives it.
    const QByteArray memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
    EXPECT_EQ(memory.mid(0x754, 8), QByteArray("written\0", 8));

    const OvikTool back = readBack();
    EXPECT_EQ(back.Tool_comment_text, "written");
    EXPECT_EQ(back.Tool_serial_number, "0a1b2c3d");
}

INSTANTIATE_TEST_SUITE_P(Line, DockLinkRead, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "Paced" : "Unpaced"; });
