#include "FrameCodec.h"
#include "WiredLayers.h"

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
