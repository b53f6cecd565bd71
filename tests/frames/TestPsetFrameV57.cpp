#include "BTFramePsetV57.h"
#include "BrakeStep.h"
#include "Crc16CCITTQzur.h"
#include "PsetFrameTestTools.h"
#include "ReindexTubenutParam.h"
#include "ResidualTorqueAngleStep.h"
#include "TimeValue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace psetframetest;

namespace TestPsetFrameV57
{
int build(BTFramePsetV57& frame, Inputs& in, RhpBinary& out)
{
    return frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool);
}

// The tightening-to-torque step of makeTightening(0) in tool units, worked out by
// hand (torque 1536 x, angle 4096 x / 360 rounded, time 100 x, speed x).
std::vector<Field> tighteningTorqueBlock()
{
    return {
        {0, 1, 5},      {1, 1, 0},      {2, 2, 2304},   {4, 2, 0},      {6, 2, 300},   {8, 2, 25},
        {10, 1, 1},     {11, 1, 0},     {12, 1, 1},     {13, 1, 1},     {14, 2, 0},    {16, 2, 0},
        {18, 1, 1},     {19, 1, 0},     {20, 1, 1},     {21, 1, 0},     {22, 1, 1},    {23, 1, 1},
        {24, 1, 1},     {29, 1, 1},     {30, 1, 2},     {31, 2, 7680},  {37, 4, 8192}, {41, 1, 1},
        {42, 2, 6912},  {44, 2, 20},    {46, 1, 1},     {97, 1, 0},     {98, 2, 2},    {100, 2, 0},
        {102, 2, 10},   {104, 2, 500},  {106, 2, 4608}, {152, 1, 1},    {153, 1, 1},   {164, 1, 1},
        {165, 1, 1},    {169, 1, 2},    {170, 2, 6144}, {172, 2, 9216}, {174, 1, 1},   {175, 4, 1024},
        {179, 4, 1138}, {266, 2, 3072}, {268, 2, 10},   {270, 2, 500},  {272, 1, 1},   {273, 2, 4608},
        {275, 4, 114},  {279, 4, 8192},
    };
}

// Every byte of a block: the fields given, 0 elsewhere.
void expectWholeBlock(const RhpBinary& frame, unsigned int base, unsigned int size,
                      const std::vector<Field>& fields)
{
    std::vector<unsigned char> expected(size, 0);
    for (const Field& f : fields)
        for (int i = 0; i < f.size; ++i)
            expected[f.offset + i] = static_cast<unsigned char>(f.value >> (8 * (f.size - 1 - i)));
    for (unsigned int i = 0; i < size; ++i)
        EXPECT_EQ(frame.getData()[base + i], expected[i]) << "block byte " << i;
}

TEST(PsetFrameV57, HeaderTailAndChecksumAtTheirOffsets)
{
    Inputs in;
    in.add(makeTightening(0));
    BTFramePsetV57 frame;
    RhpBinary out;
    ASSERT_EQ(build(frame, in, out), 0);
    ASSERT_EQ(out.getSize(), 3122u);
    EXPECT_EQ(out.getData()[0], 0x0C);
    EXPECT_EQ(out.getData()[1], 0x32);

    unsigned char* bcd = nullptr;
    in.program.getTLastChangeDate()->toBCD(bcd, true);
    ASSERT_NE(bcd, nullptr);
    EXPECT_EQ(std::memcmp(out.getData() + 18, bcd, 8), 0);
    delete[] bcd;

    expectFields(out, 0,
                 {{2, 4, 0x01234567},
                  {6, 4, 0x89ABCDEF},
                  {10, 4, 0x00112233},
                  {14, 4, 0xFFEEDDCC},
                  {26, 2, 7},
                  {54, 4, 65536},
                  {58, 4, 65536},
                  {62, 2, 0xFFFF},
                  {64, 4, 0xFFFFFFFF},
                  {68, 4, 0xFFFFFFFF},
                  {72, 4, 0xFFFFFFFF},
                  {76, 4, 0xFFFFFFFF},
                  {80, 1, 0},
                  {81, 1, 1},
                  {82, 2, 0},
                  {84, 2, 1},
                  {86, 1, 1},
                  {87, 1, 2},
                  {88, 2, 768},
                  {90, 2, 1536},
                  {92, 2, 3},
                  {94, 2, 0},
                  {96, 2, 1536},
                  {98, 2, 1},
                  {100, 2, 50},
                  {102, 1, 1},
                  {103, 1, 1},
                  {3094, 4, 512},
                  // Run-reverse tail.
                  {3098, 2, 200},
                  {3100, 4, 341},
                  {3104, 2, 768},
                  {3106, 2, 500},
                  {3108, 4, 12288},
                  {3112, 1, 0},
                  {3113, 2, 0},
                  {3115, 2, 0},
                  {3117, 2, 150},
                  {3119, 1, 0}},
                 "V57 header");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.getData() + 28)), "Test PSet");
    for (unsigned int i = 28 + 9; i < 54; ++i)
        EXPECT_EQ(out.getData()[i], 0) << i;
    EXPECT_EQ(be16(out, 3120), Crc16CCITTQzur::computeCRC(0, out.getData(), 3120));
}

TEST(PsetFrameV57, TighteningStepBlockByteForByte)
{
    Inputs in;
    TighteningStep* step = makeTightening(0);
    step->getItsTighteningMotorCtrl()->setRTargetTorque(1.0);
    in.add(step);
    BTFramePsetV57 frame;
    RhpBinary out;
    ASSERT_EQ(build(frame, in, out), 0);
    expectWholeBlock(out, 104, 299, tighteningTorqueBlock());
    // The motor control now runs to the step's target torque.
    EXPECT_DOUBLE_EQ(step->getItsTighteningMotorCtrl()->getRTargetTorque(), 5.0);
    for (unsigned int i = 104 + 299; i < 3094; ++i)
        ASSERT_EQ(out.getData()[i], 0) << i;
}

TEST(PsetFrameV57, TorqueCoefficientScalesEveryTorqueButThePlainOnes)
{
    Inputs in;
    in.tool.setTorqueCoefficient(2.0);
    in.bundle.getItsCalibrationFactorsParameters()->setRTorqueCoefficient(1.5);
    in.bundle.getItsOverallAngleControl()->setOverallAngleMode(2);
    in.add(makeTightening(0));
    BTFramePsetV57 frame;
    RhpBinary out;
    ASSERT_EQ(build(frame, in, out), 0);
    expectFields(out, 0,
                 {{58, 4, 98304},
                  {88, 2, 1536},
                  {96, 2, 3072},
                  // Step torques doubled; mode 2's threshold and the tail's torque are not.
                  {104 + 31, 2, 15360},
                  {104 + 170, 2, 12288},
                  {104 + 266, 2, 6144},
                  {104 + 272, 1, 2},
                  {104 + 273, 2, 4608},
                  {3104, 2, 768}},
                 "coefficient 2");
}

TEST(PsetFrameV57, StepCountAndUnusedBlocks)
{
    Inputs in;
    for (int i = 0; i < 3; ++i)
        in.add(makeJog());
    BTFramePsetV57 frame;
    RhpBinary out;
    ASSERT_EQ(build(frame, in, out), 0);
    EXPECT_EQ(be16(out, 84), 3u);
    for (unsigned int i = 104 + 3 * 299; i < 3094; ++i)
        ASSERT_EQ(out.getData()[i], 0) << i;
}

TEST(PsetFrameV57, TenStepsFillEveryBlockElevenAreRefused)
{
    Inputs in;
    for (int i = 0; i < 10; ++i)
        in.add(makeJog());
    BTFramePsetV57 frame;
    RhpBinary out;
    ASSERT_EQ(build(frame, in, out), 0);
    EXPECT_EQ(be16(out, 84), 10u);
    EXPECT_EQ(out.getData()[104 + 9 * 299], 0); // jog code
    EXPECT_EQ(be16(out, 104 + 9 * 299 + 6), 0xFFFFu);

    in.add(makeJog());
    RhpBinary refused;
    const std::string log = loggedBy([&] { EXPECT_EQ(build(frame, in, refused), 1); });
    EXPECT_EQ(refused.getSize(), 0u);
    EXPECT_NE(log.find("BTFramePsetV57|"), std::string::npos) << log;
    EXPECT_NE(log.find("|buildPSetData|Step Number:11 >= BTFRAME_PSET_V32_NB_MAX_STEP:10"), std::string::npos)
        << log;
}

TEST(PsetFrameV57, RefusedProgramsAppendNothing)
{
    struct Case
    {
        const char* name;
        std::function<void(Inputs&)> setUp;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"no step", [](Inputs&) {}, "|buildPSetData|No action found"},
        {"brake step", [](Inputs& in) { in.add(new BrakeStep()); },
         "|buildPSetData|tEnumSpindleAction undefined9"},
        {"residual torque angle step", [](Inputs& in) { in.add(new ResidualTorqueAngleStep()); },
         "|buildPSetData|tEnumSpindleAction undefined10"},
        {"self-tap step", [](Inputs& in) { in.add(new SelfTapStep()); },
         "|buildSelfTapStep|SelfTapStep is not yet implemented"},
        {"cabled tool",
         [](Inputs& in)
         {
             in.tool.getItsToolCharacteristics()->setTToolFamily(2);
             in.add(makeJog());
         },
         "|buildPSetData|Tool parameters are not for BT"},
        {"tube nut without reindex parameters",
         [](Inputs& in)
         {
             in.tool.getItsToolAccessoryConfiguration()->setIsToolEquippedOfATubeNut(true);
             in.add(makeJog());
         },
         "|buildReindexTubenutParam|No Reindex tubenut param in Pset Config."},
    };
    for (const Case& c : cases)
    {
        Inputs in;
        c.setUp(in);
        BTFramePsetV57 frame;
        RhpBinary out;
        const std::string log = loggedBy([&] { EXPECT_EQ(build(frame, in, out), 1) << c.name; });
        EXPECT_EQ(out.getSize(), 0u) << c.name;
        EXPECT_NE(log.find(c.log), std::string::npos) << c.name << ": " << log;
    }
}

TEST(PsetFrameV57, NullInputsAreRefused)
{
    Inputs in;
    in.add(makeJog());
    BTFramePsetV57 frame;
    RhpBinary out;
    std::string log = loggedBy(
        [&]
        {
            EXPECT_EQ(frame.build(out, nullptr, &in.runReverse, &in.bundle, &in.tool), 1);
            EXPECT_EQ(frame.build(out, &in.program, &in.runReverse, nullptr, &in.tool), 1);
            EXPECT_EQ(frame.build(out, &in.program, &in.runReverse, &in.bundle, nullptr), 1);
            EXPECT_EQ(frame.build(out, &in.program, nullptr, &in.bundle, &in.tool), 1);
        });
    EXPECT_EQ(out.getSize(), 0u);
    EXPECT_NE(log.find("|build|pSpindlePrg is NULL"), std::string::npos) << log;
    EXPECT_NE(log.find("|buildRunReverseBTProgram|pRunReverseParam is NULL"), std::string::npos) << log;
}

TEST(PsetFrameV57, TubeNutToolGetsTheReindexSection)
{
    Inputs in;
    equipTubeNut(in.tool);
    ReindexTubenutParam reindex;
    reindex.setUiIndexTorque(50);
    reindex.setRIndexSpeed(60.0);
    in.bundle.setItsReindexTubenutParam(&reindex);
    in.runReverse.setRMaxTime(99.0); // not used
    in.add(makeJog());
    BTFramePsetV57 frame;
    RhpBinary out;
    ASSERT_EQ(build(frame, in, out), 0);
    // 60 s, 370 degrees, half of the 40 N.m maximum, 60 rpm; motor and output
    // turn the same way, so the reverse direction byte is 0.
    expectFields(out, 3098,
                 {{0, 2, 6000},
                  {2, 4, 4210},
                  {6, 2, 30720},
                  {8, 2, 60},
                  {10, 4, 4210},
                  {14, 1, 0},
                  {15, 4, 0},
                  {19, 2, 0}},
                 "reindex");
}

TEST(PsetFrameV57, GyroscopeLimitOnlyWithTheCompass)
{
    Inputs in;
    in.bundle.getItsGyroMonitoringParameters()->setBECompassEnabled(false);
    in.add(makeJog());
    BTFramePsetV57 frame;
    RhpBinary out;
    ASSERT_EQ(build(frame, in, out), 0);
    EXPECT_EQ(be32(out, 3094), 0u);
}

TEST(PsetFrameV57, RemoveFastenerLimitHeldToTheConverterRange)
{
    struct Case
    {
        double nm;
        std::uint32_t written;
        bool logged;
    };
    // 2047 / 1536 N.m is 2047 tool units; 2048 and values past 16 bits (65636
    // units, whose low 16 bits are 100) are held at 2047.
    const std::vector<Case> cases = {{2047.5 / 1536, 2047, false},
                                     {2048.5 / 1536, 2047, true},
                                     {65636.5 / 1536, 2047, true},
                                     {0.0, 0, false}};
    for (const Case& c : cases)
    {
        Inputs in;
        in.bundle.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(c.nm);
        in.add(makeJog());
        BTFramePsetV57 frame;
        RhpBinary out;
        const std::string log = loggedBy([&] { ASSERT_EQ(build(frame, in, out), 0); });
        EXPECT_EQ(be16(out, 90), c.written) << c.nm;
        EXPECT_EQ(log.find("removeFastenerTorqueLimit(") != std::string::npos, c.logged) << log;
    }
}

TEST(PsetFrameV57, OverallAngleModes)
{
    struct Case
    {
        int mode;
        std::uint32_t on;
        const char* log;
    };
    const std::vector<Case> cases = {
        {0, 0, nullptr}, {3, 0, nullptr}, {5, 0, "OverallAngleControl incorrect value (5) => DISABLE"}};
    for (const Case& c : cases)
    {
        Inputs in;
        in.bundle.getItsOverallAngleControl()->setOverallAngleMode(c.mode);
        in.bundle.getItsOverallTimeMonitoring()->setTOverallTimeMode(0);
        in.add(makeJog());
        BTFramePsetV57 frame;
        RhpBinary out;
        const std::string log = loggedBy([&] { ASSERT_EQ(build(frame, in, out), 0); });
        expectFields(out, 104, {{164, 1, 0}, {165, 1, c.on}, {266, 2, 0}, {272, 1, 0}, {273, 2, 0}}, "mode");
        EXPECT_EQ(log.find("OverallAngleControl") != std::string::npos, c.log != nullptr) << log;
        if (c.log)
        {
            EXPECT_NE(log.find(c.log), std::string::npos) << log;
        }
    }
}

TEST(PsetFrameV57, FrameObjectBuildsAgainWithoutCarryingTheLink)
{
    Inputs in;
    in.add(makeTightening(0));
    in.add(makeTightening(0));
    BTFramePsetV57 frame;
    RhpBinary first, second;
    ASSERT_EQ(build(frame, in, first), 0);
    ASSERT_EQ(build(frame, in, second), 0);
    ASSERT_EQ(first.getSize(), second.getSize());
    EXPECT_EQ(std::memcmp(first.getData(), second.getData(), first.getSize()), 0);
    // The first step of each build starts unchained.
    EXPECT_EQ(be16(second, 104 + 100), 0u);
}
} // namespace TestPsetFrameV57
