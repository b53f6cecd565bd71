#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

// The gyroscope (eCompass) monitoring of a spindle and its angle limit.
class GyroMonitoringParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "GyroMonitoringParameters"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = GyroMonitoringParameters(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { resetToDefaults(); }
    void initDefaultValue(const ToolParameters*) { resetToDefaults(); }
    bool operator==(const GyroMonitoringParameters& other) const
    {
        return bECompassEnabled == other.bECompassEnabled && rGyroAngleLimit == other.rGyroAngleLimit;
    }
    bool operator!=(const GyroMonitoringParameters& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(bool, bECompassEnabled, BECompassEnabled)
    OVIK_VALUE_ACCESSORS(double, rGyroAngleLimit, RGyroAngleLimit)
private:
    bool bECompassEnabled = false;
    double rGyroAngleLimit = 30.0;
};
