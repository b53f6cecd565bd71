// The station Wi-Fi page's parameter file as its import reads it: the input is the file.
// The values the page is given are judged against the file as this target reads it: lines
// parted at LF with every CR dropped, each split at its first "=" (a line without one is
// key and value), the known keys each giving their parameter ids in the file's order (a
// field counted from 1, missing as empty; a quoted text the one between the last two
// quotes, each \XX the byte XX of its UTF-8); "AT+UWSC" ends the reading. The file is
// decoded as a text stream decodes it.
#include "EscapedText.h"
#include "QtHarness.h"
#include "ZqaWifiParamFile.h"

#include <QBuffer>
#include <QTextCodec>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace
{
QString quoted(const QString& value)
{
    const int last = value.lastIndexOf('"');
    const int before = last > 0 ? value.lastIndexOf('"', last - 1) : -1;
    return before < 0 ? QString() : fuzztext::unescaped(value.mid(before + 1, last - before - 1));
}

QList<std::pair<int, QString>> expected(const QString& text, bool& bOther)
{
    QList<std::pair<int, QString>> shown;
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    const QStringList registers = {"ATS3003", "ATS3031", "ATS5000", "ATS5001", "ATS5002", "ATS5003"};
    for (QString line : lines)
    {
        line.remove('\r');
        const int at = line.indexOf('=');
        const QString key = at < 0 ? line : line.left(at);
        const QString value = at < 0 ? line : line.mid(at + 1);
        const QStringList f = value.split(',');
        const auto field = [&f](int n) { return n <= f.size() ? f.at(n - 1) : QString(); };
        if (key == "AT+UWSC")
        {
            bOther = true;
            break;
        }
        if (key == "AT*AGUN" || key == "AT*AGSSID" || key == "AT*AGFPWI")
            shown.append({key == "AT*AGUN" ? 13 : key == "AT*AGSSID" ? 3 : 18, quoted(value)});
        else if (key == "AT*AGAM" || key == "AT*AGEM" || key == "AT*ACCB" || key == "AT*ANDHCP" ||
                 key == "AT*AMTL" || key == "AT*AMRD")
        {
            const int id = key == "AT*AGAM"     ? 14
                           : key == "AT*AGEM"   ? 15
                           : key == "AT*ACCB"   ? 17
                           : key == "AT*ANDHCP" ? 24
                           : key == "AT*AMTL"   ? 10
                                                : 19;
            shown.append({id, field(1)});
        }
        else if (key == "AT*AGRTE")
            shown << std::make_pair(16, field(1)) << std::make_pair(25, field(2));
        else if (registers.contains(key))
            shown.append({4 + registers.indexOf(key), QString(field(1)).remove('"')});
        else if (key == "AT*ANIP")
            shown << std::make_pair(0, field(1)) << std::make_pair(1, field(2))
                  << std::make_pair(2, field(3));
        else if (key == "AT*ADWDRP")
        {
            const QString peer = field(2);
            const int scheme = peer.indexOf("://");
            const QString rest = scheme < 0 ? QString() : peer.mid(scheme + 3);
            shown << std::make_pair(11, rest.section(':', 0, 0))
                  << std::make_pair(22, QString(peer.contains("udp://") ? "1" : "0"));
        }
        else if (key == "AT*AGCL")
        {
            QStringList channels = f;
            if (channels.last() == "1")
                channels.removeLast();
            shown.append({20, channels.join(',')});
        }
    }
    return shown;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer file(&bytes);
    if (!file.open(QIODevice::ReadOnly))
        abort();
    const ZqaWifiParamFile::Values values = ZqaWifiParamFile::read(file);
    bool bOther = false;
    // Decoded as a text stream decodes a file: an unfinished last character is no character.
    const std::unique_ptr<QTextDecoder> decoder(
        QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale())->makeDecoder());
    const QString text = decoder->toUnicode(bytes);
    const QList<std::pair<int, QString>> shown = expected(text, bOther);
    if (values.bOtherModule != bOther)
    {
        std::fprintf(stderr, "station_param_file: another module's file %s\n", bOther ? "not seen" : "seen");
        abort();
    }
    for (int i = 0; i < qMax(shown.size(), values.shown.size()); ++i)
        if (i >= shown.size() || i >= values.shown.size() || shown.at(i) != values.shown.at(i))
        {
            const auto text = [](const QList<std::pair<int, QString>>& list, int k)
            {
                return k < list.size()
                           ? QString("%1 \"%2\"")
                                 .arg(list.at(k).first)
                                 .arg(QString::fromLatin1(list.at(k).second.toUtf8().toPercentEncoding(" ")))
                           : QString("none");
            };
            std::fprintf(stderr, "station_param_file: value %d shown as %s, the file gives %s\n", i,
                         qPrintable(text(values.shown, i)), qPrintable(text(shown, i)));
            abort();
        }
    return 0;
}
