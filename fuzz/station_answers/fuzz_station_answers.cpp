// The answers of the station's Wi-Fi module as its control reads them: the first byte picks
// the request (a read of each key the control reads, or the file list), the rest is what
// the module sent. The verdict, the values and the answer text are judged against the
// answer as this target reads it: the answer is what comes before the first CR LF OK CR LF
// (one at the very start holds no value); ERROR without it is the module's refusal (not
// for the address); of the lines before it, parted at CR LF, the echo of the request (the
// first line that is not blank) and the module's event lines are no part; the value is
// what follows the key and its colon at a line's start, to the answer's end. A register's
// value is its one line, simplified. The file list is the text to its first zero byte
// without its key, line ends and OKs, each name before a comma between colons, once.
#include "EscapedText.h"
#include "QtHarness.h"
#include "ZqaModuleAnswer.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
using Values = QList<std::pair<int, QString>>;
using Verdict = ZqaModuleAnswer::Verdict;

struct Request
{
    const char* key;
    int id;
    const char* sent;
};

// Every read the control makes: the parameter read, the read-backs of a write and the
// module address.
const Request s_requests[] = {
    {"*AILBA", 100, "AT*AILBA?\r\n"},   {"*ANDHCP", 118, "AT*ANDHCP?\r\n"},
    {"*ANIP", 119, "AT*ANIP?\r\n"},     {"*AGSSID", 101, "AT*AGSSID?\r\n"},
    {"ATS3003", 102, "ATS3003?\r\n"},   {"ATS3031", 103, "ATS3031?\r\n"},
    {"ATS5000", 104, "ATS5000?\r\n"},   {"ATS5001", 105, "ATS5001?\r\n"},
    {"ATS5002", 106, "ATS5002?\r\n"},   {"ATS5003", 107, "ATS5003?\r\n"},
    {"*AMTL", 115, "AT*AMTL?\r\n"},     {"*ADRDRP", 117, "AT*ADRDRP=0\r"},
    {"*AGUN", 114, "AT*AGUN?\r\n"},     {"*AGAM", 110, "AT*AGAM?\r\n"},
    {"*AMRD", 108, "AT*AMRD?\r\n"},     {"*AGCL", 109, "AT*AGCL?\r\n"},
    {"*AGEM", 111, "AT*AGEM?\r\n"},     {"*AGRTE", 112, "AT*AGRTE?\r\n"},
    {"*ACCB", 113, "AT*ACCB?\r\n"},     {"*AILTI", 124, "AT*AILTI?\r\n"},
    {"*AILVI", 130, "AT*AILVI?\r\n"},   {"*ADNRP", 116, "AT*ADNRP?\r\n"},
    {"*AGFPWI", 120, "AT*AGFPWI?\r\n"}, {"ATS3023", 121, "ATS3023?\r\n"},
    {"*AMPM", 122, "AT*AMPM?\r\n"},     {"*AMWS", 123, "AT*AMWS?\r\n"},
    {"*AGCERT", 127, "AT*AGCERT?\r\n"}, {"*AGCERT", 128, "AT*AGCERT?\r\n"},
    {"*AFULS", 129, "AT*AFULS?\r\n"},
};
constexpr int kRequests = int(sizeof(s_requests) / sizeof(s_requests[0]));

const char* const s_events[] = {"+UUND",   "+UUNU",   "+UUDPC",  "+UUDPD",     "+UUWLD",    "+UUWLE",
                                "+UUNERR", "+UUWAPD", "+UUWAPU", "+UUWAPSTAC", "+UUWAPSTAD"};

bool isEvent(const QByteArray& line)
{
    for (const char* event : s_events)
        if (line.trimmed().startsWith(event))
            return true;
    return false;
}

QList<QByteArray> partedAt(const QByteArray& bytes, const QByteArray& end)
{
    QList<QByteArray> parts;
    int from = 0;
    for (int at; (at = bytes.indexOf(end, from)) >= 0; from = at + end.size())
        parts << bytes.mid(from, at - from);
    parts << bytes.mid(from);
    return parts;
}

// The answer's lines without the echo and the event lines, joined again.
QString ownLines(const QByteArray& head, const QByteArray& echo)
{
    QList<QByteArray> kept;
    bool echoSeen = false;
    for (const QByteArray& line : partedAt(head, "\r\n"))
    {
        const bool blank = line.trimmed().isEmpty();
        const bool echoLine = !echoSeen && !blank && !echo.isEmpty() && line.trimmed().endsWith(echo);
        echoSeen = echoSeen || !blank;
        if (!echoLine && !isEvent(line))
            kept << line;
    }
    QByteArray joined;
    for (int i = 0; i < kept.size(); ++i)
        joined += (i > 0 ? "\r\n" : "") + kept.at(i);
    return QString::fromUtf8(joined);
}

// A register's value lines: parted at any line end, stray high bytes before the first.
int registerLines(const QByteArray& head, const QByteArray& echo)
{
    int start = 0;
    while (start < head.size() && static_cast<unsigned char>(head.at(start)) >= 0x80)
        ++start;
    QList<QByteArray> lines;
    for (const QByteArray& crlf : partedAt(head.mid(start), "\r\n"))
        for (const QByteArray& cr : crlf.split('\r'))
            for (const QByteArray& line : cr.split('\n'))
                if (!line.trimmed().isEmpty())
                    lines << line;
    if (!lines.isEmpty() && !echo.isEmpty() && lines.first().endsWith(echo))
        lines.removeFirst();
    int count = 0;
    for (const QByteArray& line : lines)
    {
        if (line.trimmed() == "OK" || line.trimmed() == "ERROR")
            break;
        count += isEvent(line) ? 0 : 1;
    }
    return count;
}

QString quoted(const QString& value)
{
    const int last = value.lastIndexOf('"');
    const int before = last > 0 ? value.lastIndexOf('"', last - 1) : -1;
    return fuzztext::unescaped(before < 0 ? value : value.mid(before + 1, last - before - 1));
}

ZqaModuleAnswer::Read expected(const QByteArray& data, const Request& request)
{
    ZqaModuleAnswer::Read read;
    if (data.isEmpty())
        return read;
    const int ok = data.indexOf("\r\nOK\r\n");
    if (ok <= 0)
    {
        read.verdict = request.id != 100 && data.contains("\r\nERROR\r\n") ? Verdict::ModuleError
                       : ok == 0                                           ? Verdict::NoValue
                                                                           : Verdict::Incomplete;
        return read;
    }
    read.verdict = Verdict::Good;
    const QByteArray head = data.left(ok);
    const QByteArray echo = QByteArray(request.sent).trimmed();
    const QString text = ownLines(head, echo);
    const QString key = QString(request.key) + ":";
    int at = -1;
    for (int p = 0; p < text.size() && at < 0; ++p)
        if ((p == 0 || text.at(p - 1) == '\r' || text.at(p - 1) == '\n') && text.midRef(p).startsWith(key))
            at = p;
    const int id = request.id;
    if (id == 100)
    {
        if (at >= 0)
            read.values.append({23, text.mid(at + key.size())});
        return read;
    }
    if (id >= 121 && id <= 123)
        return read;
    if (id >= 102 && id <= 107)
    {
        const int lines = registerLines(head, echo);
        if (lines != 1)
            read.verdict = lines == 0 ? Verdict::NoValue : Verdict::SeveralLines;
        else
        {
            read.sAnswer = text.simplified();
            read.values.append({4 + id - 102, read.sAnswer});
        }
        return read;
    }
    if (at < 0)
    {
        read.verdict = Verdict::NoKey;
        return read;
    }
    const QString value = text.mid(at + key.size());
    read.bReadLine = true;
    read.sAnswer = id == 128 ? QString() : value;
    const QStringList f = value.split(',');
    const bool needsField = id == 119 || id == 115 || id == 117 || id == 112;
    if (needsField && value.isEmpty())
    {
        read.verdict = Verdict::NoValue;
        return read;
    }
    Values& v = read.values;
    switch (id)
    {
    case 119:
        for (int i = 0; i < 3 && i < f.size(); ++i)
            v.append({i, f.at(i)});
        break;
    case 101:
    case 114:
        v.append({id == 101 ? 3 : 13, quoted(value)});
        break;
    case 115:
        v.append({10, f.first()});
        break;
    case 117:
    {
        const QString peer = f.first();
        const int scheme = peer.indexOf("://");
        v.append({11, (scheme < 0 ? peer : peer.mid(scheme + 3)).section(':', 0, 0)});
        v.append({22, peer.contains("udp://") ? "1" : "0"});
        break;
    }
    case 112:
        v.append({16, f.first()});
        if (f.size() > 1)
            v.append({25, f.at(1)});
        break;
    case 110:
    case 108:
    case 109:
    case 111:
    case 113:
    case 124:
    case 118:
    {
        const int param = id == 110   ? 14
                          : id == 108 ? 19
                          : id == 109 ? 20
                          : id == 111 ? 15
                          : id == 113 ? 17
                          : id == 124 ? 21
                                      : 24;
        v.append({param, value});
        break;
    }
    default:
        break;
    }
    return read;
}

ZqaModuleAnswer::FileList expectedList(const QByteArray& data)
{
    ZqaModuleAnswer::FileList list;
    if (data.isEmpty())
        return list;
    const bool ok = data.contains("\r\nOK\r\n");
    if (!ok && data.contains("\r\nERROR\r\n"))
    {
        list.result = ZqaModuleAnswer::Result::Error;
        return list;
    }
    list.result = ok ? ZqaModuleAnswer::Result::Ok : ZqaModuleAnswer::Result::Other;
    QString text = QString::fromUtf8(data.left(data.indexOf('\0') < 0 ? data.size() : data.indexOf('\0')));
    for (const char* gone : {"*AFULS", "\r", "\n", "OK"})
        text.remove(gone);
    for (const QString& part : text.split(':'))
    {
        const QString name = part.left(part.indexOf(',') < 0 ? part.size() : part.indexOf(','));
        if (!name.isEmpty() && !list.names.contains(name))
            list.names << name;
    }
    return list;
}

QString shown(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(" "));
}

QString shown(const Values& values)
{
    QStringList parts;
    for (const auto& value : values)
        parts << QString("%1 \"%2\"").arg(value.first).arg(shown(value.second));
    return parts.join(", ");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzqt::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray answer(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    const int pick = data[0] % (kRequests + 1);
    if (pick == kRequests)
    {
        const ZqaModuleAnswer::FileList list = ZqaModuleAnswer::fileList(answer);
        const ZqaModuleAnswer::FileList want = expectedList(answer);
        if (list.result != want.result || list.names != want.names)
        {
            std::fprintf(stderr, "station_answers: file list %d [%s], the answer gives %d [%s]\n",
                         int(list.result), qPrintable(shown(list.names.join(", "))), int(want.result),
                         qPrintable(shown(want.names.join(", "))));
            abort();
        }
        return 0;
    }
    const Request& request = s_requests[pick];
    const ZqaModuleAnswer::Read read = ZqaModuleAnswer::read(answer, request.sent, request.key, request.id);
    const ZqaModuleAnswer::Read want = expected(answer, request);
    if (read.verdict != want.verdict || read.values != want.values || read.sAnswer != want.sAnswer ||
        read.bReadLine != want.bReadLine)
    {
        std::fprintf(stderr,
                     "station_answers: %s read as verdict %d [%s] answer \"%s\" line %d; the answer gives "
                     "verdict %d [%s] answer \"%s\" line %d\n",
                     request.key, int(read.verdict), qPrintable(shown(read.values)),
                     qPrintable(shown(read.sAnswer)), int(read.bReadLine), int(want.verdict),
                     qPrintable(shown(want.values)), qPrintable(shown(want.sAnswer)), int(want.bReadLine));
        abort();
    }
    return 0;
}
