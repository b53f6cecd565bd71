#pragma once

// For the fuzz targets that read the tool database: a new database file of the empty
// template's tables (assets/empty/database.sql), opened as the program's tool database.
#include "QtHarness.h"
#include "ToolDatabase.h"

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
} // namespace fuzzdb
