#pragma once

#include "CmdUndoOvikConfig.h"

#include <QSharedPointer>
#include <QString>
#include <QWidget>

class CmdUndoBase;
class OvikTool;

// The cycle shared by the pages that edit the frame's tool document: load a tool from
// the tool database into the document and show it, hand every change to the frame,
// reload after an undo and take over a configuration read from a docked tool. The
// document belongs to the frame; the page only points to it. GUI thread only.
class OvikConfigPage : public QWidget
{
    Q_OBJECT
public:
    OvikConfigPage(OvikTool* pTool, QWidget* parent);
    ~OvikConfigPage() override;

    OvikTool* tool() const { return m_pTool; }
    bool isLoading() const { return m_bLoading; }
    // The page shows no entry: the frame has none selected, or the selected one does not
    // load. Its fields show a blank tool, of which no stored-value note speaks.
    bool showsNoEntry() const { return m_bNoEntry; }

public slots:
    virtual void displayConfiguration() = 0;
    virtual void saveConfiguration() = 0;
    void onLoadConfigurationFromToolUID(QString sToolID);
    void onToolRead(QString sID, QString sBlob);
    void onLineEditEditingFinished(bool bOk, QString sObjectName);
    void onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr,
                        CmdUndoOvikConfig::UndoValueNum eUndoValNum);

signals:
    void sg_appendUndo(CmdUndoBase* cmd, bool& bResult);
    void sg_configurationUpdated(QString sObjectName);
    void sg_displayInfoLog(QString sText);
    void sg_DisplayInfoError(QString sMsg, int iDisplayInfoType);
    void sg_toolStateChange(bool bValid);

protected:
    // Sets the loading flag and blocks the page's own signals for one filling of the
    // widgets; both come back as they were.
    class LoadingScope
    {
    public:
        explicit LoadingScope(OvikConfigPage* pPage);
        ~LoadingScope();
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        OvikConfigPage* m_pPage;
        bool m_bWasLoading;
        bool m_bWasBlocked;
    };

    // After a successful load; a page with an access right narrows it.
    virtual void enableAfterLoad() { setEnabled(true); }

    // The application's main window; null (assertion reported) before it exists.
    static QObject* mainWindow();
    // The page's sg_appendUndo to the application's undo handling.
    void connectAppendUndo();
    // Every myLineEdit of the page: its entries to onLineEditEditingFinished and its
    // information texts to the main window; an entry it refuses shows the stored text
    // again.
    void connectLineEdits(QObject* pMainWindow);
    // The range each spin box of the page gives at focus in, and after an entry it
    // refuses, to the main window (nothing without one).
    void connectSpinBoxInfo(QObject* pMainWindow);
    // The shown text of every myLineEdit becomes the reference of its undo commands.
    void initLineEditOldValues();
    // Emits sg_configurationUpdated with the page's object name.
    void announceChange();
    // Called first by a page's destructor: closing the page takes the focus from its
    // fields, whose signals must no longer reach a page half destroyed.
    void detachChildren();
    // A save takes a field's value into the document only when the field shows another
    // value than at the last display or save: a field the user left alone, hidden or
    // showing a corrected form of the stored value (clamped into its range, a date moved
    // to this century), keeps the stored value.
    // A value the user entered counts as a change even when the field showed it before
    // (bEntered).
    template <typename Shown, typename Stored>
    static void takeIfChanged(const Shown& now, const Shown& was, Stored& stored, bool bEntered = false)
    {
        if (now != was || bEntered)
        {
            stored = static_cast<Stored>(now);
        }
    }

    // "<page class>::<method> : <text>" for the log signal.
    QString logText(const char* pMethod, const QString& sText) const;

    OvikTool* m_pTool = nullptr;
    // True while the page is built or fills its widgets: saves are skipped.
    bool m_bLoading = true;

private:
    bool unserializeStored(const QString& sToolID);

    bool m_bNoEntry = false;
};
