#pragma once

#include "TemplateToolComWifi.h"
#include "WifiCommand.h"

// Reads the Wi-Fi settings of the docked tool's radio module into the command set's
// record and hands that record to the page.
class ToolReadWifi : public TemplateToolComWifi<WifiCommandRead>
{
    Q_OBJECT

public:
    ToolReadWifi(QSerialPort* port, QString portName, Enum_Type_Board_Wifi boardType, QObject* parent,
                 bool bServerPortOption, bool bUseBootLoader, BoardWifi* board = nullptr);

public slots:
    void start() override;
    void atReady() override;
    void startProcess() override;
    void sendCommand() override;
    void endProcess() override;

protected:
    QString getOperationName() override;
};
