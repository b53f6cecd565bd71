#include "widgetSelectDelay.h"
#include "QtPrinters.h"
#include "myLineEdit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace
{
class DelayPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        delay.setRange(1, 60);
        slider = delay.findChild<QSlider*>("hSliderDisplay");
        edit = delay.findChild<myLineEdit*>("mylEdDelayValue");
        ASSERT_TRUE(slider && edit);
        delay.show();
        QApplication::setActiveWindow(&delay);
    }
    widgetSelectDelay delay;
    QSlider* slider = nullptr;
    myLineEdit* edit = nullptr;
};
} // namespace

TEST_F(DelayPage, FinishedEntryMovesTheSlider)
{
    EXPECT_EQ(delay.findChild<QLabel*>("lbl_min")->text(), QString("1"));
    EXPECT_EQ(delay.findChild<QLabel*>("lbl_max")->text(), QString("60"));
    QSignalSpy changes(&delay, &widgetSelectDelay::valueDelayChange);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "30");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(slider->value(), 30);
    EXPECT_EQ(edit->text(), QString("30"));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_DOUBLE_EQ(changes.at(0).at(0).toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(delay.getValue(), 30.0);
}

TEST_F(DelayPage, SetValueTruncatesAndAnnouncesOnce)
{
    QSignalSpy changes(&delay, &widgetSelectDelay::valueDelayChange);
    delay.setValue(12.7);
    EXPECT_EQ(slider->value(), 12);
    EXPECT_EQ(edit->text(), QString("12"));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_DOUBLE_EQ(changes.at(0).at(0).toDouble(), 12.0);
    // The same value again announces nothing, and the field shows it over a text typed.
    edit->setText("x");
    delay.setValue(12);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(edit->text(), QString("12"));
}

TEST_F(DelayPage, KeyboardStepsRewriteTheFieldAndDisableStopsInput)
{
    delay.setValue(10);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(edit->text(), QString("11"));
    delay.setStep(5);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(edit->text(), QString("16"));

    delay.disable();
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    delay.enable();
    EXPECT_TRUE(slider->isEnabled() && edit->isEnabled());
}

// A page scrolled with the wheel passes over the slider without moving it; once the
// user has put the focus in it, the wheel moves it.
TEST_F(DelayPage, TheWheelMovesTheSliderOnlyWithTheFocus)
{
    delay.setValue(30);
    edit->setFocus();
    QSignalSpy changes(&delay, &widgetSelectDelay::valueDelayChange);
    const QPoint centre = slider->rect().center();
    QWheelEvent turn(QPointF(centre), QPointF(slider->mapToGlobal(centre)), QPoint(), QPoint(0, 120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &turn);
    EXPECT_EQ(slider->value(), 30);
    EXPECT_FALSE(slider->hasFocus());
    EXPECT_EQ(changes.count(), 0);

    slider->setFocus();
    QWheelEvent focusedTurn(QPointF(centre), QPointF(slider->mapToGlobal(centre)), QPoint(), QPoint(0, 120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &focusedTurn);
    EXPECT_NE(slider->value(), 30);
    EXPECT_EQ(changes.count(), 1);
}

// A drag of the handle is one change, told at the release with the value dropped on; the
// field follows the handle meanwhile.
TEST_F(DelayPage, ADragIsOneChangeToldAtTheRelease)
{
    delay.setValue(10);
    QSignalSpy changes(&delay, &widgetSelectDelay::valueDelayChange);
    slider->setSliderDown(true);
    for (int iPosition : {14, 22, 31})
    {
        slider->setSliderPosition(iPosition);
        EXPECT_EQ(edit->text(), QString::number(iPosition));
    }
    EXPECT_EQ(changes.size(), 0);
    slider->setSliderDown(false);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_DOUBLE_EQ(changes.at(0).at(0).toDouble(), 31.0);
    EXPECT_DOUBLE_EQ(delay.getValue(), 31.0);
}

// An entry the field refuses (erased, or past the range) ends, by Return or by a focus
// move, with the stored value shown again and nothing told; the slider keeps it.
TEST_F(DelayPage, ARefusedEntryShowsTheStoredValueAgain)
{
    QLineEdit other(&delay);
    other.show();
    const struct
    {
        const char* pcTyped; // null: the text erased
        bool bReturn;
    } cases[] = {{nullptr, true}, {nullptr, false}, {"75", true}, {"75", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pcTyped != nullptr ? c.pcTyped : "erased") +
                     (c.bReturn ? ", Return" : ", focus moved"));
        delay.setValue(42);
        QSignalSpy changes(&delay, &widgetSelectDelay::valueDelayChange);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        ASSERT_TRUE(edit->text().isEmpty());
        if (c.pcTyped != nullptr)
        {
            QTest::keyClicks(edit, c.pcTyped);
        }
        if (c.bReturn)
        {
            QTest::keyClick(edit, Qt::Key_Return);
        }
        else
        {
            other.setFocus();
            ASSERT_FALSE(edit->hasFocus());
        }
        EXPECT_EQ(edit->text(), QString("42"));
        EXPECT_EQ(slider->value(), 42);
        EXPECT_EQ(changes.count(), 0);
    }
}

// The slider's ends say the range in the field's unit, whichever of the two is set first.
TEST_F(DelayPage, TheSlidersEndsReadInTheFieldsUnit)
{
    delay.setUnitText("Min.");
    EXPECT_EQ(delay.findChild<QLabel*>("lbl_min")->text(), QString("1 Min."));
    EXPECT_EQ(delay.findChild<QLabel*>("lbl_max")->text(), QString("60 Min."));
    delay.setRange(0, 900);
    EXPECT_EQ(delay.findChild<QLabel*>("lbl_min")->text(), QString("0 Min."));
    EXPECT_EQ(delay.findChild<QLabel*>("lbl_max")->text(), QString("900 Min."));
}
