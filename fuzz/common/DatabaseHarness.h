#pragma once

// For the fuzz targets that read the tool database: a new database file of the empty
// template's tables (assets/empty/database.sql), opened as the program's tool database.
#include "GenericDataBase.h"
#include "QtHarness.h"
#include "ToolDatabase.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <cstdlib>

namespace fuzzdb
{
inline void openDatabase(const QString& sFile, const char* pcTemplateSql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "template");
        db.setDatabaseName(sFile);
        if (!db.open())
            abort();
        QSqlQuery query(db);
        const QString sScript = QString::fromUtf8(fuzzqt::readFile(pcTemplateSql));
        QString sStatements;
        for (const QString& line : sScript.split('\n'))
            if (!line.trimmed().startsWith("--"))
                sStatements += line + '\n';
        for (const QString& statement : sStatements.split(';'))
            if (!statement.trimmed().isEmpty() && !query.exec(statement))
                abort();
    }
    QSqlDatabase::removeDatabase("template");
    if (!ToolDatabase::Instance(sFile)->load(sFile))
        abort();
}

// Makes the tool database hold these tools alone (identifier, document), in this order and
// stored as the program stores them, in one transaction: each of the program's own changes
// copies the whole file to its backup, which a target that only reads does not judge.
inline void storeOnly(const QList<QPair<QString, QString>>& tools)
{
    QSqlDatabase& db = ToolDatabase::Instance()->getDataBase();
    if (!db.transaction())
        abort();
    {
        QSqlQuery query(db);
        if (!query.exec("DELETE FROM Tools") ||
            !query.prepare("INSERT INTO Tools VALUES(:TLS_ID, :TLS_BLOB)"))
            abort();
        for (const QPair<QString, QString>& tool : tools)
        {
            query.bindValue(":TLS_ID", tool.first, QSql::In);
            query.bindValue(":TLS_BLOB", GenericDataBase::encodeBlob(tool.second), QSql::In);
            if (!query.exec())
                abort();
        }
    }
    if (!db.commit())
        abort();
}
} // namespace fuzzdb
