/*
 * Exercises the tool configuration frame and its tab pages against a database: a test stores tools
 * as documents, selects one, edits fields as a user would and reads the stored documents back. An
 * edit goes from the field to the frame's tool, to the database row and to the undo stack; undo
 * and redo come back the same way to the row and the fields. The undo stack and the type list
 * belong to the application object that the tests share, so the shared state is reset around each
 * test. The later fixtures build on the first one: FrameEditUndoTest adds edit, undo and redo
 * checks for whole documents, and FrameEditUndoEntry runs a table of entries field by field.
 */
#include "ToolConfigurationWidget.h"

#include "ToolDocumentText.h"

#include "../Widget/DatabaseFixture.h"
#include "../widgets/CalendarPick.h"
#include "../widgets/MessageCapture.h"
#include "../widgets/ModalAnswer.h"
#include "../widgets/QtPrinters.h"

#include "LocalAccessLevel.h"
#include "OVikConfigApp.h"
#include "OvikUndoStack.h"
#include "SharedAppState.h"
#include "ShownValues.h"
#include "ToolTypeLoader.h"
#include "myComboBox.h"
#include "myLineEdit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QWheelEvent>
#include <cctype>
#include <functional>

namespace
{
// Both names are expected in the loaded type list. The Wi-Fi tab can appear for the second type
// and not for the first.
const char* const kPlainType = "OVK-S 8 - 95 100 031 11";
const char* const kWifiType = "OVK-S 8-W - 95 100 134 81";

// A stored document of a tool.
QString documentOf(const QString& sId, const QString& sType, const QString& sComment = QString(),
                   const QString& sFirmware = QString())
{
    OvikTool tool;
    tool.Tool_identifier = sId;
    tool.Tool_type = sType;
    tool.Tool_comment = sComment;
    tool.Tool_firmware_version = sFirmware;
    // A fixed time makes the document depend on the arguments alone. The selection test expects it
    // in the date label as "09/03/24 - 14:05:06".
    tool.Last_modification = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6));
    return toolDocumentText(tool);
}

// The tool a stored document describes.
bool readDocument(const QString& sDocument, OvikTool& tool)
{
    return tool.unserialize(sDocument);
}

// Each test starts with the tools A ("first") and B ("second"), both of the plain type, and with a
// shown frame that has no tool selected. stored() reads the document in the database and not the
// frame, so a test can tell a saved value from one that is merely shown.
class ToolConfigurationWidgetTest : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        SharedAppState::reset();
        app()->getToolTypeLoader()->loadToolListFromPath(QString(OVIK_BIN_DIR) + "/toolconfig");
        // If the type were missing from the list, findText() would give -1 in the tests and
        // setCurrentIndex() would clear the box instead of choosing a type.
        ASSERT_FALSE(app()->getToolTypeLoader()->getToolFilePath(kWifiType).isEmpty());
        ASSERT_TRUE(db()->addToolID("A", documentOf("A", kPlainType, "first")));
        ASSERT_TRUE(db()->addToolID("B", documentOf("B", kPlainType, "second")));
        // Created after the type list is loaded, because a new frame is expected to have its type
        // box filled.
        frame.reset(new ToolConfigurationWidget);
        frame->setObjectName("wdgToolConfig");
        frame->show();
        // Many entries here are finished by moving the focus, and Qt gives the keyboard focus to a
        // widget only in the active window.
        QApplication::setActiveWindow(frame.get());
    }
    void TearDown() override
    {
        SharedAppState::reset();
        // The frame's fields may record a last change as they go.
        frame.reset();
        SharedAppState::reset();
        DatabaseFixture::TearDown();
    }

    static OVikConfigApp* app() { return OVikConfigApp::instance(); }
    myLineEdit* identField() const { return frame->findChild<myLineEdit*>("mylEdtToolIdent"); }
    myLineEdit* commentField() const { return frame->findChild<myLineEdit*>("mylEdtToolComment"); }
    myComboBox* typeCombo() const { return frame->findChild<myComboBox*>("mycboToolType"); }
    QTabWidget* tabs() const { return frame->findChild<QTabWidget*>("tabWidget"); }
    // Object names of the tab pages present at this moment, in order. A removed tab is missing
    // from the list, so one comparison checks both presence and position.
    QStringList tabPages() const
    {
        QStringList names;
        for (int i = 0; i < tabs()->count(); ++i)
        {
            names << tabs()->widget(i)->objectName();
        }
        return names;
    }
    OvikTool stored(const QString& sId) const
    {
        OvikTool tool;
        // EXPECT is used because a fatal assertion needs a function returning void. After a
        // failure the returned tool says nothing about the row.
        EXPECT_TRUE(readDocument(documentsOf(file()).value(sId), tool)) << sId.toStdString();
        return tool;
    }
    // Types a whole entry into a field and ends it by moving the focus on.
    void enter(myLineEdit* pField, const QString& sText, QWidget* pNext)
    {
        pField->setFocus();
        pField->selectAll();
        // Delete on the selected text empties the field by keyboard, so an empty sText is an entry
        // too. The focus change at the end is what finishes the entry and has it saved.
        QTest::keyClick(pField, Qt::Key_Delete);
        QTest::keyClicks(pField, sText);
        pNext->setFocus();
    }
    // The texts of the stack entries, each cut to its database command's own text
    // (the widget commands that rode along add theirs after it).
    QStringList undoTexts() const
    {
        QStringList texts;
        OvikUndoStack* stack = app()->getUndoStack();
        for (int i = 0; i < stack->count(); ++i)
        {
            const QString sText = stack->text(i);
            // The second word is the tool's identifier: "Tool A : Configuration changed /
            // SpinBox[...]" gives "A" and is cut to "Tool A : Configuration changed". A text that
            // starts differently is kept whole and so shows up in a comparison.
            const QString sOwn = "Tool " + sText.section(' ', 1, 1) + " : Configuration changed";
            texts << (sText.startsWith(sOwn) ? sOwn : sText);
        }
        return texts;
    }

    std::unique_ptr<ToolConfigurationWidget> frame;
};
} // namespace

TEST_F(ToolConfigurationWidgetTest, NewFrameShowsToolAndPsetTabsDisabledWithoutDate)
{
    // The accessory, maintenance and Wi-Fi tabs are absent until a firmware version, a connection
    // or a Wi-Fi tool calls for them.
    EXPECT_EQ(tabPages(), (QStringList{"tabOvikTool", "tabOvikPSet"}));
    EXPECT_EQ(tabs()->currentWidget()->objectName(), "tabOvikPSet");
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_FALSE(frame->findChild<QLabel*>("lblDate")->isVisible());
    EXPECT_FALSE(frame->findChild<QLabel*>("lblLastModificationDate")->isVisible());
    EXPECT_TRUE(frame->getToolId().isEmpty());
    EXPECT_GT(typeCombo()->findText(kWifiType), -1);
    EXPECT_EQ(identField()->maxLength(), 14);
    EXPECT_EQ(commentField()->maxLength(), 300);
}

TEST_F(ToolConfigurationWidgetTest, SelectingStoredToolShowsItAndEnablesFrame)
{
    QSignalSpy selected(frame.get(), &ToolConfigurationWidget::sg_ToolSelected);
    QSignalSpy log(frame.get(), &ToolConfigurationWidget::sg_displayInfoLog);
    frame->onToolSelected("A");
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(identField()->text(), "A");
    EXPECT_EQ(commentField()->text(), "first");
    EXPECT_EQ(typeCombo()->currentText(), kPlainType);
    EXPECT_TRUE(frame->findChild<QLabel*>("lblDate")->isVisible());
    EXPECT_EQ(frame->findChild<QLabel*>("lblDate")->text(), "09/03/24 - 14:05:06");
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), "A");
    // Once for the frame and all its pages.
    int iLoadedLines = 0;
    // The log carries other lines too, so this exact text is counted. A page that logged the load
    // once more would raise the count.
    for (const auto& args : log)
    {
        iLoadedLines += args.at(0).toString() == "Tool A loaded" ? 1 : 0;
    }
    EXPECT_EQ(iLoadedLines, 1);

    // No tool: the frame resets to a blank tool and is disabled again.
    frame->onToolSelected("");
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(identField()->text().isEmpty());
    EXPECT_EQ(typeCombo()->currentIndex(), -1);
}

TEST_F(ToolConfigurationWidgetTest, TypeBoxShowsNothingWithoutATool)
{
    // At start, as after the last tool went: the disabled box names no type.
    for (bool bAfterATool : {false, true})
    {
        // The second pass goes through a selected tool first and so catches a type name left
        // behind when the tool is deselected.
        if (bAfterATool)
        {
            frame->onToolSelected("A");
            ASSERT_EQ(typeCombo()->currentText(), kPlainType);
            frame->onToolSelected("");
        }
        EXPECT_FALSE(typeCombo()->isEnabled()) << bAfterATool;
        EXPECT_EQ(typeCombo()->currentIndex(), -1) << bAfterATool;
        EXPECT_TRUE(typeCombo()->currentText().isEmpty()) << bAfterATool;
        EXPECT_GT(typeCombo()->count(), 0);
    }
}

TEST_F(ToolConfigurationWidgetTest, UnreadableStoredDocumentLeavesFrameDisabledAndTellsUser)
{
    ASSERT_TRUE(db()->addToolID("BROKEN", "this is not a document"));
    // Well-formed XML that describes no tool, unlike BROKEN, which is not XML at all. MISSING, in
    // the loop below, has no row.
    ASSERT_TRUE(db()->addToolID("NOCONF", "<Other/>"));
    // Loading a valid tool first gives the failing loads something they could destroy, and gives
    // the first of them an enabled frame to disable.
    frame->onToolSelected("A");
    for (const char* id : {"BROKEN", "NOCONF", "MISSING"})
    {
        QSignalSpy errors(frame.get(), &ToolConfigurationWidget::sg_DisplayInfoError);
        QSignalSpy selected(frame.get(), &ToolConfigurationWidget::sg_ToolSelected);
        QSignalSpy log(frame.get(), &ToolConfigurationWidget::sg_displayInfoLog);
        frame->onToolSelected(id);
        EXPECT_FALSE(frame->isEnabled()) << id;
        ASSERT_EQ(errors.count(), 1) << id;
        EXPECT_EQ(errors.at(0).at(1).toInt(), 3);
        // The selection signal comes even when the tool can't be loaded, so a receiver must not
        // take it as proof of a successful load.
        EXPECT_EQ(selected.count(), 1);
        EXPECT_EQ(log.last().at(0).toString(), QString("Can't load tool %1").arg(id)) << id;
        // The model keeps what it held: nothing is overwritten by a broken document.
        EXPECT_EQ(frame->getTool()->Tool_comment, "first") << id;
    }
    EXPECT_EQ(documentsOf(file()).value("BROKEN"), "this is not a document");
    EXPECT_EQ(app()->getUndoStack()->count(), 0);
}

TEST_F(ToolConfigurationWidgetTest, EditedCommentIsStoredAndUndoBringsItBack)
{
    frame->onToolSelected("A");
    enter(commentField(), "new comment", identField());

    EXPECT_EQ(stored("A").Tool_comment, "new comment");
    EXPECT_EQ(undoTexts(), (QStringList{"Tool A : Configuration changed"}));
    EXPECT_EQ(frame->getTool()->Tool_comment, "new comment");

    // One undo has to reach three places: the stored row, the field and the tool the frame holds.
    app()->onUndo();
    EXPECT_EQ(stored("A").Tool_comment, "first");
    EXPECT_EQ(commentField()->text(), "first");
    EXPECT_EQ(frame->getTool()->Tool_comment, "first");
}

TEST_F(ToolConfigurationWidgetTest, CommentRefusesTheTenForbiddenCharacters)
{
    frame->onToolSelected("A");
    commentField()->setFocus();
    commentField()->clear();
    // Twelve characters are typed; the ten in the middle are dropped as they come and the two
    // letters stay.
    QTest::keyClicks(commentField(), "a\\/:*?\"<>|&b");
    EXPECT_EQ(commentField()->text(), "ab");
}

TEST_F(ToolConfigurationWidgetTest, IdentifierAcceptsOnlyLettersAndDigitsUpToFourteen)
{
    frame->onToolSelected("A");
    identField()->setFocus();
    identField()->clear();
    QTest::keyClicks(identField(), "x-y_z 9");
    EXPECT_EQ(identField()->text(), "xyz9");
    identField()->clear();
    // Of these seventeen letters the first fourteen, A to N, are kept.
    QTest::keyClicks(identField(), "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(identField()->text(), "ABCDEFGHIJKLMN");
}

TEST_F(ToolConfigurationWidgetTest, AnEmptiedIdentifierSaysSoAndKeepsTheName)
{
    frame->onToolSelected("A");
    const QMap<QString, QString> before = documentsOf(file());
    QSignalSpy errors(frame.get(), &ToolConfigurationWidget::sg_DisplayInfoError);
    enter(identField(), "", commentField());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().at(0).toString(),
              QCoreApplication::translate("ToolConfigurationWidget", "DCT_MOT_TOOL_IDENTIFIER_EMPTY"));
    EXPECT_EQ(identField()->text(), "A");
    // Comparing the whole map would also reveal a row added under an empty name, not just a lost
    // or changed A.
    EXPECT_EQ(documentsOf(file()), before);
}

TEST_F(ToolConfigurationWidgetTest, NewIdentifierRenamesRowAndUndoRestoresIt)
{
    frame->onToolSelected("A");
    QSignalSpy renamed(frame.get(), &ToolConfigurationWidget::sg_updateToolIdentifier);
    enter(identField(), "C", commentField());

    // A rename moves the row: the old key disappears, and the document under the new key carries
    // the new identifier inside as well.
    const QMap<QString, QString> docs = documentsOf(file());
    EXPECT_FALSE(docs.contains("A"));
    ASSERT_TRUE(docs.contains("C"));
    EXPECT_EQ(stored("C").Tool_identifier, "C");
    EXPECT_EQ(frame->getToolId(), "C");
    // The entry names the tool by the identifier it had before the edit.
    EXPECT_EQ(undoTexts(), (QStringList{"Tool A : Configuration changed"}));
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), "C");

    app()->onUndo();
    EXPECT_TRUE(documentsOf(file()).contains("A"));
    EXPECT_FALSE(documentsOf(file()).contains("C"));
    EXPECT_EQ(frame->getToolId(), "A");
    EXPECT_EQ(identField()->text(), "A");
    // The spy still holds the signal for C, so the one sent by the undo is the last.
    EXPECT_EQ(renamed.last().at(0).toString(), "A");
}

TEST_F(ToolConfigurationWidgetTest, IdentifierOfAnotherToolIsRefusedWithWarning)
{
    frame->onToolSelected("A");
    QString sWarning;
    // The answer must be arranged before the entry is made: the message box is modal, and enter()
    // does not return until something closes it.
    answerNextModal(
        [&sWarning](QWidget* modal)
        {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
            {
                sWarning = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
    enter(identField(), "B", commentField());

    // No translation is loaded here, so the box shows the bare key.
    EXPECT_EQ(sWarning, "DCT_MOT_IDENTIFER_PERCENT1_ALREADY_EXIST");
    EXPECT_EQ(identField()->text(), "A");
    EXPECT_EQ(frame->getToolId(), "A");
    EXPECT_EQ(app()->getUndoStack()->count(), 0);
    EXPECT_EQ(stored("B").Tool_comment, "second");
    EXPECT_EQ(stored("A").Tool_identifier, "A");
}

TEST_F(ToolConfigurationWidgetTest, EmptyIdentifierTurnsRedAndIsDiscarded)
{
    frame->onToolSelected("A");
    identField()->setFocus();
    identField()->selectAll();
    QTest::keyClick(identField(), Qt::Key_Delete);
    // Red marks the field while it is empty and still being edited. Leaving the field brings the
    // stored name back and takes the colour away.
    EXPECT_TRUE(identField()->styleSheet().contains("background-color: red"));
    commentField()->setFocus();

    EXPECT_EQ(identField()->text(), "A");
    EXPECT_FALSE(identField()->styleSheet().contains("background-color: red"));
    EXPECT_EQ(app()->getUndoStack()->count(), 0);
    EXPECT_TRUE(documentsOf(file()).contains("A"));
}

TEST_F(ToolConfigurationWidgetTest, SaveFromOtherFieldKeepsStoredIdentifierWhenFieldIsEmptyOrTaken)
{
    frame->onToolSelected("A");
    const int iOther = typeCombo()->findText(kWifiType);
    ASSERT_GE(iOther, 0);
    for (const char* sTyped : {"", "B"})
    {
        // The entry in the identifier field is not finished when the type changes.
        identField()->setText(sTyped);
        // Switches between the two types so that each pass is a real change: A starts as the plain
        // type, the first pass picks the Wi-Fi type and the second goes back. Setting the index
        // already shown would send no change signal.
        typeCombo()->setCurrentIndex(typeCombo()->currentIndex() == iOther ? typeCombo()->findText(kPlainType)
                                                                           : iOther);
        const QMap<QString, QString> docs = documentsOf(file());
        EXPECT_TRUE(docs.contains("A")) << sTyped;
        EXPECT_FALSE(docs.contains("")) << sTyped;
        EXPECT_EQ(stored("A").Tool_identifier, "A") << sTyped;
        // With "B" typed, a save under the typed text would overwrite the other tool; its comment
        // would then no longer be "second".
        EXPECT_EQ(stored("B").Tool_comment, "second") << sTyped;
        EXPECT_EQ(frame->getToolId(), "A");
    }
}

TEST_F(ToolConfigurationWidgetTest, ChangingToolTypeStoresItAndAsksPagesForNewLimits)
{
    frame->onToolSelected("A");
    QSignalSpy typeChanged(frame.get(), &ToolConfigurationWidget::sg_toolTypeChanged);
    typeCombo()->setCurrentIndex(typeCombo()->findText(kWifiType));
    EXPECT_EQ(stored("A").Tool_type, kWifiType);
    EXPECT_EQ(typeChanged.count(), 1);
    // The pages' saves at their new limits fold into the type change's one entry.
    EXPECT_EQ(undoTexts(), QStringList{"Tool A : Configuration changed"});

    app()->onUndo();
    // Nothing is left to undo after one step, so the type change and the saves of the pages that
    // followed were a single entry.
    EXPECT_FALSE(app()->getUndoStack()->canUndo());
    EXPECT_EQ(stored("A").Tool_type, kPlainType);
    EXPECT_EQ(typeCombo()->currentText(), kPlainType);
}

TEST_F(ToolConfigurationWidgetTest, AccessoryTabFollowsReportedFirmwareAtItsPlace)
{
    frame->onToolSelected("A");
    // Signals are public in Qt, so the test can emit the frame's own signal in place of a version
    // read from a tool.
    emit frame->sg_toolVersionRead("3.0.0.1");
    EXPECT_EQ(tabPages(), (QStringList{"tabOvikTool", "tabOvikPSet", "tabOvikToolAccessory"}));
    QMetaObject::invokeMethod(frame.get(), "toolConnected", Q_ARG(bool, true));
    EXPECT_EQ(tabPages(),
              (QStringList{"tabOvikTool", "tabOvikPSet", "tabOvikToolAccessory", "tabOvikToolMaintenance"}));
    for (const char* version : {"2.0.4.7", "2.0.1.0"})
    {
        emit frame->sg_toolVersionRead(version);
        EXPECT_EQ(tabPages(), (QStringList{"tabOvikTool", "tabOvikPSet", "tabOvikToolMaintenance"}))
            << version;
        emit frame->sg_toolVersionRead("2.0.5.0");
        EXPECT_EQ(tabPages(), (QStringList{"tabOvikTool", "tabOvikPSet", "tabOvikToolAccessory",
                                           "tabOvikToolMaintenance"}));
    }
    // The disconnection removes the maintenance tab alone; the accessory tab stays, as the last
    // reported version still allows it.
    emit app()->sg_toolConnected(false);
    EXPECT_EQ(tabPages(), (QStringList{"tabOvikTool", "tabOvikPSet", "tabOvikToolAccessory"}));
    EXPECT_EQ(tabs()->tabText(2), "DCT_MOT_TOOL_ACCESSORY");
}

TEST_F(ToolConfigurationWidgetTest, WifiTabNeedsWifiTypeAndFirmwareMajorAboveTwo)
{
    struct Case
    {
        const char* type;
        const char* firmware;
        bool shown;
    };
    // "10.0" catches a comparison of versions as text, in which "10" would sort before "2".
    // "2.9.9" is just below the limit, and an empty version counts as too low.
    const Case cases[] = {
        {kWifiType, "3.1.0", true}, {kWifiType, "10.0", true},    {kWifiType, "2.9.9", false},
        {kWifiType, "", false},     {kPlainType, "3.1.0", false},
    };
    int i = 0;
    for (const Case& c : cases)
    {
        // The identifiers run from W0 to W4, so each case loads a row of its own.
        const QString id = "W" + QString::number(i++);
        ASSERT_TRUE(db()->addToolID(id, documentOf(id, c.type, QString(), c.firmware)));
        frame->onToolSelected(id);
        EXPECT_EQ(tabPages().contains("tabOvikToolWifi"), c.shown) << c.type << " " << c.firmware;
    }
}

TEST_F(ToolConfigurationWidgetTest, WifiTabReportsCardStateByTabIdentifierNotPosition)
{
    ASSERT_TRUE(db()->addToolID("W", documentOf("W", kWifiType, QString(), "3.0")));
    frame->onToolSelected("W");
    // The Wi-Fi tab sits at index 2 here, the place the accessory tab takes in other tests. A
    // fixed index could therefore not tell which of the two is current.
    ASSERT_EQ(tabPages(), (QStringList{"tabOvikTool", "tabOvikPSet", "tabOvikToolWifi"}));
    frame->enableWifiCard(true);
    QSignalSpy inUse(frame.get(), &ToolConfigurationWidget::sg_wifiWidgetInUse);
    // With a card present, making the tab current reports true and leaving it reports false.
    tabs()->setCurrentIndex(2);
    ASSERT_EQ(inUse.count(), 1);
    EXPECT_TRUE(inUse.at(0).at(0).toBool());
    tabs()->setCurrentIndex(0);
    EXPECT_FALSE(inUse.last().at(0).toBool());

    // A card that goes away while the Wi-Fi tab is current is reported at once.
    tabs()->setCurrentIndex(2);
    // Cleared after the tab change, so the one signal counted next comes from the card going away.
    inUse.clear();
    frame->enableWifiCard(false);
    ASSERT_EQ(inUse.count(), 1);
    EXPECT_FALSE(inUse.at(0).at(0).toBool());
}

TEST_F(ToolConfigurationWidgetTest, ReadFromDockPushesCommandAndReloadsTool)
{
    frame->onToolSelected("A");
    QSignalSpy read(frame.get(), &ToolConfigurationWidget::sg_ToolRead);
    const QString sDoc = documentOf("A", kPlainType, "from the dock", "3.2.0");
    // A read replaces the stored document as a whole and, unlike a plain selection, goes through
    // the undo stack.
    frame->onToolRead("A", sDoc);

    EXPECT_EQ(stored("A").Tool_comment, "from the dock");
    EXPECT_EQ(commentField()->text(), "from the dock");
    EXPECT_EQ(undoTexts(), QStringList{"Tool A : Configuration changed"});
    ASSERT_EQ(read.count(), 1);
    // Receivers get the document text as it was read, in the second argument.
    EXPECT_EQ(read.at(0).at(1).toString(), sDoc);

    // The read's one entry brings the stored tool back.
    app()->onUndo();
    EXPECT_FALSE(app()->getUndoStack()->canUndo());
    EXPECT_EQ(stored("A").Tool_comment, "first");
    EXPECT_EQ(commentField()->text(), "first");
}

TEST_F(ToolConfigurationWidgetTest, UndoOfAnotherToolAsksListToSelectIt)
{
    frame->onToolSelected("A");
    enter(commentField(), "changed", identField());
    frame->onToolSelected("B");
    QSignalSpy refresh(frame.get(), &ToolConfigurationWidget::sg_refreshToolConfiguration);
    // The entry belongs to A while B is shown. A's row is restored at once, but the frame does not
    // switch by itself: it asks by signal for A to be selected and stays on B.
    app()->onUndo();
    ASSERT_EQ(refresh.count(), 1);
    EXPECT_EQ(refresh.at(0).at(0).toString(), "A");
    EXPECT_EQ(stored("A").Tool_comment, "first");
    EXPECT_EQ(frame->getToolId(), "B");
}

TEST_F(ToolConfigurationWidgetTest, UndoOfOtherCommandKindIsReportedAndReloadsNothing)
{
    frame->onToolSelected("A");
    MessageCapture capture;
    // The command carries the frame's object name but is of a kind the frame does not handle. It
    // must report this as a failed assertion and keep its tool.
    QSharedPointer<CmdUndoOvikConfig> cmd(new CmdUndoOvikConfigChangePort("wdgToolConfig"));
    frame->onUpdateWidget(cmd, CmdUndoOvikConfig::UNDO_VALUE);
    EXPECT_TRUE(capture.texts(QtCriticalMsg).join('\n').contains("Assert failed"));
    EXPECT_EQ(frame->getToolId(), "A");
}

TEST_F(ToolConfigurationWidgetTest, LanguageChangeRestoresLabelsAndShownTabTitles)
{
    emit frame->sg_toolVersionRead("3.0");
    frame->findChild<QLabel*>("lblToolIdent")->setText("x");
    // The accessory tab was added after the frame was built, so its title has to be restored as
    // well as those of the first tabs.
    tabs()->setTabText(2, "x");
    // No translator changes, so the overwritten texts must come back as their bare keys.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(frame.get(), &change);
    EXPECT_EQ(frame->findChild<QLabel*>("lblToolIdent")->text(), "DCT_MOT_TOOL_IDENTIFICATION");
    EXPECT_EQ(tabs()->tabText(0), "DCT_MOT_TOOL");
    EXPECT_EQ(tabs()->tabText(2), "DCT_MOT_TOOL_ACCESSORY");
}

TEST_F(ToolConfigurationWidgetTest, EnableIhmSetsStateAndRelaysCardSignal)
{
    QSignalSpy card(frame.get(), &ToolConfigurationWidget::sg_wifiCardEnabled);
    // Without an entry the end of a transfer leaves the form off.
    frame->enableIHM(true);
    EXPECT_FALSE(frame->isEnabled());
    frame->onToolSelected("A");
    frame->enableIHM(false);
    EXPECT_FALSE(frame->isEnabled());
    frame->enableIHM(true);
    EXPECT_TRUE(frame->isEnabled());
    // Three calls, three signals: the first call counts too, although it left the frame disabled
    // for want of a tool.
    ASSERT_EQ(card.count(), 3);
    EXPECT_FALSE(frame->isWifiCardPresent());
}

TEST_F(ToolConfigurationWidgetTest, ToolPageSitsInFirstTabAndItsChangeGoesThroughFrame)
{
    QWidget* pPage = frame->findChild<QWidget*>("wdgOvikTool");
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->parentWidget()->objectName(), "tabOvikTool");
    frame->onToolSelected("A");
    EXPECT_TRUE(pPage->isEnabled());
    const bool bBuzzer = frame->getTool()->Buzzer_enable;

    // The button opposite to the current state is clicked, so the click is a change whichever way
    // the buzzer is set by default.
    QTest::mouseClick(frame->findChild<QAbstractButton*>(bBuzzer ? "rbtnBuzzerOff" : "rbtnBuzzerOn"),
                      Qt::LeftButton);
    EXPECT_EQ(stored("A").Buzzer_enable, !bBuzzer);
    EXPECT_EQ(undoTexts(), (QStringList{"Tool A : Configuration changed"}));

    app()->onUndo();
    EXPECT_EQ(stored("A").Buzzer_enable, bBuzzer);
    EXPECT_EQ(frame->getTool()->Buzzer_enable, bBuzzer);
}

TEST_F(ToolConfigurationWidgetTest, EachPageSitsAloneInItsTabPage)
{
    const std::pair<const char*, const char*> pages[] = {
        {"wdgOvikTool", "tabOvikTool"},
        {"wdgOvikPset", "tabOvikPSet"},
        {"wdgOvikToolAccessory", "tabOvikToolAccessory"},
        {"wdgOvikToolMaintenance", "tabOvikToolMaintenance"}};
    for (const auto& page : pages)
    {
        QWidget* pPage = frame->findChild<QWidget*>(page.first);
        ASSERT_NE(pPage, nullptr) << page.first;
        EXPECT_EQ(pPage->parentWidget()->objectName(), page.second);
        // findChildren() searches at any depth, so a second copy of a page placed anywhere in the
        // frame would be counted.
        EXPECT_EQ(frame->findChildren<QWidget*>(page.first).size(), 1);
    }
}

TEST_F(ToolConfigurationWidgetTest, MaintenancePartialWriteIsRelayedToTransfer)
{
    // The enumeration travels inside QVariants and as a named argument type below, for which Qt
    // must know it as a metatype.
    qRegisterMetaType<Enum_TransferType>();
    QSignalSpy partial(frame.get(), &ToolConfigurationWidget::sg_updatePartial);
    // The page's signal is sent by name, so the test needs nothing of the page's class but the
    // signature.
    QMetaObject::invokeMethod(frame->findChild<QWidget*>("wdgOvikToolMaintenance"), "sg_updatePartial",
                              Q_ARG(Enum_TransferType, TRANSFER_RESET_SUB_COUNTER),
                              Q_ARG(QVariant, QVariant(42)));
    ASSERT_EQ(partial.count(), 1);
    EXPECT_EQ(partial.at(0).at(0).value<Enum_TransferType>(), TRANSFER_RESET_SUB_COUNTER);
    EXPECT_EQ(partial.at(0).at(1).toInt(), 42);
}

// One entry for the frame and its four pages; a read that brings what is stored makes none
// and says nothing was saved.
TEST_F(ToolConfigurationWidgetTest, ReadFromDockIsOneEntryAndASameReadNone)
{
    frame->onToolSelected("A");
    const QString sRead = documentOf("A", kPlainType, "from the dock");
    frame->onToolRead("A", sRead);
    EXPECT_EQ(app()->getUndoStack()->count(), 1);
    EXPECT_EQ(frame->getTool()->Tool_comment, "from the dock");

    QSignalSpy saved(app(), &OVikConfigApp::sg_DisplayInfoSaved);
    QSignalSpy log(frame.get(), &ToolConfigurationWidget::sg_displayInfoLog);
    frame->onToolRead("A", sRead);
    EXPECT_EQ(app()->getUndoStack()->count(), 1);
    EXPECT_EQ(saved.count(), 0);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first().at(0).toString(), "ToolConfigurationWidget::onToolRead : unchanged");
    // The stored text equals the read one exactly: the document keeps the modification date it
    // came with instead of receiving the time of the read.
    EXPECT_EQ(documentsOf(file()).value("A"), sRead);
}

TEST_F(ToolConfigurationWidgetTest, PsetPageSitsInSecondTabAndLoadsWithSelection)
{
    QWidget* pPage = frame->findChild<QWidget*>("wdgOvikPset");
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->parentWidget()->objectName(), "tabOvikPSet");
    EXPECT_FALSE(pPage->isEnabled());
    frame->onToolSelected("A");
    EXPECT_TRUE(pPage->isEnabled());

    // The tool page's angle reaches the PSet page through the frame.
    QSignalSpy angle(frame.get(), &ToolConfigurationWidget::sg_RunReverseAngleValueChanged);
    // Sent from the tool page; the frame's signal of the same name is the station on the way to
    // the PSet page.
    QMetaObject::invokeMethod(frame->findChild<QWidget*>("wdgOvikTool"), "sg_RunReverseAngleValueChanged",
                              Q_ARG(int, 720));
    ASSERT_EQ(angle.count(), 1);
    EXPECT_EQ(angle.at(0).at(0).toInt(), 720);
}

// A frame that makes its pages out of view on request has only the PSet page until then;
// whatever first needs the others makes all of them, each alone in its tab page, before it
// reaches them: a tool loaded or read reaches every page, as in a frame made whole.
TEST_F(ToolConfigurationWidgetTest, PagesOutOfViewAreMadeBeforeTheirFirstUse)
{
    const char* const pages[][2] = {{"wdgOvikTool", "tabOvikTool"},
                                    {"wdgOvikPset", "tabOvikPSet"},
                                    {"wdgOvikToolAccessory", "tabOvikToolAccessory"},
                                    {"wdgOvikToolMaintenance", "tabOvikToolMaintenance"}};
    // use is the action that first needs the missing pages. bLoaded tells whether it also loads a
    // tool, which is visible in the pages being enabled; the other actions create the pages but
    // leave them disabled.
    const struct
    {
        const char* name;
        std::function<void(ToolConfigurationWidget*)> use;
        bool bLoaded;
    } firstUses[] = {
        {"on request", [](ToolConfigurationWidget* f) { f->makeRemainingPages(); }, false},
        {"tool selected", [](ToolConfigurationWidget* f) { f->onToolSelected("A"); }, true},
        {"tool read",
         [](ToolConfigurationWidget* f) { f->onToolRead("A", documentOf("A", kPlainType, "read")); }, true},
        {"tool connected", [](ToolConfigurationWidget*) { emit app()->sg_toolConnected(true); }, false},
        {"firmware reported", [](ToolConfigurationWidget* f) { emit f->sg_toolVersionRead("3.0.0.1"); },
         false},
        {"Wi-Fi page asked for", [](ToolConfigurationWidget* f) { f->getWifiWidget(); }, false},
    };
    for (const auto& firstUse : firstUses)
    {
        SCOPED_TRACE(firstUse.name);
        // The old frame is destroyed before the new one is made, because both would react to the
        // application's signals. The stack is emptied after that, as a frame's fields may still
        // record a change while they go.
        frame.reset();
        app()->getUndoStack()->clear();
        frame.reset(
            new ToolConfigurationWidget(nullptr, ToolConfigurationWidget::PageCreation::OutOfViewOnRequest));
        frame->show();
        QStringList made;
        for (const auto& page : pages)
        {
            if (frame->findChild<QWidget*>(page[0]) != nullptr)
            {
                made << page[0];
            }
        }
        // The PSet tab is the current one in a new frame, so its page is in view and can't be put
        // off.
        EXPECT_EQ(made, QStringList{"wdgOvikPset"});
        EXPECT_EQ(tabPages(), (QStringList{"tabOvikTool", "tabOvikPSet"}));

        firstUse.use(frame.get());
        for (const auto& page : pages)
        {
            const QList<QWidget*> found = frame->findChildren<QWidget*>(page[0]);
            ASSERT_EQ(found.size(), 1) << page[0];
            EXPECT_EQ(found.first()->parentWidget()->objectName(), page[1]);
            // A page enables itself once it has loaded the tool.
            EXPECT_EQ(found.first()->isEnabled(), firstUse.bLoaded) << page[0];
        }
    }
    // The read was one entry for the frame and its four pages.
    EXPECT_EQ(app()->getUndoStack()->count(), 0);
    // The frame made for the last case is used again. Its stack was just found empty, so the one
    // entry counted below comes from the read.
    frame->onToolSelected("A");
    frame->onToolRead("A", documentOf("A", kPlainType, "from the dock"));
    EXPECT_EQ(app()->getUndoStack()->count(), 1);
    EXPECT_EQ(frame->getTool()->Tool_comment, "from the dock");
}

namespace
{
// The frame with all its pages on the stored tool "A" made a Wi-Fi tool whose every tab
// is shown, as the main window holds it.
class FrameEditUndoTest : public ToolConfigurationWidgetTest
{
protected:
    static OvikUndoStack* stack() { return app()->getUndoStack(); }

    // Writes the tool straight into the database, without an undo entry, and loads it into the
    // frame. The caller's tool is changed: identifier, firmware and platform revision are set here
    // in any case, the type only if the caller left it empty.
    void storeAndShow(OvikTool& tool)
    {
        tool.Tool_identifier = "A";
        if (tool.Tool_type.isEmpty())
        {
            tool.Tool_type = kWifiType;
        }
        tool.Tool_firmware_version = "3.1.0.0";
        tool.Tool_platform_revision = "QV05";
        // SetUp has already stored an A, so the row is normally updated; after editUndoAndRedo()
        // has deleted it, it is added anew.
        ASSERT_TRUE(db()->toolExists("A") ? db()->updateTool("A", toolDocumentText(tool))
                                          : db()->addToolID("A", toolDocumentText(tool)));
        frame->onToolSelected("A");
        frame->enableWifiCard(false);
        // Loading a tool with this firmware brings the Wi-Fi tab but not the accessory tab, which
        // waits for a reported version.
        emit frame->sg_toolVersionRead("3.1.0.0");
        QCoreApplication::processEvents();
        ASSERT_TRUE(frame->isEnabled());
    }
    QString storedText() const { return documentsOf(file()).value("A"); }
    // The frame and every page show the stored document of "A", as a fresh load of it
    // shows it, and the tool they edit is that document.
    void expectShowsStored(const char* pcStep)
    {
        SCOPED_TRACE(pcStep);
        OvikTool stored;
        ASSERT_TRUE(stored.unserialize(storedText()));
        // Both sides are turned into text by the same function, so the comparison covers the whole
        // document and not a choice of fields.
        EXPECT_EQ(toolDocumentText(*frame->getTool()).toStdString(), toolDocumentText(stored).toStdString());
        const QStringList shown = shownValues(frame.get(), "m_wdgWifi");
        const int iEntries = stack()->count();
        // Selecting the tool again loads each page from the stored document. A field that the
        // edit, undo or redo failed to update then differs from its value before. The reload must
        // not add an entry, and afterwards the test goes on from a freshly loaded frame.
        frame->onToolSelected("A");
        EXPECT_EQ(differingValues(shown, shownValues(frame.get(), "m_wdgWifi")).join('\n').toStdString(), "");
        EXPECT_EQ(stack()->count(), iEntries);
    }
    template <class T> T* field(const char* pName) const
    {
        T* pWidget = frame->findChild<T*>(pName);
        // A wrong name or type is reported here, but null is still returned: a function with a
        // return value can't use ASSERT.
        EXPECT_NE(pWidget, nullptr) << pName;
        return pWidget;
    }
    // Brings the page of a field into view, as the user does before editing it.
    void showPageOf(QWidget* pField)
    {
        // The tab is found by looking for the field inside it and not by a fixed index, since the
        // tabs present depend on the tool. A field that lies in no tab page leaves the current tab
        // as it is.
        QTabWidget* pTabs = field<QTabWidget>("tabWidget");
        for (int i = 0; i < pTabs->count(); ++i)
        {
            if (pTabs->widget(i)->isAncestorOf(pField))
            {
                pTabs->setCurrentIndex(i);
            }
        }
        QCoreApplication::processEvents();
    }
    void click(const char* pName)
    {
        auto* pButton = field<QAbstractButton>(pName);
        showPageOf(pButton);
        // The click goes near the left edge at half height, where a radio button has its
        // indicator. The middle of a stretched button can lie outside the part that reacts.
        QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(6, pButton->height() / 2));
    }
    void key(const char* pName, Qt::Key eKey)
    {
        auto* pWidget = field<QWidget>(pName);
        showPageOf(pWidget);
        // The focus is set directly and not by a click, so the keystroke is the only input that
        // can change the field.
        pWidget->setFocus();
        QTest::keyClick(pWidget, eKey);
    }
    // The next entry of a list, or the one before the last.
    void chooseAnother(const char* pName)
    {
        auto* pList = field<QComboBox>(pName);
        // Down would change nothing on the last entry, so Up is sent there. The list needs at
        // least two entries for this to be an edit.
        key(pName, pList->currentIndex() + 1 < pList->count() ? Qt::Key_Down : Qt::Key_Up);
    }
    // Hides the enter() of the base class, which takes the field and the next widget. Here the
    // field is found by name and Tab finishes the entry.
    void enter(const char* pName, const QString& sText)
    {
        auto* pEdit = field<myLineEdit>(pName);
        showPageOf(pEdit);
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_Delete);
        QTest::keyClicks(pEdit, sText);
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }

    // pcName labels the case in a failure report. edit must change the document in one entry,
    // because editUndoAndRedo() demands exactly one on the stack.
    struct EditCase
    {
        const char* pcName;
        std::function<void()> edit;
    };
    // On a fresh tool: the edit is one entry, its undo gives back the stored document and
    // its redo the edited one, and each time the window shows what is stored.
    void editUndoAndRedo(const EditCase& c)
    {
        SCOPED_TRACE(c.pcName);
        // A new row and an empty stack for each case: the entry counted later can then come from
        // nothing but the edit.
        db()->deleteTool("A");
        stack()->clear();
        OvikTool tool;
        // The alert is on from the start, or the edit that switches it off would change nothing.
        tool.Tool_maintenance_alert = true;
        storeAndShow(tool);
        const QString sBefore = storedText();

        c.edit();
        QCoreApplication::processEvents();
        const QString sEdited = storedText();
        EXPECT_NE(sEdited, sBefore);
        ASSERT_EQ(stack()->count(), 1);

        app()->onUndo();
        QCoreApplication::processEvents();
        EXPECT_EQ(storedText().toStdString(), sBefore.toStdString());
        // The undone command stays on the stack, where the redo below needs it.
        EXPECT_EQ(stack()->count(), 1);
        expectShowsStored("undone");

        // Forward again, as the command list window does it.
        stack()->redo();
        EXPECT_EQ(storedText().toStdString(), sEdited.toStdString());
        expectShowsStored("redone");
    }
};

// A turn of the wheel over a field, as the window delivers it.
void turnWheel(QWidget* pWidget)
{
    // The event is built by hand and sent straight to the widget, wherever the mouse is. A
    // vertical angle delta of 120 is one notch of a usual wheel, as Qt counts in eighths of a
    // degree.
    const QPoint centre = pWidget->rect().center();
    QWheelEvent event(QPointF(centre), QPointF(pWidget->mapToGlobal(centre)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}

// A spin box, date edits included, gives its text and a combo box its index. Anything else is
// taken for a slider, so callers must pass one of these three kinds; the test below collects its
// fields by the same casts.
QString valueOf(QWidget* pWidget)
{
    if (auto* pSpin = qobject_cast<QAbstractSpinBox*>(pWidget))
    {
        return pSpin->text();
    }
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
    {
        return QString::number(pCombo->currentIndex());
    }
    return QString::number(qobject_cast<QAbstractSlider*>(pWidget)->value());
}
} // namespace

// Every field of the frame and its pages that holds a value takes the wheel only once
// the user has put the focus in it: scrolling over the others changes nothing.
TEST_F(FrameEditUndoTest, TheWheelChangesNoFieldWithoutTheFocus)
{
    OvikTool tool;
    tool.Tool_accessory_type = OvikTool::ACCESSORY_NONE;
    tool.Tool_maintenance_alert = true;
    tool.Tool_maintenance_next_date_checked = true;
    tool.Tool_maintenance_next_date = QDate(2030, 1, 1);
    storeAndShow(tool);
    const QString sBefore = storedText();

    QList<QWidget*> fields;
    for (QWidget* pWidget : frame->findChildren<QWidget*>())
    {
        if (qobject_cast<QAbstractSpinBox*>(pWidget) || qobject_cast<QComboBox*>(pWidget) ||
            qobject_cast<QAbstractSlider*>(pWidget))
        {
            fields << pWidget;
        }
    }
    QStringList tried;
    for (QWidget* pField : fields)
    {
        showPageOf(pField);
        // Hidden and disabled fields are passed over, as a user can't change them with the wheel
        // anyway. The names of the others are kept for the check after the loop.
        if (!pField->isVisible() || !pField->isEnabled())
        {
            continue;
        }
        tried << pField->objectName();
        SCOPED_TRACE(pField->objectName().toStdString());
        // Changing the page can move the focus, so it is put into the comment field before each
        // try. The field under test must not have it when the wheel turns.
        field<QWidget>("mylEdtToolComment")->setFocus();
        ASSERT_FALSE(pField->hasFocus());
        const QString sShown = valueOf(pField);
        turnWheel(pField);
        QCoreApplication::processEvents();
        EXPECT_EQ(valueOf(pField), sShown);
        // The wheel must not bring the focus either, or the next notch would change the value.
        EXPECT_FALSE(pField->hasFocus());
    }
    // The two plain Qt fields that took the wheel unfocused were among them.
    EXPECT_TRUE(tried.contains("hSliderDisplay")) << tried.join(", ").toStdString();
    EXPECT_TRUE(tried.contains("cBxMotorControlSpeedControl")) << tried.join(", ").toStdString();
    // The shown values were compared one by one above; this makes sure that nothing was stored on
    // the side.
    EXPECT_EQ(storedText().toStdString(), sBefore.toStdString());
    EXPECT_EQ(stack()->count(), 0);
}

// One edit of any field is one entry; its undo gives back the stored document byte for
// byte and its redo the edited one, and after each the frame and every page show it.
TEST_F(FrameEditUndoTest, OneEditOfTheFrameOrTheToolPageIsOneEntryThatUndoAndRedoShowOnEveryPage)
{
    // Each edit must differ from what the fresh tool holds, for example "Off" for a switch that
    // starts on. An edit to the same value would make no entry and fail the case.
    const EditCase cases[] = {
        {"comment", [this] { enter("mylEdtToolComment", "other words"); }},
        {"tool type", [this] { chooseAnother("mycboToolType"); }},
        {"trigger", [this] { click("rbtnUseTriggerOff"); }},
        {"buzzer", [this] { click("rbtnBuzzerOff"); }},
        {"working mode", [this] { chooseAnother("mycboWorkingMode"); }},
        {"working mode run-reverse only", [this] { key("mycboWorkingMode", Qt::Key_End); }},
        {"reverse mode", [this] { chooseAnother("mycboReverseMode"); }},
        {"run-reverse speed", [this] { enter("mylEdtRunReverseSpeed", "400"); }},
        {"run-reverse angle", [this] { key("spBxRunReverseAngle", Qt::Key_Up); }},
        {"unscrew angle off", [this] { click("rbtnActivateUnscrewAngleOff"); }},
        {"fifo full", [this] { click("rbtnFifoFullOn"); }},
        {"lock at disconnection", [this] { click("rbtnLockDiscOn"); }},
    };
    for (const EditCase& c : cases)
    {
        editUndoAndRedo(c);
    }
}

TEST_F(FrameEditUndoTest, OneEditOfThePsetOrMaintenancePageIsOneEntryThatUndoAndRedoShowOnEveryPage)
{
    // These edits are made on other pages than the frame's own fields, but they are judged in the
    // same way: editUndoAndRedo() compares the document of the whole tool and the values shown by
    // the whole frame.
    const EditCase cases[] = {
        {"standby slider", [this] { key("hSliderDisplay", Qt::Key_Right); }},
        {"standby entry", [this] { enter("mylEdDelayValue", "30"); }},
        {"rehit prevention", [this] { click("rbtnRehitPreventionOn"); }},
        {"loosening at end", [this] { click("rbtnLooseningAtEndOn"); }},
        {"cross thread", [this] { click("rBtnCrossThreadPreventionOn"); }},
        {"result only after clutch", [this] { click("rBtnResultOnlyAfterClutchOff"); }},
        {"ramp up", [this] { click("rbtnRampUpOn"); }},
        {"speed control", [this] { chooseAnother("cBxMotorControlSpeedControl"); }},
        {"first speed", [this] { enter("mylEdt_TighteningSpeed_1", "700"); }},
        {"alert off", [this] { click("rbMaintenanceAlertOff"); }},
        {"sub-counter threshold", [this] { enter("myLedtToolMaintenanceSubCounter", "3000"); }},
        {"comment about the tool", [this] { enter("myLedtToolComment", "checked"); }},
    };
    for (const EditCase& c : cases)
    {
        editUndoAndRedo(c);
    }
}

// Two edits one after the other are two entries: one undo takes back only the second.
TEST_F(FrameEditUndoTest, TwoEditsInARowAreTwoEntriesAndOneUndoTakesBackOnlyTheSecond)
{
    OvikTool tool;
    storeAndShow(tool);
    const QString sBefore = storedText();
    click("rbtnBuzzerOff");
    // This text is the mark that the first undo must hit exactly, neither staying at the second
    // edit nor falling back to sBefore.
    const QString sFirst = storedText();
    click("rbtnUseTriggerOff");
    ASSERT_NE(storedText(), sFirst);
    EXPECT_EQ(stack()->count(), 2);

    app()->onUndo();
    EXPECT_EQ(storedText().toStdString(), sFirst.toStdString());
    expectShowsStored("second undone");
    // The check above has selected the tool again in the meantime, so this also shows that a
    // reload leaves the older entry usable.
    app()->onUndo();
    EXPECT_EQ(storedText().toStdString(), sBefore.toStdString());
    expectShowsStored("first undone");
}

// A save that changes nothing (a field left as it was) makes no entry.
TEST_F(FrameEditUndoTest, ASaveThatChangesNothingMakesNoEntry)
{
    OvikTool tool;
    storeAndShow(tool);
    const QString sBefore = storedText();
    for (const char* pName : {"mylEdtToolComment", "mylEdtRunReverseSpeed", "myLedtToolComment"})
    {
        SCOPED_TRACE(pName);
        auto* pEdit = field<myLineEdit>(pName);
        showPageOf(pEdit);
        // The field gets the focus and loses it again by Tab without a change in between. That
        // finishes an entry, so a save may run, but it has nothing new to store.
        pEdit->setFocus();
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }
    EXPECT_EQ(stack()->count(), 0);
    // The text includes the modification date, so even a save that merely refreshed the date would
    // be noticed.
    EXPECT_EQ(storedText().toStdString(), sBefore.toStdString());
}

// A comment longer than its field stays stored when another field is edited.
TEST_F(FrameEditUndoTest, FrameFieldsLeftAloneKeepWhatTheyCannotShow)
{
    OvikTool tool;
    // 320 characters against the 300 the field accepts. The field can't hold the whole comment, so
    // a save that copied it back from the field would cut off the last 20.
    tool.Tool_comment = QString(320, 'c');
    storeAndShow(tool);
    const OvikTool* pShown = frame->getTool();
    ASSERT_EQ(pShown->Tool_comment.size(), 320);
    // The edit concerns another field, but its save writes the whole document, comment included.
    click("rbtnBuzzerOff");
    OvikTool back;
    ASSERT_TRUE(back.unserialize(storedText()));
    EXPECT_EQ(back.Tool_comment, QString(320, 'c'));
    EXPECT_FALSE(back.Buzzer_enable);
}

namespace
{
// Types a text over the whole of a field key by key, each key in its own turn of the
// event loop as a user's keys come, and finishes the entry by Return or by moving on
// with Tab.
template <class Field> void typeOver(Field* pField, const QString& sText, Qt::Key eFinish)
{
    pField->setFocus();
    pField->selectAll();
    for (const QChar c : sText)
    {
        // toLatin1() is enough for the digits and the decimal point typed here; a character
        // outside Latin-1 would turn into 0.
        QTest::keyClick(pField, c.toLatin1());
        // Running the event loop after each key gives a premature save the chance to happen.
        // "2160" passes through 2, 21 and 216, and none of these may reach the document.
        QCoreApplication::processEvents();
    }
    QTest::keyClick(pField, eFinish);
}

} // namespace

// One finished entry of the user in a field is one entry of the stack, with one "saved"
// message, however many keystrokes or moves it took; it stores the value finished (and
// what a rule derives from it on another page), never a value passed on the way; an
// entry that changes nothing makes none. Undo and redo show what is stored on every page.
// Each field's rows are a case of their own: the rows whose name begins with the field.
class FrameEditUndoEntry : public FrameEditUndoTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(FrameEditUndoEntry, OneFinishedEntryOfAFieldIsOneEntryStoringTheFinishedValue)
{
    const auto angleTool = [](OvikTool& t)
    {
        // The common start of the angle rows: run-reverse angle 360, loosening angle 180, both
        // functions switched on and no accessory.
        t.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
        t.Activate_unscrewing_angle_value = true;
        t.Unscrewing_angle_value = 360;
        t.Loosening_end_tightening_value = 180;
        t.Loosening_at_end_enable = true;
        t.Tool_accessory_type = OvikTool::ACCESSORY_NONE;
    };
    // A field on its page brought into view, as the user sees it before an entry.
    const auto inView = [this](auto* pField)
    {
        // Returning the field lets a row bring it into view and act on it in one expression.
        showPageOf(pField);
        return pField;
    };
    const auto spin = [&](const char* pcName) { return inView(field<QAbstractSpinBox>(pcName)); };
    // In each row prepare sets up the stored tool, act makes the entry, and change turns the
    // document from before into the one expected afterwards. The beginning of pcName decides under
    // which test parameter a row runs, so it must match one of the values listed at
    // INSTANTIATE_TEST_SUITE_P.
    const struct
    {
        const char* pcName;
        std::function<void(OvikTool&)> prepare;
        std::function<void()> act;
        // The stored document after the entry; untouched, no entry is expected.
        std::function<void(OvikTool&)> change;
        // What the field's own command adds to the entry's text.
        QString sFieldCommand;
        // The other pages' speed ranges follow a new gear ratio when each comes into
        // view: the user looks at every page before they are compared.
        bool bRangesOnView = false;
    } cases[] = {
        {"run-reverse angle typed over 360, Return", angleTool,
         [&] { typeOver(spin("spBxRunReverseAngle"), "2160", Qt::Key_Return); },
         [](OvikTool& t) { t.Unscrewing_angle_value = 2160; }, " / SpinBox[spBxRunReverseAngle] 360 > 2160"},
        {"run-reverse angle typed over 360, left", angleTool,
         [&] { typeOver(spin("spBxRunReverseAngle"), "2160", Qt::Key_Tab); },
         [](OvikTool& t) { t.Unscrewing_angle_value = 2160; }, " / SpinBox[spBxRunReverseAngle] 360 > 2160"},
        {"run-reverse angle off the step takes the loosening angle to the next step", angleTool,
         [&] { typeOver(spin("spBxRunReverseAngle"), "500", Qt::Key_Return); },
         [](OvikTool& t)
         {
             // The run-reverse angle is stored as typed, while the loosening angle follows it to a
             // multiple of 45: 500 lies between 495 (11 x 45) and 540 (12 x 45), and the upper one
             // is taken.
             t.Unscrewing_angle_value = 500;
             t.Loosening_end_tightening_value = 540;
         },
         " / SpinBox[spBxRunReverseAngle] 360 > 500"},
        {"run-reverse angle by the arrow key", angleTool,
         [&]
         {
             // One press of Up adds the step of 45, so 360 becomes 405. spin() can be called twice
             // because it merely finds the field and shows its page.
             spin("spBxRunReverseAngle")->setFocus();
             QTest::keyClick(spin("spBxRunReverseAngle"), Qt::Key_Up);
         },
         [](OvikTool& t) { t.Unscrewing_angle_value = 405; }, " / SpinBox[spBxRunReverseAngle] 360 > 405"},
        {"loosening angle off the step", angleTool,
         [&] { typeOver(spin("spBxTurnAtEnd"), "500", Qt::Key_Return); },
         [](OvikTool& t) { t.Loosening_end_tightening_value = 540; }, " / SpinBox[spBxTurnAtEnd] 180 > 500"},
        {"gear ratio",
         [](OvikTool& t)
         {
             // The ratio starts at 2.0 and "3.25" is typed over it, which passes through 3 and
             // 3.2; just the finished number may be stored.
             t.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
             t.Tool_accessory_gear_ratio = 2.0;
         },
         [&] { typeOver(spin("spBxGearRatio"), "3.25", Qt::Key_Return); },
         [](OvikTool& t) { t.Tool_accessory_gear_ratio = 3.25; }, QString(), true},
        {"gear ratio by the arrow key",
         [](OvikTool& t)
         {
             // From 2.0 one press of Up leads to 2.5, so the step is 0.5 here.
             t.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
             t.Tool_accessory_gear_ratio = 2.0;
         },
         [&]
         {
             spin("spBxGearRatio")->setFocus();
             QTest::keyClick(spin("spBxGearRatio"), Qt::Key_Up);
         },
         [](OvikTool& t) { t.Tool_accessory_gear_ratio = 2.5; }, QString(), true},
        {"reindex speed",
         [](OvikTool& t)
         {
             // Typing "50" over 55 passes through 5, which must not be stored on the way.
             t.Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
             t.Tool_accessory_gear_ratio = 3.25;
             t.Tool_accessory_reindex_speed = 55;
         },
         [&] { typeOver(spin("spBxReindexSpeed"), "50", Qt::Key_Return); },
         [](OvikTool& t) { t.Tool_accessory_reindex_speed = 50; }, " / SpinBox[spBxReindexSpeed] 55 > 50",
         true},
        {"cross-thread turns",
         [](OvikTool& t)
         {
             // "12" passes through 1, which is a number of turns too, and must still give a single
             // entry that goes from 2 to 12.
             t.Cross_thread_prevention_enable = true;
             t.Nb_turns_cross_thread_prevention_value = 2;
         },
         [&]
         { typeOver(inView(field<myLineEdit>("myLedtNbTurnsCrossThreadPrevention")), "12", Qt::Key_Tab); },
         [](OvikTool& t) { t.Nb_turns_cross_thread_prevention_value = 12; },
         " / Line edit[myLedtNbTurnsCrossThreadPrevention] 2 > 12"},
        {"next maintenance date picked",
         [](OvikTool& t)
         {
             // The pick moves one day on, from 1 to 2 January 2030.
             t.Tool_maintenance_next_date_checked = true;
             t.Tool_maintenance_next_date = QDate(2030, 1, 1);
         },
         [&] { pickInCalendar(inView(field<QDateEdit>("dEdtToolNextMaintenanceDate")), 1); },
         [](OvikTool& t) { t.Tool_maintenance_next_date = QDate(2030, 1, 2); }, QString()},
        {"next maintenance date clicked",
         [](OvikTool& t)
         {
             // The same pick as in the row above but for the third argument; the document and the
             // single entry must come out the same.
             t.Tool_maintenance_next_date_checked = true;
             t.Tool_maintenance_next_date = QDate(2030, 1, 1);
         },
         [&] { pickInCalendar(inView(field<QDateEdit>("dEdtToolNextMaintenanceDate")), 1, true); },
         [](OvikTool& t) { t.Tool_maintenance_next_date = QDate(2030, 1, 2); }, QString()},
        {"next maintenance date picked as shown",
         [](OvikTool& t)
         {
             // This row gives nullptr for change: picking the day already shown finishes an entry
             // that has nothing to store.
             t.Tool_maintenance_next_date_checked = true;
             t.Tool_maintenance_next_date = QDate(2030, 1, 1);
         },
         [&] { pickShownDateInCalendar(inView(field<QDateEdit>("dEdtToolNextMaintenanceDate"))); }, nullptr,
         QString()},
    };
    int iRows = 0;
    for (const auto& c : cases)
    {
        if (QString(c.pcName).startsWith(GetParam()))
            ++iRows;
    }
    // Without this check a parameter that matches no row would skip the whole table and pass.
    ASSERT_GT(iRows, 0) << "no row for " << GetParam();
    for (const auto& c : cases)
    {
        if (!QString(c.pcName).startsWith(GetParam()))
            continue;
        SCOPED_TRACE(c.pcName);
        db()->deleteTool("A");
        stack()->clear();
        OvikTool tool;
        tool.Tool_maintenance_alert = true;
        c.prepare(tool);
        storeAndShow(tool);
        OvikTool expected;
        // The expectation starts from the stored text and not from tool, so it holds what
        // storeAndShow() added and what a document really keeps.
        ASSERT_TRUE(expected.unserialize(storedText()));
        const QString sBefore = storedText();
        // Created after the tool has been stored and shown, so the messages counted are those of
        // the entry.
        QSignalSpy saved(app(), &OVikConfigApp::sg_DisplayInfoSaved);

        auto* pFirst = frame->findChild<QWidget*>("mylEdtToolComment");
        pFirst->setFocus();
        c.act();
        // The field loses the focus here even if Return has already finished the entry. This
        // second ending must not make a second entry or a second message.
        pFirst->setFocus();
        QCoreApplication::processEvents();
        if (!c.change)
        {
            EXPECT_EQ(stack()->count(), 0);
            EXPECT_EQ(saved.count(), 0);
            EXPECT_EQ(storedText().toStdString(), sBefore.toStdString());
            expectShowsStored("untouched");
            continue;
        }
        c.change(expected);
        OvikTool now;
        ASSERT_TRUE(now.unserialize(storedText()));
        // A save stamps the document with its own time, which a test can't foresee, so the time is
        // copied before the texts are compared.
        expected.Last_modification = now.Last_modification;
        EXPECT_EQ(toolDocumentText(now).toStdString(), toolDocumentText(expected).toStdString());
        // The next row runs whatever this one found.
        EXPECT_EQ(stack()->count(), 1);
        if (stack()->count() != 1)
            continue;
        // The field's command tells what was typed and not what was stored: the loosening row
        // reads "180 > 500" although the document holds 540.
        EXPECT_EQ(stack()->text(0), "Tool A : Configuration changed" + c.sFieldCommand);
        EXPECT_EQ(saved.count(), 1);
        const auto showsStored = [&](const char* pcStep)
        {
            if (c.bRangesOnView)
            {
                QTabWidget* pTabs = field<QTabWidget>("tabWidget");
                const int iShown = pTabs->currentIndex();
                for (int i = 0; i < pTabs->count(); ++i)
                    pTabs->setCurrentIndex(i);
                // The tab in view before is put back, so undo and redo run with the same page
                // shown as the entry did.
                pTabs->setCurrentIndex(iShown);
            }
            expectShowsStored(pcStep);
        };
        showsStored("entered");
        const QString sEdited = storedText();

        app()->onUndo();
        QCoreApplication::processEvents();
        EXPECT_EQ(storedText().toStdString(), sBefore.toStdString());
        showsStored("undone");
        stack()->redo();
        QCoreApplication::processEvents();
        EXPECT_EQ(storedText().toStdString(), sEdited.toStdString());
        showsStored("redone");
        // Undo and redo move the position within the stack; neither may add an entry or drop one.
        EXPECT_EQ(stack()->count(), 1);
    }
}

// Each value becomes a test of its own that runs the rows whose names begin with it. A new field
// in the table needs its value added here, or its rows are never run.
INSTANTIATE_TEST_SUITE_P(Fields, FrameEditUndoEntry,
                         ::testing::Values("run-reverse angle", "loosening angle", "gear ratio",
                                           "reindex speed", "cross-thread turns", "next maintenance date"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         {
                             // Test names may not contain blanks or hyphens. These are dropped and
                             // the next letter is made a capital: "run-reverse angle" becomes
                             // "RunReverseAngle".
                             std::string sName;
                             bool bUpper = true;
                             for (const char* pc = info.param; *pc != '\0'; ++pc)
                             {
                                 // The cast is needed because isalnum() and toupper() are
                                 // undefined for negative values, which a plain char can have.
                                 if (!std::isalnum(static_cast<unsigned char>(*pc)))
                                 {
                                     bUpper = true;
                                     continue;
                                 }
                                 sName +=
                                     bUpper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*pc)))
                                            : *pc;
                                 bUpper = false;
                             }
                             return sName;
                         });

// The real window's pick after a stay in the comment field: the press on the date edit's
// arrow takes the focus from the comment field, the opening calendar takes it from the
// date edit, the click on a day takes the date. The comment field left unedited changes
// nothing, now or with a later save: the pick is one entry storing the date alone. An
// edited comment is one entry storing its text with today's date.
TEST_F(FrameEditUndoTest, APickAfterTheCommentFieldIsOneEntryAndAnUneditedCommentKeepsItsDate)
{
    // A null date and a past one: a comment left alone must keep either, and an edited one must
    // replace either with today's date.
    for (const QDate& commentDate : {QDate(), QDate(2024, 6, 15)})
    {
        for (bool bEditComment : {false, true})
        {
            SCOPED_TRACE(commentDate.toString(Qt::ISODate).toStdString() +
                         (bEditComment ? " edited" : " left"));
            db()->deleteTool("A");
            stack()->clear();
            OvikTool tool;
            tool.Tool_maintenance_alert = true;
            tool.Tool_maintenance_next_date_checked = true;
            tool.Tool_maintenance_next_date = QDate(2030, 1, 1);
            tool.Tool_comment_text = "kept";
            tool.Tool_comment_date = commentDate;
            storeAndShow(tool);
            OvikTool expected;
            // expected is carried along through the whole pass and changed step by step, so each
            // comparison also covers the steps before it.
            ASSERT_TRUE(expected.unserialize(storedText()));

            auto* pComment = field<myLineEdit>("myLedtToolComment");
            auto* pDate = field<QDateEdit>("dEdtToolNextMaintenanceDate");
            // The closed calendar leaves no window active here, unlike a window system.
            QApplication::setActiveWindow(frame.get());
            showPageOf(pComment);
            pComment->setFocus();
            if (bEditComment)
            {
                QTest::keyClick(pComment, Qt::Key_End);
                QTest::keyClicks(pComment, " new");
            }
            // The focus change finishes the comment field's entry, as a press on the date edit's
            // arrow would. With an unedited comment nothing may be recorded at this point.
            pDate->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            if (bEditComment)
            {
                EXPECT_EQ(stack()->count(), 1);
                expected.Tool_comment_text = "kept new";
                expected.Tool_comment_date = QDate::currentDate();
                OvikTool now;
                ASSERT_TRUE(now.unserialize(storedText()));
                expected.Last_modification = now.Last_modification;
                EXPECT_EQ(toolDocumentText(now).toStdString(), toolDocumentText(expected).toStdString());
                expectShowsStored("comment entered");
                // The comment's entry has been checked and is removed, so the pick must again
                // leave exactly one entry in both variants.
                stack()->clear();
                // The check before has loaded the tool anew, so the focus is put on the date edit
                // again before the calendar opens.
                pDate->setFocus(Qt::MouseFocusReason);
            }
            // Taken after the comment's entry and not at the start, because the two undos at the
            // end lead back to this point and no further.
            const QString sBefore = storedText();
            pickInCalendar(pDate, 1, true);
            pComment->setFocus();
            QCoreApplication::processEvents();

            EXPECT_EQ(stack()->count(), 1);
            expected.Tool_maintenance_next_date = QDate(2030, 1, 2);
            OvikTool now;
            ASSERT_TRUE(now.unserialize(storedText()));
            expected.Last_modification = now.Last_modification;
            EXPECT_EQ(toolDocumentText(now).toStdString(), toolDocumentText(expected).toStdString());
            expectShowsStored("picked");
            // A later save of another page stores nothing the comment field left behind.
            click("rbtnBuzzerOff");
            QCoreApplication::processEvents();
            expected.Buzzer_enable = false;
            ASSERT_TRUE(now.unserialize(storedText()));
            expected.Last_modification = now.Last_modification;
            EXPECT_EQ(toolDocumentText(now).toStdString(), toolDocumentText(expected).toStdString());
            // The first undo takes back the buzzer, the second the picked date.
            app()->onUndo();
            app()->onUndo();
            QCoreApplication::processEvents();
            EXPECT_EQ(storedText().toStdString(), sBefore.toStdString());
            expectShowsStored("undone");
        }
    }
}

namespace
{
// The layout item holds the widget, itself or inside a nested layout or widget.
bool holds(QLayoutItem* pItem, const QWidget* pWidget)
{
    // Accepting null spares the callers a test for empty places in a layout.
    if (pItem == nullptr)
        return false;
    // isAncestorOf() covers child widgets at any depth, so the recursion below is needed for
    // nested layouts alone. A spacer, which has neither widget nor layout, ends in false.
    if (QWidget* pOwn = pItem->widget())
        return pOwn == pWidget || pOwn->isAncestorOf(pWidget);
    if (QLayout* pLayout = pItem->layout())
    {
        for (int i = 0; i < pLayout->count(); ++i)
        {
            if (holds(pLayout->itemAt(i), pWidget))
                return true;
        }
    }
    return false;
}

// The grids of a widget's own layout: itself and those nested in it.
QList<QGridLayout*> ownGrids(const QWidget* pWidget)
{
    QList<QGridLayout*> grids;
    if (QLayout* pLayout = pWidget->layout())
    {
        if (auto* pGrid = qobject_cast<QGridLayout*>(pLayout))
            grids << pGrid;
        // findChildren() leaves out the layout itself, hence the separate cast above. Nested
        // layouts are children of their parent layout, whereas the layout of a child widget
        // belongs to that widget and is not found here.
        grids << pLayout->findChildren<QGridLayout*>();
    }
    return grids;
}

// The unit label ("...Unit") the layout item holds, itself or inside it.
QLabel* unitLabelIn(QLayoutItem* pItem)
{
    // itemAtPosition() gives null for an empty cell, so null must be accepted.
    if (pItem == nullptr)
        return nullptr;
    if (QWidget* pOwn = pItem->widget())
    {
        auto* pLabel = qobject_cast<QLabel*>(pOwn);
        if (pLabel != nullptr && pLabel->objectName().endsWith("Unit"))
            return pLabel;
        // The widget in the cell may be a container; the first label inside it whose name ends in
        // "Unit" is taken.
        for (QLabel* pInside : pOwn->findChildren<QLabel*>())
        {
            if (pInside->objectName().endsWith("Unit"))
                return pInside;
        }
        return nullptr;
    }
    QLayout* pLayout = pItem->layout();
    // The null test stands in the loop condition, so a spacer skips the loop and yields no label.
    for (int i = 0; pLayout != nullptr && i < pLayout->count(); ++i)
    {
        if (QLabel* pLabel = unitLabelIn(pLayout->itemAt(i)))
            return pLabel;
    }
    return nullptr;
}

// The unit a user reads beside a field: the text of the unit label ("...Unit") in its
// cell or after it in its grid row, else its suffix; empty when it has neither.
QString unitBeside(const QAbstractSpinBox* pField, const QWidget* pTop)
{
    // Climbs from the field's parent towards pTop and looks in each holder for a grid that
    // contains the field. The first such grid decides: if its row has no unit label, the grids
    // further out are not asked and the suffix is tried instead.
    for (QWidget* pHolder = pField->parentWidget(); pHolder != nullptr;
         pHolder = pHolder == pTop ? nullptr : pHolder->parentWidget())
    {
        for (QGridLayout* pGrid : ownGrids(pHolder))
        {
            for (int i = 0; i < pGrid->count(); ++i)
            {
                if (!holds(pGrid->itemAt(i), pField))
                    continue;
                int iRow = 0, iColumn = 0, iRows = 0, iColumns = 0;
                pGrid->getItemPosition(i, &iRow, &iColumn, &iRows, &iColumns);
                // Starts in the field's own column, since one cell can hold the field together
                // with its unit, and goes right from there. A label to the left of the field is
                // not considered.
                for (int c = iColumn; c < pGrid->columnCount(); ++c)
                {
                    if (QLabel* pLabel = unitLabelIn(pGrid->itemAtPosition(iRow, c)))
                        return pLabel->text().trimmed();
                }
                // the nearest grid's row holds no unit label
                pHolder = const_cast<QWidget*>(pTop);
                break;
            }
            // With pHolder at pTop this leaves the loop over the grids, and the step of the outer
            // loop then yields null, which ends the climb.
            if (pHolder == pTop)
                break;
        }
    }
    // QAbstractSpinBox has no suffix of its own, so the integer and the decimal box are asked
    // separately. Other kinds, such as a date edit, end with an empty text.
    if (const auto* pSpin = qobject_cast<const QSpinBox*>(pField))
        return pSpin->suffix().trimmed();
    if (const auto* pSpin = qobject_cast<const QDoubleSpinBox*>(pField))
        return pSpin->suffix().trimmed();
    return QString();
}
} // namespace

// Every spin box of every page, for a tool of each kind: the unit its range hint gives
// after its upper bound and its step is the unit shown beside it (its unit label or its
// suffix), and none when it shows none; the run-reverse speed's line edit likewise.
TEST_F(ToolConfigurationWidgetTest, EverySpinBoxsRangeHintGivesTheUnitShownBesideIt)
{
    ASSERT_TRUE(db()->addToolID("W", documentOf("W", kWifiType, QString(), "3.1.0")));
    // The hints as a user reads them: the program's texts, each class falling back on the
    // shared ones.
    struct SharedEnglish : QTranslator
    {
        QString translate(const char* pcContext, const char* pcSource, const char* pcDisambiguation,
                          int n) const override
        {
            // The text is looked up under the class's own context first. An empty answer means it
            // has none there, and the QObject context with the shared texts is tried.
            const QString sOwn = QTranslator::translate(pcContext, pcSource, pcDisambiguation, n);
            return sOwn.isEmpty() ? QTranslator::translate("QObject", pcSource, pcDisambiguation, n) : sOwn;
        }
    } english;
    ASSERT_TRUE(english.load(OVIK_BIN_DIR "/translations/en-US.qm"));
    QCoreApplication::installTranslator(&english);
    // Declared after the translator and therefore destroyed before it: the translator is taken off
    // the application while it still exists, also when an ASSERT ends the test early.
    const auto uninstall = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    // Looked up after the translator is installed. Without a translation the bare key would come
    // back, which contains no %1 and fails the next check.
    const QString sInterval = QCoreApplication::translate("mySpinBox", "DCT_MOT_INTERVAL_VALUE_IS");
    ASSERT_TRUE(sInterval.contains("%1"));
    // "... Interval value is 45 °."
    const QRegularExpression hintUnit(QRegularExpression::escape(sInterval.section("%1", 0, 0)) + "\\S+" +
                                      QRegularExpression::escape(sInterval.section("%1", 1)) + " (.*)\\.$");
    // Gathers the names of the fields that gave a hint, so the end of the test can tell that the
    // important ones were not skipped.
    QSet<QString> checked;
    for (const char* pcTool : {"A", "W"})
    {
        frame->onToolSelected(pcTool);
        // The reported version brings the accessory tab, as a mere selection does not.
        emit frame->sg_toolVersionRead("3.1.0.1");
        for (QAbstractSpinBox* pField : frame->findChildren<QAbstractSpinBox*>())
        {
            // The page's own fields: those that give a hint.
            if (pField->metaObject()->indexOfSignal("sg_DisplayInfo(QString,int)") < 0)
                continue;
            // The string form is needed because QAbstractSpinBox, the type known here, does not
            // declare this signal. The test before has made sure that the object has it; the
            // others are skipped.
            QSignalSpy hint(pField, SIGNAL(sg_DisplayInfo(QString, int)));
            // The focus events are sent directly, so a field on a page out of view gives its hint
            // too. Setting the focus would not reach such a field.
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(pField, &focusIn);
            QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(pField, &focusOut);
            ASSERT_EQ(hint.count(), 1) << pField->objectName().toStdString();
            const QString sHint = hint.first().at(0).toString();
            // The pattern takes the fixed text, one run of non-blank characters for the step, then
            // a blank and whatever stands before the final point: "... Interval value is 45 °."
            // gives "°". A hint without a unit has no blank after the step, does not match and
            // counts as empty.
            const QRegularExpressionMatch match = hintUnit.match(sHint);
            const QString sGiven = match.hasMatch() ? match.captured(1) : QString();
            EXPECT_EQ(sGiven, unitBeside(pField, frame.get()))
                << pcTool << " " << pField->objectName().toStdString() << ": " << sHint.toStdString();
            // and after the upper bound
            const auto* pSpin = qobject_cast<const QSpinBox*>(pField);
            // The cast gives null for decimal boxes, so the unit after the upper bound is checked
            // for integer boxes alone, and just where there is a unit.
            if (pSpin != nullptr && !sGiven.isEmpty())
            {
                EXPECT_TRUE(sHint.contains(QString::number(pSpin->maximum()) + " " + sGiven + "."))
                    << pcTool << " " << pField->objectName().toStdString() << ": " << sHint.toStdString();
            }
            checked << pField->objectName();
        }
        // The run-reverse speed's field, a line edit, gives the unit beside it too.
        auto* pSpeed = frame->findChild<myLineEdit*>("mylEdtRunReverseSpeed");
        auto* pSpeedUnit = frame->findChild<QLabel*>("lblTurnRunReverseSpeed");
        ASSERT_NE(pSpeed, nullptr);
        ASSERT_NE(pSpeedUnit, nullptr);
        // An empty unit would reduce the comparison below to a blank at the end of the hint.
        ASSERT_FALSE(pSpeedUnit->text().trimmed().isEmpty());
        QSignalSpy hint(pSpeed, SIGNAL(sg_DisplayInfo(QString, int)));
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(pSpeed, &focusIn);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(pSpeed, &focusOut);
        // Unlike for the spin boxes, more than one hint is accepted here; the first one is read.
        ASSERT_FALSE(hint.isEmpty());
        const QString sHint = hint.first().at(0).toString();
        EXPECT_TRUE(sHint.endsWith(" " + pSpeedUnit->text().trimmed()))
            << pcTool << ": " << sHint.toStdString();
    }
    // The fields with a step hint on each page, the Wi-Fi page's among them.
    for (const char* pcName : {"spBxRunReverseAngle", "spBxTurnAtEnd", "spBxReindexSpeed", "spBxGearRatio",
                               "spBxRoamingThreshold"})
        EXPECT_TRUE(checked.contains(pcName)) << pcName;
}
