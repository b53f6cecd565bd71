#include "AllowedCharValidator.h"

#include <QIntValidator>

namespace
{
// The character before the cursor, or a null character when there is none.
QChar typedCharacter(const QString& input, int pos)
{
    return (pos > 0 && pos <= input.length()) ? input.at(pos - 1) : QChar();
}

QValidator::State lengthState(int length, int minLength, int maxLength)
{
    if ((minLength != -1 && length < minLength) || (maxLength != -1 && length > maxLength))
    {
        return QValidator::Intermediate;
    }
    return QValidator::Acceptable;
}
} // namespace

AllowedCharValidator::AllowedCharValidator(const QList<QChar>& chars, int minLength, int maxLength,
                                           QObject* parent)
    : QValidator(parent), m_lChars(chars), m_iMinLength(minLength), m_iMaxLength(maxLength)
{
}

QValidator::State AllowedCharValidator::validate(QString& input, int& pos) const
{
    const QChar typed = typedCharacter(input, pos);
    if (!typed.isNull() && !m_lChars.contains(typed))
    {
        return Invalid;
    }
    return lengthState(input.length(), m_iMinLength, m_iMaxLength);
}

ForbiddenCharValidator::ForbiddenCharValidator(const QList<QChar>& chars, int minLength, int maxLength,
                                               QObject* parent)
    : QValidator(parent), m_lChars(chars), m_iMinLength(minLength), m_iMaxLength(maxLength)
{
}

QValidator::State ForbiddenCharValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
    {
        return Acceptable;
    }
    const QChar typed = typedCharacter(input, pos);
    if (!typed.isNull() && m_lChars.contains(typed))
    {
        return Invalid;
    }
    return lengthState(input.length(), m_iMinLength, m_iMaxLength);
}

ForbiddenCommPortValidator::ForbiddenCommPortValidator(const QStringList& values, int min, int max,
                                                       QObject* parent)
    : QValidator(parent), m_lForbiddenValues(values), m_iMin(min), m_iMax(max)
{
}

QValidator::State ForbiddenCommPortValidator::validate(QString& input, int&) const
{
    if (m_lForbiddenValues.contains(input))
    {
        return Invalid;
    }
    // A number above the range cannot become one in it by typing more.
    bool bNumber = false;
    const qlonglong value = input.toLongLong(&bNumber);
    if (bNumber && value > m_iMax)
    {
        return Invalid;
    }
    QIntValidator range(m_iMin, m_iMax);
    QString copy = input;
    int start = 0;
    return range.validate(copy, start);
}

QList<QChar> WifiValidator::s_lForbiddenChars;

WifiValidator::WifiValidator(QObject* parent, const int& minLength, const int& maxLength)
    : QValidator(parent), m_iMinLength(minLength), m_iMaxLength(maxLength)
{
    if (s_lForbiddenChars.isEmpty())
    {
        s_lForbiddenChars << QLatin1Char('"') << QLatin1Char('\\') << QLatin1Char('(') << QLatin1Char(')');
    }
}

void WifiValidator::setForbiddenCharacters(const QList<QChar>& chars)
{
    s_lForbiddenChars = chars;
}

QValidator::State WifiValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
    {
        return Intermediate;
    }
    const QChar c = (pos >= 0 && pos < input.length()) ? input.at(pos) : input.at(input.length() - 1);
    if (c.unicode() > 0xFF || static_cast<signed char>(c.unicode()) <= 32 || s_lForbiddenChars.contains(c))
    {
        return Invalid;
    }
    return lengthState(input.length(), m_iMinLength, m_iMaxLength);
}
