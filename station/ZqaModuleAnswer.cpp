#include "ZqaModuleAnswer.h"

#include "AnswerCollector.h"
#include "BoardWifi.h"

#include <QRegularExpression>

namespace
{
const QRegularExpression& zqaQuotedPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A.*\"(.*)\".*\\z"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The answer before its final line without the module's echo of `sent` and without the
// event lines it sends of its own; the other lines keep their line breaks.
QByteArray zqaWithoutForeignLines(const QByteArray& answer, const QByteArray& sent)
{
    const QByteArray echo = sent.trimmed();
    bool first = true;
    QByteArrayList lines;
    for (int from = 0;;)
    {
        const int at = answer.indexOf("\r\n", from);
        lines << answer.mid(from, at < 0 ? -1 : at - from);
        if (at < 0)
            break;
        from = at + 2;
    }
    QByteArrayList kept;
    for (const QByteArray& line : lines)
    {
        const QByteArray bare = line.trimmed();
        const bool isEcho = first && !bare.isEmpty() && !echo.isEmpty() && bare.endsWith(echo);
        if (!bare.isEmpty())
            first = false;
        if (!isEcho && !AnswerCollector::isUnsolicited(bare))
            kept << line;
    }
    return kept.join("\r\n");
}
} // namespace

QString ZqaModuleAnswer::quotedText(const QString& text)
{
    const QRegularExpressionMatch match = zqaQuotedPattern().match(text);
    return match.hasMatch() ? match.captured(1) : text;
}

ZqaModuleAnswer::Read ZqaModuleAnswer::read(const QByteArray& data, const QByteArray& sentLine,
                                            const QString& sKey, int iCommandId)
{
    Read read;
    if (data.isEmpty())
        return read;
    const int okAt = data.indexOf(AnswerCollector::s_baOk);
    if (okAt < 1)
    {
        // The module address's failures are the connection sequence's to judge.
        if (iCommandId != 100 && data.contains(AnswerCollector::s_baError))
            read.verdict = Verdict::ModuleError;
        else
            read.verdict = okAt == 0 ? Verdict::NoValue : Verdict::Incomplete;
        return read;
    }
    read.verdict = Verdict::Good;
    // Only the lines that answer the request: not the module's echo of it, nor the
    // event lines it sends of its own.
    QString text = QString::fromUtf8(zqaWithoutForeignLines(data.left(okAt), sentLine));
    const QString prefix = sKey + ":";
    // The key stands at a line's start; the same text inside a value is no key.
    int keyAt = -1;
    for (int from = text.indexOf(prefix); from >= 0 && keyAt < 0; from = text.indexOf(prefix, from + 1))
    {
        if (from == 0 || text.at(from - 1) == QLatin1Char('\n') || text.at(from - 1) == QLatin1Char('\r'))
            keyAt = from;
    }
    const auto report = [&read](int iParamId, const QString& sValue) {
        read.values.append({iParamId, sValue});
    };
    if (iCommandId == 100)
    {
        if (keyAt >= 0)
            report(23, text.mid(keyAt + prefix.size()));
        return read;
    }
    if (iCommandId >= 121 && iCommandId <= 123)
        return read;
    if (iCommandId >= 102 && iCommandId <= 107)
    {
        // The register's answer is its bare value: one line.
        const QList<QByteArray> lines = AnswerCollector::answerLines(data.left(okAt), sentLine);
        if (lines.size() != 1)
        {
            read.verdict = lines.isEmpty() ? Verdict::NoValue : Verdict::SeveralLines;
            return read;
        }
        read.sAnswer = text.simplified();
        report(4 + iCommandId - 102, read.sAnswer);
        return read;
    }
    if (keyAt < 0)
    {
        read.verdict = Verdict::NoKey;
        return read;
    }
    text = text.mid(keyAt + prefix.size());
    read.sAnswer = text;
    read.bReadLine = true;
    const QStringList fields = text.split(QLatin1Char(','));
    // A value that holds no field is no value.
    const bool empty = text.isEmpty();
    switch (iCommandId)
    {
    case 119:
        if (empty)
            break;
        report(0, fields.at(0));
        if (fields.size() > 1)
            report(1, fields.at(1));
        if (fields.size() > 2)
            report(2, fields.at(2));
        break;
    case 101:
        report(3, BoardWifi::unescapeText(quotedText(text)));
        break;
    case 115:
        if (!empty)
            report(10, fields.at(0));
        break;
    case 117:
    {
        if (empty)
            break;
        const QString field = fields.at(0);
        QString host = field;
        const int scheme = field.indexOf("://");
        if (scheme >= 0)
            host = field.mid(scheme + 3);
        const int colon = host.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            host = host.left(colon);
        report(11, host);
        report(22, field.contains("udp://") ? "1" : "0");
        break;
    }
    case 114:
        report(13, BoardWifi::unescapeText(quotedText(text)));
        break;
    case 110:
        report(14, text);
        break;
    case 108:
        report(19, text);
        break;
    case 109:
        report(20, text);
        break;
    case 111:
        report(15, text);
        break;
    case 112:
        if (empty)
            break;
        report(16, fields.at(0));
        if (fields.size() > 1)
            report(25, fields.at(1));
        break;
    case 113:
        report(17, text);
        break;
    case 124:
        report(21, text);
        break;
    case 118:
        report(24, text);
        break;
    case 128:
        read.sAnswer.clear();
        break;
    default:
        break;
    }
    if (empty && (iCommandId == 119 || iCommandId == 115 || iCommandId == 117 || iCommandId == 112))
        read.verdict = Verdict::NoValue;
    return read;
}

ZqaModuleAnswer::FileList ZqaModuleAnswer::fileList(const QByteArray& data)
{
    FileList list;
    if (data.isEmpty())
        return list;
    if (data.contains(AnswerCollector::s_baOk))
        list.result = Result::Ok;
    else if (data.contains(AnswerCollector::s_baError))
    {
        list.result = Result::Error;
        return list;
    }
    else
        list.result = Result::Other;
    const int zero = data.indexOf('\0');
    QString text = QString::fromUtf8(zero < 0 ? data : data.left(zero));
    text.remove("*AFULS").remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove("OK");
    for (const QString& part : text.split(QLatin1Char(':')))
    {
        const QString name = part.section(QLatin1Char(','), 0, 0);
        if (!name.isEmpty() && !list.names.contains(name))
            list.names << name;
    }
    return list;
}
