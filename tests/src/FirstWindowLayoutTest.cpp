// The first window at its first-start size, as the user sees it under the shipped style
// sheet: every control of the selected page lies in view without sideways scrolling.
#include "MainWindow.h"

#include "../widgets/QtPrinters.h"
#include "../widgets/TempAppFolder.h"
#include "OVikConfigApp.h"
#include "OvikTool.h"
#include "OvikUndoStack.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "ShippedToolsDatabase.h"
#include "ToolConfigDialog.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "ToolDocumentText.h"
#include "ToolListWidget.h"
#include "WiFiWdg.h"
#include "WirelessWidget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QDomDocument>
#include <QDataStream>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace
{
const char* const kLayoutToolType = "OVK-A 15H - 95 100 643 68";
// The first start's size where the screen holds it.
const QSize kFirstStartSize(1180, 660);

// Where the ancestors of a widget cut it left or right (scrolling up and down is fine):
// empty when its whole width shows.
QString clipping(const QWidget* pWidget)
{
    const QWidget* pWindow = pWidget->window();
    const int iLeft = pWidget->mapTo(pWindow, QPoint(0, 0)).x();
    const int iRight = iLeft + pWidget->width();
    int iShownLeft = iLeft;
    int iShownRight = iRight;
    for (const QWidget* p = pWidget->parentWidget(); p != nullptr; p = p->parentWidget())
    {
        const int iParentLeft = p->mapTo(pWindow, QPoint(0, 0)).x();
        iShownLeft = qMax(iShownLeft, iParentLeft);
        iShownRight = qMin(iShownRight, iParentLeft + p->width());
        if (p == pWindow)
        {
            break;
        }
    }
    if (iShownLeft == iLeft && iShownRight == iRight)
    {
        return QString();
    }
    return QString("%1 \"%2\" spans x %3 to %4, shows only %5 to %6")
        .arg(pWidget->metaObject()->className(), pWidget->objectName())
        .arg(iLeft)
        .arg(iRight)
        .arg(iShownLeft)
        .arg(qMax(iShownLeft, iShownRight));
}

// Lets pending layouts settle.
void settle()
{
    for (int i = 0; i < 3; ++i)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The controls a user works with, visible, below a widget.
QList<QWidget*> visibleControls(const QWidget* pTop)
{
    QList<QWidget*> controls;
    for (QWidget* pChild : pTop->findChildren<QWidget*>())
    {
        const bool bControl = qobject_cast<QAbstractButton*>(pChild) || qobject_cast<QComboBox*>(pChild) ||
                              qobject_cast<QLineEdit*>(pChild) || qobject_cast<QAbstractSpinBox*>(pChild) ||
                              qobject_cast<QLabel*>(pChild);
        // a line edit inside a combo or spin box is that box
        const bool bPart = qobject_cast<QComboBox*>(pChild->parentWidget()) ||
                           qobject_cast<QAbstractSpinBox*>(pChild->parentWidget());
        if (bControl && !bPart && pChild->isVisibleTo(pTop->window()) && pChild->isVisible())
        {
            controls.append(pChild);
        }
    }
    return controls;
}

::testing::AssertionResult allShown(const QWidget* pTop)
{
    QStringList clipped;
    for (const QWidget* pControl : visibleControls(pTop))
    {
        const QString why = clipping(pControl);
        if (!why.isEmpty())
        {
            clipped.append(why);
        }
    }
    for (const QScrollArea* pArea : pTop->window()->findChildren<QScrollArea*>())
    {
        if (pArea->isVisible() && pArea->horizontalScrollBar()->maximum() > 0)
        {
            clipped.append(pArea->objectName() + " scrolls sideways by " +
                           QString::number(pArea->horizontalScrollBar()->maximum()));
        }
    }
    if (clipped.isEmpty())
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << clipped.join('\n').toStdString();
}

// The controls below a widget whose own text does not fit in them: a label or a button
// narrower than its text, a list narrower than the entry it shows.
::testing::AssertionResult noTextCut(const QWidget* pTop)
{
    QStringList cut;
    for (const QWidget* pControl : visibleControls(pTop))
    {
        int iNeeded = 0;
        QString sText;
        if (const auto* pLabel = qobject_cast<const QLabel*>(pControl))
        {
            if (pLabel->wordWrap() || pLabel->text().isEmpty())
            {
                continue;
            }
            sText = pLabel->text();
            iNeeded = pLabel->sizeHint().width();
        }
        else if (const auto* pButton = qobject_cast<const QAbstractButton*>(pControl))
        {
            sText = pButton->text();
            iNeeded = sText.isEmpty() ? 0 : pButton->sizeHint().width();
        }
        else if (const auto* pCombo = qobject_cast<const QComboBox*>(pControl))
        {
            // the width the combo's style needs around the text it shows
            QStyleOptionComboBox option;
            option.initFrom(pCombo);
            option.editable = pCombo->isEditable();
            option.currentText = sText = pCombo->currentText();
            const QFontMetrics metrics = pCombo->fontMetrics();
            iNeeded = sText.isEmpty()
                          ? 0
                          : pCombo->style()
                                ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                   QSize(metrics.horizontalAdvance(sText), metrics.height()),
                                                   pCombo)
                                .width();
        }
        if (iNeeded > pControl->width())
        {
            cut.append(QString("%1 \"%2\" is %3 wide, \"%4\" needs %5")
                           .arg(pControl->metaObject()->className(), pControl->objectName())
                           .arg(pControl->width())
                           .arg(sText)
                           .arg(iNeeded));
        }
    }
    if (cut.isEmpty())
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << cut.join('\n').toStdString();
}

// The scroll areas shown below a widget.
QStringList shownScrollAreas(const QWidget* pTop)
{
    QStringList names;
    for (const QScrollArea* pArea : pTop->findChildren<QScrollArea*>())
    {
        if (pArea->isVisible())
        {
            names.append(pArea->objectName());
        }
    }
    return names;
}

// The contrast ratio (1 to 21) between the background of a widget and the colour of the
// text it paints, taken from what the window shows there.
double paintedContrast(const QWidget* pWidget)
{
    QWidget* pWindow = pWidget->window();
    const QImage image =
        pWindow->grab(QRect(pWidget->mapTo(pWindow, QPoint(0, 0)), pWidget->size())).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    const auto luminance = [](QRgb rgb)
    {
        const auto channel = [](int c)
        {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    QRgb background = 0;
    int iMost = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    {
        if (it.value() > iMost)
        {
            iMost = it.value();
            background = it.key();
        }
    }
    double dBest = 1.0;
    const double dBackground = luminance(background);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    {
        const double dText = luminance(it.key());
        dBest = qMax(dBest, (qMax(dText, dBackground) + 0.05) / (qMin(dText, dBackground) + 0.05));
    }
    return dBest;
}

// Saves what the user sees where OVIK_SCREENSHOTS names a folder.
void keepPicture(QWidget* pWidget, const QString& sName)
{
    const QString folder = qEnvironmentVariable("OVIK_SCREENSHOTS");
    if (!folder.isEmpty())
    {
        pWidget->grab().save(folder + "/" + sName + ".png");
    }
}

class FirstWindowLayout : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        QDir().mkpath(appPath("translations"));
        ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/translations/en-US.qm", appPath("translations/en-US.qm")));
        QFile sheet(OVIK_BIN_DIR "/complete_stylesheet.qss");
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly)) << "the build puts the style sheet beside the program";
        qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
        ASSERT_TRUE(openShippedToolsDatabase(appPath("tools.db")));
        Settings::Instance();
        SettingsCustom::createInstance();
    }
    void TearDown() override
    {
        m_window.reset();
        qApp->setStyleSheet(QString());
        SharedAppState::reset();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
        ToolDatabase::deleteInstance();
        TempAppFolder::TearDown();
    }

    static void store(const QString& sId, const char* pType = kLayoutToolType, const char* pFirmware = "")
    {
        OvikTool tool;
        tool.initDefault(pType);
        tool.Tool_identifier = sId;
        tool.Tool_type = pType;
        tool.Tool_firmware_version = pFirmware;
        ASSERT_TRUE(ToolDatabase::Instance()->addToolID(sId, toolDocumentText(tool)));
    }

    // Shows the stored tool's page of the given tab at the first-start size of a screen
    // that holds it (the test's screen is smaller), or at the size given.
    QWidget* showPage(const QString& sId, const char* pTabPage, QSize size = kFirstStartSize)
    {
        showWindow(size);
        m_window->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId(sId);
        settle();
        EXPECT_EQ(frame()->getToolId(), sId);
        auto* tabs = frame()->findChild<QTabWidget*>("tabWidget");
        QWidget* pPage = frame()->findChild<QWidget*>(pTabPage);
        EXPECT_GE(tabs->indexOf(pPage), 0) << pTabPage;
        tabs->setCurrentWidget(pPage);
        settle();
        return tabs->currentWidget();
    }

    MainWindow* showWindow(QSize size = kFirstStartSize, ToolConfigurationWidget::PageCreation ePages =
                                                             ToolConfigurationWidget::PageCreation::AllAtOnce)
    {
        m_window = std::make_unique<MainWindow>(nullptr, ePages);
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->resize(size);
        settle();
        EXPECT_EQ(m_window->size(), size);
        return m_window.get();
    }

    ToolConfigurationWidget* frame() const
    {
        return m_window->findChild<ToolConfigurationWidget*>("wdgToolConfig");
    }

    std::unique_ptr<MainWindow> m_window;
};
} // namespace

TEST_F(FirstWindowLayout, EveryControlOfTheToolPageIsInView)
{
    store("T1");
    MainWindow* window = showWindow();
    m_window->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId("T1");
    settle();
    ASSERT_EQ(frame()->getToolId(), "T1");
    auto* tabs = frame()->findChild<QTabWidget*>("tabWidget");
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentWidget(frame()->findChild<QWidget*>("tabOvikTool"));
    settle();
    keepPicture(window, "toolPage");
    EXPECT_TRUE(allShown(tabs->currentWidget()));
    EXPECT_TRUE(noTextCut(tabs->currentWidget()));
    // the frame's own fields above the tabs too
    EXPECT_TRUE(allShown(frame()->findChild<QWidget*>("frameContainer")));
}

TEST(LogoPicture, ItsTextEndsInsideThePicture)
{
    const QImage logo = QImage(":/img/icones/brevandel_logo.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(logo.isNull());
    // the last columns are background: nothing drawn is cut at the right edge
    for (int x = logo.width() - 3; x < logo.width(); ++x)
    {
        for (int y = 0; y < logo.height(); ++y)
        {
            ASSERT_EQ(qAlpha(logo.pixel(x, y)), 0) << x << "," << y;
        }
    }
}

TEST_F(FirstWindowLayout, TheLogoBarShowsItsWholePicture)
{
    MainWindow* window = showWindow();
    keepPicture(window, "logo");
    auto* bar = window->findChild<QToolBar*>("BrevandelLogoToolBar");
    ASSERT_NE(bar, nullptr);
    for (const QLabel* label : bar->findChildren<QLabel*>())
    {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_GE(label->contentsRect().width(), pixmap.width());
        EXPECT_GE(label->contentsRect().height(), pixmap.height());
        EXPECT_EQ(clipping(label), QString());
    }
}

TEST(NewToolDialogLayout, UpdateButtonKeepsItsSizeInBothModes)
{
    OVikConfigApp::instance()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
    for (bool bNewTool : {true, false})
    {
        ToolConfigDialog dialog(bNewTool, {"A1"});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        settle();
        keepPicture(&dialog, bNewTool ? "newToolDialog" : "pasteDialog");
        auto* update = dialog.findChild<QPushButton*>("pBtnUpdate");
        ASSERT_NE(update, nullptr);
        EXPECT_TRUE(update->isVisible());
        EXPECT_LE(update->width(), update->sizeHint().width()) << bNewTool;
        EXPECT_TRUE(allShown(&dialog)) << bNewTool;
        if (bNewTool)
        {
            // the type list takes the room the button leaves
            EXPECT_GT(dialog.findChild<QComboBox*>("cBxToolType")->width(), update->width());
        }
    }
    // The dialogs' fields left widget commands waiting on the undo stack.
    SharedAppState::clearUndoStack();
}

TEST_F(FirstWindowLayout, TheWifiPageScrollsWithTheFrameAndCutsNoText)
{
    store("W1", "OVK-S 8-W - 95 100 134 81", "3.1.0");
    QWidget* pPage = showPage("W1", "tabOvikToolWifi");
    keepPicture(m_window.get(), "wifiPage");
    EXPECT_EQ(shownScrollAreas(frame()), QStringList{"scrollArea"});
    EXPECT_TRUE(noTextCut(pPage));
    // the frame's one scroll area brings the page's last row into view
    auto* pArea = frame()->findChild<QScrollArea*>("scrollArea");
    auto* pBar = pPage->findChild<QWidget*>("progressBar");
    ASSERT_NE(pBar, nullptr);
    pArea->ensureWidgetVisible(pBar, 0, 0);
    settle();
    const int iBarTop = pBar->mapTo(pArea->viewport(), QPoint(0, 0)).y();
    EXPECT_GE(iBarTop, 0);
    EXPECT_LE(iBarTop + pBar->height(), pArea->viewport()->height());
}

// At the first-start size, which a 1366 x 768 screen holds, every page shows its whole
// width: the frame's scroll area needs no sideways bar.
TEST_F(FirstWindowLayout, EveryPageShowsItsWholeWidthAtTheFirstStartSize)
{
    store("W1", "OVK-S 8-W - 95 100 134 81", "3.1.0");
    showPage("W1", "tabOvikTool");
    EXPECT_LE(m_window->frameGeometry().width(), 1366);
    EXPECT_LE(m_window->frameGeometry().height(), 768);
    auto* pTabs = frame()->findChild<QTabWidget*>("tabWidget");
    auto* pArea = frame()->findChild<QScrollArea*>("scrollArea");
    ASSERT_NE(pArea, nullptr);
    for (const char* pTab : {"tabOvikTool", "tabOvikPSet", "tabOvikToolWifi"})
    {
        SCOPED_TRACE(pTab);
        pTabs->setCurrentWidget(frame()->findChild<QWidget*>(pTab));
        settle();
        ASSERT_EQ(pTabs->currentWidget()->objectName(), pTab);
        EXPECT_FALSE(pArea->horizontalScrollBar()->isVisible());
        EXPECT_LE(pArea->widget()->width(), pArea->viewport()->width());
    }
}

// The first start on a screen smaller than the first-start size (the test's screen is):
// the window, frame included, lies in the screen's available area, as large as it holds.
TEST_F(FirstWindowLayout, TheFirstWindowFitsTheScreensAvailableArea)
{
    Settings::Instance()->changeGeometry(QByteArray());
    m_window = std::make_unique<MainWindow>(nullptr, ToolConfigurationWidget::PageCreation::AllAtOnce);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    settle();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(available.width(), kFirstStartSize.width()) << "a screen smaller than the first-start size";
    const QRect frame = m_window->frameGeometry();
    EXPECT_TRUE(available.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << " x " << frame.height() << " in "
        << available.width() << " x " << available.height();
    const QSize frameExtra = frame.size() - m_window->size();
    EXPECT_EQ(m_window->size(), kFirstStartSize.boundedTo(available.size() - frameExtra));
}

// A window saved on a larger screen, wider than this one but of a height it holds, comes
// back as wide as the screen holds and as high as it was saved.
TEST_F(FirstWindowLayout, ASavedHeightThatFitsASmallerScreenIsKept)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize saved(available.width() + 500, available.height() - 150);
    // The geometry as the window saves it (version 3.0): frame, normal geometry, screen,
    // maximized, full screen, screen width, geometry.
    QByteArray geometry;
    {
        QDataStream stream(&geometry, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        const QRect normal(QPoint(10, 30), saved);
        stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << normal.adjusted(-1, -25, 1, 1) << normal
               << qint32(0) << quint8(0) << quint8(0) << qint32(available.width() + 500) << normal;
    }
    Settings::Instance()->changeGeometry(geometry);
    m_window = std::make_unique<MainWindow>(nullptr, ToolConfigurationWidget::PageCreation::AllAtOnce);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    settle();
    const QRect frame = m_window->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.width() << " x " << frame.height();
    const QSize frameExtra = frame.size() - m_window->size();
    EXPECT_EQ(m_window->size(), saved.boundedTo(available.size() - frameExtra));
    EXPECT_EQ(m_window->height(), saved.height());
}

// Maximized on a 1024 x 768 screen (the whole width, less a title bar and a task bar),
// every page of a Wi-Fi tool shows its whole width, and so do the strip's buttons.
TEST_F(FirstWindowLayout, EveryPageAndTheStripFitTheMaximizedWindowOfA1024Screen)
{
    store("W1", "OVK-S 8-W - 95 100 134 81", "3.1.0");
    showPage("W1", "tabOvikTool", QSize(1024, 749));
    emit OVikConfigApp::instance()->sg_toolConnected(true);
    settle();
    auto* pTabs = frame()->findChild<QTabWidget*>("tabWidget");
    auto* pArea = frame()->findChild<QScrollArea*>("scrollArea");
    ASSERT_NE(pArea, nullptr);
    int iPages = 0;
    for (const char* pTab :
         {"tabOvikTool", "tabOvikPSet", "tabOvikToolAccessory", "tabOvikToolMaintenance", "tabOvikToolWifi"})
    {
        SCOPED_TRACE(pTab);
        QWidget* pPage = frame()->findChild<QWidget*>(pTab);
        if (pTabs->indexOf(pPage) < 0)
        {
            continue;
        }
        ++iPages;
        pTabs->setCurrentWidget(pPage);
        settle();
        keepPicture(m_window.get(), QString("at1024_%1").arg(pTab));
        EXPECT_EQ(pArea->horizontalScrollBar()->maximum(), 0);
        EXPECT_TRUE(allShown(pPage));
        EXPECT_TRUE(noTextCut(pPage));
    }
    EXPECT_EQ(iPages, 4) << "the tool, PSet, maintenance and Wi-Fi pages";
    auto* pStrip = m_window->findChild<QWidget*>("wdgTransfert");
    ASSERT_NE(pStrip, nullptr);
    const QList<QToolButton*> buttons = pStrip->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QToolButton* pButton : buttons)
    {
        if (pButton->isVisible())
        {
            EXPECT_EQ(clipping(pButton), QString());
        }
    }
    emit OVikConfigApp::instance()->sg_toolConnected(false);
}

// The tool list beside the pages keeps one width whichever page is in view, on a
// maximized 1024 x 768 screen: a page that needs no upright bar (the maintenance page of
// a tool without a Wi-Fi module) narrowed it to a cut search field.
TEST_F(FirstWindowLayout, TheToolListKeepsItsWidthWhicheverPageIsInView)
{
    store("T8", "OVK-S 8 - 95 100 031 11");
    showPage("T8", "tabOvikTool", QSize(1024, 749));
    emit OVikConfigApp::instance()->sg_toolConnected(true);
    settle();
    auto* pTabs = frame()->findChild<QTabWidget*>("tabWidget");
    auto* pList = m_window->findChild<ToolListWidget*>("wdgToolList");
    const int iListWidth = pList->width();
    EXPECT_GT(iListWidth, pList->minimumSizeHint().width()) << "the widest page leaves the list room";
    for (const char* pTab :
         {"tabOvikToolMaintenance", "tabOvikPSet", "tabOvikToolMaintenance", "tabOvikTool"})
    {
        SCOPED_TRACE(pTab);
        QWidget* pPage = frame()->findChild<QWidget*>(pTab);
        ASSERT_GE(pTabs->indexOf(pPage), 0);
        pTabs->setCurrentWidget(pPage);
        settle();
        keepPicture(m_window.get(), QString("listBeside_%1").arg(pTab));
        EXPECT_EQ(pList->width(), iListWidth);
        EXPECT_TRUE(allShown(pPage));
    }
    emit OVikConfigApp::instance()->sg_toolConnected(false);
}

// The pages' side narrowed while the window keeps its size (the window's first show at
// a size the screen holds, a dock put beside the pages): the list gives up the width again.
TEST_F(FirstWindowLayout, TheToolListGivesUpWidthWhenThePagesSideNarrowsInAWindowOfTheSameSize)
{
    store("T8", "OVK-S 8 - 95 100 031 11");
    const QSize size(1100, 749);
    showPage("T8", "tabOvikPSet", size);
    auto* pList = m_window->findChild<ToolListWidget*>("wdgToolList");
    auto* pArea = frame()->findChild<QScrollArea*>("scrollArea");
    const int iListWidth = pList->width();
    ASSERT_EQ(pArea->horizontalScrollBar()->maximum(), 0);
    auto* pDock = new QDockWidget(m_window.get());
    auto* pBeside = new QWidget(pDock);
    pBeside->setFixedWidth(10);
    pDock->setWidget(pBeside);
    m_window->addDockWidget(Qt::RightDockWidgetArea, pDock);
    settle();
    keepPicture(m_window.get(), "listBesideADock");
    ASSERT_EQ(m_window->size(), size);
    EXPECT_LT(pList->width(), iListWidth);
    EXPECT_GT(pList->width(), pList->minimumSizeHint().width()) << "the list had the width to give";
    EXPECT_EQ(pArea->horizontalScrollBar()->maximum(), 0);
}

// A window narrower than the widest page beside the list (the PSet page needs more than
// the whole window): the list keeps its least width, the pages' side takes the rest.
TEST_F(FirstWindowLayout, TheToolListKeepsItsLeastWidthInAWindowNarrowerThanThePagesNeed)
{
    store("T8", "OVK-S 8 - 95 100 031 11");
    const QSize size(700, 749);
    showPage("T8", "tabOvikPSet", size);
    keepPicture(m_window.get(), "listInANarrowWindow");
    auto* pList = m_window->findChild<ToolListWidget*>("wdgToolList");
    ASSERT_GT(frame()->widestPageWidth(), size.width()) << "the pages need more than the window";
    const int iLeast = pList->minimumSizeHint().width();
    ASSERT_GT(iLeast, 0);
    EXPECT_GE(pList->width(), iLeast);
    EXPECT_TRUE(pList->isVisible());
    EXPECT_GT(frame()->width(), 0);
}

// A range hint and a warning shown together under the page of a maximized 1024 x 768
// window: each is read across its share of the bar's width in a few lines, and the page
// keeps most of its height.
TEST_F(FirstWindowLayout, TheHintAndTheWarningUnderThePageReadAcrossTheBar)
{
    store("T1");
    showPage("T1", "tabOvikPSet", QSize(1024, 749));
    auto* pArea = frame()->findChild<QScrollArea*>("scrollArea");
    auto* pBar = m_window->findChild<QWidget*>("messageStatus");
    auto* pHint = m_window->findChild<QLabel*>("lblDisplayInfo");
    auto* pWarning = m_window->findChild<QLabel*>("lblDisplayWarning");
    ASSERT_TRUE(pArea != nullptr && pBar != nullptr && pHint != nullptr && pWarning != nullptr);
    const int iPageHeight = pArea->viewport()->height();
    const QString sHint =
        QCoreApplication::translate("QObject", "DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL")
            .arg(2)
            .arg(500);
    const QString sWarning =
        QString("The speed 1200 rpm at the output is out of the range the gear ratio leaves, ")
            .repeated(2)
            .trimmed();
    // The lines the label's text takes at its width.
    const auto lines = [](const QLabel* pLabel)
    {
        const QRect wrapped = pLabel->fontMetrics().boundingRect(
            QRect(0, 0, pLabel->contentsRect().width(), 10000), Qt::TextWordWrap, pLabel->text());
        return wrapped.height() / qMax(1, pLabel->fontMetrics().lineSpacing());
    };

    MainWindow* pWindow = m_window.get();
    emit pWindow->sg_DisplayInfo(sHint, 1);
    settle();
    keepPicture(pWindow, "hintAlone");
    ASSERT_TRUE(pHint->isVisible());
    // alone, on one line
    EXPECT_GE(pHint->width(), pHint->fontMetrics().horizontalAdvance(sHint)) << pHint->width();
    EXPECT_LE(lines(pHint), 1);

    emit pWindow->sg_DisplayInfoWarning(sWarning, 0);
    settle();
    keepPicture(pWindow, "hintAndWarning");
    ASSERT_TRUE(pWarning->isVisible());
    for (const QLabel* pLabel : {pHint, pWarning})
    {
        SCOPED_TRACE(pLabel->objectName().toStdString());
        EXPECT_GE(pLabel->width(), pBar->width() / 3);
    }
    EXPECT_LE(lines(pHint), 2);
    EXPECT_LE(lines(pWarning), 4);
    EXPECT_GE(pArea->viewport()->height(), iPageHeight * 3 / 4) << iPageHeight;
    emit pWindow->sg_HideInfo();
    emit pWindow->sg_HideInfoWarning();
}

TEST_F(FirstWindowLayout, TheWifiStatusLineStaysReadableWhileAJobLocksThePage)
{
    store("W1", "OVK-S 8-W - 95 100 134 81", "3.1.0");
    showPage("W1", "tabOvikToolWifi");
    auto* pWireless = frame()->findChild<WirelessWidget*>();
    ASSERT_NE(pWireless, nullptr);
    auto* pStatus = pWireless->findChild<QLabel*>("lbl_statusMessage");
    ASSERT_NE(pStatus, nullptr);
    // A job locks the frame, the page with it, until it ends.
    frame()->enableIHM(false);
    for (const char* pText : {"Reading the radio module", "Read Ok", "Error during transfer"})
    {
        pWireless->updateProgressBar(pText, 1);
        for (QWidget* p = pStatus->parentWidget(); p != nullptr; p = p->parentWidget())
        {
            if (auto* pArea = qobject_cast<QScrollArea*>(p))
            {
                pArea->ensureWidgetVisible(pStatus);
            }
        }
        settle();
        ASSERT_FALSE(pStatus->isEnabled());
        keepPicture(m_window.get(), QString("wifiStatus%1").arg(pText[0]));
        // The contrast that text needs to be read with ease.
        EXPECT_GE(paintedContrast(pStatus), 4.5) << pText;
    }
    frame()->enableIHM(true);
}

TEST_F(FirstWindowLayout, TheWifiPageFitsTheMaximizedWindowOfASmallScreenWithItsLongTexts)
{
    store("W1", "OVK-S 8-W - 95 100 134 81", "3.1.0");
    showPage("W1", "tabOvikToolWifi");
    // Maximized on a 1366 x 768 screen: the whole width, less the height of a title bar
    // and a task bar.
    m_window->resize(1366, 705);
    settle();
    auto* pWireless = frame()->findChild<WirelessWidget*>();
    ASSERT_NE(pWireless, nullptr);
    // EAP/TLS brings its warning; a job that recovers the module says so at length.
    pWireless->form()->setSecurityType(6);
    const QString sRecovery =
        QString("/!\\ ") + QCoreApplication::translate("QObject", "DCT_MOT_ERROR_WHEN_INITIALISING_TOOL") +
        " : " + QCoreApplication::translate("QObject", "DCT_MOT_ATTEMPT_TO_FIX") + " /!\\";
    pWireless->updateProgressBar(sRecovery, 6);
    settle();
    keepPicture(m_window.get(), "wifiPageMaximized");
    auto* pWarning = pWireless->findChild<QLabel*>("lblWarningMessage");
    auto* pStatus = pWireless->findChild<QLabel*>("lbl_statusMessage");
    ASSERT_NE(pWarning, nullptr);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_TRUE(pWarning->isVisible());
    EXPECT_TRUE(
        pWarning->text().contains(QCoreApplication::translate("QObject", "DCT_MOT_WARNING_EAP_CERTIFICATE")));
    EXPECT_EQ(pStatus->text(), sRecovery);
    EXPECT_LE(pWireless->width(), m_window->width());
    EXPECT_LE(pWireless->minimumSizeHint().width(),
              frame()->findChild<QScrollArea*>("scrollArea")->viewport()->width());
    // The page's own actions and its status line, reachable without scrolling sideways.
    for (const char* pName : {"pBtn_readWifiParam", "pBtn_writeWifiParam", "pBtn_export", "lbl_statusMessage",
                              "lblWarningMessage"})
    {
        auto* pWidget = pWireless->findChild<QWidget*>(pName);
        ASSERT_NE(pWidget, nullptr) << pName;
        EXPECT_EQ(clipping(pWidget), QString()) << pName;
    }
    EXPECT_TRUE(allShown(pWireless));
}

TEST_F(FirstWindowLayout, ThePSetPageKeepsItsGeometryInTheFramesScrollArea)
{
    store("T1");
    QWidget* pPage = showPage("T1", "tabOvikPSet");
    keepPicture(m_window.get(), "psetPage");
    EXPECT_EQ(shownScrollAreas(frame()), QStringList{"scrollArea"});
    EXPECT_TRUE(noTextCut(pPage));
    // Each row's Off as well as its On, without scrolling sideways.
    for (const char* pName :
         {"rbtnRehitPreventionOn", "rbtnRehitPreventionOff", "rbtnLooseningAtEndOn", "rbtnLooseningAtEndOff",
          "rBtnCrossThreadPreventionOn", "rBtnCrossThreadPreventionOff", "rBtnResultOnlyAfterClutchOn",
          "rBtnResultOnlyAfterClutchOff", "rbtnRampUpOn", "rbtnRampUpOff"})
    {
        auto* pButton = pPage->findChild<QAbstractButton*>(pName);
        ASSERT_NE(pButton, nullptr) << pName;
        EXPECT_TRUE(pButton->isVisible()) << pName;
        EXPECT_EQ(clipping(pButton), QString()) << pName;
    }
}

namespace
{
// The pages that a start does not show.
const char* const kPagesOutOfView[] = {"wdgOvikTool", "wdgOvikToolAccessory", "wdgOvikToolMaintenance"};

// What a window shows at its first paint, taken as the first paint is over, and whether the
// pages out of view were there then.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget* pWindow) : m_pWindow(pWindow) { pWindow->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen)
        {
            m_bSeen = true;
            // Queued ahead of anything the window itself queues at its paint.
            QTimer::singleShot(0, this,
                               [this]
                               {
                                   m_image = m_pWindow->grab().toImage();
                                   m_bPagesThen = pagesOutOfViewMade(m_pWindow);
                               });
        }
        return false;
    }

    static bool pagesOutOfViewMade(const QWidget* pWindow)
    {
        for (const char* pName : kPagesOutOfView)
        {
            if (pWindow->findChild<QWidget*>(pName) == nullptr)
            {
                return false;
            }
        }
        return true;
    }

    bool taken() const { return !m_image.isNull(); }
    const QImage& image() const { return m_image; }
    bool pagesThen() const { return m_bPagesThen; }

private:
    QWidget* m_pWindow;
    bool m_bSeen = false;
    QImage m_image;
    bool m_bPagesThen = false;
};
} // namespace

// The window that makes its pages out of view after its first paint shows, at that paint
// and once they are made, exactly what the window made whole shows.
TEST_F(FirstWindowLayout, PagesOutOfViewMadeAfterTheFirstPaintChangeNothingShown)
{
    store("T1");
    store("T2");
    // A caret that blinks would make two pictures of the same window differ.
    const int iFlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    QImage pictures[2][2];
    const ToolConfigurationWidget::PageCreation modes[] = {
        ToolConfigurationWidget::PageCreation::AllAtOnce,
        ToolConfigurationWidget::PageCreation::OutOfViewOnRequest};
    for (int i = 0; i < 2; ++i)
    {
        const bool bLater = modes[i] == ToolConfigurationWidget::PageCreation::OutOfViewOnRequest;
        // Both as a first start: a geometry the first stored would come back brought
        // within the test's small screen.
        Settings::Instance()->changeGeometry(QByteArray());
        m_window = std::make_unique<MainWindow>(nullptr, modes[i]);
        FirstFrame first(m_window.get());
        EXPECT_EQ(FirstFrame::pagesOutOfViewMade(m_window.get()), !bLater);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.taken(); }, 10000));
        EXPECT_EQ(first.pagesThen(), !bLater);
        // Made right after it, with no use asking for them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return FirstFrame::pagesOutOfViewMade(m_window.get()); }, 10000));
        settle();
        pictures[i][0] = first.image();
        pictures[i][1] = m_window->grab().toImage();
        m_window.reset();
    }
    QApplication::setCursorFlashTime(iFlashTime);
    EXPECT_EQ(pictures[1][0], pictures[0][0]) << "at the first paint";
    EXPECT_EQ(pictures[1][1], pictures[0][1]) << "once the pages are made";
}

// A tool selected right after the start, before or after the pages out of view are made,
// reaches every page: its settings show on the tool page, and the maintenance tab that a
// connected tool brings has its page loaded.
TEST_F(FirstWindowLayout, PagesOutOfViewHoldTheToolSelectedRightAfterTheStart)
{
    store("T1");
    for (const bool bBeforeTheirTurn : {true, false})
    {
        SCOPED_TRACE(bBeforeTheirTurn ? "selected before the pages were made" : "selected after");
        m_window =
            std::make_unique<MainWindow>(nullptr, ToolConfigurationWidget::PageCreation::OutOfViewOnRequest);
        m_window->show();
        if (!bBeforeTheirTurn)
        {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return FirstFrame::pagesOutOfViewMade(m_window.get()); }, 10000));
        }
        m_window->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId("T1");
        ASSERT_EQ(frame()->getToolId(), "T1");
        ASSERT_TRUE(FirstFrame::pagesOutOfViewMade(m_window.get()));
        settle();

        const bool bBuzzer = frame()->getTool()->Buzzer_enable;
        auto* pOn = frame()->findChild<QAbstractButton*>("rbtnBuzzerOn");
        ASSERT_NE(pOn, nullptr);
        EXPECT_EQ(pOn->isChecked(), bBuzzer);
        EXPECT_TRUE(frame()->findChild<QWidget*>("wdgOvikTool")->isEnabled());

        emit OVikConfigApp::instance()->sg_toolConnected(true);
        auto* tabs = frame()->findChild<QTabWidget*>("tabWidget");
        QWidget* pTab = frame()->findChild<QWidget*>("tabOvikToolMaintenance");
        ASSERT_GE(tabs->indexOf(pTab), 0);
        tabs->setCurrentWidget(pTab);
        settle();
        EXPECT_TRUE(frame()->findChild<QWidget*>("wdgOvikToolMaintenance")->isVisible());
        EXPECT_TRUE(frame()->findChild<QWidget*>("wdgOvikToolMaintenance")->isEnabled());
        EXPECT_TRUE(allShown(tabs->currentWidget()));
        emit OVikConfigApp::instance()->sg_toolConnected(false);
        m_window.reset();
    }
}
