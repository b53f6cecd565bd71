/*
 * Declares a torque-rate control with two extra fields, a delay and an offset mode, and the
 * overrides that keep them in step with the inherited part.
 */
#pragma once

#include "ControlTorqueRate.h"

// Torque-rate offset modes of a seating control (-1 to 2).
enum Enum_TORQUE_RATE_OFFSET
{
    // Only the default has a name; the other modes are bare numbers, so the field is an int.
    Enum_TORQUE_RATE_OFFSET_NO = 0
};

// A torque-rate control that detects the seating of the fastener after an
// angle delay; code 10.
class ControlSeating : public ControlTorqueRate
{
public:
    ControlSeating();
    ControlSeating(const ControlSeating& other);

    std::string getClassName() const override { return "ControlSeating"; }
    // Takes its values from the constructor and the field initialisers; initDefaultValue() is a
    // separate route with its own numbers.
    void resetToDefaults() override { *this = ControlSeating(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    StopCondition* clone() const override { return new ControlSeating(*this); }
    int getControlType() const override { return Enum_CONTROL_SEATING; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    using ControlTorqueRate::operator=;
    ControlSeating& operator=(const ControlSeating& other);
    bool operator==(const StopCondition& other) const override;
    // 426, 442 and 443, then the torque-rate family's lookup.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    double getRDelay() const { return rDelay; }
    void setRDelay(double v) { rDelay = v; }
    int getTOffsetMode() const { return tOffsetMode; }
    // No range test here: a 5 is kept and written out as 5, and becomes 0 when read back.
    void setTOffsetMode(int v) { tOffsetMode = v; }

private:
    // Virtual functions cannot be templates, so the two getParameterValue() overloads forward to
    // this one body.
    template <class T> bool lookup(const unsigned int& id, T& value) const;
    double rDelay = 0.0;
    int tOffsetMode = Enum_TORQUE_RATE_OFFSET_NO;
};
