#pragma once

#include "PKCS12Converter.h"
#include "WiFiChannelSelection.h"
#include "WifiCommand.h"
#include "WifiTypes.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QValidator>
#include <QVariant>
#include <QWidget>

class QLabel;
class Ui_WiFiWdg;
class myLineEdit;

// The form of every Wi-Fi parameter of a tool's radio module: network name, security
// and encryption, security key, EAP names, client certificate (converted to PEM files),
// regulatory domain and channels of both bands, radio options and the module's ATS
// values. It shows, checks and converts; the Wi-Fi page reads and fills it. GUI thread.
class WiFiWdg : public QWidget
{
    Q_OBJECT

public:
    using ChannelMap = WiFiChannelSelection::ChannelMap;

    explicit WiFiWdg(QWidget* parent = nullptr);
    ~WiFiWdg() override;

    void connectInformation(QObject* receiver);
    void setOptions(const QMap<int, QVariant>& options);
    void clearAllValues();
    void initDlg();

    // SSID
    QString getSsid() const;
    void setSsid(const QString& sSsid);
    bool isSsidAcceptable() const;
    QValidator::State validateSsid(QString sText, int& pos) const;
    void setSsidFocus();
    // Security type
    int getSecurityType() const;
    QString getSecurityTypeText() const;
    void setSecurityType(int iType);
    void setSecurityTypeItemDisabled(bool bDisabled, int iType);
    // Encryption
    int getEncryptionMode() const;
    QString getEncryptionModeText() const;
    void setEncryptionMode(unsigned uiMode);
    // Security key
    QString getPassPhrase() const;
    void setPassPhrase(const QString& sPassPhrase);
    QValidator::State validatePassPhrase(QString sText, int& pos) const;
    bool isPassPhraseAcceptable() const;
    void setPassPhraseFocus();
    void setPassPhraseVisible(bool bVisible);
    void setSecurityKeyInfoVisible(bool bVisible);
    void setParametersChanged(bool bChanged);
    // The module holds no key of the type: the key field says one is needed.
    void setSecurityKeyGone(bool bGone);
    // EAP names; the text "undefined" reads as no name.
    QString getWifiUserName() const;
    void setWifiUserName(const QString& sName);
    QValidator::State validateWifiUserName(QString sText, int& pos) const;
    void setWifiUserNameFocus();
    void setWifiUserNameVisible(bool bVisible);
    QString getWifiDomainName() const;
    void setWifiDomainName(const QString& sName);
    void setDomainNameVisible(bool bVisible);
    void resetEapNames();
    void resetEapNamesIf(bool bReset);
    // Certificate
    PKCS12Converter* getConverter() { return &m_converter; }
    QString getCertificatePath() const;
    void setCertificatePath(const QString& sPath);
    bool hasCertificate() const { return !getCertificatePath().isEmpty(); }
    bool isCertificateEnabled() const;
    void setCertificateEnabled(bool bEnabled);
    void setCertificateVisible(bool bVisible);
    void setEraseCertificateVisible(bool bVisible);
    bool isEraseCertificateVisible() const;
    bool isEraseCertificateChecked() const;
    // Data rate, link adaptation
    int getDataRate() const;
    QString getDataRateText() const;
    void setDataRate(int iRate);
    void setDataRateVisible(bool bVisible);
    bool isLinkAdaptationChecked() const;
    void setLinkAdaptationChecked(bool bChecked);
    void setLinkAdaptationVisible(bool bVisible);
    // Block ack, quality of service
    void setBlockAckSupported(bool bSupported);
    bool isBlockAckSupported() const { return m_bBlockAckSupported; }
    void setBlockAckChecked(bool bChecked);
    bool isBlockAckChecked() const;
    void setQualityOfServiceSupported(bool bSupported);
    bool isQualityOfServiceSupported() const { return m_bQualityOfServiceSupported; }
    void setQualityOfServiceChecked(bool bChecked);
    bool isQualityOfServiceChecked() const;
    // Roaming threshold
    void setRoamingThreshold(int iThreshold);
    int getRoamingThreshold() const;
    void setRoamingThresholdVisible(bool bVisible);
    bool isRoamingThresholdVisible() const;
    // ATS
    QString getATS3003() const;
    QString getATS3031() const;
    QString getATS5000() const;
    QString getATS5001() const;
    QString getATS5002() const;
    QString getATS5003() const;
    void setATS3003(const QString& s);
    void setATS3031(const QString& s);
    void setATS5000(const QString& s);
    void setATS5001(const QString& s);
    void setATS5002(const QString& s);
    void setATS5003(const QString& s);
    void setATSVisible(bool bVisible);
    void setATSEnabled(bool bEnabled);
    void setATSEnabledAndForced(bool bEnabled);
    bool isForceDefaultATSChecked() const;
    // Fields a write refuses: each at fault gets the critical colours of its kind, a mark
    // given earlier goes once the field is right; the names are the fields' labels.
    static void markField(QWidget* pField, bool bAtFault);
    // Selects the item of iValue. A value the box offers no item for gets an item of its
    // own that says so, which cannot be chosen again once left: the box shows the stored
    // value and gives it back until the user picks another. One such item a box.
    static void selectStoredValue(QComboBox* pBox, int iValue);
    static void dropStoredValue(QComboBox* pBox);
    static bool showsStoredValue(const QComboBox* pBox);
    static QString fieldName(const QLabel* pLabel);
    // Marks this form's fields at fault and gives their names, in the form's order.
    QStringList markFieldsAtFault();
    QString ssidFieldName() const;
    QString regulatoryDomainFieldName() const;
    QString securityTypeFieldName() const;
    QString securityKeyFieldName() const;
    // The name of the form's field that shows what `command` writes; empty for none.
    QString commandFieldName(WifiCommandWrite command) const;
    // Warning line
    void displayWarningMessage(const QString& sText, int iHideDelayMs);
    void updateWarningMessage();

    // Regulatory domain
    void fillRegulatoryDomains();
    int getRegulatoryDomain() const;
    int getEffectiveRegulatoryDomain() const;
    Enum_WifiRegulatoryDomain getStoredRegulatoryDomain() const { return m_regulatoryDomain; }
    void setRegulatoryDomainValue(int iDomain);
    void setRegulatoryDomain(const QString& sDomain);
    void setRegulatoryDomainAndChannels(int iDomain, const QList<unsigned>* pChannels);
    void setRegulatoryDomainFocus();
    // Bands and channel buttons
    bool is24GHzChecked() const;
    bool is5GHzChecked() const;
    void set24GHzChecked(bool bChecked);
    void set5GHzChecked(bool bChecked);
    void block24GHzSignals(bool bBlock);
    void set5GHzEnabled(bool bEnabled);
    void set24GHzFocus();
    void set5GHzFocus();
    QString get24GHzButtonText() const;
    void set24GHzButtonText(const QString& sText);
    void set24GHzButtonFocus();
    QString get5GHzButtonText() const;
    void set5GHzButtonText(const QString& sText);
    void set5GHzButtonFocus();
    void initBands();
    // Channel maps
    const ChannelMap& channels24() const { return m_channels24; }
    const ChannelMap& channels5() const { return m_channels5; }
    void reset24GHzChannels();
    void reset5GHzChannels(bool bSelect52);
    void select24GHzChannel(int iChannel);
    void select5GHzChannel(const QString& sBand, int iChannel);
    void set24GHzChannelEnabled(int iChannel, bool bEnabled);
    void set5GHzChannelEnabled(const QString& sBand, int iChannel, bool bEnabled);
    void set24GHzChannelAllowed(int iChannel, bool bAllowed);
    void set5GHzChannelAllowed(const QString& sBand, int iChannel, bool bAllowed);
    void setBandChannelsEnabled(const QString& sBand, bool bEnabled);
    void setBandChannelsAllowed(const QString& sBand, bool bAllowed);
    static bool hasEnabledChannel(const ChannelMap& map, const QString& sBand);
    static bool hasAllowedChannel(const ChannelMap& map, const QString& sBand);
    static WiFiChannelSelection::ChannelWifi findChannel(const ChannelMap& map, int iChannel,
                                                         const QString& sBand);
    void apply24GHzDomainRules();
    void apply5GHzDomainRules();
    // Channel lists
    QString getChannelList();
    // The channel list as the record holds it; an empty text gives no channel at all.
    QStringList getChannelStringList();
    QList<unsigned> getChannelListAsList();
    void setChannelList(const QList<unsigned>& channels);
    void set24GHzChannels(const QString& sList);
    void set5GHzChannels(const QString& sList);
    void ensureDefaultChannel(const QString& sList);
    static QString channelsText(const ChannelMap& map);
    QString get24GHzChannelsText() const;
    QString get5GHzChannelsText() const;
    void update24GHzButton();
    void update5GHzButton();
    void ensure24GHzDefaultChannel();
    void ensure5GHzDefaultChannel();
    int getRadioBandCode() const;
    // connectBlue limitation
    void setConnectBlueLimitationDisabled(bool bDisabled);
    void setConnectBlueLimitationSuspended(bool bSuspended);

    static const char* const kBand24;
    static const char* const kBand5_1;
    static const char* const kBand5_2;
    static const char* const kBand5_2ext;
    static const char* const kBand5_3;

signals:
    void itemChange();
    void sg_resetValues();
    void sg_channelSelectionChanged();
    void sg_securityTypeChanged();
    void sg_passwordChanged();
    void sg_ssidChanged();
    void sg_certificateChanged();

public slots:
    void setDefaultATSValues();
    void clearATSValues();
    void checkPassphraseValidity();
    void WifiAccessPointChanged(bool bWifiAccessPointEnabled);
    void applyConnectBlueLimitation();
    void updateChannelList();
    void check24GHz();
    void check5GHz();

private slots:
    void hideCountryCodeWarning();
    void onRoamingThresholdEntered();
    void browseCertificateP12();
    void onSecurityTypeChanged(int iIndex);
    void onEncryptionModeChanged(int iIndex);
    void onQoSClicked(bool bChecked);
    void onLineEditingFinished(bool bOk);
    void onShowHidePassword(bool bCheck);
    void updateValidatorPassPhrase();
    void updateValidatorMinMaxLengthPassPhrase(int iMinLengthChar, int iMaxLengthChar);
    void updateAccessLevel();
    void onLineEditWifiUserNameUpdated(bool bOk);
    void onLineEditWifiDomainNameUpdated(bool bOk);
    void currentDomainControlChanged(int iIndex);
    void currentCountryCodeChanged(int iIndex);
    void on_pBtnChannels24ghz_clicked();
    void on_pBtnChannels5ghz_clicked();
    void onFrequencyChanged24GHz();
    void onFrequencyChanged5GHz();

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class WiFiWdgTest;
    void updatePassPhraseRules();
    void applySecurityType(int iType);
    void fillEncryptionModes(int iType);
    bool doConvertP12(const QString& sPath);
    void onFrequencyChanged(bool b5GHz);
    void updateBlockAckVisibility();
    void updateQualityOfServiceVisibility();
    void updateRoamingThresholdVisibility();
    QStringList wpaOrder(int iDomain) const;
    QString encryptionText(int iMode) const;
    void setTextRule(myLineEdit* pEdit, int iMin, int iMax);

    Ui_WiFiWdg* ui;
    bool m_bExclusiveBands = false;
    bool m_bCertificateManagement = false;
    int m_iEnterpriseLevel = 0;
    bool m_bRestrictedPassPhrase = false;
    bool m_bShowSecurityKeyInfo = false;
    bool m_bNoConnectBlueLimitation = true;
    bool m_bConnectBlueLimitationSuspended = false;
    bool m_bDomainNameEnabled = false;
    bool m_bAppendKeyToCertificate = false;
    bool m_bDomainInChannelDialog = false;
    bool m_bParametersChanged = false;
    bool m_bSecurityKeyGone = false;
    bool m_bCountryCodeWarning = false;
    bool m_bBlockAckSupported = false;
    bool m_bQualityOfServiceSupported = false;
    bool m_bRadioSettingsRight = true;
    bool m_bResetEapNames = false;
    bool m_bCombinedWpaEncryption = false;
    PKCS12Converter m_converter;
    ChannelMap m_channels24;
    ChannelMap m_channels5;
    Enum_WifiRegulatoryDomain m_regulatoryDomain = REGULATORY_DOMAIN_UNDEFINED;
    QString m_sUndefinedName = QStringLiteral("undefined");
    bool m_bRoamingThresholdEnabled = true;
    // A stored roaming threshold the field cannot show, given back until the user enters one.
    bool m_bRoamingThresholdKept = false;
    int m_iRoamingThresholdStored = 0;
};
