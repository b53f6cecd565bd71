#include "ValueHelpers.h"
#include "KVR7Converter.h"
#include "ReadingReplyData.h"
#include "TickSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ValueHelpers, StrictlyBetween)
{
    EXPECT_TRUE(isStrictlyBetween(-1, 5, 0, "Enum_ROTATION_DIR"));
    EXPECT_TRUE(isStrictlyBetween(-1, 5, 4, ""));
    EXPECT_FALSE(isStrictlyBetween(-1, 5, -1, ""));
    EXPECT_FALSE(isStrictlyBetween(-1, 5, 5, ""));
}

TEST(ValueHelpers, ToleranceComparisons)
{
    struct Case
    {
        double a, b, eps;
        bool eq, lower, lowerOrEqual, greater, greaterOrEqual;
    } cases[] = {
        {1.0, 1.0, 0.0, false, true, false, true, false},
        {1.0, 1.0, 1e-7, true, false, true, false, true},
        {1.0, 2.0, 1e-7, false, true, true, false, false},
        {2.0, 1.0, 1e-7, false, false, false, true, true},
        {1.0, 1.00000005, 1e-7, true, false, true, false, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(isEqualWithTolerance(c.a, c.b, c.eps), c.eq) << c.a << " " << c.b;
        EXPECT_EQ(isLowerWithTolerance(c.a, c.b, c.eps), c.lower) << c.a << " " << c.b;
        EXPECT_EQ(isLowerOrEqualWithTolerance(c.a, c.b, c.eps), c.lowerOrEqual) << c.a << " " << c.b;
        EXPECT_EQ(isGreaterWithTolerance(c.a, c.b, c.eps), c.greater) << c.a << " " << c.b;
        EXPECT_EQ(isGreaterOrEqualWithTolerance(c.a, c.b, c.eps), c.greaterOrEqual) << c.a << " " << c.b;
    }
    double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(isEqualWithTolerance(nan, 1, 1e-7));
    EXPECT_FALSE(isLowerOrEqualWithTolerance(nan, 1, 1e-7));
    EXPECT_FALSE(isGreaterOrEqualWithTolerance(1, nan, 1e-7));
    EXPECT_TRUE(isLowerWithTolerance(nan, 1, 1e-7));
    EXPECT_TRUE(isGreaterWithTolerance(1, nan, 1e-7));
}

TEST(ValueHelpers, Rounding)
{
    struct Case
    {
        double got, expected;
    } cases[] = {
        {roundToPrecision(1.26, 1), 1.3},
        {roundToPrecision(-1.26, 1), -1.3},
        {roundToPrecision(1.25, 1), 1.3},
        {roundToPrecision(-1.25, 1), -1.2},
        {roundToPrecision(5, -1), 0},
        {roundToPrecision(2.5, 0), 3},
        {roundToPrecision(0, 3), 0},
        {roundToPrecision(1.234567, 5), 1.23457},
        {roundToPrecision(1.2345674, 6), 1.234567},
        {roundToNbDigits(-2.5, 0), -3},
        {roundToNbDigits(2.345, 2), 2.35},
        {floorToNbDigits(-2.5, 0), -3},
        {floorToNbDigits(2.59, 1), 2.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.expected, 1e-12);
}

TEST(ValueHelpers, DisplayDecimals)
{
    struct Case
    {
        double x;
        int decimals;
    } cases[] = {{-1, 2}, {0, 2}, {9.99, 3}, {10, 2}, {99.9, 2}, {999, 1}, {1000, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(getNbDisplayDecimals(c.x), c.decimals) << c.x;
}

TEST(KVR7Converter, RoundTripForEveryUnit)
{
    KVR7Converter converter;
    for (int unit = 0; unit < 8; ++unit)
    {
        double converted = converter.ConvertTorkValue(unit, 12.5);
        EXPECT_NEAR(converter.ConvertTorkValue2Nm(unit, converted), 12.5, 1e-9) << unit;
    }
    int footPound = 1;
    EXPECT_DOUBLE_EQ(converter.ConvertTorkValue(footPound, 10), 7.3756);
}

TEST(KVR7Converter, Decimals)
{
    KVR7Converter converter;
    struct Case
    {
        int unit;
        unsigned int n, expected;
    } cases[] = {{0, 2, 2}, {1, 2, 2}, {2, 0, 0}, {2, 2, 1}, {3, 2, 3}, {4, 2, 1},
                 {5, 1, 0}, {5, 3, 1}, {5, 0, 0}, {6, 1, 0}, {7, 3, 1}, {7, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(converter.ConvertNbDigits(c.unit, c.n), c.expected) << c.unit << " " << c.n;
}

TEST(KVR7Converter, UnknownUnitIsLogged)
{
    KVR7Converter converter;
    testing::internal::CaptureStdout();
    int unknown = 8;
    EXPECT_EQ(converter.ConvertTorkValue(unknown, 3), 0);
    EXPECT_EQ(converter.ConvertTorkValue2Nm(-1, 3), 0);
    EXPECT_EQ(converter.ConvertNbDigits(unknown, 3), 3u);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR | KVR7Converter|L"), std::string::npos) << out;
    EXPECT_NE(out.find("|ConvertTorkValue| Error during conversion, Torque Unit unknown\n"),
              std::string::npos);
    EXPECT_NE(out.find("|ConvertTorkValue2Nm| Error"), std::string::npos);
    EXPECT_NE(out.find("|ConvertNbDigits| Error"), std::string::npos);
}

TEST(ReadingReplyData, StartValuesAndBaseAnswers)
{
    ReadingReplyData reply;
    KVR7FrameData& base = reply;
    EXPECT_EQ(base.getIId(), 0);
    EXPECT_EQ(base.getIVersion(), -1);
    EXPECT_EQ(base.getSData(), "");
    EXPECT_EQ(base.extract("1\x10text\x10", 7), -1);
    EXPECT_EQ(base.toString(), "");
    EXPECT_TRUE(reply.isReadingReply());
}

TEST(TickSource, ConstantHooks)
{
    initTickSource();
    EXPECT_EQ(getCurrentTick(), 1u);
    EXPECT_EQ(ticksToMilliseconds(123456), 0u);
}
