// Listing the identifiers of a tool database of 10,000 tools: through ToolDatabase
// (its kept query on the Qt connection) and, as the baseline, through a plain SQLite
// statement on the same file. The ratio of the two is printed at the end.
#include "GenericDataBase.h"
#include "ToolDatabase.h"

#include "../RatioReporter.h"
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace
{
const int s_toolCount = 10000;

// A copy of the empty template filled with s_toolCount tools in one transaction.
QString makeDatabase(const QTemporaryDir& dir)
{
    const QString file = dir.path() + "/database.db";
    if (!QFile::copy(OVIK_EMPTY_DATABASE, file))
    {
        return QString();
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    bool bOk = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "benchFill");
        db.setDatabaseName(file);
        bOk = db.open() && db.transaction();
        QSqlQuery insert(db);
        bOk = bOk && insert.prepare("INSERT INTO Tools VALUES(?, ?)");
        const QByteArray blob = GenericDataBase::encodeBlob(QString(2000, 'x'));
        for (int i = 0; bOk && i < s_toolCount; ++i)
        {
            insert.bindValue(0, QString("T%1").arg(i, 6, 10, QChar('0')));
            insert.bindValue(1, blob);
            bOk = insert.exec();
        }
        bOk = bOk && db.commit();
    }
    QSqlDatabase::removeDatabase("benchFill");
    return bOk ? file : QString();
}

struct Fixture
{
    QTemporaryDir dir;
    QString file = makeDatabase(dir);
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void ToolDatabaseList(benchmark::State& state)
{
    const QString file = fixture().file;
    ToolDatabase* db = ToolDatabase::Instance(file);
    if (file.isEmpty() || !db->load(file))
    {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state)
    {
        const QStringList ids = db->getToolListID();
        if (ids.size() != s_toolCount)
        {
            state.SkipWithError("wrong row count");
            break;
        }
        benchmark::DoNotOptimize(ids.size());
    }
    ToolDatabase::deleteInstance();
}
BENCHMARK(ToolDatabaseList)->Unit(benchmark::kMillisecond);

void PlainSqliteList(benchmark::State& state)
{
    const QByteArray file = QFile::encodeName(fixture().file);
    sqlite3* db = nullptr;
    if (file.isEmpty() || sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT TLS_ID FROM Tools", -1, &stmt, nullptr);
        QStringList ids;
        while (sqlite3_step(stmt) == SQLITE_ROW)
        {
            ids.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                         sqlite3_column_bytes(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        if (ids.size() != s_toolCount)
        {
            state.SkipWithError("wrong row count");
            break;
        }
        benchmark::DoNotOptimize(ids.size());
    }
    sqlite3_close(db);
}
BENCHMARK(PlainSqliteList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio(
        "ToolDatabaseList", "PlainSqliteList",
        (std::string("tool database list / plain SQLite list of ") + std::to_string(s_toolCount) + " tools")
            .c_str());
    benchmark::Shutdown();
    return reporter.exitStatus();
}
