/*
 * Captures standard error, then standard output, to check that each print function writes its text
 * unchanged and adds nothing for a null pointer.
 */
#include "OXF.h"

#include <gtest/gtest.h>

TEST(PrintRuntimeError, WritesTextToStandardErrorAndIgnoresNull)
{
    testing::internal::CaptureStderr();
    printRuntimeError("Could not create timeout. It is lost\n");
    printRuntimeError(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not create timeout. It is lost\n");

    testing::internal::CaptureStdout();
    printRuntimeText("text\n");
    printRuntimeText(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "text\n");
}
