#include "BoardODIN.h"
#include "FactoryWifi.h"
#include "SimulatedRadio.h"
#include "ToolComWifiProvider.h"
#include "ToolReadWifi.h"
#include "ToolWriteWifi.h"
#include "WiFiWdg.h"
#include "WifiTypes.h"
#include "WirelessControl.h"
#include "WirelessWidget.h"
#include "myLineEdit.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>

namespace
{
// The bound of the jobs' wait for a module's answer, and their pause before a retry, as
// the program sets them.
constexpr int kAnswerBoundMs = 7000;
constexpr int kRetryDelayMs = 1000;

// A command set made as the program makes its own: the values its jobs start with, whatever
// an earlier case did to the one of the process.
std::unique_ptr<BoardWifi> programBoard()
{
    return std::unique_ptr<BoardWifi>(FactoryWifi().getWifiCard(ODIN));
}

// The Wi-Fi page of the program with its real jobs, on a tool running its application
// (the page's jobs pass through its boot loader).
class WifiPageOnSimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setWifiToolKind2();
        setJobTimeScale();
        FactoryWifi::getWifiCardInstance(ODIN)->setTimeScale(kJobDelayScale);
        WifiJobProvider::setInstance(&provider);
    }
    void TearDown() override
    {
        page.reset();
        WifiJobProvider::setInstance(nullptr);
        setJobTimeScale();
        FactoryWifi::getWifiCardInstance(ODIN)->setTimeScale(kJobDelayScale);
        FactoryWifi::getWifiCardInstance(ODIN)->setAnswerTimeout(programBoard()->getAnswerTimeout());
        FactoryWifi::getWifiCardInstance(ODIN)->setRetryDelay(programBoard()->getRetryDelay());
    }

    bool startPage(const QStringList& faults = {})
    {
        if (!sim.start("odin", faults))
        {
            return false;
        }
        openPage(sim);
        return true;
    }
    // A new page on the line of `radio`.
    void openPage(const SimulatedRadio& radio)
    {
        page = std::make_unique<WirelessWidgetODIN>(nullptr, nullptr, ODIN, QString(), QString());
        page->setToolKind2();
        QMap<int, QVariant> options{{2, 1}, {6, true}, {7, false}, {8, true}, {11, true}};
        page->setWifiOptions(options);
        page->SetPortName(radio.device());
        page->show();
    }

    template <class T> T* child(const char* name) const
    {
        T* w = page->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The job's last status; after a failed read the page's note follows on a line of its own.
    QString status() const { return child<QLabel>("lbl_statusMessage")->text().section('\n', 0, 0); }
    QString note() const { return child<QLabel>("lbl_statusMessage")->text().section('\n', 1); }
    bool writable() const { return child<QToolButton>("pBtn_writeWifiParam")->isEnabled(); }
    bool usable() const
    {
        return child<QToolButton>("pBtn_readWifiParam")->isEnabled() &&
               page->findChild<WirelessControl*>()->runningJobs() == 0;
    }

    // A read from the page, to its end; its waits shortened once the log of `radio` holds
    // `silentFrom` when given (the module is not read again then).
    void read(const SimulatedRadio* radio = nullptr, const char* silentFrom = nullptr)
    {
        QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
        std::unique_ptr<ShortWaitsOnceSilent> shorter;
        if (radio != nullptr && silentFrom != nullptr)
        {
            shorter = std::make_unique<ShortWaitsOnceSilent>(*radio, silentFrom, kDeadLineTimeScale / 4);
        }
        QTest::mouseClick(child<QToolButton>("pBtn_readWifiParam"), Qt::LeftButton);
        ASSERT_TRUE(finished.wait(kJobLimitMs));
        if (shorter)
        {
            EXPECT_TRUE(shorter->silent()) << silentFrom;
        }
        // The thread of the job ends after its last signal.
        ASSERT_TRUE(waitUntil([this] { return page->findChild<WirelessControl*>()->runningJobs() == 0; }));
    }

    ToolComWifiProvider provider;
    SimulatedRadio sim;
    std::unique_ptr<WirelessWidget> page;
};

// Faults of the module (comma-separated), the page's status at the end of the read, a progress text
// on the way (or null), the module's log line after which it answers nothing more (or null),
// and the jobs' bound on an answer at the fixture's scale (0: the program's).
struct ModuleFault
{
    const char* fault;
    const char* finalStatus;
    const char* seen;
    const char* silentFrom = nullptr;
    int iBoundMs = 0;
};

const ModuleFault kModuleFaults[] = {
    // Refused once: retried, then read.
    {"at-error:3", "OK", "DCT_MOT_RETRY_NO 1/3"},
    // Late beyond the time-out (set to 300 ms here) by 600 ms: retried, and the late answer
    // is not taken for the next one.
    {"at-delay:900@3", "OK", "DCT_MOT_RETRY_NO 1/3", nullptr, 300},
    // Late within the time-out, each in two pieces, echoed, after stray bytes: read as usual.
    {"at-delay:150@3", "OK", nullptr},
    {"at-split:20", "OK", nullptr},
    {"at-echo:1", "OK", nullptr},
    {"at-garbage:5", "OK", nullptr},
    // Every frame of the tool in two pieces, far apart for the jobs' polls (600 ms at the
    // program's pace) and well inside their bound: each is assembled, then read as usual.
    {"split:60", "OK", nullptr},
    // Silent from the third command on: four attempts, then the module is said to have
    // stopped answering, not to have refused. The bound set to 300 ms here: the first
    // attempt may start its wait before the silence is seen.
    {"at-mute:3", "/!\\ DCT_MOT_WIFI_MODULE_DID_NOT_ANSWER /!\\", "DCT_MOT_RETRY_NO 3/3", "not answered",
     300},
    // Refused four times: the transfer error.
    {"at-error:3,at-error:4,at-error:5,at-error:6", "/!\\ DCT_MOT_ERROR_DURING_TRANSFER /!\\",
     "DCT_MOT_RETRY_NO 3/3"},
    // No command mode: four attempts, the repair, four more, then the initialisation error
    // with what to do.
    {"at-mute:0", "/!\\ DCT_MOT_ERROR_WHEN_INITIALISING_TOOL - DCT_MOT_UNPLUG_REPLUG_BATTERY /!\\",
     "DCT_MOT_ATTEMPT_TO_FIX", "fault: command mode not answered"},
};

// One fault a case, each read against a fresh simulated module.
class WifiPageModuleFault : public WifiPageOnSimulatorTest, public ::testing::WithParamInterface<ModuleFault>
{
};
} // namespace

TEST_P(WifiPageModuleFault, EndsInItsRouteAndThePageIsUsableAgain)
{
    const ModuleFault& c = GetParam();
    // The fixed delays shorter still, the module's guard time below them.
    AbstractToolComWifi::setDelayScale(kJobDelayScale / 2);
    const QStringList guard{"--guard-ms", "5"};
    // What a read shows without any fault, for a read that ends well.
    Wifi_config_data clean;
    if (QString(c.finalStatus) == "OK")
    {
        ASSERT_TRUE(startPage(guard));
        read();
        ASSERT_EQ(status(), "OK");
        clean = page->buildRecord(true);
        page.reset();
        sim.stop();
    }

    SimulatedRadio faulty;
    QStringList args = guard;
    for (const QString& f : QString(c.fault).split(','))
    {
        args << "--fault" << f;
    }
    ASSERT_TRUE(faulty.start("odin", args));
    if (c.iBoundMs > 0)
    {
        FactoryWifi::getWifiCardInstance(ODIN)->setAnswerTimeout(
            static_cast<int>(std::lround(c.iBoundMs / kJobTimeScale)));
    }
    openPage(faulty);
    QStringList seen;
    QObject scope;
    QObject::connect(page->findChild<WirelessControl*>(), &WirelessControl::sig_progressCom, &scope,
                     [&](const QString& s, int) { seen << s; });
    // Once the module is silent for good, the rest of the route runs at short waits.
    read(&faulty, c.silentFrom);
    EXPECT_EQ(status(), c.finalStatus) << seen.join('\n').toStdString();
    if (c.seen != nullptr)
    {
        EXPECT_TRUE(seen.join('\n').contains(c.seen)) << seen.join('\n').toStdString();
    }
    if (QString(c.finalStatus) == "OK")
    {
        EXPECT_EQ(page->buildRecord(true), clean) << describe(page->buildRecord(true));
        EXPECT_TRUE(note().isEmpty());
        EXPECT_TRUE(writable());
    }
    else
    {
        // Nothing read: the page says so and offers no Write over its blank form.
        EXPECT_EQ(note(), "DCT_MOT_WIFI_PAGE_HOLDS_NOTHING_READ");
        EXPECT_FALSE(writable());
        EXPECT_TRUE(page->buildRecord(true).sSsid.isEmpty());
    }
    EXPECT_TRUE(usable());
    EXPECT_TRUE(faulty.portIsFree());
    page.reset();
}

INSTANTIATE_TEST_SUITE_P(Module, WifiPageModuleFault, ::testing::ValuesIn(kModuleFaults),
                         [](const ::testing::TestParamInfo<ModuleFault>& info)
                         {
                             std::string name;
                             for (const char* p = info.param.fault; *p != 0; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

namespace
{
// The third AT command answered late, the jobs' bound on an answer set to `iBoundMs` (at
// the fixture's scale); whether the job asks again (its fourth command the same as its
// third).
struct LateAnswer
{
    const char* name;
    int iBoundMs;
    int iAnswerMs;
    bool bAskedAgain;
};

class WifiPageLateAnswer : public WifiPageOnSimulatorTest, public ::testing::WithParamInterface<LateAnswer>
{
protected:
    // The text of the module's n-th AT command, as its log gives it.
    QString command(int n) const
    {
        const QRegularExpression line(QString("radio: AT command %1: ([^\n]*)").arg(n));
        return line.match(sim.log()).captured(1);
    }
};
} // namespace

// An answer inside the bound is taken, one beyond it is asked for again: the case ends as
// soon as the module has the job's next command, which tells which it was. Each side keeps
// 600 ms of room to the bound; the answer inside comes that much after a bound of 1000 ms,
// the one beyond 100 ms before a bound twice the program's.
TEST_P(WifiPageLateAnswer, TheBoundDecidesWhetherTheCommandIsAskedAgain)
{
    const LateAnswer& c = GetParam();
    BoardWifi* board = FactoryWifi::getWifiCardInstance(ODIN);
    // The bound the program's jobs take from its command set.
    ASSERT_EQ(programBoard()->getAnswerTimeout(), kAnswerBoundMs);
    board->setAnswerTimeout(static_cast<int>(std::lround(c.iBoundMs / kJobTimeScale)));
    ASSERT_TRUE(startPage({"--fault", QString("at-delay:%1@3").arg(c.iAnswerMs)}));
    QTest::mouseClick(child<QToolButton>("pBtn_readWifiParam"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return sim.log().contains("radio: AT command 4: "); }, kJobLimitMs));
    ASSERT_FALSE(command(3).isEmpty());
    EXPECT_EQ(command(4) == command(3), c.bAskedAgain) << sim.log().toStdString();
    page.reset();
    EXPECT_TRUE(sim.portIsFree());
}

INSTANTIATE_TEST_SUITE_P(Bound, WifiPageLateAnswer,
                         ::testing::Values(LateAnswer{"InsideIsTaken", 1300, 700, false},
                                           LateAnswer{"BeyondIsAskedAgain",
                                                      static_cast<int>(kAnswerBoundMs* kJobTimeScale), 1300,
                                                      true}),
                         [](const ::testing::TestParamInfo<LateAnswer>& info) { return info.param.name; });

TEST_F(WifiPageOnSimulatorTest, BusyPortEndsInItsErrorAndFreesThePage)
{
    ASSERT_TRUE(startPage());
    {
        // Another program holds the port: four attempts, then the serial-port error.
        QSerialPort holder(sim.device());
        ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
        QStringList seen;
        QObject scope;
        QObject::connect(page->findChild<WirelessControl*>(), &WirelessControl::sig_progressCom, &scope,
                         [&](const QString& s, int v) { seen << s + " " + QString::number(v); });
        // Nothing can answer through a port that does not open.
        setJobTimeScale(kDeadLineTimeScale);
        read();
        setJobTimeScale();
        EXPECT_EQ(status(), "/!\\ DCT_MOT_ERROR_WHEN_OPENING_SERIAL_PORT /!\\");
        EXPECT_TRUE(seen.contains("DCT_MOT_INIT_SERIAL_CONNECTION ... DCT_MOT_RETRY_NO 3/3 0"))
            << seen.join('\n').toStdString();
        EXPECT_TRUE(usable());
    }
    // Freed, the same page reads.
    read();
    EXPECT_EQ(status(), "OK");
}

TEST_F(WifiPageOnSimulatorTest, VanishingPortEndsInItsErrorAndFreesThePage)
{
    // The line goes in the middle of a read: the command fails and the job ends. The
    // module holds its fourth answer, and so every later one, a minute: the read is still
    // under way when the line goes, however slow the machine.
    ASSERT_TRUE(startPage({"--fault", "at-delay:60000@4"}));
    QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
    QTest::mouseClick(child<QToolButton>("pBtn_readWifiParam"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return sim.logCount("radio: AT command") >= 3; }));
    sim.stop();
    // Nothing is on the line from here on: the job's remaining waits (its attempts'
    // time-outs and the restart's wait) run shorter still.
    setJobTimeScale(kDeadLineTimeScale / 4);
    ASSERT_TRUE(finished.wait(kJobLimitMs));
    ASSERT_TRUE(waitUntil([this] { return usable(); }));
    EXPECT_EQ(status(), kNoAnswerError);
}

// A tool with a connectBlue module on this program's page, which speaks ODIN: the page
// names the module the tool reports, and the failure says why no retry helps, in the
// error style over a bar at 0.
TEST_F(WifiPageOnSimulatorTest, ModuleOfTheOtherKindIsNamedAndTheFailureSaysSo)
{
    SimulatedRadio radio;
    ASSERT_TRUE(radio.start("connectblue"));
    openPage(radio);
    // Before a job meets the tool's module the page does not name one.
    auto* board = child<QLineEdit>("lEd_wifiBoard");
    EXPECT_EQ(board->text(), "DCT_MOT_WIFI_BOARD_NOT_READ");
    // In its data mode the module takes the ODIN sequence and all after it for data and
    // answers nothing.
    read(&radio, "radio: connectblue module in data mode");
    EXPECT_EQ(status(),
              "/!\\ DCT_MOT_ERROR_WHEN_INITIALISING_TOOL - DCT_MOT_WIFI_MODULE_OF_ANOTHER_KIND /!\\");
    EXPECT_EQ(board->text(), "ConnectBlue");
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(child<QLabel>("lbl_statusMessage")->property("result").toString(), "NOK");
    EXPECT_EQ(child<QProgressBar>("progressBar")->value(), 0);
    EXPECT_TRUE(usable());
    // Another tool chosen in the list: its module is not known.
    page->clearWifiParam();
    EXPECT_EQ(board->text(), "DCT_MOT_WIFI_BOARD_NOT_READ");
    page.reset();
    EXPECT_TRUE(radio.portIsFree());
}

// A tool whose module information names no module this program knows (a revision past
// both kinds'): a command mode that then fails is no module of another kind, and the
// failure says what to do, as for a module of the page's kind.
TEST_F(WifiPageOnSimulatorTest, CommandModeFailureOnAToolThatReportsNoModuleSaysWhatToDo)
{
    SimulatedRadio radio;
    ASSERT_TRUE(radio.start("odin", {"--radio-revision", "20", "--fault", "at-mute:0"}));
    openPage(radio);
    read(&radio, "fault: command mode not answered");
    EXPECT_EQ(status(), "/!\\ DCT_MOT_ERROR_WHEN_INITIALISING_TOOL - DCT_MOT_UNPLUG_REPLUG_BATTERY /!\\");
    EXPECT_EQ(child<QLabel>("lbl_statusMessage")->property("result").toString(), "NOK");
    EXPECT_TRUE(usable());
    page.reset();
    EXPECT_TRUE(radio.portIsFree());
}

// The module answers the command-mode sequence only after the job's wait for it: the
// answer found at the next attempt counts, and no second sequence is sent into the
// command mode the module is already in.
TEST_F(WifiPageOnSimulatorTest, LateAnswerToTheCommandModeSequenceIsTaken)
{
    // An attempt waits a boot-command delay, then as long again at the time-outs' scale
    // for the answer; the next one sends its sequence a retry delay and a boot-command
    // delay later. The module's answer, a guard time after the sequence, comes 40 ms after
    // the wait; the retry delay, set longer, leaves it 600 ms of room before the next
    // attempt. Only a module later than that would fail the case (a late job finds the
    // answer in its first wait). The module takes the sequence after a silence of a guard
    // time: the boot loader's start and the delay before the sequence, fixed delays, run
    // at a scale that keeps them over 100 ms longer than the guard, the time-outs at a
    // shorter one.
    AbstractToolComWifi::setTimeScale(kDeadLineTimeScale);
    AbstractToolComWifi::setDelayScale(kJobTimeScale);
    BoardWifi* board = FactoryWifi::getWifiCardInstance(ODIN);
    ASSERT_EQ(programBoard()->getRetryDelay(), kRetryDelayMs);
    const int iBootDelay = AbstractToolComWifi::scaledDelay(board->getBootCommandDelay());
    const int iWaited = iBootDelay + AbstractToolComWifi::scaled(board->getBootCommandDelay());
    const int iGuardMs = iWaited + 40;
    const int iRoomMs = 600;
    board->setRetryDelay(
        static_cast<int>(std::lround((iGuardMs + iRoomMs - iWaited - iBootDelay) / kJobTimeScale)));
    ASSERT_GT(AbstractToolComWifi::scaledDelay(2000) + iBootDelay - iGuardMs, 100);
    ASSERT_TRUE(startPage({"--guard-ms", QString::number(iGuardMs)}));
    QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
    QTest::mouseClick(child<QToolButton>("pBtn_readWifiParam"), Qt::LeftButton);
    // The rest of the read is not about the sequence. Once the module is in command mode
    // (the delays before the next attempt were set on their way), its commands' bounds and
    // retries are the fixture's; from its first command on, its fixed delays are shorter
    // still (no sequence is sent again).
    ASSERT_TRUE(waitUntil([&] { return sim.logCount("radio: command mode") > 0; }));
    AbstractToolComWifi::setTimeScale(kJobTimeScale);
    board->setRetryDelay(programBoard()->getRetryDelay());
    ASSERT_TRUE(waitUntil([&] { return sim.logCount("radio: AT command 1: ") > 0; }));
    setJobTimeScale();
    AbstractToolComWifi::setDelayScale(kJobDelayScale / 2);
    ASSERT_TRUE(finished.wait(kJobLimitMs));
    ASSERT_TRUE(waitUntil([this] { return page->findChild<WirelessControl*>()->runningJobs() == 0; }));
    EXPECT_EQ(status(), "OK");
    // One sequence took the module to command mode; a second one would have reached it as
    // the start of an AT line, which it refuses as no AT command.
    EXPECT_EQ(sim.logCount("radio: command mode"), 1);
    EXPECT_EQ(sim.logCount("no AT"), 0);
}

TEST_F(WifiPageOnSimulatorTest, PageClosedDuringAReadStopsTheJobAndFreesThePort)
{
    // The module holds its answer to the read's first AT command a minute, and the job
    // waits for it as long before it asks again: the page closes while the read is under
    // way, however slow the machine.
    FactoryWifi::getWifiCardInstance(ODIN)->setAnswerTimeout(static_cast<int>(60000 / kJobTimeScale));
    ASSERT_TRUE(startPage({"--fault", "at-delay:60000@1"}));
    QTest::mouseClick(child<QToolButton>("pBtn_readWifiParam"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sim.logCount("radio: AT command 1: ") == 1; }));
    page.reset();
    // The job was stopped in its wait, not waited for to its end: the module was asked
    // nothing more.
    EXPECT_EQ(sim.logCount("radio: AT command"), 1) << sim.log().toStdString();
    EXPECT_TRUE(sim.portIsFree());
}

TEST_F(WifiPageOnSimulatorTest, LineBreakInAFieldIsRefusedBeforeAnythingIsSent)
{
    ASSERT_TRUE(startPage());
    read();
    ASSERT_EQ(status(), "OK");
    const int iCommands = sim.logCount("radio: AT command");
    // The module read gives no server address, which this tool kind needs: with one the
    // line break alone is what a write refuses.
    auto* server = static_cast<myLineEdit*>(child<QLineEdit>("lEd_controllerIPAddress"));
    if (!server->isHidden() && server->text().isEmpty())
    {
        server->setTextAndUpdateBackground("192.0.2.7");
    }
    // Nor a port or a network name, which a write needs as well.
    auto* port = static_cast<myLineEdit*>(child<QLineEdit>("lEd_tcpPort"));
    if (port->text().isEmpty())
    {
        port->setTextAndUpdateBackground("4545");
    }
    if (page->form()->getSsid().isEmpty())
    {
        page->form()->setSsid("Hall4");
    }
    const std::pair<const char*, const char*> fields[] = {{"lEdHostname", "lblHostname"},
                                                          {"lEd_tcpPort", "label_23"}};
    for (const auto& [field, name] : fields)
    {
        SCOPED_TRACE(field);
        QLineEdit* edit = child<QLineEdit>(field);
        const QString sBefore = edit->text();
        // The port field keeps five characters: the break comes first there.
        edit->setText((edit == port ? QString() : sBefore) + "\r\nAT+CPWROFF");
        ASSERT_TRUE(edit->text().contains('\n'));
        QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
        page->writeWifiParam();
        EXPECT_TRUE(started.isEmpty());
        // The field is named after the text.
        EXPECT_EQ(status(), "Error (empty, uncomplete or wrong) Wifi params: " + child<QLabel>(name)->text());
        edit->setText(sBefore);
        // No job was started that could send anything later.
        EXPECT_EQ(page->findChild<WirelessControl*>()->runningJobs(), 0);
    }
    EXPECT_EQ(sim.logCount("radio: AT command"), iCommands);
}

TEST(WifiWriteJobChecks, RecordRefusedBeforeAnyCommandIsSent)
{
    setWifiToolKind2();
    setJobTimeScale();
    BoardODIN odin;
    odin.setTimeScale(kJobDelayScale);
    Wifi_config_data good;
    good.iIpAssignment = 0;
    good.sIpAddress = "192.0.2.10";
    good.sSubnetMask = "255.255.255.0";
    good.sPort = "4545";
    good.iSecurityType = 0;
    good.sSsid = "workshop";
    const struct
    {
        const char* what;
        std::function<void(Wifi_config_data&)> change;
    } cases[] = {
        {"line break in the SSID", [](Wifi_config_data& d) { d.sSsid = "shop\r\nAT+CPWROFF"; }},
        {"NUL in the host name", [](Wifi_config_data& d) { d.sHostname = QString("T-1") + QChar(0) + "x"; }},
        {"text around the address", [](Wifi_config_data& d) { d.sIpAddress = "a192.0.2.10b"; }},
        {"no address", [](Wifi_config_data& d) { d.sIpAddress.clear(); }},
        {"bad gateway", [](Wifi_config_data& d) { d.sGateway = "192.0.2"; }},
        {"port 0", [](Wifi_config_data& d) { d.sPort = "0"; }},
        {"port 65536", [](Wifi_config_data& d) { d.sPort = "65536"; }},
        {"port not a number", [](Wifi_config_data& d) { d.sPort = "http"; }},
        {"security type 5", [](Wifi_config_data& d) { d.iSecurityType = 5; }},
        {"security type unset", [](Wifi_config_data& d) { d.iSecurityType = -1; }},
    };
    {
        ToolWriteWifi job(nullptr, QString(), ODIN, nullptr, true, true, &odin);
        job.setWifiConfigData(good);
        EXPECT_TRUE(job.generateListOfCommands());
        EXPECT_FALSE(job.commands().isEmpty());
    }
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ToolWriteWifi job(nullptr, QString(), ODIN, nullptr, true, true, &odin);
        Wifi_config_data d = good;
        c.change(d);
        job.setWifiConfigData(d);
        EXPECT_FALSE(job.generateListOfCommands());
        EXPECT_TRUE(job.commands().isEmpty());
    }

    // Against the module: the connection runs, then the job fails without one AT command.
    SimulatedRadio sim;
    ASSERT_TRUE(sim.start("odin"));
    auto* job = new ToolWriteWifi(nullptr, sim.device(), ODIN, nullptr, true, true, &odin);
    Wifi_config_data bad = good;
    bad.sSsid = "shop\r\nAT+CPWROFF";
    job->setWifiConfigData(bad);
    const JobReport report = runJob(job);
    EXPECT_EQ(report.iNbStep, 5);
    EXPECT_TRUE(report.sawStatus(kTransferError)) << report.allStatus().toStdString();
    EXPECT_EQ(report.iRecords, 0);
    EXPECT_TRUE(sim.log().contains("radio: command mode"));
    EXPECT_FALSE(sim.log().contains("radio: AT command")) << sim.log().toStdString();
    EXPECT_TRUE(sim.waitForLog("application started"));
    EXPECT_TRUE(sim.portIsFree());
}
