#pragma once

// The document fields that a Read of a docked tool takes from its configuration memory,
// each worked out here from the memory as the tool stores it (big-endian numbers, flag
// bytes with their bits in reverse order, BCD dates), by the memory's layout alone: the
// configuration block, its extension, the tightening history and the application zone.
#include "../../tests/Ovik_Tool/PlantedMemory.h"
#include "../../tests/src/SimulatedDockProcess.h"
#include "OvikTool.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace dockeddocument
{

constexpr int ZONE = 0x754;
constexpr int EXTENSION = 0x198;
constexpr int HISTORY = 0x1DC;

inline quint32 be32(const QByteArray& m, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | PlantedMemory::byteAt(m, at + i);
    return value;
}

// Bit `bit` of a flag byte as the program numbers it (the tool keeps the bits reversed).
inline bool flag(const QByteArray& m, int at, int bit)
{
    return (PlantedMemory::byteAt(m, at) >> (7 - bit)) & 1;
}

// The two-bit value of a flag byte's bits 7 and 6, as the program numbers them.
inline int pair(const QByteArray& m, int at)
{
    return (flag(m, at, 7) ? 2 : 0) | (flag(m, at, 6) ? 1 : 0);
}

inline QString yes(bool b)
{
    return b ? "1" : "0";
}

inline QString number(double v)
{
    return QString::number(v, 'g', 12);
}

inline int fromBcd(quint8 byte)
{
    return (byte >> 4) > 9 || (byte & 0x0F) > 9 ? -1 : (byte >> 4) * 10 + (byte & 0x0F);
}

// Day, month and two-digit year in BCD; a date of no day (or no BCD) is none.
inline QString bcdDate(const QByteArray& m, int at)
{
    const int day = fromBcd(PlantedMemory::byteAt(m, at));
    const int month = fromBcd(PlantedMemory::byteAt(m, at + 1));
    const int year = fromBcd(PlantedMemory::byteAt(m, at + 2));
    const QDate date = day < 0 || month < 0 || year < 0 ? QDate() : QDate(2000 + year, month, day);
    return date.isValid() ? date.toString(Qt::ISODate) : "none";
}

inline QString dateText(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : "none";
}

inline QString text(const QByteArray& m, int at, int width)
{
    const QByteArray field = m.mid(at, width);
    const int end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

// An accessory is fitted: the pages show neither the modes nor loosening at the end, and
// the document holds the values a fitted tool runs with.
inline bool fitted(const QByteArray& m)
{
    return pair(m, EXTENSION + 9) != OvikTool::ACCESSORY_NONE && pair(m, EXTENSION + 9) <= 2;
}

struct Field
{
    const char* name;
    std::function<QString(const OvikTool&)> document;
    // What the memory gives it; a null text when the memory leaves the document's own.
    std::function<QString(const QByteArray&)> memory;
    // The tool keeps it: a Write does not send it.
    bool keptByTheTool = false;
};

inline const std::vector<Field>& fields()
{
    using M = const QByteArray&;
    using T = const OvikTool&;
    using PlantedMemory::be16;
    using PlantedMemory::byteAt;
    static const std::vector<Field> table = {
        {"serial number", [](T t) { return t.Tool_serial_number; },
         [](M m) { return QString::fromLatin1(m.mid(0x76, 4).toHex()); }, true},
        {"first speed", [](T t) { return number(t.First_speed_value); },
         [](M m) { return number(be16(m, 0x44)); }},
        {"second speed", [](T t) { return number(t.Second_speed_value); },
         [](M m) { return number(be16(m, 0x46)); }},
        {"third speed", [](T t) { return number(t.Third_speed_value); },
         [](M m) { return number(be16(m, 0x42)); }},
        {"run reverse speed", [](T t) { return number(t.Run_reverse_speed_value); },
         [](M m) { return number(be16(m, 0x66)); }},
        {"unscrewing angle", [](T t) { return number(t.Unscrewing_angle_value); },
         [](M m) { return number(be16(m, 0x6A)); }},
        {"loosening at the end of tightening", [](T t) { return number(t.Loosening_end_tightening_value); },
         [](M m) { return number(be16(m, 0x7A)); }},
        {"delay before standby", [](T t) { return number(t.Tool_delay_before_standby); },
         [](M m) { return number(be16(m, 0x5A)); }},
        {"acceleration ramp-up", [](T t) { return yes(t.Acceleration_rampup_enable); },
         [](M m) { return yes(be16(m, 0x4A) != 0); }},
        {"rehit prevention", [](T t) { return yes(t.Rehit_prevent_enable); },
         [](M m) { return yes(be16(m, 0x50) != 0); }},
        {"number of speeds", [](T t) { return number(t.Number_speed_enable); },
         [](M m) {
             return number(!flag(m, 0x33, 5) ? 1 : byteAt(m, 0x75) == 0 ? 2 : 3);
         }},
        {"first turn count", [](T t) { return number(t.First_turn_count); },
         [](M m) { return number(byteAt(m, 0x74)); }},
        {"second turn count", [](T t) { return number(t.Second_turn_count); },
         [](M m) { return flag(m, 0x33, 5) && byteAt(m, 0x75) != 0 ? number(byteAt(m, 0x75)) : QString(); }},
        {"configuration by the trigger", [](T t) { return yes(t.Config_using_trigger_enable); },
         [](M m) { return yes(flag(m, 0x3B, 1)); }},
        {"buzzer", [](T t) { return yes(t.Buzzer_enable); }, [](M m) { return yes(flag(m, 0x33, 2)); }},
        {"reverse mode", [](T t) { return yes(t.Reverse_mode); },
         [](M m) { return yes(!fitted(m) && flag(m, 0x31, 2)); }},
        {"unscrewing angle active", [](T t) { return yes(t.Activate_unscrewing_angle_value); },
         [](M m) { return yes(flag(m, 0x3A, 5)); }},
        {"working mode", [](T t) { return number(t.Working_mode); },
         [](M m)
         {
             const int modes[4] = {OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE,
                                   OvikTool::WORKING_MODE_TIGHTENING_ONLY, OvikTool::WORKING_MODE_UNKNOWN,
                                   OvikTool::WORKING_MODE_RUNREVERSE_ONLY};
             return number(fitted(m) ? OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE
                                     : modes[pair(m, 0x3A)]);
         }},
        {"loosening at the end", [](T t) { return yes(t.Loosening_at_end_enable); },
         [](M m) { return yes(!fitted(m) && flag(m, 0x3B, 0)); }},
        {"lock at disconnection", [](T t) { return yes(t.Tool_lock_at_disconnection); },
         [](M m) { return yes(flag(m, 0x32, 3)); }},
        {"block when the result store is full", [](T t) { return yes(t.Tool_block_if_fifo_result_is_full); },
         [](M m) { return yes(flag(m, 0x30, 4)); }},
        {"maintenance alert", [](T t) { return yes(t.Tool_maintenance_alert); },
         [](M m) { return yes(flag(m, 0x30, 6)); }},
        {"next maintenance date checked", [](T t) { return yes(t.Tool_maintenance_next_date_checked); },
         [](M m) { return yes(flag(m, 0x3A, 4)); }},
        {"maintenance sub-counter checked", [](T t) { return yes(t.Tool_maintenance_sub_counter_checked); },
         [](M m) { return yes(flag(m, 0x3A, 3)); }},
        {"result only after the clutch", [](T t) { return yes(t.Tool_result_only_after_clutch); },
         [](M m) { return yes(flag(m, 0x3A, 1)); }},
        {"accessory gear ratio", [](T t) { return number(t.Tool_accessory_gear_ratio); },
         [](M m) { return number(be16(m, EXTENSION + 4) / 100.0); }},
        {"accessory reindex speed", [](T t) { return number(t.Tool_accessory_reindex_speed); },
         [](M m) { return number(byteAt(m, EXTENSION + 6)); }},
        {"accessory reindex power", [](T t) { return number(t.Tool_accessory_reindex_power); },
         [](M m) { return number(byteAt(m, EXTENSION + 7)); }},
        {"accessory", [](T t) { return number(t.Tool_accessory_type); },
         [](M m) { return pair(m, EXTENSION + 9) <= 2 ? number(pair(m, EXTENSION + 9)) : QString(); }},
        {"accessory inverter", [](T t) { return yes(t.Tool_accessory_inverter); },
         [](M m) { return yes(flag(m, EXTENSION + 9, 5)); }},
        {"accessory trigger guard disabled", [](T t) { return yes(t.Tool_accessory_disabled_trigger_guard); },
         [](M m) { return yes(flag(m, EXTENSION + 9, 4)); }},
        {"total counter", [](T t) { return number(t.Tool_Total_Counter); },
         [](M m)
         {
             quint32 largest = 0;
             for (int i = 0; i < 25; ++i)
                 largest = std::max(largest, be32(m, HISTORY + 56 * i + 7));
             return number(largest);
         },
         true},
        {"counter", [](T t) { return number(t.Tool_Counter); },
         [](M m)
         {
             quint32 largest = 0;
             for (int i = 0; i < 25; ++i)
                 largest = std::max(largest, be32(m, HISTORY + 56 * i + 48));
             return number(largest);
         },
         true},
        {"comment", [](T t) { return t.Tool_comment_text; }, [](M m) { return text(m, ZONE, 40); }},
        {"comment date", [](T t) { return dateText(t.Tool_comment_date); },
         [](M m)
         {
             const QDate date = QDate::fromString(text(m, ZONE + 41, 8), "dd/MM/yy");
             return dateText(date.isValid() && date.year() < 2000 ? date.addYears(100) : date);
         }},
        {"maintenance threshold", [](T t) { return number(t.Tool_maintenance_subcounter); },
         [](M m) { return number(be32(m, ZONE + 50)); }},
        {"sub-counter", [](T t) { return number(t.Tool_sub_counter); },
         [](M m) { return number(be32(m, ZONE + 54) == 0xFFFFFFFFU ? 0 : be32(m, ZONE + 54)); }, true},
        {"sub-counter reset date", [](T t) { return dateText(t.Tool_reset_date); },
         [](M m) { return bcdDate(m, ZONE + 58); }},
        {"next maintenance date", [](T t) { return dateText(t.Tool_maintenance_next_date); },
         [](M m) { return bcdDate(m, ZONE + 61); }},
        {"cross-thread turns", [](T t) { return number(t.Nb_turns_cross_thread_prevention_value); },
         [](M m) { return number(be16(m, ZONE + 0x40)); }},
        {"cross-thread prevention", [](T t) { return yes(t.Cross_thread_prevention_enable); },
         [](M m) { return yes(flag(m, ZONE + 0x49, 7)); }},
    };
    return table;
}

// The docked tool's configuration memory: the tests' docked tool with flags, dates and
// counts of their own, so that each field the document takes from it shows when it is
// taken from elsewhere (three speeds, no accessory, a working mode that is not the
// default, dates, a comment that fills its 40 characters and a comment date, each flag
// byte with set and clear bits).
inline QByteArray patternedConfiguration()
{
    QByteArray memory = docklink::dockedConfiguration();
    memory[0x30] = 0x0A;                    // maintenance alert, block when the store is full
    memory[0x31] = 0x20;                    // reverse mode
    memory[0x32] = static_cast<char>(0x90); // lock at disconnection
    memory[0x33] = 0x65;                    // three speeds, buzzer
    memory[0x3A] = static_cast<char>(0xCE); // tightening only, unscrewing angle, date checked
    memory[0x3B] = 0x50;                    // configuration by the trigger
    memory[0x198 + 9] = 0x04;               // no accessory, its inverter
    // A comment that fills its field.
    memory.replace(0x754, 40, "Docked tool, comment of forty characters");
    memory.replace(0x754 + 41, 8, "05/06/23"); // comment date
    memory.replace(0x754 + 58, 6, QByteArray::fromHex("120321281124"));
    PlantedMemory::putBE16(memory, 0x754 + 0x40, 17); // cross-thread turns
    memory[0x754 + 0x49] = static_cast<char>(0x81);   // cross-thread prevention
    PlantedMemory::fixChecksums(memory);
    return memory;
}

// Where `document` differs from what `memory` gives it, field by field ("name: the document
// holds X, the memory gives Y"); with `bSentOnly` only the fields a Write sends.
inline QStringList differences(const OvikTool& document, const QByteArray& memory, bool bSentOnly = false)
{
    QStringList found;
    if (memory.size() != PlantedMemory::SIZE)
        return {"the tool's memory could not be read"};
    for (const Field& field : fields())
    {
        if (bSentOnly && field.keptByTheTool)
            continue;
        const QString fromMemory = field.memory(memory);
        const QString held = field.document(document);
        if (!fromMemory.isNull() && held != fromMemory)
            found << QString("%1: the document holds \"%2\", the memory gives \"%3\"")
                         .arg(field.name, held, fromMemory);
    }
    return found;
}

} // namespace dockeddocument
