#pragma once

#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class ToolParameters;

// The overall angle window of one spindle: the angle the whole program turns,
// counted from a torque threshold, between a minimum and a maximum.
class OverallAngleControl : public SerializableCompatiblePersistentItem
{
public:
    OverallAngleControl() = default;
    OverallAngleControl(const OverallAngleControl& other)
        : Loggable(other), SerializableCompatiblePersistentItem()
    {
        *this = other;
    }

    std::string getClassName() const override { return "OverallAngleControl"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = OverallAngleControl(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { resetToDefaults(); }
    void initDefaultValue(const ToolParameters*) { resetToDefaults(); }
    OverallAngleControl& operator=(const OverallAngleControl& other);
    bool operator==(const OverallAngleControl& other) const;
    bool operator!=(const OverallAngleControl& other) const { return !(*this == other); }

    // The status bits of the findings; 0x2000 without tool or report, 0 when off.
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    int getOverallAngleMode() const { return OverallAngleMode; }
    void setOverallAngleMode(int v) { OverallAngleMode = v; }
    double getRMaxOverallAngle() const { return rMaxOverallAngle; }
    void setRMaxOverallAngle(double v) { rMaxOverallAngle = v; }
    double getRMinOverallAngle() const { return rMinOverallAngle; }
    void setRMinOverallAngle(double v) { rMinOverallAngle = v; }
    double getROverallAngleThreshold() const { return rOverallAngleThreshold; }
    void setROverallAngleThreshold(double v) { rOverallAngleThreshold = v; }

private:
    int OverallAngleMode = 0;
    double rMaxOverallAngle = 99999.0;
    double rMinOverallAngle = 0.0;
    double rOverallAngleThreshold = 0.0;
};
