#include "PackagePassPhrase.h"

#include "SoftSettings.h"

#include <QSettings>

const char* const PackagePassPhrase::SETTINGS_KEY = "Station/PackagePassPhrase";

QString PackagePassPhrase::defaultValue()
{
    return QStringLiteral("Wq7Rt3Lx9Nc2Bv6Hk4Pz8Js1");
}

QString PackagePassPhrase::value(QSettings* pSettings)
{
    if (pSettings == nullptr && SoftSettings::getInstance() != nullptr)
    {
        pSettings = SoftSettings::getInstance()->getQSettings();
    }
    if (pSettings == nullptr)
    {
        return defaultValue();
    }
    return pSettings->value(SETTINGS_KEY, defaultValue()).toString();
}
