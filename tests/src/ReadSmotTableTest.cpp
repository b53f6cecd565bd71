#include "ReadSmotOracle.h"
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
using namespace read_smot;
const QString kSample = "OVK-S 8 - 95 100 031 11";

class ReadSmotTable : public SmotFileFixture
{
public:
    // A document of the sample tool with values drawn from all its fields can hold.
    static OvikTool drawn(std::mt19937& rng, const QString& sId)
    {
        return drawnEntry(
            kSample, sId, [&rng](quint32 uiBelow) { return quint32(rng() % uiBelow); },
            [&rng]() { return quint32(rng()); });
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

        if (refusedWhole(records))
        {
            if (got.eResult == TOOLCFG_CHECKSUM_ERROR && got.documents.isEmpty())
                return {};
            return QString("expected a refused file, got result %1 and %2 documents")
                .arg(got.eResult)
                .arg(got.documents.size());
        }
        const Merge merge = mergeOf(records, entryImage);
        if (holdsNoEntrysAccessory(merge.merged))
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

        QString sWhy;
        const QString sExpected = expectedDocument(sStored, merge, sWhy);
        if (sExpected.isEmpty())
            return sWhy;
        OvikTool gotTool;
        if (!gotTool.unserialize(got.documents.first()))
            return "the document read does not load";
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
            r.eKind = Record::Other;
            r.data = otherLines().at(int(pick(6)));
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
// than it holds shows; the one record of 8 bytes at 0x10000060 that holds a run-reverse
// speed of 5000 among zeros; and one record that ends at the image's last byte.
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
    // One record from the zone's flags to the image's last byte, every bit of its first byte
    // turned over.
    QByteArray toTheEnd = entryImage.mid(kZone + 0x49);
    for (char& c : toTheEnd)
        c = char(c ^ 0xA5);
    const Record end{kBase + quint32(kZone + 0x49), toTheEnd, Record::Sound, "zone flags to the image's end"};
    for (const Record& r : {speed, end})
    {
        const QString sFailure = check({r}, entry, entryImage);
        if (!sFailure.isEmpty())
            failures << r.name + ":\n" + sFailure;
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n\n").toStdString();
}
} // namespace read_smot_table
