/*
 * Checks how writeLogLine() and logMessageHandler() put messages into OvikConfig.log: line layout,
 * level names, rotation, redirection and threads. A line that finds the file above kLogFileMaxSize
 * ends up as the last one of OvikConfig_1.log, and the line after it starts a new OvikConfig.log.
 * Tests of the rotation start from a file of zeros exactly that long and look only at what follows
 * the zeros.
 */
#include "LogMessageHandler.h"

#include "../widgets/TempAppFolder.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
class LogFile : public TempAppFolder
{
protected:
    QString logPath() const { return appPath("OvikConfig.log"); }
    QString previousPath() const { return appPath("OvikConfig_1.log"); }

    // A file of the given size (zeros), quick to make.
    static void makeFileOfSize(const QString& path, qint64 size)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }

    // The text after the filler of makeFileOfSize.
    static QByteArray tailAfter(const QString& path, qint64 offset)
    {
        return readFile(path).mid(static_cast<int>(offset));
    }
};

// Group 1 is the time stamp, group 2 the level with the text. The dot has to match line feeds as
// well, or a message such as "two\nlines" would not match as one entry.
const QRegularExpression
    kLine(QStringLiteral("^(\\d\\d/\\d\\d/\\d\\d - \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d) : (.*)$"),
          QRegularExpression::DotMatchesEverythingOption);
} // namespace

TEST_F(LogFile, HandlerCreatesTheFileAndWritesDateLevelAndText)
{
    ASSERT_FALSE(QFile::exists(logPath()));
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    QtMessageHandler previous = qInstallMessageHandler(&logMessageHandler);
    qCritical("x");
    // Put back before the checks below, as a failed ASSERT returns at once and would leave the
    // handler installed for later tests.
    qInstallMessageHandler(previous);
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1);

    const QString content = QString::fromUtf8(readFile(logPath()));
    ASSERT_TRUE(content.endsWith('\n'));
    ASSERT_FALSE(content.contains('\r'));
    const QRegularExpressionMatch match = kLine.match(content.chopped(1));
    ASSERT_TRUE(match.hasMatch()) << content.toStdString();
    EXPECT_EQ(match.captured(2), "Critical: x");
    // Two-digit years read back as 19yy.
    const QDateTime stamp = QDateTime::fromString(match.captured(1), "dd/MM/yy - hh:mm:ss:zzz").addYears(100);
    ASSERT_TRUE(stamp.isValid());
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
}

TEST_F(LogFile, EachLevelHasItsTextAndLinesAreAppended)
{
    struct Case
    {
        QtMsgType type;
        QByteArray text;
        QString expected;
    };
    // Texts that could be spoiled on the way: "%1 %2" must not be filled in as placeholders, a
    // line feed stays inside its entry, and two-byte UTF-8 letters come back whole.
    const Case cases[] = {
        {QtDebugMsg, "MainWindow::initDlg() : begin", "Debug: MainWindow::initDlg() : begin"},
        {QtWarningMsg, "w %1 %2", "Warning: w %1 %2"},
        {QtCriticalMsg, "two\nlines", "Critical: two\nlines"},
        {QtDebugMsg, "\xc3\xa9t\xc3\xa9", QString::fromUtf8("Debug: \xc3\xa9t\xc3\xa9")},
    };
    for (const Case& c : cases)
    {
        writeLogLine(c.type, c.text);
    }
    // An information message leaves only its line feed.
    writeLogLine(QtInfoMsg, "ignored");

    const QString content = QString::fromUtf8(readFile(logPath()));
    ASSERT_TRUE(content.endsWith("\n\n"));
    // Two line feeds are dropped, the last entry's and the bare one of the information message.
    // The split needs a date after the line feed, so "two\nlines" stays one entry and four remain.
    const QStringList lines =
        content.left(content.size() - 2).split(QRegularExpression("\n(?=\\d\\d/\\d\\d/\\d\\d - )"));
    ASSERT_EQ(lines.size(), 4) << content.toStdString();
    for (int i = 0; i < 4; ++i)
    {
        const QRegularExpressionMatch match = kLine.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(match.captured(2), cases[i].expected);
    }
}

TEST_F(LogFile, RotatesOnlyAboveTheLimitAndTheTriggeringLineEndsTheOldFile)
{
    makeFileOfSize(logPath(), kLogFileMaxSize);
    writeFile(previousPath(), "older generation\n");

    // Exactly at the limit: no rotation yet.
    writeLogLine(QtDebugMsg, "first");
    EXPECT_EQ(readFile(previousPath()), "older generation\n");
    EXPECT_TRUE(tailAfter(logPath(), kLogFileMaxSize).endsWith(" : Debug: first\n"));

    // Now above it: this line goes to the end of the renamed file, replacing the older one.
    writeLogLine(QtDebugMsg, "second");
    const QByteArray rotated = tailAfter(previousPath(), kLogFileMaxSize);
    EXPECT_TRUE(rotated.endsWith(" : Debug: second\n")) << rotated.toStdString();
    EXPECT_TRUE(rotated.contains(" : Debug: first\n"));
    EXPECT_FALSE(QFile::exists(logPath()));

    writeLogLine(QtDebugMsg, "third");
    const QByteArray fresh = readFile(logPath());
    EXPECT_TRUE(fresh.endsWith(" : Debug: third\n"));
    EXPECT_EQ(fresh.count('\n'), 1);
    EXPECT_GT(QFileInfo(previousPath()).size(), kLogFileMaxSize);
}

TEST_F(LogFile, UnwritableFolderWritesToTheVirtualStore)
{
    // Root can write into folders without write permission, so the refusal needs an ordinary user.
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    if (!useReadOnlyAppFolder())
    {
        GTEST_SKIP() << "no folder refuses writes here";
    }
    const QString inFolder = AppFolder::path() + "/OvikConfig.log";
    writeLogLine(QtWarningMsg, "redirected");
    EXPECT_FALSE(QFile::exists(inFolder));
    EXPECT_TRUE(readFile(AppFolder::virtualCopyOf(inFolder)).endsWith(" : Warning: redirected\n"));
}

TEST_F(LogFile, ThreadsNeverMixOrLoseLinesAcrossARotation)
{
    // At the limit: the first line pushes it above, a later one rotates while others write.
    makeFileOfSize(logPath(), kLogFileMaxSize);
    constexpr int kThreads = 8;
    constexpr int kLines = 200;

    std::mutex mutex;
    std::condition_variable go;
    int ready = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back(
            [&, t]
            {
                {
                    // Starting gate: each thread counts itself in and waits for all eight, so that
                    // the writes overlap. The lock ends with this block, before the writing. After
                    // 30 seconds the wait gives up and the thread writes anyway, so the gate
                    // cannot hang the test.
                    std::unique_lock<std::mutex> lock(mutex);
                    ++ready;
                    go.notify_all();
                    go.wait_for(lock, std::chrono::seconds(30), [&] { return ready == kThreads; });
                }
                for (int i = 0; i < kLines; ++i)
                {
                    writeLogLine(QtDebugMsg, QByteArray("thread ") + QByteArray::number(t) + " line " +
                                                 QByteArray::number(i) + " " + QByteArray(40, 'a' + t));
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }

    // Older part first, then the current file. This finds all lines only after a single rotation,
    // since a second one would replace OvikConfig_1.log and drop what it held; mind this when
    // raising kThreads or kLines.
    QByteArray all = tailAfter(previousPath(), kLogFileMaxSize) + readFile(logPath());
    const QList<QByteArray> lines = all.split('\n');
    ASSERT_TRUE(lines.last().isEmpty());
    std::vector<std::vector<bool>> seen(kThreads, std::vector<bool>(kLines, false));
    const QRegularExpression body("^Debug: thread (\\d) line (\\d+) ([a-z]+)$");
    for (int n = 0; n + 1 < lines.size(); ++n)
    {
        const QRegularExpressionMatch line = kLine.match(QString::fromUtf8(lines[n]));
        ASSERT_TRUE(line.hasMatch()) << lines[n].toStdString();
        const QRegularExpressionMatch m = body.match(line.captured(2));
        ASSERT_TRUE(m.hasMatch()) << lines[n].toStdString();
        const int t = m.captured(1).toInt();
        const int i = m.captured(2).toInt();
        ASSERT_LT(t, kThreads);
        ASSERT_LT(i, kLines);
        // Thread 0 writes forty times "a", thread 7 forty times "h", so a piece of another
        // thread's line would show here.
        EXPECT_EQ(m.captured(3), QString(40, QChar('a' + t)));
        EXPECT_FALSE(seen[t][i]);
        seen[t][i] = true;
    }
    // The piece after the last line feed is empty and not counted. With no pair seen twice, 8 *
    // 200 = 1600 lines mean that none is missing.
    EXPECT_EQ(lines.size() - 1, kThreads * kLines);
}
