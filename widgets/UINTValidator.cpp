/*
 * Each validator judges the whole text, mostly by attempting a Qt number conversion and reading
 * its success flag, which also catches overflow. The text is never altered and the converted
 * number is used only for range checks. A shared helper turns the outcome into accepted or
 * invalid; the signed and float validators add an intermediate state for a lone minus sign. Since
 * empty text passes, callers must handle a field without a value.
 */
#include "UINTValidator.h"

namespace
{
QValidator::State acceptedIf(bool ok)
{
    return ok ? QValidator::Acceptable : QValidator::Invalid;
}
} // namespace

UINTValidator::UINTValidator(const int& size, QObject* parent) : QValidator(parent), m_iSize(size) {}

QValidator::State UINTValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
    {
        return Acceptable;
    }
    bool ok = false;
    switch (m_iSize)
    {
    case 0:
        input.toULongLong(&ok, 10);
        return acceptedIf(ok);
    case 1:
        input.toUInt(&ok, 10);
        return acceptedIf(ok);
    case 2:
        input.toUShort(&ok, 10);
        return acceptedIf(ok);
    case 3:
    {
        // QString has no 8-bit conversion, so the text is read as 16-bit and then limited: "300"
        // converts but fails the comparison, while "70000" already fails to convert.
        const ushort v = input.toUShort(&ok, 10);
        return acceptedIf(ok && v <= 255);
    }
    default:
        // An unknown size refuses every text except the empty one.
        return Invalid;
    }
}

SINTValidator::SINTValidator(const int& size, QObject* parent) : QValidator(parent), m_iSize(size) {}

QValidator::State SINTValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
    {
        return Acceptable;
    }
    // A lone minus does not convert, yet it begins every negative number. Calling it invalid would
    // make a line edit refuse that first key.
    if (input == QLatin1String("-"))
    {
        return Intermediate;
    }
    bool ok = false;
    // The codes sit one step away from those of UINTValidator: 0 means 32-bit here but 64-bit
    // there.
    switch (m_iSize)
    {
    case 0:
        input.toInt(&ok, 10);
        return acceptedIf(ok);
    case 1:
        input.toShort(&ok, 10);
        return acceptedIf(ok);
    case 2:
    {
        const short v = input.toShort(&ok, 10);
        return acceptedIf(ok && v >= -128 && v <= 127);
    }
    default:
        return Invalid;
    }
}

FLOATValidator::FLOATValidator(QObject* parent) : QValidator(parent) {}

QValidator::State FLOATValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
    {
        return Acceptable;
    }
    if (input == QLatin1String("-"))
    {
        return Intermediate;
    }
    bool ok = false;
    // Expects a decimal point whatever the system locale, and fails beyond the float range, as
    // with "1e39".
    input.toFloat(&ok);
    return acceptedIf(ok);
}

BOOLValidator::BOOLValidator(QObject* parent) : QValidator(parent) {}

QValidator::State BOOLValidator::validate(QString& input, int&) const
{
    // Compares text, not a number, so "01" and "true" are refused.
    return acceptedIf(input.isEmpty() || input == QLatin1String("1") || input == QLatin1String("0"));
}

INTIntervValidator::INTIntervValidator(const int& min, const int& max, QObject* parent)
    : QValidator(parent), m_iMin(min), m_iMax(max)
{
}

QValidator::State INTIntervValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
    {
        return Acceptable;
    }
    bool ok = false;
    const int v = input.toInt(&ok, 10);
    // Both bounds belong to the interval. The flag must be tested too, because a failed conversion
    // yields 0, which may lie inside it.
    return acceptedIf(ok && v >= m_iMin && v <= m_iMax);
}
