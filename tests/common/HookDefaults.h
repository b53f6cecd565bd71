#pragma once

// The values the program's test hooks hold where no case set them. Each is read in a
// child process that runs the calling case alone (the test program started again for it),
// so that no case that set a hook before, and no case that sets it before it reads it,
// can hide a wrong default.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

struct HookDefault
{
    const char* name;
    std::function<long long()> read;
    long long expected;
};

inline void expectHookDefaults(const std::vector<HookDefault>& hooks)
{
    std::string expected = "hook defaults:";
    for (const HookDefault& hook : hooks)
        expected += std::string(" ") + hook.name + "=" + std::to_string(hook.expected);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string read = "hook defaults:";
            for (const HookDefault& hook : hooks)
                read += std::string(" ") + hook.name + "=" + std::to_string(hook.read());
            std::fprintf(stderr, "\n%s\n", read.c_str());
            std::fflush(stderr);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "\n" + expected + "\n");
}
