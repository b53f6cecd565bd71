#include "ZqaProgToolWirelessWidget.h"

#include "AllowedCharValidator.h"
#include "CZQAProgToolWirelessControl.h"
#include "ForbiddenCommPorts.h"
#include "WiFiWdg.h"
#include "WirelessWidget.h"
#include "ZqaProgToolWirelessWidgetForm.h"
#include "messageStatusBar.h"
#include "myLineEdit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>

namespace
{
const char* const kAddressPattern =
    "(([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.){3}([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])";
const int kPortMinimum = 1024;
const int kPortMaximum = 65535;

bool isAccepted(const QLineEdit* pEdit)
{
    const QValidator* v = pEdit->validator();
    QString text = pEdit->text();
    int pos = 0;
    return v == nullptr || v->validate(text, pos) == QValidator::Acceptable;
}
} // namespace

const char* const ZqaProgToolWirelessWidget::kUnchanged = "unchanged";

ZqaProgToolWirelessWidget::ZqaProgToolWirelessWidget(QWidget* parent, QIODevice* serialPort)
    : QWidget(parent), m_pUi(new Ui::ZqaProgToolWirelessWidget), m_pSerialPort(serialPort)
{
    m_pUi->setupUi(this);
    WiFiWdg* pForm = m_pUi->pWiFi;
    applyCommandLineOptions();
    m_pUi->pBtn_writeWifiParam->setEnabled(false);

    // Both bands may be chosen: independent check boxes.
    const QMap<int, QVariant> options{{0, true}, {1, true},  {2, 2},    {3, false}, {4, false},
                                      {5, true}, {6, false}, {7, true}, {11, false}};
    pForm->setOptions(options);
    pForm->connectInformation(m_pUi->messageStatus);
    m_pUi->progressBar->hide();

    m_pUi->cBxToolIPAddressAssigment->addItem(tr("DCT_MOT_STATIC_IP_ADDRESS"));
    m_pUi->cBxToolIPAddressAssigment->addItem(tr("DCT_MOT_DHCP_IP_ADDRESS"));
    connect(m_pUi->cBxToolIPAddressAssigment, SIGNAL(currentIndexChanged(int)), this,
            SLOT(IPAddressAssigmentChanged()));
    m_pUi->cBxToolIPAddressAssigment->setCurrentIndex(-1);

    m_pUi->cBx_protocol->addItem("TCP");
    m_pUi->cBx_protocol->addItem("UDP");
    m_pUi->cBx_protocol->setCurrentIndex(0);

    m_pUi->lEd_tcpPort->setValidator(new ForbiddenCommPortValidator(getForbiddenCommPorts(), kPortMinimum,
                                                                    kPortMaximum, m_pUi->lEd_tcpPort));
    const QRegularExpression address(kAddressPattern);
    for (QLineEdit* pEdit : {m_pUi->lEd_controllerIPAddress, m_pUi->lEd_toolIPAddress, m_pUi->lEd_subnetMask,
                             m_pUi->lEd_gateway})
    {
        pEdit->setValidator(new QRegularExpressionValidator(address, pEdit));
    }

    connect(m_pUi->pBtn_browseWifiParamFile, SIGNAL(clicked()), this, SLOT(browseWifiParamFile()));
    connect(m_pUi->pBtn_clearWifiParam, SIGNAL(clicked()), this, SLOT(clearWifiParam()));
    connect(m_pUi->pBtn_readWifiParam, SIGNAL(clicked()), this, SLOT(readWifiParam()));
    connect(m_pUi->pBtn_writeWifiParam, SIGNAL(clicked()), this, SLOT(writeWifiParam()));
    connect(m_pUi->pBtn_export, SIGNAL(clicked()), this, SLOT(exportWifiParam()));
    connect(m_pUi->pBtn_factoryReset, SIGNAL(clicked()), this, SLOT(processFactoryReset()));

    m_pControl = new CZQAProgToolWirelessControl(this, this, m_pSerialPort);
    CZQAProgToolWirelessControl* c = m_pControl;
    connect(this, &ZqaProgToolWirelessWidget::sig_comSettingsChanged, c,
            &CZQAProgToolWirelessControl::SetComSettings);
    connect(c, &CZQAProgToolWirelessControl::sig_controlError, this,
            &ZqaProgToolWirelessWidget::DisplayError);
    connect(c, &CZQAProgToolWirelessControl::sig_controlError, this, &ZqaProgToolWirelessWidget::sig_error);
    connect(c, &CZQAProgToolWirelessControl::sig_newLog, this, &ZqaProgToolWirelessWidget::sig_newLog);
    connect(c, &CZQAProgToolWirelessControl::sig_controlConnected, this,
            &ZqaProgToolWirelessWidget::SetWidgetEnabled);
    connect(c, &CZQAProgToolWirelessControl::sig_controlConnected, this,
            &ZqaProgToolWirelessWidget::sig_toolConnected);
    connect(c, &CZQAProgToolWirelessControl::sig_controlConnected, this,
            &ZqaProgToolWirelessWidget::clearWifiParam);
    connect(c, &CZQAProgToolWirelessControl::sig_controlInProgress, this,
            &ZqaProgToolWirelessWidget::DisableWidgets);
    connect(c, &CZQAProgToolWirelessControl::sig_controlProcessDone, this,
            &ZqaProgToolWirelessWidget::EnableWidgets);
    connect(this, &ZqaProgToolWirelessWidget::sig_downloadRequested, c,
            &CZQAProgToolWirelessControl::DownloadFile);
    connect(this, &ZqaProgToolWirelessWidget::sig_wifiReadParamRequested, c,
            &CZQAProgToolWirelessControl::WifiReadParam);
    connect(this, &ZqaProgToolWirelessWidget::sig_wifiWriteParamRequested, c,
            &CZQAProgToolWirelessControl::WifiWriteParam);
    connect(c, &CZQAProgToolWirelessControl::sig_wifiParameterRead, this,
            &ZqaProgToolWirelessWidget::DisplayWifiParameter);
    connect(this, &ZqaProgToolWirelessWidget::sig_wifiFactoryResetRequested, c,
            &CZQAProgToolWirelessControl::WifiFactoryReset);
    connect(this, &ZqaProgToolWirelessWidget::sig_connectionRequested, c,
            &CZQAProgToolWirelessControl::OpenPort);
    connect(this, &ZqaProgToolWirelessWidget::sig_processStarted, this,
            &ZqaProgToolWirelessWidget::startProgressBar);
    connect(&m_progressTimer, &QTimer::timeout, this, &ZqaProgToolWirelessWidget::updateProgressBar);
    connect(this, &ZqaProgToolWirelessWidget::sig_newLog, this, &ZqaProgToolWirelessWidget::writeToDebugFile);
    connect(pForm, &WiFiWdg::sg_channelSelectionChanged, this,
            &ZqaProgToolWirelessWidget::checkWriteAuthorization);

    m_bShowToolIp = true;
    m_bShowSubnetMask = true;
    m_bShowGateway = true;
    initOldValues();
}

ZqaProgToolWirelessWidget::~ZqaProgToolWirelessWidget()
{
    delete m_pControl;
    m_pControl = nullptr;
    delete m_pUi;
}

void ZqaProgToolWirelessWidget::applyCommandLineOptions()
{
    const QStringList arguments = QCoreApplication::arguments();
    const bool bDev = arguments.contains(QStringLiteral("-dev"));
    const bool bAts = arguments.contains(QStringLiteral("-ats"));
    WiFiWdg* pForm = m_pUi->pWiFi;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pUi->pBtn_clearWifiParam, m_pUi->pBtn_factoryReset,
                                                      m_pUi->cb_configOverAir, m_pUi->lEd_pathWifiParamFile,
                                                      m_pUi->lBl_protocol, m_pUi->cBx_protocol})
    {
        w->setVisible(bDev);
    }
    pForm->setEraseCertificateVisible(bDev);
    pForm->setATSVisible(bDev);
    pForm->setATSEnabledAndForced(bAts);
}

// ---------------------------------------------------------------- small operations

void ZqaProgToolWirelessWidget::setPortName(const QString& sPortName)
{
    if (m_pControl != nullptr)
    {
        m_sPortName = sPortName;
        m_pControl->setPortName(sPortName);
    }
}

int ZqaProgToolWirelessWidget::getIPAddressAssignment() const
{
    return m_pUi->cBxToolIPAddressAssigment->currentIndex();
}

void ZqaProgToolWirelessWidget::setIPAddressAssignment(int iIndex)
{
    m_pUi->cBxToolIPAddressAssigment->setCurrentIndex(iIndex);
}

void ZqaProgToolWirelessWidget::setConnectBlueLimitation(bool bDisabled)
{
    m_pUi->pWiFi->setConnectBlueLimitationDisabled(bDisabled);
}

void ZqaProgToolWirelessWidget::resetSavedWifiParamValues()
{
    m_saved = Remembered();
}

QString ZqaProgToolWirelessWidget::registerText(int i) const
{
    const WiFiWdg* f = m_pUi->pWiFi;
    switch (i)
    {
    case 0:
        return f->getATS3003();
    case 1:
        return f->getATS3031();
    case 2:
        return f->getATS5000();
    case 3:
        return f->getATS5001();
    case 4:
        return f->getATS5002();
    default:
        return f->getATS5003();
    }
}

void ZqaProgToolWirelessWidget::setRegisterText(int i, const QString& sText)
{
    WiFiWdg* f = m_pUi->pWiFi;
    switch (i)
    {
    case 0:
        f->setATS3003(sText);
        break;
    case 1:
        f->setATS3031(sText);
        break;
    case 2:
        f->setATS5000(sText);
        break;
    case 3:
        f->setATS5001(sText);
        break;
    case 4:
        f->setATS5002(sText);
        break;
    default:
        f->setATS5003(sText);
        break;
    }
}

void ZqaProgToolWirelessWidget::saveWifiParamValues()
{
    const WiFiWdg* f = m_pUi->pWiFi;
    m_saved.sSsid = f->getSsid();
    for (int i = 0; i < 6; ++i)
    {
        m_saved.sATS[i] = registerText(i);
    }
    m_saved.iAddressAssignment = m_pUi->cBxToolIPAddressAssigment->currentIndex();
    m_saved.iRadioBandCode = f->getRadioBandCode();
    m_saved.b24GHz = f->is24GHzChecked();
    m_saved.b5GHz = f->is5GHzChecked();
    m_saved.sSecurityType = f->getSecurityTypeText();
    m_saved.sEncryptionType = f->getEncryptionModeText();
    m_saved.sDataRate = f->getDataRateText();
    m_saved.sToolIp = m_pUi->lEd_toolIPAddress->text();
    m_saved.sSubnetMask = m_pUi->lEd_subnetMask->text();
    m_saved.sGateway = m_pUi->lEd_gateway->text();
    m_saved.bConfigOverAir = m_pUi->cb_configOverAir->isChecked();
    m_saved.sTcpPort = m_pUi->lEd_tcpPort->text();
    m_saved.sControllerIp = m_pUi->lEd_controllerIPAddress->text();
    m_saved.sUserName = f->getWifiUserName();
    m_saved.sProtocol = m_pUi->cBx_protocol->currentText();
    m_saved.sCertificateFile = f->getCertificatePath();
}

bool ZqaProgToolWirelessWidget::isWifiParamChanged() const
{
    const WiFiWdg* f = m_pUi->pWiFi;
    bool bChanged = m_saved.sSsid != f->getSsid();
    for (int i = 0; i < 6; ++i)
    {
        bChanged = bChanged || m_saved.sATS[i] != registerText(i);
    }
    return bChanged || m_saved.iAddressAssignment != m_pUi->cBxToolIPAddressAssigment->currentIndex() ||
           m_saved.iRadioBandCode != f->getRadioBandCode() || m_saved.b24GHz != f->is24GHzChecked() ||
           m_saved.b5GHz != f->is5GHzChecked() || m_saved.sSecurityType != f->getSecurityTypeText() ||
           m_saved.sEncryptionType != f->getEncryptionModeText() ||
           m_saved.sDataRate != f->getDataRateText() || m_saved.sToolIp != m_pUi->lEd_toolIPAddress->text() ||
           m_saved.sSubnetMask != m_pUi->lEd_subnetMask->text() ||
           m_saved.sGateway != m_pUi->lEd_gateway->text() ||
           m_saved.bConfigOverAir != m_pUi->cb_configOverAir->isChecked() ||
           m_saved.sTcpPort != m_pUi->lEd_tcpPort->text() ||
           m_saved.sControllerIp != m_pUi->lEd_controllerIPAddress->text() ||
           m_saved.sUserName != f->getWifiUserName() ||
           m_saved.sProtocol != m_pUi->cBx_protocol->currentText() ||
           m_saved.sCertificateFile != f->getCertificatePath();
}

void ZqaProgToolWirelessWidget::initOldValues()
{
    for (myLineEdit* pEdit : findChildren<myLineEdit*>())
    {
        pEdit->initOldValue();
    }
}

void ZqaProgToolWirelessWidget::showStaticAddressFields(bool bShow)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pUi->lbl_toolIPAddress, m_pUi->lEd_toolIPAddress,
                                                      m_pUi->lbl_subnetMask, m_pUi->lEd_subnetMask,
                                                      m_pUi->lbl_gateway, m_pUi->lEd_gateway})
    {
        w->setVisible(bShow);
    }
}

void ZqaProgToolWirelessWidget::IPAddressAssigmentChanged()
{
    QComboBox* box = m_pUi->cBxToolIPAddressAssigment;
    if (box->currentIndex() == 1)
    {
        showStaticAddressFields(false);
        return;
    }
    if (box->currentIndex() != 0)
    {
        box->setCurrentIndex(0); // comes back here with index 0
        return;
    }
    showStaticAddressFields(true);
}

void ZqaProgToolWirelessWidget::checkWriteAuthorization()
{
    m_pUi->pBtn_writeWifiParam->setEnabled(m_pUi->pWiFi->is5GHzChecked() || m_pUi->pWiFi->is24GHzChecked());
}

// ---------------------------------------------------------------- operations

void ZqaProgToolWirelessWidget::clearWifiParam()
{
    m_pUi->cBxToolIPAddressAssigment->setCurrentIndex(-1);
    for (QLineEdit* pEdit :
         {m_pUi->lEd_toolIPAddress, m_pUi->lEd_MacAddress, m_pUi->lEd_subnetMask, m_pUi->lEd_gateway})
    {
        pEdit->clear();
    }
    m_pUi->cb_configOverAir->setChecked(false);
    m_pUi->lEd_tcpPort->clear();
    m_pUi->lEd_controllerIPAddress->clear();
    m_pUi->cBx_protocol->setCurrentIndex(-1);
    m_pUi->pWiFi->clearATSValues();
    initOldValues();
}

void ZqaProgToolWirelessWidget::readWifiParam()
{
    clearWifiParam();
    m_iCurrentOperation = 0;
    emit sig_processStarted("Read wifi parameters...");
    emit sig_wifiReadParamRequested();
    m_pUi->pWiFi->setConnectBlueLimitationSuspended(true);
    m_bNoOperationStarted = false;
}

void ZqaProgToolWirelessWidget::writeWifiParam()
{
    const QString sPath = m_pUi->lEd_pathWifiParamFile->text();
    bool bForce = false;
    bool bDownload = false;
    if (!sPath.isEmpty())
    {
        if (isWifiParamChanged())
        {
            bForce = true;
            qDebug().noquote() << "writeWifiParam() force to send values";
        }
        else
        {
            bDownload = true;
        }
    }
    if (!checkWifiParam())
    {
        return;
    }
    if (m_pUi->pWiFi->isForceDefaultATSChecked())
    {
        m_pUi->pWiFi->setDefaultATSValues();
    }
    if (bDownload)
    {
        // Shown first: a file that cannot be sent ends the operation within the request.
        m_iCurrentOperation = 2;
        emit sig_processStarted("Download wifi parameters file...");
        emit sig_downloadRequested(sPath, 2);
        return;
    }
    const QStringList list = buildWifiParamList(bForce);
    emit sig_wifiWriteParamRequested(list);
    m_iCurrentOperation = 1;
    emit sig_processStarted("Write wifi parameters...");
    m_bNoOperationStarted = false;
}

bool ZqaProgToolWirelessWidget::warnAndFocus(const QString& sText, QWidget* pFocus)
{
    QMessageBox box(QMessageBox::Warning, tr("DCT_MOT_WARNING"), sText, QMessageBox::Ok, this);
    box.exec();
    if (pFocus != nullptr)
    {
        pFocus->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

bool ZqaProgToolWirelessWidget::checkWifiParam()
{
    WiFiWdg* f = m_pUi->pWiFi;
    const bool bDhcp = m_pUi->cBxToolIPAddressAssigment->currentIndex() == 1;
    const auto missing = [](const char* id) { return tr("DCT_MOT_SELECT_PARAMETER") + " : " + tr(id); };
    if (!bDhcp && !isAccepted(m_pUi->lEd_toolIPAddress))
        return warnAndFocus(missing("DCT_MOT_TOOL_IP_ADDRESS"), m_pUi->lEd_toolIPAddress);
    if (!bDhcp && !isAccepted(m_pUi->lEd_subnetMask))
        return warnAndFocus(missing("DCT_MOT_SUBNET_MASK"), m_pUi->lEd_subnetMask);
    if (!bDhcp && !isAccepted(m_pUi->lEd_gateway))
        return warnAndFocus(missing("DCT_MOT_GATEWAY"), m_pUi->lEd_gateway);
    if (!isAccepted(m_pUi->lEd_controllerIPAddress))
        return warnAndFocus(missing("DCT_MOT_CONTROLLER_IP_ADDRESS"), m_pUi->lEd_controllerIPAddress);
    if (!isAccepted(m_pUi->lEd_tcpPort))
        return warnAndFocus(tr("TCP port value must be set between 1024 and 65535"), m_pUi->lEd_tcpPort);
    int pos = 0;
    if (f->validateSsid(f->getSsid(), pos) != QValidator::Acceptable)
    {
        warnAndFocus(missing("DCT_MOT_NETWORK_NAME_SSID"), nullptr);
        f->setSsidFocus();
        return false;
    }
    if (f->validateWifiUserName(f->getWifiUserName(), pos) != QValidator::Acceptable)
    {
        warnAndFocus(missing("DCT_MOT_USER_NAME"), nullptr);
        f->setWifiUserNameFocus();
        return false;
    }
    if (!f->getPassPhrase().isEmpty() &&
        f->validatePassPhrase(f->getPassPhrase(), pos) == QValidator::Intermediate)
    {
        warnAndFocus(missing("DCT_MOT_SECURITY_KEY"), nullptr);
        f->setPassPhraseFocus();
        return false;
    }
    if (f->is24GHzChecked() && f->getRegulatoryDomain() < 1)
    {
        warnAndFocus(missing("DCT_MOT_REGULATORY_DOMAIN"), nullptr);
        f->setRegulatoryDomainFocus();
        return false;
    }
    if (!f->is24GHzChecked() && !f->is5GHzChecked())
    {
        warnAndFocus(missing("DCT_MOT_RADIO_BAND"), nullptr);
        f->set24GHzFocus();
        return false;
    }
    if (f->is24GHzChecked() && f->get24GHzButtonText().isEmpty())
    {
        warnAndFocus(missing("DCT_MOT_CHANNELS"), nullptr);
        f->set24GHzButtonFocus();
        return false;
    }
    if (f->is5GHzChecked() && f->get5GHzButtonText().isEmpty())
    {
        warnAndFocus(missing("DCT_MOT_CHANNELS"), nullptr);
        f->set5GHzButtonFocus();
        return false;
    }
    return true;
}

void ZqaProgToolWirelessWidget::downloadWifiParamFile()
{
    const QString sPath = m_pUi->lEd_pathWifiParamFile->text();
    if (sPath.isEmpty())
    {
        warnAndFocus(tr("Select the file to download."), m_pUi->lEd_pathWifiParamFile);
        return;
    }
    clearWifiParam();
    m_iCurrentOperation = 2;
    emit sig_processStarted("Download wifi parameters file...");
    emit sig_downloadRequested(sPath, 2);
}

void ZqaProgToolWirelessWidget::processFactoryReset()
{
    QMessageBox box(QMessageBox::Warning, tr("Confirm"),
                    tr("Wifi module configuration will be reset.\nContinue?"),
                    QMessageBox::No | QMessageBox::Yes, this);
    if (box.exec() != QMessageBox::Yes)
    {
        return;
    }
    clearWifiParam();
    emit sig_wifiFactoryResetRequested();
    m_iCurrentOperation = 3;
    emit sig_processStarted("Factory reset...");
    m_bNoOperationStarted = false;
}

void ZqaProgToolWirelessWidget::browseWifiParamFile()
{
    const QString sPath =
        QFileDialog::getOpenFileName(this, tr("DCT_MOT_FILE"), QDir::currentPath(), tr("All files (*.*)"));
    if (sPath.isEmpty())
    {
        return;
    }
    m_pUi->lEd_pathWifiParamFile->setText(sPath);
    loadWifiParamFile(sPath);
    saveWifiParamValues();
}

// ---------------------------------------------------------------- reported values

void ZqaProgToolWirelessWidget::DisplayWifiParameter(int iParamId, const QString& sParamValue)
{
    // The security key is not traced.
    qDebug() << "ZqaProgToolWirelessWidget::DisplayWifiParameter() : iParamId =" << iParamId
             << "/ sParamValue =" << (iParamId == 18 ? QString() : sParamValue);
    if (!m_bNoOperationStarted)
    {
        m_pUi->wdgWifiConfig->setUpdatesEnabled(false);
    }
    WiFiWdg* f = m_pUi->pWiFi;
    bool bNumber = false;
    const int n = sParamValue.toInt(&bNumber);
    switch (iParamId)
    {
    case 0:
    case 1:
    case 2:
    {
        bool* pShow = iParamId == 0 ? &m_bShowToolIp : iParamId == 1 ? &m_bShowSubnetMask : &m_bShowGateway;
        QLineEdit* pEdit = iParamId == 0   ? m_pUi->lEd_toolIPAddress
                           : iParamId == 1 ? m_pUi->lEd_subnetMask
                                           : m_pUi->lEd_gateway;
        if (!*pShow)
        {
            *pShow = true;
            break;
        }
        pEdit->setText(sParamValue);
        break;
    }
    case 3:
        f->setSsid(sParamValue);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        setRegisterText(iParamId - 4, sParamValue);
        break;
    case 10:
        m_pUi->lEd_tcpPort->setText(sParamValue);
        break;
    case 11:
    case 12:
        m_pUi->lEd_controllerIPAddress->setText(sParamValue);
        break;
    case 13:
        f->setWifiUserName(sParamValue);
        break;
    case 14:
        if (bNumber)
            f->setSecurityType(n);
        break;
    case 15:
        if (bNumber)
            f->setEncryptionMode(static_cast<unsigned>(n));
        break;
    case 16:
        if (bNumber)
            f->setDataRate(n);
        break;
    case 17:
        if (bNumber)
            m_pUi->cb_configOverAir->setChecked(n != 0);
        break;
    case 18:
        f->setPassPhrase(sParamValue);
        break;
    case 19:
        if (bNumber && n != 0)
            f->setRegulatoryDomain(sParamValue);
        break;
    case 20:
        f->set24GHzChannels(sParamValue);
        f->set5GHzChannels(sParamValue);
        break;
    case 21:
    {
        bool bFirst = false;
        if (sParamValue.split(',').value(0).toInt(&bFirst) == 0 && bFirst)
        {
            f->set5GHzChecked(false);
            f->set5GHzEnabled(false);
        }
        break;
    }
    case 22:
        if (bNumber)
            m_pUi->cBx_protocol->setCurrentIndex(n);
        break;
    case 23:
        m_pUi->lEd_MacAddress->setText(WirelessWidget::formatMacAddress(sParamValue));
        break;
    case 24:
        m_pUi->cBxToolIPAddressAssigment->setCurrentIndex(sParamValue.toInt());
        break;
    case 25:
        if (bNumber)
            f->setLinkAdaptationChecked(n == 1);
        break;
    default:
        break;
    }
}

void ZqaProgToolWirelessWidget::DisplayError(const QString& sError)
{
    QString sText = sError;
    if (sError.left(21) == QLatin1String("AT write error: *AMRD") && sError.size() >= 21)
    {
        sText = tr("DCT_MOT_UNII_BAND_III_SHOULD_NOT_BE_SUPPORT");
    }
    else
    {
        sText = tr(sError.toUtf8().constData());
    }
    QMessageBox box(QMessageBox::Critical, tr("DCT_MOT_ERROR"), sText, QMessageBox::Ok, this);
    box.exec();
}

// ---------------------------------------------------------------- operation state

void ZqaProgToolWirelessWidget::DisableWidgets()
{
    setEnabled(false);
}

void ZqaProgToolWirelessWidget::SetWidgetEnabled()
{
    setEnabled(true);
}

void ZqaProgToolWirelessWidget::EnableWidgets(bool bResult)
{
    setEnabled(true);
    setUpdatesEnabled(true);
    m_pUi->wdgWifiConfig->setUpdatesEnabled(true);
    m_progressTimer.setInterval(5);
    if (bResult)
    {
        emit sig_processStarted("OK");
        switch (m_iCurrentOperation)
        {
        case 0:
            m_pUi->pWiFi->setConnectBlueLimitationSuspended(false);
            initOldValues();
            break;
        case 1:
            m_pUi->lEd_pathWifiParamFile->clear();
            break;
        case 2:
            m_pUi->lEd_pathWifiParamFile->clear();
            initOldValues();
            break;
        default:
            break;
        }
        saveWifiParamValues();
    }
    else
    {
        emit sig_processStarted(tr("DCT_MOT_ERROR"));
    }
    emit sig_processStopped();
    m_progressTimer.setInterval(5);
}

void ZqaProgToolWirelessWidget::startProgressBar(const QString& sMsg)
{
    m_pUi->lbl_statusMessage->setText(sMsg);
    m_pUi->progressBar->setVisible(true);
    m_pUi->progressBar->setValue(1);
    m_pUi->progressBar->setMaximum(50);
    m_progressTimer.setInterval(700);
    m_progressTimer.start();
}

void ZqaProgToolWirelessWidget::updateProgressBar()
{
    QProgressBar* bar = m_pUi->progressBar;
    if (bar->value() < bar->maximum())
    {
        bar->setValue(bar->value() + 1);
        return;
    }
    bar->setValue(bar->maximum());
    m_progressTimer.stop();
}

void ZqaProgToolWirelessWidget::writeToDebugFile(const QString& sDebug)
{
    // Whatever the shape of a security-key command, its value is cut off.
    qDebug().noquote() << "ZqaProgToolWirelessWidget::writeToDebugFile() : sDebug ="
                       << CZQAProgToolWirelessControl::hideSecurityKey(sDebug);
}

void ZqaProgToolWirelessWidget::showEvent(QShowEvent* event)
{
    event->accept();
}

void ZqaProgToolWirelessWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        m_pUi->retranslateUi(this);
    }
    QWidget::changeEvent(event);
}
