#include "YarvGicPacket.h"
#include "YarvPacketPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace YarvStackImplementationPkg;

TEST(YarvGicPacket, SizeClassIsTheSmallestSlotThatHoldsThePayload)
{
    struct Case
    {
        uint16_t payload;
        uint8_t sizeClass;
        uint16_t packetLength;
    };
    const Case cases[] = {{0, 0, 10},  {4, 0, 10},   {5, 1, 14},    {8, 1, 14},    {9, 2, 22},   {32, 3, 38},
                          {64, 4, 70}, {65, 5, 134}, {128, 5, 134}, {129, 6, 260}, {254, 6, 260}};
    for (const Case& c : cases)
    {
        uint16_t length = 0;
        EXPECT_EQ(YarvGicPacket::computeSizeClass(c.payload, length), c.sizeClass) << c.payload;
        EXPECT_EQ(length, c.packetLength) << c.payload;
    }
}

TEST(YarvGicPacket, RequestHeaderAndWordsAreLaidOutLowByteFirst)
{
    YarvGicPacket packet;
    const uint16_t words[] = {0x1234, 0xABCD};
    // Message id 16 and counter 17 keep only their low 4 bits.
    packet.buildRequest(2, 3, 16, 17, 0, true, 2, 28, 201, words);
    const std::vector<uint8_t> expected = {0x33, 0x02, 0x03, 0x01, 0x09, 0x06,
                                           28,   201,  0x34, 0x12, 0xCD, 0xAB};
    EXPECT_EQ(std::vector<uint8_t>(packet.data, packet.data + expected.size()), expected);
    EXPECT_EQ(packet.length, 14);
    EXPECT_TRUE(packet.isMore());
    EXPECT_EQ(packet.getMessageId(), 0);
    EXPECT_EQ(packet.getCounter(), 1);
    EXPECT_EQ(packet.getWordCount(), 3);
    EXPECT_EQ(packet.getFirstWord(), 201 * 256 + 28);
}

// A reused buffer sends none of what an earlier packet left in it (an answer's secret)
// as the padding of its slot.
TEST(YarvGicPacket, ThePaddingOfAReusedBufferIsZero)
{
    YarvGicPacket packet;
    std::fill(packet.data, packet.data + YarvLlpPacket::CAPACITY, 0x5E);
    const uint16_t words[] = {0x0000, 0x0002};
    packet.buildRequest(2, 1, 6, 1, 0, false, 2, 28, 220, words);
    ASSERT_EQ(packet.length, 14);
    EXPECT_EQ(std::vector<uint8_t>(packet.data + 12, packet.data + 14), std::vector<uint8_t>(2, 0));
    // Beyond the packet the buffer is not looked at.
    EXPECT_EQ(packet.data[14], 0x5E);
}

TEST(YarvGicPacket, ReadersTakeTheFieldsOfAReceivedPacket)
{
    YarvLlpPacket raw;
    const uint8_t bytes[] = {0x33, 0x03, 0x02, 0xA5, 0x1B, 0x07, 0x01, 0x02, 0x03, 0x04};
    raw.setRawData(bytes, sizeof bytes);
    YarvGicPacket* packet = YarvGicPacket::of(&raw);
    EXPECT_EQ(packet->getDestination(), 3);
    EXPECT_EQ(packet->getSource(), 2);
    EXPECT_EQ(packet->getMessageId(), 0xA);
    EXPECT_EQ(packet->getCounter(), 5);
    EXPECT_EQ(packet->getAttributes(), 1);
    EXPECT_TRUE(packet->isSubscription());
    EXPECT_TRUE(packet->isMore());
    // An odd byte count leaves the odd byte out.
    EXPECT_EQ(packet->getWordCount(), 3);
    uint16_t words[3] = {};
    packet->copyWords(words, 3);
    EXPECT_EQ(words[0], 0x0201);
    EXPECT_EQ(words[1], 0x0403);
}

TEST(YarvLcpPacket, FullDuplexIsExactlyTwoBytes)
{
    YarvLcpPacket packet;
    packet.build(YarvLcpPacket::FULL_DUPLEX);
    EXPECT_EQ(packet.length, 2);
    EXPECT_EQ(packet.data[0], 0x00);
    EXPECT_EQ(packet.data[1], 0x87);
}

TEST(YarvBootPacket, FieldsOfBothLayoutsAndTheSyncOptionsAnswer)
{
    YarvLlpPacket raw;
    const uint8_t bytes[] = {0x2D, 0x11, 0x80, 0x41, 0x22, 0xFE, 0xC4, 0x09};
    raw.setRawData(bytes, sizeof bytes);
    YarvBootPacket* packet = YarvBootPacket::of(&raw);
    EXPECT_EQ(packet->getAckCommand(false), 0x41);
    EXPECT_EQ(packet->getCommand(false), 0x22);
    EXPECT_EQ(packet->getErrorId(false), 0xFE);
    EXPECT_EQ(packet->getWaitTime(false), 2500);
    EXPECT_EQ(packet->getAckCommand(true), 0x11);
    EXPECT_EQ(packet->getCommand(true), 0x80);
    EXPECT_EQ(packet->getErrorId(true), 0x41);
    EXPECT_TRUE(packet->isSyncOptions());
    EXPECT_EQ(packet->getSyncOptions(), 0xFE22);
    uint8_t copy[8] = {};
    EXPECT_EQ(packet->copyTo(copy), 8);
    EXPECT_EQ(packet->copyTo(nullptr), 0);
    EXPECT_EQ(copy[7], 0x09);
}

TEST(YarvPacketPool, BuffersComeBackInTheOrderOfTheirReleaseAndTheEmptyPoolAnswersNull)
{
    YarvPacketPool pool(3);
    YarvLlpPacket* a = pool.allocate();
    YarvLlpPacket* b = pool.allocate();
    YarvLlpPacket* c = pool.allocate();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(pool.allocate(), nullptr);
    pool.release(b);
    pool.release(a);
    pool.release(c);
    EXPECT_EQ(pool.allocate(), b);
    EXPECT_EQ(pool.allocate(), a);
    EXPECT_EQ(pool.allocate(), c);
    pool.release(a);
    pool.release(b);
    pool.release(c);
    YarvLlpPacket* lcp = pool.allocateLcp(0x78);
    EXPECT_EQ(lcp->length, 2);
    EXPECT_EQ(lcp->data[1], 0x78);
    pool.release(lcp);
    EXPECT_EQ(pool.countFree(), 3);
}
