#include "TableSeeds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{
// OVIK_TABLE_SEEDS as the case sets it, put back as it was at the end.
class SeedsAsked
{
public:
    explicit SeedsAsked(const char* pcValue)
    {
        if (const char* pcBefore = std::getenv(kName))
            m_before = pcBefore;
        if (pcValue != nullptr)
            ::setenv(kName, pcValue, 1);
        else
            ::unsetenv(kName);
    }
    ~SeedsAsked()
    {
        if (m_before)
            ::setenv(kName, m_before->c_str(), 1);
        else
            ::unsetenv(kName);
    }
    SeedsAsked(const SeedsAsked&) = delete;
    SeedsAsked& operator=(const SeedsAsked&) = delete;

private:
    static constexpr const char* kName = "OVIK_TABLE_SEEDS";
    std::optional<std::string> m_before;
};
} // namespace

// A table always draws from its fixed seed first; a longer run adds the seeds after it, and
// a value that is not a count from 1 to 100000 asks for nothing more.
TEST(TableSeeds, TheFixedSeedFirstThenTheNextOnesAsked)
{
    const std::uint32_t fixed = 20261219;
    const struct
    {
        const char* pcAsked; // null: not set
        std::vector<std::uint32_t> seeds;
    } cases[] = {
        {nullptr, {fixed}}, {"1", {fixed}}, {"3", {fixed, fixed + 1, fixed + 2}},
        {"", {fixed}},      {"0", {fixed}}, {"-2", {fixed}},
        {"3x", {fixed}},    {"x", {fixed}}, {"100001", {fixed}},
    };
    for (const auto& c : cases)
    {
        const SeedsAsked asked(c.pcAsked);
        EXPECT_EQ(tableSeeds(fixed), c.seeds) << (c.pcAsked != nullptr ? c.pcAsked : "(not set)");
    }
    const SeedsAsked most("100000");
    const std::vector<std::uint32_t> seeds = tableSeeds(0xFFFFFFFFU);
    ASSERT_EQ(seeds.size(), 100000U);
    EXPECT_EQ(seeds.front(), 0xFFFFFFFFU);
    EXPECT_EQ(seeds[1], 0U);
    EXPECT_EQ(seeds.back(), 99998U);
}
