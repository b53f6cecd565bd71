/*
 * Compares the CRC functions with known results: the check values over the digits 123456789,
 * single table entries, empty or null data, and a checksum carried on over several pieces. The
 * functions are called without an object, and the Crc16CCITT table can be written, so the case
 * that changes an entry must put it back.
 */
#include "CRCCalculator.h"
#include "Crc16CCITT.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
const char kCheck[] = "123456789";
// Leaves out the terminating zero, which would be the tenth byte of kCheck and would change the
// results.
const unsigned int kCheckLength = 9;
} // namespace

TEST(Crc, PublishedCheckValues)
{
    struct Case
    {
        const char* name;
        uint32_t got, expected;
    } cases[] = {
        {"CRC-16/KERMIT", Crc16CCITT::computeCRC(0, kCheck, kCheckLength), 0x2189},
        {"CRC-32", CRCCalculator::computeCRC32(0, kCheck, kCheckLength), 0xCBF43926u},
        {"CRC-32/CKSUM", CRCCalculator::computeCksum(kCheck, kCheckLength), 0x377A6011u},
        {"CRC-16/XMODEM", CRCCalculator::computeCRC16(kCheck, kCheckLength), 0x31C3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(Crc, TableEntries)
{
    EXPECT_EQ(Crc16CCITT::getTableEntry(1), 0x1189);
    EXPECT_EQ(Crc16CCITT::getTableEntry(128), 0x8408);
    EXPECT_EQ(CRCCalculator::getCRC32TableEntry(1), 0x77073096u);
    EXPECT_EQ(CRCCalculator::getCksumTableEntry(1), 0x04C11DB7u);
    EXPECT_EQ(CRCCalculator::getCRC16TableEntry(1), 0x1021);
    // The tables are indexed from 0 to 255; an index beyond that must give 0.
    EXPECT_EQ(Crc16CCITT::getTableEntry(256), 0);
    EXPECT_EQ(CRCCalculator::getCRC32TableEntry(1000), 0u);
}

TEST(Crc, EmptyAndNullData)
{
    // With no bytes to work on, the start value comes back unchanged. computeCksum has no start
    // value and gives 0xFFFFFFFF, the complement of zero.
    EXPECT_EQ(Crc16CCITT::computeCRC(0x1234, kCheck, 0), 0x1234);
    EXPECT_EQ(Crc16CCITT::computeCRC(0x1234, nullptr, 9), 0x1234);
    EXPECT_EQ(CRCCalculator::computeCksum(kCheck, 0), 0xFFFFFFFFu);
    EXPECT_EQ(CRCCalculator::computeCRC16(kCheck, 0), 0);
    EXPECT_EQ(CRCCalculator::computeCRC16(kCheck, -3), 0);
    EXPECT_EQ(CRCCalculator::computeCRC32(0, nullptr, 9), 0u);
}

TEST(Crc, Crc32ContinuesOverConcatenatedData)
{
    // The finished result of the first part serves directly as the start value of the second; the
    // caller has no inversion to undo.
    uint32_t first = CRCCalculator::computeCRC32(0, "1234", 4);
    EXPECT_EQ(CRCCalculator::computeCRC32(first, "56789", 5), 0xCBF43926u);
    // Longer than one eight-byte round plus a remainder.
    const char* text = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(CRCCalculator::computeCRC32(0, text, static_cast<unsigned int>(std::strlen(text))),
              0x414FA339u);
}

TEST(Crc16CCITT, UpdateMatchesComputeAndTableIsWritable)
{
    uint16_t crc = 0;
    for (unsigned int i = 0; i < kCheckLength; ++i)
        crc = Crc16CCITT::updateCRC(crc, static_cast<uint8_t>(kCheck[i]));
    EXPECT_EQ(crc, 0x2189);

    // Saved before the overwrite and restored below. The write to index 300 must change nothing.
    uint16_t saved = Crc16CCITT::getTableEntry(5);
    Crc16CCITT::setTableEntry(5, 0xBEEF);
    EXPECT_EQ(Crc16CCITT::getTableEntry(5), 0xBEEF);
    Crc16CCITT::setTableEntry(5, saved);
    Crc16CCITT::setTableEntry(300, 1);
    EXPECT_EQ(Crc16CCITT::getTableEntry(5), saved);
}
