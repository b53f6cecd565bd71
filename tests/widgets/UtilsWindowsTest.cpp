#include "MessageCapture.h"
#include "ModalAnswer.h"
#include "QtPrinters.h"
#include "Utils.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <csignal>

namespace
{
// The application's default settings store, in a temporary folder.
class UtilsGeometry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_organization = QCoreApplication::organizationName();
        m_application = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName("OvikTest");
        QCoreApplication::setApplicationName("UtilsGeometry");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }
    void TearDown() override
    {
        QCoreApplication::setOrganizationName(m_organization);
        QCoreApplication::setApplicationName(m_application);
    }

    QTemporaryDir m_dir;
    QString m_organization;
    QString m_application;
};

// Waits, with a generous bound, for a started process to end.
bool endsWithin(QProcess& process, int ms)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
}
} // namespace

TEST_F(UtilsGeometry, MainWindowGeometryAndStateRoundTripInTheNamedGroup)
{
    QMainWindow saved;
    saved.setObjectName("MainWindow");
    auto* dock = new QDockWidget("log", &saved);
    dock->setObjectName("logDock");
    saved.addDockWidget(Qt::BottomDockWidgetArea, dock);
    saved.setGeometry(40, 50, 640, 480);
    saved.show();
    Utils::saveMainWindowGeometry(&saved, "_Tools");

    {
        QSettings settings;
        EXPECT_TRUE(settings.childGroups().contains("MainWindow_Tools"));
        EXPECT_EQ(settings.value("MainWindow_Tools/geometry").toByteArray(), saved.saveGeometry());
        EXPECT_EQ(settings.value("MainWindow_Tools/state").toByteArray(), saved.saveState(0));
    }

    QMainWindow restored;
    restored.setObjectName("MainWindow");
    auto* otherDock = new QDockWidget("log", &restored);
    otherDock->setObjectName("logDock");
    restored.addDockWidget(Qt::LeftDockWidgetArea, otherDock);
    Utils::restoreMainWindowGeometry(&restored, "_Tools");
    EXPECT_EQ(restored.size(), QSize(640, 480));
    EXPECT_EQ(restored.dockWidgetArea(otherDock), Qt::BottomDockWidgetArea);

    // another suffix is another group: nothing stored there, nothing changes
    QMainWindow untouched;
    untouched.setObjectName("MainWindow");
    untouched.resize(300, 200);
    Utils::restoreMainWindowGeometry(&untouched, "_Other");
    EXPECT_EQ(untouched.size(), QSize(300, 200));

    Utils::saveMainWindowGeometry(nullptr, "_Tools");
    Utils::restoreMainWindowGeometry(nullptr, "_Tools");
}

TEST_F(UtilsGeometry, WidgetGeometryKeepsOnlyTheGeometryKey)
{
    QWidget saved;
    saved.setObjectName("Dialog");
    saved.setGeometry(10, 20, 333, 222);
    saved.show();
    Utils::saveWidgetGeometry(&saved, "1");
    {
        QSettings settings;
        settings.beginGroup("Dialog1");
        EXPECT_EQ(settings.childKeys(), QStringList("geometry"));
    }
    QWidget restored;
    restored.setObjectName("Dialog");
    Utils::restoreWidgetGeometry(&restored, "1");
    EXPECT_EQ(restored.size(), QSize(333, 222));
    Utils::saveWidgetGeometry(nullptr, "1");
    Utils::restoreWidgetGeometry(nullptr, "1");
}

TEST(UtilsScreens, DebugInformationDialogShowsTheTextAndCloses)
{
    QString shownText;
    QString objectName;
    QSize size;
    bool hasButtons = false;
    answerNextModal(
        [&](QWidget* modal)
        {
            objectName = modal->objectName();
            size = modal->size();
            auto* edit = modal->findChild<QTextEdit*>("textEdit");
            shownText = edit != nullptr ? edit->toPlainText() : QString();
            auto* box = modal->findChild<QDialogButtonBox*>("buttonBox");
            hasButtons = box != nullptr && box->button(QDialogButtonBox::Ok) != nullptr &&
                         box->button(QDialogButtonBox::Cancel) != nullptr;
            if (box != nullptr)
            {
                box->button(QDialogButtonBox::Ok)->click();
            }
        });
    Utils::showDebugInformation("line one\nline two");
    EXPECT_EQ(objectName, "DialogDebugInfo");
    EXPECT_EQ(size, QSize(900, 600));
    EXPECT_EQ(shownText, "line one\nline two");
    EXPECT_TRUE(hasButtons);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(UtilsScreens, ReturnToHomeClosesAllButTheKeptWindows)
{
    auto make = [](const QString& name)
    {
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->setObjectName(name);
        w->show();
        return w;
    };
    QList<QWidget*> windows = {make("CtrlViewLayout"),   make("CtrlViewMenuLayout"),
                               make("DlgSynchroBt"),     make(Utils::BACKUP_MESSAGE_DIALOG),
                               make("SomeSettingsPage"), make("")};
    MessageCapture capture;
    Utils::returnToCtrlView();
    EXPECT_EQ(capture.texts(QtDebugMsg), QStringList("Utils::returnToCtrlView()"));
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_TRUE(windows[1]->isVisible());
    EXPECT_TRUE(windows[2]->isVisible());
    EXPECT_TRUE(windows[3]->isVisible());
    EXPECT_FALSE(windows[4]->isVisible());
    EXPECT_FALSE(windows[5]->isVisible());

    Utils::returnToHomePageStation();
    EXPECT_FALSE(windows[0]->isVisible());
    EXPECT_FALSE(windows[1]->isVisible());
    EXPECT_TRUE(windows[2]->isVisible());
    EXPECT_TRUE(windows[3]->isVisible());
    qDeleteAll(windows);
}

TEST(UtilsScreens, MainWindowIsTheFirstTopLevelMainWindow)
{
    QWidget plain;
    EXPECT_EQ(Utils::getMainWindow(), nullptr);
    QMainWindow window;
    EXPECT_EQ(Utils::getMainWindow(), &window);
}

TEST(UtilsScreens, ClearScreenWidgetsByMode)
{
    struct Screen
    {
        QWidget root;
        QWidget* page = new QWidget(&root);
        QWidget* inner = new QWidget(page);
        QPushButton* button = new QPushButton("value", inner);
        QPushButton* caption = new QPushButton("caption", page);
        QCheckBox* check = new QCheckBox(inner);
        QLineEdit* editable = new QLineEdit("typed", inner);
        QLineEdit* fixed = new QLineEdit("fixed", page);
        QTreeWidget* tree = new QTreeWidget(inner);
        Screen()
        {
            caption->setProperty("pBtnType", "label");
            editable->setProperty("lEdType", "editable");
            check->setChecked(true);
            new QTreeWidgetItem(tree, QStringList("row"));
        }
        // button text, check state, editable text, fixed text, tree rows, caption
        QString state() const
        {
            return QString("%1|%2|%3|%4|%5|%6")
                .arg(button->text())
                .arg(check->isChecked())
                .arg(editable->text(), fixed->text())
                .arg(tree->topLevelItemCount())
                .arg(caption->text());
        }
    };
    const std::vector<std::pair<unsigned, QString>> modes = {
        {0, "|0||fixed|0|caption"},           {1, "|1|typed|fixed|1|caption"},
        {2, "value|0|typed|fixed|1|caption"}, {3, "value|1||fixed|1|caption"},
        {4, "value|1|typed|fixed|0|caption"}, {5, "value|1|typed|fixed|1|caption"},
    };
    for (const auto& row : modes)
    {
        Screen screen;
        // the root is the given widget's parent: everything under the page
        Utils::clearScreenWidgets(screen.inner, row.first);
        EXPECT_EQ(screen.state(), row.second) << "mode " << row.first;
    }
    Screen orphan;
    Utils::clearScreenWidgets(&orphan.root, 0);
    Utils::clearScreenWidgets(nullptr, 0);
    EXPECT_EQ(orphan.state(), "value|1|typed|fixed|1|caption");
}

TEST(UtilsProcesses, KillProcessEndsProcessesOfThatExactNameOnly)
{
    if (QStandardPaths::findExecutable("pkill").isEmpty())
    {
        GTEST_SKIP() << "pkill is not installed";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // unique names, so that no other process on the machine matches
    const QString name = QString("ovk%1t").arg(QCoreApplication::applicationPid());
    const QString lookalike = QString("ovk%1X").arg(QCoreApplication::applicationPid());
    const QString sleep = QStandardPaths::findExecutable("sleep");
    ASSERT_FALSE(sleep.isEmpty());
    ASSERT_TRUE(QFile::copy(sleep, dir.filePath(name)));
    ASSERT_TRUE(QFile::copy(sleep, dir.filePath(lookalike)));

    QProcess target;
    QProcess other;
    target.start(dir.filePath(name), {"60"});
    other.start(dir.filePath(lookalike), {"60"});
    ASSERT_TRUE(target.waitForStarted(10000));
    ASSERT_TRUE(other.waitForStarted(10000));

    MessageCapture capture;
    // "." matches itself only: the look-alike survives
    Utils::killProcess(QString(name).replace("t", "."));
    EXPECT_EQ(target.state(), QProcess::Running);
    Utils::killProcess(name);
    EXPECT_TRUE(endsWithin(target, 10000));
    EXPECT_EQ(target.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(target.exitCode(), SIGKILL);
    EXPECT_EQ(other.state(), QProcess::Running);
    EXPECT_EQ(capture.texts(QtDebugMsg).value(1), "Utils::killProcess() pkill -KILL -x -- " + name);

    // The look-alike ends by this signal: one sent it by either call would have ended it
    // first, however late its end is seen here.
    other.terminate();
    EXPECT_TRUE(endsWithin(other, 10000));
    EXPECT_EQ(other.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(other.exitCode(), SIGTERM);
}

TEST(UtilsProcesses, WatchDogStartsTheProgramWithItsTwoArguments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString output = dir.filePath("args.txt");
    const QString script = dir.filePath("watch dog");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("#!/bin/sh\nprintf '%s|' \"$@\" > \"%1.tmp\"\nmv \"%1.tmp\" \"%1\"\n")
                       .arg(output)
                       .toUtf8());
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    MessageCapture capture;
    Utils::startWatchDogProcess(script, "my service", 512);
    const QStringList debug = capture.texts(QtDebugMsg);
    ASSERT_EQ(debug.size(), 2);
    EXPECT_EQ(debug[0], "Utils::startWatchDogProcess() : sExePath = " + script +
                            " / sServiceName = my service / uiThreshold = 512");
    EXPECT_EQ(debug[1], "Utils::startWatchDogProcess() : watchdog started. Memory threshold = 512");

    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(output) && timer.elapsed() < 30000)
    {
        QTest::qWait(10);
    }
    QFile result(output);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), "my service|512|");
}

TEST(UtilsProcesses, WatchDogReportsAMissingOrUnstartableProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        MessageCapture capture;
        Utils::startWatchDogProcess(dir.filePath("missing"), "svc", 1);
        EXPECT_EQ(capture.texts(QtCriticalMsg),
                  QStringList("Utils::startWatchDogProcess() : sExePath doesn't exist ! " +
                              dir.filePath("missing")));
    }
    {
        const QString plain = dir.filePath("not-a-program");
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QFile::setPermissions(plain, QFile::ReadOwner | QFile::WriteOwner);
        MessageCapture capture;
        Utils::startWatchDogProcess(plain, "svc", 1);
        const QStringList debug = capture.texts(QtDebugMsg);
        ASSERT_EQ(debug.size(), 2);
        EXPECT_TRUE(debug[1].startsWith("Utils::startWatchDogProcess() : watchdog is not started ! Error ="))
            << debug[1].toStdString();
    }
}
