/*
 * Drives the OvikPSetWidget page with keys and clicks and checks three places: the widgets, the
 * OvikTool in memory and the document stored in the database. storeTool writes a row and load
 * makes the page read it. An edit makes the page emit sg_configurationUpdated, whereupon
 * FrameStandIn serializes the tool into an undo command, and appending that command updates the
 * row. After an undo or redo the tests call updateAfterUndo or updateAfterRedo on the command to
 * bring the page in line with the row. The host and the two settings readers are global overrides,
 * set and cleared by the fixture.
 */
#include "OvikPSetWidget.h"
#include "../Ovik_Tool/ToolHostFixture.h"
#include "ComboBoxUtils.h"
#include "DatabaseFixture.h"
#include "OvikTool.h"
#include "OvikToolHost.h"
#include "OvikUndoStack.h"
#include "ToolSettings.h"
#include "ToolTypeLoader.h"
#include "myLineEdit.h"
#include "myRadioButton.h"
#include "mySpinBox.h"

#include "../widgets/QtPrinters.h"

#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>
#include <tuple>

namespace
{
// Stands in for the main window: the signals the page and the tool connect to.
class FakeMainWindow : public QObject
{
    Q_OBJECT
signals:
    // This signal and sg_DisplayInfo differ only in the case of one letter, yet they are separate:
    // a connection to one hears nothing of the other.
    void sg_displayInfo(QString sText, int iDisplayInfoType);
    void sg_hideInfo();
    void sg_DisplayInfo(QString sMsg, int iDisplayInfoType);
    void sg_DisplayInfoError(QString sMsg, int iDisplayInfoType);
    void sg_DisplayInfoWarning(QString sText, int iDisplayInfoType);
    void sg_HideInfoWarning();
};

// Gives a tool the form of a stored row: the same document type, root element and indentation.
// Tests compare this text directly with what documentsOf returns, so a change to any of the three
// would break them without any value being different.
QString documentOf(OvikTool& tool)
{
    QDomDocument doc("Tool_Configuration_Doc");
    QDomElement root = doc.createElement("Configuration");
    doc.appendChild(root);
    EXPECT_TRUE(tool.serialize(root, doc));
    return doc.toString(1);
}

// Stands in for the configuration frame: each change of the page becomes a modify
// command named after the page, so an undo reloads it.
class FrameStandIn : public QObject
{
    Q_OBJECT
public:
    // Both pointers are borrowed. The fixture has to keep the tool and the stack alive for as long
    // as the page can emit.
    FrameStandIn(OvikTool* pTool, OvikUndoStack* pStack) : m_pTool(pTool), m_pStack(pStack) {}
    int updates = 0;
public slots:
    void onConfigurationUpdated(QString sObjectName)
    {
        // Counted before the command is built, so the number covers each signal from the page,
        // whatever the stack does with the command.
        ++updates;
        auto* cmd = new CmdUndoOvikConfigModifyTool(sObjectName);
        // The document is taken after the edit has reached the tool, so the command carries the
        // new state.
        cmd->setValue(m_pTool->Tool_identifier, documentOf(*m_pTool));
        cmd->setText("Tool " + m_pTool->Tool_identifier + " : Configuration changed");
        m_pStack->appendUndo(cmd);
    }
    // The result goes back through a reference, which works only with a direct connection: the
    // page reads bResult as soon as its emit returns.
    void onAppendUndo(CmdUndoBase* cmd, bool& bResult) { bResult = m_pStack->appendUndo(cmd); }

private:
    OvikTool* m_pTool;
    OvikUndoStack* m_pStack;
};

// Answers the texts it is given, in every context.
class MapTranslator : public QTranslator
{
public:
    explicit MapTranslator(QMap<QByteArray, QString> texts) : m_texts(std::move(texts)) {}
    // A QTranslator without a loaded file calls itself empty, and installing an empty one
    // announces no language change. Returning false makes the installation count.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A text missing from the map gives a null string, on which Qt falls back to the source
        // text. That is why untranslated keys show up as they are in some expectations.
        return m_texts.value(QByteArray(sourceText));
    }

private:
    QMap<QByteArray, QString> m_texts;
};

// Each name serves twice, as the file name addToolType writes and as the Tool_type of a stored
// tool, and the speed limits are found through that match. The page treats the models differently:
// with firmware 3.1.0 the first is offered three speeds, the second two and the third one, while
// the fourth gets half the range for its second and third speeds.
const char* const kWifiType = "OVK-S 8-W - 95 100 134 81";
const char* const kPlainType = "OVK-S 8 - 95 100 031 11";
const char* const kKztType = "OVK-KZT 6 - 95 100 924 04";
const char* const kHalfSpeedType = "OVK-A 30 - 95 100 654 05";

class OvikPSetWidgetTest : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // The folder has to exist before addToolType writes its files there.
        QDir(m_dir.path()).mkpath("toolconfig");
        addToolType(kWifiType, 1200, 100);
        addToolType(kPlainType, 1200, 100);
        addToolType(kKztType, 1200, 100);
        addToolType(kHalfSpeedType, 1551, 100);
        m_host.m_pWindow = &window;
        OvikToolHost::setOverride(&m_host);
        // The lambda reads the member at each call, so a test can switch devMode after SetUp and
        // build a new page.
        OvikPSetWidget::setDevModeReader([this] { return devMode; });
        OvikPSetWidget::setRehitPreventionReader([] { return 300; });
        // QUndoStack accepts a limit only while it is empty, so it is set before the first
        // command.
        stack.setUndoLimit(10);
    }
    void TearDown() override
    {
        // The page goes first because it uses the tool and emits to the frame, and the frame
        // points to the tool. The overrides are cleared only after that, so the page never
        // outlives the host and the readers it was built with.
        page.reset();
        frame.reset();
        tool.reset();
        OvikPSetWidget::setDevModeReader(nullptr);
        OvikPSetWidget::setRehitPreventionReader(nullptr);
        OvikToolHost::setOverride(nullptr);
        DatabaseFixture::TearDown();
    }

    void addToolType(const QString& name, unsigned maxSpeed, unsigned minSpeed)
    {
        // The tool file holds its numbers in hexadecimal: 1200 is written as 4B0, 1551 as 60F, 100
        // as 64 and the acceleration time of 250 ms as FA.
        auto hex = [](unsigned v) { return QString::number(v, 16).toUpper(); };
        QString text = QString("[trame2]\nMaximum tool speed=%1\n[trame3]\nAcceleration time=%2\n"
                               "Startup speed=3C\n[trame4]\nMinimum tool speed=%3\n")
                           .arg(hex(maxSpeed), hex(250), hex(minSpeed));
        BasicCrypt crypt = ToolSettings::makeCrypt();
        crypt.writeCryptFile(m_dir.path() + "/toolconfig/" + name + ".acf", text);
        // A fatal assertion in a helper leaves only the helper; the calling test is marked as
        // failed but runs on.
        ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
        // The folder is read again after each file, so the loader knows the types added so far.
        m_host.m_loader.loadToolListFromPath(m_dir.path() + "/toolconfig");
    }

    // A stored tool of the Wi-Fi model with three speeds unless the caller changes it.
    void storeTool(const QString& id, const std::function<void(OvikTool&)>& change = {})
    {
        OvikTool stored;
        stored.Tool_identifier = id;
        stored.Tool_type = kWifiType;
        stored.Tool_firmware_version = "3.1.0";
        stored.Number_speed_enable = 3;
        stored.First_speed_value = 600;
        stored.Second_speed_value = 300;
        stored.Third_speed_value = 200;
        stored.Loosening_end_tightening_value = 90;
        // The caller's change runs last and can therefore override any of the values above.
        // Calling an empty std::function would throw, hence the test.
        if (change)
        {
            change(stored);
        }
        // The row is written directly to the database and not through the stack, so a test starts
        // with no undo entries.
        ASSERT_TRUE(db()->addToolID(id, documentOf(stored)));
    }

    void makePage()
    {
        // The old page is destroyed before the tool it shows is replaced. The old frame keeps its
        // pointer for one more line, but with the page gone nothing calls it.
        page.reset();
        tool.reset(new OvikTool);
        frame.reset(new FrameStandIn(tool.get(), &stack));
        page.reset(new OvikPSetWidget(tool.get()));
        // The commands carry this name, and an undo uses it to find the page to reload.
        page->setObjectName("wdgOvikPset");
        QObject::connect(page.get(), &OvikPSetWidget::sg_configurationUpdated, frame.get(),
                         &FrameStandIn::onConfigurationUpdated);
        QObject::connect(page.get(), &OvikPSetWidget::sg_appendUndo, frame.get(),
                         &FrameStandIn::onAppendUndo);
        page->show();
        // Visibility checks need a page on screen: in Qt a child is not visible while its window
        // is hidden.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    void load(const QString& id)
    {
        // An existing page is kept, so a second load also tests the change from one tool to the
        // next. A test that needs a new page resets it or calls makePage itself.
        if (!page)
        {
            makePage();
        }
        page->onLoadConfigurationFromToolUID(id);
    }

    template <typename T> T* w(const char* name) const
    {
        // The widget belongs to the page, so the pointer goes stale when makePage builds another
        // one.
        T* found = page->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    myLineEdit* edit(const char* name) const { return w<myLineEdit>(name); }
    QComboBox* speedControl() const { return w<QComboBox>("cBxMotorControlSpeedControl"); }

    // Types into a field and leaves it, as a user does.
    void typeInto(const char* name, const QString& text)
    {
        myLineEdit* e = edit(name);
        // With the old text selected, the first key replaces it; otherwise the digits would be
        // added to the number already there.
        e->selectAll();
        QTest::keyClicks(e, text);
        // The event is sent directly because a real change of focus depends on the window system.
        // Leaving the field is what finishes the entry and makes the page store or refuse it.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }

    // Clicks a radio button on its indicator, where a click checks it.
    void click(const char* name)
    {
        myRadioButton* button = w<myRadioButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
        EXPECT_TRUE(button->isChecked()) << name;
    }

    // The stored document of a tool, read back into a tool of its own.
    std::unique_ptr<OvikTool> stored(const QString& id)
    {
        std::unique_ptr<OvikTool> t(new OvikTool);
        EXPECT_TRUE(t->unserialize(documentsOf(file()).value(id)));
        return t;
    }

    // The data of an item is the number of speeds minus one, so "0", "1", "2" stand for one, two
    // and three speeds.
    QStringList comboData() const
    {
        QStringList data;
        for (int i = 0; i < speedControl()->count(); ++i)
        {
            data << speedControl()->itemData(i).toString();
        }
        return data;
    }

    bool devMode = false;
    FakeMainWindow window;
    TestToolHost m_host;
    OvikUndoStack stack;
    // Members are destroyed in reverse order, so page, frame and tool go before the stack, the
    // host and the window that they use.
    std::unique_ptr<OvikTool> tool;
    std::unique_ptr<FrameStandIn> frame;
    std::unique_ptr<OvikPSetWidget> page;
};
} // namespace

TEST_F(OvikPSetWidgetTest, ShowsTheStoredToolAndItsPercentages)
{
    storeTool("T1",
              [](OvikTool& t)
              {
                  t.First_turn_count = 12;
                  t.Second_turn_count = 34;
                  t.Third_turn_count = 5;
                  t.Nb_turns_cross_thread_prevention_value = 4;
                  t.Cross_thread_prevention_enable = true;
              });
    makePage();
    // The page is built before the load so that the spy sees the lines the load itself writes.
    QSignalSpy lines(page.get(), &OvikPSetWidget::sg_displayInfoLog);
    load("T1");

    EXPECT_TRUE(page->isEnabled());
    // The frame, not each of its pages, tells the log dock of the load.
    for (const QList<QVariant>& line : lines)
    {
        EXPECT_NE(line.first().toString(), "Tool T1 loaded");
    }
    EXPECT_EQ(edit("myLedtToolMaxSpeed")->text(), "1200");
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_1")->text(), "600");
    // The percentage is taken of the tool's maximum: 600 of 1200 is 50 % and 300 of 1200 is 25 %.
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_1_Pc")->text(), "50 %");
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_2_Pc")->text(), "25 %");
    EXPECT_EQ(edit("myLedt_Pretightening_NbTurns")->text(), "12");
    EXPECT_EQ(edit("myLedtNbTurns_Tightening_Speed")->text(), "34");
    EXPECT_EQ(edit("myLedtNbTurnsCrossThreadPrevention")->text(), "4");
    EXPECT_TRUE(edit("myLedtNbTurnsCrossThreadPrevention")->isEnabled());
    EXPECT_EQ(w<mySpinBox>("spBxTurnAtEnd")->value(), 90);
    // The Wi-Fi model with firmware 3.1.0 is offered all three counts, and the stored count of 3
    // selects data 2.
    EXPECT_EQ(comboData(), QStringList({"0", "1", "2"}));
    EXPECT_EQ(speedControl()->currentData().toInt(), 2);
    // Showing a tool writes nothing.
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(frame->updates, 0);

    // A speed outside the range has no percentage.
    edit("mylEdt_TighteningSpeed_1")->setText("5000");
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_1_Pc")->text(), "__ %");
}

TEST_F(OvikPSetWidgetTest, TypedSpeedIsStoredAndUndoRestoresPageAndRow)
{
    storeTool("T1");
    load("T1");
    const QString before = documentsOf(file()).value("T1");

    typeInto("mylEdt_TighteningSpeed_1", "800");

    EXPECT_EQ(stored("T1")->First_speed_value, 800.0);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_TRUE(stack.text(0).contains("Tool T1 : Configuration changed")) << stack.text(0).toStdString();

    stack.undo();
    // The undo itself puts the row back; this call then reloads the page. The const_cast is needed
    // because QUndoStack hands out its commands as const.
    dynamic_cast<CmdUndoOvikConfig*>(const_cast<QUndoCommand*>(stack.command(0)))->updateAfterUndo();
    EXPECT_EQ(documentsOf(file()).value("T1"), before);
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_1")->text(), "600");
    // The tool in memory is checked as well, since the next save serializes it: a stale value
    // there would return to the row.
    EXPECT_EQ(tool->First_speed_value, 600.0);
}

TEST_F(OvikPSetWidgetTest, RefusedEntryIsNotStoredAndTheToolIsReloaded)
{
    storeTool("T1");
    load("T1");
    const QString before = documentsOf(file()).value("T1");

    // 50 is below the model's minimum of 100. The page drops the entry and shows the stored 600
    // again.
    typeInto("mylEdt_TighteningSpeed_1", "50");
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_1")->text(), "600");
    EXPECT_EQ(documentsOf(file()).value("T1"), before);
    EXPECT_EQ(stack.count(), 0);

    // Cross-thread turns: "0" is refused by the range 1 to 99 and never stored.
    click("rBtnCrossThreadPreventionOn");
    // Switching the prevention on is an edit with its own undo entry, so the count after it is the
    // base for the refused "0".
    const int afterToggle = stack.count();
    ASSERT_TRUE(stored("T1")->Cross_thread_prevention_enable);
    typeInto("myLedtNbTurnsCrossThreadPrevention", "0");
    EXPECT_EQ(stack.count(), afterToggle);
    EXPECT_EQ(stored("T1")->Nb_turns_cross_thread_prevention_value, 1u);
    EXPECT_EQ(edit("myLedtNbTurnsCrossThreadPrevention")->text(), "1");
    // The row differs from the one at the start because of the switch alone.
    EXPECT_NE(documentsOf(file()).value("T1"), before);
}

TEST_F(OvikPSetWidgetTest, CrossThreadTurnsAreWrittenInPlainDecimal)
{
    storeTool("T1", [](OvikTool& t) { t.Cross_thread_prevention_enable = true; });
    load("T1");
    typeInto("myLedtNbTurnsCrossThreadPrevention", "07");
    // The text is read as a number and written back, which drops the leading zero.
    EXPECT_EQ(edit("myLedtNbTurnsCrossThreadPrevention")->text(), "7");
    EXPECT_EQ(stored("T1")->Nb_turns_cross_thread_prevention_value, 7u);

    // Emptying the field stores nothing by itself; the next save of the page writes 0.
    const int entries = stack.count();
    edit("myLedtNbTurnsCrossThreadPrevention")->setText("");
    EXPECT_EQ(stack.count(), entries);
    click("rbtnRehitPreventionOn");
    EXPECT_EQ(stored("T1")->Nb_turns_cross_thread_prevention_value, 0u);
}

TEST_F(OvikPSetWidgetTest, RadioButtonsShowTheirMessageAndAreStored)
{
    storeTool("T1");
    MapTranslator translator({{"DCT_MOT_SECOND_BETWEEN_TWO_TIGHTENINGS", "%1 s between"},
                              {"DCT_MOT_SECOND_ACCELERATION_RAMP_UP", "%1 s ramp"}});
    // Installed before the load, so that the messages triggered by the clicks find these texts.
    QCoreApplication::installTranslator(&translator);
    QSignalSpy messages(&window, &FakeMainWindow::sg_DisplayInfo);
    load("T1");

    click("rbtnRehitPreventionOn");
    click("rbtnRampUpOn");
    click("rbtnRampUpOff");

    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(messages.count(), 3);
    // 300 ms of the settings and 250 ms of the tool file.
    EXPECT_EQ(messages.at(0).at(0).toString(), QString("0.3 s between"));
    EXPECT_EQ(messages.at(0).at(1).toInt(), 2);
    EXPECT_EQ(messages.at(1).at(0).toString(), QString("0.25 s ramp"));
    // The map has no text for this key, so the key itself arrives.
    EXPECT_EQ(messages.at(2).at(0).toString(), QString("DCT_MOT_NO_TIME_ACCELERATION_RAMP_UP"));
    auto t = stored("T1");
    EXPECT_TRUE(t->Rehit_prevent_enable);
    EXPECT_FALSE(t->Acceleration_rampup_enable);
    // Switching the ramp on and off again gives two entries although the end value is the old one;
    // together with the rehit click that makes three.
    EXPECT_EQ(stack.count(), 3);
}

// The angle is taken at the next multiple of 45 above it inside the field's range once the entry
// is finished (Return or leaving the field), not while the digits are typed, and the hint
// says so; each entry is one undo entry, and after its undo and redo the page shows what
// is stored.
TEST_F(OvikPSetWidgetTest, LooseningAngleIsRoundedWhenTheEntryIsFinished)
{
    // The next multiple of 45 is taken unless the typed value is one already: 46 and 50 become 90,
    // 500 becomes 540, while 45, 90 and 540 stay. From 65530 the next multiple would be 65565,
    // beyond the field's maximum, so the result is 65535.
    struct Case
    {
        const char* pcTyped;
        bool bLeave; // finished by leaving the field, else by Return
        int iStored;
    };
    // The field's maximum, off the step, stays as typed.
    const Case cases[] = {{"50", false, 90},       {"45", true, 45},       {"90", false, 90},
                          {"500", false, 540},     {"540", true, 540},     {"500", true, 540},
                          {"65535", false, 65535}, {"65530", true, 65535}, {"46", false, 90},
                          {"68", true, 90}};
    // The angle field accepts keys only while loosening at the end is switched on.
    storeTool("T1", [](OvikTool& t) { t.Loosening_at_end_enable = true; });
    load("T1");
    mySpinBox* angle = w<mySpinBox>("spBxTurnAtEnd");
    ASSERT_TRUE(angle->isEnabled());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.pcTyped) + (c.bLeave ? " left" : " return"));
        const quint32 uiBefore = stored("T1")->Loosening_end_tightening_value;
        const int iEntries = stack.count();
        // A new spy for each case keeps the hints of earlier entries out of the search below.
        QSignalSpy hints(angle, &mySpinBox::sg_DisplayInfo);
        angle->setFocus();
        angle->selectAll();
        QTest::keyClicks(angle, c.pcTyped);
        // Nothing is rounded or stored while typing.
        EXPECT_EQ(angle->text(), QString(c.pcTyped));
        EXPECT_EQ(stack.count(), iEntries);
        if (c.bLeave)
        {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(angle, &out);
        }
        else
        {
            QTest::keyClick(angle, Qt::Key_Return);
        }
        EXPECT_EQ(angle->value(), c.iStored);
        EXPECT_EQ(stored("T1")->Loosening_end_tightening_value, static_cast<quint32>(c.iStored));
        // A value off the step is said to be taken at the step, the others are not.
        const QString sTaken = QCoreApplication::translate("mySpinBox", "DCT_MOT_VALUE_TAKEN_AT_NEXT_STEP")
                                   .arg(QString(c.pcTyped) + " " + QString::fromUtf8("\u00B0"),
                                        QString("45 ") + QString::fromUtf8("\u00B0"),
                                        QString::number(c.iStored) + " " + QString::fromUtf8("\u00B0"));
        // The field may send other hints too, so the whole list is searched for the expected one.
        bool bSaid = false;
        for (const QList<QVariant>& hint : hints)
            bSaid = bSaid || hint.at(0).toString() == sTaken;
        // The hint is due exactly when the typed text differs from the stored number: "50" against
        // 90 needs it, "540" against 540 does not.
        EXPECT_EQ(bSaid, QString(c.pcTyped) != QString::number(c.iStored)) << sTaken.toStdString();
        // One entry per finished entry (this frame stand-in pushes an unchanged document too).
        ASSERT_EQ(stack.count(), iEntries + 1);
        auto* cmd =
            dynamic_cast<CmdUndoOvikConfig*>(const_cast<QUndoCommand*>(stack.command(stack.count() - 1)));
        ASSERT_NE(cmd, nullptr);
        stack.undo();
        cmd->updateAfterUndo();
        EXPECT_EQ(stored("T1")->Loosening_end_tightening_value, uiBefore);
        EXPECT_EQ(angle->value(), static_cast<int>(uiBefore));
        // The redo leaves the new angle in place, so the next case starts from it.
        stack.redo();
        cmd->updateAfterRedo();
        EXPECT_EQ(stored("T1")->Loosening_end_tightening_value, static_cast<quint32>(c.iStored));
        EXPECT_EQ(angle->value(), c.iStored);
    }
}

TEST_F(OvikPSetWidgetTest, SpeedControlLayoutsMoveTheRows)
{
    storeTool("T1");
    load("T1");
    QLabel* speed2 = w<QLabel>("lbl_TighteningSpeed_2");
    QLabel* speed3 = w<QLabel>("lbl_TighteningSpeed_3");
    myLineEdit* turns1 = edit("myLedt_Pretightening_NbTurns");
    myLineEdit* turns2 = edit("myLedtNbTurns_Tightening_Speed");
    // The positions are taken while the layout for three speeds is shown, so they are the rows'
    // own places.
    const QPoint own2 = speed2->pos();
    const QPoint ownTurns1 = turns1->pos();
    auto* pictures = w<QStackedWidget>("stackedWidgetMotorControl");

    // With two speeds the second row moves into the place of the third, which is hidden, and the
    // first turns field takes the place of the second.
    speedControl()->setCurrentIndex(speedControl()->findData(1));
    EXPECT_EQ(pictures->currentIndex(), 1);
    EXPECT_EQ(speed2->pos(), speed3->pos());
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_2")->pos(), edit("mylEdt_TighteningSpeed_3")->pos());
    EXPECT_EQ(turns1->pos(), turns2->pos());
    EXPECT_TRUE(speed2->isVisible());
    EXPECT_FALSE(speed3->isVisible());
    EXPECT_FALSE(turns2->isVisible());
    EXPECT_EQ(stored("T1")->Number_speed_enable, 2u);

    speedControl()->setCurrentIndex(speedControl()->findData(2));
    // Going back to three speeds must restore the remembered places; otherwise the second row
    // would cover the third.
    EXPECT_EQ(speed2->pos(), own2);
    EXPECT_EQ(turns1->pos(), ownTurns1);
    EXPECT_TRUE(speed3->isVisible());
    EXPECT_EQ(stored("T1")->Number_speed_enable, 3u);

    // Index 0 is the single speed, which leaves just the first row and no turn counts.
    speedControl()->setCurrentIndex(0);
    EXPECT_EQ(pictures->currentIndex(), 0);
    EXPECT_FALSE(speed2->isVisible());
    EXPECT_FALSE(turns1->isVisible());
    EXPECT_EQ(stored("T1")->Number_speed_enable, 1u);
}

TEST_F(OvikPSetWidgetTest, KztToolOffersOneSpeedOnly)
{
    storeTool("T1",
              [](OvikTool& t)
              {
                  t.Tool_type = kKztType;
                  t.Number_speed_enable = 2;
                  t.Loosening_at_end_enable = true;
              });
    load("T1");
    // The two speeds the tool holds, as read.
    EXPECT_EQ(comboData(), QStringList({"0", "1"}));
    EXPECT_EQ(speedControl()->currentData().toInt(), 1);
    // The model is offered one speed, so the second field is disabled although the stored count of
    // 2 is shown.
    EXPECT_FALSE(edit("mylEdt_TighteningSpeed_2")->isEnabled());
    EXPECT_FALSE(w<QLabel>("lblUseSecondSpeed")->isEnabled());
    EXPECT_FALSE(w<myRadioButton>("rbtnLooseningAtEndOn")->isEnabled());
    EXPECT_FALSE(w<mySpinBox>("spBxTurnAtEnd")->isEnabled());

    // An edit elsewhere saves the whole page. The count must stay 2 and not drop to the one speed
    // on offer.
    click("rbtnRehitPreventionOn");
    EXPECT_EQ(stored("T1")->Number_speed_enable, 2u);
    // The one speed offered, picked, is stored.
    speedControl()->setCurrentIndex(speedControl()->findData(0));
    EXPECT_EQ(stored("T1")->Number_speed_enable, 1u);
}

// Each stored count of speeds on tools with and without Wi-Fi features, one after another
// in the same page: the list shows the stored count, three speeds on a tool that does not
// offer them as read (an item that says so, with their fields), and showing stores nothing.
TEST_F(OvikPSetWidgetTest, TheStoredCountOfSpeedsIsShownAndThreeAsReadWhereTheToolDoesNotOfferThem)
{
    struct Case
    {
        const char* type;
        const char* firmware;
        bool bWifi;
        bool bOneSpeed;
    };
    const Case cases[] = {{kPlainType, "3.1.0", false, false},
                          {kWifiType, "2.9", false, false},
                          {kWifiType, "3.1.0", true, false},
                          {kKztType, "3.1.0", false, true}};
    // Builds the text of an item shown as read: the name of the count, a dash and the remark that
    // the tool does not offer it.
    const auto asRead = [](const char* pcCount)
    {
        return QCoreApplication::translate("QObject", pcCount) + " - " +
               QCoreApplication::translate("QObject", "DCT_MOT_STORED_VALUE_NOT_OFFERED");
    };
    const QString sAsRead = asRead("DCT_MOT_OVIK_3_SPEEDS");
    int n = 0;
    // Twice over the rows, so that each follows a tool of the other kind.
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        for (const Case& c : cases)
        {
            // Beginning with three speeds puts the widest layout first, so the later counts have
            // to hide rows again.
            for (quint32 uiSpeeds : {3u, 1u, 2u})
            {
                // A new identifier for each combination gives each one a row of its own.
                const QString id = "P" + QString::number(++n);
                const std::string sCase =
                    QString("%1 %2, %3 speeds").arg(c.type, c.firmware).arg(uiSpeeds).toStdString();
                storeTool(id,
                          [&](OvikTool& t)
                          {
                              t.Tool_type = c.type;
                              t.Tool_firmware_version = c.firmware;
                              t.Number_speed_enable = uiSpeeds;
                              t.Second_turn_count = 7;
                          });
                const QString before = documentsOf(file()).value(id);
                load(id);
                // A tool with one speed shows 2 or 3 as read; the others do so only for 3 without
                // Wi-Fi features. The Wi-Fi model with firmware 2.9 counts as having none, so its
                // stored 3 is shown as read.
                const bool bAsRead = c.bOneSpeed ? uiSpeeds > 1 : !c.bWifi && uiSpeeds == 3;
                QStringList offered = {"0"};
                if (!c.bOneSpeed)
                    offered << "1";
                if (c.bWifi)
                    offered << "2";
                // The extra item comes last and keeps its own data, so the list may have a gap:
                // the one-speed model with three stored speeds gives "0", "2".
                if (bAsRead)
                    offered << QString::number(uiSpeeds - 1);
                EXPECT_EQ(comboData(), offered) << sCase;
                EXPECT_EQ(speedControl()->currentData().toInt(), int(uiSpeeds) - 1) << sCase;
                EXPECT_EQ(speedControl()->currentText(),
                          !bAsRead        ? speedControl()->itemText(speedControl()->currentIndex())
                          : uiSpeeds == 3 ? sAsRead
                                          : asRead("DCT_MOT_2_SPEEDS"))
                    << sCase;
                EXPECT_EQ(ComboBoxUtils::showsStoredValue(speedControl()), bAsRead) << sCase;
                EXPECT_EQ(edit("mylEdt_TighteningSpeed_3")->isVisible(), uiSpeeds == 3) << sCase;
                EXPECT_EQ(edit("myLedtNbTurns_Tightening_Speed")->isVisible(), uiSpeeds == 3) << sCase;
                EXPECT_EQ(tool->Number_speed_enable, uiSpeeds) << sCase;
                // Comparing the whole document shows that selecting the item during the load did
                // not trigger a save.
                EXPECT_EQ(documentsOf(file()).value(id), before) << sCase;
                if (bAsRead)
                {
                    // The item cannot be chosen; another field's edit keeps the count.
                    const auto* model = qobject_cast<const QStandardItemModel*>(speedControl()->model());
                    ASSERT_NE(model, nullptr);
                    ASSERT_EQ(model->rowCount(), offered.size()) << sCase;
                    EXPECT_FALSE(model->item(offered.size() - 1)->isEnabled()) << sCase;
                    click("rbtnRehitPreventionOn");
                    EXPECT_EQ(stored(id)->Number_speed_enable, uiSpeeds) << sCase;
                    // The turn count must survive as well, although it belongs to a layout this
                    // tool is not offered.
                    EXPECT_EQ(stored(id)->Second_turn_count, 7u) << sCase;
                }
            }
        }
    }
    // Two speeds picked in place of the three as read are stored.
    storeTool("T2", [](OvikTool& t) { t.Tool_type = kPlainType; });
    load("T2");
    ASSERT_EQ(speedControl()->currentText(), sAsRead);
    // A change of language keeps the item as read, in the new words.
    speedControl()->setItemText(2, "x");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &change);
    EXPECT_EQ(speedControl()->currentText(), sAsRead);
    speedControl()->setCurrentIndex(speedControl()->findData(1));
    // Choosing an offered count ends the special case: 2 is stored and the third row disappears.
    EXPECT_EQ(stored("T2")->Number_speed_enable, 2u);
    EXPECT_FALSE(edit("mylEdt_TighteningSpeed_3")->isVisible());
}

TEST_F(OvikPSetWidgetTest, HalfSpeedModelHalvesTheSecondAndThirdRange)
{
    storeTool("T1", [](OvikTool& t) { t.Tool_type = kHalfSpeedType; });
    load("T1");
    // Half of 1551 is 775.5, cut to 775, so 775 passes and 776 fails for the second and third
    // speeds. The minimum of 100 is not halved: 99 would pass if it were.
    const QList<std::tuple<const char*, QString, bool>> cases{
        {"mylEdt_TighteningSpeed_1", "1551", true}, {"mylEdt_TighteningSpeed_1", "1552", false},
        {"mylEdt_TighteningSpeed_2", "775", true},  {"mylEdt_TighteningSpeed_2", "776", false},
        {"mylEdt_TighteningSpeed_3", "775", true},  {"mylEdt_TighteningSpeed_3", "99", false},
    };
    for (const auto& c : cases)
    {
        // setText bypasses the validator, so a value out of range reaches the field and
        // hasAcceptableInput can judge it.
        edit(std::get<0>(c))->setText(std::get<1>(c));
        EXPECT_EQ(edit(std::get<0>(c))->hasAcceptableInput(), std::get<2>(c))
            << std::get<0>(c) << " " << std::get<1>(c).toStdString();
    }
}

TEST_F(OvikPSetWidgetTest, VisibilityFollowsRevisionWorkingModeAccessoryAndDevMode)
{
    storeTool("T1",
              [](OvikTool& t)
              {
                  t.Tool_platform_revision = "TK29";
                  t.Working_mode = OvikTool::WORKING_MODE_RUNREVERSE_ONLY;
                  t.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
                  t.Third_turn_count = 9;
              });
    load("T1");
    EXPECT_FALSE(w<QLabel>("lblCrossThreadPrevention")->isVisible());
    EXPECT_FALSE(edit("myLedtNbTurnsCrossThreadPrevention")->isVisible());
    EXPECT_FALSE(w<myRadioButton>("rBtnResultOnlyAfterClutchOn")->isVisible());
    EXPECT_TRUE(w<myRadioButton>("rBtnResultOnlyAfterClutchOff")->isVisible());
    EXPECT_FALSE(w<QGroupBox>("gbxStrategies")->isEnabled());
    EXPECT_FALSE(w<myRadioButton>("rbtnLooseningAtEndOn")->isVisible());
    EXPECT_FALSE(w<mySpinBox>("spBxTurnAtEnd")->isVisible());
    EXPECT_FALSE(edit("myLedtNbTurnsFinalSpeed")->isVisible());

    // Hidden and disabled fields are saved all the same.
    typeInto("mylEdt_TighteningSpeed_1", "700");
    auto t = stored("T1");
    EXPECT_EQ(t->First_speed_value, 700.0);
    EXPECT_EQ(t->Third_turn_count, 9u);
    EXPECT_EQ(t->Loosening_end_tightening_value, 90u);

    // With the page gone, load builds a new one, which then starts with dev mode on. The hidden
    // turn count now appears with its stored 9.
    page.reset();
    devMode = true;
    load("T1");
    EXPECT_TRUE(edit("myLedtNbTurnsFinalSpeed")->isVisible());
    EXPECT_EQ(edit("myLedtNbTurnsFinalSpeed")->text(), "9");
}

TEST_F(OvikPSetWidgetTest, EmptyToolTypeShowsZeroSpeeds)
{
    storeTool("T1",
              [](OvikTool& t)
              {
                  t.Tool_type.clear();
                  t.First_turn_count = 7;
              });
    load("T1");
    // Without a type there are no limits, so the maximum and the speeds show 0. The turn count
    // does not depend on the type and keeps its 7, and with a maximum of 0 no percentage can be
    // formed.
    EXPECT_EQ(edit("myLedtToolMaxSpeed")->text(), "0");
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_1")->text(), "0");
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_3")->text(), "0");
    EXPECT_EQ(edit("myLedt_Pretightening_NbTurns")->text(), "7");
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_1_Pc")->text(), "__ %");
}

TEST_F(OvikPSetWidgetTest, UnreadableStoredDocumentLeavesTheToolAlone)
{
    storeTool("T1");
    load("T1");
    // The first document breaks off inside a tag and is not valid XML. The second is valid but has
    // no tool record in it, so the load has to fail at a later point.
    ASSERT_TRUE(db()->addToolID("BAD", "<Configuration><Tool_configuration"));
    ASSERT_TRUE(db()->addToolID("NOREC", "<!DOCTYPE Tool_Configuration_Doc><Configuration/>"));
    // Two fields stand for the tool in memory: a failed load must not leave it half overwritten.
    const QStringList fieldsBefore{tool->Tool_identifier, QString::number(tool->First_speed_value)};
    for (const char* id : {"BAD", "NOREC"})
    {
        // The spies are made anew for each document, so the count of 1 belongs to that load alone.
        QSignalSpy errors(&window, &FakeMainWindow::sg_DisplayInfoError);
        QSignalSpy lines(page.get(), &OvikPSetWidget::sg_displayInfoLog);
        page->onLoadConfigurationFromToolUID(id);
        EXPECT_FALSE(page->isEnabled()) << id;
        ASSERT_EQ(errors.count(), 1) << id;
        EXPECT_EQ(errors.first().at(1).toInt(), 3);
        EXPECT_TRUE(lines.last().first().toString().startsWith("Can't load tool")) << id;
        EXPECT_EQ(QStringList({tool->Tool_identifier, QString::number(tool->First_speed_value)}),
                  fieldsBefore);
    }
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(OvikPSetWidgetTest, EmptyIdentifierResetsAndDisables)
{
    storeTool("T1");
    load("T1");
    page->onLoadConfigurationFromToolUID("");
    EXPECT_FALSE(page->isEnabled());
    // The tool in memory is emptied, but no entry is made, so the stored T1 is not overwritten
    // with the empty one.
    EXPECT_TRUE(tool->Tool_identifier.isEmpty());
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(OvikPSetWidgetTest, ToolReadIsOneUndoableEntry)
{
    storeTool("T1");
    load("T1");
    const QString before = documentsOf(file()).value("T1");
    OvikTool read;
    read.Tool_identifier = "T1";
    read.Tool_type = kWifiType;
    read.Tool_firmware_version = "3.1.0";
    // The read tool differs from the stored one in more than this speed: the count of speeds and
    // the other values set by storeTool are left at their defaults.
    read.First_speed_value = 900;
    const QString readDoc = documentOf(read);

    QSignalSpy lines(page.get(), &OvikPSetWidget::sg_displayInfoLog);
    page->onToolRead("T1", readDoc);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_TRUE(stack.text(0).contains("Tool T1 : Configuration changed")) << stack.text(0).toStdString();
    EXPECT_EQ(lines.first().first().toString(), "OvikPSetWidget::onToolRead : OK");
    // The document is stored exactly as it was received, as one change. A single undo therefore
    // brings back all the fields together.
    EXPECT_EQ(documentsOf(file()).value("T1"), readDoc);
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_1")->text(), "900");

    stack.undo();
    dynamic_cast<CmdUndoOvikConfig*>(const_cast<QUndoCommand*>(stack.command(0)))->updateAfterUndo();
    EXPECT_EQ(documentsOf(file()).value("T1"), before);
    EXPECT_EQ(edit("mylEdt_TighteningSpeed_1")->text(), "600");
}

TEST_F(OvikPSetWidgetTest, ToolTypeChangeStoresOnlyTheFinalChoice)
{
    storeTool("T1");
    load("T1");
    // The type changes in memory only; initMinAndMax then fits the list to it. Refilling a list
    // can change its current item several times, and a save at each step would leave entries for
    // choices nobody made, so just one update may arrive.
    tool->Tool_type = kPlainType;
    page->initMinAndMax();
    // Unlike after a load, the three speeds do not stay as an extra item: the list ends with the
    // two on offer.
    EXPECT_EQ(comboData(), QStringList({"0", "1"}));
    EXPECT_EQ(frame->updates, 1);
    EXPECT_EQ(stack.count(), 1);
}

TEST_F(OvikPSetWidgetTest, LanguageChangeRetranslatesEntriesAndLayoutLabels)
{
    storeTool("T1", [](OvikTool& t) { t.Number_speed_enable = 2; });
    load("T1");
    ASSERT_EQ(speedControl()->currentData().toInt(), 1);
    MapTranslator translator({{"DCT_MOT_2_SPEEDS", "Two speeds"},
                              {"DCT_MOT_RUNDOWN_SPEED", "Rundown speed"},
                              {"DCT_MOT_STRATEGIES", "Strategies"}});
    // Installing a translator posts the language change to every window.
    QCoreApplication::installTranslator(&translator);
    // Delivers the posted events at once, since the test does not return to the event loop before
    // its checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(speedControl()->itemText(1), "Two speeds");
    EXPECT_EQ(w<QLabel>("lbl_TighteningSpeed_1")->text(), "Rundown speed");
    EXPECT_EQ(w<QGroupBox>("gbxStrategies")->title(), "Strategies");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // With the translator removed the key is shown again, which proves that the texts are looked
    // up anew and not kept.
    EXPECT_EQ(speedControl()->itemText(1), "DCT_MOT_2_SPEEDS");
    // Relabelling the items must not pass for a choice by the user, so the stored count is
    // unchanged.
    EXPECT_EQ(stored("T1")->Number_speed_enable, 2u);
}

TEST_F(OvikPSetWidgetTest, SecondSpeedEntryRenewsTheLimitsBeforeSaving)
{
    storeTool("T1");
    load("T1");
    // The type changed in the document since the page was shown.
    tool->Tool_type = kHalfSpeedType;
    typeInto("mylEdt_TighteningSpeed_2", "400");
    // Finishing the second speed applies the limits of the current type first: the third count
    // leaves the list and the range ends at 775, half of 1551. The typed 400 lies within it and is
    // stored.
    EXPECT_EQ(comboData(), QStringList({"0", "1"}));
    edit("mylEdt_TighteningSpeed_3")->setText("776");
    EXPECT_FALSE(edit("mylEdt_TighteningSpeed_3")->hasAcceptableInput());
    EXPECT_EQ(stored("T1")->Second_speed_value, 400.0);
}

TEST_F(OvikPSetWidgetTest, WorksWithoutMainWindow)
{
    // Cleared before load, because that is where the page is built and would look for the window.
    m_host.m_pWindow = nullptr;
    storeTool("T1");
    load("T1");
    EXPECT_TRUE(page->isEnabled());
    typeInto("mylEdt_TighteningSpeed_1", "700");
    EXPECT_EQ(stored("T1")->First_speed_value, 700.0);
}

#include "OvikPSetWidgetTest.moc"

namespace
{
// A stored value that its field cannot show (an angle below the spin box's 45 or above
// its maximum, a speed with a fraction) stays stored, byte for byte, when another field
// of the page is edited.
TEST_F(OvikPSetWidgetTest, AnEditOfAnotherFieldKeepsWhatAFieldCannotShow)
{
    const std::pair<const char*, std::function<void(OvikTool&)>> cases[] = {
        {"no loosening angle", [](OvikTool& t) { t.Loosening_end_tightening_value = 0; }},
        {"loosening angle above the range", [](OvikTool& t) { t.Loosening_end_tightening_value = 70000; }},
        {"speed with a fraction", [](OvikTool& t) { t.First_speed_value = 600.4; }},
    };
    int i = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        const QString id = QString("K%1").arg(++i);
        storeTool(id, c.second);
        const QString before = documentsOf(file()).value(id);
        load(id);
        // This click saves the page as a whole. The danger is in the other fields: for a stored
        // angle of 0 the field can show no less than 45, and that must not be written back.
        click("rbtnRampUpOn");
        OvikTool expected;
        ASSERT_TRUE(expected.unserialize(before));
        // The expected document is the old row with this one flag changed, so the comparison
        // covers all the other values too.
        expected.Acceleration_rampup_enable = true;
        EXPECT_EQ(documentsOf(file()).value(id).toStdString(), documentOf(expected).toStdString());
    }
}
} // namespace

// A stored value that a field cannot show stays stored until the user enters one: the
// value the user types is stored even when the field showed it already, and
// its undo gives the stored value back.
TEST_F(OvikPSetWidgetTest, AValueTheUserEntersIsStoredEvenWhenTheFieldShowedIt)
{
    // store prepares the tool, enter acts on the page as the user, and expect makes the same
    // change on a tool read from the old row.
    struct Case
    {
        const char* pcName;
        std::function<void(OvikTool&)> store;
        std::function<void()> enter;
        std::function<void(OvikTool&)> expect;
    };
    auto typeAngle = [this](const char* pcText)
    {
        mySpinBox* angle = w<mySpinBox>("spBxTurnAtEnd");
        angle->setFocus();
        angle->selectAll();
        QTest::keyClicks(angle, pcText);
        // Return finishes the entry; the digits alone store nothing.
        QTest::keyClick(angle, Qt::Key_Return);
    };
    const Case cases[] = {
        {"no loosening angle",
         [](OvikTool& t)
         {
             // The spin box is disabled while loosening at the end is off and would ignore the
             // keys.
             t.Loosening_at_end_enable = true;
             t.Loosening_end_tightening_value = 0;
         },
         [&] { typeAngle("45"); }, [](OvikTool& t) { t.Loosening_end_tightening_value = 45; }},
        {"loosening angle above the range",
         [](OvikTool& t)
         {
             t.Loosening_at_end_enable = true;
             t.Loosening_end_tightening_value = 70000;
         },
         // The field's maximum is off its step: it stays as typed.
         [&] { typeAngle("65535"); }, [](OvikTool& t) { t.Loosening_end_tightening_value = 65535; }},
        {"speed with a fraction", [](OvikTool& t) { t.First_speed_value = 600.4; },
         [this] { typeInto("mylEdt_TighteningSpeed_1", "600"); },
         [](OvikTool& t) { t.First_speed_value = 600; }},
    };
    int i = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        const QString id = QString("E%1").arg(++i);
        storeTool(id, c.store);
        const QString before = documentsOf(file()).value(id);
        // A new page and tool for each case, so nothing entered in the case before counts as
        // entered here.
        makePage();
        load(id);
        ASSERT_EQ(stack.count(), 0);
        // The field may already show what is typed: 600.4 appears as 600, and typing 600 leaves
        // the same text. A comparison of texts alone would miss the entry, yet 600 has to be
        // stored.
        c.enter();
        OvikTool expected;
        ASSERT_TRUE(expected.unserialize(before));
        c.expect(expected);
        EXPECT_EQ(documentsOf(file()).value(id).toStdString(), documentOf(expected).toStdString());
        ASSERT_EQ(stack.count(), 1);
        auto* cmd = dynamic_cast<CmdUndoOvikConfig*>(const_cast<QUndoCommand*>(stack.command(0)));
        ASSERT_NE(cmd, nullptr);
        stack.undo();
        cmd->updateAfterUndo();
        EXPECT_EQ(documentsOf(file()).value(id).toStdString(), before.toStdString());
        stack.redo();
        cmd->updateAfterRedo();
        EXPECT_EQ(documentsOf(file()).value(id).toStdString(), documentOf(expected).toStdString());
        // The redo has to reach the tool in memory as well as the row, because later saves are
        // made from the tool.
        EXPECT_EQ(documentOf(*tool).toStdString(), documentOf(expected).toStdString());
        // A second undo checks the way back after a redo, this time on the tool in memory.
        stack.undo();
        cmd->updateAfterUndo();
        EXPECT_EQ(documentOf(*tool).toStdString(), before.toStdString());
        // Shown again as it was: a later edit elsewhere keeps the stored value.
        click("rbtnRampUpOn");
        OvikTool kept;
        ASSERT_TRUE(kept.unserialize(before));
        kept.Acceleration_rampup_enable = true;
        EXPECT_EQ(documentsOf(file()).value(id).toStdString(), documentOf(kept).toStdString());
        // The next case expects an empty stack and finds its command at index 0. Clearing deletes
        // the commands, so cmd must not be used after this.
        stack.clear();
    }
}
