#include "BTFrameLocalProgramV40.h"
#include "BTFrameLocalProgramV48.h"
#include "BTFrameLocalProgramV49.h"
#include "BTFrameLocalProgramV54.h"
#include "BTFrameLocalProgramV58.h"
#include "BitwiseKermit.h"
#include "CheckReport.h"
#include "ControlAngle.h"
#include "ControlTorque.h"
#include "Cycle.h"
#include "FrameTestTools.h"
#include "GroupOfTools.h"
#include "IdBroche.h"
#include "RotationMacStep.h"
#include "RunReverseParam.h"
#include "TighteningStep.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace frametest;

namespace localprogramtest
{
std::uint16_t lpKermit(const Bytes& b, std::size_t n)
{
    return bitwisekermit::kermit(b.data(), n);
}

Bytes lpAt(const Bytes& b, std::size_t offset, std::size_t n)
{
    return Bytes(b.begin() + offset, b.begin() + offset + n);
}

struct Field
{
    std::size_t offset;
    Bytes bytes;
};

// The same PSet, every field hand-worked: where each version puts it.
struct VersionCase
{
    const char* name;
    std::function<BTFrameLocalProgram*()> make;
    std::size_t size;
    std::vector<Field> fields;
};

class LocalProgramFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        tool.getItsToolCharacteristics()->setRToolMaximumTorque(800);
        tool.getItsToolCharacteristics()->setRToolMaximumSpeed(1000);
        pset = makePSet(Enum_CONTROL_TORQUE, 1);
        runReverse.setRRunReverseSpeed(50);
    }

    // A torque-controlled PSet on one spindle, values chosen to show in the bytes.
    static std::unique_ptr<Cycle> makePSet(int control, unsigned int spindle)
    {
        auto cycle = std::make_unique<Cycle>();
        cycle->setIId(258);
        cycle->setSDescription("Pset");
        cycle->setBEnabled(true);
        UniqueIdentifier* guid = cycle->getItsUniqueId();
        guid->setGuidPart1(0x11121314);
        guid->setGuidPart2(0x21222324);
        guid->setGuidPart3(0x31323334);
        guid->setGuidPart4(0x41424344);
        auto* step = new TighteningStep(control);
        StopCondition* stop = step->getItsTighteningStrategy()->getItsStopCondition();
        if (control == Enum_CONTROL_TORQUE)
            static_cast<ControlTorque*>(stop)->setRTargetTorque(12.5);
        else
            static_cast<ControlAngle*>(stop)->setRTargetAngle(90);
        stop->setRAbortAngle(360);
        stop->setRAbortTorque(15);
        stop->getItsMonitoringTorque()->setRMinTorque(10);
        stop->getItsMonitoringTorque()->setRMaxTorque(15);
        stop->getItsMonitoringAngle()->setRMinAngle(10);
        stop->getItsMonitoringAngle()->setRMaxAngle(720);
        stop->getItsMonitoringAngle()->setRAngleThreshold(2);
        TighteningMotorCtrl* motor = step->getItsTighteningMotorCtrl();
        motor->setRRundownSpeed(500);
        motor->setRDownshiftSpeed(100);
        motor->setRDownshiftTorque(5);
        motor->setRTransitionTime(0.4);
        motor->setRFinalSpeed(800);
        motor->setTEnumSpeedControl(0);
        step->setRMaximumTime(10);
        step->setRPulseAmplitude(100.7);
        auto* rotation = new RotationMacStep();
        auto* idBroche = new IdBroche(static_cast<int>(spindle));
        idBroche->setItsSpindleAction(step);
        rotation->addItsSpindleAction(step);
        rotation->addItsIdBroche(idBroche);
        rotation->setSEnabledSpindle(std::to_string(spindle));
        cycle->addItsMacStep(rotation);
        auto* parameters = new CycleParameterPerSpindle();
        parameters->setUiSpindleNumber(spindle);
        parameters->getItsCalibrationFactorsParameters()->setTRunReverseDirection(0);
        parameters->getItsQuenvardParameters()->setBQuenvardEnabled(true);
        parameters->getItsQuenvardParameters()->setRQuenvardTime(0.5);
        parameters->getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(20);
        parameters->getItsMeasurementControl()->setRCycleStartTorque(1);
        parameters->getItsMeasurementControl()->setRPulseThreshold(3);
        cycle->addItsCycleParameterPerSpindle(parameters);
        return cycle;
    }

    static TighteningStep* stepOf(Cycle& cycle, int spindle = 1)
    {
        auto* rotation = dynamic_cast<RotationMacStep*>(cycle.getItsMacStep(0));
        return rotation
                   ? dynamic_cast<TighteningStep*>(rotation->getItsIdBroche(spindle)->getItsSpindleAction())
                   : nullptr;
    }
    static StopCondition* stopOf(Cycle& cycle, int spindle = 1)
    {
        return stepOf(cycle, spindle)->getItsTighteningStrategy()->getItsStopCondition();
    }

    Bytes buildWith(BTFrameLocalProgram& frame, bool withRunReverse = true)
    {
        RhpBinary out;
        const bool ok = withRunReverse ? frame.build(out, pset.get(), &tool, 1, &report, &runReverse)
                                       : frame.build(out, pset.get(), &tool, 1, &report);
        return ok ? bytesOf(out) : Bytes();
    }

    ToolParameters tool;
    std::unique_ptr<Cycle> pset;
    RunReverseParam runReverse;
    CheckReport report;
};

const Bytes kHeaderGuid = {0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0x24,
                           0x31, 0x32, 0x33, 0x34, 0x41, 0x42, 0x43, 0x44};

std::vector<VersionCase> versionCases()
{
    // Torques 12.5 (target), 10 / 15 (window), 2 (threshold), 20 (remove), 1 (start), 5 (downshift),
    // 3 (pulse); angles 10 / 720, abort 360; speeds 500 / 100 rpm; times 0.4 s and 10 s.
    return {
        {"V40",
         [] { return new BTFrameLocalProgramV40; },
         90,
         {{48, {5}},          {49, {1}},          {50, {0x04, 0xE2}}, {52, {0, 0}},       {54, {0x00, 0x0A}},
          {56, {0x02, 0xD0}}, {58, {0x03, 0xE8}}, {60, {0x05, 0xDC}}, {62, {0x01, 0x68}}, {64, {0x05, 0xDC}},
          {66, {0x07, 0xD0}}, {68, {0x00, 0x64}}, {70, {0x00, 0xC8}}, {72, {0x01, 0xF4}}, {74, {0x00, 0x28}},
          {76, {0x00, 0x64}}, {78, {0x01, 0xF4}}, {80, {1}},          {81, {0x32}},       {82, {0x03, 0xE8}},
          {84, {0x01, 0x2C}}, {86, {0x64}},       {87, {0}}}},
        {"V48",
         [] { return new BTFrameLocalProgramV48; },
         98,
         {{47, Bytes(9, 0)},  {56, {5}},          {57, {1}},          {58, {0x04, 0xE2}}, {62, {0x00, 0x0A}},
          {64, {0x02, 0xD0}}, {66, {0x03, 0xE8}}, {68, {0x05, 0xDC}}, {70, {0x01, 0x68}}, {72, {0x05, 0xDC}},
          {74, {0x07, 0xD0}}, {76, {0x00, 0x64}}, {78, {0x00, 0xC8}}, {80, {0x01, 0xF4}}, {82, {0x00, 0x28}},
          {84, {0x00, 0x64}}, {86, {0x01, 0xF4}}, {88, {1}},          {89, {0x32}},       {90, {0x03, 0xE8}},
          {92, {0x01, 0x2C}}, {94, {0x64}},       {95, {0}}}},
        {"V49",
         [] { return new BTFrameLocalProgramV49; },
         116,
         {{47, Bytes(27, 0)},  {74, {5}},          {75, {1}},           {76, {0x04, 0xE2}},
          {80, {0x00, 0x0A}},  {82, {0x02, 0xD0}}, {84, {0x03, 0xE8}},  {86, {0x05, 0xDC}},
          {88, {0x01, 0x68}},  {90, {0x05, 0xDC}}, {92, {0x07, 0xD0}},  {94, {0x00, 0x64}},
          {96, {0x00, 0xC8}},  {98, {0x01, 0xF4}}, {100, {0x00, 0x28}}, {102, {0x00, 0x64}},
          {104, {0x01, 0xF4}}, {106, {1}},         {107, {0x32}},       {108, {0x03, 0xE8}},
          {110, {0x01, 0x2C}}, {112, {0x64}},      {113, {0}}}},
        {"V54",
         [] { return new BTFrameLocalProgramV54; },
         134,
         {{47, Bytes(27, 0)},
          {74, {5}},
          {75, {1}},
          {76, {0, 0, 0x04, 0xE2}},
          {80, {0, 0}},
          {82, {0x00, 0x0A}},
          {84, {0x02, 0xD0}},
          {86, {0, 0, 0x03, 0xE8}},
          {90, {0, 0, 0x05, 0xDC}},
          {94, {0x01, 0x68}},
          {96, {0, 0, 0x05, 0xDC}},
          {100, {0, 0, 0x07, 0xD0}},
          {104, {0, 0, 0x00, 0x64}},
          {108, {0, 0, 0x00, 0xC8}},
          {112, {0x13, 0x88}},
          {114, {0x00, 0x28}},
          {116, {0x03, 0xE8}},
          {118, {0, 0, 0x01, 0xF4}},
          {122, {1, 0x32}},
          {124, {0x03, 0xE8}},
          {126, {0, 0, 0x01, 0x2C}},
          {130, {0x64, 0}}}},
        {"V58",
         [] { return new BTFrameLocalProgramV58; },
         138,
         {{47, Bytes(27, 0)},
          {74, {5, 1}},
          {76, {0, 0, 0x04, 0xE2}},
          {80, {0, 0, 0x00, 0x0A, 0x02, 0xD0}},
          {86, {0, 0, 0x03, 0xE8, 0, 0, 0x05, 0xDC}},
          {94, {0x01, 0x68, 0, 0, 0x05, 0xDC}},
          {100, {0, 0, 0x07, 0xD0, 0, 0, 0x00, 0x64, 0, 0, 0x00, 0xC8}},
          {112, {0x13, 0x88, 0x00, 0x28, 0x03, 0xE8, 0, 0, 0x01, 0xF4}},
          {122, {1, 0x32, 0x03, 0xE8, 0, 0, 0x01, 0x2C, 0x64}},
          {131, {0x1F, 0x40, 3}},
          {134, {0x13, 0x88}}}},
    };
}
} // namespace localprogramtest

using namespace localprogramtest;

TEST_F(LocalProgramFrame, EveryVersionWritesItsHandWorkedBlock)
{
    for (const VersionCase& c : versionCases())
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<BTFrameLocalProgram> frame(c.make());
        const Bytes block = buildWith(*frame);
        ASSERT_EQ(block.size(), c.size);
        EXPECT_EQ(lpAt(block, 0, 2), (Bytes{0, static_cast<std::uint8_t>(c.size)}));
        EXPECT_EQ(lpAt(block, 2, 16), kHeaderGuid);
        EXPECT_EQ(lpAt(block, 18, 2), (Bytes{0x01, 0x02}));
        Bytes description = {'P', 's', 'e', 't'};
        description.resize(26, 0);
        EXPECT_EQ(lpAt(block, 20, 26), description);
        EXPECT_EQ(block[46], 1);
        for (const Field& f : c.fields)
            EXPECT_EQ(lpAt(block, f.offset, f.bytes.size()), f.bytes) << "offset " << f.offset;
        const std::uint16_t crc = lpKermit(block, c.size - 2);
        EXPECT_EQ(lpAt(block, c.size - 2, 2),
                  (Bytes{static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)}));
    }
    EXPECT_EQ(report.getMsgCount(), 0);
}

TEST_F(LocalProgramFrame, EveryVersionReadsItsBlockBackToTheSameBlock)
{
    for (const VersionCase& c : versionCases())
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<BTFrameLocalProgram> frame(c.make());
        const Bytes block = buildWith(*frame);
        Cycle* read = nullptr;
        RunReverseParam* readRunReverse = nullptr;
        ASSERT_EQ(frame->extract(read, 1, binaryOf(block), &tool, readRunReverse), 0);
        std::unique_ptr<Cycle> owned(read);
        std::unique_ptr<RunReverseParam> ownedRunReverse(readRunReverse);
        EXPECT_EQ(read->getIId(), 258);
        EXPECT_EQ(read->getSDescription(), "Pset");
        EXPECT_EQ(*read->getItsUniqueId(), *pset->getItsUniqueId());
        StopCondition* stop = stopOf(*read);
        EXPECT_DOUBLE_EQ(static_cast<ControlTorque*>(stop)->getRTargetTorque(), 12.5);
        EXPECT_DOUBLE_EQ(stop->getRAbortAngle(), 360);
        EXPECT_DOUBLE_EQ(stop->getRAbortTorque(), 15);
        EXPECT_DOUBLE_EQ(stop->getItsMonitoringAngle()->getRAngleThreshold(), 2);
        TighteningStep* step = stepOf(*read);
        EXPECT_DOUBLE_EQ(step->getItsTighteningMotorCtrl()->getRRundownSpeed(), 500);
        EXPECT_DOUBLE_EQ(step->getItsTighteningMotorCtrl()->getRTransitionTime(), 0.4);
        EXPECT_DOUBLE_EQ(step->getRPulseAmplitude(), 100);
        CycleParameterPerSpindle* parameters = read->getItsCycleParameterPerSpindle(1);
        ASSERT_NE(parameters, nullptr);
        EXPECT_DOUBLE_EQ(parameters->getItsQuenvardParameters()->getRQuenvardTime(), 0.5);
        EXPECT_DOUBLE_EQ(parameters->getItsMeasurementControl()->getRPulseThreshold(), 3);
        if (std::string(c.name) == "V58")
        {
            ASSERT_NE(readRunReverse, nullptr);
            EXPECT_DOUBLE_EQ(readRunReverse->getRRunReverseSpeed(), 50);
            EXPECT_DOUBLE_EQ(step->getItsTighteningMotorCtrl()->getRFinalSpeed(), 800);
            EXPECT_EQ(step->getItsTighteningMotorCtrl()->getTEnumSpeedControl(), 0);
        }
        else
        {
            EXPECT_EQ(readRunReverse, nullptr);
            EXPECT_EQ(step->getItsTighteningMotorCtrl()->getRFinalSpeed(),
                      TighteningMotorCtrl().getRFinalSpeed());
        }
        // The PSet read back builds the same bytes.
        RhpBinary again;
        ASSERT_TRUE(frame->build(again, read, &tool, 1, &report, &runReverse));
        EXPECT_EQ(bytesOf(again), block);
    }
}

TEST_F(LocalProgramFrame, AngleControlFillsTheAbortFieldsFromTheOtherSide)
{
    pset = makePSet(Enum_CONTROL_ANGLE, 1);
    BTFrameLocalProgramV54 v54;
    BTFrameLocalProgramV58 v58;
    // V54 and V58 share the offsets up to 130.
    for (BTFrameLocalProgram* frame : {static_cast<BTFrameLocalProgram*>(&v54), static_cast<BTFrameLocalProgram*>(&v58)})
    {
        const Bytes block = buildWith(*frame);
        SCOPED_TRACE(block.size());
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(block[74], 6);
        EXPECT_EQ(lpAt(block, 76, 4), Bytes(4, 0));
        EXPECT_EQ(lpAt(block, 80, 2), (Bytes{0x00, 0x5A}));
        EXPECT_EQ(lpAt(block, 94, 2), (Bytes{0x02, 0xD0}));       // the monitoring maximum angle
        EXPECT_EQ(lpAt(block, 96, 4), (Bytes{0, 0, 0x05, 0xDC})); // the stop condition's abort torque
        Cycle* read = nullptr;
        ASSERT_EQ(frame->extract(read, 1, binaryOf(block)), 0);
        std::unique_ptr<Cycle> owned(read);
        EXPECT_EQ(stopOf(*read)->getControlType(), Enum_CONTROL_ANGLE);
        EXPECT_DOUBLE_EQ(static_cast<ControlAngle*>(stopOf(*read))->getRTargetAngle(), 90);
        EXPECT_DOUBLE_EQ(stopOf(*read)->getRAbortAngle(), 720);
    }
}

TEST(LocalProgramRounding, HalfAwayFromZeroAndRefusedOutsideTheField)
{
    struct Case
    {
        double value;
        std::uint32_t u32;
        bool fits32;
        std::uint16_t u16;
        bool fitsU16;
        std::int16_t i16;
        bool fitsI16;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {12.5, 13, true, 13, true, 13, true},
        {12.49, 12, true, 12, true, 12, true},
        {1250, 1250, true, 1250, true, 1250, true},
        // Negative: two's complement in the signed field, refused by the unsigned ones.
        {-250, 0, false, 0, false, -250, true},
        {-12.5, 0, false, 0, false, -13, true},
        {-0.4, 0, true, 0, true, 0, true},
        {65535, 65535, true, 65535, true, 0, false},
        {70000, 70000, true, 0, false, 0, false},
        {32767.4, 32767, true, 32767, true, 32767, true},
        {nan, 0, false, 0, false, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        bool fits32 = true, fitsU16 = true, fitsI16 = true;
        EXPECT_EQ(BTFrameLocalProgramV40::roundToUInt32(c.value, &fits32), c.u32);
        EXPECT_EQ(BTFrameLocalProgramV40::roundToUInt16(c.value, &fitsU16), c.u16);
        EXPECT_EQ(BTFrameLocalProgramV40::roundToInt16(c.value, &fitsI16), c.i16);
        EXPECT_EQ(fits32, c.fits32);
        EXPECT_EQ(fitsU16, c.fitsU16);
        EXPECT_EQ(fitsI16, c.fitsI16);
    }
    bool fits = true;
    EXPECT_EQ(BTFrameLocalProgramV40::roundToUInt16(65535.4, &fits), 65535);
    EXPECT_TRUE(fits);
    EXPECT_EQ(BTFrameLocalProgramV40::roundToUInt16(65535.5, &fits), 0);
    EXPECT_FALSE(fits);
}

TEST_F(LocalProgramFrame, HandWorkedScaledValues)
{
    BTFrameLocalProgramV58 frame;
    static_cast<ControlTorque*>(stopOf(*pset))->setRTargetTorque(0.125);
    pset->getItsCycleParameterPerSpindle(1)->getItsMeasurementControl()->setRPulseThreshold(2.5);
    stepOf(*pset)->getItsTighteningMotorCtrl()->setRRundownSpeed(6553.5);
    stepOf(*pset)->getItsTighteningMotorCtrl()->setTEnumSpeedControl(7);
    Bytes block = buildWith(frame);
    ASSERT_EQ(block.size(), 138u);
    EXPECT_EQ(lpAt(block, 76, 4), (Bytes{0, 0, 0, 13}));
    EXPECT_EQ(lpAt(block, 126, 4), (Bytes{0, 0, 0, 0xFA}));
    // The largest time the one-byte Quenvard field carries.
    pset->getItsCycleParameterPerSpindle(1)->getItsQuenvardParameters()->setRQuenvardTime(2.55);
    EXPECT_EQ(buildWith(frame)[123], 255);
    EXPECT_EQ(lpAt(block, 112, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(block[133], 255);
    // 6553.5 rpm is above the tool's 1000 rpm: built, with the warning.
    bool warned = false;
    for (int i = 0; i < report.getMsgCount(); ++i)
        warned = warned || static_cast<CheckMsg*>(report.getMsg(i))->getParameter() == 216;
    EXPECT_TRUE(warned);

    stepOf(*pset)->getItsTighteningMotorCtrl()->setTEnumSpeedControl(3);
    EXPECT_EQ(buildWith(frame)[133], 0);
}

TEST_F(LocalProgramFrame, AValueTheVersionCannotCarryFailsTheBuild)
{
    // 700 N.m passes the check on an 800 N.m tool, but a 16-bit field cannot hold 70000.
    static_cast<ControlTorque*>(stopOf(*pset))->setRTargetTorque(700);
    stopOf(*pset)->getItsMonitoringTorque()->setRMaxTorque(750);
    for (auto* make : {+[]() -> BTFrameLocalProgram* { return new BTFrameLocalProgramV40; },
                       +[]() -> BTFrameLocalProgram* { return new BTFrameLocalProgramV48; },
                       +[]() -> BTFrameLocalProgram* { return new BTFrameLocalProgramV49; }})
    {
        std::unique_ptr<BTFrameLocalProgram> frame(make());
        RhpBinary out;
        LogCapture log;
        EXPECT_FALSE(frame->build(out, pset.get(), &tool, 1, &report));
        EXPECT_EQ(out.getSize(), 0u);
        EXPECT_NE(log.text().find("rTargetTorque does not fit the frame: 700"), std::string::npos);
        EXPECT_NE(log.text().find("Conversion to LocalProgram failed"), std::string::npos);
    }
    BTFrameLocalProgramV54 v54;
    Bytes block = buildWith(v54, false);
    ASSERT_EQ(block.size(), 134u);
    EXPECT_EQ(lpAt(block, 76, 4), (Bytes{0x00, 0x01, 0x11, 0x70}));

    // The largest value a V40 torque carries, and a speed past 16 bits in V58.
    static_cast<ControlTorque*>(stopOf(*pset))->setRTargetTorque(655.35);
    stopOf(*pset)->getItsMonitoringTorque()->setRMaxTorque(655.35);
    BTFrameLocalProgramV40 v40;
    block = buildWith(v40);
    ASSERT_EQ(block.size(), 90u);
    EXPECT_EQ(lpAt(block, 50, 2), (Bytes{0xFF, 0xFF}));
    stepOf(*pset)->getItsTighteningMotorCtrl()->setRRundownSpeed(7000);
    BTFrameLocalProgramV58 v58;
    LogCapture log;
    EXPECT_TRUE(buildWith(v58).empty());
    EXPECT_TRUE(log.has("ERROR", "BTFrameLocalProgramV58", "convertPSetToLocalProgram",
                        "rRundownSpeed does not fit the frame: 7000"));
}

// Fields the coherency check leaves alone: a negative value in an unsigned
// field, or one past its bytes, fails the build instead of going out wrapped.
TEST_F(LocalProgramFrame, AnUnsignedFieldRefusesWhatItCannotCarry)
{
    struct Case
    {
        const char* message;
        std::function<void(Cycle&, RunReverseParam&)> set;
    } cases[] = {
        {"rPulseThreshold does not fit the frame: -1",
         [](Cycle& c, RunReverseParam&)
         { c.getItsCycleParameterPerSpindle(1)->getItsMeasurementControl()->setRPulseThreshold(-1); }},
        {"rFinalSpeed does not fit the frame: -80",
         [](Cycle& c, RunReverseParam&) { stepOf(c)->getItsTighteningMotorCtrl()->setRFinalSpeed(-80); }},
        {"rQuenvardTime does not fit the frame: -0.5",
         [](Cycle& c, RunReverseParam&)
         { c.getItsCycleParameterPerSpindle(1)->getItsQuenvardParameters()->setRQuenvardTime(-0.5); }},
        {"rQuenvardTime does not fit the frame: 3",
         [](Cycle& c, RunReverseParam&)
         { c.getItsCycleParameterPerSpindle(1)->getItsQuenvardParameters()->setRQuenvardTime(3); }},
        {"rPulseAmplitude does not fit the frame: -1",
         [](Cycle& c, RunReverseParam&) { stepOf(c)->setRPulseAmplitude(-1.5); }},
        {"rPulseAmplitude does not fit the frame: 300",
         [](Cycle& c, RunReverseParam&) { stepOf(c)->setRPulseAmplitude(300); }},
        {"Conversion RunReverse to LocalProgram failed",
         [](Cycle&, RunReverseParam& r) { r.setRRunReverseSpeed(-10); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        pset = makePSet(Enum_CONTROL_TORQUE, 1);
        runReverse.setRRunReverseSpeed(50);
        c.set(*pset, runReverse);
        BTFrameLocalProgramV58 frame;
        RhpBinary out;
        LogCapture log;
        EXPECT_FALSE(frame.build(out, pset.get(), &tool, 1, &report, &runReverse));
        EXPECT_EQ(out.getSize(), 0u);
        EXPECT_NE(log.text().find(c.message), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("BTFrameLocalProgramV58"), std::string::npos);
    }
}

TEST_F(LocalProgramFrame, SpeedsInWholeRpmBeforeV54)
{
    stepOf(*pset)->getItsTighteningMotorCtrl()->setRRundownSpeed(850.5);
    BTFrameLocalProgramV40 v40;
    EXPECT_EQ(lpAt(buildWith(v40), 72, 2), (Bytes{0x03, 0x53}));
    stepOf(*pset)->getItsTighteningMotorCtrl()->setRRundownSpeed(1500.4);
    BTFrameLocalProgramV48 v48;
    Bytes block = buildWith(v48);
    EXPECT_EQ(lpAt(block, 80, 2), (Bytes{0x05, 0xDC}));
    Cycle* read = nullptr;
    ASSERT_EQ(v48.extract(read, 1, binaryOf(block)), 0);
    std::unique_ptr<Cycle> owned(read);
    EXPECT_DOUBLE_EQ(stepOf(*read)->getItsTighteningMotorCtrl()->getRRundownSpeed(), 1500);
    BTFrameLocalProgramV54 v54;
    block = buildWith(v54);
    EXPECT_EQ(lpAt(block, 112, 2), (Bytes{0x3A, 0x9C}));
    read = nullptr;
    ASSERT_EQ(v54.extract(read, 1, binaryOf(block)), 0);
    owned.reset(read);
    EXPECT_DOUBLE_EQ(stepOf(*read)->getItsTighteningMotorCtrl()->getRRundownSpeed(), 1500.4);
}

TEST_F(LocalProgramFrame, TheFormsWithoutRunReverseAndTheInheritedPlainBuild)
{
    BTFrameLocalProgramV40 v40;
    EXPECT_EQ(buildWith(v40, true), buildWith(v40, false));
    BTFrameLocalProgramV54 v54;
    BTFrameLocalProgramV58 v58;
    EXPECT_EQ(buildWith(v58, false), buildWith(v54, false));
    LogCapture log;
    RhpBinary out;
    EXPECT_FALSE(v58.build(out, pset.get(), &tool, 1, &report, nullptr));
    EXPECT_EQ(out.getSize(), 0u);
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameLocalProgramV58", "build", "Conversion RunReverse to LocalProgram failed"));
}

TEST_F(LocalProgramFrame, AMissingGuidIsGeneratedIntoThePSet)
{
    pset->getItsUniqueId()->clear();
    BTFrameLocalProgramV58 frame;
    const Bytes block = buildWith(frame);
    ASSERT_FALSE(pset->getUniqueIdHexString().empty());
    Bytes guid(16);
    const UniqueIdentifier* id = pset->getItsUniqueId();
    const std::uint32_t parts[4] = {id->getGuidPart1(), id->getGuidPart2(), id->getGuidPart3(),
                                    id->getGuidPart4()};
    for (int p = 0; p < 4; ++p)
        for (int b = 0; b < 4; ++b)
            guid[4 * p + b] = static_cast<std::uint8_t>(parts[p] >> (24 - 8 * b));
    EXPECT_EQ(lpAt(block, 2, 16), guid);
}

TEST_F(LocalProgramFrame, DescriptionIsCutMarkedAndPadded)
{
    pset->setSDescription(std::string("Caf\xE9") + std::string(26, 'x'));
    BTFrameLocalProgramV58 frame;
    const Bytes block = buildWith(frame);
    Bytes expected = {'C', 'a', 'f', '.'};
    expected.resize(26, 'x');
    EXPECT_EQ(lpAt(block, 20, 26), expected);
    Cycle* read = nullptr;
    ASSERT_EQ(frame.extract(read, 1, binaryOf(block)), 0);
    std::unique_ptr<Cycle> owned(read);
    EXPECT_EQ(read->getSDescription(), "Caf.xxxxxxxxxxxxxxxxxxxxxx");
}

TEST_F(LocalProgramFrame, CoherencyRulesReportAndStop)
{
    struct Rule
    {
        const char* message;
        std::function<void(Cycle&)> change;
        int parameter, code, information;
        double min, max;
        bool stops;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Rule rules[] = {
        {"rTargetTorque invalid",
         [&](Cycle& c) { static_cast<ControlTorque*>(stopOf(c))->setRTargetTorque(nan); }, 414, 256, 18, 0,
         65535, true},
        {"rTargetTorque invalid",
         [](Cycle& c) { static_cast<ControlTorque*>(stopOf(c))->setRTargetTorque(-1); }, 414, 256, 18, 0,
         65535, true},
        {"rTargetTorque > ToolMaximumTorque",
         [](Cycle& c)
         {
             static_cast<ControlTorque*>(stopOf(c))->setRTargetTorque(900);
             stopOf(c)->getItsMonitoringTorque()->setRMaxTorque(15);
         },
         414, 256, 18, 0, 800, false},
        {"rMinTorque > rMaxTorque", [](Cycle& c) { stopOf(c)->getItsMonitoringTorque()->setRMinTorque(20); },
         543, 256, 5, 0, 15, false},
        {"rMinAngle invalid", [&](Cycle& c) { stopOf(c)->getItsMonitoringAngle()->setRMinAngle(nan); }, 514,
         512, 18, 0, 65535, true},
        {"rPsetStartTorque invalid",
         [](Cycle& c)
         { c.getItsCycleParameterPerSpindle(1)->getItsMeasurementControl()->setRCycleStartTorque(70000); },
         10600, 256, 18, 0, 65535, true},
        {"rDownshiftSpeed > rRundownSpeed",
         [](Cycle& c) { stepOf(c)->getItsTighteningMotorCtrl()->setRDownshiftSpeed(600); }, 213, 2048, 18, 10,
         500, false},
        {"rMaximumTime incorrect value", [](Cycle& c) { stepOf(c)->setRMaximumTime(0.5); }, 100, 4096, 18, 1,
         99, false},
        {"rAccelerationTime invalid",
         [&](Cycle& c) { stepOf(c)->getItsTighteningMotorCtrl()->setRTransitionTime(nan); }, 205, 4096, 18, 0,
         65535, true},
    };
    for (const Rule& r : rules)
    {
        SCOPED_TRACE(r.message);
        std::unique_ptr<Cycle> cycle = makePSet(Enum_CONTROL_TORQUE, 1);
        r.change(*cycle);
        CheckReport checks;
        BTFrameLocalProgramV58 frame;
        RhpBinary out;
        LogCapture log;
        EXPECT_EQ(frame.build(out, cycle.get(), &tool, 1, &checks, &runReverse), !r.stops);
        EXPECT_EQ(out.getSize(), r.stops ? 0u : 138u);
        EXPECT_TRUE(log.has("ERROR", "BTFrameLocalProgramV40", "coherencyCheck", r.message));
        ASSERT_GE(checks.getMsgCount(), 1);
        const auto* msg = static_cast<CheckMsg*>(checks.getMsg(checks.getMsgCount() - 1));
        EXPECT_EQ(msg->getParameter(), r.parameter);
        EXPECT_EQ(msg->getStatus(), r.code);
        EXPECT_EQ(msg->getInformation(), r.information);
        EXPECT_DOUBLE_EQ(msg->getMin(), r.min);
        EXPECT_DOUBLE_EQ(msg->getMax(), r.max);
    }
}

TEST_F(LocalProgramFrame, APSetOfAnotherShapeIsRefusedWithoutReport)
{
    BTFrameLocalProgramV58 frame;
    LogCapture log;
    RhpBinary out;
    std::unique_ptr<Cycle> empty = std::make_unique<Cycle>();
    EXPECT_FALSE(frame.build(out, empty.get(), &tool, 1, &report, &runReverse));
    EXPECT_FALSE(frame.build(out, pset.get(), &tool, 2, &report, &runReverse));
    EXPECT_FALSE(frame.build(out, nullptr, &tool, 1, &report, &runReverse));
    EXPECT_FALSE(frame.build(out, pset.get(), nullptr, 1, &report, &runReverse));
    EXPECT_EQ(out.getSize(), 0u);
    EXPECT_EQ(report.getMsgCount(), 0);
    EXPECT_TRUE(log.has("ERROR", "BTFrameLocalProgramV40", "coherencyCheck", "RotationMacStep is NULL"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameLocalProgramV40", "coherencyCheck", "IdBroche is NULL"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameLocalProgramV58", "build", "pPSet is NULL"));
}

TEST_F(LocalProgramFrame, ExtractRefusesWhatItCannotRead)
{
    BTFrameLocalProgramV58 frame;
    const Bytes block = buildWith(frame);
    LogCapture log;
    Cycle* read = nullptr;
    for (std::size_t size : {137u, 139u, 0u, 134u})
    {
        Bytes b = block;
        b.resize(size, 0);
        EXPECT_EQ(frame.extract(read, 1, binaryOf(b)), 8);
    }
    BTFrameLocalProgramV48 v48;
    EXPECT_EQ(v48.extract(read, 1, binaryOf(Bytes(116, 1))), 8);

    Bytes noGuid = block;
    std::fill(noGuid.begin() + 2, noGuid.begin() + 18, 0);
    EXPECT_EQ(frame.extract(read, 1, binaryOf(noGuid)), 7);
    Bytes badControl = block;
    badControl[74] = 7;
    EXPECT_EQ(frame.extract(read, 1, binaryOf(badControl)), 7);
    EXPECT_EQ(read, nullptr);

    Cycle held;
    Cycle* taken = &held;
    EXPECT_EQ(frame.extract(taken, 1, binaryOf(block)), 1);
    EXPECT_EQ(taken, &held);

    // A tool without maximum speed: the PSet is handed over, the record keeps its default.
    ToolParameters stopped;
    RunReverseParam* readRunReverse = nullptr;
    EXPECT_EQ(frame.extract(read, 1, binaryOf(block), &stopped, readRunReverse), 7);
    std::unique_ptr<Cycle> owned(read);
    std::unique_ptr<RunReverseParam> ownedRunReverse(readRunReverse);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(readRunReverse, nullptr);
    EXPECT_DOUBLE_EQ(readRunReverse->getRRunReverseSpeed(), 50);
    for (int size : {137, 139, 0, 134})
        EXPECT_TRUE(log.has("ERROR", "BTFrameLocalProgramV58", "extract",
                            "Incorrect data size ! BufferSize=" + std::to_string(size)));
    EXPECT_TRUE(log.has("WARNING", "BTFrameLocalProgramV58", "convertLocalProgramToPSet",
                        "Missing GUID : invalid LocalProgram"));
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameLocalProgramV58", "convertLocalProgramToPSet", "ControlType unknown"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameLocalProgramV58", "extract", "LocalProgram invalid"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameLocalProgramV58", "extract", "Conversion from LocalProgram failed"));
}

TEST_F(LocalProgramFrame, ExtractReadsFieldsUnsignedAndIgnoresTheCrc)
{
    BTFrameLocalProgramV58 frame;
    Bytes block = buildWith(frame);
    block[114] = 0xFF;
    block[115] = 0xCE;
    block[133] = 9;
    block[45] = 0;
    std::fill(block.begin() + 25, block.begin() + 46, 0);
    block[136] ^= 0xFF;
    Cycle* read = nullptr;
    ASSERT_EQ(frame.extract(read, 2, binaryOf(block)), 0);
    std::unique_ptr<Cycle> owned(read);
    TighteningStep* step = stepOf(*read, 2);
    ASSERT_NE(step, nullptr);
    EXPECT_DOUBLE_EQ(step->getItsTighteningMotorCtrl()->getRTransitionTime(), 654.86);
    EXPECT_EQ(step->getItsTighteningMotorCtrl()->getTEnumSpeedControl(), -1);
    EXPECT_EQ(read->getSDescription(), "Pset");
    auto* rotation = static_cast<RotationMacStep*>(read->getItsMacStep(0));
    EXPECT_EQ(rotation->getSEnabledSpindle(), "2");
    EXPECT_EQ(rotation->getItsIdBroche(2)->getISpindleNb(), 2);
    ASSERT_EQ(read->getItsGroupOfTools().size(), 1u);
    EXPECT_EQ(read->getItsGroupOfTools()[0]->getListOfTools(), std::vector<unsigned>{2});
    EXPECT_NE(read->getItsCycleParameterPerSpindle(2), nullptr);
}
