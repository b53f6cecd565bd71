#include "YarvTestSupport.h"

#include "YarvGicPacket.h"
#include "YarvPacketPool.h"
#include "YarvTransaction.h"

#include <gtest/gtest.h>

using namespace YarvStackImplementationPkg;
using namespace yarvtest;

namespace
{

struct Exchange
{
    Exchange() : transaction(&log), pool(20) {}

    // An answer packet from the device at address 2 to this station (3).
    YarvLlpPacket* answer(uint8_t counter, bool more, std::vector<uint16_t> words, uint8_t source = 2,
                          uint8_t messageId = 5)
    {
        return pool.allocateGic(3, source, messageId, counter, 0, more, static_cast<uint16_t>(words.size()),
                                words.data());
    }
    uint8_t push(YarvLlpPacket* packet)
    {
        const uint8_t flags = transaction.pushPacket(packet);
        pool.release(packet);
        return flags;
    }

    RecordingEventLog log;
    YarvTransaction transaction;
    YarvPacketPool pool;
    uint16_t receive[400] = {};
};

} // namespace

TEST(YarvTransaction, ARequestIsCutIntoPacketsOfTheDevicesMaximum)
{
    struct Case
    {
        uint16_t words;
        std::vector<uint16_t> packetWords;
        std::vector<bool> more;
    };
    const Case cases[] = {{0, {1}, {false}},
                          {63, {64}, {false}},
                          {64, {64, 1}, {true, false}},
                          {191, {64, 64, 64}, {true, true, false}}};
    for (const Case& c : cases)
    {
        Exchange exchange;
        std::vector<uint16_t> request(c.words, 7);
        exchange.transaction.initGic(0, 5, 2, 3, 28, 201, 64, nullptr, 0, request.data(), c.words);
        for (size_t i = 0; i < c.packetWords.size(); ++i)
        {
            YarvGicPacket* packet = YarvGicPacket::of(exchange.transaction.buildNextPacket(&exchange.pool));
            EXPECT_EQ(packet->getWordCount(), c.packetWords[i]) << c.words;
            EXPECT_EQ(packet->isMore(), c.more[i]) << c.words;
            EXPECT_EQ(packet->getCounter(), i + 1) << c.words;
            exchange.pool.release(packet);
        }
    }
}

// Found by fuzz_yarv_answers (a request of 63 words to a device of one word a packet):
// the first packet carries the task and the key alone, and the request used to stay at
// its first packet for ever, the transaction layer's thread never leaving the send.
TEST(YarvTransaction, ADeviceOfOneWordAPacketGetsTheTaskAndKeyFirstThenAWordAPacket)
{
    for (uint16_t words : {uint16_t(1), uint16_t(63)})
    {
        Exchange exchange;
        std::vector<uint16_t> request(words);
        for (uint16_t i = 0; i < words; ++i)
        {
            request[i] = static_cast<uint16_t>(0x0101 * i + 1);
        }
        exchange.transaction.initGic(0, 0, 2, 3, 28, 1, 1, exchange.receive, 2, request.data(), words);
        std::vector<uint16_t> sent;
        int packets = 0;
        bool more = true;
        // At most the packets a request of that size needs, and a few more to show it ends.
        while (more && packets < words + 4)
        {
            YarvGicPacket* packet = YarvGicPacket::of(exchange.transaction.buildNextPacket(&exchange.pool));
            more = packet->isMore();
            if (packets == 0)
            {
                EXPECT_EQ(packet->data[5], 2) << words;
                EXPECT_EQ(packet->data[6], 28);
            }
            else
            {
                ASSERT_EQ(packet->getWordCount(), 1) << words;
                sent.push_back(static_cast<uint16_t>(packet->data[6] | (packet->data[7] << 8)));
            }
            exchange.pool.release(packet);
            ++packets;
        }
        EXPECT_FALSE(more) << words;
        EXPECT_EQ(packets, words + 1);
        EXPECT_EQ(sent, request);
        // A resend starts again with the task and the key.
        exchange.transaction.reset();
        YarvGicPacket* again = YarvGicPacket::of(exchange.transaction.buildNextPacket(&exchange.pool));
        EXPECT_EQ(again->data[5], 2);
        EXPECT_EQ(again->getCounter(), 1);
        exchange.pool.release(again);
    }
}

// Found by fuzz_yarv_answers: a boot answer stored into a waiting GIC request sets its
// size in bytes; answer packets pushed after it (before the layer's thread finishes the
// request, or after a resend) were copied up to that size, past the word buffer. A
// boot request has no word buffer at all.
TEST(YarvTransaction, AnswerWordsNeverPassTheBufferAfterABootAnswerWasStored)
{
    const uint8_t bootAnswer[] = {0x2D, 3, 1, 0x48, 0x48, 0, 0, 0, 1, 2, 3, 4};
    {
        Exchange exchange;
        std::vector<uint16_t> buffer(5, 0xBEEF);
        exchange.transaction.initGic(0, 5, 2, 3, 28, 1, 64, buffer.data(), 4, nullptr, 0);
        YarvLlpPacket* boot = exchange.pool.allocateRaw(bootAnswer, sizeof bootAnswer);
        exchange.transaction.storeBootAnswer(boot);
        exchange.pool.release(boot);
        EXPECT_EQ(exchange.transaction.getReceiveSize(), 8);
        // A resend (no answer in time) starts the answer again.
        exchange.transaction.reset();
        EXPECT_EQ(exchange.push(exchange.answer(1, false, {28, 1, 2, 3, 4, 5, 6, 7}, 2, 4)),
                  YarvTransaction::FLAG_OVERFLOW);
        EXPECT_EQ(buffer[4], 0xBEEF);
        EXPECT_EQ(exchange.transaction.getReceiveIndex(), 0);
        // What fits is still taken.
        exchange.transaction.reset();
        EXPECT_EQ(exchange.push(exchange.answer(1, false, {28, 1, 2, 3, 4}, 2, 3)), 0);
        EXPECT_EQ(std::vector<uint16_t>(buffer.begin(), buffer.begin() + 4), (std::vector<uint16_t>{1, 2, 3, 4}));
        EXPECT_EQ(buffer[4], 0xBEEF);
    }
    {
        Exchange exchange;
        const uint8_t request[] = {0x2D, 2, 1, 0x48};
        uint8_t answer[16] = {};
        exchange.transaction.initBoot(0, 0, 2, 3, request, sizeof request, answer, sizeof answer);
        YarvLlpPacket* boot = exchange.pool.allocateRaw(bootAnswer, sizeof bootAnswer);
        exchange.transaction.storeBootAnswer(boot);
        exchange.pool.release(boot);
        exchange.transaction.reset();
        EXPECT_EQ(exchange.push(exchange.answer(1, false, {28, 1, 2}, 2, 0)), YarvTransaction::FLAG_OVERFLOW);
        EXPECT_EQ(exchange.transaction.getReceiveIndex(), 0);
    }
}

TEST(YarvTransaction, PacketCountersRunOneToFifteenAndAgain)
{
    Exchange exchange;
    std::vector<uint16_t> request(16 * 8, 1);
    exchange.transaction.initGic(0, 0, 2, 3, 27, 1, 8, nullptr, 0, request.data(),
                                 static_cast<uint16_t>(request.size()));
    std::vector<int> counters;
    for (int i = 0; i < 17; ++i)
    {
        YarvGicPacket* packet = YarvGicPacket::of(exchange.transaction.buildNextPacket(&exchange.pool));
        counters.push_back(packet->getCounter());
        exchange.pool.release(packet);
    }
    EXPECT_EQ(counters[14], 15);
    EXPECT_EQ(counters[15], 1);
    EXPECT_EQ(counters[16], 2);
}

TEST(YarvTransaction, AnAnswerSkipsItsFirstWordOrTwoAndIsCheckedPacketByPacket)
{
    Exchange exchange;
    exchange.transaction.initGic(0, 5, 2, 3, 28, 201, 64, exchange.receive, 4, nullptr, 0);
    EXPECT_EQ(exchange.push(exchange.answer(1, true, {0x1C0C, 0xEEEE, 10, 11})), 0);
    // Low byte 12: a second word is skipped. From another device: refused, nothing stored, the counter does
    // not advance.
    EXPECT_EQ(exchange.push(exchange.answer(2, false, {12, 13}, 9)), YarvTransaction::FLAG_SOURCE);
    EXPECT_TRUE(exchange.log.contains("GIC destination error [Exp=02 ; Is:09]."));
    EXPECT_EQ(exchange.push(exchange.answer(2, false, {12, 13})), 0);
    exchange.transaction.setStatus(0);
    exchange.transaction.complete();
    EXPECT_EQ(exchange.transaction.getStatus(), 0);
    EXPECT_EQ(std::vector<uint16_t>(exchange.receive, exchange.receive + 4),
              (std::vector<uint16_t>{10, 11, 12, 13}));
}

TEST(YarvTransaction, AnAnswerNotStartingWithCounterOneFailsUntilAResend)
{
    Exchange exchange;
    exchange.transaction.initGic(0, 5, 2, 3, 28, 201, 64, exchange.receive, 2, nullptr, 0);
    EXPECT_EQ(exchange.push(exchange.answer(2, true, {0x1C, 1})), YarvTransaction::FLAG_COUNTER);
    EXPECT_TRUE(exchange.log.contains("GIC counter error for 1st packet [Exp:01 ; Is:02]."));
    EXPECT_EQ(exchange.push(exchange.answer(1, false, {0x1C, 1, 2})) & YarvTransaction::FLAG_COUNTER,
              YarvTransaction::FLAG_COUNTER);
    exchange.transaction.reset();
    EXPECT_EQ(exchange.push(exchange.answer(1, false, {0x1C, 1, 2})), 0);
}

TEST(YarvTransaction, AnAnswerLongerThanTheReceiveBufferIsRefusedNotWritten)
{
    Exchange exchange;
    exchange.receive[2] = 0xBEEF;
    exchange.transaction.initGic(0, 5, 2, 3, 28, 201, 64, exchange.receive, 2, nullptr, 0);
    EXPECT_EQ(exchange.push(exchange.answer(1, false, {0x1C, 1, 2, 3})), YarvTransaction::FLAG_OVERFLOW);
    EXPECT_TRUE(exchange.log.contains("Incoming read overflow [0;3;2]"));
    EXPECT_EQ(exchange.receive[2], 0xBEEF);
    exchange.transaction.setStatus(0);
    exchange.transaction.complete();
    EXPECT_EQ(exchange.transaction.getStatus(), 125);
    EXPECT_TRUE(exchange.log.contains("GIC reply size corrupt [task: 28 key: 201 received: 0 expected: 2]."));
}

TEST(YarvTransaction, TheSimulatedCounterErrorFailsOnceAtItsPacket)
{
    Exchange exchange;
    exchange.transaction.initGic(0, 5, 2, 3, 28, 201, 64, exchange.receive, 6, nullptr, 0);
    exchange.transaction.setSimulatedCounterError(3);
    EXPECT_EQ(exchange.push(exchange.answer(1, true, {0x1C, 1, 2})), 0);
    EXPECT_EQ(exchange.push(exchange.answer(2, true, {3, 4})), 0);
    EXPECT_EQ(exchange.push(exchange.answer(3, false, {5, 6})), YarvTransaction::FLAG_COUNTER);
    EXPECT_TRUE(exchange.log.contains("GIC counter error SIMU [Exp:03 ; Is:03]."));
    EXPECT_EQ(exchange.transaction.getReceiveIndex(), 4);
}

TEST(YarvTransaction, AResendAsksOnlyForTheMissingPartEvenPast255Words)
{
    struct Case
    {
        uint16_t offset;
        uint16_t start;
        uint16_t count;
    };
    // An offset above 255 must not wrap: 300 words already stored of 600.
    const Case cases[] = {{10, 110, 40}, {300, 300, 300}};
    const uint16_t initial[][2] = {{100, 50}, {0, 600}};
    for (int i = 0; i < 2; ++i)
    {
        Exchange exchange;
        uint16_t request[2] = {initial[i][0], initial[i][1]};
        exchange.transaction.initGic(0, 5, 2, 3, 28, 201, 64, exchange.receive, 400, request, 2);
        exchange.transaction.resendWithOffset(cases[i].offset);
        EXPECT_EQ(request[0], cases[i].start);
        EXPECT_EQ(request[1], cases[i].count);
        EXPECT_EQ(exchange.transaction.getStatus(), 125);
    }
}

TEST(YarvTransaction, ResetCountsTheMessageIdDownAndWaitTimeSplitsMilliseconds)
{
    Exchange exchange;
    exchange.transaction.initGic(0, 0, 2, 3, 28, 201, 64, exchange.receive, 2, nullptr, 0);
    exchange.transaction.reset();
    EXPECT_EQ(exchange.transaction.getMessageId(), 15);
    exchange.transaction.setWaitTime(2500);
    int seconds = 0;
    int nanoseconds = 0;
    exchange.transaction.getWaitTime(seconds, nanoseconds);
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(nanoseconds, 500000000);
}

TEST(YarvTransaction, ABootAnswerIsCopiedOnlyAsFarAsTheReceiveBufferHolds)
{
    Exchange exchange;
    const uint8_t command[4] = {0x2D, 2, 1, 0x48};
    uint8_t small[6] = {};
    uint8_t guard[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    (void)guard;
    exchange.transaction.initBoot(0, 0, 2, 3, command, 4, small, sizeof small);
    std::vector<uint8_t> bytes(20, 0x55);
    bytes[0] = 0x2D;
    YarvLlpPacket* packet = exchange.pool.allocateRaw(bytes.data(), 20);
    exchange.transaction.storeBootAnswer(packet);
    exchange.pool.release(packet);
    EXPECT_EQ(exchange.transaction.getReceiveIndex(), 6);
    EXPECT_EQ(small[5], 0x55);
    EXPECT_EQ(exchange.transaction.getBootCommand(), 0x48);
}
