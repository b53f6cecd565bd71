/*
 * Lets googletest print Qt values as readable text in failure messages, through overloads it finds
 * by the argument's type.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// Readable failure messages for the Qt types the tests compare.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join("|").toStdString() << '}';
}
// An int 5 prints as int(5), which tells it from the string 5.
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << (v.isValid() ? QString("%1(%2)").arg(v.typeName(), v.toString()).toStdString()
                        : std::string("invalid"));
}
