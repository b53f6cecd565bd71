/*
 * Pins the exact results of the text and integer-list helpers, largely through tables of input and
 * expected output. Parsers that print to stdout run between CaptureStdout and GetCapturedStdout,
 * so their trace text is checked next to their return values. The escaping test closes a loop by
 * reading the escaped text back through testmarkup::readContent. Null and empty arguments get
 * expectations of their own, because several helpers answer them differently from ordinary input.
 */
#include "TextHelpers.h"
#include "IntegerLists.h"
#include "MarkUpContentReader.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(TextHelpers, CenterText)
{
    // Three columns remain around "ab"; the odd one goes to the right, so one star stands before
    // and two after.
    EXPECT_EQ(centerText("ab", "*", 5), "*ab**");
    EXPECT_EQ(centerText("ab", "*", 1), "ab");
    EXPECT_EQ(centerText("abcd", "*", 1), "abcd");
    // The width counts copies of the fill, not characters: 6 - 2 = 4 copies, two on each side, so
    // a two-character fill gives ten characters in all.
    EXPECT_EQ(centerText("ab", "-=", 6), "-=-=ab-=-=");
}

TEST(TextHelpers, InPlaceFilters)
{
    // The filters shorten the text in the caller's buffer, so it has to be a writable array.
    char text[] = " a-1 2b3 ";
    keepDigitsAndMinus(text);
    EXPECT_STREQ(text, "-123");
    char blanks[] = " a b  c ";
    removeBlanks(blanks);
    EXPECT_STREQ(blanks, "abc");
    keepDigitsAndMinus(nullptr);
    removeBlanks(nullptr);
}

TEST(TextHelpers, EscapedMarkUpContentReadsBackAsTheText)
{
    struct Case
    {
        std::string text;
        std::string escaped;
    };
    // Text that already looks escaped is escaped once more, otherwise it would not read back
    // unchanged. The last row gives its length of 9 because its zero byte would otherwise end the
    // string after "nul".
    const Case cases[] = {
        {"", ""},
        {"plain text 1/2", "plain text 1/2"},
        {"a<b>c", "a&lt;b&gt;c"},
        {"&amp;", "&amp;amp;"},
        {"\"q\" 'a'", "&quot;q&quot; &apos;a&apos;"},
        {"</description><x>", "&lt;/description&gt;&lt;x&gt;"},
        {std::string("nul\0\r\n\x07\xC3\xA9", 9), std::string("nul\0\r\n\x07\xC3\xA9", 9)},
    };
    for (const Case& c : cases)
    {
        const std::string escaped = escapeMarkUpContent(c.text);
        EXPECT_EQ(escaped, c.escaped);
        std::string back;
        ASSERT_TRUE(testmarkup::readContent(escaped, back)) << escaped;
        EXPECT_EQ(back, c.text);
    }
}

TEST(TextHelpers, HasExtensionFromTheFirstDot)
{
    // The extension starts at the first dot, so this name has ".tar.gz" and a comparison with its
    // last part fails.
    EXPECT_FALSE(hasExtension("data.tar.gz", ".gz"));
    EXPECT_TRUE(hasExtension("data.tar.gz", ".tar.gz"));
    EXPECT_TRUE(hasExtension("tool.acf", ".acf"));
    EXPECT_FALSE(hasExtension("acf", ".acf"));
    EXPECT_FALSE(hasExtension("tool.acf", ".ACF"));
}

TEST(TextHelpers, SecondsToText)
{
    // \xB5 is a single byte, the Latin-1 micro sign, not UTF-8. A zero seconds part is dropped,
    // while the microseconds are written even when 0.
    EXPECT_EQ(secondsToText(3), "3s0\xB5s");
    EXPECT_EQ(secondsToText(0), "0\xB5s");
}

TEST(TextHelpers, Tokenize)
{
    // Runs of separators count as one and leading ones are skipped, so no empty token comes out.
    // Later calls pass null and go on from position.
    char text[] = ",,a,b,,c";
    char* position = nullptr;
    EXPECT_STREQ(tokenize(text, ",", &position), "a");
    EXPECT_STREQ(tokenize(nullptr, ",", &position), "b");
    EXPECT_STREQ(tokenize(nullptr, ",", &position), "c");
    EXPECT_EQ(tokenize(nullptr, ",", &position), nullptr);
    char* fresh = nullptr;
    EXPECT_EQ(tokenize(nullptr, ",", &fresh), nullptr);
}

TEST(TextHelpers, SplitText)
{
    struct Case
    {
        // Empty pieces survive only between separators: a leading or trailing one is dropped, so
        // "," gives no piece, yet an empty text gives one empty piece.
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {",a,,b", {"a", "", "b"}}, {"a,", {"a"}}, {"abc", {"abc"}}, {"", {""}}, {",", {}},
        {"a,b", {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitText(c.text, ','), c.pieces) << c.text;
}

TEST(TextHelpers, ParseUnsigned)
{
    struct Case
    {
        std::string text;
        bool ok;
        unsigned int value;
    } cases[] = {
        {"42", true, 42}, {" 7", true, 7}, {"12ab", true, 12},        {"-3", false, 0},
        {"x", false, 0},  {"", false, 0},  {"99999999999", false, 0}, {"2147483647", true, 2147483647u},
    };
    testing::internal::CaptureStdout();
    for (const Case& c : cases)
    {
        // The start value 5 differs from every expected value, which shows that a failed parse
        // overwrites the output with 0.
        unsigned int value = 5;
        EXPECT_EQ(parseUnsigned(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|parseUnsigned|Not an unsigned number: \"x\"\n"), std::string::npos) << out;
}

TEST(TextHelpers, ParseNumberList)
{
    struct Case
    {
        // A bad item is dropped without losing its neighbours. Numbers keep the order of first
        // appearance and repeats vanish: "6,5-6" gives 6, then 5.
        std::string text;
        std::vector<int> numbers;
    } cases[] = {
        {"1,3-5,3", {1, 3, 4, 5}}, {"5-3", {}},       {"2,x,4", {2, 4}},
        {"1-2-3,7", {7}},          {"-4,8", {8}},     {"", {}},
        {"0-2147483647", {}},      {"6,5-6", {6, 5}},
    };
    testing::internal::CaptureStdout();
    for (const Case& c : cases)
        EXPECT_EQ(parseNumberList(c.text), c.numbers) << c.text;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|parseNumberList|Range too wide: \"0-2147483647\"\n"), std::string::npos);
}

TEST(TextHelpers, ParseCommaListTracesEachToken)
{
    // The 9 must disappear, since the call replaces the list. Empty tokens are skipped, but "x" is
    // kept as 0.
    std::vector<int> list = {9};
    testing::internal::CaptureStdout();
    parseCommaList(",3,,x,-2,", list);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "atoi(sTemp)3\natoi(sTemp)0\natoi(sTemp)-2\n");
    EXPECT_EQ(list, (std::vector<int>{3, 0, -2}));
}

TEST(IntegerLists, GroupListToText)
{
    ToolGroupList groups = {{1, 2}, {3}};
    EXPECT_EQ(groupListToText(&groups), "(1,2,)(3,)");
    ToolGroupList empty;
    EXPECT_EQ(groupListToText(&empty), "");
    EXPECT_EQ(groupListToText(nullptr), "");
}

TEST(IntegerLists, SetsAndSubsets)
{
    // Repeats do not count, so a and b are the same set. An empty list equals itself but is not
    // accepted as a subset.
    IntegerList a = {1, 1, 2}, b = {1, 2, 2}, c = {1, 2, 3}, empty;
    EXPECT_TRUE(isSameSet(&a, &b));
    EXPECT_FALSE(isSameSet(&a, &c));
    EXPECT_TRUE(isSameSet(&empty, &empty));
    EXPECT_FALSE(isSameSet(nullptr, &empty));
    EXPECT_FALSE(isSubset(&empty, &c));
    EXPECT_TRUE(isSubset(&a, &c));
    EXPECT_FALSE(isSubset(&c, &a));
    EXPECT_FALSE(isSubset(&a, nullptr));
}

TEST(IntegerLists, GroupLists)
{
    ToolGroupList g1 = {{1, 2}, {3}};
    ToolGroupList g2 = {{3}, {2, 1}};
    ToolGroupList larger = {{3, 4}, {2, 1}};
    // Both groups of g1 fit into {1, 2, 3}, so one group may cover several; the other way round,
    // {5} finds no home.
    ToolGroupList wide = {{1, 2, 3}, {5}, {6}};
    ToolGroupList none;
    IntegerList a = {2};

    EXPECT_TRUE(isContainedInGroup(&g1, &a));
    EXPECT_FALSE(isContainedInGroup(&none, &a));
    EXPECT_TRUE(areGroupListsEquivalent(&g1, &g2));
    EXPECT_FALSE(areGroupListsEquivalent(&g1, &larger));
    EXPECT_FALSE(areGroupListsEquivalent(&g1, &wide));
    EXPECT_TRUE(areGroupListsEquivalent(&none, &none));
    EXPECT_TRUE(isGroupListCovered(&g1, &wide));
    EXPECT_FALSE(isGroupListCovered(&wide, &g1));
    EXPECT_FALSE(isGroupListCovered(&none, &wide));
    EXPECT_FALSE(isGroupListCovered(&g1, nullptr));
}
