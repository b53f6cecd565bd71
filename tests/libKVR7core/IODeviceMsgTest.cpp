/*
 * Checks how device messages are decoded from received frames and encoded for sending. The tests
 * build 14-byte frames with receivedFrame, construct a KX7120IODeviceMsg from them inside logOf so
 * that the lines logged meanwhile can be counted, and compare what newRhpBinary makes through
 * bytesOf. The two directions use different layouts: 14 bytes come in, 11 go out. The
 * IODeviceConfigureMsg tests fill a message item by item and check the frame that newDeviceMsg
 * builds from it.
 */
#include "IODeviceStackMsg.h"
#include "IOTestSupport.h"
#include "KX7120IODeviceMsg.h"
#include "RhpBinary.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace IODeviceMsgTest
{
using namespace IOTestSupport;
typedef std::vector<std::uint8_t> Bytes;

// A received frame: identifier, an unread byte, length, command and seven data bytes.
RhpBinary receivedFrame(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    // 0xEE fills the byte that decoding skips: a length taken from one place too early would be
    // 238 instead of 4. The data bytes all differ, so a shifted read shows up as well.
    const std::uint8_t bytes[14] = {b0, b1, b2, b3, 0xEE, 4, 0x21, 1, 2, 3, 4, 5, 6, 7};
    return RhpBinary(bytes, 14);
}

Bytes bytesOf(const RhpBinary& binary)
{
    return Bytes(binary.getData(), binary.getData() + binary.getSize());
}

void expectAllZero(const KX7120IODeviceMsg& m)
{
    EXPECT_EQ(m.getIMsgId(), 0);
    EXPECT_EQ(m.getUcDevNo(), 0);
    EXPECT_EQ(m.getUcDataLength(), 0);
    EXPECT_EQ(m.getICommand(), 0);
    for (int i = 0; i < KX7120IODeviceMsg::kNbData; ++i)
        EXPECT_EQ(m.getUcData(i), 0) << i;
}

TEST(KX7120IODeviceMsg, DecodesStandardAndExtendedIdentifiers)
{
    // With b0 and b1 zero the identifier comes from b2 and b3: 0x0745 shifted right by 6 gives 29,
    // and its low six bits give 5. With b2 and b3 zero, b0 is the identifier and b1 shifted right
    // by 2 the device number, so 0x14 and 0x17 both give 5. 0xC745 shifted gives 0x31D, of which
    // only the low byte, again 29, is kept.
    struct Case
    {
        std::uint8_t b0, b1, b2, b3;
        int msgId;
        int devNo;
    } cases[] = {{0x00, 0x00, 0x07, 0x45, 29, 5},      {0x1D, 0x14, 0x00, 0x00, 29, 5},
                 {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x3F}, {0x00, 0x00, 0x00, 0x00, 0, 0},
                 {0x1D, 0x17, 0x00, 0x00, 29, 5},      {0x00, 0x00, 0xC7, 0x45, 29, 5}};
    for (const Case& c : cases)
    {
        std::unique_ptr<KX7120IODeviceMsg> m;
        const std::string log =
            logOf([&] { m = std::make_unique<KX7120IODeviceMsg>(receivedFrame(c.b0, c.b1, c.b2, c.b3)); });
        EXPECT_TRUE(log.empty()) << log;
        EXPECT_EQ(m->getIMsgId(), c.msgId)
            << int(c.b0) << " " << int(c.b1) << " " << int(c.b2) << " " << int(c.b3);
        EXPECT_EQ(m->getUcDevNo(), c.devNo)
            << int(c.b0) << " " << int(c.b1) << " " << int(c.b2) << " " << int(c.b3);
        EXPECT_EQ(m->getUcDataLength(), 4);
        EXPECT_EQ(m->getICommand(), 0x21);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(m->getUcData(i), i + 1);
    }
}

TEST(KX7120IODeviceMsg, AnIdentifierOfNeitherFormIsLoggedAndTheRestIsRead)
{
    // Bytes 0 and 2 are both non-zero, so neither half of the identifier is empty and neither form
    // fits. Only the identifier and device number stay 0.
    std::unique_ptr<KX7120IODeviceMsg> m;
    const std::string log =
        logOf([&] { m = std::make_unique<KX7120IODeviceMsg>(receivedFrame(1, 0, 2, 0)); });
    EXPECT_EQ(m->getIMsgId(), 0);
    EXPECT_EQ(m->getUcDevNo(), 0);
    EXPECT_EQ(m->getUcDataLength(), 4);
    EXPECT_EQ(m->getUcData(6), 7);
    EXPECT_EQ(countOf(log, "ERROR | KX7120IODeviceMsg|"), 1);
    EXPECT_EQ(
        countOf(log, "|KX7120IODeviceMsg::KX7120IODeviceMsg|Frame is neither Standard nor Extended CAN Frame "
                     "as id 0:1 1:0 2:2 3:0\n"),
        1)
        << log;
}

TEST(KX7120IODeviceMsg, ABufferShorterThanAFrameIsRefusedWithoutReadingIt)
{
    const RhpBinary whole = receivedFrame(0, 0, 7, 0x45);
    for (unsigned size = 0; size < 14; ++size)
    {
        // A buffer of exactly that many bytes, so that a read past it is caught.
        RhpBinary shorter(whole.getData(), size);
        std::unique_ptr<KX7120IODeviceMsg> m;
        const std::string log = logOf([&] { m = std::make_unique<KX7120IODeviceMsg>(shorter); });
        expectAllZero(*m);
        EXPECT_EQ(countOf(log, "|KX7120IODeviceMsg::KX7120IODeviceMsg|Frame too short: " +
                                   std::to_string(size) + " bytes, 14 expected"),
                  1)
            << log;
    }
}

TEST(KX7120IODeviceMsg, SentBytesCarryTheDecodedIdentifierParts)
{
    KX7120IODeviceMsg m(receivedFrame(0, 0, 7, 0x45));
    m.setIMsgId(0x1FF); // only the low byte is sent
    std::unique_ptr<RhpBinary> sent(m.newRhpBinary());
    EXPECT_EQ(bytesOf(*sent), (Bytes{0xFF, 5, 4, 0x21, 1, 2, 3, 4, 5, 6, 7}));
    // The sent form has 11 bytes, fewer than the 14 a received frame needs, so it is refused here
    // and the identifier stays 0.
    KX7120IODeviceMsg back(*sent);
    EXPECT_NE(back.getIMsgId(), m.getIMsgId()) << "the two layouts differ";

    const std::string log = logOf(
        [&]
        {
            m.setUcData(7, 9);
            m.setUcData(-1, 9);
            EXPECT_EQ(m.getUcData(7), 0);
            EXPECT_EQ(m.getUcData(-1), 0);
        });
    // Two refused writes and two refused reads log one line apiece.
    EXPECT_EQ(countOf(log, "out of range 0..6"), 4) << log;
    std::unique_ptr<RhpBinary> same(m.newRhpBinary());
    EXPECT_EQ(*same, *sent) << "refused positions change nothing";
}

TEST(IODeviceConfigureMsg, BuildsTheConfigureFrameByteForByte)
{
    IODeviceConfigureMsg message(9);
    for (int i = 0; i < 16; ++i)
        message.setItem(i, 1);
    // Item i is bit i % 8 of data byte i / 8: items 0 and 7 give 0x01 + 0x80 = 0x81 in the first
    // byte, item 8 gives 0x01 in the second.
    for (int i : {0, 7, 8})
        message.setItem(i, 2);
    // The caller owns what newDeviceMsg and newRhpBinary return, so both results go into a
    // unique_ptr.
    std::unique_ptr<KX7120IODeviceMsg> frame(message.newDeviceMsg());
    ASSERT_NE(dynamic_cast<KX7120IODeviceConfigIOMsg*>(frame.get()), nullptr);
    EXPECT_EQ(frame->getUcData(0), 0x81);
    EXPECT_EQ(frame->getUcData(1), 0x01);
    std::unique_ptr<RhpBinary> sent(frame->newRhpBinary());
    EXPECT_EQ(bytesOf(*sent), (Bytes{0x1D, 0x09, 0x04, 0x21, 0x81, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));

    // Only the value 2 sets a bit.
    IODeviceConfigureMsg other(3);
    for (int i = 0; i < 16; ++i)
        other.setItem(i, i % 2 == 0 ? 3 : -2);
    // Item 15 is bit 7 of the second data byte, hence 0x80 there.
    other.setItem(15, 2);
    std::unique_ptr<KX7120IODeviceMsg> otherFrame(other.newDeviceMsg());
    std::unique_ptr<RhpBinary> otherSent(otherFrame->newRhpBinary());
    EXPECT_EQ(bytesOf(*otherSent), (Bytes{0x1D, 0x03, 0x04, 0x21, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST(IODeviceConfigureMsg, ItemIndexesOutsideTheSixteenAreRefused)
{
    IODeviceConfigureMsg message(1);
    message.setItem(15, 2);
    const std::string log = logOf(
        [&]
        {
            message.setItem(16, 2);
            message.setItem(-1, 2);
            EXPECT_EQ(message.getItem(16), 0);
            EXPECT_EQ(message.getItem(-1), 0);
        });
    EXPECT_EQ(countOf(log, "ERROR | IODeviceConfigureMsg|"), 4) << log;
    EXPECT_EQ(message.getItem(15), 2);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(message.getItem(i), 0) << i;
    message.setUcDevNo(4);
    EXPECT_EQ(message.getUcDevNo(), 4);
}

} // namespace IODeviceMsgTest
