#include "OverallAngleControl.h"
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

using namespace programtest;

TEST(OverallAngleControl, CheckWindowAndThreshold)
{
    struct Case
    {
        const char* name;
        Kind tool;
        int mode;
        double min, max, threshold;
        bool reportAll;
        int result;
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"off: nothing, whatever the values", Cabled, 0, 100, 50, -1, true, 0, {}, ""},
        {"defaults pass on 5-digit limits",
         Cabled,
         1,
         0,
         99999,
         0,
         true,
         0,
         {{0, 10702, 0, 99999}, {0, 10703, 0, 99999}, {0, 10701, 0, 50}},
         ""},
        {"defaults fail on 16-bit limits",
         Family6,
         1,
         0,
         99999,
         0,
         false,
         0x200,
         {{0x200, 10703, 0, 65535}},
         "Max OverallAngle: 99999 must be <= 65535"},
        {"minimum above maximum: two findings",
         Cabled,
         2,
         100,
         50,
         0,
         false,
         0x200,
         {{0x200, 10702, 0, 50}, {0x200, 10703, 100, 99999}},
         "Max OverallAngle: 50 must be >= 100"},
        {"negative minimum",
         Cabled,
         1,
         -1,
         50,
         0,
         false,
         0x200,
         {{0x200, 10702, 0, 50}},
         "Min OverallAngle: -1 must be >= 0"},
        {"threshold equal to the tool", Cabled, 1, 0, 360, 50, false, 0, {}, ""},
        {"threshold 0.001 above the tool",
         Cabled,
         1,
         0,
         360,
         50.001,
         false,
         0x100,
         {{0x100, 10701, 0, 50}},
         "Overall Angle Threshold: 50.001 must be <= ToolMaxTorque: 50"},
        {"negative threshold",
         Cabled,
         1,
         0,
         360,
         -0.5,
         false,
         0x100,
         {{0x100, 10701, 0, 50}},
         "Overall Angle Threshold: -0.5 must be >= 0"},
    };
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        OverallAngleControl o;
        o.setOverallAngleMode(c.mode);
        o.setRMinOverallAngle(c.min);
        o.setRMaxOverallAngle(c.max);
        o.setROverallAngleThreshold(c.threshold);
        CheckReport report;
        testing::internal::CaptureStdout();
        EXPECT_EQ(o.check(&tool, &report, c.reportAll), c.result) << c.name;
        const std::string out = testing::internal::GetCapturedStdout();
        expectMessages(report, c.msgs, -1, c.name);
        expectCheckLog(out, "OverallAngleControl", "OverallAngleControl::check", c.log, c.name);
    }
    OverallAngleControl o;
    CheckReport report;
    testing::internal::CaptureStdout();
    EXPECT_EQ(o.check(nullptr, &report, true), 0x2000);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Bad tool parameter"), std::string::npos);
    EXPECT_EQ(report.getMsgCount(), 0);
}

TEST(OverallAngleControl, EqualityCopyAndRoundTrip)
{
    OverallAngleControl a;
    OverallAngleControl b;
    EXPECT_TRUE(a == b);
    b.setRMaxOverallAngle(99999.0000001);
    EXPECT_TRUE(a != b);
    b = a;
    b.setOverallAngleMode(2);
    a.setOverallAngleMode(1);
    EXPECT_TRUE(a != b);
    a.setRMinOverallAngle(12.5);
    a.setROverallAngleThreshold(3);
    OverallAngleControl copy(a);
    EXPECT_TRUE(copy == a);
    OverallAngleControl back;
    RecordingSerializer s;
    a.serializeAttributes(s);
    back.unserializeAttributes(s);
    EXPECT_TRUE(back == a);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "OverallAngleMode"},
                                                                   {2, "rMaxOverallAngle"},
                                                                   {3, "rMinOverallAngle"},
                                                                   {4, "rOverallAngleThreshold"}}));
    a.initDefaultValue();
    EXPECT_TRUE(a == OverallAngleControl());
}
