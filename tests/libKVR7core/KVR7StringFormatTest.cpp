#include "KVR7StringFormat.h"

#include <gtest/gtest.h>

TEST(KVR7StringFormat, FormatFixed)
{
    struct Case
    {
        double value;
        unsigned int decimals;
        int width;
        const char* expected;
    } cases[] = {
        {3.14159, 2, 6, "003.14"}, {-3.14159, 2, 6, "-03.14"}, {123456, 2, 5, "00000"},
        {9.996, 2, 4, "0000"},     {3.14159, 2, 0, ""},        {3.14159, 2, -3, ""},
        {3.14159, 5, 4, "3.14"},   {12, 3, 2, "12"},           {123456789012.0, 0, 12, "123456789012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KVR7StringFormat::formatFixed(c.value, c.decimals, c.width), c.expected) << c.value;
}

TEST(KVR7StringFormat, LeadingZerosToBlanks)
{
    struct Case
    {
        std::string text, expected;
    } cases[] = {{"000", "  0"}, {"00.50", " 0.50"}, {"-03.14", "-03.14"},
                 {".5", ".5"},   {"", ""},           {"0042", "  42"}};
    for (Case& c : cases)
    {
        std::string text = c.text;
        KVR7StringFormat::leadingZerosToBlanks(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(KVR7StringFormat, Replace)
{
    struct Case
    {
        std::string text, pattern, replacement;
        bool all;
        std::string expected;
    } cases[] = {
        {"a-b-c", "-", "+", false, "a+b-c"},
        {"a-b-c", "-", "+", true, "a+b+c"},
        {"a>b>", ">", "&gt;", true, "a&gt;b&gt;"},
        {"a&gt;b", "&gt;", ">", true, "a>b"},
        {"aaa", "aa", "b", true, "ba"},
        {"x", "y", "z", true, "x"},
        {"x", "", "z", true, "x"},
        {"--", "-", "--", true, "----"},
    };
    for (Case& c : cases)
    {
        std::string text = c.text;
        KVR7StringFormat::replace(text, c.pattern, c.replacement, c.all);
        EXPECT_EQ(text, c.expected) << c.text << " " << c.pattern;
    }
}

TEST(KVR7StringFormat, PadLeftAndFormatToBuffer)
{
    EXPECT_EQ(KVR7StringFormat::padLeft("ab", 5), "   ab");
    EXPECT_EQ(KVR7StringFormat::padLeft("abcdef", 3), "abcdef");

    char buffer[6];
    EXPECT_EQ(KVR7StringFormat::formatToBuffer(buffer, sizeof buffer, "%d-%s", 12, "abcdef"), 9);
    EXPECT_STREQ(buffer, "12-ab");
    EXPECT_EQ(KVR7StringFormat::formatToBuffer(nullptr, 10, "%d", 123), 3);
}
