// The zip extraction: any archive is extracted into a scratch folder of the
// application folder, or refused. Every file it lists lies in that folder,
// and nothing is ever written beside it: an entry named with "../", an
// absolute path or a drive must not land outside. The scratch folder is
// emptied after each input.
#include "AppFolder.h"
#include "CPQuazip.h"
#include "QtHarness.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
// base/input.zip is the archive; base/app the application folder, holding
// nothing but the extraction folder base/app/scratch.
QString& base()
{
    return fuzzqt::scratch();
}

// Every file and folder under a folder, as absolute paths, links not followed.
QStringList everything(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    return paths;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("zip");
    QDir().mkpath(base() + "/app");
    // The per-user data folder (where a VirtualStore would go) lies in the base too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(base() + "/data"));
    AppFolder::setPath(base() + "/app");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString archive = base() + "/input.zip";
    const QString folder = base() + "/app/scratch";
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != qint64(size))
            abort();
    }

    QList<QString> files;
    CPQuazip zip;
    zip.unzip(archive, "scratch", QString(), QString(), &files, false);

    for (const QString& path : files)
    {
        const QFileInfo info(path);
        if (!path.startsWith(folder + "/") || !info.isFile() || info.isSymLink() ||
            !info.canonicalFilePath().startsWith(QFileInfo(folder).canonicalFilePath() + "/"))
            abort();
    }
    // Outside the extraction folder there is only what was there before.
    const QStringList expected{base() + "/app", base() + "/input.zip"};
    QStringList outside = everything(base());
    outside.erase(std::remove_if(outside.begin(), outside.end(),
                                 [&](const QString& p) { return p == folder || p.startsWith(folder + "/"); }),
                  outside.end());
    if (outside != expected)
        abort();

    QDir(folder).removeRecursively();
    QFile::remove(archive);
    return 0;
}
