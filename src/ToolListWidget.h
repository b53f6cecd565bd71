#pragma once

#include "CmdUndoOvikConfig.h"

#include <QMenu>
#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

class CmdUndoBase;
class QAction;
class QFrame;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class myLineEdit;

// Registers the icons of the tool list and of its dialogs (kept in this static library).
void initToolListResources();

class Ui_ToolListWidget
{
public:
    QAction* actionDelete = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frameContainer = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnAddTool = nullptr;
    myLineEdit* mylEdFilter = nullptr;
    QListWidget* ToolsListWdg = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

// The left pane of the main window: one entry per tool stored in the tool database, a
// filter, and the creation, copy, paste and deletion of tools. Every change of the
// database is a command handed to the application's undo stack (but for the entry of a
// docked tool that its first Read has not filled yet); the list only shows what the
// database holds. GUI thread only.
class ToolListWidget : public QWidget
{
    Q_OBJECT

public:
    // Entries added to the view in one turn of the event loop: a database of thousands of
    // tools is shown over several turns, so that no single one holds the GUI thread.
    static constexpr int kFillBatchRows = 1000;

    explicit ToolListWidget(QWidget* parent = nullptr);
    ~ToolListWidget() override;
    ToolListWidget(const ToolListWidget&) = delete;
    ToolListWidget& operator=(const ToolListWidget&) = delete;

    bool createTool(const QString& sToolType, const QString& sIdentifier);
    // A docked tool that matches no stored one; true when a tool was created and made
    // current, its identifier then in `pCreated` when given. The entry holds only the tool
    // type's template until a Read fills it: it is stored without an undo command and
    // without the "saved" message, and goes again by removeUnreadTool when that Read fails.
    bool createDiscoveredTool(const QString& sName, const QString& sIdentification,
                              QString* pCreated = nullptr);
    void removeUnreadTool(const QString& sIdentifier);
    // Every identifier of the list in view order, those still to be shown included.
    void getModelList(QStringList& lstModels) const;
    // True while entries read from the database are still to be shown.
    bool isFilling() const { return m_iPendingNext < m_fillOrder.size(); }

signals:
    void sg_displayInfoLog(QString);
    void sg_appendUndo(CmdUndoBase* cmd, bool& bResult);
    void sg_ToolSelected(QString);

public slots:
    void resetList();
    void addNewTool();
    void copyTool(int iToolType);
    void ShowContextMenu(QPoint pos);
    void copyItem();
    void pasteItem();
    void deleteItem();
    void updateActionPaste(bool bEnabled);
    void updateToolList();
    void onToolListFiletered(QString text);
    void selectToolFromId(QString p_toolId);
    void onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr,
                        CmdUndoOvikConfig::UndoValueNum eUndoValNum);
    void updateCurrentItem(QString sName);
    // The entry sFrom is now sTo in the database (a rename, its undo or redo), whichever
    // row is current: its row takes the name and becomes the current one.
    void renameEntry(QString sFrom, QString sTo);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void addTool(bool bNewTool);
    void createActions();
    void loadToolList();
    void insertToolItem(int iRow, const QString& sIdentifier, bool bCurrent);
    // Appends up to iRows of the entries still to be shown, in view order.
    void appendPendingEntries(int iRows);
    void fillNextBatch();
    // Shows every entry still to be shown: what searches or changes the list needs first.
    void completeFill();
    // Forgets what was read for the fill.
    void clearFill();
    bool matchesFilter(const QString& sIdentifier) const;
    // The view order of two of the identifiers read for the fill.
    bool fillsBefore(int a, int b) const;
    // The view order of the identifiers not yet shown.
    QVector<int> pendingOrder() const;
    // The row of the entry shown for the identifier, -1 when none is.
    int rowOf(const QString& sIdentifier) const;
    static void setIdentifier(QListWidgetItem* item, const QString& sIdentifier);
    // The list has entries and a current one.
    bool hasCurrentEntry() const;
    QString currentIdentifier() const;
    // The text of a document holding the tool, as the database stores it.
    static QString documentText(class OvikTool& tool);
    // False, with the user told, when the database already holds the identifier.
    bool isFreeInDatabase(const QString& sIdentifier);
    // Hands a command to the undo stack; the result of its database operation.
    bool pushCommand(CmdUndoOvikConfig* cmd);

    Ui_ToolListWidget* ui;
    QMenu m_contextMenu;
    QString m_sCopiedToolDoc;
    // The identifiers read from the database, in the order whose ties a sorted insertion
    // keeps, and their display texts; m_fillOrder gives their view order as indices into
    // both, known up to m_iSortedEnd. From m_iPendingNext on they are not yet in the
    // view, and all sort after the entries it holds.
    QStringList m_lstFillIds;
    QVector<QString> m_fillTexts;
    QVector<int> m_fillOrder;
    int m_iSortedEnd = 0;
    int m_iPendingNext = 0;
    QTimer m_fillTimer;
    // The text of the last filtering; entries shown later follow it too.
    QString m_sFilterText;
};
