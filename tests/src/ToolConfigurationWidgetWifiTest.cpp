/*
 * Checks the wireless page inside the tool configuration frame: its set-up, the type and serial
 * number it takes from the shown tool, the clearing of its module fields, and its distance from
 * the undo stack. The fixture loads the tool types and builds a fresh frame for each test. A tool
 * reaches the page as a document stored in the database under its identifier and then chosen with
 * onToolSelected().
 */
#include "ToolConfigurationWidget.h"

#include "../Widget/DatabaseFixture.h"

#include "OVikConfigApp.h"
#include "OvikUndoStack.h"
#include "SharedAppState.h"
#include "ToolTypeLoader.h"
#include "WirelessWidget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTime>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace
{
const char* const kWifiToolType = "OVK-S 8-W - 95 100 134 81";

// Builds the stored form of a tool: the serialized fields under a Configuration root. The
// identifier has to match the key passed to addToolID(), as the tests do by giving "W" or "V"
// twice.
QString wifiToolDocument(const QString& sId, const QString& sSerial)
{
    OvikTool tool;
    tool.Tool_identifier = sId;
    tool.Tool_type = kWifiToolType;
    tool.Tool_serial_number = sSerial;
    tool.Tool_firmware_version = "3.1.0";
    // A fixed time gives the same document on every run.
    tool.Last_modification = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6));
    QDomDocument doc("Tool_Configuration_Doc");
    QDomElement root = doc.createElement("Configuration");
    doc.appendChild(root);
    tool.serialize(root, doc);
    return doc.toString(1);
}

class ToolConfigurationWidgetWifiTest : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        SharedAppState::reset();
        OVikConfigApp::instance()->getToolTypeLoader()->loadToolListFromPath(QString(OVIK_BIN_DIR) +
                                                                             "/toolconfig");
        frame.reset(new ToolConfigurationWidget);
        frame->setObjectName("wdgToolConfig");
        frame->show();
    }
    void TearDown() override
    {
        // The frame is destroyed while the base fixture's database still stands.
        frame.reset();
        DatabaseFixture::TearDown();
    }
    std::unique_ptr<ToolConfigurationWidget> frame;
};
} // namespace

TEST_F(ToolConfigurationWidgetWifiTest, WifiPageSitsInItsTabAsTheFrameSetsItUp)
{
    WirelessWidget* page = frame->getWifiWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "m_wdgWifi");
    EXPECT_EQ(page->parentWidget()->objectName(), "tabOvikToolWifi");
    EXPECT_NE(qobject_cast<WirelessWidgetODIN*>(page), nullptr);
    // isEnabledTo() looks only at the widgets between page and frame, so the state of the frame
    // itself does not matter. isHidden() below likewise reports an explicit hide, where
    // isVisible() would also be false for a field on a tab that is not in front.
    EXPECT_FALSE(page->isEnabledTo(frame.get()));
    EXPECT_TRUE(isWifiToolKind2());
    EXPECT_TRUE(page->findChild<QWidget*>("gpBxCommunication")->isHidden());
    EXPECT_TRUE(page->findChild<QWidget*>("pBtn_clearWifiParam")->isHidden());
    EXPECT_TRUE(page->findChild<QWidget*>("lEd_controllerIPAddress")->isHidden());
    // The user holds every right: the command-file button and the module fields show.
    EXPECT_FALSE(page->findChild<QWidget*>("pBtn_writeWifiParamFromFile")->isHidden());
    EXPECT_FALSE(page->findChild<QWidget*>("lEd_wifiBoard")->isHidden());

    QSignalSpy started(frame.get(), SIGNAL(sg_readStarted()));
    frame->enableWifiCard(true);
    EXPECT_TRUE(page->isEnabledTo(frame.get()));
    emit page->sg_readStarted();
    // A count of one shows that the page's signal is passed on, and by a single connection; a
    // second one would give two.
    EXPECT_EQ(started.count(), 1);
}

TEST_F(ToolConfigurationWidgetWifiTest, PageTakesTheShownToolsTypeAndSerialNumber)
{
    ASSERT_TRUE(db()->addToolID("W", wifiToolDocument("W", "1234")));
    frame->onToolSelected("W");
    WirelessWidget* page = frame->getWifiWidget();
    ASSERT_NE(page, nullptr);
    page->setHostnameDefaultValue();
    // The type is cut at " - ": "OVK-S 8-W - 95 100 134 81" gives "OVK-S 8-W", whose own hyphens
    // stay, and "-1234" is the serial number added to it.
    EXPECT_EQ(page->findChild<QLineEdit*>("lEdHostname")->text(), "OVK-S 8-W-1234");
}

// The module fields name the shown tool's module: another entry chosen, they hold nothing
// of the one before until a job meets the new tool's module.
TEST_F(ToolConfigurationWidgetWifiTest, AnotherEntryChosenForgetsTheModuleAndItsVersion)
{
    ASSERT_TRUE(db()->addToolID("W", wifiToolDocument("W", "1234")));
    ASSERT_TRUE(db()->addToolID("V", wifiToolDocument("V", "5678")));
    frame->onToolSelected("W");
    WirelessWidget* page = frame->getWifiWidget();
    ASSERT_NE(page, nullptr);
    auto* board = page->findChild<QLineEdit*>("lEd_wifiBoard");
    auto* version = page->findChild<QLineEdit*>("lEd_versionWifiBoard");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(version, nullptr);
    // The text shown before any read is kept for the comparison below instead of being written out
    // here.
    const QString sNotRead = board->text();
    // What a read of W's module shows.
    page->onModuleDetected(ODIN);
    page->DisplayWifiParameter(27, "7.2.0-19");
    // Both fields must be seen filled first, or finding them cleared later would prove nothing.
    ASSERT_EQ(board->text(), "ODIN");
    ASSERT_EQ(version->text(), "7.2.0-19");

    frame->onToolSelected("V");
    EXPECT_EQ(board->text(), sNotRead);
    EXPECT_EQ(version->text(), QString());
}

// The page's settings are the radio module's: a finished entry in one of its fields puts
// nothing in the tool's undo list, where an undo would not restore it.
TEST_F(ToolConfigurationWidgetWifiTest, WifiFieldEntriesStayOutOfTheToolsUndoList)
{
    ASSERT_TRUE(db()->addToolID("W", wifiToolDocument("W", "1234")));
    frame->onToolSelected("W");
    WirelessWidget* page = frame->getWifiWidget();
    ASSERT_NE(page, nullptr);
    // The page starts disabled, and a disabled widget ignores key presses.
    frame->enableWifiCard(true);
    OvikUndoStack* stack = OVikConfigApp::instance()->getUndoStack();
    ASSERT_NE(stack, nullptr);
    // Finished and pending commands are counted separately, and against what choosing the tool
    // left, not against zero.
    const int iEntries = stack->count();
    const int iPending = stack->pendingCommands().size();

    auto* hostname = page->findChild<QLineEdit*>("lEdHostname");
    ASSERT_NE(hostname, nullptr);
    // A field gets the keyboard focus only inside the active window.
    QApplication::setActiveWindow(frame.get());
    hostname->setFocus();
    QTest::keyClicks(hostname, "T-9");
    QTest::keyClick(hostname, Qt::Key_Return);
    // Shows that the keys arrived; without it unchanged counts could mean that nothing was typed.
    EXPECT_EQ(hostname->text(), "T-9");
    auto* roaming = page->findChild<QAbstractSpinBox*>("spBxRoamingThreshold");
    ASSERT_NE(roaming, nullptr);
    roaming->setFocus();
    // Ctrl+A selects the old value, so the typed -60 replaces it instead of being inserted into
    // it.
    QTest::keyClick(roaming, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(roaming, "-60");
    QTest::keyClick(roaming, Qt::Key_Return);
    EXPECT_EQ(stack->count(), iEntries);
    EXPECT_EQ(stack->pendingCommands().size(), iPending);
}
