#include "PassPhraseValidator.h"

namespace
{
constexpr int kHexKeyLength = 64;

bool isHexKey(const QString& text)
{
    if (text.size() != kHexKeyLength)
    {
        return false;
    }
    for (const QChar c : text)
    {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
        {
            return false;
        }
    }
    return true;
}
} // namespace

PassPhraseValidator::PassPhraseValidator(int iMinLength, int iMaxLength, bool bHexKeyAllowed, QObject* parent)
    : QValidator(parent), m_iMinLength(iMinLength), m_iMaxLength(iMaxLength), m_bHexKeyAllowed(bHexKeyAllowed)
{
}

QValidator::State PassPhraseValidator::validate(QString& input, int&) const
{
    for (const QChar c : input)
    {
        if (c.unicode() < 32 || c.unicode() > 126)
        {
            return Invalid;
        }
    }
    const int iLength = input.size();
    if (m_bHexKeyAllowed && isHexKey(input))
    {
        return Acceptable;
    }
    const int iLongest = m_bHexKeyAllowed ? qMax(m_iMaxLength, kHexKeyLength) : m_iMaxLength;
    if (iLength > iLongest)
    {
        return Invalid;
    }
    if (iLength < m_iMinLength || iLength > m_iMaxLength)
    {
        return Intermediate;
    }
    return Acceptable;
}
