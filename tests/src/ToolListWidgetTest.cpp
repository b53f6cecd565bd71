/*
 * Checks that the list of tools, the rows in the database file and the undo stack agree after each
 * action. A test stores tools, builds the list, drives it by keys, actions or methods, and then
 * reads the file back. Dialogs are modal and block the call that opens them, so their answer is
 * always queued before that call. A second fixture stores more tools than the list shows in one
 * turn and changes things while it is still filling.
 */
#include "ToolListWidget.h"
#include "EnglishTexts.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/ModalAnswer.h"
#include "OvikTool.h"
#include "SharedAppState.h"
#include "ToolListFixture.h"
#include "myLineEdit.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// The list is not built in SetUp(): a test first stores the tools that the list should find when
// it is made.
class ToolListWidgetTest : public ToolListFixture
{
protected:
    void TearDown() override
    {
        // The list goes before the base fixture resets the undo stack and closes down the
        // database.
        m_list.reset();
        ToolListFixture::TearDown();
    }

    // m_list keeps the ownership; the returned pointer is valid until the next makeList() or
    // reset(). On a repeated call the new list is built before the old one is destroyed, so both
    // exist for a moment.
    ToolListWidget* makeList()
    {
        m_list = std::make_unique<ToolListWidget>();
        m_list->setObjectName("wdgToolList");
        m_list->show();
        return m_list.get();
    }

    // Children are found by object name, so renaming one in the form shows up only when the tests
    // run, as a null pointer.
    QListWidget* view() const { return m_list->findChild<QListWidget*>("ToolsListWdg"); }
    QAction* action(const char* name) const { return m_list->findChild<QAction*>(name); }
    // Asks the list for its identifiers, not the view: during a fill this also gives the tools
    // that have no row yet.
    QStringList entries() const
    {
        QStringList ids;
        m_list->getModelList(ids);
        return ids;
    }
    // The bare identifier is kept under Qt::UserRole; the row's text has three spaces in front of
    // it. Without a current row the result is empty.
    QString currentId() const
    {
        return view()->currentItem() != nullptr ? view()->currentItem()->data(Qt::UserRole).toString()
                                                : QString();
    }

    // A stored tool of the first type, as the list would create it.
    void storeTool(const QString& sId)
    {
        OvikTool tool;
        tool.initDefault(m_sToolType);
        tool.Tool_identifier = sId;
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(db()->addToolID(sId, documentText(tool)));
    }

    // The caller owns the returned tool. EXPECT is used because ASSERT macros need a function that
    // returns void; on a document that cannot be read the tool is still returned, after a recorded
    // failure.
    static OvikTool* readTool(const QString& sDocument)
    {
        auto* tool = new OvikTool;
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(sDocument));
        EXPECT_TRUE(tool->unserialize(doc.firstChildElement("Configuration")));
        return tool;
    }

    // Answers the next tool dialog: types the identification, picks the first type when
    // the type row is shown, and presses OK.
    static void answerToolDialog(const QString& sId)
    {
        // Only queues the answer. The lambda runs once the dialog is open, after this function has
        // returned, so it holds its own copy of the identifier.
        answerNextModal(
            [sId](QWidget* dialog)
            {
                auto* edit = dialog->findChild<myLineEdit*>("mylEdToolIdentification");
                QTest::keyClicks(edit, sId);
                auto* type = dialog->findChild<QComboBox*>("cBxToolType");
                // The type row is shown when a tool is added and hidden when one is pasted, so one
                // helper serves both dialogs.
                if (type->isVisible())
                {
                    type->setCurrentIndex(0);
                    // setCurrentIndex() does not send textActivated(), which Qt keeps for a choice
                    // made by the user, so it is sent by hand.
                    emit type->textActivated(type->currentText());
                }
                dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            });
    }
    // The next modal widget has to be a message box that offers this button: the cast is not
    // checked, and button() returns null for a button the box lacks.
    static void answerQuestion(QMessageBox::StandardButton button)
    {
        answerNextModal([button](QWidget* box) { static_cast<QMessageBox*>(box)->button(button)->click(); });
    }

    // Hands the key straight to the list widget, whatever has the focus, and returns only when it
    // is handled, including any dialog it opened. Tests that send keys to view() instead cover the
    // way through the child that the user types in.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(m_list.get(), &event);
    }

    std::unique_ptr<ToolListWidget> m_list;
};

TEST_F(ToolListWidgetTest, EmptyDatabaseSelectsNoToolAndIgnoresKeys)
{
    makeList();
    QSignalSpy selected(m_list.get(), &ToolListWidget::sg_ToolSelected);
    m_list->resetList();
    EXPECT_EQ(view()->count(), 0);
    ASSERT_FALSE(selected.isEmpty());
    // An empty identifier is how the list announces that no tool is selected.
    EXPECT_EQ(selected.last().at(0).toString(), QString());
    EXPECT_FALSE(action("actionCopy")->isEnabled());
    EXPECT_FALSE(action("actionDelete")->isEnabled());

    // Neither a dialog nor a question may open: nothing would answer it.
    pressKey(Qt::Key_V, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
    m_list->ShowContextMenu(QPoint(1, 1));
    EXPECT_TRUE(documentsOf(file()).isEmpty());
    EXPECT_EQ(stack()->count(), 0);
}

TEST_F(ToolListWidgetTest, LoadsStoredToolsSortedWithPrefixedText)
{
    // Stored in reverse order, so the sorted result cannot come from the order of insertion.
    storeTool("ZZ9");
    storeTool("AB1");
    makeList();
    // The tools are known before resetList() is called; that call is what makes the first one
    // current.
    EXPECT_EQ(entries(), (QStringList{"AB1", "ZZ9"}));
    EXPECT_EQ(view()->item(0)->text(), QString("   AB1"));
    m_list->resetList();
    EXPECT_EQ(currentId(), QString("AB1"));
    EXPECT_TRUE(action("actionCopy")->isEnabled());
    // Nothing has been copied yet; the copy test sees this action become enabled.
    EXPECT_FALSE(action("actionPaste")->isEnabled());
}

TEST_F(ToolListWidgetTest, AddButtonStoresNewToolUndoably)
{
    makeList();
    QSignalSpy selected(m_list.get(), &ToolListWidget::sg_ToolSelected);
    answerToolDialog("T1");
    // click() returns only after the queued answer has closed the dialog, so the results can be
    // checked at once.
    m_list->findChild<QPushButton*>("pBtnAddTool")->click();

    const auto docs = documentsOf(file());
    ASSERT_TRUE(docs.contains("T1"));
    std::unique_ptr<OvikTool> stored(readTool(docs.value("T1")));
    EXPECT_EQ(stored->Tool_identifier, QString("T1"));
    EXPECT_EQ(stored->Tool_type, m_sToolType);
    EXPECT_EQ(entries(), QStringList{"T1"});
    EXPECT_EQ(currentId(), QString("T1"));
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last().at(0).toString(), QString("T1"));
    ASSERT_EQ(stack()->count(), 1);
    // Only the beginning of the command's text is compared.
    EXPECT_TRUE(stackTexts().first().startsWith("Tool T1 : added"));

    app()->onUndo();
    // One undo has to remove both the row in the file and the entry in the list.
    EXPECT_TRUE(documentsOf(file()).isEmpty());
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(ToolListWidgetTest, CancelledDialogCreatesNothing)
{
    makeList();
    // The cast to QDialog gives access to reject(), which closes the dialog as Cancel or Escape
    // would.
    answerNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    m_list->addNewTool();
    EXPECT_TRUE(documentsOf(file()).isEmpty());
    EXPECT_EQ(stack()->count(), 0);
}

TEST_F(ToolListWidgetTest, CopyAndPasteKeepsSettingsUnderNewIdentifier)
{
    storeTool("SRC");
    {
        // A setting that differs from the defaults must survive the paste.
        std::unique_ptr<OvikTool> tool(readTool(db()->getToolBlob("SRC")));
        tool->First_speed_value = 432.0;
        // A date long past, so the check on the pasted tool can tell a new time stamp from a
        // copied one.
        tool->Last_modification = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
        ASSERT_TRUE(db()->updateTool("SRC", documentText(*tool)));
    }
    makeList();
    m_list->resetList();
    // The keys work where the user types them: in the list.
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(action("actionPaste")->isEnabled());

    // One second of margin covers a stored time without milliseconds: a paste at 12:00:00.700 kept
    // as 12:00:00 is still later than 11:59:59.700.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    answerToolDialog("DST");
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);

    const auto docs = documentsOf(file());
    ASSERT_TRUE(docs.contains("DST"));
    std::unique_ptr<OvikTool> pasted(readTool(docs.value("DST")));
    EXPECT_EQ(pasted->Tool_identifier, QString("DST"));
    // The changed speed shows that the stored settings are pasted, not the defaults of the type.
    EXPECT_DOUBLE_EQ(pasted->First_speed_value, 432.0);
    EXPECT_EQ(pasted->Tool_type, m_sToolType);
    EXPECT_GE(pasted->Last_modification, before);
    EXPECT_EQ(currentId(), QString("DST"));
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_TRUE(stackTexts().first().startsWith("Tool DST : copied"));

    app()->onUndo();
    EXPECT_EQ(documentsOf(file()).keys(), QStringList{"SRC"});
    EXPECT_EQ(entries(), QStringList{"SRC"});
    // The pasted entry was current; when it goes, the remaining one takes its place.
    EXPECT_EQ(currentId(), QString("SRC"));
}

TEST_F(ToolListWidgetTest, PasteBeforeAnyCopyCreatesNothing)
{
    storeTool("A1");
    makeList();
    m_list->resetList();
    // Captured by reference: the lambda runs inside pressKey() below, while this variable still
    // exists.
    bool bPasteMode = false;
    answerNextModal(
        [&bPasteMode](QWidget* dialog)
        {
            // A hidden type row marks the dialog as the one for a paste, so this test is not
            // passed by a dialog for a new tool.
            bPasteMode = dialog->findChild<QComboBox*>("cBxToolType")->isHidden();
            QTest::keyClicks(dialog->findChild<myLineEdit*>("mylEdToolIdentification"), "B2");
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
    pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(bPasteMode);
    // The dialog was answered with OK and the valid identifier B2, yet with nothing copied there
    // is nothing to store.
    EXPECT_EQ(documentsOf(file()).keys(), QStringList{"A1"});
    EXPECT_EQ(entries(), QStringList{"A1"});
    EXPECT_EQ(stack()->count(), 0);
}

TEST_F(ToolListWidgetTest, DeleteKeyRemovesConfirmedToolAndUndoBringsItBack)
{
    storeTool("ONLY");
    // The stored text is kept as it is, so the undo is compared with it character for character,
    // not field by field.
    const QString sStored = db()->getToolBlob("ONLY");
    makeList();
    m_list->resetList();
    // The spy starts after resetList(), so it sees only what the deletion sends.
    QSignalSpy selected(m_list.get(), &ToolListWidget::sg_ToolSelected);

    // The box has a title and names the tool it would delete.
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    QString sTitle;
    QString sText;
    answerNextModal(
        [&](QWidget* box)
        {
            auto* question = static_cast<QMessageBox*>(box);
            sTitle = question->windowTitle();
            sText = question->text();
            question->button(QMessageBox::No)->click();
        });
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(sTitle, QObject::tr("DCT_MOT_DELETE_TOOL"));
    EXPECT_EQ(sText, QObject::tr("DCT_MOT_DELETE_TOOL_QUESTION").arg("ONLY"));
    // tr() returns the key itself when it has no translation, and then both sides above would be
    // equal anyway. This check rules that case out.
    EXPECT_FALSE(sTitle.startsWith("DCT_MOT_") || sText.startsWith("DCT_MOT_"));
    // A translation without a place for the argument would also match itself above, so the
    // identifier is looked for separately.
    EXPECT_TRUE(sText.contains("ONLY"));
    EXPECT_EQ(entries(), QStringList{"ONLY"});
    EXPECT_EQ(stack()->count(), 0);

    // Return, as the box opens, keeps the entry: No is its default button.
    answerNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(entries(), QStringList{"ONLY"});
    EXPECT_EQ(documentsOf(file()).size(), 1);
    EXPECT_EQ(stack()->count(), 0);

    answerQuestion(QMessageBox::Yes);
    QTest::keyClick(view(), Qt::Key_Delete);
    EXPECT_TRUE(documentsOf(file()).isEmpty());
    EXPECT_TRUE(entries().isEmpty());
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last().at(0).toString(), QString());
    // Three requests were made, but only the confirmed one left a command.
    EXPECT_EQ(stackTexts(), QStringList{"Tool ONLY : deleted"});

    app()->onUndo();
    EXPECT_EQ(documentsOf(file()).value("ONLY"), sStored);
    EXPECT_EQ(entries(), QStringList{"ONLY"});
    // The list was empty, so the restored tool becomes current; the next test covers a list that
    // already has a current tool.
    EXPECT_EQ(currentId(), QString("ONLY"));
}

TEST_F(ToolListWidgetTest, UndoingDeleteKeepsAnotherCurrentTool)
{
    storeTool("AAA");
    storeTool("BBB");
    makeList();
    m_list->selectToolFromId("AAA");
    answerQuestion(QMessageBox::Yes);
    // deleteItem() works on the current entry, hence the selection before it.
    m_list->deleteItem();
    m_list->selectToolFromId("BBB");

    app()->onUndo();
    EXPECT_EQ(entries(), (QStringList{"AAA", "BBB"}));
    // AAA comes back in its sorted place above BBB, and the selection must stay with BBB although
    // its row has moved from 0 to 1.
    EXPECT_EQ(currentId(), QString("BBB"));
    EXPECT_TRUE(documentsOf(file()).contains("AAA"));
}

// A first Read stores its new entry below the undo stack: it takes no identifier that the
// undo of a deletion gives back, and that undo gives the entry back beside it.
TEST_F(ToolListWidgetTest, ANewEntryLeavesTheIdentifierOfADeletedOneToItsUndo)
{
    storeTool("ABC");
    const QString sStored = db()->getToolBlob("ABC");
    makeList();
    m_list->selectToolFromId("ABC");
    answerQuestion(QMessageBox::Yes);
    m_list->deleteItem();
    ASSERT_TRUE(m_list->createDiscoveredTool("AB_C - rest", ""));
    // "AB_C - rest" is cut at " - " and loses its underscore, which gives ABC. No row has that
    // identifier now, but the undo of the deletion would need it, so the new entry gets ABC1.
    EXPECT_EQ(currentId(), "ABC1");

    app()->onUndo();
    // The new entry added no command of its own. Had it done so, this undo would have taken that
    // one back and left the index at 1.
    EXPECT_EQ(stack()->index(), 0);
    EXPECT_EQ(documentsOf(file()).value("ABC"), sStored);
    EXPECT_EQ(documentsOf(file()).keys(), (QStringList{"ABC", "ABC1"}));
    EXPECT_EQ(entries(), (QStringList{"ABC", "ABC1"}));
}

// An undo that cannot give the entry back as it was changes nothing and says why: another
// entry holds its identifier, or the database stores nothing.
TEST_F(ToolListWidgetTest, AnUndoThatCannotGiveTheEntryBackChangesNothingAndSaysWhy)
{
    storeTool("ABC");
    storeTool("KEPT");
    makeList();
    m_list->selectToolFromId("ABC");
    answerQuestion(QMessageBox::Yes);
    m_list->deleteItem();
    // Index 1 means that the deletion is applied and is the next command to undo.
    ASSERT_EQ(stack()->index(), 1);
    // Refusals are reported through the application's signal, not through a return value of
    // onUndo().
    QSignalSpy error(app(), &OVikConfigApp::sg_DisplayInfoError);

    // The database file refuses every new row.
    ASSERT_TRUE(runOn(
        file(), {"CREATE TRIGGER refuse BEFORE INSERT ON Tools BEGIN SELECT RAISE(ABORT, 'full'); END"}));
    app()->onUndo();
    // A refused undo leaves the index where it was, so the same command can be tried again later.
    EXPECT_EQ(stack()->index(), 1);
    EXPECT_EQ(documentsOf(file()).keys(), QStringList{"KEPT"});
    EXPECT_EQ(entries(), QStringList{"KEPT"});
    ASSERT_EQ(error.size(), 1);
    EXPECT_EQ(error.last().at(0).toString(), QObject::tr("DCT_MOT_FAILED_SAVE_ITEM_IN_DATABASE"));
    // Told of a refused undo all the same, the list shows only what the database holds.
    auto* pCmd = dynamic_cast<CmdUndoOvikConfig*>(const_cast<QUndoCommand*>(stack()->command(0)));
    ASSERT_NE(pCmd, nullptr);
    // Called on the command itself, this passes by the stack, whose index stays at 1.
    pCmd->undo();
    // The stack still owns the command, so the shared pointer gets a deleter that does nothing;
    // the usual one would delete the command a second time.
    m_list->onUpdateWidget(QSharedPointer<CmdUndoOvikConfig>(pCmd, [](CmdUndoOvikConfig*) {}),
                           CmdUndoOvikConfig::UNDO_VALUE);
    EXPECT_EQ(entries(), QStringList{"KEPT"});
    // Balances the direct undo() above, so the command matches the stack's index again before the
    // next onUndo().
    pCmd->redo();
    // With the trigger gone, the next refusal can only come from the identifier being taken.
    ASSERT_TRUE(runOn(file(), {"DROP TRIGGER refuse"}));

    // Another entry took the identifier behind the undo stack's back.
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    // storeTool() writes to the database directly, so neither the list nor the undo stack hears of
    // this entry.
    storeTool("ABC");
    const QString sOther = db()->getToolBlob("ABC");
    // Cleared so that the count below covers only the second refusal.
    error.clear();
    app()->onUndo();
    EXPECT_EQ(stack()->index(), 1);
    EXPECT_EQ(documentsOf(file()).value("ABC"), sOther);
    ASSERT_EQ(error.size(), 1);
    EXPECT_EQ(error.last().at(0).toString(),
              QObject::tr("DCT_MOT_UNDO_REFUSED_PERCENT1_HELD_BY_ANOTHER_ENTRY").arg("ABC"));
    // The two causes must be told apart in the message.
    EXPECT_NE(error.last().at(0).toString(), QObject::tr("DCT_MOT_FAILED_SAVE_ITEM_IN_DATABASE"));

    // Once that entry is gone, the undo gives the deleted one back.
    ASSERT_TRUE(db()->deleteTool("ABC"));
    // The command refused twice above now succeeds, so the refusals have not used it up.
    app()->onUndo();
    EXPECT_EQ(stack()->index(), 0);
    EXPECT_EQ(documentsOf(file()).keys(), (QStringList{"ABC", "KEPT"}));
    EXPECT_EQ(entries(), (QStringList{"ABC", "KEPT"}));
}

TEST_F(ToolListWidgetTest, RefusedAdditionLeavesListAndStoredToolAlone)
{
    storeTool("DUP");
    const QString sStored = db()->getToolBlob("DUP");
    makeList();
    QSignalSpy error(app(), &OVikConfigApp::sg_DisplayInfoError);
    // createTool() reports the refusal by its result as well as by the error signal.
    EXPECT_FALSE(m_list->createTool(m_sToolType, "DUP"));
    EXPECT_EQ(entries(), QStringList{"DUP"});
    EXPECT_EQ(error.size(), 1);

    // A tool stored behind the list's back: the discovered tool is not created, so no
    // read may follow; and no undo can delete the stored tool.
    storeTool("ABC");
    // The list does not know of the stored ABC, so it does not move on to ABC1 as it would for a
    // known entry; the database then refuses the row and the result is false.
    EXPECT_FALSE(m_list->createDiscoveredTool("AB_C - rest", ""));
    EXPECT_EQ(entries(), QStringList{"DUP"});
    EXPECT_EQ(stack()->count(), 0);
    // With an empty stack the undo has nothing to take back and must leave both rows alone.
    app()->onUndo();
    EXPECT_EQ(documentsOf(file()).value("DUP"), sStored);
    // The two rows are DUP and the ABC stored directly.
    EXPECT_EQ(documentsOf(file()).size(), 2);
}

TEST_F(ToolListWidgetTest, FilterHidesIdentifiersWithoutTheTextIgnoringCase)
{
    storeTool("XAB12");
    storeTool("ab3");
    storeTool("XY");
    makeList();
    auto* filter = m_list->findChild<myLineEdit*>("mylEdFilter");
    filter->setText("ab");
    // Filtered rows are hidden, not removed, so findItems() still finds them. It compares the
    // whole text, hence the three spaces, and needs MatchCaseSensitive because MatchFixedString
    // alone ignores case. first() needs a match, so the identifier must be one that is stored.
    auto hidden = [this](const QString& sId) {
        return view()
            ->findItems("   " + sId, Qt::MatchFixedString | Qt::MatchCaseSensitive)
            .first()
            ->isHidden();
    };
    EXPECT_FALSE(hidden("XAB12"));
    EXPECT_FALSE(hidden("ab3"));
    EXPECT_TRUE(hidden("XY"));
    filter->setText("");
    EXPECT_FALSE(hidden("XY"));

    // The filter takes letters and digits only.
    filter->clear();
    // Typed, not set: setText() passes by a line edit's validator, so it would not show which
    // characters are refused.
    QTest::keyClicks(filter, "a-b_3");
    EXPECT_EQ(filter->text(), QString("ab3"));
}

TEST_F(ToolListWidgetTest, DiscoveredToolGetsAFreeIdentifier)
{
    // One row of the table: the identifiers already stored, the name that was discovered, and the
    // identifier it should get.
    struct Case
    {
        QStringList stored;
        QString name;
        QString expected;
    };
    // The name is cut at " - " and keeps only letters and digits, at most 14 of them: the 20
    // letters A to T become A to N. If that is taken, a number is added, for a long name after its
    // first 12 letters: A to L and 1, then A to L and 2. A stored "abc" blocks "ABC" too, since
    // case does not count here.
    const QList<Case> cases{
        {{}, "AB_C - rest", "ABC"},
        {{"abc"}, "AB_C - rest", "ABC1"},
        {{}, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMN"},
        {{"ABCDEFGHIJKLMN"}, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL1"},
        {{"ABCDEFGHIJKLMN", "ABCDEFGHIJKL1"}, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL2"},
        // A dot is no identifier character either.
        {{}, "OVK-S 2.5 - 95 100 010 37", "OVKS25"},
    };
    for (const Case& c : cases)
    {
        // Each case gets a database of its own, otherwise the tools of the case before would count
        // as taken identifiers.
        ToolDatabase::deleteInstance();
        const QString sFile = copyOfTemplate("discovered.db");
        ASSERT_TRUE(ToolDatabase::Instance(sFile)->load(sFile));
        for (const QString& sId : c.stored)
        {
            storeTool(sId);
        }
        makeList();
        EXPECT_TRUE(m_list->createDiscoveredTool(c.name, "")) << c.name.toStdString();
        EXPECT_EQ(currentId(), c.expected) << c.name.toStdString();
        EXPECT_TRUE(documentsOf(sFile).contains(c.expected)) << c.expected.toStdString();
        // The list is destroyed before the next turn deletes the database it works on, and the
        // reset drops this case's undo commands.
        m_list.reset();
        SharedAppState::reset();
    }
}

TEST_F(ToolListWidgetTest, DiscoveredNameWithoutIdentifierCharactersCreatesNothing)
{
    makeList();
    // The part before " - " is only an underscore, so no character is left and the tool is
    // refused, not given a bare number as its name.
    EXPECT_FALSE(m_list->createDiscoveredTool("_ - x", ""));
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(stack()->count(), 0);
}

TEST_F(ToolListWidgetTest, RenamedToolFollowsTheDatabaseAndItsUndo)
{
    storeTool("OLD");
    makeList();
    m_list->resetList();
    const QString sOldDocument = db()->getToolBlob("OLD");

    // The configuration frame renames the tool and tells the list.
    auto* rename = new CmdUndoOvikConfigModifyToolID("wdgToolConfig");
    // Takes the old identifier, the new one and the document as stored before the renaming, which
    // the undo is checked against below.
    rename->setValue("OLD", "NEW", sOldDocument);
    rename->setText("Tool OLD : Configuration changed");
    bool bOk = false;
    // Appending the command also carries it out: the database holds the row as NEW afterwards. The
    // result comes back through bOk.
    app()->onAppendUndo(rename, bOk);
    ASSERT_TRUE(bOk);
    // The list does not follow this command by itself. Whoever renames has to call
    // updateCurrentItem(), after the change and again after its undo.
    m_list->updateCurrentItem("NEW");
    EXPECT_EQ(entries(), QStringList{"NEW"});
    EXPECT_EQ(view()->currentItem()->text(), QString("   NEW"));
    EXPECT_EQ(documentsOf(file()).keys(), QStringList{"NEW"});

    app()->onUndo();
    m_list->updateCurrentItem("OLD");
    EXPECT_EQ(documentsOf(file()).value("OLD"), sOldDocument);
    EXPECT_EQ(entries(), QStringList{"OLD"});
    // The entry keeps answering the list's searches under its identifier.
    m_list->selectToolFromId("OLD");
    EXPECT_EQ(currentId(), QString("OLD"));
}

TEST_F(ToolListWidgetTest, LanguageChangeReappliesTexts)
{
    makeList();
    // A wrong text is set first, so the test passes only if the event really makes the list set
    // its texts again.
    action("actionCopy")->setText("stale");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_list.get(), &change);
    EXPECT_EQ(action("actionCopy")->text(), QCoreApplication::translate("ToolListWidget", "DCT_MOT_COPY"));
}

TEST_F(ToolListWidgetTest, ActionsAndButtonShowTheirIcons)
{
    makeList();
    for (const char* name : {"actionCopy", "actionPaste", "actionDelete"})
    {
        // Checks the drawn pixmap and not the icon, because an icon made from a missing image file
        // need not report itself as null.
        EXPECT_FALSE(action(name)->icon().pixmap(16, 16).isNull()) << name;
    }
    EXPECT_FALSE(m_list->findChild<QPushButton*>("pBtnAddTool")->icon().pixmap(35, 35).isNull());
}

TEST_F(ToolListWidgetTest, SelectingUnknownToolKeepsCurrentAndLogs)
{
    storeTool("KNOWN");
    makeList();
    m_list->resetList();
    MessageCapture capture;
    // The search for an entry is exact in case, unlike the filter and the choice of a free
    // identifier, so "known" does not find KNOWN.
    m_list->selectToolFromId("known");
    EXPECT_EQ(currentId(), QString("KNOWN"));
    EXPECT_TRUE(capture.texts(QtCriticalMsg)
                    .join("\n")
                    .contains("ToolListWidget::selectToolFromId(): Tool known not found"));
}

TEST_F(ToolListWidgetTest, PasteActionFollowsListState)
{
    storeTool("P1");
    makeList();
    m_list->updateActionPaste(true);
    // Passing true is not enough: the same call has an effect only after resetList() has made an
    // entry current.
    EXPECT_FALSE(action("actionPaste")->isEnabled());
    m_list->resetList();
    m_list->updateActionPaste(true);
    EXPECT_TRUE(action("actionPaste")->isEnabled());
}

// A database too large to be shown in one turn of the event loop.
class ToolListFillTest : public ToolListWidgetTest
{
protected:
    // Two batches and 345 tools more, so the fill cannot end with the first batch, whatever size a
    // batch has.
    static constexpr int kTools = 2 * ToolListWidget::kFillBatchRows + 345;

    void SetUp() override
    {
        ToolListWidgetTest::SetUp();
        OvikTool tool;
        tool.initDefault(m_sToolType);
        // Encoded once and stored in every row. The document does not name the row's identifier,
        // which does not matter here because the fill tests compare identifiers taken from the
        // rows' keys.
        const QByteArray blob = GenericDataBase::encodeBlob(documentText(tool));
        // Stored in no particular order, lower and upper case mixed: the view's order is
        // not the byte order.
        QStringList ids;
        for (int i = 0; i < kTools; ++i)
        {
            // Stepping by a prime modulo kTools visits each number once, in scattered order, as
            // long as kTools is not a multiple of 7919. The product is formed in long long because
            // it would overflow a 32-bit int from i = 271182 on.
            const int iTool = static_cast<int>((static_cast<long long>(i) * 7919) % kTools);
            // The letter follows from the number: 6 % 4 is 2, which picks 'c' and gives "c00006".
            ids << QString("%1%2").arg(QChar("aBcD"[iTool % 4])).arg(iTool, 5, 10, QChar('0'));
        }
        ASSERT_TRUE(insertRows(ids, blob));
    }

    // Writes through a connection of its own, so the application's database object and the list
    // learn nothing of the new rows. One transaction around all rows keeps thousands of inserts
    // fast, and a failure at any step skips the commit, so no row is kept.
    bool insertRows(const QStringList& ids, const QByteArray& blob) const
    {
        bool bOk = false;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "probeBulk");
            raw.setDatabaseName(file());
            bOk = raw.open() && raw.transaction();
            QSqlQuery insert(raw);
            bOk = bOk && insert.prepare("INSERT INTO Tools VALUES(?, ?)");
            for (int i = 0; bOk && i < ids.size(); ++i)
            {
                insert.bindValue(0, ids.at(i));
                insert.bindValue(1, blob);
                bOk = insert.exec();
            }
            bOk = bOk && raw.commit();
        }
        // The connection and its query are gone by now, as they lived in the inner block. Qt
        // requires that: removing a connection still in use gives a warning and breaks its
        // queries.
        QSqlDatabase::removeDatabase("probeBulk");
        return bOk;
    }

    // The stored identifiers in the order a sorted list view gives them when each is
    // inserted on its own.
    QStringList storedInViewOrder() const
    {
        // A plain QListWidget supplies the expected order, so the tests follow Qt's own comparison
        // of items instead of repeating its rule.
        QListWidget reference;
        reference.setSortingEnabled(true);
        for (const QString& sId : rowsOf(file()).keys())
        {
            reference.addItem("   " + sId);
        }
        QStringList ids;
        for (int i = 0; i < reference.count(); ++i)
        {
            // Takes off the three spaces added above.
            ids << reference.item(i)->text().mid(3);
        }
        return ids;
    }

    // The identifiers of the rows the view holds, each row's text checked against its own.
    QStringList shownIds() const
    {
        // Reads the view itself, so during a fill it gives only the rows shown so far, whereas
        // entries() gives all identifiers.
        QStringList ids;
        for (int i = 0; i < view()->count(); ++i)
        {
            const QString sId = view()->item(i)->data(Qt::UserRole).toString();
            EXPECT_EQ(view()->item(i)->text(), "   " + sId) << "row " << i;
            ids << sId;
        }
        return ids;
    }

    bool waitForFill() const
    {
        // qWaitFor() runs the event loop while it waits, which is what lets the fill go on. It
        // gives up after ten seconds and returns false.
        return QTest::qWaitFor([this] { return !m_list->isFilling(); }, 10000);
    }

    // The list just made holds the first batch of the stored tools and fills on.
    void makeFillingList()
    {
        makeList();
        m_list->resetList();
        ASSERT_TRUE(m_list->isFilling());
        // Nothing here runs the event loop after resetList(), so exactly one batch is in the view.
        ASSERT_EQ(view()->count(), ToolListWidget::kFillBatchRows);
    }
};

TEST_F(ToolListFillTest, FillShowsTheStoredToolsInViewOrderOverSeveralTurns)
{
    const QStringList expected = storedInViewOrder();
    ASSERT_EQ(expected.size(), kTools);
    makeFillingList();
    EXPECT_EQ(shownIds(), expected.mid(0, ToolListWidget::kFillBatchRows));
    EXPECT_EQ(currentId(), expected.first());
    // Callers that need the whole list get it before it is shown.
    EXPECT_EQ(entries(), expected);

    ASSERT_TRUE(waitForFill());
    EXPECT_EQ(shownIds(), expected);
    EXPECT_EQ(currentId(), expected.first());

    // The filled list keeps sorting what is added later.
    ASSERT_TRUE(m_list->createDiscoveredTool(m_sToolType, "a0000x"));
    // The expected order is read from the file again, because it now includes the new row.
    EXPECT_EQ(shownIds(), storedInViewOrder());
    EXPECT_EQ(currentId(), QString("a0000x"));
}

// What the user or the program can do while the list fills; afterwards the list shows
// what the database holds, in view order.
TEST_F(ToolListFillTest, ChangesDuringTheFillLeaveTheListAsTheDatabase)
{
    // change runs while the list is partly filled, check after the fill has ended. Both get the
    // same snapshot of identifiers, so a check can name an entry that the change has removed.
    struct Case
    {
        const char* name;
        // Given the stored identifiers in view order before the change.
        std::function<void(const QStringList&)> change;
        std::function<void(const QStringList&)> check;
    };
    const std::vector<Case> cases = {
        {"refill after tools were removed and added behind the list's back",
         [this](const QStringList& before)
         {
             // Removes one tool near the start and the very last one, so the refill has to drop
             // both a row from the beginning and one from the end.
             ASSERT_TRUE(runOn(file(), {"DELETE FROM Tools WHERE TLS_ID IN ('" + before.at(3) + "', '" +
                                        before.last() + "')"}));
             // The content "x" is no tool document; listing the tools needs only their
             // identifiers.
             ASSERT_TRUE(insertRows({"b99999", "A0"}, QByteArray("x")));
             m_list->resetList();
         },
         [this](const QStringList&) { EXPECT_EQ(currentId(), storedInViewOrder().first()); }},
        {"a discovered tool whose identifier an entry not yet shown has in another case",
         [this](const QStringList& before)
         { ASSERT_TRUE(m_list->createDiscoveredTool(m_sToolType, before.last().toLower())); },
         [this](const QStringList& before)
         {
             // With D01234 as the last entry, the request d01234 collides although only the case
             // differs and no row shows that entry yet, so the tool becomes d012341.
             EXPECT_EQ(currentId(), before.last().toLower() + "1");
             EXPECT_TRUE(rowsOf(file()).contains(before.last().toLower() + "1"));
         }},
        {"a shown tool deleted",
         [this](const QStringList&)
         {
             // The shown rows follow the view order, so row 5 is the entry before.at(5) that the
             // check looks for.
             view()->setCurrentRow(5);
             answerQuestion(QMessageBox::Yes);
             m_list->deleteItem();
         },
         [this](const QStringList& before) { EXPECT_FALSE(rowsOf(file()).contains(before.at(5))); }},
        {"the deletion of the last tool undone after a refill",
         [this](const QStringList& before)
         {
             m_list->selectToolFromId(before.last());
             answerQuestion(QMessageBox::Yes);
             m_list->deleteItem();
             m_list->resetList();
             // The undo must meet a fill still under way, or this case would test nothing beyond
             // the plain undo.
             ASSERT_TRUE(m_list->isFilling());
             app()->onUndo();
         },
         [this](const QStringList& before)
         {
             EXPECT_TRUE(rowsOf(file()).contains(before.last()));
             // The refill made the first tool current, and the restored one must not take that
             // from it.
             EXPECT_EQ(currentId(), before.first());
         }},
        {"a tool not yet shown selected",
         [this](const QStringList& before) { m_list->selectToolFromId(before.last()); },
         [this](const QStringList& before) { EXPECT_EQ(currentId(), before.last()); }},
        {"the current tool renamed to sort after the entries not yet shown",
         [this](const QStringList& before)
         {
             ASSERT_TRUE(
                 runOn(file(), {"UPDATE Tools SET TLS_ID = 'zz1' WHERE TLS_ID = '" + before.at(1) + "'"}));
             // updateCurrentItem() renames the current entry, so the row renamed in the database
             // has to be made current first.
             view()->setCurrentRow(1);
             m_list->updateCurrentItem("zz1");
         },
         [this](const QStringList&) { EXPECT_EQ(currentId(), QString("zz1")); }},
        {"the list filtered",
         [this](const QStringList&)
         { QTest::keyClicks(m_list->findChild<myLineEdit*>("mylEdFilter"), "C02"); },
         [this](const QStringList&)
         {
             int iShown = 0;
             for (int i = 0; i < view()->count(); ++i)
             {
                 const QString sId = view()->item(i)->data(Qt::UserRole).toString();
                 // Checks rows added after the typing too: a batch that arrives later must obey
                 // the filter already set.
                 EXPECT_EQ(view()->item(i)->isHidden(), !sId.contains("c02", Qt::CaseInsensitive))
                     << sId.toStdString();
                 iShown += view()->item(i)->isHidden() ? 0 : 1;
             }
             // At least one row shown and one hidden: a filter that matched nothing or everything
             // would make the comparison above say little.
             EXPECT_GT(iShown, 0);
             EXPECT_LT(iShown, view()->count());
         }},
    };
    for (const Case& c : cases)
    {
        // Adds the case's name to any failure reported below, including those from the helpers and
        // lambdas.
        SCOPED_TRACE(c.name);
        makeFillingList();
        // Taken anew for each case, because all cases share one database and each leaves its
        // changes to the next.
        const QStringList before = storedInViewOrder();
        c.change(before);
        // A failed ASSERT inside a change or helper does not stop this loop, but a fill that never
        // ends does.
        ASSERT_TRUE(waitForFill());
        // The rule common to all cases: once filled, the view holds each stored identifier exactly
        // once and in view order.
        EXPECT_EQ(shownIds(), storedInViewOrder());
        c.check(before);
    }
}
} // namespace
