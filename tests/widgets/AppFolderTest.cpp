#include "AppFolder.h"
#include "QtPrinters.h"
#include "TempAppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using AppFolderTest = TempAppFolder;

TEST_F(AppFolderTest, DefaultIsTheExecutablesFolder)
{
    AppFolder::setPath(QString());
    EXPECT_EQ(AppFolder::path(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
    AppFolder::setPath(m_app.path() + "/");
    EXPECT_EQ(AppFolder::path(), QDir::cleanPath(m_app.path()));
}

TEST_F(AppFolderTest, WritableFolderIsUsedDirectly)
{
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForWrite), appPath("base/database.db"));
    EXPECT_EQ(AppFolder::resolve(appPath("x.ini"), AppFolder::ForRead), appPath("x.ini"));
    // outside the application folder nothing is redirected
    EXPECT_EQ(AppFolder::resolve(dataPath("y.ini"), AppFolder::ForWrite), dataPath("y.ini"));
    EXPECT_TRUE(AppFolder::virtualCopyOf(dataPath("y.ini")).isEmpty());
    EXPECT_TRUE(AppFolder::virtualCopyOf(appPath("../y.ini")).isEmpty());
}

TEST_F(AppFolderTest, ReadLooksInTheVirtualStoreFirst)
{
    writeFile(appPath("Configuration.ini"), "original");
    const QString copy = AppFolder::virtualStorePath() + "/Configuration.ini";
    EXPECT_TRUE(copy.startsWith(m_data.path()));
    EXPECT_EQ(AppFolder::resolve("Configuration.ini", AppFolder::ForRead), appPath("Configuration.ini"));
    writeFile(copy, "virtual");
    EXPECT_EQ(AppFolder::resolve("Configuration.ini", AppFolder::ForRead), copy);
    EXPECT_EQ(AppFolder::resolve("Configuration.ini", AppFolder::ForWrite), copy);
}

TEST_F(AppFolderTest, WriteGoesToTheVirtualStoreWhereTheFolderIsNotWritable)
{
    if (!useReadOnlyAppFolder())
    {
        GTEST_SKIP() << "no folder here refuses writes";
    }
    const QString expected = AppFolder::virtualStorePath() + "/base/database.db";
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForWrite), expected);
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForRead),
              AppFolder::path() + "/base/database.db");
}
