#include "DockWaitIndicator.h"
#include "EnglishTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
// The text the indicator shows for a count and a bound, from the translation.
QString shown(const char* pcTextId, int iSeconds, int iBound)
{
    return QCoreApplication::translate("QObject", pcTextId).arg(iSeconds).arg(iBound);
}

// A message shown, and the indicator on it reading the case's own clock: every count is
// exact.
class DockWaitIndicatorCounts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(english.loaded());
        message.resize(900, 20);
        message.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&message));
    }

    const EnglishTexts english;
    QLabel message{"Transfer to the tool"};
    qint64 iNow = 10000;
    DockWaitIndicator indicator{&message, [this] { return iNow; }};
};
} // namespace

// In a transfer the count runs from the transfer's start, not from each request's, and
// the bound is when this request ends at the latest; outside a transfer the request's own
// count and bound are shown.
TEST_F(DockWaitIndicatorCounts, InATransferCountFromItsStartWithABoundTheWaitKeeps)
{
    using std::chrono::milliseconds;

    indicator.transferStarted();
    // The first request began 100 ms into the transfer; it may last 3 s.
    iNow += 100 + 400;
    indicator.waiting(milliseconds(400), milliseconds(3000));
    EXPECT_EQ(message.text(), "Transfer to the tool") << "shown before its half second";
    iNow += 300;
    indicator.waiting(milliseconds(700), milliseconds(3000));
    EXPECT_EQ(message.text(), shown(DockWaitIndicator::kTransferWaitingUpToText, 1, 4));
    indicator.waitEnded();
    EXPECT_EQ(message.text(), "Transfer to the tool") << "after the wait";

    // The second request begins 2.5 s into the transfer.
    iNow = 10000 + 2500 + 1200;
    indicator.waiting(milliseconds(1200), milliseconds(3000));
    const QString sSecond = shown(DockWaitIndicator::kTransferWaitingUpToText, 4, 6);
    EXPECT_EQ(message.text(), sSecond);
    // Within the repaint pause the text stays; past it the count goes on.
    iNow += DockWaitIndicator::REPAINT_EVERY_MS - 1;
    indicator.waiting(milliseconds(1200 + DockWaitIndicator::REPAINT_EVERY_MS - 1), milliseconds(3000));
    EXPECT_EQ(message.text(), sSecond);
    iNow = 10000 + 2500 + 2600;
    indicator.waiting(milliseconds(2600), milliseconds(3000));
    EXPECT_EQ(message.text(), shown(DockWaitIndicator::kTransferWaitingUpToText, 5, 6));
    indicator.waitEnded();

    // Outside a transfer: the request's own count, and its own longest, however long the
    // request before it could last.
    indicator.transferEnded();
    iNow += 60000;
    indicator.waiting(milliseconds(2400), milliseconds(52000));
    EXPECT_EQ(message.text(), shown(DockWaitIndicator::kWaitingUpToText, 2, 52));
    indicator.waitEnded();
    iNow += 60000;
    indicator.waiting(milliseconds(2400), milliseconds(3000));
    EXPECT_EQ(message.text(), shown(DockWaitIndicator::kWaitingUpToText, 2, 3));
    indicator.waitEnded();
}

// Over a lossy tool one request may wait for its resends and the next one not: in one
// transfer the bound shown never goes down, and it is never below the request's own end.
// Generated transfers from a fixed seed, the case that broke the bound added by hand.
TEST_F(DockWaitIndicatorCounts, InATransferTheBoundNeverGoesDown)
{
    using std::chrono::milliseconds;
    const QRegularExpression bound("ends by about (\\d+) s$");

    struct Request
    {
        qint64 iGapMs;     // after the end of the request before
        qint64 iLongestMs; // its longest wait
        qint64 iAnswerMs;  // when it is answered
    };
    std::vector<std::vector<Request>> transfers{
        // The row met: a request that waits for its resends, then a quick one.
        {{0, 52000, 30000}, {10, 3000, 1500}},
    };
    std::mt19937 random(77);
    for (int t = 0; t < 80; ++t)
    {
        std::vector<Request> requests(1 + random() % 6);
        for (Request& request : requests)
        {
            request.iGapMs = random() % 3000;
            request.iLongestMs = 1000 + random() % 60000;
            request.iAnswerMs = random() % (request.iLongestMs + 1);
        }
        transfers.push_back(requests);
    }
    for (const auto& requests : transfers)
    {
        indicator.transferStarted();
        const qint64 iTransferStart = iNow;
        qint64 iShownBound = 0;
        QString sRequests;
        for (const Request& request : requests)
        {
            iNow += request.iGapMs;
            const qint64 iRequestStart = iNow;
            sRequests += QString(" [gap %1 longest %2 answer %3]")
                             .arg(request.iGapMs)
                             .arg(request.iLongestMs)
                             .arg(request.iAnswerMs);
            for (qint64 iWaited = DockWaitIndicator::SHOW_AFTER_MS; iWaited <= request.iAnswerMs;
                 iWaited += 1000)
            {
                iNow = iRequestStart + iWaited;
                indicator.waiting(milliseconds(iWaited), milliseconds(request.iLongestMs));
                const QRegularExpressionMatch match = bound.match(message.text());
                ASSERT_TRUE(match.hasMatch()) << message.text().toStdString();
                const qint64 iBound = match.captured(1).toLongLong();
                const qint64 iOwnEnd = (iRequestStart - iTransferStart + request.iLongestMs + 999) / 1000;
                ASSERT_GE(iBound, iShownBound) << "went down in" << sRequests.toStdString();
                ASSERT_GE(iBound, iOwnEnd) << sRequests.toStdString();
                iShownBound = iBound;
            }
            iNow = iRequestStart + request.iAnswerMs;
            indicator.waitEnded();
        }
        indicator.transferEnded();
        iNow += 60000;
    }
}

// A request that outlasts its bound (its resends went on past it) shows its count as the
// bound, never a bound below the count, in a transfer and outside one.
TEST_F(DockWaitIndicatorCounts, TheBoundIsNeverShownBelowTheCount)
{
    using std::chrono::milliseconds;

    // 6 s into the transfer, a request that began at 3.4 s with a bound of 1 s.
    indicator.transferStarted();
    iNow += 6000;
    indicator.waiting(milliseconds(2600), milliseconds(1000));
    EXPECT_EQ(message.text(), shown(DockWaitIndicator::kTransferWaitingUpToText, 6, 6));
    indicator.waitEnded();

    // Outside a transfer: 4.6 s into a request whose bound is 3 s.
    indicator.transferEnded();
    iNow += 60000;
    indicator.waiting(milliseconds(4600), milliseconds(3000));
    EXPECT_EQ(message.text(), shown(DockWaitIndicator::kWaitingUpToText, 5, 5));
    indicator.waitEnded();
    EXPECT_EQ(message.text(), "Transfer to the tool");
}
