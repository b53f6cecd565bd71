/*
 * Reads V57 and V56 result frames built by hand and compares the decoded Result with the values
 * written. Step records, a counted tight-code list and a custom block follow one another, so the
 * place of the later parts depends on the counts before them. tightening() computes those places,
 * and run() hands the frame over as it is, so it must be sealed after its last change. Further
 * tests cover refused envelopes, the dump of results without steps, loosening and batch frames,
 * and a Result that is read into again.
 */
#include "BTFrameResultV56.h"
#include "BTFrameResultV57.h"
#include "BatchActionResults.h"
#include "FrameTestTools.h"
#include "LooseningResult.h"
#include "LooseningResultBySpindle.h"
#include "QZXMLProcessInfos.h"
#include "Result.h"
#include "ResultFields.h"
#include "ResultFrameTestTools.h"
#include "SpindleParams.h"
#include "TightCode.h"
#include "TighteningResult.h"
#include "TighteningResultBySpindle.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace resultv57test
{
using resultframetest::Frame;

// A custom-protocol block of the given length with protocol type 1 and its CRC.
void putBlock(Frame& f, std::size_t at, unsigned length, unsigned protocol = 1)
{
    // The protocol word is written for short lengths too, so 20 bytes from the block's start must
    // exist even when the length is 0; at() throws otherwise.
    f.u16(at, length).u16(at + 18, protocol);
    // 22 is the smallest block that holds the protocol word, ending at 20, and the two CRC bytes.
    // Shorter ones get no CRC.
    if (length >= 22)
        f.u16(at + length - 2, resultframetest::kermit(f.bytes.data() + at, length - 2));
}

// A V57 (recordSize 86, first record 218) or V56 (82, 214) tightening: `records` step records written,
// `nbSteps` declared, `codes` tight-code entries "TC<k>" written behind them with the count `nbCodes`,
// then a block of `blockLength` bytes.
Frame tightening(unsigned recordSize, unsigned firstRecord, unsigned records, unsigned nbSteps,
                 unsigned codes, unsigned nbCodes, unsigned blockLength)
{
    // V57 with four records has its list at 218 + 4 x 86 = 562; with two codes the block is at 562
    // + 2 + 60 = 624.
    const unsigned list = firstRecord + recordSize * records;
    const unsigned block = list + 2 + 30 * codes;
    // Without a block two zero bytes remain as its length, and the last two bytes are the frame
    // CRC.
    Frame f(block + (blockLength ? blockLength : 2) + 2);
    f.guid(2, 0x100);
    resultframetest::putDate(f, 18);
    f.u32(26, 4711).u32(30, 0xA5A5).u16(34, 1);
    f.guid(36, 0x200).guid(52, 0x300).guid(68, 0x400);
    f.u16(84, 7).u16(86, 9).u8(88, 2).u8(89, 1).u16(90, 3).u16(92, 1).u16(94, 5).u16(96, 0x000A);
    // The calibration at 98 is 2.0. The divisor at 102 stays 0, and the torque checks show that
    // 2.0 is then used undivided.
    f.u32(98, 2 * 65536).accessory(recordSize == 86 ? 106 : 106).u16(128, nbSteps);
    f.u8(130, 4).u8(131, 1).u8(148, 1).u16(200, 17);
    for (unsigned i = 0; i < records; ++i)
    {
        const unsigned r = firstRecord + recordSize * i;
        f.u32(r + 1, 100 + i).u32(r + 5, 5).u8(r + 9, 3).u8(r + 10, 1).u8(r + 15, 1);
        f.u32(r + 29, 1000 * (i + 1)).u16(r + 33, 200 + i).u16(r + 35, 50).u16(r + 59, 300).u8(r + 61, 1);
        f.u16(r + 68, 6);
        const unsigned trends = recordSize == 86 ? 74 : 70;
        // The gyroscope angle takes 4 bytes at 70 and moves the trends to 74. V56 has its eleven
        // trends at 70 to 80 and leaves byte 81 over.
        if (recordSize == 86)
            f.u32(r + 70, 4096);
        // Trend k holds k + 1, so the value read names the byte it came from: the torque trend,
        // read as 10, is the tenth.
        for (unsigned k = 0; k < (recordSize == 86 ? 12u : 11u); ++k)
            f.u8(r + trends + k, k + 1);
    }
    // The count is kept apart from the entries written, which lets a test declare more than it
    // stores.
    f.u16(list, nbCodes);
    for (unsigned k = 1; k <= codes; ++k)
        f.text(list + 2 + 30 * (k - 1), "TC" + std::to_string(k));
    if (blockLength)
        putBlock(f, block, blockLength);
    return f.seal();
}

// Result, tool and both frames live for one test, so a second run() reads into what the first
// left. corrupted starts at -1 to tell an untouched flag from the 0 or 1 that extract() stores.
struct ResultFrameV57 : testing::Test
{
    ResultFrameV57() { resultframetest::makeTool(tool); }
    int run(BTFrameResult& frame, const Frame& f, unsigned spindle = 2)
    {
        return frame.extract(&result, frametest::binaryOf(f.bytes), &tool, 3, spindle, &corrupted);
    }
    ToolParameters tool;
    Result result;
    int corrupted = -1;
    BTFrameResultV57 v57;
    BTFrameResultV56 v56;
};

TEST_F(ResultFrameV57, TighteningOfFourStepsFillsTheModelAndFindsItsTightCodesAt562)
{
    Frame f = tightening(86, 218, 4, 4, 2, 2, 0);
    ASSERT_EQ(f.bytes[562 + 1], 2); // the list's count, behind the four step records
    ASSERT_EQ(run(v57, f), 0);
    EXPECT_EQ(corrupted, 0);
    EXPECT_EQ(result.getUiIdRes(), 4711u);
    EXPECT_EQ(result.getUiAdditionalId(), 0xA5A5u);
    EXPECT_EQ(result.getUiIdTightStation(), 3u);
    EXPECT_EQ(result.getItsUid()->getGuidPart1(), 0x100u);
    EXPECT_EQ(result.getItsUid_APRes()->getGuidPart4(), 0x203u);
    EXPECT_EQ(result.getTimeBegining().getSeconds(), result.getTimeEnd().getSeconds());
    EXPECT_NE(result.getTimeEnd().getSeconds(), 0);
    EXPECT_EQ(result.getUiIdAP(), 7u);
    EXPECT_EQ(result.getTenumBatchStatus(), 2);
    EXPECT_EQ(result.getTenumGeneralStatus(), 1);
    EXPECT_EQ(result.getUiBatchCount(), 3u);
    EXPECT_EQ(result.getUiBatchCountNOK(), 1u);
    EXPECT_EQ(result.getUiBatchSize(), 5u);
    ASSERT_NE(result.getItsUid_CrvRes(2), nullptr);
    EXPECT_EQ(result.getItsUid_CrvRes(2)->getGuidPart1(), 0x400u);
    // 0x000A is 1010 in binary: bit 0 for green is off, bit 1 for yellow on, bit 2 for red off and
    // bit 3 for the fourth LED on.
    LedState* leds = result.getItsLedState(2);
    ASSERT_NE(leds, nullptr);
    EXPECT_FALSE(leds->getBGreenLedState());
    EXPECT_TRUE(leds->getBYellowLedState());
    EXPECT_FALSE(leds->getBRedLedState());
    EXPECT_TRUE(leds->getBFourthLedState());

    TighteningResult* t = result.getTighteningResult();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getUiCycleId(), 9u);
    EXPECT_EQ(t->getItsUid_PsetPar()->getGuidPart1(), 0x300u);
    EXPECT_TRUE(t->getBIsCycleStartTorqueReached());
    ASSERT_EQ(t->getNbTighteningResultByStep(), 4);
    TighteningResultBySpindle* spindle = t->getItsTighteningResultBySpindle(2);
    ASSERT_NE(spindle, nullptr);
    EXPECT_EQ(spindle->getTReport(), 1);
    EXPECT_EQ(spindle->getTStopSource(), 4);
    EXPECT_EQ(spindle->getIPulseCount(), 17);
    TighteningStepResultBySpindle* last = t->getItsLastExecutedStepResultBySpindle(2);
    // The reference step is the last executed step object itself, not a copy: the pointers are
    // compared.
    EXPECT_EQ(spindle->getItsRefStepResult(), last);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getItsTighteningResultByStep()->getIIdStep(), 103);
    for (unsigned i = 0; i < 4; ++i)
    {
        TighteningResultByStep* step = t->getItsTighteningResultByStep()[i];
        EXPECT_EQ(step->getIIdStep(), static_cast<int>(100 + i));
        EXPECT_EQ(step->bExtracted, 1);
        const SpindleActionResult* a =
            step->getItsTighteningStepResultBySpindle()[0]->getItsSpindleActionResult();
        // The result's own calibration, 2.0, is passed to the torque conversions.
        EXPECT_FLOAT_EQ(a->getRTorque(), static_cast<float>(tool.getITMTorque(200 + i, 2.0)));
        EXPECT_FLOAT_EQ(a->getRAngle(), static_cast<float>(tool.getITMAngle(1000 * (i + 1))));
        EXPECT_FLOAT_EQ(a->getRCurrent(), static_cast<float>(tool.getITMCurrent(50)));
        EXPECT_FLOAT_EQ(a->getRMaxTorque(), static_cast<float>(tool.getITMTorque(300, 2.0)));
        EXPECT_FLOAT_EQ(a->getRGyroAngle(), static_cast<float>(tool.getITMAngle(4096)));
        EXPECT_TRUE(a->getBCycleLastStep());
        EXPECT_FALSE(a->getBCycleStartTorque());
        EXPECT_EQ(a->getIPulseCount(), 6);
        EXPECT_EQ(a->getTEnumResultType(), 1);
        EXPECT_EQ(a->getTEnumStepControl(), 0);
        EXPECT_EQ(a->getTEnumStepStrategy(), 0);
        EXPECT_EQ(a->getTEnumStopSource(), 3);
        EXPECT_EQ(a->getItsSpindleActionTrend()->getTEnum2ndPartAngle1Trend(), 1);
        EXPECT_EQ(a->getItsSpindleActionTrend()->getTEnumTorqueTrend(), 10);
        EXPECT_EQ(a->getItsSpindleActionTrend()->getTEnumGyroscopeAngleTrend(), 12);
    }
    ASSERT_EQ(result.getNbTightCode(), 2);
    EXPECT_EQ(result.getItsTightCode(2)->getSCode(), "TC2");
    // A block length of 0 means no block, which is not an error.
    EXPECT_EQ(result.getItsQZXMLProcessInfos(), nullptr);
}

TEST_F(ResultFrameV57, CustomBlockOfTwoStepsStartsAt392)
{
    // Lengths 22 and 600 both return 0, but 600 gives no process infos; 21 is below the minimum
    // and gives 8, protocol 2 gives 7, length 0 means no block, and a wrong block CRC gives 9.
    struct Case
    {
        unsigned length, protocol;
        int code;
        bool infos;
        bool badCrc;
    } cases[] = {{22, 1, 0, true, false}, {21, 1, 8, false, false}, {600, 1, 0, false, false},
                 {22, 2, 7, false, false}, {0, 1, 0, false, false},  {22, 1, 9, false, true}};
    for (const Case& c : cases)
    {
        Frame f = tightening(86, 218, 2, 2, 0, 0, 0);
        // The block starts at 218 + 2 x 86 + 2 = 392. The frame comes sealed for its old size, so
        // the resized one needs a new seal; at least 24 bytes are kept to leave room for the
        // protocol word of the short lengths.
        f.bytes.resize(392 + std::max(c.length, 24u) + 2, 0);
        putBlock(f, 392, c.length, c.protocol);
        // The bit is flipped between the two CRC steps: seal() then makes the frame CRC valid, so
        // code 9 has to come from the block.
        if (c.badCrc)
            f.bytes[392 + c.length - 1] ^= 1;
        f.seal();
        frametest::LogCapture log;
        EXPECT_EQ(run(v57, f), c.code) << c.length;
        EXPECT_EQ(result.getItsQZXMLProcessInfos() != nullptr, c.infos) << c.length;
        if (c.length == 21)
        {
            EXPECT_TRUE(log.has("ERROR", "BTFrameResultV57", "extractResultCustomProtocol",
                                "Incorrect data size (MIN) uiDataSize=21<22"));
        }
        if (c.badCrc)
        {
            EXPECT_NE(log.text().find("Incorrect CRC, uiCRC="), std::string::npos);
        }
    }
}

TEST_F(ResultFrameV57, LargestFramesAreAcceptedAndDecodedWhole)
{
    // 218 + 860 + 302 + 512 + 2 = 1894: ten records, a list of ten codes, a 512-byte block and the
    // CRC. V56 comes to 1850, with 4 bytes less in front and 40 less in the records.
    Frame f57 = tightening(86, 218, 10, 10, 10, 10, 512);
    ASSERT_EQ(f57.bytes.size(), 1894u);
    EXPECT_TRUE(v57.checkSize(1894));
    EXPECT_FALSE(v57.checkSize(1895));
    EXPECT_FALSE(v57.checkSize(0));
    ASSERT_EQ(run(v57, f57), 0);
    EXPECT_EQ(result.getTighteningResult()->getNbTighteningResultByStep(), 10);
    EXPECT_EQ(result.getNbTightCode(), 10);
    EXPECT_EQ(result.getItsTightCode(10)->getSCode(), "TC10");
    ASSERT_NE(result.getItsQZXMLProcessInfos(), nullptr);

    Frame f56 = tightening(82, 214, 10, 10, 10, 10, 512);
    ASSERT_EQ(f56.bytes.size(), 1850u);
    EXPECT_TRUE(v56.checkSize(1850));
    EXPECT_FALSE(v56.checkSize(1851));
    ASSERT_EQ(run(v56, f56), 0);
    EXPECT_EQ(result.getNbTightCode(), 10);
    EXPECT_NE(result.getItsQZXMLProcessInfos(), nullptr);
}

TEST_F(ResultFrameV57, CountsAboveTheBlockAreTakenAsTen)
{
    // Twelve steps declared, ten written: the list is looked for at 218 + 860 = 1078; a count of 25 reads
    // ten, and the custom block behind it is found at 1078 + 2 + 300.
    Frame f = tightening(86, 218, 10, 12, 10, 25, 22);
    ASSERT_EQ(run(v57, f), 0);
    // Twelve steps taken literally would put the list at 218 + 1032 = 1250, and 25 codes would
    // move the block 450 bytes on, so finding the infos proves both limits.
    EXPECT_NE(result.getItsQZXMLProcessInfos(), nullptr);
    TighteningResult* t = result.getTighteningResult();
    EXPECT_EQ(t->getNbTighteningResultByStep(), 10);
    EXPECT_EQ(t->getItsLastExecutedStepResultBySpindle(2)->getItsTighteningResultByStep()->getIIdStep(), 109);
    EXPECT_EQ(result.getNbTightCode(), 10);
}

TEST_F(ResultFrameV57, V56RecordsLackTheGyroscopeAndListThreeStepsAt460)
{
    Frame f = tightening(82, 214, 3, 3, 1, 1, 0);
    ASSERT_EQ(f.bytes[460 + 1], 1);
    f.u8(214 + 81, 0x55).seal(); // byte 81 of the first record is not read
    ASSERT_EQ(run(v56, f), 0);
    const SpindleActionResult* a = result.getTighteningResult()
                                       ->getItsTighteningResultByStep()[0]
                                       ->getItsTighteningStepResultBySpindle()[0]
                                       ->getItsSpindleActionResult();
    // A field missing from V56 keeps the value of a newly made object; the gyroscope trend keeps
    // -1.
    EXPECT_EQ(a->getRGyroAngle(), SpindleActionResult().getRGyroAngle());
    EXPECT_EQ(a->getItsSpindleActionTrend()->getTEnumPulseCount(), 11);
    EXPECT_EQ(a->getItsSpindleActionTrend()->getTEnumGyroscopeAngleTrend(), -1);
    EXPECT_EQ(result.getItsTightCode(1)->getSCode(), "TC1");
}

TEST_F(ResultFrameV57, EnvelopeErrorsLeaveTheResultUntouched)
{
    const Frame good = tightening(86, 218, 1, 1, 0, 0, 0);
    Frame swapped = good;
    // Changing the order of the two CRC bytes leaves size and content valid, so 9 is the answer of
    // the CRC check alone.
    std::swap(swapped.bytes[swapped.bytes.size() - 1], swapped.bytes[swapped.bytes.size() - 2]);
    Frame small = good;
    // The size field is changed without a new seal, so the CRC no longer fits either: getting 8
    // and not 9 shows that sizes are checked first.
    small.u16(0, 3);
    Frame longer = good;
    longer.u16(0, static_cast<unsigned>(good.bytes.size() + 1));
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int code;
        std::string message;
    } cases[] = {
        {"three bytes", {0, 3, 0}, 8, "Incorrect data size, aBuffer.getSize()=3"},
        {"size field 3", small.bytes, 8, "Incorrect data size, uiDataSize=3"},
        {"size field past the buffer", longer.bytes, 8,
         "Incorrect data size, aBuffer.getSize()=" + std::to_string(good.bytes.size()) +
             ", uiDataSize=" + std::to_string(good.bytes.size() + 1)},
        {"swapped CRC", swapped.bytes, 9, "Incorrect CRC="},
    };
    for (const Case& c : cases)
    {
        // The id 99 and the null action result show that a bad envelope is refused before the
        // result is reset.
        result.setUiIdRes(99);
        frametest::LogCapture log;
        EXPECT_EQ(v57.extract(&result, frametest::binaryOf(c.bytes), &tool, 3, 2, &corrupted), c.code)
            << c.name;
        EXPECT_EQ(result.getUiIdRes(), 99u) << c.name;
        EXPECT_EQ(result.getItsActionResult(), nullptr) << c.name;
        EXPECT_TRUE(log.has("ERROR", "BTFrameResultV57", "extract", c.message)) << c.name;
    }
    frametest::LogCapture log;
    EXPECT_EQ(v57.extract(nullptr, frametest::binaryOf(good.bytes), &tool, 3, 2, &corrupted), 7);
    EXPECT_EQ(v57.extract(&result, frametest::binaryOf(good.bytes), nullptr, 3, 2, &corrupted), 7);
    EXPECT_EQ(result.getUiIdRes(), 99u);
    EXPECT_TRUE(log.has("ERROR", "BTFrameResultV57", "extract", "pResult is NULL"));
}

TEST_F(ResultFrameV57, FourByteFrameHasResultTypeZero)
{
    // Four bytes are the smallest envelope, size field and CRC. The type at 34 lies behind the end
    // and reads as 0, so the refusal is 7 for the type and not 8 for the size.
    Frame f(4);
    f.seal();
    frametest::LogCapture log;
    EXPECT_EQ(run(v57, f), 7);
    EXPECT_TRUE(log.has("ERROR", "BTFrameResultV57", "extractResultBTData", "Incorrect result type: 0"));
}

TEST_F(ResultFrameV57, BytesBehindTheDeclaredFrameAreNotDecoded)
{
    // A frame declared 36 bytes long whose result type would lie behind it reads type 0.
    Frame f(36);
    f.u16(34, 1);
    std::vector<std::uint8_t> bytes(f.bytes.begin(), f.bytes.begin() + 30);
    Frame head(30);
    head.bytes = bytes;
    // seal() declares 30 bytes here. The six bytes added afterwards put a 1 at offset 35, where
    // the type of a longer frame has its low byte; reading 0 shows that the declared size limits
    // the decoding, not the buffer's.
    head.seal();
    head.bytes.insert(head.bytes.end(), {0, 0, 0, 0, 0, 1});
    frametest::LogCapture log;
    EXPECT_EQ(run(v57, head), 7);
    EXPECT_TRUE(log.has("ERROR", "BTFrameResultV57", "extractResultBTData", "Incorrect result type: 0"));
}

TEST_F(ResultFrameV57, UnknownStepTypeStopsAfterTheRecordsValues)
{
    Frame f = tightening(86, 218, 2, 2, 0, 0, 0);
    // Step type 13 and result type 7 sit in the first of two records. Both are logged, the angle
    // is still stored, and the second record is not read, which leaves one step in the list.
    f.u32(218 + 5, 13).u8(218 + 61, 7).seal();
    frametest::LogCapture log;
    EXPECT_EQ(run(v57, f), 7);
    TighteningResult* t = result.getTighteningResult();
    ASSERT_EQ(t->getNbTighteningResultByStep(), 1);
    const SpindleActionResult* a = t->getItsTighteningResultByStep()[0]
                                       ->getItsTighteningStepResultBySpindle()[0]
                                       ->getItsSpindleActionResult();
    EXPECT_FLOAT_EQ(a->getRAngle(), static_cast<float>(tool.getITMAngle(1000)));
    EXPECT_EQ(a->getTEnumResultType(), -1);
    EXPECT_TRUE(log.has("ERROR", "BTFrameResultV57", "extractTighteningBTStepResult", "stepType unknown=13"));
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameResultV57", "extractTighteningBTStepResult", "resultType unknown=7"));
}

TEST_F(ResultFrameV57, TighteningWithoutStepsIsDumpedOncePerUnit)
{
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const fs::path dir = fs::temp_directory_path() / ("ovik_result_dump_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Old dumps of two units: a new dump for unit 3 has to remove its own predecessor and leave
    // that of unit 4.
    std::ofstream(dir / "corrupted_result_7_TU3.log") << "old";
    std::ofstream(dir / "corrupted_result_7_TU4.log") << "other unit";
    const std::string before = BTFrameResultFamily::getDumpDirectory();
    // The dump directory is static and so shared by the frames; the former value is put back right
    // after the read.
    BTFrameResultFamily::setDumpDirectory(dir.string());
    Frame f = tightening(86, 218, 0, 0, 0, 0, 0);
    // A tightening without steps still returns 0; the corrupted flag set to 1 is what reports it.
    EXPECT_EQ(run(v57, f), 0);
    BTFrameResultFamily::setDumpDirectory(before);
    EXPECT_EQ(corrupted, 1);
    ASSERT_NE(result.getTighteningResult()->getItsTighteningResultBySpindle(2), nullptr);
    EXPECT_EQ(result.getTighteningResult()->getNbTighteningResultByStep(), 0);
    EXPECT_FALSE(fs::exists(dir / "corrupted_result_7_TU3.log"));
    EXPECT_TRUE(fs::exists(dir / "corrupted_result_7_TU4.log"));
    std::ifstream in(dir / "corrupted_result_0_TU3.log", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, frametest::binaryOf(f.bytes).toHexString());
    fs::remove_all(dir);
}

TEST_F(ResultFrameV57, LooseningReadsRunReverseAndItsListAt140)
{
    Frame f(140 + 2 + 30 + 2 + 2);
    // Batch status 0xFF is read as signed -1, and general status 2 has no match and is stored as
    // -2. Both are logged, yet the read returns 0.
    f.guid(2, 0x10).u16(34, 2).guid(36, 0x20).guid(68, 0x40).u16(84, 11).u16(86, 12).u8(88, 0xFF).u8(89, 2);
    f.u16(90, 1).u16(92, 2).u16(94, 3);
    // The divisor at 102 is 2.0 here, so the calibration passed on is 1.0 / 2.0 = 0.5. Torque
    // 0xFFFF is unsigned 65535, angle 0xFFFFF000 is signed -4096.
    f.u32(98, 65536).u32(102, 2 * 65536).accessory(106).u8(128, 5).u8(129, 1).u16(130, 0xFFFF);
    f.u32(132, 0xFFFFF000).u16(136, 40).u16(138, 5);
    f.u16(140, 1).text(142, "LOOSE");
    f.seal();
    frametest::LogCapture log;
    ASSERT_EQ(run(v57, f, 4), 0);
    EXPECT_EQ(result.getTenumBatchStatus(), -1);
    EXPECT_EQ(result.getTenumGeneralStatus(), -2);
    EXPECT_TRUE(log.has("ERROR", "BTFrameResultV57", "extractBatchStatus", "Incorrect batch status=-1"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameResultV57", "extractGeneralStatus", "Incorrect general status=2"));
    LooseningResult* l = result.getLooseningResult();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getUiCycleId(), 12u);
    EXPECT_TRUE(l->getBRunReverseDone());
    EXPECT_EQ(result.getUiIdAP(), 11u);
    ASSERT_NE(result.getItsUid_CrvRes(4), nullptr);
    EXPECT_EQ(result.getItsUid_CrvRes(4)->getGuidPart1(), 0x40u);
    const RunReverseReport* r = l->getItsLooseningResultBySpindle(4)->getItsRunReverseReport();
    // Calibration 1.0 divided by 2.0, unsigned torque.
    EXPECT_DOUBLE_EQ(r->getRTorque(), tool.getITMTorque(65535, 0.5));
    EXPECT_DOUBLE_EQ(r->getRAngle(), tool.getITMAngle(-4096));
    EXPECT_DOUBLE_EQ(r->getRCurrent(), tool.getITMCurrent(40));
    EXPECT_EQ(r->getIPulseCount(), 5);
    EXPECT_EQ(r->getTEnumStopSource(), 5);
    EXPECT_EQ(result.getItsTightCode(1)->getSCode(), "LOOSE");

    // A done byte of 0 clears both flags.
    f.u8(129, 0);
    f.seal();
    ASSERT_EQ(run(v57, f, 4), 0);
    // The second read replaces the loosening result, so the pointer has to be fetched again.
    l = result.getLooseningResult();
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->getBRunReverseDone());
    EXPECT_FALSE(l->getItsLooseningResultBySpindle(4)->getItsRunReverseReport()->getBRunReverseDone());
}

TEST_F(ResultFrameV57, BatchIncrementReadsThePsetFirst)
{
    Frame f(80 + 2 + 2);
    // The batch layout has the Pset identifier at 52, then AP id 68, cycle 70, batch status 72,
    // general status 73 and three words from 74. Batch status 4 and general status -1 are valid
    // here, as the log without "Incorrect" confirms.
    f.u16(34, 3).guid(36, 0x20).guid(52, 0x50).u16(68, 8).u16(70, 21).u8(72, 4).u8(73, 0xFF);
    f.u16(74, 6).u16(76, 0).u16(78, 10);
    f.seal();
    frametest::LogCapture log;
    ASSERT_EQ(run(v57, f), 0);
    BatchIncrementResult* b = result.getBatchIncrementResult();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getItsUid_PsetPar()->getGuidPart1(), 0x50u);
    EXPECT_EQ(b->getUiCycleId(), 21u);
    EXPECT_EQ(result.getTenumBatchStatus(), 4);
    EXPECT_EQ(result.getTenumGeneralStatus(), -1);
    EXPECT_EQ(result.getUiBatchSize(), 10u);
    EXPECT_EQ(log.text().find("Incorrect"), std::string::npos);
}

TEST_F(ResultFrameV57, SecondFrameReplacesTheFirst)
{
    Frame first = tightening(86, 218, 2, 2, 2, 2, 22);
    ASSERT_EQ(run(v57, first), 0);
    Frame second(80 + 2 + 2);
    // After this type 6 frame the tight codes, LEDs, curve ids and block of the first must be
    // gone. The result id at 26 is 0 here and replaces 4711.
    second.u16(34, 6).u16(68, 1);
    second.seal();
    ASSERT_EQ(run(v57, second), 0);
    EXPECT_EQ(result.getActionResultType(), 6);
    EXPECT_EQ(result.getNbTightCode(), 0);
    EXPECT_EQ(result.getItsLedState().size(), 0u);
    EXPECT_EQ(result.getItsUid_CrvRes().size(), 0u);
    EXPECT_EQ(result.getItsQZXMLProcessInfos(), nullptr);
    EXPECT_EQ(result.getUiIdRes(), 0u);
}

TEST_F(ResultFrameV57, ResultReadAfterALargerOneHoldsWhatAFreshReadGives)
{
    // The largest tightening, then each of these through the same result: it must hold field by field
    // what a new result, frame and tool hold once they read the last frame alone.
    Frame loosening(140 + 2 + 30 + 2 + 2);
    loosening.guid(2, 0x10).u16(34, 2).guid(36, 0x20).guid(68, 0x40).u16(84, 11).u16(86, 12).u8(89, 1);
    loosening.u32(98, 65536).u32(102, 2 * 65536).accessory(106).u8(128, 5).u8(129, 1).u16(130, 700);
    loosening.u16(140, 1).text(142, "LOOSE").seal();
    Frame increment(80 + 2 + 2);
    increment.u16(34, 3).guid(36, 0x20).guid(52, 0x50).u16(68, 8).u16(70, 21).u16(78, 10).seal();
    Frame unknownStep = tightening(86, 218, 3, 3, 0, 0, 0);
    unknownStep.u32(218 + 86 + 5, 13).seal();
    Frame otherValues = tightening(86, 218, 4, 4, 0, 0, 0);
    for (unsigned i = 0; i < 4; ++i)
        otherValues.u32(218 + 86 * i + 29, 77).u16(218 + 86 * i + 33, 9).u8(218 + 86 * i + 15, 0);
    otherValues.u8(131, 0).u8(148, 0).u16(200, 0).u32(26, 1).seal();
    struct Read
    {
        const Frame* frame;
        bool v56;
        unsigned spindle;
    };
    const Frame largest = tightening(86, 218, 10, 10, 10, 10, 512);
    const Frame fewer = tightening(86, 218, 3, 3, 1, 1, 0);
    const Frame v56Steps = tightening(82, 214, 2, 2, 0, 0, 22);
    const Frame noSteps = tightening(86, 218, 0, 0, 0, 0, 0);
    // Three steps and a tight code declared, one step written: the rest lies behind the frame.
    const Frame cutShort = tightening(86, 218, 1, 3, 0, 1, 0);
    struct Case
    {
        const char* name;
        std::vector<Read> reads; // after the largest
    } cases[] = {
        {"fewer steps and codes, no block, another spindle", {{&fewer, false, 1}}},
        {"the same size with other values", {{&otherValues, false, 2}}},
        {"V56 records, without the gyroscope", {{&v56Steps, true, 2}}},
        {"no step at all", {{&noSteps, false, 2}}},
        {"an unknown step type half-way", {{&unknownStep, false, 2}}},
        {"a loosening", {{&loosening, false, 4}}},
        {"a batch increment", {{&increment, false, 2}}},
        {"a loosening, then a tightening again", {{&loosening, false, 4}, {&fewer, false, 1}}},
        {"a frame cut short after a longer one", {{&fewer, false, 1}, {&cutShort, false, 1}}},
        {"the largest again", {{&largest, false, 2}}},
    };
    namespace fs = std::filesystem;
    const std::string before = BTFrameResultFamily::getDumpDirectory();
    // The stepless case asks for a dump; pointing it at a folder that this test does not create
    // keeps files out of the usual one.
    BTFrameResultFamily::setDumpDirectory((fs::temp_directory_path() / "ovik_no_such_dump_folder").string());
    frametest::LogCapture log;
    for (const Case& c : cases)
    {
        // The largest frame goes first in each case to fill ten steps, ten codes and the block, so
        // leftovers have a place to show.
        ASSERT_EQ(run(v57, largest), 0) << c.name;
        int code = 0;
        for (const Read& read : c.reads)
            code = run(read.v56 ? static_cast<BTFrameResult&>(v56) : v57, *read.frame, read.spindle);
        const Read& last = c.reads.back();
        // Frames and tool are new as well, since either could carry state from one read to the
        // next.
        Result fresh;
        ToolParameters freshTool;
        resultframetest::makeTool(freshTool);
        BTFrameResultV57 freshV57;
        BTFrameResultV56 freshV56;
        int freshCorrupted = -1;
        const int freshCode = (last.v56 ? static_cast<BTFrameResult&>(freshV56) : freshV57)
                                  .extract(&fresh, frametest::binaryOf(last.frame->bytes), &freshTool, 3,
                                           last.spindle, &freshCorrupted);
        EXPECT_EQ(code, freshCode) << c.name;
        EXPECT_EQ(corrupted, freshCorrupted) << c.name;
        // The field lists are compared first, since a failure then prints the difference itself
        // instead of a bare false.
        EXPECT_EQ(resultfields::firstDifference(resultfields::of(result), resultfields::of(fresh)), "")
            << c.name;
        EXPECT_TRUE(result == fresh) << c.name;
    }
    BTFrameResultFamily::setDumpDirectory(before);
}
} // namespace resultv57test
