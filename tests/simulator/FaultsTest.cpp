// Each fault of --fault, seen from the PC's end of the line.

#include "BootRequests.h"
#include "SimHarness.h"

#include <gtest/gtest.h>

#include <chrono>

using TestWire::startUp;

namespace
{
const Bytes kStartUpFrame = TestWire::frame(startUp);

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
} // namespace

TEST(Faults, CorruptCrcSpoilsOnlyTheNthSentFrame)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "crc:2"}));
    EXPECT_EQ(startUp, sim.exchange(startUp));
    sim.sendPacket(startUp);
    const Bytes spoiled = sim.readFrame();
    ASSERT_EQ(kStartUpFrame.size(), spoiled.size());
    EXPECT_NE(kStartUpFrame, spoiled);
    EXPECT_TRUE(TestWire::unframe(spoiled).empty());
    EXPECT_EQ(startUp, sim.exchange(startUp));
}

TEST(Faults, DropLosesTheNthSentFrame)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "drop:1"}));
    sim.sendPacket(startUp);
    ASSERT_TRUE(sim.waitForLog("fault: sent frame 1 dropped"));
    EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty());
    EXPECT_EQ(startUp, sim.exchange(startUp));
}

TEST(Faults, DropEveryLosesEachNthAnswerToARequestAndNoLinkFrame)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "drop-every:2"}));
    BootRequests boot;
    for (int round = 1; round <= 2; ++round)
    {
        const Bytes answered = boot.select(1, 0x10000000);
        EXPECT_EQ(BootRequests::ack(answered), sim.exchange(answered)) << round;
        // Link frames between them neither count nor get lost.
        EXPECT_EQ(startUp, sim.exchange(startUp)) << round;
        sim.sendPacket(boot.select(1, 0x10000000));
        ASSERT_TRUE(sim.waitForLog("fault: answer " + std::to_string(2 * round) + " lost")) << round;
        EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty()) << round;
    }
}

TEST(Faults, DelayHoldsEveryAnswer)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "delay:300"}));
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(startUp, sim.exchange(startUp));
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(300));
}

TEST(Faults, MuteStopsAnsweringAfterNFrames)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "mute:1"}));
    EXPECT_EQ(startUp, sim.exchange(startUp));
    sim.sendPacket(startUp);
    ASSERT_TRUE(sim.waitForLog("received frame 2 not answered"));
    EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty());
}

TEST(Faults, MuteRequestsLeavesLinkFramesAnsweredAndUncounted)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "mute-requests:1"}));
    const Bytes read = TestWire::gic(1, 1, false, TestWire::request(19, 201));
    EXPECT_EQ(startUp, sim.exchange(startUp));
    EXPECT_FALSE(sim.exchange(read).empty());
    EXPECT_EQ(startUp, sim.exchange(startUp));
    // The second request, also when it is sent again (under the message id before).
    sim.sendPacket(TestWire::gic(2, 1, false, TestWire::request(19, 201)));
    ASSERT_TRUE(sim.waitForLog("fault: request 2 not answered"));
    sim.sendPacket(read);
    ASSERT_TRUE(sim.waitForLog("received frame sends request 4 again"));
    EXPECT_EQ(2u, occurrences(sim.logText(), "fault: request 2 not answered"));
    EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty());
    EXPECT_EQ(startUp, sim.exchange(startUp));
}

TEST(Faults, HangupClosesTheLineAfterTheNthAnswer)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "hangup:1"}));
    EXPECT_EQ(startUp, sim.exchange(startUp));
    EXPECT_TRUE(sim.waitHangup());
    EXPECT_EQ(0, sim.waitExit());
}

TEST(Faults, HangupAnswersNothingAfterTheNthFrame)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "hangup:1"}));
    // The first answer stays unread, so the line is still open for the second frame.
    sim.sendPacket(startUp);
    sim.sendPacket(startUp);
    ASSERT_TRUE(sim.waitForLog("frame ignored: the line is hanging up"));
    EXPECT_EQ(kStartUpFrame, sim.readBytes(kStartUpFrame.size()));
    EXPECT_TRUE(sim.waitHangup());
}

TEST(Faults, GarbageStandsBeforeFrames)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "garbage:3@2"}));
    sim.sendPacket(startUp);
    EXPECT_EQ(kStartUpFrame, sim.readBytes(kStartUpFrame.size()));
    sim.sendPacket(startUp);
    Bytes expected{0xA5, 0xA5, 0xA5};
    expected.insert(expected.end(), kStartUpFrame.begin(), kStartUpFrame.end());
    EXPECT_EQ(expected, sim.readBytes(expected.size()));
}

TEST(Faults, RestartInTheMiddleOfATransferLosesTheSelection)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "restart:2", "--restart-ms", "30"}));
    BootRequests boot;
    const Bytes select = boot.select(1, 0x10000000);
    EXPECT_EQ(BootRequests::ack(select), sim.exchange(select));
    sim.sendPacket(boot.read(128)); // never answered: the tool restarts
    EXPECT_EQ(TestWire::text("\r\nBoot-Loader Start\r\n"), sim.readBytes(21));
    EXPECT_EQ(TestWire::text("\r\nAppli Start\r\n"), sim.readBytes(15));
    const Bytes read = boot.read(128);
    EXPECT_EQ(BootRequests::refusal(read, 0x02), sim.exchange(read));
}

TEST(Faults, BusyKeepsBootAnswersInProgress)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "busy:2", "--busy-ms", "250"}));
    BootRequests boot;
    const Bytes select = boot.select(1, 0x10000000);
    EXPECT_EQ(BootRequests::ack(select), sim.exchange(select));
    for (int i = 0; i < 2; ++i)
    {
        const Bytes read = boot.read(16);
        // Acknowledged command 0, the command, error id FE, the wait time 250 ms low byte first.
        EXPECT_EQ((Bytes{0x2D, 0x02, read[2], 0x00, 0x41, 0xFE, 0xFA, 0x00}), sim.exchange(read));
    }
}

TEST(Faults, BootMuteLeavesEveryBootRequestFromTheNthOnUnanswered)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "boot-mute:2"}));
    BootRequests boot;
    const Bytes select = boot.select(1, 0x10000000);
    EXPECT_EQ(BootRequests::ack(select), sim.exchange(select));
    // The request and its resend (the second boot request both) go unanswered, and so
    // does the next one.
    const Bytes read = boot.read(16);
    sim.sendPacket(read);
    sim.sendPacket(read);
    sim.sendPacket(boot.select(1, 0x10000080));
    ASSERT_TRUE(sim.waitForLog("boot request 3 not answered"));
    EXPECT_EQ(occurrences(sim.logText(), "boot request 2 not answered"), 2u);
    EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty());
}

// A fault placed by number strikes the request it names however often the requests
// before it are sent again under their counters.
TEST(Faults, ARequestSentAgainKeepsItsNumber)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "mute:3"}));
    BootRequests boot;
    const Bytes select = boot.select(1, 0x10000000);
    EXPECT_EQ(BootRequests::ack(select), sim.exchange(select));
    const Bytes read = boot.read(16);
    EXPECT_EQ(20u, sim.exchange(read).size());
    EXPECT_EQ(20u, sim.exchange(read).size());
    // The third request, and its resend, are still answered.
    const Bytes next = boot.select(1, 0x10000010);
    EXPECT_EQ(BootRequests::ack(next), sim.exchange(next));
    EXPECT_EQ(BootRequests::ack(next), sim.exchange(next));
    EXPECT_EQ(occurrences(sim.logText(), "received frame sends request"), 2u);
    // The same read asked for anew is a new request: the fourth, not answered.
    sim.sendPacket(boot.read(16));
    ASSERT_TRUE(sim.waitForLog("received frame 4 not answered"));
    EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty());
}

TEST(Faults, BootAnswerFaultsStrikeTheAnswerToTheKthRequestOfOneCommand)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--fault", "boot-crc:11", "--fault", "boot-drop:41@2"}));
    BootRequests boot;
    // The first selection of bank 1 is answered with a wrong CRC, the next one is not.
    sim.sendPacket(boot.select(1, 0x10000000));
    const Bytes spoiled = sim.readFrame();
    EXPECT_FALSE(spoiled.empty());
    EXPECT_TRUE(TestWire::unframe(spoiled).empty());
    const Bytes select = boot.select(1, 0x10000000);
    EXPECT_EQ(BootRequests::ack(select), sim.exchange(select));
    // Of three reads of 16 bytes, the second is carried out but its answer is lost.
    const Bytes first = boot.read(16);
    EXPECT_EQ(20u, sim.exchange(first).size());
    sim.sendPacket(boot.read(16));
    ASSERT_TRUE(sim.waitForLog("dropped"));
    EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty());
    const Bytes third = boot.read(16);
    const Bytes answer = sim.exchange(third);
    ASSERT_EQ(20u, answer.size());
    EXPECT_EQ(third[2], answer[2]);
}

TEST(Faults, UnknownOrMalformedFaultsAreRefused)
{
    for (const char* fault : {"crc", "crc:0", "drop:x", "wobble:3", "garbage:2@0", "boot-drop:G1",
                              "boot-crc:100", "boot-drop:48@0"})
    {
        SimHarness sim;
        EXPECT_FALSE(sim.start({"--fault", fault})) << fault;
        EXPECT_EQ(2, sim.waitExit()) << fault;
    }
}
