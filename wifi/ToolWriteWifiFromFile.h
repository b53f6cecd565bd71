#pragma once

#include "AbstractToolComWifi.h"

#include <QString>

// Sends the command lines of a Wi-Fi parameter file to the docked tool's radio module,
// one after the other, as they stand in the file.
class ToolWriteWifiFromFile : public AbstractToolComWifi
{
    Q_OBJECT

public:
    ToolWriteWifiFromFile(QSerialPort* port, QString portName, Enum_Type_Board_Wifi boardType,
                          QObject* parent, bool bServerPortOption, bool bUseBootLoader,
                          BoardWifi* board = nullptr);

    void setCmdFilePath(const QString& sPath) { m_sCmdFilePath = sPath; }
    const QString& cmdFilePath() const { return m_sCmdFilePath; }
    const QList<QByteArray>& lines() const { return m_listCommandFrames; }
    virtual bool generateListOfCommands();

public slots:
    void start() override;
    void startProcess() override;
    void sendCommand() override;
    void endProcess() override;
    void errorATCommandNOK() override;

protected:
    void doReadResults() override;
    QString getOperationName() override;

private:
    // The line in progress as it may be shown and logged: a pass phrase never is.
    QString shownLine() const;
    int lineProgress() const { return m_iNbStep - m_listCommandFrames.size(); }

    QString m_sCmdFilePath;
};
