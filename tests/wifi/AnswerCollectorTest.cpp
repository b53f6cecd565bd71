// The wait for a radio module's answer on a real line: a pseudo-terminal whose master end
// plays the module, answering only when the case says so.

#include "AnswerCollector.h"

#include "../common/PseudoTerminal.h"
#include "SimulatedRadio.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
class AnswerCollectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        port.setPortName(pty.slavePath());
        ASSERT_TRUE(port.open(QIODevice::ReadWrite));
        answer.setDevice(&port);
    }

    void moduleSends(const QByteArray& bytes)
    {
        ASSERT_EQ(::write(pty.masterFd(), bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    // Events for a span well past a fixed wait of old (100 ms): false when the wait settled.
    bool stillWaitingAfter(int ms = 500)
    {
        return !waitUntil([this] { return !answer.isWaiting(); }, ms);
    }

    PseudoTerminal pty;
    QSerialPort port;
    AnswerCollector answer;
};
} // namespace

TEST_F(AnswerCollectorTest, LateAnswerCountsForItsRequestAndTheNextGetsItsOwn)
{
    QSignalSpy settled(&answer, &AnswerCollector::settled);
    answer.drop();
    answer.await(20000, &AnswerCollector::hasFinalResult);
    // The value line first, its final line late.
    moduleSends("\r\n+UMLA:1,D4CA6E000001\r\n");
    EXPECT_TRUE(stillWaitingAfter());
    moduleSends("\r\nOK\r\n");
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 1; }));
    EXPECT_TRUE(settled.at(0).at(0).toBool());
    EXPECT_TRUE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), QByteArray("\r\n+UMLA:1,D4CA6E000001\r\n\r\nOK\r\n"));

    // Left-overs of the first request, then the next request's own answer.
    moduleSends("\r\nOK\r\n");
    ASSERT_TRUE(waitUntil([&] { return port.bytesAvailable() > 0; }));
    answer.drop();
    answer.await(20000, &AnswerCollector::hasFinalResult);
    EXPECT_TRUE(stillWaitingAfter(200));
    moduleSends("\r\nERROR\r\n");
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 2; }));
    EXPECT_TRUE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), QByteArray("\r\nERROR\r\n"));
}

TEST_F(AnswerCollectorTest, NoFinalLineWithinTheBoundEndsIncompleteWithWhatCame)
{
    QSignalSpy settled(&answer, &AnswerCollector::settled);
    answer.drop();
    answer.await(300, &AnswerCollector::hasFinalResult);
    moduleSends("\r\n+UMLA:1,D4CA");
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 1; }));
    EXPECT_FALSE(settled.at(0).at(0).toBool());
    EXPECT_FALSE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), QByteArray("\r\n+UMLA:1,D4CA"));
    // A final line after the bound counts for nothing: the wait is over.
    moduleSends("\r\nOK\r\n");
    EXPECT_FALSE(waitUntil([&] { return settled.size() > 1; }, 300));
    EXPECT_FALSE(answer.isComplete());
}
