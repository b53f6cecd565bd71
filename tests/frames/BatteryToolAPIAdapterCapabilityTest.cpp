/*
 * Checks what BatteryToolAPIAdapter answers about its own abilities for a given API version: which
 * functions and tight codes it handles, which version thresholds it passes, and whether the
 * customized protocol is available. One test walks a table of expected answers, one compares the
 * threshold methods with plain integer comparisons, and one looks at both sides of the step from
 * 33 to 34. The version is passed at construction, so a new adapter is built for each version
 * under test.
 */
#include "BatteryToolAPIAdapter.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

namespace adaptercapabilitytest
{
struct VersionCase
{
    int version;
    unsigned int nbTightCode;
    // Functions 0 to 10 handled, as '1' or '0'.
    const char* functions;
    bool tightCodeOneByOne;
    bool tightCodeDeleteAll;
};

// Neighbouring versions are listed where answers change, so a shifted limit shows up: 35 and 36
// differ in functions 0 to 2, 40 and 41 in tightCodeDeleteAll, 41 and 42 in functions 4 and 5 and
// in the count, 56 and 57 in functions 7, 8 and 10.
const VersionCase kCases[] = {
    {0, 0, "00000000000", false, false},  {1, 0, "00000000000", false, false},
    {30, 0, "00000000000", false, false}, {31, 0, "00000000000", false, false},
    {32, 0, "00000000000", false, false}, {35, 0, "00000000000", false, false},
    {36, 4, "11100000000", true, false},  {40, 4, "11110000000", true, false},
    {41, 4, "11110000000", true, true},   {42, 10, "11111100000", true, true},
    {44, 10, "11111110000", true, true},  {49, 10, "11111110010", true, true},
    {56, 10, "11111110010", true, true},  {57, 10, "11111111111", true, true},
    {59, 10, "11111111111", true, true},  {60, 10, "11111111111", true, true},
};
} // namespace adaptercapabilitytest

using namespace adaptercapabilitytest;

TEST(BatteryToolAPIAdapterCapability, FunctionsAndTightCodesPerVersion)
{
    frametest::LogCapture log;
    for (const VersionCase& c : kCases)
    {
        const Enum_BTAPIVersion v = static_cast<Enum_BTAPIVersion>(c.version);
        BatteryToolAPIAdapter adapter(v);
        for (unsigned int f = 0; f <= 10; ++f)
            EXPECT_EQ(adapter.isFunctionHandled(f), c.functions[f] == '1') << c.version << " function " << f;
        // Numbers past the table must be refused too; they need a loop of their own because the
        // functions string has no digit beyond index 10.
        for (unsigned int f : {11u, 12u, 1000u})
            EXPECT_FALSE(adapter.isFunctionHandled(f)) << c.version;
        EXPECT_EQ(adapter.getNbTightCode(), c.nbTightCode) << c.version;
        // 99 is not an expected count in the table, so the check on n proves that the call writes
        // it even when it answers false: for version 0 it must become 0.
        unsigned int n = 99;
        EXPECT_EQ(adapter.isTightCodeHandled(n, false), c.tightCodeOneByOne) << c.version;
        EXPECT_EQ(n, c.nbTightCode);
        n = 99;
        EXPECT_EQ(adapter.isTightCodeHandled(n, true), c.tightCodeDeleteAll) << c.version;
        EXPECT_EQ(n, c.nbTightCode);
        unsigned int a = 0, b = 0, t = 0, d = 0;
        adapter.getMinimumAPIForFunctions(a, b, t, d);
        // The first, second and fourth values are the same for every version in the table; the
        // third follows the adapter's own version.
        EXPECT_EQ(a, 36u);
        EXPECT_EQ(b, 41u);
        EXPECT_EQ(t, c.nbTightCode);
        EXPECT_EQ(d, 56u);
    }
}

TEST(BatteryToolAPIAdapterCapability, ThresholdTests)
{
    frametest::LogCapture log;
    // 37 to 39 are left out, so nothing here fixes what isAPIAbove36 answers for them.
    for (int version : {0, 1, 30, 31, 32, 35, 36, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 56, 57, 58, 59, 60})
    {
        const Enum_BTAPIVersion v = static_cast<Enum_BTAPIVersion>(version);
        const BatteryToolAPIAdapter adapter(v);
        EXPECT_EQ(adapter.isAPIAtLeast36(), version >= 36) << version;
        EXPECT_EQ(adapter.isAPIAbove36(), version >= 40) << version;
        EXPECT_EQ(adapter.isAPIAtLeast41(), version >= 41) << version;
        EXPECT_EQ(adapter.isAPIAtLeast42(), version >= 42) << version;
        EXPECT_EQ(adapter.isAPIAtLeast43(), version >= 43) << version;
        EXPECT_EQ(adapter.isAPIAtLeast44(), version >= 44) << version;
        EXPECT_EQ(adapter.isAPIAtLeast45(), version >= 45) << version;
        EXPECT_EQ(adapter.isAPIAtLeast47(), version >= 47) << version;
        EXPECT_EQ(adapter.isAPIAtLeast49(), version >= 49) << version;
        EXPECT_EQ(adapter.isAPIAtLeast57(), version >= 57) << version;
        EXPECT_EQ(adapter.isAPIAtLeast58(), version >= 58) << version;
    }
}

TEST(BatteryToolAPIAdapterCapability, CustomizedProtocolFrom34)
{
    {
        const Enum_BTAPIVersion v = BT_API_V33;
        BatteryToolAPIAdapter adapter(v);
        frametest::LogCapture log;
        EXPECT_EQ(adapter.isCustomizedProtocolHandled(), 12);
        EXPECT_TRUE(log.has("ERROR", "BatteryToolAPIAdapter", "isCustomizedProtocolHandled",
                            "CustomizedProtocolInfo not handled"));
    }
    {
        const Enum_BTAPIVersion v = BT_API_V34;
        BatteryToolAPIAdapter adapter(v);
        // Capturing starts after construction, so the empty text speaks for the call alone.
        frametest::LogCapture log;
        EXPECT_EQ(adapter.isCustomizedProtocolHandled(), 0);
        EXPECT_EQ(log.text(), "");
    }
}
