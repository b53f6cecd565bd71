#pragma once

#include "AppFolder.h"
#include "CZQAProgToolWirelessControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// The short waits of the station's Wi-Fi control for the tests: its settings file in a
// program folder of the case's own, so that no other test process reads or removes it,
// and its fixed waits through the control's test hook.
struct ZqaShortWaits
{
    ZqaShortWaits()
    {
        AppFolder::setPath(folder.path());
        ini = folder.path() + "/ToolZQAProg.ini";
        write();
    }
    // Writes the file and sets the fixed waits (again, after a change of `answerTimeOutMs`
    // or `fixedWaitPercent`); a control made after this takes them.
    void write() const
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("serial_com/ATCmdReadTimeOut", readPauseMs);
        settings.setValue("serial_com/ATCmdWriteReplay", kStepPauseMs);
        // The silence around the escape sequence: three times the simulated module's guard.
        settings.setValue("serial_com/ATCmdEscapeTime", 3 * kGuardMs);
        if (answerTimeOutText.isNull())
            settings.setValue("serial_com/ATCmdAnswerTimeOut", answerTimeOutMs);
        else
            settings.setValue("serial_com/ATCmdAnswerTimeOut", answerTimeOutText);
        settings.setValue("serial_com/YarvCmdReadTimeOut", 60);
        CZQAProgToolWirelessControl::setFixedWaitPercent(fixedWaitPercent);
    }
    ~ZqaShortWaits()
    {
        CZQAProgToolWirelessControl::setFixedWaitPercent(100);
        AppFolder::setPath(QString());
    }
    // The simulator's options for a connectBlue module answering at these waits; the tool
    // and its module take `restartMs` to restart.
    static QStringList simulatorOptions(const QString& memory, const QString& log, int restartMs = 20)
    {
        return {"--radio",
                "connectblue",
                "--radio-compact",
                "--guard-ms",
                QString::number(kGuardMs),
                "--restart-ms",
                QString::number(restartMs),
                "--memory",
                memory,
                "--log",
                log};
    }

    // The pause between two steps of a sequence (no answer's bound: each answer wait lasts
    // `answerTimeOutMs` at least).
    static constexpr int kStepPauseMs = 20;
    // The control's fixed waits (module reboots, restarts, the pause before a sequence).
    static constexpr int kFixedWaitPercent = 1;
    // The silence the simulated module wants before and after the escape sequence.
    static constexpr int kGuardMs = 20;

    QTemporaryDir folder;
    QString ini;
    // The pause of a read step: also the least wait of a read's answer.
    int readPauseMs = kStepPauseMs;
    // Bound of each answer wait: a late answer within it still counts. Cases where
    // answers never come set it lower.
    int answerTimeOutMs = 3000;
    // Written in its place when set.
    QString answerTimeOutText;
    // The control's fixed waits in percent of the module's own.
    int fixedWaitPercent = kFixedWaitPercent;
};

namespace zqatest
{
// Processes the events until the condition holds; false when the limit came first. The
// loop sleeps until the next event, a tick at the latest, in place of spinning on the
// processor the station and the simulator need.
inline bool waitFor(const std::function<bool()>& condition, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(10);
    while (!condition())
    {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
} // namespace zqatest
