// Core headers first: they declare a member named like the emit keyword of Qt.
#include "ToolParameters.h"

#include "MessageCapture.h"
#include "QtPrinters.h"
#include "SpeedUtils.h"
#include "UnitSettings.h"

#include <gtest/gtest.h>

TEST(SpeedUtils, ConvertsBetweenRpmAndPercent)
{
    EXPECT_EQ(SpeedUtils::getSpeedValue(1500, 3000, 1), 50);
    EXPECT_EQ(SpeedUtils::getSpeedValue(1500, 0, 1), -1);
    EXPECT_EQ(SpeedUtils::getSpeedValue(1500, 3000, 0), 1500);
    EXPECT_EQ(SpeedUtils::getSpeedValue(50, -1, 1), -5000);
    EXPECT_EQ(SpeedUtils::getRpmSpeedValue(50, 3000, 1), 1500);
    EXPECT_EQ(SpeedUtils::getRpmSpeedValue(50, -1, 1), -1);
    EXPECT_EQ(SpeedUtils::getRpmSpeedValue(50, 0, 1), -1);
    EXPECT_EQ(SpeedUtils::getRpmSpeedValue(50, 3000, 0), 50);
}

TEST(SpeedUtils, InvalidUnitLeavesTheValueWithACriticalLine)
{
    MessageCapture capture;
    EXPECT_EQ(SpeedUtils::getSpeedValue(1500, 3000, 7), 1500);
    EXPECT_EQ(SpeedUtils::getRpmSpeedValue(20, 3000, 7), 20);
    EXPECT_EQ(SpeedUtils::getSpeedUnit(3), QString());
    EXPECT_EQ(capture.texts(QtCriticalMsg), QStringList({"SpeedUtils::getSpeedValue : default : iUnit : 7",
                                                         "SpeedUtils::getRpmSpeedValue : default : iUnit : 7",
                                                         "SpeedUtils::getSpeedUnit : default : iUnit : 3"}));
}

TEST(SpeedUtils, SpeedNumberTexts)
{
    struct Case
    {
        double value;
        const char* text;
    } cases[] = {{9.999, "10"},    {9.5, "9.50"}, {-2.5, "-2.50"},
                 {1500.4, "1500"}, {0, "0.00"},   {-1500.6, "-1501"}};
    for (const Case& c : cases)
        EXPECT_EQ(SpeedUtils::formatSpeedValue(c.value), QString(c.text)) << c.value;
}

TEST(SpeedUtils, TextsInTheGivenUnit)
{
    EXPECT_EQ(SpeedUtils::getSpeedText(1500, 0, 1), QString("DCT_MOT_N_SLASH_A"));
    EXPECT_EQ(SpeedUtils::getSpeedText(1500, 3000, 1), QString("50"));
    EXPECT_EQ(SpeedUtils::getSpeedUnit(0), QString("DCT_MOT_RPM"));
    EXPECT_EQ(SpeedUtils::getSpeedUnit(1), QString("%"));
    EXPECT_EQ(SpeedUtils::getSpeedTextWithUnit(3, 3000, 0), QString("3.00 DCT_MOT_RPM"));
}

TEST(SpeedUtils, FormsWithoutUnitUseTheApplicationSettings)
{
    UnitSettings settings;
    settings.setUnitCode(UNIT_TYPE_SPEED, UNIT_PERCENT);
    EXPECT_EQ(SpeedUtils::getToolMaxSpeedValue(nullptr), 100);
    EXPECT_EQ(SpeedUtils::getSpeedValue(750, 3000), 25);
    EXPECT_EQ(SpeedUtils::getRpmSpeedValue(25, 3000), 750);
    EXPECT_EQ(SpeedUtils::getSpeedUnit(), QString("%"));
    EXPECT_EQ(SpeedUtils::getSpeedTextWithUnit(750, 3000), QString("25 %"));
    ToolParameters stopped;
    EXPECT_EQ(SpeedUtils::getToolMaxSpeedValue(&stopped), -1);

    settings.setUnitCode(UNIT_TYPE_SPEED, UNIT_RPM);
    EXPECT_EQ(SpeedUtils::getToolMaxSpeedValue(nullptr), 9999);
    ToolParameters tool;
    tool.getItsToolCharacteristics()->setRToolMaximumSpeed(2400);
    EXPECT_EQ(SpeedUtils::getToolMaxSpeedValue(&tool), 2400);
    EXPECT_EQ(SpeedUtils::getSpeedText(750, 3000), QString("750"));
}

TEST(SpeedUtils, IntegerCodePredicates)
{
    using Predicate = bool (*)(int);
    auto range = [](int first, int last)
    {
        QList<int> codes;
        for (int code = first; code <= last; ++code)
            codes.append(code);
        return codes;
    };
    struct Case
    {
        const char* name;
        Predicate predicate;
        QList<int> trueFor;
    } cases[] = {
        {"2or6", isCode2Or6, {2, 6}},
        {"50to69", isCode50To69, range(50, 69)},
        {"1/7/9/10", isCode1Or7Or9Or10, {1, 7, 9, 10}},
        {"below50", isCodeBelow50, range(0, 49)},
        {"1or7", isCode1Or7, {1, 7}},
        {"8", isCode8, {8}},
        {"4", isCode4, {4}},
        {"6or7", isCode6Or7, {6, 7}},
        {"2/4/6/8", isCode2Or4Or6Or8, {2, 4, 6, 8}},
        {"1or2", isCode1Or2, {1, 2}},
    };
    for (const Case& c : cases)
        for (int code = -2; code <= 72; ++code)
            EXPECT_EQ(c.predicate(code), c.trueFor.contains(code)) << c.name << " " << code;
}
