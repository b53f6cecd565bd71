#include "WirelessWidget.h"

#include "BoardWifi.h"
#include "CmdUndoBase.h"
#include "FileUtils.h"
#include "LocalAccessLevel.h"
#include "ShortFuncInfo.h"
#include "Utils.h"
#include "WiFiWdg.h"
#include "WirelessControl.h"
#include "WirelessWidgetForm.h"
#include "messageStatusBar.h"
#include "myLineEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace
{
constexpr int kPassPhraseParamId = 18;
// The settings a write checks, by the ids a read gives them.
constexpr int kToolAddressId = 0;
constexpr int kSubnetMaskId = 1;
constexpr int kGatewayId = 2;
constexpr int kSsidId = 3;
constexpr int kPortId = 10;
constexpr int kServerAddressId = 12;
constexpr int kRegulatoryDomainId = 19;
constexpr int kHostnameId = 28;
// Settings a parameter file can erase, named by their page ids.
constexpr int kIpAssignmentId = 24;
constexpr int kSecurityTypeId = 14;
constexpr int kSecurityKeyId = kPassPhraseParamId;
constexpr int kModuleSsidBytes = WifiModulePlan::kSsidBytes;
constexpr int kModuleTextBytes = WifiModulePlan::kTextBytes;

int toNumber(const QString& s, bool* pOk)
{
    return s.toInt(pOk);
}
} // namespace

WirelessWidget::WirelessWidget(QWidget* parent, QSerialPort* port, Enum_Type_Board_Wifi boardType,
                               const QString& toolType, const QString& serialNumber)
    : QWidget(parent), ui(new Ui_WirelessWidget), m_pControl(new WirelessControl(this, port, boardType)),
      m_pSerialPort(port), m_eBoardType(boardType), m_sToolType(toolType), m_sSerialNumber(serialNumber)
{
    ui->setupUi(this);
    // The page's settings are the radio module's, not the tool entry's: the edits of its
    // fields stay out of the tool's undo list, and the page keeps their commands.
    for (QWidget* pField : findChildren<QWidget*>())
    {
        if (pField->metaObject()->indexOfSignal("sg_addUndo(CmdUndoBase*)") >= 0)
        {
            disconnect(pField, SIGNAL(sg_addUndo(CmdUndoBase*)), QCoreApplication::instance(), nullptr);
            connect(pField, SIGNAL(sg_addUndo(CmdUndoBase*)), this, SLOT(keepFieldUndo(CmdUndoBase*)));
        }
    }
    // A docked tool runs its application: the page's jobs take it into its boot loader,
    // where the radio module is reached, and back.
    m_pControl->options()[1] = true;
    ui->cBxToolIPAddressAssigment->addItem(tr("DCT_MOT_STATIC_IP_ADDRESS"), 0);
    ui->cBxToolIPAddressAssigment->addItem(tr("DCT_MOT_DHCP_IP_ADDRESS"), 1);

    connect(ui->cBxToolIPAddressAssigment, SIGNAL(currentIndexChanged(int)), this,
            SLOT(IPAddressAssigmentChanged()));
    connect(m_pControl, SIGNAL(sig_initProgressBar(int)), this, SLOT(initProgressBar(int)));
    connect(m_pControl, SIGNAL(sig_progressCom(QString, int)), this, SLOT(updateProgressBar(QString, int)));
    connect(ui->pBtn_readWifiParam, SIGNAL(clicked()), this, SLOT(readWifiParam()));
    connect(ui->pBtn_writeWifiParam, SIGNAL(clicked()), this, SLOT(writeWifiParam()));
    connect(ui->pBtn_browseWifiParamFile, SIGNAL(clicked()), this, SLOT(importWifiParam()));
    connect(ui->pBtn_export, SIGNAL(clicked()), this, SLOT(exportWifiParam()));
    connect(ui->pBtn_writeWifiParamFromFile, SIGNAL(clicked()), this, SLOT(writeWifiParamFromFile()));
    connect(m_pControl, SIGNAL(sig_wifiParameterRead(int, QString)), this,
            SLOT(DisplayWifiParameter(int, QString)));
    connect(m_pControl, SIGNAL(sig_WorkDone()), this, SLOT(workFinished()));
    connect(m_pControl, SIGNAL(sig_moduleDetected(int)), this, SLOT(onModuleDetected(int)));
    connect(m_pControl, SIGNAL(sig_WorkDone()), this, SLOT(updateSecurityTypeOnBoard()));
    connect(m_pControl, SIGNAL(sig_WorkDone()), this, SLOT(updateSSIDOnBoard()));
    WiFiWdg* pForm = ui->pWiFi;
    for (const char* signal : {SIGNAL(sg_channelSelectionChanged()), SIGNAL(sg_certificateChanged()),
                               SIGNAL(sg_passwordChanged()), SIGNAL(sg_securityTypeChanged())})
    {
        connect(pForm, signal, this, SLOT(checkWriteAuthorization()));
    }
    connect(pForm, SIGNAL(sg_securityTypeChanged()), this, SLOT(showReadNamesAgain()));
    connect(pForm, SIGNAL(sg_securityTypeChanged()), this, SLOT(checkIfPasswordIsMandotory()));
    connect(pForm, SIGNAL(sg_ssidChanged()), this, SLOT(checkIfPasswordIsMandotory()));

    ui->lEd_toolIPAddress->setIPValidator();
    ui->lEd_subnetMask->setIPValidator();
    ui->lEd_gateway->setIPValidator();
    ui->lEd_controllerIPAddress->setIPValidator();
    ui->lEd_tcpPort->setForbiddenValues(QStringList(), 1024, 65535);
    ui->lEd_tcpPort->setMaxLength(5);
    QList<QChar> hostChars = Utils::getPrintableCharCodes(false);
    hostChars.removeAll(QChar(','));
    ui->lEdHostname->setAllowedCharacters(hostChars, 0, 64);

    connect(ui->lEdHostname, SIGNAL(sg_DisplayInfo(QString, int)), ui->messageStatus,
            SLOT(displayInfo(QString, int)), Qt::UniqueConnection);
    connect(ui->lEdHostname, SIGNAL(sg_HideInfo()), ui->messageStatus, SLOT(hideInfo()),
            Qt::UniqueConnection);
    connect(ui->pBtnHostnameDefaultValue, SIGNAL(clicked(bool)), this, SLOT(setHostnameDefaultValue()));

    pForm->connectInformation(ui->messageStatus);
    pForm->setEraseCertificateVisible(false);
    ui->messageStatus->show();

    clearWifiParam();
    setActionsEnabled(true);
    checkWriteAuthorization();
    // The tool's module is not known before a job has met it.
    ui->lEd_wifiBoard->setText(tr("DCT_MOT_WIFI_BOARD_NOT_READ"));

    // A text a field refuses goes back to the one before the entry when the entry ends, with
    // the field's rule; an erased field is left out of the record.
    for (myLineEdit* p : findChildren<myLineEdit*>())
    {
        p->setRevertRefused(true, true);
    }

    // A refusal shown on the status line follows the user's mends of the fields.
    for (QLineEdit* p : findChildren<QLineEdit*>())
    {
        connect(p, &QLineEdit::textChanged, this, &WirelessWidget::updateRefusal);
    }
    for (QComboBox* p : findChildren<QComboBox*>())
    {
        connect(p, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &WirelessWidget::updateRefusal);
    }
    for (QAbstractButton* p : findChildren<QAbstractButton*>())
    {
        connect(p, &QAbstractButton::toggled, this, &WirelessWidget::updateRefusal);
    }
    connect(pForm, SIGNAL(sg_channelSelectionChanged()), this, SLOT(updateRefusal()));

    // The right is applied when the page is built and again whenever it changes.
    if (LocalAccessLevel* pAccess = LocalAccessLevel::Instance())
    {
        connect(pAccess, SIGNAL(sg_accessLevelRightsChange()), this, SLOT(applyAccessRights()));
    }
    applyAccessRights();
}

WirelessWidget::~WirelessWidget()
{
    // The control stops and waits for its running jobs before the form goes.
    delete m_pControl;
    m_pControl = nullptr;
    qDeleteAll(m_lFieldUndo);
    delete ui;
}

void WirelessWidget::keepFieldUndo(CmdUndoBase* pCommand)
{
    m_lFieldUndo.append(pCommand);
}

void WirelessWidget::showReadNamesAgain()
{
    WiFiWdg* pForm = ui->pWiFi;
    if (!m_bShownRead || m_eRunningJob != NO_JOB || pForm->getSecurityType() != m_shownRead.iSecurityType ||
        !pForm->getWifiUserName().isEmpty() || !pForm->getWifiDomainName().isEmpty())
    {
        return;
    }
    pForm->setWifiUserName(m_shownRead.sUserName);
    pForm->setWifiDomainName(m_shownRead.sDomainName);
}

WiFiWdg* WirelessWidget::form() const
{
    return ui->pWiFi;
}

bool WirelessWidget::isRightGranted() const
{
    LocalAccessLevel* pAccess = LocalAccessLevel::existingInstance();
    return pAccess == nullptr || !pAccess->isFunctionLocked(kRadioModuleRight);
}

void WirelessWidget::applyAccessRights()
{
    const bool bGranted = isRightGranted();
    setBoardInfoVisible(bGranted);
    setLoadFromFileVisible(bGranted);
}

// ---------------------------------------------------------------- frame operations

void WirelessWidget::setToolKind1()
{
    if (m_pControl)
    {
        setWifiToolKind1();
        ui->lEd_controllerIPAddress->clear();
    }
}

void WirelessWidget::setToolKind2()
{
    if (m_pControl)
    {
        setWifiToolKind2();
        ui->lEd_controllerIPAddress->clear();
    }
}

void WirelessWidget::setToolKind3()
{
    if (m_pControl)
    {
        setWifiToolKind3();
        ui->lEd_controllerIPAddress->clear();
    }
}

void WirelessWidget::setWifiOptions(QMap<int, QVariant>& options)
{
    options[0] = true;
    options[1] = true;
    options[4] = false;
    options[5] = true;
    options[13] = (m_eBoardType == ODIN);
    ui->pWiFi->setOptions(options);
    if (isWifiToolKind1() || isWifiToolKind2())
    {
        ui->label_19->setText(tr("DCT_MOT_SERVER_IP_ADDRESS"));
    }
}

void WirelessWidget::setJobOptions(const QMap<int, QVariant>& options)
{
    if (m_pControl)
    {
        m_pControl->setOptions(options);
    }
}

void WirelessWidget::setControllerIpAddressVisible(bool b)
{
    ui->label_19->setVisible(b);
    ui->lEd_controllerIPAddress->setVisible(b);
}

void WirelessWidget::setProtocolVisible(bool b)
{
    ui->lBl_protocol->setVisible(b);
    ui->cBx_protocol->setVisible(b);
}

void WirelessWidget::setConfigOverAirVisible(bool b)
{
    ui->cb_configOverAir->setVisible(b);
}

void WirelessWidget::setDataRateVisible(bool b)
{
    ui->pWiFi->setDataRateVisible(b);
}

void WirelessWidget::setLinkAdaptationVisible(bool b)
{
    ui->pWiFi->setLinkAdaptationVisible(b);
}

void WirelessWidget::setATSVisible(bool b)
{
    ui->pWiFi->setATSVisible(b);
}

void WirelessWidget::setParamFilePathVisible(bool b)
{
    ui->lEd_pathWifiParamFile->setVisible(b);
}

void WirelessWidget::setCommunicationVisible(bool b)
{
    ui->gpBxCommunication->setVisible(b);
}

void WirelessWidget::setClearAndFactoryResetVisible(bool b)
{
    ui->pBtn_clearWifiParam->setVisible(b);
    ui->pBtn_factoryReset->setVisible(b);
}

void WirelessWidget::setBoardInfoVisible(bool b)
{
    ui->lbl_wifiBoard->setVisible(b);
    ui->lEd_wifiBoard->setVisible(b);
    ui->lbl_versionWifiBoard->setVisible(b);
    ui->lEd_versionWifiBoard->setVisible(b);
}

void WirelessWidget::setLoadFromFileVisible(bool b)
{
    ui->pBtn_writeWifiParamFromFile->setVisible(b);
}

void WirelessWidget::setUserNameVisible(bool b)
{
    ui->pWiFi->setWifiUserNameVisible(b);
}

void WirelessWidget::setDomainNameVisible(bool b)
{
    ui->pWiFi->setDomainNameVisible(b);
}

void WirelessWidget::setRoamingThresholdVisible(bool b)
{
    ui->pWiFi->setRoamingThresholdVisible(b);
}

void WirelessWidget::setConnectBlueLimitationDisabled(bool b)
{
    ui->pWiFi->setConnectBlueLimitationDisabled(b);
}

void WirelessWidget::removeDhcpAssignment()
{
    const int iIndex = ui->cBxToolIPAddressAssigment->findData(1);
    if (iIndex >= 0)
    {
        ui->cBxToolIPAddressAssigment->removeItem(iIndex);
    }
}

void WirelessWidget::setToolInfo(const QString& sToolType, const QString& sSerialNumber)
{
    m_sToolType = sToolType;
    m_sSerialNumber = sSerialNumber;
}

// ---------------------------------------------------------------- actions

void WirelessWidget::showStatus(const QString& sText, const char* pResult)
{
    m_bRefusalShown = false;
    ui->lbl_statusMessage->style()->unpolish(ui->lbl_statusMessage);
    ui->lbl_statusMessage->setProperty("result", pResult);
    ui->lbl_statusMessage->style()->polish(ui->lbl_statusMessage);
    ui->lbl_statusMessage->setText(sText);
    // A refusal or a result out of view would seem to be nothing at all.
    keepStatusInView();
}

bool WirelessWidget::jobsAvailable()
{
    if (WirelessControl::isAvailable())
    {
        return true;
    }
    // Without the Wi-Fi transfer nothing can be read, written or filed: say so, and
    // change nothing.
    qWarning().noquote() << "WirelessWidget : the Wi-Fi transfer is not available";
    showStatus(tr("DCT_MOT_WIFI_TRANSFER_NOT_AVAILABLE"), "NOK");
    return false;
}

void WirelessWidget::readWifiParam()
{
    qDebug() << "void WirelessWidget::readWifiParam()";
    if (!jobsAvailable())
    {
        return;
    }
    emit sg_readStarted();
    clearWifiParam();
    ui->pWiFi->clearAllValues();
    // What the module holds is known again once the Read has ended well.
    takeShownBaseline(false);
    m_eRunningJob = READ_JOB;
    setActionsEnabled(false);
    m_pControl->WifiReadParam();
}

QSet<QString> WirelessWidget::askedSettings() const
{
    if (!m_bShownRead)
    {
        // Nothing read: every setting the page sends is the user's.
        return WifiModulePlan::askedSettings(m_eBoardType, Wifi_config_data(), pageRecord(false),
                                             m_pControl->isServerMode());
    }
    return WifiModulePlan::askedSettings(m_eBoardType, m_shownRead, pageRecord(false),
                                         m_pControl->isServerMode());
}

void WirelessWidget::takeShownBaseline(bool bShown)
{
    m_bShownRead = bShown;
    m_shownRead = bShown ? pageRecord(false) : Wifi_config_data();
    if (bShown && m_eBoardType == CONNECTBLUE)
    {
        // A connectBlue read is not spelled as its lines: the module is taken to hold what
        // a Write of the page as shown sends, its key aside. A later Write is judged on what
        // the user changed since.
        WifiModulePlan::State state = WifiModulePlan::unknownState(m_eBoardType);
        WifiModulePlan::apply(
            m_eBoardType, state,
            WifiModulePlan::writeLines(m_eBoardType, m_shownRead, m_pControl->isServerMode(), true));
        for (const QString& secret : WifiModulePlan::secretSettings(m_eBoardType))
        {
            state.values.remove(secret);
            state.unknown.insert(secret);
        }
        m_pControl->setModuleState(state);
    }
}

Wifi_config_data WirelessWidget::buildRecord(bool bForExport, QSet<QString>* pKept) const
{
    Wifi_config_data data = pageRecord(bForExport);
    if (pKept != nullptr)
    {
        pKept->clear();
    }
    // The channels a file gave the page go in the file's order while the page shows them.
    if (!m_lImportedChannels.isEmpty() && sameChannels(m_lImportedChannels, data.lstChannels))
    {
        data.lstChannels = m_lImportedChannels;
        data.bChannelsAsHeld = true;
    }
    if (!m_bShownRead || m_eBoardType != ODIN)
    {
        return data;
    }
    // What no one changed goes as the module holds it, which the page may not show as it
    // is: a channel list in its own order, a text the field cannot hold, the server's type
    // and option, the peer's spelling, options and scheme.
    const QSet<QString> asked = askedSettings();
    const WifiModulePlan::State& held = m_pControl->moduleState();
    const auto heldValue = [&](const char* setting, QString& value)
    {
        const QString sName = QString::fromLatin1(setting);
        if (asked.contains(sName) || held.unknown.contains(sName) || !held.values.contains(sName))
        {
            return false;
        }
        value = held.values.value(sName);
        if (pKept != nullptr)
        {
            pKept->insert(sName);
        }
        return true;
    };
    heldValue("UWSC.2", data.sSsid);
    heldValue("UNHN", data.sHostname);
    heldValue("UWSC.10", data.sUserName);
    heldValue("UWSC.11", data.sDomainName);
    QString sValue;
    if (heldValue("UWCL", sValue))
    {
        data.lstChannels = sValue.split(',', Qt::SkipEmptyParts);
        data.bChannelsAsHeld = true;
    }
    // A file's reset erases the client certificate's name: the export gives it back.
    if (bForExport && heldValue("UWSC.12", sValue))
    {
        data.sCertificateName = sValue;
    }
    bool bNumber = false;
    if (heldValue("UWCFG.6", sValue) && (sValue.toInt(&bNumber), bNumber))
    {
        data.iRoamingThreshold = sValue.toInt();
    }
    const bool bServer = m_pControl->isServerMode();
    const QStringList server = WifiModulePlan::heldServer(held).split(',');
    if (bServer && !asked.contains("UDSC") && server.size() == 3)
    {
        data.sServerType = server.at(0);
        data.sPort = server.at(1);
        data.sServerOption = server.at(2);
        if (pKept != nullptr)
        {
            pKept->insert("UDSC");
        }
    }
    else if (bServer && !asked.contains("UDSC") && !held.unknown.contains("UDSC") &&
             held.values.value("UDSC") == QLatin1String("0"))
    {
        // The module holds no server and none was typed: it stays off.
        data.sServerType = QStringLiteral("0");
    }
    // A server keeps the peer the module holds, none included; a client the one it holds
    // while its fields are not changed.
    const QString sPeer = WifiModulePlan::heldPeerParameters(held);
    const bool bPeerHeld = !WifiModulePlan::heldPeer(held).isEmpty();
    if (!sPeer.isEmpty() && (bServer || (bPeerHeld && !asked.contains("UDDRP"))))
    {
        data.sRemotePeerHeld = sPeer;
        if (bPeerHeld)
        {
            data.sRemotePeer = '"' + WifiModulePlan::heldPeer(held) + '"';
        }
        if (pKept != nullptr)
        {
            pKept->insert("UDDRP");
        }
    }
    return data;
}

Wifi_config_data WirelessWidget::pageRecord(bool bForExport) const
{
    Wifi_config_data data;
    WiFiWdg* pForm = ui->pWiFi;
    data.iIpAssignment = getIpAssignment();
    data.sIpAddress = ui->lEd_toolIPAddress->text();
    data.sSubnetMask = ui->lEd_subnetMask->text();
    data.sGateway = ui->lEd_gateway->text();
    data.sHostname = ui->lEdHostname->text();
    // What the module holds beside the page's server or peer goes with the record, so that
    // the jobs and the file give it back.
    const WifiModulePlan::State& held = m_pControl->moduleState();
    if (m_pControl->isServerMode())
    {
        data.sPort = ui->lEd_tcpPort->text();
        data.bServerMode = true;
        // The page shows no flag after the server's port: it stays as read.
        data.bServerPortFlag = m_pControl->lastRead().bServerPortFlag;
        const QString sPeer = WifiModulePlan::heldPeer(held);
        if (!sPeer.isEmpty())
        {
            data.sRemotePeer = '"' + sPeer + '"';
        }
    }
    else
    {
        data.sRemotePeer =
            "\"tcp://" + ui->lEd_controllerIPAddress->text() + ":" + ui->lEd_tcpPort->text() + "\"";
        data.bServerMode = false;
        const QStringList server = WifiModulePlan::heldServer(held).split(',');
        if (server.size() == 3)
        {
            data.sServerType = server.at(0);
            data.sPort = server.at(1);
            data.sServerOption = server.at(2);
        }
    }
    if (data.sServerType.isEmpty())
    {
        data.sServerOption = "1";
    }
    data.sMacAddress = "PasUtile";
    data.sSsid = pForm->getSsid();
    data.iSecurityType = pForm->getSecurityType();
    data.iEncryptionMode = pForm->getEncryptionMode();
    data.sPassPhrase = pForm->getPassPhrase();
    data.iRegulatoryDomain = pForm->getRegulatoryDomain();
    data.iDataRate = pForm->getDataRate();
    data.bLinkAdaptation = pForm->isLinkAdaptationChecked();
    data.lstChannels = pForm->getChannelStringList();
    data.bRoamingThresholdEnabled = pForm->isRoamingThresholdVisible();
    data.iRoamingThreshold = pForm->getRoamingThreshold();
    const int iType = data.iSecurityType;
    if (bForExport)
    {
        data.sUserName = pForm->getWifiUserName();
        data.sDomainName = pForm->getWifiDomainName();
        data.iBlockAck = pForm->isBlockAckChecked() ? 1 : 0;
        data.iQualityOfService = pForm->isQualityOfServiceChecked() ? 1 : 0;
    }
    else
    {
        data.sCertificatePath = pForm->getCertificatePath();
        data.bEraseCertificate = pForm->isEraseCertificateChecked();
        if (iType == 3 || iType == 4 || iType == 6)
        {
            data.sUserName = pForm->getWifiUserName();
            data.sDomainName = pForm->getWifiDomainName();
        }
        data.iBlockAck = pForm->isBlockAckSupported() ? (pForm->isBlockAckChecked() ? 1 : 0) : 1;
        data.iQualityOfService =
            pForm->isQualityOfServiceSupported() ? (pForm->isQualityOfServiceChecked() ? 1 : 0) : 1;
    }
    return data;
}

void WirelessWidget::writeWifiParam()
{
    if (m_bNothingRead)
    {
        // A blank page is no setting of the tool's.
        showStatus(tr("DCT_MOT_WIFI_PAGE_HOLDS_NOTHING_READ"), "NOK");
        return;
    }
    if (!m_bShownRead)
    {
        // What the module holds is not known (an import alone shows a file): the Write
        // could erase any of it.
        showStatus(tr("DCT_MOT_WIFI_WRITE_READ_FIRST"), "NOK");
        return;
    }
    QStringList faults;
    if (!checkWifiParam(&faults))
    {
        showRefusal(faults);
        return;
    }
    if (!jobsAvailable())
    {
        return;
    }
    const Wifi_config_data data = buildRecord(false);
    // What the Write's lines would change that the user did not change on the page is
    // named, and nothing goes out.
    WifiModulePlan::Outcome outcome;
    const QSet<QString> asked = askedSettings();
    const QStringList erased = unaskedNames(
        WifiModulePlan::writeLines(m_eBoardType, data, m_pControl->isServerMode()), &asked, &outcome);
    if (!erased.isEmpty())
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": write refused, settings it would erase:"
                             << erased.join(", ");
        showStatus(tr("DCT_MOT_WIFI_WRITE_WOULD_ERASE") + ": " + erased.join(", "), "NOK");
        return;
    }
    if (!outcome.sRefusedLine.isEmpty())
    {
        // The job would stop at that line, part of the page written.
        const QString sName = moduleSettingName(WifiModulePlan::settingOfLine(outcome.sRefusedLine));
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO)
                             << ": write refused, the module refuses its line for" << sName;
        showStatus(tr("DCT_MOT_WIFI_WRITE_LINE_THE_MODULE_REFUSES") + ": " + sName, "NOK");
        return;
    }
    m_jobState = outcome.after;
    emit sg_writeStarted();
    m_eRunningJob = WRITE_JOB;
    setActionsEnabled(false);
    m_pControl->WifiWriteParam(data);
    m_bEapTlsOnBoard = (data.iSecurityType == 6);
}

void WirelessWidget::showRefusal(const QStringList& faults)
{
    // The fields at fault are marked on the page and named after the text.
    QString sText = "Error (empty, uncomplete or wrong) Wifi params";
    if (!faults.isEmpty())
    {
        sText += ": " + faults.join(", ");
    }
    // A refusal, in the error style: nothing of an earlier job's outcome stays.
    showStatus(sText, "NOK");
    m_bRefusalShown = true;
    ui->progressBar->setValue(0);
}

void WirelessWidget::updateRefusal()
{
    if (!m_bRefusalShown || m_bCheckingRefusal)
    {
        return;
    }
    // The check marks and unmarks fields, which does not come back here.
    m_bCheckingRefusal = true;
    QStringList faults;
    const bool bOk = checkWifiParam(&faults);
    m_bCheckingRefusal = false;
    if (bOk)
    {
        // Everything named is mended: nothing is refused any more.
        showStatus(QString(), "");
        return;
    }
    showRefusal(faults);
}

bool WirelessWidget::checkWifiParam(QStringList* pFaults)
{
    const bool bClient = !m_pControl->isServerMode();
    QSet<QString> kept;
    const Wifi_config_data record = buildRecord(false, &kept);
    const QList<int> ids = faultIds(record, bClient, nullptr, &kept);
    QStringList faults;
    auto check = [&faults](myLineEdit* pEdit, const QLabel* pLabel, bool bAtFault)
    {
        WiFiWdg::markField(pEdit, bAtFault);
        if (bAtFault)
        {
            faults.append(WiFiWdg::fieldName(pLabel));
        }
    };
    // Where the tool is no client the server address is not sent: only a control
    // character in it is refused.
    check(ui->lEd_controllerIPAddress, ui->label_19,
          ids.contains(kServerAddressId) ||
              (!bClient && !ui->lEd_controllerIPAddress->isHidden() &&
               BoardWifi::hasControlCharacter(ui->lEd_controllerIPAddress->text())));
    check(ui->lEd_toolIPAddress, ui->lbl_toolIPAddress, ids.contains(kToolAddressId));
    check(ui->lEd_tcpPort, ui->label_23, ids.contains(kPortId));
    check(ui->lEd_subnetMask, ui->lbl_subnetMask, ids.contains(kSubnetMaskId));
    check(ui->lEd_gateway, ui->lbl_gateway, ids.contains(kGatewayId));
    check(ui->lEdHostname, ui->lblHostname, ids.contains(kHostnameId));
    faults.append(ui->pWiFi->markFieldsAtFault());
    if (kept.contains("UWSC.2") && !ids.contains(kSsidId))
    {
        // The network name goes as the module holds it, which its field's rule may not
        // take as shown: the module took it.
        faults.removeAll(ui->pWiFi->ssidFieldName());
        WiFiWdg::markField(ui->pWiFi->findChild<QWidget*>("mylEdSsid"), false);
    }
    for (const int iId : {kSsidId, kRegulatoryDomainId})
    {
        if (ids.contains(iId) && !faults.contains(settingName(iId)))
        {
            faults.append(settingName(iId));
        }
    }
    bool bOk = faults.isEmpty();
    // A line break or another control character in a text would end the module's
    // command there and start another one.
    const QString sField = BoardWifi::findControlCharacterField(record);
    if (!sField.isEmpty())
    {
        qWarning().noquote() << "WirelessWidget : control character in" << sField;
        bOk = false;
    }
    qDebug() << "check reg domaine = " << ui->pWiFi->getRegulatoryDomain();
    qDebug() << "bool WirelessWidget::checkWifiParam()" << (bOk ? "true" : "false");
    if (!faults.isEmpty())
    {
        qDebug().noquote() << "WirelessWidget::checkWifiParam() : fields at fault:" << faults.join(", ");
    }
    if (pFaults != nullptr)
    {
        *pFaults = faults;
    }
    return bOk;
}

QList<int> WirelessWidget::faultIds(const Wifi_config_data& data, bool bClient,
                                    const QList<WifiCommandWrite>* pFileSets,
                                    const QSet<QString>* pKept) const
{
    const bool bFile = pFileSets != nullptr;
    // A setting that goes as the module holds it is judged by the module, which took it, and
    // so is a file's text (its lines say what it sets): the page's rules are for what is
    // typed. Only a text the module's line cannot carry as it is stays at fault.
    const auto kept = [pKept](const char* setting) { return pKept != nullptr && pKept->contains(setting); };
    const auto carried = [](const QString& sText)
    { return !BoardWifi::hasControlCharacter(sText) && !sText.contains(QChar::ReplacementCharacter); };
    // A text as the module takes it: what a line carries, in at most `iMaxBytes` bytes; the
    // bound only for a file's, which the module has not taken yet.
    const auto moduleTakes = [&](const QString& sText, int iMaxBytes)
    { return carried(sText) && (!bFile || sText.toUtf8().size() <= iMaxBytes); };
    // A file is judged by the lines it holds: what it holds no line for, the module keeps.
    auto sets = [pFileSets](std::initializer_list<WifiCommandWrite> commands)
    {
        return pFileSets == nullptr ||
               std::any_of(commands.begin(), commands.end(),
                           [pFileSets](WifiCommandWrite c) { return pFileSets->contains(c); });
    };
    // Each text is judged by the rule of the field that shows it, as typed there.
    auto accepts = [](const QLineEdit* pField, const QString& sText, bool bRequired)
    {
        if (sText.isEmpty())
        {
            return !bRequired;
        }
        if (BoardWifi::hasControlCharacter(sText) || sText.size() > pField->maxLength())
        {
            return false;
        }
        const QValidator* pRule = pField->validator();
        QString sCopy = sText;
        // The cursor of a text set whole is at its end.
        int iPos = sCopy.size();
        return pRule == nullptr || pRule->validate(sCopy, iPos) == QValidator::Acceptable;
    };
    // A file's port is judged by what the module takes: a number from 1 to 65535.
    auto acceptsPort = [&](const QString& sText)
    {
        if (!bFile)
        {
            return accepts(ui->lEd_tcpPort, sText, true);
        }
        bool bNumber = false;
        const int iPort = sText.toInt(&bNumber);
        return bNumber && sText == QString::number(iPort) && iPort >= 1 && iPort <= 65535;
    };
    QList<int> ids;
    // A file's address lines go to the module whatever its assignment.
    auto judgesAddress = [&](WifiCommandWrite command)
    { return bFile ? sets({command}) : data.iIpAssignment != 1; };
    // The module takes a peer only with its address and its port. A file's peer may name its
    // host and scheme as any tool writes them: it wants a host, and a port the module takes.
    const bool bPeer =
        bClient && !kept("UDDRP") && sets({DEFAULT_REMOTE_PEER_DISABLE_WRITE, DEFAULT_REMOTE_PEER_WRITE});
    QString sAddress;
    QString sPeerPort;
    const bool bSplit = bPeer && WirelessControl::splitRemotePeer(data.sRemotePeer, sAddress, sPeerPort);
    static const QRegularExpression s_dotted("^[0-9.]*$");
    static const QRegularExpression s_hostName(
        "^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$");
    const bool bHost = bFile && !s_dotted.match(sAddress).hasMatch()
                           ? s_hostName.match(sAddress).hasMatch()
                           : accepts(ui->lEd_controllerIPAddress, sAddress, true);
    if (bPeer && (!bSplit || !bHost))
    {
        ids << kServerAddressId;
    }
    // A static address goes with its mask; the gateway may be left out.
    if (judgesAddress(IPV4_ADRESS_WRITE) && !accepts(ui->lEd_toolIPAddress, data.sIpAddress, true))
    {
        ids << kToolAddressId;
    }
    // A server without its port is refused by the write job itself; a file's port line goes
    // to the module whatever the tool is.
    const bool bPeerPortAtFault = bPeer && (!bSplit || !acceptsPort(sPeerPort));
    const bool bPortAtFault =
        (!bClient || bFile) && !kept("UDSC") && sets({COMMUNICATION_PORT_WRITE}) && !acceptsPort(data.sPort);
    if (bPeerPortAtFault || bPortAtFault)
    {
        ids << kPortId;
    }
    if (judgesAddress(SUBNET_MASK_WRITE) && !accepts(ui->lEd_subnetMask, data.sSubnetMask, true))
    {
        ids << kSubnetMaskId;
    }
    if (judgesAddress(GATEWAY_WRITE) && !accepts(ui->lEd_gateway, data.sGateway, false))
    {
        ids << kGatewayId;
    }
    if (sets({HOSTNAME_WRITE}) && (bFile || kept("UNHN") ? !moduleTakes(data.sHostname, kModuleTextBytes)
                                                         : !accepts(ui->lEdHostname, data.sHostname, false)))
    {
        ids << kHostnameId;
    }
    // The module refuses an empty network name.
    int iPos = data.sSsid.size();
    if (sets({SSID_WRITE}) &&
        (data.sSsid.isEmpty() || !moduleTakes(data.sSsid, kModuleSsidBytes) ||
         (!bFile && !kept("UWSC.2") && ui->pWiFi->validateSsid(data.sSsid, iPos) != QValidator::Acceptable)))
    {
        ids << kSsidId;
    }
    // 0: the record holds no domain (an ODIN file names none; the page's own list is
    // checked by the form). An ODIN write sends no domain either: it puts the module in
    // world mode, and the module runs in the domain of its network, so another domain than
    // the one read cannot be written.
    const int iDomain = data.iRegulatoryDomain;
    const bool bDomainKnown = iDomain >= REGULATORY_DOMAIN_WORLDWIDE && iDomain <= REGULATORY_DOMAIN_TELEC;
    const bool bDomainKept = m_eBoardType == ODIN && m_iDomainRead != 0 && iDomain != m_iDomainRead;
    if (iDomain != 0 && (!bDomainKnown || bDomainKept))
    {
        ids << kRegulatoryDomainId;
    }
    return ids;
}

QStringList WirelessWidget::recordFaults(const Wifi_config_data& data, bool bClient,
                                         const QList<WifiCommandWrite>* pFileSets) const
{
    QStringList names;
    for (const int iId : faultIds(data, bClient, pFileSets))
    {
        names << settingName(iId);
    }
    return names;
}

QString WirelessWidget::settingName(int iParamId) const
{
    switch (iParamId)
    {
    case kServerAddressId:
        return WiFiWdg::fieldName(ui->label_19);
    case kToolAddressId:
        return WiFiWdg::fieldName(ui->lbl_toolIPAddress);
    case kPortId:
        return WiFiWdg::fieldName(ui->label_23);
    case kSubnetMaskId:
        return WiFiWdg::fieldName(ui->lbl_subnetMask);
    case kGatewayId:
        return WiFiWdg::fieldName(ui->lbl_gateway);
    case kHostnameId:
        return WiFiWdg::fieldName(ui->lblHostname);
    case kSsidId:
        return ui->pWiFi->ssidFieldName();
    case kRegulatoryDomainId:
        return ui->pWiFi->regulatoryDomainFieldName();
    case kIpAssignmentId:
        return WiFiWdg::fieldName(ui->lblToolIPAddressAssignment);
    case kSecurityTypeId:
        return ui->pWiFi->securityTypeFieldName();
    case kSecurityKeyId:
        return ui->pWiFi->securityKeyFieldName();
    default:
        return QString();
    }
}

void WirelessWidget::exportWifiParam()
{
    if (!jobsAvailable())
    {
        return;
    }
    // Proposed in the user's own folder, which the user can write.
    const QString sPath = FileUtils::askSaveFileName(
        this, tr("DCT_MOT_EXPORT"), QDir::homePath() + "/wifi_config.txt", tr("Text Files (*.txt)"), "txt");
    qDebug() << "void WirelessWidget::exportWifiParam()";
    if (sPath.isEmpty())
    {
        return;
    }
    m_pControl->exportWifiParam(sPath, buildRecord(true));
    if (!isOkText(ui->lbl_statusMessage->text()))
    {
        return;
    }
    // One sentence on what the file or the page is not fit for, saying what to do.
    const FileVerdict load = judgeFile(sPath);
    QStringList faults;
    QString sNote;
    if (!checkWifiParam(&faults) && !faults.isEmpty())
    {
        sNote = tr("DCT_MOT_WIFI_EXPORTED_PAGE_A_WRITE_REFUSES_%1").arg(faults.join(", "));
    }
    else if (!load.faults.isEmpty())
    {
        sNote = tr("DCT_MOT_WIFI_EXPORTED_FILE_A_LOAD_REFUSES_%1").arg(load.faults.join(", "));
    }
    else if (!load.erased.isEmpty())
    {
        sNote = tr("DCT_MOT_WIFI_EXPORTED_FILE_WOULD_ERASE_%1").arg(load.erased.join(", "));
    }
    else if (!load.sRefusal.isEmpty())
    {
        sNote = tr("DCT_MOT_WIFI_EXPORTED_FILE_NOT_LOADED_%1").arg(load.sRefusal);
    }
    else if (!load.mayErase.isEmpty())
    {
        sNote = tr("DCT_MOT_WIFI_EXPORTED_FILE_MAY_ERASE_%1").arg(load.mayErase.join(", "));
    }
    if (!sNote.isEmpty())
    {
        showStatus(sNote, "NOK");
    }
}

QString WirelessWidget::moduleSettingName(const QString& setting) const
{
    if (setting == QLatin1String("UWSC.12"))
    {
        return tr("DCT_MOT_WIFI_CLIENT_CERTIFICATE_NAME");
    }
    const WifiCommandWrite command = WifiModulePlan::commandOf(setting);
    int iId = -1;
    switch (command)
    {
    case IPV4_MODE_WRITE:
        iId = kIpAssignmentId;
        break;
    case IPV4_ADRESS_WRITE:
    case NETWORK_WRITE:
        iId = kToolAddressId;
        break;
    case SUBNET_MASK_WRITE:
        iId = kSubnetMaskId;
        break;
    case GATEWAY_WRITE:
        iId = kGatewayId;
        break;
    case HOSTNAME_WRITE:
        iId = kHostnameId;
        break;
    case DEFAULT_REMOTE_PEER_WRITE:
        iId = kServerAddressId;
        break;
    case COMMUNICATION_PORT_WRITE:
        // The page shows the port of the tool's own server only when the tool is a server.
        if (!m_pControl->isServerMode())
        {
            return tr("DCT_MOT_WIFI_MODULE_SERVER");
        }
        iId = kPortId;
        break;
    default:
        break;
    }
    const QString sName = iId >= 0 ? settingName(iId) : ui->pWiFi->commandFieldName(command);
    return sName.isEmpty() ? setting : sName;
}

QStringList WirelessWidget::moduleSettingNames(const QStringList& settings) const
{
    QStringList names;
    for (const QString& setting : settings)
    {
        const QString sName = moduleSettingName(setting);
        if (!names.contains(sName))
        {
            names << sName;
        }
    }
    return names;
}

QStringList WirelessWidget::unaskedNames(const QStringList& lines, const QSet<QString>* pAsked,
                                         WifiModulePlan::Outcome* pOutcome) const
{
    const WifiModulePlan::Outcome outcome = WifiModulePlan::judge(
        m_eBoardType, m_pControl->moduleState(), lines, pAsked != nullptr ? *pAsked : QSet<QString>(),
        pAsked == nullptr);
    if (pOutcome != nullptr)
    {
        *pOutcome = outcome;
    }
    return moduleSettingNames(outcome.unasked);
}

WirelessWidget::FileVerdict WirelessWidget::judgeFile(const QString& sPath)
{
    FileVerdict v;
    // The file is checked first as a Write checks the page.
    Wifi_config_data record;
    if (!m_pControl->readParamFile(sPath, record))
    {
        v.sRefusal = tr("DCT_MOT_WIFI_FILE_NOT_SENT");
        return v;
    }
    const bool bClient = (isWifiToolKind1() || isWifiToolKind2()) && record.iIpAssignment == 1;
    // The module's own rules judge the file's lines, not the page's fields'; a setting the
    // file has no line for stays as the module holds it.
    const QList<WifiCommandWrite> sets = m_pControl->settingsSetBy(sPath);
    // The module ends holding the peer of the file's last peer line: one that clears the
    // peer after one that sets it leaves none.
    if (sets.indexOf(DEFAULT_REMOTE_PEER_DISABLE_WRITE) > sets.indexOf(DEFAULT_REMOTE_PEER_WRITE))
    {
        record.sRemotePeer = QStringLiteral("\"\"");
    }
    v.faults = recordFaults(record, bClient, &sets);
    if (!v.faults.isEmpty())
    {
        v.sRefusal = tr("DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES") + ": " + v.faults.join(", ");
        return v;
    }
    unaskedNames(m_pControl->fileLines(sPath), nullptr, &v.outcome);
    const WifiModulePlan::Outcome& outcome = v.outcome;
    // A key's line is named by its command, never shown, however it is spelled.
    const auto shown = [](const QString& sLine)
    { return BoardWifi::mayHoldKey(sLine) ? QString::fromLatin1(BoardWifi::s_szHiddenCommand) : sLine; };
    if (!outcome.firmwareLacks.isEmpty())
    {
        // A file made for a newer module: nothing goes that this one would stop at.
        v.sRefusal =
            tr("DCT_MOT_WIFI_FILE_LINES_FIRMWARE_%1_LACKS").arg(m_pControl->moduleState().sFirmware) + ": " +
            outcome.firmwareLacks.join(", ");
        return v;
    }
    if (!outcome.sRefusedLine.isEmpty())
    {
        v.sRefusal = tr("DCT_MOT_WIFI_FILE_LINE_THE_MODULE_REFUSES") + ": " + shown(outcome.sRefusedLine);
        return v;
    }
    if (!outcome.sNotPlainLine.isEmpty())
    {
        v.sRefusal = tr("DCT_MOT_WIFI_FILE_NUMBER_NOT_PLAIN") + ": " + shown(outcome.sNotPlainLine);
        return v;
    }
    if (!outcome.sOrderFault.isEmpty())
    {
        v.sRefusal = tr("DCT_MOT_WIFI_FILE_LINE_AFTER_SWITCH_OFF") + ": " + shown(outcome.sOrderFault);
        return v;
    }
    if (!outcome.after.unknown.contains("UWSCA") && outcome.after.values.value("UWSCA") == QLatin1String("0"))
    {
        // The file switches the station off and not on again: the tool would leave its
        // network, and the Read after the load would switch it on behind the user's back.
        v.sRefusal = tr("DCT_MOT_WIFI_FILE_LEAVES_STATION_OFF");
        return v;
    }
    // The keys and the client certificate's name are no field of the page's: what the file
    // would erase of them is asked, held or may be held alike. The rest the module is known
    // to hold and would lose is refused; what it may hold is asked.
    const QStringList secrets = WifiModulePlan::secretSettings(m_eBoardType);
    const QString sKeyInUse = WifiModulePlan::keyInUse(m_eBoardType, outcome.after);
    QStringList refused;
    QStringList asked;
    bool bOtherKeyHeld = false;
    for (const QString& setting : outcome.unasked)
    {
        const bool bKey = secrets.contains(setting);
        if (bKey && !sKeyInUse.isEmpty() && setting != sKeyInUse)
        {
            bOtherKeyHeld = true;
        }
        else if (bKey || setting == QLatin1String("UWSC.12") || outcome.mayChange.contains(setting))
        {
            asked << setting;
        }
        else
        {
            refused << setting;
        }
    }
    v.erased = moduleSettingNames(refused);
    if (!v.erased.isEmpty())
    {
        v.sRefusal = tr("DCT_MOT_WIFI_FILE_WOULD_ERASE") + ": " + v.erased.join(", ");
        return v;
    }
    v.mayErase = moduleSettingNames(asked);
    // Another type's key asks where the module is known to hold it; one it may hold is
    // named beside what is asked.
    if (bOtherKeyHeld || (!v.mayErase.isEmpty() && !outcome.otherKeysLost.isEmpty()))
    {
        v.mayErase << tr("DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS");
    }
    return v;
}

void WirelessWidget::showModuleHolds()
{
    const WifiModulePlan::State& held = m_pControl->moduleState();
    QStringList items;
    const QStringList server = WifiModulePlan::heldServer(held).split(',');
    if (!m_pControl->isServerMode() && server.size() == 3)
    {
        items << tr("DCT_MOT_WIFI_MODULE_TCP_SERVER") + " " + server.at(1);
    }
    const QString sPeer = WifiModulePlan::heldPeer(held);
    if (m_pControl->isServerMode() && !sPeer.isEmpty())
    {
        items << settingName(kServerAddressId) + " " + sPeer;
    }
    ui->lbl_moduleHolds->setText(items.isEmpty() ? QString()
                                                 : tr("DCT_MOT_WIFI_MODULE_ALSO_HOLDS") + ": " + items.join(", "));
    ui->lbl_moduleHolds->setVisible(!items.isEmpty());
}

void WirelessWidget::takeJobState(bool bOk)
{
    WifiModulePlan::State state = m_pControl->moduleState();
    if (bOk)
    {
        state = m_jobState;
    }
    else
    {
        // Part of the lines may have gone: what they change may hold either value.
        for (const QString& setting : WifiModulePlan::changed(m_eBoardType, state, m_jobState))
        {
            state.unknown.insert(setting);
            state.values.remove(setting);
        }
    }
    m_pControl->setModuleState(state);
    showModuleHolds();
}

void WirelessWidget::importWifiParam()
{
    if (!jobsAvailable())
    {
        return;
    }
    // Opens where the export proposes its file, on the export's kind of file.
    const QString sPath = QFileDialog::getOpenFileName(this, tr("DCT_MOT_IMPORT"), QDir::homePath(),
                                                       tr("Text Files (*.txt);;All files (*.*)"));
    if (sPath.isEmpty())
    {
        return;
    }
    // The file's settings over the page's: a setting the file has no line for stays as
    // the page shows it.
    Wifi_config_data base = buildRecord(true);
    base.sMacAddress = ui->lEd_MacAddress->text().remove(':');
    base.sSoftwareVersion = ui->lEd_versionWifiBoard->text();
    m_bImporting = true;
    m_pControl->importWifiParamFromFile(sPath, base);
    m_bImporting = false;
    resetFieldBaselines();
    if (isOkText(ui->lbl_statusMessage->text()))
    {
        // The page shows the file's settings, which a Write sends.
        setNothingRead(false);
    }
}

void WirelessWidget::writeWifiParamFromFile()
{
    // The right is checked again at the action, not only when the button was shown.
    if (!isRightGranted())
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": function right" << kRadioModuleRight
                             << "locked";
        return;
    }
    if (!jobsAvailable())
    {
        return;
    }
    const QString sPath = QFileDialog::getOpenFileName(this, tr("DCT_MOT_LOAD_FROM_FILE"), QDir::homePath(),
                                                       tr("Text Files (*.txt);;All files (*.*)"));
    if (sPath.isEmpty())
    {
        return;
    }
    // The file's lines go as they are: nothing is sent of a file a Write would refuse, or
    // whose lines would change what the module holds beyond what they set.
    const FileVerdict verdict = judgeFile(sPath);
    if (!verdict.sRefusal.isEmpty())
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": file refused:" << verdict.sRefusal;
        showStatus(verdict.sRefusal, "NOK");
        return;
    }
    // No Read gives these back: the user says whether the module may lose them.
    if (!verdict.mayErase.isEmpty() &&
        QMessageBox::question(this, tr("DCT_MOT_LOAD_FROM_FILE"),
                              tr("DCT_MOT_WIFI_FILE_MAY_ERASE_%1").arg(verdict.mayErase.join(", ")),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": load cancelled, it would erase"
                             << verdict.mayErase.join(", ");
        showStatus(tr("DCT_MOT_WIFI_FILE_LOAD_CANCELLED"), "NOK");
        return;
    }
    const WifiModulePlan::Outcome& outcome = verdict.outcome;
    m_jobState = outcome.after;
    clearWifiParam();
    ui->pWiFi->clearAllValues();
    m_eRunningJob = FILE_JOB;
    setActionsEnabled(false);
    m_pControl->writeWifiParamFromFile(sPath);
}

// ---------------------------------------------------------------- rules

void WirelessWidget::checkIfPasswordIsMandotory()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    bool bMandatory = false;
    if (m_pControl && ui->pWiFi)
    {
        const int t = ui->pWiFi->getSecurityType();
        const bool bKeyGone = keyKnownGone();
        // A key a job erased is gone: the field says so, and a Write wants a new one.
        ui->pWiFi->setSecurityKeyGone(bKeyGone);
        if (t >= 1 && t <= 4)
        {
            bMandatory = t != m_iSecurityTypeOnBoard || ui->pWiFi->getSsid() != m_sSsidOnBoard || bKeyGone;
        }
    }
    if (m_pControl && bMandatory != m_pControl->isPasswordMandatory())
    {
        m_pControl->setPasswordMandatory(bMandatory);
        ui->pWiFi->setParametersChanged(bMandatory);
        checkWriteAuthorization();
    }
}

void WirelessWidget::checkWriteAuthorization()
{
    WiFiWdg* pForm = ui->pWiFi;
    const bool bBand = pForm->is5GHzChecked() || pForm->is24GHzChecked();
    bool bEnabled = bBand;
    // A certificate the module held goes with its key: one a job erased wants a new one.
    if (!m_bEapTlsOnBoard || keyKnownGone())
    {
        if (m_pControl && m_pControl->isPasswordMandatory())
        {
            int pos = 0;
            bEnabled =
                bEnabled && pForm->validatePassPhrase(pForm->getPassPhrase(), pos) == QValidator::Acceptable;
        }
        if (pForm->getSecurityType() == 6)
        {
            bEnabled = bEnabled && pForm->hasCertificate();
        }
    }
    ui->pBtn_writeWifiParam->setEnabled(bEnabled && !m_bNothingRead);
    showWriteOffReason(!bBand && !m_bNothingRead && m_eRunningJob == NO_JOB);
}

void WirelessWidget::showWriteOffReason(bool bOff)
{
    const QString sNote = tr("DCT_MOT_WIFI_NO_RADIO_BAND_WRITE_OFF");
    QString sText = ui->lbl_statusMessage->text();
    if (bOff == sText.contains(sNote))
    {
        return;
    }
    if (bOff)
    {
        sText = sText.isEmpty() ? sNote : sText + "\n" + sNote;
    }
    else
    {
        sText.remove("\n" + sNote).remove(sNote);
    }
    ui->lbl_statusMessage->setText(sText);
}

bool WirelessWidget::keyKnownGone() const
{
    return m_bShownRead && WifiModulePlan::keyKnownGone(
                               m_pControl->moduleState(),
                               WifiModulePlan::keyOfPageType(m_eBoardType, ui->pWiFi->getSecurityType()));
}

bool WirelessWidget::sameChannels(const QStringList& a, const QStringList& b)
{
    const auto channels = [](const QStringList& list)
    {
        QSet<QString> set;
        for (const QString& c : list)
        {
            if (!c.isEmpty() && c != QLatin1String("0"))
            {
                set.insert(c);
            }
        }
        return set;
    };
    return channels(a) == channels(b);
}

// ---------------------------------------------------------------- results

void WirelessWidget::DisplayWifiParameter(int iParamId, QString sParamValue)
{
    // The security key is never written to the log.
    qDebug() << "void WirelessWidget::DisplayWifiParameter(int, const QString&)"
             << " : iParamId =" << iParamId
             << "/ sParamValue =" << (iParamId == kPassPhraseParamId ? QString("****") : sParamValue);
    if (iParamId > 31 || iParamId < 0)
    {
        qDebug() << "unknow wifi param " << iParamId;
        return;
    }
    WiFiWdg* pForm = ui->pWiFi;
    bool bOk = false;
    const int n = toNumber(sParamValue, &bOk);
    switch (iParamId)
    {
    case 0:
    case 1:
    case 2:
    {
        // Kept while a DHCP assignment hides it: the module holds it all the same, and an
        // export of the page gives it back.
        myLineEdit* p = iParamId == 0   ? ui->lEd_toolIPAddress
                        : iParamId == 1 ? ui->lEd_subnetMask
                                        : ui->lEd_gateway;
        p->setTextAndUpdateBackground(sParamValue);
        break;
    }
    case 3:
        pForm->setSsid(sParamValue);
        break;
    case 4:
        pForm->setATS3003(sParamValue);
        break;
    case 5:
        pForm->setATS3031(sParamValue);
        break;
    case 6:
        pForm->setATS5000(sParamValue);
        break;
    case 7:
        pForm->setATS5001(sParamValue);
        break;
    case 8:
        pForm->setATS5002(sParamValue);
        break;
    case 9:
        pForm->setATS5003(sParamValue);
        break;
    case 10:
        ui->lEd_tcpPort->setTextAndUpdateBackground(sParamValue);
        break;
    case 11:
    case 12:
        ui->lEd_controllerIPAddress->setTextAndUpdateBackground(sParamValue);
        break;
    case 13:
        pForm->setWifiUserName(sParamValue);
        break;
    case 14:
        if (bOk)
        {
            pForm->setSecurityType(n);
            m_bEapTlsOnBoard = (n == 6);
        }
        break;
    case 15:
        if (bOk)
        {
            pForm->setEncryptionMode(static_cast<unsigned>(n));
        }
        break;
    case 16:
        if (bOk)
        {
            pForm->setDataRate(n);
        }
        break;
    case 17:
        ui->cb_configOverAir->setChecked(bOk && n == 1);
        break;
    case 18:
        pForm->setPassPhrase(sParamValue);
        break;
    case 19:
        pForm->setRegulatoryDomain(sParamValue);
        m_iDomainRead = pForm->getRegulatoryDomain();
        break;
    case 20:
        // An Import's order goes back with a Write; a Read's goes as the module holds it.
        m_lImportedChannels.clear();
        if (m_bImporting)
        {
            for (const QString& c : sParamValue.split(',', Qt::SkipEmptyParts))
            {
                if (c != QLatin1String("0"))
                {
                    m_lImportedChannels << c;
                }
            }
        }
        pForm->set24GHzChannels(sParamValue);
        pForm->set5GHzChannels(sParamValue);
        break;
    case 21:
    {
        const QStringList parts = sParamValue.split(',', Qt::KeepEmptyParts);
        if (parts.size() >= 2)
        {
            if (parts.at(1).toInt() != 0)
            {
                pForm->set5GHzEnabled(true);
            }
            else
            {
                pForm->set5GHzChecked(false);
                pForm->set5GHzEnabled(false);
            }
        }
        break;
    }
    case 22:
        if (bOk)
        {
            ui->cBx_protocol->setCurrentIndex(n);
        }
        break;
    case 23:
        ui->lEd_MacAddress->setText(formatMacAddress(sParamValue));
        break;
    case 24:
        setIpAssignment(n);
        break;
    case 25:
        pForm->setLinkAdaptationChecked(bOk && n == 1);
        break;
    case 26:
        pForm->setWifiDomainName(sParamValue);
        break;
    case 27:
        ui->lEd_versionWifiBoard->setText(sParamValue);
        break;
    case 28:
        ui->lEdHostname->setTextAndUpdateBackground(sParamValue);
        break;
    case 29:
        if (bOk)
        {
            pForm->setBlockAckSupported(n != -1);
            if (n != -1)
            {
                pForm->setBlockAckChecked(n == 1);
            }
        }
        break;
    case 30:
        if (bOk)
        {
            pForm->setQualityOfServiceSupported(n != -1);
            if (n != -1)
            {
                pForm->setQualityOfServiceChecked(n == 1);
            }
        }
        break;
    case 31:
        pForm->setRoamingThreshold(n);
        break;
    default:
        break;
    }
}

QString WirelessWidget::formatMacAddress(const QString& sMac)
{
    if (sMac.size() != 12)
    {
        // Shown as read when it is not twelve digits.
        return sMac;
    }
    QString s = sMac;
    for (int pos : {10, 8, 6, 4, 2})
    {
        s.insert(pos, ':');
    }
    return s;
}

bool WirelessWidget::isOkText(const QString& sText)
{
    // "Ok" as a word: "token" or "NOK" is no success.
    static const QRegularExpression ok("\\bok\\b", QRegularExpression::CaseInsensitiveOption);
    return ok.match(sText).hasMatch();
}

bool WirelessWidget::isErrorText(const QString& sText)
{
    // The jobs frame their failures in the warning mark, whatever the words.
    return sText.contains("error", Qt::CaseInsensitive) || sText.contains(QLatin1String("/!\\"));
}

void WirelessWidget::initProgressBar(int nbStep)
{
    m_bRefusalShown = false;
    ui->lbl_statusMessage->setText("Initialisation");
    ui->progressBar->show();
    ui->progressBar->setValue(0);
    ui->progressBar->setMaximum(nbStep);
    keepStatusInView();
}

void WirelessWidget::keepStatusInView()
{
    // Once the layout has placed what the job changed on the page.
    QTimer::singleShot(0, this,
                       [this]
                       {
                           // A new height reaches the scroll area one level up at a time,
                           // each a request posted to the parent as the child's is handled:
                           // all of them first, or it scrolls to the text's old height.
                           for (QWidget* p = ui->lbl_statusMessage->parentWidget(); p != nullptr;
                                p = p->parentWidget())
                           {
                               QCoreApplication::sendPostedEvents(p, QEvent::LayoutRequest);
                           }
                           for (QWidget* p = parentWidget(); p != nullptr; p = p->parentWidget())
                           {
                               if (auto* pArea = qobject_cast<QScrollArea*>(p))
                               {
                                   pArea->ensureWidgetVisible(ui->progressBar, 0, 0);
                                   pArea->ensureWidgetVisible(ui->lbl_statusMessage, 0, 0);
                                   return;
                               }
                           }
                       });
}

void WirelessWidget::updateProgressBar(QString sMsg, int step)
{
    QLabel* pLabel = ui->lbl_statusMessage;
    m_bRefusalShown = false;
    pLabel->style()->unpolish(pLabel);
    if (isOkText(sMsg))
    {
        pLabel->setProperty("result", "OK");
        m_bLastJobFailed = false;
    }
    else if (isErrorText(sMsg))
    {
        pLabel->setProperty("result", "NOK");
        qWarning().noquote() << "WirelessWidget :" << sMsg;
        m_bLastJobFailed = true;
    }
    else
    {
        pLabel->setProperty("result", "");
    }
    pLabel->style()->polish(pLabel);
    pLabel->setText(sMsg);
    pLabel->repaint();
    // A failure shows no progress made, as a refused write does.
    ui->progressBar->setValue(pLabel->property("result").toString() == "NOK" ? 0 : step);
    keepStatusInView();
}

void WirelessWidget::workFinished()
{
    m_bJobDone = true;
    const RunningJob eJob = m_eRunningJob;
    m_eRunningJob = NO_JOB;
    const bool bOk = isOkText(ui->lbl_statusMessage->text());
    if (eJob == READ_JOB || eJob == FILE_JOB)
    {
        // A read that failed, like a command file, leaves the page with nothing of the
        // tool's: it says so, and Write waits for a read.
        setNothingRead(eJob == FILE_JOB || !bOk);
    }
    const bool bReadNext = eJob == FILE_JOB && bOk;
    if (eJob == WRITE_JOB || eJob == FILE_JOB)
    {
        takeJobState(bOk);
    }
    else if (eJob == READ_JOB)
    {
        if (bOk && m_bReadAfterLoad)
        {
            // No Read gives a key back: the module holds the keys the load left it.
            WifiModulePlan::State state = m_pControl->moduleState();
            for (const QString& secret : WifiModulePlan::secretSettings(m_eBoardType))
            {
                state.values.remove(secret);
                state.unknown.remove(secret);
                if (m_jobState.unknown.contains(secret))
                {
                    state.unknown.insert(secret);
                }
                else if (m_jobState.values.contains(secret))
                {
                    state.values.insert(secret, m_jobState.values.value(secret));
                }
            }
            m_pControl->setModuleState(state);
        }
        showModuleHolds();
    }
    m_bReadAfterLoad = false;
    if ((eJob == READ_JOB || eJob == WRITE_JOB) && bOk)
    {
        // The module holds what the page shows, or what it held where the page was not
        // changed: a change from here on is the user's.
        takeShownBaseline(true);
    }
    else if (eJob == READ_JOB || eJob == FILE_JOB)
    {
        takeShownBaseline(false);
    }
    if (bOk && (eJob == READ_JOB || eJob == WRITE_JOB) && !m_bModuleKnown)
    {
        // The module answered the page's dialect.
        ui->lEd_wifiBoard->setText(getBoardName());
        m_bModuleKnown = true;
    }
    emit sg_finished();
    setActionsEnabled(true);
    // An undo of a later edit goes back to what the job showed.
    resetFieldBaselines();
    if (bReadNext)
    {
        // The page shows what the module holds now that the file is in it.
        QTimer::singleShot(0, this,
                           [this]
                           {
                               readWifiParam();
                               m_bReadAfterLoad = m_eRunningJob == READ_JOB;
                           });
    }
}

void WirelessWidget::updateSecurityTypeOnBoard()
{
    if (isOkText(ui->lbl_statusMessage->text()))
    {
        m_iSecurityTypeOnBoard = ui->pWiFi->getSecurityType();
        checkIfPasswordIsMandotory();
    }
}

void WirelessWidget::updateSSIDOnBoard()
{
    if (isOkText(ui->lbl_statusMessage->text()))
    {
        m_sSsidOnBoard = ui->pWiFi->getSsid();
        checkIfPasswordIsMandotory();
    }
}

// ---------------------------------------------------------------- state

void WirelessWidget::setNothingRead(bool bNothingRead)
{
    const bool bChanged = bNothingRead != m_bNothingRead;
    m_bNothingRead = bNothingRead;
    if (bNothingRead)
    {
        // What a failed read left half shown goes as well; the module a job met stays named.
        clearFields();
        QString sText = ui->lbl_statusMessage->text();
        const QString sNote = tr("DCT_MOT_WIFI_PAGE_HOLDS_NOTHING_READ");
        if (!sText.contains(sNote))
        {
            sText = sText.isEmpty() ? sNote : sText + "\n" + sNote;
        }
        ui->lbl_statusMessage->setText(sText);
    }
    if (bChanged)
    {
        checkWriteAuthorization();
    }
}

void WirelessWidget::setActionsEnabled(bool bEnabled)
{
    ui->pWiFi->setEnabled(bEnabled);
    ui->wdgWifiConfig->setEnabled(bEnabled);
    ui->pBtn_readWifiParam->setEnabled(bEnabled);
    // Write comes back on only where it can act: its own rules decide.
    ui->pBtn_writeWifiParam->setEnabled(false);
    if (bEnabled)
    {
        checkWriteAuthorization();
    }
    if (m_bJobDone && bEnabled)
    {
        ui->pBtn_export->setEnabled(!m_bLastJobFailed);
        ui->pBtn_browseWifiParamFile->setEnabled(true);
    }
    else
    {
        ui->pBtn_export->setEnabled(false);
        ui->pBtn_browseWifiParamFile->setEnabled(bEnabled);
        if (!bEnabled)
        {
            ui->lEd_controllerIPAddress->setStyleSheet("background-color: rgb(211,211,211);");
            return;
        }
    }
    ui->lEd_controllerIPAddress->setStyleSheet("background-color: white;");
}

int WirelessWidget::getIpAssignment() const
{
    return ui->cBxToolIPAddressAssigment->currentIndex() < 0
               ? -1
               : ui->cBxToolIPAddressAssigment->currentData().toInt();
}

void WirelessWidget::setIpAssignment(int iValue)
{
    // An assignment the page does not offer is shown as stored and written back as it is;
    // a record's "not set" (-1) shows a static address.
    WiFiWdg::selectStoredValue(ui->cBxToolIPAddressAssigment, iValue < 0 ? 0 : iValue);
}

void WirelessWidget::IPAddressAssigmentChanged()
{
    const int iValue = getIpAssignment();
    if (iValue == 1)
    {
        applyIpAssignment(true);
        return;
    }
    if (iValue != 0 && !WiFiWdg::showsStoredValue(ui->cBxToolIPAddressAssigment))
    {
        setIpAssignment(0);
    }
    applyIpAssignment(false);
}

void WirelessWidget::applyIpAssignment(bool bDhcp)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->lbl_toolIPAddress, ui->lEd_toolIPAddress, ui->lbl_subnetMask,
                                         ui->lEd_subnetMask, ui->lbl_gateway, ui->lEd_gateway})
    {
        w->setVisible(!bDhcp);
    }
    if (isWifiToolKind1() || isWifiToolKind2())
    {
        ui->label_19->setVisible(bDhcp);
        ui->lEd_controllerIPAddress->setVisible(bDhcp);
        m_pControl->setServerMode(!bDhcp);
        ui->lEd_controllerIPAddress->setTextAndUpdateBackground(ui->lEd_controllerIPAddress->text());
    }
}

void WirelessWidget::onModuleDetected(int iKind)
{
    // The module the tool carries, which may not be the one the page sets up.
    ui->lEd_wifiBoard->setText(boardName(static_cast<Enum_Type_Board_Wifi>(iKind)));
    m_bModuleKnown = true;
}

QString WirelessWidget::getBoardName() const
{
    return boardName(m_eBoardType);
}

QString WirelessWidget::boardName(Enum_Type_Board_Wifi eKind)
{
    switch (eKind)
    {
    case NO_CARD:
        return "No Card";
    case CONNECTBLUE:
        return "ConnectBlue";
    case ODIN:
        return "ODIN";
    default:
        return QString("");
    }
}

void WirelessWidget::setHostnameDefaultValue()
{
    ui->lEdHostname->setTextAndUpdateBackground(QString("%1-%2").arg(m_sToolType, m_sSerialNumber));
}

void WirelessWidget::clearWifiParam()
{
    clearFields();
    // Another tool, or a read to come: its module and the module's version are not known yet.
    m_bModuleKnown = false;
    ui->lEd_wifiBoard->setText(tr("DCT_MOT_WIFI_BOARD_NOT_READ"));
    ui->lEd_versionWifiBoard->clear();
}

void WirelessWidget::clearFields()
{
    setIpAssignment(0);
    for (QLineEdit* p : std::initializer_list<QLineEdit*>{
             ui->lEd_toolIPAddress, ui->lEd_MacAddress, ui->lEd_subnetMask, ui->lEd_gateway, ui->lEdHostname})
    {
        p->clear();
    }
    ui->cb_configOverAir->setChecked(false);
    ui->lEd_tcpPort->clear();
    ui->lEd_controllerIPAddress->clear();
    ui->cBx_protocol->setCurrentIndex(-1);
    ui->pWiFi->clearAllValues();
    ui->pWiFi->setRegulatoryDomainValue(1);
    m_lImportedChannels.clear();
    resetFieldBaselines();
}

void WirelessWidget::resetFieldBaselines()
{
    for (myLineEdit* p : findChildren<myLineEdit*>())
    {
        p->initOldValue();
    }
}

void WirelessWidget::onWifiCardDetected(bool bEnabled)
{
    if (!m_pControl)
    {
        return;
    }
    m_bToolRead = m_bToolRead || bEnabled;
    setEnabled(bEnabled);
    // A page made under a grey frame was grey already: no change of state tells it.
    showReadToolFirstNote();
    if (bEnabled)
    {
        setActionsEnabled(true);
        for (myLineEdit* p : {ui->lEd_toolIPAddress, ui->lEd_subnetMask, ui->lEd_gateway, ui->lEd_tcpPort})
        {
            p->setStyleSheet("");
        }
    }
}

void WirelessWidget::SetPortName(QString sPort)
{
    if (m_pControl)
    {
        m_sPortName = sPort;
        m_pControl->setPortName(sPort);
    }
}

void WirelessWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // What a running job brings grows the page: its status stays in view.
    if (m_eRunningJob != NO_JOB)
    {
        keepStatusInView();
    }
}

void WirelessWidget::showReadToolFirstNote()
{
    ui->lbl_readToolFirst->setVisible(!isEnabled() && !m_bToolRead);
}

void WirelessWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        showReadToolFirstNote();
    }
    if (event->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        QComboBox* box = ui->cBxToolIPAddressAssigment;
        const int iStatic = box->findData(0);
        const int iDhcp = box->findData(1);
        if (iStatic >= 0)
        {
            box->setItemText(iStatic, tr("DCT_MOT_STATIC_IP_ADDRESS"));
        }
        if (iDhcp >= 0)
        {
            box->setItemText(iDhcp, tr("DCT_MOT_DHCP_IP_ADDRESS"));
        }
    }
    QWidget::changeEvent(event);
}
