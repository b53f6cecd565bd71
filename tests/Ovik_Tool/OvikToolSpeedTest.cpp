/*
 * Tests how OvikTool turns the limits of a type's tool file into a speed range, a ToolSpeed
 * record, a validity with its reason, and default settings. A test writes a file for kModelAType,
 * sets fields on a tool and calls it; a fitted accessory's gear ratio converts the file's limits.
 * updateToolState() keeps the outcome of the speed check and signals a change, and copyFrom()
 * carries it to another tool. Small translators make a reason show its arguments; they have to be
 * alive while the reason is made.
 */
#include "../widgets/MessageCapture.h"
#include "OvikTool.h"
#include "ToolHostFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>

#include <limits>

namespace
{
bool anyStartsWith(const QStringList& lines, const QString& start)
{
    for (const QString& line : lines)
    {
        if (line.startsWith(start))
        {
            return true;
        }
    }
    return false;
}
// Gives the speed warnings a text of their id and their three arguments, which shows
// which warning was chosen and what it was told.
class WarningTemplates : public QTranslator
{
public:
    // Installed for the object's own lifetime, so a test that ends early still leaves no
    // translator behind for the next one.
    WarningTemplates() { QCoreApplication::installTranslator(this); }
    ~WarningTemplates() override { QCoreApplication::removeTranslator(this); }
    WarningTemplates(const WarningTemplates&) = delete;
    WarningTemplates& operator=(const WarningTemplates&) = delete;
    // No .qm file is loaded, so the base class would call itself empty, and installTranslator()
    // would then return false and send no language change event.
    bool isEmpty() const override { return false; }
    // A null QString, unlike an empty one, tells Qt that there is no translation here, and it
    // falls back to the source text. That is why labels such as DCT_MOT_SPEED show up as their ids
    // inside a reason.
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        const QString sId = QString::fromLatin1(sourceText);
        if (sId.startsWith("DCT_MOT_INCORRECT_"))
        {
            return sId + " %1 [%2, %3]";
        }
        // The Write-off reasons: the speed, then the range.
        return sId.startsWith("DCT_MOT_WRITE_OFF_") ? sId + " %1 on %2: %3 [%4, %5]" : QString();
    }
};

// Gives the Write-off reason of a speed a text of its arguments, which shows the label
// and the page it names; every other id stays as it is.
class ReasonTemplate : public QTranslator
{
public:
    ReasonTemplate() { QCoreApplication::installTranslator(this); }
    ~ReasonTemplate() override { QCoreApplication::removeTranslator(this); }
    ReasonTemplate(const ReasonTemplate&) = delete;
    ReasonTemplate& operator=(const ReasonTemplate&) = delete;
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QString::fromLatin1(sourceText) == "DCT_MOT_WRITE_OFF_SPEED_OUT_OF_RANGE"
                   ? "%1 on %2: %3 [%4, %5]"
                   : QString();
    }
};
} // namespace

class OvikToolSpeed : public ToolHostFixture
{
protected:
    // A tool of kModelAType whose file has these limits; the tool keeps its reset speeds.
    void useLimits(unsigned int maxSpeed, unsigned int minSpeed, unsigned int startup = 60)
    {
        // Entries other than the three below stay as typicalValues() gives them. The path is kept
        // for tests that delete the file.
        ToolFileValues values = typicalValues();
        values["trame2/Maximum tool speed"] = hex(maxSpeed);
        values["trame4/Minimum tool speed"] = hex(minSpeed);
        values["trame3/Startup speed"] = hex(startup);
        m_path = addToolType(kModelAType, values);
        m_tool.Tool_type = kModelAType;
    }

    void fitAccessory(double ratio)
    {
        m_tool.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
        // 0 is accepted here: limitSpeed() then leaves a value unconverted, while
        // checkToolSpeeds() refuses the accessory.
        m_tool.Tool_accessory_gear_ratio = ratio;
    }

    std::pair<double, double> range() const
    {
        // -1 is not a result the tests expect, so a (0, 0) range shows that getMinMaxSpeed() wrote
        // both values and did not just return.
        double minSpeed = -1;
        double maxSpeed = -1;
        m_tool.getMinMaxSpeed(minSpeed, maxSpeed);
        return {minSpeed, maxSpeed};
    }

    QString m_path;
    OvikTool m_tool;
};

TEST_F(OvikToolSpeed, RangeOfTheTypeIsLimitedAndConvertedThroughTheGearRatio)
{
    // Without an accessory a maximum of 3500 is cut to 3200. With ratio 2 it is 3500 / 2 = 1750,
    // which is above 3200 / 2, so the cut does not apply before the division. Results are rounded
    // down: at ratio 3, 100 gives 33 and 3200 gives 1066. A file minimum of 0 still gives a lower
    // end of 30 at ratio 2, and a maximum of 5 is raised to 10.
    const struct
    {
        unsigned int fileMax, fileMin;
        double ratio; // 0: no accessory
        double expectedMin, expectedMax;
    } cases[] = {
        {3500, 100, 0, 100, 3200}, {3500, 100, 2, 50, 1750}, {5, 8, 0, 5, 10},
        {3200, 100, 3, 33, 1066},  {3200, 0, 2, 30, 1600},
    };
    for (const auto& c : cases)
    {
        useLimits(c.fileMax, c.fileMin);
        m_tool.Tool_accessory_type = OvikTool::ACCESSORY_NONE;
        if (c.ratio > 0)
        {
            fitAccessory(c.ratio);
        }
        EXPECT_EQ(range(), std::make_pair(c.expectedMin, c.expectedMax))
            << c.fileMax << " " << c.fileMin << " ratio " << c.ratio;
        QFile::remove(m_path);
    }
}

TEST_F(OvikToolSpeed, MissingToolFileGivesAnEmptyRangeAndAnAssertion)
{
    useLimits(3200, 100);
    ASSERT_TRUE(QFile::remove(m_path));
    MessageCapture log;
    EXPECT_EQ(range(), std::make_pair(0.0, 0.0));
    ToolSpeed speed;
    // A mark that the call must leave alone: without a file the record is not filled in, not even
    // with zeros.
    speed.firstSpeed = 77;
    m_tool.getToolSpeed(speed, true);
    EXPECT_EQ(speed.firstSpeed, 77.0);

    const QStringList critical = log.texts(QtCriticalMsg);
    // Two calls, four lines: the missing file is named first and the failed assertion follows.
    ASSERT_EQ(critical.size(), 4);
    EXPECT_TRUE(critical[0].contains("File") && critical[0].contains(m_path) &&
                critical[0].endsWith("is missing"))
        << critical[0].toStdString();
    EXPECT_TRUE(critical[1].startsWith("Assert failed : File oviktool")) << critical[1].toStdString();
}

TEST_F(OvikToolSpeed, UnknownTypeHasNoRangeAndPassesTheCheck)
{
    // A type that is not known is treated as having no limits, without a critical message, unlike
    // a known type whose file is gone.
    m_tool.Tool_type = "NO SUCH TYPE";
    MessageCapture log;
    EXPECT_EQ(range(), std::make_pair(0.0, 0.0));
    ToolSpeed speed;
    m_tool.getToolSpeed(speed, true);
    EXPECT_EQ(speed.firstSpeed, 0.0);
    EXPECT_TRUE(m_tool.checkToolSpeeds());
    EXPECT_TRUE(log.texts(QtCriticalMsg).isEmpty());
}

TEST_F(OvikToolSpeed, RecordHoldsTheRawValuesWithoutAnAccessory)
{
    useLimits(3500, 100);
    m_tool.Third_speed_value = 5000;
    // Without an accessory the clamp flag makes no difference: 5000 stays although the range ends
    // at 3200, and maxSpeed is the file's 3500, not the 3200 that getMinMaxSpeed() gives.
    for (bool clamp : {false, true})
    {
        ToolSpeed speed;
        m_tool.getToolSpeed(speed, clamp);
        EXPECT_EQ(speed.maxSpeed, 3500.0);
        EXPECT_EQ(speed.startupSpeed, 60.0);
        EXPECT_EQ(speed.minSpeed, 100.0);
        EXPECT_EQ(speed.looseningSpeed, 500.0);
        EXPECT_EQ(speed.firstSpeed, 600.0);
        EXPECT_EQ(speed.secondSpeed, 300.0);
        EXPECT_EQ(speed.thirdSpeed, 5000.0);
        EXPECT_EQ(speed.reindexSpeed, 40.0);
        EXPECT_EQ(speed.unscrewingSpeed, 200.0);
        EXPECT_EQ(speed.unscrewingAngle, 900.0);
    }
}

TEST_F(OvikToolSpeed, AccessoryRecordIsOnTheOutputSideAndClampedOnRequest)
{
    useLimits(3500, 100);
    fitAccessory(2);
    m_tool.Run_reverse_speed_value = 5000;
    m_tool.First_speed_value = 10;
    m_tool.Third_speed_value = 5000;

    // The limits are divided by 2, the user's speeds are not. The clamp brings the loosening speed
    // down from 5000 to 1750 and lifts the first speed from 10 to the start-up speed of 30, not to
    // the minimum of 50. The second and third speeds are left as set, even 5000.
    ToolSpeed clamped;
    m_tool.getToolSpeed(clamped, true);
    EXPECT_EQ(clamped.maxSpeed, 1750.0);
    EXPECT_EQ(clamped.startupSpeed, 30.0);
    EXPECT_EQ(clamped.minSpeed, 50.0);
    EXPECT_EQ(clamped.looseningSpeed, 1750.0);
    EXPECT_EQ(clamped.firstSpeed, 30.0);
    EXPECT_EQ(clamped.secondSpeed, 300.0);
    EXPECT_EQ(clamped.thirdSpeed, 5000.0);
    EXPECT_EQ(clamped.reindexSpeed, 40.0);
    // With an accessory the unscrewing speed is the converted minimum and the angle is 360,
    // whether or not clamping is asked for.
    EXPECT_EQ(clamped.unscrewingSpeed, clamped.minSpeed);
    EXPECT_EQ(clamped.unscrewingAngle, 360.0);

    ToolSpeed raw;
    m_tool.getToolSpeed(raw, false);
    EXPECT_EQ(raw.maxSpeed, 1750.0);
    EXPECT_EQ(raw.looseningSpeed, 5000.0);
    EXPECT_EQ(raw.firstSpeed, 10.0);
    EXPECT_EQ(raw.unscrewingSpeed, 50.0);
    EXPECT_EQ(raw.unscrewingAngle, 360.0);
}

TEST_F(OvikToolSpeed, ReindexSpeedGoesInto15To60ThenIntoTheToolRange)
{
    useLimits(3200, 100, 200);
    fitAccessory(1);
    const struct
    {
        quint32 reindex;
        double expected;
    } cases[] = {{100, 60}, {10, 15}, {15, 15}, {42, 42}};
    for (const auto& c : cases)
    {
        m_tool.Tool_accessory_reindex_speed = c.reindex;
        ToolSpeed speed;
        m_tool.getToolSpeed(speed, true);
        // The start-up speed (200, under 3200 / 8) lifts every value below it.
        EXPECT_EQ(speed.startupSpeed, 200.0);
        // Each row ends at 200; for instance, 100 goes to 60 and is then lifted to 200. The lower
        // bound of 15 becomes visible below, where the start-up speed is just 10.
        EXPECT_EQ(speed.reindexSpeed, std::max(200.0, c.expected)) << c.reindex;
    }
    useLimits(3200, 100, 10);
    m_tool.Tool_accessory_reindex_speed = 10;
    ToolSpeed speed;
    m_tool.getToolSpeed(speed, true);
    EXPECT_EQ(speed.reindexSpeed, 15.0);
}

TEST_F(OvikToolSpeed, LimitSpeedFloorsAndClampsTheConvertedValue)
{
    // NaN has to end at the lower bound rather than pass through. The lower bound also wins when
    // the maximum of 5 lies below the minimum of 10.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(m_tool.limitSpeed(10, 1234.9, 3200, true), 1234.0);
    EXPECT_EQ(m_tool.limitSpeed(10, 5000, 3200, true), 3200.0);
    EXPECT_EQ(m_tool.limitSpeed(10, 10, 3200, true), 10.0);
    EXPECT_EQ(m_tool.limitSpeed(10, 5000, 5, true), 10.0);
    EXPECT_EQ(m_tool.limitSpeed(10, nan, 3200, true), 10.0);
    EXPECT_EQ(m_tool.limitSpeed(10, 5000, 3200, false), 5000.0);
    fitAccessory(3);
    // 100 / 3 is cut to 33. A ratio of 0 skips the division, so the 100 below stays 100.
    EXPECT_EQ(m_tool.limitSpeed(1, 100, 3200, false), 33.0);
    fitAccessory(0);
    EXPECT_EQ(m_tool.limitSpeed(1, 100, 3200, false), 100.0);
}

TEST_F(OvikToolSpeed, CheckAcceptsSpeedsWithinATenthOfTheRange)
{
    useLimits(3200, 100);
    const WarningTemplates templates;
    // 3200.05 and 99.95 are within the tolerance, 3200.2 is beyond it, and NaN fails too. A first
    // speed out of range is placed on the page DCT_MOT_PSET, the run-reverse speed on
    // DCT_MOT_TOOL.
    const struct
    {
        double first;
        quint32 loosening;
        bool accessory;
        bool valid;
        const char* message;
        const char* shown; // the warning on screen, the Write-off reason, with the speed it names
    } cases[] = {
        {600, 500, false, true, nullptr, nullptr},
        {3200.05, 500, false, true, nullptr, nullptr},
        {99.95, 500, false, true, nullptr, nullptr},
        {3200.2, 500, false, false, "PreTightening overflow : 3200.2 MinSpeed : 100 MaxSpeed : 3200",
         "DCT_MOT_WRITE_OFF_SPEED_OUT_OF_RANGE DCT_MOT_SPEED on DCT_MOT_PSET: 3200.2 [100, 3200]"},
        {std::numeric_limits<double>::quiet_NaN(), 500, false, false, "PreTightening overflow : nan",
         "DCT_MOT_WRITE_OFF_SPEED_OUT_OF_RANGE DCT_MOT_SPEED on DCT_MOT_PSET: nan [100, 3200]"},
        {600, 4000, false, false, "Loosening overflow : 4000 MinSpeed : 100 MaxSpeed : 3200",
         "DCT_MOT_WRITE_OFF_SPEED_OUT_OF_RANGE DCT_MOT_RUN_REVERSE_SPEED on DCT_MOT_TOOL: 4000 [100, 3200]"},
        // With an accessory the Write brings the run-reverse speed into the range, which the
        // pages show: no Write-off for it.
        {600, 500, true, true, nullptr, nullptr},
        {600, 4000, true, true, nullptr, nullptr},
        {600, 0, true, true, nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        m_tool.First_speed_value = c.first;
        m_tool.Run_reverse_speed_value = c.loosening;
        m_tool.Tool_accessory_type =
            c.accessory ? OvikTool::ACCESSORY_OPEN_CROWFOOT : OvikTool::ACCESSORY_NONE;
        // Ratio 1 keeps the range at 100 to 3200, so the accessory rows pass because an accessory
        // is fitted and not because of a converted range.
        m_tool.Tool_accessory_gear_ratio = 1;
        QSignalSpy shown(&m_tool, &OvikTool::sg_displayInfoWarning);
        QSignalSpy hidden(&m_tool, &OvikTool::sg_hideInfoWarning);
        MessageCapture log;

        QString sReason;
        EXPECT_EQ(m_tool.checkToolSpeeds(&sReason), c.valid) << c.first << " " << c.loosening;
        // A passed check hides the warning once; a failed one emits neither signal.
        EXPECT_EQ(hidden.count(), c.valid ? 1 : 0);
        // The reason is said in one place, the line the frame keeps for the entry shown:
        // the tool raises no warning of its own, which would outlive the entry.
        EXPECT_EQ(shown.count(), 0);
        EXPECT_EQ(sReason.isEmpty(), c.valid);
        // message and shown are null in the valid rows, and comparing a std::string with a null
        // pointer is undefined.
        if (!c.valid)
        {
            EXPECT_EQ(sReason.toStdString(), c.shown);
            EXPECT_TRUE(anyStartsWith(log.texts(QtDebugMsg), c.message)) << c.message;
        }
    }
}

TEST_F(OvikToolSpeed, FileMaximumAboveTheLimitAlwaysFails)
{
    // The speeds of the tool are in range; the file's 3500 alone fails the check. The reason shows
    // the uncut 3500 next to the range already cut to 3200.
    useLimits(3500, 100);
    const WarningTemplates templates;
    QSignalSpy shown(&m_tool, &OvikTool::sg_displayInfoWarning);
    MessageCapture log;
    QString sReason;
    EXPECT_FALSE(m_tool.checkToolSpeeds(&sReason));
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(sReason.toStdString(), "DCT_MOT_WRITE_OFF_TYPE_MAXIMUM_SPEED_OUT_OF_RANGE " +
                                         std::string(kModelAType) + " on DCT_MOT_TOOL: 3500 [100, 3200]");
    EXPECT_TRUE(log.texts(QtDebugMsg).contains("Maximum overflow : 3500 MinSpeed : 100 MaxSpeed : 3200"))
        << log.texts(QtDebugMsg).join("\n").toStdString();
}

TEST_F(OvikToolSpeed, StateChangeIsReportedOnlyWhenTheValidityChanges)
{
    useLimits(3200, 100);
    QSignalSpy changes(&m_tool, &OvikTool::sg_toolStateChange);
    // A new tool already counts as valid, so a first check that passes is no change.
    m_tool.updateToolState();
    EXPECT_EQ(changes.count(), 0);

    m_tool.First_speed_value = 5000;
    m_tool.updateToolState();
    m_tool.updateToolState();
    ASSERT_EQ(changes.count(), 1);
    // takeFirst() also empties the spy, so the next count of 1 belongs to setToolType(), which
    // checks the new type by itself.
    EXPECT_FALSE(changes.takeFirst().at(0).toBool());
    EXPECT_FALSE(m_tool.bToolValid);

    // A type without a file has no limits to break.
    m_tool.setToolType("NO SUCH TYPE");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes.takeFirst().at(0).toBool());
    EXPECT_TRUE(m_tool.bToolValid);
    EXPECT_EQ(m_tool.Tool_type, "NO SUCH TYPE");
}

// The Write-off reason of a first speed out of range names it as the pages call it in the
// tool's speed mode: the speed of one speed, the rundown speed of two, the start-up speed
// of three.
TEST_F(OvikToolSpeed, TheWriteOffReasonNamesTheFirstSpeedOfTheSpeedMode)
{
    useLimits(3200, 100);
    const ReasonTemplate templates;
    const struct
    {
        unsigned int speeds;
        const char* label;
    } cases[] = {{1, "DCT_MOT_SPEED"}, {2, "DCT_MOT_RUNDOWN_SPEED"}, {3, "DCT_MOT_START_UP_SPEED"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.speeds);
        // The fields are set first and updateToolState() is called after them, since validity and
        // reason are those of the last check.
        m_tool.Number_speed_enable = c.speeds;
        m_tool.First_speed_value = 5000;
        m_tool.updateToolState();
        EXPECT_FALSE(m_tool.bToolValid);
        EXPECT_EQ(m_tool.stateReason(), QString(c.label) + " on DCT_MOT_PSET: 5000 [100, 3200]");
        m_tool.First_speed_value = 1000;
        m_tool.updateToolState();
        EXPECT_TRUE(m_tool.bToolValid);
        EXPECT_TRUE(m_tool.stateReason().isEmpty()) << m_tool.stateReason().toStdString();
    }
}

// A copy brings the source's validity and its reason: whoever follows the tool learns a
// change as after a check of its own, and a copy that changes neither tells nothing.
TEST_F(OvikToolSpeed, ACopyTellsTheValidityAndTheReasonItBrings)
{
    useLimits(3200, 100);
    OvikTool tooFast;
    tooFast.Tool_type = kModelAType;
    tooFast.First_speed_value = 5000;
    tooFast.updateToolState();
    ASSERT_FALSE(tooFast.bToolValid);
    ASSERT_FALSE(tooFast.stateReason().isEmpty());
    OvikTool fitting;
    fitting.Tool_type = kModelAType;
    fitting.updateToolState();
    ASSERT_TRUE(fitting.bToolValid);
    ASSERT_TRUE(fitting.stateReason().isEmpty());

    QSignalSpy changes(&m_tool, &OvikTool::sg_toolStateChange);
    QSignalSpy reasons(&m_tool, &OvikTool::sg_toolStateReason);
    const struct
    {
        // A reference, since a QObject cannot be copied; both tools are declared before the table
        // and outlive it.
        const OvikTool& source;
        int iChanges; // 0 or 1
    } copies[] = {{tooFast, 1}, {tooFast, 0}, {fitting, 1}, {fitting, 0}, {tooFast, 1}};
    // The order of the rows matters: iChanges compares a source with what the row before left in
    // m_tool, which itself starts valid and without a reason.
    for (const auto& copy : copies)
    {
        changes.clear();
        reasons.clear();
        m_tool.copyFrom(copy.source);
        EXPECT_EQ(m_tool.bToolValid, copy.source.bToolValid);
        EXPECT_EQ(m_tool.stateReason(), copy.source.stateReason());
        ASSERT_EQ(changes.count(), copy.iChanges);
        ASSERT_EQ(reasons.count(), copy.iChanges);
        if (copy.iChanges == 1)
        {
            EXPECT_EQ(changes.first().at(0).toBool(), copy.source.bToolValid);
            EXPECT_EQ(reasons.first().at(0).toString(), copy.source.stateReason());
        }
    }
    // A check of the copy finds what the source's found.
    changes.clear();
    // The last row was tooFast, so m_tool also holds its type and its 5000 and is refused on its
    // own data.
    m_tool.updateToolState();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(m_tool.stateReason(), tooFast.stateReason());
}

class OvikToolDefaults : public ToolHostFixture
{
};

TEST_F(OvikToolDefaults, ComeFromTheToolFileOfTheType)
{
    addToolType(kModelAType, typicalValues());
    OvikTool tool;
    // These values differ from what the file would give, so the checks below show whether
    // initDefault() replaced a field or kept it: the comment is cleared and the delay goes from 1
    // to 900, while the identifier, counter and accessory stay.
    tool.Tool_identifier = "ID";
    tool.Tool_comment = "comment";
    tool.Tool_Counter = 12;
    tool.Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
    tool.Tool_delay_before_standby = 1;
    tool.Last_modification = QDateTime(QDate(2020, 1, 1), QTime(0, 0));

    MessageCapture log;
    tool.initDefault(kModelAType);

    EXPECT_EQ(tool.Tool_type, kModelAType);
    EXPECT_GT(tool.Last_modification.date().year(), 2020);
    EXPECT_TRUE(tool.Acceleration_rampup_enable);
    EXPECT_EQ(tool.First_speed_value, 600.0);
    EXPECT_EQ(tool.Second_speed_value, 300.0);
    EXPECT_EQ(tool.Third_speed_value, 60.0);
    EXPECT_EQ(tool.First_turn_count, 12u);
    EXPECT_EQ(tool.Second_turn_count, 5u);
    EXPECT_EQ(tool.Third_turn_count, 2u);
    EXPECT_FALSE(tool.Rehit_prevent_enable);
    EXPECT_FALSE(tool.Config_using_trigger_enable);
    EXPECT_TRUE(tool.Buzzer_enable);
    EXPECT_FALSE(tool.Loosening_at_end_enable);
    EXPECT_EQ(tool.Loosening_end_tightening_value, 3u);
    EXPECT_EQ(tool.Run_reverse_speed_value, 500u);
    EXPECT_FALSE(tool.Reverse_mode);
    EXPECT_EQ(tool.Unscrewing_angle_value, 720u);
    EXPECT_FALSE(tool.Cross_thread_prevention_enable);
    EXPECT_EQ(tool.Nb_turns_cross_thread_prevention_value, 4u);
    EXPECT_TRUE(tool.Tool_result_only_after_clutch);
    EXPECT_TRUE(tool.Tool_comment.isEmpty());
    EXPECT_TRUE(tool.Tool_comment_text.isEmpty());
    EXPECT_EQ(tool.Tool_delay_before_standby, 900u);
    EXPECT_EQ(tool.Tool_maintenance_next_date, QDate(2025, 12, 31));
    EXPECT_EQ(tool.Tool_maintenance_subcounter, 100000u);
    EXPECT_FALSE(tool.Tool_maintenance_sub_counter_checked);
    EXPECT_EQ(tool.Number_speed_enable, 3u);
    EXPECT_EQ(tool.Working_mode, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE);
    // Not the file's business.
    EXPECT_EQ(tool.Tool_identifier, "ID");
    EXPECT_EQ(tool.Tool_Counter, 12u);
    EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_OPEN_CROWFOOT);

    EXPECT_TRUE(log.texts(QtDebugMsg)
                    .contains("OvikTool::initDefault() defaut values from tool file MODEL A - 12 345 678 9 - "
                              "speeds [600:300:60] - "
                              "turns[12:5:2]"))
        << log.texts(QtDebugMsg).join("\n").toStdString();
}

TEST_F(OvikToolDefaults, SpeedCountAndWorkingModeFollowTheConfigurationWords)
{
    // In these rows bit 0x4 of the tool configuration allows more than one speed: 3 with
    // tightening turns, 2 when they are 0, and 1 without the bit. The extra configuration gives
    // the mode: 0x0000 gives 0, 0x0200 gives 1 and 0x0300 gives 2, while 0x0100 gives -1.
    const struct
    {
        unsigned int toolConfiguration, extraConfiguration, tighteningTurns;
        quint32 speedCount;
        int mode;
    } cases[] = {
        {0x4, 0x0000, 5, 3, 0},
        {0x4, 0x0200, 0, 2, 1},
        {0x0, 0x0300, 5, 1, 2},
        {0x0, 0x0100, 5, 1, -1},
    };
    for (const auto& c : cases)
    {
        ToolFileValues values = typicalValues();
        values["trame2/Tool configuration"] = hex(c.toolConfiguration);
        values["trame2/Extra tool configuration"] = hex(c.extraConfiguration);
        values["trame4/Start current time"] = hex(c.tighteningTurns);
        const QString path = addToolType(kModelAType, values);
        OvikTool tool;
        tool.initDefault(kModelAType);
        EXPECT_EQ(tool.Number_speed_enable, c.speedCount) << std::hex << c.extraConfiguration;
        EXPECT_EQ(tool.Working_mode, c.mode) << std::hex << c.extraConfiguration;
        QFile::remove(path);
    }
}

TEST_F(OvikToolDefaults, MissingFileChangesNothing)
{
    const QString path = addToolType(kModelAType, typicalValues());
    ASSERT_TRUE(QFile::remove(path));
    // Here an unknown type asserts just like a lost file, whereas getMinMaxSpeed() stays quiet
    // about it.
    for (const QString& type : {QString(kModelAType), QString("NO SUCH TYPE")})
    {
        OvikTool tool;
        tool.First_speed_value = 1;
        const QStringList before = toolFields(tool);
        MessageCapture log;
        tool.initDefault(type);
        EXPECT_EQ(toolFields(tool), before);
        EXPECT_TRUE(anyStartsWith(log.texts(QtDebugMsg), "Tool::initDefault : file"));
        EXPECT_TRUE(anyStartsWith(log.texts(QtCriticalMsg), "Assert failed : File oviktool"));
    }
}

// Before a Read the accessory page is not in the window: every accessory reason says the
// page shows once the tool is read, and names the accessory's page once it is shown.
TEST_F(OvikToolSpeed, AccessoryReasonsBeforeTheAccessoryPageShowsSayItShowsOnceRead)
{
    useLimits(3200, 100);
    const WarningTemplates templates;
    // Ratio 5 turns 100 to 3200 into 20 to 640, so the 200 set in the loop fits and 3000 does not.
    // With ratio 0 nothing is edited: the ratio alone is refused.
    const struct
    {
        const char* what;
        double ratio;
        std::function<void(OvikTool&)> edit;
        const char* shownId;
    } cases[] = {
        {"first speed out of the geared range", 5, [](OvikTool& t) { t.First_speed_value = 3000; },
         "DCT_MOT_WRITE_OFF_GEARED_SPEED_OUT_OF_RANGE"},
        {"gear ratio 0", 0, [](OvikTool&) {}, "DCT_MOT_WRITE_OFF_ACCESSORY_FIXED_VALUE"},
    };
    for (const auto& c : cases)
    {
        for (const bool bShown : {false, true})
        {
            SCOPED_TRACE(std::string(c.what) + (bShown ? ", page shown" : ", before a Read"));
            // m_tool is shared by the passes, so the speeds, angle and modes are set back each
            // time and the edit comes after them; otherwise the 3000 of the first row would carry
            // into the second.
            m_tool.Number_speed_enable = 1;
            m_tool.First_speed_value = 200;
            m_tool.Second_speed_value = 200;
            m_tool.Run_reverse_speed_value = 200;
            m_tool.Unscrewing_angle_value = 360;
            m_tool.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
            m_tool.Reverse_mode = false;
            fitAccessory(c.ratio);
            c.edit(m_tool);
            m_tool.setAccessoryPageShown(bShown);
            QString sReason;
            EXPECT_FALSE(m_tool.checkToolSpeeds(&sReason));
            // The space at the end matters: without it the shown id would also match its
            // _BEFORE_READ form, and the two cases could not be told apart.
            const QString sId = QString::fromLatin1(c.shownId) + (bShown ? " " : "_BEFORE_READ ");
            EXPECT_TRUE(sReason.startsWith(sId)) << sReason.toStdString();
        }
    }
}
