/*
 * Checks the tool's trigger, torque, display, voltage, transducer, end fitting and accessory
 * records: their defaults, what clear leaves, the values they derive, and the text they dump. The
 * round trips go through expectRoundTrip, which writes a record to a RecordingSerializer, compares
 * the order of the index and key pairs, reads them into a second record and compares the two. That
 * comparison uses each record's own equality, so whatever it ignores needs a separate check. Tests
 * that format dates first put a WestZone in place, and tests of refused input capture stdout to
 * see the log.
 */
#include "EmbeddedTorqueTransducer.h"
#include "EndFitting.h"
#include "MarkUpContentReader.h"
#include "RemovableAccessory.h"
#include "RemovableAccessoryForBT.h"
#include "TextHelpers.h"
#include "ToolHMI.h"
#include "ToolRecordTest.h"
#include "ToolTriggerConfiguration.h"
#include "TorqueConfiguration.h"
#include "VoltageSupervision.h"

#include <algorithm>

// clear sets the thresholds to 0 instead of restoring 248 and 620. The cleared target therefore
// differs from the source, and a threshold that was not read back would stay 0. Keys 11 and 12 are
// written straight after 3: the expected order is that of writing, not of the index.
TEST(ToolTriggerConfiguration, DefaultsClearAndRoundTrip)
{
    ToolTriggerConfiguration t;
    EXPECT_EQ(t.getUsMiddleCourseNegativeThreshold(), 248);
    EXPECT_EQ(t.getUsMiddleCoursePositiveBistableThreshold(), 620);
    t.setIsToolEquippedOfAPushStart(true);
    t.setUsToolWorkingMode(3);
    ToolTriggerConfiguration target;
    target.clear();
    EXPECT_EQ(target.getUsMiddleCoursePositiveThreshold(), 0);
    expectRoundTrip(t, target,
                    {{1, "isToolEquippedOfAFrontTrigger"},
                     {2, "isToolEquippedOfAHandleTrigger"},
                     {3, "isToolEquippedOfAPushStart"},
                     {11, "isToolEquippedOfASafetyTriggerGuard"},
                     {12, "isToolEquippedOfABistableReverse"},
                     {4, "usMiddleCourseNegativeThreshold"},
                     {5, "usMiddleCoursePositiveThreshold"},
                     {6, "usMiddleCourseReleaseHysteresis"},
                     {7, "usMiddleCourseNegativeBistableThreshold"},
                     {8, "usMiddleCoursePositiveBistableThreshold"},
                     {9, "usMiddleCourseReleaseBistableHysteresis"},
                     {10, "usToolWorkingMode"}});
    EXPECT_EQ(t.dump(), "ToolTriggerConfiguration\n"
                        "  isToolEquippedOfAFrontTrigger : false\n"
                        "  isToolEquippedOfAHandleTrigger : false\n"
                        "  isToolEquippedOfAPushStart : true\n"
                        "  isToolEquippedOfASafetyTriggerGuard : false\n"
                        "  isToolEquippedOfABistableReverse : false\n"
                        "  usMiddleCourseNegativeThreshold : 248\n"
                        "  usMiddleCoursePositiveThreshold : 620\n"
                        "  usMiddleCourseReleaseHysteresis : 0\n"
                        "  usMiddleCourseNegativeBistableThreshold : 248\n"
                        "  usMiddleCoursePositiveBistableThreshold : 620\n"
                        "  usMiddleCourseReleaseBistableHysteresis : 0\n"
                        "  usToolWorkingMode : 3\n");
}

// Each string is indexed by the value tested. With handle and front trigger, \"11101100\" accepts
// 0, 1, 2, 4 and 5; a push start alone accepts 0 and 3; without a start device only 0 passes.
TEST(ToolTriggerConfiguration, ValidTriggerConfigurationsPerStartDevices)
{
    struct Case
    {
        bool handle, front, push;
        const char* accepted; // values 0 to 7, '1' accepted
    };
    const Case cases[] = {{true, false, false, "11000000"},
                          {true, true, false, "11101100"},
                          {false, false, true, "10010000"},
                          {false, false, false, "10000000"}};
    for (const Case& c : cases)
    {
        ToolTriggerConfiguration t;
        t.setIsToolEquippedOfAHandleTrigger(c.handle);
        t.setIsToolEquippedOfAFrontTrigger(c.front);
        t.setIsToolEquippedOfAPushStart(c.push);
        for (int v = 0; v < 8; ++v)
        {
            // Captured anew for each value, so a message can be tied to the one value that caused
            // it.
            testing::internal::CaptureStdout();
            EXPECT_EQ(t.isValid(v), c.accepted[v] == '1') << c.accepted << " value " << v;
            const std::string log = testing::internal::GetCapturedStdout();
            const bool logged = log.find("Wrong switch case value") != std::string::npos;
            // Being refused and being logged are different things. Values up to 5 are refused
            // silently where they do not fit the devices, while 6 and 7 are reported as unknown.
            // Without a start device even 6 and 7 are refused without a message.
            EXPECT_EQ(logged, v > 5 && (c.handle || c.front || c.push)) << log;
        }
    }
}

// The main torque flag is true in a new record but false after clear, so the cleared target only
// matches the source if the flag is really read back.
TEST(TorqueConfiguration, DefaultsClearRoundTripAndDump)
{
    TorqueConfiguration t;
    EXPECT_TRUE(t.getIsMainEmbeddedTorquePresent());
    EXPECT_FALSE(t.getIsSecondEmbeddedTorquePresent());
    t.setRTorqueCurrentFactor(1.25);
    t.setUsTorqueFilterFrequency(500);
    TorqueConfiguration target;
    target.clear();
    EXPECT_FALSE(target.getIsMainEmbeddedTorquePresent());
    expectRoundTrip(t, target,
                    {{1, "isMainEmbeddedTorquePresent"},
                     {2, "isSecondEmbeddedTorquePresent"},
                     {3, "rTorqueCurrentFactor"},
                     {4, "rTorqueCurrentLossFactor"},
                     {5, "usTorqueFilterFrequency"},
                     {6, "usSoftwareTorqueFilterFrequency"}});
    EXPECT_EQ(t.dump(), "TorqueConfiguration\n"
                        "  isMainEmbeddedTorquePresent : true\n"
                        "  isSecondEmbeddedTorquePresent : false\n"
                        "  rTorqueCurrentFactor : 1.25\n"
                        "  rTorqueCurrentLossFactor : 0\n"
                        "  usTorqueFilterFrequency : 500\n"
                        "  usSoftwareTorqueFilterFrequency : 0\n");
}

// Masking concerns the dump alone: the codes 1234 and 5678 appear there as asterisks, but both
// keys are still written by the serializer.
TEST(ToolHMI, AccessCodesAreMaskedInTheDump)
{
    ToolHMI h;
    h.setUiCalibrationPassword(1234);
    h.setUiPSetPassword(5678);
    // The array is raw data without a terminator, so its length is passed along. One byte gives a
    // single dump row, with the offset 0000 in front of it.
    const unsigned char bytes[] = {0xAB};
    h.getStatus().append(bytes, 1);
    EXPECT_EQ(h.dump(), "ToolHMI\n"
                        "  uiCalibrationPassword : ****\n"
                        "  uiPSetPassword : ****\n"
                        "  status : \n"
                        "     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                        "\n"
                        "0000 AB \n"
                        "\n");
    ToolHMI target;
    expectRoundTrip(h, target, {{1, "uiCalibrationPassword"}, {2, "uiPSetPassword"}, {3, "status"}});
    // Here clear leads back to the state of a new record, unlike in the trigger and torque
    // configurations, where it differs from the defaults.
    h.clear();
    EXPECT_TRUE(h == ToolHMI());
}

// 70000 does not fit in 16 bits and would come back as 4464, so this value checks that the delay
// keeps a wider type on its way through setter, serializer and dump.
TEST(VoltageSupervision, RoundTripAndDump)
{
    VoltageSupervision v;
    v.setUsStandbyDelay(70000);
    VoltageSupervision target;
    expectRoundTrip(v, target, {{1, "usStandbyDelay"}});
    EXPECT_EQ(v.dump(), "VoltageSupervision\n  usStandbyDelay : 70000\n");
}

// The gain is the product of a first and a second stage, each looked up by a code in a table; the
// argument selects the battery tables when true and the cabled ones when false. A new record holds
// codes outside the tables, which gives the neutral gain 1.0.
TEST(EmbeddedTorqueTransducer, AmplifierGainAndTheoreticalSpan)
{
    EmbeddedTorqueTransducer t;
    EXPECT_EQ(t.getAmplifierGain(true), 1.0);
    // The fraction is cut off, not rounded: 16.727 gives 16, where rounding would give 17.
    EXPECT_EQ(t.getTheoricalSpan(), 16); // 0.01348 x 4095 / 3.3 = 16.727
    EXPECT_EQ(t.getTheoricalSpan(1), 12);
    t.clear();
    EXPECT_DOUBLE_EQ(t.getAmplifierGain(true), 28.0);
    EXPECT_DOUBLE_EQ(t.getAmplifierGain(false), 70.0);
    // 127 and 7 are the last codes accepted for the two stages: 6.4 x 200 = 1280.
    t.setUsAmplifierFirstStageGain(127);
    t.setUsAmplifierSecondStageGain(7);
    EXPECT_DOUBLE_EQ(t.getAmplifierGain(false), 1280.0);
    // One stage outside its table is enough to make the whole gain 1.0, even though the other code
    // is valid. The same is checked for the second stage with code 8.
    t.setUsAmplifierFirstStageGain(128);
    EXPECT_EQ(t.getAmplifierGain(false), 1.0);
    t.setUsAmplifierFirstStageGain(0);
    t.setUsAmplifierSecondStageGain(8);
    EXPECT_EQ(t.getAmplifierGain(true), 1.0);
    EXPECT_DOUBLE_EQ(EmbeddedTorqueTransducer::getFirstStageGainBattery(88), 4.3);
    EXPECT_DOUBLE_EQ(EmbeddedTorqueTransducer::getFirstStageGainBattery(89), 4.3);
    EXPECT_DOUBLE_EQ(EmbeddedTorqueTransducer::getFirstStageGainCabled(127), 6.4);
    // The table lookup itself answers 0.0 for an unknown code. The combined gain must not multiply
    // by that, or the result would be 0 instead of 1.0.
    EXPECT_EQ(EmbeddedTorqueTransducer::getSecondStageGainCabled(8), 0.0);
    EmbeddedTorqueTransducer::setSecondStageGainCabled(8, 5.0); // outside: ignored
    // The gain tables are reached through static functions and belong to no single transducer, so
    // a stray write would affect other records too. The last valid entry must still be 200.
    EXPECT_EQ(EmbeddedTorqueTransducer::getSecondStageGainCabled(7), 200.0);
}

// The coefficients have indexes 0 to 4. Index 5 is refused with a message and reads as 0.0, and
// the value at index 4 must survive the refused write.
TEST(EmbeddedTorqueTransducer, LinearizationIndexesOutsideTheTableAreRefused)
{
    EmbeddedTorqueTransducer t;
    t.setArLinearizationCoeff(4, 2.5);
    testing::internal::CaptureStdout();
    t.setArLinearizationCoeff(5, 9.0);
    t.setAuiLinearizationInterValue(-1, 9);
    EXPECT_EQ(t.getArLinearizationCoeff(5), 0.0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Requested item #5 does not exist !"), std::string::npos);
    EXPECT_EQ(t.getArLinearizationCoeff(4), 2.5);
    // clear resets the gain codes but leaves the linearization in place, so code that reuses a
    // cleared record still finds the old coefficients.
    t.clear();
    EXPECT_EQ(t.getArLinearizationCoeff(4), 2.5) << "clear keeps the linearization";
}

TEST(EmbeddedTorqueTransducer, RoundTripAndDumpInAWesternZone)
{
    // Declared first so that the zone is set before a date is parsed and, as locals are destroyed
    // in reverse order, restored last. Midnight UTC is 19:00 on the previous day in this zone, so
    // mixing UTC and local time between parsing and printing would turn 02/03/2024 into
    // 01/03/2024.
    WestZone zone;
    EmbeddedTorqueTransducer t;
    t.setRCalibrationValue(12.5);
    t.setArLinearizationCoeff(1, 0.5);
    t.setAuiLinearizationInterValue(2, 77);
    t.getTorqueLastCalibrationDate().setFromDateString("02/03/2024");
    t.getTorqueNextCalibrationDate().setFromDateString("02/03/2025");
    EmbeddedTorqueTransducer target;
    expectRoundTrip(t, target,
                    {{1, "arLinearizationCoeff"},
                     {2, "auiLinearizationInterValue"},
                     {3, "rCalibrationValue"},
                     {4, "rInitialCalibrationValue"},
                     {5, "uiTightsAtCalibration"},
                     {6, "TorqueLastCalibrationDate"},
                     {7, "TorqueNextCalibrationDate"},
                     {8, "usAmplifierFirstStageGain"},
                     {9, "usAmplifierOffset"},
                     {10, "usAmplifierSecondStageGain"},
                     {11, "usMaxOffsetTolerance"},
                     {12, "usMinOffsetTolerance"},
                     {13, "usSpanReference"},
                     {14, "usSpanTolerance"}});
    // The dump has its own order, with the dates ahead of uiTightsAtCalibration, and leaves out
    // the linearization set above. The gain and the two spans are computed while dumping and are
    // not stored: the codes 65535 lie outside the tables, hence gain 1.
    EXPECT_EQ(t.dump(), "EmbeddedTorqueTransducer\n"
                        "  rCalibrationValue : 12.5\n"
                        "  rInitialCalibrationValue : 0\n"
                        "  TorqueLastCalibrationDate : 02/03/2024\n"
                        "  TorqueNextCalibrationDate : 02/03/2025\n"
                        "  uiTightsAtCalibration : 0\n"
                        "  usAmplifierFirstStageGain : 65535\n"
                        "  usAmplifierOffset : 0\n"
                        "  usAmplifierSecondStageGain : 65535\n"
                        "  gain : 1\n"
                        "  theoricalSpan (<= V6 tool) : 16\n"
                        "  theoricalSpan (>= V7 tool): 12\n"
                        "  usMaxOffsetTolerance : 0\n"
                        "  usMinOffsetTolerance : 0\n"
                        "  usSpanReference : 0\n"
                        "  usSpanTolerance : 0\n");
}

// Type, tag and GUID behave differently on creation, copying and reading: a new fitting already
// has a GUID, a copy keeps the one of its source, and reading replaces it.
TEST(EndFitting, DefaultsValidityNamesAndEquality)
{
    EndFitting e;
    EXPECT_FALSE(e.getUniqueIdentifier().isNull());
    EXPECT_EQ(e.getEndFittingTypeName(), "Unknown");
    e.setTEndFittingType(5);
    EXPECT_EQ(e.getEndFittingTypeName(), "Blanck end");
    struct Case
    {
        double torque;
        std::uint32_t angle;
        bool valid;
    };
    // The torque correction must lie from 0.1 to 999.99 and the angle correction must not exceed
    // 9999. Each refused row breaks one limit only, so it shows which check failed.
    const Case cases[] = {
        {0.1, 9999, true}, {999.99, 0, true}, {0.09, 0, false}, {1000, 0, false}, {1, 10000, false}};
    for (const Case& c : cases)
    {
        e.setRTorqueCorrection(c.torque);
        e.setUiAngleCorrection(c.angle);
        EXPECT_EQ(e.isValid(), c.valid) << c.torque << " " << c.angle;
    }
    EndFitting a(7), b(7);
    EXPECT_EQ(a.getUiTagRFID(), 7u);
    EXPECT_TRUE(a == b) << "the GUIDs take no part";
    EndFitting copy(a);
    EXPECT_TRUE(copy.getUniqueIdentifier() == a.getUniqueIdentifier());
    // Gives the fitting type 4 and tag 1, values that differ from those of a new record, so the
    // following round trip has something to carry over.
    a.setDefaultEndFitting();
    EXPECT_EQ(a.getTEndFittingType(), 4);
    EXPECT_EQ(a.getUiTagRFID(), 1u);
    EndFitting target;
    expectRoundTrip(a, target,
                    {{1, "rTorqueCorrection"},
                     {2, "sDescription"},
                     {3, "tEndFittingType"},
                     {4, "uiAngleCorrection"},
                     {5, "uiTagRFID"},
                     {6, "sGUID"}});
    // Equality ignores the GUID, so the round trip would pass even if it were lost; it has to be
    // compared separately.
    EXPECT_TRUE(target.getUniqueIdentifier() == a.getUniqueIdentifier());
    // Nothing can be found in an empty serializer. The target must then fall back to type 1 and a
    // null GUID instead of keeping the type 4 and the identifier it has just read.
    RecordingSerializer empty;
    target.unserializeAttributes(empty);
    EXPECT_EQ(target.getTEndFittingType(), 1);
    EXPECT_TRUE(target.getUniqueIdentifier().isNull());
}

// A new accessory has a GUID, and clear removes it. Comparison works against a pointer, where null
// simply counts as different.
TEST(RemovableAccessory, DefaultsClearDescriptionAndComparisons)
{
    RemovableAccessory r;
    EXPECT_FALSE(r.getUniqueIdentifier().isNull());
    r.clear();
    EXPECT_EQ(r.getSGUID(), "");
    std::string text;
    r.writeDescription(text);
    EXPECT_EQ(text, "\t\t\t<GUID></GUID>\n\t\t\t<description></description>\n"
                    "\t\t\t<last_change_date>0</last_change_date>\n");
    RemovableAccessory a, b;
    b = a;
    EXPECT_TRUE(a == &b);
    EXPECT_FALSE(a == nullptr);
    // == allows a small tolerance on the gear ratio: a difference of 1e-11 still counts as equal
    // and 1e-9 does not. isEquivalent is stricter and already refuses the first.
    b.setRGearRatio(1.0 + 1e-11);
    EXPECT_TRUE(a == &b);
    EXPECT_FALSE(a.isEquivalent(b));
    b.setRGearRatio(1.0 + 1e-9);
    EXPECT_TRUE(a != &b);
    // In contrast to the base record, neither identifier is filled in on construction.
    RemovableAccessoryForBT bt;
    EXPECT_TRUE(bt.getUniqueIdentifier().isNull());
    EXPECT_TRUE(bt.getUniqueIdentifierDependingTool().isNull());
}

TEST(RemovableAccessory, DescriptionFragmentEscapesTheDescription)
{
    // The second text would close the element early and add a false GUID if it were written raw.
    // The last one already looks escaped and must come back as the same four characters, not as a
    // single '<'.
    const std::string descriptions[] = {
        "head 1", "</description><GUID>x</GUID>", "a & b", "\"10'' head\"", "<", "&lt;"};
    for (const std::string& d : descriptions)
    {
        RemovableAccessory r;
        // Removes the GUID generated on construction, which would make the expected text
        // unpredictable.
        r.clear();
        r.setSDescription(d);
        r.setTLastChangeDate(TimeValue(1234));
        // Text that is already there has to stay in front, because writeDescription appends to the
        // string it is given.
        std::string text = "before\n";
        r.writeDescription(text);
        EXPECT_EQ(text, "before\n\t\t\t<GUID></GUID>\n\t\t\t<description>" + escapeMarkUpContent(d) +
                            "</description>\n\t\t\t<last_change_date>1234</last_change_date>\n");
        // One element per line, whatever the description holds.
        EXPECT_EQ(std::count(text.begin(), text.end(), '<'), 6) << d;
        std::string back;
        ASSERT_TRUE(testmarkup::readElement(text, "description", back)) << text;
        EXPECT_EQ(back, d);
        ASSERT_TRUE(testmarkup::readElement(text, "last_change_date", back));
        EXPECT_EQ(back, "1234");
    }
}

// Tests both edges of the accepted range: -1 and 4 are kept, while -2 and 5 are replaced by the
// default 1 and reported.
TEST(RemovableAccessory, RotationDirectionIsCheckedOnReading)
{
    for (int value : {-2, 5, -1, 4})
    {
        RecordingSerializer s;
        // Index and key have to match those the record itself uses, as listed in the round trip
        // below, or the value would not be found.
        s.writeInt32(8, "tRotationDirection", value);
        RemovableAccessory r;
        testing::internal::CaptureStdout();
        r.unserializeAttributes(s);
        const std::string log = testing::internal::GetCapturedStdout();
        const bool accepted = value == -1 || value == 4;
        EXPECT_EQ(r.getTRotationDirection(), accepted ? value : 1);
        EXPECT_EQ(log.find("Reading Error param : tRotationDirection set to default value : "
                           "Enum_ROTATION_DIR_COUNTER_CLOCKWISE") != std::string::npos,
                  !accepted);
    }
}

// The indexes do not follow the order of writing: 11 comes first, 7 after 14, and 16 before 15.
// The expected list pins both, so moving a field in the write order is noticed.
TEST(RemovableAccessory, RoundTripAndDump)
{
    WestZone zone;
    RemovableAccessory r;
    // A fixed identifier replaces the generated one, so that the dump can be compared literally.
    r.getUniqueIdentifier().setFromHexString("0123456789ABCDEF0123456789ABCDEF");
    r.setUiID(3);
    r.setRGearRatio(2.5);
    r.setSDescription("Crowfoot 12");
    r.getACalibrationDate().setFromDateString("02/03/2024");
    r.setTLastChangeDate(TimeValue(1700000000));
    RemovableAccessory target;
    expectRoundTrip(r, target,
                    {{11, "uiID"},
                     {1, "bInverter"},
                     {2, "rCalibrationValueCoeff"},
                     {3, "rEfficiencyCoeff"},
                     {4, "rGearRatio"},
                     {5, "rMaxInputTorque"},
                     {6, "rTorqueCurrentFactorCoeff"},
                     {8, "tRotationDirection"},
                     {9, "rReindexMaxSpeed"},
                     {10, "uiReindexMaxTorque"},
                     {12, "sDescription"},
                     {13, "aCalibrationDate"},
                     {14, "bIsTubeNutAccessory"},
                     {7, "sGUID"},
                     {16, "bPsetCoefficient"},
                     {15, "tLastChangeDate"}});
    // The dump orders the fields differently from the serializer, prints the GUID as
    // UniqueIdentifier and omits tLastChangeDate, although it is set and written.
    EXPECT_EQ(r.dump(), "RemovableAccessory\n"
                        "  aCalibrationDate : 02/03/2024\n"
                        "  bInverter : false\n"
                        "  bIsTubeNutAccessory : false\n"
                        "  rCalibrationValueCoeff : 1\n"
                        "  rEfficiencyCoeff : 1\n"
                        "  rGearRatio : 2.5\n"
                        "  rMaxInputTorque : 0\n"
                        "  rTorqueCurrentFactorCoeff : 1\n"
                        "  sDescription : Crowfoot 12\n"
                        "  UniqueIdentifier : 0123456789ABCDEF0123456789ABCDEF\n"
                        "  tRotationDirection : 1\n"
                        "  uiID : 3\n"
                        "  rReindexMaxSpeed : 60\n"
                        "  uiReindexMaxTorque : 20\n"
                        "  bPsetCoefficient : false\n");
}

TEST(RemovableAccessoryForBT, ToolDependentIdentifierStaysClearedWithoutAFactory)
{
    RemovableAccessoryForBT bt;
    // The accessory's own identifier is filled first, so the null result below cannot be blamed on
    // a missing source.
    bt.getUniqueIdentifier().generate();
    testing::internal::CaptureStdout();
    bt.generateUniqueIdentifierDependingTool();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("serialization error !"), std::string::npos);
    // After the logged failure the dependent identifier must be null, so a caller can tell from it
    // that none was produced.
    EXPECT_TRUE(bt.getUniqueIdentifierDependingTool().isNull());
}
