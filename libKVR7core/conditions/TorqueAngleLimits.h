#pragma once

class Serializer;
class ToolParameters;

// The targets and the hold-torque setting that the torque-and-angle and the
// torque-or-angle controls share: their fields, defaults, copy, comparison,
// keys and identifiers, written once.
class TorqueAngleLimits
{
public:
    // Exact comparison: a NaN is never equal.
    bool operator==(const TorqueAngleLimits& other) const;
    bool operator!=(const TorqueAngleLimits& other) const { return !(*this == other); }

    // Keys 101 to 107, after the stop condition's own.
    void serializeAttributes(Serializer& serializer) const;
    void unserializeAttributes(Serializer& serializer);
    // The functional defaults; the target torque from the tool, else 5 unless
    // keepWithoutTool. False when there was no tool to take it from.
    bool initDefaultValue(const ToolParameters* tool, bool keepWithoutTool);
    // 404, 414, 421, 422 (flags as 0 or 1), 424, 425 and 441.
    bool find(unsigned int id, double& value) const;

    bool getBHoldTorqueEnabled() const { return bHoldTorqueEnabled; }
    void setBHoldTorqueEnabled(bool v) { bHoldTorqueEnabled = v; }
    bool getBSynchronisation() const { return bSynchronisation; }
    void setBSynchronisation(bool v) { bSynchronisation = v; }
    double getRHoldTime() const { return rHoldTime; }
    void setRHoldTime(double v) { rHoldTime = v; }
    double getRHoldTorqueValue() const { return rHoldTorqueValue; }
    void setRHoldTorqueValue(double v) { rHoldTorqueValue = v; }
    double getRTargetAngle() const { return rTargetAngle; }
    void setRTargetAngle(double v) { rTargetAngle = v; }
    double getRTargetTorque() const { return rTargetTorque; }
    void setRTargetTorque(double v) { rTargetTorque = v; }
    double getRTorsionValue() const { return rTorsionValue; }
    void setRTorsionValue(double v) { rTorsionValue = v; }

private:
    bool bHoldTorqueEnabled = false;
    bool bSynchronisation = false;
    double rHoldTime = 0.5;
    double rHoldTorqueValue = 0.0;
    double rTargetAngle = 0.0;
    double rTargetTorque = 0.0;
    double rTorsionValue = 0.0;
};
