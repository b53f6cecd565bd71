/*
 * Checks how an undo stack treats two kinds of command: database commands, which it runs and keeps
 * as entries, and widget commands, which wait in a pending list until a database command is
 * accepted. The test commands report to two string lists, so each test can compare what ran and
 * what was deleted, and in which order. Entries, pending commands and the clean state affect one
 * another, so the order of the calls in a test matters.
 */
#include "OvikUndoStack.h"
#include "UndoTestCommands.h"

#include <QAction>
#include <gtest/gtest.h>

namespace
{
class OvikUndoStackTest : public ::testing::Test
{
protected:
    // QUndoStack takes a new limit only while it is empty, so it is set before any test appends.
    OvikUndoStackTest() { stack.setUndoLimit(10); }

    // With bAnswer false the command stands for a write the database refuses, and appendUndo
    // returns false.
    DbTestCmd* db(const QString& name, bool bAnswer = true)
    {
        return new DbTestCmd("w", name, &log, bAnswer);
    }
    PendingTestCmd* pending(const QString& name) { return new PendingTestCmd(name, &deaths); }

    QStringList log;
    QStringList deaths;
    // Declared after the lists and so destroyed before them: commands deleted with the stack still
    // write to live lists.
    OvikUndoStack stack;
};
} // namespace

TEST_F(OvikUndoStackTest, RefusesNullAndForeignCommands)
{
    EXPECT_FALSE(stack.appendUndo(nullptr));
    // A local object, so the refusal must leave it undeleted.
    QUndoCommand foreign;
    EXPECT_FALSE(stack.appendUndo(&foreign));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(stack.pendingCommands().isEmpty());
}

TEST_F(OvikUndoStackTest, WidgetCommandWaitsAndRidesWithTheNextDatabaseCommand)
{
    EXPECT_FALSE(stack.appendUndo(pending("ComboBox[cb] 0 > 2")));
    EXPECT_FALSE(stack.appendUndo(pending("Line edit[le]  > x")));
    EXPECT_EQ(stack.count(), 0);
    ASSERT_EQ(stack.pendingCommands().size(), 2);

    EXPECT_TRUE(stack.appendUndo(db("Tool B : Configuration changed")));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_TRUE(stack.pendingCommands().isEmpty());
    EXPECT_EQ(stack.text(0), "Tool B : Configuration changed / ComboBox[cb] 0 > 2 / Line edit[le]  > x");
    EXPECT_EQ(log, QStringList{"redo Tool B : Configuration changed"});

    // Linked widget commands die with their entry.
    stack.clear();
    EXPECT_EQ(deaths, (QStringList{"ComboBox[cb] 0 > 2", "Line edit[le]  > x"}));
}

// A refused write changed nothing: the command is not kept, its redo ran once, and the
// widget commands wait for the next command the database takes.
TEST_F(OvikUndoStackTest, ARefusedWriteIsNotKeptAndThePendingCommandsWait)
{
    stack.appendUndo(db("A"));
    stack.appendUndo(pending("p"));
    EXPECT_FALSE(stack.appendUndo(db("B", false)));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.index(), 1);
    EXPECT_EQ(log, (QStringList{"redo A", "redo B", "delete B"}));
    EXPECT_EQ(stack.pendingCommands().size(), 1);
    EXPECT_TRUE(deaths.isEmpty());

    EXPECT_TRUE(stack.appendUndo(db("C")));
    EXPECT_EQ(stack.text(1), "C / p");
    stack.undo();
    stack.undo();
    // Skips the three entries checked above; the undos then run newest first.
    EXPECT_EQ(log.mid(3), (QStringList{"redo C", "undo C", "undo A"}));
}

TEST_F(OvikUndoStackTest, EleventhCommandDropsTheOldest)
{
    for (int i = 1; i <= 11; ++i)
    {
        stack.appendUndo(db(QString::number(i)));
    }
    EXPECT_EQ(stack.count(), 10);
    EXPECT_TRUE(log.contains("delete 1"));
    // With a limit of 10, the eleventh push deletes "1", and "2" moves to index 0.
    EXPECT_EQ(stack.text(0), "2");

    // Undoing all ten reaches index 0, but the stack can no longer be clean: pending
    // widget commands stay.
    stack.appendUndo(pending("p"));
    for (int i = 0; i < 10; ++i)
    {
        stack.undo();
    }
    EXPECT_EQ(stack.index(), 0);
    EXPECT_FALSE(stack.canUndo());
    // The clean state was the one before "1", which went with that command.
    EXPECT_FALSE(stack.isClean());
    EXPECT_EQ(stack.pendingCommands().size(), 1);
}

TEST_F(OvikUndoStackTest, BecomingCleanDeletesPendingCommands)
{
    stack.appendUndo(db("A"));
    stack.appendUndo(pending("p"));
    stack.undo();
    EXPECT_TRUE(stack.isClean());
    EXPECT_TRUE(stack.pendingCommands().isEmpty());
    EXPECT_EQ(deaths, QStringList{"p"});
}

TEST_F(OvikUndoStackTest, ClearEmptiesPendingOnlyWhenTheStackWasNotClean)
{
    stack.appendUndo(pending("p1"));
    stack.clear(); // clean already: no change of the clean state
    EXPECT_EQ(stack.pendingCommands().size(), 1);

    stack.appendUndo(db("A")); // takes p1 along
    stack.appendUndo(pending("p2"));
    stack.clear();
    EXPECT_TRUE(stack.pendingCommands().isEmpty());
    // p1 dies with the entry of A, p2 straight from the pending list.
    EXPECT_TRUE(deaths.contains("p1"));
    EXPECT_TRUE(deaths.contains("p2"));
}

TEST_F(OvikUndoStackTest, PushAfterUndoDiscardsTheUndoneEntries)
{
    stack.appendUndo(db("A"));
    stack.appendUndo(db("B"));
    stack.undo();
    // The index is 1 here, so C replaces B and the stack holds A and C.
    stack.appendUndo(db("C"));
    EXPECT_EQ(stack.count(), 2);
    EXPECT_TRUE(log.contains("delete B"));
    EXPECT_FALSE(stack.canRedo());
}

TEST_F(OvikUndoStackTest, DestroyingTheStackFreesPendingCommands)
{
    // Outlives the inner block, because the command writes its name here when the stack deletes
    // it.
    QStringList gone;
    {
        OvikUndoStack local;
        local.appendUndo(new PendingTestCmd("p", &gone));
    }
    EXPECT_EQ(gone, QStringList{"p"});
}
