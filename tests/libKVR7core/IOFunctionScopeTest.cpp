/*
 * Checks the scope returned for every input and output event value against tables written as
 * ranges. The helper expected turns the ranges into one entry per value, and each test then walks
 * all entries, so a single wrong value is reported by its number. Values beyond the tables are
 * tried separately and must give -1.
 */
#include "IOFunctionScope.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace
{
// Both ends of a range belong to it, so a single value is written twice, as in {53, 53}.
typedef std::vector<std::pair<unsigned, unsigned>> Ranges;

// Expected scope of every value from 0 to last, from lists of ranges.
std::map<unsigned, int32_t> expected(unsigned last, const std::map<int32_t, Ranges>& byScope,
                                     int32_t otherwise)
{
    // Every value first gets the fallback scope, then the ranges overwrite it. The scopes are
    // applied in ascending order, so if two ranges overlapped, the higher scope would win without
    // notice. A range that ran past last would add entries beyond it.
    std::map<unsigned, int32_t> result;
    for (unsigned v = 0; v <= last; ++v)
        result[v] = otherwise;
    for (const auto& entry : byScope)
        for (const auto& r : entry.second)
            for (unsigned v = r.first; v <= r.second; ++v)
                result[v] = entry.first;
    return result;
}
} // namespace

TEST(IOFunctionScope, InputTable)
{
    // The fallback is -1, so a value left out of the ranges is expected to have no scope. That
    // holds for 0 and 106 only; a new input event needs a range here and a higher last value.
    const std::map<unsigned, int32_t> want =
        expected(271,
                 {{1,
                   {{1, 11},
                    {14, 17},
                    {32, 51},
                    {53, 53},
                    {55, 60},
                    {97, 104},
                    {109, 112},
                    {116, 118},
                    {120, 120},
                    {123, 123},
                    {214, 225},
                    {266, 267},
                    {269, 269}}},
                  {2, {{12, 13}, {18, 18}, {31, 31}, {61, 70}, {105, 105}, {107, 108}, {113, 115}}},
                  {0,
                   {{19, 30},
                    {52, 52},
                    {54, 54},
                    {71, 96},
                    {119, 119},
                    {121, 122},
                    {124, 213},
                    {226, 265},
                    {268, 268},
                    {270, 271}}}},
                 -1);
    for (const auto& entry : want)
        EXPECT_EQ(getInputFunctionScope(entry.first), entry.second) << entry.first;
    EXPECT_EQ(getInputFunctionScope(0), -1);
    // 106 is a gap inside the table: 105 and 107 on either side have scope 2.
    EXPECT_EQ(getInputFunctionScope(106), -1);
    EXPECT_EQ(getInputFunctionScope(272), -1);
    // The conversion wraps -1 to the largest unsigned value, so a negative event falls beyond the
    // end of the table instead of before its start.
    EXPECT_EQ(getInputFunctionScope(static_cast<unsigned>(-1)), -1);
}

TEST(IOFunctionScope, OutputTable)
{
    // Here the fallback is 1, so scope 1 is never listed: 1, 8 and 12, for example, get it because
    // no range names them. The value 0 needs its own entry with -1 for the same reason, or it
    // would be expected to have scope 1.
    const std::map<unsigned, int32_t> want = expected(388,
                                                      {{0,
                                                        {{2, 2},
                                                         {13, 13},
                                                         {69, 69},
                                                         {71, 71},
                                                         {73, 73},
                                                         {75, 75},
                                                         {77, 77},
                                                         {89, 89},
                                                         {93, 103},
                                                         {118, 144},
                                                         {159, 159},
                                                         {161, 161},
                                                         {165, 165},
                                                         {170, 171},
                                                         {173, 173},
                                                         {175, 264}}},
                                                       {2,
                                                        {{3, 7},
                                                         {9, 11},
                                                         {19, 19},
                                                         {30, 40},
                                                         {82, 88},
                                                         {114, 117},
                                                         {152, 158},
                                                         {162, 163},
                                                         {265, 266},
                                                         {269, 275},
                                                         {277, 283},
                                                         {388, 388}}},
                                                       {3, {{286, 287}}},
                                                       {-1, {{0, 0}}}},
                                                      1);
    for (const auto& entry : want)
        EXPECT_EQ(getOutputFunctionScope(entry.first), entry.second) << entry.first;
    // 388 is the last listed value and has scope 2, so 389 is the first one outside. The fallback
    // 1 does not reach beyond the table.
    EXPECT_EQ(getOutputFunctionScope(389), -1);
    EXPECT_EQ(getOutputFunctionScope(static_cast<unsigned>(-5)), -1);
}
