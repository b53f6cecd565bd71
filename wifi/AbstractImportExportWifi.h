#pragma once

#include "WifiCommand.h"
#include "Wifi_config_data.h"

#include <QList>

#include <QObject>
#include <QString>
#include <QStringList>

// Parameter-file import and export, run in the caller's thread. The import emits
// sg_wifi_data during the call with a record that lives only for the call.
class AbstractImportExportWifi : public QObject
{
    Q_OBJECT

public:
    explicit AbstractImportExportWifi(QObject* parent) : QObject(parent) {}

    virtual void importWifiParam(const QString& path) = 0;
    virtual void exportWifiParam(const QString& path, const Wifi_config_data& data) = 0;
    // The command lines of the file that Load from file sends as they stand.
    virtual QStringList fileLines(const QString& path)
    {
        Q_UNUSED(path);
        return {};
    }
    // The record an import starts from: the file's lines change the settings they set.
    void setImportBase(const Wifi_config_data& base) { m_importBase = base; }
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

protected:
    Wifi_config_data m_importBase;
};
