#pragma once

#include "GenericDataBase.h"
#include "ToolDatabase.h"

#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

// A temporary folder with copies of the empty template, and the tool database
// singleton opened on the first copy, its backup beside it.
class DatabaseFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_sFile = copyOfTemplate("database.db");
        ASSERT_TRUE(ToolDatabase::Instance(m_sFile)->load(m_sFile));
    }
    void TearDown() override
    {
        ToolDatabase::deleteInstance();
        for (const QString& name : QSqlDatabase::connectionNames())
        {
            if (name.startsWith("probe"))
            {
                QSqlDatabase::removeDatabase(name);
            }
        }
    }

    QString path(const QString& name) const { return m_dir.path() + "/" + name; }
    QString copyOfTemplate(const QString& name) const
    {
        const QString target = path(name);
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(OVIK_EMPTY_DATABASE, target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    // The rows of a file as a second, independent connection sees them: identifier to
    // stored value.
    static QMap<QString, QByteArray> rowsOf(const QString& file)
    {
        static int s_probe = 0;
        QMap<QString, QByteArray> rows;
        const QString name = "probe" + QString::number(s_probe++);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(file);
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            EXPECT_TRUE(db.open()) << file.toStdString();
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec("SELECT TLS_ID, TLS_BLOB FROM Tools"));
            while (query.next())
            {
                rows.insert(query.value(0).toString(), query.value(1).toByteArray());
            }
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }
    static QMap<QString, QString> documentsOf(const QString& file)
    {
        QMap<QString, QString> docs;
        const auto rows = rowsOf(file);
        for (auto it = rows.begin(); it != rows.end(); ++it)
        {
            docs.insert(it.key(), GenericDataBase::decodeBlob(it.value()));
        }
        return docs;
    }

    // Runs statements on a file through a connection of its own (the file is made when
    // missing); false at the first that fails.
    static bool runOn(const QString& file, const QStringList& statements)
    {
        bool bOk = true;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "probeRun");
            raw.setDatabaseName(file);
            bOk = raw.open();
            QSqlQuery query(raw);
            for (int i = 0; bOk && i < statements.size(); ++i)
            {
                bOk = query.exec(statements.at(i));
            }
        }
        QSqlDatabase::removeDatabase("probeRun");
        return bOk;
    }

public:
    // The file refuses every change of a row while `bOn` (a full disk, a share turned
    // read-only, as the program meets them); false when the statements fail.
    static bool refuseChanges(const QString& file, bool bOn)
    {
        if (!bOn)
        {
            return runOn(file,
                         {"DROP TRIGGER IF EXISTS refuse_insert", "DROP TRIGGER IF EXISTS refuse_update",
                          "DROP TRIGGER IF EXISTS refuse_delete"});
        }
        QStringList statements;
        for (const char* pcWhat : {"insert", "update", "delete"})
        {
            statements << QString("CREATE TRIGGER refuse_%1 BEFORE %1 ON Tools BEGIN SELECT RAISE(ABORT, "
                                  "'the file stores nothing'); END")
                              .arg(pcWhat);
        }
        return runOn(file, statements);
    }

protected:
    ToolDatabase* db() const { return ToolDatabase::Instance(); }
    const QString& file() const { return m_sFile; }
    QString backupFile() const { return ToolDatabase::backupFileNameFor(m_sFile); }

    QTemporaryDir m_dir;
    QString m_sFile;
};
