#include "SettingsFile.h"

#include "HexDigit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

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
        }
        else
        {
            m_outcome = Outcome::NotReadLeft;
            m_sPath = scratchFile();
        }
        return;
    }
    QStringList notFound;
    bool bMalformed = false;
    {
        QSettings probe(sPath, QSettings::IniFormat);
        notFound = keysNotFound(probe);
        // What the library skips of a malformed line it drops when it writes the file.
        bMalformed = probe.status() == QSettings::FormatError;
    }
    if (notFound.isEmpty() && !bMalformed)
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
        return sFile + " holds a value that cannot be read: not read, defaults used; the file is kept as " +
               QDir::toNativeSeparators(m_sAside);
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
    // Undoes the reader's escapes as its value reader does; quotes, spaces and tabs give
    // nothing. A value the reader decodes then starts right after its "=" or ",".
    QString undone;
    undone.reserve(text.size());
    const int iSize = text.size();
    int i = 0;
    while (i < iSize)
    {
        char ch = text.at(i++);
        if (ch == '"' || ch == ' ' || ch == '\t')
        {
            continue;
        }
        if (ch != '\\')
        {
            undone += QChar(uchar(ch));
            continue;
        }
        if (i >= iSize)
        {
            break;
        }
        ch = text.at(i++);
        if (const char escaped = escapedCharacter(ch))
        {
            undone += QChar(uchar(escaped));
        }
        else if (ch == 'x')
        {
            // Any number of digits; the character keeps the low 16 bits, as QChar does.
            if (i < iSize && hexDigitValue(text.at(i)) >= 0)
            {
                quint32 value = 0;
                while (i < iSize && hexDigitValue(text.at(i)) >= 0)
                {
                    value = (value << 4) + quint32(hexDigitValue(text.at(i++)));
                }
                undone += QChar(ushort(value & 0xFFFF));
            }
        }
        else if (isOctal(ch))
        {
            quint32 value = quint32(ch - '0');
            while (i < iSize && isOctal(text.at(i)))
            {
                value = (value << 3) + quint32(text.at(i++) - '0');
            }
            undone += QChar(ushort(value & 0xFFFF));
        }
        else if (ch == '\n' || ch == '\r')
        {
            // A line going on: a two-character line end goes with it.
            if (i < iSize && (text.at(i) == '\n' || text.at(i) == '\r') && text.at(i) != ch)
            {
                ++i;
            }
        }
        // Any other escaped character is dropped, as the reader drops it.
    }
    // "@@" starts a text that begins with "@": no value of the reader's own.
    for (const char* pcForm : {"@Variant(", "@DateTime("})
    {
        const QString sForm = QString::fromLatin1(pcForm);
        for (int at = undone.indexOf(sForm); at >= 0; at = undone.indexOf(sForm, at + 1))
        {
            if (at == 0 || undone.at(at - 1) != '@')
            {
                return true;
            }
        }
    }
    return false;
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
