#include "ShortFuncInfo.h"
#include "MessageCapture.h"
#include "QtPrinters.h"

#include <QString>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

TEST(ShortFuncInfo, GivesClassMethodAndEmptyArguments)
{
    const struct
    {
        const char* signature;
        const char* prefix;
    } cases[] = {
        {"void MainWindow::initDlg()", "MainWindow::initDlg()"},
        {"virtual bool GenericDataBase::loadDataBase()", "GenericDataBase::loadDataBase()"},
        {"int DatabaseVersionChecker::compare(QSqlDatabase&, QSqlDatabase&)",
         "DatabaseVersionChecker::compare()"},
        {"static bool PathUtils::create(const QString&)", "PathUtils::create()"},
        {"bool CPQuazip::unzip(const QString&, const QString&, const QString&, const QString&, "
         "QList<QString>*, bool)",
         "CPQuazip::unzip()"},
        // a constructor has no return type to drop
        {"LogAreaView::LogAreaView(QWidget*)", "LogAreaView::LogAreaView()"},
        // only the first word of a return type goes
        {"unsigned int Foo::bar(int)", "int Foo::bar()"},
        {"no parenthesis here", "no parenthesis here"},
        {"virtual", ""},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(shortFuncInfo(c.signature), c.prefix) << c.signature;
    }
}

TEST(ShortFuncInfo, CutsLongSignaturesAt255Characters)
{
    const std::string name(300, 'a');
    const std::string signature = "void " + name + "(int)";
    EXPECT_EQ(std::string(shortFuncInfo(signature.c_str())), std::string(255, 'a'));

    // "(" as the 255th character still gets its ")"
    const std::string edge = "void " + std::string(254, 'b') + "(int)";
    EXPECT_EQ(std::string(shortFuncInfo(edge.c_str())), std::string(254, 'b') + "()");
}

TEST(ShortFuncInfo, ThreadsDoNotShareTheResult)
{
    std::mutex mutex;
    std::condition_variable cv;
    int stage = 0;
    std::string seenByWorker;

    std::thread worker(
        [&]
        {
            const char* mine = shortFuncInfo("void Worker::run()");
            {
                std::unique_lock<std::mutex> lock(mutex);
                stage = 1;
                cv.notify_all();
                // the main thread calls meanwhile
                ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(30), [&] { return stage == 2; }));
            }
            seenByWorker = mine;
        });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(30), [&] { return stage == 1; }));
        EXPECT_STREQ(shortFuncInfo("void MainWindow::initDlg()"), "MainWindow::initDlg()");
        stage = 2;
        cv.notify_all();
    }
    worker.join();
    EXPECT_EQ(seenByWorker, "Worker::run()");
}

TEST(ReportAssert, WritesOneCriticalLineAndReturns)
{
    MessageCapture capture;
    reportAssert("false", "../src/mainwindow", 383);
    reportAssert(nullptr, "file.cpp", 7);
    ASSERT_EQ(capture.all().size(), 2);
    EXPECT_EQ(capture.all().at(0).type, QtCriticalMsg);
    EXPECT_EQ(capture.all().at(0).category, "default");
    EXPECT_EQ(capture.all().at(0).text, "Assert failed : File ../src/mainwindow, Line 383\nfalse");
    EXPECT_EQ(capture.all().at(1).text, "Assert failed : File file.cpp, Line 7");
}
