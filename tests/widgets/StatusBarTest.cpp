#include "StatusBar.h"
#include "DisplayCountdown.h"
#include "MessageCapture.h"
#include "QtPrinters.h"
#include "myLabelDisplayInfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
class StatusBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::green);
        ASSERT_TRUE(image.save(icon()));
        m_window.show();
    }

    QString icon() const { return m_dir.path() + "/icon.png"; }

    // Object names of the row's widgets, separators as "|", stretches as "~".
    static QStringList row(StatusBar& bar)
    {
        QStringList names;
        QHBoxLayout* layout = bar.findChild<QHBoxLayout*>("horizontalLayout");
        for (int i = 0; layout != nullptr && i < layout->count(); ++i)
        {
            QWidget* w = layout->itemAt(i)->widget();
            if (w == nullptr)
            {
                names << "~";
            }
            else if (qobject_cast<QLabel*>(w) == nullptr)
            {
                const QFrame* f = qobject_cast<QFrame*>(w);
                names << (f != nullptr && f->frameShape() == QFrame::VLine ? "|" : "?");
            }
            else
            {
                names << w->objectName();
            }
        }
        return names;
    }

    QTemporaryDir m_dir;
    QWidget m_window;
};
} // namespace

TEST_F(StatusBarTest, FormAndCellOrder)
{
    MessageCapture capture;
    StatusBar bar(&m_window, false);
    EXPECT_EQ(capture.texts(QtDebugMsg), QStringList("StatusBar::StatusBar()"));
    EXPECT_EQ(bar.objectName(), "StatusBar");
    EXPECT_EQ(bar.size(), QSize(867, 68));
    EXPECT_EQ(bar.windowTitle(), "Form");
    QFrame* frame = bar.findChild<QFrame*>("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->property("frameType").toString(), "Window");

    bar.addText("left", Qt::AlignLeft, icon(), true);
    bar.addText("right", Qt::AlignRight, icon(), true);
    bar.addStretch(1);
    bar.addText("plain", Qt::AlignLeft, QString(), true);
    EXPECT_EQ(row(bar), QStringList({"lblIcon1", "lblText1", "lblText2", "lblIcon2", "~", "lblText3"}));

    QLabel* right = bar.findChild<QLabel*>("lblText2");
    EXPECT_EQ(right->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(right->property("lblType").toString(), "StatusBarText");
    EXPECT_EQ(bar.findChild<QLabel*>("lblIcon2")->property("lblType").toString(), "StatusBarIcon");
    EXPECT_EQ(bar.getText(1), "left");
    EXPECT_EQ(bar.getText(3), "plain");
}

TEST_F(StatusBarTest, SeparatorsPrecedeEveryCellButTheFirst)
{
    StatusBar bar(&m_window, true);
    MessageCapture capture;
    bar.addText("a", Qt::AlignLeft, QString(), true);
    bar.addText("b", Qt::AlignLeft, QString(), true);
    bar.addTimerText("c", Qt::AlignLeft, QString(), true);
    EXPECT_EQ(row(bar), QStringList({"lblText1", "|", "lblText2", "|", "lblText3"}));
    EXPECT_EQ(capture.texts(QtDebugMsg), QStringList({"add separator", "add separator"}));
    const QFrame* separator = StatusBar::createSeparator(&bar, false);
    EXPECT_EQ(separator->frameShape(), QFrame::HLine);
    EXPECT_EQ(separator->frameShadow(), QFrame::Sunken);
}

TEST_F(StatusBarTest, IconsAreScaledToTwentyPixelsOrKeptAsTheyAre)
{
    StatusBar bar(&m_window, false);
    bar.addText("scaled", Qt::AlignLeft, icon(), true);
    bar.addText("own size", Qt::AlignLeft, icon(), false);
    QLabel* scaled = bar.findChild<QLabel*>("lblIcon1");
    QLabel* own = bar.findChild<QLabel*>("lblIcon2");
    EXPECT_EQ(scaled->pixmap(Qt::ReturnByValue).size(), QSize(20, 10));
    EXPECT_EQ(scaled->maximumSize(), QSize(20, 20));
    EXPECT_EQ(own->pixmap(Qt::ReturnByValue).size(), QSize(40, 20));
    EXPECT_EQ(own->maximumSize(), QSize(40, 20));

    bar.updateIcon(1, icon(), false);
    EXPECT_EQ(scaled->pixmap(Qt::ReturnByValue).size(), QSize(40, 20));
    bar.updateIcon(2, icon()); // scaled unless told otherwise
    EXPECT_EQ(own->maximumSize(), QSize(20, 20));
    bar.updateIcon(2, m_dir.path() + "/missing.png", false);
    EXPECT_TRUE(own->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(own->maximumSize(), QSize(0, 0));
}

TEST_F(StatusBarTest, BadIdsAreLoggedAndChangeNothing)
{
    StatusBar bar(&m_window, false);
    bar.addText("one", Qt::AlignLeft, QString(), true);
    bar.addText("two", Qt::AlignLeft, icon(), true);
    const struct
    {
        std::function<void()> call;
        QString line;
    } cases[] = {
        {[&] { bar.updateText(0, "x"); }, "StatusBar::updateText() --> Error : iId is not correct !"},
        {[&] { bar.updateText(3, "x"); }, "StatusBar::updateText() --> Error : iId is not correct !"},
        {[&] { bar.updateIcon(3, icon(), true); }, "StatusBar::updateIcon --> Error : iId is not correct !"},
        {[&] { bar.updateTimerText(0, "x", "", 1); },
         "StatusBar::updateTimerText --> Error : iId is not correct !"},
        {[&] { bar.updateTimerIcon(5, icon(), 1, true); },
         "StatusBar::updateTimerIcon() --> Error : iId is not correct !"},
        {[&] { EXPECT_TRUE(bar.getText(7).isEmpty()); },
         "StatusBar::getText() --> Error : iId is not correct ! iId = 7"},
    };
    for (const auto& c : cases)
    {
        MessageCapture capture;
        c.call();
        EXPECT_EQ(capture.texts(QtCriticalMsg), QStringList(c.line));
    }
    {
        MessageCapture capture;
        bar.updateStyleSheet(9, "QLabel { color: red; }");
        EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 1);
    }

    // a missing label, or an empty icon path, is passed over in silence
    MessageCapture capture;
    bar.updateText(-1, "x");
    bar.updateIcon(1, icon(), true);
    bar.updateIcon(2, "", true);
    bar.updateTimerText(1, "x", "", 1); // a permanent cell has no timed label
    EXPECT_TRUE(capture.all().isEmpty());
    EXPECT_EQ(bar.getText(1), "one");
    EXPECT_EQ(bar.getText(2), "two");
    EXPECT_EQ(bar.findChild<QLabel*>("lblIcon2")->pixmap(Qt::ReturnByValue).size(), QSize(20, 10));
}

TEST_F(StatusBarTest, PermanentCellsTakeTextAndStyle)
{
    StatusBar bar(&m_window, false);
    bar.addText("Tool", Qt::AlignLeft, QString(), true);
    bar.updateText(1, "Tool: KVR7");
    bar.updateStyleSheet(1, "QLabel { color: blue; }");
    EXPECT_EQ(bar.getText(1), "Tool: KVR7");
    EXPECT_EQ(bar.findChild<QLabel*>("lblText1")->styleSheet(), "QLabel { color: blue; }");
}

TEST_F(StatusBarTest, TimedCellsStartHiddenAndHideAgain)
{
    StatusBar bar(&m_window, false);
    bar.addTimerText("", Qt::AlignRight, icon(), true);
    myLabelDisplayInfo* text = bar.findChild<myLabelDisplayInfo*>("lblText1");
    myLabelDisplayInfo* iconLabel = bar.findChild<myLabelDisplayInfo*>("lblIcon1");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(iconLabel, nullptr);
    EXPECT_TRUE(text->isHidden());
    EXPECT_TRUE(iconLabel->isHidden());

    bar.updateTimerText(1, "Connected", "QLabel { color: green; }", 2);
    bar.updateTimerIcon(1, icon(), 1, false);
    EXPECT_FALSE(text->isHidden());
    EXPECT_EQ(text->text(), "Connected");
    EXPECT_EQ(text->styleSheet(), "QLabel { color: green; }");
    EXPECT_FALSE(iconLabel->isHidden());
    EXPECT_EQ(iconLabel->pixmap(Qt::ReturnByValue).size(), QSize(40, 20)); // the empty text keeps the pixmap

    // The text's short display, the icon's until hidden.
    EXPECT_EQ(displayCountdownOf(*text)->interval(), 1500);
    EXPECT_FALSE(displayCountdownOf(*iconLabel)->isActive());
    ASSERT_TRUE(endDisplayCountdown(*text));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->isHidden(); }, 10000));
    EXPECT_TRUE(text->styleSheet().isEmpty());
    EXPECT_FALSE(iconLabel->isHidden()); // shown until hidden
}
