/*
 * Translates a tightening unit's configuration to and from one byte block, with a layout saying
 * where the optional bytes sit. Filling gathers values from the unit, its battery part, the tool
 * configuration of the unit's own id and that tool's scanner; applying spreads the bytes over the
 * same objects and creates the ones that are missing. Both directions repeat the same offsets, so
 * a field moved in one must be moved in the other.
 */
#include "TUConfigRecord.h"

#include "BTBuzzerConfig.h"
#include "BTFrameFields.h"
#include "ScannerConfig.h"
#include "TUConfig.h"
#include "TUConfigBT.h"
#include "ToolConfig.h"

#include <cstring>

using namespace BTFrameFields;

// 44 bytes, with the display-module byte at 26, the pulse-prevailing byte at 43 and no
// wait-acknowledge byte.
const TUConfigLayout g_tuConfigLayoutV58 = {"BTFrameTUConfigV58", 44, 26, 43, -1};

namespace
{
// Defaults (count, type, frequency) written for a buzzer entry absent or disabled.
const unsigned char kBuzzerDefaults[3][3] = {{0, 0, 1}, {0, 1, 0}, {0, 0, 1}};

// Offset of the fields that follow uiDisplayMode, 26 without the display-module byte.
unsigned int tailOffset(const TUConfigLayout& layout, unsigned int v48Offset)
{
    // With the V58 layout 26 becomes 27 and 40 becomes 41; with an offset of -1 both stay as
    // given.
    return v48Offset + (layout.displayModuleOffset >= 0 ? 1 : 0);
}
} // namespace

bool fillTUConfigBlock(const TUConfigLayout& layout, unsigned char* block, TUConfig* pTUConfig,
                       std::string& error)
{
    // Must come before any write: bytes 8 and 9, for instance, are not touched when curves are
    // disabled and rely on this zero.
    std::memset(block, 0, layout.size);
    TUConfigBT* bt = pTUConfig ? pTUConfig->getItsTUConfigBT() : nullptr;
    if (!bt)
    {
        error = "aTUConfig is not a BT TU Config";
        return false;
    }
    // The lookup uses the unit's own id, so a tool configuration filed under another id does not
    // count.
    ToolConfig* tool = pTUConfig->findToolConfig(pTUConfig->getUiTUId());
    if (!tool)
    {
        error = "ToolConfig is not a BT TU ToolConfig";
        return false;
    }
    block[0] = pTUConfig->getBAbortRunningAPWhenAnotherAPRequested() ? 1 : 0;
    block[1] = pTUConfig->getBExecuteIdentifierAction() ? 1 : 0;
    block[2] = pTUConfig->getBStoreIdentifierInResult() ? 1 : 0;
    block[3] = pTUConfig->getBStoreNonTighteningResults() ? 1 : 0;
    putU8(block + 4, static_cast<std::uint32_t>(pTUConfig->getTLockOnReject()));
    putU8(block + 5, static_cast<std::uint32_t>(pTUConfig->getTPSetSelectionSource()));
    putU8(block + 6, static_cast<std::uint32_t>(pTUConfig->getTRunningMode()));
    putU8(block + 7, static_cast<std::uint32_t>(pTUConfig->getTRunReverseMode()));
    // With curves off both bytes stay zero, and applyTUConfigBlock takes that pair as curves
    // disabled.
    if (pTUConfig->getBCurveEnabled())
    {
        const std::uint32_t ok = pTUConfig->getEffectiveCurveOkStack();
        const std::uint32_t nok = pTUConfig->getEffectiveCurveNokStack();
        // Each side carries the low 8 bits of the total (300 goes out as 44).
        const std::uint64_t total = std::uint64_t{ok} + nok;
        // A zero side stays zero, otherwise it carries the sum: 20 and 10 give 30 and 30, while 20
        // and 0 give 20 and 0.
        putU8(block + 8, ok != 0 ? static_cast<std::uint32_t>(total & 0xFF) : 0);
        putU8(block + 9, nok != 0 ? static_cast<std::uint32_t>(total & 0xFF) : 0);
    }
    block[10] = bt->getBSoundEnabled() ? 1 : 0;
    for (int type = 1; type <= 3; ++type)
    {
        // Entries of three bytes start at 11, 14 and 17, so the last one ends at 19, just before
        // the flag at 20.
        unsigned char* at = block + 11 + 3 * (type - 1);
        const BTBuzzerConfig* buzzer = bt->getItsBTBuzzerConfig(type);
        // The defaults all have a count of 0, which is what marks an entry as disabled when the
        // block is read.
        if (buzzer && buzzer->getBIsEntryEnabled())
        {
            putU8(at, buzzer->getUiBuzzerBeepCount());
            putU8(at + 1, static_cast<std::uint32_t>(buzzer->getTBuzzerBeepType()));
            putU8(at + 2, static_cast<std::uint32_t>(buzzer->getTBuzzerBeepFreq()));
        }
        else
            std::memcpy(at, kBuzzerDefaults[type - 1], 3);
    }
    block[20] = bt->getBTighteningOfflineProhibited() ? 1 : 0;
    putU8(block + 21, static_cast<std::uint32_t>(bt->getTTorqueUnit()));
    putU8(block + 22, static_cast<std::uint32_t>(bt->getTToolNetworkSenderPower()));
    putU8(block + 23, static_cast<std::uint32_t>(bt->getTWorkingMode()));
    putU16(block + 24, bt->getUiDisplayMode());
    // In the V58 layout this byte takes offset 26, which is why the fields below go through
    // tailOffset.
    if (layout.displayModuleOffset >= 0)
        block[layout.displayModuleOffset] = bt->getBDisplayModuleEnable() ? 1 : 0;
    putU8(block + tailOffset(layout, 26), static_cast<std::uint32_t>(bt->getIToolPowerSavingMode()));
    putU8(block + tailOffset(layout, 27), static_cast<std::uint32_t>(bt->getIToolPowerOffTime()));
    putU8(block + tailOffset(layout, 28), static_cast<std::uint32_t>(bt->getIToolDisplayStandbyTime()));
    block[tailOffset(layout, 29)] = bt->getBBlockIfResultFifoFull() ? 1 : 0;
    block[tailOffset(layout, 30)] = bt->getBBlockIfCurveFifoFull() ? 1 : 0;
    putU8(block + tailOffset(layout, 31), static_cast<std::uint32_t>(bt->getTSpeedUnit()));
    putU8(block + tailOffset(layout, 32), static_cast<std::uint32_t>(bt->getTLanguage()));
    block[tailOffset(layout, 33)] = bt->getBAutoAdaptivePSet() ? 1 : 0;
    putU8(block + tailOffset(layout, 34), static_cast<std::uint32_t>(bt->getTBatteryAllowedMode()));
    putU8(block + tailOffset(layout, 35), static_cast<std::uint32_t>(tool->getTTriggerConfig()));
    putU16(block + tailOffset(layout, 36), tool->getUiTriggerSafetyTimeMs());
    ScannerConfig* scanner = tool->getItsScannerConfig();
    // The scan time and trigger bytes are read from this object without another null check, so one
    // has to exist here.
    if (!scanner)
        scanner = tool->newItsScannerConfig();
    // The block holds ten times the configured value: 5 goes out as 50 and is divided by 10 on the
    // way back.
    putU8(block + tailOffset(layout, 38), scanner->getUiMaxScanTime() * 10);
    // One bit per trigger source. The argument order matters, because applyTUConfigBlock tests the
    // bits one by one.
    block[tailOffset(layout, 39)] = ScannerConfig::computeStartTriggerMask(
        scanner->getBStartWithScanButton(), scanner->getBStartWithScanInputEvent(),
        scanner->getBStartWithHandleTrigger(), scanner->getBStartWithFrontTrigger(),
        scanner->getBStartWithFunctionTrigger(), scanner->getBStartWithMiddleCourseTrigger());
    // The last shifted field. For V58 it fills bytes 41 and 42, right before the pulse-prevailing
    // byte at 43.
    putU16(block + tailOffset(layout, 40), pTUConfig->getUiMaxCurveSamplePoint());
    if (layout.pulsePrevailingOffset >= 0)
        block[layout.pulsePrevailingOffset] = bt->getBPulsePrevailingControlModeAllowed() ? 1 : 0;
    return true;
}

// There is no error result and no length check, so the caller must pass a non-null unit and a
// block of at least layout.size bytes. Values already in the unit are overwritten.
void applyTUConfigBlock(const TUConfigLayout& layout, const unsigned char* block, TUConfig* pTUConfig)
{
    pTUConfig->setTTypeTU(2);
    TUConfigBT* bt = pTUConfig->getItsTUConfigBT();
    if (!bt)
        bt = pTUConfig->newItsTUConfigBT();
    ToolConfig* tool = pTUConfig->findToolConfig(pTUConfig->getUiTUId());
    // A new tool configuration gets the unit's id, since that is the id both functions search by;
    // without it the next lookup would not match.
    if (!tool)
    {
        tool = pTUConfig->newItsToolConfig();
        tool->setTTypeTool(2);
        tool->setUiToolId(pTUConfig->getUiTUId());
    }
    pTUConfig->setBAbortRunningAPWhenAnotherAPRequested(block[0] != 0);
    pTUConfig->setBExecuteIdentifierAction(block[1] != 0);
    pTUConfig->setBStoreIdentifierInResult(block[2] != 0);
    pTUConfig->setBStoreNonTighteningResults(block[3] != 0);
    pTUConfig->setTLockOnReject(getI8(block + 4));
    pTUConfig->setTPSetSelectionSource(getI8(block + 5));
    pTUConfig->setTRunningMode(getI8(block + 6));
    pTUConfig->setTRunReverseMode(getI8(block + 7));
    pTUConfig->setUiCurveOkStack(block[8]);
    pTUConfig->setUiCurveNokStack(block[9]);
    // The block has no separate enable flag for curves; a non-zero count on either side stands for
    // it.
    pTUConfig->setBCurveEnabled(block[8] != 0 || block[9] != 0);
    bt->setBSoundEnabled(block[10] != 0);
    for (int type = 1; type <= 3; ++type)
    {
        const unsigned char* at = block + 11 + 3 * (type - 1);
        BTBuzzerConfig* buzzer = bt->newItsBTBuzzerConfig(type);
        // The beep count doubles as the enable flag, so an entry of 0, 0, 1 is stored as disabled
        // with its type and frequency kept.
        buzzer->setBIsEntryEnabled(at[0] != 0);
        buzzer->setTBuzzerBeepType(at[1]);
        buzzer->setTBuzzerBeepFreq(at[2]);
        buzzer->setUiBuzzerBeepCount(at[0]);
    }
    bt->setBTighteningOfflineProhibited(block[20] != 0);
    bt->setTTorqueUnit(getI8(block + 21));
    bt->setTToolNetworkSenderPower(getI8(block + 22));
    bt->setTWorkingMode(getI8(block + 23));
    bt->setUiDisplayMode(getU16(block + 24));
    if (layout.displayModuleOffset >= 0)
        bt->setBDisplayModuleEnable(block[layout.displayModuleOffset] != 0);
    bt->setIToolPowerSavingMode(getI8(block + tailOffset(layout, 26)));
    bt->setIToolPowerOffTime(getI8(block + tailOffset(layout, 27)));
    bt->setIToolDisplayStandbyTime(getI8(block + tailOffset(layout, 28)));
    bt->setBBlockIfResultFifoFull(block[tailOffset(layout, 29)] != 0);
    bt->setBBlockIfCurveFifoFull(block[tailOffset(layout, 30)] != 0);
    bt->setTSpeedUnit(getI8(block + tailOffset(layout, 31)));
    bt->setTLanguage(getI8(block + tailOffset(layout, 32)));
    bt->setBAutoAdaptivePSet(block[tailOffset(layout, 33)] != 0);
    bt->setTBatteryAllowedMode(getI8(block + tailOffset(layout, 34)));
    tool->setTTriggerConfig(getI8(block + tailOffset(layout, 35)));
    tool->setUiTriggerSafetyTimeMs(getU16(block + tailOffset(layout, 36)));
    ScannerConfig* scanner = tool->getItsScannerConfig();
    if (!scanner)
        scanner = tool->newItsScannerConfig();
    // Integer division drops the remainder: 50 gives 5, and 57 also gives 5.
    scanner->setUiMaxScanTime(block[tailOffset(layout, 38)] / 10);
    // A value of 0x05 turns on the scan button and the handle trigger and turns off the other
    // sources read here.
    const unsigned char triggers = block[tailOffset(layout, 39)];
    scanner->setBStartWithScanButton((triggers & 0x01) != 0);
    scanner->setBStartWithScanInputEvent((triggers & 0x02) != 0);
    scanner->setBStartWithHandleTrigger((triggers & 0x04) != 0);
    scanner->setBStartWithFrontTrigger((triggers & 0x08) != 0);
    // Bit 4, the function trigger, is not read back.
    scanner->setBStartWithMiddleCourseTrigger((triggers & 0x20) != 0);
    pTUConfig->setUiMaxCurveSamplePoint(getU16(block + tailOffset(layout, 40)));
    // With an offset of -1, as in the V58 layout, the unit keeps the setting it already had.
    if (layout.waitAckOffset >= 0)
        pTUConfig->setBWaitAckResult(block[layout.waitAckOffset] != 0);
}
