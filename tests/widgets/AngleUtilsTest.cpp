/*
 * Pins the rounding and the digit choice of the angle text, and the limits that index 8 does not
 * share with indexes 3 and 0.
 */
#include "AngleUtils.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(AngleUtils, OneDecimalBelowAThousandAsTheTextShowsIt)
{
    // 999.99 gives "1000" rather than "1000.0", so the rounded value decides the digits; -1500.5
    // keeps its decimal because the sign counts.
    struct Case
    {
        double angle;
        const char* text;
    } cases[] = {{12.34, "12.3"},   {999.99, "1000"},     {-5, "-5.0"},
                 {999.94, "999.9"}, {-1500.5, "-1500.5"}, {1234.4, "1234"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(AngleUtils::getAngleText(c.angle), QString(c.text)) << c.angle;
        EXPECT_EQ(AngleUtils::getAngleValueText(c.angle, 42), QString(c.text)) << c.angle;
    }
    EXPECT_EQ(AngleUtils::getAngleUnit(), QString("DCT_MOT_DEG"));
}

TEST(AngleUtils, TorqueWrenchHasItsOwnLimits)
{
    EXPECT_EQ(AngleUtils::getSmallAngleLimit(8), 90);
    EXPECT_EQ(AngleUtils::getSmallAngleLimit(3), 150);
    EXPECT_EQ(AngleUtils::getLargeAngleLimit(8), 9999);
    EXPECT_EQ(AngleUtils::getLargeAngleLimit(0), 99999);
}
