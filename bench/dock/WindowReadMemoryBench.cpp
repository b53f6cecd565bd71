// The program's memory over 20 Reads of the docked tool through the window, against
// ovik-dock-sim (unpaced), as a user presses Read again and again: the identification,
// the read into the tool's entry, its storing in the tool database. The heap in use
// (glibc's count of allocated bytes) and the resident size are taken after the first Read,
// the baseline, and after the 20 that follow, once the transfer's objects and its dock
// connection are gone. The growth per Read is printed as it stands, and once more with what
// is meant to grow set aside: the log view's notes (kept until the user clears them) are
// cleared and Qt's pixmap cache (bounded, 10 MB by default) is emptied before each count.
// The second figure is what the program holds for good; it is also printed as a share of
// the heap after the first Read. After the Reads, the database file must hold one entry
// (read with plain SQLite statements), and it must hold every field the document takes
// from the simulated tool's memory; one that does not is an error, with no figure.
#include "../../tests/src/SimulatedDockProcess.h"
#include "../ErrorTrackingReporter.h"
#include "AppFolder.h"
#include "DockedToolDocument.h"
#include "EventLoopWait.h"
#include "MainWindow.h"
#include "OVikConfigApp.h"
#include "OXF.h"
#include "ScanComPorts.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "ToolDatabase.h"
#include "ToolTypeLoader.h"
#include "TransferWidget.h"
#include "kNestLib.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPixmapCache>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

using namespace docklink;

namespace
{

const int s_reads = 20;

struct Counts
{
    double heapMb = 0;     // as it stands
    double heapHeldMb = 0; // with the log view cleared and the pixmap cache emptied
    double residentMb = 0;
};
Counts first;
Counts last;

double heapInUseMb()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

double residentMb()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1
               ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
               : 0;
}

// Every row of the tool table of the SQLite file: its identifier and its stored document (the
// hexadecimal text of the document's UTF-8); the reason when the file cannot be read.
QString readToolRows(const QString& sFile, QStringList& ids, QList<QByteArray>& blobs)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    QString sError;
    if (sqlite3_open_v2(QFile::encodeName(sFile).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT TLS_ID, TLS_BLOB FROM Tools", -1, &stmt, nullptr) != SQLITE_OK)
        sError = "the database file cannot be read: " + QString::fromUtf8(sqlite3_errmsg(db));
    int step = SQLITE_DONE;
    while (sError.isEmpty() && (step = sqlite3_step(stmt)) == SQLITE_ROW)
    {
        ids.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                     sqlite3_column_bytes(stmt, 0)));
        blobs.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, 1)),
                                sqlite3_column_bytes(stmt, 1)));
    }
    if (sError.isEmpty() && step != SQLITE_DONE)
        sError = "the tool table cannot be read: " + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return sError;
}

// The application folder of the run with an empty tool database, the installed tool
// types, reference tables and deceleration table, the simulated dock on a link of its
// own, and the window.
class WindowRun
{
public:
    bool prepare()
    {
        if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath("yarv") ||
            !QDir(m_dir.path()).mkpath("toolconfig"))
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
        OVikConfigApp* pApp = OVikConfigApp::instance();
        pApp->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
        Settings::Instance();
        SettingsCustom::createInstance();
        pApp->getToolDeceleration()->load(OVIK_BIN_DIR "/toolconfig/" +
                                          Settings::Instance()->getDecelerationTimeFile());
        // The dock connections end without the stack's wait for the tool's reset timer.
        kNestLib_ImplementationPkg::kNestLib::StackSettings settings;
        settings.linkTimeoutMs = 0;
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
        ScanComPorts::setPollPeriod(100);

        const QString sLink = m_dir.path() + "/dock";
        // A tool whose memory gives each field of the document a value of its own.
        QFile memory(m_dir.path() + "/tool-memory.txt");
        if (!memory.open(QIODevice::WriteOnly) ||
            memory.write(memoryFile(dockeddocument::patternedConfiguration())) <= 0)
            return false;
        memory.close();
        m_sim = std::make_unique<Simulator>(
            QStringList{"--memory", m_dir.path() + "/tool-memory.txt", "--link", sLink});
        if (m_sim->path().isEmpty())
            return false;
        qputenv("OVIKCONFIG_DOCK_PORTS", sLink.toLocal8Bit());
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->show();
        m_page = m_window->findChild<TransferWidget*>("wdgTransfert");
        auto* pPorts = m_page != nullptr ? m_page->findChild<QComboBox*>("cboCOMPort") : nullptr;
        return pPorts != nullptr && waitFor([&] { return pPorts->currentText() == sLink; }, 30000);
    }

    // One Read as the user presses it, until its outcome is shown and the transfer's
    // objects and connection are gone; true when the read handed a document to the pages.
    bool read()
    {
        auto* pRead = m_page->findChild<QAbstractButton*>("pBtnRead");
        if (pRead == nullptr || !pRead->isEnabled())
            return false;
        bool bEnded = false;
        bool bDocument = false;
        const QMetaObject::Connection ended =
            QObject::connect(m_page, &TransferWidget::sg_finalState, [&] { bEnded = true; });
        const QMetaObject::Connection document =
            QObject::connect(m_page, &TransferWidget::sg_ToolRead, [&] { bDocument = true; });
        pRead->click();
        const bool bDone = waitFor([&] { return bEnded; }, 60000);
        QObject::disconnect(ended);
        QObject::disconnect(document);
        waitFor([] { return !OVikConfigApp::instance()->isKNestConnectionEnding(); }, 20000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return bDone && bDocument;
    }

    // The heap and resident size now, and the heap once the log view is cleared (its
    // Clear button) and the pixmap cache emptied.
    Counts count()
    {
        Counts counts;
        malloc_trim(0);
        counts.heapMb = heapInUseMb();
        counts.residentMb = residentMb();
        if (auto* pClear = m_window->findChild<QPushButton*>("pBtnClearInfoLog"))
            pClear->click();
        QPixmapCache::clear();
        QCoreApplication::processEvents();
        malloc_trim(0);
        counts.heapHeldMb = heapInUseMb();
        return counts;
    }

    // Where the tool's entry the Reads stored differs from the simulated tool's memory, on
    // every field the document takes from it; empty when it holds them all. The entries are
    // counted and read with plain SQLite statements on the database file, not through the
    // program's database.
    QString storedDifference()
    {
        QStringList ids;
        QList<QByteArray> blobs;
        const QString sError = readToolRows(m_dir.path() + "/database.db", ids, blobs);
        if (!sError.isEmpty())
            return sError;
        if (ids.size() != 1)
            return QString("the database holds %1 tools, not the one read").arg(ids.size());
        OvikTool stored;
        if (!stored.unserialize(QString::fromUtf8(QByteArray::fromHex(blobs.front()))))
            return "the stored entry of " + ids.front() + " is no document";
        const QByteArray memory = configurationOf(m_dir.path() + "/tool-memory.txt", PlantedMemory::SIZE);
        return dockeddocument::differences(stored, memory).join("; ");
    }

    void end()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sim.reset();
        qunsetenv("OVIKCONFIG_DOCK_PORTS");
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Simulator> m_sim;
    std::unique_ptr<MainWindow> m_window;
    TransferWidget* m_page = nullptr;
};

WindowRun* run = nullptr;

void BM_WindowReadsMemory(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (!run->read())
        {
            state.SkipWithError("the first Read did not finish");
            return;
        }
        first = run->count();
        for (int i = 0; i < s_reads; ++i)
        {
            if (!run->read())
            {
                state.SkipWithError("a Read did not finish");
                return;
            }
        }
        last = run->count();
        const QString sDifference = run->storedDifference();
        if (!sDifference.isEmpty())
        {
            state.SkipWithError(
                ("the stored entry is not the tool's memory: " + sDifference).toUtf8().constData());
            return;
        }
    }
    state.counters["heap_kB_per_read"] = (last.heapMb - first.heapMb) * 1024.0 / s_reads;
    state.counters["held_kB_per_read"] = (last.heapHeldMb - first.heapHeldMb) * 1024.0 / s_reads;
    state.counters["rss_kB_per_read"] = (last.residentMb - first.residentMb) * 1024.0 / s_reads;
}
BENCHMARK(BM_WindowReadsMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    int iAppArgc = 2;
    char sName[] = "ovik_bench_window_reads";
    char sNoLog[] = "-nolog";
    char* appArgv[] = {sName, sNoLog, nullptr};
    OVikConfigApp app(iAppArgc, appArgv);
    OXF::initialize(10, 100, true);
    WindowRun windowRun;
    if (!windowRun.prepare())
    {
        std::fprintf(stderr, "ovik_bench_window_reads: cannot prepare the window against the simulator\n");
        return 1;
    }
    run = &windowRun;
    ErrorTrackingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (first.heapMb > 0 && !reporter.errored())
    {
        std::printf("%d Reads through the window after the first: heap in use %.2f MB to %.2f MB, "
                    "resident %.2f MB to %.2f MB\n",
                    s_reads, first.heapMb, last.heapMb, first.residentMb, last.residentMb);
        const double heldPerRead = (last.heapHeldMb - first.heapHeldMb) / s_reads;
        std::printf("held for good per Read (log view cleared, pixmap cache emptied): %.1f kB, "
                    "%.4f of the heap after the first Read (%.2f MB)\n",
                    heldPerRead * 1024.0, heldPerRead / first.heapHeldMb, first.heapHeldMb);
    }
    benchmark::Shutdown();
    windowRun.end();
    app.deleteKNestConnection();
    SettingsCustom::deleteInstance();
    Settings::deleteInstance();
    ToolDatabase::deleteInstance();
    AppFolder::setPath(QString());
    return reporter.exitStatus();
}
