#include "LogTool.h"
#include "Loggable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A Loggable that logs through the call-site filter.
class LogProbe : public Loggable
{
public:
    void logAt(int level, const std::string& text) { KVR7_LOG(level, text); }
};
} // namespace

TEST(Loggable, DefaultThresholdKeepsErrorAndWarningOnly)
{
    testing::internal::CaptureStdout();
    LogProbe p;
    p.logAt(Loggable::ERROR, "e");
    p.logAt(Loggable::WARNING, "w");
    p.logAt(Loggable::NOTICE, "n");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR | LoggableTest.cpp|L"), std::string::npos) << out;
    EXPECT_NE(out.find("|logAt|e\n"), std::string::npos) << out;
    EXPECT_NE(out.find("WARNING | "), std::string::npos);
    EXPECT_EQ(out.find("|n\n"), std::string::npos);
}

TEST(Loggable, LineLayoutWithEmptyFunctionAndText)
{
    testing::internal::CaptureStdout();
    LogProbe p;
    p.log(2, "file.cpp", 89, true, "", std::string());
    p.log(2, "file.cpp", 90, false, "f", "not written");
    p.log(8, "file.cpp", 91, true, "f", "odd level");
    p.log(2, "a.cpp", 1, true, "f", true);
    p.log(2, "a.cpp", 1, true, "f", 42);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "ERROR | file.cpp|L89||\n"
                   " | file.cpp|L91|f|odd level\n"
                   "ERROR | a.cpp|L1|f|true\n"
                   "ERROR | a.cpp|L1|f|42\n");
}

TEST(Loggable, PrefixWithInfos)
{
    testing::internal::CaptureStdout();
    LogProbe p;
    p.logWithInfos(2, "r.cpp", 1003, true, "sendINITSubscriptionDone", LogTool(1, 2), "itsITUMgr is NULL");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR | [TU:1][Tool:2]r.cpp|L1003|sendINITSubscriptionDone|itsITUMgr is NULL\n");
}

TEST(LogTool, Prefixes)
{
    struct Case
    {
        std::string got, expected;
    } cases[] = {
        {LogGroup(-1, 0, -1).getLogPrefix(), ""},
        {LogGroup(0, 1, 0).getLogPrefix(), "[TU:0][Group:1][Tool:0]"},
        {LogTool(3, -1).getLogPrefix(), "[TU:3]"},
        {LogGroup(2, true, 5).getLogPrefix(), "[TU:2][Group:5]"},
        {LogGroup(2, false, 5).getLogPrefix(), "[TU:2][Tool:5]"},
        {LogTool().getLogPrefix(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(LogTool, ToolSetterRebuildsGroupForm)
{
    LogGroup g(1, 4, -1);
    LogTool& asTool = g;
    asTool.setToolNumber(7);
    EXPECT_EQ(g.getLogPrefix(), "[TU:1][Group:4][Tool:7]");
}
