/*
 * Checks the bytes BTFramePSetV40 builds and where they part from V41 and V42. Tests fill an
 * Inputs, run a frame class on it through buildWith, and compare the output with rows of offset,
 * width in bytes and value, high byte first. A frame is a 98-byte header, ten 294-byte step
 * blocks, a 20-byte tail and a two-byte CRC: 98 + 2940 + 20 + 2 = 3060. Rows for a step count from
 * its block, so step n, from 0, starts at 98 + 294n. A refused program gives a nonzero code and an
 * empty output.
 */
#include "BTFramePSetV40.h"
#include "BTFramePSetV41.h"
#include "BTFramePSetV42.h"
#include "Crc16CCITTQzur.h"
#include "ExternalToolStep.h"
#include "MonitoringRehit.h"
#include "PsetFrameTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace psetframetest;

namespace TestPsetV40
{
// One signature for all versions lets the tables below hold different frame classes in the same
// std::function column. The frame object is new on each call, so no state in it carries over from
// one build to the next.
template <class Frame> int buildWith(Inputs& in, RhpBinary& out)
{
    Frame frame;
    return frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool);
}

// The header of one step: no forward motor direction at 77, no offset in curves,
// every field from the step count on two bytes lower than in V42, the last one lower.
const std::vector<Field> kHeader = {
    {0, 2, 3060}, {2, 4, 0x01234567}, {14, 4, 0xFFEEDDCC}, {26, 2, 7}, {54, 4, 65536}, {58, 2, 0xFFFF},
    {60, 4, ~0u}, {72, 4, ~0u},       {76, 1, 0},          {77, 2, 0}, {79, 2, 1},     {81, 1, 1},
    {82, 1, 2},   {83, 2, 768},       {85, 2, 1536},       {87, 2, 3}, {89, 2, 0},     {91, 2, 1536},
    {93, 2, 1},   {95, 2, 50},        {97, 1, 1}};

// A two-speed tightening to torque: the V42 block without its byte 12
// (ignore NOK), every field after it one byte lower.
const std::vector<Field> kTighteningBlock = {
    {0, 1, 5},      {1, 1, 1},      {2, 2, 2304},   {6, 2, 300},   {8, 2, 25},     {10, 1, 1},
    {12, 1, 1},     {17, 1, 1},     {19, 1, 1},     {21, 1, 1},    {22, 1, 1},     {27, 1, 1},
    {28, 1, 2},     {29, 2, 7680},  {35, 4, 8192},  {39, 1, 1},    {40, 2, 6912},  {42, 2, 20},
    {44, 1, 1},     {96, 2, 2},     {100, 2, 10},   {102, 2, 500}, {104, 2, 4608}, {107, 2, 2},
    {109, 2, 2},    {113, 2, 100},  {150, 1, 1},    {151, 1, 1},   {162, 1, 1},    {163, 1, 1},
    {166, 1, 2},    {167, 2, 6144}, {169, 2, 9216}, {171, 1, 1},   {172, 4, 1024}, {176, 4, 1138},
    {263, 2, 3072}, {265, 2, 10},   {267, 2, 500},  {269, 1, 1},   {270, 2, 4608}, {272, 4, 114},
    {276, 4, 8192}};

// Offsets count from the tail's start at 3038. With 4096 units per turn, 341 is 30 degrees (341.3)
// and 12288 is three turns. The rows end at 17 + 2 = 19, which leaves byte 19 as the reserved one.
const std::vector<Field> kTail = {{0, 2, 200},    {2, 4, 341}, {6, 2, 768}, {8, 2, 500},
                                  {10, 4, 12288}, {14, 1, 0},  {15, 2, 0},  {17, 2, 0}};

TEST(PsetV40, TighteningFrameByteForByte)
{
    Inputs in;
    in.add(makeTightening(0, 1));
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV40>(in, out), 0);
    ASSERT_EQ(out.getSize(), 3060u);
    EXPECT_EQ(out.getData()[0], 0x0B);
    EXPECT_EQ(out.getData()[1], 0xF4);
    expectFields(out, 0, kHeader, "V40 header");
    expectWholeBlock(out, 98, 294, kTighteningBlock, "V40 tightening");
    // One step uses one block; the other nine, 392 to 3037, must stay zero. ASSERT stops at the
    // first stray byte instead of reporting up to 2646 of them.
    for (unsigned int i = 98 + 294; i < 3038; ++i)
        ASSERT_EQ(out.getData()[i], 0) << i;
    expectWholeBlock(out, 3038, 20, kTail, "V40 tail and reserved byte");
    // The CRC covers all 3058 bytes before it, size and tail included, so it can only be computed
    // once these are final.
    EXPECT_EQ(be16(out, 3058), Crc16CCITTQzur::computeCRC(0, out.getData(), 3058));
}

TEST(PsetV40, ChainedStepsLinkAtTheLowerOffsets)
{
    Inputs in;
    in.add(makeTightening(0, 1));
    in.add(makeTightening(0, 1));
    in.add(makeSocketRelease());
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV40>(in, out), 0);
    // Same direction, no delay: continued; the release turns the other way.
    expectFields(out, 98, {{18, 1, 3}}, "first");
    // Blocks lie 294 bytes apart: 98, 392, 686. Byte 18 depends on the following step: 3 when that
    // one continues the motion, 1 here because the release comes next.
    expectFields(out, 392, {{98, 2, 2}, {18, 1, 1}}, "second");
    expectFields(out, 686, {{0, 1, 14}, {95, 1, 1}, {98, 2, 0}, {35, 4, 512}, {39, 2, 3840}, {41, 2, 0}},
                 "release");
}

// V40 answers this step with a warning and code 12, not with the code 1 of RefusedPrograms, and
// writes nothing even though the tightening before it is valid.
TEST(PsetV40, ExternalToolStepsRefusedByV40WrittenByV41)
{
    Inputs in;
    in.add(makeTightening(0, 1));
    in.add(new ExternalToolStep());
    RhpBinary v40, v41;
    const std::string log = loggedBy([&] { EXPECT_EQ(buildWith<BTFramePSetV40>(in, v40), 12); });
    EXPECT_EQ(v40.getSize(), 0u);
    EXPECT_NE(log.find("WARNING | BTFramePSetV40|"), std::string::npos) << log;
    EXPECT_NE(log.find("|buildPSetData|External Tool Step not handled in current API"), std::string::npos)
        << log;
    ASSERT_EQ(buildWith<BTFramePSetV41>(in, v41), 0);
    ASSERT_EQ(v41.getSize(), 3060u);
    // Code 103 and the overall fields only.
    expectWholeBlock(v41, 392, 294,
                     {{0, 1, 103},
                      {162, 1, 1},
                      {163, 1, 1},
                      {263, 2, 3072},
                      {265, 2, 10},
                      {267, 2, 500},
                      {269, 1, 1},
                      {270, 2, 4608},
                      {272, 4, 114},
                      {276, 4, 8192}},
                     "V41 external tool");
    expectFields(v41, 0, {{79, 2, 2}}, "V41 step count");
}

// All 3060 bytes are compared, CRC included, so a single differing byte for these four step types
// fails the test.
TEST(PsetV40, V41IsV40WithoutExternalToolSteps)
{
    Inputs in;
    in.add(makeTightening(0, 2));
    in.add(makeLoosening(0));
    in.add(makePrevailing(0));
    in.add(makeVibration());
    RhpBinary v40, v41;
    ASSERT_EQ(buildWith<BTFramePSetV40>(in, v40), 0);
    ASSERT_EQ(buildWith<BTFramePSetV41>(in, v41), 0);
    ASSERT_EQ(v41.getSize(), 3060u);
    EXPECT_EQ(std::memcmp(v40.getData(), v41.getData(), 3060), 0);
}

TEST(PsetV40, PrevailingResultAsItIs)
{
    struct Case
    {
        const char* name;
        std::function<int(Inputs&, RhpBinary&)> build;
        // block is where the first step starts in the frame, result an offset inside that block:
        // byte 133 of the frame for V42, 130 for the others. The byte after it is checked too, so
        // the neighbouring field has to shift along.
        unsigned int block, result;
        std::uint32_t written;
    };
    // Result 2 shown on NOK: V42 writes mode 4 at 33, V40 and V41 write 2 at 32.
    const std::vector<Case> cases = {{"V42", buildWith<BTFramePSetV42>, 100, 33, 4},
                                     {"V41", buildWith<BTFramePSetV41>, 98, 32, 2},
                                     {"V40", buildWith<BTFramePSetV40>, 98, 32, 2}};
    for (const Case& c : cases)
    {
        Inputs in;
        in.add(makePrevailing(1));
        RhpBinary out;
        ASSERT_EQ(c.build(in, out), 0) << c.name;
        expectFields(out, c.block, {{c.result, 1, c.written}, {c.result + 1, 1, 3}}, c.name);
    }
}

// Every case must return code 1 and leave the output empty. A null logged turns the log check
// round: no error line from a BTFramePSet class may appear. Offsets in the messages count from the
// part being written, so 13 lies in the step's block and 85 in the header.
TEST(PsetV40, RefusedPrograms)
{
    struct Case
    {
        const char* name;
        std::function<void(Inputs&)> setUp;
        const char* logged; // null: refused without a line of its own
    };
    const std::vector<Case> cases = {
        {"jog with rehit",
         [](Inputs& in)
         {
             JogStep* s = makeJog();
             s->setItsMonitoringRehit(new MonitoringRehit());
             in.add(s);
         },
         nullptr},
        {"speed control 3", [](Inputs& in) { in.add(makeTightening(0, 3)); }, "BTFramePSetMotorCtrlV40|"},
        {"NaN target torque",
         [](Inputs& in)
         {
             // NaN makes every ordered comparison false, so a plain test for too low or too high
             // would miss it. The cast relies on makeTightening supplying a ControlTorque.
             TighteningStep* s = makeTightening(0, 1);
             dynamic_cast<ControlTorque*>(s->getItsTighteningStrategy()->getItsStopCondition())
                 ->setRTargetTorque(std::nan(""));
             in.add(s);
         },
         "BTFramePSetControlV40|L"},
        {"time past 16 bits",
         [](Inputs& in)
         {
             // 1000 itself would fit in 16 bits; the converted value does not. At 100 units per
             // second it is 100000, above 65535.
             TighteningStep* s = makeTightening(0, 1);
             s->setRPostStepDelay(1000.0);
             in.add(s);
         },
         "Value out of the field's range at offset 13: 1000"},
        {"negative remove-fastener limit",
         [](Inputs& in)
         {
             in.bundle.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(-2.0);
             in.add(makeJog());
         },
         "|buildPSetData|Value out of the field's range at offset 85: -2"}};
    for (const Case& c : cases)
    {
        Inputs in;
        c.setUp(in);
        RhpBinary out;
        const std::string log = loggedBy([&] { EXPECT_EQ(buildWith<BTFramePSetV40>(in, out), 1) << c.name; });
        EXPECT_EQ(out.getSize(), 0u) << c.name;
        if (c.logged)
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
        else
            EXPECT_EQ(log.find("ERROR | BTFramePSet"), std::string::npos) << c.name << ": " << log;
    }
}

// The limit is held to 1.06 times the tool's maximum: 1.06 N.m at 1536 units per N.m is 1628,
// where 1.2 N.m would give 1843. The field at 87 keeps its usual 3.
TEST(PsetV40, RemoveFastenerLimitHeldToTheToolAt85)
{
    Inputs in;
    in.tool.getItsToolCharacteristics()->setRToolMaximumTorque(1.0);
    in.bundle.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(1.2);
    in.add(makeJog());
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV40>(in, out), 0);
    expectFields(out, 0, {{85, 2, 1628}, {87, 2, 3}}, "V40 limit");
}
} // namespace TestPsetV40
