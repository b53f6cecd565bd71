/*
 * Checks a label that shows a message for a limited time or until it is hidden, and a bar that
 * shows its messages in four such labels. A test displays a text, reads the countdown's interval
 * in milliseconds, then ends the countdown through endDisplayCountdown and waits for the label to
 * hide.
 */
#include "myLabelDisplayInfo.h"
#include "DisplayCountdown.h"
#include "MessageCapture.h"
#include "QtPrinters.h"
#include "messageBar.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// A visible window to put widgets in. It owns its children, so a label on the stack must be
// declared after it: the label is then destroyed first and leaves the window's child list, where
// the other order would have the window delete an object on the stack.
class Shown
{
public:
    Shown() { m_window.show(); }
    QWidget* window() { return &m_window; }

private:
    QWidget m_window;
};
} // namespace

TEST(myLabelDisplayInfo, ShortDisplayHidesItselfWithItsStyle)
{
    Shown shown;
    myLabelDisplayInfo label(shown.window());
    // Display type 2 is the short one, with a countdown of 1500 ms. The style sheet lasts only
    // until the label hides.
    label.display("saved", "QLabel { color: red; }", 2);
    EXPECT_FALSE(label.isHidden());
    EXPECT_EQ(label.text(), "saved");
    EXPECT_EQ(displayCountdownOf(label)->interval(), 1500);
    ASSERT_TRUE(endDisplayCountdown(label));
    ASSERT_TRUE(QTest::qWaitFor([&] { return label.isHidden(); }, 10000));
    EXPECT_TRUE(label.styleSheet().isEmpty());
    EXPECT_FALSE(displayCountdownOf(label)->isActive());

    // a later display without style sheet shows the default style
    label.display("again", 1);
    EXPECT_FALSE(label.isHidden());
    EXPECT_TRUE(label.styleSheet().isEmpty());
}

TEST(myLabelDisplayInfo, DisplayTypesSetOrCancelTheCountdown)
{
    Shown shown;
    myLabelDisplayInfo label(shown.window());
    label.display("long", 3);
    QTimer* timer = displayCountdownOf(label);
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 4000);
    // a coarse timer reports its time within 5 %
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer->remainingTime() < 3000; }, 10000));
    // Started before the second display, so it covers at least the time the new countdown has run.
    // On a slow machine remainingTime() falls while elapsed() rises, and 3500 leaves room for the
    // coarse timer, whose 5 % of 4000 ms is 200.
    QElapsedTimer since;
    since.start();
    label.display("longer", 3);
    // Restarted by the second display: what is left and what has passed since make its
    // whole 4000 ms, where the first countdown would make less than 3000.
    EXPECT_GT(timer->remainingTime() + since.elapsed(), 3500);

    MessageCapture capture;
    // Type 1 has no time limit. It must stop the countdown left by the type 3 display, which would
    // otherwise hide this text too.
    label.display("until hidden", 1);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(label.isHidden());
    EXPECT_EQ(capture.texts(QtDebugMsg), QStringList("myLabelDisplayInfo::display() : stop timer"));
    label.display("still", 0); // no timer running: nothing to stop, nothing logged
    EXPECT_EQ(capture.texts(QtDebugMsg).size(), 1);

    label.hideDisplay();
    EXPECT_TRUE(label.isHidden());
}

TEST(messageBar, FormHoldsFourHiddenLabelsInOneRow)
{
    // The bar is not shown here. isHidden() asks for the label's own state, not for that of its
    // parent, so the check below still means something.
    messageBar bar(nullptr);
    EXPECT_EQ(bar.objectName(), "messageBar");
    EXPECT_EQ(bar.size(), QSize(532, 58));
    const struct
    {
        const char* name;
        const char* type;
    } labels[] = {{"lblDisplayInfo", "InfoLabelText"},
                  {"lblDisplayWarning", "InfoLabelText"},
                  {"lblDisplayInfoError", "InfoFailedLabelText"},
                  {"lblDisplayInfoSaved", "InfoSavedLabelText"}};
    for (const auto& l : labels)
    {
        myLabelDisplayInfo* label = bar.findChild<myLabelDisplayInfo*>(l.name);
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->property("lblType").toString(), l.type) << l.name;
        EXPECT_EQ(label->text(), "TextLabel");
        EXPECT_EQ(label->margin(), 1);
        EXPECT_TRUE(label->isHidden()) << l.name;
    }
    messageBar named(nullptr);
    named.setObjectName("mine");
    EXPECT_EQ(named.objectName(), "mine");
}

TEST(messageBar, EachLabelShowsItsTextWithItsOwnStyle)
{
    Shown shown;
    messageBar* bar = new messageBar(shown.window());
    auto label = [&](const char* name) { return bar->findChild<myLabelDisplayInfo*>(name); };

    bar->displayInfo("info", 1);
    bar->displayInfoWarning("warn", 1);
    bar->displaySaved("saved", 1);
    // Declared after the first three displays, so the comparison covers only what displayError()
    // logs.
    MessageCapture capture;
    bar->displayError("failed", 1);
    EXPECT_EQ(capture.texts(QtDebugMsg), QStringList("messageBar::displayError() : sText = \"failed\""));

    EXPECT_EQ(label("lblDisplayInfo")->text(), "info");
    EXPECT_EQ(label("lblDisplayInfo")->styleSheet(), "QLabel { background-color: #505050; color: white; }");
    EXPECT_EQ(label("lblDisplayWarning")->text(), "warn");
    EXPECT_EQ(label("lblDisplayWarning")->styleSheet(), "QLabel { background-color: yellow; color: black; }");
    EXPECT_EQ(label("lblDisplayInfoSaved")->text(), "saved");
    EXPECT_TRUE(label("lblDisplayInfoSaved")->styleSheet().isEmpty());
    EXPECT_EQ(label("lblDisplayInfoError")->text(), "failed");
    EXPECT_TRUE(label("lblDisplayInfoError")->styleSheet().isEmpty());
    for (const char* name :
         {"lblDisplayInfo", "lblDisplayWarning", "lblDisplayInfoSaved", "lblDisplayInfoError"})
    {
        EXPECT_FALSE(label(name)->isHidden()) << name;
    }

    // Hiding also takes away the style sheets that the info and the warning label had.
    bar->hideInfo();
    bar->hideWarning();
    bar->hideSaved();
    bar->hideError();
    for (const char* name :
         {"lblDisplayInfo", "lblDisplayWarning", "lblDisplayInfoSaved", "lblDisplayInfoError"})
    {
        EXPECT_TRUE(label(name)->isHidden()) << name;
        EXPECT_TRUE(label(name)->styleSheet().isEmpty()) << name;
    }
}

TEST(messageBar, TimedMessageDisappears)
{
    // The short display and the long one, each of its own time.
    for (const auto& timed : {std::make_pair(2, 1500), std::make_pair(3, 4000)})
    {
        SCOPED_TRACE(timed.first);
        // A new window and bar for each pass, so no countdown of the first pass reaches into the
        // second.
        Shown shown;
        messageBar* bar = new messageBar(shown.window());
        bar->displayInfoWarning("Value out of range", timed.first);
        myLabelDisplayInfo* warning = bar->findChild<myLabelDisplayInfo*>("lblDisplayWarning");
        EXPECT_FALSE(warning->isHidden());
        // The bar's own countdown, of the display's time; the label's runs none.
        ASSERT_NE(displayCountdownOf(*bar), nullptr);
        EXPECT_TRUE(displayCountdownOf(*bar)->isActive());
        EXPECT_EQ(displayCountdownOf(*bar)->interval(), timed.second);
        EXPECT_FALSE(displayCountdownOf(*warning)->isActive());
        // Only the bar's countdown is ended; that the label then hides shows that the bar takes
        // the message down.
        ASSERT_TRUE(endDisplayCountdown(*bar));
        EXPECT_TRUE(QTest::qWaitFor([&] { return warning->isHidden(); }, 10000));
    }
}
