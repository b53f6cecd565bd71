#pragma once

// The configuration memory a Write of a document leaves in the docked tool, worked out here
// from the memory's layout alone: the tool's memory before the Write with each field the
// Write sends encoded as the tool stores it (big-endian numbers, flag bytes with their bits
// in reverse order, BCD dates), the words the tool type gives (maximum, minimum and
// unscrewing speed from its settings file's source, the deceleration from the deceleration table),
// and the checksums of the blocks written. Each byte is named by the field it belongs to.
#include "../../tests/Ovik_Tool/PlantedMemory.h"
#include "OvikTool.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cmath>

namespace writtenimage
{

constexpr int EXTENSION = 0x198;
constexpr int ZONE = 0x754;

// What the Write takes from the tool type and the program's settings besides the document.
struct TypeValues
{
    double maxSpeed = 0;        // the type's "trame2/Maximum tool speed"
    double minSpeed = 0;        // "trame4/Minimum tool speed"
    double unscrewingSpeed = 0; // "trame2/Unscrewing speed"
    int decelerationOn = -1;    // the deceleration table's time of the type, hexadecimal there
    int accelerationRampUp = 0; // the program's settings
    int rehitPrevention = 0;
};

// The hexadecimal value of `key` in `[section]` of a tool type's readable source (the
// "<type>.acf.ini" the build enciphers into the type's file), read line by line here; -1
// when the source does not hold it or its value is not hexadecimal.
inline int typeKeyOf(const QString& source, const QString& section, const QString& key)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream in(&file);
    QString current;
    while (!in.atEnd())
    {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
        {
            current = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int equals = line.indexOf('=');
        if (line.startsWith(';') || equals < 0 || current != section || line.left(equals).trimmed() != key)
            continue;
        bool ok = false;
        const int value = line.mid(equals + 1).trimmed().toInt(&ok, 16);
        return ok ? value : -1;
    }
    return -1;
}

// The deceleration time of `model` in the table's "Deceleration time" column (hexadecimal);
// -1 when the table does not list it.
inline int decelerationOf(const QString& table, const QString& model)
{
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream in(&file);
    const QStringList header = in.readLine().split(';');
    const int modelColumn = header.indexOf("Model");
    const int timeColumn = header.indexOf("Deceleration time");
    while (!in.atEnd())
    {
        const QStringList row = in.readLine().split(';');
        if (modelColumn >= 0 && timeColumn >= 0 && row.size() > std::max(modelColumn, timeColumn) &&
            row.at(modelColumn) == model)
        {
            bool ok = false;
            const int time = row.at(timeColumn).toInt(&ok, 16);
            return ok ? time : -1;
        }
    }
    return -1;
}

// The image and the name of each byte the Write sets.
class Image
{
public:
    explicit Image(const QByteArray& before) : m_bytes(before) {}

    void put16(int at, double value, const char* name)
    {
        const double whole = std::trunc(value);
        const quint16 v = std::isfinite(whole) ? static_cast<quint16>(static_cast<qint64>(whole)) : 0;
        put(at, static_cast<quint8>(v >> 8), name);
        put(at + 1, static_cast<quint8>(v), name);
    }
    void put32(int at, quint32 v, const char* name)
    {
        for (int i = 0; i < 4; ++i)
            put(at + i, static_cast<quint8>(v >> (24 - 8 * i)), name);
    }
    // Bit `bit` of a flag byte as the program numbers it: the tool keeps the bits reversed.
    void flag(int at, int bit, bool set, const char* name)
    {
        const quint8 mask = static_cast<quint8>(1u << (7 - bit));
        const quint8 old = PlantedMemory::byteAt(m_bytes, at);
        m_bytes[at] = static_cast<char>(set ? old | mask : old & ~mask);
        m_bitNames[at * 8 + 7 - bit] = QString::fromLatin1(name);
    }
    // A two-bit value in the program's bits 7 and 6: reversed, its high bit in the tool's bit 0;
    // with `ownOrder` (the extension's accessory byte) its high bit stays in the tool's bit 1.
    void pair(int at, int value, bool ownOrder, const char* name)
    {
        const bool high = (value & 2) != 0;
        const bool low = (value & 1) != 0;
        flag(at, ownOrder ? 6 : 7, high, name);
        flag(at, ownOrder ? 7 : 6, low, name);
    }
    void put(int at, quint8 value, const char* name)
    {
        m_bytes[at] = static_cast<char>(value);
        m_names[at] = QString::fromLatin1(name);
    }
    void bcd(int at, const QDate& date, const char* name)
    {
        const auto digits = [](int v) { return static_cast<quint8>((v / 10) << 4 | v % 10); };
        put(at, date.isValid() ? digits(date.day()) : 0, name);
        put(at + 1, date.isValid() ? digits(date.month()) : 0, name);
        put(at + 2, date.isValid() ? digits(date.year() % 100) : 0, name);
    }
    void checksum(int first, int count, int at, const char* name)
    {
        PlantedMemory::putChecksum(m_bytes, first, count, at);
        m_names[at] = m_names[at + 1] = QString::fromLatin1(name);
    }

    const QByteArray& bytes() const { return m_bytes; }
    QString nameOf(int at) const { return m_names.value(at, "not written"); }
    // The field of byte `at`, or of a flag byte the fields of the bits in which `a` and `b` differ.
    QString nameOf(int at, quint8 a, quint8 b) const
    {
        QStringList fields;
        for (int bit = 0; bit < 8; ++bit)
        {
            const QString field = m_bitNames.value(at * 8 + bit, nameOf(at));
            if (((a ^ b) >> bit & 1) != 0 && !fields.contains(field))
                fields << field;
        }
        return fields.isEmpty() ? nameOf(at) : fields.join(" and ");
    }
    // The bytes that differ from `before`, as ranges of one field each ("0x3C-0x3D maximum speed").
    QStringList changedFrom(const QByteArray& before) const
    {
        QStringList changed;
        for (int at = 0; at < m_bytes.size(); ++at)
        {
            if (PlantedMemory::byteAt(m_bytes, at) == PlantedMemory::byteAt(before, at))
                continue;
            const auto changedName = [this, &before](int i)
            { return nameOf(i, PlantedMemory::byteAt(m_bytes, i), PlantedMemory::byteAt(before, i)); };
            int last = at;
            while (last + 1 < m_bytes.size() &&
                   PlantedMemory::byteAt(m_bytes, last + 1) != PlantedMemory::byteAt(before, last + 1) &&
                   changedName(last + 1) == changedName(at))
                ++last;
            changed << (last == at
                            ? QString("0x%1").arg(at, 3, 16, QChar('0'))
                            : QString("0x%1-0x%2").arg(at, 3, 16, QChar('0')).arg(last, 3, 16, QChar('0'))) +
                           " " + changedName(at);
            at = last;
        }
        return changed;
    }

private:
    QByteArray m_bytes;
    QMap<int, QString> m_names;
    // The fields of flag bits, by 8 x offset + the tool's bit number.
    QMap<int, QString> m_bitNames;
};

// The memory a Write of `doc` (no accessory fitted) leaves in a tool that held `before`.
inline Image afterWrite(const QByteArray& before, const OvikTool& doc, const TypeValues& type)
{
    Image m(before);
    const bool looseningAtEnd =
        doc.Loosening_at_end_enable && doc.Tool_accessory_type == OvikTool::ACCESSORY_NONE;
    m.put16(0x4A, doc.Acceleration_rampup_enable ? type.accelerationRampUp : 0, "acceleration time");
    // The ramp-down of the table when the tool loosens at the end or turns back an angle, else 30.
    m.put16(0x4E, looseningAtEnd || doc.Activate_unscrewing_angle_value ? type.decelerationOn : 30,
            "deceleration time");
    m.put16(0x3C, type.maxSpeed, "maximum speed");
    m.put16(0x70, type.minSpeed, "minimum speed");
    m.put16(0x44, doc.First_speed_value, "first speed");
    m.put16(0x46, doc.Second_speed_value, "second speed");
    m.put16(0x42, doc.Third_speed_value, "third speed");
    m.put(0x74, static_cast<quint8>(doc.First_turn_count), "first turn count");
    m.flag(0x33, 2, doc.Buzzer_enable, "buzzer");
    m.flag(0x31, 2, doc.Reverse_mode, "reverse mode");
    switch (doc.Number_speed_enable)
    {
    case 1:
        m.flag(0x33, 5, false, "more than one speed");
        m.put(0x74, 0, "first turn count");
        break;
    case 2:
        m.put16(0x42, doc.Second_speed_value, "third speed");
        m.put(0x75, 0, "second turn count");
        m.flag(0x33, 5, true, "more than one speed");
        break;
    case 3:
        m.flag(0x33, 5, true, "more than one speed");
        m.put(0x75, static_cast<quint8>(doc.Second_turn_count), "second turn count");
        break;
    default:
        break;
    }
    m.put16(0x50, doc.Rehit_prevent_enable ? type.rehitPrevention : 0, "rehit prevention");
    m.flag(0x3B, 1, doc.Config_using_trigger_enable, "configuration by the trigger");
    m.flag(0x3B, 0, looseningAtEnd, "loosening at the end");
    const int modeCodes[3] = {0, 1, 3}; // tightening and run reverse, tightening only, run reverse only
    m.pair(0x3A,
           doc.Working_mode >= 0 && doc.Working_mode <= 2 ? modeCodes[doc.Working_mode]
                                                          : OvikTool::WORKING_MODE_UNNAMED_CODE,
           false, "working mode");
    m.flag(0x3A, 5, doc.Activate_unscrewing_angle_value, "unscrewing angle active");
    m.put16(0x7A, static_cast<quint16>(doc.Loosening_end_tightening_value),
            "loosening at the end of tightening");
    m.put16(0x66, doc.Run_reverse_speed_value, "run reverse speed");
    m.put16(0x6A, doc.Unscrewing_angle_value, "unscrewing angle");
    m.put16(0x38, type.unscrewingSpeed, "unscrewing speed");

    m.put16(EXTENSION + 2, 14, "extension length");
    m.put16(EXTENSION + 4, std::round(doc.Tool_accessory_gear_ratio * 100.0), "accessory gear ratio");
    m.put(EXTENSION + 6, static_cast<quint8>(doc.Tool_accessory_reindex_speed), "accessory reindex speed");
    m.put(EXTENSION + 7, static_cast<quint8>(doc.Tool_accessory_reindex_power), "accessory reindex power");
    m.pair(EXTENSION + 9, doc.Tool_accessory_type, true, "accessory");
    m.flag(EXTENSION + 9, 5, doc.Tool_accessory_inverter, "accessory inverter");
    m.flag(EXTENSION + 9, 4, doc.Tool_accessory_disabled_trigger_guard, "accessory trigger guard disabled");
    m.flag(0x32, 3, doc.Tool_lock_at_disconnection, "lock at disconnection");
    m.flag(0x30, 4, doc.Tool_block_if_fifo_result_is_full, "block when the result store is full");

    // The comment's 40 characters and their NUL; its date only when the document has one.
    const QByteArray comment = doc.Tool_comment_text.left(40).toLatin1();
    for (int i = 0; i < 41; ++i)
        m.put(ZONE + i, i < comment.size() ? static_cast<quint8>(comment.at(i)) : 0, "comment");
    if (doc.Tool_comment_date.isValid())
    {
        const QByteArray date = doc.Tool_comment_date.toString("dd/MM/yy").toLatin1();
        for (int i = 0; i < 8; ++i)
            m.put(ZONE + 41 + i, static_cast<quint8>(date.at(i)), "comment date");
    }
    m.put32(ZONE + 54, doc.Tool_sub_counter, "sub-counter");
    m.bcd(ZONE + 58, doc.Tool_reset_date, "sub-counter reset date");
    m.flag(0x30, 6, doc.Tool_maintenance_alert, "maintenance alert");
    m.flag(0x3A, 4, doc.Tool_maintenance_next_date_checked, "next maintenance date checked");
    m.flag(0x3A, 3, doc.Tool_maintenance_sub_counter_checked, "maintenance sub-counter checked");
    m.bcd(ZONE + 61, doc.Tool_maintenance_next_date, "next maintenance date");
    m.put32(ZONE + 50, doc.Tool_maintenance_subcounter, "maintenance threshold");
    m.flag(ZONE + 0x49, 7, doc.Cross_thread_prevention_enable, "cross-thread prevention");
    m.put16(ZONE + 0x40, static_cast<quint16>(doc.Nb_turns_cross_thread_prevention_value),
            "cross-thread turns");
    m.flag(0x3A, 1, doc.Tool_result_only_after_clutch, "result only after the clutch");
    m.put16(0x5A, static_cast<quint16>(doc.Tool_delay_before_standby), "delay before standby");

    m.checksum(0, 126, 0x7E, "configuration checksum");
    m.checksum(EXTENSION + 2, 12, EXTENSION, "extension checksum");
    m.checksum(ZONE, 74, ZONE + 74, "application zone checksum");
    return m;
}

// Where `after` differs from the expected image, byte by byte ("byte 0x3C (maximum speed) is
// 0x00, the Write should leave 0x07; ..."), at most `shown` of them and their count.
inline QString differenceFrom(const Image& expected, const QByteArray& after, int shown = 6)
{
    if (after.size() != expected.bytes().size())
        return QString("the tool's memory has %1 bytes, not %2")
            .arg(after.size())
            .arg(expected.bytes().size());
    QStringList found;
    int count = 0;
    for (int at = 0; at < after.size(); ++at)
    {
        if (after.at(at) == expected.bytes().at(at))
            continue;
        if (++count <= shown)
            found << QString("byte 0x%1 (%2) is 0x%3, the Write should leave 0x%4")
                         .arg(at, 3, 16, QChar('0'))
                         .arg(expected.nameOf(at, PlantedMemory::byteAt(after, at),
                                              PlantedMemory::byteAt(expected.bytes(), at)))
                         .arg(PlantedMemory::byteAt(after, at), 2, 16, QChar('0'))
                         .arg(PlantedMemory::byteAt(expected.bytes(), at), 2, 16, QChar('0'));
    }
    if (count == 0)
        return QString();
    return QString("%1 bytes differ: ").arg(count) + found.join("; ");
}

} // namespace writtenimage
