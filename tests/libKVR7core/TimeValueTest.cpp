/*
 * Checks conversions between seconds since 1970 and calendar fields, date texts, clock registers
 * and ISO time stamps. Local time is the seconds minus the standard offset of the zone, so the
 * fixture pins TZ and tests that need another zone change it themselves. Refused input is treated
 * in two ways: the text setters go to 0 seconds, while the calendar and register setters keep the
 * old value. Failures are reported on standard output, which several tests capture.
 */
#include "TimeValue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

namespace
{
// Runs each test in a fixed time zone and puts the caller's back afterwards.
class TimeValueTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The text is copied before TZ changes, because setenv can invalidate the pointer from
        // getenv. The flag keeps an unset TZ apart from an empty one.
        const char* tz = std::getenv("TZ");
        hadTz = tz != nullptr;
        if (hadTz)
            savedTz = tz;
        setZone("UTC0");
    }
    void TearDown() override
    {
        if (hadTz)
            setenv("TZ", savedTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void setZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    static std::string layout(const TimeValue& t, unsigned int n) { return t.format(n); }

    bool hadTz = false;
    std::string savedTz;
};

// 5 March 2024 14:07:09 UTC
const int64_t kSample = 1709647629;
} // namespace

TEST_F(TimeValueTest, FixedLayouts)
{
    TimeValue t(kSample);
    // The array index is the layout number. Layouts 5 and 6 are easily confused: 5 is
    // month/day/year, 6 is year/day/month.
    const char* expected[] = {"2024-03-05:14:07:09",
                              "05/03/2024",
                              "14:07:09",
                              "05/03/24",
                              "240305140709",
                              "03/05/24",
                              "24/05/03",
                              "24",
                              "03",
                              "05",
                              "2024",
                              "14",
                              "07",
                              "09"};
    for (unsigned int n = 0; n < 14; ++n)
        EXPECT_EQ(layout(t, n), expected[n]) << "layout " << n;
    EXPECT_EQ(layout(t, 14), "");
    EXPECT_EQ(layout(t, 1000), "");
}

TEST_F(TimeValueTest, TwoDigitYearAroundTheCentury)
{
    TimeValue t;
    t.setFromCalendar(31, 12, 1999, 0, 0, 0);
    EXPECT_EQ(layout(t, 3), "31/12/99");
    t.setFromCalendar(1, 1, 2000, 0, 0, 0);
    EXPECT_EQ(layout(t, 3), "01/01/00");
}

TEST_F(TimeValueTest, CalendarIsLocalStandardTime)
{
    setZone("UTC-1"); // one hour east of Greenwich
    // POSIX zone strings count west as positive, so UTC-1 has the offset -3600, and subtracting
    // that from 0 gives 01:00.
    EXPECT_EQ(TimeValue::getTimeZoneOffset(), -3600);
    EXPECT_EQ(layout(TimeValue(0), 0), "1970-01-01:01:00:00");

    // Daylight saving is never applied.
    setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    TimeValue summer;
    summer.setFromCalendar(1, 7, 2024, 12, 0, 0);
    // 1719835200 is noon UTC. Standard time here is one hour ahead, so local noon comes 3600
    // seconds earlier; summer time would make it 7200.
    EXPECT_EQ(summer.getSeconds(), 1719835200 - 3600);
    EXPECT_EQ(layout(summer, 2), "12:00:00");
}

TEST_F(TimeValueTest, TheOffsetFollowsTZWithoutTheCallersTzset)
{
    // The zone is read again only when TZ changes: each change is seen, set, changed or unset.
    const std::pair<const char*, long> zones[] = {
        {"EST5", 18000}, {"EST5", 18000}, {"UTC-2", -7200}, {"UTC0", 0}, {"EST5", 18000}};
    for (const auto& zone : zones)
    {
        setenv("TZ", zone.first, 1);
        EXPECT_EQ(TimeValue::getTimeZoneOffset(), zone.second) << zone.first;
        // Passing the offset itself as the seconds cancels it out, as in 18000 - 18000 = 0, so
        // every zone shows midnight.
        EXPECT_EQ(layout(TimeValue(zone.second), 0), "1970-01-01:00:00:00") << zone.first;
    }
    unsetenv("TZ");
    tzset();
    // Saved as the reference for an unset TZ, because the next change of zone overwrites the
    // library's timezone variable.
    const long system = timezone;
    setenv("TZ", "UTC-2", 1);
    EXPECT_EQ(TimeValue::getTimeZoneOffset(), -7200);
    unsetenv("TZ");
    EXPECT_EQ(TimeValue::getTimeZoneOffset(), system);
}

TEST_F(TimeValueTest, ConversionBeforeTheEpochFailsWithOneLinePerField)
{
    setZone("UTC+1"); // west: 0 seconds is before 1970 in local time
    testing::internal::CaptureStdout();
    std::string text = layout(TimeValue(0), 1);
    std::string out = testing::internal::GetCapturedStdout();
    // A failed conversion yields zeroed fields: day 0, month 0 + 1, year 0 + 1900. Layout 1 uses
    // three fields, hence three error lines.
    EXPECT_EQ(text, "00/01/1900");
    EXPECT_NE(out.find("ERROR | TimeValue|L"), std::string::npos);
    EXPECT_NE(out.find("|TimeValue::GetCalendarYear|Invalid argument to gmtime\n"), std::string::npos) << out;
    EXPECT_NE(out.find("|TimeValue::GetCalendarMonthDay|Invalid argument to gmtime\n"), std::string::npos);
    EXPECT_NE(out.find("|TimeValue::GetCalendarMonth|Invalid argument to gmtime\n"), std::string::npos);
}

TEST_F(TimeValueTest, HugeSecondsFailWithoutOverflow)
{
    // In UTC the year is too large for the calendar fields. One hour east, subtracting -3600 would
    // pass INT64_MAX, so the overflow has to be caught before the arithmetic.
    TimeValue t(INT64_MAX);
    testing::internal::CaptureStdout();
    EXPECT_EQ(t.GetCalendarYear(), 1900);
    setZone("UTC-1");
    EXPECT_EQ(t.GetCalendarSec(), 0);
    testing::internal::GetCapturedStdout();
}

TEST_F(TimeValueTest, SetFromDateString)
{
    // Refused texts replace the preset 12345 with 0 but leave the nanoseconds. Day and month need
    // two digits: 1/1/2000 gives 0, although that day starts at 946684800.
    struct Case
    {
        const char* text;
        int64_t seconds;
    } cases[] = {
        {"31/12/1999", 946598400}, {"05-03-2024", 1709596800}, {"1/1/2000", 0},
        {"00/01/2000", 0},         {"01/13/2000", 0},          {"01/01/1899", 0},
        {"0x/01/2000", 0},         {"01/01/2040", 2208988800}, {"", 0},
    };
    testing::internal::CaptureStdout();
    for (const Case& c : cases)
    {
        TimeValue t(12345);
        t.setNanoseconds(7);
        t.setFromDateString(c.text);
        EXPECT_EQ(t.getSeconds(), c.seconds) << c.text;
        EXPECT_EQ(t.getNanoseconds(), 7u);
    }
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|TimeValue::setFromDateString|"), std::string::npos);
    TimeValue t;
    t.setFromDateString("31/12/1999");
    EXPECT_EQ(layout(t, 1), "31/12/1999");
}

TEST_F(TimeValueTest, SetFromTimestampString)
{
    // Unlike the date text, this one clears the nanoseconds even when refused. Hour 24 is refused
    // too, though setFromCalendar accepts it.
    struct Case
    {
        const char* text;
        int64_t seconds;
    } cases[] = {
        {"2024-03-05 14:07:09", kSample}, {"2024-03-05T14:07:09", kSample}, {"2024-03-05 24:00:00", 0},
        {"2024-03-05 14:60:09", 0},       {"2024-03-05 14:07", 0},          {"2024-03-05 14:07:0a", 0},
    };
    testing::internal::CaptureStdout();
    for (const Case& c : cases)
    {
        TimeValue t(5);
        t.setNanoseconds(9);
        t.setFromTimestampString(c.text);
        EXPECT_EQ(t.getSeconds(), c.seconds) << c.text;
        EXPECT_EQ(t.getNanoseconds(), 0u);
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(TimeValueTest, SetFromCalendarRangesAndRollOver)
{
    TimeValue t(777);
    t.setFromCalendar(5, 3, 2024, 25, 0, 0);
    EXPECT_EQ(t.getSeconds(), 777);
    t.setFromCalendar(5, 3, 1899, 0, 0, 0);
    t.setFromCalendar(32, 3, 2024, 0, 0, 0);
    t.setFromCalendar(5, 0, 2024, 0, 0, 0);
    t.setFromCalendar(5, 3, 2024, 0, 60, 0);
    EXPECT_EQ(t.getSeconds(), 777);

    t.setFromCalendar(5, 3, 2024, 24, 0, 0);
    EXPECT_EQ(layout(t, 0), "2024-03-06:00:00:00");
    // February 2023 has 28 days, so day 31 runs 3 days into March.
    t.setFromCalendar(31, 2, 2023, 0, 0, 0);
    EXPECT_EQ(layout(t, 1), "03/03/2023");

    // Past the 32-bit seconds limit of January 2038.
    t.setFromCalendar(1, 1, 2040, 10, 20, 30);
    EXPECT_EQ(layout(t, 0), "2040-01-01:10:20:30");
}

TEST_F(TimeValueTest, ClockRegisters)
{
    TimeValue t(kSample);
    unsigned char* withTime = nullptr;
    // toBCD allocates the buffer and stores it through the pointer reference; the caller frees it
    // with delete[].
    t.toBCD(withTime, true);
    // A byte holds two decimal digits, so 0x14 is 14 hours. The date-only form below spreads the
    // year over two bytes, 0x20 and 0x24.
    const unsigned char expectedWithTime[8] = {0x09, 0x07, 0x14, 0x01, 0x05, 0x03, 0x24, 0x00};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(withTime[i], expectedWithTime[i]) << i;

    unsigned char* dateOnly = nullptr;
    t.toBCD(dateOnly, false);
    const unsigned char expectedDate[4] = {0x05, 0x03, 0x20, 0x24};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dateOnly[i], expectedDate[i]) << i;

    TimeValue back;
    back.setFromBCD(withTime, true);
    EXPECT_EQ(back.getSeconds(), kSample);
    back.setFromBCD(dateOnly, false);
    EXPECT_EQ(layout(back, 0), "2024-03-05:00:00:00");

    TimeValue unchanged(42);
    testing::internal::CaptureStdout();
    // Register 2 is the hour. 0x1A has a digit above 9, 0x25 is a well-formed but impossible 25,
    // and 0x92 must not pass as 12 with its top bit dropped.
    for (int bad : {0x92, 0x1A, 0x25})
    {
        unsigned char registers[8] = {0x09, 0x07, 0x14, 0x01, 0x05, 0x03, 0x24, 0x00};
        registers[2] = static_cast<unsigned char>(bad);
        unchanged.setFromBCD(registers, true);
        EXPECT_EQ(unchanged.getSeconds(), 42) << bad;
    }
    unsigned char badDate[4] = {0x05, 0x3F, 0x20, 0x24};
    unchanged.setFromBCD(badDate, false);
    unchanged.setFromBCD(nullptr, true);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(unchanged.getSeconds(), 42);
    EXPECT_NE(out.find("|TimeValue::setFromBCD|Invalid clock register value\n"), std::string::npos) << out;
    EXPECT_NE(out.find("|TimeValue::setFromBCD|pBuffer is NULL\n"), std::string::npos);

    delete[] withTime;
    delete[] dateOnly;
}

TEST_F(TimeValueTest, IsoTimeStamps)
{
    using F = TimeValue::ISO8601Format;
    TimeValue t(kSample);
    // One nanosecond short of 251 ms, so the expected .250 shows that the fraction is cut, not
    // rounded.
    t.setNanoseconds(250999999);
    // The numbers choose the date, time and zone layouts, and 0 leaves a part out. An unknown
    // number puts an error text in place of that part, while a date and zone without a time give
    // an empty stamp.
    struct Case
    {
        F format;
        const char* expected;
    } cases[] = {
        {F(2, 7, 0), "2024-03-05T14:07:09.250"},
        {F(1, 1, 0), "20240305T140709"},
        {F(3, 0, 0), "2024-03"},
        {F(0, 4, 0), "T14:07"},
        {F(0, 5, 0), "T14"},
        {F(0, 6, 0), "T140709.250"},
        {F(2, 9, 0), "2024-03-05Error time formatting"},
        {F(8, 2, 0), "Error date formattingT14:07:09"},
        {F(0, 2, 7), "T14:07:09Error time zone formatting"},
        {F(2, 3, 1), "2024-03-05T1407+0000"},
    };
    testing::internal::CaptureStdout();
    for (const Case& c : cases)
        EXPECT_EQ(t.getTimeStamp(c.format), c.expected);
    EXPECT_EQ(t.getTimeStamp(F(1, 0, 1)), "");
    EXPECT_EQ(t.getTimeStamp(F()), "");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|TimeValue::getTimeStamp|Unsupported timestamp formatting combination\n"),
              std::string::npos);
    EXPECT_NE(out.find("|Unsupported time formatting\n"), std::string::npos);
}

TEST_F(TimeValueTest, CurrentTime)
{
    TimeValue now;
    now.setToCurrentTime();
    int64_t before = static_cast<int64_t>(time(nullptr));
    // The clock may step to the next second between the two readings, so a small difference is
    // allowed.
    EXPECT_LE(std::llabs(now.getSeconds() - before), 2);
    EXPECT_LT(now.getNanoseconds(), 1000000000u);
    EXPECT_EQ(TimeValue::getCurrentTimeText(10).size(), 4u);
}
