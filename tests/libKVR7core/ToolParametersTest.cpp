/*
 * Exercises ToolParameters from construction to storage: the records it owns, the optional
 * additional sensor, the limits and unit conversions computed from them, the merging of several
 * tools into one, and the relations handed to a serializer. Many tests build their input with
 * tool, which sets the basic limits, and fitCrowfoot, which adds an output accessory. The
 * additional sensor is itself a ToolParameters, so copies have to follow a chain of objects. Where
 * a call reports a problem, stdout is captured around it and the message is checked together with
 * the result.
 */
#include "ToolParameters.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A new object has gear ratio 0.0, so the default of 1.0 here stands for a neutral gear. What is
// not set keeps its constructed value, notably the tool family and the calibration values of the
// transducers.
ToolParameters tool(double maxTorque, double maxSpeed, double gearRatio = 1.0, double currentFactor = 0.0)
{
    ToolParameters t;
    t.getItsToolCharacteristics()->setRToolMaximumTorque(maxTorque);
    t.getItsToolCharacteristics()->setRToolMaximumSpeed(maxSpeed);
    t.getItsToolCharacteristics()->setRGearRatio(gearRatio);
    t.getItsTorqueConfiguration()->setRTorqueCurrentFactor(currentFactor);
    return t;
}

// The getter gives t's own record, so the settings act on t directly. The gear raises the output
// torque and lowers the speed by the same ratio, while the efficiency affects the torque only.
void fitCrowfoot(ToolParameters& t, double maxTorque, double gear, double efficiency)
{
    ToolAccessoryConfiguration* a = t.getItsToolAccessoryConfiguration();
    a->setIsToolEquippedOfACrowfoot(true);
    a->setRMaxTorque(maxTorque);
    a->setRGearRatio(gear);
    a->setREfficiencyCoeff(efficiency);
}
} // namespace

// The two records are asserted non-null before they are read, so a missing one ends the test
// instead of crashing it. Transducers 0 and 1 must be separate objects, or calibrating one would
// change the other.
TEST(ToolParameters, NewObjectHasItsRecordsAndNoOptionalPart)
{
    ToolParameters t;
    EXPECT_EQ(t.getTorqueCoefficient(), 1.0);
    EXPECT_EQ(t.getTPMMaxAcceleration(), 0);
    EXPECT_FALSE(t.hasAdditionalSensorParameters());
    ASSERT_NE(t.getItsToolCharacteristics(), nullptr);
    ASSERT_NE(t.getItsToolIdentification(), nullptr);
    EXPECT_EQ(t.getItsToolCharacteristics()->getRGearRatio(), 0.0);
    EXPECT_EQ(t.getItsToolIdentification()->getSModel(), "N/A");
    EXPECT_NE(t.getItsEmbeddedTorqueTransducer(0), t.getItsEmbeddedTorqueTransducer(1));
}

// -1 covers the lower bound, which a check of the upper bound alone would let through for a signed
// index. Both calls share one capture, so the log has to name each index.
TEST(ToolParameters, EmbeddedTransducerOutsideZeroAndOneIsNullAndLogged)
{
    ToolParameters t;
    testing::internal::CaptureStdout();
    EXPECT_EQ(t.getItsEmbeddedTorqueTransducer(2), nullptr);
    EXPECT_EQ(t.getItsEmbeddedTorqueTransducer(-1), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ToolParameters::getItsEmbeddedTorqueTransducer|Requested item #2 does not exist !"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Requested item #-1 does not exist !"), std::string::npos) << out;
}

// Builds a chain of three, torque 50 carrying a sensor of 20 that carries one of 5, and follows it
// through assignment, read-out and copy construction.
TEST(ToolParameters, CopyMakesTheAdditionalSensorMatchTheSource)
{
    ToolParameters withSensor = tool(50, 1000);
    ToolParameters sensor = tool(20, 0);
    ToolParameters innerSensor = tool(5, 0);
    sensor.setItsAdditionalSensorParameters(&innerSensor);
    withSensor.setItsAdditionalSensorParameters(&sensor);

    // Declared first and assigned afterwards so that the assignment operator runs; initialising it
    // from withSensor would run the copy constructor, which is checked at the end.
    ToolParameters copy;
    copy = withSensor;
    ASSERT_TRUE(copy.hasAdditionalSensorParameters());
    ToolParameters copiedSensor;
    ASSERT_TRUE(copy.getAdditionalSensorParameters(copiedSensor));
    EXPECT_EQ(copiedSensor.getItsToolCharacteristics()->getRToolMaximumTorque(), 20);
    EXPECT_TRUE(copiedSensor.hasAdditionalSensorParameters());

    // The copy owns its own sensor.
    withSensor.setItsAdditionalSensorParameters(nullptr);
    EXPECT_FALSE(withSensor.hasAdditionalSensorParameters());
    EXPECT_TRUE(copy.hasAdditionalSensorParameters());

    // The source has lost its sensor by now, so assignment must also remove the one the target
    // still holds.
    copy = withSensor;
    EXPECT_FALSE(copy.hasAdditionalSensorParameters());
    // Without a sensor the getter returns false and must leave the caller's object as it was; the
    // torque of 1 would reveal a write.
    ToolParameters untouched = tool(1, 1);
    EXPECT_FALSE(copy.getAdditionalSensorParameters(untouched));
    EXPECT_EQ(untouched.getItsToolCharacteristics()->getRToolMaximumTorque(), 1);

    ToolParameters constructed(copiedSensor);
    EXPECT_TRUE(constructed.hasAdditionalSensorParameters());
    EXPECT_EQ(constructed.getItsToolCharacteristics()->getRToolMaximumTorque(), 20);
}

// Covers sources that live inside the object being changed. Deleting the old sensor before copying
// from the argument would read freed memory in both halves of this test.
TEST(ToolParameters, SensorGivenFromItsOwnChainIsCopiedBeforeTheOldOneGoes)
{
    ToolParameters t = tool(50, 1000);
    ToolParameters sensor = tool(20, 0);
    ToolParameters inner = tool(5, 0);
    sensor.setItsAdditionalSensorParameters(&inner);
    t.setItsAdditionalSensorParameters(&sensor);
    bool created = false;
    // getAdditionalSensorParameters only hands out a copy, so the pointer to the sensor held
    // inside t is obtained through the unserialize lookup.
    auto* own = static_cast<ToolParameters*>(
        t.unserializeGetCompositionPointer("itsAdditionalSensorParameters", "ToolParameters", 0, created));
    ASSERT_NE(own, nullptr);

    t.setItsAdditionalSensorParameters(own);
    ToolParameters current;
    ASSERT_TRUE(t.getAdditionalSensorParameters(current));
    EXPECT_EQ(current.getItsToolCharacteristics()->getRToolMaximumTorque(), 20);

    // Setting the sensor may have replaced the object own pointed to, so the pointer has to be
    // fetched again.
    own = static_cast<ToolParameters*>(
        t.unserializeGetCompositionPointer("itsAdditionalSensorParameters", "ToolParameters", 0, created));
    t = *own; // the tool becomes its sensor, which keeps its own sensor
    EXPECT_EQ(t.getItsToolCharacteristics()->getRToolMaximumTorque(), 20);
    // current still holds torque 20 and a nested sensor from the earlier read. It must now become
    // the innermost object, torque 5, and lose that nested sensor.
    ASSERT_TRUE(t.getAdditionalSensorParameters(current));
    EXPECT_EQ(current.getItsToolCharacteristics()->getRToolMaximumTorque(), 5);
    EXPECT_FALSE(current.hasAdditionalSensorParameters());
}

// A coefficient of 2 divides the torque, 50 / 2 = 25, and a coefficient of 0 is skipped rather
// than divided by. With the crowfoot, 50 is first cut to the accessory's 30, then 30 x 2 x 0.9 =
// 54, and the speed is 1000 / 2 = 500. A sensor of 20 lowers the torque to 20, but its own speed
// of 0 must not lower the tool's speed.
TEST(ToolParameters, OutputLimitsFollowAccessorySensorAndCoefficient)
{
    struct Case
    {
        const char* name;
        double coefficient;
        bool crowfoot;
        double sensorTorque; // 0: no sensor
        double expectedTorque;
        double expectedSpeed;
    } cases[] = {
        {"plain", 1.0, false, 0, 50, 1000},
        {"coefficient 2", 2.0, false, 0, 25, 1000},
        {"coefficient 0 is ignored", 0.0, false, 0, 50, 1000},
        {"crowfoot limits, gears and loses", 1.0, true, 0, 2 * 0.9 * 30, 500},
        {"additional sensor is smaller", 1.0, false, 20, 20, 1000},
    };
    for (const Case& c : cases)
    {
        ToolParameters t = tool(50, 1000);
        t.setTorqueCoefficient(c.coefficient);
        if (c.crowfoot)
            fitCrowfoot(t, 30, 2, 0.9);
        if (c.sensorTorque > 0)
        {
            // This sensor is gone at the end of the block, before the limits are read, so the tool
            // has to hold its own copy.
            ToolParameters sensor = tool(c.sensorTorque, 0);
            t.setItsAdditionalSensorParameters(&sensor);
        }
        EXPECT_DOUBLE_EQ(t.getToolMaximumTorque(), c.expectedTorque) << c.name;
        EXPECT_DOUBLE_EQ(t.getToolMaximumSpeed(), c.expectedSpeed) << c.name;
    }
}

// The speed is divided by the accessory gear, so a gear of 0 has to be caught: the result is 0
// with a message, not infinity.
TEST(ToolParameters, MaximumSpeedWithZeroAccessoryGearIsZeroAndLogged)
{
    ToolParameters t = tool(50, 1000);
    fitCrowfoot(t, 30, 0, 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(t.getToolMaximumSpeed(), 0.0);
    EXPECT_NE(
        testing::internal::GetCapturedStdout().find(" rGearRatio set to 0 : getToolMaximumSpeed return 0 !"),
        std::string::npos);
}

// The steps are the share of a turn times the gear ratio times the steps per turn, 16384 here and
// 4096 for family 4. For 90 degrees at gear 2 that gives 0.25 x 2 x 4096 = 2048.
TEST(ToolParameters, AngleStepsDependOnTheToolFamily)
{
    ToolParameters cabled = tool(1, 1, 2.0);
    EXPECT_EQ(cabled.getTPMAngle(360), 2u * 16384u);
    ToolParameters battery = tool(1, 1, 2.0);
    battery.getItsToolCharacteristics()->setTToolFamily(4);
    EXPECT_EQ(battery.getTPMAngle(360), 2u * 4096u);
    EXPECT_EQ(battery.getTPMAngle(90), 2048u);
}

TEST(ToolParameters, MergeOfAnEmptyListChangesNothing)
{
    ToolParameters t = tool(50, 1000);
    t.merge({});
    EXPECT_EQ(t.getItsToolCharacteristics()->getRToolMaximumTorque(), 50);
}

// The rundown torque is 7.5 percent of the maximum, 40 x 7.5 / 100 = 3.0; that it equals the gear
// ratio is a coincidence of the numbers. The final speed is the maximum speed divided by 6.888.
TEST(ToolParameters, MergeOfOneToolCopiesItWithItsRundownAndFinalSpeed)
{
    ToolParameters merged;
    merged.merge({tool(40, 1000, 3.0)});
    const ToolCharacteristics* c = merged.getItsToolCharacteristics();
    EXPECT_EQ(c->getRToolMaximumTorque(), 40);
    EXPECT_EQ(c->getRGearRatio(), 3.0);
    EXPECT_DOUBLE_EQ(c->getVoskaRundownMaxTorque(), 3.0);
    EXPECT_DOUBLE_EQ(c->getVoskaFinalMaxSpeed(), 1000 / 6.888);
}

// Torque and speed are minimised separately, so 40 comes from b and 800 from a. The loop swaps
// which member has the larger current factor, so a merge that simply keeps the first or the last
// one fails.
TEST(ToolParameters, MergeKeepsTheSmallestLimitsAndTheLargestCurrentFactor)
{
    for (bool largerFactorLast : {false, true})
    {
        ToolParameters a = tool(50, 800, 1.0, largerFactorLast ? 1.0 : 2.5);
        ToolParameters b = tool(40, 900, 1.0, largerFactorLast ? 2.5 : 1.0);
        ToolParameters merged;
        merged.merge({a, b});
        EXPECT_EQ(merged.getItsToolCharacteristics()->getRToolMaximumTorque(), 40);
        EXPECT_EQ(merged.getItsToolCharacteristics()->getRToolMaximumSpeed(), 800);
        // tool leaves the calibration value alone, so the 40 can only come from the merge, which
        // sets it to the smallest torque.
        EXPECT_EQ(merged.getItsEmbeddedTorqueTransducer(0)->getRCalibrationValue(), 40);
        EXPECT_EQ(merged.getItsTorqueConfiguration()->getRTorqueCurrentFactor(), 2.5);
        EXPECT_FALSE(merged.isKVR2ToolWithWinch());
        // Unlike the merge of a single tool, two members without a winch leave the rundown torque
        // at 0.
        EXPECT_EQ(merged.getItsToolCharacteristics()->getVoskaRundownMaxTorque(), 0.0);
    }
}

TEST(ToolParameters, MergeKeepsTheFamilyTheMembersShare)
{
    auto member = [](int family, double torque)
    {
        ToolParameters t = tool(torque, 1000);
        t.getItsToolCharacteristics()->setTToolFamily(family);
        return t;
    };
    // Battery scales: 10 N.m at the calibration value 50 is 307.2 units (cabled: 3276.6),
    // 120 s is 12000 units (cabled: 480000), as for each member.
    ToolParameters battery;
    // The calibration value of 50 is the smaller member torque. 10 / 50 is a fifth of the scale,
    // so 307.2 corresponds to 1536 units at full calibration value.
    battery.merge({member(4, 50), member(4, 60)});
    EXPECT_EQ(battery.getItsToolCharacteristics()->getTToolFamily(), 4);
    EXPECT_DOUBLE_EQ(battery.getTPMTorque(10), 307.2);
    EXPECT_EQ(battery.getTPMTime(120), 12000);

    // Members of different families: the family stays the merged object's own.
    ToolParameters mixed;
    // 5 differs from both members' families, so a family copied from either of them would show.
    mixed.getItsToolCharacteristics()->setTToolFamily(5);
    mixed.merge({member(4, 50), member(3, 60)});
    EXPECT_EQ(mixed.getItsToolCharacteristics()->getTToolFamily(), 5);
}

TEST(ToolParameters, MergeWithAWinchToolTakesRundownAndSpeedOnlyWhereItIsSmaller)
{
    auto winchTool = [](double torque, double speed)
    {
        ToolParameters t = tool(torque, speed);
        t.getItsToolCharacteristics()->setTToolFamily(2);
        t.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
        return t;
    };
    ToolParameters first = tool(50, 500);

    // The winch tool has the smaller torque but the larger speed: the rundown is 40 x 7.5 / 100 =
    // 3, while the final speed still comes from 500.
    ToolParameters smallerTorque;
    smallerTorque.merge({first, winchTool(40, 900)});
    const ToolCharacteristics* c = smallerTorque.getItsToolCharacteristics();
    EXPECT_EQ(c->getTToolFamily(), 2);
    EXPECT_TRUE(c->getIsToolKVR2WithWinch());
    EXPECT_DOUBLE_EQ(c->getVoskaRundownMaxTorque(), 40 * 7.5 / 100);
    EXPECT_DOUBLE_EQ(c->getVoskaFinalMaxSpeed(), 500 / 6.888); // the first tool's

    // The reverse case: the torque of 60 is larger, so the rundown stays with the first tool at
    // 3.75, and the speed of 300 is taken over.
    ToolParameters smallerSpeed;
    smallerSpeed.merge({first, winchTool(60, 300)});
    c = smallerSpeed.getItsToolCharacteristics();
    EXPECT_DOUBLE_EQ(c->getVoskaRundownMaxTorque(), 50 * 7.5 / 100);
    EXPECT_DOUBLE_EQ(c->getVoskaFinalMaxSpeed(), 300 / 6.888);
}

// The fine tool is second and has the larger torque, so neither list order nor the torque limit
// can explain why its accessory is chosen. The gyroscope flag sits in the same record but is
// combined separately: one true and one false give false.
TEST(ToolParameters, MergeTakesGearAndAccessoryFromTheFinestAngleAndAndsTheGyroscope)
{
    ToolParameters coarse = tool(50, 1000, 1.0);
    coarse.getItsToolAccessoryConfiguration()->setIsToolEquippedOfAGyroscope(true);
    ToolParameters fine = tool(60, 1000, 1.0);
    fitCrowfoot(fine, 100, 2.0, 1.0); // angle steps doubled by the crowfoot
    fine.getItsToolAccessoryConfiguration()->setIsToolEquippedOfAGyroscope(false);

    ToolParameters merged;
    merged.merge({coarse, fine});
    EXPECT_TRUE(merged.hasOutputAccessory());
    EXPECT_EQ(merged.getItsToolAccessoryConfiguration()->getRGearRatio(), 2.0);
    EXPECT_FALSE(merged.getItsToolAccessoryConfiguration()->getIsToolEquippedOfAGyroscope());

    ToolParameters bothGyro = tool(1, 1);
    bothGyro.getItsToolAccessoryConfiguration()->setIsToolEquippedOfAGyroscope(true);
    ToolParameters merged2;
    merged2.merge({bothGyro, bothGyro});
    EXPECT_TRUE(merged2.getItsToolAccessoryConfiguration()->getIsToolEquippedOfAGyroscope());
    // A gyroscope alone does not count as an output accessory.
    EXPECT_FALSE(merged2.hasOutputAccessory());
}

TEST(ToolParameters, RelationsAreWrittenInOrderAndTheSensorOnlyWhenPresent)
{
    ToolParameters t;
    RecordingSerializer plain;
    t.serializeRelations(plain);
    std::vector<std::string> roles;
    for (const auto& r : plain.relations)
        roles.push_back(r.first);
    EXPECT_EQ(roles, (std::vector<std::string>{
                         "itsToolAccessoryConfiguration", "itsAngleTransducer", "itsEmbeddedTorqueTransducer",
                         "itsToolLights", "itsToolHMI", "itsTemperatureSupervision", "itsVoltageSupervision",
                         "itsToolCharacteristics", "itsToolIdentification", "itsToolMaintenance",
                         "itsToolTriggerConfiguration", "itsTorqueConfiguration"}));
    // Both transducers go out under one role, as two items of a single relation.
    EXPECT_EQ(plain.relations[2].second.size(), 2u);

    // The optional sensor must come last, so the order of the relations before it does not depend
    // on its presence.
    ToolParameters sensor;
    t.setItsAdditionalSensorParameters(&sensor);
    RecordingSerializer withSensor;
    t.serializeRelations(withSensor);
    EXPECT_EQ(withSensor.relations.back().first, "itsAdditionalSensorParameters");
}

TEST(ToolParameters, CompositionPointerGivesTheNamedRecordOrNull)
{
    ToolParameters t;
    // Starts as true so that the false expected below proves the call writes it.
    bool created = true;
    EXPECT_EQ(t.unserializeGetCompositionPointer("itsToolCharacteristics", "ToolCharacteristics", 0, created),
              t.getItsToolCharacteristics());
    EXPECT_FALSE(created);
    EXPECT_EQ(t.unserializeGetCompositionPointer("itsEmbeddedTorqueTransducer", "EmbeddedTorqueTransducer", 1,
                                                 created),
              t.getItsEmbeddedTorqueTransducer(1));
    EXPECT_EQ(t.unserializeGetCompositionPointer("itsEmbeddedTorqueTransducer", "EmbeddedTorqueTransducer", 2,
                                                 created),
              nullptr);
    // The role alone is not enough: a class name that does not belong to the role gives null.
    EXPECT_EQ(t.unserializeGetCompositionPointer("itsToolCharacteristics", "ToolIdentification", 0, created),
              nullptr);

    // Asking for the missing sensor creates it, so this lookup changes t, yet created still
    // reports false. The new object belongs to t, and a second request must return the same
    // pointer instead of replacing it.
    Serializable* sensor =
        t.unserializeGetCompositionPointer("itsAdditionalSensorParameters", "ToolParameters", 0, created);
    ASSERT_NE(sensor, nullptr);
    EXPECT_FALSE(created);
    EXPECT_TRUE(t.hasAdditionalSensorParameters());
    EXPECT_EQ(
        t.unserializeGetCompositionPointer("itsAdditionalSensorParameters", "ToolParameters", 0, created),
        sensor);
}
