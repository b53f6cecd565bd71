#include "AppFolder.h"
#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}
} // namespace

class AppFolderTest : public ::testing::Test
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

    // Points the application folder at a folder this process cannot write into.
    bool useReadOnlyFolder()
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

    QTemporaryDir m_app;
    QTemporaryDir m_data;
    QByteArray m_oldDataHome;
};

TEST_F(AppFolderTest, DefaultIsTheExecutablesFolder)
{
    AppFolder::setPath(QString());
    EXPECT_EQ(AppFolder::path(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
    AppFolder::setPath(m_app.path() + "/");
    EXPECT_EQ(AppFolder::path(), QDir::cleanPath(m_app.path()));
}

TEST_F(AppFolderTest, WritableFolderIsUsedDirectly)
{
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForWrite),
              m_app.path() + "/base/database.db");
    EXPECT_EQ(AppFolder::resolve(m_app.path() + "/x.ini", AppFolder::ForRead), m_app.path() + "/x.ini");
    // outside the application folder nothing is redirected
    EXPECT_EQ(AppFolder::resolve(m_data.path() + "/y.ini", AppFolder::ForWrite), m_data.path() + "/y.ini");
    EXPECT_TRUE(AppFolder::virtualCopyOf(m_data.path() + "/y.ini").isEmpty());
    EXPECT_TRUE(AppFolder::virtualCopyOf(m_app.path() + "/../y.ini").isEmpty());
}

TEST_F(AppFolderTest, ReadLooksInTheVirtualStoreFirst)
{
    writeFile(m_app.path() + "/Configuration.ini", "original");
    const QString copy = AppFolder::virtualStorePath() + "/Configuration.ini";
    EXPECT_TRUE(copy.startsWith(m_data.path()));
    EXPECT_EQ(AppFolder::resolve("Configuration.ini", AppFolder::ForRead),
              m_app.path() + "/Configuration.ini");
    writeFile(copy, "virtual");
    EXPECT_EQ(AppFolder::resolve("Configuration.ini", AppFolder::ForRead), copy);
    EXPECT_EQ(AppFolder::resolve("Configuration.ini", AppFolder::ForWrite), copy);
}

TEST_F(AppFolderTest, WriteGoesToTheVirtualStoreWhereTheFolderIsNotWritable)
{
    if (!useReadOnlyFolder())
    {
        GTEST_SKIP() << "no folder here refuses writes";
    }
    const QString expected = AppFolder::virtualStorePath() + "/base/database.db";
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForWrite), expected);
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForRead),
              AppFolder::path() + "/base/database.db");
}
