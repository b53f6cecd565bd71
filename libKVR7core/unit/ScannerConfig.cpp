#include "ScannerConfig.h"

#include "CheckedEnumeration.h"
#include "Serializer.h"

std::uint8_t ScannerConfig::computeStartTriggerMask(bool scanButton, bool scanInputEvent, bool handleTrigger,
                                                    bool frontTrigger, bool functionTrigger,
                                                    bool middleCourseTrigger)
{
    std::uint8_t mask = scanButton ? 0x01 : 0x00;
    if (scanInputEvent)
        mask |= 0x02;
    if (handleTrigger)
        mask |= 0x04;
    if (frontTrigger)
        mask |= 0x08;
    if (functionTrigger)
        mask |= 0x10;
    if (middleCourseTrigger)
        mask |= 0x20;
    return mask;
}

bool ScannerConfig::operator==(const ScannerConfig& o) const
{
    return uiMaxScanTime == o.uiMaxScanTime && tOkLedBehavior == o.tOkLedBehavior &&
           bStartWithScanButton == o.bStartWithScanButton &&
           bStartWithHandleTrigger == o.bStartWithHandleTrigger &&
           bStartWithScanInputEvent == o.bStartWithScanInputEvent &&
           bStartWithMiddleCourseTrigger == o.bStartWithMiddleCourseTrigger &&
           bStartWithFunctionTrigger == o.bStartWithFunctionTrigger &&
           bStartWithFrontTrigger == o.bStartWithFrontTrigger;
}

void ScannerConfig::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiMaxScanTime", uiMaxScanTime);
    s.writeInt32(2, "tOkLedBehavior", tOkLedBehavior);
    s.writeBool(3, "bStartWithScanButton", bStartWithScanButton);
    s.writeBool(4, "bStartWithHandleTrigger", bStartWithHandleTrigger);
    s.writeBool(5, "bStartWithScanInputEvent", bStartWithScanInputEvent);
    s.writeBool(6, "bStartWithMiddleCourseTrigger", bStartWithMiddleCourseTrigger);
    s.writeBool(7, "bStartWithFunctionTrigger", bStartWithFunctionTrigger);
    s.writeBool(8, "bStartWithFrontTrigger", bStartWithFrontTrigger);
}

void ScannerConfig::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiMaxScanTime", uiMaxScanTime);
    if (!readCheckedEnumeration(s, 2, "tOkLedBehavior", 3, Enum_SCANNER_OK_LED_BEHAVIOR_WHEN_SCANNED,
                                tOkLedBehavior, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, "ScannerConfig", "ScannerConfig::unserializeAttributes",
                    "Reading Error param : tOkLedBehavior set to default value : "
                    "Enum_SCANNER_OK_LED_BEHAVIOR_WHEN_SCANNED");
    s.readBool(3, "bStartWithScanButton", bStartWithScanButton);
    s.readBool(4, "bStartWithHandleTrigger", bStartWithHandleTrigger);
    s.readBool(5, "bStartWithScanInputEvent", bStartWithScanInputEvent);
    s.readBool(6, "bStartWithMiddleCourseTrigger", bStartWithMiddleCourseTrigger);
    s.readBool(7, "bStartWithFunctionTrigger", bStartWithFunctionTrigger);
    s.readBool(8, "bStartWithFrontTrigger", bStartWithFrontTrigger);
}
