/*
 * Checks six versions of the unit configuration frame against one sample unit and one block per
 * version, worked out by hand. The table kVersions drives the tests that hold for every version;
 * the others pick single versions to show where layouts differ. Building works in all six, while
 * extraction works from V36 on and returns 12 in the earlier ones. A unit's tool configuration is
 * looked up under the unit's own id, so the two ids have to match before a build. Changing a value
 * in makeUnit() means changing every block that carries it.
 */
#include "BTFrameTUConfigV32.h"
#include "BTFrameTUConfigV33.h"
#include "BTFrameTUConfigV35.h"
#include "BTFrameTUConfigV36.h"
#include "BTFrameTUConfigV44.h"
#include "BTFrameTUConfigV46.h"
#include "FrameTestTools.h"
#include "IControllerCharacteristics.h"
#include "ScannerConfig.h"
#include "TUConfig.h"
#include "TUConfigBT.h"
#include "ToolConfig.h"

#include <gtest/gtest.h>

#include <memory>

using namespace frametest;

namespace tuconfigv3xtest
{
const std::uint32_t kUnitId = 3;

// A battery unit whose every carried field has its own value.
std::unique_ptr<TUConfig> makeUnit(bool withScanner = true)
{
    // The second argument is the unit type: 2 is accepted by the frames, while a unit of type 1 is
    // refused as not being a BT one.
    auto unit = std::make_unique<TUConfig>(kUnitId, 2);
    unit->setBAbortRunningAPWhenAnotherAPRequested(true);
    unit->setBExecuteIdentifierAction(false);
    unit->setBStoreIdentifierInResult(true);
    unit->setBStoreNonTighteningResults(false);
    unit->setTLockOnReject(2);
    unit->setTPSetSelectionSource(3);
    unit->setTRunningMode(1);
    unit->setTRunReverseMode(4);
    unit->setBCurveEnabled(true);
    unit->setUiCurveOkStack(3);
    unit->setUiCurveNokStack(5);
    unit->setUiMaxCurveSamplePoint(2000);
    TUConfigBT* bt = unit->getItsTUConfigBT();
    bt->setBSoundEnabled(true);
    bt->setBTighteningOfflineProhibited(false);
    bt->setTTorqueUnit(5);
    bt->setTToolNetworkSenderPower(6);
    bt->setTWorkingMode(7);
    // Two-byte values such as this one and the safety time 0x0506 have unequal bytes, so that a
    // wrong byte order shows.
    bt->setUiDisplayMode(0x0102);
    bt->setIToolPowerSavingMode(9);
    bt->setIToolPowerOffTime(10);
    bt->setIToolDisplayStandbyTime(11);
    bt->setBBlockIfResultFifoFull(true);
    bt->setBBlockIfCurveFifoFull(true);
    bt->setTSpeedUnit(2);
    bt->setTLanguage(12);
    bt->setBAutoAdaptivePSet(true);
    bt->setTBatteryAllowedMode(3);
    ToolConfig* tool = unit->newItsToolConfig();
    // The tool takes the id of the unit because build finds it by that id.
    tool->setUiToolId(kUnitId);
    tool->setTTypeTool(2);
    tool->setTTriggerConfig(4);
    tool->setUiTriggerSafetyTimeMs(0x0506);
    if (withScanner)
    {
        ScannerConfig* scanner = tool->newItsScannerConfig();
        scanner->setUiMaxScanTime(25);
        scanner->setBStartWithScanButton(true);
        scanner->setBStartWithScanInputEvent(false);
        scanner->setBStartWithHandleTrigger(true);
        scanner->setBStartWithFrontTrigger(false);
        scanner->setBStartWithFunctionTrigger(true);
        scanner->setBStartWithMiddleCourseTrigger(true);
    }
    return unit;
}

// The blocks of makeUnit(), worked out by hand from the layouts.
const Bytes kV32 = {0x01, 0x00, 0x01, 0x00, 0x02, 0x03, 0x01, 0x04, 0x01, 0x01, 0x00, 0x05, 0x06,
                    0x07, 0x01, 0x02, 0x00, 0x09, 0x01, 0x02, 0x0C, 0x01, 0x03, 0x04, 0x05, 0x06};
// Where V32 has 00 09, this version has 09 0A 0B: power saving mode 9, power off time 10 and
// display standby time 11.
const Bytes kV33 = {0x01, 0x00, 0x01, 0x00, 0x02, 0x03, 0x01, 0x04, 0x01, 0x01, 0x00, 0x05, 0x06, 0x07,
                    0x01, 0x02, 0x09, 0x0A, 0x0B, 0x01, 0x02, 0x0C, 0x01, 0x03, 0x04, 0x05, 0x06, 0x00};
// Adds the scanner to V33. 0xFA is 250, the scan time of 25 in tenths. 0x35 is 1 + 4 + 16 + 32,
// the start flags as bits in the order in which makeUnit() sets them, from the scan button at bit
// 0.
const Bytes kV35 = {0x01, 0x00, 0x01, 0x00, 0x02, 0x03, 0x01, 0x04, 0x01, 0x01, 0x00, 0x05, 0x06, 0x07, 0x01,
                    0x02, 0x09, 0x0A, 0x0B, 0x01, 0x02, 0x0C, 0x01, 0x03, 0x04, 0x05, 0x06, 0xFA, 0x35, 0x00};
// The single curve flag at byte 8 gives way to two stacks, 03 for OK and 05 for NOK, which moves
// the later bytes up by one. The block ends with the 2000 sample points, 07 D0.
const Bytes kV36 = {0x01, 0x00, 0x01, 0x00, 0x02, 0x03, 0x01, 0x04, 0x03, 0x05, 0x01,
                    0x00, 0x05, 0x06, 0x07, 0x01, 0x02, 0x09, 0x0A, 0x0B, 0x01, 0x02,
                    0x0C, 0x01, 0x03, 0x04, 0x05, 0x06, 0xFA, 0x35, 0x07, 0xD0};
// One more flag byte follows 0B, so that the two settings for full result and curve FIFOs each
// have their own; both are on in the sample.
const Bytes kV44 = {0x01, 0x00, 0x01, 0x00, 0x02, 0x03, 0x01, 0x04, 0x03, 0x05, 0x01, 0x00,
                    0x05, 0x06, 0x07, 0x01, 0x02, 0x09, 0x0A, 0x0B, 0x01, 0x01, 0x02, 0x0C,
                    0x01, 0x03, 0x04, 0x05, 0x06, 0xFA, 0x35, 0x07, 0xD0, 0x00};
// The same layout as V44, but bytes 8 and 9 both hold 3 + 5 = 8.
const Bytes kV46 = {0x01, 0x00, 0x01, 0x00, 0x02, 0x03, 0x01, 0x04, 0x08, 0x08, 0x01, 0x00,
                    0x05, 0x06, 0x07, 0x01, 0x02, 0x09, 0x0A, 0x0B, 0x01, 0x01, 0x02, 0x0C,
                    0x01, 0x03, 0x04, 0x05, 0x06, 0xFA, 0x35, 0x07, 0xD0, 0x00};

// One row per version. The name is also the source expected in log lines, make gives a fresh frame
// for each use, and reads tells whether extract is supported.
struct TUConfigVersion
{
    const char* name;
    std::unique_ptr<BTFrameTUConfig> (*make)();
    const Bytes* block;
    bool reads;
};

// Gives each frame class a factory of the same function type, so that the table can store plain
// function pointers.
template <class F> std::unique_ptr<BTFrameTUConfig> makeFrame()
{
    return std::make_unique<F>();
}

const TUConfigVersion kVersions[] = {
    {"BTFrameTUConfigV32", makeFrame<BTFrameTUConfigV32>, &kV32, false},
    {"BTFrameTUConfigV33", makeFrame<BTFrameTUConfigV33>, &kV33, false},
    {"BTFrameTUConfigV35", makeFrame<BTFrameTUConfigV35>, &kV35, false},
    {"BTFrameTUConfigV36", makeFrame<BTFrameTUConfigV36>, &kV36, true},
    {"BTFrameTUConfigV44", makeFrame<BTFrameTUConfigV44>, &kV44, true},
    {"BTFrameTUConfigV46", makeFrame<BTFrameTUConfigV46>, &kV46, true},
};

// No controller is registered, as in the program: the effective stacks are the stacks set.
class FramesOldTUConfig : public testing::Test
{
protected:
    // A registered controller could change the effective stacks and with them bytes 8 and 9, so
    // each test stops at once if there is one.
    void SetUp() override { ASSERT_EQ(IControllerCharacteristics::GetInstance(), nullptr); }
};

// Uses EXPECT_EQ because the ASSERT macros of GoogleTest work only in functions returning void. A
// failed build is reported, and the caller still gets whatever the buffer holds.
Bytes built(BTFrameTUConfig& frame, TUConfig& unit)
{
    RhpBinary out;
    EXPECT_EQ(frame.build(out, &unit), 1);
    return bytesOf(out);
}
} // namespace tuconfigv3xtest

using namespace tuconfigv3xtest;

TEST_F(FramesOldTUConfig, EveryVersionBuildsItsHandWorkedBlock)
{
    for (const TUConfigVersion& c : kVersions)
    {
        SCOPED_TRACE(c.name);
        auto unit = makeUnit();
        auto frame = c.make();
        RhpBinary out = binaryOf({0xAA});
        ASSERT_EQ(frame->build(out, unit.get()), 1);
        Bytes expected = {0xAA};
        expected.insert(expected.end(), c.block->begin(), c.block->end());
        EXPECT_EQ(bytesOf(out), expected) << "appended after what the buffer held";
    }
}

TEST_F(FramesOldTUConfig, ReadingVersionsExtractTheirBlockAndBuildItAgain)
{
    for (const TUConfigVersion& c : kVersions)
    {
        // V46 is left out because its block cannot come back the same: the bytes 8 and 8 are read
        // as two stacks of 8, and building again would sum them to 16 and 16.
        if (!c.reads || c.block == &kV46)
            continue;
        SCOPED_TRACE(c.name);
        auto frame = c.make();
        TUConfig unit;
        // Set before extracting, since the tool configuration is created under the unit's id and
        // is looked up below with that same id.
        unit.setUiTUId(kUnitId);
        ASSERT_EQ(frame->extract(binaryOf(*c.block), &unit), 0);
        EXPECT_EQ(unit.getTTypeTU(), 2);
        ASSERT_NE(unit.getItsTUConfigBT(), nullptr);
        EXPECT_EQ(unit.getNbToolConfigs(), 1u);
        ToolConfig* tool = unit.findToolConfig(kUnitId);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->getTTypeTool(), 2);
        EXPECT_EQ(unit.getEffectiveCurveOkStack(), 3u);
        EXPECT_EQ(unit.getEffectiveCurveNokStack(), 5u);
        EXPECT_TRUE(unit.getBCurveEnabled());
        EXPECT_EQ(unit.getItsTUConfigBT()->getUiDisplayMode(), 0x0102u);
        EXPECT_EQ(tool->getItsScannerConfig()->getUiMaxScanTime(), 25u);
        EXPECT_EQ(unit.getUiMaxCurveSamplePoint(), 2000u);
        EXPECT_EQ(built(*frame, unit), *c.block);
    }
}

// A stack that is not zero is sent as OK + NOK, and a stack of zero stays zero. With OK 3 and NOK
// 0 the bytes are 3 and 0; with 3 and 5 they are 8 and 8. Disabled curves make both zero.
TEST_F(FramesOldTUConfig, V46SumsTheStacksInEachNonEmptyByte)
{
    BTFrameTUConfigV46 v46;
    BTFrameTUConfigV44 v44;
    auto unit = makeUnit();
    unit->setUiCurveNokStack(0);
    Bytes b46 = built(v46, *unit);
    EXPECT_EQ(b46[8], 3);
    EXPECT_EQ(b46[9], 0);
    unit->setUiCurveNokStack(5);
    b46 = built(v46, *unit);
    EXPECT_EQ(b46[8], 8);
    EXPECT_EQ(b46[9], 8);
    unit->setBCurveEnabled(false);
    b46 = built(v46, *unit);
    const Bytes b44 = built(v44, *unit);
    EXPECT_EQ(b46[8], 0);
    EXPECT_EQ(b46[9], 0);
    EXPECT_EQ(b44[8], 0);
    EXPECT_EQ(b44[9], 0);

    // The bytes read as V44 reads them: a block with OK 3, NOK 0 comes back the same.
    Bytes block = kV46;
    block[8] = 3;
    block[9] = 0;
    TUConfig back;
    back.setUiTUId(kUnitId);
    ASSERT_EQ(v46.extract(binaryOf(block), &back), 0);
    EXPECT_EQ(back.getEffectiveCurveOkStack(), 3u);
    EXPECT_EQ(back.getEffectiveCurveNokStack(), 0u);
    EXPECT_EQ(built(v46, back), block);
}

// The unit keeps its stacks of 3 and 5 while curves are off, but the block carries zeros. Two zero
// stacks are in turn read as curves disabled, so the stack numbers do not survive the trip.
TEST_F(FramesOldTUConfig, DisabledCurvesGoAsZeroStacksAndComeBackDisabled)
{
    BTFrameTUConfigV36 frame;
    auto unit = makeUnit();
    unit->setBCurveEnabled(false);
    const Bytes block = built(frame, *unit);
    EXPECT_EQ(block[8], 0);
    EXPECT_EQ(block[9], 0);
    TUConfig back;
    back.setUiTUId(kUnitId);
    ASSERT_EQ(frame.extract(binaryOf(block), &back), 0);
    EXPECT_FALSE(back.getBCurveEnabled());
    EXPECT_EQ(back.getEffectiveCurveOkStack(), 0u);
    EXPECT_EQ(back.getEffectiveCurveNokStack(), 0u);
}

TEST_F(FramesOldTUConfig, ScanTimeAndSignedBytes)
{
    BTFrameTUConfigV44 frame;
    auto unit = makeUnit();
    // 26 x 10 = 260 is 0x104, and only the low byte 0x04 is sent. 25 is thus the largest scan time
    // that one byte can carry.
    unit->findToolConfig(kUnitId)->getItsScannerConfig()->setUiMaxScanTime(26);
    EXPECT_EQ(built(frame, *unit)[29], 4) << "low 8 bits of 260";

    Bytes block = kV44;
    // 255 tenths are divided as whole numbers, which gives 25 and drops the remainder.
    block[29] = 0xFF;
    // The three bytes changed next are read as signed, so 0xFF means -1 and 0xFE means -2.
    block[4] = 0xFF;  // tLockOnReject
    block[12] = 0xFE; // tTorqueUnit
    block[17] = 0xFF; // iToolPowerSavingMode
    TUConfig back;
    ASSERT_EQ(frame.extract(binaryOf(block), &back), 0);
    // This unit was given no id before the extraction, so its tool is found under 0.
    EXPECT_EQ(back.findToolConfig(0)->getItsScannerConfig()->getUiMaxScanTime(), 25u);
    EXPECT_EQ(back.getTLockOnReject(), -1);
    EXPECT_EQ(back.getItsTUConfigBT()->getTTorqueUnit(), -2);
    EXPECT_EQ(back.getItsTUConfigBT()->getIToolPowerSavingMode(), -1);
}

TEST_F(FramesOldTUConfig, MissingScannerIsAttachedFromV35On)
{
    BTFrameTUConfigV33 v33;
    BTFrameTUConfigV35 v35;
    auto unit = makeUnit(false);
    ToolConfig* tool = unit->findToolConfig(kUnitId);
    // V33 has to go first: building with V35 adds the scanner configuration to the unit itself, so
    // build can change the unit passed to it. The values sent are then the defaults, 3 x 10 = 30
    // and only bit 0 set.
    built(v33, *unit);
    EXPECT_EQ(tool->getItsScannerConfig(), nullptr);
    const Bytes block = built(v35, *unit);
    ASSERT_NE(tool->getItsScannerConfig(), nullptr);
    EXPECT_EQ(block[27], 30) << "default scan time 3";
    EXPECT_EQ(block[28], 0x01) << "default start with the scan button";
}

TEST_F(FramesOldTUConfig, BuildRefusesUnitsItCannotRead)
{
    for (const TUConfigVersion& c : kVersions)
    {
        SCOPED_TRACE(c.name);
        auto frame = c.make();
        TUConfig cabled(kUnitId, 1);
        // A unit of the right type whose tool has been removed, to reach the second check, which
        // has its own message.
        auto orphan = makeUnit();
        orphan->deleteToolConfig(kUnitId);
        RhpBinary out = binaryOf({0x11, 0x22});
        LogCapture log;
        EXPECT_EQ(frame->build(out, &cabled), 0);
        EXPECT_EQ(frame->build(out, orphan.get()), 0);
        EXPECT_EQ(frame->build(out, nullptr), 0);
        EXPECT_EQ(bytesOf(out), (Bytes{0x11, 0x22}));
        EXPECT_TRUE(log.has("ERROR", c.name, "build", "aTUConfig is not a BT TU Config"));
        EXPECT_TRUE(log.has("ERROR", c.name, "build", "ToolConfig is not a BT TU ToolConfig"));
        EXPECT_TRUE(log.has("ERROR", c.name, "build", "aTUConfig is NULL"));
    }
}

TEST_F(FramesOldTUConfig, ExtractRefusesWrongSizesAndWriteOnlyVersions)
{
    for (const TUConfigVersion& c : kVersions)
    {
        SCOPED_TRACE(c.name);
        auto frame = c.make();
        auto unit = makeUnit();
        // A copy taken before the calls, since the unit must still equal it after the refusals.
        const TUConfig before(*unit);
        const std::size_t n = c.block->size();
        if (!c.reads)
        {
            LogCapture log;
            // The block has the right size and content for this version, so 12 reports that
            // reading is unsupported. Nothing is logged in that case.
            EXPECT_EQ(frame->extract(binaryOf(*c.block), unit.get()), 12);
            EXPECT_EQ(log.text(), "");
            EXPECT_TRUE(*unit == before);
            continue;
        }
        for (std::size_t size : {std::size_t(0), n - 1, n + 1})
        {
            Bytes block = *c.block;
            // Cuts the block or adds one byte. The layouts have fixed lengths, so one byte either
            // way is refused before anything reaches the unit.
            block.resize(size, 0x01);
            LogCapture log;
            EXPECT_EQ(frame->extract(binaryOf(block), unit.get()), 8);
            EXPECT_TRUE(log.has("ERROR", c.name, "extract",
                                "Incorrect data size ! BufferSize=" + std::to_string(size)));
        }
        EXPECT_TRUE(*unit == before);
        LogCapture log;
        EXPECT_EQ(frame->extract(binaryOf(*c.block), nullptr), 7);
        EXPECT_TRUE(log.has("ERROR", c.name, "extract", "aTUConfig is NULL"));
    }
}
