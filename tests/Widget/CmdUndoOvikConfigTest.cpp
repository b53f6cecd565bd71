/*
 * Checks the parts common to undo commands: notifying the page a command names, reporting database
 * results to a receiver, and running linked commands. Small QObject classes record what reaches
 * their slots, and test commands write their own calls and deletion to a string list. The pages
 * are found by object name, so each test sets that name before a command runs.
 */
#include "CmdUndoOvikConfig.h"
#include "UndoTestCommands.h"

#include "../widgets/MessageCapture.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// Stands for a page that reloads after an undo.
class ReloadingWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QList<int> calls;
    QString seenWidgetName;
public slots:
    void onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr, CmdUndoOvikConfig::UndoValueNum eUndoValNum)
    {
        calls.append(eUndoValNum);
        // Reading the name through the pointer shows that the command is still alive while the
        // slot runs.
        seenWidgetName = cmdPtr->getWidgetName();
    }
};

// Stands for the application object that shows the database results.
class ResultReceiver : public QObject
{
    Q_OBJECT
public:
    QList<int> results;
public slots:
    void onDatabaseModification(CmdUndoOvikConfig::UndoOvikConfigDbModif p_nDbModif)
    {
        results.append(p_nDbModif);
    }
};

TEST(CmdUndoOvikConfig, IsAStackEntryThatCannotBeCloned)
{
    QStringList log;
    DbTestCmd cmd("w", "t", &log);
    EXPECT_TRUE(cmd.isStackEntry());
    EXPECT_EQ(cmd.clone(), nullptr);
    EXPECT_FALSE(cmd.result());
    PendingTestCmd widgetCmd("p", nullptr);
    EXPECT_FALSE(widgetCmd.isStackEntry());
}

TEST(CmdUndoOvikConfig, UpdateAfterUndoAndRedoReachTheNamedWidget)
{
    QStringList log;
    ReloadingWidget other;
    other.setObjectName("wdgOther");
    ReloadingWidget page;
    page.setObjectName("wdgOvikTool");
    {
        // The command lives on the stack, in a scope of its own, so that its deletion is already
        // logged when the count is checked below. A shared pointer that owned it would delete it
        // as well.
        DbTestCmd cmd("wdgOvikTool", "t", &log);
        cmd.updateAfterUndo();
        cmd.updateAfterRedo();
    }
    EXPECT_EQ(page.calls, (QList<int>{CmdUndoOvikConfig::UNDO_VALUE, CmdUndoOvikConfig::REDO_VALUE}));
    EXPECT_EQ(page.seenWidgetName, "wdgOvikTool");
    EXPECT_TRUE(other.calls.isEmpty());
    // The borrowed pointer did not delete the command a second time.
    EXPECT_EQ(log.count("delete t"), 1);
}

TEST(CmdUndoOvikConfig, MissingWidgetGivesTheCriticalLine)
{
    MessageCapture capture;
    QStringList log;
    DbTestCmd cmd("wdgGone", "t", &log);
    cmd.UpdateWidget(CmdUndoOvikConfig::UNDO_VALUE);
    EXPECT_TRUE(
        capture.texts(QtCriticalMsg).contains("CmdUndoOvikConfig::UpdateWidget() : widget not found."));
}

TEST(CmdUndoOvikConfig, ResultsArePostedToTheReceiverOnlyWhenSet)
{
    QStringList log;
    ResultReceiver receiver;
    DbTestCmd cmd("w", "t", &log, true);
    cmd.redo(); // no receiver yet: nothing reported
    cmd.setReceiver(&receiver);
    cmd.redo();
    cmd.setAnswer(false);
    cmd.undo();
    // Three calls give two results: the first redo had no receiver and is not reported later. The
    // failed entry comes from the undo, after the answer was switched to false.
    EXPECT_EQ(receiver.results,
              (QList<int>{CmdUndoOvikConfig::DB_MODIF_SAVED, CmdUndoOvikConfig::DB_MODIF_FAILED}));
}

TEST(CmdUndoBase, BaseUndoAndRedoRunLinkedCommandsInOrderAndBuildTheText)
{
    struct Recording : public CmdUndoBase
    {
        Recording(const QString& s, QStringList* l) : log(l) { setText(s); }
        CmdUndoBase* clone() const override { return nullptr; }
        void undo() override { log->append("undo " + text()); }
        void redo() override { log->append("redo " + text()); }
        QStringList* log;
    };
    // It leaves undo() and redo() to CmdUndoBase, so what the log shows is the base class passing
    // the calls on to the linked commands.
    struct Holder : public CmdUndoBase
    {
        CmdUndoBase* clone() const override { return nullptr; }
    };
    QStringList log;
    Holder holder;
    holder.setText("main");
    holder.appendLinkedCommand(new Recording("a", &log));
    // A null command must be ignored: it adds no empty part to the text and is skipped by undo and
    // redo.
    holder.appendLinkedCommand(nullptr);
    holder.appendLinkedCommand(new Recording("b", &log));
    holder.buildText();
    holder.redo();
    holder.undo();
    EXPECT_EQ(holder.text(), "main / a / b");
    // Linked commands are undone in the order they were added, a before b, not in reverse.
    EXPECT_EQ(log, (QStringList{"redo a", "redo b", "undo a", "undo b"}));
}

#include "CmdUndoOvikConfigTest.moc"
