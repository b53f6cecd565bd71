#include "SmotFileFixture.h"
#include "ToolDocumentText.h"

#include "../common/TableSeeds.h"
#include "../widgets/QtPrinters.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <random>
#include <vector>

// Read Smot of files that hold part of the configuration, drawn from the program's own export
// of the sample tool and from records made by hand: after each read the document holds the
// file's values where its records lie and the entry's elsewhere, or nothing came out and the
// reason says why.
namespace read_smot_table
{
const QString kSample = "OVK-S 8 - 95 100 031 11";
constexpr quint32 kBase = PlantedMemory::BASE;
constexpr int kSize = PlantedMemory::SIZE;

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
const struct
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
QByteArray otherLine(char cType, const QByteArray& payload)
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

QByteArray lineOf(const Record& r)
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

bool inImage(const Record& r)
{
    return r.eKind == Record::Sound && r.llAddress >= kBase && !r.data.isEmpty() &&
           r.llAddress - kBase + r.data.size() <= kSize;
}

quint32 be32(const QByteArray& memory, int iOffset)
{
    return (quint32(PlantedMemory::be16(memory, iOffset)) << 16) | PlantedMemory::be16(memory, iOffset + 2);
}

// The file's own bytes of a whole export.
QByteArray imageOfExport(const QByteArray& text)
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

QString attributeDiff(const QString& sExpected, const QString& sActual)
{
    const QStringList expected = sExpected.split('\n');
    const QStringList actual = sActual.split('\n');
    QStringList lines;
    for (int i = 0; i < std::max(expected.size(), actual.size()); ++i)
        if (expected.value(i) != actual.value(i))
            lines << "expected " + expected.value(i).trimmed() + "\n  actual " + actual.value(i).trimmed();
    return lines.join('\n');
}

class ReadSmotTable : public SmotFileFixture
{
public:
    // A document of the sample tool with values drawn from all its fields can hold.
    static OvikTool drawn(std::mt19937& rng, const QString& sId)
    {
        const auto pick = [&rng](quint32 uiBelow) { return quint32(rng() % uiBelow); };
        const auto date = [&]() {
            return pick(4) == 0 ? QDate()
                                : QDate(2000 + int(pick(100)), 1 + int(pick(12)), 1 + int(pick(28)));
        };
        OvikTool t;
        t.initDefault(kSample);
        t.Tool_identifier = sId;
        t.Tool_type = kSample;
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
        t.Tool_sub_counter = quint32(rng()) % 0xFFFFFFFFu;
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
        t.Tool_Counter = pick(3) == 0 ? 0 : quint32(rng());
        t.Tool_Total_Counter = pick(3) == 0 ? 0 : quint32(rng());
        return t;
    }

    // The program's export of a document stored as T1.
    QByteArray exportOf(OvikTool& t)
    {
        DockedToolFixture::storeTool(t);
        ToolTransferWriteSmot writer("T1");
        const QString sPath = filePath("export.mot");
        EXPECT_EQ(writer.writeToolToSmot(sPath), TOOLCFG_OK);
        QFile file(sPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    struct Outcome
    {
        Enum_ToolCfgResult eResult = TOOLCFG_ERROR;
        QStringList documents;
        QStringList reasons;
    };
    // Read Smot of the text into the stored T1.
    Outcome readSmot(const QByteArray& text, const QString& sName)
    {
        const QString sPath = filePath(sName);
        writeText(sPath, text);
        ToolTransferWriteSmot reader("T1");
        QSignalSpy blobs(&reader, &ToolTransferWriteSmot::sg_toolBlobRead);
        QSignalSpy reasons(&reader, &ToolTransfer::sg_failureReason);
        Outcome outcome;
        outcome.eResult = reader.readToolFromSmot(sPath);
        for (const QList<QVariant>& blob : blobs)
            outcome.documents << blob.at(0).toString();
        for (const QList<QVariant>& reason : reasons)
            outcome.reasons << reason.at(0).toString() + ": " + reason.at(1).toStringList().join(", ");
        return outcome;
    }

    // One file into the entry: what came out against what the test expects of it. Empty
    // when they agree.
    QString check(const QList<Record>& records, OvikTool& entry, const QByteArray& entryImage)
    {
        QByteArray text;
        for (const Record& r : records)
            text += lineOf(r);
        const QString sStored = toolDocumentText(entry);
        const Outcome got = readSmot(text, "drawn.mot");
        if (db()->getToolBlob("T1") != sStored)
            return "the stored entry changed";

        // Refused as a whole: a damaged line, or no record of the image.
        const bool bDamaged = std::any_of(
            records.begin(), records.end(),
            [](const Record& r) { return r.eKind == Record::BadChecksum || r.eKind == Record::CutLine; });
        const bool bTaken = std::any_of(records.begin(), records.end(), inImage);
        if (bDamaged || !bTaken)
        {
            if (got.eResult == TOOLCFG_CHECKSUM_ERROR && got.documents.isEmpty())
                return {};
            return QString("expected a refused file, got result %1 and %2 documents")
                .arg(got.eResult)
                .arg(got.documents.size());
        }
        // The file over the entry's bytes, the later record over the earlier.
        QByteArray merged = entryImage;
        QVector<bool> covered(kSize, false);
        for (const Record& r : records)
        {
            if (!inImage(r))
                continue;
            const int iOffset = int(r.llAddress - kBase);
            merged.replace(iOffset, r.data.size(), r.data);
            std::fill(covered.begin() + iOffset, covered.begin() + iOffset + r.data.size(), true);
        }
        // An accessory code no entry holds: nothing is read, and the reason names it.
        if ((quint8(merged.at(kExt + 0x09)) & 0x03) == 0x03)
        {
            const QString sReason = QString(ToolTransferWriteSmot::kReasonFileValueNoEntryHolds) + ": " +
                                    QCoreApplication::translate("QObject", "DCT_MOT_TOOL_ACCESSORY") + " 3";
            if (got.eResult == TOOLCFG_ERROR && got.documents.isEmpty() &&
                got.reasons == QStringList{sReason})
                return {};
            return QString("expected a refusal naming the accessory code, got result %1, %2 documents, "
                           "reasons %3")
                .arg(got.eResult)
                .arg(got.documents.size())
                .arg(got.reasons.join(" | "));
        }
        if (got.eResult != TOOLCFG_OK || got.documents.size() != 1)
            return QString("expected a read, got result %1 and %2 documents")
                .arg(got.eResult)
                .arg(got.documents.size());

        // The file's values: the whole merged image read into the entry.
        QByteArray whole;
        for (int i = 0; i < kSize; i += 16)
            whole += s3Record(kBase + quint32(i), merged.mid(i, 16));
        const Outcome all = readSmot(whole, "whole.mot");
        if (all.documents.size() != 1)
            return "the whole merged image was not read";
        QDomDocument fromFile;
        QDomDocument expected;
        fromFile.setContent(all.documents.first());
        expected.setContent(sStored);
        const auto element = [](QDomDocument& doc, const char* key)
        { return doc.documentElement().firstChildElement("Tool_configuration").firstChildElement(key); };
        for (const auto& field : kFields)
        {
            const bool bCovered = std::any_of(field.spans.begin(), field.spans.end(),
                                              [&](const Span& s)
                                              {
                                                  return std::any_of(covered.begin() + s.iOffset,
                                                                     covered.begin() + s.iOffset + s.iSize,
                                                                     [](bool b) { return b; });
                                              });
            if (element(fromFile, field.key).isNull())
                return QString("the document has no field %1").arg(field.key);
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
            uiOk = std::max(uiOk, be32(merged, kStatuses + i * kStatusSize + 48));
            uiTotal = std::max(uiTotal, be32(merged, kStatuses + i * kStatusSize + 7));
        }
        if (uiOk != 0)
            element(expected, "Tool_Counter").setAttribute("value", QString::number(uiOk));
        if (uiTotal != 0)
            element(expected, "Tool_Total_Counter").setAttribute("value", QString::number(uiTotal));
        OvikTool expectedTool;
        if (!expectedTool.unserialize(expected.toString(1)))
            return "the expected document does not load";
        OvikTool gotTool;
        if (!gotTool.unserialize(got.documents.first()))
            return "the document read does not load";
        const QString sExpected = toolDocumentText(expectedTool);
        const QString sGot = toolDocumentText(gotTool);
        return sExpected == sGot ? QString() : attributeDiff(sExpected, sGot);
    }
};

QString describe(const QList<Record>& records)
{
    QStringList names;
    for (const Record& r : records)
        names << r.name;
    return names.join(", ");
}

// A drawn file: records of the source's export (a subset, cut short, moved, repeated, in
// any order), records made by hand anywhere in the image or outside it, lines of other
// types, and now and then one damaged line.
QList<Record> drawFile(std::mt19937& rng, const QByteArray& sourceImage)
{
    const auto pick = [&rng](quint32 uiBelow) { return quint32(rng() % uiBelow); };
    const auto randomBytes = [&](int iSize)
    {
        QByteArray bytes;
        for (int i = 0; i < iSize; ++i)
            bytes.append(static_cast<char>(pick(256)));
        return bytes;
    };
    QList<Record> records;
    if (pick(6) == 0)
    {
        // The export's first lines, in their order.
        for (int iLine = 0, n = 1 + int(pick(128)); iLine < n; ++iLine)
            records << Record{kBase + quint32(iLine * 16), sourceImage.mid(iLine * 16, 16), Record::Sound,
                              QString("export line %1").arg(iLine)};
        return records;
    }
    const int iCount = 1 + int(pick(pick(4) == 0 ? 140 : 12));
    for (int i = 0; i < iCount; ++i)
    {
        Record r;
        const quint32 uiKind = pick(100);
        if (uiKind < 45)
        {
            // One of the export's records, whole; half of them where the document's fields lie.
            static const int fieldLines[] = {0, 1, 2, 3, 4, 5, 6, 7, 25, 26, 29, 117, 118, 119, 120, 121};
            const int iLine = pick(2) == 0 ? fieldLines[pick(16)] : int(pick(128));
            r.llAddress = kBase + quint32(iLine * 16);
            r.data = sourceImage.mid(iLine * 16, 16);
            r.name = QString("export line %1").arg(iLine);
        }
        else if (uiKind < 65)
        {
            // A piece of the export at any address and length: cut short, or overlapping.
            const int iOffset = int(pick(kSize));
            const int iLength = 1 + int(pick(std::min(32, kSize - iOffset)));
            r.llAddress = kBase + quint32(iOffset);
            r.data = sourceImage.mid(iOffset, iLength);
            r.name = QString("export bytes 0x%1+%2").arg(iOffset, 0, 16).arg(iLength);
        }
        else if (uiKind < 80)
        {
            // Bytes made by hand, the counters' records and the accessory byte among them.
            static const int places[] = {kExt + 0x09,   kExt + 0x09, kStatuses + 48,
                                         kStatuses + 7, kCfg + 0x30, kZone};
            const int iOffset = pick(2) == 0 ? places[pick(6)] + int(pick(8)) - 4 : int(pick(kSize));
            const int iClamped = std::max(0, std::min(iOffset, kSize - 1));
            const int iLength = 1 + int(pick(std::min(24, kSize - iClamped)));
            r.llAddress = kBase + quint32(iClamped);
            r.data = randomBytes(iLength);
            r.name = QString("hand bytes 0x%1+%2").arg(iClamped, 0, 16).arg(iLength);
        }
        else if (uiKind < 88)
        {
            // Outside the image: below it, past its end, across its end.
            static const qint64 outside[] = {kBase - 16, kBase + kSize, kBase + kSize - 8, 0};
            r.llAddress = outside[pick(4)];
            r.data = randomBytes(16);
            r.name = QString("outside 0x%1").arg(r.llAddress, 0, 16);
        }
        else
        {
            static const QByteArray others[] = {otherLine('0', QByteArray(2, '\0')),
                                                otherLine('5', QByteArray::fromHex("0080")),
                                                otherLine('9', QByteArray(4, '\0')),
                                                "\r\n",
                                                "; a note\r\n",
                                                "s3 not a record\r\n"};
            r.eKind = Record::Other;
            r.data = others[pick(6)];
            r.name = "other line";
        }
        records << r;
        // Repeated, now and then.
        if (pick(10) == 0)
            records << r;
    }
    // One damaged line in a file now and then.
    if (pick(8) == 0)
    {
        Record r;
        const int iLine = int(pick(128));
        r.llAddress = kBase + quint32(iLine * 16);
        r.data = sourceImage.mid(iLine * 16, 16);
        r.eKind = pick(2) == 0 ? Record::BadChecksum : Record::CutLine;
        r.name = QString(r.eKind == Record::BadChecksum ? "bad checksum line %1" : "cut line %1").arg(iLine);
        records << r;
    }
    std::shuffle(records.begin(), records.end(), rng);
    return records;
}

// Rows of a seed: the sample tool's entry and another document of it as the file's source.
QStringList runRows(ReadSmotTable& t, std::uint32_t uiSeed, int iRows)
{
    QStringList failures;
    std::mt19937 rng(uiSeed);
    for (int iRow = 0; iRow < iRows && failures.size() < 3; ++iRow)
    {
        OvikTool source = ReadSmotTable::drawn(rng, "T1");
        const QByteArray sourceImage = imageOfExport(t.exportOf(source));
        OvikTool entry = ReadSmotTable::drawn(rng, "T1");
        const QByteArray entryImage = imageOfExport(t.exportOf(entry));
        const QList<Record> records = drawFile(rng, sourceImage);
        const QString sFailure = t.check(records, entry, entryImage);
        if (!sFailure.isEmpty())
            failures << QString("seed %1 row %2, records [%3]:\n%4")
                            .arg(uiSeed)
                            .arg(iRow)
                            .arg(describe(records), sFailure);
    }
    return failures;
}
TEST_F(ReadSmotTable, EveryDrawnFileGivesTheFilesValuesWhereItsRecordsLieAndTheEntrysElsewhere)
{
    QStringList failures;
    for (std::uint32_t uiSeed : tableSeeds(20261219u))
        failures << runRows(*this, uiSeed, 40);
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n\n").toStdString();
}

// Files of one byte at either end of each field, so that a field taken by fewer or other bytes
// than it holds shows; and the one record of 8 bytes at 0x10000060 that holds a run-reverse
// speed of 5000 among zeros.
TEST_F(ReadSmotTable, AFileOfOneByteAtEitherEndOfAFieldGivesThatByteAndKeepsTheRest)
{
    std::mt19937 rng(20261221u);
    OvikTool entry = drawn(rng, "T1");
    const QByteArray entryImage = imageOfExport(exportOf(entry));
    QList<int> offsets;
    for (const auto& field : kFields)
        for (const Span& s : field.spans)
            for (int iOffset : {s.iOffset, s.iOffset + s.iSize - 1})
                if (s.iSize > 1 && !offsets.contains(iOffset))
                    offsets << iOffset;
    QStringList failures;
    for (int iOffset : offsets)
    {
        const Record r{kBase + quint32(iOffset), QByteArray(1, char(entryImage.at(iOffset) ^ 0x5A)),
                       Record::Sound, QString("byte 0x%1").arg(iOffset, 0, 16)};
        const QString sFailure = check({r}, entry, entryImage);
        if (!sFailure.isEmpty())
            failures << r.name + ":\n" + sFailure;
    }
    const Record speed{0x10000060, QByteArray::fromHex("0000000000001388"), Record::Sound,
                       "run-reverse 5000"};
    const QString sFailure = check({speed}, entry, entryImage);
    if (!sFailure.isEmpty())
        failures << speed.name + ":\n" + sFailure;
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n\n").toStdString();
}
} // namespace read_smot_table
