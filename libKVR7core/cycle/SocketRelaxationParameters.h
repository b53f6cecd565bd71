#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class CycleParameterPerSpindle;
class ToolParameters;

// The spindle's socket relaxation: a release rotation after the tightening,
// read when a program adds its socket-release step.
class SocketRelaxationParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "SocketRelaxationParameters"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = SocketRelaxationParameters(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Disabled, with a release timeout of 0 (not the constructor's 2).
    void initDefaultValue();
    // Enabled, with the speed and torque limit taken from the tool.
    void initDefaultValue(const ToolParameters* tool);
    bool operator==(const SocketRelaxationParameters& other) const;
    bool operator!=(const SocketRelaxationParameters& other) const { return !(*this == other); }
    // The spindle's measurement control gives the remove-fastener torque limit.
    int check(const ToolParameters* tool, const CycleParameterPerSpindle* spindle, CheckReport* report,
              bool reportAll, bool extendedReleaseAngle) const;

    OVIK_VALUE_ACCESSORS(bool, bSocketRelaxationEnabled, BSocketRelaxationEnabled)
    OVIK_VALUE_ACCESSORS(double, rAccelerationTime, RAccelerationTime)
    OVIK_VALUE_ACCESSORS(double, rReleaseAngle, RReleaseAngle)
    OVIK_VALUE_ACCESSORS(double, rReleaseThreshold, RReleaseThreshold)
    OVIK_VALUE_ACCESSORS(double, rReleaseTimeout, RReleaseTimeout)
    OVIK_VALUE_ACCESSORS(double, rSpeed, RSpeed)
    OVIK_VALUE_ACCESSORS(double, rTorqueLimit, RTorqueLimit)

private:
    bool bSocketRelaxationEnabled = false;
    double rAccelerationTime = 0.4;
    double rReleaseAngle = 5.0;
    double rReleaseThreshold = 0.0;
    double rReleaseTimeout = 2.0;
    double rSpeed = 50.0;
    double rTorqueLimit = 5.0;
};
