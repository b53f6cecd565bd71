/*
 * Hands SimOptions::parse command lines as a process would get them and checks what it leaves in
 * the options, or the error text of a value it refuses.
 */
#include "SimOptions.h"

#include <gtest/gtest.h>

namespace
{
bool parseRefusal(std::vector<std::string> arguments, SimOptions& options, std::string& error)
{
    arguments.insert(arguments.begin(), "ovik-dock-sim");
    std::vector<char*> argv;
    // The loop takes references, so argv points into the strings of arguments, which must not
    // change or move until parse returns.
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    return options.parse(static_cast<int>(argv.size()), argv.data(), error);
}
} // namespace

TEST(RefuseWriteOption, TakesReferenceNamesOrNumbersWithTheirFirstWriteAndStatus)
{
    SimOptions options;
    std::string error;
    ASSERT_TRUE(parseRefusal({"--refuse-write", "PSet@3=4A", "--refuse-write", "30"}, options, error))
        << error;
    ASSERT_EQ(options.refusedWrites.size(), 2u);
    // PSet@3=4A reads as reference 100, third write, hexadecimal status 0x4A; a bare 30 gets the
    // first write and kRefused.
    EXPECT_EQ(options.refusedWrites[0].reference, 100);
    EXPECT_EQ(options.refusedWrites[0].from, 3u);
    EXPECT_EQ(options.refusedWrites[0].status, 0x4A);
    EXPECT_EQ(options.refusedWrites[1].reference, 30);
    EXPECT_EQ(options.refusedWrites[1].from, 1u);
    EXPECT_EQ(options.refusedWrites[1].status, WriteJournal::kRefused);

    for (const char* bad : {"NoSuchReference", "PSet@0", "PSet=0", "PSet=XY", "300", ""})
    {
        // Fresh options keep a refused value from mixing with what an earlier one left.
        SimOptions refused;
        EXPECT_FALSE(parseRefusal({"--refuse-write", bad}, refused, error)) << bad;
        EXPECT_EQ(error, std::string("bad value for --refuse-write: ") + bad);
    }
}

TEST(RefuseWriteOption, RebootAfterWriteTakesANameOrANumber)
{
    SimOptions options;
    std::string error;
    ASSERT_TRUE(parseRefusal({"--reboot-after-write", "PSet", "--reboot-after-write", "212"}, options, error))
        << error;
    EXPECT_EQ(options.rebootAfterWrites, (std::vector<uint8_t>{100, 212}));
    for (const char* bad : {"NoSuchReference", "300", ""})
    {
        SimOptions refused;
        EXPECT_FALSE(parseRefusal({"--reboot-after-write", bad}, refused, error)) << bad;
    }
}
