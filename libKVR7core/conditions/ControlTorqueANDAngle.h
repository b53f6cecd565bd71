/*
 * Declares a stop condition that keeps no targets of its own: the torque and angle targets, hold
 * settings, torsion value and synchronisation flag sit in one TorqueAngleLimits member, and the
 * accessors forward to it. Code outside can read the limits as a whole through a const reference,
 * so single values are changed through the setters. clone duplicates the object through the copy
 * constructor, while resetToDefaults assigns a freshly built one over it.
 */
#pragma once

#include "StopCondition.h"
#include "TorqueAngleLimits.h"

// The stop condition that ends a step at both its target torque and its target angle; code 3.
class ControlTorqueANDAngle : public StopCondition
{
public:
    ControlTorqueANDAngle() = default;
    ControlTorqueANDAngle(const ControlTorqueANDAngle& other);

    std::string getClassName() const override { return "ControlTorqueANDAngle"; }
    // Resets by assignment, so a field added to this class returns to its default only if
    // operator= copies it.
    void resetToDefaults() override { *this = ControlTorqueANDAngle(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The caller owns the returned object. A derived class needs its own override, or its clone
    // would be cut down to this type.
    StopCondition* clone() const override { return new ControlTorqueANDAngle(*this); }
    int getControlType() const override { return Enum_CONTROL_TORQUE_AND_ANGLE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    // Answers the virtual query from the same flag that getBSynchronisation reads, so the two
    // cannot disagree.
    bool getSynchronisation() const override { return limits.getBSynchronisation(); }
    using StopCondition::operator=;
    ControlTorqueANDAngle& operator=(const ControlTorqueANDAngle& other);
    bool operator==(const StopCondition& other) const override;
    // 400, 401, 404, 414, 421, 422, 424, 425 and 441, then the monitor search.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    // The targets and hold-torque setting, shared with the other torque/angle control.
    const TorqueAngleLimits& getLimits() const { return limits; }
    bool getBHoldTorqueEnabled() const { return limits.getBHoldTorqueEnabled(); }
    void setBHoldTorqueEnabled(bool v) { limits.setBHoldTorqueEnabled(v); }
    bool getBSynchronisation() const { return limits.getBSynchronisation(); }
    void setBSynchronisation(bool v) { limits.setBSynchronisation(v); }
    double getRHoldTime() const { return limits.getRHoldTime(); }
    void setRHoldTime(double v) { limits.setRHoldTime(v); }
    double getRHoldTorqueValue() const { return limits.getRHoldTorqueValue(); }
    void setRHoldTorqueValue(double v) { limits.setRHoldTorqueValue(v); }
    double getRTargetAngle() const { return limits.getRTargetAngle(); }
    void setRTargetAngle(double v) { limits.setRTargetAngle(v); }
    double getRTargetTorque() const { return limits.getRTargetTorque(); }
    void setRTargetTorque(double v) { limits.setRTargetTorque(v); }
    double getRTorsionValue() const { return limits.getRTorsionValue(); }
    void setRTorsionValue(double v) { limits.setRTorsionValue(v); }

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    TorqueAngleLimits limits;
};
