#include "BTTUConfigBlock.h"

#include "BTFrameFields.h"
#include "ScannerConfig.h"
#include "TUConfig.h"
#include "TUConfigBT.h"
#include "ToolConfig.h"

#include <vector>

using namespace BTFrameFields;

namespace
{
unsigned char flag(bool b)
{
    return b ? 1 : 0;
}

std::int32_t signedByte(const unsigned char* block, int offset)
{
    return getI8(block + offset);
}

// The OK and NOK stack bytes as the version sends them.
void putCurveStacks(const BTTUConfigOffsets& layout, unsigned char* block, const TUConfig& unit)
{
    if (!unit.getBCurveEnabled())
        return;
    const std::uint32_t ok = unit.getEffectiveCurveOkStack();
    const std::uint32_t nok = unit.getEffectiveCurveNokStack();
    if (layout.stacksSummed)
    {
        const std::uint32_t sum = ok + nok;
        putU8(block + layout.curveStacks, ok != 0 ? sum : 0);
        putU8(block + layout.curveStacks + 1, nok != 0 ? sum : 0);
        return;
    }
    putU8(block + layout.curveStacks, ok);
    putU8(block + layout.curveStacks + 1, nok);
}
} // namespace

int buildTUConfigBlock(const BTTUConfigOffsets& layout, Loggable& logger, RhpBinary& aBuffer,
                       TUConfig* pTUConfig)
{
    if (!pTUConfig)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, layout.source, "build", "aTUConfig is NULL");
        return 0;
    }
    TUConfigBT* bt = pTUConfig->getItsTUConfigBT();
    if (!bt)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, layout.source, "build", "aTUConfig is not a BT TU Config");
        return 0;
    }
    ToolConfig* tool = pTUConfig->findToolConfig(pTUConfig->getUiTUId());
    if (!tool)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, layout.source, "build", "ToolConfig is not a BT TU ToolConfig");
        return 0;
    }

    std::vector<unsigned char> bytes(layout.size, 0);
    unsigned char* block = bytes.data();
    putU8(block + 0, flag(pTUConfig->getBAbortRunningAPWhenAnotherAPRequested()));
    putU8(block + 1, flag(pTUConfig->getBExecuteIdentifierAction()));
    putU8(block + 2, flag(pTUConfig->getBStoreIdentifierInResult()));
    putU8(block + 3, flag(pTUConfig->getBStoreNonTighteningResults()));
    putU8(block + 4, static_cast<std::uint32_t>(pTUConfig->getTLockOnReject()));
    putU8(block + 5, static_cast<std::uint32_t>(pTUConfig->getTPSetSelectionSource()));
    putU8(block + 6, static_cast<std::uint32_t>(pTUConfig->getTRunningMode()));
    putU8(block + 7, static_cast<std::uint32_t>(pTUConfig->getTRunReverseMode()));
    if (layout.curveEnabled >= 0)
        putU8(block + layout.curveEnabled, flag(pTUConfig->getBCurveEnabled()));
    if (layout.curveStacks >= 0)
        putCurveStacks(layout, block, *pTUConfig);

    const int s = layout.soundEnabled;
    putU8(block + s, flag(bt->getBSoundEnabled()));
    putU8(block + s + 1, flag(bt->getBTighteningOfflineProhibited()));
    putU8(block + s + 2, static_cast<std::uint32_t>(bt->getTTorqueUnit()));
    putU8(block + s + 3, static_cast<std::uint32_t>(bt->getTToolNetworkSenderPower()));
    putU8(block + s + 4, static_cast<std::uint32_t>(bt->getTWorkingMode()));
    putU16(block + layout.displayMode, bt->getUiDisplayMode());
    if (layout.powerSavingWide)
        putU16(block + layout.powerSaving, static_cast<std::uint32_t>(bt->getIToolPowerSavingMode()));
    else
        putU8(block + layout.powerSaving, static_cast<std::uint32_t>(bt->getIToolPowerSavingMode()));
    if (layout.powerOffTime >= 0)
        putU8(block + layout.powerOffTime, static_cast<std::uint32_t>(bt->getIToolPowerOffTime()));
    if (layout.displayStandby >= 0)
        putU8(block + layout.displayStandby, static_cast<std::uint32_t>(bt->getIToolDisplayStandbyTime()));
    putU8(block + layout.blockResultFifo, flag(bt->getBBlockIfResultFifoFull()));
    if (layout.blockCurveFifo >= 0)
        putU8(block + layout.blockCurveFifo, flag(bt->getBBlockIfCurveFifoFull()));
    const int u = layout.speedUnit;
    putU8(block + u, static_cast<std::uint32_t>(bt->getTSpeedUnit()));
    putU8(block + u + 1, static_cast<std::uint32_t>(bt->getTLanguage()));
    putU8(block + u + 2, flag(bt->getBAutoAdaptivePSet()));
    putU8(block + u + 3, static_cast<std::uint32_t>(bt->getTBatteryAllowedMode()));

    putU8(block + u + 4, static_cast<std::uint32_t>(tool->getTTriggerConfig()));
    putU16(block + u + 5, tool->getUiTriggerSafetyTimeMs());
    if (layout.scanTime >= 0)
    {
        ScannerConfig* scanner = tool->getItsScannerConfig();
        if (!scanner)
            scanner = tool->newItsScannerConfig();
        putU8(block + layout.scanTime, scanner->getUiMaxScanTime() * 10);
        putU8(block + layout.scanTime + 1,
              ScannerConfig::computeStartTriggerMask(
                  scanner->getBStartWithScanButton(), scanner->getBStartWithScanInputEvent(),
                  scanner->getBStartWithHandleTrigger(), scanner->getBStartWithFrontTrigger(),
                  scanner->getBStartWithFunctionTrigger(), scanner->getBStartWithMiddleCourseTrigger()));
    }
    if (layout.maxCurveSample >= 0)
        putU16(block + layout.maxCurveSample, pTUConfig->getUiMaxCurveSamplePoint());

    aBuffer.append(block, layout.size);
    return 1;
}

int extractTUConfigBlock(const BTTUConfigOffsets& layout, Loggable& logger, const RhpBinary& aBuffer,
                         TUConfig* pTUConfig)
{
    if (aBuffer.getSize() != layout.size)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, layout.source, "extract",
                    "Incorrect data size ! BufferSize=" << aBuffer.getSize());
        return 8;
    }
    if (!pTUConfig)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, layout.source, "extract", "aTUConfig is NULL");
        return 7;
    }
    const unsigned char* block = aBuffer.getData();

    pTUConfig->setTTypeTU(2);
    TUConfigBT* bt = pTUConfig->getItsTUConfigBT();
    if (!bt)
        bt = pTUConfig->newItsTUConfigBT();
    ToolConfig* tool = pTUConfig->findToolConfig(pTUConfig->getUiTUId());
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
    pTUConfig->setTLockOnReject(signedByte(block, 4));
    pTUConfig->setTPSetSelectionSource(signedByte(block, 5));
    pTUConfig->setTRunningMode(signedByte(block, 6));
    pTUConfig->setTRunReverseMode(signedByte(block, 7));

    const int s = layout.soundEnabled;
    bt->setBSoundEnabled(block[s] != 0);
    bt->setBTighteningOfflineProhibited(block[s + 1] != 0);
    bt->setTTorqueUnit(signedByte(block, s + 2));
    bt->setTToolNetworkSenderPower(signedByte(block, s + 3));
    bt->setTWorkingMode(signedByte(block, s + 4));
    bt->setUiDisplayMode(getU16(block + layout.displayMode));
    if (layout.powerSavingWide)
        bt->setIToolPowerSavingMode(getU16(block + layout.powerSaving));
    else
        bt->setIToolPowerSavingMode(signedByte(block, layout.powerSaving));
    if (layout.powerOffTime >= 0)
        bt->setIToolPowerOffTime(signedByte(block, layout.powerOffTime));
    if (layout.displayStandby >= 0)
        bt->setIToolDisplayStandbyTime(signedByte(block, layout.displayStandby));
    bt->setBBlockIfResultFifoFull(block[layout.blockResultFifo] != 0);
    if (layout.blockCurveFifo >= 0)
        bt->setBBlockIfCurveFifoFull(block[layout.blockCurveFifo] != 0);
    const int u = layout.speedUnit;
    bt->setTSpeedUnit(signedByte(block, u));
    bt->setTLanguage(signedByte(block, u + 1));
    bt->setBAutoAdaptivePSet(block[u + 2] != 0);
    bt->setTBatteryAllowedMode(signedByte(block, u + 3));
    tool->setTTriggerConfig(signedByte(block, u + 4));
    tool->setUiTriggerSafetyTimeMs(getU16(block + u + 5));

    if (layout.curveStacks >= 0)
    {
        const std::uint8_t ok = block[layout.curveStacks];
        const std::uint8_t nok = block[layout.curveStacks + 1];
        pTUConfig->setUiCurveOkStack(ok);
        pTUConfig->setUiCurveNokStack(nok);
        pTUConfig->setBCurveEnabled(ok != 0 || nok != 0);
    }
    if (layout.scanTime >= 0)
    {
        ScannerConfig* scanner = tool->getItsScannerConfig();
        if (!scanner)
            scanner = tool->newItsScannerConfig();
        scanner->setUiMaxScanTime(block[layout.scanTime] / 10);
        const std::uint8_t mask = block[layout.scanTime + 1];
        scanner->setBStartWithScanButton((mask & 0x01) != 0);
        scanner->setBStartWithScanInputEvent((mask & 0x02) != 0);
        scanner->setBStartWithHandleTrigger((mask & 0x04) != 0);
        scanner->setBStartWithFrontTrigger((mask & 0x08) != 0);
        // Bit 4 is read back too, so that a block read and written again is the same block.
        scanner->setBStartWithFunctionTrigger((mask & 0x10) != 0);
        scanner->setBStartWithMiddleCourseTrigger((mask & 0x20) != 0);
    }
    if (layout.maxCurveSample >= 0)
        pTUConfig->setUiMaxCurveSamplePoint(getU16(block + layout.maxCurveSample));
    return 0;
}
