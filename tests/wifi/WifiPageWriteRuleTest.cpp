// What a Write of the Wi-Fi page sends is what the page shows, or the Write is refused
// before it starts, naming the fields; a parameter file is judged as the page is.

#include "BoardCONNECTBLUE.h"
#include "BoardODIN.h"
#include "FramePage.h"
#include "ModalAnswerer.h"
#include "PageOverModule.h"
#include "SimulatedRadio.h"
#include "TableSeeds.h"
#include "ToolImportExportWifi.h"
#include "ToolReadWifi.h"
#include "ToolWriteWifi.h"
#include "ToolWriteWifiFromFile.h"
#include "WiFiWdg.h"
#include "WifiModulePlan.h"
#include "WifiJobProvider.h"
#include "WifiTypes.h"
#include "WirelessControl.h"
#include "WirelessWidget.h"
#include "myLineEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

namespace
{
// The settings of one page, as a read (or the user) puts them there.
struct PageValues
{
    int iAssignment = 0; // 0 static, 1 DHCP
    QString sIp;
    QString sMask;
    QString sGateway;
    QString sServer;
    QString sPort;
    QString sHostname;
    QString sSsid;
    int iDomain = 1;

    std::string describe() const
    {
        return QString("assignment %1, ip '%2', mask '%3', gateway '%4', server '%5', port '%6', "
                       "hostname '%7', ssid '%8', domain %9")
            .arg(iAssignment)
            .arg(sIp, sMask, sGateway, sServer, sPort, sHostname, sSsid)
            .arg(iDomain)
            .toStdString();
    }
};

// Values inside, at and outside what the page and the module take, from a fixed seed.
class PageGenerator
{
public:
    explicit PageGenerator(unsigned seed) : m_random(seed) {}

    // Each setting is one the page takes more often than not, else any of its edges.
    PageValues next()
    {
        PageValues v;
        v.iAssignment = pick<int>({0, 1});
        v.sIp = good() ? goodAddress() : address();
        v.sMask = good() ? QString("255.255.255.0") : pick<QString>({"255.255.0.0", "", "255.255.255"});
        v.sGateway = good() ? pick<QString>({"", goodAddress()}) : address();
        v.sServer = good() ? goodAddress() : address();
        v.sPort = good() ? QString::number(range(1024, 65535))
                         : pick<QString>({"", "0", "1023", "1024", "4545", "65535", "65536", "port"});
        v.sHostname = good() ? pick<QString>({"", "T-1234", "tool 1"})
                             : pick<QString>({QString(64, 'h'), QString(65, 'h')});
        v.sSsid = good() ? pick<QString>({"Hall4", "hall \"4\""})
                         : pick<QString>({"", QString(32, 's'), QString(33, 's'), "h\xc3\xa9"});
        // 0: none chosen.
        v.iDomain = good() ? 1 : pick<int>({2, 3, 4, 0});
        return v;
    }

private:
    bool good() { return range(0, 9) < 8; }
    QString goodAddress()
    {
        return QString("%1.%2.%3.%4")
            .arg(range(1, 254))
            .arg(range(0, 255))
            .arg(range(0, 255))
            .arg(range(1, 254));
    }
    QString address()
    {
        const int a = range(0, 3);
        if (a == 0)
        {
            return QString();
        }
        if (a == 1)
        {
            return pick<QString>({"0.0.0.0", "255.255.255.255", "192.168.1", "256.1.1.1", "192.168.1.10"});
        }
        return QString("%1.%2.%3.%4")
            .arg(range(1, 254))
            .arg(range(0, 255))
            .arg(range(0, 255))
            .arg(range(1, 254));
    }
    int range(int iLow, int iHigh) { return std::uniform_int_distribution<int>(iLow, iHigh)(m_random); }
    template <class T> T pick(std::initializer_list<T> values)
    {
        auto it = values.begin();
        std::advance(it, range(0, static_cast<int>(values.size()) - 1));
        return *it;
    }

    std::mt19937 m_random;
};

// Puts the values on the page by the road of a read.
void showOnPage(WirelessWidget& page, const PageValues& v)
{
    page.clearWifiParam();
    page.DisplayWifiParameter(24, QString::number(v.iAssignment));
    page.DisplayWifiParameter(0, v.sIp);
    page.DisplayWifiParameter(1, v.sMask);
    page.DisplayWifiParameter(2, v.sGateway);
    page.DisplayWifiParameter(12, v.sServer);
    page.DisplayWifiParameter(10, v.sPort);
    page.DisplayWifiParameter(28, v.sHostname);
    page.DisplayWifiParameter(3, v.sSsid);
    page.DisplayWifiParameter(14, "0");
    page.DisplayWifiParameter(20, "1,6,11,0,0,0,0,0,0,0,0,0,0,0");
    // The domain as the user picks it: the one read stays what the module holds.
    auto* domain = page.form()->findChild<QComboBox*>("cBxDomainControl");
    if (v.iDomain == 0)
    {
        domain->setCurrentIndex(-1);
    }
    else
    {
        page.form()->setRegulatoryDomainValue(v.iDomain);
    }
}

bool isClient(WirelessWidget& page)
{
    return !page.findChild<WirelessControl*>()->isServerMode();
}

// The page's fields a read gives back, as shown.
QStringList shownFields(WirelessWidget& page)
{
    QStringList shown;
    for (const char* name : {"lEd_toolIPAddress", "lEd_subnetMask", "lEd_gateway", "lEd_controllerIPAddress",
                             "lEd_tcpPort", "lEdHostname"})
    {
        auto* edit = page.findChild<QLineEdit*>(name);
        shown << QString("%1 = '%2'").arg(name, edit->isHidden() ? QString("(hidden)") : edit->text());
    }
    shown << "assignment = " + QString::number(page.getIpAssignment());
    shown << "ssid = '" + page.form()->getSsid() + "'";
    shown << "security type = " + QString::number(page.form()->getSecurityType());
    shown << "domain = " + QString::number(page.form()->getRegulatoryDomain());
    return shown;
}

const char* const kRefused = "Error (empty, uncomplete or wrong) Wifi params: ";
} // namespace

// Thousands of pages without the module: a page the Write takes has a command for each
// value it shows, and the file the page exports is refused by Load from file with the
// names the Write gives, no more and no fewer.
// The parameter: the module kind and which eighth of the table's rows, so that no case
// runs long (an ODIN row judges its file too).
constexpr int kWriteRuleParts = 8;
class WifiPageWriteRuleTable : public ::testing::TestWithParam<std::tuple<Enum_Type_Board_Wifi, int>>
{
};

TEST_P(WifiPageWriteRuleTable, GeneratedPagesSendWhatTheyShowAndFilesAreJudgedAsThePage)
{
    setWifiToolKind2();
    const Enum_Type_Board_Wifi kind = std::get<0>(GetParam());
    std::vector<PageValues> rows;
    for (const std::uint32_t uiSeed : tableSeeds(20261219 + kind))
    {
        PageGenerator generator(uiSeed);
        for (int i = 0; i < 500; ++i)
        {
            const PageValues v = generator.next();
            if (i % kWriteRuleParts == std::get<1>(GetParam()))
                rows.push_back(v);
        }
    }
    BoardODIN odin;
    BoardCONNECTBLUE blue;
    BoardWifi* board = kind == ODIN ? static_cast<BoardWifi*>(&odin) : &blue;
    int iTaken = 0;
    int iRefused = 0;
    // The page and the command sets log each step: the table's pages run quiet.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    {
        auto page = makePage(kind);
        // The module was read in the worldwide domain.
        page->DisplayWifiParameter(19, "1");
        for (const PageValues& v : rows)
        {
            showOnPage(*page, v);
            QStringList names;
            const bool bTaken = page->checkWifiParam(&names);
            EXPECT_EQ(bTaken, names.isEmpty()) << v.describe();
            const bool bClient = isClient(*page);
            EXPECT_EQ(bClient, v.iAssignment == 1) << v.describe();

            // The file of the page, read back as Load from file reads it. The program's
            // page sets up ODIN modules; a connectBlue file's import reads back no network
            // line without its gateway, so its files are not judged here.
            board->setServerPort(!bClient);
            if (kind == ODIN)
            {
                const QString sFile = board->getDataToExport(page->buildRecord(true));
                QStringList kept;
                QStringList rejections;
                ASSERT_TRUE(board->selectFileLines(sFile.toUtf8(), kept, rejections))
                    << v.describe() << "\n"
                    << rejections.join('\n').toStdString();
                Wifi_config_data fromFile;
                board->getDataToImport(kept, fromFile);
                const QList<WifiCommandWrite> sets = board->settingsSetBy(kept);
                const QStringList fileNames =
                    page->recordFaults(fromFile, fromFile.iIpAssignment == 1, &sets);
                // An ODIN file names no regulatory domain: the module keeps its own.
                QStringList expected = names;
                if (kind == ODIN)
                {
                    expected.removeAll(page->form()->regulatoryDomainFieldName());
                }
                // A file's texts are judged as the module takes them, not by the fields'
                // rules: a host name of at most 64 bytes, a network name of 1 to 32, each
                // without a control byte.
                const QString sHostName = WiFiWdg::fieldName(page->findChild<QLabel*>("lblHostname"));
                expected.removeAll(sHostName);
                expected.removeAll(page->form()->ssidFieldName());
                const auto control = [](const QString& s) { return BoardWifi::hasControlCharacter(s); };
                if (fromFile.sHostname.toUtf8().size() > 64 || control(fromFile.sHostname))
                {
                    expected << sHostName;
                }
                if (fromFile.sSsid.isEmpty() || fromFile.sSsid.toUtf8().size() > 32 ||
                    control(fromFile.sSsid))
                {
                    expected << page->form()->ssidFieldName();
                }
                // The file leaves out an empty address or mask, which its reset erases: the
                // load refuses them as settings the file would erase.
                const QStringList lost =
                    WifiModulePlan::judge(kind, WifiModulePlan::unknownState(kind), kept, {}, true).unasked;
                for (const auto& [command, label] : {std::make_pair(IPV4_ADRESS_WRITE, "lbl_toolIPAddress"),
                                                     std::make_pair(SUBNET_MASK_WRITE, "lbl_subnetMask")})
                {
                    if (!sets.contains(command))
                    {
                        EXPECT_TRUE(lost.contains(command == IPV4_ADRESS_WRITE ? "UWSC.101" : "UWSC.102"))
                            << v.describe();
                        expected.removeAll(WiFiWdg::fieldName(page->findChild<QLabel*>(label)));
                    }
                }
                // Under DHCP a Write sends no address, but the file holds a line for each
                // address the page shows, and the module cannot take one its field's rule
                // refuses.
                if (fromFile.iIpAssignment == 1)
                {
                    const struct
                    {
                        WifiCommandWrite command;
                        const char* field;
                        const char* label;
                        QString sValue;
                        bool bRequired;
                    } addresses[] = {
                        {IPV4_ADRESS_WRITE, "lEd_toolIPAddress", "lbl_toolIPAddress", fromFile.sIpAddress,
                         true},
                        {SUBNET_MASK_WRITE, "lEd_subnetMask", "lbl_subnetMask", fromFile.sSubnetMask, true},
                        {GATEWAY_WRITE, "lEd_gateway", "lbl_gateway", fromFile.sGateway, false}};
                    for (const auto& a : addresses)
                    {
                        const QLineEdit* edit = page->findChild<QLineEdit*>(a.field);
                        QString sCopy = a.sValue;
                        int iPos = sCopy.size();
                        const bool bTaken = a.sValue.isEmpty() ? !a.bRequired
                                                               : edit->validator()->validate(sCopy, iPos) ==
                                                                     QValidator::Acceptable;
                        if (sets.contains(a.command) && !bTaken)
                        {
                            expected << WiFiWdg::fieldName(page->findChild<QLabel*>(a.label));
                        }
                    }
                    // In the page's order: the peer's address, the tool's, the port, the mask,
                    // the gateway, then the rest.
                    QStringList order;
                    for (const char* label :
                         {"label_19", "lbl_toolIPAddress", "label_23", "lbl_subnetMask", "lbl_gateway"})
                    {
                        order << WiFiWdg::fieldName(page->findChild<QLabel*>(label));
                    }
                    const auto rank = [&order](const QString& sName)
                    { return order.contains(sName) ? order.indexOf(sName) : order.size(); };
                    std::stable_sort(expected.begin(), expected.end(),
                                     [&rank](const QString& a, const QString& b)
                                     { return rank(a) < rank(b); });
                }
                // A port below the page's field's range is one the module takes.
                bool bNumber = false;
                const int iPort = v.sPort.toInt(&bNumber);
                if (bNumber && v.sPort == QString::number(iPort) && iPort >= 1 && iPort < 1024)
                {
                    expected.removeAll(WiFiWdg::fieldName(page->findChild<QLabel*>("label_23")));
                }
                EXPECT_EQ(fileNames.join(", ").toStdString(), expected.join(", ").toStdString())
                    << v.describe() << "\n"
                    << sFile.toStdString();
            }

            if (!bTaken)
            {
                ++iRefused;
                continue;
            }
            ++iTaken;
            // Every value shown has its command: none is dropped on the way.
            ToolWriteWifi job(nullptr, QString(), kind, nullptr, !bClient, true, board);
            job.setWifiConfigData(page->buildRecord(false));
            ASSERT_TRUE(job.generateListOfCommands()) << v.describe();
            const QList<WifiCommandWrite> commands = job.commands();
            EXPECT_TRUE(commands.contains(bClient ? DEFAULT_REMOTE_PEER_WRITE : COMMUNICATION_PORT_WRITE))
                << v.describe();
            EXPECT_TRUE(commands.contains(SSID_WRITE)) << v.describe();
            EXPECT_TRUE(commands.contains(HOSTNAME_WRITE)) << v.describe();
            if (kind == CONNECTBLUE)
            {
                EXPECT_TRUE(commands.contains(REGULATORY_DOMAIN_WRITE)) << v.describe();
            }
            if (kind == ODIN && !bClient)
            {
                EXPECT_TRUE(commands.contains(IPV4_ADRESS_WRITE)) << v.describe();
                EXPECT_TRUE(commands.contains(SUBNET_MASK_WRITE)) << v.describe();
            }
        }
    }
    qInstallMessageHandler(previous);
    // Both outcomes were met often.
    EXPECT_GT(iTaken, 6);
    EXPECT_GT(iRefused, 6);
}

INSTANTIATE_TEST_SUITE_P(Module, WifiPageWriteRuleTable,
                         ::testing::Combine(::testing::Values(ODIN, CONNECTBLUE), ::testing::Range(0, kWriteRuleParts)),
                         [](const ::testing::TestParamInfo<std::tuple<Enum_Type_Board_Wifi, int>>& info)
                         {
                             return std::string(std::get<0>(info.param) == ODIN ? "odin" : "connectblue") +
                                    "Eighth" + std::to_string(std::get<1>(info.param));
                         });

namespace
{
struct ModuleSample
{
    const char* module;
    Enum_Type_Board_Wifi kind;
    int iPage; // -1: the page of the report (DHCP, a server address and no port); -2: a
               // sound page in the ETSI domain
};

class WifiPageWriteThenRead : public WifiPageOverModule, public ::testing::WithParamInterface<ModuleSample>
{
protected:
    void SetUp() override
    {
        WifiPageOverModule::SetUp();
        // The jobs' fixed delays at half the fixture's scale, the module's guard time below them.
        AbstractToolComWifi::setDelayScale(kJobDelayScale / 2);
    }
    void TearDown() override
    {
        WifiPageOverModule::TearDown();
        setJobTimeScale();
    }
    bool open(const QString& module, Enum_Type_Board_Wifi kind)
    {
        return WifiPageOverModule::open(module, kind, {"--guard-ms", "5"});
    }
};
} // namespace

// A page written, then read: every field shows what it showed before the Write, or the
// Write was refused before anything went to the module, naming the fields.
TEST_P(WifiPageWriteThenRead, ShowsWhatItShowedOrIsRefusedNamingTheFields)
{
    const ModuleSample& c = GetParam();
    ASSERT_TRUE(open(c.module, c.kind));
    // The page holds what the module holds before the user's values.
    ASSERT_TRUE(runJob("pBtn_readWifiParam"));
    ASSERT_EQ(status().toStdString(), "OK");
    PageValues v;
    if (c.iPage == -1)
    {
        v.iAssignment = 1;
        v.sServer = "192.168.1.10";
        v.sSsid = "Hall4";
    }
    else if (c.iPage == -2)
    {
        v.iAssignment = 1;
        v.sServer = "192.168.1.10";
        v.sPort = "4545";
        v.sSsid = "Hall4";
        v.iDomain = 3;
    }
    else
    {
        // The sample's pages come from the table's generator: odd ones a Write refuses,
        // even ones it takes.
        PageGenerator generator(20261219);
        QStringList ignored;
        int iSeen = -1;
        while (iSeen < c.iPage / 2)
        {
            v = generator.next();
            showOnPage(*page, v);
            if (page->checkWifiParam(&ignored) == (c.iPage % 2 == 0))
            {
                ++iSeen;
            }
        }
    }
    showOnPage(*page, v);
    const QStringList before = shownFields(*page);
    QStringList names;
    const bool bTaken = page->checkWifiParam(&names);
    const int iSentBefore = commandsSent();
    QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
    if (!bTaken)
    {
        QTest::mouseClick(child<QToolButton>("pBtn_writeWifiParam"), Qt::LeftButton);
        EXPECT_TRUE(started.isEmpty()) << v.describe();
        ASSERT_FALSE(names.isEmpty()) << v.describe();
        EXPECT_EQ(status(), kRefused + names.join(", ")) << v.describe();
        if (c.iPage == -1)
        {
            EXPECT_EQ(names, QStringList{WiFiWdg::fieldName(child<QLabel>("label_23"))});
        }
        if (c.iPage == -2)
        {
            // An ODIN write sends no domain: the module keeps the one it was read in.
            EXPECT_EQ(c.kind, ODIN);
            EXPECT_EQ(names, QStringList{page->form()->regulatoryDomainFieldName()});
        }
        EXPECT_EQ(page->findChild<WirelessControl*>()->runningJobs(), 0);
        EXPECT_EQ(commandsSent(), iSentBefore);
        EXPECT_EQ(shownFields(*page), before);
        return;
    }
    ASSERT_TRUE(runJob("pBtn_writeWifiParam"));
    EXPECT_EQ(started.size(), 1);
    ASSERT_EQ(status().toStdString(), "OK") << v.describe();
    ASSERT_TRUE(runJob("pBtn_readWifiParam"));
    ASSERT_EQ(status(), "OK") << v.describe();
    EXPECT_EQ(shownFields(*page).join("; ").toStdString(), before.join("; ").toStdString()) << v.describe();
}

INSTANTIATE_TEST_SUITE_P(Sample, WifiPageWriteThenRead,
                         ::testing::Values(ModuleSample{"odin", ODIN, -1}, ModuleSample{"odin", ODIN, 1},
                                           ModuleSample{"odin", ODIN, 2}, ModuleSample{"odin", ODIN, 3},
                                           ModuleSample{"odin", ODIN, 4}, ModuleSample{"odin", ODIN, -2},
                                           ModuleSample{"connectblue", CONNECTBLUE, -1},
                                           ModuleSample{"connectblue", CONNECTBLUE, 1},
                                           ModuleSample{"connectblue", CONNECTBLUE, 2},
                                           ModuleSample{"connectblue", CONNECTBLUE, 3},
                                           ModuleSample{"connectblue", CONNECTBLUE, 4},
                                           ModuleSample{"connectblue", CONNECTBLUE, -2}),
                         [](const ::testing::TestParamInfo<ModuleSample>& info)
                         {
                             const int i = info.param.iPage;
                             return std::string(info.param.module) + "_" +
                                    (i == -1   ? std::string("report")
                                     : i == -2 ? std::string("domain")
                                               : std::to_string(i));
                         });

// A page read from a module with no network name and no server, in DHCP: the export says
// what a Write refuses, and Load from file of that file sends nothing and leaves the
// module and the page as they were.
TEST_F(WifiPageOverModule, ExportSaysWhatAWriteRefusesAndLoadFromFileSendsNothingOfIt)
{
    ASSERT_TRUE(open("odin", ODIN));
    ASSERT_TRUE(runJob("pBtn_readWifiParam"));
    ASSERT_EQ(status(), "OK");
    auto* assignment = child<QComboBox>("cBxToolIPAddressAssigment");
    assignment->setCurrentIndex(assignment->findData(1));
    ASSERT_TRUE(isClient(*page));
    ASSERT_TRUE(page->form()->getSsid().isEmpty());
    ASSERT_TRUE(child<QLineEdit>("lEd_controllerIPAddress")->text().isEmpty());
    QStringList names;
    ASSERT_FALSE(page->checkWifiParam(&names));
    const QStringList expected{WiFiWdg::fieldName(child<QLabel>("label_19")),
                               WiFiWdg::fieldName(child<QLabel>("label_23")), page->form()->ssidFieldName()};
    EXPECT_EQ(names, expected);

    QTemporaryDir dir;
    const QString file = dir.filePath("wifi_config.txt");
    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(file),
                              [](QWidget* box) { QMetaObject::invokeMethod(box, "accept"); }});
        QTest::mouseClick(child<QToolButton>("pBtn_export"), Qt::LeftButton);
        EXPECT_TRUE(answer.done());
    }
    // One sentence: what a Write of the page and a load of the file refuse, and what to do.
    EXPECT_EQ(status().toStdString(),
              ("DCT_MOT_WIFI_EXPORTED_PAGE_A_WRITE_REFUSES_" + expected.join(", ")).toStdString());
    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().contains("AT+UWSC=0,2,\"\""));

    const QStringList before = shownFields(*page);
    const int iSentBefore = commandsSent();
    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(file)});
        QTest::mouseClick(child<QToolButton>("pBtn_writeWifiParamFromFile"), Qt::LeftButton);
        EXPECT_TRUE(answer.done());
    }
    EXPECT_EQ(status(), "DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES: " + expected.join(", "));
    EXPECT_EQ(page->findChild<WirelessControl*>()->runningJobs(), 0);
    EXPECT_EQ(commandsSent(), iSentBefore);
    EXPECT_EQ(shownFields(*page), before);
    EXPECT_TRUE(sim.portIsFree());
}

// After a failed read the page says it holds nothing read and offers no Write, until a
// read succeeds.
TEST_F(WifiPageOverModule, FailedReadLeavesNoWriteOverABlankPage)
{
    ASSERT_TRUE(open("connectblue", ODIN));
    PageValues v;
    v.sIp = "192.0.2.10";
    v.sMask = "255.255.255.0";
    v.sPort = "4545";
    v.sSsid = "Hall4";
    showOnPage(*page, v);
    {
        // In its data mode the module of the other kind answers nothing; the tool is not
        // read again.
        ShortWaitsOnceSilent shorter(sim, "radio: connectblue module in data mode", kDeadLineTimeScale / 4);
        ASSERT_TRUE(runJob("pBtn_readWifiParam"));
    }
    EXPECT_TRUE(status().endsWith("\nDCT_MOT_WIFI_PAGE_HOLDS_NOTHING_READ")) << status().toStdString();
    EXPECT_TRUE(page->form()->getSsid().isEmpty());
    EXPECT_FALSE(page->holdsSettings());
    EXPECT_FALSE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
    // Entered again, the settings are still no read: the Write is refused before it starts.
    showOnPage(*page, v);
    page->checkWriteAuthorization();
    EXPECT_FALSE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
    QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
    const int iSentBefore = commandsSent();
    page->writeWifiParam();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(status(), "DCT_MOT_WIFI_PAGE_HOLDS_NOTHING_READ");
    EXPECT_EQ(commandsSent(), iSentBefore);
    EXPECT_EQ(page->findChild<WirelessControl*>()->runningJobs(), 0);

    // A read that succeeds gives the Write back.
    SimulatedRadio odin;
    ASSERT_TRUE(odin.start("odin"));
    page->SetPortName(odin.device());
    setJobTimeScale();
    ASSERT_TRUE(runJob("pBtn_readWifiParam"));
    ASSERT_EQ(status(), "OK");
    EXPECT_TRUE(page->holdsSettings());
    EXPECT_TRUE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
}

// A client's write job with a peer the module cannot take fails instead of ending without it.
TEST(WifiPageWriteRule, ClientWriteJobWithAPeerTheModuleCannotTakeFails)
{
    setWifiToolKind2();
    BoardODIN odin;
    Wifi_config_data d;
    d.iIpAssignment = 1;
    d.iSecurityType = 0;
    d.sSsid = "Hall4";
    const std::pair<const char*, bool> peers[] = {{"\"tcp://192.168.1.10:4545\"", true},
                                                  {"\"tcp://192.168.1.10:\"", false},
                                                  {"\"tcp://:\"", false},
                                                  {"\"tcp://hall4.example:4545\"", false}};
    for (const auto& [peer, bTaken] : peers)
    {
        SCOPED_TRACE(peer);
        d.sRemotePeer = peer;
        ToolWriteWifi job(nullptr, QString(), ODIN, nullptr, false, true, &odin);
        job.setWifiConfigData(d);
        EXPECT_EQ(job.generateListOfCommands(), bTaken);
        EXPECT_EQ(job.commands().contains(DEFAULT_REMOTE_PEER_WRITE), bTaken);
    }
}

namespace
{
// The built English texts, in their one context as the program's settings read them.
class EnglishInEveryContext : public QTranslator
{
public:
    EnglishInEveryContext()
    {
        m_bLoaded = load(OVIK_BIN_DIR "/translations/en-US.qm");
        QCoreApplication::installTranslator(this);
    }
    ~EnglishInEveryContext() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char*, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        return QTranslator::translate("QObject", sourceText, disambiguation, n);
    }
    bool loaded() const { return m_bLoaded; }

private:
    bool m_bLoaded = false;
};
} // namespace

// The read's progress names each step by a translation id, which the translation file
// gives in words.
TEST_F(WifiPageOverModule, ProgressNamesEachStepInTranslatedWords)
{
    ASSERT_TRUE(open("odin", ODIN));
    QStringList seen;
    QObject scope;
    QObject::connect(page->findChild<WirelessControl*>(), &WirelessControl::sig_progressCom, &scope,
                     [&](const QString& text, int) { seen << text; });
    ASSERT_TRUE(runJob("pBtn_readWifiParam"));
    ASSERT_EQ(status(), "OK") << seen.join('\n').toStdString();
    const QStringList steps = seen.filter("DCT_MOT_IN_PROGRESS... : ");
    ASSERT_GT(steps.size(), 10) << seen.join('\n').toStdString();
    for (const QString& step : steps)
    {
        EXPECT_TRUE(step.section("DCT_MOT_IN_PROGRESS... : ", 1).startsWith("DCT_MOT_"))
            << step.toStdString();
    }

    EnglishInEveryContext english;
    ASSERT_TRUE(english.loaded());
    seen.clear();
    ASSERT_TRUE(runJob("pBtn_readWifiParam"));
    ASSERT_EQ(status(), "OK") << seen.join('\n').toStdString();
    EXPECT_FALSE(seen.filter("network name (SSID)").isEmpty()) << seen.join('\n').toStdString();
    EXPECT_FALSE(seen.filter("manufacturer").isEmpty()) << seen.join('\n').toStdString();
    EXPECT_TRUE(seen.filter("DCT_MOT_").isEmpty()) << seen.join('\n').toStdString();
}
