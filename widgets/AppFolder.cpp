#include "AppFolder.h"

#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QtDebug>

namespace
{
QMutex s_mutex;
QString s_folder;

QString cleanAbsolute(const QString& filePath, const QString& base)
{
    QString p = QDir::fromNativeSeparators(filePath);
    if (QDir::isRelativePath(p))
    {
        p = base + "/" + p;
    }
    return QDir::cleanPath(p);
}

// Whether a file could be created or replaced at the path: the file itself when it
// exists and its folder (a file is replaced through a new one beside it, a database
// keeps its journal there), else the nearest folder above it that exists.
bool isWritableTarget(const QString& filePath)
{
    QFileInfo info(filePath);
    if (info.exists())
    {
        return info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
    }
    QString folder = info.absolutePath();
    while (!QFileInfo::exists(folder))
    {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
        {
            return false;
        }
        folder = up;
    }
    return QFileInfo(folder).isWritable();
}
} // namespace

QString AppFolder::path()
{
    {
        QMutexLocker lock(&s_mutex);
        if (!s_folder.isEmpty())
        {
            return s_folder;
        }
    }
    const QString dir = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
                                                                : QDir::currentPath();
    return QDir::cleanPath(QDir(dir).absolutePath());
}

void AppFolder::setPath(const QString& folder)
{
    QMutexLocker lock(&s_mutex);
    s_folder = folder.isEmpty() ? QString()
                                : QDir::cleanPath(QDir(QDir::fromNativeSeparators(folder)).absolutePath());
}

QString AppFolder::virtualStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/VirtualStore";
}

QString AppFolder::virtualCopyOf(const QString& filePath)
{
    const QString app = path();
    const QString absolute = cleanAbsolute(filePath, app);
    const QString relative = QDir(app).relativeFilePath(absolute);
    if (relative.isEmpty() || relative == "." || relative.startsWith("../") || relative == ".." ||
        QDir::isAbsolutePath(relative))
    {
        return QString();
    }
    // Keyed by the file's whole path without its drive, as Windows keys it, so that each
    // installation has its own copies.
    const int iDrive = absolute.indexOf(':');
    const QString withoutDrive = iDrive == 1 ? absolute.mid(2) : absolute;
    return virtualStorePath() + (withoutDrive.startsWith('/') ? "" : "/") + withoutDrive;
}

QString AppFolder::resolve(const QString& filePath, Access access)
{
    const QString absolute = cleanAbsolute(filePath, path());
    const QString copy = virtualCopyOf(absolute);
    if (copy.isEmpty())
    {
        return absolute;
    }
    // Once a file has a copy in the VirtualStore, that copy is the file for both ways.
    if (QFileInfo::exists(copy))
    {
        return copy;
    }
    if (access == ForWrite && !isWritableTarget(absolute))
    {
        // The VirtualStore mirrors the folders that exist in the application folder; a
        // folder missing there is left to the caller to create, as for any write.
        if (QFileInfo(QFileInfo(absolute).absolutePath()).isDir())
        {
            QDir().mkpath(QFileInfo(copy).absolutePath());
        }
        return copy;
    }
    return absolute;
}

QString AppFolder::resolveForUpdate(const QString& filePath)
{
    const QString original = resolve(filePath, ForRead);
    const QString target = resolve(filePath, ForWrite);
    if (target == original || !QFileInfo::exists(original))
    {
        return target;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFile::copy(original, target))
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "Unable to copy" << original << "to" << target;
        return QString();
    }
    // An installed file is often read-only; its copy belongs to the user.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    return target;
}
