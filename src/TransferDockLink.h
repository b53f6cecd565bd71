#pragma once

#include "OVikConfigApp.h"

#include <QString>

class CKNestConnection;

// The dock steps that every transfer and the tool identification take alike: a
// fresh port tried for another holder, the status signals listened to before the
// dock connection exists, and the boot-option and synchronisation answer to the
// dock's status reports. GUI thread.
namespace TransferDockLink
{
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
