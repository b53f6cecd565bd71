#include "JogMotorCtrl.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace programtest;

namespace
{
ToolParameters winchPulseTool()
{
    ToolParameters tool = makeTool(Cabled);
    tool.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    tool.getItsToolCharacteristics()->setIsPulseSupported(true);
    return tool;
}
} // namespace

TEST(JogMotorCtrl, CheckTablesByStepType)
{
    // Tool maximum 50, continuous 40, speed 800; the motor control turns at 5.
    struct Case
    {
        const char* name;
        ToolParameters tool;
        int stepType;
        double angle, stop, release, transition, repetitionDelay, postDelay;
        unsigned int repetitions;
        bool reportAll;
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"jog, report all", makeTool(Cabled), 3, 30, 5, 0, 0.4, 0.1, 0, 1, true, 0,
         {{0, 201, 0.1, 99999},
          {0, 218, 0.1, 50},
          {0, 205, 0.05, 600},
          {0, 203, 1, 99},
          {0, 200, 0.05, 99},
          {0, 202, 0, 99},
          {0, 204, 0.01, 800}},
         ""},
        {"jog, angle rounding to the minimum", makeTool(Cabled), 3, 0.06, 5, 0, 0.4, 0.1, 0, 1, false, 0x2,
         {{2, 201, 30, 360}}, "RotationAngle : 0.1 should be >= 30"},
        {"jog, angle rounding to 0", makeTool(Cabled), 3, 0.04, 5, 0, 0.4, 0.1, 0, 1, false, 0x200,
         {{512, 201, 0.1, 99999}}, "RotationAngle : 0 should be >= 0.1"},
        {"jog, angle above a turn", makeTool(Cabled), 3, 360.1, 5, 0, 0.4, 0.1, 0, 1, false, 0x2,
         {{2, 201, 30, 360}}, "RotationAngle : 360.1 should be <= 360"},
        {"jog, stop torque rounding to 0.1", makeTool(Cabled), 3, 30, 0.0999, 0, 0.4, 0.1, 0, 1, false, 0, {}, ""},
        {"jog, stop torque below 0.1", makeTool(Cabled), 3, 30, 0.0994, 0, 0.4, 0.1, 0, 1, false, 0x100,
         {{256, 218, 0.1, 50}}, "StopTorque : 0.099 should be >= 0.1"},
        {"jog, stop torque above 20 %", makeTool(Cabled), 3, 30, 11, 0, 0.4, 0.1, 0, 1, false, 0x1,
         {{1, 218, 0.1, 10}}, "StopTorque : 11 should be <= 10"},
        {"jog, pulse tool", makeTool(BatteryPulse), 3, 30, 9, 0, 0.4, 0.1, 0, 1, false, 0x1, {{1, 218, 0.1, 8}},
         "StopTorque : 9 should be <= 8"},
        {"jog, pulse winch tool takes the pulse bounds", winchPulseTool(), 3, 30, 5, 0, 0.4, 0.1, 0, 1, false, 0,
         {}, ""},
        {"jog, no repetition", makeTool(Cabled), 3, 30, 5, 0, 0.4, 0.1, 0, 0, false, 0x1000,
         {{4096, 203, 1, 99}}, "Repetitions: 0 should be >= 1"},
        {"jog, 11 repetitions", makeTool(Cabled), 3, 30, 5, 0, 0.4, 0.1, 0, 11, false, 0x8, {{8, 203, 1, 10}},
         "Repetitions: 11 should be <= 10"},
        {"jog, 100 repetitions", makeTool(Cabled), 3, 30, 5, 0, 0.4, 0.1, 0, 100, false, 0x1000,
         {{4096, 203, 1, 99}}, "Repetitions: 100 should be <= 99"},
        {"jog, long repetition delay", makeTool(Cabled), 3, 30, 5, 0, 0.4, 1.5, 0, 1, false, 0x8,
         {{8, 200, 0.05, 1}}, "RepetitionDelay : 1.5 should be <= 1"},
        {"jog, long post-jog delay", makeTool(Cabled), 3, 30, 5, 0, 0.4, 0.1, 0.6, 1, false, 0x8,
         {{8, 202, 0, 0.5}}, "PostJogDelay : 0.6 should be <= 0.5"},
        {"jog, long transition", makeTool(Cabled), 3, 30, 5, 0, 0.6, 0.1, 0, 1, false, 0x8, {{8, 205, 0.05, 0.5}},
         "TransitionTime: 0.6 should be <= 0.5"},
        {"jog, transition above 99 on a battery tool", makeTool(Battery), 3, 30, 5, 0, 100, 0.1, 0, 1, false,
         0x1000, {{4096, 205, 0.05, 99}}, "TransitionTime: 100 should be <= 99"},
        // socket release
        {"socket release, report all", makeTool(Cabled), 6, 5, 5, 0, 0.4, 0.1, 0, 1, true, 0,
         {{0, 205, 0.05, 600}, {0, 201, 0, 60}, {0, 218, 0.1, 50}, {0, 220, 0, 50}, {0, 204, 0.01, 800}}, ""},
        {"socket release, jog angle", makeTool(Cabled), 6, 30, 5, 0, 0.4, 0.1, 0, 1, false, 0x2, {{2, 201, 0, 5}},
         "RotationAngle: 30 should be <= 5"},
        {"socket release, 60.1 degrees", makeTool(Cabled), 6, 60.1, 5, 0, 0.4, 0.1, 0, 1, false, 0x200,
         {{512, 201, 0, 60}}, "RotationAngle: 60.1 should be <= 60"},
        {"socket release, 180.1 degrees on a winch tool", winchPulseTool(), 6, 180.1, 1, 0, 0.4, 0.1, 0, 1, false,
         0x200, {{512, 201, 0, 180}}, "RotationAngle: 180.1 should be <= 180"},
        {"socket release, pulse winch tool takes the winch bounds", winchPulseTool(), 6, 5, 5, 0, 0.4, 0.1, 0, 1,
         false, 0x100, {{256, 218, 0.1, 3.75}}, "StopTorque: 5 should be <= 3.75"},
        {"socket release, release above the stop torque's Rx", makeTool(Cabled), 6, 5, 5, 11, 0.4, 0.1, 0, 1,
         false, 0x1, {{1, 220, 0, 10}}, "ReleaseThresold : 11 should be <= 10"},
        {"socket release, negative release", makeTool(Cabled), 6, 5, 5, -1, 0.4, 0.1, 0, 1, false, 0x100,
         {{256, 220, 0, 50}}, "ReleaseThresold: -1 should be >= 0"},
        {"socket release, pulse release", makeTool(BatteryPulse), 6, 5, 5, 8.5, 0.4, 0.1, 0, 1, false, 0x1,
         {{1, 220, 0, 8}}, "ReleaseThresold : 8.5 should be <= 8"},
        // other steps: the base check only
        {"loosening on NOK", makeTool(Cabled), 5, -1, -1, -1, -1, -1, -1, 0, true, 0, {{0, 204, 0.01, 800}}, ""},
    };
    for (const Case& c : cases)
    {
        const CycleParameterPerSpindle spindle = makeSpindle();
        JogMotorCtrl m;
        m.setTEnumSpindleAction(c.stepType);
        m.setRSpeed(5);
        m.setRRotationAngle(c.angle);
        m.setRStopTorque(c.stop);
        m.setRReleaseThreshold(c.release);
        m.setRTransitionTime(c.transition);
        m.setRRepetitionDelay(c.repetitionDelay);
        m.setRPostJogDelay(c.postDelay);
        m.setUiRepetitions(c.repetitions);
        CheckReport report;
        int status = 0x40000;
        testing::internal::CaptureStdout();
        m.check(&c.tool, &spindle, &status, &report, c.reportAll);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0x40000 | c.status) << c.name;
        expectMessages(report, c.msgs, c.stepType, c.name);
        if (*c.log)
        {
            EXPECT_NE(out.find(std::string("JogMotorCtrl|L")), std::string::npos) << c.name;
            EXPECT_NE(out.find(std::string("|check|") + c.log), std::string::npos) << c.name << out;
        }
    }
}

TEST(JogMotorCtrl, MissingArgumentSkipsTheBaseCheck)
{
    JogMotorCtrl m;
    m.setTEnumSpindleAction(3);
    m.setRSpeed(-1);
    CheckReport report;
    int status = 0;
    testing::internal::CaptureStdout();
    m.check(nullptr, nullptr, &status, &report, true);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0x2000);
    EXPECT_EQ(report.getMsgCount(), 0);
    EXPECT_NE(out.find("JogMotorCtrl|L"), std::string::npos);
    EXPECT_EQ(out.find("MotorCtrl|L"), out.find("JogMotorCtrl|L") + 3); // only the jog's own line
}

TEST(JogMotorCtrl, DefaultsEqualityKeysAndIdentifiers)
{
    const ToolParameters cabled = makeTool(Cabled);
    const ToolParameters pulse = makeTool(BatteryPulse);
    JogMotorCtrl m;
    m.setTEnumSpindleAction(6);
    m.initDefaultValue(&cabled, false, false);
    EXPECT_EQ(m.getRRotationAngle(), 5.0);
    EXPECT_DOUBLE_EQ(m.getRStopTorque(), 2.5);
    EXPECT_DOUBLE_EQ(m.getRSpeed(), 80); // the base defaults too
    EXPECT_EQ(m.getTEnumSpindleAction(), 6);
    m.initDefaultValue(&pulse, false, true);
    EXPECT_EQ(m.getRRotationAngle(), 30.0);
    EXPECT_DOUBLE_EQ(m.getRStopTorque(), 2.0);
    m.initDefaultValue(nullptr, true, true);
    EXPECT_DOUBLE_EQ(m.getRStopTorque(), 2.0);
    testing::internal::CaptureStdout();
    m.initDefaultValue(nullptr, false, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("JogMotorCtrl|L"), std::string::npos);
    EXPECT_EQ(m.getRStopTorque(), 5.0);

    JogMotorCtrl copy(m);
    EXPECT_TRUE(copy == m);
    copy.setRSpeed(1); // the base values take no part
    EXPECT_TRUE(copy == m);
    copy.setUiRepetitions(2);
    EXPECT_TRUE(copy != m);
    EXPECT_FALSE(MotorCtrl() == JogMotorCtrl());
    copy.resetToDefaults();
    EXPECT_EQ(copy.getTEnumSpindleAction(), -1);
    EXPECT_EQ(copy.getRRotationAngle(), 30.0);

    RecordingSerializer s;
    m.serializeAttributes(s);
    const std::vector<std::pair<int, std::string>> keys = {
        {1, "rSpeed"},           {2, "rTransitionTime"},   {3, "tEnumExternalStop"}, {4, "tEnumExternalStopResult"},
        {5, "tEnumRotationDirection"}, {101, "rPostJogDelay"}, {102, "rRepetitionDelay"}, {103, "rRotationAngle"},
        {104, "rStopTorque"},    {105, "uiRepetitions"},   {106, "rReleaseThreshold"}};
    EXPECT_EQ(s.written, keys);
    JogMotorCtrl back;
    back.unserializeAttributes(s);
    EXPECT_EQ(s.read, keys);
    EXPECT_TRUE(back == m);

    // the writes of the battery-tool session, in its order, then the reads
    enum class ExternalStop
    {
        None = 0,
        Stop = 2
    };
    JogMotorCtrl jog;
    struct
    {
        unsigned int id;
        double value;
    } writes[] = {{202, 0.25}, {200, 0.3}, {203, 4}, {201, 90}, {218, 3.5}, {204, 120}, {205, 0.2}};
    for (const auto& w : writes)
    {
        if (w.id == 203)
            EXPECT_TRUE(jog.findAndSet(w.id, static_cast<unsigned int>(w.value)));
        else
            EXPECT_TRUE(jog.findAndSet(w.id, w.value)) << w.id;
        double v = -1;
        EXPECT_TRUE(jog.getParameterValue(w.id, v)) << w.id;
        EXPECT_EQ(v, w.value) << w.id;
    }
    EXPECT_TRUE(jog.findAndSet(206u, ExternalStop::Stop));
    EXPECT_EQ(jog.getTEnumExternalStop(), 2);
    EXPECT_TRUE(jog.findAndSet(220u, 1.5));
    EXPECT_EQ(jog.getRReleaseThreshold(), 1.5);
    int integer = -1;
    jog.setUiRepetitions(4294967295u);
    EXPECT_TRUE(jog.getParameterValue(203u, integer));
    EXPECT_EQ(integer, -1); // the same 32 bits
    double real = 0;
    EXPECT_TRUE(jog.getParameterValue(203u, real));
    EXPECT_EQ(real, 4294967295.0);
    for (double bad : {-1.0, std::nan(""), 5e9})
    {
        EXPECT_FALSE(jog.findAndSet(203u, bad)) << bad;
        EXPECT_EQ(jog.getUiRepetitions(), 4294967295u);
    }
    testing::internal::CaptureStdout();
    EXPECT_FALSE(jog.findAndSet(210u, 1.0));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|findAndSet|unable to find 210"), std::string::npos);
    EXPECT_FALSE(jog.getParameterValue(212u, real));
}
