// Core headers first: they declare a member named like the emit keyword of Qt.
#include "ToolParameters.h"

#include "MessageCapture.h"
#include "QtPrinters.h"
#include "TorqueUnit.h"
#include "UnitSettings.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <gtest/gtest.h>

// The magnitude sets a ceiling on the decimals: two from 10, one from 100, none from 1000. It is
// taken after rounding, so 9.9996 counts as 10 and shows "10.00". Values that round to zero show
// "0.000" without a sign, whatever number of decimals is asked for.
TEST(TorqueUnit, FormatsWithFewerDecimalsAsTheRoundedMagnitudeGrows)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.0004, 2, "0.000"},    {-0.0004, 1, "0.000"}, {0.001, 2, "0.00"},    {5.12345, 3, "5.123"},
        {-5.12345, 3, "-5.123"}, {12.3456, 3, "12.35"}, {123.456, 3, "123.5"}, {1234.56, 3, "1235"},
        {9.9996, 3, "10.00"},    {99.996, 3, "100.0"},  {999.96, 3, "1000"},   {-250.04, 2, "-250.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TorqueUnit::formatValue(c.value, c.decimals), QString(c.text))
            << c.value << " " << c.decimals;
    // Each end is rounded by its own magnitude and comes back as a number, not as text.
    EXPECT_EQ(TorqueUnit::roundRange(9.9996, 1234.56, 3), qMakePair(10.0, 1235.0));
}

TEST(TorqueUnit, SettingsCodesMapToConverterIdentifiers)
{
    // Indexed by settings code. 8 lies past the eight identifiers 0 to 7 and stands for an unknown
    // unit, as for codes 0, 1 and 10.
    const int expected[] = {8, 8, 0, 3, 4, 1, 2, 5, 6, 7, 8};
    for (unsigned code = 0; code <= 10; ++code)
        EXPECT_EQ(TorqueUnit::fromSettingsCode(code), expected[code]) << code;
}

TEST(TorqueUnit, CurrentUnitComesFromTheSettingsAndFallsBackToNewtonMetre)
{
    // Has to come before the UnitSettings below, whose constructor makes it the process's settings
    // object.
    EXPECT_EQ(TorqueUnit::getCurrentUnit(), 0); // no settings object
    UnitSettings settings;
    settings.setUnitCode(UNIT_TYPE_TORQUE, UNIT_FT_LB);
    EXPECT_EQ(TorqueUnit::getCurrentUnit(), 1);
    EXPECT_EQ(TorqueUnit::getCurrentUnitText(), QString("DCT_MOT_FT_DOT_LB"));
    EXPECT_NEAR(TorqueUnit::nmToCurrent(10), 7.3756, 1e-9);
    EXPECT_NEAR(TorqueUnit::currentToNm(7.3756), 10, 1e-9);
    EXPECT_EQ(TorqueUnit::formatNmInCurrent(10), QString("7.376"));
    // Code 10 maps to the unknown identifier 8, and the current unit then falls back to 0 instead
    // of passing 8 on.
    settings.setUnitCode(UNIT_TYPE_TORQUE, 10);
    EXPECT_EQ(TorqueUnit::getCurrentUnit(), 0);
}

TEST(TorqueUnit, ConvertsBothWaysWithTheConverterFactors)
{
    // Indexed by converter identifier: how many of that unit make one newton metre.
    const double factors[] = {1,         0.73756, 8.85074, 0.10197162129779283, 10.197162129779283,
                              141.61192, 10,      100};
    for (int unit = 0; unit < 8; ++unit)
    {
        EXPECT_NEAR(TorqueUnit::fromNm(2.0, unit), 2.0 * factors[unit], 1e-9) << unit;
        EXPECT_NEAR(TorqueUnit::toNm(2.0 * factors[unit], unit), 2.0, 1e-9) << unit;
    }
    EXPECT_DOUBLE_EQ(TorqueUnit::toNm(100, 7), 1.0);
    // Settings code 8 is identifier 6, whose factor is 10, so 10 becomes 100.
    EXPECT_DOUBLE_EQ(TorqueUnit::fromNmBySettingsCode(10, 8), 100.0);
    EXPECT_EQ(TorqueUnit::textWithUnit(10, 1), QString("7.376 DCT_MOT_FT_DOT_LB"));
    // Four fixed decimals here (8.85074 gives 8.8507), but six significant digits in the general
    // text below (141.61192 gives 141.612).
    EXPECT_EQ(TorqueUnit::fixedTextFromNm(1, 2), QString("8.8507"));
    EXPECT_EQ(TorqueUnit::generalTextFromNm(1, 5), QString("141.612"));
}

TEST(TorqueUnit, UnknownUnitGivesZeroAndTheUnknownText)
{
    // The converter reports an unknown unit on standard output, so that stream is what the check
    // reads.
    testing::internal::CaptureStdout();
    EXPECT_EQ(TorqueUnit::fromNm(10, 8), 0.0);
    EXPECT_EQ(TorqueUnit::toNm(10, -1), 0.0);
    EXPECT_EQ(TorqueUnit::fromNmBySettingsCode(10, 1), 0.0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(" Error during conversion, Torque Unit unknown"),
              std::string::npos);
    EXPECT_EQ(TorqueUnit::getUnitText(8), QString("DCT_MOT_UNKNOWN"));
    EXPECT_EQ(TorqueUnit::getUnitText(-3), QString("DCT_MOT_UNKNOWN"));
}

TEST(TorqueUnit, ToolLimitsInTheCurrentUnit)
{
    UnitSettings settings;
    settings.setUnitCode(UNIT_TYPE_TORQUE, UNIT_N_CM);
    // Without a tool the limit is 999999 N m, converted like any other: times 100 in N cm.
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolMaximumTorque(nullptr), 99999900);
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolContinuousTorque(nullptr), 99999900);
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolTorqueLimit(nullptr, 0), 99999900);

    ToolParameters tool;
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(20);
    tool.getItsToolCharacteristics()->setRToolContinuousTorque(5);
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolMaximumTorque(&tool), 2000);
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolContinuousTorque(&tool), 500);
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolTorqueLimit(&tool, 0), 2000);
    tool.getItsToolCharacteristics()->setTToolFamily(3);
    // For family 3 these kinds allow a tenth more than the maximum: 20 N m x 1.1 x 100 = 2200. The
    // kinds in the next loop stay at 2000, as kind 0 did before the family was set.
    for (unsigned kind : {0u, 2u, 3u, 7u})
        EXPECT_DOUBLE_EQ(TorqueUnit::getToolTorqueLimit(&tool, kind), 2200) << kind;
    for (unsigned kind : {1u, 4u, 8u})
        EXPECT_DOUBLE_EQ(TorqueUnit::getToolTorqueLimit(&tool, kind), 2000) << kind;
}

TEST(TorqueUnit, ComboBoxHoldsTheEightUnitsAndSelectsByIdentifier)
{
    QComboBox box;
    box.addItems({"old 1", "old 2"});
    QSignalSpy changed(&box, SIGNAL(currentIndexChanged(int)));
    ASSERT_TRUE(TorqueUnit::loadCbx(&box));
    // Replacing the old entries must not look like a choice by the user, so no index change is
    // signalled.
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(box.count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(box.itemData(i, Qt::UserRole).toInt(), i);
    EXPECT_EQ(box.itemText(6), QString("DCT_MOT_DN_DOT_M"));

    EXPECT_TRUE(TorqueUnit::setCbx(&box, 5));
    EXPECT_EQ(TorqueUnit::getCbx(&box), 5);
    // An identifier that isn't in the box is refused and leaves the selection alone.
    EXPECT_FALSE(TorqueUnit::setCbx(&box, 9));
    EXPECT_EQ(box.currentIndex(), 5);
    QComboBox empty;
    // An empty box gives 0, the same as newton metre; only a null box gives -1.
    EXPECT_EQ(TorqueUnit::getCbx(&empty), 0);
}

TEST(TorqueUnit, ListHoldsTheEightUnits)
{
    QListWidget list;
    list.addItem("old");
    ASSERT_TRUE(TorqueUnit::loadList(&list));
    ASSERT_EQ(list.count(), 8);
    EXPECT_EQ(list.item(7)->data(Qt::UserRole).toInt(), 7);
    // Appends without clearing, so the new entry follows the eight loaded ones at index 8.
    TorqueUnit::addListItem(&list, 2);
    EXPECT_EQ(list.item(8)->text(), QString("DCT_MOT_IN_DOT_LB"));
}

TEST(TorqueUnit, NullWidgetsAreRefusedWithACriticalLine)
{
    MessageCapture capture;
    EXPECT_FALSE(TorqueUnit::loadCbx(nullptr));
    EXPECT_FALSE(TorqueUnit::setCbx(nullptr, 0));
    EXPECT_EQ(TorqueUnit::getCbx(nullptr), -1);
    EXPECT_FALSE(TorqueUnit::loadList(nullptr));
    TorqueUnit::addListItem(nullptr, 0);
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"TorqueUnit::loadCbx pCbx is null", "TorqueUnit::setCbx pCbx is null",
                           "TorqueUnit::getCbx pCbx is null", "TorqueUnit::loadList pList is null",
                           "TorqueUnit::addListItem pList is null"}));
}
