#pragma once

#include "ToolConfigurationWidget.h"

#include <QMainWindow>
#include <QMargins>
#include <QString>

class LogAreaView;
class QAction;
class QDockWidget;
class QMenu;
class StatusBar;
class TransferWidget;
class Ui_MainWindow;

// The program's only top-level window: menus, the management and logo tool bars, the
// log dock, the message bar and the numbered status cells. It is the hub through which
// pages reach the message bar and the log view: they connect their message signals to
// the window's. GUI thread only.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // With OutOfViewOnRequest the configuration pages that the start does not show are made
    // once the window has been painted for the first time, or when first needed before.
    explicit MainWindow(QWidget* parent = nullptr, ToolConfigurationWidget::PageCreation ePages =
                                                       ToolConfigurationWidget::PageCreation::AllAtOnce);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    QString getComPort() const { return m_sComPort; }
    // The undo history in a window of its own.
    void showUndoHistory();

signals:
    void sg_displayInfoLog(QString);
    void sg_reinitIHM();
    void sg_displayInfo(QString sText, int iDisplayInfoType);
    void sg_hideInfo();
    void sg_DisplayInfoWarning(QString sText, int iDisplayInfoType);
    void sg_HideInfoWarning();
    void sg_DisplayInfoSaved(QString sMsg, int iDisplayInfoType);
    void sg_HideInfoSaved();
    void sg_DisplayInfoError(QString sMsg, int iDisplayInfoType);
    void sg_HideInfoError();
    void sg_HideInfo();
    void sg_DisplayInfo(QString sMsg, int iDisplayInfoType);
    void sg_comPortSet(QString);

public slots:
    void onShowDatabaseLocation();
    void onLoadDatabase();
    void clearUndoStack();

private slots:
    void onLogDockClosed(bool bClose);
    void changeLanguage(bool);
    void saveWindow();
    void onMenuUserManualTriggered();
    void onMenuAboutQtTriggered();
    void displayLogView(bool bChecked);
    void onIndexChanged(int iIdx);
    void disableIHM();
    void enableIHM();
    void onComChanged(QString sComPort);
    void newToolDiscovered(QString sFilename, QString sSerialNumber);
    // The end of a transfer on the strip: an entry made for a docked tool that the Read
    // did not fill goes again.
    void onTransferEnded();
    void accessLevelRightsChanged();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void initDlg();
    // Brings the first or a restored geometry within the screen it lies on.
    void fitIntoScreen();
    // What the frame adds round the window, as far as the window system has told.
    QMargins frameMarginsNow() const;
    // Fits again, once, when the frame has changed since the show.
    void fitOnceFramed();
    // The tool list gives up width, down to its minimum, for the widest page to show whole.
    void fitListBesidePages();
    void loadDocks();
    void connectTransferDiscovery();
    void connectPages();
    void createManagementToolBar();
    void createToolsBar();
    void createLogAreaView();
    void cleanMessageStatus();
    void loadLanguages();
    void applyCustomTitle();
    enum class Settled
    {
        Entry,
        Cancelled,
        // The new entry the docked tool needs could not be made.
        NotStored
    };
    // The stored tool a docked tool of this type and serial number is read into: the one
    // entry that fits, the user's choice among several, or a new entry when none fits.
    Settled settleDiscoveredTool(const QString& sToolName, const QString& sSerialNumber);
    // A Read that made a new entry says which entries of other types hold its serial number.
    void showEntriesOfTheSameSerialNumber(const QString& sToolName, const QString& sSerialNumber);
    // Runs a slot of the transfer page once the current signal has been handled.
    void queueOnTransferPage(void (TransferWidget::*pSlot)());
    // "DCT_MOT_VERSION : 1.3.2.0 " followed by the arguments after the program's own.
    QString versionText() const;

    Ui_MainWindow* ui = nullptr;
    LogAreaView* m_pLogAreaView = nullptr;
    QDockWidget* m_pDockLog = nullptr;
    QAction* m_pActionLog = nullptr;
    QMenu* m_pMenuHelp = nullptr;
    QAction* m_pSubMenuAboutQt = nullptr;
    QAction* m_pSubMenuUserManual = nullptr;
    QAction* m_pActionUndo = nullptr;
    StatusBar* m_pStatusBar = nullptr;
    QString m_sComPort;
    // The entry made for the docked tool being read, until the Read has stored into it.
    QString m_sUnreadEntry;
    bool m_bSameSerialNumberShown = false;
    bool m_bHidden = false;
    bool m_bLogDisplay = false;
    // Pages are still to be made after the first paint.
    bool m_bPagesAfterPaint = false;
    // The geometry is brought within the screen at the first show.
    bool m_bFitIntoScreen = false;
    // The size of the saved geometry, for the first fit after the show.
    QSize m_savedSize;
    // Fitted at the show with the frame then known; fitted again once when it changes.
    bool m_bFitOnFrame = false;
    QMargins m_frameAtShow;
    // The tool list's width where the window leaves the pages room: its own, or where the
    // user put the splitter.
    int m_iListWidth = 0;
};
