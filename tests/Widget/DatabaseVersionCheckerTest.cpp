/*
 * Runs DatabaseVersionChecker and s_version on copies of the empty template, each test in its own
 * temporary folder. A test opens copies through the fixture, alters some of them with plain SQL
 * and hands their connections to a checker. compare() returns a code and leaves both structures in
 * the checker; the structure questions and the report are answered from that state, so they come
 * after it. The static calls, such as updateVersion and checkVersion, need no checker and work on
 * one connection.
 */
#include "DatabaseVersionChecker.h"
#include "GenericDataBase.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace
{
class DatabaseVersionCheckerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // An open copy of the template.
    GenericDataBase* open(const QString& name)
    {
        const QString target = dir.path() + "/" + name;
        // QFile::copy never overwrites, so a name serves once per test.
        EXPECT_TRUE(QFile::copy(OVIK_EMPTY_DATABASE, target));
        // The copy takes over the template's permissions; from a read-only template it could not
        // be altered by exec.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        // The fixture owns the database. Growth of the vector moves the unique_ptrs, not the
        // objects, so pointers handed out earlier stay valid.
        dbs.emplace_back(new GenericDataBase(target, "QSQLITE"));
        EXPECT_TRUE(dbs.back()->loadDataBase() && dbs.back()->connection());
        return dbs.back().get();
    }
    static void exec(GenericDataBase* db, const QString& statement)
    {
        QSqlQuery q(db->getDataBase());
        // ASSERT_TRUE leaves only this helper: the calling test fails but runs on.
        ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
    }
    QTemporaryDir dir;
    // Declared after dir and so destroyed before it: the databases go before the folder with their
    // files is removed.
    std::vector<std::unique_ptr<GenericDataBase>> dbs;
};
} // namespace

TEST_F(DatabaseVersionCheckerTest, TwoCopiesOfTheTemplateAreTheSame)
{
    DatabaseVersionChecker checker;
    EXPECT_EQ(checker.compare(open("a.db")->getDataBase(), open("b.db")->getDataBase()), 0);
    EXPECT_TRUE(checker.haveSameStructure());
    EXPECT_EQ(checker.haveSimilarStructure(), DatabaseVersionChecker::STRUCTURE_IDENTICAL);
    EXPECT_EQ(checker.getFirstVersion().toString(), "1.3.2.0");
    EXPECT_EQ(checker.getFirstStructure().keys(), (QStringList{"BDDVersion_table", "Tools"}));
    // Column order, not alphabetical order, which would put TLS_BLOB first.
    EXPECT_EQ(checker.getCommonFields("Tools"), (QStringList{"TLS_ID", "TLS_BLOB"}));
}

TEST_F(DatabaseVersionCheckerTest, ExtraTableOrChangedTableMakesADifferentStructure)
{
    GenericDataBase* a = open("a.db");
    GenericDataBase* b = open("b.db");
    exec(b, "CREATE TABLE Extra (x INTEGER)");
    DatabaseVersionChecker checker;
    checker.compare(a->getDataBase(), b->getDataBase());
    {
        // The inner block ends this capture before the next one starts. A table found on one side
        // only makes the structures differ without a warning.
        MessageCapture capture;
        EXPECT_FALSE(checker.haveSameStructure());
        EXPECT_TRUE(capture.texts(QtWarningMsg).isEmpty());
    }

    GenericDataBase* c = open("c.db");
    exec(c, "DROP TABLE Tools");
    // TLS_ID keeps its name but turns from TEXT to INTEGER. A common field has to match in type
    // too, so only TLS_BLOB is left.
    exec(c, "CREATE TABLE Tools (TLS_ID INTEGER, TLS_BLOB BLOB)");
    MessageCapture capture;
    // The checker is used again, so this comparison has to replace what the first one stored,
    // Extra included.
    checker.compare(a->getDataBase(), c->getDataBase());
    EXPECT_FALSE(checker.haveSameStructure());
    EXPECT_FALSE(capture.texts(QtWarningMsg)
                     .filter("Field not found: firstDB table = Tools, secondDB table = TLS_ID")
                     .isEmpty());
    EXPECT_EQ(checker.haveSimilarStructure(), DatabaseVersionChecker::STRUCTURE_SIMILAR);
    EXPECT_EQ(checker.getCommonFields("Tools"), QStringList{"TLS_BLOB"});
}

TEST_F(DatabaseVersionCheckerTest, FailedTableListIsNeverTheSameStructure)
{
    GenericDataBase* a = open("a.db");
    GenericDataBase* b = open("b.db");
    a->disconnection();
    DatabaseVersionChecker checker;
    EXPECT_EQ(checker.compare(a->getDataBase(), b->getDataBase()), DatabaseVersionChecker::TABLE_LIST_FAILED);
    EXPECT_TRUE(checker.getFirstStructure().isEmpty());
    // The second database is readable, yet its structure stays empty as well. Two empty structures
    // are equal, so haveSameStructure() must answer false for a failed listing.
    EXPECT_TRUE(checker.getSecondStructure().isEmpty());
    EXPECT_FALSE(checker.haveSameStructure());
}

TEST_F(DatabaseVersionCheckerTest, VersionsAreComparedAndWritten)
{
    GenericDataBase* a = open("a.db");
    GenericDataBase* b = open("b.db");
    ASSERT_TRUE(DatabaseVersionChecker::updateVersion(b->getDataBase(), s_version("1.10.0.0")));
    DatabaseVersionChecker checker;
    EXPECT_EQ(checker.compare(a->getDataBase(), b->getDataBase()),
              DatabaseVersionChecker::VERSION_FIRST_LOWER);
    EXPECT_EQ(checker.compare(b->getDataBase(), a->getDataBase()),
              DatabaseVersionChecker::VERSION_FIRST_GREATER);
    exec(a, "DROP TABLE BDDVersion_table");
    EXPECT_EQ(checker.compare(a->getDataBase(), b->getDataBase()),
              DatabaseVersionChecker::VERSION_FIRST_FAILED);
    EXPECT_EQ(checker.compare(b->getDataBase(), a->getDataBase()),
              DatabaseVersionChecker::VERSION_SECOND_FAILED);
    // One connection on both sides, its version table dropped above, gives the code for a double
    // failure.
    EXPECT_EQ(checker.compare(a->getDataBase(), a->getDataBase()),
              DatabaseVersionChecker::VERSION_BOTH_FAILED);
}

TEST_F(DatabaseVersionCheckerTest, CheckVersionAgainstText)
{
    GenericDataBase* a = open("a.db");
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {{"1.3.2.0", 10}, {"1.3.10.0", 7}, {"1.2.9.9", 6}, {"1.3", 2}, {"1.3.2.0.0", 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(DatabaseVersionChecker::checkVersion(a->getDataBase(), c.text), c.expected) << c.text;
    }
    exec(a, "DELETE FROM BDDVersion_table");
    // Starts at another value to show the reset: with the table there but no row, getDBVersion()
    // succeeds and leaves a null 0.0.0.0.
    s_version v("9.9.9.9");
    EXPECT_TRUE(DatabaseVersionChecker::getDBVersion(a->getDataBase(), v));
    EXPECT_TRUE(v.bIsNull);
    EXPECT_EQ(v.toString(), "0.0.0.0");
    EXPECT_EQ(DatabaseVersionChecker::checkVersion(a->getDataBase(), "1.3.2.0"), 1);
    EXPECT_TRUE(DatabaseVersionChecker::doesTableExist(a->getDataBase(), "Tools"));
    // Pasted unescaped into a query's condition, this name would match whatever tables exist.
    EXPECT_FALSE(DatabaseVersionChecker::doesTableExist(a->getDataBase(), "Tools' OR '1'='1"));
}

TEST(s_version, ParsesAndComparesDigitsAsNumbers)
{
    EXPECT_TRUE(s_version("1.10.0.0") > s_version("1.9.9.9"));
    EXPECT_TRUE(s_version("1.3.2.0") == s_version("1.3.2.0"));
    s_version v;
    EXPECT_TRUE(v.bIsNull);
    EXPECT_TRUE(v == s_version("0.0.0.0")); // equality ignores the null flag
    EXPECT_FALSE(v.fromString("1.2.3"));
    EXPECT_TRUE(v.bIsNull);
    EXPECT_TRUE(v.fromString("1.x.-1.4"));
    // -1 reads back as 4294967295, its value in 32 unsigned bits.
    EXPECT_EQ(v.toString(), "1.0.4294967295.4");
    MessageCapture capture;
    s_version bad("1..2");
    EXPECT_TRUE(bad.bIsNull);
    EXPECT_FALSE(capture.texts(QtCriticalMsg).filter("unable to decode version : ").isEmpty());
}

TEST_F(DatabaseVersionCheckerTest, ReportListsBothStructuresSideBySide)
{
    GenericDataBase* a = open("a.db");
    GenericDataBase* b = open("b.db");
    exec(a, "CREATE TABLE Alpha (x INTEGER)");
    exec(b, "DROP TABLE Tools");
    exec(b, "CREATE TABLE Tools (TLS_ID TEXT, OTHER TEXT)");
    exec(b, "CREATE TABLE Zeta (z REAL)");
    DatabaseVersionChecker checker;
    checker.compare(a->getDataBase(), b->getDataBase());
    // Seven columns, three a side around an empty one; a side lacking the table or field stays
    // blank. In Tools the shared field comes first, then the one only the first database has, then
    // the second's. A column declared REAL is reported as DOUBLE.
    const QString expected =
        "First database Tables;First database Attributes;type;;Second database Tables;"
        "Second database Attributes;type\n"
        ";;;;;;\n"
        "Alpha;x;INTEGER;;;;\n"
        ";;;;;;\n"
        "BDDVersion_table;vers_firstDigit;INTEGER;;BDDVersion_table;vers_firstDigit;INTEGER\n"
        "BDDVersion_table;vers_secondDigit;INTEGER;;BDDVersion_table;vers_secondDigit;INTEGER\n"
        "BDDVersion_table;vers_thirdDigit;INTEGER;;BDDVersion_table;vers_thirdDigit;INTEGER\n"
        "BDDVersion_table;vers_fourthDigit;INTEGER;;BDDVersion_table;vers_fourthDigit;INTEGER\n"
        ";;;;;;\n"
        "Tools;TLS_ID;TEXT;;Tools;TLS_ID;TEXT\n"
        "Tools;TLS_BLOB;BLOB;;;;\n"
        ";;;;Tools;OTHER;TEXT\n"
        ";;;;Zeta;z;DOUBLE\n";
    EXPECT_EQ(checker.getComparisonReport(), expected);

    const QString reportFile = dir.path() + "/report.csv";
    checker.writeComparisonReport(reportFile);
    QFile f(reportFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(f.readAll());
    // The file is compared up to the Zeta row and at its end; what stands between is left open.
    EXPECT_TRUE(written.startsWith(expected.left(expected.indexOf(";;;;Zeta"))));
    EXPECT_TRUE(written.endsWith(";;;;Zeta;z;DOUBLE\n"));
}

TEST_F(DatabaseVersionCheckerTest, CandidateFileIsCheckedWithoutBeingChanged)
{
    GenericDataBase* current = open("current.db");
    open("good.db")->disconnection();
    GenericDataBase* other = open("other.db");
    exec(other, "CREATE TABLE Extra (x INTEGER)");
    other->disconnection();
    const QString corrupt = dir.path() + "/corrupt.db";
    {
        // The block closes the file, so its bytes are on disk before they are hashed.
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const auto hashOf = [](const QString& file)
    {
        QFile f(file);
        // For missing.db the open fails and the hash is that of no bytes.
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    // other.db gives 0 like good.db, as its version is the same: the extra table shows only in
    // haveSameStructure(). An unreadable file and an absent one both give 4.
    const struct
    {
        const char* name;
        int result;
        bool same;
    } cases[] = {
        {"good.db", 0, true}, {"other.db", 0, false}, {"corrupt.db", 4, false}, {"missing.db", 4, false}};
    for (const auto& c : cases)
    {
        const QString file = dir.path() + "/" + c.name;
        const QByteArray before = hashOf(file);
        DatabaseVersionChecker checker;
        EXPECT_EQ(checker.compareWithFile(current->getDataBase(), file), c.result) << c.name;
        EXPECT_EQ(checker.haveSameStructure(), c.same) << c.name;
        EXPECT_EQ(hashOf(file), before) << c.name;
        // The check must leave no connection registered under the file's name.
        EXPECT_FALSE(QSqlDatabase::contains(c.name)) << c.name;
    }
}
