#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class CZQAProgToolWirelessControl;
class QIODevice;
namespace Ui
{
class ZqaProgToolWirelessWidget;
}

// The station's page for the Wi-Fi radio module of a ZQA tool: read, edit, check, write
// and factory-reset the module through its control, and import or export its parameters
// as a file of AT command lines. GUI thread only.
class ZqaProgToolWirelessWidget : public QWidget
{
    Q_OBJECT

public:
    // The entry the control sends nothing for.
    static const char* const kUnchanged;

    ZqaProgToolWirelessWidget(QWidget* parent, QIODevice* serialPort);
    ~ZqaProgToolWirelessWidget() override;

    void setPortName(const QString& sPortName);
    int getIPAddressAssignment() const;
    void setIPAddressAssignment(int iIndex);
    void setConnectBlueLimitation(bool bDisabled);
    void resetSavedWifiParamValues();

    // Shows the values of a parameter file; an unreadable file changes nothing.
    void loadWifiParamFile(const QString& sFileName);
    // The 28 texts of a write of values, "unchanged" where nothing is to be sent.
    QStringList buildWifiParamList(bool bForce);

signals:
    void sig_comSettingsChanged(quint16 baudRate, quint16 parity, quint16 dataBits, quint16 stopBits,
                                quint16 flowCtrl);
    void sig_connectionRequested(const QString& sPortName);
    void sig_downloadRequested(const QString& sFileName, int iFileType);
    void sig_error(const QString& sError);
    void sig_newLog(const QString& sError);
    void sig_processStarted(const QString& sMsg);
    void sig_processStopped();
    void sig_toolConnected();
    void sig_wifiReadParamRequested();
    void sig_wifiWriteParamRequested(const QStringList& slParams);
    void sig_wifiFactoryResetRequested();

public slots:
    void DisplayError(const QString& sError);
    void DisplayWifiParameter(int iParamId, const QString& sParamValue);
    void DisableWidgets();
    void EnableWidgets(bool bResult);
    void SetWidgetEnabled();

private slots:
    void browseWifiParamFile();
    void downloadWifiParamFile();
    void clearWifiParam();
    void readWifiParam();
    void writeWifiParam();
    void exportWifiParam();
    void processFactoryReset();
    void startProgressBar(const QString& sMsg);
    void updateProgressBar();
    void writeToDebugFile(const QString& sDebug);
    void IPAddressAssigmentChanged();
    void checkWriteAuthorization();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The values of the fields at the end of the last good operation or import.
    struct Remembered
    {
        QString sSsid;
        QString sATS[6];
        int iAddressAssignment = -1;
        int iRadioBandCode = -1;
        bool b24GHz = false;
        bool b5GHz = false;
        QString sSecurityType;
        QString sEncryptionType;
        QString sDataRate;
        QString sToolIp;
        QString sSubnetMask;
        QString sGateway;
        bool bConfigOverAir = false;
        QString sTcpPort;
        QString sControllerIp;
        QString sUserName;
        QString sProtocol;
        QString sCertificateFile;
        QString sChannelList;
    };

    void applyCommandLineOptions();
    bool checkWifiParam();
    bool warnAndFocus(const QString& sText, QWidget* pFocus);
    void saveWifiParamValues();
    bool isWifiParamChanged() const;
    void initOldValues();
    void showStaticAddressFields(bool bShow);
    QString registerText(int i) const;
    void setRegisterText(int i, const QString& sText);
    QString peerAddress() const;

    Ui::ZqaProgToolWirelessWidget* m_pUi = nullptr;
    CZQAProgToolWirelessControl* m_pControl = nullptr;
    QIODevice* m_pSerialPort = nullptr;
    int m_iCurrentOperation = 0;
    bool m_bNoOperationStarted = true;
    Remembered m_saved;
    QString m_sPortName;
    QTimer m_progressTimer;
    bool m_bShowToolIp = true;
    bool m_bShowSubnetMask = true;
    bool m_bShowGateway = true;
};
