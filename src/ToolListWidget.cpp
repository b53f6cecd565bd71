/*
 * Shows the identifiers of the tool database in a sorted list with a filter, and turns adding,
 * pasting and deleting a tool into undo commands. loadToolList puts a first batch of rows in at
 * once and a timer appends the rest, so code that searches or reorders the rows calls completeFill
 * first. The database changes before the list does: pushCommand hands a command over by signal,
 * reads the result and the caller touches the rows on success. Discovered tools are stored and
 * removed directly, without an undo entry. A change of selection runs through updateToolList,
 * which sets the actions and emits sg_ToolSelected; undo and redo come back through
 * onUpdateWidget.
 */
#include "ToolListWidget.h"

#include "AlphaNumericValidator.h"
#include "OVikConfigApp.h"
#include "OvikTool.h"
#include "OvikUndoStack.h"
#include "ShortFuncInfo.h"
#include "ToolConfigDialog.h"
#include "ToolDatabase.h"
#include "myLineEdit.h"

#include <QAction>
#include <QDateTime>
#include <QDomDocument>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <numeric>

// Stands outside the namespace below because Q_INIT_RESOURCE cannot be used inside one.
void initToolListResources()
{
    // The static initialiser runs on the first call and is skipped afterwards, so setupUi may call
    // this for each widget made.
    static const bool s_bDone = []
    {
        Q_INIT_RESOURCE(toollist);
        return true;
    }();
    Q_UNUSED(s_bDone);
}

namespace
{
// Part of the shown text but not of the identifier: a search by text has to put it in front, as
// createDiscoveredTool does, while the code that needs the identifier reads Qt::UserRole.
const QString kEntryPrefix = QStringLiteral("   ");
// Identifiers are at most this long.
const int kMaxIdentifierLength = 14;

// An entry: the identifier behind three spaces, and the identifier alone as its data.
QListWidgetItem* makeEntry(const QString& sIdentifier)
{
    // Made without a list: the caller gives it to one with addItem or insertItem, which then owns
    // it.
    auto* item = new QListWidgetItem(kEntryPrefix + sIdentifier);
    item->setData(Qt::UserRole, sIdentifier);
    return item;
}

// The widget becomes the parent of the action and deletes it. The keys given here are also handled
// in keyPressEvent.
QAction* makeAction(QWidget* widget, const char* objectName, const char* icon, const char* shortcut)
{
    auto* action = new QAction(widget);
    action->setObjectName(objectName);
    action->setIcon(QIcon(icon));
    action->setShortcut(QKeySequence(shortcut));
    return action;
}
} // namespace

void Ui_ToolListWidget::setupUi(QWidget* widget)
{
    // Comes before the first QIcon, because the icon paths below point into compiled resources.
    initToolListResources();
    widget->setObjectName("ToolListWidget");
    widget->resize(364, 759);
    actionDelete = makeAction(widget, "actionDelete", ":/img/icones/delete.png", "Del");
    actionCopy = makeAction(widget, "actionCopy", ":/img/icones/copy.png", "Ctrl+C");
    actionPaste = makeAction(widget, "actionPaste", ":/img/icones/paste.png", "Ctrl+V");

    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    frameContainer = new QFrame(widget);
    frameContainer->setObjectName("frameContainer");
    frameContainer->setFrameShape(QFrame::StyledPanel);
    frameContainer->setFrameShadow(QFrame::Raised);
    frameContainer->setProperty("frameType", QStringLiteral("Window"));
    verticalLayout = new QVBoxLayout(frameContainer);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setContentsMargins(3, 3, 2, 3);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    pBtnAddTool = new QPushButton(frameContainer);
    pBtnAddTool->setObjectName("pBtnAddTool");
    pBtnAddTool->setFixedSize(40, 40);
    pBtnAddTool->setIcon(QIcon(":/img/icones/Wendo.png"));
    pBtnAddTool->setIconSize(QSize(35, 35));
    horizontalLayout->addWidget(pBtnAddTool);
    mylEdFilter = new myLineEdit(frameContainer);
    mylEdFilter->setObjectName("mylEdFilter");
    mylEdFilter->setMinimumHeight(30);
    // A longer filter text could match no identifier, as none exceeds this length.
    mylEdFilter->setMaxLength(kMaxIdentifierLength);
    horizontalLayout->addWidget(mylEdFilter);
    verticalLayout->addLayout(horizontalLayout);

    ToolsListWdg = new QListWidget(frameContainer);
    ToolsListWdg->setObjectName("ToolsListWdg");
    ToolsListWdg->setContextMenuPolicy(Qt::CustomContextMenu);
    verticalLayout->addWidget(ToolsListWdg);
    verticalLayout_2->addWidget(frameContainer);
    // Last, since it sets texts on the actions and widgets created above. changeEvent calls it
    // again when the language changes.
    retranslateUi(widget);
}

void Ui_ToolListWidget::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("ToolListWidget", "Form"));
    actionDelete->setText(QCoreApplication::translate("ToolListWidget", "DCT_MOT_DELETE"));
    actionCopy->setText(QCoreApplication::translate("ToolListWidget", "DCT_MOT_COPY"));
    actionPaste->setText(QCoreApplication::translate("ToolListWidget", "DCT_MOT_PASTE"));
    pBtnAddTool->setToolTip(QCoreApplication::translate("ToolListWidget", "DCT_MOT_ADD_TOOL"));
    mylEdFilter->setPlaceholderText(QCoreApplication::translate("ToolListWidget", "DCT_MOT_SEARCH"));
    ToolsListWdg->setProperty("Type", QCoreApplication::translate("ToolListWidget", "myListWidget"));
}

// The order matters: the actions and their selection handler exist before the first load, the
// timer is set up before a load can start it, and the filter is connected after the load has
// cleared it.
ToolListWidget::ToolListWidget(QWidget* parent) : QWidget(parent), ui(new Ui_ToolListWidget)
{
    ui->setupUi(this);
    m_sCopiedToolDoc = "";
    ui->ToolsListWdg->setSortingEnabled(true);
    // Every entry is one line of the same font: the view lays thousands of them out
    // from the size of one instead of asking each for its own.
    ui->ToolsListWdg->setUniformItemSizes(true);
    ui->mylEdFilter->setValidator(new AlphaNumericValidator(ui->mylEdFilter, true));
    createActions();
    m_fillTimer.setSingleShot(true);
    // An interval of zero fires once the event loop has dealt with what is waiting, so painting
    // and input get their turn between two batches.
    m_fillTimer.setInterval(0);
    connect(&m_fillTimer, &QTimer::timeout, this, &ToolListWidget::fillNextBatch);
    loadToolList();

    connect(ui->pBtnAddTool, &QPushButton::clicked, this, &ToolListWidget::addNewTool);
    connect(ui->mylEdFilter, &QLineEdit::textChanged, this, &ToolListWidget::onToolListFiletered);
    if (OVikConfigApp* app = OVikConfigApp::instance())
    {
        // Direct, because pushCommand reads the bool that the slot sets as soon as the emit
        // returns; a queued call would answer too late.
        connect(this, &ToolListWidget::sg_appendUndo, app,
                QOverload<CmdUndoBase*, bool&>::of(&OVikConfigApp::onAppendUndo), Qt::DirectConnection);
    }
    else
    {
        reportAssert("src/toollistwidget: the application object is not OVikConfigApp", __FILE__, __LINE__);
    }
}

ToolListWidget::~ToolListWidget()
{
    // Frees the struct of pointers. The widgets and actions it points to descend from this widget
    // and go with it.
    delete ui;
}

void ToolListWidget::createActions()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sg_displayInfoLog("ToolListWidget::createActions");
    connect(ui->actionCopy, &QAction::triggered, this, &ToolListWidget::copyItem);
    connect(ui->actionPaste, &QAction::triggered, this, &ToolListWidget::pasteItem);
    connect(ui->actionDelete, &QAction::triggered, this, &ToolListWidget::deleteItem);
    ui->ToolsListWdg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->ToolsListWdg, &QListWidget::customContextMenuRequested, this,
            &ToolListWidget::ShowContextMenu);
    // The link from the view to the rest of the program: whatever moves the selection, a click or
    // setCurrentRow, ends in updateToolList.
    connect(ui->ToolsListWdg, &QListWidget::itemSelectionChanged, this, &ToolListWidget::updateToolList);
    ui->actionCopy->setEnabled(false);
    ui->actionPaste->setEnabled(false);
    ui->actionDelete->setEnabled(false);
}

// Starts the list over from the database, dropping the filter and a fill still under way. No entry
// is current afterwards: callers that want one select it, as resetList and onUpdateWidget do.
void ToolListWidget::loadToolList()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    ui->mylEdFilter->clear();
    // Clearing the field sets this through the slot as well, but during the first load that slot
    // is not connected yet.
    m_sFilterText.clear();
    m_fillTimer.stop();
    clearFill();
    // Deselects while the rows still exist, so that updateToolList runs with no current entry and
    // tells the listeners that nothing is selected.
    ui->ToolsListWdg->setCurrentRow(-1);
    ui->ToolsListWdg->clear();
    ToolDatabase* db = ToolDatabase::Instance();
    if (db == nullptr)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": no tool database";
        return;
    }
    // The entries go in already in the view's order, with the view's sorting off, so that
    // thousands of them are neither searched for their place nor moved one by one. A
    // sorted insertion puts an entry before the ones that compare equal to it: ties
    // keep the reverse of their database order.
    m_lstFillIds = db->getToolListID();
    // With ten identifiers, positions 3 and 7 of the database become 6 and 2. If the two compare
    // equal, fillsBefore puts the lower position first, so the later one in the database leads, as
    // in a sorted insertion.
    std::reverse(m_lstFillIds.begin(), m_lstFillIds.end());
    // The shown texts are built once here, so that the many comparisons of a sort need not join
    // prefix and identifier again.
    m_fillTexts.reserve(m_lstFillIds.size());
    for (const QString& sId : m_lstFillIds)
    {
        m_fillTexts.append(kEntryPrefix + sId);
    }
    // Holds positions in the two lists above: sorting moves integers and leaves the strings where
    // they are.
    m_fillOrder.resize(m_lstFillIds.size());
    std::iota(m_fillOrder.begin(), m_fillOrder.end(), 0);
    // Only the entries shown now need their order now; the next turn orders the rest.
    const auto less = [this](int a, int b) { return fillsBefore(a, b); };
    m_iSortedEnd = qMin(m_fillOrder.size(), kFillBatchRows);
    // Moves the smallest entries to the front in no particular order, and the next line sorts just
    // those. With 1000 identifiers and a batch of 100, 100 get sorted now and 900 wait. When the
    // batch covers the whole list, nth_element has nothing to do and the sort takes everything.
    std::nth_element(m_fillOrder.begin(), m_fillOrder.begin() + m_iSortedEnd, m_fillOrder.end(), less);
    std::sort(m_fillOrder.begin(), m_fillOrder.begin() + m_iSortedEnd, less);
    fillNextBatch();
}

// The order of the fill. The position breaks ties, so two different entries never count as equal
// and std::sort, which is not stable, still gives one definite result.
bool ToolListWidget::fillsBefore(int a, int b) const
{
    // Has to agree with how QListWidgetItem compares texts, which is locale aware too; otherwise
    // entries inserted later would be placed by another order than the rows already there.
    const int iCompare = m_fillTexts.at(a).localeAwareCompare(m_fillTexts.at(b));
    return iCompare < 0 || (iCompare == 0 && a < b);
}

// The positions still to be shown, in view order, worked out on a copy so that a const caller can
// list them without completing the fill.
QVector<int> ToolListWidget::pendingOrder() const
{
    QVector<int> order = m_fillOrder.mid(m_iPendingNext);
    // The front of the copy may be sorted already. With m_iSortedEnd at 100 and m_iPendingNext at
    // 40, its first 60 positions are in order and sorting starts at 60. That is enough because the
    // sorted part holds the smallest entries.
    std::sort(order.begin() + qMax(0, m_iSortedEnd - m_iPendingNext), order.end(),
              [this](int a, int b) { return fillsBefore(a, b); });
    return order;
}

// Moves up to iRows pending entries into the view, fewer when fewer remain. With nothing pending
// it adds no row, so completeFill may be called at any time.
void ToolListWidget::appendPendingEntries(int iRows)
{
    const int iEnd = qMin(m_fillOrder.size(), m_iPendingNext + iRows);
    // The first batch stays within the part that loadToolList sorted. The first one to go beyond
    // it sorts the whole remainder once, and later batches find m_iSortedEnd at the end.
    if (iEnd > m_iSortedEnd)
    {
        std::sort(m_fillOrder.begin() + m_iSortedEnd, m_fillOrder.end(),
                  [this](int a, int b) { return fillsBefore(a, b); });
        m_iSortedEnd = m_fillOrder.size();
    }
    QListWidget* list = ui->ToolsListWdg;
    const bool bSorting = list->isSortingEnabled();
    // With sorting off, addItem appends. The entries come in the right order already, and the call
    // to setRowHidden below counts on the new entry being the last row.
    list->setSortingEnabled(false);
    for (; m_iPendingNext < iEnd; ++m_iPendingNext)
    {
        const QString& sId = m_lstFillIds.at(m_fillOrder.at(m_iPendingNext));
        list->addItem(makeEntry(sId));
        // A filter typed during the fill has gone over the rows present at that moment; the
        // entries that follow are checked here as they arrive.
        if (!matchesFilter(sId))
        {
            list->setRowHidden(list->count() - 1, true);
        }
    }
    list->setSortingEnabled(bSorting);
    if (!isFilling())
    {
        clearFill();
    }
}

// These five go together: both counters are positions in m_fillOrder, whose values are positions
// in the two lists. Resetting some of them alone would leave positions that point at nothing.
void ToolListWidget::clearFill()
{
    m_lstFillIds.clear();
    m_fillTexts.clear();
    m_fillOrder.clear();
    m_iSortedEnd = 0;
    m_iPendingNext = 0;
}

// Called directly for the first batch and by the timer for the later ones. The timer is single
// shot, so it is started again as long as entries are pending.
void ToolListWidget::fillNextBatch()
{
    appendPendingEntries(kFillBatchRows);
    if (isFilling())
    {
        m_fillTimer.start();
    }
}

// Puts the pending entries in at once. Needed before a row is inserted, renamed or declared
// absent, since an entry not yet shown has no row.
void ToolListWidget::completeFill()
{
    m_fillTimer.stop();
    // The total is more than what remains, and the callee cuts it down: with 300 of 1000 shown,
    // the end is the smaller of 1000 and 1300.
    appendPendingEntries(m_fillOrder.size());
}

void ToolListWidget::insertToolItem(int iRow, const QString& sIdentifier, bool bCurrent)
{
    // Placed among part of the entries, it would be out of order once the rest follow.
    completeFill();
    QListWidgetItem* item = makeEntry(sIdentifier);
    ui->ToolsListWdg->insertItem(iRow, item);
    // Making the entry current leads to sg_ToolSelected, whose receivers may load the tool: the
    // callers have it stored in the database before they come here.
    if (bCurrent)
    {
        ui->ToolsListWdg->setCurrentItem(item);
    }
}

// An empty filter matches every identifier, since a string contains the empty one. Case is
// ignored: "vk" finds "OVK12".
bool ToolListWidget::matchesFilter(const QString& sIdentifier) const
{
    return sIdentifier.contains(m_sFilterText, Qt::CaseInsensitive);
}

bool ToolListWidget::hasCurrentEntry() const
{
    return ui->ToolsListWdg->count() > 0 && ui->ToolsListWdg->currentRow() >= 0 &&
           ui->ToolsListWdg->currentItem() != nullptr;
}

// Empty when no entry is current, which is also how sg_ToolSelected says that nothing is selected.
QString ToolListWidget::currentIdentifier() const
{
    QListWidgetItem* item = ui->ToolsListWdg->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toString() : QString();
}

void ToolListWidget::resetList()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    loadToolList();
    if (ui->ToolsListWdg->count() == 0)
    {
        emit sg_ToolSelected("");
    }
    else
    {
        // Row 0 is final even while the fill goes on, because the first batch holds the smallest
        // entries. Selecting it emits sg_ToolSelected by way of updateToolList.
        ui->ToolsListWdg->setCurrentRow(0);
    }
}

// copyItem and ShowContextMenu call this too, to refresh the actions, so sg_ToolSelected may
// repeat the identifier it told last.
void ToolListWidget::updateToolList()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    if (ui->ToolsListWdg->currentItem() != nullptr)
    {
        ui->actionCopy->setEnabled(true);
        ui->actionDelete->setEnabled(true);
        ui->actionPaste->setEnabled(!m_sCopiedToolDoc.isEmpty());
        emit sg_ToolSelected(currentIdentifier());
    }
    else
    {
        ui->actionCopy->setEnabled(false);
        ui->actionDelete->setEnabled(false);
        emit sg_ToolSelected("");
    }
}

// Hides rows instead of removing them: row numbers and the current entry stay as they are, and
// searches through the rows still find the hidden ones.
void ToolListWidget::onToolListFiletered(QString text)
{
    m_sFilterText = text;
    for (int i = 0; i < ui->ToolsListWdg->count(); ++i)
    {
        QListWidgetItem* item = ui->ToolsListWdg->item(i);
        item->setHidden(!matchesFilter(item->data(Qt::UserRole).toString()));
    }
}

void ToolListWidget::ShowContextMenu(QPoint pos)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    if (ui->ToolsListWdg->count() == 0 || ui->ToolsListWdg->currentRow() < 0)
    {
        return;
    }
    // The menu is a member and keeps its actions between calls. Adding one it already holds moves
    // that one to the end, so after these three calls the order is copy, paste, delete again,
    // without duplicates.
    m_contextMenu.addAction(ui->actionCopy);
    m_contextMenu.addAction(ui->actionPaste);
    m_contextMenu.addAction(ui->actionDelete);
    updateToolList();
    m_contextMenu.exec(ui->ToolsListWdg->mapToGlobal(pos));
}

// Takes the stored document, not what a page may hold unsaved. The text is a snapshot: renaming or
// deleting the tool later does not change what a paste gives.
void ToolListWidget::copyItem()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    if (!hasCurrentEntry())
    {
        return;
    }
    ToolDatabase* db = ToolDatabase::Instance();
    // Without a database the copy is empty, and updateToolList then disables the paste action.
    m_sCopiedToolDoc = db != nullptr ? db->getToolBlob(currentIdentifier()) : QString();
    updateToolList();
}

void ToolListWidget::copyTool(int iToolType)
{
    Q_UNUSED(iToolType);
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sg_displayInfoLog("ToolListWidget::copyTool");
}

void ToolListWidget::addNewTool()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sg_displayInfoLog("ToolListWidget::addNewTool");
    addTool(true);
}

void ToolListWidget::pasteItem()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    addTool(false);
}

// The root name has to stay the one addTool looks up with firstChildElement, or a copied document
// could not be pasted.
QString ToolListWidget::documentText(OvikTool& tool)
{
    QDomDocument doc("Tool_Configuration_Doc");
    QDomElement root = doc.createElement("Configuration");
    doc.appendChild(root);
    tool.serialize(root, doc);
    return doc.toString(1);
}

// More than a question: when the answer is no, it logs a warning and tells the application that
// the modification failed. A database that is absent counts as not free, so true also means that
// Instance() gave one.
bool ToolListWidget::isFreeInDatabase(const QString& sIdentifier)
{
    ToolDatabase* db = ToolDatabase::Instance();
    if (db != nullptr && !db->toolExists(sIdentifier))
    {
        return true;
    }
    qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": tool" << sIdentifier << "is stored already";
    if (OVikConfigApp* app = OVikConfigApp::instance())
    {
        app->onDatabaseModification(CmdUndoOvikConfig::DB_MODIF_FAILED);
    }
    return false;
}

// Takes the command over whatever happens: it is deleted here when no one listens, and otherwise
// belongs to the receiver. Callers must not use the pointer afterwards.
bool ToolListWidget::pushCommand(CmdUndoOvikConfig* cmd)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ToolListWidget::sg_appendUndo)))
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": no undo stack to take" << cmd->text();
        delete cmd;
        return false;
    }
    // Starts as false, so a receiver that does not set it counts as a refusal.
    bool bOk = false;
    emit sg_appendUndo(cmd, bOk);
    return bOk;
}

// Asks for an identifier and a type, stores the tool through an undo command and adds the row
// last. Cancelling the dialog, an unreadable copy or a refused command leaves the rows unchanged.
void ToolListWidget::addTool(bool bNewTool)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    emit sg_displayInfoLog("ToolListWidget::addTool");
    ui->mylEdFilter->clear();
    QStringList lstIds;
    // Includes entries the fill has not shown yet, so the dialog gets the complete set of
    // identifiers.
    getModelList(lstIds);

    ToolConfigDialog dialog(bNewTool, lstIds, ui->ToolsListWdg);
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    const int iRow = ui->ToolsListWdg->count();
    const QString sId = dialog.getToolIdentification();
    // Used for a new tool alone; a paste takes its content from the copied document.
    const QString sType = dialog.getToolType();

    bool bOk = false;
    if (bNewTool)
    {
        bOk = createTool(sType, sId);
    }
    else
    {
        QDomDocument copied;
        OvikTool tool;
        // Ctrl+V reaches this point without looking at whether the paste action is enabled, so a
        // paste before a copy ends here, with no command made.
        if (!copied.setContent(m_sCopiedToolDoc) ||
            !tool.unserialize(copied.firstChildElement("Configuration")))
        {
            qWarning() << shortFuncInfo(Q_FUNC_INFO) << ": nothing readable to paste";
            return;
        }
        // The date and the identifier are replaced after reading, because the document carries
        // those of the copied tool.
        tool.Last_modification = QDateTime::currentDateTime();
        tool.Tool_identifier = sId;
        if (isFreeInDatabase(sId))
        {
            auto* cmd = new CmdUndoOvikConfigPasteTool(objectName());
            cmd->setValue(sId, documentText(tool));
            cmd->setText("Tool " + sId + " : copied");
            bOk = pushCommand(cmd);
        }
        if (bOk)
        {
            emit sg_displayInfoLog("ToolListWidget::addTool() : OK");
        }
        else
        {
            reportAssert("src/toollistwidget: paste refused", __FILE__, __LINE__);
            emit sg_displayInfoLog("ToolListWidget::addTool() : NOK");
        }
    }
    // The row follows the database: a refused tool gets none, and insertToolItem makes the
    // accepted one current.
    if (bOk)
    {
        insertToolItem(iRow, sId, true);
    }
}

// Stores the tool but leaves the row to addTool, which adds it when this returns true.
bool ToolListWidget::createTool(const QString& sToolType, const QString& sIdentifier)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << sToolType << sIdentifier;
    OvikTool tool;
    tool.initDefault(sToolType);
    // Set after initDefault, so that the defaults cannot replace it.
    tool.Tool_identifier = sIdentifier;

    bool bOk = false;
    if (isFreeInDatabase(sIdentifier))
    {
        auto* cmd = new CmdUndoOvikConfigAddTool(objectName());
        cmd->setValue(sIdentifier, documentText(tool));
        cmd->setText("Tool " + sIdentifier + " : added");
        bOk = pushCommand(cmd);
    }
    if (bOk)
    {
        emit sg_displayInfoLog("ToolListWidget::createTool() : OK");
    }
    else
    {
        reportAssert("src/toollistwidget: new tool refused", __FILE__, __LINE__);
        emit sg_displayInfoLog("ToolListWidget::createTool() : NOK");
    }
    return bOk;
}

// Stores a tool with default values under an identifier made from the given one or, if that is
// empty, from the name. Goes straight to the database, so there is no undo entry; removeUnreadTool
// is the way back.
bool ToolListWidget::createDiscoveredTool(const QString& sName, const QString& sIdentification,
                                          QString* pCreated)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << sName << sIdentification;
    QString sBase = sIdentification;
    if (sBase.isEmpty())
    {
        // Keeps what precedes the first " - ": "OVK-S 2.5 - 17" gives "OVK-S 2.5", which the next
        // step turns into "OVKS25". Empty parts are kept, so first() has an element even for an
        // empty name.
        sBase = sName.split(" - ", Qt::KeepEmptyParts, Qt::CaseSensitive).first();
        // Only letters and digits make an identifier (a model such as "OVK-S 2.5" has a dot).
        sBase.remove(QRegularExpression("[^0-9A-Za-z]"));
    }
    if (sBase.isEmpty())
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << ": no identifier can be made from" << sName;
        return false;
    }

    // An entry deleted (or renamed) on the undo stack keeps its identifier: its undo gives
    // it back, and the new entry, stored below the stack, must not stand in its way.
    QSet<QString> restorable;
    if (OVikConfigApp* app = OVikConfigApp::instance(); app != nullptr && app->getUndoStack() != nullptr)
    {
        restorable = app->getUndoStack()->identifiersUndoRestores();
    }
    // Every entry and restorable identifier can take at most one attempt, so one more than
    // their number is free.
    completeFill();
    QString sFree;
    for (int k = 0; k <= ui->ToolsListWdg->count() + restorable.size(); ++k)
    {
        const QString sSuffix = k == 0 ? QString() : QString::number(k);
        // Shortens the base to make room for the number. A base of 14 characters is tried whole,
        // then as 12 characters plus "1"; at 100 the limit is 14 - 3 = 11, which again makes 14. A
        // short base such as "OVKS25" simply becomes "OVKS251".
        const int iKeep = k == 0 ? kMaxIdentifierLength : qMin(12, kMaxIdentifierLength - sSuffix.size());
        const QString sAttempt = sBase.left(iKeep) + sSuffix;
        // Both checks ignore case: MatchFixedString does so by default, and the restorable
        // identifiers are looked up in lower case. Rows hidden by the filter are found as well.
        if (ui->ToolsListWdg->findItems(kEntryPrefix + sAttempt, Qt::MatchFixedString).isEmpty() &&
            !restorable.contains(sAttempt.toLower()))
        {
            sFree = sAttempt;
            break;
        }
    }
    if (sFree.isEmpty() || !isFreeInDatabase(sFree))
    {
        return false;
    }
    OvikTool tool;
    tool.initDefault(sName);
    tool.Tool_identifier = sFree;
    // Instance() is not null here, because isFreeInDatabase has answered true.
    if (!ToolDatabase::Instance()->addToolID(sFree, documentText(tool)))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": the entry" << sFree << "cannot be stored";
        return false;
    }
    insertToolItem(ui->ToolsListWdg->count(), sFree, true);
    // Written on success alone, so the caller's string keeps its value on each earlier return.
    // Callers that do not need the identifier pass null.
    if (pCreated != nullptr)
    {
        *pCreated = sFree;
    }
    return true;
}

// Removes the entry directly, without a command, so undo cannot bring it back. If the database
// refuses, the row stays too.
void ToolListWidget::removeUnreadTool(const QString& sIdentifier)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << sIdentifier;
    ToolDatabase* db = ToolDatabase::Instance();
    if (db == nullptr || !db->deleteTool(sIdentifier))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": the entry" << sIdentifier
                             << "cannot be removed";
        return;
    }
    completeFill();
    for (int iRow = 0; iRow < ui->ToolsListWdg->count(); ++iRow)
    {
        if (ui->ToolsListWdg->item(iRow)->data(Qt::UserRole).toString() == sIdentifier)
        {
            // takeItem hands the item back to the caller, who has to delete it.
            delete ui->ToolsListWdg->takeItem(iRow);
            break;
        }
    }
    // With no row left there is nothing to select, so the empty selection is told explicitly.
    if (ui->ToolsListWdg->count() == 0)
    {
        emit sg_ToolSelected("");
    }
}

void ToolListWidget::deleteItem()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    if (!hasCurrentEntry())
    {
        return;
    }
    // Remains valid while the question is open: batches the timer adds in the meantime go behind
    // the existing rows.
    const int iRow = ui->ToolsListWdg->currentRow();
    QMessageBox question(QMessageBox::Question, QObject::tr("DCT_MOT_DELETE_TOOL"),
                         QObject::tr("DCT_MOT_DELETE_TOOL_QUESTION").arg(currentIdentifier()),
                         QMessageBox::Yes | QMessageBox::No);
    question.setInformativeText("");
    // Return keeps the entry: deleting it takes the Yes button itself.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
    {
        return;
    }
    const QString sId = currentIdentifier();
    auto* cmd = new CmdUndoOvikConfigDeleteTool(objectName());
    cmd->setValue(sId);
    cmd->setText("Tool " + sId + " : deleted");
    if (pushCommand(cmd))
    {
        delete ui->ToolsListWdg->takeItem(iRow);
        emit sg_displayInfoLog("ToolListWidget::deleteItem() : OK");
        // No rows while entries are still pending is not an empty list, so nothing is reported
        // then.
        if (ui->ToolsListWdg->count() == 0 && !isFilling())
        {
            emit sg_ToolSelected("");
        }
    }
    else
    {
        reportAssert("src/toollistwidget: deletion refused", __FILE__, __LINE__);
        emit sg_displayInfoLog("ToolListWidget::deleteItem() : NOK");
    }
}

// Gets the keys that the focused child did not use. Copy and paste need Ctrl as the sole modifier;
// Delete works whichever modifiers are held.
void ToolListWidget::keyPressEvent(QKeyEvent* event)
{
    if (!hasCurrentEntry())
    {
        return;
    }
    if (event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier)
    {
        copyItem();
    }
    else if (event->key() == Qt::Key_V && event->modifiers() == Qt::ControlModifier)
    {
        pasteItem();
    }
    else if (event->key() == Qt::Key_Delete)
    {
        deleteItem();
    }
}

void ToolListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
    }
    QWidget::changeEvent(event);
}

// Compares exactly, case included, and sees just the rows added so far: during a fill, -1 can also
// mean that the entry is pending.
int ToolListWidget::rowOf(const QString& sIdentifier) const
{
    for (int i = 0; i < ui->ToolsListWdg->count(); ++i)
    {
        if (ui->ToolsListWdg->item(i)->data(Qt::UserRole).toString() == sIdentifier)
        {
            return i;
        }
    }
    return -1;
}

void ToolListWidget::selectToolFromId(QString p_toolId)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << p_toolId;
    // Tries the present rows first, so that selecting one of them does not force the rest of a
    // long list in.
    int iRow = rowOf(p_toolId);
    if (iRow < 0 && isFilling())
    {
        completeFill();
        iRow = rowOf(p_toolId);
    }
    if (iRow >= 0)
    {
        ui->ToolsListWdg->setCurrentRow(iRow);
        return;
    }
    reportAssert("src/toollistwidget: tool not in the list", __FILE__, __LINE__);
    qCritical().noquote() << QString("ToolListWidget::selectToolFromId(): Tool %1 not found").arg(p_toolId);
}

void ToolListWidget::updateCurrentItem(QString sName)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << sName;
    ui->mylEdFilter->setTextAndUpdateBackground("");
    // The sorted view moves the renamed entry, possibly past those still to be shown.
    completeFill();
    QListWidgetItem* item = ui->ToolsListWdg->currentItem();
    if (item == nullptr)
    {
        reportAssert("src/toollistwidget: no current entry", __FILE__, __LINE__);
        return;
    }
    setIdentifier(item, sName);
}

void ToolListWidget::renameEntry(QString sFrom, QString sTo)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << sFrom << sTo;
    ui->mylEdFilter->setTextAndUpdateBackground("");
    completeFill();
    // Searches by the old identifier instead of taking the current row, which may be another entry
    // when an undo brings the rename.
    const int iRow = rowOf(sFrom);
    QListWidgetItem* item = iRow >= 0 ? ui->ToolsListWdg->item(iRow) : nullptr;
    if (item == nullptr)
    {
        // An undo's refresh may tell a rename the list has taken already.
        if (rowOf(sTo) < 0)
        {
            reportAssert("src/toollistwidget: renamed entry not in the list", __FILE__, __LINE__);
        }
        return;
    }
    setIdentifier(item, sTo);
    // The frame shows the renamed entry: its row is the current one.
    ui->ToolsListWdg->setCurrentItem(item);
}

// Text and data change together, because sorting and findItems use the text while rowOf and
// currentIdentifier use the data. The new text can move the row, so row numbers taken before are
// stale; the item pointer stays valid.
void ToolListWidget::setIdentifier(QListWidgetItem* item, const QString& sIdentifier)
{
    item->setText(kEntryPrefix + sIdentifier);
    item->setData(Qt::UserRole, sIdentifier);
}

// Paste stays off without a current entry, even when the caller asks for it.
void ToolListWidget::updateActionPaste(bool bEnabled)
{
    ui->actionPaste->setEnabled(false);
    if (ui->ToolsListWdg->count() > 0 && ui->ToolsListWdg->currentRow() >= 0)
    {
        ui->actionPaste->setEnabled(bEnabled);
    }
}

// Appends to what the caller's list holds: first the rows, hidden ones included, then the pending
// entries in view order, without completing the fill.
void ToolListWidget::getModelList(QStringList& lstModels) const
{
    for (int i = 0; i < ui->ToolsListWdg->count(); ++i)
    {
        lstModels.append(ui->ToolsListWdg->item(i)->data(Qt::UserRole).toString());
    }
    for (int i : pendingOrder())
    {
        lstModels.append(m_lstFillIds.at(i));
    }
}

// Brings the rows in line with an undone or redone command, then restores the selection the user
// had.
void ToolListWidget::onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr,
                                    CmdUndoOvikConfig::UndoValueNum eUndoValNum)
{
    Q_UNUSED(eUndoValNum);
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    if (cmdPtr.isNull())
    {
        return;
    }
    // Read first, because a reload leaves no entry current and an insertion moves the selection to
    // the new one.
    const QString sCurrent = currentIdentifier();
    QString sId;
    switch (cmdPtr->getType())
    {
    case CmdUndoOvikConfig::ADD_TOOL:
    case CmdUndoOvikConfig::PASTE_TOOL:
        sId = static_cast<CmdUndoOvikConfigAddTool*>(cmdPtr.data())->getToolID();
        loadToolList();
        break;
    case CmdUndoOvikConfig::DELETE_TOOL:
        sId = static_cast<CmdUndoOvikConfigDeleteTool*>(cmdPtr.data())->getToolID();
        // A refused undo stored nothing: the list stays as the database is.
        completeFill();
        // Also leaves when the entry has its row already, which would otherwise appear twice.
        if (!cmdPtr->result() || rowOf(sId) >= 0)
        {
            return;
        }
        ui->mylEdFilter->clear();
        insertToolItem(ui->ToolsListWdg->count(), sId, true);
        break;
    default:
        reportAssert("src/toollistwidget: command of another kind", __FILE__, __LINE__);
        return;
    }
    // With A selected and B restored, B is current for a moment and A is selected again here. If
    // the touched tool was itself the selected one, it may be gone after an undone addition, so it
    // is not looked up and row 0 is taken; the same holds when nothing was selected.
    if (!sCurrent.isEmpty() && sCurrent != sId)
    {
        selectToolFromId(sCurrent);
    }
    else if (ui->ToolsListWdg->count() > 0)
    {
        ui->ToolsListWdg->setCurrentRow(0);
    }
}
