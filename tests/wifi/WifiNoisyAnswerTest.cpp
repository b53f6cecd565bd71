// Line noise before the radio module's answers: never taken for a value, each noisy
// answer a failed try that the retries get over.

#include "BoardODIN.h"
#include "ModuleRecord.h"
#include "SimulatedRadio.h"
#include "ToolReadWifi.h"
#include "ToolWriteWifi.h"
#include "WifiTypes.h"

#include <gtest/gtest.h>

namespace
{
// The jobs' waits here: a twentieth of the program's, still above the module's guard time.
constexpr double kNoiseTimeScale = 0.05;

// Stray bytes above ASCII, printable ones, and both. Bytes above ASCII before an answer
// are no AT text and are passed over: they go before every answer. Printable ones make a
// line that fails the try: they go before the first answer to chosen command lines, so
// that the retry gets a clean one.
struct Noise
{
    const char* kind;
    QStringList faults;
    bool bRetried;
};
const Noise kNoises[] = {
    {"bytes_above_ASCII", {"at-garbage:6"}, false},
    {"printable_bytes", {"at-noise:11"}, true},
    {"both", {"at-garbage:3", "at-noise:5"}, true},
};

class WifiNoisyAnswerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setWifiToolKind2();
        setJobTimeScale(kNoiseTimeScale);
        odin.setTimeScale(kJobDelayScale);
    }

    // The simulator's options for `noise`: placed by the command line it answers, never by
    // the answer's number, which a late answer's resend moves on.
    template <class Noise> static QStringList noiseBefore(const Noise& noise, const QList<QByteArray>& lines)
    {
        QStringList options;
        for (const QString& fault : noise.faults)
        {
            if (!noise.bRetried)
            {
                options << "--fault" << fault;
                continue;
            }
            for (const QByteArray& line : lines)
            {
                options << "--fault" << fault + "@" + QString::fromLatin1(line.trimmed());
            }
        }
        return options;
    }

    JobReport read(SimulatedRadio& sim)
    {
        return runJob(new ToolReadWifi(nullptr, sim.device(), ODIN, nullptr, true, true, &odin));
    }

    BoardODIN odin;
};

// One kind of noise a case.
class WifiNoisyAnswerKind : public WifiNoisyAnswerTest, public ::testing::WithParamInterface<Noise>
{
};
} // namespace

TEST_P(WifiNoisyAnswerKind, NoiseBeforeAValueIsRetriedAndNeverShown)
{
    const Noise& noise = GetParam();
    SimulatedRadio clean;
    ASSERT_TRUE(clean.start("odin"));
    const JobReport reference = read(clean);
    ASSERT_EQ(reference.lastStatus(), "OK") << reference.allStatus().toStdString();
    ASSERT_FALSE(reference.record.sIpAddress.isEmpty());
    clean.stop();

    // The address, the MAC, the version and the channel list, each behind noise once.
    const QList<WifiCommandRead> noisy{IPV4_ADRESS_READ, TOOL_MAC_ADDR_READ, SW_VERSION, RADIO_BAND_READ};
    QList<QByteArray> lines;
    for (const WifiCommandRead command : noisy)
    {
        const QList<QByteArray> frames = odin.buildCommandRead(command);
        ASSERT_EQ(frames.size(), 1);
        lines << frames.first();
    }
    SimulatedRadio sim;
    ASSERT_TRUE(sim.start("odin", noiseBefore(noise, lines)));
    const JobReport report = read(sim);
    EXPECT_EQ(report.lastStatus(), "OK") << report.allStatus().toStdString();
    EXPECT_EQ(report.iRecords, 1);
    EXPECT_EQ(report.record, reference.record) << describe(report.record) << "\n"
                                               << describe(reference.record);
    if (!noise.bRetried)
    {
        return;
    }
    for (const WifiCommandRead command : noisy)
    {
        const QString label = BoardWifi::getCommandWords(command);
        EXPECT_TRUE(report.sawStatus(QString("%1 : DCT_MOT_RETRY_NO 1/3").arg(label)))
            << label.toStdString() << "\n"
            << report.allStatus().toStdString();
    }
}

TEST_F(WifiNoisyAnswerTest, NoiseBeforeEveryAnswerFailsTheReadWithNothingTaken)
{
    SimulatedRadio sim;
    ASSERT_TRUE(sim.start("odin", {"--fault", "at-noise:11"}));
    const JobReport report = read(sim);
    EXPECT_EQ(report.lastStatus(), kTransferError) << report.allStatus().toStdString();
    EXPECT_EQ(report.iRecords, 0);
    // Four tries of the first command that carries a value, then the end: nothing kept.
    EXPECT_TRUE(report.sawStatus("DCT_MOT_WIFI_STEP_MANUFACTURER : DCT_MOT_RETRY_NO 3/3"))
        << report.allStatus().toStdString();
    BoardODIN fresh;
    EXPECT_EQ(*odin.getWifiConfigData(), *fresh.getWifiConfigData());
    EXPECT_TRUE(sim.waitForLog("application started"));
}

TEST_P(WifiNoisyAnswerKind, NoiseBeforeTheVersionStillWritesWhatTheVersionAllows)
{
    const Noise& noise = GetParam();
    const Wifi_config_data record = moduleRecord();
    BoardODIN board;
    board.setTimeScale(kJobDelayScale);
    SimulatedRadio sim;
    QList<QByteArray> version;
    bool bSkip = false;
    ASSERT_TRUE(board.buildCommandWrite(SW_VERSION_W, record, version, bSkip));
    ASSERT_EQ(version.size(), 1);
    ASSERT_TRUE(sim.start("odin", noiseBefore(noise, version)));
    auto* job = new ToolWriteWifi(nullptr, sim.device(), ODIN, nullptr, true, true, &board);
    job->setWifiConfigData(record);
    const JobReport report = runJob(job);
    EXPECT_EQ(report.lastStatus(), "OK") << report.allStatus().toStdString();
    if (noise.bRetried)
    {
        EXPECT_TRUE(report.sawStatus("DCT_MOT_WIFI_STEP_SOFTWARE_VERSION : DCT_MOT_RETRY_NO 1/3"))
            << report.allStatus().toStdString();
    }
    // Block ack, quality of service and the performance lines went to the module.
    const QString log = sim.log();
    EXPECT_TRUE(log.contains("AT+UWCFG=23,0")) << log.toStdString();
    EXPECT_TRUE(log.contains("AT+UWCFG=27,1"));
    EXPECT_TRUE(log.contains("AT+UDCFG=104,1"));
    EXPECT_EQ(report.record.sSoftwareVersion, "7.2.0-19");
    EXPECT_EQ(report.record.iBlockAck, 0);
    EXPECT_EQ(report.record.iQualityOfService, 1);
}

INSTANTIATE_TEST_SUITE_P(Noise, WifiNoisyAnswerKind, ::testing::ValuesIn(kNoises),
                         [](const ::testing::TestParamInfo<Noise>& info) { return info.param.kind; });
