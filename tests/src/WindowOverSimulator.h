#pragma once

#include "MainWindow.h"
#include "ScanComPorts.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <memory>

// Waits up to iTimeoutMs for `done`, which the port list the strip shows tells; meanwhile
// every port scanner is asked for a scan at once and then every 100 ms. The scanners keep
// the program's period otherwise: nobody needs a scan once the port came or went.
template <class Done> bool waitForPortList(Done done, int iTimeoutMs)
{
    QElapsedTimer sinceScan;
    return QTest::qWaitFor(
        [&]
        {
            if (done())
                return true;
            if (!sinceScan.isValid() || sinceScan.elapsed() >= 100)
            {
                ScanComPorts::scanAllNow();
                sinceScan.start();
            }
            return false;
        },
        iTimeoutMs);
}

// What a case that opened the main window over the simulated dock undoes at its end: the
// window and its deferred deletes, the connected tool its transfer strip reported, the
// dock ports named to the scanner, and the custom settings (made unless the case was
// skipped).
inline void endWindowOverSimulator(std::unique_ptr<MainWindow>& window, bool bSkipped)
{
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SharedAppState::reset();
    qunsetenv("OVIKCONFIG_DOCK_PORTS");
    if (!bSkipped)
        SettingsCustom::deleteInstance();
}
