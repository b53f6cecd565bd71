/*
 * Runs small system programs through ProcessLauncher::run and checks its answer: the exit code,
 * 128 plus the signal number for a killed program, or -1 when it could not start.
 */
#include "ProcessLauncher.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

TEST(ProcessLauncher, ExitCodes)
{
    EXPECT_EQ(ProcessLauncher::run("true", {}), 0);
    EXPECT_EQ(ProcessLauncher::run("false", {}), 1);
    EXPECT_EQ(ProcessLauncher::run("sh", {"-c", "exit 7"}), 7);
    // $$ is the shell's own process id, so it kills itself with SIGTERM, number 15, and run
    // answers 143.
    EXPECT_EQ(ProcessLauncher::run("sh", {"-c", "kill -TERM $$"}), 128 + 15);
}

TEST(ProcessLauncher, ProgramThatCannotStart)
{
    EXPECT_EQ(ProcessLauncher::run("", {}), -1);
    EXPECT_EQ(ProcessLauncher::run("/nonexistent/program-of-nobody", {}), -1);
    EXPECT_EQ(ProcessLauncher::run("program-of-nobody-in-path", {}), -1);
}

TEST(ProcessLauncher, ArgumentsAreNotInterpretedByAShell)
{
    TempFolder folder("launcher");
    ASSERT_FALSE(folder.path().empty());
    const std::string list = folder.path("list");

    // A shell would run false after the touch and answer 1; touch only gets an odd name.
    const std::string hostile = folder.path("a;false");
    EXPECT_EQ(ProcessLauncher::run("touch", {hostile}), 0);
    EXPECT_EQ(access(hostile.c_str(), F_OK), 0);

    // After -c and its script, list becomes $0 and the other three become $@. printf repeats its
    // format for each argument.
    EXPECT_EQ(
        ProcessLauncher::run("sh", {"-c", "printf '%s|' \"$@\" > \"$0\"", list, "one two", "$HOME", "*"}), 0);
    std::ifstream in(list);
    std::string got;
    std::getline(in, got);
    EXPECT_EQ(got, "one two|$HOME|*|");
}
