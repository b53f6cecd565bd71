/*
 * Sends session requests through a complete stack to a fake tool in memory and checks what reached
 * the tool, what the caller got back and what was logged or reported to the manager. A hook on the
 * tool's thread records the requests; a test marks the end of that record, makes a call and
 * compares what was added since. Setting the tool's task status makes it refuse requests. One test
 * drives the link layer alone to check its size limit, and the last replaces the recording hook to
 * hold back an answer.
 */
#include "FakeTool.h"
#include "StackHarness.h"
#include "WiredLayers.h"

#include "ThreadWait.h"
#include "YarvGicPacket.h"
#include "YarvPacketPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

using namespace YarvStackImplementationPkg;
using namespace yarvtest;
using YarvStackSpecificationPkg::IYarvSession;

namespace
{

using Words = std::vector<uint16_t>;

// A GIC request as the tool received it.
struct Request
{
    uint8_t destination;
    uint8_t task;
    // What this holds depends on the task: the reference for an unsubscribe (36), the group for a
    // checksum update (32), a selector for the GIC length (25).
    uint8_t key;
    Words words;
};

// The in-memory tool with the requests it received recorded whole.
struct RecordedTool
{
    // Its connection ends with the case, without the wait for the tool's reset timer.
    explicit RecordedTool(uint16_t gicLengthBytes = 128) : harness(14, 200, 60), tool(transport)
    {
        harness.endConnectionsAtOnce();
        // Counted when the harness and the tool exist but the connection does not, so the
        // destructor can tell when the connection's own threads have gone.
        baseline = countThreads();
        tool.gicLengthBytes = gicLengthBytes;
        tool.setGicHook(
            [this](uint8_t destination, uint8_t id, uint8_t task, uint8_t key, const Words& words)
            {
                monitor.update(
                    [&]
                    {
                        // A late answer's resend comes under the message id before: not recorded again.
                        const bool resent = !requests.empty() && id == (lastId + 15) % 16 &&
                                            requests.back().destination == destination &&
                                            requests.back().task == task && requests.back().key == key &&
                                            requests.back().words == words;
                        lastId = id;
                        if (!resent)
                            requests.push_back({destination, task, key, words});
                    });
                // False lets the tool go on and answer the request itself; the hook only listens.
                return false;
            });
        // The connection is registered last, so the requests of its start-up already meet the
        // chosen length and the hook.
        tool.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
    }
    ~RecordedTool()
    {
        // The tool lets go of the connection before the stack deletes it. The log line and the
        // thread count are then waited for, because the connection's threads finish in their own
        // time.
        tool.attach(nullptr);
        harness.stack->deleteAllConnection();
        EXPECT_TRUE(harness.log.waitFor("Disconnected session layer."));
        EXPECT_TRUE(waitThreadsBackTo(baseline));
    }
    // Searches the whole record from the start of the connection, not from a mark, so an earlier
    // request with the same task and key satisfies it at once.
    bool waitTask(uint8_t task, uint8_t key)
    {
        return monitor.waitFor(
            [&]
            {
                return std::any_of(requests.begin(), requests.end(),
                                   [&](const Request& r) { return r.task == task && r.key == key; });
            });
    }
    // The requests received from here on.
    size_t mark()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return requests.size();
    }
    // Returns a copy made under the lock, because the tool's thread may extend the record
    // meanwhile. The argument must come from mark on the same object, or the range would start
    // past the end.
    std::vector<Request> since(size_t from)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return std::vector<Request>(requests.begin() + static_cast<long>(from), requests.end());
    }
    std::vector<std::pair<uint8_t, uint8_t>> tasksSince(size_t from)
    {
        std::vector<std::pair<uint8_t, uint8_t>> tasks;
        for (const Request& request : since(from))
        {
            tasks.push_back({request.task, request.key});
        }
        return tasks;
    }

    // Members are destroyed from the bottom up: the tool goes before the transport it was built
    // on, and the harness with its stack goes last.
    StackHarness harness;
    MemoryTransport transport;
    // What the tool's hook records: declared before the tool, so that the tool's
    // thread has ended before they go.
    Monitor monitor;
    std::vector<Request> requests;
    uint8_t lastId = 0;
    FakeTool tool;
    int baseline = 0;
};

using Tasks = std::vector<std::pair<uint8_t, uint8_t>>;

class RecordingSubscriber : public YarvStackSpecificationPkg::IYarvSubscriptionCallback
{
public:
    void subscriptionCallback(IYarvSession*, uint8_t reference, const uint16_t* words,
                              uint16_t count) override
    {
        // The words are copied under the monitor's lock, so the test can compare them after the
        // callback has returned and while further deliveries arrive.
        monitor.update([&] { values.push_back({reference, Words(words, words + count)}); });
    }
    std::vector<std::pair<uint8_t, Words>> received()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return values;
    }
    Monitor monitor;
    std::vector<std::pair<uint8_t, Words>> values;
};

// A one-packet subscription of the tool.
Bytes subscribed(uint8_t reference, Words words)
{
    // The length byte counts the four bytes from the task on and two per word: for the words 7 and
    // 8 it is 4 + 2 * 2 = 8. The words follow low byte first.
    Bytes packet = {0x33, 0x03,      FakeTool::ADDRESS,
                    0x41, 0x10,      static_cast<uint8_t>(4 + 2 * words.size()),
                    0x00, reference, static_cast<uint8_t>(words.size()),
                    0x00};
    for (uint16_t word : words)
    {
        packet.push_back(static_cast<uint8_t>(word & 0xFF));
        packet.push_back(static_cast<uint8_t>(word >> 8));
    }
    return packet;
}

} // namespace

TEST(SessionRequests, TheGicLengthIsSetOnlyToASupportedLengthTheDeviceAccepts)
{
    RecordedTool recorded(128);
    IYarvSession* session = recorded.harness.settledSession();
    ASSERT_NE(session, nullptr);
    // Lengths are set in bytes but read back in words, so the tool's 128 bytes appear here as 64.
    ASSERT_EQ(session->getMaxGicLength(), 64);
    struct Case
    {
        uint16_t length;
        bool sent;
        uint16_t wordsAfter;
    };
    // The cases build on each other, since a refused length leaves the value before it in place.
    // 100 is not among the supported lengths; 254 is one, but exceeds the 128 this device allows.
    const Case cases[] = {{100, false, 64}, {254, false, 64}, {64, true, 32}, {4, true, 2}, {128, true, 64}};
    for (const Case& c : cases)
    {
        const size_t from = recorded.mark();
        // The result is 0 even for a length that is not sent. Only getMaxGicLength tells whether
        // the new length took effect.
        EXPECT_EQ(session->setMaxGicLength(c.length), 0) << c.length;
        EXPECT_EQ(session->getMaxGicLength(), c.wordsAfter) << c.length;
        const std::vector<Request> requests = recorded.since(from);
        ASSERT_FALSE(requests.empty());
        // The device's maximum is always read first.
        EXPECT_EQ(requests[0].task, 25);
        EXPECT_EQ(requests[0].key, 0);
        if (c.sent)
        {
            ASSERT_EQ(requests.size(), 2u) << c.length;
            // Key 0 reads the device's maximum and key 2 writes the chosen length, in bytes.
            EXPECT_EQ(requests[1].key, 2);
            EXPECT_EQ(requests[1].words, Words{c.length});
        }
        else
        {
            EXPECT_EQ(requests.size(), 1u) << c.length;
        }
    }
    EXPECT_EQ(recorded.harness.log.count("Set max gic length error. Unsupported length"), 2);

    // A device that refuses: its status, and the write error report.
    recorded.tool.taskStatus = 0x30;
    EXPECT_EQ(session->setMaxGicLength(64), 0x30);
    // The refusal is returned to the caller, and a write error also reaches the manager, as code
    // 20. The log gives the status in decimal, 0x30 as 48.
    EXPECT_TRUE(recorded.harness.manager.waitCode(20));
    uint16_t length = 0;
    EXPECT_EQ(session->readMaxGicLength(length), 0x30);
    EXPECT_TRUE(recorded.harness.log.contains("Get max gic length error 48"));
    recorded.tool.taskStatus = 0;
    // Neither refused request changes the length: it is still the 128 bytes, or 64 words, of the
    // last accepted case.
    EXPECT_EQ(session->getMaxGicLength(), 64);
}

TEST(SessionRequests, WithTheLongestGicPacketsNoFrameCarriesMoreThan264Bytes)
{
    RecordedTool recorded(254);
    IYarvSession* session = recorded.harness.settledSession();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->setMaxGicLength(254), 0);
    EXPECT_EQ(session->getMaxGicLength(), 127);
    Words words(300);
    for (size_t i = 0; i < words.size(); ++i)
    {
        // The high byte of each word is FF, so the frames are full of markers that must be
        // stuffed. The limit applies to the packet before stuffing, which is why packetOf is used
        // for the measurement below.
        words[i] = static_cast<uint16_t>(0xFF00 | i);
    }
    const size_t frames = recorded.transport.count();
    // 300 words are 600 bytes, more than one packet of 254 can carry, so the write and the read
    // are both split.
    ASSERT_EQ(session->write(400, 0, 300, words.data(), 0), 0);
    Words back(300);
    ASSERT_EQ(session->read(400, 0, 300, back.data(), 0), 0);
    EXPECT_EQ(back, words);
    size_t longest = 0;
    for (size_t i = frames; i < recorded.transport.count(); ++i)
    {
        longest = std::max(longest, packetOf(recorded.transport.frame(i)).size());
    }
    // Without this lower bound the limit below would also hold if the session had kept to short
    // packets.
    EXPECT_GT(longest, 200u);
    EXPECT_LE(longest, 264u);
}

TEST(SessionRequests, AChecksumUpdateNamesTheGroupAndTheDevicesIdentity)
{
    RecordedTool recorded;
    IYarvSession* session = recorded.harness.settledSession();
    ASSERT_NE(session, nullptr);
    size_t from = recorded.mark();
    // Address 0 means the session's own device, which the error line further down names as address
    // 2. Its type and second identity word are already known, so a single request is enough.
    ASSERT_EQ(session->updateChecksum(3, 0), 0);
    std::vector<Request> requests = recorded.since(from);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].task, 32);
    EXPECT_EQ(requests[0].key, 3);
    // The device type 0x8001 is the one given when the connection was registered; the log prints
    // it as 32769.
    EXPECT_EQ(requests[0].words, (Words{0x8001, 1234}));

    // For another address the identity is asked there first.
    from = recorded.mark();
    ASSERT_EQ(session->updateChecksum(5, 2), 0);
    requests = recorded.since(from);
    ASSERT_EQ(requests.size(), 2u);
    // Task 3 fetches the identity, and the update that follows carries the words from that answer.
    EXPECT_EQ(requests[0].task, 3);
    EXPECT_EQ(requests[0].key, 4);
    EXPECT_EQ(requests[1].task, 32);
    EXPECT_EQ(requests[1].destination, 2);
    EXPECT_EQ(requests[1].words, (Words{0x8001, 1234}));

    recorded.tool.taskStatus = 0x31;
    EXPECT_EQ(session->updateChecksum(3, 0), 0x31);
    EXPECT_TRUE(
        recorded.harness.log.contains("Checksum update error 49 [3] at address 2 (device type 32769)"));
    EXPECT_TRUE(recorded.harness.manager.waitCode(21));
    recorded.tool.taskStatus = 0;
}

TEST(SessionRequests, UnsubscribingStopsTheDeliveryEvenWhenTheDeviceRefuses)
{
    RecordedTool recorded;
    IYarvSession* session = recorded.harness.settledSession();
    ASSERT_NE(session, nullptr);
    RecordingSubscriber subscriber;
    ASSERT_EQ(session->subscribe(&subscriber, 10, 33, 0, 2), 0);
    // A second subscription is kept for the refused case, so that its delivery can be tested apart
    // from the first.
    ASSERT_EQ(session->subscribe(&subscriber, 100, 34, 1, 1), 0);
    recorded.tool.sendPacket(subscribed(33, {7, 8}));
    ASSERT_TRUE(subscriber.monitor.waitFor([&] { return subscriber.values.size() == 1; }));
    EXPECT_EQ(subscriber.received()[0], std::make_pair(uint8_t(33), Words{7, 8}));
    // The delivery's acknowledge may reach the tool after the subscriber has the data.
    ASSERT_TRUE(recorded.waitTask(7, 0));

    // Marked only once the acknowledge, task 7, has arrived. Coming later, it would stand beside
    // the unsubscribe and break the exact comparison below.
    size_t from = recorded.mark();
    EXPECT_EQ(session->unsubscribe(33), 0);
    EXPECT_EQ(recorded.tasksSince(from), (Tasks{{36, 33}}));
    EXPECT_TRUE(recorded.since(from)[0].words.empty());
    // The tool sends data although the subscription has ended. Waiting for the log line proves
    // that the packet was handled, so the final count of one value is not just a matter of being
    // early.
    recorded.tool.sendPacket(subscribed(33, {9, 9}));
    EXPECT_TRUE(recorded.harness.log.waitFor("Reference not found [reference: 33]."));

    // Refused by the device: reported as code 24, and still no longer delivered.
    recorded.tool.taskStatus = 0x30;
    EXPECT_EQ(session->unsubscribe(34), 0x30);
    recorded.tool.taskStatus = 0;
    EXPECT_TRUE(recorded.harness.log.contains("Subscription stop error 48 for reference 34."));
    EXPECT_TRUE(recorded.harness.manager.waitCode(24));
    recorded.tool.sendPacket(subscribed(34, {5}));
    EXPECT_TRUE(recorded.harness.log.waitFor("Reference not found [reference: 34]."));
    EXPECT_EQ(subscriber.received().size(), 1u);
}

TEST(LinkLayerLimits, APacketOver264BytesIsNeverWritten)
{
    WiredLayers layers;
    YarvPacketPool* pool = layers.transaction->getItsYarvPacketPool();
    const int free = pool->countFree();
    struct Case
    {
        uint16_t length;
        bool written;
    };
    // 264 is the last length allowed, so the three cases above it each leave one "too long" line
    // in the log.
    const Case cases[] = {{264, true}, {265, false}, {266, false}, {267, false}};
    for (const Case& c : cases)
    {
        YarvLlpPacket* packet = pool->allocate();
        ASSERT_NE(packet, nullptr);
        packet->data[0] = 0x33;
        // The loop and the copy below stop at the buffer's capacity. A larger case only claims its
        // length and touches nothing beyond the buffer.
        for (uint16_t i = 1; i < c.length && i < YarvLlpPacket::CAPACITY; ++i)
        {
            packet->data[i] = static_cast<uint8_t>(i);
        }
        packet->length = c.length;
        // The copy is taken before transmit, which gives the buffer back to the pool; the packet
        // must not be read after that call.
        const Bytes sent(packet->data, packet->data + std::min<uint16_t>(c.length, YarvLlpPacket::CAPACITY));
        const size_t before = layers.transport.count();
        // transmit does not ask whether the link is up, unlike transmitIfAllowed, so the layers
        // need no start here.
        layers.link->transmit(packet);
        if (c.written)
        {
            ASSERT_EQ(layers.transport.count(), before + 1) << c.length;
            EXPECT_EQ(packetOf(layers.transport.frame(before)), sent);
        }
        else
        {
            EXPECT_EQ(layers.transport.count(), before) << c.length;
        }
        // The buffer is back in the pool either way.
        EXPECT_EQ(pool->countFree(), free) << c.length;
    }
    EXPECT_EQ(layers.log.count("Packet too long ["), 3);
}

TEST(SessionRequests, WorkInProgressIsWaitedOutAndTheCommandSentOnceMore)
{
    RecordedTool recorded;
    IYarvSession* session = recorded.harness.settledSession();
    ASSERT_NE(session, nullptr);
    constexpr int busyMs = 100;
    // The tool now reports work in progress for this long before a boot command counts as done.
    recorded.tool.busyMs = busyMs;
    const auto count = [&](uint8_t command)
    {
        const std::vector<uint8_t> boot = recorded.tool.bootCommands();
        return std::count(boot.begin(), boot.end(), command);
    };
    auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(session->processPackage(1, 0), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(busyMs));
    // The command byte joins the operation and the number: 0x60 with package 1 is 0x61, and 0xA0
    // with application 2 is 0xA2. It goes out twice, once to start the work and once after the
    // wait for the final answer.
    EXPECT_EQ(count(0x61), 2);
    EXPECT_EQ(recorded.harness.manager.loadBusy, 1u);
    EXPECT_TRUE(recorded.harness.log.contains("Boot packet work in progress [Cmd=61"));

    // The erase waits the same way, without telling the manager.
    EXPECT_EQ(session->eraseApplication(2, 0), 0);
    EXPECT_EQ(count(0xA2), 2);
    EXPECT_EQ(recorded.harness.manager.loadBusy, 1u);

    // A package for the device at 130 is taken as done once the wait is over.
    before = std::chrono::steady_clock::now();
    EXPECT_EQ(session->processPackage(3, 130), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(busyMs));
    // Here the command is not repeated after the wait, so it is seen once, though the manager is
    // still told that the load is busy.
    EXPECT_EQ(count(0x63), 1);
    EXPECT_EQ(recorded.harness.manager.loadBusy, 2u);
}

namespace
{
// The longest a thread's wait said it may last, as the waiting thread's observer heard it.
class LongestHeard : public BaseClassesPkg::IWaitObserver
{
public:
    // Called on the thread that waits, which is also the one that reads the list afterwards, so no
    // lock is needed.
    void waiting(std::chrono::milliseconds, std::chrono::milliseconds longest) override
    {
        heard.push_back(longest);
    }
    void waitEnded() override { ++ends; }
    std::vector<std::chrono::milliseconds> heard;
    int ends = 0;
};
} // namespace

// A single request's wait says how long all its sends may take, not one of them: the bound
// a slow tool is shown while the request waits.
TEST(SessionRequests, ARequestsWaitIsBoundByEverySendItMayTake)
{
    RecordedTool recorded;
    IYarvSession* session = recorded.harness.settledSession();
    ASSERT_NE(session, nullptr);
    {
        // The tool's own thread reads its references, so the value is put in under the tool's
        // lock.
        std::lock_guard<std::mutex> lock(recorded.tool.monitor.mutex);
        recorded.tool.references[77] = {0x1234};
    }
    // The first read goes unanswered, so the request waits for its resend.
    auto reads = std::make_shared<std::atomic<int>>(0);
    // True swallows a request without an answer. That happens only for the first read, task 19;
    // later ones are answered by the tool as usual. The new hook replaces the recording one.
    recorded.tool.setGicHook([reads](uint8_t, uint8_t, uint8_t task, uint8_t, const Words&)
                             { return task == 19 && reads->fetch_add(1) == 0; });
    uint32_t timeout = 0;
    uint32_t unused = 0;
    session->getTimeoutValues(timeout, unused, unused);
    const int sends = session->getNbRetries();
    ASSERT_GT(timeout, 0u);
    // With a single send the whole bound would equal one timeout, and the test could not tell the
    // two apart.
    ASSERT_GT(sends, 1);

    LongestHeard observer;
    BaseClassesPkg::setWaitObserver(&observer);
    uint16_t word = 0;
    const uint8_t status = session->sRead(77, word, 0);
    // The observer is a local object, so it is removed before the checks, which may leave the test
    // early.
    BaseClassesPkg::setWaitObserver(nullptr);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(word, 0x1234);
    // Resent at least once; a loaded machine may make another answer late.
    EXPECT_GE(reads->load(), 2);
    ASSERT_FALSE(observer.heard.empty());
    // From its start, the wait says the longest its sends may take together.
    const std::chrono::milliseconds expected(static_cast<long>(timeout) * sends);
    // The first report must already hold the whole bound: with a timeout of 200 ms and 3 sends,
    // say, 600 ms and not 200.
    EXPECT_EQ(observer.heard.front().count(), expected.count());
    // The resends belong to one wait, so its end is reported once.
    EXPECT_EQ(observer.ends, 1);
}
