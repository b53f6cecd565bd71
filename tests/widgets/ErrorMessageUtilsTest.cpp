#include "ErrorMessageUtils.h"
#include "MessageBoxAnswers.h"
#include "MessageCapture.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <gtest/gtest.h>

TEST(ErrorMessageUtils, ErrorBoxOpensOnlyAfterTheCallerReturns)
{
    QCoreApplication::setApplicationName("O-Vik Config");
    MessageCapture capture;
    ErrorMessageUtils::DisplayErrorMessageBox("first");
    ErrorMessageUtils::DisplayErrorMessageBox("second");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"ErrorMessageUtils::DisplayErrorMessageBox() : sMsg = first",
                           "ErrorMessageUtils::DisplayErrorMessageBox() : sMsg = second"}));
    const QList<SeenMessageBox> seen = closeMessageBoxes(2);
    ASSERT_EQ(seen.size(), 2);
    QStringList texts;
    for (const SeenMessageBox& box : seen)
    {
        EXPECT_EQ(box.title, QString("O-Vik Config : "));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        texts.append(box.text);
    }
    texts.sort();
    EXPECT_EQ(texts, QStringList({"first", "second"}));
}

TEST(ErrorMessageUtils, BoxAskedFromAWorkerThreadOpensInTheGuiThread)
{
    QCoreApplication::setApplicationName("O-Vik Config");
    std::unique_ptr<QThread> worker(
        QThread::create([] { ErrorMessageUtils::DisplayInfoMessageBox("done"); }));
    worker->start();
    ASSERT_TRUE(worker->wait(30000));
    const QList<SeenMessageBox> seen = closeMessageBoxes(1);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, QString("O-Vik Config"));
    EXPECT_EQ(seen[0].text, QString("done"));
    EXPECT_EQ(seen[0].icon, QMessageBox::Information);
}

TEST(ErrorMessageUtils, SocketErrorTexts)
{
    EXPECT_EQ(
        ErrorMessageUtils::getSocketErrorText(0, "x"),
        QString(
            "DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEERDCT_MOT_MAKE_SURE_THE_KVR7_SERVER_IS_RUNNING"));
    EXPECT_EQ(ErrorMessageUtils::getSocketErrorText(2, "x"),
              QString("DCT_MOT_THE_HOST_WAS_NOT_FOUNDDCT_MOT_PLEASE_CHECK_THE_HOST_NAME_AND_PORT_SETTINGS"));
    // The untranslated id holds the %1 marker, so the text stays the id.
    EXPECT_EQ(ErrorMessageUtils::getSocketErrorText(1, "x"),
              QString("DCT_MOT_THE_FOLLOWING_ERROR_OCCURED_COLON_PERCENT_1"));
}
