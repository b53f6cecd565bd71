#pragma once

#include <QList>
#include <QString>

// Extracts the entries of a zip archive (optionally with a password, optionally only
// the files whose output path matches a pattern) into a temporary folder one level
// below the application folder, and removes that folder at its end when asked to.
// Entries that would land outside the folder are refused.
class CPQuazip
{
public:
    CPQuazip(const QString& zipPath = QString(), const QString& tempDirName = QString(),
             const QString& password = QString(), const QString& filePattern = QString(),
             QList<QString>* fileList = nullptr, bool removeOnDestruction = false);
    ~CPQuazip();
    CPQuazip(const CPQuazip&) = delete;
    CPQuazip& operator=(const CPQuazip&) = delete;

    // The written files' absolute paths are appended to fileList, in archive order.
    bool unzip(const QString& zipPath, const QString& tempDirName, const QString& password,
               const QString& filePattern, QList<QString>* fileList, bool removeOnDestruction);

    // Called for each file entry that passes the pattern, before it is opened; false skips it.
    virtual bool acceptFile(const QString& outputPath);

private:
    QString m_sZipPath;
    QString m_sTempDir;
    qint32 m_iExtractedCount = 0;
    bool m_bRemoveOnDestruction = false;
};
