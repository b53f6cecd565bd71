#pragma once

#include "RecordAccessors.h"
#include "Serializable.h"

#include <cstdint>
#include <string>

// How the barcode scanner of a tool is used: the events that start a scan,
// the longest scan time and the behaviour of the OK LED.
class ScannerConfig : public Serializable
{
public:
    static constexpr std::int32_t Enum_SCANNER_OK_LED_BEHAVIOR_WHEN_SCANNED = 1;

    ScannerConfig() = default;
    ScannerConfig(const ScannerConfig& other) = default;
    ScannerConfig& operator=(const ScannerConfig& other) = default;
    ~ScannerConfig() override = default;

    std::string getClassName() const override { return "ScannerConfig"; }
    void resetAttributes() override { *this = ScannerConfig(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // The start-trigger byte: bit 0 scan button, then scan input event, handle,
    // front, function and middle-course triggers in bits 1 to 5.
    static std::uint8_t computeStartTriggerMask(bool scanButton, bool scanInputEvent, bool handleTrigger,
                                                bool frontTrigger, bool functionTrigger,
                                                bool middleCourseTrigger);

    bool operator==(const ScannerConfig& other) const;
    bool operator!=(const ScannerConfig& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(std::uint32_t, uiMaxScanTime, UiMaxScanTime)
    OVIK_VALUE_ACCESSORS(std::int32_t, tOkLedBehavior, TOkLedBehavior)
    OVIK_VALUE_ACCESSORS(bool, bStartWithScanButton, BStartWithScanButton)
    OVIK_VALUE_ACCESSORS(bool, bStartWithHandleTrigger, BStartWithHandleTrigger)
    OVIK_VALUE_ACCESSORS(bool, bStartWithScanInputEvent, BStartWithScanInputEvent)
    OVIK_VALUE_ACCESSORS(bool, bStartWithMiddleCourseTrigger, BStartWithMiddleCourseTrigger)
    OVIK_VALUE_ACCESSORS(bool, bStartWithFunctionTrigger, BStartWithFunctionTrigger)
    OVIK_VALUE_ACCESSORS(bool, bStartWithFrontTrigger, BStartWithFrontTrigger)

private:
    std::uint32_t uiMaxScanTime = 3;
    std::int32_t tOkLedBehavior = Enum_SCANNER_OK_LED_BEHAVIOR_WHEN_SCANNED;
    bool bStartWithScanButton = true;
    bool bStartWithHandleTrigger = false;
    bool bStartWithScanInputEvent = false;
    bool bStartWithMiddleCourseTrigger = false;
    bool bStartWithFunctionTrigger = false;
    bool bStartWithFrontTrigger = false;
};
