#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What the station's Wi-Fi control takes from its radio module's answer to one AT
// request: for a read, the values under their parameter ids, the answer text and the
// verdict; for the file list, the names of the module's files.
class ZqaModuleAnswer
{
public:
    enum class Verdict
    {
        Good,
        // Nothing came.
        NoAnswer,
        // No final OK line after a value.
        Incomplete,
        // The module answered ERROR.
        ModuleError,
        NoValue,
        SeveralLines,
        // No line starts with the key.
        NoKey,
    };

    struct Read
    {
        Verdict verdict = Verdict::NoAnswer;
        // The value text after the key (the register's value, simplified).
        QString sAnswer;
        // Parameter ids with their values, in the order they are reported.
        QList<std::pair<int, QString>> values;
        // The answer was taken as its key's value: the read line is kept.
        bool bReadLine = false;
    };

    enum class Result
    {
        Empty,
        Ok,
        Error,
        // Neither final line.
        Other,
    };

    struct FileList
    {
        Result result = Result::Empty;
        // Each name once, in the module's order; empty after an ERROR.
        QStringList names;
    };

    // The answer `data` to the read request `sentLine` of key `sKey` and command id
    // `iCommandId`.
    static Read read(const QByteArray& data, const QByteArray& sentLine, const QString& sKey, int iCommandId);
    static FileList fileList(const QByteArray& data);
    // The text between a value's last two double quotes; the whole value without two.
    static QString quotedText(const QString& text);
};
