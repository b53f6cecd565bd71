#include "ByteOrder.h"
#include "ByteStuffing.h"
#include "EvolutiveTUID.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<unsigned char> toVector(const RhpBinary& b)
{
    return std::vector<unsigned char>(b.getData(), b.getData() + b.getSize());
}
} // namespace

TEST(ByteOrder, AppendMostSignificantFirst)
{
    RhpBinary b;
    appendInt16BigEndian(b, -2);
    appendUInt16BigEndian(b, 0x1234);
    appendInt32BigEndian(b, -1);
    appendUInt32BigEndian(b, 0x01020304);
    appendInt64BigEndian(b, 0x0102030405060708);
    appendUInt64BigEndian(b, 0xF1F2F3F4F5F6F7F8u);
    appendZeros(b, 2);
    EXPECT_EQ(toVector(b),
              (std::vector<unsigned char>{0xFF, 0xFE, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2,
                                          3,    4,    1,    2,    3,    4,    5,    6,    7, 8,
                                          0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0, 0}));

    unsigned int position = 0;
    const unsigned char* p = b.getData();
    unsigned int size = b.getSize();
    EXPECT_EQ(readInt16BigEndian(p, size, position), -2);
    EXPECT_EQ(readUInt16BigEndian(p, size, position), 0x1234);
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(readInt32BigEndian(p, size, position), -1);
    EXPECT_EQ(readUInt32BigEndian(p, size, position), 0x01020304u);
    EXPECT_EQ(readInt64BigEndian(p, size, position), 0x0102030405060708);
    EXPECT_EQ(readUInt64BigEndian(p, size, position), 0xF1F2F3F4F5F6F7F8u);
    EXPECT_EQ(position, 28u);
}

TEST(ByteOrder, ReadsPastTheEndFailAndKeepThePosition)
{
    const unsigned char block[5] = {1, 2, 3, 4, 5};
    testing::internal::CaptureStdout();
    unsigned int position = 3;
    EXPECT_EQ(readUInt32BigEndian(block, 5, position), 0u);
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(readUInt16BigEndian(block, 5, position), 0x0405);
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(readInt16BigEndian(block, 5, position), 0);
    position = 0xFFFFFFFF;
    EXPECT_EQ(readUInt64BigEndian(block, 5, position), 0u);
    position = 0;
    EXPECT_EQ(readInt64BigEndian(nullptr, 8, position), 0);
    std::string text = "old";
    position = 2;
    readFixedText(text, block, 5, position, 4);
    EXPECT_EQ(text, "");
    EXPECT_EQ(position, 2u);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|readUInt32BigEndian|Read of 4 bytes at 3 passes the end of a 5-byte block\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("|readInt64BigEndian|pBuffer is NULL\n"), std::string::npos);
    EXPECT_NE(out.find("|readFixedText|"), std::string::npos);
}

TEST(ByteOrder, FixedText)
{
    RhpBinary b;
    appendFixedText(b, "AB", 4);
    appendFixedText(b, "ABCDEF", 4);
    appendFixedText(b, "", 0);
    EXPECT_EQ(toVector(b), (std::vector<unsigned char>{0x41, 0x42, 0, 0, 0x41, 0x42, 0x43, 0x44}));

    std::string text;
    unsigned int position = 0;
    readFixedText(text, b.getData(), b.getSize(), position, 4);
    EXPECT_EQ(text, "AB");
    EXPECT_EQ(position, 4u);
    readFixedText(text, b.getData(), b.getSize(), position, 4);
    EXPECT_EQ(text, "ABCD");
    EXPECT_EQ(position, 8u);
}

TEST(ByteOrder, Swaps)
{
    EXPECT_FALSE(isHostBigEndian());
    uint16_t s[2] = {0x1234, 0xABCD};
    swapBytes16(2, s);
    EXPECT_EQ(s[0], 0x3412);
    EXPECT_EQ(s[1], 0xCDAB);
    uint32_t l[1] = {0x12345678};
    swapBytes32(1, l);
    EXPECT_EQ(l[0], 0x78563412u);
    swapBytes32(3, nullptr);
}

TEST(ByteStuffing, RoundTripHasNoZeroByte)
{
    RhpBinary block;
    for (unsigned int i = 0; i < 256; ++i)
    {
        unsigned char b = static_cast<unsigned char>(i);
        block.append(&b, 1);
    }
    std::string text = stuffBinaryToText(block);
    EXPECT_EQ(text.size(), 258u);
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(unstuffTextToBinary(text), block);

    const unsigned char sample[] = {0x00, 0x41, 0xFE, 0xFF};
    EXPECT_EQ(stuffBinaryToText(RhpBinary(sample, 4)), std::string("\x01\x42\xFF\xFF\xFF\xFE"));
    EXPECT_EQ(stuffBinaryToText(RhpBinary()), "");
}

TEST(ByteStuffing, LoneEscapeIsDropped)
{
    EXPECT_EQ(unstuffTextToBinary("\x42\xFF"), RhpBinary("A", 1));
    EXPECT_EQ(unstuffTextToBinary("\xFF\x42"), RhpBinary("A", 1));
    EXPECT_TRUE(unstuffTextToBinary("").isEmpty());
}

TEST(EvolutiveTUID, Decode)
{
    struct Case
    {
        unsigned int id;
        bool result;
        int unit, group, tool;
        bool plain;
    } cases[] = {
        {0x03020105, true, 5, 1, 2, false},   {0x01000007, true, 7, 0, -1, false},
        {0x02030007, true, 7, -1, 3, false},  {0x05000001, false, 0x05000001, -1, -1, false},
        {0xFFFFFFFF, true, -1, -1, -1, true}, {300, true, 300, -1, -1, true},
    };
    for (const Case& c : cases)
    {
        int unit = 99, group = 99, tool = 99;
        bool plain = !c.plain;
        EXPECT_EQ(decodeEvolutiveTUID(c.id, unit, group, tool, plain), c.result) << std::hex << c.id;
        EXPECT_EQ(unit, c.unit) << std::hex << c.id;
        EXPECT_EQ(group, c.group) << std::hex << c.id;
        EXPECT_EQ(tool, c.tool) << std::hex << c.id;
        EXPECT_EQ(plain, c.plain) << std::hex << c.id;
        int u2 = 0, g2 = 0, t2 = 0;
        EXPECT_EQ(decodeEvolutiveTUID(c.id, u2, g2, t2), c.result);
        EXPECT_EQ(u2, c.unit);
    }
}

TEST(EvolutiveTUID, EncodeAndAccessors)
{
    EXPECT_EQ(encodeEvolutiveTUID(5, 1, 2), 0x03020105u);
    EXPECT_EQ(encodeEvolutiveTUID(5, 0, -1), 5u);
    EXPECT_EQ(encodeEvolutiveTUID(5, 0, 0), 0x02000005u);
    EXPECT_EQ(static_cast<int>(encodeEvolutiveTUID(-1, 3, 3)), -1);
    EXPECT_EQ(addToEvolutiveTUID(5, true, 1), 0x01000105u);
    EXPECT_EQ(addToEvolutiveTUID(0x01000105, false, 2), 0x03020105u);

    EXPECT_EQ(getEvolutiveTUIDUnit(300), 44);
    EXPECT_EQ(getEvolutiveTUIDUnit(0x05000001), 0x05000001);
    EXPECT_EQ(getEvolutiveTUIDGroup(0x03020105), 1);
    EXPECT_EQ(getEvolutiveTUIDGroup(0x02020105), -1);
    EXPECT_EQ(getEvolutiveTUIDTool(0x03020105), 2);
    EXPECT_EQ(getEvolutiveTUIDTool(0x01020105), -1);
    EXPECT_TRUE(hasEvolutiveTUIDGroup(0x01000000));
    EXPECT_FALSE(hasEvolutiveTUIDGroup(0x02000000));
    EXPECT_EQ(getEvolutiveTUIDIndex(0x00020100, true), 1);
    EXPECT_EQ(getEvolutiveTUIDIndex(0x00020100, false), 2);
}
