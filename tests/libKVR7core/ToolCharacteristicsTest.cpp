/*
 * Exercises the plain attributes of ToolCharacteristics: the states after construction and
 * clear(), values computed from others, equality, the family and motor queries, and the attribute
 * exchange through a RecordingSerializer. The serializer keeps what was written along with its
 * order, and the same object then serves as the source for reading. Computed values are made from
 * the maximum torque and speed and go out beside the stored ones.
 */
#include "ToolCharacteristics.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

// clear() does not return to the constructed state. The direction flag goes from true to false and
// the gear ratios from 0 to 1, while the tool type is 1 in both.
TEST(ToolCharacteristics, ClearDiffersFromConstructionInDirectionAndGearRatios)
{
    ToolCharacteristics c;
    EXPECT_TRUE(c.getIsMotorAndOutputInSameDirection());
    EXPECT_EQ(c.getRGearRatio(), 0.0);
    EXPECT_EQ(c.getRSecondGearRatio(), 0.0);
    EXPECT_EQ(c.getTToolType(), 1);
    c.setRToolMaximumTorque(40);
    c.setIsToolWith16BitLimits(true);
    c.setVoskaFinalMaxSpeed(3);
    c.clear();
    EXPECT_FALSE(c.getIsMotorAndOutputInSameDirection());
    EXPECT_EQ(c.getRGearRatio(), 1.0);
    EXPECT_EQ(c.getRGearRatioAfterOutput(), 1.0);
    EXPECT_EQ(c.getRSecondGearRatio(), 1.0);
    EXPECT_EQ(c.getTToolType(), 1);
    EXPECT_EQ(c.getRToolMaximumTorque(), 0.0);
    EXPECT_FALSE(c.getIsToolWith16BitLimits());
    EXPECT_EQ(c.getVoskaFinalMaxSpeed(), 0.0);
}

TEST(ToolCharacteristics, ComputedRundownAndFinalSpeed)
{
    ToolCharacteristics c;
    c.setRToolMaximumTorque(40);
    c.setRToolMaximumSpeed(1000);
    EXPECT_DOUBLE_EQ(c.computeVoskaRundownMaxTorque(), 3.0);
    // The final speed is the maximum speed divided by 6.888, so 1000 gives about 145.18.
    EXPECT_DOUBLE_EQ(c.computeVoskaFinalMaxSpeed(), 1000 / 6.888);
}

TEST(ToolCharacteristics, OnlyMaximumSpeedAndAccelerationTakePartInEquality)
{
    ToolCharacteristics a, b;
    // Torque and family may differ between equal objects, so equality must not be used to detect
    // every change.
    b.setRToolMaximumTorque(99);
    b.setTToolFamily(4);
    EXPECT_TRUE(a == b);
    b.setRToolMaximumSpeed(1);
    EXPECT_TRUE(a != b);
    // Assigning brings the speed back in line, which leaves the acceleration as the only
    // difference tested next.
    b = a;
    b.setUsToolMaximumAcceleration(3);
    EXPECT_FALSE(a == b);
}

TEST(ToolCharacteristics, FamilyQueries)
{
    ToolCharacteristics c;
    for (int family : {4, 5, 6})
    {
        c.setTToolFamily(family);
        EXPECT_TRUE(c.isBatteryFamily()) << family;
    }
    c.setTToolFamily(2);
    EXPECT_FALSE(c.isBatteryFamily());
    EXPECT_FALSE(c.isKVR2WithWinch());
    c.setIsToolKVR2WithWinch(true);
    EXPECT_TRUE(c.isKVR2WithWinch());
    // The winch flag is still set here. The query also demands family 2, so changing the family
    // alone turns the answer to false.
    c.setTToolFamily(3);
    EXPECT_FALSE(c.isKVR2WithWinch());
    // Both ends of the range 401 to 498 are included. The first pair is spelled out because it
    // fixes the element type for the braced ones after it.
    for (auto [motor, expected] : {std::pair{400, false}, {401, true}, {498, true}, {499, false}})
    {
        c.setTMotorType(motor);
        EXPECT_EQ(c.isMotorTypeIn401To498(), expected) << motor;
    }
}

TEST(ToolCharacteristics, AttributesGoOutWithComputedKeysAndComeBack)
{
    ToolCharacteristics c;
    c.setRToolMaximumSpeed(1000.7);
    c.setRToolMaximumTorque(40);
    c.setTToolFamily(5);
    c.setIsToolDisplayNotSupported(true);
    c.setUiToolMaximumAccelerationPulse(77);
    RecordingSerializer s;
    c.serializeAttributes(s);
    EXPECT_EQ(s.written.size(), 33u);
    EXPECT_EQ(s.written.front(), (std::pair<int, std::string>{1, "isMotorAndOutputInSameDirection"}));
    EXPECT_EQ(s.written.back(), (std::pair<int, std::string>{21, "usToolParameterRelease"}));
    EXPECT_EQ(s.indexOf("isToolKVR2WithWinch"), 32);
    // The 16-bit speed drops the fraction, 1000.7 becoming 1000, so the real value is written as
    // well to keep it.
    EXPECT_EQ(s.get<std::uint16_t>("usToolMaximumSpeed"), 1000);
    EXPECT_DOUBLE_EQ(s.get<double>("rVoskaRundownMaxTorque"), 3.0);

    ToolCharacteristics back;
    // Set against the value stored in s, so the check at the end proves that a stored false
    // overwrites a true.
    back.setIsToolWith16BitLimits(true);
    back.unserializeAttributes(s);
    EXPECT_EQ(back.getRToolMaximumSpeed(), 1000.7); // the real value overrides the 16-bit one
    EXPECT_EQ(back.getTToolFamily(), 5);
    EXPECT_TRUE(back.getIsToolDisplayNotSupported());
    EXPECT_EQ(back.getUiToolMaximumAccelerationPulse(), 77u);
    EXPECT_FALSE(back.getIsToolWith16BitLimits());
}

TEST(ToolCharacteristics, OldDocumentWithOnlyTheSixteenBitSpeed)
{
    RecordingSerializer s;
    s.writeUInt16(16, "usToolMaximumSpeed", 1200);
    ToolCharacteristics c;
    // A non-default ratio, so that a missing key resetting it would be noticed.
    c.setRGearRatio(2.5);
    c.unserializeAttributes(s);
    EXPECT_EQ(c.getRToolMaximumSpeed(), 1200.0);
    EXPECT_EQ(c.getRGearRatio(), 2.5); // absent key leaves the value
}
