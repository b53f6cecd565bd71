/*
 * Feeds bytes into a link layer wired to an in-memory transport and a recording session, and also
 * calls its stuffing routines directly. Bytes enter through deliver, and their effect is read from
 * the codes the session collected, the log, the frames on the transport and the number of free
 * packet buffers. Taking the codes empties the collection, so a second look shows only what came
 * since. The start-up and keep-alive tests start the layers' own timing and therefore wait on
 * monitors instead of checking at once.
 */
#include "FrameCodec.h"
#include "WiredLayers.h"

#include "YarvGicPacket.h"
#include "YarvPacketPool.h"

#include <gtest/gtest.h>

using namespace YarvStackImplementationPkg;
using namespace yarvtest;

namespace
{

Bytes repeat(uint8_t byte, size_t count)
{
    // Parentheses are needed here: with braces the two values would become a list of two bytes
    // instead of a count and a fill value.
    return Bytes(count, byte);
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
    {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A GIC packet that arrives while no transaction waits: it reaches the transaction
// layer, which reports code 7 for it.
const Bytes strayGic = {0x33, 0x03, 0x02, 0x01, 0x00, 0x02, 0x13, 0x00, 0x00, 0x00};

} // namespace

TEST(FrameCodec, TheTestsChecksumIsKermit)
{
    // 0x2189 is the published check value of CRC-16/KERMIT for these nine digits. It ties the test
    // helper to the standard, since the frames built by the other tests rely on its checksum.
    EXPECT_EQ(kermit(Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0x2189);
}

TEST(LinkLayer, KeepAliveAndFullDuplexGoOutAsTheWorkedFrames)
{
    WiredLayers layers;
    layers.link->sendLcp(0x78);
    layers.link->sendLcp(0x87);
    ASSERT_EQ(layers.transport.count(), 2u);
    // The checksum goes low byte first. For 00 78 it is CF FF, and its FF is stuffed to FF 01 like
    // any data byte; the three FF after it end the frame.
    EXPECT_EQ(layers.transport.frame(0), (Bytes{0xFF, 0xFF, 0x00, 0x78, 0xCF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF}));
    // The checksum B7 F0 holds no FF, so this frame is one byte shorter than the one above.
    EXPECT_EQ(layers.transport.frame(1), (Bytes{0xFF, 0xFF, 0x00, 0x87, 0xB7, 0xF0, 0xFF, 0xFF, 0xFF}));
    // Every buffer is back in the pool.
    EXPECT_EQ(layers.transaction->getItsYarvPacketPool()->countFree(), 18);
}

TEST(LinkLayer, RunsOfFfAreStuffedAsMarkerAndLength)
{
    struct Case
    {
        Bytes input;
        Bytes stuffed;
    };
    // The length after a marker is one byte, so a run is cut at 255: 256 markers become FF FF for
    // the first 255 and FF 01 for the last one.
    const Case cases[] = {
        {{0x01, 0xFF, 0x02}, {0x01, 0xFF, 0x01, 0x02}},
        {{0xFF, 0xFF, 0xFF}, {0xFF, 0x03}},
        {repeat(0xFF, 255), {0xFF, 0xFF}},
        // A receiver takes this for an end marker.
        {repeat(0xFF, 256), {0xFF, 0xFF, 0xFF, 0x01}},
    };
    for (const Case& c : cases)
    {
        // Stuffing at most doubles the input, when lone markers are scattered through it, so 600
        // bytes hold any result for inputs of up to 256.
        uint8_t out[600] = {};
        const uint16_t length =
            LinkLayerEth::stuff(out, c.input.data(), static_cast<uint16_t>(c.input.size()));
        EXPECT_EQ(Bytes(out, out + length), c.stuffed);
    }
}

TEST(LinkLayer, UnstuffingDecodesCountsAndRefusesAnOversizedBody)
{
    struct Case
    {
        Bytes body;
        Bytes decoded;
    };
    // A count of 0 stands for one 00 byte, not for an empty run. The limit of 266 applies to the
    // decoded length too: the four bytes FF FF FF 0C would give 255 + 12 = 267 and are refused,
    // and a refusal shows as length 0.
    const Case cases[] = {
        {{0xFF, 0x00}, {0x00}},
        {{0xFF, 0x80}, repeat(0xFF, 128)},
        {{0x01, 0xFF, 0x02, 0x03}, {0x01, 0xFF, 0xFF, 0x03}},
        {repeat(0x11, 266), repeat(0x11, 266)},
        {repeat(0x11, 267), {}},
        {{0xFF, 0xFF, 0xFF, 0x0C}, {}},
    };
    for (const Case& c : cases)
    {
        uint8_t out[LinkLayerEth::MAX_BODY + 1] = {};
        const uint16_t length =
            LinkLayerEth::unstuff(out, c.body.data(), static_cast<uint16_t>(c.body.size()));
        EXPECT_EQ(Bytes(out, out + length), c.decoded);
    }
}

TEST(LinkLayer, MalformedFramesGetTheirCodesAndLinesAndTheLinkStaysUsable)
{
    Bytes badCrc = frameOf(strayGic);
    // The frame closes with two checksum bytes and three markers, so size - 5 is the first
    // checksum byte. Flipping one bit there leaves the packet and the framing intact.
    badCrc[badCrc.size() - 5] ^= 0x01;
    // A body of 266 bytes: a 264-byte packet, the largest accepted.
    Bytes largest = {0x77};
    largest.resize(264, 0x11);
    Bytes tooLarge = {0x77};
    // 265 bytes and the two checksum bytes make a body of 267, one more than is accepted.
    tooLarge.resize(265, 0x11);
    struct Case
    {
        const char* what;
        Bytes bytes;
        std::vector<int> codes;
        const char* line;
    };
    // An empty code list means that the frame is dropped with a log line alone. The largest packet
    // gets as far as the complaint about its kind, 0x77 = 119, which shows that its size and
    // checksum passed. In the last case the length byte claims 0x40 = 64 bytes while two follow
    // it.
    const Case cases[] = {
        {"bad checksum", badCrc, {3}, "Checksum error."},
        {"end marker alone", {0x01, 0x02, 0xFF, 0xFF, 0xFF}, {2}, "Corrupt data discarded."},
        {"body of one byte",
         {0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF},
         {2},
         "Corrupt data, stack smashing prevented"},
        {"body of 267 bytes", frameOf(tooLarge), {2}, "Corrupt data, stack smashing prevented"},
        {"unknown kind", frameOf(largest), {}, "LinkLayer::parseLLP unknow type [119]"},
        {"unknown LCP code", frameOf({0x00, 0x55}), {}, "LinkLayer parseLCP unknow cmd [85]"},
        {"garbage before a frame",
         concat({{0x12, 0x34, 0x56}, frameOf(strayGic)}),
         {7},
         "no frame is in progress"},
        {"two frames at once",
         concat({frameOf(strayGic), frameOf(strayGic)}),
         {7, 7},
         "no frame is in progress"},
        {"length field past the packet",
         frameOf({0x33, 0x03, 0x02, 0x01, 0x00, 0x40, 0x13, 0x00}),
         {2},
         "GIC packet length error"},
    };
    for (const Case& c : cases)
    {
        // New layers for each case keep held bytes, codes and log lines of one case out of the
        // next.
        WiredLayers layers;
        deliver(layers.link, c.bytes);
        EXPECT_EQ(layers.session->takeCodes(), c.codes) << c.what;
        EXPECT_TRUE(layers.log.contains(c.line)) << c.what;
        // The next good frame still gets through.
        deliver(layers.link, frameOf(strayGic));
        EXPECT_EQ(layers.session->takeCodes(), std::vector<int>{7}) << c.what;
        // A refused frame must hand its buffer back as well, or repeated bad input would drain the
        // 18 buffers.
        EXPECT_EQ(layers.transaction->getItsYarvPacketPool()->countFree(), 18) << c.what;
    }
}

TEST(LinkLayer, AFrameCutInTwoIsHandledWhenItsEndArrives)
{
    WiredLayers layers;
    const Bytes frame = frameOf(strayGic);
    // Six bytes are the two start markers and the first four packet bytes. They must be held
    // without a report until the rest comes.
    deliver(layers.link, Bytes(frame.begin(), frame.begin() + 6));
    EXPECT_TRUE(layers.session->takeCodes().empty());
    deliver(layers.link, Bytes(frame.begin() + 6, frame.end()));
    EXPECT_EQ(layers.session->takeCodes(), std::vector<int>{7});
}

TEST(LinkLayer, ABufferWithoutEndMarkerIsFlushedAt1600Bytes)
{
    WiredLayers layers;
    // One byte below the limit nothing is reported; the single byte that follows brings the flush.
    deliver(layers.link, repeat(0x42, 1599));
    EXPECT_TRUE(layers.session->takeCodes().empty());
    deliver(layers.link, {0x42});
    EXPECT_EQ(layers.session->takeCodes(), std::vector<int>{1});
    EXPECT_TRUE(layers.log.contains("Buffer full or corrupt, flushed."));
    // More than fits behind what is held is taken in turn, never written past the end.
    deliver(layers.link, concat({repeat(0x42, 1500), frameOf(strayGic), repeat(0x42, 1700)}));
    // The frame ends at byte 1517, within the limit, so it is handled and gives 7. The 1700 bytes
    // after it pass the limit once and give the single 1.
    EXPECT_EQ(layers.session->takeCodes(), (std::vector<int>{7, 1}));
}

TEST(LinkLayer, BootChecksumModeIsDetectedOnTheFirstBootFrame)
{
    WiredLayers layers;
    layers.link->setBootParameters(1, LinkLayer::BOOT_CRC_DETECT);
    const Bytes bootAnswer = {0x2D, 0x03, 0x01, 0x41, 0x00, 0x00};
    deliver(layers.link, frameOf(bootAnswer, true));
    EXPECT_EQ(layers.link->getBootCrcMode(), LinkLayer::BOOT_CRC_BIG_ENDIAN);
    EXPECT_TRUE(layers.log.contains("mBootCrc detected [2]."));
    // Accepted: the boot packet reached the transaction layer (6: nothing waits for it).
    EXPECT_EQ(layers.session->takeCodes(), std::vector<int>{6});
    // The order found is kept: the same packet with its checksum the other way round now fails
    // with code 3 and is not detected afresh.
    deliver(layers.link, frameOf(bootAnswer, false));
    EXPECT_EQ(layers.session->takeCodes(), std::vector<int>{3});
}

TEST(LinkLayer, GicPacketsAreNotSentBeforeTheLinkIsUp)
{
    WiredLayers layers;
    YarvPacketPool* pool = layers.transaction->getItsYarvPacketPool();
    const uint16_t word = 1;
    // The link takes over the packet even when it does not send it, so the free count below is 18
    // again without any release here.
    layers.link->transmitIfAllowed(pool->allocateGic(2, 3, 0, 1, 0, false, 1, &word));
    EXPECT_EQ(layers.transport.count(), 0u);
    EXPECT_EQ(pool->countFree(), 18);
    // Rescue mode opens the way for GIC packets although the link was never started.
    layers.link->setRescueMode(true);
    layers.link->transmitIfAllowed(pool->allocateGic(2, 3, 0, 1, 0, false, 1, &word));
    EXPECT_EQ(layers.transport.count(), 1u);
    // Padded to its size class (10 bytes) with what the fresh buffer held.
    EXPECT_EQ(packetOf(layers.transport.frame(0)),
              (Bytes{0x33, 0x02, 0x03, 0x01, 0x00, 0x02, 0x01, 0x00, 0x00, 0x00}));
}

TEST(LinkLayer, StartUpGivesUpAfterTheRetryLimitAndTellsTheLayersAbove)
{
    WiredLayers layers(3, 30);
    layers.start();
    layers.transaction->setMode(1);
    ASSERT_TRUE(layers.log.waitFor("LinkLayerEth is in DisconnectLink state."));
    // The session hears of the loss on another thread, perhaps after the log line, so this is
    // waited for before the final counts are read.
    ASSERT_TRUE(layers.session->monitor.waitFor([&] { return layers.session->linkDowns == 1; }));
    // The first request and three repeats, each a full-duplex request.
    EXPECT_EQ(layers.transport.count(), 4u);
    for (size_t i = 0; i < layers.transport.count(); ++i)
    {
        EXPECT_EQ(packetOf(layers.transport.frame(i)), (Bytes{0x00, 0x87}));
    }
    EXPECT_EQ(layers.session->disconnecting, 1);
}

TEST(LinkLayer, AConnectedLinkKeepsAliveAndIsLostWhenTheToolFallsSilent)
{
    // Periods long enough for a loaded machine to answer each keep-alive in time.
    WiredLayers layers(5, 60);
    layers.start();
    layers.transaction->setMode(1);
    ASSERT_TRUE(layers.transport.waitForCount(1));
    deliver(layers.link, frameOf({0x00, 0x87}));
    // Connected once keep-alives go out in place of full-duplex requests.
    ASSERT_TRUE(layers.transport.monitor.waitFor(
        [&]
        {
            return !layers.transport.frames.empty() &&
                   packetOf(layers.transport.frames.back()) == Bytes{0x00, 0x78};
        }));
    deliver(layers.link, frameOf({0x00, 0x78}));
    // Every keep-alive answered keeps the link up.
    for (int i = 0; i < 6; ++i)
    {
        // Taking the count before the wait fixes the index of the next frame, even if more frames
        // follow it.
        const size_t sent = layers.transport.count();
        ASSERT_TRUE(layers.transport.waitForCount(sent + 1));
        EXPECT_EQ(packetOf(layers.transport.frame(sent)), (Bytes{0x00, 0x78}));
        deliver(layers.link, frameOf({0x00, 0x78}));
    }
    EXPECT_TRUE(layers.link->isConnected());
    // Then silence: six keep-alives without a frame and the link is gone.
    ASSERT_TRUE(layers.log.waitFor("LinkLayerEth is in DisconnectLink state."));
    EXPECT_FALSE(layers.link->isConnected());
}
