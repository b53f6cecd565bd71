// The tool database file a user opens (Load Database), opened as the program
// opens it: compared with the database in use on a read-only connection, then
// loaded; or, at start, loaded alone. The input makes the file: its lines are an
// SQL script that SQLite runs on a new file (so that the fuzzer explores schemas:
// tables or columns missing, other types, views, triggers, a version row that
// lies, huge blobs, other page sizes or journal modes), except lines
//   @patch <offset> <hex bytes>
// which overwrite bytes of the file once it is made (damage). The script cannot
// reach another file (no ATTACH, no VACUUM INTO) and runs a bounded number of steps.
// A file the program refuses comes with its message and is left exactly as it
// was, nothing beside it either (but SQLite's own files of a file in write-ahead
// log mode); the database in use stays in use. A file it
// loads lists its tools and gives each stored document back.
#include "DatabaseVersionChecker.h"
#include "QtHarness.h"
#include "ToolDatabase.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// No other file: the script may not attach one (VACUUM INTO attaches too), nor move
// SQLite's own files.
int authorize(void*, int action, const char* first, const char*, const char*, const char*)
{
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH)
        return SQLITE_DENY;
    if (action == SQLITE_PRAGMA && first != nullptr &&
        (sqlite3_stricmp(first, "temp_store_directory") == 0 ||
         sqlite3_stricmp(first, "data_store_directory") == 0))
        return SQLITE_DENY;
    return SQLITE_OK;
}

int stopLongScripts(void* steps)
{
    return ++*static_cast<int*>(steps) > 2000 ? 1 : 0;
}

// Runs the script on a new file at `path`; false when the file cannot be made.
bool makeDatabase(const QString& path, const QByteArray& script)
{
    QFile::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return false;
    }
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 32 * 1024 * 1024);
    sqlite3_set_authorizer(db, authorize, nullptr);
    int steps = 0;
    // Called every thousand virtual machine steps: two million steps in all.
    sqlite3_progress_handler(db, 1000, stopLongScripts, &steps);
    sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr);
    return sqlite3_close(db) == SQLITE_OK;
}

// The file and everything beside it, by name and content; but for the index and log
// files that SQLite itself keeps beside a file in write-ahead log mode (bytes 18 and
// 19 of its header are 2), which any reader of such a file leaves there.
QList<QPair<QString, QByteArray>> folderState(const QString& folder)
{
    const QByteArray header = fuzzqt::readFile(folder + "/candidate.db").left(20);
    const bool bWriteAheadLog = header.size() == 20 && header.at(18) == 2 && header.at(19) == 2;
    QList<QPair<QString, QByteArray>> state;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
    {
        if (bWriteAheadLog && (name == "candidate.db-shm" || name == "candidate.db-wal"))
            continue;
        state.append({name, QCryptographicHash::hash(fuzzqt::readFile(folder + "/" + name),
                                                     QCryptographicHash::Sha1)});
    }
    return state;
}

QString& basePath()
{
    static QString path;
    return path;
}

// What the program does with a database it has loaded: its tool list and each document.
void readTools(ToolDatabase& database)
{
    const QStringList ids = database.getToolListID();
    for (int i = 0; i < ids.size() && i < 64; ++i)
    {
        database.toolExists(ids.at(i));
        database.getToolBlob(ids.at(i));
    }
}

void checkRefused(ToolDatabase& database, const QString& why, const QString& folder,
                  const QList<QPair<QString, QByteArray>>& before, const QString& inUse)
{
    const auto after = folderState(folder);
    if (why.isEmpty() || after != before || database.getDataBaseFileName() != inUse)
    {
        std::fprintf(stderr, "refused (%s), in use %s:\n", qPrintable(why),
                     qPrintable(database.getDataBaseFileName()));
        for (const auto& file : before)
            std::fprintf(stderr, "  before %s %s\n", qPrintable(file.first), file.second.toHex().constData());
        for (const auto& file : after)
            std::fprintf(stderr, "  after  %s %s\n", qPrintable(file.first), file.second.toHex().constData());
        abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("tool_database");
    // The database in use: the program's empty database, as its build makes it.
    QDir().mkpath(fuzzqt::scratch() + "/base");
    basePath() = fuzzqt::scratch() + "/base/database.db";
    if (!makeDatabase(basePath(), fuzzqt::readFile(OVIK_EMPTY_DATABASE_SQL)))
        abort();
    ToolDatabase* database = ToolDatabase::Instance(basePath());
    if (database == nullptr || !database->load(basePath()))
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray script;
    QList<QPair<int, QByteArray>> patches;
    for (const QByteArray& line : QByteArray(reinterpret_cast<const char*>(data), int(size)).split('\n'))
    {
        if (line.startsWith("@patch "))
        {
            const QList<QByteArray> fields = line.mid(7).split(' ');
            bool ok = false;
            const int offset = fields.value(0).toInt(&ok);
            if (ok && offset >= 0)
                patches.append({offset, QByteArray::fromHex(fields.value(1))});
        }
        else
        {
            script += line + '\n';
        }
    }
    const QString folder = fuzzqt::scratch() + "/open";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = folder + "/candidate.db";
    if (!makeDatabase(path, script))
        return 0;
    QByteArray bytes = fuzzqt::readFile(path);
    for (const auto& patch : patches)
    {
        if (patch.first < bytes.size())
            bytes.replace(patch.first, qMin(patch.second.size(), bytes.size() - patch.first), patch.second);
    }
    fuzzqt::writeFile(path, bytes);

    ToolDatabase& database = *ToolDatabase::Instance();
    const auto before = folderState(folder);

    // Load Database (MainWindow::onLoadDatabase).
    DatabaseVersionChecker checker;
    if (checker.compareWithFile(database.getDataBase(), path) == DatabaseVersionChecker::TABLE_LIST_FAILED)
    {
        checkRefused(database, "cannot be read", folder, before, basePath());
    }
    else if (!checker.haveSameStructure())
    {
        checkRefused(database, "not the tables", folder, before, basePath());
        checker.getComparisonReport();
    }
    else if (!database.load(path))
    {
        checkRefused(database, database.lastError(), folder, before, basePath());
    }
    else
    {
        if (database.getDataBaseFileName() != path || !database.lastError().isEmpty())
            abort();
        readTools(database);
    }
    readTools(database);
    if (database.getDataBaseFileName() != basePath() && !database.load(basePath()))
        abort();

    // At start (OVikConfigApp::initApplication): the file loaded alone.
    fuzzqt::writeFile(path, bytes);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (name != "candidate.db")
            QFile::remove(folder + "/" + name);
    const auto fresh = folderState(folder);
    if (!database.load(path))
        checkRefused(database, database.lastError(), folder, fresh, basePath());
    else
        readTools(database);
    if (database.getDataBaseFileName() != basePath() && !database.load(basePath()))
        abort();
    return 0;
}
