/*
 * Feeds hand-written blocks to the result count frames and the live result frame, and checks the
 * bytes that the acknowledgement frames append. The count frames share one extract() through
 * BTFrameResultCount and are little-endian, while the live and acknowledgement blocks have the
 * high byte first. In the refusals tested here, 8 stands for a wrong size and 7 for content or
 * arguments that cannot be used.
 */
#include "BTFrameAckCurveV32.h"
#include "BTFrameAckGUIDV32.h"
#include "BTFrameAckResultV32.h"
#include "BTFrameLiveResultV42.h"
#include "BTFrameResultCountV32.h"
#include "BTFrameResultCountV33.h"
#include "BTFrameResultCountV46.h"
#include "FrameTestTools.h"
#include "Result.h"
#include "ResultFrameTestTools.h"
#include "TighteningResult.h"
#include "TighteningResultBySpindle.h"
#include "TighteningStepResultBySpindle.h"

#include <gtest/gtest.h>

namespace resultcounttest
{
using frametest::binaryOf;
using frametest::Bytes;

// Start values of 9 tell a field that extract() cleared to 0 from one it left alone.
struct Counts
{
    unsigned result = 9, ok = 9, nok = 9, total = 9;
    bool byType = false;
};

TEST(ResultCountFrames, ReadTheirLittleEndianBlocks)
{
    struct Case
    {
        const char* name;
        BTFrameResultCount* frame;
        Bytes block;
        int code;
        unsigned result, ok, nok, total;
        bool byType;
    };
    BTFrameResultCountV32 v32;
    BTFrameResultCountV33 v33;
    BTFrameResultCountV46 v46;
    // The 32-bit total comes as two little-endian words with the high word first: 01 00 02 00
    // gives 0x00010002 = 65538. V46 has two more bytes at offset 2, here FF FF, that reach none of
    // the outputs. On a wrong length the counts are zeroed, except that V46 leaves NOK at 9 and
    // still sets byType.
    const Case cases[] = {
        {"V32", &v32, {5, 0, 2, 1}, 0, 5, 258, 0, 0, false},
        {"V32 five bytes", &v32, {5, 0, 2, 1, 0}, 8, 0, 0, 0, 0, false},
        {"V33", &v33, {0x05, 0x00, 0x02, 0x00, 0x01, 0x00, 0x02, 0x00}, 0, 5, 2, 0, 65538, false},
        {"V33 short", &v33, {5, 0}, 8, 0, 0, 0, 0, false},
        {"V46", &v46, {7, 0, 0xFF, 0xFF, 3, 0, 4, 0, 1, 0, 1, 0}, 0, 7, 3, 4, 0x10001, true},
        {"V46 wrong length keeps NOK", &v46, {7, 0, 0, 0}, 8, 0, 0, 9, 0, true},
    };
    for (const Case& c : cases)
    {
        Counts n;
        frametest::LogCapture log;
        EXPECT_EQ(c.frame->extract(n.result, n.ok, n.nok, n.byType, n.total, binaryOf(c.block)), c.code)
            << c.name;
        EXPECT_EQ(n.result, c.result) << c.name;
        EXPECT_EQ(n.ok, c.ok) << c.name;
        EXPECT_EQ(n.nok, c.nok) << c.name;
        EXPECT_EQ(n.total, c.total) << c.name;
        EXPECT_EQ(n.byType, c.byType) << c.name;
    }
    for (BTFrameResultCount* frame :
         {static_cast<BTFrameResultCount*>(&v32), static_cast<BTFrameResultCount*>(&v46)})
    {
        Counts n;
        frametest::LogCapture log;
        frame->extract(n.result, n.ok, n.nok, n.byType, n.total, binaryOf({1, 2, 3}));
        EXPECT_TRUE(frame == &v46 ? log.has("ERROR", "BTFrameResultCountV46", "extract",
                                            "Data size (3) is not the expected one (12)")
                                  : log.has("ERROR", "BTFrameResultCountV32", "extract",
                                            "Data size is not the expected one: size=3"));
    }
}

Bytes liveBlock(unsigned type, unsigned status)
{
    // Bytes 0 to 3 stay zero. Trend 0xFF at offset 15 is read as signed -1, and 0x3039 is 12345.
    resultframetest::Frame f(26);
    resultframetest::putDate(f, 4);
    f.u8(12, type).u8(13, status).u8(14, 2).u8(15, 0xFF).u32(16, 0x3039).u32(20, 905).u16(24, 250);
    return f.bytes;
}

TEST(LiveResultFrame, TighteningOfTheLastCycle)
{
    BTFrameLiveResultV42 frame;
    Result result;
    // The third argument is null, so the scaling is fixed: 12345 / 1000 = 12.345, 905 / 10 = 90.5
    // and 250 / 100 = 2.5. Status 3 becomes -1.
    ASSERT_EQ(frame.extract(&result, binaryOf(liveBlock(2, 3)), nullptr, 4, 2), 0);
    EXPECT_EQ(result.getUiIdTightStation(), 4u);
    EXPECT_EQ(result.getTenumGeneralStatus(), -1);
    EXPECT_NE(result.getTimeEnd().getSeconds(), 0);
    TighteningResult* t = result.getTighteningResult();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->getBIsCycleStartTorqueReached());
    TighteningStepResultBySpindle* step = t->getItsLastExecutedStepResultBySpindle(2);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getTighteningReportStatus(), -1);
    const SpindleActionResult* a = step->getItsSpindleActionResult();
    EXPECT_FLOAT_EQ(a->getRTorque(), 12.345f);
    EXPECT_FLOAT_EQ(a->getRAngle(), 90.5f);
    EXPECT_FLOAT_EQ(a->getRCurrent(), 2.5f);
    EXPECT_EQ(a->getTEnumStopSource(), 21);
    EXPECT_EQ(a->getItsSpindleActionTrend()->getTEnumTorqueTrend(), 2);
    EXPECT_EQ(a->getItsSpindleActionTrend()->getTEnumAngleTrend(), -1);
    TighteningResultBySpindle* spindle = t->getItsTighteningResultBySpindle(2);
    ASSERT_NE(spindle, nullptr);
    EXPECT_EQ(spindle->getTStopSource(), 21);
    EXPECT_EQ(spindle->getTReport(), -1);
    EXPECT_EQ(spindle->getItsRefStepResult(), step);

    // Type 1 leaves no action result: the one from the first read is gone, and pointers taken from
    // it must not be used after this call.
    ASSERT_EQ(frame.extract(&result, binaryOf(liveBlock(1, 1)), nullptr, 4, 2), 0);
    EXPECT_EQ(result.getTenumGeneralStatus(), 1);
    EXPECT_EQ(result.getItsActionResult(), nullptr);
}

TEST(LiveResultFrame, RefusalsAndTheEraseRequest)
{
    BTFrameLiveResultV42 frame;
    Result result;
    result.setUiIdRes(77);
    frametest::LogCapture log;
    EXPECT_EQ(frame.extract(&result, binaryOf(Bytes(25, 0)), nullptr, 4, 2), 8);
    EXPECT_EQ(frame.extract(&result, binaryOf(liveBlock(0, 1)), nullptr, 4, 2), 7);
    EXPECT_EQ(frame.extract(nullptr, binaryOf(liveBlock(2, 1)), nullptr, 4, 2), 7);
    EXPECT_EQ(result.getUiIdRes(), 77u);
    // Size, type and null arguments are checked before the result is touched, so the id stays 77.
    // Status 5 is found later, when the result is already reset and has its station number.
    EXPECT_EQ(frame.extract(&result, binaryOf(liveBlock(2, 5)), nullptr, 4, 2), 7);
    EXPECT_EQ(result.getUiIdRes(), 0u);
    EXPECT_EQ(result.getUiIdTightStation(), 4u);
    EXPECT_TRUE(log.has("ERROR", "BTFrameLiveResultV42", "extract",
                        "Data size is not the expected one, aBuffer.getSize()=25"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameLiveResultV42", "extract",
                        "Error unableto extract, result type set to None"));
    EXPECT_TRUE(log.has("ERROR", "[TU:4]BTFrameLiveResultV42", "extract", "cannot convert general status:5"));

    RhpBinary out;
    // The leading byte shows that build() appends its 26 zero bytes and keeps what the buffer
    // held.
    out.append(reinterpret_cast<const unsigned char*>("x"), 1);
    EXPECT_TRUE(frame.build(out));
    Bytes expected(27, 0);
    expected[0] = 'x';
    EXPECT_EQ(frametest::bytesOf(out), expected);
}

TEST(AckFrames, AppendTheirBlocks)
{
    RhpBinary out;
    int n = 300;
    EXPECT_TRUE(BTFrameAckResultV32().build(out, &n));
    // 70000 = 0x11170 does not fit two bytes; the low 16 bits, 0x1170, are sent.
    n = 70000;
    EXPECT_TRUE(BTFrameAckCurveV32().build(out, &n));
    EXPECT_EQ(frametest::bytesOf(out), (Bytes{0x01, 0x2C, 0x11, 0x70}));
    UniqueIdentifier id;
    id.setGuidPart1(0x01020304);
    id.setGuidPart4(0xA0B0C0D0);
    RhpBinary guid;
    EXPECT_TRUE(BTFrameAckGUIDV32().build(guid, &id));
    EXPECT_EQ(frametest::bytesOf(guid), (Bytes{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0xB0, 0xC0, 0xD0}));
    frametest::LogCapture log;
    // A null identifier or number fails before anything is appended, so the buffer stays at 16
    // bytes.
    EXPECT_FALSE(BTFrameAckGUIDV32().build(guid, nullptr));
    EXPECT_FALSE(BTFrameAckResultV32().build(guid, nullptr));
    EXPECT_EQ(guid.getSize(), 16u);
}
} // namespace resultcounttest
