#include "FakeTool.h"
#include "SessionLayer.h"
#include "StackHarness.h"
#include "SubscriptionProcessor.h"
#include "TransactionLayer.h"

#include <gtest/gtest.h>

using namespace yarvtest;
using YarvStackSpecificationPkg::IYarvSession;

namespace
{

using Words = std::vector<uint16_t>;

struct TimerDock
{
    enum class SegmentWait
    {
        Live,
        Short
    };
    // Its connection ends with the case, without the wait for the tool's reset timer.
    explicit TimerDock(SegmentWait segmentWait = SegmentWait::Live) : harness(3, 200, 60), tool(transport)
    {
        harness.endConnectionsAtOnce();
        if (segmentWait == SegmentWait::Short)
        {
            harness.shortenSegmentWait();
        }
        baseline = countThreads();
        tool.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
    }
    ~TimerDock()
    {
        tool.attach(nullptr);
        harness.stack->deleteAllConnection();
        EXPECT_TRUE(harness.log.waitFor("Disconnected session layer."));
        EXPECT_TRUE(waitThreadsBackTo(baseline));
    }
    size_t statusPolls()
    {
        const auto seen = tool.requests();
        return static_cast<size_t>(
            std::count(seen.begin(), seen.end(), std::make_pair(uint8_t(19), statusReference)));
    }
    // The acknowledgements the stack sent from a frame on.
    size_t acknowledgementsSince(size_t from)
    {
        size_t count = 0;
        for (size_t i = from; i < transport.count(); ++i)
        {
            const Bytes packet = packetOf(transport.frame(i));
            count += packet.size() > 6 && packet[0] == 0x33 && packet[6] == 0x07 ? 1 : 0;
        }
        return count;
    }

    StackHarness harness;
    MemoryTransport transport;
    FakeTool tool;
    int baseline = 0;
};

class SegmentSubscriber : public YarvStackSpecificationPkg::IYarvSubscriptionCallback
{
public:
    void subscriptionCallback(IYarvSession*, uint8_t, const uint16_t* words, uint16_t count) override
    {
        monitor.update([&] { values.emplace_back(words, words + count); });
    }
    Monitor monitor;
    std::vector<Words> values;
};

// A subscription segment of the tool (counter 1 to 15).
Bytes segment(uint8_t counter, bool more, const Words& words)
{
    Bytes packet = {0x33,
                    0x03,
                    FakeTool::ADDRESS,
                    static_cast<uint8_t>(0x40 | counter),
                    static_cast<uint8_t>(more ? 0x18 : 0x10),
                    static_cast<uint8_t>(2 * words.size())};
    for (uint16_t word : words)
    {
        packet.push_back(static_cast<uint8_t>(word & 0xFF));
        packet.push_back(static_cast<uint8_t>(word >> 8));
    }
    return packet;
}

} // namespace

// The subscriptions of a connection wait 3083 ms for a next segment, unless the stack was
// told a shorter wait before the connection was registered.
TEST(SubscriptionSegments, TheSegmentWaitIsTheConfiguredOneUnlessShortened)
{
    for (const auto wait : {TimerDock::SegmentWait::Live, TimerDock::SegmentWait::Short})
    {
        const bool shortened = wait == TimerDock::SegmentWait::Short;
        SCOPED_TRACE(shortened);
        TimerDock docked(wait);
        auto* session = dynamic_cast<YarvStackImplementationPkg::YarvSession*>(docked.harness.settledSession());
        ASSERT_NE(session, nullptr);
        const auto* processor =
            session->getItsSessionLayer()->getItsTransactionLayer()->getItsSubscriptionProcessor();
        ASSERT_NE(processor, nullptr);
        EXPECT_EQ(processor->getSegmentTimeout(), shortened ? kShortSegmentTimeout : 3083);
    }
}

TEST(SubscriptionSegments, AMissingLastSegmentTimesOutAndItsSegmentsAreDroppedUnacknowledged)
{
    TimerDock docked(TimerDock::SegmentWait::Short);
    IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    SegmentSubscriber subscriber;
    ASSERT_EQ(session->subscribe(&subscriber, 10, 33, 0, 4), 0);
    const size_t from = docked.transport.count();
    docked.tool.sendPacket(segment(1, true, {33 << 8, 4, 0x1111}));
    docked.tool.sendPacket(segment(2, true, {0x2222}));
    EXPECT_TRUE(docked.harness.log.waitFor("Subscription timeout"));
    // The last segment alone is out of sequence: refused too.
    docked.tool.sendPacket(segment(3, false, {0x3333, 0x4444}));
    EXPECT_TRUE(docked.harness.log.waitFor("Error on recieved subscription"));
    EXPECT_EQ(docked.acknowledgementsSince(from), 0u);

    // The next subscription is joined and delivered as usual.
    docked.tool.sendPacket(segment(1, true, {33 << 8, 4, 0x5555}));
    docked.tool.sendPacket(segment(2, false, {0x6666, 0x7777, 0x8888}));
    ASSERT_TRUE(subscriber.monitor.waitFor([&] { return !subscriber.values.empty(); }));
    EXPECT_EQ(subscriber.values, (std::vector<Words>{{0x5555, 0x6666, 0x7777, 0x8888}}));
    EXPECT_EQ(docked.harness.log.count("Subscription timeout"), 1);
    EXPECT_TRUE(waitUntil([&] { return docked.acknowledgementsSince(from) == 1; }));
}

TEST(DevicePoll, TheTimerPollsTheStatusAndAFailedPollEndsTheSession)
{
    TimerDock docked;
    IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    // Set before the poll starts, on the thread that starts it.
    session->getYarvSession()->setDevicePollPeriod(100);
    const size_t polls = docked.statusPolls();
    session->startDevicePoll();
    // Each successful poll starts the next.
    EXPECT_TRUE(waitUntil([&] { return docked.statusPolls() >= polls + 3; }));
    EXPECT_EQ(docked.harness.manager.disconnects, 0);
    docked.tool.taskStatus = 0x30;
    EXPECT_TRUE(docked.harness.log.waitFor("Dynamic device poll, no reply [type:32769, id:1234]"));
    EXPECT_TRUE(docked.harness.log.waitFor("YarvSession is in Disconnected state."));
    EXPECT_TRUE(
        docked.harness.manager.monitor.waitFor([&] { return docked.harness.manager.disconnects == 1; }));
    docked.tool.taskStatus = 0;
}

TEST(DevicePoll, APollAskedForRunsAtOnceOnlyWhilePolling)
{
    TimerDock docked;
    IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    // Not polling yet: nothing is sent.
    size_t polls = docked.statusPolls();
    session->pollDevice();
    uint16_t word = 0;
    ASSERT_EQ(session->sRead(201, word, 0), 0);
    EXPECT_EQ(docked.statusPolls(), polls);

    // Polling with the 30 s period: a poll asked for goes out at once.
    session->startDevicePoll();
    session->pollDevice();
    EXPECT_TRUE(waitUntil([&] { return docked.statusPolls() == polls + 1; }));
    EXPECT_EQ(docked.harness.manager.disconnects, 0);
    docked.tool.taskStatus = 0x30;
    session->pollDevice();
    EXPECT_TRUE(docked.harness.log.waitFor("YarvSession is in Disconnected state."));
    EXPECT_TRUE(
        docked.harness.manager.monitor.waitFor([&] { return docked.harness.manager.disconnects == 1; }));
    docked.tool.taskStatus = 0;
}
