#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

// The vibration function of a spindle: an on/off code (1 and 2 are on), its mode and thresholds.
class Vibration : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "Vibration"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = Vibration(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { resetToDefaults(); }
    void initDefaultValue(const ToolParameters*) { resetToDefaults(); }
    bool operator==(const Vibration& other) const
    {
        return tVibrationEnabled == other.tVibrationEnabled && tVibrationMode == other.tVibrationMode &&
               uiRundownThresholdPercentage == other.uiRundownThresholdPercentage &&
               uiRundownThresholdTorque == other.uiRundownThresholdTorque &&
               uiThresholdPercentage == other.uiThresholdPercentage &&
               uiThresholdTorque == other.uiThresholdTorque;
    }
    bool operator!=(const Vibration& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(std::int32_t, tVibrationEnabled, TVibrationEnabled)
    OVIK_VALUE_ACCESSORS(std::int32_t, tVibrationMode, TVibrationMode)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiRundownThresholdPercentage, UiRundownThresholdPercentage)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiRundownThresholdTorque, UiRundownThresholdTorque)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiThresholdPercentage, UiThresholdPercentage)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiThresholdTorque, UiThresholdTorque)
private:
    std::int32_t tVibrationEnabled = 1;
    std::int32_t tVibrationMode = 0;
    std::uint32_t uiRundownThresholdPercentage = 70;
    std::uint32_t uiRundownThresholdTorque = 0;
    std::uint32_t uiThresholdPercentage = 95;
    std::uint32_t uiThresholdTorque = 0;
};
