/*
 * Declares the torque window that StopCondition embeds as a member and that can also stand in its
 * list of additional conditions. The settings are plain values behind getters and setters, and no
 * setter tests a range. StopCondition::checkMonitors writes the abort torque into the context
 * before it calls check(). Copying, cloning and resetting all go through operator=, so a new field
 * has to be added there to survive them.
 */
#pragma once

#include "MonitoringCondition.h"

// The final-torque window of a stop condition, from rMinTorque to rMaxTorque;
// monitoring type 0.
class MonitoringTorque : public MonitoringCondition
{
public:
    MonitoringTorque() = default;
    // Loggable is a virtual base, so this most derived constructor has to initialise it itself.
    // The members first take their defaults below, then the assignment copies the settings.
    MonitoringTorque(const MonitoringTorque& other) : Loggable(other), MonitoringCondition() { *this = other; }

    std::string getClassName() const override { return "MonitoringTorque"; }
    // Constructor defaults and context reals 0; the back link stays.
    void resetToDefaults() override { *this = MonitoringTorque(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The caller owns the new object; StopCondition::operator= hands such clones to its own list.
    MonitoringCondition* clone() const override { return new MonitoringTorque(*this); }
    int getMonitoringType() const override { return MONITORING_TORQUE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    MonitoringTorque& operator=(const MonitoringTorque& other);
    // 542, 543, 544 (up to 2), 556, 561.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    bool getBOffsetReset() const { return bOffsetReset; }
    void setBOffsetReset(bool v) { bOffsetReset = v; }
    bool getBTorqueReset() const { return bTorqueReset; }
    void setBTorqueReset(bool v) { bTorqueReset = v; }
    double getRMaxTorque() const { return rMaxTorque; }
    void setRMaxTorque(double v) { rMaxTorque = v; }
    double getRMinTorque() const { return rMinTorque; }
    void setRMinTorque(double v) { rMinTorque = v; }
    int getTEnumTorqueMonitoring() const { return tEnumTorqueMonitoring; }
    void setTEnumTorqueMonitoring(int v) { tEnumTorqueMonitoring = v; }

private:
    bool bOffsetReset = false;
    bool bTorqueReset = true;
    double rMaxTorque = 0.0;
    double rMinTorque = 0.0;
    int tEnumTorqueMonitoring = 0;
};
