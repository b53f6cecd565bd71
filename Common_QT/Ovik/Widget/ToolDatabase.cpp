/*
 * Reads and changes the tool rows of one SQLite file through a GenericDataBase that a successful
 * load exchanges for a new one. A load resolves a writable path, looks at the file on a read-only
 * probe, opens a second connection and swaps it in last, so a failure at any step leaves
 * m_pDataBase as it was. Each row change takes its own query from queryForChange, prepares and
 * binds it, and hands it to runChange, which executes it and then copies the file to its backup.
 * Refused loads leave their reason in m_sLastError.
 */
#include "ToolDatabase.h"

#include "AppFolder.h"
#include "GenericDataBase.h"
#include "ShortFuncInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QtDebug>

#include <sqlite3.h>

#include <utility>

ToolDatabase* ToolDatabase::s_pInstance = nullptr;

namespace
{
const char* const s_driver = "QSQLITE";

// A stored document is lower-case hex text of even length.
bool isHexText(const QByteArray& blob)
{
    // Each byte takes two digits, so "4a6f" passes and "4a6" is refused before its characters are
    // looked at. Capital digits pass too, and so does an empty value, which getToolBlob then
    // decodes like any other.
    if (blob.size() % 2 != 0)
    {
        return false;
    }
    for (char c : blob)
    {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
        {
            return false;
        }
    }
    return true;
}

// The open SQLite connection under a Qt connection, or null (another driver, closed).
sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QSqlDriver* pDriver = db.isOpen() ? db.driver() : nullptr;
    const QVariant handle = pDriver != nullptr ? pDriver->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
    {
        return nullptr;
    }
    // The variant holds the pointer itself, so its data is the address of an sqlite3*, hence the
    // extra dereference. The handle still belongs to the Qt connection: use it while that is open
    // and do not close it here.
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Reads every identifier with one statement on the connection's own SQLite handle: the
// driver's row cache and its UTF-16 copy of each value cost as much as the rows do.
// False, with nothing read, when the handle cannot run it.
bool readToolIdsDirectly(const QSqlDatabase& db, QStringList& ids)
{
    sqlite3* pHandle = sqliteHandle(db);
    sqlite3_stmt* pStatement = nullptr;
    if (pHandle == nullptr ||
        sqlite3_prepare_v2(pHandle, "SELECT TLS_ID FROM Tools", -1, &pStatement, nullptr) != SQLITE_OK)
    {
        // Finalizing a null statement does nothing, so this one branch serves both a missing
        // handle and a statement that did not compile.
        sqlite3_finalize(pStatement);
        return false;
    }
    QStringList rows;
    int iStep = SQLITE_ROW;
    while ((iStep = sqlite3_step(pStatement)) == SQLITE_ROW)
    {
        // SQLite's text pointer lasts only until the next step, and fromUtf8 copies the bytes
        // before that. The explicit length keeps an identifier with a zero byte whole; a NULL
        // identifier becomes a null string.
        rows.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 0)),
                                      sqlite3_column_bytes(pStatement, 0)));
    }
    sqlite3_finalize(pStatement);
    // The loop also ends on an error, for example a locked or damaged file. The rows read so far
    // are dropped then and ids stays untouched, so the caller can start again through the driver.
    if (iStep != SQLITE_DONE)
    {
        return false;
    }
    ids = std::move(rows);
    return true;
}

// Compares number, order and exact spelling of the columns. A missing table gives an empty record,
// so its count of 0 already differs. The order matters because addToolID inserts its values by
// position.
bool hasColumns(const QSqlDatabase& db, const QString& sTable, const QStringList& columns)
{
    const QSqlRecord record = db.record(sTable);
    if (record.count() != columns.size())
    {
        return false;
    }
    for (int i = 0; i < columns.size(); ++i)
    {
        if (record.fieldName(i) != columns.at(i))
        {
            return false;
        }
    }
    return true;
}
} // namespace

ToolDatabase* ToolDatabase::Instance()
{
    return Instance(QString());
}

// The file name counts only when no instance exists; later calls return the existing object
// whatever name they pass. To change the file of a living instance, use load.
ToolDatabase* ToolDatabase::Instance(const QString& sFileName)
{
    if (!s_pInstance)
    {
        s_pInstance = new ToolDatabase(sFileName);
    }
    return s_pInstance;
}

// Pointers obtained from Instance are invalid afterwards. Clearing s_pInstance lets the next
// Instance call build a new object and makes a second call here harmless, since deleting null does
// nothing.
void ToolDatabase::deleteInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

QString ToolDatabase::backupFileNameFor(const QString& sDataBaseFileName)
{
    QString sBase = sDataBaseFileName;
    // The ending is matched in any case and comes out in lower case: "Tools.DB" gives
    // "Tools_backup.db". Another ending stays in the name: "tools.dat" gives
    // "tools.dat_backup.db".
    if (sBase.endsWith(".db", Qt::CaseInsensitive))
    {
        sBase.chop(3);
    }
    return sBase + "_backup.db";
}

// An empty name, as passed by Instance() without arguments, selects base/database.db under the
// application folder.
ToolDatabase::ToolDatabase(const QString& sFileName)
    : QObject(nullptr),
      m_pDataBase(new GenericDataBase(
          sFileName.isEmpty() ? AppFolder::path() + "/base/database.db" : sFileName, s_driver))
{
}

ToolDatabase::~ToolDatabase()
{
    delete m_pDataBase;
}

// Checks names of tables and columns, not their content; sWhy is written only when the answer is
// false.
bool ToolDatabase::hasToolTables(const QSqlDatabase& db, QString& sWhy)
{
    if (!hasColumns(db, "Tools", {"TLS_ID", "TLS_BLOB"}))
    {
        sWhy = "no table Tools with the columns TLS_ID, TLS_BLOB";
        return false;
    }
    if (!hasColumns(db, "BDDVersion_table",
                    {"vers_firstDigit", "vers_secondDigit", "vers_thirdDigit", "vers_fourthDigit"}))
    {
        sWhy = "no version table BDDVersion_table";
        return false;
    }
    return true;
}

bool ToolDatabase::inspect(const QString& sPath, QString& sWhy)
{
    GenericDataBase probe(sPath, s_driver);
    // The lambda writes into the caller's string by reference. The connection ends with the local
    // probe, so it cannot outlive that string.
    connect(&probe, &GenericDataBase::onError, this, [&sWhy](int, const QString& sText) { sWhy = sText; });
    bool bOk = probe.loadDataBase() && probe.connectionReadOnly();
    m_bLastLoadFoundDamage = !bOk && isDamage(probe.lastOpenError());
    if (bOk)
    {
        // The query lives inside this block so that it is gone before the probe's connection is
        // closed below.
        QSqlQuery query(probe.getDataBase());
        // The first read of the file: SQLite says here what it is not.
        if (!query.exec("SELECT name FROM sqlite_master"))
        {
            const QSqlError error = query.lastError();
            sWhy = error.databaseText().isEmpty() ? error.text() : error.databaseText();
            m_bLastLoadFoundDamage = isDamage(error);
            bOk = false;
        }
        else
        {
            bOk = hasToolTables(probe.getDataBase(), sWhy);
        }
    }
    probe.closeDataBase();
    return bOk;
}

bool ToolDatabase::isDamage(const QSqlError& error)
{
    // SQLite's primary codes: SQLITE_CORRUPT 11, SQLITE_NOTADB 26.
    bool bNumber = false;
    // SQLite's extended codes keep the primary code in the low byte: 267 & 0xff is 11, which
    // counts as corrupt. An empty or non-numeric code leaves bNumber false and is not taken for
    // damage.
    const int iCode = error.nativeErrorCode().toInt(&bNumber) & 0xff;
    return bNumber && (iCode == 11 || iCode == 26);
}

bool ToolDatabase::load(const QString& sFileName)
{
    // Cleared first, because the refusal for an unwritable folder returns before inspect sets it
    // again.
    m_bLastLoadFoundDamage = false;
    // The file is opened for writing: in a protected application folder that is its
    // per-user copy.
    const QString sPath = AppFolder::resolveForUpdate(sFileName);
    if (sPath.isEmpty())
    {
        const QString sCopyFolder = QFileInfo(AppFolder::virtualCopyOf(sFileName)).absolutePath();
        const QString sFolder = QFileInfo(sFileName).absolutePath();
        return refuse(Q_FUNC_INFO, sFileName,
                      "its folder cannot be written and no copy of it for this user could be made in " +
                          QDir::toNativeSeparators(sCopyFolder) + ".\nTo start the program, make " +
                          QDir::toNativeSeparators(sFolder) +
                          " writable for this user, or run it from a copy of " +
                          QDir::toNativeSeparators(AppFolder::path()) + " that this user can write.");
    }
    QString sWhy;
    if (!inspect(sPath, sWhy))
    {
        return refuse(Q_FUNC_INFO, sPath, sWhy);
    }
    // The candidate is opened while the current database stays untouched, so there is something to
    // fall back on until the swap.
    auto* pCandidate = new GenericDataBase(sPath, s_driver);
    connect(pCandidate, &GenericDataBase::onError, this,
            [&sWhy](int, const QString& sText) { sWhy = sText; });
    const bool bOk = pCandidate->loadDataBase() && pCandidate->connection();
    // Covers an opening that failed without an error signal bringing a text.
    if (!bOk && sWhy.isEmpty())
    {
        sWhy = "the file could not be prepared (not a database, damaged or read-only)";
    }
    if (!bOk)
    {
        // The error is read before the candidate is closed and deleted; its queries are released
        // before its connection.
        m_bLastLoadFoundDamage = isDamage(pCandidate->lastOpenError());
        pCandidate->clearQueries();
        pCandidate->closeDataBase();
        delete pCandidate;
        return refuse(Q_FUNC_INFO, sPath, sWhy);
    }
    // The lambda refers to sWhy, a local of this method. Left connected, an error signalled after
    // the return would write to a string that no longer exists.
    disconnect(pCandidate, nullptr, this, nullptr);
    m_sLastError.clear();
    delete m_pDataBase;
    m_pDataBase = pCandidate;
    return true;
}

// Returns false in every case so that load can report and leave in one statement. The log asks
// isOpen and not just for the pointer, because the constructor creates the object before any load.
bool ToolDatabase::refuse(const char* pSignature, const QString& sFileName, const QString& sWhy)
{
    m_sLastError = QString("cannot use %1 : %2").arg(sFileName, sWhy);
    const bool bInUse = m_pDataBase != nullptr && m_pDataBase->getDataBase().isOpen();
    qCritical().noquote() << shortFuncInfo(pSignature) << m_sLastError
                          << (bInUse ? "; the database in use is kept" : "; no database is in use");
    return false;
}

// Closes and reopens the same object, so unlike load it has no inspection and no earlier database
// to keep when opening fails. Queries are released before the connection they use.
bool ToolDatabase::reload()
{
    if (!m_pDataBase)
    {
        return false;
    }
    m_pDataBase->clearQueries();
    m_pDataBase->closeDataBase();
    return m_pDataBase->loadDataBase();
}

bool ToolDatabase::connectDataBase()
{
    return m_pDataBase && m_pDataBase->connection();
}

QSqlDatabase& ToolDatabase::getDataBase()
{
    return m_pDataBase->getDataBase();
}

QSqlDatabase ToolDatabase::getDataBaseHandle()
{
    // Returns a copy, which in Qt still refers to the same connection and not to a second one.
    return m_pDataBase->getDataBase();
}

QSqlQuery* ToolDatabase::createQuery()
{
    return m_pDataBase ? m_pDataBase->createQuery(true) : nullptr;
}

QSqlTableModel* ToolDatabase::createTableModel()
{
    return m_pDataBase ? m_pDataBase->createTableModel() : nullptr;
}

QString ToolDatabase::getDataBaseFileName() const
{
    return m_pDataBase ? m_pDataBase->getDataBaseFileName() : QString();
}

std::unique_ptr<QSqlQuery> ToolDatabase::createRowQuery()
{
    // Passing false leaves the query to the caller, here the unique_ptr; without a database object
    // the pointer is empty and callers must test it.
    return std::unique_ptr<QSqlQuery>(m_pDataBase ? m_pDataBase->createQuery(false) : nullptr);
}

std::unique_ptr<QSqlQuery> ToolDatabase::queryForChange()
{
    std::unique_ptr<QSqlQuery> pQuery = createRowQuery();
    if (!pQuery)
    {
        reportAssert("false", __FILE__, __LINE__);
        backup();
    }
    return pQuery;
}

bool ToolDatabase::runChange(QSqlQuery* pQuery, const char* pSignature, bool bNeedsRow)
{
    if (!pQuery->exec())
    {
        // A failed statement refreshes the backup too, but its outcome does not alter the answer,
        // which is false either way.
        logSqlError(QtDebugMsg, pSignature, *pQuery);
        backup();
        return false;
    }
    // Deleting an unknown identifier executes without error yet affects 0 rows, so with bNeedsRow
    // it answers false. An insert passes false, since its execution alone decides.
    const bool bChanged = !bNeedsRow || pQuery->numRowsAffected() > 0;
    if (!bChanged)
    {
        qDebug().noquote() << shortFuncInfo(pSignature) << "no tool row matched" << getExpandedQuery(*pQuery);
    }
    // Releases the statement before backup copies the file. The affected rows and the logged query
    // text are read ahead of this.
    pQuery->finish();
    if (!backup())
    {
        qWarning().noquote() << shortFuncInfo(pSignature) << "the change is stored but its backup failed";
    }
    return bChanged;
}

// The count query yields one row even for an unknown identifier, with the value 0. A lookup that
// fails is logged and answers false as well.
bool ToolDatabase::toolExists(const QString& sToolID)
{
    const std::unique_ptr<QSqlQuery> pQuery = createRowQuery();
    if (!pQuery)
    {
        reportAssert("false", __FILE__, __LINE__);
        return false;
    }
    pQuery->prepare("SELECT COUNT(*) FROM Tools where TLS_ID = :TLS_ID");
    pQuery->bindValue(":TLS_ID", sToolID, QSql::In);
    bool bExists = false;
    if (!pQuery->exec())
    {
        logSqlError(QtDebugMsg, Q_FUNC_INFO, *pQuery);
    }
    else if (pQuery->next())
    {
        bExists = pQuery->value(0).toInt() > 0;
    }
    pQuery->finish();
    return bExists;
}

bool ToolDatabase::addToolID(const QString& sToolID, const QString& sDocument)
{
    const std::unique_ptr<QSqlQuery> pQuery = queryForChange();
    if (!pQuery)
    {
        return false;
    }
    // A file without a key on TLS_ID would take a second row of the same tool.
    if (toolExists(sToolID))
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "tool" << sToolID << "exists already";
        return false;
    }
    // The values go in by position, relying on the column order that hasToolTables demands when a
    // file is loaded.
    pQuery->prepare("INSERT INTO Tools VALUES(:TLS_ID, :TLS_BLOB)");
    pQuery->bindValue(":TLS_ID", sToolID, QSql::In);
    pQuery->bindValue(":TLS_BLOB", GenericDataBase::encodeBlob(sDocument), QSql::In);
    return runChange(pQuery.get(), Q_FUNC_INFO, false);
}

bool ToolDatabase::deleteTool(const QString& sToolID)
{
    const std::unique_ptr<QSqlQuery> pQuery = queryForChange();
    if (!pQuery)
    {
        return false;
    }
    pQuery->prepare("DELETE FROM Tools where TLS_ID = ?");
    pQuery->bindValue(0, sToolID, QSql::In);
    return runChange(pQuery.get(), Q_FUNC_INFO, true);
}

bool ToolDatabase::updateTool(const QString& sToolID, const QString& sDocument)
{
    const std::unique_ptr<QSqlQuery> pQuery = queryForChange();
    if (!pQuery)
    {
        return false;
    }
    pQuery->prepare("UPDATE Tools SET TLS_BLOB = :TLS_BLOB where TLS_ID = :TLS_ID");
    pQuery->bindValue(":TLS_ID", sToolID, QSql::In);
    pQuery->bindValue(":TLS_BLOB", GenericDataBase::encodeBlob(sDocument), QSql::In);
    return runChange(pQuery.get(), Q_FUNC_INFO, true);
}

bool ToolDatabase::updateToolId(const QString& sToolID, const QString& sNewToolID, const QString& sDocument)
{
    const std::unique_ptr<QSqlQuery> pQuery = queryForChange();
    if (!pQuery)
    {
        return false;
    }
    // Keeping the identifier is allowed and acts as a plain document update: "T1" to "T1" skips
    // the lookup, while "T1" to "T2" is refused when a row "T2" exists.
    if (sNewToolID.isEmpty() || (sNewToolID != sToolID && toolExists(sNewToolID)))
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "refused: the new identifier" << sNewToolID
                           << "is empty or taken";
        return false;
    }
    // One statement changes name and document together, so the row never carries the new name with
    // the old document.
    pQuery->prepare("UPDATE Tools SET TLS_ID = :TLS_NEW_ID, TLS_BLOB = :TLS_BLOB where TLS_ID = :TLS_ID");
    pQuery->bindValue(":TLS_ID", sToolID, QSql::In);
    pQuery->bindValue(":TLS_NEW_ID", sNewToolID, QSql::In);
    pQuery->bindValue(":TLS_BLOB", GenericDataBase::encodeBlob(sDocument), QSql::In);
    return runChange(pQuery.get(), Q_FUNC_INFO, true);
}

QString ToolDatabase::getToolBlob(const QString& sToolID)
{
    const std::unique_ptr<QSqlQuery> pQuery = createRowQuery();
    if (!pQuery)
    {
        reportAssert("false", __FILE__, __LINE__);
        return QString();
    }
    pQuery->prepare("SELECT TLS_BLOB FROM Tools where TLS_ID = :TLS_ID");
    pQuery->bindValue(":TLS_ID", sToolID, QSql::In);
    // An unknown identifier takes the same path as a failed statement: it is logged and gives an
    // empty string.
    if (!pQuery->exec() || !pQuery->next())
    {
        logSqlError(QtDebugMsg, Q_FUNC_INFO, *pQuery);
        pQuery->finish();
        return QString();
    }
    const QByteArray blob = pQuery->record().value("TLS_BLOB").toByteArray();
    pQuery->finish();
    if (!isHexText(blob))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "the stored document of" << sToolID
                             << "is not in its stored form; not read";
        return QString();
    }
    return GenericDataBase::decodeBlob(blob);
}

QStringList ToolDatabase::getToolListID()
{
    QStringList list;
    // A failed direct read leaves the list empty, so the fallback cannot add rows twice. Neither
    // statement sorts; callers must not rely on the order.
    if (m_pDataBase != nullptr && readToolIdsDirectly(m_pDataBase->getDataBase(), list))
    {
        return list;
    }
    // Through the driver, which reports why the statement fails.
    const std::unique_ptr<QSqlQuery> pQuery = createRowQuery();
    if (!pQuery)
    {
        reportAssert("false", __FILE__, __LINE__);
        return list;
    }
    // Read once from start to end: no row cache needed.
    pQuery->setForwardOnly(true);
    pQuery->prepare("SELECT TLS_ID FROM Tools");
    if (!pQuery->exec())
    {
        logSqlError(QtDebugMsg, Q_FUNC_INFO, *pQuery);
        return list;
    }
    while (pQuery->next())
    {
        list.append(pQuery->value(0).toString());
    }
    pQuery->finish();
    return list;
}

bool ToolDatabase::backup()
{
    // Named from the file in use, as the settings name it when a database is loaded.
    const QString sSource = getDataBaseFileName();
    const QString sBackup = backupFileNameFor(sSource);
    const QString sOld = sBackup + "_old";
    // With an empty source name the backup name would be just "_backup.db", so no file is touched
    // and the failure is reported below.
    bool bOk = !sSource.isEmpty();
    // An "_old" file left by an earlier failure would block the rename for good; the
    // backup beside it is the newer one.
    if (bOk && QFile::exists(sBackup) && QFile::exists(sOld))
    {
        bOk = QFile::remove(sOld);
    }
    if (bOk && QFile::exists(sBackup))
    {
        // Qt's copy and rename do not overwrite an existing file, so the previous backup steps
        // aside first: "database_backup.db" becomes "database_backup.db_old" until the new copy is
        // complete.
        bOk = QFile::rename(sBackup, sOld);
    }
    if (bOk)
    {
        bOk = QFile::copy(sSource, sBackup);
        if (bOk)
        {
            QFile::remove(sOld);
        }
        else if (QFile::exists(sOld))
        {
            // Give the previous backup its name back.
            QFile::remove(sBackup);
            // A partial copy has to be removed first, or it would block this rename.
            QFile::rename(sOld, sBackup);
        }
    }
    if (!bOk)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "backup of" << sSource << "to" << sBackup
                             << "failed";
        emit sg_backupFailed(sBackup);
    }
    return bOk;
}
