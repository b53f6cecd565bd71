/*
 * Drives the tool configuration page with mouse and key events and checks what reaches the
 * database, the undo stack, the page's own tool object and the main window. A test stores a tool
 * document directly in the database, loads it into the page and edits a field. The page changes
 * the shared tool object and announces it; the fixture then serializes that object into a command
 * and appends it to the stack, after which the row is read back from the file. Undo runs the other
 * way: the stack restores the row, then the command has the page reload. Tool type files and host
 * must exist before the page.
 */
#include "OvikToolWidget.h"
#include "../Ovik_Tool/ToolHostFixture.h"
#include "BasicCrypt.h"
#include "CmdUndoOvikConfig.h"
#include "DatabaseFixture.h"
#include "OvikTool.h"
#include "OvikToolHost.h"
#include "OvikUndoStack.h"
#include "ToolSettings.h"
#include "ToolTypeLoader.h"
#include "myComboBox.h"
#include "myLineEdit.h"
#include "myRadioButton.h"
#include "mySpinBox.h"
#include "widgetSelectDelay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <memory>

namespace
{
// Stands in for the main window: the message signals the page relays to.
class PageWindow : public QObject
{
    Q_OBJECT
signals:
    // Two pairs of signals differ in the case of one letter and must not be swapped: the focus
    // hints of the fields arrive on sg_displayInfo and sg_hideInfo, the messages about edits and
    // failed loads on sg_DisplayInfo and sg_DisplayInfoError.
    void sg_displayInfo(QString sText, int iDisplayInfoType);
    void sg_hideInfo();
    void sg_DisplayInfo(QString sMsg, int iDisplayInfoType);
    void sg_DisplayInfoError(QString sMsg, int iDisplayInfoType);
};

// A type name is used twice and must match in both places: as the base name of the settings file
// that writeToolType creates, and as the Tool_type of a stored tool.
const QString kWifiTypeName = "OVK-S 6-W";
const QString kKztTypeName = "OVK-KZT 6";

// The tool page on a real database file, with the frame's part of the cycle played by
// the fixture: every announced change becomes a modify command on a real undo stack.
class ToolPageTest : public DatabaseFixture
{
protected:
    // The order matters: settings files first, then the host override, then the page, so that the
    // page is built against the test host and the tool types written here.
    void SetUp() override
    {
        // The base comes first because writeToolType needs its temporary directory.
        DatabaseFixture::SetUp();
        writeToolType(kWifiTypeName);
        writeToolType(kKztTypeName);
        m_host.m_pWindow = &m_window;
        // The host keeps a raw pointer to a fixture member, so TearDown has to clear it before the
        // fixture goes away.
        OvikToolHost::setOverride(&m_host);

        // The page works on m_tool through this pointer. Tests can therefore look at m_tool to see
        // what the page holds, or change it behind the page's back.
        m_page = std::make_unique<OvikToolWidget>(&m_tool);
        // Tests that build their own commands for this page pass this same name to the command's
        // constructor.
        m_page->setObjectName("wdgOvikTool");
        // The result travels back through a reference. That works because sender and receiver live
        // in one thread, so the lambda runs before the emit returns.
        QObject::connect(m_page.get(), &OvikConfigPage::sg_appendUndo, &m_context,
                         [this](CmdUndoBase* cmd, bool& bResult) { bResult = m_stack.appendUndo(cmd); });
        // The signal carries just a name; the new content is taken from m_tool at the moment the
        // signal arrives.
        QObject::connect(m_page.get(), &OvikConfigPage::sg_configurationUpdated, &m_context,
                         [this](QString sName) { pushModify(sName); });
        // This must follow the construction of the page, as it connects the child widgets that
        // exist at the time of the call.
        watchUndoWidgets();
        m_page->show();
        // Keyboard focus is given only inside the active window; without this the setFocus calls
        // of the tests would bring no focus events.
        QApplication::setActiveWindow(m_page.get());
    }
    void TearDown() override
    {
        // The page goes first, while the tool it points to and the host override are still in
        // place; the database files go last.
        m_page.reset();
        OvikToolHost::setOverride(nullptr);
        DatabaseFixture::TearDown();
    }

    // Both types get the same settings text, so where the tests expect a KZT tool to behave
    // differently, the difference comes from its type name and not from its speeds.
    void writeToolType(const QString& sType)
    {
        QString text = "[trame2]\nMaximum tool speed=0640\n[trame4]\nMinimum tool speed=0064\nTool type=2A\n";
        BasicCrypt crypt = ToolSettings::makeCrypt();
        crypt.writeCryptFile(path(sType + ".acf"), text);
        // The list is read again after each file, so the second call leaves both types known to
        // the loader.
        m_host.m_loader.loadToolListFromPath(m_dir.path());
    }

    template <typename W> void watch()
    {
        for (W* widget : m_page->findChildren<W*>())
        {
            // A widget's command and the page's own modify command for the same edit end up as one
            // entry: FieldsReachTheRow makes six edits and counts six entries. The result of
            // appendUndo is not needed here.
            QObject::connect(widget, &W::sg_addUndo, &m_context,
                             [this](CmdUndoBase* c) { m_stack.appendUndo(c); });
        }
    }
    // The slider of the standby delay is not among these classes, so its changes reach the stack
    // through the page's signal alone.
    void watchUndoWidgets()
    {
        watch<myRadioButton>();
        watch<myComboBox>();
        watch<mySpinBox>();
        watch<myLineEdit>();
    }

    // Stored rows, commands and expected texts are all produced here with the same root and
    // indent, which is what lets tests compare whole documents as text.
    static QString documentOf(OvikTool& tool)
    {
        QDomDocument document("Tool_Configuration_Doc");
        QDomElement root = document.createElement("Configuration");
        document.appendChild(root);
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void;
        // the same holds for row() and child().
        EXPECT_TRUE(tool.serialize(root, document));
        return document.toString(1);
    }
    void pushModify(const QString& sName)
    {
        // The command is handed over to the stack and is not deleted here.
        auto* cmd = new CmdUndoOvikConfigModifyTool(sName);
        // The value is the whole document, not the changed field, so undo brings back the complete
        // former state of the tool. The identifier is the one m_tool has now, which makes it the
        // row that is written.
        cmd->setValue(m_tool.Tool_identifier, documentOf(m_tool));
        cmd->setText("Tool " + m_tool.Tool_identifier + " : Configuration changed");
        m_stack.appendUndo(cmd);
    }

    // Stores a tool under `sId`, given its type and whatever else `adjust` sets.
    void storeTool(const QString& sId, const QString& sType,
                   const std::function<void(OvikTool&)>& adjust = {})
    {
        // Writes to the database directly, past the page and the stack, so preparing a tool adds
        // no undo entry.
        OvikTool stored;
        stored.Tool_identifier = sId;
        stored.Tool_type = sType;
        stored.Tool_firmware_version = "3.1";
        // Runs after the defaults above, so a test can replace them, as the communication test
        // does with the firmware version. An empty std::function throws when called, hence the
        // check.
        if (adjust)
        {
            adjust(stored);
        }
        ASSERT_TRUE(db()->addToolID(sId, documentOf(stored)));
    }
    void load(const QString& sId) { m_page->onLoadConfigurationFromToolUID(sId); }
    // The row of `sId` as an independent connection reads it.
    std::unique_ptr<OvikTool> row(const QString& sId)
    {
        // The result is a snapshot. A test that edits again has to call row() again to see the new
        // state.
        auto stored = std::make_unique<OvikTool>();
        const QString text = documentsOf(file()).value(sId);
        EXPECT_TRUE(stored->unserialize(text)) << sId.toStdString();
        return stored;
    }
    // The application's undo: the entry is undone, then its widget reloads.
    void undo()
    {
        m_stack.undo();
        // After an undo the index of the stack equals the position of the command just undone:
        // with one entry it goes from 1 to 0, and command(0) is that entry. The stack hands out
        // const pointers, so the cast is needed to call the update.
        auto* cmd = dynamic_cast<CmdUndoBase*>(const_cast<QUndoCommand*>(m_stack.command(m_stack.index())));
        // Also catches an undo on an empty stack, where command(0) is null.
        ASSERT_NE(cmd, nullptr);
        cmd->updateAfterUndo();
    }

    // The default type is enough for checks on visibility and enabling; name the real class to
    // read a value.
    template <typename W = QWidget> W* child(const char* name) const
    {
        W* widget = m_page->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The click passes through normal event handling, so a disabled button does not react and a
    // radio button already checked does not toggle. Tests therefore store the opposite value first
    // when they expect a change.
    void click(const char* name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    // Moves by arrow keys as a user would, so a distant target passes through the items between,
    // and each step is a change the page handles. The data must belong to an item the keys can
    // reach, as the loop ends only on that index.
    void chooseItem(const char* name, int iData)
    {
        auto* combo = child<myComboBox>(name);
        combo->setFocus();
        const int target = combo->findData(iData);
        while (combo->currentIndex() != target)
        {
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    void typeInto(const char* name, const QString& text)
    {
        auto* edit = child<myLineEdit>(name);
        edit->setFocus();
        // Without the selection the typed digits would be added to those already shown instead of
        // replacing them.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        // Return finishes only an acceptable entry; the user then leaves the field.
        child("spBxRunReverseAngle")->setFocus();
    }
    // Lists the entries in order from the oldest, including any that have been undone and could be
    // redone.
    QStringList stackTexts() const
    {
        QStringList texts;
        for (int i = 0; i < m_stack.count(); ++i)
        {
            texts << m_stack.text(i);
        }
        return texts;
    }

    TestToolHost m_host;
    PageWindow m_window;
    OvikTool m_tool;
    OvikUndoStack m_stack;
    // Receiver of the lambda connections: they are cut when it is destroyed, so no lambda runs
    // with a fixture that is gone.
    QObject m_context;
    // Declared last and so destroyed first, before the tool, the stack and the host it uses, even
    // if TearDown did not get to release it.
    std::unique_ptr<OvikToolWidget> m_page;
};
} // namespace

TEST_F(ToolPageTest, LoadShowsTheStoredToolAndSavesNothing)
{
    storeTool("T1", kWifiTypeName,
              [](OvikTool& t)
              {
                  // The flag is the inverse of the button: true is shown as the trigger button
                  // "Off". Reverse_mode is turned round in a similar way, with false shown as the
                  // item with data 1 and true as the one with data 0.
                  t.Config_using_trigger_enable = true;
                  t.Buzzer_enable = true;
                  t.Reverse_mode = false;
                  t.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
                  t.Run_reverse_speed_value = 700;
                  t.Unscrewing_angle_value = 1800;
                  t.Tool_disconnection_timout = 25;
                  t.Tool_delay_before_standby = 600;
              });
    // The spies are in place before the load, so a field that announced its own filling as an edit
    // would be counted.
    QSignalSpy updated(m_page.get(), &OvikConfigPage::sg_configurationUpdated);
    QSignalSpy log(m_page.get(), &OvikConfigPage::sg_displayInfoLog);
    // Disabled first, so that the check below proves the load enables the page.
    m_page->setEnabled(false);

    load("T1");

    EXPECT_TRUE(m_page->isEnabled());
    // The frame, not each of its pages, tells the log dock of the load.
    for (const QList<QVariant>& line : log)
    {
        EXPECT_NE(line.at(0).toString(), QString("Tool T1 loaded"));
    }
    EXPECT_TRUE(child<myRadioButton>("rbtnUseTriggerOff")->isChecked());
    EXPECT_TRUE(child<myRadioButton>("rbtnBuzzerOn")->isChecked());
    EXPECT_EQ(child<myComboBox>("mycboReverseMode")->currentData().toInt(), 1);
    EXPECT_EQ(child<myComboBox>("mycboWorkingMode")->currentData().toInt(), 0);
    EXPECT_EQ(child<myLineEdit>("mylEdtRunReverseSpeed")->text(), QString("700"));
    EXPECT_EQ(child<mySpinBox>("spBxRunReverseAngle")->value(), 1800);
    EXPECT_EQ(child<myLineEdit>("mylEdtDiscTimout")->text(), QString("25"));
    EXPECT_FALSE(child<myLineEdit>("mylEdtDiscTimout")->isEnabled());
    // The row holds seconds and the slider minutes: 600 / 60 = 10.
    EXPECT_EQ(child<widgetSelectDelay>("wdgSliderPowerSavingMode")->getValue(), 10.0);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(m_stack.count(), 0);
}

TEST_F(ToolPageTest, TriggerOnWritesFalseToTheRowAndUndoRestoresRowAndPage)
{
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Config_using_trigger_enable = true; });
    load("T1");

    click("rbtnUseTriggerOn");

    // The button "On" stores false, the same inversion as when loading.
    EXPECT_FALSE(row("T1")->Config_using_trigger_enable);
    ASSERT_EQ(m_stack.count(), 1);
    EXPECT_TRUE(m_stack.text(0).startsWith("Tool T1 : Configuration changed"))
        << m_stack.text(0).toStdString();
    EXPECT_GT(m_stack.text(0).size(), QString("Tool T1 : Configuration changed").size())
        << "widget text rides along";

    undo();

    // Undo has to be visible in three places: the stored row, the tool object the page works on,
    // and the button itself.
    EXPECT_TRUE(row("T1")->Config_using_trigger_enable);
    EXPECT_TRUE(m_tool.Config_using_trigger_enable);
    EXPECT_TRUE(child<myRadioButton>("rbtnUseTriggerOff")->isChecked());
}

TEST_F(ToolPageTest, FieldsReachTheRow)
{
    // Each flag starts at the opposite of what the test then chooses, so each click is a real
    // change.
    storeTool("T1", kWifiTypeName,
              [](OvikTool& t)
              {
                  t.Buzzer_enable = false;
                  t.Tool_lock_at_disconnection = false;
                  t.Tool_block_if_fifo_result_is_full = false;
                  t.Activate_unscrewing_angle_value = true;
                  t.Reverse_mode = true;
              });
    load("T1");
    QSignalSpy info(&m_window, &PageWindow::sg_DisplayInfo);

    click("rbtnBuzzerOn");
    click("rbtnLockDiscOn");
    click("rbtnFifoFullOn");
    click("rbtnActivateUnscrewAngleOff");
    chooseItem("mycboReverseMode", 1);
    // The angle box is disabled by now, so moving the focus to it has no effect. Return alone
    // finishes the entry, which works because 900 is acceptable.
    typeInto("mylEdtRunReverseSpeed", "900");

    const auto stored = row("T1");
    EXPECT_TRUE(stored->Buzzer_enable);
    EXPECT_TRUE(stored->Tool_lock_at_disconnection);
    EXPECT_TRUE(stored->Tool_block_if_fifo_result_is_full);
    EXPECT_FALSE(stored->Activate_unscrewing_angle_value);
    EXPECT_FALSE(stored->Reverse_mode);
    EXPECT_EQ(stored->Run_reverse_speed_value, 900u);
    // Four clicks, one list choice and one typed speed make six entries, one for each edit.
    EXPECT_EQ(m_stack.count(), 6);
    EXPECT_FALSE(child("spBxRunReverseAngle")->isEnabled());

    // Two of the six edits send a message to the main window, in the order of the clicks: the lock
    // at disconnection, then the full result list.
    ASSERT_EQ(info.count(), 2);
    EXPECT_EQ(info.at(0).at(0).toString(), QString("DCT_MOT_TOOL_LOCK_DISCONNECTION"));
    EXPECT_EQ(info.at(1).at(0).toString(),
              QString("DCT_MOT_STATUS_BAR_MESSAGE_BLOCK_IF_FIFO_IS_FULL_ENABLED"));
    EXPECT_EQ(info.at(1).at(1).toInt(), 2);
}

TEST_F(ToolPageTest, SpeedOutsideTheRangeIsRefusedAndTheStoredValueShownAgain)
{
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Run_reverse_speed_value = 700; });
    load("T1");

    typeInto("mylEdtRunReverseSpeed", "5000");

    // The refused number must leave no trace: the row keeps 700, no entry is added to the stack,
    // and the field no longer shows 5000.
    EXPECT_EQ(row("T1")->Run_reverse_speed_value, 700u);
    EXPECT_EQ(m_stack.count(), 0);
    EXPECT_EQ(child<myLineEdit>("mylEdtRunReverseSpeed")->text(), QString("700"));
}

TEST_F(ToolPageTest, WorkingModesDriveReverseModeAndEnabling)
{
    storeTool("T1", kWifiTypeName,
              [](OvikTool& t)
              {
                  t.Reverse_mode = false;
                  t.Run_reverse_speed_value = 650;
              });
    load("T1");

    // Tightening only: nothing about running in reverse can be edited, yet the stored reverse mode
    // and the speed of 650 stay as they were.
    chooseItem("mycboWorkingMode", 1);
    EXPECT_FALSE(child("mycboReverseMode")->isEnabled());
    EXPECT_FALSE(child("mylEdtRunReverseSpeed")->isEnabled());
    EXPECT_FALSE(child("spBxRunReverseAngle")->isEnabled());
    auto stored = row("T1");
    EXPECT_EQ(stored->Working_mode, OvikTool::WORKING_MODE_TIGHTENING_ONLY);
    EXPECT_FALSE(stored->Reverse_mode);
    EXPECT_EQ(stored->Run_reverse_speed_value, 650u);

    // Run reverse only: the mode itself forces the reverse mode to data 0, stored as true, and
    // locks that list, while the speed becomes editable again.
    chooseItem("mycboWorkingMode", 2);
    EXPECT_EQ(child<myComboBox>("mycboReverseMode")->currentData().toInt(), 0);
    EXPECT_FALSE(child("mycboReverseMode")->isEnabled());
    EXPECT_TRUE(child("mylEdtRunReverseSpeed")->isEnabled());
    stored = row("T1");
    EXPECT_EQ(stored->Working_mode, OvikTool::WORKING_MODE_RUNREVERSE_ONLY);
    EXPECT_TRUE(stored->Reverse_mode);
}

TEST_F(ToolPageTest, KztToolHasNoRunReverseSpeed)
{
    storeTool("K1", kKztTypeName);
    load("K1");
    EXPECT_FALSE(child("mylEdtRunReverseSpeed")->isEnabled());
    // Mode 2 enables the speed for the other tool type, so this shows that the tool type takes
    // precedence over the mode.
    chooseItem("mycboWorkingMode", 2);
    EXPECT_FALSE(child("mylEdtRunReverseSpeed")->isEnabled());
}

TEST_F(ToolPageTest, StandbyDelayIsKeptByAnUnrelatedSaveAndWrittenWhenMoved)
{
    // 150 seconds are 2.5 minutes, which the slider can show only as 2. Writing the shown value
    // back would turn 150 into 120, so a save caused by another field must keep the stored number.
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Tool_delay_before_standby = 150; });
    load("T1");
    EXPECT_EQ(child<widgetSelectDelay>("wdgSliderPowerSavingMode")->getValue(), 2.0);

    click("rbtnBuzzerOn");
    EXPECT_TRUE(row("T1")->Buzzer_enable);
    EXPECT_EQ(row("T1")->Tool_delay_before_standby, 150u);

    auto* slider = child<QSlider>("hSliderDisplay");
    slider->setFocus();
    // One step to the right goes from 2 to 3 minutes, and now the slider's value is written: 3 *
    // 60 = 180.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(row("T1")->Tool_delay_before_standby, 180u);
}

TEST_F(ToolPageTest, Tk29HidesThePowerSavingGroupAndNeverWritesTheDelay)
{
    storeTool("T1", kWifiTypeName,
              [](OvikTool& t)
              {
                  t.Tool_platform_revision = "TK29";
                  t.Tool_delay_before_standby = 150;
              });
    load("T1");
    // isVisible is also false when a parent is hidden, so the visibility checks depend on SetUp
    // having shown the page.
    EXPECT_FALSE(child("gBxPowerSavingMode")->isVisible());

    click("rbtnBuzzerOn");
    EXPECT_EQ(row("T1")->Tool_delay_before_standby, 150u);
}

TEST_F(ToolPageTest, CommunicationGroupFollowsTheWifiFeatures)
{
    struct Case
    {
        QString type;
        QString version;
        bool visible;
    };
    // The versions have to be compared as numbers: as text "10.0" would sort before "3.0" and hide
    // the group. The last case shows that a high version does not help a type without the feature.
    const Case cases[] = {{kWifiTypeName, "3.0", true},
                          {kWifiTypeName, "10.0", true},
                          {kWifiTypeName, "2.9", false},
                          {kKztTypeName, "10.0", false}};
    int i = 0;
    for (const Case& c : cases)
    {
        // A new identifier for each case gives each its own row, and the page has to follow from
        // one tool to the next.
        const QString id = "W" + QString::number(i++);
        storeTool(id, c.type, [&](OvikTool& t) { t.Tool_firmware_version = c.version; });
        load(id);
        EXPECT_EQ(child("gbxToolComm")->isVisible(), c.visible) << c.version.toStdString();
    }
}

TEST_F(ToolPageTest, OpenCrowfootHidesTheWorkingModeBlockAndKeepsItsValues)
{
    storeTool("T1", kWifiTypeName,
              [](OvikTool& t)
              {
                  t.Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
                  t.Working_mode = OvikTool::WORKING_MODE_RUNREVERSE_ONLY;
                  t.Unscrewing_angle_value = 450;
              });
    load("T1");
    for (const char* name : {"mycboWorkingMode", "mycboReverseMode", "mylEdtRunReverseSpeed",
                             "spBxRunReverseAngle", "rbtnActivateUnscrewAngleOn", "lblRunReverseAngleUnit"})
    {
        EXPECT_FALSE(child(name)->isVisible()) << name;
    }
    // Saves the document while the block is hidden: mode and angle must come from the stored tool,
    // not be dropped or reset because their fields are not shown.
    click("rbtnBuzzerOn");
    const auto stored = row("T1");
    EXPECT_EQ(stored->Working_mode, OvikTool::WORKING_MODE_RUNREVERSE_ONLY);
    EXPECT_EQ(stored->Unscrewing_angle_value, 450u);
}

TEST_F(ToolPageTest, EmptyIdentifierResetsTheDocumentAndDisablesThePage)
{
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Run_reverse_speed_value = 777; });
    load("T1");
    QSignalSpy log(m_page.get(), &OvikConfigPage::sg_displayInfoLog);

    load("");

    EXPECT_FALSE(m_page->isEnabled());
    EXPECT_TRUE(m_tool.Tool_identifier.isEmpty());
    // Compared with a newly built tool, so the test holds whatever the default speed is.
    EXPECT_EQ(m_tool.Run_reverse_speed_value, OvikTool().Run_reverse_speed_value);
    ASSERT_GE(log.count(), 1);
    EXPECT_EQ(log.at(0).at(0).toString(), QString("OvikToolWidget::loadConfigurationFromToolUID : reset"));
}

TEST_F(ToolPageTest, UnreadableStoredDocumentIsNotLoadedAndNothingIsOverwritten)
{
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Run_reverse_speed_value = 777; });
    // The text is cut off in the middle of an element and is stored directly, since documentOf
    // could not produce it.
    ASSERT_TRUE(db()->addToolID("BAD", "<Configuration><Tool_configuration"));
    // A good tool is loaded first, so that the checks below can tell whether the failed load
    // touched it.
    load("T1");
    QSignalSpy errors(&m_window, &PageWindow::sg_DisplayInfoError);
    QSignalSpy log(m_page.get(), &OvikConfigPage::sg_displayInfoLog);

    load("BAD");

    EXPECT_FALSE(m_page->isEnabled());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QString("DCT_MOT_ERROR"));
    EXPECT_EQ(errors.at(0).at(1).toInt(), 3);
    EXPECT_EQ(log.takeLast().at(0).toString(), QString("Can't load tool BAD"));
    // The page is disabled but m_tool still holds T1 complete: the failed load leaves no mixture
    // of two tools behind.
    EXPECT_EQ(m_tool.Tool_identifier, QString("T1"));
    EXPECT_EQ(m_tool.Run_reverse_speed_value, 777u);
    EXPECT_EQ(documentsOf(file()).value("BAD"), QString("<Configuration><Tool_configuration"));
    EXPECT_EQ(m_stack.count(), 0);
}

TEST_F(ToolPageTest, ToolReadIsOneUndoableEntryThatReloads)
{
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Run_reverse_speed_value = 600; });
    load("T1");
    // Built apart from m_tool, as a document coming from the tool itself would be, with the speed
    // as the difference to look for.
    OvikTool read;
    read.Tool_identifier = "T1";
    read.Tool_type = kWifiTypeName;
    read.Run_reverse_speed_value = 800;
    QSignalSpy log(m_page.get(), &OvikConfigPage::sg_displayInfoLog);

    m_page->onToolRead("T1", documentOf(read));

    // The text matches exactly, with nothing added, because no widget was edited; compare the
    // longer text after a click on a radio button.
    EXPECT_EQ(stackTexts(), QStringList{"Tool T1 : Configuration changed"});
    EXPECT_EQ(log.at(0).at(0).toString(), QString("OvikToolWidget::onToolRead : OK"));
    EXPECT_EQ(row("T1")->Run_reverse_speed_value, 800u);
    EXPECT_EQ(child<myLineEdit>("mylEdtRunReverseSpeed")->text(), QString("800"));

    undo();
    EXPECT_EQ(row("T1")->Run_reverse_speed_value, 600u);
    EXPECT_EQ(child<myLineEdit>("mylEdtRunReverseSpeed")->text(), QString("600"));
}

TEST_F(ToolPageTest, ToolReadOfAnUnknownToolReportsNok)
{
    OvikTool read;
    read.Tool_identifier = "NEW";
    QSignalSpy log(m_page.get(), &OvikConfigPage::sg_displayInfoLog);

    // No row exists for this identifier, and reading a tool must not create one.
    m_page->onToolRead("NEW", documentOf(read));

    ASSERT_GE(log.count(), 1);
    EXPECT_EQ(log.at(0).at(0).toString(), QString("OvikToolWidget::onToolRead : NOK"));
    EXPECT_FALSE(documentsOf(file()).contains("NEW"));
    EXPECT_FALSE(m_page->isEnabled());
}

TEST_F(ToolPageTest, AngleEnablingBeforeAnyToolUsesTheFreshToolMode)
{
    // Off comes first so that the click on On is a change whatever the page showed at the start.
    // No tool is loaded, so the mode is the one a new OvikTool has, and it must allow the angle.
    click("rbtnActivateUnscrewAngleOff");
    EXPECT_FALSE(child("spBxRunReverseAngle")->isEnabled());
    click("rbtnActivateUnscrewAngleOn");
    EXPECT_TRUE(child("spBxRunReverseAngle")->isEnabled());
}

TEST_F(ToolPageTest, UndoOfAnotherKindLeavesThePageAsItIs)
{
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Run_reverse_speed_value = 600; });
    load("T1");
    CmdUndoOvikConfigChangePort port("wdgOvikTool");
    port.setValue("A", "B");
    // Changed in memory only. Had the page reloaded from the row, the speed would be 600 again, so
    // 999 shows that it ignored the command.
    m_tool.Run_reverse_speed_value = 999;

    // The command lives on the test's own stack frame, so the shared pointer gets a deleter that
    // does nothing.
    m_page->onUpdateWidget(QSharedPointer<CmdUndoOvikConfig>(&port, [](CmdUndoOvikConfig*) {}),
                           CmdUndoOvikConfig::UNDO_VALUE);
    // A null command must be ignored as well.
    m_page->onUpdateWidget(QSharedPointer<CmdUndoOvikConfig>(), CmdUndoOvikConfig::UNDO_VALUE);

    EXPECT_EQ(m_tool.Run_reverse_speed_value, 999u);
}

TEST_F(ToolPageTest, AngleChangeIsAnnouncedToTheOtherPagesAndSaved)
{
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Unscrewing_angle_value = 900; });
    QSignalSpy angle(m_page.get(), &OvikToolWidget::sg_RunReverseAngleValueChanged);
    load("T1");
    EXPECT_EQ(angle.count(), 0) << "showing a tool announces nothing";

    auto* spin = child<mySpinBox>("spBxRunReverseAngle");
    spin->setFocus();
    // One step of the angle box is 45, so 900 becomes 945.
    QTest::keyClick(spin, Qt::Key_Up);

    ASSERT_EQ(angle.count(), 1);
    EXPECT_EQ(angle.at(0).at(0).toInt(), 945);
    EXPECT_EQ(row("T1")->Unscrewing_angle_value, 945u);
}

TEST_F(ToolPageTest, FieldEntersAndLeavesReachTheMainWindow)
{
    QSignalSpy shown(&m_window, &PageWindow::sg_displayInfo);
    QSignalSpy hidden(&m_window, &PageWindow::sg_hideInfo);
    auto* edit = child<myLineEdit>("mylEdtRunReverseSpeed");
    // The description is the text the page is expected to pass on when this field gets the focus.
    edit->setDescription("speed");

    edit->setFocus();
    child("spBxRunReverseAngle")->setFocus();

    // The angle tells its range as it gets the focus.
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(0).at(0).toString(), QString("speed"));
    EXPECT_TRUE(shown.at(1).at(0).toString().startsWith("DCT_MOT_MUST_BE_GREATER_OR_EQUAL"))
        << shown.at(1).at(0).toString().toStdString();
    // One hide for leaving the speed field; the angle box still has the focus, so nothing has
    // hidden its text.
    EXPECT_EQ(hidden.count(), 1);
}

TEST_F(ToolPageTest, LanguageChangeRestoresTheTexts)
{
    auto* working = child<myComboBox>("mycboWorkingMode");
    auto* reverse = child<myComboBox>("mycboReverseMode");
    // The texts are spoiled by hand so that the page must write them again. The expected ones are
    // the translation keys themselves, which Qt returns when it finds no translation.
    working->setItemText(1, "x");
    reverse->setItemText(reverse->findData(1), "y");
    child<QLabel>("lblBuzzer")->setText("z");

    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and does not take ownership, so a local event is enough and the
    // texts can be checked on the next line.
    QCoreApplication::sendEvent(m_page.get(), &change);

    EXPECT_EQ(working->itemText(1), QString("DCT_MOT_TIGHTENING_ONLY"));
    EXPECT_EQ(reverse->itemText(reverse->findData(1)), QString("DCT_MOT_REVERSE_ONCE"));
    EXPECT_EQ(child<QLabel>("lblBuzzer")->text(), QString("DCT_MOT_BUZZER"));
}

TEST_F(ToolPageTest, UndoOfARenameShowsTheToolUnderItsFormerIdentifier)
{
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Run_reverse_speed_value = 600; });
    load("T1");
    // Sets the tool as it stands after a rename, so that undo has to bring back both the
    // identifier and the speed, from 650 to 600.
    m_tool.Tool_identifier = "T2";
    m_tool.Run_reverse_speed_value = 650;
    auto* rename = new CmdUndoOvikConfigModifyToolID("wdgOvikTool");
    rename->setValue("T1", "T2", documentOf(m_tool));
    rename->setText("Tool T1 : Configuration changed");
    ASSERT_TRUE(m_stack.appendUndo(rename));

    undo();

    EXPECT_EQ(m_tool.Tool_identifier, QString("T1"));
    EXPECT_EQ(child<myLineEdit>("mylEdtRunReverseSpeed")->text(), QString("600"));
    EXPECT_TRUE(m_page->isEnabled());
}

TEST_F(ToolPageTest, PageWithoutMainWindowStillSavesItsEntries)
{
    // Cleared before the new page is built, so that page never sees a main window.
    m_host.m_pWindow = nullptr;
    storeTool("T1", kWifiTypeName, [](OvikTool& t) { t.Run_reverse_speed_value = 600; });
    // The new page is complete before the assignment destroys the old one, whose connections go
    // with it. Just the change signal is connected again, so the widgets' own commands are not
    // recorded here.
    m_page = std::make_unique<OvikToolWidget>(&m_tool);
    m_page->setObjectName("wdgOvikTool");
    QObject::connect(m_page.get(), &OvikConfigPage::sg_configurationUpdated, &m_context,
                     [this](QString sName) { pushModify(sName); });
    m_page->show();
    QApplication::setActiveWindow(m_page.get());
    load("T1");

    typeInto("mylEdtRunReverseSpeed", "800");

    EXPECT_EQ(row("T1")->Run_reverse_speed_value, 800u);
}

#include "OvikToolWidgetTest.moc"

namespace
{
// A stored value that its field cannot show (an angle outside the spin box's range, a
// standby delay of no whole minute) stays stored, byte for byte, when another field of
// the page is edited.
TEST_F(ToolPageTest, AnEditOfAnotherFieldKeepsWhatAFieldCannotShow)
{
    // The angles lie on either side of the range, 0 below and 70000 above; 150 seconds fall
    // between 2 and 3 minutes.
    const std::pair<const char*, std::function<void(OvikTool&)>> cases[] = {
        {"no run-reverse angle", [](OvikTool& t) { t.Unscrewing_angle_value = 0; }},
        {"run-reverse angle above the range", [](OvikTool& t) { t.Unscrewing_angle_value = 70000; }},
        {"standby of no whole minute", [](OvikTool& t) { t.Tool_delay_before_standby = 150; }},
    };
    int i = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        const QString id = QString("K%1").arg(++i);
        storeTool(id, kWifiTypeName, c.second);
        const QString before = documentsOf(file()).value(id);
        load(id);
        click("rbtnBuzzerOff");
        // The expected document is the stored text with one flag changed, serialized again, so a
        // difference in any other field also fails the comparison.
        OvikTool expected;
        ASSERT_TRUE(expected.unserialize(before));
        expected.Buzzer_enable = false;
        EXPECT_EQ(documentsOf(file()).value(id).toStdString(), documentOf(expected).toStdString());
    }
}

// The value the user types is stored even when the field showed it already.
TEST_F(ToolPageTest, AValueTheUserTypesIsStoredEvenWhenTheFieldShowedIt)
{
    // The typed numbers are those the box shows for a stored value outside its range: 0 appears as
    // 45 and 70000 as 65000. Typing them leaves the box's value as it was, so saving must not
    // depend on the value having changed.
    const struct
    {
        const char* pcName;
        quint32 uiStored;
        const char* pcTyped;
        quint32 uiExpected;
    } cases[] = {{"no run-reverse angle", 0, "45", 45},
                 {"run-reverse angle above the range", 70000, "65000", 65000}};
    int i = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        const QString id = QString("E%1").arg(++i);
        storeTool(id, kWifiTypeName,
                  [&](OvikTool& t)
                  {
                      // Without this the angle box could be disabled and would ignore the keys.
                      t.Activate_unscrewing_angle_value = true;
                      t.Unscrewing_angle_value = c.uiStored;
                  });
        load(id);
        auto* angle = m_page->findChild<mySpinBox*>("spBxRunReverseAngle");
        ASSERT_NE(angle, nullptr);
        ASSERT_TRUE(angle->isEnabled());
        angle->setFocus();
        angle->selectAll();
        QTest::keyClicks(angle, c.pcTyped);
        QTest::keyClick(angle, Qt::Key_Return);
        OvikTool back;
        ASSERT_TRUE(back.unserialize(documentsOf(file()).value(id)));
        EXPECT_EQ(back.Unscrewing_angle_value, c.uiExpected);
    }
}
// Each mode the document can hold, the one no item offers included (the tool's code that
// names no mode, held as unknown): the box shows it, that one as read in an item of its own
// that cannot be chosen, and showing stores nothing.
TEST_F(ToolPageTest, TheBoxShowsEveryStoredWorkingModeAndTheUnnamedCodeAsRead)
{
    // The expected text is the numeric code, a dash and the translated remark, put together here
    // in the same way as the page shows it.
    const QString sAsRead = QString::number(OvikTool::WORKING_MODE_UNNAMED_CODE) + " - " +
                            QCoreApplication::translate("QObject", "DCT_MOT_STORED_VALUE_NOT_OFFERED");
    int n = 0;
    // Twice, so that each mode follows the others in the same page.
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        // Unknown stands twice in the list, so it is shown after tightening only and, at the start
        // of the second round, after run reverse only. Both lock fields that the unknown mode must
        // release.
        for (OvikTool::Enum_WorkingMode mode :
             {OvikTool::WORKING_MODE_UNKNOWN, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE,
              OvikTool::WORKING_MODE_TIGHTENING_ONLY, OvikTool::WORKING_MODE_UNKNOWN,
              OvikTool::WORKING_MODE_RUNREVERSE_ONLY})
        {
            const QString id = "M" + QString::number(++n);
            storeTool(id, kWifiTypeName, [mode](OvikTool& t) { t.Working_mode = mode; });
            // Taken before the load, so the last check of the loop proves that showing the mode
            // did not rewrite the row.
            const QString before = documentsOf(file()).value(id);
            load(id);
            auto* working = child<myComboBox>("mycboWorkingMode");
            EXPECT_EQ(working->currentData().toInt(), int(mode)) << int(mode);
            // The fields the mode governs follow it, whatever mode the page showed before.
            auto* reverse = child<myComboBox>("mycboReverseMode");
            // Unknown counts as a mode that restricts nothing: the reverse list is open for it
            // just as for tightening with run reverse.
            EXPECT_EQ(reverse->isEnabled(), mode != OvikTool::WORKING_MODE_TIGHTENING_ONLY &&
                                                mode != OvikTool::WORKING_MODE_RUNREVERSE_ONLY)
                << int(mode);
            EXPECT_EQ(child<QWidget>("mylEdtRunReverseSpeed")->isEnabled(),
                      mode != OvikTool::WORKING_MODE_TIGHTENING_ONLY)
                << int(mode);
            EXPECT_EQ(working->currentText() == sAsRead, mode == OvikTool::WORKING_MODE_UNKNOWN) << int(mode);
            // Three items are permanent and the fourth exists only while an unknown mode is shown;
            // it must be gone once a tool with a named mode is loaded.
            EXPECT_EQ(working->count(), mode == OvikTool::WORKING_MODE_UNKNOWN ? 4 : 3) << int(mode);
            EXPECT_EQ(documentsOf(file()).value(id), before) << int(mode);
        }
    }
}

// The mode as read is kept by another field's edit; a mode chosen in the list is stored,
// undo gives back the mode as read (shown so again), redo the chosen one.
TEST_F(ToolPageTest, TheWorkingModeAsReadIsKeptUntilTheUserChoosesAnother)
{
    const QString id = "W1";
    storeTool(id, kWifiTypeName, [](OvikTool& t) { t.Working_mode = OvikTool::WORKING_MODE_UNKNOWN; });
    const QString before = documentsOf(file()).value(id);
    load(id);
    auto* working = child<myComboBox>("mycboWorkingMode");
    ASSERT_TRUE(working->isEnabled());
    ASSERT_EQ(working->currentData().toInt(), int(OvikTool::WORKING_MODE_UNKNOWN));
    const QString sAsRead = working->currentText();
    // A change of language keeps the item as read, in the new words.
    working->setItemText(working->currentIndex(), "x");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page.get(), &change);
    EXPECT_EQ(working->currentText(), sAsRead);

    click("rbtnBuzzerOff");
    OvikTool expected;
    ASSERT_TRUE(expected.unserialize(before));
    expected.Buzzer_enable = false;
    EXPECT_EQ(documentsOf(file()).value(id).toStdString(), documentOf(expected).toStdString());
    EXPECT_EQ(row(id)->Working_mode, OvikTool::WORKING_MODE_UNKNOWN);
    // The edit of the buzzer is already on the stack, so the entries made by the choice below are
    // counted from here.
    const int iBefore = m_stack.count();

    QApplication::setActiveWindow(m_page.get());
    working->setFocus();
    // Chooses from the open list rather than by arrow keys. Setting the current index of the view
    // only marks the row; Return is what makes the box take it.
    working->showPopup();
    working->view()->setCurrentIndex(
        working->model()->index(working->findData(int(OvikTool::WORKING_MODE_TIGHTENING_ONLY)), 0));
    QTest::keyClick(working->view()->viewport(), Qt::Key_Return);
    EXPECT_EQ(row(id)->Working_mode, OvikTool::WORKING_MODE_TIGHTENING_ONLY);
    const int iDone = m_stack.count() - iBefore;
    ASSERT_GE(iDone, 1);
    // The number of entries is counted, not assumed, and each is undone together with its reload,
    // so the page ends where it was before the choice.
    for (int k = 0; k < iDone; ++k)
        undo();
    EXPECT_EQ(row(id)->Working_mode, OvikTool::WORKING_MODE_UNKNOWN);
    EXPECT_EQ(working->currentData().toInt(), int(OvikTool::WORKING_MODE_UNKNOWN));
    EXPECT_EQ(working->currentText(),
              QString::number(OvikTool::WORKING_MODE_UNNAMED_CODE) + " - " +
                  QCoreApplication::translate("QObject", "DCT_MOT_STORED_VALUE_NOT_OFFERED"));
    for (int k = 0; k < iDone; ++k)
    {
        m_stack.redo();
        // Redo moves upward, so step k has just redone the entry at iBefore + k: with one earlier
        // entry the first redo concerns command(1). The update is called by hand because the stack
        // alone does not refresh the page.
        dynamic_cast<CmdUndoBase*>(const_cast<QUndoCommand*>(m_stack.command(iBefore + k)))
            ->updateAfterRedo();
    }
    EXPECT_EQ(row(id)->Working_mode, OvikTool::WORKING_MODE_TIGHTENING_ONLY);
    EXPECT_EQ(working->currentData().toInt(), int(OvikTool::WORKING_MODE_TIGHTENING_ONLY));
}
} // namespace
