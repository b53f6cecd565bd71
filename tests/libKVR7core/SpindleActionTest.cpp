/*
 * Tests the behaviour that step classes inherit from SpindleAction, through PlainStep, a minimal
 * concrete step. The check tests build a tool and a spindle, run check and compare three outputs:
 * the bits added to the status word, the messages in the report and the text on stdout. PlainStep
 * overrides the hook for additional checks, so that a test can see whether check got that far. The
 * remaining tests cover defaults, copying and equality, the stored keys, access to parameters by
 * number and the pulse speed calculation.
 */
#include "ProgramTestTools.h"
#include "RecordingSerializer.h"
#include "SpindleActionWithMotorCtrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

using namespace programtest;

namespace
{
// A step class with nothing of its own but an optional sensor mode (500).
class PlainStep : public SpindleActionWithMotorCtrl
{
public:
    // Returned for id 500, where the shared code looks up whether the step uses the additional
    // sensor. 0 means it does not.
    int sensorMode = 0;
    int additionalChecks = 0;

    // Assigning a fresh object also resets the sensor mode and the hook counter.
    void resetToDefaults() override { *this = PlainStep(); }
    // The caller owns the returned copy.
    SpindleAction* clone() const override { return new PlainStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() const override { return nullptr; }
    // A check stopped by a missing argument reports this number as the message id.
    int getCheckCode() const override { return 110; }
    int getSpindleActionType() const override { return 0; }
    MotorCtrl* getMotorCtrl() const override { return nullptr; }
    // The counter and bit 0x40 leave two traces of a call, so tests can tell a check that ran to
    // the hook from one that stopped early. The bit is added with OR to keep what the shared
    // checks have set.
    void checkAdditionalParameters(const ToolParameters*, const CycleParameterPerSpindle*, int* status,
                                   CheckReport*, bool) override
    {
        ++additionalChecks;
        if (status)
            *status |= 0x40;
    }
    using SpindleAction::getParameterValue;
    // Declaring this overload alone would hide the double version of the base class, so the using
    // line above is needed for calls with a double on a PlainStep. Ids other than 500 go on to the
    // base class.
    bool getParameterValue(const unsigned int& id, int& value) const override
    {
        if (id == 500)
        {
            value = sensorMode;
            return true;
        }
        return SpindleAction::getParameterValue(id, value);
    }
};
} // namespace

// The time limits depend on the tool: up to 99 on a battery tool and 600 on a cabled one. Values
// are rounded before the comparison, so a maximum time of 99.00000005 passes while 99.0005 is
// refused and logged as 99.001. The pulse amplitude is rounded to a whole number, so 0.4 counts as
// 0 and 100.5 as 101, and it is looked at only on a pulse tool. A NaN delay is reported as too
// long.
TEST(SpindleAction, CheckOfTheSharedValues)
{
    struct Case
    {
        const char* name;
        Kind tool;
        double postStepDelay;
        double maximumTime;
        double pulseAmplitude;
        // Asks for a message with the allowed range even for values that pass. Those messages
        // carry status 0 and leave the status word alone.
        bool reportAll;
        // Only the bits from the shared checks are listed; the loop adds the preset bit and the
        // one from the hook.
        int status;
        // A message holds its status bit, the parameter id and the lower and upper limit. The
        // short maximum time gives 5 as the lower limit, where a negative one gives 0.
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"defaults on a battery pulse tool", BatteryPulse, 0.0, 10.0, 100.0, false, 0, {}, ""},
        {"report all", BatteryPulse, 0.0, 10.0, 100.0, true, 0,
         {{0, 113, 0.0, 99.0}, {0, 100, 0.0, 99.0}, {0, 116, 1, 100}}, ""},
        {"report all, no pulse", Cabled, 0.0, 10.0, 100.0, true, 0,
         {{0, 113, 0.0, 600.0}, {0, 100, 0.0, 600.0}}, ""},
        {"short maximum time warns", Cabled, 0.0, 3.0, 0.0, false, 0x1, {{0x1, 100, 5.0, 600.0}},
         "MaximumTime: 3 should be >= 5"},
        {"maximum time within tolerance of the limit", Battery, 0.0, 99.00000005, 0.0, false, 0, {}, ""},
        {"maximum time rounds above the limit", Battery, 0.0, 99.0005, 0.0, false, 0x100,
         {{0x100, 100, 0.0, 99.0}}, "MaximumTime: 99.001 should be <= 99"},
        {"negative maximum time", Cabled, 0.0, -1.0, 0.0, false, 0x100, {{0x100, 100, 0.0, 600.0}},
         "MaximumTime: -1 should be >= 0"},
        {"long delay on a battery tool", Battery, 120.0, 10.0, 0.0, false, 0x1000, {{0x1000, 113, 0.0, 99.0}},
         "PostStepDelay: 120 should be <= 99"},
        {"long delay on a cabled tool", Cabled, 120.0, 10.0, 0.0, false, 0, {}, ""},
        {"negative delay", Cabled, -0.01, 10.0, 0.0, false, 0x1000, {{0x1000, 113, 0.0, 600.0}},
         "PostStepDelay: -0.01 should be >= 0"},
        {"amplitude rounding to 0", BatteryPulse, 0.0, 10.0, 0.4, false, 0x20, {{0x20, 116, 1, 100}},
         "PulseAmplitude: 0 should be >= 1"},
        {"amplitude rounding to 101", BatteryPulse, 0.0, 10.0, 100.5, false, 0x20, {{0x20, 116, 1, 100}},
         "PulseAmplitude: 101 should be <= 100"},
        {"amplitude not checked without pulse", Battery, 0.0, 10.0, 0.4, false, 0, {}, ""},
        {"NaN delay passes the tests", Cabled, std::nan(""), 10.0, 0.0, false, 0x1000,
         {{0x1000, 113, 0.0, 600.0}}, "PostStepDelay: nan should be <= 600"},
    };
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        const CycleParameterPerSpindle spindle = makeSpindle();
        PlainStep step;
        step.setRPostStepDelay(c.postStepDelay);
        step.setRMaximumTime(c.maximumTime);
        step.setRPulseAmplitude(c.pulseAmplitude);
        CheckReport report;
        int status = 0x4000; // bits already there are kept
        testing::internal::CaptureStdout();
        step.check(&tool, &spindle, &status, &report, c.reportAll);
        const std::string out = testing::internal::GetCapturedStdout();
        // For the short maximum time this is 0x4000, 0x40 and 0x1 together, which makes 0x4041.
        EXPECT_EQ(status, 0x4000 | 0x40 | c.status) << c.name;
        expectMessages(report, c.msgs, 0, c.name);
        // The hook runs exactly once even when a shared value has already failed, so one bad value
        // does not hide problems found later.
        EXPECT_EQ(step.additionalChecks, 1) << c.name;
        if (*c.log)
        {
            EXPECT_NE(out.find(std::string("|check|") + c.log), std::string::npos) << c.name << ": " << out;
        }
    }
}

// Without a tool or a spindle no value can be checked, so check sets 0x2000, reports the step's
// own check code with both limits at -1 and returns before the hook. Report all is on here, yet no
// range messages appear.
TEST(SpindleAction, MissingArgumentStopsTheCheckWithItsCheckCode)
{
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    PlainStep step;
    CheckReport report;
    int status = 0;
    testing::internal::CaptureStdout();
    step.check(nullptr, &spindle, &status, &report, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|check|Bad tool parameter"), std::string::npos);
    EXPECT_EQ(status, 0x2000);
    expectMessages(report, {{0x2000, 110, -1.0, -1.0}}, 0, "no tool");
    EXPECT_EQ(step.additionalChecks, 0);

    status = 0;
    testing::internal::CaptureStdout();
    // With no report either, the status word still has to receive the error bit.
    step.check(&tool, nullptr, &status, nullptr, true);
    // The text is not needed, but the capture must be ended, because Google Test allows only one
    // stdout capture at a time.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0x2000);
    step.check(&tool, &spindle, nullptr, &report, false); // no status word: nothing to write, no crash
}

// A step that uses the sensor is refused unless the tool is cabled and also has a sensor. Either
// condition failing is enough: a cabled tool without a sensor and a battery tool with one both
// give 0x20000. With sensor mode 0 the tool does not matter.
TEST(SpindleAction, AdditionalSensorNeedsACabledToolWithASensor)
{
    ToolParameters cabledWithSensor = makeTool(Cabled);
    const ToolParameters sensor = makeTool(Cabled, 30.0);
    cabledWithSensor.setItsAdditionalSensorParameters(&sensor);
    ToolParameters batteryWithSensor = makeTool(Battery);
    batteryWithSensor.setItsAdditionalSensorParameters(&sensor);
    const struct
    {
        const char* name;
        const ToolParameters tool;
        int sensorMode;
        bool refused;
    } cases[] = {
        {"sensor not used", makeTool(Battery), 0, false},
        {"cabled tool with a sensor", cabledWithSensor, 1, false},
        {"cabled tool without sensor", makeTool(Cabled), 1, true},
        {"battery tool with a sensor", batteryWithSensor, 2, true},
    };
    const CycleParameterPerSpindle spindle = makeSpindle();
    for (const auto& c : cases)
    {
        PlainStep step;
        step.sensorMode = c.sensorMode;
        EXPECT_EQ(step.isUsingAdditionalSensor(), c.sensorMode != 0) << c.name;
        CheckReport report;
        int status = 0;
        testing::internal::CaptureStdout();
        step.check(&c.tool, &spindle, &status, &report, false);
        const std::string out = testing::internal::GetCapturedStdout();
        // Bit 0x40 is expected in the refused cases too, so a sensor error does not end the check
        // early.
        EXPECT_EQ(status, 0x40 | (c.refused ? 0x20000 : 0)) << c.name;
        expectMessages(report, c.refused ? std::vector<Msg>{{0x20000, 500, -1.0, -1.0}} : std::vector<Msg>{}, 0,
                       c.name);
        EXPECT_EQ(out.find("|checkToolAdaptedToSpindleActionRegardingAdditionalSensor|Sensor mode error (BT or no "
                           "available additional sensor on tool)") != std::string::npos,
                  c.refused)
            << c.name;
    }
}

TEST(SpindleAction, DefaultsFromTheTool)
{
    const ToolParameters pulse = makeTool(BatteryPulse);
    const ToolParameters plain = makeTool(Cabled);
    PlainStep step;
    // The values set here differ from the defaults, so a field that initDefaultValue skips would
    // show.
    step.setBContinueOnNok(true);
    step.setBRejectOnTimeout(false);
    step.setBStoreResults(false);
    step.setBIgnoreNokForFinalReporting(true);
    step.setRQuenvardTime(1.0);
    step.setRMaximumTime(3.0);
    step.setRPostStepDelay(2.0);
    step.setRPulseAmplitude(40.0);
    step.setStepNumber(7);
    // With true as the second argument the amplitude stays at 40, both without a tool and with a
    // cabled one. The times and flags go back to their defaults, and the step number is kept
    // because it is no default value.
    step.initDefaultValue(nullptr, true);
    EXPECT_FALSE(step.getBContinueOnNok());
    EXPECT_TRUE(step.getBRejectOnTimeout());
    EXPECT_TRUE(step.getBStoreResults());
    EXPECT_FALSE(step.getBIgnoreNokForFinalReporting());
    EXPECT_EQ(step.getRQuenvardTime(), 0.0);
    EXPECT_EQ(step.getRMaximumTime(), 10.0);
    EXPECT_EQ(step.getRPostStepDelay(), 0.0);
    EXPECT_EQ(step.getRPulseAmplitude(), 40.0);
    EXPECT_EQ(step.getStepNumber(), 7);
    step.initDefaultValue(&plain, true);
    EXPECT_EQ(step.getRPulseAmplitude(), 40.0);
    // With false the amplitude follows the tool: 100 for a pulse tool and 0 without a tool. The
    // pulse tool comes first, so that the later 0 is a visible change.
    step.initDefaultValue(&pulse, false);
    EXPECT_EQ(step.getRPulseAmplitude(), 100.0);
    step.initDefaultValue(nullptr, false);
    EXPECT_EQ(step.getRPulseAmplitude(), 0.0);
}

// copy and assignment differ in one point: copy keeps the target's step number, while assignment
// and clone take it over. Equality includes the number, so a copied step equals its source only
// once the number matches.
TEST(SpindleAction, EqualityCopyAndAssignment)
{
    PlainStep a;
    a.setRMaximumTime(12.0);
    a.setBStoreResults(false);
    a.setStepNumber(3);
    PlainStep b;
    b.copy(a);
    EXPECT_EQ(b.getStepNumber(), 0);  // copy leaves the step number
    EXPECT_FALSE(a == b);             // differing only in it
    b.setStepNumber(3);
    EXPECT_TRUE(a == b);
    PlainStep c;
    c = a;
    EXPECT_TRUE(c == a);
    // A self-assignment must leave the step unchanged.
    c = std::as_const(c);
    EXPECT_TRUE(c == a);
    std::unique_ptr<SpindleAction> clone(a.clone());
    EXPECT_TRUE(*clone == a);
    // Both sides get a NaN, which never compares equal to itself, so steps that otherwise match
    // still differ.
    clone->setRPulseAmplitude(std::nan(""));
    a.setRPulseAmplitude(std::nan(""));
    EXPECT_TRUE(*clone != a); // a NaN is unequal
}

// The base class stores only these two values, in this order for writing and reading. The delay of
// 3 is therefore lost on the way, and the new step keeps its default of 0.
TEST(SpindleAction, WritesAndReadsItsTwoKeys)
{
    PlainStep a;
    a.setRMaximumTime(12.5);
    a.setRPulseAmplitude(55.0);
    a.setRPostStepDelay(3.0);
    RecordingSerializer s;
    a.serializeAttributes(s);
    const std::vector<std::pair<int, std::string>> keys = {{5, "rMaximumTime"}, {6, "rPulseAmplitude"}};
    EXPECT_EQ(s.written, keys);
    PlainStep b;
    b.unserializeAttributes(s);
    EXPECT_EQ(s.read, keys);
    EXPECT_EQ(b.getRMaximumTime(), 12.5);
    EXPECT_EQ(b.getRPulseAmplitude(), 55.0);
    EXPECT_EQ(b.getRPostStepDelay(), 0.0); // persisted by the macro step
}

// Real values lose their fraction towards zero in the int read, so -3.7 gives -3 and not -4. The
// flags turn any non-zero number into 1, so 0.5 reads back as 1. The step number, id 114, can be
// read but not written: the 9 is refused and 4 remains.
TEST(SpindleAction, BaseIdentifiers)
{
    PlainStep step;
    step.setStepNumber(4);
    step.setRPulseAmplitude(49.9);
    struct Case
    {
        unsigned int id;
        double value; // written by findAndSet
        bool writable;
        double readBack;
        int readBackInt;
    } cases[] = {
        {100, 12.7, true, 12.7, 12},  {101, 1.5, true, 1.5, 1},   {102, 0.0, true, 0.0, 0},
        {103, 0.5, true, 1.0, 1},     {113, -3.7, true, -3.7, -3}, {114, 9.0, false, 4.0, 4},
        {115, 0.0, true, 0.0, 0},     {116, 49.9, true, 49.9, 49}, {118, 0.5, true, 1.0, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(step.findAndSet(c.id, c.value), c.writable) << c.id;
        // -99 is a marker that no case expects, so a read that returned true without storing
        // anything would fail.
        double real = -99.0;
        int integer = -99;
        EXPECT_TRUE(step.getParameterValue(c.id, real)) << c.id;
        EXPECT_TRUE(step.getParameterValue(c.id, integer)) << c.id;
        EXPECT_DOUBLE_EQ(real, c.readBack) << c.id;
        EXPECT_EQ(integer, c.readBackInt) << c.id;
    }
    // These numbers lie around and between the known ids. A failed read must leave the output
    // variable alone, so callers keep the value they had.
    for (unsigned int id : {99u, 104u, 112u, 117u, 119u, 226u})
    {
        double real = -99.0;
        int integer = -99;
        EXPECT_FALSE(step.getParameterValue(id, real)) << id;
        EXPECT_FALSE(step.getParameterValue(id, integer)) << id;
        EXPECT_EQ(real, -99.0);
        EXPECT_EQ(integer, -99);
        EXPECT_FALSE(step.findAndSet(id, 1u)) << id;
    }
    // a real that has no int value is not found in the int read
    step.setRMaximumTime(std::nan(""));
    int integer = -99;
    EXPECT_FALSE(step.getParameterValue(100u, integer));
    // 1e12 is far above the largest 32-bit int, 2147483647, so the read reports failure instead of
    // converting it.
    step.setRMaximumTime(1e12);
    EXPECT_FALSE(step.getParameterValue(100u, integer));
    EXPECT_EQ(integer, -99);
    // the step number as an unsigned value
    step.setStepNumber(-1);
    double real = 0.0;
    EXPECT_TRUE(step.getParameterValue(114u, real));
    // -1 read as an unsigned 32-bit number is 2 to the power of 32 minus 1.
    EXPECT_EQ(real, 4294967295.0);
}

TEST(SpindleActionWithMotorCtrl, PulseSpeedFromPercent)
{
    ToolParameters pulse = makeTool(BatteryPulse);
    // An odd full speed makes the rounding visible: 50 percent of 3333 is 1666.5, and the result
    // is cut to 1666.
    pulse.getItsToolCharacteristics()->getItsMotorParameters()->setPulseFullSpeed(3333);
    EXPECT_EQ(SpindleActionWithMotorCtrl::getPulseSpeedFromPercent(50, &pulse), 1666u);
    // Without a tool, or with one that cannot pulse, the speed is 0 whatever the percentage.
    EXPECT_EQ(SpindleActionWithMotorCtrl::getPulseSpeedFromPercent(50, nullptr), 0u);
    const ToolParameters plain = makeTool(Battery);
    EXPECT_EQ(SpindleActionWithMotorCtrl::getPulseSpeedFromPercent(50, &plain), 0u);
}
