/*
 * Runs the transfer page: the port list, the Read and Write buttons, the file actions and the
 * texts that tell progress and outcome. A Read passes twice through initRead, first to identify
 * the docked tool, then to read it into the entry settled meanwhile; m_bIdentificationStarted
 * tells the passes apart. Each transfer object reports by signals: steps go to showStep, ends to
 * showOutcome or showRejection, which clear that flag and end the transfer. m_bTransferRunning
 * keeps the buttons off in between. File actions run within one call, leave both flags alone and
 * answer with a message box.
 */
#include "TransferWidget.h"

#include "CmdUndoBase.h"
#include "FileUtils.h"
#include "MainWindow.h"
#include "OVikConfigApp.h"
#include "Settings.h"
#include "ShortFuncInfo.h"
#include "ToolReadInfo.h"
#include "ToolTransferRead.h"
#include "ToolTransferWrite.h"
#include "ToolTransferWriteIni.h"
#include "ToolTransferWriteSmot.h"
#include "TransferWidgetForm.h"
#include "myComboBox.h"
#include "myLabelDisplayInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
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
    // A rejection's text goes to the message line once the strip's line has gone.
    ui->lblWrongTool->installEventFilter(this);
    m_pWaitIndicator = std::make_unique<DockWaitIndicator>(ui->lblTransferMessage);

    connect(ui->pBtnRead, &QToolButton::clicked, this,
            [this]
            {
                // Waiting for the port list is not yet a running transfer, so beginTransfer has
                // not turned the button off; this test makes a second click during the wait do
                // nothing.
                if (m_bReadWaitsForDock || m_bTransferRunning)
                {
                    return;
                }
                if (ui->cboCOMPort->currentText().isEmpty())
                {
                    clearLastOutcome();
                    // The ports are not listed yet: the Read starts once they are.
                    if (!m_bPortsListed)
                    {
                        m_bReadWaitsForDock = true;
                        // Minimum and maximum both 0 make the bar show activity without a
                        // percentage, as the length of the wait is unknown.
                        ui->transferProgress->setRange(0, 0);
                        showStep(trShared("DCT_MOT_LOOKING_FOR_THE_DOCK"),
                                 "TransferWidget : Read waits for the first list of dock ports");
                        return;
                    }
                    // No dock is plugged in: there is nothing to open.
                    noDockPort();
                    return;
                }
                initRead();
            });
    connect(ui->pBtnWrite, &QToolButton::clicked, this,
            [this]
            {
                if (!m_bTransferRunning)
                {
                    initWrite();
                }
            });
    connect(&m_scanComPorts, &ScanComPorts::sg_newComPortList, this, &TransferWidget::onGetCOMPort);
    connect(&m_scanComPorts, &ScanComPorts::sg_firstScanDone, this, &TransferWidget::onDockPortsListed);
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

    // The file actions, where the settings ask for them.
    if (const auto* pSettings = dynamic_cast<const Settings*>(SoftSettings::getInstance());
        pSettings != nullptr && pSettings->getFileExports())
    {
        addSmotButtons();
        addIniButton();
    }

    // Started only after its signals are connected. A first list sent before that would be lost,
    // and a Read waiting for it would go on waiting.
    m_scanComPorts.start(QThread::InheritPriority);

    if (pApp != nullptr)
    {
        // The bool& carries the answer back to onCOMPortChanged, so the slot must run inside the
        // emit; that needs the page and the application object to live in the same thread.
        connect(this, &TransferWidget::sg_appendUndo, pApp,
                qOverload<CmdUndoBase*, bool&>(&OVikConfigApp::onAppendUndo));
    }
}

TransferWidget::~TransferWidget()
{
    // The combo goes with the page's children; its last index changes record nothing.
    disconnectPortCombo();
    // The indicator was given a label of the form, so it goes before the form.
    m_pWaitIndicator.reset();
    delete ui;
    ui = nullptr;
    // The file objects are made without a parent, so the page's own children do not include them.
    // Where none was made the pointer is null, and deleting null does nothing.
    delete m_pIniFile.data();
    delete m_pSmotFile.data();
}

void TransferWidget::connectPortCombo()
{
    myComboBox* pCombo = ui->cboCOMPort;
    // The connection is kept so that disconnectPortCombo can cut this one slot and leave other
    // listeners of the combo alone. An index of -1, sent when the combo is emptied or nothing is
    // selected, gives an empty text, which onCOMPortChanged ignores.
    m_portComboConnection =
        connect(pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, pCombo](int iIndex) { onCOMPortChanged(pCombo->itemText(iIndex)); });
}

// Pairs with connectPortCombo around changes the program makes itself. Connecting twice without
// this call between would lose the first handle and record each later choice twice.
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
    // From the start of a Read or Write to its outcome, whatever its phase, no other
    // transfer starts; from the identification to the end of its Read the entry may hold
    // no Read yet.
    const bool bIdle = bEnable && !m_bTransferRunning;
    // Write needs a valid entry, a port and no identification under way.
    ui->pBtnWrite->setEnabled(m_bToolValid && !m_sToolIdentifier.isEmpty() && hasPort() && bIdle &&
                              !m_bIdentificationStarted);
    // Read asks for no selected entry, since the identification finds out which tool is docked.
    ui->pBtnRead->setEnabled(bIdle && hasPort());
    // A file action serves the selected entry.
    for (QPushButton* pButton : qAsConst(m_fileButtons))
    {
        // File actions need no port, so they stay on without a dock.
        pButton->setEnabled(bIdle && !m_sToolIdentifier.isEmpty());
    }
}

void TransferWidget::beginTransfer()
{
    // Set before the buttons are updated, since updateTransferButtons reads it. The page's own
    // enable state is passed on unchanged, to be applied again by endTransfer.
    m_bTransferRunning = true;
    updateTransferButtons(m_bIHMEnabled);
}

// Tells whether a transfer was really running, which the callers pass on to emitFinalState: an end
// without a start must not be announced as one when no entry is selected.
bool TransferWidget::endTransfer()
{
    // A rejection before any transfer (no dock port) leaves the buttons as they are.
    if (!m_bTransferRunning)
    {
        return false;
    }
    m_bTransferRunning = false;
    updateTransferButtons(m_bIHMEnabled);
    return true;
}

void TransferWidget::reportConnectionStatus()
{
    if (OVikConfigApp* pApp = OVikConfigApp::instance())
    {
        // What is reported is a selected entry together with a listed port; it does not tell that
        // a tool sits in the dock.
        pApp->toolConnectionStatusChanged(!m_sToolIdentifier.isEmpty() && hasPort());
    }
}

void TransferWidget::setIHMEnable(bool bEnable)
{
    // Kept because transfers end later than this call: a page disabled during a Read must still be
    // disabled when endTransfer updates the buttons.
    m_bIHMEnabled = bEnable;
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
    // Why Write is off is said once, in the message line, which keeps it whatever the
    // transfers show there (ToolConfigurationWidget::sg_writeOffReason).
    m_bToolValid = bToolValide;
    updateTransferButtons(true);
}

void TransferWidget::onGetCOMPort(QStringList qlCOMPort)
{
    qDebug() << "TransferWidget::onGetCOMPort : count " << qlCOMPort.size();
    // Taken before the combo is cleared, since the text is gone afterwards.
    const QString sPrevious = ui->cboCOMPort->currentText();

    // Clearing and filling move the current index; with the slot connected, those moves would be
    // recorded as port choices of the user.
    disconnectPortCombo();
    ui->cboCOMPort->clear();
    ui->cboCOMPort->insertItems(0, qlCOMPort);

    // The last enable state is not consulted here; a tool whose speeds do not fit stays
    // unwritable, and a running transfer keeps the buttons off.
    ui->pBtnWrite->setEnabled(m_bToolValid && !m_sToolIdentifier.isEmpty() && hasPort() &&
                              !m_bIdentificationStarted && !m_bTransferRunning);
    ui->pBtnRead->setEnabled(hasPort() && !m_bTransferRunning);
    reportConnectionStatus();

    // Without an earlier choice the first port is taken. Otherwise the earlier one is looked up by
    // its exact name, because its place can change: COM5 at index 1 moves to index 0 once COM3 is
    // unplugged.
    const int iIndex = sPrevious.isEmpty()
                           ? 0
                           : ui->cboCOMPort->findText(sPrevious, Qt::MatchExactly | Qt::MatchCaseSensitive);
    connectPortCombo();
    m_sCurrentPort = ui->cboCOMPort->currentText();
    ui->cboCOMPort->setCurrentIndex(iIndex);
    emit sg_comPortSet(m_sCurrentPort);
    // Comes last because a waiting Read starts from here and takes its port from the combo just
    // filled.
    onDockPortsListed();
}

// Reached both from a new port list and from the end of the first scan, in either order. The
// waiting flag is cleared before the Read starts, so the second call finds nothing to do and one
// click gives one Read.
void TransferWidget::onDockPortsListed()
{
    m_bPortsListed = true;
    if (!m_bReadWaitsForDock)
    {
        return;
    }
    m_bReadWaitsForDock = false;
    if (ui->cboCOMPort->currentText().isEmpty())
    {
        noDockPort();
        return;
    }
    initRead();
}

void TransferWidget::onCOMPortChanged(QString text)
{
    qDebug() << "TransferWidget::onCOMPortChanged : select port " << text;
    if (text.isEmpty())
    {
        return;
    }
    // Built before m_sCurrentPort changes, which at this point still holds the port left: going
    // from COM3 to COM5 records COM3 as the previous port and COM5 as the new one.
    auto* pCommand = new CmdUndoOvikConfigChangePort(objectName(), nullptr);
    pCommand->setValue(m_sCurrentPort, text);
    pCommand->setText("Port " + text + " selected");
    bool bResult = false;
    // bResult is filled by the receiver during the emit and stays false without one. It only
    // selects the log line; the new port is taken in both cases.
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
    // Both the type and the cast are checked, as the previous port exists only in the port
    // command; another command is reported and leaves the combo alone.
    if (cmdPtr->getType() != CmdUndoOvikConfig::CHANGE_PORT || pChange == nullptr)
    {
        reportAssert("false", __FILE__, __LINE__);
        return;
    }
    const int iIndex =
        ui->cboCOMPort->findText(pChange->getPreviousPort(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The port to go back to may be unplugged by now: the selection then stays as it is.
    if (iIndex < 0)
    {
        return;
    }
    // The slot is cut while the index is set, so undoing a port change does not record a new
    // command.
    disconnectPortCombo();
    ui->cboCOMPort->setCurrentIndex(iIndex);
    connectPortCombo();
}

void TransferWidget::initRead()
{
    // The read after the identification goes to the dock the identification found,
    // whatever the port list shows meanwhile: a scan may miss the port the transfer holds.
    const QString sPort = m_bIdentificationStarted && !m_sLastTransferPort.isEmpty()
                              ? m_sLastTransferPort
                              : ui->cboCOMPort->currentText();
    if (!m_bIdentificationStarted)
    {
        clearLastOutcome();
        // The identification and the read after it are one transfer to the user.
        m_pWaitIndicator->transferStarted();
        // The main window settles the tool entry on sg_newToolDiscovered, then calls
        // initRead again for the read itself.
        auto* pReader = new ToolReadInfo(sPort, nullptr);
        // The reader leaves its dock connection to the read after it: a Read that ends at
        // the identification lets the dock go before it shows why.
        for (auto pEnding : {&ToolReadInfo::sg_typeInvalid, &ToolReadInfo::sg_transferError,
                             &ToolReadInfo::sg_noToolConnected})
        {
            // Qt calls slots in the order of their connection. These must therefore stay above the
            // connections to noToolConnected, transferNOK and toolTypeError, or the user would be
            // told of the end before the dock is let go.
            connect(pReader, pEnding, this, &TransferWidget::freeDock);
        }
        connect(pReader, &ToolReadInfo::sg_initConnection, this, &TransferWidget::initConnection);
        connect(pReader, &ToolReadInfo::sg_noToolConnected, this, &TransferWidget::noToolConnected);
        connect(pReader, &ToolReadInfo::sg_portAlreadyUsed, this, &TransferWidget::portAlreadyUsed);
        connect(pReader, &ToolReadInfo::sg_failureReason, this,
                [this](QString sId) { setFailureReason(sId); });
        connect(pReader, &ToolReadInfo::sg_transferError, this, &TransferWidget::transferNOK);
        connect(pReader, &ToolReadInfo::sg_toolTypeChanged, this, &TransferWidget::toolTypeDiscovered);
        connect(pReader, &ToolReadInfo::sg_typeInvalid, this, &TransferWidget::toolTypeError);
        // The reader has no parent, so each of its endings has to dispose of it. deleteLater and
        // not delete, because the reader is still inside its own emit when the slot runs.
        connect(pReader, &ToolReadInfo::sg_transferFinished, pReader, &QObject::deleteLater);
        connect(pReader, &ToolReadInfo::sg_typeInvalid, pReader, &QObject::deleteLater);
        connect(pReader, &ToolReadInfo::sg_transferError, pReader, &QObject::deleteLater);
        connect(pReader, &ToolReadInfo::sg_noToolConnected, pReader, &QObject::deleteLater);
        connect(pReader, &ToolReadInfo::sg_portAlreadyUsed, pReader, &QObject::deleteLater);
        // Before the start: a port that cannot be opened rejects the identification at once.
        m_bIdentificationStarted = true;
        beginTransfer();
        pReader->start();
    }
    else
    {
        // Second pass: m_sToolIdentifier now names the entry settled for the docked tool. The port
        // handed over equals the last transfer port whenever one was recorded, which tells the
        // read that it goes on with the identification's port.
        auto* pRead = new ToolTransferRead(m_sToolIdentifier, sPort, m_sLastTransferPort, nullptr);
        connect(pRead, &ToolTransfer::sg_initConnection, this, &TransferWidget::initConnection);
        connect(pRead, &ToolTransferRead::sg_noToolConnected, this, &TransferWidget::noToolConnected);
        connect(pRead, &ToolTransferRead::sg_portAlreadyUsed, this, &TransferWidget::portAlreadyUsed);
        connect(pRead, &ToolTransferRead::sg_typeInvalid, this, &TransferWidget::toolTypeError);
        connect(pRead, &ToolTransferRead::sg_toolConfigurationCorrupted, this,
                &TransferWidget::toolConfigurationCorrupted);
        connect(pRead, &ToolTransferRead::sg_toolIdentifierIncompatible, this,
                &TransferWidget::toolIdentifierIncompatible);
        connect(pRead, &ToolTransferRead::sg_toolIncompatible, this, &TransferWidget::toolCompatibilityError);
        connect(pRead, &ToolTransferRead::sg_toolSerialNumberIncompatible, this,
                &TransferWidget::toolSerialNumberIncompatible);
        connect(pRead, &ToolTransfer::sg_failureReason, this, &TransferWidget::setFailureReason);
        connect(pRead, &ToolTransferRead::sg_transferError, this, &TransferWidget::transferNOK);
        connect(pRead, &ToolTransferRead::sg_transferFinished, this, &TransferWidget::transferOK);
        connect(pRead, &ToolTransferRead::sg_startTransferRead, this, &TransferWidget::startTransferRead);
        connect(pRead, &ToolTransferRead::sg_transferRange, this, &TransferWidget::transferRange);
        connect(pRead, &ToolTransferRead::sg_taskFinished, pRead, &QObject::deleteLater);
        connect(pRead, &ToolTransferRead::sg_toolBlobRead, this, &TransferWidget::toolBlobRead);
        connect(pRead, &ToolTransferRead::sg_wifiCardEnabled, this, &TransferWidget::sg_wifiCardEnabled);
        connect(pRead, &ToolTransferRead::sg_toolVersionRead, this, &TransferWidget::sg_toolVersionRead);
        connect(pRead, &ToolTransferRead::sg_toolLastDateModification, this,
                &TransferWidget::sg_toolLastDateModification);
        qDebug() << "TransferWidget::initRead : port " << sPort;
        // Sent before the task runs, so listeners know of the read before its first report can
        // reach them.
        emit sg_startReading();
        pRead->onRunTask();
    }
    // The next pass or transfer compares its port with this one, so it is written only after the
    // object above was made with the earlier value.
    m_sLastTransferPort = sPort;
}

// Works only as a slot: the serial number is fetched from the sending reader, which still exists
// during its signal. Called directly, sender() gives no reader and nothing is emitted.
void TransferWidget::toolTypeDiscovered(QString sToolType)
{
    if (auto* pReader = qobject_cast<ToolReadInfo*>(sender()))
    {
        emit sg_newToolDiscovered(sToolType, pReader->getSerialNumber());
    }
}

// One pass, unlike a Read: the selected entry already says which tool is meant, so no
// identification comes first. Steps and endings use the same slots as a Read, and so the same
// texts and the same reset of the page.
void TransferWidget::initWrite(Enum_TransferType eTransferType, QVariant value)
{
    qDebug() << "TransferWidget::initWrite";
    clearLastOutcome();
    m_pWaitIndicator->transferStarted();
    beginTransfer();
    const QString sPort = ui->cboCOMPort->currentText();
    auto* pWrite = new ToolTransferWrite(m_sToolIdentifier, sPort, m_sLastTransferPort, nullptr);
    // Set before onRunTask, which is where the write begins its work.
    pWrite->setTransferType(eTransferType, value);
    connect(pWrite, &ToolTransfer::sg_initConnection, this, &TransferWidget::initConnection);
    connect(pWrite, &ToolTransferWrite::sg_noToolConnected, this, &TransferWidget::noToolConnected);
    connect(pWrite, &ToolTransferWrite::sg_portAlreadyUsed, this, &TransferWidget::portAlreadyUsed);
    connect(pWrite, &ToolTransferWrite::sg_typeInvalid, this, &TransferWidget::toolTypeError);
    connect(pWrite, &ToolTransferWrite::sg_toolIncompatible, this, &TransferWidget::toolCompatibilityError);
    connect(pWrite, &ToolTransferWrite::sg_toolSerialNumberIncompatible, this,
            &TransferWidget::toolSerialNumberIncompatible);
    connect(pWrite, &ToolTransfer::sg_failureReason, this, &TransferWidget::setFailureReason);
    connect(pWrite, &ToolTransferWrite::sg_transferError, this, &TransferWidget::transferNOK);
    connect(pWrite, &ToolTransferWrite::sg_transferFinished, this, &TransferWidget::transferOK);
    connect(pWrite, &ToolTransferWrite::sg_startTransferWrite, this, &TransferWidget::startTransferWrite);
    connect(pWrite, &ToolTransferWrite::sg_transferRange, this, &TransferWidget::transferRange);
    // The write object has no parent; this signal alone disposes of it, so an ending reported
    // through the other signals must be followed by it.
    connect(pWrite, &ToolTransferWrite::sg_taskFinished, pWrite, &QObject::deleteLater);
    // The image after a write takes the same way as one that was read, so listeners of sg_ToolRead
    // learn of both.
    connect(pWrite, &ToolTransferWrite::sg_toolBlobUpdated, this, &TransferWidget::toolBlobRead);
    qDebug() << "TransferWidget::initWrite : port " << sPort;
    emit sg_startWriting();
    pWrite->onRunTask();
    // Written after the object was made, which needs the port of the transfer before this one.
    m_sLastTransferPort = sPort;
}

QPushButton* TransferWidget::fileButton(const char* pcText)
{
    auto* pButton = new QPushButton(pcText, ui->frameContainer);
    // A button of fixed height in the row would set the row's height, and Read and Write
    // would shrink to their minimum and lose their labels.
    pButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    ui->toolBtnLayout->addWidget(pButton);
    m_fileButtons << pButton;
    // Sets the state updateTransferButtons would give, since no update need follow the making of
    // the button.
    pButton->setEnabled(m_bIHMEnabled && !m_bTransferRunning && !m_sToolIdentifier.isEmpty());
    return pButton;
}

void TransferWidget::addSmotButtons()
{
    auto* pRead = fileButton("Read Smot");
    auto* pWrite = fileButton("Write Smot");
    connect(pRead, &QPushButton::clicked, this, &TransferWidget::onReadSmot);
    connect(pWrite, &QPushButton::clicked, this, &TransferWidget::onWriteSmot);
}

void TransferWidget::addIniButton()
{
    auto* pIni = fileButton("Write Ini");
    connect(pIni, &QPushButton::clicked, this, &TransferWidget::onWriteInit);
}

// A template because the signals are taken from the object's own class: sg_toolBlobRead, for one,
// is declared by ToolTransferWriteSmot itself.
template <typename FileObject> void TransferWidget::wireFileObject(FileObject* pFile)
{
    connect(pFile, &FileObject::sg_transferError, this, &TransferWidget::transferNOK);
    connect(pFile, &FileObject::sg_transferFinished, this, &TransferWidget::transferOK);
    // Deletion is deferred to the event loop, so the calling action can still ask the object for
    // lastLoadResult() after the file call has returned.
    connect(pFile, &FileObject::sg_taskFinished, pFile, &QObject::deleteLater);
    connect(pFile, &FileObject::sg_toolBlobRead, this, &TransferWidget::toolBlobRead);
}

ToolTransferWriteSmot* TransferWidget::smotFile()
{
    // Made for each use: one made for an earlier tool would serve that tool's document.
    delete m_pSmotFile.data();
    m_pSmotFile = new ToolTransferWriteSmot(m_sToolIdentifier, nullptr);
    wireFileObject(m_pSmotFile.data());
    return m_pSmotFile.data();
}

ToolTransferWriteIni* TransferWidget::iniFile()
{
    // Made for each use: one made for an earlier tool would serve that tool's document.
    delete m_pIniFile.data();
    m_pIniFile = new ToolTransferWriteIni(m_sToolIdentifier, nullptr);
    wireFileObject(m_pIniFile.data());
    return m_pIniFile.data();
}

// True means refused, and the caller must return at once. A running transfer refuses silently, a
// missing entry leaves a log line worded for saving or reading.
bool TransferWidget::fileActionRefused(bool bWritten)
{
    if (m_bTransferRunning)
    {
        return true;
    }
    if (m_sToolIdentifier.isEmpty())
    {
        // The buttons are off then: a call that comes anyway starts nothing.
        logInfo(bWritten ? "TransferWidget : no tool selected, nothing saved"
                         : "TransferWidget : no tool selected, nothing read");
        return true;
    }
    return false;
}

// Gives a text id whose %1 takes the file's name in showFileOutcome.
const char* TransferWidget::noEntryText(bool bWritten)
{
    return bWritten ? "DCT_MOT_NO_TOOL_SELECTED_NOTHING_SAVED_PERCENT1"
                    : "DCT_MOT_NO_TOOL_SELECTED_NOTHING_READ_PERCENT1";
}

void TransferWidget::onReadSmot()
{
    if (fileActionRefused(false))
    {
        return;
    }
    // Made before the dialog opens, so the file is read into the entry that was selected at the
    // click.
    ToolTransferWriteSmot* pFile = smotFile();
    // Where the other exports start: the user's own folder.
    const QString sPath =
        QFileDialog::getOpenFileName(this, trShared("DCT_MOT_READ_TOOL_CONFIGURATION_FROM_S_RECORD_FILE"),
                                     QDir::homePath() + "/", "Smot (*.mot)");
    if (sPath.isEmpty())
    {
        return;
    }
    // A file refused for what it holds says so in the outcome's box.
    QString sRefusalId;
    QStringList refusalArguments;
    // The lambda writes into local variables of this method. It fills them while readToolFromSmot
    // runs, and the connection must not outlive them.
    const QMetaObject::Connection refusal =
        connect(pFile, &ToolTransfer::sg_failureReason, this,
                [&sRefusalId, &refusalArguments](const QString& sId, const QStringList& arguments)
                {
                    sRefusalId = sId;
                    refusalArguments = arguments;
                });
    const Enum_ToolCfgResult eResult = pFile->readToolFromSmot(sPath);
    // Ends the hold on the two locals; a later signal from the object would otherwise write to
    // variables that are gone.
    disconnect(refusal);
    // A missing identifier takes precedence over a reason the signal gave, as it is the more basic
    // cause.
    if (pFile->lastLoadResult() == ToolTransferWrite::LOAD_NO_IDENTIFIER)
    {
        sRefusalId = noEntryText(false);
    }
    showFileOutcome(false, sPath, eResult, sRefusalId, refusalArguments);
}

void TransferWidget::onWriteSmot()
{
    if (fileActionRefused(true))
    {
        return;
    }
    ToolTransferWriteSmot* pFile = smotFile();
    const QString sPath =
        FileUtils::askSaveFileName(this, trShared("DCT_MOT_SAVE_TOOL_CONFIGURATION_AS_S_RECORD_FILE"),
                                   QDir::homePath() + "/", "Smot (*.mot)", "mot");
    if (!sPath.isEmpty())
    {
        const Enum_ToolCfgResult eResult = pFile->writeToolToSmot(sPath);
        // The refusal is asked after the write, since it depends on the load the write has just
        // tried. A cancelled dialog gives an empty path, which starts nothing and shows nothing.
        showFileOutcome(true, sPath, eResult, savedRefusal(*pFile));
    }
}

void TransferWidget::onWriteInit()
{
    if (fileActionRefused(true))
    {
        return;
    }
    ToolTransferWriteIni* pFile = iniFile();
    const QString sPath =
        FileUtils::askSaveFileName(this, trShared("DCT_MOT_SAVE_TOOL_CONFIGURATION_AS_INI_FILE"),
                                   QDir::homePath() + "/", "Ini (*.ini)", "ini");
    if (!sPath.isEmpty())
    {
        const Enum_ToolCfgResult eResult = pFile->writeToolToIni(sPath);
        showFileOutcome(true, sPath, eResult, savedRefusal(*pFile));
    }
}

// An empty result means no special refusal; showFileOutcome then words the failure from the result
// code.
QString TransferWidget::savedRefusal(const ToolTransferWrite& file)
{
    return file.lastLoadResult() == ToolTransferWrite::LOAD_NO_IDENTIFIER ? QString(noEntryText(true))
                                                                          : QString();
}

// Picks the text in a fixed order: success first, then a refusal named by its id, then the result
// code. A caller can pass a refusal without looking at the result, because success ignores it.
void TransferWidget::showFileOutcome(bool bWritten, const QString& sPath, Enum_ToolCfgResult eResult,
                                     const QString& sRefusalId, const QStringList& refusalArguments)
{
    const QString sName = QDir::toNativeSeparators(sPath);
    if (eResult == TOOLCFG_OK)
    {
        const QString sText = bWritten ? trShared("DCT_MOT_SUCCESSFULLY_SAVED") + "\n" + sName
                                       : trShared("DCT_MOT_TOOL_CONFIGURATION_READ_FROM_PERCENT1").arg(sName);
        logInfo("TransferWidget::showFileOutcome : " + sText);
        QMessageBox::information(this, trShared("DCT_MOT_INFORMATION"), sText, QMessageBox::Ok);
        return;
    }
    if (!sRefusalId.isEmpty())
    {
        // Each arg() fills the lowest place number left: with the reason for a value no entry can
        // hold, the file name goes to %1 and the first argument, the values, to %2.
        QString sText = trShared(sRefusalId.toLatin1().constData()).arg(sName);
        for (const QString& sArgument : refusalArguments)
        {
            sText = sText.arg(sArgument);
        }
        logInfo("TransferWidget::showFileOutcome : " + sText);
        QMessageBox::warning(this, trShared("DCT_MOT_ERROR"), sText, QMessageBox::Ok);
        return;
    }
    const char* pcText = nullptr;
    if (eResult == TOOLCFG_FILE_RW_ERROR)
    {
        pcText =
            bWritten ? "DCT_MOT_FILE_CANNOT_BE_WRITTEN_PERCENT1" : "DCT_MOT_FILE_CANNOT_BE_READ_PERCENT1";
    }
    else if (eResult == TOOLCFG_CHECKSUM_ERROR)
    {
        // One text for both directions, since it speaks of the file and not of what was done with
        // it.
        pcText = "DCT_MOT_S_RECORD_FILE_INVALID_PERCENT1";
    }
    else
    {
        // The remaining results are put down to the entry that could not be loaded.
        pcText = bWritten ? "DCT_MOT_TOOL_ENTRY_NOT_LOADED_NOTHING_SAVED_PERCENT1"
                          : "DCT_MOT_TOOL_ENTRY_NOT_LOADED_NOTHING_READ_PERCENT1";
    }
    const QString sText = trShared(pcText).arg(sName);
    logInfo("TransferWidget::showFileOutcome : " + sText);
    QMessageBox::warning(this, trShared("DCT_MOT_ERROR"), sText, QMessageBox::Ok);
}

void TransferWidget::hideStatusLabels()
{
    // Cleared before the labels are hidden: hiding lblWrongTool raises the event that eventFilter
    // waits for, which would send an old reason to the message line.
    m_sRejection.clear();
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->hideDisplay();
    ui->lblWrongTool->hideDisplay();
}

void TransferWidget::logInfo(const QString& sText)
{
    emit sg_displayInfoLog(sText);
}

void TransferWidget::emitFinalState(bool bTransferEnded)
{
    // A transfer begun with no entry selected (its identification, then no entry for the
    // docked tool) ends too.
    if (!m_sToolIdentifier.isEmpty() || bTransferEnded)
    {
        emit sg_finalState();
    }
}

void TransferWidget::showStep(const QString& sMessage, const char* sLog)
{
    // First for the same reason as in hideStatusLabels: lblWrongTool is hidden below, and a new
    // step must not bring back an old rejection.
    m_sRejection.clear();
    ui->transferProgress->show();
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->display(sMessage, 0);
    ui->lblWrongTool->hideDisplay();
    logInfo(sLog);
}

void TransferWidget::showRejection(const char* sText, const char* sLog)
{
    showRejection(trShared(sText), sLog);
}

// Ends a transfer that was turned down, or a Read that found no port. Besides showing the reason
// it resets the identification flag, so the next click on Read starts with a new identification.
void TransferWidget::showRejection(const QString& sText, const char* sLog)
{
    ui->transferProgress->hide();
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->hide();
    // The strip shows the reason for its 4 s, then the message line keeps it, as the
    // other failures' reasons stay: in one place at a time.
    emit sg_hideInfoWarning();
    // Stays empty while the strip takes its new text, so a hide during display() moves nothing to
    // the message line. The new reason is set only once the strip shows it, ready for the hide
    // that ends its time.
    m_sRejection.clear();
    ui->lblWrongTool->display(sText, 3);
    m_sRejection = sText;
    m_bIdentificationStarted = false;
    m_pWaitIndicator->transferEnded();
    // endTransfer runs first, as the argument, so the buttons have their idle state before
    // listeners hear of the final state.
    emitFinalState(endTransfer());
    logInfo(sLog);
}

bool TransferWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Hands the reason from the strip to the message line when the strip's label disappears. The
    // stored text is cleared before the emit, so a further hide does not send it again. The event
    // itself is passed on, not swallowed.
    if (pWatched == ui->lblWrongTool && pEvent->type() == QEvent::Hide && !m_sRejection.isEmpty())
    {
        const QString sReason = m_sRejection;
        m_sRejection.clear();
        emit sg_displayInfoWarning(sReason, 0);
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// Only stores the id and its arguments. A transfer must send its reason before its ending signal,
// since the outcome methods look for the reason just once, when they run.
void TransferWidget::setFailureReason(QString sTextId, QStringList arguments)
{
    m_sFailureReason = sTextId;
    m_failureArguments = arguments;
}

// Gives the translated reason and forgets it, so it cannot turn up in a later outcome. Empty when
// none was given, which is the callers' cue to use their plain text. Arguments fill %1, %2 and so
// on in their order.
QString TransferWidget::takeFailureReason()
{
    QString sReason =
        m_sFailureReason.isEmpty() ? QString() : trShared(m_sFailureReason.toLatin1().constData());
    for (const QString& sArgument : qAsConst(m_failureArguments))
    {
        sReason = sReason.arg(sArgument);
    }
    m_sFailureReason.clear();
    m_failureArguments.clear();
    return sReason;
}

// For example, a read that warned of another serial number and then succeeded has no reason: the
// line is cleared and the warning shown again. Had it failed with a reason, the reason would
// replace the warning.
void TransferWidget::keepReasonShown(const QString& sReason)
{
    // The warning line holds one text: the failure's cause, else this transfer's warning.
    const QString sKept = sReason.isEmpty() ? m_sTransferWarning : sReason;
    emit sg_hideInfoWarning();
    if (!sKept.isEmpty())
    {
        emit sg_displayInfoWarning(sKept, 0);
    }
}

void TransferWidget::clearLastOutcome()
{
    // The reason of an earlier failure is not this transfer's, nor its warning.
    m_sRejection.clear();
    emit sg_hideInfoWarning();
    m_sFailureReason.clear();
    m_failureArguments.clear();
    m_sTransferWarning.clear();
}

void TransferWidget::initConnection()
{
    // Runs for each pass of a Read, so a reason left from the identification does not count
    // against the read that follows.
    m_sFailureReason.clear();
    m_failureArguments.clear();
    // Back to the busy display until transferRange gives a real maximum.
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
    // The cause, when the transfer gave one, in place of the plain failure text. It shows
    // once, in the main window's warning line, which wraps it and keeps it until the next
    // transfer's outcome; the strip gives the failure icon.
    QString sReason = takeFailureReason();
    m_sRejection.clear();
    if (bSuccess)
    {
        // The reason was already taken above, so one given on the way to a success is dropped here
        // and cannot reappear later.
        sReason.clear();
    }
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
        if (sReason.isEmpty())
        {
            ui->lblTransferMessage->display(trShared("DCT_MOT_TRANSFER_FAILED"), 3);
        }
        else
        {
            ui->lblTransferMessage->hideDisplay();
        }
    }
    ui->lblWrongTool->hideDisplay();
    m_bIdentificationStarted = false;
    m_pWaitIndicator->transferEnded();
    // The flag and the buttons are settled before the reason is shown and the final state
    // announced; the result is kept because emitFinalState needs it further down.
    const bool bTransferEnded = endTransfer();
    keepReasonShown(sReason);
    if (!sReason.isEmpty())
    {
        logInfo("TransferWidget::transferNOK : " + sReason);
    }
    emitFinalState(bTransferEnded);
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
    // Both types, and what to do, when the transfer named them.
    const QString sReason = takeFailureReason();
    showRejection(sReason.isEmpty() ? trShared("DCT_MOT_ERROR_FORBIDDEN_TOOL_TYPE_DIFFERENT") : sReason,
                  "TransferWidget::toolCompatibilityError : connected tool has not same type");
}

void TransferWidget::toolTypeError()
{
    showRejection("DCT_MOT_ERROR_TOOL_TYPE_INVALID", "TransferWidget::toolTypeError : invalid tool type");
}

void TransferWidget::toolConfigurationCorrupted()
{
    // The block whose checksum failed, with what can be done, when the read said it.
    const QString sReason = takeFailureReason();
    showRejection(sReason.isEmpty() ? trShared("DCT_MOT_ERROR_TOOL_CONFIGURATION_CORRUPTED") : sReason,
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

void TransferWidget::noDockPort()
{
    showRejection("DCT_MOT_NO_DOCK_PORT_FOUND", "TransferWidget::noDockPort : No dock port found");
}

// Asks for the end of the connection without waiting for it: as afterDockEnded shows, it may still
// be ending when this returns.
void TransferWidget::freeDock()
{
    if (OVikConfigApp* pApp = OVikConfigApp::instance())
    {
        pApp->endKNestConnection();
    }
}

// Ends a Read between its two passes, when the identification is done and no read shall follow. It
// resets the same flags as an outcome does but shows neither success nor failure.
void TransferWidget::cancelTransfer()
{
    // No read follows the identification: its connection goes.
    freeDock();
    ui->transferProgress->hide();
    hideStatusLabels();
    m_bIdentificationStarted = false;
    m_pWaitIndicator->transferEnded();
    const bool bTransferEnded = endTransfer();
    emit sg_hideInfoWarning();
    emitFinalState(bTransferEnded);
}

// Like cancelTransfer it ends a Read after its identification, but with a reason; showRejection
// resets the flags and announces the end.
void TransferWidget::newEntryRefused()
{
    // No read follows the identification: its connection goes.
    freeDock();
    showRejection("DCT_MOT_NOTHING_READ_NEW_ENTRY_NOT_STORED",
                  "TransferWidget::newEntryRefused : the tool database took no entry for the docked tool");
}

// A warning and not an ending: the transfer goes on, so neither flag is touched. The text is kept
// in m_sTransferWarning because the outcome clears the warning line, and keepReasonShown then puts
// it back if no failure reason takes its place.
void TransferWidget::toolSerialNumberIncompatible()
{
    logInfo("TransferWidget::toolSerialNumberIncompatible : the tool serial number is not compatible");
    // What happened, then what it means for the entry and for the tool it held.
    m_sTransferWarning = tr("DCT_MOT_WARNING") + " : " + tr("DCT_MOT_ERROR_TOOL_SERIAL_NUMBER_DIFFERENT") +
                         ". " + trShared("DCT_MOT_ENTRY_NOW_HOLDS_THIS_TOOLS_SERIAL_NUMBER_PERCENT1").arg(m_sToolIdentifier);
    emit sg_displayInfoWarning(m_sTransferWarning, 0);
}

// Also leaves the transfer running, but its text is not kept: once the outcome clears the line, it
// does not come back.
void TransferWidget::toolIdentifierIncompatible()
{
    logInfo("TransferWidget::toolIdentifierIncompatible : the tool identifier is not compatible");
    emit sg_displayInfoWarning(
        tr("DCT_MOT_INFORMATION") + " : " + tr("DCT_MOT_ERROR_TOOL_IDENTIFIER_ICOMPATIBLE"), 2);
}

void TransferWidget::transferRange(int iValue, int iMax)
{
    // The maximum comes first because a progress bar ignores a value outside its range. Coming
    // from the busy range of 0 to 0, a report of 128 out of 512 would otherwise be lost; in this
    // order it shows 25 percent.
    ui->transferProgress->setMaximum(iMax);
    ui->transferProgress->setValue(iValue);
}

// The image is announced under the entry selected at this moment, for transfers with the dock and
// for file actions alike.
void TransferWidget::toolBlobRead(QString sBlob)
{
    emit sg_ToolRead(m_sToolIdentifier, sBlob);
}

void TransferWidget::changeEvent(QEvent* event)
{
    // The null test guards the form, which the destructor deletes and sets to null. The base class
    // gets the event in any case.
    if (event != nullptr && event->type() == QEvent::LanguageChange && ui != nullptr)
    {
        ui->retranslateUi(this);
    }
    QWidget::changeEvent(event);
}
