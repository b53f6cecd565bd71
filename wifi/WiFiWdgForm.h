#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class myComboBox;
class myLineEdit;
class mySpinBox;

// The widgets of the Wi-Fi parameter form, one row per parameter, the ATS block below.
class Ui_WiFiWdg
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* gridLayoutOuter = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lblNetworkNameSsid = nullptr;
    QLabel* lblRoamingThresholdStored = nullptr;
    myLineEdit* mylEdSsid = nullptr;
    QLabel* lblSecurityType = nullptr;
    myComboBox* mycBxAuthentificationMode = nullptr;
    QLabel* lblEncrpyionKey = nullptr;
    myComboBox* cBxEncryptionMode = nullptr;
    QLabel* lblCertificateP12 = nullptr;
    QLineEdit* lEdCertificateP12 = nullptr;
    QPushButton* pBtnBrowseCertificateP12 = nullptr;
    QCheckBox* chBxEraseP12 = nullptr;
    QLabel* lblSecurityKey = nullptr;
    myLineEdit* mylEdPassPhrase = nullptr;
    QCheckBox* chBxShowSecurityKey = nullptr;
    QLabel* lblCountryCode = nullptr;
    QComboBox* cbxCountryCode = nullptr;
    QLabel* lblSecurityKeyInfo = nullptr;
    QLabel* lblDomainName = nullptr;
    myLineEdit* mylEdWifiDomainName = nullptr;
    QLabel* lblUserName = nullptr;
    myLineEdit* mylEdWifiUsername = nullptr;
    QLabel* lblDomainControl = nullptr;
    QComboBox* cBxDomainControl = nullptr;
    QLabel* lblRadioBand = nullptr;
    QCheckBox* chBx24GHz = nullptr;
    QRadioButton* rBt24GHz = nullptr;
    QLabel* lblChannels24Ghz = nullptr;
    QPushButton* pBtnChannels24ghz = nullptr;
    QCheckBox* chBx5GHz = nullptr;
    QRadioButton* rBt5GHz = nullptr;
    QLabel* lblChannels5Ghz = nullptr;
    QPushButton* pBtnChannels5ghz = nullptr;
    QLabel* lblBlockAck = nullptr;
    QCheckBox* chBxBlockAck = nullptr;
    QLabel* lblConnectBlueLimitation = nullptr;
    QLabel* lblDataRate = nullptr;
    QComboBox* cBxDataRate = nullptr;
    QLabel* lblLinkAdapt = nullptr;
    QCheckBox* chBxLinkAdapt = nullptr;
    QLabel* lblQualityOfService = nullptr;
    QCheckBox* chBxQualityOfService = nullptr;
    QLabel* lblRoamingThreshold = nullptr;
    mySpinBox* spBxRoamingThreshold = nullptr;
    QLabel* lblATS3003 = nullptr;
    myLineEdit* lEdATS3003 = nullptr;
    QLabel* lblATS3031 = nullptr;
    myLineEdit* lEdATS3031 = nullptr;
    QLabel* lblATS5000 = nullptr;
    myLineEdit* lEdATS5000 = nullptr;
    QLabel* lblATS5001 = nullptr;
    myLineEdit* lEdATS5001 = nullptr;
    QLabel* lblATS5002 = nullptr;
    myLineEdit* lEdATS5002 = nullptr;
    QLabel* lblATS5003 = nullptr;
    myLineEdit* lEdATS5003 = nullptr;
    QCheckBox* chbxForceDefaultATSValues = nullptr;
    QPushButton* pBtnSetDefaultATSValues = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* lblWarningMessage = nullptr;
};
