// The Wi-Fi page as a user meets it inside the tool frame's scrolling, offscreen.

#include "FakeWifiJobs.h"
#include "FramePage.h"
#include "WiFiWdg.h"
#include "WirelessControl.h"
#include "WirelessWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// The page in a scroll area of its own as the frame holds it: the page's own area gives
// its contents to the page, and the frame scrolls the whole page.
class WifiPageInTheFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = makeFramePage(ODIN).release();
        page->hide();
        if (auto* pOwnArea = page->findChild<QScrollArea*>("scrollAreaWifi"))
        {
            QWidget* pContents = pOwnArea->takeWidget();
            delete page->layout()->replaceWidget(pOwnArea, pContents);
            delete pOwnArea;
        }
        frame.setWidgetResizable(true);
        frame.setWidget(page);
        // The page's part of the first window (1180 x 660) below the tabs.
        frame.resize(1180, 560);
        frame.show();
        QApplication::setActiveWindow(&frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    template <class T> T* child(const char* name) const
    {
        T* w = page->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Where `w` lies in the frame's visible part.
    QRect inView(const QWidget* w) const
    {
        return QRect(w->mapTo(frame.viewport(), QPoint(0, 0)), w->size());
    }
    // Shown from its top to its bottom (the page may be wider than the view).
    bool shown(const QWidget* w) const
    {
        const QRect r = inView(w);
        return w->isVisible() && r.top() >= 0 && r.bottom() < frame.viewport()->height();
    }

    FakeWifiJobs jobs;
    QScrollArea frame;
    WirelessWidget* page = nullptr; // the frame's
};
} // namespace

// Before any read from the strip the frame greys the page: the page says that the tool is
// read first, and where; once the strip's read has found the module the note goes, and a
// job's grey does not bring it back.
TEST_F(WifiPageInTheFrame, GreyPageSaysTheToolIsReadFirst)
{
    auto* note = child<QLabel>("lbl_readToolFirst");
    EXPECT_FALSE(note->isVisible());
    page->setEnabled(false);
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "DCT_MOT_WIFI_READ_TOOL_FIRST");
    frame.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    // Above the page's fields, at the top of the page, in full.
    EXPECT_TRUE(shown(note));
    EXPECT_LT(inView(note).bottom(), inView(child<QWidget>("wdgWifiConfig")).top());
    EXPECT_GT(note->height(), 0);

    page->onWifiCardDetected(true);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(note->isVisible());
    // The frame greys its pages while the strip's next transfer runs.
    page->onWifiCardDetected(false);
    EXPECT_FALSE(page->isEnabled());
    EXPECT_FALSE(note->isVisible());
}

// Scrolled to its buttons, the page's read grows the form (the security key row): the
// status and the bar stay in the visible part while the job runs, and the bar's text is
// its value.
TEST_F(WifiPageInTheFrame, StatusStaysInViewWhileAJobRunsAndTheBarShowsOneFigure)
{
    page->onWifiCardDetected(true);
    auto* read = child<QToolButton>("pBtn_readWifiParam");
    frame.ensureWidgetVisible(read, 0, 0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown(read));
    auto* status = child<QLabel>("lbl_statusMessage");
    auto* bar = child<QProgressBar>("progressBar");

    jobs.bHold = true;
    QTest::mouseClick(read, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == "Connecting"; }, 10000));
    // What the read brings makes the form taller above the status.
    page->DisplayWifiParameter(3, "Hall4");
    page->DisplayWifiParameter(14, "2");
    page->DisplayWifiParameter(20, "1,6,11,36,40,0,0,0,0,0,0,0,0,0");
    page->updateProgressBar("DCT_MOT_IN_PROGRESS...", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(status) && shown(bar); }, 10000))
        << "status at " << inView(status).y() << "+" << status->height()
        << (status->isVisible() ? "" : " hidden") << ", bar at " << inView(bar).y() << "+" << bar->height()
        << (bar->isVisible() ? "" : " hidden") << ", view " << frame.viewport()->height();
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(bar->maximum(), 2);
    EXPECT_EQ(bar->text(), "1 / 2");
}
