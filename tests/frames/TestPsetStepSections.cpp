#include "BTFramePsetV57.h"
#include "MonitoringCurrent.h"
#include "MonitoringRehit.h"
#include "MonitoringSlipOff.h"
#include "MonitoringTorque.h"
#include "MonitoringTorqueRate.h"
#include "MonitoringYieldPoint.h"
#include "PsetFrameTestTools.h"

#include <gtest/gtest.h>

using namespace psetframetest;

// The step sections through the V57 frame: block k starts at 104 + 299 k.
namespace TestPsetStepSections
{
const unsigned int kBlock0 = 104, kBlock1 = 104 + 299;

int build(Inputs& in, RhpBinary& out)
{
    BTFramePsetV57 frame;
    return frame.build(out, &in.program, &in.runReverse, &in.bundle, &in.tool);
}

StopCondition* stopOf(TighteningStep* s)
{
    return s->getItsTighteningStrategy()->getItsStopCondition();
}

TEST(PsetStepSections, SpeedControlPhases)
{
    struct Case
    {
        int speedControl;
        std::vector<Field> fields;
    };
    // Rundown 500 rpm, downshift 100 rpm and 3 N.m, final 50 rpm, target 5 N.m.
    const std::vector<Case> cases = {
        {0, {{1, 1, 3},      {97, 1, 0},    {98, 2, 2},     {100, 2, 0},   {102, 2, 10},   {104, 2, 500},
             {106, 2, 768},  {108, 1, 0},   {109, 2, 2},    {111, 2, 2},   {113, 2, 0},    {115, 2, 400},
             {117, 2, 2304}, {126, 2, 250}, {128, 2, 5376}, {137, 2, 100}, {139, 2, 6912}, {141, 1, 0},
             {142, 2, 2},    {144, 2, 2},   {148, 2, 50},   {150, 2, 7680}}},
        {1,
         {{1, 1, 1},
          {104, 2, 500},
          {106, 2, 4608},
          {111, 2, 2},
          {113, 2, 0},
          {115, 2, 100},
          {117, 2, 0},
          {120, 2, 0},
          {126, 2, 0}}},
        {2,
         {{1, 1, 2},
          {106, 2, 4608},
          {115, 2, 100},
          {117, 2, 6144},
          {120, 2, 2},
          {126, 2, 50},
          {128, 2, 0},
          {131, 2, 0}}},
        {3, {{1, 1, 0}, {104, 2, 500}, {106, 2, 4608}, {109, 2, 0}, {115, 2, 0}}},
    };
    for (const Case& c : cases)
    {
        Inputs in;
        in.add(makeTightening(0, c.speedControl));
        RhpBinary out;
        ASSERT_EQ(build(in, out), 0) << c.speedControl;
        expectFields(out, kBlock0, c.fields, "speed control " + std::to_string(c.speedControl));
        const unsigned int end = 97 + 11 * (c.speedControl == 0   ? 5
                                            : c.speedControl == 1 ? 2
                                            : c.speedControl == 2 ? 3
                                                                  : 1);
        for (unsigned int i = end; i < 152; ++i)
            EXPECT_EQ(out.getData()[kBlock0 + i], 0) << "speed control " << c.speedControl << " byte " << i;
    }

    Inputs in;
    in.add(makeTightening(0, 4));
    RhpBinary out;
    const std::string log = loggedBy([&] { EXPECT_EQ(build(in, out), 1); });
    EXPECT_NE(log.find("BTFramePSetMotorCtrlV56|"), std::string::npos) << log;
    EXPECT_NE(log.find("|buildTighteningMotorCtrl|try to set EnumSpeedControl with unknow value4"),
              std::string::npos)
        << log;
}

TEST(PsetStepSections, LinkToTheNextStep)
{
    struct Case
    {
        const char* name;
        std::function<SpindleAction*()> first;
        std::function<SpindleAction*()> second;
        std::uint32_t link;     // byte 19 of the first block
        std::uint32_t chaining; // phase 0 chaining of the second
    };
    const std::vector<Case> cases = {
        {"same direction", [] { return makeTightening(0); }, [] { return makeTightening(0); }, 3, 2},
        {"post-step delay", [] { return makeTightening(0, 3, 0.5); }, [] { return makeTightening(0); }, 2, 0},
        {"opposite directions", [] { return makeTightening(0); }, [] { return makeLoosening(0); }, 1, 0},
        {"after a jog", [] { return makeJog(0); }, [] { return makeTightening(0); }, 1, 0},
        {"jog after a tightening", [] { return makeTightening(0); }, [] { return makeJog(0); }, 3, 2},
    };
    for (const Case& c : cases)
    {
        Inputs in;
        in.add(c.first());
        in.add(c.second());
        RhpBinary out;
        ASSERT_EQ(build(in, out), 0) << c.name;
        EXPECT_EQ(out.getData()[kBlock0 + 19], c.link) << c.name;
        EXPECT_EQ(be16(out, kBlock1 + 100), c.chaining) << c.name;
        EXPECT_EQ(out.getData()[kBlock1 + 19], 0) << c.name;
        EXPECT_EQ(be16(out, kBlock0 + 100), 0u) << c.name;
    }
}

TEST(PsetStepSections, SocketReleaseTurnsAgainstThePreviousStep)
{
    struct Case
    {
        const char* name;
        std::function<SpindleAction*()> before;
        std::uint32_t direction;
    };
    for (const Case& c : std::vector<Case>{{"after direction 0", [] { return makeTightening(0); }, 1},
                                           {"after direction 1", [] { return makeLoosening(0); }, 0}})
    {
        Inputs in;
        in.add(c.before());
        in.add(makeSocketRelease());
        RhpBinary out;
        ASSERT_EQ(build(in, out), 0) << c.name;
        expectFields(out, kBlock1,
                     {{0, 1, 14},
                      {1, 1, 0},
                      {6, 2, 0xFFFF},
                      {19, 1, 0},
                      {22, 1, 1},
                      {29, 1, 1},
                      {30, 1, 1},
                      {31, 2, 0},
                      {33, 2, 0},
                      {35, 2, 0},
                      {37, 4, 512},
                      {41, 2, 3840},
                      {43, 2, 1920},
                      {97, 1, c.direction},
                      {98, 2, 2},
                      {100, 2, 0},
                      {102, 2, 5},
                      {104, 2, 200}},
                     c.name);
        EXPECT_EQ(out.getData()[kBlock0 + 19], 1) << c.name;
    }
    // As the first step it is a jog with its own direction.
    Inputs in;
    in.add(makeSocketRelease());
    RhpBinary out;
    ASSERT_EQ(build(in, out), 0);
    expectFields(out, kBlock0,
                 {{0, 1, 14},
                  {31, 2, 30},
                  {33, 2, 4},
                  {35, 2, 15},
                  {37, 4, 512},
                  {41, 2, 3840},
                  {43, 2, 0},
                  {97, 1, 0}},
                 "first socket release");
}

TEST(PsetStepSections, VibrationLeavesThePreviousBlockAlone)
{
    Inputs in;
    in.add(makeTightening(0));
    in.add(makeVibration());
    RhpBinary out;
    ASSERT_EQ(build(in, out), 0);
    EXPECT_EQ(out.getData()[kBlock0 + 19], 0);
    expectFields(out, kBlock1,
                 {{0, 1, 15},
                  {1, 1, 0},
                  {2, 2, 0},
                  {6, 2, 0xFFFF},
                  {19, 1, 0},
                  {22, 1, 1},
                  {29, 1, 0},
                  {30, 1, 0},
                  {31, 2, 0},
                  {33, 2, 15},
                  {35, 2, 2},
                  {37, 4, 23},
                  {41, 2, 3072},
                  {43, 2, 0},
                  {97, 1, 3},
                  {98, 2, 2},
                  {100, 2, 0},
                  {102, 2, 40},
                  {104, 2, 100}},
                 "vibration");
}

TEST(PsetStepSections, PrevailingForwardWindow)
{
    struct Case
    {
        int start, end;
        std::uint32_t mode, from, to;
    };
    // Start value 30 (degrees or seconds), end value 1.5.
    const std::vector<Case> cases = {
        {0, 0, 0, 341, 17}, {0, 1, 1, 341, 150}, {1, 1, 2, 3000, 150}, {1, 0, 3, 3000, 17}, {2, 1, 4, 0, 0}};
    for (const Case& c : cases)
    {
        Inputs in;
        in.add(makePrevailing(0, c.start, c.end));
        RhpBinary out;
        ASSERT_EQ(build(in, out), 0) << c.start << "/" << c.end;
        expectFields(out, kBlock0,
                     {{0, 1, 2},
                      {2, 2, 1152},
                      {22, 1, 1},
                      {24, 1, 1},
                      {31, 2, 1920},
                      {33, 1, 1},
                      {34, 1, 4},
                      {35, 1, 3},
                      {36, 1, 1},
                      {37, 4, c.from},
                      {41, 1, c.mode},
                      {42, 4, c.to},
                      {46, 2, 13824},
                      {48, 2, 768},
                      {152, 1, 1},
                      {153, 1, 0},
                      {169, 1, 0},
                      {170, 2, 6144},
                      {175, 4, 0}},
                     "window");
    }
    Inputs in;
    in.add(makePrevailing(0, 0, 2));
    RhpBinary out;
    const std::string log = loggedBy([&] { EXPECT_EQ(build(in, out), 1); });
    EXPECT_NE(log.find("BTFramePSetControlV56|"), std::string::npos) << log;
    EXPECT_NE(log.find("|buildControlPrevailing|Bad prevailing start / end configuration"), std::string::npos)
        << log;
}

TEST(PsetStepSections, PrevailingWithoutStrategyWritesHeaderAndMotorOnly)
{
    Inputs in;
    PrevailingStep* s = makePrevailing(1);
    s->setItsPrevailingStrategy(nullptr);
    in.add(s);
    RhpBinary out;
    ASSERT_EQ(build(in, out), 0);
    expectFields(out, kBlock0,
                 {{0, 1, 0}, {6, 2, 300}, {22, 1, 1}, {24, 1, 1}, {97, 1, 0}, {104, 2, 150}, {152, 1, 0}},
                 "no strategy");
}

TEST(PsetStepSections, AdditionalMonitorings)
{
    Inputs in;
    in.tool.getItsTorqueConfiguration()->setRTorqueCurrentFactor(1.234);
    TighteningStep* s = makeTightening(0);
    StopCondition* sc = stopOf(s);
    auto* current = new MonitoringCurrent();
    current->setTEnumCurrentMonitoring(1);
    current->setTEnumCurrentMode(1);
    current->setRCurrentThreshold(1.0);
    current->setRCurrentTolerance(0.5);
    sc->addItsAdditionalMonitoringCondition(current);
    auto* slip = new MonitoringSlipOff();
    slip->setRSlipOffAngleThreshold(2.0);
    slip->setRTorqueDrop(-12.7);
    slip->setRSlipOffAngle(90.0);
    sc->addItsAdditionalMonitoringCondition(slip);
    auto* yield = new MonitoringYieldPoint();
    yield->setTEnumYieldPointMonitoring(1);
    yield->setTEnumYieldRatio(2);
    yield->setRYieldRatio(12.9);
    yield->setRTorqueRateSamplesNb(5.0);
    yield->setRTargetPlasticAngle(30.0);
    yield->setRAbortMaxTorqueRate(0.5);
    yield->setRAbortMinTorqueRate(0.05);
    sc->addItsAdditionalMonitoringCondition(yield);
    // Kind 0 is not an additional monitoring: skipped with a warning.
    sc->addItsAdditionalMonitoringCondition(new MonitoringTorque());
    in.add(s);
    RhpBinary out;
    const std::string log = loggedBy([&] { ASSERT_EQ(build(in, out), 0); });
    EXPECT_NE(log.find("Unexpected tMonitoringCondition=0"), std::string::npos) << log;
    // Torque rates: 768 and 76 torque units over the 11 angle units of a degree.
    expectFields(out, kBlock0,
                 {{154, 1, 1},
                  {183, 1, 1},
                  {184, 1, 1},
                  {185, 2, 0},
                  {189, 2, 1234},
                  {191, 2, 768},
                  {193, 2, 1536},
                  {155, 1, 1},
                  {195, 2, 3072},
                  {197, 2, 0xFFF4},
                  {199, 4, 1024},
                  {158, 1, 1},
                  {210, 1, 1},
                  {211, 1, 2},
                  {212, 2, 12},
                  {214, 2, 5},
                  {216, 4, 341},
                  {220, 2, 69},
                  {222, 2, 6}},
                 "additional");
}

TEST(PsetStepSections, CurrentWindowMode)
{
    Inputs in;
    TighteningStep* s = makeTightening(0);
    auto* current = new MonitoringCurrent();
    current->setTEnumCurrentMode(0);
    current->setRMinCurrent(2.0);
    current->setRMaxCurrent(10.0);
    stopOf(s)->addItsAdditionalMonitoringCondition(current);
    in.add(s);
    RhpBinary out;
    ASSERT_EQ(build(in, out), 0);
    // 10.905 current units per ampere, rounded.
    expectFields(out, kBlock0, {{184, 1, 0}, {185, 2, 22}, {187, 2, 109}, {189, 2, 0}, {193, 2, 0}},
                 "window");
}

TEST(PsetStepSections, StepsTheToolCannotRunFailTheFrame)
{
    struct Case
    {
        const char* name;
        std::function<SpindleAction*()> make;
        const char* log; // null: no log line of its own
    };
    const std::vector<Case> cases = {
        {"torque rate monitoring",
         []
         {
             TighteningStep* s = makeTightening(0);
             stopOf(s)->addItsAdditionalMonitoringCondition(new MonitoringTorqueRate());
             return s;
         },
         "BTFramePSetMonitoringV56|"},
        {"current mode 2",
         []
         {
             TighteningStep* s = makeTightening(0);
             auto* c = new MonitoringCurrent();
             c->setTEnumCurrentMode(2);
             stopOf(s)->addItsAdditionalMonitoringCondition(c);
             return s;
         },
         "|buildMonitoringCurrent|Unexpected current mode=2"},
        {"jog with rehit",
         []
         {
             JogStep* s = makeJog();
             s->setItsMonitoringRehit(new MonitoringRehit());
             return s;
         },
         nullptr},
        {"tightening without stop condition",
         []
         {
             TighteningStep* s = makeTightening(0);
             StopCondition* sc = stopOf(s);
             s->getItsTighteningStrategy()->setItsStopCondition(nullptr);
             delete sc;
             return s;
         },
         "BTFramePSetStrategyV56|L"},
    };
    for (const Case& c : cases)
    {
        Inputs in;
        in.add(c.make());
        RhpBinary out;
        const std::string log = loggedBy([&] { EXPECT_EQ(build(in, out), 1) << c.name; });
        EXPECT_EQ(out.getSize(), 0u) << c.name;
        if (c.log)
        {
            EXPECT_NE(log.find(c.log), std::string::npos) << c.name << ": " << log;
        }
        else
        {
            EXPECT_EQ(log.find("BTFrame"), std::string::npos) << c.name << ": " << log;
        }
    }
}
// A model subclass of a control kind (as the zero-torque angle control is of the angle
// control) is built as that kind: the same bytes as the kind itself.
class NotedControlAngle : public ControlAngle
{
public:
    explicit NotedControlAngle(const ControlAngle& angle) : ControlAngle(angle) {}
};

TEST(PsetStepSections, ASubclassOfAControlKindBuildsAsThatKind)
{
    Inputs plain;
    plain.add(makeTightening(1));
    RhpBinary expected;
    ASSERT_EQ(build(plain, expected), 0);

    Inputs derived;
    TighteningStep* s = makeTightening(1);
    StopCondition* angle = stopOf(s);
    s->getItsTighteningStrategy()->setItsStopCondition(new NotedControlAngle(*dynamic_cast<ControlAngle*>(angle)));
    delete angle;
    derived.add(s);
    RhpBinary out;
    ASSERT_EQ(build(derived, out), 0);
    ASSERT_EQ(out.getSize(), expected.getSize());
    EXPECT_EQ(std::vector<unsigned char>(out.getData(), out.getData() + out.getSize()),
              std::vector<unsigned char>(expected.getData(), expected.getData() + expected.getSize()));
}
} // namespace TestPsetStepSections
