#pragma once

#include "StopCondition.h"

// The stop condition that ends a step at both its target torque and its target angle; code 3.
class ControlTorqueANDAngle : public StopCondition
{
public:
    ControlTorqueANDAngle() = default;
    ControlTorqueANDAngle(const ControlTorqueANDAngle& other);

    std::string getClassName() const override { return "ControlTorqueANDAngle"; }
    void resetToDefaults() override { *this = ControlTorqueANDAngle(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    StopCondition* clone() const override { return new ControlTorqueANDAngle(*this); }
    int getControlType() const override { return Enum_CONTROL_TORQUE_AND_ANGLE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool getSynchronisation() const override { return bSynchronisation; }
    using StopCondition::operator=;
    ControlTorqueANDAngle& operator=(const ControlTorqueANDAngle& other);
    bool operator==(const StopCondition& other) const override;
    // 400, 401, 404, 414, 421, 422, 424, 425 and 441, then the monitor search.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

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
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    bool bHoldTorqueEnabled = false;
    bool bSynchronisation = false;
    double rHoldTime = 0.5;
    double rHoldTorqueValue = 0.0;
    double rTargetAngle = 0.0;
    double rTargetTorque = 0.0;
    double rTorsionValue = 0.0;
};
