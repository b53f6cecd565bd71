/*
 * Drives the tool store through its public calls and compares the results with what the files on
 * disk hold. Most tests start from the fixture's loaded database; some then swap the file, damage
 * it or take away access, and check both the return value and the state left behind. The store is
 * one shared instance, so a test that needs an unloaded one deletes it first and creates it again.
 * Successful changes also refresh a backup file beside the database, which several tests read back
 * separately.
 */
#include "DatabaseFixture.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"

#include "AppFolder.h"
#include "UnprivilegedUser.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <memory>

using ToolDatabaseTest = DatabaseFixture;

TEST_F(ToolDatabaseTest, InstanceIsOneObject)
{
    // The name passed here has no effect because the instance already exists: the next check still
    // finds the fixture's file.
    EXPECT_EQ(ToolDatabase::Instance(), ToolDatabase::Instance("other.db"));
    EXPECT_EQ(db()->getDataBaseFileName(), file());
}

TEST_F(ToolDatabaseTest, BackupNameStripsOnlyATrailingDb)
{
    EXPECT_EQ(ToolDatabase::backupFileNameFor("/a/base/database.db"), "/a/base/database_backup.db");
    // The ".db" inside the folder name stays, the suffix matches in upper case too, and the new
    // ending is written in lower case.
    EXPECT_EQ(ToolDatabase::backupFileNameFor("/a/my.dbfiles/tools.DB"), "/a/my.dbfiles/tools_backup.db");
    // One suffix is removed, not both: "tools.db.db" leaves "tools.db", which then gets
    // "_backup.db".
    EXPECT_EQ(ToolDatabase::backupFileNameFor("/a/tools.db.db"), "/a/tools.db_backup.db");
    EXPECT_EQ(ToolDatabase::backupFileNameFor("/a/tools"), "/a/tools_backup.db");
}

TEST_F(ToolDatabaseTest, AddedDocumentIsStoredAsHexAndReadBackUnchanged)
{
    // The Cyrillic letters do not exist in Latin-1, so a detour through an 8-bit encoding other
    // than UTF-8 would lose them.
    const QString doc = QString::fromUtf8("<Tool_Configuration_Doc>Écrou ½ — ключ</Tool_Configuration_Doc>");
    EXPECT_TRUE(db()->addToolID("abcTool", "abc"));
    EXPECT_TRUE(db()->addToolID("T1", doc));
    EXPECT_EQ(db()->getToolBlob("T1"), doc);
    QStringList ids = db()->getToolListID();
    // Sorted so that the check does not depend on row order; "T1" comes first because upper case
    // sorts before lower case.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"T1", "abcTool"}));

    const auto rows = rowsOf(file());
    // "abc" is the bytes 61 62 63, so the stored value is the six characters 616263, twice the
    // length of the document.
    EXPECT_EQ(rows.value("abcTool"), QByteArray("616263"));
    EXPECT_EQ(rows.value("T1"), doc.toUtf8().toHex());
    EXPECT_EQ(documentsOf(backupFile()).value("T1"), doc);
}

TEST_F(ToolDatabaseTest, EmptyTableAndUnknownToolGiveEmptyResults)
{
    EXPECT_TRUE(db()->getToolListID().isEmpty());
    EXPECT_TRUE(db()->getToolBlob("nobody").isEmpty());
}

TEST_F(ToolDatabaseTest, ListGivesEveryIdentifierAsTextInTheOrderSqliteGives)
{
    // Rows as another program may have left them: any order, any stored type.
    ASSERT_TRUE(runOn(
        file(), {"INSERT INTO Tools VALUES('zeta', X'00')", "INSERT INTO Tools VALUES(42, X'00')",
                 "INSERT INTO Tools VALUES('Écrou½', X'00')", "INSERT INTO Tools VALUES(X'6869', X'00')",
                 "INSERT INTO Tools VALUES('alpha', X'00')"}));
    // SQL promises no order without ORDER BY, so the expected order is taken from a plain SELECT
    // instead of being written out.
    QStringList driverIds;
    {
        QSqlQuery query(db()->getDataBase());
        ASSERT_TRUE(query.exec("SELECT TLS_ID FROM Tools"));
        while (query.next())
        {
            driverIds.append(query.value(0).toString());
        }
    }
    const QStringList ids = db()->getToolListID();
    EXPECT_EQ(ids, driverIds);
    QStringList sorted = ids;
    sorted.sort();
    // The blob X'6869' holds the bytes of "hi", and the number 42 reads as "42". É sorts last
    // because its code is above that of z.
    EXPECT_EQ(sorted, (QStringList{"42", "alpha", "hi", "zeta", QString::fromUtf8("Écrou½")}));
}

TEST_F(ToolDatabaseTest, ListOfATableThatIsGoneIsEmptyAndLogged)
{
    ASSERT_TRUE(db()->addToolID("A", "docA"));
    QSqlQuery drop(db()->getDataBase());
    ASSERT_TRUE(drop.exec("DROP TABLE Tools"));
    // Capturing starts after the DROP, so the message found below comes from the listing.
    MessageCapture capture;
    EXPECT_TRUE(db()->getToolListID().isEmpty());
    EXPECT_FALSE(capture.texts(QtDebugMsg).filter("SQL Error").isEmpty());
}

TEST_F(ToolDatabaseTest, UpdatesMatchTheIdentifierExactly)
{
    // With LIKE instead of equality, "a%" and "a_" would each match all five identifiers, "A_"
    // included, since LIKE in SQLite ignores ASCII case by default.
    for (const char* id : {"a%", "aX", "a_", "ab", "A_"})
    {
        ASSERT_TRUE(db()->addToolID(id, QString("old ") + id));
    }
    EXPECT_TRUE(db()->updateTool("a%", "new"));
    EXPECT_TRUE(db()->updateTool("a_", "new"));
    const auto docs = documentsOf(file());
    EXPECT_EQ(docs.value("a%"), "new");
    EXPECT_EQ(docs.value("a_"), "new");
    EXPECT_EQ(docs.value("aX"), "old aX");
    EXPECT_EQ(docs.value("ab"), "old ab");
    EXPECT_EQ(docs.value("A_"), "old A_");
}

TEST_F(ToolDatabaseTest, RenameMovesTheDocumentInOneStatement)
{
    ASSERT_TRUE(db()->addToolID("A", "docA"));
    EXPECT_TRUE(db()->updateToolId("A", "B", "docB"));
    EXPECT_TRUE(db()->getToolBlob("A").isEmpty());
    // Comparing the whole map shows that the row for A is gone, not just that one for B was added.
    EXPECT_EQ(documentsOf(file()), (QMap<QString, QString>{{"B", "docB"}}));
}

TEST_F(ToolDatabaseTest, ChangesThatMatchNothingOrCollideFail)
{
    ASSERT_TRUE(db()->addToolID("A", "docA"));
    ASSERT_TRUE(db()->addToolID("B", "docB"));
    struct Case
    {
        const char* what;
        // Held as a function so that the call runs inside the loop, where a failure is reported
        // together with its label.
        std::function<bool()> change;
    };
    // The cases share the two rows A and B, so none may alter them. Case matters in identifiers:
    // "a" does not find "A".
    const Case cases[] = {
        {"duplicate add", [&] { return db()->addToolID("A", "other"); }},
        {"update of a missing tool", [&] { return db()->updateTool("Z", "x"); }},
        {"update of another case", [&] { return db()->updateTool("a", "x"); }},
        {"delete of a missing tool", [&] { return db()->deleteTool("Z"); }},
        {"rename of a missing tool", [&] { return db()->updateToolId("Z", "Y", "x"); }},
        {"rename to an empty identifier", [&] { return db()->updateToolId("A", "", "x"); }},
        {"rename to an existing identifier", [&] { return db()->updateToolId("A", "B", "x"); }},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(c.change()) << c.what;
    }
    // Returning false is not enough: a refused change that had still written something would show
    // up here.
    EXPECT_EQ(documentsOf(file()), (QMap<QString, QString>{{"A", "docA"}, {"B", "docB"}}));
    // Keeping its own identifier is a plain change of the document.
    EXPECT_TRUE(db()->updateToolId("A", "A", "docA2"));
    EXPECT_EQ(db()->getToolBlob("A"), "docA2");
}

TEST_F(ToolDatabaseTest, DuplicateAddIsRefusedOnAFileWithoutKey)
{
    // The table has no primary key or unique constraint, so SQLite itself would accept a second
    // "A". The refusal has to come from addToolID.
    const QString loose = path("loose.db");
    ASSERT_TRUE(
        runOn(loose, {"CREATE TABLE Tools (TLS_ID TEXT, TLS_BLOB BLOB)",
                      "CREATE TABLE BDDVersion_table (vers_firstDigit INTEGER, vers_secondDigit INTEGER, "
                      "vers_thirdDigit INTEGER, vers_fourthDigit INTEGER)"}));
    ASSERT_TRUE(db()->load(loose));
    EXPECT_TRUE(db()->addToolID("A", "one"));
    EXPECT_FALSE(db()->addToolID("A", "two"));
    EXPECT_EQ(rowsOf(loose).size(), 1);
}

TEST_F(ToolDatabaseTest, BackupIsReplacedAfterEveryChangeWithoutLeftovers)
{
    // With no backup at the start, the one read after the first add must have been made by that
    // add.
    ASSERT_FALSE(QFile::exists(backupFile()));
    EXPECT_TRUE(db()->addToolID("A", "v1"));
    EXPECT_EQ(documentsOf(backupFile()).value("A"), "v1");
    EXPECT_TRUE(db()->updateTool("A", "v2"));
    EXPECT_EQ(documentsOf(backupFile()).value("A"), "v2");
    EXPECT_FALSE(QFile::exists(backupFile() + "_old"));
}

TEST_F(ToolDatabaseTest, StaleOldFileDoesNotStopTheBackup)
{
    ASSERT_TRUE(db()->addToolID("A", "v1"));
    // Both names now exist, as after a refresh that stopped halfway, and a rename onto "_old"
    // would find its target taken.
    ASSERT_TRUE(QFile::copy(backupFile(), backupFile() + "_old"));
    EXPECT_TRUE(db()->updateTool("A", "v2"));
    EXPECT_TRUE(db()->updateTool("A", "v3"));
    EXPECT_EQ(documentsOf(backupFile()).value("A"), "v3");
    EXPECT_FALSE(QFile::exists(backupFile() + "_old"));
}

TEST_F(ToolDatabaseTest, BackupFailureKeepsTheChangeAndIsReportedOnItsOwn)
{
    ASSERT_TRUE(db()->addToolID("A", "v1"));
    // An "_old" entry that cannot be removed blocks the refresh.
    ASSERT_TRUE(QDir().mkpath(backupFile() + "_old/held"));
    QSignalSpy failures(db(), &ToolDatabase::sg_backupFailed);
    // The change itself succeeded, so the call returns true. The failed backup is reported through
    // the signal alone, and the backup stays one version behind.
    EXPECT_TRUE(db()->updateTool("A", "v2"));
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), backupFile());
    EXPECT_EQ(documentsOf(file()).value("A"), "v2");
    EXPECT_EQ(documentsOf(backupFile()).value("A"), "v1");
}

TEST_F(ToolDatabaseTest, FailedBackupCopyGivesThePreviousBackupItsNameBack)
{
    ASSERT_TRUE(db()->addToolID("A", "v1"));
    // A database file that is gone makes the copy fail after the rename.
    ASSERT_TRUE(QFile::remove(file()));
    EXPECT_FALSE(db()->backup());
    EXPECT_EQ(documentsOf(backupFile()).value("A"), "v1");
    EXPECT_FALSE(QFile::exists(backupFile() + "_old"));
}

TEST_F(ToolDatabaseTest, UnusableFileIsRefusedAndTheCurrentDatabaseKept)
{
    ASSERT_TRUE(db()->addToolID("A", "docA"));
    const QString corrupt = path("corrupt.db");
    {
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These bytes lack the SQLite header. SQLite reads a file only when first needed, so
        // opening it may succeed and the damage show up at the first query.
        f.write(QByteArray(4096, 'x'));
    }
    const QString other = path("other.db");
    // A valid SQLite file whose Tools table has the wrong columns, ID and DATA in place of TLS_ID
    // and TLS_BLOB.
    ASSERT_TRUE(runOn(other, {"CREATE TABLE Tools (ID TEXT, DATA BLOB)"}));

    // SQLite by default creates a file that is missing, so a successful open alone would not
    // reveal the first case.
    for (const QString& candidate : {path("missing.db"), corrupt, other})
    {
        EXPECT_FALSE(db()->load(candidate)) << candidate.toStdString();
        EXPECT_FALSE(db()->lastError().isEmpty());
        EXPECT_EQ(db()->getDataBaseFileName(), file());
        EXPECT_EQ(db()->getToolBlob("A"), "docA");
    }
    // Writing must still reach the first file after three refusals, not only reading.
    EXPECT_TRUE(db()->addToolID("B", "docB"));
    EXPECT_EQ(documentsOf(file()).size(), 2);
}

TEST_F(ToolDatabaseTest, ReadOnlyFileIsRefused)
{
    // Permission bits do not stop root, so the refusal can only be seen as an ordinary user.
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    const QString ro = copyOfTemplate("readonly.db");
    QFile::setPermissions(ro, QFile::ReadOwner);
    EXPECT_FALSE(db()->load(ro));
    EXPECT_EQ(db()->getDataBaseFileName(), file());
}

TEST_F(ToolDatabaseTest, RefusedFileLogsWhetherADatabaseStaysInUse)
{
    const auto refusals = [](const MessageCapture& capture)
    { return capture.texts(QtCriticalMsg).filter("ToolDatabase::load() cannot use"); };
    {
        // This capture ends with the block, so each of the two refusals is counted by itself.
        MessageCapture capture;
        EXPECT_FALSE(db()->load(path("missing.db")));
        ASSERT_EQ(refusals(capture).size(), 1);
        EXPECT_TRUE(refusals(capture)[0].endsWith("; the database in use is kept"))
            << refusals(capture)[0].toStdString();
    }
    // Nothing loaded yet, as at the start of the program.
    ToolDatabase::deleteInstance();
    // Creating the instance with a file name opens nothing, which is why the refusal below reports
    // no database in use.
    ToolDatabase* pFresh = ToolDatabase::Instance(path("default.db"));
    MessageCapture capture;
    EXPECT_FALSE(pFresh->load(path("missing.db")));
    ASSERT_EQ(refusals(capture).size(), 1);
    EXPECT_TRUE(refusals(capture)[0].endsWith("; no database is in use"))
        << refusals(capture)[0].toStdString();
}

TEST_F(ToolDatabaseTest, LoadSwitchesToAnotherGoodFile)
{
    ASSERT_TRUE(db()->addToolID("A", "docA"));
    const QString second = copyOfTemplate("second.db");
    EXPECT_TRUE(db()->load(second));
    EXPECT_EQ(db()->getDataBaseFileName(), second);
    EXPECT_TRUE(db()->getToolListID().isEmpty());
    EXPECT_EQ(documentsOf(file()).value("A"), "docA");
    // Back to the first file, loaded while its own old connection is replaced.
    EXPECT_TRUE(db()->load(file()));
    // This time the file being loaded is already the current one.
    EXPECT_TRUE(db()->load(file()));
    EXPECT_EQ(db()->getToolBlob("A"), "docA");
}

TEST_F(ToolDatabaseTest, StoredValueThatIsNotHexTextIsNotRead)
{
    // The blob is the plain text "<not hex>". QByteArray::fromHex skips characters that are not
    // hex digits, so decoding it unchecked would turn the lone "e" into the byte 0x0e instead of
    // failing.
    ASSERT_TRUE(runOn(file(), {"INSERT INTO Tools VALUES('X', X'3c6e6f74206865783e')"}));
    MessageCapture capture;
    EXPECT_TRUE(db()->getToolBlob("X").isEmpty());
    EXPECT_FALSE(capture.texts(QtWarningMsg).isEmpty());
}

TEST(ToolDatabaseWithoutFile, OperationsFailWithoutAnOpenConnection)
{
    QTemporaryDir dir;
    // There is no fixture here, so the test removes any earlier instance itself; otherwise
    // Instance would return that one and ignore the new path.
    ToolDatabase::deleteInstance();
    ToolDatabase* pDb = ToolDatabase::Instance(dir.path() + "/none.db");
    MessageCapture capture;
    EXPECT_FALSE(pDb->load(dir.path() + "/none.db"));
    EXPECT_FALSE(pDb->addToolID("A", "x"));
    EXPECT_TRUE(pDb->getToolListID().isEmpty());
    EXPECT_TRUE(pDb->getToolBlob("A").isEmpty());
    // Using the store without a connection logs a failed assertion and returns a failure or an
    // empty result; the program goes on.
    EXPECT_FALSE(capture.texts(QtCriticalMsg).filter("Assert failed").isEmpty());
    ToolDatabase::deleteInstance();
}

TEST_F(ToolDatabaseTest, ReloadRegistersAgainWithoutOpening)
{
    ASSERT_TRUE(db()->addToolID("A", "docA"));
    // True here does not mean ready for use: until connectDataBase is called the connection is
    // closed, and both create calls return null.
    EXPECT_TRUE(db()->reload());
    EXPECT_FALSE(db()->getDataBase().isOpen());
    EXPECT_EQ(db()->createQuery(), nullptr);
    EXPECT_EQ(db()->createTableModel(), nullptr);
    EXPECT_TRUE(db()->connectDataBase());
    EXPECT_EQ(db()->getToolBlob("A"), "docA");
    // The test owns the model and deletes it, unlike a query from createQuery, which the database
    // keeps.
    std::unique_ptr<QSqlTableModel> model(db()->createTableModel());
    ASSERT_TRUE(model);
    model->setTable("Tools");
    EXPECT_TRUE(model->select());
    EXPECT_EQ(model->rowCount(), 1);
}

TEST(ToolDatabaseDefault, DefaultFileIsTheBaseFolderOfTheApplication)
{
    QTemporaryDir app;
    // The folder has to be set before Instance is called, since the default file name is built
    // from it.
    AppFolder::setPath(app.path());
    ToolDatabase::deleteInstance();
    EXPECT_EQ(ToolDatabase::Instance()->getDataBaseFileName(), app.path() + "/base/database.db");
    ToolDatabase::deleteInstance();
    // The application folder is shared state, so it is cleared for the tests that follow.
    AppFolder::setPath(QString());
}

// A database in an application folder that refuses writes, for a user whose data folder
// cannot be made: the refusal names the folder where the copy for this user would be, and
// what would let the program start.
TEST_F(ToolDatabaseTest, AProtectedFileWithoutACopyForThisUserNamesTheCopysFolder)
{
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    QTemporaryDir app;
    ASSERT_TRUE(QDir(app.path()).mkpath("base"));
    const QString sInstalled = app.path() + "/base/database.db";
    ASSERT_TRUE(QFile::copy(file(), sInstalled));
    // Execute permission on a folder allows entering it, so the database can still be reached, but
    // no file can be created beside it.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(app.path() + "/base", readOnly));
    ASSERT_TRUE(QFile::setPermissions(app.path(), readOnly));
    // A file stands where the user's data folder would be made.
    {
        // A path below a regular file cannot be created, so making "blocker/data" fails whatever
        // the permissions are.
        QFile blocker(path("blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (path("blocker") + "/data").toLocal8Bit());
    AppFolder::setPath(app.path());

    // From here on the checks are EXPECT, because a failing ASSERT would leave the test before the
    // environment and permissions are restored.
    EXPECT_FALSE(db()->load(sInstalled));
    // Worked out before the clean-up, while the application folder and XDG_DATA_HOME still have
    // the values that load saw.
    const QString sCopyFolder = QFileInfo(AppFolder::virtualCopyOf(sInstalled)).absolutePath();
    // ... and says what to do.
    EXPECT_TRUE(db()->lastError().endsWith(
        "no copy of it for this user could be made in " + QDir::toNativeSeparators(sCopyFolder) +
        ".\nTo start the program, make " + QDir::toNativeSeparators(app.path() + "/base") +
        " writable for this user, or run it from a copy of " + QDir::toNativeSeparators(app.path()) +
        " that this user can write."))
        << db()->lastError().toStdString();
    EXPECT_EQ(db()->getDataBaseFileName(), file());

    AppFolder::setPath(QString());
    qputenv("XDG_DATA_HOME", dataHome);
    // Without write permission on the two folders, QTemporaryDir could not delete their contents
    // when it goes out of scope.
    QFile::setPermissions(app.path(), readOnly | QFile::WriteOwner);
    QFile::setPermissions(app.path() + "/base", readOnly | QFile::WriteOwner);
}
