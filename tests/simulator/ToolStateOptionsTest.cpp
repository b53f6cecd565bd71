/*
 * Checks how the simulator's command line turns into option values, and which values make parsing
 * fail. Each test passes its words through one helper that builds an argument vector, then reads
 * the fields of the SimOptions it filled. Options that concern one start of the application count
 * starts from 1, which leaves 0 free to mean every start.
 */
#include "SimOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toolstateoptionstest
{
bool parse(std::vector<std::string> words, SimOptions& options, std::string& error)
{
    // The program name takes the first place, as in a real argument vector, so the words under
    // test begin at index 1.
    words.insert(words.begin(), "ovik-dock-sim");
    std::vector<char*> argv;
    for (std::string& word : words)
    {
        // The pointers lead into the strings of words, which must not change or move until parse
        // returns. An empty word still gives a valid pointer, to its terminator, and the empty
        // serial below depends on that.
        argv.push_back(&word[0]);
    }
    return options.parse(static_cast<int>(argv.size()), argv.data(), error);
}
} // namespace toolstateoptionstest

// The tool-state faults name references of the table, and only the answers they can spoil.
TEST(ToolStateOptions, FaultsAndValuesAreCheckedWhenParsed)
{
    using Fault = ToolStateOptions::Fault;
    SimOptions options;
    std::string error;
    // The fault option is given four times in one call, and the checks below expect all four to be
    // kept, not just the last.
    ASSERT_TRUE(toolstateoptionstest::parse({"--tool-state-fault", "refuse-read:PowerSupply",
                                             "--tool-state-fault", "slow:250", "--tool-state-fault", "stuck",
                                             "--tool-state-fault", "keep-pset:7", "--display-buttons", "5F",
                                             "--battery-serial", "ABCDEFGHIJKLMNOP"},
                                            options, error))
        << error;
    // PowerSupply is given by name but looked up by number, here 185. Refusing its reads must
    // leave its writes alone.
    EXPECT_TRUE(options.toolState.has(Fault::RefuseRead, 185));
    EXPECT_FALSE(options.toolState.has(Fault::RefuseWrite, 185));
    EXPECT_TRUE(options.toolState.has(Fault::Stuck));
    EXPECT_EQ(options.toolState.slowMs(), 250u);
    uint16_t pset = 0;
    EXPECT_TRUE(options.toolState.keptPSet(pset));
    EXPECT_EQ(pset, 7u);
    // Without the fault the call returns false, so a kept value of 0 can be told from none at all.
    EXPECT_FALSE(SimOptions().toolState.keptPSet(pset));
    EXPECT_EQ(options.toolState.displayButtons, 0x5F);
    EXPECT_EQ(options.toolState.batterySerial, "ABCDEFGHIJKLMNOP");

    // Several rows sit just past a limit: 65536 is one more than 16 bits hold, the serial has 17
    // characters where 16 were accepted above, and the buttons are read as hex, so 10000 is
    // 0x10000. Others give a value to a fault that takes none, or leave out one that is needed.
    const std::vector<std::vector<std::string>> refused = {
        {"--tool-state-fault", "refuse-read:NoSuchReference"},
        {"--tool-state-fault", "wrong:PowerSupply"},
        {"--tool-state-fault", "long:Mode"},
        {"--tool-state-fault", "slow:soon"},
        {"--tool-state-fault", "stuck:Mode"},
        {"--tool-state-fault", "sideways:Mode"},
        {"--tool-state-fault", "keep-pset:65536"},
        {"--tool-state-fault", "keep-pset"},
        {"--battery-serial", "ABCDEFGHIJKLMNOPQ"},
        {"--battery-serial", ""},
        {"--display-buttons", "10000"},
    };
    for (const std::vector<std::string>& words : refused)
    {
        SimOptions bad;
        EXPECT_FALSE(toolstateoptionstest::parse(words, bad, error)) << words[0] << " " << words[1];
        EXPECT_FALSE(error.empty());
    }
}

// A late start line of the application: at every start, or with @N at the N-th only.
TEST(ToolStateOptions, LateStartLineTakesTheStartItIsFor)
{
    // The columns are the value, the delay in milliseconds and the start it applies to. "1100@1"
    // splits into 1100 and 1, while "1100" alone leaves the last at 0, for every start.
    const struct
    {
        const char* value;
        unsigned ms;
        unsigned only;
    } rows[] = {{"1100", 1100, 0}, {"1100@1", 1100, 1}, {"0@3", 0, 3}};
    for (const auto& row : rows)
    {
        SimOptions options;
        std::string error;
        ASSERT_TRUE(toolstateoptionstest::parse({"--appli-start-late", row.value}, options, error)) << error;
        EXPECT_EQ(options.appliStartLateMs, row.ms) << row.value;
        EXPECT_EQ(options.appliStartLateOnly, row.only) << row.value;
    }
    // "1100@0" is refused rather than taken as every start. Both sides of the @ need a number, and
    // 60001 is well formed but too large.
    for (const char* bad : {"1100@0", "1100@", "@1", "60001", "1100@x"})
    {
        SimOptions options;
        std::string error;
        EXPECT_FALSE(toolstateoptionstest::parse({"--appli-start-late", bad}, options, error)) << bad;
    }
}

// A start of the application without its start line: every one, or the N-th only.
TEST(ToolStateOptions, MissingStartLineTakesTheStartItIsFor)
{
    SimOptions every;
    std::string error;
    ASSERT_TRUE(toolstateoptionstest::parse({"--no-appli-start"}, every, error)) << error;
    EXPECT_FALSE(every.appliStartLine);
    SimOptions second;
    ASSERT_TRUE(toolstateoptionstest::parse({"--no-appli-start-at", "2"}, second, error)) << error;
    // Naming one start leaves the general flag on and stores the number apart, so both fields are
    // needed to tell whether a given start prints its line.
    EXPECT_TRUE(second.appliStartLine);
    EXPECT_EQ(second.appliStartLineMissingAt, 2u);
    for (const char* bad : {"0", "x", ""})
    {
        SimOptions options;
        EXPECT_FALSE(toolstateoptionstest::parse({"--no-appli-start-at", bad}, options, error)) << bad;
    }
}
