// The program started as main starts it, in an application folder of its own holding the
// shipped files, over the simulated dock.
#include "../widgets/ModalAnswer.h"
#include "../widgets/TempAppFolder.h"
#include "AbstractToolComWifi.h"
#include "BasicCrypt.h"
#include "CKNestLib.h"
#include "MainWindow.h"
#include "OMTimerManager.h"
#include "OVikConfigApp.h"
#include "OvikPSetWidget.h"
#include "OvikTool.h"
#include "OvikToolMaintenanceWidget.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SimulatedDockProcess.h"
#include "StoredValueNote.h"
#include "ToolComWifiProvider.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "ToolDeceleration.h"
#include "ToolSettings.h"
#include "ToolTypeLoader.h"
#include "TransferWidget.h"
#include "WindowOverSimulator.h"
#include "WirelessControl.h"
#include "WirelessWidget.h"
#include "kNestLib.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace docklink;
using kNestLib = kNestLib_ImplementationPkg::kNestLib;

namespace
{
constexpr int kReadLimitMs = 60000;
const QString kDockedType = "OVK-S 8 - 95 100 031 11";

// Copies the files of a folder of the built program's, folders below it included.
bool copyFolder(const QString& sFrom, const QString& sTo)
{
    QDirIterator files(sFrom, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
    {
        const QString sFile = files.next();
        const QString sTarget = sTo + "/" + QDir(sFrom).relativeFilePath(sFile);
        if (!QDir().mkpath(QFileInfo(sTarget).absolutePath()) || !QFile::copy(sFile, sTarget))
            return false;
    }
    return true;
}

// An application folder with the program's shipped files and nothing else: no settings,
// no tool database yet. The dock connections end without the tool's reset timer and the
// stack runs the simulator's link period, as in the other window cases over the dock.
class ProgramStart : public TempAppFolder
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(kSimulator))
            GTEST_SKIP() << "no dock simulator";
        TempAppFolder::SetUp();
        for (const char* pFolder : {"toolconfig", "yarv", "translations", "empty"})
            ASSERT_TRUE(copyFolder(QString(OVIK_BIN_DIR "/") + pFolder, appPath(pFolder))) << pFolder;
        kNestLib::StackSettings settings;
        settings.linkTimeoutMs = 0;
        settings.linkPeriodMs = yarvtest::kSimulatorLinkPeriod;
        settings.transactionRetries = yarvtest::kSimulatorRetries;
        kNestLib::setStackSettings(settings);
        OVikConfigApp::setKNestConnectionFactory(nullptr);
        m_sPassPhrase = ToolSettings::passPhrase();
        m_iAccessoryRight = OvikToolMaintenanceWidget::toolAccessoryRight();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        window.reset();
        // The start filled the application's tool type and deceleration tables from this
        // folder and set what the pages read from the settings: all of it as before the start
        // (the type tables rebuilt from the folder without its types are empty).
        QDir(appPath("toolconfig")).removeRecursively();
        OVikConfigApp::instance()->getToolTypeLoader()->loadToolListFromDir();
        *OVikConfigApp::instance()->getToolDeceleration() = ToolDeceleration();
        OvikPSetWidget::setRehitPreventionReader(nullptr);
        OvikToolMaintenanceWidget::setToolAccessoryRight(m_iAccessoryRight);
        ToolSettings::setPassPhrase(m_sPassPhrase);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OVikConfigApp::instance()->deleteKNestConnection();
        sim.reset();
        WifiJobProvider::setInstance(nullptr);
        qApp->setStyleSheet(QString());
        SharedAppState::reset();
        qunsetenv("OVIKCONFIG_DOCK_PORTS");
        ToolDatabase::deleteInstance();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
        kNestLib::setStackSettings(kNestLib::StackSettings());
        TempAppFolder::TearDown();
    }

    // The sample tool docked on the simulated dock, `options` added, its port named to the
    // scanner; the program started as main starts it. The strip once it offers the port.
    TransferWidget* startOverTheDock(const QStringList& options)
    {
        const QString sPort = appPath("dock");
        sim = std::make_unique<Simulator>(
            QStringList{"--from-tool-type", OVIK_SOURCE_DIR "/assets/toolconfig/" + kDockedType + ".acf.ini",
                        "--serial", "00001234", "--memory", appPath("tool-memory.txt"), "--link", sPort} +
            options);
        if (sim->path().isEmpty())
            return nullptr;
        qputenv("OVIKCONFIG_DOCK_PORTS", sPort.toLocal8Bit());
        window = OVikConfigApp::instance()->startProgram(&wifiJobs);
        EXPECT_TRUE(window) << OVikConfigApp::instance()->startFailure().toStdString();
        auto* strip = window ? window->findChild<TransferWidget*>("wdgTransfert") : nullptr;
        auto* ports = strip != nullptr ? strip->findChild<QComboBox*>("cboCOMPort") : nullptr;
        if (ports == nullptr)
            return nullptr;
        return waitForPortList([&] { return ports->currentText() == sPort; }, 30000) ? strip : nullptr;
    }

    std::unique_ptr<Simulator> sim;
    ToolComWifiProvider wifiJobs;
    std::unique_ptr<MainWindow> window;
    QString m_sPassPhrase;
    int m_iAccessoryRight = 0;
};
} // namespace

// A first start of a fresh folder, the sample tool docked: Read makes the tool's entry of
// its type, from the types the start found in the program's folder.
TEST_F(ProgramStart, AFirstStartReadsTheDockedToolIntoAnEntryOfItsType)
{
    TransferWidget* strip = startOverTheDock({});
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(ToolDatabase::Instance()->getDataBaseFileName(), appPath("base/database.db"));
    // The types are those of the program's folder.
    ASSERT_EQ(OVikConfigApp::instance()->getToolTypeLoader()->getToolFilePath(kDockedType),
              appPath("toolconfig/" + kDockedType + ".acf"));

    QSignalSpy finalState(strip, &TransferWidget::sg_finalState);
    auto* read = strip->findChild<QAbstractButton*>("pBtnRead");
    ASSERT_TRUE(read->isEnabled());
    QTest::mouseClick(read, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, kReadLimitMs));

    const QStringList tools = ToolDatabase::Instance()->getToolListID();
    ASSERT_EQ(tools.size(), 1);
    OvikTool stored;
    ASSERT_TRUE(stored.unserialize(ToolDatabase::Instance()->getToolBlob(tools.first())));
    EXPECT_EQ(stored.Tool_type, kDockedType);
    EXPECT_EQ(stored.Tool_serial_number, "00001234");
    auto* list = window->findChild<QListWidget*>("ToolsListWdg");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toString(), tools.first());
}

// The README's road: a first start, the sample tool read. The message bar stands empty
// (no line of what a Write would change: it sends the tool's own values, and the one-speed
// tool's unused first-turn count is no row of a page), Write is on, and no page says of a
// field that it shows another value than stored, the accessory page's greyed fields
// included.
TEST_F(ProgramStart, TheSampleToolsFirstReadLeavesTheMessageBarAndThePagesQuiet)
{
    TransferWidget* strip = startOverTheDock({});
    ASSERT_NE(strip, nullptr);
    QSignalSpy finalState(strip, &TransferWidget::sg_finalState);
    QTest::mouseClick(strip->findChild<QAbstractButton*>("pBtnRead"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, kReadLimitMs));
    QCoreApplication::processEvents();
    auto* frame = window->findChild<ToolConfigurationWidget*>("wdgToolConfig");
    ASSERT_FALSE(frame->getToolId().isEmpty());
    EXPECT_TRUE(strip->findChild<QAbstractButton*>("pBtnWrite")->isEnabled());
    auto* bar = window->findChild<QLabel*>("lblDisplayWarning");
    ASSERT_NE(bar, nullptr);
    auto* tabs = frame->findChild<QTabWidget*>("tabWidget");
    ASSERT_NE(tabs, nullptr);
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i)
    {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        pages << tabs->tabText(i);
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        EXPECT_FALSE(bar->isVisible()) << bar->text().toStdString();
        for (const StoredValueNote* note : tabs->widget(i)->findChildren<StoredValueNote*>())
            EXPECT_FALSE(note->isVisible())
                << note->objectName().toStdString() << ": " << note->text().toStdString();
    }
    // The accessory page is among them: its fields were looked at.
    EXPECT_TRUE(pages.contains(QCoreApplication::translate("QObject", "DCT_MOT_TOOL_ACCESSORY")))
        << pages.join(", ").toStdString();
}

// A docked tool of a type the program's folder does not hold: the strip says so, no entry
// is made, and Read can be clicked again.
TEST_F(ProgramStart, ADockedToolOfATypeNotShippedMakesNoEntryAndLeavesReadOn)
{
    TransferWidget* strip = startOverTheDock({"--tool-type", "7F"});
    ASSERT_NE(strip, nullptr);
    auto* read = strip->findChild<QAbstractButton*>("pBtnRead");
    QTest::mouseClick(read, Qt::LeftButton);
    ASSERT_FALSE(read->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return read->isEnabled(); }, kReadLimitMs));
    auto* warning = strip->findChild<QLabel*>("lblWrongTool");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->text(), QCoreApplication::translate("QObject", "DCT_MOT_ERROR_TOOL_TYPE_INVALID"));
    EXPECT_TRUE(ToolDatabase::Instance()->getToolListID().isEmpty());
}

// A settings file with a value Qt's reader would decode through QDataStream (this one
// asks for 2^64 - 1 bytes): the program starts on the file's other values, the database
// last loaded among them, the user is told which file was set aside, where it is kept and
// which value was left out, and the file is kept whole.
TEST_F(ProgramStart, ASettingsFileItCannotReadIsNamedSetAsideAndTheProgramStartsOnItsOtherValues)
{
    const QString sDatabase = appPath("mytools.db");
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), sDatabase));
    QFile::setPermissions(sDatabase, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(ToolDatabase::Instance()->load(sDatabase));
    ASSERT_TRUE(ToolDatabase::Instance()->addToolID("MYTOOL", "mine"));
    ToolDatabase::deleteInstance();
    const QByteArray text = "LastLoaded=" + sDatabase.toUtf8() +
                            "\nx=@Variant(\\0\\0\\0\\X1eUnitT\\x1)\n[Port_Settings]\nBaud_rate=9600\n";
    writeFile(appPath("Configuration.ini"), text);
    QStringList boxes;
    answerNextModal(
        [&boxes](QWidget* modal)
        {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            boxes << box->text();
            box->button(QMessageBox::Ok)->click();
        });
    window = OVikConfigApp::instance()->startProgram(&wifiJobs);
    ASSERT_TRUE(window) << OVikConfigApp::instance()->startFailure().toStdString();
    ASSERT_EQ(boxes.size(), 1);
    const QString sAside = appPath("Configuration.ini.unread");
    EXPECT_EQ(boxes[0], QCoreApplication::translate("Settings", "DCT_MOT_SETTINGS_FILE_VALUES_LEFT_OUT")
                            .arg(appPath("Configuration.ini"), "x", sAside));
    // Words the user reads, with both names.
    EXPECT_FALSE(boxes[0].startsWith("DCT_MOT_"));
    EXPECT_TRUE(boxes[0].contains(sAside)) << boxes[0].toStdString();
    EXPECT_EQ(readFile(sAside), text);
    auto* pSettings = dynamic_cast<Settings*>(SoftSettings::getInstance());
    ASSERT_NE(pSettings, nullptr);
    EXPECT_EQ(pSettings->getBaudRate(), 9600);
    // The user's database is open, its tool listed.
    EXPECT_EQ(ToolDatabase::Instance()->getDataBaseFileName(), sDatabase);
    EXPECT_EQ(ToolDatabase::Instance()->getToolListID(), QStringList{"MYTOOL"});
    auto* list = window->findChild<QListWidget*>("ToolsListWdg");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toString(), "MYTOOL");
    window.reset();
    Settings::deleteInstance();
    QSettings kept(appPath("Configuration.ini"), QSettings::IniFormat);
    EXPECT_EQ(kept.value("Port_Settings/Baud_rate"), "9600");
    EXPECT_EQ(kept.value("LastLoaded"), sDatabase);
    EXPECT_FALSE(kept.contains("x"));
    EXPECT_EQ(readFile(sAside), text);
}

// What the start sets up, each as the window's pages reach it: the window shown in the
// program's look; the Wi-Fi page's Read, Write and Load from file each run a job of the
// program's, and its files are read; the tool types, the deceleration table and the
// database of the program's folder; the settings the pages read (the tool files' pass
// phrase, the accessories' right, the time between two tightenings).
TEST_F(ProgramStart, TheStartedWindowReachesEveryJobAndSettingTheStartSetsUp)
{
    // Values the start must replace; the installation's time between two tightenings and
    // its custom settings, which lie in the current folder, the application's as main sets it.
    ToolSettings::setPassPhrase("not the installation's");
    OvikToolMaintenanceWidget::setToolAccessoryRight(-1);
    writeFile(appPath("Configuration.ini"), "[Tool]\nTime_Between_Two_Tightenings=1500\n");
    struct CurrentFolder
    {
        const QString sWas = QDir::currentPath();
        ~CurrentFolder() { QDir::setCurrent(sWas); }
    } current;
    QDir::setCurrent(appPath(""));
    BasicCrypt crypt(SettingsCustom::passPhrase());
    crypt.setCompressionPolicy(CryptEngine::CompressAlways);
    crypt.setIntegrityKind(CryptEngine::IntegrityDigest);
    QString sCustom = "[Acces_Right]\nToolAccessory=12\n";
    crypt.writeCryptFile("ovikconfig.cfg", sCustom);
    ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
    window = OVikConfigApp::instance()->startProgram(&wifiJobs);
    ASSERT_TRUE(window) << OVikConfigApp::instance()->startFailure().toStdString();
    EXPECT_TRUE(window->isVisible());
    // The runtime's clock runs: the stack's time-outs fall due.
    OMTimerManager* pTimers = OMTimerManager::getInstance();
    ASSERT_NE(pTimers, nullptr);
    const uint32_t uiStarted = pTimers->getCurrentTime();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pTimers->getCurrentTime() != uiStarted; }, 10000));
    QFile sheet(QCoreApplication::applicationDirPath() + "/complete_stylesheet.qss");
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(qApp->styleSheet(), QString::fromLatin1(sheet.readAll()));

    EXPECT_EQ(OVikConfigApp::instance()->getToolTypeLoader()->getToolFilePath(kDockedType),
              appPath("toolconfig/" + kDockedType + ".acf"));
    // The shipped table's time for the type (hexadecimal 28), not its tool file's.
    quint16 uiDeceleration = 0;
    EXPECT_TRUE(OVikConfigApp::instance()->getToolDeceleration()->getAccelerationRampDownEnable(
        "OVK-S 2.5 - 95 100 010 37", uiDeceleration));
    EXPECT_EQ(uiDeceleration, 0x28);
    EXPECT_EQ(ToolDatabase::Instance()->getDataBaseFileName(), appPath("base/database.db"));
    EXPECT_EQ(ToolSettings::passPhrase(), ToolSettings::defaultPassPhrase());
    ASSERT_NE(SettingsCustom::Instance(), nullptr);
    EXPECT_EQ(SettingsCustom::Instance()->getToolAccessoryRight(), 12);
    EXPECT_EQ(OvikToolMaintenanceWidget::toolAccessoryRight(), 12);

    // The PSet page tells the time between two tightenings of the settings.
    auto* pset = window->findChild<OvikPSetWidget*>("wdgOvikPset");
    ASSERT_NE(pset, nullptr);
    QSignalSpy said(pset, &OvikPSetWidget::sg_DisplayInfoMsg);
    auto* rehitOff = pset->findChild<QRadioButton*>("rbtnRehitPreventionOff");
    auto* rehitOn = pset->findChild<QRadioButton*>("rbtnRehitPreventionOn");
    ASSERT_TRUE(rehitOn != nullptr && rehitOff != nullptr);
    // No entry is shown yet: the choice is made as an entry's load makes it.
    rehitOff->setChecked(true);
    rehitOn->setChecked(true);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(
        said.last().at(0).toString(),
        QCoreApplication::translate("OvikPSetWidget", "DCT_MOT_SECOND_BETWEEN_TWO_TIGHTENINGS").arg("1.5"));

    // The Wi-Fi page: its jobs run on a port that does not open, at short waits.
    WirelessWidget* page = window->findChild<ToolConfigurationWidget*>("wdgToolConfig")->getWifiWidget();
    ASSERT_NE(page, nullptr);
    auto* control = page->findChild<WirelessControl*>();
    ASSERT_NE(control, nullptr);
    AbstractToolComWifi::setTimeScale(0.001);
    AbstractToolComWifi::setDelayScale(0.001);
    // Each job runs to its end, one after the other.
    QSignalSpy ended(control, &WirelessControl::sig_WorkDone);
    QSignalSpy told(control, &WirelessControl::sig_progressCom);
    auto ends = [&](int iJobs)
    { return QTest::qWaitFor([&] { return ended.count() == iJobs && control->runningJobs() == 0; }, 30000); };
    page->readWifiParam();
    ASSERT_NE(page->findChild<QLabel*>("lbl_statusMessage")->text(),
              QCoreApplication::translate("WirelessWidget", "DCT_MOT_WIFI_TRANSFER_NOT_AVAILABLE"));
    EXPECT_TRUE(ends(1));
    control->WifiWriteParam(Wifi_config_data());
    EXPECT_TRUE(ends(2));
    const QString sCommands = appPath("commands.txt");
    writeFile(sCommands, "AT+UWSC=0,2,\"plant\"\r\n");
    control->writeWifiParamFromFile(sCommands);
    EXPECT_TRUE(ends(3));
    // Each began by opening the port.
    int iOpenings = 0;
    for (const QList<QVariant>& report : told)
        iOpenings += report.at(0).toString() == "Init serial connection ..." ? 1 : 0;
    EXPECT_EQ(iOpenings, 3);
    AbstractToolComWifi::setTimeScale(1.0);
    AbstractToolComWifi::setDelayScale(1.0);
    EXPECT_EQ(control->fileLines(sCommands), QStringList{"AT+UWSC=0,2,\"plant\""});
}
