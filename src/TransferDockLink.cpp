/*
 * Tries the dock's serial port and answers the dock's status reports. preparePort leaves a fresh,
 * closed port object in the application object; acceptDeviceStatus later turns a connect report
 * into a yes or no by two requests to the tool. Both report failure by false and a log line,
 * without telling the user.
 */
#include "TransferDockLink.h"

#include "CKNestConnection.h"
#include "Enum_DeviceStatusType.h"
#include "Enum_FixAddressType.h"

#include <QDebug>
#include <QSerialPort>

namespace TransferDockLink
{
bool preparePort(OVikConfigApp* pApp, const QString& sPortName)
{
    if (pApp == nullptr)
    {
        return false;
    }
    // Goes before the port is made anew, so that the trial below does not meet a hold of this
    // program's own connection.
    pApp->deleteKNestConnection();
    pApp->createSerialPort(sPortName);
    QSerialPort* pPort = pApp->getSerialPort();
    if (pPort == nullptr)
    {
        return false;
    }
    if (!pPort->open(QIODevice::ReadWrite))
    {
        // In use or not accessible: the port's own words say which.
        qWarning().noquote() << "TransferDockLink::preparePort :" << sPortName << ":" << pPort->errorString();
        return false;
    }
    pPort->close();
    return true;
}

bool acceptDeviceStatus(int iStatus, CKNestConnection* pConnection, const char* sClass)
{
    const QString sPrefix = QString::fromLatin1(sClass) + "::updateDeviceStatus";
    if (iStatus != Enum_DEVICE_STATE_TOOL_CONNECT)
    {
        if (iStatus == Enum_DEVICE_STATE_TOOL_DISCONNECT)
        {
            qWarning().noquote() << sPrefix + ": DEVICE_STATE_TOOL_DISCONNECT";
        }
        else
        {
            qDebug().noquote() << sPrefix + " : " << iStatus;
        }
        return false;
    }
    if (pConnection == nullptr)
    {
        // A report that outlived its connection: nothing to ask the tool through.
        qWarning().noquote() << sPrefix + " : no dock connection";
        return false;
    }
    // Zero means accepted. A refusal ends here, so the synchronisation is asked only of a tool
    // that took the boot options.
    const int iSetBootOption = pConnection->sendSetBootOptions(true);
    if (iSetBootOption != 0)
    {
        qWarning() << "BTLoaderApp::updateDeviceStatus : iSetBootOption :" << iSetBootOption;
        return false;
    }
    const int iSync = pConnection->sendGetSync(ADDRESS_TYPE_TOOL);
    if (iSync != 0)
    {
        qWarning().noquote() << sPrefix + " : Cannot synchronise tool" << iSync;
        return false;
    }
    qDebug().noquote() << sPrefix + " : DEVICE_STATE_TOOL_CONNECT";
    return true;
}
} // namespace TransferDockLink
