#include "ZqaProgToolWirelessWidgetForm.h"

#include "WiFiWdg.h"
#include "messageStatusBar.h"

#include <QCoreApplication>
#include <QSpacerItem>

namespace
{

template <class T> T* make(QWidget* parent, const char* name)
{
    T* w = new T(parent);
    w->setObjectName(name);
    return w;
}

QSpacerItem* horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QToolButton* transferButton(QWidget* parent, const char* name, const char* icon)
{
    QToolButton* b = make<QToolButton>(parent, name);
    b->setMinimumSize(180, 0);
    b->setMaximumSize(180, QWIDGETSIZE_MAX);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(75, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return b;
}

QString tr(const char* id)
{
    return QCoreApplication::translate("ZqaProgToolWirelessWidget", id);
}

} // namespace

void Ui_ZqaProgToolWirelessWidget::setupUi(QWidget* page)
{
    Q_INIT_RESOURCE(wifi);
    Q_INIT_RESOURCE(station);
    if (page->objectName().isEmpty())
    {
        page->setObjectName("ZqaProgToolWirelessWidget");
    }
    page->resize(1090, 506);
    gridLayout = new QGridLayout(page);
    gridLayout->setObjectName("gridLayout");
    gridLayout->addItem(horizontalSpacer(), 0, 0);

    wdgWifiConfig = make<QWidget>(page, "wdgWifiConfig");
    gridLayout_3 = new QGridLayout(wdgWifiConfig);
    gridLayout_3->setObjectName("gridLayout_3");

    groupBox = make<QGroupBox>(wdgWifiConfig, "groupBox");
    gridLayout_4 = new QGridLayout(groupBox);
    gridLayout_4->setObjectName("gridLayout_4");
    gridLayout_4->setContentsMargins(9, 4, 9, 2);
    label_24 = make<QLabel>(groupBox, "label_24");
    gridLayout_4->addWidget(label_24, 0, 0);
    cBx_wirelessComModule = make<QComboBox>(groupBox, "cBx_wirelessComModule");
    cBx_wirelessComModule->setMinimumWidth(100);
    gridLayout_4->addWidget(cBx_wirelessComModule, 0, 2);
    gridLayout_4->addItem(horizontalSpacer(), 0, 3);
    gridLayout_3->addWidget(groupBox, 0, 0);

    gpBxNetworkConfig = make<QGroupBox>(wdgWifiConfig, "gpBxNetworkConfig");
    gridLayout_2 = new QGridLayout(gpBxNetworkConfig);
    gridLayout_2->setObjectName("gridLayout_2");
    QWidget* n = gpBxNetworkConfig;
    lblToolIPAddressAssignment = make<QLabel>(n, "lblToolIPAddressAssignment");
    gridLayout_2->addWidget(lblToolIPAddressAssignment, 0, 0);
    cBxToolIPAddressAssigment = make<QComboBox>(n, "cBxToolIPAddressAssigment");
    gridLayout_2->addWidget(cBxToolIPAddressAssigment, 0, 1);
    label_19 = make<QLabel>(n, "label_19");
    gridLayout_2->addWidget(label_19, 0, 2);
    lEd_controllerIPAddress = make<QLineEdit>(n, "lEd_controllerIPAddress");
    gridLayout_2->addWidget(lEd_controllerIPAddress, 0, 3);
    lbl_toolIPAddress = make<QLabel>(n, "lbl_toolIPAddress");
    gridLayout_2->addWidget(lbl_toolIPAddress, 1, 0);
    lEd_toolIPAddress = make<QLineEdit>(n, "lEd_toolIPAddress");
    gridLayout_2->addWidget(lEd_toolIPAddress, 1, 1);
    label_23 = make<QLabel>(n, "label_23");
    gridLayout_2->addWidget(label_23, 1, 2);
    lEd_tcpPort = make<QLineEdit>(n, "lEd_tcpPort");
    gridLayout_2->addWidget(lEd_tcpPort, 1, 3);
    lbl_subnetMask = make<QLabel>(n, "lbl_subnetMask");
    gridLayout_2->addWidget(lbl_subnetMask, 2, 0);
    lEd_subnetMask = make<QLineEdit>(n, "lEd_subnetMask");
    gridLayout_2->addWidget(lEd_subnetMask, 2, 1);
    lBl_protocol = make<QLabel>(n, "lBl_protocol");
    gridLayout_2->addWidget(lBl_protocol, 2, 2);
    cBx_protocol = make<QComboBox>(n, "cBx_protocol");
    gridLayout_2->addWidget(cBx_protocol, 2, 3);
    lbl_gateway = make<QLabel>(n, "lbl_gateway");
    gridLayout_2->addWidget(lbl_gateway, 3, 0);
    lEd_gateway = make<QLineEdit>(n, "lEd_gateway");
    gridLayout_2->addWidget(lEd_gateway, 3, 1);
    cb_configOverAir = make<QCheckBox>(n, "cb_configOverAir");
    gridLayout_2->addWidget(cb_configOverAir, 3, 2);
    label_22 = make<QLabel>(n, "label_22");
    gridLayout_2->addWidget(label_22, 4, 0);
    lEd_MacAddress = make<QLineEdit>(n, "lEd_MacAddress");
    lEd_MacAddress->setEnabled(false);
    gridLayout_2->addWidget(lEd_MacAddress, 4, 1);
    gridLayout_3->addWidget(gpBxNetworkConfig, 1, 0);

    gpBxWifiParam = make<QGroupBox>(wdgWifiConfig, "gpBxWifiParam");
    gridLayout_11 = new QGridLayout(gpBxWifiParam);
    gridLayout_11->setObjectName("gridLayout_11");
    pWiFi = make<WiFiWdg>(gpBxWifiParam, "pWiFi");
    gridLayout_11->addWidget(pWiFi, 0, 0);
    gridLayout_3->addWidget(gpBxWifiParam, 2, 0);
    lEd_pathWifiParamFile = make<QLineEdit>(wdgWifiConfig, "lEd_pathWifiParamFile");
    gridLayout_3->addWidget(lEd_pathWifiParamFile, 3, 0);
    gridLayout->addWidget(wdgWifiConfig, 0, 1, 1, 2);
    gridLayout->addItem(horizontalSpacer(), 0, 3);

    lbl_statusMessage = make<QLabel>(page, "lbl_statusMessage");
    QFont font;
    font.setPointSize(12);
    font.setBold(true);
    font.setWeight(75);
    lbl_statusMessage->setFont(font);
    lbl_statusMessage->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(lbl_statusMessage, 4, 1, 1, 2);

    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName("horizontalLayout_4");
    pBtn_clearWifiParam = make<QToolButton>(page, "pBtn_clearWifiParam");
    pBtn_readWifiParam = transferButton(page, "pBtn_readWifiParam", ":/img/wifi/read.png");
    pBtn_writeWifiParam = transferButton(page, "pBtn_writeWifiParam", ":/img/wifi/write.png");
    pBtn_export = transferButton(page, "pBtn_export", ":/img/icones/ExportConfigFromMonitor.png");
    pBtn_export->setAutoRepeatDelay(300);
    pBtn_browseWifiParamFile =
        transferButton(page, "pBtn_browseWifiParamFile", ":/img/icones/ImportConfigToMonitor.png");
    pBtn_factoryReset = make<QToolButton>(page, "pBtn_factoryReset");
    for (QToolButton* b : {pBtn_clearWifiParam, pBtn_readWifiParam, pBtn_writeWifiParam, pBtn_export,
                           pBtn_browseWifiParamFile, pBtn_factoryReset})
    {
        horizontalLayout_4->addWidget(b);
    }
    gridLayout->addLayout(horizontalLayout_4, 1, 1, 1, 2);

    progressBar = make<QProgressBar>(page, "progressBar");
    progressBar->setValue(0);
    gridLayout->addWidget(progressBar, 3, 1, 1, 2);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);
    messageStatus = make<messageStatusBar>(page, "messageStatus");
    gridLayout->addWidget(messageStatus, 6, 1);

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_ZqaProgToolWirelessWidget::retranslateUi(QWidget* page)
{
    page->setWindowTitle(tr("Form"));
    groupBox->setTitle(tr("DCT_MOT_COMMUNICATION"));
    label_24->setText(tr("DCT_MOT_WIRELESS_COMMUNICATION"));
    cBx_wirelessComModule->clear();
    cBx_wirelessComModule->addItem(tr("WIFI"));
    gpBxNetworkConfig->setTitle(tr("DCT_MOT_NETWORK_CONFIGURATION"));
    lblToolIPAddressAssignment->setText(tr("DCT_MOT_TOOL_IP_ADDRESS_ASSIGNMENT"));
    label_19->setText(tr("DCT_MOT_CONTROLLER_IP_ADDRESS"));
    lbl_toolIPAddress->setText(tr("DCT_MOT_TOOL_IP_ADDRESS"));
    label_23->setText(tr("DCT_MOT_COMMUNICATION_PORT"));
    lbl_subnetMask->setText(tr("DCT_MOT_SUBNET_MASK"));
    lBl_protocol->setText(tr("DCT_MOT_ETHERNET_PROTOCOL"));
    lbl_gateway->setText(tr("DCT_MOT_GATEWAY"));
    cb_configOverAir->setText(tr("DCT_MOT_ALLOW_CFG_OVER_AIR"));
    label_22->setText(tr("DCT_MOT_TOOL_MAC_ADDRESS"));
    gpBxWifiParam->setTitle(tr("DCT_MOT_WIRELESS_PARAMETERS"));
    pBtn_clearWifiParam->setText(tr("DCT_MOT_CLEAR"));
    pBtn_readWifiParam->setText(tr("DCT_MOT_READ_FROM_TOOL"));
    pBtn_writeWifiParam->setText(tr("DCT_MOT_WRITE_TO_TOOL"));
    pBtn_export->setText(tr("DCT_MOT_EXPORT"));
    pBtn_browseWifiParamFile->setText(tr("DCT_MOT_IMPORT"));
    pBtn_factoryReset->setText(tr("DCT_MOT_FACTORY_RESET"));
    lbl_statusMessage->setText(QString());
}
