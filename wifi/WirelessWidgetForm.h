/*
 * Gives the page class named access to its widgets. The struct-like class owns none of them: Qt's
 * parent chain from the page deletes them, so the pointers must not be used once the page is gone.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

// Only pointers are kept here, so these declarations are enough; the .cpp includes the full
// headers.
class WiFiWdg;
class messageStatusBar;
class myLineEdit;

// The widgets of the Wi-Fi page: communication group, network grid, the parameter form,
// the action buttons, the status line and the progress bar, the message area below.
class Ui_WirelessWidget
{
public:
    // Call once per page and before any member is used: each call allocates a whole new set of
    // widgets.
    void setupUi(QWidget* page);
    // Only valid after setupUi, and may be repeated.
    void retranslateUi(QWidget* page);

    // The members stay null until setupUi has run. Their names double as the object names, so a
    // rename must be made in both places.
    QVBoxLayout* verticalLayoutPage = nullptr;
    QScrollArea* scrollAreaWifi = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gpBxCommunication = nullptr;
    QLabel* label_24 = nullptr;
    QComboBox* cBx_wirelessComModule = nullptr;
    // Parent of the network group, the parameter form, the file path field and the action buttons:
    // hiding or disabling it affects them all at once.
    QWidget* wdgWifiConfig = nullptr;
    QGroupBox* gpBxNetworkConfig = nullptr;
    QLabel* lblToolIPAddressAssignment = nullptr;
    QComboBox* cBxToolIPAddressAssigment = nullptr;
    QLabel* label_19 = nullptr;
    myLineEdit* lEd_controllerIPAddress = nullptr;
    QLabel* lbl_toolIPAddress = nullptr;
    myLineEdit* lEd_toolIPAddress = nullptr;
    QLabel* label_23 = nullptr;
    myLineEdit* lEd_tcpPort = nullptr;
    QLabel* lbl_subnetMask = nullptr;
    myLineEdit* lEd_subnetMask = nullptr;
    QLabel* lBl_protocol = nullptr;
    QComboBox* cBx_protocol = nullptr;
    QLabel* lbl_gateway = nullptr;
    myLineEdit* lEd_gateway = nullptr;
    QCheckBox* cb_configOverAir = nullptr;
    QLabel* lblHostname = nullptr;
    myLineEdit* lEdHostname = nullptr;
    QPushButton* pBtnHostnameDefaultValue = nullptr;
    QLabel* label_22 = nullptr;
    QLineEdit* lEd_MacAddress = nullptr;
    QLabel* lbl_wifiBoard = nullptr;
    QLineEdit* lEd_wifiBoard = nullptr;
    QLabel* lbl_versionWifiBoard = nullptr;
    // What the module holds that the page does not show, kept by the jobs.
    QLabel* lbl_moduleHolds = nullptr;
    QLineEdit* lEd_versionWifiBoard = nullptr;
    QGroupBox* gpBxWifiParam = nullptr;
    WiFiWdg* pWiFi = nullptr;
    QLineEdit* lEd_pathWifiParamFile = nullptr;
    // setupUi connects no clicks for these buttons.
    QToolButton* pBtn_clearWifiParam = nullptr;
    QToolButton* pBtn_readWifiParam = nullptr;
    QToolButton* pBtn_writeWifiParam = nullptr;
    QToolButton* pBtn_export = nullptr;
    QToolButton* pBtn_browseWifiParamFile = nullptr;
    QToolButton* pBtn_writeWifiParamFromFile = nullptr;
    QToolButton* pBtn_factoryReset = nullptr;
    // This label and the three members after it are children of the page, not of scrollAreaWifi,
    // so disabling the scroll area leaves them active.
    QLabel* lbl_readToolFirst = nullptr;
    QLabel* lbl_statusMessage = nullptr;
    QProgressBar* progressBar = nullptr;
    messageStatusBar* messageStatus = nullptr;
};
