#pragma once

#include "AppFolder.h"

#include <QByteArray>
#include <QDir>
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
        QFile::setPermissions(m_app.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString appPath(const QString& relative) const { return m_app.path() + "/" + relative; }
    QString dataPath(const QString& relative) const { return m_data.path() + "/" + relative; }

    // Points the application folder at a folder this process cannot write into; false
    // when there is none.
    bool useReadOnlyAppFolder()
    {
        QFile::setPermissions(m_app.path(), QFile::ReadOwner | QFile::ExeOwner);
        if (!QFileInfo(m_app.path()).isWritable())
        {
            return true;
        }
        // root writes everywhere; /proc/1 refuses new files even to root
        if (QFileInfo::exists("/proc/1") && !QFileInfo("/proc/1").isWritable())
        {
            AppFolder::setPath("/proc/1");
            return true;
        }
        return false;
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
