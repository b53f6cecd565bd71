/*
 * Holds the settings of a slip-off condition, where -1 in a torque field marks the mode that is
 * not in use. Copies made by clone, the copy constructor and resetToDefaults all pass through
 * operator=, so a new field has to be added there as well as to the comparison and the two
 * attribute methods.
 */
#pragma once

#include "MonitoringCondition.h"

// Slip-off detection: an angle, a torque threshold and a relative torque drop
// or an absolute low torque limit; type 3.
class MonitoringSlipOff : public MonitoringCondition
{
public:
    MonitoringSlipOff() = default;
    // The virtual base Loggable must be initialised here by name; everything else is filled in by
    // operator=.
    MonitoringSlipOff(const MonitoringSlipOff& other) : Loggable(other), MonitoringCondition() { *this = other; }

    std::string getClassName() const override { return "MonitoringSlipOff"; }
    void resetToDefaults() override { *this = MonitoringSlipOff(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The caller receives a new heap object and has to delete it.
    MonitoringCondition* clone() const override { return new MonitoringSlipOff(*this); }
    int getMonitoringType() const override { return MONITORING_SLIP_OFF; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    virtual MonitoringSlipOff& operator=(const MonitoringSlipOff& other);
    // 535, 536, 537, 564.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    bool getBIsAtPeak() const { return bIsAtPeak; }
    void setBIsAtPeak(bool v) { bIsAtPeak = v; }
    double getRSlipOffAngle() const { return rSlipOffAngle; }
    void setRSlipOffAngle(double v) { rSlipOffAngle = v; }
    double getRSlipOffAngleThreshold() const { return rSlipOffAngleThreshold; }
    void setRSlipOffAngleThreshold(double v) { rSlipOffAngleThreshold = v; }
    double getRTorqueDrop() const { return rTorqueDrop; }
    void setRTorqueDrop(double v) { rTorqueDrop = v; }
    double getRTorqueLowLimit() const { return rTorqueLowLimit; }
    void setRTorqueLowLimit(double v) { rTorqueLowLimit = v; }

private:
    // Stored and compared like the other fields, but check does not look at it.
    bool bIsAtPeak = false;
    double rSlipOffAngle = 10.0;
    double rSlipOffAngleThreshold = 0.0;
    // A new object is in drop mode: 50 is a real drop, while the low limit below starts at -1.
    // initDefaultValue sets a drop of 5 instead, so the two kinds of default differ.
    double rTorqueDrop = 50.0;
    double rTorqueLowLimit = -1.0;
};
