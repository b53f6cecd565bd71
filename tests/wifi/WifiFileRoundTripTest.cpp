// A parameter file exported by the program, sent back to the module line by line.

#include "BoardCONNECTBLUE.h"
#include "ModalAnswerer.h"
#include "ModuleRecord.h"
#include "SimulatedRadio.h"
#include "ToolImportExportWifi.h"
#include "ToolReadWifi.h"
#include "ToolWriteWifiFromFile.h"
#include "WifiTypes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
mode_t modeOf(const QString& file)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// A connectBlue module's record with a pass phrase, and the file the program exports of it.
class WifiFileRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setWifiToolKind2();
        setJobTimeScale();
        blue.setTimeScale(kJobDelayScale);
        ASSERT_TRUE(dir.isValid());
        record = moduleRecord();
        record.iSecurityType = 2;
        record.sPassPhrase = "s3cret-pass-phrase";
        record.iEncryptionMode = 3;
        record.lstChannels = QStringList{"1", "6", "11", "36"};
        record.iDataRate = 12;
        record.bLinkAdaptation = true;
        QObject::connect(&file, &AbstractImportExportWifi::sg_progress,
                         [this](const QString& s, int) { sStatus = s; });
    }

    // Exports the record, the key typed twice; the file's bytes.
    QByteArray exportRecord()
    {
        {
            ModalAnswerer answerer({ModalAnswerer::typeText(record.sPassPhrase),
                                    ModalAnswerer::typeText(record.sPassPhrase),
                                    [](QWidget* w) { QMetaObject::invokeMethod(w, "accept"); }});
            file.exportWifiParam(path(), record);
            EXPECT_TRUE(answerer.done());
        }
        EXPECT_EQ(sStatus, "Ok");
        QFile exported(path());
        return exported.open(QIODevice::ReadOnly) ? exported.readAll() : QByteArray();
    }
    QString path() const { return dir.filePath("blue.txt"); }

    BoardCONNECTBLUE blue;
    ToolImportExportWifi file{CONNECTBLUE, nullptr, true, &blue};
    QTemporaryDir dir;
    Wifi_config_data record;
    QString sStatus;
};
} // namespace

TEST_F(WifiFileRoundTrip, ExportedFileIsForItsOwnerOnly)
{
    // A file already there, readable by everyone, is narrowed as well.
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\n");
    old.close();
    ASSERT_TRUE(
        old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // The key is in the file, in the format's own form.
    EXPECT_TRUE(exportRecord().contains("AT*AGFP=\"s3cret-pass-phrase\",1"));
    EXPECT_EQ(modeOf(path()), 0600u);
    QFile::remove(path());
    exportRecord();
    EXPECT_EQ(modeOf(path()), 0600u);
}

TEST_F(WifiFileRoundTrip, ConnectBlueFileWritesBackLineByLine)
{
    SimulatedRadio sim;
    ASSERT_TRUE(sim.start("connectblue"));
    // One block holds the module's registers, its lines parted by a CR alone.
    const QByteArray text = exportRecord();
    ASSERT_TRUE(text.contains("ATS3003=50\rATS3031=120\r")) << text.toStdString();
    Wifi_config_data imported;
    QObject::connect(&file, &AbstractImportExportWifi::sg_wifi_data,
                     [&](Wifi_config_data* d) { imported = *d; });
    file.importWifiParam(path());
    ASSERT_EQ(sStatus, "Ok");

    auto* job = new ToolWriteWifiFromFile(nullptr, sim.device(), CONNECTBLUE, nullptr, true, true, &blue);
    job->setCmdFilePath(path());
    const JobReport written = runJob(job);
    EXPECT_EQ(written.lastStatus(), "OK") << written.allStatus().toStdString();
    // Each register line went on its own.
    const QString log = sim.log();
    for (const char* line : {"ATS3003=50", "ATS3031=120", "ATS5003=15", "AT*AMPM=1,1"})
    {
        EXPECT_TRUE(log.contains(QString(": %1\n").arg(line))) << line << "\n" << log.toStdString();
    }
    EXPECT_FALSE(log.contains("no AT")) << log.toStdString();

    const JobReport read =
        runJob(new ToolReadWifi(nullptr, sim.device(), CONNECTBLUE, nullptr, true, true, &blue));
    ASSERT_EQ(read.lastStatus(), "OK") << read.allStatus().toStdString();
    const Wifi_config_data& back = read.record;
    EXPECT_EQ(back.iIpAssignment, record.iIpAssignment);
    EXPECT_EQ(back.sIpAddress, record.sIpAddress);
    EXPECT_EQ(back.sSubnetMask, record.sSubnetMask);
    EXPECT_EQ(back.sGateway, record.sGateway);
    EXPECT_EQ(back.sPort, record.sPort);
    EXPECT_EQ(back.sSsid, record.sSsid);
    EXPECT_EQ(back.iSecurityType, record.iSecurityType);
    EXPECT_EQ(back.iEncryptionMode, record.iEncryptionMode);
    EXPECT_EQ(back.iRegulatoryDomain, record.iRegulatoryDomain);
    EXPECT_EQ(back.lstChannels, record.lstChannels);
    EXPECT_EQ(back.iDataRate, record.iDataRate);
    EXPECT_EQ(back.bLinkAdaptation, record.bLinkAdaptation);
    EXPECT_EQ(back.sHostname, record.sHostname);
    EXPECT_EQ(back.iQualityOfService, record.iQualityOfService);
    // What the import made of the file is what the module holds.
    EXPECT_EQ(imported.sSsid, back.sSsid);
    EXPECT_EQ(imported.lstChannels, back.lstChannels);
    EXPECT_EQ(imported.iRegulatoryDomain, back.iRegulatoryDomain);
}
