#pragma once

#include <QString>
#include <QStringList>

// The Writes to docked tools that began and did not end, by the tool's serial number, in
// a file of the user's own data folder. A Write lists its tool before its first block
// and takes it off once the tool holds what a whole Write sends (or once it failed before
// any block went); a program that dies (or a machine that loses power) in between, or a
// Write cut off after a block, leaves the tool listed, and the next Read of that tool, in
// any later run, says that the tool must be written again. GUI thread only.
class UnfinishedWrites
{
public:
    // Both return false, with a log line, when the file cannot be written; a Write that
    // cannot list its tool is refused.
    static bool begin(const QString& sSerialNumber);
    static bool end(const QString& sSerialNumber);
    // An unreadable or missing file lists nothing.
    static bool isListed(const QString& sSerialNumber);

    static QString filePath();

private:
    static QStringList listed();
    static bool store(const QStringList& serials);
};
