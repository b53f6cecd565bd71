#include "FrameCodec.h"
#include "FrameReader.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}
} // namespace

TEST(FrameCodec, CrcIsKermit)
{
    const Bytes check = text("123456789");
    EXPECT_EQ(0x2189, FrameCodec::crc(check.data(), check.size()));
}

TEST(FrameCodec, EncodesTheLinkPacketsOfTheWire)
{
    EXPECT_EQ((Bytes{0xFF, 0xFF, 0x00, 0x78, 0xCF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF}),
              FrameCodec::encode(Bytes{0x00, 0x78}));
    EXPECT_EQ((Bytes{0xFF, 0xFF, 0x00, 0x87, 0xB7, 0xF0, 0xFF, 0xFF, 0xFF}),
              FrameCodec::encode(Bytes{0x00, 0x87}));
}

TEST(FrameCodec, StuffsRunsOfFfInPiecesOf255)
{
    EXPECT_EQ((Bytes{0xFF, 0xFF}), FrameCodec::stuff(Bytes(255, 0xFF)));
    EXPECT_EQ((Bytes{0xFF, 0xFF, 0xFF, 0x01}), FrameCodec::stuff(Bytes(256, 0xFF)));
    EXPECT_EQ((Bytes{0x01, 0xFF, 0x02, 0x03}), FrameCodec::stuff(Bytes{0x01, 0xFF, 0xFF, 0x03}));
}

TEST(FrameCodec, UnstuffsCountsAndAZeroCount)
{
    const Bytes zero{0xFF, 0x00};
    EXPECT_EQ((Bytes{0x00}), FrameCodec::unstuff(zero.data(), zero.size()));
    const Bytes run{0xFF, 0x80};
    EXPECT_EQ(Bytes(128, 0xFF), FrameCodec::unstuff(run.data(), run.size()));
    const Bytes tooLong{0xFF, 0xFF, 0xFF, 0x0C}; // 267 bytes
    EXPECT_TRUE(FrameCodec::unstuff(tooLong.data(), tooLong.size()).empty());
}

TEST(FrameReader, TakesSplitAndJoinedFrames)
{
    FrameReader reader;
    const Bytes a = FrameCodec::encode(Bytes{0x00, 0x78});
    const Bytes b = FrameCodec::encode(Bytes{0x2D, 0x02, 0x02, 0xC0});
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());

    auto events = reader.feed(both.data(), 4);
    EXPECT_TRUE(events.empty());
    events = reader.feed(both.data() + 4, both.size() - 4);
    ASSERT_EQ(2u, events.size());
    EXPECT_TRUE(events[0].ok);
    EXPECT_EQ((Bytes{0x00, 0x78}), events[0].packet);
    EXPECT_EQ((Bytes{0x2D, 0x02, 0x02, 0xC0}), events[1].packet);
    EXPECT_EQ(0u, reader.pending());
}

TEST(FrameReader, DropsBytesBeforeTheStartMarker)
{
    FrameReader reader;
    Bytes line{0x11, 0x22, 0x33};
    const Bytes frame = FrameCodec::encode(Bytes{0x00, 0x87});
    line.insert(line.end(), frame.begin(), frame.end());
    const auto events = reader.feed(line.data(), line.size());
    ASSERT_EQ(1u, events.size());
    EXPECT_TRUE(events[0].ok);
    EXPECT_EQ(frame, events[0].raw);
}

TEST(FrameReader, RejectsBadFrames)
{
    struct Case
    {
        const char* what;
        Bytes line;
        const char* reason;
    };
    Bytes crc = FrameCodec::encode(Bytes{0x00, 0x87});
    crc[4] ^= 0x01;
    Bytes big{0xFF, 0xFF, 0x01, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x0A, 0xFF, 0xFF, 0xFF}; // 267 bytes
    const Case cases[] = {
        {"bad crc", crc, "checksum error"},
        {"no start", Bytes{0x01, 0x02, 0xFF, 0xFF, 0xFF}, "end marker without a start marker"},
        {"one byte", Bytes{0xFF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF}, "frame body too short or too long"},
        {"too long", big, "frame body too short or too long"},
    };
    for (const Case& c : cases)
    {
        FrameReader reader;
        const auto events = reader.feed(c.line.data(), c.line.size());
        ASSERT_EQ(1u, events.size()) << c.what;
        EXPECT_FALSE(events[0].ok) << c.what;
        EXPECT_EQ(c.reason, events[0].reason) << c.what;
        EXPECT_EQ(0u, reader.pending()) << c.what;
    }
}

TEST(FrameReader, AcceptsTheLongestPacketAndFlushesAtTheBufferBound)
{
    FrameReader reader;
    Bytes packet(264, 0x33);
    const Bytes frame = FrameCodec::encode(packet);
    auto events = reader.feed(frame.data(), frame.size());
    ASSERT_EQ(1u, events.size());
    EXPECT_TRUE(events[0].ok);
    EXPECT_EQ(packet, events[0].packet);

    const Bytes noise(1599, 0x20);
    EXPECT_TRUE(reader.feed(noise.data(), noise.size()).empty());
    EXPECT_EQ(1599u, reader.pending());
    const uint8_t one = 0x20;
    events = reader.feed(&one, 1);
    ASSERT_EQ(1u, events.size());
    EXPECT_FALSE(events[0].ok);
    EXPECT_EQ(0u, reader.pending());
}
