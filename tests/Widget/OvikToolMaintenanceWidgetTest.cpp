/*
 * Drives the maintenance page through its real child widgets and checks what each action leaves
 * behind in the database row, the in-memory tool, the undo stack and the emitted signals. A
 * typical test stores an OvikTool under an identifier, loads the page with that identifier, then
 * clicks or types and reads the row back. The page works on the fixture's own tool object, so that
 * object, the row and the widgets are three views of the same values and have to agree after a
 * load, an edit and an undo. Signal spies are set up after the load where only the signals of the
 * following action count.
 */
#include "OvikToolMaintenanceWidget.h"
#include "LocalAccessLevel.h"
#include "PageFixture.h"
#include "ToolModelCatalogue.h"

#include "../widgets/CalendarPick.h"
#include "../widgets/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace
{
const char* const WIFI_TYPE = "OVK-A 30-W"; // 30 N.m, a Wi-Fi model
const char* const PLAIN_TYPE = "OVK-A 12";  // 12 N.m, no Wi-Fi

// Wraps one page per test around the tool the base fixture owns. Child widgets are found by their
// object names, so renaming a widget in the page means renaming it in these tests too.
class OvikToolMaintenanceWidgetTest : public PageFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the page is built on its tool and then attached to what it
        // has set up.
        PageFixture::SetUp();
        // QSignalSpy keeps arguments as QVariant, which needs this enum registered under the name
        // used in the signal. Without it the spies on sg_updatePartial could not give the transfer
        // type back through value<Enum_TransferType>().
        qRegisterMetaType<Enum_TransferType>("Enum_TransferType");
        page = new OvikToolMaintenanceWidget(&tool);
        m_pPage = page;
        page->setObjectName("wdgOvikToolMaintenance");
        attach(page);
        page->show();
    }
    void TearDown() override
    {
        // The page holds a pointer to the fixture's tool, so it goes before the base takes down
        // its part.
        delete page;
        PageFixture::TearDown();
    }

    // A Wi-Fi tool with the alert on, triggered by the sub-counter, stored as "T1".
    void storeAlertTool(const QString& id = "T1")
    {
        // Several tests rely on these numbers: the sub-counter field shows 1500 - 500 = 1000 until
        // a reset, the date trigger proposes one year after 10 March 2024, and the threshold
        // starts at 12000. Fields not set here, the next maintenance date among them, keep the
        // defaults of OvikTool.
        OvikTool stored;
        stored.Tool_type = WIFI_TYPE;
        stored.Tool_firmware_version = "3.1.0.0";
        stored.Tool_serial_number = "SN42";
        stored.Tool_Counter = 1500;
        stored.Tool_Total_Counter = 1600;
        stored.Tool_sub_counter = 500;
        stored.Tool_reset_date = QDate(2024, 3, 10);
        stored.Tool_maintenance_alert = true;
        stored.Tool_maintenance_sub_counter_checked = true;
        stored.Tool_maintenance_subcounter = 12000;
        store(id, stored);
    }

    template <class T> T* child(const char* name) const
    {
        T* w = page->findChild<T*>(name);
        // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void. A
        // wrong name is therefore reported here, but the caller still receives the null pointer.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* threshold() const { return child<QLineEdit>("myLedtToolMaintenanceSubCounter"); }

    // Types a text into a line edit and leaves it, as a user does.
    void typeAndLeave(QLineEdit* edit, const QString& text)
    {
        // Focus events reach only widgets of the active window, so without this line leaving the
        // field would not count as the end of an edit.
        QApplication::setActiveWindow(page);
        edit->setFocus();
        // With the whole text selected, the first key replaces the old content; otherwise the new
        // characters would be added to it. Typing key by key also sends the input through any
        // validator, which setText would bypass.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Any other widget that takes focus would do. The button is only focused, not clicked, so
        // no comment is sent.
        child<QPushButton>("btnSetComment")->setFocus();
        QApplication::processEvents();
    }

    OvikToolMaintenanceWidget* page = nullptr;
};

// The sub-counter field shows the OK counter minus the stored sub-counter as an unsigned 32-bit
// number. Here 10 - 20 wraps to 4294967296 - 10 = 4294967286, so a negative difference shows up as
// a very large count and not as -10.
TEST_F(OvikToolMaintenanceWidgetTest, ShowsCountersWithUnsignedSubCounter)
{
    OvikTool t;
    t.Tool_type = WIFI_TYPE;
    t.Tool_firmware_version = "3.0";
    t.Tool_serial_number = "SN7";
    t.Tool_Counter = 10;
    t.Tool_Total_Counter = 30;
    t.Tool_sub_counter = 20;
    store("T2", t);
    page->onLoadConfigurationFromToolUID("T2");

    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(child<QLineEdit>("myLedtToolSerialNumber")->text(), "SN7");
    EXPECT_EQ(child<QLineEdit>("myLedtToolOkCounter")->text(), "10");
    EXPECT_EQ(child<QLineEdit>("myLedtToolCounter")->text(), "30");
    EXPECT_EQ(child<QLineEdit>("myLedtToolSubCounter")->text(), "4294967286");
    EXPECT_TRUE(stack.count() == 0 && pushed.isEmpty()) << "showing a tool saves nothing";
}

TEST_F(OvikToolMaintenanceWidgetTest, RowsFollowWifiFeaturesAndPlatform)
{
    struct Case
    {
        const char* type;
        const char* firmware;
        const char* platform;
        bool maintenance;
        bool commentRows;
    };
    const Case cases[] = {
        {WIFI_TYPE, "3.0.1.0", "QV03", true, true},    {WIFI_TYPE, "10.0", "QV03", true, true},
        {WIFI_TYPE, "3.0.1.0", "TK29", true, false},   {WIFI_TYPE, "2.9.0.0", "QV03", false, false},
        {PLAIN_TYPE, "3.0.1.0", "QV03", false, false},
    };
    int i = 0;
    for (const Case& c : cases)
    {
        OvikTool t;
        t.Tool_type = c.type;
        t.Tool_firmware_version = c.firmware;
        t.Tool_platform_revision = c.platform;
        const QString id = "C" + QString::number(i++);
        store(id, t);
        page->onLoadConfigurationFromToolUID(id);
        // isVisibleTo asks whether the widget would show if the page did, so the result does not
        // depend on the state of the window itself.
        EXPECT_EQ(child<QWidget>("gbxToolMaintenance")->isVisibleTo(page), c.maintenance)
            << c.type << c.firmware;
        EXPECT_EQ(child<QWidget>("myLedtToolComment")->isVisibleTo(page), c.commentRows)
            << c.type << c.platform;
        EXPECT_EQ(child<QWidget>("btnResetSubCounter")->isVisibleTo(page), c.commentRows);
        // Serial number and counter stay visible in every case, including the model without Wi-Fi.
        EXPECT_TRUE(child<QWidget>("myLedtToolSerialNumber")->isVisibleTo(page));
        EXPECT_TRUE(child<QWidget>("myLedtToolCounter")->isVisibleTo(page));
    }
}

TEST_F(OvikToolMaintenanceWidgetTest, ThresholdBoundFollowsMaximumTorque)
{
    // The built-in models first: an addition to an empty catalogue would keep them out.
    ToolModelCatalogue::fill();
    ToolModelCatalogue::addModel("OVK-T 29.9", "9519999999", 29.9f, false, 990);
    // The bound halves between 29.9 and 30 N.m: the added model just below gets 500000, the 30 N.m
    // model gets 250000. A change to the comparison or to the rounding of the torque would show
    // here.
    page->updateMaxCycle("OVK-T 29.9");
    EXPECT_EQ(page->maxCycle(), 500000);
    page->updateMaxCycle(WIFI_TYPE);
    EXPECT_EQ(page->maxCycle(), 250000);

    // An unknown type keeps the bound and shows no number.
    page->updateMaxCycle("NO SUCH MODEL");
    // 250000 is left over from the call for WIFI_TYPE, not worked out for the unknown type. The
    // order of the calls matters: straight after the 29.9 N.m model the kept bound would be
    // 500000.
    EXPECT_EQ(page->maxCycle(), 250000);
    EXPECT_EQ(threshold()->text(), "--");
    // The validator has to go along with the number, as "--" is no entry that a numeric range
    // could accept.
    EXPECT_EQ(threshold()->validator(), nullptr);
}

TEST_F(OvikToolMaintenanceWidgetTest, ThresholdEditIsStoredAndUndone)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    ASSERT_EQ(threshold()->text(), "12000");
    ASSERT_TRUE(threshold()->isEnabled());

    // Leaving the field makes exactly one command; the digits 1, 12 and 123 passed through on the
    // way make none.
    typeAndLeave(threshold(), "1234");
    ASSERT_EQ(pushed, QStringList{"Tool T1 : Configuration changed"});
    EXPECT_EQ(stored().Tool_maintenance_subcounter, 1234u);

    undo();
    // Undo has to bring back all three copies. If the tool in memory kept 1234, the next edit of
    // another field would write that value to the row again.
    EXPECT_EQ(stored().Tool_maintenance_subcounter, 12000u);
    EXPECT_EQ(threshold()->text(), "12000");
    EXPECT_EQ(tool.Tool_maintenance_subcounter, 12000u);
}

// A reset does not write zero. It copies the OK counter, 1500, into the stored sub-counter, so
// that the difference the page shows starts again from 0, and it sends the same 1500 to the tool.
TEST_F(OvikToolMaintenanceWidgetTest, ResetSubCounterStoresAndSendsTheOkCounter)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    QSignalSpy partial(page, &OvikToolMaintenanceWidget::sg_updatePartial);

    QTest::mouseClick(child<QPushButton>("btnResetSubCounter"), Qt::LeftButton);

    ASSERT_EQ(partial.count(), 1);
    EXPECT_EQ(partial.at(0).at(0).value<Enum_TransferType>(), TRANSFER_RESET_SUB_COUNTER);
    EXPECT_EQ(partial.at(0).at(1).toUInt(), 1500u);
    const OvikTool row = stored();
    EXPECT_EQ(row.Tool_sub_counter, 1500u);
    EXPECT_EQ(row.Tool_reset_date, QDate::currentDate());
    // Redraws the fields from the tool in memory: 1500 - 1500 gives the 0 expected below.
    page->displayConfiguration();
    EXPECT_EQ(child<QLineEdit>("myLedtToolSubCounter")->text(), "0");
}

// The payload has a fixed length of 49 bytes: 40 for the text, one NUL and 8 for the date. A full
// comment of 40 characters still gets its NUL, and an empty one is filled with 41 NULs, so the
// date starts at offset 41 in both cases.
TEST_F(OvikToolMaintenanceWidgetTest, CommentIsSentPaddedToTheCommentArea)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    QSignalSpy partial(page, &OvikToolMaintenanceWidget::sg_updatePartial);
    QLineEdit* comment = child<QLineEdit>("myLedtToolComment");

    const QString forty(40, QChar('c'));
    comment->setText(forty);
    QTest::mouseClick(child<QPushButton>("btnSetComment"), Qt::LeftButton);
    comment->setText(QString());
    QTest::mouseClick(child<QPushButton>("btnSetComment"), Qt::LeftButton);

    ASSERT_EQ(partial.count(), 2);
    // The field and its NUL, then the date the page shows.
    const QByteArray date = child<QDateEdit>("dEdtToolCommentDate")->date().toString("dd/MM/yy").toLatin1();
    // Eight characters, as in 10/03/24. A format with a four-digit year would lengthen the
    // payload.
    ASSERT_EQ(date.size(), 8);
    EXPECT_EQ(partial.at(0).at(0).value<Enum_TransferType>(), TRANSFER_COMMENT);
    EXPECT_EQ(partial.at(0).at(1).toByteArray(), forty.toLatin1() + QByteArray(1, '\0') + date);
    EXPECT_EQ(partial.at(1).at(1).toByteArray(), QByteArray(41, '\0') + date);
}

TEST_F(OvikToolMaintenanceWidgetTest, LeavingTheCommentStoresItWithTodaysDate)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    // One command covers both the text and its date, so a single undo takes back the two together.
    typeAndLeave(child<QLineEdit>("myLedtToolComment"), "gear box checked");
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(stored().Tool_comment_text, "gear box checked");
    EXPECT_EQ(tool.Tool_comment_date, QDate::currentDate());
    EXPECT_EQ(child<QDateEdit>("dEdtToolCommentDate")->date(), QDate::currentDate());
}

// Switching the alert off does more than clear one flag. The counter trigger is checked, its
// threshold goes from 777 to 250000, the bound for this model, and the date trigger loses its
// check mark and its date. All the trigger widgets are then disabled.
TEST_F(OvikToolMaintenanceWidgetTest, AlertOffForcesTheCounterTriggerAndClearsTheDate)
{
    OvikTool t;
    t.Tool_type = WIFI_TYPE;
    t.Tool_firmware_version = "3.1.0.0";
    t.Tool_maintenance_alert = true;
    t.Tool_maintenance_next_date_checked = true;
    t.Tool_maintenance_next_date = QDate(2031, 1, 15);
    t.Tool_maintenance_sub_counter_checked = false;
    t.Tool_maintenance_subcounter = 777;
    store("T3", t);
    page->onLoadConfigurationFromToolUID("T3");
    ASSERT_EQ(child<QDateEdit>("dEdtToolNextMaintenanceDate")->date(), QDate(2031, 1, 15));
    // Makes sure the widgets start out enabled, so that the disabled state checked after the click
    // is really its effect.
    ASSERT_TRUE(child<QPushButton>("btnSetAlertTrigger")->isEnabled());

    click(child<QRadioButton>("rbMaintenanceAlertOff"));

    EXPECT_TRUE(child<QCheckBox>("cbxMaintenanceSubCounter")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("cbxNextMaintenanceDate")->isChecked());
    for (const char* name :
         {"cbxMaintenanceSubCounter", "cbxNextMaintenanceDate", "dEdtToolNextMaintenanceDate",
          "myLedtToolMaintenanceSubCounter", "btnSetAlertTrigger"})
    {
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    }
    const OvikTool row = stored("T3");
    EXPECT_FALSE(row.Tool_maintenance_alert);
    EXPECT_TRUE(row.Tool_maintenance_sub_counter_checked);
    EXPECT_EQ(row.Tool_maintenance_subcounter, 250000u);
    EXPECT_FALSE(row.Tool_maintenance_next_date_checked);
    EXPECT_TRUE(row.Tool_maintenance_next_date.isNull()) << "a cleared trigger keeps no date";
}

// Checking the box proposes the reset date plus one year, 10 March 2024 becoming 10 March 2025,
// and stores it at once. Unchecking stores a null date while the edit goes back to today, so the
// date on screen is then not the stored one. Each click is one command.
TEST_F(OvikToolMaintenanceWidgetTest, DateTriggerProposesResetDatePlusOneYear)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    QCheckBox* box = child<QCheckBox>("cbxNextMaintenanceDate");

    click(box);
    EXPECT_EQ(child<QDateEdit>("dEdtToolNextMaintenanceDate")->date(), QDate(2025, 3, 10));
    EXPECT_EQ(stored().Tool_maintenance_next_date, QDate(2025, 3, 10));

    click(box);
    EXPECT_EQ(child<QDateEdit>("dEdtToolNextMaintenanceDate")->date(), QDate::currentDate());
    EXPECT_TRUE(stored().Tool_maintenance_next_date.isNull());
    EXPECT_EQ(pushed.size(), 2);
}

TEST_F(OvikToolMaintenanceWidgetTest, DatesAreShownCorrected)
{
    OvikTool t;
    t.Tool_type = WIFI_TYPE;
    t.Tool_firmware_version = "3.1.0.0";
    t.Tool_reset_date = QDate::currentDate().addDays(20);
    t.Tool_comment_date = QDate::currentDate().addYears(2);
    t.Tool_maintenance_alert = true;
    t.Tool_maintenance_next_date_checked = true;
    t.Tool_maintenance_next_date = QDate(1999, 3, 1);
    store("T4", t);
    page->onLoadConfigurationFromToolUID("T4");
    // The dates the page only shows are shown as stored, in the future too.
    EXPECT_EQ(child<QDateEdit>("dEdtToolResetDate")->date(), QDate::currentDate().addDays(20));
    EXPECT_EQ(child<QDateEdit>("dEdtToolCommentDate")->date(), QDate::currentDate().addYears(2));
    // A next date in the last century is shown a hundred years later: 1 March 1999 becomes 1 March
    // 2099. The year decides this and not the fact that the date has passed, as the 2020 date
    // below shows.
    EXPECT_EQ(child<QDateEdit>("dEdtToolNextMaintenanceDate")->date(), QDate(2099, 3, 1));

    t.Tool_maintenance_next_date = QDate(2020, 6, 1);
    // Written to the database directly, behind the page's back, so the page has to be loaded again
    // before it can show the new date.
    ASSERT_TRUE(db()->updateTool("T4", documentOf(t)));
    page->onLoadConfigurationFromToolUID("T4");
    EXPECT_EQ(child<QDateEdit>("dEdtToolNextMaintenanceDate")->date(), QDate(2020, 6, 1))
        << "a past date stays";
}

// The entry and the tool hold no reset date and no comment date: the page says "none"
// for both, and saves none; a comment sent without a date is dated today.
TEST_F(OvikToolMaintenanceWidgetTest, DatesNeverStoredShowNone)
{
    OvikTool t;
    t.Tool_type = WIFI_TYPE;
    t.Tool_firmware_version = "3.1.0.0";
    t.Tool_maintenance_alert = true;
    store("T5", t);
    // The size has to be fixed before the position check below, which demands that both date
    // fields lie wholly inside the page at these dimensions.
    page->resize(1180, 560);
    page->onLoadConfigurationFromToolUID("T5");
    for (const char* name : {"dEdtToolResetDate", "dEdtToolCommentDate"})
    {
        auto* pDate = child<QDateEdit>(name);
        EXPECT_TRUE(pDate->isVisibleTo(page)) << name;
        EXPECT_FALSE(pDate->isEnabled()) << name;
        EXPECT_EQ(pDate->text(), "DCT_MOT_NO_DATE_STORED") << name;
        EXPECT_TRUE(page->rect().contains(QRect(pDate->mapTo(page, QPoint()), pDate->size()))) << name;
    }
    // A save with nothing edited is the risky moment: if the page read the date fields back, the
    // placeholder behind the "none" text would be stored as a real date.
    page->saveConfiguration();
    EXPECT_TRUE(stored("T5").Tool_reset_date.isNull());
    EXPECT_TRUE(stored("T5").Tool_comment_date.isNull());

    QSignalSpy partial(page, &OvikToolMaintenanceWidget::sg_updatePartial);
    child<QLineEdit>("myLedtToolComment")->setText("checked");
    QTest::mouseClick(child<QPushButton>("btnSetComment"), Qt::LeftButton);
    ASSERT_EQ(partial.count(), 1);
    EXPECT_TRUE(partial.at(0).at(1).toByteArray().endsWith(QDate::currentDate().toString("dd/MM/yy").toLatin1()));
    // Sending the comment also dates it on the page, so the field leaves its "none" state.
    EXPECT_EQ(child<QDateEdit>("dEdtToolCommentDate")->date(), QDate::currentDate());

    // The date trigger proposes a year from today, not from the "none" of the reset date.
    click(child<QCheckBox>("cbxNextMaintenanceDate"));
    EXPECT_EQ(child<QDateEdit>("dEdtToolNextMaintenanceDate")->date(), QDate::currentDate().addYears(1));
}

// Tool A has both triggers off and tool B has both on, so loading B after A flips the check boxes
// by program. Those changes must not be taken for clicks: otherwise the page would propose its own
// threshold and date over 4321 and 2 February 2030, or push a command.
TEST_F(OvikToolMaintenanceWidgetTest, SecondToolShowsItsOwnStoredTriggers)
{
    OvikTool a;
    a.Tool_type = WIFI_TYPE;
    a.Tool_firmware_version = "3.1.0.0";
    a.Tool_maintenance_alert = true;
    a.Tool_maintenance_sub_counter_checked = false;
    a.Tool_maintenance_next_date_checked = false;
    store("A", a);
    OvikTool b;
    b.Tool_type = WIFI_TYPE;
    b.Tool_firmware_version = "3.1.0.0";
    b.Tool_maintenance_alert = true;
    b.Tool_maintenance_sub_counter_checked = true;
    b.Tool_maintenance_subcounter = 4321;
    b.Tool_maintenance_next_date_checked = true;
    b.Tool_maintenance_next_date = QDate(2030, 2, 2);
    store("B", b);

    page->onLoadConfigurationFromToolUID("A");
    page->onLoadConfigurationFromToolUID("B");
    EXPECT_EQ(threshold()->text(), "4321");
    EXPECT_EQ(child<QDateEdit>("dEdtToolNextMaintenanceDate")->date(), QDate(2030, 2, 2));
    EXPECT_EQ(tool.Tool_maintenance_subcounter, 4321u);
    EXPECT_TRUE(pushed.isEmpty());
}

// The settings travel as one list whose order is part of the contract with the receiver: the alert
// flag comes first, the date trigger's flag second, the counter trigger's flag fourth and the
// threshold last.
TEST_F(OvikToolMaintenanceWidgetTest, AlertTriggerSendsTheFiveSettings)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    QSignalSpy partial(page, &OvikToolMaintenanceWidget::sg_updatePartial);
    QTest::mouseClick(child<QPushButton>("btnSetAlertTrigger"), Qt::LeftButton);
    ASSERT_EQ(partial.count(), 1);
    EXPECT_EQ(partial.at(0).at(0).value<Enum_TransferType>(), TRANSFER_MAINTENANCE_ALERT);
    const QVariantList list = partial.at(0).at(1).toList();
    ASSERT_EQ(list.size(), 5);
    EXPECT_TRUE(list.at(0).toBool());
    EXPECT_FALSE(list.at(1).toBool());
    EXPECT_TRUE(list.at(3).toBool());
    EXPECT_EQ(list.at(4).toUInt(), 12000u);
    EXPECT_TRUE(pushed.isEmpty()) << "the alert trigger saves nothing";
}

TEST_F(OvikToolMaintenanceWidgetTest, UnreadableDocumentIsNotLoadedAndNothingIsOverwritten)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    // Cut off in the middle of a tag, so parsing fails. It is put in through the database because
    // the fixture's store() takes an OvikTool and would write a well-formed document.
    ASSERT_TRUE(db()->addToolID("BAD", "<Configuration><Tool_configuration"));
    QSignalSpy error(page, &OvikToolMaintenanceWidget::sg_DisplayInfoError);
    QSignalSpy log(page, &OvikToolMaintenanceWidget::sg_displayInfoLog);

    page->onLoadConfigurationFromToolUID("BAD");

    EXPECT_FALSE(page->isEnabled());
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(1).toInt(), 3);
    EXPECT_TRUE(log.count() >= 1 && log.last().at(0).toString() == "Can't load tool BAD");
    // The document must be parsed before the shared tool is touched; a load that cleared the tool
    // first would lose T1 here.
    EXPECT_EQ(tool.Tool_identifier, "T1") << "the shown tool is kept";
    EXPECT_EQ(documentsOf(file()).value("BAD"), "<Configuration><Tool_configuration");
    EXPECT_TRUE(pushed.isEmpty());
    // A change of rights normally enables the page again, so the page has to remember that its
    // last load failed as well as asking for the right.
    emit LocalAccessLevel::Instance()->sg_accessLevelRightsChange();
    EXPECT_FALSE(page->isEnabled()) << "the rights enable no page whose load failed";
}

TEST_F(OvikToolMaintenanceWidgetTest, ToolReadIsOneCommandAndReloads)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    // The slot answers through the reference bResult, so it has to run before the emit returns. A
    // lambda connected without a context object is called directly, which gives that; a queued
    // call would come too late.
    QObject::connect(page, &OvikToolMaintenanceWidget::sg_appendUndo,
                     [this](CmdUndoBase* cmd, bool& bResult) { bResult = stack.appendUndo(cmd); });
    QSignalSpy log(page, &OvikToolMaintenanceWidget::sg_displayInfoLog);

    OvikTool read;
    read.Tool_type = WIFI_TYPE;
    read.Tool_firmware_version = "3.1.0.0";
    read.Tool_identifier = "T1";
    read.Tool_Counter = 9000;
    // Stands for a document read from the tool itself. It replaces the whole row in one command,
    // so the undo below brings back the OK counter of 1500 in the row and on the page together.
    page->onToolRead("T1", documentOf(read));

    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.text(0), "Tool T1 : Configuration changed");
    EXPECT_EQ(log.at(0).at(0).toString(), "OvikToolMaintenanceWidget::onToolRead : OK");
    EXPECT_EQ(child<QLineEdit>("myLedtToolOkCounter")->text(), "9000");

    undo();
    EXPECT_EQ(stored().Tool_Counter, 1500u);
    EXPECT_EQ(child<QLineEdit>("myLedtToolOkCounter")->text(), "1500");
}

// An empty identifier means no tool is selected. The shared tool is reset too, so the counters of
// T1 cannot be shown or saved under another selection.
TEST_F(OvikToolMaintenanceWidgetTest, EmptyIdentifierResetsAndDisables)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    page->onLoadConfigurationFromToolUID("");
    EXPECT_FALSE(page->isEnabled());
    EXPECT_EQ(tool.Tool_Counter, 0u);
    EXPECT_EQ(child<QLineEdit>("myLedtToolOkCounter")->text(), "0");
}
} // namespace

namespace
{
// A right the current user does not hold: identifiers beyond the known functions are
// never granted while the access manager is on.
class LockedRight
{
public:
    LockedRight() { OvikToolMaintenanceWidget::setToolAccessoryRight(99); }
    ~LockedRight() { OvikToolMaintenanceWidget::setToolAccessoryRight(8); }
};

TEST_F(OvikToolMaintenanceWidgetTest, LockedRightDisablesThePageAndRefusesItsActions)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    ASSERT_TRUE(page->isEnabled());
    QSignalSpy partial(page, &OvikToolMaintenanceWidget::sg_updatePartial);
    {
        LockedRight locked;
        emit LocalAccessLevel::Instance()->sg_accessLevelRightsChange();
        EXPECT_FALSE(page->isEnabled());
        EXPECT_FALSE(page->isAccessEnabled());

        // An action reached while the right is locked does nothing.
        QMetaObject::invokeMethod(page, "resetSubCounter");
        QMetaObject::invokeMethod(page, "setComment");
        page->saveConfiguration();
        EXPECT_EQ(partial.count(), 0);
        EXPECT_TRUE(pushed.isEmpty());
        EXPECT_EQ(stored().Tool_sub_counter, 500u);

        // Loading normally enables the page, so the load has to ask for the right as well.
        page->onLoadConfigurationFromToolUID("T1");
        EXPECT_FALSE(page->isEnabled()) << "a load does not lift the lock";
    }
    // The closing brace above has restored the right, but the page looks at it again only when
    // told.
    emit LocalAccessLevel::Instance()->sg_accessLevelRightsChange();
    EXPECT_TRUE(page->isEnabled());

    // Without a tool, a change of the rights enables nothing.
    page->onLoadConfigurationFromToolUID("");
    emit LocalAccessLevel::Instance()->sg_accessLevelRightsChange();
    EXPECT_FALSE(page->isEnabled());
}
} // namespace

namespace
{
TEST_F(OvikToolMaintenanceWidgetTest, CounterTriggerBeforeAnyKnownTypeTakesTheLowerBound)
{
    OvikTool t;
    t.Tool_type = "NO SUCH MODEL";
    t.Tool_maintenance_alert = true;
    t.Tool_maintenance_sub_counter_checked = false;
    store("U1", t);
    page->onLoadConfigurationFromToolUID("U1");
    ASSERT_EQ(threshold()->text(), "--");

    // No model has set a bound on this new page, so the trigger falls back to 250000, the lower of
    // the two bounds, and replaces the "--" with a number that can be stored.
    click(child<QCheckBox>("cbxMaintenanceSubCounter"));
    EXPECT_EQ(threshold()->text(), "250000");
    EXPECT_EQ(stored("U1").Tool_maintenance_subcounter, 250000u);
}

TEST_F(OvikToolMaintenanceWidgetTest, NextDateFieldTellsItsRuleOnFocus)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    // The date field can take focus only when enabled, and the trigger has to be on for that. The
    // click comes before the spies so that nothing it causes is counted.
    click(child<QCheckBox>("cbxNextMaintenanceDate"));
    QSignalSpy info(page, &OvikToolMaintenanceWidget::sg_DisplayInfo);
    QSignalSpy hide(page, &OvikToolMaintenanceWidget::sg_HideInfo);
    QApplication::setActiveWindow(page);
    child<QDateEdit>("dEdtToolNextMaintenanceDate")->setFocus();
    // Moving the focus away is what should hide the message, hence one hide for one display.
    child<QPushButton>("btnSetAlertTrigger")->setFocus();
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0).at(0).toString(), "DCT_MOT_DATE_SUPERIOR_OR_EQUALS_TODAY");
    EXPECT_EQ(info.at(0).at(1).toInt(), 1);
    EXPECT_EQ(hide.count(), 1);
}
} // namespace

namespace
{
// A tool whose stored values the page shows corrected or not at all: a next date with
// the date trigger off (the edit shows today), no reset date (today), a comment date
// after today (today).
OvikTool correctedTool()
{
    OvikTool t;
    t.Tool_type = WIFI_TYPE;
    t.Tool_firmware_version = "3.1.0.0";
    t.Tool_serial_number = "SN42";
    t.Tool_comment_text = "old";
    t.Tool_comment_date = QDate::currentDate().addYears(3);
    t.Tool_maintenance_alert = true;
    t.Tool_maintenance_next_date_checked = false;
    t.Tool_maintenance_next_date = QDate(2025, 1, 1);
    t.Tool_maintenance_sub_counter_checked = true;
    t.Tool_maintenance_subcounter = 12000;
    return t;
}

TEST_F(OvikToolMaintenanceWidgetTest, AnEditOfOneFieldChangesThatFieldAlone)
{
    struct Case
    {
        const char* name;
        std::function<void()> edit;
        std::function<void(OvikTool&)> change;
    };
    // The two button cases have an empty change on purpose: sending the comment or the alert
    // settings must leave the stored document as it was, including the comment date three years
    // ahead.
    const Case cases[] = {
        {"comment", [this] { typeAndLeave(child<QLineEdit>("myLedtToolComment"), "gear box checked"); },
         [](OvikTool& t)
         {
             // The changed comment is dated today in the same save.
             t.Tool_comment_text = "gear box checked";
             t.Tool_comment_date = QDate::currentDate();
         }},
        {"threshold", [this] { typeAndLeave(threshold(), "3000"); },
         [](OvikTool& t) { t.Tool_maintenance_subcounter = 3000; }},
        {"set comment", [this] { child<QPushButton>("btnSetComment")->click(); }, [](OvikTool&) {}},
        {"set alert trigger", [this] { child<QPushButton>("btnSetAlertTrigger")->click(); },
         [](OvikTool&) {}},
    };
    int i = 0;
    for (const Case& c : cases)
    {
        const QString id = QString("C%1").arg(++i);
        OvikTool before = correctedTool();
        store(id, before);
        page->onLoadConfigurationFromToolUID(id);
        // The fields off or only shown give the dates the tool keeps.
        ASSERT_EQ(child<QDateEdit>("dEdtToolNextMaintenanceDate")->date(), QDate(2025, 1, 1)) << c.name;
        ASSERT_EQ(child<QDateEdit>("dEdtToolCommentDate")->date(), QDate::currentDate().addYears(3)) << c.name;
        c.edit();
        // Built afresh and not taken from the page, then given the row's identifier and the one
        // expected change. Comparing whole documents catches any other field that the edit
        // altered, not just those named in the case.
        OvikTool expected = correctedTool();
        expected.Tool_identifier = id;
        c.change(expected);
        OvikTool after = stored(id);
        EXPECT_EQ(unstampedDocumentOf(after), unstampedDocumentOf(expected)) << c.name;
    }
}

// The second save has to start from the values left by the reset. If it went back to those read at
// load time, the date would return to 10 March 2024 and the sub-counter to 500.
TEST_F(OvikToolMaintenanceWidgetTest, AResetSubCounterDateIsNotTakenBackByTheNextEdit)
{
    storeAlertTool();
    page->onLoadConfigurationFromToolUID("T1");
    child<QPushButton>("btnResetSubCounter")->click();
    ASSERT_EQ(stored().Tool_reset_date, QDate::currentDate());
    typeAndLeave(threshold(), "3000");
    EXPECT_EQ(stored().Tool_maintenance_subcounter, 3000u);
    EXPECT_EQ(stored().Tool_reset_date, QDate::currentDate());
    EXPECT_EQ(stored().Tool_sub_counter, 1500u);
}
// With no next maintenance date stored the field shows today: today typed or picked is
// stored; undo gives back no date, redo today, each shown as stored, and a later edit
// elsewhere keeps the date's bytes.
TEST_F(OvikToolMaintenanceWidgetTest, ANextDateTheUserEntersIsStoredEvenWhenTheFieldShowedIt)
{
    QDateEdit* next = child<QDateEdit>("dEdtToolNextMaintenanceDate");
    auto typeShown = [&]
    {
        // The text is taken from the field, so the keys match its display format whatever that is.
        // Typing the same date leaves the value as it was, and QDateEdit reports only changed
        // dates, so the page needs another way to notice the entry.
        const QString sShown = next->text();
        next->setFocus();
        next->selectAll();
        QTest::keyClicks(next, sShown);
        QTest::keyClick(next, Qt::Key_Return);
    };
    auto pickShown = [&] { pickShownDateInCalendar(next); };
    const struct
    {
        const char* pcName;
        std::function<void()> enter;
    } cases[] = {{"typed", typeShown}, {"picked", pickShown}};
    const QDate today = QDate::currentDate();
    int i = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        const QString id = QString("N%1").arg(++i);
        storeAlertTool(id);
        OvikTool t = stored(id);
        t.Tool_maintenance_next_date_checked = true;
        // Trigger on but date null: the one state in which the field shows today while the tool
        // holds nothing.
        t.Tool_maintenance_next_date = QDate();
        ASSERT_TRUE(db()->updateTool(id, documentOf(t)));
        const QString before = documentsOf(file()).value(id);
        page->onLoadConfigurationFromToolUID(id);
        ASSERT_TRUE(next->isEnabled());
        ASSERT_EQ(next->date(), today);
        // Starts the count at zero, so that iDone below holds only the commands made by this
        // entry.
        stack.clear();
        QApplication::setActiveWindow(page);
        c.enter();
        EXPECT_EQ(stored(id).Tool_maintenance_next_date, today);
        ASSERT_GE(stack.count(), 1);
        // Entering a date may take more than one command, so the number is measured and the same
        // number is undone and redone.
        const int iDone = stack.count();

        for (int k = 0; k < iDone; ++k)
        {
            undo();
        }
        EXPECT_EQ(documentsOf(file()).value(id).toStdString(), before.toStdString());
        // The tool goes back to no date although the field still reads today; the field alone
        // cannot tell the two states apart.
        EXPECT_EQ(tool.Tool_maintenance_next_date, QDate());
        EXPECT_EQ(next->date(), today);
        for (int k = 0; k < iDone; ++k)
        {
            redo();
        }
        EXPECT_EQ(stored(id).Tool_maintenance_next_date, today);
        EXPECT_EQ(tool.Tool_maintenance_next_date, today);
        EXPECT_EQ(next->date(), today);
        for (int k = 0; k < iDone; ++k)
        {
            undo();
        }

        // Shown again as stored: an edit of another field keeps the date.
        typeAndLeave(threshold(), "3000");
        // Parsed from the bytes saved before the entry, so its next date is null. Only the
        // threshold may differ: a save that read the date field would write today here and fail
        // the comparison.
        OvikTool kept;
        ASSERT_TRUE(kept.unserialize(before));
        kept.Tool_maintenance_subcounter = 3000;
        OvikTool after = stored(id);
        EXPECT_EQ(unstampedDocumentOf(after), unstampedDocumentOf(kept));
        stack.clear();
    }
}
} // namespace
