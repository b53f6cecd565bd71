#include "ErrorMessageUtils.h"
#include "MessageCapture.h"
#include "ModalAnswer.h"
#include "QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <gtest/gtest.h>

namespace
{
// Runs the event loop until the condition holds or 30 s have passed.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

struct SeenBox
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

void closeNextBox(QList<SeenBox>* seen)
{
    answerNextModal(
        [seen](QWidget* w)
        {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box)
            {
                seen->append({box->windowTitle(), box->text(), box->icon()});
                box->button(QMessageBox::Ok)->click();
            }
        });
}
} // namespace

TEST(ErrorMessageUtils, ErrorBoxOpensOnlyAfterTheCallerReturns)
{
    QCoreApplication::setApplicationName("O-Vik Config");
    QList<SeenBox> seen;
    MessageCapture capture;
    ErrorMessageUtils::DisplayErrorMessageBox("first");
    ErrorMessageUtils::DisplayErrorMessageBox("second");
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"ErrorMessageUtils::DisplayErrorMessageBox() : sMsg = first",
                           "ErrorMessageUtils::DisplayErrorMessageBox() : sMsg = second"}));
    // The second box may open inside the first one's loop: both answers are armed.
    closeNextBox(&seen);
    closeNextBox(&seen);
    ASSERT_TRUE(waitFor([&] { return seen.size() == 2; }));
    QStringList texts;
    for (const SeenBox& box : seen)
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
    QList<SeenBox> seen;
    std::unique_ptr<QThread> worker(
        QThread::create([] { ErrorMessageUtils::DisplayInfoMessageBox("done"); }));
    worker->start();
    ASSERT_TRUE(worker->wait(30000));
    closeNextBox(&seen);
    ASSERT_TRUE(waitFor([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0].title, QString("O-Vik Config"));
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
    // The untranslated id holds the placeholder, so the text stays the id.
    EXPECT_EQ(ErrorMessageUtils::getSocketErrorText(1, "x"),
              QString("DCT_MOT_THE_FOLLOWING_ERROR_OCCURED_COLON_PERCENT_1"));
}
