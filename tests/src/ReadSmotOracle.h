#pragma once

// What a Read Smot of an S-record file into a stored entry must give, worked out from the
// file's records and the entry's own export: the records over the entry's image (the later
// over the earlier), a refusal for a damaged line, for no record of the image or for an
// accessory code no entry holds, and else the entry's document with each field whose bytes
// a record covers taken from the merged image as its layout gives it (layoutDocument, a
// reading of the tool's bytes of its own), and the counters from the file's tightening
// records (one the file gives as 0 keeps the entry's). Shared by the table cases and the
// fuzz target of the merge.
#include "OvikTool.h"
#include "ToolDocumentText.h"

#include <QByteArray>
#include <QDate>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <vector>

// One S3 record of `data` at `uiAddress`, its checksum as the format defines it.
inline QByteArray s3Record(quint32 uiAddress, const QByteArray& data, bool bBreakChecksum = false)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size() + 5));
    for (int i = 3; i >= 0; --i)
    {
        bytes.append(static_cast<char>(uiAddress >> (8 * i)));
    }
    bytes.append(data);
    quint8 ucSum = 0;
    for (char c : bytes)
    {
        ucSum = static_cast<quint8>(ucSum + static_cast<quint8>(c));
    }
    bytes.append(static_cast<char>(~ucSum ^ (bBreakChecksum ? 1 : 0)));
    return "S3" + bytes.toHex().toUpper() + "\r\n";
}

namespace read_smot
{
constexpr quint32 kBase = 0x10000000;
constexpr int kSize = 2048;

// Where each document field lies in the file's bytes (the tool's byte order): a flag by the
// whole word its bit order turns over, a value an accessory sets by the accessory byte too.
struct Span
{
    int iOffset;
    int iSize;
};
constexpr int kCfg = 0x000;
constexpr int kExt = 0x198;
constexpr int kZone = 0x754;
constexpr Span kFlags{kCfg + 0x30, 4};
constexpr Span kExtra{kCfg + 0x3A, 2};
constexpr Span kAccessory{kExt + 0x09, 1};
inline const struct
{
    const char* key;
    std::vector<Span> spans;
} kFields[] = {
    {"Acceleration_rampup_enable", {{kCfg + 0x4A, 2}}},
    {"First_turn_count", {{kCfg + 0x74, 1}}},
    {"Number_speed_enable", {kFlags, {kCfg + 0x75, 1}}},
    {"Second_turn_count", {kFlags, {kCfg + 0x75, 1}}},
    {"First_speed_value", {{kCfg + 0x44, 2}}},
    {"Second_speed_value", {{kCfg + 0x46, 2}}},
    {"Third_speed_value", {{kCfg + 0x42, 2}}},
    {"Rehit_prevent_enable", {{kCfg + 0x50, 2}}},
    {"Config_using_trigger_enable", {kExtra}},
    {"Buzzer_enable", {kFlags}},
    {"Reverse_mode", {kFlags, kAccessory}},
    {"Activate_unscrewing_angle_value", {kExtra}},
    {"Working_mode", {kExtra, kAccessory}},
    {"Loosening_end_tightening_value", {{kCfg + 0x7A, 2}}},
    {"Loosening_at_end_enable", {kExtra, kAccessory}},
    {"Run_reverse_speed_value", {{kCfg + 0x66, 2}}},
    {"Unscrewing_angle_value", {{kCfg + 0x6A, 2}}},
    {"Tool_accessory_gear_ratio", {{kExt + 0x04, 2}}},
    {"Tool_accessory_reindex_speed", {{kExt + 0x06, 1}}},
    {"Tool_accessory_reindex_power", {{kExt + 0x07, 1}}},
    {"Tool_accessory_type", {kAccessory}},
    {"Tool_accessory_inverter", {kAccessory}},
    {"Tool_accessory_disabled_trigger_guard", {kAccessory}},
    {"Tool_lock_at_disconnection", {kFlags}},
    {"Tool_block_if_fifo_result_is_full", {kFlags}},
    {"Tool_maintenance_alert", {kFlags}},
    {"Tool_maintenance_next_date_checked", {kExtra}},
    {"Tool_maintenance_sub_counter_checked", {kExtra}},
    {"Tool_result_only_after_clutch", {kExtra}},
    {"Tool_delay_before_standby", {{kCfg + 0x5A, 2}}},
    {"Tool_sub_counter", {{kZone + 0x36, 4}}},
    {"Tool_reset_date", {{kZone + 0x3A, 3}}},
    {"Tool_comment_date", {{kZone + 0x29, 8}}},
    {"Tool_comment_text", {{kZone + 0x00, 40}}},
    {"Tool_maintenance_next_date", {{kZone + 0x3D, 3}}},
    {"Tool_maintenance_subcounter", {{kZone + 0x32, 4}}},
    {"Cross_thread_prevention_enable", {{kZone + 0x49, 1}}},
    {"Nb_turns_cross_thread_prevention_value", {{kZone + 0x40, 2}}},
};
// The tightening records the counters are the largest of: OK counter and total counter.
constexpr int kStatuses = 0x1DC;
constexpr int kStatusSize = 56;
constexpr int kStatusCount = 25;

// Another record type with a sound checksum: read and passed over.
inline QByteArray otherLine(char cType, const QByteArray& payload)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(payload.size() + 1));
    bytes.append(payload);
    quint8 ucSum = 0;
    for (char c : bytes)
        ucSum = static_cast<quint8>(ucSum + static_cast<quint8>(c));
    bytes.append(static_cast<char>(~ucSum));
    return QByteArray("S") + cType + bytes.toHex().toUpper() + "\r\n";
}

// Lines of other types with sound checksums, a blank line and lines that are no record:
// read and passed over.
inline const QList<QByteArray>& otherLines()
{
    static const QList<QByteArray> lines = {otherLine('0', QByteArray(2, '\0')),
                                            otherLine('5', QByteArray::fromHex("0080")),
                                            otherLine('9', QByteArray(4, '\0')),
                                            "\r\n",
                                            "; a note\r\n",
                                            "s3 not a record\r\n"};
    return lines;
}
// One record of a drawn file, and how it reads.
struct Record
{
    qint64 llAddress;
    QByteArray data;
    enum Kind
    {
        Sound,
        BadChecksum,
        CutLine, // the line ends inside its record
        Other,   // an S0, S5 or S9 line, or a line that is no record
    } eKind = Sound;
    QString name;
};

inline QByteArray lineOf(const Record& r)
{
    switch (r.eKind)
    {
    case Record::Sound:
        return s3Record(static_cast<quint32>(r.llAddress), r.data);
    case Record::BadChecksum:
        return s3Record(static_cast<quint32>(r.llAddress), r.data, true);
    case Record::CutLine:
    {
        const QByteArray line = s3Record(static_cast<quint32>(r.llAddress), r.data).trimmed();
        return line.left(line.size() - 3) + "\r\n";
    }
    case Record::Other:
        return r.data;
    }
    return {};
}

inline bool inImage(const Record& r)
{
    return r.eKind == Record::Sound && r.llAddress >= kBase && !r.data.isEmpty() &&
           r.llAddress - kBase + r.data.size() <= kSize;
}

inline quint32 be32(const QByteArray& memory, int iOffset)
{
    quint32 uiValue = 0;
    for (int i = 0; i < 4; ++i)
        uiValue = (uiValue << 8) | quint8(memory.at(iOffset + i));
    return uiValue;
}

// The file's own bytes of a whole export.
inline QByteArray imageOfExport(const QByteArray& text)
{
    QByteArray image(kSize, '\0');
    for (const QByteArray& line : text.split('\n'))
    {
        const QByteArray bytes = QByteArray::fromHex(line.trimmed().mid(2));
        if (bytes.size() < 6)
            continue;
        const int iOffset = int(be32(bytes, 1) - kBase);
        image.replace(iOffset, bytes.size() - 6, bytes.mid(5, bytes.size() - 6));
    }
    return image;
}

inline QString attributeDiff(const QString& sExpected, const QString& sActual)
{
    const QStringList expected = sExpected.split('\n');
    const QStringList actual = sActual.split('\n');
    QStringList lines;
    for (int i = 0; i < std::max(expected.size(), actual.size()); ++i)
        if (expected.value(i) != actual.value(i))
            lines << "expected " + expected.value(i).trimmed() + "\n  actual " + actual.value(i).trimmed();
    return lines.join('\n');
}

// The records of the image over the entry's image.
struct Merge
{
    QByteArray merged;
    QVector<bool> covered;
};
inline Merge mergeOf(const QList<Record>& records, const QByteArray& entryImage)
{
    Merge m{entryImage, QVector<bool>(kSize, false)};
    for (const Record& r : records)
    {
        if (!inImage(r))
            continue;
        const int iOffset = int(r.llAddress - kBase);
        m.merged.replace(iOffset, r.data.size(), r.data);
        std::fill(m.covered.begin() + iOffset, m.covered.begin() + iOffset + r.data.size(), true);
    }
    return m;
}

// Refused as a whole: a damaged line, or no record of the image.
inline bool refusedWhole(const QList<Record>& records)
{
    const bool bDamaged = std::any_of(
        records.begin(), records.end(),
        [](const Record& r) { return r.eKind == Record::BadChecksum || r.eKind == Record::CutLine; });
    return bDamaged || !std::any_of(records.begin(), records.end(), inImage);
}

// An accessory code no entry holds: nothing is read.
inline bool holdsNoEntrysAccessory(const QByteArray& merged)
{
    return (quint8(merged.at(kExt + 0x09)) & 0x03) == 0x03;
}

// The document of the stored entry with every field the image holds read from the merged
// image's bytes as the file holds them: in the configuration blocks as the tool holds them,
// numbers big-endian, a flag byte's bits in the reverse order (the host's bit b is the
// tool's bit 7 - b), the accessory's 2-bit code in the tool's bits 1-0; the application
// zone as the program holds it, numbers little-endian and its flags in the host's order.
// The gear ratio's hundredths are divided in double precision, as the ratio's field shows
// them. The program's own rules where the document and the tool differ: a
// working-mode code 10 is unknown; a fitted accessory keeps the loosening at the end and
// the working and reverse modes as the tool holds them; a comment date's "yy" is 20yy;
// a date digit above 9 is no date; an erased sub-counter (all ones) is 0.
inline QString layoutDocument(const QString& sStored, const QByteArray& merged)
{
    const auto u8 = [&merged](int iOffset) { return quint32(quint8(merged.at(iOffset))); };
    const auto u16 = [&](int iOffset) { return u8(iOffset) << 8 | u8(iOffset + 1); };
    const auto le16 = [&](int iOffset) { return u8(iOffset + 1) << 8 | u8(iOffset); };
    const auto le32 = [&](int iOffset) { return le16(iOffset + 2) << 16 | le16(iOffset); };
    // Host bit b of the flag byte at the offset.
    const auto flag = [&](int iOffset, int iBit) { return ((u8(iOffset) >> (7 - iBit)) & 1) != 0; };
    const auto text = [&](int iOffset, int iWidth)
    {
        QByteArray bytes = merged.mid(iOffset, iWidth);
        const int iEnd = bytes.indexOf('\0');
        return QString::fromLatin1(iEnd < 0 ? bytes : bytes.left(iEnd));
    };
    const auto bcdDate = [&](int iOffset)
    {
        int parts[3];
        for (int i = 0; i < 3; ++i)
        {
            const quint32 uiByte = u8(iOffset + i);
            if ((uiByte >> 4) > 9 || (uiByte & 0x0F) > 9)
                return QDate();
            parts[i] = int(uiByte >> 4) * 10 + int(uiByte & 0x0F);
        }
        return QDate(2000 + parts[2], parts[1], parts[0]);
    };
    OvikTool t;
    if (!t.unserialize(sStored))
        return {};
    const int c = kCfg;
    t.Acceleration_rampup_enable = u16(c + 0x4A) != 0;
    t.First_turn_count = u8(c + 0x74);
    if (!flag(c + 0x33, 5))
        t.Number_speed_enable = 1;
    else if (u8(c + 0x75) == 0)
        t.Number_speed_enable = 2;
    else
    {
        t.Number_speed_enable = 3;
        t.Second_turn_count = u8(c + 0x75);
    }
    t.First_speed_value = u16(c + 0x44);
    t.Rehit_prevent_enable = u16(c + 0x50) != 0;
    t.Second_speed_value = u16(c + 0x46);
    t.Third_speed_value = u16(c + 0x42);
    t.Config_using_trigger_enable = flag(c + 0x3B, 1);
    t.Buzzer_enable = flag(c + 0x33, 2);
    t.Reverse_mode = flag(c + 0x31, 2);
    t.Activate_unscrewing_angle_value = flag(c + 0x3A, 5);
    static const OvikTool::Enum_WorkingMode modes[] = {
        OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE, OvikTool::WORKING_MODE_TIGHTENING_ONLY,
        OvikTool::WORKING_MODE_UNKNOWN, OvikTool::WORKING_MODE_RUNREVERSE_ONLY};
    t.Working_mode = modes[int(flag(c + 0x3A, 7)) * 2 + int(flag(c + 0x3A, 6))];
    t.Loosening_end_tightening_value = u16(c + 0x7A);
    t.Loosening_at_end_enable = flag(c + 0x3B, 0);
    t.Run_reverse_speed_value = u16(c + 0x66);
    t.Unscrewing_angle_value = u16(c + 0x6A);

    const int e = kExt;
    t.Tool_accessory_gear_ratio = u16(e + 0x04) / 100.0;
    t.Tool_accessory_reindex_speed = u8(e + 0x06);
    t.Tool_accessory_reindex_power = u8(e + 0x07);
    const quint32 uiAccessory = u8(e + 0x09) & 0x03;
    t.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(uiAccessory);
    t.Tool_accessory_inverter = flag(e + 0x09, 5);
    t.Tool_accessory_disabled_trigger_guard = flag(e + 0x09, 4);
    t.Tool_lock_at_disconnection = flag(c + 0x32, 3);
    t.Tool_block_if_fifo_result_is_full = flag(c + 0x30, 4);

    const int a = kZone;
    t.Tool_maintenance_alert = flag(c + 0x30, 6);
    t.Tool_maintenance_next_date_checked = flag(c + 0x3A, 4);
    t.Tool_maintenance_sub_counter_checked = flag(c + 0x3A, 3);
    t.Tool_result_only_after_clutch = flag(c + 0x3A, 1);
    t.Tool_delay_before_standby = u16(c + 0x5A);
    t.Tool_sub_counter = le32(a + 0x36) == 0xFFFFFFFFu ? 0 : le32(a + 0x36);
    t.Tool_reset_date = bcdDate(a + 0x3A);
    const QDate commentDate = QDate::fromString(text(a + 0x29, 8), "dd/MM/yy");
    t.Tool_comment_date = commentDate.isValid() ? commentDate.addYears(100) : QDate();
    t.Tool_comment_text = text(a + 0x00, 40);
    t.Tool_maintenance_next_date = bcdDate(a + 0x3D);
    t.Tool_maintenance_subcounter = le32(a + 0x32);
    t.Cross_thread_prevention_enable = (u8(a + 0x49) & 0x80) != 0;
    t.Nb_turns_cross_thread_prevention_value = le16(a + 0x40);
    return toolDocumentText(t);
}

// The document the read must give, as the program stores it: the stored entry's with each
// covered field as the merged image's layout gives it and the counters of the merged image;
// empty with the reason in sWhy when a document does not load.
inline QString expectedDocument(const QString& sStored, const Merge& m, QString& sWhy)
{
    QDomDocument fromFile;
    QDomDocument expected;
    fromFile.setContent(layoutDocument(sStored, m.merged));
    expected.setContent(sStored);
    const auto element = [](QDomDocument& doc, const char* key)
    { return doc.documentElement().firstChildElement("Tool_configuration").firstChildElement(key); };
    for (const auto& field : kFields)
    {
        const bool bCovered = std::any_of(field.spans.begin(), field.spans.end(),
                                          [&](const Span& s)
                                          {
                                              return std::any_of(m.covered.begin() + s.iOffset,
                                                                 m.covered.begin() + s.iOffset + s.iSize,
                                                                 [](bool b) { return b; });
                                          });
        if (element(fromFile, field.key).isNull())
        {
            sWhy = QString("the document has no field %1").arg(field.key);
            return {};
        }
        if (bCovered)
            element(expected, field.key)
                .setAttribute("value", element(fromFile, field.key).attribute("value"));
    }
    // The counters: the largest of the file's records; one the file gives as 0 keeps the
    // entry's, each on its own.
    quint32 uiOk = 0;
    quint32 uiTotal = 0;
    for (int i = 0; i < kStatusCount; ++i)
    {
        uiOk = std::max(uiOk, be32(m.merged, kStatuses + i * kStatusSize + 48));
        uiTotal = std::max(uiTotal, be32(m.merged, kStatuses + i * kStatusSize + 7));
    }
    if (uiOk != 0)
        element(expected, "Tool_Counter").setAttribute("value", QString::number(uiOk));
    if (uiTotal != 0)
        element(expected, "Tool_Total_Counter").setAttribute("value", QString::number(uiTotal));
    OvikTool expectedTool;
    if (!expectedTool.unserialize(expected.toString(1)))
    {
        sWhy = "the expected document does not load";
        return {};
    }
    return toolDocumentText(expectedTool);
}

// A document of a tool type with values drawn from all its fields can hold: pick(n) gives a
// number below n, word() any 32-bit number.
template <class Pick, class Word>
OvikTool drawnEntry(const QString& sType, const QString& sId, Pick pick, Word word)
{
    const auto date = [&]()
    { return pick(4) == 0 ? QDate() : QDate(2000 + int(pick(100)), 1 + int(pick(12)), 1 + int(pick(28))); };
    OvikTool t;
    t.initDefault(sType);
    t.Tool_identifier = sId;
    t.Tool_type = sType;
    t.Tool_serial_number = "0A1B2C3D";
    t.Tool_comment = "entry comment " + QString::number(pick(1000));
    t.Number_speed_enable = 1 + pick(3);
    t.First_speed_value = 80 + pick(1200);
    t.Second_speed_value = 80 + pick(1200);
    t.Third_speed_value = 80 + pick(1200);
    t.First_turn_count = pick(256);
    t.Second_turn_count = 1 + pick(255);
    t.Third_turn_count = pick(256);
    t.Run_reverse_speed_value = 80 + pick(1200);
    t.Unscrewing_angle_value = pick(65536);
    t.Activate_unscrewing_angle_value = pick(2);
    t.Working_mode = static_cast<OvikTool::Enum_WorkingMode>(pick(3));
    t.Reverse_mode = pick(2);
    t.Loosening_at_end_enable = pick(2);
    t.Loosening_end_tightening_value = pick(65536);
    t.Buzzer_enable = pick(2);
    t.Config_using_trigger_enable = pick(2);
    t.Rehit_prevent_enable = pick(2);
    t.Acceleration_rampup_enable = pick(2);
    t.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(pick(4) == 0 ? 1 + pick(2) : 0);
    t.Tool_accessory_gear_ratio = (100 + pick(900)) / 100.0;
    t.Tool_accessory_reindex_speed = pick(256);
    t.Tool_accessory_reindex_power = pick(256);
    t.Tool_accessory_inverter = pick(2);
    t.Tool_accessory_disabled_trigger_guard = pick(2);
    t.Tool_lock_at_disconnection = pick(2);
    t.Tool_block_if_fifo_result_is_full = pick(2);
    t.Tool_maintenance_alert = pick(2);
    t.Tool_maintenance_next_date_checked = pick(2);
    t.Tool_maintenance_sub_counter_checked = pick(2);
    t.Tool_result_only_after_clutch = pick(2);
    t.Tool_delay_before_standby = pick(65536);
    t.Tool_sub_counter = word() % 0xFFFFFFFFu;
    t.Tool_reset_date = date();
    t.Tool_comment_date = date();
    t.Tool_maintenance_next_date = date();
    t.Tool_maintenance_subcounter = pick(500001);
    t.Cross_thread_prevention_enable = pick(2);
    t.Nb_turns_cross_thread_prevention_value = pick(65536);
    QString sComment;
    for (quint32 i = 0, n = pick(41); i < n; ++i)
        sComment += QChar(0x20 + int(pick(95)));
    t.Tool_comment_text = sComment;
    t.Tool_Counter = pick(3) == 0 ? 0 : word();
    t.Tool_Total_Counter = pick(3) == 0 ? 0 : word();
    return t;
}
} // namespace read_smot
