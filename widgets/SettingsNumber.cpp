/*
 * Converts text settings through QString's range-checked toInt(), so "4294967297" gives 0 rather
 * than 1.
 */
#include "SettingsNumber.h"

#include <QString>
#include <QVariant>

int SettingsNumber::toInt(const QVariant& value)
{
    if (value.type() != QVariant::String)
    {
        return value.toInt();
    }
    bool bNumber = false;
    const int iNumber = value.toString().toInt(&bNumber);
    return bNumber ? iNumber : 0;
}
