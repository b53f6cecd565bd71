/*
 * Declares a torque-rate control with one setting of its own, the target rate, which starts at
 * 0.0; the monitors and abort values come through the base.
 */
#pragma once

#include "ControlGenericTorqueRate.h"

// The stop condition that ends a step at a target torque rate; code 4.
class ControlTorqueRate : public ControlGenericTorqueRate
{
public:
    ControlTorqueRate() = default;
    ControlTorqueRate(const ControlTorqueRate& other);

    std::string getClassName() const override { return "ControlTorqueRate"; }
    // Assigns a default-built object, so a new field is reset only if operator= copies it too.
    void resetToDefaults() override { *this = ControlTorqueRate(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The caller owns the copy; a derived class must override this to keep its own type and
    // fields.
    StopCondition* clone() const override { return new ControlTorqueRate(*this); }
    int getControlType() const override { return Enum_CONTROL_TORQUE_RATE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool getSynchronisation() const override { return false; }
    using ControlGenericTorqueRate::operator=;
    // Virtual, yet a call made inside this class's copy constructor still lands on this version,
    // as derived parts do not exist at that time.
    virtual ControlTorqueRate& operator=(const ControlTorqueRate& other);
    bool operator==(const StopCondition& other) const override;
    // 426, then the torque-rate family's lookup.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    double getRTargetTorqueRate() const { return rTargetTorqueRate; }
    void setRTargetTorqueRate(double v) { rTargetTorqueRate = v; }

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;
    double rTargetTorqueRate = 0.0;
};
