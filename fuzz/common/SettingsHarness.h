#pragma once

// What the fuzz targets of the settings files share: the keys of a file as the settings
// library reads them from a copy, and the values it makes only through QDataStream.
#include "QtHarness.h"
#include "SettingsFile.h"
#include "StreamedValue.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace fuzzsettings
{
using Keys = std::map<QString, QVariant>;

// A file path not used before: the settings library keeps what it read of a path.
inline QString freshPath()
{
    static int s_file = 0;
    return fuzzqt::scratch() + QString("/copy%1.ini").arg(s_file++);
}

// Every key of a file, read from a copy of it at a path not read before: by its name as a
// lookup sees it (no empty part between slashes) and the value a lookup of that name gives;
// a name no lookup finds is no key (*pUnfound lists it). bReadWhole: the library found no
// format error and every name it lists is one a lookup finds as it stands.
inline Keys keysOf(const QByteArray& file, bool* pReadWhole = nullptr, QStringList* pUnfound = nullptr)
{
    const QString sPath = freshPath();
    fuzzqt::writeFile(sPath, file);
    Keys keys;
    {
        QSettings settings(sPath, QSettings::IniFormat);
        const QStringList listed = settings.allKeys();
        bool bReadWhole = settings.status() == QSettings::NoError;
        for (const QString& key : listed)
        {
            const QString name = key.split('/', Qt::SkipEmptyParts).join('/');
            bReadWhole = bReadWhole && name == key && settings.contains(key);
            if (settings.contains(name))
                keys[name] = settings.value(name);
            else if (pUnfound != nullptr)
                *pUnfound << name;
        }
        if (pReadWhole != nullptr)
            *pReadWhole = bReadWhole;
    }
    QFile::remove(sPath);
    return keys;
}

// The keys of a file the program took as `outcome`, once that is judged: a file not read
// (none of its keys) or set aside (the keys of the lines it keeps, or none when the library
// would not read those whole) holds an "@" or a backslash; what is read holds no value the library makes
// through QDataStream (it is given the lines only now), and a file is used exactly when the library reads it
// whole. A failed judgement aborts with the target's name.
[[noreturn]] inline void failIn(const char* pcTarget, const char* what, const QString& key)
{
    std::fprintf(stderr, "%s: %s %s\n", pcTarget, what, qPrintable(key));
    abort();
}

// What a file set aside keeps at its old name, before the library reads it.
inline QByteArray keptLines(const QByteArray& file)
{
    return SettingsFile::withoutStreamedValues(file, nullptr);
}

inline Keys keysJudged(const char* pcTarget, const QByteArray& file, SettingsFile::Outcome outcome)
{
    const auto fail = [pcTarget](const char* what, const QString& key) { failIn(pcTarget, what, key); };
    const bool bNotRead =
        outcome == SettingsFile::Outcome::SetAside || outcome == SettingsFile::Outcome::NotReadLeft;
    if (bNotRead && !file.contains('@') && !file.contains('\\'))
        fail("did not read a file without any @ or escape", "");
    bool bReadWhole = true;
    Keys keys;
    if (outcome == SettingsFile::Outcome::SetAside)
    {
        // The lines kept, when the library reads them whole.
        keys = keysOf(keptLines(file), &bReadWhole);
        if (!bReadWhole)
            keys.clear();
        bReadWhole = true;
    }
    else if (outcome != SettingsFile::Outcome::NotReadLeft)
        keys = keysOf(file, &bReadWhole);
    for (const auto& key : keys)
        if (isStreamedValue(key.second))
            fail("read a value the library makes through QDataStream at", key.first);
    if (!bNotRead && (outcome == SettingsFile::Outcome::Used) != bReadWhole)
        fail(bReadWhole ? "left a file the library reads whole" : "used a file the library cannot read whole",
             "");
    return keys;
}

// The file at its name (`left`) and at the name it is set aside under (`setAside`) once
// the program is done with it, judged by `outcome`: a file left as it is keeps its bytes,
// one set aside is there whole. True when the file was left, so that nothing more of it
// is to be judged.
inline bool leftAsItIs(const char* pcTarget, const QByteArray& file, SettingsFile::Outcome outcome,
                       const QByteArray& left, const QByteArray& setAside)
{
    if (outcome == SettingsFile::Outcome::ReadLeft || outcome == SettingsFile::Outcome::NotReadLeft)
    {
        if (left != file)
            failIn(pcTarget, "changed a file it leaves as it is", "");
        return true;
    }
    if (outcome == SettingsFile::Outcome::SetAside && setAside != file)
        failIn(pcTarget, "did not keep the file it set aside whole", "");
    return false;
}
} // namespace fuzzsettings
