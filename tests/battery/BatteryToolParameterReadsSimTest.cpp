// The session's reads of the tool's parameters against the simulated tool: the installed
// reference table (or a copy with one reference resized, as an older tool's table would
// give it), the simulator's own parameter values, and its frame log for the sequence of
// references read.
#include "ManagerOverSimulator.h"
#include "MarkUpSerializerFactory.h"
#include "SecretForms.h"
#include "TimeValue.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#ifdef OVIK_DOCK_SIM

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;

namespace parameterreadstest
{

// A path that can't be opened gives an empty string and no error, because the failed stream hands
// over no characters. A log that does not exist yet therefore counts as one with no reads.
std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The installed table with the sizes given for some references.
std::string tableWith(const std::vector<std::pair<std::string, int>>& sizes)
{
    return batmgrtest::installedTableWith(sizes);
}

// The names of the references the simulated tool was asked for, in order.
std::vector<std::string> referencesRead(const std::string& log)
{
    // The names keep their order and their repeats, since the tests compare the list as a whole
    // with the expected passes.
    std::vector<std::string> names;
    for (const std::string& event : yarvtest::simulatorLines(fileText(log), " == read ref="))
    {
        // Cuts at the first space only, so a name that has spaces of its own, like "Tool Max
        // Acceleration", stays whole. An event without any space is kept as it is: npos + 1 wraps
        // round to 0.
        names.push_back(event.substr(event.find(' ') + 1));
    }
    return names;
}

// Expected temperature for a 12-bit reading, worked out here independently of the session. The
// reading becomes a voltage u on a 5 V scale, the ratio u / (5 - u) gives the resistance, and the
// logarithm gives kelvin, less 273. Adding 0.5 before the floor rounds half up. A reading of 225
// gives about 0.275 V, 273 ohm and 80 degrees; 300 gives about 371 ohm and 70.7, so 71.
double celsius12(double r)
{
    const double u = r * 5 / 4096, ohm = 4700 * u / (5 - u);
    return std::floor(3988 / (std::log(ohm / 2200) + 3988.0 / 298) - 273 + 0.5);
}

// The same law for the 8-bit reading, whose scale runs the other way: 255 is 0 V and 0 is 5 V. The
// reference resistance is 10000 ohm here, not 2200. A reading of 223 gives 32 / 51 = 0.627 V,
// about 674 ohm and 100 degrees.
double celsius8(double r)
{
    const double u = (255 - r) / 51, ohm = 4700 * u / (5 - u);
    return std::floor(3988 / (std::log(ohm / 10000) + 3988.0 / 298) - 273 + 0.5);
}

// The expected dates go through the same TimeValue parsing from day/month/year text, so the tests
// hold no second counts worked out by hand.
int64_t dateSeconds(const char* text)
{
    TimeValue date;
    date.setFromDateString(text);
    return date.getSeconds();
}

// The simulator with its defaults (and the test's own references), the stack, and one
// session that has read the API version and built its adapter, as the manager does.
struct ToolOnSimulator : batmgrtest::ToolSessionOverSimulator
{
    // A constructor has no return value to report a failed set-up, so the outcome of the steps is
    // gathered in ready. A test has to assert ready before it touches the session or the model.
    explicit ToolOnSimulator(const std::string& references = "", std::vector<std::string> options = {},
                             const std::string& table = tableWith({}), uint32_t checksumCheckPeriod = 1300)
    {
        checkPeriod = checksumCheckPeriod;
        ready = yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory, references);
        // The stream is a temporary, so the table is written out and closed at the end of this
        // statement, before the connection is made and before updateAlpRefXMLFile is called. The
        // V57 in the name goes with the API version checked at the end of the constructor.
        std::ofstream(folder.path() + "/BatteryToolAlpRef_V57.xml") << table;
        if (!connect(options))
        {
            // Leaves before the session is used; the remaining steps need a connection.
            ready = false;
            return;
        }
        // Starts at 0 so that a failed version read also fails the check for 57 below, without a
        // separate branch.
        uint32_t api = 0;
        std::string option;
        if (session->readAPIVersion(api, option) == 0)
        {
            // The version comes first because the adapter and the choice of table both depend on
            // it. The init call comes after both of them.
            session->instanciateBatteryToolAPIAdapter(api);
            session->updateAlpRefXMLFile(static_cast<int>(api));
            session->init();
        }
        // Keeps an earlier failure to write the simulator's memory, then also asks for the
        // expected version and for a reference handler that was really created.
        ready = ready && api == 57 && session->getItsIAlpRefHandlerTool() != nullptr;
    }
    // The references read since the given count.
    std::vector<std::string> readSince(size_t from)
    {
        // The log grows for as long as the simulator runs, so the part that belongs to one call is
        // found by skipping the reads counted before it. The min keeps the start inside the list:
        // a count beyond the end gives an empty result, not an iterator past the end.
        std::vector<std::string> all = referencesRead(log);
        return std::vector<std::string>(all.begin() + static_cast<long>(std::min(from, all.size())),
                                        all.end());
    }
    // Reads and parses the log again at each call, so the count is up to date. Take it just before
    // the call under test and give it to readSince.
    size_t readCount() { return referencesRead(log).size(); }
    ToolParameters& model() { return session->getItsToolParameters(); }
};

// The exact sequence of the static pass. It is compared element by element, so order and repeats
// matter: "ToolNominalTorque" and "ToolMaxSpeed" stand twice because the pass asks for them twice.
// A new, moved or dropped read in the session has to be followed here.
const std::vector<std::string> kStaticPass = {"Manufacturer",
                                              "Model",
                                              "SerialNumber",
                                              "UserComment",
                                              "UserInformation1",
                                              "UserInformation2",
                                              "ProductionDate",
                                              "ApplicationVersion",
                                              "BootSW",
                                              "EEPROMRevision",
                                              "ToolType",
                                              "ToolMaxTorque",
                                              "ToolMinTorque",
                                              "ToolNominalTorque",
                                              "ToolNominalTorque",
                                              "ToolMaxSpeed",
                                              "ToolMaxSpeed",
                                              "Tool Max Acceleration",
                                              "GearRatio",
                                              "MotorTune",
                                              "MotorControl",
                                              "Releases",
                                              "MotorType",
                                              "StartOffThreshold",
                                              "Mode",
                                              "HMI Status",
                                              "HMI PSet password",
                                              "HMI Calib. password",
                                              "Standby delay",
                                              "Torque Filter frequency",
                                              "HWSerialNumber",
                                              "CommModule",
                                              "TorqueTransducerConfig",
                                              "TorqueCurrent",
                                              "TorqueAmplification",
                                              "CalibrationValue",
                                              "InitialCalibrationValue",
                                              "SpanReference",
                                              "OffsetReference",
                                              "PulsesPerRevolution",
                                              "OffsetCMT",
                                              "OutsignalsConfig",
                                              "TemperatureLimits",
                                              "MaintenanceAlarmText",
                                              "MaintenanceAlarmThreshold",
                                              "MaintenanceDate",
                                              "WarrantyDate",
                                              "HWVersion",
                                              "ToolbusConfiguration",
                                              "PulsePrevailingThreshold"};
// The sequence of the dynamic pass, which runs after the static one. "AccessoriesConfiguration" is
// its first entry, so its absence from the log shows that the pass never began. "TorqueMaxCounter"
// stands ahead of "WearParameters", which the tests of failing dynamic reads rely on.
const std::vector<std::string> kDynamicPass = {
    "AccessoriesConfiguration",  "AccessoriesParameters",     "TighteningCounter",
    "TorqueLastCalibrationDate", "TorqueNextCalibrationDate", "TightsAtCalibration",
    "MaintenanceAlarmCounters",  "TorqueMaxCounter",          "WearParameters",
    "ConsumedLifeTime"};

std::vector<std::string> bothPasses()
{
    std::vector<std::string> all = kStaticPass;
    all.insert(all.end(), kDynamicPass.begin(), kDynamicPass.end());
    return all;
}

} // namespace parameterreadstest

using namespace parameterreadstest;

TEST(ToolParameterReadsOnSimulator, AFullReadFillsEveryRecordFromTheToolInTheOrderOfThePasses)
{
    MarkUpSerializerFactory factory;
    ToolOnSimulator sim;
    ASSERT_TRUE(sim.ready);
    // Setting up the session may already have read references; counting them first leaves only the
    // two passes in the comparison below.
    const size_t before = sim.readCount();
    std::string text = "untouched";
    ASSERT_EQ(sim.session->readAllParameters(text, false), 0);
    EXPECT_EQ(sim.readSince(before), bothPasses());
    EXPECT_FALSE(sim.session->getBParametersStale());
    // The model as mark-up text.
    EXPECT_EQ(text.rfind("<ToolParameters>\n", 0), 0u);
    // Finding the serial number shows that the text was made from the values just read and not
    // from an empty model.
    EXPECT_NE(text.find(" : B1230045\n"), std::string::npos);

    ToolParameters& p = sim.model();
    const ToolIdentification& id = *p.getItsToolIdentification();
    EXPECT_EQ(id.getSManufacturerName(), "O-Vik");
    EXPECT_EQ(id.getSModel(), "OVK-B 12");
    EXPECT_EQ(id.getSSerialNumber(), "B1230045");
    EXPECT_EQ(id.getSUserComment(), "line 4 station 2");
    EXPECT_EQ(id.getSUserInformation1(), "cell A");
    EXPECT_EQ(id.getSUserInformation2(), "");
    EXPECT_EQ(id.getProductionDate().getSeconds(), dateSeconds("15/03/2024"));
    // Guards the comparison above: if the date text failed to parse on both sides, two zeros would
    // still be equal.
    EXPECT_NE(id.getProductionDate().getSeconds(), 0);
    EXPECT_EQ(id.getUsApplicationVersion(), 4);
    EXPECT_EQ(id.getUsApplicationRevision(), 0);
    EXPECT_EQ(id.getUsApplicationBuild(), 7);
    // The session keeps the version as hexadecimal digits, 0x57, while readAPIVersion gives the
    // decimal 57 that the set-up checks.
    EXPECT_EQ(sim.session->getAPIVersion(), 0x57);
    // Hexadecimal digits read back as decimal: 0x10 is 10.
    EXPECT_EQ(id.getUsBootLoaderVersion(), 1);
    EXPECT_EQ(id.getUsBootLoaderRevision(), 2);
    EXPECT_EQ(id.getUsBootLoaderBuild(), 10);
    EXPECT_EQ(id.getUsEepromRevision(), 0x0102);
    EXPECT_EQ(id.getUsHWVersion(), 0x0203);
    // Type and revision are the two bytes of the hardware version checked above: 0x0203 gives 2
    // from the high byte and 3 from the low byte.
    EXPECT_EQ(id.getUsHWType(), 2);
    EXPECT_EQ(id.getUsHWRevision(), 3);
    EXPECT_EQ(sessiontest::Bytes(id.getHWSerialNumber().getData(),
                                 id.getHWSerialNumber().getData() + id.getHWSerialNumber().getSize()),
              (sessiontest::Bytes{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}));
    EXPECT_EQ(id.getEWifiModuleType(), 2);
    EXPECT_EQ(id.getWirelessModuleConfig().getSize(), 8u);

    const ToolCharacteristics& c = *p.getItsToolCharacteristics();
    EXPECT_EQ(c.getTToolFamily(), 4);
    EXPECT_EQ(c.getTToolType(), 3);
    EXPECT_TRUE(c.getIsMotorAndOutputInSameDirection());
    EXPECT_FALSE(c.getIsPulseSupported());
    EXPECT_DOUBLE_EQ(c.getRToolMaximumTorque(), 45.0);
    EXPECT_DOUBLE_EQ(c.getRToolMaximumTorqueLowVoltage(), 40.0);
    EXPECT_DOUBLE_EQ(c.getRToolMinimumTorque(), 5.0);
    EXPECT_DOUBLE_EQ(c.getRToolMinimumTorqueLowVoltage(), 4.5);
    EXPECT_DOUBLE_EQ(c.getRToolNominalTorque(), 30.0);
    EXPECT_DOUBLE_EQ(c.getRToolNominalTorqueLowVoltage(), 28.0);
    EXPECT_DOUBLE_EQ(c.getRToolMaximumSpeed(), 1200.0);
    EXPECT_DOUBLE_EQ(c.getRToolMaximumSpeedLowVoltage(), 1000.0);
    EXPECT_EQ(c.getUsToolMaximumAcceleration(), 5000);
    EXPECT_EQ(c.getUsToolMaximumAccelerationLowVoltage(), 4000);
    EXPECT_DOUBLE_EQ(c.getRGearRatio(), 12.5);
    EXPECT_DOUBLE_EQ(c.getRGearRatioAfterOutput(), 1.0);
    EXPECT_EQ(c.getUsToolParameterRelease(), 0x0105);
    EXPECT_EQ(c.getTMotorType(), 2);
    EXPECT_DOUBLE_EQ(c.getRPulsePrevailingThreshold(), 12.5);
    const MotorTuneParameters& tune = *c.getItsMotorTuneParameters();
    EXPECT_EQ(tune.getRevisionMajor(), 1);
    // A signed field: the tool holds the word FFF4, which is 65524 - 65536 = -12. Read as unsigned
    // it would come out as 65524.
    EXPECT_EQ(tune.getElectricalOffset(), -12);
    EXPECT_EQ(tune.getMotorPolePairs(), 4);
    EXPECT_EQ(tune.getAngleDelay(), 3);
    EXPECT_EQ(tune.getCorrTableFormat(), 1);
    // Needs all four bytes of the field, since 123456 is 0x0001E240. The test with a shortened
    // motor tune reply relies on this value being wider than 16 bits.
    EXPECT_EQ(tune.getPsiM(), 123456);
    ASSERT_EQ(tune.getCorrTable().getSize(), 64u);
    // The sample table holds 3 * k at byte k, so the last byte is 63 * 3 = 189. Checking the last
    // one shows that the whole table was copied. ASSERT on the size comes first, so that index 63
    // exists.
    EXPECT_EQ(tune.getCorrTable().getData()[63], 189);

    const ToolTriggerConfiguration& t = *p.getItsToolTriggerConfiguration();
    EXPECT_EQ(t.getUsMiddleCoursePositiveThreshold(), 620);
    EXPECT_EQ(t.getUsMiddleCourseNegativeThreshold(), 248);
    EXPECT_EQ(t.getUsMiddleCourseReleaseHysteresis(), 20);
    EXPECT_EQ(t.getUsMiddleCourseReleaseBistableHysteresis(), 10);
    EXPECT_EQ(p.getItsToolHMI()->getUiPSetPassword(), 1234u);
    EXPECT_EQ(p.getItsToolHMI()->getUiCalibrationPassword(), 98765u);
    EXPECT_EQ(p.getItsToolHMI()->getStatus().getSize(), 16u);
    EXPECT_EQ(p.getItsVoltageSupervision()->getUsStandbyDelay(), 300u);

    const TorqueConfiguration& torque = *p.getItsTorqueConfiguration();
    EXPECT_EQ(torque.getUsTorqueFilterFrequency(), 500u);
    EXPECT_EQ(torque.getUsSoftwareTorqueFilterFrequency(), 250u);
    EXPECT_TRUE(torque.getIsMainEmbeddedTorquePresent());
    EXPECT_FALSE(torque.getIsSecondEmbeddedTorquePresent());
    EXPECT_DOUBLE_EQ(torque.getRTorqueCurrentFactor(), 0.125);
    EXPECT_DOUBLE_EQ(torque.getRTorqueCurrentLossFactor(), 0.5);
    const EmbeddedTorqueTransducer& first = *p.getItsEmbeddedTorqueTransducer(0);
    EXPECT_EQ(first.getUsAmplifierSecondStageGain(), 12);
    EXPECT_EQ(first.getUsAmplifierFirstStageGain(), 34);
    EXPECT_EQ(first.getUsAmplifierOffset(), 2048);
    EXPECT_DOUBLE_EQ(first.getRCalibrationValue(), 1.5);
    EXPECT_DOUBLE_EQ(first.getRInitialCalibrationValue(), 1.25);
    EXPECT_EQ(first.getUsSpanReference(), 1000);
    EXPECT_EQ(first.getUsSpanTolerance(), 50);
    EXPECT_EQ(first.getUsMinOffsetTolerance(), 100);
    EXPECT_EQ(first.getUsMaxOffsetTolerance(), 200);
    EXPECT_EQ(p.getItsAngleTransducer()->getUsUnitPerRevolution(), 4096);
    EXPECT_EQ(p.getItsAngleTransducer()->getUsSineOffset(), 2048);
    EXPECT_EQ(p.getItsAngleTransducer()->getUsCosineOffsetMax(), 2110);

    // FF 80 00 40 C0, the kept byte 80, FF 10: whole percentages, half up.
    const ToolLights& lights = *p.getItsToolLights();
    EXPECT_EQ(lights.getUiPWMRatioForYellowLed(), 100u);
    EXPECT_EQ(lights.getUiPWMRatioForGreenLed(), 50u);
    EXPECT_EQ(lights.getUiPWMRatioForRedLed(), 0u);
    EXPECT_EQ(lights.getUiPWMRatioForWhiteLed(), 25u);
    EXPECT_EQ(lights.getUiPWMRatioForBlueLed(), 75u);
    EXPECT_EQ(lights.getUiPWMRatioForFrontRedLed(), 100u);
    EXPECT_EQ(lights.getUiPWMRatioForFrontGreenLed(), 6u);
    const TemperatureSupervision& temperature = *p.getItsTemperatureSupervision();
    // The first two limits come from 12-bit readings and the hot motor limit from an 8-bit one,
    // hence the two different helpers. The three expected values are 80, 71 and 100 degrees.
    EXPECT_DOUBLE_EQ(temperature.getRHighMotorTempLimit(), celsius12(225));
    EXPECT_DOUBLE_EQ(temperature.getRTempAlarmReleaseLimit(), celsius12(300));
    EXPECT_DOUBLE_EQ(temperature.getRHotMotorTempLimit(), celsius8(223));

    ToolMaintenance& m = *p.getItsToolMaintenance();
    EXPECT_EQ(m.getItsMaintenanceAlarm(0)->getSText(), "Gear box service");
    EXPECT_EQ(m.getItsMaintenanceAlarm(1)->getSText(), "Angle head");
    EXPECT_EQ(m.getItsMaintenanceAlarm(2)->getSText(), "");
    EXPECT_EQ(m.getItsMaintenanceAlarm(0)->getUiThreshold(), 100000u);
    EXPECT_EQ(m.getItsMaintenanceAlarm(1)->getDate().getSeconds(), dateSeconds("01/12/2025"));
    // An alarm without a date is held as 0 seconds. Read as text, the same date comes out as
    // 00/00/0000, as the table of single parameters shows.
    EXPECT_EQ(m.getItsMaintenanceAlarm(2)->getDate().getSeconds(), 0);
    EXPECT_EQ(m.getWarrantyDate().getSeconds(), dateSeconds("31/12/2026"));
    EXPECT_TRUE(p.getItsToolAccessoryConfiguration()->getIsToolEquippedOfAGyroscope());

    // The dynamic pass.
    const ToolAccessoryConfiguration& a = *p.getItsToolAccessoryConfiguration();
    EXPECT_TRUE(a.getIsToolEquippedOfAFrontLight());
    EXPECT_TRUE(a.getIsToolEquippedOfADisplayAndSelector());
    EXPECT_FALSE(a.getIsToolEquippedOfABarcodeReader());
    EXPECT_FALSE(a.getIsToolEquippedOfAUWBTracker());
    EXPECT_TRUE(t.getIsToolEquippedOfAHandleTrigger());
    EXPECT_FALSE(t.getIsToolEquippedOfAFrontTrigger());
    EXPECT_TRUE(t.getIsToolEquippedOfAPushStart());
    // The raw configuration agrees with the three flags above: 0x05 has bits 0 and 2 set and bit 1
    // clear, while the handle trigger and the push start are fitted and the front trigger is not.
    EXPECT_EQ(sim.session->getToolTriggerConfiguration(), 0x05);
    EXPECT_DOUBLE_EQ(a.getRGearRatio(), 2.5);
    EXPECT_TRUE(a.getBInverterModule());
    EXPECT_DOUBLE_EQ(a.getREfficiencyCoeff(), 0.95);
    EXPECT_DOUBLE_EQ(a.getRMaxTorque(), 60.0);
    EXPECT_EQ(a.getUiIndexTorque(), 15u);
    EXPECT_DOUBLE_EQ(a.getRIndexSpeed(), 30.0);
    EXPECT_EQ(a.getUsRelease(), 2);
    EXPECT_EQ(m.getUiNumberOfTights(), 100000u);
    EXPECT_EQ(m.getUiNumberOfPulses(), 0u);
    EXPECT_EQ(first.getTorqueLastCalibrationDate().getSeconds(), dateSeconds("10/01/2026"));
    EXPECT_EQ(first.getTorqueNextCalibrationDate().getSeconds(), dateSeconds("10/01/2027"));
    EXPECT_EQ(first.getUiTightsAtCalibration(), 90000u);
    EXPECT_EQ(sim.session->getToolPartialCounter(0), 1200u);
    EXPECT_EQ(sim.session->getToolPartialCounter(1), 300u);
    EXPECT_EQ(m.getUiTorqueMaxCounter(), 7u);
    EXPECT_EQ(m.getUiTorqueNominalCounter(), 42u);
    EXPECT_EQ(m.getUiValidatedLifeTimeForAngleHead(), 500000u);
    EXPECT_EQ(m.getUiValidatedLifeTimeForElectricMotor(), 200000u);
    EXPECT_EQ(m.getUsConsumedLifeTimeForGearBox(), 20);
    EXPECT_EQ(m.getUsConsumedLifeTimeForElectricMotor(), 40);

    // Not stale: the model again without tool traffic; the cache even when stale.
    const size_t afterFull = sim.readCount();
    // The full read above cleared the stale mark, so this call with false may answer from the
    // model. The next one passes true, which accepts the model even though the mark has been set
    // again. One count of the reads after both calls covers the two cases.
    EXPECT_EQ(sim.session->readAllParameters(text, false), 0);
    sim.session->setBParametersStale(true);
    EXPECT_EQ(sim.session->readAllParameters(text, true), 0);
    EXPECT_EQ(sim.readCount(), afterFull);
    // The mark is still set here, as the cached answer read nothing from the tool. The form
    // without arguments goes to the tool and runs both passes again, in the same order.
    EXPECT_EQ(sim.session->readAllParameters(), 0);
    EXPECT_EQ(sim.readSince(afterFull), bothPasses());

    uint32_t counter = 0;
    // The separate read of the counter has to agree with the number of tightenings that the
    // dynamic pass put into the model.
    EXPECT_EQ(sim.session->readToolTighteningCounter(counter), 0);
    EXPECT_EQ(counter, 100000u);
    EXPECT_TRUE(sim.end());
}

// A reply shorter than its step needs, as a tool's own table gives it: the pass ends there,
// what was read before stays, the next pass is not run and the parameters stay stale.
TEST(ToolParameterReadsOnSimulator, AShortStaticReplyEndsThePassAndKeepsWhatWasRead)
{
    ToolOnSimulator sim("", {}, tableWith({{"StartOffThreshold", 4}}));
    ASSERT_TRUE(sim.ready);
    const size_t before = sim.readCount();
    std::string text = "untouched";
    // The failure is reported as 1 and the caller's text is left as it was, so a partly filled
    // model is not handed out as mark-up.
    EXPECT_EQ(sim.session->readAllParameters(text, false), 1);
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(sim.session->getBParametersStale());
    const std::vector<std::string> read = sim.readSince(before);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was read.
    ASSERT_FALSE(read.empty());
    // The reference was still asked for; it is the length of the reply that ends the pass. A pass
    // that went on would have "Mode" or a later name as its last entry.
    EXPECT_EQ(read.back(), "StartOffThreshold");
    EXPECT_EQ(std::count(read.begin(), read.end(), "AccessoriesConfiguration"), 0);
    // The serial number, the maximum torque and the motor tune all come before "StartOffThreshold"
    // in the static pass, so their values are in the model despite the failure.
    EXPECT_EQ(sim.model().getItsToolIdentification()->getSSerialNumber(), "B1230045");
    EXPECT_DOUBLE_EQ(sim.model().getItsToolCharacteristics()->getRToolMaximumTorque(), 45.0);
    EXPECT_EQ(sim.model().getItsToolCharacteristics()->getItsMotorTuneParameters()->getPsiM(), 123456);
    // The model was reset first: the thresholds keep their defaults.
    EXPECT_EQ(sim.model().getItsToolTriggerConfiguration()->getUsMiddleCourseReleaseBistableHysteresis(), 0);
    EXPECT_TRUE(sim.end());
}

// Here the static pass gets through and the dynamic one breaks at its last entry but one. The
// result is still 1 and the mark stays set: one failed pass is enough to make the whole read count
// as failed. Counters filled up to then stay, and the validated life time keeps its 0.
TEST(ToolParameterReadsOnSimulator, AShortDynamicReplyFailsThePassAfterTheCountersWereSet)
{
    ToolOnSimulator sim("", {}, tableWith({{"WearParameters", 6}}));
    ASSERT_TRUE(sim.ready);
    EXPECT_EQ(sim.session->readAllParametersFromBT(), 1);
    EXPECT_TRUE(sim.session->getBParametersStale());
    EXPECT_EQ(sim.model().getItsToolMaintenance()->getUiTorqueNominalCounter(), 42u);
    EXPECT_EQ(sim.model().getItsToolMaintenance()->getUiValidatedLifeTimeForAngleHead(), 0u);
    EXPECT_TRUE(sim.end());
}

// The motor tune block is 128 bytes: a shorter reply is padded with zeros, a longer one cut.
TEST(ToolParameterReadsOnSimulator, AMotorTuneReplyIsDecodedAsOneBlockOf128Bytes)
{
    {
        // The size counts 16-bit words, so 41 stands for 82 bytes. The inner block ends this
        // simulator before the second one is started.
        ToolOnSimulator sim("", {}, tableWith({{"MotorTune", 41}}));
        ASSERT_TRUE(sim.ready);
        // Unlike a short "StartOffThreshold", a short motor tune reply is no failure: the pass
        // goes through and the part not received reads as zero.
        ASSERT_EQ(sim.session->readStaticParametersFromBT(), 0);
        const MotorTuneParameters& tune =
            *sim.model().getItsToolCharacteristics()->getItsMotorTuneParameters();
        EXPECT_EQ(tune.getAngleDelay(), 3);
        // Bytes 82 and later were not in the reply: psiM keeps only its first two bytes.
        EXPECT_EQ(tune.getPsiM(), 0xE240);
        EXPECT_TRUE(sim.end());
    }
    // 160 bytes held by the tool, whose words past the block must not reach the model.
    std::string words = "60 group=4:";
    // Builds 80 words, of which the first 64 make up the block of 128 bytes. Words 64 to 79 are
    // all FFFF, so they would show if they were taken in.
    for (int i = 0; i < 80; ++i)
    {
        char word[8];
        // Words 0 to 5 hold their index plus one, except word 2, which is FFF4 for an offset of
        // -12. Word 38 is 7, the table format expected below; the others are FFFF. Each piece is a
        // space and four digits, which fits the 8 characters with the closing null.
        std::snprintf(word, sizeof word, " %04X", i < 6 ? (i == 2 ? 0xFFF4 : i + 1) : (i == 38 ? 7 : 0xFFFF));
        words += word;
    }
    ToolOnSimulator sim(words + "\n", {}, tableWith({{"MotorTune", 80}}));
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.session->readStaticParametersFromBT(), 0);
    const MotorTuneParameters& tune = *sim.model().getItsToolCharacteristics()->getItsMotorTuneParameters();
    EXPECT_EQ(tune.getElectricalOffset(), -12);
    EXPECT_EQ(tune.getCorrTableFormat(), 7);
    // The longer reply must not make the table longer: it keeps the 64 bytes that it has with a
    // reply of the normal size.
    EXPECT_EQ(tune.getCorrTable().getSize(), 64u);
    EXPECT_TRUE(sim.end());
}

// Readings outside the converters' range give no temperature or an infinite one: the model
// gets a bounded whole number, never an undefined conversion.
TEST(ToolParameterReadsOnSimulator, TemperatureReadingsOutOfRangeAreHeldToTheUnsignedRange)
{
    // 12-bit reading 4096 (5 V: infinite resistance), 0xFFFF (beyond 5 V: no temperature),
    // 8-bit reading 0x1FF (beyond the converter: no temperature).
    ToolOnSimulator sim("70 group=6: 1000 FFFF FF01\n");
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.session->readStaticParametersFromBT(), 0);
    const TemperatureSupervision& t = *sim.model().getItsTemperatureSupervision();
    // At 4096 the voltage is exactly 5, so the resistance is infinite and the formula tends to 0
    // kelvin, or -273 degrees. Being negative, it is held to 0.
    EXPECT_DOUBLE_EQ(t.getRHighMotorTempLimit(), 0.0);
    // 0xFFFF is about 80 V on the 5 V scale, so 5 - u and the resistance are negative. The
    // logarithm then gives no number, and the model gets 0.
    EXPECT_DOUBLE_EQ(t.getRTempAlarmReleaseLimit(), 0.0);
    // 0x1FF is 511, and (255 - 511) / 51 is about -5.02 V: again a negative resistance, whose
    // logarithm is not a number.
    EXPECT_DOUBLE_EQ(t.getRHotMotorTempLimit(), 0.0);
    EXPECT_TRUE(sim.end());
}

// Faults on the wire: a reference answered short, or refused, is a read that fails.
TEST(ToolParameterReadsOnSimulator, AShortOrRefusedAnswerFailsTheStep)
{
    // One fault for each pass: "Model" is the second read of the static pass, "WearParameters" the
    // last but one of the dynamic pass. A single simulator can therefore serve both halves of the
    // test.
    ToolOnSimulator sim("", {"--short-reference", "Model:2", "--refuse-reference", "WearParameters"});
    ASSERT_TRUE(sim.ready);
    // The tool refuses or cuts its answers and holds no busy store: no busy time to
    // outlast between the attempts.
    sim.session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    EXPECT_EQ(sim.session->readStaticParametersFromBT(), 1);
    EXPECT_EQ(sim.model().getItsToolIdentification()->getSManufacturerName(), "O-Vik");
    // What a cut answer leaves in the field is not laid down; it must merely not pass for the
    // complete model name.
    EXPECT_NE(sim.model().getItsToolIdentification()->getSModel(), "OVK-B 12");
    // Called directly, because a full read would stop after the failed static pass and never reach
    // the refused reference.
    EXPECT_EQ(sim.session->readDynamicParametersFromBT(), 1);
    EXPECT_EQ(sim.model().getItsToolMaintenance()->getUiTorqueMaxCounter(), 7u);
    EXPECT_TRUE(sim.end());
}

// The signature is the dump of the whole "EEPROMRevision"; one byte more or less changes it.
TEST(ToolParameterReadsOnSimulator, TheSignatureIsTheDumpOfEEPROMRevision)
{
    // Declared outside the block so that the first signature outlives its simulator, which has to
    // end before the second one starts with a different revision.
    std::string first, second;
    {
        ToolOnSimulator sim;
        ASSERT_TRUE(sim.ready);
        ASSERT_EQ(sim.session->readToolSignature(first), 0);
        // The dump has a header with sixteen column numbers, then an offset and the bytes in the
        // tool's order. The revision 0x0102 shows as 02 01, low byte first.
        EXPECT_EQ(first, "\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n\n0000 02 01 \n");
        std::string again;
        ASSERT_EQ(sim.session->readToolSignature(again), 0);
        // Reading twice must give the same text, otherwise a comparison of signatures would report
        // a change of tool where there is none.
        EXPECT_EQ(again, first);
        EXPECT_TRUE(sim.end());
    }
    // The revision differs from the default in a single byte, 03 in place of 02, which is the
    // smallest change the signature has to show.
    ToolOnSimulator other("112 group=0: 0103\n");
    ASSERT_TRUE(other.ready);
    ASSERT_EQ(other.session->readToolSignature(second), 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(other.end());
}

namespace
{
// Puts a number into the four octets written to a password reference, most significant byte first;
// 1 becomes 00 00 00 01.
OctetData be32Octets(uint32_t value)
{
    const std::vector<uint8_t> bytes = secretforms::bigEndian(value);
    return OctetData(bytes.data(), 4);
}
} // namespace

// The secrets of the display never reach a log line, whatever the threshold: not the
// session's lines, not the simulator's frames and requests, through a full read, a full
// write and a write of each password alone (one value holding marker bytes FF).
TEST(ToolParameterReadsOnSimulator, ThePasswordsReachNoLogLine)
{
    MarkUpSerializerFactory factory;
    // The checksum groups' check shortened for the full write.
    ToolOnSimulator sim("220 group=10: 005E C0A7\n221 group=10: 7E57 C0DE\n", {}, tableWith({}),
                        batmgrtest::kShortChecksumCheckPeriod);
    ASSERT_TRUE(sim.ready);
    // The level is shared by the whole process, so it is kept here and put back once the output
    // has been collected.
    const int level = Loggable::getLogLevel();
    Loggable::setLogLevel(Loggable::DEBUG2);
    // From here until the output is fetched there must be no ASSERT. A failing one leaves the test
    // at once, and the capture and the debug level would then stay on for the tests that follow.
    // The results are therefore kept in variables and checked afterwards.
    testing::internal::CaptureStdout();
    std::string text;
    const int result = sim.session->readAllParameters(text, false);
    sim.session->logToolInfo();
    const int written = sim.session->writeAllParameters(text);
    OctetData pset = be32Octets(4242421), calibration = be32Octets(0xFFA5C3FF);
    const uint8_t psetWrite = sim.session->writeAlpReference("HMI PSet password", pset, true, 0, 0);
    const uint8_t calibrationWrite =
        sim.session->writeAlpReference("HMI Calib. password", calibration, true, 0, 0);
    OctetData psetBack, calibrationBack;
    // The second password is read only if the first read succeeded, so bRead vouches for both
    // buffers before they are compared.
    const bool bRead = sim.session->readAlpReference("HMI PSet password", psetBack, 0, 0) &&
                       sim.session->readAlpReference("HMI Calib. password", calibrationBack, 0, 0);
    const std::string out = testing::internal::GetCapturedStdout();
    Loggable::setLogLevel(level);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(psetWrite, 0);
    EXPECT_EQ(calibrationWrite, 0);
    EXPECT_EQ(sim.model().getItsToolHMI()->getUiPSetPassword(), 0x5EC0A7u);
    EXPECT_EQ(sim.model().getItsToolHMI()->getUiCalibrationPassword(), 0x7E57C0DEu);
    // The tool holds the values written.
    ASSERT_TRUE(bRead);
    // Compared as octets and not through the model: these two writes went straight to the
    // references, while the model is checked above for the values of the full read.
    EXPECT_EQ(psetBack.toHexString(), "0040BBF5");
    EXPECT_EQ(calibrationBack.toHexString(), "FFA5C3FF");
    // Shows that the session's lines were really captured at this level. With an empty output the
    // search for the secrets would succeed without proving anything.
    EXPECT_NE(out.find(" SerialNumber:B1230045"), std::string::npos);
    EXPECT_NE(out.find(" ApplicationVersion:C4.0.7"), std::string::npos);
    // The frames are there, the secrets are not.
    const std::string frames = sim.frames();
    // The same guard for the simulator's log: it must hold real frames, and four masked octets
    // must stand where a password would be.
    EXPECT_NE(frames.find(" RX FF FF 33"), std::string::npos);
    EXPECT_NE(frames.find(" ** ** ** **"), std::string::npos);
    // Covers the two values held by the tool at the start and the two written one by one, each
    // looked for in both outputs.
    for (const uint32_t secret : {0x5EC0A7u, 0x7E57C0DEu, 4242421u, 0xFFA5C3FFu})
    {
        EXPECT_EQ(secretforms::foundIn(out, secret), "") << secret;
        EXPECT_EQ(secretforms::foundIn(frames, secret), "") << secret;
    }
    EXPECT_TRUE(sim.end());
}

namespace parameterreadstest
{
struct ParameterCase
{
    // The number given to readToolParameter. The numbers have gaps and need not be in order.
    int id;
    int result;
    // Borrowed, not owned: two of the cases point into local buffers, which have to stay unchanged
    // while the table is in use. For a failing case the text is empty, as the call clears what the
    // caller passed in.
    const char* text;
};
} // namespace parameterreadstest

TEST(ToolParameterReadsOnSimulator, OneParameterAsTextFromItsReference)
{
    ToolOnSimulator sim;
    ASSERT_TRUE(sim.ready);
    std::string tune;
    for (int k = 0; k < 32; ++k)
    {
        char word[8];
        // Two table bytes go into one word, the even one low and the odd one high. For k = 1 these
        // are 6 and 9, giving 0906; for k = 31 they are 186 and 189, giving BDBA. As 189 fits in a
        // byte, the halves do not overlap.
        std::snprintf(word, sizeof word, "%04X", (2 * k) * 3 | (((2 * k + 1) * 3) << 8));
        tune += word;
    }
    char electronics[16];
    {
        // The same law as celsius12 for a reading of 1000, but cut to a whole number and not
        // rounded, and printed without decimals: a little under 33.5 degrees gives "33".
        const double u = 1000 * 5.0 / 4096, ohm = 4700 * u / (5 - u);
        std::snprintf(electronics, sizeof electronics, "%d",
                      static_cast<int>(3988 / (std::log(ohm / 2200) + 3988.0 / 298) - 273));
    }
    // The form of the text is part of what is checked: some numbers have six decimals, such as
    // "45.000000", others are short, such as "2.5" or "60". All cases run on one session, so the
    // model fills up from case to case.
    const ParameterCase cases[] = {
        {0, 0, "line 4 station 2"},
        {1, 0, "direct-"},
        {2, 0, "1.500000"},
        {3, 1, ""},
        {4, 0, "1.250000"},
        {6, 0, "15/03/2024"},
        {7, 0, "B1230045"},
        {8, 0, "OVK-B 12"},
        {9, 1, ""},
        {11, 0, electronics},
        {13, 0, "45.000000"},
        {14, 0, "2048"},
        {15, 0, "2050"},
        {16, 0, "-12"},
        {17, 0, "4"},
        {18, 0, "1000"},
        {20, 0, "50"},
        {22, 0, "0"},
        {27, 0, "31/12/2026"},
        {29, 0, "100000"},
        {30, 0, "3"},
        {31, 0, tune.c_str()},
        {32, 0, "0"},
        {33, 0, "10/01/2026"},
        {35, 0, "10/01/2027"},
        {37, 0, "1.2.10"},
        // The family prefix comes from the model, not read here.
        {38, 0, "4.0.7"},
        {39, 0, "2.5"},
        {40, 0, "true"},
        {41, 0, "0.95"},
        {42, 0, "60"},
        {43, 0, "15"},
        {44, 0, "30"},
        {76, 0, "2"},
        {45, 0, "true"},
        {46, 0, "true"},
        {47, 0, "false"},
        {75, 0, "false"},
        {87, 0, "false"},
        {10050, 0, "false"},
        {10049, 1, ""},
        {10051, 1, ""},
        {52, 0, "true"},
        {53, 0, "false"},
        {54, 0, "true"},
        {55, 0, "0.125"},
        // The readings 225 and 300 of the 12-bit converter, in whole degrees.
        {56, 0, "80.000000"},
        {57, 0, "71.000000"},
        {58, 0, "90000"},
        {63, 0, "01/06/2025"},
        {64, 0, "01/12/2025"},
        {65, 0, "00/00/0000"},
        {66, 0, "Gear box service"},
        {67, 0, "Angle head"},
        {68, 0, ""},
        {69, 0, "1200"},
        {71, 0, "0"},
        {72, 0, "100000"},
        {73, 0, "50000"},
        {77, 0, "cell A"},
        {78, 0, ""},
        {79, 0, "5"},
        {80, 0, "tool_family_kvr7_battery"},
        // The sample table holds two bytes of "EEPROMRevision": too short for this one.
        {81, 1, ""},
        {82, 0, "0.0"},
        {84, 0, "5.000000"},
        {86, 0, "true"},
        {-1, 1, ""},
    };
    for (const ParameterCase& c : cases)
    {
        // Filled before each call so that a failing parameter has to clear the text: leaving it
        // alone would show as "stale".
        std::string text = "stale";
        const size_t before = sim.readCount();
        EXPECT_EQ(sim.session->readToolParameter(c.id, text), c.result) << c.id;
        EXPECT_EQ(text, c.text) << c.id;
        // Id 81 is left out because it fails for another reason: its reference is read and the
        // reply is too short. The other failing ids are turned down before any request goes to the
        // tool.
        if (c.result == 1 && c.id != 81)
        {
            EXPECT_EQ(sim.readCount(), before) << c.id << ": an unknown id reads nothing";
        }
    }
    // Side effects on the model.
    EXPECT_TRUE(sim.model().getItsToolAccessoryConfiguration()->getBInverterModule());
    // No full pass has run in this test, so these values come from the single reads: reading one
    // parameter as text also updates the matching record.
    EXPECT_TRUE(sim.model().getItsToolTriggerConfiguration()->getIsToolEquippedOfAPushStart());
    EXPECT_EQ(sim.model().getItsToolIdentification()->getUsApplicationBuild(), 7);

    // The base's name reaches the same table.
    std::string serial;
    EXPECT_EQ(sim.session->readDeviceParameter(7u, serial), 0);
    EXPECT_EQ(serial, "B1230045");

    // A tool of API version 36 has no minimum torque and no tool bus: 12, nothing read.
    sim.session->instanciateBatteryToolAPIAdapter(36);
    // Only the adapter was exchanged; the simulator and its table are those of version 57, where
    // ids 84 and 86 gave "5.000000" and "true". The 12 thus comes from the version alone, and it
    // differs from the 1 given for an unknown id.
    const size_t before = sim.readCount();
    std::string text = "stale";
    EXPECT_EQ(sim.session->readToolParameter(84, text), 12);
    EXPECT_EQ(sim.session->readToolParameter(86, text), 12);
    EXPECT_EQ(text, "");
    EXPECT_EQ(sim.readCount(), before);
    EXPECT_TRUE(sim.end());
}

#endif
