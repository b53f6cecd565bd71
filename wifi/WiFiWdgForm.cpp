#include "WiFiWdgForm.h"

#include "FocusedWheel.h"
#include "myComboBox.h"
#include "myLineEdit.h"
#include "mySpinBox.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace
{
template <class T> T* make(QWidget* parent, const char* name)
{
    T* w = new T(parent);
    w->setObjectName(name);
    return w;
}
} // namespace

void Ui_WiFiWdg::setupUi(QWidget* form)
{
    form->resize(974, 642);
    gridLayoutOuter = new QGridLayout(form);
    gridLayoutOuter->setObjectName("gridLayoutOuter");
    gridLayout = new QGridLayout();
    gridLayout->setObjectName("gridLayout");

    lblNetworkNameSsid = make<QLabel>(form, "lblNetworkNameSsid");
    mylEdSsid = make<myLineEdit>(form, "mylEdSsid");
    gridLayout->addWidget(lblNetworkNameSsid, 0, 0);
    gridLayout->addWidget(mylEdSsid, 0, 1, 1, 2);

    lblSecurityType = make<QLabel>(form, "lblSecurityType");
    mycBxAuthentificationMode = make<myComboBox>(form, "mycBxAuthentificationMode");
    gridLayout->addWidget(lblSecurityType, 1, 0);
    gridLayout->addWidget(mycBxAuthentificationMode, 1, 1, 1, 2);

    lblEncrpyionKey = make<QLabel>(form, "lblEncrpyionKey");
    cBxEncryptionMode = make<myComboBox>(form, "cBxEncryptionMode");
    gridLayout->addWidget(lblEncrpyionKey, 2, 0);
    gridLayout->addWidget(cBxEncryptionMode, 2, 1, 1, 2);

    lblCertificateP12 = make<QLabel>(form, "lblCertificateP12");
    lEdCertificateP12 = make<QLineEdit>(form, "lEdCertificateP12");
    lEdCertificateP12->setReadOnly(true);
    pBtnBrowseCertificateP12 = make<QPushButton>(form, "pBtnBrowseCertificateP12");
    chBxEraseP12 = make<QCheckBox>(form, "chBxEraseP12");
    gridLayout->addWidget(lblCertificateP12, 3, 0);
    gridLayout->addWidget(lEdCertificateP12, 3, 1);
    gridLayout->addWidget(pBtnBrowseCertificateP12, 3, 2);
    gridLayout->addWidget(chBxEraseP12, 3, 3);

    lblSecurityKey = make<QLabel>(form, "lblSecurityKey");
    mylEdPassPhrase = make<myLineEdit>(form, "mylEdPassPhrase");
    mylEdPassPhrase->setEchoMode(QLineEdit::Password);
    chBxShowSecurityKey = make<QCheckBox>(form, "chBxShowSecurityKey");
    // The key's check box goes below the key, not in a column of its own: a column that
    // wide would widen the page whenever the key shows.
    auto* securityKeyColumn = new QVBoxLayout();
    securityKeyColumn->setObjectName("securityKeyColumn");
    securityKeyColumn->addWidget(mylEdPassPhrase);
    securityKeyColumn->addWidget(chBxShowSecurityKey);
    gridLayout->addWidget(lblSecurityKey, 4, 0, Qt::AlignTop);
    gridLayout->addLayout(securityKeyColumn, 4, 1, 1, 2);

    lblCountryCode = make<QLabel>(form, "lblCountryCode");
    cbxCountryCode = make<QComboBox>(form, "cbxCountryCode");
    FocusedWheel::guard(cbxCountryCode);
    gridLayout->addWidget(lblCountryCode, 5, 0);
    gridLayout->addWidget(cbxCountryCode, 5, 1);

    lblSecurityKeyInfo = make<QLabel>(form, "lblSecurityKeyInfo");
    lblSecurityKeyInfo->setProperty("lblType", "InfoLabelText");
    // The notes wrap within the form: a line of their own would widen the page.
    lblSecurityKeyInfo->setWordWrap(true);
    gridLayout->addWidget(lblSecurityKeyInfo, 6, 1, 1, 2);

    lblDomainName = make<QLabel>(form, "lblDomainName");
    mylEdWifiDomainName = make<myLineEdit>(form, "mylEdWifiDomainName");
    gridLayout->addWidget(lblDomainName, 7, 0);
    gridLayout->addWidget(mylEdWifiDomainName, 7, 1, 1, 2);

    lblUserName = make<QLabel>(form, "lblUserName");
    mylEdWifiUsername = make<myLineEdit>(form, "mylEdWifiUsername");
    gridLayout->addWidget(lblUserName, 8, 0);
    gridLayout->addWidget(mylEdWifiUsername, 8, 1, 1, 2);

    lblDomainControl = make<QLabel>(form, "lblDomainControl");
    cBxDomainControl = make<QComboBox>(form, "cBxDomainControl");
    FocusedWheel::guard(cBxDomainControl);
    cBxDomainControl->setMaxVisibleItems(20);
    gridLayout->addWidget(lblDomainControl, 9, 0);
    gridLayout->addWidget(cBxDomainControl, 9, 1, 1, 2);

    lblRadioBand = make<QLabel>(form, "lblRadioBand");
    chBx24GHz = make<QCheckBox>(form, "chBx24GHz");
    rBt24GHz = make<QRadioButton>(form, "rBt24GHz");
    lblChannels24Ghz = make<QLabel>(form, "lblChannels24Ghz");
    pBtnChannels24ghz = make<QPushButton>(form, "pBtnChannels24ghz");
    gridLayout->addWidget(lblRadioBand, 10, 0);
    gridLayout->addWidget(chBx24GHz, 10, 1);
    gridLayout->addWidget(rBt24GHz, 10, 2);
    gridLayout->addWidget(lblChannels24Ghz, 10, 3);
    gridLayout->addWidget(pBtnChannels24ghz, 10, 4);

    chBx5GHz = make<QCheckBox>(form, "chBx5GHz");
    rBt5GHz = make<QRadioButton>(form, "rBt5GHz");
    lblChannels5Ghz = make<QLabel>(form, "lblChannels5Ghz");
    pBtnChannels5ghz = make<QPushButton>(form, "pBtnChannels5ghz");
    gridLayout->addWidget(chBx5GHz, 11, 1);
    gridLayout->addWidget(rBt5GHz, 11, 2);
    gridLayout->addWidget(lblChannels5Ghz, 11, 3);
    gridLayout->addWidget(pBtnChannels5ghz, 11, 4);

    lblBlockAck = make<QLabel>(form, "lblBlockAck");
    chBxBlockAck = make<QCheckBox>(form, "chBxBlockAck");
    gridLayout->addWidget(lblBlockAck, 13, 0);
    gridLayout->addWidget(chBxBlockAck, 13, 1);

    lblConnectBlueLimitation = make<QLabel>(form, "lblConnectBlueLimitation");
    lblConnectBlueLimitation->setStyleSheet("color: red");
    lblConnectBlueLimitation->setWordWrap(true);
    gridLayout->addWidget(lblConnectBlueLimitation, 15, 0, 1, 6);

    lblDataRate = make<QLabel>(form, "lblDataRate");
    cBxDataRate = make<QComboBox>(form, "cBxDataRate");
    FocusedWheel::guard(cBxDataRate);
    cBxDataRate->setMaxVisibleItems(15);
    lblLinkAdapt = make<QLabel>(form, "lblLinkAdapt");
    chBxLinkAdapt = make<QCheckBox>(form, "chBxLinkAdapt");
    lblQualityOfService = make<QLabel>(form, "lblQualityOfService");
    chBxQualityOfService = make<QCheckBox>(form, "chBxQualityOfService");
    gridLayout->addWidget(lblDataRate, 16, 0);
    gridLayout->addWidget(cBxDataRate, 16, 1);
    gridLayout->addWidget(lblLinkAdapt, 16, 2);
    gridLayout->addWidget(chBxLinkAdapt, 16, 3);
    gridLayout->addWidget(lblQualityOfService, 16, 4);
    gridLayout->addWidget(chBxQualityOfService, 16, 5);

    lblRoamingThreshold = make<QLabel>(form, "lblRoamingThreshold");
    spBxRoamingThreshold = make<mySpinBox>(form, "spBxRoamingThreshold");
    spBxRoamingThreshold->setRange(-90, -15);
    spBxRoamingThreshold->setValue(-70);
    gridLayout->addWidget(lblRoamingThreshold, 17, 0);
    gridLayout->addWidget(spBxRoamingThreshold, 17, 1);
    lblRoamingThresholdStored = make<QLabel>(form, "lblRoamingThresholdStored");
    lblRoamingThresholdStored->hide();
    lblRoamingThresholdStored->setWordWrap(true);
    gridLayout->addWidget(lblRoamingThresholdStored, 17, 2, 1, 4);

    auto* ats = new QGridLayout();
    ats->setObjectName("gridLayoutATS");
    const struct
    {
        QLabel** label;
        const char* labelName;
        myLineEdit** edit;
        const char* editName;
    } rows[] = {{&lblATS3003, "lblATS3003", &lEdATS3003, "lEdATS3003"},
                {&lblATS3031, "lblATS3031", &lEdATS3031, "lEdATS3031"},
                {&lblATS5000, "lblATS5000", &lEdATS5000, "lEdATS5000"},
                {&lblATS5001, "lblATS5001", &lEdATS5001, "lEdATS5001"},
                {&lblATS5002, "lblATS5002", &lEdATS5002, "lEdATS5002"},
                {&lblATS5003, "lblATS5003", &lEdATS5003, "lEdATS5003"}};
    int iRow = 0;
    for (const auto& r : rows)
    {
        *r.label = make<QLabel>(form, r.labelName);
        *r.edit = make<myLineEdit>(form, r.editName);
        ats->addWidget(*r.label, iRow / 2, (iRow % 2) * 2);
        ats->addWidget(*r.edit, iRow / 2, (iRow % 2) * 2 + 1);
        ++iRow;
    }
    chbxForceDefaultATSValues = make<QCheckBox>(form, "chbxForceDefaultATSValues");
    pBtnSetDefaultATSValues = make<QPushButton>(form, "pBtnSetDefaultATSValues");
    label_2 = make<QLabel>(form, "label_2");
    label_3 = make<QLabel>(form, "label_3");
    ats->addWidget(chbxForceDefaultATSValues, 3, 0, 1, 2);
    ats->addWidget(pBtnSetDefaultATSValues, 3, 2, 1, 2);
    ats->addWidget(label_2, 4, 0);
    ats->addWidget(label_3, 4, 2);
    gridLayout->addLayout(ats, 18, 0, 1, 6);

    gridLayoutOuter->addLayout(gridLayout, 0, 0);
    lblWarningMessage = make<QLabel>(form, "lblWarningMessage");
    lblWarningMessage->setProperty("lblType", "InfoWarningLabelText");
    lblWarningMessage->setWordWrap(true);
    gridLayoutOuter->addWidget(lblWarningMessage, 1, 0);

    QWidget::setTabOrder(mylEdSsid, mycBxAuthentificationMode);
    QWidget::setTabOrder(mycBxAuthentificationMode, cBxEncryptionMode);
    QWidget::setTabOrder(cBxEncryptionMode, lEdCertificateP12);
    QWidget::setTabOrder(lEdCertificateP12, pBtnBrowseCertificateP12);
    QWidget::setTabOrder(pBtnBrowseCertificateP12, chBxEraseP12);
    QWidget::setTabOrder(chBxEraseP12, mylEdPassPhrase);
    QWidget::setTabOrder(mylEdPassPhrase, chBxShowSecurityKey);
    QWidget::setTabOrder(chBxShowSecurityKey, cbxCountryCode);
    QWidget::setTabOrder(cbxCountryCode, mylEdWifiDomainName);
    QWidget::setTabOrder(mylEdWifiDomainName, mylEdWifiUsername);
    QWidget::setTabOrder(mylEdWifiUsername, cBxDomainControl);
    QWidget::setTabOrder(cBxDomainControl, chBx24GHz);
    QWidget::setTabOrder(chBx24GHz, rBt24GHz);
    QWidget::setTabOrder(rBt24GHz, pBtnChannels24ghz);
    QWidget::setTabOrder(pBtnChannels24ghz, chBx5GHz);
    QWidget::setTabOrder(chBx5GHz, rBt5GHz);
    QWidget::setTabOrder(rBt5GHz, pBtnChannels5ghz);
    QWidget::setTabOrder(pBtnChannels5ghz, chBxBlockAck);
    QWidget::setTabOrder(chBxBlockAck, cBxDataRate);
    QWidget::setTabOrder(cBxDataRate, lEdATS3003);

    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_WiFiWdg::retranslateUi(QWidget* form)
{
    auto tr = [](const char* id) { return QCoreApplication::translate("WiFiWdg", id); };
    form->setWindowTitle("Form");
    lblNetworkNameSsid->setText(tr("DCT_MOT_NETWORK_NAME_SSID"));
    lblSecurityType->setText(tr("DCT_MOT_SECURITY_TYPE"));
    lblEncrpyionKey->setText(tr("DCT_MOT_ENCRYPTION_TYPE"));
    lblCertificateP12->setText(tr("DCT_MOT_CERTIFICATE_P12"));
    pBtnBrowseCertificateP12->setText(tr("DCT_MOT_BROWSE"));
    chBxEraseP12->setText(tr("DCT_MOT_ERASE"));
    lblSecurityKey->setText(tr("DCT_MOT_SECURITY_KEY"));
    chBxShowSecurityKey->setText(tr("DCT_MOT_SHOW_SECURITY_KEY"));
    lblCountryCode->setText(tr("DCT_MOT_COUNTRY_CODE"));
    lblSecurityKeyInfo->setText(tr("DCT_MOT_WIFI_SECURITY_KEY_NOT_OVERWRITTEN"));
    lblDomainName->setText(tr("DCT_MOT_DOMAIN_NAME"));
    lblUserName->setText(tr("DCT_MOT_USER_NAME"));
    lblDomainControl->setText(tr("DCT_MOT_REGULATORY_DOMAIN"));
    lblRadioBand->setText(tr("DCT_MOT_RADIO_BAND"));
    chBx24GHz->setText(tr("DCT_MOT_2.4GHz"));
    rBt24GHz->setText(tr("DCT_MOT_2.4GHz"));
    lblChannels24Ghz->setText(tr("DCT_MOT_CHANNELS"));
    pBtnChannels24ghz->setText("DCT_MOT_EMPTY_LIST");
    chBx5GHz->setText(tr("DCT_MOT_5GHz"));
    rBt5GHz->setText(tr("DCT_MOT_5GHz"));
    lblChannels5Ghz->setText(tr("DCT_MOT_BANDS"));
    pBtnChannels5ghz->setText("DCT_MOT_EMPTY_LIST");
    lblBlockAck->setText(tr("DCT_MOT_BLOCK_ACK"));
    lblConnectBlueLimitation->setText(tr("DCT_MOT_CONNECTBLUE_LIMITATION"));
    lblDataRate->setText(tr("DCT_MOT_DATA_RATE"));
    lblLinkAdapt->setText(tr("DCT_MOT_LINK_ADAPTATION"));
    lblQualityOfService->setText(tr("DCT_MOT_QUALITY_OF_SERVICE"));
    lblRoamingThreshold->setText(tr("DCT_MOT_ROAMING_THRESHOLD"));
    spBxRoamingThreshold->setSuffix(" dBm");
    lblATS3003->setText("ATS3003 (0 - 65535) :");
    lblATS3031->setText("ATS3031 (50 - 500) :");
    lblATS5000->setText("ATS5000 (0 - 1) :");
    lblATS5001->setText("ATS5001 (0 - 2147483647) :");
    lblATS5002->setText("ATS5002 (0 - 2147483647) :");
    lblATS5003->setText("ATS5003 (1 - 255) :");
    lEdATS3003->setText("50");
    lEdATS3031->setText("120");
    lEdATS5000->setText("1");
    lEdATS5001->setText("4000");
    lEdATS5002->setText("500");
    lEdATS5003->setText("15");
    chbxForceDefaultATSValues->setText(tr("DCT_MOT_FORCE_DEFAULT_ATS_VALUES"));
    pBtnSetDefaultATSValues->setText(tr("DCT_MOT_SET_DEFAULT_ATS_VALUES"));
}
