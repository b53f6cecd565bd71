// Load from file over the simulated module: the file leaves the module holding every
// setting it held that the file does not set, or it is refused before any AT line goes
// out, naming the settings; after a load the page shows what the module holds.

#include "AtText.h"
#include "ModalAnswerer.h"
#include "OdinCommands.h"
#include "PageOverModule.h"
#include "RadioStore.h"
#include "TableSeeds.h"
#include "ToolComWifiProvider.h"
#include "WiFiWdg.h"
#include "WifiModulePlan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

namespace
{
const char* const kKey = "secret-key-1";
const char* const kPeer = "tcp://192.0.2.7:4502";

// What the module holds before the user's Read, Export and Load from file.
struct ModuleState
{
    int iSecurity = 2;   // the page's security type: 0, 2, 3, 4 or 6
    bool bSecret = true; // the module holds the type's key
    bool bTyped = false; // the user types that key into the page before the export
    bool bDhcp = true;   // else a static address, the tool a server on port 4502
    QString sIp = "0.0.0.0";
    QString sMask = "0.0.0.0";
    QString sGateway = "0.0.0.0";
    bool bPeer = true; // DHCP: the server the tool connects to
    QString sSsid = "Hall4";
    QString sUser; // the EAP types' user name

    std::string describe() const
    {
        return QString("security %1, secret %2, typed %3, %4, ip '%5', mask '%6', gateway '%7', peer %8, "
                       "ssid '%9', user '%10'")
            .arg(iSecurity)
            .arg(bSecret)
            .arg(bTyped)
            .arg(bDhcp ? "DHCP" : "static")
            .arg(sIp, sMask, sGateway)
            .arg(bPeer)
            .arg(sSsid, sUser)
            .toStdString();
    }
};

// The module's store entries for a state, in the module's spelling.
std::map<std::string, std::string> storeEntries(const ModuleState& s)
{
    static const std::map<int, std::string> moduleType{{0, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {6, "5"}};
    static const std::map<int, std::string> keyNumber{{0, "6"}, {2, "8"}, {3, "9"}, {4, "9"}, {6, "13"}};
    std::map<std::string, std::string> e{
        {"UWSC.100", s.bDhcp ? "2" : "1"},
        {"UWSC.101", s.sIp.toStdString()},
        {"UWSC.102", s.sMask.toStdString()},
        {"UWSC.103", s.sGateway.toStdString()},
        {"UWSC.2", "\"" + s.sSsid.toStdString() + "\""},
        {"UWSC.5", moduleType.at(s.iSecurity)},
        {"UWSC.10", "\"" + s.sUser.toStdString() + "\""},
        {"UNHN", "\"tool-1\""},
        {"UWCFG.11", "0"},
        {"ACTIVE", "1"},
        {"UDDRP", s.bDhcp && s.bPeer ? std::string("\"") + kPeer + "/?flags=3&keepAlive=5000+1000+5\",2"
                                     : std::string("\"\",2")},
        {"UDSC", s.bDhcp ? "0" : "1,4502,1"},
        // The radio's performance settings as the program's files and writes leave them.
        {"UBTCM", "1"},
        {"UBTDM", "1"},
        {"UDCFG.104", "1"},
        {"UWCFG.17", "0x00404040"},
        {"UWCFG.18", "0x00404040"},
        {"UWCFG.2007", "10000"},
    };
    if (s.bSecret)
    {
        const QByteArray quoted = QByteArray("\"") + kKey + "\"";
        // The open type's key is written in hexadecimal.
        e["UWSC." + keyNumber.at(s.iSecurity)] =
            s.iSecurity == 0 ? quoted.toHex().toStdString() : quoted.toStdString();
    }
    return e;
}

// Numbers drawn from a fixed seed.
class SeededDraws
{
protected:
    explicit SeededDraws(std::uint32_t seed) : m_random(seed) {}
    int range(int iLow, int iHigh) { return std::uniform_int_distribution<int>(iLow, iHigh)(m_random); }
    std::mt19937 m_random;
};

// A table's rows by name: its edges (negative rows) first, then its drawn rows.
std::string rowName(const ::testing::TestParamInfo<int>& info)
{
    return info.param < 0 ? "edge" + std::to_string(-info.param) : "row" + std::to_string(info.param);
}

// Module states drawn from a fixed seed over every security type, with and without its
// key, DHCP and static, a gateway of 0.0.0.0 or none, a peer or none.
class StateGenerator : public SeededDraws
{
public:
    explicit StateGenerator(std::uint32_t seed) : SeededDraws(seed) {}
    ModuleState next()
    {
        ModuleState s;
        s.iSecurity = pick({0, 2, 3, 4, 6});
        s.bSecret = range(0, 1) == 1;
        // Listed exception: a key the module holds under the open type is not asked for
        // (no Read gives a key back, and an open network's file would always be refused),
        // so a file exported without it cannot give it back; the rows type it.
        const bool bTypedDraw = range(0, 2) > 0;
        s.bTyped = s.bSecret && (bTypedDraw || s.iSecurity == 0);
        s.bDhcp = range(0, 1) == 1;
        const bool bAddress = !s.bDhcp || range(0, 1) == 1;
        s.sIp = bAddress ? QString("192.0.2.%1").arg(range(1, 254)) : QString("0.0.0.0");
        s.sMask = bAddress ? QString("255.255.255.0") : QString("0.0.0.0");
        const int iGateway = range(0, 2);
        s.sGateway = iGateway == 0 ? QString("0.0.0.0") : iGateway == 1 ? QString() : QString("192.0.2.1");
        s.bPeer = range(0, 4) > 0;
        s.sSsid = pick({0, 1}) == 0 ? QString("Hall4") : QString("hall %1").arg(range(0, 99));
        s.sUser = s.iSecurity >= 3 ? QString("user%1").arg(range(0, 9)) : QString();
        return s;
    }

private:
    int pick(std::initializer_list<int> values)
    {
        return *(values.begin() + range(0, int(values.size()) - 1));
    }
};

// The store's text as name to value, the "module=" line aside; with bBytes each byte of a
// value a character of its own, so that a byte that is no UTF-8 is compared too.
std::map<QString, QString> storeOf(const SimulatedRadio& sim, bool bBytes = false)
{
    std::map<QString, QString> values;
    // The simulator writes its store behind its answers.
    sim.sync();
    QFile file(sim.path("tool.txt.radio"));
    if (!file.open(QIODevice::ReadOnly))
    {
        return values;
    }
    const QByteArray text = file.readAll();
    for (const QString& line :
         (bBytes ? QString::fromLatin1(text) : QString::fromUtf8(text)).split('\n', Qt::SkipEmptyParts))
    {
        const int iEquals = line.indexOf('=');
        if (iEquals > 0 && line.left(iEquals) != "module")
        {
            values[line.left(iEquals)] = line.mid(iEquals + 1);
        }
    }
    return values;
}

// The settings that differ, one line each; with `counts`, only those it counts.
std::string differences(const std::map<QString, QString>& before, const std::map<QString, QString>& after,
                        const std::function<bool(const QString&)>& counts = nullptr)
{
    QStringList lines;
    std::map<QString, QString> all = before;
    all.insert(after.begin(), after.end());
    for (const auto& entry : all)
    {
        const auto b = before.find(entry.first);
        const auto a = after.find(entry.first);
        const QString sBefore = b == before.end() ? QString("(none)") : b->second;
        const QString sAfter = a == after.end() ? QString("(none)") : a->second;
        if (sBefore != sAfter && (!counts || counts(entry.first)))
        {
            lines << entry.first + ": " + sBefore + " -> " + sAfter;
        }
    }
    return lines.join('\n').toStdString();
}

// The jobs' fixed delays here (the tool's restart, a command's delay before its answer is
// awaited, the silence around the escape sequence): a quarter of the other cases'; the
// simulated module's guard stays below the scaled silence.
constexpr double kQuickDelayScale = 0.005;
constexpr int kQuickGuardMs = 4;
// The simulated tool's restart, its boot loader's banner with it (the jobs look for the
// banner after the boot loader's start, then 20 times 200 ms apart at the cases' scale).
constexpr int kQuickRestartMs = 2;

class WifiLoadFromFile : public WifiPageOverModule
{
protected:
    void SetUp() override
    {
        WifiPageOverModule::SetUp();
        setJobTimeScale(kJobTimeScale, kQuickDelayScale);
    }
    // The simulator's module holding `state`, the page on it, read once.
    void openOn(const ModuleState& state) { openOnStore(storeEntries(state)); }
    // The simulator's module holding `entries` over its defaults, the page on it, read once.
    void openOnStore(const std::map<std::string, std::string>& entries, Enum_Type_Board_Wifi kind = ODIN,
                     bool bRead = true, const QString& sFirmware = QString())
    {
        page.reset();
        radio = startRadio(entries, kind, sFirmware);
        ASSERT_NE(radio, nullptr);
        page = makePage(kind, radio->device());
        QApplication::setActiveWindow(page.get());
        if (bRead)
        {
            ASSERT_TRUE(runJob("pBtn_readWifiParam"));
            // A note under it says why Write is off, where it is.
            ASSERT_EQ(status().section('\n', 0, 0).toStdString(), "OK");
        }
    }
    // A simulated module holding `entries` over its defaults, with its firmware (empty: the
    // simulator's own); null when it did not start.
    static std::unique_ptr<SimulatedRadio> startRadio(const std::map<std::string, std::string>& entries,
                                                      Enum_Type_Board_Wifi kind = ODIN,
                                                      const QString& sFirmware = QString())
    {
        const QByteArray module = kind == ODIN ? "odin" : "connectblue";
        auto started = std::make_unique<SimulatedRadio>();
        QFile store(started->path("tool.txt.radio"));
        if (!store.open(QIODevice::WriteOnly))
        {
            return nullptr;
        }
        store.write("module=" + module + "\n");
        for (const auto& entry : entries)
        {
            store.write(QByteArray::fromStdString(entry.first + "=" + entry.second + "\n"));
        }
        store.close();
        QStringList options{"--guard-ms", QString::number(kQuickGuardMs), "--restart-ms",
                            QString::number(kQuickRestartMs)};
        if (!sFirmware.isEmpty())
        {
            options << "--radio-firmware" << sFirmware;
        }
        return started->start(module, options) ? std::move(started) : nullptr;
    }
    // The simulator started again on the store it holds, with `faults` (none: none).
    void restartRadio(const QStringList& faults = {})
    {
        radio->stop();
        QStringList options{"--guard-ms", QString::number(kQuickGuardMs), "--restart-ms",
                            QString::number(kQuickRestartMs)};
        for (const QString& fault : faults)
        {
            options << "--fault" << fault;
        }
        ASSERT_TRUE(radio->start("odin", options));
        page->SetPortName(radio->device());
    }
    int sent() const { return radio->logCount("radio: AT command"); }
    QString file() const { return dir.filePath("wifi_config.txt"); }
    // Exports the page into file(), the key typed twice when the page holds one.
    void exportPage() { ASSERT_TRUE(exportedPage()); }
    // The same; false when the export did not end with its box saying the file is saved.
    bool exportedPage()
    {
        // A file of an earlier export (another seed's row) is not asked about.
        QFile::remove(file());
        QList<ModalAnswerer::Step> steps{ModalAnswerer::chooseFile(file())};
        if (!page->form()->getPassPhrase().isEmpty())
        {
            steps << ModalAnswerer::typeText(page->form()->getPassPhrase())
                  << ModalAnswerer::typeText(page->form()->getPassPhrase());
        }
        steps << ModalAnswerer::acceptDialog();
        ModalAnswerer answer(steps);
        QTest::mouseClick(child<QToolButton>("pBtn_export"), Qt::LeftButton);
        return answer.done();
    }
    // Clicks Load from file on file(); true when it started a job, which ran to its end and
    // so did the Read after it. A file dialog that did not come is a fatal failure. Where
    // the load asks whether the module may lose what it may hold, `answer` is pressed and
    // sAsked keeps the question (empty when none came).
    bool loadFile(QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        return loadFileAnswering(ModalAnswerer::pressBox(answer, &sAsked));
    }
    // The same, the question answered by `answer`, which keeps its text in sAsked.
    bool loadFileAnswering(const ModalAnswerer::Step& answer)
    {
        QSignalSpy started(page.get(), SIGNAL(sg_readStarted()));
        QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
        sAsked.clear();
        {
            ModalAnswerer answerer({ModalAnswerer::chooseFile(file()), answer});
            QTest::mouseClick(child<QToolButton>("pBtn_writeWifiParamFromFile"), Qt::LeftButton);
            [&] { ASSERT_GE(answerer.stepsRun(), 1) << "no file dialog: " << status().toStdString(); }();
        }
        if (HasFatalFailure() || page->findChild<WirelessControl*>()->runningJobs() == 0)
        {
            return false;
        }
        const bool bEnded = waitWhileJobsReport(
            [&]
            {
                return (finished.size() >= 2 ||
                        (finished.size() == 1 && started.isEmpty() && !WirelessWidget::isOkText(status()))) &&
                       page->findChild<WirelessControl*>()->runningJobs() == 0;
            });
        EXPECT_TRUE(bEnded) << status().toStdString();
        return true;
    }
    QString fileText() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void writeFile(const QString& text) const
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QString keyName() const { return page->form()->securityKeyFieldName(); }
    // Types `key` into the page's key field, as a user can: only where the page shows it.
    void typeKey(const QString& key)
    {
        auto* field = page->form()->findChild<QLineEdit*>("mylEdPassPhrase");
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisibleTo(page.get())) << "the page shows no key field to type into";
        field->clear();
        QTest::keyClicks(field, key);
        ASSERT_EQ(field->text(), key);
    }
    QString name(const char* label) const { return WiFiWdg::fieldName(child<QLabel>(label)); }

    QStringList shownFields() const
    {
        QStringList shown;
        for (const char* field : {"lEd_toolIPAddress", "lEd_subnetMask", "lEd_gateway",
                                  "lEd_controllerIPAddress", "lEd_tcpPort", "lEdHostname"})
        {
            shown << QString("%1 = '%2'").arg(field, child<QLineEdit>(field)->text());
        }
        shown << "assignment = " + QString::number(page->getIpAssignment());
        shown << "ssid = '" + page->form()->getSsid() + "'";
        shown << "security type = " + QString::number(page->form()->getSecurityType());
        shown << "user = '" + page->form()->getWifiUserName() + "'";
        shown << "channels = " + page->form()->getChannelStringList().join(",");
        shown << "key = '" + page->form()->getPassPhrase() + "'";
        return shown;
    }

    QTemporaryDir dir;
    std::unique_ptr<SimulatedRadio> radio;
    // The last load's question, or empty.
    QString sAsked;
};

constexpr std::uint32_t kStateSeed = 20261219;

// Hand-made edges: the report's module, and each keyed type with its key typed.
ModuleState edge(int i)
{
    ModuleState s;
    switch (i)
    {
    case 0: // the report: WPA/WPA2 PSK with its key, DHCP, a peer; the key not typed
        s.bTyped = false;
        break;
    case 1: // the same, the key typed before the export
        s.bTyped = true;
        break;
    case 2: // PEAP with its password and user, static, gateway 0.0.0.0
        s.iSecurity = 4;
        s.bTyped = true;
        s.bDhcp = false;
        s.sIp = "192.0.2.20";
        s.sMask = "255.255.255.0";
        s.sUser = "user1";
        break;
    case 3: // open, no key, DHCP holding a static address of its own
        s.iSecurity = 0;
        s.bSecret = false;
        s.sIp = "192.0.2.30";
        s.sMask = "255.255.0.0";
        s.sGateway = "192.0.2.1";
        break;
    default: // LEAP without its key, static with no gateway
        s.iSecurity = 3;
        s.bSecret = false;
        s.bDhcp = false;
        s.sIp = "192.0.2.40";
        s.sMask = "255.255.255.0";
        s.sGateway = "";
        s.sUser = "user2";
        break;
    }
    return s;
}

} // namespace

// The program's jobs, as its provider makes them, first look for the boot loader's banner
// 2000 ms after its start request.
TEST(WifiProgramJobs, FirstLookForTheBootLoaderBanner2000MsAfterItsStartRequest)
{
    ToolComWifiProvider jobs;
    const std::unique_ptr<WifiJob> made[] = {
        std::unique_ptr<WifiJob>(jobs.createReadJob(nullptr, "none", ODIN, false, true)),
        std::unique_ptr<WifiJob>(jobs.createWriteJob(nullptr, "none", ODIN, false, true, Wifi_config_data())),
        std::unique_ptr<WifiJob>(
            jobs.createWriteFromFileJob(nullptr, "none", CONNECTBLUE, false, true, "none"))};
    for (const auto& job : made)
    {
        const auto* com = dynamic_cast<const AbstractToolComWifi*>(job.get());
        ASSERT_NE(com, nullptr);
        EXPECT_EQ(com->bootLoaderStartMs(), 2000);
    }
}

namespace
{
// Files from elsewhere, made from a sound export of a static module holding its key;
// each case from its own Read and export.
class WifiFileFromElsewhere : public WifiLoadFromFile
{
protected:
    void SetUp() override
    {
        WifiLoadFromFile::SetUp();
        ModuleState s;
        s.bTyped = true;
        s.bDhcp = false;
        s.sIp = "192.0.2.50";
        s.sMask = "255.255.255.0";
        ASSERT_NO_FATAL_FAILURE(openOn(s));
        ASSERT_NO_FATAL_FAILURE(typeKey(kKey));
        ASSERT_NO_FATAL_FAILURE(exportPage());
        sExported = fileText();
        before = storeOf(*radio);
    }

    QString sExported;
    std::map<QString, QString> before;
};
} // namespace

// The command blocks between the fixed ones, shuffled: the file loads as it is.
TEST_F(WifiFileFromElsewhere, BlocksInAnotherOrderLoadAsTheFileDoes)
{
    const QString sAbove = "######## DO NOT REMOVE WHAT IS ABOVE\n";
    const QString sBelow = "######## DO NOT REMOVE WHAT IS BELOW\n";
    const int iStart = sExported.indexOf(sAbove) + sAbove.size();
    const int iEnd = sExported.indexOf(sBelow);
    ASSERT_GT(iStart, sAbove.size());
    ASSERT_GT(iEnd, iStart);
    QStringList blocks = sExported.mid(iStart, iEnd - iStart).split("\n\n", Qt::SkipEmptyParts);
    std::mt19937 random(kStateSeed);
    std::shuffle(blocks.begin(), blocks.end(), random);
    writeFile(sExported.left(iStart) + blocks.join("\n\n") + "\n\n" + sExported.mid(iEnd));
    ASSERT_TRUE(loadFile()) << status().toStdString();
    ASSERT_EQ(status().toStdString(), "OK") << fileText().toStdString();
    EXPECT_EQ(differences(before, storeOf(*radio)), "") << fileText().toStdString();
}

// A server port of 502, below the page's own field's range, is taken by the module: it loads.
TEST_F(WifiFileFromElsewhere, ServerPortBelowThePagesRangeLoads)
{
    QString sText = sExported;
    ASSERT_TRUE(sText.contains("AT+UDSC=0,1,4502,1"));
    sText.replace("AT+UDSC=0,1,4502,1", "AT+UDSC=0,1,502,1");
    writeFile(sText);
    ASSERT_TRUE(loadFile()) << status().toStdString();
    ASSERT_EQ(status().toStdString(), "OK") << fileText().toStdString();
    std::map<QString, QString> expected = before;
    expected["UDSC"] = "1,502,1";
    EXPECT_EQ(differences(expected, storeOf(*radio)), "");
    EXPECT_EQ(child<QLineEdit>("lEd_tcpPort")->text(), "502");
}

// An address the module refuses, a port past its range, a file without its key line or
// that resets the module after its settings: refused, named, before any line goes out.
TEST_F(WifiFileFromElsewhere, LinesTheModuleCannotTakeAreRefusedNamingTheLine)
{
    for (const auto& [from, to, label] :
         {std::make_tuple("AT+UWSC=0,101,192.0.2.50", "AT+UWSC=0,101,300.0.2.50", "lbl_toolIPAddress"),
          std::make_tuple("AT+UDSC=0,1,4502,1", "AT+UDSC=0,1,65536,1", "label_23")})
    {
        SCOPED_TRACE(to);
        QString sText = sExported;
        ASSERT_TRUE(sText.contains(from));
        sText.replace(from, to);
        writeFile(sText);
        const int iSent = sent();
        EXPECT_FALSE(loadFile());
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(status(), "DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES: " + name(label));
        EXPECT_EQ(sent(), iSent);
        EXPECT_EQ(differences(before, storeOf(*radio)), "");
    }

    // The key's line cut: no Read says whether the module holds its key, so the load asks,
    // naming it; on "No" nothing goes out.
    {
        QString sText = sExported;
        const QString sKeyLine = QString("AT+UWSC=0,8,\"") + kKey + "\"";
        ASSERT_TRUE(sText.contains(sKeyLine));
        writeFile(sText.remove(sKeyLine));
        const int iSent = sent();
        EXPECT_FALSE(loadFile(QMessageBox::No));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(sAsked.contains(keyName())) << sAsked.toStdString();
        EXPECT_EQ(status(), "DCT_MOT_WIFI_FILE_LOAD_CANCELLED");
        EXPECT_EQ(sent(), iSent);
        EXPECT_EQ(differences(before, storeOf(*radio)), "");
    }
    // A reset after the settings: what the module is known to hold is refused, unasked.
    const QString sBelow = "######## DO NOT REMOVE WHAT IS BELOW\n";
    QString sText = sExported;
    ASSERT_TRUE(sText.contains("AT+UWSC=0,0,1\n"));
    sText.remove("AT+UWSC=0,0,1\n");
    sText.replace(sBelow, "AT+UWSCA=0,0\n" + sBelow);
    writeFile(sText);
    const int iSent = sent();
    EXPECT_FALSE(loadFile());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sAsked, "");
    EXPECT_TRUE(status().startsWith("DCT_MOT_WIFI_FILE_WOULD_ERASE: ")) << status().toStdString();
    EXPECT_TRUE(status().contains(page->form()->securityTypeFieldName())) << status().toStdString();
    EXPECT_EQ(sent(), iSent);
}

// A line the module's command set refuses (an unknown or lower-case command, another
// module kind's, a parameter or a value out of its range) or whose numbers the module
// could read otherwise than written: the file is refused before its first line, naming
// the line (a key's line by its command only), and the module keeps all it held.
TEST_F(WifiFileFromElsewhere, LinesTheModuleRefusesOrReadsOtherwiseAreRefusedBeforeTheFirstLine)
{
    const char* const refused = "DCT_MOT_WIFI_FILE_LINE_THE_MODULE_REFUSES: ";
    const char* const notPlain = "DCT_MOT_WIFI_FILE_NUMBER_NOT_PLAIN: ";
    const QString sHidden = QString::fromLatin1(BoardWifi::s_szHiddenCommand);
    const struct
    {
        QString sLine;
        QString sStatus;
    } rows[] = {
        {"at+uddrp=0,\"\",2", refused + QString("at+uddrp=0,\"\",2")},
        {"ATZ", refused + QString("ATZ")},
        {"AT&F", refused + QString("AT&F")},
        {"AT+UFOO=1", refused + QString("AT+UFOO=1")},
        {"AT+UWSC=0,77,1", refused + QString("AT+UWSC=0,77,1")},
        {"AT+UWCFG=6,-129", refused + QString("AT+UWCFG=6,-129")},
        {"AT+UWSC=0,5,+1", refused + QString("AT+UWSC=0,5,+1")},
        {" AT+UWSC=0,5,2", refused + QString(" AT+UWSC=0,5,2")},
        {"AT+UWSC=0,8,\"tail\\\"", refused + sHidden},
        {"AT+UWSCA=0,-0", notPlain + QString("AT+UWSCA=0,-0")},
        {"AT+UDSC=0,-0", notPlain + QString("AT+UDSC=0,-0")},
        {"AT+UWCFG=06,0", notPlain + QString("AT+UWCFG=06,0")},
        {"AT+UWSC=0,100,02", notPlain + QString("AT+UWSC=0,100,02")},
        {"AT+UWSC=0,08,\"other-key\"", notPlain + sHidden},
    };
    const QString sBelow = "######## DO NOT REMOVE WHAT IS BELOW\n";
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.sLine.toStdString());
        QString sText = sExported;
        sText.replace(sBelow, row.sLine + "\n" + sBelow);
        writeFile(sText);
        const int iSent = sent();
        ThreadLogCapture log;
        EXPECT_FALSE(loadFile());
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(status().toStdString(), row.sStatus.toStdString());
        EXPECT_FALSE(status().contains("key")) << status().toStdString();
        EXPECT_FALSE(log.all().join('\n').contains("key\"")) << log.all().join('\n').toStdString();
        EXPECT_EQ(sent(), iSent);
        EXPECT_EQ(differences(before, storeOf(*radio)), "");
    }
    // A key's line after the switch-off: named by its command, in the status and the log.
    writeFile(sExported + "AT+UWSC=0,8,\"" + kKey + "\"\n");
    const int iSent = sent();
    ThreadLogCapture log;
    EXPECT_FALSE(loadFile());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(status().toStdString(), ("DCT_MOT_WIFI_FILE_LINE_AFTER_SWITCH_OFF: " + sHidden).toStdString());
    EXPECT_FALSE(log.all().join('\n').contains(kKey)) << log.all().join('\n').toStdString();
    EXPECT_EQ(sent(), iSent);
}

// Export asked to leave the key out (its first entry left empty): the file holds no key line
// and not the key, and the rest of the page.
TEST_F(WifiLoadFromFile, ExportWithoutTheKeyHoldsNoKey)
{
    ModuleState s;
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    ASSERT_NO_FATAL_FAILURE(typeKey(kKey));
    QFile::remove(file());
    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(file()), ModalAnswerer::typeText(QString()),
                              ModalAnswerer::acceptDialog()});
        QTest::mouseClick(child<QToolButton>("pBtn_export"), Qt::LeftButton);
        ASSERT_TRUE(answer.done());
    }
    const QString sText = fileText();
    EXPECT_TRUE(sText.contains("AT+UWSC=0,2,\"Hall4\"")) << sText.toStdString();
    EXPECT_FALSE(sText.contains(kKey)) << sText.toStdString();
    EXPECT_FALSE(sText.contains("AT+UWSC=0,8,")) << sText.toStdString();
    // The note says the load will ask about the keys the module may hold.
    EXPECT_EQ(status().toStdString(), "DCT_MOT_WIFI_EXPORTED_FILE_MAY_ERASE_" + keyName().toStdString() +
                                          ", DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS");
}

// An EAP-TLS Write with the client certificate the user chose: the certificate's names go
// with it, asked for by the choice, and the module holds them after the "OK".
TEST_F(WifiLoadFromFile, EapTlsWriteWithTheChosenCertificateSendsItsNames)
{
    const QString sOpenSsl = QStandardPaths::findExecutable("openssl");
    ASSERT_FALSE(sOpenSsl.isEmpty()) << "the openssl command is needed (package openssl)";
    const auto openssl = [&](const QStringList& args)
    {
        QProcess p;
        p.start(sOpenSsl, args);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    ASSERT_TRUE(
        openssl({"req", "-x509", "-newkey", "rsa:1024", "-nodes", "-keyout", dir.filePath("client.key"),
                 "-out", dir.filePath("client.pem"), "-subj", "/CN=client", "-days", "2"}));
    const QString p12 = dir.filePath("client.p12");
    ASSERT_TRUE(openssl({"pkcs12", "-export", "-in", dir.filePath("client.pem"), "-inkey",
                         dir.filePath("client.key"), "-out", p12, "-passout", "pass:pw"}));
    ModuleState s;
    s.iSecurity = 6;
    s.bSecret = false;
    s.sUser = "user1";
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    ASSERT_EQ(page->form()->getSecurityType(), 6);
    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(p12), [](QWidget* d)
                              {
                                  d->findChild<QLineEdit*>("lEdtPassPhrase")->setText("pw");
                                  d->findChild<QPushButton*>("pBtnOk")->click();
                              }});
        auto* browse = page->form()->findChild<QPushButton*>("pBtnBrowseCertificateP12");
        ASSERT_NE(browse, nullptr);
        ASSERT_TRUE(browse->isVisibleTo(page.get()) && browse->isEnabled());
        QTest::mouseClick(browse, Qt::LeftButton);
        ASSERT_TRUE(answer.done());
    }
    ASSERT_EQ(page->form()->getCertificatePath(), p12);
    QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
    QTest::mouseClick(child<QToolButton>("pBtn_writeWifiParam"), Qt::LeftButton);
    ASSERT_FALSE(started.isEmpty()) << status().toStdString();
    ASSERT_TRUE(waitWhileJobsReport([&] { return page->findChild<WirelessControl*>()->runningJobs() == 0; }));
    EXPECT_EQ(status(), "OK");
    std::map<QString, QString> store = storeOf(*radio);
    EXPECT_EQ(store["UWSC.12"], "\"ClientCertificate.pem\"");
    EXPECT_EQ(store["UWSC.13"], "\"ClientPrivateKey.pem\"");
    EXPECT_EQ(store.count("USECMNG.1.ClientCertificate.pem"), 1u);
}

// A Write after an Import only, the module never read: what it holds beside the page (a
// server beside its peer) is not known, and the Write, which would switch that server off,
// is refused before any line; the module keeps it.
TEST_F(WifiLoadFromFile, WriteAfterAnImportOnlyIsRefusedWhereItWouldChangeWhatTheModuleMayHold)
{
    ModuleState s;
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    ASSERT_NO_FATAL_FAILURE(typeKey(kKey));
    ASSERT_NO_FATAL_FAILURE(exportPage());
    std::map<std::string, std::string> entries = storeEntries(s);
    entries["UDSC"] = "1,4502,1";
    ASSERT_NO_FATAL_FAILURE(openOnStore(entries, ODIN, false));
    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(file())});
        QTest::mouseClick(child<QToolButton>("pBtn_browseWifiParamFile"), Qt::LeftButton);
        ASSERT_TRUE(answer.done());
    }
    ASSERT_EQ(status(), "Ok");
    ASSERT_NO_FATAL_FAILURE(typeKey(kKey));
    // The file names no domain: the user picks the module's.
    auto* domain = page->form()->findChild<QComboBox*>("cBxDomainControl");
    ASSERT_NE(domain, nullptr);
    domain->setCurrentIndex(domain->findData(1));
    const std::map<QString, QString> before = storeOf(*radio);
    const int iSent = sent();
    QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
    QTest::mouseClick(child<QToolButton>("pBtn_writeWifiParam"), Qt::LeftButton);
    if (!started.isEmpty())
    {
        waitWhileJobsReport([&] { return page->findChild<WirelessControl*>()->runningJobs() == 0; });
    }
    EXPECT_TRUE(started.isEmpty());
    // Nothing read since the import: the Write asks for a Read first.
    EXPECT_EQ(status(), "DCT_MOT_WIFI_WRITE_READ_FIRST");
    EXPECT_EQ(sent(), iSent);
    EXPECT_EQ(differences(before, storeOf(*radio)), "");
}

// A file job that fails part way: the module may hold each setting its lines set, either
// value. A Load from file after it (no Read needed) asks about the network name, which a
// reset would erase, rather than taking it as either value.
TEST_F(WifiLoadFromFile, AFileJobThatFailsPartWayLeavesWhatItsLinesSetUnknownToTheNextLoad)
{
    ModuleState s;
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    // The module refuses the file's second line, each time it is sent.
    ASSERT_NO_FATAL_FAILURE(restartRadio({"at-error:2", "at-error:3", "at-error:4", "at-error:5"}));
    writeFile("AT+UNHN=\"h2\"\nAT+UWSC=0,2,\"Net2\"\n");
    ASSERT_TRUE(loadFile());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(WirelessWidget::isOkText(status())) << status().toStdString();
    std::map<QString, QString> store = storeOf(*radio);
    ASSERT_EQ(store["UNHN"], "\"h2\"") << radio->log().toStdString();
    ASSERT_EQ(store["UWSC.2"], "\"Hall4\"");

    ASSERT_NO_FATAL_FAILURE(restartRadio());
    // A reset that sets the security type back, and no network name.
    writeFile("AT+UWSCA=0,0\nAT+UWSC=0,0,1\nAT+UWSC=0,5,2\n");
    const int iSent = sent();
    EXPECT_FALSE(loadFile(QMessageBox::No));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sAsked.toStdString(), ("DCT_MOT_WIFI_FILE_MAY_ERASE_" + page->form()->ssidFieldName() + ", " +
                                     keyName() + ", DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS")
                                        .toStdString())
        << status().toStdString();
    EXPECT_EQ(status(), "DCT_MOT_WIFI_FILE_LOAD_CANCELLED");
    EXPECT_EQ(sent(), iSent);
    EXPECT_EQ(differences(store, storeOf(*radio)), "");
}

// A Load from file whose job fails leaves the page saying it holds nothing read, with
// Write off; an Import ends that state: the page holds the file's settings, Write on.
TEST_F(WifiLoadFromFile, FailedLoadLeavesNothingReadUntilAnImport)
{
    ModuleState s;
    s.bTyped = true;
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    ASSERT_NO_FATAL_FAILURE(typeKey(kKey));
    ASSERT_NO_FATAL_FAILURE(exportPage());
    ASSERT_TRUE(page->holdsSettings());
    // The module is gone: the job cannot start.
    radio->stop();
    {
        setJobTimeScale(kDeadLineTimeScale);
        ASSERT_TRUE(loadFile());
    }
    setJobTimeScale(kJobTimeScale, kQuickDelayScale);
    EXPECT_FALSE(WirelessWidget::isOkText(status())) << status().toStdString();
    EXPECT_TRUE(status().endsWith("\nDCT_MOT_WIFI_PAGE_HOLDS_NOTHING_READ")) << status().toStdString();
    EXPECT_FALSE(page->holdsSettings());
    EXPECT_TRUE(page->form()->getSsid().isEmpty());
    EXPECT_FALSE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());

    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(file())});
        QTest::mouseClick(child<QToolButton>("pBtn_browseWifiParamFile"), Qt::LeftButton);
        EXPECT_TRUE(answer.done());
    }
    EXPECT_EQ(status(), "Ok");
    EXPECT_TRUE(page->holdsSettings());
    EXPECT_EQ(page->form()->getSsid(), "Hall4");
    EXPECT_TRUE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
}

// A refusal shown on a page in a small view is scrolled into view.
TEST_F(WifiLoadFromFile, RefusalIsScrolledIntoViewOfASmallPage)
{
    ModuleState s;
    s.bTyped = false;
    // A server: its port left empty is a line the module refuses.
    s.bDhcp = false;
    s.sIp = "192.0.2.20";
    s.sMask = "255.255.255.0";
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    page->hide();
    QScrollArea area;
    area.setWidgetResizable(true);
    WirelessWidget* pPage = page.get();
    area.setWidget(pPage);
    // The page goes back to the fixture before the area goes.
    struct GiveBack
    {
        QScrollArea& area;
        ~GiveBack() { area.takeWidget(); }
    } giveBack{area};
    // As wide as the page, far shorter.
    area.resize(pPage->sizeHint().width() + 60, 300);
    area.show();
    QApplication::processEvents();
    area.verticalScrollBar()->setValue(0);
    auto* label = pPage->findChild<QLabel*>("lbl_statusMessage");
    ASSERT_NE(label, nullptr);
    auto shown = [&] { return QRect(label->mapTo(area.viewport(), QPoint(0, 0)), label->size()); };
    auto inView = [&] { return area.viewport()->rect().contains(shown()); };
    auto where = [&]
    {
        QString s;
        QDebug(&s) << shown() << "in" << area.viewport()->rect();
        return s.toStdString();
    };
    ASSERT_FALSE(inView()) << where();
    // A Write refused before it starts, the TCP port left empty.
    pPage->findChild<QLineEdit*>("lEd_tcpPort")->clear();
    pPage->writeWifiParam();
    EXPECT_TRUE(label->text().startsWith("Error (empty, uncomplete or wrong) Wifi params"))
        << label->text().toStdString();
    EXPECT_TRUE(waitUntil(inView, 5000)) << where();

    // A Load from file refused, scrolled away first.
    area.verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    ASSERT_FALSE(inView()) << where();
    ASSERT_NO_FATAL_FAILURE(exportPage());
    area.verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(file())});
        pPage->writeWifiParamFromFile();
        EXPECT_TRUE(answer.done());
    }
    // The port left empty, the key not typed: refused either way.
    EXPECT_TRUE(label->text().startsWith("DCT_MOT_WIFI_FILE_")) << label->text().toStdString();
    EXPECT_TRUE(waitUntil(inView, 5000)) << where();
}

namespace
{
// One setting's line of a command file and what it leaves in the module's store; `refused`
// names the page's label of the setting when the module cannot take the value.
struct FileLine
{
    QString sLine;
    QString sKey;
    QString sValue;
    QString sRefusedLabel;
};

// A command file without the configuration reset: some of the settings' lines, in any
// order, among comments, maybe ending with the lines that store and activate the
// configuration.
struct CommandFile
{
    QList<FileLine> lines;
    bool bFooter = false;

    QString text() const
    {
        QString sText = "# Wi-Fi settings from elsewhere\n";
        for (const FileLine& line : lines)
        {
            sText += "# " + line.sKey + "\n" + line.sLine + "\n\n";
        }
        if (bFooter)
        {
            sText += "AT+UWSCA=0,1\nAT+UWSCA=0,2\nAT+UWSCA=0,3\nAT&W0\n";
        }
        return sText;
    }
    // True when the file's last line of `sKey` sets `sValue`: what the module ends holding.
    bool holds(const QString& sKey, const QString& sValue) const
    {
        const auto last =
            std::find_if(lines.rbegin(), lines.rend(), [&](const FileLine& l) { return l.sKey == sKey; });
        return last != lines.rend() && last->sValue == sValue;
    }
    // The page's labels of the refused settings, in the order the page names them.
    QStringList refusedLabels() const
    {
        QStringList refused;
        for (const FileLine& line : lines)
        {
            refused << line.sRefusedLabel.split(',', Qt::SkipEmptyParts);
        }
        // A DHCP tool is the client of its peer: a file that sets it with no peer is refused.
        if (holds("UWSC.100", "2") && holds("UDDRP", "\"\",2"))
        {
            refused << "label_19"
                    << "label_23";
        }
        QStringList labels;
        for (const char* label :
             {"label_19", "lbl_toolIPAddress", "label_23", "lbl_subnetMask", "lbl_gateway", "ssid"})
        {
            if (refused.contains(label))
            {
                labels << label;
            }
        }
        return labels;
    }
};

// Files drawn from a fixed seed: any subset of the settings' lines, each value one the
// module takes, or now and then one it refuses.
class CommandFileGenerator : public SeededDraws
{
public:
    explicit CommandFileGenerator(std::uint32_t seed) : SeededDraws(seed) {}
    CommandFile next()
    {
        CommandFile f;
        while (f.lines.isEmpty())
        {
            for (int iKind = 0; iKind < 14; ++iKind)
            {
                if (range(0, 2) == 0)
                {
                    f.lines << line(iKind, range(0, 3) == 0);
                }
            }
        }
        std::shuffle(f.lines.begin(), f.lines.end(), m_random);
        f.bFooter = range(0, 1) == 1;
        return f;
    }

private:
    FileLine line(int iKind, bool bRefused)
    {
        const QString n = QString::number(range(1, 254));
        const QString sAddress = (bRefused ? "300.0.2." : "192.0.2.") + n;
        switch (iKind)
        {
        case 0:
        {
            const QString v = QString::number(range(1, 2));
            return {"AT+UWSC=0,100," + v, "UWSC.100", v, ""};
        }
        case 1:
            return {"AT+UWSC=0,101," + sAddress, "UWSC.101", sAddress, bRefused ? "lbl_toolIPAddress" : ""};
        case 2:
        {
            const QString v = bRefused      ? QString("255.255.255.")
                              : range(0, 1) ? "255.255.255.0"
                                            : "255.255.0.0";
            return {"AT+UWSC=0,102," + v, "UWSC.102", v, bRefused ? "lbl_subnetMask" : ""};
        }
        case 3:
        {
            // The module's own empty gateway is one it takes.
            const QString v = !bRefused && range(0, 3) == 0 ? QString() : sAddress;
            return {"AT+UWSC=0,103," + v, "UWSC.103", v, bRefused ? "lbl_gateway" : ""};
        }
        case 4:
        {
            const QString v = bRefused ? QString() : "net " + n;
            return {"AT+UWSC=0,2,\"" + v + "\"", "UWSC.2", "\"" + v + "\"", bRefused ? "ssid" : ""};
        }
        case 5:
        {
            const QString v = QString::number(range(1, 5));
            return {"AT+UWSC=0,5," + v, "UWSC.5", v, ""};
        }
        case 6:
            return {"AT+UWSC=0,10,\"user" + n + "\"", "UWSC.10", "\"user" + n + "\"", ""};
        case 7:
            return {"AT+UWSC=0,8,\"key-" + n + "\"", "UWSC.8", "\"key-" + n + "\"", ""};
        case 8:
        {
            const QString v = "\"tcp://192.0.2." + n + ":" + QString::number(range(1, 65535)) +
                              "/?flags=3&keepAlive=5000+1000+5\",2";
            return {"AT+UDDRP=0," + v, "UDDRP", v, ""};
        }
        case 9:
            return {"AT+UDDRP=0,\"\",2", "UDDRP", "\"\",2", ""};
        case 10:
        {
            // Ports from the whole range the module takes, the low ones among them.
            const int iPort = bRefused      ? (range(0, 1) ? 0 : 65536)
                              : range(0, 1) ? range(1, 1023)
                                            : range(1, 65535);
            const QString v = QString::number(iPort);
            return {"AT+UDSC=0,1," + v + ",1", "UDSC", "1," + v + ",1", bRefused ? "label_23" : ""};
        }
        case 11:
            return {"AT+UDSC=0,0,1,0,0", "UDSC", "0", ""};
        case 12:
            return {"AT+UNHN=\"tool-" + n + "\"", "UNHN", "\"tool-" + n + "\"", ""};
        default:
        {
            const QString v = range(0, 1) ? QString("1,6,11") : QString("36,40,44");
            return {"AT+UWCL=" + v, "UWCL", v, ""};
        }
        }
    }
};

// Hand-made files: one line, only the port, a port of 502, lines the module refuses.
CommandFile edgeFile(int i)
{
    CommandFile f;
    switch (i)
    {
    case 0:
        f.lines = {{"AT+UWSC=0,2,\"Hall9\"", "UWSC.2", "\"Hall9\"", ""}};
        break;
    case 1:
        f.lines = {{"AT+UDSC=0,1,4600,1", "UDSC", "1,4600,1", ""}};
        break;
    case 2:
        f.lines = {{"AT+UDSC=0,1,502,1", "UDSC", "1,502,1", ""}};
        f.bFooter = true;
        break;
    case 3:
        f.lines = {{"AT+UWSC=0,101,300.0.2.50", "UWSC.101", "300.0.2.50", "lbl_toolIPAddress"}};
        break;
    case 4:
        f.lines = {{"AT+UDSC=0,1,65536,1", "UDSC", "1,65536,1", "label_23"}};
        break;
    case 5: // DHCP, and an address and a server port the module refuses: sent whatever the
            // assignment and the tool
        f.lines = {{"AT+UWSC=0,100,2", "UWSC.100", "2", ""},
                   {"AT+UWSC=0,101,192.0.2.300", "UWSC.101", "192.0.2.300", "lbl_toolIPAddress"},
                   {"AT+UDSC=0,1,0,1", "UDSC", "1,0,1", "label_23"}};
        break;
    case 6: // a DHCP client told to drop its peer
        f.lines = {{"AT+UWSC=0,100,2", "UWSC.100", "2", ""}, {"AT+UDDRP=0,\"\",2", "UDDRP", "\"\",2", ""}};
        break;
    case 8: // a DHCP client given a peer, then told to drop it (found by another seed)
        f.lines = {{"AT+UWSC=0,100,2", "UWSC.100", "2", ""},
                   {"AT+UDDRP=0,\"tcp://192.0.2.7:4502/?flags=3&keepAlive=5000+1000+5\",2", "UDDRP",
                    "\"tcp://192.0.2.7:4502/?flags=3&keepAlive=5000+1000+5\",2", ""},
                   {"AT+UDDRP=0,\"\",2", "UDDRP", "\"\",2", ""}};
        break;
    case 9: // the same after the line that clears the peer, as an exported file begins
        f.lines = {{"AT+UDDRP=0,\"\",2", "UDDRP", "\"\",2", ""},
                   {"AT+UWSC=0,100,2", "UWSC.100", "2", ""},
                   {"AT+UDDRP=0,\"tcp://192.0.2.7:4502/?flags=3&keepAlive=5000+1000+5\",2", "UDDRP",
                    "\"tcp://192.0.2.7:4502/?flags=3&keepAlive=5000+1000+5\",2", ""},
                   {"AT+UDDRP=0,\"\",2", "UDDRP", "\"\",2", ""}};
        break;
    default: // a DHCP client's peer line the module refuses, its last field left out
        f.lines = {{"AT+UWSC=0,100,2", "UWSC.100", "2", ""},
                   {"AT+UDDRP=0,\"tcp://192.0.2.7:4502\"", "UDDRP", "\"tcp://192.0.2.7:4502\"",
                    "label_19,label_23"}};
        break;
    }
    return f;
}
constexpr int kEdgeFiles = 10;
// The first files of each seed a run; OVIK_TABLE_SEEDS runs more seeds.
constexpr int kGeneratedFiles = 6;

class WifiLoadFromFileWithoutReset : public WifiLoadFromFile, public ::testing::WithParamInterface<int>
{
protected:
    // Loads `f` over the module in `s`: the module then holds what it held, but for what
    // the file's lines set, or nothing is sent and the refusal names each refused setting.
    void loadOver(const ModuleState& s, const CommandFile& f)
    {
        SCOPED_TRACE(s.describe() + "\n" + f.text().toStdString());
        ASSERT_NO_FATAL_FAILURE(openOn(s));
        writeFile(f.text());
        const std::map<QString, QString> before = storeOf(*radio);
        const int iSentBefore = sent();
        const bool bStarted = loadFile();
        ASSERT_FALSE(HasFatalFailure());
        const QStringList labels = f.refusedLabels();
        if (!labels.isEmpty())
        {
            QStringList names;
            for (const QString& label : labels)
            {
                names << (label == "ssid" ? page->form()->ssidFieldName()
                                          : name(label.toLatin1().constData()));
            }
            EXPECT_FALSE(bStarted);
            EXPECT_EQ(status().toStdString(),
                      ("DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES: " + names.join(", ")).toStdString());
            EXPECT_EQ(sent(), iSentBefore);
            EXPECT_EQ(differences(before, storeOf(*radio)), "");
            return;
        }
        ASSERT_TRUE(bStarted) << status().toStdString();
        ASSERT_EQ(status().toStdString(), "OK");
        std::map<QString, QString> expected = before;
        for (const FileLine& line : f.lines)
        {
            expected[line.sKey] = line.sValue;
        }
        EXPECT_EQ(differences(expected, storeOf(*radio)), "");
    }
};
} // namespace

// Edges first (negative rows), then files drawn from the seeds over module states drawn
// from them; each row alone.
TEST_P(WifiLoadFromFileWithoutReset, FileSetsOnlyItsLinesOrIsRefusedNamingThem)
{
    const int iRow = GetParam();
    if (iRow < 0)
    {
        ASSERT_NO_FATAL_FAILURE(loadOver(edge(0), edgeFile(-iRow - 1)));
        return;
    }
    for (const std::uint32_t seed : tableSeeds(kStateSeed + 1))
    {
        StateGenerator states(seed);
        CommandFileGenerator files(seed);
        ModuleState s;
        CommandFile f;
        for (int i = 0; i <= iRow; ++i)
        {
            s = states.next();
            f = files.next();
        }
        ASSERT_NO_FATAL_FAILURE(loadOver(s, f));
    }
}

INSTANTIATE_TEST_SUITE_P(Row, WifiLoadFromFileWithoutReset, ::testing::Range(-kEdgeFiles, kGeneratedFiles),
                         rowName);

namespace
{
// The jobs of the table, each from a Read of the module.
enum class Job
{
    WriteAsRead,
    WriteAfterAnEdit,
    ExportThenLoad,
    EditedExportThenLoad,
    ImportThenWrite,
};
constexpr int kJobs = 5;

const char* jobName(Job job)
{
    static const char* const s_names[] = {"Write as read", "Write after one edit", "Export then Load from file",
                                          "edited export then Load from file", "Import then Write"};
    return s_names[int(job)];
}

// Settings the jobs' own fixed steps set and no Read gives (so no page shows them): the
// station's switch and flags, world mode, the radio's performance settings, the tool
// kinds' connection steps. They are not the user's data.
QSet<QString> jobStepSettings()
{
    QSet<QString> settings;
    for (const QString& setting : WifiModulePlan::fixedStepSettings(ODIN))
    {
        // The module's store keeps the station's switch as ACTIVE.
        settings.insert(setting == "UWSCA" ? QString("ACTIVE") : setting);
    }
    return settings;
}

// A module state drawn from every setting the module stores, whatever the page can write.
struct WholeState
{
    std::map<std::string, std::string> store;
    bool bDhcp = true;
    int iSecurity = 2;  // the page's security type
    QString sTypedKey;  // the key the user types on the page before the job, or none
    std::string describe() const
    {
        std::string s = "typed key '" + sTypedKey.toStdString() + "';";
        for (const auto& e : store)
        {
            s += " " + e.first + "=" + e.second;
        }
        return s;
    }
};

const char* const kPeerEntry = "\"tcp://192.0.2.7:4502/?flags=3&keepAlive=5000+1000+5\",2";
// The load's question where a reset erases the key in use and the others the module may hold.
const char* const kKeysQuestion =
    "DCT_MOT_WIFI_FILE_MAY_ERASE_DCT_MOT_SECURITY_KEY, DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS";

// The settings of every state beside the drawn ones: those the jobs' steps leave.
std::map<std::string, std::string> fixedEntries()
{
    return {{"UWCFG.11", "0"},        {"ACTIVE", "1"},          {"UBTCM", "1"},
            {"UBTDM", "1"},           {"UDCFG.104", "1"},       {"UWCFG.17", "0x00404040"},
            {"UWCFG.18", "0x00404040"}, {"UWCFG.2007", "10000"}, {"UWCFG.6", "-70"},
            {"UWCFG.23", "1"},        {"UWCFG.27", "1"},        {"UWSC.0", "1"},
            {"UWSC.15", "0"}};
}

QString quotedKey() { return QString("\"") + kKey + "\""; }

class WholeStateGenerator : public SeededDraws
{
public:
    explicit WholeStateGenerator(std::uint32_t seed) : SeededDraws(seed) {}
    WholeState next()
    {
        static const int types[] = {0, 2, 3, 4, 6};
        static const char* const moduleTypes[] = {"1", "2", "3", "4", "5"};
        static const char* const keyNumbers[] = {"6", "8", "9", "9", "13"};
        static const char* const ports[] = {"1", "80", "502", "1023", "1024", "4502", "65535"};
        static const char* const channels[] = {"1,6,11", "1,6,11,36,40", "36,40,44,48", "11"};
        WholeState w;
        auto& e = w.store;
        e = fixedEntries();
        const int t = range(0, 4);
        w.iSecurity = types[t];
        w.bDhcp = range(0, 1) == 1;
        e["UWSC.100"] = w.bDhcp ? "2" : "1";
        const bool bAddress = !w.bDhcp || range(0, 1) == 1;
        e["UWSC.101"] = bAddress ? "192.0.2." + std::to_string(range(1, 254)) : "0.0.0.0";
        e["UWSC.102"] = bAddress ? "255.255.255.0" : "0.0.0.0";
        const int iGateway = range(0, 2);
        e["UWSC.103"] = iGateway == 0 ? "0.0.0.0" : iGateway == 1 ? "" : "192.0.2.1";
        e["UWSC.2"] = range(0, 1) == 0 ? "\"Hall4\"" : "\"hall " + std::to_string(range(0, 99)) + "\"";
        e["UWSC.5"] = moduleTypes[t];
        e["UWSC.10"] = range(0, 1) == 1 ? "\"user" + std::to_string(range(0, 9)) + "\"" : "\"\"";
        e["UWSC.11"] = range(0, 2) == 0 ? "\"corp\"" : "\"\"";
        e["UNHN"] = range(0, 1) == 1 ? "\"OVK-77\"" : "\"\"";
        e["UWCL"] = channels[range(0, 3)];
        e["UDDRP"] = range(0, 3) > 0 ? kPeerEntry : "\"\",2";
        e["UDSC"] = range(0, 2) == 0 ? std::string("0")
                                     : std::string("1,") + ports[range(0, 6)] + "," + std::to_string(range(0, 1));
        // What no Read gives back: the client certificate's name, the start-up flag and
        // parameter 15.
        e["UWSC.12"] = range(0, 1) == 1 ? "\"ClientCertificate.pem\"" : "\"\"";
        e["UWSC.0"] = std::to_string(range(0, 1));
        e["UWSC.15"] = std::to_string(range(0, 1));
        // Every key may be held, the type's own more often; the open type's is its WEP key.
        for (const char* number : {"6", "8", "9", "13"})
        {
            const bool bOwn = std::string(number) == keyNumbers[t];
            if (range(0, bOwn ? 1 : 3) == 0)
            {
                const QByteArray quoted = quotedKey().toUtf8();
                e[std::string("UWSC.") + number] =
                    std::string(number) == "6" ? quoted.toHex().toStdString() : quoted.toStdString();
            }
        }
        const bool bOwnHeld = e.count(std::string("UWSC.") + keyNumbers[t]) != 0;
        // The page shows no key field for the open type and EAP-TLS.
        if (bOwnHeld && w.iSecurity != 0 && w.iSecurity != 6 && range(0, 1) == 1)
        {
            w.sTypedKey = kKey;
        }
        return w;
    }
};

// The settings a command file's lines set, read from the lines as the module takes them:
// a reset sets nothing and takes back what earlier lines set.
QSet<QString> settingsTheFileSets(const QString& text)
{
    static const QRegularExpression s_station("^AT\\+UWSC=0,(\\d+),");
    static const QRegularExpression s_config("^AT\\+UWCFG=(\\d+),");
    QSet<QString> set;
    for (const QString& piece : QString(text).replace('\r', '\n').split('\n', Qt::SkipEmptyParts))
    {
        const QString line = piece.trimmed();
        QRegularExpressionMatch m;
        if (line == "AT+UWSCA=0,0")
        {
            for (auto it = set.begin(); it != set.end();)
            {
                it = it->startsWith("UWSC.") ? set.erase(it) : std::next(it);
            }
        }
        else if ((m = s_station.match(line)).hasMatch())
        {
            set.insert("UWSC." + m.captured(1));
        }
        else if ((m = s_config.match(line)).hasMatch())
        {
            set.insert("UWCFG." + m.captured(1));
        }
        else if (line.startsWith("AT+UDSC=0,"))
        {
            set.insert("UDSC");
        }
        else if (line.startsWith("AT+UDDRP=0,"))
        {
            set.insert("UDDRP");
        }
        else if (line.startsWith("AT+UNHN="))
        {
            set.insert("UNHN");
        }
        else if (line.startsWith("AT+UWCL="))
        {
            set.insert("UWCL");
        }
    }
    return set;
}

// A connectBlue file's settings: each line sets the one its command names.
QSet<QString> connectBlueSettingsTheFileSets(const QString& text)
{
    static const QRegularExpression s_setting("^AT\\*([A-Z]+)=");
    static const QRegularExpression s_register("^ATS(\\d+)=");
    QSet<QString> set;
    for (const QString& piece : QString(text).replace('\r', '\n').split('\n', Qt::SkipEmptyParts))
    {
        QRegularExpressionMatch m = s_setting.match(piece.trimmed());
        if (m.hasMatch())
        {
            set.insert(m.captured(1) == "AGFPWI" ? QString("AGFP") : m.captured(1));
        }
        else if ((m = s_register.match(piece.trimmed())).hasMatch())
        {
            set.insert("S." + m.captured(1));
        }
    }
    return set;
}

// The settings the user changed on the page before a Write: the host name where the row
// edits it, the key where the user typed it.
QSet<QString> settingsTheUserChanged(const WholeState& w, bool bEdited, Enum_Type_Board_Wifi kind)
{
    QSet<QString> changed;
    if (bEdited)
    {
        changed << (kind == ODIN ? "UNHN" : "ANHN");
    }
    if (!w.sTypedKey.isEmpty())
    {
        static const std::map<int, QString> s_keys{{0, "UWSC.6"}, {2, "UWSC.8"}, {3, "UWSC.9"}, {4, "UWSC.9"}};
        changed << (kind == ODIN ? s_keys.at(w.iSecurity) : QString("AGFP"));
    }
    return changed;
}

// A row: a drawn state and a job, or one of the hand edges.
struct TableRow
{
    WholeState state;
    Job job = Job::ExportThenLoad;
    // How the edited export is edited: 0 a line dropped, 1 repeated, 2 two blocks
    // swapped, 3 an unknown command added, 4 the port written otherwise.
    int iEdit = 0;
    int iPick = 0; // which line or block
    QString sPort; // the port's spelling for edit 4
    // What the row must end with, for the edges: empty for the rule alone.
    QString sExpectedStatus;
    // The answer to the load's question, and the question the edge expects (empty: any).
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QString sExpectedQuestion;
    // The start of the status the edge expects (empty: any).
    QString sExpectedStatusStart;
    // The edge expects the load to ask nothing.
    bool bNoQuestion = false;
    // A Write after an edit edits the user name, not the host name.
    bool bEditUser = false;
};

TableRow drawnRow(std::uint32_t seed, int iRow)
{
    WholeStateGenerator states(seed);
    std::mt19937 random(seed * 7919u + std::uint32_t(iRow));
    TableRow row;
    for (int i = 0; i <= iRow; ++i)
    {
        row.state = states.next();
    }
    row.job = Job(iRow % kJobs);
    row.iEdit = int(random() % 5);
    row.iPick = int(random() % 1000);
    static const char* const spellings[] = {"0080", "+80", "80", "502", "1023", " 4502"};
    row.sPort = spellings[random() % 6];
    return row;
}

// The hand edges: the states and files the report names.
TableRow edgeRow(int i)
{
    TableRow row;
    WholeState& w = row.state;
    w.store = fixedEntries();
    auto& e = w.store;
    e["UWSC.100"] = "2";
    e["UWSC.101"] = "0.0.0.0";
    e["UWSC.102"] = "0.0.0.0";
    e["UWSC.103"] = "0.0.0.0";
    e["UWSC.2"] = "\"Hall4\"";
    e["UWSC.5"] = "2";
    e["UWSC.8"] = quotedKey().toStdString();
    e["UNHN"] = "\"OVK-77\"";
    e["UWCL"] = "1,6,11";
    e["UDDRP"] = kPeerEntry;
    e["UDSC"] = "1,65535,1";
    w.sTypedKey = kKey;
    // A static module at `ip` with its own server on `server`.
    const auto makeStatic = [&](const char* ip, const char* server)
    {
        e["UWSC.100"] = "1";
        e["UWSC.101"] = ip;
        e["UWSC.102"] = "255.255.255.0";
        e["UDSC"] = server;
        w.bDhcp = false;
    };
    // EAP-TLS with its key and client certificate, whose key field the page does not show.
    const auto makeEapTls = [&]
    {
        e.erase("UWSC.8");
        e["UWSC.5"] = "5";
        e["UWSC.13"] = quotedKey().toStdString();
        e["UWSC.12"] = "\"ClientCertificate.pem\"";
        e["UWSC.10"] = "\"user1\"";
        w.iSecurity = 6;
        w.sTypedKey.clear();
    };
    // An open network with a WEP key.
    const auto makeOpen = [&]
    {
        e.erase("UWSC.8");
        e["UWSC.5"] = "1";
        e["UWSC.6"] = quotedKey().toUtf8().toHex().toStdString();
        w.iSecurity = 0;
    };
    switch (i)
    {
    case 0: // a peer and the module's own server: a Write as read keeps the server
        row.job = Job::WriteAsRead;
        row.sExpectedStatus = "OK";
        break;
    case 1: // the same through its export: the load keeps the server
        row.job = Job::ExportThenLoad;
        row.sExpectedStatus = "OK";
        break;
    case 2: // an open network with a WEP key, whose field the page does not show: the load
            // asks, naming the key, and loads when the user says so
        makeOpen();
        w.sTypedKey.clear();
        row.job = Job::ExportThenLoad;
        row.sExpectedQuestion = kKeysQuestion;
        row.sExpectedStatus = "OK";
        break;
    case 3: // the same, the user says no: nothing is sent
        makeOpen();
        w.sTypedKey.clear();
        row.job = Job::ExportThenLoad;
        row.answer = QMessageBox::No;
        row.sExpectedQuestion = kKeysQuestion;
        row.sExpectedStatus = "DCT_MOT_WIFI_FILE_LOAD_CANCELLED";
        break;
    case 4: // a static module holding a peer: its export loads and the peer stays
        makeStatic("192.0.2.60", "1,4545,1");
        row.job = Job::ExportThenLoad;
        row.sExpectedStatus = "OK";
        break;
    case 5: // a file's port written "0080": refused before any line
    case 6: // and "+80"
        makeStatic("192.0.2.61", "1,80,1");
        row.job = Job::EditedExportThenLoad;
        row.iEdit = 4;
        row.sPort = i == 5 ? "0080" : "+80";
        row.sExpectedStatus = "DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES: DCT_MOT_TCP_PORT";
        break;
    case 7: // the closing block out of order: refused before the first line
        row.job = Job::EditedExportThenLoad;
        row.iEdit = 5;
        row.sExpectedStatus = "DCT_MOT_WIFI_FILE_LINE_AFTER_SWITCH_OFF: AT+UWSCA=0,2";
        break;
    case 8: // a reset and every setting but the gateway, which the module holds
        makeStatic("192.0.2.62", "1,4545,1");
        e["UWSC.103"] = "192.0.2.1";
        row.job = Job::EditedExportThenLoad;
        row.iEdit = 6;
        row.sExpectedStatus = "DCT_MOT_WIFI_FILE_WOULD_ERASE: DCT_MOT_GATEWAY";
        break;
    case 10: // a static module holding a peer beside its server: a Write as read keeps the peer
        makeStatic("192.0.2.63", "1,4545,1");
        row.job = Job::WriteAsRead;
        row.sExpectedStatus = "OK";
        break;
    case 11: // an EAP-TLS module with its key and certificate: its export gives the
    case 12: // certificate's name back, and asks for the key; on "No" nothing goes, on "Yes" it loads
        makeEapTls();
        row.job = Job::ExportThenLoad;
        row.answer = i == 11 ? QMessageBox::No : QMessageBox::Yes;
        row.sExpectedQuestion = kKeysQuestion;
        row.sExpectedStatus = i == 11 ? "DCT_MOT_WIFI_FILE_LOAD_CANCELLED" : "OK";
        break;
    case 13: // PEAP holding its key, not typed: the load names the key of parameter 9
    case 17: // the same typed: the file carries the key, and the load asks nothing
        e.erase("UWSC.8");
        e["UWSC.5"] = "4";
        e["UWSC.9"] = quotedKey().toStdString();
        e["UWSC.10"] = "\"user1\"";
        w.iSecurity = 4;
        row.job = Job::ExportThenLoad;
        if (i == 13)
        {
            w.sTypedKey.clear();
            row.answer = QMessageBox::No;
            row.sExpectedQuestion = kKeysQuestion;
            row.sExpectedStatus = "DCT_MOT_WIFI_FILE_LOAD_CANCELLED";
        }
        else
        {
            row.bNoQuestion = true;
            row.sExpectedStatus = "OK";
        }
        break;
    case 14: // a static module, its export without the IP mode's line: the reset would make it DHCP
    case 15: // the same without the network name's line: the reset would empty it
        makeStatic("192.0.2.64", "1,4545,1");
        row.job = Job::EditedExportThenLoad;
        row.iEdit = i == 14 ? 8 : 9;
        row.sExpectedStatusStart = "DCT_MOT_WIFI_FILE_WOULD_ERASE: ";
        break;
    case 16: // an EAP-TLS Write that edits the user name sends it
        makeEapTls();
        row.job = Job::WriteAfterAnEdit;
        row.bEditUser = true;
        row.sExpectedStatus = "OK";
        break;
    default: // an import of a file without the host name keeps the page's, and the Write the module's
        row.job = Job::ImportThenWrite;
        row.iEdit = 7;
        row.sExpectedStatus = "OK";
        break;
    }
    return row;
}
constexpr int kEdgeRows = 18;
constexpr std::uint32_t kWholeStateSeed = 20261229;
// The first rows of each seed a case; OVIK_TABLE_SEEDS runs more seeds.
constexpr int kWholeStateRows = 15;

// The store settings the load's question names, which the user's yes lets the file erase:
// the keys and the client certificate's name, which no Read gives back.
QSet<QString> settingsTheLoadsQuestionNames(const QString& sQuestion)
{
    static const std::multimap<QString, QString> s_named{
        {"DCT_MOT_SECURITY_KEY", "UWSC.6"},
        {"DCT_MOT_SECURITY_KEY", "UWSC.8"},
        {"DCT_MOT_SECURITY_KEY", "UWSC.9"},
        {"DCT_MOT_SECURITY_KEY", "UWSC.13"},
        {"DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS", "UWSC.6"},
        {"DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS", "UWSC.8"},
        {"DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS", "UWSC.9"},
        {"DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS", "UWSC.13"},
        {"DCT_MOT_WIFI_CLIENT_CERTIFICATE_NAME", "UWSC.12"}};
    const QString sPrefix = "DCT_MOT_WIFI_FILE_MAY_ERASE_";
    const QStringList names =
        sQuestion.startsWith(sPrefix) ? sQuestion.mid(sPrefix.size()).split(", ") : QStringList();
    QSet<QString> settings;
    for (const auto& entry : s_named)
    {
        if (names.contains(entry.first))
        {
            settings.insert(entry.second);
        }
    }
    return settings;
}

class WifiModuleWholeState : public WifiLoadFromFile, public ::testing::WithParamInterface<int>
{
protected:
    // The exported file, edited as the row says.
    QString editedFile(const TableRow& row) const
    {
        QString sText = fileText();
        QStringList lines = sText.split('\n');
        QList<int> commands;
        for (int i = 0; i < lines.size(); ++i)
        {
            if (lines.at(i).startsWith("AT"))
            {
                commands << i;
            }
        }
        const int iLine = commands.isEmpty() ? 0 : commands.at(row.iPick % commands.size());
        switch (row.iEdit)
        {
        case 0:
            lines.removeAt(iLine);
            break;
        case 1:
            lines.insert(iLine, lines.at(iLine));
            break;
        case 2:
            if (commands.size() > 1)
            {
                const int iOther = commands.at((row.iPick / 7) % commands.size());
                lines.swapItemsAt(iLine, iOther);
            }
            break;
        case 3:
            lines.insert(iLine, "AT+XYZZY=1");
            break;
        case 4:
            return sText.replace(QRegularExpression("AT\\+UDSC=0,1,\\d+,"), "AT+UDSC=0,1," + row.sPort + ",");
        case 5:
            return sText.replace("AT+UWSCA=0,2\n", "").replace("AT+CPWROFF\n", "AT+CPWROFF\nAT+UWSCA=0,2\n");
        case 6:
            return sText.replace(QRegularExpression("AT\\+UWSC=0,103,[^\\n]*\\n"), "");
        case 8:
            return sText.replace(QRegularExpression("AT\\+UWSC=0,100,[^\\n]*\\n"), "");
        case 9:
            return sText.replace(QRegularExpression("AT\\+UWSC=0,2,[^\\n]*\\n"), "");
        default:
            return sText.replace(QRegularExpression("AT\\+UNHN=[^\\n]*\\n"), "");
        }
        return lines.join('\n');
    }
    void clickWrite()
    {
        QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
        QTest::mouseClick(child<QToolButton>("pBtn_writeWifiParam"), Qt::LeftButton);
        if (!started.isEmpty())
        {
            waitWhileJobsReport([&] { return page->findChild<WirelessControl*>()->runningJobs() == 0; });
        }
    }
    void importFile()
    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(file())});
        QTest::mouseClick(child<QToolButton>("pBtn_browseWifiParamFile"), Qt::LeftButton);
        EXPECT_TRUE(answer.done());
    }

    // One row: the module in the row's state, read; the job; then the rule on the store.
    void run(const TableRow& row, Enum_Type_Board_Wifi kind = ODIN)
    {
        const WholeState& w = row.state;
        SCOPED_TRACE(std::string(jobName(row.job)) + " over " + w.describe());
        ASSERT_NO_FATAL_FAILURE(openOnStore(w.store, kind));
        const bool bClient = !page->findChild<WirelessControl*>()->isServerMode();
        // Beside the page: what the module holds that the page does not show.
        const bool bOdin = kind == ODIN;
        const std::string sServer = bOdin ? w.store.at("UDSC") : "0";
        const bool bPeer = bOdin && w.store.at("UDDRP") != "\"\",2";
        QString sHolds;
        if (bClient && sServer != "0")
        {
            sHolds = "DCT_MOT_WIFI_MODULE_TCP_SERVER " + QString::fromStdString(sServer).section(',', 1, 1);
        }
        if (!bClient && bPeer)
        {
            sHolds = name("label_19") + " tcp://192.0.2.7:4502";
        }
        const QLabel* holds = child<QLabel>("lbl_moduleHolds");
        EXPECT_EQ(holds->text().toStdString(),
                  sHolds.isEmpty() ? std::string() : ("DCT_MOT_WIFI_MODULE_ALSO_HOLDS: " + sHolds).toStdString());
        EXPECT_EQ(holds->isVisibleTo(page.get()), !sHolds.isEmpty());
        if (!w.sTypedKey.isEmpty())
        {
            ASSERT_NO_FATAL_FAILURE(typeKey(w.sTypedKey));
        }
        QSet<QString> asked;
        QString sFile;
        const std::map<QString, QString> before = storeOf(*radio);
        QStringList shownBefore = shownFields();
        int iSentBefore = sent();
        switch (row.job)
        {
        case Job::WriteAsRead:
        case Job::WriteAfterAnEdit:
        case Job::ImportThenWrite:
            if (row.job == Job::WriteAfterAnEdit)
            {
                if (row.bEditUser)
                {
                    auto* user = page->form()->findChild<QLineEdit*>("mylEdWifiUsername");
                    ASSERT_NE(user, nullptr);
                    ASSERT_TRUE(user->isVisibleTo(page.get()));
                    user->setText("edited-user");
                }
                else
                {
                    child<QLineEdit>("lEdHostname")->setText("edited-1");
                }
            }
            if (row.job == Job::ImportThenWrite)
            {
                ASSERT_NO_FATAL_FAILURE(exportPage());
                sFile = editedFile(row);
                writeFile(sFile);
                importFile();
                if (row.iEdit == 7)
                {
                    // The file has no host name line: the page keeps its own.
                    EXPECT_EQ(child<QLineEdit>("lEdHostname")->text(), "OVK-77");
                }
                if (!w.sTypedKey.isEmpty())
                {
                    ASSERT_NO_FATAL_FAILURE(typeKey(w.sTypedKey));
                }
            }
            asked = settingsTheUserChanged(w, row.job == Job::WriteAfterAnEdit && !row.bEditUser, kind);
            if (row.bEditUser)
            {
                asked << "UWSC.10";
            }
            iSentBefore = sent();
            shownBefore = shownFields();
            clickWrite();
            break;
        case Job::ExportThenLoad:
        case Job::EditedExportThenLoad:
            ASSERT_NO_FATAL_FAILURE(exportPage());
            if (row.job == Job::EditedExportThenLoad)
            {
                writeFile(editedFile(row));
            }
            sFile = fileText();
            // A read page's own export asks for nothing new: the module ends as it was.
            if (row.job == Job::EditedExportThenLoad)
            {
                asked = bOdin ? settingsTheFileSets(sFile) : connectBlueSettingsTheFileSets(sFile);
            }
            iSentBefore = sent();
            loadFile(row.answer);
            break;
        }
        ASSERT_FALSE(HasFatalFailure());
        SCOPED_TRACE("file:\n" + sFile.toStdString() + "\nstatus: " + status().toStdString() +
                     "\nasked: " + sAsked.toStdString());
        if (!row.sExpectedStatus.isEmpty())
        {
            EXPECT_EQ(status().toStdString(), row.sExpectedStatus.toStdString());
        }
        if (!row.sExpectedStatusStart.isEmpty())
        {
            EXPECT_TRUE(status().startsWith(row.sExpectedStatusStart)) << status().toStdString();
        }
        if (!row.sExpectedQuestion.isEmpty() || row.bNoQuestion)
        {
            EXPECT_EQ(sAsked.toStdString(), row.sExpectedQuestion.toStdString());
        }
        // The load asks only about what no field holds: the keys and the client
        // certificate's name; the user's yes lets the file erase what it names.
        QStringList askedNames;
        if (!sAsked.isEmpty())
        {
            ASSERT_TRUE(sAsked.startsWith("DCT_MOT_WIFI_FILE_MAY_ERASE_")) << sAsked.toStdString();
            askedNames = sAsked.mid(QString("DCT_MOT_WIFI_FILE_MAY_ERASE_").size()).split(", ");
            for (const QString& sName : askedNames)
            {
                EXPECT_TRUE(sName == "DCT_MOT_SECURITY_KEY" ||
                            sName == "DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS" ||
                            sName == "DCT_MOT_WIFI_CLIENT_CERTIFICATE_NAME")
                    << sName.toStdString();
            }
        }
        const QSet<QString> erasable = settingsTheLoadsQuestionNames(sAsked);
        const auto erasedOnYes = [&](const QString& setting)
        { return row.answer == QMessageBox::Yes && erasable.contains(setting); };
        const std::map<QString, QString> after = storeOf(*radio);
        if (sent() == iSentBefore)
        {
            // Refused: nothing went out, the module and the page are as they were.
            EXPECT_EQ(differences(before, after), "");
            EXPECT_FALSE(WirelessWidget::isOkText(status()));
            if (row.job != Job::ImportThenWrite)
            {
                EXPECT_EQ(shownFields(), shownBefore);
            }
            return;
        }
        // Every setting that changed was asked for by the page or the file, or is one of
        // the jobs' own steps.
        // Listed exception: a key of another security type than the one the module ends
        // with joins no network; no Read tells whether it is held, and a reset erases it,
        // so counting it would refuse every file that resets.
        static const std::map<QString, QString> s_keyOfType{
            {"1", "UWSC.6"}, {"2", "UWSC.8"}, {"3", "UWSC.9"}, {"4", "UWSC.9"}, {"5", "UWSC.13"}};
        const auto type = after.find("UWSC.5");
        const QString sKeyInUse = type == after.end() ? QString() : s_keyOfType.at(type->second);
        const auto unusedKey = [&](const QString& setting)
        {
            return bOdin && QStringList({"UWSC.6", "UWSC.8", "UWSC.9", "UWSC.13"}).contains(setting) &&
                   setting != sKeyInUse;
        };
        EXPECT_EQ(differences(before, after,
                              [&](const QString& setting) {
                                  return !asked.contains(setting) && !jobStepSettings().contains(setting) &&
                                         !unusedKey(setting) && !erasedOnYes(setting);
                              }),
                  "");

        if (!WirelessWidget::isOkText(status()))
        {
            return;
        }
        if (row.bEditUser)
        {
            EXPECT_EQ(after.at("UWSC.10"), "\"edited-user\"");
        }
        // After an "OK" the page shows what a fresh Read shows: a load reads the module
        // once it is done; after a Write the page shows what the module now holds.
        EXPECT_TRUE(page->holdsSettings());
        const auto text = [&after](const char* key)
        {
            const auto it = after.find(key);
            return it == after.end() ? QString() : QString(it->second).remove('"');
        };
        if (!bOdin)
        {
            EXPECT_EQ(page->getIpAssignment(), text("ANDHCP") == "1" ? 1 : 0);
            EXPECT_EQ(QStringList({child<QLineEdit>("lEd_toolIPAddress")->text(),
                                   child<QLineEdit>("lEd_subnetMask")->text(),
                                   child<QLineEdit>("lEd_gateway")->text()}),
                      text("ANIP").split(','));
            EXPECT_EQ(child<QLineEdit>("lEdHostname")->text(), text("ANHN"));
            EXPECT_EQ(page->form()->getSsid(), text("AGSSID"));
            return;
        }
        const bool bStatic = text("UWSC.100") == "1";
        EXPECT_EQ(page->getIpAssignment(), bStatic ? 0 : 1);
        EXPECT_EQ(child<QLineEdit>("lEd_toolIPAddress")->text(), text("UWSC.101"));
        EXPECT_EQ(child<QLineEdit>("lEd_subnetMask")->text(), text("UWSC.102"));
        EXPECT_EQ(child<QLineEdit>("lEd_gateway")->text(), text("UWSC.103"));
        EXPECT_EQ(child<QLineEdit>("lEdHostname")->text(), text("UNHN"));
        EXPECT_EQ(page->form()->getSsid(), text("UWSC.2"));
        static const std::map<QString, int> s_types{{"1", 0}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 6}};
        EXPECT_EQ(page->form()->getSecurityType(), s_types.at(text("UWSC.5")));
    }
};
} // namespace

// The hand edges (negative rows), then the rows drawn from the seeds; each row alone.
TEST_P(WifiModuleWholeState, EveryChangeIsAskedForOrTheJobSendsNothing)
{
    const int iRow = GetParam();
    if (iRow < 0)
    {
        ASSERT_NO_FATAL_FAILURE(run(edgeRow(-iRow - 1)));
        return;
    }
    for (const std::uint32_t seed : tableSeeds(kWholeStateSeed))
    {
        ASSERT_NO_FATAL_FAILURE(run(drawnRow(seed, iRow)));
    }
}

INSTANTIATE_TEST_SUITE_P(Row, WifiModuleWholeState, ::testing::Range(-kEdgeRows, kWholeStateRows), rowName);

namespace
{
// A connectBlue module drawn over what its page reads and writes: its address and DHCP,
// its server, network name, host name, channels, and its key held or not.
TableRow connectBlueRow(std::uint32_t seed, int iRow)
{
    std::mt19937 random(seed * 104729u + std::uint32_t(iRow));
    const auto range = [&random](int iLow, int iHigh)
    { return std::uniform_int_distribution<int>(iLow, iHigh)(random); };
    TableRow row;
    WholeState& w = row.state;
    auto& e = w.store;
    w.bDhcp = range(0, 1) == 1;
    w.iSecurity = 0;
    e["ANDHCP"] = w.bDhcp ? "1" : "0";
    e["ANIP"] = "192.0.2." + std::to_string(range(1, 254)) + ",255.255.255.0," +
                (range(0, 1) == 1 ? "192.0.2.1" : "0.0.0.0");
    e["AGSSID"] = range(0, 1) == 0 ? "\"Hall4\"" : "\"hall " + std::to_string(range(0, 99)) + "\"";
    e["ANHN"] = range(0, 1) == 1 ? "\"OVK-77\"" : "\"\"";
    const bool b5GHz = range(0, 1) == 1;
    e["AGCL"] = b5GHz ? "36,40,44,48" : "1,6,11";
    // The domain's code counts the 5 GHz channel groups in use.
    e["AMRD"] = b5GHz ? "11" : "1";
    // The registers and options its page shows, at the module's values.
    for (const auto& entry : std::map<std::string, std::string>{{"S.3003", "50"},
                                                                {"S.3031", "120"},
                                                                {"S.5000", "1"},
                                                                {"S.5001", "4000"},
                                                                {"S.5002", "500"},
                                                                {"S.5003", "15"},
                                                                {"AMPM", "1"},
                                                                {"ADNRP", "0"}})
    {
        e.insert(entry);
    }
    e["AMTL"] = range(0, 1) == 1 ? "4545,1" : "0,0";
    if (range(0, 1) == 1)
    {
        e["AGFP"] = quotedKey().toStdString();
    }
    static const Job jobs[] = {Job::ExportThenLoad, Job::WriteAsRead, Job::EditedExportThenLoad};
    row.job = jobs[iRow % 3];
    row.iPick = range(0, 999);
    return row;
}
constexpr int kConnectBlueRows = 6;

class WifiConnectBlueWholeState : public WifiModuleWholeState
{
};
} // namespace

// The same rule over connectBlue modules, the page and the simulator of that kind.
TEST_P(WifiConnectBlueWholeState, EveryChangeIsAskedForOrTheJobSendsNothing)
{
    for (const std::uint32_t seed : tableSeeds(kWholeStateSeed + 1))
    {
        ASSERT_NO_FATAL_FAILURE(run(connectBlueRow(seed, GetParam()), CONNECTBLUE));
    }
}

INSTANTIATE_TEST_SUITE_P(Row, WifiConnectBlueWholeState, ::testing::Range(0, kConnectBlueRows), rowName);

namespace
{
// The jobs of the asked-for table, each from a Read of the module.
enum class AskedJob
{
    WriteAsRead,
    WriteAfterAnEdit,
    ExportThenLoad,
    ImportThenWrite,
    EditThenTwoWrites,
};
constexpr int kAskedJobs = 5;

const char* askedJobName(AskedJob job)
{
    static const char* const s_names[] = {"Write as read", "Write after an edit",
                                          "Export then Load from file", "Import of the export then Write",
                                          "Write after an edit, then again"};
    return s_names[int(job)];
}

// The edits a user makes through the page's widgets, each with the settings it asks for.
enum class Edit
{
    Hostname,
    Ssid,
    PortOrServerAddress,
    Address,
    SecurityTypeWithKey,
    Key,
    BlockAck,
    QualityOfService,
    RoamingThreshold,
    Gateway,
    Mask,
    UserName,
    DomainName,
    Channels,
};
constexpr int kEdits = 14;

// A module state: the lines drawn, the store the module's own command set made of them
// over its defaults, and a job with its edit.
struct AskedRow
{
    QStringList lines;
    std::map<std::string, std::string> store;
    AskedJob job = AskedJob::WriteAsRead;
    Edit edit = Edit::Hostname;
    int iPick = 0;
    std::string describe() const
    {
        std::string s = std::string(askedJobName(job)) + " (edit " + std::to_string(int(edit)) + ") over:";
        for (const auto& e : store)
        {
            s += " " + e.first + "=" + e.second;
        }
        return s;
    }
};

// The store the simulated module's command set makes of `lines` over its defaults: the
// lines it refuses change nothing.
std::map<std::string, std::string> storeOfLines(const QStringList& lines, const char* firmware = "7.2.0-19")
{
    RadioStore store;
    std::string error;
    EXPECT_TRUE(store.open("odin", OdinCommands::defaults(), std::string(), error)) << error;
    OdinCommands module(store, firmware);
    for (const QString& line : lines)
    {
        module.command(line.mid(2).toStdString());
    }
    std::map<std::string, std::string> values = store.values();
    // What the module is and the read shows, not a setting of the Wi-Fi station.
    for (const char* fixed : {"CGMI", "CGMM", "UWAPMACADDR", "UWSSTAT.8"})
    {
        values.erase(fixed);
    }
    return values;
}

// Lines of the module's command set drawn from a fixed seed over every setting it stores
// and the values its commands take: channel lists of any size and order, servers of every
// type and option, peers of every form and scheme, network names of 1 to 32 bytes with
// escapes, UTF-8 and spaces, names, keys of every type, the certificate's name, the
// station flags and the radio's settings.
class AskedLineGenerator : public SeededDraws
{
public:
    explicit AskedLineGenerator(std::uint32_t seed) : SeededDraws(seed) {}
    QStringList next()
    {
        QStringList l;
        const bool bDhcp = range(0, 1) == 1;
        l << QString("AT+UWSC=0,100,%1").arg(bDhcp ? 2 : 1);
        const QString sIp = QString("192.0.2.%1").arg(range(1, 254));
        if (!bDhcp || range(0, 1) == 1)
        {
            l << "AT+UWSC=0,101," + sIp << "AT+UWSC=0,102,255.255.255.0";
        }
        const int iGateway = range(0, 2);
        l << "AT+UWSC=0,103," + (iGateway == 0   ? QString("0.0.0.0")
                                 : iGateway == 1 ? QString()
                                                 : "192.0.2.1");
        l << "AT+UWSC=0,2," + quoted(ssid());
        const int iType = range(1, 5);
        l << QString("AT+UWSC=0,5,%1").arg(iType);
        l << "AT+UWSC=0,10," + quoted(range(0, 1) == 1 ? "user " + QString::number(range(0, 9)) : QString());
        l << "AT+UWSC=0,11," + quoted(range(0, 2) == 0 ? "corp" : QString());
        l << "AT+UWSC=0,12," + quoted(range(0, 2) == 0 ? "ClientCertificate.pem" : QString());
        l << QString("AT+UWSC=0,0,%1").arg(range(0, 1)) << QString("AT+UWSC=0,15,%1").arg(range(0, 1));
        // Every key may be held; the open type's is written in hexadecimal.
        for (const int iKey : {6, 8, 9, 13})
        {
            if (range(0, 2) == 0)
            {
                const QString sKey = quoted(QString(kKey));
                l << QString("AT+UWSC=0,%1,%2")
                         .arg(iKey)
                         .arg(iKey == 6 ? QString(sKey.toUtf8().toHex()) : sKey);
            }
        }
        l << "AT+UWCL=" + channels();
        l << "AT+UNHN=" + quoted(hostname());
        static const char* const ports[] = {"1", "80", "502", "1024", "4502", "5313", "65535"};
        if (range(0, 3) == 0)
        {
            l << "AT+UDSC=0,0";
        }
        else
        {
            l << QString("AT+UDSC=0,%1,%2,%3").arg(range(1, 3)).arg(ports[range(0, 6)]).arg(range(0, 2));
        }
        l << "AT+UDDRP=0," + quoted(peer()) + QString(",%1").arg(range(0, 2));
        l << QString("AT+UWCFG=6,%1").arg(-range(15, 95)) << QString("AT+UWCFG=23,%1").arg(range(0, 1))
          << QString("AT+UWCFG=27,%1").arg(range(0, 1)) << QString("AT+UWCFG=11,%1").arg(range(0, 1));
        l << QString("AT+UDCFG=0,%1").arg(range(0, 2)) << QString("AT+UDCFG=2,%1").arg(range(0, 1))
          << QString("AT+UBTCM=%1").arg(range(0, 3)) << QString("AT+UBTDM=%1").arg(range(0, 3));
        return l;
    }

    // A text in the module's spelling.
    static QString quoted(const QString& text)
    {
        return QString::fromStdString(AtText::quote(text.toUtf8().toStdString()));
    }

private:
    QString ssid()
    {
        static const char* const pieces[] = {
            "Hall",     " ",  "  ", "7", "x", "-", "_", "\"", "\\", "caf\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC",
            "\xCE\xA9", "\t", "Net"};
        QByteArray bytes;
        const int iPieces = range(1, 8);
        for (int i = 0; i < iPieces; ++i)
        {
            const QByteArray piece(pieces[range(0, 13)]);
            if (bytes.size() + piece.size() > 32)
            {
                break;
            }
            bytes += piece;
        }
        return QString::fromUtf8(bytes.isEmpty() ? QByteArray("x") : bytes);
    }
    // Host names the page's field takes and ones it refuses (a comma, a byte past ASCII),
    // with the bytes the module escapes.
    QString hostname()
    {
        const QString sNumber = QString::number(range(0, 99));
        switch (range(0, 7))
        {
        case 0:
            return QString();
        case 1:
            return "OVK," + sNumber;
        case 2:
            return QString::fromUtf8("caf\xC3\xA9-") + sNumber;
        case 3:
            return "OVK\"" + sNumber + "\"";
        case 4:
            return "OVK\\" + sNumber;
        case 5:
            return "OVK\t" + sNumber;
        default:
            return "OVK " + sNumber;
        }
    }
    QString channels()
    {
        static const int all[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,
                                  13,  14,  36,  40,  44,  48,  52,  56,  60,  64,  100, 104,
                                  108, 112, 116, 132, 136, 140, 149, 153, 157, 161, 165};
        QStringList picked;
        const int iCount = range(1, 8);
        for (int i = 0; i < iCount; ++i)
        {
            const QString s = QString::number(all[range(0, 34)]);
            if (!picked.contains(s))
            {
                picked << s;
            }
        }
        return picked.join(',');
    }
    QString peer()
    {
        const QString sHost =
            range(0, 1) == 0 ? QString("192.0.2.%1").arg(range(1, 254)) : QString("controller-1");
        const QString sUrl = QString(range(0, 3) == 0 ? "udp" : "tcp") + "://" + sHost + ":" +
                             QString::number(range(0, 1) == 0 ? 4502 : range(1, 65535));
        switch (range(0, 6))
        {
        case 0:
            return QString();
        case 1:
            return sUrl;
        case 2:
            return sUrl + "/";
        case 3:
            return sUrl + "/?flags=3&keepAlive=5000+1000+5";
        case 4:
            // The bytes the module escapes: a backslash, a quote, a control byte.
            return sUrl + "/?tag=a\\b\"c" + (range(0, 1) == 0 ? "" : "\x01");
        default:
            return sUrl + "/?flush_tx=1&keepAlive=5000+1000+5";
        }
    }
};

AskedRow askedRow(std::uint32_t seed, int iRow)
{
    AskedLineGenerator lines(seed);
    std::mt19937 random(seed * 6421u + std::uint32_t(iRow));
    AskedRow row;
    for (int i = 0; i <= iRow; ++i)
    {
        row.lines = lines.next();
    }
    row.store = storeOfLines(row.lines);
    row.job = AskedJob(iRow % kAskedJobs);
    row.edit = Edit(random() % kEdits);
    row.iPick = int(random() % 1000);
    return row;
}

constexpr int kAskedEdges = 23;
// The hand edges: each module state the report names, written with no edit.
AskedRow askedEdge(int i)
{
    static const char* const s_client[] = {"AT+UWSC=0,100,2", "AT+UWSC=0,2,\"Hall4\"", "AT+UWSC=0,5,2",
                                           "AT+UWSC=0,8,\"secret-key-1\"",
                                           "AT+UDDRP=0,\"tcp://192.0.2.7:4502\",2"};
    static const char* const s_server[] = {
        "AT+UWSC=0,100,1", "AT+UWSC=0,101,192.0.2.60", "AT+UWSC=0,102,255.255.255.0", "AT+UWSC=0,2,\"Hall4\"",
        "AT+UWSC=0,5,2",   "AT+UDSC=0,1,4502,1"};
    const struct
    {
        bool bServer;
        AskedJob job;
        const char* line;
    } edges[] = {
        {false, AskedJob::WriteAsRead, "AT+UWCL=1,2,3,4,5,6,7,8,9,10,11,12,13"},
        {false, AskedJob::WriteAsRead, "AT+UWCL=52"},
        {false, AskedJob::WriteAsRead, "AT+UWCL=100"},
        {false, AskedJob::WriteAsRead, "AT+UWCL=1,6,11,14"},
        {false, AskedJob::WriteAsRead, "AT+UWCL=11,6,1"},
        {false, AskedJob::ExportThenLoad, "AT+UWCL=11,6,1"},
        {true, AskedJob::WriteAsRead, "AT+UDSC=0,1,4502,0"},
        {true, AskedJob::WriteAsRead, "AT+UDSC=0,2,5313,0"},
        {true, AskedJob::ExportThenLoad, "AT+UDSC=0,2,5313,0"},
        {false, AskedJob::WriteAsRead, "AT+UWSC=0,2,\"Hall\\097\""},
        {false, AskedJob::WriteAsRead, "AT+UWSC=0,2,\"caf\xC3\xA9 \\22\\5C  7 \""},
        {false, AskedJob::ExportThenLoad, "AT+UWSC=0,2,\"caf\xC3\xA9 \\22\\5C  7 \""},
        {false, AskedJob::ImportThenWrite, "AT+UWSC=0,2,\"Hall  7 \""},
        {false, AskedJob::WriteAsRead, "AT+UDDRP=0,\"tcp://192.0.2.7:4502/\",2"},
        {false, AskedJob::ExportThenLoad, "AT+UDDRP=0,\"tcp://192.0.2.7:4502/\",2"},
        {false, AskedJob::WriteAsRead, "AT+UDDRP=0,\"udp://192.0.2.7:4502\",0"},
        {false, AskedJob::WriteAsRead, "AT+UDDRP=0,\"tcp://192.0.2.7:4502/?flush_tx=1\",1"},
        {true, AskedJob::WriteAsRead, "AT+UDDRP=0,\"tcp://192.0.2.7:4502/\",1"},
        // A byte that is no UTF-8: the page cannot show it, the Write is refused.
        {false, AskedJob::WriteAsRead, "AT+UWSC=0,2,\"Hall\\C3\""},
        // A peer and a host name holding the bytes the module escapes; a host name the page's
        // field refuses (a comma) goes back as read.
        {false, AskedJob::WriteAsRead, "AT+UDDRP=0,\"tcp://192.0.2.7:4502/?tag=a\\5Cb\\22c\",2"},
        {true, AskedJob::WriteAsRead, "AT+UDDRP=0,\"tcp://192.0.2.7:4502/?tag=a\\5Cb\\22c\",1"},
        {false, AskedJob::WriteAsRead, "AT+UNHN=\"OVK\\22\\5C,7\""},
        // A control byte in the held peer, which goes back in the module's spelling.
        {false, AskedJob::WriteAsRead, "AT+UDDRP=0,\"tcp://192.0.2.7:4502/?tag=a\\01b\",2"},
    };
    const auto& e = edges[i];
    AskedRow row;
    for (const char* line : e.bServer ? QList<const char*>(std::begin(s_server), std::end(s_server))
                                      : QList<const char*>(std::begin(s_client), std::end(s_client)))
    {
        row.lines << QString::fromUtf8(line);
    }
    row.lines << QString::fromUtf8(e.line);
    row.store = storeOfLines(row.lines);
    row.job = e.job;
    return row;
}
constexpr std::uint32_t kAskedSeed = 20261230;
constexpr int kAskedRows = 24;

class WifiWriteAsAsked : public WifiModuleWholeState
{
protected:
    // Types `text` into `field` as a user does: the old text selected, the keys, Return.
    void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    template <class T> T* formChild(const char* name) const
    {
        T* w = page->form()->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The key of the page's type, which a typed key asks for, and its switch.
    QSet<QString> keyOfPage() const
    {
        static const std::map<int, QString> s_keys{
            {0, "UWSC.6"}, {2, "UWSC.8"}, {3, "UWSC.9"}, {4, "UWSC.9"}};
        const auto it = s_keys.find(page->form()->getSecurityType());
        return it == s_keys.end() ? QSet<QString>{"UWSC.15"} : QSet<QString>{it->second, "UWSC.15"};
    }
    // Clicks Write; true when it started a job, which ran to its end.
    bool clickedWrite()
    {
        QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
        clickWrite();
        return !started.isEmpty();
    }
    // Makes the row's edit where the page shows its field; the settings it asks for, or
    // none when the page shows no field for it.
    QSet<QString> makeEdit(const AskedRow& row, QString* pExpected, QString* pSetting)
    {
        const bool bServer = page->findChild<WirelessControl*>()->isServerMode();
        const auto shown = [&](QWidget* w) { return w->isVisibleTo(page.get()) && w->isEnabled(); };
        switch (row.edit)
        {
        case Edit::Hostname:
            typeInto(child<QLineEdit>("lEdHostname"), "edited-" + QString::number(row.iPick % 10));
            *pSetting = "UNHN";
            *pExpected = "\"edited-" + QString::number(row.iPick % 10) + "\"";
            return {"UNHN"};
        case Edit::Ssid:
        {
            typeInto(formChild<QLineEdit>("mylEdSsid"), "Edited " + QString::number(row.iPick % 10));
            *pSetting = "UWSC.2";
            *pExpected = "\"Edited " + QString::number(row.iPick % 10) + "\"";
            // Another network wants its key, where the page shows the key's field.
            QSet<QString> asked{"UWSC.2"};
            if (shown(formChild<QLineEdit>("mylEdPassPhrase")))
            {
                typeInto(formChild<QLineEdit>("mylEdPassPhrase"), kKey);
                asked += keyOfPage();
            }
            return asked;
        }
        case Edit::PortOrServerAddress:
            if (bServer)
            {
                typeInto(child<QLineEdit>("lEd_tcpPort"), QString::number(1024 + row.iPick));
                *pSetting = "UDSC";
                *pExpected = "1," + QString::number(1024 + row.iPick) + ",1";
                return {"UDSC"};
            }
            typeInto(child<QLineEdit>("lEd_controllerIPAddress"),
                     "192.0.2." + QString::number(1 + row.iPick % 250));
            if (child<QLineEdit>("lEd_tcpPort")->text().isEmpty())
            {
                typeInto(child<QLineEdit>("lEd_tcpPort"), "4502");
            }
            return {"UDDRP"};
        case Edit::Address:
            if (!shown(child<QLineEdit>("lEd_toolIPAddress")))
            {
                return {};
            }
            typeInto(child<QLineEdit>("lEd_toolIPAddress"),
                     "192.0.2." + QString::number(1 + row.iPick % 250));
            *pSetting = "UWSC.101";
            *pExpected = "192.0.2." + QString::number(1 + row.iPick % 250);
            return {"UWSC.101"};
        case Edit::SecurityTypeWithKey:
        {
            // Another type among those a key is typed for, and its key.
            auto* types = formChild<QComboBox>("mycBxAuthentificationMode");
            const int iNow = page->form()->getSecurityType();
            const int iType = iNow == 2 ? 4 : 2;
            types->setCurrentIndex(types->findData(iType));
            typeInto(formChild<QLineEdit>("mylEdPassPhrase"), kKey);
            *pSetting = "UWSC.5";
            *pExpected = iType == 2 ? "2" : "4";
            // A change of the names' type shows them empty: the names go as shown.
            return {"UWSC.5", iType == 2 ? "UWSC.8" : "UWSC.9", "UWSC.10", "UWSC.11", "UWSC.15"};
        }
        case Edit::Key:
        {
            auto* key = formChild<QLineEdit>("mylEdPassPhrase");
            if (!shown(key))
            {
                return {};
            }
            typeInto(key, kKey);
            return keyOfPage();
        }
        case Edit::BlockAck:
        case Edit::QualityOfService:
        {
            const bool bAck = row.edit == Edit::BlockAck;
            auto* box = formChild<QCheckBox>(bAck ? "chBxBlockAck" : "chBxQualityOfService");
            if (!shown(box))
            {
                return {};
            }
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            *pSetting = bAck ? "UWCFG.23" : "UWCFG.27";
            *pExpected = box->isChecked() ? "1" : "0";
            return {*pSetting};
        }
        case Edit::Gateway:
        case Edit::Mask:
        {
            const bool bGateway = row.edit == Edit::Gateway;
            auto* field = child<QLineEdit>(bGateway ? "lEd_gateway" : "lEd_subnetMask");
            if (!shown(field))
            {
                return {};
            }
            *pExpected = bGateway ? "192.0.2.254" : "255.255.0.0";
            typeInto(field, *pExpected);
            *pSetting = bGateway ? "UWSC.103" : "UWSC.102";
            return {*pSetting};
        }
        case Edit::UserName:
        case Edit::DomainName:
        {
            const bool bUser = row.edit == Edit::UserName;
            auto* field = formChild<QLineEdit>(bUser ? "mylEdWifiUsername" : "mylEdWifiDomainName");
            if (!shown(field))
            {
                return {};
            }
            const QString sText = (bUser ? "user-" : "dom-") + QString::number(row.iPick % 10);
            typeInto(field, sText);
            *pSetting = bUser ? "UWSC.10" : "UWSC.11";
            *pExpected = "\"" + sText + "\"";
            return {*pSetting};
        }
        case Edit::Channels:
        {
            // A band switched: its channels go or come.
            auto* band24 = formChild<QCheckBox>("chBx24GHz");
            auto* band5 = formChild<QCheckBox>("chBx5GHz");
            QCheckBox* box = band24->isChecked() && band5->isChecked() ? band5
                             : band24->isChecked()                     ? band5
                                                                       : band24;
            if (!shown(box))
            {
                return {};
            }
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            return {"UWCL"};
        }
        case Edit::RoamingThreshold:
        {
            auto* spin = formChild<QSpinBox>("spBxRoamingThreshold");
            if (!shown(spin))
            {
                return {};
            }
            const int iValue = -20 - row.iPick % 60;
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(iValue));
            QTest::keyClick(spin, Qt::Key_Return);
            *pSetting = "UWCFG.6";
            *pExpected = QString::number(iValue);
            return {"UWCFG.6"};
        }
        }
        return {};
    }

    // Exports the page as exportPage() does; false when the export saved nothing (a text
    // with a control byte is refused), which the status then says.
    bool exported()
    {
        if (!exportedPage())
        {
            EXPECT_TRUE(status().startsWith("Export error : control character in")) << status().toStdString();
            EXPECT_FALSE(QFile::exists(file()));
            return false;
        }
        return true;
    }

    // What a job did, for the rule on the store.
    struct AskedJobRun
    {
        QSet<QString> asked;
        QString sSetting;
        QString sExpected;
        QString sFile;
        int iSentBefore = 0;
        bool bStarted = false;
    };
    static std::string sorted(const QSet<QString>& settings)
    {
        QStringList list = settings.values();
        list.sort();
        return list.join(',').toStdString();
    }
    // The edits of one field that ask for its one setting.
    static bool fieldByField(Edit edit)
    {
        return edit == Edit::Hostname || edit == Edit::Address || edit == Edit::Gateway ||
               edit == Edit::Mask || edit == Edit::UserName || edit == Edit::DomainName ||
               edit == Edit::Channels || edit == Edit::RoamingThreshold;
    }
    // The row's job on the page as read.
    AskedJobRun runAskedJob(const AskedRow& row)
    {
        AskedJobRun run;
        QSet<QString>& asked = run.asked;
        QString& sSetting = run.sSetting;
        QString& sExpected = run.sExpected;
        QString& sFile = run.sFile;
        int& iSentBefore = run.iSentBefore;
        bool& bStarted = run.bStarted;
        iSentBefore = sent();
        switch (row.job)
        {
        case AskedJob::WriteAsRead:
            // Nothing typed asks for nothing.
            EXPECT_EQ(sorted(page->askedSettings()), "");
            bStarted = clickedWrite();
            break;
        case AskedJob::WriteAfterAnEdit:
        case AskedJob::EditThenTwoWrites:
            asked = makeEdit(row, &sExpected, &sSetting);
            if (fieldByField(row.edit) && !asked.isEmpty())
            {
                // The page asks for the one setting the field shows, no other.
                EXPECT_EQ(sorted(page->askedSettings()), sorted(asked)) << "edit " << int(row.edit);
            }
            iSentBefore = sent();
            bStarted = clickedWrite();
            if (row.job == AskedJob::EditThenTwoWrites && bStarted)
            {
                // The second asks for nothing more: the page shows what the module holds.
                bStarted = WirelessWidget::isOkText(status()) && clickedWrite();
            }
            break;
        case AskedJob::ImportThenWrite:
            if (exported())
            {
                sFile = fileText();
                importFile();
                iSentBefore = sent();
                bStarted = clickedWrite();
            }
            break;
        case AskedJob::ExportThenLoad:
            // The key typed where the page shows its field: a file without it would erase it.
            if (formChild<QLineEdit>("mylEdPassPhrase")->isVisibleTo(page.get()))
            {
                typeInto(formChild<QLineEdit>("mylEdPassPhrase"), kKey);
                asked += keyOfPage();
            }
            if (exported())
            {
                sFile = fileText();
                iSentBefore = sent();
                bStarted = loadFile();
                // The user's yes to the load's question lets the file erase what it names.
                asked += settingsTheLoadsQuestionNames(sAsked);
            }
            break;
        }
        return run;
    }

    void runAsked(const AskedRow& row)
    {
        SCOPED_TRACE(row.describe());
        ASSERT_NO_FATAL_FAILURE(openOnStore(row.store));
        const std::map<QString, QString> before = storeOf(*radio, true);
        const AskedJobRun run = runAskedJob(row);
        const QSet<QString>& asked = run.asked;
        const QString& sSetting = run.sSetting;
        const QString& sExpected = run.sExpected;
        const QString& sFile = run.sFile;
        const int iSentBefore = run.iSentBefore;
        const bool bStarted = run.bStarted;
        ASSERT_FALSE(HasFatalFailure());
        SCOPED_TRACE("status: " + status().toStdString() + "\nfile:\n" + sFile.toStdString());
        const std::map<QString, QString> after = storeOf(*radio, true);
        const QSet<QString> fixed = jobStepSettings();
        // Listed exception, for a load only: its reset erases the keys of the types the
        // module does not end with, which join no network and no Read gives back.
        const auto type = after.find("UWSC.5");
        static const std::map<QString, QString> s_keyOfType{
            {"1", "UWSC.6"}, {"2", "UWSC.8"}, {"3", "UWSC.9"}, {"4", "UWSC.9"}, {"5", "UWSC.13"}};
        const QString sKeyInUse = type == after.end() ? QString() : s_keyOfType.at(type->second);
        const bool bLoad = row.job == AskedJob::ExportThenLoad;
        EXPECT_EQ(
            differences(before, after,
                        [&](const QString& setting)
                        {
                            const bool bUnusedKey =
                                bLoad &&
                                QStringList({"UWSC.6", "UWSC.8", "UWSC.9", "UWSC.13"}).contains(setting) &&
                                setting != sKeyInUse;
                            return !asked.contains(setting) && !fixed.contains(setting) && !bUnusedKey;
                        }),
            "")
            << "sent " << sent() - iSentBefore << " lines";
        const bool bOk = bStarted && WirelessWidget::isOkText(status());
        if (sent() == iSentBefore)
        {
            EXPECT_FALSE(bOk);
        }
        if (!bOk && (row.job == AskedJob::WriteAsRead || row.job == AskedJob::WriteAfterAnEdit ||
                     row.job == AskedJob::ImportThenWrite))
        {
            // A Write the module would stop part way is refused before its first line.
            EXPECT_EQ(sent(), iSentBefore) << "a Write that failed part way: " << status().toStdString();
        }
        if (bOk && !sSetting.isEmpty())
        {
            // What the user changed, the module holds.
            EXPECT_EQ(after.count(sSetting) ? after.at(sSetting).toLatin1().toStdString()
                                            : std::string("(none)"),
                      sExpected.toUtf8().toStdString());
        }
        if (plainModule(row) && row.job != AskedJob::ExportThenLoad)
        {
            // A module the page shows whole takes a Write as read, and the user's edit.
            EXPECT_TRUE(bOk) << status().toStdString();
        }
    }

    // A module whose every setting the page shows or keeps: a network name of UTF-8
    // without a control byte, a key type a Write sends without a certificate, a server when the
    // tool is one.
    static bool plainModule(const AskedRow& row)
    {
        const auto at = [&row](const char* key)
        {
            const auto it = row.store.find(key);
            return it == row.store.end() ? std::string() : it->second;
        };
        const bool bServer = at("UWSC.100") == "1";
        const QByteArray ssid = QByteArray::fromStdString(at("UWSC.2"));
        // A control byte (escaped \0x, \1x or \7F) the host name's field cannot carry.
        const auto control = [&at](const char* key)
        {
            const std::string v = at(key);
            return v.find("\\0") != std::string::npos || v.find("\\1") != std::string::npos ||
                   v.find("\\7F") != std::string::npos;
        };
        return QString::fromUtf8(ssid).toUtf8() == ssid && at("UWSC.2").find('\\') == std::string::npos &&
               at("UWSC.2").find('"', 1) == at("UWSC.2").size() - 1 && at("UWSC.5") != "5" &&
               (!bServer || at("UDSC") != "0") && (bServer || at("UDDRP").compare(0, 3, "\"\",") != 0) &&
               !control("UNHN") && row.edit != Edit::SecurityTypeWithKey;
    }
};
} // namespace

// Hand edges first (negative rows), then module states drawn from the seeds; each job is
// judged on every setting the module stores.
TEST_P(WifiWriteAsAsked, AJobChangesOnlyWhatTheUserChangedAndTheFixedLines)
{
    const int iRow = GetParam();
    if (iRow < 0)
    {
        ASSERT_NO_FATAL_FAILURE(runAsked(askedEdge(-iRow - 1)));
        return;
    }
    for (const std::uint32_t seed : tableSeeds(kAskedSeed))
    {
        ASSERT_NO_FATAL_FAILURE(runAsked(askedRow(seed, iRow)));
    }
}

INSTANTIATE_TEST_SUITE_P(Row, WifiWriteAsAsked, ::testing::Range(-kAskedEdges, kAskedRows), rowName);

namespace
{
// The ODIN firmware the simulated module knows, one of each command set: what a newer one
// takes that an older does not (the performance settings and quality of service after
// 7.2.0-18, block ack after 7.0.2-14, the server's specific settings from 7, world mode
// from 5).
const char* const kFirmwares[] = {"7.2.0-19", "7.2.0-18", "7.0.2-15", "7.0.2-14",
                                  "7.0.0-11", "6.0.1-2",  "4.1.0-3"};
constexpr int kFirmwareCount = 7;

// One docked tool of a fleet: its module's firmware and settings, and the user's job.
struct FleetModule
{
    const char* firmware = kFirmwares[0];
    AskedRow row;
};

// What one tool's Read and job left: the page, the status and the module's store.
struct FleetStep
{
    std::string sRead;
    QStringList readShown;
    std::string sJob;
    QStringList jobShown;
    std::string sAsked;
    std::map<QString, QString> store;

    bool operator==(const FleetStep& o) const
    {
        return sRead == o.sRead && readShown == o.readShown && sJob == o.sJob && jobShown == o.jobShown &&
               sAsked == o.sAsked && store == o.store;
    }
    std::string describe() const
    {
        std::string s = "read: " + sRead + "\n  " + readShown.join("\n  ").toStdString() + "\njob: " + sJob +
                        "\n  " + jobShown.join("\n  ").toStdString() + "\nasked: " + sAsked + "\nstore:";
        for (const auto& e : store)
        {
            s += " " + e.first.toStdString() + "=" + e.second.toStdString();
        }
        return s;
    }
};

// Two tools drawn from a fixed seed: each module's settings from the asked table's lines,
// its firmware from every one the module knows, its job from those a user makes.
std::vector<FleetModule> fleetRow(std::uint32_t seed, int iRow)
{
    AskedLineGenerator lines(seed * 31u + 7u);
    std::mt19937 random(seed * 7919u + std::uint32_t(iRow));
    std::vector<FleetModule> fleet;
    for (int i = 0; i <= iRow * 2 + 1; ++i)
    {
        const QStringList drawn = lines.next();
        if (i < iRow * 2)
        {
            continue;
        }
        FleetModule m;
        m.firmware = kFirmwares[random() % kFirmwareCount];
        m.row.lines = drawn;
        m.row.store = storeOfLines(drawn, m.firmware);
        static const AskedJob jobs[] = {AskedJob::WriteAsRead, AskedJob::WriteAfterAnEdit,
                                        AskedJob::ExportThenLoad, AskedJob::ImportThenWrite};
        m.row.job = jobs[random() % 4];
        m.row.edit = Edit(random() % kEdits);
        m.row.iPick = int(random() % 1000);
        fleet.push_back(m);
    }
    return fleet;
}

// The report's fleet, a plain client module each: each older module after a newer one and
// back; then a Write and a Load of each kind of firmware after another.
std::vector<FleetModule> fleetEdge(int i)
{
    using Tool = std::pair<const char*, AskedJob>;
    static const std::vector<std::vector<Tool>> s_edges{
        {{"7.2.0-19", AskedJob::WriteAsRead}, {"6.0.1-2", AskedJob::WriteAsRead}},
        {{"6.0.1-2", AskedJob::WriteAsRead}, {"7.2.0-19", AskedJob::WriteAsRead}},
        {{"7.2.0-19", AskedJob::WriteAsRead}, {"7.2.0-18", AskedJob::WriteAsRead}},
        {{"7.2.0-18", AskedJob::WriteAsRead}, {"7.0.2-15", AskedJob::WriteAsRead}},
        {{"7.0.2-15", AskedJob::WriteAsRead}, {"7.0.0-11", AskedJob::WriteAsRead}},
        {{"7.2.0-19", AskedJob::ExportThenLoad}, {"7.0.2-14", AskedJob::ExportThenLoad}},
        {{"7.0.2-14", AskedJob::ExportThenLoad}, {"4.1.0-3", AskedJob::ExportThenLoad}},
        {{"4.1.0-3", AskedJob::WriteAsRead}, {"7.0.2-15", AskedJob::ExportThenLoad}},
        {{"7.0.2-15", AskedJob::ExportThenLoad}, {"7.2.0-19", AskedJob::ImportThenWrite}},
    };
    const QStringList client{"AT+UWSC=0,100,2",
                             "AT+UWSC=0,2,\"Hall4\"",
                             "AT+UWSC=0,5,2",
                             "AT+UWSC=0,8,\"secret-key-1\"",
                             "AT+UDDRP=0,\"tcp://192.0.2.7:4502\",2",
                             "AT+UWCFG=23,0",
                             "AT+UWCFG=27,0"};
    std::vector<FleetModule> fleet;
    for (const auto& module : s_edges.at(i))
    {
        FleetModule m;
        m.firmware = module.first;
        m.row.lines = client;
        m.row.store = storeOfLines(client, m.firmware);
        m.row.job = module.second;
        fleet.push_back(m);
    }
    return fleet;
}
constexpr int kFleetEdges = 9;
constexpr std::uint32_t kFleetSeed = 20261231;
constexpr int kFleetRows = 24;

// Several tools docked in turn under one program (its one command set, its one page): each
// tool's Read and job give what they give in a program started for that tool alone.
class WifiFleet : public WifiWriteAsAsked
{
protected:
    // The tool docked on the page's line: read, then its job.
    FleetStep step(const FleetModule& m)
    {
        FleetStep s;
        sAsked.clear();
        page->SetPortName(radio->device());
        if (!runJob("pBtn_readWifiParam"))
        {
            s.sRead = "(the Read did not end) " + status().toStdString();
            return s;
        }
        s.sRead = status().toStdString();
        s.readShown = shownFields() << "version = " + child<QLineEdit>("lEd_versionWifiBoard")->text();
        const AskedJobRun run = runAskedJob(m.row);
        s.sJob = (run.bStarted ? "" : "(no job) ") + status().toStdString();
        s.jobShown = shownFields();
        s.sAsked = sAsked.toStdString();
        s.store = storeOf(*radio, true);
        return s;
    }

    // bPlain: each module one the page shows whole, whose every job goes through.
    void runFleet(const std::vector<FleetModule>& fleet, bool bPlain = false)
    {
        std::string sTrace = "fleet:";
        for (const FleetModule& m : fleet)
        {
            sTrace += std::string("\n  ") + m.firmware + ": " + m.row.describe();
        }
        SCOPED_TRACE(sTrace);
        // In one program, tool after tool.
        std::vector<FleetStep> inFleet;
        for (const FleetModule& m : fleet)
        {
            radio = startRadio(m.row.store, ODIN, m.firmware);
            ASSERT_NE(radio, nullptr);
            if (!page)
            {
                page = makePage(ODIN, radio->device());
                QApplication::setActiveWindow(page.get());
            }
            inFleet.push_back(step(m));
            ASSERT_FALSE(HasFatalFailure());
        }
        // Each tool alone in a program of its own (the first one's program was one).
        for (size_t i = 1; i < fleet.size(); ++i)
        {
            JobsOfEachKind alone;
            alone.setTimeScale(kJobDelayScale);
            WifiJobProvider::setInstance(&alone);
            page.reset();
            radio = startRadio(fleet[i].row.store, ODIN, fleet[i].firmware);
            ASSERT_NE(radio, nullptr);
            page = makePage(ODIN, radio->device());
            QApplication::setActiveWindow(page.get());
            const FleetStep fresh = step(fleet[i]);
            page.reset();
            WifiJobProvider::setInstance(&provider);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(inFleet[i] == fresh)
                << "tool " << i + 1 << " (" << fleet[i].firmware << ") in the fleet:\n"
                << inFleet[i].describe() << "\nalone:\n"
                << fresh.describe();
        }
        for (size_t i = 0; i < fleet.size(); ++i)
        {
            EXPECT_EQ(inFleet[i].sRead, "OK") << fleet[i].firmware;
            if (bPlain)
            {
                EXPECT_EQ(inFleet[i].sJob, "OK") << fleet[i].firmware;
            }
        }
    }
};
} // namespace

// Hand edges first (negative rows), then fleets drawn from the seeds.
TEST_P(WifiFleet, EachToolsJobsGiveWhatTheyGiveInAProgramOfItsOwn)
{
    const int iRow = GetParam();
    if (iRow < 0)
    {
        ASSERT_NO_FATAL_FAILURE(runFleet(fleetEdge(-iRow - 1), true));
        return;
    }
    for (const std::uint32_t seed : tableSeeds(kFleetSeed))
    {
        ASSERT_NO_FATAL_FAILURE(runFleet(fleetRow(seed, iRow)));
    }
}

INSTANTIATE_TEST_SUITE_P(Fleet, WifiFleet, ::testing::Range(-kFleetEdges, kFleetRows), rowName);

namespace
{
class WifiFileForAFleet : public WifiLoadFromFile, public ::testing::WithParamInterface<int>
{
};

std::string firmwareName(const ::testing::TestParamInfo<int>& info)
{
    return "firmware" +
           QString::fromLatin1(kFirmwares[info.param]).replace('.', '_').replace('-', '_').toStdString();
}

// The lines of `text` that a module of `firmware` refuses, as its own command set judges
// each (on the module's defaults), in file order.
QStringList linesTheFirmwareRefuses(const QString& text, const char* firmware)
{
    QStringList refused;
    for (QString line : text.split('\n'))
    {
        line.remove('\r');
        if (!line.startsWith("AT"))
        {
            continue;
        }
        RadioStore store;
        std::string error;
        EXPECT_TRUE(store.open("odin", OdinCommands::defaults(), std::string(), error)) << error;
        OdinCommands module(store, firmware);
        if (module.command(line.mid(2).toStdString()).end == RadioCommands::Result::End::Error)
        {
            refused << line;
        }
    }
    return refused;
}
} // namespace

// One file made on the newest module, loaded on a tool of each firmware in the same program:
// the lines its firmware does not take are named before the first line goes out and the
// module keeps all it held; without them the file loads.
TEST_P(WifiFileForAFleet, LinesTheModulesFirmwareLacksAreNamedBeforeTheFirstLine)
{
    const char* firmware = kFirmwares[GetParam()];
    ModuleState s;
    s.bTyped = true;
    ASSERT_NO_FATAL_FAILURE(openOnStore(storeEntries(s), ODIN, true, kFirmwares[0]));
    ASSERT_NO_FATAL_FAILURE(typeKey(kKey));
    ASSERT_NO_FATAL_FAILURE(exportPage());
    const QString sFleetFile = fileText();
    // The next tool, docked on the same page.
    radio = startRadio(storeEntries(s), ODIN, firmware);
    ASSERT_NE(radio, nullptr);
    page->SetPortName(radio->device());
    ASSERT_TRUE(runJob("pBtn_readWifiParam"));
    ASSERT_EQ(status().toStdString(), "OK");
    const std::map<QString, QString> before = storeOf(*radio);
    const QStringList lacked = linesTheFirmwareRefuses(sFleetFile, firmware);
    const int iSent = sent();
    if (!lacked.isEmpty())
    {
        EXPECT_FALSE(loadFile());
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(status().toStdString(),
                  (QString("DCT_MOT_WIFI_FILE_LINES_FIRMWARE_%1_LACKS: ").arg(firmware) + lacked.join(", "))
                      .toStdString());
        EXPECT_EQ(sent(), iSent);
        EXPECT_EQ(differences(before, storeOf(*radio)), "");
        // The user leaves them out.
        QString sText = sFleetFile;
        for (const QString& line : lacked)
        {
            sText.remove(line + "\r\n");
        }
        writeFile(sText);
    }
    ASSERT_TRUE(loadFile()) << status().toStdString();
    EXPECT_EQ(status().toStdString(), "OK");
    EXPECT_EQ(child<QLineEdit>("lEd_versionWifiBoard")->text().toStdString(), firmware);
}

INSTANTIATE_TEST_SUITE_P(Fleet, WifiFileForAFleet, ::testing::Range(0, kFirmwareCount), firmwareName);

namespace
{
// A setting's lines at each end of the range the module takes, and one past each end.
struct BoundRow
{
    const char* name;
    QStringList at;
    QStringList past;
};

// A quoted text of the module's spelling, `bytes` long once read.
QString textOf(int iBytes, const QString& unit = "x", int iUnitBytes = 1)
{
    QString s;
    int i = 0;
    for (; i + iUnitBytes <= iBytes; i += iUnitBytes)
    {
        s += unit;
    }
    return "\"" + s + QString(iBytes - i, 'y') + "\"";
}

const std::vector<BoundRow>& boundRows()
{
    // Multi-byte characters and escapes count as the bytes the module reads.
    const QString sJapanese = QString::fromUtf8("\xE6\x97\xA5");
    const QString sEscape = "\\5C";
    const QString sUrl = "tcp://192.0.2.7:4502/?";
    const auto url = [&](int iBytes) { return "\"" + sUrl + QString(iBytes - sUrl.size(), 'k') + "\""; };
    // 78 characters of three bytes after the 22 of the address: 256 bytes.
    const QString sWideUrl = "\"" + sUrl + QString(78, sJapanese.at(0));
    static const std::vector<BoundRow> s_rows{
        {"station switch", {"AT+UWSCA=0,1", "AT+UWSCA=0,4"}, {"AT+UWSCA=0,5", "AT+UWSCA=0,-1"}},
        {"start-up flag", {"AT+UWSC=0,0,0", "AT+UWSC=0,0,1"}, {"AT+UWSC=0,0,2", "AT+UWSC=0,0,-1"}},
        {"key switch", {"AT+UWSC=0,15,0", "AT+UWSC=0,15,1"}, {"AT+UWSC=0,15,2", "AT+UWSC=0,15,-1"}},
        {"security type", {"AT+UWSC=0,5,1", "AT+UWSC=0,5,5"}, {"AT+UWSC=0,5,0", "AT+UWSC=0,5,6"}},
        {"assignment", {"AT+UWSC=0,100,2", "AT+UWSC=0,100,1"}, {"AT+UWSC=0,100,0", "AT+UWSC=0,100,3"}},
        {"address",
         {"AT+UWSC=0,101,0.0.0.0", "AT+UWSC=0,101,255.255.255.255", "AT+UWSC=0,101,192.0.2.50"},
         {"AT+UWSC=0,101,192.0.2.256", "AT+UWSC=0,101,192.0.2", "AT+UWSC=0,101,1.2.3.4.5"}},
        {"gateway", {"AT+UWSC=0,103,", "AT+UWSC=0,103,255.255.255.255"}, {"AT+UWSC=0,103,256.0.0.0"}},
        {"network name",
         {"AT+UWSC=0,2," + textOf(1), "AT+UWSC=0,2," + textOf(32, sJapanese, 3),
          "AT+UWSC=0,2," + textOf(32, sEscape), "AT+UWSC=0,2," + textOf(32)},
         {"AT+UWSC=0,2,\"\"", "AT+UWSC=0,2," + textOf(33), "AT+UWSC=0,2," + textOf(33, sJapanese, 3),
          "AT+UWSC=0,2," + textOf(33, sEscape)}},
        {"user name",
         {"AT+UWSC=0,10,\"\"", "AT+UWSC=0,10," + textOf(64, sJapanese, 3), "AT+UWSC=0,10," + textOf(64)},
         {"AT+UWSC=0,10," + textOf(65), "AT+UWSC=0,10," + textOf(65, sEscape)}},
        {"domain",
         {"AT+UWSC=0,11,\"\"", "AT+UWSC=0,11," + textOf(64, sEscape), "AT+UWSC=0,11," + textOf(64)},
         {"AT+UWSC=0,11," + textOf(65), "AT+UWSC=0,11," + textOf(65, sJapanese, 3)}},
        {"host name",
         {"AT+UNHN=\"\"", "AT+UNHN=" + textOf(64, sJapanese, 3), "AT+UNHN=" + textOf(64)},
         {"AT+UNHN=" + textOf(65), "AT+UNHN=" + textOf(65, sEscape)}},
        // The texts no Read gives: each byte the module takes, and the first it refuses.
        {"certificate name",
         {"AT+UWSC=0,12,\"a\\1Fb\"", "AT+UWSC=0,12,\" ~\"", "AT+UWSC=0,12," + textOf(64)},
         {"AT+UWSC=0,12,\"a\x1F"
          "b\"",
          "AT+UWSC=0,12,\"a\x7F"
          "b\"",
          "AT+UWSC=0,12,\"a\\1\"", "AT+UWSC=0,12," + textOf(65)}},
        {"key",
         {"AT+UWSC=0,8,\"\"", "AT+UWSC=0,8," + textOf(64)},
         {"AT+UWSC=0,8,\"k\x1F"
          "k\"",
          "AT+UWSC=0,8," + textOf(65)}},
        {"open key",
         {"AT+UWSC=0,6,22", "AT+UWSC=0,6," + QString(132, 'a')},
         {"AT+UWSC=0,6,", "AT+UWSC=0,6," + QString(134, 'a'), "AT+UWSC=0,6,223"}},
        {"roaming threshold", {"AT+UWCFG=6,-128", "AT+UWCFG=6,0"}, {"AT+UWCFG=6,-129", "AT+UWCFG=6,1"}},
        {"world mode", {"AT+UWCFG=11,0", "AT+UWCFG=11,1"}, {"AT+UWCFG=11,2", "AT+UWCFG=11,-1"}},
        {"block ack", {"AT+UWCFG=23,0", "AT+UWCFG=23,1"}, {"AT+UWCFG=23,2"}},
        {"quality of service", {"AT+UWCFG=27,0", "AT+UWCFG=27,1"}, {"AT+UWCFG=27,2"}},
        {"radio tuning",
         {"AT+UWCFG=2007,0", "AT+UWCFG=2007,999999"},
         {"AT+UWCFG=2007,1000000", "AT+UWCFG=2007,-1"}},
        {"radio masks",
         {"AT+UWCFG=17,0x0", "AT+UWCFG=18,0xFFFFFFFF"},
         {"AT+UWCFG=17,0x100000000", "AT+UWCFG=18,0x"}},
        {"channels", {"AT+UWCL=1", "AT+UWCL=196,1"}, {"AT+UWCL=0", "AT+UWCL=197", "AT+UWCL=1,197"}},
        {"peer",
         {"AT+UDDRP=0," + url(256) + ",0", "AT+UDDRP=0," + sWideUrl + "\",1", "AT+UDDRP=0,\"\",9"},
         {"AT+UDDRP=0," + url(257) + ",2", "AT+UDDRP=0," + sWideUrl + sEscape + "\",2",
          "AT+UDDRP=0,\"\",10"}},
        {"server",
         {"AT+UDSC=0,0,65535", "AT+UDSC=0,9,1,0", "AT+UDSC=0,1,65535,9"},
         {"AT+UDSC=0,0,65536", "AT+UDSC=0,10,4502,1", "AT+UDSC=0,1,0,1", "AT+UDSC=0,1,65536,1",
          "AT+UDSC=0,1,4502,10"}},
        {"peer link",
         {"AT+UDCFG=0,0", "AT+UDCFG=104,999999", "AT+UDWS=1,0"},
         {"AT+UDCFG=2,1000000", "AT+UDWS=1,1000000"}},
        {"bluetooth", {"AT+UBTCM=0", "AT+UBTDM=3"}, {"AT+UBTCM=4", "AT+UBTDM=-1"}},
    };
    return s_rows;
}

class WifiFileBounds : public WifiFileFromElsewhere, public ::testing::WithParamInterface<int>
{
};

std::string boundName(const ::testing::TestParamInfo<int>& info)
{
    return QString::fromLatin1(boundRows().at(info.param).name)
        .replace(' ', '_')
        .replace('-', '_')
        .toStdString();
}

// Whether the simulated module's own command set takes `line` over `store`.
bool moduleTakes(const std::map<QString, QString>& store, const QString& line)
{
    RadioStore scratch;
    std::string error;
    EXPECT_TRUE(scratch.open("odin", OdinCommands::defaults(), std::string(), error)) << error;
    for (const auto& entry : store)
    {
        scratch.set(entry.first.toStdString(), entry.second.toStdString());
    }
    OdinCommands module(scratch, "7.2.0-19");
    return module.command(line.mid(2).toUtf8().toStdString()).end != RadioCommands::Result::End::Error;
}
} // namespace

// Each setting's values at each end of the range the module takes load, every one of them in
// one file; one past an end is refused before the first line, the line named (a key's by
// its command), and the module keeps all it held. The whole-file check and the module agree
// on each.
TEST_P(WifiFileBounds, ValuesAtEachEndLoadAndOnePastIsRefusedBeforeTheFirstLine)
{
    const BoundRow& row = boundRows().at(GetParam());
    const QString sBelow = "######## DO NOT REMOVE WHAT IS BELOW\n";
    const QString sHidden = QString::fromLatin1(BoardWifi::s_szHiddenCommand);
    const WifiModulePlan::State held = page->findChild<WirelessControl*>()->moduleState();
    for (const QString& line : row.past)
    {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(moduleTakes(before, line));
        EXPECT_EQ(WifiModulePlan::judge(ODIN, held, {line}, {}, true).sRefusedLine.toStdString(),
                  line.toStdString());
        QString sText = sExported;
        writeFile(sText.replace(sBelow, line + "\n" + sBelow));
        const int iSent = sent();
        EXPECT_FALSE(loadFile());
        ASSERT_FALSE(HasFatalFailure());
        // A text the page's field cannot hold is named by its field, before the module's rules.
        const QString sShown = BoardWifi::mayHoldKey(line) ? sHidden : line;
        EXPECT_TRUE(status() == "DCT_MOT_WIFI_FILE_LINE_THE_MODULE_REFUSES: " + sShown ||
                    status().startsWith("DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES: "))
            << status().toStdString();
        EXPECT_EQ(sent(), iSent);
        EXPECT_EQ(differences(before, storeOf(*radio)), "");
    }
    QString sText = sExported;
    for (const QString& line : row.at)
    {
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(moduleTakes(before, line));
        EXPECT_EQ(WifiModulePlan::judge(ODIN, held, {line}, {}, true).sRefusedLine.toStdString(), "");
        sText.replace(sBelow, line + "\n" + sBelow);
    }
    writeFile(sText);
    // What the module's own command set makes of the file's lines.
    RadioStore expected;
    std::string error;
    ASSERT_TRUE(expected.open("odin", OdinCommands::defaults(), std::string(), error)) << error;
    for (const auto& entry : before)
    {
        expected.set(entry.first.toStdString(), entry.second.toStdString());
    }
    OdinCommands module(expected, "7.2.0-19");
    for (QString line : sText.split('\n'))
    {
        line.remove('\r');
        if (line.startsWith("AT") && line != "AT+CPWROFF")
        {
            module.command(line.mid(2).toUtf8().toStdString());
        }
    }
    std::map<QString, QString> wanted;
    for (const auto& entry : expected.values())
    {
        wanted[QString::fromStdString(entry.first)] = QString::fromStdString(entry.second);
    }
    ASSERT_TRUE(loadFile()) << status().toStdString();
    EXPECT_EQ(status().toStdString(), "OK") << sText.toStdString();
    EXPECT_EQ(differences(wanted, storeOf(*radio)), "") << sText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Bound, WifiFileBounds, ::testing::Range(0, int(boundRows().size())), boundName);

namespace
{
// The jobs of the question table, each from a Read of the module.
enum class QuestionJob
{
    WriteAsRead,
    ExportWithTheKeyThenLoad,
    ExportThenLoadAnsweredWithReturn,
    ExportWithoutTheKeyThenLoad,
    EditedExportThenLoad,
};
constexpr int kQuestionJobs = 5;
// A Write's refusal that names the fields at fault.
const QString kFieldRefusal = "Error (empty, uncomplete or wrong) Wifi params: ";

const char* questionJobName(QuestionJob job)
{
    static const char* const s_names[] = {"Write as read", "export with the key typed, then Load from file",
                                          "export, then Load from file answered with Return",
                                          "export without the key, then Load from file",
                                          "export with a line dropped, then Load from file"};
    return s_names[int(job)];
}

struct QuestionRow
{
    AskedRow module;
    QuestionJob job = QuestionJob::WriteAsRead;
    int iPick = 0;
    // For the edges: the status the row ends with, the port the page shows after the
    // Read, a line the export must not hold (empty: any).
    QString sEnd;
    QString sPortShown;
    QString sFileLacks;
    std::string describe() const
    {
        std::string s = std::string(questionJobName(job)) + " over:";
        for (const auto& e : module.store)
        {
            s += " " + e.first + "=" + e.second;
        }
        return s;
    }
};

// The forms of what a module holds that the page does not type: peers named by host, of
// UDP, with an upper-case scheme or options without their slash; channel lists with a
// repeat or none; no server.
const char* const kHeldPeers[] = {"AT+UDDRP=0,\"tcp://ctrl-7.example:4502/?flags=3&keepAlive=5000+1000+5\",2",
                                  "AT+UDDRP=0,\"udp://192.0.2.7:4502\",0",
                                  "AT+UDDRP=0,\"TCP://192.0.2.7:4502\",2",
                                  "AT+UDDRP=0,\"tcp://192.0.2.7:502?flags=1\",2", "AT+UDDRP=0,\"\",2"};
const char* const kHeldChannels[] = {"AT+UWCL=1,1,6", "AT+UWCL=", "AT+UWCL=36,1,36", "AT+UWCL=11,6,1"};

// A module drawn over every setting it stores, then given some of those forms.
QuestionRow questionRow(std::uint32_t seed, int iRow)
{
    QuestionRow row;
    row.module = askedRow(seed, iRow);
    std::mt19937 random(seed * 3571u + std::uint32_t(iRow));
    const auto range = [&random](int iLow, int iHigh)
    { return std::uniform_int_distribution<int>(iLow, iHigh)(random); };
    QStringList& lines = row.module.lines;
    if (range(0, 2) > 0)
    {
        lines << kHeldPeers[range(0, 4)];
    }
    if (range(0, 2) > 0)
    {
        lines << kHeldChannels[range(0, 3)];
    }
    if (range(0, 3) == 0)
    {
        lines << "AT+UDSC=0,0";
    }
    row.module.store = storeOfLines(lines);
    row.job = QuestionJob(iRow % kQuestionJobs);
    row.iPick = range(0, 999);
    return row;
}

// What a load of `sFile` would erase, worked out with the simulated module's own command
// set over `before` with every key held: the keys it erases, the one the module ends
// using, and whether it changes a client certificate's name the module holds.
struct LoadLoss
{
    QSet<QString> erasedKeys;
    QString sKeyInUse;
    bool bCertificateLost = false;
};

LoadLoss lossOf(const std::map<std::string, std::string>& before, const QString& sFile)
{
    static const char* const s_keys[] = {"UWSC.6", "UWSC.8", "UWSC.9", "UWSC.13"};
    RadioStore store;
    std::string error;
    EXPECT_TRUE(store.open("odin", before, std::string(), error)) << error;
    for (const char* key : s_keys)
    {
        if (!store.has(key))
        {
            store.set(key, "\"may-be-held\"");
        }
    }
    OdinCommands module(store, "7.2.0-19");
    for (const QString& piece : QString(sFile).replace('\r', '\n').split('\n', Qt::SkipEmptyParts))
    {
        if (!piece.startsWith('#') && piece.startsWith("AT"))
        {
            module.command(piece.mid(2).toStdString());
        }
    }
    LoadLoss loss;
    for (const char* key : s_keys)
    {
        if (!store.has(key))
        {
            loss.erasedKeys.insert(key);
        }
    }
    static const std::map<std::string, QString> s_keyOfType{
        {"1", "UWSC.6"}, {"2", "UWSC.8"}, {"3", "UWSC.9"}, {"4", "UWSC.9"}, {"5", "UWSC.13"}};
    const auto type = s_keyOfType.find(store.get("UWSC.5"));
    loss.sKeyInUse = type == s_keyOfType.end() ? QString() : type->second;
    const auto held = before.find("UWSC.12");
    loss.bCertificateLost =
        held != before.end() && held->second != "\"\"" && store.get("UWSC.12") != held->second;
    return loss;
}

// The hand edges: the modules and files the report names.
QuestionRow questionEdge(int i)
{
    static const char* const s_client[] = {"AT+UWSC=0,100,2", "AT+UWSC=0,2,\"Hall4\"", "AT+UWSC=0,5,2",
                                           "AT+UWSC=0,8,\"secret-key-1\"",
                                           "AT+UDDRP=0,\"tcp://192.0.2.7:4502\",2"};
    static const char* const s_server[] = {"AT+UWSC=0,100,1",
                                           "AT+UWSC=0,101,192.0.2.60",
                                           "AT+UWSC=0,102,255.255.255.0",
                                           "AT+UWSC=0,2,\"Hall4\"",
                                           "AT+UWSC=0,5,2",
                                           "AT+UWSC=0,8,\"secret-key-1\"",
                                           "AT+UDSC=0,0"};
    const struct
    {
        bool bServer;
        QuestionJob job;
        const char* line;
        const char* end;
        const char* port;
    } edges[] = {
        // A module's own export with its key loads without a question.
        {false, QuestionJob::ExportWithTheKeyThenLoad, "", "OK", ""},
        {false, QuestionJob::ExportWithTheKeyThenLoad, "AT+UWSC=0,12,\"ClientCertificate.pem\"", "OK", ""},
        // Peers named by host, of UDP, with an upper-case scheme.
        {false, QuestionJob::ExportWithTheKeyThenLoad,
         "AT+UDDRP=0,\"tcp://ctrl-7.example:4502/?flags=3&keepAlive=5000+1000+5\",2", "OK", "4502"},
        {false, QuestionJob::ExportWithTheKeyThenLoad, "AT+UDDRP=0,\"udp://192.0.2.7:4502\",0", "OK", "4502"},
        {false, QuestionJob::ExportWithTheKeyThenLoad, "AT+UDDRP=0,\"TCP://192.0.2.7:4502\",2", "OK", "4502"},
        // Options without their slash are no part of the port.
        {false, QuestionJob::WriteAsRead, "AT+UDDRP=0,\"tcp://192.0.2.7:502?flags=1\",2", "OK", "502"},
        // A channel held twice goes back with its repeat.
        {false, QuestionJob::WriteAsRead, "AT+UWCL=1,1,6", "OK", ""},
        {false, QuestionJob::ExportWithTheKeyThenLoad, "AT+UWCL=1,1,6", "OK", ""},
        // No channel: Write is off and says why.
        {false, QuestionJob::WriteAsRead, "AT+UWCL=", "OK\nDCT_MOT_WIFI_NO_RADIO_BAND_WRITE_OFF", ""},
        // A static tool whose module holds no server exports none.
        {true, QuestionJob::ExportWithTheKeyThenLoad, "", "OK", ""},
        // The question answered with Return sends nothing.
        {false, QuestionJob::ExportThenLoadAnsweredWithReturn, "", "DCT_MOT_WIFI_FILE_LOAD_CANCELLED", ""},
        // Another type's key held: named beside the key in use.
        {false, QuestionJob::ExportWithoutTheKeyThenLoad, "AT+UWSC=0,9,\"secret-key-1\"", "OK", ""},
    };
    const auto& e = edges[i];
    QuestionRow row;
    for (const char* line : e.bServer ? QList<const char*>(std::begin(s_server), std::end(s_server))
                                      : QList<const char*>(std::begin(s_client), std::end(s_client)))
    {
        row.module.lines << QString::fromUtf8(line);
    }
    if (*e.line != '\0')
    {
        row.module.lines << QString::fromUtf8(e.line);
    }
    row.module.store = storeOfLines(row.module.lines);
    row.job = e.job;
    row.sEnd = e.end;
    row.sPortShown = e.port;
    if (e.bServer)
    {
        row.sFileLacks = "AT+UDSC=0,1,";
    }
    return row;
}

class WifiLoadQuestion : public WifiWriteAsAsked
{
protected:
    // The page's export without its key loaded back, the question answered Yes: the module
    // holds no `key` after it, and the page has read it again.
    void loadOwnExportErasing(const char* key)
    {
        ASSERT_NO_FATAL_FAILURE(exportPage());
        ASSERT_TRUE(loadFile(QMessageBox::Yes));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(sAsked.toStdString(), kKeysQuestion);
        ASSERT_TRUE(waitUntil(
            [&] { return page->holdsSettings() && !page->findChild<WirelessControl*>()->runningJobs(); }));
        ASSERT_EQ(status(), "OK");
        ASSERT_EQ(storeOf(*radio).count(key), 0u);
    }
    void runQuestion(const QuestionRow& row)
    {
        judgeRow(row);
        if (!HasFatalFailure() && !row.sEnd.isEmpty())
        {
            EXPECT_EQ(status().toStdString(), row.sEnd.toStdString());
        }
    }
    void judgeRow(const QuestionRow& row)
    {
        SCOPED_TRACE(row.describe());
        ASSERT_NO_FATAL_FAILURE(openOnStore(row.module.store));
        if (!row.sPortShown.isEmpty())
        {
            EXPECT_EQ(child<QLineEdit>("lEd_tcpPort")->text(), row.sPortShown);
        }
        const std::map<QString, QString> before = storeOf(*radio, true);
        const QSet<QString> fixed = jobStepSettings();
        const int iSentBefore = sent();
        if (row.job == QuestionJob::WriteAsRead)
        {
            if (!child<QToolButton>("pBtn_writeWifiParam")->isEnabled())
            {
                // Write off says why, where the user sees it.
                EXPECT_TRUE(status().contains("DCT_MOT_WIFI_NO_RADIO_BAND_WRITE_OFF"))
                    << status().toStdString();
                return;
            }
            const bool bStarted = clickedWrite();
            const std::map<QString, QString> after = storeOf(*radio, true);
            SCOPED_TRACE("status: " + status().toStdString());
            if (bStarted && WirelessWidget::isOkText(status()))
            {
                EXPECT_EQ(differences(before, after, [&](const QString& s) { return !fixed.contains(s); }),
                          "");
                return;
            }
            // Refused: nothing went out, and the reason names fields of the page.
            EXPECT_EQ(sent(), iSentBefore);
            EXPECT_EQ(differences(before, after), "");
            EXPECT_TRUE(status().startsWith(kFieldRefusal) && status().size() > kFieldRefusal.size());
            return;
        }
        QSet<QString> typed;
        // The key typed where the page shows its field, but for the loads meant to ask.
        if ((row.job == QuestionJob::ExportWithTheKeyThenLoad ||
             row.job == QuestionJob::EditedExportThenLoad) &&
            formChild<QLineEdit>("mylEdPassPhrase")->isVisibleTo(page.get()))
        {
            typeInto(formChild<QLineEdit>("mylEdPassPhrase"), kKey);
            typed = keyOfPage();
        }
        // What a Write of the page refuses: a load of its export may refuse no other field.
        QStringList writeRefuses;
        page->checkWifiParam(&writeRefuses);
        if (!exported())
        {
            return;
        }
        if (!row.sFileLacks.isEmpty())
        {
            EXPECT_FALSE(fileText().contains(row.sFileLacks)) << fileText().toStdString();
        }
        if (row.job == QuestionJob::EditedExportThenLoad)
        {
            QStringList lines = fileText().split('\n');
            QList<int> commands;
            for (int i = 0; i < lines.size(); ++i)
            {
                if (lines.at(i).startsWith("AT+") && !lines.at(i).startsWith("AT+UWSCA=0,"))
                {
                    commands << i;
                }
            }
            lines.removeAt(commands.at(row.iPick % commands.size()));
            writeFile(lines.join('\n'));
        }
        const QString sFile = fileText();
        const LoadLoss loss = lossOf(row.module.store, sFile);
        const bool bByReturn = row.job == QuestionJob::ExportThenLoadAnsweredWithReturn;
        loadFileAnswering(bByReturn ? ModalAnswerer::pressReturn(&sAsked)
                                    : ModalAnswerer::pressBox(QMessageBox::Yes, &sAsked));
        ASSERT_FALSE(HasFatalFailure());
        const std::map<QString, QString> after = storeOf(*radio, true);
        SCOPED_TRACE("file:\n" + sFile.toStdString() + "\nstatus: " + status().toStdString() +
                     "\nasked: " + sAsked.toStdString());
        const bool bRefused = sAsked.isEmpty() && sent() == iSentBefore;
        if (bRefused)
        {
            EXPECT_EQ(differences(before, after), "");
            // Refused, naming the fields a Write refuses too (a client without its peer's
            // address), or what a file with a line dropped would erase.
            const QString sFields = "DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES: ";
            if (status().startsWith(sFields))
            {
                for (const QString& sName : status().mid(sFields.size()).split(", "))
                {
                    EXPECT_TRUE(writeRefuses.contains(sName))
                        << sName.toStdString() << " not in " << writeRefuses.join(", ").toStdString();
                }
                return;
            }
            EXPECT_EQ(row.job, QuestionJob::EditedExportThenLoad);
            EXPECT_TRUE(status().startsWith("DCT_MOT_WIFI_FILE_WOULD_ERASE: "));
            return;
        }
        // The question comes exactly when the file would erase the key the module joins
        // its network with, or its client certificate's name; it names those, and beside
        // them the other types' keys the file erases.
        const bool bKeyLost = !loss.sKeyInUse.isEmpty() && loss.erasedKeys.contains(loss.sKeyInUse);
        EXPECT_EQ(!sAsked.isEmpty(), bKeyLost || loss.bCertificateLost);
        QSet<QString> expected;
        if (bKeyLost)
        {
            expected << "DCT_MOT_SECURITY_KEY";
        }
        if (loss.bCertificateLost)
        {
            expected << "DCT_MOT_WIFI_CLIENT_CERTIFICATE_NAME";
        }
        if (!expected.isEmpty() && !(loss.erasedKeys - QSet<QString>{loss.sKeyInUse}).isEmpty())
        {
            expected << "DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS";
        }
        const QString sPrefix = "DCT_MOT_WIFI_FILE_MAY_ERASE_";
        const QStringList named = sAsked.isEmpty() ? QStringList() : sAsked.mid(sPrefix.size()).split(", ");
        EXPECT_EQ(QSet<QString>(named.begin(), named.end()), expected);
        if (!sAsked.isEmpty() && bByReturn)
        {
            // Return takes the question's default: nothing goes.
            EXPECT_EQ(status(), "DCT_MOT_WIFI_FILE_LOAD_CANCELLED");
            EXPECT_EQ(sent(), iSentBefore);
            EXPECT_EQ(differences(before, after), "");
            return;
        }
        // Loaded: every setting but the fixed lines, the key typed and what the user let go
        // stays. Listed exception: where nothing is asked, the keys of the types the module
        // does not end with, which join no network, go with the reset unnamed (every module
        // read may hold one: the plain road would ask each time).
        EXPECT_TRUE(WirelessWidget::isOkText(status()));
        QSet<QString> letGo = settingsTheLoadsQuestionNames(sAsked) + typed;
        if (sAsked.isEmpty())
        {
            letGo += QSet<QString>{"UWSC.6", "UWSC.8", "UWSC.9", "UWSC.13"} - QSet<QString>{loss.sKeyInUse};
        }
        const QSet<QString> setByFile =
            row.job == QuestionJob::EditedExportThenLoad ? settingsTheFileSets(sFile) : QSet<QString>();
        EXPECT_EQ(differences(before, after,
                              [&](const QString& s)
                              { return !fixed.contains(s) && !letGo.contains(s) && !setByFile.contains(s); }),
                  "");
    }
};
constexpr int kQuestionEdges = 12;
constexpr std::uint32_t kQuestionSeed = 20261231;
constexpr int kQuestionRows = 30;
} // namespace

// Hand edges first, then module states drawn from the seeds over everything the module
// stores: a Write as read
// goes through or names a field; an own export loads, and the load asks exactly where a
// key or the client certificate's name would be lost.
TEST_P(WifiLoadQuestion, AWriteAsReadAndAnOwnExportGoThroughAndTheLoadAsksOnlyWhereSomethingIsAtStake)
{
    if (GetParam() < 0)
    {
        ASSERT_NO_FATAL_FAILURE(runQuestion(questionEdge(-GetParam() - 1)));
        return;
    }
    for (const std::uint32_t seed : tableSeeds(kQuestionSeed))
    {
        ASSERT_NO_FATAL_FAILURE(runQuestion(questionRow(seed, GetParam())));
    }
}

INSTANTIATE_TEST_SUITE_P(Row, WifiLoadQuestion, ::testing::Range(-kQuestionEdges, kQuestionRows), rowName);

// A load that erases the module's key: the page then says the key is gone, not that the
// tool keeps it, and Write waits for a new one, which it sends.
TEST_F(WifiLoadQuestion, AKeyALoadErasedIsShownGoneAndAWriteAsksForANewOne)
{
    ModuleState s;
    s.bTyped = false;
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    auto* note = formChild<QLabel>("lblSecurityKeyInfo");
    ASSERT_NO_FATAL_FAILURE(loadOwnExportErasing("UWSC.8"));
    EXPECT_TRUE(note->isVisibleTo(page.get()));
    EXPECT_EQ(note->text(), "DCT_MOT_WIFI_SECURITY_KEY_GONE");
    EXPECT_FALSE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());

    typeInto(formChild<QLineEdit>("mylEdPassPhrase"), kKey);
    ASSERT_TRUE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
    ASSERT_TRUE(clickedWrite());
    EXPECT_EQ(status(), "OK");
    EXPECT_EQ(storeOf(*radio)["UWSC.8"], quotedKey());
    EXPECT_FALSE(note->isVisibleTo(page.get()) && note->text() == "DCT_MOT_WIFI_SECURITY_KEY_GONE");
}

// The same for EAP-TLS, whose key goes with its certificate: once a load erased it, Write
// waits for a certificate.
TEST_F(WifiLoadQuestion, AnEapTlsKeyALoadErasedWantsACertificateBeforeAWrite)
{
    ModuleState s;
    s.iSecurity = 6;
    s.sUser = "user1";
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    ASSERT_TRUE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
    ASSERT_NO_FATAL_FAILURE(loadOwnExportErasing("UWSC.13"));
    EXPECT_EQ(page->form()->getSecurityType(), 6);
    EXPECT_FALSE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
}

// A file that switches the station off and never on again is refused before its first
// line, as the Read after the load would switch it on unseen.
TEST_F(WifiLoadQuestion, AFileThatLeavesTheStationOffIsRefused)
{
    ModuleState s;
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    typeInto(formChild<QLineEdit>("mylEdPassPhrase"), kKey);
    ASSERT_NO_FATAL_FAILURE(exportPage());
    QString sText = fileText();
    ASSERT_EQ(sText.count("AT+UWSCA=0,3\n"), 1) << sText.toStdString();
    writeFile(sText.remove("AT+UWSCA=0,3\n"));
    const std::map<QString, QString> before = storeOf(*radio);
    const int iSent = sent();
    EXPECT_FALSE(loadFile());
    EXPECT_EQ(status(), "DCT_MOT_WIFI_FILE_LEAVES_STATION_OFF");
    EXPECT_TRUE(sAsked.isEmpty());
    EXPECT_EQ(sent(), iSent);
    EXPECT_EQ(differences(before, storeOf(*radio)), "");
}

// An Import's channels go to the module in the file's order, as a Write keeps the held
// one's.
TEST_F(WifiLoadQuestion, AWriteAfterAnImportSendsTheFilesChannelOrder)
{
    for (const char* channels : {"36,1", "11,6,1"})
    {
        SCOPED_TRACE(channels);
        ModuleState s;
        ASSERT_NO_FATAL_FAILURE(openOnStore(
            [&]
            {
                auto e = storeEntries(s);
                e["UWCL"] = "1,6";
                return e;
            }()));
        ASSERT_NO_FATAL_FAILURE(exportPage());
        writeFile(
            fileText().replace(QRegularExpression("AT\\+UWCL=[^\\r\\n]*"), QString("AT+UWCL=") + channels));
        importFile();
        ASSERT_TRUE(clickedWrite());
        EXPECT_EQ(status(), "OK");
        EXPECT_EQ(storeOf(*radio)["UWCL"], channels);
    }
}

// PEAP with its names, Open chosen, then PEAP again with a key: the names no one typed stay
// the module's, and after the "OK" the page shows them.
TEST_F(WifiLoadQuestion, NamesNoOneTypedStayTheModulesAfterAChangeOfTypeAndBack)
{
    ModuleState s;
    s.iSecurity = 4;
    s.sUser = "alice";
    ASSERT_NO_FATAL_FAILURE(openOnStore(
        [&]
        {
            auto e = storeEntries(s);
            e["UWSC.11"] = "\"corp\"";
            return e;
        }()));
    auto* types = formChild<QComboBox>("mycBxAuthentificationMode");
    types->setCurrentIndex(types->findData(0));
    types->setCurrentIndex(types->findData(4));
    typeInto(formChild<QLineEdit>("mylEdPassPhrase"), kKey);
    ASSERT_TRUE(clickedWrite());
    ASSERT_EQ(status(), "OK");
    std::map<QString, QString> store = storeOf(*radio);
    EXPECT_EQ("\"" + page->form()->getWifiUserName() + "\"", store["UWSC.10"]);
    EXPECT_EQ("\"" + page->form()->getWifiDomainName() + "\"", store["UWSC.11"]);
    // No one typed them: the module keeps its own.
    EXPECT_EQ(store["UWSC.10"], "\"alice\"");
    EXPECT_EQ(store["UWSC.11"], "\"corp\"");
}
