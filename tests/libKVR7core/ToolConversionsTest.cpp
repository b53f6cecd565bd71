/*
 * Checks how ToolParameters converts between tool units and physical units, and how it limits
 * torque, speed, acceleration and turns. Most tests start from plainTool, which gives a reset tool
 * with unit ratios, so that each expected number follows from one scale factor and whatever
 * accessory the test adds. The family number picks the scales: 4 for battery tools, 3 for cabled
 * ones. Failure paths are checked by their return value and mostly by the text they print, so
 * stdout is captured before the call and read after it.
 */
#include "RemovableAccessoryForBT.h"
#include "ToolParameters.h"
#include "ToolRecordTest.h"

namespace
{
// Every gear ratio 1 and a calibration value of 10 N.m.
ToolParameters plainTool(int family)
{
    ToolParameters t;
    // The reset has to come first: a newly constructed tool has gear ratios of 0, and the
    // conversions would then return 0.
    t.reset();
    t.getItsToolCharacteristics()->setTToolFamily(family);
    t.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(10);
    return t;
}
} // namespace

TEST(ToolConversions, BatteryAndCabledScalesBothWays)
{
    // One row per family. The tpm results carry their input in the field name (torque10 is for 10
    // N.m, time05 for 0.5 s), while the itm results carry the raw input in their remark.
    struct Case
    {
        int family;
        double tpmTorque10;
        std::uint32_t angle360;
        std::int32_t speed1000;
        std::uint32_t current1;
        std::int32_t time05;
        std::int32_t calibration;
        double itmTorque;  // raw 1536
        double itmAngle;   // raw 4096
        double itmSpeed;   // raw 273
        double itmCurrent; // raw 100
        double itmTime;    // raw 200
    };
    // Integer results are rounded to nearest: 1 A on a battery tool is 10.905 and gives 11, on a
    // cabled tool 364.08 and gives 364. Because of that loss a cabled speed does not come back
    // whole: 1000 becomes 273, and 273 becomes 999.756.
    const Case cases[] = {
        // battery: 1536 per calibration value, 4096 per turn, speed 1:1, 10.905 per A, 100 per s, 65536 per
        // N.m
        {4, 1536, 4096, 1000, 11, 50, 655360, 10.0, 360.0, 273.0, 100 / 10.905, 2.0},
        // cabled: 16383, 16384, 0.27306..., 32767/90, 4000, 10000
        {3, 16383, 16384, 273, 364, 2000, 100000, 1536 * 10.0 / 16383, 90.0, 999.755859375,
         100 * 90.0 / 32767, 0.05},
    };
    for (const Case& c : cases)
    {
        const ToolParameters t = plainTool(c.family);
        EXPECT_DOUBLE_EQ(t.getTPMTorque(10), c.tpmTorque10) << c.family;
        EXPECT_EQ(t.getTPMAngle(360), c.angle360) << c.family;
        EXPECT_EQ(t.getTPMSpeed(1000), c.speed1000) << c.family;
        EXPECT_EQ(t.getTPMCurrent(1), c.current1) << c.family;
        EXPECT_EQ(t.getTPMTime(0.5), c.time05) << c.family;
        EXPECT_EQ(t.getTPMCalibrationValue(0), c.calibration) << c.family;
        EXPECT_DOUBLE_EQ(t.getITMTorque(1536, 0.0), c.itmTorque) << c.family;
        EXPECT_DOUBLE_EQ(t.getITMAngle(4096), c.itmAngle) << c.family;
        EXPECT_DOUBLE_EQ(t.getITMSpeed(273), c.itmSpeed) << c.family;
        EXPECT_DOUBLE_EQ(t.getITMCurrent(100), c.itmCurrent) << c.family;
        EXPECT_DOUBLE_EQ(t.getITMTime(200), c.itmTime) << c.family;
    }
}

TEST(ToolConversions, TorqueLimitTruncationAndZeroRatios)
{
    ToolParameters t = plainTool(4);
    // Unlimited, 10000 x 1536 / 10 would be 1536000; the result stops at 262160.
    EXPECT_DOUBLE_EQ(t.getTPMTorque(10000), 262160);
    // The input is worth 2.9 raw units and gives 2, so this form truncates where the angle and
    // current conversions round. Negative and NaN torques both give 0, as the unsigned result has
    // no value for them.
    EXPECT_EQ(t.getTPMTorqueAsInteger(2.9 * 10 / 1536), 2u);
    EXPECT_EQ(t.getTPMTorqueAsInteger(-5), 0u);
    EXPECT_EQ(t.getTPMTorqueAsInteger(NAN), 0u);

    ToolParameters fresh; // gear ratios 0 until a reset
    // GetCapturedStdout also ends the capture, and only one may run at a time, so each capture
    // needs its matching read before the next starts.
    testing::internal::CaptureStdout();
    EXPECT_EQ(fresh.getITMAngle(100), 0.0);
    EXPECT_EQ(fresh.getTPMAngle(360), 0u);
    EXPECT_EQ(fresh.getTPMTorque(5), 0.0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(" rGearRatio set to 0 : getITMAngle return 0 !"), std::string::npos);
    EXPECT_NE(log.find(" rCalibValue or rGearRatio set to 0 : getTPMTorque return 0 !"), std::string::npos);
}

TEST(ToolConversions, ATorqueMultiplierOnABatteryTool)
{
    ToolParameters t = plainTool(4);
    t.getItsToolCharacteristics()->setRToolMaximumSpeed(2000);
    ToolAccessoryConfiguration* a = t.getItsToolAccessoryConfiguration();
    a->setIsToolEquippedOfATorqueMultiplier(true);
    a->setRGearRatio(4);
    // The multiplier of 4 acts differently per quantity: the battery torque stays 1536, the
    // maximum speed is divided (2000 / 4 = 500) and the angle is multiplied (4 x 4096 = 16384).
    EXPECT_DOUBLE_EQ(t.getTPMTorque(10), 1536) << "battery torques leave the multiplier out";
    EXPECT_DOUBLE_EQ(t.getToolMaximumSpeed(), 500);
    EXPECT_EQ(t.getTPMAngle(360), 4 * 4096u);
    t.getItsToolCharacteristics()->setTToolFamily(3);
    // 40 N.m at the output is 40 / 4 = 10 N.m before the multiplier, which is the calibration
    // value and so the full 16383.
    EXPECT_DOUBLE_EQ(t.getTPMTorque(40), 16383) << "a cabled tool's torques go through it";
}

TEST(ToolConversions, AccelerationAndItsLimit)
{
    ToolParameters battery = plainTool(4);
    // Battery accelerations are taken 1:1 and rounded, and the maximum is a fixed default of 500
    // that is stored when it is computed.
    EXPECT_EQ(battery.getTPMAcceleration(12.4), 12);
    testing::internal::CaptureStdout();
    battery.computeTPMMaxAcceleration();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("set default BT MaxAcceleration to 500 "),
              std::string::npos);
    EXPECT_EQ(battery.getTPMMaxAcceleration(), 500);

    ToolParameters cabled = plainTool(3);
    MotorParameters* m = cabled.getItsToolCharacteristics()->getItsMotorParameters();
    // The cabled limit is worked out from the motor records, and the revision decides whether that
    // is possible: 3.2 is accepted here, major revision 2 is refused further down.
    m->setRevision(3);
    m->setRevisionMinor(2);
    m->setIQSetLimit(10);
    m->setRotorInertia(0.5);
    // 10 / 0.5 x 170.89131895338872 x 0.7 = 2392.478...
    EXPECT_EQ(cabled.getTPMMaxAcceleration(), 0);
    // 1 x 8192 x 65536 / 30000000 = 17.895...; the limit is taken from the
    // records while none is stored.
    EXPECT_EQ(cabled.getTPMAcceleration(1), 18);
    // 1000 x 17.895 would be about 17895, so the limit of 2392 applies although nothing has been
    // stored yet.
    EXPECT_EQ(cabled.getTPMAcceleration(1000), 2392);
    cabled.computeTPMMaxAcceleration();
    EXPECT_EQ(cabled.getTPMMaxAcceleration(), 2392);
    m->setRevision(2);
    testing::internal::CaptureStdout();
    // An unrecognized revision replaces the stored 2392 with 0; the earlier limit does not survive
    // a failed computation.
    cabled.computeTPMMaxAcceleration();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Tool revision unrecognized, revision = 2"),
              std::string::npos);
    EXPECT_EQ(cabled.getTPMMaxAcceleration(), 0);
}

TEST(ToolConversions, TurnsPercentAndDirection)
{
    ToolParameters t = plainTool(4);
    // With ratio 1 the 32-bit range would allow 2147483647 / 4096 = 524287 turns, so the cap of
    // 999 decides. At ratio 640 the range gives 819, which is below the cap.
    EXPECT_EQ(t.getMaxNumberOfTurns(), 999);
    t.getItsToolCharacteristics()->setRGearRatio(640);
    EXPECT_EQ(t.getMaxNumberOfTurns(), 819); // 2147483647 / (640 x 4096)
    // No maximum speed is set yet, so there is nothing to divide by and -1 marks the percentage as
    // unavailable.
    EXPECT_EQ(t.getPercentFromSpeed(10), -1.0);
    t.getItsToolCharacteristics()->setRToolMaximumSpeed(400);
    EXPECT_DOUBLE_EQ(t.getPercentFromSpeed(100), 25.0);
    EXPECT_DOUBLE_EQ(t.getSpeedFromPercent(50), 200.0);

    ToolParameters tube = plainTool(4);
    tube.getItsToolAccessoryConfiguration()->setIsToolEquippedOfATubeNut(true);
    EXPECT_EQ(tube.getMotorRotationDirection(1), 1) << "same-direction flag is ignored";
    // The inverter module turns the result round: direction 1 gave 1 before and gives 0 now.
    tube.getItsToolAccessoryConfiguration()->setBInverterModule(true);
    EXPECT_EQ(tube.getMotorRotationDirection(1), 0);
    ToolParameters plain = plainTool(4); // cleared: motor and output not in the same direction
    EXPECT_EQ(plain.getMotorRotationDirection(0), 1);

    // The tube nut is the removable accessory's: its inverter counts, the module's does not.
    ToolParameters nutAccessory = plainTool(4);
    nutAccessory.getItsToolAccessoryConfiguration()->setBInverterModule(true);
    RemovableAccessory nut;
    nut.setBIsTubeNutAccessory(true);
    nutAccessory.setRemovableAccessory(&nut);
    EXPECT_EQ(nutAccessory.getMotorRotationDirection(1), 1);
    nut.setBInverter(true);
    // The accessory is passed in again after its inverter changes, so the check does not hang on
    // whether the tool keeps a copy or the pointer.
    nutAccessory.setRemovableAccessory(&nut);
    EXPECT_EQ(nutAccessory.getMotorRotationDirection(1), 0);
    EXPECT_EQ(nutAccessory.getMotorRotationDirection(0), 1);
}

TEST(ToolConversions, OffsetsAndTheirFailures)
{
    ToolParameters t = plainTool(4);
    t.getItsEmbeddedTorqueTransducer(0)->setUsAmplifierFirstStageGain(65535); // gain 1.0
    // The battery factor is 1.220703125 per raw unit at gain 1.0, so 100 gives 122.0703125.
    EXPECT_DOUBLE_EQ(t.getITMOffset(100, 0), 122.0703125);
    t.getItsToolCharacteristics()->setTToolFamily(3);
    // A cabled reading is taken relative to 2048, so only the 1241 above it is converted, to about
    // 999.8.
    EXPECT_DOUBLE_EQ(t.getITMOffset(2048 + 1241, 0), 1241 / 1.2412121212121212);
    testing::internal::CaptureStdout();
    // Indexes 2 and 5 lie outside the transducers. Both calls return 0 instead of reading past
    // them.
    EXPECT_EQ(t.getITMOffset(100, 2), 0.0);
    EXPECT_EQ(t.getTPMCalibrationValue(5), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid transducer!"), std::string::npos);
    // This gain is static and shared by all tools. It is saved here and put back at the end, or
    // later tests would run with 0. The checks in between are EXPECTs, which do not leave the
    // test, so the restore is reached even when one fails.
    const double saved = EmbeddedTorqueTransducer::getSecondStageGainCabled(0);
    EmbeddedTorqueTransducer::setSecondStageGainCabled(0, 0.0);
    t.getItsEmbeddedTorqueTransducer(0)->setUsAmplifierFirstStageGain(0);
    t.getItsEmbeddedTorqueTransducer(0)->setUsAmplifierSecondStageGain(0);
    testing::internal::CaptureStdout();
    // With every gain at 0 the offset is 0 and no division by zero reaches the result. The printed
    // text is read only to end the capture.
    EXPECT_EQ(t.getITMOffset(3000, 0), 0.0);
    testing::internal::GetCapturedStdout();
    EmbeddedTorqueTransducer::setSecondStageGainCabled(0, saved);
}

TEST(ToolConversions, RemovableAccessoryAndAdditionalSensorLimits)
{
    ToolParameters t = plainTool(4);
    t.getItsToolCharacteristics()->setRToolMaximumTorque(50);
    t.getItsToolCharacteristics()->setRToolMinimumTorque(5);
    ToolParameters sensor = plainTool(4);
    sensor.getItsToolCharacteristics()->setRToolMaximumTorque(20);
    t.setAdditionalSensorParameters(&sensor);
    // The lower of the two maximum torques counts, 20 against 50, while the minimum stays at the
    // tool's own 5.
    EXPECT_DOUBLE_EQ(t.getToolMaximumTorque(), 20);
    EXPECT_DOUBLE_EQ(t.getToolMinimumTorque(), 5);
    RemovableAccessory r;
    r.setRGearRatio(2);
    r.setRMaxInputTorque(15);
    r.setREfficiencyCoeff(0.9);
    r.setRCalibrationValueCoeff(0.8);
    r.setUiID(3);
    t.setRemovableAccessory(&r);
    // 2 x 0.8 x 15 = 24: the calibration coefficient enters the product and the efficiency of 0.9
    // does not, which would have given 27.
    EXPECT_DOUBLE_EQ(t.getToolMaximumTorque(), 2 * 0.8 * 15);
    EXPECT_DOUBLE_EQ(t.getCalibrationValue(0), 8.0);
    // The tool-unit form is the transducer's own value, the coefficient left out.
    EXPECT_EQ(t.getTPMCalibrationValue(0), 655360);
    EXPECT_EQ(t.getTPMAngle(360), 2 * 4096u);

    const RemovableAccessoryForBT bt(t);
    // The id goes out one higher, 3 as 4, while a tool without an accessory gives 0. The other
    // defaults for that case are ratio 1, input torque 0 and a reindex torque of 20.
    EXPECT_EQ(bt.getUiID(), 4u);
    EXPECT_EQ(bt.getRGearRatio(), 2.0);
    EXPECT_TRUE(bt.getUniqueIdentifier() == r.getUniqueIdentifier());
    const RemovableAccessoryForBT none(plainTool(4));
    EXPECT_EQ(none.getUiID(), 0u);
    EXPECT_EQ(none.getRGearRatio(), 1.0);
    EXPECT_EQ(none.getRMaxInputTorque(), 0.0);
    EXPECT_TRUE(none.getUniqueIdentifier().isNull());
    EXPECT_EQ(none.getUiReindexMaxTorque(), 20);
}
