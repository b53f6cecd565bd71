// Load from file over the simulated module: the file leaves the module holding every
// setting it held that the file does not set, or it is refused before any AT line goes
// out, naming the settings; after a load the page shows what the module holds.

#include "ModalAnswerer.h"
#include "PageOverModule.h"
#include "TableSeeds.h"
#include "WiFiWdg.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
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
    bool keyed() const { return iSecurity != 0; }
    // The key goes into the file only when the user typed it; a keyed type without it
    // cannot be given back.
    bool refusedForKey() const { return keyed() && !bTyped; }
    bool refusedForPeer() const { return bDhcp && !bPeer; }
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

// The store's text as name to value, the "module=" line aside.
std::map<QString, QString> storeOf(const SimulatedRadio& sim)
{
    std::map<QString, QString> values;
    QFile file(sim.path("tool.txt.radio"));
    if (!file.open(QIODevice::ReadOnly))
    {
        return values;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
    {
        const int iEquals = line.indexOf('=');
        if (iEquals > 0 && line.left(iEquals) != "module")
        {
            values[line.left(iEquals)] = line.mid(iEquals + 1);
        }
    }
    return values;
}

std::string differences(const std::map<QString, QString>& before, const std::map<QString, QString>& after)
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
        if (sBefore != sAfter)
        {
            lines << entry.first + ": " + sBefore + " -> " + sAfter;
        }
    }
    return lines.join('\n').toStdString();
}

class WifiLoadFromFile : public WifiPageOverModule
{
protected:
    // The simulator's module holding `state`, the page on it, read once.
    void openOn(const ModuleState& state)
    {
        page.reset();
        radio = std::make_unique<SimulatedRadio>();
        QFile store(radio->path("tool.txt.radio"));
        ASSERT_TRUE(store.open(QIODevice::WriteOnly));
        store.write("module=odin\n");
        for (const auto& entry : storeEntries(state))
        {
            store.write(QByteArray::fromStdString(entry.first + "=" + entry.second + "\n"));
        }
        store.close();
        ASSERT_TRUE(radio->start("odin"));
        page = makePage(ODIN, radio->device());
        QApplication::setActiveWindow(page.get());
        ASSERT_TRUE(runJob("pBtn_readWifiParam"));
        ASSERT_EQ(status().toStdString(), "OK");
    }
    int sent() const { return radio->logCount("radio: AT command"); }
    QString file() const { return dir.filePath("wifi_config.txt"); }
    // Exports the page into file(), the key typed twice when the page holds one.
    void exportPage()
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
        ASSERT_TRUE(answer.done());
    }
    // Clicks Load from file on file(); true when it started a job, which ran to its end and
    // so did the Read after it. A file dialog that did not come is a fatal failure.
    bool loadFile()
    {
        QSignalSpy started(page.get(), SIGNAL(sg_readStarted()));
        QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
        {
            ModalAnswerer answer({ModalAnswerer::chooseFile(file())});
            QTest::mouseClick(child<QToolButton>("pBtn_writeWifiParamFromFile"), Qt::LeftButton);
            [&] { ASSERT_TRUE(answer.done()) << "no file dialog: " << status().toStdString(); }();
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
    QString name(const char* label) const { return WiFiWdg::fieldName(child<QLabel>(label)); }

    // The whole road for one state: Read (done), Export, Load from file, Read.
    void roundTrip(const ModuleState& s)
    {
        SCOPED_TRACE(s.describe());
        if (s.bTyped)
        {
            page->form()->setPassPhrase(kKey);
        }
        ASSERT_NO_FATAL_FAILURE(exportPage());
        const QString sExported = status();
        const std::map<QString, QString> before = storeOf(*radio);
        const QStringList shownBefore = shownFields();
        const int iSentBefore = sent();
        const bool bStarted = loadFile();
        if (HasFatalFailure())
        {
            return;
        }
        if (s.refusedForPeer())
        {
            EXPECT_FALSE(bStarted);
            EXPECT_TRUE(status().startsWith("DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES: "))
                << status().toStdString();
        }
        else if (s.refusedForKey())
        {
            EXPECT_FALSE(bStarted);
            EXPECT_EQ(status().toStdString(), ("DCT_MOT_WIFI_FILE_WOULD_ERASE: " + keyName()).toStdString());
            // The export said so.
            EXPECT_TRUE(sExported.contains("DCT_MOT_WIFI_EXPORTED_FILE_DOES_NOT_CARRY: " + keyName()))
                << sExported.toStdString();
        }
        else
        {
            ASSERT_TRUE(bStarted) << status().toStdString() << "\n" << fileText().toStdString();
            EXPECT_FALSE(sExported.contains("DCT_MOT_WIFI_EXPORTED_FILE_DOES_NOT_CARRY"))
                << sExported.toStdString();
            ASSERT_EQ(status().toStdString(), "OK") << fileText().toStdString();
            EXPECT_GT(sent(), iSentBefore);
            EXPECT_EQ(differences(before, storeOf(*radio)), "") << fileText().toStdString();
            // The page shows what the module holds, as the Read before the load did; the key
            // is never read back.
            QStringList expected = shownBefore;
            expected.last() = "key = ''";
            EXPECT_EQ(shownFields().join("; ").toStdString(), expected.join("; ").toStdString());
            EXPECT_TRUE(page->holdsSettings());
            EXPECT_TRUE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
            return;
        }
        // Refused: nothing went to the module, and the page is as it was.
        EXPECT_EQ(sent(), iSentBefore);
        EXPECT_EQ(differences(before, storeOf(*radio)), "");
        EXPECT_EQ(shownFields(), shownBefore);
    }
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
};

constexpr std::uint32_t kStateSeed = 20261219;
// The first rows of each seed a run; OVIK_TABLE_SEEDS runs more seeds.
constexpr int kGeneratedRows = 5;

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

class WifiLoadFromFileTable : public WifiLoadFromFile, public ::testing::WithParamInterface<int>
{
};
} // namespace

// Edges first (negative rows), then rows drawn from the seeds; each row alone.
TEST_P(WifiLoadFromFileTable, FileKeepsWhatTheModuleHeldOrIsRefusedBeforeAnyLine)
{
    const int iRow = GetParam();
    if (iRow < 0)
    {
        const ModuleState s = edge(-iRow - 1);
        ASSERT_NO_FATAL_FAILURE(openOn(s));
        ASSERT_NO_FATAL_FAILURE(roundTrip(s));
        return;
    }
    for (const std::uint32_t seed : tableSeeds(kStateSeed))
    {
        StateGenerator generator(seed);
        ModuleState s;
        for (int i = 0; i <= iRow; ++i)
        {
            s = generator.next();
        }
        ASSERT_NO_FATAL_FAILURE(openOn(s));
        ASSERT_NO_FATAL_FAILURE(roundTrip(s));
    }
}

INSTANTIATE_TEST_SUITE_P(Row, WifiLoadFromFileTable, ::testing::Range(-5, kGeneratedRows), rowName);

// Files from elsewhere, made from a sound export: the blocks in another order load as the
// file does; a server port of 502, which the module takes, loads; an address the module
// cannot take is refused, named, before any line goes out.
TEST_F(WifiLoadFromFile, FilesFromElsewhereLoadOrAreRefusedNamingTheLine)
{
    ModuleState s;
    s.bTyped = true;
    s.bDhcp = false;
    s.sIp = "192.0.2.50";
    s.sMask = "255.255.255.0";
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    page->form()->setPassPhrase(kKey);
    ASSERT_NO_FATAL_FAILURE(exportPage());
    const QString sExported = fileText();
    const std::map<QString, QString> before = storeOf(*radio);

    // The command blocks between the fixed ones, shuffled.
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

    // Port 502: below the page's own field's range, taken by the module.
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

    // An address the module refuses, and a port past its range: refused, each named.
    for (const auto& [from, to, label] :
         {std::make_tuple("AT+UWSC=0,101,192.0.2.50", "AT+UWSC=0,101,300.0.2.50", "lbl_toolIPAddress"),
          std::make_tuple("AT+UDSC=0,1,4502,1", "AT+UDSC=0,1,65536,1", "label_23")})
    {
        SCOPED_TRACE(to);
        sText = sExported;
        ASSERT_TRUE(sText.contains(from));
        sText.replace(from, to);
        writeFile(sText);
        const std::map<QString, QString> held = storeOf(*radio);
        const int iSent = sent();
        EXPECT_FALSE(loadFile());
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(status(), "DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES: " + name(label));
        EXPECT_EQ(sent(), iSent);
        EXPECT_EQ(differences(held, storeOf(*radio)), "");
    }

    // A file without its key line, or that resets the module after its settings.
    const std::pair<QString, QString> cuts[] = {
        {QString("AT+UWSC=0,8,\"") + kKey + "\"", keyName()},
        {QString("AT+UWSC=0,0,1\n"), page->form()->securityTypeFieldName()}};
    for (const auto& [sCut, sNamed] : cuts)
    {
        sText = sExported;
        ASSERT_TRUE(sText.contains(sCut));
        sText.remove(sCut);
        if (sCut.startsWith("AT+UWSC=0,0,1"))
        {
            sText.replace(sBelow, "AT+UWSCA=0,0\n" + sBelow);
        }
        writeFile(sText);
        const int iSent = sent();
        EXPECT_FALSE(loadFile());
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(status().startsWith("DCT_MOT_WIFI_FILE_WOULD_ERASE: ")) << status().toStdString();
        EXPECT_TRUE(status().contains(sNamed)) << status().toStdString();
        EXPECT_EQ(sent(), iSent);
    }
}

// A Load from file whose job fails leaves the page saying it holds nothing read, with
// Write off; an Import ends that state: the page holds the file's settings, Write on.
TEST_F(WifiLoadFromFile, FailedLoadLeavesNothingReadUntilAnImport)
{
    ModuleState s;
    s.bTyped = true;
    ASSERT_NO_FATAL_FAILURE(openOn(s));
    page->form()->setPassPhrase(kKey);
    ASSERT_NO_FATAL_FAILURE(exportPage());
    ASSERT_TRUE(page->holdsSettings());
    // The module is gone: the job cannot start.
    radio->stop();
    {
        setJobTimeScale(kDeadLineTimeScale);
        ASSERT_TRUE(loadFile());
    }
    setJobTimeScale();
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
