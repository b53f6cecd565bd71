#pragma once

#include "WifiTypes.h"

#include <QString>

class AbstractImportExportWifi;
class WifiJob;
class QObject;
class QSerialPort;
struct Wifi_config_data;

// Makes the Wi-Fi jobs of the radio modules. The Wi-Fi transfer side registers one at
// start-up; until then no job can run and the page says so.
class WifiJobProvider
{
public:
    virtual ~WifiJobProvider() = default;

    // Each job is made without parent; the caller moves it to its thread.
    virtual WifiJob* createReadJob(QSerialPort* port, const QString& portName, Enum_Type_Board_Wifi board,
                                   bool bServerMode, bool bBootLoader) = 0;
    // The job keeps its own copy of the record.
    virtual WifiJob* createWriteJob(QSerialPort* port, const QString& portName, Enum_Type_Board_Wifi board,
                                    bool bServerMode, bool bBootLoader, const Wifi_config_data& data) = 0;
    virtual WifiJob* createWriteFromFileJob(QSerialPort* port, const QString& portName,
                                            Enum_Type_Board_Wifi board, bool bServerMode, bool bBootLoader,
                                            const QString& sCmdFilePath) = 0;
    virtual AbstractImportExportWifi* createImportExport(Enum_Type_Board_Wifi board, QObject* parent,
                                                         bool bServerMode) = 0;

    // Null while none is registered. Not owned.
    static WifiJobProvider* instance();
    static void setInstance(WifiJobProvider* provider);
};
