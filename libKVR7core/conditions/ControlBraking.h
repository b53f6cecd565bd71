/*
 * Declares a brake control without fields of its own: its limits and monitors all live in
 * StopCondition. It therefore overrides behaviour only, and adds nothing to serialization.
 */
#pragma once

#include "StopCondition.h"

// The stop condition of a brake step bounded only by the abort limits; code 13.
class ControlBraking : public StopCondition
{
public:
    ControlBraking() = default;
    // The virtual base Loggable is initialised here because the most derived class constructs it,
    // not StopCondition.
    ControlBraking(const ControlBraking& other) : Loggable(other), StopCondition(other) {}

    std::string getClassName() const override { return "ControlBraking"; }
    // Calling the base operator directly is enough, since there is no further state to reset.
    void resetToDefaults() override { StopCondition::operator=(ControlBraking()); }

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    StopCondition* clone() const override { return new ControlBraking(*this); }
    int getControlType() const override { return Enum_CONTROL_BRAKING; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool getSynchronisation() const override { return false; }
    using StopCondition::operator=;
    ControlBraking& operator=(const ControlBraking& other)
    {
        // A field added to this class would have to be copied here as well.
        StopCondition::operator=(other);
        return *this;
    }
    // 400 and 401, then the monitor search.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;
};
