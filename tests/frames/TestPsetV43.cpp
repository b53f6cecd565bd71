/*
 * Checks BTFramePSetV43 frames against values worked out by hand and against what V47 builds from
 * the same inputs. In both versions step n, from 0, starts at 100 + 295n and the tail at 3050, but
 * a V47 frame has 3074 bytes and a V43 frame 3072. For the comparison, a copy of V47's bytes is
 * changed at the known differences, so that any other one before the tail fails. The remaining
 * tests cover rounding, the tube-nut form of the tail, and input that must give code 1 and an
 * empty output.
 */
#include "BTFramePSetV43.h"
#include "BTFramePSetV47.h"
#include "BrakeStep.h"
#include "Crc16CCITTQzur.h"
#include "PsetFrameTestTools.h"
#include "ReindexTubenutParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace psetframetest;

namespace TestPsetV43
{
// Takes the version as template argument, so V43 and V47 can be run on one and the same Inputs and
// a difference in the bytes comes from the frame class.
template <class Frame> int buildWith(Inputs& in, RhpBinary& out)
{
    Frame frame;
    return frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool);
}

// The header for the inputs of the test tools with two steps, worked out by hand.
const std::vector<Field> kHeader = {
    {0, 2, 3072},    {2, 4, 0x01234567},  {6, 4, 0x89ABCDEF},  {10, 4, 0x00112233}, {14, 4, 0xFFEEDDCC},
    {26, 2, 7},      {28, 1, 'T'},        {36, 1, 't'},        {37, 1, 0},          {54, 4, 65536},
    {58, 2, 0xFFFF}, {60, 4, 0xFFFFFFFF}, {72, 4, 0xFFFFFFFF}, {76, 1, 0},          {77, 1, 1},
    {78, 2, 0},      {80, 2, 2},          {82, 1, 1},          {83, 1, 2},          {84, 2, 768},
    {86, 2, 1536},   {88, 2, 3},          {90, 2, 0},          {92, 2, 1536},       {94, 2, 1},
    {96, 2, 50},     {98, 1, 1},          {99, 1, 1}};

// Run-reverse tail of 19 bytes: no curve duration after the pulse amplitude.
const std::vector<Field> kTail = {{0, 2, 200},    {2, 4, 341}, {6, 2, 768}, {8, 2, 500},
                                  {10, 4, 12288}, {14, 1, 0},  {15, 2, 0},  {17, 2, 0}};

// A socket release after a tightening to torque, turning against it.
const std::vector<Field> kSocketReleaseBlock = {
    {0, 1, 14},    {6, 2, 0xFFFF}, {10, 1, 1},     {12, 1, 1},    {13, 1, 1},     {22, 1, 1},
    {28, 1, 1},    {29, 1, 1},     {36, 4, 512},   {40, 2, 3840}, {96, 1, 1},     {97, 2, 2},
    {101, 2, 5},   {103, 2, 200},  {163, 1, 1},    {164, 1, 1},   {264, 2, 3072}, {266, 2, 10},
    {268, 2, 500}, {270, 1, 1},    {271, 2, 4608}, {273, 4, 114}, {277, 4, 8192}};

TEST(PsetV43, FrameWithSocketReleaseByteForByte)
{
    Inputs in;
    in.add(makeTightening(0));
    in.add(makeSocketRelease());
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV43>(in, out), 0);
    ASSERT_EQ(out.getSize(), 3072u);
    // 3072 is 0x0C00, stored high byte first.
    EXPECT_EQ(out.getData()[0], 0x0C);
    EXPECT_EQ(out.getData()[1], 0x00);
    expectFields(out, 0, kHeader, "V43 header");
    // The tightening is linked to the release without a delay.
    expectFields(out, 100, {{0, 1, 5}, {19, 1, 1}, {30, 2, 7680}}, "V43 tightening");
    // No release threshold at 42: the block holds the V47 jog area less its last field.
    expectWholeBlock(out, 395, 295, kSocketReleaseBlock, "V43 socket release");
    // Two steps fill bytes 100 to 689; the eight blocks left before the tail must be zero.
    for (unsigned int i = 100 + 2 * 295; i < 3050; ++i)
        ASSERT_EQ(out.getData()[i], 0) << i;
    // The rows stop at 17 + 2 = 19, but 20 bytes are checked: byte 19 is where V47 begins its
    // curve duration and V43 has a reserved byte.
    expectWholeBlock(out, 3050, 20, kTail, "V43 tail and reserved byte");
    EXPECT_EQ(be16(out, 3070), Crc16CCITTQzur::computeCRC(0, out.getData(), 3070));
}

TEST(PsetV43, DiffersFromV47InTheJogAreaAndTheTailOnly)
{
    Inputs in;
    in.add(makeTightening(0));
    in.add(makeSocketRelease());
    in.add(makeJog());
    in.add(makeLoosening(1));
    RhpBinary v43, v47;
    ASSERT_EQ(buildWith<BTFramePSetV43>(in, v43), 0);
    ASSERT_EQ(buildWith<BTFramePSetV47>(in, v47), 0);
    ASSERT_EQ(v47.getSize(), 3074u);
    // The release threshold of the socket release (1.25 N.m) and the jog's 0.
    expectFields(v47, 395, {{42, 2, 1920}}, "V47 release threshold");
    // The copy ends where the tail starts. The CRCs stay out of the comparison, since they are
    // taken over bytes that differ.
    std::vector<unsigned char> expected(v47.getData(), v47.getData() + 3050);
    // Clears both bytes of the threshold in the second step's block: 1.25 N.m at 1536 units per
    // N.m is 1920. The jog's block at 690 needs no change because its threshold is already 0.
    expected[395 + 42] = 0;
    expected[395 + 43] = 0;
    // Replaces V47's size, 3074 or 0x0C02, with V43's 3072.
    expected[0] = 0x0C;
    expected[1] = 0x00;
    EXPECT_EQ(std::memcmp(v43.getData(), expected.data(), 3050), 0);
    // The tails agree but for V47's curve duration (1.5 s) at 19.
    EXPECT_EQ(std::memcmp(v43.getData() + 3050, v47.getData() + 3050, 19), 0);
    // 3069 is byte 19 of the tail, and 1.5 s in hundredths of a second is 150. In V43 that byte is
    // the last before the CRC at 3070.
    EXPECT_EQ(be16(v47, 3069), 150u);
    EXPECT_EQ(v43.getData()[3069], 0);
}

// The angle is picked so that the two ways of rounding give different results. 88.24 degrees at
// 4096 units per turn is 1003.98, stored as 1004 by both versions; the product 1204.8 then becomes
// 1204 or 1205. A product with a fraction below one half would not tell them apart.
TEST(PsetV43, LooseningAbortAngleTruncatesWhereV47Rounds)
{
    struct Case
    {
        const char* name;
        std::function<int(Inputs&, RhpBinary&)> build;
        std::uint32_t abortAngle;
    };
    // 88.24 degrees is 1004 units; 1.2 times it is 1204.8.
    const std::vector<Case> cases = {{"V43", buildWith<BTFramePSetV43>, 1204},
                                     {"V47", buildWith<BTFramePSetV47>, 1205}};
    for (const Case& c : cases)
    {
        Inputs in;
        LooseningStep* step = makeLoosening(0);
        step->getItsLooseningStrategy()->getItsStopCondition()->getItsMonitoringAngle()->setRMaxAngle(88.24);
        in.add(step);
        RhpBinary out;
        ASSERT_EQ(c.build(in, out), 0) << c.name;
        expectFields(out, 100, {{0, 1, 11}, {177, 4, 1004}, {36, 4, c.abortAngle}}, c.name);
    }
}

TEST(PsetV43, TubeNutTailLeavesThePulseBytesZero)
{
    Inputs in;
    // Assigning the tool replaces it as a whole, so this has to come before equipTubeNut, or the
    // tube-nut equipment would be lost.
    in.tool = makeTool(true);
    equipTubeNut(in.tool);
    ReindexTubenutParam reindex;
    reindex.setUiIndexTorque(10);
    reindex.setRIndexSpeed(20.0);
    // The bundle receives an address, so reindex is a local of the test and lives until after the
    // build.
    in.bundle.setItsReindexTubenutParam(&reindex);
    in.add(makeJog());
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV43>(in, out), 0);
    // 60 s, 370 degrees twice, 10 % of 40 N.m, 20 rpm, same-direction motor; a
    // pulse tool, yet nothing from 15 on.
    expectWholeBlock(out, 3050, 20, {{0, 2, 6000}, {2, 4, 4210}, {6, 2, 6144}, {8, 2, 20}, {10, 4, 4210}},
                     "V43 reindex tail");
}

// The offset in a message counts from the part being written: 40 is in the jog's block, 10 in the
// run-reverse tail. Every case must also log an ERROR line, not just a warning.
TEST(PsetV43, BadInputAsTheNewestFrames)
{
    struct Case
    {
        const char* name;
        std::function<void(Inputs&)> setUp;
        const char* logged;
    };
    const std::vector<Case> cases = {{"NaN jog stop torque",
                                      [](Inputs& in)
                                      {
                                          JogStep* s = makeJog();
                                          // NaN compares false with any limit, so it needs to be
                                          // caught by more than a simple minimum and maximum test.
                                          s->getItsJogMotorCtrl()->setRStopTorque(std::nan(""));
                                          in.add(s);
                                      },
                                      "Value out of the field's range at offset 40: nan"},
                                     {"turns past 32 bits",
                                      [](Inputs& in)
                                      {
                                          // The count fits in 32 bits, but at 4096 units per turn
                                          // it becomes about 1.6e12, which does not.
                                          in.add(makeJog());
                                          in.runReverse.setIMaxNumberOfTurns(400000000);
                                      },
                                      "Value out of the field's range at offset 10: 4e+08"},
                                     {"brake step", [](Inputs& in) { in.add(new BrakeStep()); },
                                      "|buildPSetData|tEnumSpindleAction undefined9"},
                                     {"eleven steps",
                                      [](Inputs& in)
                                      {
                                          // Ten blocks fill the space from 100 to 3050 exactly; an
                                          // eleventh would start on the tail.
                                          for (int i = 0; i < 11; ++i)
                                              in.add(makeJog());
                                      },
                                      " >= BTFRAME_PSET_V32_NB_MAX_STEP:10"}};
    for (const Case& c : cases)
    {
        Inputs in;
        c.setUp(in);
        RhpBinary out;
        const std::string log = loggedBy([&] { EXPECT_EQ(buildWith<BTFramePSetV43>(in, out), 1) << c.name; });
        EXPECT_EQ(out.getSize(), 0u) << c.name;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
        EXPECT_NE(log.find("ERROR"), std::string::npos) << c.name << ": " << log;
    }
}
} // namespace TestPsetV43
