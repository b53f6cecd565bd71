#include "SettingsFile.h"

#include "HexDigit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QVector>

namespace
{
// The escapes of the INI reader that stand for one character.
char escapedCharacter(char ch)
{
    switch (ch)
    {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return ch;
    default:
        return 0;
    }
}

bool isOctal(char ch)
{
    return ch >= '0' && ch <= '7';
}

QByteArray readAll(const QString& sPath, bool* pOk)
{
    QFile file(sPath);
    *pOk = file.open(QIODevice::ReadOnly);
    return *pOk ? file.readAll() : QByteArray();
}

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool isLineEnd(char ch)
{
    return ch == '\n' || ch == '\r';
}

// Past a line end of one or two characters ("\r\n" or "\n\r") at i.
int pastLineEnd(const QByteArray& text, int i, int iTo)
{
    const char ch = text.at(i++);
    if (i < iTo && isLineEnd(text.at(i)) && text.at(i) != ch)
    {
        ++i;
    }
    return i;
}

// Undoes one escape of the reader, whose backslash is before i: what it stands for goes
// to *pOut (nothing for a line going on or an escape the reader drops). Returns the index
// past it.
int unescape(const QByteArray& text, int i, int iTo, QString* pOut)
{
    if (i >= iTo)
    {
        return i;
    }
    const char ch = text.at(i);
    if (const char escaped = escapedCharacter(ch))
    {
        *pOut += QChar(uchar(escaped));
        return i + 1;
    }
    if (ch == 'x')
    {
        // Any number of digits; the character keeps the low 16 bits, as QChar does.
        ++i;
        if (i < iTo && hexDigitValue(text.at(i)) >= 0)
        {
            quint32 value = 0;
            while (i < iTo && hexDigitValue(text.at(i)) >= 0)
            {
                value = (value << 4) + quint32(hexDigitValue(text.at(i++)));
            }
            *pOut += QChar(ushort(value & 0xFFFF));
        }
        return i;
    }
    if (isOctal(ch))
    {
        quint32 value = 0;
        while (i < iTo && isOctal(text.at(i)))
        {
            value = (value << 3) + quint32(text.at(i++) - '0');
        }
        *pOut += QChar(ushort(value & 0xFFFF));
        return i;
    }
    if (isLineEnd(ch))
    {
        return pastLineEnd(text, i, iTo);
    }
    // Any other escaped character is dropped, as the reader drops it.
    return i + 1;
}

// A line of the file as the reader splits it: a section ("[...") or a key, whose value
// runs from past its "=" to iEnd (a line end or a comment that no quote or backslash
// holds back).
struct IniLine
{
    int iBegin = 0;
    int iEquals = -1;
    int iEnd = 0;
};

QVector<IniLine> iniLines(const QByteArray& text)
{
    QVector<IniLine> lines;
    const int iSize = text.size();
    int i = 0;
    while (i < iSize)
    {
        while (i < iSize && (isBlank(text.at(i)) || isLineEnd(text.at(i))))
        {
            ++i;
        }
        if (i >= iSize)
        {
            break;
        }
        IniLine line;
        line.iBegin = i;
        bool bInQuotes = false;
        bool bComment = text.at(i) == ';';
        while (i < iSize && !bComment)
        {
            const char ch = text.at(i);
            if (ch == '\\')
            {
                ++i;
                i = i < iSize && isLineEnd(text.at(i)) ? pastLineEnd(text, i, iSize) : qMin(i + 1, iSize);
                continue;
            }
            if (ch == '"')
            {
                bInQuotes = !bInQuotes;
            }
            else if (!bInQuotes && isLineEnd(ch))
            {
                break;
            }
            else if (!bInQuotes && ch == ';')
            {
                bComment = true;
                break;
            }
            else if (!bInQuotes && ch == '=' && line.iEquals < 0)
            {
                line.iEquals = i;
            }
            ++i;
        }
        line.iEnd = i;
        if (bComment)
        {
            // The rest of the line, whatever it holds, up to the next line end.
            while (i < iSize && !isLineEnd(text.at(i)))
            {
                ++i;
            }
        }
        if (text.at(line.iBegin) == '[')
        {
            line.iEquals = -1;
            lines << line;
        }
        else if (line.iEquals >= 0 && line.iBegin < line.iEnd)
        {
            lines << line;
        }
    }
    return lines;
}

// The name of a section line as written; empty when no "]" ends it.
QByteArray sectionName(const QByteArray& text, const IniLine& line)
{
    const int iClose = text.indexOf(']', line.iBegin);
    return iClose >= 0 && iClose < line.iEnd ? text.mid(line.iBegin + 1, iClose - line.iBegin - 1)
                                             : QByteArray();
}

// A value as the reader takes it apart: its elements between the commas outside quotes
// (one element when !bSplit, commas kept), with quotes and escapes undone, the blanks
// before each element and the plain blanks after an unquoted one left out.
QStringList valueElements(const QByteArray& text, int iFrom, int iTo, bool bSplit)
{
    QStringList elements;
    QString sElement;
    bool bQuoted = false;
    bool bInQuotes = false;
    bool bSkipBlanks = true;
    int iChopLimit = 0;
    const auto finish = [&]()
    {
        if (!bQuoted)
        {
            int iLength = sElement.size();
            while (iLength > iChopLimit &&
                   (sElement.at(iLength - 1) == ' ' || sElement.at(iLength - 1) == '\t'))
            {
                --iLength;
            }
            sElement.truncate(iLength);
        }
        elements << sElement;
    };
    int i = iFrom;
    while (i < iTo)
    {
        if (bSkipBlanks && !bInQuotes)
        {
            while (i < iTo && isBlank(text.at(i)))
            {
                ++i;
            }
            bSkipBlanks = false;
            iChopLimit = sElement.size();
            continue;
        }
        const char ch = text.at(i++);
        if (ch == '\\')
        {
            i = unescape(text, i, iTo, &sElement);
            iChopLimit = sElement.size();
        }
        else if (ch == '"')
        {
            bQuoted = true;
            bInQuotes = !bInQuotes;
            bSkipBlanks = !bInQuotes;
        }
        else if (ch == ',' && !bInQuotes && bSplit)
        {
            finish();
            sElement.clear();
            bQuoted = false;
            bSkipBlanks = true;
        }
        else
        {
            sElement += QChar(uchar(ch));
        }
    }
    finish();
    return elements;
}

// Whether the reader makes the line's value, or an element of it, through QDataStream:
// one that begins with the form and ends with ")"; "@@" starts a text beginning with "@".
bool streams(const QByteArray& text, const IniLine& line)
{
    if (line.iEquals < 0)
    {
        return false;
    }
    for (const QString& sElement : valueElements(text, line.iEquals + 1, line.iEnd, true))
    {
        if ((sElement.startsWith("@Variant(") || sElement.startsWith("@DateTime(")) && sElement.endsWith(')'))
        {
            return true;
        }
    }
    return false;
}
} // namespace

SettingsFile::SettingsFile(const QString& sPath) : m_sFile(sPath), m_sPath(sPath)
{
    if (!QFileInfo(sPath).isFile())
    {
        return;
    }
    bool bOpened = false;
    const QByteArray text = readAll(sPath, &bOpened);
    if (!bOpened)
    {
        // QSettings reads nothing of it either, and cannot write it.
        return;
    }
    if (holdsStreamedValue(text))
    {
        const QString sAside = freeAsideName(sPath);
        if (QFile::rename(sPath, sAside))
        {
            m_outcome = Outcome::SetAside;
            m_sAside = sAside;
            // The other lines stay at the old name: the values they hold are the user's. Lines
            // the library would rewrite otherwise than they read go with the rest: a new file.
            const QByteArray kept = withoutStreamedValues(text, &m_slLeftOut);
            m_slLeftOut.removeDuplicates();
            QFile file(sPath);
            const bool bWritten = file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size();
            file.close();
            if (!bWritten || !readsWhole(sPath, nullptr))
            {
                file.remove();
                m_slLeftOut.clear();
                m_bKeptNone = true;
            }
        }
        else
        {
            m_outcome = Outcome::NotReadLeft;
            m_sPath = scratchFile();
        }
        return;
    }
    QStringList notFound;
    if (readsWhole(sPath, &notFound))
    {
        return;
    }
    m_sPath = scratchFile();
    QFile copy(m_sPath);
    if (!m_sPath.isEmpty() && (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size()))
    {
        // No room for a copy: the defaults rather than a rewrite of the user's file.
        copy.close();
        copy.remove();
    }
    m_outcome = Outcome::ReadLeft;
    m_slNotFound = notFound;
}

SettingsFile::~SettingsFile() = default;

bool SettingsFile::readsWhole(const QString& sPath, QStringList* pNotFound)
{
    QSettings probe(sPath, QSettings::IniFormat);
    const QStringList notFound = keysNotFound(probe);
    if (pNotFound != nullptr)
    {
        *pNotFound = notFound;
    }
    // What the library skips of a malformed line it drops when it writes the file.
    return notFound.isEmpty() && probe.status() != QSettings::FormatError;
}

QString SettingsFile::scratchFile()
{
    if (!m_pScratch)
    {
        m_pScratch = std::make_unique<QTemporaryDir>();
    }
    if (!m_pScratch->isValid())
    {
        // An empty name: QSettings then keeps its values in memory.
        return QString();
    }
    return m_pScratch->filePath(QFileInfo(m_sFile).fileName());
}

QString SettingsFile::logLine() const
{
    const QString sFile = QDir::toNativeSeparators(m_sFile);
    switch (m_outcome)
    {
    case Outcome::Used:
        return QString();
    case Outcome::SetAside:
        return sFile + " holds a value that cannot be read: " +
               (m_bKeptNone ? QString("not read, defaults used")
                            : "the values of " + m_slLeftOut.join(", ") + " left out, the others kept") +
               "; the file is kept as " + QDir::toNativeSeparators(m_sAside);
    case Outcome::NotReadLeft:
        return sFile + " holds a value that cannot be read and cannot be renamed: not read, defaults used, "
                       "the file left as it is and changes not saved";
    case Outcome::ReadLeft:
        return sFile + " cannot be read in full (" +
               (m_slNotFound.isEmpty() ? QString("a malformed line")
                                       : "keys that cannot be looked up: " + m_slNotFound.join(", ")) +
               "): the file is left as it is and changes are not saved";
    }
    return QString();
}

bool SettingsFile::holdsStreamedValue(const QByteArray& text)
{
    for (const IniLine& line : iniLines(text))
    {
        if (streams(text, line))
        {
            return true;
        }
    }
    return false;
}

QByteArray SettingsFile::withoutStreamedValues(const QByteArray& text, QStringList* pKeys)
{
    QByteArray kept = text;
    while (holdsStreamedValue(kept))
    {
        kept = withoutStreamedLines(kept, pKeys);
    }
    return kept;
}

QByteArray SettingsFile::withoutStreamedLines(const QByteArray& text, QStringList* pKeys)
{
    QByteArray kept;
    int iFrom = 0;
    QByteArray section;
    for (const IniLine& line : iniLines(text))
    {
        if (line.iEquals < 0)
        {
            section = sectionName(text, line);
        }
        if (!streams(text, line))
        {
            continue;
        }
        if (pKeys != nullptr)
        {
            const QByteArray key = text.mid(line.iBegin, line.iEquals - line.iBegin).trimmed();
            *pKeys << QString::fromUtf8(section.isEmpty() || section == "General" ? key
                                                                                  : section + "/" + key);
        }
        kept += text.mid(iFrom, line.iBegin - iFrom);
        iFrom = line.iEnd;
    }
    return kept + text.mid(iFrom);
}

bool SettingsFile::textAsWritten(const QByteArray& text, const QString& sKey, QString* pValue)
{
    const int iSlash = sKey.indexOf('/');
    const QByteArray section = iSlash < 0 ? QByteArray("General") : sKey.left(iSlash).toUtf8();
    const QByteArray name = sKey.mid(iSlash + 1).toUtf8();
    bool bFound = false;
    // Keys before any section are the "General" section's.
    bool bInSection = iSlash < 0;
    for (const IniLine& line : iniLines(text))
    {
        if (line.iEquals < 0)
        {
            bInSection = sectionName(text, line) == section;
        }
        else if (bInSection && text.mid(line.iBegin, line.iEquals - line.iBegin).trimmed() == name)
        {
            // The last line of a key is the one the reader keeps.
            *pValue = valueElements(text, line.iEquals + 1, line.iEnd, false).value(0);
            bFound = true;
        }
    }
    return bFound;
}

QStringList SettingsFile::keysNotFound(QSettings& settings)
{
    QStringList notFound;
    for (const QString& key : settings.allKeys())
    {
        // A lookup takes "a//b" or "/a" for "a/b" or "a": another key, or none.
        if (key.contains("//") || key.startsWith('/') || key.endsWith('/') || !settings.contains(key))
        {
            notFound << key;
        }
    }
    return notFound;
}

QString SettingsFile::freeAsideName(const QString& sFile)
{
    QString sName = sFile + ".unread";
    for (int n = 2; QFileInfo::exists(sName) || QFileInfo(sName).isSymLink(); ++n)
    {
        sName = sFile + ".unread-" + QString::number(n);
    }
    return sName;
}
