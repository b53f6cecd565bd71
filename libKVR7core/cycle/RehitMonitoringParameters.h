#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class ToolParameters;

// The rehit monitoring of a spindle: its angle, torque threshold and torque.
class RehitMonitoringParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "RehitMonitoringParameters"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = RehitMonitoringParameters(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { resetToDefaults(); }
    void initDefaultValue(const ToolParameters*) { resetToDefaults(); }
    bool operator==(const RehitMonitoringParameters& other) const
    {
        return bRehitEnabled == other.bRehitEnabled && rRehitAngle == other.rRehitAngle &&
               rRehitThreshold == other.rRehitThreshold && rRehitTorque == other.rRehitTorque;
    }
    bool operator!=(const RehitMonitoringParameters& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(bool, bRehitEnabled, BRehitEnabled)
    OVIK_VALUE_ACCESSORS(double, rRehitAngle, RRehitAngle)
    OVIK_VALUE_ACCESSORS(double, rRehitThreshold, RRehitThreshold)
    OVIK_VALUE_ACCESSORS(double, rRehitTorque, RRehitTorque)

private:
    bool bRehitEnabled = false;
    double rRehitAngle = 3.0;
    double rRehitThreshold = 0.0;
    double rRehitTorque = 0.0;
};
