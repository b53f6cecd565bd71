/*
 * Declares the settings, check and parameter lookup of a stop condition whose fields are reached
 * through plain getters and setters. The setters store what they are given without clamping, so an
 * out-of-range value stays in the object. check() is the virtual entry; three const helpers, one
 * per strategy, share one signature built on the same limits and a ModelCheck. Copying is hand
 * written, so a new field must also be added to assignment, comparison and both serialization
 * methods.
 */
#pragma once

#include "StopCondition.h"

#include <cstdint>

// A forward declaration is enough because the helpers take ModelCheck only by reference; this
// header does not need its definition.
class ModelCheck;

// The stop condition of a prevailing-torque step; its strategy (forward,
// backward or control torque) decides which values count; code 7, or 11
// under a control-torque strategy.
class ControlPrevailing : public StopCondition
{
public:
    ControlPrevailing() = default;
    // Declared by hand, so the compiler adds no member-wise copy: a field left out of the copying
    // code would keep its default in the new object.
    ControlPrevailing(const ControlPrevailing& other);

    std::string getClassName() const override { return "ControlPrevailing"; }
    // Assigns a fresh object, so a reset gives the initialisers of the field list below; changing
    // one there changes the reset as well.
    void resetToDefaults() override { *this = ControlPrevailing(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The copy is allocated with new and handed back as a raw pointer, so the caller has to take
    // ownership of it.
    StopCondition* clone() const override { return new ControlPrevailing(*this); }
    int getControlType() const override;
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool getSynchronisation() const override { return false; }
    using StopCondition::operator=;
    // Declaring this overload would hide the assignments of StopCondition, which is why the using
    // line above brings them back. An argument typed ControlPrevailing selects this one, an
    // argument typed StopCondition selects the base's.
    ControlPrevailing& operator=(const ControlPrevailing& other);
    bool operator==(const StopCondition& other) const override;
    // By the prevailing strategy (6 forward, 7 backward, 9 control torque),
    // then the monitor search.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    bool getBDisplayOnNok() const { return bDisplayOnNok; }
    void setBDisplayOnNok(bool v) { bDisplayOnNok = v; }
    double getRAbortTorqueMax() const { return rAbortTorqueMax; }
    void setRAbortTorqueMax(double v) { rAbortTorqueMax = v; }
    double getRAbortTorqueMin() const { return rAbortTorqueMin; }
    void setRAbortTorqueMin(double v) { rAbortTorqueMin = v; }
    double getRAngleDelay() const { return rAngleDelay; }
    void setRAngleDelay(double v) { rAngleDelay = v; }
    double getRBackAngle1() const { return rBackAngle1; }
    void setRBackAngle1(double v) { rBackAngle1 = v; }
    double getRBackAngle2() const { return rBackAngle2; }
    void setRBackAngle2(double v) { rBackAngle2 = v; }
    double getREndValue() const { return rEndValue; }
    void setREndValue(double v) { rEndValue = v; }
    double getRPrevailingThreshold() const { return rPrevailingThreshold; }
    void setRPrevailingThreshold(double v) { rPrevailingThreshold = v; }
    double getRPrevailingTorqueConstantValue() const { return rPrevailingTorqueConstantValue; }
    void setRPrevailingTorqueConstantValue(double v) { rPrevailingTorqueConstantValue = v; }
    double getRStartValue() const { return rStartValue; }
    void setRStartValue(double v) { rStartValue = v; }
    double getRTargetTorque() const { return rTargetTorque; }
    void setRTargetTorque(double v) { rTargetTorque = v; }
    int getTEnumEnd() const { return tEnumEnd; }
    // The mode fields are plain int, so the compiler accepts numbers outside the known modes here.
    void setTEnumEnd(int v) { tEnumEnd = v; }
    int getTEnumPrevailingTorqueOffset() const { return tEnumPrevailingTorqueOffset; }
    void setTEnumPrevailingTorqueOffset(int v) { tEnumPrevailingTorqueOffset = v; }
    int getTEnumResult() const { return tEnumResult; }
    void setTEnumResult(int v) { tEnumResult = v; }
    int getTEnumStart() const { return tEnumStart; }
    void setTEnumStart(int v) { tEnumStart = v; }
    int getTPrevailingOffsetLevelType() const { return tPrevailingOffsetLevelType; }
    void setTPrevailingOffsetLevelType(int v) { tPrevailingOffsetLevelType = v; }
    int getTPrevailingTorqueOffsetValue() const { return tPrevailingTorqueOffsetValue; }
    void setTPrevailingTorqueOffsetValue(int v) { tPrevailingTorqueOffsetValue = v; }
    std::uint32_t getUiAngularSample() const { return uiAngularSample; }
    // The parameter is unsigned: a caller passing -1 stores 4294967295, with no error.
    void setUiAngularSample(std::uint32_t v) { uiAngularSample = v; }

private:
    // Declared without a body, so it can be instantiated only where its definition is visible.
    template <class T> bool lookup(const unsigned int& id, T& value) const;
    // The three helpers are const: they can read the settings but cannot change the fields below.
    void checkForward(const ToolParameters* tool, double removeLimit, double monMax, double monMin,
                      const ModelCheck& c, bool reportAll) const;
    void checkBackward(const ToolParameters* tool, double removeLimit, double monMax, double monMin,
                       const ModelCheck& c, bool reportAll) const;
    void checkControlTorque(const ToolParameters* tool, double removeLimit, double monMax, double monMin,
                            const ModelCheck& c, bool reportAll) const;

    // Every field has an initialiser, since the defaulted constructor would otherwise leave them
    // undefined. Three do not start at zero or false: tEnumResult, tPrevailingOffsetLevelType and
    // uiAngularSample.
    bool bDisplayOnNok = false;
    double rAbortTorqueMax = 0.0;
    double rAbortTorqueMin = 0.0;
    double rAngleDelay = 0.0;
    double rBackAngle1 = 0.0;
    double rBackAngle2 = 0.0;
    double rEndValue = 0.0;
    double rPrevailingThreshold = 0.0;
    double rPrevailingTorqueConstantValue = 0.0;
    double rStartValue = 0.0;
    double rTargetTorque = 0.0;
    int tEnumEnd = 0;
    int tEnumPrevailingTorqueOffset = 0;
    int tEnumResult = 3;
    int tEnumStart = 0;
    int tPrevailingOffsetLevelType = 2;
    int tPrevailingTorqueOffsetValue = 0;
    std::uint32_t uiAngularSample = 16;
};
