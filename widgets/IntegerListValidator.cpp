#include "IntegerListValidator.h"

#include <QStringList>

namespace
{
int digitCount(int value)
{
    return QString::number(qAbs(static_cast<qint64>(value))).length();
}
} // namespace

IntegerListValidator::IntegerListValidator(int min, int max, int maxCount, QObject* parent)
    : QRegExpValidator(
          QRegExp(QStringLiteral("^(([0-9]){%1,%2},?)+$").arg(digitCount(min)).arg(digitCount(max))), parent),
      m_iMin(min), m_iMax(max), m_iMaxCount(maxCount)
{
}

QValidator::State IntegerListValidator::validate(QString& input, int& pos) const
{
    const State r = QRegExpValidator::validate(input, pos);
    if (r != Acceptable)
    {
        return r;
    }
    const QStringList parts = input.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (m_iMaxCount != -1 && parts.size() > m_iMaxCount)
    {
        return Invalid;
    }
    for (const QString& part : parts)
    {
        const int v = part.toInt();
        if (v < m_iMin || v > m_iMax)
        {
            return Intermediate;
        }
    }
    return Acceptable;
}
