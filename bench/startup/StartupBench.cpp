// From process start until the program's main window takes input, in an application
// folder of its own (warm: its settings and database made by a first run), against two
// baselines run from the same folder: what the program must do before its window followed
// by one bare window (settings, runtime start, tool types and deceleration table, the tool
// database with its structure check and VACUUM, the style sheet), and a bare Qt program
// that shows one window. All run offscreen with the same window watcher, which prints the
// window on the standard output once its first paint is done, again once the event loop
// after it waits for input (the pages built after the first paint are done), and then
// closes it. The three take turns in every round, so that a busy machine weighs on each
// alike; the medians and their ratios are printed at the end (goal: program / baseline
// <= 1.5), by wall time and by the processor time each one's threads had used by then. A
// second figure starts the program and its baseline on a database of 10,000 tools. A
// message box before the window, a window without the program's title, or a window that
// is not the program's as it is built (its name, its tool configuration pages each with
// its page placed in it, the style sheet installed beside it in use), or that does not
// know what it must (every tool type of its folder, the tools of its database in its tool
// list, its folder's database open) is an error.
#include "../ErrorTrackingReporter.h"
#include "GenericDataBase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr int kTimeoutMs = 60000;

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

struct ToWindow
{
    double wall = -1.0; // seconds from the start to the window taking input; negative on failure
    double cpu = -1.0;  // seconds of processor time its threads had used by then; negative if unread
    std::string error;  // what went otherwise than a start to the window
};

// The processor time a running process's threads have used so far, counted by the
// scheduler in nanoseconds (the first field of each thread's schedstat; the clock-tick
// counts of /proc/PID/stat are too coarse for a start of a few tens of milliseconds). A
// thread that has already ended is not counted. Negative when nothing could be read.
double cpuSeconds(qint64 pid)
{
    const QString tasks = QString("/proc/%1/task").arg(pid);
    long long nanoseconds = 0;
    int read = 0;
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile schedstat(tasks + "/" + task + "/schedstat");
        if (!schedstat.open(QIODevice::ReadOnly))
        {
            continue;
        }
        bool ok = false;
        const long long run = schedstat.readAll().split(' ').value(0).toLongLong(&ok);
        if (ok)
        {
            nanoseconds += run;
            ++read;
        }
    }
    return read > 0 ? static_cast<double>(nanoseconds) / 1e9 : -1.0;
}

// The shape line the watcher gives for the program's main window (after "shape|"): its
// object name, the style sheet style drawing it, the MD5 of the style sheet installed in
// `appDir` (up to a NUL, as the program reads it), its tab widget with the two tabs a
// start shows (the accessories and maintenance tabs stay hidden until a tool asks for
// them), each with its page placed in it, and the form's widgets and the four pages, all
// made by the time the window takes input, each of its class.
QString programShape(const QString& appDir)
{
    QFile file(appDir + "/complete_stylesheet.qss");
    if (!file.open(QIODevice::ReadOnly))
    {
        return "no style sheet installed in " + appDir;
    }
    QByteArray sheet = file.readAll();
    if (sheet.indexOf('\0') >= 0)
    {
        sheet = sheet.left(sheet.indexOf('\0'));
    }
    return "MainWindow|QStyleSheetStyle|" +
           QString::fromLatin1(QCryptographicHash::hash(sheet, QCryptographicHash::Md5).toHex()) +
           "|tabWidget=tabOvikTool:wdgOvikTool,tabOvikPSet:wdgOvikPset"
           "|wdgOvikPset:OvikPSetWidget,wdgOvikTool:OvikToolWidget,wdgOvikToolAccessory:"
           "OvikToolAccessoriesWidget,"
           "wdgOvikToolMaintenance:OvikToolMaintenanceWidget,wdgToolConfig:ToolConfigurationWidget,"
           "wdgToolList:ToolListWidget,wdgTransfert:TransferWidget";
}

// The identifier of the bench's tool `i` in the database.
QString toolName(int i)
{
    return QString("T%1").arg(i, 6, 10, QChar('0'));
}

// What the program's window started from a folder must know once it takes input: every tool
// type of the folder's "toolconfig" in the tool type box, by the name its file gives it (up
// to a version "_V"), in name order; the tools the bench put in the database, each behind
// three spaces, in ascending order (the list fills in batches of 1,000 after the first
// paint: a longer list shows at least its first 1,000 by then, the rest following); and the
// folder's own database open.
struct Knowledge
{
    QString appDir;
    int tools = 0;

    // Empty when the knowledge line (after "knows|") is what the window must know.
    std::string difference(const QString& line) const;
};

// The knowledge line of a window that shows the first `shown` of the folder's `tools` tools.
QString programKnowledge(const QString& appDir, int shown)
{
    QStringList types;
    const QFileInfoList files = QDir(appDir + "/toolconfig").entryInfoList({"*.acf"}, QDir::Files);
    for (const QFileInfo& file : files)
    {
        QString name = file.completeBaseName();
        if (name.indexOf("_V") > 0)
        {
            name = name.left(name.indexOf("_V"));
        }
        types << name + "@" + file.fileName();
    }
    std::sort(types.begin(), types.end());
    QStringList entries;
    for (int i = 0; i < shown; ++i)
    {
        entries << "   " + toolName(i);
    }
    const QByteArray digest =
        QCryptographicHash::hash(entries.join('\n').toUtf8(), QCryptographicHash::Md5).toHex();
    return "types=" + types.join(';') + "|tools=" + QString::number(shown) + ":" +
           QString::fromLatin1(digest) +
           "|database=" + QFileInfo(appDir + "/base/database.db").absoluteFilePath();
}

std::string Knowledge::difference(const QString& line) const
{
    const int at = line.indexOf("|tools=");
    const int shown = at < 0 ? -1 : line.mid(at + 7, line.indexOf(':', at) - at - 7).toInt();
    const int leastShown = std::min(tools, 1000);
    const QString expected = programKnowledge(appDir, std::max(leastShown, std::min(shown, tools)));
    if (line != expected)
    {
        return "the window knows \"" + line.toStdString() + "\", not \"" + expected.toStdString() + "\"";
    }
    return std::string();
}

// The program started until its watcher reports that its window, titled `title`, takes
// input; a message box before it or a window of another title is an error, and so is,
// when `shape` is given, a window whose shape line (read after the clock has stopped) is
// not `shape`, or whose knowledge line is not `knows`.
ToWindow timeToWindow(const QString& program, const QString& tmpDir, const QStringList& titles,
                      const QString& shape = QString(), const Knowledge& knows = Knowledge())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", tmpDir);
    env.insert("LD_PRELOAD", OVIK_CHILD_WATCHER " " OVIK_KNOWLEDGE_REPORT);
    env.insert("OVIK_WATCH_KNOWS", "1");
    env.insert("OVIK_WATCH_FILE", "-");
    env.insert("OVIK_WATCH_CLOSE", "1");
    env.insert("OVIK_WATCH_SHAPE", "wdgOvik,wdgTool,wdgTransfert");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    QByteArray out;
    // The watcher's next line; false, with what came so far in `error`, when none comes.
    const auto nextLine = [&process, &out](QString& line, std::string& error, const char* awaited)
    {
        int iEnd = out.indexOf('\n');
        while (iEnd < 0)
        {
            if (!process.waitForReadyRead(kTimeoutMs))
            {
                error = std::string("no ") + awaited + " (" + out.toStdString() + ")";
                return false;
            }
            out += process.readAllStandardOutput();
            iEnd = out.indexOf('\n');
        }
        line = QString::fromUtf8(out.left(iEnd));
        out.remove(0, iEnd + 1);
        return true;
    };
    ToWindow result;
    bool bWindow = false;
    QString line;
    // The knowledge line is written at the same wait of the loop as the input line, before or after it.
    QString knowledge;
    while (result.wall < 0.0 && result.error.empty() && nextLine(line, result.error, "window"))
    {
        if (line.startsWith("knows|"))
        {
            knowledge = line.mid(6);
        }
        else if (line.startsWith("input|"))
        {
            result.wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            result.cpu = cpuSeconds(process.processId());
        }
        else if (line.startsWith("box|") && !bWindow)
        {
            result.error = "a message box before the window: " + line.toStdString();
        }
        else if (line.startsWith("window|"))
        {
            bWindow = true;
            if (!titles.contains(line.mid(7)))
            {
                result.error = "the window is titled \"" + line.mid(7).toStdString() + "\", not \"" +
                               titles.join("\" or \"").toStdString() + "\"";
            }
        }
    }
    // The shape comes after the window takes input, once the time is taken.
    bool bShaped = false;
    while (!shape.isEmpty() && result.error.empty() && (!bShaped || knowledge.isEmpty()) &&
           nextLine(line, result.error, bShaped ? "knowledge of the window" : "shape of the window"))
    {
        if (line.startsWith("knows|"))
        {
            knowledge = line.mid(6);
        }
        else if (line.startsWith("shape|"))
        {
            bShaped = true;
            if (line.mid(6) != shape)
            {
                result.error = "the window is \"" + line.mid(6).toStdString() + "\", not \"" +
                               shape.toStdString() + "\"";
            }
        }
    }
    if (!shape.isEmpty() && result.error.empty())
    {
        result.error = knows.difference(knowledge);
    }
    if (!result.error.empty())
    {
        process.kill();
    }
    process.waitForFinished(kTimeoutMs);
    return result;
}

// The titles each program's window must have: the program's form title, or its English
// text; the baselines' own.
const QStringList kProgramTitles = {"O-VIK Config", "O-Vik Config"};
const QStringList kBaselineTitles = {"baseline"};
const QStringList kBareTitles = {"bare"};

// Fills the program's database with `count` tools of a 2000-character document each, in
// one transaction.
bool addTools(const QString& database, int count)
{
    bool bOk = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "benchFill");
        db.setDatabaseName(database);
        bOk = QFileInfo::exists(database) && db.open() && db.transaction();
        QSqlQuery insert(db);
        bOk = bOk && insert.prepare("INSERT INTO Tools VALUES(?, ?)");
        const QByteArray blob = GenericDataBase::encodeBlob(QString(2000, 'x'));
        for (int i = 0; bOk && i < count; ++i)
        {
            insert.bindValue(0, toolName(i));
            insert.bindValue(1, blob);
            bOk = insert.exec();
        }
        bOk = bOk && db.commit();
    }
    QSqlDatabase::removeDatabase("benchFill");
    return bOk;
}

// The program's application folder: the program and the files installed beside it, and
// `tools` tools in its database.
class AppFolderCopy
{
public:
    explicit AppFolderCopy(int tools) : m_tools(tools)
    {
        const QString bin = QStringLiteral(OVIK_BIN_DIR);
        bool ok = m_root.isValid() && QDir().mkpath(m_root.path() + "/tmp") &&
                  QFile::copy(OVIK_CONFIG_EXE, app() + "/ovikconfig") &&
                  QFile::copy(OVIK_STARTUP_BASELINE, app() + "/ovik_startup_baseline");
        for (const char* entry : {"empty", "translations", "toolconfig", "img", "complete_stylesheet.qss"})
        {
            if (ok && QFileInfo::exists(bin + "/" + entry))
            {
                ok = copyTree(bin + "/" + entry, app() + "/" + entry);
            }
        }
        // The first run makes the settings and the database; the measured ones find them.
        if (ok)
        {
            const ToWindow first =
                timeToWindow(app() + "/ovikconfig", tmpDir(), kProgramTitles, shape(), Knowledge{app(), 0});
            m_error = first.error;
            ok = first.wall >= 0.0;
        }
        ok = ok && (tools == 0 || addTools(app() + "/base/database.db", tools));
        if (!ok && m_error.empty())
        {
            m_error = "the application folder could not be prepared";
        }
    }
    QString app() const { return m_root.path(); }
    QString tmpDir() const { return m_root.path() + "/tmp"; }
    // The shape of the program's window started from this folder.
    QString shape() const { return programShape(app()); }
    // What the program's window started from this folder must know.
    Knowledge knowledge() const { return Knowledge{app(), m_tools}; }
    // Empty when the folder is ready.
    const std::string& error() const { return m_error; }

private:
    QTemporaryDir m_root;
    int m_tools;
    std::string m_error;
};

// Seconds to the window of each program, one sample per round, and the processor time
// used by then.
std::map<std::string, std::vector<double>>& samples()
{
    static std::map<std::string, std::vector<double>> all;
    return all;
}
std::map<std::string, std::vector<double>>& cpuSamples()
{
    static std::map<std::string, std::vector<double>> all;
    return all;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Measured
{
    const char* name;
    QString program;
    QString tmpDir;
    QStringList titles;
    // The program's window shape and what it knows; empty for the baselines.
    QString shape;
    Knowledge knows;
};

// The programs in turn, one round an iteration; the iteration's time is the last one's.
void inTurn(benchmark::State& state, const std::vector<Measured>& programs)
{
    for (auto _ : state)
    {
        double dLast = 0.0;
        for (const Measured& p : programs)
        {
            const ToWindow measured = timeToWindow(p.program, p.tmpDir, p.titles, p.shape, p.knows);
            if (measured.wall < 0.0 || !measured.error.empty())
            {
                state.SkipWithError((std::string(p.name) + ": " + measured.error).c_str());
                return;
            }
            samples()[p.name].push_back(measured.wall);
            if (measured.cpu >= 0.0)
            {
                cpuSamples()[p.name].push_back(measured.cpu);
            }
            dLast = measured.wall;
        }
        state.SetIterationTime(dLast);
    }
}

// One round: the bare window, the baseline and the program in turn, a database of three tools.
void ProgramAndBaselinesInTurn(benchmark::State& state)
{
    static AppFolderCopy folder(3);
    static QTemporaryDir bareTmp;
    if (!folder.error().empty() || !bareTmp.isValid())
    {
        state.SkipWithError(("the application folder: " + folder.error()).c_str());
        return;
    }
    inTurn(state, {
                      {"bare", OVIK_BARE_WINDOW, bareTmp.path(), kBareTitles, QString(), Knowledge()},
                      {"baseline", folder.app() + "/ovik_startup_baseline", folder.tmpDir(), kBaselineTitles,
                       QString(), Knowledge()},
                      {"ovikconfig", folder.app() + "/ovikconfig", folder.tmpDir(), kProgramTitles,
                       folder.shape(), folder.knowledge()},
                  });
    state.counters["baseline_ms"] = median(samples()["baseline"]) * 1e3;
    state.counters["bare_ms"] = median(samples()["bare"]) * 1e3;
}
BENCHMARK(ProgramAndBaselinesInTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The same start with 10,000 tools in the database: the baseline and the program in turn.
void ProgramAndBaselineWithTenThousandTools(benchmark::State& state)
{
    static AppFolderCopy folder(10000);
    if (!folder.error().empty())
    {
        state.SkipWithError(("the application folder: " + folder.error()).c_str());
        return;
    }
    inTurn(state, {
                      {"baseline 10000", folder.app() + "/ovik_startup_baseline", folder.tmpDir(),
                       kBaselineTitles, QString(), Knowledge()},
                      {"ovikconfig 10000", folder.app() + "/ovikconfig", folder.tmpDir(), kProgramTitles,
                       folder.shape(), folder.knowledge()},
                  });
    state.counters["baseline_ms"] = median(samples()["baseline 10000"]) * 1e3;
}
BENCHMARK(ProgramAndBaselineWithTenThousandTools)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ErrorTrackingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double dProgram = median(samples()["ovikconfig"]);
    const double dBaseline = median(samples()["baseline"]);
    const double dBare = median(samples()["bare"]);
    // On a busy machine the waits for a processor weigh on the wall times; the processor
    // time each program's threads used until its window does not wait.
    const double dProgramCpu = median(cpuSamples()["ovikconfig"]);
    const double dBaselineCpu = median(cpuSamples()["baseline"]);
    const double dBareCpu = median(cpuSamples()["bare"]);
    const bool cpuRead = dProgramCpu > 0.0 && dBaselineCpu > 0.0 && dBareCpu > 0.0;
    // A run that errored has no figures.
    if (!reporter.errored() && dProgram > 0.0 && dBaseline > 0.0 && dBare > 0.0)
    {
        std::printf(
            "median to the window over %zu rounds: program %.1f ms, baseline %.1f ms, bare Qt %.1f ms\n",
            samples()["ovikconfig"].size(), dProgram * 1e3, dBaseline * 1e3, dBare * 1e3);
        if (cpuRead)
        {
            std::printf(
                "median processor time to the window: program %.1f ms, baseline %.1f ms, bare Qt %.1f ms\n",
                dProgramCpu * 1e3, dBaselineCpu * 1e3, dBareCpu * 1e3);
            std::printf("program start to main window / what it must do before it: %.2f wall time, "
                        "%.2f processor time (goal 1.5)\n",
                        dProgram / dBaseline, dProgramCpu / dBaselineCpu);
            std::printf(
                "program start to main window / bare Qt window: %.2f wall time, %.2f processor time\n",
                dProgram / dBare, dProgramCpu / dBareCpu);
        }
        else
        {
            std::printf(
                "program start to main window / what it must do before it: %.2f wall time (goal 1.5)\n",
                dProgram / dBaseline);
            std::printf("program start to main window / bare Qt window: %.2f wall time\n", dProgram / dBare);
        }
    }
    const double dProgramFull = median(samples()["ovikconfig 10000"]);
    const double dBaselineFull = median(samples()["baseline 10000"]);
    if (!reporter.errored() && dProgramFull > 0.0 && dBaselineFull > 0.0)
    {
        const double dProgramFullCpu = median(cpuSamples()["ovikconfig 10000"]);
        const double dBaselineFullCpu = median(cpuSamples()["baseline 10000"]);
        std::printf(
            "with 10,000 tools, median to the window over %zu rounds: program %.1f ms, baseline %.1f ms\n",
            samples()["ovikconfig 10000"].size(), dProgramFull * 1e3, dBaselineFull * 1e3);
        if (dProgramFullCpu > 0.0 && dBaselineFullCpu > 0.0)
        {
            std::printf(
                "with 10,000 tools, program start to main window / what it must do before it: %.2f wall "
                "time, %.2f processor time\n",
                dProgramFull / dBaselineFull, dProgramFullCpu / dBaselineFullCpu);
        }
    }
    // The spread of the rounds behind each median: the fastest and the slowest.
    if (!reporter.errored())
    {
        for (const auto& program : samples())
        {
            const auto range = std::minmax_element(program.second.begin(), program.second.end());
            if (range.first != program.second.end())
            {
                std::printf("%s: rounds %.1f-%.1f ms to the window\n", program.first.c_str(),
                            *range.first * 1e3, *range.second * 1e3);
            }
        }
    }
    return reporter.exitStatus();
}
