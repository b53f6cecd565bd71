/*
 * Checks the tool accessory records one after another: default values, clearing, text dumps, the
 * passage through a serializer, and the rules peculiar to each record. A typical test fills a
 * record, hands it with an empty target and a list of index and key pairs to expectRoundTrip, then
 * compares the dump text in full. The pair lists fix the order in which attributes go out, which
 * differs from the dump order in several records. Changing an index, a key or a dump label
 * therefore breaks these tests, as it would break data already stored under them.
 */
#include "AngleTransducer.h"
#include "MaintenanceAlarm.h"
#include "TemperatureSupervision.h"
#include "ToolAccessoryConfiguration.h"
#include "ToolLights.h"
#include "ToolRecordTest.h"

#include <cmath>

// Construction and clear() lead to different states: a new transducer has offsets of 8192 and a
// maximum length of 32767, while a cleared one holds zeros there.
TEST(AngleTransducer, DefaultsClearRoundTripAndDump)
{
    AngleTransducer a;
    EXPECT_EQ(a.dump(), "AngleTransducer\n"
                        "  usCosineOffset : 8192\n"
                        "  usCosineOffsetMax : 8192\n"
                        "  usMaxVectorLength : 32767\n"
                        "  usMinVectorLength : 0\n"
                        "  usSineOffset : 8192\n"
                        "  usSineOffsetMax : 8192\n"
                        "  usUnitPerRevolution : 0\n");
    a.setUsUnitPerRevolution(4096);
    AngleTransducer copy(a);
    EXPECT_TRUE(copy == a);
    AngleTransducer target;
    // Clearing first makes target differ from a in its offsets, their maxima and the maximum
    // length, so an attribute that was not carried over cannot match merely because both objects
    // share a default.
    target.clear();
    EXPECT_EQ(target.getUsMaxVectorLength(), 0);
    EXPECT_EQ(target.getUsCosineOffset(), 0);
    expectRoundTrip(a, target,
                    {{1, "usCosineOffset"},
                     {2, "usCosineOffsetMax"},
                     {3, "usMaxVectorLength"},
                     {4, "usMinVectorLength"},
                     {5, "usSineOffset"},
                     {6, "usSineOffsetMax"},
                     {7, "usUnitPerRevolution"}});
}

TEST(ToolLights, RoundTripInIndexOrderAndDumpInItsOwnOrder)
{
    // Each value set here equals the index of its key: 5 for blue, 1 for green, 7 for front red. A
    // value that lands under a neighbouring key is then easy to spot.
    ToolLights l;
    l.setUiPWMRatioForBlueLed(5);
    l.setUiPWMRatioForGreenLed(1);
    l.setUiPWMRatioForFrontRedLed(7);
    ToolLights target;
    expectRoundTrip(l, target,
                    {{1, "uiPWMRatioForGreenLed"},
                     {2, "uiPWMRatioForRedLed"},
                     {3, "uiPWMRatioForWhiteLed"},
                     {4, "uiPWMRatioForYellowLed"},
                     {5, "uiPWMRatioForBlueLed"},
                     {6, "uiPWMRatioForFrontGreenLed"},
                     {7, "uiPWMRatioForFrontRedLed"}});
    // The dump starts with the blue LED, although its index is 5 and it goes out after yellow. The
    // two orders are independent and have to be kept apart.
    EXPECT_EQ(l.dump(), "ToolLights\n"
                        "  uiPWMRatioForBlueLed : 5\n"
                        "  uiPWMRatioForGreenLed : 1\n"
                        "  uiPWMRatioForRedLed : 0\n"
                        "  uiPWMRatioForWhiteLed : 0\n"
                        "  uiPWMRatioForYellowLed : 0\n"
                        "  uiPWMRatioForFrontGreenLed : 0\n"
                        "  uiPWMRatioForFrontRedLed : 7\n");
    l.clear();
    EXPECT_TRUE(l == ToolLights());
}

// The two raw scales run in opposite directions: from 25 to 100 degrees the 8-bit value climbs
// from 81 to 222, while the 12-bit value falls from 1305 to 126.
TEST(TemperatureSupervision, ThermistorConversionsBothWays)
{
    struct Case
    {
        double t;
        int raw8, raw12;
    };
    // q = exp((1/(t+273) - 1/298) 3988), R = ref q, V = 5 R / (R + 4700).
    const Case cases[] = {{25, 81, 1305}, {60, 167, 421}, {100, 222, 126}};
    // At 25 degrees the exponent is 0, so q is 1 and R equals the reference resistance. At 60
    // degrees the exponent is about -1.41 and q about 0.245, so R and V drop, and the 12-bit value
    // drops with them.
    for (const Case& c : cases)
    {
        EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw8(c.t), c.raw8) << c.t;
        EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw12(c.t), c.raw12) << c.t;
    }
    // Going back does not give exactly 25, because the raw values are whole numbers. One 12-bit
    // step costs little (25.02), while the coarser 8-bit scale is about 0.2 degrees off (24.79).
    EXPECT_NEAR(TemperatureSupervision::convertRaw12ToTemperature(1305), 25.02, 0.01);
    EXPECT_NEAR(TemperatureSupervision::convertRaw8ToTemperature(81), 24.79, 0.01);
    // An open thermistor: infinite resistance.
    EXPECT_DOUBLE_EQ(TemperatureSupervision::convertRaw8ToTemperature(0), -273.0);
    // Full scale means that V equals the 5 volt supply, which the divider reaches only when R is
    // infinite. The 1/(t+273) term is then 0 in the limit, hence -273.
    EXPECT_DOUBLE_EQ(TemperatureSupervision::convertRaw12ToTemperature(4096), -273.0);
    // 300 lies beyond the 8-bit range and has no temperature. isnan is needed because NaN compares
    // unequal even to itself.
    EXPECT_TRUE(std::isnan(TemperatureSupervision::convertRaw8ToTemperature(300)));
}

// At -273 the formula divides by zero, and converting an infinite or NaN double to an integer is
// undefined in C++. The results are therefore fixed: absolute zero gives the same raw values as an
// open thermistor, 0 and 4096, and NaN gives 0 on both scales.
TEST(TemperatureSupervision, AbsoluteZeroAndNonNumbersGiveTheScaleEndsNotUndefinedCasts)
{
    EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw8(-273), 0);
    EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw12(-273), 4096);
    EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw8(NAN), 0);
    EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw12(NAN), 0);
}

TEST(TemperatureSupervision, RoundTripAndDump)
{
    TemperatureSupervision t;
    t.setRHighMotorTempLimit(80.5);
    t.setRKLeak(0.25);
    TemperatureSupervision target;
    expectRoundTrip(t, target,
                    {{1, "rHighMotorTempLimit"},
                     {2, "rHotMotorTempLimit"},
                     {3, "rTempAlarmReleaseLimit"},
                     {4, "rKFill"},
                     {5, "rKLeak"}});
    // rTempAlarmReleaseLimit comes last in the dump although its index is 3. The values 80.5 and
    // 0.25 are exact in binary, so they print without rounding digits.
    EXPECT_EQ(t.dump(), "TemperatureSupervision\n"
                        "  rHighMotorTempLimit : 80.5\n"
                        "  rHotMotorTempLimit : 0\n"
                        "  rKFill : 0\n"
                        "  rKLeak : 0.25\n"
                        "  rTempAlarmReleaseLimit : 0\n");
}

// An alarm is due once the count has moved on from the partial counter by at least the threshold:
// 100 + 50 makes 150 the first due count, and 149 is still too early.
TEST(MaintenanceAlarm, DueRule)
{
    MaintenanceAlarm a;
    a.setUiThreshold(50);
    a.setUiPartialCounter(100);
    EXPECT_FALSE(a.isThresholdReached(149));
    EXPECT_TRUE(a.isThresholdReached(150));
    EXPECT_TRUE(a.isThresholdReached(0xFFFFFFFFu));
    // The count is now behind the partial counter. In unsigned arithmetic 150 - 200 wraps to
    // 4294967246, far above the threshold, so a bare difference would wrongly report the alarm as
    // due.
    a.setUiPartialCounter(200);
    EXPECT_FALSE(a.isThresholdReached(150));
    // A threshold of 0 switches the alarm off, even though 1000 is well past the partial counter
    // of 200.
    a.setUiThreshold(0);
    EXPECT_FALSE(a.isThresholdReached(1000));
}

// The zone object must outlive the date calls, since dates are set and formatted as local calendar
// days. A fresh alarm carries the text AlarmText, whereas reset() leaves an empty text and the
// date 01/01/1970.
TEST(MaintenanceAlarm, ResetCopyEqualityByDayAndDumpInAWesternZone)
{
    WestZone zone;
    MaintenanceAlarm a;
    EXPECT_EQ(a.getSText(), "AlarmText");
    a.reset();
    EXPECT_EQ(a.getSText(), "");
    EXPECT_EQ(a.getDate().format(1), "01/01/1970");
    a.setSText("Gear box");
    a.getDate().setFromDateString("05/03/2024");
    a.setUiPartialCounter(400);
    a.setUiThreshold(100);
    MaintenanceAlarm b(a);
    EXPECT_TRUE(a == b);
    // Equality looks at the calendar day, not at the seconds. Starting from midnight, 20 hours
    // more is still 5 March, and another 5 hours make 01:00 on 6 March, where the alarms stop
    // being equal.
    b.getDate().setSeconds(b.getDate().getSeconds() + 3600 * 20);
    EXPECT_TRUE(a == b) << "same calendar day";
    b.getDate().setSeconds(b.getDate().getSeconds() + 3600 * 5);
    EXPECT_TRUE(a != b);
    EXPECT_EQ(a.dump(), "  Date : 05/03/2024\n"
                        "  sText : Gear box\n"
                        "  uiPartialCounter : 400\n"
                        "  uiThreshold : 100\n");
    MaintenanceAlarm target;
    expectRoundTrip(a, target, {{1, "sText"}, {2, "Date"}, {3, "uiPartialCounter"}, {4, "uiThreshold"}});
    EXPECT_EQ(target.getDate().GetCalendarHour(), 0);
}

TEST(ToolAccessoryConfiguration, AccessoryBitWords)
{
    ToolAccessoryConfiguration c;
    c.setIsToolEquippedOfAAccelerometer(true);
    c.setIsToolEquippedOfAFan(true);
    // Filling the words with ones shows that the call overwrites both of them instead of only
    // setting bits.
    std::uint16_t words[2] = {0xFFFF, 0xFFFF};
    c.getAccessoriesConfigurationBits(words);
    // The accelerometer and the fan are not put into the words, so a tool with just these two
    // gives zeros.
    EXPECT_EQ(words[0], 0);
    EXPECT_EQ(words[1], 0);
    c.setIsToolEquippedOfACrowfoot(true);
    c.setIsToolEquippedOfAFrontLight(true);
    c.setIsToolEquippedOfAQRRFID(true);
    c.getAccessoriesConfigurationBits(words);
    EXPECT_EQ(words[0], 0x81);
    EXPECT_EQ(words[1], 0x2);

    ToolAccessoryConfiguration r;
    r.setIsToolEquippedOfATubeNut(true);
    r.setIsToolEquippedOfAGyroscope(true);
    r.setBInverterModule(true);
    // 0x0300 sets bits 8 and 9, which reading does accept for the accelerometer and the fan. The
    // tube nut flag is cleared because its bit is 0, while the gyroscope and the inverter module
    // have no place in the words and keep their values.
    const std::uint16_t read[2] = {0x0300, 0};
    r.setFromAccessoriesConfigurationBits(read);
    EXPECT_TRUE(r.getIsToolEquippedOfAAccelerometer());
    EXPECT_TRUE(r.getIsToolEquippedOfAFan());
    EXPECT_FALSE(r.getIsToolEquippedOfATubeNut());
    EXPECT_TRUE(r.getIsToolEquippedOfAGyroscope());
    EXPECT_TRUE(r.getBInverterModule());
}

// Ratios are compared with a tolerance: a gap of 0.000008 counts as equal and one of 0.0001 does
// not.
TEST(ToolAccessoryConfiguration, ToleranceOfTheRatiosAndTheOldIndexSpeedKey)
{
    ToolAccessoryConfiguration a, b;
    a.setRGearRatio(2.000001);
    b.setRGearRatio(2.000009);
    EXPECT_TRUE(a == b);
    a.setRGearRatio(2.0);
    b.setRGearRatio(2.0001);
    EXPECT_FALSE(a == b);

    RecordingSerializer old;
    old.writeUInt32(13, "uiIndexSpeed", 12);
    ToolAccessoryConfiguration c;
    c.unserializeAttributes(old);
    EXPECT_EQ(c.getRIndexSpeed(), 12.0);
    // Both keys are present now. The old integer 12 is read first and then replaced by 33.5, so
    // the order of the two reads decides which one wins.
    old.writeDouble(14, "rIndexSpeed", 33.5, -1);
    c.unserializeAttributes(old);
    EXPECT_EQ(c.getRIndexSpeed(), 33.5);
    // The old key is read before the new one.
    auto at = [&](const std::string& key)
    {
        for (std::size_t i = 0; i < old.read.size(); ++i)
            if (old.read[i].second == key)
                return i;
        // A key that was not read gives the list size. Two missing keys would compare size + 1
        // with size, so the check below cannot pass by accident.
        return old.read.size();
    };
    EXPECT_EQ(at("uiIndexSpeed") + 1, at("rIndexSpeed"));
}

TEST(ToolAccessoryConfiguration, RoundTripDumpAndClear)
{
    ToolAccessoryConfiguration c;
    c.setIsToolEquippedOfATorqueMultiplier(true);
    c.setRGearRatio(4);
    c.setREfficiencyCoeff(0.9);
    c.setUiIndexTorque(7);
    ToolAccessoryConfiguration target;
    // Indexes 17 to 21 stand among the lower ones, so the list order matters, not the numeric
    // order. Index 13 is absent because the old integer speed is read but no longer written.
    expectRoundTrip(c, target,
                    {{1, "bInverterModule"},
                     {17, "isToolEquippedOfAAccelerometer"},
                     {2, "isToolEquippedOfABarcodeReader"},
                     {3, "isToolEquippedOfACrowfoot"},
                     {4, "isToolEquippedOfADisplayAndSelector"},
                     {5, "isToolEquippedOfAExternalTorqueAndAngleTransducer"},
                     {18, "isToolEquippedOfAFan"},
                     {6, "isToolEquippedOfAFrontLight"},
                     {19, "isToolEquippedOfAGyroscope"},
                     {7, "isToolEquippedOfAIODevice"},
                     {20, "isToolEquippedOfAQRRFID"},
                     {8, "isToolEquippedOfATorqueMultiplier"},
                     {9, "isToolEquippedOfATubeNut"},
                     {21, "isToolEquippedOfAUWBTracker"},
                     {10, "rEfficiencyCoeff"},
                     {11, "rGearRatio"},
                     {12, "rMaxTorque"},
                     {14, "rIndexSpeed"},
                     {15, "uiIndexTorque"},
                     {16, "usRelease"}});
    EXPECT_EQ(c.dump(), "ToolAccessoryConfiguration\n"
                        "  isToolEquippedOfAAccelerometer : false\n"
                        "  isToolEquippedOfABarcodeReader : false\n"
                        "  isToolEquippedOfACrowfoot : false\n"
                        "  isToolEquippedOfADisplayAndSelector : false\n"
                        "  isToolEquippedOfAExternalTorqueAndAngleTransducer : false\n"
                        "  isToolEquippedOfAFan : false\n"
                        "  isToolEquippedOfAFrontLight : false\n"
                        "  isToolEquippedOfAGyroscope : false\n"
                        "  isToolEquippedOfAIODevice : false\n"
                        "  isToolEquippedOfAQRRFID : false\n"
                        "  isToolEquippedOfATorqueMultiplier : true\n"
                        "  isToolEquippedOfATubeNut : false\n"
                        "  isToolEquippedOfAUWBTracker : false\n"
                        "  bInverterModule : false\n"
                        "  rEfficiencyCoeff : 0.9\n"
                        "  rGearRatio : 4\n"
                        "  rMaxTorque : 0\n"
                        "  rIndexSpeed : 0\n"
                        "  uiIndexTorque : 7\n"
                        "  usRelease : 0\n");
    c.clear();
    EXPECT_TRUE(c == ToolAccessoryConfiguration());
}
