// The baseline of the start-up benchmark: what the program has to do before its window,
// then one bare window. The settings and the custom settings, the runtime's start, the
// application's set-up (the tool types, the deceleration table, the tool database opened
// with its structure check and VACUUM) and the style sheet, as the program does them.
#include "OVikConfigApp.h"
#include "OXF.h"
#include "Settings.h"
#include "SettingsCustom.h"

#include <QDir>
#include <QMainWindow>

int main(int argc, char** argv)
{
    int iExitCode = 0;
    {
        OVikConfigApp app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("O-Vik Config"));
        QCoreApplication::setOrganizationName(QStringLiteral("Brevandel"));
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        Settings::Instance();
        SettingsCustom::createInstance();
        OXF::initialize(100, 100, true);
        if (!app.initApplication())
        {
            return 1;
        }
        app.applyStyleSheet();
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("baseline"));
        window.show();
        iExitCode = app.exec();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
    }
    return iExitCode;
}
