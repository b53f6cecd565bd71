/*
 * Checks BTFramePSetV42 frames by themselves and against V43, which has the same 3072 bytes: a
 * 100-byte header, ten 295-byte step blocks, a 20-byte tail and a CRC. Where the versions part,
 * the same kind of input goes through both and each has its own expected value; where they agree,
 * the built bytes are compared directly. The differences covered are the prevailing step's level
 * byte, the pulse amplitude of a loosening, the single-speed profile and the hold on the
 * remove-fastener limit.
 */
#include "BTFramePSetV42.h"
#include "BTFramePSetV43.h"
#include "Crc16CCITTQzur.h"
#include "PsetFrameTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace psetframetest;

namespace TestPsetV42
{
// Hands back build's own code, 0 for a written frame and 1 for the refusals tested here, so
// callers can assert on either outcome.
template <class Frame> int buildWith(Inputs& in, RhpBinary& out)
{
    Frame frame;
    return frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool);
}

// A backward prevailing step alone: its fields from the window on sit one byte
// lower than in V43, which has the offset-level byte at 35.
const std::vector<Field> kPrevailingBlock = {
    {0, 1, 1},     {2, 2, 1152},   {6, 2, 300},    {10, 1, 1},     {12, 1, 1},   {13, 1, 1},
    {20, 1, 1},    {22, 1, 1},     {23, 1, 1},     {30, 2, 1920},  {32, 1, 1},   {33, 1, 4},
    {34, 1, 3},    {44, 2, 13824}, {46, 2, 768},   {48, 2, 9216},  {50, 4, 114}, {54, 4, 228},
    {58, 4, 8192}, {97, 2, 2},     {101, 2, 10},   {103, 2, 150},  {151, 1, 1},  {163, 1, 1},
    {164, 1, 1},   {168, 2, 6144}, {170, 2, 9216}, {264, 2, 3072}, {266, 2, 10}, {268, 2, 500},
    {270, 1, 1},   {271, 2, 4608}, {273, 4, 114},  {277, 4, 8192}};

TEST(PsetV42, PrevailingFrameByteForByte)
{
    Inputs in;
    in.add(makePrevailing(1));
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV42>(in, out), 0);
    ASSERT_EQ(out.getSize(), 3072u);
    const std::vector<Field> header = {{0, 2, 3072},   {2, 4, 0x01234567}, {14, 4, 0xFFEEDDCC}, {26, 2, 7},
                                       {54, 4, 65536}, {58, 2, 0xFFFF},    {77, 1, 1},          {80, 2, 1},
                                       {82, 1, 1},     {83, 1, 2},         {84, 2, 768},        {86, 2, 1536},
                                       {88, 2, 3},     {90, 2, 0},         {92, 2, 1536},       {94, 2, 1},
                                       {96, 2, 50},    {98, 1, 1},         {99, 1, 1}};
    expectFields(out, 0, header, "V42 header");
    expectWholeBlock(out, 100, 295, kPrevailingBlock, "V42 prevailing");
    // The step ends at 100 + 295 = 395 and the tail starts at 3050, so the nine unused blocks
    // between them must hold zeros.
    for (unsigned int i = 395; i < 3050; ++i)
        ASSERT_EQ(out.getData()[i], 0) << i;
    expectWholeBlock(out, 3050, 20,
                     {{0, 2, 200},
                      {2, 4, 341},
                      {6, 2, 768},
                      {8, 2, 500},
                      {10, 4, 12288},
                      {14, 1, 0},
                      {15, 2, 0},
                      {17, 2, 0}},
                     "V42 tail");
    EXPECT_EQ(be16(out, 3070), Crc16CCITTQzur::computeCRC(0, out.getData(), 3070));

    // The same step in V43: the level byte, then the same fields one byte higher.
    RhpBinary v43;
    ASSERT_EQ(buildWith<BTFramePSetV43>(in, v43), 0);
    expectFields(v43, 100, {{34, 1, 3}, {35, 1, 1}, {45, 2, 13824}, {49, 2, 9216}, {59, 4, 8192}}, "V43");
    // Bytes 0 to 34 agree in place. V43's level byte at 35 pushes the rest up, so V42's byte 44 is
    // matched with V43's 45. The 18 bytes run to the end of the four-byte field at 58: 58 + 4 -
    // 44.
    EXPECT_EQ(std::memcmp(out.getData() + 100, v43.getData() + 100, 35), 0);
    EXPECT_EQ(std::memcmp(out.getData() + 100 + 44, v43.getData() + 100 + 45, 18), 0);
}

TEST(PsetV42, ForwardPrevailingWindowOneByteLower)
{
    // Start 2: window kind 4, start and end 0; start angle, end time: kind 1.
    struct Case
    {
        int start, end;
        std::vector<Field> window;
    };
    // A window is a four-byte start at 35, a kind byte at 39 and a four-byte end at 40. In the
    // second case the start is an angle, 30 degrees at 4096 units per turn, and the end a time,
    // 1.5 s in hundredths of a second.
    const std::vector<Case> cases = {{2, 1, {{35, 4, 0}, {39, 1, 4}, {40, 4, 0}}},
                                     {0, 1, {{35, 4, 341}, {39, 1, 1}, {40, 4, 150}}}};
    for (const Case& c : cases)
    {
        Inputs in;
        in.add(makePrevailing(0, c.start, c.end));
        RhpBinary out;
        ASSERT_EQ(buildWith<BTFramePSetV42>(in, out), 0);
        expectFields(out, 100, c.window, "start " + std::to_string(c.start));
        // These fields do not depend on the window. Against the backward block above, byte 0 is 2
        // instead of 1 and the torque at 48 is 0 instead of 9216.
        expectFields(out, 100, {{0, 1, 2}, {44, 2, 13824}, {46, 2, 768}, {48, 2, 0}}, "forward");
    }
}

// The comparison takes in the CRC, so it holds only while the steps avoid every field on which the
// versions differ. A backward prevailing step, for one, would shift V43's bytes by one and fail
// it.
TEST(PsetV42, SameBytesAsV43WithoutTheirDifferences)
{
    Inputs in;
    in.add(makeTightening(0, 1));
    in.add(makeSocketRelease());
    in.add(makeLoosening(0));
    RhpBinary v42, v43;
    ASSERT_EQ(buildWith<BTFramePSetV42>(in, v42), 0);
    ASSERT_EQ(buildWith<BTFramePSetV43>(in, v43), 0);
    ASSERT_EQ(v42.getSize(), v43.getSize());
    EXPECT_EQ(std::memcmp(v42.getData(), v43.getData(), 3072), 0);
}

TEST(PsetV42, PulseAmplitudeOnlyForTightening)
{
    struct Case
    {
        const char* name;
        std::function<int(Inputs&, RhpBinary&)> build;
        std::uint32_t loosening;
    };
    // 50 % of a pulse full speed of 3000.
    const std::vector<Case> cases = {{"V42", buildWith<BTFramePSetV42>, 0},
                                     {"V43", buildWith<BTFramePSetV43>, 1500}};
    for (const Case& c : cases)
    {
        Inputs in;
        in.tool = makeTool(true);
        in.add(makeTightening(0, 1));
        in.add(makeLoosening(0));
        RhpBinary out;
        ASSERT_EQ(c.build(in, out), 0) << c.name;
        // Both versions must write the amplitude for the tightening. Only the loosening, in the
        // second block at 100 + 295 = 395, tells them apart.
        expectFields(out, 100, {{16, 2, 1500}}, c.name);
        expectFields(out, 395, {{16, 2, c.loosening}}, c.name);
    }
}

// Speed control 3 is an error in V42, with code 1 and no output. V43 accepts it but writes 0, not
// 3, at byte 1 of the block.
TEST(PsetV42, SingleSpeedProfileOnlyFromV43)
{
    Inputs in42, in43;
    in42.add(makeTightening(0, 3));
    in43.add(makeTightening(0, 3));
    RhpBinary v42, v43;
    const std::string log = loggedBy([&] { EXPECT_EQ(buildWith<BTFramePSetV42>(in42, v42), 1); });
    EXPECT_EQ(v42.getSize(), 0u);
    EXPECT_NE(log.find("BTFramePSetMotorCtrlV42|"), std::string::npos) << log;
    EXPECT_NE(log.find("|buildTighteningMotorCtrl|try to set EnumSpeedControl with unknow value3"),
              std::string::npos)
        << log;
    ASSERT_EQ(buildWith<BTFramePSetV43>(in43, v43), 0);
    // One phase at the rundown speed, speed-control code 0.
    expectFields(v43, 100, {{1, 1, 0}, {96, 1, 0}, {97, 2, 2}, {103, 2, 500}, {107, 2, 0}},
                 "V43 single speed");
}

// Two holds apply in turn: to 1.06 times the tool's maximum in N.m, then, after conversion at 1536
// units per N.m, to 2047. A limit of 60 N.m on a 40 N.m tool becomes 42.4 N.m, then 65126 units,
// then 2047.
TEST(PsetV42, RemoveFastenerLimitHeldToTheToolFirst)
{
    struct Case
    {
        const char* name;
        std::function<int(Inputs&, RhpBinary&)> build;
        double toolMaximum, limit;
        std::uint32_t written;
        // True only where the hold to 2047 changes the value. 1.3327 N.m converts to 2047 and
        // passes without a message, 1.33334 N.m to 2048 and is reported. The hold to the tool
        // alone does not log this line.
        bool logged;
    };
    const std::vector<Case> cases = {
        // 1.06 x 1 N.m is 1628 units: V42 holds 1.2 N.m (1843) to it, V43 does not.
        {"V42 above the tool", buildWith<BTFramePSetV42>, 1.0, 1.2, 1628, false},
        {"V43 above the tool", buildWith<BTFramePSetV43>, 1.0, 1.2, 1843, false},
        {"V42 below the tool", buildWith<BTFramePSetV42>, 1.0, 1.0, 1536, false},
        {"V42 at the converter's maximum", buildWith<BTFramePSetV42>, 40.0, 1.3327, 2047, false},
        {"V42 one past it", buildWith<BTFramePSetV42>, 40.0, 1.33334, 2047, true},
        // 42.4 N.m is 65126 units, negative as a signed 16-bit word: still held to 2047.
        {"V42 held to 1.06 x 40 N.m", buildWith<BTFramePSetV42>, 40.0, 60.0, 2047, true},
    };
    for (const Case& c : cases)
    {
        Inputs in;
        in.tool.getItsToolCharacteristics()->setRToolMaximumTorque(c.toolMaximum);
        in.bundle.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(c.limit);
        in.add(makeJog());
        RhpBinary out;
        const std::string log = loggedBy([&] { ASSERT_EQ(c.build(in, out), 0) << c.name; });
        expectFields(out, 0, {{86, 2, c.written}}, c.name);
        // Comparing the search result with the flag checks both ways: the line must be there when
        // expected and absent when not.
        EXPECT_EQ(log.find(") > MAX_BT_TOOL_ADC_VALUE(2047) --> Setting it to MAX_BT_TOOL_ADC_VALUE...") !=
                      std::string::npos,
                  c.logged)
            << c.name << ": " << log;
    }
}

// Messages give the value as it was set, before conversion, and an offset within the part being
// written: 86 is in the header, 44 and 54 are in the step's block.
TEST(PsetV42, BadInputAsTheNewestFrames)
{
    struct Case
    {
        const char* name;
        std::function<void(Inputs&)> setUp;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"NaN remove-fastener limit",
         [](Inputs& in)
         {
             in.bundle.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(std::nan(""));
             in.add(makeJog());
         },
         "|buildPSetData|Value out of the field's range at offset 86: nan"},
        {"negative prevailing abort torque",
         [](Inputs& in)
         {
             // At 1536 units per N.m, -1 would be -1536, which an unsigned 16-bit field would show
             // as 64000, a large positive torque. Hence the refusal.
             PrevailingStep* s = makePrevailing(1);
             dynamic_cast<ControlPrevailing*>(s->getItsPrevailingStrategy()->getItsStopCondition())
                 ->setRAbortTorqueMax(-1.0);
             in.add(s);
         },
         "Value out of the field's range at offset 44: -1"},
        {"prevailing back angle past 32 bits",
         [](Inputs& in)
         {
             // 4e8 fits in 32 bits as a plain number. In units, 4096 per 360 degrees, it is about
             // 4.55e9, above 4294967295, so the range check has to see the converted value.
             PrevailingStep* s = makePrevailing(1);
             dynamic_cast<ControlPrevailing*>(s->getItsPrevailingStrategy()->getItsStopCondition())
                 ->setRBackAngle2(4.0e8);
             in.add(s);
         },
         "Value out of the field's range at offset 54: 4e+08"}};
    for (const Case& c : cases)
    {
        Inputs in;
        c.setUp(in);
        RhpBinary out;
        const std::string log = loggedBy([&] { EXPECT_EQ(buildWith<BTFramePSetV42>(in, out), 1) << c.name; });
        EXPECT_EQ(out.getSize(), 0u) << c.name;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
    }
}
} // namespace TestPsetV42
