#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

// The overall-time window of one spindle: the time of the whole tightening,
// counted from a torque threshold, between a minimum and a maximum. Mode 0
// is off.
class OverallTimeMonitoring : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "OverallTimeMonitoring"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = OverallTimeMonitoring(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { resetToDefaults(); }
    void initDefaultValue(const ToolParameters*) { resetToDefaults(); }
    bool operator==(const OverallTimeMonitoring& other) const;
    bool operator!=(const OverallTimeMonitoring& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(double, rMaxOverallTime, RMaxOverallTime)
    OVIK_VALUE_ACCESSORS(double, rMinOverallTime, RMinOverallTime)
    OVIK_VALUE_ACCESSORS(double, rOverallTimeThreshold, ROverallTimeThreshold)
    OVIK_VALUE_ACCESSORS(std::int32_t, tOverallTimeMode, TOverallTimeMode)

private:
    double rMaxOverallTime = 999.99;
    double rMinOverallTime = 0.0;
    double rOverallTimeThreshold = 0.0;
    std::int32_t tOverallTimeMode = 0;
};
