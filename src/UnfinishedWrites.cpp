/*
 * Keeps a small text list on disk, changed by reading it whole, altering the map and writing it
 * whole again. Direct calls first wait for the pending background stores and then work on the
 * calling thread. Background calls each get a thread that waits for the store queued before it, so
 * no two of them overlap. The link between them is s_lastStore, which is read and replaced under
 * the mutex.
 */
#include "UnfinishedWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

#include <mutex>

namespace
{
// One tool a line, its serial number behind this mark (a serial number may be empty),
// then the fingerprint behind the second mark when there is one.
const QString kLinePrefix = QStringLiteral("serial=");
const QString kHeldMark = QStringLiteral("\theld=");

// The last store handed to a thread of its own; each waits for the one before it.
std::mutex s_storesMutex;
// Not valid until the first background store, hence the valid() checks before waiting.
std::shared_future<bool> s_lastStore;
} // namespace

// Code run by the task must not call waitForStores, directly or through begin, end or filePath:
// s_lastStore can be the task's own future, and it would wait for itself forever. The tasks
// therefore use the functions that take a path.
template <class Store> std::shared_future<bool> UnfinishedWrites::inBackground(Store store)
{
    std::lock_guard<std::mutex> lock(s_storesMutex);
    // The task holds this copy too. Without it, replacing s_lastStore could drop the last
    // reference to a std::async result, which blocks the caller until that store ends.
    const std::shared_future<bool> previous = s_lastStore;
    // The explicit async policy starts the thread now; the default policy could put the work off
    // until somebody waits.
    s_lastStore = std::async(std::launch::async,
                             [previous, store]
                             {
                                 if (previous.valid())
                                 {
                                     // Uses wait, not get, so a former store that failed or threw
                                     // doesn't stop this one.
                                     previous.wait();
                                 }
                                 return store();
                             })
                      .share();
    return s_lastStore;
}

void UnfinishedWrites::waitForStores()
{
    std::shared_future<bool> last;
    {
        // The lock covers only the copy. Waiting happens outside it, so the mutex isn't held
        // during a disk write.
        std::lock_guard<std::mutex> lock(s_storesMutex);
        last = s_lastStore;
    }
    if (last.valid())
    {
        last.wait();
    }
}

std::shared_future<bool> UnfinishedWrites::beginInBackground(const QString& sSerialNumber)
{
    // The path comes from listPath because filePath would wait for the pending stores and hold up
    // the caller.
    const QString sPath = listPath();
    return inBackground([sPath, sSerialNumber] { return storeBegin(sPath, sSerialNumber, QString()); });
}

void UnfinishedWrites::noteHeldBeforeInBackground(const QString& sSerialNumber, const QString& sHeldBefore)
{
    const QString sPath = listPath();
    inBackground(
        [sPath, sSerialNumber, sHeldBefore]
        {
            // Read inside the task, after the earlier stores, so that it sees a begin queued just
            // before. A tool listed without a note gets one; a tool with a note, or one not
            // listed, stays as it is.
            QMap<QString, QString> serials = listed(sPath);
            // Only a mark of its own, which this Write made without a note.
            if (!serials.contains(sSerialNumber) || !serials.value(sSerialNumber).isEmpty())
            {
                return true;
            }
            serials.insert(sSerialNumber, sHeldBefore);
            return store(sPath, serials);
        });
}

void UnfinishedWrites::endInBackground(const QString& sSerialNumber)
{
    const QString sPath = listPath();
    // The returned future can be dropped without blocking, since s_lastStore keeps another copy.
    inBackground([sPath, sSerialNumber] { return storeEnd(sPath, sSerialNumber); });
}

QString UnfinishedWrites::folderPath()
{
    waitForStores();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString UnfinishedWrites::filePath()
{
    waitForStores();
    return listPath();
}

QString UnfinishedWrites::listPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/unfinished-writes.txt";
}

QMap<QString, QString> UnfinishedWrites::listed(const QString& sPath)
{
    QFile file(sPath);
    QMap<QString, QString> serials;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return serials;
    }
    // The text ends with a line break, so the last piece is empty and fails the prefix test. A
    // bare "serial=" passes and lists the empty serial number. If a serial number occurs twice,
    // the later line wins.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
    {
        if (!line.startsWith(kLinePrefix))
        {
            continue;
        }
        const QString sRest = line.mid(kLinePrefix.size());
        // The first mark splits the line: "serial=A1", a tab and "held=9f" give the key A1 with
        // the value 9f. A serial number that held this mark or a line break would not read back
        // whole.
        const int iHeld = sRest.indexOf(kHeldMark);
        if (iHeld < 0)
        {
            serials.insert(sRest, QString());
        }
        else
        {
            serials.insert(sRest.left(iHeld), sRest.mid(iHeld + kHeldMark.size()));
        }
    }
    return serials;
}

bool UnfinishedWrites::store(const QString& sPath, const QMap<QString, QString>& serials)
{
    QDir().mkpath(QFileInfo(sPath).absolutePath());
    // Written whole and synced before it replaces the former list: a power loss leaves
    // one list or the other.
    QSaveFile file(sPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        QByteArray text;
        for (auto it = serials.constBegin(); it != serials.constEnd(); ++it)
        {
            // An empty note is written without its mark and reads back as empty, so nothing is
            // lost.
            const QString sHeld = it.value().isEmpty() ? QString() : kHeldMark + it.value();
            text += (kLinePrefix + it.key() + sHeld + '\n').toUtf8();
        }
        // commit is reached only after a complete write. Otherwise the QSaveFile drops its
        // temporary file and the former list remains.
        if (file.write(text) == text.size() && file.commit())
        {
            return true;
        }
    }
    qWarning().noquote() << "UnfinishedWrites : cannot write" << sPath << ":" << file.errorString();
    return false;
}

bool UnfinishedWrites::begin(const QString& sSerialNumber, const QString& sHeldBefore)
{
    waitForStores();
    return storeBegin(listPath(), sSerialNumber, sHeldBefore);
}

bool UnfinishedWrites::storeBegin(const QString& sPath, const QString& sSerialNumber,
                                  const QString& sHeldBefore)
{
    QMap<QString, QString> serials = listed(sPath);
    // Already listed counts as success and leaves the disk alone, which is how the first note
    // survives later Writes.
    if (serials.contains(sSerialNumber))
    {
        return true;
    }
    serials.insert(sSerialNumber, sHeldBefore);
    return store(sPath, serials);
}

bool UnfinishedWrites::end(const QString& sSerialNumber)
{
    waitForStores();
    return storeEnd(listPath(), sSerialNumber);
}

bool UnfinishedWrites::storeEnd(const QString& sPath, const QString& sSerialNumber)
{
    QMap<QString, QString> serials = listed(sPath);
    // Taking off a tool that isn't listed is a success too, and saves a rewrite.
    if (serials.remove(sSerialNumber) == 0)
    {
        return true;
    }
    return store(sPath, serials);
}

bool UnfinishedWrites::isListed(const QString& sSerialNumber)
{
    waitForStores();
    return listed(listPath()).contains(sSerialNumber);
}

// Gives an empty string both for a tool that isn't listed and for one listed without a note;
// isListed tells them apart.
QString UnfinishedWrites::heldBefore(const QString& sSerialNumber)
{
    waitForStores();
    return listed(listPath()).value(sSerialNumber);
}
