/*
 * Keeps one tool model, shared by the frame and its pages, in step with the database and the undo
 * stack. Selecting a tool loads its stored document into the model; an edit changes the model,
 * which is then stored as a whole document through an undo command. Undo and redo return through
 * the command or the stack's index and reload what is shown. Tabs come and go by id, with a sorted
 * list linking tab position and id. One flag stops saves while fields are filled, another marks an
 * edit the database did not take and keeps Write off meanwhile.
 */
#include "ToolConfigurationWidget.h"

#include "AllowedCharValidator.h"
#include "AlphaNumericValidator.h"
#include "CmdUndoOvikConfig.h"
#include "LocalAccessLevel.h"
#include "OVikConfigApp.h"
#include "OvikConfigPage.h"
#include "OvikPSetWidget.h"
#include "OvikToolAccessoriesWidget.h"
#include "OvikToolMaintenanceWidget.h"
#include "OvikToolWidget.h"
#include "OvikUndoStack.h"
#include "OvikUtils.h"
#include "ShortFuncInfo.h"
#include "ToolDatabase.h"
#include "ToolTypeLoader.h"
#include "ToolWriteChanges.h"
#include "WirelessWidget.h"
#include "myComboBox.h"
#include "myLineEdit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDomDocument>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace
{
// With no AM/PM part in the format, hh counts from 00 to 23.
const char* const kDateFormat = "dd/MM/yy - hh:mm:ss";
// A message-bar display type without a hide delay.
const int kShownUntilHidden = 0;
// An error the message bar shows for 4 s.
const int kShownForSeconds = 3;
const char* const kDocumentName = "Tool_Configuration_Doc";
// Saving creates the root element under this name and loading looks for it, so a new name would
// make the documents already stored unreadable.
const char* const kRootName = "Configuration";
// The right that guards the frame's Wi-Fi controls.
const int kToolConfigurationRight = 8;
} // namespace

// The frame's form.
class Ui_ToolConfigurationWidget
{
public:
    QVBoxLayout* mainLayout = nullptr;
    QFrame* frameContainer = nullptr;
    QFrame* frameContainer2 = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QLabel* lblToolIdent = nullptr;
    myLineEdit* mylEdtToolIdent = nullptr;
    QLabel* lblToolComment = nullptr;
    myLineEdit* mylEdtToolComment = nullptr;
    QLabel* lblToolType = nullptr;
    myComboBox* mycboToolType = nullptr;
    QTabWidget* tabWidget = nullptr;
    // The five pages outlive their tabs: removeTab() takes a page out of the tab widget without
    // deleting it, so it can be inserted again.
    QWidget* tabOvikTool = nullptr;
    QWidget* tabOvikPSet = nullptr;
    QWidget* tabOvikToolAccessory = nullptr;
    QWidget* tabOvikToolMaintenance = nullptr;
    QWidget* tabOvikToolWifi = nullptr;
    QLabel* lblLastModificationDate = nullptr;
    QLabel* lblDate = nullptr;

    // The order of the makeTab() calls fixes the positions behind TabPsetIndex and TabWifiIndex,
    // and initTabs() lists the pages in the same order. Change them together.
    void setupUi(QWidget* form)
    {
        form->setObjectName("ToolConfigurationWidget");
        mainLayout = new QVBoxLayout(form);
        mainLayout->setContentsMargins(0, 0, 0, 0);

        scrollArea = new QScrollArea(form);
        scrollArea->setObjectName("scrollArea");
        scrollArea->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName("scrollAreaWidgetContents");
        scrollAreaWidgetContents->setProperty("widgetType", "background");
        // In the scroll area before it is filled: a filled page given to it later is
        // sized and styled once outside it and once more inside.
        scrollArea->setWidget(scrollAreaWidgetContents);
        auto* contentsLayout = new QVBoxLayout(scrollAreaWidgetContents);

        frameContainer = new QFrame(scrollAreaWidgetContents);
        frameContainer->setObjectName("frameContainer");
        frameContainer->setProperty("frameType", "Window");
        auto* identLayout = new QGridLayout(frameContainer);
        lblToolIdent = new QLabel(frameContainer);
        lblToolIdent->setObjectName("lblToolIdent");
        mylEdtToolIdent = new myLineEdit(frameContainer);
        mylEdtToolIdent->setObjectName("mylEdtToolIdent");
        mylEdtToolIdent->setMaxLength(14);
        lblToolComment = new QLabel(frameContainer);
        lblToolComment->setObjectName("lblToolComment");
        mylEdtToolComment = new myLineEdit(frameContainer);
        mylEdtToolComment->setObjectName("mylEdtToolComment");
        mylEdtToolComment->setMaxLength(300);
        lblToolType = new QLabel(frameContainer);
        lblToolType->setObjectName("lblToolType");
        mycboToolType = new myComboBox(frameContainer);
        mycboToolType->setObjectName("mycboToolType");
        mycboToolType->setFixedWidth(300);
        identLayout->addWidget(lblToolIdent, 0, 0);
        identLayout->addWidget(mylEdtToolIdent, 0, 1);
        identLayout->addWidget(lblToolComment, 1, 0);
        identLayout->addWidget(mylEdtToolComment, 1, 1);
        identLayout->addWidget(lblToolType, 2, 0);
        identLayout->addWidget(mycboToolType, 2, 1);
        contentsLayout->addWidget(frameContainer);

        frameContainer2 = new QFrame(scrollAreaWidgetContents);
        frameContainer2->setObjectName("frameContainer2");
        frameContainer2->setProperty("frameType", "Window");
        auto* tabLayout = new QVBoxLayout(frameContainer2);
        tabWidget = new QTabWidget(frameContainer2);
        tabWidget->setObjectName("tabWidget");
        // The grid made here is what placePage() and initWifiTab() later cast the page's layout
        // to. The titles stay empty until retranslateTexts() sets them.
        auto makeTab = [this](const char* name)
        {
            auto* page = new QWidget();
            page->setObjectName(name);
            // The page placed there has margins of its own.
            (new QGridLayout(page))->setContentsMargins(0, 0, 0, 0);
            tabWidget->addTab(page, QString());
            return page;
        };
        tabOvikTool = makeTab("tabOvikTool");
        tabOvikPSet = makeTab("tabOvikPSet");
        tabOvikToolAccessory = makeTab("tabOvikToolAccessory");
        tabOvikToolMaintenance = makeTab("tabOvikToolMaintenance");
        tabOvikToolWifi = makeTab("tabOvikToolWifi");
        tabLayout->addWidget(tabWidget);
        contentsLayout->addWidget(frameContainer2);

        auto* dateLayout = new QHBoxLayout();
        lblLastModificationDate = new QLabel(scrollAreaWidgetContents);
        lblLastModificationDate->setObjectName("lblLastModificationDate");
        QFont italic = lblLastModificationDate->font();
        italic.setItalic(true);
        lblLastModificationDate->setFont(italic);
        lblLastModificationDate->setProperty("lblType", "italic");
        lblDate = new QLabel(scrollAreaWidgetContents);
        lblDate->setObjectName("lblDate");
        lblDate->setProperty("lblType", "italic");
        lblDate->setText("DD/MM/YYYY");
        dateLayout->addWidget(lblLastModificationDate);
        dateLayout->addWidget(lblDate);
        dateLayout->addStretch();
        contentsLayout->addLayout(dateLayout);

        mainLayout->addWidget(scrollArea);

        // The form opens on the PSet tab, where it ends once the tabs that a start does not
        // show are taken out: no other page is shown (and styled) on the way.
        tabWidget->setCurrentIndex(TabPsetIndex);
        retranslateUi(form);
    }

    // Covers the window title and the labels only. The tab titles depend on which tabs are
    // present, so the frame sets them in retranslateTexts().
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle("Form");
        lblToolIdent->setText(
            QCoreApplication::translate("ToolConfigurationWidget", "DCT_MOT_TOOL_IDENTIFICATION"));
        lblToolComment->setText(
            QCoreApplication::translate("ToolConfigurationWidget", "DCT_MOT_TOOL_COMMENT"));
        lblToolType->setText(QCoreApplication::translate("ToolConfigurationWidget", "DCT_MOT_TOOL_TYPE"));
        lblLastModificationDate->setText(
            QCoreApplication::translate("ToolConfigurationWidget", "DCT_MOT_LAST_MODIFICATION_DATE"));
    }

    // Both positions hold for the form as built, with all five tabs present. After that,
    // m_vecShownTabs tells which page stands where.
    static const int TabPsetIndex = 1;
    static const int TabWifiIndex = 4;
};

// The steps build on each other: initTabs() fills the tables that hideTab(), showTab() and
// placePage() index by tab id, so no tab may change and no page may be made before it.
ToolConfigurationWidget::ToolConfigurationWidget(QWidget* parent, PageCreation eCreation)
    : QWidget(parent), m_ui(new Ui_ToolConfigurationWidget)
{
    m_ui->setupUi(this);
    if (QCoreApplication* pApp = QCoreApplication::instance())
    {
        // Filtering at the application object lets eventFilter() count the input to all its
        // windows, which is how one edit is told from the next.
        pApp->installEventFilter(this);
    }
    createAccessLevel();
    initDlg();
    initTabs();
    // Shown once a tool is connected or its version is known; out of the tab widget before
    // their pages are made, which is cheaper than taking out a filled page.
    hideTab(TAB_ACCESSORY);
    // Both tabs stand to the right of the one in view, so the current index stays as it is and
    // onCurrentTabChanged(), which would make the other pages, does not run.
    hideTab(TAB_MAINTENANCE);

    if (eCreation == PageCreation::AllAtOnce)
    {
        makeRemainingPages();
    }
    else
    {
        // The page in view; the others wait until asked for or first needed.
        makePSetPage();
    }
    connect(this, SIGNAL(sg_toolVersionRead(QString)), this, SLOT(onToolVersionRead(QString)));
    if (OVikConfigApp* pApp = OVikConfigApp::instance())
    {
        connect(pApp, SIGNAL(sg_toolConnected(bool)), this, SLOT(toolConnected(bool)));
    }
    // The Wi-Fi page is made on first use; until then the frame keeps what it would be told.
    connect(this, &ToolConfigurationWidget::sg_comPortSet, this,
            [this](QString sPort) { m_sWifiPortName = sPort; });
    connect(this, &ToolConfigurationWidget::sg_wifiCardEnabled, this,
            [this](bool bEnabled) { m_bWifiPageEnabled = bEnabled; });
    connect(m_ui->mycboToolType, SIGNAL(currentIndexChanged(QString)), this,
            SLOT(onToolTypeChanged(QString)));
    // Rights are applied at once, not only when they change.
    onAccessLevelRightsChange();
}

// Makes only the pages whose pointer is still null, so it can be called wherever all of them are
// needed without making or connecting one twice. The Wi-Fi page is left to getWifiWidget().
void ToolConfigurationWidget::makeRemainingPages()
{
    const std::pair<int, void (ToolConfigurationWidget::*)()> makers[] = {
        {TAB_TOOL, &ToolConfigurationWidget::makeToolPage},
        {TAB_PSET, &ToolConfigurationWidget::makePSetPage},
        {TAB_ACCESSORY, &ToolConfigurationWidget::makeAccessoryPage},
        {TAB_MAINTENANCE, &ToolConfigurationWidget::makeMaintenancePage}};
    for (const auto& maker : makers)
    {
        if (m_apPages[maker.first] == nullptr)
        {
            (this->*maker.second)();
        }
    }
}

// Like the other pages made here, this one gets the address of m_tool and no copy. The model must
// stay at that address, which is why loading copies into it.
void ToolConfigurationWidget::makeToolPage()
{
    auto* pToolPage = new OvikToolWidget(&m_tool, m_ui->tabOvikTool);
    placePage(TAB_TOOL, pToolPage, "wdgOvikTool", SIGNAL(refreshToolTab()));
    connect(this, SIGNAL(sg_toolTypeChanged()), pToolPage, SLOT(initMinAndMax()));
    connect(pToolPage, &OvikToolWidget::sg_RunReverseAngleValueChanged, this,
            [this](int iValue)
            {
                // A page that answers the relayed angle with an update of its own would start a
                // second save; onConfigurationUpdated() returns early while this flag is set. The
                // rollback resets it when the lambda ends.
                const QScopedValueRollback<bool> relaying(m_bRelayingAngle, true);
                emit sg_RunReverseAngleValueChanged(iValue);
            });
}

void ToolConfigurationWidget::makePSetPage()
{
    auto* pPSetPage = new OvikPSetWidget(&m_tool, m_ui->tabOvikPSet);
    placePage(TAB_PSET, pPSetPage, "wdgOvikPset", SIGNAL(refreshPSetTab()));
    connect(this, SIGNAL(sg_toolTypeChanged()), pPSetPage, SLOT(initMinAndMax()));
    connect(this, SIGNAL(sg_RunReverseAngleValueChanged(int)), pPSetPage, SLOT(onRunReverseAngleChange(int)));
}

void ToolConfigurationWidget::makeAccessoryPage()
{
    auto* pAccessoryPage = new OvikToolAccessoriesWidget(&m_tool, m_ui->tabOvikToolAccessory);
    // Has to come before the connections below: it ties the page's update signal to the save, and
    // slots run in the order of their connection, so the refreshes follow the storing.
    placePage(TAB_ACCESSORY, pAccessoryPage, "wdgOvikToolAccessory", SIGNAL(refreshToolAccessoryTab()));
    // The accessory and its ratio change the speeds and ranges the tool and PSet pages
    // show: once stored, those pages show them too.
    connect(pAccessoryPage, SIGNAL(sg_configurationUpdated(QString)), this, SIGNAL(refreshToolTab()));
    connect(pAccessoryPage, SIGNAL(sg_configurationUpdated(QString)), this, SIGNAL(refreshPSetTab()));
}

void ToolConfigurationWidget::makeMaintenancePage()
{
    auto* pMaintenancePage = new OvikToolMaintenanceWidget(&m_tool, m_ui->tabOvikToolMaintenance);
    placePage(TAB_MAINTENANCE, pMaintenancePage, "wdgOvikToolMaintenance",
              SIGNAL(refreshToolMaintenanceTab()));
    connect(m_ui->mycboToolType, SIGNAL(currentIndexChanged(QString)), pMaintenancePage,
            SLOT(updateMaxCycle(QString)));
    connect(pMaintenancePage, SIGNAL(sg_updatePartial(Enum_TransferType, QVariant)), this,
            SIGNAL(sg_updatePartial(Enum_TransferType, QVariant)));
}

ToolConfigurationWidget::~ToolConfigurationWidget() = default;

// The first call makes the page, and the other pages with it. Code that only wants to update an
// existing Wi-Fi page tests m_pWifiWidget instead, as updateWifiToolInfo() does.
WirelessWidget* ToolConfigurationWidget::getWifiWidget()
{
    if (m_pWifiWidget == nullptr)
    {
        // The pages before it first, so that each signal reaches the pages in tab order.
        makeRemainingPages();
        initWifiTab();
    }
    return m_pWifiWidget;
}

// Runs once, from getWifiWidget(). The page is built, fitted into its tab and connected first, and
// only then told the port, the card state, the rights and the tool.
void ToolConfigurationWidget::initWifiTab()
{
    // Made in the tab page it goes to: a page built without a parent and moved there
    // afterwards has every child styled twice.
    m_pWifiWidget = new WirelessWidgetODIN(m_ui->tabOvikToolWifi, nullptr, ODIN, QString(), QString());
    m_pWifiWidget->setToolKind2();
    m_pWifiWidget->setObjectName("m_wdgWifi");
    // The frame scrolls its pages itself: the page's own scroll area would be a small one
    // inside it, so its contents take the area's place in the page.
    if (auto* pOwnArea = m_pWifiWidget->findChild<QScrollArea*>("scrollAreaWifi"))
    {
        // takeWidget() ends the area's ownership of the contents, which would otherwise be deleted
        // with it. replaceWidget() returns the old layout item, and that belongs to the caller,
        // hence the delete.
        QWidget* pContents = pOwnArea->takeWidget();
        delete m_pWifiWidget->layout()->replaceWidget(pOwnArea, pContents);
        delete pOwnArea;
    }
    qobject_cast<QGridLayout*>(m_ui->tabOvikToolWifi->layout())->addWidget(m_pWifiWidget, 0, 0);
    QMap<int, QVariant> options{{2, 1}, {6, true}, {7, false}, {8, true}, {11, true}};
    m_pWifiWidget->setWifiOptions(options);
    m_pWifiWidget->setControllerIpAddressVisible(false);
    m_pWifiWidget->setProtocolVisible(false);
    m_pWifiWidget->setConfigOverAirVisible(false);
    m_pWifiWidget->setDataRateVisible(false);
    m_pWifiWidget->setLinkAdaptationVisible(false);
    m_pWifiWidget->setATSVisible(false);
    m_pWifiWidget->setParamFilePathVisible(false);
    m_pWifiWidget->setCommunicationVisible(false);
    m_pWifiWidget->setClearAndFactoryResetVisible(false);
    m_pWifiWidget->setEnabled(false);
    connect(this, SIGNAL(sg_ToolSelected(QString)), m_pWifiWidget, SLOT(clearWifiParam()));
    connect(this, SIGNAL(sg_comPortSet(QString)), m_pWifiWidget, SLOT(SetPortName(QString)));
    connect(this, SIGNAL(sg_wifiCardEnabled(bool)), m_pWifiWidget, SLOT(onWifiCardDetected(bool)));
    connect(m_pWifiWidget, SIGNAL(sg_readStarted()), this, SIGNAL(sg_readStarted()));
    connect(m_pWifiWidget, SIGNAL(sg_writeStarted()), this, SIGNAL(sg_writeStarted()));
    connect(m_pWifiWidget, SIGNAL(sg_finished()), this, SIGNAL(sg_finished()));
    // What the page would have been told had it been there from the start.
    if (!m_sWifiPortName.isNull())
    {
        // Reached also for a name signalled as an empty text; only a null string, as before the
        // first signal, is skipped.
        m_pWifiWidget->SetPortName(m_sWifiPortName);
    }
    m_pWifiWidget->onWifiCardDetected(m_bWifiPageEnabled);
    // The rights were last applied while this page did not exist, so its two guarded controls are
    // set now.
    onAccessLevelRightsChange();
    updateWifiToolInfo();
}

void ToolConfigurationWidget::updateWifiToolInfo()
{
    if (m_pWifiWidget == nullptr)
    {
        return;
    }
    // Matches " - " followed by three groups of two to four digits, each with a space, and one or
    // two closing digits. "Model - 1234 56 78 90" becomes "Model". The cut is made in a copy, so
    // the type in the model keeps its number.
    static const QRegularExpression number("( - ){1}((\\d{2,4} ){3}(\\d{1,2}){1})");
    QString sType = m_tool.Tool_type;
    sType.remove(number);
    m_pWifiWidget->setToolInfo(sType, m_tool.Tool_serial_number);
}

void ToolConfigurationWidget::createAccessLevel()
{
    LocalAccessLevel* pAccessLevel = LocalAccessLevel::Instance();
    if (pAccessLevel == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "LocalAccessLevel is null.";
        return;
    }
    connect(pAccessLevel, SIGNAL(sg_statusBarUpdateText(int, QString)), this,
            SLOT(updateAccessLevel(int, QString)));
    connect(pAccessLevel, SIGNAL(sg_accessLevelRightsChange()), this, SLOT(onAccessLevelRightsChange()));
}

// Prepares the frame's own fields and their connections. While the flag is set,
// saveConfiguration() and LineEditEditingFinished() return at once, so a signal raised here is not
// taken for an edit. The frame ends disabled until a tool is loaded.
void ToolConfigurationWidget::initDlg()
{
    emit sg_displayInfoLog("ToolConfigurationWidget::initDlg()");
    m_bInitInProgress = true;

    m_ui->mylEdtToolIdent->setValidator(new AlphaNumericValidator(m_ui->mylEdtToolIdent, true));
    const QList<QChar> forbidden{'\\', '/', ':', '*', '?', '"', '<', '>', '|', '&'};
    m_ui->mylEdtToolComment->setValidator(
        new ForbiddenCharValidator(forbidden, -1, -1, m_ui->mylEdtToolComment));
    m_ui->lblDate->hide();
    m_ui->lblLastModificationDate->hide();

    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp == nullptr)
    {
        reportAssert("pApp != nullptr", __FILE__, __LINE__);
    }
    else
    {
        pApp->getToolTypeLoader()->fillComboBox(m_ui->mycboToolType, 0);
        // No tool yet: no type, as once the last tool has gone.
        m_ui->mycboToolType->setCurrentIndex(-1);
    }

    QObject* pMainWindow = pApp ? pApp->getMainWindow() : nullptr;
    for (myLineEdit* pEdit : {m_ui->mylEdtToolIdent, m_ui->mylEdtToolComment})
    {
        // One slot serves both fields and tells them apart by the object name in the signal, so
        // the names given in setupUi() must stay different.
        connect(pEdit, SIGNAL(sg_newValueEntered(bool, QString)), this,
                SLOT(LineEditEditingFinished(bool, QString)));
        if (pMainWindow != nullptr)
        {
            connect(pEdit, SIGNAL(sg_DisplayInfo(QString, int)), pMainWindow,
                    SIGNAL(sg_displayInfo(QString, int)));
            connect(pEdit, SIGNAL(sg_HideInfo()), pMainWindow, SIGNAL(sg_hideInfo()));
        }
    }
    if (pMainWindow != nullptr)
    {
        connect(this, SIGNAL(sg_DisplayInfoError(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfoError(QString, int)));
        connect(this, SIGNAL(sg_HideInfoError()), pMainWindow, SIGNAL(sg_HideInfoError()));
        connect(this, SIGNAL(sg_HideInfoSaved()), pMainWindow, SIGNAL(sg_HideInfoSaved()));
    }
    else
    {
        reportAssert("pMainWindow != nullptr", __FILE__, __LINE__);
    }

    connect(m_ui->mycboToolType, SIGNAL(currentIndexChanged(int)), this, SLOT(onChangeToolType()));
    if (pApp != nullptr)
    {
        // The result is kept for appendUndo(): without a receiver, the emitted command would
        // belong to nobody.
        m_bUndoConnected = connect(this, SIGNAL(sg_appendUndo(CmdUndoBase*, bool&)), pApp,
                                   SLOT(onAppendUndo(CmdUndoBase*, bool&)));
        if (OvikUndoStack* pStack = pApp->getUndoStack())
        {
            // Starting point from which onUndoIndexChanged() works out the entries passed at the
            // next change.
            m_iStackIndex = pStack->index();
            connect(pStack, &QUndoStack::indexChanged, this, &ToolConfigurationWidget::onUndoIndexChanged);
        }
    }
    // The model's own notices go through the report methods, which add the pending save to the
    // answer and hold back repeats.
    connect(&m_tool, &OvikTool::sg_toolStateChange, this, &ToolConfigurationWidget::reportWriteState);
    connect(&m_tool, &OvikTool::sg_toolStateReason, this, &ToolConfigurationWidget::reportWriteOffReason);
    connect(m_ui->tabWidget, SIGNAL(currentChanged(int)), this, SLOT(onCurrentTabChanged(int)));
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, [this] { fitTabsToCurrentPage(); });
    connect(m_ui->mylEdtToolIdent, SIGNAL(textChanged(QString)), this,
            SLOT(changeToolIdentificationBackground(QString)));

    setEnabled(false);
    m_bInitInProgress = false;
}

// m_vecShownTabs holds the ids of the tabs present in ascending order, so an index in it is a tab
// position; each change of the tabs must change it too. m_vecTabPages and m_lstTabTitles hold all
// five and are indexed by the id itself.
void ToolConfigurationWidget::initTabs()
{
    m_vecShownTabs = {TAB_TOOL, TAB_PSET, TAB_ACCESSORY, TAB_MAINTENANCE};
    m_ui->tabWidget->removeTab(Ui_ToolConfigurationWidget::TabWifiIndex);
    m_vecTabPages = {m_ui->tabOvikTool, m_ui->tabOvikPSet, m_ui->tabOvikToolAccessory,
                     m_ui->tabOvikToolMaintenance, m_ui->tabOvikToolWifi};
    // Keys, translated anew whenever a title is set, so the list survives a change of language.
    m_lstTabTitles = QStringList{"DCT_MOT_TOOL", "DCT_MOT_PSET", "DCT_MOT_TOOL_ACCESSORY",
                                 "DCT_MOT_TOOL_MAINTENANCE", "DCT_MOT_WIFI"};
    retranslateTexts();
    fitTabsToCurrentPage();
}

// Gives a page its place and the wiring common to the four pages: load, log, save and refresh. The
// connections go by name and are checked only at run time, so a page class lacking one of these
// slots or signals still compiles.
void ToolConfigurationWidget::placePage(int iTabId, QWidget* pPage, const char* pObjectName,
                                        const char* pRefreshSignal)
{
    m_apPages[iTabId] = pPage;
    pPage->setObjectName(pObjectName);
    auto* pGrid = qobject_cast<QGridLayout*>(m_vecTabPages[static_cast<size_t>(iTabId)]->layout());
    pGrid->addWidget(pPage, 0, 0);
    connect(this, SIGNAL(sg_ToolSelected(QString)), pPage, SLOT(onLoadConfigurationFromToolUID(QString)));
    connect(pPage, SIGNAL(sg_displayInfoLog(QString)), this, SIGNAL(sg_displayInfoLog(QString)));
    connect(pPage, SIGNAL(sg_configurationUpdated(QString)), this, SLOT(onConfigurationUpdated(QString)));
    connect(this, pRefreshSignal, pPage, SLOT(displayConfiguration()));
}

// An id out of range or already shown changes nothing. The sorted list gives the position: with
// tool, PSet and maintenance shown, lower_bound() for the accessory id yields 2, so that tab goes
// in before maintenance.
void ToolConfigurationWidget::showTab(int iTabId)
{
    if (iTabId < 0 || iTabId >= static_cast<int>(m_vecTabPages.size()) ||
        std::find(m_vecShownTabs.begin(), m_vecShownTabs.end(), iTabId) != m_vecShownTabs.end())
    {
        return;
    }
    makeRemainingPages();
    if (iTabId == TAB_WIFI)
    {
        getWifiWidget();
    }
    const auto pos = std::lower_bound(m_vecShownTabs.begin(), m_vecShownTabs.end(), iTabId);
    const int iPosition = static_cast<int>(pos - m_vecShownTabs.begin());
    // Updated before insertTab(), which may emit currentChanged; its slot looks the position up in
    // this list.
    m_vecShownTabs.insert(pos, iTabId);
    if (iTabId == TAB_ACCESSORY)
    {
        // The model and the line of changes both depend on whether this page is offered. hideTab()
        // does the reverse.
        m_tool.setAccessoryPageShown(true);
        reportWriteChanges();
    }
    m_ui->tabWidget->insertTab(iPosition, m_vecTabPages[static_cast<size_t>(iTabId)],
                               QCoreApplication::translate("ToolConfigurationWidget",
                                                           m_lstTabTitles.at(iTabId).toUtf8().constData()));
    fitTabsToCurrentPage();
}

void ToolConfigurationWidget::fitTabsToCurrentPage()
{
    // A tab widget is as wide as its widest page; only the page in view counts here, so a
    // wide page does not stretch the others out of the window.
    QWidget* pCurrent = m_ui->tabWidget->currentWidget();
    for (QWidget* pPage : m_vecTabPages)
    {
        const QSizePolicy::Policy ePolicy = pPage == pCurrent ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        pPage->setSizePolicy(ePolicy, ePolicy);
    }
    // Makes the layouts around the tabs ask for the size again, now that other pages count.
    m_ui->tabWidget->updateGeometry();
}

// Width at which no page that has a tab is cut, whichever is chosen. The tab frame's minimum
// covers only the current page, so the difference to the widest is added: a frame of 620, a
// current page of 600 and a widest of 700 give 620 + 100 = 720, before margins and scroll bar.
int ToolConfigurationWidget::widestPageWidth() const
{
    const QWidget* pCurrent = m_ui->tabWidget->currentWidget();
    int iWidest = 0;
    for (int i = 0; i < m_ui->tabWidget->count(); ++i)
    {
        iWidest = qMax(iWidest, m_ui->tabWidget->widget(i)->minimumSizeHint().width());
    }
    const int iCurrent = pCurrent != nullptr ? pCurrent->minimumSizeHint().width() : 0;
    // The tabs' frame, which holds only them, widened to the widest page, with the margins
    // beside it; the fields above the tabs may need more than a narrow page does.
    const QMargins margins = m_ui->scrollAreaWidgetContents->layout()->contentsMargins();
    const int iTabs = m_ui->frameContainer2->minimumSizeHint().width() + qMax(0, iWidest - iCurrent);
    const int iContents = qMax(m_ui->scrollAreaWidgetContents->minimumSizeHint().width(),
                               margins.left() + iTabs + margins.right());
    // the scroll area's frame and its upright bar
    return iContents + 2 * m_ui->scrollArea->frameWidth() +
           m_ui->scrollArea->verticalScrollBar()->sizeHint().width();
}

// Removes only the tab. The page, its connections and its contents stay, so showTab() brings the
// same page back. A tab that is not shown is left alone.
void ToolConfigurationWidget::hideTab(int iTabId)
{
    const auto pos = std::find(m_vecShownTabs.begin(), m_vecShownTabs.end(), iTabId);
    if (pos == m_vecShownTabs.end())
    {
        return;
    }
    const int iPosition = static_cast<int>(pos - m_vecShownTabs.begin());
    // Erased before removeTab(), because removing the current tab emits currentChanged and its
    // slot must find the list matching the tabs that remain.
    m_vecShownTabs.erase(pos);
    m_ui->tabWidget->removeTab(iPosition);
    if (iTabId == TAB_ACCESSORY)
    {
        m_tool.setAccessoryPageShown(false);
        reportWriteChanges();
    }
}

void ToolConfigurationWidget::retranslateTexts()
{
    m_ui->retranslateUi(this);
    for (size_t i = 0; i < m_vecShownTabs.size(); ++i)
    {
        m_ui->tabWidget->setTabText(
            static_cast<int>(i),
            QCoreApplication::translate("ToolConfigurationWidget",
                                        m_lstTabTitles.at(m_vecShownTabs[i]).toUtf8().constData()));
    }
}

void ToolConfigurationWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_ui)
    {
        retranslateTexts();
        // The reason Write is off and what the Write changes are said in the new language.
        if (!m_sToolId.isEmpty())
        {
            m_tool.updateToolState();
        }
        reportWriteOffReason();
    }
    QWidget::changeEvent(event);
}

// Loads the frame alone; the pages follow through sg_ToolSelected or reloadShownTool(). A readable
// document is shown and the form enabled. An unreadable one leaves the model as it was and the
// form disabled. An empty id puts a blank tool in the model.
void ToolConfigurationWidget::onLoadConfigurationFromToolUID(QString sToolID)
{
    // Every page is there before the first tool reaches them: none has to catch up later.
    makeRemainingPages();
    // What is shown from here on is what the database holds.
    dropPendingSave();
    m_ui->lblDate->hide();
    m_ui->lblLastModificationDate->hide();
    m_sToolId = sToolID;
    // False until the document has been read. After a failed load the new id stands beside the old
    // model, and this mark keeps onConfigurationUpdated() from storing one under the other.
    m_bToolLoaded = false;

    if (!sToolID.isEmpty())
    {
        ToolDatabase* pDatabase = ToolDatabase::Instance();
        if (pDatabase == nullptr)
        {
            reportAssert("ToolDatabase::Instance() != nullptr", __FILE__, __LINE__);
            setEnabled(false);
        }
        else
        {
            bool bLoaded = false;
            const QString sBlob = pDatabase->getToolBlob(sToolID);
            QDomDocument doc(kDocumentName);
            if (!sBlob.isEmpty() && doc.setContent(sBlob))
            {
                const QDomElement configuration = doc.firstChildElement(kRootName);
                // Read into a scratch model first, so that a broken document leaves the
                // shown tool untouched.
                OvikTool readTool;
                if (!configuration.isNull() && readTool.unserialize(configuration))
                {
                    m_tool.copyFrom(readTool);
                    // copyFrom stamps the copy; the shown date is the stored one.
                    m_tool.Last_modification = readTool.Last_modification;
                    bLoaded = true;
                }
            }
            m_bToolLoaded = bLoaded;
            if (bLoaded)
            {
                displayConfiguration();
                emit sg_displayInfoLog(QString("Tool %1 loaded").arg(sToolID));
                setEnabled(true);
            }
            else
            {
                emit sg_displayInfoLog(QString("Can't load tool %1").arg(sToolID));
                setEnabled(false);
                emit sg_DisplayInfoError(tr("DCT_MOT_ERROR"), 3);
            }
        }
    }
    else
    {
        emit sg_displayInfoLog("ToolConfigurationWidget::loadConfigurationFromToolUID : reset");
        OvikTool blank;
        m_tool.copyFrom(blank);
        displayConfiguration();
        setEnabled(false);
    }
    updateWifiToolInfo();
    // Comes last, since the reason and the line of changes depend on the id, the loaded mark and
    // the model together.
    reportWriteOffReason();
}

QString ToolConfigurationWidget::writeOffReason() const
{
    if (m_sToolId.isEmpty())
    {
        return QString();
    }
    // The tool's own reason names the field to mend; mending it is a save too.
    if (m_bSavePending && m_tool.stateReason().isEmpty())
    {
        return QCoreApplication::translate("QObject", "DCT_MOT_WRITE_OFF_CHANGE_NOT_SAVED");
    }
    return m_tool.stateReason();
}

// Emits only when the text differs from the one last sent, so it may be called after any step. The
// line of changes is checked in each case, because it can change while the reason stays empty.
void ToolConfigurationWidget::reportWriteOffReason()
{
    const QString sReason = writeOffReason();
    if (sReason != m_sReportedReason)
    {
        m_sReportedReason = sReason;
        emit sg_writeOffReason(sReason);
    }
    reportWriteChanges();
}

// A valid tool whose save failed is reported as not writable; dropPendingSave() calls this again
// once the edit is stored or given up. Repeats of the same state are not sent.
void ToolConfigurationWidget::reportWriteState()
{
    // A Write sends the stored document: with an edit the database has not taken, it would
    // send other values than shown.
    const bool bWritable = m_tool.bToolValid && !m_bSavePending;
    if (bWritable != m_bReportedWritable)
    {
        m_bReportedWritable = bWritable;
        emit sg_toolStateChange(bWritable);
    }
}

// The line is empty unless a tool is loaded and no reason keeps Write off, so the reason and the
// changes are not told at the same time.
void ToolConfigurationWidget::reportWriteChanges()
{
    const bool bAccessoryPage =
        std::find(m_vecShownTabs.begin(), m_vecShownTabs.end(), TAB_ACCESSORY) != m_vecShownTabs.end();
    const QString sLine = m_sToolId.isEmpty() || !m_bToolLoaded || !writeOffReason().isEmpty()
                              ? QString()
                              : ToolWriteChanges::line(ToolWriteChanges::of(m_tool), bAccessoryPage);
    if (sLine != m_sReportedChanges)
    {
        m_sReportedChanges = sLine;
        emit sg_writeChangesLine(sLine);
    }
    // Told in each call, not only when the line changes. The cast gives null as long as the
    // accessory page has not been made.
    if (auto* pAccessoryPage = qobject_cast<OvikToolAccessoriesWidget*>(m_apPages[TAB_ACCESSORY]))
    {
        pAccessoryPage->updateHiddenValuesNote();
    }
}

// Calls the pages directly instead of emitting sg_ToolSelected, so listeners outside are not told
// of a new selection. Pages not made yet are null and fall out at the cast.
void ToolConfigurationWidget::reloadShownTool(const QString& sToolID)
{
    onLoadConfigurationFromToolUID(sToolID);
    for (QWidget* pPage : m_apPages)
    {
        if (auto* pConfigPage = qobject_cast<OvikConfigPage*>(pPage))
        {
            pConfigPage->onLoadConfigurationFromToolUID(sToolID);
        }
    }
}

// Fills the fields without this counting as an edit. Blocking stops the frame's own signals, such
// as the refreshes from onToolTypeChanged(), but the child fields still signal, so the flag is
// needed as well to stop the saves they would start.
void ToolConfigurationWidget::displayConfiguration()
{
    m_bInitInProgress = true;
    const bool bWasBlocked = blockSignals(true);

    m_ui->mycboToolType->setCurrentIndex(
        m_ui->mycboToolType->findText(m_tool.Tool_type, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Called directly because the box signals no change when the new tool has the same type, while
    // its firmware version, which also decides on the Wi-Fi tab, may differ.
    onToolTypeChanged(m_ui->mycboToolType->currentText());
    m_ui->mylEdtToolIdent->setTextAndUpdateBackground(m_tool.Tool_identifier);
    m_ui->mylEdtToolComment->setTextAndUpdateBackground(m_tool.Tool_comment);
    m_ui->lblDate->setText(m_tool.Last_modification.toString(kDateFormat));
    m_ui->lblDate->show();
    m_ui->lblLastModificationDate->show();
    // findChildren() searches the whole tree below the frame, so the fields inside the pages are
    // included.
    for (myLineEdit* pEdit : findChildren<myLineEdit*>())
    {
        pEdit->initOldValue();
    }
    m_ui->mycboToolType->initOldValue();
    // What the fields really hold, which can differ from the model: a type not in the list leaves
    // the box empty. saveConfiguration() compares with these two, so a field nobody touched does
    // not overwrite the model's value.
    m_sShownComment = m_ui->mylEdtToolComment->text();
    m_sShownToolType = m_ui->mycboToolType->currentText();

    // Puts the earlier state back rather than false, so a caller that had blocked the signals
    // keeps them blocked.
    blockSignals(bWasBlocked);
    m_bInitInProgress = false;
}

void ToolConfigurationWidget::changeToolIdentificationBackground(QString sText)
{
    if (sText.isEmpty())
    {
        m_ui->mylEdtToolIdent->setBackgroundCritical();
    }
    else
    {
        m_ui->mylEdtToolIdent->setBackgroundOK();
    }
}

// Decides on a new entry in one of the two fields. A comment needs only bOk; an identification
// must also be non-empty and not belong to another tool. A refused entry is taken back by
// reloading the stored tool.
void ToolConfigurationWidget::LineEditEditingFinished(bool bOk, QString sObjectName)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": m_bInitInProgress =" << m_bInitInProgress;
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": bOk =" << bOk;
    if (m_bInitInProgress)
    {
        return;
    }
    bool bAccept = false;
    if (bOk && sObjectName == m_ui->mylEdtToolComment->objectName())
    {
        bAccept = true;
    }
    else if (sObjectName == m_ui->mylEdtToolIdent->objectName())
    {
        const QString sText = m_ui->mylEdtToolIdent->text();
        if (sText.isEmpty())
        {
            // The field's own hint speaks of the characters; say why the name comes back.
            emit sg_DisplayInfoError(tr("DCT_MOT_TOOL_IDENTIFIER_EMPTY"), kShownForSeconds);
        }
        // The search comes last because it can open a message box, which would be out of place for
        // a text already refused.
        bAccept = bOk && !sText.isEmpty() && verifyToolIDInexistance(sText);
    }
    if (bAccept)
    {
        emit sg_displayInfoLog("ToolConfigurationWidget::LineEditEditingFinished : OK");
        saveConfiguration();
    }
    else
    {
        emit sg_displayInfoLog("ToolConfigurationWidget::LineEditEditingFinished : NOK");
        // The pages too: an edit of theirs the database did not store goes with the entry.
        reloadShownTool(m_sToolId);
    }
}

// The shown tool's own name passes, otherwise confirming the field unchanged would be refused.
// Case counts in the comparison with the other names.
bool ToolConfigurationWidget::verifyToolIDInexistance(const QString& sToolID)
{
    if (sToolID.isEmpty() || sToolID == m_sToolId)
    {
        return true;
    }
    ToolDatabase* pDatabase = ToolDatabase::Instance();
    if (pDatabase == nullptr)
    {
        reportAssert("ToolDatabase::Instance() != nullptr", __FILE__, __LINE__);
        return true;
    }
    if (pDatabase->getToolListID().contains(sToolID, Qt::CaseSensitive))
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ":" << sToolID << "already exist!";
        QMessageBox::warning(this, tr("DCT_MOT_WARNING"),
                             tr("DCT_MOT_IDENTIFER_PERCENT1_ALREADY_EXIST").arg(sToolID), QMessageBox::Ok);
        return false;
    }
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ":" << sToolID << "not exist!";
    return true;
}

// The silent counterpart of verifyToolIDInexistance(): it shows no message and falls back to the
// present name. With "A1" shown and "B1" in the database, a typed "B1" gives "A1", while an unused
// "C1" gives "C1".
QString ToolConfigurationWidget::identifierToSave() const
{
    const QString sText = m_ui->mylEdtToolIdent->text();
    if (sText.isEmpty() || sText == m_sToolId)
    {
        return m_sToolId;
    }
    ToolDatabase* pDatabase = ToolDatabase::Instance();
    if (pDatabase != nullptr && pDatabase->getToolListID().contains(sText, Qt::CaseSensitive))
    {
        return m_sToolId;
    }
    return sText;
}

void ToolConfigurationWidget::saveConfiguration()
{
    if (m_bInitInProgress)
    {
        return;
    }
    // A save started by another field never carries an identifier that was refused.
    m_tool.Tool_identifier = identifierToSave();
    const QString sComment = m_ui->mylEdtToolComment->text();
    if (sComment != m_sShownComment)
    {
        m_tool.Tool_comment = sComment;
        m_sShownComment = sComment;
    }
    const QString sToolType = m_ui->mycboToolType->currentText();
    if (sToolType != m_sShownToolType)
    {
        m_tool.setToolType(sToolType);
        m_sShownToolType = sToolType;
    }
    onConfigurationUpdated(objectName());
}

// The save comes before the signal, so the pages' slots run when the shared model already holds
// the new type. While the fields are being filled the save returns at once and the signal is
// blocked.
void ToolConfigurationWidget::onChangeToolType()
{
    onToolTypeChanged(m_ui->mycboToolType->currentText());
    saveConfiguration();
    emit sg_toolTypeChanged();
}

// matchesStoredDocument() compares this text with one it builds itself, so the names and the
// indentation must stay the same in both.
QString ToolConfigurationWidget::toolDocument()
{
    QDomDocument doc(kDocumentName);
    QDomElement root = doc.createElement(kRootName);
    doc.appendChild(root);
    m_tool.serialize(root, doc);
    return doc.toString(1);
}

// The model borrows the stored date for the comparison and gets its own back, so a difference in
// date alone is no change. A document that cannot be read gives false, which lets the caller go on
// to store.
bool ToolConfigurationWidget::matchesStoredDocument()
{
    ToolDatabase* pDatabase = ToolDatabase::Instance();
    OvikTool stored;
    if (!pDatabase || !stored.unserialize(pDatabase->getToolBlob(m_sToolId)))
    {
        return false;
    }
    // Both sides go through the same serialisation, with the same date.
    const QDateTime shownDate = m_tool.Last_modification;
    m_tool.Last_modification = stored.Last_modification;
    const QString sShown = toolDocument();
    m_tool.Last_modification = shownDate;
    QDomDocument doc(kDocumentName);
    QDomElement root = doc.createElement(kRootName);
    doc.appendChild(root);
    stored.serialize(root, doc);
    return doc.toString(1) == sShown;
}

// Equal texts are settled without parsing. Otherwise both are read into a model and written out
// again, which evens out spacing and order. Unlike matchesStoredDocument(), it makes no allowance
// for the date.
bool ToolConfigurationWidget::isStoredDocument(const QString& sToolID, const QString& sDocument)
{
    ToolDatabase* pDatabase = ToolDatabase::Instance();
    if (pDatabase == nullptr)
    {
        return false;
    }
    const QString sStored = pDatabase->getToolBlob(sToolID);
    if (sStored == sDocument)
    {
        return !sStored.isEmpty();
    }
    // The same values written with other spacing or order are the same document.
    const auto normalised = [](const QString& sText)
    {
        OvikTool tool;
        if (!tool.unserialize(sText))
        {
            return QString();
        }
        QDomDocument doc(kDocumentName);
        QDomElement root = doc.createElement(kRootName);
        doc.appendChild(root);
        tool.serialize(root, doc);
        return doc.toString(1);
    };
    const QString sShown = normalised(sDocument);
    // An unreadable document normalises to an empty text; without the first test two unreadable
    // ones would count as equal.
    return !sShown.isEmpty() && sShown == normalised(sStored);
}

// The serial names the user action during which a save happens, and pushOrFold() compares it. Only
// equality matters, so an event counted twice on its way through parent widgets does no harm. The
// event itself goes on to its receiver.
bool ToolConfigurationWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        ++m_uiEditSerial;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// Joins a save to the previous entry when both belong to the same user action, so that one undo
// takes both back. foldIntoLastEntry() can still decline, and then the command is pushed as usual.
// Callers must not use pCmd afterwards, as appendUndo() may have deleted it.
bool ToolConfigurationWidget::pushOrFold(CmdUndoOvikConfig* pCmd)
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    OvikUndoStack* pStack = pApp ? pApp->getUndoStack() : nullptr;
    auto* pModify = dynamic_cast<CmdUndoOvikConfigModifyTool*>(pCmd);
    bool bResult = false;
    if (m_bUndoConnected && pStack && pModify && m_pLastEntry && m_uiLastEntrySerial == m_uiEditSerial &&
        pStack->foldIntoLastEntry(m_pLastEntry, pModify, bResult))
    {
        return bResult;
    }
    bResult = appendUndo(pCmd);
    // Forgotten first, so that a push which leaves no entry on top does not keep the pointer to an
    // older one.
    m_pLastEntry = nullptr;
    // Only the top entry can take a later save, and the index equals the count just when nothing
    // is left to redo. With three entries and index 3 it is command(2).
    if (pStack && pStack->index() > 0 && pStack->index() == pStack->count())
    {
        m_pLastEntry = pStack->command(pStack->index() - 1);
        m_uiLastEntrySerial = m_uiEditSerial;
        // A later turn of the event loop is another edit.
        QTimer::singleShot(0, this, [this] { ++m_uiEditSerial; });
    }
    return bResult;
}

// The answer comes back through the reference during the emission, so the receiver must be
// connected directly and in the same thread.
bool ToolConfigurationWidget::appendUndo(CmdUndoOvikConfig* pCmd)
{
    if (!m_bUndoConnected)
    {
        // Nobody would take the command.
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": no undo stack";
        delete pCmd;
        return false;
    }
    // The index change caused by this push is the frame's own; the flag tells onUndoIndexChanged()
    // not to reload for it.
    const QScopedValueRollback<bool> pushing(m_bPushing, true);
    bool bResult = false;
    emit sg_appendUndo(pCmd, bResult);
    return bResult;
}

// The place where an edit of the frame or of a page becomes a stored document. It settles the
// identifier, compares with the database, stamps the date, serialises and pushes. Success takes
// over a new name and ends a pending save; failure puts the old date back and marks the edit as
// pending.
void ToolConfigurationWidget::onConfigurationUpdated(QString sObjectName)
{
    if (m_bRelayingAngle)
    {
        // The tool page saves the shared document right after.
        return;
    }
    if (m_sToolId.isEmpty() || !m_bToolLoaded)
    {
        // No tool is shown, or the entry's document could not be read and the pages still
        // hold the tool before it: there is no row to write.
        emit sg_displayInfoLog("ToolConfigurationWidget::saveConfiguration : NOK");
        return;
    }
    const QString sNewId = identifierToSave();
    m_tool.Tool_identifier = sNewId;
    // With a save pending the comparison is skipped: even an edit changed back to the stored
    // values is stored again, and the success then takes the failure message away.
    if (sNewId == m_sToolId && !m_bSavePending && matchesStoredDocument())
    {
        // Nothing to store: no entry, no new date.
        m_tool.updateToolState();
        reportWriteChanges();
        emit sg_displayInfoLog("ToolConfigurationWidget::saveConfiguration : unchanged");
        return;
    }
    const QDateTime storedDate = m_tool.Last_modification;
    // Stamped before toolDocument() runs, because the date is part of the text that is stored.
    m_tool.Last_modification = QDateTime::currentDateTime();
    m_ui->lblDate->setText(m_tool.Last_modification.toString(kDateFormat));

    const QString sDocument = toolDocument();
    // The entry is the frame's whichever page made the change: its undo reloads the frame
    // and every page, and a page never loads alone a tool the frame does not show.
    Q_UNUSED(sObjectName);
    CmdUndoOvikConfig* pCmd = nullptr;
    if (sNewId == m_sToolId)
    {
        auto* pModify = new CmdUndoOvikConfigModifyTool(objectName());
        pModify->setValue(m_sToolId, sDocument);
        pCmd = pModify;
    }
    else
    {
        auto* pModifyId = new CmdUndoOvikConfigModifyToolID(objectName());
        pModifyId->setValue(m_sToolId, sNewId, sDocument);
        pCmd = pModifyId;
    }
    pCmd->setText("Tool " + m_sToolId + " : Configuration changed");
    const bool bResult = pushOrFold(pCmd);
    m_tool.updateToolState();
    reportWriteChanges();

    if (bResult)
    {
        if (sNewId != m_sToolId)
        {
            const QString sFrom = m_sToolId;
            // Taken over only now that the rename is stored. Until then the comparisons and the
            // command need the name the database knows.
            m_sToolId = sNewId;
            emit sg_entryRenamed(sFrom, m_sToolId);
            emit sg_updateToolIdentifier(m_sToolId);
        }
        dropPendingSave();
        emit sg_displayInfoLog("ToolConfigurationWidget::saveConfiguration : OK");
    }
    else
    {
        // Not stored (a full disk, say): the edit stays shown and goes with the next save;
        // the date stays the stored one and the failure stays in view until then.
        m_tool.Last_modification = storedDate;
        m_ui->lblDate->setText(storedDate.toString(kDateFormat));
        m_bSavePending = true;
        reportWriteState();
        reportWriteOffReason();
        emit sg_HideInfoSaved();
        emit sg_DisplayInfoError(tr("DCT_MOT_FAILED_SAVE_ITEM_IN_DATABASE"), kShownUntilHidden);
        emit sg_displayInfoLog("ToolConfigurationWidget::saveConfiguration : NOK");
    }
}

// Ends the state left by a failed save, either because a save went through or because a load
// replaces the edit. With nothing pending it does nothing, so error messages from elsewhere are
// not hidden.
void ToolConfigurationWidget::dropPendingSave()
{
    if (m_bSavePending)
    {
        // Cleared before the reports below, which read it.
        m_bSavePending = false;
        emit sg_HideInfoError();
        reportWriteState();
        reportWriteOffReason();
    }
}

// The comparison must precede the load, which overwrites m_sToolId. Another tool resets the card
// state; selecting the same one again keeps it. The frame loads first, then the pages through the
// signal.
void ToolConfigurationWidget::onToolSelected(QString sID)
{
    if (sID != m_sToolId)
    {
        enableWifiCard(false);
    }
    onLoadConfigurationFromToolUID(sID);
    emit sg_ToolSelected(sID);
}

void ToolConfigurationWidget::onToolRead(QString sID, QString sBlob)
{
    storeRead(sID, sBlob, false);
}

// Stores a document read from a tool. A first read is written straight to the database and leaves
// no undo entry, a later one goes through a command. The tool is then loaded again in each case,
// so after a failure the form shows what the database holds. An unchanged document counts as
// stored.
bool ToolConfigurationWidget::storeRead(const QString& sID, const QString& sBlob, bool bFirstRead)
{
    // A save after the read is another entry than one made before it.
    m_pLastEntry = nullptr;
    bool bStored = true;
    if (isStoredDocument(sID, sBlob))
    {
        emit sg_displayInfoLog("ToolConfigurationWidget::onToolRead : unchanged");
    }
    else
    {
        if (bFirstRead)
        {
            ToolDatabase* pDatabase = ToolDatabase::Instance();
            bStored = pDatabase != nullptr && pDatabase->updateTool(sID, sBlob);
            if (OVikConfigApp* pApp = OVikConfigApp::instance())
            {
                pApp->onDatabaseModification(bStored ? CmdUndoOvikConfig::DB_MODIF_SAVED
                                                     : CmdUndoOvikConfig::DB_MODIF_FAILED);
            }
        }
        else
        {
            auto* pCmd = new CmdUndoOvikConfigModifyTool(objectName());
            pCmd->setValue(sID, sBlob);
            pCmd->setText("Tool " + sID + " : Configuration changed");
            bStored = appendUndo(pCmd);
        }
        emit sg_displayInfoLog(bStored ? "ToolConfigurationWidget::onToolRead : OK"
                                       : "ToolConfigurationWidget::onToolRead : NOK");
    }
    reloadShownTool(sID);
    emit sg_ToolRead(sID, sBlob);
    return bStored;
}

// Reloads after a command whose type decides the cast, so getType() has to match the class. A
// rename is shown under its previous name, that is, as undone.
void ToolConfigurationWidget::onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr,
                                             CmdUndoOvikConfig::UndoValueNum)
{
    if (cmdPtr.isNull())
    {
        reportAssert("cmdPtr != nullptr", __FILE__, __LINE__);
        return;
    }
    switch (cmdPtr->getType())
    {
    case CmdUndoOvikConfig::MODIFY_TOOL:
    {
        const QString sToolID = static_cast<CmdUndoOvikConfigModifyTool*>(cmdPtr.data())->getToolID();
        if (sToolID == m_sToolId)
        {
            reloadShownTool(sToolID);
        }
        else
        {
            // A tool other than the shown one is left to the listeners of this signal; loading it
            // here would switch the form to it.
            emit sg_refreshToolConfiguration(sToolID);
        }
        break;
    }
    case CmdUndoOvikConfig::MODIFY_TOOL_ID:
    {
        const auto* pRename = static_cast<CmdUndoOvikConfigModifyToolID*>(cmdPtr.data());
        const QString sPrevious = pRename->getPreviousToolID();
        reloadShownTool(sPrevious);
        // The command's row takes the name back, whichever row is current.
        emit sg_entryRenamed(pRename->getNewToolID(), sPrevious);
        emit sg_updateToolIdentifier(sPrevious);
        break;
    }
    default:
        reportAssert("MODIFY_TOOL or MODIFY_TOOL_ID", __FILE__, __LINE__);
        break;
    }
}

// Works out whether a move through the stack touched the shown tool and what it is called now,
// then reloads once, however many entries were passed. From index 5 to 3 the entries 4 and 3 were
// undone; from 3 to 5 the entries 3 and 4 were redone.
void ToolConfigurationWidget::onUndoIndexChanged(int iIndex)
{
    const int iFrom = m_iStackIndex;
    // Noted before the early return, so that the frame's own pushes move the starting point too.
    m_iStackIndex = iIndex;
    OVikConfigApp* pApp = OVikConfigApp::instance();
    OvikUndoStack* pStack = pApp ? pApp->getUndoStack() : nullptr;
    if (m_bPushing || pStack == nullptr || m_sToolId.isEmpty() || iIndex == iFrom)
    {
        return;
    }
    // The entries passed, in the order they ran: undone from the top down, redone upwards.
    const bool bUndone = iIndex < iFrom;
    const int iStep = bUndone ? -1 : 1;
    QString sShown = m_sToolId;
    bool bChanged = false;
    for (int i = bUndone ? iFrom - 1 : iFrom; i != (bUndone ? iIndex - 1 : iIndex); i += iStep)
    {
        const QUndoCommand* pEntry = pStack->command(i);
        // An undo whose write failed changed nothing, nor does the redo that takes it back:
        // the shown tool, an edit the database has not stored with it, stays.
        const auto* pDatabaseCmd = dynamic_cast<const CmdUndoOvikConfig*>(pEntry);
        if (bUndone && pDatabaseCmd != nullptr && pDatabaseCmd->undoChangedNothing())
        {
            m_pUnchangedUndo = pEntry;
            continue;
        }
        if (!bUndone && pEntry == m_pUnchangedUndo)
        {
            m_pUnchangedUndo = nullptr;
            continue;
        }
        m_pUnchangedUndo = nullptr;
        if (const auto* pModify = dynamic_cast<const CmdUndoOvikConfigModifyTool*>(pEntry))
        {
            bChanged = bChanged || pModify->getToolID() == sShown;
        }
        else if (const auto* pRename = dynamic_cast<const CmdUndoOvikConfigModifyToolID*>(pEntry))
        {
            // Follows the tool through a rename: undoing "A1" to "B1" while "B1" is shown makes
            // sShown "A1", and the entries passed after that are compared with "A1".
            if ((bUndone ? pRename->getNewToolID() : pRename->getPreviousToolID()) == sShown)
            {
                sShown = bUndone ? pRename->getPreviousToolID() : pRename->getNewToolID();
                bChanged = true;
            }
        }
    }
    if (!bChanged)
    {
        return;
    }
    const QString sFrom = m_sToolId;
    reloadShownTool(sShown);
    if (sShown != sFrom)
    {
        emit sg_entryRenamed(sFrom, sShown);
        emit sg_updateToolIdentifier(sShown);
    }
}

void ToolConfigurationWidget::enableIHM(bool bEnable)
{
    // The end of a transfer that left no entry loaded keeps the form off.
    setEnabled(bEnable && m_bToolLoaded);
    // Leaves m_bWifiCardPresent as it is; only the Wi-Fi page, or the value kept until it is made,
    // follows.
    emit sg_wifiCardEnabled(bEnable);
}

// The card state is signalled only when it changes, but with the Wi-Fi tab in view its use is
// signalled at each call.
void ToolConfigurationWidget::enableWifiCard(bool bEnable)
{
    if (bEnable != m_bWifiCardPresent)
    {
        m_bWifiCardPresent = bEnable;
        emit sg_wifiCardEnabled(bEnable);
    }
    const int iIndex = m_ui->tabWidget->currentIndex();
    if (iIndex >= 0 && iIndex < static_cast<int>(m_vecShownTabs.size()) &&
        m_vecShownTabs[static_cast<size_t>(iIndex)] == TAB_WIFI)
    {
        emit sg_wifiWidgetInUse(m_bWifiCardPresent);
    }
}

// Refreshes the page coming into view, since the pages share one model and another page may have
// changed it meanwhile. The position is turned into an id first, as it shifts with the tabs shown.
void ToolConfigurationWidget::onCurrentTabChanged(int iCurrentIndex)
{
    makeRemainingPages();
    const int iTabId = (iCurrentIndex >= 0 && iCurrentIndex < static_cast<int>(m_vecShownTabs.size()))
                           ? m_vecShownTabs[static_cast<size_t>(iCurrentIndex)]
                           : -1;
    switch (iTabId)
    {
    case TAB_TOOL:
        emit refreshToolTab();
        emit sg_wifiWidgetInUse(false);
        break;
    case TAB_PSET:
        emit refreshPSetTab();
        emit sg_wifiWidgetInUse(false);
        break;
    case TAB_ACCESSORY:
        emit refreshToolAccessoryTab();
        emit sg_wifiWidgetInUse(false);
        break;
    case TAB_MAINTENANCE:
        emit refreshToolMaintenanceTab();
        emit sg_wifiWidgetInUse(false);
        break;
    default:
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Tab index not handle.";
        emit sg_wifiWidgetInUse(iTabId == TAB_WIFI ? m_bWifiCardPresent : false);
        break;
    }
}

void ToolConfigurationWidget::updateAccessLevel(int, QString sAccessLevel)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << " : sAccessLevel =" << sAccessLevel;
}

// A missing rights object counts as locked, so the two controls stay hidden. Also called when the
// Wi-Fi page is made, because earlier calls found no page to set.
void ToolConfigurationWidget::onAccessLevelRightsChange()
{
    LocalAccessLevel* pAccessLevel = LocalAccessLevel::existingInstance();
    const bool bVisible = pAccessLevel != nullptr && !pAccessLevel->isFunctionLocked(kToolConfigurationRight);
    if (m_pWifiWidget != nullptr)
    {
        m_pWifiWidget->setLoadFromFileVisible(bVisible);
        m_pWifiWidget->setBoardInfoVisible(bVisible);
    }
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": Wi-Fi controls visible =" << bVisible;
}

// Both calls do nothing if the tab is already as wanted, so a repeated notice has no effect.
void ToolConfigurationWidget::toolConnected(bool bConnected)
{
    if (bConnected)
    {
        showTab(TAB_MAINTENANCE);
    }
    else
    {
        hideTab(TAB_MAINTENANCE);
    }
}

void ToolConfigurationWidget::onToolVersionRead(QString sToolFirmwareVersion)
{
    if (sToolFirmwareVersion.startsWith("2.0.1.") || sToolFirmwareVersion.startsWith("2.0.4."))
    {
        hideTab(TAB_ACCESSORY);
    }
    else
    {
        showTab(TAB_ACCESSORY);
    }
}

// The Wi-Fi tab needs a Wi-Fi model and a major version above 2. "3.1" gives 3 and passes, "2.9"
// gives 2 and fails, and an empty or non-numeric version leaves bNumber false and hides the tab.
void ToolConfigurationWidget::onToolTypeChanged(QString sToolType)
{
    // The firmware's major version decides, so that "10.0" counts as above 2.
    bool bNumber = false;
    const int iMajor = m_tool.Tool_firmware_version.section('.', 0, 0).toInt(&bNumber);
    if (bNumber && iMajor > 2 && OvikUtils::isWifiModel(sToolType))
    {
        showTab(TAB_WIFI);
    }
    else
    {
        hideTab(TAB_WIFI);
    }
    // Sent whether or not the Wi-Fi tab changed, but held back while displayConfiguration() blocks
    // the frame's signals.
    emit refreshToolTab();
    emit refreshPSetTab();
}
