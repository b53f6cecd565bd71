#pragma once

#include "OVikConfigApp.h"

#include <QString>

#include <memory>

class CKNestConnection;

// The dock steps that every transfer and the tool identification take alike: a
// fresh port tried for another holder, the status signals listened to before the
// dock connection exists, and the boot-option and synchronisation answer to the
// dock's status reports. GUI thread.
namespace TransferDockLink
{
// Ends any dock connection and runs `pNext` on the receiver once no dock connection is
// ending any more: at once when none was, else from the event loop once the last has
// ended. The end of a connection waits out the time after which the tool takes its link
// for lost (the stack's wait before it terminates), and no new connection may start on
// the tool before; the window is not held meanwhile.
template <class Receiver>
void afterDockEnded(OVikConfigApp* pApp, Receiver* pReceiver, void (Receiver::*pNext)())
{
    if (pApp != nullptr)
    {
        pApp->endKNestConnection();
    }
    if (pApp == nullptr || !pApp->isKNestConnectionEnding())
    {
        (pReceiver->*pNext)();
        return;
    }
    auto pWait = std::make_shared<QMetaObject::Connection>();
    *pWait = QObject::connect(pApp, &OVikConfigApp::sg_kNestConnectionEnded, pReceiver,
                              [pWait, pReceiver, pNext]
                              {
                                  QObject::disconnect(*pWait);
                                  (pReceiver->*pNext)();
                              });
}

// Ends any dock connection, makes a new port object on the port name and opens it
// once: false when another application holds the port (or there is no application
// object). The port is closed again, since the dock connection opens it itself.
bool preparePort(OVikConfigApp* pApp, const QString& sPortName);

// Connects the receiver's status and serial-failure slots to the application object,
// then creates the dock connection unless one exists. Listening first: the
// connection's first report can arrive while it is being created.
template <class Receiver>
void listenAndConnect(OVikConfigApp* pApp, Receiver* pReceiver, void (Receiver::*pOnStatus)(int),
                      void (Receiver::*pOnSerialFailure)(QString))
{
    QObject::connect(pApp, &OVikConfigApp::sg_updateDeviceStatus, pReceiver, pOnStatus, Qt::UniqueConnection);
    QObject::connect(pApp, &OVikConfigApp::sg_KNestSerialComFailed, pReceiver, pOnSerialFailure,
                     Qt::UniqueConnection);
    if (pApp->getKNestConnection() == nullptr)
    {
        pApp->createKNestConnection();
    }
}

// Answers a dock status report: true only for a connect report on which the tool took
// the boot options and then synchronised. `pConnection` is asked only for a connect
// report; the log lines name `sClass`.
bool acceptDeviceStatus(int iStatus, CKNestConnection* pConnection, const char* sClass);
} // namespace TransferDockLink
