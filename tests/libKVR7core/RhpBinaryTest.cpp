#include "RhpBinary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace
{
RhpBinary bytes(std::initializer_list<unsigned char> list)
{
    RhpBinary b;
    for (unsigned char c : list)
        b.append(&c, 1);
    return b;
}

bool hasTrailingZero(const RhpBinary& b)
{
    return b.getData() && b.getData()[b.getSize()] == 0;
}
} // namespace

TEST(RhpBinary, TextConstructionKeepsZeroAssignmentDropsIt)
{
    RhpBinary fromText("ab");
    EXPECT_EQ(fromText.getSize(), 3u);
    EXPECT_EQ(fromText.getData()[2], 0);
    EXPECT_EQ(fromText.toString(), "ab");

    RhpBinary assigned;
    assigned = "ab";
    EXPECT_EQ(assigned.getSize(), 2u);
    EXPECT_TRUE(hasTrailingZero(assigned));
    assigned = std::string();
    EXPECT_TRUE(assigned.isEmpty());
    EXPECT_EQ(assigned.getData(), nullptr);
}

TEST(RhpBinary, AppendNothingChangesNothing)
{
    RhpBinary empty;
    empty.append(nullptr, 5);
    empty.append("x", 0);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.getCapacity(), 0u);
    EXPECT_EQ(empty.getData(), nullptr);

    RhpBinary b("abc");
    b.append(nullptr, 3);
    b.append(RhpBinary());
    EXPECT_EQ(b.getSize(), 4u);
}

TEST(RhpBinary, GrowthModeDoublesFrom32)
{
    RhpBinary b;
    b.enableGrowth();
    unsigned char byte = 7;
    b.append(&byte, 1);
    EXPECT_EQ(b.getCapacity(), 32u);
    for (int i = 0; i < 30; ++i)
        b.append(&byte, 1);
    EXPECT_EQ(b.getSize(), 31u);
    EXPECT_EQ(b.getCapacity(), 32u);
    b.append(&byte, 1);
    EXPECT_EQ(b.getCapacity(), 64u);
    EXPECT_TRUE(hasTrailingZero(b));
}

TEST(RhpBinary, ExactAllocationWithoutGrowth)
{
    unsigned int ten = 10;
    RhpBinary b(ten);
    EXPECT_EQ(b.getCapacity(), 11u);
    b.append("12345", 5);
    EXPECT_EQ(b.getSize(), 15u);
    EXPECT_EQ(b.getCapacity(), 16u);
    EXPECT_TRUE(hasTrailingZero(b));
    EXPECT_EQ(std::memcmp(b.getData() + 10, "12345", 5), 0);
}

TEST(RhpBinary, AppendOwnBytesSurvivesReallocation)
{
    RhpBinary b("abcd", 4);
    b.append(b);
    EXPECT_EQ(b.toString(), "abcdabcd");
    b.append(b.getData() + 1, 2);
    EXPECT_EQ(b.toString(), "abcdabcdbc");
}

TEST(RhpBinary, CopiesAreDeepAndDoNotCopyGrowthMode)
{
    RhpBinary a("xy", 2);
    a.enableGrowth();
    RhpBinary copy(a);
    copy.getData()[0] = 'z';
    EXPECT_EQ(a.toString(), "xy");
    EXPECT_EQ(copy.getCapacity(), 3u);

    RhpBinary target;
    target.enableGrowth();
    target = copy;
    EXPECT_EQ(target.getCapacity(), 32u);
    target = std::as_const(target);
    EXPECT_EQ(target.toString(), "zy");

    RhpBinary sum = RhpBinary() + a;
    EXPECT_EQ(sum, a);
    EXPECT_EQ((a + copy).toString(), "xyzy");
}

TEST(RhpBinary, EqualityAndRemoveLastByte)
{
    unsigned int n = 40;
    RhpBinary big(n);
    big.clear();
    EXPECT_EQ(big, RhpBinary());
    EXPECT_EQ(bytes({1, 2}), bytes({1, 2}));
    EXPECT_NE(bytes({1, 2}), bytes({1, 3}));
    EXPECT_NE(bytes({1, 2}), bytes({1}));

    RhpBinary b = bytes({1, 2});
    b.removeLastByte();
    EXPECT_EQ(b, bytes({1}));
    RhpBinary empty;
    empty.removeLastByte();
    EXPECT_EQ(empty.getSize(), 0u);
}

TEST(RhpBinary, CopyToIsBounded)
{
    unsigned int n = 10;
    RhpBinary ten(n);
    std::memset(ten.getData(), 0x5A, 10);
    unsigned char dst[10] = {};
    unsigned int four = 4;
    EXPECT_EQ(ten.copyTo(dst, four), 4u);
    EXPECT_EQ(dst[3], 0x5A);
    EXPECT_EQ(dst[4], 0);
    EXPECT_EQ(bytes({9, 8}).copyTo(dst, four), 2u);
    EXPECT_EQ(ten.copyTo(nullptr, four), 0u);
    EXPECT_EQ(RhpBinary().copyTo(dst), 0u);
    EXPECT_EQ(ten.copyTo(dst), 10u);
}

TEST(RhpBinary, TypedViewsNeedEnoughBytes)
{
    RhpBinary b = bytes({0x78, 0x56, 0x34, 0x12});
    EXPECT_EQ(b.toUInt8(), 0x78u);
    EXPECT_EQ(b.toUInt16(), 0x5678u);
    EXPECT_EQ(b.toUInt32(), 0x12345678u);
    EXPECT_EQ(b.toUInt64(), 0u);
    EXPECT_EQ(bytes({1, 2, 3}).toUInt32(), 0u);
    EXPECT_EQ(RhpBinary().toUInt8(), 0u);
    EXPECT_FLOAT_EQ(bytes({0x00, 0x00, 0x80, 0x3F}).toFloat(), 1.0f);
}

TEST(RhpBinary, HexText)
{
    EXPECT_EQ(bytes({0x01, 0xAB}).toHexString(), "01AB");
    EXPECT_EQ(RhpBinary().toHexString(), "");

    RhpBinary b = bytes({1});
    b.setFromHexString("0aFF");
    EXPECT_EQ(b, bytes({0x0A, 0xFF}));
    for (const char* bad : {"ABC", "0G", "+1", " 1"})
    {
        b.setFromHexString(bad);
        EXPECT_EQ(b, bytes({0x0A, 0xFF})) << bad;
    }
    b.setFromHexString("");
    EXPECT_TRUE(b.isEmpty());
}

TEST(RhpBinary, HexDump)
{
    const std::string header = "\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n";
    EXPECT_EQ(RhpBinary().toHexDump(), header + "empty buffer\n\n");
    EXPECT_EQ(bytes({1, 2, 3}).toHexDump(), header + "\n0000 01 02 03 \n");

    RhpBinary seventeen;
    for (unsigned char i = 0; i < 17; ++i)
        seventeen.append(&i, 1);
    EXPECT_EQ(seventeen.toHexDump(),
              header + "\n0000 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \n0010 10 \n");
}
