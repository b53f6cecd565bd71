/*
 * Adds a target angle and a torsion value to the abort limits and monitors inherited from
 * StopCondition. The overrides let code that holds only a StopCondition pointer clone, compare,
 * serialize, check and query this control.
 */
#pragma once

#include "StopCondition.h"

// The stop condition that ends a step at its target angle; code 1.
class ControlAngle : public StopCondition
{
public:
    ControlAngle() = default;
    ControlAngle(const ControlAngle& other);

    std::string getClassName() const override { return "ControlAngle"; }
    // Assigns a freshly built object, so both fields return to 0.0 rather than to the
    // tool-dependent values of initDefaultValue. A field left out of operator= would survive the
    // reset.
    void resetToDefaults() override { *this = ControlAngle(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The copy is allocated with new and handed over as a raw pointer, so the caller becomes
    // responsible for deleting it.
    StopCondition* clone() const override { return new ControlAngle(*this); }
    int getControlType() const override { return Enum_CONTROL_ANGLE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool getSynchronisation() const override { return false; }
    using StopCondition::operator=;
    // Declaring this overload would hide the inherited ones; the using declaration above keeps
    // them callable.
    ControlAngle& operator=(const ControlAngle& other);
    bool operator==(const StopCondition& other) const override;

    // 401, 404 and 441, then the monitor search above 451.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    double getRTargetAngle() const { return rTargetAngle; }
    void setRTargetAngle(double v) { rTargetAngle = v; }
    double getRTorsionValue() const { return rTorsionValue; }
    void setRTorsionValue(double v) { rTorsionValue = v; }

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    double rTargetAngle = 0.0;
    double rTorsionValue = 0.0;
};
