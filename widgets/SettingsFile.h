#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;
class QTemporaryDir;

// A user's settings file made fit for QSettings' INI format before QSettings opens it.
// Qt's INI reader decodes a value written "@Variant(...)" or "@DateTime(...)" through
// QDataStream, which a damaged or foreign value can make throw or ask for any amount of
// memory: a file holding one is not handed to it but set aside under another name, and
// the file at the old name keeps its other lines. A file with a malformed line, or whose key
// list names keys that a lookup does not find, would be rewritten otherwise than it reads
// and lose what the library could not place: it is left as it is,
// and QSettings works on a copy of it that goes with this object. The object lives as
// long as the QSettings that opens path().
class SettingsFile
{
public:
    enum class Outcome
    {
        // path() is the file: read, and written by the changes.
        Used,
        // The file now bears setAsideName(); path() is a new file holding its lines but
        // those of keysLeftOut(), or none of them (keptNone()) when the library would not
        // read those whole.
        SetAside,
        // The file was not read and could not be renamed: it is left as it is, and
        // path() is an empty file of this object's.
        NotReadLeft,
        // The file was read, but the library found a line malformed, or some of the keys
        // it lists no lookup finds (keysNotFound()): it is left as it is, and path() is
        // a copy of it.
        ReadLeft,
    };

    explicit SettingsFile(const QString& sPath);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The file QSettings opens.
    QString path() const { return m_sPath; }
    // The user's file, as given.
    QString fileName() const { return m_sFile; }
    Outcome outcome() const { return m_outcome; }
    QString setAsideName() const { return m_sAside; }
    QStringList keysNotFound() const { return m_slNotFound; }
    // The keys, as written ("section/key" in a section), whose lines a file set aside did
    // not keep.
    QStringList keysLeftOut() const { return m_slLeftOut; }
    // The lines of a file set aside were not kept: path() starts empty.
    bool keptNone() const { return m_bKeptNone; }
    // One English line on what was done with the file; empty for Used.
    QString logLine() const;

    // Whether Qt's INI reader would decode a value of the text through QDataStream: a
    // value, or an element of a list, that begins "@Variant(" or "@DateTime(" and ends
    // with ")" once its blanks, quotes and escapes are undone.
    static bool holdsStreamedValue(const QByteArray& text);
    // The text without the lines whose value the reader decodes so; their keys, as
    // written ("section/key" in a section), are added to *pKeys (if not null).
    static QByteArray withoutStreamedValues(const QByteArray& text, QStringList* pKeys);
    // The value of a key ("name" or "section/name", as plain as the program's keys are)
    // as one text, its commas as written where the reader makes a list of it: false when
    // the text holds no such key.
    static bool textAsWritten(const QByteArray& text, const QString& sKey, QString* pValue);
    // The keys QSettings lists that its lookup of the same name does not find, or finds
    // under another name. Lists every key first, so that each section of the file is
    // read before any lookup.
    static QStringList keysNotFound(QSettings& settings);
    // The first name not taken among sFile + ".unread", ".unread-2", ".unread-3", ...
    static QString freeAsideName(const QString& sFile);

private:
    // Whether the library reads the file whole: no malformed line, and every key it lists
    // found by a lookup of that name (*pNotFound lists the others).
    static bool readsWhole(const QString& sPath, QStringList* pNotFound);
    // One pass of withoutStreamedValues(): taking a line out may join others.
    static QByteArray withoutStreamedLines(const QByteArray& text, QStringList* pKeys);
    QString scratchFile();

    QString m_sFile;
    QString m_sPath;
    Outcome m_outcome = Outcome::Used;
    QString m_sAside;
    QStringList m_slNotFound;
    QStringList m_slLeftOut;
    bool m_bKeptNone = false;
    std::unique_ptr<QTemporaryDir> m_pScratch;
};
