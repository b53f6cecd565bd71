#include "TransferWidget.h"

#include "CmdUndoBase.h"
#include "MainWindow.h"
#include "OVikConfigApp.h"
#include "ShortFuncInfo.h"
#include "TransferWidgetForm.h"
#include "myComboBox.h"
#include "myLabelDisplayInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtDebug>

namespace
{
// Progress and outcome texts are shared with the rest of the program.
QString trShared(const char* sText)
{
    return QCoreApplication::translate("QObject", sText);
}
} // namespace

// Resources of a static library are registered by hand, outside any namespace.
static void initTransferResources()
{
    Q_INIT_RESOURCE(transferwidget);
}

TransferWidget::TransferWidget(QWidget* parent) : QWidget(parent), ui(new Ui::TransferWidget)
{
    initTransferResources();
    ui->setupUi(this);

    ui->transferProgress->hide();
    hideStatusLabels();
    ui->pBtnWrite->setEnabled(false);

    connect(&m_scanComPorts, &ScanComPorts::sg_newComPortList, this, &TransferWidget::onGetCOMPort);
    connectPortCombo();

    OVikConfigApp* pApp = OVikConfigApp::instance();
    m_pMainWindow = pApp != nullptr ? pApp->mainWindow() : nullptr;
    if (m_pMainWindow.isNull())
    {
        reportAssert("false", __FILE__, __LINE__);
    }
    else
    {
        connect(this, &TransferWidget::sg_displayInfoWarning, m_pMainWindow.data(),
                &MainWindow::sg_DisplayInfoWarning);
        connect(this, &TransferWidget::sg_hideInfoWarning, m_pMainWindow.data(),
                &MainWindow::sg_HideInfoWarning);
    }

    m_scanComPorts.start(QThread::InheritPriority);

    if (pApp != nullptr)
    {
        connect(this, &TransferWidget::sg_appendUndo, pApp,
                qOverload<CmdUndoBase*, bool&>(&OVikConfigApp::onAppendUndo));
    }
}

TransferWidget::~TransferWidget()
{
    delete ui;
    ui = nullptr;
}

void TransferWidget::connectPortCombo()
{
    myComboBox* pCombo = ui->cboCOMPort;
    m_portComboConnection =
        connect(pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, pCombo](int iIndex) { onCOMPortChanged(pCombo->itemText(iIndex)); });
}

void TransferWidget::disconnectPortCombo()
{
    disconnect(m_portComboConnection);
}

bool TransferWidget::hasPort() const
{
    return ui->cboCOMPort->count() > 0;
}

void TransferWidget::updateTransferButtons(bool bEnable)
{
    ui->pBtnWrite->setEnabled(m_bToolValid && !m_sToolIdentifier.isEmpty() && hasPort() && bEnable);
    ui->pBtnRead->setEnabled(bEnable && hasPort());
}

void TransferWidget::reportConnectionStatus()
{
    if (OVikConfigApp* pApp = OVikConfigApp::instance())
    {
        pApp->toolConnectionStatusChanged(!m_sToolIdentifier.isEmpty() && hasPort());
    }
}

void TransferWidget::setIHMEnable(bool bEnable)
{
    ui->cboCOMPort->setEnabled(bEnable);
    updateTransferButtons(bEnable);
}

void TransferWidget::onToolSelected(QString sToolIdenfier)
{
    m_sToolIdentifier = sToolIdenfier;
    updateTransferButtons(true);
    reportConnectionStatus();
}

void TransferWidget::onToolStateChange(bool bToolValide)
{
    m_bToolValid = bToolValide;
    updateTransferButtons(true);
}

void TransferWidget::onGetCOMPort(QStringList qlCOMPort)
{
    qDebug() << "TransferWidget::onGetCOMPort : count " << qlCOMPort.size();
    const QString sPrevious = ui->cboCOMPort->currentText();

    disconnectPortCombo();
    ui->cboCOMPort->clear();
    ui->cboCOMPort->insertItems(0, qlCOMPort);

    // The tool-valid flag and the last enable state are not consulted here.
    ui->pBtnWrite->setEnabled(!m_sToolIdentifier.isEmpty() && hasPort());
    ui->pBtnRead->setEnabled(hasPort());
    reportConnectionStatus();

    const int iIndex = sPrevious.isEmpty()
                           ? 0
                           : ui->cboCOMPort->findText(sPrevious, Qt::MatchExactly | Qt::MatchCaseSensitive);
    connectPortCombo();
    m_sCurrentPort = ui->cboCOMPort->currentText();
    ui->cboCOMPort->setCurrentIndex(iIndex);
    emit sg_comPortSet(m_sCurrentPort);
}

void TransferWidget::onCOMPortChanged(QString text)
{
    qDebug() << "TransferWidget::onCOMPortChanged : select port " << text;
    if (text.isEmpty())
    {
        return;
    }
    auto* pCommand = new CmdUndoOvikConfigChangePort(objectName(), nullptr);
    pCommand->setValue(m_sCurrentPort, text);
    pCommand->setText("Port " + text + " selected");
    bool bResult = false;
    emit sg_appendUndo(pCommand, bResult);
    m_sCurrentPort = text;
    qDebug() << (bResult ? "TransferWidget::onCOMPortChanged : OK"
                         : "TransferWidget::onCOMPortChanged : NOK");
    emit sg_comPortSet(text);
}

void TransferWidget::onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr, CmdUndoOvikConfig::UndoValueNum)
{
    if (cmdPtr.isNull())
    {
        return;
    }
    auto* pChange = dynamic_cast<CmdUndoOvikConfigChangePort*>(cmdPtr.data());
    if (cmdPtr->getType() != CmdUndoOvikConfig::CHANGE_PORT || pChange == nullptr)
    {
        reportAssert("false", __FILE__, __LINE__);
        return;
    }
    const int iIndex =
        ui->cboCOMPort->findText(pChange->getPreviousPort(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (iIndex < 0)
    {
        return;
    }
    disconnectPortCombo();
    ui->cboCOMPort->setCurrentIndex(iIndex);
    connectPortCombo();
}

void TransferWidget::hideStatusLabels()
{
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->hideDisplay();
    ui->lblWrongTool->hideDisplay();
}

void TransferWidget::logInfo(const QString& sText)
{
    emit sg_displayInfoLog(sText);
}

void TransferWidget::emitFinalState()
{
    if (!m_sToolIdentifier.isEmpty())
    {
        emit sg_finalState();
    }
}

void TransferWidget::showStep(const QString& sMessage, const char* sLog)
{
    ui->transferProgress->show();
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->display(sMessage, 0);
    ui->lblWrongTool->hideDisplay();
    logInfo(sLog);
}

void TransferWidget::showRejection(const char* sText, const char* sLog)
{
    ui->transferProgress->hide();
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->hide();
    ui->lblWrongTool->display(trShared(sText), 3);
    m_bIdentificationStarted = false;
    emitFinalState();
    logInfo(sLog);
}

void TransferWidget::initConnection()
{
    ui->transferProgress->setRange(0, 0);
    showStep(trShared("DCT_MOT_CONNECTION_TO_TOOL"),
             "TransferWidget::initConnection : initialization of the connection");
}

void TransferWidget::startTransferRead()
{
    ui->transferProgress->setValue(0);
    showStep(trShared("DCT_MOT_TRANSFER_FROM_TOOL"), "TransferWidget::startTransfer : transfer start");
}

void TransferWidget::startTransferWrite()
{
    ui->transferProgress->setValue(0);
    showStep(trShared("DCT_MOT_TRANSFER_TO_TOOL"), "TransferWidget::startTransfer : transfer start");
}

void TransferWidget::showOutcome(bool bSuccess)
{
    ui->transferProgress->hide();
    if (bSuccess)
    {
        ui->lblTransferDone->display(QString(), 2);
        ui->lblTransferFailed->hideDisplay();
        ui->lblTransferMessage->display(trShared("DCT_MOT_TRANSFER_DONE"), 2);
    }
    else
    {
        ui->lblTransferDone->hideDisplay();
        ui->lblTransferFailed->display(QString(), 3);
        ui->lblTransferMessage->display(trShared("DCT_MOT_TRANSFER_FAILED"), 3);
    }
    ui->lblWrongTool->hideDisplay();
    m_bIdentificationStarted = false;
    emit sg_hideInfoWarning();
    emitFinalState();
    logInfo(bSuccess ? "TransferWidget::transferOK : transfer success"
                     : "TransferWidget::transferNOK : transfer Error!");
}

void TransferWidget::transferOK()
{
    showOutcome(true);
}

void TransferWidget::transferNOK()
{
    showOutcome(false);
}

void TransferWidget::toolCompatibilityError()
{
    showRejection("DCT_MOT_ERROR_FORBIDDEN_TOOL_TYPE_DIFFERENT",
                  "TransferWidget::toolCompatibilityError : connected tool has not same type");
}

void TransferWidget::toolTypeError()
{
    showRejection("DCT_MOT_ERROR_TOOL_TYPE_INVALID", "TransferWidget::toolTypeError : invalid tool type");
}

void TransferWidget::toolConfigurationCorrupted()
{
    showRejection("DCT_MOT_ERROR_TOOL_CONFIGURATION_CORRUPTED",
                  "TransferWidget::toolConfigurationCorrupted : the table is corrupted");
}

void TransferWidget::noToolConnected()
{
    showRejection("DCT_MOT_ERROR_NO_TOOL_CONNECTED", "TransferWidget::noToolConnected : No tool connected");
}

void TransferWidget::portAlreadyUsed()
{
    showRejection("DCT_MOT_PORT_ALREADY_USED",
                  "TransferWidget::portAlreadyUsed : The port selected is already in use");
}

void TransferWidget::cancelTransfer()
{
    ui->transferProgress->hide();
    hideStatusLabels();
    m_bIdentificationStarted = false;
    emit sg_hideInfoWarning();
    emitFinalState();
}

void TransferWidget::toolSerialNumberIncompatible()
{
    logInfo("TransferWidget::toolSerialNumberIncompatible : the tool serial number is not compatible");
    emit sg_displayInfoWarning(
        tr("DCT_MOT_WARNING") + " : " + tr("DCT_MOT_ERROR_TOOL_SERIAL_NUMBER_DIFFERENT"), 0);
}

void TransferWidget::toolIdentifierIncompatible()
{
    logInfo("TransferWidget::toolIdentifierIncompatible : the tool identifier is not compatible");
    emit sg_displayInfoWarning(
        tr("DCT_MOT_INFORMATION") + " : " + tr("DCT_MOT_ERROR_TOOL_IDENTIFIER_ICOMPATIBLE"), 2);
}

void TransferWidget::transferRange(int iValue, int iMax)
{
    ui->transferProgress->setMaximum(iMax);
    ui->transferProgress->setValue(iValue);
}

void TransferWidget::toolBlobRead(QString sBlob)
{
    emit sg_ToolRead(m_sToolIdentifier, sBlob);
}

void TransferWidget::changeEvent(QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::LanguageChange && ui != nullptr)
    {
        ui->retranslateUi(this);
    }
    QWidget::changeEvent(event);
}
