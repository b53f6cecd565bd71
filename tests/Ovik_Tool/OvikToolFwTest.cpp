/*
 * Drives OvikToolFw against a FakeDock that serves planted memory and a boot-loader reply and
 * records the requests it gets. readToolVersion() reads the eight-byte block first and asks the
 * boot loader second, and its texts come from those two answers. The tests check the texts, the
 * request list and what a failed request leaves behind, while plain memory reads go through
 * readFirmware() directly.
 */
#include "OvikToolFw.h"
#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"
#include "FakeDock.h"

#include <QByteArray>
#include <gtest/gtest.h>

using Request = FakeDock::Request;

namespace
{
constexpr quint32 FIRMWARE_BLOCK = 0x1FFF8;

class ToolFirmware : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dock.plant(IKNestConnection::FIRMWARE_BANK, FIRMWARE_BLOCK,
                   QByteArray("\x03\x01\x00\x07\x01\x17\x00\x05", 8));
        dock.setBootLoaderReply(QByteArray("\x00\x01\x02\x03\x05\xCC", 6));
    }

    FakeDock dock;
    OvikToolFw fw;
};
} // namespace

TEST_F(ToolFirmware, ReadsVersionBlockAndBootLoaderReply)
{
    EXPECT_TRUE(fw.getFirmwareVersion() == "0.0.0.0");
    EXPECT_TRUE(fw.getHardwareCode().isEmpty());
    EXPECT_TRUE(fw.getBootLoaderVersion().isEmpty());

    MessageCapture capture;
    EXPECT_EQ(fw.readToolVersion(&dock), TOOLFW_OK);
    EXPECT_EQ(fw.getFirmwareVersion(), "3.1.0.7");
    EXPECT_EQ(fw.getFirmwareMajorVersion(), 3);
    EXPECT_EQ(fw.getHardwareCode(), "QV05");
    EXPECT_EQ(fw.getBootLoaderVersion(), "1.2.3");
    EXPECT_EQ(fw.getFirmwareExtra1(), "123");
    EXPECT_EQ(fw.getFirmwareExtra2(), "05");
    EXPECT_EQ(dock.requests(),
              QList<Request>({FakeDock::read(FIRMWARE_BLOCK, 8, IKNestConnection::FIRMWARE_BANK),
                              {FakeDock::BOOT_LOADER, IKNestConnection::MAIN_BOARD, -1, 0, 6}}));
    EXPECT_TRUE(capture.texts(QtDebugMsg).contains("OvikToolFw::readToolVersion() 3.1.0.7"));
}

TEST_F(ToolFirmware, HardwareCodeAndBootLoaderVersionFromTheReply)
{
    // Bytes 1 to 3 give the version and byte 4 the hardware code in decimal, so 0x12 becomes
    // "QV18". Byte 4 counts when a 0xCC follows it and it is not 0xCC itself; otherwise the code
    // falls back to "QV02". Bytes that a short reply lacks count as 0 in the version, and 0xFF
    // reads as signed -1.
    const struct
    {
        QByteArray reply;
        const char* pcHardware;
        const char* pcBootLoader;
    } cases[] = {
        {QByteArray("\x00\x01\x02\x03\x05\xCC", 6), "QV05", "1.2.3"},
        {QByteArray("\x00\x04\x00\x01\x12\xCC", 6), "QV18", "4.0.1"},
        {QByteArray("\x00\x01\x02\x03\x05\xCB", 6), "QV02", "1.2.3"},
        {QByteArray("\x00\x01\x02\x03\xCC\xCC", 6), "QV02", "1.2.3"},
        {QByteArray("\x00\x01\x02\x03\x05", 5), "QV02", "1.2.3"},
        {QByteArray("\x00\x01\x02", 3), "QV02", "1.2.0"},
        {QByteArray("\x00\x01", 2), "QV02", "1.0.0"},
        {QByteArray(), "QV02", "0.0.0"},
        {QByteArray("\x00\xFF\x02\x03\x05\xCC", 6), "QV05", "-1.2.3"},
    };
    for (const auto& c : cases)
    {
        // One fw serves the whole table, so a short reply also shows that nothing of the previous
        // row stays in the texts.
        dock.setBootLoaderReply(c.reply);
        EXPECT_EQ(fw.readToolVersion(&dock), TOOLFW_OK);
        EXPECT_EQ(fw.getHardwareCode(), c.pcHardware) << c.reply.toHex().constData();
        EXPECT_EQ(fw.getBootLoaderVersion(), c.pcBootLoader) << c.reply.toHex().constData();
    }
}

TEST_F(ToolFirmware, FailedRequestsKeepTheLastTexts)
{
    ASSERT_EQ(fw.readToolVersion(&dock), TOOLFW_OK);
    dock.setBootLoaderReply(QByteArray("\x00\x09\x09\x09\x07\xCC", 6));
    MessageCapture capture;

    // The count starts at this call: 1 hits the block read, 2 the boot-loader request after it.
    // One read uses the failure up, which is why the last read succeeds.
    dock.failRequest(1);
    Enum_ToolFwResult eResult = fw.readToolVersion(&dock);
    EXPECT_EQ(eResult, TOOLFW_READ_KNEST_ERROR);
    EXPECT_EQ(OvikToolFw::resultToString(eResult), "Read knest error");
    EXPECT_TRUE(capture.texts(QtCriticalMsg)
                    .contains("OvikToolFw::readFirmware() Error while reading on tool (result 1)"));

    // A failed boot-loader request is a failure, not a reply of the oldest platform.
    dock.failRequest(2);
    EXPECT_EQ(fw.readToolVersion(&dock), TOOLFW_READ_KNEST_ERROR);
    EXPECT_EQ(fw.getHardwareCode(), "QV05");
    EXPECT_EQ(fw.getBootLoaderVersion(), "1.2.3");
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 2);

    EXPECT_EQ(fw.readToolVersion(&dock), TOOLFW_OK);
    EXPECT_EQ(fw.getHardwareCode(), "QV07");
}

TEST_F(ToolFirmware, FirmwareMemoryIsReadInChunksAndNeverWritten)
{
    // 300 bytes are read as 128, 128 and 44, the last chunk starting at 0x1000 + 0x100.
    dock.plant(IKNestConnection::FIRMWARE_BANK, 0x1000, QByteArray(300, '\x42'));
    QByteArray buffer(300, '\0');
    quint8* pBuffer = reinterpret_cast<quint8*>(buffer.data());
    EXPECT_EQ(fw.readFirmware(&dock, true, 0x1000, 300, pBuffer), TOOLFW_OK);
    EXPECT_EQ(buffer, QByteArray(300, '\x42'));
    EXPECT_EQ(dock.requests(), QList<Request>({FakeDock::read(0x1000, 128, IKNestConnection::FIRMWARE_BANK),
                                               FakeDock::read(0x1080, 128, IKNestConnection::FIRMWARE_BANK),
                                               FakeDock::read(0x1100, 44, IKNestConnection::FIRMWARE_BANK)}));

    dock.clearRequests();
    EXPECT_EQ(fw.readFirmware(&dock, true, 0x1000, 0, pBuffer), TOOLFW_OK);
    MessageCapture capture;
    // With the flag false, the 200 bytes make two chunks and each is refused with a warning. No
    // request is sent, yet the result is still TOOLFW_OK.
    EXPECT_EQ(fw.readFirmware(&dock, false, 0x1000, 200, pBuffer), TOOLFW_OK);
    EXPECT_TRUE(dock.requests().isEmpty());
    EXPECT_EQ(capture.texts(QtWarningMsg),
              QStringList({"OvikToolFw::readFirmware() Firmware writing unallowed",
                           "OvikToolFw::readFirmware() Firmware writing unallowed"}));
}

TEST(ToolFirmwareVersion, MajorVersionIsTheNumberBeforeTheFirstDot)
{
    const struct
    {
        const char* pcVersion;
        // -1 stands for a text without a number before the dot, the empty text included.
        int iMajor;
    } cases[] = {{"3.1.0.7", 3}, {"10.2", 10}, {"2.0.2.0", 2}, {"12", 12}, {"", -1}, {"x.1", -1}, {".3", -1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(OvikToolFw::firmwareMajorVersion(c.pcVersion), c.iMajor) << c.pcVersion;
    }
    EXPECT_EQ(OvikToolFw::resultToString(static_cast<Enum_ToolFwResult>(0)), "Ok");
    EXPECT_EQ(OvikToolFw::resultToString(static_cast<Enum_ToolFwResult>(6)), "N/A");
}
