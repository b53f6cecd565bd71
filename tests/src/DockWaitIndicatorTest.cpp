#include "DockWaitIndicator.h"
#include "EnglishTexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace
{
// The count and the bound a waiting text shows, parsed with its template; -1 each
// when the text is not of that template.
std::pair<int, int> countAndBound(const char* pcTextId, const QString& sText)
{
    QString sTemplate = QCoreApplication::translate("QObject", pcTextId);
    sTemplate.replace("%1", "ARGONE").replace("%2", "ARGTWO");
    QString sPattern = QRegularExpression::escape(sTemplate);
    sPattern.replace("ARGONE", "(\\d+)").replace("ARGTWO", "(\\d+)");
    const QRegularExpressionMatch match = QRegularExpression("^" + sPattern + "$").match(sText);
    if (!match.hasMatch())
        return {-1, -1};
    return {match.captured(1).toInt(), match.lastCapturedIndex() >= 2 ? match.captured(2).toInt() : -1};
}

// One request's wait of at least `ms`, told to the thread's observer as it goes, that
// says it lasts `longestMs` at most; gives the message shown at its last tick.
QString waitFor(QLabel& message, int ms, int longestMs)
{
    BaseClassesPkg::WaitScope wait{std::chrono::milliseconds(longestMs)};
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
    {
        QThread::msleep(5);
        wait.tick();
    }
    // Past the repaint pause: this tick shows the count as it is now.
    QThread::msleep(DockWaitIndicator::REPAINT_EVERY_MS + 10);
    wait.tick();
    return message.text();
}
} // namespace

// In a transfer the count runs from the transfer's start, not from each request's, and
// the bound is when this request ends at the latest. Outside a transfer the request's
// own count and bound are shown.
TEST(DockWaitIndicatorCounts, InATransferCountFromItsStartWithABoundTheWaitKeeps)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    QLabel message("Transfer to the tool");
    message.resize(900, 20);
    message.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&message));
    DockWaitIndicator indicator(&message);

    indicator.transferStarted();
    QElapsedTimer transfer;
    transfer.start();
    const QString sFirst = waitFor(message, 700, 3000);
    // Back to the message between the requests.
    EXPECT_EQ(message.text(), "Transfer to the tool") << "after the wait";
    QThread::msleep(1600);
    const qint64 iSecondStartMs = transfer.elapsed();
    const QString sSecond = waitFor(message, 700, 3000);

    const auto first = countAndBound(DockWaitIndicator::kTransferWaitingUpToText, sFirst);
    const auto second = countAndBound(DockWaitIndicator::kTransferWaitingUpToText, sSecond);
    ASSERT_NE(first.first, -1) << sFirst.toStdString();
    ASSERT_NE(second.first, -1) << sSecond.toStdString();
    // The second request's count goes on from the first's: past the pause between them.
    EXPECT_GE(second.first * 1000 + 500, iSecondStartMs) << sSecond.toStdString();
    EXPECT_GT(second.first, first.first);
    // Its bound is its own start in the transfer plus its longest.
    EXPECT_GE(second.second * 1000, iSecondStartMs + 3000) << sSecond.toStdString();
    EXPECT_GE(first.second, 3);

    // Outside a transfer: the request's own count, and its own longest.
    indicator.transferEnded();
    QElapsedTimer aloneWait;
    aloneWait.start();
    const QString sAlone = waitFor(message, 700, 3000);
    const qint64 iAloneMs = aloneWait.elapsed();
    const auto alone = countAndBound(DockWaitIndicator::kWaitingUpToText, sAlone);
    ASSERT_NE(alone.first, -1) << sAlone.toStdString();
    EXPECT_LE(alone.first * 1000 - 500, iAloneMs) << sAlone.toStdString();
    EXPECT_GE(alone.second, 3);
}
