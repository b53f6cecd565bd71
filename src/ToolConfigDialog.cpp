/*
 * Builds the form and runs the dialog that takes a tool's identification and, for a new tool, its
 * type. Typing and type choices end in one check that sets the hint and the OK button, and done()
 * tests the identification again before accepting. The update button asks an installed factory for
 * a reader object, wires the reader's signals to slots by name and starts it; the reader then
 * drives the progress bar, the result labels and the type selection. Each outcome wired there
 * releases the dock connection, shows its result and enables the update button again.
 */
#include "ToolConfigDialog.h"

#include "AlphaNumericValidator.h"
#include "MainWindow.h"
#include "OVikConfigApp.h"
#include "ShortFuncInfo.h"
#include "ToolListWidget.h"
#include "myLabelDisplayInfo.h"
#include "myLineEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace
{
// A function-local static is built at its first use, so a module may install its factory during
// start-up whatever the order in which static objects are built.
ToolConfigDialog::ToolReaderFactory& readerFactory()
{
    static ToolConfigDialog::ToolReaderFactory s_factory;
    return s_factory;
}

const char* const kEnterIdentification = "Enter a tool identification.";
// A key that goes through tr() where it is shown, unlike the two literal texts beside it.
const char* const kIdentifierInUse = "DCT_MOT_TOOL_IDENTIFIER_ALREADY_IN_USE";
const char* const kSelectType = "Select a tool type";

myLabelDisplayInfo* makeIconLabel(QWidget* parent, const char* objectName, const char* pixmap)
{
    auto* label = new myLabelDisplayInfo(parent);
    label->setObjectName(objectName);
    label->setFixedSize(30, 30);
    label->setPixmap(QPixmap(pixmap));
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The identification leaves its dock connection open; here no read follows it.
void letTheDockGo()
{
    if (OVikConfigApp* pApp = OVikConfigApp::instance())
    {
        pApp->endKNestConnection();
    }
}
} // namespace

void Ui_ToolConfigDialog::setupUi(QDialog* dialog)
{
    initToolListResources();
    dialog->setObjectName("ToolConfigDialog");
    dialog->resize(566, 274);
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName("verticalLayout_2");

    lbl_ID = new QLabel(dialog);
    lbl_ID->setObjectName("lbl_ID");
    verticalLayout_2->addWidget(lbl_ID);

    mylEdToolIdentification = new myLineEdit(dialog);
    mylEdToolIdentification->setObjectName("mylEdToolIdentification");
    mylEdToolIdentification->setMaxLength(14);
    verticalLayout_2->addWidget(mylEdToolIdentification);

    cBxToolsIdentifier = new QComboBox(dialog);
    cBxToolsIdentifier->setObjectName("cBxToolsIdentifier");
    verticalLayout_2->addWidget(cBxToolsIdentifier);

    lbl_Type = new QLabel(dialog);
    lbl_Type->setObjectName("lbl_Type");
    verticalLayout_2->addWidget(lbl_Type);

    _2 = new QHBoxLayout();
    _2->setObjectName("_2");
    _2->setSpacing(12);
    cBxToolType = new QComboBox(dialog);
    cBxToolType->setObjectName("cBxToolType");
    cBxToolType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _2->addWidget(cBxToolType);
    pBtnUpdate = new QPushButton(dialog);
    pBtnUpdate->setObjectName("pBtnUpdate");
    pBtnUpdate->setIcon(QIcon(":/img/icones/Telechargement-vers-pc.png"));
    pBtnUpdate->setIconSize(QSize(30, 30));
    // Its own size, at the right, also when the type list beside it is hidden.
    pBtnUpdate->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    _2->addWidget(pBtnUpdate, 0, Qt::AlignRight);
    verticalLayout_2->addLayout(_2);

    lblInfo = new QLabel(dialog);
    lblInfo->setObjectName("lblInfo");
    verticalLayout_2->addWidget(lblInfo);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName("buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout_2->addWidget(buttonBox);

    toolBtnLayout_1 = new QHBoxLayout();
    toolBtnLayout_1->setObjectName("toolBtnLayout_1");
    transferProgress = new QProgressBar(dialog);
    transferProgress->setObjectName("transferProgress");
    transferProgress->setMinimumSize(277, 33);
    toolBtnLayout_1->addWidget(transferProgress);
    lblTransferDone = makeIconLabel(dialog, "lblTransferDone", ":/img/icones/ok.png");
    toolBtnLayout_1->addWidget(lblTransferDone);
    lblTransferFailed = makeIconLabel(dialog, "lblTransferFailed", ":/img/icones/erroricon.png");
    toolBtnLayout_1->addWidget(lblTransferFailed);
    lblWrongTool = new myLabelDisplayInfo(dialog);
    lblWrongTool->setObjectName("lblWrongTool");
    lblWrongTool->setMinimumHeight(30);
    lblWrongTool->setAlignment(Qt::AlignCenter);
    // A long outcome text takes more lines, not a wider dialog.
    lblWrongTool->setWordWrap(true);
    toolBtnLayout_1->addWidget(lblWrongTool);
    verticalLayout_2->addLayout(toolBtnLayout_1);

    widgetContainer = new QWidget(dialog);
    widgetContainer->setObjectName("widgetContainer");
    widgetContainer->setMinimumSize(544, 29);
    verticalLayout = new QVBoxLayout(widgetContainer);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(2, 2, 2, 2);
    lblTransferMessage = new myLabelDisplayInfo(widgetContainer);
    lblTransferMessage->setObjectName("lblTransferMessage");
    lblTransferMessage->setAlignment(Qt::AlignCenter);
    lblTransferMessage->setWordWrap(true);
    verticalLayout->addWidget(lblTransferMessage);
    verticalLayout_2->addWidget(widgetContainer);

    // accept() and reject() both go through done(), whose override can keep the dialog open.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    retranslateUi(dialog);
}

// These keys are looked up in the ToolConfigDialog context, while the read results set later use
// QObject::tr() and so the QObject context. A key moved between the two needs its translation in
// the other context.
void Ui_ToolConfigDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ToolConfigDialog", "DCT_MOT_NEW_TOOL"));
    lbl_ID->setText(QCoreApplication::translate("ToolConfigDialog", "DCT_MOT_TOOL_IDENTIFICATION"));
    lbl_Type->setText(QCoreApplication::translate("ToolConfigDialog", "DCT_MOT_TOOL_TYPE"));
    pBtnUpdate->setText(QCoreApplication::translate("ToolConfigDialog", "DCT_MOT_UPDATE"));
    lblWrongTool->setText(QCoreApplication::translate("ToolConfigDialog", "DCT_MOT_ERROR"));
    lblWrongTool->setProperty("lblType",
                              QCoreApplication::translate("ToolConfigDialog", "InfoFailedLabelText"));
}

QPushButton* Ui_ToolConfigDialog::okButton() const
{
    return buttonBox->button(QDialogButtonBox::Ok);
}

void Ui_ToolConfigDialog::hideTransferDisplay()
{
    transferProgress->hide();
    lblTransferDone->hideDisplay();
    lblTransferFailed->hideDisplay();
    lblTransferMessage->hideDisplay();
    lblWrongTool->hideDisplay();
}

// The list is copied: the identifiers that count as in use are those known when the dialog was
// built.
ToolConfigDialog::ToolConfigDialog(bool bNewTool, const QStringList& lstToolIds, QWidget* parent)
    : QDialog(parent), ui(new Ui_ToolConfigDialog), m_lstToolIds(lstToolIds), m_bNewTool(bNewTool)
{
    ui->setupUi(this);
    initDialog();
}

// Frees only the struct of pointers; the widgets are children of the dialog and are deleted by Qt
// with it.
ToolConfigDialog::~ToolConfigDialog()
{
    delete ui;
}

// Serves dialogs already open as well, since the factory is looked up at each click on the update
// button. An empty function leaves that button without a reader.
void ToolConfigDialog::setToolReaderFactory(ToolReaderFactory factory)
{
    readerFactory() = std::move(factory);
}

const ToolConfigDialog::ToolReaderFactory& ToolConfigDialog::toolReaderFactory()
{
    return readerFactory();
}

// The type list is filled and its selection taken away, and the field emptied, before their change
// signals are connected, so none of these steps runs the check. The OK button is therefore
// switched off by hand here.
void ToolConfigDialog::initDialog()
{
    ui->cBxToolsIdentifier->hide();
    ui->hideTransferDisplay();
    ui->pBtnUpdate->setEnabled(false);

    OVikConfigApp* app = OVikConfigApp::instance();
    MainWindow* mainWindow = app != nullptr ? app->mainWindow() : nullptr;
    if (mainWindow != nullptr)
    {
        connect(this, &ToolConfigDialog::sg_displayInfoWarning, mainWindow,
                &MainWindow::sg_DisplayInfoWarning);
        connect(this, &ToolConfigDialog::sg_hideInfoWarning, mainWindow, &MainWindow::sg_HideInfoWarning);
    }

    ui->lblInfo->setText(kEnterIdentification);

    if (app != nullptr)
    {
        app->getToolTypeLoader()->fillComboBox(ui->cBxToolType, 0);
    }
    else
    {
        reportAssert("src/toolconfigdialog: the application object is not OVikConfigApp", __FILE__, __LINE__);
    }
    // At index -1 currentText() is empty, which is how the check knows that a new tool still lacks
    // a type.
    ui->cBxToolType->setCurrentIndex(-1);
    ui->cBxToolType->setEnabled(m_bNewTool);
    if (!m_bNewTool)
    {
        ui->cBxToolType->hide();
        ui->lbl_Type->hide();
    }

    ui->mylEdToolIdentification->setValidator(new AlphaNumericValidator(ui->mylEdToolIdentification, true));
    ui->mylEdToolIdentification->clear();
    ui->okButton()->setEnabled(false);

    connect(ui->mylEdToolIdentification, &QLineEdit::textChanged, this,
            &ToolConfigDialog::onIdentificationChanged);
    // textActivated comes from a choice of the user, not from setCurrentIndex(); setType() runs
    // the check itself for that reason.
    connect(ui->cBxToolType, &QComboBox::textActivated, this, &ToolConfigDialog::onInitType);
    connect(ui->pBtnUpdate, &QPushButton::clicked, this, &ToolConfigDialog::initUpdate);
    if (mainWindow != nullptr)
    {
        connect(mainWindow, &MainWindow::sg_comPortSet, this, &ToolConfigDialog::onComSet);
        ui->pBtnUpdate->setEnabled(!mainWindow->getComPort().isEmpty());
    }
}

QString ToolConfigDialog::getToolIdentification() const
{
    qDebug() << "ToolListWidget::getModel()";
    return ui->mylEdToolIdentification->text();
}

QString ToolConfigDialog::getToolType() const
{
    qDebug() << "ToolListWidget::getModel()";
    return ui->cBxToolType->currentText();
}

// The first condition that fails gives the hint: no text, then a name in use, then, for a new tool
// only, no type. If none fails, the hint is emptied and OK enabled. With "T1" in the list, "T1" is
// refused and "t1" passes, as case counts.
void ToolConfigDialog::onIdentificationChanged(QString stext)
{
    QString sInfo;
    bool bOk = false;
    if (stext.isEmpty())
    {
        sInfo = kEnterIdentification;
    }
    else if (m_lstToolIds.contains(stext, Qt::CaseSensitive))
    {
        sInfo = QObject::tr(kIdentifierInUse);
    }
    else if (m_bNewTool && ui->cBxToolType->currentText().isEmpty())
    {
        sInfo = kSelectType;
    }
    else
    {
        bOk = true;
    }
    ui->lblInfo->setText(sInfo);
    ui->okButton()->setEnabled(bOk);
}

void ToolConfigDialog::onInitType(QString sText)
{
    qDebug() << "ToolListWidget::onIdentificationChanged()" << sText;
    if (sText.isEmpty())
    {
        ui->lblInfo->setText(kSelectType);
        ui->okButton()->setEnabled(false);
        return;
    }
    ui->lblInfo->clear();
    onIdentificationChanged(ui->mylEdToolIdentification->text());
}

// Selects the entry whose data is the given text or the path the loader has for it. Without a
// match the present selection stays. The check runs in both cases, since the type may have been
// what OK was waiting for.
void ToolConfigDialog::setType(QString sText)
{
    // The reader reports the type's name; the entries hold the type's file path.
    OVikConfigApp* app = OVikConfigApp::instance();
    const QString sPath =
        app != nullptr && !sText.isEmpty() ? app->getToolTypeLoader()->getToolFilePath(sText) : QString();
    for (int i = 0; i < ui->cBxToolType->count(); ++i)
    {
        const QString sData = ui->cBxToolType->itemData(i, Qt::UserRole).toString();
        // An empty path takes no part in the comparison, otherwise a type without a path would
        // match the first entry without data.
        if (sData == sText || (!sPath.isEmpty() && sData == sPath))
        {
            ui->cBxToolType->setCurrentIndex(i);
            break;
        }
    }
    onIdentificationChanged(ui->mylEdToolIdentification->text());
}

// A refusal returns without calling QDialog::done(), so the dialog stays open with the reason
// shown. Any result other than Accepted passes straight through, so Cancel works with an empty
// field too.
void ToolConfigDialog::done(int r)
{
    if (r == QDialog::Accepted)
    {
        const QString sId = ui->mylEdToolIdentification->text();
        if (sId.isEmpty())
        {
            ui->lblInfo->setText(kEnterIdentification);
            return;
        }
        if (m_lstToolIds.contains(sId, Qt::CaseSensitive))
        {
            ui->lblInfo->setText(QObject::tr(kIdentifierInUse));
            return;
        }
    }
    QDialog::done(r);
}

void ToolConfigDialog::onComSet(QString sComPort)
{
    ui->pBtnUpdate->setEnabled(!sComPort.isEmpty());
}

void ToolConfigDialog::updateBtnState(bool bEnable)
{
    ui->pBtnUpdate->setEnabled(bEnable);
}

// The maximum goes first because QProgressBar drops a value outside its range: with an old maximum
// of 100, setting 150 of 200 in the other order would lose the 150.
void ToolConfigDialog::transferRange(int iValue, int iMax)
{
    ui->transferProgress->setMaximum(iMax);
    ui->transferProgress->setValue(iValue);
}

// Starts one identification of the docked tool. The dialog keeps no pointer to the reader, which
// deletes itself through the connections made here. Its class is known only by its meta-object,
// hence the connections by signal and slot name.
void ToolConfigDialog::initUpdate()
{
    OVikConfigApp* app = OVikConfigApp::instance();
    MainWindow* mainWindow = app != nullptr ? app->mainWindow() : nullptr;
    const QString sPort = mainWindow != nullptr ? mainWindow->getComPort() : QString();
    qDebug() << QString("ToolConfigDialog::initUpdate() ") + sPort;

    // The factory is tested before the call, because calling an empty std::function throws.
    QObject* reader = readerFactory() ? readerFactory()(sPort) : nullptr;
    if (reader == nullptr)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": no tool identification available";
        return;
    }
    connect(reader, SIGNAL(sg_initConnection()), this, SLOT(initConnection()));
    connect(reader, SIGNAL(sg_noToolConnected()), this, SLOT(noToolConnected()));
    connect(reader, SIGNAL(sg_portAlreadyUsed()), this, SLOT(portAlreadyUsed()));
    // This signal is optional, so the meta-object is asked first; connecting to a signal that does
    // not exist only yields a run-time warning.
    if (reader->metaObject()->indexOfSignal("sg_failureReason(QString)") >= 0)
    {
        connect(reader, SIGNAL(sg_failureReason(QString)), this, SLOT(setFailureReason(QString)));
    }
    connect(reader, SIGNAL(sg_transferError()), this, SLOT(transferNOK()));
    connect(reader, SIGNAL(sg_transferFinished()), this, SLOT(transferOK()));
    connect(reader, SIGNAL(sg_toolTypeChanged(QString)), this, SLOT(setType(QString)));
    // A docked tool whose type code no tool type has is told as a tool type error.
    const bool bTellsUnknownType = reader->metaObject()->indexOfSignal("sg_typeInvalid()") >= 0;
    if (bTellsUnknownType)
    {
        connect(reader, SIGNAL(sg_typeInvalid()), this, SLOT(toolTypeError()));
        connect(reader, SIGNAL(sg_typeInvalid()), reader, SLOT(deleteLater()));
    }
    // deleteLater() rather than delete, since the reader is still inside its own emission when one
    // of these endings arrives.
    for (const char* ending : {SIGNAL(sg_transferFinished()), SIGNAL(sg_transferError()),
                               SIGNAL(sg_noToolConnected()), SIGNAL(sg_portAlreadyUsed())})
    {
        connect(reader, ending, reader, SLOT(deleteLater()));
    }
    ui->pBtnUpdate->setEnabled(false);
    // A direct call: start() runs before invokeMethod() returns, and what it emits meanwhile
    // already reaches the slots, so each connection must stand by now. The button is switched off
    // before the call too, because an outcome arriving during it switches the button on again.
    QMetaObject::invokeMethod(reader, "start", Qt::DirectConnection);
}

void ToolConfigDialog::initConnection()
{
    // The range 0 to 0 turns the bar into a busy indicator until transferRange() gives it a
    // maximum.
    ui->transferProgress->setRange(0, 0);
    ui->transferProgress->show();
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->display(QObject::tr("DCT_MOT_CONNECTION_TO_TOOL"), 0);
    ui->lblWrongTool->hideDisplay();
    emit sg_displayInfoLog("ReadToolWidget::initConnection : initialization of the connection");
}

// Leaves the range alone, so after initConnection() the bar keeps showing "busy" until the first
// transferRange().
void ToolConfigDialog::startTransferRead()
{
    ui->transferProgress->setValue(0);
    ui->transferProgress->show();
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->display(QObject::tr("DCT_MOT_TRANSFER_FROM_TOOL"), 0);
    ui->lblWrongTool->hideDisplay();
    emit sg_displayInfoLog("ReadToolWidget::startTransfer : transfer start");
}

// Of the numbers this class gives to display(), 0 goes with a running step, 2 with this outcome
// and 3 with the failures.
void ToolConfigDialog::transferOK()
{
    letTheDockGo();
    ui->transferProgress->hide();
    ui->lblTransferDone->display(QString(), 2);
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->display(QObject::tr("DCT_MOT_TRANSFER_DONE"), 2);
    ui->lblWrongTool->hideDisplay();
    ui->pBtnUpdate->setEnabled(true);
    emit sg_hideInfoWarning();
    emit sg_finalState();
    emit sg_displayInfoLog("ReadToolWidget::transferOK : transfer success");
}

// Has to arrive before the failure itself, because transferNOK() reads the key and clears it.
void ToolConfigDialog::setFailureReason(QString sTextId)
{
    m_sFailureReason = sTextId;
}

void ToolConfigDialog::transferNOK()
{
    letTheDockGo();
    // The byte array made by toLatin1() lives until the end of this statement, long enough for
    // tr(); its pointer must not be kept in a variable for later use.
    const QString sText = QObject::tr(
        m_sFailureReason.isEmpty() ? "DCT_MOT_TRANSFER_FAILED" : m_sFailureReason.toLatin1().constData());
    // Without this, a later failure that gives no reason would show the old one instead of the
    // general text.
    m_sFailureReason.clear();
    ui->transferProgress->hide();
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->display(QString(), 3);
    ui->lblTransferMessage->display(sText, 3);
    ui->lblWrongTool->hideDisplay();
    ui->pBtnUpdate->setEnabled(true);
    emit sg_hideInfoWarning();
    emit sg_finalState();
    emit sg_displayInfoLog("ReadToolWidget::transferNOK : transfer Error!");
}

// Common end for outcomes told by one text in place of the bar, the icons and the message. Unlike
// transferOK() and transferNOK() it emits no sg_hideInfoWarning(), so a warning in the main window
// stays.
void ToolConfigDialog::showWrongTool(const char* sTextId, const QString& sLog)
{
    letTheDockGo();
    ui->transferProgress->hide();
    ui->lblTransferDone->hideDisplay();
    ui->lblTransferFailed->hideDisplay();
    ui->lblTransferMessage->hideDisplay();
    ui->lblWrongTool->display(QObject::tr(sTextId), 3);
    ui->pBtnUpdate->setEnabled(true);
    emit sg_finalState();
    emit sg_displayInfoLog(sLog);
}

void ToolConfigDialog::noToolConnected()
{
    showWrongTool("DCT_MOT_ERROR_NO_TOOL_CONNECTED", "ReadToolWidget::noToolConnected : No tool connected");
}

void ToolConfigDialog::portAlreadyUsed()
{
    showWrongTool("DCT_MOT_PORT_ALREADY_USED",
                  "ReadToolWidget::portAlreadyUsed : The port selected is already in use");
}

void ToolConfigDialog::toolCompatibilityError()
{
    showWrongTool("DCT_MOT_ERROR_FORBIDDEN_TOOL_TYPE_DIFFERENT",
                  "ReadToolWidget::toolCompatibilityError : connected tool has not same type");
}

void ToolConfigDialog::toolTypeError()
{
    showWrongTool("DCT_MOT_ERROR_TOOL_TYPE_INVALID", "ReadToolWidget::toolTypeError : invalid tool type");
}

void ToolConfigDialog::toolConfigurationCorrupted()
{
    showWrongTool("DCT_MOT_ERROR_TOOL_CONFIGURATION_CORRUPTED",
                  "ReadToolWidget::toolConfigurationCorrupted : the table is corrupted");
}

// Leaves the read display as it is and sends the text, title and message joined by " : ", to the
// main window. If the dialog was built without a main window, initDialog() made no connection to
// it for this signal.
void ToolConfigDialog::warnThroughMainWindow(const char* sTitleId, const char* sTextId, int iKind,
                                             const QString& sLog)
{
    emit sg_displayInfoLog(sLog);
    const QString sText = tr(sTitleId) + " : " + tr(sTextId);
    ui->pBtnUpdate->setEnabled(true);
    emit sg_displayInfoWarning(sText, iKind);
}

void ToolConfigDialog::toolIdentifierIncompatible()
{
    warnThroughMainWindow(
        "DCT_MOT_INFORMATION", "DCT_MOT_ERROR_TOOL_IDENTIFIER_ICOMPATIBLE", 2,
        "ReadToolWidget::toolIdentifierIncompatible : the tool identifier is not compatible");
}

void ToolConfigDialog::toolSerialNumberIncompatible()
{
    warnThroughMainWindow(
        "DCT_MOT_WARNING", "DCT_MOT_ERROR_TOOL_SERIAL_NUMBER_DIFFERENT", 0,
        "ReadToolWidget::toolSerialNumberIncompatible : the tool serial number is not compatible");
}
