#include "BoardCONNECTBLUE.h"
#include "BoardODIN.h"
#include "ModalAnswerer.h"
#include "SimulatedRadio.h"
#include "ToolImportExportWifi.h"
#include "ToolReadWifi.h"
#include "ToolWriteWifi.h"
#include "ToolWriteWifiFromFile.h"
#include "WifiTypes.h"

#include <QDebug>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace
{
// What the page would write to an ODIN module.
Wifi_config_data odinRecord()
{
    Wifi_config_data d;
    d.iIpAssignment = 0;
    d.sIpAddress = "192.0.2.10";
    d.sSubnetMask = "255.255.255.0";
    d.sGateway = "192.0.2.1";
    d.sPort = "4545";
    d.bServerMode = true;
    d.sServerOption = "1";
    d.sMacAddress = "PasUtile";
    d.sSsid = "workshop \"B\\2\"";
    d.iSecurityType = 2;
    d.sPassPhrase = "s3cret-pass-phrase";
    d.iRegulatoryDomain = 3;
    d.lstChannels = QString("1,6,11").split(',');
    d.sHostname = "T-1234";
    d.iQualityOfService = 1;
    d.iBlockAck = 0;
    d.bRoamingThresholdEnabled = true;
    d.iRoamingThreshold = -60;
    return d;
}

// What a connectBlue module is given: EAP-TLS with the client certificate.
Wifi_config_data blueRecord(const QString& sP12)
{
    Wifi_config_data d = odinRecord();
    d.iSecurityType = 6;
    d.sPassPhrase.clear();
    d.iEncryptionMode = 4;
    d.sUserName = "alice";
    d.sDomainName = "corp";
    d.iDataRate = 12;
    d.bLinkAdaptation = true;
    d.sCertificatePath = sP12;
    d.lstChannels = QString("1,6,11,36,40").split(',');
    d.iQualityOfService = -1;
    d.iBlockAck = -1;
    return d;
}

// The fields that a module keeps and a read gives back.
// An ODIN parameter file may carry no block-ack nor quality-of-service setting.
void expectModuleKeeps(const Wifi_config_data& written, const Wifi_config_data& read,
                       Enum_Type_Board_Wifi board, bool bFromFile = false)
{
    EXPECT_FALSE(read.sManufacturer.isEmpty());
    EXPECT_FALSE(read.sMacAddress.isEmpty());
    EXPECT_EQ(read.iIpAssignment, written.iIpAssignment);
    EXPECT_EQ(read.sIpAddress, written.sIpAddress);
    EXPECT_EQ(read.sSubnetMask, written.sSubnetMask);
    EXPECT_EQ(read.sGateway, written.sGateway);
    EXPECT_EQ(read.sPort, written.sPort);
    EXPECT_EQ(read.sSsid, written.sSsid);
    EXPECT_EQ(read.iSecurityType, written.iSecurityType);
    EXPECT_EQ(read.sUserName, written.sUserName);
    EXPECT_EQ(read.sDomainName, written.sDomainName);
    EXPECT_EQ(read.lstChannels, written.lstChannels);
    EXPECT_EQ(read.sHostname, written.sHostname);
    EXPECT_EQ(read.iRoamingThreshold, written.iRoamingThreshold);
    // The pass phrase is never read back.
    EXPECT_TRUE(read.sPassPhrase.isEmpty());
    if (board == ODIN)
    {
        EXPECT_EQ(read.sModel, "ODIN-W2");
        if (!bFromFile)
        {
            EXPECT_EQ(read.iQualityOfService, written.iQualityOfService);
            EXPECT_EQ(read.iBlockAck, written.iBlockAck);
        }
        // The module is written in world mode.
        EXPECT_EQ(read.iRegulatoryDomain, REGULATORY_DOMAIN_WORLDWIDE);
    }
    else
    {
        EXPECT_EQ(read.iRegulatoryDomain, written.iRegulatoryDomain);
        EXPECT_EQ(read.iEncryptionMode, written.iEncryptionMode);
        EXPECT_EQ(read.iDataRate, written.iDataRate);
        EXPECT_EQ(read.bLinkAdaptation, written.bLinkAdaptation);
    }
}

class WifiJobsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setWifiToolKind2();
        setJobTimeScale();
        odin.setTimeScale(kJobDelayScale);
        blue.setTimeScale(kJobDelayScale);
    }

    BoardODIN odin;
    BoardCONNECTBLUE blue;
    SimulatedRadio sim;
};
} // namespace

TEST_F(WifiJobsTest, OdinWriteThenReadGivesTheSameRecord)
{
    ASSERT_TRUE(sim.start("odin"));
    ThreadLogCapture logs;
    auto* write = new ToolWriteWifi(nullptr, sim.device(), ODIN, nullptr, true, true, &odin);
    write->setWifiConfigData(odinRecord());
    const JobReport written = runJob(write);
    EXPECT_TRUE(written.bFinished);
    EXPECT_EQ(written.lastStatus(), "OK") << written.allStatus().toStdString();
    EXPECT_EQ(written.iRecords, 1);
    // Boot loader, command mode, the commands, then the tool's restart.
    EXPECT_EQ(written.progress.first(), qMakePair(QString("DCT_MOT_INIT_SERIAL_CONNECTION ..."), 0));
    EXPECT_TRUE(written.sawStatus("DCT_MOT_RESTARTING_TOOL"));
    // OK is said once, at the end, after the restart.
    for (int i = 0; i + 1 < written.progress.size(); ++i)
    {
        const QString& text = written.progress.at(i).first;
        EXPECT_FALSE(text == "OK" || text.startsWith("OK\n")) << i << "\n"
                                                              << written.allStatus().toStdString();
    }
    EXPECT_EQ(written.progress.last().second, written.iNbStep);
    EXPECT_TRUE(sim.waitForLog("application started"));

    const JobReport read = runJob(new ToolReadWifi(nullptr, sim.device(), ODIN, nullptr, true, true, &odin));
    EXPECT_EQ(read.lastStatus(), "OK") << read.allStatus().toStdString();
    EXPECT_EQ(read.iRecords, 1);
    expectModuleKeeps(odinRecord(), read.record, ODIN);
    EXPECT_TRUE(sim.portIsFree());

    // Neither the key nor the pass phrase reaches a log line or a progress text.
    for (const QString& line : logs.all())
    {
        ASSERT_FALSE(line.contains("s3cret-pass-phrase")) << line.toStdString();
    }
    for (const JobReport* r : {&written, &read})
    {
        EXPECT_FALSE(r->allStatus().contains("s3cret-pass-phrase"));
    }
}

TEST_F(WifiJobsTest, ConnectBlueWriteUploadsTheCertificateThenReadGivesTheRecord)
{
    ASSERT_TRUE(sim.start("connectblue"));
    QTemporaryDir dir;
    const QString sP12 = dir.path() + "/client.p12";
    QByteArray certificate = "-----BEGIN CERTIFICATE-----\n";
    for (int i = 0; i < 6; ++i)
    {
        certificate += QByteArray(64, char('A' + i)) + "\n";
    }
    certificate += "-----END CERTIFICATE-----\n";
    const QByteArray key =
        "-----BEGIN PRIVATE KEY-----\n" + QByteArray(64, 'k') + "\n-----END PRIVATE KEY-----\n";
    for (const auto& file : {qMakePair(QString("certificate_tmp.cert.pem"), certificate),
                             qMakePair(QString("certificate_tmp.key.pem"), key)})
    {
        QFile f(dir.path() + "/" + file.first);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file.second);
    }
    ThreadLogCapture logs;
    auto* write = new ToolWriteWifi(nullptr, sim.device(), CONNECTBLUE, nullptr, true, true, &blue);
    write->setWifiConfigData(blueRecord(sP12));
    const JobReport written = runJob(write);
    EXPECT_EQ(written.lastStatus(), "OK") << written.allStatus().toStdString();
    // Both files went by XMODEM, and the module listed each one after its upload.
    EXPECT_EQ(sim.logCount("XMODEM upload of"), 2) << sim.log().toStdString();
    EXPECT_TRUE(written.sawStatus("DCT_MOT_WIFI_STEP_IMPORTING_THE_CERTIFICATE - DCT_MOT_STEPS"));
    for (const QString& line : logs.all())
    {
        ASSERT_FALSE(line.contains("AAAAAAAA")) << line.toStdString();
    }

    const JobReport read =
        runJob(new ToolReadWifi(nullptr, sim.device(), CONNECTBLUE, nullptr, true, true, &blue));
    EXPECT_EQ(read.lastStatus(), "OK") << read.allStatus().toStdString();
    expectModuleKeeps(blueRecord(sP12), read.record, CONNECTBLUE);
    EXPECT_TRUE(sim.portIsFree());
}

TEST_F(WifiJobsTest, ParameterFileExportedImportedAndWrittenLineByLineIsReadBack)
{
    const QString sFile = sim.path("wifi.txt");
    const Wifi_config_data record = odinRecord();
    ToolImportExportWifi file(ODIN, nullptr, true);
    {
        // The export asks for the key twice, then says it is saved.
        const auto type = [](const QString& text)
        {
            return [text](QWidget* w)
            {
                w->findChild<QLineEdit*>()->setText(text);
                QMetaObject::invokeMethod(w, "accept");
            };
        };
        ModalAnswerer answerer({type(record.sPassPhrase), type(record.sPassPhrase),
                                [](QWidget* w) { QMetaObject::invokeMethod(w, "accept"); }});
        file.exportWifiParam(sFile, record);
        ASSERT_TRUE(answerer.done());
    }
    Wifi_config_data imported;
    QObject::connect(&file, &AbstractImportExportWifi::sg_wifi_data,
                     [&](Wifi_config_data* d) { imported = *d; });
    file.importWifiParam(sFile);
    // The page keeps no key from a file, and the file holds no regulatory domain (world
    // mode); block ack and quality of service only once the command set knows the module has them.
    QFile exported(sFile);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray text = exported.readAll();
    Wifi_config_data expected = record;
    expected.sPassPhrase.clear();
    expected.iRegulatoryDomain = 0;
    expected.iBlockAck = text.contains("AT+UWCFG=23,") ? record.iBlockAck : -1;
    expected.iQualityOfService = text.contains("AT+UWCFG=27,") ? record.iQualityOfService : -1;
    // Whether the page shows the threshold is the page's own setting.
    expected.bRoamingThresholdEnabled = false;
    expected.sMacAddress.clear();
    expected.bServerMode = false;
    imported.sMacAddress.clear();
    imported.bServerMode = false;
    EXPECT_EQ(imported, expected) << describe(imported) << "\n" << describe(expected);

    ASSERT_TRUE(sim.start("odin"));
    ThreadLogCapture logs;
    auto* job = new ToolWriteWifiFromFile(nullptr, sim.device(), ODIN, nullptr, true, true, &odin);
    job->setCmdFilePath(sFile);
    const JobReport written = runJob(job);
    EXPECT_EQ(written.lastStatus(), "OK") << written.allStatus().toStdString();
    // Every line went, in file order, the module's switch-off last; the key line is never shown.
    EXPECT_TRUE(written.sawStatus("[ AT+CPWROFF ]"));
    EXPECT_TRUE(written.sawStatus("[ Command cannot be showed for security ]"));
    for (const QString& line : logs.all())
    {
        ASSERT_FALSE(line.contains("s3cret-pass-phrase")) << line.toStdString();
    }
    EXPECT_FALSE(written.allStatus().contains("s3cret-pass-phrase"));

    const JobReport read = runJob(new ToolReadWifi(nullptr, sim.device(), ODIN, nullptr, true, true, &odin));
    EXPECT_EQ(read.lastStatus(), "OK") << read.allStatus().toStdString();
    expectModuleKeeps(imported, read.record, ODIN, true);
}

TEST_F(WifiJobsTest, ToolSilentInItsBootLoaderEndsInTheCommunicationErrorAndIsRestarted)
{
    ASSERT_TRUE(sim.start("odin", {"--fault", "mute:0"}));
    // Silent from the start: the bounds may be short.
    setJobTimeScale(kDeadLineTimeScale);
    const JobReport read = runJob(new ToolReadWifi(nullptr, sim.device(), ODIN, nullptr, true, true, &odin));
    EXPECT_TRUE(read.bFinished);
    EXPECT_EQ(read.lastStatus(),
              "/!\\ DCT_MOT_TOOL_COMMUNICATION_ERROR_LARGE - DCT_MOT_UNPLUG_REPLUG_BATTERY /!\\")
        << read.allStatus().toStdString();
    EXPECT_EQ(read.iRecords, 0);
    // 5 requests, each given its whole bound, then the restart request, before the port
    // is released.
    const QString log = sim.log();
    EXPECT_EQ(log.count("FF FF 33 02 03 11 01 06 1C C7"), 5) << log.toStdString();
    EXPECT_GT(log.lastIndexOf("FF FF 2D 02 04 F0 8B 21"), log.lastIndexOf("FF FF 33 02 03 11 01 06 1C C7"));
    EXPECT_TRUE(sim.portIsFree());
}

TEST_F(WifiJobsTest, BootLoaderThatNeverAnnouncesItselfIsAskedFourTimesThenRestarted)
{
    // The boot loader takes longer to start than the job waits for its banner.
    ASSERT_TRUE(sim.start("odin", {"--restart-ms", "5000"}));
    // Restarting, the tool answers nothing from the boot-loader start request on.
    ShortWaitsOnceSilent shorter(sim, "RX FF FF 33 02 09 11 00 04 08");
    const JobReport read = runJob(new ToolReadWifi(nullptr, sim.device(), ODIN, nullptr, true, true, &odin));
    EXPECT_TRUE(shorter.silent());
    EXPECT_EQ(read.lastStatus(),
              "/!\\ DCT_MOT_TOOL_COMMUNICATION_ERROR_LARGE - DCT_MOT_UNPLUG_REPLUG_BATTERY /!\\")
        << read.allStatus().toStdString();
    const QString log = sim.log();
    EXPECT_EQ(log.count("FF FF 2D 02 02 C0 D8 44"), 4) << log.toStdString();
    EXPECT_GT(log.lastIndexOf("FF FF 2D 02 04 F0 8B 21"), log.lastIndexOf("FF FF 2D 02 02 C0 D8 44"));
    EXPECT_TRUE(sim.portIsFree());
}

TEST_F(WifiJobsTest, FileOfTheOtherModuleIsRefusedWithoutContactingTheTool)
{
    ASSERT_TRUE(sim.start("connectblue"));
    const QString sFile = sim.path("odin.txt");
    QFile file(sFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# ODIN file\nAT+UWSC=0,2,\"workshop\"\n   # sent as it stands\nAT+UNHN=\"T-1\"\n");
    file.close();
    ModalAnswerer answerer({[](QWidget* w) { QMetaObject::invokeMethod(w, "accept"); }});
    auto* job = new ToolWriteWifiFromFile(nullptr, sim.device(), CONNECTBLUE, nullptr, true, true, &blue);
    job->setCmdFilePath(sFile);
    const JobReport report = runJob(job);
    EXPECT_TRUE(report.bFinished);
    ASSERT_EQ(report.progress.size(), 1);
    EXPECT_EQ(report.progress.first(), qMakePair(QString("DCT_MOT_ERROR"), 1));
    ASSERT_TRUE(waitUntil([&] { return answerer.done(); }));
    EXPECT_FALSE(sim.log().contains("RX")) << sim.log().toStdString();

    // A missing file: the same end.
    auto* missing = new ToolWriteWifiFromFile(nullptr, sim.device(), CONNECTBLUE, nullptr, true, true, &blue);
    missing->setCmdFilePath(sim.path("none.txt"));
    EXPECT_EQ(runJob(missing).lastStatus(), "DCT_MOT_ERROR");
    EXPECT_FALSE(sim.log().contains("RX"));
}

TEST_F(WifiJobsTest, CertificateTooLargeForTheModuleFailsTheWrite)
{
    ASSERT_TRUE(sim.start("connectblue"));
    QTemporaryDir dir;
    for (const auto& file : {qMakePair(QString("certificate_tmp.cert.pem"), QByteArray(9000, 'c')),
                             qMakePair(QString("certificate_tmp.key.pem"), QByteArray(100, 'k'))})
    {
        QFile f(dir.path() + "/" + file.first);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file.second);
    }
    // The command set tells the user why.
    ModalAnswerer answerer({[](QWidget* w) { QMetaObject::invokeMethod(w, "accept"); }});
    auto* write = new ToolWriteWifi(nullptr, sim.device(), CONNECTBLUE, nullptr, true, true, &blue);
    write->setWifiConfigData(blueRecord(dir.path() + "/client.p12"));
    const JobReport written = runJob(write);
    EXPECT_TRUE(written.sawStatus("/!\\ DCT_MOT_ERROR_WHEN_SENDING_SOME_COMMANDS /!\\"))
        << written.allStatus().toStdString();
    EXPECT_EQ(written.iRecords, 0);
    EXPECT_FALSE(sim.log().contains("XMODEM"));
    EXPECT_TRUE(waitUntil([&] { return answerer.done(); }));
    EXPECT_TRUE(sim.waitForLog("application started"));
}

TEST_F(WifiJobsTest, FileLineLeftUnansweredFailsTheWriteWithThatLine)
{
    // The module answers the first line only; the second, white space before its "#",
    // is a line to send as it stands.
    ASSERT_TRUE(sim.start("odin", {"--fault", "at-mute:2"}));
    const QString sFile = sim.path("lines.txt");
    QFile file(sFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# three lines\nAT+UWSCA=0,4\n  # sent\nAT+UNHN=\"T-1\"\n");
    file.close();
    auto* job = new ToolWriteWifiFromFile(nullptr, sim.device(), ODIN, nullptr, true, true, &odin);
    job->setCmdFilePath(sFile);
    // Once the first line is answered the module answers nothing more: the waits for the
    // second line are short from their start.
    ShortWaitsOnceSilent shorter(sim, "radio: answered OK");
    const JobReport report = runJob(job);
    EXPECT_TRUE(shorter.silent());
    EXPECT_EQ(report.iNbStep, 3 + 5);
    EXPECT_TRUE(report.sawStatus("[   # sent ] : DCT_MOT_RETRY_NO 3/3")) << report.allStatus().toStdString();
    EXPECT_TRUE(report.sawStatus(
        "/!\\ DCT_MOT_WIFI_MODULE_DID_NOT_ANSWER /!\\\nDCT_MOT_WIFI_COMMAND_WITHOUT_ANSWER [   # sent ]"))
        << report.allStatus().toStdString();
    EXPECT_EQ(report.iRecords, 0);
    // The lines after it are not sent.
    EXPECT_FALSE(sim.log().contains("UNHN")) << sim.log().toStdString();
    EXPECT_TRUE(sim.portIsFree());
}
