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
// disk. The mutator knows the input's records: besides the fuzzer's own changes it moves a
// record's address or length by one, drops or repeats a record, and sets a record's or the
// entry's byte, digit or word to a neighbour or to an edge of its code (a nibble of 9 or
// 10, all ones but one, the sign bit).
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
#include <cstring>
#include <random>
#include <vector>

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

constexpr size_t kEntryBytes = 96;
constexpr size_t kHeadBytes = 1 + kEntryBytes;
constexpr int kMostRecords = 160;
constexpr quint32 kOffsets = kSize + 96;

// Up to 32 bytes, or from 33 to 250 (the longest an S3 line holds) in steps of 7.
int lengthOf(quint32 uiCode)
{
    return uiCode < 224 ? 1 + int(uiCode % 32) : 33 + int(uiCode - 224) * 7;
}

// The records the input draws, over the entry's image.
QList<Record> drawnRecords(Bytes& in, const QByteArray& entryImage)
{
    QList<Record> records;
    while (!in.empty() && records.size() < kMostRecords)
    {
        Record r;
        const quint32 uiKind = in.byte() % 8;
        const qint64 llOffset = qint64(in.below(kOffsets)) - 32;
        const int iLength = lengthOf(in.byte());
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

// Where one record lies in the input: its first byte, the length code's byte, its bytes
// (none for the entry's own bytes) and its end, as drawnRecords reads them.
struct Piece
{
    quint32 uiKind;
    size_t at;
    size_t lengthAt;
    size_t dataAt;
    size_t end;
};

std::vector<Piece> piecesOf(const std::vector<uint8_t>& input)
{
    std::vector<Piece> pieces;
    size_t at = kHeadBytes;
    while (at < input.size() && pieces.size() < size_t(kMostRecords))
    {
        Piece p{0, at, at + 3, at + 4, 0};
        const auto byteAt = [&input](size_t i) { return i < input.size() ? quint32(input[i]) : 0; };
        p.uiKind = byteAt(at) % 8;
        const qint64 llOffset = qint64((byteAt(at + 1) << 8 | byteAt(at + 2)) % kOffsets) - 32;
        const size_t length = p.uiKind == 7                    ? 1
                              : p.uiKind == 6 && llOffset >= 0 ? 0
                                                               : size_t(lengthOf(byteAt(p.lengthAt)));
        p.end = std::min(input.size(), p.dataAt + length);
        p.dataAt = std::min(p.dataAt, p.end);
        pieces.push_back(p);
        at = p.end;
    }
    return pieces;
}

// A byte changed to a neighbour or to an edge of a code: one more or less, one digit (nibble)
// more or less, or a value at a bound.
uint8_t edgeByte(uint8_t ucByte, std::minstd_rand& random)
{
    static const uint8_t edges[] = {0x00, 0x01, 0x09, 0x0A, 0x7F, 0x80, 0x90,
                                    0x99, 0x9A, 0xA0, 0xA9, 0xAA, 0xFE, 0xFF};
    switch (random() % 4)
    {
    case 0:
        return uint8_t(ucByte + (random() % 2 ? 1 : -1));
    case 1:
        return uint8_t((ucByte & 0xF0) | ((ucByte + (random() % 2 ? 1 : 15)) & 0x0F));
    case 2:
        return uint8_t(ucByte + (random() % 2 ? 0x10 : 0xF0));
    default:
        return edges[random() % sizeof(edges)];
    }
}

// Two or four bytes from `at` set to an edge of a number or moved by one, in either byte
// order.
void edgeWord(std::vector<uint8_t>& input, size_t at, size_t width, std::minstd_rand& random)
{
    const bool bLittle = random() % 2 != 0;
    quint32 uiValue = 0;
    for (size_t i = 0; i < width; ++i)
        uiValue |= quint32(input[at + i]) << (8 * (bLittle ? i : width - 1 - i));
    const quint32 uiMax = width == 4 ? 0xFFFFFFFFu : 0xFFFFu;
    const quint32 edges[] = {0, 1, uiMax / 2, uiMax / 2 + 1, uiMax - 1, uiMax, uiValue + 1, uiValue - 1};
    uiValue = edges[random() % (sizeof(edges) / sizeof(edges[0]))];
    for (size_t i = 0; i < width; ++i)
        input[at + i] = uint8_t(uiValue >> (8 * (bLittle ? i : width - 1 - i)));
}

// One change that keeps the input's records apart; false when the input has nothing it
// applies to.
bool mutateRecords(std::vector<uint8_t>& input, std::minstd_rand& random)
{
    const std::vector<Piece> pieces = piecesOf(input);
    const size_t head = std::min(input.size(), kHeadBytes);
    // Half of the changes go to a byte of a record's own.
    const int iChange = int(random() % 12);
    if (iChange == 0)
    {
        // A byte of the entry's fields.
        if (head < 2)
            return false;
        const size_t at = 1 + random() % (head - 1);
        input[at] = edgeByte(input[at], random);
        return true;
    }
    if (pieces.empty())
        return false;
    const Piece p = pieces[random() % pieces.size()];
    const size_t dataSize = p.end - p.dataAt;
    switch (iChange)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    {
        // A byte of the record's own.
        if (dataSize == 0)
            return false;
        const size_t at = p.dataAt + random() % dataSize;
        input[at] = edgeByte(input[at], random);
        return true;
    }
    case 7:
    {
        const size_t width = random() % 2 ? 4 : 2;
        if (dataSize < width)
            return false;
        edgeWord(input, p.dataAt + random() % (dataSize - width + 1), width, random);
        return true;
    }
    case 8:
    {
        // The address one byte (or up to eight) lower or higher.
        if (p.at + 3 > input.size())
            return false;
        const quint32 uiStep = random() % 4 == 0 ? 1 + random() % 8 : 1;
        quint32 uiOffset = (quint32(input[p.at + 1]) << 8 | input[p.at + 2]) % kOffsets;
        uiOffset = (uiOffset + (random() % 2 ? uiStep : kOffsets - uiStep)) % kOffsets;
        input[p.at + 1] = uint8_t(uiOffset >> 8);
        input[p.at + 2] = uint8_t(uiOffset);
        return true;
    }
    case 9:
    {
        // One byte longer or shorter (seven for the longest kinds).
        if (p.lengthAt >= input.size() || p.uiKind == 7)
            return false;
        const quint32 uiCode = input[p.lengthAt];
        const bool bLonger = random() % 2 != 0;
        const quint32 uiNew = uiCode < 224
                                  ? (uiCode % 32 + (bLonger ? 1 : 31)) % 32
                                  : std::min(255u, std::max(224u, bLonger ? uiCode + 1 : uiCode - 1));
        input[p.lengthAt] = uint8_t(uiNew);
        if (dataSize == 0 || p.end < p.dataAt + size_t(lengthOf(uiCode)))
            return true;
        const int iMore = lengthOf(uiNew) - lengthOf(uiCode);
        if (iMore > 0)
            input.insert(input.begin() + long(p.end), size_t(iMore), input[p.end - 1]);
        else
            input.erase(input.begin() + long(p.end) + iMore, input.begin() + long(p.end));
        return true;
    }
    default:
    {
        // The record dropped or given twice.
        if (random() % 2)
            input.erase(input.begin() + long(p.at), input.begin() + long(p.end));
        else
        {
            const std::vector<uint8_t> copy(input.begin() + long(p.at), input.begin() + long(p.end));
            input.insert(input.begin() + long(p.end), copy.begin(), copy.end());
        }
        return true;
    }
    }
}
} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    // Three changes in four are the records' own; one in two of those changes one thing only.
    std::minstd_rand random(seed);
    if (random() % 4 != 0)
    {
        std::vector<uint8_t> input(data, data + size);
        const int iChanges = random() % 2 ? 1 : 2 + int(random() % 2);
        for (int i = 0, iTries = 0; i < iChanges && iTries < 16; ++iTries)
            i += mutateRecords(input, random) ? 1 : 0;
        if (!input.empty() && input.size() <= maxSize && input != std::vector<uint8_t>(data, data + size))
        {
            std::memcpy(data, input.data(), input.size());
            return input.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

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
    Bytes in(data + std::min(size, kHeadBytes), size - std::min(size, kHeadBytes));
    // The entry the head draws (bytes past the input's end read as 0), drawn once.
    QByteArray head(reinterpret_cast<const char*>(data), int(std::min(size, kHeadBytes)));
    head.append(QByteArray(int(kHeadBytes) - head.size(), '\0'));
    static QHash<QByteArray, QString> storedOf;
    if (!storedOf.contains(head))
    {
        Bytes fields(reinterpret_cast<const uint8_t*>(head.constData()) + 1, kEntryBytes);
        const QStringList types = fuzztool::shippedLoader().getToolTypeNames();
        const QString sType = types.at(int(quint8(head.at(0)) % types.size()));
        OvikTool entry = drawnEntry(
            sType, "T1", [&fields](quint32 uiBelow) { return fields.below(uiBelow); },
            [&fields]() { return fields.word(); });
        // A fixed stamp: the same input draws the same document, stored and exported once.
        // The database holds the last one stored (each read is checked to leave it so).
        entry.Last_modification = QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7));
        if (storedOf.size() >= 4096)
            storedOf.clear();
        storedOf.insert(head, toolDocumentText(entry));
    }
    const QString sStored = storedOf.value(head);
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
