#pragma once

#include "MainWindow.h"
#include "ScanComPorts.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"

#include <QCoreApplication>
#include <QEvent>
#include <memory>

// What a case that opened the main window over the simulated dock undoes at its end: the
// window and its deferred deletes, the connected tool its transfer strip reported, the
// dock ports named to the scanner and the scanner's period, and the custom settings
// (made unless the case was skipped).
inline void endWindowOverSimulator(std::unique_ptr<MainWindow>& window, bool bSkipped)
{
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SharedAppState::reset();
    qunsetenv("OVIKCONFIG_DOCK_PORTS");
    ScanComPorts::setPollPeriod(ScanComPorts::kPollPeriodMs);
    if (!bSkipped)
        SettingsCustom::deleteInstance();
}
