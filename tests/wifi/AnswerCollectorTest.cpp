// The wait for a radio module's answer on a real line: a pseudo-terminal whose master end
// plays the module, answering only when the case says so.

#include "AnswerCollector.h"
#include "AbstractToolComWifi.h"
#include "BoardCONNECTBLUE.h"
#include "BoardODIN.h"
#include "WifiTypes.h"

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
    // Events until the port holds `count` bytes the wait has not taken.
    bool portHolds(qint64 count)
    {
        return waitUntil([&] { return port.bytesAvailable() >= count; });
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
    // The value line first, its final line late: what came is taken, and the wait goes on.
    moduleSends("\r\n+UMLA:1,D4CA6E000001\r\n");
    ASSERT_TRUE(waitUntil([&] { return answer.bytes() == "\r\n+UMLA:1,D4CA6E000001\r\n"; }));
    EXPECT_TRUE(answer.isWaiting());
    EXPECT_TRUE(settled.isEmpty());
    moduleSends("\r\nOK\r\n");
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 1; }));
    EXPECT_TRUE(settled.at(0).at(0).toBool());
    EXPECT_TRUE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), QByteArray("\r\n+UMLA:1,D4CA6E000001\r\n\r\nOK\r\n"));

    // Left-overs of the first request, then the next request's own answer.
    moduleSends("\r\nOK\r\n");
    ASSERT_TRUE(portHolds(6));
    answer.drop();
    answer.await(20000, &AnswerCollector::hasFinalResult);
    // The left-overs went with the drop: nothing settles the new wait.
    EXPECT_TRUE(answer.isWaiting());
    EXPECT_TRUE(answer.bytes().isEmpty());
    EXPECT_EQ(settled.size(), 1);
    moduleSends("\r\nERROR\r\n");
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 2; }));
    EXPECT_TRUE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), QByteArray("\r\nERROR\r\n"));
}

TEST_F(AnswerCollectorTest, NoFinalLineWithinTheBoundEndsIncompleteWithWhatCame)
{
    QSignalSpy settled(&answer, &AnswerCollector::settled);
    answer.drop();
    // The part of an answer is on the line before the bound can pass, however slow the
    // machine: what reached the port by then counts.
    moduleSends("\r\n+UMLA:1,D4CA");
    answer.await(300, &AnswerCollector::hasFinalResult);
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 1; }));
    EXPECT_FALSE(settled.at(0).at(0).toBool());
    EXPECT_FALSE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), QByteArray("\r\n+UMLA:1,D4CA"));
    // A final line after the bound counts for nothing: the wait is over, and the line is
    // left on the port.
    moduleSends("\r\nOK\r\n");
    ASSERT_TRUE(portHolds(6));
    EXPECT_EQ(settled.size(), 1);
    EXPECT_FALSE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), QByteArray("\r\n+UMLA:1,D4CA"));
}

// Without a drain, an earlier request's answer that names its command is passed over, and
// one that names nothing while an earlier answer is still to come ends the wait untold.
TEST_F(AnswerCollectorTest, AnswerOfAnotherRequestIsPassedOverAndAnUntoldOneEndsTheWait)
{
    QSignalSpy settled(&answer, &AnswerCollector::settled);
    answer.setDrainQuietMs(0);
    // Nothing comes while the two short waits run: each ends at its bound.
    answer.dropFor({"AT*AGSSID?\r\n", "*AGSSID"});
    answer.await(50, &AnswerCollector::hasFinalResult);
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 1; }));
    EXPECT_FALSE(answer.isComplete());

    answer.dropFor({"ATS3003?\r\n", QByteArray()});
    EXPECT_EQ(answer.owedCount(), 1);
    answer.await(20000, &AnswerCollector::hasFinalResult);
    moduleSends("\r\n*AGSSID:0,\"x\"\r\nOK\r\n");
    moduleSends("\r\n50\r\nOK\r\n");
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 2; }));
    EXPECT_TRUE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), QByteArray("\r\n50\r\nOK\r\n"));
    EXPECT_EQ(answer.owedCount(), 0);

    answer.dropFor({"AT*AGUN?\r\n", "*AGUN"});
    answer.await(50, &AnswerCollector::hasFinalResult);
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 3; }));
    answer.dropFor({"ATS3031?\r\n", QByteArray()});
    answer.await(20000, &AnswerCollector::hasFinalResult);
    moduleSends("\r\n7\r\nOK\r\n");
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 4; }));
    EXPECT_FALSE(answer.isComplete());
    EXPECT_TRUE(answer.isAmbiguous());
}

// The first part of an earlier request's late answer is not judged for the request
// awaited, even by a parser that would take it: it is passed over once it has ended, and
// the request's own answer is the one the wait ends on.
TEST_F(AnswerCollectorTest, APartOfAnEarlierRequestsAnswerIsNeverTakenForTheAwaitedOne)
{
    setWifiToolKind2();
    BoardCONNECTBLUE blue;
    blue.setTimeScale(0);
    QSignalSpy settled(&answer, &AnswerCollector::settled);
    answer.setDrainQuietMs(0);
    const QByteArray network = blue.buildCommandRead(NETWORK_READ).value(0);
    const QByteArray band = blue.buildCommandRead(RADIO_BAND_READ).value(0);
    answer.dropFor({network, AnswerCollector::readKey(network)});
    answer.await(50, &AnswerCollector::hasFinalResult);
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 1; }));

    answer.dropFor({band, AnswerCollector::readKey(band)});
    answer.await(20000, [&](const QByteArray& bytes)
                 { return blue.parse(RADIO_BAND_READ, bytes) < PARSE_INCOMPLETE; });
    const QByteArray late = network + "\r\n*ANIP:\r\n\r\nOK";
    moduleSends(late);
    ASSERT_TRUE(waitUntil([&] { return answer.bytes() == late; }));
    EXPECT_TRUE(answer.isWaiting());
    moduleSends("\r\n");
    ASSERT_TRUE(waitUntil([&] { return answer.bytes().isEmpty(); }));
    EXPECT_TRUE(answer.isWaiting());
    const QByteArray own = band + "\r\n*AGCL:1,6,11\r\nOK\r\n";
    moduleSends(own);
    ASSERT_TRUE(waitUntil([&] { return settled.size() == 2; }));
    EXPECT_TRUE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), own);
}

TEST(AnswerLines, OnlyTheLinesThatAnswerTheRequest)
{
    EXPECT_EQ(AnswerCollector::answerLines("\xA5\xA5\r\nATS3003?\r\n+UUWLD:0,0\r\n100\r\n+UUNERR:1\r\nOK\r\n",
                                           "ATS3003?\r\n"),
              QList<QByteArray>{"100"});
    EXPECT_EQ(AnswerCollector::readKey("AT*AGSSID?\r\n"), QByteArray("*AGSSID"));
    EXPECT_EQ(AnswerCollector::readKey("AT+UWSC=0,2\r"), QByteArray("+UWSC"));
    EXPECT_TRUE(AnswerCollector::readKey("ATS3003?\r\n").isEmpty());
}

// The module's echo of the request awaited opens its own answer, whether the echo ends in
// CR alone or in CR LF; an echo is no sign of another request's answer.
TEST_F(AnswerCollectorTest, AnswerOpenedByItsOwnEchoIsTheRequestsOwn)
{
    const struct
    {
        AnswerCollector::AtRequest request;
        QByteArray answer;
    } rows[] = {
        {{"AT*AGSSID?\r\n", "*AGSSID"}, "AT*AGSSID?\r\r\n*AGSSID:0,\"x\"\r\n\r\nOK\r\n"},
        {{"AT*AGSSID?\r\n", "*AGSSID"}, "AT*AGSSID?\r\n\r\n*AGSSID:0,\"x\"\r\n\r\nOK\r\n"},
        {{"ATS3003=5\r", QByteArray()}, "ATS3003=5\r\r\nOK\r\n"},
    };
    answer.setDrainQuietMs(0);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.answer.toStdString());
        answer.dropFor(row.request);
        moduleSends(row.answer);
        ASSERT_TRUE(portHolds(row.answer.size()));
        // What the port holds is taken at once.
        answer.await(20000, &AnswerCollector::hasFinalResult);
        EXPECT_TRUE(answer.isComplete());
        EXPECT_EQ(answer.bytes(), row.answer);
        EXPECT_EQ(answer.owedCount(), 0);
    }
}

// A read's value line names its command: one of a read that is no longer owed (forgotten
// when the module restarted) is no answer of the read awaited, which gets its own.
TEST_F(AnswerCollectorTest, ValueOfAReadNoLongerOwedIsPassedOver)
{
    answer.setDrainQuietMs(0);
    answer.dropFor({"AT*AGUN?\r\n", "*AGUN"});
    answer.forgetOwed();
    answer.dropFor({"AT*AGSSID?\r\n", "*AGSSID"});
    const QByteArray stray("\r\n*AGUN:\"bob\"\r\n\r\nOK\r\n");
    const QByteArray own("\r\n*AGSSID:0,\"x\"\r\n\r\nOK\r\n");
    moduleSends(stray + own);
    ASSERT_TRUE(portHolds(stray.size() + own.size()));
    answer.await(20000, &AnswerCollector::hasFinalResult);
    EXPECT_TRUE(answer.isComplete());
    EXPECT_EQ(answer.bytes(), own);
    EXPECT_FALSE(answer.isAmbiguous());
}

// Event lines are told by their marker at the line's start: a value that holds a
// marker's text is kept.
TEST(AnswerLines, AMarkerCountsOnlyAtTheLineStart)
{
    EXPECT_EQ(AnswerCollector::answerLines("\r\n+UUNU:1\r\n*AGSSID:0,\"Hall+UUNU\"\r\n\r\nOK\r\n",
                                           "AT*AGSSID?\r\n"),
              QList<QByteArray>{"*AGSSID:0,\"Hall+UUNU\""});
    EXPECT_TRUE(AnswerCollector::isUnsolicited("  +UUWLD:0,0\r"));
    EXPECT_FALSE(AnswerCollector::isUnsolicited("*AGSSID:0,\"x+UUWLD:0\""));
}

// A job ties the answer to a request only for a whole AT line: every read line of either
// module is one, ended as the module ends it ("\r\n" for ODIN, "\r" for connectBlue),
// so that a late answer to an earlier read is never taken for a later one's.
TEST(WholeAtLine, EveryReadLineOfEitherModuleIsOne)
{
    setWifiToolKind2();
    BoardODIN odin;
    BoardCONNECTBLUE blue;
    for (BoardWifi* board : {static_cast<BoardWifi*>(&odin), static_cast<BoardWifi*>(&blue)})
    {
        for (int command = 0; command <= RSSI_THRESHOLD_READ; ++command)
        {
            for (const QByteArray& line : board->buildCommandRead(WifiCommandRead(command)))
            {
                if (!line.isEmpty())
                {
                    EXPECT_TRUE(AbstractToolComWifi::isWholeAtLine(line))
                        << line.toPercentEncoding().constData();
                }
            }
        }
    }
    for (const char* line : {"AT+UWSC=0,2\r\nAT+UWSC=0,3\r\n", "AT*AGSSID?", "+++", "AT+A\r\r", "AT+A\n",
                             "AT+A\n\r", "\r\n", "X AT+A\r"})
    {
        EXPECT_FALSE(AbstractToolComWifi::isWholeAtLine(line))
            << QByteArray(line).toPercentEncoding().constData();
    }
}
