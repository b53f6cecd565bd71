#include "SystemCallResult.h"

#include <gtest/gtest.h>

TEST(SystemCallResult, RunsAProgramWithArguments)
{
    SystemCallResult ok = systemCall("true", {});
    EXPECT_TRUE(ok.hasRun());
    EXPECT_TRUE(ok.isSuccess());
    EXPECT_EQ(ok.getResult(), 0);

    SystemCallResult failed = systemCall(std::string("sh"), {"-c", "exit 3"});
    EXPECT_TRUE(failed.hasRun());
    EXPECT_FALSE(failed.isSuccess());
    EXPECT_EQ(failed.getResult(), 3);

    SystemCallResult missing = systemCall("program-of-nobody-in-path", {});
    EXPECT_FALSE(missing.hasRun());
    EXPECT_EQ(missing.getResult(), -1);
    EXPECT_FALSE(systemCall(static_cast<const char*>(nullptr), {}).hasRun());
}
