/*
 * Checks WirelessControl, which starts read and write jobs and reports their results as signals.
 * The jobs come from FakeWifiJobs, which is not handed to the control but found through
 * WifiJobProvider: a test fills in the fake's record and status first, starts a job, then waits
 * for sig_WorkDone while the event loop delivers the signals. Each value read arrives as an id and
 * a text through sig_wifiParameterRead, and the tests compare ids, order and texts. Others cover
 * the end of a control with a job running, the case with no provider, and the defaults and copying
 * of Wifi_config_data.
 */
#include "WirelessControl.h"
#include "FakeWifiJobs.h"
#include "ModuleRecord.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace
{
using Params = QList<QPair<int, QString>>;

// Keeps the order of the signals, which the tests compare too.
Params paramsOf(const QSignalSpy& spy)
{
    Params out;
    for (const QList<QVariant>& args : spy)
    {
        out.append({args.at(0).toInt(), args.at(1).toString()});
    }
    return out;
}

QList<int> idsOf(const Params& params)
{
    QList<int> ids;
    for (const auto& p : params)
    {
        ids.append(p.first);
    }
    return ids;
}

class WirelessControlTest : public ::testing::Test
{
protected:
    // Runs a threaded job and waits for its end in the GUI thread.
    void runRead(WirelessControl& control)
    {
        // The spy must exist before the job starts, or an early end could be missed. Its wait runs
        // the event loop, which the signals from the job's thread need to arrive.
        QSignalSpy done(&control, SIGNAL(sig_WorkDone()));
        control.WifiReadParam();
        ASSERT_TRUE(done.wait(10000));
    }
    // Declared in the fixture, so it outlives the controls that the test bodies create and their
    // jobs.
    FakeWifiJobs jobs;
};
} // namespace

TEST_F(WirelessControlTest, ReadInServerModeShowsThePortAndNoControllerAddress)
{
    jobs.readRecord = moduleRecord();
    WirelessControl control(nullptr, nullptr, ODIN);
    control.setPortName("/dev/pts/7");
    QSignalSpy params(&control, SIGNAL(sig_wifiParameterRead(int, QString)));
    QSignalSpy init(&control, SIGNAL(sig_initProgressBar(int)));
    QSignalSpy progress(&control, SIGNAL(sig_progressCom(QString, int)));
    runRead(control);
    const Params got = paramsOf(params);
    // 17 values in this exact order. Id 10, the port, is there, but 12, the controller's address,
    // is not: a server has no remote peer to show.
    EXPECT_EQ(idsOf(got), (QList<int>{24, 0, 1, 2, 23, 28, 10, 3, 14, 13, 26, 27, 29, 30, 19, 20, 31}));
    EXPECT_TRUE(got.contains({10, "4545"}));
    // The zeros in the module's channel list are passed on and not dropped.
    EXPECT_TRUE(got.contains({20, "1,6,11,0,0,0,0,0,0,0,0,0,0,0"}));
    EXPECT_TRUE(got.contains({19, "3"}));
    EXPECT_EQ(init.size(), 1);
    EXPECT_EQ(progress.last().at(0).toString(), "Read Ok");
    // The job had the port name and the options: server mode, no boot-loader states.
    EXPECT_EQ(jobs.lastPortName, "/dev/pts/7");
    // Nothing above sets the mode, so server mode is what a new control starts with.
    EXPECT_TRUE(jobs.bLastServerMode);
    EXPECT_FALSE(jobs.bLastBootLoader);
}

TEST_F(WirelessControlTest, ReadAsClientSplitsTheRemotePeer)
{
    struct Case
    {
        Enum_Type_Board_Wifi board;
        QString peer;
        int count;
        bool hasPeer;
    };
    // Against the 17 values of server mode, a client on ODIN shows 18 with a usable peer, as 12
    // joins 10, and 16 without one, as both are left out. A peer without a port, as in the last
    // case, counts as none: the address is not shown alone.
    for (const Case& c : {Case{ODIN, "\"tcp://192.0.2.7:502\"", 18, true},
                          Case{CONNECTBLUE, "\"tcp://192.0.2.7:502\"", 20, true}, Case{ODIN, "", 16, false},
                          Case{ODIN, "tcp://192.0.2.7", 16, false}})
    {
        jobs.readRecord = moduleRecord();
        jobs.readRecord.sRemotePeer = c.peer;
        // A new control for each case, so no mode or signal carries over from the one before.
        WirelessControl control(nullptr, nullptr, c.board);
        control.setServerMode(false);
        QSignalSpy params(&control, SIGNAL(sig_wifiParameterRead(int, QString)));
        runRead(control);
        const Params got = paramsOf(params);
        const QList<int> ids = idsOf(got);
        EXPECT_EQ(got.size(), c.count) << c.peer.toStdString();
        EXPECT_EQ(ids.contains(12), c.hasPeer);
        EXPECT_EQ(ids.contains(10), c.hasPeer);
        EXPECT_EQ(ids.contains(29), c.board == ODIN);
        EXPECT_EQ(ids.contains(15), c.board == CONNECTBLUE);
        if (c.hasPeer)
        {
            const int i12 = got.indexOf({12, "192.0.2.7"});
            EXPECT_GE(i12, 0);
            // The port must come right after the address. value() gives a default pair when the
            // index is past the end, so a missing port fails the check without a crash.
            EXPECT_EQ(got.value(i12 + 1), (QPair<int, QString>{10, "502"}));
        }
    }
}

TEST_F(WirelessControlTest, WriteKeepsItsOwnCopyAndOdinShowsWhatItLearned)
{
    // Set before any job starts; both boards get the same result, so the difference below comes
    // from the control.
    jobs.status = "Write OK";
    jobs.writeResult.sSoftwareVersion = "7.1.0";
    jobs.writeResult.iBlockAck = 1;
    jobs.writeResult.iQualityOfService = -1;
    for (Enum_Type_Board_Wifi board : {ODIN, CONNECTBLUE})
    {
        WirelessControl control(nullptr, nullptr, board);
        QSignalSpy params(&control, SIGNAL(sig_wifiParameterRead(int, QString)));
        QSignalSpy done(&control, SIGNAL(sig_WorkDone()));
        Wifi_config_data record = moduleRecord();
        control.WifiWriteParam(record);
        // The job may still be running at this point. It must work on a copy taken at the call, or
        // this text could reach the written record.
        record.sSsid = "changed after the start";
        ASSERT_TRUE(done.wait(10000));
        EXPECT_EQ(jobs.written(), moduleRecord());
        if (board == ODIN)
        {
            // Only the three values that the write job filled in are shown, and -1 goes out as
            // text like any other value.
            EXPECT_EQ(paramsOf(params), (Params{{27, "7.1.0"}, {29, "1"}, {30, "-1"}}));
        }
        else
        {
            // The same job result is there for this board, but the control must not show it.
            EXPECT_TRUE(params.isEmpty());
        }
    }
}

TEST_F(WirelessControlTest, RegulatoryDomainFromBand)
{
    WirelessControl control(nullptr, nullptr, ODIN);
    // The whole list decides, not its first channel: 36 gives 10 together with 149 but 80 together
    // with 52. An empty list gives 1.
    const struct
    {
        QStringList band;
        int domain;
    } cases[] = {{{}, 1},      {{"149", "165"}, 1}, {{"36", "149"}, 10},
                 {{"48"}, 10}, {{"36", "52"}, 80},  {{"1"}, 80}};
    for (const auto& c : cases)
    {
        // 0 is not among the expected domains, so a result that was never filled in cannot pass.
        int result = 0;
        // Called by name through the meta-object, which finds only slots and invokable methods; a
        // renamed method or a changed argument type fails here at run time, not when compiling.
        ASSERT_TRUE(QMetaObject::invokeMethod(&control, "getRegulatoryDomainFromBand",
                                              Q_RETURN_ARG(int, result), Q_ARG(QStringList, c.band)));
        EXPECT_EQ(result, c.domain) << c.band.join(",").toStdString();
    }
}

TEST_F(WirelessControlTest, RunningJobIsStoppedAndWaitedForWhenTheControlGoes)
{
    // The held job does not end by itself, so only the control's destruction can end it.
    jobs.bHold = true;
    auto control = std::make_unique<WirelessControl>(nullptr, nullptr, ODIN);
    QSignalSpy init(control.get(), SIGNAL(sig_initProgressBar(int)));
    control->WifiReadParam();
    // The signal shows that the job is really under way; without this wait the control could go
    // before the job had begun.
    ASSERT_TRUE(init.wait(10000));
    EXPECT_EQ(control->runningJobs(), 1);
    // The destructor has to block until the job has ended: the counts are read right after it,
    // with no event loop in between.
    control.reset();
    EXPECT_EQ(jobs.jobsAlive, 0);
    EXPECT_EQ(jobs.jobsStopped, 1);
}

TEST(WirelessControlWithoutJobs, StartsNothingAndSaysSo)
{
    // The test needs a process without a provider, so it uses no fixture and stops here if one is
    // still registered.
    ASSERT_EQ(WifiJobProvider::instance(), nullptr);
    EXPECT_FALSE(WirelessControl::isAvailable());
    WirelessControl control(nullptr, nullptr, ODIN);
    QSignalSpy init(&control, SIGNAL(sig_initProgressBar(int)));
    QSignalSpy done(&control, SIGNAL(sig_WorkDone()));
    control.WifiReadParam();
    control.WifiWriteParam(Wifi_config_data());
    control.importWifiParamFromFile("/tmp/none");
    // Delivers whatever may be queued, so that empty spies mean nothing was sent and not that it
    // was still on its way.
    QCoreApplication::processEvents();
    EXPECT_TRUE(init.isEmpty());
    EXPECT_TRUE(done.isEmpty());
    EXPECT_EQ(control.runningJobs(), 0);
}

TEST(WifiConfigData, DefaultsCopyAndComparison)
{
    const Wifi_config_data d;
    // -1 stands for "not set" where 0 is a real choice, as with the static assignment.
    EXPECT_EQ(d.iIpAssignment, -1);
    EXPECT_EQ(d.iSecurityType, -1);
    EXPECT_EQ(d.iEncryptionMode, 0);
    EXPECT_EQ(d.iDataRate, 0);
    EXPECT_EQ(d.iRoamingThreshold, -70);
    EXPECT_EQ(d.iRegulatoryDomain, 0);
    EXPECT_EQ(d.iQualityOfService, -1);
    EXPECT_EQ(d.iBlockAck, -1);
    // The port starts empty but not null, unlike the texts below. QString compares the two as
    // equal, so only isNull tells them apart.
    EXPECT_FALSE(d.sPort.isNull());
    EXPECT_TRUE(d.sPort.isEmpty());
    for (const QString* s : {&d.sManufacturer, &d.sModel, &d.sSoftwareVersion, &d.sIpAddress, &d.sSubnetMask,
                             &d.sGateway, &d.sMacAddress, &d.sRemotePeer, &d.sServerOption, &d.sSsid,
                             &d.sPassPhrase, &d.sUserName, &d.sDomainName, &d.sCertificatePath, &d.sHostname})
    {
        EXPECT_TRUE(s->isNull());
    }
    EXPECT_TRUE(d.lstChannels.isEmpty());
    EXPECT_FALSE(d.bLinkAdaptation || d.bEraseCertificate || d.bServerMode || d.bRoamingThresholdEnabled);

    Wifi_config_data copy = moduleRecord();
    const Wifi_config_data original = copy;
    EXPECT_EQ(copy, original);
    // QStringList shares its data between copies until one is changed; this append must leave the
    // original's list as it was.
    copy.lstChannels.append("13");
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.lstChannels, moduleRecord().lstChannels);
    // Once a job control exists, a record travels as a value through queued calls.
    WirelessControl control(nullptr, nullptr, ODIN);
    // QMetaType::type returns 0 for a name that is not registered. The record and the pointer to
    // it are separate types, and each needs its own registration.
    EXPECT_NE(QMetaType::type("Wifi_config_data"), 0);
    EXPECT_NE(QMetaType::type("Wifi_config_data*"), 0);
}
