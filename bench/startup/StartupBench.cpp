// From process start to the main window shown: the program in an application folder of
// its own (warm: its settings and database made by a first run), against a bare Qt
// program that shows one window. Both run offscreen with the same window watcher, which
// prints the window on the standard output once its first paint is done and then closes
// it. The ratio of the two is printed at the end.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace
{
constexpr int kTimeoutMs = 60000;

// Mean seconds per run of each program, for the closing ratio.
std::map<std::string, double>& meanSeconds()
{
    static std::map<std::string, double> means;
    return means;
}

bool copyTree(const QString& from, const QString& to)
{
    const QFileInfo info(from);
    if (info.isDir())
    {
        if (!QDir().mkpath(to))
        {
            return false;
        }
        for (const QString& entry : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        {
            if (!copyTree(from + "/" + entry, to + "/" + entry))
            {
                return false;
            }
        }
        return true;
    }
    return QFile::copy(from, to);
}

// Seconds from the start to the window line of the watcher; negative on failure.
double timeToWindow(const QString& program, const QString& tmpDir)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", tmpDir);
    env.insert("LD_PRELOAD", OVIK_CHILD_WATCHER);
    env.insert("OVIK_WATCH_FILE", "-");
    env.insert("OVIK_WATCH_CLOSE", "1");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    QByteArray out;
    while (!out.contains("window|"))
    {
        if (!process.waitForReadyRead(kTimeoutMs))
        {
            process.kill();
            process.waitForFinished(kTimeoutMs);
            return -1.0;
        }
        out += process.readAllStandardOutput();
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    process.waitForFinished(kTimeoutMs);
    return seconds;
}

void runToWindow(benchmark::State& state, const QString& program, const QString& tmpDir, const char* name)
{
    double total = 0.0;
    int64_t runs = 0;
    for (auto _ : state)
    {
        const double seconds = timeToWindow(program, tmpDir);
        if (seconds < 0.0)
        {
            state.SkipWithError("the window was not shown");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
        ++runs;
    }
    if (runs > 0)
    {
        meanSeconds()[name] = total / static_cast<double>(runs);
    }
}

// The program's application folder: the program and the files installed beside it.
class AppFolderCopy
{
public:
    AppFolderCopy()
    {
        const QString bin = QStringLiteral(OVIK_BIN_DIR);
        bool ok = m_root.isValid() && QDir().mkpath(m_root.path() + "/tmp") &&
                  QFile::copy(OVIK_CONFIG_EXE, app() + "/ovikconfig");
        for (const char* entry : {"empty", "translations", "toolconfig", "img", "complete_stylesheet.qss"})
        {
            if (ok && QFileInfo::exists(bin + "/" + entry))
            {
                ok = copyTree(bin + "/" + entry, app() + "/" + entry);
            }
        }
        // The first run makes the settings and the database; the measured ones find them.
        m_ready = ok && timeToWindow(app() + "/ovikconfig", tmpDir()) >= 0.0;
    }
    QString app() const { return m_root.path(); }
    QString tmpDir() const { return m_root.path() + "/tmp"; }
    bool ready() const { return m_ready; }

private:
    QTemporaryDir m_root;
    bool m_ready = false;
};

void OvikConfigToMainWindow(benchmark::State& state)
{
    static AppFolderCopy folder;
    if (!folder.ready())
    {
        state.SkipWithError("the application folder could not be prepared");
        return;
    }
    runToWindow(state, folder.app() + "/ovikconfig", folder.tmpDir(), "ovikconfig");
}
BENCHMARK(OvikConfigToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BareQtToWindow(benchmark::State& state)
{
    static QTemporaryDir tmp;
    runToWindow(state, OVIK_BARE_WINDOW, tmp.path(), "bare");
}
BENCHMARK(BareQtToWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const auto program = meanSeconds().find("ovikconfig");
    const auto bare = meanSeconds().find("bare");
    if (program != meanSeconds().end() && bare != meanSeconds().end() && bare->second > 0.0)
    {
        std::printf("program start to main window / bare Qt window: %.2f\n", program->second / bare->second);
    }
    return 0;
}
