/*
 * Turns a tool into a list of "name=value" texts, so that a test can compare two tools in one step
 * and a failure shows the field that differs. The entries stand in a fixed order, which lets two
 * lists line up entry by entry. A field added to OvikTool has to be added here by hand, or a
 * difference in it goes unnoticed.
 */
#include "ToolHostFixture.h"

QStringList toolFields(const OvikTool& tool, bool withLastModification)
{
    // 17 significant digits tell any two different doubles apart: 0.1 + 0.2 gives
    // 0.30000000000000004 and 0.3 gives 0.29999999999999999, while the default six digits would
    // print 0.3 for both.
    auto real = [](double v) { return QString::number(v, 'g', 17); };
    auto flag = [](bool b) { return QString(b ? "true" : "false"); };
    // An unset date gets a word of its own, since toString() would return an empty text that is
    // easy to miss in a failure message.
    auto date = [](const QDate& d) { return d.isNull() ? QString("null") : d.toString(Qt::ISODate); };
    // Every entry carries its name because many values look alike: a bare "true" or "0" would not
    // say which field went wrong. Integers and the working mode are written as plain decimal
    // numbers, doubles go through real().
    QStringList fields{
        "version=" + QString::number(tool.getObjectVersion()),
        "Tool_type=" + tool.Tool_type,
        "Tool_identifier=" + tool.Tool_identifier,
        "Tool_comment=" + tool.Tool_comment,
        "Tool_serial_number=" + tool.Tool_serial_number,
        "Tool_firmware_version=" + tool.Tool_firmware_version,
        "Tool_platform_revision=" + tool.Tool_platform_revision,
        "Tool_Counter=" + QString::number(tool.Tool_Counter),
        "Tool_Total_Counter=" + QString::number(tool.Tool_Total_Counter),
        "Tool_sub_counter=" + QString::number(tool.Tool_sub_counter),
        "Tool_reset_date=" + date(tool.Tool_reset_date),
        "Tool_comment_date=" + date(tool.Tool_comment_date),
        "Tool_comment_text=" + tool.Tool_comment_text,
        "Tool_maintenance_alert=" + flag(tool.Tool_maintenance_alert),
        "Tool_maintenance_next_date_checked=" + flag(tool.Tool_maintenance_next_date_checked),
        "Tool_maintenance_next_date=" + date(tool.Tool_maintenance_next_date),
        "Tool_maintenance_sub_counter_checked=" + flag(tool.Tool_maintenance_sub_counter_checked),
        "Tool_maintenance_subcounter=" + QString::number(tool.Tool_maintenance_subcounter),
        "Acceleration_rampup_enable=" + flag(tool.Acceleration_rampup_enable),
        "First_speed_value=" + real(tool.First_speed_value),
        "Second_speed_value=" + real(tool.Second_speed_value),
        "Third_speed_value=" + real(tool.Third_speed_value),
        "First_turn_count=" + QString::number(tool.First_turn_count),
        "Second_turn_count=" + QString::number(tool.Second_turn_count),
        "Third_turn_count=" + QString::number(tool.Third_turn_count),
        "Number_speed_enable=" + QString::number(tool.Number_speed_enable),
        "Rehit_prevent_enable=" + flag(tool.Rehit_prevent_enable),
        "Cross_thread_prevention_enable=" + flag(tool.Cross_thread_prevention_enable),
        "Nb_turns_cross_thread_prevention_value=" +
            QString::number(tool.Nb_turns_cross_thread_prevention_value),
        "Loosening_end_tightening_value=" + QString::number(tool.Loosening_end_tightening_value),
        "Unscrewing_angle_value=" + QString::number(tool.Unscrewing_angle_value),
        "Activate_unscrewing_angle_value=" + flag(tool.Activate_unscrewing_angle_value),
        "Working_mode=" + QString::number(tool.Working_mode),
        "Run_reverse_speed_value=" + QString::number(tool.Run_reverse_speed_value),
        "Config_using_trigger_enable=" + flag(tool.Config_using_trigger_enable),
        "Buzzer_enable=" + flag(tool.Buzzer_enable),
        "Reverse_mode=" + flag(tool.Reverse_mode),
        "Loosening_at_end_enable=" + flag(tool.Loosening_at_end_enable),
        "bToolValid=" + flag(tool.bToolValid),
        "Tool_accessory_type=" + QString::number(tool.Tool_accessory_type),
        "Tool_accessory_gear_ratio=" + real(tool.Tool_accessory_gear_ratio),
        "Tool_accessory_reindex_speed=" + QString::number(tool.Tool_accessory_reindex_speed),
        "Tool_accessory_reindex_power=" + QString::number(tool.Tool_accessory_reindex_power),
        "Tool_accessory_inverter=" + flag(tool.Tool_accessory_inverter),
        "Tool_accessory_disabled_trigger_guard=" + flag(tool.Tool_accessory_disabled_trigger_guard),
        "Tool_lock_at_disconnection=" + flag(tool.Tool_lock_at_disconnection),
        "Tool_disconnection_timout=" + QString::number(tool.Tool_disconnection_timout),
        "Tool_block_if_fifo_result_is_full=" + flag(tool.Tool_block_if_fifo_result_is_full),
        "Tool_result_only_after_clutch=" + flag(tool.Tool_result_only_after_clutch),
        "Tool_delay_before_standby=" + QString::number(tool.Tool_delay_before_standby),
    };
    // Left out on request for tools that should be equal but were changed at different moments.
    // Being the last entry, it shifts no other when it is missing.
    if (withLastModification)
    {
        // Written to the second, so 10:00:00.100 and 10:00:00.900 count as equal, while a step
        // into the next second makes the lists differ.
        fields.append("Last_modification=" + tool.Last_modification.toString("yyyy-MM-dd hh:mm:ss"));
    }
    return fields;
}
