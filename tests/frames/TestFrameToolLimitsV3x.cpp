/*
 * Checks the small frames for tool type, torque limits, accelerations, filter frequency and
 * tightening counters, with the older and newer versions side by side. Older versions carry fewer
 * values: on reading, the values they lack come back as zero or false. A build replaces the
 * buffer's content, and a refused build leaves it empty. A wrong size returns 8 and resets the
 * outputs, so the tests fill outputs with other values first. Byte order is not uniform: type
 * words and counters have the high byte first, while torques, accelerations and frequencies have
 * the low byte first.
 */
#include "BTFrameTighteningCounterV32.h"
#include "BTFrameTighteningCounterV40.h"
#include "BTFrameToolMaxAccelerationV32.h"
#include "BTFrameToolMaxAccelerationV40.h"
#include "BTFrameToolMaxTorqueV32.h"
#include "BTFrameToolMaxTorqueV40.h"
#include "BTFrameToolMinTorqueV40.h"
#include "BTFrameToolTypeV32.h"
#include "BTFrameToolTypeV40.h"
#include "BTFrameToolTypeV46.h"
#include "BTFrameTorqueFilterFrequencyV32.h"
#include "BTFrameTorqueFilterFrequencyV40.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace frametest;

namespace toollimitsv3xtest
{
// Starts with values that the tests do not expect back, so that an output which extract failed to
// write is noticed.
struct ToolTypeRead
{
    int family = 99;
    int type = 99;
    bool same = true;
    bool pulse = true;
    bool sound = true;
    bool display = true;
};

int readType(BTFrameToolType& frame, const Bytes& block, ToolTypeRead& r)
{
    return frame.extract(binaryOf(block), r.family, r.type, r.same, r.pulse, r.sound, r.display);
}

Bytes buildType(BTFrameToolType& frame, int family, int type, bool same, bool pulse, bool sound, bool display,
                bool expectBuilt = true)
{
    // Two marker bytes that must be gone afterwards, whether the build succeeds or is refused.
    RhpBinary out = binaryOf({0xEE, 0xEE});
    EXPECT_EQ(frame.build(out, family, type, same, pulse, sound, display), expectBuilt);
    return bytesOf(out);
}

// The -9 marks a torque that was not written. pulse is set by the test before an extraction,
// because it tells V40 how to read the block.
struct Torques
{
    bool pulse = false;
    double max = -9, maxLow = -9, cont = -9, contLow = -9;
};
} // namespace toollimitsv3xtest

using namespace toollimitsv3xtest;

// Byte 1 is 0x40 plus the family. The last two bytes form one word: the type shifted left by six,
// then 8 for sound, 4 for display, 2 for pulse and 1 for same. Type 3 with pulse and sound gives
// 0xC0 + 8 + 2 = 0xCA.
TEST(FramesOldToolType, WordsOfEveryVersion)
{
    BTFrameToolTypeV32 v32;
    BTFrameToolTypeV40 v40;
    BTFrameToolTypeV46 v46;
    for (BTFrameToolType* f : std::initializer_list<BTFrameToolType*>{&v32, &v40, &v46})
        EXPECT_EQ(buildType(*f, 4, 1, true, false, false, false), (Bytes{0x80, 0x44, 0x00, 0x41}));
    EXPECT_EQ(buildType(v46, 5, 3, false, true, true, false), (Bytes{0x80, 0x45, 0x00, 0xCA}));
    EXPECT_EQ(buildType(v46, 5, 3, false, false, false, true), (Bytes{0x80, 0x45, 0x00, 0xC4}));
    // V40 has no sound flag and drops it without refusing, so 0xCA becomes 0xC2.
    EXPECT_EQ(buildType(v40, 5, 3, false, true, true, false), (Bytes{0x80, 0x45, 0x00, 0xC2}));
    // The largest values: 63 shifted left by six is 0xFC0, and the four flags make it 0xFCF.
    EXPECT_EQ(buildType(v46, 63, 63, true, true, true, true), (Bytes{0x80, 0x7F, 0x0F, 0xCF}));
    LogCapture log;
    // Here the flag that cannot be carried leads to a refusal, while V40 above simply leaves sound
    // out.
    EXPECT_EQ(buildType(v32, 5, 3, false, true, true, false, false), Bytes{}) << "V32 carries no pulse tool";
    EXPECT_TRUE(log.has("ERROR", "BTFrameToolTypeV32", "build", "Parameters values are not correct"));
}

TEST(FramesOldToolType, ExtractReadsTheFlagsItsVersionCarries)
{
    BTFrameToolTypeV32 v32;
    BTFrameToolTypeV40 v40;
    BTFrameToolTypeV46 v46;
    ToolTypeRead r;
    ASSERT_EQ(readType(v40, {0x80, 0x44, 0x00, 0x43}, r), 0);
    EXPECT_EQ(r.family, 4);
    EXPECT_EQ(r.type, 1);
    EXPECT_TRUE(r.same);
    EXPECT_TRUE(r.pulse);
    EXPECT_FALSE(r.sound);
    EXPECT_FALSE(r.display);
    // r still holds pulse = true from the read before, so the false below was written by V32,
    // which ignores that bit.
    ASSERT_EQ(readType(v32, {0x80, 0x44, 0x00, 0x43}, r), 0);
    EXPECT_FALSE(r.pulse);
    ASSERT_EQ(readType(v46, {0x80, 0x45, 0x00, 0xCA}, r), 0);
    EXPECT_EQ(r.family, 5);
    EXPECT_EQ(r.type, 3);
    EXPECT_FALSE(r.same);
    EXPECT_TRUE(r.pulse);
    EXPECT_TRUE(r.sound);
    EXPECT_FALSE(r.display);
    ASSERT_EQ(readType(v46, {0x80, 0x45, 0x00, 0xC4}, r), 0);
    EXPECT_TRUE(r.display);
    EXPECT_FALSE(r.sound);

    // Whatever V46 builds it reads back.
    for (int flags = 0; flags < 16; ++flags)
    {
        // The bits of the loop counter only enumerate the 16 combinations. They are not the bits
        // of the block, where sound is 8 and display is 4. Type 40 shifted left by six is 0xA00,
        // so this also covers a type that reaches into byte 2.
        const Bytes block = buildType(v46, 6, 40, flags & 1, flags & 2, flags & 4, flags & 8);
        ASSERT_EQ(readType(v46, block, r), 0);
        EXPECT_EQ(r.family, 6);
        EXPECT_EQ(r.type, 40);
        EXPECT_EQ(r.same, bool(flags & 1));
        EXPECT_EQ(r.pulse, bool(flags & 2));
        EXPECT_EQ(r.sound, bool(flags & 4));
        EXPECT_EQ(r.display, bool(flags & 8));
    }
}

// Six bits hold 0 to 63. Family and type are each tried just above that and at -1, and each
// refusal has to empty the buffer.
TEST(FramesOldToolType, FamiliesAndTypesBeyondSixBitsAreRefused)
{
    BTFrameToolTypeV32 v32;
    BTFrameToolTypeV40 v40;
    BTFrameToolTypeV46 v46;
    for (BTFrameToolType* f : std::initializer_list<BTFrameToolType*>{&v32, &v40, &v46})
    {
        LogCapture log;
        EXPECT_EQ(buildType(*f, 64, 1, true, false, false, false, false), Bytes{});
        EXPECT_EQ(buildType(*f, 4, 64, true, false, false, false, false), Bytes{});
        EXPECT_EQ(buildType(*f, -1, 1, true, false, false, false, false), Bytes{});
        EXPECT_EQ(buildType(*f, 4, -1, true, false, false, false, false), Bytes{});
        EXPECT_NE(log.text().find("Parameters values are not correct"), std::string::npos);
    }
}

TEST(FramesOldToolType, WrongSizesGiveFamilyZeroTypeMinusOne)
{
    BTFrameToolTypeV32 v32;
    BTFrameToolTypeV40 v40;
    BTFrameToolTypeV46 v46;
    const char* names[] = {"BTFrameToolTypeV32", "BTFrameToolTypeV40", "BTFrameToolTypeV46"};
    // Runs in step with the loop over the frames to pick the matching name, so both lists must
    // keep the same order.
    int i = 0;
    for (BTFrameToolType* f : std::initializer_list<BTFrameToolType*>{&v32, &v40, &v46})
    {
        for (const Bytes& block : {Bytes{}, Bytes{0x80, 0x44, 0x00}, Bytes{0x80, 0x44, 0x00, 0x4F, 0x00}})
        {
            ToolTypeRead r;
            LogCapture log;
            EXPECT_EQ(readType(*f, block, r), 8);
            EXPECT_EQ(r.family, 0);
            // A type of -1 cannot come from a valid block, whose six bits give 0 to 63.
            EXPECT_EQ(r.type, -1);
            EXPECT_FALSE(r.same || r.pulse || r.sound || r.display);
            EXPECT_TRUE(log.has("ERROR", names[i], "extract",
                                "Data size is not the expected one, aBuffer.getSize()=" +
                                    std::to_string(block.size())));
        }
        ++i;
    }
}

TEST(FramesOldTorque, CountsOfATenthLittleEndian)
{
    BTFrameToolMaxTorqueV32 v32;
    BTFrameToolMaxTorqueV40 v40;
    BTFrameToolMinTorqueV40 min;
    RhpBinary out = binaryOf({0xEE});
    // Torques are rounded to the nearest tenth: 12.34 becomes 123 (0x7B) and 5.06 becomes 51
    // (0x33). The negative continuous torques would be refused if V32 checked them.
    ASSERT_TRUE(v32.build(out, false, 12.34, 5.06, -1.0, -1.0))
        << "V32 does not look at the continuous torques";
    EXPECT_EQ(bytesOf(out), (Bytes{0x7B, 0x00, 0x33, 0x00}));
    Torques t;
    ASSERT_EQ(v32.extract(out, t.pulse, t.max, t.maxLow, t.cont, t.contLow), 0);
    EXPECT_NEAR(t.max, 12.3, 1e-9);
    EXPECT_NEAR(t.maxLow, 5.1, 1e-9);
    EXPECT_EQ(t.cont, 0.0);
    EXPECT_EQ(t.contLow, 0.0);

    // For a pulse tool the continuous pair comes first: 40 is 400 (0x0190), sent as 90 01, and 35
    // is 350 (0x015E). The maximum pair follows in bytes 4 to 7.
    ASSERT_TRUE(v40.build(out, true, 100, 90, 40, 35));
    EXPECT_EQ(bytesOf(out), (Bytes{0x90, 0x01, 0x5E, 0x01, 0xE8, 0x03, 0x84, 0x03}));
    t = Torques();
    // The block does not say which layout it has. With pulse left false, the continuous torques
    // would be read as the maximum ones.
    t.pulse = true;
    ASSERT_EQ(v40.extract(out, t.pulse, t.max, t.maxLow, t.cont, t.contLow), 0);
    EXPECT_NEAR(t.cont, 40, 1e-9);
    EXPECT_NEAR(t.contLow, 35, 1e-9);
    EXPECT_NEAR(t.max, 100, 1e-9);
    EXPECT_NEAR(t.maxLow, 90, 1e-9);

    // For other tools the maximum pair moves to the front and zeros follow, so the same offsets
    // mean different torques depending on the pulse flag.
    ASSERT_TRUE(v40.build(out, false, 100, 90, 40, 35));
    EXPECT_EQ(bytesOf(out), (Bytes{0xE8, 0x03, 0x84, 0x03, 0x00, 0x00, 0x00, 0x00}));
    t = Torques();
    ASSERT_EQ(v40.extract(binaryOf({0xE8, 0x03, 0x84, 0x03, 0x11, 0x22, 0x33, 0x44}), t.pulse, t.max,
                          t.maxLow, t.cont, t.contLow),
              0);
    EXPECT_NEAR(t.max, 100, 1e-9);
    EXPECT_NEAR(t.maxLow, 90, 1e-9);
    EXPECT_EQ(t.cont, 0.0) << "bytes 4 to 7 are ignored for a tool that is not a pulse tool";
    EXPECT_EQ(t.contLow, 0.0);

    // 0.05 is half a count and rounds up to 1, while 0.04 rounds down to 0.
    ASSERT_TRUE(min.build(out, 0.05, 0.04));
    EXPECT_EQ(bytesOf(out), (Bytes{0x01, 0x00, 0x00, 0x00}));
    // The top of the range: 6553.54 is 65535.4 counts and still rounds to 65535, the most that 16
    // bits hold.
    ASSERT_TRUE(min.build(out, 6553.5, 6553.54));
    EXPECT_EQ(bytesOf(out), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    double rMin = -1, rMinLow = -1;
    ASSERT_EQ(min.extract(binaryOf({0x0A, 0x00, 0x05, 0x00}), rMin, rMinLow), 0);
    EXPECT_NEAR(rMin, 1.0, 1e-9);
    EXPECT_NEAR(rMinLow, 0.5, 1e-9);
}

TEST(FramesOldTorque, TorquesTheToolCannotHoldAreRefused)
{
    BTFrameToolMaxTorqueV32 v32;
    BTFrameToolMaxTorqueV40 v40;
    BTFrameToolMinTorqueV40 min;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 6553.55 is the first value tried above the range: its 65535.5 counts would round to 65536.
    // NaN needs care in a range check, because every ordered comparison with it is false.
    for (double bad : {-0.1, nan, 6553.55, 6553.6, 10000.0})
    {
        SCOPED_TRACE(bad);
        RhpBinary out = binaryOf({0xEE});
        LogCapture log;
        EXPECT_FALSE(v32.build(out, false, bad, 1.0, 0, 0));
        EXPECT_FALSE(v32.build(out, false, 1.0, bad, 0, 0));
        // Puts the bad value in each of the four places in turn. V40 refuses it even in a
        // continuous torque of a tool that is not a pulse tool, where that torque would not be
        // sent; V32 ignores those two.
        for (int i = 0; i < 4; ++i)
        {
            double t[4] = {1.0, 1.0, 1.0, 1.0};
            t[i] = bad;
            EXPECT_FALSE(v40.build(out, false, t[0], t[1], t[2], t[3]));
            EXPECT_FALSE(v40.build(out, true, t[0], t[1], t[2], t[3]));
        }
        EXPECT_FALSE(min.build(out, bad, 1.0));
        EXPECT_FALSE(min.build(out, 1.0, bad));
        EXPECT_EQ(bytesOf(out), Bytes{});
        EXPECT_TRUE(
            log.has("ERROR", "BTFrameToolMaxTorqueV32", "build", "Parameters values are not correct"));
        EXPECT_TRUE(
            log.has("ERROR", "BTFrameToolMaxTorqueV40", "build", "Parameters values are not correct"));
        EXPECT_TRUE(
            log.has("ERROR", "BTFrameToolMinTorqueV40", "build", "Parameters values are not correct"));
    }
}

TEST(FramesOldTorque, WrongSizesZeroEveryTorque)
{
    BTFrameToolMaxTorqueV32 v32;
    BTFrameToolMaxTorqueV40 v40;
    BTFrameToolMinTorqueV40 min;
    // Leaves out 4 and 8, which are the right sizes for some of these frames.
    for (unsigned int size : {0u, 3u, 5u, 7u, 9u})
    {
        SCOPED_TRACE(size);
        const RhpBinary block = binaryOf(Bytes(size, 0x11));
        const std::string message =
            "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size);
        LogCapture log;
        Torques t;
        t.pulse = true;
        EXPECT_EQ(v32.extract(block, t.pulse, t.max, t.maxLow, t.cont, t.contLow), 8);
        EXPECT_TRUE(t.max == 0 && t.maxLow == 0 && t.cont == 0 && t.contLow == 0);
        t = Torques();
        EXPECT_EQ(v40.extract(block, t.pulse, t.max, t.maxLow, t.cont, t.contLow), 8);
        EXPECT_TRUE(t.max == 0 && t.maxLow == 0 && t.cont == 0 && t.contLow == 0);
        double a = 7, b = 7;
        EXPECT_EQ(min.extract(block, a, b), 8);
        EXPECT_TRUE(a == 0 && b == 0);
        EXPECT_TRUE(log.has("ERROR", "BTFrameToolMaxTorqueV32", "extract", message));
        EXPECT_TRUE(log.has("ERROR", "BTFrameToolMaxTorqueV40", "extract", message));
        EXPECT_TRUE(log.has("ERROR", "BTFrameToolMinTorqueV40", "extract", message));
    }
    Torques t;
    // A V32 block of four bytes is not accepted as a short V40 block, although V40 starts with the
    // same pair for tools without pulse.
    EXPECT_EQ(v40.extract(binaryOf({0x7B, 0x00, 0x33, 0x00}), t.pulse, t.max, t.maxLow, t.cont, t.contLow),
              8);
}

TEST(FramesOldAcceleration, BlocksAndRoundTrips)
{
    BTFrameToolMaxAccelerationV32 v32;
    BTFrameToolMaxAccelerationV40 v40;
    RhpBinary out = binaryOf({0xEE});
    // 1000 is 0x03E8 and is sent as E8 03. 65535 is the largest value that fits.
    ASSERT_TRUE(v40.build(out, 1000, 800, 65535, 5));
    EXPECT_EQ(bytesOf(out), (Bytes{0xE8, 0x03, 0x20, 0x03, 0xFF, 0xFF, 0x05, 0x00}));
    int a = -1, b = -1, c = -1, d = -1;
    ASSERT_EQ(v40.extract(out, a, b, c, d), 0);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{1000, 800, 65535, 5}));

    ASSERT_TRUE(v32.build(out, 1000, 800, 70000, 5)) << "V32 does not carry the pulse accelerations";
    EXPECT_EQ(bytesOf(out), (Bytes{0xE8, 0x03, 0x20, 0x03}));
    // c and d still hold 65535 and 5 from the V40 read, so the zeros below show that V32 writes
    // them.
    ASSERT_EQ(v32.extract(out, a, b, c, d), 0);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{1000, 800, 0, 0}));
}

// 65536 is the first value beyond 16 bits. V32 checks the two values it carries, although it let
// 70000 pass in one that it does not.
TEST(FramesOldAcceleration, ValuesBeyondSixteenBitsAreRefused)
{
    BTFrameToolMaxAccelerationV32 v32;
    BTFrameToolMaxAccelerationV40 v40;
    RhpBinary out = binaryOf({0xEE});
    LogCapture log;
    EXPECT_FALSE(v40.build(out, 1000, 800, 70000, 5));
    EXPECT_FALSE(v40.build(out, 1000, 800, 5, 65536));
    EXPECT_FALSE(v40.build(out, -1, 800, 5, 5));
    EXPECT_FALSE(v32.build(out, 1000, 65536, 0, 0));
    EXPECT_EQ(bytesOf(out), Bytes{});
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameToolMaxAccelerationV40", "build", "Parameters values are not correct"));
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameToolMaxAccelerationV32", "build", "Parameters values are not correct"));
}

TEST(FramesOldFilterAndCounter, BlocksOfBothVersions)
{
    BTFrameTorqueFilterFrequencyV32 f32;
    BTFrameTorqueFilterFrequencyV40 f40;
    RhpBinary out = binaryOf({0xEE});
    // 500 is 0x01F4. V32 sends that alone, and the 200 is dropped without a refusal.
    ASSERT_TRUE(f32.build(out, 500, 200));
    EXPECT_EQ(bytesOf(out), (Bytes{0xF4, 0x01}));
    int a = -1, b = -1;
    ASSERT_EQ(f32.extract(out, a, b), 0);
    EXPECT_EQ(a, 500);
    EXPECT_EQ(b, 0);
    ASSERT_TRUE(f40.build(out, 500, 200));
    EXPECT_EQ(bytesOf(out), (Bytes{0xF4, 0x01, 0xC8, 0x00}));
    ASSERT_EQ(f40.extract(out, a, b), 0);
    EXPECT_EQ(a, 500);
    EXPECT_EQ(b, 200);

    BTFrameTighteningCounterV32 c32;
    BTFrameTighteningCounterV40 c40;
    // The counters are four bytes each with the high byte first: 0x000186A0 is 100000 and 0x2A is
    // 42.
    ASSERT_EQ(c40.extract(binaryOf({0x00, 0x01, 0x86, 0xA0, 0x00, 0x00, 0x00, 0x2A}), a, b), 0);
    EXPECT_EQ(a, 100000);
    EXPECT_EQ(b, 42);
    // b holds 42 from the read before, so the 0 below was written by V32, which has one counter.
    ASSERT_EQ(c32.extract(binaryOf({0x00, 0x01, 0x86, 0xA0}), a, b), 0);
    EXPECT_EQ(a, 100000);
    EXPECT_EQ(b, 0);
}

TEST(FramesOldFilterAndCounter, WrongSizesZeroTheOutputs)
{
    BTFrameToolMaxAccelerationV32 a32;
    BTFrameToolMaxAccelerationV40 a40;
    BTFrameTorqueFilterFrequencyV32 f32;
    BTFrameTorqueFilterFrequencyV40 f40;
    BTFrameTighteningCounterV32 c32;
    BTFrameTighteningCounterV40 c40;
    // One row per frame. The lambdas hide the different numbers of outputs behind an array, and
    // they hold the frames by reference, so the frames have to outlive the table.
    struct SizeCase
    {
        const char* source;
        unsigned int good;
        std::function<int(const RhpBinary&, int*)> extract;
        int outputs;
    };
    const SizeCase cases[] = {
        {"BTFrameToolMaxAccelerationV32", 4,
         [&](const RhpBinary& b, int* o) { return a32.extract(b, o[0], o[1], o[2], o[3]); }, 4},
        {"BTFrameToolMaxAccelerationV40", 8,
         [&](const RhpBinary& b, int* o) { return a40.extract(b, o[0], o[1], o[2], o[3]); }, 4},
        {"BTFrameTorqueFilterFrequencyV32", 2,
         [&](const RhpBinary& b, int* o) { return f32.extract(b, o[0], o[1]); }, 2},
        {"BTFrameTorqueFilterFrequencyV40", 4,
         [&](const RhpBinary& b, int* o) { return f40.extract(b, o[0], o[1]); }, 2},
        {"BTFrameTighteningCounterV32", 4,
         [&](const RhpBinary& b, int* o) { return c32.extract(b, o[0], o[1]); }, 2},
        {"BTFrameTighteningCounterV40", 8,
         [&](const RhpBinary& b, int* o) { return c40.extract(b, o[0], o[1]); }, 2},
    };
    for (const SizeCase& c : cases)
    {
        // good is unsigned and at least 2 in the table, so good - 1 does not wrap.
        for (unsigned int size : {0u, c.good - 1, c.good + 1})
        {
            SCOPED_TRACE(std::string(c.source) + " " + std::to_string(size));
            // Filled with 9 so that a zero must come from extract. Frames with two outputs are
            // handed only the first two places, hence the loop up to outputs.
            int o[4] = {9, 9, 9, 9};
            LogCapture log;
            EXPECT_EQ(c.extract(binaryOf(Bytes(size, 0x12)), o), 8);
            for (int i = 0; i < c.outputs; ++i)
                EXPECT_EQ(o[i], 0);
            EXPECT_TRUE(
                log.has("ERROR", c.source, "extract",
                        "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size)));
        }
    }
}
