#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <unistd.h>

// What each thread of this process took of the processors, from the kernel's accounting in
// /proc/self/task: the time it ran and the time it stood ready to run waiting for a
// processor, so that a thread that never sleeps counts at its full share whatever else
// runs on the machine.
namespace thread_cpu
{
struct Use
{
    QString sName;
    qint64 iNs = 0; // running or ready to run
};

inline QByteArray readAll(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each live thread by its id.
inline QMap<int, Use> sample()
{
    QMap<int, Use> uses;
    const QString sTasks = QStringLiteral("/proc/self/task");
    for (const QString& sId : QDir(sTasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QString sTask = sTasks + '/' + sId;
        Use use;
        use.sName = QString::fromLocal8Bit(readAll(sTask + "/comm")).trimmed();
        // "run-ns wait-ns slices"; without it, the user and system ticks of stat.
        const QList<QByteArray> sched = readAll(sTask + "/schedstat").simplified().split(' ');
        if (sched.size() >= 2)
        {
            use.iNs = sched[0].toLongLong() + sched[1].toLongLong();
        }
        else
        {
            const QByteArray stat = readAll(sTask + "/stat");
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 12)
            {
                use.iNs = (fields[11].toLongLong() + fields[12].toLongLong()) *
                          (1000000000LL / sysconf(_SC_CLK_TCK));
            }
        }
        uses.insert(sId.toInt(), use);
    }
    return uses;
}

// Runs the event loop for `iIntervalMs` and names each thread that was running or ready to
// run for more than `dShare` of that time, with its share: a thread that spins. A thread
// that waits (for the user, the dock, a timer) takes next to nothing of it, however loaded
// the machine is.
inline QStringList spinningThreads(int iIntervalMs = 400, double dShare = 0.5)
{
    const QMap<int, Use> before = sample();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(iIntervalMs, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 iWallNs = clock.nsecsElapsed();
    const QMap<int, Use> after = sample();
    QStringList found;
    for (auto it = after.begin(); it != after.end(); ++it)
    {
        if (!before.contains(it.key()))
        {
            continue;
        }
        const double dTaken = double(it->iNs - before.value(it.key()).iNs) / double(iWallNs);
        if (dTaken > dShare)
        {
            found << QString("thread %1 \"%2\" took %3 % of %4 ms")
                         .arg(it.key())
                         .arg(it->sName)
                         .arg(int(dTaken * 100))
                         .arg(iWallNs / 1000000);
        }
    }
    return found;
}
} // namespace thread_cpu
