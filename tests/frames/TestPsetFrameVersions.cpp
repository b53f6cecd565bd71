#include "BTFramePSetV47.h"
#include "BTFramePSetV53.h"
#include "BTFramePSetV56.h"
#include "BTFramePsetV57.h"
#include "Crc16CCITTQzur.h"
#include "MonitoringPulses.h"
#include "PsetFrameTestTools.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace psetframetest;

namespace TestPsetFrameVersions
{
template <class Frame> int buildWith(Inputs& in, RhpBinary& out)
{
    Frame frame;
    return frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool);
}

void addPulses(TighteningStep* step)
{
    auto* pulses = new MonitoringPulses();
    pulses->setMinNbPulses(3);
    pulses->setMaxNbPulses(0x1FF); // the frame keeps the low byte
    step->getItsTighteningStrategy()->getItsStopCondition()->addItsAdditionalMonitoringCondition(pulses);
}

// The header of V53 and V47 for the inputs of the test tools, worked out by hand.
const std::vector<Field> kHeaderV53 = {
    {2, 4, 0x01234567},  {26, 2, 7},    {54, 4, 65536}, {58, 2, 0xFFFF}, {60, 4, 0xFFFFFFFF},
    {72, 4, 0xFFFFFFFF}, {76, 1, 0},    {77, 1, 1},     {78, 2, 0},      {80, 2, 1},
    {82, 1, 1},          {83, 1, 2},    {84, 2, 768},   {86, 2, 1536},   {88, 2, 3},
    {90, 2, 0},          {92, 2, 1536}, {94, 2, 1},     {96, 2, 50},     {98, 1, 1},
    {99, 1, 1}};

const std::vector<Field> kRunReverseTail = {{0, 2, 200}, {2, 4, 341},    {6, 2, 768},
                                            {8, 2, 500}, {10, 4, 12288}, {14, 1, 0},
                                            {15, 2, 0},  {17, 2, 0},     {19, 2, 150}};

void expectEnvelope(const RhpBinary& out, unsigned int size, unsigned char low)
{
    ASSERT_EQ(out.getSize(), size);
    EXPECT_EQ(out.getData()[0], 0x0C);
    EXPECT_EQ(out.getData()[1], low);
    EXPECT_EQ(out.getData()[size - 3], 0);
    EXPECT_EQ(be16(out, size - 2), Crc16CCITTQzur::computeCRC(0, out.getData(), size - 2));
}

TEST(PsetFrameVersions, V56IsV57WithoutTheGyroscopeLimit)
{
    Inputs in;
    in.add(makeTightening(0));
    in.add(makeLoosening(0));
    RhpBinary v57, v56;
    ASSERT_EQ(buildWith<BTFramePsetV57>(in, v57), 0);
    in.bundle.getItsGyroMonitoringParameters()->setRGyroAngleLimit(90.0);
    ASSERT_EQ(buildWith<BTFramePSetV56>(in, v56), 0);
    expectEnvelope(v56, 3118, 0x2E);
    EXPECT_EQ(std::memcmp(v56.getData() + 2, v57.getData() + 2, 3092), 0);
    EXPECT_EQ(std::memcmp(v56.getData() + 3094, v57.getData() + 3098, 21), 0);
    expectFields(v56, 3094, kRunReverseTail, "V56 tail");
}

TEST(PsetFrameVersions, V53HeaderHasNoTorqueCoefficient)
{
    Inputs in;
    in.tool.setTorqueCoefficient(2.0);
    in.add(makeTightening(0));
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV53>(in, out), 0);
    expectEnvelope(out, 3114, 0x2A);
    expectFields(out, 0, kHeaderV53, "V53 header");
    // Torques unscaled by the tool's coefficient, in the same 299-byte block as V56.
    expectFields(out, 100,
                 {{0, 1, 5}, {31, 2, 7680}, {106, 2, 4608}, {170, 2, 6144}, {266, 2, 3072}, {273, 2, 4608}},
                 "V53 block");
    expectFields(out, 3090, kRunReverseTail, "V53 tail");
}

TEST(PsetFrameVersions, V47TighteningBlockByteForByte)
{
    Inputs in;
    in.add(makeTightening(0));
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV47>(in, out), 0);
    expectEnvelope(out, 3074, 0x02);
    expectFields(out, 0, kHeaderV53, "V47 header");
    expectFields(out, 3050, kRunReverseTail, "V47 tail");
    const std::vector<Field> block = {
        {0, 1, 5},   {2, 2, 2304},   {6, 2, 300},    {8, 2, 25},     {10, 1, 1},     {12, 1, 1},
        {13, 1, 1},  {18, 1, 1},     {20, 1, 1},     {22, 1, 1},     {23, 1, 1},     {28, 1, 1},
        {29, 1, 2},  {30, 2, 7680},  {36, 4, 8192},  {40, 1, 1},     {41, 2, 6912},  {43, 2, 20},
        {45, 1, 1},  {97, 2, 2},     {101, 2, 10},   {103, 2, 500},  {105, 2, 4608}, {151, 1, 1},
        {152, 1, 1}, {163, 1, 1},    {164, 1, 1},    {167, 1, 2},    {168, 2, 6144}, {170, 2, 9216},
        {172, 1, 1}, {173, 4, 1024}, {177, 4, 1138}, {264, 2, 3072}, {266, 2, 10},   {268, 2, 500},
        {270, 1, 1}, {271, 2, 4608}, {273, 4, 114},  {277, 4, 8192}};
    std::vector<unsigned char> expected(295, 0);
    for (const Field& f : block)
        for (int i = 0; i < f.size; ++i)
            expected[f.offset + i] = static_cast<unsigned char>(f.value >> (8 * (f.size - 1 - i)));
    for (unsigned int i = 0; i < 295; ++i)
        EXPECT_EQ(out.getData()[100 + i], expected[i]) << "V47 block byte " << i;
    for (unsigned int i = 100 + 295; i < 3050; ++i)
        ASSERT_EQ(out.getData()[i], 0) << i;
}

TEST(PsetFrameVersions, PulsesMonitoringOnlyFromV53)
{
    Inputs in53, in47;
    TighteningStep* a = makeTightening(0);
    addPulses(a);
    in53.add(a);
    TighteningStep* b = makeTightening(0);
    addPulses(b);
    in47.add(b);
    RhpBinary v53, v47;
    ASSERT_EQ(buildWith<BTFramePSetV53>(in53, v53), 0);
    expectFields(v53, 100, {{23, 1, 1}, {168, 1, 1}, {297, 1, 3}, {298, 1, 0xFF}}, "V53 pulses");
    const std::string log = loggedBy([&] { ASSERT_EQ(buildWith<BTFramePSetV47>(in47, v47), 0); });
    EXPECT_NE(log.find("WARNING"), std::string::npos) << log;
    EXPECT_NE(log.find("BTFramePSetMonitoringV47|"), std::string::npos) << log;
    EXPECT_NE(log.find("Unexpected tMonitoringCondition=15"), std::string::npos) << log;
    // The latch threshold takes the place of V53's reset-pulse-count byte.
    expectFields(v47, 100, {{23, 1, 1}, {24, 1, 0}, {166, 1, 0}, {167, 1, 2}, {293, 2, 0}},
                 "V47 without pulses");
}

TEST(PsetFrameVersions, V47LooseningAbortAngleAndLinks)
{
    Inputs in;
    in.add(makeTightening(0));
    in.add(makeTightening(0));
    in.add(makeLoosening(0));
    RhpBinary out;
    ASSERT_EQ(buildWith<BTFramePSetV47>(in, out), 0);
    // Same direction, no delay: chained.
    expectFields(out, 100, {{19, 1, 3}}, "first");
    expectFields(out, 395, {{99, 2, 2}, {19, 1, 1}}, "second");
    // Loosening to torque: the maximum angle of 100 degrees (1138) at 177 and 1.2 times it at 36.
    expectFields(out, 690,
                 {{0, 1, 11},
                  {30, 2, 3072},
                  {32, 2, 12288},
                  {34, 2, 10752},
                  {36, 4, 1366},
                  {177, 4, 1138},
                  {167, 1, 1},
                  {96, 1, 1},
                  {99, 2, 0}},
                 "loosening");
}

TEST(PsetFrameVersions, OverallAngleModeThreeIsAnErrorBeforeV56)
{
    struct Case
    {
        const char* name;
        std::function<int(Inputs&, RhpBinary&)> build;
        bool logged;
    };
    const std::vector<Case> cases = {{"V57", buildWith<BTFramePsetV57>, false},
                                     {"V56", buildWith<BTFramePSetV56>, false},
                                     {"V53", buildWith<BTFramePSetV53>, true},
                                     {"V47", buildWith<BTFramePSetV47>, true}};
    for (const Case& c : cases)
    {
        Inputs in;
        in.bundle.getItsOverallAngleControl()->setOverallAngleMode(3);
        in.add(makeJog());
        RhpBinary out;
        const std::string log = loggedBy([&] { EXPECT_EQ(c.build(in, out), 0) << c.name; });
        EXPECT_EQ(log.find("OverallAngleControl incorrect value, set to default DISABLED") !=
                      std::string::npos,
                  c.logged)
            << c.name << ": " << log;
    }
}

TEST(PsetFrameVersions, EveryVersionRefusesWhatV57Refuses)
{
    const std::vector<std::function<int(Inputs&, RhpBinary&)>> builds = {
        buildWith<BTFramePsetV57>, buildWith<BTFramePSetV56>, buildWith<BTFramePSetV53>,
        buildWith<BTFramePSetV47>};
    for (std::size_t v = 0; v < builds.size(); ++v)
    {
        Inputs in;
        for (int i = 0; i < 11; ++i)
            in.add(makeJog());
        RhpBinary out;
        const std::string log = loggedBy([&] { EXPECT_EQ(builds[v](in, out), 1) << v; });
        EXPECT_EQ(out.getSize(), 0u);
        EXPECT_NE(log.find(" >= BTFRAME_PSET_V32_NB_MAX_STEP:10"), std::string::npos) << log;
    }
}
} // namespace TestPsetFrameVersions
