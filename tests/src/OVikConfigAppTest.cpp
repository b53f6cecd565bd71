/*
 * The tests drive the application object through app(): its dock connection, the tool-connected
 * state, database messages, start-up with its database choice, the undo stack and quitting.
 * Fixtures build a temporary application folder and create Settings in it. Tests then call the
 * application's methods and check signals with spies and log lines with MessageCapture. The
 * application object and its static settings outlive each test, so fixtures and tests put back
 * what they change. Work from another thread or a timer shows only while the event loop runs,
 * hence the qWaitFor and processEvents calls.
 */
#include "OVikConfigApp.h"
#include "FakeKNestConnection.h"

#include "../Ovik_Tool/PlantedMemory.h"
#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"
#include "../widgets/TempAppFolder.h"
#include "BasicCrypt.h"
#include "CKNestConnection.h"
#include "CmdUndoBase.h"
#include "MainWindow.h"
#include "NoChangeCommand.h"
#include "OvikUndoStack.h"
#include "PseudoTerminal.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "SqliteTables.h"
#include "ToolConfigDialog.h"
#include "ToolDatabase.h"
#include "ToolSettings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// A dock connection whose thread ignores quit until released.
class StuckConnection : public CKNestConnection
{
public:
    StuckConnection(QObject* parent, const QString& portName, QSerialPort* port)
        : CKNestConnection(parent, portName, true, port, DEVICE_TYPE_DOCK_CONNECTION)
    {
    }
    // It starts with no permits, so the thread blocks in run() until the test releases one. One
    // release is enough to end one thread.
    QSemaphore release;

protected:
    // No event loop runs here, and QThread::quit() only ends an event loop, so a request to quit
    // has no effect on this thread.
    void run() override { release.acquire(); }
};

// A dock connection whose thread only runs its event loop until it is told to quit.
class IdleConnection : public CKNestConnection
{
public:
    IdleConnection(QObject* parent, const QString& portName, QSerialPort* port)
        : CKNestConnection(parent, portName, true, port, DEVICE_TYPE_DOCK_CONNECTION)
    {
    }

protected:
    // The serial port is not touched here, so whatever state a test finds it in was left by the
    // code that ran before the thread.
    void run() override { exec(); }
};

// Answers each modal message box that opens while it lives and keeps its title and text.
class BoxAnswerer
{
public:
    // A modal box runs its own event loop inside the call that opened it, so the caller can't
    // close it. The timer ticks in that inner loop and does it from there.
    BoxAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                             {
                                 // A box that is not on screen is left for a later tick.
                                 if (box->isVisible())
                                 {
                                     // The title and text are kept before the click, because the
                                     // click ends the box and its caller may destroy it. An entry
                                     // reads "title|text".
                                     boxes.append(box->windowTitle() + "|" + box->text());
                                     box->buttons().first()->click();
                                 }
                             }
                         });
        m_timer.start(10);
    }
    QStringList boxes;

private:
    QTimer m_timer;
};

// The dock link's own connection, in an application folder with its reference tables.
class DockConnection : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        // MissingTablesWarnFromTheEventLoopAndTheConnectionMayEndMeanwhile takes this folder away
        // again to bring up the warning box.
        QDir().mkpath(appPath("yarv"));
        Settings::Instance();
        // The timeout is static, so a value set by one test would carry over to the next. Tests
        // here set 100, 300 and 10000 ms.
        m_oldTimeout = OVikConfigApp::kNestStopTimeout();
        // The tests share one application object; a connection left over from an earlier test
        // would be ended by the first create and upset the checks.
        ASSERT_EQ(app()->getKNestConnection(), nullptr);
    }
    void TearDown() override
    {
        // The timeout is restored before the connection is deleted, so that a connection still
        // alive gets the usual time to end and not a test's shortened one.
        OVikConfigApp::setKNestStopTimeout(m_oldTimeout);
        // The connection ends while Settings and the temporary folder still exist.
        app()->deleteKNestConnection();
        // The factory is static too; left in place it would build a test class in later tests.
        OVikConfigApp::setKNestConnectionFactory(nullptr);
        Settings::deleteInstance();
        TempAppFolder::TearDown();
    }

    // Opens in the order the application needs: the port is stored first, then the connection is
    // made on it. The QPointer turns null when the connection is destroyed, which is how the tests
    // see its deletion.
    QPointer<CKNestConnection> openConnection(const QString& portName)
    {
        app()->createSerialPort(portName);
        app()->createKNestConnection();
        return app()->getKNestConnection();
    }

    int m_oldTimeout = 0;
};
} // namespace

TEST_F(DockConnection, CreateStartsTheThreadOnTheStoredPortAndDeleteEndsIt)
{
    app()->createSerialPort("ttyDock0");
    QSerialPort* port = app()->getSerialPort();
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->portName(), "ttyDock0");

    // The spy is set before the connection is made, because the failure is signalled during that
    // call and would otherwise be missed.
    QSignalSpy failed(app(), &OVikConfigApp::sg_KNestSerialComFailed);
    app()->createKNestConnection();
    QPointer<CKNestConnection> pConnection = app()->getKNestConnection();
    ASSERT_FALSE(pConnection.isNull());
    EXPECT_EQ(pConnection->parent(), app());
    EXPECT_TRUE(pConnection->isRunning());
    EXPECT_EQ(pConnection->priority(), QThread::HighPriority);
    EXPECT_EQ(pConnection->portName(), "ttyDock0");
    // The port works on the dock's threads (the connection's, then its serial-port thread's).
    EXPECT_NE(port->thread(), QThread::currentThread());
    // No such port here: the trial open fails and the report is relayed at once.
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].toString(), "ttyDock0");

    app()->deleteKNestConnection();
    EXPECT_EQ(app()->getKNestConnection(), nullptr);
    EXPECT_EQ(app()->getSerialPort(), nullptr);
    // No events were processed since the delete call, so the connection was destroyed inside it
    // and not by a deferred deletion.
    EXPECT_TRUE(pConnection.isNull());
}

// A port that opens is probed on the GUI thread and used on the dock's threads only: no
// thread makes children of an object that belongs to another.
TEST_F(DockConnection, APortThatOpensIsProbedAndUsedOnlyOnTheThreadItBelongsTo)
{
    // The pseudo terminal gives a path that really opens, unlike "ttyDock0", so the trial open
    // succeeds and no failure is signalled.
    PseudoTerminal pty;
    ASSERT_FALSE(pty.slavePath().isEmpty());
    OVikConfigApp::setKNestConnectionFactory(
        [](OVikConfigApp* pApp, const QString& portName, QSerialPort* port) -> CKNestConnection*
        { return new IdleConnection(pApp, portName, port); });
    QSignalSpy failed(app(), &OVikConfigApp::sg_KNestSerialComFailed);
    // The capture starts before the port is created, so Qt's warnings from creation, probe, use
    // and ending are all collected.
    MessageCapture capture;
    app()->createSerialPort(pty.slavePath());
    QSerialPort* port = app()->getSerialPort();
    app()->createKNestConnection();
    QPointer<CKNestConnection> pConnection = app()->getKNestConnection();
    ASSERT_FALSE(pConnection.isNull());
    EXPECT_TRUE(pConnection->isRunning());
    EXPECT_EQ(failed.count(), 0);
    // QObject::thread() returns the QThread that manages the object's thread. The connection is
    // itself that QThread, so the port must name the connection here.
    EXPECT_EQ(port->thread(), pConnection.data());
    // The probe left the port closed, for the connection's thread to open.
    EXPECT_FALSE(port->isOpen());
    app()->deleteKNestConnection();
    EXPECT_TRUE(pConnection.isNull());

    // Qt's words for an object used from a thread it does not belong to.
    const QRegularExpression crossThread("(different|another) thread");
    // Messages of every level are searched, as Qt reports such misuse as a warning and not as a
    // failed call.
    for (const MessageCapture::Message& message : capture.all())
    {
        EXPECT_FALSE(message.text.contains(crossThread)) << message.text.toStdString();
    }
}

// Without reference tables the warning box comes once the connection is made, from the
// event loop; the connection can end while the box is up.
TEST_F(DockConnection, MissingTablesWarnFromTheEventLoopAndTheConnectionMayEndMeanwhile)
{
    QDir(appPath("yarv")).removeRecursively();
    QStringList boxes;
    QTimer watcher;
    // The handler runs inside the box's own event loop. It ends the connection first and only then
    // closes the box, so the code that opened the box goes on with the connection already gone.
    QObject::connect(&watcher, &QTimer::timeout,
                     [&]
                     {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (box != nullptr && box->isVisible())
                         {
                             boxes.append(box->windowTitle() + "|" + box->text());
                             app()->deleteKNestConnection();
                             box->buttons().first()->click();
                         }
                     });
    QPointer<CKNestConnection> pConnection = openConnection("ttyDock0");
    ASSERT_FALSE(pConnection.isNull());
    // The watcher is not running yet, so a modal box opened inside openConnection would have held
    // that call with nobody to answer it. Getting here shows the warning is left to the event
    // loop.
    EXPECT_TRUE(boxes.isEmpty());
    watcher.start(10);
    QElapsedTimer waited;
    waited.start();
    // The loop ends with the first box, or after 30 seconds if none comes.
    while (boxes.isEmpty() && waited.elapsed() < 30000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    watcher.stop();
    ASSERT_EQ(boxes.size(), 1);
    // Only the part from the separator on is compared, which leaves the title open.
    EXPECT_TRUE(boxes[0].endsWith("|BatteryToolAlpRef.xml DCT_MOT_NOT_FOUND_EXCLAMATIONMARK"))
        << qPrintable(boxes[0]);
    EXPECT_EQ(app()->getKNestConnection(), nullptr);
    EXPECT_TRUE(pConnection.isNull());
}

TEST_F(DockConnection, CreatingAgainEndsAndDeletesTheLiveConnectionFirst)
{
    QPointer<CKNestConnection> first = openConnection("ttyDock0");
    QPointer<CKNestConnection> second = openConnection("ttyDock1");
    // The second create has to destroy the first connection itself: no events ran in between that
    // could have done it.
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(second->portName(), "ttyDock1");
}

TEST_F(DockConnection, ConnectionThatDoesNotEndIsLoggedAndGoesOnceItEnds)
{
    // The stuck thread is certain to use up this time, so a short one keeps the test quick.
    OVikConfigApp::setKNestStopTimeout(100);
    OVikConfigApp::setKNestConnectionFactory(
        [](OVikConfigApp* pApp, const QString& portName, QSerialPort* port) -> CKNestConnection*
        { return new StuckConnection(pApp, portName, port); });
    QPointer<CKNestConnection> pConnection = openConnection("ttyDock0");
    ASSERT_FALSE(pConnection.isNull());

    {
        // The capture covers the delete call alone, so the single critical line can only have come
        // from it.
        MessageCapture capture;
        app()->deleteKNestConnection();
        const QStringList critical = capture.texts(QtCriticalMsg);
        ASSERT_EQ(critical.size(), 1);
        EXPECT_TRUE(critical[0].contains("did not end within 100 ms")) << critical[0].toStdString();
    }
    EXPECT_EQ(app()->getKNestConnection(), nullptr);
    EXPECT_EQ(app()->getSerialPort(), nullptr);
    // Destroying a QThread object whose thread still runs ends the program, so a connection that
    // would not stop must stay alive for now.
    ASSERT_FALSE(pConnection.isNull());
    // Without a parent it is not destroyed together with the application object while its thread
    // may still run.
    EXPECT_EQ(pConnection->parent(), nullptr);

    // The cast holds because the factory above made a StuckConnection. The release lets run()
    // return, and the wait then runs the event loop in which the object is deleted.
    static_cast<StuckConnection*>(pConnection.data())->release.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pConnection.isNull(); }, 30000));
}

TEST_F(DockConnection, ToolStatusFromTheConnectionThreadIsRelayed)
{
    FakeDock dock;
    FakeDockInstaller installer(&dock);
    // The number is only a marker: 5 is scripted here and must come out as the first argument of
    // the relayed signal.
    installer.script.iStatusOnStart = 5;
    QSignalSpy status(app(), &OVikConfigApp::sg_updateDeviceStatus);
    QPointer<CKNestConnection> pConnection = openConnection("ttyDock0");
    ASSERT_FALSE(pConnection.isNull());
    EXPECT_EQ(installer.created, 1);
    // The wait runs the event loop, without which a report queued from another thread would not be
    // delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.count() > 0; }, 10000));
    EXPECT_EQ(status[0][0].toInt(), 5);
}

// The end of a transfer's connection returns at once; its reports go nowhere from then
// on, and the application says when it has ended, or given up waiting for it.
TEST_F(DockConnection, EndReturnsAtOnceAndTellsWhenTheConnectionHasEndedOrWasGivenUp)
{
    OVikConfigApp::setKNestConnectionFactory(
        [](OVikConfigApp* pApp, const QString& portName, QSerialPort* port) -> CKNestConnection*
        { return new StuckConnection(pApp, portName, port); });
    QSignalSpy status(app(), &OVikConfigApp::sg_updateDeviceStatus);
    QSignalSpy ended(app(), &OVikConfigApp::sg_kNestConnectionEnded);
    // Whether the connection was already gone when its end was told: it is once its
    // thread's end was noticed, not yet when it was given up (it goes later).
    QList<bool> goneAtEnd;
    // Declared outside the loop because the handler below refers to it in both rounds.
    QPointer<CKNestConnection> pConnection;
    QObject receiver;
    // The receiver is the context of this connection and is declared after the variables the
    // handler uses. It is therefore destroyed before them, and the handler can't run on variables
    // that are gone.
    QObject::connect(app(), &OVikConfigApp::sg_kNestConnectionEnded, &receiver,
                     [&] { goneAtEnd << pConnection.isNull(); });
    // The first round releases the thread and it ends in time; the second keeps it stuck until the
    // application gives up after 300 ms.
    for (const bool bStuck : {false, true})
    {
        // A released connection is given all the time a loaded machine may need to end.
        OVikConfigApp::setKNestStopTimeout(bStuck ? 300 : 10000);
        pConnection = openConnection("ttyDock0");
        ASSERT_FALSE(pConnection.isNull());
        MessageCapture capture;
        app()->endKNestConnection();
        EXPECT_EQ(app()->getKNestConnection(), nullptr);
        EXPECT_EQ(app()->getSerialPort(), nullptr);
        EXPECT_TRUE(app()->isKNestConnectionEnding());
        // The connection object is still alive here but no longer wired to the application. The
        // status spy is not cleared between rounds, so its count must stay 0 through both.
        emit pConnection->sig_kNestYarvDeviceStatusReported(5);
        EXPECT_EQ(status.count(), 0);
        if (!bStuck)
        {
            // Released only after the end was requested, so the thread ends while the application
            // is already waiting for it.
            static_cast<StuckConnection*>(pConnection.data())->release.release();
        }
        // Cleared for each round, so that the wait below counts this round's signal and not that
        // of the round before.
        ended.clear();
        goneAtEnd.clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 10000)) << bStuck;
        EXPECT_FALSE(app()->isKNestConnectionEnding());
        // Released: the list is {true}, the connection was gone when the signal came. Stuck: it is
        // {false}, the object was still there.
        EXPECT_EQ(goneAtEnd, QList<bool>{!bStuck});
        // Other critical lines are ignored; only the report of giving up matters here, and it must
        // be absent in the round that ends in time.
        const QStringList givenUp = capture.texts(QtCriticalMsg).filter("did not end within");
        EXPECT_EQ(givenUp,
                  bStuck ? QStringList{"OVikConfigApp::endKNestConnection() : the dock connection did not "
                                       "end within 300 ms"}
                         : QStringList{})
            << bStuck;
        if (bStuck)
        {
            // Given up, it goes once its thread ends.
            ASSERT_FALSE(pConnection.isNull());
            static_cast<StuckConnection*>(pConnection.data())->release.release();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return pConnection.isNull(); }, 10000)) << bStuck;
    }
}

TEST_F(DockConnection, DeleteWithoutConnectionOnlyLogs)
{
    MessageCapture capture;
    app()->deleteKNestConnection();
    // The whole list is compared, so a second debug line would fail the test as well.
    EXPECT_EQ(capture.texts(QtDebugMsg), QStringList{"BTLoaderApp::deleteKNestConnection"});
    EXPECT_TRUE(capture.texts(QtCriticalMsg).isEmpty());
}

namespace
{
class ToolConnected : public ::testing::Test
{
protected:
    // Whatever an earlier test of the process left: no tool connected.
    void SetUp() override { SharedAppState::reset(); }
    // Resetting afterwards keeps the connected state set here from reaching later tests.
    void TearDown() override { SharedAppState::reset(); }
};
} // namespace

TEST_F(ToolConnected, SignalsOnlyChanges)
{
    QSignalSpy spy(app(), &OVikConfigApp::sg_toolConnected);
    // After the reset the state is already false, so this is no change. Of the two calls with true
    // only the first is one, which leaves a single signal.
    app()->toolConnectionStatusChanged(false);
    EXPECT_EQ(spy.count(), 0);
    app()->toolConnectionStatusChanged(true);
    app()->toolConnectionStatusChanged(true);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_TRUE(app()->isToolConnected());
}

TEST(DatabaseModification, SavedAndFailedSavesGiveTheirMessagesOthersOnlyReport)
{
    QSignalSpy saved(app(), &OVikConfigApp::sg_DisplayInfoSaved);
    QSignalSpy failed(app(), &OVikConfigApp::sg_DisplayInfoError);
    MessageCapture capture;

    // 1 gives the saved signal with 2 as its second argument, 0 gives the error signal with 3, and
    // 7 gives neither. The three calls together log one critical line.
    app()->onDatabaseModification(static_cast<CmdUndoOvikConfig::UndoOvikConfigDbModif>(1));
    app()->onDatabaseModification(static_cast<CmdUndoOvikConfig::UndoOvikConfigDbModif>(0));
    app()->onDatabaseModification(static_cast<CmdUndoOvikConfig::UndoOvikConfigDbModif>(7));

    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved[0][1].toInt(), 2);
    EXPECT_FALSE(saved[0][0].toString().isEmpty());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][1].toInt(), 3);
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 1);
}

TEST(DatabaseModification, IsFoundByNameThroughTheMetaObject)
{
    QSignalSpy saved(app(), &OVikConfigApp::sg_DisplayInfoSaved);
    // The lookup compares the parameter type as text, so the string must match the type as the
    // slot declares it, scope included; otherwise invokeMethod returns false. Caller and receiver
    // share a thread, so the slot runs at once and the spy can be read without an event loop.
    ASSERT_TRUE(QMetaObject::invokeMethod(app(), "onDatabaseModification", Qt::AutoConnection,
                                          QArgument<CmdUndoOvikConfig::UndoOvikConfigDbModif>(
                                              "CmdUndoOvikConfig::UndoOvikConfigDbModif",
                                              static_cast<CmdUndoOvikConfig::UndoOvikConfigDbModif>(1))));
    EXPECT_EQ(saved.count(), 1);
}

namespace
{
class InitApplication : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        const QString sTemplate = QStringLiteral(OVIK_BIN_DIR "/empty/database.db");
        ASSERT_TRUE(QFile::exists(sTemplate)) << "the build makes the database template";
        QDir().mkpath(appPath("empty"));
        // Each test works on its own copy of the template and may remove it, write-protect it or
        // replace its content.
        ASSERT_TRUE(QFile::copy(sTemplate, appPath("empty/database.db")));
        Settings::Instance();
        SettingsCustom::createInstance();
    }
    void TearDown() override
    {
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
        TempAppFolder::TearDown();
    }

    // Tests that move the application folder with AppFolder::setPath spell out the expected path
    // themselves.
    QString defaultPath() const { return appPath("base/database.db"); }
    // The English texts, as the program takes them from its folder.
    void useEnglishTexts()
    {
        QDir().mkpath(appPath("translations"));
        ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/translations/en-US.qm", appPath("translations/en-US.qm")));
        // Settings is made anew only once the translation file is in place, so that it starts with
        // the English texts available.
        Settings::deleteInstance();
        Settings::Instance();
    }
    // The path kept in the settings for the next start. It is checked apart from opened(), since a
    // failed start can leave a remembered file that was never opened.
    QString remembered() const { return Settings::Instance()->getLastLoaded(); }
    QString opened() const { return ToolDatabase::Instance()->getDataBaseFileName(); }

    // Runs the start-up with an answerer for its modal boxes; without one a box would block the
    // test for good. The list of boxes is replaced on each call, so it holds those of the latest
    // start.
    bool init()
    {
        BoxAnswerer answerer;
        const bool bResult = app()->initApplication();
        boxes = answerer.boxes;
        return bResult;
    }

    QStringList boxes;
};
} // namespace

TEST_F(InitApplication, ColdStartCopiesTheTemplateIntoBaseWithoutABox)
{
    ASSERT_TRUE(init());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(sqliteTables(defaultPath()), (QStringList{"BDDVersion_table", "Tools"}));
    EXPECT_EQ(remembered(), defaultPath());
    EXPECT_EQ(opened(), defaultPath());
}

TEST_F(InitApplication, ToolFilesPassPhraseComesFromTheSettings)
{
    // The phrase is written before init(), which has to hand it to ToolSettings for the cipher
    // made below.
    Settings::Instance()->getQSettings()->setValue("Tool_Settings/Pass_phrase", "another phrase");
    ASSERT_TRUE(init());
    QString cipher;
    ToolSettings::makeCrypt().cipherText("[Tool]", cipher);
    EXPECT_FALSE(Settings::Instance()->getQSettings()->allKeys().join(' ').contains("another phrase"));

    // With the default phrase the text must not decipher. This shows that the cipher text was made
    // with the phrase from the settings.
    ToolSettings::setPassPhrase(ToolSettings::defaultPassPhrase());
    QString plain;
    BasicCrypt byDefault = ToolSettings::makeCrypt();
    byDefault.decipherText(cipher, plain);
    EXPECT_NE(byDefault.errorCode(), 0);
    ToolSettings::setPassPhrase("another phrase");
    BasicCrypt bySetting = ToolSettings::makeCrypt();
    bySetting.decipherText(cipher, plain);
    EXPECT_EQ(bySetting.errorCode(), 0);
    EXPECT_EQ(plain, "[Tool]");
    // The phrase is static and would outlive the fixture. The checks above it are EXPECT ones,
    // which go on after a failure, so this line is still reached.
    ToolSettings::setPassPhrase(ToolSettings::defaultPassPhrase());
}

TEST_F(InitApplication, BackupOfTheDatabaseKeepsADotDbFolderInItsPath)
{
    // The folder's own name ends in ".DB". A backup name made by replacing the first or every
    // ".db" without regard to case would change the folder part; only database.db may become
    // database_backup.db.
    const QString folder = appPath("tools.DB");
    ASSERT_TRUE(QDir().mkpath(folder + "/empty"));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), folder + "/empty/database.db"));
    AppFolder::setPath(folder);

    ASSERT_TRUE(init());
    EXPECT_EQ(opened(), folder + "/base/database.db");
    EXPECT_TRUE(ToolDatabase::Instance()->backup());
    EXPECT_TRUE(QFile::exists(folder + "/base/database_backup.db"));
}

TEST_F(InitApplication, ReadOnlyTemplateStillGivesAWritableDatabase)
{
    // QFile::copy carries the permissions over, so a plain copy of this template would be
    // read-only too.
    QFile::setPermissions(appPath("empty/database.db"), QFile::ReadOwner);
    ASSERT_TRUE(init());
    EXPECT_TRUE(QFileInfo(defaultPath()).isWritable());
}

TEST_F(InitApplication, ProtectedInstallationWithADatabaseWorksOnTheUsersCopy)
{
    // File permissions don't hold back an administrator account, so the protection below works
    // only for an ordinary user.
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    // Installed with one tool by an administrator; the user may not write anything there.
    ASSERT_TRUE(QDir().mkpath(appPath("base")));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), defaultPath()));
    ToolDatabase::deleteInstance();
    ASSERT_TRUE(ToolDatabase::Instance()->load(defaultPath()));
    ASSERT_TRUE(ToolDatabase::Instance()->addToolID("T1", "installed"));
    // Deleting the instance closes the file, so the bytes read next are its final content.
    ToolDatabase::deleteInstance();
    const QByteArray installed = readFile(defaultPath());
    QFile::setPermissions(defaultPath(), QFile::ReadOwner | QFile::ReadOther);
    // Without write permission on the folder no file can be added beside the database either. The
    // execute permission stays, as it is needed to reach the files inside.
    QFile::setPermissions(appPath("base"), QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(useReadOnlyAppFolder());
    Settings::deleteInstance();
    Settings::Instance();

    ASSERT_TRUE(init());
    const QString copy = AppFolder::virtualCopyOf(defaultPath());
    EXPECT_EQ(opened(), copy);
    EXPECT_EQ(remembered(), copy);
    // The tool installed by the administrator is found, so the user's copy was made from the
    // installed database and not from the empty template.
    EXPECT_EQ(ToolDatabase::Instance()->getToolBlob("T1"), "installed");
    EXPECT_TRUE(ToolDatabase::Instance()->addToolID("T2", "mine"));
    ToolDatabase::deleteInstance();
    // The installed file is unchanged byte for byte, though T2 was added in between.
    EXPECT_EQ(readFile(defaultPath()), installed);

    // The next start finds the same copy, remembered or not.
    Settings::Instance()->setLastLoadedDatabase(defaultPath());
    ASSERT_TRUE(init());
    EXPECT_EQ(opened(), copy);
    // T2 exists only in the user's copy. Copying the installed file again would have lost it.
    EXPECT_EQ(ToolDatabase::Instance()->getToolBlob("T2"), "mine");
    ToolDatabase::deleteInstance();
}

TEST_F(InitApplication, AnotherInstallationOpensItsOwnDatabaseAfterAProtectedOne)
{
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    // A protected installation started once: the user works on a copy of its database.
    ASSERT_TRUE(QDir().mkpath(appPath("base")));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), defaultPath()));
    QFile::setPermissions(defaultPath(), QFile::ReadOwner);
    QFile::setPermissions(appPath("base"), QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(useReadOnlyAppFolder());
    ASSERT_TRUE(init());
    ASSERT_NE(opened(), defaultPath());
    // The two databases get different tool names, so the list read at the end tells which of them
    // was opened.
    ASSERT_TRUE(ToolDatabase::Instance()->addToolID("PROTECTED", "copy"));
    ToolDatabase::deleteInstance();

    // Another installation of the same user, with a database of its own.
    QTemporaryDir other;
    ASSERT_TRUE(QDir().mkpath(other.path() + "/base"));
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), other.path() + "/base/database.db"));
    ASSERT_TRUE(ToolDatabase::Instance()->load(other.path() + "/base/database.db"));
    ASSERT_TRUE(ToolDatabase::Instance()->addToolID("OWN", "own"));
    ToolDatabase::deleteInstance();
    // The folder is switched before Settings is created again, so the new instance starts in the
    // second installation.
    AppFolder::setPath(other.path());
    Settings::deleteInstance();
    Settings::Instance();

    ASSERT_TRUE(init());
    EXPECT_EQ(opened(), other.path() + "/base/database.db");
    // The list must hold OWN alone; PROTECTED in it would mean that the copy remembered from the
    // first installation was opened.
    EXPECT_EQ(ToolDatabase::Instance()->getToolListID(), QStringList{"OWN"});
    // The database is closed before the temporary folder that holds it is removed at the end of
    // the test.
    ToolDatabase::deleteInstance();
}

TEST_F(InitApplication, RememberedDatabaseThatExistsIsUsedAgainWithoutABox)
{
    ASSERT_TRUE(QFile::copy(appPath("empty/database.db"), appPath("mine.db")));
    Settings::Instance()->setLastLoadedDatabase(appPath("mine.db"));
    ASSERT_TRUE(init());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(remembered(), appPath("mine.db"));
    EXPECT_EQ(opened(), appPath("mine.db"));
    // With a usable remembered file no default database is made beside it.
    EXPECT_FALSE(QFile::exists(defaultPath()));
}

TEST_F(InitApplication, MissingRememberedDatabaseFallsBackToTheDefaultAndNamesBothPaths)
{
    Settings::Instance()->setLastLoadedDatabase(appPath("gone.db"));
    ASSERT_TRUE(init());
    ASSERT_EQ(boxes.size(), 1);
    // The title goes through the translation as in the program, so the comparison holds whether or
    // not a text is loaded for its key.
    EXPECT_EQ(boxes[0], QCoreApplication::translate("OVikConfigApp", "DCT_MOT_INFORMATION") + "|Database \"" +
                            appPath("gone.db") + "\" not found ! \n\nThis database is used instead : \"" +
                            defaultPath() + "\"");
    EXPECT_EQ(remembered(), defaultPath());
    EXPECT_EQ(opened(), defaultPath());
}

TEST_F(InitApplication, RememberedDatabaseThatDoesNotOpenIsNotReplaced)
{
    // The file exists but is no database, so this is not the case of a missing file: no fallback
    // is made and the remembered path stays.
    writeFile(appPath("broken.db"), "this is not a database");
    Settings::Instance()->setLastLoadedDatabase(appPath("broken.db"));
    MessageCapture capture;
    EXPECT_FALSE(init());
    EXPECT_TRUE(capture.texts(QtCriticalMsg).contains("OVikConfigApp::initApplication loadDataBase failed"));
    EXPECT_EQ(remembered(), appPath("broken.db"));
    EXPECT_FALSE(QFile::exists(defaultPath()));
}

TEST_F(InitApplication, DamagedDatabaseSaysToMoveItAndNamesItsBackup)
{
    useEnglishTexts();
    const QByteArray good = readFile(appPath("empty/database.db"));
    // The Tools table's page overwritten: the schema reads, the rest is malformed.
    QByteArray malformed = good;
    // Bytes 8192 to 12287, the third block of 4096, are overwritten by as many others, so the file
    // keeps its length and its first page.
    malformed.replace(2 * 4096, 4096, QByteArray(4096, '\xff'));
    writeFile(appPath("newer.db"), good);
    // The result is a sound SQLite file with one column more. It must be refused for its structure
    // without being called damaged.
    ASSERT_TRUE(runSqlite(appPath("newer.db"), {"ALTER TABLE Tools ADD COLUMN TLS_STATE INTEGER"}));
    const QByteArray newer = readFile(appPath("newer.db"));
    const QString sBackup = appPath("base/database_backup.db");
    const struct
    {
        const char* name;
        QByteArray content;
        bool bBackup;
        const char* advice; // empty: not damaged, no advice
    } cases[] = {
        {"not a database, backup there", QByteArray(8192, 'x'), true,
         "DCT_MOT_DAMAGED_DATABASE_RESTORE_BACKUP"},
        {"malformed, no backup", malformed, false, "DCT_MOT_DAMAGED_DATABASE_NO_BACKUP"},
        {"another structure", newer, true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        writeFile(defaultPath(), c.content);
        // The backup of the case before is removed, so that each case starts with just the files
        // its row asks for.
        QFile::remove(sBackup);
        if (c.bBackup)
        {
            writeFile(sBackup, good);
        }
        EXPECT_FALSE(init());
        const QString sFailure = app()->startFailure();
        EXPECT_TRUE(sFailure.startsWith(ToolDatabase::Instance()->lastError())) << sFailure.toStdString();
        if (*c.advice == '\0')
        {
            // A backup does exist in this case, yet it must not be named, because restoring it is
            // no answer to a different structure.
            EXPECT_FALSE(sFailure.contains(sBackup)) << sFailure.toStdString();
        }
        else
        {
            const QString sAdvice = QCoreApplication::translate("OVikConfigApp", c.advice);
            // translate() returns the key itself when it finds no text. This check makes sure that
            // real advice was loaded, since the comparison below would also pass with the bare key
            // on both sides.
            EXPECT_TRUE(sAdvice.contains("Move the damaged file out of its folder")) << sAdvice.toStdString();
            // The expected text is the database's error, an empty line, the advice, the damaged
            // file and the backup's path. The words before that path tell whether the backup is
            // there.
            EXPECT_EQ(sFailure, ToolDatabase::Instance()->lastError() + "\n\n" + sAdvice +
                                    "\nDamaged file: " + defaultPath() +
                                    (c.bBackup ? "\nIts backup: " : "\nIts backup, not there: ") + sBackup);
        }
        // The backup, the last good copy, stays as it was; so does the damaged file's size.
        EXPECT_EQ(readFile(defaultPath()).size(), c.content.size());
        EXPECT_EQ(QFile::exists(sBackup), c.bBackup);
        if (c.bBackup)
        {
            EXPECT_EQ(readFile(sBackup), good);
        }
    }
}

TEST_F(InitApplication, MissingTemplateFailsWithTheTemplatePathLogged)
{
    ASSERT_TRUE(QFile::remove(appPath("empty/database.db")));
    useEnglishTexts();
    MessageCapture capture;
    EXPECT_FALSE(init());
    const QStringList critical = capture.texts(QtCriticalMsg);
    EXPECT_TRUE(critical.contains("OVikConfigApp::initApplication can't copy \"" + appPath("empty/database.db") +
                                  "\" to \"" + defaultPath() + "\""))
        << critical.join('\n').toStdString();
    EXPECT_EQ(app()->startFailure(), "No tool database could be made: the empty database " +
                                         appPath("empty/database.db") + " could not be copied to " + defaultPath() +
                                         ".\nThe empty database is missing from the program's folder: install the "
                                         "program again.");
}

// A fresh installation in a folder the user cannot write, and no place for the user's own
// copy either: the box names where the database was to go and what lets the program start.
TEST_F(InitApplication, ProtectedFreshInstallationWithoutAUserCopyNamesTheDestinationAndWhatToDo)
{
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    useEnglishTexts();
    ASSERT_TRUE(useReadOnlyAppFolder());
    const QString sCopy = AppFolder::virtualCopyOf(defaultPath());
    ASSERT_FALSE(sCopy.isEmpty());
    // Write permission is taken from the user's data folder as well, so neither the installation
    // nor the user's copy can be created.
    ASSERT_TRUE(QFile::setPermissions(dataPath(""), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(init());
    // Given back straight after the start, so that the folder can be cleaned up. The check on
    // init() is an EXPECT so that a failure there does not skip this line.
    QFile::setPermissions(dataPath(""), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The destination named is the user's copy, the place where the file was to go, and not the
    // path in the protected folder.
    EXPECT_EQ(app()->startFailure(), "No tool database could be made: the empty database " +
                                         appPath("empty/database.db") + " could not be copied to " + sCopy +
                                         ".\nTo start the program, make " + AppFolder::path() +
                                         " writable for this user, or run it from a copy of " + AppFolder::path() +
                                         " that this user can write.");
    EXPECT_FALSE(QFileInfo::exists(sCopy));
    EXPECT_FALSE(QFileInfo::exists(defaultPath()));
}

TEST_F(InitApplication, WithoutSettingsItFails)
{
    Settings::deleteInstance();
    MessageCapture capture;
    EXPECT_FALSE(init());
    EXPECT_TRUE(capture.texts(QtCriticalMsg)
                    .contains("VikConfigApp::initApplication : Settings instance does not exists"));
}

TEST_F(InitApplication, SerialPortTakesTheSettingsDefaults)
{
    // QSerialPort keeps its settings while closed, so they can be read back without a device
    // behind the name.
    app()->createSerialPort("ttyDock0");
    QSerialPort* port = app()->getSerialPort();
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->baudRate(), 57600);
    EXPECT_EQ(port->dataBits(), QSerialPort::Data8);
    EXPECT_EQ(port->parity(), QSerialPort::NoParity);
    EXPECT_EQ(port->stopBits(), QSerialPort::OneStop);
    EXPECT_EQ(port->flowControl(), QSerialPort::NoFlowControl);
}

namespace
{
// A widget command that only records the hook calls.
class RecordingCommand : public CmdUndoBase
{
public:
    // The counter belongs to the test, because the command is deleted with the stack's entries. It
    // must live until the stack is cleared.
    explicit RecordingCommand(int* pAfterUndo) : m_pAfterUndo(pAfterUndo) {}
    CmdUndoBase* clone() const override { return nullptr; }
    bool isStackEntry() const override { return true; }
    void updateAfterUndo() override { ++*m_pAfterUndo; }

private:
    int* m_pAfterUndo;
};
} // namespace

TEST(AppUndo, DatabaseCommandsReportToTheApplicationOthersAreReported)
{
    OvikUndoStack* stack = app()->getUndoStack();
    // The stack belongs to the shared application object, so it is emptied before the test and
    // again at its end.
    stack->clear();
    EXPECT_EQ(stack->undoLimit(), 10);

    auto* pCmd = new NoChangeCommand;
    bool bResult = false;
    MessageCapture capture;
    // Pushing the command runs its redo(), which sets the result to true. The stack owns the
    // command from here on, so pCmd may be used only until the stack is cleared.
    app()->onAppendUndo(pCmd, bResult);
    EXPECT_TRUE(bResult);
    EXPECT_EQ(pCmd->getReceiver(), app());
    EXPECT_TRUE(capture.texts(QtCriticalMsg).isEmpty());

    // Set to true first, so that the false below can only come from the call with null.
    bResult = true;
    app()->onAppendUndo(nullptr, bResult);
    EXPECT_FALSE(bResult);
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 1);
    // The null command was not pushed; the one entry is the command from before.
    EXPECT_EQ(stack->count(), 1);
    stack->clear();
}

TEST(AppUndo, UndoCallsTheAfterUndoHookOfTheCommandUndone)
{
    OvikUndoStack* stack = app()->getUndoStack();
    stack->clear();
    int iAfterUndo = 0;
    app()->onAppendUndo(new RecordingCommand(&iAfterUndo));
    app()->onAppendUndo(new RecordingCommand(&iAfterUndo));
    ASSERT_EQ(stack->index(), 2);

    app()->onUndo();
    EXPECT_EQ(stack->index(), 1);
    // Both commands share the counter, so 1 shows that the hook ran for the undone command alone.
    EXPECT_EQ(iAfterUndo, 1);
    stack->clear();
}

TEST(AppQuit, QuitAppEndsTheEventLoopWithZero)
{
    app()->quitApp();
    // Its timer of 1000 ms, fired here once the loop runs in place of waiting for it.
    QPointer<QTimer> timer = app()->findChild<QTimer*>("quitTimer");
    ASSERT_FALSE(timer.isNull());
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 1000);
    // The signal is invoked by name because QTimer's timeout is private and can't be emitted from
    // outside. With the timer as context, the call is dropped if the timer is gone by then.
    QTimer::singleShot(0, timer.data(), [timer] { QMetaObject::invokeMethod(timer.data(), "timeout"); });
    // A timer that quits nothing ends the loop here, with 1.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    EXPECT_EQ(app()->exec(), 0);
    // The signal was raised by hand, so the timer may still be counting its 1000 ms. Left running,
    // it would quit the event loop of a later test.
    if (!timer.isNull())
        timer->stop();
}

TEST_F(DockConnection, NewToolDialogReadsTheDockedToolThroughTheInstalledReader)
{
    PseudoTerminal pty;
    ASSERT_FALSE(pty.slavePath().isEmpty());
    FakeDock dock;
    // A shipped type's code, so that the dialog can select it.
    QByteArray memory = PlantedMemory::generation3();
    // This byte becomes the type code: 0x0C here is the type "0C" whose file path the dialog must
    // have selected at the end.
    memory[0x69] = 0x0C;
    // The checksums are computed again after the byte was changed, since those of the original
    // content no longer match.
    PlantedMemory::fixChecksums(memory);
    dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, memory);
    FakeDockInstaller installer(&dock);
    // The tool types are loaded before the dialog is built, so that it has the shipped types to
    // choose from.
    app()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
    // This fixture does not create SettingsCustom, unlike InitApplication, so the test makes it
    // here and deletes it itself.
    SettingsCustom::createInstance();
    auto window = std::make_unique<MainWindow>(nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "onComChanged", Q_ARG(QString, pty.slavePath())));

    // The dialog reaches the docked tool on the window's port through the installed reader.
    ToolConfigDialog dialog(true, {});
    auto* message = dialog.findChild<QLabel*>("lblTransferMessage");
    ASSERT_NE(message, nullptr);
    // The click starts the read; the wait that follows runs the event loop until the label shows
    // that the transfer is done.
    dialog.findChild<QPushButton*>("pBtnUpdate")->click();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return message->text() == QObject::tr("DCT_MOT_TRANSFER_DONE"); }, 10000))
        << message->text().toStdString();
    EXPECT_EQ(installer.created, 1);
    ASSERT_FALSE(dock.requests().isEmpty());
    // The first read must start at the address where the memory was planted.
    EXPECT_EQ(dock.requests().first().uiAddress, PlantedMemory::BASE);
    auto* types = dialog.findChild<QComboBox*>("cBxToolType");
    ASSERT_NE(types, nullptr);
    // An index of -1 means no selection, and then there would be no current data to compare.
    ASSERT_NE(types->currentIndex(), -1);
    EXPECT_EQ(types->currentData(Qt::UserRole).toString(),
              app()->getToolTypeLoader()->getToolFilePathFromType("0C"));
    // The window is destroyed while SettingsCustom still exists; the connection itself is ended
    // later, in TearDown.
    window.reset();
    SettingsCustom::deleteInstance();
}
