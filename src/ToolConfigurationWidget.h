#pragma once

#include "CmdUndoOvikConfig.h"
#include "Enum_TransferType.h"
#include "OvikTool.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

class CmdUndoBase;
class Ui_ToolConfigurationWidget;
class WirelessWidget;

// The right-hand frame of the main window: one tool of the tool database at a time, its
// identification, the tabs of the pages that edit it and the date of its last change.
// It owns the tool model that every page edits, turns each change into a database undo
// command and relays signals between the pages, the tool list, the transfer page and the
// main window. GUI thread only.
class QUndoCommand;

class ToolConfigurationWidget : public QWidget
{
    Q_OBJECT

public:
    // Tab identifiers, in their order in the tab widget.
    enum TabId
    {
        TAB_TOOL = 0,
        TAB_PSET = 1,
        TAB_ACCESSORY = 2,
        TAB_MAINTENANCE = 3,
        TAB_WIFI = 4
    };

    // When the pages that a start does not show (the tool page behind its tab, the
    // accessories and maintenance pages) are made.
    enum class PageCreation
    {
        AllAtOnce,
        // By makeRemainingPages, or before it by the first tool load, tab change, tab
        // shown or request for the Wi-Fi page.
        OutOfViewOnRequest
    };

    explicit ToolConfigurationWidget(QWidget* parent = nullptr,
                                     PageCreation eCreation = PageCreation::AllAtOnce);
    ~ToolConfigurationWidget() override;

    // Makes the pages not made yet, in tab order; nothing when all are there.
    void makeRemainingPages();
    // The width the frame needs for its widest page made to show without a sideways
    // scroll bar (the frame fits its tabs to the page in view).
    int widestPageWidth() const;

    OvikTool* getTool() { return &m_tool; }
    const QString& getToolId() const { return m_sToolId; }
    // Why Write is off for the shown entry, in words; empty while it may be on.
    QString writeOffReason() const;
    // The shown tool holds an edit the database has not stored (it refused the save).
    bool holdsUnsavedEdit() const { return m_bSavePending; }
    // The identifiers of the tabs now shown, position i being tab position i.
    const std::vector<int>& shownTabs() const { return m_vecShownTabs; }
    bool isWifiCardPresent() const { return m_bWifiCardPresent; }
    // The Wi-Fi page, made the first time its tab shows or it is asked for: a start that
    // shows no Wi-Fi tool does without it.
    WirelessWidget* getWifiWidget();
    // Stores a document read from the docked tool as the tool's, shows it on the frame and
    // every page and emits sg_ToolRead. The first Read of a new entry fills it without an
    // undo entry: the document before it is no tool's to go back to. A document equal to
    // the stored one stores nothing. False when the store failed.
    bool storeRead(const QString& sID, const QString& sBlob, bool bFirstRead);

signals:
    void sg_displayInfoLog(QString sText);
    void sg_DisplayInfoError(QString sMsg, int iDisplayInfoType);
    void sg_HideInfoError();
    void sg_HideInfoSaved();
    void sg_appendUndo(CmdUndoBase* cmd, bool& bResult);
    void sg_refreshToolConfiguration(QString sToolID);
    void sg_updateToolIdentifier(QString sToolID);
    // The entry sFrom is sTo in the database now, and the frame shows it.
    void sg_entryRenamed(QString sFrom, QString sTo);
    void sg_toolStateChange(bool bValid);
    // Why Write is off for the shown entry, in words; empty while Write may be on or no
    // entry is shown.
    void sg_writeOffReason(QString sReason);
    // What a Write of the shown entry sends otherwise than stored, in one line; empty while
    // it sends every value as stored, while Write is off or no entry is shown.
    void sg_writeChangesLine(QString sLine);
    void sg_ToolSelected(QString sToolID);
    void sg_ToolRead(QString sToolID, QString sBlob);
    void sg_toolVersionRead(QString sVersion);
    void sg_RunReverseAngleValueChanged(int iValue);
    void sg_toolTypeChanged();
    void sg_updatePartial(Enum_TransferType eTransfertType, QVariant value);
    void sg_wifiCardEnabled(bool bEnabled);
    void sg_comPortSet(QString sComPort);
    void refreshToolTab();
    void refreshPSetTab();
    void refreshToolAccessoryTab();
    void refreshToolMaintenanceTab();
    void sg_wifiWidgetInUse(bool bEnable);
    void sg_readStarted();
    void sg_writeStarted();
    void sg_finished();

public slots:
    void onLoadConfigurationFromToolUID(QString sToolID);
    void onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr,
                        CmdUndoOvikConfig::UndoValueNum eUndoValNum);
    void onToolSelected(QString sID);
    void onToolRead(QString sID, QString sBlob);
    void enableIHM(bool bEnable);
    void onConfigurationUpdated(QString sObjectName);
    void enableWifiCard(bool bEnable);

protected slots:
    void onChangeToolType();
    void saveConfiguration();
    void LineEditEditingFinished(bool bOk, QString sObjectName);
    void updateAccessLevel(int iCell, QString sAccessLevel);
    void onAccessLevelRightsChange();
    void onCurrentTabChanged(int iCurrentIndex);
    void changeToolIdentificationBackground(QString sText);
    void toolConnected(bool bConnected);
    void onToolTypeChanged(QString sToolType);
    void onToolVersionRead(QString sToolFirmwareVersion);
    // Every undo and redo, from the undo action or the command list: the shown tool is
    // reloaded on the frame and every page when an entry passed changed it.
    void onUndoIndexChanged(int iIndex);

protected:
    void changeEvent(QEvent* event) override;
    // Counts the user's input events: the saves that one of them causes make one entry.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void createAccessLevel();
    void initDlg();
    // The Wi-Fi page in its tab, set up and connected.
    void initWifiTab();
    // Gives the Wi-Fi page the shown tool's type text and serial number.
    void updateWifiToolInfo();
    void initTabs();
    void makeToolPage();
    void makePSetPage();
    void makeAccessoryPage();
    void makeMaintenancePage();
    // Puts a page alone in its tab (one of the four before the Wi-Fi tab), keeps it as made
    // and makes the connections every page has.
    void placePage(int iTabId, QWidget* pPage, const char* pObjectName, const char* pRefreshSignal);
    void showTab(int iTabId);
    void hideTab(int iTabId);
    void fitTabsToCurrentPage();
    void displayConfiguration();
    // Loads the tool on the frame and on every page made.
    void reloadShownTool(const QString& sToolID);
    bool verifyToolIDInexistance(const QString& sToolID);
    void retranslateTexts();
    // The document of m_tool as text.
    QString toolDocument();
    // True when m_tool, but for its modification date, is the stored document of the
    // shown tool: a save then changes nothing.
    bool matchesStoredDocument();
    // True when the document says what the stored one of the tool says, date included.
    static bool isStoredDocument(const QString& sToolID, const QString& sDocument);
    // Pushes the command, or folds it into the entry that an earlier save of the same
    // user input made. The result of the database write.
    bool pushOrFold(CmdUndoOvikConfig* pCmd);
    // The pending edit is stored or dropped: its failure message goes.
    void dropPendingSave();
    // Hands a database command to the undo stack; false when nothing took it.
    bool appendUndo(CmdUndoOvikConfig* pCmd);
    // The identifier the next save may give the tool: the field's text unless it is
    // empty or already another tool's.
    QString identifierToSave() const;
    // sg_writeOffReason, when the shown entry's reason is another than the one last told.
    void reportWriteOffReason();
    // sg_toolStateChange, when whether the shown entry may be written changed.
    void reportWriteState();
    // sg_writeChangesLine, when the line is another than the one last told.
    void reportWriteChanges();

    std::unique_ptr<Ui_ToolConfigurationWidget> m_ui;
    OvikTool m_tool;
    QString m_sToolId;
    // The entry's stored document was read into the shown tool: only then is there a
    // document to save under m_sToolId.
    bool m_bToolLoaded = false;
    QString m_sReportedReason;
    bool m_bReportedWritable = true;
    QString m_sReportedChanges;
    bool m_bInitInProgress = false;
    bool m_bWifiCardPresent = false;
    bool m_bUndoConnected = false;
    // Set while the frame hands a command to the stack: its own push reloads nothing.
    bool m_bPushing = false;
    // The stack's index as last seen, to tell which entries an index change passed.
    int m_iStackIndex = 0;
    // The shown tool holds an edit whose save failed: it goes with the next save.
    bool m_bSavePending = false;
    // While the PSet page follows a run-reverse angle entered on the tool page: its save
    // waits for the tool page's, which stores both in one entry.
    bool m_bRelayingAngle = false;
    // The frame's own fields as shown or last saved: a field left alone keeps the stored
    // value (a tool type the list lacks, a comment longer than the field).
    QString m_sShownComment;
    QString m_sShownToolType;
    // Bumped by every user input event and once the event loop has run after a save.
    quint64 m_uiEditSerial = 0;
    // The entry whose last undo changed nothing, until an index change passes another.
    const QUndoCommand* m_pUnchangedUndo = nullptr;
    // The entry the last save pushed, and the edit it belongs to.
    const QUndoCommand* m_pLastEntry = nullptr;
    quint64 m_uiLastEntrySerial = 0;
    std::vector<int> m_vecShownTabs;
    std::vector<QWidget*> m_vecTabPages;
    QStringList m_lstTabTitles;
    // The tool, PSet, accessories and maintenance pages once made, by tab identifier.
    QWidget* m_apPages[TAB_WIFI] = {};
    WirelessWidget* m_pWifiWidget = nullptr;
    // What the frame told the Wi-Fi page so far, for a page made later.
    QString m_sWifiPortName;
    bool m_bWifiPageEnabled = false;
};
