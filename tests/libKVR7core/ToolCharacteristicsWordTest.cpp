/*
 * Covers the denser forms of the tool records: the capability word, version texts, alarm text
 * blocks, complete dumps, owned relations and the index sequences of the serializer. The
 * characteristics, identification and maintenance records are filled through setters or packed
 * input, then read back through getters or a RecordingSerializer. Messages printed by the code are
 * captured from standard output, and each capture has to be ended before the next one starts.
 * Tests involving dates keep a WestZone object alive, so that day shifts near midnight show up.
 */
#include "ToolCharacteristics.h"
#include "ToolIdentification.h"
#include "ToolMaintenance.h"
#include "ToolRecordTest.h"

#include <cmath>

// The word packs the family from bit 16 and the type from bit 6: family 4 gives bit 18 and type 2
// gives bit 7. Some flags depend on the family, so writing and reading must agree on it.
TEST(ToolCharacteristics, CapabilityWord)
{
    ToolCharacteristics c;
    c.setTToolFamily(4);
    c.setTToolType(2);
    c.setIsPulseSupported(true);
    c.setIsToolKVR2WithWinch(true); // not a family-2 tool: not in the word
    EXPECT_EQ(c.getCapabilityWord(), (1u << 31) | (1u << 22) | (1u << 18) | (1u << 7) | (1u << 1) | 1u);

    ToolCharacteristics r;
    r.setIsPulseSupported(true);
    // Family 2 and type 3, with bits 1 and 5 giving the winch and yellow LED flags. The direction
    // flag starts as true and becomes false, because the word does not carry it.
    r.setFromCapabilityWord((2u << 16) | (3u << 6) | (1u << 1) | (1u << 5));
    EXPECT_EQ(r.getTToolFamily(), 2);
    EXPECT_EQ(r.getTToolType(), 3);
    EXPECT_TRUE(r.getIsToolKVR2WithWinch());
    EXPECT_TRUE(r.getIsToolKVR2WithYellowLed());
    EXPECT_FALSE(r.getIsMotorAndOutputInSameDirection());
    // No pulse bit is set in this word, yet the flag stays true, since for family 2 the word does
    // not decide it.
    EXPECT_TRUE(r.getIsPulseSupported()) << "kept for family 2";
}

TEST(ToolCharacteristics, PulseAccelerationWithoutLimitIsZeroNotInfinite)
{
    ToolCharacteristics c;
    // With a full speed of 3000 and a limit still at 0, a plain division would give infinity. The
    // method returns 0 and prints a line instead.
    c.getItsMotorParameters()->setPulseFullSpeed(3000);
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.getPulseAcceleration(), 0.0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("getPulseAcceleration return 0"),
              std::string::npos);
    c.setUiToolMaximumAccelerationPulse(1500);
    // The result is 3000 / 1500 scaled by one million.
    EXPECT_DOUBLE_EQ(c.getPulseAcceleration(), 2000000.0);
}

// The motor tune parameters are an owned part, and a difference there makes the whole records
// unequal even when speed and acceleration match.
TEST(ToolCharacteristics, MotorTuningTakesPartInEqualityAndHugeSpeedsAreBounded)
{
    ToolCharacteristics a, b;
    b.getItsMotorTuneParameters()->setMotorPolePairs(3);
    EXPECT_TRUE(a != b);
    // 1e12 does not fit into 16 bits, and converting it directly would be undefined, so the getter
    // stops at 65535. NaN has no order and needs its own answer, which is 0.
    a.setRToolMaximumSpeed(1e12);
    EXPECT_EQ(a.getUsToolMaximumSpeed(), 65535);
    a.setRToolMaximumSpeed(NAN);
    EXPECT_EQ(a.getUsToolMaximumSpeed(), 0);
}

TEST(ToolCharacteristics, DumpHeadAndRelations)
{
    ToolCharacteristics c;
    // With the torque left at 0, the dump shows a rundown torque of 0, while the final speed is
    // computed as 1000 / 6.888 and printed with ten significant digits.
    c.setRToolMaximumSpeed(1000);
    const std::string dump = c.dump();
    const std::string head = "ToolCharacteristics\n"
                             "  isMotorAndOutputInSameDirection : true\n"
                             "  isToolKVR2NotSupported : false\n"
                             "  isToolKVR2WithNewReverse : false\n"
                             "  isToolKVR2WithWinch : false\n"
                             "  isToolKVR2WithYellowLed : false\n"
                             "  isPulseSupported : false\n"
                             "  isSoundSamplesNotSupported : false\n"
                             "  isToolDisplayNotSupported : false\n"
                             "  rVoskaFinalMaxSpeed : 145.1800232\n"
                             "  rVoskaRundownMaxTorque : 0\n";
    EXPECT_EQ(dump.substr(0, head.size()), head);
    // The owned motor parameters follow directly after the last attribute of the tool itself.
    const std::string tail = "  usToolParameterRelease : 0\nMotorParameters\n";
    EXPECT_NE(dump.find(tail), std::string::npos);
    EXPECT_NE(dump.find("MotorTuneParameters\n"), std::string::npos);
    RecordingSerializer s;
    c.serializeRelations(s);
    ASSERT_EQ(s.relations.size(), 3u);
    EXPECT_EQ(s.relations[1].first, "itsMotorParameters400V");
    bool created = true;
    // The part already exists, so the call returns the owned object and reading fills it in place.
    // Role and class name must both match: a known role with the wrong class gives null.
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsMotorParameters400V", "MotorParameters", 0, created),
              c.getItsMotorParameters400V());
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsMotorParameters", "MotorTuneParameters", 0, created),
              nullptr);
}

// Version texts are split at the dots and empty pieces are skipped, so "2..1" yields version 2 and
// revision 1, not build 1. Pieces that are not numbers count as 0, and 70000 is reduced to 16
// bits: 70000 - 65536 = 4464.
TEST(ToolIdentification, VersionTexts)
{
    struct Case
    {
        const char* text;
        std::uint16_t version, revision, build, rc;
    };
    const Case cases[] = {{"2.1.15.3", 2, 1, 15, 3},
                          {"2..1", 2, 1, 0, 0},
                          {"x.y", 0, 0, 0, 0},
                          {"70000.1.1", 4464, 1, 1, 0},
                          {".5.6", 5, 6, 0, 0}};
    for (const Case& c : cases)
    {
        ToolIdentification id;
        // A value left over from before. Texts without a fourth number must set it to 0 and not
        // keep the 9.
        id.setUsRCnumber(9);
        id.setApplicationVersionText(c.text);
        EXPECT_EQ(id.getUsApplicationVersion(), c.version) << c.text;
        EXPECT_EQ(id.getUsApplicationRevision(), c.revision) << c.text;
        EXPECT_EQ(id.getUsApplicationBuild(), c.build) << c.text;
        EXPECT_EQ(id.getUsRCnumber(), c.rc) << c.text;
    }
    ToolIdentification id;
    // The boot loader text has three numbers only. Its fourth piece is ignored and must not reach
    // the RC number, which belongs to the application version.
    id.setUsRCnumber(7);
    id.setBootLoaderVersionText("1.2.3.4");
    EXPECT_EQ(id.getBootLoaderVersionText(), "1.2.3");
    EXPECT_EQ(id.getUsRCnumber(), 7);
    // The high byte is the type and the low byte the revision: 0x12 is 18 and 0x34 is 52.
    id.setHWVersion(0x1234);
    EXPECT_EQ(id.getUsHWType(), 18);
    EXPECT_EQ(id.getUsHWRevision(), 52);
    EXPECT_EQ(id.getUsHWVersion(), 0x1234);
}

TEST(ToolIdentification, DumpInAWesternZone)
{
    WestZone zone;
    ToolIdentification id;
    id.clear();
    id.setSModel("EAB 20");
    id.getProductionDate().setFromDateString("17/11/2023");
    id.setUsApplicationVersion(3);
    // Empty byte buffers still print their column header, the words "empty buffer" and two blank
    // lines, so the layout does not depend on whether data is present.
    EXPECT_EQ(id.dump(), "ToolIdentification\n"
                         "  ProductionDate : 17/11/2023\n"
                         "  sManufacturerName : \n"
                         "  sModel : EAB 20\n"
                         "  sSerialNumber : \n"
                         "  HWSerialNumber : \n"
                         "     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                         "empty buffer\n"
                         "\n"
                         "\n"
                         "  sUserComment : \n"
                         "  sUserInformation1 : \n"
                         "  sUserInformation2 : \n"
                         "  uiHWSerialNumber : 0\n"
                         "  usApplicationBuild : 0\n"
                         "  usApplicationRevision : 0\n"
                         "  usApplicationVersion : 3\n"
                         "  usBootLoaderBuild : 0\n"
                         "  usBootLoaderRevision : 0\n"
                         "  usBootLoaderVersion : 0\n"
                         "  usEepromRevision : 0\n"
                         "  usHWType : 0\n"
                         "  usHWRevision : 0\n"
                         "  usRCnumber : 0\n"
                         "  wirelessModuleConfig : \n"
                         "     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                         "empty buffer\n"
                         "\n"
                         "\n"
                         "  eWifiModuleType : 0\n");
    ToolIdentification target;
    RecordingSerializer s;
    id.serializeAttributes(s);
    target.unserializeAttributes(s);
    // Comparing dumps covers every printed attribute at once, including the production date, which
    // must not slip by a day in the western zone.
    EXPECT_EQ(target.dump(), id.dump());
}

TEST(ToolMaintenance, AlarmsTextsRoundTripAndDump)
{
    WestZone zone;
    ToolMaintenance m;
    // The record owns three alarms, numbered 0 to 2, and any other number tested here gives null.
    EXPECT_EQ(m.getItsMaintenanceAlarm(3), nullptr);
    // The block holds three texts of 32 bytes each. The first fills its slot without a closing
    // zero, so reading must stop at 32 characters; the second ends at its first zero byte, and the
    // third is empty.
    unsigned char block[96] = {};
    for (int i = 0; i < 32; ++i)
        block[i] = 'A';
    block[32] = 'B';
    block[33] = 'c';
    EXPECT_TRUE(m.setAlarmTexts(block, 96));
    EXPECT_EQ(m.getItsMaintenanceAlarm(0)->getSText(), std::string(32, 'A'));
    EXPECT_EQ(m.getItsMaintenanceAlarm(1)->getSText(), "Bc");
    EXPECT_EQ(m.getItsMaintenanceAlarm(2)->getSText(), "");
    testing::internal::CaptureStdout();
    // One byte short of 3 * 32 is refused as a whole. The printed output is captured only to keep
    // it off the console.
    EXPECT_FALSE(m.setAlarmTexts(block, 95));
    testing::internal::GetCapturedStdout();

    m.clear();
    EXPECT_EQ(m.getItsMaintenanceAlarm(1)->getSText(), "Bc") << "clear keeps the alarms";
    m.setUiNumberOfTights(1200);
    RecordingSerializer s;
    m.serializeAttributes(s);
    // uiNumberOfPulses has index 14 but goes out third, next to the related count of tightenings.
    const KeyOrder order = {{1, "uiMaxNumberUpdates"},
                            {2, "uiNumberOfTights"},
                            {14, "uiNumberOfPulses"},
                            {3, "uiTorqueMaxCounter"},
                            {4, "uiTorqueNominalCounter"},
                            {5, "uiValidatedLifeTimeForAngleHead"},
                            {6, "uiValidatedLifeTimeForElectricMotor"},
                            {7, "uiValidatedLifeTimeForGearBox"},
                            {8, "uiValidatedLifeTimeForTorqueTransducer"},
                            {9, "WarrantyDate"},
                            {10, "usConsumedLifeTimeForAngleHead"},
                            {11, "usConsumedLifeTimeForElectricMotor"},
                            {12, "usConsumedLifeTimeForGearBox"},
                            {13, "usConsumedLifeTimeForTorqueTransducer"}};
    EXPECT_EQ(s.written, order);
    ToolMaintenance target;
    target.unserializeAttributes(s);
    EXPECT_EQ(target.getUiNumberOfTights(), 1200u);
    // In a zone west of Greenwich the second 0 falls on 31/12/1969, so this date holds only if
    // writing and reading treat the day alike.
    EXPECT_EQ(target.getWarrantyDate().format(1), "01/01/1970");

    const std::string dump = m.dump();
    // The 54 characters are made of the title line (16), the first attribute line (25) and the
    // first 13 characters of the next one.
    EXPECT_EQ(dump.substr(0, 54), "ToolMaintenance\n  uiMaxNumberUpdates : 0\n  uiNumberOfT");
    EXPECT_NE(dump.find("  WarrantyDate : 01/01/1970\nMaintenanceAlarm number 0 :\n  Date : "),
              std::string::npos);
    EXPECT_NE(dump.find("MaintenanceAlarm number 1 :\n"), std::string::npos);
    EXPECT_NE(dump.find("MaintenanceAlarm number 2 :\n"), std::string::npos);
    RecordingSerializer relations;
    m.serializeRelations(relations);
    ASSERT_EQ(relations.relations.size(), 1u);
    // The alarms form one relation with three entries, not three relations.
    EXPECT_EQ(relations.relations[0].second.size(), 3u);
}

// Both classes read in the same sequence as they write, and that sequence is not numeric: 32
// follows 2 here, and 19 precedes 18 in the identification. New attributes must be placed alike in
// both methods.
TEST(ToolCharacteristics, WriteAndReadOrdersOfTheIndexes)
{
    const std::vector<int> characteristics = {1,  2,  32, 3,  4,  22, 28, 29, 30, 31, 5,
                                              6,  7,  8,  27, 9,  10, 23, 24, 11, 12, 33,
                                              13, 14, 15, 16, 17, 18, 19, 20, 25, 26, 21};
    const std::vector<int> identification = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                             12, 13, 14, 15, 16, 17, 19, 18, 21, 20, 22};
    // Drops the key names, so that only the sequence of the indexes is compared.
    auto indexes = [](const KeyOrder& order)
    {
        std::vector<int> out;
        for (const auto& entry : order)
            out.push_back(entry.first);
        return out;
    };
    ToolCharacteristics c;
    RecordingSerializer sc;
    c.serializeAttributes(sc);
    c.unserializeAttributes(sc);
    EXPECT_EQ(indexes(sc.written), characteristics);
    EXPECT_EQ(indexes(sc.read), characteristics);
    ToolIdentification id;
    RecordingSerializer si;
    id.serializeAttributes(si);
    id.unserializeAttributes(si);
    EXPECT_EQ(indexes(si.written), identification);
    EXPECT_EQ(indexes(si.read), identification);
}
