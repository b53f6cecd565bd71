/*
 * Builds the Wi-Fi page's widget tree in one pass, then fills in its texts. setupUi creates each
 * widget with an object name, places it in nested layouts and ends by calling retranslateUi, which
 * looks the texts up again on each call. The network grid, the parameter form and the action
 * buttons scroll together inside scrollAreaWifi. The read-first note, status line, progress bar
 * and message area are laid out directly on the page, so scrolling does not move them. The helpers
 * at the top keep naming and sizes uniform.
 */
#include "WirelessWidgetForm.h"

#include "FocusedWheel.h"
#include "WiFiWdg.h"
#include "messageStatusBar.h"
#include "myLineEdit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace
{
// Lower bound, in pixels, for the grid's first-column labels: label() applies it before a label
// has text, and retranslateUi raises it for a text that needs more.
const int kLabelWidth = 225;

// The parent owns the new widget, so nothing here deletes it. A caller passing nullptr must hand
// the widget to an owner itself. The object name lets style sheets and findChild reach the widget.
template <class T> T* make(QWidget* parent, const char* name)
{
    T* w = new T(parent);
    w->setObjectName(name);
    return w;
}

// For labels of grid column 0 only: one common width lines up the fields beside them.
QLabel* label(QWidget* parent, const char* name)
{
    QLabel* l = make<QLabel>(parent, name);
    l->setFixedWidth(kLabelWidth);
    return l;
}

// Passing nullptr as icon gives a button with text alone. The text itself comes from
// retranslateUi, so the width limits of 150 to 180 are set without knowing it.
QToolButton* actionButton(QWidget* parent, const char* name, const char* icon)
{
    QToolButton* b = make<QToolButton>(parent, name);
    b->setMinimumWidth(150);
    b->setMaximumWidth(180);
    b->setMaximumHeight(50);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (icon)
    {
        b->setIcon(QIcon(icon));
    }
    return b;
}
} // namespace

void Ui_WirelessWidget::setupUi(QWidget* page)
{
    // Qt resources linked in from a static library do not register themselves, so this is done by
    // hand before the icons are made. The macro cannot be used inside a namespace, which setupUi,
    // a member of a global class, respects.
    Q_INIT_RESOURCE(wifi);
    // Constructing the layout with the page installs it there, so the page must not have a layout
    // yet.
    verticalLayoutPage = new QVBoxLayout(page);
    verticalLayoutPage->setObjectName("verticalLayoutPage");
    // Says why the page is grey before the tool is read.
    lbl_readToolFirst = make<QLabel>(page, "lbl_readToolFirst");
    lbl_readToolFirst->setWordWrap(true);
    // A hidden widget takes no room in its layout, so the form starts at the top of the page until
    // the note is shown.
    lbl_readToolFirst->hide();
    verticalLayoutPage->addWidget(lbl_readToolFirst);
    scrollAreaWifi = make<QScrollArea>(page, "scrollAreaWifi");
    scrollAreaWifi->setFrameShape(QFrame::NoFrame);
    // Lets the contents grow with the viewport; otherwise they would keep their own size and the
    // stretch at their end would have nothing to fill.
    scrollAreaWifi->setWidgetResizable(true);
    scrollAreaWifi->setMinimumWidth(800);
    // No parent at first: setWidget below makes the scroll area its owner.
    scrollAreaWidgetContents = make<QWidget>(nullptr, "scrollAreaWidgetContents");
    verticalLayout = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout->setObjectName("verticalLayout");
    // In its scroll area before it is filled: contents moved there afterwards would have
    // every child styled again.
    scrollAreaWifi->setWidget(scrollAreaWidgetContents);

    gpBxCommunication = make<QGroupBox>(scrollAreaWidgetContents, "gpBxCommunication");
    auto* comLayout = new QHBoxLayout(gpBxCommunication);
    label_24 = make<QLabel>(gpBxCommunication, "label_24");
    cBx_wirelessComModule = make<QComboBox>(gpBxCommunication, "cBx_wirelessComModule");
    FocusedWheel::guard(cBx_wirelessComModule);
    cBx_wirelessComModule->addItem("WIFI");
    comLayout->addWidget(label_24);
    comLayout->addWidget(cBx_wirelessComModule);
    verticalLayout->addWidget(gpBxCommunication);

    wdgWifiConfig = make<QWidget>(scrollAreaWidgetContents, "wdgWifiConfig");
    auto* configLayout = new QVBoxLayout(wdgWifiConfig);
    gpBxNetworkConfig = make<QGroupBox>(wdgWifiConfig, "gpBxNetworkConfig");
    auto* grid = new QGridLayout(gpBxNetworkConfig);
    // Qt's default tab order is the order of creation, so the fields are created row by row, left
    // before right, as the grid shows them. Creating one elsewhere would move it in the tab order
    // even if its grid cell stayed the same.
    lblToolIPAddressAssignment = label(gpBxNetworkConfig, "lblToolIPAddressAssignment");
    cBxToolIPAddressAssigment = make<QComboBox>(gpBxNetworkConfig, "cBxToolIPAddressAssigment");
    FocusedWheel::guard(cBxToolIPAddressAssigment);
    label_19 = make<QLabel>(gpBxNetworkConfig, "label_19");
    lEd_controllerIPAddress = make<myLineEdit>(gpBxNetworkConfig, "lEd_controllerIPAddress");
    lbl_toolIPAddress = label(gpBxNetworkConfig, "lbl_toolIPAddress");
    lEd_toolIPAddress = make<myLineEdit>(gpBxNetworkConfig, "lEd_toolIPAddress");
    label_23 = make<QLabel>(gpBxNetworkConfig, "label_23");
    lEd_tcpPort = make<myLineEdit>(gpBxNetworkConfig, "lEd_tcpPort");
    lbl_subnetMask = label(gpBxNetworkConfig, "lbl_subnetMask");
    lEd_subnetMask = make<myLineEdit>(gpBxNetworkConfig, "lEd_subnetMask");
    lBl_protocol = make<QLabel>(gpBxNetworkConfig, "lBl_protocol");
    cBx_protocol = make<QComboBox>(gpBxNetworkConfig, "cBx_protocol");
    FocusedWheel::guard(cBx_protocol);
    lbl_gateway = label(gpBxNetworkConfig, "lbl_gateway");
    lEd_gateway = make<myLineEdit>(gpBxNetworkConfig, "lEd_gateway");
    cb_configOverAir = make<QCheckBox>(gpBxNetworkConfig, "cb_configOverAir");
    lblHostname = label(gpBxNetworkConfig, "lblHostname");
    lEdHostname = make<myLineEdit>(gpBxNetworkConfig, "lEdHostname");
    pBtnHostnameDefaultValue = make<QPushButton>(gpBxNetworkConfig, "pBtnHostnameDefaultValue");
    label_22 = label(gpBxNetworkConfig, "label_22");
    lEd_MacAddress = make<QLineEdit>(gpBxNetworkConfig, "lEd_MacAddress");
    // Disabled fields refuse typing but still take setText from code, which suits values reported
    // by the module; the board and version fields below work the same way.
    lEd_MacAddress->setEnabled(false);
    lbl_wifiBoard = label(gpBxNetworkConfig, "lbl_wifiBoard");
    lEd_wifiBoard = make<QLineEdit>(gpBxNetworkConfig, "lEd_wifiBoard");
    lEd_wifiBoard->setEnabled(false);
    lbl_versionWifiBoard = make<QLabel>(gpBxNetworkConfig, "lbl_versionWifiBoard");
    lEd_versionWifiBoard = make<QLineEdit>(gpBxNetworkConfig, "lEd_versionWifiBoard");
    lEd_versionWifiBoard->setEnabled(false);
    // The fields of grid column 1. The list type is spelled out because the widgets are of
    // different classes and the compiler could not deduce a common QWidget* by itself.
    for (QWidget* field :
         std::initializer_list<QWidget*>{cBxToolIPAddressAssigment, lEd_toolIPAddress, lEd_subnetMask,
                                         lEd_gateway, lEdHostname, lEd_MacAddress, lEd_wifiBoard})
    {
        field->setMinimumWidth(200);
    }
    // Four columns: label, field, label, field. Cells are addressed by fixed row numbers, so a new
    // row in the middle means renumbering the rows after it, down to lbl_moduleHolds in row 7.
    grid->addWidget(lblToolIPAddressAssignment, 0, 0);
    grid->addWidget(cBxToolIPAddressAssigment, 0, 1);
    grid->addWidget(label_19, 0, 2);
    grid->addWidget(lEd_controllerIPAddress, 0, 3);
    grid->addWidget(lbl_toolIPAddress, 1, 0);
    grid->addWidget(lEd_toolIPAddress, 1, 1);
    grid->addWidget(label_23, 1, 2);
    grid->addWidget(lEd_tcpPort, 1, 3);
    grid->addWidget(lbl_subnetMask, 2, 0);
    grid->addWidget(lEd_subnetMask, 2, 1);
    grid->addWidget(lBl_protocol, 2, 2);
    grid->addWidget(cBx_protocol, 2, 3);
    grid->addWidget(lbl_gateway, 3, 0);
    grid->addWidget(lEd_gateway, 3, 1);
    // The check box carries its own text, so it sits in the label column and leaves column 3 of
    // this row empty.
    grid->addWidget(cb_configOverAir, 3, 2);
    grid->addWidget(lblHostname, 4, 0);
    grid->addWidget(lEdHostname, 4, 1);
    grid->addWidget(pBtnHostnameDefaultValue, 4, 2);
    grid->addWidget(label_22, 5, 0);
    grid->addWidget(lEd_MacAddress, 5, 1);
    grid->addWidget(lbl_wifiBoard, 6, 0);
    grid->addWidget(lEd_wifiBoard, 6, 1);
    grid->addWidget(lbl_versionWifiBoard, 6, 2);
    grid->addWidget(lEd_versionWifiBoard, 6, 3);
    lbl_moduleHolds = make<QLabel>(gpBxNetworkConfig, "lbl_moduleHolds");
    lbl_moduleHolds->setWordWrap(true);
    lbl_moduleHolds->hide();
    // One row high and four columns wide, so that a long text wraps over the full width of the
    // grid instead of widening the label column.
    grid->addWidget(lbl_moduleHolds, 7, 0, 1, 4);
    configLayout->addWidget(gpBxNetworkConfig);

    gpBxWifiParam = make<QGroupBox>(wdgWifiConfig, "gpBxWifiParam");
    auto* paramLayout = new QVBoxLayout(gpBxWifiParam);
    pWiFi = make<WiFiWdg>(gpBxWifiParam, "pWiFi");
    paramLayout->addWidget(pWiFi);
    configLayout->addWidget(gpBxWifiParam);
    lEd_pathWifiParamFile = make<QLineEdit>(wdgWifiConfig, "lEd_pathWifiParamFile");
    lEd_pathWifiParamFile->setMaximumHeight(15);
    configLayout->addWidget(lEd_pathWifiParamFile);

    // Created without a parent; addLayout below gives it to configLayout. The buttons are already
    // children of wdgWifiConfig, so the layout only positions them.
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName("horizontalLayoutButtons");
    pBtn_clearWifiParam = actionButton(wdgWifiConfig, "pBtn_clearWifiParam", nullptr);
    pBtn_readWifiParam = actionButton(wdgWifiConfig, "pBtn_readWifiParam", ":/img/wifi/read.png");
    pBtn_writeWifiParam = actionButton(wdgWifiConfig, "pBtn_writeWifiParam", ":/img/wifi/write.png");
    pBtn_export = actionButton(wdgWifiConfig, "pBtn_export", ":/img/wifi/export.png");
    pBtn_browseWifiParamFile =
        actionButton(wdgWifiConfig, "pBtn_browseWifiParamFile", ":/img/wifi/import.png");
    pBtn_writeWifiParamFromFile =
        actionButton(wdgWifiConfig, "pBtn_writeWifiParamFromFile", ":/img/wifi/send_file.png");
    pBtn_factoryReset = actionButton(wdgWifiConfig, "pBtn_factoryReset", nullptr);
    // The order of this list is the order on screen, left to right.
    for (QToolButton* b : {pBtn_clearWifiParam, pBtn_readWifiParam, pBtn_writeWifiParam, pBtn_export,
                           pBtn_browseWifiParamFile, pBtn_writeWifiParamFromFile, pBtn_factoryReset})
    {
        buttons->addWidget(b);
    }
    configLayout->addLayout(buttons);
    verticalLayout->addWidget(wdgWifiConfig);

    // Takes up the spare height, so the groups stay together at the top when the page is taller
    // than they need.
    verticalLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayoutPage->addWidget(scrollAreaWifi);
    // Below the form: the page keeps them in view while a job runs, however the form grows.
    lbl_statusMessage = make<QLabel>(page, "lbl_statusMessage");
    // Changes a copy of the label's current font, which keeps its family and alters only size and
    // weight.
    QFont font = lbl_statusMessage->font();
    font.setPointSize(12);
    font.setBold(true);
    lbl_statusMessage->setFont(font);
    lbl_statusMessage->setAlignment(Qt::AlignCenter);
    // A job's long texts (a recovery line) wrap within the page.
    lbl_statusMessage->setWordWrap(true);
    verticalLayoutPage->addWidget(lbl_statusMessage);
    progressBar = make<QProgressBar>(page, "progressBar");
    progressBar->setMaximumHeight(20);
    // A new QProgressBar has no valid value and shows no text; 0 makes the format below appear, as
    // "0 / 100" until another maximum is set.
    progressBar->setValue(0);
    // The bar's text is its value: the steps done of the job's steps.
    progressBar->setFormat("%v / %m");
    verticalLayoutPage->addWidget(progressBar);
    messageStatus = make<messageStatusBar>(page, "messageStatus");
    verticalLayoutPage->addWidget(messageStatus);
    // Has to come last: it dereferences widgets from all the sections above.
    retranslateUi(page);
}

// Needs the widgets of setupUi. It touches only texts and label widths, so it can run again
// whenever the language changes, without disturbing what the fields hold.
void Ui_WirelessWidget::retranslateUi(QWidget* page)
{
    // This class is no QObject and has no tr() of its own, so the context is named here and must
    // match the one in the translation files. An id without a translation comes back unchanged and
    // shows on the page as the raw key.
    auto tr = [](const char* id) { return QCoreApplication::translate("WirelessWidget", id); };
    page->setWindowTitle("Form");
    gpBxCommunication->setTitle(tr("DCT_MOT_COMMUNICATION"));
    label_24->setText(tr("DCT_MOT_WIRELESS_COMMUNICATION"));
    gpBxNetworkConfig->setTitle(tr("DCT_MOT_NETWORK_CONFIGURATION"));
    gpBxWifiParam->setTitle(tr("DCT_MOT_WIRELESS_PARAMETERS"));
    lblToolIPAddressAssignment->setText(tr("DCT_MOT_TOOL_IP_ADDRESS_ASSIGNMENT"));
    label_19->setText(tr("DCT_MOT_CONTROLLER_IP_ADDRESS"));
    lbl_toolIPAddress->setText(tr("DCT_MOT_TOOL_IP_ADDRESS"));
    label_23->setText(tr("DCT_MOT_TCP_PORT"));
    lbl_subnetMask->setText(tr("DCT_MOT_SUBNET_MASK"));
    lBl_protocol->setText(tr("DCT_MOT_ETHERNET_PROTOCOL"));
    lbl_gateway->setText(tr("DCT_MOT_GATEWAY"));
    cb_configOverAir->setText(tr("DCT_MOT_ALLOW_CFG_OVER_AIR"));
    lblHostname->setText(tr("DCT_MOT_HOSTNAME"));
    pBtnHostnameDefaultValue->setText(tr("DCT_MOT_DEFAULT_VALUE"));
    lbl_readToolFirst->setText(tr("DCT_MOT_WIFI_READ_TOOL_FIRST"));
    label_22->setText(tr("DCT_MOT_TOOL_MAC_ADDRESS"));
    lbl_wifiBoard->setText(tr("DCT_MOT_WIFI_BOARD"));
    lbl_versionWifiBoard->setText(tr("DCT_MOT_VERSION"));
    pBtn_clearWifiParam->setText(tr("DCT_MOT_CLEAR"));
    pBtn_readWifiParam->setText(tr("DCT_MOT_READ_FROM_TOOL"));
    pBtn_writeWifiParam->setText(tr("DCT_MOT_WRITE_TO_TOOL"));
    pBtn_export->setText(tr("DCT_MOT_EXPORT"));
    pBtn_browseWifiParamFile->setText(tr("DCT_MOT_IMPORT"));
    pBtn_writeWifiParamFromFile->setText(tr("DCT_MOT_LOAD_FROM_FILE"));
    pBtn_factoryReset->setText(tr("DCT_MOT_FACTORY_RESET"));
    // The labels of the first column are 225 wide, or as wide as a text of a language or
    // a font that needs more.
    for (QLabel* l : {lblToolIPAddressAssignment, lbl_toolIPAddress, lbl_subnetMask, lbl_gateway, lblHostname,
                      label_22, lbl_wifiBoard})
    {
        // A text that needs 260 pixels gets 260, one that needs 180 keeps 225. Each label is
        // measured alone, but the grid column follows the widest, so the fields stay aligned. This
        // must follow the setText calls, since the size hint depends on the text.
        l->setFixedWidth(qMax(kLabelWidth, l->sizeHint().width()));
    }
}
