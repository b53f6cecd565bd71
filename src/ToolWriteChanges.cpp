/*
 * Finds what a Write would change in an entry by running a copy of it through the Write's
 * conversion into an image, reading that image back into a second copy, and comparing the result
 * with the entry field by field. of() does this work and gives a list; sentences() and line() only
 * turn such a list into text. The conversions are called directly on local objects, with no port
 * or connection passed in. Labels, page titles and values are translated while the list is built,
 * so a list kept over a change of language keeps its old words.
 */
#include "ToolWriteChanges.h"

#include "OvikTool.h"
#include "OvikToolCfg.h"
#include "ToolTransfer.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace
{
// Looks the id up in the "QObject" translation context, where the ids shared by several classes
// lie. Qt gives the id itself back when no translation is loaded, so a missing text shows as its
// raw id.
QString text(const char* pcId)
{
    return QCoreApplication::translate("QObject", pcId);
}

QString onOff(bool bOn)
{
    return text(bOn ? "DCT_MOT_ON" : "DCT_MOT_OFF");
}

QString withUnit(const QString& sValue, const char* pcUnitId)
{
    return sValue + QLatin1Char(' ') + text(pcUnitId);
}

// The literal is handed over as UTF-8 bytes, of which the degree sign takes two; read as Latin-1
// they would give two characters.
QString degrees(quint32 uiAngle)
{
    return QString::number(uiAngle) + QString::fromUtf8("\u00B0");
}

QString modeName(OvikTool::Enum_WorkingMode eMode)
{
    switch (eMode)
    {
    case OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE:
        return text("DCT_MOT_TIGHTENING_AND_RUNREVERSE");
    case OvikTool::WORKING_MODE_TIGHTENING_ONLY:
        return text("DCT_MOT_TIGHTENING_ONLY");
    case OvikTool::WORKING_MODE_RUNREVERSE_ONLY:
        return text("DCT_MOT_RUNREVERSE_ONLY");
    default:
        return QString::number(OvikTool::WORKING_MODE_UNNAMED_CODE);
    }
}

// Whatever is neither "none" nor the closed crowfoot is named as the open one, so a further
// accessory type would need a case of its own.
QString accessoryName(OvikTool::Enum_ToolAccessory eAccessory)
{
    switch (eAccessory)
    {
    case OvikTool::ACCESSORY_NONE:
        return text("DCT_MOT_NONE");
    case OvikTool::ACCESSORY_CLOSED_CROWFOOT:
        return text("DCT_MOT_CLOSED_CROWFOOT");
    default:
        return text("DCT_MOT_OPEN_CROWFOOT");
    }
}

// The C locale keeps digits and layout the same whatever language the user runs. An invalid date,
// which is how an unset one looks, shows as a dash instead of an empty text.
QString dateName(const QDate& date)
{
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
}

// The tool's word of a speed or ratio: what the Write makes of the stored value.
quint16 word(double value)
{
    return ToolTransfer::wordOf(value);
}
} // namespace

// Each add, flag, number or speed call below compares one field and appends a row only when the
// two sides differ, so the order of the calls is the order of the list. A new field of the image
// needs its call at the matching place.
QList<ToolWriteChanges::Change> ToolWriteChanges::of(const OvikTool& entry)
{
    QList<Change> changes;
    // Leaves before the conversions run: nothing is compared for an entry whose type is not known.
    if (entry.Tool_type.isEmpty())
    {
        return changes;
    }
    // The Write of the entry into an image, then the Read of that image into the entry.
    OvikTool written(entry);
    OvikToolCfg image;
    // The conversion gets the copy, so the caller's entry stays as it is whatever the conversion
    // does to its argument.
    ToolTransfer::documentToImage(written, image);
    // Starts as the entry, not as an empty tool: a field that the Read does not take from the
    // image keeps the stored value, compares equal and gives no row.
    OvikTool back(entry);
    // Asked for by imageToDocument; the comparison does not use its content.
    QStringList zoneKept;
    ToolTransfer::imageToDocument(image, back, zoneKept);

    const OvikTool& e = entry;
    // Both flags come from the entry and not from the image read back, because the hidden marks
    // must match the pages, which show the stored entry.
    const bool bAccessory = e.Tool_accessory_type != OvikTool::ACCESSORY_NONE;
    const bool bOpen = e.Tool_accessory_type == OvikTool::ACCESSORY_OPEN_CROWFOOT;
    const QString sTool = text("DCT_MOT_TOOL");
    const QString sPSet = text("DCT_MOT_PSET");
    const QString sAccessoryPage = text("DCT_MOT_TOOL_ACCESSORY");
    const QString sMaintenance = text("DCT_MOT_TOOL_MAINTENANCE");
    // Hidden rows: the open crowfoot's Tool page hides the mode, reverse, angle and run-reverse
    // rows; a fitted accessory's PSet page the loosening at the end; the speed count the
    // speeds and turn counts it leaves unused.
    const auto add = [&changes](bool bDiffers, const QString& sLabel, const QString& sPage,
                                const QString& sStored, const QString& sSent, bool bHidden = false)
    {
        if (bDiffers)
        {
            changes << Change{sLabel, sPage, sStored, sSent, bHidden};
        }
    };
    // Compares and shows words, not the stored doubles: two values that give the same word would
    // be the same speed in the tool, so they make no row.
    const auto speed = [&](double stored, double sent, const QString& sLabel, const QString& sPage, bool bHidden)
    {
        add(word(stored) != word(sent), sLabel, sPage, withUnit(QString::number(word(stored)), "DCT_MOT_RPM"),
            withUnit(QString::number(word(sent)), "DCT_MOT_RPM"), bHidden);
    };
    const auto flag = [&](bool bStored, bool bSent, const char* pcLabel, const QString& sPage,
                          bool bHidden = false)
    { add(bStored != bSent, text(pcLabel), sPage, onOff(bStored), onOff(bSent), bHidden); };
    const auto number = [&](quint32 uiStored, quint32 uiSent, const char* pcLabel, const QString& sPage)
    { add(uiStored != uiSent, text(pcLabel), sPage, QString::number(uiStored), QString::number(uiSent)); };

    flag(e.Acceleration_rampup_enable, back.Acceleration_rampup_enable, "DCT_MOT_ACCELERATION_RAMP_UP",
         sPSet);
    add(e.Number_speed_enable != back.Number_speed_enable, text("DCT_MOT_SPEED_CONTROL"), sPSet,
        QString::number(e.Number_speed_enable), QString::number(back.Number_speed_enable));
    const bool bTurnsDiffer = e.First_turn_count != back.First_turn_count;
    // The stored speed count picks both label and visibility: with 1 the row is hidden, with 2 it
    // is the plain turn count, with 3 the start-up turn count.
    add(bTurnsDiffer, text(e.Number_speed_enable == 3 ? "DCT_MOT_START_UP_NB_TURNS" : "DCT_MOT_NB_TURNS"),
        sPSet, QString::number(e.First_turn_count), QString::number(back.First_turn_count),
        e.Number_speed_enable < 2);
    // A tool of one speed has no first-turn count: the Write clears the byte.
    if (bTurnsDiffer && e.Number_speed_enable < 2 && back.Number_speed_enable == 1)
    {
        // last() is the turn-count row only because bTurnsDiffer was tested and nothing was added
        // since. A call put between the two would mark the wrong row, and without the test last()
        // could run on an empty list.
        changes.last().bUnused = true;
    }
    number(e.Second_turn_count, back.Second_turn_count, "DCT_MOT_RUNDOWN_NB_TURNS", sPSet);
    speed(e.First_speed_value, back.First_speed_value, e.firstSpeedLabel(), sPSet, false);
    // With a stored count of 2 the second speed is visible and the third, below, is hidden; with 1
    // both are hidden, with 3 neither is.
    speed(e.Second_speed_value, back.Second_speed_value, e.secondSpeedLabel(), sPSet,
          e.Number_speed_enable < 2);
    speed(e.Third_speed_value, back.Third_speed_value,
          text(e.Number_speed_enable == 3 ? "DCT_MOT_DOWNSHIFT_SPEED" : "DCT_MOT_THIRD_SPEED"), sPSet,
          e.Number_speed_enable < 3);
    flag(e.Rehit_prevent_enable, back.Rehit_prevent_enable, "DCT_MOT_REHIT_PREVENTION", sPSet);
    flag(e.Config_using_trigger_enable, back.Config_using_trigger_enable,
         "DCT_MOT_CONFIGURATION_USING_TRIGGER", sTool);
    flag(e.Buzzer_enable, back.Buzzer_enable, "DCT_MOT_BUZZER", sTool);
    add(e.Reverse_mode != back.Reverse_mode, text("DCT_MOT_REVERSE_MODE"), sTool,
        text(e.Reverse_mode ? "DCT_MOT_ALTERNATE" : "DCT_MOT_REVERSE_ONCE"),
        text(back.Reverse_mode ? "DCT_MOT_ALTERNATE" : "DCT_MOT_REVERSE_ONCE"), bOpen);
    flag(e.Activate_unscrewing_angle_value, back.Activate_unscrewing_angle_value, "DCT_MOT_UNSCREW_ANGLE_MAX",
         sTool, bOpen);
    add(e.Working_mode != back.Working_mode, text("DCT_MOT_WORKING_MODE"), sTool, modeName(e.Working_mode),
        modeName(back.Working_mode), bOpen);
    // The angle shares its label with the on/off row that follows, so the word for the angle is
    // appended to tell the two rows apart.
    add(e.Loosening_end_tightening_value != back.Loosening_end_tightening_value,
        text("DCT_MOT_LOOSENING_END_TIGHTENING") + QLatin1String(", ") + text("DCT_MOT_ANGLE"), sPSet,
        degrees(e.Loosening_end_tightening_value), degrees(back.Loosening_end_tightening_value),
        bAccessory);
    flag(e.Loosening_at_end_enable, back.Loosening_at_end_enable, "DCT_MOT_LOOSENING_END_TIGHTENING", sPSet,
         bAccessory);
    speed(e.Run_reverse_speed_value, back.Run_reverse_speed_value, text("DCT_MOT_RUN_REVERSE_SPEED"), sTool,
          bOpen);
    // This row has the label of the earlier on/off row for the same limit; the value in degrees is
    // what tells them apart.
    add(e.Unscrewing_angle_value != back.Unscrewing_angle_value, text("DCT_MOT_UNSCREW_ANGLE_MAX"), sTool,
        degrees(e.Unscrewing_angle_value), degrees(back.Unscrewing_angle_value), bOpen);
    // Ratios are compared in hundredths. A stored 1.254 gives 125.4, rounded to 125, and equals a
    // 1.25 read back, so no row appears; a stored 1.256 gives 126 and does. The stored side is
    // shown with up to six significant digits, so that such a difference can be seen beside the
    // two decimals sent.
    const quint16 usRatio = word(std::round(e.Tool_accessory_gear_ratio * 100.0));
    add(usRatio != word(std::round(back.Tool_accessory_gear_ratio * 100.0)), text("DCT_MOT_GEAR_RATIO"),
        sAccessoryPage, QString::number(e.Tool_accessory_gear_ratio, 'g', 6),
        QString::number(back.Tool_accessory_gear_ratio, 'f', 2));
    number(e.Tool_accessory_reindex_speed, back.Tool_accessory_reindex_speed, "DCT_MOT_REINDEX_SPEED",
           sAccessoryPage);
    number(e.Tool_accessory_reindex_power, back.Tool_accessory_reindex_power, "DCT_MOT_REINDEX_POWER",
           sAccessoryPage);
    add(e.Tool_accessory_type != back.Tool_accessory_type, sAccessoryPage, sAccessoryPage,
        accessoryName(e.Tool_accessory_type), accessoryName(back.Tool_accessory_type));
    flag(e.Tool_accessory_inverter, back.Tool_accessory_inverter, "DCT_MOT_INVERTER", sAccessoryPage);
    // The entry stores "disabled" while the row is named "enabled": both sides are negated so that
    // On and Off fit the label.
    flag(!e.Tool_accessory_disabled_trigger_guard, !back.Tool_accessory_disabled_trigger_guard,
         "DCT_MOT_TRIGGER_GUARD_ENABLED", sAccessoryPage);
    flag(e.Tool_lock_at_disconnection, back.Tool_lock_at_disconnection, "DCT_MOT_LOCK_TOOL_AT_DISCONNECTION",
         sTool);
    flag(e.Tool_block_if_fifo_result_is_full, back.Tool_block_if_fifo_result_is_full,
         "DCT_MOT_BLOCK_IF_BUFFER_FIFO_IS_FULL", sTool);
    number(e.Tool_delay_before_standby, back.Tool_delay_before_standby, "DCT_MOT_TOOL_POWER_SAVING_MODE",
           sTool);
    flag(e.Tool_result_only_after_clutch, back.Tool_result_only_after_clutch,
         "DCT_MOT_RESULT_ONLY_AFTER_CLUTCH", sPSet);
    flag(e.Cross_thread_prevention_enable, back.Cross_thread_prevention_enable,
         "DCT_MOT_CROSS_THREAD_PREVENTION", sPSet);
    number(e.Nb_turns_cross_thread_prevention_value, back.Nb_turns_cross_thread_prevention_value,
           "DCT_MOT_MIN_NB_TURNS_BEFORE_CLUTCHING", sPSet);
    flag(e.Tool_maintenance_alert, back.Tool_maintenance_alert, "DCT_MOT_MAINTENANCE_ALERT", sMaintenance);
    flag(e.Tool_maintenance_next_date_checked, back.Tool_maintenance_next_date_checked,
         "DCT_MOT_NEXT_MAINTENANCE_DATE", sMaintenance);
    add(e.Tool_maintenance_next_date != back.Tool_maintenance_next_date,
        text("DCT_MOT_NEXT_MAINTENANCE_DATE"), sMaintenance, dateName(e.Tool_maintenance_next_date),
        dateName(back.Tool_maintenance_next_date));
    flag(e.Tool_maintenance_sub_counter_checked, back.Tool_maintenance_sub_counter_checked,
         "DCT_MOT_SUB_COUNTER", sMaintenance);
    number(e.Tool_maintenance_subcounter, back.Tool_maintenance_subcounter,
           "DCT_MOT_MAINTENANCE_SUB_COUNTER_THRESHOLD", sMaintenance);
    number(e.Tool_sub_counter, back.Tool_sub_counter, "DCT_MOT_SUB_COUNTER", sMaintenance);
    add(e.Tool_reset_date != back.Tool_reset_date, text("DCT_MOT_RESET_DATE"), sMaintenance,
        dateName(e.Tool_reset_date), dateName(back.Tool_reset_date));
    add(e.Tool_comment_text != back.Tool_comment_text, text("DCT_MOT_COMMENT"), sMaintenance,
        e.Tool_comment_text, back.Tool_comment_text);
    add(e.Tool_comment_date != back.Tool_comment_date, text("DCT_MOT_COMMENT_DATE"), sMaintenance,
        dateName(e.Tool_comment_date), dateName(back.Tool_comment_date));
    return changes;
}

QStringList ToolWriteChanges::sentences(const QList<Change>& changes)
{
    QStringList lines;
    for (const Change& change : changes)
    {
        // The four texts go into one arg() call, which fills the places in a single pass. Chained
        // calls would also replace a "%2" that the user typed into the tool's comment.
        lines << text(change.bHidden ? "DCT_MOT_HIDDEN_VALUE_WRITTEN_SHORT" : "DCT_MOT_VALUE_WRITTEN_SHORT")
                     .arg(change.sLabel, change.sPage, change.sStored, change.sSent);
    }
    return lines;
}

// Drops the rows marked bUnused first, so a list that holds nothing else gives an empty line, just
// as an empty list does.
QString ToolWriteChanges::line(const QList<Change>& all, bool bAccessoryPage)
{
    QList<Change> changes;
    for (const Change& change : all)
    {
        if (!change.bUnused)
        {
            changes << change;
        }
    }
    if (changes.isEmpty())
    {
        return QString();
    }
    if (!bAccessoryPage)
    {
        return text("DCT_MOT_WRITE_SENDS_OTHER_VALUES").arg(sentences(changes).join(QLatin1String("; ")));
    }
    // The accessory page gives them all with their values: the line names the first rows
    // with their pages and counts the others, short enough to leave the page in view above
    // the bar.
    constexpr int kNamed = 2;
    QStringList rows;
    for (int i = 0; i < changes.size() && i < kNamed; ++i)
    {
        const Change& change = changes.at(i);
        rows << text(change.bHidden ? "DCT_MOT_HIDDEN_ROW_ON_PAGE" : "DCT_MOT_ROW_ON_PAGE")
                    .arg(change.sLabel, change.sPage);
    }
    QString sRows = rows.join(QLatin1String("; "));
    if (changes.size() > kNamed)
    {
        // The count is of the rows left after the filter: six changes of which one is unused leave
        // five, so two are named and 5 - 2 = 3 are counted.
        sRows = text("DCT_MOT_ROWS_AND_MORE").arg(sRows).arg(changes.size() - kNamed);
    }
    return text("DCT_MOT_WRITE_SENDS_OTHER_VALUES_SEE_PAGE").arg(sRows, text("DCT_MOT_TOOL_ACCESSORY"));
}
