#include "BTFrameEnvelope.h"
#include "Crc16CCITTQzur.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

using namespace frametest;

TEST(FrameChecksum, ReflectedTableAndKermitCheckValue)
{
    EXPECT_EQ(Crc16CCITTQzur::getTableEntry(0), 0x0000);
    EXPECT_EQ(Crc16CCITTQzur::getTableEntry(1), 0x1189);
    EXPECT_EQ(Crc16CCITTQzur::getTableEntry(128), 0x8408);
    EXPECT_EQ(Crc16CCITTQzur::getTableEntry(255), 0x0F78);
    EXPECT_EQ(Crc16CCITTQzur::computeCRC(0, "123456789", 9), 0x2189);
    // A length of 0 gives the seed back.
    EXPECT_EQ(Crc16CCITTQzur::computeCRC(0, "123456789", 0), 0x0000);
    EXPECT_EQ(Crc16CCITTQzur::computeCRC(0xBEEF, "123456789", 0), 0xBEEF);
    // One byte: (0 >> 8) ^ table[0x31].
    EXPECT_EQ(Crc16CCITTQzur::computeByte(0, 0x31), Crc16CCITTQzur::getTableEntry(0x31));
    uint16_t crc = 0;
    for (const char* p = "123456789"; *p; ++p)
        crc = Crc16CCITTQzur::computeByte(crc, static_cast<uint8_t>(*p));
    EXPECT_EQ(crc, 0x2189);
}

TEST(FrameChecksum, TableEntryReplacedAndRestored)
{
    const uint16_t saved = Crc16CCITTQzur::getTableEntry(0x31);
    Crc16CCITTQzur::setTableEntry(0x31, 0x1234);
    EXPECT_EQ(Crc16CCITTQzur::computeByte(0, 0x31), 0x1234);
    Crc16CCITTQzur::setTableEntry(0x31, saved);
    EXPECT_EQ(Crc16CCITTQzur::computeCRC(0, "123456789", 9), 0x2189);
}

TEST(FrameEnvelope, SealWritesSizeFirstAndChecksumHighByteFirst)
{
    // 6 bytes: size 00 06, payload 31 32, CRC over 00 06 31 32.
    Bytes block = {0, 0, 0x31, 0x32, 0, 0};
    ASSERT_TRUE(BTFrameEnvelope::seal(block.data(), 6));
    const unsigned char covered[] = {0x00, 0x06, 0x31, 0x32};
    const uint16_t crc = Crc16CCITTQzur::computeCRC(0, covered, 4);
    EXPECT_EQ(block, (Bytes{0x00, 0x06, 0x31, 0x32, uint8_t(crc >> 8), uint8_t(crc & 0xFF)}));
    EXPECT_EQ(BTFrameEnvelope::check(block.data(), 6), 0);
    EXPECT_EQ(BTFrameEnvelope::frameSize(block.data()), 6u);

    EXPECT_FALSE(BTFrameEnvelope::seal(nullptr, 6));
    EXPECT_FALSE(BTFrameEnvelope::seal(block.data(), 3));
}

TEST(FrameEnvelope, CheckRefusesBeforeReadingAnyField)
{
    Bytes good = {0, 0, 0xAA, 0xBB, 0xCC, 0, 0};
    ASSERT_TRUE(BTFrameEnvelope::seal(good.data(), 7));
    Bytes longer = good;
    longer.push_back(0x55); // bytes after the frame are allowed
    Bytes badCrc = good;
    badCrc[6] ^= 0x01;
    Bytes lowFirst = good; // a checksum stored low byte first is a mismatch
    std::swap(lowFirst[5], lowFirst[6]);
    Bytes sizeTooBig = good;
    sizeTooBig[1] = 8;
    Bytes sizeThree = {0x00, 0x03, 0x00, 0x00};
    struct Case
    {
        const char* name;
        Bytes bytes;
        int expected;
    } cases[] = {
        {"whole frame", good, 0},
        {"frame then more bytes", longer, 0},
        {"empty", {}, 8},
        {"three bytes", {0x00, 0x03, 0x00}, 8},
        {"size field of 3", sizeThree, 8},
        {"size field over the buffer", sizeTooBig, 8},
        {"checksum off by one bit", badCrc, 9},
        {"checksum low byte first", lowFirst, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BTFrameEnvelope::check(c.bytes.data(), static_cast<unsigned int>(c.bytes.size())),
                  c.expected)
            << c.name;
    EXPECT_EQ(BTFrameEnvelope::check(nullptr, 7), 8);
    EXPECT_EQ(BTFrameEnvelope::check(binaryOf(good)), 0);
}
