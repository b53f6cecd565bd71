// The custom settings file "ovikconfig.cfg" as the program reads it at start: the input is
// its deciphered text, enciphered here with the program's pass phrase and modes into the
// current folder (an empty input: no file). The title, the ramp-up switch and the access
// function it reads are judged against the text as this target reads it line by line: the
// first section of a name ("[name]" anywhere on a line) holds the lines up to one with a
// "[" and neither "@" nor "=", its first property of a name is the one looked up; a "@"
// line's next line is its property; a "name=" line with nothing that can start a value
// takes the first later line that holds one, from there, unless a section header comes
// first; a ";" cuts the line; name and value are the first two runs of name characters.
#include "BasicCrypt.h"
#include "QtHarness.h"
#include "SettingsCustom.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
bool nameChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
           QStringLiteral("/ _.-\"").contains(c);
}

bool startsValue(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '[';
}

bool wordChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// The name of the first "[word]" on the line; null without one.
QString header(const QString& line)
{
    for (int i = 0; i < line.size(); ++i)
    {
        if (line.at(i) != '[')
            continue;
        int j = i + 1;
        while (j < line.size() && wordChar(line.at(j)))
            ++j;
        if (j > i + 1 && j < line.size() && line.at(j) == ']')
            return line.mid(i + 1, j - i - 1).toLower();
    }
    return QString();
}

// Lines as a text stream reads them: parted at LF, a CR before it (or at the end) dropped.
QStringList linesOf(const QString& text)
{
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

struct Property
{
    QString name;
    QVariant value;
};

// The property line from lines[i] on; i is left on the first line not taken.
Property property(const QStringList& lines, int& i)
{
    QString line = lines.at(i++);
    if (line.contains('@'))
        line = i < lines.size() ? lines.at(i++) : QString();
    const int equal = line.indexOf('=');
    bool bLater = equal > 0;
    for (int k = equal + 1; bLater && k < line.size(); ++k)
        bLater = !startsValue(line.at(k));
    if (bLater)
    {
        QString examined;
        bool bFound = false;
        while (!bFound && i < lines.size())
        {
            examined = lines.at(i);
            if (!header(examined).isNull())
            {
                examined.clear();
                bFound = true;
                break;
            }
            ++i;
            for (int k = 0; k < examined.size(); ++k)
                if (startsValue(examined.at(k)))
                {
                    examined = examined.mid(k);
                    bFound = true;
                    break;
                }
        }
        line += examined;
    }
    if (line.contains(';'))
        line.truncate(line.indexOf(';'));
    QStringList runs;
    for (int k = 0; k < line.size() && runs.size() < 2;)
    {
        if (!nameChar(line.at(k)))
        {
            ++k;
            continue;
        }
        int end = k;
        while (end < line.size() && nameChar(line.at(end)))
            ++end;
        runs << line.mid(k, end - k);
        k = end;
    }
    Property p;
    if (!runs.isEmpty())
        p.name = runs.at(0).toLower().replace(' ', '_');
    if (runs.size() > 1)
        p.value = QVariant(QString(runs.at(1)).remove('"'));
    return p;
}

// The value of the section's property: invalid when the property has none, the default when
// the file holds no such property in the first section of that name.
QVariant lookUp(const QString& text, const QString& sSection, const QString& sName, const QVariant& fallback)
{
    const QStringList lines = linesOf(text);
    bool bSeenSection = false;
    for (int i = 0; i < lines.size();)
    {
        const QString name = header(lines.at(i++));
        if (name.isNull())
            continue;
        const bool bWanted = name == sSection && !bSeenSection;
        bSeenSection = bSeenSection || bWanted;
        bool bFound = false;
        QVariant value;
        while (i < lines.size())
        {
            const QString& line = lines.at(i);
            if (line.contains('@') || line.contains('='))
            {
                const Property p = property(lines, i);
                if (bWanted && !bFound && p.name == sName)
                {
                    bFound = true;
                    value = p.value;
                }
            }
            else if (line.contains('['))
                break;
            else
                ++i;
        }
        if (bWanted)
            return bFound ? value : fallback;
    }
    return fallback;
}

// A text value as a switch: true unless empty, "0" or "false" in any case.
bool switchOf(const QVariant& value)
{
    const QString s = value.toString();
    return !(s.isEmpty() || s == "0" || s.compare("false", Qt::CaseInsensitive) == 0);
}

// A text value as a number: decimal, blanks around it, within an int; else 0.
int numberOf(const QVariant& value)
{
    const QString s = value.toString().trimmed();
    int k = s.startsWith('-') ? 1 : 0;
    if (k == s.size())
        return 0;
    qint64 n = 0;
    for (; k < s.size(); ++k)
    {
        if (s.at(k) < '0' || s.at(k) > '9')
            return 0;
        n = n * 10 + (s.at(k).unicode() - '0');
        if (n > qint64(INT32_MAX) + 1)
            return 0;
    }
    n = s.startsWith('-') ? -n : n;
    return n > INT32_MAX ? 0 : int(n);
}

void fail(const char* what, const QString& read, const QString& expected)
{
    std::fprintf(stderr, "settings_custom: %s: read \"%s\", the file holds \"%s\"\n", what, qPrintable(read),
                 qPrintable(expected));
    abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("settings_custom", true);
    if (!QDir::setCurrent(fuzzqt::scratch()))
        abort();
    SettingsCustom::createInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QFile::remove("ovikconfig.cfg");
    if (size > 0)
    {
        BasicCrypt crypt(SettingsCustom::passPhrase());
        crypt.setCompressionPolicy(CryptEngine::CompressAlways);
        crypt.setIntegrityKind(CryptEngine::IntegrityDigest);
        crypt.writeCryptFile("ovikconfig.cfg", text);
        if (crypt.errorCode() != CryptEngine::CryptOk)
            abort();
    }
    SettingsCustom* pCustom = SettingsCustom::Instance();
    pCustom->load();

    const QString sTitle = lookUp(text, "application", "title", QString()).toString();
    if (pCustom->getApplicationTitle() != sTitle)
        fail("Application/Title", pCustom->getApplicationTitle(), sTitle);
    const bool bRampUp = switchOf(lookUp(text, "display", "acceleration_ramp_up", "false"));
    if (pCustom->isAccelerationRampUpDisplayed() != bRampUp)
        fail("Display/Acceleration_ramp_up", pCustom->isAccelerationRampUpDisplayed() ? "true" : "false",
             bRampUp ? "true" : "false");
    const int iRight = numberOf(lookUp(text, "acces_right", "toolaccessory", "8"));
    if (pCustom->getToolAccessoryRight() != iRight)
        fail("Acces_Right/ToolAccessory", QString::number(pCustom->getToolAccessoryRight()),
             QString::number(iRight));
    return 0;
}
