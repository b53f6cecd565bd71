#pragma once

// The oracles' own reading of a radio module's text: every \XX is the byte XX, the bytes
// the text's UTF-8.
#include <QByteArray>
#include <QString>

namespace fuzztext
{
inline int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    return u >= '0' && u <= '9'   ? u - '0'
           : u >= 'a' && u <= 'f' ? u - 'a' + 10
           : u >= 'A' && u <= 'F' ? u - 'A' + 10
                                  : -1;
}

inline QString unescaped(const QString& text)
{
    QByteArray bytes;
    QString plain;
    for (int i = 0; i < text.size(); ++i)
    {
        if (text.at(i) == '\\' && i + 2 < text.size() && hexDigit(text.at(i + 1)) >= 0 &&
            hexDigit(text.at(i + 2)) >= 0)
        {
            bytes += plain.toUtf8() + char(hexDigit(text.at(i + 1)) * 16 + hexDigit(text.at(i + 2)));
            plain.clear();
            i += 2;
        }
        else
            plain += text.at(i);
    }
    bytes += plain.toUtf8();
    return QString::fromUtf8(bytes.constData(), bytes.size());
}
} // namespace fuzztext
