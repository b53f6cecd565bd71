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

signals:
    void sg_wifi_data(Wifi_config_data* data);
    void sg_progress(QString status, int step);
};
