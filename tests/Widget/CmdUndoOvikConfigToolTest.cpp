#include "CmdUndoOvikConfig.h"
#include "DatabaseFixture.h"
#include "OvikUndoStack.h"
#include "UndoTestCommands.h"

#include "../widgets/QtPrinters.h"

#include <QWidget>

#include <functional>

namespace
{
// Stands for the application object that shows each database result.
class ResultLog : public QObject
{
    Q_OBJECT
public:
    QList<int> results;
    QStringList refusals;
public slots:
    void onDatabaseModification(CmdUndoOvikConfig::UndoOvikConfigDbModif p_nDbModif)
    {
        results.append(p_nDbModif);
    }
    void onUndoRefused(QString sRefusal) { refusals.append(sRefusal); }
};

using Docs = QMap<QString, QString>;

class CmdUndoOvikConfigToolTest : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        stack.setUndoLimit(10);
    }
    // What a creator does: value, text, then the push through the application.
    bool push(CmdUndoOvikConfig* cmd, const QString& sText)
    {
        cmd->setText(sText);
        cmd->setReceiver(&receiver);
        return stack.appendUndo(cmd);
    }
    bool add(const QString& id, const QString& doc)
    {
        auto* cmd = new CmdUndoOvikConfigAddTool("wdgToolList");
        cmd->setValue(id, doc);
        return push(cmd, "Tool " + id + " : added");
    }
    bool paste(const QString& id, const QString& doc)
    {
        auto* cmd = new CmdUndoOvikConfigPasteTool("wdgToolList");
        cmd->setValue(id, doc);
        return push(cmd, "Tool " + id + " : copied");
    }
    bool modify(const QString& id, const QString& doc)
    {
        auto* cmd = new CmdUndoOvikConfigModifyTool("wdgOvikTool");
        cmd->setValue(id, doc);
        return push(cmd, "Tool " + id + " : Configuration changed");
    }
    bool rename(const QString& from, const QString& to, const QString& doc)
    {
        auto* cmd = new CmdUndoOvikConfigModifyToolID("wdgToolConfig");
        cmd->setValue(from, to, doc);
        return push(cmd, "Tool " + from + " : Configuration changed");
    }
    bool remove(const QString& id)
    {
        auto* cmd = new CmdUndoOvikConfigDeleteTool("wdgToolList");
        cmd->setValue(id);
        return push(cmd, "Tool " + id + " : deleted");
    }
    // The database and its backup, both seen through connections of their own.
    void expectStored(const Docs& expected, const char* step)
    {
        EXPECT_EQ(documentsOf(file()), expected) << step;
        EXPECT_EQ(documentsOf(backupFile()), expected) << step << " (backup)";
    }

    ResultLog receiver;
    OvikUndoStack stack;
};
} // namespace

TEST_F(CmdUndoOvikConfigToolTest, EditsReachTheFileAndTheBackupAndUndoRedoRestoreThem)
{
    const QList<Docs> states = {
        {},
        {{"A", "docA"}},
        {{"A", "docA"}, {"B", "docA"}},
        {{"A", "docA2"}, {"B", "docA"}},
        {{"C", "docA3"}, {"B", "docA"}},
        {{"C", "docA3"}},
    };
    EXPECT_TRUE(add("A", "docA"));
    expectStored(states[1], "add");
    EXPECT_TRUE(paste("B", db()->getToolBlob("A")));
    expectStored(states[2], "copy and paste");
    EXPECT_TRUE(modify("A", "docA2"));
    expectStored(states[3], "modify");
    EXPECT_TRUE(rename("A", "C", "docA3"));
    expectStored(states[4], "rename");
    EXPECT_TRUE(remove("B"));
    expectStored(states[5], "delete");
    EXPECT_EQ(stack.count(), 5);

    for (int i = 4; i >= 0; --i)
    {
        stack.undo();
        expectStored(states[i], "undo");
    }
    EXPECT_TRUE(stack.isClean());
    // Redo from the command list window runs the same changes again.
    for (int i = 1; i <= 5; ++i)
    {
        stack.redo();
        expectStored(states[i], "redo");
    }
    EXPECT_EQ(receiver.results.count(CmdUndoOvikConfig::DB_MODIF_SAVED), 15);
    EXPECT_EQ(receiver.results.count(CmdUndoOvikConfig::DB_MODIF_FAILED), 0);
}

TEST_F(CmdUndoOvikConfigToolTest, EleventhEditDropsTheOldestCommand)
{
    ASSERT_TRUE(db()->addToolID("A", "v0"));
    for (int i = 1; i <= 11; ++i)
    {
        ASSERT_TRUE(modify("A", "v" + QString::number(i)));
    }
    EXPECT_EQ(stack.count(), 10);
    EXPECT_EQ(stack.text(0), "Tool A : Configuration changed");
    while (stack.canUndo())
    {
        stack.undo();
    }
    // The change from v0 to v1 can no longer be undone.
    EXPECT_EQ(db()->getToolBlob("A"), "v1");
    EXPECT_FALSE(stack.isClean());
}

TEST_F(CmdUndoOvikConfigToolTest, AModifyTakesTheDocumentStoredWhenItIsMadeAsItsPrevious)
{
    ASSERT_TRUE(db()->addToolID("A", "before"));
    for (const char* page : {"wdgToolConfig", "wdgOvikTool", "wdgOvikPset"})
    {
        auto* cmd = new CmdUndoOvikConfigModifyTool(page);
        cmd->setValue("A", "read");
        push(cmd, "Tool A : Configuration changed");
    }
    stack.undo();
    stack.undo();
    EXPECT_EQ(db()->getToolBlob("A"), "read");
    stack.undo();
    EXPECT_EQ(db()->getToolBlob("A"), "before");
}

// A later save of the same edit folds into its entry: the entry writes the new document
// and takes along the widget commands pending since, which live and die with it; its undo
// gives back the document from before the edit.
TEST_F(CmdUndoOvikConfigToolTest, AFoldTakesThePendingWidgetCommandsIntoTheEntry)
{
    ASSERT_TRUE(db()->addToolID("A", "before"));
    QStringList deaths;
    stack.appendUndo(new PendingTestCmd("ComboBox[type] 0 > 1", &deaths));
    ASSERT_TRUE(modify("A", "type changed"));
    const QUndoCommand* pEntry = stack.command(0);
    stack.appendUndo(new PendingTestCmd("Line edit[speed] 900 > 700", &deaths));
    stack.appendUndo(new PendingTestCmd("SpinBox[angle] 50 > 45", &deaths));

    auto* later = new CmdUndoOvikConfigModifyTool("wdgOvikPset");
    later->setValue("A", "limits applied");
    bool bResult = false;
    ASSERT_TRUE(stack.foldIntoLastEntry(pEntry, later, bResult));
    EXPECT_TRUE(bResult);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_TRUE(stack.pendingCommands().isEmpty());
    EXPECT_EQ(db()->getToolBlob("A"), "limits applied");
    EXPECT_EQ(stack.text(0), "Tool A : Configuration changed / ComboBox[type] 0 > 1 / Line edit[speed] 900 > "
                             "700 / SpinBox[angle] 50 > 45");
    QStringList linked;
    for (const CmdUndoBase* pLinked : dynamic_cast<const CmdUndoBase*>(pEntry)->linkedCommands())
    {
        linked << pLinked->text();
    }
    EXPECT_EQ(linked,
              (QStringList{"ComboBox[type] 0 > 1", "Line edit[speed] 900 > 700", "SpinBox[angle] 50 > 45"}));
    EXPECT_TRUE(deaths.isEmpty());

    stack.undo();
    EXPECT_EQ(db()->getToolBlob("A"), "before");
    stack.redo();
    EXPECT_EQ(db()->getToolBlob("A"), "limits applied");
    stack.clear();
    EXPECT_EQ(deaths.size(), 3);
}

// While the file refuses changes, a Delete, a Paste, an edit and a rename each change
// nothing and are not kept: once the file takes changes again, the undos go past them to
// the earlier commands, and the redos give those back, as if nothing had been refused.
TEST_F(CmdUndoOvikConfigToolTest, ACommandTheDatabaseRefusedIsNotKeptAndTheEarlierOnesUndoPastIt)
{
    ASSERT_TRUE(add("A", "docA"));
    ASSERT_TRUE(modify("A", "commented"));
    const Docs done = {{"A", "commented"}};
    const struct
    {
        const char* name;
        std::function<bool()> push;
    } refused[] = {
        {"Delete", [&] { return remove("A"); }},
        {"Paste", [&] { return paste("B", "commented"); }},
        {"edit", [&] { return modify("A", "typed"); }},
        {"rename", [&] { return rename("A", "C", "renamed"); }},
    };
    ASSERT_TRUE(refuseChanges(file(), true));
    for (const auto& row : refused)
    {
        EXPECT_FALSE(row.push()) << row.name;
        EXPECT_EQ(receiver.results.last(), CmdUndoOvikConfig::DB_MODIF_FAILED) << row.name;
        EXPECT_EQ(stack.count(), 2) << row.name;
        EXPECT_EQ(stack.index(), 2) << row.name;
        EXPECT_EQ(documentsOf(file()), done) << row.name;
    }
    ASSERT_TRUE(refuseChanges(file(), false));

    stack.undo();
    expectStored({{"A", "docA"}}, "undo of the edit");
    stack.undo();
    expectStored({}, "undo of the addition");
    EXPECT_TRUE(receiver.refusals.isEmpty());
    stack.redo();
    stack.redo();
    expectStored(done, "redo of both");
    const int iSaved = CmdUndoOvikConfig::DB_MODIF_SAVED;
    EXPECT_EQ(receiver.results.mid(receiver.results.size() - 4),
              (QList<int>{iSaved, iSaved, iSaved, iSaved}));
}

// A later save of the same edit that the file refuses leaves the entry as the database
// holds it: its redo writes the document it stored, not the refused one.
TEST_F(CmdUndoOvikConfigToolTest, ARefusedFoldLeavesTheEntryWithTheStoredDocument)
{
    ASSERT_TRUE(db()->addToolID("A", "before"));
    ASSERT_TRUE(modify("A", "first"));
    QStringList deaths;
    stack.appendUndo(new PendingTestCmd("Line edit[speed] 900 > 250", &deaths));
    ASSERT_TRUE(refuseChanges(file(), true));
    auto* later = new CmdUndoOvikConfigModifyTool("wdgOvikPset");
    later->setValue("A", "refused");
    bool bResult = true;
    ASSERT_TRUE(stack.foldIntoLastEntry(stack.command(0), later, bResult));
    EXPECT_FALSE(bResult);
    EXPECT_EQ(stack.text(0), "Tool A : Configuration changed");
    EXPECT_EQ(stack.pendingCommands().size(), 1);
    EXPECT_TRUE(deaths.isEmpty());
    ASSERT_TRUE(refuseChanges(file(), false));
    stack.undo();
    EXPECT_EQ(db()->getToolBlob("A"), "before");
    stack.redo();
    EXPECT_EQ(db()->getToolBlob("A"), "first");
}

// An undo whose write fails leaves the command done, where it was, to be undone again.
TEST_F(CmdUndoOvikConfigToolTest, AnUndoWhoseWriteFailsCanRunAgain)
{
    EXPECT_FALSE(modify("missing", "doc"));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(receiver.results, QList<int>{CmdUndoOvikConfig::DB_MODIF_FAILED});

    ASSERT_TRUE(db()->addToolID("A", "v0"));
    ASSERT_TRUE(modify("A", "v1"));
    ASSERT_TRUE(runOn(file(), {"UPDATE Tools SET TLS_ID = 'A2' WHERE TLS_ID = 'A'"}));
    stack.undo(); // the row is gone: the write back fails
    EXPECT_EQ(receiver.results.last(), CmdUndoOvikConfig::DB_MODIF_FAILED);
    ASSERT_TRUE(runOn(file(), {"UPDATE Tools SET TLS_ID = 'A' WHERE TLS_ID = 'A2'"}));
    stack.redo();
    stack.undo();
    EXPECT_EQ(receiver.results.last(), CmdUndoOvikConfig::DB_MODIF_SAVED);
    EXPECT_EQ(db()->getToolBlob("A"), "v0");
}

TEST_F(CmdUndoOvikConfigToolTest, UndoNeverWritesAnEmptyDocument)
{
    // A stored value that cannot be read gives no previous document.
    ASSERT_TRUE(runOn(file(), {"INSERT INTO Tools VALUES('A', 'zz')"}));
    ASSERT_TRUE(modify("A", "repaired"));
    // The undo is refused with its reason, not as a failed write; nothing changes.
    const int iResults = receiver.results.size();
    stack.undo();
    EXPECT_EQ(receiver.results.size(), iResults);
    EXPECT_EQ(receiver.refusals.size(), 1);
    EXPECT_FALSE(static_cast<const CmdUndoBase*>(stack.command(stack.index()))->result());
    EXPECT_EQ(db()->getToolBlob("A"), "repaired");

    ASSERT_TRUE(runOn(file(), {"INSERT INTO Tools VALUES('B', 'zz')"}));
    ASSERT_TRUE(rename("B", "C", "new"));
    stack.undo();
    EXPECT_EQ(receiver.refusals.size(), 2);
    EXPECT_EQ(db()->getToolBlob("C"), "new");
}

TEST_F(CmdUndoOvikConfigToolTest, RenameUndoGivesBackIdentifierAndDocument)
{
    ASSERT_TRUE(db()->addToolID("A", "docA"));
    ASSERT_TRUE(rename("A", "B", "docB"));
    stack.undo();
    EXPECT_EQ(documentsOf(file()), (Docs{{"A", "docA"}}));
    // Renaming onto an identifier that exists changes nothing.
    ASSERT_TRUE(db()->addToolID("B", "other"));
    EXPECT_FALSE(rename("A", "B", "x"));
    EXPECT_FALSE(rename("A", "", "x"));
    EXPECT_EQ(documentsOf(file()), (Docs{{"A", "docA"}, {"B", "other"}}));
}

TEST_F(CmdUndoOvikConfigToolTest, PortChangeTouchesNoDatabaseAndReportsNothing)
{
    auto* cmd = new CmdUndoOvikConfigChangePort("wdgTransfer");
    cmd->setValue("/dev/ttyUSB0", "/dev/ttyUSB1");
    EXPECT_FALSE(push(cmd, "Port /dev/ttyUSB1 selected"));
    stack.undo();
    EXPECT_TRUE(receiver.results.isEmpty());
    EXPECT_EQ(cmd->getType(), CmdUndoOvikConfig::CHANGE_PORT);
    EXPECT_EQ(cmd->getPreviousPort(), "/dev/ttyUSB0");
    EXPECT_FALSE(QFile::exists(backupFile()));
}

TEST_F(CmdUndoOvikConfigToolTest, CommandsTellTheirKind)
{
    EXPECT_EQ(CmdUndoOvikConfigAddTool("w").getType(), CmdUndoOvikConfig::ADD_TOOL);
    EXPECT_EQ(CmdUndoOvikConfigDeleteTool("w").getType(), CmdUndoOvikConfig::DELETE_TOOL);
    EXPECT_EQ(CmdUndoOvikConfigModifyTool("w").getType(), CmdUndoOvikConfig::MODIFY_TOOL);
    EXPECT_EQ(CmdUndoOvikConfigModifyToolID("w").getType(), CmdUndoOvikConfig::MODIFY_TOOL_ID);
    EXPECT_EQ(CmdUndoOvikConfigPasteTool("w").getType(), CmdUndoOvikConfig::PASTE_TOOL);
}

#include "CmdUndoOvikConfigToolTest.moc"
