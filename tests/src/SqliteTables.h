#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

// The table names of an SQLite file, read through a connection of its own (empty when
// the file does not open).
inline QStringList sqliteTables(const QString& path)
{
    QStringList tables;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open())
        {
            tables = db.tables();
            tables.sort();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return tables;
}

// Runs statements on an SQLite file through a connection of its own; false at the first
// that fails.
inline bool runSqlite(const QString& path, const QStringList& statements)
{
    bool bOk = false;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        bOk = db.open();
        for (const QString& statement : statements)
        {
            bOk = bOk && QSqlQuery(db).exec(statement);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return bOk;
}
