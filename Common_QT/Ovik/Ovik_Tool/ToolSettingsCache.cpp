#include "ToolSettingsCache.h"

#include "AppFolder.h"
#include "ToolSettings.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <ctime>
#include <sys/stat.h>

namespace
{
// What tells one file at a path from another or from the same file changed.
struct FileStamp
{
    bool bExists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 iModifiedNs = 0;
    qint64 iChangedNs = 0;

    bool operator==(const FileStamp& o) const
    {
        return bExists == o.bExists && device == o.device && inode == o.inode && size == o.size &&
               iModifiedNs == o.iModifiedNs && iChangedNs == o.iChangedNs;
    }
};

qint64 nanoseconds(const timespec& t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp stampOf(const QString& sPath)
{
    FileStamp stamp;
    struct stat info;
    if (::stat(QFile::encodeName(sPath).constData(), &info) != 0)
    {
        return stamp;
    }
    stamp.bExists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.iModifiedNs = nanoseconds(info.st_mtim);
    stamp.iChangedNs = nanoseconds(info.st_ctim);
    return stamp;
}

qint64 nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

struct Entry
{
    QString sPassPhrase;
    FileStamp stamp;
    std::shared_ptr<const ToolSettings> settings;
};

struct Cache
{
    QMutex mutex;
    QHash<QString, Entry> entries;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

std::atomic<qint64> g_iSettleMs{2000};

// Where BasicCrypt reads the file from.
QString realPathOf(const QString& sFileName)
{
    return AppFolder::resolve(QFileInfo(sFileName).absoluteFilePath(), AppFolder::ForRead);
}
} // namespace

std::shared_ptr<const ToolSettings> ToolSettingsCache::settingsOf(const QString& fileName)
{
    const QString sRealPath = realPathOf(fileName);
    const QString sPassPhrase = ToolSettings::passPhrase();
    const FileStamp before = stampOf(sRealPath);
    Cache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto found = c.entries.constFind(fileName);
        if (found != c.entries.constEnd() && before.bExists && found->sPassPhrase == sPassPhrase &&
            found->stamp == before)
        {
            return found->settings;
        }
    }

    const qint64 iReadNs = nowNs();
    auto settings = std::make_shared<const ToolSettings>(fileName);
    // Kept only when the file read is the one stamped, and old enough that a change
    // after the read gets another stamp.
    const qint64 iSettledNs = iReadNs - g_iSettleMs.load() * 1000000;
    if (settings->getDataReadResult() && before.bExists && stampOf(sRealPath) == before &&
        before.iModifiedNs < iSettledNs && before.iChangedNs < iSettledNs)
    {
        QMutexLocker lock(&c.mutex);
        c.entries.insert(fileName, Entry{sPassPhrase, before, settings});
    }
    else
    {
        QMutexLocker lock(&c.mutex);
        c.entries.remove(fileName);
    }
    return settings;
}

void ToolSettingsCache::setSettleTime(qint64 iMilliseconds)
{
    g_iSettleMs.store(iMilliseconds);
}

qint64 ToolSettingsCache::settleTime()
{
    return g_iSettleMs.load();
}
