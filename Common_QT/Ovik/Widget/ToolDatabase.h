#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class GenericDataBase;
class QSqlError;
class QSqlQuery;
class QSqlTableModel;

// The application's tool database: one SQLite file with a row per tool (identifier and
// configuration document) in the table Tools. Process-wide singleton on the GUI thread;
// owns the GenericDataBase of the current file. Every change refreshes the backup copy
// beside the file (backupFileNameFor).
class ToolDatabase : public QObject
{
    Q_OBJECT
public:
    static ToolDatabase* Instance();
    static ToolDatabase* Instance(const QString& sFileName);
    static void deleteInstance();

    // The backup name of a database file: a trailing ".db" replaced by "_backup.db"
    // (".../base/database.db" gives ".../base/database_backup.db").
    static QString backupFileNameFor(const QString& sDataBaseFileName);

    explicit ToolDatabase(const QString& sFileName);
    ~ToolDatabase() override;

    // Opens the file, checks that it holds the tool tables, and only then replaces the
    // current database; on failure the current one stays in use and lastError() says why,
    // in the words of the log line ("cannot use <file> : <why>").
    bool load(const QString& sFileName);
    bool reload();
    bool connectDataBase();
    const QString& lastError() const { return m_sLastError; }
    // The last load failed on a file that SQLite finds damaged or not a database at all.
    bool lastLoadFoundDamage() const { return m_bLastLoadFoundDamage; }

    virtual QSqlDatabase& getDataBase();
    QSqlDatabase getDataBaseHandle();
    virtual QSqlQuery* createQuery();
    virtual QSqlTableModel* createTableModel();
    QString getDataBaseFileName() const;

    // The changes answer whether their statement changed the database; a failed backup
    // afterwards is reported on its own by sg_backupFailed.
    bool addToolID(const QString& sToolID, const QString& sDocument);
    bool deleteTool(const QString& sToolID);
    bool updateTool(const QString& sToolID, const QString& sDocument);
    bool updateToolId(const QString& sToolID, const QString& sNewToolID, const QString& sDocument);
    QString getToolBlob(const QString& sToolID);
    QStringList getToolListID();
    bool toolExists(const QString& sToolID);

    bool backup();

signals:
    void sg_backupFailed(QString sBackupFileName);

private:
    // The query of one tool-row operation, deleted with it: a query the database kept
    // would hold its statement and last bound document until the file is closed.
    std::unique_ptr<QSqlQuery> createRowQuery();
    // The query of a change; null (reported, backup refreshed) without an open database.
    std::unique_ptr<QSqlQuery> queryForChange();
    // Runs a prepared change; bNeedsRow: a statement that matched no row failed.
    bool runChange(QSqlQuery* pQuery, const char* pSignature, bool bNeedsRow);
    static bool hasToolTables(const QSqlDatabase& db, QString& sWhy);
    // Looks at a file on a read-only connection, so that a file refused for what it holds
    // is never rewritten by the pragmas and the VACUUM of the connection that follows.
    bool inspect(const QString& sPath, QString& sWhy);
    static bool isDamage(const QSqlError& error);
    // Logs a file that load cannot use (and whether a database stays in use); false.
    bool refuse(const char* pSignature, const QString& sFileName, const QString& sWhy);

    GenericDataBase* m_pDataBase = nullptr;
    QString m_sLastError;
    bool m_bLastLoadFoundDamage = false;

    static ToolDatabase* s_pInstance;
};
