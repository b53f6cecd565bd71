/*
 * Checks how the dock port scanner reports its list: only on a change, in the listed order, and on
 * the receiver's thread. The fixture offers two pseudo-terminals as ports through an environment
 * variable, and plug() changes what the next scan finds. The first two tests call the scan
 * directly on the test's thread; the others start the real thread and wait in the event loop. The
 * environment and the poll period are shared by the whole process, so a test sets the period
 * before a scanner starts and TearDown puts both back.
 */
#include "ScanComPorts.h"

#include "../widgets/MessageCapture.h"
#include "PseudoTerminal.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// Runs one scan on the test's thread, without the polling loop.
class ScanProbe : public ScanComPorts
{
public:
    using ScanComPorts::checkComPorts;
};

// The simulator's pseudo-terminals stand for dock ports through the environment.
class DockPorts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before the assertions, because GoogleTest runs TearDown even after a fatal failure
        // in SetUp, and TearDown writes this value back.
        m_saved = qgetenv("OVIKCONFIG_DOCK_PORTS");
        ASSERT_FALSE(m_first.slavePath().isEmpty());
        ASSERT_FALSE(m_second.slavePath().isEmpty());
        plug({});
    }
    void TearDown() override
    {
        qputenv("OVIKCONFIG_DOCK_PORTS", m_saved);
        // The period is static: a ten-minute pause left here would carry over into the next test.
        ScanComPorts::setPollPeriod(ScanComPorts::kPollPeriodMs);
    }

    static void plug(const QStringList& paths)
    {
        qputenv("OVIKCONFIG_DOCK_PORTS", paths.join(':').toLocal8Bit());
    }

    PseudoTerminal m_first;
    PseudoTerminal m_second;
    QByteArray m_saved;
};
} // namespace

TEST_F(DockPorts, ScanSendsOnlyChangesOfTheListAndLogsThem)
{
    const QString a = m_first.slavePath();
    const QString b = m_second.slavePath();
    struct Step
    {
        QStringList plugged;
        bool sent;
        QStringList list;
    };
    // Order counts as a change; a listed path that does not exist is no dock.
    const Step steps[] = {
        {{}, false, {}},        {{a}, true, {a}},
        {{a}, false, {a}},      {{a, "/dev/no-such-dock", b}, true, {a, b}},
        {{b, a}, true, {b, a}}, {{}, true, {}},
    };

    // One probe serves all steps, since a scan is judged against the list found before it. The
    // first step sends nothing because no ports is also what a new scanner starts from.
    ScanProbe probe;
    QSignalSpy sent(&probe, &ScanComPorts::sg_newComPortList);
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.plugged.join(':').toStdString());
        plug(step.plugged);
        sent.clear();
        MessageCapture capture;
        probe.checkComPorts();
        if (!step.sent)
        {
            EXPECT_EQ(sent.count(), 0);
            EXPECT_TRUE(capture.texts(QtDebugMsg).isEmpty());
            continue;
        }
        // Asserted rather than expected, as the next check indexes the first signal.
        ASSERT_EQ(sent.count(), 1);
        EXPECT_EQ(sent[0][0].toStringList(), step.list);
        // Follows the way qDebug prints a QStringList: two ports give ("a", "b"), none gives ().
        QStringList quoted;
        for (const QString& name : step.list)
        {
            quoted << '"' + name + '"';
        }
        EXPECT_EQ(capture.texts(QtDebugMsg),
                  QStringList{"ScanComPorts::checkComPorts : (" + quoted.join(", ") + ")"});
    }
}

TEST_F(DockPorts, NoDockMeansNoListButTheFirstScanIsDoneOnce)
{
    for (bool bDock : {false, true})
    {
        SCOPED_TRACE(bDock ? "a dock" : "no dock");
        plug(bDock ? QStringList{m_first.slavePath()} : QStringList{});
        ScanProbe probe;
        QStringList order;
        // Without a receiver object these lambdas run inside the emit, so the list holds the true
        // order of the signals.
        QObject::connect(&probe, &ScanComPorts::sg_newComPortList, [&order] { order << "list"; });
        QObject::connect(&probe, &ScanComPorts::sg_firstScanDone, [&order] { order << "scanned"; });
        probe.checkComPorts();
        // The second scan finds the same ports and must add neither signal again.
        probe.checkComPorts();
        // A listener knows the ports once the scan is done.
        EXPECT_EQ(order, bDock ? (QStringList{"list", "scanned"}) : QStringList{"scanned"});
    }
}

TEST_F(DockPorts, PollingThreadDeliversQueuedToTheGuiThread)
{
    plug({m_first.slavePath()});
    // The first scan follows one pause, shortened here.
    ScanComPorts::setPollPeriod(100);
    // Declared before the receiver, so it is destroyed after it: by then the connection is cut and
    // no late call can reach the captured locals.
    ScanComPorts scanner;
    QStringList received;
    Qt::HANDLE receivedOn = nullptr;
    QObject receiver;
    // The receiver lives on the test's thread, so a signal from the polling thread is queued and
    // runs only while qWaitFor processes events.
    QObject::connect(&scanner, &ScanComPorts::sg_newComPortList, &receiver,
                     [&](QStringList list)
                     {
                         received = list;
                         receivedOn = QThread::currentThreadId();
                     });
    scanner.start(QThread::InheritPriority);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 15000));
    EXPECT_EQ(received, QStringList{m_first.slavePath()});
    EXPECT_EQ(receivedOn, QThread::currentThreadId());
}

TEST_F(DockPorts, DestructionDuringThePauseEndsTheThreadWithoutAScan)
{
    plug({m_first.slavePath()});
    // A pause no stall of the machine outlasts: only the destruction can end it.
    ScanComPorts::setPollPeriod(600000);
    auto scanner = std::make_unique<ScanComPorts>();
    // A QSignalSpy records in the emitting thread, so a count of zero means nothing was sent, not
    // that it is still queued.
    QSignalSpy sent(scanner.get(), &ScanComPorts::sg_newComPortList);
    scanner->start(QThread::InheritPriority);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scanner->isRunning(); }, 5000));
    // The destructor has to break the pause and end the thread; otherwise the test would sit here
    // for ten minutes.
    scanner.reset();
    EXPECT_EQ(sent.count(), 0);
}

TEST_F(DockPorts, ScanAllNowEndsEveryScannersPauseWhetherOrNotItsThreadRuns)
{
    // A pause no stall of the machine outlasts: only scanAllNow can end it.
    ScanComPorts::setPollPeriod(600000);
    plug({m_first.slavePath()});
    ScanComPorts early;
    ScanComPorts running;
    QList<QStringList> earlyLists;
    QList<QStringList> runningLists;
    QObject receiver;
    QObject::connect(&early, &ScanComPorts::sg_newComPortList, &receiver,
                     [&](QStringList list) { earlyLists << list; });
    QObject::connect(&running, &ScanComPorts::sg_newComPortList, &receiver,
                     [&](QStringList list) { runningLists << list; });
    running.start(QThread::InheritPriority);
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.isRunning(); }, 5000));
    // Asked before its thread starts, a scanner scans first thing.
    ScanComPorts::scanAllNow();
    early.start(QThread::InheritPriority);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !earlyLists.isEmpty() && !runningLists.isEmpty(); }, 5000));
    // Exactly one list each: a request made before the start is remembered, yet it is served only
    // once.
    EXPECT_EQ(earlyLists, QList<QStringList>{{m_first.slavePath()}});
    EXPECT_EQ(runningLists, QList<QStringList>{{m_first.slavePath()}});

    // Each request is one scan more: the port that went is seen gone.
    plug({});
    ScanComPorts::scanAllNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return earlyLists.size() == 2 && runningLists.size() == 2; }, 5000));
    EXPECT_EQ(earlyLists.last(), QStringList());
    EXPECT_EQ(runningLists.last(), QStringList());
}
