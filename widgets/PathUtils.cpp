#include "PathUtils.h"

#include "QuotedText.h"
#include "ShortFuncInfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool PathUtils::create(const QString& path)
{
    if (path.isEmpty())
    {
        return false;
    }
    if (QFileInfo(path).isDir())
    {
        return true;
    }
    if (!QDir().mkpath(path))
    {
        qCritical().noquote() << shortFuncInfo("static bool PathUtils::create(const QString&)")
                              << "create path" << quotedText(path) << "failed";
        return false;
    }
    return true;
}

bool PathUtils::removeTree(const QString& path)
{
    if (path.isEmpty())
    {
        return false;
    }
    const QFileInfo top(path);
    if (!top.exists() && !top.isSymLink())
    {
        return true;
    }
    if (top.isSymLink())
    {
        return QFile::remove(path);
    }
    QDir dir(path);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files))
    {
        QFile::remove(entry.absoluteFilePath());
    }
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        if (entry.isSymLink())
        {
            QFile::remove(entry.absoluteFilePath());
        }
        else
        {
            removeTree(entry.absoluteFilePath());
        }
    }
    return QDir().rmdir(path);
}
