#pragma once

#include "AppFolder.h"
#include "UnprivilegedUser.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary application folder and a temporary per-user data folder (so the
// VirtualStore lies in it too), restored after each test.
class TempAppFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid());
        ASSERT_TRUE(m_data.isValid());
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        AppFolder::setPath(m_app.path());
    }
    void TearDown() override
    {
        AppFolder::setPath(QString());
        qputenv("XDG_DATA_HOME", m_oldDataHome);
        // A case may take the write right from folders of its own too.
        QDirIterator folders(m_app.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (folders.hasNext())
        {
            QFile::setPermissions(folders.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QFile::setPermissions(m_app.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString appPath(const QString& relative) const { return m_app.path() + "/" + relative; }
    QString dataPath(const QString& relative) const { return m_data.path() + "/" + relative; }

    // Takes the write right on the application folder (AppFolder::path()) away; false when it still takes
    // writes (root: such a case starts with OVIK_RUN_AS_UNPRIVILEGED_USER).
    bool useReadOnlyAppFolder()
    {
        const QString folder = AppFolder::path();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        return !QFileInfo(folder).isWritable();
    }

    static void writeFile(const QString& path, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(data), data.size());
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_app;
    QTemporaryDir m_data;
    QByteArray m_oldDataHome;
};
