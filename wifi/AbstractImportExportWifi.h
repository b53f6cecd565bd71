#pragma once

#include "WifiCommand.h"
#include "Wifi_config_data.h"

#include <QList>

#include <QObject>
#include <QString>

// Parameter-file import and export, run in the caller's thread. The import emits
// sg_wifi_data during the call with a record that lives only for the call.
class AbstractImportExportWifi : public QObject
{
    Q_OBJECT

public:
    explicit AbstractImportExportWifi(QObject* parent) : QObject(parent) {}

    virtual void importWifiParam(const QString& path) = 0;
    virtual void exportWifiParam(const QString& path, const Wifi_config_data& data) = 0;
    // The settings the file's lines, sent as they stand, would erase in the module.
    virtual QList<WifiCommandWrite> settingsLostToReset(const QString& path)
    {
        Q_UNUSED(path);
        return {};
    }
    // The settings the file's lines set. A file that does not tell its lines apart holds
    // every setting a file is judged by.
    virtual QList<WifiCommandWrite> settingsSetBy(const QString& path)
    {
        Q_UNUSED(path);
        return {IPV4_MODE_WRITE,
                IPV4_ADRESS_WRITE,
                SUBNET_MASK_WRITE,
                GATEWAY_WRITE,
                COMMUNICATION_PORT_WRITE,
                DEFAULT_REMOTE_PEER_DISABLE_WRITE,
                DEFAULT_REMOTE_PEER_WRITE,
                SSID_WRITE,
                HOSTNAME_WRITE};
    }

signals:
    void sg_wifi_data(Wifi_config_data* data);
    void sg_progress(QString status, int step);
};
