/*
 * Checks the text CtrlScreen::getDeltaValue() produces for a change in percent, and the message it
 * reports when the reference is zero.
 */
#include "CtrlScreen.h"
#include "MessageCapture.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(CtrlScreen, DeltaValueAsSignedPercentOfTheChosenReference)
{
    struct Row
    {
        int mode;
        int kind;
        double first;
        double second;
        double delta;
        const char* text;
    };
    // Only mode 2 gives text. Kind 2 divides by the second value, 1 / 40 = +2.5 %; kinds 0 and 1
    // divide by the first, 1 / 20 = +5 %. Three significant digits turn 1000 / 3 into +3.33e+04.
    const Row rows[] = {
        {2, 1, 20, 0, 1, " (+5 %)"}, {2, 2, 0, 40, 1, " (+2.5 %)"},        {2, 0, 30, 0, -1, " (-3.33 %)"},
        {2, 1, 20, 0, 0, " (0 %)"},  {2, 1, 3, 0, 1000, " (+3.33e+04 %)"}, {1, 1, 20, 0, 1, ""},
        {0, 2, 20, 0, 1, ""},
    };
    MessageCapture capture;
    for (const Row& row : rows)
    {
        EXPECT_EQ(CtrlScreen::getDeltaValue(row.mode, row.kind, row.first, row.second, row.delta), row.text)
            << row.mode << " " << row.kind << " " << row.delta;
    }
    EXPECT_TRUE(capture.all().isEmpty());
}

TEST(CtrlScreen, ZeroReferenceIsReportedNotDivided)
{
    MessageCapture capture;
    // Kind 2 refers to the second value, 0, so the 20 does not help.
    EXPECT_EQ(CtrlScreen::getDeltaValue(2, 2, 20, 0, 1), " (N/A %)");
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList("CtrlScreen::getDeltaValue() : error : division by 0 !"));
    // display mode 1 never reaches the division
    EXPECT_EQ(CtrlScreen::getDeltaValue(1, 2, 20, 0, 1), "");
    EXPECT_EQ(capture.all().size(), 1);
}
