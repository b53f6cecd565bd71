/*
 * Runs hand-built tightening, loosening and batch frames of versions between V32 and V47 through
 * BTFrameResult::extract() and checks where each version expects its fields. The offsets move from
 * version to version, so values are placed at computed offsets and then looked for in the Result.
 * The fixture seals a frame just before it is read, which leaves a test free to change bytes after
 * building it. Result and tool are shared by the runs inside one test.
 */
#include "BTFrameResultV32.h"
#include "BTFrameResultV33.h"
#include "BTFrameResultV34.h"
#include "BTFrameResultV41.h"
#include "BTFrameResultV42.h"
#include "BTFrameResultV43.h"
#include "BTFrameResultV45.h"
#include "BTFrameResultV47.h"
#include "BatchActionResults.h"
#include "FrameTestTools.h"
#include "LooseningResult.h"
#include "LooseningResultBySpindle.h"
#include "QZXMLProcessInfos.h"
#include "Result.h"
#include "ResultFrameTestTools.h"
#include "TightCode.h"
#include "TighteningResult.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"

#include <gtest/gtest.h>

namespace resultoldertest
{
using resultframetest::Frame;

// A tightening without divisor: result type at `type`, detail at `detail`, `records` step records of
// `recordSize` bytes from detail + `first`, each with its step id 100 + i and a valid step type.
Frame tightening(std::size_t size, unsigned type, unsigned detail, unsigned first, unsigned recordSize,
                 unsigned records, unsigned nbSteps)
{
    // The frame comes back unsealed and otherwise zero-filled: a tight-code count or block length
    // that the caller does not write reads as 0.
    Frame f(size);
    resultframetest::putDate(f, 18);
    f.u16(type, 1).u32(detail, 65536).accessory(detail + 4).u16(detail + 26, nbSteps);
    for (unsigned i = 0; i < records; ++i)
        f.u32(detail + first + recordSize * i + 1, 100 + i).u32(detail + first + recordSize * i + 5, 6);
    return f;
}

struct ResultFrameOlder : testing::Test
{
    ResultFrameOlder() { resultframetest::makeTool(tool); }
    int run(BTFrameResult& frame, Frame& f)
    {
        // Sealing has to be the last write, since the CRC covers the bytes before it. It also
        // changes the caller's frame.
        f.seal();
        return frame.extract(&result, frametest::binaryOf(f.bytes), &tool, 3, 2, &corrupted);
    }
    ToolParameters tool;
    Result result;
    int corrupted = -1;
};

TEST_F(ResultFrameOlder, SizeBoundsPerVersion)
{
    BTFrameResultV32 v32;
    BTFrameResultV33 v33;
    BTFrameResultV34 v34;
    BTFrameResultV41 v41;
    BTFrameResultV42 v42;
    BTFrameResultV43 v43;
    BTFrameResultV45 v45;
    BTFrameResultV47 v47;
    // The limits are sums of the largest parts. V43: records start at 98 + 112 = 210, ten of 82
    // bytes end at 1030, the list takes 2 + 300, the custom block 512 and the CRC 2, which makes
    // 1846. For V33, ten records of 78 bytes and the CRC give 214 + 108 + 780 + 2 = 1104.
    const std::pair<BTFrameResult*, unsigned> bounds[] = {{&v32, 1100}, {&v33, 1104}, {&v34, 1616},
                                                          {&v41, 1660}, {&v42, 1842}, {&v43, 1846},
                                                          {&v45, 1846}, {&v47, 1846}};
    for (const auto& b : bounds)
    {
        EXPECT_FALSE(b.first->checkSize(0)) << b.second;
        EXPECT_TRUE(b.first->checkSize(1)) << b.second;
        EXPECT_TRUE(b.first->checkSize(b.second)) << b.second;
        EXPECT_FALSE(b.first->checkSize(b.second + 1)) << b.second;
    }
}

TEST_F(ResultFrameOlder, V43ListsBehindThreeStepsAt456AndTheTenthRecordAt948)
{
    BTFrameResultV43 v43;
    Frame three = tightening(456 + 32 + 2 + 2, 34, 98, 112, 82, 3, 3);
    three.u16(456, 1).text(458, "AT456");
    ASSERT_EQ(run(v43, three), 0);
    EXPECT_EQ(result.getItsTightCode(1)->getSCode(), "AT456");

    // Twelve steps are declared but ten are read. The tenth record starts at 210 + 9 x 82 = 948,
    // and the list is looked for at 1030, behind ten records and not twelve.
    Frame twelve = tightening(1030 + 2 + 2 + 2, 34, 98, 112, 82, 10, 12);
    twelve.u32(948 + 1, 999).u16(1030, 0);
    ASSERT_EQ(run(v43, twelve), 0);
    TighteningResult* t = result.getTighteningResult();
    EXPECT_EQ(t->getNbTighteningResultByStep(), 10);
    EXPECT_EQ(t->getItsLastExecutedStepResultBySpindle(2)->getItsTighteningResultByStep()->getIIdStep(), 999);
    EXPECT_EQ(result.getNbTightCode(), 0);
}

TEST_F(ResultFrameOlder, LargestV43FrameIsDecodedWhole)
{
    BTFrameResultV43 v43;
    Frame f = tightening(1846, 34, 98, 112, 82, 10, 10);
    f.u16(1030, 10);
    // Texts of 30 characters fill their entries without a closing zero, so reading has to stop at
    // the entry's width.
    for (unsigned k = 0; k < 10; ++k)
        f.text(1032 + 30 * k, std::string(30, static_cast<char>('A' + k)));
    f.u16(1332, 512).u16(1332 + 18, 1);
    // The block's own CRC goes into its last two bytes after the length and protocol are set, and
    // before run() computes the frame CRC over it.
    f.u16(1332 + 510, resultframetest::kermit(f.bytes.data() + 1332, 510));
    ASSERT_EQ(run(v43, f), 0);
    EXPECT_EQ(result.getItsTightCode(10)->getSCode(), std::string(30, 'J'));
    EXPECT_NE(result.getItsQZXMLProcessInfos(), nullptr);
}

TEST_F(ResultFrameOlder, BatchSectionsAndStatusFourPerVersion)
{
    BTFrameResultV43 v43;
    BTFrameResultV45 v45;
    // V45 has a 16-byte identifier at 52 and a 2-byte cycle id at 70 that V43 lacks, so the status
    // moves from 54 to 72 and the list from 62 to 80, 18 bytes each.
    struct Case
    {
        BTFrameResult* frame;
        const char* name;
        unsigned idAP, status, list;
        int expectedStatus;
        bool pset;
    } cases[] = {{&v43, "V43", 52, 54, 62, -1, false}, {&v45, "V45", 68, 72, 80, 4, true}};
    for (const Case& c : cases)
    {
        // The write order matters for V43: its AP id, status and list start inside the 16 bytes of
        // the guid at 52, and the later writes must win. Status 4 is unknown to V43, which logs it
        // and stores -1 but still returns 0.
        Frame f(c.list + 32 + 2);
        f.u16(34, 3)
            .guid(52, 0x50)
            .u16(c.idAP, 33)
            .u16(70, 44)
            .u8(c.status, 4)
            .u16(c.list, 1)
            .text(c.list + 2, "B");
        frametest::LogCapture log;
        ASSERT_EQ(run(*c.frame, f), 0) << c.name;
        EXPECT_EQ(result.getUiIdAP(), 33u) << c.name;
        EXPECT_EQ(result.getTenumBatchStatus(), c.expectedStatus) << c.name;
        EXPECT_EQ(result.getItsTightCode(1)->getSCode(), "B") << c.name;
        EXPECT_EQ(result.getBatchIncrementResult()->getUiCycleId(), c.pset ? 44u : 0u) << c.name;
        EXPECT_EQ(result.getBatchIncrementResult()->getItsUid_PsetPar()->getGuidPart1(), c.pset ? 0x50u : 0u);
        EXPECT_EQ(log.has("ERROR", c.name == std::string("V43") ? "BTFrameResultV43" : "BTFrameResultV45",
                          "extractBatchStatus", "Incorrect batch status=4"),
                  c.expectedStatus == -1);
    }
}

TEST_F(ResultFrameOlder, LooseningSummariesPerVersion)
{
    BTFrameResultV43 v43;
    BTFrameResultV45 v45;
    BTFrameResultV47 v47;
    struct Case
    {
        BTFrameResult* frame;
        unsigned idAP, cycle;
        bool curve;
    } cases[] = {{&v43, 52, 54, false}, {&v45, 68, 70, false}, {&v47, 84, 86, true}};
    for (const Case& c : cases)
    {
        // Offset 68 holds the curve identifier in V47; for V45 the two ids are written over its
        // start. Behind 136 come an empty list, an empty block and the CRC.
        Frame f(136 + 2 + 2 + 2);
        f.u16(34, 2).guid(68, 0x68).u16(c.idAP, 55).u16(c.cycle, 66).accessory(102).u16(134, 5);
        ASSERT_EQ(run(*c.frame, f), 0) << c.idAP;
        EXPECT_EQ(result.getUiIdAP(), 55u) << c.idAP;
        EXPECT_EQ(result.getLooseningResult()->getUiCycleId(), 66u) << c.idAP;
        EXPECT_EQ(result.getItsUid_CrvRes(2) != nullptr, c.curve) << c.idAP;
        EXPECT_EQ(result.getLooseningResult()
                      ->getItsLooseningResultBySpindle(2)
                      ->getItsRunReverseReport()
                      ->getIPulseCount(),
                  5);
    }
}

TEST_F(ResultFrameOlder, V42ReadsItsResultTypeAt30)
{
    BTFrameResultV42 v42;
    // V42 has type and detail 4 bytes before V43, at 30 and 94, with the same record layout. The
    // first record starts at 94 + 112 = 206.
    Frame f = tightening(206 + 82 + 2 + 2 + 2, 30, 94, 112, 82, 1, 1);
    f.u16(80, 12);
    ASSERT_EQ(run(v42, f), 0);
    ASSERT_NE(result.getTighteningResult(), nullptr);
    EXPECT_EQ(result.getUiIdAP(), 12u);
    EXPECT_EQ(result.getTighteningResult()->getNbTighteningResultByStep(), 1);
}

TEST_F(ResultFrameOlder, V34FixedTightCodesKeepTheirPositions)
{
    BTFrameResultV34 v34;
    Frame f = tightening(322 + 78 + 2 + 2, 30, 214, 108, 78, 1, 1);
    // Codes have fixed 30-byte entries from 80 on. The one at 110 is empty, so three codes exist,
    // and the lookup by position still finds 3 and 4.
    f.text(80, "ONE").text(140, std::string(30, 'x')).text(170, "FOUR");
    ASSERT_EQ(run(v34, f), 0);
    EXPECT_EQ(result.getNbTightCode(), 3);
    EXPECT_EQ(result.getItsTightCode(2), nullptr);
    EXPECT_EQ(result.getItsTightCode(3)->getSCode(), std::string(30, 'x'));
    EXPECT_EQ(result.getItsTightCode(4)->getSCode(), "FOUR");
}

TEST_F(ResultFrameOlder, InPlaceCustomBlocksOfV34AndV41)
{
    BTFrameResultV34 v34;
    BTFrameResultV41 v41;
    struct Case
    {
        BTFrameResult* frame;
        unsigned first, recordSize, block, length;
        int code;
        unsigned steps;
    } cases[] = {{&v41, 112, 82, 572, 22, 0, 3},
                 {&v34, 108, 78, 556, 22, 0, 3},
                 {&v41, 112, 82, 572, 600, 8, 3},
                 // No step records: a block where the first record would be is not read.
                 {&v41, 112, 82, 326, 22, 0, 0},
                 {&v34, 108, 78, 322, 22, 0, 0}};
    for (const Case& c : cases)
    {
        // The block follows the records: 214 + 112 + 3 x 82 = 572 for V41, 214 + 108 + 3 x 78 =
        // 556 for V34. A length of 600 from 572 runs past the end of the 600-byte frame and gives
        // 8, without a log entry that names BTFrameResultV41.
        Frame f = tightening(std::max(c.block + 24 + 2, 600u), 30, 214, c.first, c.recordSize, c.steps, c.steps);
        f.u16(c.block, c.length).u16(c.block + 18, 1);
        if (c.length == 22)
            f.u16(c.block + 20, resultframetest::kermit(f.bytes.data() + c.block, 20));
        frametest::LogCapture log;
        EXPECT_EQ(run(*c.frame, f), c.code) << c.block;
        EXPECT_EQ(result.getItsQZXMLProcessInfos() != nullptr, c.code == 0 && c.steps > 0) << c.block;
        if (c.code == 8)
        {
            EXPECT_EQ(log.text().find("BTFrameResultV41"), std::string::npos);
        }
    }
}

TEST_F(ResultFrameOlder, V32AndV33ReadTheStepTorqueWithTheirSigns)
{
    BTFrameResultV32 v32;
    BTFrameResultV33 v33;
    struct Case
    {
        BTFrameResult* frame;
        unsigned type, detail;
        int raw;
    } cases[] = {{&v32, 26, 210, 32768}, {&v33, 30, 214, -32768}};
    for (const Case& c : cases)
    {
        Frame f = tightening(c.detail + 108 + 78 + 2, c.type, c.detail, 108, 78, 1, 1);
        // 0x8000 is the same raw torque for both versions: V32 reads it unsigned as 32768, V33
        // signed as -32768.
        f.u16(c.detail + 108 + 33, 0x8000);
        ASSERT_EQ(run(*c.frame, f), 0) << c.raw;
        const SpindleActionResult* a = result.getTighteningResult()
                                           ->getItsTighteningResultByStep()[0]
                                           ->getItsTighteningStepResultBySpindle()[0]
                                           ->getItsSpindleActionResult();
        // Calibration 1.0 of the frame, not the tool's own: passed on as is.
        EXPECT_FLOAT_EQ(a->getRTorque(), static_cast<float>(tool.getITMTorque(c.raw, 1.0))) << c.raw;

        Frame nokReset(c.type + 28 + 2);
        nokReset.u16(c.type, 8);
        frametest::LogCapture log;
        EXPECT_EQ(run(*c.frame, nokReset), 7);
        EXPECT_NE(log.text().find("Incorrect result type, tResultType=8"), std::string::npos);
    }
}
} // namespace resultoldertest
