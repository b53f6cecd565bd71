#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

// The spindle's measurement settings: the cycle start torque, the torque
// limit for removing a fastener (a ceiling of most torque bounds), the pulse
// threshold, a bandwidth code and a report condition code.
class MeasurementControl : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "MeasurementControl"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = MeasurementControl(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // Defaults from the tool; keep leaves the pulse threshold and the remove
    // limit as they are.
    virtual void initDefaultValue(const ToolParameters* tool, bool keep);

    // The defaults without a tool (remove limit 50, not the constructor's).
    void initDefaultValue() { initDefaultValue(nullptr, false); }
    bool operator==(const MeasurementControl& other) const;
    bool operator!=(const MeasurementControl& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(double, rCycleStartTorque, RCycleStartTorque)
    OVIK_VALUE_ACCESSORS(double, rPulseThreshold, RPulseThreshold)
    OVIK_VALUE_ACCESSORS(double, rRemoveFastenerTorqueLimit, RRemoveFastenerTorqueLimit)
    OVIK_VALUE_ACCESSORS(std::int32_t, tEnumBandwidth, TEnumBandwidth)
    OVIK_VALUE_ACCESSORS(std::int32_t, tReportCondition, TReportCondition)

private:
    double rCycleStartTorque = 1.0;
    double rPulseThreshold = 0.0;
    double rRemoveFastenerTorqueLimit = 999999.0;
    std::int32_t tEnumBandwidth = 10;
    std::int32_t tReportCondition = 0;
};
