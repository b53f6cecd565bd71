#include "BTFrameBatchActionV36.h"
#include "BTFrameTightCodeV36.h"
#include "BTFrameTightCodeV42.h"
#include "FrameTestTools.h"
#include "TightCode.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace tightcodetest
{
Bytes tightCodeBlock(const std::string& text)
{
    Bytes b = {0x00, 0x01};
    b.insert(b.end(), text.begin(), text.end());
    b.resize(32, 0);
    return b;
}
} // namespace tightcodetest

using namespace tightcodetest;

TEST(TightCodeFrame, BuildsTheCodeTextAndReadsItBack)
{
    BTFrameTightCodeV42 frame;
    const std::string thirty(30, 'Z');
    TightCode code(3);
    code.setSCode(thirty);
    RhpBinary out;
    ASSERT_EQ(frame.build(out, &code), 0);
    EXPECT_EQ(bytesOf(out), tightCodeBlock(thirty));

    TightCode empty(0);
    RhpBinary emptyOut;
    ASSERT_EQ(frame.build(emptyOut, &empty), 0);
    EXPECT_EQ(bytesOf(emptyOut), tightCodeBlock(""));

    TightCode read(7);
    read.setSName("name");
    read.setSComment("comment");
    ASSERT_EQ(frame.extract(out, &read), 0);
    EXPECT_EQ(read.getSCode(), thirty);
    EXPECT_EQ(read.getUiTightCodeNbr(), 7u);
    EXPECT_EQ(read.getSName(), "name");
    EXPECT_EQ(read.getSComment(), "comment");
    ASSERT_EQ(frame.extract(emptyOut, &read), 0);
    EXPECT_EQ(read.getSCode(), "");

    Bytes cut = tightCodeBlock("ABCxyz");
    cut[5] = 0;
    ASSERT_EQ(frame.extract(binaryOf(cut), &read), 0);
    EXPECT_EQ(read.getSCode(), "ABC");
}

TEST(TightCodeFrame, NumbersAndSizesEachVersionRefuses)
{
    struct Case
    {
        unsigned int number;
        std::size_t length;
        int v36, v42;
    };
    const Case cases[] = {{4, 2, 0, 0},   {5, 2, 12, 0},  {10, 2, 12, 0}, {11, 2, 12, 12},
                          {0, 2, 12, 12}, {11, 31, 1, 1}, {1, 31, 1, 1}};
    BTFrameTightCodeV36 v36;
    BTFrameTightCodeV42 v42;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.number);
        TightCode code(c.number);
        code.setSCode(std::string(c.length, 'a'));
        RhpBinary out36, out42;
        EXPECT_EQ(v36.build(out36, &code), c.v36);
        EXPECT_EQ(v42.build(out42, &code), c.v42);
        EXPECT_EQ(out36.getSize(), c.v36 == 0 ? 32u : 0u);
        EXPECT_EQ(out42.getSize(), c.v42 == 0 ? 32u : 0u);
    }
    LogCapture log;
    TightCode longCode(1);
    longCode.setSCode(std::string(31, 'a'));
    TightCode zero(0);
    zero.setSCode("ab");
    RhpBinary out;
    v36.build(out, &longCode);
    v36.build(out, &zero);
    EXPECT_TRUE(log.has("ERROR", "BTFrameTightCodeV36", "build", "Incorrect Tight Code size ! size =31"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameTightCodeV36", "build", "Tight Code 0 not handled in this API"));
}

TEST(TightCodeFrame, ExtractRefusesOtherSizesAndSkipsAnAbsentCode)
{
    BTFrameTightCodeV36 frame;
    TightCode code(1);
    code.setSCode("kept");
    Bytes absent = tightCodeBlock("other");
    absent[1] = 0x02;
    EXPECT_EQ(frame.extract(binaryOf(absent), &code), 0);
    EXPECT_EQ(code.getSCode(), "kept");
    LogCapture log;
    EXPECT_EQ(frame.extract(binaryOf(Bytes(31, 0)), &code), 8);
    EXPECT_EQ(frame.extract(binaryOf(Bytes(33, 0)), &code), 8);
    EXPECT_EQ(frame.extract(binaryOf(tightCodeBlock("x")), nullptr), 7);
    EXPECT_EQ(code.getSCode(), "kept");
    EXPECT_TRUE(log.has("ERROR", "BTFrameTightCodeV36", "extract", "Incorrect data size ! BufferSize=31"));
}

TEST(BatchActionFrame, LowSixteenBitsLittleEndian)
{
    BTFrameBatchActionV36 frame;
    RhpBinary out;
    EXPECT_TRUE(frame.build(out, 258, 7));
    EXPECT_EQ(bytesOf(out), (Bytes{0x02, 0x01, 0x07, 0x00}));
    RhpBinary wide;
    EXPECT_TRUE(frame.build(wide, 65537, -1));
    EXPECT_EQ(bytesOf(wide), (Bytes{0x01, 0x00, 0xFF, 0xFF}));
}
