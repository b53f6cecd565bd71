#include "ToolComWifiProvider.h"

#include "ToolImportExportWifi.h"
#include "ToolReadWifi.h"
#include "ToolWriteWifi.h"
#include "ToolWriteWifiFromFile.h"

WifiJob* ToolComWifiProvider::createReadJob(QSerialPort* port, const QString& portName,
                                            Enum_Type_Board_Wifi board, bool bServerMode, bool bBootLoader)
{
    return new ToolReadWifi(port, portName, board, nullptr, bServerMode, bBootLoader);
}

WifiJob* ToolComWifiProvider::createWriteJob(QSerialPort* port, const QString& portName,
                                             Enum_Type_Board_Wifi board, bool bServerMode, bool bBootLoader,
                                             const Wifi_config_data& data)
{
    auto* job = new ToolWriteWifi(port, portName, board, nullptr, bServerMode, bBootLoader);
    job->setWifiConfigData(data);
    return job;
}

WifiJob* ToolComWifiProvider::createWriteFromFileJob(QSerialPort* port, const QString& portName,
                                                     Enum_Type_Board_Wifi board, bool bServerMode,
                                                     bool bBootLoader, const QString& sCmdFilePath)
{
    auto* job = new ToolWriteWifiFromFile(port, portName, board, nullptr, bServerMode, bBootLoader);
    job->setCmdFilePath(sCmdFilePath);
    return job;
}

AbstractImportExportWifi* ToolComWifiProvider::createImportExport(Enum_Type_Board_Wifi board, QObject* parent,
                                                                  bool bServerMode)
{
    return new ToolImportExportWifi(board, parent, bServerMode);
}
