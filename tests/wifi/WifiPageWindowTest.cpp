// The Wi-Fi page as a user meets it inside the tool frame's scrolling, offscreen.

#include "FakeWifiJobs.h"
#include "FramePage.h"
#include "ModuleRecord.h"
#include "WiFiWdg.h"
#include "WirelessControl.h"
#include "WirelessWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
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

// Scrolled so that the buttons end the view, a Write of a read page whose fields are
// emptied is refused with a text that wraps: the status line comes into view at the height
// it takes on the page, not at the single line it held before.
TEST_F(WifiPageInTheFrame, TwoLineWriteRefusalComesWholeIntoView)
{
    // The page in its tab, the tabs in a frame, as the tool frame nests it: a new height
    // reaches the scroll area a level at a time.
    frame.takeWidget();
    auto* contents = new QWidget;
    auto* box = new QFrame(contents);
    auto* tabs = new QTabWidget(box);
    auto* tab = new QWidget;
    (new QGridLayout(tab))->addWidget(page, 0, 0);
    tabs->addTab(tab, "Wi-Fi");
    (new QVBoxLayout(box))->addWidget(tabs);
    (new QVBoxLayout(contents))->addWidget(box);
    frame.setWidget(contents);
    page->show();
    page->onWifiCardDetected(true);
    // Narrow enough for the refusal to wrap, as on a 1366 x 768 screen.
    frame.resize(900, 560);
    QCoreApplication::processEvents();
    auto* write = child<QToolButton>("pBtn_writeWifiParam");
    auto* status = child<QLabel>("lbl_statusMessage");
    // A page never read writes nothing; once read, the user empties the fields.
    EXPECT_FALSE(write->isEnabled());
    jobs.readRecord = moduleRecord();
    jobs.status = "Read Ok";
    QSignalSpy finished(page, SIGNAL(sg_finished()));
    QTest::mouseClick(child<QToolButton>("pBtn_readWifiParam"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(10000));
    for (const char* field : {"lEd_toolIPAddress", "lEd_subnetMask", "lEd_tcpPort", "lEd_gateway"})
    {
        child<QLineEdit>(field)->setText("1");
    }
    child<QLineEdit>("lEdHostname")->setText("a,b");
    page->form()->findChild<QComboBox*>("cBxDomainControl")->setCurrentIndex(-1);
    status->setText(QString());
    QCoreApplication::processEvents();
    ASSERT_TRUE(write->isEnabled());
    const int iOneLine = status->height();
    // The status line just below the view.
    QScrollBar* pBar = frame.verticalScrollBar();
    pBar->setValue(pBar->value() + inView(write).bottom() - frame.viewport()->height() + 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown(write)) << inView(write).y() << " of " << frame.viewport()->height();
    ASSERT_FALSE(shown(status));

    QTest::mouseClick(write, Qt::LeftButton);
    ASSERT_TRUE(status->text().startsWith("Error")) << status->text().toStdString();
    ASSERT_GE(status->heightForWidth(status->width()), 2 * status->fontMetrics().lineSpacing())
        << "the refusal takes one line: " << status->text().toStdString();
    // More turns of the event loop than the nesting has levels: each turn takes the
    // layout requests the turn before posted.
    for (int i = 0; i < 30; ++i)
    {
        QCoreApplication::processEvents();
    }
    EXPECT_GT(status->height(), iOneLine);
    EXPECT_TRUE(shown(status)) << "status at " << inView(status).y() << "+" << status->height()
                               << " (one line " << iOneLine << "), view " << frame.viewport()->height();
    EXPECT_TRUE(shown(write));
}
