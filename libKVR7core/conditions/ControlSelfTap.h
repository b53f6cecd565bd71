/*
 * Declares a stop condition whose whole own state is fifteen plain doubles, all starting at zero.
 * Setters store whatever they are given; check is what later compares the values with each other
 * and with the tool. Copying, cloning and resetting all run through the one operator= for this
 * type.
 */
#pragma once

#include "StopCondition.h"

// The stop condition of a self-tapping step: start, end and fade-out angles,
// a target torque and two self-tapping stages with their windows; code 6.
class ControlSelfTap : public StopCondition
{
public:
    ControlSelfTap() = default;
    ControlSelfTap(const ControlSelfTap& other);

    std::string getClassName() const override { return "ControlSelfTap"; }
    // Assigning a fresh object resets the base part by the base's own assignment rules as well as
    // the fields below. It differs from initDefaultValue, which can take the abort torque from a
    // tool.
    void resetToDefaults() override { *this = ControlSelfTap(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // Returns a new heap object that the caller must delete or hand to an owner.
    StopCondition* clone() const override { return new ControlSelfTap(*this); }
    int getControlType() const override { return Enum_CONTROL_SELF_TAP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool getSynchronisation() const override { return false; }
    using StopCondition::operator=;
    // Declaring this operator would hide the base assignment, which is why the using line above
    // brings it back.
    ControlSelfTap& operator=(const ControlSelfTap& other);
    // Takes the base type so that conditions of different kinds can be compared; a different kind
    // is unequal.
    bool operator==(const StopCondition& other) const override;
    // By the self-tap strategy: standard (3) or not; the windows 525 to 534
    // under the advanced one (4), then the monitor search.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    double getREndAngle() const { return rEndAngle; }
    void setREndAngle(double v) { rEndAngle = v; }
    double getRFadeOutAngle() const { return rFadeOutAngle; }
    void setRFadeOutAngle(double v) { rFadeOutAngle = v; }
    double getRMaxSelfTap1() const { return rMaxSelfTap1; }
    void setRMaxSelfTap1(double v) { rMaxSelfTap1 = v; }
    double getRMaxSelfTap2() const { return rMaxSelfTap2; }
    void setRMaxSelfTap2(double v) { rMaxSelfTap2 = v; }
    double getRMaxSelfTapAngle1() const { return rMaxSelfTapAngle1; }
    void setRMaxSelfTapAngle1(double v) { rMaxSelfTapAngle1 = v; }
    double getRMaxSelfTapAngle2() const { return rMaxSelfTapAngle2; }
    void setRMaxSelfTapAngle2(double v) { rMaxSelfTapAngle2 = v; }
    double getRMinSelfTap1() const { return rMinSelfTap1; }
    void setRMinSelfTap1(double v) { rMinSelfTap1 = v; }
    double getRMinSelfTap2() const { return rMinSelfTap2; }
    void setRMinSelfTap2(double v) { rMinSelfTap2 = v; }
    double getRMinSelfTapAngle1() const { return rMinSelfTapAngle1; }
    void setRMinSelfTapAngle1(double v) { rMinSelfTapAngle1 = v; }
    double getRMinSelfTapAngle2() const { return rMinSelfTapAngle2; }
    void setRMinSelfTapAngle2(double v) { rMinSelfTapAngle2 = v; }
    double getRSelfTapThreshold() const { return rSelfTapThreshold; }
    void setRSelfTapThreshold(double v) { rSelfTapThreshold = v; }
    double getRSelfTapThreshold1() const { return rSelfTapThreshold1; }
    void setRSelfTapThreshold1(double v) { rSelfTapThreshold1 = v; }
    double getRSelfTapThreshold2() const { return rSelfTapThreshold2; }
    void setRSelfTapThreshold2(double v) { rSelfTapThreshold2 = v; }
    double getRStartAngle() const { return rStartAngle; }
    void setRStartAngle(double v) { rStartAngle = v; }
    double getRTargetTorque() const { return rTargetTorque; }
    void setRTargetTorque(double v) { rTargetTorque = v; }

private:
    // Defined in the source file, where both getParameterValue overloads instantiate it; calling
    // it from elsewhere would not link.
    template <class T> bool lookup(const unsigned int& id, T& value) const;
    // Upper bound for rStartAngle under strategy 3.
    double rEndAngle = 0.0;
    double rFadeOutAngle = 0.0;
    // Stage torques: each minimum is checked against its maximum, and both against the tool
    // maximum.
    double rMaxSelfTap1 = 0.0;
    double rMaxSelfTap2 = 0.0;
    // Stage angles are checked only minimum against maximum, with no limit from the tool.
    double rMaxSelfTapAngle1 = 0.0;
    double rMaxSelfTapAngle2 = 0.0;
    double rMinSelfTap1 = 0.0;
    double rMinSelfTap2 = 0.0;
    double rMinSelfTapAngle1 = 0.0;
    double rMinSelfTapAngle2 = 0.0;
    // The threshold of the standard strategy, where exceeding the tool maximum is an ERROR; for
    // the two stage thresholds below it is a WARNING.
    double rSelfTapThreshold = 0.0;
    double rSelfTapThreshold1 = 0.0;
    double rSelfTapThreshold2 = 0.0;
    double rStartAngle = 0.0;
    // Checked under strategy 4 and hidden from parameter lookup under the standard one.
    double rTargetTorque = 0.0;
};
