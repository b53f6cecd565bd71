/*
 * Checks the value fields (spin boxes, check box, radio button, slider, combo box) and the date
 * entry helper for what counts as a change by the user. A test sets a start value by program,
 * marks it with initOldValue() or clears the entry mark, then acts through keys, mouse or wheel.
 * It compares the command texts in the recorder and the signals in a spy with what the user did.
 * Values set by program and undone commands must add no command. Focus matters throughout, because
 * it ends typed entries and decides whether a field takes the wheel.
 */
#include "CalendarPick.h"
#include "CmdUndoMyWidget.h"
#include "QtPrinters.h"
#include "UndoRecorder.h"
#include "UserEntry.h"
#include "myCheckBox.h"
#include "myComboBox.h"
#include "myDoubleSpinBox.h"
#include "myRadioButton.h"
#include "mySlider.h"
#include "mySpinBox.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// Sends one wheel event straight to the widget, at a point near its top left corner. Qt counts the
// angle in eighths of a degree, so 120 is one notch of a usual wheel, away from the user, and -120
// one notch back.
void turnWheel(QWidget* w, int delta)
{
    QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

// A turn over the field; true when the field took it (an event it ignores goes on to
// the widgets under it, the scroll area among them).
bool wheelTaken(QWidget* w, int delta)
{
    QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    return wheel.isAccepted();
}

// A page that starts empty. A test adds its fields first and calls showPage() afterwards, so that
// the layout is complete when keys and clicks arrive. The page owns the fields.
class ValuePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page.setObjectName("page");
        layout = new QVBoxLayout(&page);
    }
    // Creates a field as a child of the page and has the recorder watch it. The name given here is
    // the one that appears between the brackets of the command texts. Fields made without this
    // helper are not recorded.
    template <typename W> W* add(const char* name)
    {
        auto* w = new W(&page);
        w->setObjectName(name);
        layout->addWidget(w);
        recorder.watch(w);
        return w;
    }
    // Keyboard focus exists only in the active window, so tests that call setFocus() need this
    // first.
    void showPage()
    {
        page.show();
        QApplication::setActiveWindow(&page);
    }
    QWidget page;
    QVBoxLayout* layout = nullptr;
    UndoRecorder recorder;
};

// Makes the protected conversion from text to value callable, so that snapping can be tested
// without typing.
struct SnapBox : mySpinBox
{
    using mySpinBox::valueFromText;
};
} // namespace

TEST_F(ValuePage, SpinBoxRecordsKeysAndTheWheelButNotTheProgram)
{
    auto* spin = add<mySpinBox>("sbDelay");
    spin->setRange(0, 100);
    showPage();
    spin->setFocus();
    spin->setValue(10);
    // Makes 10 the start of the first command; setValue() alone records nothing.
    spin->initOldValue();
    EXPECT_TRUE(recorder.texts().isEmpty());
    QTest::keyClick(spin, Qt::Key_Up);
    ASSERT_EQ(recorder.texts(), QStringList{"SpinBox[sbDelay] 10 > 11"});
    // A wheel turn is a change of the user's like a key: it gets its own entry.
    turnWheel(spin, 120);
    EXPECT_EQ(spin->value(), 12);
    ASSERT_EQ(recorder.texts(), (QStringList{"SpinBox[sbDelay] 10 > 11", "SpinBox[sbDelay] 11 > 12"}));

    // The undone value is where the next entry starts.
    recorder.last()->undo();
    EXPECT_EQ(spin->value(), 11);
    EXPECT_EQ(recorder.texts().size(), 2);
    // Starts from the undone value 11, not from the 12 before the undo, so the last two command
    // texts are equal.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(recorder.texts(), (QStringList{"SpinBox[sbDelay] 10 > 11", "SpinBox[sbDelay] 11 > 12",
                                             "SpinBox[sbDelay] 11 > 12"}));
}

// A typed entry is one command from the value it started at to the value finished, with
// or without keyboard tracking; a receiver of the entry that corrects the value (the
// pages round an angle up to its step) makes the corrected value the next one's start.
TEST_F(ValuePage, SpinBoxEntryIsOneCommandAndTheNextStartsFromTheValueItsReceiverSet)
{
    auto* spin = add<mySpinBox>("sbAngle");
    spin->setRange(45, 65535);
    spin->setSingleStep(45);
    // Plays the part of a page that rounds up to the step. For 500 the division gives 11, so the
    // value becomes 12 * 45 = 540; 2160 is 48 * 45 and is left alone. The correction is set by
    // program and therefore is not told as a further entry.
    QObject::connect(spin, &mySpinBox::sg_valueEntered,
                     [spin](int iValue)
                     {
                         if (iValue % 45 != 0)
                             spin->setValue((iValue / 45 + 1) * 45);
                     });
    QSignalSpy entered(spin, &mySpinBox::sg_valueEntered);
    showPage();
    for (bool bTracking : {true, false})
    {
        SCOPED_TRACE(bTracking ? "tracking" : "no tracking");
        // With tracking the spin box reports values while the digits are typed, without it only at
        // the end. Both must lead to the same commands and signals.
        spin->setKeyboardTracking(bTracking);
        spin->setValue(360);
        spin->initOldValue();
        // The recorder keeps the commands of both passes, so each pass compares only those added
        // after this point.
        const int iBefore = recorder.texts().size();
        entered.clear();
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, "2160");
        QTest::keyClick(spin, Qt::Key_Return);
        spin->selectAll();
        // The command ends at the typed 500, although the receiver then moves the field to 540.
        // The arrow key below starts from that corrected value: 540 + 45 = 585.
        QTest::keyClicks(spin, "500");
        QTest::keyClick(spin, Qt::Key_Return);
        EXPECT_EQ(spin->value(), 540);
        QTest::keyClick(spin, Qt::Key_Up);
        EXPECT_EQ(spin->value(), 585);
        EXPECT_EQ(recorder.texts().mid(iBefore),
                  (QStringList{"SpinBox[sbAngle] 360 > 2160", "SpinBox[sbAngle] 2160 > 500",
                               "SpinBox[sbAngle] 540 > 585"}));
        QList<int> told;
        for (const QList<QVariant>& signal : entered)
            told << signal.at(0).toInt();
        EXPECT_EQ(told, (QList<int>{2160, 500, 585}));
    }
}

// Each finished entry of the user is told once, with the value the field took, even a
// typed value equal to the one shown; a value set by the program, keystrokes before the
// end of the entry and a text the field cannot take are no entry.
TEST_F(ValuePage, SpinBoxTellsEachFinishedEntryOfTheUser)
{
    auto* spin = add<mySpinBox>("sbAngle");
    auto* other = new QLineEdit(&page);
    layout->addWidget(other);
    spin->setRange(45, 65535);
    spin->setSingleStep(45);
    // Keeps the keystrokes before the end of an entry from being reported as values.
    spin->setKeyboardTracking(false);
    showPage();
    QSignalSpy entered(spin, &mySpinBox::sg_valueEntered);
    auto typed = [&](const char* pcText, bool bLeave)
    {
        // The returned action runs long after typed() has ended, so the text and the flag are
        // captured by copy. The spy is captured by reference because it cannot be copied and must
        // show its current count.
        return [=, &entered]
        {
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, pcText);
            // Checked between the typing and its end: the keystrokes alone must tell nothing.
            EXPECT_EQ(entered.count(), 0) << pcText;
            if (bLeave)
                other->setFocus();
            else
                QTest::keyClick(spin, Qt::Key_Return);
        };
    };
    // Filled after the page is shown, so that it describes the field at its real size. The style
    // needs it to say where the up button lies.
    const QStyleOptionSpinBox option = [&]
    {
        QStyleOptionSpinBox o;
        o.initFrom(spin);
        o.subControls = QStyle::SC_SpinBoxUp;
        return o;
    }();
    // One row for each way a value can change, with the values that must be told for it. An empty
    // list means that the action is no entry.
    const struct
    {
        const char* pcName;
        std::function<void()> act;
        QList<int> told;
    } cases[] = {
        {"program", [&] { spin->setValue(90); }, {}},
        {"typed, return", typed("500", false), {500}},
        {"typed, left", typed("500", true), {500}},
        {"typed the value shown", typed("45", false), {45}},
        {"text cleared, left",
         [&]
         {
             spin->setFocus();
             spin->selectAll();
             // An empty text holds no number, so leaving the field gives no entry and nothing is
             // told.
             QTest::keyClick(spin, Qt::Key_Backspace);
             EXPECT_EQ(spin->text(), QString());
             other->setFocus();
         },
         {}},
        {"arrow key",
         [&]
         {
             spin->setFocus();
             QTest::keyClick(spin, Qt::Key_Up);
         },
         {90}},
        {"arrow key at the maximum",
         [&]
         {
             // At the maximum the key cannot change the value, and an arrow key that changes
             // nothing is no entry. This differs from typing, where the value already shown counts
             // as one.
             spin->setValue(65535);
             spin->initOldValue();
             spin->setFocus();
             QTest::keyClick(spin, Qt::Key_Up);
         },
         {}},
        {"up button",
         [&]
         {
             // The style is asked for the button's place, as it differs between styles. One click
             // there raises 45 by the step to 90.
             const QRect up =
                 spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
             QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
         },
         {90}},
        {"wheel",
         [&]
         {
             // The field takes the wheel only while it has the focus.
             spin->setFocus();
             turnWheel(spin, 120);
         },
         {90}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        // The order matters. The focus leaves first, so that an entry still open from the previous
        // case ends here; then the value and its mark are reset, and the spy is emptied last, so
        // that it holds signals of this case only.
        other->setFocus();
        spin->setValue(45);
        spin->initOldValue();
        entered.clear();
        c.act();
        QList<int> told;
        for (const QList<QVariant>& signal : entered)
            told << signal.at(0).toInt();
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(spin->isEntered(), !c.told.isEmpty());
        // Taking the shown value as the new start also removes the mark of the user's entry.
        spin->initOldValue();
        EXPECT_FALSE(spin->isEntered());
    }
}

// The decimal field and a date edit tell a finished typed entry like the integer field,
// also a value equal to the one shown; a date edit also a date picked in its calendar,
// which ends its editing as Return does.
TEST_F(ValuePage, DecimalAndDateFieldsTellTheFinishedEntriesOfTheUser)
{
    // Made without add(), as this test looks at the signals and entry marks and not at commands.
    auto* ratio = new myDoubleSpinBox(&page);
    layout->addWidget(ratio);
    ratio->setRange(0.5, 250);
    ratio->setKeyboardTracking(false);
    auto* date = new QDateEdit(&page);
    layout->addWidget(date);
    date->setCalendarPopup(true);
    date->setDisplayFormat("dd/MM/yyyy");
    auto* dateEntry = new UserEntry(date);
    auto* other = new QLineEdit(&page);
    layout->addWidget(other);
    showPage();
    QSignalSpy ratioEntered(ratio, &myDoubleSpinBox::sg_valueEntered);
    QSignalSpy dateEntered(dateEntry, &UserEntry::sg_entered);
    // Takes the common base class of both fields, so one helper types into either. The inner
    // lambda copies its arguments because it runs after this call has returned.
    auto typed = [&](QAbstractSpinBox* field, const char* pcText, bool bLeave)
    {
        return [=]
        {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, pcText);
            if (bLeave)
                other->setFocus();
            else
                QTest::keyClick(field, Qt::Key_Return);
        };
    };
    auto pickInCalendar = [&]
    {
        // The pick ends the editing: the field's last editingFinished hears the entry.
        bool bEnteredAtFinish = false;
        // Qt calls receivers in the order of their connection. This one is connected after the
        // UserEntry was built, so it sees the mark as the helper has left it. Each further
        // editingFinished overwrites the flag, and the last one counts.
        const auto finished = QObject::connect(date, &QAbstractSpinBox::editingFinished,
                                               [&] { bEnteredAtFinish = dateEntry->isEntered(); });
        pickShownDateInCalendar(date);
        // The lambda refers to a local variable, so the connection must not outlive this call.
        QObject::disconnect(finished);
        EXPECT_TRUE(bEnteredAtFinish);
    };
    // The two numbers are how often each field must tell an entry. A ratio typed as 0.1 is below
    // the minimum of 0.5 and is not told, while 2.50, the value shown, is told once.
    const struct
    {
        const char* pcName;
        std::function<void()> act;
        int iRatioTold;
        int iDateTold;
    } cases[] = {
        {"program",
         [&]
         {
             ratio->setValue(3.5);
             date->setDate(QDate(2031, 1, 2));
         },
         0, 0},
        {"ratio typed, return", typed(ratio, "12.25", false), 1, 0},
        {"ratio typed, left", typed(ratio, "12.25", true), 1, 0},
        {"ratio typed as shown", typed(ratio, "2.50", false), 1, 0},
        {"ratio typed below the range, left", typed(ratio, "0.1", true), 0, 0},
        {"ratio arrow key",
         [&]
         {
             // The step is left at its default of 1, so 2.5 becomes 3.5.
             ratio->setFocus();
             QTest::keyClick(ratio, Qt::Key_Up);
             EXPECT_EQ(ratio->value(), 3.5);
         },
         1, 0},
        {"ratio wheel",
         [&]
         {
             ratio->setFocus();
             turnWheel(ratio, 120);
             EXPECT_EQ(ratio->value(), 3.5);
         },
         1, 0},
        {"ratio arrow key at the maximum",
         [&]
         {
             // The field is already at the top of its range, so the key changes nothing and no
             // entry is told.
             ratio->setValue(250);
             ratio->setFocus();
             QTest::keyClick(ratio, Qt::Key_Up);
         },
         0, 0},
        {"date typed as shown", typed(date, "17/05/2030", false), 0, 1},
        {"date typed as shown, left", typed(date, "17/05/2030", true), 0, 1},
        {"date picked as shown", pickInCalendar, 0, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        // Leaving the fields first closes an open entry before the values, the marks and finally
        // the spies are reset.
        other->setFocus();
        ratio->setValue(2.5);
        ratio->clearEntered();
        date->setDate(QDate(2030, 5, 17));
        dateEntry->reset();
        ratioEntered.clear();
        dateEntered.clear();
        c.act();
        EXPECT_EQ(ratioEntered.count(), c.iRatioTold);
        EXPECT_EQ(ratio->isEntered(), c.iRatioTold > 0);
        EXPECT_EQ(dateEntered.count(), c.iDateTold);
        EXPECT_EQ(dateEntry->isEntered(), c.iDateTold > 0);
        if (c.iDateTold > 0)
        {
            // The date cases enter the date that is already shown: they are told although the
            // value stays the same.
            EXPECT_EQ(date->date(), QDate(2030, 5, 17));
        }
        // Cleared again after the action, to show that a mark set by an entry can be removed and
        // does not stay.
        ratio->clearEntered();
        dateEntry->reset();
        EXPECT_FALSE(ratio->isEntered());
        EXPECT_FALSE(dateEntry->isEntered());
    }
}

// A page scrolled with the wheel: the fields that pass under the pointer keep their
// values, record nothing and leave the turn to the scroll area; a field the user clicked
// into takes it.
TEST(ValueFields, TheWheelScrollsPastAFieldWithoutTheFocus)
{
    // The area takes ownership of the page through setWidget(), and the page owns the fields.
    QScrollArea area;
    area.resize(200, 150);
    auto* page = new QWidget;
    page->setObjectName("page");
    auto* layout = new QVBoxLayout(page);
    UndoRecorder recorder;
    auto* spin = new mySpinBox(page);
    spin->setObjectName("sbThreshold");
    spin->setRange(-90, -40);
    spin->setValue(-70);
    // Called after the range and the value are set, so that the first command starts at -70.
    spin->initOldValue();
    recorder.watch(spin);
    auto* ratio = new myDoubleSpinBox(page);
    ratio->setRange(0.5, 25);
    ratio->setValue(2.5);
    auto* slider = new mySlider(page);
    slider->setOrientation(Qt::Horizontal);
    slider->setObjectName("slPower");
    slider->setRange(1, 10);
    slider->setValue(2);
    slider->initOldValue();
    recorder.watch(slider);
    auto* combo = new myComboBox(page);
    combo->setObjectName("cbMode");
    combo->addItems({"zero", "one", "two"});
    combo->initOldValue();
    recorder.watch(combo);
    layout->addWidget(spin);
    layout->addWidget(ratio);
    layout->addWidget(slider);
    layout->addWidget(combo);
    // Makes the page much taller than the area of 150 pixels, so that there is something to
    // scroll.
    layout->addSpacing(1000);
    area.setWidget(page);
    // A child of the area and not of the scrolled page. It holds the focus, so that none of the
    // four fields has it when the wheel turns.
    auto* other = new QLineEdit(&area);
    area.show();
    QApplication::setActiveWindow(&area);
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    const QList<QWidget*> fields{spin, ratio, slider, combo};
    for (QWidget* field : fields)
    {
        // The class name tells which of the fields took the turn when the check fails.
        EXPECT_FALSE(wheelTaken(field, -120)) << field->metaObject()->className();
    }
    EXPECT_EQ(spin->value(), -70);
    EXPECT_DOUBLE_EQ(ratio->value(), 2.5);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(", ").toStdString();

    // Nor does the wheel give a field the focus.
    EXPECT_FALSE(spin->hasFocus());
    // The same turn as before, now with the focus: the field accepts it, goes down one step and
    // records it.
    spin->setFocus();
    EXPECT_TRUE(wheelTaken(spin, -120));
    EXPECT_EQ(spin->value(), -71);
    EXPECT_EQ(recorder.texts(), QStringList{"SpinBox[sbThreshold] -70 > -71"});
}

TEST(mySpinBox, SnapsTypedValuesToTheStep)
{
    SnapBox box;
    box.setRange(-100, 1000);
    box.setSingleStep(10);
    box.setSnapToStep(true);
    struct Case
    {
        const char* text;
        int expected;
    };
    // With a step of 10, 47 goes up to 50 and 41 down to 40. The middle value 45 goes down, -3
    // goes to -10 and not to 0, and a multiple such as 40 stays.
    for (const Case& c : {Case{"47", 50}, Case{"45", 40}, Case{"41", 40}, Case{"-3", -10}, Case{"40", 40}})
    {
        EXPECT_EQ(box.valueFromText(c.text), c.expected) << c.text;
    }
    // The rule follows the size of the step: with 100, 57 goes up to 100 and 5 down to 0.
    box.setSingleStep(100);
    EXPECT_EQ(box.valueFromText("57"), 100);
    EXPECT_EQ(box.valueFromText("5"), 0);
    // The range wins over the step. Before, -3 became -10; that is now below the minimum, so the
    // result is -5, which is no multiple of 10.
    box.setRange(-5, 1000);
    box.setSingleStep(10);
    EXPECT_EQ(box.valueFromText("-3"), -5);
    box.setSnapToStep(false);
    EXPECT_EQ(box.valueFromText("47"), 47);
}

TEST(mySpinBox, MultipleRangesFlagValuesOutside)
{
    mySpinBox box;
    box.setRange(0, 100);
    box.setValue(15);
    QSignalSpy status(&box, &mySpinBox::sg_valueStatus);
    // A pair may name its bounds in either order: 30 and 20 also accept 25. The value 15 lies in
    // the gap between the two ranges.
    QList<QList<int>> ranges{{0, 10}, {30, 20}};
    box.setMultipleRange(ranges);
    // The current value is judged as soon as the ranges are set, without waiting for a change.
    EXPECT_EQ(box.styleSheet(), QString("QSpinBox { background-color: red; }"));
    ASSERT_EQ(status.size(), 1);
    EXPECT_FALSE(status.last().at(0).toBool());
    box.setMultipleRange(ranges); // no second connection
    // 25 is inside the second range. The sheet for a good value still holds a rule, with an empty
    // colour, and is not an empty string.
    box.setValue(25);
    EXPECT_EQ(box.styleSheet(), QString("QSpinBox { background-color: ; }"));
    ASSERT_EQ(status.size(), 3);
    EXPECT_TRUE(status.last().at(0).toBool());
    // 26 is as good as 25, and a change that leaves the status the same is not signalled.
    box.setValue(26);
    EXPECT_EQ(status.size(), 3);
    QList<QList<int>> none;
    box.setMultipleRange(none);
    // With an empty list the ranges no longer apply, and 15, red before, is accepted.
    box.setValue(15);
    EXPECT_EQ(box.styleSheet(), QString("QSpinBox { background-color: ; }"));
    EXPECT_TRUE(status.last().at(0).toBool());
}

TEST(myDoubleSpinBox, WarningAndLimitStatus)
{
    myDoubleSpinBox box;
    box.setRange(0, 100);
    box.setWarningRange(10, 90);
    struct Case
    {
        double value;
        int status;
    };
    // Both warning limits belong to the good values: 10 and 90 give 0, while 5, 95 and 100 give 1
    // although they are inside the range.
    for (const Case& c : {Case{5, 1}, Case{95, 1}, Case{100, 1}, Case{10, 0}, Case{50, 0}, Case{90, 0}})
    {
        box.setValue(c.value);
        EXPECT_EQ(box.getStatus(), c.status) << c.value;
        EXPECT_EQ(box.styleSheet(), c.status ? QString("background-color: yellow;") : QString()) << c.value;
    }
    // With -1.0 as the upper limit the lower one raises no warning either: 5 is below 10 and still
    // gives 0.
    box.setWarningRange(10, -1.0);
    box.setValue(5);
    EXPECT_EQ(box.getStatus(), 0);

    // 150 is cut to the maximum of 100, and the message says that the value was changed.
    box.setValue(150);
    EXPECT_EQ(box.value(), 100.0);
    EXPECT_TRUE(box.message().startsWith("DCT_MOT_INFORMATION : DCT_MOT_VALUE_CHANGED_TO_PERCENT_1"));

    box.setWarningRange(10, 90);
    box.setValue(5);
    // Created after the value is set, so it counts only what the change of state sends: nothing on
    // disabling, one signal when the value is judged again on enabling.
    QSignalSpy isOk(&box, &myDoubleSpinBox::sg_isOk);
    box.setEnabled(false);
    EXPECT_EQ(box.styleSheet(), QString());
    EXPECT_EQ(box.getStatus(), 0);
    EXPECT_EQ(isOk.size(), 0);
    box.setEnabled(true);
    EXPECT_EQ(box.styleSheet(), QString("background-color: yellow;"));
    EXPECT_EQ(isOk.size(), 1);
}

TEST(myDoubleSpinBox, CommaKeyEntersAPeriod)
{
    myDoubleSpinBox box;
    box.setDecimals(2);
    box.setRange(0, 100);
    box.show();
    // Selected so that the typed characters replace the value shown. The keys 1, comma and 5 must
    // then read as 1.5.
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_1);
    QTest::keyClick(&box, Qt::Key_Comma, Qt::NoModifier);
    QTest::keyClick(&box, Qt::Key_5);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(box.value(), 1.5);
}

TEST_F(ValuePage, CheckBoxSpaceTogglesWithACommand)
{
    auto* check = add<myCheckBox>("cbLock");
    showPage();
    check->setFocus();
    check->setChecked(true);
    check->initOldValue();
    EXPECT_TRUE(recorder.texts().isEmpty());
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_FALSE(check->isChecked());
    ASSERT_EQ(recorder.texts(), QStringList{"CheckButton[cbLock] 1 > 0"});

    // Released outside the box: no toggle, no command.
    QTest::mousePress(check, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The press was inside the box, but the release decides: outside it cancels the click.
    QTest::mouseRelease(check, Qt::LeftButton, Qt::NoModifier, QPoint(-50, -50));
    EXPECT_EQ(recorder.texts().size(), 1);

    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(5, check->height() / 2));
    EXPECT_EQ(recorder.texts().last(), QString("CheckButton[cbLock] 0 > 1"));
    // Undo changes the box by program, so the number of commands stays at two.
    recorder.last()->undo();
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(recorder.texts().size(), 2);
}

TEST_F(ValuePage, RadioButtonArrowsRecordOnTheButtonThatLosesTheCheck)
{
    auto* first = add<myRadioButton>("rbFirst");
    auto* second = add<myRadioButton>("rbSecond");
    showPage();
    // Checks the first button by program. Both buttons have the page as parent, so checking one
    // unchecks the other.
    myRadioButton::setCheckedPair(first, second, true);
    first->initOldValue();
    second->initOldValue();
    first->setFocus();
    // The arrow key moves the check from one button to the other. Only the button that loses it
    // records, so one move gives one command and not two.
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(recorder.texts(), QStringList{"RadioButton[rbFirst] 1 > 0"});

    // Space checks on the key release, which the radio button does not cover.
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(recorder.texts().size(), 1);

    // Either place in the pair may be null. The check was on the first button, so this call does
    // move it to the second, again without a command.
    myRadioButton::setCheckedPair(nullptr, second, false);
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(recorder.texts().size(), 1);
}

TEST_F(ValuePage, SliderRecordsKeyReleasesAndWheelSteps)
{
    auto* slider = add<mySlider>("slSpeed");
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    showPage();
    slider->setFocus();
    slider->setValue(10);
    slider->initOldValue();
    QSignalSpy updated(slider, &mySlider::sg_valueUpdated);
    // One key click moves the slider by its step, records one command and tells the new value 11
    // once.
    QTest::keyClick(slider, Qt::Key_Right);
    ASSERT_EQ(recorder.texts(), QStringList{"Slider[slSpeed] 10 > 11"});
    ASSERT_EQ(updated.size(), 1);
    EXPECT_EQ(updated.at(0).at(0).toInt(), 11);
    turnWheel(slider, 120);
    EXPECT_EQ(recorder.texts().size(), 2);

    recorder.last()->undo();
    EXPECT_EQ(slider->value(), 11);
    // Restoring a value is done by program and adds no command, as with undo.
    slider->restoreOldValue(40);
    EXPECT_EQ(recorder.texts().size(), 2);
}

TEST_F(ValuePage, SliderDragGivesOneCommandAtTheRelease)
{
    auto* slider = add<mySlider>("slDrag");
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    // A fixed width makes the positions below predictable.
    slider->setFixedWidth(300);
    showPage();
    slider->setValue(10);
    slider->initOldValue();
    QSignalSpy updated(slider, &mySlider::sg_valueUpdated);
    // Find the handle by its value: press on it, drag until the value is 40, release.
    auto xOf = [&](int value)
    { return QStyle::sliderPositionFromValue(0, 100, value, slider->width() - 20) + 10; };
    const int y = slider->height() / 2;
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(10), y));
    int x = xOf(10);
    // The pointer moves one pixel at a time. About 280 pixels stand for 100 values, so no value is
    // skipped and the loop stops exactly at 40. The bound on x ends it if the handle does not
    // follow.
    while (slider->value() < 40 && x < slider->width())
    {
        // A move is caused by no button, but the event has to say that the left one is held down.
        QMouseEvent move(QEvent::MouseMove, QPointF(++x, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    ASSERT_EQ(slider->value(), 40);
    // The values passed during the drag are not recorded; the release makes one command from 10 to
    // 40.
    EXPECT_TRUE(recorder.texts().isEmpty());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_EQ(recorder.texts(), QStringList{"Slider[slDrag] 10 > 40"});
    ASSERT_EQ(updated.size(), 1);
    EXPECT_EQ(updated.at(0).at(0).toInt(), 40);
}

TEST_F(ValuePage, CommandCopiesKeepNamesAndValues)
{
    auto* spin = add<mySpinBox>("sbCopy");
    CmdMySpinBox command(spin, nullptr);
    command.setValues(3, 7);
    // The caller owns the clone. It acts on the same field as the command it was copied from.
    std::unique_ptr<CmdMySpinBox> copy(command.clone());
    EXPECT_EQ(copy->text(), QString("SpinBox[sbCopy] 3 > 7"));
    EXPECT_EQ(copy->parentName(), QString("page"));
    // Puts the field at the command's new value, so that undoing the copy visibly brings back 3.
    spin->setValue(7);
    copy->undo();
    EXPECT_EQ(spin->value(), 3);
}

// The next step at or above a value, inside the range; taking it shows it and says in the
// hint what was typed, the step and what is taken.
TEST_F(ValuePage, SpinBoxNextStepStaysInsideTheRangeAndTakingItIsSaid)
{
    auto* spin = add<mySpinBox>("sbStep");
    spin->setSingleStep(45);
    spin->setUnit("deg");
    // Steps are multiples of 45 counted from 0 and not from the minimum: -70 goes to -45 in a
    // range that starts at -100. Where the next multiple is above the maximum, the maximum is
    // taken: 91 would go to 135 and gives 100, and 65535 stays. Above 65519 lies 1456 * 45 =
    // 65520.
    const struct
    {
        int iMinimum;
        int iMaximum;
        int iValue;
        int iNext;
    } rows[] = {
        {45, 65535, 0, 45},     {45, 65535, 22, 45},       {45, 65535, 46, 90},       {45, 65535, 50, 90},
        {45, 65535, 89, 90},    {45, 65535, 65535, 65535}, {45, 65535, 65519, 65520}, {45, 65535, 90, 90},
        {45, 65535, 45, 45},    {45, 65535, 500, 540},     {-100, 100, -70, -45},     {-100, 100, -45, -45},
        {-100, 100, -100, -90}, {-100, 100, 91, 100},
    };
    for (const auto& row : rows)
    {
        spin->setRange(row.iMinimum, row.iMaximum);
        EXPECT_EQ(spin->nextStep(row.iValue), row.iNext)
            << row.iValue << " in [" << row.iMinimum << ", " << row.iMaximum << "]";
    }
    spin->setRange(45, 65535);
    // Created after the table, so it counts only the hint of takeNextStep().
    QSignalSpy hints(spin, &mySpinBox::sg_DisplayInfo);
    // The first number is what was typed and the second what is taken; only the second ends up in
    // the field. The expected hint goes through the same translation as the field's, so the check
    // does not depend on the language loaded.
    spin->takeNextStep(46, 90);
    EXPECT_EQ(spin->value(), 90);
    ASSERT_EQ(hints.size(), 1);
    EXPECT_EQ(hints.at(0).at(0).toString(),
              QCoreApplication::translate("mySpinBox", "DCT_MOT_VALUE_TAKEN_AT_NEXT_STEP")
                  .arg("46 deg", "45 deg", "90 deg"));
}
