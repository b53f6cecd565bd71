/*
 * Builds the 21-byte accessory block from a RemovableAccessory, compares it with bytes written by
 * hand, and extracts it back into a second object. Multi-byte numbers stand in the block as scaled
 * integers, high byte first, so the tests also pin down rounding, truncation and the limits of the
 * fields. Both calls get a bare pointer without a length, so the caller has to provide the 21
 * bytes.
 */
#include "BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "FrameTestTools.h"
#include "RemovableAccessory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace frametest;

namespace accessorypartialtest
{
// 12.34 and 300.7 are values the block cannot hold exactly, which lets the round trip show what is
// lost.
RemovableAccessory sampleAccessory()
{
    RemovableAccessory a;
    a.setRCalibrationValueCoeff(1.0);
    a.setRTorqueCurrentFactorCoeff(-0.5);
    a.setRGearRatio(1.0);
    a.setREfficiencyCoeff(0.85);
    a.setRMaxInputTorque(12.34);
    a.setBInverter(true);
    a.setUiReindexMaxTorque(80);
    a.setRReindexMaxSpeed(300.7);
    a.setTRotationDirection(-1);
    a.setBIsTubeNutAccessory(true);
    return a;
}
} // namespace accessorypartialtest

using namespace accessorypartialtest;

TEST(RemovableAccessoryPartialFrame, BlockOfTwentyOneBytes)
{
    BTPartialFrameRemovableAcccessoryParamNumDataV32 partial;
    // One guard byte stands on either side of the 21: building at offset 1 leaves out[0] and
    // out[22] at 0xEE unless the builder strays out of its block.
    Bytes out(23, 0xEE);
    ASSERT_TRUE(partial.buildRemovableAccessoryParamNumData(out.data() + 1, sampleAccessory()));
    EXPECT_EQ(out, (Bytes{0xEE,                   // not written
                          0x00, 0x01, 0x00, 0x00, // 1.0 x 65536
                          0xFF, 0xFF, 0x80, 0x00, // -0.5 x 65536 = -32768
                          0x00, 0x00, 0x27, 0x10, // 1.0 x 10000
                          0x21, 0x34,             // 0.85 x 10000 = 8500
                          0x00, 0x7B,             // 12.34 N.m x 10 = 123
                          0x01, 0x50,             // inverter, reindex torque 80
                          0x2C,                   // 300 rpm, low 8 bits
                          0xFF, 0x01,             // direction -1, tube nut
                          0xEE}));

    RemovableAccessory back;
    // The id and the description are not part of the block, so extraction has to leave them as set
    // here.
    back.setUiID(7);
    back.setSDescription("kept");
    EXPECT_EQ(partial.extractRemovableAccessoryParamNumData(back, out.data() + 1), 0);
    EXPECT_EQ(back.getRCalibrationValueCoeff(), 1.0);
    EXPECT_EQ(back.getRTorqueCurrentFactorCoeff(), -0.5);
    EXPECT_EQ(back.getRGearRatio(), 1.0);
    EXPECT_EQ(back.getREfficiencyCoeff(), 0.85);
    EXPECT_NEAR(back.getRMaxInputTorque(), 12.3, 1e-12);
    EXPECT_TRUE(back.getBInverter());
    EXPECT_EQ(back.getUiReindexMaxTorque(), 80);
    // The speed is cut to 300 = 0x12C and its low byte 0x2C is stored, so 44 comes back.
    EXPECT_EQ(back.getRReindexMaxSpeed(), 44.0);
    EXPECT_EQ(back.getTRotationDirection(), -1);
    EXPECT_TRUE(back.getBIsTubeNutAccessory());
    EXPECT_EQ(back.getUiID(), 7u);
    EXPECT_EQ(back.getSDescription(), "kept");
}

TEST(RemovableAccessoryPartialFrame, RoundingAndValuesTheFieldsCannotCarry)
{
    BTPartialFrameRemovableAcccessoryParamNumDataV32 partial;
    RemovableAccessory a = sampleAccessory();
    a.setRCalibrationValueCoeff(0.5 / 65536); // half a step rounds up
    a.setREfficiencyCoeff(4.0);               // beyond 3.2767: held to 0x7FFF
    a.setRMaxInputTorque(-5000.0);            // beyond -3276.8: held to 0x8000
    a.setRGearRatio(1e9);                     // beyond the 32-bit range: held to 0x7FFFFFFF
    Bytes out(21, 0);
    ASSERT_TRUE(partial.buildRemovableAccessoryParamNumData(out.data(), a));
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(Bytes(out.begin() + 8, out.begin() + 12), (Bytes{0x7F, 0xFF, 0xFF, 0xFF}));
    // Efficiency and torque are adjacent 16-bit fields. 4.0 x 10000 = 40000 would wrap to a
    // negative number if it were not held at the limit.
    EXPECT_EQ(Bytes(out.begin() + 12, out.begin() + 16), (Bytes{0x7F, 0xFF, 0x80, 0x00}));

    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()})
    {
        RemovableAccessory b = sampleAccessory();
        b.setRGearRatio(bad);
        Bytes untouched(21, 0xEE);
        LogCapture log;
        EXPECT_FALSE(partial.buildRemovableAccessoryParamNumData(untouched.data(), b));
        // The gear ratio is the third field, at offset 8, yet the bytes before it are untouched
        // too: a refused accessory leaves no half-written block.
        EXPECT_EQ(untouched, Bytes(21, 0xEE));
        EXPECT_TRUE(log.has("ERROR", "BTPartialFrameRemovableAcccessoryParamNumDataV32",
                            "buildRemovableAccessoryParamNumData", "Accessory value is not a finite value"));
    }
}

TEST(RemovableAccessoryPartialFrame, BuildThenExtractWithinEachFieldsStep)
{
    BTPartialFrameRemovableAcccessoryParamNumDataV32 partial;
    RemovableAccessory a;
    a.setRCalibrationValueCoeff(1.23456);
    a.setRTorqueCurrentFactorCoeff(0.98765);
    a.setRGearRatio(3.14159);
    a.setREfficiencyCoeff(0.91234);
    // 250.06 x 10 = 2500.6 rounds to 2501 and returns as 250.1, which is 0.04 off and inside the
    // half step of 0.05.
    a.setRMaxInputTorque(250.06);
    a.setUiReindexMaxTorque(200);
    a.setRReindexMaxSpeed(120.9);
    a.setTRotationDirection(4);
    Bytes out(21, 0);
    ASSERT_TRUE(partial.buildRemovableAccessoryParamNumData(out.data(), a));
    RemovableAccessory back;
    partial.extractRemovableAccessoryParamNumData(back, out.data());
    EXPECT_NEAR(back.getRCalibrationValueCoeff(), a.getRCalibrationValueCoeff(), 0.5 / 65536);
    EXPECT_NEAR(back.getRTorqueCurrentFactorCoeff(), a.getRTorqueCurrentFactorCoeff(), 0.5 / 65536);
    EXPECT_NEAR(back.getRGearRatio(), a.getRGearRatio(), 0.5 / 10000);
    EXPECT_NEAR(back.getREfficiencyCoeff(), a.getREfficiencyCoeff(), 0.5 / 10000);
    EXPECT_NEAR(back.getRMaxInputTorque(), a.getRMaxInputTorque(), 0.5 / 10);
    EXPECT_EQ(back.getUiReindexMaxTorque(), 200);
    // Speed is truncated, not rounded, so 120.9 gives exactly 120 and the half-step tolerance does
    // not apply.
    EXPECT_EQ(back.getRReindexMaxSpeed(), 120.0);
    EXPECT_EQ(back.getTRotationDirection(), 4);
    EXPECT_FALSE(back.getBInverter());
    EXPECT_FALSE(back.getBIsTubeNutAccessory());
}
