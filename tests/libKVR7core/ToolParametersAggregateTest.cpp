/*
 * Checks ToolParameters as the owner of its records and of three optional parts: removable
 * accessory, additional sensor and end fitting. The tests follow those parts through copying,
 * comparison, reset, dump and merge, where an absent part is a valid state of its own. The records
 * are always there and are reached through their getters. Store and load are covered for the
 * failing case, which must leave both the object and the caller's text unchanged.
 */
#include "ToolParameters.h"
#include "ToolRecordTest.h"

TEST(ToolParametersAggregate, OptionalPartsAreCopiedComparedAndDeleted)
{
    ToolParameters a;
    EXPECT_EQ(a.getRemovableAccessory(), nullptr);
    RemovableAccessory r;
    a.setRemovableAccessory(r);
    a.setEndFitting(EndFitting(12));
    ToolParameters b(a);
    ASSERT_NE(b.getRemovableAccessory(), nullptr);
    // The copy has an accessory of its own, so the pointers differ while the two tools still
    // compare equal by content.
    EXPECT_NE(b.getRemovableAccessory(), a.getRemovableAccessory());
    EXPECT_TRUE(a == b);
    b.getEndFitting()->setUiTagRFID(13);
    EXPECT_TRUE(a != b);
    b.setEndFitting(nullptr);
    // A part that is absent on one side only makes the tools unequal.
    EXPECT_TRUE(a != b);
    b = a;
    // The coefficient is compared with a tolerance: 1.000001 still equals a tool on which none was
    // set, 1.1 does not.
    b.setTorqueCoefficient(1.000001);
    EXPECT_TRUE(a == b);
    b.setTorqueCoefficient(1.1);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(b.hasTorqueCoefficient());
    b.deleteAccessories();
    EXPECT_EQ(b.getEndFitting(), nullptr);
    // Here the call meets a tool whose parts were already deleted. On the next line it meets one
    // that still has both, and afterwards neither is left.
    b.postUnserialize();
    a.postUnserialize();
    EXPECT_EQ(a.getRemovableAccessory(), nullptr);
    EXPECT_EQ(a.getEndFitting(), nullptr);
}

TEST(ToolParametersAggregate, ResetClearsRecordsAndKeepsTheParts)
{
    ToolParameters t;
    t.setTorqueCoefficient(2.0);
    RemovableAccessory r;
    r.setRGearRatio(3);
    t.setRemovableAccessory(&r);
    t.getItsToolIdentification()->setSModel("X");
    t.getItsTorqueConfiguration()->setIsSecondEmbeddedTorquePresent(true);
    // Setting the flag of the second transducer gives a count of 2; the reset clears the flags and
    // the count drops to 0.
    EXPECT_EQ(t.getNbEmbeddedTorqueTransducers(), 2);
    t.reset();
    EXPECT_EQ(t.getItsToolIdentification()->getSModel(), "");
    EXPECT_EQ(t.getItsToolCharacteristics()->getRGearRatio(), 1.0);
    // The reset reaches into the accessory, whose ratio goes from 3 to 1, but does not remove it.
    // The torque coefficient is left alone and stays 2.
    ASSERT_NE(t.getRemovableAccessory(), nullptr);
    EXPECT_EQ(t.getRemovableAccessory()->getRGearRatio(), 1.0);
    EXPECT_EQ(t.getTorqueCoefficient(), 2.0);
    EXPECT_EQ(t.getNbEmbeddedTorqueTransducers(), 0);
    EXPECT_EQ(t.getNbMaintenanceAlarms(), 3u);
    EXPECT_NE(t.getMaintenanceAlarm(2), nullptr);
    // Valid alarm indexes are 0 to 2; one past the end gives null and not an error.
    EXPECT_EQ(t.getMaintenanceAlarm(3), nullptr);
}

TEST(ToolParametersAggregate, IndexSpeedAndTorqueFromTheTubeNut)
{
    ToolParameters t;
    EXPECT_EQ(t.getIndexSpeed(), 0.0);
    RemovableAccessory r;
    r.setBIsTubeNutAccessory(true);
    t.setRemovableAccessory(&r);
    // The accessory alone makes this a tube nut tool and brings the defaults, speed 60 and torque
    // 20. Without any tube nut the speed is 0.
    EXPECT_TRUE(t.isTubeNutTool());
    EXPECT_EQ(t.getIndexSpeed(), 60.0);
    EXPECT_EQ(t.getIndexTorque(), 20u);
    t.getItsToolAccessoryConfiguration()->setIsToolEquippedOfATubeNut(true);
    t.getItsToolAccessoryConfiguration()->setRIndexSpeed(15);
    // Once the tool's own configuration has a tube nut, its speed of 15 takes precedence over the
    // accessory's 60.
    EXPECT_EQ(t.getIndexSpeed(), 15.0);
}

TEST(ToolParametersAggregate, StoreAndLoadFailWithoutAFactoryAndChangeNothing)
{
    ToolParameters t;
    std::string out = "kept";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(t.readToolParameters(out));
    EXPECT_FALSE(t.writeToolParameters("ConfigFile\n"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "kept");
    EXPECT_NE(log.find("ToolParameters::readToolParameters|Error when storing parameters"), std::string::npos)
        << log;
    EXPECT_NE(log.find("ToolParameters::writeToolParameters|Error when loading parameters"),
              std::string::npos);
    EXPECT_TRUE(t == ToolParameters());
}

TEST(ToolParametersAggregate, DumpIsTheRecordsInOrderThenTheParts)
{
    WestZone zone;
    ToolParameters t;
    // The expected text is put together from the records' own dumps, so this test fixes their
    // order and leaves their layout to the tests of each record. Only transducer 0 appears.
    std::string expected = t.getItsAngleTransducer()->dump() + t.getItsEmbeddedTorqueTransducer(0)->dump() +
                           t.getItsTemperatureSupervision()->dump() + t.getItsVoltageSupervision()->dump() +
                           t.getItsToolAccessoryConfiguration()->dump() +
                           t.getItsToolCharacteristics()->dump() + t.getItsToolIdentification()->dump() +
                           t.getItsToolLights()->dump() + t.getItsToolHMI()->dump() +
                           t.getItsToolMaintenance()->dump() + t.getItsToolTriggerConfiguration()->dump() +
                           t.getItsTorqueConfiguration()->dump();
    EXPECT_EQ(t.dump(),
              expected + "No removable accessory\nNo additional sensor connected\nNo End Fitting\n");
    ToolParameters sensor;
    t.setAdditionalSensorParameters(&sensor);
    t.setEndFitting(EndFitting(42));
    const std::string withParts = t.dump();
    // The sensor is a complete ToolParameters, so its dump starts again with the angle transducer
    // inside the outer one.
    EXPECT_NE(withParts.find("Additional sensor:\n\nAngleTransducer\n"), std::string::npos);
    // The end fitting comes last, and its line is 19 characters long with the space and the line
    // break.
    EXPECT_EQ(withParts.substr(withParts.size() - 19), "End Fitting Id:42 \n");
}

TEST(ToolParametersAggregate, MergeKeepsTheRemovableAccessoryOfTheFinestAngle)
{
    ToolParameters coarse, fine;
    // Both tools need ratio 1 and the same family, so that only the accessory sets their angles
    // apart: 4096 units per turn for coarse and 3 x 4096 = 12288 for fine.
    coarse.reset();
    fine.reset();
    coarse.getItsToolCharacteristics()->setTToolFamily(4);
    fine.getItsToolCharacteristics()->setTToolFamily(4);
    RemovableAccessory r;
    r.setRGearRatio(3);
    fine.setRemovableAccessory(&r);
    ToolParameters merged;
    merged.merge({coarse, fine});
    ASSERT_NE(merged.getRemovableAccessory(), nullptr);
    EXPECT_EQ(merged.getRemovableAccessory()->getRGearRatio(), 3.0);
    ToolParameters none;
    // The order of the list matters: with fine first, the merged tool has no removable accessory.
    none.merge({fine, coarse});
    EXPECT_EQ(none.getRemovableAccessory(), nullptr);
}

TEST(ToolParametersAggregate, MergedLimitsAreNotScaledTwiceByTheKeptAccessory)
{
    ToolParameters coarse, fine;
    coarse.reset();
    fine.reset();
    coarse.getItsToolCharacteristics()->setRToolMaximumTorque(50);
    coarse.getItsToolCharacteristics()->setRToolMaximumSpeed(1000);
    fine.getItsToolCharacteristics()->setRToolMaximumTorque(60);
    fine.getItsToolCharacteristics()->setRToolMaximumSpeed(1000);
    // The crowfoot halves the fine tool's speed, 1000 / 2 = 500, and lets its torque reach 100, so
    // the group's torque is held by the coarse tool and its speed by the fine one.
    ToolAccessoryConfiguration* crowfoot = fine.getItsToolAccessoryConfiguration();
    crowfoot->setIsToolEquippedOfACrowfoot(true);
    crowfoot->setRGearRatio(2);
    crowfoot->setREfficiencyCoeff(1);
    crowfoot->setRMaxTorque(100);
    ToolParameters merged;
    merged.merge({coarse, fine});
    // The group can give 50 N.m (the coarse tool) and 500 rpm (the crowfoot).
    EXPECT_DOUBLE_EQ(merged.getToolMaximumTorque(), 50);
    EXPECT_DOUBLE_EQ(merged.getToolMaximumSpeed(), 500);
    // The ratio of 2 is still in force for angles. No family was set on either tool, and the scale
    // is then 16384 per turn.
    EXPECT_EQ(merged.getTPMAngle(360), 2 * 16384u);
}
