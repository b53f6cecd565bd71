#pragma once

// What the fuzz targets of the Qt readers share: Qt's messages dropped, the one
// application object, and a scratch folder of the process removed at its end.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdlib>

namespace fuzzqt
{
inline void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

inline void quiet()
{
    qInstallMessageHandler(dropMessage);
}

// For readers that need an application object (settings, files, the event loop). Without
// a TZ the C library looks at the zone file again on every local time it works out; named
// once, the same zone is read once.
inline void startApplication(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists("/etc/localtime"))
        qputenv("TZ", ":/etc/localtime");
    static QCoreApplication app(*argc, *argv);
    quiet();
}

inline QString& scratch()
{
    static QString folder;
    return folder;
}

inline void removeScratch()
{
    QDir(scratch()).removeRecursively();
}

// The folder <temp>/fuzz_<name>_<pid>, made now and removed when the process ends. In
// memory, on /dev/shm, when asked and the machine has it and the caller gave no TMPDIR.
inline void makeScratch(const char* name, bool bInMemory = false)
{
    const QString sBase = bInMemory && qEnvironmentVariableIsEmpty("TMPDIR") &&
                                  QFileInfo("/dev/shm").isDir() && QFileInfo("/dev/shm").isWritable()
                              ? QStringLiteral("/dev/shm")
                              : QDir::tempPath();
    scratch() = sBase + QString("/fuzz_%1_%2").arg(name).arg(QCoreApplication::applicationPid());
    QDir().mkpath(scratch());
    std::atexit(removeScratch);
}

// The whole file, empty when it cannot be read.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file anew; aborts when it cannot.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        abort();
}
} // namespace fuzzqt
