/*
 * Checks how a reply record turns into bytes and back. The version decides the form: up to 8 it is
 * plain text, the identifier and the data each closed by 0x10, and above 8 it goes through a
 * serializer factory. The form itself does not tell which one it is, so a test sets the version
 * before it calls extract or toBinary. The cases pin the return codes, the limits of the text form
 * and the rule that a failed extract leaves the record as it was.
 */
#include "SpindleParamReadingReplyData.h"

#include "RecordingSerializer.h"
#include <climits>

#include <gtest/gtest.h>

#include <string>

namespace
{
// The length travels apart from the text, so a case can claim fewer bytes than the string holds,
// or a negative count.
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
    // The literal is split after \x10 because a hex escape takes in all hex digits that follow:
    // written in one piece, a, b and c would become part of the escape.
    EXPECT_EQ(r.toString(), std::string("7\x10"
                                        "abc\x10"));
}

TEST(SpindleParamReadingReplyData, ExtractsTheTextFormOnlyWhenItFillsTheLength)
{
    const std::string good = "7\x10"
                             "abc\x10";
    // The good text is 6 bytes long: 1 for the identifier, 3 for the data and 2 separators. A
    // length of 5 cuts off the closing separator, and 7 with an added x leaves a byte after it;
    // both give -1. Zero and negative lengths are refused as well, the negative one also under
    // version 9.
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
    // Version 9 picks the serialized form. With no factory registered the answer is -2, which a
    // caller can tell from the -1 of a malformed text, and the reason goes to standard output.
    EXPECT_EQ(extractFrom(r, "xx", 2), -2);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "not possible to unserialize class SpindleParamReadingReplyData"),
              std::string::npos);
}

TEST(SpindleParamReadingReplyData, NullBufferIsRefusedInEveryForm)
{
    // One version on each side of the limit of 8, so that both forms meet the null pointer; each
    // answers with its own failure code.
    for (int version : {3, 9})
    {
        SpindleParamReadingReplyData r;
        r.setIVersion(version);
        EXPECT_EQ(r.extract(nullptr, 6), version > 8 ? -2 : -1) << version;
    }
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
    // The serialized form carries the binary and the identifier. The version and sData are not
    // among its keys, so a reader gets neither of them back from it.
    EXPECT_EQ(s.written,
              (std::vector<std::pair<int, std::string>>{{1, "aBinarySerializedToolParameters"}, {2, "iId"}}));

    r.resetAttributes();
    EXPECT_TRUE(r.getABinarySerializedToolParameters().isEmpty());
    EXPECT_EQ(r.getIId(), 4);
    EXPECT_EQ(r.getIVersion(), 9);
    EXPECT_EQ(r.getSData(), "t");

    // The recorder still holds what was written before the reset, so reading from it must bring
    // the emptied binary back.
    r.unserializeAttributes(s);
    EXPECT_EQ(r.getABinarySerializedToolParameters(), b);
}

TEST(SpindleParamReadingReplyData, ExtractOnlyReadsTheBufferAndFailsWithoutChange)
{
    static const char kReadOnly[] = "12\x10"
                                    "payload\x10";
    // sizeof counts the closing zero of the literal too: 12 bytes, against the 11 that extract is
    // given. The comparison therefore also covers the byte just past the text.
    const std::string before(kReadOnly, sizeof kReadOnly);
    SpindleParamReadingReplyData r;
    r.setIVersion(3);
    ASSERT_EQ(r.extract(kReadOnly, 11), 0); // a read-only buffer is fine: nothing is written
    EXPECT_EQ(std::string(kReadOnly, sizeof kReadOnly), before);
    EXPECT_EQ(r.getIId(), 12);
    EXPECT_EQ(r.getSData(), "payload");

    // A third token fails and leaves the record as it was.
    const std::string three = "5\x10"
                              "a\x10"
                              "b\x10";
    EXPECT_EQ(r.extract(three.c_str(), static_cast<int>(three.size())), -1);
    EXPECT_EQ(r.getIId(), 12);
    EXPECT_EQ(r.getSData(), "payload");

    // An identifier beyond int is bounded, never undefined.
    const std::string huge = "99999999999999999999\x10"
                             "x\x10";
    // Twenty digits do not fit an int, yet the text is well formed, so extract succeeds and the
    // identifier stops at INT_MAX.
    ASSERT_EQ(r.extract(huge.c_str(), static_cast<int>(huge.size())), 0);
    EXPECT_EQ(r.getIId(), INT_MAX);
}

TEST(SpindleParamReadingReplyData, BinaryFormFollowsTheVersion)
{
    SpindleParamReadingReplyData r;
    r.setIId(7);
    r.setSData("abc");
    // 8 is the highest version that still uses the text form, and -1 is the version of a new
    // record, which falls under the text form as well.
    for (int version : {8, -1})
    {
        r.setIVersion(version);
        const RhpBinary binary = r.toBinary();
        ASSERT_EQ(binary.getSize(), 6u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(binary.getData()), 6), r.toString());
    }
    // The base class has no form of its own: it builds an empty binary and refuses to extract even
    // a text that starts like a valid one.
    KVR7FrameData base;
    EXPECT_EQ(base.toBinary().getSize(), 0u);
    EXPECT_EQ(base.extract("1\x10", 2), -1);

    r.setIVersion(9); // through the serializer factory, which this test program does not register
    testing::internal::CaptureStdout();
    // toBinary has no return code, so an empty result together with the logged error is how a
    // caller learns of the failure.
    EXPECT_TRUE(r.toBinary().isEmpty());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("not possible to serialize class"),
              std::string::npos);
}

TEST(SpindleParamReadingReplyData, SeparatorInsideTheTextForm)
{
    using namespace std::string_literals;
    struct Case
    {
        const char* what;
        // The s suffix keeps the full length of a literal that holds a zero byte; a plain C string
        // would end there, and size() would hide the rest from extract.
        std::string text;
        int expected;
        std::string data;
    } cases[] = {
        {"separator inside the data",
         "7\x10"s
         "a\x10"
         "b\x10"s,
         -1, ""},
        {"separator opening the data",
         "7\x10\x10"
         "ab\x10"s,
         -1, ""},
        {"separator closing the data",
         "7\x10"
         "ab\x10\x10"s,
         -1, ""},
        {"doubled separator: empty data", "7\x10\x10"s, 0, ""},
        {"separator opening the buffer: no identifier",
         "\x10"
         "ab\x10"s,
         0, "ab"},
        {"no separator", "7ab"s, -1, ""},
        {"no closing separator",
         "7\x10"
         "ab"s,
         -1, ""},
        {"truncated inside the data",
         "7\x10"
         "a"s,
         -1, ""},
        {"zero byte opening the data", "7\x10\0ab\x10"s, -1, ""},
        {"bytes after the closing separator",
         "7\x10"
         "ab\x10"
         "c"s,
         -1, ""},
    };
    for (const Case& c : cases)
    {
        SpindleParamReadingReplyData r;
        r.setIVersion(3);
        // A value set beforehand shows whether a refused text touched the record: on -1 it must
        // still read "before", on 0 the case's own data takes its place.
        r.setSData("before");
        EXPECT_EQ(r.extract(c.text.c_str(), static_cast<int>(c.text.size())), c.expected) << c.what;
        EXPECT_EQ(r.getSData(), c.expected == 0 ? c.data : "before") << c.what;
    }
}

TEST(SpindleParamReadingReplyData, WhatIsWrittenReadsBackOrIsNotWritten)
{
    using namespace std::string_literals;
    // 0x0f and 0x11 are the neighbours of the separator, and 0xff is negative where char is
    // signed. These bytes must pass as ordinary data, as must an empty payload and one of 3000
    // bytes.
    const std::string readable[] = {"", "abc", "<a b=\"1\">\n\t</a>", "\x0f\x11\x7f\xff"s,
                                    std::string(3000, 'x')};
    for (const std::string& data : readable)
    {
        SpindleParamReadingReplyData written;
        written.setIId(-42);
        written.setIVersion(8);
        written.setSData(data);
        const RhpBinary binary = written.toBinary();
        ASSERT_FALSE(binary.isEmpty()) << data;
        SpindleParamReadingReplyData read;
        // The text does not carry the version, so the reader has to be set to the same one as the
        // writer.
        read.setIVersion(8);
        ASSERT_EQ(
            read.extract(reinterpret_cast<const char*>(binary.getData()), static_cast<int>(binary.getSize())),
            0)
            << data;
        EXPECT_EQ(read.getIId(), -42);
        EXPECT_EQ(read.getSData(), data);
    }

    // The format has no escape: a payload holding the separator or a zero byte
    // is refused, with an error, rather than written in a form that fails to read.
    const std::string unreadable[] = {"a\x10"
                                      "b"s,
                                      "\x10"s, "ab\x10"s, "\0ab"s, "a\0b"s};
    // The payloads place the separator inside, alone and at the end, and the zero byte at the
    // start and inside, so a test of the first byte alone would not catch them.
    for (const std::string& data : unreadable)
    {
        SpindleParamReadingReplyData written;
        written.setIId(7);
        written.setIVersion(3);
        written.setSData(data);
        testing::internal::CaptureStdout();
        EXPECT_EQ(written.toString(), "");
        EXPECT_TRUE(written.toBinary().isEmpty());
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(
            log.find("sData holds a separator (0x10) or a zero byte: no text form of the record 7 is built"),
            std::string::npos)
            << log;
        EXPECT_EQ(written.getSData(), data); // the record itself keeps its payload
    }
}
