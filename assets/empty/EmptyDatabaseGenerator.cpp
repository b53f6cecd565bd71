// Builds an SQLite file from an SQL text: ovik_empty_database <sql file> <database file>.
// Statements end with ";"; lines starting with "--" are comments. An existing output is
// replaced; on any failure the output is removed and the exit code is 1.
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace
{
// A non-empty sOutput is deleted, so callers pass an empty string while an existing file must
// stay. Returns the exit code 1.
int fail(const QString& sText, const QString& sOutput)
{
    std::fprintf(stderr, "ovik_empty_database: %s\n", qPrintable(sText));
    if (!sOutput.isEmpty())
    {
        QFile::remove(sOutput);
    }
    return 1;
}

// Comment lines go before the split, so a ";" in them ends nothing: "-- a;" followed by "CREATE
// x;" gives just "CREATE x". Every other ";" separates, even inside quotes, so the SQL text must
// not use it there.
QStringList statementsOf(const QString& sText)
{
    QString sCode;
    for (const QString& sLine : sText.split('\n'))
    {
        if (!sLine.trimmed().startsWith("--"))
        {
            sCode += sLine + '\n';
        }
    }
    QStringList statements;
    for (const QString& sPart : sCode.split(';'))
    {
        if (!sPart.trimmed().isEmpty())
        {
            statements.append(sPart.trimmed());
        }
    }
    return statements;
}

int build(const QString& sSqlFile, const QString& sOutput)
{
    QFile sql(sSqlFile);
    if (!sql.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return fail("cannot read " + sSqlFile, QString());
    }
    // The SQL is read completely before the old output is removed, so an unreadable input leaves
    // that file in place.
    const QStringList statements = statementsOf(QString::fromUtf8(sql.readAll()));
    if (QFile::exists(sOutput) && !QFile::remove(sOutput))
    {
        return fail("cannot replace " + sOutput, QString());
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "generator");
    db.setDatabaseName(sOutput);
    if (!db.open())
    {
        return fail("cannot create " + sOutput + ": " + db.lastError().text(), sOutput);
    }
    QSqlQuery query(db);
    for (const QString& sStatement : statements)
    {
        if (!query.exec(sStatement))
        {
            // The error text is taken before the connection closes, and the connection closes
            // before fail deletes its file.
            const QString sError = query.lastError().text();
            db.close();
            return fail(sStatement + ": " + sError, sOutput);
        }
    }
    query.finish();
    db.close();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
    {
        return fail("usage: ovik_empty_database <sql file> <database file>", QString());
    }
    const int iResult = build(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection being removed; those were locals
    // of build and are gone by now.
    QSqlDatabase::removeDatabase("generator");
    return iResult;
}
