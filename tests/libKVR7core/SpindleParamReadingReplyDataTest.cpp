#include "SpindleParamReadingReplyData.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
int extractFrom(SpindleParamReadingReplyData& r, std::string text, int length)
{
    return r.extract(text.c_str(), length);
}
} // namespace

TEST(SpindleParamReadingReplyData, NewReplyHasNoFormatAndNoPayload)
{
    SpindleParamReadingReplyData r;
    EXPECT_EQ(r.getIVersion(), -1);
    EXPECT_EQ(r.getSData(), "");
    EXPECT_TRUE(r.getABinarySerializedToolParameters().isEmpty());
    EXPECT_TRUE(r.isReadingReply());
}

TEST(SpindleParamReadingReplyData, TextFormIsIdSeparatorDataSeparator)
{
    SpindleParamReadingReplyData r;
    r.setIId(7);
    r.setSData("abc");
    EXPECT_EQ(r.toString(), std::string("7\x10"
                                        "abc\x10"));
}

TEST(SpindleParamReadingReplyData, ExtractsTheTextFormOnlyWhenItFillsTheLength)
{
    const std::string good = "7\x10"
                             "abc\x10";
    struct Case
    {
        std::string text;
        int length;
        int version;
        int expected;
    } cases[] = {
        {good, 6, 3, 0},
        {good, 5, 3, -1},
        {good + "x", 7, 3, -1},
        {"7\x10"
         "abc",
         5, 3, -1},
        {"7\x10"
         "abc\x10"
         "d\x10",
         8, 3, -1},
        {"", 0, 3, -1},
        {good, -1, 3, -1},
        {good, -1, 9, -1},
    };
    for (const Case& c : cases)
    {
        SpindleParamReadingReplyData r;
        r.setIVersion(c.version);
        EXPECT_EQ(extractFrom(r, c.text, c.length), c.expected) << c.length;
    }
    SpindleParamReadingReplyData r;
    ASSERT_EQ(extractFrom(r, good, 6), 0);
    EXPECT_EQ(r.getIId(), 7);
    EXPECT_EQ(r.getSData(), "abc");
}

TEST(SpindleParamReadingReplyData, SerializedFormNeedsTheSerializerFactory)
{
    SpindleParamReadingReplyData r;
    r.setIVersion(9);
    testing::internal::CaptureStdout();
    EXPECT_EQ(extractFrom(r, "xx", 2), -2);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "not possible to unserialize class SpindleParamReadingReplyData"),
              std::string::npos);
}

TEST(SpindleParamReadingReplyData, ResetEmptiesOnlyTheBinary)
{
    SpindleParamReadingReplyData r;
    r.setIId(4);
    r.setIVersion(9);
    r.setSData("t");
    RhpBinary b;
    b.append("zz");
    r.setABinarySerializedToolParameters(b);
    RecordingSerializer s;
    r.serializeAttributes(s);
    EXPECT_EQ(s.written,
              (std::vector<std::pair<int, std::string>>{{1, "aBinarySerializedToolParameters"}, {2, "iId"}}));

    r.resetAttributes();
    EXPECT_TRUE(r.getABinarySerializedToolParameters().isEmpty());
    EXPECT_EQ(r.getIId(), 4);
    EXPECT_EQ(r.getIVersion(), 9);
    EXPECT_EQ(r.getSData(), "t");

    r.unserializeAttributes(s);
    EXPECT_EQ(r.getABinarySerializedToolParameters(), b);
}
