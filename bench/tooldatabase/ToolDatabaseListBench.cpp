// Listing the identifiers of a tool database of 10,000 tools: through ToolDatabase
// (its kept query on the Qt connection) and, as the baseline, through a plain SQLite
// statement on the same file. Both run in repetitions that take turns; the ratio of their
// medians and the spread of the ratios of the repetitions are printed at the end. A list
// that is not the identifiers inserted, in the order SQLite returns its rows, is an error.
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
#include <vector>

namespace
{
const int s_toolCount = 10000;

QString toolId(int i)
{
    return QString("T%1").arg(i, 6, 10, QChar('0'));
}

// The tool inserted i-th: the tools go in in a fixed shuffle, so that the order of the
// rows as SQLite returns them is not the order of insertion.
int insertedTool(int i)
{
    return static_cast<int>((static_cast<long long>(i) * 7919) % s_toolCount);
}

// Every identifier of the file, in the order SQLite returns the rows of the list's
// statement: read once with the library's own calls, outside any timed loop.
QStringList rowsAsReturned(const QString& file)
{
    QStringList ids;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT TLS_ID FROM Tools", -1, &stmt, nullptr) == SQLITE_OK)
    {
        while (sqlite3_step(stmt) == SQLITE_ROW)
        {
            ids.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                         sqlite3_column_bytes(stmt, 0)));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ids;
}

// Where the identifiers listed differ from those inserted, or their order from the order
// SQLite returns them; empty when they are the same.
std::string differenceFromInserted(const QStringList& ids, const QStringList& expectedOrder)
{
    if (ids.size() != s_toolCount)
    {
        return std::to_string(ids.size()) + " identifiers listed, " + std::to_string(s_toolCount) +
               " inserted";
    }
    QStringList sorted = expectedOrder;
    sorted.sort();
    for (int i = 0; i < s_toolCount; ++i)
    {
        if (sorted.value(i) != toolId(i))
        {
            return "the file's identifier " + std::to_string(i) + " is \"" + sorted.value(i).toStdString() +
                   "\", \"" + toolId(i).toStdString() + "\" was inserted";
        }
    }
    for (int i = 0; i < s_toolCount; ++i)
    {
        if (ids[i] != expectedOrder[i])
        {
            return "identifier " + std::to_string(i) + " listed is \"" + ids[i].toStdString() +
                   "\", SQLite returns \"" + expectedOrder[i].toStdString() + "\"";
        }
    }
    return std::string();
}

void checkList(benchmark::State& state, const QStringList& ids, const QString& file)
{
    const QStringList expectedOrder = rowsAsReturned(file);
    const std::string difference = differenceFromInserted(ids, expectedOrder);
    if (!state.error_occurred() && !difference.empty())
    {
        state.SkipWithError(("the list is not the tools inserted: " + difference).c_str());
    }
}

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
            insert.bindValue(0, toolId(insertedTool(i)));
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
    QStringList ids;
    for (auto _ : state)
    {
        ids = db->getToolListID();
        benchmark::DoNotOptimize(ids.size());
    }
    checkList(state, ids, file);
    ToolDatabase::deleteInstance();
}
BENCHMARK(ToolDatabaseList)->Unit(benchmark::kMillisecond)->Repetitions(9);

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
    QStringList ids;
    for (auto _ : state)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT TLS_ID FROM Tools", -1, &stmt, nullptr);
        ids = QStringList();
        while (sqlite3_step(stmt) == SQLITE_ROW)
        {
            ids.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                         sqlite3_column_bytes(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(ids.size());
    }
    checkList(state, ids, fixture().file);
    sqlite3_close(db);
}
BENCHMARK(PlainSqliteList)->Unit(benchmark::kMillisecond)->Repetitions(9);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The two take turns, so that a busy machine weighs on both alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int benchArgc = static_cast<int>(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatioSpread(
        "ToolDatabaseList/repeats:9", "PlainSqliteList/repeats:9",
        (std::string("tool database list / plain SQLite list of ") + std::to_string(s_toolCount) + " tools")
            .c_str());
    benchmark::Shutdown();
    return reporter.exitStatus();
}
