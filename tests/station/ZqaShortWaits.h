#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QString>

#include <functional>

// The short waits of the station's Wi-Fi control for the tests: its settings file and
// its debug settings file beside the test executable, removed again at the end.
struct ZqaShortWaits
{
    ZqaShortWaits()
    {
        const QString dir = QCoreApplication::applicationDirPath();
        ini = dir + "/ToolZQAProg.ini";
        debugIni = dir + "/ToolZQAProg_debug.ini";
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("serial_com/ATCmdReadTimeOut", 60);
        settings.setValue("serial_com/ATCmdWriteReplay", 60);
        settings.setValue("serial_com/ATCmdEscapeTime", 150);
        settings.setValue("serial_com/YarvCmdBootTime", 250);
        settings.setValue("serial_com/YarvCmdReadTimeOut", 60);
        QSettings debug(debugIni, QSettings::IniFormat);
        debug.setValue("wifi_control/FixedWaitPercent", 5);
    }
    ~ZqaShortWaits()
    {
        QFile::remove(ini);
        QSettings debug(debugIni, QSettings::IniFormat);
        debug.remove("wifi_control/FixedWaitPercent");
        debug.sync();
        if (debug.allKeys().isEmpty())
            QFile::remove(debugIni);
    }
    // The simulator's options for a connectBlue module answering at these waits.
    static QStringList simulatorOptions(const QString& memory, const QString& log)
    {
        return {"--radio",  "connectblue", "--radio-compact", "--guard-ms", "40", "--restart-ms", "40",
                "--memory", memory,        "--log",           log};
    }

    QString ini;
    QString debugIni;
};

namespace zqatest
{
// Processes the events until the condition holds; false when the limit came first.
inline bool waitFor(const std::function<bool()>& condition, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition())
    {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
} // namespace zqatest
