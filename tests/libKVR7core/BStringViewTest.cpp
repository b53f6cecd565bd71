/*
 * Checks a view that refers to bytes without owning them: construction, access, comparison,
 * slicing, searching and trimming. Character access and searches give -1 when there is nothing to
 * return. Trimming and swapping change only the view, so the string or buffer beneath must stay
 * alive while the view is read.
 */
#include "BStringView.h"

#include <gtest/gtest.h>

#include <string>

using Brevandel::BStringView;

TEST(BStringView, ConstructionAndAccess)
{
    EXPECT_TRUE(BStringView().isEmpty());
    EXPECT_EQ(BStringView(nullptr, 5).getSize(), 0u);
    EXPECT_EQ(BStringView(static_cast<const char*>(nullptr)).getSize(), 0u);
    std::string s = "h\xE9llo";
    BStringView v(s);
    EXPECT_EQ(v.getSize(), 5u);
    // Bytes are returned unsigned: 0xE9 is 233, where a signed char would give -23. Unsigned
    // values cannot collide with the -1 for a position past the end.
    EXPECT_EQ(v.at(1), 233);
    EXPECT_EQ(v.at(5), -1);
    EXPECT_EQ(v.front(), 'h');
    EXPECT_EQ(v.back(), 'o');
    EXPECT_EQ(BStringView().front(), -1);
    EXPECT_EQ(BStringView().back(), -1);
    EXPECT_EQ(v[4], 'o');
    EXPECT_EQ(std::string(v.begin(), v.end()), s);
}

TEST(BStringView, CompareAndSubstr)
{
    BStringView hello("hello");
    EXPECT_EQ(hello.compare("hello"), 0);
    EXPECT_LT(hello.compare("help"), 0);
    EXPECT_GT(hello.compare("hell"), 0);
    EXPECT_LT(BStringView().compare("a"), 0);
    // After an equal prefix the result is the difference in size: 2 - 4 = -2.
    EXPECT_EQ(BStringView("ab").compare("abcd"), -2);
    // Sizes whose difference does not fit an int still compare with the right sign.
    static const char big = 'x';
    // Only one byte exists behind the huge size. The common length with the empty view is 0, so no
    // byte is read. Cast to int, 0xF0000000 would turn negative and flip the sign.
    EXPECT_GT(BStringView(&big, 0xF0000000u).compare(BStringView()), 0);
    EXPECT_LT(BStringView().compare(BStringView(&big, 0xF0000000u)), 0);

    // A count of -1 means up to the end, a count that is too large is cut (2, 10 gives "llo"), and
    // a position at or past the size gives an empty view.
    struct Case
    {
        uint32_t position;
        int64_t count;
        std::string expected;
    } cases[] = {{2, -1, "llo"}, {2, 2, "ll"}, {2, 10, "llo"}, {0, 0, ""}, {5, -1, ""}, {9, 1, ""}};
    for (const Case& c : cases)
    {
        BStringView sub = hello.substr(c.position, c.count);
        EXPECT_EQ(std::string(sub.begin(), sub.end()), c.expected) << c.position << " " << c.count;
    }
    EXPECT_NE(hello.substr(7).getData(), nullptr);

    char out[3];
    EXPECT_EQ(hello.copyTo(out, 3), 3u);
    EXPECT_EQ(std::string(out, 3), "hel");
    EXPECT_EQ(BStringView("ab").copyTo(out, 3), 2u);
}

TEST(BStringView, SearchAndTrim)
{
    BStringView v("abcabc");
    EXPECT_EQ(v.find('c'), 2);
    EXPECT_EQ(v.find('z'), -1);
    EXPECT_EQ(v.find("cab"), 2);
    EXPECT_EQ(v.find("abcd"), -1);
    EXPECT_EQ(v.find(""), 0);
    // A view without data does not even contain the empty text, while a view with characters finds
    // it at 0.
    EXPECT_EQ(BStringView().find(""), -1);
    EXPECT_TRUE(v.contains("bca"));
    EXPECT_FALSE(v.contains('x'));

    EXPECT_TRUE(v.startsWith('a'));
    EXPECT_TRUE(v.endsWith('c'));
    EXPECT_FALSE(BStringView().startsWith('a'));
    EXPECT_TRUE(v.startsWith("abc"));
    EXPECT_TRUE(v.endsWith("bc"));
    EXPECT_TRUE(v.endsWith(""));
    EXPECT_FALSE(v.startsWith("abcabcd"));
    EXPECT_FALSE(v.endsWith("ab"));

    EXPECT_EQ(v.removeFirst(), 5u);
    EXPECT_EQ(v.removeLast(), 4u);
    EXPECT_EQ(std::string(v.begin(), v.end()), "bcab");
    BStringView empty;
    EXPECT_EQ(empty.removeFirst(), 0u);
    EXPECT_EQ(empty.removeLast(), 0u);

    v.swap(empty);
    EXPECT_TRUE(v.isEmpty());
    EXPECT_EQ(empty.getSize(), 4u);
}
