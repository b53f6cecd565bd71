/*
 * Reads the version row and the table layout of two SQLite databases and says how they differ.
 * compare does the reading: it fills both versions and both structures, and sets m_bStructuresRead
 * only at its end. The structure tests, the common fields and the reports work on those stored
 * copies, so they need a compare first but no open database. compareWithFile wraps compare around
 * a file it opens and closes itself. The static functions use only the database handed to them and
 * touch no stored state.
 */
#include "DatabaseVersionChecker.h"

#include "GenericDataBase.h"
#include "ShortFuncInfo.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QtDebug>

namespace
{
// The error text is taken from the query, so this has to be called before the same query runs
// anything else.
void logSqlFailure(const char* pSignature, const char* pError, const QString& sStatement,
                   const QSqlQuery& query)
{
    qCritical().noquote() << shortFuncInfo(pSignature) << pError << sStatement << query.lastError().text();
}

// Seven columns: three for the first database, an empty one, three for the second. Every report
// line must therefore hold six semicolons, or its cells land under the wrong heading.
const char* const s_reportHeader = "First database Tables;First database Attributes;type;;Second database "
                                   "Tables;Second database Attributes;type\n";
// An empty row of the same seven columns, written before each table of the first database.
const char* const s_reportSeparator = ";;;;;;\n";

// Three cells without an outer semicolon, such as "tools;id;INTEGER". The callers add the
// semicolons that place them on the left or the right side.
QString fieldText(const QString& sTable, const s_field& field)
{
    return sTable + ";" + field.sName + ";" + DatabaseVersionChecker::getSqlTypeName(field.iType);
}

bool sameField(const s_field& a, const s_field& b)
{
    // Compares the driver's type code, not its name in the report: codes 14 and 15 both read
    // TIMESTAMP there and still make two different fields.
    return a.sName == b.sName && a.iType == b.iType;
}

// The four semicolons after the field's three cells leave the separating column and the second
// database's cells empty.
QString firstOnlyLines(const QString& sTable, const QList<s_field>& fields)
{
    QString sText;
    for (const s_field& field : fields)
    {
        sText += fieldText(sTable, field) + ";;;;\n";
    }
    return sText;
}

// The mirror of firstOnlyLines: four semicolons in front move the field to columns five to seven.
QString secondOnlyLines(const QString& sTable, const QList<s_field>& fields)
{
    QString sText;
    for (const s_field& field : fields)
    {
        sText += ";;;;" + fieldText(sTable, field) + "\n";
    }
    return sText;
}

// A table present in both: the first's fields in column order, then what is left of the second.
QString bothLines(const QString& sTable, const QList<s_field>& first, QList<s_field> second)
{
    // second is a copy of the caller's list, so matched fields can be taken out of it. With first
    // = a, b and second = b, c the lines are a on the left, b on both sides, then c on the right.
    QString sText;
    for (const s_field& field : first)
    {
        int iMatch = -1;
        // The condition on iMatch ends the search at the first equal field.
        for (int i = 0; i < second.size() && iMatch < 0; ++i)
        {
            if (sameField(field, second.at(i)))
            {
                iMatch = i;
            }
        }
        if (iMatch >= 0)
        {
            // Once removed, a field can neither match again nor be listed with the rest of the
            // second table.
            second.removeAt(iMatch);
            sText += fieldText(sTable, field) + ";;" + fieldText(sTable, field) + "\n";
        }
        else
        {
            sText += fieldText(sTable, field) + ";;;;\n";
        }
    }
    return sText + secondOnlyLines(sTable, second);
}

// Empty parts are kept so that they count: "1..2.3" has four parts, while "1.2.3" has three and is
// refused by both callers.
QStringList splitVersion(const QString& sText)
{
    return sText.split('.', Qt::KeepEmptyParts);
}
} // namespace

s_version::s_version(const QString& sText)
{
    if (!fromString(sText))
    {
        qCritical() << "s_version::s_version(const QString&)"
                    << "unable to decode version : " << sText;
    }
}

bool s_version::fromString(const QString& sText)
{
    const QStringList parts = splitVersion(sText);
    // The count is checked before the first assignment; that is what leaves the old value whole on
    // failure.
    if (parts.size() != 4)
    {
        return false;
    }
    // A part that is no number reads as 0; a negative one keeps its 32-bit pattern.
    firstDigit = static_cast<quint32>(parts.at(0).toLongLong());
    // For example "1.-1.x.0" gives 1, 4294967295, 0 and 0.
    secondDigit = static_cast<quint32>(parts.at(1).toLongLong());
    thirdDigit = static_cast<quint32>(parts.at(2).toLongLong());
    fourthDigit = static_cast<quint32>(parts.at(3).toLongLong());
    bIsNull = false;
    return true;
}

QString s_version::toString() const
{
    return QString("%1.%2.%3.%4").arg(firstDigit).arg(secondDigit).arg(thirdDigit).arg(fourthDigit);
}

bool s_version::operator<(const s_version& other) const
{
    if (firstDigit != other.firstDigit)
    {
        return firstDigit < other.firstDigit;
    }
    if (secondDigit != other.secondDigit)
    {
        return secondDigit < other.secondDigit;
    }
    if (thirdDigit != other.thirdDigit)
    {
        return thirdDigit < other.thirdDigit;
    }
    return fourthDigit < other.fourthDigit;
}

bool s_version::operator==(const s_version& other) const
{
    return firstDigit == other.firstDigit && secondDigit == other.secondDigit &&
           thirdDigit == other.thirdDigit && fourthDigit == other.fourthDigit;
}

// Structures and versions are read separately: a version that cannot be read changes the result
// code but leaves the structures usable. A table list that cannot be read ends the call at once,
// with m_bStructuresRead still false.
int DatabaseVersionChecker::compare(const QSqlDatabase& first, const QSqlDatabase& second)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << ": firstDB =" << first.databaseName()
             << "/ secondDB =" << second.databaseName();
    m_bStructuresRead = false;
    QStringList tables;
    m_firstStructure.clear();
    if (!getTableList(first, tables))
    {
        return TABLE_LIST_FAILED;
    }
    getStructure(first, tables, m_firstStructure);
    const bool bFirstRead = getDBVersion(first, m_firstVersion);

    // getTableList appends, so without this the second structure would also get the first
    // database's table names.
    tables.clear();
    m_secondStructure.clear();
    if (!getTableList(second, tables))
    {
        return TABLE_LIST_FAILED;
    }
    getStructure(second, tables, m_secondStructure);
    const bool bSecondRead = getDBVersion(second, m_secondVersion);
    m_bStructuresRead = true;

    // This start value stands when neither version could be read. A version table without a row
    // counts as read, with 0.0.0.0.
    int iResult = VERSION_BOTH_FAILED;
    if (bFirstRead && bSecondRead)
    {
        iResult = m_firstVersion > m_secondVersion
                      ? VERSION_FIRST_GREATER
                      : (m_firstVersion < m_secondVersion ? VERSION_FIRST_LOWER : VERSION_EQUAL);
    }
    else if (bSecondRead)
    {
        iResult = VERSION_FIRST_FAILED;
    }
    else if (bFirstRead)
    {
        iResult = VERSION_SECOND_FAILED;
    }
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << ": versionError =" << iResult;
    return iResult;
}

// The candidate is registered, opened and closed within the call. The versions and structures are
// copied into the members, so they can still be asked for after the file is closed.
int DatabaseVersionChecker::compareWithFile(const QSqlDatabase& current, const QString& sCandidateFile)
{
    GenericDataBase candidate(sCandidateFile, "QSQLITE");
    int iResult = TABLE_LIST_FAILED;
    // Reset here too, because compare may not be reached: haveSameStructure would otherwise answer
    // from an earlier comparison.
    m_bStructuresRead = false;
    if (candidate.loadDataBase() && candidate.connectionReadOnly())
    {
        iResult = compare(current, candidate.getDataBase());
    }
    // Needed after a failed open as well: the connection is then registered but not open, and the
    // destructor's disconnection acts only on an open one.
    candidate.closeDataBase();
    return iResult;
}

// The order of the columns does not matter. The search runs one way only, which is enough because
// the counts are equal and column names within an SQLite table are unique.
bool DatabaseVersionChecker::sameFields(const QString& sTable, const QList<s_field>& first,
                                        const QList<s_field>& second)
{
    if (first.size() != second.size())
    {
        qWarning().noquote()
            << shortFuncInfo(Q_FUNC_INFO)
            << QString("In table %1, Field count differ: firstDB table = %2, secondDB table = %3")
                   .arg(sTable)
                   .arg(first.size())
                   .arg(second.size());
        return false;
    }
    for (const s_field& field : first)
    {
        bool bFound = false;
        for (const s_field& other : second)
        {
            bFound = bFound || sameField(field, other);
        }
        if (!bFound)
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO)
                                 << QString("Field not found: firstDB table = %1, secondDB table = %2")
                                        .arg(sTable, field.sName);
            return false;
        }
    }
    return true;
}

// Walks both maps in step. QMap iterates in key order, so equal table sets give equal keys at each
// position, and the equal sizes checked first keep itSecond within its map. With tables a, b
// against a, c it stops at the second key.
bool DatabaseVersionChecker::haveSameStructure() const
{
    // Empty structures after a failed table list prove nothing.
    bool bSame = m_bStructuresRead && m_firstStructure.size() == m_secondStructure.size();
    if (bSame)
    {
        auto itSecond = m_secondStructure.constBegin();
        for (auto it = m_firstStructure.constBegin(); bSame && it != m_firstStructure.constEnd();
             ++it, ++itSecond)
        {
            bSame = it.key() == itSecond.key() && sameFields(it.key(), it.value(), itSecond.value());
        }
    }
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << ": sameStructure =" << (bSame ? "true" : "false");
    return bSame;
}

// Rates the share of tables that are the same in both, measured against the larger table count so
// that extra tables on either side lower it. Three equal tables out of four give 75 and
// STRUCTURE_SIMILAR; two out of five give 40 and STRUCTURE_DIFFERENT.
DatabaseVersionChecker::Enum_DBCheck_Structure DatabaseVersionChecker::haveSimilarStructure() const
{
    const int iTotal = qMax(m_firstStructure.size(), m_secondStructure.size());
    // Two empty structures count as different, which also keeps the division below from dividing
    // by zero.
    if (iTotal == 0)
    {
        return STRUCTURE_DIFFERENT;
    }
    int iCount = 0;
    for (auto it = m_firstStructure.constBegin(); it != m_firstStructure.constEnd(); ++it)
    {
        auto itSecond = m_secondStructure.constFind(it.key());
        if (itSecond != m_secondStructure.constEnd() && sameFields(it.key(), it.value(), itSecond.value()))
        {
            ++iCount;
        }
    }
    const double dPercent = static_cast<double>(iCount) / iTotal * 100.0;
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << ": percentCompare =" << dPercent;
    if (dPercent >= 100.0)
    {
        return STRUCTURE_IDENTICAL;
    }
    return dPercent >= 50.0 ? STRUCTURE_SIMILAR : STRUCTURE_DIFFERENT;
}

// The names come in the first table's column order. A field with the same name but another type is
// left out, and a table missing from either structure gives an empty list.
QStringList DatabaseVersionChecker::getCommonFields(const QString& sTableName) const
{
    QStringList common;
    auto itFirst = m_firstStructure.constFind(sTableName);
    auto itSecond = m_secondStructure.constFind(sTableName);
    if (itFirst == m_firstStructure.constEnd() || itSecond == m_secondStructure.constEnd())
    {
        return common;
    }
    for (const s_field& field : itFirst.value())
    {
        for (const s_field& other : itSecond.value())
        {
            if (sameField(field, other))
            {
                common.append(field.sName);
                break;
            }
        }
    }
    return common;
}

// Not reversible: three codes share TIMESTAMP, and every code not listed reads BLOB. Use it for
// display and compare fields by their code.
QString DatabaseVersionChecker::getSqlTypeName(int iType)
{
    switch (iType)
    {
    case 1:
        return "BOOL";
    case 2:
        return "INTEGER";
    case 6:
        return "DOUBLE";
    case 10:
        return "TEXT";
    case 14:
    case 15:
    case 16:
        return "TIMESTAMP";
    default:
        return "BLOB";
    }
}

QString DatabaseVersionChecker::getComparisonReport() const
{
    QString sText = s_reportHeader;
    auto itSecond = m_secondStructure.constBegin();
    for (auto it = m_firstStructure.constBegin(); it != m_firstStructure.constEnd(); ++it)
    {
        sText += s_reportSeparator;
        if (itSecond != m_secondStructure.constEnd() && itSecond.key() == it.key())
        {
            sText += bothLines(it.key(), it.value(), itSecond.value());
            ++itSecond;
        }
        else
        {
            sText += firstOnlyLines(it.key(), it.value());
        }
    }
    for (; itSecond != m_secondStructure.constEnd(); ++itSecond)
    {
        sText += secondOnlyLines(itSecond.key(), itSecond.value());
    }
    return sText;
}

// Replaces an existing file of that name. When the file cannot be opened, nothing is written and
// the caller is not told.
void DatabaseVersionChecker::writeComparisonReport(const QString& sFileName) const
{
    QFile file(sFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        return;
    }
    QTextStream stream(&file);
    stream << s_reportHeader;
    for (auto it = m_firstStructure.constBegin(); it != m_firstStructure.constEnd(); ++it)
    {
        stream << s_reportSeparator;
        auto itSecond = m_secondStructure.constFind(it.key());
        stream << (itSecond != m_secondStructure.constEnd()
                       ? bothLines(it.key(), it.value(), itSecond.value())
                       : firstOnlyLines(it.key(), it.value()));
    }
    for (auto it = m_secondStructure.constBegin(); it != m_secondStructure.constEnd(); ++it)
    {
        stream << secondOnlyLines(it.key(), it.value());
    }
    // The stream has a buffer of its own, which must reach the file while the file is still open.
    stream.flush();
    file.close();
}

// Finds tables only, not views. The name is bound as a value, so no quoting is needed, and SQLite
// compares it case-sensitively here. A failed query gives false, the same as a missing table.
bool DatabaseVersionChecker::doesTableExist(const QSqlDatabase& db, const QString& sTableName)
{
    const QString sStatement = "SELECT 1 FROM sqlite_master WHERE type='table' AND name=:tableName";
    QSqlQuery query(db);
    query.prepare(sStatement);
    query.bindValue(":tableName", sTableName);
    if (!query.exec())
    {
        logSqlFailure(Q_FUNC_INFO, "SQL Error : ", sStatement, query);
        return false;
    }
    return query.next() && query.value(0).toInt() == 1;
}

// True means that the query ran, not that a version was found: an empty table gives true with
// version.bIsNull still set, which checkVersion tests. Only the first row is read.
bool DatabaseVersionChecker::getDBVersion(const QSqlDatabase& db, s_version& version)
{
    // Clears what the caller passed in, so a failure never leaves an older version behind.
    version = s_version();
    const QString sStatement = "SELECT * FROM BDDVersion_table";
    QSqlQuery query(db);
    if (!query.exec(sStatement))
    {
        logSqlFailure(Q_FUNC_INFO, "SQL Error", sStatement, query);
        return false;
    }
    if (query.next())
    {
        version.firstDigit = static_cast<quint32>(query.value("vers_firstDigit").toInt());
        version.secondDigit = static_cast<quint32>(query.value("vers_secondDigit").toInt());
        version.thirdDigit = static_cast<quint32>(query.value("vers_thirdDigit").toInt());
        version.fourthDigit = static_cast<quint32>(query.value("vers_fourthDigit").toInt());
        version.bIsNull = false;
    }
    return true;
}

// There is no WHERE clause, so each row of the table gets the new digits. No row is inserted: on
// an empty table the call succeeds and stores nothing. version.bIsNull is not looked at.
bool DatabaseVersionChecker::updateVersion(const QSqlDatabase& db, const s_version& version)
{
    const QString sStatement = "UPDATE BDDVersion_table SET vers_firstDigit=:newDigit1, "
                               "vers_secondDigit=:newDigit2, vers_thirdDigit=:newDigit3, "
                               "vers_fourthDigit=:newDigit4";
    QSqlQuery query(db);
    // SQLite resolves tables and columns while preparing, so a database without the version table
    // already fails here.
    if (!query.prepare(sStatement))
    {
        logSqlFailure(Q_FUNC_INFO, "SQL Error", sStatement, query);
        return false;
    }
    query.bindValue(":newDigit1", version.firstDigit);
    query.bindValue(":newDigit2", version.secondDigit);
    query.bindValue(":newDigit3", version.thirdDigit);
    query.bindValue(":newDigit4", version.fourthDigit);
    if (!query.exec())
    {
        logSqlFailure(Q_FUNC_INFO, "SQL Error", sStatement, query);
        return false;
    }
    return true;
}

// Adds to the list without clearing it. SQLite's own tables that are listed in sqlite_master, such
// as sqlite_sequence, are included and so take part in the comparison.
bool DatabaseVersionChecker::getTableList(const QSqlDatabase& db, QStringList& list)
{
    QSqlQuery query(db);
    if (!query.exec("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))
    {
        return false;
    }
    while (query.next())
    {
        list.append(query.value(0).toString());
    }
    return true;
}

// Adds to the map without clearing it, which is why compare empties its structures first. The
// result is always true; a table the driver knows nothing about is stored with an empty field
// list.
bool DatabaseVersionChecker::getStructure(const QSqlDatabase& db, const QStringList& tables,
                                          DBStructure& structure)
{
    for (const QString& sTable : tables)
    {
        const QSqlRecord record = db.record(sTable);
        QList<s_field> fields;
        for (int i = 0; i < record.count(); ++i)
        {
            fields.append({record.fieldName(i), static_cast<int>(record.field(i).type())});
        }
        structure.insert(sTable, fields);
    }
    return true;
}

int DatabaseVersionChecker::checkVersion(const QSqlDatabase& db, const QString& sVersion)
{
    s_version version;
    if (!getDBVersion(db, version))
    {
        return CHECK_UNREADABLE;
    }
    const QStringList parts = splitVersion(sVersion);
    if (parts.size() != 4)
    {
        return CHECK_BAD_TEXT;
    }
    // The version table could be queried but held no row.
    if (version.bIsNull)
    {
        return CHECK_UNREADABLE;
    }
    const quint32 dbDigits[4] = {version.firstDigit, version.secondDigit, version.thirdDigit,
                                 version.fourthDigit};
    for (int i = 0; i < 4; ++i)
    {
        // A part that is no unsigned number counts as 0, so "-1" is 0 here, while
        // s_version::fromString keeps its bit pattern.
        const quint32 textDigit = parts.at(i).toUInt();
        if (textDigit != dbDigits[i])
        {
            return textDigit < dbDigits[i] ? CHECK_DB_GREATER : CHECK_DB_LOWER;
        }
    }
    return CHECK_EQUAL;
}
