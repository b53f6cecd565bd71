#include "MainWindow.h"

#include "../Ovik_Tool/PlantedMemory.h"
#include "../widgets/ModalAnswer.h"
#include "../widgets/TempAppFolder.h"
#include "AppFolder.h"
#include "BasicCrypt.h"
#include "FakeKNestConnection.h"
#include "LocalAccessLevel.h"
#include "NoChangeCommand.h"
#include "OVikConfigApp.h"
#include "OvikTool.h"
#include "OvikToolMaintenanceWidget.h"
#include "OvikUndoStack.h"
#include "PseudoTerminal.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "ShippedToolsDatabase.h"
#include "TableSeeds.h"
#include "StatusBar.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "ToolDocumentText.h"
#include "ToolListWidget.h"
#include "TransferWidget.h"
#include "messageBar.h"
#include "myLabelDisplayInfo.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QMap>
#include <QDomDocument>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>
#include <random>
#include <memory>

namespace
{
class MainWindowTest : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        QDir().mkpath(appPath("translations"));
        for (const QString& qm : {QStringLiteral(OVIK_BIN_DIR "/translations/en-US.qm"),
                                  QStringLiteral(OVIK_TEST_TRANSLATIONS "/fr-FR.qm")})
        {
            ASSERT_TRUE(QFile::copy(qm, appPath("translations/" + QFileInfo(qm).fileName())))
                << qm.toStdString();
        }
        SharedAppState::reset();
    }

    void TearDown() override
    {
        m_window.reset();
        SharedAppState::reset();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
        TempAppFolder::TearDown();
    }

    MainWindow* makeWindow()
    {
        Settings::Instance();
        SettingsCustom::createInstance();
        m_window = std::make_unique<MainWindow>(nullptr);
        return m_window.get();
    }

    StatusBar* cells() const { return m_window->findChild<StatusBar*>(); }
    QAction* undoButton() const { return m_window->findChild<QAction*>("UndoButton"); }
    QDockWidget* logDock() const { return m_window->findChild<QDockWidget*>("dock"); }
    QAction* logEntry() const
    {
        QMenu* views = m_window->findChild<QMenu*>("menuViews");
        return views == nullptr || views->actions().isEmpty() ? nullptr : views->actions().first();
    }

    // Every text the window shows: title, menus and their entries, tool tips, labels, buttons.
    QStringList visibleTexts() const
    {
        QStringList texts{m_window->windowTitle()};
        for (QAction* action : m_window->findChildren<QAction*>())
        {
            texts << action->text() << action->toolTip();
        }
        for (QMenu* menu : m_window->findChildren<QMenu*>())
        {
            texts << menu->title();
        }
        for (QLabel* label : m_window->findChildren<QLabel*>())
        {
            texts << label->text();
        }
        for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
        {
            texts << button->text();
        }
        return texts;
    }

    static QString versionCell(const QString& sVersionWord)
    {
        QString text = sVersionWord + " : 1.3.2.0 ";
        const QStringList args = QCoreApplication::arguments();
        for (int i = 1; i < args.size(); ++i)
        {
            text += args[i] + " ";
        }
        return text;
    }

    std::unique_ptr<MainWindow> m_window;
};
} // namespace

TEST_F(MainWindowTest, HasItsBarsDockAndUndoButtonInEnglishWithoutTextIds)
{
    MainWindow* window = makeWindow();
    EXPECT_EQ(OVikConfigApp::instance()->getMainWindow(), window);
    EXPECT_EQ(window->windowTitle(), "O-Vik Config");
    ASSERT_NE(logDock(), nullptr);
    EXPECT_EQ(window->dockWidgetArea(logDock()), Qt::BottomDockWidgetArea);
    ASSERT_NE(undoButton(), nullptr);
    EXPECT_FALSE(undoButton()->isEnabled());
    EXPECT_NE(window->findChild<QToolBar*>("ManagementToolBar"), nullptr);
    EXPECT_NE(window->findChild<QToolBar*>("BrevandelLogoToolBar"), nullptr);
    EXPECT_NE(window->findChild<messageBar*>("messageStatus"), nullptr);
    ASSERT_NE(cells(), nullptr);
    EXPECT_EQ(cells()->parentWidget(), window->statusBar());
    EXPECT_EQ(window->findChild<QMenu*>("pMenuHelp")->menuAction(), window->menuBar()->actions().last());

    const QStringList texts = visibleTexts();
    for (const QString& text : texts)
    {
        EXPECT_FALSE(text.contains("DCT_MOT_")) << text.toStdString();
    }
    EXPECT_EQ(cells()->getText(2), versionCell(QCoreApplication::translate("MainWindow", "DCT_MOT_VERSION")));
}

TEST_F(MainWindowTest, FirstStartHasTheFormSizeAndStoresGeometryAndState)
{
    MainWindow* window = makeWindow();
    EXPECT_EQ(window->size(), QSize(1180, 660));
    QSettings ini(appPath("Configuration.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("SoftGeometry").toByteArray(), window->saveGeometry());
    // The state is taken before the tool bars and the dock exist.
    EXPECT_FALSE(ini.value("SoftState").toByteArray().isEmpty());
}

TEST_F(MainWindowTest, ClosingTheLogDockTurnsTheLogOffUntilTheWindowWasHidden)
{
    MainWindow* window = makeWindow();
    ASSERT_NE(logEntry(), nullptr);
    logEntry()->setChecked(true);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(logDock()->isVisible());

    logDock()->close();
    EXPECT_FALSE(logEntry()->isChecked());
    EXPECT_FALSE(Settings::Instance()->getLogDisplayEnable());

    logEntry()->setChecked(true);
    EXPECT_TRUE(logDock()->isVisible());
    EXPECT_TRUE(Settings::Instance()->getLogDisplayEnable());
    window->hide();
    logDock()->close();
    EXPECT_TRUE(logEntry()->isChecked());
    EXPECT_TRUE(Settings::Instance()->getLogDisplayEnable());
}

TEST_F(MainWindowTest, LogIsShownAtStartAsStored)
{
    for (bool bStored : {false, true})
    {
        Settings::Instance()->setLogDisplayEnable(bStored);
        MainWindow* window = makeWindow();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(logEntry()->isChecked(), bStored);
        EXPECT_EQ(logDock()->isVisible(), bStored);
        m_window.reset();
    }
}

TEST_F(MainWindowTest, UndoButtonFollowsTheStackAndTheInterfaceLock)
{
    MainWindow* window = makeWindow();
    OvikUndoStack* stack = OVikConfigApp::instance()->getUndoStack();
    bool bPushed = false;
    OVikConfigApp::instance()->onAppendUndo(new NoChangeCommand, bPushed);
    ASSERT_TRUE(bPushed);
    EXPECT_TRUE(undoButton()->isEnabled());

    auto* list = window->findChild<QWidget*>("wdgToolList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "disableIHM"));
    EXPECT_FALSE(undoButton()->isEnabled());
    EXPECT_FALSE(list->isEnabled());
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "enableIHM"));
    EXPECT_TRUE(undoButton()->isEnabled());
    EXPECT_TRUE(list->isEnabled());

    undoButton()->trigger();
    EXPECT_EQ(stack->index(), 0);
    EXPECT_FALSE(undoButton()->isEnabled());
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "enableIHM"));
    EXPECT_FALSE(undoButton()->isEnabled());

    // Eleven entries and ten undone: the bottom is not clean, yet nothing is left to undo.
    for (int i = 0; i < 11; ++i)
    {
        OVikConfigApp::instance()->onAppendUndo(new NoChangeCommand, bPushed);
    }
    while (undoButton()->isEnabled())
    {
        undoButton()->trigger();
    }
    ASSERT_EQ(stack->index(), 0);
    ASSERT_FALSE(stack->isClean());
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "enableIHM"));
    EXPECT_FALSE(undoButton()->isEnabled());
}

TEST_F(MainWindowTest, SavedAndFailedMessagesOfTheApplicationReachTheWindowOnce)
{
    MainWindow* window = makeWindow();
    OVikConfigApp::instance()->setMainWindow(window);
    QSignalSpy saved(window, &MainWindow::sg_DisplayInfoSaved);
    QSignalSpy failed(window, &MainWindow::sg_DisplayInfoError);
    emit OVikConfigApp::instance()->sg_DisplayInfoSaved("saved", 2);
    emit OVikConfigApp::instance()->sg_DisplayInfoError("failed", 3);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(MainWindowTest, ChoosingAnotherLanguageRetitlesTheWindowAndTheVersionCell)
{
    MainWindow* window = makeWindow();
    QMenu* languages = window->findChild<QMenu*>("menuLanguages");
    ASSERT_NE(languages, nullptr);
    QStringList entries;
    for (QAction* action : languages->actions())
    {
        entries << action->text();
    }
    EXPECT_EQ(entries, (QStringList{"English", QString::fromUtf8("Français")}));
    QAction* english = window->findChild<QAction*>("en-US");
    QAction* french = window->findChild<QAction*>("fr-FR");
    ASSERT_TRUE(english != nullptr && french != nullptr);
    EXPECT_TRUE(english->isChecked());

    // Qt posts the language change to every widget.
    const auto titleBecomes = [window](const QString& title)
    { return QTest::qWaitFor([&] { return window->windowTitle() == title; }, 10000); };
    const QString englishTitle = window->windowTitle();
    english->trigger();
    EXPECT_EQ(window->windowTitle(), englishTitle);

    french->trigger();
    EXPECT_TRUE(titleBecomes(QString::fromUtf8("O-Vik Config (français)")))
        << window->windowTitle().toStdString();
    EXPECT_EQ(window->findChild<QMenu*>("menuFile")->title(), "Fichier");
    EXPECT_EQ(cells()->getText(2), versionCell("Version"));
    EXPECT_EQ(Settings::Instance()->getLanguage(), "fr-FR");

    english->trigger();
    EXPECT_TRUE(titleBecomes(englishTitle));
}

TEST_F(MainWindowTest, ClosingStoresGeometryAndState)
{
    MainWindow* window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->resize(700, 500);
    window->close();
    QSettings ini(appPath("Configuration.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("SoftGeometry").toByteArray(), window->saveGeometry());
}

TEST_F(MainWindowTest, LongTextsLeaveTheWindowsSizeAloneAndStayReadable)
{
    MainWindow* window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const QSize size = window->size();
    const QSize minimum = window->minimumSize();
    const QSize minimumHint = window->minimumSizeHint();
    auto* page = window->findChild<TransferWidget*>("wdgTransfert");
    auto* strip = page->findChild<myLabelDisplayInfo*>("lblTransferMessage");
    auto* wrongTool = page->findChild<myLabelDisplayInfo*>("lblWrongTool");
    auto* warning = window->findChild<myLabelDisplayInfo*>("lblDisplayWarning");
    auto* error = window->findChild<myLabelDisplayInfo*>("lblDisplayInfoError");
    ASSERT_TRUE(strip != nullptr && wrongTool != nullptr && warning != nullptr && error != nullptr);
    const QString sLong =
        QStringLiteral("A status text far longer than any window is wide, ").repeated(6).trimmed();
    const auto settled = [&](const char* step)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // A wrapped text may take more lines; the width is what it must leave alone.
        EXPECT_EQ(window->size(), size) << step;
        EXPECT_EQ(window->minimumSize().width(), minimum.width()) << step;
        EXPECT_EQ(window->minimumSizeHint().width(), minimumHint.width()) << step;
    };

    // Every line shows the whole text on as many lines as it takes, within the window.
    const auto wholeInView = [&](const myLabelDisplayInfo* label)
    {
        EXPECT_EQ(label->text(), sLong) << label->objectName().toStdString();
        EXPECT_TRUE(label->isVisible()) << label->objectName().toStdString();
        EXPECT_GT(label->height(), label->fontMetrics().height() * 2) << label->objectName().toStdString();
        EXPECT_GE(label->height(), label->heightForWidth(label->width()))
            << label->objectName().toStdString();
        EXPECT_GE(label->mapTo(window, QPoint(0, 0)).x(), 0) << label->objectName().toStdString();
        EXPECT_LE(label->mapTo(window, QPoint(label->width(), 0)).x(), window->width())
            << label->objectName().toStdString();
    };
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "initConnection"));
    strip->display(sLong, 0);
    settled("strip line");
    wholeInView(strip);
    strip->hideDisplay();
    wrongTool->display(sLong, 3);
    settled("wrong-tool line");
    wholeInView(wrongTool);

    // A failure's cause shows once, in the warning line, which wraps.
    page->setFailureReason(sLong);
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "transferNOK"));
    settled("failure cause");
    wholeInView(warning);
    EXPECT_FALSE(strip->isVisible() && strip->text() == sLong);
    // The bar's width, not a narrow block.
    EXPECT_GT(warning->width(), warning->parentWidget()->width() / 2);

    emit window->sg_DisplayInfoError(sLong, 0);
    settled("error line");
    wholeInView(error);
}

// With the file exports on, the strip's row holds three buttons more: Read and Write
// keep the room their icon and label ask for, from a 1024 x 768 screen up, and their
// height maximized on a smaller one.
TEST_F(MainWindowTest, ReadAndWriteKeepTheirWholeLabelsBesideTheFileButtons)
{
    Settings::Instance()->getQSettings()->setValue("Transfer/File_exports", "true");
    Settings::Instance()->load();
    MainWindow* window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* page = window->findChild<TransferWidget*>("wdgTransfert");
    int iFileButtons = 0;
    for (const QPushButton* pButton : page->findChildren<QPushButton*>())
    {
        iFileButtons += pButton->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(iFileButtons, 3);
    // The first-start size on a screen that holds it, a maximized 1024 x 768 screen's and
    // the test's small screen maximized.
    for (const QSize size : {QSize(1180, 660), QSize(1024, 749), QSize()})
    {
        const bool bMaximized = size.isEmpty();
        if (bMaximized)
        {
            window->showMaximized();
        }
        else
        {
            window->resize(size);
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (const char* pName : {"pBtnRead", "pBtnWrite"})
        {
            SCOPED_TRACE(std::string(pName) + (bMaximized ? " maximized" : " at width ") +
                         std::to_string(size.width()));
            const auto* pButton = page->findChild<QToolButton*>(pName);
            ASSERT_NE(pButton, nullptr);
            EXPECT_FALSE(pButton->text().startsWith("DCT_MOT_"));
            EXPECT_GE(pButton->height(), pButton->sizeHint().height());
            if (!bMaximized)
            {
                // The offscreen screen is narrower than 1024.
                EXPECT_GE(pButton->width(), pButton->sizeHint().width());
            }
        }
    }
}

TEST_F(MainWindowTest, ASavedGeometryWiderThanTheScreenComesBackWithinIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        MainWindow* window = makeWindow();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->setGeometry(screen.left() + 40, screen.top() + 30, screen.width() + 900,
                            screen.height() + 200);
        QCoreApplication::processEvents();
        ASSERT_GT(window->width(), screen.width());
        window->close();
        m_window.reset();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
    }
    MainWindow* window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(screen.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
        << screen.width() << "x" << screen.height();
    EXPECT_GE(window->width(), window->minimumSizeHint().width());
}

TEST_F(MainWindowTest, UserManualOfTheLanguageIsLookedForInTheHelpFolder)
{
    MainWindow* window = makeWindow();
    QAction* manual = window->findChild<QAction*>("pSubMenuUserManual");
    ASSERT_NE(manual, nullptr);
    QString shown;
    answerNextModal(
        [&shown](QWidget* modal)
        {
            auto* box = qobject_cast<QMessageBox*>(modal);
            shown = box != nullptr ? QTextDocumentFragment::fromHtml(box->text()).toPlainText()
                                   : QStringLiteral("<not a message box>");
            modal->close();
        });
    manual->trigger();
    EXPECT_TRUE(shown.startsWith(appPath("help/help_en.pdf"))) << shown.toStdString();
}

TEST_F(MainWindowTest, HelpOpensTheEnglishManualTheBuildShips)
{
    // The manual as the build lays it out, copied into the case's own program folder
    // (the window writes its settings there), and a document opener that records what it
    // is asked to open.
    const QString built = QStringLiteral(OVIK_BIN_DIR "/help/help_en.pdf");
    ASSERT_TRUE(QDir().mkpath(appPath("help")));
    ASSERT_TRUE(QFile::copy(built, appPath("help/help_en.pdf")));
    QTemporaryDir opener;
    ASSERT_TRUE(opener.isValid());
    const QString record = opener.path() + "/opened.txt";
    writeFile(opener.path() + "/xdg-open", ("#!/bin/sh\necho \"$1\" > \"" + record + ".tmp\"\nmv \"" +
                                            record + ".tmp\" \"" + record + "\"\n")
                                               .toUtf8());
    QFile::setPermissions(opener.path() + "/xdg-open", QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(opener.path()) + ":" + path);
    MainWindow* window = makeWindow();
    // A box would say why the manual does not open; only this case's boxes are answered.
    auto shown = std::make_shared<QString>();
    const QString helpFolder = QDir::toNativeSeparators(appPath("help"));
    answerNextModalWhere(
        [helpFolder](QWidget* modal)
        {
            auto* box = qobject_cast<QMessageBox*>(modal);
            return box != nullptr && box->text().contains(helpFolder);
        },
        [shown](QWidget* modal)
        {
            *shown = static_cast<QMessageBox*>(modal)->text();
            modal->close();
        });
    window->findChild<QAction*>("pSubMenuUserManual")->trigger();
    const bool bOpened = QTest::qWaitFor([&] { return QFile::exists(record); }, 30000);
    qputenv("PATH", path);
    EXPECT_TRUE(shown->isEmpty()) << shown->toStdString();
    ASSERT_TRUE(bOpened);
    EXPECT_EQ(readFile(record).trimmed(), QFile::encodeName(appPath("help/help_en.pdf")));

    // A PDF with a page for each chapter of its text (a chapter may take two).
    const QByteArray pdf = readFile(built);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    const int iPages = pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") +
                       pdf.count("/Type /Page/") + pdf.count("/Type /Page>");
    QFile source(OVIK_SOURCE_DIR "/assets/help/help_en.md");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const int iChapters =
        QString::fromUtf8(source.readAll()).split('\n').filter(QRegularExpression("^# ")).size();
    EXPECT_GE(iChapters, 4);
    EXPECT_GE(iPages, iChapters);
    EXPECT_LE(iPages, 2 * iChapters);
}

TEST_F(MainWindowTest, CustomTitleReplacesTheOwnAndSurvivesALanguageChange)
{
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(appPath(""));
    {
        QString text = "[Application]\nTitle=Line 4 station\n";
        BasicCrypt crypt(SettingsCustom::passPhrase());
        crypt.setCompressionPolicy(CryptEngine::CompressAlways);
        crypt.setIntegrityKind(CryptEngine::IntegrityDigest);
        crypt.writeCryptFile("ovikconfig.cfg", text);
        ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
    }
    SettingsCustom::createInstance();
    SettingsCustom::Instance()->load();
    QDir::setCurrent(oldCurrent);

    MainWindow* window = makeWindow();
    EXPECT_EQ(window->windowTitle(), "Line 4 station");
    window->findChild<QAction*>("fr-FR")->trigger();
    QMenu* file = window->findChild<QMenu*>("menuFile");
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->title() == "Fichier"; }, 10000));
    EXPECT_EQ(window->windowTitle(), "Line 4 station");
}

TEST_F(MainWindowTest, PlacesTheToolListAndTheConfigurationFrameAndWiresThem)
{
    ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/empty/database.db", appPath("tools.db")));
    ASSERT_TRUE(ToolDatabase::Instance()->load(appPath("tools.db")));
    makeWindow();
    auto* list = m_window->findChild<ToolListWidget*>("wdgToolList");
    auto* frame = m_window->findChild<ToolConfigurationWidget*>("wdgToolConfig");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(list->parentWidget()->objectName(), "splitter");

    // The frame's transfer phases lock and free the list.
    emit frame->sg_readStarted();
    EXPECT_FALSE(list->isEnabled());
    emit frame->sg_finished();
    EXPECT_TRUE(list->isEnabled());

    // A selection in the list reaches the frame.
    QSignalSpy frameLog(frame, &ToolConfigurationWidget::sg_displayInfoLog);
    emit list->sg_ToolSelected(QString());
    EXPECT_GT(frameLog.count(), 0);
    EXPECT_TRUE(frame->getToolId().isEmpty());
    ToolDatabase::deleteInstance();
}

TEST_F(MainWindowTest, TransferStripSitsBelowThePagesAndLocksThemWhileATransferRuns)
{
    MainWindow* window = makeWindow();
    auto* page = window->findChild<TransferWidget*>("wdgTransfert");
    ASSERT_NE(page, nullptr);
    auto* layout = qobject_cast<QVBoxLayout*>(window->centralWidget()->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->indexOf(page), layout->indexOf(window->findChild<QSplitter*>("splitter")) + 1);
    auto* list = window->findChild<ToolListWidget*>("wdgToolList");
    auto* frame = window->findChild<ToolConfigurationWidget*>("wdgToolConfig");
    auto* ports = page->findChild<QComboBox*>("cboCOMPort");
    auto* read = page->findChild<QAbstractButton*>("pBtnRead");
    auto* write = page->findChild<QAbstractButton*>("pBtnWrite");
    ASSERT_TRUE(ports != nullptr && read != nullptr && write != nullptr);

    // A port list and a selected tool reach the strip; the port reaches the window and the frame.
    QSignalSpy framePort(frame, &ToolConfigurationWidget::sg_comPortSet);
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "onGetCOMPort", Q_ARG(QStringList, QStringList{"ttyDOCK"})));
    EXPECT_EQ(window->getComPort(), "ttyDOCK");
    ASSERT_EQ(framePort.count(), 1);
    EXPECT_EQ(framePort.at(0).at(0).toString(), "ttyDOCK");
    emit list->sg_ToolSelected("T1");
    EXPECT_TRUE(write->isEnabled());

    bool bPushed = false;
    OVikConfigApp::instance()->onAppendUndo(new NoChangeCommand, bPushed);
    ASSERT_TRUE(bPushed);
    for (auto start : {&TransferWidget::sg_startReading, &TransferWidget::sg_startWriting})
    {
        emit(page->*start)();
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(ports->isEnabled());
        EXPECT_FALSE(read->isEnabled());
        EXPECT_FALSE(write->isEnabled());
        EXPECT_FALSE(undoButton()->isEnabled());
        emit page->sg_finalState();
        EXPECT_TRUE(list->isEnabled());
        EXPECT_TRUE(ports->isEnabled());
        EXPECT_TRUE(read->isEnabled());
        EXPECT_TRUE(write->isEnabled());
        EXPECT_TRUE(undoButton()->isEnabled());
    }

    // An invalid tool in the frame keeps Write off; the Wi-Fi page in use disables the strip.
    emit frame->sg_toolStateChange(false);
    EXPECT_FALSE(write->isEnabled());
    emit frame->sg_wifiWidgetInUse(true);
    EXPECT_FALSE(page->isEnabled());
    emit frame->sg_wifiWidgetInUse(false);
    EXPECT_TRUE(page->isEnabled());

    QSignalSpy version(frame, &ToolConfigurationWidget::sg_toolVersionRead);
    emit page->sg_toolVersionRead("10.2.0.1");
    ASSERT_EQ(version.count(), 1);
    EXPECT_EQ(version.at(0).at(0).toString(), "10.2.0.1");
}

namespace
{
// Chooses the file in the next open-file dialog, then reads the box that follows (if any).
void chooseFileThenReadBox(const QString& sPath, QString* pBoxText)
{
    answerNextModal(
        [sPath, pBoxText](QWidget* modal)
        {
            if (pBoxText != nullptr)
            {
                // The file dialog may still be in view when this starts looking.
                answerNextModalWhere([](QWidget* w) { return qobject_cast<QFileDialog*>(w) == nullptr; },
                                     [pBoxText](QWidget* box)
                                     {
                                         auto* message = qobject_cast<QMessageBox*>(box);
                                         *pBoxText =
                                             message != nullptr ? message->text() : QString("not a box");
                                         box->close();
                                     });
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr)
            {
                modal->close();
                return;
            }
            if (sPath.isEmpty())
            {
                dialog->reject();
                return;
            }
            // Typed as the user would: the dialog's own selectFile leaves the name field
            // alone while that field has the focus, which it may take at any time.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (name == nullptr)
            {
                dialog->reject();
                return;
            }
            name->setText(sPath);
            QMetaObject::invokeMethod(dialog, "accept");
        });
}

QByteArray fileBytes(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST_F(MainWindowTest, LoadingADatabaseOfTheSameStructureReplacesTheCurrentOne)
{
    ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/empty/database.db", appPath("tools.db")));
    ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/empty/database.db", appPath("other.db")));
    ASSERT_TRUE(ToolDatabase::Instance()->load(appPath("tools.db")));
    MainWindow* window = makeWindow();
    bool bPushed = false;
    OVikConfigApp::instance()->onAppendUndo(new NoChangeCommand, bPushed);
    ASSERT_TRUE(bPushed);
    QSignalSpy reinit(window, &MainWindow::sg_reinitIHM);

    chooseFileThenReadBox(appPath("other.db"), nullptr);
    window->onLoadDatabase();
    EXPECT_EQ(ToolDatabase::Instance()->getDataBaseFileName(), appPath("other.db"));
    EXPECT_EQ(OVikConfigApp::instance()->getUndoStack()->count(), 0);
    EXPECT_EQ(reinit.count(), 1);
    EXPECT_EQ(Settings::Instance()->getLastLoaded(), appPath("other.db"));
    ToolDatabase::deleteInstance();
}

TEST_F(MainWindowTest, ADatabaseOfAnotherStructureIsRefusedAndLeftUnchanged)
{
    ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/empty/database.db", appPath("tools.db")));
    ASSERT_TRUE(ToolDatabase::Instance()->load(appPath("tools.db")));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "otherStructure");
        other.setDatabaseName(appPath("foreign.db"));
        ASSERT_TRUE(other.open());
        QSqlQuery query(other);
        ASSERT_TRUE(query.exec("CREATE TABLE Parts (ID text)"));
        other.close();
    }
    QSqlDatabase::removeDatabase("otherStructure");
    const QByteArray before = fileBytes(appPath("foreign.db"));
    MainWindow* window = makeWindow();

    QString shown;
    chooseFileThenReadBox(appPath("foreign.db"), &shown);
    window->onLoadDatabase();
    // The box says why, as the start-up box does.
    EXPECT_EQ(shown, QObject::tr("DCT_MOT_CANT_LOAD_DATABASE") + "\n\ncannot use " + appPath("foreign.db") +
                         " : its tables are not those of a tool database");
    EXPECT_FALSE(shown.startsWith("DCT_MOT_"));
    EXPECT_EQ(ToolDatabase::Instance()->getDataBaseFileName(), appPath("tools.db"));
    EXPECT_EQ(fileBytes(appPath("foreign.db")), before);

    // Cancelling changes nothing either.
    chooseFileThenReadBox(QString(), nullptr);
    window->onLoadDatabase();
    EXPECT_EQ(ToolDatabase::Instance()->getDataBaseFileName(), appPath("tools.db"));

    QString location;
    answerNextModal(
        [&location](QWidget* box)
        {
            location = qobject_cast<QMessageBox*>(box)->text();
            box->close();
        });
    window->onShowDatabaseLocation();
    EXPECT_EQ(location, appPath("tools.db"));
    ToolDatabase::deleteInstance();
}

TEST_F(MainWindowTest, AccessLevelTextsReachTheStatusBar)
{
    makeWindow();
    LocalAccessLevel* level = LocalAccessLevel::existingInstance();
    ASSERT_NE(level, nullptr) << "the frame's pages create the access level";
    emit level->sg_statusBarUpdateText(1, "Operator");
    EXPECT_EQ(cells()->getText(1), "Operator");
}

// The pages ask the access level whether their function is locked; the status
// bar's access cell shows the access manager's state by its lock icon.
TEST_F(MainWindowTest, AccessCellFollowsTheAccessManagerStateAsThePagesLockFollowIt)
{
    makeWindow();
    LocalAccessLevel* level = LocalAccessLevel::existingInstance();
    ASSERT_NE(level, nullptr);
    QLabel* cell = cells()->findChild<QLabel*>("lblIcon1");
    ASSERT_NE(cell, nullptr);
    OvikToolMaintenanceWidget* page = m_window->findChild<OvikToolMaintenanceWidget*>();
    ASSERT_NE(page, nullptr);
    const QImage lock = QPixmap(":/img/icones/access-managerlock_20.png").toImage();
    const QImage unlock = QPixmap(":/img/icones/access-managerunlock_20.png").toImage();
    ASSERT_FALSE(lock.isNull());
    ASSERT_FALSE(unlock.isNull());
    ASSERT_NE(lock, unlock);
    auto shown = [cell] { return cell->pixmap(Qt::ReturnByValue).toImage(); };

    // A right beyond the known functions is never granted: locked while rights are enforced.
    const int saved = OvikToolMaintenanceWidget::toolAccessoryRight();
    OvikToolMaintenanceWidget::setToolAccessoryRight(27);
    emit level->sg_accessLevelRightsChange();
    EXPECT_FALSE(page->isAccessEnabled());
    level->accessManagerStateChanged(true);
    EXPECT_EQ(shown(), lock);

    level->accessManagerStateChanged(false);
    EXPECT_EQ(shown(), unlock);
    emit level->sg_accessLevelRightsChange();
    EXPECT_TRUE(page->isAccessEnabled());

    level->accessManagerStateChanged(true);
    EXPECT_EQ(shown(), lock);
    emit level->sg_accessLevelRightsChange();
    EXPECT_FALSE(page->isAccessEnabled());

    // The functions the pages ask are granted to the application's user in either state.
    OvikToolMaintenanceWidget::setToolAccessoryRight(saved);
    emit level->sg_accessLevelRightsChange();
    EXPECT_TRUE(page->isAccessEnabled());
    for (int function : {7, 8})
        EXPECT_FALSE(level->isFunctionLocked(function));
    ASSERT_NE(level->getCurrentLevel(), nullptr);
    EXPECT_EQ(QString::fromStdString(level->getCurrentLevel()->getSName()), level->getAccessLevel());
}

TEST_F(MainWindowTest, DatabaseLocationEntryIsEnabledWithADatabaseLoaded)
{
    ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/empty/database.db", appPath("tools.db")));
    ASSERT_TRUE(ToolDatabase::Instance()->load(appPath("tools.db")));
    makeWindow();
    EXPECT_TRUE(m_window->findChild<QAction*>("actionDBLocation")->isEnabled());
    ToolDatabase::deleteInstance();
}

namespace
{
// A window over a database of stored tools, with the installed tool types, for the
// settling of a docked tool.
class MainWindowDiscovery : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(FakeDockInstaller::prepareAppFolder(appPath("")));
        ASSERT_TRUE(openShippedToolsDatabase(appPath("tools.db")));
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        ToolDatabase::deleteInstance();
    }

    static void store(const QString& sId, const QString& sType, const QString& sSerial)
    {
        OvikTool tool;
        tool.initDefault(sType);
        tool.Tool_identifier = sId;
        tool.Tool_type = sType;
        tool.Tool_serial_number = sSerial;
        ASSERT_TRUE(ToolDatabase::Instance()->addToolID(sId, toolDocumentText(tool)));
    }

    QListWidget* listView() const { return m_window->findChild<QListWidget*>("ToolsListWdg"); }
    QString currentEntry() const
    {
        QListWidgetItem* item = listView()->currentItem();
        return item != nullptr ? item->data(Qt::UserRole).toString() : QString();
    }
    TransferWidget* page() const { return m_window->findChild<TransferWidget*>("wdgTransfert"); }

    // Docks an OVK-S 2.5 (firmware 3.1.0.7) behind the fake dock; its configuration memory.
    static QByteArray dockOvkS25(FakeDock& dock)
    {
        QByteArray memory = PlantedMemory::generation3();
        memory[0x69] = 0x0A; // OVK-S 2.5
        PlantedMemory::fixChecksums(memory);
        dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, memory);
        dock.plant(IKNestConnection::FIRMWARE_BANK, 0x1FFF8,
                   QByteArray("\x03\x01\x00\x07\x00\x00\x00\x00", 8));
        dock.setBootLoaderReply(QByteArray("\x00\x01\x02\x03\x05\xCC", 6));
        return memory;
    }

    // What the transfer page was asked to do after the discovery: "read" when it began to
    // connect to the dock, "cancel" when it was reset, empty when neither.
    QString pageAnswerTo(const QString& sTypeFile, const QString& sSerial)
    {
        QSignalSpy log(page(), &TransferWidget::sg_displayInfoLog);
        QSignalSpy hidden(page(), &TransferWidget::sg_hideInfoWarning);
        emit page()->sg_newToolDiscovered(sTypeFile, sSerial);
        // The page's slot runs only once the signal has been handled.
        EXPECT_EQ(log.count() + hidden.count(), 0);
        if (!QTest::qWaitFor([&] { return log.count() + hidden.count() > 0; }, 30000))
        {
            ADD_FAILURE() << "the page's slot never ran";
            return QString();
        }
        for (const QList<QVariant>& line : log)
        {
            if (line.at(0).toString().startsWith("TransferWidget::initConnection"))
            {
                return "read";
            }
        }
        return hidden.count() > 0 ? "cancel" : QString();
    }
};
} // namespace

TEST_F(MainWindowDiscovery, ExactSerialNumberWinsWithoutADialog)
{
    store("OTHER", "OVK-A 30 - 95 100 654 05", "SN42");
    store("NOSN", "OVK-S 8 - 95 100 031 11", "");
    store("EXACT", "OVK-S 8 - 95 100 031 11", "SN42");
    makeWindow();
    EXPECT_EQ(pageAnswerTo("OVK-S 8 - 95 100 031 11_V2.acf", "SN42"), "read");
    EXPECT_EQ(currentEntry(), "EXACT");
    EXPECT_EQ(m_window->findChild<ToolConfigurationWidget*>("wdgToolConfig")->getToolId(), "EXACT");
    EXPECT_EQ(ToolDatabase::Instance()->getToolListID().size(), 3);
}

TEST_F(MainWindowDiscovery, NoStoredToolOfTheModelAddsOneAndReadsIntoIt)
{
    store("OTHER", "OVK-A 30 - 95 100 654 05", "");
    makeWindow();
    // What the page starts on; no dock answers, so the transfer fails and the entry,
    // which no Read filled, goes.
    QStringList ids;
    QString sEntry;
    QString sAddedType;
    QObject::connect(page(), &TransferWidget::sg_displayInfoLog,
                     [&](const QString& sLine)
                     {
                         if (!ids.isEmpty() || !sLine.startsWith("TransferWidget::initConnection"))
                         {
                             return;
                         }
                         ids = ToolDatabase::Instance()->getToolListID();
                         sEntry = currentEntry();
                         OvikTool added;
                         if (added.unserialize(ToolDatabase::Instance()->getToolBlob(sEntry)))
                         {
                             sAddedType = added.Tool_type;
                         }
                     });
    QSignalSpy finished(page(), &TransferWidget::sg_finalState);
    EXPECT_EQ(pageAnswerTo("OVK-S 8 - 95 100 031 11_V2.acf", "SN42"), "read");
    ASSERT_EQ(ids.size(), 2);
    ASSERT_FALSE(sEntry.isEmpty());
    EXPECT_NE(sEntry, "OTHER");
    EXPECT_TRUE(ids.contains(sEntry));
    EXPECT_EQ(sAddedType, "OVK-S 8 - 95 100 031 11");
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 20000));
    EXPECT_EQ(ToolDatabase::Instance()->getToolListID(), QStringList{"OTHER"});
}

// A Read makes its entry beside one of the same serial number of another type: the message
// line names both, as long as the new entry is there. The other type's name begins with the
// docked one's (OVK-S 8-W beside OVK-S 8): neither its entry of that serial number nor its
// entry without one is taken.
TEST_F(MainWindowDiscovery, ANewEntryBesideOneOfTheSameSerialNumberIsNamedWithIt)
{
    store("OLD", "OVK-S 8-W - 95 100 134 81", "SN42");
    store("ELSE", "OVK-S 2.5 - 95 100 010 37", "SN7");
    store("BLANK_W", "OVK-S 8-W - 95 100 134 81", "");
    const QString sOld = ToolDatabase::Instance()->getToolBlob("OLD");
    const QString sBlankW = ToolDatabase::Instance()->getToolBlob("BLANK_W");
    makeWindow();
    m_window->resize(1180, 660);
    m_window->show();
    auto* pInfo = m_window->findChild<myLabelDisplayInfo*>("lblDisplayInfo");
    ASSERT_NE(pInfo, nullptr);
    QString sShownAtRead;
    QString sNew;
    QObject::connect(page(), &TransferWidget::sg_displayInfoLog,
                     [&](const QString& sLine)
                     {
                         if (sShownAtRead.isEmpty() && sLine.startsWith("TransferWidget::initConnection"))
                         {
                             sNew = currentEntry();
                             sShownAtRead = pInfo->isVisible() ? pInfo->text() : QString("<hidden>");
                             const QRect shown(pInfo->mapTo(m_window.get(), QPoint()), pInfo->size());
                             EXPECT_TRUE(m_window->rect().contains(shown))
                                 << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                 << shown.height();
                         }
                     });
    QSignalSpy finished(page(), &TransferWidget::sg_finalState);
    EXPECT_EQ(pageAnswerTo("OVK-S 8 - 95 100 031 11_V2.acf", "SN42"), "read");
    ASSERT_FALSE(sNew.isEmpty());
    EXPECT_NE(sNew, "OLD");
    EXPECT_NE(sNew, "BLANK_W");
    EXPECT_EQ(sShownAtRead,
              "The docked OVK-S 8 - 95 100 031 11, serial number SN42, is read into a new entry, " + sNew +
                  ": a Read takes only an entry of the docked tool's type, and the entry of the "
                  "same serial number is of another type: OLD (type OVK-S 8-W - 95 100 134 81).");
    // No dock answers: the entry goes, and so does the note that named it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 20000));
    EXPECT_FALSE(ToolDatabase::Instance()->getToolListID().contains(sNew));
    EXPECT_FALSE(pInfo->isVisible());
    EXPECT_EQ(ToolDatabase::Instance()->getToolBlob("OLD"), sOld);
    EXPECT_EQ(ToolDatabase::Instance()->getToolBlob("BLANK_W"), sBlankW);

    // Without an entry of another type the Read says nothing of the kind.
    QSignalSpy infos(m_window.get(), &MainWindow::sg_DisplayInfo);
    EXPECT_EQ(pageAnswerTo("OVK-S 8 - 95 100 031 11_V2.acf", "SN9"), "read");
    EXPECT_EQ(infos.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 1; }, 20000));
}

// Before any Read the accessory page is not in the window: a reason that rests on the
// accessory's gear ratio does not send the user there, and the fault is said once, in the
// message line. Once a Read has shown the page, the reason names it.
TEST_F(MainWindowDiscovery, AReasonNamesOnlyPagesInTheWindowAndOneFaultHasOneText)
{
    OvikTool geared;
    geared.initDefault("OVK-S 8 - 95 100 031 11");
    geared.Tool_identifier = "GEARED";
    geared.Tool_type = "OVK-S 8 - 95 100 031 11";
    geared.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
    geared.Tool_accessory_gear_ratio = 99.5f;
    ASSERT_TRUE(ToolDatabase::Instance()->addToolID("GEARED", toolDocumentText(geared)));
    makeWindow();
    m_window->resize(1180, 660);
    m_window->show();
    m_window->findChild<ToolListWidget*>()->selectToolFromId("GEARED");
    auto* pConfig = m_window->findChild<ToolConfigurationWidget*>("wdgToolConfig");
    ASSERT_EQ(pConfig->getToolId(), "GEARED");
    auto* pTabs = pConfig->findChild<QTabWidget*>();
    ASSERT_NE(pTabs, nullptr);
    QStringList tabs;
    for (int i = 0; i < pTabs->count(); ++i)
    {
        tabs << pTabs->tabText(i);
    }
    const QString sAccessoryPage = QCoreApplication::translate("QObject", "DCT_MOT_TOOL_ACCESSORY");
    EXPECT_FALSE(tabs.contains(sAccessoryPage)) << tabs.join(", ").toStdString();
    // The message line says why Write is off, and the strip does not say it again.
    auto* pReason = m_window->findChild<QLabel*>("lblDisplayWarning");
    ASSERT_NE(pReason, nullptr);
    ASSERT_TRUE(pReason->isVisible());
    EXPECT_FALSE(page()->findChild<QWidget*>("lblToolState"));
    for (const QLabel* pStripLine : page()->findChildren<QLabel*>())
    {
        EXPECT_FALSE(pStripLine->isVisible() && pStripLine->text() == pReason->text())
            << pStripLine->objectName().toStdString();
    }
    EXPECT_FALSE(page()->findChild<QAbstractButton*>("pBtnWrite")->isEnabled());
    EXPECT_TRUE(pReason->text().startsWith("Write is off: ")) << pReason->text().toStdString();
    EXPECT_FALSE(pReason->text().contains("99.5 on the " + sAccessoryPage + " page"))
        << pReason->text().toStdString();
    EXPECT_TRUE(
        pReason->text().contains("the " + sAccessoryPage + " page, which shows once the tool is read"))
        << pReason->text().toStdString();

    // The tool's version read: the page is there, and the reason names it.
    emit pConfig->sg_toolVersionRead("3.1.0.7");
    tabs.clear();
    for (int i = 0; i < pTabs->count(); ++i)
    {
        tabs << pTabs->tabText(i);
    }
    ASSERT_TRUE(tabs.contains(sAccessoryPage)) << tabs.join(", ").toStdString();
    EXPECT_TRUE(pReason->text().contains("with the gear ratio 99.5 on the " + sAccessoryPage + " page"))
        << pReason->text().toStdString();
}

TEST_F(MainWindowDiscovery, SeveralCandidatesAskTheUser)
{
    store("FIRST", "OVK-S 8 - 95 100 031 11", "");
    store("SECOND", "OVK-S 8 - 99 999 999 99", "");
    makeWindow();

    QStringList offered;
    answerNextModal(
        [&offered](QWidget* modal)
        {
            auto* ids = modal->findChild<QComboBox*>("cBxToolsIdentifier");
            for (int i = 0; ids != nullptr && i < ids->count(); ++i)
            {
                offered << ids->itemText(i);
            }
            ids->setCurrentIndex(1);
            qobject_cast<QDialog*>(modal)->accept();
        });
    EXPECT_EQ(pageAnswerTo("OVK-S 8 - 95 100 031 11", "SN7"), "read");
    EXPECT_EQ(offered, (QStringList{"FIRST", "SECOND"}));
    EXPECT_EQ(currentEntry(), "SECOND");

    // Rejecting the choice resets the page and reads nothing.
    answerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(pageAnswerTo("OVK-S 8 - 95 100 031 11", "SN7"), "cancel");
    EXPECT_EQ(currentEntry(), "SECOND");
    EXPECT_EQ(ToolDatabase::Instance()->getToolListID().size(), 2);
}

TEST_F(MainWindowDiscovery, AnUnknownToolTypeCancelsTheTransfer)
{
    store("FIRST", "OVK-S 8 - 95 100 031 11", "");
    makeWindow();
    // The identification reports an empty name for a type code no tool type has.
    EXPECT_EQ(pageAnswerTo("", "SN7"), "cancel");
    EXPECT_EQ(ToolDatabase::Instance()->getToolListID(), QStringList{"FIRST"});
}

TEST_F(MainWindowDiscovery, ReadOnTheStripIdentifiesTheDockedToolAndReadsItIntoItsStoredEntry)
{
    PseudoTerminal pty;
    ASSERT_FALSE(pty.slavePath().isEmpty());
    FakeDock dock;
    FakeDockInstaller installer(&dock);
    dockOvkS25(dock);
    store("OTHER", "OVK-S 2.5 - 95 100 010 37", "SN9");
    store("BLANK", "OVK-S 2.5 - 95 100 010 37", "");
    makeWindow();
    ASSERT_TRUE(
        QMetaObject::invokeMethod(page(), "onGetCOMPort", Q_ARG(QStringList, QStringList{pty.slavePath()})));

    QSignalSpy started(page(), &TransferWidget::sg_startReading);
    QSignalSpy finished(page(), &TransferWidget::sg_finalState);
    QSignalSpy read(page(), &TransferWidget::sg_ToolRead);
    page()->findChild<QAbstractButton*>("pBtnRead")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 20000));
    EXPECT_EQ(started.count(), 1);
    ASSERT_EQ(read.count(), 1);
    EXPECT_EQ(read.at(0).at(0).toString(), "BLANK");
    EXPECT_EQ(currentEntry(), "BLANK");
    EXPECT_TRUE(m_window->findChild<ToolListWidget*>("wdgToolList")->isEnabled());

    // The tool pages store what was read under the settled entry.
    OvikTool stored;
    ASSERT_TRUE(stored.unserialize(ToolDatabase::Instance()->getToolBlob("BLANK")));
    EXPECT_EQ(stored.Tool_serial_number, "0a1b2c3d");
    EXPECT_EQ(stored.Tool_firmware_version, "3.1.0.7");
    OvikTool other;
    ASSERT_TRUE(other.unserialize(ToolDatabase::Instance()->getToolBlob("OTHER")));
    EXPECT_EQ(other.Tool_serial_number, "SN9");
    OVikConfigApp::instance()->deleteKNestConnection();
}

// A docked tool that no stored one fits gets a new entry for its first Read: no "saved"
// is shown before the Read stored into it, and when that Read fails the entry goes again,
// with nothing on the undo stack, so that its template values can be written to no tool.
TEST_F(MainWindowDiscovery, AFirstReadThatFailsLeavesNoEntryAndNoneShowsSavedBeforeItStores)
{
    PseudoTerminal pty;
    ASSERT_FALSE(pty.slavePath().isEmpty());
    FakeDock dock;
    FakeDockInstaller installer(&dock);
    const QByteArray memory = dockOvkS25(dock);
    store("OTHER", "OVK-A 30 - 95 100 654 05", "SN9");
    const QString sOther = ToolDatabase::Instance()->getToolBlob("OTHER");
    makeWindow();
    ASSERT_TRUE(
        QMetaObject::invokeMethod(page(), "onGetCOMPort", Q_ARG(QStringList, QStringList{pty.slavePath()})));
    OvikUndoStack* pStack = OVikConfigApp::instance()->getUndoStack();
    ASSERT_NE(pStack, nullptr);
    const int iCommands = pStack->count();

    for (const bool bFails : {true, false})
    {
        QSignalSpy saved(OVikConfigApp::instance(), &OVikConfigApp::sg_DisplayInfoSaved);
        QSignalSpy finished(page(), &TransferWidget::sg_finalState);
        QSignalSpy read(page(), &TransferWidget::sg_ToolRead);
        // The Read itself starts once the entry is made and selected.
        int iSavedAtRead = -1;
        QString sEntryAtRead;
        const QMetaObject::Connection started = QObject::connect(page(), &TransferWidget::sg_startReading,
                                                                 [&]
                                                                 {
                                                                     iSavedAtRead = saved.count();
                                                                     sEntryAtRead = currentEntry();
                                                                 });
        QMetaObject::Connection spoil;
        if (bFails)
        {
            // The Read's third dock request fails, after the identification.
            spoil = QObject::connect(page(), &TransferWidget::sg_newToolDiscovered,
                                     [&dock] { dock.failRequest(3, DEVICE_RW_ERROR); });
        }
        page()->findChild<QAbstractButton*>("pBtnRead")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 20000));
        QObject::disconnect(started);
        QObject::disconnect(spoil);

        EXPECT_EQ(iSavedAtRead, 0) << bFails;
        EXPECT_EQ(sEntryAtRead, "OVKS25") << bFails;
        const QStringList ids = ToolDatabase::Instance()->getToolListID();
        if (bFails)
        {
            EXPECT_EQ(read.count(), 0);
            EXPECT_EQ(ids, QStringList{"OTHER"});
            ASSERT_EQ(listView()->count(), 1);
            EXPECT_EQ(listView()->item(0)->data(Qt::UserRole).toString(), "OTHER");
            EXPECT_EQ(pStack->count(), iCommands);
            EXPECT_EQ(saved.count(), 0);
        }
        else
        {
            ASSERT_EQ(read.count(), 1);
            EXPECT_EQ(ids.size(), 2);
            EXPECT_EQ(currentEntry(), "OVKS25");
            // Shown once the pages stored what was read.
            EXPECT_FALSE(saved.isEmpty());
            OvikTool stored;
            ASSERT_TRUE(stored.unserialize(ToolDatabase::Instance()->getToolBlob("OVKS25")));
            EXPECT_EQ(stored.Tool_serial_number, "0a1b2c3d");
            EXPECT_EQ(stored.Tool_firmware_version, "3.1.0.7");
        }
        EXPECT_EQ(ToolDatabase::Instance()->getToolBlob("OTHER"), sOther);
        EXPECT_EQ(dock.region(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE).toHex(),
                  memory.toHex());
    }
    OVikConfigApp::instance()->deleteKNestConnection();
}

namespace
{
// Every text a widget and those below it show, by the path of object names (and the
// place among siblings of the same name) from the widget; the widgets named in `skipped`,
// those hidden (the pages of the tabs are all taken) and those below them aside.
QMap<QString, QString> shownTexts(const QWidget* pTop, const QStringList& skipped = {})
{
    QMap<QString, QString> texts;
    const std::function<void(const QWidget*, const QString&)> walk = [&](const QWidget* pWidget, const QString& sPath)
    {
        // What the user cannot see: a widget hidden, but for the pages of the tabs; and the
        // scroll bars, which come with the window's size.
        const QWidget* pParent = pWidget->parentWidget();
        static const QStringList scrollBars{"qt_scrollarea_hcontainer", "qt_scrollarea_vcontainer"};
        if (skipped.contains(pWidget->objectName()) || scrollBars.contains(pWidget->objectName()) ||
            (pWidget->isHidden() && (pParent == nullptr || pParent->objectName() != "qt_tabwidget_stackedwidget")))
            return;
        QStringList shown;
        if (auto* pLabel = qobject_cast<const QLabel*>(pWidget))
            shown << pLabel->text();
        if (auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
            shown << pButton->text();
        if (auto* pBox = qobject_cast<const QGroupBox*>(pWidget))
            shown << pBox->title();
        if (auto* pCombo = qobject_cast<const QComboBox*>(pWidget))
            for (int i = 0; i < pCombo->count(); ++i)
                shown << pCombo->itemText(i);
        if (auto* pTabs = qobject_cast<const QTabWidget*>(pWidget))
            for (int i = 0; i < pTabs->count(); ++i)
                shown << pTabs->tabText(i);
        if (auto* pEdit = qobject_cast<const QLineEdit*>(pWidget))
            shown << pEdit->placeholderText();
        // A spin box's text: its value with prefix and suffix, or its special value text.
        if (auto* pSpin = qobject_cast<const QAbstractSpinBox*>(pWidget))
            shown << pSpin->text();
        shown << pWidget->toolTip();
        texts.insert(sPath, shown.join(" | "));
        QMap<QString, int> seen;
        for (const QObject* pChild : pWidget->children())
        {
            if (auto* pChildWidget = qobject_cast<const QWidget*>(pChild))
            {
                const QString sName = pChildWidget->objectName().isEmpty()
                                          ? QString(pChildWidget->metaObject()->className())
                                          : pChildWidget->objectName();
                const int iSeen = seen[sName]++;
                walk(pChildWidget, sPath + "/" + sName + (iSeen > 0 ? "#" + QString::number(iSeen) : QString()));
            }
        }
    };
    walk(pTop, pTop->objectName());
    return texts;
}

// The window over tools whose pages show notes and texts of their own: a run-reverse
// angle, a standby delay and a turn count at the end that the fields cannot show, a
// crowfoot, a Wi-Fi model.
class MainWindowLanguage : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(openShippedToolsDatabase(appPath("tools.db")));
        Settings::Instance();
        SettingsCustom::createInstance();
        store("NOTES", "OVK-S 8 - 95 100 031 11",
              [](OvikTool& tool)
              {
                  tool.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
                  tool.Activate_unscrewing_angle_value = true;
                  tool.Unscrewing_angle_value = 0;
                  tool.Tool_delay_before_standby = 90;
                  tool.Loosening_at_end_enable = true;
                  tool.Loosening_end_tightening_value = 70000;
                  tool.Run_reverse_speed_value = 5000;
              });
        store("CROWFOOT", "OVK-A 30 - 95 100 654 05",
              [](OvikTool& tool)
              {
                  tool.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
                  tool.Unscrewing_angle_value = 90;
                  tool.Tool_maintenance_alert = true;
                  tool.Tool_maintenance_next_date_checked = false;
                  tool.Tool_maintenance_next_date = QDate(2030, 5, 1);
              });
        store("WIFI", "OVK-S 8-W - 95 100 134 81", [](OvikTool&) {});
        // A Wi-Fi tool's maintenance alert, on a date and a sub-counter.
        store("ALERT", "OVK-S 8-W - 95 100 134 81",
              [](OvikTool& tool)
              {
                  tool.Tool_maintenance_alert = true;
                  tool.Tool_maintenance_next_date_checked = true;
                  tool.Tool_maintenance_next_date = QDate(2030, 5, 1);
                  tool.Tool_maintenance_sub_counter_checked = true;
              });
        // An accessory code no entry holds: the document is refused.
        store("UNREADABLE", "OVK-A 30 - 95 100 654 05",
              [](OvikTool& tool) { tool.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(3); });
    }
    void TearDown() override
    {
        m_other.reset();
        MainWindowTest::TearDown();
        ToolDatabase::deleteInstance();
    }

    static void store(const QString& sId, const char* pType, const std::function<void(OvikTool&)>& plant)
    {
        OvikTool tool;
        tool.initDefault(pType);
        tool.Tool_identifier = sId;
        tool.Tool_type = pType;
        tool.Tool_firmware_version = "3.1.0.7";
        plant(tool);
        ASSERT_TRUE(ToolDatabase::Instance()->addToolID(sId, toolDocumentText(tool)));
    }
    // Every entry of the tool database: its identifier and its stored document.
    static QMap<QString, QString> storedEntries()
    {
        QMap<QString, QString> entries;
        for (const QString& sId : ToolDatabase::Instance()->getToolListID())
            entries.insert(sId, ToolDatabase::Instance()->getToolBlob(sId));
        return entries;
    }
    // Shows the tool on the page of the given tab; the frame.
    static ToolConfigurationWidget* show(MainWindow* pWindow, const QString& sId, int iTab)
    {
        pWindow->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId(sId);
        auto* pFrame = pWindow->findChild<ToolConfigurationWidget*>("wdgToolConfig");
        EXPECT_EQ(pFrame->getToolId(), sId);
        pFrame->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(iTab);
        QCoreApplication::processEvents();
        return pFrame;
    }
    // Chooses the language in the window's menu and waits until the window has it.
    static void choose(MainWindow* pWindow, const char* pLanguage, const QString& sFileMenu)
    {
        pWindow->findChild<QAction*>(pLanguage)->trigger();
        QMenu* pFile = pWindow->findChild<QMenu*>("menuFile");
        ASSERT_TRUE(QTest::qWaitFor([&] { return pFile->title() == sFileMenu; }, 10000)) << pLanguage;
    }

    // With the tool shown on the tab in the window, English chosen: French chosen, every text
    // of the pages is the one a window started in French shows for the tool. English again
    // after.
    // Neither changes a stored entry. An entry whose document the program cannot read
    // shows no tool of its own: only the database is compared then.
    void checkLanguageChange(MainWindow* pWindow, const QString& sId, int iTab)
    {
        // The Wi-Fi page is the Wi-Fi module's own.
        const QStringList skipped{"tabOvikToolWifi"};
        const QString sEnglishFile = pWindow->findChild<QMenu*>("menuFile")->title();
        ToolConfigurationWidget* pFrame = show(pWindow, sId, iTab);
        const QMap<QString, QString> stored = storedEntries();
        const QMap<QString, QString> english = shownTexts(pFrame, skipped);
        ASSERT_NO_FATAL_FAILURE(choose(pWindow, "fr-FR", "Fichier"));
        const QMap<QString, QString> changed = shownTexts(pFrame, skipped);
        EXPECT_TRUE(storedEntries() == stored) << "a language change stored an entry";
        if (!pFrame->isEnabled())
        {
            ASSERT_NO_FATAL_FAILURE(choose(pWindow, "en-US", sEnglishFile));
            EXPECT_TRUE(storedEntries() == stored) << "a language change stored an entry";
            return;
        }

        m_other = std::make_unique<MainWindow>(nullptr);
        m_other->show();
        const QMap<QString, QString> started = shownTexts(show(m_other.get(), sId, iTab), skipped);
        m_other.reset();
        ASSERT_NO_FATAL_FAILURE(choose(pWindow, "en-US", sEnglishFile));
        EXPECT_TRUE(storedEntries() == stored) << "a language change stored an entry";
        QStringList differing;
        int iTranslated = 0;
        const auto shown = [](const QMap<QString, QString>& texts, const QString& sKey)
        { return texts.contains(sKey) ? "\"" + texts.value(sKey) + "\"" : QString("nothing"); };
        for (const QString& sKey : QSet<QString>(changed.keyBegin(), changed.keyEnd()) +
                                       QSet<QString>(started.keyBegin(), started.keyEnd()))
        {
            if (changed.value(sKey, "\n") != started.value(sKey, "\n"))
                differing << sKey + ": " + shown(changed, sKey) + " in place of " + shown(started, sKey);
            iTranslated += english.contains(sKey) && english.value(sKey) != started.value(sKey, english.value(sKey));
        }
        differing.sort();
        EXPECT_EQ(differing.join('\n').toStdString(), "");
        EXPECT_GT(iTranslated, 0) << "the other language changes texts of the pages";
    }

    // The message bar's information label (the Wi-Fi page has one of the same name).
    static QLabel* infoLabel(MainWindow* pWindow)
    {
        return pWindow->findChild<messageBar*>()->findChild<QLabel*>("lblDisplayInfo");
    }
    // The field named in the window's frame, on its tab for the tool, with the focus: the
    // information the message bar shows for it.
    static QString focusHint(MainWindow* pWindow, const QString& sId, const QString& sField)
    {
        ToolConfigurationWidget* pFrame = show(pWindow, sId, 0);
        auto* pField = pFrame->findChild<QWidget*>(sField);
        if (pField == nullptr)
        {
            ADD_FAILURE() << "no field " << sField.toStdString();
            return QString();
        }
        EXPECT_TRUE(QMetaObject::invokeMethod(pFrame, "toolConnected", Q_ARG(bool, true)));
        // The maintenance page is shown while a tool is docked, the accessory page once its
        // firmware version is read. The tab of the page that holds the field.
        EXPECT_TRUE(QMetaObject::invokeMethod(pFrame, "onToolVersionRead", Q_ARG(QString, "3.1.0.7")));
        auto* pTabs = pFrame->findChild<QTabWidget*>("tabWidget");
        for (QWidget* pPage = pField; pPage != nullptr; pPage = pPage->parentWidget())
        {
            if (pTabs->indexOf(pPage) >= 0)
                pTabs->setCurrentIndex(pTabs->indexOf(pPage));
        }
        pWindow->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(pWindow));
        // A page placed in a shown tab is shown from the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pField->isVisible(); }, 5000)) << sField.toStdString();
        QLabel* pBar = infoLabel(pWindow);
        pBar->clear();
        pField->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pField->hasFocus() && pBar->isVisible(); }, 5000))
            << sField.toStdString() << " takes the focus and shows its information";
        return pBar->text();
    }

    std::unique_ptr<MainWindow> m_other;
};
} // namespace

// A language chosen while a tool is shown: every text of the pages, those in view and
// those out of view, notes included, is at once the one a window started in that language
// shows for the tool.
TEST_F(MainWindowLanguage, APageShowsAtOnceWhatAWindowStartedInTheLanguageShows)
{
    MainWindow* window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The unreadable entry right after another: the pages keep showing that one.
    for (const QString& sId : QStringList{"NOTES", "UNREADABLE", "CROWFOOT", "WIFI"})
    {
        for (int iTab : {0, 1})
        {
            SCOPED_TRACE(QString("%1, tab %2").arg(sId).arg(iTab).toStdString());
            ASSERT_NO_FATAL_FAILURE(checkLanguageChange(window, sId, iTab));
        }
    }
}

// A language chosen while a field has the focus: the information the message bar shows for
// it (its range with the unit beside it, its description, its rule) is at once the one a
// window started in that language shows for the field.
TEST_F(MainWindowLanguage, TheFieldWithTheFocusShowsAtOnceTheInformationAWindowStartedInTheLanguageShows)
{
    const struct
    {
        const char* pId;
        const char* pField;
    } rows[] = {
        {"NOTES", "spBxRunReverseAngle"},             // a spin box, the unit label beside it
        {"NOTES", "mylEdtRunReverseSpeed"},           // a line edit's range, the unit label beside it
        {"NOTES", "spBxTurnAtEnd"},                   // the PSet page's
        {"NOTES", "mylEdtToolIdent"},                 // the frame's, its rule
        {"CROWFOOT", "spBxGearRatio"},                // a decimal spin box
        {"ALERT", "myLedtToolMaintenanceSubCounter"}, // a description the tool type gives
        {"ALERT", "dEdtToolNextMaintenanceDate"},     // the page's own information
    };
    MainWindow* window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QLabel* pBar = infoLabel(window);
    const QString sEnglishFile = window->findChild<QMenu*>("menuFile")->title();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(QString("%1, %2").arg(row.pId, row.pField).toStdString());
        const QString sEnglish = focusHint(window, row.pId, row.pField);
        ASSERT_FALSE(sEnglish.isEmpty());
        ASSERT_NO_FATAL_FAILURE(choose(window, "fr-FR", "Fichier"));
        EXPECT_TRUE(window->findChild<QWidget*>(row.pField)->hasFocus());
        EXPECT_TRUE(pBar->isVisible());
        const QString sChanged = pBar->text();

        m_other = std::make_unique<MainWindow>(nullptr);
        m_other->show();
        const QString sStarted = focusHint(m_other.get(), row.pId, row.pField);
        m_other.reset();
        ASSERT_NO_FATAL_FAILURE(choose(window, "en-US", sEnglishFile));
        EXPECT_EQ(sChanged.toStdString(), sStarted.toStdString());
        EXPECT_NE(sStarted, sEnglish) << "the other language changes the information";
    }
}

// The same for generated tools: every shipped type, and the values the pages give notes or
// texts of their own for drawn from all their fields can hold.
TEST_F(MainWindowLanguage, APageOfAGeneratedToolShowsAtOnceWhatAWindowStartedInTheLanguageShows)
{
    QComboBox types;
    OVikConfigApp::instance()->getToolTypeLoader()->fillComboBox(&types, 0);
    ASSERT_GT(types.count(), 0);
    struct Row
    {
        QString sId;
        int iTab;
        QString sPlanted; // the document, for the trace
    };
    std::vector<Row> rows;
    for (const std::uint32_t uiSeed : tableSeeds(9101))
    {
        std::mt19937 random(uiSeed);
        const auto pick = [&random](std::initializer_list<quint32> edges)
        {
            const std::vector<quint32> values(edges);
            return random() % 4 == 0 ? quint32(random()) : values[random() % values.size()];
        };
        for (int iRow = 0; iRow < 4; ++iRow)
        {
            Row row{QString("GEN%1_%2").arg(uiSeed).arg(iRow), static_cast<int>(random() % 2), QString()};
            const QByteArray type = types.itemText(static_cast<int>(random() % types.count())).toUtf8();
            store(row.sId, type.constData(),
                  [&](OvikTool& tool)
                  {
                      tool.Working_mode = static_cast<OvikTool::Enum_WorkingMode>(random() % 4);
                      tool.Activate_unscrewing_angle_value = random() % 2 == 0;
                      tool.Unscrewing_angle_value = pick({0, 45, 90, 360, 65000, 65535});
                      tool.Run_reverse_speed_value = pick({0, 80, 1200, 5000, 65535});
                      tool.Tool_delay_before_standby = pick({0, 59, 60, 90, 900, 54000});
                      tool.Tool_platform_revision = random() % 3 == 0 ? "TK29" : "QV05";
                      tool.Loosening_at_end_enable = random() % 2 == 0;
                      tool.Loosening_end_tightening_value = pick({0, 180, 65000, 70000});
                      tool.Number_speed_enable = 1 + random() % 3;
                      tool.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(random() % 4);
                      tool.Tool_accessory_gear_ratio = double(pick({0, 1, 2, 3, 10})) / (random() % 2 == 0 ? 1 : 10);
                      tool.Tool_accessory_reindex_speed = pick({0, 40, 60, 1200});
                      tool.Tool_accessory_reindex_power = pick({0, 1, 2, 3, 5});
                      tool.Tool_maintenance_alert = random() % 2 == 0;
                      tool.Tool_maintenance_next_date_checked = random() % 2 == 0;
                      tool.Tool_maintenance_next_date =
                          random() % 3 == 0 ? QDate() : QDate(2000 + int(random() % 60), 1 + int(random() % 12), 1);
                      row.sPlanted = toolDocumentText(tool);
                  });
            rows.push_back(row);
        }
    }
    MainWindow* window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(QString("%1, tab %2, the tool:\n%3").arg(row.sId).arg(row.iTab).arg(row.sPlanted).toStdString());
        ASSERT_NO_FATAL_FAILURE(checkLanguageChange(window, row.sId, row.iTab));
    }
}
