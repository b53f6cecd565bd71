#include "BTFramePSetV47.h"
#include "BTFramePSetV53.h"
#include "BTFramePsetV57.h"
#include "ControllerCharacteristics.h"
#include "MonitoringSlipOff.h"
#include "MonitoringTorqueRatio.h"
#include "PSetBTInfos.h"
#include "PsetFrameTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using namespace psetframetest;

namespace TestPsetFrameFaults
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

int build(Inputs& in, RhpBinary& out)
{
    BTFramePsetV57 frame;
    return frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool);
}

TighteningStep* tightening(Inputs& in)
{
    TighteningStep* s = makeTightening(0);
    in.add(s);
    return s;
}

ControlTorque* controlOf(TighteningStep* s)
{
    return dynamic_cast<ControlTorque*>(s->getItsTighteningStrategy()->getItsStopCondition());
}

// A model value that no field of the tool can hold refuses the whole frame, with
// a line naming the field's offset, instead of reaching the tool wrapped, held or 0.
TEST(PsetFrameFaults, ValuesTheFieldsCannotHoldRefuseTheBuild)
{
    struct Case
    {
        const char* name;
        std::function<void(Inputs&)> setUp;
        const char* offset; // the field in the log line
    };
    const std::vector<Case> cases = {
        {"NaN target torque", [](Inputs& in) { controlOf(tightening(in))->setRTargetTorque(kNaN); },
         "offset 31:"},
        {"infinite abort angle", [](Inputs& in) { controlOf(tightening(in))->setRAbortAngle(kInf); },
         "offset 37:"},
        {"negative torque", [](Inputs& in) { controlOf(tightening(in))->setRHoldTorqueValue(-1.0); },
         "offset 42:"},
        {"torque past 16 bits (42.67 N.m is 65536 units)",
         [](Inputs& in) { controlOf(tightening(in))->setRTargetTorque(50.0); }, "offset 31:"},
        {"negative angle",
         [](Inputs& in)
         {
             tightening(in)
                 ->getItsTighteningStrategy()
                 ->getItsStopCondition()
                 ->getItsMonitoringAngle()
                 ->setRMinAngle(-1.7);
         },
         "offset 175:"},
        {"angle past 32 bits", [](Inputs& in) { controlOf(tightening(in))->setRAbortAngle(4.0e8); },
         "offset 37:"},
        {"time past 16 bits", [](Inputs& in) { tightening(in)->setRMaximumTime(1000.0); }, "offset 6:"},
        {"negative time", [](Inputs& in) { tightening(in)->setRPostStepDelay(-0.5); }, "offset 14:"},
        {"NaN Quenvard time", [](Inputs& in) { tightening(in)->setRQuenvardTime(kNaN); }, "offset 8:"},
        {"speed past 16 bits",
         [](Inputs& in) { tightening(in)->getItsTighteningMotorCtrl()->setRRundownSpeed(70000.0); },
         "offset 104:"},
        {"NaN speed",
         [](Inputs& in)
         {
             in.add(makeLoosening(0));
             dynamic_cast<LooseningStep*>(in.program.getItsSpindleAction()[0])
                 ->getMotorCtrl()
                 ->setRSpeed(kNaN);
         },
         "offset 104:"},
        {"NaN truncated value",
         [](Inputs& in)
         {
             auto* slip = new MonitoringSlipOff();
             slip->setRTorqueDrop(kNaN);
             tightening(in)
                 ->getItsTighteningStrategy()
                 ->getItsStopCondition()
                 ->addItsAdditionalMonitoringCondition(slip);
         },
         "offset 197:"},
        {"truncated value past 16 bits",
         [](Inputs& in)
         {
             auto* ratio = new MonitoringTorqueRatio();
             ratio->setRTorqueRatioLimit(1.0e6);
             tightening(in)
                 ->getItsTighteningStrategy()
                 ->getItsStopCondition()
                 ->addItsAdditionalMonitoringCondition(ratio);
         },
         "offset 283:"},
        {"NaN torsion ratio",
         [](Inputs& in)
         {
             TighteningStep* s = makeTightening(1);
             dynamic_cast<ControlAngle*>(s->getItsTighteningStrategy()->getItsStopCondition())
                 ->setRTorsionValue(kNaN);
             in.add(s);
         },
         "offset 37:"},
        {"NaN overall time",
         [](Inputs& in)
         {
             in.add(makeJog());
             in.bundle.getItsOverallTimeMonitoring()->setRMaxOverallTime(kNaN);
         },
         "offset 270:"},
        {"NaN gyroscope limit",
         [](Inputs& in)
         {
             in.add(makeJog());
             in.bundle.getItsGyroMonitoringParameters()->setRGyroAngleLimit(kNaN);
         },
         "offset 3094:"},
        {"NaN curve time",
         [](Inputs& in)
         {
             in.add(makeJog());
             in.bundle.getItsCurveParameters()->setRTime(kNaN);
         },
         "offset 100:"},
        {"NaN remove-fastener limit",
         [](Inputs& in)
         {
             in.add(makeJog());
             in.bundle.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(kNaN);
         },
         "offset 90:"},
        {"NaN torque coefficient",
         [](Inputs& in)
         {
             in.add(makeJog());
             in.bundle.getItsCalibrationFactorsParameters()->setRTorqueCoefficient(kNaN);
         },
         "offset 58:"},
        // 2^20 turns of 4096 units is 2^32: past the 32-bit field.
        {"run-reverse turns past 32 bits",
         [](Inputs& in)
         {
             in.add(makeJog());
             in.runReverse.setIMaxNumberOfTurns(1 << 20);
         },
         "offset 10:"},
        {"negative run-reverse turns",
         [](Inputs& in)
         {
             in.add(makeJog());
             in.runReverse.setIMaxNumberOfTurns(-1);
         },
         "offset 10:"},
        {"NaN run-reverse speed",
         [](Inputs& in)
         {
             in.add(makeJog());
             in.runReverse.setRRunReverseSpeed(kNaN);
         },
         "offset 8:"},
        // A pulse tool: 3000 x 4000000000 is past 32 bits, and the result past the 16-bit field.
        {"run-reverse pulse amplitude product",
         [](Inputs& in)
         {
             in.tool = makeTool(true);
             in.add(makeJog());
             in.runReverse.setUiPulseAmplitude(4000000000u);
         },
         "offset 17:"},
        {"step pulse amplitude NaN",
         [](Inputs& in)
         {
             in.tool = makeTool(true);
             tightening(in)->setRPulseAmplitude(kNaN);
         },
         "offset 16:"},
    };
    for (const Case& c : cases)
    {
        Inputs in;
        c.setUp(in);
        RhpBinary out;
        const std::string log = loggedBy([&] { EXPECT_EQ(build(in, out), 1) << c.name; });
        EXPECT_EQ(out.getSize(), 0u) << c.name;
        EXPECT_NE(log.find(std::string("Value out of the field's range at ") + c.offset), std::string::npos)
            << c.name << ": " << log;
    }
}

TEST(PsetFrameFaults, StepCountAgainstTheControllerAndTheFrame)
{
    struct Case
    {
        int controllerMax;
        int steps;
        const char* log;
    };
    const std::vector<Case> cases = {
        {5, 6, "|buildPSetData|Step Number:6 >= Max Number:5"},
        {20, 11, "|buildPSetData|Step Number:11 >= BTFRAME_PSET_V32_NB_MAX_STEP:10"},
        {10, 10, nullptr}};
    for (const Case& c : cases)
    {
        Inputs in;
        loggedBy(
            [&]
            {
                for (int i = 0; i < c.steps; ++i)
                    in.add(makeJog());
            });
        ControllerCharacteristics controller;
        controller.getMergedCharacteristics()->setUiNbMaxStep(c.controllerMax);
        RhpBinary out;
        const std::string log = loggedBy([&] { EXPECT_EQ(build(in, out), c.log ? 1 : 0) << c.steps; });
        if (c.log)
        {
            EXPECT_NE(log.find(c.log), std::string::npos) << log;
            EXPECT_EQ(out.getSize(), 0u);
        }
        else
        {
            EXPECT_EQ(be16(out, 84), 10u);
        }
    }
}

TEST(PsetFrameFaults, LimitsOfTheFieldsStillBuild)
{
    Inputs in;
    TighteningStep* s = tightening(in);
    controlOf(s)->setRTargetTorque(65535.5 / 1536); // 65535 units
    s->setRMaximumTime(655.35);                     // 65535 units
    in.runReverse.setIMaxNumberOfTurns((1 << 20) - 1);
    RhpBinary out;
    ASSERT_EQ(build(in, out), 0);
    EXPECT_EQ(be16(out, 104 + 31), 65535u);
    EXPECT_EQ(be16(out, 104 + 6), 65535u);
    EXPECT_EQ(be32(out, 3098 + 10), 4294963200u);
}

TEST(PsetFrameFaults, PulseToolAmplitudes)
{
    Inputs in;
    in.tool = makeTool(true);
    TighteningStep* s = tightening(in);
    s->setRPulseAmplitude(50.9);
    RhpBinary out;
    ASSERT_EQ(build(in, out), 0);
    // 50 % of 3000 is 1500; the run-reverse 40 % is 1200; pulse thresholds 2 N.m and 1 N.m.
    expectFields(out, 0, {{94, 2, 3072}, {104 + 16, 2, 1500}, {3098 + 15, 2, 1536}, {3098 + 17, 2, 1200}},
                 "pulse");
}

// The stored record is the tool's own, not a frame: no size field or checksum to
// check, so any length is read as far as it goes, missing bytes as 0.
TEST(PsetFrameFaults, ExtractReadsWhateverLengthTheToolReturns)
{
    std::vector<unsigned char> record(3200, 0xAB);
    const char text[] = "Stored PSet";
    std::memcpy(&record[28], text, sizeof text); // with its terminator
    record[58] = 0x34;
    record[59] = 0x12;
    for (int i = 0; i < 16; ++i)
        record[60 + i] = static_cast<unsigned char>(i + 1);
    struct Case
    {
        unsigned int length;
        std::uint32_t id;
        std::uint32_t part1, part4;
        const char* description;
    };
    const std::vector<Case> cases = {{0, 0, 0, 0, ""},
                                     {20, 0, 0, 0, ""},
                                     {33, 0, 0, 0, "Store"},
                                     {59, 0x34, 0, 0, "Stored PSet"},
                                     {75, 0x1234, 0x04030201, 0x000F0E0D, "Stored PSet"},
                                     {76, 0x1234, 0x04030201, 0x100F0E0D, "Stored PSet"},
                                     {77, 0x1234, 0x04030201, 0x100F0E0D, "Stored PSet"},
                                     {3073, 0x1234, 0x04030201, 0x100F0E0D, "Stored PSet"},
                                     {3074, 0x1234, 0x04030201, 0x100F0E0D, "Stored PSet"},
                                     {3075, 0x1234, 0x04030201, 0x100F0E0D, "Stored PSet"},
                                     {3200, 0x1234, 0x04030201, 0x100F0E0D, "Stored PSet"}};
    for (const Case& c : cases)
    {
        // Exactly the bytes given, so that a read past them shows under the sanitizer.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[c.length + 1]);
        std::memcpy(exact.get(), record.data(), c.length);
        RhpBinary in;
        if (c.length > 0)
            in.append(exact.get(), c.length);
        PSetBTInfos infos;
        infos.setSDescription("old");
        BTFramePsetV57 frame;
        EXPECT_EQ(frame.extract(in, &infos), 0) << c.length;
        EXPECT_EQ(infos.getUiPSetId(), c.id) << c.length;
        EXPECT_EQ(infos.getItsUniqueIdentifier()->getGuidPart1(), c.part1) << c.length;
        EXPECT_EQ(infos.getItsUniqueIdentifier()->getGuidPart4(), c.part4) << c.length;
        EXPECT_EQ(infos.getSDescription(), c.description) << c.length;
    }
}

TEST(PsetFrameFaults, ExtractedDescriptionStopsAtItsField)
{
    // 30 characters and no terminator: the number that follows is not text.
    std::vector<unsigned char> record(76, 0);
    std::memset(&record[28], 'D', 30);
    record[58] = 'N';
    record[59] = 'O';
    RhpBinary in;
    in.append(record.data(), static_cast<unsigned int>(record.size()));
    PSetBTInfos infos;
    BTFramePSetV53 frame;
    EXPECT_EQ(frame.extract(in, &infos), 0);
    EXPECT_EQ(infos.getSDescription(), std::string(30, 'D'));
}

TEST(PsetFrameFaults, ExtractWithoutARecordToFill)
{
    RhpBinary in;
    in.append("abc");
    BTFramePSetV47 frame;
    const std::string log = loggedBy([&] { EXPECT_EQ(frame.extract(in, nullptr), 7); });
    EXPECT_NE(log.find("BTFramePSetV47|"), std::string::npos) << log;
    EXPECT_NE(log.find("|extract|pPSetBTInfos is NULL"), std::string::npos) << log;
}
} // namespace TestPsetFrameFaults
