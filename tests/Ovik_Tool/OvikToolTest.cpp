#include "OvikTool.h"
#include "../widgets/MessageCapture.h"
#include "ToolHostFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using WM = OvikTool::Enum_WorkingMode;

QStringList resetFields()
{
    return {
        "version=4",
        "Tool_type=",
        "Tool_identifier=",
        "Tool_comment=",
        "Tool_serial_number=",
        "Tool_firmware_version=",
        "Tool_platform_revision=QV03",
        "Tool_Counter=0",
        "Tool_Total_Counter=0",
        "Tool_sub_counter=0",
        "Tool_reset_date=null",
        "Tool_comment_date=null",
        "Tool_comment_text=",
        "Tool_maintenance_alert=false",
        "Tool_maintenance_next_date_checked=false",
        "Tool_maintenance_next_date=null",
        "Tool_maintenance_sub_counter_checked=true",
        "Tool_maintenance_subcounter=250000",
        "Acceleration_rampup_enable=false",
        "First_speed_value=600",
        "Second_speed_value=300",
        "Third_speed_value=300",
        "First_turn_count=100",
        "Second_turn_count=50",
        "Third_turn_count=0",
        "Number_speed_enable=1",
        "Rehit_prevent_enable=false",
        "Cross_thread_prevention_enable=false",
        "Nb_turns_cross_thread_prevention_value=1",
        "Loosening_end_tightening_value=0",
        "Unscrewing_angle_value=900",
        "Activate_unscrewing_angle_value=true",
        "Working_mode=0",
        "Run_reverse_speed_value=500",
        "Config_using_trigger_enable=false",
        "Buzzer_enable=true",
        "Reverse_mode=false",
        "Loosening_at_end_enable=false",
        "bToolValid=true",
        "Tool_accessory_type=0",
        "Tool_accessory_gear_ratio=1",
        "Tool_accessory_reindex_speed=40",
        "Tool_accessory_reindex_power=2",
        "Tool_accessory_inverter=false",
        "Tool_accessory_disabled_trigger_guard=false",
        "Tool_lock_at_disconnection=false",
        "Tool_disconnection_timout=15",
        "Tool_block_if_fifo_result_is_full=false",
        "Tool_result_only_after_clutch=true",
        "Tool_delay_before_standby=1200",
    };
}

void setSpeeds(OvikTool& tool, double first, double second, double third)
{
    tool.First_speed_value = first;
    tool.Second_speed_value = second;
    tool.Third_speed_value = third;
}
} // namespace

TEST(OvikTool, ConstructsWithTheResetValuesAndANowStamp)
{
    const QDateTime before = QDateTime::currentDateTime();
    OvikTool tool;
    EXPECT_EQ(toolFields(tool, false), resetFields());
    EXPECT_GE(tool.Last_modification, before);
    EXPECT_LE(tool.Last_modification, QDateTime::currentDateTime());
}

TEST(OvikTool, ResetKeepsTheDatesAndTheMaintenanceComment)
{
    OvikTool tool;
    const QDate date(2025, 6, 30);
    tool.Tool_reset_date = date;
    tool.Tool_comment_date = date;
    tool.Tool_maintenance_next_date = date;
    tool.Tool_comment_text = "greased";
    tool.Tool_identifier = "T1";
    tool.First_speed_value = 1234;
    tool.Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
    tool.bToolValid = false;

    tool.resetToDefaults();

    EXPECT_EQ(tool.Tool_reset_date, date);
    EXPECT_EQ(tool.Tool_comment_date, date);
    EXPECT_EQ(tool.Tool_maintenance_next_date, date);
    EXPECT_EQ(tool.Tool_comment_text, "greased");
    EXPECT_TRUE(tool.Tool_identifier.isEmpty());
    EXPECT_EQ(tool.First_speed_value, 600.0);
    EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_NONE);
    EXPECT_FALSE(tool.bToolValid);
}

TEST(OvikTool, CopiesEveryFieldButStampsTheCopyNow)
{
    OvikTool source;
    source.Tool_identifier = "ID-7";
    source.Tool_reset_date = QDate(2024, 3, 5);
    source.Tool_comment_text = "text";
    source.First_speed_value = 85.71428571428571;
    source.Tool_accessory_gear_ratio = 7;
    source.Working_mode = OvikTool::WORKING_MODE_RUNREVERSE_ONLY;
    source.bToolValid = false;
    source.Last_modification = QDateTime(QDate(2020, 1, 1), QTime(8, 0));

    OvikTool copy;
    copy.copyFrom(source);
    EXPECT_EQ(toolFields(copy, false), toolFields(source, false));
    EXPECT_GT(copy.Last_modification, source.Last_modification);

    const OvikTool constructed(source);
    EXPECT_EQ(toolFields(constructed, false), toolFields(source, false));
    EXPECT_GT(constructed.Last_modification, source.Last_modification);
}

TEST(OvikToolCodec, ReadsTheWorkingModeFromBits8And9)
{
    const struct
    {
        quint16 word;
        bool ok;
        WM mode;
    } cases[] = {
        {0x0000, true, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE},
        {0xFCFF, true, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE},
        {0x0200, true, OvikTool::WORKING_MODE_TIGHTENING_ONLY},
        {0x0300, true, OvikTool::WORKING_MODE_RUNREVERSE_ONLY},
        {0x0100, false, OvikTool::WORKING_MODE_UNKNOWN},
    };
    for (const auto& c : cases)
    {
        MessageCapture log;
        WM mode = OvikTool::WORKING_MODE_TIGHTENING_ONLY;
        EXPECT_EQ(OvikTool::readWorkingMode(mode, c.word), c.ok) << std::hex << c.word;
        EXPECT_EQ(mode, c.mode) << std::hex << c.word;
        const QStringList critical = log.texts(QtCriticalMsg);
        if (c.ok)
        {
            EXPECT_TRUE(critical.isEmpty());
        }
        else
        {
            ASSERT_EQ(critical.size(), 1);
            EXPECT_EQ(critical.first(),
                      "OvikTool::readWorkingMode() Unknown working mode : b8 : true, b9 : false");
        }
    }
}

TEST(OvikToolCodec, WritesTheWorkingModeAndKeepsTheOtherBits)
{
    const struct
    {
        int mode;
        quint16 word;
        bool ok;
        quint16 expected;
    } cases[] = {
        {1, 0x01FF, true, 0x02FF},  {2, 0x0000, true, 0x0300},   {0, 0xFFFF, true, 0xFCFF},
        {5, 0x1234, false, 0x1234}, {-1, 0x0300, false, 0x0300},
    };
    for (const auto& c : cases)
    {
        MessageCapture log;
        quint16 word = c.word;
        EXPECT_EQ(OvikTool::writeWorkingMode(static_cast<WM>(c.mode), word), c.ok) << c.mode;
        EXPECT_EQ(word, c.expected) << c.mode;
        EXPECT_EQ(log.texts(QtCriticalMsg).size(), c.ok ? 0 : 1);
    }
}

TEST(OvikToolCodec, ReadsAndWritesBit10Alone)
{
    quint16 word = 0xFBFF;
    EXPECT_FALSE(OvikTool::readConfigurationBit10(word));
    OvikTool::writeConfigurationBit10(true, word);
    EXPECT_EQ(word, 0xFFFF);
    EXPECT_TRUE(OvikTool::readConfigurationBit10(word));
    OvikTool::writeConfigurationBit10(false, word);
    EXPECT_EQ(word, 0xFBFF);
}

TEST(OvikToolCodec, ComparesNearlyEqualStrictlyWithinEpsilon)
{
    EXPECT_TRUE(OvikTool::isNearlyEqual(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(OvikTool::isNearlyEqual(1.0f, 1.2f, 0.1f));
    EXPECT_FALSE(OvikTool::isNearlyEqual(2.0f, 2.0f, 0.0f));
}

TEST(OvikToolCodec, ReadsTheExtendedConfigurationButNeverTheUnavailableAccessory)
{
    OvikTool tool;
    tool.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
    {
        MessageCapture log;
        tool.readExtendedConfiguration(0x07);
        const QStringList critical = log.texts(QtCriticalMsg);
        ASSERT_EQ(critical.size(), 1);
        EXPECT_TRUE(critical.first().endsWith("Unavailable tool accessory type."))
            << critical.first().toStdString();
    }
    EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_CLOSED_CROWFOOT);
    EXPECT_TRUE(tool.Tool_accessory_inverter);
    EXPECT_FALSE(tool.Tool_accessory_disabled_trigger_guard);

    tool.readExtendedConfiguration(0xFA);
    EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_OPEN_CROWFOOT);
    EXPECT_FALSE(tool.Tool_accessory_inverter);
    EXPECT_TRUE(tool.Tool_accessory_disabled_trigger_guard);
}

TEST(OvikToolCodec, WritesTheExtendedConfigurationAndKeepsTheHighBits)
{
    OvikTool tool;
    tool.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
    tool.Tool_accessory_inverter = true;
    tool.Tool_accessory_disabled_trigger_guard = false;
    quint8 byte = 0xF3;
    tool.writeExtendedConfiguration(byte);
    EXPECT_EQ(byte, 0xF5);

    OvikTool read;
    read.readExtendedConfiguration(byte);
    EXPECT_EQ(read.Tool_accessory_type, tool.Tool_accessory_type);
    EXPECT_EQ(read.Tool_accessory_inverter, tool.Tool_accessory_inverter);
    EXPECT_EQ(read.Tool_accessory_disabled_trigger_guard, tool.Tool_accessory_disabled_trigger_guard);
}

TEST(OvikToolAccessory, SettingAnAccessoryFromAToolClearsTheLooseningModes)
{
    OvikTool tool;
    tool.Loosening_at_end_enable = true;
    tool.Reverse_mode = true;
    tool.Working_mode = OvikTool::WORKING_MODE_RUNREVERSE_ONLY;

    tool.setToolAccessoryType(OvikTool::ACCESSORY_NONE);
    EXPECT_TRUE(tool.Loosening_at_end_enable);
    EXPECT_TRUE(tool.Reverse_mode);
    EXPECT_EQ(tool.Working_mode, OvikTool::WORKING_MODE_RUNREVERSE_ONLY);

    tool.setToolAccessoryType(OvikTool::ACCESSORY_OPEN_CROWFOOT);
    EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_OPEN_CROWFOOT);
    EXPECT_FALSE(tool.Loosening_at_end_enable);
    EXPECT_FALSE(tool.Reverse_mode);
    EXPECT_EQ(tool.Working_mode, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE);
    EXPECT_EQ(tool.First_speed_value, 600.0);
}

TEST(OvikToolAccessory, ChangingTheAccessoryConvertsTheSpeedsBothWays)
{
    OvikTool tool;
    tool.Tool_accessory_gear_ratio = 0;
    tool.Tool_accessory_reindex_speed = 0;
    tool.Tool_accessory_reindex_power = 0;
    tool.changeToolAccessoryType(OvikTool::ACCESSORY_CLOSED_CROWFOOT);
    EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_CLOSED_CROWFOOT);
    EXPECT_EQ(tool.Tool_accessory_gear_ratio, 1.0);
    EXPECT_EQ(tool.Tool_accessory_reindex_speed, 40u);
    EXPECT_EQ(tool.Tool_accessory_reindex_power, 2u);
    EXPECT_EQ(tool.First_speed_value, 600.0);

    tool.changeToolAccessoryType(OvikTool::ACCESSORY_NONE);
    tool.Tool_accessory_gear_ratio = 2;
    tool.changeToolAccessoryType(OvikTool::ACCESSORY_OPEN_CROWFOOT);
    EXPECT_EQ(tool.First_speed_value, 300.0);
    EXPECT_EQ(tool.Second_speed_value, 150.0);
    EXPECT_EQ(tool.Third_speed_value, 150.0);

    // Accessory to accessory: no conversion.
    tool.changeToolAccessoryType(OvikTool::ACCESSORY_CLOSED_CROWFOOT);
    EXPECT_EQ(tool.First_speed_value, 300.0);

    tool.changeToolAccessoryType(OvikTool::ACCESSORY_NONE);
    EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_NONE);
    EXPECT_EQ(tool.First_speed_value, 600.0);
    EXPECT_EQ(tool.Second_speed_value, 300.0);
    EXPECT_EQ(tool.Third_speed_value, 300.0);
}

TEST(OvikToolAccessory, SpeedsComeBackWhateverTheRatioDoesToTheirDigits)
{
    for (double ratio : {7.0, 3.0, 1.0 / 3.0, 2.7182818284590451})
    {
        OvikTool tool;
        setSpeeds(tool, 601, 299, 137);
        tool.Tool_accessory_gear_ratio = ratio;
        tool.changeToolAccessoryType(OvikTool::ACCESSORY_CLOSED_CROWFOOT);
        EXPECT_DOUBLE_EQ(tool.First_speed_value, 601 / ratio);
        tool.changeToolAccessoryType(OvikTool::ACCESSORY_NONE);
        EXPECT_DOUBLE_EQ(tool.First_speed_value, 601.0) << ratio;
        EXPECT_DOUBLE_EQ(tool.Second_speed_value, 299.0) << ratio;
        EXPECT_DOUBLE_EQ(tool.Third_speed_value, 137.0) << ratio;
    }
}

TEST(OvikToolAccessory, FittingAndRemovingGiveBackTheSpeedsWhateverTheRatio)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double ratio;
        bool bUsable;
    } cases[] = {
        {0.0, false}, {-0.0, false}, {-2.0, false}, {-0.5, false}, {nan, false},
        {inf, false}, {-inf, false}, {2.0, true},   {0.5, true},   {1.0, true},
    };
    for (const auto& c : cases)
    {
        OvikTool tool;
        tool.Tool_accessory_gear_ratio = c.ratio;
        MessageCapture log;
        tool.changeToolAccessoryType(OvikTool::ACCESSORY_OPEN_CROWFOOT);
        const double ratio = c.bUsable ? c.ratio : 1.0;
        EXPECT_EQ(tool.Tool_accessory_gear_ratio, ratio) << c.ratio;
        EXPECT_DOUBLE_EQ(tool.First_speed_value, 600.0 / ratio) << c.ratio;
        EXPECT_DOUBLE_EQ(tool.Second_speed_value, 300.0 / ratio) << c.ratio;
        EXPECT_DOUBLE_EQ(tool.Third_speed_value, 300.0 / ratio) << c.ratio;
        EXPECT_EQ(log.texts(QtWarningMsg).size(), c.bUsable ? 0 : 1) << c.ratio;

        tool.changeToolAccessoryType(OvikTool::ACCESSORY_NONE);
        EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_NONE);
        EXPECT_DOUBLE_EQ(tool.First_speed_value, 600.0) << c.ratio;
        EXPECT_DOUBLE_EQ(tool.Second_speed_value, 300.0) << c.ratio;
        EXPECT_DOUBLE_EQ(tool.Third_speed_value, 300.0) << c.ratio;
        EXPECT_EQ(log.texts(QtWarningMsg).size(), c.bUsable ? 0 : 1) << c.ratio;
    }
}

TEST(OvikToolAccessory, RemovingWithAnUnusableRatioKeepsTheSpeeds)
{
    // An accessory read from a tool with a ratio that was never divided by.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double ratio : {0.0, nan, inf, -inf, -2.0})
    {
        OvikTool tool;
        tool.Tool_accessory_gear_ratio = ratio;
        tool.setToolAccessoryType(OvikTool::ACCESSORY_CLOSED_CROWFOOT);
        MessageCapture log;
        tool.changeToolAccessoryType(OvikTool::ACCESSORY_NONE);
        EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_NONE);
        EXPECT_EQ(tool.Tool_accessory_gear_ratio, 1.0) << ratio;
        EXPECT_EQ(tool.First_speed_value, 600.0) << ratio;
        EXPECT_EQ(tool.Third_speed_value, 300.0) << ratio;
        EXPECT_EQ(log.texts(QtWarningMsg), QStringList({"OvikTool::changeToolAccessoryType() gear ratio " +
                                                        QString::number(ratio) + " unusable, replaced by 1"}))
            << ratio;
    }
}

class OvikToolWarnings : public ToolHostFixture
{
};

TEST_F(OvikToolWarnings, ReachTheMainWindowOfTheHostOnlyFromADefaultConstructedTool)
{
    ToolWarningWindow window;
    m_host.m_pWindow = &window;
    QSignalSpy shown(&window, &ToolWarningWindow::sg_DisplayInfoWarning);
    QSignalSpy hidden(&window, &ToolWarningWindow::sg_HideInfoWarning);

    OvikTool tool;
    emit tool.sg_displayInfoWarning("w", 0);
    emit tool.sg_hideInfoWarning();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.first().at(0).toString(), "w");
    EXPECT_EQ(hidden.count(), 1);

    OvikTool copy(tool);
    emit copy.sg_displayInfoWarning("copy", 0);
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(OvikToolWarnings, AreLostWithoutAMainWindow)
{
    OvikTool tool;
    QSignalSpy own(&tool, &OvikTool::sg_displayInfoWarning);
    emit tool.sg_displayInfoWarning("w", 0);
    EXPECT_EQ(own.count(), 1);
}
