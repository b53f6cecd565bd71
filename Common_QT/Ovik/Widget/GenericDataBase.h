#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSql>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

class QSqlQuery;
class QSqlTableModel;

// One SQLite database file behind a named Qt connection: registration (load), opening
// with the pragmas every database of the program gets (connection), the version row,
// the journal mode, and closing. Owns the queries made with keep; GUI thread only.
class GenericDataBase : public QObject
{
    Q_OBJECT
public:
    enum SQLITE_JOURNAL_MODE
    {
        JOURNAL_UNKNOWN = -1,
        JOURNAL_DELETE = 0,
        JOURNAL_TRUNCATE = 1,
        JOURNAL_PERSIST = 2,
        JOURNAL_MEMORY = 3,
        JOURNAL_WAL = 4,
        JOURNAL_OFF = 5
    };

    enum ErrorType
    {
        ERROR_FILE_MISSING = 1,
        ERROR_INVALID_CONNECTION = 2,
        ERROR_OPEN_FAILED = 5
    };

    GenericDataBase(const QString& sFileName, const QString& sDriverName);
    ~GenericDataBase() override;

    virtual QSqlDatabase& getDataBase();
    virtual qint64 getDataBaseFileSize() const;
    virtual QSqlQuery* createQuery(bool bKeep);
    virtual QSqlTableModel* createTableModel();
    virtual bool loadDataBase();
    virtual bool connection();

    bool loadDataBase(const QString& sFileName);
    bool loadDataBase(const QString& sFileName, const QString& sConnectionName);

    // Opens the registered connection read-only and runs nothing on it, so a file that is
    // only inspected stays as it is.
    bool connectionReadOnly();

    void closeDataBase();
    static void removeConnection(const QString& sConnectionName);
    void clearQueries();

    const QString& getDataBaseFileName() const { return m_sDataBaseFileName; }
    const QString& getConnectionName() const { return m_sConnectionName; }
    // SQLite's error of the last open or preparation that failed.
    const QSqlError& lastOpenError() const { return m_lastOpenError; }

    int getVersion();
    SQLITE_JOURNAL_MODE getJournalMode();
    SQLITE_JOURNAL_MODE setJournalMode(SQLITE_JOURNAL_MODE eMode);
    static SQLITE_JOURNAL_MODE journalModeFromText(const QString& sText);
    static QString journalModeToText(int eMode);

    // The stored form of a tool configuration document: UTF-8 as lower-case hex text.
    static QByteArray encodeBlob(const QString& sText);
    static QString decodeBlob(const QByteArray& blob);
    static QByteArray encodeCompressedBlob(const QString& sText);
    static QString decodeCompressedBlob(const QByteArray& blob);

public slots:
    virtual void disconnection();

signals:
    void onError(int iErrorType, QString strErrMsg);
    void sg_removeDB();

private:
    bool registerConnection(const char* pSignature);
    bool open(const char* pSignature);
    SQLITE_JOURNAL_MODE runJournalStatement(const QString& sStatement, const char* pSignature);

    QSqlDatabase m_db;
    QString m_sDataBaseFileName;
    QString m_sConnectionName;
    QString m_sDriverName;
    QList<QSqlQuery*> m_listQueries;
    QSqlError m_lastOpenError;
};

// Runs a prepared query; logs a failure at debug level with the caller's signature.
bool execQuery(QSqlQuery& query, const char* pSignature);
void bindQuotedValue(QSqlQuery& query, const QString& sBindName, const QVariant& value,
                     QSql::ParamType eDirection = QSql::In);
// For logs and display only: statements that run bind their values.
QString replacePlaceholder(const QString& sStatement, const QString& sName, const QVariant& value);
QString getExpandedQuery(const QSqlQuery& query);
// The line of a failed statement: short signature, "SQL Error", statement, error text.
void logSqlError(QtMsgType eLevel, const char* pSignature, const QSqlQuery& query,
                 const QString& sStatement = QString());
