#pragma once

#include <QString>

class QSettings;

// The pass phrase that opens the members of a firmware package. It is a setting of
// the station ("Station/PackagePassPhrase" in the application settings) whose default
// is the phrase the packages are made with. Never logged or shown.
class PackagePassPhrase
{
public:
    static const char* const SETTINGS_KEY;
    // The phrase from the given settings, or from the application's settings when
    // none is given; the default when neither holds it.
    static QString value(QSettings* pSettings = nullptr);
    static QString defaultValue();
};
