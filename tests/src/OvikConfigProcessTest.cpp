// The built program, run as a child process in a fresh application folder of its own.
#include "../widgets/QtPrinters.h"
#include "SqliteTables.h"
#include "UnprivilegedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSharedMemory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef OVIK_CONFIG_EXE

namespace
{
// The bound in milliseconds for this fixture's waits on a child: one minute. A wait ends as soon
// as its event comes, so the large figure costs time only when something hangs.
constexpr int kStartTimeoutMs = 60000;

// Capture 1 is the level, and the match takes in the ": " after it, so the message starts at
// capturedLength(): "01/02/24 - 10:20:30:123 : Debug: main" gives "Debug" and "main". The ^
// matches only at the start of the string, so a log must be split into lines before each line can
// be tested.
const QRegularExpression kLogLine(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d - \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d : "
                                                 "(Debug|Warning|Critical|Fatal): "));

// Each test gets a temporary root with its own app, tmp and runtime folders. The programs it
// starts report into watch files in that root, which the tests poll, and the fixture owns the
// processes until it is destroyed.
class OvikConfigProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The other paths are built on this folder. A fatal failure in SetUp() keeps the test body
        // from running, though TearDown() still runs.
        ASSERT_TRUE(m_root.isValid());
        // mkpath() also makes the parent app, which the copies below need. The folder base is not
        // made here, so a plain start finds no database.
        ASSERT_TRUE(QDir().mkpath(appPath("empty")));
        ASSERT_TRUE(QDir().mkpath(rootPath("tmp")));
        ASSERT_TRUE(QDir().mkpath(rootPath("runtime")));
        // Mode 0700: the XDG specification wants a runtime folder that only its owner can enter.
        QFile::setPermissions(rootPath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The program runs from a copy because its settings, log and database are looked for
        // beside the executable; this way they land in the temporary root and not in the build
        // folder.
        ASSERT_TRUE(QFile::copy(OVIK_CONFIG_EXE, appPath("ovikconfig")));
        const QString sTemplate = QStringLiteral(OVIK_BIN_DIR "/empty/database.db");
        ASSERT_TRUE(QFile::exists(sTemplate)) << "the build makes the database template";
        ASSERT_TRUE(QFile::copy(sTemplate, appPath("empty/database.db")));
    }

    // Runs after a failed assertion too, when a program may still have its window open and would
    // not end by itself.
    void TearDown() override
    {
        for (auto& process : m_processes)
        {
            if (process->state() != QProcess::NotRunning)
            {
                process->kill();
                // kill() only sends the signal; the wait makes sure the process has ended before
                // its QProcess is destroyed.
                process->waitForFinished(kStartTimeoutMs);
            }
        }
    }

    QString rootPath(const QString& relative) const { return m_root.path() + "/" + relative; }
    QString appPath(const QString& relative) const { return rootPath("app/" + relative); }

    // The program's environment; the watcher reports its boxes and windows into watchName.
    QProcessEnvironment environment(const QString& watchName) const
    {
        // Starts from the caller's environment so that PATH and the like still work; insert()
        // replaces a variable that is already set.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt's offscreen platform needs no display, so the tests also run on a machine without
        // one.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // The single-instance key lies in the user's runtime folder: each test has its own.
        env.insert("TMPDIR", rootPath("tmp"));
        env.insert("XDG_RUNTIME_DIR", rootPath("runtime"));
        env.insert("XDG_DATA_HOME", rootPath("data"));
        env.insert("XDG_CONFIG_HOME", rootPath("config"));
        // The dynamic loader puts the watcher library into the child, so the program itself needs
        // no change. The variable is inherited, which is how it reaches the program through the
        // shell in the full-disk test.
        env.insert("LD_PRELOAD", OVIK_CHILD_WATCHER);
        env.insert("OVIK_WATCH_FILE", rootPath(watchName));
        return env;
    }

    // Starts the program, watched as environment() says.
    QProcess* start(const QStringList& args, const QString& watchName, bool bCloseWhenShown)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = environment(watchName);
        if (bCloseWhenShown)
        {
            // Without this variable the window stays open until closeWindow() is called or the
            // process is killed.
            env.insert("OVIK_WATCH_CLOSE", "1");
        }
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        process->start(appPath("ovikconfig"), args);
        // A program that cannot be started ends up NotRunning, so waitForWatchLine() gives up at
        // once with an empty string and the caller's assertion fails without the long wait.
        process->waitForStarted(kStartTimeoutMs);
        // The local pointer is empty after the move, hence the return through back(). The returned
        // pointer stays good when the vector grows, as only the unique_ptr objects move, not the
        // processes.
        m_processes.push_back(std::move(process));
        return m_processes.back().get();
    }

    // A file that is not there yet counts as no lines, so this can be polled from the moment the
    // program starts.
    QStringList watchLines(const QString& watchName) const
    {
        QFile file(rootPath(watchName));
        if (!file.open(QIODevice::ReadOnly))
        {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The first watcher line with the prefix, waiting for it within the start time-out;
    // empty when it does not come or the program ends first.
    QString waitForWatchLine(const QString& watchName, const QString& prefix, QProcess* process)
    {
        QString found;
        // qWaitFor() handles events between its checks, which keeps the state of the QProcess up
        // to date while the file is polled.
        const bool bDone = QTest::qWaitFor(
            [&]
            {
                for (const QString& line : watchLines(watchName))
                {
                    if (line.startsWith(prefix))
                    {
                        found = line;
                        return true;
                    }
                }
                return process->state() == QProcess::NotRunning;
            },
            kStartTimeoutMs);
        // The wait also succeeds when the program has ended; found is then still empty, which
        // tells the two endings apart.
        return bDone ? found : QString();
    }

    // A crash leaves no meaningful exit code, so the exit status is checked apart. Unix keeps only
    // the low 8 bits of a code: -1 arrives as 255 and -2 as 254, which is why tests compare with
    // "& 0xff".
    static int exitCodeOf(QProcess* process)
    {
        EXPECT_TRUE(process->waitForFinished(kStartTimeoutMs));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        return process->exitCode();
    }

    // Closes the main window of a program started without closing it, as the user would.
    void closeWindow(const QString& watchName)
    {
        // The signal is the existence of the file, for example first.close for the watch file
        // first; nothing is written to it. The assertion below leaves only this helper, not the
        // test that called it.
        QFile marker(rootPath(watchName + ".close"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    // Gives empty bytes for a missing or unreadable file as well as for an empty one.
    QByteArray readApp(const QString& relative) const
    {
        QFile file(appPath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before m_processes and so destroyed after it: the folder is removed once the
    // process objects are gone.
    QTemporaryDir m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// A line of the log, whole and in the log's format, with the given level and text.
::testing::AssertionResult hasLogLine(const QByteArray& log, const QString& level, const QString& text)
{
    for (const QString& line : QString::fromUtf8(log).split('\n'))
    {
        const QRegularExpressionMatch match = kLogLine.match(line);
        // The rest of the line must equal the text, so a longer message that merely contains it
        // does not count.
        if (match.hasMatch() && match.captured(1) == level && line.mid(match.capturedLength()) == text)
        {
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure()
           << "no line \"" << level.toStdString() << ": " << text.toStdString() << "\" in\n"
           << log.toStdString();
}

// The text of the first log line of the level that holds the words.
QString logLineWith(const QByteArray& log, const QString& level, const QString& words)
{
    for (const QString& line : QString::fromUtf8(log).split('\n'))
    {
        const QRegularExpressionMatch match = kLogLine.match(line);
        // Here it is enough that the line contains the words, for messages of which the caller
        // knows only a part.
        if (match.hasMatch() && match.captured(1) == level && line.contains(words))
        {
            return line.mid(match.capturedLength());
        }
    }
    return QString();
}

// Runs statements on an SQLite file through a connection of its own.
bool runSql(const QString& file, const QStringList& statements)
{
    // The result lives outside the block below. The query and the connection object must be
    // destroyed before removeDatabase(), or Qt warns that the connection is still in use.
    bool bOk = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "processTestSql");
        db.setDatabaseName(file);
        bOk = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements)
        {
            // The && stops at the first failure: later statements are not run, and none are if the
            // file did not open.
            bOk = bOk && query.exec(statement);
        }
    }
    QSqlDatabase::removeDatabase("processTestSql");
    return bOk;
}
} // namespace

TEST_F(OvikConfigProcess, ColdStartCreatesSettingsLogAndDatabaseAndQuitsWithZero)
{
    QProcess* process = start({}, "watch", true);
    const QString window = waitForWatchLine("watch", "window|", process);
    ASSERT_FALSE(window.isEmpty()) << watchLines("watch").join('\n').toStdString();
    // The files are read only after the exit, when the program has finished writing them.
    EXPECT_EQ(exitCodeOf(process), 0);

    EXPECT_TRUE(QFile::exists(appPath("Configuration.ini")));
    QSettings ini(appPath("Configuration.ini"), QSettings::IniFormat);
    // SetUp() made no base folder, so both the folder and the database in it come from this run.
    EXPECT_EQ(ini.value("LastLoaded").toString(), QFileInfo(appPath("base/database.db")).absoluteFilePath());
    EXPECT_FALSE(ini.value("SoftGeometry").toByteArray().isEmpty());

    EXPECT_EQ(sqliteTables(appPath("base/database.db")), (QStringList{"BDDVersion_table", "Tools"}));

    const QByteArray log = readApp("OvikConfig.log");
    ASSERT_FALSE(log.isEmpty());
    // Matched against the whole log, the anchored pattern tests its first line.
    EXPECT_TRUE(kLogLine.match(QString::fromUtf8(log)).hasMatch()) << log.left(200).toStdString();
    EXPECT_TRUE(hasLogLine(log, "Debug", "main : flag TEST_FLAG1 is NOT defined !"));
    EXPECT_TRUE(hasLogLine(log, "Debug", "main : flag TEST_FLAG is NOT defined !"));
    // No style sheet is installed by SetUp(), so the program must say so and start all the same.
    // The quotes are part of the logged text.
    EXPECT_TRUE(hasLogLine(log, "Debug",
                           "can't open stylesheet file : \"" + appPath("complete_stylesheet.qss") + "\""));
    EXPECT_TRUE(hasLogLine(log, "Debug", "OVikConfigApp::initApplication loadDataBase succeed"));
    // Logged before the handler is in place.
    EXPECT_FALSE(log.contains("OVikConfig start"));
    EXPECT_FALSE(log.contains("command line arguments"));
}

TEST_F(OvikConfigProcess, StyleSheetBesideTheProgramIsLoaded)
{
    QFile sheet(appPath("complete_stylesheet.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("QLabel { color: black; }");
    // Closing flushes the buffered text to disk before the program is started to read it.
    sheet.close();

    QProcess* process = start({}, "watch", true);
    ASSERT_FALSE(waitForWatchLine("watch", "window|", process).isEmpty());
    EXPECT_EQ(exitCodeOf(process), 0);
    // The comparison is exact, so the two spaces before the path belong to the message.
    EXPECT_TRUE(hasLogLine(readApp("OvikConfig.log"), "Debug",
                           "main: stylesheet file  \"" + appPath("complete_stylesheet.qss") + "\" loaded"));
}

TEST_F(OvikConfigProcess, NoLogInAnyCaseWritesNoLogFile)
{
    // Both runs share one application folder, so the log must be absent after each of them. The
    // watch file carries the option in its name, or the second wait would find the window line of
    // the first run.
    for (const QString& option : {QStringLiteral("-nolog"), QStringLiteral("-NOLOG")})
    {
        // The unknown option goes along to show that it neither stops the start nor changes the
        // exit code.
        QProcess* process = start({option, "--unknown-option"}, "watch" + option, true);
        ASSERT_FALSE(waitForWatchLine("watch" + option, "window|", process).isEmpty())
            << option.toStdString();
        EXPECT_EQ(exitCodeOf(process), 0);
        EXPECT_FALSE(QFile::exists(appPath("OvikConfig.log"))) << option.toStdString();
        EXPECT_TRUE(QFile::exists(appPath("Configuration.ini")));
    }
}

TEST_F(OvikConfigProcess, SecondInstanceShowsTheBoxAndExitsMinusTwo)
{
    QProcess* first = start({}, "first", false);
    // The second start must wait for this window: by then the first instance is known to be up.
    ASSERT_FALSE(waitForWatchLine("first", "window|", first).isEmpty());

    QProcess* second = start({}, "second", false);
    EXPECT_EQ(exitCodeOf(second), -2 & 0xff);
    // The whole list is compared, so the second instance may show this box and nothing else, no
    // window either.
    EXPECT_EQ(watchLines("second"), QStringList{"box|Error|Application is already running"});

    EXPECT_EQ(first->state(), QProcess::Running);
    const QByteArray logAfter = readApp("OvikConfig.log");
    // The line is logged once per full start: 2 would mean that the second instance got that far,
    // 0 that it emptied the first one's log.
    EXPECT_EQ(logAfter.count("main : flag TEST_FLAG1 is NOT defined !"), 1);

    closeWindow("first");
    EXPECT_EQ(exitCodeOf(first), 0);
}

// A segment nobody holds, left on the machine by a killed instance: later runs whose key
// file happens to get the same number would meet it.
void removeUnattachedSegment(key_t key)
{
    // A key of -1 means there is none, and is also what ftok() returns on failure. With size 0 and
    // no flags shmget() only looks up an existing segment and never creates one.
    const int id = key == -1 ? -1 : shmget(key, 0, 0);
    shmid_ds state{};
    // The attach count must be 0, so a segment that a running process uses under the same key is
    // left alone.
    if (id != -1 && shmctl(id, IPC_STAT, &state) == 0 && state.shm_nattch == 0)
    {
        shmctl(id, IPC_RMID, nullptr);
    }
}

TEST_F(OvikConfigProcess, StartAfterAKilledInstanceWorksAlsoWhenItsKeyFileIsGone)
{
    // The first round leaves the key file of the killed instance in place, the second removes it.
    // The tag keeps the watch files of the rounds apart.
    for (bool bRemoveKeyFile : {false, true})
    {
        const QString tag = bRemoveKeyFile ? "-nokey" : "";
        QProcess* first = start({}, "first" + tag, false);
        ASSERT_FALSE(waitForWatchLine("first" + tag, "window|", first).isEmpty());
        // On Unix this is SIGKILL, so the program gets no chance to clean up its key file or its
        // segment.
        first->kill();
        ASSERT_TRUE(first->waitForFinished(kStartTimeoutMs));
        // Stays -1 in the round that keeps the key file, which turns the clean-up at the end of
        // the round into a no-op.
        key_t orphanKey = -1;
        if (bRemoveKeyFile)
        {
            const QStringList keyFiles = QDir(rootPath("runtime")).entryList({"{OvikConfig}-*"}, QDir::Files);
            ASSERT_EQ(keyFiles.size(), 1);
            // Without its key file nobody finds the killed instance's segment again.
            orphanKey = ftok(QFile::encodeName(rootPath("runtime/" + keyFiles[0])).constData(), 'Q');
            // Removed only after ftok() has run: it derives the key from the file's inode and
            // device, and fails once the file is gone.
            ASSERT_TRUE(QFile::remove(rootPath("runtime/" + keyFiles[0])));
        }

        QProcess* next = start({}, "next" + tag, true);
        EXPECT_FALSE(waitForWatchLine("next" + tag, "window|", next).isEmpty())
            << watchLines("next" + tag).join('\n').toStdString() << tag.toStdString();
        EXPECT_EQ(exitCodeOf(next), 0);
        removeUnattachedSegment(orphanKey);
    }
}

// The program started by an ordinary user (under root: "nobody") to its first window,
// which it closes; false when it does not get there.
::testing::AssertionResult startsAsOrdinaryUser(UnprivilegedChild& user, const QString& program,
                                                std::vector<std::string> env = {})
{
    // A test may call this twice with the same user; a file left from the first call would pass
    // for the window of the second.
    QFile::remove(QString::fromStdString(user.path("watch")));
    env.insert(env.end(),
               {"QT_QPA_PLATFORM=offscreen", "LD_PRELOAD=" + user.reachableCopyOf(OVIK_CHILD_WATCHER),
                "OVIK_WATCH_FILE=" + user.path("watch"), "OVIK_WATCH_CLOSE=1"});
    const int code = user.run({program.toStdString()}, env);
    QFile watch(QString::fromStdString(user.path("watch")));
    const QString lines = watch.open(QIODevice::ReadOnly) ? QString::fromUtf8(watch.readAll()) : QString();
    // The window must be the first thing watched, so a message box shown before it fails the check
    // even when the exit code is 0.
    if (code != 0 || !lines.startsWith("window|"))
    {
        return ::testing::AssertionFailure() << "exit code " << code << ", watched:\n"
                                             << lines.toStdString() << "\noutput:\n"
                                             << user.output();
    }
    return ::testing::AssertionSuccess();
}

TEST_F(OvikConfigProcess, ProtectedInstallationWithADatabaseStartsForAnOrdinaryUser)
{
    // The installation lies in the temporary folder; where that keeps other users out,
    // root without its capabilities stands for the ordinary user.
    UnprivilegedChild user(UnprivilegedChild::othersReach(appPath("ovikconfig").toStdString())
                               ? UnprivilegedChild::OtherUser
                               : UnprivilegedChild::RootWithoutCapabilities);
    ASSERT_TRUE(user.usable()) << user.whyNot();
    // What an administrator installed and ran once: nobody else may write there.
    ASSERT_TRUE(QDir().mkpath(appPath("base")));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), appPath("base/database.db")));
    // Kept to show afterwards that the installed database was not changed by a single byte.
    const QByteArray installed = readApp("base/database.db");
    // Mode 0505: the owner and others may read and enter, nobody may write. A folder needs the
    // execute bit to be passed through, so the root folder is in the list as well.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const QString& folder : {rootPath(""), appPath(""), appPath("base"), appPath("empty")})
    {
        QFile::setPermissions(folder, readOnly);
    }
    QFile::setPermissions(appPath("base/database.db"), QFile::ReadOwner | QFile::ReadOther);

    EXPECT_TRUE(startsAsOrdinaryUser(user, appPath("ovikconfig")));
    // What the program cannot write in place is expected here, under the full original path. As
    // appPath() starts with a slash, plain joining gives for example
    // VirtualStore/tmp/x/app/OvikConfig.log.
    const QString store = QString::fromStdString(user.path("data")) + "/Brevandel/O-Vik Config/VirtualStore";
    EXPECT_EQ(readApp("base/database.db"), installed);
    EXPECT_EQ(sqliteTables(store + appPath("base/database.db")), (QStringList{"BDDVersion_table", "Tools"}));
    QFile log(store + appPath("OvikConfig.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(hasLogLine(text, "Debug", "OVikConfigApp::initApplication loadDataBase succeed"));
    EXPECT_FALSE(text.contains("readonly database")) << text.toStdString();
    EXPECT_FALSE(QFile::exists(appPath("OvikConfig.log")));

    // Gives the owner write permission again; without it an owner other than root could not delete
    // the contents of the temporary folder.
    for (const QString& folder : {rootPath(""), appPath(""), appPath("base"), appPath("empty")})
    {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(OvikConfigProcess, AnotherUsersRunningCopyDoesNotKeepAUserOut)
{
    UnprivilegedChild user;
    ASSERT_TRUE(user.usable()) << user.whyNot();
    if (!user.switchesUser())
    {
        GTEST_SKIP() << "a second user needs root to switch to";
    }
    // The other user's own copy of the program, in a folder of theirs.
    ASSERT_TRUE(user.makeFolder("app/empty"));
    const QString userApp = QString::fromStdString(user.path("app"));
    ASSERT_TRUE(QFile::copy(appPath("ovikconfig"), userApp + "/ovikconfig"));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), userApp + "/empty/database.db"));

    // Both users share the temporary folder, as they share /tmp.
    const auto everyone =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // Mode 0705: others may pass through the root folder to reach tmp, but not write in it.
    QFile::setPermissions(rootPath(""), everyone);
    // The usual mode of /tmp: anybody may create files, but the sticky bit lets only their owner
    // remove them. chmod() is used because QFile's permissions have no sticky bit.
    ASSERT_EQ(chmod(QFile::encodeName(rootPath("tmp")).constData(), 01777), 0);
    // The same TMPDIR that environment() gives the first program, so a key kept there would be met
    // by both users.
    const std::vector<std::string> sharedTmp = {"TMPDIR=" + rootPath("tmp").toStdString()};

    QProcess* first = start({}, "first", false);
    ASSERT_FALSE(waitForWatchLine("first", "window|", first).isEmpty());
    EXPECT_TRUE(startsAsOrdinaryUser(user, userApp + "/ovikconfig", sharedTmp));
    EXPECT_EQ(first->state(), QProcess::Running);
    // The key lies in the user's own runtime folder and names the user.
    EXPECT_EQ(QDir(rootPath("runtime")).entryList(QDir::Files),
              QStringList{"{OvikConfig}-" + QString::number(geteuid())});
    // A key file in the shared folder would be one that both users could run into.
    EXPECT_TRUE(QDir(rootPath("tmp")).entryList(QDir::Files).isEmpty());
    // Still one copy for this user.
    QProcess* second = start({}, "second", false);
    EXPECT_EQ(exitCodeOf(second), -2 & 0xff);
    closeWindow("first");
    EXPECT_EQ(exitCodeOf(first), 0);
    // Once more with the first program gone, after a run of this user's own: neither may leave
    // anything that blocks the next start.
    EXPECT_TRUE(startsAsOrdinaryUser(user, userApp + "/ovikconfig", sharedTmp));
}

TEST_F(OvikConfigProcess, AnotherUsersSegmentUnderTheUsersKeyDoesNotKeepTheUserOut)
{
    UnprivilegedChild user;
    ASSERT_TRUE(user.usable()) << user.whyNot();
    if (!user.switchesUser())
    {
        GTEST_SKIP() << "a second user needs root to switch to";
    }
    const passwd* account = getpwnam("nobody");
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(user.makeFolder("app/empty"));
    const QString userApp = QString::fromStdString(user.path("app"));
    ASSERT_TRUE(QFile::copy(appPath("ovikconfig"), userApp + "/ovikconfig"));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), userApp + "/empty/database.db"));

    // Root's segment answers to the user's own key, as one whose key file shares the low
    // bits of its inode would; the user cannot attach it.
    const QString sUserKey =
        QString::fromStdString(user.path("runtime")) + "/{OvikConfig}-" + QString::number(account->pw_uid);
    // The key is the key file's inode's low bits: a segment another process left under
    // the same bits is stepped over by keeping that inode taken and trying a new file.
    std::unique_ptr<QSharedMemory> rootSegment;
    for (int i = 0; i < 16; ++i)
    {
        // A new object for each try, so nothing of a failed one is carried over.
        rootSegment = std::make_unique<QSharedMemory>();
        rootSegment->setNativeKey(sUserKey);
        // A successful create() also attaches the segment, and rootSegment keeps it attached until
        // the test ends, so during the user's start too.
        if (rootSegment->create(4))
            break;
        // Only a key already in use is worth another try; any other error ends the test here with
        // its text.
        ASSERT_EQ(rootSegment->error(), QSharedMemory::AlreadyExists) << rootSegment->errorString().toStdString();
        ASSERT_TRUE(QFile::rename(sUserKey, sUserKey + ".taken" + QString::number(i)));
    }
    // Also catches the case where all 16 tries met a segment that was already there.
    ASSERT_TRUE(rootSegment->isAttached()) << rootSegment->errorString().toStdString();

    EXPECT_TRUE(startsAsOrdinaryUser(user, userApp + "/ovikconfig"));
}

TEST_F(OvikConfigProcess, MissingTemplateShowsCantStartAndExitsMinusOne)
{
    ASSERT_TRUE(QFile::remove(appPath("empty/database.db")));
    QProcess* process = start({}, "watch", false);
    EXPECT_EQ(exitCodeOf(process), -1 & 0xff);
    ASSERT_FALSE(watchLines("watch").isEmpty());
    // The program's own folder holds no translation: the box shows the ids with the paths.
    const QString why = "DCT_MOT_NEW_DATABASE_NOT_COPIED\\nDCT_MOT_NEW_DATABASE_TEMPLATE_MISSING";
    EXPECT_EQ(watchLines("watch").last(), "box|Error|Application can't start|" + why);
    EXPECT_TRUE(hasLogLine(readApp("OvikConfig.log"), "Critical",
                           "OVikConfigApp::initApplication can't copy \"" + appPath("empty/database.db") +
                               "\" to \"" + appPath("base/database.db") + "\""));
}

TEST_F(OvikConfigProcess, UnusableDatabaseShowsWhyInTheWordsOfTheLogAndStaysAsItWas)
{
    const QString database = appPath("base/database.db");
    ASSERT_TRUE(QDir().mkpath(appPath("base")));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), database));
    // A text of 40000 characters fills many database pages, so the first half of this file still
    // starts with a proper SQLite header but lacks pages that the database refers to.
    ASSERT_TRUE(runSql(database, {"INSERT INTO Tools VALUES('T1', '" + QString(40000, 'a') + "')"}));
    const QByteArray stored = readApp("base/database.db");
    // The "newer" file starts again from the template, so an added column is its only difference.
    ASSERT_TRUE(QFile::remove(database));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), database));
    ASSERT_TRUE(runSql(database, {"ALTER TABLE Tools ADD COLUMN TLS_STATE INTEGER"}));
    const QByteArray newer = readApp("base/database.db");

    struct Case
    {
        // Used as the trace label and as the name of the watch file, so it must differ from case
        // to case.
        const char* name;
        QByteArray content;
        const char* words;
        // Whether the box must go on with the advice for a damaged file. The "newer" database is
        // intact and merely has another layout, so there the advice must be absent.
        bool damaged;
    };
    const Case cases[] = {
        {"truncated", stored.left(stored.size() / 2), "database disk image is malformed", true},
        {"garbage", QByteArray(8192, 'x'), "file is not a database", true},
        {"newer", newer, "no table Tools with the columns TLS_ID, TLS_BLOB", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QFile::remove(database);
        // Without this, a reason logged for an earlier case could be found for this one.
        QFile::remove(appPath("OvikConfig.log"));
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.content), c.content.size());
        file.close();

        QProcess* process = start({}, c.name, false);
        EXPECT_EQ(exitCodeOf(process), -1 & 0xff);
        const QStringList lines = watchLines(c.name);
        ASSERT_FALSE(lines.isEmpty());
        const QString prefix = "box|Error|Application can't start|";
        ASSERT_TRUE(lines.last().startsWith(prefix)) << lines.last().toStdString();
        const QString why = lines.last().mid(prefix.size());
        EXPECT_TRUE(why.contains(database)) << why.toStdString();
        EXPECT_TRUE(why.contains(c.words)) << why.toStdString();
        // A damaged file: what to do follows, naming the backup the program keeps beside it.
        const QString reason = why.section("\\n", 0, 0);
        // Compared with the flag in both directions: a missing advice fails for a damaged file,
        // and an advice given fails for an intact one.
        EXPECT_EQ(why.contains("\\nDCT_MOT_DAMAGED_FILE " + database + "\\nDCT_MOT_BACKUP_FILE_MISSING " +
                               appPath("base/database_backup.db")),
                  c.damaged)
            << why.toStdString();
        // Only the first part of the box text, up to the first written-out line break, has to
        // stand in the log.
        EXPECT_FALSE(logLineWith(readApp("OvikConfig.log"), "Critical", reason).isEmpty())
            << readApp("OvikConfig.log").toStdString();
        // The refused file must be left byte for byte as it was, without repair or replacement.
        EXPECT_EQ(readApp("base/database.db"), c.content);
    }
}

TEST_F(OvikConfigProcess, FullDiskAtStartShowsWhyAndLosesNothing)
{
    // The database folder is a small file system of its own, filled up: a mount in a
    // mount namespace of the child's, gone with it (as an ordinary user, in a user
    // namespace too).
    const QStringList unshare = geteuid() == 0 ? QStringList{"--mount"} : QStringList{"--map-root-user", "--mount"};
    // A trial with the harmless command true: whether a namespace may be made depends on the
    // system's settings and the user's rights, and a missing unshare command also leads to the
    // skip.
    if (QProcess::execute("unshare", unshare + QStringList{"true"}) != 0)
    {
        GTEST_SKIP() << "no mount namespace can be made here";
    }
    const QString database = appPath("base/database.db");
    ASSERT_TRUE(QDir().mkpath(appPath("base")));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), appPath("stored.db")));
    ASSERT_TRUE(runSql(appPath("stored.db"), {"INSERT INTO Tools VALUES('T1', 'stored')"}));
    const QByteArray stored = readApp("stored.db");
    // dd tries to write 1024 KB into 128 KB and so stops when the disk is full; the "true" after
    // it hides that failure so that the chain goes on to the program. Its exit code is saved
    // because the cp that follows would replace it. That cp takes the database out of the mount
    // before the mount disappears.
    const QString script = "mount -t tmpfs -o size=128k tmpfs \"$BASE\" && cp \"$STORED\" \"$BASE/database.db\" && "
                           "{ dd if=/dev/zero of=\"$BASE/filler\" bs=1k count=1024 2>/dev/null; true; } && "
                           "\"$PROGRAM\"; code=$?; cp \"$BASE/database.db\" \"$AFTER\"; exit $code";

    // Set up by hand because start() runs the program directly, while here unshare and a shell
    // come first. The paths travel as environment variables, so the script needs no quoting of its
    // own for them.
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = environment("watch");
    env.insert("BASE", appPath("base"));
    env.insert("STORED", appPath("stored.db"));
    env.insert("AFTER", rootPath("after.db"));
    env.insert("PROGRAM", appPath("ovikconfig"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process->start("unshare", unshare + QStringList{"sh", "-c", script});
    // Handed to the fixture before the wait, so TearDown() can still end it if it hangs.
    m_processes.push_back(std::move(process));
    EXPECT_EQ(exitCodeOf(m_processes.back().get()), -1 & 0xff);

    ASSERT_FALSE(watchLines("watch").isEmpty());
    const QString why = "cannot use " + database + " : database or disk is full";
    EXPECT_EQ(watchLines("watch").last(), "box|Error|Application can't start|" + why);
    EXPECT_FALSE(logLineWith(readApp("OvikConfig.log"), "Critical", why).isEmpty());
    QFile after(rootPath("after.db"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), stored);
    // The folder was empty before the mount covered it, so outside the child's namespace no
    // database was ever there.
    EXPECT_FALSE(QFile::exists(database)) << "the mount went with the child";
}

#endif
