#include "FrameCodec.h"
#include "WiredLayers.h"

#include <gtest/gtest.h>

using namespace YarvStackImplementationPkg;
using namespace yarvtest;

namespace
{

// A boot answer whose checksum matches neither byte order.
Bytes damaged(const Bytes& packet)
{
    Bytes frame = frameOf(packet);
    frame[frame.size() - 4] ^= 0x5A;
    return frame;
}

} // namespace

// The transfers send their boot options with mode 0 (detect). A damaged first boot
// frame must not switch checking off for the rest of the transfer.
TEST(BootChecksumDetection, AFrameMatchingNeitherOrderIsRefusedAndDetectionGoesOn)
{
    WiredLayers layers;
    layers.link->setBootParameters(1, LinkLayer::BOOT_CRC_DETECT);
    const Bytes bootAnswer = {0x2D, 0x03, 0x01, 0x41, 0x00, 0x00};

    deliver(layers.link, damaged(bootAnswer));
    EXPECT_EQ(layers.session->takeCodes(), std::vector<int>{3});
    EXPECT_EQ(layers.link->getBootCrcMode(), LinkLayer::BOOT_CRC_DETECT);
    EXPECT_FALSE(layers.log.contains("mBootCrc detected"));

    // The next sound frame decides the order; it is taken (6: nothing waits for it).
    deliver(layers.link, frameOf(bootAnswer, false));
    EXPECT_EQ(layers.session->takeCodes(), std::vector<int>{6});
    EXPECT_EQ(layers.link->getBootCrcMode(), LinkLayer::BOOT_CRC_LITTLE_ENDIAN);
    EXPECT_TRUE(layers.log.contains("mBootCrc detected [3]."));

    // Checking stays on: a damaged frame later is refused again.
    deliver(layers.link, damaged(bootAnswer));
    EXPECT_EQ(layers.session->takeCodes(), std::vector<int>{3});
    EXPECT_EQ(layers.link->getBootCrcMode(), LinkLayer::BOOT_CRC_LITTLE_ENDIAN);
}
