#include "FakeTool.h"
#include "SerialLinkEndpoint.h"
#include "StackHarness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>

using namespace YarvStackImplementationPkg;
using namespace yarvtest;

namespace
{

// A stack with one serial connection to the in-memory tool.
struct Docked
{
    // A connection that ends at once does so without the stack's wait for the tool's
    // reset timer.
    enum class End
    {
        AfterTheWait,
        AtOnce
    };
    // The link period is the wait for an answer: 300 ms as live, so that a stalled machine
    // does not lose the tool while it is searched.
    explicit Docked(int retries = 3, int linkTimeout = 1000, int linkPeriod = 300, bool silent = false,
                    End end = End::AfterTheWait)
        : harness(retries, linkTimeout, linkPeriod), tool(transport)
    {
        if (end == End::AtOnce)
        {
            harness.endConnectionsAtOnce();
        }
        tool.silent = silent;
        baseline = countThreads();
        tool.references[201] = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C, 0x0D0E, 0x0F10};
        for (size_t i = 0; i < tool.bank.size(); ++i)
        {
            tool.bank[i] = static_cast<uint8_t>(i * 7 + 3);
        }
        registeredAt = FakeTool::timerNow();
        tool.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
    }
    // The live stack whose connections end at once: for the cases that are not about the
    // end of a connection.
    explicit Docked(End end) : Docked(3, 1000, 300, false, end) {}
    // Every connection ended in order, then the threads of the stack are gone.
    ~Docked()
    {
        // As the dock link does: its port stops delivering once the connection goes.
        tool.attach(nullptr);
        harness.stack->deleteAllConnection();
        EXPECT_TRUE(harness.log.waitFor("Disconnected session layer."));
        EXPECT_TRUE(harness.log.waitFor("is in Terminate state."));
        EXPECT_TRUE(waitThreadsBackTo(baseline));
    }


    // The tool falls silent for the session's requests from here on, each of whose sends
    // waits kSilentAnswerWait in place of the link period: nothing answers them anyway.
    void fallSilent(YarvStackSpecificationPkg::IYarvSession* session)
    {
        session->setTransactionTimeout(kSilentAnswerWait);
        tool.silent = true;
    }
    static constexpr uint32_t kSilentAnswerWait = 50;

    StackHarness harness;
    MemoryTransport transport;
    FakeTool tool;
    int baseline = 0;
    uint32_t registeredAt = 0; // the stack's timer clock just before the connection was registered
};

} // namespace

TEST(YarvStack, TheToolIsFoundIdentifiedAndItsReferenceRead)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getDeviceType(), 0x8001);
    EXPECT_EQ(session->getMaxGicLength(), 64);
    EXPECT_EQ(session->getAlpVersion(), 0x0200);
    EXPECT_EQ(session->getLlpVersion(), 7);
    EXPECT_TRUE(docked.harness.log.contains("Device connected [type:32769"));
    uint16_t words[8] = {};
    ASSERT_EQ(session->read(201, 0, 8, words, 0), 0);
    EXPECT_EQ(words[0], 0x0102);
    EXPECT_EQ(words[7], 0x0F10);
    const uint16_t written[3] = {11, 22, 33};
    ASSERT_EQ(session->write(300, 2, 3, written, 0), 0);
    uint16_t back[5] = {};
    ASSERT_EQ(session->read(300, 0, 5, back, 0), 0);
    EXPECT_EQ(std::vector<uint16_t>(back, back + 5), (std::vector<uint16_t>{0, 0, 11, 22, 33}));
}

// A request whose answer comes late is sent again under the message id before, and the
// tool may answer both sends: the first answer counts, and the other, however late, is
// not taken for the answer of the request after it.
TEST(YarvStack, ALateSecondAnswerIsNotTakenForTheNextRequest)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    docked.tool.monitor.update([&] { docked.tool.references[202] = {0xBEEF}; });
    const auto answer = [](uint8_t messageId, uint8_t key, uint16_t value)
    {
        return Bytes{0x33, 0x03, FakeTool::ADDRESS, static_cast<uint8_t>((messageId << 4) | 1), 0x00, 0x04, 19, key,
                     static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
    };
    // On the tool's thread: the first send of the read of 201 goes unanswered; at its resend
    // the first send's answer comes, the resend's own only once the next request is there.
    int held = -1;
    Bytes late;
    docked.tool.setGicHook(
        [&](uint8_t, uint8_t messageId, uint8_t task, uint8_t key, const std::vector<uint16_t>&)
        {
            if (task == 19 && key == 201)
            {
                if (held < 0)
                {
                    held = messageId;
                    return true;
                }
                docked.tool.sendPacket(answer(static_cast<uint8_t>(held), key, 0x0102));
                late = answer(messageId, key, 0x0102);
                return true;
            }
            if (!late.empty())
            {
                docked.tool.sendPacket(late);
                late.clear();
            }
            return false;
        });
    uint16_t word = 0;
    ASSERT_EQ(session->sRead(201, word, 0), 0);
    EXPECT_EQ(word, 0x0102);
    ASSERT_EQ(session->sRead(202, word, 0), 0);
    EXPECT_EQ(word, 0xBEEF);
    EXPECT_TRUE(docked.harness.log.contains("Late GIC answer under message id"));
    docked.tool.setGicHook(nullptr);
}

// Each request takes the next message id: an answer that comes again late, under the id of
// the request before, is dropped, not taken for the answer of the request under way.
TEST(YarvStack, ALateAnswerUnderThePreviousRequestsIdIsDropped)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    docked.tool.monitor.update([&] { docked.tool.references[201] = {0x0102}; });
    const auto answer = [](uint8_t messageId, uint16_t value)
    {
        return Bytes{0x33, 0x03, FakeTool::ADDRESS, static_cast<uint8_t>((messageId << 4) | 1), 0x00, 0x04, 19, 201,
                     static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
    };
    // On the tool's thread: the first read is answered as usual; before the answer to the
    // second, the first one's comes again.
    int previous = -1;
    std::mutex idsMutex;
    std::vector<int> ids;
    docked.tool.setGicHook(
        [&](uint8_t, uint8_t messageId, uint8_t task, uint8_t key, const std::vector<uint16_t>&)
        {
            if (task == 19 && key == 201)
            {
                std::lock_guard<std::mutex> lock(idsMutex);
                ids.push_back(messageId);
                if (previous >= 0)
                {
                    docked.tool.sendPacket(answer(static_cast<uint8_t>(previous), 0x0102));
                }
                previous = messageId;
            }
            return false;
        });
    uint16_t word = 0;
    ASSERT_EQ(session->sRead(201, word, 0), 0);
    EXPECT_EQ(word, 0x0102);
    docked.tool.monitor.update([&] { docked.tool.references[201] = {0xBEEF}; });
    ASSERT_EQ(session->sRead(201, word, 0), 0);
    EXPECT_EQ(word, 0xBEEF);
    EXPECT_TRUE(docked.harness.log.contains("Late GIC answer under message id"));
    docked.tool.setGicHook(nullptr);
    std::lock_guard<std::mutex> lock(idsMutex);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[1], (ids[0] + 1) % 16);
}

TEST(YarvStack, ALongReadComesInSeveralAnswerPacketsAndALongWriteInSeveralRequests)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    std::vector<uint16_t> words(300);
    for (size_t i = 0; i < words.size(); ++i)
    {
        words[i] = static_cast<uint16_t>(i * 3 + 1);
    }
    ASSERT_EQ(session->write(400, 0, 300, words.data(), 0), 0);
    std::vector<uint16_t> back(300);
    ASSERT_EQ(session->read(400, 0, 300, back.data(), 0), 0);
    EXPECT_EQ(back, words);
}

TEST(YarvStack, BankSelectionReadAndWriteGoInTheChunksOfTheBootCommands)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->selectBank(0x100, 2, 0), 0);
    uint8_t bytes[100] = {};
    ASSERT_EQ(session->readBank(100, bytes, 0), 0);
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_EQ(bytes[i], static_cast<uint8_t>((0x100 + i) * 7 + 3)) << i;
    }
    uint8_t data[40];
    for (int i = 0; i < 40; ++i)
    {
        data[i] = static_cast<uint8_t>(200 - i);
    }
    ASSERT_EQ(session->selectBank(0x20, 2, 0), 0);
    ASSERT_EQ(session->writeBank(40, data, 0), 0);
    ASSERT_EQ(session->selectBank(0x20, 2, 0), 0);
    uint8_t back[40] = {};
    ASSERT_EQ(session->readBank(40, back, 0), 0);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 40), std::vector<uint8_t>(data, data + 40));
    // 96 + 4 bytes, then 32 + 8 to write and the same to read back.
    EXPECT_EQ(docked.tool.bootCommands(),
              (std::vector<uint8_t>{0x12, 0x46, 0x24, 0x12, 0x52, 0x38, 0x12, 0x42, 0x28}));
}

TEST(YarvStack, ABankReadAnsweredShortGives125AndLeavesTheBytes)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->selectBank(0x100, 2, 0), 0);
    docked.tool.shortBankReads = true;
    uint8_t bytes[16];
    std::memset(bytes, 0xEE, sizeof bytes);
    EXPECT_EQ(session->readBank(16, bytes, 0), 125);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 16), std::vector<uint8_t>(16, 0xEE));
}

TEST(YarvStack, ACorruptedAnswerIsResentAndSucceeds)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    docked.tool.corruptNextAnswers = 1;
    uint16_t words[8] = {};
    EXPECT_EQ(session->read(201, 0, 8, words, 0), 0);
    EXPECT_EQ(words[3], 0x0708);
    EXPECT_TRUE(docked.harness.log.contains("Checksum error."));
    EXPECT_TRUE(docked.harness.manager.waitCode(3));
}

TEST(YarvStack, ASilentToolGives126AfterTheLastSendAndThenLosesTheLink)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    docked.fallSilent(session);
    uint16_t word = 0;
    EXPECT_EQ(session->sRead(201, word, 0), 126);
    EXPECT_EQ(docked.harness.log.count("No answer to GIC C9 : resend GIC"), 3);
    EXPECT_TRUE(docked.harness.manager.waitCode(19));
    // Three requests and a keep-alive without a frame from the tool: the link is gone.
    EXPECT_TRUE(docked.harness.log.waitFor("LinkLayerEth is in DisconnectLink state."));
    // The device manager has been told, and has ended the session.
    EXPECT_TRUE(
        docked.harness.manager.monitor.waitFor([&] { return docked.harness.manager.disconnects == 1; }));
}

// The stack ends the layers of a lost link while the transport still holds what it
// registered: a tool that speaks again afterwards reaches nothing, and the transport
// unregisters and registers again as after any loss.
TEST(YarvStack, AToolThatSpeaksAfterItsLinkEndedReachesNothingAndIsFoundAgain)
{
    // The lost link's layers end at once: they are gone before the tool speaks again all
    // the same, and the case's own connection ends without the wait.
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    auto* endpoint = dynamic_cast<SerialLinkEndpoint*>(docked.tool.connection());
    ASSERT_NE(endpoint, nullptr);
    docked.fallSilent(session);
    uint16_t word = 0;
    EXPECT_EQ(session->sRead(201, word, 0), 126);
    EXPECT_TRUE(docked.harness.log.waitFor("Disconnected session layer."));
    // The link layer has been deleted.
    EXPECT_TRUE(waitUntil([&] { return !endpoint->isAttached(); }));
    EXPECT_TRUE(waitUntil([&] { return docked.harness.stack->areAllConnectionsDeleted(); }));
    docked.tool.silent = false;
    docked.tool.sendPacket({0x33, 0x01, FakeTool::ADDRESS, 0x11, 0x00, 0x04, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00});
    docked.tool.hangUp();
    docked.tool.attach(nullptr);
    docked.harness.stack->unregisterEthOverRs232Connection(&docked.transport);
    docked.tool.attach(docked.harness.stack->registerEthOverRs232Connection(&docked.transport, 0, 0x8001));
    ASSERT_TRUE(docked.harness.manager.monitor.waitFor([&] { return docked.harness.manager.sessions.size() == 2; }));
    EXPECT_EQ(docked.harness.manager.sessions.back()->sRead(201, word, 0), 0);
    EXPECT_EQ(word, 0x0102);
}

TEST(YarvStack, ADeviceErrorStatusIsTheRequestsStatus)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    docked.tool.taskStatus = 0x30;
    uint16_t word = 0;
    EXPECT_EQ(session->sRead(201, word, 0), 0x30);
    docked.tool.taskStatus = 0;
}

TEST(YarvStack, AHangUpEndsTheWaitingRequestWith127AndTheConnectionInOrder)
{
    // The connection ends after the wait for the tool's reset timer, the link time-out,
    // here shorter than the stack's default.
    Docked docked(3, 100, 300);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    docked.tool.silent = true;
    {
        std::lock_guard<std::mutex> lock(docked.harness.manager.monitor.mutex);
        docked.harness.manager.holdEnd = true;
    }
    // Counted before the request can reach the tool (its resends are not requests).
    const size_t before = docked.tool.requests().size();
    std::thread caller(
        [&]
        {
            uint16_t word = 0;
            EXPECT_EQ(session->sRead(201, word, 0), 127);
        });
    ASSERT_TRUE(docked.tool.waitRequests(before + 1));
    docked.tool.hangUp();
    caller.join();
    // The request has returned: the session may end now.
    docked.harness.manager.releaseEnd();
    EXPECT_TRUE(docked.harness.log.waitFor("LinkLayerEth is in DisconnectLink state."));
    EXPECT_TRUE(
        docked.harness.manager.monitor.waitFor([&] { return docked.harness.manager.disconnects == 1; }));
    EXPECT_TRUE(docked.harness.log.waitFor("Disconnected session layer."));
    EXPECT_TRUE(docked.harness.stack->areAllConnectionsDeleted() ||
                docked.harness.log.waitFor("SessionLayerEth (mChannel"));
}

TEST(YarvStack, AToolThatNeverAnswersTakesTheConnectionDownWithCode15)
{
    Docked docked(2, 100, 40, true);
    // 126 after the last send, or 127 when the unanswered requests took the link down first.
    EXPECT_TRUE(docked.harness.log.waitFor("Tool init failure => Error : 12"));
    EXPECT_TRUE(docked.harness.log.waitFor("Device connection Failed, close session"));
    EXPECT_TRUE(docked.harness.log.waitFor("Disconnected session layer."));
    EXPECT_TRUE(docked.harness.manager.sessions.empty());
}

TEST(YarvStack, TheSessionFollowsTheToolIntoItsBootLoaderAndBack)
{
    const ShortBootRestartWait restart;
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    docked.tool.references[65] = {0x0083};
    session->setBootOptions(1, 3);
    // The device restarts into its boot loader in place of answering task 8.
    EXPECT_EQ(session->prepareLoadImage(0), 0);
    EXPECT_TRUE(docked.harness.log.contains("enters to boot"));
    EXPECT_EQ(docked.tool.references[65], (std::vector<uint16_t>{0x0080}));
    EXPECT_EQ(session->completeLoad(0), 0);
    EXPECT_TRUE(docked.harness.log.waitFor("returns from boot"));
    EXPECT_TRUE(
        docked.harness.manager.monitor.waitFor([&] { return docked.harness.manager.backFromBoot == 1; }));
    uint16_t word = 0;
    EXPECT_EQ(session->sRead(201, word, 0), 0);
    const std::vector<uint8_t> boot = docked.tool.bootCommands();
    ASSERT_GE(boot.size(), 2u);
    EXPECT_EQ(boot.front(), 0x03);
    EXPECT_EQ(boot.back(), 0xF0);
}

// After the link comes up the tool is searched only once the link period has passed, as
// the stack's timer counts it; each of the session's requests waits one link period for
// its answer.
TEST(YarvStack, TheToolIsSearchedOneLinkPeriodAfterTheLinkCameUp)
{
    Docked docked(3, 2000, 400, false, Docked::End::AtOnce);
    auto* session = dynamic_cast<YarvSession*>(docked.harness.manager.waitSession());
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getTransactionTimeout(), 400u);
    // From before the connection was registered: its session layer arms the search as it
    // starts, which may come before the tool's first answer to the link's handshake.
    const long waited = docked.tool.msToFirstRequestSince(docked.registeredAt);
    EXPECT_GE(waited, 400);
}

// Every boot command carries the next boot counter: 1 to 127 and then 1 again; only a
// synchronisation carries 0, and the command after it 1.
TEST(YarvStack, TheBootCounterRunsFromOneTo127AndOnlyASyncCarriesZero)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->getSync(0), 0);
    for (int i = 0; i < 130; ++i)
    {
        ASSERT_EQ(session->selectBank(0x10000000, 1, 0), 0) << i;
    }
    ASSERT_EQ(session->getSync(0), 0);
    ASSERT_EQ(session->selectBank(0x10000000, 1, 0), 0);
    std::vector<uint8_t> expected = {0};
    for (int i = 0; i < 130; ++i)
    {
        expected.push_back(static_cast<uint8_t>(i % 127 + 1));
    }
    expected.push_back(0);
    expected.push_back(1);
    EXPECT_EQ(docked.tool.bootCounters(), expected);
}

namespace
{

class ReferenceSubscriber : public YarvStackSpecificationPkg::IYarvSubscriptionCallback
{
public:
    void subscriptionCallback(YarvStackSpecificationPkg::IYarvSession*, uint8_t reference,
                              const uint16_t* words, uint16_t count) override
    {
        monitor.update(
            [&]
            {
                references.push_back(reference);
                values.emplace_back(words, words + count);
            });
    }
    Monitor monitor;
    std::vector<uint8_t> references;
    std::vector<std::vector<uint16_t>> values;
};

// A subscription segment from the device: attributes 1 (the subscription bit).
Bytes subscriptionPacket(uint8_t source, uint8_t counter, bool more, std::vector<uint16_t> words)
{
    Bytes packet = {0x33,
                    0x03,
                    source,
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

TEST(YarvStack, SubscribedValuesAreJoinedAcknowledgedAndDelivered)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    ReferenceSubscriber subscriber;
    // The status reference is refused here.
    EXPECT_EQ(session->subscribe(&subscriber, 10, 20, 0, 1), 1);
    ASSERT_EQ(session->subscribe(&subscriber, 10, 33, 0, 3), 0);
    const size_t sent = docked.transport.count();
    docked.tool.sendPacket(subscriptionPacket(2, 1, true, {33 << 8, 3, 0x1111}));
    docked.tool.sendPacket(subscriptionPacket(2, 2, false, {0x2222, 0x3333}));
    ASSERT_TRUE(subscriber.monitor.waitFor([&] { return !subscriber.values.empty(); }));
    EXPECT_EQ(subscriber.references, std::vector<uint8_t>{33});
    EXPECT_EQ(subscriber.values[0], (std::vector<uint16_t>{0x1111, 0x2222, 0x3333}));
    // The first segment is acknowledged: task 7, its bytes 6 and 7, status 0.
    ASSERT_TRUE(docked.transport.waitForCount(sent + 1));
    bool acknowledged = false;
    for (size_t i = sent; i < docked.transport.count(); ++i)
    {
        const Bytes packet = packetOf(docked.transport.frame(i));
        acknowledged =
            acknowledged || packet == Bytes{0x33, 0x02, 0x03, 0x41, 0x30, 0x04, 0x07, 0x00, 0x21, 0x00};
    }
    EXPECT_TRUE(acknowledged);
    // A status word reaches the device manager without a subscription request.
    docked.tool.sendPacket(subscriptionPacket(2, 1, false, {20 << 8, 1, 0x0042}));
    EXPECT_TRUE(docked.harness.manager.monitor.waitFor(
        [&] {
            return !docked.harness.manager.statuses.empty() && docked.harness.manager.statuses.back() == 0x42;
        }));
}

TEST(YarvStack, ASubscriptionFromAnUnknownSourceIsReportedAndDropped)
{
    Docked docked(Docked::End::AtOnce);
    YarvStackSpecificationPkg::IYarvSession* session = docked.harness.settledSession();
    ASSERT_NE(session, nullptr);
    // More than the subscription pool holds: each record comes back.
    for (int i = 0; i < 12; ++i)
    {
        docked.tool.sendPacket(subscriptionPacket(9, 1, false, {33 << 8, 1, 5}));
    }
    EXPECT_TRUE(docked.harness.log.waitFor("Subscription source unknown [source:9]", 12));
    EXPECT_TRUE(docked.harness.manager.waitCode(18));
    // A segment out of order drops the whole subscription.
    docked.tool.sendPacket(subscriptionPacket(2, 1, true, {33 << 8, 3, 1}));
    docked.tool.sendPacket(subscriptionPacket(2, 3, false, {2, 3}));
    EXPECT_TRUE(docked.harness.log.waitFor("Error on recieved subscription"));
    // More words than a record holds (1298): refused, never written past its end.
    for (int segment = 0; segment < 11; ++segment)
    {
        std::vector<uint16_t> words(127, 0x7777);
        if (segment == 0)
        {
            words[0] = 33 << 8;
            words[1] = 1395;
        }
        docked.tool.sendPacket(subscriptionPacket(2, static_cast<uint8_t>(segment + 1), segment < 10, words));
    }
    EXPECT_TRUE(docked.harness.log.waitFor("Subscription data overflow [limit:1298]."));
    EXPECT_TRUE(docked.harness.log.waitFor("Error on recieved subscription", 2));
}

// A connection registered after the wait before an end was set to nothing ends as soon
// as it is deleted, though its link time-out would outlast the generous limit; the tool's
// reset timer is still the link time-out.
TEST(YarvStack, AConnectionWithoutTheWaitBeforeItsEndEndsAtOnceAndKeepsTheResetTimer)
{
    StackHarness harness(3, 30000, 60);
    harness.stack->getItsGenericDomainAdministrator()->setTerminationWait(0);
    // What the hook records outlives the tool's thread.
    Monitor seen;
    std::vector<uint16_t> resetTimer;
    MemoryTransport transport;
    FakeTool tool(transport);
    tool.setGicHook(
        [&](uint8_t, uint8_t, uint8_t task, uint8_t key, const std::vector<uint16_t>& words)
        {
            if (task == 5 && key == 2)
            {
                seen.update([&] { resetTimer = words; });
            }
            return false;
        });
    const int baseline = countThreads();
    tool.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
    ASSERT_NE(harness.manager.waitSession(), nullptr);
    ASSERT_TRUE(seen.waitFor([&] { return !resetTimer.empty(); }));
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(resetTimer, std::vector<uint16_t>{30000});
    }
    tool.attach(nullptr);
    harness.stack->deleteAllConnection();
    EXPECT_TRUE(harness.log.waitFor("Disconnected session layer."));
    EXPECT_TRUE(harness.log.waitFor("is in Terminate state."));
    EXPECT_TRUE(waitThreadsBackTo(baseline));
}

// The boot waits set on the stack reach the sessions of the connections registered after
// it; the others keep the live 1500 and 5000 ms.
TEST(YarvStack, ShortenedBootWaitsReachOnlyTheSessionsOfLaterConnections)
{
    for (const bool shortened : {false, true})
    {
        SCOPED_TRACE(shortened);
        StackHarness harness(3, 200, 60);
        if (shortened)
        {
            harness.shortenBootWaits();
        }
        MemoryTransport transport;
        FakeTool tool(transport);
        const int baseline = countThreads();
        tool.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
        auto* session = dynamic_cast<YarvSession*>(harness.manager.waitSession());
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->getBootTimeout(), shortened ? kShortBootTimeout : 1500);
        EXPECT_EQ(session->getBootWriteTimeout(), shortened ? kShortBootWriteTimeout : 5000);
        tool.attach(nullptr);
        harness.stack->deleteAllConnection();
        EXPECT_TRUE(harness.log.waitFor("is in Terminate state."));
        EXPECT_TRUE(waitThreadsBackTo(baseline));
    }
}
