#include "AppFolder.h"
#include "HookDefaults.h"
#include "SoftSettings.h"

#include <QCoreApplication>
#include <QDir>

// The application folder is the program's own and no settings are registered until the
// program or a case points them elsewhere.
TEST(WidgetsHookDefaults, TheAppFolderIsTheProgramsAndNoSettingsAreRegistered)
{
    expectHookDefaults({
        {"appFolderIsTheProgramsFolder",
         [] { return AppFolder::path() == QDir::cleanPath(QCoreApplication::applicationDirPath()) ? 1 : 0; },
         1},
        {"settingsRegistered", [] { return SoftSettings::getInstance() != nullptr ? 1 : 0; }, 0},
    });
}
