// The window's Wi-Fi page on a tool docked as usual: the simulated dock in its
// application, with an ODIN radio module (or a connectBlue one), reached through the tool's boot loader.

#include "../wifi/ModalAnswerer.h"
#include "AbstractToolComWifi.h"
#include "AppFolder.h"
#include "BoardWifi.h"
#include "DockLinkFixture.h"
#include "EventLoopWait.h"
#include "FactoryWifi.h"
#include "MainWindow.h"
#include "ScanComPorts.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "ToolComWifiProvider.h"
#include "TransferWidget.h"
#include "WiFiWdg.h"
#include "WindowOverSimulator.h"
#include "WirelessControl.h"
#include "WirelessWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace docklink;

namespace
{
// The jobs' waits: a twentieth of the program's.
constexpr double kJobTimeScale = 0.05;
// Their fixed delays, which wait for nothing (a command's delay before its answer is
// awaited, a retry's delay, the restart's wait): shorter still, above the simulated
// dock's restart time and its module's guard time.
constexpr double kJobDelayScale = 0.01;
const QString kWifiType = "OVK-S 8-W - 95 100 134 81";
constexpr int kJobLimitMs = 30000;

class WifiWindowTest : public DockLinkFixture
{
protected:
    void SetUp() override
    {
        DockLinkFixture::SetUp();
        if (IsSkipped())
            return;
        SettingsCustom::createInstance();
        // The program's own Wi-Fi jobs, as its main installs them.
        WifiJobProvider::setInstance(&jobs);
        AbstractToolComWifi::setTimeScale(kJobTimeScale);
        AbstractToolComWifi::setDelayScale(kJobDelayScale);
        FactoryWifi::getWifiCardInstance(ODIN)->setTimeScale(kJobTimeScale);
    }
    void TearDown() override
    {
        window.reset();
        qApp->setStyleSheet(QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SharedAppState::reset();
        qunsetenv("OVIKCONFIG_DOCK_PORTS");
        if (!IsSkipped())
        {
            WifiJobProvider::setInstance(nullptr);
            AbstractToolComWifi::setTimeScale(1.0);
            FactoryWifi::getWifiCardInstance(ODIN)->setTimeScale(1.0);
            SettingsCustom::deleteInstance();
        }
        DockLinkFixture::TearDown();
    }

    // The words and the look the program ships, which set the widths a user sees.
    static void useShippedLook()
    {
        QDir().mkpath(AppFolder::path() + "/translations");
        ASSERT_TRUE(
            QFile::copy(OVIK_BIN_DIR "/translations/en-US.qm", AppFolder::path() + "/translations/en-US.qm"));
        Settings::deleteInstance();
        Settings::Instance();
        QFile sheet(OVIK_BIN_DIR "/complete_stylesheet.qss");
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
    }

    QString radioStore() const { return memoryPath() + ".radio"; }

    // The Wi-Fi tool docked in its application, its module holding `settings` over its
    // defaults, and its entry shown in the window with its Wi-Fi page; the module found,
    // as a read of the tool would have told.
    // `bRead` false: no read since the start, as a stored entry selected at once.
    void dock(const QStringList& settings, const QString& sModule = "odin", bool bRead = true)
    {
        OvikTool tool;
        tool.initDefault(kWifiType);
        tool.Tool_identifier = "W1";
        tool.Tool_type = kWifiType;
        tool.Tool_serial_number = "00004321";
        tool.Tool_firmware_version = "3.1.0";
        storeTool(tool);
        QFile store(radioStore());
        ASSERT_TRUE(store.open(QIODevice::WriteOnly));
        store.write(("module=" + sModule + "\n" + settings.join('\n') + '\n').toUtf8());
        store.close();
        const QString sPort = QFileInfo(memoryPath()).path() + "/dock";
        sim = std::make_unique<Simulator>(
            QStringList{"--memory", memoryPath(), "--log", framesPath(), "--link", sPort, "--from-tool-type",
                        OVIK_SOURCE_DIR "/assets/toolconfig/" + kWifiType + ".acf.ini", "--serial",
                        "00004321", "--radio", sModule, "--guard-ms", "5", "--restart-ms", "20"});
        ASSERT_FALSE(sim->path().isEmpty());
        qputenv("OVIKCONFIG_DOCK_PORTS", sPort.toLocal8Bit());
        window = std::make_unique<MainWindow>(nullptr);
        window->show();
        auto* transfer = window->findChild<TransferWidget*>("wdgTransfert");
        ASSERT_NE(transfer, nullptr);
        auto* ports = transfer->findChild<QComboBox*>("cboCOMPort");
        ASSERT_TRUE(waitForPortList([&] { return ports->currentText() == sPort; }, 10000));

        auto* list = window->findChild<QListWidget*>("ToolsListWdg");
        ASSERT_EQ(list->count(), 1);
        if (list->currentItem() != list->item(0))
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
        ASSERT_EQ(list->currentItem(), list->item(0));
        if (bRead)
            emit transfer->sg_wifiCardEnabled(true);
        page = window->findChild<WirelessWidget*>("m_wdgWifi");
        ASSERT_NE(page, nullptr);
        auto* tabs = window->findChild<QWidget*>("wdgToolConfig")->findChild<QTabWidget*>("tabWidget");
        const int iTab = tabs->indexOf(page->parentWidget());
        ASSERT_GE(iTab, 0) << "no Wi-Fi tab";
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(iTab).center());
        ASSERT_TRUE(page->isVisible());
        ASSERT_EQ(page->isEnabled(), bRead);
    }

    // Each security type the page offers, chosen in turn: the page stays within the view,
    // and none needs more width than the open network does (the rows a type brings wrap
    // or stack within the form's columns, whatever the fonts).
    void everySecurityTypeFits()
    {
        auto* box = child<QComboBox>("mycBxAuthentificationMode");
        ASSERT_GT(box->count(), 0);
        const int iRead = box->currentIndex();
        auto leastWidth = [this]
        {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return page->form()->minimumSizeHint().width();
        };
        const int iOpen = box->findData(0);
        ASSERT_GE(iOpen, 0);
        box->setCurrentIndex(iOpen);
        const int iOpenWidth = leastWidth();
        for (int i = 0; i < box->count(); ++i)
        {
            box->setCurrentIndex(i);
            EXPECT_EQ(widerThanView(), "") << box->itemText(i).toStdString();
            EXPECT_LE(leastWidth(), iOpenWidth) << box->itemText(i).toStdString();
        }
        box->setCurrentIndex(iRead);
    }

    template <class T> T* child(const char* name) const
    {
        T* w = page->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string status() const { return child<QLabel>("lbl_statusMessage")->text().toStdString(); }
    QString field(const char* name) const { return child<QLineEdit>(name)->text(); }

    // Clicks a button of the page and waits for the end of its job; the progress texts.
    QStringList runJob(const char* button, const QList<ModalAnswerer::Step>& dialogs = {})
    {
        QStringList seen;
        QObject scope;
        QObject::connect(page->findChild<WirelessControl*>(), &WirelessControl::sig_progressCom, &scope,
                         [&](const QString& s, int) { seen << s; });
        QSignalSpy finished(page, SIGNAL(sg_finished()));
        {
            ModalAnswerer answerer(dialogs);
            QAbstractButton* b = child<QAbstractButton>(button);
            EXPECT_TRUE(b->isEnabled()) << button;
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_TRUE(waitFor([&] { return answerer.done(); }, kJobLimitMs));
        }
        EXPECT_TRUE(waitFor([&] { return !finished.isEmpty(); }, kJobLimitMs))
            << seen.join('\n').toStdString();
        EXPECT_TRUE(waitFor([&] { return page->findChild<WirelessControl*>()->runningJobs() == 0; },
                                    kJobLimitMs));
        return seen;
    }

    // After a Load from file the page reads the module: waits for that Read's end.
    void waitForTheReadAfterALoad()
    {
        EXPECT_TRUE(waitFor(
            [&] { return page->holdsSettings() && page->findChild<WirelessControl*>()->runningJobs() == 0; },
            kJobLimitMs))
            << status();
    }

    static QString fileText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The module's settings as the simulator keeps them (it writes them behind its answers).
    QString storeText() const
    {
        if (sim)
            sim->sync();
        return fileText(radioStore());
    }
    QString simLog() const { return fileText(framesPath()); }

    // What of the page reaches past the frame's visible width; empty when all of it is
    // within it and no sideways bar shows.
    std::string widerThanView() const
    {
        auto* area = window->findChild<QWidget*>("wdgToolConfig")->findChild<QScrollArea*>("scrollArea");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        const int iView = area->viewport()->width();
        std::string sOut;
        if (area->widget()->width() > iView || area->horizontalScrollBar()->isVisible())
            sOut +=
                "frame " + std::to_string(area->widget()->width()) + " in " + std::to_string(iView) + "\n";
        for (QWidget* w : page->findChildren<QWidget*>())
        {
            const int iRight = w->mapTo(area->viewport(), QPoint(w->width(), 0)).x();
            if (w->isVisible() && iRight > iView)
                sOut += w->objectName().toStdString() + " ends at " + std::to_string(iRight) +
                        ", least width " + std::to_string(w->minimumSizeHint().width()) + "\n";
        }
        return sOut;
    }

    ToolComWifiProvider jobs;
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<MainWindow> window;
    WirelessWidget* page = nullptr;
};
} // namespace

TEST_F(WifiWindowTest, ReadAndWriteReachTheModuleOfAToolRunningItsApplication)
{
    ASSERT_NO_FATAL_FAILURE(
        dock({"UWSC.2=\"plant\"", "UWSC.5=2", "UWSC.100=1", "UWSC.101=192.0.2.44", "UWSC.102=255.255.255.0",
              "UWSC.103=192.0.2.1", "UDSC=1,4545,1", "UNHN=\"OVK-4321\""}));
    // The jobs take the tool into its boot loader and back.
    const QStringList read = runJob("pBtn_readWifiParam");
    ASSERT_EQ(status(), "OK") << read.join('\n').toStdString();
    EXPECT_EQ(field("lEd_toolIPAddress"), "192.0.2.44");
    EXPECT_EQ(field("lEd_subnetMask"), "255.255.255.0");
    EXPECT_EQ(field("lEd_tcpPort"), "4545");
    EXPECT_EQ(field("lEdHostname"), "OVK-4321");
    EXPECT_EQ(field("lEd_MacAddress"), "D4:CA:6E:00:00:01");
    EXPECT_EQ(page->form()->getSsid(), "plant");
    EXPECT_TRUE(waitFor([&] { return simLog().contains("application started"); }, kJobLimitMs));

    // An edit, written: the module holds it, and the tool runs its application again.
    child<QLineEdit>("lEd_toolIPAddress")->setText("192.0.2.45");
    child<QLineEdit>("lEdHostname")->setText("OVK-4321-B");
    const QStringList write = runJob("pBtn_writeWifiParam");
    ASSERT_EQ(status(), "OK") << write.join('\n').toStdString();
    const QString store = storeText();
    EXPECT_TRUE(store.contains("UWSC.101=192.0.2.45\n")) << store.toStdString();
    EXPECT_TRUE(store.contains("UNHN=\"OVK-4321-B\"\n")) << store.toStdString();
    EXPECT_TRUE(store.contains("UWSC.2=\"plant\"\n")) << store.toStdString();
    const QString log = simLog();
    EXPECT_EQ(log.count("application started"), 2) << log.toStdString();
}

TEST_F(WifiWindowTest, ExportOfADhcpToolWritesBackAsACommandFile)
{
    // A DHCP tool, client of its controller: the module holds no address of its own.
    ASSERT_NO_FATAL_FAILURE(
        dock({"UWSC.2=\"plant\"", "UWSC.5=1", "UWSC.100=2", "UWSC.101=0.0.0.0", "UWSC.102=0.0.0.0",
              "UWSC.103=0.0.0.0", "UDDRP=\"tcp://192.0.2.7:4502/?flags=3&keepAlive=5000+1000+5\",2",
              "UNHN=\"OVK-4321\""}));
    const QStringList read = runJob("pBtn_readWifiParam");
    ASSERT_EQ(status(), "OK") << read.join('\n').toStdString();
    // Hidden under DHCP, the address the module holds is kept, so that an export gives it back.
    EXPECT_EQ(field("lEd_toolIPAddress"), "0.0.0.0");
    EXPECT_EQ(field("lEd_controllerIPAddress"), "192.0.2.7");
    EXPECT_EQ(field("lEd_tcpPort"), "4502");
    const QString sBefore = storeText();

    // Exported, then sent back as it stands. The page shows no key field for the open
    // network: the note says the load will ask about the keys, which no Read gives back.
    const QString sFile = QFileInfo(memoryPath()).path() + "/wifi.txt";
    {
        ModalAnswerer answerer(
            {ModalAnswerer::chooseFile(sFile), [](QWidget* w) { QMetaObject::invokeMethod(w, "accept"); }});
        QTest::mouseClick(child<QAbstractButton>("pBtn_export"), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return answerer.done(); }, kJobLimitMs));
    }
    ASSERT_EQ(status(), "DCT_MOT_WIFI_EXPORTED_FILE_MAY_ERASE_DCT_MOT_SECURITY_KEY, "
                        "DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS");
    const QString sText = fileText(sFile);
    EXPECT_TRUE(sText.contains("AT+UWSC=0,100,2\r\n")) << sText.toStdString();
    EXPECT_TRUE(sText.contains("AT+UWSC=0,101,0.0.0.0\r\n")) << sText.toStdString();
    EXPECT_TRUE(sText.contains("AT+UWSC=0,102,0.0.0.0\r\n")) << sText.toStdString();
    EXPECT_TRUE(sText.contains("AT+UWSC=0,103,0.0.0.0\r\n")) << sText.toStdString();

    // The load asks, and the user lets it go.
    const QStringList written =
        runJob("pBtn_writeWifiParamFromFile",
               {ModalAnswerer::chooseFile(sFile), ModalAnswerer::pressBox(QMessageBox::Yes)});
    EXPECT_TRUE(written.join('\n').contains("[ AT+CPWROFF ]")) << written.join('\n').toStdString();
    // The page then reads the module and shows what it holds.
    waitForTheReadAfterALoad();
    ASSERT_EQ(status(), "OK");
    EXPECT_EQ(field("lEd_controllerIPAddress"), "192.0.2.7");
    // The module holds what it held: the file carried its settings.
    const QString sAfter = storeText();
    for (const char* setting : {"UWSC.2=\"plant\"\n", "UWSC.100=2\n", "UNHN=\"OVK-4321\"\n",
                                "UWSC.101=0.0.0.0\n", "UWSC.102=0.0.0.0\n", "UWSC.103=0.0.0.0\n",
                                "UDDRP=\"tcp://192.0.2.7:4502/?flags=3&keepAlive=5000+1000+5\",2\n"})
    {
        EXPECT_TRUE(sAfter.contains(setting)) << setting << "\n" << sAfter.toStdString();
    }
}

TEST_F(WifiWindowTest, PageStaysWithinTheFirstWindowWidthThroughAReadAndAWrite)
{
    ASSERT_NO_FATAL_FAILURE(useShippedLook());
    ASSERT_NO_FATAL_FAILURE(
        dock({"UWSC.2=\"plant\"", "UWSC.5=2", "UWSC.100=1", "UWSC.101=192.0.2.44", "UWSC.102=255.255.255.0",
              "UWSC.103=192.0.2.1", "UDSC=1,4545,1", "UNHN=\"OVK-4321\""}));
    // The first-start size where the screen holds it (the test's screen is smaller).
    window->resize(1180, 660);
    ASSERT_EQ(window->size(), QSize(1180, 660));
    EXPECT_EQ(widerThanView(), "") << "before any job";
    const QStringList read = runJob("pBtn_readWifiParam");
    ASSERT_EQ(status(), "OK") << read.join('\n').toStdString();
    EXPECT_EQ(widerThanView(), "") << "after a read";
    ASSERT_NO_FATAL_FAILURE(everySecurityTypeFits());
    // The read brought the security key's note: it wraps within the form, whole.
    auto* note = child<QLabel>("lblSecurityKeyInfo");
    EXPECT_TRUE(note->isVisible());
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    const QStringList write = runJob("pBtn_writeWifiParam");
    ASSERT_EQ(status(), "OK") << write.join('\n').toStdString();
    EXPECT_EQ(widerThanView(), "") << "after a write";
}

TEST_F(WifiWindowTest, PageStaysWithinTheFirstWindowWidthThroughALoadFromFileAndAFailedRead)
{
    ASSERT_NO_FATAL_FAILURE(useShippedLook());
    ASSERT_NO_FATAL_FAILURE(
        dock({"UWSC.2=\"plant\"", "UWSC.5=2", "UWSC.100=1", "UWSC.101=192.0.2.44", "UWSC.102=255.255.255.0",
              "UWSC.103=192.0.2.1", "UDSC=1,4545,1", "UNHN=\"OVK-4321\""}));
    // The first-start size where the screen holds it (the test's screen is smaller).
    window->resize(1180, 660);
    ASSERT_EQ(window->size(), QSize(1180, 660));
    const QStringList read = runJob("pBtn_readWifiParam");
    ASSERT_EQ(status(), "OK") << read.join('\n').toStdString();
    const QString sFile = QFileInfo(memoryPath()).path() + "/wifi.txt";
    // The key typed, so that the file gives back what its reset erases.
    const QString sKey = "plant-key-1";
    page->form()->setPassPhrase(sKey);
    {
        ModalAnswerer answerer({ModalAnswerer::chooseFile(sFile), ModalAnswerer::typeText(sKey),
                                ModalAnswerer::typeText(sKey),
                                [](QWidget* w) { QMetaObject::invokeMethod(w, "accept"); }});
        QTest::mouseClick(child<QAbstractButton>("pBtn_export"), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return answerer.done(); }, kJobLimitMs));
    }
    // The module's own export with its key: the load asks nothing (a box beyond the file
    // dialog fails the case).
    const QStringList loaded = runJob("pBtn_writeWifiParamFromFile", {ModalAnswerer::chooseFile(sFile)});
    waitForTheReadAfterALoad();
    ASSERT_EQ(status(), "OK") << loaded.join('\n').toStdString();
    EXPECT_EQ(widerThanView(), "") << "after a load from file";

    // The dock gone: the read fails.
    sim.reset();
    runJob("pBtn_readWifiParam");
    EXPECT_NE(status(), "OK");
    EXPECT_EQ(widerThanView(), "") << "after a failed read";
}

TEST_F(WifiWindowTest, PageOfAConnectBlueToolStaysWithinTheFirstWindowWidth)
{
    ASSERT_NO_FATAL_FAILURE(useShippedLook());
    ASSERT_NO_FATAL_FAILURE(dock({}, "connectblue"));
    // The first-start size where the screen holds it (the test's screen is smaller).
    window->resize(1180, 660);
    ASSERT_EQ(window->size(), QSize(1180, 660));
    EXPECT_EQ(widerThanView(), "") << "before any job";
    // The page speaks to an ODIN module: the read names the module it met and fails.
    runJob("pBtn_readWifiParam");
    EXPECT_EQ(field("lEd_wifiBoard"), "ConnectBlue");
    EXPECT_EQ(widerThanView(), "") << "after its read";
    ASSERT_NO_FATAL_FAILURE(everySecurityTypeFits());
}

// A stored entry of a Wi-Fi tool selected before any read since the start, the Wi-Fi tab
// opened after: the grey page says, in view at its top, that the tool is read first; the
// strip's read that finds the module takes the note away.
class WifiWindowBeforeAnyRead : public WifiWindowTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(WifiWindowBeforeAnyRead, GreyPageSaysTheToolIsReadFirst)
{
    ASSERT_NO_FATAL_FAILURE(useShippedLook());
    ASSERT_NO_FATAL_FAILURE(dock({}, GetParam(), false));
    // The first-start size where the screen holds it (the test's screen is smaller).
    window->resize(1180, 660);
    auto* note = child<QLabel>("lbl_readToolFirst");
    auto* area = window->findChild<QWidget*>("wdgToolConfig")->findChild<QScrollArea*>("scrollArea");
    area->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QCoreApplication::translate("WirelessWidget", "DCT_MOT_WIFI_READ_TOOL_FIRST"));
    EXPECT_NE(note->text(), "DCT_MOT_WIFI_READ_TOOL_FIRST");
    const QRect r(note->mapTo(area->viewport(), QPoint(0, 0)), note->size());
    EXPECT_GE(r.top(), 0);
    EXPECT_LT(r.bottom(), area->viewport()->height());
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    EXPECT_EQ(widerThanView(), "");

    emit window->findChild<TransferWidget*>("wdgTransfert")->sg_wifiCardEnabled(true);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(note->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothModules, WifiWindowBeforeAnyRead, ::testing::Values("connectblue", "odin"));
