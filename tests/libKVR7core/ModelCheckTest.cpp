#include "ModelCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The tolerant comparisons every range check is built on: a bound is passed
// only 1e-7 beyond it, and a value that is no number is outside every range.
TEST(ModelCheck, TolerantComparisonsAndNaN)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double value, bound;
        bool above, below;
    } cases[] = {
        {10.0, 10.0, false, false},
        {10.0 + 1e-7, 10.0, true, false},
        {10.0 + 0.5e-7, 10.0, false, false},
        {10.0 - 1e-7, 10.0, false, true},
        {10.0 - 0.5e-7, 10.0, false, false},
        {inf, 10.0, true, false},
        {-inf, 10.0, false, true},
        {nan, 10.0, true, true},
        {nan, -10.0, true, true},
        {nan, nan, true, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ModelCheck::isAbove(c.value, c.bound), c.above) << c.value << " " << c.bound;
        EXPECT_EQ(ModelCheck::isBelow(c.value, c.bound), c.below) << c.value << " " << c.bound;
    }

    int n = 7;
    EXPECT_FALSE(ModelCheck::toInt(nan, n));
    EXPECT_FALSE(ModelCheck::toInt(3e9, n));
    EXPECT_EQ(n, 7);
    EXPECT_TRUE(ModelCheck::toInt(-2.9, n));
    EXPECT_EQ(n, -2);
}
