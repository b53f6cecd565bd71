/*
 * Declares the brake control that adds a single field, the target angle, to StopCondition.
 * Copying, comparison, serialization and lookup are overridden so that this field takes part in
 * each of them.
 */
#pragma once

#include "StopCondition.h"

// The stop condition of a brake step that runs down to a target angle; code 12.
class ControlBrakeRundown : public StopCondition
{
public:
    ControlBrakeRundown() = default;
    ControlBrakeRundown(const ControlBrakeRundown& other);

    std::string getClassName() const override { return "ControlBrakeRundown"; }
    // Leaves the target angle at 0.0, unlike initDefaultValue, which sets it to 150.0.
    void resetToDefaults() override { *this = ControlBrakeRundown(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    StopCondition* clone() const override { return new ControlBrakeRundown(*this); }
    int getControlType() const override { return Enum_CONTROL_BRAKE_RUNDOWN; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool getSynchronisation() const override { return false; }
    using StopCondition::operator=;
    // Copies the base part and the target angle; resetToDefaults relies on it as well, so a new
    // field has to be added here too.
    ControlBrakeRundown& operator=(const ControlBrakeRundown& other);
    bool operator==(const StopCondition& other) const override;
    // 401 and 404, then the monitor search.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    double getRTargetAngle() const { return rTargetAngle; }
    void setRTargetAngle(double v) { rTargetAngle = v; }

private:
    // Virtual functions cannot be templates, so both getParameterValue overloads forward to this
    // one.
    template <class T> bool lookup(const unsigned int& id, T& value) const;
    // The setter accepts any value; the upper bound is applied only when check runs.
    double rTargetAngle = 0.0;
};
