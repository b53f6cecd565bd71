/*
 * Holds the slip count and torque threshold of a stick-slip condition. operator= is the one place
 * where fields are copied: the copy constructor calls it, clone uses that constructor, and
 * resetToDefaults assigns a new object with it.
 */
#pragma once

#include "MonitoringCondition.h"

// Stick-slip detection: a number of slips and a torque threshold; type 4.
class MonitoringStickSlip : public MonitoringCondition
{
public:
    MonitoringStickSlip() = default;
    // Naming Loggable is necessary because a virtual base is initialised by the most derived
    // class, not by MonitoringCondition.
    MonitoringStickSlip(const MonitoringStickSlip& other) : Loggable(other), MonitoringCondition() { *this = other; }

    std::string getClassName() const override { return "MonitoringStickSlip"; }
    void resetToDefaults() override { *this = MonitoringStickSlip(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // Ownership of the new object passes to the caller.
    MonitoringCondition* clone() const override { return new MonitoringStickSlip(*this); }
    int getMonitoringType() const override { return MONITORING_STICK_SLIP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    virtual MonitoringStickSlip& operator=(const MonitoringStickSlip& other);
    // 538, 539.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    int getINbSlips() const { return iNbSlips; }
    void setINbSlips(int v) { iNbSlips = v; }
    double getRStickSlipMonitoringThreshold() const { return rStickSlipMonitoringThreshold; }
    void setRStickSlipMonitoringThreshold(double v) { rStickSlipMonitoringThreshold = v; }

private:
    // A count of 0 is below the recommended minimum of 2, so an object that has only been
    // constructed or reset draws a warning in check until initDefaultValue or a setter changes it.
    int iNbSlips = 0;
    double rStickSlipMonitoringThreshold = 0.0;
};
