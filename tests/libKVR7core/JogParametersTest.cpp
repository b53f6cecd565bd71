#include "JogParameters.h"
#include "SpindleRecordTestTools.h"

#include <gtest/gtest.h>

using namespace spindletest;
using programtest::Battery;
using programtest::BatteryPulse;
using programtest::Cabled;
using B = CycleParameterPerSpindle;

namespace
{
// An enabled jog on a spindle whose remove-fastener limit is x, changed by f.
template <class F> std::function<void(B&, ToolParameters&)> jog(double x, F f)
{
    return [x, f](B& b, ToolParameters& t)
    {
        b.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(x);
        b.getItsJogParametersPerSpindle()->setBJogEnabled(true);
        f(*b.getItsJogParametersPerSpindle(), t);
    };
}

int checkJog(const B& b, const ToolParameters& t, CheckReport& report, bool all)
{
    return b.getItsJogParametersPerSpindle()->check(&t, &b, &report, all);
}

} // namespace

using J = JogParametersPerSpindle;

TEST(JogParametersPerSpindle, Check)
{
    auto angle = [](double a) { return jog(100, [a](J& j, ToolParameters&) { j.setRRotationAngle(a); }); };
    auto reps = [](unsigned n)
    { return jog(100, [n](J& j, ToolParameters&) { j.setUiNumberOfRepetition(n); }); };
    auto tubeNut = [](int direction)
    {
        return jog(100,
                   [direction](J& j, ToolParameters& t)
                   {
                       fitTubeNut(t);
                       t.getItsToolCharacteristics()->setIsMotorAndOutputInSameDirection(true);
                       j.setRotationDirection(direction);
                   });
    };
    auto stopTorque = [](double x, double torque)
    { return jog(x, [torque](J& j, ToolParameters&) { j.setRStopTorque(torque); }); };
    runCases<B>(
        {
            {"disabled with values out of range",
             Battery,
             [](B& b, ToolParameters&) { b.getItsJogParametersPerSpindle()->setRSpeed(-1); },
             true,
             0,
             {}},
            {"defaults in range",
             Battery,
             jog(100,
                 [](J&, ToolParameters& t) { t.getItsToolCharacteristics()->setRToolMaximumSpeed(1000); }),
             true,
             0,
             {{0, 10502, 0.05, 99},
              {0, 10503, 0.1, 99999},
              {0, 10504, 0.01, 1000},
              {0, 10505, 0.1, 50},
              {0, 10506, 0.05, 99},
              {0, 10507, 1, 99}}},
            {"angle 360.04 rounds to the bound", Battery, angle(360.04), false, 0, {}},
            {"angle 360.2",
             Battery,
             angle(360.2),
             false,
             0x2,
             {{0x2, 10503, 20, 360}},
             "RotationAngle : 360.2 must be <= 360"},
            {"angle 15", Battery, angle(15), false, 0x2, {{0x2, 10503, 20, 360}}},
            {"angle 0.04 rounds to 0",
             Battery,
             angle(0.04),
             false,
             0x200,
             {{0x200, 10503, 0.1, 99999}},
             "RotationAngle : 0 must be >= 0.1"},
            {"angle above 16-bit limits",
             programtest::Family6,
             angle(65536),
             false,
             0x200,
             {{0x200, 10503, 0.1, 65535}}},
            {"speed rounding to 0 is an error logged as a warning",
             Battery,
             jog(100, [](J& j, ToolParameters&) { j.setRSpeed(0.004); }),
             false,
             0x800,
             {{0x800, 10504, 0.01, 800}},
             "Speed : 0 must be >= 0.01"},
            {"no repetition",
             Battery,
             reps(0),
             false,
             0x1000,
             {{0x1000, 10507, 1, 99}},
             "NumberOfRepetition: 0 must be >= 1"},
            {"11 repetitions", Battery, reps(11), false, 0x8, {{0x8, 10507, 1, 10}}},
            {"100 repetitions",
             Battery,
             reps(100),
             false,
             0x1000,
             {{0x1000, 10507, 1, 99}},
             "NumberOfRepetition: 100 must be <= 99"},
            {"tube nut with the other direction",
             Battery,
             tubeNut(0),
             false,
             0x2000,
             {{0x2000, 207, -1, -1}},
             "RotationDirection : 0 must be identical to the one in ToolCharacteristics as a tubenut is "
             "used"},
            {"tube nut with its direction", Battery, tubeNut(1), false, 0, {}},
            {"pulse: limit from the continuous torque capped by X",
             BatteryPulse,
             stopTorque(30, 35),
             false,
             0x100,
             {{0x100, 10505, 0.1, 30}}},
            {"pulse: recommended 0.2 x continuous",
             BatteryPulse,
             stopTorque(30, 9),
             false,
             0x1,
             {{0x1, 10505, 0.1, 8}}},
            {"X below the tool caps the limit",
             Battery,
             stopTorque(4, 4.5),
             false,
             0x100,
             {{0x100, 10505, 0.1, 4}}},
            {"rotary selector: torque, speed and time bounds",
             Cabled,
             jog(100,
                 [](J& j, ToolParameters& t)
                 {
                     t.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
                     j.setRSpeed(116.15);
                     j.setRTransitionTime(0.2);
                 }),
             false,
             0x1000 | 0x800 | 0x100,
             {{0x800, 10504, 0.01, 116.14}, {0x100, 10505, 0.1, 3.75}, {0x1000, 10506, 0.3, 1.5}}},
            {"repetition delay above 1",
             Battery,
             jog(100, [](J& j, ToolParameters&) { j.setRRepetitionDelay(1.5); }),
             false,
             0x8,
             {{0x8, 10502, 0.05, 1}}},
            {"transition time above 600 on a cabled tool",
             Cabled,
             jog(1000, [](J& j, ToolParameters&) { j.setRTransitionTime(601); }),
             false,
             0x1000,
             {{0x1000, 10506, 0.05, 600}}},
            {"transition time above 0.5",
             Battery,
             jog(100, [](J& j, ToolParameters&) { j.setRTransitionTime(0.6); }),
             false,
             0x8,
             {{0x8, 10506, 0.05, 0.5}}},
        },
        checkJog, "JogParametersPerSpindle", "JogParametersPerSpindle::check");

    B bundle;
    bundle.getItsJogParametersPerSpindle()->setBJogEnabled(true);
    const ToolParameters tool = programtest::makeTool(Battery);
    CheckReport report;
    testing::internal::CaptureStdout();
    EXPECT_EQ(bundle.getItsJogParametersPerSpindle()->check(&tool, nullptr, &report, true), 0x2000);
    EXPECT_EQ(bundle.getItsJogParametersPerSpindle()->check(nullptr, &bundle, &report, true), 0x2000);
    EXPECT_EQ(bundle.getItsJogParametersPerSpindle()->check(&tool, &bundle, nullptr, true), 0x2000);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Bad tool or cycle parameter"), std::string::npos);
    EXPECT_EQ(report.getMsgCount(), 0);
}

TEST(JogParametersPerSpindle, DefaultsEqualityAndPersistence)
{
    J j;
    EXPECT_FALSE(j.getBJogEnabled());
    j.initDefaultValue();
    EXPECT_TRUE(j.getBJogEnabled());
    EXPECT_EQ(j.getRSpeed(), 50.0);
    EXPECT_EQ(j.getRStopTorque(), 5.0);
    j.resetAttributes();
    EXPECT_FALSE(j.getBJogEnabled());
    EXPECT_TRUE(j == J());

    ToolParameters pulse = programtest::makeTool(BatteryPulse);
    j.initDefaultValue(&pulse);
    EXPECT_DOUBLE_EQ(j.getRSpeed(), 80.0);
    EXPECT_DOUBLE_EQ(j.getRStopTorque(), 2.0); // 0.05 x continuous 40
    EXPECT_EQ(j.getRTransitionTime(), 0.4);
    ToolParameters rotary = programtest::makeTool(Cabled);
    rotary.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    j.initDefaultValue(&rotary);
    EXPECT_DOUBLE_EQ(j.getRStopTorque(), 2.5);
    EXPECT_EQ(j.getRTransitionTime(), 0.3);

    J to;
    j.setUiNumberOfRepetition(4);
    j.setExternalStop(2);
    using Keys = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(attributeRoundTrip(j, to), (Keys{{1, "bJogEnabled"},
                                               {2, "ExternalStop"},
                                               {9, "uiNumberOfRepetition"},
                                               {5, "rRotationAngle"},
                                               {3, "RotationDirection"},
                                               {6, "rSpeed"},
                                               {4, "rRepetitionDelay"},
                                               {7, "rStopTorque"},
                                               {8, "rTransitionTime"}}));
    EXPECT_TRUE(to == j);
    to.setRRotationAngle(30.0000001);
    EXPECT_TRUE(to != j);
}

TEST(JogParameters, PostJogDelayCheck)
{
    using P = JogParameters;
    auto delay = [](double d) { return [d](P& p, ToolParameters&) { p.setRPostJogDelay(d); }; };
    runCases<P>(
        {
            {"no delay", Battery, nullptr, true, 0, {{0, 10400, 0, 99}}},
            {"0.6 is a warning",
             Battery,
             delay(0.6),
             false,
             0x8,
             {{0x8, 10400, 0, 0.5}},
             "PostJogDelay : 0.6 must be <= 0.5"},
            {"100 is an error", Battery, delay(100), false, 0x1000, {{0x1000, 10400, 0, 99}}},
            {"negative",
             Battery,
             delay(-0.01),
             false,
             0x1000,
             {{0x1000, 10400, 0, 99}},
             "PostJogDelay : -0.01 must be >= 0"},
        },
        [](const P& p, const ToolParameters& t, CheckReport& r, bool all) { return p.check(&t, &r, all); },
        "JogParameters", "JogParameters::check");
    P p;
    EXPECT_EQ(p.check(nullptr, nullptr, false), 0x2000);
}
