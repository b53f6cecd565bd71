/*
 * Builds the main window and connects its parts: the tool list, the configuration pages, the
 * transfer strip, the message line, the log dock and the undo stack. The constructor creates the
 * form and the status bar, then initDlg makes the connections, restores the saved geometry and
 * adds the docks. A docked tool is first matched to a list entry, then read, and its entry is
 * removed again if that first Read stored nothing. Transfers lock the controls through disableIHM
 * and release them through enableIHM. The remaining code keeps the window within its screen and
 * shares its width between list and pages.
 */
#include "MainWindow.h"

#include "AppFolder.h"
#include "DatabaseVersionChecker.h"
#include "LocalAccessLevel.h"
#include "LogAreaView.h"
#include "OVikConfigApp.h"
#include "OvikUndoStack.h"
#include "Pdf.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "ShortFuncInfo.h"
#include "StatusBar.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "ToolListWidget.h"
#include "ToolSelectDialog.h"
#include "TransferWidget.h"
#include "Utils.h"
#include "WindowFit.h"
#include "messageBar.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QUndoView>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

// The window's form: the tool list and the configuration tabs side by side, the
// transfer strip below them.
class Ui_MainWindow
{
public:
    QAction* actionDCT_MOT_LOGS = nullptr;
    QAction* actionExit = nullptr;
    QAction* action = nullptr;
    QAction* actionLog = nullptr;
    QAction* actionOpenDB = nullptr;
    QAction* actionDBLocation = nullptr;
    QWidget* centralWdg = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QSplitter* splitter = nullptr;
    ToolListWidget* wdgToolList = nullptr;
    // The column right of the list, holding the pages and the message line. What it takes beyond
    // the pages' own width counts as need in fitListBesidePages.
    QWidget* verticalLayoutWidget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    ToolConfigurationWidget* wdgToolConfig = nullptr;
    messageBar* messageStatus = nullptr;
    TransferWidget* wdgTransfert = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuDatabase = nullptr;
    QMenu* menuViews = nullptr;
    QMenu* menuLanguages = nullptr;
    QStatusBar* statusBar = nullptr;

    // Creates the widgets and passes ePages on to the configuration tabs. The order in the
    // splitter is relied on elsewhere: index 0 is the list, index 1 the column with the pages. The
    // texts come last, since retranslateUi touches the actions and menus made before it.
    void setupUi(QMainWindow* window, ToolConfigurationWidget::PageCreation ePages)
    {
        if (window->objectName().isEmpty())
        {
            window->setObjectName(QStringLiteral("MainWindow"));
        }
        // Wide enough on a 1366 x 768 screen for the widest page to show without a
        // sideways scroll bar; a smaller screen's available area bounds it, frame
        // included, once the window is shown (fitIntoScreen).
        window->resize(1180, 660);

        actionDCT_MOT_LOGS = newAction(window, "actionDCT_MOT_LOGS", QString());
        actionExit = newAction(window, "actionExit", QStringLiteral(":/img/icones/exit.png"));
        action = newAction(window, "action", QString());
        actionLog = newAction(window, "actionLog", QString());
        actionLog->setCheckable(true);
        actionOpenDB = newAction(window, "actionOpenDB", QStringLiteral(":/img/icones/loadDataBase.png"));
        actionDBLocation =
            newAction(window, "actionDBLocation", QStringLiteral(":/img/icones/dataBaseLocation.png"));

        centralWdg = new QWidget(window);
        centralWdg->setObjectName(QStringLiteral("centralWdg"));
        centralWdg->setMaximumSize(QSize(16777215, 16777215));
        verticalLayout = new QVBoxLayout(centralWdg);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(2);
        verticalLayout->setContentsMargins(2, 2, 2, 2);

        splitter = new QSplitter(centralWdg);
        splitter->setObjectName(QStringLiteral("splitter"));
        QSizePolicy splitterPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        splitterPolicy.setVerticalStretch(1);
        splitter->setSizePolicy(splitterPolicy);
        splitter->setOrientation(Qt::Horizontal);

        wdgToolList = new ToolListWidget(splitter);
        wdgToolList->setObjectName(QStringLiteral("wdgToolList"));
        splitter->addWidget(wdgToolList);

        verticalLayoutWidget = new QWidget(splitter);
        verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
        verticalLayout_2 = new QVBoxLayout(verticalLayoutWidget);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(5);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        wdgToolConfig = new ToolConfigurationWidget(verticalLayoutWidget, ePages);
        wdgToolConfig->setObjectName(QStringLiteral("wdgToolConfig"));
        wdgToolConfig->setMinimumSize(QSize(300, 0));
        verticalLayout_2->addWidget(wdgToolConfig, 1);
        messageStatus = new messageBar(verticalLayoutWidget);
        messageStatus->setObjectName(QStringLiteral("messageStatus"));
        verticalLayout_2->addWidget(messageStatus);
        splitter->addWidget(verticalLayoutWidget);
        verticalLayout->addWidget(splitter);
        wdgTransfert = new TransferWidget(centralWdg);
        wdgTransfert->setObjectName(QStringLiteral("wdgTransfert"));
        wdgTransfert->setMinimumSize(QSize(0, 40));
        verticalLayout->addWidget(wdgTransfert);
        window->setCentralWidget(centralWdg);
        // The list as wide as it asks, the pages the rest, at any size of the window.
        const int iListWidth = wdgToolList->sizeHint().width();
        // With a list hint of 250 and the window at 1180 this gives {250, 930}. The lower bound
        // keeps the pages' share from falling below the list's, or below zero, in a narrow window.
        splitter->setSizes({iListWidth, std::max(window->width() - iListWidth, iListWidth)});
        // When the window grows, the extra width goes to the pages; the list keeps its own.
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);

        menuBar = new QMenuBar(window);
        menuBar->setObjectName(QStringLiteral("menuBar"));
        menuBar->setGeometry(QRect(0, 0, 895, 21));
        menuFile = new QMenu(menuBar);
        menuFile->setObjectName(QStringLiteral("menuFile"));
        menuDatabase = new QMenu(menuFile);
        menuDatabase->setObjectName(QStringLiteral("menuDatabase"));
        menuDatabase->setIcon(icon(QStringLiteral(":/img/icones/manageDatabase.png")));
        menuViews = new QMenu(menuBar);
        menuViews->setObjectName(QStringLiteral("menuViews"));
        menuLanguages = new QMenu(menuBar);
        menuLanguages->setObjectName(QStringLiteral("menuLanguages"));
        window->setMenuBar(menuBar);

        statusBar = new QStatusBar(window);
        statusBar->setObjectName(QStringLiteral("statusBar"));
        window->setStatusBar(statusBar);

        menuBar->addAction(menuFile->menuAction());
        menuBar->addAction(menuViews->menuAction());
        menuBar->addAction(menuLanguages->menuAction());
        // The database menu is a submenu of File and stands above Exit. The Help menu is not part
        // of the form: initDlg appends it after these three.
        menuFile->addAction(menuDatabase->menuAction());
        menuFile->addAction(actionExit);
        menuDatabase->addAction(actionOpenDB);
        menuDatabase->addAction(actionDBLocation);

        // The name lookup that follows matches slots by object name, so widgets have to be named
        // before it.
        retranslateUi(window);
        QMetaObject::connectSlotsByName(window);
    }

    // Sets texts and the shortcut and nothing else, so it can run again at each change of
    // language. It also puts the standard window title back, which is why applyCustomTitle has to
    // follow it.
    void retranslateUi(QMainWindow* window)
    {
        window->setWindowTitle(tr("O-VIK Config"));
        actionDCT_MOT_LOGS->setText(tr("DCT_MOT_LOGS"));
        actionExit->setText(tr("DCT_MOT_EXIT"));
        actionExit->setShortcut(QKeySequence(tr("Ctrl+Q")));
        action->setText(tr("DCT_MOT_HELP"));
        actionLog->setText(tr("DCT_MOT_LOG"));
        actionOpenDB->setText(tr("DCT_MOT_OPEN_DATABASE"));
        actionDBLocation->setText(tr("DCT_MOT_DATABASE_FILE_LOCATION"));
        actionDBLocation->setToolTip(tr("DCT_MOT_DATABASE_FILE_LOCATION"));
        menuFile->setTitle(tr("DCT_MOT_FILE"));
        menuDatabase->setTitle(tr("DCT_MOT_DATABASE"));
        menuViews->setTitle(tr("DCT_MOT_VIEW"));
        menuLanguages->setTitle(tr("DCT_MOT_LANGUAGE"));
    }

private:
    // This class is no QObject, so the translation context is named here; it matches the one the
    // window's own tr uses.
    static QString tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }

    static QIcon icon(const QString& path)
    {
        QIcon result;
        result.addFile(path, QSize(), QIcon::Normal, QIcon::Off);
        return result;
    }

    // The window owns the action. An empty path leaves the action without an icon.
    static QAction* newAction(QMainWindow* window, const char* name, const QString& iconPath)
    {
        QAction* pAction = new QAction(window);
        pAction->setObjectName(QString::fromLatin1(name));
        if (!iconPath.isEmpty())
        {
            pAction->setIcon(icon(iconPath));
        }
        return pAction;
    }
};

namespace
{
const char* const kVersion = "1.3.2.0";

// Null when there is no settings instance or when it is not of the type Settings, so a caller has
// to check the result before using it.
Settings* settingsObject()
{
    return dynamic_cast<Settings*>(SoftSettings::getInstance());
}
} // namespace

// The order matters: the window registers with the application before its form is built, and the
// status bar must exist before initDlg, which connects to it. ePages also decides whether the
// pages left out at first are made after the first paint.
MainWindow::MainWindow(QWidget* parent, ToolConfigurationWidget::PageCreation ePages)
    : QMainWindow(parent), ui(new Ui_MainWindow),
      m_bPagesAfterPaint(ePages == ToolConfigurationWidget::PageCreation::OutOfViewOnRequest)
{
    if (OVikConfigApp* pApp = OVikConfigApp::instance())
    {
        pApp->setMainWindow(this);
    }
    ui->setupUi(this, ePages);
    // After setupUi, which has just set the standard title.
    applyCustomTitle();
    // The width the list should have when there is room for it. It starts as the list's own hint
    // and then follows the user's drags.
    m_iListWidth = ui->wdgToolList->sizeHint().width();
    // Emitted when the handle is dragged, not by setSizes. So when fitListBesidePages narrows the
    // list, the width the user wanted is kept and comes back once there is room.
    connect(ui->splitter, &QSplitter::splitterMoved, this,
            [this] { m_iListWidth = ui->splitter->sizes().value(0); });
    // Its width changes with the window's, and once more as it is first laid out after the
    // window's own resize at its first show.
    ui->splitter->installEventFilter(this);
    // A page made or brought into view may be wider than those before it.
    if (auto* pTabs = ui->wdgToolConfig->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
    {
        // Queued, so the widths are measured from the event loop once the tab change is through,
        // not in the middle of it.
        connect(pTabs, &QTabWidget::currentChanged, this, &MainWindow::fitListBesidePages,
                Qt::QueuedConnection);
    }

    m_pStatusBar = new StatusBar(this, false);
    if (statusBar() != nullptr)
    {
        // A permanent widget stays in view while the status bar shows a temporary message, such as
        // the status tip of a language action.
        statusBar()->addPermanentWidget(m_pStatusBar, 1);
    }
    // The order of these two calls counts: the access icon is later addressed as item 1 and the
    // version text as item 2.
    m_pStatusBar->addText(QString(), Qt::AlignLeft,
                          QStringLiteral(":/img/icones/access-managerunlock_20.png"), false);
    m_pStatusBar->addText(versionText(), Qt::AlignRight, QString(), false);

    initDlg();
}

// Unregisters the window only while it is still the registered one, so that another window which
// took its place stays known to the application. The form object holds pointers alone; its widgets
// are deleted as children of this window.
MainWindow::~MainWindow()
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp != nullptr && pApp->mainWindow() == this)
    {
        pApp->setMainWindow(nullptr);
    }
    delete ui;
}

QString MainWindow::versionText() const
{
    QString sArguments;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i)
    {
        sArguments += args.at(i) + " ";
    }
    return tr("DCT_MOT_VERSION") + " : " + kVersion + " " + sArguments;
}

// Runs once, from the constructor, when the form and the status bar exist. Message line
// connections come first because cleanMessageStatus works through them, and the log setting is
// read before loadDocks, which applies it. The log area receives this window's notes from
// createLogAreaView on.
void MainWindow::initDlg()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sg_displayInfoLog("MainWindow::initDlg");

    messageBar* pBar = ui->messageStatus;
    // Each kind of message has a pair of signals, one to show and one to hide. Two pairs lead to
    // the plain information line, and their names differ only in the case of one letter.
    connect(this, &MainWindow::sg_DisplayInfo, pBar, &messageBar::displayInfo);
    connect(this, &MainWindow::sg_HideInfo, pBar, &messageBar::hideInfo);
    connect(this, &MainWindow::sg_DisplayInfoWarning, pBar, &messageBar::displayInfoWarning);
    connect(this, &MainWindow::sg_HideInfoWarning, pBar, &messageBar::hideWarning);
    connect(this, &MainWindow::sg_DisplayInfoSaved, pBar, &messageBar::displaySaved);
    connect(this, &MainWindow::sg_HideInfoSaved, pBar, &messageBar::hideSaved);
    connect(this, &MainWindow::sg_DisplayInfoError, pBar, &messageBar::displayError);
    connect(this, &MainWindow::sg_HideInfoError, pBar, &messageBar::hideError);
    connect(this, &MainWindow::sg_displayInfo, pBar, &messageBar::displayInfo);
    connect(this, &MainWindow::sg_hideInfo, pBar, &messageBar::hideInfo);

    connectTransferDiscovery();
    cleanMessageStatus();
    // Suppresses the main window's built-in context menu, which would offer to hide its docks and
    // toolbars.
    setContextMenuPolicy(Qt::NoContextMenu);
    loadLanguages();

    setAnimated(true);
    // The side areas take the corners, so a dock at the top or bottom lies between them and does
    // not run across the full width.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    Settings* pSettings = settingsObject();
    if (pSettings != nullptr)
    {
        m_bLogDisplay = pSettings->getLogDisplayEnable();
    }

    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp != nullptr && pApp->getUndoStack() != nullptr)
    {
        // The Undo action does not exist yet at this point; onIndexChanged copes with that by
        // checking the pointer.
        connect(pApp->getUndoStack(), &QUndoStack::indexChanged, this, &MainWindow::onIndexChanged);
    }

    // The pages built with the form use the access level; it exists from here on.
    if (LocalAccessLevel* pLevel = LocalAccessLevel::Instance())
    {
        connect(pLevel, &LocalAccessLevel::sg_statusBarUpdateText, m_pStatusBar, &StatusBar::updateText);
        connect(pLevel, &LocalAccessLevel::sg_statusBarUpdateIcon, m_pStatusBar, &StatusBar::updateIcon);
        connect(pLevel, &LocalAccessLevel::sg_accessLevelRightsChange, this,
                &MainWindow::accessLevelRightsChanged);
    }

    // Through close, so closeEvent saves the window's geometry and state on this way out too.
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionOpenDB, &QAction::triggered, this, &MainWindow::onLoadDatabase);
    connect(ui->actionDBLocation, &QAction::triggered, this, &MainWindow::onShowDatabaseLocation);

    // These entries are made outside the form, so retranslateUi does not reach them; changeEvent
    // renews their texts through the stored pointers.
    m_pMenuHelp = new QMenu(tr("DCT_MOT_HELP"), this);
    m_pMenuHelp->setObjectName(QStringLiteral("pMenuHelp"));
    menuBar()->addMenu(m_pMenuHelp);
    m_pSubMenuUserManual = new QAction(tr("DCT_MOT_USER_MANUAL"), m_pMenuHelp);
    m_pSubMenuUserManual->setObjectName(QStringLiteral("pSubMenuUserManual"));
    connect(m_pSubMenuUserManual, &QAction::triggered, this, &MainWindow::onMenuUserManualTriggered);
    m_pMenuHelp->addAction(m_pSubMenuUserManual);
    m_pMenuHelp->addSeparator();
    m_pSubMenuAboutQt = new QAction(tr("DCT_MOT_ABOUT_QT"), m_pMenuHelp);
    m_pSubMenuAboutQt->setObjectName(QStringLiteral("pSubMenuAboutQt"));
    connect(m_pSubMenuAboutQt, &QAction::triggered, this, &MainWindow::onMenuAboutQtTriggered);
    m_pMenuHelp->addAction(m_pSubMenuAboutQt);

    SoftSettings* pSoft = SoftSettings::getInstance();
    const QByteArray geometry = pSoft != nullptr ? pSoft->getGeometry() : QByteArray();
    if (!geometry.isEmpty())
    {
        // The saved place is restored now, but the fit to the screen waits for the first show,
        // when the size of the frame can be asked for.
        restoreGeometry(geometry);
        // Its frame is known once the window is shown; the size fitted then is the one
        // saved, which the restore drops where the screen is smaller than the saved one.
        m_savedSize = WindowFit::savedSize(geometry);
        m_bFitIntoScreen = true;
    }
    else
    {
        // The first start's size and place, frame included, within the screen.
        m_bFitIntoScreen = true;
        if (pSettings != nullptr)
        {
            // Stores the starting geometry at once, so a saved one exists even if the window is
            // never closed in the regular way.
            pSettings->changeGeometry(saveGeometry());
        }
    }
    const QByteArray state = pSoft != nullptr ? pSoft->getState() : QByteArray();
    if (!state.isEmpty())
    {
        restoreState(state, 0);
    }
    else if (pSettings != nullptr)
    {
        pSettings->changeState(saveState(0));
    }

    loadDocks();
    connectPages();

    ToolDatabase* pDatabase = ToolDatabase::Instance();
    if (pDatabase != nullptr)
    {
        // An empty file name stands for no database loaded; there is then no location to show, and
        // the action is off.
        const bool bLoaded = !pDatabase->getDataBaseFileName().isEmpty();
        ui->actionDBLocation->setEnabled(bLoaded);
        emit sg_displayInfoLog(bLoaded ? "MainWindow::initDlg : a Tools database is loaded"
                                       : "MainWindow::initDlg : no Tools database loaded");
    }
    else
    {
        qDebug() << "MainWindow::initDlg() : ToolDatabase::Instance() is NULL";
        emit sg_displayInfoLog("MainWindow::initDlg : ToolDatabase::Instance() is NULL");
        reportAssert("false", __FILE__, __LINE__);
    }
}

void MainWindow::onShowDatabaseLocation()
{
    ToolDatabase* pDatabase = ToolDatabase::Instance();
    if (pDatabase == nullptr)
    {
        qDebug() << "MainWindow::onShowDatabaseLocation() : ToolDatabase::Instance() is NULL";
        emit sg_displayInfoLog("MainWindow::onShowDatabaseLocation : ToolDatabase::Instance() is NULL");
        reportAssert("false", __FILE__, __LINE__);
        return;
    }
    // The path goes to the log as well as to the box, so it can be looked up later without opening
    // the box again.
    const QString sPath = pDatabase->getDataBaseFileName();
    qDebug().noquote() << "MainWindow::onShowDatabaseLocation : " + sPath;
    emit sg_displayInfoLog("MainWindow::onShowDatabaseLocation : " + sPath);
    QMessageBox box(QMessageBox::Information, QObject::tr("DCT_MOT_DATABASE_FILE_LOCATION"), sPath,
                    QMessageBox::Ok, this);
    box.exec();
}

// Lets the user pick a database, tests it and only then loads it. Each failing branch leaves
// bLoaded false and a reason in sWhy, and one box reports them all. After a successful load the
// undo steps are dropped, the list is reset and the path is remembered.
void MainWindow::onLoadDatabase()
{
    ToolDatabase* pDatabase = ToolDatabase::Instance();
    if (pDatabase == nullptr)
    {
        qDebug() << "MainWindow::onLoadDatabase() : ToolDatabase::Instance() is NULL";
        emit sg_displayInfoLog("MainWindow::onLoadDatabase : ToolDatabase::Instance() is NULL");
        reportAssert("false", __FILE__, __LINE__);
        return;
    }
    const QString sPath = QFileDialog::getOpenFileName(this, tr("DCT_MOT_LOAD_DATABASE"),
                                                       AppFolder::path() + "/", "Database (*.db)");
    // The file dialog returns an empty path when the user cancels; nothing has been changed by
    // then.
    if (sPath.isEmpty())
    {
        emit sg_displayInfoLog("MainWindow::onLoadDatabase : Cancel");
        qDebug() << "MainWindow::onLoadDatabase : Cancel";
        return;
    }
    emit sg_displayInfoLog("MainWindow::onLoadDatabase : " + sPath);
    qDebug().noquote() << "MainWindow::onLoadDatabase : Test database : " + sPath;

    // The candidate is read on a read-only connection of its own and left unchanged;
    // the database in use is replaced only once the new one is open.
    bool bLoaded = false;
    QString sWhy;
    DatabaseVersionChecker checker;
    // The comparison has to run first: haveSameStructure reports on the file compared last.
    if (checker.compareWithFile(pDatabase->getDataBase(), sPath) == DatabaseVersionChecker::TABLE_LIST_FAILED)
    {
        qDebug().noquote() << "Can't connect to db: " + sPath + " for test";
        sWhy = "cannot use " + sPath + " : the file cannot be read as a database";
    }
    else if (!checker.haveSameStructure())
    {
        qDebug().noquote() << "MainWindow::onLoadDatabase : " + sPath + " has not the correct structure";
        sWhy = "cannot use " + sPath + " : its tables are not those of a tool database";
    }
    else
    {
        qDebug() << "MainWindow::onLoadDatabase : ";
        bLoaded = pDatabase->load(sPath);
        // Read after each load, but used only when bLoaded is false.
        sWhy = pDatabase->lastError();
    }

    if (!bLoaded)
    {
        // The reason as the start-up box gives it; the database in use stays.
        QMessageBox box(QMessageBox::Warning, QObject::tr("DCT_MOT_ERROR"),
                        QObject::tr("DCT_MOT_CANT_LOAD_DATABASE") + "\n\n" + sWhy, QMessageBox::Ok, this);
        box.exec();
        emit sg_displayInfoLog("MainWindow::onLoadDatabase : database can not be loaded: " + sWhy);
        return;
    }
    // The undo steps recorded so far belong to the entries of the former database and must not be
    // applied to the new one.
    clearUndoStack();
    if (Settings* pSettings = settingsObject())
    {
        pSettings->setLastLoadedDatabase(sPath);
        ui->actionDBLocation->setEnabled(true);
        emit sg_displayInfoLog("MainWindow::onLoadDatabase : database successfully loaded");
    }
    else
    {
        qDebug() << "MainWindow::onLoadDatabase : Ssttings instance does not exists";
        reportAssert("false", __FILE__, __LINE__);
    }
}

// Empties the undo stack and has the list rebuild itself: sg_reinitIHM is connected to the list's
// resetList in createLogAreaView. Clearing a stack that holds commands also reports index 0, by
// which onIndexChanged switches Undo off.
void MainWindow::clearUndoStack()
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp == nullptr || pApp->getUndoStack() == nullptr)
    {
        qDebug() << "UndoStack is NULL";
        reportAssert("false", __FILE__, __LINE__);
        return;
    }
    pApp->getUndoStack()->clear();
    emit sg_reinitIHM();
}

// Cleans up after a first Read that stored nothing. A name in m_sUnreadEntry means that
// settleDiscoveredTool made a new entry which no Read has filled yet; a stored Read clears the
// name, so after a successful transfer this returns at once. Entries that existed before are not
// named there and stay.
void MainWindow::onTransferEnded()
{
    if (m_sUnreadEntry.isEmpty())
    {
        return;
    }
    // Its template values are no tool's: a Write would send them.
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << ": the first Read of" << m_sUnreadEntry
             << "stored nothing, the entry goes";
    // Copied and cleared before the removal: slots that run while the list selects another entry
    // then find no unread entry any more.
    const QString sEntry = m_sUnreadEntry;
    m_sUnreadEntry.clear();
    // The entry shown in its place checks its own values, which clears the warning line:
    // the reason the Read failed stays.
    const QString sReason = ui->messageStatus->warning();
    // The removal changes the shown entry, so the warning had to be read before this line.
    ui->wdgToolList->removeUnreadTool(sEntry);
    // Shown again only if the line is empty now; a warning raised for the entry shown next is not
    // overwritten.
    if (!sReason.isEmpty() && ui->messageStatus->warning().isEmpty())
    {
        emit sg_DisplayInfoWarning(sReason, 0);
    }
    // The new entry it named is gone.
    if (m_bSameSerialNumberShown)
    {
        m_bSameSerialNumberShown = false;
        emit sg_HideInfo();
    }
}

// Reacts to a tool found in the dock: settles which entry it belongs to, then tells the transfer
// page how to go on. With an entry settled the Read starts, a new entry that could not be stored
// is reported as refused, and a cancelled choice or an empty tool name cancels the transfer.
void MainWindow::newToolDiscovered(QString sFilename, QString sSerialNumber)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << sFilename << sSerialNumber;
    if (ToolDatabase::Instance() == nullptr)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": no tool database, the docked tool is not read";
        return;
    }
    const QString sToolName = ToolSelectDialog::discoveredBaseName(sFilename);
    const Settled eSettled =
        sToolName.isEmpty() ? Settled::Cancelled : settleDiscoveredTool(sToolName, sSerialNumber);
    if (eSettled == Settled::Entry)
    {
        // The entry is already selected on the pages at this point, and the Read starts only after
        // this slot has returned.
        queueOnTransferPage(&TransferWidget::initRead);
        return;
    }
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << ": no tool entry settled for" << sToolName
             << ", the transfer is cancelled";
    // A refusal says why nothing was read; the user's own cancel needs no word.
    queueOnTransferPage(eSettled == Settled::NotStored ? &TransferWidget::newEntryRefused
                                                       : &TransferWidget::cancelTransfer);
}

// Finds the entry for a docked tool. Without a candidate a new entry is created, a single
// candidate is taken without asking, and with two or more the user chooses in a dialog. NotStored
// and Cancelled are kept apart because the caller answers them differently.
MainWindow::Settled MainWindow::settleDiscoveredTool(const QString& sToolName, const QString& sSerialNumber)
{
    ToolListWidget* pList = ui->wdgToolList;
    const QStringList lstCandidates = ToolSelectDialog::findCandidates(sToolName, sSerialNumber);
    if (lstCandidates.isEmpty())
    {
        // The list makes the new entry current, which selects it on the pages.
        if (!pList->createDiscoveredTool(sToolName, QString(), &m_sUnreadEntry))
        {
            return Settled::NotStored;
        }
        showEntriesOfTheSameSerialNumber(sToolName, sSerialNumber);
        return Settled::Entry;
    }

    // Stays the choice when there is one candidate; with more, the dialog's selection replaces it.
    QString sChosen = lstCandidates.first();
    if (lstCandidates.size() > 1)
    {
        ToolSelectDialog dialog(sToolName, lstCandidates, nullptr);
        if (dialog.exec() != QDialog::Accepted)
        {
            return Settled::Cancelled;
        }
        sChosen = dialog.getSelectedIdentification();
    }
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << ": the docked tool is" << sChosen;
    // An existing entry does not go into m_sUnreadEntry, so a failed Read leaves it in the list
    // with the values it had.
    pList->selectToolFromId(sChosen);
    pList->updateToolList();
    return Settled::Entry;
}

// Tells the user that the serial number is also known under other models, and names those entries.
// It must run after the new entry is created, because the text contains m_sUnreadEntry. The flag
// records that the information line holds this text, so that onTransferEnded can hide it if the
// entry goes.
void MainWindow::showEntriesOfTheSameSerialNumber(const QString& sToolName, const QString& sSerialNumber)
{
    m_bSameSerialNumberShown = false;
    const QList<std::pair<QString, QString>> others =
        ToolSelectDialog::findOtherModelsOfSerialNumber(sToolName, sSerialNumber);
    if (others.isEmpty())
    {
        return;
    }
    QStringList lstNamed;
    for (const auto& other : others)
    {
        // Both names are filled in with one call, so a percent sign and digit inside the first
        // name are not taken for the second placeholder.
        lstNamed << tr("DCT_MOT_ENTRY_PERCENT1_OF_TYPE_PERCENT2").arg(other.first, other.second);
    }
    const QString sText = tr("DCT_MOT_READ_INTO_NEW_ENTRY_BESIDE_SAME_SERIAL_NUMBER")
                              .arg(sToolName, sSerialNumber, m_sUnreadEntry, lstNamed.join(", "));
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << ":" << sText;
    m_bSameSerialNumberShown = true;
    emit sg_DisplayInfo(sText, 0);
}

// Runs a slot of the transfer page from the event loop, after the page's own signal handling that
// led here has returned. If the page is destroyed before then, the call is dropped.
void MainWindow::queueOnTransferPage(void (TransferWidget::*pSlot)())
{
    QTimer::singleShot(0, ui->wdgTransfert, pSlot);
}

void MainWindow::accessLevelRightsChanged()
{
    // Without an access level object, or with an empty level, the closed lock is shown.
    LocalAccessLevel* pLevel = LocalAccessLevel::existingInstance();
    const bool bUnlocked = pLevel != nullptr && !pLevel->getAccessLevel().isEmpty();
    m_pStatusBar->updateIcon(1,
                             bUnlocked ? QStringLiteral(":/img/icones/access-managerunlock_20.png")
                                       : QStringLiteral(":/img/icones/access-managerlock_20.png"),
                             false);
}

// Connects what a transfer needs to find or create its entry. It runs before connectPages, and
// that order carries meaning: slots on the same signal run in the order they were connected, so at
// sg_finalState an unread entry is removed before enableIHM unlocks the controls.
void MainWindow::connectTransferDiscovery()
{
    ToolConfigurationWidget* pConfig = ui->wdgToolConfig;
    TransferWidget* pTransfer = ui->wdgTransfert;
    // The renamed row is the entry's, not the current one: an undo may rename another.
    connect(pConfig, &ToolConfigurationWidget::sg_entryRenamed, ui->wdgToolList,
            &ToolListWidget::renameEntry);
    connect(pConfig, &ToolConfigurationWidget::sg_updateToolIdentifier, pTransfer,
            &TransferWidget::onToolSelected);
    connect(pTransfer, &TransferWidget::sg_newToolDiscovered, this, &MainWindow::newToolDiscovered);
    connect(pTransfer, &TransferWidget::sg_finalState, this, &MainWindow::onTransferEnded);
    connect(pTransfer, &TransferWidget::sg_wifiCardEnabled, pConfig,
            &ToolConfigurationWidget::enableWifiCard);
}

// Connects list, pages and transfer strip with each other. A selection in the list goes to the
// pages and to the strip; a refresh asked for by the pages goes back through the list, which
// selects the entry again. Several signals here have more than one slot, so the order of the
// connections matters.
void MainWindow::connectPages()
{
    ToolListWidget* pList = ui->wdgToolList;
    ToolConfigurationWidget* pConfig = ui->wdgToolConfig;
    TransferWidget* pTransfer = ui->wdgTransfert;
    connect(pList, &ToolListWidget::sg_ToolSelected, pConfig, &ToolConfigurationWidget::onToolSelected);
    connect(pList, &ToolListWidget::sg_ToolSelected, pTransfer, &TransferWidget::onToolSelected);
    connect(pConfig, &ToolConfigurationWidget::sg_refreshToolConfiguration, pList,
            &ToolListWidget::selectToolFromId);
    connect(pConfig, &ToolConfigurationWidget::sg_toolStateChange, pTransfer,
            &TransferWidget::onToolStateChange);
    // Whatever else the warning line shows and hides, it keeps why Write is off.
    connect(pConfig, &ToolConfigurationWidget::sg_writeOffReason, ui->messageStatus,
            &messageBar::setStandingWarning);
    // And what a Write would send otherwise than stored, whatever page is open.
    connect(pConfig, &ToolConfigurationWidget::sg_writeChangesLine, ui->messageStatus,
            &messageBar::setStandingNote);
    // The signal's flag goes straight to setDisabled: while the Wi-Fi widget is in use the
    // transfer strip is off, and it comes back when the flag is false.
    connect(pConfig, &ToolConfigurationWidget::sg_wifiWidgetInUse, pTransfer, &QWidget::setDisabled,
            Qt::UniqueConnection);
    // Whatever locks the window has to end in a signal that unlocks it: sg_finished for the pages,
    // sg_finalState for the strip. A start without its end would leave the controls disabled.
    connect(pConfig, &ToolConfigurationWidget::sg_readStarted, this, &MainWindow::disableIHM);
    connect(pConfig, &ToolConfigurationWidget::sg_writeStarted, this, &MainWindow::disableIHM);
    connect(pConfig, &ToolConfigurationWidget::sg_finished, this, &MainWindow::enableIHM);
    connect(pTransfer, &TransferWidget::sg_startReading, this, &MainWindow::disableIHM);
    connect(pTransfer, &TransferWidget::sg_startWriting, this, &MainWindow::disableIHM);
    connect(pTransfer, &TransferWidget::sg_finalState, this, &MainWindow::enableIHM);
    // The first Read of a new entry fills it below the undo stack; once stored the entry
    // is the tool's.
    connect(pTransfer, &TransferWidget::sg_ToolRead, this,
            [this, pConfig](const QString& sId, const QString& sBlob)
            {
                // Settled before storing and kept in a local, since slots that run during
                // storeRead could change the member. If the store fails, the name stays set and
                // onTransferEnded removes the entry. For that to work, sg_ToolRead has to arrive
                // before sg_finalState.
                const bool bFirstRead = sId == m_sUnreadEntry;
                if (pConfig->storeRead(sId, sBlob, bFirstRead) && bFirstRead)
                {
                    m_sUnreadEntry.clear();
                }
            });
    // Connected after the storing slot, so the strip selects the entry when the values just read
    // are already in it.
    connect(pTransfer, &TransferWidget::sg_ToolRead, pTransfer, &TransferWidget::onToolSelected);
    // Signal to signal: the pages' own signal passes the version on to whoever listens there, as
    // sg_comPortSet does below.
    connect(pTransfer, &TransferWidget::sg_toolVersionRead, pConfig,
            &ToolConfigurationWidget::sg_toolVersionRead);
    connect(pConfig, &ToolConfigurationWidget::sg_updatePartial, pTransfer, &TransferWidget::initWrite);
    connect(pTransfer, &TransferWidget::sg_comPortSet, this, &MainWindow::onComChanged);
    connect(pTransfer, &TransferWidget::sg_comPortSet, pConfig, &ToolConfigurationWidget::sg_comPortSet);
}

// Hides the four kinds of message through the signals, so it has an effect only once initDlg has
// connected them to the message bar.
void MainWindow::cleanMessageStatus()
{
    qDebug() << "MainWindow::cleanMessageStatus()";
    emit sg_HideInfo();
    emit sg_HideInfoWarning();
    emit sg_HideInfoSaved();
    emit sg_HideInfoError();
}

void MainWindow::loadDocks()
{
    qDebug() << "MainWindow::loadDocks()";
    emit sg_displayInfoLog("MainWindow::loadDocks");
    createManagementToolBar();
    createToolsBar();
    createLogAreaView();
}

void MainWindow::createManagementToolBar()
{
    qDebug() << "MainToolBar::createManagementToolBar()";
    QToolBar* pBar = new QToolBar(this);
    // The name is the key under which saveState and restoreState know a toolbar or dock, so it has
    // to be unique and stay the same between runs.
    pBar->setObjectName(QStringLiteral("ManagementToolBar"));
    addToolBar(Qt::TopToolBarArea, pBar);
    pBar->setFocusPolicy(Qt::ClickFocus);
    pBar->setIconSize(QSize(32, 32));

    m_pActionUndo = new QAction(QIcon(QStringLiteral(":/img/icones/undo.png")), QString(), pBar);
    m_pActionUndo->setObjectName(QStringLiteral("UndoButton"));
    m_pActionUndo->setToolTip(tr("DCT_MOT_UNDO"));
    // Off until onIndexChanged reports a command that can be undone.
    m_pActionUndo->setEnabled(false);
    if (OVikConfigApp* pApp = OVikConfigApp::instance())
    {
        connect(m_pActionUndo, &QAction::triggered, pApp, &OVikConfigApp::onUndo);
    }
    pBar->addAction(m_pActionUndo);
}

void MainWindow::createToolsBar()
{
    qDebug() << "MainWindow::createToolsBar()";
    emit sg_displayInfoLog("MainWindow::createToolsBar");
    QToolBar* pBar = new QToolBar(QStringLiteral("brevandel logo"), this);
    pBar->setObjectName(QStringLiteral("BrevandelLogoToolBar"));
    pBar->setToolTip(QStringLiteral("Tightening, configured."));
    // Laid out from the right: the first logo stands at the right edge and the optional ones
    // follow to its left.
    pBar->setLayoutDirection(Qt::RightToLeft);

    QLabel* pLogo = new QLabel(pBar);
    pLogo->setPixmap(QPixmap(QStringLiteral(":/img/icones/brevandel_logo.png")));
    pBar->addWidget(pLogo);
    // Optional pictures on disk, looked up relative to the working directory; a file that is
    // missing is left out.
    for (const char* sFile : {"./img/icones/logo.png", "./img/icones/logoQZ.png"})
    {
        if (QFile::exists(QString::fromLatin1(sFile)))
        {
            QLabel* pLabel = new QLabel(pBar);
            pLabel->setPixmap(QPixmap(QString::fromLatin1(sFile)));
            pBar->addWidget(pLabel);
        }
    }
    pBar->setAcceptDrops(false);
    pBar->setFloatable(false);
    pBar->setMovable(false);
    addToolBar(pBar);
}

// Creates the log dock, leads the notes of the window, the pages, the list and the transfer strip
// into it, and ties it to a checkable menu entry. That entry, the dock's visibility and the stored
// setting follow each other, so the order of the steps from the entry's creation on is deliberate.
void MainWindow::createLogAreaView()
{
    qDebug() << "MainWindow::createLogAreaView()";
    emit sg_displayInfoLog("MainWindow::createLogAreaView");

    m_pDockLog = new QDockWidget(this);
    m_pDockLog->setObjectName(QStringLiteral("dock"));
    m_pDockLog->setWindowTitle(QString());
    addDockWidget(Qt::BottomDockWidgetArea, m_pDockLog);
    m_pLogAreaView = new LogAreaView(m_pDockLog);
    m_pDockLog->setWidget(m_pLogAreaView);

    connect(this, &MainWindow::sg_displayInfoLog, m_pLogAreaView, &LogAreaView::displayInfoLog);
    connect(ui->wdgToolConfig, &ToolConfigurationWidget::sg_displayInfoLog, m_pLogAreaView,
            &LogAreaView::displayInfoLog);
    connect(ui->wdgToolList, &ToolListWidget::sg_displayInfoLog, m_pLogAreaView,
            &LogAreaView::displayInfoLog);
    // Not a matter of the log: this is where the reset asked for by clearUndoStack reaches the
    // tool list.
    connect(this, &MainWindow::sg_reinitIHM, ui->wdgToolList, &ToolListWidget::resetList);
    connect(ui->wdgTransfert, &TransferWidget::sg_displayInfoLog, m_pLogAreaView,
            &LogAreaView::displayInfoLog);

    if (m_pDockLog != nullptr)
    {
        m_pActionLog = ui->menuViews->addAction(tr("DCT_MOT_LOGS"));
        m_pActionLog->setCheckable(true);
        // Set before toggled is connected, so taking over the stored value does not write it to
        // the settings again.
        m_pActionLog->setChecked(m_bLogDisplay);
        connect(m_pDockLog, &QDockWidget::visibilityChanged, this, &MainWindow::onLogDockClosed,
                Qt::UniqueConnection);
        // Called directly, because toggled is not connected to it yet.
        displayLogView(m_bLogDisplay);
        if (Settings* pSettings = settingsObject())
        {
            connect(m_pActionLog, &QAction::toggled, pSettings, &Settings::setLogDisplayEnable);
        }
        connect(m_pActionLog, &QAction::toggled, this, &MainWindow::displayLogView);
    }
    emit sg_displayInfoLog("MainWindow::createLogAreaView");
}

// Shows or hides the dock. The change of visibility comes back through onLogDockClosed, which sets
// the menu entry to the value it already has; that emits no further toggled, so the circle ends
// there.
void MainWindow::displayLogView(bool bChecked)
{
    const char* sText =
        bChecked ? "MainWindow::displayLogView : Log enabled" : "MainWindow::displayLogView : Log disabled";
    qDebug() << sText;
    emit sg_displayInfoLog(sText);
    if (m_pDockLog == nullptr)
    {
        reportAssert("false", __FILE__, __LINE__);
        return;
    }
    m_pDockLog->setVisible(bChecked);
}

void MainWindow::onLogDockClosed(bool bClose)
{
    // Hiding the whole window hides the dock with it. Without the flag that would uncheck the menu
    // entry and, through toggled, store the log as switched off.
    if (!m_bHidden && m_pActionLog != nullptr)
    {
        m_pActionLog->setChecked(bClose);
    }
}

// Locks the list, the pages, the strip and Undo for the length of a transfer, so that the entry
// being read or written is not changed or exchanged under it. enableIHM is its counterpart.
void MainWindow::disableIHM()
{
    qDebug() << "MainWindow::disableIHM()";
    ui->wdgToolList->setEnabled(false);
    ui->wdgToolConfig->enableIHM(false);
    ui->wdgTransfert->setIHMEnable(false);
    if (m_pActionUndo != nullptr)
    {
        m_pActionUndo->setEnabled(false);
    }
}

void MainWindow::enableIHM()
{
    qDebug() << "MainWindow::enableIHM()";
    ui->wdgToolList->setEnabled(true);
    ui->wdgToolConfig->enableIHM(true);
    ui->wdgTransfert->setIHMEnable(true);
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (m_pActionUndo != nullptr && pApp != nullptr && pApp->getUndoStack() != nullptr)
    {
        // Not "not clean": once the undo limit dropped an entry, the bottom is not clean
        // and has nothing to undo.
        m_pActionUndo->setEnabled(pApp->getUndoStack()->canUndo());
    }
}

void MainWindow::onIndexChanged(int iIdx)
{
    qDebug() << "MainWindow::onIndexChanged() : iIdx =" << iIdx;
    if (m_pActionUndo != nullptr)
    {
        // The index is the number of commands applied: at 0 everything has been undone, at 1 or
        // more there is a step to take back.
        m_pActionUndo->setEnabled(iIdx > 0);
    }
}

void MainWindow::onComChanged(QString sComPort)
{
    // Keeps the port and passes it on to listeners of this window; the pages receive it from the
    // strip directly.
    m_sComPort = sComPort;
    emit sg_comPortSet(m_sComPort);
}

void MainWindow::onMenuUserManualTriggered()
{
    emit sg_displayInfoLog("MainWindow::onMenuHelpTriggered");
    SoftSettings* pSoft = SoftSettings::getInstance();
    // The help folder is found under the application folder by the opener itself.
    Pdf::openpdf(QString(), pSoft != nullptr ? pSoft->getLanguageNumber() : 1);
}

void MainWindow::onMenuAboutQtTriggered()
{
    emit sg_displayInfoLog("MainWindow::onMenuAboutQtTriggered");
    QMessageBox::aboutQt(this);
}

void MainWindow::showUndoHistory()
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp == nullptr || pApp->getUndoStack() == nullptr)
    {
        return;
    }
    QUndoView* pView = new QUndoView(pApp->getUndoStack());
    // The view has no parent, so this attribute is what frees it when it is closed.
    pView->setAttribute(Qt::WA_DeleteOnClose);
    pView->setWindowTitle(QStringLiteral("Command List"));
    pView->show();
}

// Brings the window, frame included, into the available area of its screen. It works on the outer
// rectangle and turns the result back into an inner one, since resize and setGeometry do not count
// the frame. A maximized or full-screen window is left to the window system.
void MainWindow::fitIntoScreen()
{
    if (isMaximized() || isFullScreen())
    {
        return;
    }
    // No screen is found when the centre lies outside them all, for example after a monitor was
    // unplugged; the primary screen then serves.
    QScreen* pScreen = QGuiApplication::screenAt(geometry().center());
    if (pScreen == nullptr)
    {
        pScreen = QGuiApplication::primaryScreen();
    }
    if (pScreen == nullptr)
    {
        return;
    }
    // A geometry saved wider or higher than the screen (a long text once widened the
    // window) comes back within it, frame included.
    const QMargins margins = frameMarginsNow();
    // The saved size counts for one fit and is cleared below; a second fit, once the frame is
    // known, starts from the size the window has by then.
    const QSize wanted = m_savedSize.isValid() ? m_savedSize : size();
    m_savedSize = QSize();
    // For a size of 1180 x 660 at (100, 100) with margins of 4 left, right and bottom and 30 at
    // the top, the frame starts at (96, 70) and measures 1188 x 694.
    const QRect frame = QRect(geometry().topLeft(), wanted).marginsAdded(margins);
    const WindowFit fit = WindowFit::within(pScreen->availableGeometry(), frame, wanted);
    // Nothing to do if the window already has the fitted size and its frame stays where it is.
    if (fit.size == size() && fit.frameTop == frame.topLeft())
    {
        return;
    }
    qDebug() << "MainWindow::fitIntoScreen() : frame" << frame << "brought within"
             << pScreen->availableGeometry();
    if (fit.frameTop == frame.topLeft())
    {
        // Where the window manager puts a window that was never moved, it stays.
        resize(fit.size);
    }
    else
    {
        // Moves from the frame's corner back to the inner one: a frame placed at (0, 0) with
        // margins of 4 left and 30 at the top puts the contents at (4, 30).
        setGeometry(QRect(fit.frameTop + QPoint(margins.left(), margins.top()), fit.size));
    }
}

// Returns the width of the window's frame on each side. Before a native window exists, it is
// worked out from the widget's two rectangles.
QMargins MainWindow::frameMarginsNow() const
{
    // The window system's own: the widget learns of a frame only when the window moves.
    if (const QWindow* pWindow = windowHandle())
    {
        return pWindow->frameMargins();
    }
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    // With the frame from x = 96 to 1283 and the contents from 100 to 1279, both side margins are
    // 4.
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

// Repeats the fit once if the frame has changed since the show. It is tried at each expose, move
// and resize, and does nothing until the window is exposed with margins other than m_frameAtShow.
void MainWindow::fitOnceFramed()
{
    // Before the window is exposed the window manager may still be placing its frame.
    if (m_bFitOnFrame && windowHandle() != nullptr && windowHandle()->isExposed() &&
        frameMarginsNow() != m_frameAtShow)
    {
        // Cleared before fitting, because the fit itself moves or resizes the window and those
        // events lead back here.
        m_bFitOnFrame = false;
        windowHandle()->removeEventFilter(this);
        qDebug() << "MainWindow::fitOnceFramed() : frame margins" << frameMarginsNow()
                 << "known after the show";
        fitIntoScreen();
    }
}

// Watches two objects: the splitter, whose resize calls for a new division between list and pages,
// and the native window, whose expose may reveal the final frame. Neither event is consumed; both
// go on to their receivers.
bool MainWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == ui->splitter && pEvent->type() == QEvent::Resize)
    {
        fitListBesidePages();
    }
    else if (pWatched == windowHandle() && pEvent->type() == QEvent::Expose)
    {
        fitOnceFramed();
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

// Divides the splitter so that the widest page fits if possible: the list gives way first, down to
// its minimum, and gets back to m_iListWidth when there is room. Setting the sizes does not resize
// the splitter itself, so the event filter is not set off again.
void MainWindow::fitListBesidePages()
{
    const QList<int> sizes = ui->splitter->sizes();
    if (sizes.size() != 2)
    {
        return;
    }
    // From its width, which a resize has set before the splitter shares it out.
    const int iBoth = ui->splitter->contentsRect().width() - ui->splitter->handleWidth();
    // the pages' side: the frame, and what its column holds beside it
    const int iPagesNeed =
        ui->wdgToolConfig->widestPageWidth() + ui->verticalLayoutWidget->width() - ui->wdgToolConfig->width();
    // With 1170 to share, pages needing 950 and a wanted list width of 260, the list gets 1170 -
    // 950 = 220. If the list's minimum were 240, that would win and the pages would have 930.
    const int iList =
        qMax(ui->wdgToolList->minimumSizeHint().width(), qMin(m_iListWidth, iBoth - iPagesNeed));
    // Left alone when the list already has this width, which spares a new layout at each resize
    // step.
    if (iList != sizes[0])
    {
        ui->splitter->setSizes({iList, iBoth - iList});
    }
}

void MainWindow::saveWindow()
{
    Settings* pSettings = settingsObject();
    if (pSettings == nullptr)
    {
        qDebug() << "MainWindow::saveWindowsGeometry() : can't save state and geometry";
        return;
    }
    pSettings->changeGeometry(saveGeometry());
    // The state is saved under version 0, the one initDlg restores with; restoreState rejects a
    // state of another version.
    pSettings->changeState(saveState(0));
}

// Catches three moments before the base class handles them: the first show, where the fit to the
// screen is made, later moves and resizes, which may bring the final frame, and the first paint,
// after which the remaining pages are built.
bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Show && m_bFitIntoScreen)
    {
        // Cleared so that showing the window again later leaves the size and place the user gave
        // it.
        m_bFitIntoScreen = false;
        fitIntoScreen();
        // A window manager frames the window after it is shown, often without moving it:
        // the fit is made again, once, when the margins it had at the show have changed by
        // the time the window is exposed, or moved after.
        m_bFitOnFrame = true;
        // Taken after the fit as the reference for fitOnceFramed: margins that still equal it mean
        // that no new frame has come.
        m_frameAtShow = frameMarginsNow();
        if (windowHandle() != nullptr)
        {
            windowHandle()->installEventFilter(this);
        }
    }
    else if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
    {
        fitOnceFramed();
    }
    if (event->type() == QEvent::Paint && m_bPagesAfterPaint)
    {
        // The rest comes once this paint has reached the screen, before the next input.
        m_bPagesAfterPaint = false;
        QTimer::singleShot(0, ui->wdgToolConfig, &ToolConfigurationWidget::makeRemainingPages);
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Saved before the base class accepts the close, while the window still has its place on the
    // screen.
    saveWindow();
    QMainWindow::closeEvent(event);
}

void MainWindow::hideEvent(QHideEvent* event)
{
    // Set before the window's children are hidden, so onLogDockClosed already knows the reason
    // when the dock's visibility changes.
    m_bHidden = true;
    QMainWindow::hideEvent(event);
}

// Replaces the window title when a custom one is configured; an empty one keeps the title of the
// form. It has to run after each retranslateUi.
void MainWindow::applyCustomTitle()
{
    SettingsCustom* pCustom = SettingsCustom::Instance();
    if (pCustom != nullptr && !pCustom->getApplicationTitle().isEmpty())
    {
        setWindowTitle(pCustom->getApplicationTitle());
    }
}

// Fills the language menu with one checkable action for each language code that has a known name;
// other codes are skipped. The group is exclusive, so checking one language unchecks the one
// before.
void MainWindow::loadLanguages()
{
    qDebug() << "MainWindow::loadLanguages()";
    emit sg_displayInfoLog("MainWindow::loadLanguages");
    QActionGroup* pGroup = new QActionGroup(this);
    pGroup->setExclusive(true);
    SoftSettings* pSoft = SoftSettings::getInstance();
    if (pSoft == nullptr)
    {
        return;
    }
    const QString sCurrent = pSoft->getLanguage();
    for (const QString& sCode : pSoft->getLanguageList())
    {
        QString sName;
        unsigned uiNumber = 0;
        if (!Utils::getLanguageName(sCode, sName, uiNumber))
        {
            continue;
        }
        QAction* pAction = new QAction(sName, this);
        // The code travels in the object name: changeLanguage reads it back from its sender.
        pAction->setObjectName(sCode);
        pAction->setCheckable(true);
        // Done before the connection below, so marking the current language does not start a
        // change of language.
        pAction->setChecked(sCode == sCurrent);
        pAction->setStatusTip(sName);
        connect(pAction, &QAction::toggled, this, &MainWindow::changeLanguage);
        pGroup->addAction(pAction);
        ui->menuLanguages->addAction(pAction);
    }
}

void MainWindow::changeLanguage(bool checked)
{
    // A switch toggles two actions, the old one off and the new one on; only the one that was
    // switched on changes the language.
    if (!checked)
    {
        return;
    }
    qDebug() << "MainWindow::changeLanguage";
    emit sg_displayInfoLog("MainWindow::changeLanguage");
    SoftSettings* pSoft = SoftSettings::getInstance();
    if (pSoft != nullptr && sender() != nullptr)
    {
        // The sender is known only when this runs as the slot of a language action; a direct call
        // would change nothing here.
        pSoft->changeLanguage(sender()->objectName());
    }
    // The version text is no part of the form, so it is put together again here with its label in
    // the current language.
    m_pStatusBar->updateText(2, versionText());
}

// Renews the visible texts when the application's language changes. The pointers are checked
// because such an event can arrive before initDlg has made the Help menu and the log area.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        // The form has just put back its standard title, so the custom one has to be set again.
        applyCustomTitle();
        if (m_pMenuHelp != nullptr)
        {
            m_pMenuHelp->setTitle(tr("DCT_MOT_HELP"));
        }
        if (m_pSubMenuAboutQt != nullptr)
        {
            m_pSubMenuAboutQt->setText(tr("DCT_MOT_ABOUT_QT"));
        }
        if (m_pSubMenuUserManual != nullptr)
        {
            m_pSubMenuUserManual->setText(tr("DCT_MOT_USER_MANUAL"));
        }
        if (m_pLogAreaView != nullptr)
        {
            m_pLogAreaView->retranslate();
        }
    }
    QMainWindow::changeEvent(event);
}
