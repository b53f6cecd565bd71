#pragma once

#include "MainWindow.h"
#include "ScanComPorts.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "TransferWidget.h"

#include <QComboBox>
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

// The main window shown with the simulated dock's port named to the scanner: its transfer
// strip once the strip's port list shows that port, null when it does not within 30 s.
inline TransferWidget* openWindowOverSimulator(std::unique_ptr<MainWindow>& window, const QString& sPort)
{
    qputenv("OVIKCONFIG_DOCK_PORTS", sPort.toLocal8Bit());
    window = std::make_unique<MainWindow>(nullptr);
    window->show();
    auto* strip = window->findChild<TransferWidget*>("wdgTransfert");
    auto* ports = strip != nullptr ? strip->findChild<QComboBox*>("cboCOMPort") : nullptr;
    if (ports == nullptr)
        return nullptr;
    return waitForPortList([&] { return ports->currentText() == sPort; }, 30000) ? strip : nullptr;
}
