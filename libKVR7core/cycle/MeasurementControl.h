#pragma once

#include "SerializableCompatiblePersistentItem.h"

// The spindle's measurement settings that the program checks read: the torque
// limit for removing a fastener (a ceiling of most torque bounds), the pulse
// threshold and the cycle start torque.
class MeasurementControl : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "MeasurementControl"; }
    void resetAttributes() override { *this = MeasurementControl(); }

    double getRRemoveFastenerTorqueLimit() const { return rRemoveFastenerTorqueLimit; }
    void setRRemoveFastenerTorqueLimit(double v) { rRemoveFastenerTorqueLimit = v; }
    double getRPulseThreshold() const { return rPulseThreshold; }
    void setRPulseThreshold(double v) { rPulseThreshold = v; }
    double getRCycleStartTorque() const { return rCycleStartTorque; }
    void setRCycleStartTorque(double v) { rCycleStartTorque = v; }

private:
    double rRemoveFastenerTorqueLimit = 0.0;
    double rPulseThreshold = 0.0;
    double rCycleStartTorque = 0.0;
};
