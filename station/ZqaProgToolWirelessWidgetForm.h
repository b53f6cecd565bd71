#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QWidget>

class WiFiWdg;
class messageStatusBar;

// The widgets of the station's Wi-Fi page, made on the page by setupUi and given their
// texts again by retranslateUi (context "ZqaProgToolWirelessWidget").
class Ui_ZqaProgToolWirelessWidget
{
public:
    QGridLayout* gridLayout = nullptr;
    QWidget* wdgWifiConfig = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* label_24 = nullptr;
    QComboBox* cBx_wirelessComModule = nullptr;
    QGroupBox* gpBxNetworkConfig = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* lblToolIPAddressAssignment = nullptr;
    QComboBox* cBxToolIPAddressAssigment = nullptr;
    QLabel* label_19 = nullptr;
    QLineEdit* lEd_controllerIPAddress = nullptr;
    QLabel* lbl_toolIPAddress = nullptr;
    QLineEdit* lEd_toolIPAddress = nullptr;
    QLabel* label_23 = nullptr;
    QLineEdit* lEd_tcpPort = nullptr;
    QLabel* lbl_subnetMask = nullptr;
    QLineEdit* lEd_subnetMask = nullptr;
    QLabel* lBl_protocol = nullptr;
    QComboBox* cBx_protocol = nullptr;
    QLabel* lbl_gateway = nullptr;
    QLineEdit* lEd_gateway = nullptr;
    QCheckBox* cb_configOverAir = nullptr;
    QLabel* label_22 = nullptr;
    QLineEdit* lEd_MacAddress = nullptr;
    QGroupBox* gpBxWifiParam = nullptr;
    QGridLayout* gridLayout_11 = nullptr;
    WiFiWdg* pWiFi = nullptr;
    QLineEdit* lEd_pathWifiParamFile = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QToolButton* pBtn_clearWifiParam = nullptr;
    QToolButton* pBtn_readWifiParam = nullptr;
    QToolButton* pBtn_writeWifiParam = nullptr;
    QToolButton* pBtn_export = nullptr;
    QToolButton* pBtn_browseWifiParamFile = nullptr;
    QToolButton* pBtn_factoryReset = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* lbl_statusMessage = nullptr;
    messageStatusBar* messageStatus = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};

namespace Ui
{
class ZqaProgToolWirelessWidget : public Ui_ZqaProgToolWirelessWidget
{
};
} // namespace Ui
