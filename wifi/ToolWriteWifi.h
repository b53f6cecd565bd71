#pragma once

#include "TemplateToolComWifi.h"
#include "WifiCommand.h"
#include "Wifi_config_data.h"

// Writes one tool's Wi-Fi parameters into the docked tool's radio module: the command
// set's write list sorted by rank, each command's AT lines sent and judged one by one.
class ToolWriteWifi : public TemplateToolComWifi<WifiCommandWrite>
{
    Q_OBJECT

public:
    ToolWriteWifi(QSerialPort* port, QString portName, Enum_Type_Board_Wifi boardType, QObject* parent,
                  bool bServerPortOption, bool bUseBootLoader, BoardWifi* board = nullptr);

    void setWifiConfigData(const Wifi_config_data& data);
    bool generateListOfCommands();

public slots:
    void start() override;
    void atReady() override;
    void startProcess() override;
    void sendCommand() override;
    void endProcess() override;

protected:
    QString getOperationName() override;

private:
    static bool isSecret(WifiCommandWrite command);

    bool m_bCommandListOk = false;
    Wifi_config_data m_wifiConfigData;
    int m_iNbLines = 0;
    int m_iCurrentLine = 0;
};
