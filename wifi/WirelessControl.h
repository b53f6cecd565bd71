#pragma once

#include "WifiCommand.h"
#include "WifiModulePlan.h"
#include "WifiTypes.h"
#include "Wifi_config_data.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class AbstractImportExportWifi;
class WifiJob;
class QSerialPort;
class QThread;

// Starts the Wi-Fi jobs of one Wi-Fi page and turns what comes back into (parameter id,
// text) signals. Read, write and command-file jobs run each on a thread of their own;
// import and export run in the GUI thread during the call. Jobs still running when the
// control goes are asked to stop and waited for.
class WirelessControl : public QObject
{
    Q_OBJECT

public:
    WirelessControl(QObject* parent, QSerialPort* port, Enum_Type_Board_Wifi boardType);
    ~WirelessControl() override;

    void setPortName(const QString& sPort) { m_sPortName = sPort; }
    const QString& portName() const { return m_sPortName; }
    QMap<int, QVariant>& options() { return m_options; }
    void setOptions(const QMap<int, QVariant>& options) { m_options = options; }
    bool isServerMode() { return m_options[0].toBool(); }
    void setServerMode(bool bServerMode) { m_options[0] = bServerMode; }
    bool isPasswordMandatory() const { return m_bPasswordMandatory; }
    void setPasswordMandatory(bool bMandatory) { m_bPasswordMandatory = bMandatory; }
    Enum_Type_Board_Wifi boardType() const { return m_eBoardType; }
    // Whether the Wi-Fi jobs are there to run.
    static bool isAvailable();
    // Jobs started and not yet ended.
    int runningJobs() const;

    Q_INVOKABLE int getRegulatoryDomainFromBand(QStringList lRadioband) const;
    // The address and the port of a remote peer as a read shows them: false when the peer
    // does not name exactly the two.
    static bool splitRemotePeer(const QString& sPeer, QString& sAddress, QString& sPort);
    // The record a parameter file holds, as an import gives it, without the page; false
    // when the file cannot be taken (its reasons are shown as the import shows them).
    bool readParamFile(const QString& pathFile, Wifi_config_data& record);
    // The command lines of the file that Load from file would send.
    QStringList fileLines(const QString& pathFile);
    // The module's state as the last Read gave it, and as the jobs since have left it.
    const WifiModulePlan::State& moduleState() const { return m_moduleState; }
    void setModuleState(const WifiModulePlan::State& state) { m_moduleState = state; }
    // The record of the last Read.
    const Wifi_config_data& lastRead() const { return m_lastRead; }
    // The settings the file's lines set in the module.
    QList<WifiCommandWrite> settingsSetBy(const QString& pathFile);

signals:
    void sig_wifiParameterRead(int iParamId, QString sParamValue);
    void sig_initProgressBar(int nbStep);
    void sig_progressCom(QString sText, int step);
    void sig_WorkDone();
    // The kind of radio module (Enum_Type_Board_Wifi) a job found in the tool.
    void sig_moduleDetected(int kind);

public slots:
    void WifiReadParam();
    void WifiWriteParam(const Wifi_config_data& data);
    void writeWifiParamFromFile(QString sCmdFilePath);
    // The file's settings over `base`: what the file has no line for stays as in `base`.
    void importWifiParamFromFile(const QString& pathFile, const Wifi_config_data& base = Wifi_config_data());
    void exportWifiParam(const QString& pathFile, const Wifi_config_data& data);
    void WifiFactoryReset();
    void receiveWifiDataRead(Wifi_config_data* data);
    // A Read's record: the module's state as it stands now, then the page's values.
    void receiveModuleRead(Wifi_config_data* data);
    void receiveWifiWriteResult(Wifi_config_data* data);

private:
    enum JobKind
    {
        JOB_READ,
        JOB_WRITE,
        JOB_WRITE_FROM_FILE
    };
    void startJob(JobKind eKind, const Wifi_config_data* data, const QString& sPath);
    void stopJobs();
    AbstractImportExportWifi* makeFileObject();
    using FileQuestion = QList<WifiCommandWrite> (AbstractImportExportWifi::*)(const QString&);
    // The answer of the page's file object to `question` on the file.
    QList<WifiCommandWrite> askFile(const QString& pathFile, FileQuestion question);

    QSerialPort* m_pSerialPort;
    QString m_sPortName;
    QMap<int, QVariant> m_options;
    Enum_Type_Board_Wifi m_eBoardType;
    bool m_bPasswordMandatory = false;
    WifiModulePlan::State m_moduleState;
    Wifi_config_data m_lastRead;
    struct RunningJob
    {
        QPointer<QThread> thread;
        QPointer<WifiJob> job;
    };
    QList<RunningJob> m_lRunning;
};
