#pragma once

#include <QMap>
#include <QString>

#include <future>

// The Writes to docked tools that began and did not end, by the tool's serial number, in
// a file of the user's own data folder. A Write lists its tool before its first block
// and takes it off once the tool holds what a whole Write sends (or once it failed before
// any block went); a program that dies (or a machine that loses power) in between, or a
// Write cut off on its way, leaves the tool listed, and the next Read of that tool, in any
// later run, does not take what the tool holds for a sound document: it says that the tool
// must be written again, or, into an entry that holds nothing of its own, reads it with
// that warning. A whole Write notes with its tool what the tool held before it (a
// fingerprint of the blocks it writes), so that a Read that finds the tool as it was knows
// that the Write changed nothing. GUI thread only. A store may also run on a thread of its
// own while the Write goes on (its file synced to disk while the tool answers, not between
// two requests): every later call waits for it first, so the stores keep their order.
class UnfinishedWrites
{
public:
    // `begin` and `end` on a thread of their own. The result of a begin is waited for
    // before the first block goes; a note of what the tool held, or an end, fails with
    // its log line only (the tool then stays listed, or listed without its note).
    static std::shared_future<bool> beginInBackground(const QString& sSerialNumber);
    static void noteHeldBeforeInBackground(const QString& sSerialNumber, const QString& sHeldBefore);
    static void endInBackground(const QString& sSerialNumber);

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
    static QString listPath();
    static QMap<QString, QString> listed(const QString& sPath);
    static bool store(const QString& sPath, const QMap<QString, QString>& serials);
    static bool storeBegin(const QString& sPath, const QString& sSerialNumber, const QString& sHeldBefore);
    static bool storeEnd(const QString& sPath, const QString& sSerialNumber);
    // Runs `store` after the stores handed before it, on a thread of its own.
    template <class Store> static std::shared_future<bool> inBackground(Store store);
    // Waits for the stores handed so far.
    static void waitForStores();
};
