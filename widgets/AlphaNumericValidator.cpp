/*
 * Rates text while it is being edited with Qt's three states: Invalid refuses the edit,
 * Intermediate lets typing go on, Acceptable is complete. The alphanumeric validators settle empty
 * text themselves and pass the rest to QRegExpValidator. The blank check works on the text
 * directly.
 */
#include "AlphaNumericValidator.h"

namespace
{
const char* const kAlphaNumeric = "[0-9A-Za-z]*";
}

AlphaNumericValidator::AlphaNumericValidator(QObject* parent, bool bEmptyAllowed)
    : QRegExpValidator(QRegExp(QLatin1String(kAlphaNumeric)), parent), m_bEmptyAllowed(bEmptyAllowed)
{
}

QValidator::State AlphaNumericValidator::validate(QString& input, int& pos) const
{
    // The pattern also matches an empty text, so the flag must decide before the pattern is asked.
    if (input.isEmpty())
    {
        return m_bEmptyAllowed ? Acceptable : Intermediate;
    }
    return QRegExpValidator::validate(input, pos);
}

AlphaNumericMinimumValidator::AlphaNumericMinimumValidator(QObject* parent, const int& minimumSize)
    : QRegExpValidator(QRegExp(QLatin1String(kAlphaNumeric)), parent), m_iMinimumSize(minimumSize)
{
}

QValidator::State AlphaNumericMinimumValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
    {
        return Intermediate;
    }
    const State r = QRegExpValidator::validate(input, pos);
    // Only a text that passed the pattern can be too short: with a minimum of 4, "ab" is
    // Intermediate, "ab#" stays Invalid and "abcd" is Acceptable.
    if (r != Invalid && static_cast<uint>(input.length()) < static_cast<uint>(m_iMinimumSize))
    {
        return Intermediate;
    }
    return r;
}

MinimumCharValidator::MinimumCharValidator(int minimumSize, QObject* parent)
    : QValidator(parent), m_iMinimumSize(minimumSize)
{
}

DontStartBySpaceAndNotNull::DontStartBySpaceAndNotNull(QObject* parent) : QValidator(parent) {}

QValidator::State DontStartBySpaceAndNotNull::validate(QString& input, int& pos) const
{
    if (pos == 0 && !input.isEmpty() && input.at(0).isSpace())
    {
        return Invalid;
    }
    // Blanks are removed from a copy because input is the editor's own text.
    QString compact = input;
    compact.remove(QRegExp(QLatin1String("\\s")));
    return compact.isEmpty() ? Invalid : Acceptable;
}
