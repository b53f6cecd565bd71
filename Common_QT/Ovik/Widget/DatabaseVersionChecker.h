#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QSqlDatabase;

// A database version of four numbers, compared digit by digit.
struct s_version
{
    quint32 firstDigit = 0;
    quint32 secondDigit = 0;
    quint32 thirdDigit = 0;
    quint32 fourthDigit = 0;
    bool bIsNull = true;

    s_version() = default;
    explicit s_version(const QString& sText);

    // Four "."-separated parts; false (value unchanged) otherwise.
    bool fromString(const QString& sText);
    QString toString() const;

    bool operator<(const s_version& other) const;
    bool operator>(const s_version& other) const { return other < *this; }
    // Compares the digits only.
    bool operator==(const s_version& other) const;
    bool operator!=(const s_version& other) const { return !(*this == other); }
};

// One field of a table: its name and the variant type the SQL driver reports.
struct s_field
{
    QString sName;
    int iType = 0;
};

using DBStructure = QMap<QString, QList<s_field>>;

// Compares two open databases: their version rows and their structures (tables, and the
// fields of each with their types). A short-lived object of its caller; GUI thread.
class DatabaseVersionChecker
{
public:
    enum Enum_DBCheck_Structure
    {
        STRUCTURE_IDENTICAL = 0,
        STRUCTURE_SIMILAR = 1,
        STRUCTURE_DIFFERENT = 2
    };

    enum VersionResult
    {
        VERSION_EQUAL = 0,
        VERSION_FIRST_FAILED = 1,
        VERSION_SECOND_FAILED = 2,
        VERSION_BOTH_FAILED = 3,
        TABLE_LIST_FAILED = 4,
        VERSION_FIRST_GREATER = 6,
        VERSION_FIRST_LOWER = 7
    };

    enum CheckVersionResult
    {
        CHECK_UNREADABLE = 1,
        CHECK_BAD_TEXT = 2,
        CHECK_DB_GREATER = 6,
        CHECK_DB_LOWER = 7,
        CHECK_EQUAL = 10
    };

    int compare(const QSqlDatabase& first, const QSqlDatabase& second);
    // compare with a candidate file opened read-only for the call, so that the file stays
    // exactly as it is whether it is accepted or not; TABLE_LIST_FAILED when it cannot
    // be opened or read.
    int compareWithFile(const QSqlDatabase& current, const QString& sCandidateFile);
    // False as long as no compare has read both table lists.
    bool haveSameStructure() const;
    Enum_DBCheck_Structure haveSimilarStructure() const;
    QStringList getCommonFields(const QString& sTableName) const;

    static QString getSqlTypeName(int iType);
    QString getComparisonReport() const;
    void writeComparisonReport(const QString& sFileName) const;

    s_version getFirstVersion() const { return m_firstVersion; }
    s_version getSecondVersion() const { return m_secondVersion; }
    const DBStructure& getFirstStructure() const { return m_firstStructure; }
    const DBStructure& getSecondStructure() const { return m_secondStructure; }

    static bool doesTableExist(const QSqlDatabase& db, const QString& sTableName);
    static bool getDBVersion(const QSqlDatabase& db, s_version& version);
    static bool updateVersion(const QSqlDatabase& db, const s_version& version);
    static bool getTableList(const QSqlDatabase& db, QStringList& list);
    static bool getStructure(const QSqlDatabase& db, const QStringList& tables, DBStructure& structure);
    static int checkVersion(const QSqlDatabase& db, const QString& sVersion);

private:
    // Same field count and every field of the first found by name and type in the second;
    // a difference is a warning line.
    static bool sameFields(const QString& sTable, const QList<s_field>& first, const QList<s_field>& second);

    s_version m_firstVersion;
    s_version m_secondVersion;
    DBStructure m_firstStructure;
    DBStructure m_secondStructure;
    bool m_bStructuresRead = false;
};
