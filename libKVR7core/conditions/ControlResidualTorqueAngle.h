/*
 * Declares a stop condition without fields, which is why it overrides neither serialization nor
 * parameter lookup.
 */
#pragma once

#include "StopCondition.h"

// The stop condition of the residual torque/angle step: only the base part,
// checked by its monitors; code 14.
class ControlResidualTorqueAngle : public StopCondition
{
public:
    // The copy constructor sets the same 54, so the two must be changed together.
    ControlResidualTorqueAngle() { setEAssociatedFMId(54); }
    ControlResidualTorqueAngle(const ControlResidualTorqueAngle& other);

    std::string getClassName() const override { return "ControlResidualTorqueAngle"; }
    // The temporary runs the default constructor, so its 54 is part of the state being assigned.
    void resetToDefaults() override { *this = ControlResidualTorqueAngle(); }

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    StopCondition* clone() const override { return new ControlResidualTorqueAngle(*this); }
    int getControlType() const override { return Enum_CONTROL_RESIDUAL_TORQUE_ANGLE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool getSynchronisation() const override { return false; }
    using StopCondition::operator=;
    // Kept beside the using line so that assigning from the same type returns this type.
    ControlResidualTorqueAngle& operator=(const ControlResidualTorqueAngle& other);
    bool operator==(const StopCondition& other) const override;
};
