// A full Read and a full Write (with its read-back) of a docked tool through the
// program's transfers (`ToolTransferRead`, `ToolTransferWrite` on the real dock
// connection) against ovik-dock-sim, paced at 57600 baud 8N1 and unpaced, from the start
// until the user sees the outcome: the event loop runs again after the transfer's final
// state (the window enabled and repainted). The baseline is the wire time of the bytes
// exchanged in the same run, counted in the simulator's frame log (10 bits a byte at
// 57600 baud); their ratio is printed at the end, with the longest time the transfer held
// the event loop at once. A paced Read against a tool that loses every third answer, and
// one against a tool that falls silent during the read, print their time and how long
// the window was held: the longest gap between event-loop iterations, and between those
// or the paints of the transfer strip's message while a request waits.
#include "../../tests/src/SimulatedDockProcess.h"
#include "../../tests/src/ToolDocumentText.h"
#include "../ErrorTrackingReporter.h"
#include "AppFolder.h"
#include "DockWaitIndicator.h"
#include "EventLoopWait.h"
#include "OVikConfigApp.h"
#include "OXF.h"
#include "OvikTool.h"
#include "Settings.h"
#include "ToolDatabase.h"
#include "ToolTransferRead.h"
#include "ToolTransferWrite.h"
#include "ToolTypeLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace docklink;

namespace
{

const QString kToolType = "OVK-S 2.5 - 95 100 010 37";

struct RunTotals
{
    double seenSeconds = 0; // until the event loop runs after the final state
    double doneSeconds = 0; // up to the transfer's done signal
    double wireSeconds = 0;
    double longestHoldSeconds = 0;    // the longest stretch without the event loop
    double longestUndrawnSeconds = 0; // without the event loop or a paint of the strip
    bool bFinished = false;
};
RunTotals totals[2][2]; // [write][paced]
RunTotals lossyRead;    // paced, every third answer lost
RunTotals silentRead;   // paced, silent from the read's tenth frame on

// The frames a simulator received and sent by its frame log ("date time RX|TX byte
// byte ..."), the bytes of both directions, and whether its last received frame came
// after its last sent one (left without an answer).
struct FrameCounts
{
    int received = 0;
    int sent = 0;
    qint64 bytes = 0;
    bool bLastUnanswered = false;
};

FrameCounts countFrames(const QString& sLog)
{
    FrameCounts counts;
    QFile file(sLog);
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    bool bLastWasReceived = false;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        const bool bReceived = fields[2] == "RX";
        if (bReceived || fields[2] == "TX")
            counts.bytes += fields.size() - 3;
        if (bReceived)
        {
            ++counts.received;
            bLastWasReceived = true;
        }
        else if (fields[2].startsWith("TX"))
        {
            ++counts.sent;
            bLastWasReceived = false;
        }
    }
    counts.bLastUnanswered = bLastWasReceived;
    return counts;
}

// The longest gap between the ticks of a 5 ms timer on the GUI thread while it lives, and
// the longest between those ticks or the paints that `drawn` is told of.
class HoldMeter
{
public:
    HoldMeter()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             m_longest = std::max(m_longest, m_clock.nsecsElapsed());
                             m_clock.restart();
                             drawn();
                         });
        m_clock.start();
        m_drawnClock.start();
        m_timer.start();
    }
    void drawn()
    {
        m_longestUndrawn = std::max(m_longestUndrawn, m_drawnClock.nsecsElapsed());
        m_drawnClock.restart();
    }
    double longestSeconds() const { return std::max(m_longest, m_clock.nsecsElapsed()) / 1e9; }
    double longestUndrawnSeconds() const
    {
        return std::max(m_longestUndrawn, m_drawnClock.nsecsElapsed()) / 1e9;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_drawnClock;
    qint64 m_longest = 0;
    qint64 m_longestUndrawn = 0;
};

// The transfer strip's message as the window shows it during a transfer, with the
// window's indicator of a request that waits for the tool; its paints go to the meter.
class StripMessage : public QObject
{
public:
    StripMessage()
    {
        m_label.setText("Transfer from the tool");
        m_label.resize(400, 30);
        m_label.installEventFilter(this);
        m_label.show();
    }
    void measure(HoldMeter* pMeter) { m_pMeter = pMeter; }
    QString text() const { return m_label.text(); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && m_pMeter != nullptr)
            m_pMeter->drawn();
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QLabel m_label;
    DockWaitIndicator m_indicator{&m_label};
    HoldMeter* m_pMeter = nullptr;
};
StripMessage* strip = nullptr;

// The application folder of the run: the empty database with tool T1, the installed
// tool types and reference tables.
class BenchFolder
{
public:
    bool prepare()
    {
        if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath("yarv"))
            return false;
        AppFolder::setPath(m_dir.path());
        for (const QString& table : QDir(OVIK_BIN_DIR "/yarv").entryList({"*.xml"}))
            QFile::copy(OVIK_BIN_DIR "/yarv/" + table, m_dir.path() + "/yarv/" + table);
        const QString sDatabase = m_dir.path() + "/database.db";
        if (!QFile::copy(OVIK_EMPTY_DATABASE, sDatabase))
            return false;
        QFile::setPermissions(sDatabase, QFile::ReadOwner | QFile::WriteOwner);
        if (!ToolDatabase::Instance(sDatabase)->load(sDatabase))
            return false;
        OVikConfigApp::instance()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
        Settings::Instance();
        OvikTool tool;
        tool.initDefault(kToolType);
        tool.Tool_identifier = "T1";
        tool.Tool_type = kToolType;
        return ToolDatabase::Instance()->addToolID("T1", toolDocumentText(tool));
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

BenchFolder* folder = nullptr;

// Runs one transfer to the moment its outcome is seen; false when it did not succeed.
template <class Transfer>
bool runOnce(Transfer& transfer, double& seen, double& done, double& longestHold,
             double* pLongestUndrawn = nullptr)
{
    bool bFinished = false;
    bool bSeen = false;
    QEventLoop loop;
    QElapsedTimer clock;
    HoldMeter hold;
    strip->measure(&hold);
    QObject::connect(&transfer, &Transfer::sg_transferFinished,
                     [&]
                     {
                         bFinished = true;
                         done += clock.nsecsElapsed() / 1e9;
                     });
    QObject::connect(&transfer, &Transfer::sg_finalState,
                     [&]
                     {
                         // The user sees the outcome once the event loop runs again.
                         QTimer::singleShot(0, &loop,
                                            [&]
                                            {
                                                bSeen = true;
                                                loop.quit();
                                            });
                     });
    QObject::connect(&transfer, &Transfer::sg_transferError, [&] { done += clock.nsecsElapsed() / 1e9; });
    QTimer::singleShot(180000, &loop, &QEventLoop::quit);
    clock.start();
    transfer.onRunTask();
    if (!bSeen)
        loop.exec();
    seen += clock.nsecsElapsed() / 1e9;
    longestHold = std::max(longestHold, hold.longestSeconds());
    if (pLongestUndrawn != nullptr)
        *pLongestUndrawn = std::max(*pLongestUndrawn, hold.longestUndrawnSeconds());
    strip->measure(nullptr);
    return bFinished && bSeen;
}

// A simulated dock with `options`, once the last transfer's connection has ended in the
// background (the next starts after it); null when it did not start.
std::unique_ptr<Simulator> startDock(const QStringList& options)
{
    waitFor([] { return !OVikConfigApp::instance()->isKNestConnectionEnding(); }, 20000);
    auto sim = std::make_unique<Simulator>(options);
    if (sim->path().isEmpty())
        sim.reset();
    return sim;
}

// The docked tool's memory file, written afresh; empty (the run skipped) when it cannot be.
QString dockedMemory(benchmark::State& state)
{
    const QString sMemory = folder->path() + "/tool-memory.txt";
    QFile memory(sMemory);
    if (!memory.open(QIODevice::WriteOnly) || memory.write(memoryFile(dockedConfiguration())) <= 0)
    {
        state.SkipWithError("cannot write the tool's memory");
        return QString();
    }
    return sMemory;
}

void transferDockedTool(benchmark::State& state, bool bWrite, bool bPaced)
{
    const QString sMemory = dockedMemory(state);
    if (sMemory.isEmpty())
        return;
    const QString sLog = sMemory + ".log";
    double seen = 0;
    double done = 0;
    double longestHold = 0;
    qint64 exchanged = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        QStringList options = {"--memory", sMemory, "--log", sLog};
        if (bPaced)
            options << "--pace";
        auto sim = startDock(options);
        if (sim == nullptr)
        {
            state.SkipWithError("no dock simulator");
            break;
        }
        state.ResumeTiming();

        bool bDone = false;
        if (bWrite)
        {
            ToolTransferWrite transfer("T1", sim->path(), QString());
            transfer.setTransferType(TRANSFER_FULL, QVariant());
            bDone = runOnce(transfer, seen, done, longestHold);
        }
        else
        {
            ToolTransferRead transfer("T1", sim->path(), QString());
            bDone = runOnce(transfer, seen, done, longestHold);
        }

        state.PauseTiming();
        sim.reset();
        exchanged += countFrames(sLog).bytes;
        state.ResumeTiming();
        if (!bDone)
        {
            state.SkipWithError("the transfer did not finish");
            break;
        }
    }
    // The figures of a run that errored are none.
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && exchanged > 0 && !state.error_occurred())
    {
        RunTotals& run = totals[bWrite][bPaced];
        run.seenSeconds = seen / iterations;
        run.doneSeconds = done / iterations;
        run.longestHoldSeconds = longestHold;
        run.wireSeconds = static_cast<double>(exchanged) * 10.0 / 57600.0 / iterations;
        state.counters["done_ms"] = run.doneSeconds * 1000.0;
        state.counters["wire_ms"] = run.wireSeconds * 1000.0;
        state.counters["hold_ms"] = run.longestHoldSeconds * 1000.0;
        state.counters["bytes"] = static_cast<double>(exchanged) / iterations;
    }
}

// What a Read against a faulty tool must show to have met its fault, by the simulator's
// frame log and the Read's outcome; empty when it did, else what it did instead.
using FaultMet = QString (*)(bool bRead, const FrameCounts& frames);

// A paced Read of the docked tool with the simulator's `faults`, with the live stack: its
// time up to the done or error signal, and how long it held the window. A failed Read is
// a result here when it failed where the fault was placed; a Read that ended otherwise
// (it failed before the fault, or read past it) is an error, with no figure.
void readFaultyTool(benchmark::State& state, const QStringList& faults, FaultMet met, RunTotals& run)
{
    const QString sMemory = dockedMemory(state);
    if (sMemory.isEmpty())
        return;
    const QString sLog = sMemory + ".log";
    double seen = 0;
    double done = 0;
    double longestHold = 0;
    double longestUndrawn = 0;
    bool bAllFinished = true;
    for (auto _ : state)
    {
        state.PauseTiming();
        QFile::remove(sLog);
        QStringList options = {"--memory", sMemory, "--pace", "--log", sLog};
        for (const QString& fault : faults)
            options << "--fault" << fault;
        auto sim = startDock(options);
        if (sim == nullptr)
        {
            state.SkipWithError("no dock simulator");
            break;
        }
        state.ResumeTiming();
        ToolTransferRead transfer("T1", sim->path(), QString());
        const bool bRead = runOnce(transfer, seen, done, longestHold, &longestUndrawn);
        bAllFinished = bRead && bAllFinished;
        state.PauseTiming();
        sim.reset();
        const QString sMissed = met(bRead, countFrames(sLog));
        state.ResumeTiming();
        if (!sMissed.isEmpty())
        {
            const QByteArray text = ("the Read did not meet its fault: " + sMissed).toUtf8();
            state.SkipWithError(text.constData());
            break;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && !state.error_occurred())
    {
        run.seenSeconds = seen / iterations;
        run.doneSeconds = done / iterations;
        run.longestHoldSeconds = longestHold;
        run.longestUndrawnSeconds = longestUndrawn;
        run.bFinished = bAllFinished;
        state.counters["done_ms"] = run.doneSeconds * 1000.0;
        state.counters["hold_ms"] = run.longestHoldSeconds * 1000.0;
        state.counters["undrawn_ms"] = run.longestUndrawnSeconds * 1000.0;
    }
}

// Lost answers are asked for again (the tool received more frames than it answered),
// and a Read that fails does so on a lost answer, its last request left unanswered, not
// on an answer it was given.
QString lossyMet(bool bRead, const FrameCounts& frames)
{
    if (frames.received <= frames.sent)
        return QString("no request was sent again (%1 frames received, %2 sent)")
            .arg(frames.received)
            .arg(frames.sent);
    if (!bRead && !frames.bLastUnanswered)
        return QString("it failed on an answer (%1 frames received, %2 sent)")
            .arg(frames.received)
            .arg(frames.sent);
    return QString();
}

// The tool falls silent after its 10th frame: the Read fails, after it went on asking
// past that frame and was left without an answer.
QString silentMet(bool bRead, const FrameCounts& frames)
{
    if (bRead)
        return "it read the tool";
    if (frames.received <= 10 || !frames.bLastUnanswered)
        return QString("it failed before the tool fell silent (%1 frames received, %2 sent)")
            .arg(frames.received)
            .arg(frames.sent);
    return QString();
}

void BM_ReadLossyToolPaced(benchmark::State& state)
{
    readFaultyTool(state, {"drop-every:3"}, lossyMet, lossyRead);
}
void BM_ReadSilentToolPaced(benchmark::State& state)
{
    readFaultyTool(state, {"mute:10"}, silentMet, silentRead);
}

void BM_TransferReadPaced(benchmark::State& state)
{
    transferDockedTool(state, false, true);
}
void BM_TransferReadUnpaced(benchmark::State& state)
{
    transferDockedTool(state, false, false);
}
void BM_TransferWritePaced(benchmark::State& state)
{
    transferDockedTool(state, true, true);
}
void BM_TransferWriteUnpaced(benchmark::State& state)
{
    transferDockedTool(state, true, false);
}
BENCHMARK(BM_TransferReadPaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TransferReadUnpaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TransferWritePaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TransferWriteUnpaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReadLossyToolPaced)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ReadSilentToolPaced)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void printRatio(const char* label, const RunTotals& run)
{
    if (run.wireSeconds > 0)
    {
        std::printf(
            "%s, until its outcome is seen / wire time of its bytes: %.2f (%.1f ms against %.1f ms)\n", label,
            run.seenSeconds / run.wireSeconds, run.seenSeconds * 1000.0, run.wireSeconds * 1000.0);
        std::printf("%s, up to its done signal / wire time of its bytes: %.2f (%.1f ms)\n", label,
                    run.doneSeconds / run.wireSeconds, run.doneSeconds * 1000.0);
        std::printf("%s, longest hold of the window: %.1f ms\n", label, run.longestHoldSeconds * 1000.0);
    }
}

void printFaulty(const char* label, const RunTotals& run)
{
    if (run.seenSeconds > 0)
    {
        std::printf("%s: %s in %.1f s (outcome seen after %.1f s)\n", label,
                    run.bFinished ? "read" : "failed", run.doneSeconds, run.seenSeconds);
        std::printf("%s, longest hold of the window: %.1f ms without the event loop, %.1f ms without the "
                    "event loop or a paint of the strip\n",
                    label, run.longestHoldSeconds * 1000.0, run.longestUndrawnSeconds * 1000.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    int iAppArgc = 2;
    char sName[] = "ovik_bench_dock";
    char sNoLog[] = "-nolog";
    char* appArgv[] = {sName, sNoLog, nullptr};
    OVikConfigApp app(iAppArgc, appArgv);
    OXF::initialize(10, 100, true);
    // The strip's texts as the program shows them.
    QTranslator english;
    if (english.load(OVIK_BIN_DIR "/translations/en-US.qm"))
        QCoreApplication::installTranslator(&english);
    BenchFolder benchFolder;
    if (!benchFolder.prepare())
    {
        std::fprintf(stderr, "ovik_bench_dock: cannot prepare the application folder\n");
        return 1;
    }
    folder = &benchFolder;
    StripMessage stripMessage;
    strip = &stripMessage;
    ErrorTrackingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio("full Read through the transfer, paced", totals[0][1]);
    printRatio("full Read through the transfer, unpaced", totals[0][0]);
    printRatio("full Write with its read-back through the transfer, paced", totals[1][1]);
    printRatio("full Write with its read-back through the transfer, unpaced", totals[1][0]);
    printFaulty("full Read of a tool that loses every third answer, paced", lossyRead);
    printFaulty("full Read of a tool silent from its 10th frame, paced", silentRead);
    benchmark::Shutdown();
    app.deleteKNestConnection();
    Settings::deleteInstance();
    ToolDatabase::deleteInstance();
    AppFolder::setPath(QString());
    return reporter.exitStatus();
}
