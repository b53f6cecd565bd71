#include "BTFramePSetV32.h"
#include "BTFramePSetV40.h"
#include "BTFramePSetV41.h"
#include "BTFramePSetV42.h"
#include "BTFramePSetV43.h"
#include "Crc16CCITTQzur.h"
#include "ExternalToolStep.h"
#include "MonitoringRehit.h"
#include "PsetFrameTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace psetframetest;

namespace TestPsetOldV32
{
template <class Frame> int buildWith(Inputs& in, RhpBinary& out)
{
    Frame frame;
    return frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool);
}

JogStep* jogWithRehit()
{
    JogStep* s = makeJog();
    auto* rehit = new MonitoringRehit();
    rehit->setRRehitThreshold(1.0);
    rehit->setRRehitAngle(30.0);
    rehit->setRRehitTorque(2.0);
    s->setItsMonitoringRehit(rehit);
    return s;
}

// No pulse threshold: the curve fields follow the bandwidth at 89.
const std::vector<Field> kHeader = {{0, 2, 3034},   {2, 4, 0x01234567}, {14, 4, 0xFFEEDDCC}, {26, 2, 7},
                                    {54, 4, 65536}, {58, 2, 0xFFFF},    {60, 4, ~0u},        {72, 4, ~0u},
                                    {76, 1, 0},     {77, 2, 0},         {79, 2, 1},          {81, 1, 1},
                                    {82, 1, 2},     {83, 2, 768},       {85, 2, 1536},       {87, 2, 3},
                                    {89, 2, 1536},  {91, 2, 1},         {93, 2, 50},         {95, 1, 1}};

// A jog with its own rehit monitoring, first step of the program.
const std::vector<Field> kJogBlock = {
    {0, 1, 0},      {6, 2, 0xFFFF}, {10, 1, 1},     {12, 1, 1},     {19, 1, 1},   {25, 1, 1},
    {26, 1, 1},     {27, 2, 30},    {29, 2, 4},     {31, 2, 15},    {33, 4, 512}, {37, 2, 3840},
    {94, 2, 2},     {98, 2, 5},     {100, 2, 200},  {159, 1, 1},    {160, 1, 1},  {161, 1, 1},
    {253, 2, 1536}, {255, 4, 341},  {259, 2, 3072}, {261, 2, 3072}, {263, 2, 10}, {265, 2, 500},
    {267, 1, 1},    {268, 2, 4608}, {270, 4, 114},  {274, 4, 8192}};

TEST(PsetOldV32, JogWithRehitFrameByteForByte)
{
    Inputs in;
    in.tool = makeTool(true);
    in.add(jogWithRehit());
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV32>(in, out), 0);
    ASSERT_EQ(out.getSize(), 3034u);
    EXPECT_EQ(out.getData()[0], 0x0B);
    EXPECT_EQ(out.getData()[1], 0xDA);
    expectFields(out, 0, kHeader, "V32 header");
    expectWholeBlock(out, 96, 292, kJogBlock, "V32 jog");
    for (unsigned int i = 96 + 292; i < 3016; ++i)
        ASSERT_EQ(out.getData()[i], 0) << i;
    // 15 bytes of run-reverse, no pulse fields even on a pulse tool, then the reserved byte.
    expectWholeBlock(out, 3016, 16, {{0, 2, 200}, {2, 4, 341}, {6, 2, 768}, {8, 2, 500}, {10, 4, 12288}},
                     "V32 tail");
    EXPECT_EQ(be16(out, 3032), Crc16CCITTQzur::computeCRC(0, out.getData(), 3032));
}

TEST(PsetOldV32, JogRehitWrittenByV32RefusedFromV40)
{
    struct Case
    {
        const char* name;
        std::function<int(Inputs&, RhpBinary&)> build;
        int result;
    };
    const std::vector<Case> cases = {{"V32", buildWith<BTFramePSetV32>, 0},
                                     {"V40", buildWith<BTFramePSetV40>, 1},
                                     {"V41", buildWith<BTFramePSetV41>, 1},
                                     {"V42", buildWith<BTFramePSetV42>, 1},
                                     {"V43", buildWith<BTFramePSetV43>, 1}};
    for (const Case& c : cases)
    {
        Inputs in;
        in.add(makeTightening(0, 1));
        in.add(jogWithRehit());
        RhpBinary out;
        EXPECT_EQ(c.build(in, out), c.result) << c.name;
        EXPECT_EQ(out.getSize(), c.result == 0 ? 3034u : 0u) << c.name;
    }
}

TEST(PsetOldV32, BlocksAreV40sWithoutThePulseAmplitude)
{
    Inputs in;
    in.tool = makeTool(true);
    in.add(makeTightening(0, 0));
    in.add(makeLoosening(0));
    in.add(makePrevailing(0));
    in.add(makeSocketRelease());
    RhpBinary v32, v40;
    ASSERT_EQ(buildWith<BTFramePSetV32>(in, v32), 0);
    ASSERT_EQ(buildWith<BTFramePSetV40>(in, v40), 0);
    // V40 has the tightening's pulse amplitude (50 % of 3000) at 15.
    expectFields(v40, 98, {{15, 2, 1500}}, "V40 pulse amplitude");
    for (unsigned int k = 0; k < 4; ++k)
    {
        const unsigned char* b32 = v32.getData() + 96 + 292 * k;
        const unsigned char* b40 = v40.getData() + 98 + 294 * k;
        EXPECT_EQ(std::memcmp(b32, b40, 15), 0) << "block " << k;
        EXPECT_EQ(std::memcmp(b32 + 15, b40 + 17, 277), 0) << "block " << k;
    }
    // The links land on the shifted bytes: tightening and loosening turn opposite ways.
    expectFields(v32, 96, {{16, 1, 1}, {1, 1, 3}, {107, 2, 2}}, "V32 tightening");
}

TEST(PsetOldV32, StoreResultsAt12AndNoIgnoreNokByteBeforeV42)
{
    for (bool store : {true, false})
    {
        Inputs in;
        TighteningStep* step = makeTightening(0, 1);
        step->setBStoreResults(store);
        step->setBIgnoreNokForFinalReporting(!store);
        in.add(step);
        RhpBinary v32, v40, v41, v42;
        ASSERT_EQ(buildWith<BTFramePSetV32>(in, v32), 0);
        ASSERT_EQ(buildWith<BTFramePSetV40>(in, v40), 0);
        ASSERT_EQ(buildWith<BTFramePSetV41>(in, v41), 0);
        ASSERT_EQ(buildWith<BTFramePSetV42>(in, v42), 0);
        const std::vector<Field> flags = {{10, 1, 1}, {11, 1, 0}, {12, 1, store ? 1u : 0u}};
        expectFields(v32, 96, flags, "V32");
        expectFields(v40, 98, flags, "V40");
        expectFields(v41, 98, flags, "V41");
        // V42 keeps both: ignore NOK at 12, store results at 13.
        expectFields(v42, 100, {{12, 1, store ? 0u : 1u}, {13, 1, store ? 1u : 0u}}, "V42");
    }
}

TEST(PsetOldV32, LooseningAbortAngleTruncatedAt33)
{
    Inputs in;
    LooseningStep* step = makeLoosening(0);
    step->getItsLooseningStrategy()->getItsStopCondition()->getItsMonitoringAngle()->setRMaxAngle(88.24);
    in.add(step);
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV32>(in, out), 0);
    expectFields(out, 96, {{0, 1, 11}, {174, 4, 1004}, {33, 4, 1204}, {164, 1, 1}}, "V32 loosening");
}

TEST(PsetOldV32, FieldsTheVersionLacksTakeNoValue)
{
    // A pulse amplitude or pulse threshold that no field could hold is refused
    // where the version has the field, and ignored where it has none.
    struct Case
    {
        const char* name;
        std::function<int(Inputs&, RhpBinary&)> build;
        int result;
    };
    const std::vector<Case> cases = {{"V32", buildWith<BTFramePSetV32>, 0},
                                     {"V40", buildWith<BTFramePSetV40>, 1}};
    for (const Case& c : cases)
    {
        for (int what = 0; what < 2; ++what)
        {
            Inputs in;
            in.tool = makeTool(true);
            TighteningStep* s = makeTightening(0, 1);
            if (what == 0)
                s->setRPulseAmplitude(std::nan(""));
            else
                in.runReverse.setRPulseThreshold(-1.0);
            in.add(s);
            RhpBinary out;
            const std::string log =
                loggedBy([&] { EXPECT_EQ(c.build(in, out), c.result) << c.name << what; });
            EXPECT_EQ(log.find("Value out of the field's range") != std::string::npos, c.result != 0)
                << c.name << what << ": " << log;
        }
    }
}

TEST(PsetOldV32, RefusedPrograms)
{
    struct Case
    {
        const char* name;
        std::function<void(Inputs&)> setUp;
        int result;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"external tool", [](Inputs& in) { in.add(new ExternalToolStep()); }, 12,
         "WARNING | BTFramePSetV32|"},
        {"NaN rehit angle",
         [](Inputs& in)
         {
             JogStep* s = jogWithRehit();
             s->getItsMonitoringRehit()->setRRehitAngle(std::nan(""));
             in.add(s);
         },
         1, "BTFramePSetMonitoringV32|"},
        {"jog stop torque past 16 bits",
         [](Inputs& in)
         {
             JogStep* s = makeJog();
             s->getItsJogMotorCtrl()->setRStopTorque(50.0);
             in.add(s);
         },
         1, "Value out of the field's range at offset 37: 50"},
        {"turns past 32 bits",
         [](Inputs& in)
         {
             in.add(makeJog());
             in.runReverse.setIMaxNumberOfTurns(400000000);
         },
         1, "|buildRunReverseBTProgram|Value out of the field's range at offset 10: 4e+08"}};
    for (const Case& c : cases)
    {
        Inputs in;
        c.setUp(in);
        RhpBinary out;
        const std::string log =
            loggedBy([&] { EXPECT_EQ(buildWith<BTFramePSetV32>(in, out), c.result) << c.name; });
        EXPECT_EQ(out.getSize(), 0u) << c.name;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
    }
}
TEST(PsetOldV32, TenStepsFillTheBlocksUpToTheTail)
{
    struct Case
    {
        const char* name;
        std::function<int(Inputs&, RhpBinary&)> build;
        unsigned int size, stepCount, firstBlock, blockSize, overallTimeOn;
    };
    const std::vector<Case> cases = {{"V43", buildWith<BTFramePSetV43>, 3072, 80, 100, 295, 163},
                                     {"V42", buildWith<BTFramePSetV42>, 3072, 80, 100, 295, 163},
                                     {"V41", buildWith<BTFramePSetV41>, 3060, 79, 98, 294, 162},
                                     {"V40", buildWith<BTFramePSetV40>, 3060, 79, 98, 294, 162},
                                     {"V32", buildWith<BTFramePSetV32>, 3034, 79, 96, 292, 160}};
    for (const Case& c : cases)
    {
        Inputs in;
        for (int i = 0; i < 10; ++i)
            in.add(makeJog());
        RhpBinary out;
        ASSERT_EQ(c.build(in, out), 0) << c.name;
        ASSERT_EQ(out.getSize(), c.size) << c.name;
        expectFields(out, 0, {{c.stepCount, 2, 10}}, c.name);
        // The last block ends where the tail starts (the run-reverse maximum time, 2 s).
        const unsigned int last = c.firstBlock + 9 * c.blockSize;
        expectFields(out, last, {{0, 1, 0}, {6, 2, 0xFFFF}, {c.overallTimeOn, 1, 1}}, c.name);
        expectFields(out, last + c.blockSize, {{0, 2, 200}}, c.name);

        in.add(makeJog());
        RhpBinary refused;
        const std::string log = loggedBy([&] { EXPECT_EQ(c.build(in, refused), 1) << c.name; });
        EXPECT_EQ(refused.getSize(), 0u) << c.name;
        EXPECT_NE(log.find("Step Number:11 >= BTFRAME_PSET_V32_NB_MAX_STEP:10"), std::string::npos)
            << c.name << ": " << log;
    }
}
} // namespace TestPsetOldV32
