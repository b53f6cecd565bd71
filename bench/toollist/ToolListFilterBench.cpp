// The tool list as the user sees it: filled from a tool database of 10,000 tools, shown,
// then filtered one typed character at a time and emptied again one backspace at a time.
// Every event the GUI thread handles is timed (outermost dispatches only), as is the
// construction that starts filling the list; the longest of them is the step the user
// waits for. The list shows its entries over several turns of the event loop, which are
// timed as they come.
// Runs offscreen; prints each keystroke's share and the longest step, passes repeated.
// After each keystroke the entries shown must be exactly the tools whose identifier holds
// the filter's text (any case), in ascending order, each showing its identifier behind
// three spaces; a list that shows others is an error, with no figure.
#include "GenericDataBase.h"
#include "OVikConfigApp.h"
#include "ToolDatabase.h"
#include "ToolListWidget.h"
#include "myLineEdit.h"

#include "../ErrorTrackingReporter.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{
const int s_toolCount = 10000;
const int s_passes = 3;
// What a user types: the common prefix first (every entry still matches), then the
// digits that narrow the list down to a handful.
const char* const s_typed = "TOOL0999";
const double s_limitMs = 50.0;

QString toolId(int iTool)
{
    return QString("TOOL%1").arg(iTool, 5, 10, QChar('0'));
}

// Times every outermost event dispatch on the GUI thread.
class TimingApp : public OVikConfigApp
{
public:
    TimingApp(int& argc, char** argv) : OVikConfigApp(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_iDepth++ > 0)
        {
            const bool bResult = OVikConfigApp::notify(receiver, event);
            --m_iDepth;
            return bResult;
        }
        QElapsedTimer clock;
        clock.start();
        const bool bResult = OVikConfigApp::notify(receiver, event);
        --m_iDepth;
        record(static_cast<double>(clock.nsecsElapsed()) / 1e6, event->type());
        return bResult;
    }

    void record(double dMs, int iEventType)
    {
        if (dMs > m_dLongestMs)
        {
            m_dLongestMs = dMs;
            m_iLongestType = iEventType;
        }
    }

    void resetLongest()
    {
        m_dLongestMs = 0.0;
        m_iLongestType = -1;
    }
    double longestMs() const { return m_dLongestMs; }
    int longestType() const { return m_iLongestType; }

private:
    int m_iDepth = 0;
    double m_dLongestMs = 0.0;
    int m_iLongestType = -1;
};

// A copy of the empty template holding s_toolCount tools, written in one transaction.
QString makeDatabase(const QTemporaryDir& dir)
{
    const QString file = dir.path() + "/database.db";
    if (!QFile::copy(OVIK_EMPTY_DATABASE, file))
    {
        return QString();
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    bool bOk = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "benchFill");
        db.setDatabaseName(file);
        bOk = db.open() && db.transaction();
        QSqlQuery insert(db);
        bOk = bOk && insert.prepare("INSERT INTO Tools VALUES(?, ?)");
        const QByteArray blob = GenericDataBase::encodeBlob(QString(200, 'x'));
        // Tools are added over the years in no particular order: a fixed shuffle.
        for (int i = 0; bOk && i < s_toolCount; ++i)
        {
            const int iTool = static_cast<int>((static_cast<long long>(i) * 7919) % s_toolCount);
            insert.bindValue(0, toolId(iTool));
            insert.bindValue(1, blob);
            bOk = insert.exec();
        }
        bOk = bOk && db.commit();
    }
    QSqlDatabase::removeDatabase("benchFill");
    return bOk ? file : QString();
}

int visibleEntries(const QListWidget* list)
{
    int iVisible = 0;
    for (int i = 0; i < list->count(); ++i)
    {
        iVisible += list->item(i)->isHidden() ? 0 : 1;
    }
    return iVisible;
}

// Where the entries shown differ from the tools whose identifier holds `sTyped` in any
// case, and the filter's text from what was typed; empty when they are the same.
std::string differenceFromTyped(const QListWidget* list, const myLineEdit* filter, const QString& sTyped)
{
    if (filter->text() != sTyped)
    {
        return "the filter holds \"" + filter->text().toStdString() + "\" after \"" + sTyped.toStdString() +
               "\" was typed";
    }
    std::set<QString> expected;
    for (int iTool = 0; iTool < s_toolCount; ++iTool)
    {
        const QString sId = toolId(iTool);
        if (sId.toUpper().contains(sTyped.toUpper()))
        {
            expected.insert(sId);
        }
    }
    // The entries shown, in the list's order: each the identifier behind three spaces
    // and the identifier as its data, in ascending order of what they show.
    std::vector<QString> shown;
    for (int i = 0; i < list->count(); ++i)
    {
        const QListWidgetItem* item = list->item(i);
        if (item->isHidden())
        {
            continue;
        }
        const QString sId = item->data(Qt::UserRole).toString();
        if (item->text() != "   " + sId)
        {
            return "filtered by \"" + sTyped.toStdString() + "\": the entry of " + sId.toStdString() +
                   " shows \"" + item->text().toStdString() + "\"";
        }
        shown.push_back(sId);
    }
    const std::vector<QString> sortedExpected(expected.begin(), expected.end());
    for (size_t i = 0; i < std::max(shown.size(), sortedExpected.size()); ++i)
    {
        const QString sShown = i < shown.size() ? shown[i] : QString("nothing");
        const QString sExpected = i < sortedExpected.size() ? sortedExpected[i] : QString("nothing");
        if (sShown != sExpected)
        {
            return "filtered by \"" + sTyped.toStdString() + "\": entry " + std::to_string(i) + " shown is " +
                   sShown.toStdString() + ", not " + sExpected.toStdString() + " (" +
                   std::to_string(shown.size()) + " shown, " + std::to_string(expected.size()) + " match)";
        }
    }
    return std::string();
}

// Handles everything the last step left for the event loop (layout, paint).
void settle(TimingApp& app)
{
    for (int i = 0; i < 5; ++i)
    {
        app.processEvents(QEventLoop::AllEvents);
        app.sendPostedEvents();
    }
}

// One keystroke and what the event loop does after it; its longest single step.
double keystroke(TimingApp& app, myLineEdit* filter, Qt::Key key, char character)
{
    app.resetLongest();
    QTest::keyClick(filter, key, Qt::NoModifier);
    Q_UNUSED(character);
    settle(app);
    return app.longestMs();
}

// What the longest step was handling.
const char* stepName(int iEventType)
{
    switch (iEventType)
    {
    case -1:
        return "filling the list";
    case QEvent::Timer:
        return "timer";
    case QEvent::KeyPress:
        return "key press";
    case QEvent::KeyRelease:
        return "key release";
    case QEvent::Show:
        return "show";
    case QEvent::Paint:
        return "paint";
    case QEvent::LayoutRequest:
        return "layout";
    case QEvent::UpdateRequest:
        return "update";
    default:
        return "other event";
    }
}

Qt::Key keyOf(char c)
{
    if (c >= '0' && c <= '9')
    {
        return static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
    }
    return static_cast<Qt::Key>(Qt::Key_A + (c - 'A'));
}
TimingApp* s_app = nullptr;

// One pass: the list filled and shown, the identifier typed and erased again; its longest
// step, or the first difference from what it must show.
std::string runPass(TimingApp& app, int iPass, double& dPassMs)
{
    app.resetLongest();
    QElapsedTimer clock;
    clock.start();
    auto* widget = new ToolListWidget(nullptr);
    app.record(static_cast<double>(clock.nsecsElapsed()) / 1e6, -1);
    auto* list = widget->findChild<QListWidget*>("ToolsListWdg");
    auto* filter = widget->findChild<myLineEdit*>("mylEdFilter");
    if (list == nullptr || filter == nullptr)
    {
        delete widget;
        return "the tool list has no view or filter";
    }
    const int iFirstRows = list->count();
    widget->resize(364, 759);
    widget->show();
    int iTurns = 0;
    QElapsedTimer waited;
    waited.start();
    while (widget->isFilling() && waited.elapsed() < 30000)
    {
        app.processEvents(QEventLoop::AllEvents);
        ++iTurns;
    }
    settle(app);
    dPassMs = app.longestMs();
    std::string sDifference = differenceFromTyped(list, filter, QString());
    if (list->count() != s_toolCount && sDifference.empty())
    {
        sDifference = "the list holds " + std::to_string(list->count()) + " entries, not the " +
                      std::to_string(s_toolCount) + " tools";
    }
    if (!sDifference.empty())
    {
        delete widget;
        return "filled: " + sDifference;
    }
    std::printf("pass %d: fill and show of %d tools (%d shown at construction, all after %d turns): "
                "longest step %.1f ms (%s)\n",
                iPass, s_toolCount, iFirstRows, iTurns, dPassMs, stepName(app.longestType()));
    filter->setFocus();
    QString sTyped;
    for (const char* p = s_typed; *p != '\0' && sDifference.empty(); ++p)
    {
        const double dMs = keystroke(app, filter, keyOf(*p), *p);
        // A letter key without Shift types the small letter.
        sTyped += QChar(QLatin1Char(*p)).toLower();
        dPassMs = std::max(dPassMs, dMs);
        sDifference = differenceFromTyped(list, filter, sTyped);
        std::printf("  typed \"%s\": %5d shown, longest step %6.1f ms (%s)\n",
                    filter->text().toLatin1().constData(), visibleEntries(list), dMs,
                    stepName(app.longestType()));
    }
    while (!sTyped.isEmpty() && sDifference.empty())
    {
        const double dMs = keystroke(app, filter, Qt::Key_Backspace, '\b');
        sTyped.chop(1);
        dPassMs = std::max(dPassMs, dMs);
        sDifference = differenceFromTyped(list, filter, sTyped);
        std::printf("  erased to \"%s\": %5d shown, longest step %6.1f ms (%s)\n",
                    filter->text().toLatin1().constData(), visibleEntries(list), dMs,
                    stepName(app.longestType()));
    }
    if (sDifference.empty())
    {
        std::printf("pass %d: longest step on the GUI thread %.1f ms\n", iPass, dPassMs);
    }
    delete widget;
    settle(app);
    return sDifference;
}

double s_overallMs = 0.0;

// Each iteration is one pass; its time is the pass's longest step.
void ToolListFilteredAsTyped(benchmark::State& state)
{
    int iPass = 0;
    for (auto _ : state)
    {
        double dPassMs = 0.0;
        const std::string sDifference = runPass(*s_app, ++iPass, dPassMs);
        if (!sDifference.empty())
        {
            state.SkipWithError(("the list does not show the tools typed for: " + sDifference).c_str());
            break;
        }
        state.SetIterationTime(dPassMs / 1e3);
        s_overallMs = std::max(s_overallMs, dPassMs);
    }
}
BENCHMARK(ToolListFilteredAsTyped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(s_passes);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimingApp app(argc, argv);
    s_app = &app;
    benchmark::Initialize(&argc, argv);
    // The program's own look: style sheets make every item's size dearer to compute.
    QFile styleSheet(OVIK_STYLE_SHEET);
    if (styleSheet.open(QIODevice::ReadOnly))
    {
        app.setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
    }
    QTemporaryDir dir;
    const QString file = makeDatabase(dir);
    ToolDatabase* db = ToolDatabase::Instance(file);
    if (file.isEmpty() || !db->load(file))
    {
        std::fprintf(stderr, "no tool database\n");
        return 1;
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    ErrorTrackingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!reporter.errored())
    {
        std::printf(
            "tool list of %d tools, filtered as typed: longest GUI-thread step %.1f ms (limit %.0f ms)\n",
            s_toolCount, s_overallMs, s_limitMs);
    }
    benchmark::Shutdown();
    ToolDatabase::deleteInstance();
    return reporter.exitStatus();
}
