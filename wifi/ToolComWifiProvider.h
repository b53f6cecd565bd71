#pragma once

#include "WifiJobProvider.h"

// Makes the program's Wi-Fi jobs: serial jobs on the dock's port and the parameter-file
// import and export.
class ToolComWifiProvider : public WifiJobProvider
{
public:
    WifiJob* createReadJob(QSerialPort* port, const QString& portName, Enum_Type_Board_Wifi board,
                           bool bServerMode, bool bBootLoader) override;
    WifiJob* createWriteJob(QSerialPort* port, const QString& portName, Enum_Type_Board_Wifi board,
                            bool bServerMode, bool bBootLoader, const Wifi_config_data& data) override;
    WifiJob* createWriteFromFileJob(QSerialPort* port, const QString& portName, Enum_Type_Board_Wifi board,
                                    bool bServerMode, bool bBootLoader, const QString& sCmdFilePath) override;
    AbstractImportExportWifi* createImportExport(Enum_Type_Board_Wifi board, QObject* parent,
                                                 bool bServerMode) override;
};
