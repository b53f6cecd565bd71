#include "messageStatusBar.h"

#include "SelfHidingLabel.h"
#include "myLabelDisplayInfo.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"

#include <QGridLayout>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// A shown page holding the message area, so visibility is real.
class messageStatusBarTest : public ::testing::Test
{
protected:
    messageStatusBarTest() : m_bar(new messageStatusBar(&m_page)) { m_page.show(); }

    myLabelDisplayInfo* label(const char* name) { return m_bar->findChild<myLabelDisplayInfo*>(name); }

    QWidget m_page;
    messageStatusBar* m_bar;
};

TEST_F(messageStatusBarTest, StartsWithNothingShown)
{
    EXPECT_EQ(m_bar->objectName(), "messageStatusBar");
    EXPECT_FALSE(m_bar->isDisplaying());
    for (const char* name :
         {"lblDisplayInfo", "lblDisplayInfoError", "lblDisplayInfoWarning", "lblDisplayInfoSaved"})
    {
        ASSERT_NE(label(name), nullptr) << name;
        EXPECT_FALSE(label(name)->isVisible()) << name;
        EXPECT_EQ(label(name)->text(), "") << name;
    }
}

TEST_F(messageStatusBarTest, FormPlacesTheLabelsInOneRow)
{
    auto* grid = m_bar->findChild<QGridLayout*>("gridLayout");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->spacing(), 0);
    EXPECT_EQ(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    const struct
    {
        int column;
        const char* name;
        const char* type;
        int margin;
    } cells[] = {{0, "lblDisplayInfo", "InfoLabelText", 1},
                 {2, "lblDisplayInfoError", "InfoFailedLabelText", 1},
                 {4, "lblDisplayInfoWarning", "InfoWarningLabelText", 0},
                 {6, "lblDisplayInfoSaved", "InfoSavedLabelText", 1}};
    for (const auto& c : cells)
    {
        ASSERT_NE(grid->itemAtPosition(0, c.column), nullptr) << c.name;
        EXPECT_EQ(grid->itemAtPosition(0, c.column)->widget(), label(c.name)) << c.name;
        EXPECT_EQ(label(c.name)->property("lblType").toString(), c.type) << c.name;
        EXPECT_EQ(label(c.name)->margin(), c.margin) << c.name;
    }
    for (int column : {1, 3, 5})
    {
        ASSERT_NE(grid->itemAtPosition(0, column), nullptr);
        EXPECT_NE(grid->itemAtPosition(0, column)->spacerItem(), nullptr) << column;
    }
}

TEST_F(messageStatusBarTest, TimedInfoHidesItselfUnlessShownAgainUntimed)
{
    m_bar->displayInfo("Range 1 to 10", 2);
    myLabelDisplayInfo* info = label("lblDisplayInfo");
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), "Range 1 to 10");
    EXPECT_TRUE(m_bar->isDisplaying());
    ASSERT_NO_FATAL_FAILURE(expectHidesAfter(info, 1500));
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(m_bar->isDisplaying());

    m_bar->displayInfo("first", 2);
    m_bar->displayInfo("kept", 0);
    EXPECT_FALSE(info->findChild<QTimer*>()->isActive());
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), "kept");
}

TEST_F(messageStatusBarTest, InfoLabelIsSizedToItsText)
{
    m_bar->displayInfo("a rather long information text", 0);
    myLabelDisplayInfo* info = label("lblDisplayInfo");
    EXPECT_EQ(info->margin(), 3);
    EXPECT_EQ(info->minimumSize(), info->minimumSizeHint());
    EXPECT_EQ(info->maximumSize(), info->minimumSizeHint());
    const int longWidth = info->maximumWidth();
    m_bar->displayInfo("short", 0);
    EXPECT_LT(info->maximumWidth(), longWidth);
}

// The error label's visibility when the debug line is written.
bool s_errorShownWhenLogged = true;
QWidget* s_errorLabel = nullptr;
void recordErrorVisibility(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.startsWith("messageStatusBar::displayError() : sText ="))
    {
        s_errorShownWhenLogged = s_errorLabel->isVisible();
    }
}

TEST_F(messageStatusBarTest, ErrorIsLoggedBeforeItIsShown)
{
    {
        MessageCapture capture;
        m_bar->displayError("Write failed", 5);
        EXPECT_EQ(capture.texts(QtDebugMsg),
                  QStringList{"messageStatusBar::displayError() : sText = \"Write failed\""});
    }
    m_bar->hideError();
    s_errorLabel = label("lblDisplayInfoError");
    const QtMessageHandler previous = qInstallMessageHandler(recordErrorVisibility);
    m_bar->displayError("again", 1);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(s_errorShownWhenLogged);
    EXPECT_TRUE(s_errorLabel->isVisible());
}

TEST_F(messageStatusBarTest, LabelsShowAndHideIndependently)
{
    m_bar->displayWarning("Check the value", 0);
    m_bar->displaySaved("Saved", 0);
    EXPECT_TRUE(label("lblDisplayInfoWarning")->isVisible());
    EXPECT_TRUE(label("lblDisplayInfoSaved")->isVisible());
    m_bar->hideWarning();
    EXPECT_FALSE(label("lblDisplayInfoWarning")->isVisible());
    EXPECT_TRUE(label("lblDisplayInfoSaved")->isVisible());
    EXPECT_TRUE(m_bar->isDisplaying());
    m_bar->hideSaved();
    m_bar->hideInfo();
    EXPECT_FALSE(m_bar->isDisplaying());
}
} // namespace
