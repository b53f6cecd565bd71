#include "CmdUndoBase.h"
#include "mySpinBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

// The undo commands of the integer field, as the user makes them and as undo and redo
// of the window's stack take them back: what each entry records, not how.
namespace
{
class SpinBoxUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page.setObjectName("page");
        auto* layout = new QVBoxLayout(&page);
        spin = new mySpinBox(&page);
        spin->setObjectName("sbSpeed");
        spin->setRange(0, 100);
        other = new QWidget(&page);
        other->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(spin);
        layout->addWidget(other);
        // The stack takes each command as the window's does: pushed, done at once.
        QObject::connect(spin, &mySpinBox::sg_addUndo, &page, [this](CmdUndoBase* command) { stack.push(command); });
        page.show();
        QApplication::setActiveWindow(&page);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        show(10);
    }

    // A value the program shows, where the next entry starts.
    void show(int iValue)
    {
        spin->setValue(iValue);
        spin->initOldValue();
    }
    QStringList texts() const
    {
        QStringList out;
        for (int i = 0; i < stack.count(); ++i)
        {
            out << stack.command(i)->text();
        }
        return out;
    }
    void typed(const char* pcText)
    {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, pcText);
        QTest::keyClick(spin, Qt::Key_Return);
    }
    void turnWheel(int iDelta)
    {
        spin->setFocus();
        QWheelEvent wheel(QPointF(5, 5), spin->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, iDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin, &wheel);
    }
    QPoint upButton() const
    {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_SpinBoxUp;
        return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin).center();
    }

    QWidget page;
    mySpinBox* spin = nullptr;
    QWidget* other = nullptr;
    QUndoStack stack;
};
} // namespace

// An entry that leaves the value as it was makes no command, however it was made; the
// next entry that changes it makes one, from the value it started at.
TEST_F(SpinBoxUndo, AnEntryThatChangesNothingMakesNoCommand)
{
    const struct
    {
        const char* pcName;
        int iShown;
        std::function<void()> enter;
    } cases[] = {
        {"the value shown typed, Return", 10, [this] { typed("10"); }},
        {"the value shown typed, the field left",
         10,
         [this]
         {
             spin->setFocus();
             spin->selectAll();
             QTest::keyClicks(spin, "10");
             other->setFocus();
         }},
        {"another value typed, then the one shown", 10,
         [this]
         {
             spin->setFocus();
             spin->selectAll();
             QTest::keyClicks(spin, "42");
             spin->selectAll();
             QTest::keyClicks(spin, "10");
             QTest::keyClick(spin, Qt::Key_Return);
         }},
        {"arrow key at the maximum", 100,
         [this]
         {
             spin->setFocus();
             QTest::keyClick(spin, Qt::Key_Up);
         }},
        {"wheel at the minimum", 0, [this] { turnWheel(-120); }},
        {"up button at the maximum", 100, [this] { QTest::mouseClick(spin, Qt::LeftButton, {}, upButton()); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        stack.clear();
        other->setFocus();
        show(c.iShown);
        c.enter();
        EXPECT_EQ(spin->value(), c.iShown);
        EXPECT_EQ(texts(), QStringList());
        typed("42");
        EXPECT_EQ(texts(), QStringList{QString("SpinBox[sbSpeed] %1 > 42").arg(c.iShown)});
    }
}

// After an undo or a redo the field shows that command's value, and the next entry's
// command starts from it, not from the value the last entry left.
TEST_F(SpinBoxUndo, AfterAnUndoOrARedoTheNextCommandStartsFromTheValueShown)
{
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    typed("30");
    ASSERT_EQ(texts(), (QStringList{"SpinBox[sbSpeed] 10 > 11", "SpinBox[sbSpeed] 11 > 30"}));

    stack.undo();
    EXPECT_EQ(spin->value(), 11);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(texts(), (QStringList{"SpinBox[sbSpeed] 10 > 11", "SpinBox[sbSpeed] 11 > 12"}));

    stack.undo();
    stack.undo();
    EXPECT_EQ(spin->value(), 10);
    stack.redo();
    EXPECT_EQ(spin->value(), 11);
    typed("50");
    EXPECT_EQ(texts(), (QStringList{"SpinBox[sbSpeed] 10 > 11", "SpinBox[sbSpeed] 11 > 50"}));
    // The value shown after an undo typed again is no entry that changes it.
    stack.undo();
    typed("11");
    EXPECT_EQ(texts(), (QStringList{"SpinBox[sbSpeed] 10 > 11", "SpinBox[sbSpeed] 11 > 50"}));
    EXPECT_EQ(stack.index(), 1);
}

// A spin button held down steps the value on its timer until the release: one entry,
// one command from the value before the press to the value at the release.
TEST_F(SpinBoxUndo, ASpinButtonHeldDownIsOneEntry)
{
    QSignalSpy entered(spin, &mySpinBox::sg_valueEntered);
    QTest::mousePress(spin, Qt::LeftButton, {}, upButton());
    // The button repeats on its own timer while it is held.
    ASSERT_TRUE(QTest::qWaitFor([this] { return spin->value() >= 14; }, 10000)) << spin->value();
    QTest::mouseRelease(spin, Qt::LeftButton, {}, upButton());
    const int iReleased = spin->value();
    EXPECT_EQ(texts(), QStringList{QString("SpinBox[sbSpeed] 10 > %1").arg(iReleased)});
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toInt(), iReleased);

    stack.undo();
    EXPECT_EQ(spin->value(), 10);
}
