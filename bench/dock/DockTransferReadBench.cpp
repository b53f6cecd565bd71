// A full Read of a docked tool through the program's transfer (`ToolTransferRead` on
// the real dock connection, from the start to its final state: connection, tool
// identification, firmware version and the whole configuration memory) against
// ovik-dock-sim, paced at 57600 baud 8N1 and unpaced. The baseline is the wire time of
// the bytes exchanged in the same run, counted in the simulator's frame log (10 bits a
// byte at 57600 baud); their ratio is printed at the end.
#include "../../tests/src/SimulatedDockProcess.h"
#include "../../tests/src/ToolDocumentText.h"
#include "AppFolder.h"
#include "OVikConfigApp.h"
#include "OXF.h"
#include "OvikTool.h"
#include "RatioReporter.h"
#include "Settings.h"
#include "ToolDatabase.h"
#include "ToolTransferRead.h"
#include "ToolTypeLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace docklink;

namespace
{

const QString kToolType = "OVK-S 2.5 - 95 100 010 37";

struct RunTotals
{
    double measuredSeconds = 0;
    double doneSeconds = 0; // up to the transfer's done signal, before the dock connection ends
    double wireSeconds = 0;
};
RunTotals paced;
RunTotals unpaced;

// The bytes of the frames in a simulator's frame log, both directions.
qint64 bytesInFrameLog(const QString& sLog)
{
    QFile file(sLog);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 bytes = 0;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.split(' ');
        // "date time RX|TX byte byte ..."
        if (fields.size() > 3 && (fields[2] == "RX" || fields[2] == "TX"))
            bytes += fields.size() - 3;
    }
    return bytes;
}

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

void readDockedTool(benchmark::State& state, bool bPaced)
{
    const QString sMemory = folder->path() + "/tool-memory.txt";
    const QString sLog = sMemory + ".log";
    QFile memory(sMemory);
    if (!memory.open(QIODevice::WriteOnly) || memory.write(memoryFile(dockedConfiguration())) <= 0)
    {
        state.SkipWithError("cannot write the tool's memory");
        return;
    }
    memory.close();
    double elapsed = 0;
    double untilDone = 0;
    qint64 exchanged = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        QStringList options = {"--memory", sMemory, "--log", sLog};
        if (bPaced)
            options << "--pace";
        auto sim = std::make_unique<Simulator>(options);
        if (sim->path().isEmpty())
        {
            state.SkipWithError("no dock simulator");
            break;
        }
        ToolTransferRead transfer("T1", sim->path(), QString());
        bool bDone = false;
        bool bRead = false;
        QEventLoop loop;
        QElapsedTimer clock;
        QObject::connect(&transfer, &ToolTransferRead::sg_transferFinished,
                         [&]
                         {
                             bRead = true;
                             untilDone += clock.nsecsElapsed() / 1e9;
                         });
        QObject::connect(&transfer, &ToolTransferRead::sg_finalState,
                         [&]
                         {
                             bDone = true;
                             loop.quit();
                         });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        state.ResumeTiming();

        clock.start();
        transfer.onRunTask();
        if (!bDone)
            loop.exec();
        elapsed += clock.nsecsElapsed() / 1e9;

        state.PauseTiming();
        sim.reset();
        exchanged += bytesInFrameLog(sLog);
        state.ResumeTiming();
        if (!bRead)
        {
            state.SkipWithError("the read did not finish");
            break;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && exchanged > 0)
    {
        RunTotals& totals = bPaced ? paced : unpaced;
        totals.measuredSeconds = elapsed / iterations;
        totals.doneSeconds = untilDone / iterations;
        state.counters["done_ms"] = totals.doneSeconds * 1000.0;
        totals.wireSeconds = static_cast<double>(exchanged) * 10.0 / 57600.0 / iterations;
        state.counters["wire_ms"] = totals.wireSeconds * 1000.0;
        state.counters["bytes"] = static_cast<double>(exchanged) / iterations;
    }
}

void BM_TransferReadPaced(benchmark::State& state)
{
    readDockedTool(state, true);
}
void BM_TransferReadUnpaced(benchmark::State& state)
{
    readDockedTool(state, false);
}
BENCHMARK(BM_TransferReadPaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TransferReadUnpaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void printRatio(const char* label, const RunTotals& totals)
{
    if (totals.wireSeconds > 0)
    {
        std::printf("%s / wire time of its bytes: %.2f (%.1f ms against %.1f ms)\n", label,
                    totals.measuredSeconds / totals.wireSeconds, totals.measuredSeconds * 1000.0,
                    totals.wireSeconds * 1000.0);
        std::printf("%s, up to its done signal / wire time of its bytes: %.2f (%.1f ms)\n", label,
                    totals.doneSeconds / totals.wireSeconds, totals.doneSeconds * 1000.0);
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
    BenchFolder benchFolder;
    if (!benchFolder.prepare())
    {
        std::fprintf(stderr, "ovik_bench_dock: cannot prepare the application folder\n");
        return 1;
    }
    folder = &benchFolder;
    benchmark::RunSpecifiedBenchmarks();
    printRatio("full Read through the transfer, paced", paced);
    printRatio("full Read through the transfer, unpaced", unpaced);
    benchmark::Shutdown();
    app.deleteKNestConnection();
    Settings::deleteInstance();
    ToolDatabase::deleteInstance();
    AppFolder::setPath(QString());
    return 0;
}
