#pragma once

#include "WifiCommand.h"
#include "WifiModulePlan.h"
#include "WifiTypes.h"
#include "Wifi_config_data.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>

class CmdUndoBase;
class QSerialPort;
class Ui_WirelessWidget;
class WiFiWdg;
class WirelessControl;

// The Wi-Fi tab of the tool configuration frame: the tool's network settings around the
// Wi-Fi parameter form, and the actions on the tool's radio module (read, write, export,
// import, send a command file) run through the page's job control. GUI thread only.
class WirelessWidget : public QWidget
{
    Q_OBJECT

public:
    // Function right that guards the command-file action and the module fields.
    static constexpr int kRadioModuleRight = 8;

    WirelessWidget(QWidget* parent, QSerialPort* port, Enum_Type_Board_Wifi boardType,
                   const QString& toolType, const QString& serialNumber);
    ~WirelessWidget() override;

    void setToolKind1();
    void setToolKind2();
    void setToolKind3();
    void setWifiOptions(QMap<int, QVariant>& options);
    void setJobOptions(const QMap<int, QVariant>& options);
    void setControllerIpAddressVisible(bool bVisible);
    void setProtocolVisible(bool bVisible);
    void setConfigOverAirVisible(bool bVisible);
    void setDataRateVisible(bool bVisible);
    void setLinkAdaptationVisible(bool bVisible);
    void setATSVisible(bool bVisible);
    void setParamFilePathVisible(bool bVisible);
    void setCommunicationVisible(bool bVisible);
    void setClearAndFactoryResetVisible(bool bVisible);
    void setBoardInfoVisible(bool bVisible);
    void setLoadFromFileVisible(bool bVisible);
    void setUserNameVisible(bool bVisible);
    void setDomainNameVisible(bool bVisible);
    void setRoamingThresholdVisible(bool bVisible);
    void setConnectBlueLimitationDisabled(bool bDisabled);
    void removeDhcpAssignment();
    // The tool shown by the frame: its type text and serial number.
    void setToolInfo(const QString& sToolType, const QString& sSerialNumber);

    WiFiWdg* form() const;
    WirelessControl* control() const { return m_pControl; }
    int getIpAssignment() const;
    void setIpAssignment(int iValue);
    QString getBoardName() const;
    static QString boardName(Enum_Type_Board_Wifi eKind);
    static QString formatMacAddress(const QString& sMac);
    // Whether a progress text tells of success, or of an error.
    static bool isOkText(const QString& sText);
    static bool isErrorText(const QString& sText);
    // The record the page shows, as a write (or, with bForExport, an export) sends it: a
    // setting no one changed since the Read goes as the module holds it. pKept gets the
    // settings sent so.
    Wifi_config_data buildRecord(bool bForExport, QSet<QString>* pKept = nullptr) const;
    // The module's settings the user changed on the page since the Read.
    QSet<QString> askedSettings() const;
    // The names of the fields at fault, marked on the page, go to pFaults.
    bool checkWifiParam(QStringList* pFaults = nullptr);
    // The page's names of the settings of a record that a Write refuses, in the page's
    // order: what the page cannot send as it shows it. bClient: the tool connects to the
    // server of the remote peer, else it listens on its own port.
    // With pFileSets, the record is a parameter file's that sets those settings: only they
    // are judged, and its port by what the module takes, not by the page's field.
    QStringList recordFaults(const Wifi_config_data& data, bool bClient,
                             const QList<WifiCommandWrite>* pFileSets = nullptr) const;
    // Whether the page holds settings read from the tool (or a file): false after a
    // failed read or a command file, until a read succeeds.
    bool holdsSettings() const { return !m_bNothingRead; }

signals:
    void sg_readStarted();
    void sg_writeStarted();
    void sg_finished();

public slots:
    void clearWifiParam();
    void readWifiParam();
    void writeWifiParam();
    void importWifiParam();
    void exportWifiParam();
    void writeWifiParamFromFile();
    void IPAddressAssigmentChanged();
    void workFinished();
    void checkWriteAuthorization();
    void checkIfPasswordIsMandotory();
    void updateSecurityTypeOnBoard();
    void updateSSIDOnBoard();
    void setHostnameDefaultValue();
    void DisplayWifiParameter(int iParamId, QString sParamValue);
    void initProgressBar(int nbStep);
    void updateProgressBar(QString sMsg, int step);
    void SetPortName(QString sPort);
    void onWifiCardDetected(bool bEnabled);
    void applyAccessRights();
    void onModuleDetected(int iKind);
    // Names again the fields still at fault while a refused write is shown, or clears it.
    void updateRefusal();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // Takes a field's undo command, which no undo list holds.
    void keepFieldUndo(CmdUndoBase* pCommand);
    // Back on the security type read, the names a change of type emptied show as read.
    void showReadNamesAgain();

private:
    void applyIpAssignment(bool bDhcp);
    void setActionsEnabled(bool bEnabled);
    void resetFieldBaselines();
    // False, with the reason on the status line, when the action cannot run.
    bool jobsAvailable();
    bool isRightGranted() const;
    void showStatus(const QString& sText, const char* pResult);
    void showRefusal(const QStringList& faults);
    // The page's name of a setting, by its parameter id.
    QString settingName(int iParamId) const;
    // `pKept`: the settings that go as the module holds them, which no field's rule judges.
    QList<int> faultIds(const Wifi_config_data& data, bool bClient, const QList<WifiCommandWrite>* pFileSets,
                        const QSet<QString>* pKept = nullptr) const;
    // The record of the page's fields alone.
    Wifi_config_data pageRecord(bool bForExport) const;
    // What the page showed once a Read (or a Write) ended well.
    void takeShownBaseline(bool bShown);
    // The page's names of the settings that `lines` would change on the module as last
    // read and that no one asked for; pOutcome gets the whole judgement.
    // `pAsked`: what the page sends as it shows it (a Write); none: a file's lines, each
    // asking for what it sets.
    QStringList unaskedNames(const QStringList& lines, const QSet<QString>* pAsked,
                             WifiModulePlan::Outcome* pOutcome) const;
    // The page's name of a setting of the module's store.
    QString moduleSettingName(const QString& setting) const;
    // The page's names of the settings, each once.
    QStringList moduleSettingNames(const QStringList& settings) const;
    // What Load from file would do with a file.
    struct FileVerdict
    {
        // Why the load would not send the file, in words; empty when it would.
        QString sRefusal;
        // The page's names of the file's settings a Write refuses.
        QStringList faults;
        // The page's names of what the module holds and the file would erase, and of what
        // it may hold (no Read gives it back) and the file would erase: the load asks.
        QStringList erased;
        QStringList mayErase;
        WifiModulePlan::Outcome outcome;
    };
    FileVerdict judgeFile(const QString& sPath);
    // Says beside the page what the module holds that the page does not show.
    void showModuleHolds();
    // After a job: the module holds `after` where it ended well, else every setting the
    // job would have changed may hold either value.
    void takeJobState(bool bOk);
    void setNothingRead(bool bNothingRead);
    // The same channels, whatever their order or repeats.
    static bool sameChannels(const QStringList& a, const QStringList& b);
    // Whether the module is known to hold no key of the page's security type: a job
    // erased it.
    bool keyKnownGone() const;
    // Says under the status why Write is off where no band is chosen; takes it back once
    // one is.
    void showWriteOffReason(bool bOff);
    // Empties the fields (clearWifiParam also forgets the tool's module).
    void clearFields();
    // The enclosing scroll area shows the status and the bar.
    void keepStatusInView();
    // Grey before the tool is read: the page says where the user reads it.
    void showReadToolFirstNote();

    Ui_WirelessWidget* ui;
    WirelessControl* m_pControl;
    QSerialPort* m_pSerialPort;
    QString m_sPortName;
    Enum_Type_Board_Wifi m_eBoardType;
    int m_iSecurityTypeOnBoard = -1;
    QString m_sSsidOnBoard = QString("");
    bool m_bJobDone = false;
    bool m_bEapTlsOnBoard = false;
    QString m_sToolType;
    QString m_sSerialNumber;
    bool m_bLastJobFailed = false;
    bool m_bRefusalShown = false;
    bool m_bCheckingRefusal = false;
    enum RunningJob
    {
        NO_JOB,
        READ_JOB,
        WRITE_JOB,
        FILE_JOB
    };
    RunningJob m_eRunningJob = NO_JOB;
    // Nothing read from the tool yet, or what was read is gone: Write waits for a Read.
    bool m_bNothingRead = true;
    // The page's fields as the last good Read (or Write) left them; m_bShownRead false while
    // the module has not been read.
    Wifi_config_data m_shownRead;
    bool m_bShownRead = false;
    // The regulatory domain the last read (or import) showed; 0 before any.
    int m_iDomainRead = 0;
    // A read from the strip has found the tool's radio module once.
    bool m_bToolRead = false;
    // The board field names the module a job met in the tool.
    bool m_bModuleKnown = false;
    QList<CmdUndoBase*> m_lFieldUndo;
    // The module's state once the running Write or load has sent every line.
    WifiModulePlan::State m_jobState;
    // The channels of the last Import, in the file's order; empty when the page shows a
    // Read's.
    QStringList m_lImportedChannels;
    bool m_bImporting = false;
    // The Read that follows a load: the module keeps the keys the load left it.
    bool m_bReadAfterLoad = false;
};

// The page of the tools with an ODIN radio module.
class WirelessWidgetODIN : public WirelessWidget
{
    Q_OBJECT
public:
    WirelessWidgetODIN(QWidget* parent, QSerialPort* port, Enum_Type_Board_Wifi boardType,
                       const QString& toolType, const QString& serialNumber)
        : WirelessWidget(parent, port, boardType, toolType, serialNumber)
    {
    }
    ~WirelessWidgetODIN() override = default;
};
