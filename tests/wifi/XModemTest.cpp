#include "XModem.h"
#include "ModuleVersion.h"

#include <gtest/gtest.h>

namespace
{
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

TEST(XModem, CrcOfKnownTexts)
{
    EXPECT_EQ(computeCrc16XModem("123456789"), 0x31C3);
    EXPECT_EQ(computeCrc16XModem("A"), 0x58E5);
    EXPECT_EQ(computeCrc16XModem(QByteArray(128, '\0')), 0x0000);
}

TEST(XModem, PacketsPaddingAndNumbers)
{
    // 128 bytes: one packet, no padding, CRC high byte first.
    const QList<QByteArray> one = splitInXModemBlocks(QByteArray(128, 'A'));
    ASSERT_EQ(one.size(), 1);
    ASSERT_EQ(one.first().size(), 133);
    EXPECT_EQ(one.first().left(3), bytes({0x01, 0x01, 0xFE}));
    EXPECT_EQ(one.first().mid(3, 128), QByteArray(128, 'A'));
    EXPECT_EQ(one.first().right(2), bytes({0x1C, 0xCE}));

    // 129 bytes: the second packet holds one byte and 127 zero bytes.
    const QList<QByteArray> two = splitInXModemBlocks(QByteArray(129, 'A'));
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two.at(1).left(4), bytes({0x01, 0x02, 0xFD, 'A'}));
    EXPECT_EQ(two.at(1).mid(4, 127), QByteArray(127, '\0'));
    EXPECT_EQ(two.at(1).right(2), bytes({0x53, 0x33}));

    // 256 bytes: two full packets carrying the file.
    QByteArray key;
    for (int i = 0; i < 256; ++i)
        key.append(char(i));
    const QList<QByteArray> keyPackets = splitInXModemBlocks(key);
    ASSERT_EQ(keyPackets.size(), 2);
    EXPECT_EQ(keyPackets.at(0).mid(3, 128) + keyPackets.at(1).mid(3, 128), key);

    // The 64th packet of an 8192-byte file.
    const QList<QByteArray> full = splitInXModemBlocks(QByteArray(8192, 'x'));
    ASSERT_EQ(full.size(), 64);
    EXPECT_EQ(full.last().left(3), bytes({0x01, 0x40, 0xBF}));
    EXPECT_TRUE(splitInXModemBlocks(QByteArray()).isEmpty());
}

TEST(ModuleVersion, ParseTable)
{
    struct Case
    {
        const char* text;
        uint32_t major, minor, patch, build, packed;
    };
    const Case cases[] = {{"7.2.0-18", 7, 2, 0, 18, 0x07020012},
                          {"7.0.2-14", 7, 0, 2, 14, 0x0700020E},
                          {"7.2.0.5-18", 7, 2, 0, 5, 0x07020005},
                          {"1.2", 1, 2, 0, 0, 0x01020000},
                          {"", 0, 0, 0, 0, 0},
                          {"x.3-y", 0, 3, 0, 0, 0x00030000}};
    for (const Case& c : cases)
    {
        ModuleVersion v;
        v.parse(c.text);
        EXPECT_EQ(v.sText, QString(c.text));
        EXPECT_EQ(v.major, c.major) << c.text;
        EXPECT_EQ(v.minor, c.minor) << c.text;
        EXPECT_EQ(v.patch, c.patch) << c.text;
        EXPECT_EQ(v.build, c.build) << c.text;
        EXPECT_EQ(v.packed, c.packed) << c.text;
    }
}
} // namespace
