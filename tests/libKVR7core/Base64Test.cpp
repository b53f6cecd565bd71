/*
 * Checks base64 encoding and decoding, in string and block form, with and without padding.
 * Malformed text gives an empty block and a log line on stdout, which the tests capture and
 * compare.
 */
#include "Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
RhpBinary text(const std::string& s)
{
    RhpBinary b;
    b.append(s);
    return b;
}
} // namespace

TEST(Base64, Encode)
{
    // The bytes FB FF reach the last two signs of the alphabet: their bits split into 111110,
    // 111111 and 1111 filled up with 00, which is 62, 63 and 60, or "+/8".
    struct Case
    {
        std::string bytes;
        bool padding;
        std::string expected;
    } cases[] = {
        {"abc", true, "YWJj"}, {"ab", true, "YWI="}, {"ab", false, "YWI"},       {"a", true, "YQ=="},
        {"a", false, "YQ"},    {"", true, ""},       {"\xFB\xFF", true, "+/8="},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(base64EncodeToString(text(c.bytes), c.padding), c.expected) << c.bytes;
        EXPECT_EQ(base64Encode(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                               static_cast<unsigned int>(c.bytes.size()), c.padding),
                  text(c.expected));
    }
}

TEST(Base64, DecodePaddedUnpaddedAndAliases)
{
    // '-' and '.' are read like '+', and '_' and ',' like '/', so the last two rows give the same
    // bytes as "+/8=".
    struct Case
    {
        std::string encoded, bytes;
    } cases[] = {
        {"YWI", "ab"},   {"YWI=", "ab"}, {"YQ==", "a"},        {"YQ", "a"},
        {"YWJj", "abc"}, {"", ""},       {"-_8=", "\xFB\xFF"}, {".,8=", "\xFB\xFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base64Decode(c.encoded), text(c.bytes)) << c.encoded;

    RhpBinary all;
    // 256 is 85 * 3 + 1, so the round trip without padding covers each byte value and also a last
    // group of one byte.
    for (int i = 0; i < 256; ++i)
    {
        unsigned char b = static_cast<unsigned char>(i);
        all.append(&b, 1);
    }
    EXPECT_EQ(base64Decode(base64EncodeToString(all, false)), all);
}

TEST(Base64, MalformedInputGivesEmptyBlockAndLogs)
{
    testing::internal::CaptureStdout();
    // One character left over after groups of four carries 6 bits, too few for a byte, so "Y" and
    // "YWJjZ" are truncated. Padding inside the text, padding alone, and a space are refused as
    // well.
    for (const char* bad : {"Y", "YWJjZ", "YW*j", "Y=Jj", "====", "YW J"})
        EXPECT_TRUE(base64Decode(std::string(bad)).isEmpty()) << bad;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|base64Decode|Truncated base64 text (size=1)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("|base64Decode|Invalid character in base64 text (size=4)\n"), std::string::npos);
}

TEST(Base64, BlockFormTracesItsPadding)
{
    testing::internal::CaptureStdout();
    RhpBinary decoded = base64Decode(text("YQ=="));
    // pad1 and pad2 are 1 where padding was found, as in "YQ==", and 0 for the unpadded "YWI". The
    // whole output is compared, so any other line would fail.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "base size: 4 pad1: 1 pad2: 1\n");
    EXPECT_EQ(decoded, text("a"));
    testing::internal::CaptureStdout();
    base64Decode(text("YWI"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "base size: 3 pad1: 0 pad2: 0\n");
}
