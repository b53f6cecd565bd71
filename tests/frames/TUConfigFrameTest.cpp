#include "BTBuzzerConfig.h"
#include "BTFrameFields.h"
#include "BTFrameTUConfigV48.h"
#include "BTFrameTUConfigV57.h"
#include "BTFrameTUConfigV58.h"
#include "BTFrameTUConfigV59.h"
#include "IControllerCharacteristics.h"
#include "FrameTestTools.h"
#include "ScannerConfig.h"
#include "TUConfig.h"
#include "TUConfigBT.h"
#include "ToolConfig.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace tuconfigframetest
{
const std::uint32_t kTuId = 4;

// A battery unit with its own tool configuration, every field its own value.
// No controller is registered, as in the program: the effective curve stacks
// are the configured ones.
class TUConfigFrame : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(IControllerCharacteristics::GetInstance(), nullptr); }

    TUConfigFrame()
    {
        unit.setTTypeTU(2);
        unit.setUiTUId(kTuId);
        bt = unit.newItsTUConfigBT();
        tool = unit.newItsToolConfig();
        tool->setUiToolId(kTuId);

        unit.setBAbortRunningAPWhenAnotherAPRequested(true);
        unit.setBExecuteIdentifierAction(false);
        unit.setBStoreIdentifierInResult(true);
        unit.setBStoreNonTighteningResults(true);
        unit.setTLockOnReject(2);
        unit.setTPSetSelectionSource(-1);
        unit.setTRunningMode(3);
        unit.setTRunReverseMode(1);
        unit.setBCurveEnabled(true);
        unit.setUiCurveOkStack(10);
        unit.setUiCurveNokStack(5);
        unit.setUiMaxCurveSamplePoint(0x1234);
        unit.setBWaitAckResult(true);

        bt->setBSoundEnabled(true);
        BTBuzzerConfig* first = bt->newItsBTBuzzerConfig(1);
        first->setBIsEntryEnabled(true);
        first->setUiBuzzerBeepCount(3);
        first->setTBuzzerBeepType(2);
        first->setTBuzzerBeepFreq(1);
        delete bt->removeItsBTBuzzerConfig(2);
        BTBuzzerConfig* third = bt->newItsBTBuzzerConfig(3);
        third->setBIsEntryEnabled(false);
        third->setUiBuzzerBeepCount(5);
        third->setTBuzzerBeepType(5);
        third->setTBuzzerBeepFreq(5);
        bt->setBTighteningOfflineProhibited(true);
        bt->setTTorqueUnit(4);
        bt->setTToolNetworkSenderPower(-2);
        bt->setTWorkingMode(1);
        bt->setUiDisplayMode(0x0102);
        bt->setBDisplayModuleEnable(true);
        bt->setIToolPowerSavingMode(1);
        bt->setIToolPowerOffTime(-1);
        bt->setIToolDisplayStandbyTime(30);
        bt->setBBlockIfResultFifoFull(true);
        bt->setBBlockIfCurveFifoFull(false);
        bt->setTSpeedUnit(2);
        bt->setTLanguage(7);
        bt->setBAutoAdaptivePSet(true);
        bt->setTBatteryAllowedMode(3);
        bt->setBPulsePrevailingControlModeAllowed(true);

        tool->setTTriggerConfig(5);
        tool->setUiTriggerSafetyTimeMs(1500);
        ScannerConfig* scanner = tool->newItsScannerConfig();
        scanner->setUiMaxScanTime(30);
        scanner->setBStartWithScanButton(true);
        scanner->setBStartWithHandleTrigger(true);
        scanner->setBStartWithMiddleCourseTrigger(true);
    }

    // The unit's V59 block, worked out by hand from the layout.
    static Bytes blockV59()
    {
        return {1,    0,    1,    1, // flags
                2,    0xFF, 3,    1, // lock on reject, selection source -1, running mode, run reverse
                15,   15,            // OK 10 + NOK 5 on both sides
                1,                   // sound
                3,    2,    1,       // buzzer 1
                0,    1,    0,       // buzzer 2 absent
                0,    0,    1,       // buzzer 3 disabled
                1,    4,    0xFE, 1, // offline prohibited, torque unit, sender power -2, working mode
                0x01, 0x02,          // display mode
                1,                   // display module
                1,    0xFF, 0x1E,    // power saving, power off -1, standby 30
                1,    0,    2,    7, // fifo full blocks, speed unit, language
                1,    3,    5,       // auto adaptive, battery mode, trigger
                0x05, 0xDC,          // 1500 ms
                0x2C,                // scan time 30 x 10 = 300, low 8 bits
                0x25,                // scan button, handle and middle-course triggers
                0x12, 0x34,          // curve sample points
                1,                   // pulse prevailing allowed
                1,    0};            // wait for the acknowledge, reserved
    }
    static Bytes blockV58()
    {
        const Bytes b = blockV59();
        return Bytes(b.begin(), b.begin() + 44);
    }
    // V57: no display-module byte, a reserved byte last.
    static Bytes blockV57()
    {
        const Bytes b = blockV58();
        Bytes v(b.begin(), b.begin() + 26);
        v.insert(v.end(), b.begin() + 27, b.end());
        v.push_back(0);
        return v;
    }
    static Bytes blockV48()
    {
        const Bytes b = blockV57();
        return Bytes(b.begin(), b.begin() + 42);
    }

    TUConfig unit;
    TUConfigBT* bt = nullptr;
    ToolConfig* tool = nullptr;
    BTFrameTUConfigV48 v48;
    BTFrameTUConfigV57 v57;
    BTFrameTUConfigV58 v58;
    BTFrameTUConfigV59 v59;
};

struct Version
{
    const char* name;
    BTFrameTUConfig* frame;
    Bytes block;
};
} // namespace tuconfigframetest

using namespace tuconfigframetest;

TEST_F(TUConfigFrame, BuildsEachVersionsBlock)
{
    ASSERT_EQ(blockV59().size(), 46u);
    ASSERT_EQ(blockV57().size(), 44u);
    Version versions[] = {{"V48", &v48, blockV48()},
                          {"V57", &v57, blockV57()},
                          {"V58", &v58, blockV58()},
                          {"V59", &v59, blockV59()}};
    for (const Version& v : versions)
    {
        RhpBinary out;
        ASSERT_EQ(v.frame->build(out, &unit), 1) << v.name;
        EXPECT_EQ(bytesOf(out), v.block) << v.name;
    }
}

TEST_F(TUConfigFrame, ExtractsEachVersionsBlockIntoANewUnit)
{
    Version versions[] = {{"V48", &v48, blockV48()},
                          {"V57", &v57, blockV57()},
                          {"V58", &v58, blockV58()},
                          {"V59", &v59, blockV59()}};
    for (const Version& v : versions)
    {
        TUConfig read;
        read.setUiTUId(kTuId);
        ASSERT_EQ(v.frame->extract(binaryOf(v.block), &read), 0) << v.name;
        EXPECT_EQ(read.getTTypeTU(), 2) << v.name;
        TUConfigBT* rbt = read.getItsTUConfigBT();
        ToolConfig* rtool = read.findToolConfig(kTuId);
        ASSERT_TRUE(rbt && rtool) << v.name;
        EXPECT_EQ(rtool->getTTypeTool(), 2);
        EXPECT_TRUE(read.getBAbortRunningAPWhenAnotherAPRequested());
        EXPECT_FALSE(read.getBExecuteIdentifierAction());
        EXPECT_EQ(read.getTPSetSelectionSource(), -1);
        EXPECT_EQ(read.getTRunningMode(), 3);
        EXPECT_EQ(read.getEffectiveCurveOkStack(), 15u);
        EXPECT_EQ(read.getEffectiveCurveNokStack(), 15u);
        EXPECT_TRUE(read.getBCurveEnabled());
        const BTBuzzerConfig* b1 = rbt->getItsBTBuzzerConfig(1);
        const BTBuzzerConfig* b2 = rbt->getItsBTBuzzerConfig(2);
        const BTBuzzerConfig* b3 = rbt->getItsBTBuzzerConfig(3);
        ASSERT_TRUE(b1 && b2 && b3);
        EXPECT_TRUE(b1->getBIsEntryEnabled());
        EXPECT_EQ(b1->getUiBuzzerBeepCount(), 3u);
        EXPECT_EQ(b1->getTBuzzerBeepType(), 2);
        EXPECT_EQ(b1->getTBuzzerBeepFreq(), 1);
        EXPECT_FALSE(b2->getBIsEntryEnabled()); // a count of 0 disables
        EXPECT_EQ(b2->getTBuzzerBeepType(), 1);
        EXPECT_FALSE(b3->getBIsEntryEnabled());
        EXPECT_EQ(b3->getTBuzzerBeepFreq(), 1);
        EXPECT_EQ(rbt->getTToolNetworkSenderPower(), -2);
        EXPECT_EQ(rbt->getUiDisplayMode(), 258u);
        EXPECT_EQ(rbt->getIToolPowerOffTime(), -1);
        EXPECT_EQ(rbt->getIToolDisplayStandbyTime(), 30);
        EXPECT_EQ(rbt->getTLanguage(), 7);
        EXPECT_EQ(rbt->getTBatteryAllowedMode(), 3);
        EXPECT_EQ(rtool->getTTriggerConfig(), 5);
        EXPECT_EQ(rtool->getUiTriggerSafetyTimeMs(), 1500u);
        ASSERT_NE(rtool->getItsScannerConfig(), nullptr);
        EXPECT_EQ(rtool->getItsScannerConfig()->getUiMaxScanTime(), 4u); // 44 / 10
        EXPECT_TRUE(rtool->getItsScannerConfig()->getBStartWithMiddleCourseTrigger());
        EXPECT_FALSE(rtool->getItsScannerConfig()->getBStartWithFrontTrigger());
        EXPECT_EQ(read.getUiMaxCurveSamplePoint(), 0x1234u);
        const bool hasDisplayModule = v.block.size() != 42 && v.frame != &v57;
        EXPECT_EQ(rbt->getBDisplayModuleEnable(), hasDisplayModule) << v.name;
        EXPECT_EQ(read.getBWaitAckResult(), v.frame == &v59) << v.name;

        // Built again from what was read: the same bytes, once the scan time that
        // the extract cuts to whole seconds is put back, but for the curve stacks:
        // each side read as 15 goes out as the total of both.
        rtool->getItsScannerConfig()->setUiMaxScanTime(30);
        RhpBinary again;
        ASSERT_EQ(v.frame->build(again, &read), 1);
        Bytes expected = v.block;
        expected[8] = expected[9] = 30;
        EXPECT_EQ(bytesOf(again), expected) << v.name;
    }
}

TEST_F(TUConfigFrame, ExtractLeavesThePulsePrevailingFlagAndTheFunctionTrigger)
{
    TUConfig read;
    read.setTTypeTU(2);
    read.setUiTUId(kTuId);
    read.newItsTUConfigBT()->setBPulsePrevailingControlModeAllowed(false);
    ToolConfig* rtool = read.newItsToolConfig();
    rtool->setUiToolId(kTuId);
    rtool->newItsScannerConfig()->setBStartWithFunctionTrigger(false);
    Bytes block = blockV59();
    block[40] = 0x3F; // every start trigger
    ASSERT_EQ(v59.extract(binaryOf(block), &read), 0);
    EXPECT_FALSE(read.getItsTUConfigBT()->getBPulsePrevailingControlModeAllowed());
    const ScannerConfig* scanner = rtool->getItsScannerConfig();
    EXPECT_TRUE(scanner->getBStartWithScanButton());
    EXPECT_TRUE(scanner->getBStartWithScanInputEvent());
    EXPECT_TRUE(scanner->getBStartWithHandleTrigger());
    EXPECT_TRUE(scanner->getBStartWithFrontTrigger());
    EXPECT_TRUE(scanner->getBStartWithMiddleCourseTrigger());
    EXPECT_FALSE(scanner->getBStartWithFunctionTrigger());
    EXPECT_EQ(read.getEffectiveCurveOkStack(), 15u);

    // One bit at a time: each flag reads its own bit, and bit 4 reads into none.
    struct Bit
    {
        std::uint8_t byte;
        bool scanButton, scanInput, handle, front, middle;
    } bits[] = {{0x01, true, false, false, false, false},  {0x02, false, true, false, false, false},
                {0x04, false, false, true, false, false},  {0x08, false, false, false, true, false},
                {0x10, false, false, false, false, false}, {0x20, false, false, false, false, true}};
    for (const Bit& b : bits)
    {
        block[40] = b.byte;
        ASSERT_EQ(v59.extract(binaryOf(block), &read), 0);
        EXPECT_EQ(scanner->getBStartWithScanButton(), b.scanButton) << int(b.byte);
        EXPECT_EQ(scanner->getBStartWithScanInputEvent(), b.scanInput) << int(b.byte);
        EXPECT_EQ(scanner->getBStartWithHandleTrigger(), b.handle) << int(b.byte);
        EXPECT_EQ(scanner->getBStartWithFrontTrigger(), b.front) << int(b.byte);
        EXPECT_EQ(scanner->getBStartWithMiddleCourseTrigger(), b.middle) << int(b.byte);
        EXPECT_FALSE(scanner->getBStartWithFunctionTrigger()) << int(b.byte);
    }
}

TEST_F(TUConfigFrame, CurveStacksBuzzerDefaultsAndADefaultScanner)
{
    struct Case
    {
        bool enabled;
        std::uint32_t ok, nok;
        std::uint8_t byte8, byte9;
    } cases[] = {{true, 10, 0, 10, 0},
                 {true, 10, 5, 15, 15},
                 {true, 200, 100, 44, 44},
                 {false, 10, 5, 0, 0},
                 {true, 0, 0, 0, 0}};
    for (const Case& c : cases)
    {
        unit.setBCurveEnabled(c.enabled);
        unit.setUiCurveOkStack(c.ok);
        unit.setUiCurveNokStack(c.nok);
        RhpBinary out;
        ASSERT_EQ(v59.build(out, &unit), 1);
        EXPECT_EQ(out.getData()[8], c.byte8) << c.ok << "/" << c.nok;
        EXPECT_EQ(out.getData()[9], c.byte9) << c.ok << "/" << c.nok;
    }
    // Every entry absent: the defaults of each type.
    bt->clearItsBTBuzzerConfig();
    tool->deleteItsScannerConfig();
    RhpBinary out;
    ASSERT_EQ(v58.build(out, &unit), 1);
    const Bytes b = bytesOf(out);
    EXPECT_EQ(Bytes(b.begin() + 11, b.begin() + 20), (Bytes{0, 0, 1, 0, 1, 0, 0, 0, 1}));
    ASSERT_NE(tool->getItsScannerConfig(), nullptr); // attached by the build
    EXPECT_EQ(b[39], 30);                            // the default 3 s
    EXPECT_EQ(b[40], 1);                             // scan button only
}

TEST_F(TUConfigFrame, BuildRefusesAUnitThatIsNotABatteryUnit)
{
    TUConfig cabled;
    cabled.setTTypeTU(1);
    cabled.newItsTUConfigCabledTool();
    TUConfig noTool;
    noTool.setTTypeTU(2);
    noTool.setUiTUId(kTuId);
    noTool.newItsTUConfigBT();
    noTool.newItsToolConfig()->setUiToolId(kTuId + 1);
    struct Case
    {
        const char* source;
        BTFrameTUConfig* frame;
    } frames[] = {{"BTFrameTUConfigV48", &v48},
                  {"BTFrameTUConfigV57", &v57},
                  {"BTFrameTUConfigV58", &v58},
                  {"BTFrameTUConfigV59", &v59}};
    for (const Case& f : frames)
    {
        RhpBinary out;
        LogCapture log;
        EXPECT_EQ(f.frame->build(out, &cabled), 0);
        EXPECT_EQ(f.frame->build(out, &noTool), 0);
        EXPECT_EQ(out.getSize(), 0u);
        EXPECT_TRUE(log.has("ERROR", f.source, "build", "aTUConfig is not a BT TU Config")) << f.source;
        EXPECT_TRUE(log.has("ERROR", f.source, "build", "ToolConfig is not a BT TU ToolConfig")) << f.source;
    }
}

TEST_F(TUConfigFrame, ExtractRefusesOtherSizesLeavingTheUnit)
{
    struct Case
    {
        const char* source;
        BTFrameTUConfig* frame;
        unsigned int size;
    } frames[] = {{"BTFrameTUConfigV48", &v48, 42},
                  {"BTFrameTUConfigV57", &v57, 44},
                  {"BTFrameTUConfigV58", &v58, 44},
                  {"BTFrameTUConfigV59", &v59, 46}};
    for (const Case& f : frames)
        for (unsigned int size : {0u, f.size - 1, f.size + 1})
        {
            unit.setTRunningMode(3);
            LogCapture log;
            EXPECT_EQ(f.frame->extract(binaryOf(Bytes(size, 0x7F)), &unit), 8) << f.source << size;
            EXPECT_EQ(unit.getTRunningMode(), 3);
            EXPECT_TRUE(log.has("ERROR", f.source, "extract",
                                "Incorrect data size ! BufferSize=" + std::to_string(size)))
                << log.text();
        }
    LogCapture log;
    EXPECT_EQ(v59.extract(binaryOf(blockV59()), nullptr), 7);
}

TEST(FrameBitField, BitsBetweenTwoBitNumbers)
{
    const std::uint32_t high = 0xF0000000u;
    const std::uint32_t word = 0x12345678u;
    EXPECT_EQ(getBitField(&high, 28, 31), 15u);
    EXPECT_EQ(getBitField(&high, 0, 21), 0u);
    EXPECT_EQ(getBitField(&high, 5, 4), 0u);
    EXPECT_EQ(getBitField(&word, 0, 31), word);
    EXPECT_EQ(getBitField(&word, 4, 11), 0x67u);
    EXPECT_EQ(getBitField(&word, 31, 31), 0u);
    EXPECT_EQ(getBitField(nullptr, 0, 3), 0u);
}
