/*
 * Manages one named Qt SQL connection to a database file. The work goes in steps: a loadDataBase
 * overload registers the connection, connection or connectionReadOnly opens it, and disconnection
 * or closeDataBase closes it and takes its name out of Qt's list. Queries, table models and the
 * journal functions need the open state and give null, 0 or JOURNAL_UNKNOWN without it. Failures
 * to load or open are signalled through onError as well as returned. The blob functions and the
 * free query helpers at the end depend on no connection state.
 */
#include "GenericDataBase.h"

#include "ShortFuncInfo.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QtDebug>

namespace
{
// The position is the value of SQLITE_JOURNAL_MODE: both conversions below go by index, so the
// order must follow the enum and the count must follow the list.
const char* const s_journalModes[] = {"DELETE", "TRUNCATE", "PERSIST", "MEMORY", "WAL", "OFF"};
const int s_journalModeCount = 6;

// "/data/tools.db" gives "tools.db"; a text without a slash comes back whole.
QString textAfterLastSlash(const QString& sPath)
{
    return sPath.split('/').last();
}

// Lists the connections of the whole application, not just this object's.
QString connectionNames()
{
    return "(" + QSqlDatabase::connectionNames().join(", ") + ")";
}

// One line of the log at the level asked.
void logLine(QtMsgType eLevel, const QString& sLine)
{
    switch (eLevel)
    {
    case QtWarningMsg:
        qWarning().noquote() << sLine;
        break;
    case QtCriticalMsg:
    // Logged as critical, because qFatal would end the application.
    case QtFatalMsg:
        qCritical().noquote() << sLine;
        break;
    default:
        qDebug().noquote() << sLine;
        break;
    }
}
} // namespace

// Only stores the names. m_db stays invalid until a loadDataBase call, and the connection is named
// after the file without its directory.
GenericDataBase::GenericDataBase(const QString& sFileName, const QString& sDriverName)
    : QObject(nullptr), m_sDataBaseFileName(sFileName), m_sConnectionName(textAfterLastSlash(sFileName)),
      m_sDriverName(sDriverName)
{
}

// Goes through disconnection, so destroying an object whose database is open also emits
// sg_removeDB.
GenericDataBase::~GenericDataBase()
{
    disconnection();
}

// The reference is to the member itself, which turns invalid once disconnection or closeDataBase
// has run.
QSqlDatabase& GenericDataBase::getDataBase()
{
    return m_db;
}

// 0 stands for a missing file as well as for an empty one.
qint64 GenericDataBase::getDataBaseFileSize() const
{
    QFileInfo info(m_sDataBaseFileName);
    return info.exists() ? info.size() : 0;
}

// Ownership depends on bKeep. A kept query belongs to the list and is deleted by clearQueries, so
// the caller must not delete it; any other query is the caller's to delete. Null when the database
// is not open.
QSqlQuery* GenericDataBase::createQuery(bool bKeep)
{
    if (!m_db.isValid() || !m_db.isOpen())
    {
        return nullptr;
    }
    auto* pQuery = new QSqlQuery(m_db);
    if (bKeep)
    {
        m_listQueries.append(pQuery);
    }
    return pQuery;
}

// The model has no parent, so the caller owns it. It holds on to the connection and should be
// deleted before the connection is removed.
QSqlTableModel* GenericDataBase::createTableModel()
{
    if (!m_db.isValid() || !m_db.isOpen())
    {
        return nullptr;
    }
    return new QSqlTableModel(nullptr, m_db);
}

// Registers the connection but does not open it.
bool GenericDataBase::loadDataBase()
{
    qDebug() << "GenericDataBase::loadDataBase() : m_sDataBaseFileName =" << m_sDataBaseFileName;
    // Checked first because SQLite, opened for writing, would create a missing file as an empty
    // database.
    if (!QFileInfo::exists(m_sDataBaseFileName))
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << "File does not exist :" << m_sDataBaseFileName;
        emit onError(ERROR_FILE_MISSING, tr("DCT_MOT_FILE_DOESNTEXIST"));
        return false;
    }
    const QString sBase = m_sConnectionName;
    QString sCandidate = sBase;
    // Qt replaces a connection registered again under the same name, so a free name is looked for:
    // "tools.db", then "tools.db0", "tools.db1" and so on.
    for (int i = 0; QSqlDatabase::contains(sCandidate); ++i)
    {
        sCandidate = sBase + QString::number(i);
    }
    m_sConnectionName = sCandidate;
    return registerConnection(Q_FUNC_INFO);
}

// The connection name is derived from the new file again; the overload without arguments then
// makes it unique.
bool GenericDataBase::loadDataBase(const QString& sFileName)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << sFileName;
    m_sDataBaseFileName = sFileName;
    m_sConnectionName = textAfterLastSlash(sFileName);
    return loadDataBase();
}

// Takes the connection name as given, without looking for a free one: a connection already
// registered under it is replaced. The stored name changes only once the file is known to exist.
bool GenericDataBase::loadDataBase(const QString& sFileName, const QString& sConnectionName)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << sFileName;
    m_sDataBaseFileName = sFileName;
    if (!QFileInfo::exists(m_sDataBaseFileName))
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << "File does not exist :" << m_sDataBaseFileName;
        emit onError(ERROR_FILE_MISSING, tr("DCT_MOT_FILE_DOESNTEXIST"));
        return false;
    }
    m_sConnectionName = sConnectionName;
    return registerConnection(Q_FUNC_INFO);
}

// pSignature is the caller's, so that the log line names the public method that was called.
bool GenericDataBase::registerConnection(const char* pSignature)
{
    m_db = QSqlDatabase::addDatabase(m_sDriverName, m_sConnectionName);
    m_db.setDatabaseName(m_sDataBaseFileName);
    // Validity only says that the SQL driver could be loaded; the file has not been touched yet.
    if (!m_db.isValid())
    {
        qCritical() << shortFuncInfo(pSignature) << "Invalid database";
        emit onError(ERROR_INVALID_CONNECTION, tr("DCT_MOT_CANNOT_LOAD_DATABASE"));
        return false;
    }
    return true;
}

// Shared by both ways of opening; the connect options must be set before it. SQLite does not read
// the content here, so a file that is no database can still pass and fails at its first statement.
bool GenericDataBase::open(const char* pSignature)
{
    if (!m_db.isValid())
    {
        emit onError(ERROR_INVALID_CONNECTION, tr("DCT_MOT_CANNOT_LOAD_DATABASE"));
        return false;
    }
    if (!m_db.open())
    {
        m_lastOpenError = m_db.lastError();
        const QString sError = m_lastOpenError.text();
        qWarning() << shortFuncInfo(pSignature) << "connection failed !";
        qWarning() << shortFuncInfo(pSignature) << "SQL Error" << sError;
        emit onError(ERROR_OPEN_FAILED, sError);
        return false;
    }
    return true;
}

bool GenericDataBase::connection()
{
    if (m_db.isValid())
    {
        // Qt applies connect options only when the connection opens, so they have to come before
        // open.
        m_db.setConnectOptions("QSQLITE_ENABLE_SHARED_CACHE=1;");
    }
    if (!open(Q_FUNC_INFO))
    {
        return false;
    }
    QSqlQuery query(m_db);
    // The order matters. Foreign keys are off by default and are switched on per connection, so
    // this is repeated at each opening. A changed auto_vacuum takes effect on an existing file
    // only through the VACUUM after it, which rewrites the whole file and takes longer as the file
    // grows.
    for (const char* pStatement : {"PRAGMA foreign_keys = ON", "PRAGMA auto_vacuum = FULL", "VACUUM"})
    {
        if (!query.exec(pStatement))
        {
            logSqlError(QtWarningMsg, Q_FUNC_INFO, query, pStatement);
            // SQLite's own words say why: not a database, malformed, disk full.
            const QSqlError error = query.lastError();
            m_lastOpenError = error;
            emit onError(ERROR_OPEN_FAILED, error.databaseText().isEmpty() ? error.text() : error.databaseText());
            return false;
        }
    }
    return true;
}

// Runs none of connection's statements, since VACUUM has to write to the file.
bool GenericDataBase::connectionReadOnly()
{
    if (m_db.isValid())
    {
        m_db.setConnectOptions("QSQLITE_OPEN_READONLY");
    }
    return open(Q_FUNC_INFO);
}

// Does nothing but log when the database is not open, so a second call is harmless.
void GenericDataBase::disconnection()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "connections" << connectionNames();
    if (m_db.isOpen())
    {
        // Queries still alive would keep using the connection, so they go before the close.
        clearQueries();
        m_db.close();
        // Sent while the connection is closed but still registered.
        emit sg_removeDB();
        // m_db must let go of the connection first: Qt warns that it is still in use when it is
        // removed while a QSqlDatabase object refers to it.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_sConnectionName);
    }
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "connections left" << connectionNames();
}

// Unlike disconnection it also removes a connection that was registered but never opened, and it
// sends no sg_removeDB.
void GenericDataBase::closeDataBase()
{
    if (m_db.isValid() && m_db.isOpen())
    {
        m_db.close();
    }
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_sConnectionName);
}

void GenericDataBase::removeConnection(const QString& sConnectionName)
{
    {
        // The block ends the life of this copy before removeDatabase runs, as Qt expects. The
        // false argument keeps Qt from opening the connection just to have it closed.
        QSqlDatabase db = QSqlDatabase::database(sConnectionName, false);
        if (db.isValid())
        {
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(sConnectionName);
}

// Pointers handed out by createQuery(true) are dangling after this.
void GenericDataBase::clearQueries()
{
    qDeleteAll(m_listQueries);
    m_listQueries.clear();
}

int GenericDataBase::getVersion()
{
    QSqlQuery* pQuery = createQuery(false);
    if (!pQuery)
    {
        return 0;
    }
    int iVersion = 0;
    const QString sStatement = "SELECT vers_firstDigit,vers_secondDigit,vers_thirdDigit,vers_fourthDigit  "
                               "FROM BDDVersion_table";
    if (!pQuery->exec(sStatement))
    {
        logSqlError(QtDebugMsg, Q_FUNC_INFO, *pQuery, sStatement);
    }
    else if (pQuery->next())
    {
        iVersion = pQuery->value(0).toInt() * 1000 + pQuery->value(1).toInt() * 100 +
                   pQuery->value(2).toInt() * 10 + pQuery->value(3).toInt();
    }
    delete pQuery;
    return iVersion;
}

// SQLite answers both journal statements with one row that holds the mode now in force; that row
// becomes the result.
GenericDataBase::SQLITE_JOURNAL_MODE GenericDataBase::runJournalStatement(const QString& sStatement,
                                                                          const char* pSignature)
{
    QSqlQuery* pQuery = createQuery(false);
    if (!pQuery)
    {
        return JOURNAL_UNKNOWN;
    }
    SQLITE_JOURNAL_MODE eMode = JOURNAL_UNKNOWN;
    if (!pQuery->prepare(sStatement))
    {
        logSqlError(QtDebugMsg, pSignature, *pQuery, sStatement);
    }
    else if (execQuery(*pQuery, pSignature) && pQuery->next())
    {
        eMode = journalModeFromText(pQuery->value(0).toString());
    }
    delete pQuery;
    return eMode;
}

GenericDataBase::SQLITE_JOURNAL_MODE GenericDataBase::getJournalMode()
{
    return runJournalStatement("PRAGMA journal_mode;", Q_FUNC_INFO);
}

// The result is the mode SQLite really uses, which can differ from the one asked: an in-memory
// database does not change to WAL. A value outside the mode list leaves the statement without a
// mode; SQLite rejects it and the result is JOURNAL_UNKNOWN.
GenericDataBase::SQLITE_JOURNAL_MODE GenericDataBase::setJournalMode(SQLITE_JOURNAL_MODE eMode)
{
    return runJournalStatement("PRAGMA journal_mode=" + journalModeToText(eMode) + ";", Q_FUNC_INFO);
}

GenericDataBase::SQLITE_JOURNAL_MODE GenericDataBase::journalModeFromText(const QString& sText)
{
    for (int i = 0; i < s_journalModeCount; ++i)
    {
        // Case is ignored because SQLite answers in lower case: "wal" matches "WAL" at index 4.
        if (sText.compare(QLatin1String(s_journalModes[i]), Qt::CaseInsensitive) == 0)
        {
            return static_cast<SQLITE_JOURNAL_MODE>(i);
        }
    }
    return JOURNAL_UNKNOWN;
}

QString GenericDataBase::journalModeToText(int eMode)
{
    return (eMode >= 0 && eMode < s_journalModeCount) ? QString::fromLatin1(s_journalModes[eMode])
                                                      : QString();
}

// Each UTF-8 byte becomes two hex characters: "A1" is stored as "4131".
QByteArray GenericDataBase::encodeBlob(const QString& sText)
{
    return sText.toUtf8().toHex();
}

QString GenericDataBase::decodeBlob(const QByteArray& blob)
{
    if (blob.isEmpty())
    {
        // An empty string, not a null one.
        return QString("");
    }
    const QByteArray bytes = QByteArray::fromHex(blob);
    if (bytes.isNull())
    {
        return QString();
    }
    // The text ends at the first zero byte: "410042" decodes to "A".
    const int iNul = bytes.indexOf('\0');
    return QString::fromUtf8(iNul < 0 ? bytes : bytes.left(iNul));
}

// Hex first, then compression at the highest level; decodeCompressedBlob undoes the two in reverse
// order.
QByteArray GenericDataBase::encodeCompressedBlob(const QString& sText)
{
    return qCompress(encodeBlob(sText), 9);
}

QString GenericDataBase::decodeCompressedBlob(const QByteArray& blob)
{
    if (blob.isEmpty())
    {
        return QString("");
    }
    // qUncompress gives an empty array for damaged data, so such a blob decodes to an empty text,
    // like an empty blob.
    return decodeBlob(qUncompress(blob));
}

void logSqlError(QtMsgType eLevel, const char* pSignature, const QSqlQuery& query, const QString& sStatement)
{
    // Without a statement the query's own last text is logged, which is how execQuery calls it.
    const QString sText = sStatement.isEmpty() ? query.lastQuery() : sStatement;
    logLine(eLevel, QString::fromLatin1(shortFuncInfo(pSignature)) + " SQL Error " + sText + " " +
                        query.lastError().text());
}

// Runs a statement that is already prepared, with the values bound to it.
bool execQuery(QSqlQuery& query, const char* pSignature)
{
    if (!query.exec())
    {
        logSqlError(QtDebugMsg, pSignature, query);
        return false;
    }
    return true;
}

void bindQuotedValue(QSqlQuery& query, const QString& sBindName, const QVariant& value,
                     QSql::ParamType eDirection)
{
    // The quotes become part of the bound value: abc is bound as five characters.
    query.bindValue(sBindName, QString("\"%1\"").arg(value.toString()), eDirection);
}

// Text goes in without SQL quotes, so the result is readable but need not be a valid statement.
// Numbers are written as whole numbers.
QString replacePlaceholder(const QString& sStatement, const QString& sName, const QVariant& value)
{
    QString sValue;
    switch (static_cast<int>(value.type()))
    {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
        sValue = QString::number(value.toLongLong());
        break;
    case QMetaType::QString:
        sValue = value.toString();
        break;
    case QMetaType::QByteArray:
        // Binary data is not written out; its placeholder stays in the text.
        return sStatement;
    default:
        sValue = value.toString();
        break;
    }
    QString sResult = sStatement;
    sResult.replace(":" + sName, sValue, Qt::CaseSensitive);
    return sResult;
}

QString getExpandedQuery(const QSqlQuery& query)
{
    QString sText = query.lastQuery();
    const QMap<QString, QVariant> values = query.boundValues();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
    {
        // replacePlaceholder puts the colon in front itself, so the one in the key is dropped.
        // "name=:tableName" bound to tools becomes "name=tools".
        const QString sKey = it.key().startsWith(':') ? it.key().mid(1) : it.key();
        sText = replacePlaceholder(sText, sKey, it.value());
    }
    return sText;
}
