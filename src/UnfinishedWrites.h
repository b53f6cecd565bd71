#pragma once

#include <QMap>
#include <QString>

// The Writes to docked tools that began and did not end, by the tool's serial number, in
// a file of the user's own data folder. A Write lists its tool before its first block
// and takes it off once the tool holds what a whole Write sends (or once it failed before
// any block went); a program that dies (or a machine that loses power) in between, or a
// Write cut off on its way, leaves the tool listed, and the next Read of that tool, in any
// later run, does not take what the tool holds for a sound document: it says that the tool
// must be written again, or, into an entry that holds nothing of its own, reads it with
// that warning. A whole Write notes with its tool what the tool held before it (a
// fingerprint of the blocks it writes), so that a Read that finds the tool as it was knows
// that the Write changed nothing. GUI thread only.
class UnfinishedWrites
{
public:
    // Both return false, with a log line, when the file cannot be written; a Write that
    // cannot list its tool is refused. A tool listed already keeps its first note: what
    // it held before the first of the Writes that did not end.
    static bool begin(const QString& sSerialNumber, const QString& sHeldBefore = QString());
    static bool end(const QString& sSerialNumber);
    // An unreadable or missing file lists nothing.
    static bool isListed(const QString& sSerialNumber);
    // The fingerprint noted with a listed tool; empty when none was.
    static QString heldBefore(const QString& sSerialNumber);

    static QString filePath();
    static QString folderPath();

private:
    // Serial number to fingerprint, in no order.
    static QMap<QString, QString> listed();
    static bool store(const QMap<QString, QString>& serials);
};
