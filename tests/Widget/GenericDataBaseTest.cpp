/*
 * Tests GenericDataBase on real SQLite files that live in a temporary directory. The fixture
 * copies an empty template database for a test to work on, so deletes, inserts and mode changes
 * never reach the template. The calls build on one another: loadDataBase registers a named Qt
 * connection, connection or connectionReadOnly opens it, and disconnection takes the name out
 * again. Those names sit in Qt's process-wide registry, which is why some tests ask QSqlDatabase
 * directly. The conversions for blobs, journal modes and log statements are checked without
 * opening a database.
 */
#include "DatabaseFixture.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <memory>

namespace
{
class GenericDataBaseTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString templateCopy(const QString& relative)
    {
        const QString target = dir.path() + "/" + relative;
        // The relative path may contain a folder, as in "a/database.db", and QFile::copy does not
        // create missing folders.
        QDir().mkpath(QFileInfo(target).absolutePath());
        // EXPECT is used because a fatal assertion returns without a value, which only a void
        // function allows.
        EXPECT_TRUE(QFile::copy(OVIK_EMPTY_DATABASE, target));
        // QFile::copy takes over the permissions of its source, so a read-only template would give
        // a copy that SQLite cannot write to.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    static QByteArray hashOf(const QString& file)
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    QTemporaryDir dir;
};
} // namespace

TEST_F(GenericDataBaseTest, SameFileNameInTwoFoldersGetsTwoConnections)
{
    GenericDataBase first(templateCopy("a/database.db"), "QSQLITE");
    GenericDataBase second(templateCopy("b/database.db"), "QSQLITE");
    ASSERT_TRUE(first.loadDataBase());
    ASSERT_TRUE(first.connection());
    ASSERT_TRUE(second.loadDataBase());
    ASSERT_TRUE(second.connection());
    // The name is taken from the file name without its folder. The second file would get the same
    // one, so a number is appended: "database.db", then "database.db0". Under one shared name Qt
    // would replace the first connection by the second.
    EXPECT_EQ(first.getConnectionName(), "database.db");
    EXPECT_EQ(second.getConnectionName(), "database.db0");
    EXPECT_TRUE(first.getDataBase().isOpen());
    EXPECT_EQ(first.getVersion(), 1320);
    EXPECT_GT(first.getDataBaseFileSize(), 0);
}

TEST_F(GenericDataBaseTest, MissingFileIsNotRegisteredAndCannotConnect)
{
    GenericDataBase db(dir.path() + "/none.db", "QSQLITE");
    QSignalSpy errors(&db, &GenericDataBase::onError);
    MessageCapture capture;
    EXPECT_FALSE(db.loadDataBase());
    EXPECT_FALSE(QSqlDatabase::contains("none.db"));
    EXPECT_FALSE(db.connection());
    // Each failed call reports once: index 0 comes from loadDataBase, index 1 from connection.
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errors.at(0).at(0).toInt(), GenericDataBase::ERROR_FILE_MISSING);
    EXPECT_EQ(errors.at(1).at(0).toInt(), GenericDataBase::ERROR_INVALID_CONNECTION);
    // Without a connection the getters answer with neutral values: size 0, a null query, version 0
    // and the unknown journal mode.
    EXPECT_EQ(db.getDataBaseFileSize(), 0);
    EXPECT_EQ(db.createQuery(false), nullptr);
    EXPECT_EQ(db.getVersion(), 0);
    EXPECT_EQ(db.getJournalMode(), GenericDataBase::JOURNAL_UNKNOWN);
}

TEST_F(GenericDataBaseTest, ConnectionAppliesForeignKeysAndFullAutoVacuum)
{
    GenericDataBase db(templateCopy("database.db"), "QSQLITE");
    ASSERT_TRUE(db.loadDataBase());
    ASSERT_TRUE(db.connection());
    // SQLite keeps foreign_keys per connection, not in the file, so the query has to run on the
    // connection under test. For auto_vacuum the value 1 means full.
    QSqlQuery query(db.getDataBase());
    ASSERT_TRUE(query.exec("PRAGMA foreign_keys") && query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
    ASSERT_TRUE(query.exec("PRAGMA auto_vacuum") && query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
}

TEST_F(GenericDataBaseTest, CorruptFileFailsThePreparation)
{
    const QString corrupt = dir.path() + "/corrupt.db";
    QFile f(corrupt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The 4096 bytes hold no SQLite header. Loading still succeeds because the file exists; SQLite
    // reads the header only when a statement needs it, so the failure appears in connection().
    f.write(QByteArray(4096, 'x'));
    f.close();
    GenericDataBase db(corrupt, "QSQLITE");
    MessageCapture capture;
    ASSERT_TRUE(db.loadDataBase());
    EXPECT_FALSE(db.connection());
    EXPECT_FALSE(capture.texts(QtWarningMsg).filter("SQL Error").isEmpty());
}

TEST_F(GenericDataBaseTest, ReadOnlyConnectionLeavesTheFileAsItIs)
{
    const QString file = templateCopy("database.db");
    const QByteArray before = hashOf(file);
    {
        // The inner block destroys the query and then the database before the file is hashed
        // again, so a write made while closing would be noticed too.
        GenericDataBase db(file, "QSQLITE");
        ASSERT_TRUE(db.loadDataBase());
        ASSERT_TRUE(db.connectionReadOnly());
        EXPECT_EQ(db.getVersion(), 1320);
        QSqlQuery query(db.getDataBase());
        EXPECT_FALSE(query.exec("DELETE FROM BDDVersion_table"));
    }
    EXPECT_EQ(hashOf(file), before);
}

TEST_F(GenericDataBaseTest, VersionOfAnEmptyVersionTableIsZero)
{
    GenericDataBase db(templateCopy("database.db"), "QSQLITE");
    ASSERT_TRUE(db.loadDataBase() && db.connection());
    QSqlQuery query(db.getDataBase());
    ASSERT_TRUE(query.exec("DELETE FROM BDDVersion_table"));
    EXPECT_EQ(db.getVersion(), 0);
    ASSERT_TRUE(query.exec("INSERT INTO BDDVersion_table VALUES (1, 10, 0, 0)"));
    // The version is read from the table at each call: the same object gives 0 after the delete
    // and 2000 once the row (1, 10, 0, 0) is there.
    EXPECT_EQ(db.getVersion(), 2000);
}

TEST_F(GenericDataBaseTest, JournalModeIsReadAndSet)
{
    GenericDataBase db(templateCopy("database.db"), "QSQLITE");
    ASSERT_TRUE(db.loadDataBase() && db.connection());
    EXPECT_EQ(db.getJournalMode(), GenericDataBase::JOURNAL_DELETE);
    EXPECT_EQ(db.setJournalMode(GenericDataBase::JOURNAL_WAL), GenericDataBase::JOURNAL_WAL);
    EXPECT_EQ(db.getJournalMode(), GenericDataBase::JOURNAL_WAL);
    // The value 9 lies outside the modes 0 to 5 and must come back as unknown. SQLite can leave
    // WAL only while no other connection has the file open, which holds here.
    EXPECT_EQ(db.setJournalMode(static_cast<GenericDataBase::SQLITE_JOURNAL_MODE>(9)),
              GenericDataBase::JOURNAL_UNKNOWN);
    EXPECT_EQ(db.setJournalMode(GenericDataBase::JOURNAL_DELETE), GenericDataBase::JOURNAL_DELETE);
}

TEST_F(GenericDataBaseTest, JournalModeTextsBothWays)
{
    // The position in the list is the enum value, from DELETE at 0 to OFF at 5, so the order must
    // follow the enum.
    const QStringList names{"DELETE", "TRUNCATE", "PERSIST", "MEMORY", "WAL", "OFF"};
    for (int i = 0; i < names.size(); ++i)
    {
        EXPECT_EQ(GenericDataBase::journalModeToText(i), names.at(i));
        // Lower-case input shows that reading a text ignores case, while "wal2" below shows that
        // the whole word has to match.
        EXPECT_EQ(GenericDataBase::journalModeFromText(names.at(i).toLower()), i);
    }
    EXPECT_EQ(GenericDataBase::journalModeFromText("wal2"), GenericDataBase::JOURNAL_UNKNOWN);
    EXPECT_TRUE(GenericDataBase::journalModeToText(-1).isEmpty());
}

TEST_F(GenericDataBaseTest, DisconnectionClosesAndSignalsOnce)
{
    GenericDataBase db(templateCopy("database.db"), "QSQLITE");
    ASSERT_TRUE(db.loadDataBase() && db.connection());
    db.createQuery(true);
    QSignalSpy removed(&db, &GenericDataBase::sg_removeDB);
    db.disconnection();
    // The second call finds the connection already gone and must not emit the signal again.
    db.disconnection();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(QSqlDatabase::contains("database.db"));
}

TEST(GenericDataBaseBlob, EncodesUtf8AsLowerCaseHex)
{
    EXPECT_EQ(GenericDataBase::encodeBlob("abc"), QByteArray("616263"));
    // The hex digits follow the UTF-8 bytes, not the characters: one "é" is the two bytes c3 and
    // a9, so four digits.
    EXPECT_EQ(GenericDataBase::encodeBlob(QString::fromUtf8("é")), QByteArray("c3a9"));
    // The last text is a null QString. Qt compares null and empty strings as equal, so either
    // result passes.
    for (const QString& text : {QString("abc"), QString::fromUtf8("Ä ö → 中"), QString()})
    {
        EXPECT_EQ(GenericDataBase::decodeBlob(GenericDataBase::encodeBlob(text)), text);
        EXPECT_EQ(GenericDataBase::decodeCompressedBlob(GenericDataBase::encodeCompressedBlob(text)), text);
    }
    // The bytes are 61, 00, 62, 63. Decoding ends at the zero byte, which leaves only "a".
    EXPECT_EQ(GenericDataBase::decodeBlob("61006263"), "a");
}

TEST(GenericDataBaseText, BoundNamesAreReplacedForLogsOnly)
{
    const QString st = "UPDATE T SET a=:val, b=:name WHERE c=:val";
    // Both places of :val are filled by one call. The number 2.0 is written as 2, a QByteArray
    // leaves the statement as it was, and the name has to match in case.
    EXPECT_EQ(replacePlaceholder(st, "val", 12), "UPDATE T SET a=12, b=:name WHERE c=12");
    EXPECT_EQ(replacePlaceholder(st, "val", 2.0), "UPDATE T SET a=2, b=:name WHERE c=2");
    EXPECT_EQ(replacePlaceholder(st, "name", QString("x")), "UPDATE T SET a=:val, b=x WHERE c=:val");
    EXPECT_EQ(replacePlaceholder(st, "val", QByteArray("zz")), st);
    EXPECT_EQ(replacePlaceholder(st, "VAL", 1), st);
}

TEST_F(GenericDataBaseTest, NamedLoadUsesTheGivenConnectionName)
{
    // No file exists at the constructor's path, so the load succeeds only if the path given to
    // loadDataBase takes its place.
    GenericDataBase db(dir.path() + "/x.db", "QSQLITE");
    ASSERT_TRUE(db.loadDataBase(templateCopy("named.db"), "myConnection"));
    EXPECT_EQ(db.getConnectionName(), "myConnection");
    EXPECT_TRUE(QSqlDatabase::contains("myConnection"));
    ASSERT_TRUE(db.connection());
    db.disconnection();
    EXPECT_FALSE(QSqlDatabase::contains("myConnection"));
}

TEST_F(GenericDataBaseTest, BoundValuesAreShownInTheExpandedStatement)
{
    GenericDataBase db(templateCopy("database.db"), "QSQLITE");
    ASSERT_TRUE(db.loadDataBase() && db.connection());
    std::unique_ptr<QSqlQuery> query(db.createQuery(false));
    ASSERT_TRUE(query->prepare("INSERT INTO Tools VALUES(:TLS_ID, :TLS_BLOB)"));
    // The double quotes become part of the bound value, so they are stored in the row too, as the
    // last check shows. The byte array stays a placeholder in the expanded text but is bound all
    // the same.
    bindQuotedValue(*query, ":TLS_ID", "T'1");
    query->bindValue(":TLS_BLOB", QByteArray("00"));
    EXPECT_EQ(getExpandedQuery(*query), "INSERT INTO Tools VALUES(\"T'1\", :TLS_BLOB)");
    ASSERT_TRUE(execQuery(*query, Q_FUNC_INFO));
    QSqlQuery check(db.getDataBase());
    ASSERT_TRUE(check.exec("SELECT TLS_ID FROM Tools") && check.next());
    EXPECT_EQ(check.value(0).toString(), "\"T'1\"");
}
