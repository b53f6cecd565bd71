// Saving an edit from the window when the disk is full: a real SQLite file on a small
// tmpfs filled up, so the database cannot write its journal.
#include "MainWindow.h"

#include "../Widget/DatabaseFixture.h"
#include "../widgets/ModalAnswer.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"
#include "../widgets/TempAppFolder.h"
#include "OVikConfigApp.h"
#include "OvikTool.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "SmallFileSystem.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "ToolDocumentText.h"
#include "ToolListWidget.h"
#include "ToolTypeLoader.h"
#include "messageBar.h"
#include "myLabelDisplayInfo.h"
#include "myLineEdit.h"
#include "myRadioButton.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <memory>

namespace
{
const char* const kToolType = "OVK-S 8 - 95 100 031 11";

class MainWindowSave : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        SharedAppState::reset();
        OVikConfigApp::instance()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
    }
    void TearDown() override
    {
        m_window.reset();
        SharedAppState::reset();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
        ToolDatabase::deleteInstance();
        TempAppFolder::TearDown();
    }

    static QString documentOf(const QString& sId, const QString& sComment)
    {
        OvikTool tool;
        tool.initDefault(kToolType);
        tool.Tool_identifier = sId;
        tool.Tool_type = kToolType;
        tool.Tool_comment = sComment;
        tool.Last_modification = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6));
        return toolDocumentText(tool);
    }
    static OvikTool storedTool(const QString& sId)
    {
        OvikTool tool;
        EXPECT_TRUE(tool.unserialize(ToolDatabase::Instance()->getToolBlob(sId))) << sId.toStdString();
        return tool;
    }

    void showWindowOn(const QString& sId)
    {
        Settings::Instance();
        SettingsCustom::createInstance();
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::setActiveWindow(m_window.get());
        m_window->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId(sId);
        ASSERT_EQ(frame()->getToolId(), sId);
    }
    ToolConfigurationWidget* frame() const
    {
        return m_window->findChild<ToolConfigurationWidget*>("wdgToolConfig");
    }
    myLabelDisplayInfo* barLabel(const char* sName) const
    {
        return m_window->findChild<messageBar*>()->findChild<myLabelDisplayInfo*>(sName);
    }
    QString shownDate() const { return frame()->findChild<QLabel*>("lblDate")->text(); }

    // Types a whole entry into a field and ends it by moving the focus on.
    static void enter(myLineEdit* pField, const QString& sText, QWidget* pNext)
    {
        pField->setFocus();
        pField->selectAll();
        QTest::keyClick(pField, Qt::Key_Delete);
        QTest::keyClicks(pField, sText);
        pNext->setFocus();
    }

    std::unique_ptr<MainWindow> m_window;
};
} // namespace

TEST_F(MainWindowSave, AFullDiskTellsTheUserKeepsTheEditPendingAndTouchesNothingStored)
{
    OVIK_RUN_ON_A_SMALL_FILE_SYSTEM(512);
    const QString file = SmallFileSystem::folder() + "/tools.db";
    const QString backup = ToolDatabase::backupFileNameFor(file);
    ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/empty/database.db", file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(ToolDatabase::Instance()->load(file));
    ASSERT_TRUE(ToolDatabase::Instance()->addToolID("A", documentOf("A", "first")));
    ASSERT_TRUE(ToolDatabase::Instance()->addToolID("B", documentOf("B", "second")));
    showWindowOn("A");
    const QString storedDate = shownDate();
    auto* pComment = frame()->findChild<myLineEdit*>("mylEdtToolComment");
    auto* pIdent = frame()->findChild<myLineEdit*>("mylEdtToolIdent");

    ASSERT_TRUE(SmallFileSystem::fill(SmallFileSystem::folder() + "/filler"));
    const QByteArray storedBytes = readFile(file);
    const QByteArray backupBytes = readFile(backup);
    MessageCapture capture;
    enter(pComment, "edited on a full disk", pIdent);

    // The user is told, and the message stays while the edit is not stored.
    EXPECT_TRUE(capture.texts(QtDebugMsg).filter("database or disk is full").size() > 0)
        << capture.texts(QtDebugMsg).join('\n').toStdString();
    EXPECT_TRUE(barLabel("lblDisplayInfoError")->isVisible());
    EXPECT_EQ(barLabel("lblDisplayInfoError")->text(),
              QCoreApplication::translate("OVikConfigApp", "DCT_MOT_FAILED_SAVE_ITEM_IN_DATABASE"));
    EXPECT_FALSE(barLabel("lblDisplayInfoError")->findChild<QTimer*>()->isActive());
    EXPECT_FALSE(barLabel("lblDisplayInfoSaved")->isVisible());
    // The edit stays in the window, pending: not dated as a change that was stored.
    EXPECT_EQ(pComment->text(), "edited on a full disk");
    EXPECT_EQ(frame()->getTool()->Tool_comment, "edited on a full disk");
    EXPECT_EQ(shownDate(), storedDate);
    // Nothing stored is touched: the file, its backup and what the database holds.
    EXPECT_EQ(readFile(file), storedBytes);
    EXPECT_EQ(readFile(backup), backupBytes);
    EXPECT_EQ(storedTool("A").Tool_comment, "first");
    EXPECT_EQ(storedTool("B").Tool_comment, "second");

    // Room again: the next change stores the pending edit with it.
    ASSERT_TRUE(QFile::remove(SmallFileSystem::folder() + "/filler"));
    auto* pBuzzerOn = frame()->findChild<myRadioButton*>("rbtnBuzzerOn");
    auto* pBuzzerOff = frame()->findChild<myRadioButton*>("rbtnBuzzerOff");
    const bool bBuzzer = storedTool("A").Buzzer_enable;
    QTest::mouseClick(bBuzzer ? pBuzzerOff : pBuzzerOn, Qt::LeftButton);
    const OvikTool saved = storedTool("A");
    EXPECT_EQ(saved.Tool_comment, "edited on a full disk");
    EXPECT_NE(saved.Buzzer_enable, bBuzzer);
    EXPECT_FALSE(barLabel("lblDisplayInfoError")->isVisible());
    EXPECT_TRUE(barLabel("lblDisplayInfoSaved")->isVisible());
    EXPECT_NE(shownDate(), storedDate);
    EXPECT_EQ(storedTool("B").Tool_comment, "second");
}

namespace
{
// The same window over a database file that refuses every change while told to.
class MainWindowRefusedSave : public MainWindowSave
{
protected:
    void SetUp() override
    {
        MainWindowSave::SetUp();
        m_sFile = dataPath("tools.db");
        ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/empty/database.db", m_sFile));
        QFile::setPermissions(m_sFile, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(ToolDatabase::Instance()->load(m_sFile));
        ASSERT_TRUE(ToolDatabase::Instance()->addToolID("A", documentOf("A", "first")));
        ASSERT_TRUE(ToolDatabase::Instance()->addToolID("B", documentOf("B", "second")));
        ASSERT_NO_FATAL_FAILURE(showWindowOn("A"));
    }
    void refuse(bool bOn) { ASSERT_TRUE(DatabaseFixture::refuseChanges(m_sFile, bOn)); }
    QListWidget* list() const { return m_window->findChild<QListWidget*>("ToolsListWdg"); }
    myLineEdit* field(const char* pcName) const { return frame()->findChild<myLineEdit*>(pcName); }
    QStringList listed() const
    {
        QStringList ids;
        for (int i = 0; i < list()->count(); ++i)
            ids << list()->item(i)->data(Qt::UserRole).toString();
        return ids;
    }
    QString warningLine() const
    {
        auto* pWarning = m_window->findChild<QLabel*>("lblDisplayWarning");
        return pWarning->isVisible() ? pWarning->text() : QString();
    }
    void undo() { OVikConfigApp::instance()->onUndo(); }

    QString m_sFile;
};
} // namespace

// A Delete the database refused changed nothing: once it takes changes again, undo gives
// back the comment edit before it, and says nothing of another entry.
TEST_F(MainWindowRefusedSave, ARefusedDeleteLeavesTheEditBeforeItToUndo)
{
    enter(field("mylEdtToolComment"), "commented", field("mylEdtToolIdent"));
    ASSERT_EQ(storedTool("A").Tool_comment, "commented");
    QUndoStack* pStack = OVikConfigApp::instance()->getUndoStack();
    ASSERT_EQ(pStack->count(), 1);

    ASSERT_NO_FATAL_FAILURE(refuse(true));
    answerNextModal([](QWidget* modal)
                    { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(listed(), (QStringList{"A", "B"}));
    EXPECT_EQ(pStack->count(), 1);
    EXPECT_EQ(barLabel("lblDisplayInfoError")->text(),
              QCoreApplication::translate("OVikConfigApp", "DCT_MOT_FAILED_SAVE_ITEM_IN_DATABASE"));

    ASSERT_NO_FATAL_FAILURE(refuse(false));
    undo();
    EXPECT_EQ(storedTool("A").Tool_comment, "first");
    EXPECT_EQ(field("mylEdtToolComment")->text(), "first");
    EXPECT_EQ(pStack->index(), 0);
    EXPECT_FALSE(barLabel("lblDisplayInfoError")->isVisible() &&
                 barLabel("lblDisplayInfoError")->text().contains("Nothing was undone"))
        << barLabel("lblDisplayInfoError")->text().toStdString();
    EXPECT_EQ(listed(), (QStringList{"A", "B"}));
}

// Two entries, one renamed, the other clicked, undo: the renamed row takes its name back,
// the other keeps its own, and the list is the database.
TEST_F(MainWindowRefusedSave, UndoingARenameWhileAnotherEntryIsCurrentRenamesTheEntrysRow)
{
    enter(field("mylEdtToolIdent"), "RENAMED", field("mylEdtToolComment"));
    ASSERT_EQ(ToolDatabase::Instance()->getToolListID(), (QStringList{"B", "RENAMED"}));
    EXPECT_EQ(listed(), (QStringList{"B", "RENAMED"}));
    m_window->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId("B");
    ASSERT_EQ(frame()->getToolId(), "B");

    undo();
    QStringList stored = ToolDatabase::Instance()->getToolListID();
    stored.sort();
    EXPECT_EQ(stored, (QStringList{"A", "B"}));
    EXPECT_EQ(listed(), stored);
    // The frame shows the entry the undo gave back, and its row is the current one.
    EXPECT_EQ(frame()->getToolId(), "A");
    EXPECT_EQ(list()->currentItem()->data(Qt::UserRole).toString(), "A");
    EXPECT_EQ(storedTool("B").Tool_comment, "second");
}

// An edit the database did not store turns Write off with the reason in view: a Write
// sends what is stored, not what is shown. Saved later, or the entry shown again as
// stored, Write may be on again.
TEST_F(MainWindowRefusedSave, AnUnstoredEditTurnsWriteOffUntilItIsStoredOrGone)
{
    QSignalSpy writable(frame(), &ToolConfigurationWidget::sg_toolStateChange);
    const QString sUnsaved = QCoreApplication::translate("QObject", "DCT_MOT_WRITE_OFF_CHANGE_NOT_SAVED");
    ASSERT_NO_FATAL_FAILURE(refuse(true));
    enter(field("mylEdtToolComment"), "typed", field("mylEdtToolIdent"));
    EXPECT_EQ(storedTool("A").Tool_comment, "first");
    EXPECT_EQ(field("mylEdtToolComment")->text(), "typed");
    EXPECT_EQ(frame()->writeOffReason(), sUnsaved);
    EXPECT_EQ(warningLine(), sUnsaved);
    ASSERT_FALSE(writable.isEmpty());
    EXPECT_FALSE(writable.last().at(0).toBool());

    // Taken again, a value entered again stores what is shown.
    ASSERT_NO_FATAL_FAILURE(refuse(false));
    enter(field("mylEdtToolComment"), "typed", field("mylEdtToolIdent"));
    EXPECT_EQ(storedTool("A").Tool_comment, "typed");
    EXPECT_TRUE(frame()->writeOffReason().isEmpty());
    EXPECT_TRUE(warningLine().isEmpty()) << warningLine().toStdString();
    EXPECT_TRUE(writable.last().at(0).toBool());

    // Refused again, then the entry shown anew: what is stored is shown, Write may be on.
    ASSERT_NO_FATAL_FAILURE(refuse(true));
    enter(field("mylEdtToolComment"), "lost", field("mylEdtToolIdent"));
    EXPECT_FALSE(writable.last().at(0).toBool());
    m_window->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId("B");
    m_window->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId("A");
    EXPECT_EQ(field("mylEdtToolComment")->text(), "typed");
    EXPECT_TRUE(frame()->writeOffReason().isEmpty());
    EXPECT_TRUE(writable.last().at(0).toBool());
}
