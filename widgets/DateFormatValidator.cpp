#include "DateFormatValidator.h"

namespace
{
// Letters and digits except the given pattern letters.
void fillForbidden(QVector<char>& list, const char* keep)
{
    if (!list.isEmpty())
    {
        return;
    }
    const QByteArray kept(keep);
    for (char c = 'a'; c <= 'z'; ++c)
    {
        if (!kept.contains(c))
        {
            list.append(c);
        }
    }
    for (char c = 'A'; c <= 'Z'; ++c)
    {
        if (!kept.contains(c))
        {
            list.append(c);
        }
    }
    for (char c = '0'; c <= '9'; ++c)
    {
        list.append(c);
    }
}

QValidator::State validateFormat(const QVector<char>& forbidden, const QString& input, int pos)
{
    if (input.isEmpty())
    {
        return QValidator::Acceptable;
    }
    const char typed = (pos > 0 && pos <= input.length()) ? input.at(pos - 1).toLatin1() : 0;
    return forbidden.contains(typed) ? QValidator::Invalid : QValidator::Acceptable;
}
} // namespace

QVector<char> DateFormatValidator::s_lForbidden;
QVector<char> TimeFormatValidator::s_lForbidden;

DateFormatValidator::DateFormatValidator(QObject* parent) : QValidator(parent)
{
    fillForbidden(s_lForbidden, "dmyMY");
}

QValidator::State DateFormatValidator::validate(QString& input, int& pos) const
{
    return validateFormat(s_lForbidden, input, pos);
}

TimeFormatValidator::TimeFormatValidator(QObject* parent) : QValidator(parent)
{
    fillForbidden(s_lForbidden, "hmsHMS");
}

QValidator::State TimeFormatValidator::validate(QString& input, int& pos) const
{
    return validateFormat(s_lForbidden, input, pos);
}
