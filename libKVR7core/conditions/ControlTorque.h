/*
 * Declares a stop condition with six own settings, whose setters store values without testing
 * them. Judging is left to check, and which settings are visible by number depends on the strategy
 * held by the base class.
 */
#pragma once

#include "StopCondition.h"

// The stop condition that ends a step at its target torque; code 0.
class ControlTorque : public StopCondition
{
public:
    ControlTorque() = default;
    ControlTorque(const ControlTorque& other);

    std::string getClassName() const override { return "ControlTorque"; }
    // Back to the constructor state, monitors and list included; the strategy stays.
    void resetToDefaults() override { *this = ControlTorque(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The caller receives a new heap object and is responsible for it.
    StopCondition* clone() const override { return new ControlTorque(*this); }
    int getControlType() const override { return Enum_CONTROL_TORQUE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    // Reports the stored flag, so synchronisation can be switched per object here.
    bool getSynchronisation() const override { return bSynchronisation; }
    // Overrides the base assignment so that own fields are copied even when both sides are known
    // only as StopCondition.
    StopCondition& operator=(const StopCondition& other) override;
    ControlTorque& operator=(const ControlTorque& other);
    bool operator==(const StopCondition& other) const override;

    // 400, 401, 414, 421 to 425 by strategy, then the monitor search.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    bool getBHoldTorqueEnabled() const { return bHoldTorqueEnabled; }
    void setBHoldTorqueEnabled(bool v) { bHoldTorqueEnabled = v; }
    bool getBSynchronisation() const { return bSynchronisation; }
    void setBSynchronisation(bool v) { bSynchronisation = v; }
    double getRBreakAwayTorque() const { return rBreakAwayTorque; }
    void setRBreakAwayTorque(double v) { rBreakAwayTorque = v; }
    double getRHoldTime() const { return rHoldTime; }
    void setRHoldTime(double v) { rHoldTime = v; }
    double getRHoldTorqueValue() const { return rHoldTorqueValue; }
    void setRHoldTorqueValue(double v) { rHoldTorqueValue = v; }
    double getRTargetTorque() const { return rTargetTorque; }
    void setRTargetTorque(double v) { rTargetTorque = v; }

private:
    // Own state; extend operator=, operator==, both serialisation methods and initDefaultValue
    // together when adding a field.
    bool bHoldTorqueEnabled = false;
    bool bSynchronisation = false;
    double rBreakAwayTorque = 0.0;
    // A new or reset object starts at 0.5, whereas initDefaultValue sets 0.0.
    double rHoldTime = 0.5;
    double rHoldTorqueValue = 0.0;
    double rTargetTorque = 0.0;
};
