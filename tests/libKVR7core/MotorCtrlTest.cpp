/*
 * Tests MotorCtrl, which holds the speed, transition time, rotation direction and external stop of
 * a step. The tables run check and initDefaultValue on tools that differ in kind, top speed, winch
 * or accessory, because the limits and defaults follow the tool. The remaining tests cover the
 * direction rule for tube nut tools, missing arguments, stored keys, and reading and writing by
 * identifier. Log output is captured around the call that should produce it, so a message cannot
 * be credited to another call.
 */
#include "MotorCtrl.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace programtest;

namespace
{
// Starts from the common test tool and sets the characteristics that speed limits depend on. The
// tool is returned by value, so each row owns its copy and can alter it without affecting others.
ToolParameters speedTool(Kind kind, double maxSpeed, bool winch = false)
{
    ToolParameters tool = makeTool(kind);
    tool.getItsToolCharacteristics()->setRToolMaximumSpeed(maxSpeed);
    tool.getItsToolCharacteristics()->setRGearRatio(10);
    tool.getItsToolCharacteristics()->setIsToolKVR2WithWinch(winch);
    return tool;
}
} // namespace

TEST(MotorCtrl, CheckTable)
{
    struct Case
    {
        const char* name;
        ToolParameters tool;
        // Stored in the monitored object as the spindle action and expected back as the step type
        // of the messages. It also selects the winch limit: 145.18 for step type 2 but 14.51 for
        // 6, both far below the tool speed of 1000.
        int stepType;
        // Speed is compared after rounding to two decimals: 800.004 becomes 800 and passes, 0.004
        // becomes 0 and fails, 0.005 becomes 0.01 and passes. NaN has to fail as well; it is
        // reported against the upper limit.
        double speed, transition;
        // The skip flags also suppress information messages: in the last row both values are -1
        // and all reports are requested, yet nothing is expected.
        bool reportAll, skipSpeed, skipTime;
        // 0x800 is for speed, 0x1000 for the hard transition range and 0x8 for the recommended 0.2
        // to 2. The hard range ends at 99 on a battery tool and 600 on a cabled one, so 150 gives
        // 0x1000 on the first and only 0x8 on the second. A winch narrows the hard range to 0.3 to
        // 1.5, which makes 0.25 fail.
        int status;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"conforming, report all", speedTool(Cabled, 800), 2, 80, 0.4, true, false, false, 0,
         {{0, 204, 0.01, 800}, {0, 205, 0.05, 600}}, ""},
        {"speed at the maximum", speedTool(Cabled, 800), 2, 800.004, 0.4, false, false, false, 0, {}, ""},
        {"speed above the maximum", speedTool(Cabled, 800), 2, 800.01, 0.4, false, false, false, 0x800,
         {{0x800, 204, 0.01, 800}}, "Speed : 800.01 should be <= 800"},
        {"speed rounding to 0", speedTool(Cabled, 800), 2, 0.004, 0.4, false, false, false, 0x800,
         {{0x800, 204, 0.01, 800}}, "Speed : 0 should be > 0.01"},
        {"speed rounding to 0.01", speedTool(Cabled, 800), 2, 0.005, 0.4, false, false, false, 0, {}, ""},
        {"speed rounded to 2 digits", speedTool(Cabled, 1234), 2, 1234.567, 0.4, false, false, false, 0x800,
         {{0x800, 204, 0.01, 1234}}, "Speed : 1234.57 should be <= 1234"},
        {"NaN speed", speedTool(Cabled, 800), 2, std::nan(""), 0.4, false, false, false, 0x800,
         {{0x800, 204, 0.01, 800}}, "Speed : nan should be <= 800"},
        {"winch loosening", speedTool(Cabled, 1000, true), 2, 145.19, 0.4, false, false, false, 0x800,
         {{0x800, 204, 0.01, 145.18}}, "Speed : 145.19 should be <= 145.18"},
        {"winch socket release", speedTool(Cabled, 1000, true), 6, 14.52, 0.4, false, false, false, 0x800,
         {{0x800, 204, 0.01, 14.51}}, "Speed : 14.52 should be <= 14.51"},
        {"transition time above 2 on a battery tool", speedTool(Battery, 800), 2, 80, 2.5, false, false, false,
         0x8, {{0x8, 205, 0.2, 2}}, "TransitionTime: 2.5 should be <= 2"},
        {"transition time above 99 on a battery tool", speedTool(Battery, 800), 2, 80, 150, false, false, false,
         0x1000, {{0x1000, 205, 0.05, 99}}, "TransitionTime: 150 should be <= 99"},
        {"transition time 150 on a cabled tool", speedTool(Cabled, 800), 2, 80, 150, false, false, false, 0x8,
         {{0x8, 205, 0.2, 2}}, "TransitionTime: 150 should be <= 2"},
        {"transition time below 0.05", speedTool(Cabled, 800), 2, 80, 0.01, false, false, false, 0x1000,
         {{0x1000, 205, 0.05, 600}}, "TransitionTime: 0.01 should be >= 0.05"},
        {"transition time below 0.2", speedTool(Cabled, 800), 2, 80, 0.1, false, false, false, 0x8,
         {{0x8, 205, 0.2, 2}}, "TransitionTime: 0.1 should be >= 0.2"},
        {"winch transition time below 0.3", speedTool(Cabled, 1000, true), 2, 80, 0.25, false, false, false,
         0x1000, {{0x1000, 205, 0.3, 1.5}}, "TransitionTime: 0.25 should be >= 0.3"},
        {"both skipped", speedTool(Cabled, 800), 2, -1, -1, true, true, true, 0, {}, ""},
    };
    for (const Case& c : cases)
    {
        const CycleParameterPerSpindle spindle = makeSpindle();
        MotorCtrl m;
        m.setTEnumSpindleAction(c.stepType);
        m.setRSpeed(c.speed);
        m.setRTransitionTime(c.transition);
        CheckReport report;
        int status = 0x40000;
        testing::internal::CaptureStdout();
        m.check(&c.tool, &spindle, &status, &report, c.reportAll, c.skipSpeed, c.skipTime);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0x40000 | c.status) << c.name;
        expectMessages(report, c.msgs, c.stepType, c.name);
        // Rows without expected text do not look at the log. For the others, the prefix and the
        // message are searched separately, so whatever number follows the L may change without
        // breaking the test.
        if (*c.log)
        {
            EXPECT_NE(out.find(std::string("MotorCtrl|L")), std::string::npos) << c.name;
            EXPECT_NE(out.find(std::string("|check|") + c.log), std::string::npos) << c.name << out;
        }
    }
}

TEST(MotorCtrl, TubeNutDirectionAndMissingArguments)
{
    ToolParameters tubeNut = speedTool(Cabled, 800);
    tubeNut.getItsToolAccessoryConfiguration()->setIsToolEquippedOfATubeNut(true);
    const CycleParameterPerSpindle spindle = makeSpindle();
    MotorCtrl m;
    m.setRSpeed(80);
    CheckReport report;
    int status = 0;
    testing::internal::CaptureStdout();
    // Skipping speed and time leaves only the direction rule, so a message can come from nowhere
    // else. Direction 0 is refused on a tube nut tool with 0x2000 and a message whose limits are
    // both -1.
    m.check(&tubeNut, &spindle, &status, &report, false, true, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|check|wrong direction setting with tubenut tool"),
              std::string::npos);
    EXPECT_EQ(status, 0x2000);
    expectMessages(report, {{0x2000, 207, -1, -1}}, -1, "tube nut, direction 0");
    m.setTEnumRotationDirection(1); // motor and output turn the same way
    // A new report is needed, since the first one already holds the direction message. A correct
    // direction adds nothing, even with all reports requested.
    CheckReport right;
    status = 0;
    m.check(&tubeNut, &spindle, &status, &right, true, true, true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(right.getMsgCount(), 0);

    status = 0;
    testing::internal::CaptureStdout();
    // A null report counts as a missing argument: the check stops with 0x2000 although tool and
    // spindle are valid.
    m.check(&tubeNut, &spindle, &status, nullptr, true, false, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|check|Bad tool parameter"), std::string::npos);
    EXPECT_EQ(status, 0x2000);
}

TEST(MotorCtrl, DefaultsFromTheTool)
{
    struct Case
    {
        const char* name;
        bool withTool;
        // The default speed is a tenth of the tool maximum, 800 / 10 = 80, but the full 800 for
        // family 7. A winch lowers the transition time from 0.4 to 0.3, and a tube nut accessory
        // with gear ratio 1 turns the direction to 1.
        ToolParameters tool;
        // Without a tool this flag keeps the speed at 7 and prevents the log line. It does not
        // cover the other fields: the transition time still goes from 9 to 0.4. With the flag off
        // the speed becomes 50.
        bool keep;
        double speed, transition;
        int direction;
        bool logged;
    } cases[] = {
        {"tool of 800", true, speedTool(Cabled, 800), false, 80, 0.4, 0, false},
        {"winch", true, speedTool(Cabled, 800, true), false, 80, 0.3, 0, false},
        {"family 7 at full speed", true,
         [] {
             // The tool is built in a lambda that is called on the spot, because the setters are
             // separate statements and cannot stand inside an initialiser list.
             ToolParameters t = speedTool(Cabled, 800);
             t.getItsToolCharacteristics()->setTToolFamily(7);
             return t;
         }(),
         false, 800, 0.4, 0, false},
        {"tube nut", true,
         [] {
             ToolParameters t = speedTool(Cabled, 800);
             t.getItsToolAccessoryConfiguration()->setIsToolEquippedOfATubeNut(true);
             t.getItsToolAccessoryConfiguration()->setRGearRatio(1);
             return t;
         }(),
         false, 80, 0.4, 1, false},
        {"no tool", false, ToolParameters(), false, 50, 0.4, 0, true},
        {"no tool, keep", false, ToolParameters(), true, 7, 0.4, 0, false},
    };
    for (const Case& c : cases)
    {
        MotorCtrl m;
        m.setRSpeed(7);
        m.setRTransitionTime(9);
        m.setTEnumExternalStop(3);
        m.setTEnumExternalStopResult(2);
        m.setTEnumRotationDirection(1);
        // The spindle action is not a default of the tool: it must still be 4 after the call,
        // while the fields set before it are reset.
        m.setTEnumSpindleAction(4);
        testing::internal::CaptureStdout();
        m.initDefaultValue(c.withTool ? &c.tool : nullptr, c.keep);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_DOUBLE_EQ(m.getRSpeed(), c.speed) << c.name;
        EXPECT_DOUBLE_EQ(m.getRTransitionTime(), c.transition) << c.name;
        EXPECT_EQ(m.getTEnumExternalStop(), 0) << c.name;
        EXPECT_EQ(m.getTEnumExternalStopResult(), 1) << c.name;
        EXPECT_EQ(m.getTEnumRotationDirection(), c.direction) << c.name;
        EXPECT_EQ(m.getTEnumSpindleAction(), 4) << c.name;
        EXPECT_EQ(out.find("|initDefaultValue|no tool parameter") != std::string::npos, c.logged) << c.name;
    }
}

TEST(MotorCtrl, EqualityCopyKeysAndIdentifiers)
{
    MotorCtrl a;
    a.setRSpeed(123.4);
    a.setTEnumSpindleAction(2);
    MotorCtrl b(a);
    EXPECT_TRUE(a == b);
    b.setTEnumSpindleAction(3);
    EXPECT_TRUE(a != b);
    b.resetToDefaults();
    EXPECT_TRUE(b == MotorCtrl());
    EXPECT_EQ(b.getTEnumSpindleAction(), -1);

    RecordingSerializer s;
    a.serializeAttributes(s);
    // The spindle action counts in equality but is not stored. That is why the object read back is
    // compared by speed and not with a.
    const std::vector<std::pair<int, std::string>> keys = {{1, "rSpeed"},
                                                           {2, "rTransitionTime"},
                                                           {3, "tEnumExternalStop"},
                                                           {4, "tEnumExternalStopResult"},
                                                           {5, "tEnumRotationDirection"}};
    EXPECT_EQ(s.written, keys);
    MotorCtrl back;
    back.unserializeAttributes(s);
    EXPECT_EQ(s.read, keys);
    EXPECT_EQ(back.getRSpeed(), 123.4);

    // A scoped enum does not convert to a number by itself, so this local type shows that
    // findAndSet accepts an enum value directly.
    enum class RotationDirection
    {
        CW = 0,
        CCW = 1
    };
    MotorCtrl m;
    struct Case
    {
        unsigned int id;
        double written;
        // A real field keeps its fraction and loses it only when read as an integer, towards zero:
        // -3.7 reads as -3. Identifier 219 holds an integer, so 2.9 is cut to 2 on writing and
        // reads as 2 even as a real. Writing applies no range limits, as the negative transition
        // time shows.
        double read;
        int readInt;
    } cases[] = {{204, 49.9, 49.9, 49}, {205, -3.7, -3.7, -3}, {206, 5, 5, 5}, {207, 4, 4, 4}, {219, 2.9, 2, 2}};
    for (const Case& c : cases)
    {
        EXPECT_TRUE(m.findAndSet(c.id, c.written)) << c.id;
        double real = -1;
        int integer = -1;
        EXPECT_TRUE(m.getParameterValue(c.id, real)) << c.id;
        EXPECT_TRUE(m.getParameterValue(c.id, integer)) << c.id;
        EXPECT_DOUBLE_EQ(real, c.read) << c.id;
        EXPECT_EQ(integer, c.readInt) << c.id;
    }
    EXPECT_TRUE(m.findAndSet(207u, RotationDirection::CCW));
    EXPECT_EQ(m.getTEnumRotationDirection(), 1);
    EXPECT_TRUE(m.findAndSet(206u, 6u)); // any code is stored; the read finds none above 5
    double real = -1;
    EXPECT_FALSE(m.getParameterValue(206u, real));
    // NaN is refused before anything is stored, so the 6 from the write above must still be there.
    EXPECT_FALSE(m.findAndSet(206u, std::nan(""))); // no code to store
    EXPECT_EQ(m.getTEnumExternalStop(), 6);
    testing::internal::CaptureStdout();
    // Two identifiers that cannot be set here: both calls return false and leave a log line, and
    // for 212 the text names the identifier.
    EXPECT_FALSE(m.findAndSet(210u, 1.0));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("MotorCtrl|L"), std::string::npos);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m.findAndSet(212u, 1.0));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|findAndSet|unable to find 212"), std::string::npos);
    EXPECT_FALSE(m.getParameterValue(208u, real));
    // real still has its starting value, so neither failed read, of 206 or 208, wrote to the
    // output argument.
    EXPECT_EQ(real, -1);
}
