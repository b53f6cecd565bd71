#include "ParamLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// The attribute line "k : value", as a text line is read.
ParamLine lineWith(const std::string& value)
{
    const std::string text = "k : " + value;
    return ParamLine(text, 0, text.size());
}

const char* const kUnchanged = "unchanged";
} // namespace

TEST(ParamLine, IntegersReadWithinTheirRangeElseLeaveTheTarget)
{
    // A null text: the target keeps its value.
    struct Case
    {
        const char* value;
        const char* intValue;
        const char* unsignedValue;
        const char* longValue;
        const char* shortValue;
    };
    const Case cases[] = {
        {"0", "0", "0", "0", "0"},
        {"-12", "-12", nullptr, "-12", "-12"},
        {" +7 ", "7", "7", "7", "7"},
        {"2147483647", "2147483647", "2147483647", "2147483647", nullptr},
        {"-2147483648", "-2147483648", nullptr, "-2147483648", nullptr},
        {"2147483648", nullptr, "2147483648", "2147483648", nullptr},
        {"4294967295", nullptr, "4294967295", "4294967295", nullptr},
        {"4294967296", nullptr, nullptr, "4294967296", nullptr},
        {"-1", "-1", nullptr, "-1", "-1"},
        {"65535", "65535", "65535", "65535", "-1"},
        {"65536", "65536", "65536", "65536", nullptr},
        {"-32768", "-32768", nullptr, "-32768", "-32768"},
        {"-32769", "-32769", nullptr, "-32769", nullptr},
        {"9223372036854775807", nullptr, nullptr, "9223372036854775807", nullptr},
        {"9223372036854775808", nullptr, nullptr, nullptr, nullptr},
        {"-99999999999999999999999", nullptr, nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr, nullptr},
        {"   ", nullptr, nullptr, nullptr, nullptr},
        {"abc", nullptr, nullptr, nullptr, nullptr},
        {"12abc", nullptr, nullptr, nullptr, nullptr},
        {"3.5", nullptr, nullptr, nullptr, nullptr},
        {"-", nullptr, nullptr, nullptr, nullptr},
        {"0x10", nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        const ParamLine line = lineWith(c.value);
        int i = 111;
        unsigned u = 222;
        long l = 333;
        short s = 444;
        line.readInt(i);
        line.readUnsigned(u);
        line.readLong(l);
        line.readShort(s);
        EXPECT_EQ(std::to_string(i), c.intValue ? c.intValue : "111") << '"' << c.value << '"';
        EXPECT_EQ(std::to_string(u), c.unsignedValue ? c.unsignedValue : "222") << '"' << c.value << '"';
        EXPECT_EQ(std::to_string(l), c.longValue ? c.longValue : "333") << '"' << c.value << '"';
        EXPECT_EQ(std::to_string(s), c.shortValue ? c.shortValue : "444") << '"' << c.value << '"';
    }
}

TEST(ParamLine, ValueWithAnEmbeddedNulIsNotANumber)
{
    const std::string text = std::string("k : 5\0009", 7);
    const ParamLine line(text, 0, text.size());
    ASSERT_EQ(line.getValue().size(), 3u);
    int i = 111;
    double d = 2.5;
    line.readInt(i);
    line.readDouble(d);
    EXPECT_EQ(i, 111);
    EXPECT_EQ(d, 2.5);
}

TEST(ParamLine, DoublesReadUnlessTheyOverflowOrAreNoNumber)
{
    const double kKeep = -42.25;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* value;
        bool read;
        double expected;
    };
    const Case cases[] = {
        {"0.1234567891", true, 0.1234567891},
        {"-3", true, -3},
        {" 1e+300 ", true, 1e300},
        {"1.797693135e+308", false, kKeep}, // above the largest double
        {"-1e999", false, kKeep},
        {"1e-320", true, 1e-320}, // a subnormal keeps its value
        {"1e-999", true, 0.0},
        {"inf", true, inf},
        {"-inf", true, -inf},
        {"", false, kKeep},
        {"x1", false, kKeep},
        {"1.5.2", false, kKeep},
        {"2,5", false, kKeep},
    };
    for (const Case& c : cases)
    {
        double d = kKeep;
        lineWith(c.value).readDouble(d);
        EXPECT_EQ(d, c.read ? c.expected : kKeep) << '"' << c.value << '"';
    }
    double d = kKeep;
    lineWith("nan").readDouble(d);
    EXPECT_TRUE(std::isnan(d));
}

TEST(ParamLine, WrittenValuesReadBack)
{
    const int ints[] = {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};
    for (int v : ints)
    {
        int back = 5;
        ParamLine("k", v).readInt(back);
        EXPECT_EQ(back, v);
    }
    unsigned u = 0;
    ParamLine("k", std::numeric_limits<unsigned>::max()).readUnsigned(u);
    EXPECT_EQ(u, std::numeric_limits<unsigned>::max());
    long l = 0;
    ParamLine("k", std::numeric_limits<long>::min()).readLong(l);
    EXPECT_EQ(l, std::numeric_limits<long>::min());
    short s = 0;
    ParamLine("k", static_cast<unsigned short>(40000)).readShort(s);
    EXPECT_EQ(static_cast<unsigned short>(s), 40000);
    // Ten significant digits are written.
    const double doubles[] = {-0.5, 0.1234567891, 1e-310, 1.5e308};
    for (double v : doubles)
    {
        double back = 7;
        ParamLine("k", v).readDouble(back);
        EXPECT_EQ(back, v);
    }
    std::string t = kUnchanged;
    ParamLine("k", std::string(), true).readText(t);
    EXPECT_EQ(t, kUnchanged);
}
