// Read Smot of an S-record file into a stored entry: the file's values where its records
// lie, the entry's everywhere else, the counters the file gives but for a 0. The input
// draws the entry (byte 0 its shipped tool type, the next 96 bytes its fields) and then the
// file's records, each a kind byte (sound, a broken checksum, a line cut short, a line of
// another type, or the entry's own bytes), an address (two bytes: below the image, inside
// it, across or past its end), a length byte and the record's bytes (fuzz/smot_merge/
// make_seeds.py). The read is judged against what the records make of the entry's own
// export, read from the image's layout (ReadSmotOracle.h, shared with the table cases):
// the refusal or the whole document, the bytes of the image no field reads as the records
// left them, and the stored entry unchanged. The scratch folder,
// and the database in it, is in memory where the machine has one: a commit waits for no
// disk.
#include "AppFolder.h"
#include "DatabaseHarness.h"
#include "QtHarness.h"
#include "ReadSmotOracle.h"
#include "Settings.h"
#include "ToolDatabase.h"
#include "ToolTransferWriteSmot.h"
#include "ToolTypeHarness.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
using namespace read_smot;

// The input's bytes in turn, 0 once they are used up.
class Bytes
{
public:
    Bytes(const uint8_t* data, size_t size) : data(data), size(size) {}
    bool empty() const { return at >= size; }
    quint32 byte() { return at < size ? data[at++] : 0; }
    quint32 below(quint32 uiBelow)
    {
        quint32 value = 0;
        for (quint32 range = 1; range < uiBelow && range != 0; range <<= 8)
            value = (value << 8) | byte();
        return uiBelow != 0 ? value % uiBelow : 0;
    }
    quint32 word()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | byte();
        return value;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

// The bytes of the image that no field reads, as the file's records left them: every
// record is there, the one that ends at the image's last byte too.
const struct
{
    int iOffset;
    int iSize;
} kUnread[] = {{0x080, 128}, {0x100, 128}, {0x1D6, 6}, {0x7A0, 96}};

struct Outcome
{
    Enum_ToolCfgResult eResult = TOOLCFG_ERROR;
    QStringList documents;
    QStringList reasons;
    QByteArray unread;
};

// The reader, its image in reach.
class ImageReader : public ToolTransferWriteSmot
{
public:
    using ToolTransferWriteSmot::ToolTransferWriteSmot;
    QByteArray unread() const
    {
        QByteArray bytes;
        for (const auto& span : kUnread)
        {
            QByteArray part(span.iSize, '\0');
            if (!m_toolCfg.readImageBytes(span.iOffset, quint8(span.iSize),
                                          reinterpret_cast<quint8*>(part.data())))
                abort();
            bytes += part;
        }
        return bytes;
    }
};

QByteArray unreadOf(const QByteArray& image)
{
    QByteArray bytes;
    for (const auto& span : kUnread)
        bytes += image.mid(span.iOffset, span.iSize);
    return bytes;
}

// Read Smot of the text into the stored entry T1.
Outcome readSmot(const QByteArray& text)
{
    const QString sPath = fuzzqt::scratch() + "/read.mot";
    fuzzqt::writeFile(sPath, text);
    ImageReader reader("T1");
    Outcome outcome;
    QObject::connect(&reader, &ToolTransferWriteSmot::sg_toolBlobRead,
                     [&outcome](QString sBlob) { outcome.documents << sBlob; });
    QObject::connect(&reader, &ToolTransfer::sg_failureReason,
                     [&outcome](QString sTextId, QStringList arguments)
                     { outcome.reasons << sTextId + ": " + arguments.join(", "); });
    outcome.eResult = reader.readToolFromSmot(sPath);
    outcome.unread = reader.unread();
    return outcome;
}

// The records the input draws, over the entry's image.
QList<Record> drawnRecords(Bytes& in, const QByteArray& entryImage)
{
    QList<Record> records;
    while (!in.empty() && records.size() < 160)
    {
        Record r;
        const quint32 uiKind = in.byte() % 8;
        const qint64 llOffset = qint64(in.below(kSize + 96)) - 32;
        // Up to 32 bytes, or from 33 to 250 (the longest an S3 line holds) in steps of 7.
        const quint32 uiLength = in.byte();
        const int iLength = uiLength < 224 ? 1 + int(uiLength % 32) : 33 + int(uiLength - 224) * 7;
        r.llAddress = kBase + llOffset;
        if (uiKind == 7)
        {
            r.eKind = Record::Other;
            r.data = otherLines().at(int(in.byte()) % otherLines().size());
        }
        else if (uiKind == 6 && llOffset >= 0)
        {
            // The entry's own bytes.
            r.data = entryImage.mid(int(llOffset), iLength);
        }
        else
        {
            r.eKind = uiKind == 4 ? Record::BadChecksum : uiKind == 5 ? Record::CutLine : Record::Sound;
            for (int i = 0; i < iLength; ++i)
                r.data.append(static_cast<char>(in.byte()));
        }
        if (r.data.isEmpty())
            r.data = QByteArray(1, '\0');
        records << r;
    }
    return records;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("smot_merge", true);
    AppFolder::setPath(fuzzqt::scratch());
    fuzztool::installShippedToolTypes(OVIK_TOOL_TYPE_SOURCES, fuzzqt::scratch() + "/toolconfig");
    Settings::Instance();
    fuzzdb::openDatabase(fuzzqt::scratch() + "/database.db", OVIK_EMPTY_DATABASE_SQL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kEntryBytes = 96;
    Bytes fields(size > 1 ? data + 1 : data, size > 1 ? std::min(size - 1, kEntryBytes) : 0);
    Bytes in(data + std::min(size, 1 + kEntryBytes), size - std::min(size, 1 + kEntryBytes));
    const QStringList types = fuzztool::shippedLoader().getToolTypeNames();
    const QString sType = types.at(int((size > 0 ? data[0] : 0) % types.size()));
    OvikTool entry = drawnEntry(
        sType, "T1", [&fields](quint32 uiBelow) { return fields.below(uiBelow); },
        [&fields]() { return fields.word(); });
    // A fixed stamp: the same input draws the same document, stored and exported once. The
    // database holds the last one stored (each read is checked to leave it so).
    entry.Last_modification = QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7));
    const QString sStored = toolDocumentText(entry);
    ToolDatabase* pDb = ToolDatabase::Instance();
    static QString sLastStored;
    if (sStored != sLastStored)
    {
        if (!(pDb->toolExists("T1") ? pDb->updateTool("T1", sStored) : pDb->addToolID("T1", sStored)))
            abort();
        sLastStored = sStored;
    }

    // The entry's image, as its export gives it.
    static QHash<QString, QByteArray> exports;
    if (!exports.contains(sStored))
    {
        const QString sExport = fuzzqt::scratch() + "/export.mot";
        if (ToolTransferWriteSmot("T1").writeToolToSmot(sExport) != TOOLCFG_OK)
            abort();
        if (exports.size() >= 4096)
            exports.clear();
        exports.insert(sStored, imageOfExport(fuzzqt::readFile(sExport)));
    }
    const QByteArray entryImage = exports.value(sStored);

    const QList<Record> records = drawnRecords(in, entryImage);
    QByteArray text;
    for (const Record& r : records)
        text += lineOf(r);
    const Outcome got = readSmot(text);
    if (pDb->getToolBlob("T1") != sStored)
        abort();

    if (refusedWhole(records))
    {
        if (got.eResult != TOOLCFG_CHECKSUM_ERROR || !got.documents.isEmpty())
            abort();
        return 0;
    }
    const Merge merge = mergeOf(records, entryImage);
    if (holdsNoEntrysAccessory(merge.merged))
    {
        const QString sReason = QString(ToolTransferWriteSmot::kReasonFileValueNoEntryHolds) + ": " +
                                QCoreApplication::translate("QObject", "DCT_MOT_TOOL_ACCESSORY") + " 3";
        if (got.eResult != TOOLCFG_ERROR || !got.documents.isEmpty() || got.reasons != QStringList{sReason})
            abort();
        return 0;
    }
    if (got.eResult != TOOLCFG_OK || got.documents.size() != 1 || got.unread != unreadOf(merge.merged))
        abort();
    QString sWhy;
    const QString sExpected = expectedDocument(sStored, merge, sWhy);
    OvikTool gotTool;
    if (sExpected.isEmpty() || !gotTool.unserialize(got.documents.first()) ||
        toolDocumentText(gotTool) != sExpected)
    {
        qWarning("%s",
                 qPrintable(sWhy.isEmpty() ? attributeDiff(sExpected, toolDocumentText(gotTool)) : sWhy));
        abort();
    }
    return 0;
}
