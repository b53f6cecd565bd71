/*
 * Unpacks a zip archive entry by entry into one folder and keeps that folder's path for the
 * destructor. Each entry's name is first turned into a path that must lie inside the folder, then
 * checked again with links followed, and only then are folders created and data written. Pattern
 * and acceptFile can skip a file without ending the run, whereas a refused path or a read or write
 * error ends it with false. Files written before such an error stay until the folder is removed.
 */
#include "CPQuazip.h"

#include "AppFolder.h"
#include "PathUtils.h"
#include "QuotedText.h"
#include "ShortFuncInfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace
{
const char* const kUnzipSignature = "bool CPQuazip::unzip(const QString&, const QString&, const QString&, "
                                    "const QString&, QList<QString>*, bool)";

QString unzipPrefix()
{
    return QString::fromLatin1(shortFuncInfo(kUnzipSignature));
}

bool isSeparator(QChar c)
{
    return c == '/' || c == '\\';
}

// The output path of an entry inside the folder, or an empty text when the entry's
// name (backslashes taken as separators) is absolute, names a drive, climbs out, or
// holds a NUL (the system would cut the path there and write another file).
QString outputPathOf(const QString& folder, const QString& entryName, bool folderEntry)
{
    const QString name = QString(entryName).replace('\\', '/');
    static const QRegularExpression drive("^[A-Za-z]:");
    if (name.isEmpty() || name.startsWith('/') || name.contains(drive) || name.contains(QChar(0)))
    {
        return QString();
    }
    const QString path = QDir::cleanPath(folder + "/" + name);
    // The slash in the prefix matters: without it "../tmp2/x" would pass for the folder
    // "/app/tmp", as "/app/tmp2/x" starts with the same letters. Only a folder entry such as "./"
    // may name the extraction folder itself.
    if (path.startsWith(folder + "/") || (folderEntry && path == folder))
    {
        return path;
    }
    return QString();
}

// Whether a folder, once created, lies in the extraction folder also when links are
// followed: the nearest part of it that exists already is checked by its real location.
bool staysInside(const QString& folder, const QString& extractionFolder)
{
    QString existing = folder;
    while (!QFileInfo::exists(existing))
    {
        // The extraction folder does not exist yet, so nothing below it can be a link that leads
        // out.
        if (existing == extractionFolder)
        {
            return true;
        }
        existing = QFileInfo(existing).absolutePath();
    }
    // canonicalFilePath resolves links and returns an empty text when it cannot, which counts as
    // outside. Both sides are resolved because the extraction folder may itself be reached through
    // a link.
    const QString real = QFileInfo(existing).canonicalFilePath();
    const QString root = QFileInfo(extractionFolder).canonicalFilePath();
    return !real.isEmpty() && !root.isEmpty() && (real == root || real.startsWith(root + "/"));
}
} // namespace

// The result of unzip is dropped here; a caller that needs it calls unzip itself. An acceptFile
// override in a derived class is not reached from here either, since during construction the base
// version runs. Without an existing archive no folder is recorded, and the destructor removes
// nothing.
CPQuazip::CPQuazip(const QString& zipPath, const QString& tempDirName, const QString& password,
                   const QString& filePattern, QList<QString>* fileList, bool removeOnDestruction)
    : m_bRemoveOnDestruction(removeOnDestruction)
{
    if (!zipPath.isEmpty() && QFileInfo(zipPath).isFile())
    {
        unzip(zipPath, tempDirName, password, filePattern, fileList, removeOnDestruction);
    }
}

// Removes the whole folder with everything in it, also after a failed unzip. Only the folder of
// the latest unzip call is remembered.
CPQuazip::~CPQuazip()
{
    if (m_bRemoveOnDestruction && !m_sTempDir.isEmpty())
    {
        PathUtils::removeTree(m_sTempDir);
    }
}

bool CPQuazip::acceptFile(const QString&)
{
    return true;
}

bool CPQuazip::unzip(const QString& zipPath, const QString& tempDirName, const QString& password,
                     const QString& filePattern, QList<QString>* fileList, bool removeOnDestruction)
{
    const QString prefix = unzipPrefix();

    // One separator is dropped at each end, so "/tmp/" becomes "tmp". "//tmp" keeps a slash and is
    // refused below.
    QString name = tempDirName;
    if (!name.isEmpty() && isSeparator(name.front()))
    {
        name.remove(0, 1);
    }
    if (!name.isEmpty() && isSeparator(name.back()))
    {
        name.chop(1);
    }
    if (name.isEmpty() || name.contains('/') || name.contains('\\'))
    {
        qCritical().noquote()
            << prefix
            << "tempDir must contain only one level (without slash or backslash) and must not be empty"
            << quotedText(tempDirName);
        return false;
    }
    // "." or ".." would make the application folder or its parent the folder that is
    // filled and later removed.
    if (name == "." || name == "..")
    {
        qCritical().noquote() << prefix << "tempDir must not be \".\" or \"..\"" << quotedText(tempDirName);
        return false;
    }

    // The state changes only once the name has passed, so a refused name leaves the folder of an
    // earlier call recorded. Where the application folder is not writable, resolve may give a
    // place in the VirtualStore. The path is cleaned because outputPathOf compares prefixes.
    m_sTempDir = QDir::cleanPath(AppFolder::resolve(name, AppFolder::ForWrite));
    m_iExtractedCount = 0;
    m_bRemoveOnDestruction = removeOnDestruction;
    m_sZipPath = zipPath;
    // A password of blanks only becomes empty and so counts as none.
    const QByteArray passwordBytes = password.trimmed().toUtf8();

    QRegularExpression pattern;
    // An empty pattern lets every file through. A faulty one is reported before the archive is
    // opened or anything is written.
    if (!filePattern.isEmpty())
    {
        pattern.setPattern(filePattern);
        if (!pattern.isValid())
        {
            qCritical().noquote() << prefix << "file pattern failed" << quotedText(filePattern);
            return false;
        }
    }

    if (zipPath.isEmpty() || !QFileInfo(zipPath).isFile())
    {
        qCritical().noquote() << prefix << quotedText(zipPath) << "does not exist";
        return false;
    }

    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip))
    {
        qCritical().noquote() << prefix
                              << QString(": QuaZip can't open file (Error code: %1)").arg(zip.getZipError());
        return false;
    }

    // An archive without entries ends the loop at once with "end of list", which is no error.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile())
    {
        const QString entryName = zip.getCurrentFileName();
        const bool folderEntry = entryName.endsWith('/') || entryName.endsWith('\\');
        const QString outputPath = outputPathOf(m_sTempDir, entryName, folderEntry);
        if (outputPath.isEmpty())
        {
            qCritical().noquote() << prefix << ": entry outside the extraction folder refused :"
                                  << quotedText(entryName);
            return false;
        }

        const QString outputFolder = folderEntry ? outputPath : QFileInfo(outputPath).absolutePath();
        // The folder check does not cover the last part of the path: a link already lying there
        // would send the written data to its target.
        if (!staysInside(outputFolder, m_sTempDir) || QFileInfo(outputPath).isSymLink())
        {
            qCritical().noquote() << prefix << ": entry outside the extraction folder refused :"
                                  << quotedText(entryName);
            return false;
        }
        // This runs before the filters, so the folder of a skipped file is created all the same.
        if (!PathUtils::create(outputFolder))
        {
            return false;
        }
        if (folderEntry)
        {
            continue;
        }
        // The pattern is searched anywhere in the absolute output path, so "^" stands for the
        // start of that path, not of the file name.
        if (!filePattern.isEmpty() && !pattern.match(outputPath).hasMatch())
        {
            continue;
        }
        if (!acceptFile(outputPath))
        {
            continue;
        }

        // The entry reads whatever file zip currently points at, so it has to be closed before the
        // loop moves on.
        QuaZipFile entry(&zip);
        const bool opened = passwordBytes.isEmpty()
                                ? entry.open(QIODevice::ReadOnly)
                                : entry.open(QIODevice::ReadOnly, passwordBytes.constData());
        if (!opened)
        {
            qCritical().noquote() << prefix << ": QuaZipFile can't open file :" << quotedText(entryName);
            return false;
        }

        QFile output(outputPath);
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        {
            qCritical().noquote()
                << prefix
                << QString(": QuaZipFile can't write file (Error code: %1)").arg(entry.getZipError())
                << "file :" << quotedText(outputPath);
            entry.close();
            return false;
        }

        // The entry is held in memory as a whole, so its unpacked size sets the memory needed.
        const QByteArray data = entry.readAll();
        // A bad password, a damaged entry or a wrong checksum shows once the entry is closed.
        entry.close();
        if (entry.getZipError() != UNZ_OK)
        {
            qCritical().noquote()
                << prefix << QString(": QuaZipFile can't read file (Error code: %1)").arg(entry.getZipError())
                << "file :" << quotedText(entryName);
            output.close();
            output.remove();
            return false;
        }
        // An empty entry is logged but is no failure: its empty file stays on disk, is neither
        // counted nor listed, and the loop goes on.
        if (data.isEmpty())
        {
            qCritical().noquote() << prefix << ": file" << quotedText(outputPath) << "is empty";
            continue;
        }
        // A full disk may show only when buffered data is flushed, so a complete write alone is
        // not enough. The error state is read again after close for the same reason.
        const bool written = output.write(data) == data.size() && output.flush();
        output.close();
        if (!written || output.error() != QFileDevice::NoError)
        {
            qCritical().noquote() << prefix << ": file" << quotedText(outputPath) << "write failed"
                                  << output.errorString();
            return false;
        }
        qDebug().noquote() << prefix << "writing" << quotedText(outputPath) << "ok";
        ++m_iExtractedCount;
        if (fileList != nullptr)
        {
            fileList->append(outputPath);
        }
    }
    // goToNextFile returns false at the end of the list and on an error alike; only the error code
    // tells a complete run from a broken one.
    if (zip.getZipError() != UNZ_OK && zip.getZipError() != UNZ_END_OF_LIST_OF_FILE)
    {
        qCritical().noquote() << prefix
                              << QString(": QuaZip can't read file (Error code: %1)").arg(zip.getZipError());
        return false;
    }
    return true;
}
