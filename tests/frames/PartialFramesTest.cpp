#include "BTPartialFrameDateTimeV32.h"
#include "BTPartialFrameDescriptionV32.h"
#include "BTPartialFrameGUIDV32.h"
#include "FrameTestTools.h"
#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace partialframestest
{
class Partials : public BTPartialFrameGUIDV32,
                 public BTPartialFrameDateTimeV32,
                 public BTPartialFrameDescriptionV32
{
};

TimeValue localTime(int day, int month, int year, int hour, int minute, int second)
{
    TimeValue t;
    t.setFromCalendar(day, month, year, hour, minute, second);
    return t;
}
} // namespace partialframestest

using namespace partialframestest;

TEST(PartialFrames, GuidWordsBigEndianBothWays)
{
    Partials p;
    UniqueIdentifier id;
    id.setGuidPart1(1);
    id.setGuidPart2(2);
    id.setGuidPart3(258);
    id.setGuidPart4(4294967295u);
    Bytes out(16, 0xEE);
    ASSERT_TRUE(p.buildGUID(out.data(), &id));
    EXPECT_EQ(out, (Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF}));

    UniqueIdentifier back;
    EXPECT_EQ(p.extractGUID(&back, out.data()), 0);
    EXPECT_EQ(back.getGuidPart1(), 1u);
    EXPECT_EQ(back.getGuidPart2(), 2u);
    EXPECT_EQ(back.getGuidPart3(), 258u);
    EXPECT_EQ(back.getGuidPart4(), 4294967295u);

    ASSERT_TRUE(p.buildGUID(out.data(), std::string(32, 'F')));
    EXPECT_EQ(out, Bytes(16, 0xFF));
    ASSERT_TRUE(p.buildGUID(out.data(), std::string("01234567-89AB-CDEF-0123-456789ABCDEF")));
    EXPECT_EQ(out, Bytes(16, 0x00));
}

TEST(PartialFrames, NullTargetsWriteNothingAndSay)
{
    Partials p;
    Bytes out(16, 0xEE);
    LogCapture log;
    EXPECT_FALSE(p.buildGUID(out.data(), static_cast<const UniqueIdentifier*>(nullptr)));
    EXPECT_EQ(p.extractGUID(nullptr, out.data()), 7);
    EXPECT_FALSE(p.buildDateTime(out.data(), nullptr));
    EXPECT_EQ(p.extractDateTime(nullptr, out.data()), 7);
    EXPECT_EQ(out, Bytes(16, 0xEE));
    EXPECT_TRUE(log.has("ERROR", "BTPartialFrameGUIDV32", "buildGUID", "pUniqueIdentifier is NULL"));
    EXPECT_TRUE(log.has("ERROR", "BTPartialFrameGUIDV32", "extractGUID", "pUniqueIdentifier is NULL"));
    EXPECT_TRUE(log.has("ERROR", "BTPartialFrameDateTimeV32", "buildDateTime", "pTimeValue is NULL"));
    EXPECT_TRUE(log.has("ERROR", "BTPartialFrameDateTimeV32", "extractDateTime", "pTimeValue is NULL"));
}

TEST(PartialFrames, DateTimeInClockRegisterOrder)
{
    Partials p;
    const TimeValue t = localTime(13, 12, 2026, 22, 5, 9);
    Bytes out(8, 0xEE);
    ASSERT_TRUE(p.buildDateTime(out.data(), &t));
    EXPECT_EQ(out, (Bytes{0x09, 0x05, 0x22, 0x01, 0x13, 0x12, 0x26, 0x00}));

    TimeValue back;
    const Bytes in = {0x09, 0x05, 0x22, 0x07, 0x13, 0x12, 0x26, 0x55}; // weekday and control ignored
    EXPECT_EQ(p.extractDateTime(&back, in.data()), 0);
    EXPECT_EQ(back.getSeconds(), t.getSeconds());

    // A month of 13 leaves the time as it was and still answers 0.
    LogCapture quiet;
    const Bytes badMonth = {0x09, 0x05, 0x22, 0x01, 0x13, 0x13, 0x26, 0x00};
    EXPECT_EQ(p.extractDateTime(&back, badMonth.data()), 0);
    EXPECT_EQ(back.getSeconds(), t.getSeconds());
}

TEST(PartialFrames, DescriptionCutAtWidthWithHighBytesAsDots)
{
    Partials p;
    struct Case
    {
        std::string text;
        unsigned int width;
        Bytes expected;
    } cases[] = {
        {"abc", 5, {'a', 'b', 'c', 0xEE, 0xEE}},
        {"abcdefgh", 5, {'a', 'b', 'c', 'd', 'e'}},
        {"abc", 0, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
        {"a\xC3\xA9z", 5, {'a', '.', '.', 'z', 0xEE}},
        {"\x7F\x80", 5, {0x7F, '.', 0xEE, 0xEE, 0xEE}},
    };
    for (const Case& c : cases)
    {
        Bytes out(5, 0xEE);
        EXPECT_TRUE(p.buildDescription(out.data(), c.width, c.text));
        EXPECT_EQ(out, c.expected) << c.text;
    }
    // A text longer than 255 characters is cut at the width, not at its length modulo 256.
    Bytes out(26, 0);
    p.buildDescription(out.data(), 26, std::string(260, 'x'));
    EXPECT_EQ(out, Bytes(26, 'x'));
}
