// Line noise before the radio module's answers: never taken for a value, each noisy
// answer a failed try that the retries get over.

#include "BoardODIN.h"
#include "ModuleRecord.h"
#include "SimulatedRadio.h"
#include "ToolReadWifi.h"
#include "ToolWriteWifi.h"
#include "WifiTypes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The jobs' waits here: a twentieth of the program's, still above the module's guard time.
constexpr double kNoiseTimeScale = 0.05;

// Stray bytes above ASCII, printable ones, and both. Bytes above ASCII before an answer
// are no AT text and are passed over; printable ones make a line that fails the try.
const struct
{
    const char* kind;
    QStringList faults; // each with "@N" appended
    bool bRetried;
} kNoises[] = {
    {"bytes above ASCII", {"at-garbage:6"}, false},
    {"printable bytes", {"at-noise:11"}, true},
    {"both", {"at-garbage:3", "at-noise:5"}, true},
};

class WifiNoisyAnswerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setWifiToolKind2();
        AbstractToolComWifi::setTimeScale(kNoiseTimeScale);
        odin.setTimeScale(kNoiseTimeScale);
    }

    // The simulator's options that put `noise` before the answers to these commands of
    // a list (1-based places): a noisy answer that costs a retry moves the commands
    // after it on by one AT line.
    static QStringList noiseAt(const QStringList& noise, QList<int> places, bool bRetried)
    {
        std::sort(places.begin(), places.end());
        QStringList options;
        for (int i = 0; i < places.size(); ++i)
        {
            for (const QString& fault : noise)
            {
                options << "--fault" << fault + "@" + QString::number(places.at(i) + (bRetried ? i : 0));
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
} // namespace

TEST_F(WifiNoisyAnswerTest, NoiseBeforeAValueIsRetriedAndNeverShown)
{
    SimulatedRadio clean;
    ASSERT_TRUE(clean.start("odin"));
    const JobReport reference = read(clean);
    ASSERT_EQ(reference.lastStatus(), "OK") << reference.allStatus().toStdString();
    ASSERT_FALSE(reference.record.sIpAddress.isEmpty());
    clean.stop();

    // The address, the MAC, the version and the channel list, each behind noise once.
    QList<WifiCommandRead> list;
    odin.getListOfCommandToRead(list);
    QList<int> places;
    for (const WifiCommandRead command : {IPV4_ADRESS_READ, TOOL_MAC_ADDR_READ, SW_VERSION, RADIO_BAND_READ})
    {
        places << list.indexOf(command) + 1;
    }
    for (const auto& noise : kNoises)
    {
        SCOPED_TRACE(noise.kind);
        SimulatedRadio sim;
        ASSERT_TRUE(sim.start("odin", noiseAt(noise.faults, places, noise.bRetried)));
        const JobReport report = read(sim);
        EXPECT_EQ(report.lastStatus(), "OK") << report.allStatus().toStdString();
        EXPECT_EQ(report.iRecords, 1);
        EXPECT_EQ(report.record, reference.record) << describe(report.record) << "\n"
                                                   << describe(reference.record);
        for (const char* label : {"IPV4_ADRESS_READ", "TOOL_MAC_ADDR_READ", "SW_VERSION", "RADIO_BAND_READ"})
        {
            EXPECT_EQ(report.sawStatus(QString("%1 : DCT_MOT_RETRY_NO 1/3").arg(label)), noise.bRetried)
                << label << "\n"
                << report.allStatus().toStdString();
        }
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
    EXPECT_TRUE(report.sawStatus("MANUFACTURER_ID : DCT_MOT_RETRY_NO 3/3"))
        << report.allStatus().toStdString();
    BoardODIN fresh;
    EXPECT_EQ(*odin.getWifiConfigData(), *fresh.getWifiConfigData());
    EXPECT_TRUE(sim.waitForLog("application started"));
}

TEST_F(WifiNoisyAnswerTest, NoiseBeforeTheVersionStillWritesWhatTheVersionAllows)
{
    const Wifi_config_data record = moduleRecord();
    // The version's answer is the second: the station's deactivation comes first.
    for (const auto& noise : kNoises)
    {
        SCOPED_TRACE(noise.kind);
        BoardODIN board;
        board.setTimeScale(kNoiseTimeScale);
        SimulatedRadio sim;
        ASSERT_TRUE(sim.start("odin", noiseAt(noise.faults, {2}, noise.bRetried)));
        auto* job = new ToolWriteWifi(nullptr, sim.device(), ODIN, nullptr, true, true, &board);
        job->setWifiConfigData(record);
        const JobReport report = runJob(job);
        EXPECT_EQ(report.lastStatus(), "OK") << report.allStatus().toStdString();
        EXPECT_EQ(report.sawStatus("SW_VERSION_W : DCT_MOT_RETRY_NO 1/3"), noise.bRetried)
            << report.allStatus().toStdString();
        // Block ack, quality of service and the performance lines went to the module.
        const QString log = sim.log();
        EXPECT_TRUE(log.contains("AT+UWCFG=23,0")) << log.toStdString();
        EXPECT_TRUE(log.contains("AT+UWCFG=27,1"));
        EXPECT_TRUE(log.contains("AT+UDCFG=104,1"));
        EXPECT_EQ(report.record.sSoftwareVersion, "7.2.0-19");
        EXPECT_EQ(report.record.iBlockAck, 0);
        EXPECT_EQ(report.record.iQualityOfService, 1);
    }
}
