#include "AppFolder.h"
#include "QtPrinters.h"
#include "TempAppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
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
    const QString copy = AppFolder::virtualStorePath() + appPath("Configuration.ini");
    EXPECT_TRUE(copy.startsWith(m_data.path()));
    EXPECT_EQ(AppFolder::resolve("Configuration.ini", AppFolder::ForRead), appPath("Configuration.ini"));
    writeFile(copy, "virtual");
    EXPECT_EQ(AppFolder::resolve("Configuration.ini", AppFolder::ForRead), copy);
    EXPECT_EQ(AppFolder::resolve("Configuration.ini", AppFolder::ForWrite), copy);
}

TEST_F(AppFolderTest, WriteGoesToTheVirtualStoreWhereTheFolderIsNotWritable)
{
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    if (!useReadOnlyAppFolder())
    {
        GTEST_SKIP() << "no folder here refuses writes";
    }
    const QString expected = AppFolder::virtualStorePath() + appPath("base/database.db");
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForWrite), expected);
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForRead),
              AppFolder::path() + "/base/database.db");
}

TEST_F(AppFolderTest, UpdateCopiesAProtectedFileToTheVirtualStoreOnce)
{
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    writeFile(appPath("base/database.db"), "installed");
    writeFile(appPath("open/free.ini"), "free");
    writeFile(appPath("kept.ini"), "kept");
    QFile::setPermissions(appPath("base/database.db"), QFile::ReadOwner | QFile::ReadOther);
    QFile::setPermissions(appPath("base"), QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(useReadOnlyAppFolder());

    const QString copy = AppFolder::virtualStorePath() + appPath("base/database.db");
    EXPECT_EQ(AppFolder::resolveForUpdate("base/database.db"), copy);
    EXPECT_EQ(readFile(copy), QByteArray("installed"));
    EXPECT_TRUE(QFileInfo(copy).isWritable());
    EXPECT_EQ(readFile(appPath("base/database.db")), QByteArray("installed"));

    // from now on the copy is the file: it is not copied again
    writeFile(copy, "changed");
    EXPECT_EQ(AppFolder::resolveForUpdate(appPath("base/database.db")), copy);
    EXPECT_EQ(readFile(copy), QByteArray("changed"));

    // a file is replaced beside itself: a writable one in a protected folder is copied too
    EXPECT_EQ(AppFolder::resolveForUpdate("kept.ini"), AppFolder::virtualStorePath() + appPath("kept.ini"));
    EXPECT_EQ(readFile(AppFolder::virtualStorePath() + appPath("kept.ini")), QByteArray("kept"));

    // a writable file in a writable folder, a new file and a file outside are not copied
    EXPECT_EQ(AppFolder::resolveForUpdate("open/free.ini"), appPath("open/free.ini"));
    EXPECT_EQ(AppFolder::resolveForUpdate("new.ini"), AppFolder::virtualStorePath() + appPath("new.ini"));
    EXPECT_FALSE(QFileInfo::exists(AppFolder::virtualStorePath() + appPath("new.ini")));
    EXPECT_EQ(AppFolder::resolveForUpdate(dataPath("other.db")), dataPath("other.db"));
}

TEST_F(AppFolderTest, EachProtectedInstallationHasACopyOfItsOwn)
{
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    // A protected installation started once: its database got the user's copy.
    writeFile(appPath("base/database.db"), "first");
    QFile::setPermissions(appPath("base/database.db"), QFile::ReadOwner);
    QFile::setPermissions(appPath("base"), QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(useReadOnlyAppFolder());
    const QString firstCopy = AppFolder::resolveForUpdate("base/database.db");
    ASSERT_EQ(readFile(firstCopy), QByteArray("first"));
    // keyed as Windows keys it: by the protected folder's own path
    EXPECT_EQ(firstCopy, AppFolder::virtualStorePath() + appPath("base/database.db"));

    // Another installation with a database of its own, and a new one, see theirs.
    QTemporaryDir other;
    QTemporaryDir fresh;
    writeFile(other.path() + "/base/database.db", "second");
    AppFolder::setPath(other.path());
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForRead), other.path() + "/base/database.db");
    EXPECT_EQ(AppFolder::resolveForUpdate("base/database.db"), other.path() + "/base/database.db");
    AppFolder::setPath(fresh.path());
    EXPECT_FALSE(QFileInfo::exists(AppFolder::resolve("base/database.db", AppFolder::ForRead)));

    // A second protected installation gets a copy of its own beside the first's.
    writeFile(fresh.path() + "/base/database.db", "third");
    QFile::setPermissions(fresh.path() + "/base", QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(fresh.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString thirdCopy = AppFolder::resolveForUpdate("base/database.db");
    EXPECT_NE(thirdCopy, firstCopy);
    EXPECT_EQ(readFile(thirdCopy), QByteArray("third"));
    QFile::setPermissions(fresh.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(fresh.path() + "/base", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The first installation still finds its own copy, as it left it.
    AppFolder::setPath(m_app.path());
    EXPECT_EQ(AppFolder::resolve("base/database.db", AppFolder::ForRead), firstCopy);
    EXPECT_EQ(readFile(firstCopy), QByteArray("first"));
}
