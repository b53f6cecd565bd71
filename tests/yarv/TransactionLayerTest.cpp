#include "FrameCodec.h"
#include "WiredLayers.h"

#include "OMTimerManager.h"
#include "YarvTransaction.h"

#include <gtest/gtest.h>

#include <thread>

using namespace YarvStackImplementationPkg;
using namespace yarvtest;

TEST(TransactionLayer, TransactionsWaitingOrQueuedWhenTheLayerEndsAreFinishedWith127)
{
    WiredLayers layers(3, 50);
    layers.start();
    // The link never comes up: requests wait for their time-outs.
    uint16_t words[3][1] = {};
    YarvTransaction first(&layers.log);
    YarvTransaction second(&layers.log);
    YarvTransaction third(&layers.log);
    YarvTransaction* all[] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i)
    {
        all[i]->initGic(0, static_cast<uint8_t>(i), 2, 3, 19, 20, 8, words[i], 1, nullptr, 0);
        all[i]->setTimeout(5000);
        layers.transaction->sendTransaction(all[i]);
    }
    ASSERT_TRUE(waitUntil([&] { return layers.transaction->isWaitingAnswer(); }));
    layers.end();
    for (YarvTransaction* transaction : all)
    {
        EXPECT_TRUE(transaction->isDone());
        EXPECT_EQ(transaction->getStatus(), 127);
    }
    EXPECT_TRUE(layers.log.contains("TransactionLayerEth terminated during ongoing transaction"));
    // A request that reaches the layer after its end also gets its answer.
    YarvTransaction late(&layers.log);
    late.initGic(0, 0, 2, 3, 19, 20, 8, words[0], 1, nullptr, 0);
    layers.session->sendTransaction(&late);
    EXPECT_TRUE(late.isDone());
    EXPECT_EQ(late.getStatus(), 127);
}

TEST(TransactionLayer, ABroadcastEndsAtOnceWithStatusZero)
{
    WiredLayers layers(3, 50);
    layers.link->setRescueMode(true);
    layers.start();
    uint16_t data[2] = {5, 6};
    YarvTransaction broadcast(&layers.log);
    broadcast.initGic(0, 1, 0, 3, 27, 9, 8, nullptr, 0, data, 2);
    layers.transaction->sendTransaction(&broadcast);
    ASSERT_TRUE(layers.transport.waitForCount(1));
    ASSERT_TRUE(waitUntil([&] { return broadcast.isDone(); }));
    EXPECT_EQ(broadcast.getStatus(), 0);
    EXPECT_EQ(packetOf(layers.transport.frame(0)),
              (Bytes{0x33, 0x00, 0x03, 0x11, 0x01, 0x06, 27, 9, 5, 0, 6, 0, 0, 0}));
    layers.end();
}

TEST(TransactionLayer, BootAnswersAreJudgedAgainstTheCommandOfTheWaitingTransaction)
{
    struct Case
    {
        const char* what;
        int commandCheck;
        Bytes answer;
        uint8_t status;
        std::vector<int> codes;
        const char* line;
    };
    const Case cases[] = {
        {"acknowledged", 1, {0x2D, 0x03, 0x01, 0x48, 0x00, 0x00, 0x00, 0x00}, 0, {}, nullptr},
        {"another command",
         1,
         {0x2D, 0x03, 0x01, 0x41, 0x00, 0x00, 0x00, 0x00},
         124,
         {5},
         "Boot packet Cmd error received [41,48]."},
        {"another command, no check", 0, {0x2D, 0x03, 0x01, 0x41, 0x00, 0x00, 0x00, 0x00}, 0, {}, nullptr},
        {"work in progress",
         1,
         {0x2D, 0x03, 0x01, 0x00, 0x48, 0xFE, 0xC4, 0x09},
         1,
         {},
         "Boot packet work in progress [Cmd=48,ErrorId=FE] wait time=9C4."},
        {"error",
         1,
         {0x2D, 0x03, 0x01, 0x00, 0x48, 0x03, 0x00, 0x00},
         124,
         {4},
         "Boot packet error received [48, 3]."},
        {"too short", 1, {0x2D, 0x03, 0x01}, 125, {}, "Boot packet too short [3]."},
        {"sync options", 1, {0x2D, 0x03, 0x80, 0x03, 0x28, 0x00}, 0, {}, "syncOptions=0x0028"},
    };
    for (const Case& c : cases)
    {
        WiredLayers layers(3, 1000);
        layers.start();
        layers.transaction->setBootCheck(c.commandCheck, 3);
        // A keep-alive went out last: the command of the transaction counts, not the last frame.
        layers.link->sendLcp(0x78);
        const uint8_t command[4] = {0x2D, 0x02, 0x01, 0x48};
        uint8_t received[267] = {};
        YarvTransaction transaction(&layers.log);
        transaction.initBoot(0, 0, 2, 3, command, 4, received, sizeof received);
        transaction.setTimeout(5000);
        layers.transaction->sendTransaction(&transaction);
        ASSERT_TRUE(layers.transport.waitForCount(2)) << c.what;
        const Bytes frame = frameOf(c.answer);
        layers.link->bytesReceived(frame.data(), static_cast<uint16_t>(frame.size()));
        ASSERT_TRUE(waitUntil([&] { return transaction.isDone(); })) << c.what;
        EXPECT_EQ(transaction.getStatus(), c.status) << c.what;
        EXPECT_EQ(layers.session->takeCodes(), c.codes) << c.what;
        if (c.line != nullptr)
        {
            EXPECT_TRUE(layers.log.contains(c.line)) << c.what;
        }
        EXPECT_EQ(received[0], 0x2D) << c.what;
        layers.end();
    }
}

// The answer of a request comes just as its time-out fires: the time-out is already on its
// way to the layer's thread when the answer is taken. The answer ends the request, as if it
// had come a moment earlier: no resend, and the request keeps what the device answered.
TEST(TransactionLayer, AnAnswerTakenWhileItsTimeOutIsOnItsWayEndsTheRequest)
{
    struct Case
    {
        const char* what;
        bool boot;
        Bytes answer;
        uint8_t status;
    };
    const Case cases[] = {
        {"read",
         false,
         {0x33, 0x03, 0x02, 0x61, 0x00, 18, 28, 201, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0},
         0},
        {"task status", false, {0x33, 0x03, 0x02, 0x61, 0x00, 4, 7, 28, 201, 0x30}, 0x30},
        {"boot", true, {0x2D, 0x03, 0x01, 0x48, 0x00, 0x00, 0x00, 0x00}, 0},
    };
    constexpr int TIMEOUT = 100;
    for (const Case& c : cases)
    {
        WiredLayers layers(3, 1000);
        OMTimerManager* timers = OMTimerManager::getInstance();
        layers.link->setRescueMode(true);
        layers.start();
        uint16_t request[2] = {0, 8};
        uint16_t words[8] = {};
        const uint8_t command[4] = {0x2D, 0x02, 0x01, 0x48};
        uint8_t received[267] = {};
        YarvTransaction transaction(&layers.log);
        if (c.boot)
        {
            transaction.initBoot(0, 6, 2, 3, command, 4, received, sizeof received);
        }
        else
        {
            transaction.initGic(0, 6, 2, 3, 28, 201, 64, words, 8, request, 2);
        }
        transaction.setTimeout(TIMEOUT);
        layers.transaction->sendTransaction(&transaction);
        ASSERT_TRUE(waitUntil([&] { return layers.transaction->isWaitingAnswer(); })) << c.what;
        // Its thread holds the lock while it sends and sets the time-out; once this thread
        // has it, the time-out is set, due at most TIMEOUT after this clock reading.
        layers.transaction->getLayerGuard().lock();
        const uint32_t fired = timers->getCurrentTime() + TIMEOUT + 2 * timers->getTickPeriod();
        const bool passed = waitUntil([&] { return timers->getCurrentTime() >= fired; });
        // The time-out is queued or waits for the lock; the answer is taken before it.
        deliver(layers.link, frameOf(c.answer));
        layers.transaction->getLayerGuard().unlock();
        ASSERT_TRUE(passed) << c.what;
        ASSERT_TRUE(waitUntil([&] { return transaction.isDone(); })) << c.what;
        EXPECT_EQ(transaction.getStatus(), c.status) << c.what;
        if (c.boot)
        {
            EXPECT_EQ(Bytes(received, received + c.answer.size()), c.answer) << c.what;
        }
        else if (c.status == 0)
        {
            EXPECT_EQ(std::vector<uint16_t>(words, words + 8), (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8}))
                << c.what;
        }
        EXPECT_FALSE(layers.log.contains("No answer to GIC")) << c.what;
        EXPECT_FALSE(layers.log.contains("Transaction reset")) << c.what;
        size_t requests = 0;
        for (size_t i = 0; i < layers.transport.count(); ++i)
        {
            const Bytes packet = packetOf(layers.transport.frame(i));
            requests += !packet.empty() && (packet[0] == 0x33 || packet[0] == 0x2D) ? 1 : 0;
        }
        EXPECT_EQ(requests, 1u) << c.what;
        layers.end();
    }
}
