// The tool's subscriptions on the wire: subscribe and stop (tasks 34 and 36), the pushes
// that follow, their acknowledgement, and the tightening of remote trigger presses.

#include "SimHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

using TestWire::gic;
using TestWire::request;
using TestWire::words;

namespace subscriptionpushtest
{

constexpr uint8_t kResultCount = 158;
constexpr uint8_t kMode = 31;

bool isPush(const Bytes& packet)
{
    return packet.size() >= 6 && packet[0] == 0x33 && (packet[4] & 0x10) != 0;
}

// The PC's answer to a push: attributes 3, task 7, the push's task and reference, status 0.
Bytes acknowledgementOf(const Bytes& push)
{
    Bytes ack = gic(push[3] >> 4, push[3] & 0x0F, false, Bytes{0x07, push[6], push[7], 0x00});
    ack[4] = uint8_t(ack[4] | 0x30);
    return ack;
}

Bytes pressTrigger(uint8_t id)
{
    return gic(id, 1, false, request(27, kMode, {0, 2, 0x0210, 0x03B6}));
}

// The pushes the simulator has made so far, by its log.
size_t pushesMade(const SimHarness& sim)
{
    size_t count = 0;
    std::istringstream lines(sim.logText());
    for (std::string line; std::getline(lines, line);)
    {
        count += line.find(" to be pushed in ") != std::string::npos;
    }
    return count;
}

// No push beyond the `pushes` made so far: the simulator notes a push in the turn that
// makes it, and takes requests one turn after the other, so once a later read is
// answered the log holds every push that what came before it made.
void expectNoFurtherPush(SimHarness& sim, size_t pushes, uint8_t id)
{
    const std::vector<uint16_t> answer = words(sim.exchange(gic(id, 1, false, request(28, kResultCount, {0, 1}))));
    EXPECT_EQ(answer.size(), 3u);
    EXPECT_EQ(answer.empty() ? 0 : answer[0], 0x9E0C);
    EXPECT_EQ(pushesMade(sim), pushes);
}

TEST(SubscriptionPush, SubscribedReferenceIsPushedAtOnceAndAfterAChange)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--presses-per-result", "2"}));
    sim.sendPacket({0x00, 0x87});
    ASSERT_EQ((Bytes{0x00, 0x87}), TestWire::unframe(sim.readFrame()));

    // Subscribed: the status, then the current six words with the header (34, 158) and the count.
    EXPECT_EQ(words(sim.exchange(gic(1, 1, false, request(34, kResultCount, {0, 6, 10})))),
              (std::vector<uint16_t>{0x2207, 0x009E}));
    const Bytes first = TestWire::unframe(sim.readFrame());
    ASSERT_TRUE(isPush(first));
    EXPECT_EQ(first[1], 0x03);
    EXPECT_EQ(first[2], 0x02);
    EXPECT_EQ(first[3] & 0x0F, 1);
    EXPECT_EQ(words(first), (std::vector<uint16_t>{0x9E22, 6, 0, 0, 0, 0, 0, 0}));
    sim.sendPacket(acknowledgementOf(first));
    EXPECT_TRUE(sim.waitForLog("push of reference 158 acknowledged, status 0"));

    // The first press gives no result, the second does: the new count is pushed.
    EXPECT_EQ(words(sim.exchange(pressTrigger(2))), (std::vector<uint16_t>{0x1B07, 0x001F}));
    EXPECT_EQ(words(sim.exchange(pressTrigger(3))), (std::vector<uint16_t>{0x1B07, 0x001F}));
    const Bytes second = TestWire::unframe(sim.readFrame());
    ASSERT_TRUE(isPush(second));
    EXPECT_EQ(words(second), (std::vector<uint16_t>{0x9E22, 6, 1, 0, 1, 0, 0, 1}));
    EXPECT_NE(second[3] >> 4, first[3] >> 4);

    // Stopped: a later result is not pushed, only counted.
    EXPECT_EQ(words(sim.exchange(gic(4, 1, false, request(36, kResultCount)))),
              (std::vector<uint16_t>{0x2407, 0x009E}));
    EXPECT_EQ(words(sim.exchange(pressTrigger(5))), (std::vector<uint16_t>{0x1B07, 0x001F}));
    EXPECT_EQ(words(sim.exchange(pressTrigger(6))), (std::vector<uint16_t>{0x1B07, 0x001F}));
    EXPECT_EQ(words(sim.exchange(gic(7, 1, false, request(28, kResultCount, {0, 1})))),
              (std::vector<uint16_t>{0x9E0C, 0, 2}));
    EXPECT_TRUE(sim.waitForLog("tightening result 2 produced"));
    expectNoFurtherPush(sim, 2, 8);
}

// A request the PC sends again under the message id before (its answer came late) is
// answered again under the resend's id and not carried out twice: one press, not two.
// The next id's request is a new one.
TEST(SubscriptionPush, APressSentAgainIsAnsweredAgainAndNotPressedTwice)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--presses-per-result", "2"}));
    sim.sendPacket({0x00, 0x87});
    ASSERT_EQ((Bytes{0x00, 0x87}), TestWire::unframe(sim.readFrame()));

    const Bytes answer = sim.exchange(pressTrigger(5));
    ASSERT_GE(answer.size(), 6u);
    EXPECT_EQ(answer[3] >> 4, 5);
    for (uint8_t resend : {4, 3})
    {
        const Bytes again = sim.exchange(pressTrigger(resend));
        ASSERT_GE(again.size(), 6u);
        EXPECT_EQ(again[3] >> 4, resend);
        EXPECT_EQ(words(again), words(answer));
        EXPECT_TRUE(sim.waitForLog("sent again under message " + std::to_string(resend) + ": answered again"));
    }
    EXPECT_EQ(sim.logText().find("remote trigger press 2"), std::string::npos);

    EXPECT_EQ(words(sim.exchange(pressTrigger(6))), words(answer));
    EXPECT_TRUE(sim.waitForLog("remote trigger press 2"));
    EXPECT_TRUE(sim.waitForLog("tightening result 1 produced"));
}

TEST(SubscriptionPush, RefusesWhatItCannotPushAndIgnoresStrayAcknowledgements)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({}));
    sim.sendPacket({0x00, 0x87});
    ASSERT_EQ((Bytes{0x00, 0x87}), TestWire::unframe(sim.readFrame()));
    struct Case
    {
        const char* what;
        Bytes payload;
        std::vector<uint16_t> answer;
    } cases[] = {
        {"more words than the reference", request(34, 22, {0, 7, 10}), {0x2207, 0x4216}},
        {"from beyond its end", request(34, 22, {1, 6, 10}), {0x2207, 0x4216}},
        {"no words", request(34, 22, {0, 0, 10}), {0x2207, 0x4216}},
        {"unknown reference", request(34, 150, {0, 1, 10}), {0x2207, 0x4196}},
        {"without the period", request(34, 22, {0, 6}), {0x2207, 0x4316}},
        {"stop of what is not subscribed", request(36, 22), {0x2407, 0x0016}},
    };
    uint8_t id = 0;
    for (const Case& c : cases)
    {
        EXPECT_EQ(words(sim.exchange(gic(id, 1, false, c.payload))), c.answer) << c.what;
        id = uint8_t((id + 1) % 16);
    }
    Bytes stray = gic(9, 1, false, Bytes{0x07, 0x22, 0x16, 0x00});
    stray[4] = uint8_t(stray[4] | 0x30);
    sim.sendPacket(stray);
    EXPECT_TRUE(sim.waitForLog("acknowledgement of no push ignored (message 9)"));
    // Nothing was subscribed: nothing is pushed.
    expectNoFurtherPush(sim, 0, 10);
}

TEST(SubscriptionPush, FaultsPushTwiceOrLate)
{
    {
        SimHarness sim;
        ASSERT_TRUE(sim.start({"--sub-fault", "twice"}));
        sim.sendPacket({0x00, 0x87});
        ASSERT_EQ((Bytes{0x00, 0x87}), TestWire::unframe(sim.readFrame()));
        EXPECT_EQ(words(sim.exchange(gic(1, 1, false, request(34, 82, {0, 1, 10})))),
                  (std::vector<uint16_t>{0x2207, 0x0052}));
        const Bytes one = TestWire::unframe(sim.readFrame());
        const Bytes two = TestWire::unframe(sim.readFrame());
        ASSERT_TRUE(isPush(one));
        EXPECT_EQ(one, two);
    }
    {
        SimHarness sim;
        ASSERT_TRUE(sim.start({"--sub-fault", "late:300"}));
        sim.sendPacket({0x00, 0x87});
        ASSERT_EQ((Bytes{0x00, 0x87}), TestWire::unframe(sim.readFrame()));
        // The subscription is taken after this stamp and its push leaves 300 ms after that:
        // the push cannot be here sooner, however either side is held back.
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(words(sim.exchange(gic(1, 1, false, request(34, 82, {0, 1, 10})))),
                  (std::vector<uint16_t>{0x2207, 0x0052}));
        EXPECT_TRUE(isPush(TestWire::unframe(sim.readFrame())));
        const auto waited = std::chrono::steady_clock::now() - asked;
        EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 300);
    }
}

} // namespace subscriptionpushtest
